#include <GL/gl.h>

#include <QImage>
#include <QLineEdit>
#include <QPushButton>

#include "box_driver.h"
#include "extended_literal.h"
#include "fpu_environment.h"
#include "on_screen.h"
#include "window_fixture.h"

namespace {

using buoyancy::Ext;
using buoyancy::Extended;

TEST_F(WindowTest, PictureShowsTheVesselOnTheClearColour) {
  ASSERT_NE(form->Surface(), nullptr);
  ASSERT_TRUE(WaitForFrames(*form, 3));
  const QImage image = OnScreen(*form);
  const ViewMapping map = MappingOf(*form);
  ASSERT_EQ(image.size(), QSize(map.width, map.height));

  EXPECT_TRUE(IsBackground(image.pixelColor(2, 2)));
  EXPECT_TRUE(IsBackground(image.pixelColor(map.width - 3, 2)));
  ExpectVesselWhereTheViewPutsIt(image, map);
  // Later frames: the flat ambient colour.
  const int middle = static_cast<int>(map.Column(2.5));
  int first = 0;
  int last = 0;
  ASSERT_TRUE(DrawnExtent(image, middle, static_cast<int>(map.Row(0.0)) - 2,
                          static_cast<int>(map.Row(0.0)) + 2, &first, &last));
  EXPECT_TRUE(Near(image.pixelColor(middle, first), 51, 36, 0));
}

// Pixels drawn in the full drawing colour and in the ambient colour.
struct Colours {
  int full = 0;
  int ambient = 0;
};

Colours CountColours(const QImage& image) {
  Colours counts;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (Near(c, 255, 179, 0, 2)) ++counts.full;
      if (Near(c, 51, 36, 0, 2)) ++counts.ambient;
    }
  }
  return counts;
}

// The first frame after start-up is drawn before any lighting is set up, and it is that frame,
// unlit in the full drawing colour, that reaches the screen first; every later one is lit by
// the ambient term alone.
TEST(FirstFrameTest, ReachesTheScreenUnlit) {
  TForm1 form;
  ASSERT_NE(form.Surface(), nullptr);
  QImage first;
  // Read back from the X server the moment the frame has been presented, before anything else
  // can be drawn.
  QObject::connect(form.Surface(), &buoyancy::DrawingSurface::FrameSwapped, [&] {
    if (form.Surface()->PresentedFrames() == 1) first = OnScreen(form);
  });
  form.show();
  ASSERT_TRUE(WaitForFrames(form, 3));
  ASSERT_FALSE(first.isNull());
  const Colours unlit = CountColours(first);
  EXPECT_GT(unlit.full, 500) << "the vessel in the full drawing colour";
  EXPECT_EQ(unlit.ambient, 0);
  const Colours lit = CountColours(OnScreen(form));
  EXPECT_GT(lit.ambient, 500);
  EXPECT_EQ(lit.full, 0);
}

// After Go! and Restart the ball rests at its start height with the radius entered.
TEST_F(WindowTest, BallIsDrawnCentredAtItsHeight) {
  ASSERT_NE(form->Surface(), nullptr);
  ASSERT_TRUE(WaitForFrames(*form, 2));
  const ViewMapping map = MappingOf(*form);
  const int column = static_cast<int>(map.Column(0.0));
  const double row = map.Row(buoyancy::StartHeight.ToDouble());

  QImage image = OnScreen(*form);
  int first = 0;
  int last = 0;
  ASSERT_TRUE(DrawnExtent(image, column, static_cast<int>(row) - 15, static_cast<int>(row) + 15,
                          &first, &last));
  EXPECT_LE(last - first, 2) << "before Go! only the bottom line is drawn";

  Type(form->Edit2, "0.5");
  ASSERT_TRUE(ClickServingBoxes(form->BitBtn1).empty());
  QTest::mouseClick(form->BitBtn2, Qt::LeftButton);
  ASSERT_TRUE(WaitForFrames(*form, 2));
  image = OnScreen(*form);
  ASSERT_TRUE(DrawnExtent(image, column, static_cast<int>(row) - 15, static_cast<int>(row) + 15,
                          &first, &last));
  EXPECT_GT(last - first, 10);
  EXPECT_NEAR((first + last + 1) / 2.0, row, 1.5);
}

// The picture's window has no alpha channel, neither in its X visual nor in its OpenGL
// buffers, so nothing can blend the clear colour's alpha of 0.5 with what lies behind: the
// screen shows the clear colour itself.
TEST_F(WindowTest, PictureHasNoAlphaAndShowsTheClearColourItself) {
  ASSERT_NE(form->Surface(), nullptr);
  EXPECT_EQ(WindowDepth(form->Surface()->winId()), 24);
  ASSERT_TRUE(form->Surface()->MakeCurrent());
  GLint alphaBits = -1;
  glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
  EXPECT_EQ(alphaBits, 0);
  ASSERT_TRUE(WaitForFrames(*form, 2));
  const QImage image = OnScreen(*form);
  // Top corners: the panel covers the bottom of the picture.
  for (const QPoint p : {QPoint(5, 5), QPoint(image.width() - 6, 5)}) {
    EXPECT_TRUE(IsBackground(image.pixelColor(p))) << image.pixelColor(p).name().toStdString();
  }
}

// Nothing the GUI or the GL driver does may change the x87 control word the steps rely on.
TEST_F(WindowTest, DrawingLeavesTheControlWordAlone) {
  ASSERT_TRUE(ClickServingBoxes(form->BitBtn1).empty());
  ASSERT_TRUE(WaitForFrames(*form, 20));
  // Bit 6 is reserved and reads back as 1 on some processors.
  constexpr unsigned short DefinedBits = 0x1F3F;
  EXPECT_EQ(buoyancy::CurrentControlWord() & DefinedBits,
            buoyancy::ProgramControlWord & DefinedBits);
}

}  // namespace

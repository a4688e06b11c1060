#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "box_driver.h"
#include "fpu_environment.h"
#include "picture.h"
#include "window_fixture.h"

namespace {

using buoyancy::Extended;

ViewMapping MappingOf(const TForm1& form) {
  const QRect outer = form.frameGeometry();
  return ViewMapping{form.Surface()->PixelWidth(), form.Surface()->PixelHeight(),
                     static_cast<double>(outer.width()) / outer.height()};
}

TEST_F(WindowTest, PictureShowsTheVesselOnTheClearColour) {
  ASSERT_TRUE(form->Surface()->HasContext());
  QTest::qWait(50);  // a few refresh ticks
  const QImage image = form->Surface()->grabFramebuffer();
  const ViewMapping map = MappingOf(*form);
  ASSERT_EQ(image.size(), QSize(map.width, map.height));

  EXPECT_TRUE(IsBackground(image.pixelColor(2, 2)));
  EXPECT_TRUE(IsBackground(image.pixelColor(map.width - 3, 2)));
  const int middle = static_cast<int>(map.Column(2.5));
  for (double y : {0.0, 8.0}) {
    const int row = static_cast<int>(map.Row(y));
    EXPECT_TRUE(DrawnNear(image, middle, row)) << "line at y " << y;
    EXPECT_TRUE(IsBackground(image.pixelColor(middle, row - 4)));
    EXPECT_TRUE(IsBackground(image.pixelColor(middle, row + 4)));
  }
  const int wallRow = static_cast<int>(map.Row(5.0));
  for (double x : {-5.0, 5.0}) {
    const int column = static_cast<int>(map.Column(x));
    EXPECT_TRUE(DrawnNear(image, column, wallRow)) << "wall at x " << x;
    EXPECT_TRUE(IsBackground(image.pixelColor(column - 4, wallRow)));
    EXPECT_TRUE(IsBackground(image.pixelColor(column + 4, wallRow)));
  }
  // Later frames: the flat ambient colour.
  int first = 0;
  int last = 0;
  ASSERT_TRUE(DrawnExtent(image, middle, static_cast<int>(map.Row(0.0)) - 2,
                          static_cast<int>(map.Row(0.0)) + 2, &first, &last));
  EXPECT_TRUE(Near(image.pixelColor(middle, first), 51, 36, 0));
}

// After Go! and Restart the ball rests at its start height with the radius entered.
TEST_F(WindowTest, BallIsDrawnCentredAtItsHeight) {
  ASSERT_TRUE(form->Surface()->HasContext());
  const ViewMapping map = MappingOf(*form);
  const int column = static_cast<int>(map.Column(0.0));
  const double row = map.Row(buoyancy::StartHeight.ToDouble());

  QImage image = form->Surface()->grabFramebuffer();
  int first = 0;
  int last = 0;
  ASSERT_TRUE(DrawnExtent(image, column, static_cast<int>(row) - 15, static_cast<int>(row) + 15,
                          &first, &last));
  EXPECT_LE(last - first, 2) << "before Go! only the bottom line is drawn";

  Type(form->Edit2, "0.5");
  ASSERT_TRUE(ClickServingBoxes(form->BitBtn1).empty());
  QTest::mouseClick(form->BitBtn2, Qt::LeftButton);
  QTest::qWait(50);
  image = form->Surface()->grabFramebuffer();
  ASSERT_TRUE(DrawnExtent(image, column, static_cast<int>(row) - 15, static_cast<int>(row) + 15,
                          &first, &last));
  EXPECT_GT(last - first, 10);
  EXPECT_NEAR((first + last + 1) / 2.0, row, 1.5);
}

// What reaches the screen is the picture itself, not blended with anything by the clear
// colour's alpha of 0.5.
TEST_F(WindowTest, ScreenShowsTheClearColourUnblended) {
  ASSERT_TRUE(form->Surface()->HasContext());
  QTest::qWait(200);
  const QImage screen = form->screen()->grabWindow(form->winId()).toImage();
  ASSERT_FALSE(screen.isNull());
  const QPoint inPicture = form->Surface()->mapTo(form.get(), QPoint(5, 5));
  EXPECT_TRUE(IsBackground(screen.pixelColor(inPicture)))
      << screen.pixelColor(inPicture).name().toStdString();
}

// Nothing the GUI or the GL driver does may change the x87 control word the steps rely on.
TEST_F(WindowTest, DrawingLeavesTheControlWordAlone) {
  ASSERT_TRUE(ClickServingBoxes(form->BitBtn1).empty());
  QTest::qWait(200);
  (void)form->Surface()->grabFramebuffer();
  // Bit 6 is reserved and reads back as 1 on some processors.
  constexpr unsigned short DefinedBits = 0x1F3F;
  EXPECT_EQ(buoyancy::CurrentControlWord() & DefinedBits,
            buoyancy::ProgramControlWord & DefinedBits);
}

}  // namespace

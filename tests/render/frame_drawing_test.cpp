#include "frame_drawing.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "drawing_surface.h"
#include "extended_literal.h"
#include "feedback.h"
#include "lighting.h"
#include "picture.h"
#include "pixel_format.h"
#include "simulation_state.h"
#include "view_setup.h"

namespace {

using buoyancy::Ext;
using buoyancy::Extended;

// A fresh context, so the first frame drawn is the first the context ever saw, and an
// offscreen buffer of the given size to draw into.
class OffscreenFrame {
 public:
  OffscreenFrame(int width, int height) : width_(width), height_(height) {
    surface_.setFormat(buoyancy::RequestPixelFormat());
    surface_.create();
    context_.setFormat(buoyancy::RequestPixelFormat());
    if (!context_.create() || !context_.makeCurrent(&surface_)) return;
    QOpenGLFramebufferObjectFormat format;
    format.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
    format.setInternalTextureFormat(GL_RGB8);
    fbo_ = std::make_unique<QOpenGLFramebufferObject>(width, height, format);
    fbo_->bind();
    glPolygonMode(GL_FRONT, GL_FILL);
    quadric_ = gluNewQuadric();
  }
  ~OffscreenFrame() {
    if (quadric_ != nullptr) gluDeleteQuadric(quadric_);
    fbo_.reset();
    context_.doneCurrent();
  }

  bool Ready() const { return quadric_ != nullptr; }
  GLUquadric* Quadric() const { return quadric_; }

  // One refresh tick and one paint, as the window does them.
  void Draw(const buoyancy::SimulationState& state, buoyancy::Extended aspect) {
    buoyancy::SetupView(width_, height_, aspect);
    buoyancy::DrawFrame(state, quadric_);
  }

  QImage Read() const {
    std::vector<unsigned char> pixels(static_cast<size_t>(width_ * height_ * 3));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    QImage image(width_, height_, QImage::Format_RGB888);
    for (int row = 0; row < height_; ++row) {  // GL rows run bottom up
      const unsigned char* src = pixels.data() + (height_ - 1 - row) * width_ * 3;
      std::copy(src, src + width_ * 3, image.scanLine(row));
    }
    return image;
  }

 private:
  int width_;
  int height_;
  QOffscreenSurface surface_;
  QOpenGLContext context_;
  std::unique_ptr<QOpenGLFramebufferObject> fbo_;
  GLUquadric* quadric_ = nullptr;
};

buoyancy::SimulationState Ball(buoyancy::Extended height, buoyancy::Extended radius) {
  buoyancy::SimulationState state;
  state.BallHeight = height;
  state.BallRadius = radius;
  return state;
}

struct ViewCase {
  const char* name;
  int width;
  int height;
  int outerWidth;  // the window's outer frame, which fixes the aspect ratio
  int outerHeight;
};

void PrintTo(const ViewCase& c, std::ostream* os) { *os << c.name; }

class VesselTest : public testing::TestWithParam<ViewCase> {};

// The four vessel lines sit where the view mapping puts them, whatever the aspect ratio, and
// repeated view set-ups do not accumulate.
TEST_P(VesselTest, LinesFollowTheViewMapping) {
  const ViewCase& c = GetParam();
  OffscreenFrame frame(c.width, c.height);
  ASSERT_TRUE(frame.Ready());
  const buoyancy::Extended aspect = buoyancy::AspectRatio(c.outerWidth, c.outerHeight);
  for (int tick = 0; tick < 5; ++tick) buoyancy::SetupView(c.width, c.height, aspect);
  frame.Draw(Ball(buoyancy::Ext("0.1"), buoyancy::Extended(0)), aspect);
  const QImage image = frame.Read();
  const ViewMapping map{c.width, c.height,
                        static_cast<double>(c.outerWidth) / static_cast<double>(c.outerHeight)};

  const int middle = static_cast<int>(map.Column(2.5));
  for (double y : {0.0, 8.0}) {
    const int row = static_cast<int>(map.Row(y));
    EXPECT_TRUE(DrawnNear(image, middle, row)) << "horizontal line at y " << y;
    EXPECT_TRUE(IsBackground(image.pixelColor(middle, row - 4))) << "above y " << y;
    EXPECT_TRUE(IsBackground(image.pixelColor(middle, row + 4))) << "below y " << y;
  }
  const int wallRow = static_cast<int>(map.Row(5.0));
  for (double x : {-5.0, 5.0}) {
    const int column = static_cast<int>(map.Column(x));
    EXPECT_TRUE(DrawnNear(image, column, wallRow)) << "wall at x " << x;
    EXPECT_TRUE(IsBackground(image.pixelColor(column - 4, wallRow))) << "left of x " << x;
    EXPECT_TRUE(IsBackground(image.pixelColor(column + 4, wallRow))) << "right of x " << x;
    // The walls end at height 10.
    const int top = static_cast<int>(map.Row(10.0));
    EXPECT_TRUE(DrawnNear(image, column, top + 3)) << "wall below its top at x " << x;
    EXPECT_TRUE(IsBackground(image.pixelColor(column, top - 3))) << "above wall top at x " << x;
  }
  // Nothing but the vessel: the corners and the middle of the liquid are background.
  for (QPoint p : {QPoint(1, 1), QPoint(c.width - 2, 1), QPoint(1, c.height - 2),
                   QPoint(c.width - 2, c.height - 2),
                   QPoint(static_cast<int>(map.Column(0.0)), static_cast<int>(map.Row(4.0)))}) {
    EXPECT_TRUE(IsBackground(image.pixelColor(p))) << p.x() << "," << p.y();
  }
}

INSTANTIATE_TEST_SUITE_P(Views, VesselTest,
                         testing::Values(ViewCase{"DesignedWindow", 769, 601, 781, 614},
                                         ViewCase{"Square", 400, 400, 400, 400},
                                         ViewCase{"Wide", 900, 300, 900, 360}),
                         [](const testing::TestParamInfo<ViewCase>& param) {
                           return std::string(param.param.name);
                         });

class BallTest : public testing::TestWithParam<const char*> {};

// The ball's drawn extent is centred on the row of BallHeight.
TEST_P(BallTest, CentredAtItsHeight) {
  const double height = std::stod(GetParam());
  const double aspect = 781.0 / 614.0;
  OffscreenFrame frame(769, 601);
  ASSERT_TRUE(frame.Ready());
  frame.Draw(Ball(buoyancy::Ext(GetParam()), buoyancy::Ext("0.3")),
             buoyancy::AspectRatio(781, 614));
  const QImage image = frame.Read();
  const ViewMapping map{769, 601, aspect};

  const int column = static_cast<int>(map.Column(0.0));
  const double row = map.Row(height);
  int first = 0;
  int last = 0;
  ASSERT_TRUE(DrawnExtent(image, column, static_cast<int>(row) - 12, static_cast<int>(row) + 12,
                          &first, &last));
  EXPECT_NEAR((first + last + 1) / 2.0, row, 1.5);
  EXPECT_GT(last - first, 4) << "a ball of radius 0.3 spans several rows";
}

INSTANTIATE_TEST_SUITE_P(Heights, BallTest, testing::Values("0.1", "2", "3.5", "5"));

TEST(BallTest, NoneBeforeTheRadiusIsSet) {
  OffscreenFrame frame(769, 601);
  ASSERT_TRUE(frame.Ready());
  frame.Draw(Ball(buoyancy::Extended(4), buoyancy::Extended(0)), buoyancy::AspectRatio(781, 614));
  const ViewMapping map{769, 601, 781.0 / 614.0};
  EXPECT_TRUE(IsBackground(
      frame.Read().pixelColor(static_cast<int>(map.Column(0.0)), static_cast<int>(map.Row(4.0)))));
}

// A ball of radius 0.9 at height 20, and a square orthographic view of it alone in a viewport
// of Size x Size pixels: the ball fills 0.9 of it, the vessel lies outside. Along the axis, the
// window depth of a point at z is (1 - z / 10) / 2.
constexpr double SquareOnHeight = 20.0;
constexpr double SquareOnRadius = 0.9;

buoyancy::SimulationState BallSquareOn() {
  return Ball(buoyancy::Extended(20), buoyancy::Ext("0.9"));
}

void LookSquareOnAtTheBall(int size, bool axisInThePicture) {
  glViewport(0, 0, size, size);
  glLoadIdentity();
  if (axisInThePicture) {
    glOrtho(-1.0, 1.0, -1.0, 1.0, -(SquareOnHeight + 5.0), -(SquareOnHeight - 5.0));
    glRotatef(90.0f, 1.0f, 0.0f, 0.0f);
  } else {
    glOrtho(-1.0, 1.0, SquareOnHeight - 1.0, SquareOnHeight + 1.0, -10.0, 10.0);
  }
}

struct SilhouetteCase {
  const char* name;
  bool axisInThePicture;  // looking across the sphere's axis instead of along it
};

void PrintTo(const SilhouetteCase& c, std::ostream* os) { *os << c.name; }

class SphereSilhouetteTest : public testing::TestWithParam<SilhouetteCase> {};

// Seen square on, the ball is round: with 30 slices and 30 stacks its outline keeps within
// cos 6 degrees (0.9945) of the true circle, along its axis and across it. A coarser sphere
// shows its corners (6 slices: a hexagon, 0.866 at mid-edge).
TEST_P(SphereSilhouetteTest, OutlineIsAlmostACircle) {
  constexpr int Size = 400;
  OffscreenFrame frame(Size, Size);
  ASSERT_TRUE(frame.Ready());
  LookSquareOnAtTheBall(Size, GetParam().axisInThePicture);
  buoyancy::DrawFrame(BallSquareOn(), frame.Quadric());
  const QImage image = frame.Read();

  const double centre = Size / 2.0;
  const double pixels = SquareOnRadius * Size / 2.0;
  for (int degrees = 0; degrees < 360; degrees += 3) {
    const double a = degrees * 3.14159265358979 / 180.0;
    auto at = [&](double fraction) {
      return image.pixelColor(static_cast<int>(centre + fraction * pixels * std::cos(a)),
                              static_cast<int>(centre - fraction * pixels * std::sin(a)));
    };
    EXPECT_TRUE(Near(at(0.97), 255, 179, 0)) << degrees << " degrees, just inside";
    EXPECT_TRUE(IsBackground(at(1.03))) << degrees << " degrees, just outside";
  }
}

INSTANTIATE_TEST_SUITE_P(Views, SphereSilhouetteTest,
                         testing::Values(SilhouetteCase{"AlongTheAxis", false},
                                         SilhouetteCase{"AcrossTheAxis", true}),
                         [](const testing::TestParamInfo<SilhouetteCase>& param) {
                           return std::string(param.param.name);
                         });

// The ball is GLU's sphere of 30 slices and 30 stacks, read off the triangles the frame hands
// to OpenGL: seen along the axis both poles lie at the centre, so the two pole fans are the
// triangles touching it (2 x slices), and each of the stacks - 2 bands between them adds
// 2 x slices more. The outline alone cannot tell 30 slices from 16.
TEST(SphereTessellationTest, ThirtySlicesAndThirtyStacks) {
  constexpr int Size = 400;
  OffscreenFrame frame(Size, Size);
  ASSERT_TRUE(frame.Ready());
  LookSquareOnAtTheBall(Size, false);
  const auto triangles = Triangles([&] { buoyancy::DrawFrame(BallSquareOn(), frame.Quadric()); });
  const auto atTheCentre = [](const Vertex& v) {
    return std::abs(v[0] - Size / 2.0) < 0.5 && std::abs(v[1] - Size / 2.0) < 0.5;
  };
  const auto fans = std::count_if(triangles.begin(), triangles.end(), [&](const Triangle& t) {
    return std::any_of(t.begin(), t.end(), atTheCentre);
  });
  const auto slices = fans / 2;
  ASSERT_GT(slices, 0) << "no pole fans";
  EXPECT_EQ(slices, 30);
  EXPECT_EQ(static_cast<long>(triangles.size()) % (2 * slices), 0);
  EXPECT_EQ(static_cast<long>(triangles.size()) / (2 * slices) + 1, 30) << "stacks";
}

// On the program's own surface - the window's pixel format, not a test buffer - the frame is
// drawn with a depth buffer and the depth test: what stays in it at the ball's centre is the
// near pole (window depth (1 - 0.9 / 10) / 2), not the far one drawn after it. The colour
// cannot show this: the lit ball is one flat colour whichever side is drawn last.
TEST(DepthTest, TheWindowSurfaceKeepsTheNearSide) {
  constexpr int Size = 400;
  std::unique_ptr<buoyancy::DrawingSurface> surface(buoyancy::DrawingSurface::Create());
  ASSERT_NE(surface, nullptr) << "no OpenGL context of the picture's format";
  surface->resize(Size, Size);
  surface->show();
  QElapsedTimer waited;
  waited.start();
  while (!surface->isExposed() && waited.elapsed() < 5000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  }
  ASSERT_TRUE(surface->MakeCurrent());
  GLint depthBits = 0;
  glGetIntegerv(GL_DEPTH_BITS, &depthBits);
  EXPECT_GE(depthBits, 16);

  GLUquadric* quadric = gluNewQuadric();
  LookSquareOnAtTheBall(Size, false);
  buoyancy::DrawFrame(BallSquareOn(), quadric);
  gluDeleteQuadric(quadric);
  EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
  GLfloat depth = -1.0f;
  glReadPixels(Size / 2, Size / 2, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
  EXPECT_NEAR(depth, (1.0 - SquareOnRadius / 10.0) / 2.0, 0.005);
  surface->Context()->doneCurrent();
}

// The first frame is unlit in the full drawing colour; the lighting set after it leaves
// every later frame in the flat ambient colour, lines and ball alike.
TEST(LightingTest, FirstFrameFullColourLaterFramesAmbient) {
  const double aspect = 781.0 / 614.0;
  const ViewMapping map{769, 601, aspect};
  const QPoint ballCentre(static_cast<int>(map.Column(0.0)), static_cast<int>(map.Row(4.0)));
  const QPoint bottomLine(static_cast<int>(map.Column(2.5)), static_cast<int>(map.Row(0.0)));
  OffscreenFrame frame(769, 601);
  ASSERT_TRUE(frame.Ready());

  frame.Draw(Ball(buoyancy::Extended(4), buoyancy::Ext("0.5")), buoyancy::AspectRatio(781, 614));
  QImage image = frame.Read();
  EXPECT_TRUE(Near(image.pixelColor(ballCentre), 255, 179, 0));
  buoyancy::SetupLighting();

  for (int later = 0; later < 2; ++later) {
    frame.Draw(Ball(buoyancy::Extended(4), buoyancy::Ext("0.5")), buoyancy::AspectRatio(781, 614));
    image = frame.Read();
    EXPECT_TRUE(Near(image.pixelColor(ballCentre), 51, 36, 0)) << "frame " << later + 2;
    int first = 0;
    int last = 0;
    ASSERT_TRUE(
        DrawnExtent(image, bottomLine.x(), bottomLine.y() - 3, bottomLine.y() + 3, &first, &last));
    EXPECT_TRUE(Near(image.pixelColor(bottomLine.x(), first), 51, 36, 0));
    EXPECT_TRUE(IsBackground(image.pixelColor(2, 2)));
    buoyancy::SetupLighting();
  }
}

}  // namespace

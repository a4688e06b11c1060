// The page's view matrix, computed in plain C++, against the view mapping the picture tests
// read pixels by, and against the model-view matrix the desktop's GL builds in SetupView and
// the frame's glTranslatef.
#include "view_matrix.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <array>
#include <cmath>

#include "view_setup.h"

namespace {

using buoyancy::AspectRatio;
using buoyancy::Extended;

struct Window {
  int outerWidth;
  int outerHeight;
};
// The page's window as laid out, a square one and a wide one.
constexpr Window Windows[] = {{787, 639}, {500, 500}, {1600, 700}};

TEST(ViewMatrixTest, PutsScenePointsWhereTheViewMappingDoes) {
  for (const Window w : Windows) {
    const double a = static_cast<double>(w.outerWidth) / w.outerHeight;
    const buoyancy::Matrix4 m = buoyancy::ViewMatrix(AspectRatio(w.outerWidth, w.outerHeight));
    for (const auto [x, y] : {std::array{-5.0, 0.0}, std::array{5.0, 10.0}, std::array{0.0, 8.0},
                              std::array{2.5, 0.1}}) {
      SCOPED_TRACE(testing::Message() << "aspect " << a << ", point " << x << ", " << y);
      std::array<double, 4> clip{};
      for (std::size_t row = 0; row < 4; ++row)
        clip[row] = m[row] * x + m[4 + row] * y + m[12 + row];
      EXPECT_NEAR(clip[0] / clip[3], (x - 1) / (12 * a), 1e-6);
      EXPECT_NEAR(clip[1] / clip[3], (2 * y - 19) / 39, 1e-6);
      // Inside the view volume's depth range.
      EXPECT_LT(std::abs(clip[2] / clip[3]), 1.0);
    }
  }
}

class GlMatrixTest : public testing::Test {
 protected:
  void SetUp() override {
    surface_.create();
    if (!context_.create() || !context_.makeCurrent(&surface_)) GTEST_SKIP() << "no OpenGL";
    glMatrixMode(GL_MODELVIEW);
  }
  void TearDown() override { context_.doneCurrent(); }

  QOffscreenSurface surface_;
  QOpenGLContext context_;
};

TEST_F(GlMatrixTest, SameModelViewAsTheDesktopsGl) {
  for (const Window w : Windows) {
    for (const float ballHeight : {0.1f, 8.0312f, -0.6f}) {
      SCOPED_TRACE(testing::Message()
                   << w.outerWidth << " x " << w.outerHeight << ", ball at " << ballHeight);
      const Extended aspect = AspectRatio(w.outerWidth, w.outerHeight);
      buoyancy::SetupView(w.outerWidth, w.outerHeight, aspect);
      glTranslatef(0.0f, ballHeight, 0.0f);
      std::array<GLfloat, 16> gl{};
      glGetFloatv(GL_MODELVIEW_MATRIX, gl.data());
      const std::array<float, 16> ours =
          buoyancy::ToFloat(buoyancy::Translated(buoyancy::ViewMatrix(aspect), 0, ballHeight, 0));
      // The GL may compose in single precision; the two agree to its rounding.
      for (std::size_t i = 0; i < gl.size(); ++i) {
        EXPECT_NEAR(ours[i], gl[i], 1e-6 * std::max(1.0f, std::abs(gl[i]))) << "element " << i;
      }
    }
  }
}

}  // namespace

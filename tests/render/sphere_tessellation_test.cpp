// The web edition's own sphere against Mesa's gluSphere: the very same triangles, vertex for
// vertex, as OpenGL's feedback mode hands them back.
#include "sphere_tessellation.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <algorithm>

#include "feedback.h"

namespace {

// The tessellation's triangles drawn as such, in immediate mode.
void DrawSphere(double radius, int slices, int stacks) {
  glBegin(GL_TRIANGLES);
  for (const buoyancy::SpherePoint& p : buoyancy::SphereTriangles(radius, slices, stacks)) {
    glVertex3f(p.X, p.Y, p.Z);
  }
  glEnd();
}

class SphereTest : public testing::Test {
 protected:
  void SetUp() override {
    surface_.create();
    if (!context_.create() || !context_.makeCurrent(&surface_)) GTEST_SKIP() << "no OpenGL";
    // Window coordinates x + 1, y + 1, (z + 1) / 2 of the object's own coordinates.
    glViewport(0, 0, 2, 2);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_CULL_FACE);
    quadric_ = gluNewQuadric();
    gluQuadricDrawStyle(quadric_, GLU_FILL);
  }
  void TearDown() override {
    if (quadric_ != nullptr) gluDeleteQuadric(quadric_);
    context_.doneCurrent();
  }

  QOffscreenSurface surface_;
  QOpenGLContext context_;
  GLUquadric* quadric_ = nullptr;
};

TEST_F(SphereTest, SameTrianglesAsGluSphere) {
  struct Case {
    double radius;
    int slices;
    int stacks;
  };
  // The frame's 30 x 30 with the radii Go! lets through, and other tessellations that would
  // show an off-by-one in the bands or the fans.
  for (const Case c : {Case{0.15, 30, 30}, Case{0.5, 30, 30}, Case{0.012345, 30, 30},
                       Case{0.3, 7, 4}, Case{0.3, 4, 2}}) {
    SCOPED_TRACE(testing::Message() << c.radius << " " << c.slices << " x " << c.stacks);
    const auto glu = Triangles([&] { gluSphere(quadric_, c.radius, c.slices, c.stacks); });
    const auto ours = Triangles([&] { DrawSphere(c.radius, c.slices, c.stacks); });
    ASSERT_EQ(ours.size(), glu.size());
    const auto [mine, theirs] = std::mismatch(ours.begin(), ours.end(), glu.begin());
    EXPECT_TRUE(mine == ours.end()) << "first different triangle: number " << (mine - ours.begin());
    // Two fans of `slices` triangles and two triangles per quad of the bands between.
    EXPECT_EQ(glu.size(), static_cast<size_t>(2 * c.slices + 2 * c.slices * (c.stacks - 2)));
  }
}

TEST_F(SphereTest, NegativeRadiusDrawsNothingAsGluDoes) {
  EXPECT_TRUE(Triangles([&] { gluSphere(quadric_, -0.2, 30, 30); }).empty());
  EXPECT_TRUE(Triangles([] { DrawSphere(-0.2, 30, 30); }).empty());
  EXPECT_TRUE(buoyancy::SphereTriangles(-0.2, 30, 30).empty());
}

}  // namespace

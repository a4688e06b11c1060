// The web edition's own sphere against Mesa's gluSphere: the very same triangles, vertex for
// vertex. Both are drawn in OpenGL feedback mode, which hands back every triangle after
// transformation instead of rasterising it.
#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "sphere_tessellation.h"

namespace {

using Vertex = std::array<GLfloat, 3>;
using Triangle = std::array<Vertex, 3>;

// The triangles drawn by `draw`, each with its vertices in a canonical order (so that a
// triangle strip and GLU's quad strip, which visit a triangle's corners differently, compare
// equal when they cover the same triangle), sorted.
std::vector<Triangle> Triangles(const std::function<void()>& draw) {
  std::vector<GLfloat> buffer(1 << 20);
  glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D, buffer.data());
  glRenderMode(GL_FEEDBACK);
  draw();
  const GLint used = glRenderMode(GL_RENDER);
  std::vector<Triangle> triangles;
  for (GLint i = 0; i < used;) {
    const auto token = static_cast<GLint>(buffer[static_cast<size_t>(i++)]);
    if (token != GL_POLYGON_TOKEN) {
      ADD_FAILURE() << "unexpected feedback token " << token;
      break;
    }
    const auto count = static_cast<GLint>(buffer[static_cast<size_t>(i++)]);
    std::vector<Vertex> corners;
    for (GLint k = 0; k < count; ++k, i += 3) {
      const auto at = static_cast<size_t>(i);
      corners.push_back({buffer[at], buffer[at + 1], buffer[at + 2]});
    }
    for (size_t k = 1; k + 1 < corners.size(); ++k) {  // a polygon as a fan
      Triangle t{corners[0], corners[k], corners[k + 1]};
      std::sort(t.begin(), t.end());
      triangles.push_back(t);
    }
  }
  std::sort(triangles.begin(), triangles.end());
  return triangles;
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
    const auto ours = Triangles([&] { buoyancy::web::DrawSphere(c.radius, c.slices, c.stacks); });
    ASSERT_EQ(ours.size(), glu.size());
    const auto [mine, theirs] = std::mismatch(ours.begin(), ours.end(), glu.begin());
    EXPECT_TRUE(mine == ours.end()) << "first different triangle: number " << (mine - ours.begin());
    // Two fans of `slices` triangles and two triangles per quad of the bands between.
    EXPECT_EQ(glu.size(), static_cast<size_t>(2 * c.slices + 2 * c.slices * (c.stacks - 2)));
  }
}

TEST_F(SphereTest, NegativeRadiusDrawsNothingAsGluDoes) {
  EXPECT_TRUE(Triangles([&] { gluSphere(quadric_, -0.2, 30, 30); }).empty());
  EXPECT_TRUE(Triangles([] { buoyancy::web::DrawSphere(-0.2, 30, 30); }).empty());
}

}  // namespace

#pragma once

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

// OpenGL's feedback mode hands back every primitive after transformation and clipping instead
// of rasterising it: the tessellation itself, in window coordinates, which pixels cannot show.
using Vertex = std::array<GLfloat, 3>;
using Triangle = std::array<Vertex, 3>;

// The triangles drawn by `draw` (lines and points are left out), each with its vertices in a
// canonical order (so that a triangle strip and GLU's quad strip, which visit a triangle's
// corners differently, compare equal when they cover the same triangle), sorted. Needs a
// current context with the GL_3D feedback buffer free.
inline std::vector<Triangle> Triangles(const std::function<void()>& draw) {
  std::vector<GLfloat> buffer(1 << 20);
  glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D, buffer.data());
  glRenderMode(GL_FEEDBACK);
  draw();
  const GLint used = glRenderMode(GL_RENDER);
  EXPECT_GE(used, 0) << "feedback buffer overflow";
  std::vector<Triangle> triangles;
  for (GLint i = 0; i < used;) {
    const auto token = static_cast<GLint>(buffer[static_cast<size_t>(i++)]);
    if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
      i += 2 * 3;
      continue;
    }
    if (token == GL_POINT_TOKEN) {
      i += 3;
      continue;
    }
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

#include "webgl_scene.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <map>
#include <vector>

#include "scene.h"
#include "sphere_tessellation.h"
#include "view_matrix.h"

namespace buoyancy {

namespace {

// The fixed-function pipeline's transform as the desktop's GL applies it (the projection is
// the identity, the whole view is in the model-view matrix), and one flat colour.
constexpr char VertexShader[] = R"(
attribute vec4 position;
uniform mat4 modelView;
void main() { gl_Position = modelView * position; }
)";
constexpr char FragmentShader[] = R"(
precision mediump float;
uniform vec4 colour;
void main() { gl_FragColor = colour; }
)";

constexpr GLuint PositionAttribute = 0;
// The vessel's segments come first in the buffer, two points each; the ball follows.
constexpr GLsizei VesselPoints = 2 * VesselSegmentCount;

// The ball's triangles as distinct points and three indices per triangle, so that each point
// is transformed once instead of once for each of its (up to six) triangles. The points keep
// their exact bits: the triangles are the very same.
struct IndexedTriangles {
  std::vector<SpherePoint> Points;
  std::vector<GLushort> Indices;
};

IndexedTriangles Indexed(const std::vector<SpherePoint>& triangles, GLushort firstIndex) {
  IndexedTriangles result;
  std::map<std::array<std::uint32_t, 3>, GLushort> indexOf;
  for (const SpherePoint& point : triangles) {
    std::array<std::uint32_t, 3> bits{};
    std::memcpy(bits.data(), &point, sizeof point);
    const auto [at, added] =
        indexOf.emplace(bits, static_cast<GLushort>(firstIndex + result.Points.size()));
    if (added) result.Points.push_back(point);
    result.Indices.push_back(at->second);
  }
  return result;
}

GLuint CompiledShader(GLenum type, const char* source) {
  const GLuint shader = glCreateShader(type);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  return shader;
}

void SetMatrix(GLint location, const Matrix4& matrix) {
  const std::array<float, 16> m = ToFloat(matrix);
  glUniformMatrix4fv(location, 1, GL_FALSE, m.data());
}

}  // namespace

WebGLScene::WebGLScene() {
  // Link errors are not asked for: that would wait for the compiler before the first frame,
  // and a program that failed draws nothing, as a page without WebGL shows nothing.
  const GLuint vertex = CompiledShader(GL_VERTEX_SHADER, VertexShader);
  const GLuint fragment = CompiledShader(GL_FRAGMENT_SHADER, FragmentShader);
  program_ = glCreateProgram();
  glAttachShader(program_, vertex);
  glAttachShader(program_, fragment);
  glBindAttribLocation(program_, PositionAttribute, "position");
  glLinkProgram(program_);
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  glUseProgram(program_);
  matrixLocation_ = glGetUniformLocation(program_, "modelView");
  colourLocation_ = glGetUniformLocation(program_, "colour");
  SetColour(DrawColour);

  glGenBuffers(1, &buffer_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  glGenBuffers(1, &indexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glEnableVertexAttribArray(PositionAttribute);
  glVertexAttribPointer(PositionAttribute, 3, GL_FLOAT, GL_FALSE, 0, nullptr);

  glClearColor(ClearColour.Red, ClearColour.Green, ClearColour.Blue, ClearColour.Alpha);
  glEnable(GL_DEPTH_TEST);
}

WebGLScene::~WebGLScene() {
  glDeleteBuffers(1, &indexBuffer_);
  glDeleteBuffers(1, &buffer_);
  glDeleteProgram(program_);
}

void WebGLScene::SetupView(int width, int height, Extended aspectRatio) {
  const Matrix4 view = ViewMatrix(aspectRatio);
  if (width == width_ && height == height_ && view == view_) return;
  glViewport(0, 0, width, height);
  width_ = width;
  height_ = height;
  view_ = view;
  volume_ = ViewVolumeFor(aspectRatio);
  FitCulling();
  drawn_ = false;
}

void WebGLScene::DrawFrame(const SimulationState& state) {
  FitBall(state.BallRadius.ToDouble());
  // glTranslatef takes the height in single precision.
  const float height = state.BallHeight.ToFloat();
  if (drawn_ && height == drawnHeight_) return;
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  SetMatrix(matrixLocation_, view_);
  glDrawArrays(GL_LINES, 0, VesselPoints);
  SetMatrix(matrixLocation_, Translated(view_, 0.0, height, 0.0));
  glDrawElements(GL_TRIANGLES, ballIndices_, GL_UNSIGNED_SHORT, nullptr);
  drawn_ = true;
  drawnHeight_ = height;
}

void WebGLScene::SetupLighting() { SetColour(AmbientColour(DrawColour)); }

void WebGLScene::SetColour(Colour colour) {
  if (std::memcmp(&colour, &colour_, sizeof colour) == 0) return;
  glUniform4f(colourLocation_, colour.Red, colour.Green, colour.Blue, colour.Alpha);
  colour_ = colour;
  drawn_ = false;
}

// On a whole sphere every back face lies behind a front face that covers the same pixels in
// the same colour, so leaving the back faces out changes no pixel and spares the GPU half the
// ball. A ball cut open by the near or far plane shows its inside, though: there the back
// faces are drawn. The margin covers the rounding of the sphere's points.
void WebGLScene::FitCulling() {
  constexpr double Margin = 1e-4;
  const double distance = -static_cast<double>(EyeZ);
  const bool whole = distance - ballRadius_ > volume_.Near + Margin &&
                     distance + ballRadius_ < volume_.Far - Margin;
  if (whole == culling_) return;
  if (whole) {
    glEnable(GL_CULL_FACE);
  } else {
    glDisable(GL_CULL_FACE);
  }
  culling_ = whole;
}

void WebGLScene::FitBall(double radius) {
  if (radius == ballRadius_) return;
  std::vector<SpherePoint> points;
  for (const Segment& s : VesselSegments(SurfaceHeight.ToFloat())) {
    points.push_back({s.X1, s.Y1, 0.0f});
    points.push_back({s.X2, s.Y2, 0.0f});
  }
  const IndexedTriangles ball =
      Indexed(SphereTriangles(radius, SphereSlices, SphereStacks), VesselPoints);
  points.insert(points.end(), ball.Points.begin(), ball.Points.end());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(points.size() * sizeof(SpherePoint)),
               points.data(), GL_STATIC_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(ball.Indices.size() * sizeof(GLushort)), ball.Indices.data(),
               GL_STATIC_DRAW);
  ballRadius_ = radius;
  ballIndices_ = static_cast<GLsizei>(ball.Indices.size());
  FitCulling();
  drawn_ = false;
}

}  // namespace buoyancy

#pragma once

#include <GLES2/gl2.h>

#include "extended.h"
#include "scene.h"
#include "simulation_state.h"
#include "view_matrix.h"

namespace buoyancy {

// The picture drawn with WebGL (OpenGL ES 2.0) as the desktop's OpenGL 1.1 draws it, pixel for
// pixel: the same view, vessel, ball and colours (scene.h, view_matrix.h, sphere_tessellation.h),
// through one flat-colour shader and one vertex buffer that holds the vessel and the ball's
// points (with an index buffer for the ball's triangles), rebuilt only when the radius
// changes. A frame that would show what the drawing buffer already holds is not drawn again:
// the buffer must be kept between frames (preserveDrawingBuffer). Every call needs the context
// current.
class WebGLScene {
 public:
  // Builds the program and the buffer on the current context: compiled once, before the first
  // frame. The frames start unlit, in the full drawing colour.
  WebGLScene();
  // Deletes the program and the buffer; the context must still exist.
  ~WebGLScene();
  WebGLScene(const WebGLScene&) = delete;
  WebGLScene& operator=(const WebGLScene&) = delete;

  // As SetupView: the viewport to the drawing buffer's size in pixels and the view for the
  // window's outer width / height.
  void SetupView(int width, int height, Extended aspectRatio);
  // As DrawFrame: clears and draws the vessel and the ball at BallHeight, BallRadius, unless
  // the buffer holds that very frame already.
  void DrawFrame(const SimulationState& state);
  // As SetupLighting: the frames from the next one on are lit by the global ambient light
  // alone, one flat colour.
  void SetupLighting();
  // The drawing buffer was replaced (the canvas resized, cleared): the next frame is drawn.
  void Invalidate() { drawn_ = false; }

 private:
  // Makes the buffer hold the vessel and the ball of `radius`, unless it does already.
  void FitBall(double radius);
  void SetColour(Colour colour);
  // Leaves out the ball's back faces while the whole ball lies between the near and far
  // planes (see the definition).
  void FitCulling();

  GLuint program_ = 0;
  GLuint buffer_ = 0;       // the vessel's points, then the ball's
  GLuint indexBuffer_ = 0;  // the ball's triangles
  GLint matrixLocation_ = -1;
  GLint colourLocation_ = -1;
  Matrix4 view_{};
  ViewVolume volume_{};
  bool culling_ = false;
  int width_ = 0;
  int height_ = 0;
  Colour colour_{};
  double ballRadius_ = -1.0;  // what the buffer holds; none yet
  GLsizei ballIndices_ = 0;
  // Whether the drawing buffer shows a frame drawn with the view, colour and radius above and
  // the ball at drawnHeight_ (the height as the ball's matrix takes it).
  bool drawn_ = false;
  float drawnHeight_ = 0.0f;
};

}  // namespace buoyancy

#pragma once

#include <array>

#include "extended.h"

// The scene's numbers, whichever way they reach the GPU: the desktop's OpenGL 1.1 calls and the
// page's WebGL both take them from here. No OpenGL, no Qt.
namespace buoyancy {

// Colours, RGBA in 0..1. Every frame is cleared to ClearColour and drawn in DrawColour.
struct Colour {
  float Red, Green, Blue, Alpha;
};
inline constexpr Colour ClearColour{0.3f, 0.5f, 0.5f, 0.5f};
inline constexpr Colour DrawColour{1.0f, 0.7f, 0.0f, 1.0f};

// OpenGL's default global ambient light. Frames after the first are lit, with colour material
// and no light enabled, by this term alone: DrawColour x LightModelAmbient, one flat colour.
inline constexpr float LightModelAmbient = 0.2f;

// The colour the lit frames show: OpenGL's emission (none) plus the global ambient times the
// material's ambient colour (the drawing colour), clamped; alpha is the diffuse alpha.
Colour AmbientColour(Colour colour);

// The vessel as line segments in the plane z = 0, in scene units: bottom, liquid surface at
// `surfaceHeight` (the simulation's SurfaceHeight), left wall, right wall.
struct Segment {
  float X1, Y1, X2, Y2;
};
inline constexpr int VesselSegmentCount = 4;
constexpr std::array<Segment, VesselSegmentCount> VesselSegments(float surfaceHeight) {
  return {{
      {-5.0f, 0.0f, 5.0f, 0.0f},                    // bottom
      {-5.0f, surfaceHeight, 5.0f, surfaceHeight},  // liquid surface
      {-5.0f, 0.0f, -5.0f, 10.0f},                  // left wall
      {5.0f, 0.0f, 5.0f, 10.0f},                    // right wall
  }};
}

// The ball is a sphere of BallRadius at (0, BallHeight, 0), tessellated as GLU does with these
// slices and stacks.
inline constexpr int SphereSlices = 30;
inline constexpr int SphereStacks = 30;

// Width / height of the window's outer frame (border and caption included), in extended
// precision as the view volume is computed from it.
Extended AspectRatio(int outerWidth, int outerHeight);

// The view volume, as glFrustum takes it (scene units, near and far positive distances).
struct ViewVolume {
  double Left, Right, Bottom, Top, Near, Far;
};

// The volume for a window whose outer frame has the given width / height:
// (-4a, 4a, -3, 10, 1, 15), its sides computed in extended precision.
ViewVolume ViewVolumeFor(Extended aspectRatio);

// The shift applied after the view volume, which places the eye: (-1, 1, EyeZ).
inline constexpr float EyeX = -1.0f;
inline constexpr float EyeY = 1.0f;
// Distance by which the scene is pushed away from the eye.
inline constexpr float EyeZ = -3.0f;

}  // namespace buoyancy

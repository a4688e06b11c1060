#pragma once

#include "extended.h"

namespace buoyancy {

// Distance by which the scene is pushed away from the eye.
inline constexpr float EyeZ = -3.0f;

// Width / height of the window's outer frame (border and caption included), in extended
// precision as the view volume is computed from it.
Extended AspectRatio(int outerWidth, int outerHeight);

// Fits the viewport to the client area and rebuilds the model-view matrix from the identity:
// view volume (-4a, 4a, -3, 10, 1, 15), then the eye shift (-1, 1, EyeZ). The matrix mode is
// never changed, so the projection matrix stays the identity and the whole view lives in the
// model-view matrix. Needs a current context.
void SetupView(int clientWidth, int clientHeight, Extended aspectRatio);

}  // namespace buoyancy

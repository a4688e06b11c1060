#pragma once

#include "extended.h"
#include "scene.h"

namespace buoyancy {

// Fits the viewport to the client area and rebuilds the model-view matrix from the identity:
// the view volume (ViewVolumeFor), then the eye shift (EyeX, EyeY, EyeZ). The matrix mode is
// never changed, so the projection matrix stays the identity and the whole view lives in the
// model-view matrix. Needs a current context.
void SetupView(int clientWidth, int clientHeight, Extended aspectRatio);

}  // namespace buoyancy

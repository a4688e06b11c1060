#pragma once

#include <GL/glu.h>

#include "scene.h"
#include "simulation_state.h"

namespace buoyancy {

// Draws one frame with the model-view matrix the view set-up left: clears, the vessel
// (VesselSegments) as four line primitives, and the ball as a SphereSlices x SphereStacks
// sphere at BallHeight, in DrawColour. The matrix is the same afterwards. Presenting the frame
// is the caller's affair.
void DrawFrame(const SimulationState& state, GLUquadric* quadric);

}  // namespace buoyancy

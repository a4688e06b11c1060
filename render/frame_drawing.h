#pragma once

#include <GL/glu.h>

#include "simulation_state.h"

namespace buoyancy {

inline constexpr float ClearRed = 0.3f, ClearGreen = 0.5f, ClearBlue = 0.5f, ClearAlpha = 0.5f;
inline constexpr float DrawRed = 1.0f, DrawGreen = 0.7f, DrawBlue = 0.0f;

// Draws one frame with the model-view matrix the view set-up left: clears, the vessel (bottom,
// surface, left wall, right wall) as four line primitives, and the ball as a 30 x 30 sphere at
// BallHeight. The matrix is the same afterwards. Presenting the frame is the caller's affair.
void DrawFrame(const SimulationState& state, GLUquadric* quadric);

}  // namespace buoyancy

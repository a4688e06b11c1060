#pragma once

namespace buoyancy {

// The lighting state the next frame is drawn with. Light 1 gets a specular colour and a
// position but is never enabled, so frames after the first are lit by the global ambient
// term alone: one flat colour, 0.2 x the drawing colour. Call after the frame is drawn.
void SetupLighting();

}  // namespace buoyancy

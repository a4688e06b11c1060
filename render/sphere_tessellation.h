#pragma once

namespace buoyancy {

// Draws a filled sphere of the given radius round the origin, its axis along z, in immediate
// mode with smooth normals, tessellated exactly as gluSphere does with the same slices and
// stacks. Like GLU, draws nothing for a negative radius, fewer than 2 slices or no stack.
void DrawSphere(double radius, int slices, int stacks);

}  // namespace buoyancy

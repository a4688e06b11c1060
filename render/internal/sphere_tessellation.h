#pragma once

#include <vector>

namespace buoyancy {

// A point of the sphere's surface in its own coordinates (scene units), laid out as three
// consecutive floats so that a list of them is a vertex buffer as it stands.
struct SpherePoint {
  float X, Y, Z;
};
static_assert(sizeof(SpherePoint) == 3 * sizeof(float));

// The triangles of a filled sphere of the given radius round the origin, its axis along z,
// three points each: exactly the triangles gluSphere draws with the same slices and stacks
// (its two pole fans and its bands, each quad cut along the diagonal from its first corner),
// in GLU's order and single-precision arithmetic. Like GLU, nothing for a negative radius,
// fewer than 2 slices or no stack.
std::vector<SpherePoint> SphereTriangles(double radius, int slices, int stacks);

}  // namespace buoyancy

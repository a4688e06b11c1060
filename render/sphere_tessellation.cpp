// A sphere tessellated as GLU tessellates one (outside orientation, no texture coordinates): a
// triangle fan round each pole and a strip for each band of stacks in between, with GLU's
// angles, single-precision caches and vertex order, so the page shows the desktop's very
// triangles. Normals are left out: nothing that draws these points lights them.
#include "sphere_tessellation.h"

#include <cmath>

namespace buoyancy {

namespace {

constexpr int CacheSize = 240;
constexpr double Pi = 3.14159265358979323846;

// Appends a triangle fan, centre first, as separate triangles.
void AppendFan(std::vector<SpherePoint>& triangles, const SpherePoint& centre,
               const std::vector<SpherePoint>& rim) {
  for (std::size_t k = 0; k + 1 < rim.size(); ++k) {
    triangles.push_back(centre);
    triangles.push_back(rim[k]);
    triangles.push_back(rim[k + 1]);
  }
}

}  // namespace

std::vector<SpherePoint> SphereTriangles(double radius, int slices, int stacks) {
  if (slices >= CacheSize) slices = CacheSize - 1;
  if (stacks >= CacheSize) stacks = CacheSize - 1;
  // GLU refuses these (GLU_INVALID_VALUE) and draws nothing, a negative radius included.
  if (slices < 2 || stacks < 1 || radius < 0.0) return {};

  // a: round the axis (slices), b: along it (stacks).
  float sinA[CacheSize], cosA[CacheSize], sinB[CacheSize], cosB[CacheSize];
  for (int i = 0; i < slices; ++i) {
    const float angle = static_cast<float>(2 * Pi * i / slices);
    sinA[i] = static_cast<float>(std::sin(static_cast<double>(angle)));
    cosA[i] = static_cast<float>(std::cos(static_cast<double>(angle)));
  }
  for (int j = 0; j <= stacks; ++j) {
    const float angle = static_cast<float>(Pi * j / stacks);
    sinB[j] = static_cast<float>(radius * std::sin(static_cast<double>(angle)));
    cosB[j] = static_cast<float>(radius * std::cos(static_cast<double>(angle)));
  }
  // The poles come to a point.
  sinB[0] = 0;
  sinB[stacks] = 0;
  sinA[slices] = sinA[0];
  cosA[slices] = cosA[0];

  const auto ringPoint = [&](int stack, int slice) {
    return SpherePoint{sinB[stack] * sinA[slice], sinB[stack] * cosA[slice], cosB[stack]};
  };
  std::vector<SpherePoint> triangles;
  triangles.reserve(static_cast<std::size_t>(3 * (2 * slices + 2 * slices * (stacks - 2))));
  const auto r = static_cast<float>(radius);
  std::vector<SpherePoint> rim;
  // The pole at +z, with the first ring, slices running backwards.
  for (int i = slices; i >= 0; --i) rim.push_back(ringPoint(1, i));
  AppendFan(triangles, {0.0f, 0.0f, r}, rim);
  // The pole at -z, with the last ring.
  rim.clear();
  for (int i = 0; i <= slices; ++i) rim.push_back(ringPoint(stacks - 1, i));
  AppendFan(triangles, {0.0f, 0.0f, -r}, rim);
  // The bands in between: GLU draws each as a quad strip, and the desktop's OpenGL cuts each
  // quad along the diagonal from its first corner; WebGL has no quads, so the two triangles
  // are listed as such, with that same diagonal.
  for (int j = 1; j < stacks - 1; ++j) {
    for (int i = 0; i < slices; ++i) {
      // The strip's quad i: high i, low i, low i + 1, high i + 1.
      const SpherePoint high = ringPoint(j + 1, i), low = ringPoint(j, i);
      const SpherePoint lowNext = ringPoint(j, i + 1), highNext = ringPoint(j + 1, i + 1);
      triangles.insert(triangles.end(), {high, low, lowNext, high, lowNext, highNext});
    }
  }
  return triangles;
}

}  // namespace buoyancy

// A sphere tessellated as GLU tessellates one (smooth normals, outside orientation, no texture
// coordinates): a triangle fan round each pole and a strip for each band of stacks in between,
// with GLU's angles, single-precision caches and vertex order, so the page shows the desktop's
// very triangles.
#include "sphere_tessellation.h"

#include <GL/gl.h>

#include <cmath>

namespace buoyancy {

namespace {

constexpr int CacheSize = 240;
constexpr double Pi = 3.14159265358979323846;

void NormalAndVertex(float nx, float ny, float nz, float x, float y, float z) {
  glNormal3f(nx, ny, nz);
  glVertex3f(x, y, z);
}

}  // namespace

void DrawSphere(double radius, int slices, int stacks) {
  if (slices >= CacheSize) slices = CacheSize - 1;
  if (stacks >= CacheSize) stacks = CacheSize - 1;
  // GLU refuses these (GLU_INVALID_VALUE) and draws nothing, a negative radius included.
  if (slices < 2 || stacks < 1 || radius < 0.0) return;

  // a: round the axis (slices), b: along it (stacks); 1: positions, 2: normals.
  float sin1a[CacheSize], cos1a[CacheSize], sin2a[CacheSize], cos2a[CacheSize];
  float sin1b[CacheSize], cos1b[CacheSize], sin2b[CacheSize], cos2b[CacheSize];
  for (int i = 0; i < slices; ++i) {
    const float angle = static_cast<float>(2 * Pi * i / slices);
    sin1a[i] = static_cast<float>(std::sin(static_cast<double>(angle)));
    cos1a[i] = static_cast<float>(std::cos(static_cast<double>(angle)));
    sin2a[i] = sin1a[i];
    cos2a[i] = cos1a[i];
  }
  for (int j = 0; j <= stacks; ++j) {
    const float angle = static_cast<float>(Pi * j / stacks);
    sin2b[j] = static_cast<float>(std::sin(static_cast<double>(angle)));
    cos2b[j] = static_cast<float>(std::cos(static_cast<double>(angle)));
    sin1b[j] = static_cast<float>(radius * std::sin(static_cast<double>(angle)));
    cos1b[j] = static_cast<float>(radius * std::cos(static_cast<double>(angle)));
  }
  // The poles come to a point.
  sin1b[0] = 0;
  sin1b[stacks] = 0;
  sin2b[0] = 0;
  sin2b[stacks] = 0;
  sin1a[slices] = sin1a[0];
  cos1a[slices] = cos1a[0];
  sin2a[slices] = sin2a[0];
  cos2a[slices] = cos2a[0];

  const float r = static_cast<float>(radius);
  // The pole at +z, with the first ring, slices running backwards.
  {
    const float ringSin = sin1b[1], ringZ = cos1b[1], normalSin = sin2b[1], normalCos = cos2b[1];
    glBegin(GL_TRIANGLE_FAN);
    NormalAndVertex(sin2a[0] * sin2b[0], cos2a[0] * sin2b[0], cos2b[0], 0.0f, 0.0f, r);
    for (int i = slices; i >= 0; --i) {
      NormalAndVertex(sin2a[i] * normalSin, cos2a[i] * normalSin, normalCos, ringSin * sin1a[i],
                      ringSin * cos1a[i], ringZ);
    }
    glEnd();
  }
  // The pole at -z, with the last ring.
  {
    const float ringSin = sin1b[stacks - 1], ringZ = cos1b[stacks - 1];
    const float normalSin = sin2b[stacks - 1], normalCos = cos2b[stacks - 1];
    glBegin(GL_TRIANGLE_FAN);
    NormalAndVertex(sin2a[stacks] * sin2b[stacks], cos2a[stacks] * sin2b[stacks], cos2b[stacks],
                    0.0f, 0.0f, -r);
    for (int i = 0; i <= slices; ++i) {
      NormalAndVertex(sin2a[i] * normalSin, cos2a[i] * normalSin, normalCos, ringSin * sin1a[i],
                      ringSin * cos1a[i], ringZ);
    }
    glEnd();
  }
  // The bands in between: GLU draws each as a quad strip, and the desktop's OpenGL cuts each
  // quad along the diagonal from its first corner; WebGL has no quads, so the two triangles
  // are drawn as such, with that same diagonal.
  for (int j = 1; j < stacks - 1; ++j) {
    const float zLow = cos1b[j], zHigh = cos1b[j + 1];
    const float sinLow = sin1b[j], sinHigh = sin1b[j + 1];
    const float normalSinHigh = sin2b[j + 1], normalCosHigh = cos2b[j + 1];
    const float normalSinLow = sin2b[j], normalCosLow = cos2b[j];
    const auto high = [&](int i) {
      NormalAndVertex(sin2a[i] * normalSinHigh, cos2a[i] * normalSinHigh, normalCosHigh,
                      sinHigh * sin1a[i], sinHigh * cos1a[i], zHigh);
    };
    const auto low = [&](int i) {
      NormalAndVertex(sin2a[i] * normalSinLow, cos2a[i] * normalSinLow, normalCosLow,
                      sinLow * sin1a[i], sinLow * cos1a[i], zLow);
    };
    glBegin(GL_TRIANGLES);
    for (int i = 0; i < slices; ++i) {
      // The strip's quad i: high i, low i, low i + 1, high i + 1.
      high(i);
      low(i);
      low(i + 1);
      high(i);
      low(i + 1);
      high(i + 1);
    }
    glEnd();
  }
}

}  // namespace buoyancy

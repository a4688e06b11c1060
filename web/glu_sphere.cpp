// The part of GLU the frame needs, which emscripten does not provide: a quadric and its filled
// sphere. The sphere is tessellated as GLU tessellates one (smooth normals, outside
// orientation, no texture coordinates): a triangle fan round each pole and a strip for each
// band of stacks in between, with GLU's angles, single-precision caches and vertex order, so
// the page shows the desktop's very polygons. WebGL has no quad strips; each band's quads are
// planar (isosceles trapezoids), so a triangle strip over the same vertices covers the same
// area.
#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

struct GLUquadric {
  GLenum drawStyle = GLU_FILL;
};

namespace {

constexpr int CacheSize = 240;
constexpr double Pi = 3.14159265358979323846;

void NormalAndVertex(float nx, float ny, float nz, float x, float y, float z) {
  glNormal3f(nx, ny, nz);
  glVertex3f(x, y, z);
}

}  // namespace

extern "C" {

GLUquadric* GLAPIENTRY gluNewQuadric() { return new GLUquadric; }

void GLAPIENTRY gluDeleteQuadric(GLUquadric* quad) { delete quad; }

void GLAPIENTRY gluQuadricDrawStyle(GLUquadric* quad, GLenum draw) { quad->drawStyle = draw; }

void GLAPIENTRY gluSphere(GLUquadric* /*quad*/, GLdouble radius, GLint slices, GLint stacks) {
  if (slices >= CacheSize) slices = CacheSize - 1;
  if (stacks >= CacheSize) stacks = CacheSize - 1;
  // GLU refuses these (GLU_INVALID_VALUE) and draws nothing, a negative radius included.
  if (slices < 2 || stacks < 1 || radius < 0.0) return;

  // a: round the axis (slices), b: along it (stacks); 1: positions, 2: normals.
  float sin1a[CacheSize], cos1a[CacheSize], sin2a[CacheSize], cos2a[CacheSize];
  float sin1b[CacheSize], cos1b[CacheSize], sin2b[CacheSize], cos2b[CacheSize];
  for (int i = 0; i < slices; ++i) {
    const float angle = static_cast<float>(2 * Pi * i / slices);
    sin1a[i] = static_cast<float>(std::sin(angle));
    cos1a[i] = static_cast<float>(std::cos(angle));
    sin2a[i] = sin1a[i];
    cos2a[i] = cos1a[i];
  }
  for (int j = 0; j <= stacks; ++j) {
    const float angle = static_cast<float>(Pi * j / stacks);
    sin2b[j] = static_cast<float>(std::sin(angle));
    cos2b[j] = static_cast<float>(std::cos(angle));
    sin1b[j] = static_cast<float>(radius * std::sin(angle));
    cos1b[j] = static_cast<float>(radius * std::cos(angle));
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
      NormalAndVertex(sin2a[i] * normalSin, cos2a[i] * normalSin, normalCos,
                      ringSin * sin1a[i], ringSin * cos1a[i], ringZ);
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
      NormalAndVertex(sin2a[i] * normalSin, cos2a[i] * normalSin, normalCos,
                      ringSin * sin1a[i], ringSin * cos1a[i], ringZ);
    }
    glEnd();
  }
  // The bands in between.
  for (int j = 1; j < stacks - 1; ++j) {
    const float zLow = cos1b[j], zHigh = cos1b[j + 1];
    const float sinLow = sin1b[j], sinHigh = sin1b[j + 1];
    const float normalSinHigh = sin2b[j + 1], normalCosHigh = cos2b[j + 1];
    const float normalSinLow = sin2b[j], normalCosLow = cos2b[j];
    glBegin(GL_TRIANGLE_STRIP);
    for (int i = 0; i <= slices; ++i) {
      NormalAndVertex(sin2a[i] * normalSinHigh, cos2a[i] * normalSinHigh, normalCosHigh,
                      sinHigh * sin1a[i], sinHigh * cos1a[i], zHigh);
      NormalAndVertex(sin2a[i] * normalSinLow, cos2a[i] * normalSinLow, normalCosLow,
                      sinLow * sin1a[i], sinLow * cos1a[i], zLow);
    }
    glEnd();
  }
}

}  // extern "C"

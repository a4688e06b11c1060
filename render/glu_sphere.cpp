// The part of GLU the frame needs, which emscripten does not provide: a quadric and its filled
// sphere (sphere_tessellation.cpp).
#include <GL/gl.h>
#include <GL/glu.h>

#include "sphere_tessellation.h"

struct GLUquadric {
  GLenum drawStyle = GLU_FILL;
};

extern "C" {

GLUquadric* GLAPIENTRY gluNewQuadric() { return new GLUquadric; }

void GLAPIENTRY gluDeleteQuadric(GLUquadric* quad) { delete quad; }

// Only the filled style is drawn; the frame asks for no other.
void GLAPIENTRY gluQuadricDrawStyle(GLUquadric* quad, GLenum draw) { quad->drawStyle = draw; }

void GLAPIENTRY gluSphere(GLUquadric* /*quad*/, GLdouble radius, GLint slices, GLint stacks) {
  buoyancy::DrawSphere(radius, slices, stacks);
}

}  // extern "C"

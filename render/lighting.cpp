/*
 * Sets GL state that persists in the current context, so a call affects the frames drawn after it.
 */
#include "lighting.h"

#include <GL/gl.h>

namespace buoyancy {

void SetupLighting() {
  static const GLfloat LightSpecular[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  static const GLfloat MaterialShininess[1] = {100.0f};
  const GLfloat LightPosition[4] = {-2.0f, 0.0f, 0.0f, 1.0f};

  glEnable(GL_LIGHTING);
  // From here glColor3f also sets the ambient material, so DrawColour (1, 0.7, 0) lights to (0.2,
  // 0.14, 0).
  glEnable(GL_COLOR_MATERIAL);
  glDisable(GL_CULL_FACE);
  glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, 0);
  glLightfv(GL_LIGHT1, GL_SPECULAR, LightSpecular);
  glMaterialfv(GL_FRONT, GL_SHININESS, MaterialShininess);
  // Transformed by the current model-view matrix, i.e. the view.
  glLightfv(GL_LIGHT1, GL_POSITION, LightPosition);
  glMaterialf(GL_FRONT, GL_SHININESS, 64.0f);
}

}  // namespace buoyancy

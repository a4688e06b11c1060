#include "view_setup.h"

#include <GL/gl.h>

namespace buoyancy {

Extended AspectRatio(int outerWidth, int outerHeight) {
  return Extended(outerWidth) / Extended(outerHeight);
}

void SetupView(int clientWidth, int clientHeight, Extended aspectRatio) {
  glViewport(0, 0, clientWidth, clientHeight);
  glLoadIdentity();
  glFrustum((Extended(-4) * aspectRatio).ToDouble(), (Extended(4) * aspectRatio).ToDouble(),
            -3.0, 10.0, 1.0, 15.0);
  glTranslatef(-1.0f, 1.0f, EyeZ);
}

}  // namespace buoyancy

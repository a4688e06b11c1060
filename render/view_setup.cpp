#include "view_setup.h"

#include <GL/gl.h>

namespace buoyancy {

long double AspectRatio(int outerWidth, int outerHeight) {
  return static_cast<long double>(outerWidth) / static_cast<long double>(outerHeight);
}

void SetupView(int clientWidth, int clientHeight, long double aspectRatio) {
  glViewport(0, 0, clientWidth, clientHeight);
  glLoadIdentity();
  glFrustum(static_cast<double>(-4.0L * aspectRatio), static_cast<double>(4.0L * aspectRatio),
            -3.0, 10.0, 1.0, 15.0);
  glTranslatef(-1.0f, 1.0f, EyeZ);
}

}  // namespace buoyancy

/*
 * Applies the view directly to the GL's current matrix.
 */
#include "view_setup.h"

#include <GL/gl.h>

namespace buoyancy {

void SetupView(int clientWidth, int clientHeight, Extended aspectRatio) {
  glViewport(0, 0, clientWidth, clientHeight);
  // The two calls below multiply the current matrix, so repeated setups would otherwise compound.
  glLoadIdentity();
  const ViewVolume volume = ViewVolumeFor(aspectRatio);
  glFrustum(volume.Left, volume.Right, volume.Bottom, volume.Top, volume.Near, volume.Far);
  glTranslatef(EyeX, EyeY, EyeZ);
}

}  // namespace buoyancy

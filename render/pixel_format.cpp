/*
 * Builds the format request that both picture surfaces use for their contexts.
 */
#include "pixel_format.h"

namespace buoyancy {

QSurfaceFormat RequestPixelFormat() {
  QSurfaceFormat format;
  format.setRenderableType(QSurfaceFormat::OpenGL);
  format.setProfile(QSurfaceFormat::CompatibilityProfile);
  format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
  format.setRedBufferSize(8);
  format.setGreenBufferSize(8);
  format.setBlueBufferSize(8);
  // An explicit 0, because the default of -1 leaves the alpha size open.
  format.setAlphaBufferSize(0);
  format.setDepthBufferSize(24);
  return format;
}

}  // namespace buoyancy

#pragma once

#include <QSurfaceFormat>

namespace buoyancy {

// The surface the picture needs: a compatibility context (the drawing is OpenGL 1.1 immediate
// mode), double buffer, depth buffer and RGB colour without alpha, so that the clear colour's
// alpha never lets anything behind the picture show through.
QSurfaceFormat RequestPixelFormat();

}  // namespace buoyancy

#pragma once

#include <QSurfaceFormat>

namespace buoyancy {

// The surface the picture needs: a compatibility context (the drawing is OpenGL 1.1 immediate
// mode), double buffer, depth buffer and RGB colour without alpha, so that the clear colour's
// alpha never lets anything behind the picture show through.
QSurfaceFormat RequestPixelFormat();

// Whether a context of that format can be had at all. Where it cannot, no OpenGL surface may
// be put in a window: Qt cannot compose a window holding one.
bool OpenGLAvailable();

}  // namespace buoyancy

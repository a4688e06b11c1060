#pragma once

#include <windows.h>

namespace buoyancy {

// Selects the picture's pixel format on `deviceContext`: an RGBA window format with OpenGL,
// double-buffered, 24 colour bits, no alpha and a 24-bit depth buffer (the format the desktop's
// X11 surface asks for), or whatever the system finds closest. Nothing is looked at.
void RequestPixelFormat(HDC deviceContext);

}  // namespace buoyancy

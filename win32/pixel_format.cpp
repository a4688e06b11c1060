/*
 * Describes the wanted format and has the system match it; FormCreate calls this before
 * wglCreateContext, which needs a format already set on the device context.
 */
#include "pixel_format.h"

namespace buoyancy {

void RequestPixelFormat(HDC deviceContext) {
  PIXELFORMATDESCRIPTOR descriptor = {};
  descriptor.nSize = sizeof descriptor;
  descriptor.nVersion = 1;
  descriptor.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
  descriptor.iPixelType = PFD_TYPE_RGBA;
  descriptor.cColorBits = 24;
  descriptor.cAlphaBits = 0;
  descriptor.cDepthBits = 24;
  descriptor.iLayerType = PFD_MAIN_PLANE;
  SetPixelFormat(deviceContext, ChoosePixelFormat(deviceContext, &descriptor), &descriptor);
}

}  // namespace buoyancy

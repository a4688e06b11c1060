// The floor for the Windows window's figures: a bare Win32 window of buoyancy's designed place
// and client size with one WGL context, which only clears on the same 5 ms timer.
//   buoyancy_win32_floor [--test-picture DIR]   (DIR\first.ppm: the first frame, as buoyancy)
#include <windows.h>
// After windows.h, which the GL header needs.
#include <GL/gl.h>

#include <cstring>
#include <string>

#include "designed_layout.h"
#include "form_defaults.h"
#include "fpu_environment.h"
#include "picture_readback.h"
#include "pixel_format.h"
#include "wide_text.h"

namespace {

// Set once in WinMain, before the window is shown; the GL context is current on it, so frames are
// swapped here and not on the DC BeginPaint returns.
HDC DeviceContext = nullptr;
// Empty means no picture is wanted; WM_PAINT clears it after writing, so at most one frame is
// saved.
std::wstring FirstFramePath;

LRESULT CALLBACK FloorProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_TIMER:
      // Only marks the client area for repainting; ticks that arrive before the next WM_PAINT
      // merge into one frame.
      InvalidateRect(window, nullptr, FALSE);
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      // Validates the update region; without it Windows would keep sending WM_PAINT.
      BeginPaint(window, &paint);
      glClearColor(0.3f, 0.5f, 0.5f, 0.5f);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      if (!FirstFramePath.empty()) {
        RECT client;
        GetClientRect(window, &client);
        // Written before the swap, which may leave the back buffer undefined.
        buoyancy::WritePicture(FirstFramePath, client.right, client.bottom);
        FirstFramePath.clear();
      }
      SwapBuffers(DeviceContext);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_ERASEBKGND:
      // Nonzero claims the background is erased, so GDI paints nothing between GL frames.
      return 1;
    case WM_CLOSE:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
  buoyancy::SetProgramFloatingPointEnvironment();
  if (__argc == 3 && std::strcmp(__argv[1], "--test-picture") == 0) {
    FirstFramePath = buoyancy::Wide(__argv[2]) + L"\\first.ppm";
  }
  WNDCLASSEXW floor = {};
  floor.cbSize = sizeof floor;
  floor.lpfnWndProc = FloorProc;
  floor.hInstance = instance;
  floor.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  floor.lpszClassName = L"Floor";
  RegisterClassExW(&floor);
  constexpr DWORD style =
      WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_CLIPCHILDREN;
  RECT frame = {0, 0, buoyancy::DesignedForm.ClientWidth, buoyancy::DesignedForm.ClientHeight};
  // Grows the client rectangle to the outer one, making left and top negative: with 3-pixel
  // borders, 0..400 becomes -3..403, hence the width 406 by subtraction.
  AdjustWindowRectEx(&frame, style, FALSE, 0);
  const HWND window = CreateWindowExW(
      0, L"Floor", L"floor", style, buoyancy::DesignedForm.Left, buoyancy::DesignedForm.Top,
      frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr, instance, nullptr);
  DeviceContext = GetDC(window);
  // The pixel format must be set before wglCreateContext, and the context made current before the
  // first WM_PAINT.
  buoyancy::RequestPixelFormat(DeviceContext);
  wglMakeCurrent(DeviceContext, wglCreateContext(DeviceContext));
  SetTimer(window, 1, static_cast<UINT>(buoyancy::DefaultFormDef(".").RefreshIntervalMs), nullptr);
  ShowWindow(window, showCommand);
  MSG message;
  // Ends on WM_QUIT (0) and on an error (-1).
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}

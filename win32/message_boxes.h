#pragma once

#include <windows.h>

#include <string>

namespace buoyancy {

// A modal message box of `owner`, the main window, captioned with the application's title:
// no icon, one OK that Enter and Esc both press, a CR LF in `text` (UTF-8) starting a new
// line, centred on the screen. Its own message loop keeps delivering the owner's timer ticks
// and paints; the owner takes no input meanwhile. Returns once it is closed.
void ShowMessageBox(HWND owner, const std::string& text);

// The same box with the stop icon, for a text that is not a number.
void ShowErrorBox(HWND owner, const std::string& text);

}  // namespace buoyancy

#pragma once

// What the window tests find the window and its controls by, and how they ask it what only it
// can tell. The picture is read back inside the program because a screen grab may not see a
// GL child window's frames under every window system.
namespace buoyancy {

// Window classes: the main window, its panel and the picture.
inline constexpr const wchar_t* FormClass = L"TForm1";
inline constexpr const wchar_t* PanelClass = L"TPanel";
inline constexpr const wchar_t* PictureClass = L"TPicture";

// Child window identifiers: the picture, the panel, and DesignedControls[i] at ControlId(i).
inline constexpr int PictureId = 999;
inline constexpr int PanelId = 1000;
constexpr int ControlId(int index) { return 1001 + index; }

// With --test-picture DIR: the first frame drawn is written to DIR\first.ppm, and this message
// (RegisterWindowMessageW, sent or posted to the main window with wParam N) has the next frame
// drawn written to DIR\frame-N.ppm. Each file is a binary PPM of the picture, top row first,
// renamed into place once complete.
inline constexpr const wchar_t* ReadPictureMessage = L"buoyancy.test.read-picture";
// Answered with the x87 control word of the user-interface thread (with --test-picture only).
inline constexpr const wchar_t* ControlWordMessage = L"buoyancy.test.control-word";

}  // namespace buoyancy

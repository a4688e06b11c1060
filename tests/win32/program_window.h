#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "ppm_picture.h"

// The path of buoyancy.exe under test, given to the driver on its command line.
extern std::wstring ProgramPath;

// A box the program shows: its caption, its text, whether it shows an icon, its buttons.
struct BoxContents {
  std::wstring caption;
  std::wstring text;
  bool icon = false;
  std::vector<std::wstring> buttons;
};

// buoyancy.exe as a user starts it, driven from outside through its windows: it is started
// with the test hooks, its main window found, and it is ended with the test if still running.
class ProgramWindow {
 public:
  // Starts the program with `arguments` and waits until its main window is shown.
  explicit ProgramWindow(const std::wstring& arguments = L"");
  ~ProgramWindow();
  ProgramWindow(const ProgramWindow&) = delete;
  ProgramWindow& operator=(const ProgramWindow&) = delete;

  HWND Form() const { return FForm; }
  HWND Panel() const;
  // The panel's control with this designed name ("Edit1", "BitBtn1", ...).
  HWND Control(const char* name) const;
  HWND PictureWindow() const;

  std::wstring Text(const char* name) const;
  void SetText(const char* name, const std::wstring& text) const;
  // Presses a button as a click does, without waiting for what it starts (a box, say).
  void Press(const char* name) const;

  // The box the program shows now, waiting up to `ms` for one; nullptr if none comes.
  HWND WaitForBox(int ms = 5000) const;
  static BoxContents ContentsOf(HWND box);
  // Presses the box's OK and waits until it has gone.
  static bool CloseBox(HWND box);

  // The first frame the program drew, and the next frame it draws from now on, once the file
  // can be read (the program may still hold it for a moment after renaming it into place);
  // an empty picture if none comes.
  Picture FirstFrame() const;
  Picture NextFrame();
  // Answered by the window on its own thread.
  unsigned ControlWord() const;

  // Whether the program has ended within `ms`, and with which status.
  bool Ended(int ms, DWORD* status) const;

 private:
  PROCESS_INFORMATION FProcess = {};
  HWND FForm = nullptr;
  std::wstring FFolder;
  unsigned FFrames = 0;
};

// How the view maps the scene onto `frame`, a frame of `program`'s picture.
ViewMapping MappingOf(const ProgramWindow& program, const Picture& frame);

// Whether the ball shows in column x = 0 between the bottom line and the surface line, clear
// of both: it has left its start and not yet reached the surface.
bool BallBetweenBottomAndSurface(const Picture& frame, const ViewMapping& map);

// Where `child` lies in its parent's client area.
RECT PlaceOf(HWND child);

// The panel's labels as `program` lays them out, checked (gtest) against the rule the windows
// share: each at its field's left, inside the panel's edge and above its field, short of the
// next column (a label's or a button's), broken only between words and never inside a range
// such as "(> 0)", the three on one baseline.
struct LabelLayout {
  std::size_t mostLines = 0;  // the most lines a label has
  LONG highest = 0;           // the highest label's top, px in the panel
};
LabelLayout CheckLabels(const ProgramWindow& program);

// A label's text split into its lines, at each CR LF.
std::vector<std::wstring> LinesOf(const std::wstring& text);

// The lines of `text` joined with blanks: a label's caption as one line.
std::wstring Unbroken(const std::wstring& text);

// Waits up to `ms` for `condition`, polling.
template <class Condition>
bool WaitFor(Condition condition, int ms = 5000) {
  for (int waited = 0; waited < ms; waited += 20) {
    if (condition()) return true;
    Sleep(20);
  }
  return condition();
}

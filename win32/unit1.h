#pragma once

#include <windows.h>
// After windows.h, which the GL headers need.
#include <GL/glu.h>

#include <optional>
#include <string>

#include "form_core.h"
#include "form_view.h"

// The program's only window on Windows: the picture (a child window with its own OpenGL
// context) over the whole client area, the panel of fields and buttons along the bottom,
// scrolled by the window's own scroll bars, and the three timers. Every behaviour is one of
// its handlers; those the desktop and the page share (Go!, Restart, the steps) are the form
// core's.
class TForm1 : private buoyancy::FormView, public buoyancy::FormCore {
 public:
  // Creates the window and its controls (hidden) and runs FormCreate. `testPicture`: the
  // folder the test hooks write frames to (test_hooks.h); none outside the tests.
  explicit TForm1(std::optional<std::wstring> testPicture = std::nullopt);
  ~TForm1() override;
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  // The controls are public, as the designer's components are.
  HWND Handle = nullptr;
  HWND Panel1 = nullptr;
  HWND StaticText1 = nullptr;  // mass label
  HWND StaticText2 = nullptr;  // radius label
  HWND StaticText4 = nullptr;  // density label
  HWND Edit1 = nullptr;        // density
  HWND Edit2 = nullptr;        // radius
  HWND Edit3 = nullptr;        // mass
  HWND BitBtn1 = nullptr;      // Go!
  HWND BitBtn2 = nullptr;      // Restart
  HWND BitBtn3 = nullptr;      // Exit
  HWND Picture = nullptr;      // the picture's child window

  // Shows the window and gives the focus to the first control in tab order, Go!.
  void Show(int showCommand);
  // The window's message loop, until Exit or the close button ends it; then the window is
  // destroyed (FormDestroy). Returns the program's exit status.
  int Run();

  void FormCreate();
  void FormDestroy();
  void FormPaint();
  void FormResize();
  void BitBtn3Click();

 private:
  static LRESULT CALLBACK FormProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK PanelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK PictureProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void RegisterClasses();
  // form_layout.cpp: the controls as designed, scaled to the window's dots per inch.
  void CreateControls();
  // Places and sizes the panel's controls and the font for `dpi` dots per inch.
  void LayOut(UINT dpi);
  // The labels' captions in the chosen language, with the fields' decimal separator, broken
  // into lines and placed on one baseline for the current font and dots per inch.
  void PlaceLabels();
  // The scroll bars the client area needs for the controls' extent, and the panel placed by
  // the scroll position; the picture covers the area inside the bars.
  void UpdateScrolling();
  void Scroll(int bar, WORD request);
  void Command(int id, int notification);

  // FormView
  std::string EditText(buoyancy::ParameterField field) override;
  void SetEditText(buoyancy::ParameterField field, const std::string& text) override;
  void SetTimerInterval(buoyancy::FormTimer timer, int intervalMs) override;
  void SetTimerEnabled(buoyancy::FormTimer timer, bool enabled) override;
  void ShowBox(const buoyancy::EntryMessage& message, bool error) override;
  HWND EditOf(buoyancy::ParameterField field) const;

  // The test hooks (test_hooks.h): frames written on request, the control word answered.
  void WriteTestPicture(const std::wstring& name);

  HDC FDeviceContext = nullptr;
  HGLRC FRenderContext = nullptr;
  GLUquadric* FQuadric = nullptr;
  HFONT FFont = nullptr;
  UINT FDpi = 96;
  // The controls' extent at the current dots per inch: the panel's right and bottom edges.
  int FContentWidth = 0;
  int FContentHeight = 0;
  bool FScrolling = false;  // while UpdateScrolling shows or hides a bar
  int FScrollX = 0;
  int FScrollY = 0;
  // Per timer (Timer1, Timer4, Timer7): its interval and whether it runs.
  int FIntervals[3] = {};
  bool FTimerOn[3] = {};
  HWND FFocus = nullptr;  // the focused control while the window is inactive
  std::optional<std::wstring> FTestPicture;
  UINT FReadPictureMessage = 0;
  UINT FControlWordMessage = 0;
  std::optional<unsigned> FPictureRequest;
  bool FFirstFrameWritten = false;
};

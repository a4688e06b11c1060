#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "designed_layout.h"
#include "fpu_environment.h"
#include "program_window.h"

namespace {

using buoyancy::DesignedForm;
using buoyancy::DesignedPanel;

// The controls' extent: the panel's right and bottom edges in the client area.
constexpr int ContentWidth = DesignedPanel.Left + DesignedPanel.Width;
constexpr int ContentHeight = DesignedPanel.Top + DesignedPanel.Height;

RECT ClientRect(HWND window) {
  RECT rect;
  GetClientRect(window, &rect);
  return rect;
}

bool HasBars(HWND window) {
  const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
  return (style & WS_HSCROLL) != 0 && (style & WS_VSCROLL) != 0;
}

TEST(WindowTest, HasTheDesignedClientAreaInsideBothScrollBars) {
  ProgramWindow program;
  const HWND form = program.Form();
  ASSERT_NE(form, nullptr);
  const LONG_PTR style = GetWindowLongPtrW(form, GWL_STYLE);
  EXPECT_TRUE((style & WS_CAPTION) == WS_CAPTION && (style & WS_SYSMENU) != 0);
  EXPECT_TRUE((style & WS_MINIMIZEBOX) != 0 && (style & WS_MAXIMIZEBOX) != 0);
  EXPECT_EQ(style & WS_THICKFRAME, 0) << "the border is fixed";
  wchar_t caption[32] = {};
  GetWindowTextW(form, caption, 32);
  EXPECT_STREQ(caption, L"Form1");

  // The frame at its designed place, around the designed client area.
  RECT outer;
  GetWindowRect(form, &outer);
  RECT framed = {0, 0, DesignedForm.ClientWidth, DesignedForm.ClientHeight};
  AdjustWindowRectEx(&framed, static_cast<DWORD>(style & ~(WS_HSCROLL | WS_VSCROLL)), FALSE,
                     static_cast<DWORD>(GetWindowLongPtrW(form, GWL_EXSTYLE)));
  EXPECT_EQ(outer.left, DesignedForm.Left);
  EXPECT_EQ(outer.top, DesignedForm.Top);
  EXPECT_EQ(outer.right - outer.left, framed.right - framed.left);
  EXPECT_EQ(outer.bottom - outer.top, framed.bottom - framed.top);

  // The panel's overhang brings up both bars; the client area is what they leave.
  ASSERT_TRUE(HasBars(form));
  const RECT client = ClientRect(form);
  EXPECT_EQ(client.right, DesignedForm.ClientWidth - GetSystemMetrics(SM_CXVSCROLL));
  EXPECT_EQ(client.bottom, DesignedForm.ClientHeight - GetSystemMetrics(SM_CYHSCROLL));
  // The panel where it is designed, the picture over the whole client area.
  const RECT panel = PlaceOf(program.Panel());
  EXPECT_EQ(panel.left, DesignedPanel.Left);
  EXPECT_EQ(panel.top, DesignedPanel.Top);
  EXPECT_EQ(panel.right - panel.left, DesignedPanel.Width);
  EXPECT_EQ(panel.bottom - panel.top, DesignedPanel.Height);
  const RECT picture = PlaceOf(program.PictureWindow());
  EXPECT_EQ(picture.left, 0);
  EXPECT_EQ(picture.top, 0);
  EXPECT_EQ(picture.right, client.right);
  EXPECT_EQ(picture.bottom, client.bottom);
  for (const buoyancy::DesignedControl& control : buoyancy::DesignedControls) {
    if (control.Kind == buoyancy::ControlKind::Label) continue;
    const RECT place = PlaceOf(program.Control(control.Name));
    EXPECT_EQ(place.left, control.Left) << control.Name;
    EXPECT_EQ(place.top, control.Top) << control.Name;
    EXPECT_EQ(place.right - place.left, control.Width) << control.Name;
    EXPECT_EQ(place.bottom - place.top, control.Height) << control.Name;
  }
}

// Each label inside its own column, broken only between words (a range such as "(> 0)" kept
// whole), the three on one baseline above their fields: the original captions on one line
// each, on the designed line, the longer German ones grown upward.
TEST(WindowTest, LabelsBreakBetweenWordsInsideTheirColumnsOnOneBaseline) {
  for (const wchar_t* arguments : {L"", L"--language de"}) {
    SCOPED_TRACE(arguments);
    ProgramWindow program(arguments);
    ASSERT_NE(program.Form(), nullptr);
    const LabelLayout labels = CheckLabels(program);
    if (std::wstring(arguments).empty()) {
      EXPECT_EQ(labels.mostLines, 1u);
      EXPECT_EQ(labels.highest, buoyancy::DesignedControls[0].Top) << "on the designed line";
    } else {
      EXPECT_GE(labels.mostLines, 2u) << "the German density label is longer than its room";
    }
  }
}

// The keyboard's order is the designed tab order: Go!, radius, density, mass, Restart, Exit.
TEST(WindowTest, TabOrderIsTheDesignedOne) {
  ProgramWindow program;
  ASSERT_NE(program.Form(), nullptr);
  std::vector<HWND> stops;
  for (HWND child = GetWindow(program.Panel(), GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    if ((GetWindowLongPtrW(child, GWL_STYLE) & WS_TABSTOP) != 0) stops.push_back(child);
  }
  const std::vector<HWND> designed = {program.Control("BitBtn1"), program.Control("Edit2"),
                                      program.Control("Edit1"),   program.Control("Edit3"),
                                      program.Control("BitBtn2"), program.Control("BitBtn3")};
  EXPECT_EQ(stops, designed);
  // The focus starts on the first of them, Go!, once the window is active.
  const auto focus = [&] {
    GUITHREADINFO thread = {};
    thread.cbSize = sizeof thread;
    GetGUIThreadInfo(GetWindowThreadProcessId(program.Form(), nullptr), &thread);
    return thread.hwndFocus;
  };
  EXPECT_TRUE(WaitFor([&] { return focus() == program.Control("BitBtn1"); })) << focus();
  // Each field comes right after its label, which a screen reader names it by.
  for (const buoyancy::DesignedControl& control : buoyancy::DesignedControls) {
    if (control.Kind != buoyancy::ControlKind::Label) continue;
    EXPECT_EQ(GetWindow(program.Control(control.Field), GW_HWNDPREV), program.Control(control.Name))
        << control.Field;
  }
}

// A key as the keyboard delivers it to the focused control.
void PressKey(HWND focused, WPARAM key) {
  PostMessageW(focused, WM_KEYDOWN, key, 1);
  PostMessageW(focused, WM_KEYUP, key, 0xC0000001);
}

// Tab runs through the controls in tab order, round to Go! again; Enter presses the focused
// button, and in a field it presses nothing.
TEST(WindowTest, TabMovesTheFocusAndEnterPressesOnlyAButton) {
  ProgramWindow program;
  ASSERT_NE(program.Form(), nullptr);
  const DWORD thread = GetWindowThreadProcessId(program.Form(), nullptr);
  const auto focus = [&] {
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(thread, &info);
    return info.hwndFocus;
  };
  ASSERT_TRUE(WaitFor([&] { return focus() == program.Control("BitBtn1"); }));
  program.SetText("Edit2", L"0.6");
  PressKey(focus(), VK_TAB);
  ASSERT_TRUE(WaitFor([&] { return focus() == program.Control("Edit2"); }));
  PressKey(focus(), VK_RETURN);
  EXPECT_EQ(program.WaitForBox(500), nullptr) << "Enter in a field presses no button";
  for (const char* next : {"Edit1", "Edit3", "BitBtn2", "BitBtn3", "BitBtn1"}) {
    PressKey(focus(), VK_TAB);
    ASSERT_TRUE(WaitFor([&] { return focus() == program.Control(next); })) << next;
  }
  PressKey(focus(), VK_RETURN);
  const HWND box = program.WaitForBox();
  ASSERT_NE(box, nullptr) << "Enter on Go! presses it";
  ProgramWindow::CloseBox(box);
}

// Scrolled to the end, the panel's right and bottom edges meet the client area's: the bars'
// ranges are the controls' extent and their pages the client area. (Another process cannot read
// a window's scroll bars under wine.)
TEST(WindowTest, ScrollBarsMoveThePanelAndNotThePicture) {
  ProgramWindow program;
  const HWND form = program.Form();
  ASSERT_NE(form, nullptr);
  const RECT client = ClientRect(form);
  SendMessageW(form, WM_HSCROLL, SB_BOTTOM, 0);
  SendMessageW(form, WM_VSCROLL, SB_BOTTOM, 0);
  const RECT panel = PlaceOf(program.Panel());
  EXPECT_EQ(panel.left, DesignedPanel.Left - (ContentWidth - client.right));
  EXPECT_EQ(panel.top, DesignedPanel.Top - (ContentHeight - client.bottom));
  EXPECT_EQ(panel.right, client.right) << "scrolled to the panel's right edge";
  EXPECT_EQ(panel.bottom, client.bottom);
  const RECT picture = PlaceOf(program.PictureWindow());
  EXPECT_EQ(picture.left, 0);
  EXPECT_EQ(picture.top, 0);
  SendMessageW(form, WM_HSCROLL, SB_TOP, 0);
  SendMessageW(form, WM_VSCROLL, SB_TOP, 0);
  EXPECT_EQ(PlaceOf(program.Panel()).left, DesignedPanel.Left) << "the left overhang stays hidden";
}

TEST(WindowTest, MaximisingHidesTheBarsAndRestoringBringsThemBack) {
  ProgramWindow program;
  const HWND form = program.Form();
  ASSERT_NE(form, nullptr);
  const RECT designed = ClientRect(form);
  SendMessageW(form, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
  ASSERT_TRUE(WaitFor([&] { return IsZoomed(form) && !HasBars(form); }));
  const RECT maximised = ClientRect(form);
  EXPECT_GE(maximised.right, ContentWidth);
  EXPECT_GE(maximised.bottom, ContentHeight);
  const RECT panel = PlaceOf(program.Panel());
  EXPECT_EQ(panel.left, DesignedPanel.Left) << "the panel keeps its place";
  EXPECT_EQ(panel.top, DesignedPanel.Top);
  const RECT picture = PlaceOf(program.PictureWindow());
  EXPECT_EQ(picture.right, maximised.right) << "the picture grows with the client area";
  EXPECT_EQ(picture.bottom, maximised.bottom);
  const Picture frame = program.NextFrame();
  EXPECT_EQ(frame.width, maximised.right);
  EXPECT_EQ(frame.height, maximised.bottom);

  SendMessageW(form, WM_SYSCOMMAND, SC_RESTORE, 0);
  ASSERT_TRUE(WaitFor([&] { return !IsZoomed(form) && HasBars(form); }));
  const RECT restored = ClientRect(form);
  EXPECT_EQ(restored.right, designed.right);
  EXPECT_EQ(restored.bottom, designed.bottom);
}

// Minimised, the window draws nothing; restored, its picture comes back at its size.
TEST(WindowTest, MinimisingAndRestoringKeepThePicture) {
  ProgramWindow program;
  const HWND form = program.Form();
  ASSERT_NE(form, nullptr);
  const RECT client = ClientRect(form);
  SendMessageW(form, WM_SYSCOMMAND, SC_MINIMIZE, 0);
  ASSERT_TRUE(WaitFor([&] { return IsIconic(form) != FALSE; }));
  SendMessageW(form, WM_SYSCOMMAND, SC_RESTORE, 0);
  ASSERT_TRUE(WaitFor([&] { return !IsIconic(form) && HasBars(form); }));
  const Picture frame = program.NextFrame();
  EXPECT_EQ(frame.width, client.right);
  EXPECT_EQ(frame.height, client.bottom);
  EXPECT_TRUE(IsBackground(frame.At(2, 2)));
}

TEST(GoTest, WithTheDefaultsMovesTheBallUpAndRestartPutsItBack) {
  ProgramWindow program;
  ASSERT_NE(program.Form(), nullptr);
  Picture frame = program.NextFrame();
  ASSERT_GT(frame.width, 0);
  const ViewMapping map = MappingOf(program, frame);
  EXPECT_FALSE(BallBetweenBottomAndSurface(frame, map));

  program.Press("BitBtn1");
  EXPECT_TRUE(WaitFor([&] { return BallBetweenBottomAndSurface(program.NextFrame(), map); }, 10000))
      << "the ball rises through the liquid";
  EXPECT_EQ(program.WaitForBox(200), nullptr) << "the defaults are in range";
  EXPECT_EQ(program.Text("Edit1"), L"1000");
  EXPECT_EQ(program.Text("Edit2"), L"0.15") << "written back with the locale's point";
  EXPECT_EQ(program.Text("Edit3"), L"5");
  // It overshoots and comes back to float: then it stays off the middle of the vessel.
  EXPECT_TRUE(
      WaitFor([&] { return !BallBetweenBottomAndSurface(program.NextFrame(), map); }, 10000));

  program.Press("BitBtn2");
  const int column = static_cast<int>(map.Column(0.0));
  const int bottom = static_cast<int>(map.Row(0.0));
  int first = 0;
  int last = 0;
  ASSERT_TRUE(WaitFor(
      [&] {
        frame = program.NextFrame();
        return DrawnExtent(frame, column, bottom - 6, bottom + 6, &first, &last) &&
               last - first >= 3;
      },
      5000))
      << "the ball rests at its start, across the bottom line";
  Sleep(500);
  EXPECT_FALSE(BallBetweenBottomAndSurface(program.NextFrame(), map)) << "and stays there";
}

TEST(EndTest, ExitEndsTheProgram) {
  ProgramWindow program;
  ASSERT_NE(program.Form(), nullptr);
  program.Press("BitBtn3");
  DWORD status = 1;
  ASSERT_TRUE(program.Ended(10000, &status));
  EXPECT_EQ(status, 0u);
}

TEST(EndTest, TheCloseButtonEndsTheProgramAsExitDoes) {
  ProgramWindow program;
  ASSERT_NE(program.Form(), nullptr);
  PostMessageW(program.Form(), WM_SYSCOMMAND, SC_CLOSE, 0);
  DWORD status = 1;
  ASSERT_TRUE(program.Ended(10000, &status));
  EXPECT_EQ(status, 0u);
}

// The steps compute with the x87 word the program loads, whatever the thread started with;
// drawing and the GUI leave it alone.
TEST(ControlWordTest, IsTheProgramsOnTheWindowsThreadWhileTheBallMoves) {
  ProgramWindow program;
  ASSERT_NE(program.Form(), nullptr);
  program.Press("BitBtn1");
  for (int i = 0; i < 5; ++i) program.NextFrame();
  // Bit 6 is reserved and reads back as 1 on some processors.
  constexpr unsigned DefinedBits = 0x1F3F;
  EXPECT_EQ(program.ControlWord() & DefinedBits, buoyancy::ProgramControlWord & DefinedBits);
}

}  // namespace

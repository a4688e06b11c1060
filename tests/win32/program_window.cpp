/*
 * Starts the program under test in its own process, drives it with window messages and reads back
 * window texts, rectangles and picture files. The constructor makes a temporary folder, hands it
 * over on the command line and polls for the main window; the frame methods later poll that folder
 * for pictures, and the destructor removes it. ProgramPath has to be set before a ProgramWindow is
 * made. The free functions at the end turn its windows and frames into measurements, with
 * CheckLabels reporting through gtest expectations.
 */
#include "program_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>

#include "designed_layout.h"
#include "test_hooks.h"

std::wstring ProgramPath;

namespace {

// The visible top-level window of `process` of the window class `windowClass`.
HWND FindShown(DWORD process, const wchar_t* windowClass) {
  // Carries the query and its result through the callback's LPARAM, since a lambda that captures
  // cannot become a plain function pointer.
  struct Search {
    DWORD process;
    const wchar_t* windowClass;
    HWND found;
  } search = {process, windowClass, nullptr};
  EnumWindows(
      [](HWND window, LPARAM data) -> BOOL {
        auto* s = reinterpret_cast<Search*>(data);
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        wchar_t name[64] = {};
        GetClassNameW(window, name, 64);
        if (owner == s->process && IsWindowVisible(window) &&
            std::wcscmp(name, s->windowClass) == 0) {
          s->found = window;
          // Ends the enumeration at the first match; without one, `found` stays null.
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// Sends WM_GETTEXT itself because GetWindowTextW does not fetch a control's text from another
// process. Text beyond 1023 characters is cut.
std::wstring WindowText(HWND window) {
  wchar_t text[1024] = {};
  SendMessageW(window, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text));
  return text;
}

}  // namespace

ProgramWindow::ProgramWindow(const std::wstring& arguments) {
  // The counter keeps the folders of several windows in one test run apart, the process id those
  // of runs side by side.
  static int made = 0;
  wchar_t temporary[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, temporary);
  FFolder = std::wstring(temporary) + L"buoyancy-test-" + std::to_wstring(GetCurrentProcessId()) +
            L"-" + std::to_wstring(++made);
  CreateDirectoryW(FFolder.c_str(), nullptr);
  std::wstring command =
      L"\"" + ProgramPath + L"\" --test-picture \"" + FFolder + L"\" " + arguments;
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  // CreateProcessW may write into its command line, so it gets the string's own modifiable buffer.
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &FProcess)) {
    // Leaves FForm null and FProcess zeroed: tests see the failure through Form(), and the
    // destructor skips the process part.
    return;
  }
  // The condition also stores the window it finds, so FForm is still null if none is shown within
  // 20 seconds.
  WaitFor([&] { return (FForm = FindShown(FProcess.dwProcessId, buoyancy::FormClass)) != nullptr; },
          20000);
}

ProgramWindow::~ProgramWindow() {
  if (FProcess.hProcess != nullptr) {
    // A timeout of 0 only asks whether the process is still running.
    if (WaitForSingleObject(FProcess.hProcess, 0) == WAIT_TIMEOUT) {
      TerminateProcess(FProcess.hProcess, 1);
      // TerminateProcess returns before the process is gone; waiting lets its open files close, so
      // that they can be deleted below.
      WaitForSingleObject(FProcess.hProcess, 5000);
    }
    CloseHandle(FProcess.hThread);
    CloseHandle(FProcess.hProcess);
  }
  WIN32_FIND_DATAW found;
  const HANDLE search = FindFirstFileW((FFolder + L"\\*.ppm").c_str(), &found);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      DeleteFileW((FFolder + L"\\" + found.cFileName).c_str());
    } while (FindNextFileW(search, &found));
    FindClose(search);
  }
  // Removes only an empty folder, hence the pictures are deleted first and the search handle
  // closed.
  RemoveDirectoryW(FFolder.c_str());
}

HWND ProgramWindow::Panel() const { return GetDlgItem(FForm, buoyancy::PanelId); }

HWND ProgramWindow::Control(const char* name) const {
  // A control's dialog id is derived from its index in the designed table, so the name is looked
  // up there first.
  for (std::size_t i = 0; i < std::size(buoyancy::DesignedControls); ++i) {
    if (std::strcmp(buoyancy::DesignedControls[i].Name, name) == 0) {
      return GetDlgItem(Panel(), buoyancy::ControlId(static_cast<int>(i)));
    }
  }
  return nullptr;
}

HWND ProgramWindow::PictureWindow() const { return GetDlgItem(FForm, buoyancy::PictureId); }

std::wstring ProgramWindow::Text(const char* name) const { return WindowText(Control(name)); }

void ProgramWindow::SetText(const char* name, const std::wstring& text) const {
  SendMessageW(Control(name), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

// Posted, not sent: a click that opens a modal box would hold a sent message until that box
// closes.
void ProgramWindow::Press(const char* name) const { PostMessageW(Control(name), BM_CLICK, 0, 0); }

HWND ProgramWindow::WaitForBox(int ms) const {
  HWND box = nullptr;
  // #32770 is the window class Windows gives its dialog boxes, message boxes included.
  WaitFor([&] { return (box = FindShown(FProcess.dwProcessId, L"#32770")) != nullptr; }, ms);
  return box;
}

BoxContents ProgramWindow::ContentsOf(HWND box) {
  BoxContents contents;
  contents.caption = WindowText(box);
  for (HWND child = GetWindow(box, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    if (!IsWindowVisible(child)) continue;
    wchar_t name[64] = {};
    GetClassNameW(child, name, 64);
    const LONG_PTR style = GetWindowLongPtrW(child, GWL_STYLE);
    if (_wcsicmp(name, L"Static") == 0) {
      // A box's icon and its text are both Static controls; the style type tells them apart. Empty
      // statics are passed over, and of several with text the last one counts.
      if ((style & SS_TYPEMASK) == SS_ICON) {
        contents.icon = contents.icon || SendMessageW(child, STM_GETICON, 0, 0) != 0;
      } else if (!WindowText(child).empty()) {
        contents.text = WindowText(child);
      }
    } else if (_wcsicmp(name, L"Button") == 0) {
      contents.buttons.push_back(WindowText(child));
    }
  }
  return contents;
}

bool ProgramWindow::CloseBox(HWND box) {
  PostMessageW(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
  // The handle may be destroyed or merely hidden; either counts as closed.
  return WaitFor([&] { return !IsWindow(box) || !IsWindowVisible(box); });
}

Picture ProgramWindow::FirstFrame() const {
  Picture frame;
  // Width 0 means the file is absent or not yet readable in full, so polling goes on.
  WaitFor([&] { return (frame = ReadPicture(FFolder + L"\\first.ppm")).width > 0; }, 20000);
  return frame;
}

Picture ProgramWindow::NextFrame() {
  // The number sent with the request also names the awaited file: the first call sends 1 and waits
  // for frame-1.ppm. Counting up keeps an older picture from being taken for the new one.
  const unsigned frame = ++FFrames;
  SendMessageW(FForm, RegisterWindowMessageW(buoyancy::ReadPictureMessage), frame, 0);
  const std::wstring path = FFolder + L"\\frame-" + std::to_wstring(frame) + L".ppm";
  Picture picture;
  WaitFor([&] { return (picture = ReadPicture(path)).width > 0; });
  return picture;
}

unsigned ProgramWindow::ControlWord() const {
  return static_cast<unsigned>(
      SendMessageW(FForm, RegisterWindowMessageW(buoyancy::ControlWordMessage), 0, 0));
}

bool ProgramWindow::Ended(int ms, DWORD* status) const {
  // `status` is written only once the process has ended; on a timeout it keeps the caller's value.
  if (WaitForSingleObject(FProcess.hProcess, static_cast<DWORD>(ms)) != WAIT_OBJECT_0) return false;
  GetExitCodeProcess(FProcess.hProcess, status);
  return true;
}

ViewMapping MappingOf(const ProgramWindow& program, const Picture& frame) {
  // The view's aspect ratio is the window's outer one.
  RECT outer;
  GetWindowRect(program.Form(), &outer);
  return {frame.width, frame.height,
          static_cast<double>(outer.right - outer.left) / (outer.bottom - outer.top)};
}

bool BallBetweenBottomAndSurface(const Picture& frame, const ViewMapping& map) {
  int first = 0;
  int last = 0;
  // Scene height 7.5 gives the upper end of the range and 0.5 the lower, as rows count downward
  // from the top.
  return DrawnExtent(frame, static_cast<int>(map.Column(0.0)), static_cast<int>(map.Row(7.5)),
                     static_cast<int>(map.Row(0.5)), &first, &last);
}

std::vector<std::wstring> LinesOf(const std::wstring& text) {
  std::vector<std::wstring> lines;
  std::size_t start = 0;
  // Steps over both characters of the break. "a\r\nb" gives "a" and "b"; an empty text gives one
  // empty line, and a break at the end adds one.
  for (std::size_t end; (end = text.find(L"\r\n", start)) != std::wstring::npos; start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  lines.push_back(text.substr(start));
  return lines;
}

std::wstring Unbroken(const std::wstring& text) {
  std::wstring joined;
  for (const std::wstring& line : LinesOf(text)) joined += (joined.empty() ? L"" : L" ") + line;
  return joined;
}

RECT PlaceOf(HWND child) {
  RECT rect;
  GetWindowRect(child, &rect);
  // Treats the rectangle as two points, its corners, and maps them from the screen to the parent's
  // client area.
  MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

LabelLayout CheckLabels(const ProgramWindow& program) {
  LabelLayout layout;
  std::vector<LONG> bottoms;
  for (const buoyancy::DesignedControl& control : buoyancy::DesignedControls) {
    if (control.Kind != buoyancy::ControlKind::Label) continue;
    const RECT place = PlaceOf(program.Control(control.Name));
    const RECT field = PlaceOf(program.Control(control.Field));
    EXPECT_EQ(place.left, field.left) << control.Name;
    EXPECT_GE(place.top, 1) << control.Name << " starts inside the panel's edge";
    EXPECT_LE(place.bottom, field.top) << control.Name;
    const buoyancy::DesignedControl* next = nullptr;
    // Finds the nearest label or button starting further right. Edits are left out because a label
    // shares its left edge with its own field.
    for (const buoyancy::DesignedControl& other : buoyancy::DesignedControls) {
      if (other.Kind != buoyancy::ControlKind::Edit && other.Left > control.Left &&
          (next == nullptr || other.Left < next->Left)) {
        next = &other;
      }
    }
    if (next == nullptr) {
      ADD_FAILURE() << control.Name << " has no next column";
      continue;
    }
    EXPECT_LE(place.right, PlaceOf(program.Control(next->Name)).left) << control.Name;
    const std::vector<std::wstring> lines = LinesOf(program.Text(control.Name));
    for (const std::wstring& line : lines) {
      EXPECT_FALSE(line.empty() || line.front() == L' ' || line.back() == L' ') << control.Name;
      // A range split over two lines, "(>" and "0)", leaves unequal counts of brackets in each.
      EXPECT_EQ(std::count(line.begin(), line.end(), L'('),
                std::count(line.begin(), line.end(), L')'))
          << control.Name << ": a range broken in a line of " << line.size();
    }
    layout.mostLines = std::max(layout.mostLines, lines.size());
    // The first label sets the value outright: the initial 0 would otherwise win against every top
    // below the panel's edge.
    layout.highest = bottoms.empty() ? place.top : std::min(layout.highest, place.top);
    bottoms.push_back(place.bottom);
  }
  // A label skipped above for want of a next column is missing here too, so this count fails along
  // with it.
  EXPECT_EQ(bottoms.size(), 3u);
  for (const LONG bottom : bottoms) EXPECT_EQ(bottom, bottoms.front()) << "one baseline";
  return layout;
}

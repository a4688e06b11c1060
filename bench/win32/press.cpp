// Presses a button of the running buoyancy window, as a click does, for the benchmarks.
//   buoyancy_win32_press NAME     (a designed control's name: BitBtn1 is Go!)
// Exits 0 once the press is posted, 1 when no window or no such button is found within 20 s.
#include <windows.h>

#include <cstring>
#include <iterator>

#include "designed_layout.h"
#include "test_hooks.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  for (int waited = 0; waited < 20000; waited += 20) {
    const HWND form = FindWindowW(buoyancy::FormClass, nullptr);
    if (form != nullptr && IsWindowVisible(form)) {
      const HWND panel = GetDlgItem(form, buoyancy::PanelId);
      for (std::size_t i = 0; i < std::size(buoyancy::DesignedControls); ++i) {
        if (std::strcmp(buoyancy::DesignedControls[i].Name, argv[1]) == 0) {
          const HWND button = GetDlgItem(panel, buoyancy::ControlId(static_cast<int>(i)));
          return button != nullptr && PostMessageW(button, BM_CLICK, 0, 0) ? 0 : 1;
        }
      }
      return 1;
    }
    Sleep(20);
  }
  return 1;
}

// The window tests' driver: a Windows program that starts buoyancy.exe and drives it through
// its windows, as a user would, in the same desktop.
//   win32_window_tests PROGRAM.exe [--log FILE] [gtest options]
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "fpu_environment.h"
#include "program_window.h"

int main(int argc, char** argv) {
  buoyancy::SetProgramFloatingPointEnvironment();
  // The driver reads the program's windows in their own pixels, at any dots per inch.
  SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
  testing::InitGoogleTest(&argc, argv);
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--log") == 0 && i + 1 < argc) {
      // Started in a desktop of its own, the driver has no standard output to report on.
      if (std::freopen(argv[++i], "w", stdout) == nullptr) return 2;
    } else {
      ProgramPath.assign(argv[i], argv[i] + std::strlen(argv[i]));
    }
  }
  if (ProgramPath.empty()) {
    std::fprintf(stderr, "usage: %s PROGRAM.exe [--log FILE] [gtest options]\n", argv[0]);
    return 2;
  }
  // The prefix's own settings, whatever a run that failed half-way left behind: the point of
  // its locale and 96 dots per inch (the locale and scaling tests change them for a while).
  SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, L".");
  const DWORD dpi = 96;
  RegSetKeyValueW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", L"LogPixels", REG_DWORD, &dpi,
                  sizeof dpi);
  return RUN_ALL_TESTS();
}

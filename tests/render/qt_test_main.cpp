#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include "fpu_environment.h"

namespace {

bool AsksOnlyForTheList(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--gtest_list_tests") == 0) return true;
  return false;
}

// "--display-file PATH": the X display to use is the first line of PATH, written by the test
// fixture that started it. Removes the two arguments; false if the file gives no display.
bool TakeDisplayFile(int& argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--display-file") != 0) continue;
    if (i + 1 >= argc) return false;
    std::ifstream file(argv[i + 1]);
    std::string display;
    if (!std::getline(file, display) || display.empty()) {
      std::fprintf(stderr, "no X display in %s: did the Xvfb fixture run?\n", argv[i + 1]);
      return false;
    }
    setenv("DISPLAY", display.c_str(), 1);
    for (int j = i; j + 2 <= argc; ++j) argv[j] = argv[j + 2];
    argc -= 2;
    return true;
  }
  return true;
}

}  // namespace

// gtest main for tests that need Qt's GUI: the x87 control word first, then the application
// object the widgets and GL contexts need. Listing the tests needs neither a display nor Qt, so
// the tests can be discovered where no X server runs.
int main(int argc, char** argv) {
  buoyancy::SetProgramFloatingPointEnvironment();
  if (!TakeDisplayFile(argc, argv)) return 1;
  std::unique_ptr<QApplication> application;
  if (!AsksOnlyForTheList(argc, argv)) application = std::make_unique<QApplication>(argc, argv);
  // The window tests type numbers with a point, whatever the machine's locale.
  QLocale::setDefault(QLocale::c());
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

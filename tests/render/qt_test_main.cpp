#include <QApplication>
#include <QLocale>

#include <gtest/gtest.h>

#include "fpu_environment.h"

// gtest main for tests that need Qt's GUI: the x87 control word first, then the application
// object the widgets and GL contexts need.
int main(int argc, char** argv) {
  buoyancy::SetProgramFloatingPointEnvironment();
  QApplication application(argc, argv);
  // The window tests type numbers with a point, whatever the machine's locale.
  QLocale::setDefault(QLocale::c());
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

#include <QApplication>

#include <cstdio>

#include "display_check.h"
#include "fpu_environment.h"
#include "unit1.h"

int main(int argc, char** argv) {
  buoyancy::SetProgramFloatingPointEnvironment();
  if (const std::string reason = buoyancy::MissingDisplayReason(); !reason.empty()) {
    std::fprintf(stderr, "buoyancy: %s\n", reason.c_str());
    return 1;
  }
  QApplication application(argc, argv);
  TForm1 Form1;
  Form1.show();
  return application.exec();
}

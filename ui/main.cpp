#include <QApplication>

#include <malloc.h>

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
  // Frames and window images are large short-lived buffers. glibc would otherwise raise its
  // mmap threshold after the first one is freed and serve the rest from the heap, which then
  // creeps up for as long as the program runs; a fixed threshold returns them to the system.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  QApplication application(argc, argv);
  TForm1 Form1;
  Form1.show();
  return application.exec();
}

// Starts a program and measures, from outside, how long it takes until its first frame is on
// screen: it polls one pixel of the X screen until it shows the expected colour.
//   first_frame_probe X Y RRGGBB TIMEOUT_S program [args...]
// Prints the time in milliseconds, then stops the program.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "fpu_environment.h"

int main(int argc, char** argv) {
  buoyancy::SetProgramFloatingPointEnvironment();
  if (argc < 6) {
    std::fprintf(stderr, "usage: %s X Y RRGGBB TIMEOUT_S program [args...]\n", argv[0]);
    return 2;
  }
  const int x = std::atoi(argv[1]);
  const int y = std::atoi(argv[2]);
  const unsigned long wanted = std::strtoul(argv[3], nullptr, 16);
  const double timeout = std::atof(argv[4]);

  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "first_frame_probe: no X display\n");
    return 1;
  }
  const Window root = DefaultRootWindow(display);
  auto pixel = [&] {
    XImage* image = XGetImage(display, root, x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) return 0UL;
    const unsigned long value = XGetPixel(image, 0, 0) & 0xFFFFFFUL;
    XDestroyImage(image);
    return value;
  };
  if (pixel() == wanted) {
    std::fprintf(stderr, "first_frame_probe: the colour is already on screen\n");
    return 1;
  }

  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    execvp(argv[5], argv + 5);
    _exit(127);
  }
  int status = 0;
  while (pixel() != wanted) {
    const double elapsed =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (elapsed > timeout || waitpid(child, &status, WNOHANG) == child) {
      std::fprintf(stderr, "first_frame_probe: no frame within %.1f s\n", elapsed);
      kill(child, SIGTERM);
      return 1;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  std::printf("%.1f\n", ms);
  kill(child, SIGTERM);
  waitpid(child, &status, 0);
  return 0;
}

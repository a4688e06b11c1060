/*
 * Prepares standard input, output and error for the rest of the program, hiding the differences
 * between Windows and POSIX. Reserving has to come before other files are opened, because a new
 * file takes the lowest free descriptor.
 */
#include "standard_streams.h"

#include <fcntl.h>

#include <cerrno>
#include <cstdio>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace buoyancy::trace {

namespace {

#ifdef _WIN32
constexpr const char* NullDevice = "NUL";
bool IsClosed(int fd) { return _get_osfhandle(fd) == -1; }
#else
constexpr const char* NullDevice = "/dev/null";
// Another error than EBADF does not count as closed.
bool IsClosed(int fd) { return fcntl(fd, F_GETFD) == -1 && errno == EBADF; }
#endif

}  // namespace

void ReserveStandardStreams() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (!IsClosed(fd)) continue;
    const int standIn = open(NullDevice, fd == 0 ? O_WRONLY : O_RDONLY);
    // The lowest free number is taken, and every lower one is open by now.
    if (standIn >= 0 && standIn != fd) {
      dup2(standIn, fd);
      // The duplicate at fd stays open, so the extra number can go.
      close(standIn);
    }
  }
}

void WriteStandardStreamsAsBytes() {
#ifdef _WIN32
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
#endif
}

bool StandardErrorIsTerminal() {
#ifdef _WIN32
  return _isatty(_fileno(stderr)) != 0;
#else
  return isatty(STDERR_FILENO) == 1;
#endif
}

}  // namespace buoyancy::trace

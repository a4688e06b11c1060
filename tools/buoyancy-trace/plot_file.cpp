#include "plot_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace buoyancy::trace {

namespace {

// The chart's descriptor is not handed to programs started later; on Windows it also writes
// the bytes as given, with no text-mode line ends. Empty() cuts a file to no bytes: 0, or -1
// with errno set.
#ifdef _WIN32
constexpr int OwnFile = O_NOINHERIT | O_BINARY;
int Empty(int fd) { return _chsize(fd, 0); }
#else
constexpr int OwnFile = O_CLOEXEC;
int Empty(int fd) { return ftruncate(fd, 0); }
#endif

// The most one write() passes on: Windows counts in unsigned int.
constexpr std::size_t WriteChunk = std::size_t{1} << 30;

}  // namespace

PlotFile::~PlotFile() {
  if (fd_ >= 0) close(fd_);
}

std::string PlotFile::CannotWrite(int error) const {
  return "cannot write '" + path_ + "': " + std::strerror(error);
}

bool PlotFile::Open(const std::string& path, std::string& error) {
  path_ = path;
  // Without O_TRUNC: a run that fails later leaves an existing chart as it was.
  fd_ = open(path.c_str(), O_WRONLY | OwnFile);
  if (fd_ < 0 && errno == ENOENT) {
    fd_ = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | OwnFile, 0666);
    created_ = fd_ >= 0;
    // A link to a file still to come: the link stays whatever happens, so create its target
    // but do not count it as ours to remove.
    if (fd_ < 0 && errno == EEXIST) fd_ = open(path.c_str(), O_WRONLY | O_CREAT | OwnFile, 0666);
  }
  if (fd_ < 0) {
    error = CannotWrite(errno);
    return false;
  }
  return true;
}

bool PlotFile::Write(std::string_view bytes, std::string& error) {
  // Devices and pipes have no length to cut; only a regular file loses its old content.
  struct stat status {};
  if (fstat(fd_, &status) != 0 || (S_ISREG(status.st_mode) && Empty(fd_) != 0)) {
    error = CannotWrite(errno);
    return false;
  }
  while (!bytes.empty()) {
    const auto chunk = static_cast<unsigned>(std::min(bytes.size(), WriteChunk));
    const auto written = write(fd_, bytes.data(), chunk);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      error = CannotWrite(written < 0 ? errno : EIO);
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  const int fd = fd_;
  fd_ = -1;
  created_ = false;
  // Some file systems report a failed write only when the file is closed.
  if (close(fd) != 0) {
    error = CannotWrite(errno);
    return false;
  }
  return true;
}

void PlotFile::Discard() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
  if (created_) unlink(path_.c_str());
  created_ = false;
}

}  // namespace buoyancy::trace

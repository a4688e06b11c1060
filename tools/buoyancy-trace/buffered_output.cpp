#include "buffered_output.h"

#include <cerrno>

namespace buoyancy::trace {

BufferedOutput::BufferedOutput(std::FILE* out) : out_(out) { buffer_.reserve(Threshold + 1024); }

bool BufferedOutput::Flush() {
  if (failed()) {
    buffer_.clear();
    return false;
  }
  errno = 0;
  const bool written = std::fwrite(buffer_.data(), 1, buffer_.size(), out_) == buffer_.size() &&
                       std::fflush(out_) == 0;
  buffer_.clear();
  // stdio sets errno on a failed write; EIO stands in should a stream not.
  if (!written) error_ = errno != 0 ? errno : EIO;
  return written;
}

int WriteAndFlush(std::FILE* out, std::string_view text) {
  BufferedOutput output(out);
  output += text;
  output.Flush();
  return output.Error();
}

}  // namespace buoyancy::trace

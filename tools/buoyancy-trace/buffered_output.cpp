#include "buffered_output.h"

namespace buoyancy::trace {

BufferedOutput::BufferedOutput(std::FILE* out) : out_(out) { buffer_.reserve(Threshold + 1024); }

bool BufferedOutput::Flush() {
  if (!buffer_.empty()) {
    if (std::fwrite(buffer_.data(), 1, buffer_.size(), out_) != buffer_.size()) failed_ = true;
    buffer_.clear();
  }
  if (std::fflush(out_) != 0) failed_ = true;
  return !failed_;
}

}  // namespace buoyancy::trace

#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace buoyancy::trace {

// Text collected in memory and written to a stdio stream in large pieces: a million-row trace
// would otherwise spend most of its time in stdio. Once a write has failed nothing more is
// written, so a run can stop at its first failure.
class BufferedOutput {
 public:
  explicit BufferedOutput(std::FILE* out);

  BufferedOutput& operator+=(std::string_view text) {
    buffer_.append(text);
    return *this;
  }
  BufferedOutput& operator+=(char c) {
    buffer_ += c;
    return *this;
  }
  // Writes the collected text once there is enough of it; false once a write has failed.
  bool FlushIfFull() { return buffer_.size() < Threshold ? !failed() : Flush(); }
  // Writes everything collected and flushes the stream; false once a write has failed.
  bool Flush();
  // The errno of the first failed write; 0 while none has failed.
  int Error() const { return error_; }

 private:
  bool failed() const { return error_ != 0; }

  static constexpr std::size_t Threshold = 1 << 16;
  std::FILE* out_;
  std::string buffer_;
  int error_ = 0;
};

// Writes text to the stream and flushes it; on failure returns the errno, else 0.
int WriteAndFlush(std::FILE* out, std::string_view text);

}  // namespace buoyancy::trace

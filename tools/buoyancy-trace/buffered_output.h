#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace buoyancy::trace {

// Text collected in memory and written to a stdio stream in large pieces: a million-row trace
// would otherwise spend most of its time in stdio.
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
  // Writes the collected text once there is enough of it.
  void FlushIfFull() {
    if (buffer_.size() >= Threshold) Flush();
  }
  // Writes everything collected; false if the stream has reported an error so far.
  bool Flush();

 private:
  static constexpr std::size_t Threshold = 1 << 16;
  std::FILE* out_;
  std::string buffer_;
  bool failed_ = false;
};

}  // namespace buoyancy::trace

/*
 * Redraws one terminal line by starting it with a carriage return, so other output to the stream
 * should wait until Finish or Stop ends the line.
 */
#include "progress.h"

#include <utility>

namespace buoyancy::trace {

std::string ProgressLine(const std::string& label, long long step, long long total) {
  // Multiplying in double keeps step * 100 from overflowing.
  const long long percent =
      total == 0
          ? 100
          : static_cast<long long>(static_cast<double>(step) * 100.0 / static_cast<double>(total));
  return label + "step " + std::to_string(step) + " of " + std::to_string(total) + " (" +
         std::to_string(percent) + "%)";
}

// A total of 2000000 redraws every 20001 steps; the added 1 keeps the interval above zero.
ProgressMeter::ProgressMeter(std::FILE* out, std::string label, long long total)
    : out_(out), label_(std::move(label)), total_(total), every_(total / 100 + 1) {}

void ProgressMeter::Show(long long step) {
  std::fprintf(out_, "\r%s", ProgressLine(label_, step, total_).c_str());
  std::fflush(out_);
  next_ = step + every_;
}

void ProgressMeter::Finish() {
  Show(total_);
  Stop();
}

void ProgressMeter::Stop() {
  std::fputc('\n', out_);
  std::fflush(out_);
}

}  // namespace buoyancy::trace

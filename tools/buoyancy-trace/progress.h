#pragma once

#include <cstdio>
#include <string>

namespace buoyancy::trace {

// Runs longer than this many steps report their progress on a terminal.
inline constexpr long long ProgressThreshold = 1000000;

// Whether a run of `steps` steps reports progress on a stream that is or is not a terminal.
inline bool ShowsProgress(long long steps, bool terminal) {
  return terminal && steps > ProgressThreshold;
}

// The progress line, rewritten in place: "<label>step N of M (P%)".
std::string ProgressLine(const std::string& label, long long step, long long total);

// Rewrites the progress line every percent of a run, and ends it with a newline.
class ProgressMeter {
 public:
  ProgressMeter(std::FILE* out, std::string label, long long total);
  void Update(long long step) {
    if (step >= next_) Show(step);
  }
  // Shows the run complete and ends the line.
  void Finish();
  // Ends the line where it stands: the run stopped early.
  void Stop();

 private:
  void Show(long long step);

  std::FILE* out_;
  std::string label_;
  long long total_;
  long long every_;
  long long next_ = 0;
};

}  // namespace buoyancy::trace

#pragma once

#include <cstddef>

#include "run_record.h"

namespace buoyancy {

// What the chart of a run shows, in words: its peak height and when, and the level it settled
// at once it has. Kept up to date from a record by looking only at the rows added since.
class RunSummary {
 public:
  // Rows over which an unchanged settle level counts as settled: one second of floating.
  static constexpr std::size_t SettledRows = 50;

  // Takes in the rows added to `record` since the last call (all of them for a new run).
  void Update(const RunRecord& record);

  bool HasRows() const { return rows_ > 0; }
  // The highest BallHeight of the run's rows (m) and its row's time (s); the first such row.
  Extended PeakHeight() const { return peakHeight_; }
  Extended PeakTime() const { return peakTime_; }
  // Whether the settling timer is on and SettleLevel has not changed over the last
  // SettledRows rows; then SettledLevel() is that level (m).
  bool Settled() const { return settled_; }
  Extended SettledLevel() const { return level_; }

 private:
  int run_ = 0;
  std::size_t rows_ = 0;
  Extended peakHeight_;
  Extended peakTime_;
  Extended level_;
  std::size_t unchanged_ = 0;
  bool settled_ = false;
};

}  // namespace buoyancy

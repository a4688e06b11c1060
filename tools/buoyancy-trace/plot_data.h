#pragma once

#include <string>
#include <vector>

#include "row_sink.h"

namespace buoyancy::trace {

// One run's curves against time, in doubles: only for drawing.
struct PlotRun {
  std::string Label;
  std::vector<double> Time;         // s
  std::vector<double> Height;       // m
  std::vector<double> SettleLevel;  // m
  std::vector<double> Velocity;     // m/s
};

// What a chart shows: one run with height, settle level and velocity, or (comparing) the
// height of each run. The title names the parameters the runs share, each label the rest.
struct PlotRequest {
  std::string Title;
  bool Compare = false;
  std::vector<PlotRun> Runs;
};

// Collects the rows for a chart, keeping at most about MaxPoints per run (every k-th row and
// the last one) so that long runs still draw quickly.
class PlotCollector final : public RowSink {
 public:
  static constexpr long long MaxPoints = 5000;

  PlotCollector(long long steps, bool compare);

  void BeginRun(const EnteredRun& run) override;
  bool Row(long long step, const SimulationState& state, bool settling) override;
  // The request, titled and labelled from the runs' parameters.
  PlotRequest Request() const;

 private:
  long long steps_;
  long long stride_;
  bool compare_;
  std::vector<std::vector<std::string>> descriptions_;  // per run, per parameter
  std::vector<PlotRun> runs_;
};

}  // namespace buoyancy::trace

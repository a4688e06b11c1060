/*
 * Thins the rows of each run to chart size and works out the chart's wording from the runs'
 * parameters. BeginRun opens a run and Row adds points to the newest one, so BeginRun must come
 * first. Request builds its answer from copies, leaving the collected data as it was, and is meant
 * to be asked once the rows are in.
 */
#include "plot_data.h"

#include "number_text.h"

namespace buoyancy::trace {

namespace {

std::string Number(Extended value) { return FloatToText(value, "."); }

std::string Join(const std::vector<std::string>& parts) {
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : ", ") + part;
  return text;
}

}  // namespace

// The added 1 keeps the stride above zero, since Row divides by it: 600 steps give 1, 12000 give
// 3.
PlotCollector::PlotCollector(long long steps, bool compare)
    : steps_(steps), stride_(steps / MaxPoints + 1), compare_(compare) {}

void PlotCollector::BeginRun(const EnteredRun& run) {
  const SimulationState& s = run.State;
  const RunSetup& setup = run.Setup;
  const auto named = [](const std::string& name) { return name.empty() ? "" : " (" + name + ")"; };
  // Request compares these texts by position, so every run must list the same parameters in the
  // same order.
  descriptions_.push_back({
      "density " + Number(s.LiquidDensity) + " kg/m³" + named(setup.Liquid),
      "radius " + Number(s.BallRadius) + " m",
      "mass " + Number(s.BallMass) + " kg" + named(setup.Ball),
      std::to_string(setup.SettlingPerStep) + " settling steps per immersion step",
  });
  runs_.emplace_back();
}

bool PlotCollector::Row(long long step, const SimulationState& s, bool) {
  if (step % stride_ != 0 && step != steps_) return true;
  PlotRun& run = runs_.back();
  run.Time.push_back((Extended(step) * s.TimeStep).ToDouble());
  run.Height.push_back(s.BallHeight.ToDouble());
  run.SettleLevel.push_back(s.SettleLevel.ToDouble());
  run.Velocity.push_back(s.Velocity.ToDouble());
  return true;
}

PlotRequest PlotCollector::Request() const {
  PlotRequest request;
  request.Compare = compare_;
  request.Runs = runs_;
  if (descriptions_.empty()) return request;
  std::vector<std::string> shared;
  std::vector<bool> varies(descriptions_[0].size(), false);
  for (std::size_t p = 0; p < varies.size(); ++p) {
    // One run that differs from the first is enough to move the parameter from the title to the
    // labels.
    for (const auto& description : descriptions_)
      varies[p] = varies[p] || description[p] != descriptions_[0][p];
    if (!varies[p]) shared.push_back(descriptions_[0][p]);
  }
  request.Title =
      "Ball in liquid: " + (shared.empty() ? std::to_string(runs_.size()) + " runs" : Join(shared));
  for (std::size_t r = 0; r < runs_.size(); ++r) {
    std::vector<std::string> own;
    for (std::size_t p = 0; p < varies.size(); ++p)
      if (varies[p]) own.push_back(descriptions_[r][p]);
    request.Runs[r].Label = "run " + std::to_string(r + 1) + (own.empty() ? "" : ": " + Join(own));
  }
  return request;
}

}  // namespace buoyancy::trace

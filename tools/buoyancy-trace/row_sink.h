#pragma once

#include <string>
#include <vector>

#include "run_plan.h"
#include "simulation_state.h"

namespace buoyancy::trace {

// A run once Go! has been pressed: the state to step on and what the checks said.
struct EnteredRun {
  int Number = 1;  // counted from 1
  RunSetup Setup;
  SimulationState State;
  StepTimerFlags Timers;
  std::vector<std::string> Messages;  // range messages, in the order shown
  std::string ConversionError;        // set when a text was refused; the run cannot go
};

// Receives the rows of the runs, one run after another.
class RowSink {
 public:
  virtual ~RowSink() = default;
  virtual void BeginRun(const EnteredRun& run) = 0;
  // The state after immersion step `step` and the settling steps that followed it; false once
  // the sink's output has failed, when the run should stop.
  virtual bool Row(long long step, const SimulationState& state, bool settling) = 0;
  virtual void EndRun() {}
};

// A sink writing to a stream: what is still buffered goes out at the end.
class StreamSink : public RowSink {
 public:
  // Writes the rest and flushes; false if any write failed.
  virtual bool Finish() = 0;
  // The errno of the first failed write; 0 while none has failed.
  virtual int Error() const = 0;
};

}  // namespace buoyancy::trace

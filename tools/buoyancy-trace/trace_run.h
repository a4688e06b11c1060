#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "row_sink.h"

namespace buoyancy::trace {

// Go! on `state` as it stands, the fields holding the three texts: what the window would show
// is collected (the range messages in order; the conversion error, empty when none).
void PressGo(SimulationState& state, StepTimerFlags& timers, const std::string& density,
             const std::string& radius, const std::string& mass, std::string_view separator,
             std::vector<std::string>& messages, std::string& conversionError);

// Starts from the creation values and presses Go! with the setup's texts, as the window does.
// A ball preset's mass goes in exactly, unless the mass check replaced it.
EnteredRun EnterRun(const RunSetup& setup, int number, std::string_view separator);

// Row 0, then `steps` immersion steps, each followed by the run's settling steps once
// settling is on; every row goes to every sink. onStep sees each step number. Stops at the
// first row a sink can no longer take and returns false; true when the run is complete.
bool TraceRun(EnteredRun& run, long long steps, const std::vector<RowSink*>& sinks,
              const std::function<void(long long)>& onStep);

}  // namespace buoyancy::trace

#pragma once

#include <functional>
#include <vector>

#include "row_sink.h"

namespace buoyancy::trace {

// Starts from the creation values and presses Go! with the setup's texts, as the window does.
// A ball preset's mass goes in exactly, unless the mass check replaced it.
EnteredRun EnterRun(const RunSetup& setup, int number, std::string_view separator);

// Row 0, then `steps` immersion steps, each followed by the run's settling steps once
// settling is on; every row goes to every sink. onStep sees each step number. Stops at the
// first row a sink can no longer take and returns false; true when the run is complete.
bool TraceRun(EnteredRun& run, long long steps, const std::vector<RowSink*>& sinks,
              const std::function<void(long long)>& onStep);

}  // namespace buoyancy::trace

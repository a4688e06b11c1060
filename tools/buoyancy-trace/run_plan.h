#pragma once

#include <optional>
#include <string>
#include <vector>

#include "extended.h"
#include "trace_options.h"

namespace buoyancy::trace {

// One parameter set: the three field texts as the window would be given them.
struct RunSetup {
  std::string DensityText;
  std::string RadiusText;
  std::string MassText;
  int SettlingPerStep = DefaultSettlingPerStep;
  std::string Liquid;  // preset names, empty when not used
  std::string Ball;
  // The mass a ball preset gives, exactly; MassText is this value as the program writes it.
  std::optional<Extended> PresetMass;
};

// The runs the options ask for: one, or with --compare run i takes the i-th value of each
// repeated option and the only value of the others. Explicit numbers win over presets.
// Returns nothing and sets error when the repeated options disagree in number.
std::optional<std::vector<RunSetup>> PlanRuns(const TraceOptions& options, std::string& error);

}  // namespace buoyancy::trace

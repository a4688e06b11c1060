#pragma once

#include <optional>
#include <string>

namespace buoyancy {

// Why the window could not be shown on the current display, or empty if it can be tried.
// Qt aborts with a core dump when the X display is unreachable; this lets the program end
// with one clear line instead. `chosenPlatform` and `chosenDisplay` are the command line's
// -platform and -display, if given; they win over QT_QPA_PLATFORM and DISPLAY.
std::string MissingDisplayReason(const std::optional<std::string>& chosenPlatform,
                                 const std::optional<std::string>& chosenDisplay);

}  // namespace buoyancy

#pragma once

#include <string>

namespace buoyancy {

// Why the window could not be shown on the current display, or empty if it can be tried.
// Qt aborts with a core dump when the X display is unreachable; this lets the program end
// with one clear line instead.
std::string MissingDisplayReason();

}  // namespace buoyancy

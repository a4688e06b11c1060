#pragma once

#include <string>

namespace buoyancy::trace {

// A real as the trace writes it: the program's own number text ('.' separator), or with
// exact the long double bit for bit as glibc's %La writes it (strtold reads it back exactly).
std::string RealText(long double value, bool exact);

}  // namespace buoyancy::trace

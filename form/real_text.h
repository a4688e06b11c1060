#pragma once

#include <string>

#include "extended.h"

namespace buoyancy::trace {

// A real as the trace writes it: the program's own number text ('.' separator), or with
// exact the Extended bit for bit as glibc's %La writes it (strtold reads it back exactly).
std::string RealText(Extended value, bool exact);

}  // namespace buoyancy::trace

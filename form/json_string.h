#pragma once

#include <string>

namespace buoyancy {

// s as a JSON string literal, quotes included; control characters escaped, so the literal
// stays on one line whatever s holds (a NUL included).
std::string JsonString(const std::string& s);

}  // namespace buoyancy

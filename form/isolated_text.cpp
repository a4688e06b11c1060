/*
 * Wraps a text in two invisible marks, even an empty one.
 */
#include "isolated_text.h"

namespace buoyancy {

std::string Isolated(std::string_view typed) { return "\u2068" + std::string(typed) + "\u2069"; }

}  // namespace buoyancy

#pragma once

#include <string>
#include <string_view>

namespace buoyancy {

// `typed` (UTF-8) between FIRST STRONG ISOLATE and POP DIRECTIONAL ISOLATE, for quoting it in a
// box: a direction mark or override the user typed then turns only the quoted text, never the
// words around it. The text itself is kept as it stands.
std::string Isolated(std::string_view typed);

}  // namespace buoyancy

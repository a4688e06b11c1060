#pragma once

#include <string>
#include <string_view>

#include "parameter_entry.h"

namespace buoyancy {

// `typed` (UTF-8) between FIRST STRONG ISOLATE and POP DIRECTIONAL ISOLATE, for quoting it in a
// box: a direction mark or override the user typed then turns only the quoted text, never the
// words around it. The text itself is kept as it stands.
std::string Isolated(std::string_view typed);

// The text of the box for `message` (UTF-8), whose source the chosen language gives as
// `translated`: ShownTranslation with the fields' `separator`, and the refused text, if any, put
// in as typed (a NUL in it included), Isolated, so that its own direction stays in the quotes.
std::string BoxText(const EntryMessage& message, std::string_view translated,
                    std::string_view separator);

}  // namespace buoyancy

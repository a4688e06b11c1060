#pragma once

#include <string>
#include <string_view>

namespace buoyancy {

// A translated label or message (UTF-8) with each decimal number in it - a point or a comma
// with a digit on either side - written with `separator`, the one the fields are read with
// (one character, UTF-8), so that a range such as "0.5" reads as the user types it. Every
// front end shows its translations through this; the original texts are shown as they stand.
std::string WithDecimalSeparator(std::string_view text, std::string_view separator);

// What a front end shows for `source`, one of the program's own texts (UTF-8), whose chosen
// language gives `translated`: the translation through WithDecimalSeparator, or `source` as it
// stands where `translated` is `source` itself (no translation, or the original texts).
std::string ShownTranslation(std::string_view source, std::string_view translated,
                             std::string_view separator);

}  // namespace buoyancy

#pragma once

#include <string>
#include <string_view>

namespace buoyancy {

// The decimal separator as the number conversions take it, from the locale's own text for it
// (UTF-16, as Qt and Windows give it): its one character in UTF-8 (U+066B for Arabic and
// Persian locales, say), or a point when the text is not one character.
std::string SeparatorOf(std::u16string_view localeText);

}  // namespace buoyancy

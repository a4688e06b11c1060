#pragma once

#include <string>
#include <string_view>

namespace buoyancy {

// The decimal separator as the number conversions take it, from the locale's own text for it
// as Qt and Windows give it (`utf16`, and the same text in UTF-8, `utf8`): that character
// (U+066B for Arabic and Persian locales, say) when the text is one character - one UTF-16
// unit other than NUL, or a surrogate pair - else a point.
std::string SeparatorOf(std::u16string_view utf16, std::string_view utf8);

}  // namespace buoyancy

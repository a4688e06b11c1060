#pragma once

#include <string>
#include <string_view>

namespace buoyancy {

// The decimal separator as the number conversions take it, from the locale's LOCALE_SDECIMAL
// text: its one character in UTF-8, or a point when the text is not one character.
std::string SeparatorOf(std::wstring_view localeText);

// The user's locale's decimal separator (GetLocaleInfoEx, LOCALE_SDECIMAL), read now.
std::string DecimalSeparator();

}  // namespace buoyancy

#pragma once

#include <string>

namespace buoyancy {

// The user's locale's decimal separator (GetLocaleInfoEx, LOCALE_SDECIMAL), read now, as the
// number conversions take it (SeparatorOf, locale_separator.h).
std::string DecimalSeparator();

}  // namespace buoyancy

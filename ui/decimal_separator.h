#pragma once

#include <string>

class QLocale;

namespace buoyancy {

// The locale's decimal separator as the number conversions take it: SeparatorOf
// (locale_separator.h) of its decimal point.
std::string DecimalSeparator(const QLocale& locale);

}  // namespace buoyancy

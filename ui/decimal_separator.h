#pragma once

#include <string>

class QLocale;

namespace buoyancy {

// The locale's decimal separator as the number conversions take it: its one character in
// UTF-8 (U+066B for Arabic and Persian locales, say), or a point when the locale gives none.
std::string DecimalSeparator(const QLocale& locale);

}  // namespace buoyancy

#pragma once

class QLocale;

namespace buoyancy {

// The locale's decimal separator as the number conversions take it: one ASCII character,
// or a point when the locale gives none that fits.
char DecimalSeparator(const QLocale& locale);

}  // namespace buoyancy

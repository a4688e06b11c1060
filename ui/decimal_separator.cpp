/*
 * Hands SeparatorOf the locale's decimal point as both UTF-16 and UTF-8; the UTF-16 view borrows
 * from point, which outlives the call.
 */
#include "decimal_separator.h"

#include <QLocale>

#include "locale_separator.h"

namespace buoyancy {

std::string DecimalSeparator(const QLocale& locale) {
  const QString point = locale.decimalPoint();
  return SeparatorOf(std::u16string_view(reinterpret_cast<const char16_t*>(point.utf16()),
                                         static_cast<std::size_t>(point.size())),
                     point.toStdString());
}

}  // namespace buoyancy

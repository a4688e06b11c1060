#include "decimal_separator.h"

#include <QLocale>

namespace buoyancy {

char DecimalSeparator(const QLocale& locale) {
  const QString point = locale.decimalPoint();
  if (point.size() != 1 || point.at(0).unicode() == 0 || point.at(0).unicode() >= 0x80) {
    return '.';
  }
  return static_cast<char>(point.at(0).unicode());
}

}  // namespace buoyancy

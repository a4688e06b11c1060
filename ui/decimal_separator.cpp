#include "decimal_separator.h"

#include <QLocale>

namespace buoyancy {

std::string DecimalSeparator(const QLocale& locale) {
  const QString point = locale.decimalPoint();
  // One character: one UTF-16 unit, or a surrogate pair.
  const bool oneCharacter =
      point.size() == 1
          ? !point.at(0).isSurrogate() && point.at(0).unicode() != 0
          : point.size() == 2 && point.at(0).isHighSurrogate() && point.at(1).isLowSurrogate();
  if (!oneCharacter) return ".";
  return point.toStdString();
}

}  // namespace buoyancy

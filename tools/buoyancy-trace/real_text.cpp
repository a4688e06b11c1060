/*
 * Formats a long double through FloatToText or, when exact, snprintf, whose longest %La text fits
 * the 64 bytes.
 */
#include "real_text.h"

#include <cstdio>

#include "number_text.h"

namespace buoyancy::trace {

std::string RealText(long double value, bool exact) {
  if (!exact) return FloatToText(value, '.');
  char text[64];
  const int length = std::snprintf(text, sizeof text, "%La", value);
  return std::string(text, static_cast<std::size_t>(length));
}

}  // namespace buoyancy::trace

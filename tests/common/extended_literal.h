#pragma once

// Extended test values written as decimals, made without the program's own number text: the
// digits as an integer divided once by an exact power of ten, which rounds correctly. Enough
// for up to 19 significant digits and 19 fraction digits.

#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string_view>

#include "extended.h"
#include "extended_hex.h"

namespace buoyancy {

inline Extended Ext(std::string_view decimal) {
  bool negative = false;
  if (!decimal.empty() && decimal.front() == '-') {
    negative = true;
    decimal.remove_prefix(1);
  }
  std::uint64_t digits = 0;
  std::uint64_t scale = 1;
  bool fraction = false;
  int count = 0;
  for (const char c : decimal) {
    if (c == '.' && !fraction) {
      fraction = true;
      continue;
    }
    if (c < '0' || c > '9' || ++count > 19) throw std::invalid_argument("bad test literal");
    digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
    if (fraction) scale *= 10;
  }
  const Extended value = Extended(digits) / Extended(scale);
  return negative ? -value : value;
}

// gtest shows Extended values as their exact hexadecimal text.
inline void PrintTo(const Extended& value, std::ostream* out) { *out << ToHexText(value); }

}  // namespace buoyancy

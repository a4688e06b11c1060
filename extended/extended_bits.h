#pragma once

#include <cstdint>

namespace buoyancy {

// The x87 80-bit encoding of an extended real: the sign and biased exponent in one word, and the
// 64-bit mantissa with its explicit integer bit (the layout: extended_internals.h).
struct ExtendedBits {
  std::uint16_t SignExponent = 0;
  std::uint64_t Mantissa = 0;

  friend bool operator==(const ExtendedBits& a, const ExtendedBits& b) {
    return a.SignExponent == b.SignExponent && a.Mantissa == b.Mantissa;
  }
  friend bool operator!=(const ExtendedBits& a, const ExtendedBits& b) { return !(a == b); }
};

}  // namespace buoyancy

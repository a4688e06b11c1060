#pragma once

#include <cstdint>
#include <type_traits>

#include "extended_bits.h"
#include "extended_internals.h"

namespace buoyancy {

// The x87 extended real in software, bit for bit what the x87 unit gives under control word
// 133F: + - * / correctly rounded to nearest even at 64 mantissa bits, the x87 exponent range
// with subnormals, overflow to infinity, and the x87 NaN rules (an invalid operation gives the
// negative default NaN; a quiet NaN operand wins over a signalling one, else the larger
// significand; the result is quieted). Comparisons are false when either side is NaN.
class SoftExtended {
 public:
  constexpr SoftExtended() = default;
  // Any integer up to 64 bits, exactly.
  template <class Integer,
            std::enable_if_t<std::is_integral_v<Integer> && sizeof(Integer) <= 8, int> = 0>
  constexpr explicit SoftExtended(Integer value) : SoftExtended(FromIntegral(value)) {}
  // Wider integers would not fit the mantissa: refused rather than cut to their low 64 bits.
  __extension__ explicit SoftExtended(__int128) = delete;
  __extension__ explicit SoftExtended(unsigned __int128) = delete;

  // The value with this encoding.
  static constexpr SoftExtended FromBits(std::uint16_t signExponent, std::uint64_t mantissa) {
    SoftExtended x;
    x.signExponent_ = signExponent;
    x.mantissa_ = mantissa;
    return x;
  }
  static constexpr SoftExtended FromBits(ExtendedBits bits) {
    return FromBits(bits.SignExponent, bits.Mantissa);
  }
  constexpr ExtendedBits Bits() const { return ExtendedBits{signExponent_, mantissa_}; }

  // Correctly rounded to nearest even, subnormals and overflow included; NaN stays NaN.
  double ToDouble() const;
  float ToFloat() const;

  bool IsNaN() const;
  bool IsInfinite() const;
  bool IsFinite() const;
  bool SignBit() const { return (signExponent_ & internals::kSignBit) != 0; }
  // The magnitude: the sign bit cleared, as the x87 FABS does.
  SoftExtended Abs() const { return FromBits(signExponent_ & internals::kExponentMask, mantissa_); }

  friend SoftExtended operator+(SoftExtended a, SoftExtended b);
  friend SoftExtended operator-(SoftExtended a, SoftExtended b);
  friend SoftExtended operator*(SoftExtended a, SoftExtended b);
  friend SoftExtended operator/(SoftExtended a, SoftExtended b);
  // The sign bit flipped, as the x87 FCHS does (NaN included).
  SoftExtended operator-() const {
    return FromBits(signExponent_ ^ internals::kSignBit, mantissa_);
  }
  SoftExtended& operator+=(SoftExtended b) { return *this = *this + b; }
  SoftExtended& operator-=(SoftExtended b) { return *this = *this - b; }
  SoftExtended& operator*=(SoftExtended b) { return *this = *this * b; }
  SoftExtended& operator/=(SoftExtended b) { return *this = *this / b; }

  friend bool operator==(SoftExtended a, SoftExtended b);
  friend bool operator!=(SoftExtended a, SoftExtended b) { return !(a == b); }
  friend bool operator<(SoftExtended a, SoftExtended b);
  friend bool operator<=(SoftExtended a, SoftExtended b);
  friend bool operator>(SoftExtended a, SoftExtended b) { return b < a; }
  friend bool operator>=(SoftExtended a, SoftExtended b) { return b <= a; }

 private:
  template <class Integer>
  static constexpr SoftExtended FromIntegral(Integer value) {
    if constexpr (std::is_signed_v<Integer>) {
      // Two's complement negation in unsigned arithmetic: exact for the most negative value too.
      if (value < 0) return FromInteger(true, 0 - static_cast<std::uint64_t>(value));
    }
    return FromInteger(false, static_cast<std::uint64_t>(value));
  }
  // 64 bits always fit the mantissa: shift the leading one to bit 63 and set the exponent.
  static constexpr SoftExtended FromInteger(bool negative, std::uint64_t magnitude) {
    if (magnitude == 0) return SoftExtended();
    const int leadingZeros = __builtin_clzll(magnitude);
    return FromBits(internals::Pack(negative, internals::kExponentBias + 63 - leadingZeros,
                                    magnitude << leadingZeros));
  }

  std::uint64_t mantissa_ = 0;
  std::uint16_t signExponent_ = 0;
};

}  // namespace buoyancy

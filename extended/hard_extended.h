#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

#include "extended_bits.h"
#include "extended_internals.h"

#if !defined(__x86_64__) && !defined(__i386__)
#error "the hardware extended type needs the x87 unit; build with BUOYANCY_SOFT_EXTENDED=ON"
#endif

namespace buoyancy {

static_assert(std::numeric_limits<long double>::digits == 64, "long double is not x87 extended");

// The x87 unit's own extended real (long double), behind the interface the software type also
// offers. Everything is inline: on the hardware path a step costs what plain long double costs.
class HardExtended {
 public:
  constexpr HardExtended() = default;
  // Any integer up to 64 bits, exactly.
  template <class Integer,
            std::enable_if_t<std::is_integral_v<Integer> && sizeof(Integer) <= 8, int> = 0>
  constexpr explicit HardExtended(Integer value) : value_(static_cast<long double>(value)) {}
  // Wider integers would be rounded, which the software type does not do: refused in both.
  __extension__ explicit HardExtended(__int128) = delete;
  __extension__ explicit HardExtended(unsigned __int128) = delete;

  // The value with this encoding, bit for bit. constexpr for normal numbers, which is what
  // constants need.
  static constexpr HardExtended FromBits(std::uint16_t signExponent, std::uint64_t mantissa) {
    const internals::ExtendedFields fields = internals::Unpack({signExponent, mantissa});
    // Only normal encodings are built by arithmetic; anything else (zero, subnormals,
    // unnormals, infinities, NaNs) keeps its bits exactly.
    const bool normal = fields.Exponent != 0 && fields.Exponent != internals::kMaxExponent &&
                        (mantissa & internals::kIntegerBit) != 0;
    if (!normal || !__builtin_is_constant_evaluated()) {
      return FromBitsAtRuntime(signExponent, mantissa);
    }
    long double v = static_cast<long double>(mantissa);
    const int scale = fields.Exponent - internals::kExponentBias - 63;
    for (int e = scale; e > 0; --e) v *= 2;
    for (int e = scale; e < 0; ++e) v /= 2;
    return HardExtended(RawTag{}, fields.Negative ? -v : v);
  }
  static constexpr HardExtended FromBits(ExtendedBits bits) {
    return FromBits(bits.SignExponent, bits.Mantissa);
  }
  ExtendedBits Bits() const {
    ExtendedBits bits;
    std::memcpy(&bits.Mantissa, &value_, sizeof bits.Mantissa);
    std::memcpy(&bits.SignExponent, reinterpret_cast<const char*>(&value_) + 8,
                sizeof bits.SignExponent);
    return bits;
  }

  // Correctly rounded to nearest even.
  double ToDouble() const { return static_cast<double>(value_); }
  float ToFloat() const { return static_cast<float>(value_); }

  bool IsNaN() const { return std::isnan(value_); }
  bool IsInfinite() const { return std::isinf(value_); }
  bool IsFinite() const { return std::isfinite(value_); }
  bool SignBit() const { return std::signbit(value_); }
  HardExtended Abs() const { return HardExtended(RawTag{}, std::fabs(value_)); }

  friend HardExtended operator+(HardExtended a, HardExtended b) {
    return {RawTag{}, a.value_ + b.value_};
  }
  friend HardExtended operator-(HardExtended a, HardExtended b) {
    return {RawTag{}, a.value_ - b.value_};
  }
  friend HardExtended operator*(HardExtended a, HardExtended b) {
    return {RawTag{}, a.value_ * b.value_};
  }
  friend HardExtended operator/(HardExtended a, HardExtended b) {
    return {RawTag{}, a.value_ / b.value_};
  }
  HardExtended operator-() const { return {RawTag{}, -value_}; }
  HardExtended& operator+=(HardExtended b) {
    value_ += b.value_;
    return *this;
  }
  HardExtended& operator-=(HardExtended b) {
    value_ -= b.value_;
    return *this;
  }
  HardExtended& operator*=(HardExtended b) {
    value_ *= b.value_;
    return *this;
  }
  HardExtended& operator/=(HardExtended b) {
    value_ /= b.value_;
    return *this;
  }

  friend bool operator==(HardExtended a, HardExtended b) { return a.value_ == b.value_; }
  friend bool operator!=(HardExtended a, HardExtended b) { return a.value_ != b.value_; }
  friend bool operator<(HardExtended a, HardExtended b) { return a.value_ < b.value_; }
  friend bool operator<=(HardExtended a, HardExtended b) { return a.value_ <= b.value_; }
  friend bool operator>(HardExtended a, HardExtended b) { return a.value_ > b.value_; }
  friend bool operator>=(HardExtended a, HardExtended b) { return a.value_ >= b.value_; }

 private:
  struct RawTag {};
  constexpr HardExtended(RawTag, long double value) : value_(value) {}
  static HardExtended FromBitsAtRuntime(std::uint16_t signExponent, std::uint64_t mantissa) {
    long double v = 0;
    std::memcpy(&v, &mantissa, sizeof mantissa);
    std::memcpy(reinterpret_cast<char*>(&v) + 8, &signExponent, sizeof signExponent);
    return {RawTag{}, v};
  }

  long double value_ = 0;
};

}  // namespace buoyancy

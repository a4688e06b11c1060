#include "soft_extended.h"

#include <cstring>
#include <utility>

namespace buoyancy {

namespace {

using internals::ExtendedFields;
using internals::kExponentBias;
using internals::kIntegerBit;
using internals::kMaxExponent;
using internals::kQuietBit;
using internals::U128;

// Half a unit in the last place, as the 64 bits below a mantissa hold it.
constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;

// What an operand is to the x87 unit. Unnormals, pseudo-infinities and pseudo-NaNs (the integer
// bit clear where it must be set) are unsupported: any arithmetic on them is invalid.
enum class Kind { Zero, Finite, Infinity, NaN, Unsupported };

// A finite value is Mantissa * 2^(Exponent - kExponentBias - 63) with bit 63 of Mantissa set;
// denormals (and pseudo-denormals) are normalised, so Exponent may be below 1.
struct Unpacked {
  Kind Class;
  bool Negative;
  int Exponent;
  std::uint64_t Mantissa;
};

inline Unpacked Classify(SoftExtended x) {
  const ExtendedFields f = internals::Unpack(x.Bits());
  const bool negative = f.Negative;
  const int biased = f.Exponent;
  const std::uint64_t m = f.Mantissa;
  if (biased == kMaxExponent) {
    if ((m & kIntegerBit) == 0) return {Kind::Unsupported, negative, 0, m};
    return {m == kIntegerBit ? Kind::Infinity : Kind::NaN, negative, 0, m};
  }
  if (biased == 0) {
    if (m == 0) return {Kind::Zero, negative, 0, 0};
    const int shift = __builtin_clzll(m);
    return {Kind::Finite, negative, 1 - shift, m << shift};
  }
  if ((m & kIntegerBit) == 0) return {Kind::Unsupported, negative, 0, m};
  return {Kind::Finite, negative, biased, m};
}

SoftExtended Packed(bool negative, int exponent, std::uint64_t mantissa) {
  return SoftExtended::FromBits(internals::Pack(negative, exponent, mantissa));
}

SoftExtended Zero(bool negative) { return Packed(negative, 0, 0); }

SoftExtended Infinity(bool negative) {
  return SoftExtended::FromBits(internals::InfinityBits(negative));
}

SoftExtended DefaultNaN() { return SoftExtended::FromBits(internals::kDefaultNaNBits); }

SoftExtended Quieted(SoftExtended nan) {
  const ExtendedBits bits = nan.Bits();
  return SoftExtended::FromBits(bits.SignExponent, bits.Mantissa | kQuietBit);
}

// At least one operand is a NaN: a quiet NaN wins over a signalling one, then the larger
// significand, then (equal significands) the positive one; the winner comes back quiet.
SoftExtended PropagateNaN(SoftExtended a, const Unpacked& ua, SoftExtended b, const Unpacked& ub) {
  if (ua.Class != Kind::NaN) return Quieted(b);
  if (ub.Class != Kind::NaN) return Quieted(a);
  const bool aQuiet = (ua.Mantissa & kQuietBit) != 0;
  const bool bQuiet = (ub.Mantissa & kQuietBit) != 0;
  if (aQuiet != bQuiet) return Quieted(aQuiet ? a : b);
  if (ua.Mantissa != ub.Mantissa) return Quieted(ua.Mantissa > ub.Mantissa ? a : b);
  return Quieted(ua.Negative ? b : a);
}

// x >> shift, any bits shifted out kept as a one in bit 0 so rounding still sees them.
U128 ShiftRightJam(U128 x, int shift) {
  if (shift == 0) return x;
  if (shift >= 128) return x != 0 ? 1 : 0;
  return (x >> shift) | ((x << (128 - shift)) != 0 ? 1 : 0);
}

int LeadingZeros(U128 x) {
  const auto high = static_cast<std::uint64_t>(x >> 64);
  return high != 0 ? __builtin_clzll(high) : 64 + __builtin_clzll(static_cast<std::uint64_t>(x));
}

// The value significand * 2^(exponent - kExponentBias - 127) (bit 127 of significand set, bit 0
// sticky), rounded to nearest even at 64 bits - at fewer bits when it falls in the denormal range,
// as the x87 unit does with underflow masked - or to infinity on overflow.
SoftExtended RoundAndPack(bool negative, int exponent, U128 significand) {
  const bool denormal = exponent < 1;
  if (denormal) significand = ShiftRightJam(significand, 1 - exponent);
  const std::uint64_t mantissa = internals::ShiftRightAndRound(significand, 64, exponent);
  if (exponent >= kMaxExponent) return Infinity(negative);
  // A denormal that rounded up to the smallest normal gains the integer bit and exponent 1.
  if (denormal) exponent = (mantissa & kIntegerBit) != 0 ? 1 : 0;
  if (mantissa == 0) return Zero(negative);
  return Packed(negative, exponent, mantissa);
}

// The exact value of a finite operand in canonical encoding (a pseudo-denormal becomes normal).
SoftExtended Canonical(const Unpacked& u) {
  return RoundAndPack(u.Negative, u.Exponent, static_cast<U128>(u.Mantissa) << 64);
}

SoftExtended Add(SoftExtended a, SoftExtended b, bool negateB) {
  Unpacked ua = Classify(a);
  Unpacked ub = Classify(b);
  if (ua.Class == Kind::Unsupported || ub.Class == Kind::Unsupported) return DefaultNaN();
  if (ua.Class == Kind::NaN || ub.Class == Kind::NaN) return PropagateNaN(a, ua, b, ub);
  ub.Negative = ub.Negative != negateB;
  if (ua.Class == Kind::Infinity) {
    if (ub.Class == Kind::Infinity && ua.Negative != ub.Negative) return DefaultNaN();
    return Infinity(ua.Negative);
  }
  if (ub.Class == Kind::Infinity) return Infinity(ub.Negative);
  if (ua.Class == Kind::Zero && ub.Class == Kind::Zero) return Zero(ua.Negative && ub.Negative);
  if (ua.Class == Kind::Zero) return Canonical(ub);
  if (ub.Class == Kind::Zero) return Canonical(ua);

  // Larger magnitude first, so the difference of magnitudes is never negative.
  if (ua.Exponent < ub.Exponent || (ua.Exponent == ub.Exponent && ua.Mantissa < ub.Mantissa))
    std::swap(ua, ub);
  // Integer bit at 126: room for the carry above; 63 bits below the mantissa keep the shifted
  // operand's bits exact up to a shift of 63 and leave guard bits for the sticky one.
  const U128 larger = static_cast<U128>(ua.Mantissa) << 63;
  const U128 smaller =
      ShiftRightJam(static_cast<U128>(ub.Mantissa) << 63, ua.Exponent - ub.Exponent);
  const U128 sum = ua.Negative == ub.Negative ? larger + smaller : larger - smaller;
  if (sum == 0) return Zero(false);  // exact cancellation is +0 when rounding to nearest
  const int shift = LeadingZeros(sum);
  return RoundAndPack(ua.Negative, ua.Exponent + 1 - shift, sum << shift);
}

// The quotient of two 64-bit mantissas with the integer bit set, with 64 bits and the rounding
// information after them; numerator < divisor * 2^64, so the quotient fits 64 bits.
struct Quotient {
  std::uint64_t Bits;
  std::uint64_t Remainder;
};

Quotient Divide(U128 numerator, std::uint64_t divisor) {
#if defined(__x86_64__)
  // One DIV instruction instead of the library's general 128-bit division.
  std::uint64_t quotient = 0;
  std::uint64_t remainder = 0;
  __asm__("divq %4"
          : "=a"(quotient), "=d"(remainder)
          : "a"(static_cast<std::uint64_t>(numerator)),
            "d"(static_cast<std::uint64_t>(numerator >> 64)), "rm"(divisor));
  return {quotient, remainder};
#else
  const auto quotient = static_cast<std::uint64_t>(numerator / divisor);
  return {quotient, static_cast<std::uint64_t>(numerator - static_cast<U128>(quotient) * divisor)};
#endif
}

}  // namespace

SoftExtended operator+(SoftExtended a, SoftExtended b) { return Add(a, b, false); }

SoftExtended operator-(SoftExtended a, SoftExtended b) { return Add(a, b, true); }

SoftExtended operator*(SoftExtended a, SoftExtended b) {
  const Unpacked ua = Classify(a);
  const Unpacked ub = Classify(b);
  if (ua.Class == Kind::Unsupported || ub.Class == Kind::Unsupported) return DefaultNaN();
  if (ua.Class == Kind::NaN || ub.Class == Kind::NaN) return PropagateNaN(a, ua, b, ub);
  const bool negative = ua.Negative != ub.Negative;
  if (ua.Class == Kind::Infinity || ub.Class == Kind::Infinity) {
    if (ua.Class == Kind::Zero || ub.Class == Kind::Zero) return DefaultNaN();
    return Infinity(negative);
  }
  if (ua.Class == Kind::Zero || ub.Class == Kind::Zero) return Zero(negative);
  // The product of two mantissas in [2^63, 2^64) has its leading one at bit 127 or 126.
  const U128 product = static_cast<U128>(ua.Mantissa) * ub.Mantissa;
  const int shift = (product >> 127) != 0 ? 0 : 1;
  return RoundAndPack(negative, ua.Exponent + ub.Exponent - kExponentBias + 1 - shift,
                      product << shift);
}

SoftExtended operator/(SoftExtended a, SoftExtended b) {
  const Unpacked ua = Classify(a);
  const Unpacked ub = Classify(b);
  if (ua.Class == Kind::Unsupported || ub.Class == Kind::Unsupported) return DefaultNaN();
  if (ua.Class == Kind::NaN || ub.Class == Kind::NaN) return PropagateNaN(a, ua, b, ub);
  const bool negative = ua.Negative != ub.Negative;
  if (ua.Class == Kind::Infinity) {
    if (ub.Class == Kind::Infinity) return DefaultNaN();
    return Infinity(negative);
  }
  if (ub.Class == Kind::Infinity) return Zero(negative);
  if (ub.Class == Kind::Zero) return ua.Class == Kind::Zero ? DefaultNaN() : Infinity(negative);
  if (ua.Class == Kind::Zero) return Zero(negative);

  // Scale the dividend so the quotient has its leading one at bit 63.
  const bool dividendSmaller = ua.Mantissa < ub.Mantissa;
  const U128 numerator = static_cast<U128>(ua.Mantissa) << (dividendSmaller ? 64 : 63);
  const Quotient q = Divide(numerator, ub.Mantissa);
  // The bits after the quotient: the half bit when remainder / divisor > 1/2, and a sticky one
  // when it is not 0. It is never exactly 1/2: that would make numerator * 2 equal to
  // (2q + 1) * divisor, whose odd part has more than the 64 bits the dividend's can have.
  std::uint64_t rest = 0;
  if (q.Remainder != 0) rest = q.Remainder > ub.Mantissa - q.Remainder ? kHalf | 1 : 1;
  const int exponent = ua.Exponent - ub.Exponent + kExponentBias - (dividendSmaller ? 1 : 0);
  return RoundAndPack(negative, exponent, (static_cast<U128>(q.Bits) << 64) | rest);
}

namespace {

enum class Order { Less, Equal, Greater, Unordered };

// Orders by value: +0 equals -0, a pseudo-denormal equals its normal twin, NaNs and
// unsupported encodings are unordered.
Order Compare(SoftExtended a, SoftExtended b) {
  const Unpacked ua = Classify(a);
  const Unpacked ub = Classify(b);
  auto unordered = [](const Unpacked& u) {
    return u.Class == Kind::NaN || u.Class == Kind::Unsupported;
  };
  if (unordered(ua) || unordered(ub)) return Order::Unordered;
  if (ua.Class == Kind::Zero && ub.Class == Kind::Zero) return Order::Equal;
  if (ua.Negative != ub.Negative) return ua.Negative ? Order::Less : Order::Greater;
  // Same sign: order the magnitudes, then flip for negatives.
  auto rank = [](const Unpacked& u) {
    return u.Class == Kind::Zero ? 0 : u.Class == Kind::Finite ? 1 : 2;
  };
  Order magnitude = Order::Equal;
  if (rank(ua) != rank(ub)) {
    magnitude = rank(ua) < rank(ub) ? Order::Less : Order::Greater;
  } else if (ua.Class == Kind::Finite) {
    if (ua.Exponent != ub.Exponent)
      magnitude = ua.Exponent < ub.Exponent ? Order::Less : Order::Greater;
    else if (ua.Mantissa != ub.Mantissa)
      magnitude = ua.Mantissa < ub.Mantissa ? Order::Less : Order::Greater;
  }
  if (!ua.Negative || magnitude == Order::Equal) return magnitude;
  return magnitude == Order::Less ? Order::Greater : Order::Less;
}

// The binary interchange encoding (float or double) nearest to x, ties to even; what the x87
// FST instruction stores under control word 133F.
template <class Encoding, int FractionBits, int ExponentBits>
Encoding ToBinary(SoftExtended x) {
  constexpr int TargetBias = (1 << (ExponentBits - 1)) - 1;
  constexpr int TargetMaxBiased = (1 << ExponentBits) - 1;
  constexpr Encoding Infinite = static_cast<Encoding>(TargetMaxBiased) << FractionBits;
  constexpr Encoding Quiet = Encoding{1} << (FractionBits - 1);
  constexpr Encoding SignBit = Encoding{1} << (FractionBits + ExponentBits);
  const Unpacked u = Classify(x);
  const Encoding sign = u.Negative ? SignBit : 0;
  switch (u.Class) {
    case Kind::Unsupported:
      return SignBit | Infinite | Quiet;  // invalid: the default NaN
    case Kind::NaN:                       // the top fraction bits carry over, quieted
      return sign | Infinite | Quiet |
             static_cast<Encoding>((u.Mantissa & ~kIntegerBit) >> (63 - FractionBits));
    case Kind::Infinity:
      return sign | Infinite;
    case Kind::Zero:
      return sign;
    case Kind::Finite:
      break;
  }
  const int exponent = u.Exponent - kExponentBias + TargetBias;
  if (exponent >= TargetMaxBiased) return sign | Infinite;
  // Normal: the integer bit lands on the exponent field's lowest bit and adds the one the
  // field lacks; a carry out of the fraction moves into the exponent (up to infinity).
  // Denormal: exponent field 0 and a longer shift.
  int shift = 63 - FractionBits;
  Encoding base = 0;
  if (exponent >= 1)
    base = static_cast<Encoding>(exponent - 1) << FractionBits;
  else
    shift += 1 - exponent;
  std::uint64_t kept = 0;
  if (shift < 64) {
    kept = u.Mantissa >> shift;
    const std::uint64_t dropped = u.Mantissa & ((std::uint64_t{1} << shift) - 1);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    if (internals::RoundsUp(dropped, half, (kept & 1) != 0)) ++kept;
  } else if (shift == 64) {
    kept = internals::RoundsUp(u.Mantissa, kHalf, false) ? 1 : 0;  // the kept zero is even
  }
  return sign | (base + static_cast<Encoding>(kept));
}

}  // namespace

bool operator==(SoftExtended a, SoftExtended b) { return Compare(a, b) == Order::Equal; }

bool operator<(SoftExtended a, SoftExtended b) { return Compare(a, b) == Order::Less; }

bool operator<=(SoftExtended a, SoftExtended b) {
  const Order order = Compare(a, b);
  return order == Order::Less || order == Order::Equal;
}

bool SoftExtended::IsNaN() const {
  const Kind kind = Classify(*this).Class;
  return kind == Kind::NaN || kind == Kind::Unsupported;
}

bool SoftExtended::IsInfinite() const { return Classify(*this).Class == Kind::Infinity; }

bool SoftExtended::IsFinite() const {
  const Kind kind = Classify(*this).Class;
  return kind == Kind::Zero || kind == Kind::Finite;
}

double SoftExtended::ToDouble() const {
  const std::uint64_t bits = ToBinary<std::uint64_t, 52, 11>(*this);
  double value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

float SoftExtended::ToFloat() const {
  const std::uint32_t bits = ToBinary<std::uint32_t, 23, 8>(*this);
  float value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

}  // namespace buoyancy

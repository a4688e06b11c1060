#pragma once

// The x87 80-bit layout and the rounding every part of the numbers library shares: written once
// here, used by the software type, the hexadecimal and decimal text and the tests.

#include <cstdint>

#include "extended_bits.h"

namespace buoyancy::internals {

__extension__ typedef unsigned __int128 U128;  // GCC extension; -Wpedantic objects otherwise

// Sign and exponent word: the sign in bit 15, the biased exponent in bits 0-14.
inline constexpr std::uint16_t kSignBit = 0x8000;
inline constexpr std::uint16_t kExponentMask = 0x7FFF;
// The biased exponent of infinities and NaNs; finite values lie below it.
inline constexpr int kMaxExponent = kExponentMask;
// Biased exponent of 1.0: a normal value is Mantissa * 2^(exponent - kExponentBias - 63).
inline constexpr int kExponentBias = 16383;

// The 64-bit mantissa: an explicit integer bit, set in normal values, then 63 fraction bits.
inline constexpr int kMantissaBits = 64;
inline constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
// The first fraction bit: set in a quiet NaN, clear in a signalling one.
inline constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;

// An encoding's fields apart; Exponent is biased, 0 to kMaxExponent.
struct ExtendedFields {
  bool Negative;
  int Exponent;
  std::uint64_t Mantissa;
};

// The fields of an encoding, as they are (nothing normalised or classified).
constexpr ExtendedFields Unpack(ExtendedBits bits) {
  return {(bits.SignExponent & kSignBit) != 0, bits.SignExponent & kExponentMask, bits.Mantissa};
}

// The encoding with these fields; exponent must be 0 to kMaxExponent.
constexpr ExtendedBits Pack(bool negative, int exponent, std::uint64_t mantissa) {
  return {static_cast<std::uint16_t>((negative ? kSignBit : 0) | exponent), mantissa};
}

// The encoding of an infinity.
constexpr ExtendedBits InfinityBits(bool negative) {
  return Pack(negative, kMaxExponent, kIntegerBit);
}

// The quiet NaN without a payload; negative, it is the x87's default NaN ("real indefinite"),
// the result of every invalid operation.
constexpr ExtendedBits QuietNaNBits(bool negative) {
  return Pack(negative, kMaxExponent, kIntegerBit | kQuietBit);
}
inline constexpr ExtendedBits kDefaultNaNBits = QuietNaNBits(true);

// Whether a kept value followed by the dropped bits `rest` rounds up to nearest, ties to even:
// `half` is the weight of the first dropped bit, `odd` whether the kept value is odd.
template <class Bits>
constexpr bool RoundsUp(Bits rest, Bits half, bool odd) {
  return rest > half || (rest == half && odd);
}

// mantissa with the dropped bits `rest` after it (the first weighing `half`) rounded to nearest
// even; a carry out of bit 63 leaves the integer bit and adds one to exponent.
template <class Bits>
constexpr void RoundToNearestEven(std::uint64_t& mantissa, int& exponent, Bits rest, Bits half) {
  if (!RoundsUp(rest, half, (mantissa & 1) != 0) || ++mantissa != 0) return;
  mantissa = kIntegerBit;
  ++exponent;
}

// The one shift-right-and-round step: value / 2^shift rounded to nearest even as a 64-bit
// mantissa, 1 <= shift <= 64 and value < 2^(64 + shift). A carry out of bit 63 leaves the
// integer bit and adds one to exponent, whichever bit of the mantissa that exponent counts from.
constexpr std::uint64_t ShiftRightAndRound(U128 value, int shift, int& exponent) {
  auto mantissa = static_cast<std::uint64_t>(value >> shift);
  // The dropped bits moved to the top of a word, where the first of them weighs 2^63.
  const std::uint64_t rest = static_cast<std::uint64_t>(value) << (64 - shift);
  RoundToNearestEven(mantissa, exponent, rest, std::uint64_t{1} << 63);
  return mantissa;
}

}  // namespace buoyancy::internals

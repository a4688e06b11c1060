// Decimal text to extended value: ParseFloat and TextToFloat.
#include <array>
#include <cstdint>

#include "big_integer.h"
#include "extended_internals.h"
#include "number_text.h"

namespace buoyancy {

namespace {

using internals::BigInt;
using internals::BitLength128;
using internals::BitLength64;
using internals::kExponentBias;
using internals::kLargestSmallPowerOfFive;
using internals::kMantissaBits;
using internals::kSmallPowersOfFive;
using internals::RoundToNearestEven;
using internals::ShiftRightAndRound;
using internals::U128;

constexpr int kLargestFinitePower = 4932;  // 10^4933 is beyond the largest finite value
constexpr int kDivisionStage = 4900;       // divisors beyond 10^4932 go in steps of this size
constexpr int kExponentLimit = 5000;

Extended Infinity() { return Extended::FromBits(internals::InfinityBits(false)); }

// m * 2^e for 0 <= e <= 16320, exactly: a product of the powers 2^(2^i) of e's set bits.
// Built by arithmetic rather than from the encoding, which the hardware type only does fast
// for constants.
Extended ScaledByPowerOfTwo(std::uint64_t m, int e) {
  static const std::array<Extended, 14> powers = [] {
    std::array<Extended, 14> result;
    result[0] = Extended(2);
    for (std::size_t i = 1; i < result.size(); ++i) result[i] = result[i - 1] * result[i - 1];
    return result;
  }();
  Extended value(m);
  for (std::size_t i = 0; e != 0; ++i, e >>= 1) {
    if ((e & 1) != 0) value *= powers[i];
  }
  return value;
}

// The encoding of the extended value nearest 10^n (ties to even), 0 <= n <= 4932.
ExtendedBits PowerOfTenBits(int n) {
  // 10^n = 5^n * 2^n: round 5^n to 64 bits and put 2^n in the exponent.
  std::uint64_t mantissa;
  int exponent;  // of the mantissa's top bit
  if (n <= kLargestSmallPowerOfFive) {
    const std::uint64_t five = kSmallPowersOfFive[static_cast<std::size_t>(n)];
    exponent = BitLength64(five) - 1;
    mantissa = five << (63 - exponent);
  } else {
    const BigInt five = internals::PowerOfFive(n);
    const int length = five.BitLength();
    const int dropped = length - kMantissaBits;
    mantissa = static_cast<std::uint64_t>(five.Bits128(dropped));
    exponent = length - 1;
    // The dropped bits as two: the first of them, and whether any other is set.
    const unsigned rest = ((five.Bits128(dropped - 1) & 1) != 0 ? 2U : 0U) |
                          (five.AnyBitBelow(dropped - 1) ? 1U : 0U);
    RoundToNearestEven(mantissa, exponent, rest, 2U);
  }
  return internals::Pack(false, kExponentBias + exponent + n, mantissa);
}

// The extended value nearest 10^n; infinite above 4932.
Extended PowerOfTen(long long n) {
  if (n > kLargestFinitePower) return Infinity();
  // Up to 10^27 the power is exact: 5^n * 2^n with both factors integers below 2^64.
  if (n <= kLargestSmallPowerOfFive) {
    return Extended(kSmallPowersOfFive[static_cast<std::size_t>(n)]) * Extended(1ULL << n);
  }
  const ExtendedBits bits = PowerOfTenBits(static_cast<int>(n));
  return ScaledByPowerOfTwo(bits.Mantissa, bits.SignExponent - kExponentBias - 63);
}

// The digits read so far as an integer, kept exactly as repeated extended arithmetic
// acc = acc * 10 + digit keeps it: each product and each sum rounded to 64 bits, to nearest even.
// Done in integers because thousands of digits must cost microseconds whichever Extended is used.
class DigitAccumulator {
 public:
  // acc * 10 + digit, each operation rounded.
  void Append(int digit) {
    if (exponent_ >= kBinaryExponentDigitsIgnoredFrom) {
      // The usual case past 20 digits: the digit is below half a unit of the last place of
      // acc * 10, so the sum rounds back to it, and only the product is rounded.
      const U128 product = static_cast<U128>(mantissa_) * 10;
      const int dropped = (product >> 67) != 0 ? 4 : 3;
      exponent_ += dropped;
      mantissa_ = ShiftRightAndRound(product, dropped, exponent_);
      return;
    }
    Round(static_cast<U128>(mantissa_) * 10, exponent_);
    if (digit == 0) return;
    if (exponent_ < kBinaryExponentDigitsIgnoredFrom) {
      Round((static_cast<U128>(mantissa_) << exponent_) + static_cast<unsigned>(digit), 0);
    }
  }

  bool IsZero() const { return mantissa_ == 0; }

  // Whether acc has rounded past the largest finite value, where the arithmetic gives infinity.
  bool IsInfinite() const { return exponent_ > kLargestFiniteExponent; }

  // acc, finite.
  Extended Value() const { return ScaledByPowerOfTwo(mantissa_, exponent_); }

 private:
  // mantissa_ * 2^exponent_ <- value * 2^exponent rounded to 64 significant bits.
  void Round(U128 value, int exponent) {
    const int dropped = BitLength128(value) - kMantissaBits;
    if (dropped <= 0) {
      mantissa_ = static_cast<std::uint64_t>(value);
      exponent_ = exponent;
      return;
    }
    exponent_ = exponent + dropped;
    mantissa_ = ShiftRightAndRound(value, dropped, exponent_);
  }

  // The largest exponent_ of a finite acc: its top bit then has the largest biased exponent.
  static constexpr int kLargestFiniteExponent = internals::kMaxExponent - 1 - kExponentBias - 63;

  // The binary exponent of acc's last unit from which on an added digit (at most 9) is below
  // half of that unit (2^5 / 2 = 16) and rounds away.
  static constexpr int kBinaryExponentDigitsIgnoredFrom = 5;

  // acc = mantissa_ * 2^exponent_; once exponent_ > 0 the mantissa's top bit is set.
  std::uint64_t mantissa_ = 0;
  int exponent_ = 0;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSign(char c) { return c == '+' || c == '-'; }
bool IsExponentMark(char c) { return c == 'E' || c == 'e'; }
// Only the space is skipped around a number; a tab or a no-break space is refused.
bool IsSkipped(char c) { return c == ' '; }

}  // namespace

ConversionError::ConversionError(std::string_view text)
    : std::runtime_error(WithArgument(ConversionMessage, text)),
      message_(WithArgument(ConversionMessage, text)),
      text_(text) {}

const char* MeaningInNumberText(std::string_view character) {
  if (character.size() != 1) return nullptr;
  const char c = character[0];
  if (IsDigit(c)) return "it is a digit";
  if (IsSign(c)) return "it is a sign";
  if (IsExponentMark(c)) return "it marks the exponent";
  if (IsSkipped(c)) return "spaces around a number are skipped";
  return nullptr;
}

std::optional<Extended> ParseFloat(std::string_view text, std::string_view separator) {
  const char* p = text.data();
  const char* const end = p + text.size();
  while (p != end && IsSkipped(*p)) ++p;

  bool negative = false;
  if (p != end && IsSign(*p)) {
    negative = *p == '-';
    ++p;
  }

  DigitAccumulator acc;
  long long decimal_exponent = 0;  // the power of ten acc is scaled by
  bool mantissa_seen = false;
  bool in_fraction = false;
  for (; p != end; ++p) {
    const char c = *p;
    if (IsDigit(c)) {
      mantissa_seen = true;
      acc.Append(c - '0');
      if (in_fraction) --decimal_exponent;
      // No power of ten brings an infinite accumulator back: the text is refused already.
      if (acc.IsInfinite()) return std::nullopt;
    } else if (!in_fraction && !separator.empty() &&
               static_cast<std::size_t>(end - p) >= separator.size() &&
               std::string_view(p, separator.size()) == separator) {
      mantissa_seen = true;
      in_fraction = true;
      p += separator.size() - 1;
    } else {
      break;
    }
  }
  if (!mantissa_seen) return std::nullopt;

  if (p != end && IsExponentMark(*p)) {
    ++p;
    bool exponent_negative = false;
    if (p != end && IsSign(*p)) {
      exponent_negative = *p == '-';
      ++p;
    }
    int exponent = 0;
    for (; p != end && IsDigit(*p); ++p) {
      exponent = exponent * 10 + (*p - '0');
      if (exponent >= kExponentLimit) return std::nullopt;  // also bounds the int
    }
    decimal_exponent += exponent_negative ? -exponent : exponent;
  }

  while (p != end && IsSkipped(*p)) ++p;
  if (p != end) return std::nullopt;

  // Zero whatever the exponent: 0 * 10^5000 must not become 0 * inf.
  const Extended zero(0);
  if (acc.IsZero()) return negative ? -zero : zero;

  // One multiplication or division by the extended power of ten, wherever that power is finite.
  Extended result = acc.Value();
  if (decimal_exponent >= 0) {
    result *= PowerOfTen(decimal_exponent);
  } else {
    long long divisor_exponent = -decimal_exponent;
    if (divisor_exponent > kLargestFinitePower) {
      const Extended stage = PowerOfTen(kDivisionStage);
      while (divisor_exponent > kDivisionStage && result != zero) {
        result /= stage;
        divisor_exponent -= kDivisionStage;
      }
    }
    result /= PowerOfTen(divisor_exponent);
  }
  if (!result.IsFinite()) return std::nullopt;
  return negative ? -result : result;
}

Extended TextToFloat(std::string_view text, std::string_view separator) {
  const std::optional<Extended> value = ParseFloat(text, separator);
  if (!value) throw ConversionError(text);
  return *value;
}

}  // namespace buoyancy

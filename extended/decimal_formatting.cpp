// Extended value to decimal text: FloatToText.
#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "big_integer.h"
#include "extended_internals.h"
#include "number_text.h"

namespace buoyancy {

namespace {

using internals::BigInt;
using internals::kExponentBias;
using internals::U128;

constexpr std::uint64_t kTenTo15 = 1000000000000000ULL;
constexpr std::uint64_t kTenTo16 = 10000000000000000ULL;

// The first 16 significant digits of a positive normal value's exact decimal expansion,
// truncated: value = 0.d1d2...d16... * 10^exponent.
struct TruncatedDigits {
  std::uint64_t digits;  // d1..d16 as an integer, 10^15 <= digits < 10^16
  int exponent;
};

constexpr U128 PowerOfTen128(int n) {
  U128 p = 1;
  for (int i = 0; i < n; ++i) p *= 10;
  return p;
}

template <std::size_t... I>
constexpr auto MakePowers128(std::index_sequence<I...>) {
  return std::array<U128, sizeof...(I)>{PowerOfTen128(static_cast<int>(I))...};
}

// floor(b * log10(2)) for any binary exponent of an extended value.
int FloorLog10OfPowerOfTwo(int b) {
  // 661971961083 / 2^41 is log10(2) rounded down; exact for |b| < 16500.
  return static_cast<int>((static_cast<long long>(b) * 661971961083LL) >> 41);
}

// floor(m * 2^e * 10^s) for 2^-13 <= m * 2^e < 2^128 (m with its top bit set), where it needs
// nothing wider than 128 bits. s is such that the result has 16 or 17 digits.
U128 ScaleNarrow(std::uint64_t m, int e, int s) {
  static constexpr auto kPowers = MakePowers128(std::make_index_sequence<24>{});
  if (s >= 0) {
    // s <= 19 here, so m * 10^s < 2^128; e is negative since the value < 10^17 < 2^63.
    return (static_cast<U128>(m) * kPowers[static_cast<std::size_t>(s)]) >>
           static_cast<unsigned>(-e);
  }
  // floor(value / 10^-s) == floor(floor(value) / 10^-s); -s <= 23 for values < 2^128.
  const U128 whole = e < 0 ? static_cast<U128>(m >> static_cast<unsigned>(-e))
                           : static_cast<U128>(m) << static_cast<unsigned>(e);
  return whole / kPowers[static_cast<std::size_t>(-s)];
}

// The same for any normal value, in big integers: 10^s = 5^s * 2^s.
U128 ScaleWide(std::uint64_t m, int e, int s) {
  if (s >= 0) {
    // A small value: floor(m * 5^s / 2^-(e + s)), and e + s < 0 below 2^-13.
    BigInt scaled = internals::PowerOfFive(s);
    scaled.MultiplyBy(m);
    return scaled.Bits128(-(e + s));
  }
  // A large value: floor(m * 2^(e - t) / 5^t) with t = -s, and e - t > 0 above 2^128.
  const int t = -s;
  const BigInt numerator = BigInt::Shifted(m, e - t);
  const BigInt divisor = internals::PowerOfFive(t);
  // The quotient is below 2^58; the top 64 bits of the divisor and the matching bits of the
  // numerator estimate it within one, and the exact products settle it.
  const int shift = std::max(divisor.BitLength() - 64, 0);
  std::uint64_t quotient =
      static_cast<std::uint64_t>(numerator.Bits128(shift) / divisor.Bits128(shift));
  BigInt product = divisor;
  product.MultiplyBy(quotient);
  while (Compare(product, numerator) > 0) {
    product.Subtract(divisor);
    --quotient;
  }
  for (;;) {
    BigInt next = product;
    next.Add(divisor);
    if (Compare(next, numerator) > 0) break;
    product = next;
    ++quotient;
  }
  return quotient;
}

TruncatedDigits Truncate(std::uint64_t m, int binary_exponent) {
  const int e = binary_exponent - 63;
  // The value lies in [2^b, 2^(b+1)), so its decimal exponent is k + 1 or k + 2.
  const int k = FloorLog10OfPowerOfTwo(binary_exponent);
  const int s = 15 - k;  // floor(value * 10^s) has 16 or 17 digits
  const bool narrow = binary_exponent >= -13 && binary_exponent < 128;
  U128 scaled = narrow ? ScaleNarrow(m, e, s) : ScaleWide(m, e, s);
  int exponent = k + 1;
  if (scaled >= kTenTo16) {
    scaled /= 10;
    ++exponent;
  }
  return TruncatedDigits{static_cast<std::uint64_t>(scaled), exponent};
}

}  // namespace

std::string FloatToText(Extended extended, std::string_view separator) {
  // Arithmetic gives the canonical encoding: pseudo-denormals come out normalised and
  // unnormals as NaN, so the bit fields read below mean what they say.
  const Extended value = extended + Extended(0);
  if (value.IsNaN()) return "NAN";
  if (value.IsInfinite()) return value.SignBit() ? "-INF" : "INF";
  const internals::ExtendedFields fields = internals::Unpack(value.Bits());
  if (fields.Exponent == 0) return "0";  // zero or subnormal

  const TruncatedDigits truncated = Truncate(fields.Mantissa, fields.Exponent - kExponentBias);

  // Fifteen digits, rounded half up on the sixteenth.
  std::uint64_t digits = truncated.digits / 10;
  int exponent = truncated.exponent;
  if (truncated.digits % 10 >= 5 && ++digits == kTenTo15) {
    digits /= 10;
    ++exponent;
  }
  char digit_text[15];
  int count = 15;
  while (digits % 10 == 0) {
    digits /= 10;
    --count;
  }
  for (int i = count - 1; i >= 0; --i) {
    digit_text[i] = static_cast<char>('0' + digits % 10);
    digits /= 10;
  }

  std::string text;
  text.reserve(24 + separator.size());
  if (value.SignBit()) text += '-';
  if (exponent >= -3 && exponent <= 15) {
    if (exponent <= 0) {
      text += '0';
      text += separator;
      text.append(static_cast<std::size_t>(-exponent), '0');
      text.append(digit_text, static_cast<std::size_t>(count));
    } else if (count <= exponent) {
      text.append(digit_text, static_cast<std::size_t>(count));
      text.append(static_cast<std::size_t>(exponent - count), '0');
    } else {
      text.append(digit_text, static_cast<std::size_t>(exponent));
      text += separator;
      text.append(digit_text + exponent, static_cast<std::size_t>(count - exponent));
    }
  } else {
    text += digit_text[0];
    if (count > 1) {
      text += separator;
      text.append(digit_text + 1, static_cast<std::size_t>(count - 1));
    }
    text += 'E';
    text += std::to_string(exponent - 1);
  }
  return text;
}

}  // namespace buoyancy

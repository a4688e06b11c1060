#include "number_text.h"

#include <algorithm>
#include <array>
#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <utility>

namespace buoyancy {

namespace {

static_assert(std::numeric_limits<long double>::digits == 64,
              "the text conversions assume the x87 80-bit format");

__extension__ typedef unsigned __int128 u128;  // GCC extension; -Wpedantic otherwise objects

// 10^0..10^27 all fit the 64-bit mantissa (5^27 < 2^64), so these literals are exact.
constexpr long double kExactPowers[] = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,
    1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L,
    1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};
constexpr int kLargestExactPower = 27;

// Past this the accumulator only keeps the magnitude; 10^4000 times any digit stays finite.
constexpr long double kStopAccumulating = 1e4000L;
// 10^4933 is beyond LDBL_MAX; larger divisors are applied in steps of this size.
constexpr int kLargestFinitePower = 4932;
constexpr int kDivisionStage = 4900;
constexpr int kExponentLimit = 5000;

// The long double nearest 10^n, n >= 0; infinite above kLargestFinitePower.
long double PowerOfTen(long long n) {
  if (n <= kLargestExactPower) return kExactPowers[n];
  if (n > kLargestFinitePower) return std::numeric_limits<long double>::infinity();
  // No decimal point in the text, so the locale does not matter; glibc rounds correctly.
  char text[16];
  std::snprintf(text, sizeof text, "1e%lld", n);
  return std::strtold(text, nullptr);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

namespace {

std::string ConversionMessage(std::string_view text) {
  return "'" + std::string(text) + "' is not a valid floating point value.";
}

}  // namespace

ConversionError::ConversionError(std::string_view text)
    : std::runtime_error(ConversionMessage(text)), message_(ConversionMessage(text)) {}

std::optional<long double> ParseNative(std::string_view text, std::string_view separator) {
  const char* p = text.data();
  const char* const end = p + text.size();
  while (p != end && *p == ' ') ++p;

  bool negative = false;
  if (p != end && (*p == '+' || *p == '-')) {
    negative = *p == '-';
    ++p;
  }

  long double acc = 0.0L;
  long long decimal_exponent = 0;  // the power of ten acc is scaled by
  bool mantissa_seen = false;
  bool in_fraction = false;
  for (; p != end; ++p) {
    const char c = *p;
    if (IsDigit(c)) {
      mantissa_seen = true;
      if (acc < kStopAccumulating) {
        acc = acc * 10.0L + static_cast<long double>(c - '0');
        if (in_fraction) --decimal_exponent;
      } else if (!in_fraction) {
        ++decimal_exponent;
      }
    } else if (!in_fraction && !separator.empty() &&
               std::string_view(p, static_cast<std::size_t>(end - p)).substr(0, separator.size()) ==
                   separator) {
      mantissa_seen = true;
      in_fraction = true;
      p += separator.size() - 1;
    } else {
      break;
    }
  }
  if (!mantissa_seen) return std::nullopt;

  if (p != end && (*p == 'E' || *p == 'e')) {
    ++p;
    bool exponent_negative = false;
    if (p != end && (*p == '+' || *p == '-')) {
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

  while (p != end && *p == ' ') ++p;
  if (p != end) return std::nullopt;

  // Zero whatever the exponent: 0 * 10^5000 must not become 0 * inf.
  if (acc == 0.0L) return negative ? -0.0L : 0.0L;

  long double result = acc;
  if (decimal_exponent >= 0) {
    result *= PowerOfTen(decimal_exponent);
  } else {
    long long divisor_exponent = -decimal_exponent;
    if (divisor_exponent > kDivisionStage) {
      const long double stage = PowerOfTen(kDivisionStage);
      while (divisor_exponent > kDivisionStage && result != 0.0L) {
        result /= stage;
        divisor_exponent -= kDivisionStage;
      }
    }
    result /= PowerOfTen(divisor_exponent);
  }
  if (!std::isfinite(result)) return std::nullopt;
  return negative ? -result : result;
}

std::optional<Extended> ParseFloat(std::string_view text, std::string_view separator) {
  const std::optional<long double> value = ParseNative(text, separator);
  if (!value) return std::nullopt;
  return Extended::FromNative(*value);
}

Extended TextToFloat(std::string_view text, std::string_view separator) {
  const std::optional<Extended> value = ParseFloat(text, separator);
  if (!value) throw ConversionError(text);
  return *value;
}

namespace {

constexpr std::uint64_t kTenTo15 = 1000000000000000ULL;
constexpr std::uint64_t kTenTo16 = 10000000000000000ULL;

// The first 16 significant digits of a positive normal value's exact decimal expansion,
// truncated: value = 0.d1d2...d16... * 10^exponent.
struct TruncatedDigits {
  std::uint64_t digits;  // d1..d16 as an integer, 10^15 <= digits < 10^16
  int exponent;
};

constexpr u128 PowerOfTen128(int n) {
  u128 p = 1;
  for (int i = 0; i < n; ++i) p *= 10;
  return p;
}

template <std::size_t... I>
constexpr auto MakePowers128(std::index_sequence<I...>) {
  return std::array<u128, sizeof...(I)>{PowerOfTen128(static_cast<int>(I))...};
}

// floor(b * log10(2)) for any binary exponent of a long double.
int FloorLog10OfPowerOfTwo(int b) {
  // 661971961083 / 2^41 is log10(2) rounded down; exact for |b| < 16500.
  return static_cast<int>((static_cast<long long>(b) * 661971961083LL) >> 41);
}

// Exact integer arithmetic for 2^-13 <= value < 2^128: value = m * 2^e with a 64-bit m, and
// floor(value * 10^s) fits 128 bits there. Returns false outside that range.
bool TruncateFast(std::uint64_t m, int binary_exponent, TruncatedDigits& out) {
  static constexpr auto kPowers = MakePowers128(std::make_index_sequence<24>{});
  const int e = binary_exponent - 63;
  // value lies in [2^b, 2^(b+1)), so its decimal exponent is k or k + 1.
  const int k = FloorLog10OfPowerOfTwo(binary_exponent);
  if (k < -4 || e > 64) return false;
  const int s = 15 - k;  // floor(value * 10^s) has 16 or 17 digits
  u128 scaled;
  if (s >= 0) {
    // s <= 19 here, so m * 10^s < 2^128; e is negative since value < 10^17 < 2^63.
    scaled = (static_cast<u128>(m) * kPowers[static_cast<std::size_t>(s)]) >>
             static_cast<unsigned>(-e);
  } else {
    // floor(value / 10^-s) == floor(floor(value) / 10^-s); -s <= 23 for value < 2^128.
    const u128 whole = e < 0 ? static_cast<u128>(m >> static_cast<unsigned>(-e))
                             : static_cast<u128>(m) << static_cast<unsigned>(e);
    scaled = whole / kPowers[static_cast<std::size_t>(-s)];
  }
  int exponent = k + 1;
  if (scaled >= kTenTo16) {
    scaled /= 10;
    ++exponent;
  }
  out.digits = static_cast<std::uint64_t>(scaled);
  out.exponent = exponent;
  return true;
}

// Any magnitude: glibc's printf honours the rounding mode, so rounding toward zero gives the
// exactly truncated digits. The locale may change the decimal point, so only digits are read.
TruncatedDigits TruncateByPrintf(long double value) {
  char text[64];
  const int saved_mode = std::fegetround();
  std::fesetround(FE_TOWARDZERO);
  std::snprintf(text, sizeof text, "%.15Le", value);
  std::fesetround(saved_mode);

  TruncatedDigits out{0, 0};
  const char* p = text;
  int count = 0;
  for (; *p != '\0' && *p != 'e'; ++p) {
    if (IsDigit(*p) && count < 16) {
      out.digits = out.digits * 10 + static_cast<std::uint64_t>(*p - '0');
      ++count;
    }
  }
  out.exponent = std::atoi(p + (*p == 'e' ? 1 : 0)) + 1;
  return out;
}

}  // namespace

std::string FloatToText(Extended extended, std::string_view separator) {
  long double value = extended.Native();
  // Arithmetic gives the canonical encoding: pseudo-denormals come out normalised and
  // unnormals as NaN, so the bit fields read below mean what they say.
  value += 0.0L;
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  const long double magnitude = std::fabs(value);
  if (magnitude < LDBL_MIN) return "0";

  std::uint64_t mantissa;
  std::uint16_t sign_and_exponent;
  std::memcpy(&mantissa, &magnitude, sizeof mantissa);
  std::memcpy(&sign_and_exponent, reinterpret_cast<const char*>(&magnitude) + 8,
              sizeof sign_and_exponent);
  const int binary_exponent = (sign_and_exponent & 0x7FFF) - 16383;

  TruncatedDigits truncated;
  if (!TruncateFast(mantissa, binary_exponent, truncated)) {
    truncated = TruncateByPrintf(magnitude);
  }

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

  char text[48];
  char* out = text;
  if (value < 0) *out++ = '-';
  if (exponent >= -3 && exponent <= 15) {
    if (exponent <= 0) {
      *out++ = '0';
      out = std::copy(separator.begin(), separator.end(), out);
      for (int i = exponent; i < 0; ++i) *out++ = '0';
      out = std::copy(digit_text, digit_text + count, out);
    } else if (count <= exponent) {
      out = std::copy(digit_text, digit_text + count, out);
      for (int i = count; i < exponent; ++i) *out++ = '0';
    } else {
      out = std::copy(digit_text, digit_text + exponent, out);
      out = std::copy(separator.begin(), separator.end(), out);
      out = std::copy(digit_text + exponent, digit_text + count, out);
    }
  } else {
    *out++ = digit_text[0];
    if (count > 1) {
      out = std::copy(separator.begin(), separator.end(), out);
      out = std::copy(digit_text + 1, digit_text + count, out);
    }
    *out++ = 'E';
    int shown = exponent - 1;
    if (shown < 0) {
      *out++ = '-';
      shown = -shown;
    }
    char reversed[8];
    int length = 0;
    do {
      reversed[length++] = static_cast<char>('0' + shown % 10);
      shown /= 10;
    } while (shown != 0);
    while (length > 0) *out++ = reversed[--length];
  }
  return std::string(text, static_cast<std::size_t>(out - text));
}

}  // namespace buoyancy

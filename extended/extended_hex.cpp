/*
 * Writes extended values as hexadecimal text and reads them back, working on the sign, exponent
 * and mantissa fields directly, so no step rounds. The leading digit holds the top four mantissa
 * bits, integer bit included, so a normal value starts with 8 to f: 1 is written 0x8p-3. The
 * reader undoes the same exponent shift and answers nullopt for text it refuses. A NaN keeps its
 * sign but not its payload.
 */
#include "extended_hex.h"

#include <cstdint>

#include "extended_internals.h"

namespace buoyancy {

namespace {

using internals::kExponentBias;
using internals::kIntegerBit;
using internals::kMaxExponent;

// The leading hex digit holds four mantissa bits, so its binary exponent is three below the
// value's own.
constexpr int kLeadingDigitShift = 3;

char HexDigit(unsigned value) {
  return static_cast<char>(value < 10 ? '0' + value : 'a' + (value - 10));
}

// The -1 for other characters is what ends the mantissa loop in ParseHexText, normally at the p.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string ToHexText(Extended value) {
  const internals::ExtendedFields fields = internals::Unpack(value.Bits());
  const int biased = fields.Exponent;
  // At most "-0x" + 16 digits + "." + "p-16385": 28 characters.
  char text[32];
  char* out = text;
  if (fields.Negative) *out++ = '-';
  if (biased == kMaxExponent) {
    // The shift drops the explicit integer bit; an infinity has no other mantissa bit set.
    const bool infinite = (fields.Mantissa << 1) == 0;
    for (const char* word = infinite ? "inf" : "nan"; *word != '\0'; ++word) *out++ = *word;
    return std::string(text, static_cast<std::size_t>(out - text));
  }
  *out++ = '0';
  *out++ = 'x';
  if (biased == 0 && fields.Mantissa == 0) {
    for (const char* rest = "0p+0"; *rest != '\0'; ++rest) *out++ = *rest;
    return std::string(text, static_cast<std::size_t>(out - text));
  }
  *out++ = HexDigit(static_cast<unsigned>(fields.Mantissa >> 60));
  std::uint64_t fraction = fields.Mantissa << 4;
  if (fraction != 0) *out++ = '.';
  // Stops once no set bits remain, so trailing zeros are left out; at most fifteen digits follow
  // the point.
  for (; fraction != 0; fraction <<= 4) *out++ = HexDigit(static_cast<unsigned>(fraction >> 60));
  // Subnormals carry the smallest normal exponent.
  int exponent = (biased == 0 ? 1 : biased) - kExponentBias - kLeadingDigitShift;
  *out++ = 'p';
  *out++ = exponent < 0 ? '-' : '+';
  if (exponent < 0) exponent = -exponent;
  char digits[8];
  int count = 0;
  // Digits come out lowest first and are copied in reverse below. The body runs at least once, so
  // exponent 0 still gives a digit.
  do {
    digits[count++] = static_cast<char>('0' + exponent % 10);
    exponent /= 10;
  } while (exponent != 0);
  while (count > 0) *out++ = digits[--count];
  return std::string(text, static_cast<std::size_t>(out - text));
}

std::optional<Extended> ParseHexText(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text == "inf") return Extended::FromBits(internals::InfinityBits(negative));
  if (text == "nan") return Extended::FromBits(internals::QuietNaNBits(negative));
  if (text.substr(0, 2) != "0x" && text.substr(0, 2) != "0X") return std::nullopt;
  text.remove_prefix(2);

  // Up to 16 hex digits: one before the point, fifteen after it.
  std::uint64_t mantissa = 0;
  int digits = 0;
  bool leading = true;
  std::size_t i = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    // A second point is not taken here: it ends the loop as a non-digit and is refused where the p
    // is expected.
    if (c == '.' && leading) {
      if (digits != 1) return std::nullopt;
      leading = false;
      continue;
    }
    const int v = HexValue(c);
    if (v < 0) break;
    if (++digits > 16) return std::nullopt;
    // The first digit lands in bits 60 to 63 and the sixteenth in bits 0 to 3, so omitted digits
    // count as zeros.
    mantissa |= static_cast<std::uint64_t>(v) << (64 - 4 * digits);
  }
  if (digits == 0 || (leading && digits != 1)) return std::nullopt;
  // Requires a character after the p as well, so the sign test below stays within the text.
  if (i + 2 > text.size() || (text[i] != 'p' && text[i] != 'P')) return std::nullopt;
  ++i;
  const bool exponentNegative = text[i] == '-';
  if (text[i] == '-' || text[i] == '+') ++i;
  if (i == text.size()) return std::nullopt;
  long exponent = 0;
  for (; i < text.size(); ++i) {
    const int v = text[i] >= '0' && text[i] <= '9' ? text[i] - '0' : -1;
    // Testing before the multiplication keeps the exponent at or below 1000009, which fits a
    // 32-bit long.
    if (v < 0 || exponent > 100000) return std::nullopt;
    exponent = exponent * 10 + v;
  }
  if (exponentNegative) exponent = -exponent;

  // Zero is accepted with whatever exponent was written, and keeps its sign.
  if (mantissa == 0) return Extended::FromBits(internals::Pack(negative, 0, 0));
  const long biased = exponent + kExponentBias + kLeadingDigitShift;
  const bool integerBit = (mantissa & kIntegerBit) != 0;
  // Only the encodings ToHexText writes: normals with the integer bit, subnormals without it.
  if (integerBit && biased >= 1 && biased < kMaxExponent) {
    return Extended::FromBits(internals::Pack(negative, static_cast<int>(biased), mantissa));
  }
  // A subnormal is written with exponent -16385 or, in biased form, 1, but its exponent field is
  // stored as 0.
  if (!integerBit && biased == 1) return Extended::FromBits(internals::Pack(negative, 0, mantissa));
  return std::nullopt;
}

}  // namespace buoyancy

// libFuzzer target for the number text conversions. The first byte picks the separator (bit 0:
// comma, else point; bit 2: the two-byte U+066B instead) and the mode (bit 1: write); the rest is a
// text to read, or the ten bytes of an extended value to write and read back.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "fpu_environment.h"
#include "number_text.h"

namespace {

using buoyancy::Extended;
using buoyancy::FloatToText;
using buoyancy::ParseFloat;

constexpr std::string_view kSeparators[] = {".", ",", "\xD9\xAB"};

[[noreturn]] void Fail(const char* what, std::string_view text) {
  std::fprintf(stderr, "%s: '%.*s'\n", what, static_cast<int>(text.size()), text.data());
  std::abort();
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The shape of an acceptable text, checked independently of the reader: spaces, one sign,
// digits and at most one separator (at least one of them), an optional exponent below 5000
// in magnitude, spaces.
enum class Shape { Refused, Number };

// Every digit is gathered in extended precision and an infinite total refuses the text: below
// 4,933 significant digits it stays under 10^4932 and finite, above them it passes the largest
// finite value (about 1.19E4932) whatever the rounding of each step.
constexpr std::size_t kSignificantDigitsThatMayOverflow = 4933;

struct ShapeAndDigits {
  Shape shape;
  std::size_t significantDigits;  // before the exponent, from the first non-zero one
};

ShapeAndDigits ShapeOf(std::string_view t, std::string_view separator) {
  constexpr ShapeAndDigits refused{Shape::Refused, 0};
  std::size_t i = 0;
  while (i < t.size() && t[i] == ' ') ++i;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  bool any = false;
  bool separatorSeen = false;
  std::size_t significant = 0;
  while (i < t.size()) {
    if (IsDigit(t[i])) {
      any = true;
      if (significant > 0 || t[i] != '0') ++significant;
      ++i;
    } else if (!separatorSeen && t.compare(i, separator.size(), separator) == 0) {
      separatorSeen = true;
      any = true;
      i += separator.size();
    } else {
      break;
    }
  }
  if (!any) return refused;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t digitsStart = i;
    while (i < t.size() && IsDigit(t[i])) ++i;
    std::string_view digits = t.substr(digitsStart, i - digitsStart);
    while (!digits.empty() && digits.front() == '0') digits.remove_prefix(1);
    if (digits.size() > 4 || (digits.size() == 4 && std::atoi(std::string(digits).c_str()) >= 5000))
      return refused;
  }
  while (i < t.size() && t[i] == ' ') ++i;
  return i == t.size() ? ShapeAndDigits{Shape::Number, significant} : refused;
}

// |a - b| / |b|.
double RelativeDifference(Extended a, Extended b) { return ((a - b) / b).Abs().ToDouble(); }

#if defined(__x86_64__)
// The value of a well-shaped text, read by the C library (x87 hardware only).
long double LibraryValue(std::string_view t, std::string_view separator) {
  std::string copy(t);
  const std::size_t at = copy.find(separator);
  if (at != std::string::npos) copy.replace(at, separator.size(), ".");
  return std::strtold(copy.c_str(), nullptr);
}

Extended ToExtended(long double value) {
  std::uint64_t mantissa;
  std::uint16_t signExponent;
  std::memcpy(&mantissa, &value, sizeof mantissa);
  std::memcpy(&signExponent, reinterpret_cast<const char*>(&value) + 8, sizeof signExponent);
  return Extended::FromBits(signExponent, mantissa);
}
#endif

void CheckReading(std::string_view text, std::string_view separator) {
  const std::optional<Extended> value = ParseFloat(text, separator);
  if (value && !value->IsFinite()) Fail("non-finite result", text);
  const auto [shape, digits] = ShapeOf(text, separator);
  if (shape == Shape::Refused && value) Fail("accepted a text of the wrong shape", text);
  if (digits > kSignificantDigitsThatMayOverflow && value)
    Fail("accepted digits beyond the largest finite value", text);
#if defined(__x86_64__)
  const long double library = LibraryValue(text, separator);
  if (shape == Shape::Number && !value && digits < kSignificantDigitsThatMayOverflow) {
    // The one other reason to refuse is a result that overflows.
    if (library > -1e4931L && library < 1e4931L) Fail("refused a number", text);
  }
  if (value && library - library == 0) {
    const Extended expected = ToExtended(library);
    // 1e-15 relative, and about 1e-4940 absolute for the subnormals: there the reading's one
    // division rounds to fewer bits, and divisors beyond 10^4932 go in stages, each rounded.
    const Extended relative = Extended(1) / Extended(1000000000000000);
    const Extended absolute = Extended::FromBits(0x0000, 0x0000000800000000);
    if ((*value - expected).Abs() > expected.Abs() * relative + absolute) {
      Fail("read far off", text);
    }
  }
#endif
}

void CheckRoundTrip(Extended x, std::string_view separator) {
  if (!x.IsFinite()) return;
  const std::string text = FloatToText(x, separator);
  const std::optional<Extended> back = ParseFloat(text, separator);
  if (!back) Fail("written text is refused", text);
  if (x.Abs() < Extended::FromBits(0x0001, 0x8000000000000000)) {
    if (text != "0") Fail("subnormal not written as 0", text);
    return;
  }
  // Within half a unit of the fifteenth digit (|x| * 5e-15 is at least that), plus the
  // reading's own rounding of up to half an extended ulp...
  if (RelativeDifference(*back, x) > 5e-15 + 0x1p-63) Fail("rounded too far", text);
  // ...and already rounded: writing it again gives the same text (above 1e-4931, where the
  // reading still has all its bits).
  if (back->Abs() >= Extended::FromBits(0x0004, 0x8000000000000000) &&
      FloatToText(*back, separator) != text)
    Fail("round trip changed the text", text);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  buoyancy::SetProgramFloatingPointEnvironment();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view separator = (data[0] & 4) != 0 ? kSeparators[2] : kSeparators[data[0] & 1];
  const bool writeMode = (data[0] & 2) != 0;
  const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  if (writeMode) {
    if (rest.size() < 10) return 0;
    std::uint64_t mantissa;
    std::uint16_t signExponent;
    std::memcpy(&mantissa, rest.data(), sizeof mantissa);
    std::memcpy(&signExponent, rest.data() + 8, sizeof signExponent);
    // Arbitrary bytes include encodings arithmetic never makes (pseudo-denormals, unnormals);
    // one addition turns them into the values the program could hold.
    CheckRoundTrip(Extended::FromBits(signExponent, mantissa) + Extended(0), separator);
  } else {
    CheckReading(rest, separator);
  }
  return 0;
}

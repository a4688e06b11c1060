// libFuzzer target for the number text conversions. The first byte picks the separator and the
// mode; the rest is a text to read, or the ten bytes of an extended value to write and read back.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "fpu_environment.h"
#include "number_text.h"

namespace {

using buoyancy::FloatToText;
using buoyancy::ParseFloat;

[[noreturn]] void Fail(const char* what, std::string_view text) {
  std::fprintf(stderr, "%s: '%.*s'\n", what, static_cast<int>(text.size()), text.data());
  std::abort();
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The shape of an acceptable text, checked independently of the reader: spaces, one sign,
// digits and at most one separator (at least one of them), an optional exponent below 5000
// in magnitude, spaces.
enum class Shape { Refused, Number };

Shape ShapeOf(std::string_view t, char separator) {
  std::size_t i = 0;
  while (i < t.size() && t[i] == ' ') ++i;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  bool any = false;
  bool separatorSeen = false;
  for (; i < t.size(); ++i) {
    if (IsDigit(t[i])) {
      any = true;
    } else if (t[i] == separator && !separatorSeen) {
      separatorSeen = true;
      any = true;
    } else {
      break;
    }
  }
  if (!any) return Shape::Refused;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t digitsStart = i;
    while (i < t.size() && IsDigit(t[i])) ++i;
    std::string_view digits = t.substr(digitsStart, i - digitsStart);
    while (!digits.empty() && digits.front() == '0') digits.remove_prefix(1);
    if (digits.size() > 4 || (digits.size() == 4 && std::atoi(std::string(digits).c_str()) >= 5000))
      return Shape::Refused;
  }
  while (i < t.size() && t[i] == ' ') ++i;
  return i == t.size() ? Shape::Number : Shape::Refused;
}

// The magnitude of a well-shaped text, read by the C library.
long double LibraryValue(std::string_view t, char separator) {
  std::string copy(t);
  for (char& c : copy) {
    if (c == separator) c = '.';
  }
  return std::strtold(copy.c_str(), nullptr);
}

void CheckReading(std::string_view text, char separator) {
  const auto value = ParseFloat(text, separator);
  if (value && !std::isfinite(*value)) Fail("non-finite result", text);
  const Shape shape = ShapeOf(text, separator);
  if (shape == Shape::Refused && value) Fail("accepted a text of the wrong shape", text);
  if (shape == Shape::Number && !value) {
    // The one other reason to refuse is overflow.
    if (std::fabs(LibraryValue(text, separator)) < 1e4931L) Fail("refused a number", text);
  }
  if (value && std::isfinite(LibraryValue(text, separator))) {
    const long double expected = LibraryValue(text, separator);
    const long double difference = std::fabs(*value - expected);
    if (difference > std::fabs(expected) * 1e-15L + 1e-4940L) Fail("read far off", text);
  }
}

void CheckRoundTrip(long double x, char separator) {
  if (!std::isfinite(x)) return;
  const std::string text = FloatToText(x, separator);
  const auto back = ParseFloat(text, separator);
  if (!back) Fail("written text is refused", text);
  if (std::fabs(x) < LDBL_MIN) {
    if (text != "0") Fail("subnormal not written as 0", text);
    return;
  }
  // Within half a unit of the fifteenth digit (|x| * 5e-15 is at least that), plus the
  // reading's own rounding of up to half an extended ulp...
  if (std::fabs(*back - x) > std::fabs(x) * (5e-15L + 0x1p-63L)) Fail("rounded too far", text);
  // ...and already rounded: writing it again gives the same text.
  if (std::fabs(*back) >= 1e-4931L && FloatToText(*back, separator) != text)
    Fail("round trip changed the text", text);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  buoyancy::SetProgramFloatingPointEnvironment();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const char separator = (data[0] & 1) != 0 ? ',' : '.';
  const bool writeMode = (data[0] & 2) != 0;
  const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  if (writeMode) {
    if (rest.size() < 10) return 0;
    long double x = 0;
    std::memcpy(&x, rest.data(), 10);
    // Arbitrary bytes include encodings arithmetic never makes (pseudo-denormals, unnormals);
    // one addition turns them into the values the program could hold.
    volatile long double zero = 0.0L;
    CheckRoundTrip(x + zero, separator);
  } else {
    CheckReading(rest, separator);
  }
  return 0;
}

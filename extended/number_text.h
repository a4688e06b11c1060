#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "extended.h"

namespace buoyancy {

// What the user sees for a text that does not read as a number, %1 standing for the text as
// typed. The program's own words: translations take it as their source.
inline constexpr const char* ConversionMessage = "'%1' is not a valid floating point value.";

// `message` (UTF-8) with its first "%1" replaced by `argument` as it stands, a "%1" or NUL in
// the argument included; `message` unchanged when it has no "%1".
std::string WithArgument(std::string_view message, std::string_view argument);

// A text that does not read as a number. Message() is what the user sees:
// "'<text as typed>' is not a valid floating point value."
class ConversionError : public std::runtime_error {
 public:
  explicit ConversionError(std::string_view text);
  // The whole message; unlike what(), it survives a NUL in the text.
  const std::string& Message() const { return message_; }
  // The refused text as typed.
  const std::string& Text() const { return text_; }

 private:
  std::string message_;
  std::string text_;
};

// The separator is the one character the locale gives as its decimal separator, UTF-8 encoded.

// Reads a decimal number written with the given separator: surrounding spaces, one sign, digits
// with at most one separator, an optional exponent (E or e, sign, digits; magnitude below 5000).
// Empty if the text is refused; never infinite or NaN.
// The value: every digit gathered as repeated extended arithmetic gathers them (acc * 10 + digit,
// each step rounded), then multiplied or divided once by the extended value nearest 10^n. Beyond
// 10^4932, the largest finite power, a divisor goes as 10^4900 as often as needed until at most
// 10^4900 is left, then that rest. Digits that gather past the largest finite value, or a result
// beyond it, refuse the text.
std::optional<Extended> ParseFloat(std::string_view text, std::string_view separator);

// Why a character (UTF-8) cannot serve as the separator because ParseFloat already reads it
// ("it is a digit", ...); nullptr for a character it gives no meaning to.
const char* MeaningInNumberText(std::string_view character);

// ParseFloat, throwing ConversionError when the text is refused.
Extended TextToFloat(std::string_view text, std::string_view separator);

// The value in the general format with 15 significant digits: fixed form for decimal exponents
// -3..15, otherwise scientific ("1E-5", "1,5E20"); zero and subnormals give "0".
std::string FloatToText(Extended value, std::string_view separator);

}  // namespace buoyancy

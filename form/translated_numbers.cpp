/*
 * Swaps the decimal mark inside numbers of translated text, copying other bytes unchanged so
 * multi-byte UTF-8 characters stay whole.
 */
#include "translated_numbers.h"

namespace buoyancy {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string WithDecimalSeparator(std::string_view text, std::string_view separator) {
  std::string written;
  written.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // The bounds tests come first so that both neighbours exist; with a comma as separator, "0.5
    // m." becomes "0,5 m.", keeping its final point.
    if ((c == '.' || c == ',') && i > 0 && i + 1 < text.size() && IsDigit(text[i - 1]) &&
        IsDigit(text[i + 1])) {
      written += separator;
    } else {
      written += c;
    }
  }
  return written;
}

std::string ShownTranslation(std::string_view source, std::string_view translated,
                             std::string_view separator) {
  if (translated == source) return std::string(source);
  return WithDecimalSeparator(translated, separator);
}

}  // namespace buoyancy

#include "separator_check.h"

#include <cstdio>

#include "number_text.h"

namespace buoyancy::trace {

namespace {

// The bytes as hexadecimal pairs ("C0 80"): a malformed sequence is not fit to print.
std::string Hex(const std::string& bytes) {
  std::string hex;
  for (const char byte : bytes) {
    char pair[4];
    std::snprintf(pair, sizeof pair, "%02X",
                  static_cast<unsigned>(static_cast<unsigned char>(byte)));
    hex += (hex.empty() ? "" : " ") + std::string(pair);
  }
  return hex;
}

// Reads the character at text[at], advancing at past it; on a malformed sequence returns
// what is wrong with it instead.
const char* ReadCharacter(const std::string& text, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at++]);
  if (lead < 0x80) return nullptr;
  // The lead byte announces the length; C0, C1 and F5 to F7 are read too, to name the fault.
  const std::size_t length = lead >= 0xC0 && lead < 0xE0   ? 2
                             : lead >= 0xE0 && lead < 0xF0 ? 3
                             : lead >= 0xF0 && lead < 0xF8 ? 4
                                                           : 0;
  if (length == 0 || text.size() - at < length - 1) return "a malformed sequence";
  char32_t value = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[at++]);
    if ((next & 0xC0) != 0x80) return "a malformed sequence";
    value = (value << 6) | (next & 0x3F);
  }
  static constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (value < Smallest[length]) return "an overlong encoding";
  if (value >= 0xD800 && value <= 0xDFFF) return "a UTF-16 surrogate";
  if (value > 0x10FFFF) return "past U+10FFFF";
  return nullptr;
}

}  // namespace

std::string SeparatorRefusal(const std::string& text) {
  std::size_t characters = 0;
  for (std::size_t at = 0; at < text.size(); ++characters) {
    if (const char* fault = ReadCharacter(text, at))
      return "--separator needs one character in UTF-8, not the bytes " + Hex(text) + ": " + fault;
  }
  if (characters != 1) return "--separator needs one character, not '" + text + "'";
  if (const char* meaning = MeaningInNumberText(text))
    return "--separator cannot be '" + text + "': " + meaning;
  return "";
}

}  // namespace buoyancy::trace

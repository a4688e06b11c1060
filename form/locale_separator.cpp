/*
 * Judges a separator by its UTF-16 units, but returns its UTF-8 form.
 */
#include "locale_separator.h"

namespace buoyancy {

namespace {

bool High(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool Low(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace

std::string SeparatorOf(std::u16string_view utf16, std::string_view utf8) {
  // An empty text, a lone surrogate or two ordinary characters all fail and give the point.
  const bool oneCharacter = utf16.size() == 1
                                ? utf16[0] != 0 && !High(utf16[0]) && !Low(utf16[0])
                                : utf16.size() == 2 && High(utf16[0]) && Low(utf16[1]);
  return oneCharacter ? std::string(utf8) : std::string(".");
}

}  // namespace buoyancy

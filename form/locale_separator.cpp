#include "locale_separator.h"

namespace buoyancy {

namespace {

bool High(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool Low(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

std::string Utf8Of(char32_t c) {
  std::string text;
  if (c < 0x80) {
    text += static_cast<char>(c);
  } else if (c < 0x800) {
    text += static_cast<char>(0xC0 | (c >> 6));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    text += static_cast<char>(0xE0 | (c >> 12));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (c >> 18));
    text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  }
  return text;
}

}  // namespace

std::string SeparatorOf(std::u16string_view localeText) {
  // One character: one UTF-16 unit, or a surrogate pair.
  if (localeText.size() == 1 && localeText[0] != 0 && !High(localeText[0]) && !Low(localeText[0])) {
    return Utf8Of(localeText[0]);
  }
  if (localeText.size() == 2 && High(localeText[0]) && Low(localeText[1])) {
    return Utf8Of(0x10000 + ((static_cast<char32_t>(localeText[0]) - 0xD800) << 10) +
                  (static_cast<char32_t>(localeText[1]) - 0xDC00));
  }
  return ".";
}

}  // namespace buoyancy

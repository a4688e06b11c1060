#include "decimal_separator.h"

#include <windows.h>

#include "wide_text.h"

namespace buoyancy {

std::string SeparatorOf(std::wstring_view localeText) {
  // One character: one UTF-16 unit, or a surrogate pair.
  const auto high = [](wchar_t c) { return c >= 0xD800 && c <= 0xDBFF; };
  const auto low = [](wchar_t c) { return c >= 0xDC00 && c <= 0xDFFF; };
  const bool oneCharacter =
      localeText.size() == 1 ? localeText[0] != 0 && !high(localeText[0]) && !low(localeText[0])
                             : localeText.size() == 2 && high(localeText[0]) && low(localeText[1]);
  return oneCharacter ? Utf8(localeText) : std::string(".");
}

std::string DecimalSeparator() {
  // LOCALE_SDECIMAL holds at most four characters and the NUL.
  wchar_t text[8] = {};
  const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, text, 8);
  return SeparatorOf(length > 1 ? std::wstring_view(text, static_cast<std::size_t>(length - 1))
                                : std::wstring_view());
}

}  // namespace buoyancy

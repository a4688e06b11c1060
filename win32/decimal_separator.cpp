#include "decimal_separator.h"

#include <windows.h>

#include <string_view>

#include "locale_separator.h"

namespace buoyancy {

std::string DecimalSeparator() {
  // LOCALE_SDECIMAL holds at most four characters and the NUL.
  wchar_t text[8] = {};
  const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, text, 8);
  // wchar_t is a UTF-16 unit on Windows.
  static_assert(sizeof(wchar_t) == sizeof(char16_t));
  return SeparatorOf(length > 1 ? std::u16string_view(reinterpret_cast<const char16_t*>(text),
                                                      static_cast<std::size_t>(length - 1))
                                : std::u16string_view());
}

}  // namespace buoyancy

#include "decimal_separator.h"

#include <windows.h>

#include <string_view>

#include "locale_separator.h"
#include "wide_text.h"

namespace buoyancy {

std::string DecimalSeparator() {
  // LOCALE_SDECIMAL holds at most four characters and the NUL.
  wchar_t text[8] = {};
  const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, text, 8);
  // wchar_t is a UTF-16 unit on Windows.
  static_assert(sizeof(wchar_t) == sizeof(char16_t));
  const std::wstring_view read(text, length > 1 ? static_cast<std::size_t>(length - 1) : 0);
  return SeparatorOf(
      std::u16string_view(reinterpret_cast<const char16_t*>(read.data()), read.size()), Utf8(read));
}

}  // namespace buoyancy

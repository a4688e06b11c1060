#pragma once

#include <string>
#include <string_view>

namespace buoyancy {

// UTF-8 to UTF-16 for the wide Win32 calls; an ill-formed sequence becomes U+FFFD.
std::wstring Wide(std::string_view utf8);

// UTF-16 from the wide Win32 calls to UTF-8; a lone surrogate becomes U+FFFD.
std::string Utf8(std::wstring_view utf16);

}  // namespace buoyancy

#pragma once

#include <string>

namespace buoyancy::trace {

// Why text cannot be the decimal separator of the number texts, as a one-line reason naming
// --separator; empty when it can. It must be one character in well-formed UTF-8 (no overlong
// form, no UTF-16 surrogate, nothing past U+10FFFF), and none the number texts read whatever
// the separator is: a digit, a sign, the exponent mark E or e, or the space they may be
// surrounded with.
std::string SeparatorRefusal(const std::string& text);

}  // namespace buoyancy::trace

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "extended.h"

namespace buoyancy {

// The exact hexadecimal text of an extended real, the same on every platform: the form the C
// library's "%La" gives for an x87 long double ("0x9.99999999999999ap-6" for 0.15, "0x0p+0",
// "-inf", "nan"): the mantissa's top four bits as the leading digit, the other 60 as up to 15
// fraction digits without trailing zeros, and the binary exponent of that leading digit.
std::string ToHexText(Extended value);

// Reads what ToHexText writes (and "%La" texts of x87 long doubles); empty for anything else.
// Zeros, normals, subnormals and infinities come back bit for bit. The other encodings come back
// as others: a NaN as the quiet NaN of its sign without payload, a pseudo-denormal as the normal
// of the same value, a pseudo-infinity as infinity and a pseudo-NaN as a NaN; an unnormal's text
// is refused, except at biased exponent 1, where it reads as the subnormal of the same value.
std::optional<Extended> ParseHexText(std::string_view text);

}  // namespace buoyancy

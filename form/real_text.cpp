/*
 * Chooses between the exact hexadecimal form and the program's decimal text.
 */
#include "real_text.h"

#include "extended_hex.h"
#include "number_text.h"

namespace buoyancy::trace {

std::string RealText(Extended value, bool exact) {
  return exact ? ToHexText(value) : FloatToText(value, ".");
}

}  // namespace buoyancy::trace

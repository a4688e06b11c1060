/*
 * Composes a box's text from the translated message and the refused input, wrapped in direction
 * isolates.
 */
#include "box_text.h"

#include "number_text.h"
#include "translated_numbers.h"

namespace buoyancy {

std::string Isolated(std::string_view typed) { return "\u2068" + std::string(typed) + "\u2069"; }

std::string BoxText(const EntryMessage& message, std::string_view translated,
                    std::string_view separator) {
  // The argument goes in last, so ShownTranslation never processes what was typed.
  return WithArgument(ShownTranslation(message.Source, translated, separator),
                      Isolated(message.Argument));
}

}  // namespace buoyancy

/*
 * Fills a message template's placeholder in a copy.
 */
#include "number_text.h"

namespace buoyancy {

std::string WithArgument(std::string_view message, std::string_view argument) {
  std::string text(message);
  const std::size_t mark = text.find("%1");
  // Unguarded, replace at npos would throw std::out_of_range.
  if (mark != std::string::npos) text.replace(mark, 2, argument);
  return text;
}

}  // namespace buoyancy

/*
 * Composes the texts for the command line as strings and leaves the printing to the caller.
 * UsageListing builds each option's left part, fills the language codes into its help and passes
 * both to Wrapped. Wrapped breaks the help at spaces only.
 */
#include "program_options.h"

#include <algorithm>
#include <cstddef>

namespace buoyancy {

namespace {

// One row of the usage: `left`, then `help` from column HelpColumn, wrapped at LineWidth with
// its later lines indented as far.
std::string Wrapped(std::string left, const std::string& help) {
  constexpr std::size_t HelpColumn = 20;
  constexpr std::size_t LineWidth = 79;
  // At least two spaces follow the left part: one of 21 characters puts the start of the help at
  // column 23.
  left.resize(std::max(left.size() + 2, HelpColumn), ' ');
  std::string text = left;
  std::size_t column = left.size();
  std::size_t start = 0;
  while (start < help.size()) {
    std::size_t end = help.find(' ', start);
    if (end == std::string::npos) end = help.size();
    const std::size_t length = end - start;
    // At column 75 a word of 4 gives 75 + 1 + 4 = 80, so it moves down. A word already at column
    // 20 stays there however long it is.
    if (column > HelpColumn && column + 1 + length > LineWidth) {
      text += "\n" + std::string(HelpColumn, ' ');
      column = HelpColumn;
    } else if (column > left.size()) {
      text += ' ';
      ++column;
    }
    text.append(help, start, length);
    column += length;
    start = end + 1;
  }
  return text + "\n";
}

}  // namespace

std::string RefusalLine(const std::string& what) {
  return "buoyancy: " + what + " (buoyancy --help lists the options)";
}

std::string UsageListing(const std::vector<OptionHelp>& options,
                         const std::vector<std::string>& languages, std::string_view closing) {
  std::string codes;
  for (const std::string& code : languages) codes += (codes.empty() ? "" : ", ") + code;
  std::string text =
      "usage: buoyancy [OPTION]...\n"
      "Shows a ball released in a vessel of liquid: it rises or sinks, overshoots and floats.\n"
      "\n"
      "Options:\n";
  for (const OptionHelp& option : options) {
    std::string left = "  " + std::string(option.name);
    if (!option.value.empty()) left += " " + std::string(option.value);
    std::string help(option.help);
    // Only the first LANGUAGES in a help text is replaced; 9 is the length of that word.
    if (const std::size_t mark = help.find("LANGUAGES"); mark != std::string::npos) {
      help.replace(mark, 9, codes);
    }
    text += Wrapped(left, help);
  }
  if (!closing.empty()) text += "\n" + std::string(closing);
  return text;
}

std::string VersionText() { return std::string("buoyancy ") + BUOYANCY_VERSION + "\n"; }

}  // namespace buoyancy

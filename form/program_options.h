#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace buoyancy {

// One of the program's own options as --help lists it.
struct OptionHelp {
  std::string_view name;  // "--language", ...
  // Shown after the name; empty for an option that takes no value.
  std::string_view value;
  // LANGUAGES in it stands for the codes --language takes besides "original".
  std::string_view help;
};

// The options every front end takes.
inline constexpr OptionHelp LanguageOption = {
    "--language", "CODE",
    "show the texts in LANGUAGES or original (the default); BUOYANCY_LANGUAGE also sets it"};
inline constexpr OptionHelp HelpOption = {"--help", "", "show this help and stop"};
inline constexpr OptionHelp VersionOption = {"--version", "", "show the version and stop"};

// The one line for standard error, without its newline, when the command line is refused for
// `what` ("unknown option '-x'", say).
std::string RefusalLine(const std::string& what);

// The text --help prints, ending in a newline: the usage, a row for each of `options` in that
// order (its help from column 20, wrapped at 79 columns), then `closing` (lines ending in a
// newline, after a blank line; none when empty). `languages` are the codes --language takes
// besides "original".
std::string UsageListing(const std::vector<OptionHelp>& options,
                         const std::vector<std::string>& languages, std::string_view closing);

// The text --version prints, ending in a newline.
std::string VersionText();

}  // namespace buoyancy

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "program_options.h"

namespace buoyancy {

// What the program's command line asks for.
struct CommandLine {
  enum class Action { Run, Help, Version, Refuse };
  Action action = Action::Run;
  // --language's value (the last one given wins); empty when the flag ends the line.
  std::optional<std::string> language;
  // --test-picture's folder (UTF-8): for the tests only, frames read back from the picture are
  // written there (test_hooks.h).
  std::optional<std::string> testPicture;
  // With Refuse: the one line for standard error, without its newline.
  std::string error;
};

// Reads `arguments` (UTF-8, the program's name first); anything but the program's own options
// is refused.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The text --help prints (UsageListing of this window's options); `languages` are the codes
// --language takes besides "original". VersionText() is program_options.h's.
std::string UsageText(const std::vector<std::string>& languages);

}  // namespace buoyancy

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "program_options.h"

namespace buoyancy {

// What the program's command line asks for, read before any window or display is touched.
struct CommandLine {
  enum class Action { Run, Help, Version, Refuse };
  Action action = Action::Run;
  // --language's value (the last one given wins); empty when the flag ends the line.
  std::optional<std::string> language;
  // --record's file: the record is written there as CSV while the program runs.
  std::optional<std::string> record;
  // --data: the "Run data" window opens beside the main one.
  bool data = false;
  // Qt's -platform and -display values, which win over QT_QPA_PLATFORM and DISPLAY.
  std::optional<std::string> platform;
  std::optional<std::string> display;
  // With Refuse: the one line for standard error, without its newline.
  std::string error;
};

// Reads `arguments` (the program's argv, the program's name first). The program's own options
// are its to read; Qt's own (-platform NAME, -style=NAME, ...) are passed over with their
// values for QApplication to take; anything else is refused.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The text --help prints (UsageListing of this window's options); `languages` are the codes
// --language takes besides "original". VersionText() is program_options.h's.
std::string UsageText(const std::vector<std::string>& languages);

}  // namespace buoyancy

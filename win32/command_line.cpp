/*
 * Reads the arguments from left to right into one CommandLine and builds the usage text. The first
 * argument that is refused ends the reading, and its result carries only the refusal, not the
 * options read before it.
 */
#include "command_line.h"

#include <string_view>

namespace buoyancy {

namespace {

CommandLine Refused(const std::string& what) {
  CommandLine line;
  line.action = CommandLine::Action::Refuse;
  line.error = RefusalLine(what);
  return line;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    const std::size_t equals = argument.find('=');
    // Without '=' the whole argument is the name; with it, the first one splits, so
    // "--language=a=b" has the value "a=b".
    const std::string name = argument.substr(0, equals);
    const bool takesValue = name == "--language" || name == "--test-picture";
    if (!takesValue && equals != std::string::npos && (name == "--help" || name == "--version")) {
      return Refused(name + " takes no value");
    }
    std::string value;
    if (takesValue) {
      if (equals != std::string::npos) {
        value = argument.substr(equals + 1);
      } else if (i + 1 < arguments.size()) {
        // Takes the next argument whatever it looks like, and the loop then skips it: "--language
        // --help" sets the language to "--help".
        value = arguments[++i];
      } else if (name == "--test-picture") {
        return Refused(name + " needs a folder");
      }
    }
    if (name == "--language") {
      line.language = value;
    } else if (name == "--test-picture") {
      line.testPicture = value;
    } else if (argument == "--help" || argument == "--version") {
      // The first of --help and --version wins, but reading goes on, so a wrong argument after it
      // is still refused.
      if (line.action == CommandLine::Action::Run) {
        line.action =
            argument == "--help" ? CommandLine::Action::Help : CommandLine::Action::Version;
      }
    } else if (argument.size() < 2 || argument[0] != '-') {
      return Refused("unexpected argument '" + argument + "'");
    } else {
      return Refused("unknown option '" + argument + "'");
    }
  }
  return line;
}

std::string UsageText(const std::vector<std::string>& languages) {
  // --test-picture is the tests' own, and not listed.
  return UsageListing({LanguageOption, HelpOption, VersionOption}, languages, "");
}

}  // namespace buoyancy

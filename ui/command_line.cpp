/*
 * Sorts the program's arguments into its own options, which change a CommandLine, and Qt's, which
 * are checked by name and left for Qt to read. One table of own options drives both the parsing
 * and the help listing, so the two stay in step. Parsing walks the arguments once from left to
 * right, and the first one it cannot accept ends it with a fresh Refuse result that drops whatever
 * was gathered before.
 */
#include "command_line.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace buoyancy {

namespace {

// One of the program's own options. A new option is one more row.
struct OwnOption {
  OptionHelp shown;
  // An option that takes a value may still get an empty one here, when it ends the line or is
  // written --name= with nothing after it.
  void (*apply)(CommandLine& line, const std::string& value);
};

const OwnOption OwnOptions[] = {
    {LanguageOption, [](CommandLine& line, const std::string& value) { line.language = value; }},
    {{"--record", "FILE",
      "write a record of every run to FILE as CSV while the program runs, each step as it "
      "comes (buoyancy-trace --replay FILE runs it again)"},
     [](CommandLine& line, const std::string& value) { line.record = value; }},
    {{"--data", "", "open the \"Run data\" window beside the main one: a live chart of the run"},
     [](CommandLine& line, const std::string&) { line.data = true; }},
    {HelpOption,
     [](CommandLine& line, const std::string&) {
       // The first of --help and --version wins: after --version the action is no longer Run, so a
       // later --help leaves it alone. Parsing still goes on, and a bad argument further along
       // turns the result into Refuse.
       if (line.action == CommandLine::Action::Run) line.action = CommandLine::Action::Help;
     }},
    {VersionOption,
     [](CommandLine& line, const std::string&) {
       if (line.action == CommandLine::Action::Run) line.action = CommandLine::Action::Version;
     }},
};

// Qt's own options, which QApplication reads and removes (with one dash or two). Those in the
// first list take the next argument as their value.
constexpr std::string_view QtOptionsWithValue[] = {"platform",
                                                   "platformpluginpath",
                                                   "platformtheme",
                                                   "plugin",
                                                   "qwindowgeometry",
                                                   "qwindowicon",
                                                   "qwindowtitle",
                                                   "session",
                                                   "display",
                                                   "geometry",
                                                   "title",
                                                   "icon",
                                                   "name",
                                                   "style",
                                                   "stylesheet"};
constexpr std::string_view QtFlags[] = {"reverse", "widgetcount", "testability",
                                        "sync",    "nograb",      "dograb"};
// Those Qt reads only in the form -option=value.
constexpr std::string_view QtOptionsWithEquals[] = {"style", "stylesheet", "qmljsdebugger",
                                                    "fontengine", "dialogs"};

template <std::size_t N>
bool Contains(const std::string_view (&names)[N], std::string_view name) {
  return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

const OwnOption* FindOwn(std::string_view name) {
  for (const OwnOption& option : OwnOptions)
    if (option.shown.name == name) return &option;
  return nullptr;
}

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
    // The size test comes first so that an empty argument is never indexed; it also refuses a lone
    // dash.
    if (argument.size() < 2 || argument[0] != '-') {
      return Refused("unexpected argument '" + argument + "'");
    }
    // --name=value or --name value for the program's own options.
    const std::size_t equals = argument.find('=');
    const std::string_view name = std::string_view(argument).substr(0, equals);
    if (const OwnOption* own = FindOwn(name)) {
      std::string value;
      if (equals != std::string::npos) {
        if (own->shown.value.empty()) return Refused(std::string(name) + " takes no value");
        value = argument.substr(equals + 1);
      } else if (!own->shown.value.empty() && i + 1 < arguments.size()) {
        // Stepping i here keeps the loop from reading the value again as an argument of its own.
        value = arguments[++i];
      }
      own->apply(line, value);
      continue;
    }
    // Both -style and --style become style. A bare -- loses just one dash, and the - left over
    // matches no list, so it is refused.
    const std::string_view bare = name.substr(name.size() > 2 && name[1] == '-' ? 2 : 1);
    // The form decides the list: -style=fusion passes here, while -platform=xcb is refused,
    // because platform is listed only with its value as the next argument.
    if (equals != std::string::npos ? Contains(QtOptionsWithEquals, bare)
                                    : Contains(QtFlags, bare)) {
      continue;
    }
    if (equals == std::string::npos && Contains(QtOptionsWithValue, bare)) {
      if (i + 1 == arguments.size()) return Refused(argument + " needs a value");
      // Noted for the caller, while the argument itself stays in place for Qt; a repeated option
      // overwrites the earlier value.
      if (bare == "platform") line.platform = arguments[i + 1];
      if (bare == "display") line.display = arguments[i + 1];
      ++i;
      continue;
    }
    return Refused("unknown option '" + argument + "'");
  }
  // Checked after the loop, so the last --record decides: --record= followed by --record run.csv
  // is accepted.
  if (line.record && line.record->empty()) return Refused("--record needs a file");
  return line;
}

std::string UsageText(const std::vector<std::string>& languages) {
  std::vector<OptionHelp> options;
  for (const OwnOption& option : OwnOptions) options.push_back(option.shown);
  return UsageListing(
      options, languages,
      "Qt's own options are taken as well, such as -platform NAME, -style NAME and\n"
      "-display HOST:SCREEN.\n");
}

}  // namespace buoyancy

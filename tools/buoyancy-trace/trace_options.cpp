/*
 * Turns the command line into a TraceOptions, or into a one-line reason for refusing it, and
 * builds the usage text. Both work from one table, in which each row holds an option's name, value
 * placeholder, help and the function that stores its value. Parsing takes two passes: the first
 * only finds out whether --compare is given, since that decides whether repeated values replace or
 * add to earlier ones, and the second runs the row of each argument in order. Checks that involve
 * several options wait until the second pass is over.
 */
#include "trace_options.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <limits>

#include "form_defaults.h"
#include "presets.h"
#include "separator_check.h"

namespace buoyancy::trace {

namespace {

// Low enough that a count accepted under this limit fits an int, which the casts below rely on.
constexpr long long MaxSettlingPerStep = 1000000;

// Reads a whole decimal number from 0 to max. On refusal out keeps its old value, so a default
// stored there survives.
bool ParseCount(const std::string& text, long long max, long long& out) {
  // strtoll would skip leading spaces and take a sign, so " 5", "+5" and "-5" are turned away here
  // by their first character.
  if (text.empty() || text[0] < '0' || text[0] > '9') return false;
  // strtoll sets errno on overflow but does not clear it on success, so an old error would
  // otherwise look like a refusal.
  errno = 0;
  char* end = nullptr;
  const long long value = std::strtoll(text.c_str(), &end, 10);
  // The whole text must be used up: "12x" stops at the x and is refused.
  if (errno != 0 || *end != '\0' || value > max) return false;
  out = value;
  return true;
}

// "1,2,3": whole numbers only, so a comma cannot be a decimal separator here.
bool ParseCountList(const std::string& text, std::vector<int>& out) {
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(',', start);
    long long k = 0;
    // Without a further comma the length wraps to a huge value, which substr cuts to the rest of
    // the text. An empty piece is refused by ParseCount, so "1,,3" and "1," both fail.
    if (!ParseCount(text.substr(start, comma - start), MaxSettlingPerStep, k)) return false;
    // Added to what out already holds. Numbers before a bad piece stay in it, which does no harm
    // as the parser then drops the whole TraceOptions.
    out.push_back(static_cast<int>(k));
    if (comma == std::string::npos) return true;
    start = comma + 1;
  }
}

// Compares without regard to ASCII case, but lowers only the text: the suffix must be given in
// lower case. "Run.PNG" ends with ".png".
bool EndsWith(const std::string& text, const std::string& suffix) {
  // The comparison below walks both strings from the back for the suffix's length, and would run
  // past the start of a shorter text.
  if (text.size() < suffix.size()) return false;
  return std::equal(suffix.rbegin(), suffix.rend(), text.rbegin(), [](char s, char t) {
    // tolower is undefined for negative values, which a plain char can hold for bytes outside
    // ASCII, hence the cast.
    return std::tolower(static_cast<unsigned char>(t)) == s;
  });
}

// A parameter text: without --compare the last one given counts, with it every one.
void Give(const TraceOptions& options, std::vector<std::string>& list, const std::string& value) {
  if (!options.Compare) list.clear();
  list.push_back(value);
}

// Checks the name while parsing, so that an unknown one is answered with the list of known names
// and leaves the chosen values untouched. The what text only words that message.
bool GivePreset(const std::vector<Preset>& presets, const char* what,
                std::vector<std::string>& list, TraceOptions& options, const std::string& value,
                std::string& error) {
  if (!FindPreset(presets, value)) {
    error = std::string("unknown ") + what + " '" + value + "'; one of: " + PresetNames(presets);
    return false;
  }
  Give(options, list, value);
  return true;
}

// What an option does with its value (empty for a switch); false with a one-line reason in
// error when the value is refused.
using Apply = bool (*)(TraceOptions& options, const std::string& value, std::string& error);

// One row per option: the parser, the usage line and the help text all read this table.
struct OptionRow {
  // Matched as a whole, so "--steps=5" or a shortened name is not found.
  const char* Name;
  const char* Value;  // what follows the option in the usage; nullptr for a switch
  std::string Help;   // '\n' starts a continuation line
  // Also called for a switch, with an empty value.
  Apply Run;
};

// The window's defaults as the help shows them, with the default separator.
const FormDef Defaults = DefaultFormDef(TraceOptions().Separator);

// The order here is the order in the usage and help. The table must stay below Defaults: objects
// in one source file are initialized from top to bottom, and the help texts are put together from
// its strings.
const OptionRow Options[] = {
    {"--density", "TEXT", "liquid density in kg/m^3 (default " + Defaults.DensityText + ")",
     [](TraceOptions& o, const std::string& v, std::string&) {
       Give(o, o.DensityTexts, v);
       return true;
     }},
    {"--radius", "TEXT", "ball radius in m (default " + Defaults.RadiusText + ")",
     [](TraceOptions& o, const std::string& v, std::string&) {
       Give(o, o.RadiusTexts, v);
       return true;
     }},
    {"--mass", "TEXT",
     "ball mass in kg (default " + Defaults.MassText +
         ")\ntexts are read exactly as the window reads its fields",
     [](TraceOptions& o, const std::string& v, std::string&) {
       Give(o, o.MassTexts, v);
       return true;
     }},
    {"--steps", "N", "immersion steps to run (default 600)",
     [](TraceOptions& o, const std::string& v, std::string& error) {
       // With this limit only a number too large for long long is refused, and 0 steps are
       // accepted.
       if (ParseCount(v, std::numeric_limits<long long>::max(), o.Steps)) return true;
       error = "--steps needs a whole number of steps, not '" + v + "'";
       return false;
     }},
    {"--settling-per-step", "K",
     "settling steps after each immersion step once\nsettling has started (default 2)",
     [](TraceOptions& o, const std::string& v, std::string& error) {
       if (o.Compare) {
         // Lists add up: "1,2" and a later "3" give 1, 2, 3.
         if (ParseCountList(v, o.SettlingPerStep)) return true;
         error =
             "--settling-per-step needs whole numbers up to 1000000, separated by commas, "
             "not '" +
             v + "'";
         return false;
       }
       long long k = 0;
       if (!ParseCount(v, MaxSettlingPerStep, k)) {
         error = "--settling-per-step needs a whole number up to 1000000, not '" + v + "'";
         return false;
       }
       // Replaces the whole list, so without --compare the last value given counts, as with the
       // parameter texts.
       o.SettlingPerStep = {static_cast<int>(k)};
       return true;
     }},
    {"--separator", "C",
     "decimal separator of the three texts (default '.'):\none character, not a digit, a sign, "
     "E, e or a space",
     [](TraceOptions& o, const std::string& v, std::string& error) {
       // An empty reason means accepted, which also leaves error empty for the options that
       // follow.
       error = SeparatorRefusal(v);
       if (!error.empty()) return false;
       o.Separator = v;
       return true;
     }},
    {"--exact", nullptr, "write every real as a hexadecimal long double (%La)",
     [](TraceOptions& o, const std::string&, std::string&) {
       o.Exact = true;
       return true;
     }},
    {"--liquid", "NAME", "the liquid's density from a preset (--density wins)",
     [](TraceOptions& o, const std::string& v, std::string& error) {
       return GivePreset(LiquidPresets(), "liquid", o.LiquidNames, o, v, error);
     }},
    {"--ball", "NAME", "the ball's mass from a material's density and the\nradius (--mass wins)",
     [](TraceOptions& o, const std::string& v, std::string& error) {
       return GivePreset(BallPresets(), "ball material", o.BallNames, o, v, error);
     }},
    {"--list-presets", nullptr, "list the liquids and ball materials, then stop",
     [](TraceOptions& o, const std::string&, std::string&) {
       o.ListPresets = true;
       return true;
     }},
    {"--format", "csv|json",
     "what to write to standard output (default csv);\nJSON holds the parameters, the messages "
     "and the rows,\nevery real as a string written as in the CSV",
     [](TraceOptions& o, const std::string& v, std::string& error) {
       if (v != "csv" && v != "json") {
         error = "--format needs csv or json, not '" + v + "'";
         return false;
       }
       o.Format = v == "csv" ? OutputFormat::Csv : OutputFormat::Json;
       return true;
     }},
    {"--plot", "FILE", "draw the run as a chart, PNG or SVG by the extension",
     [](TraceOptions& o, const std::string& v, std::string& error) {
       if (!EndsWith(v, ".png") && !EndsWith(v, ".svg")) {
         error = "--plot needs a file name ending in .png or .svg, not '" + v + "'";
         return false;
       }
       o.PlotFile = v;
       // The check above let through just two endings, so false here means PNG.
       o.PlotSvg = EndsWith(v, ".svg");
       return true;
     }},
    {"--no-csv", nullptr, "write nothing to standard output (with --plot)",
     [](TraceOptions& o, const std::string&, std::string&) {
       o.NoCsv = true;
       return true;
     }},
    {"--compare", nullptr,
     "run several parameter sets: --density, --radius,\n--mass, --liquid and --ball may be "
     "repeated and\n--settling-per-step takes a list such as 1,2,3;\nrun i takes the i-th value "
     "of each, a value given once\nholds for every run. The CSV gains a leading 'run'\ncolumn "
     "(1, 2, ...) and the plot one curve per run",
     // Read before the others, wherever it stands: it changes how they read.
     [](TraceOptions&, const std::string&, std::string&) { return true; }},
    {"--replay", "FILE",
     "run a record of a live run (CSV or JSON, from the\nwindow or the page) again and compare "
     "every row:\n'identical' and status 0, or the first difference\nand status 1; alone on "
     "the command line",
     [](TraceOptions& o, const std::string& v, std::string&) {
       o.ReplayFile = v;
       return true;
     }},
    {"--help", nullptr, "show this text",
     [](TraceOptions& o, const std::string&, std::string&) {
       o.Help = true;
       return true;
     }},
};

// Returns a row of the static table, valid for the whole run, or null for an unknown name. The
// short form -h exists only here and not in the usage.
const OptionRow* FindOption(const std::string& arg) {
  const std::string name = arg == "-h" ? "--help" : arg;
  for (const OptionRow& row : Options)
    if (name == row.Name) return &row;
  return nullptr;
}

// --compare changes how the parameter options read, wherever it stands.
bool AsksToCompare(int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--compare") return true;
    const OptionRow* row = FindOption(arg);
    // Steps over the option's value, so in "--plot --compare" the second word is a file name and
    // not the switch. Unknown arguments are passed over here and reported by the main pass.
    if (row != nullptr && row->Value != nullptr) ++i;
  }
  return false;
}

}  // namespace

// Stops at the first bad argument and hands back none of the options read before it.
std::optional<TraceOptions> ParseTraceOptions(int argc, const char* const* argv,
                                              std::string& error) {
  TraceOptions options;
  // Has to be set before the loop, because Give and --settling-per-step consult it as they run.
  options.Compare = AsksToCompare(argc, argv);
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const OptionRow* row = FindOption(arg);
    if (row == nullptr) {
      error = "unknown argument '" + arg + "'";
      return std::nullopt;
    }
    std::string value;
    if (row->Value != nullptr) {
      if (i + 1 >= argc) {
        error = arg + " needs a value";
        return std::nullopt;
      }
      // Whatever comes next is the value, even if it starts with a dash. This must agree with the
      // skipping in AsksToCompare, or the two passes would disagree about which words are options.
      value = argv[++i];
    }
    if (!row->Run(options, value, error)) return std::nullopt;
  }
  // Three arguments are the program name, --replay and its file.
  if (!options.ReplayFile.empty() && argc != 3) {
    error = "--replay takes the record's file and nothing else";
    return std::nullopt;
  }
  // Checked after the loop because --plot may come after --no-csv.
  if (options.NoCsv && options.PlotFile.empty()) {
    error = "--no-csv needs --plot: there would be nothing to write";
    return std::nullopt;
  }
  return options;
}

std::string TraceUsage(const std::string& program) {
  // The synopsis, wrapped below 80 columns, then one help entry per option.
  const std::string lead = "usage: " + program;
  std::string usage = lead;
  std::size_t column = lead.size();
  for (const OptionRow& row : Options) {
    const std::string item =
        std::string("[") + row.Name + (row.Value ? std::string(" ") + row.Value : "") + "]";
    // The 1 is the space before the item. For a program called buoyancy-trace the lead fills 21
    // columns and the first three items bring it to 68; "[--steps N]" would need 1 + 11 more,
    // making 80, so it starts a new line.
    if (column + 1 + item.size() > 79) {
      usage += "\n      ";
      // The indent just written, without the newline; the item's own space follows.
      column = 6;
    }
    usage += " " + item;
    column += 1 + item.size();
  }
  usage +=
      "\n\n"
      "Runs the buoyancy simulation without a window and writes one CSV row per\n"
      "immersion step (every " +
      std::to_string(DefaultFormDef(".").ImmersionIntervalMs) +
      " ms of simulated time) to standard output.\n\n";
  for (const OptionRow& row : Options) {
    std::string left =
        std::string("  ") + row.Name + (row.Value ? std::string(" ") + row.Value : "");
    // Pads to column 26, where the help begins. A longer left part would still get one space and
    // push only its first help line to the right.
    left.resize(std::max<std::size_t>(left.size() + 1, 26), ' ');
    std::string help = row.Help;
    // Indents each continuation line to the same column. The search resumes after the newline
    // found, so it is not found twice.
    for (std::size_t at = help.find('\n'); at != std::string::npos; at = help.find('\n', at + 1))
      help.insert(at + 1, std::string(26, ' '));
    usage += left + help + "\n";
  }
  usage +=
      "\n"
      "Range messages go to standard error. A text that is not a number ends the\n"
      "program with status 2 and no rows.\n";
  return usage;
}

}  // namespace buoyancy::trace

#include "trace_options.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <limits>

#include "presets.h"

namespace buoyancy::trace {

namespace {

constexpr long long MaxSettlingPerStep = 1000000;

// One character in UTF-8: a lead byte and exactly the continuation bytes it announces.
bool IsOneCharacter(const std::string& text) {
  if (text.empty()) return false;
  const auto lead = static_cast<unsigned char>(text[0]);
  const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3
                             : (lead >> 3) == 0x1E ? 4 : 0;
  if (length == 0 || text.size() != length) return false;
  for (std::size_t i = 1; i < length; ++i)
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return false;
  return true;
}

bool ParseCount(const std::string& text, long long max, long long& out) {
  if (text.empty() || text[0] < '0' || text[0] > '9') return false;
  errno = 0;
  char* end = nullptr;
  const long long value = std::strtoll(text.c_str(), &end, 10);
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
    if (!ParseCount(text.substr(start, comma - start), MaxSettlingPerStep, k)) return false;
    out.push_back(static_cast<int>(k));
    if (comma == std::string::npos) return true;
    start = comma + 1;
  }
}

bool TakesValue(const std::string& arg) {
  static const char* const options[] = {"--density", "--radius",  "--mass",   "--steps",
                                        "--settling-per-step", "--separator", "--plot",
                                        "--liquid",  "--ball",    "--format"};
  return std::find_if(std::begin(options), std::end(options),
                      [&](const char* option) { return arg == option; }) != std::end(options);
}

// --compare changes how the parameter options read, wherever it stands.
bool AsksToCompare(int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--compare") return true;
    if (TakesValue(arg)) ++i;
  }
  return false;
}

bool EndsWith(const std::string& text, const std::string& suffix) {
  if (text.size() < suffix.size()) return false;
  return std::equal(suffix.rbegin(), suffix.rend(), text.rbegin(), [](char s, char t) {
    return std::tolower(static_cast<unsigned char>(t)) == s;
  });
}

}  // namespace

std::optional<TraceOptions> ParseTraceOptions(int argc, const char* const* argv,
                                              std::string& error) {
  TraceOptions options;
  options.Compare = AsksToCompare(argc, argv);
  const auto give = [&](std::vector<std::string>& list, const std::string& value) {
    if (!options.Compare) list.clear();
    list.push_back(value);
  };
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      options.Help = true;
      continue;
    }
    if (arg == "--exact") {
      options.Exact = true;
      continue;
    }
    if (arg == "--compare") continue;
    if (arg == "--list-presets") {
      options.ListPresets = true;
      continue;
    }
    if (arg == "--no-csv") {
      options.NoCsv = true;
      continue;
    }
    if (!TakesValue(arg)) {
      error = "unknown argument '" + arg + "'";
      return std::nullopt;
    }
    if (i + 1 >= argc) {
      error = arg + " needs a value";
      return std::nullopt;
    }
    const std::string value = argv[++i];
    if (arg == "--density") {
      give(options.DensityTexts, value);
    } else if (arg == "--radius") {
      give(options.RadiusTexts, value);
    } else if (arg == "--mass") {
      give(options.MassTexts, value);
    } else if (arg == "--liquid" || arg == "--ball") {
      const bool liquid = arg == "--liquid";
      const auto& presets = liquid ? LiquidPresets() : BallPresets();
      if (!FindPreset(presets, value)) {
        error = std::string(liquid ? "unknown liquid '" : "unknown ball material '") + value +
                "'; one of: " + PresetNames(presets);
        return std::nullopt;
      }
      give(liquid ? options.LiquidNames : options.BallNames, value);
    } else if (arg == "--steps") {
      if (!ParseCount(value, std::numeric_limits<long long>::max(), options.Steps)) {
        error = "--steps needs a whole number of steps, not '" + value + "'";
        return std::nullopt;
      }
    } else if (arg == "--settling-per-step") {
      if (options.Compare) {
        if (!ParseCountList(value, options.SettlingPerStep)) {
          error = "--settling-per-step needs whole numbers up to 1000000, separated by commas, "
                  "not '" + value + "'";
          return std::nullopt;
        }
        continue;
      }
      long long k = 0;
      if (!ParseCount(value, MaxSettlingPerStep, k)) {
        error = "--settling-per-step needs a whole number up to 1000000, not '" + value + "'";
        return std::nullopt;
      }
      options.SettlingPerStep = {static_cast<int>(k)};
    } else if (arg == "--plot") {
      if (!EndsWith(value, ".png") && !EndsWith(value, ".svg")) {
        error = "--plot needs a file name ending in .png or .svg, not '" + value + "'";
        return std::nullopt;
      }
      options.PlotFile = value;
    } else if (arg == "--format") {
      if (value != "csv" && value != "json") {
        error = "--format needs csv or json, not '" + value + "'";
        return std::nullopt;
      }
      options.Format = value == "csv" ? OutputFormat::Csv : OutputFormat::Json;
    } else {
      if (!IsOneCharacter(value)) {
        error = "--separator needs one character, not '" + value + "'";
        return std::nullopt;
      }
      options.Separator = value;
    }
  }
  if (options.NoCsv && options.PlotFile.empty()) {
    error = "--no-csv needs --plot: there would be nothing to write";
    return std::nullopt;
  }
  return options;
}

std::string TraceUsage(const std::string& program) {
  return "usage: " + program +
         " [--density TEXT] [--radius TEXT] [--mass TEXT] [--steps N]\n"
         "       [--settling-per-step K] [--separator C] [--exact]\n"
         "       [--liquid NAME] [--ball NAME] [--list-presets]\n"
         "       [--format csv|json] [--plot FILE.png|FILE.svg] [--no-csv] [--compare]\n"
         "\n"
         "Runs the buoyancy simulation without a window and writes one CSV row per\n"
         "immersion step (every 20 ms of simulated time) to standard output.\n"
         "\n"
         "  --density TEXT          liquid density in kg/m^3 (default 1000)\n"
         "  --radius TEXT           ball radius in m (default 0.15)\n"
         "  --mass TEXT             ball mass in kg (default 5)\n"
         "                          texts are read exactly as the window reads its fields\n"
         "  --steps N               immersion steps to run (default 600)\n"
         "  --settling-per-step K   settling steps after each immersion step once\n"
         "                          settling has started (default 2)\n"
         "  --separator C           decimal separator of the three texts (default '.')\n"
         "  --exact                 write every real as a hexadecimal long double (%La)\n"
         "  --liquid NAME           the liquid's density from a preset (--density wins)\n"
         "  --ball NAME             the ball's mass from a material's density and the\n"
         "                          radius (--mass wins)\n"
         "  --list-presets          list the liquids and ball materials, then stop\n"
         "  --format csv|json       what to write to standard output (default csv);\n"
         "                          JSON holds the parameters, the messages and the rows,\n"
         "                          every real as a string written as in the CSV\n"
         "  --plot FILE             draw the run as a chart, PNG or SVG by the extension\n"
         "  --no-csv                write nothing to standard output (with --plot)\n"
         "  --compare               run several parameter sets: --density, --radius,\n"
         "                          --mass, --liquid and --ball may be repeated and\n"
         "                          --settling-per-step takes a list such as 1,2,3;\n"
         "                          run i takes the i-th value of each, a value given once\n"
         "                          holds for every run. The CSV gains a leading 'run'\n"
         "                          column (1, 2, ...) and the plot one curve per run\n"
         "  --help                  show this text\n"
         "\n"
         "Range messages go to standard error. A text that is not a number ends the\n"
         "program with status 2 and no rows.\n";
}

}  // namespace buoyancy::trace

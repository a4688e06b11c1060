#include "trace_options.h"

#include <cerrno>
#include <cstdlib>
#include <limits>

namespace buoyancy::trace {

namespace {

bool ParseCount(const std::string& text, long long max, long long& out) {
  if (text.empty() || text[0] < '0' || text[0] > '9') return false;
  errno = 0;
  char* end = nullptr;
  const long long value = std::strtoll(text.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || value > max) return false;
  out = value;
  return true;
}

}  // namespace

std::optional<TraceOptions> ParseTraceOptions(int argc, const char* const* argv,
                                              std::string& error) {
  TraceOptions options;
  bool densityGiven = false;
  bool radiusGiven = false;
  bool massGiven = false;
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
    if (arg != "--density" && arg != "--radius" && arg != "--mass" && arg != "--steps" &&
        arg != "--settling-per-step" && arg != "--separator") {
      error = "unknown argument '" + arg + "'";
      return std::nullopt;
    }
    if (i + 1 >= argc) {
      error = arg + " needs a value";
      return std::nullopt;
    }
    const std::string value = argv[++i];
    if (arg == "--density") {
      options.DensityText = value;
      densityGiven = true;
    } else if (arg == "--radius") {
      options.RadiusText = value;
      radiusGiven = true;
    } else if (arg == "--mass") {
      options.MassText = value;
      massGiven = true;
    } else if (arg == "--steps") {
      if (!ParseCount(value, std::numeric_limits<long long>::max(), options.Steps)) {
        error = "--steps needs a whole number of steps, not '" + value + "'";
        return std::nullopt;
      }
    } else if (arg == "--settling-per-step") {
      long long k = 0;
      if (!ParseCount(value, 1000000, k)) {
        error = "--settling-per-step needs a whole number up to 1000000, not '" + value + "'";
        return std::nullopt;
      }
      options.SettlingPerStep = static_cast<int>(k);
    } else {
      if (value.size() != 1) {
        error = "--separator needs one character, not '" + value + "'";
        return std::nullopt;
      }
      options.Separator = value[0];
    }
  }
  // The defaults are numbers, so they are written with whatever separator is in use.
  if (!densityGiven) options.DensityText = "1000";
  if (!radiusGiven) options.RadiusText = std::string("0") + options.Separator + "15";
  if (!massGiven) options.MassText = "5";
  return options;
}

std::string TraceUsage(const std::string& program) {
  return "usage: " + program +
         " [--density TEXT] [--radius TEXT] [--mass TEXT] [--steps N]\n"
         "       [--settling-per-step K] [--separator C] [--exact]\n"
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
         "  --help                  show this text\n"
         "\n"
         "Range messages go to standard error. A text that is not a number ends the\n"
         "program with status 2 and no rows.\n";
}

}  // namespace buoyancy::trace

#pragma once

#include <optional>
#include <string>
#include <vector>

namespace buoyancy::trace {

enum class OutputFormat { Csv, Json };

// What the command line asks for. Each parameter list holds the values in the order given:
// one value (the last one given) without --compare, every value given with it.
struct TraceOptions {
  std::vector<std::string> DensityTexts;
  std::vector<std::string> RadiusTexts;
  std::vector<std::string> MassTexts;
  std::vector<std::string> LiquidNames;
  std::vector<std::string> BallNames;
  std::vector<int> SettlingPerStep;  // empty: the default
  long long Steps = 600;
  std::string Separator = ".";  // one character, UTF-8
  bool Exact = false;
  bool Help = false;
  bool ListPresets = false;
  bool Compare = false;
  bool NoCsv = false;  // nothing on standard output; only with a plot
  std::string PlotFile;
  std::string ReplayFile;  // a run record to replay; nothing else is run
  bool PlotSvg = false;    // by PlotFile's extension; PNG otherwise
  OutputFormat Format = OutputFormat::Csv;
};

inline constexpr int DefaultSettlingPerStep = 2;

// Parses argv; on a bad argument returns nothing and sets error to a one-line reason.
std::optional<TraceOptions> ParseTraceOptions(int argc, const char* const* argv,
                                              std::string& error);

// The usage text, ending in a newline.
std::string TraceUsage(const std::string& program);

}  // namespace buoyancy::trace

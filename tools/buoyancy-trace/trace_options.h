#pragma once

#include <optional>
#include <string>

namespace buoyancy::trace {

// What the command line asks for.
struct TraceOptions {
  std::string DensityText;  // empty until parsed: defaults follow the separator
  std::string RadiusText;
  std::string MassText;
  long long Steps = 600;
  int SettlingPerStep = 2;
  char Separator = '.';
  bool Exact = false;
  bool Help = false;
};

// Parses argv; on a bad argument returns nothing and sets error to a one-line reason.
std::optional<TraceOptions> ParseTraceOptions(int argc, const char* const* argv,
                                              std::string& error);

// The usage text, ending in a newline.
std::string TraceUsage(const std::string& program);

}  // namespace buoyancy::trace

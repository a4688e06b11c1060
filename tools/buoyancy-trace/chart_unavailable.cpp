// The chart drawing of a build without Qt (the web edition): there are no charts, and main
// refuses --plot before anything runs.
#include "chart_export.h"

namespace buoyancy::trace {

bool ChartsAvailable() { return false; }

bool WriteChart(const PlotRequest& /*request*/, const std::string& /*file*/, std::string& error) {
  error = "charts are not available in this build";
  return false;
}

}  // namespace buoyancy::trace

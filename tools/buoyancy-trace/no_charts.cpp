// The chart writer of a build without Qt Charts: it has none to offer.
#include "chart_export.h"

namespace buoyancy::trace {

bool ChartsAvailable() { return false; }

bool DrawChart(const PlotRequest&, bool, std::string&, std::string& error) {
  error = "this build of buoyancy-trace has no charts (built without Qt Charts)";
  return false;
}

}  // namespace buoyancy::trace

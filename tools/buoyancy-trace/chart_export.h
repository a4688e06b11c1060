#pragma once

#include <string>

#include "plot_data.h"

namespace buoyancy::trace {

// The chart's size in pixels (PNG) or SVG user units.
inline constexpr int ChartWidth = 1200;
inline constexpr int ChartHeight = 800;

// Whether this build can draw charts (it is built without Qt Charts where Qt is missing).
bool ChartsAvailable();

// Draws the request with Qt Charts, off screen, into a PNG or SVG file by the file's extension.
// Needs no display. Returns false and sets error when the file cannot be written.
bool WriteChart(const PlotRequest& request, const std::string& file, std::string& error);

}  // namespace buoyancy::trace

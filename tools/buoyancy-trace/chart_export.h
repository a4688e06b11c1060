#pragma once

#include <string>

#include "plot_data.h"

namespace buoyancy::trace {

// The chart's size in pixels (PNG) or SVG user units.
inline constexpr int ChartWidth = 1200;
inline constexpr int ChartHeight = 800;

// Whether this build can draw charts (it is built without Qt Charts where Qt is missing).
bool ChartsAvailable();

// Draws the request with Qt Charts, off screen, as an SVG document or else a PNG image into
// bytes. Needs no display. Returns false and sets error when the chart cannot be drawn.
bool DrawChart(const PlotRequest& request, bool svg, std::string& bytes, std::string& error);

}  // namespace buoyancy::trace

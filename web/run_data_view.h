#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "form_core.h"
#include "run_record.h"

// What the page's run data view (page/run_data.js) reads of the window's record: the chart's
// points, the texts it shows, and the record's files to download. Plain C++ on the form
// core, so that it is the same whatever browser asks.
namespace buoyancy::web {

// Rows [from, from + count) of `record` as three doubles each: simulated time (s), height (m)
// and velocity (m/s), appended to `out`. Rows past the record's end are left out.
void AppendChartRows(const RunRecord& record, std::size_t from, std::size_t count,
                     std::vector<double>& out);

// The view's texts, as a JSON object, the numbers in the program's own format with
// `separator`: {"generation", "rows", "surface" (m), "time", "height", "velocity" (the last
// row's, or null), "state": [context, source], "peak": {"height", "time"} or null, "settled"
// (the settle level once the ball floats, or null), "stopped" (the record is full), "last":
// the last `lastRows` rows as [time, height, velocity] texts, oldest first}. The generation
// changes whenever a new run begins.
std::string RunDataTexts(const FormCore& form, const std::string& separator, std::size_t lastRows);

// A file the page offers for download.
struct DownloadFile {
  std::string Name;
  std::string Type;  // its media type
  std::string Text;
};

// The record as the file `buoyancy-trace --replay` reads: CSV, or JSON when `json`.
DownloadFile RecordFile(const RunRecord& record, bool json);

}  // namespace buoyancy::web

#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "form_core.h"
#include "record_text.h"
#include "run_record.h"
#include "run_summary.h"

// What the page's run data view (page/run_data.js) reads of the window's record: the chart's
// points, the texts it shows, and the record's files to download. Plain C++ on the form
// core, so that it is the same whatever browser asks.
namespace buoyancy::web {

// Rows [from, from + count) of `record` as three doubles each: simulated time (s), height (m)
// and velocity (m/s), appended to `out`. Rows past the record's end are left out.
void AppendChartRows(const RunRecord& record, std::size_t from, std::size_t count,
                     std::vector<double>& out);

// The view's texts, as a JSON object, numbers in the program's own format with `separator`:
//   "generation" (changes whenever a new run begins), "rows", "surface" (m), "context" (that of
//   the sentences' source texts, run_data_texts.h), "time", "height", "velocity" (the last
//   row's, or null), "state": [context, source] (what the ball does now), "last": the last
//   `lastRows` rows as [time, height, velocity], oldest first,
//   and sentences as [source, %1, %2...] or null: "empty" (no run yet), "peak", "settled"
//   (`summary`'s, brought up to date first) and "stopped" (the record is full).
std::string RunDataTexts(const FormCore& form, RunSummary& summary, const std::string& separator,
                         std::size_t lastRows);

// The name and media type of the file the page offers for the record as CSV, or as JSON when
// `json`.
struct DownloadFile {
  const char* Name;
  const char* Type;
};
DownloadFile RecordFileOf(bool json);

// The record in that file, as `buoyancy-trace --replay` reads it, handed to `sink` in pieces.
void WriteRecordFile(const RunRecord& record, bool json, const TextSink& sink);

}  // namespace buoyancy::web

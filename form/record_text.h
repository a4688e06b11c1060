#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "run_record.h"

namespace buoyancy {

// A record as text, in the trace's columns and number formats (real_text.h: the program's own
// 15 digits, or with exact every real as %La), with settling_steps after the trace's columns.
//
// CSV: the record's lines, then the trace's header, then each run, the lines starting with '#'
// holding what a replay needs besides the rows (texts as JSON string literals, so that any
// character stays on its line; the start state always exact):
//   #buoyancy run record,1,decimal|exact
//   step,time,density,radius,mass,volume,height,step_shift,velocity,time_step,settle_level,
//     settling,settling_steps
//   #run,N,<the nine quantities of the state the run began from, in SimulationState order>
//   #go,<settling steps since the row before>,"<separator>","<density>","<radius>","<mass>"
//   1,0.02,...,0,0                        (one row per immersion step)
//   #full,<rows kept>                     (the bound was reached: nothing more was kept)
//   #end,restart|exit,<settling steps since the last row>
// A file may hold several runs one after another, each from its #run line.
//
// JSON: {"program": "buoyancy", "record": 1, "exact": false, "columns": [...],
//   "runs": [{"run": N, "start": {"density": "<%La>", ...}, "full": false,
//             "end": "restart"|"exit"|null, "end_settling_steps": K,
//             "go": [{"row": <rows before it>, "settling_steps": K, "separator": ",",
//                     "texts": {"density": ..., "radius": ..., "mass": ...}}, ...],
//             "rows": [[1, "0.02", ..., 0, 0], ...]}]}
// Reals are strings, as the trace's JSON writes them.

// The version written in the first line and "record" member; a reader refuses others.
inline constexpr int RecordFormatVersion = 1;

// The CSV's first two lines, each ending in a newline.
std::string RecordCsvPreamble(bool exact);
// The CSV lines (each ending in a newline) that an event of `record` adds: what a file
// written as the run goes appends at each RecordListener call.
std::string RecordCsvLines(const RunRecord& record, RecordListener::Event event, bool exact);
// Row i as a CSV line, ending in a newline.
std::string RecordCsvRow(const RunRecord& record, std::size_t i, bool exact);
// The whole record (its one run) as a CSV file; empty lines for a record that never began.
std::string RecordCsv(const RunRecord& record, bool exact);
// The whole record as a JSON document, ending in a newline.
std::string RecordJson(const RunRecord& record, bool exact);

// Takes a text piece by piece, in order.
using TextSink = std::function<void(std::string_view piece)>;
// RecordCsv and RecordJson handed to `sink` in pieces of some 64 KiB, so that a long record
// is written without the whole text in memory at once (the page's memory is fixed in size).
void WriteRecordCsv(const RunRecord& record, bool exact, const TextSink& sink);
void WriteRecordJson(const RunRecord& record, bool exact, const TextSink& sink);

}  // namespace buoyancy

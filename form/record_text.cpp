/*
 * Turns a run record into CSV or JSON. Small builders each make one finished CSV line:
 * RecordCsvLines picks one by event for a file written during the run, and WriteRecordCsv puts the
 * same lines together afterwards in the order of the events. Both whole-record writers gather text
 * in a buffer that HandOn empties into the sink. RecordCsv and RecordJson are those writers with a
 * sink that appends to a string.
 */
#include "record_text.h"

#include "json_string.h"
#include "real_text.h"
#include "trace_columns.h"

namespace buoyancy {

namespace {

using trace::RealText;
using trace::RowReals;

// The JSON keys for StartReals, matched by index: both lists must keep the same order and length.
const char* const StartNames[] = {"density",    "radius",   "mass",      "volume",      "height",
                                  "step_shift", "velocity", "time_step", "settle_level"};

// The state's nine quantities in SimulationState order: what a run starts from.
std::array<Extended, 9> StartReals(const SimulationState& s) {
  return {s.LiquidDensity, s.BallRadius, s.BallMass, s.BallVolume, s.BallHeight,
          s.StepShift,     s.Velocity,   s.TimeStep, s.SettleLevel};
}

// Null while the run goes on. WriteRecordJson turns that into a JSON null, but EndLine appends the
// result unchecked, so it may be called only for an ended run.
const char* EndName(RecordEnd end) {
  switch (end) {
    case RecordEnd::Restart:
      return "restart";
    case RecordEnd::Exit:
      return "exit";
    case RecordEnd::Running:
      break;
  }
  return nullptr;
}

// A comma typed into a field stays inside its quotes, so a reader cannot simply split this line at
// commas.
std::string GoLine(const RecordGo& go) {
  return "#go," + std::to_string(go.SettlingBefore) + ',' + JsonString(go.Separator) + ',' +
         JsonString(go.DensityText) + ',' + JsonString(go.RadiusText) + ',' +
         JsonString(go.MassText) + '\n';
}

std::string RunLine(const RunRecord& record) {
  std::string line = "#run," + std::to_string(record.RunNumber());
  for (const Extended value : StartReals(record.Start())) line += ',' + RealText(value, true);
  return line + '\n';
}

std::string EndLine(const RunRecord& record) {
  return std::string("#end,") + EndName(record.Ending()) + ',' +
         std::to_string(record.SettlingSinceRow()) + '\n';
}

std::string FullLine(const RunRecord& record) {
  return "#full," + std::to_string(record.RowCount()) + '\n';
}

// Hands the text on once there is enough of it, so that no more than a piece is held.
void HandOn(std::string& text, const TextSink& sink) {
  // The size is tested after text was added, so a piece can exceed 65536 bytes by whatever the
  // last turn appended.
  constexpr std::size_t Piece = 1 << 16;
  if (text.size() < Piece) return;
  sink(text);
  text.clear();
}

}  // namespace

std::string RecordCsvPreamble(bool exact) {
  std::string text = "#buoyancy run record," + std::to_string(RecordFormatVersion) +
                     (exact ? ",exact\n" : ",decimal\n");
  text += "step";
  for (const char* column : trace::RealColumns) text += std::string(",") + column;
  return text + ",settling,settling_steps\n";
}

std::string RecordCsvRow(const RunRecord& record, std::size_t i, bool exact) {
  const RecordRow row = record.Row(i);
  std::string line = std::to_string(row.Step);
  for (const Extended value : RowReals(row.Step, row.State)) {
    line += ',';
    line += RealText(value, exact);
  }
  line += row.Settling ? ",1," : ",0,";
  line += std::to_string(row.SettlingSteps);
  return line + '\n';
}

// Call it while the event is fresh: Go and Row take the newest entry, so a late call would write
// the wrong one. Row also needs at least one row, or RowCount() - 1 wraps around.
std::string RecordCsvLines(const RunRecord& record, RecordListener::Event event, bool exact) {
  switch (event) {
    case RecordListener::Event::Began:
      return RunLine(record);
    case RecordListener::Event::Go:
      return GoLine(record.Gos().back());
    case RecordListener::Event::Row:
      return RecordCsvRow(record, record.RowCount() - 1, exact);
    case RecordListener::Event::Filled:
      return FullLine(record);
    case RecordListener::Event::Ended:
      return EndLine(record);
  }
  return {};
}

void WriteRecordCsv(const RunRecord& record, bool exact, const TextSink& sink) {
  std::string text = RecordCsvPreamble(exact);
  if (record.Begun()) {
    text += RunLine(record);
    const std::vector<RecordGo>& gos = record.Gos();
    std::size_t go = 0;
    // Goes one turn past the last row to write each Go! that came after it. With 2 rows and Go!
    // entries whose RowsBefore is 0, 2 and 2, the order is go, row 0, row 1, go, go.
    for (std::size_t i = 0; i <= record.RowCount(); ++i) {
      // One index is enough because RunRecord::Go stamps each entry with the current row count, so
      // RowsBefore never falls along the list.
      for (; go < gos.size() && gos[go].RowsBefore == i; ++go) text += GoLine(gos[go]);
      if (i < record.RowCount()) text += RecordCsvRow(record, i, exact);
      HandOn(text, sink);
    }
    if (record.Full()) text += FullLine(record);
    if (record.Ending() != RecordEnd::Running) text += EndLine(record);
  }
  // The rest goes out whatever its size. It is empty when HandOn has just cleared the buffer, so a
  // sink must accept an empty piece.
  sink(text);
}

std::string RecordCsv(const RunRecord& record, bool exact) {
  std::string text;
  // The piece is copied at once, since it points into a buffer that is cleared after the call.
  WriteRecordCsv(record, exact, [&text](std::string_view piece) { text += piece; });
  return text;
}

// The runs array holds one run, or stays empty for a record that never began.
void WriteRecordJson(const RunRecord& record, bool exact, const TextSink& sink) {
  std::string text =
      "{\n  \"program\": \"buoyancy\",\n  \"record\": " + std::to_string(RecordFormatVersion) +
      ",\n  \"exact\": " + (exact ? "true" : "false") + ",\n  \"columns\": [\"step\"";
  for (const char* column : trace::RealColumns) text += ", " + JsonString(column);
  text += ", \"settling\", \"settling_steps\"],\n  \"runs\": [";
  if (record.Begun()) {
    text += "\n    {\"run\": " + std::to_string(record.RunNumber()) + ",\n     \"start\": {";
    const auto start = StartReals(record.Start());
    for (std::size_t i = 0; i < start.size(); ++i) {
      text += std::string(i == 0 ? "" : ", ") + '"' + StartNames[i] +
              "\": " + JsonString(RealText(start[i], true));
    }
    // While the run goes on, both end and end_settling_steps are null, as the count may still
    // rise.
    const char* end = EndName(record.Ending());
    text += "},\n     \"full\": " + std::string(record.Full() ? "true" : "false") +
            ", \"end\": " + (end ? JsonString(end) : std::string("null")) +
            ", \"end_settling_steps\": " +
            (end ? std::to_string(record.SettlingSinceRow()) : std::string("null")) +
            ",\n     \"go\": [";
    bool first = true;
    for (const RecordGo& go : record.Gos()) {
      text += first ? "\n       " : ",\n       ";
      first = false;
      // A "row" of 3 means that three rows came first: the Go! belongs before index 3 of "rows",
      // which need not exist yet.
      text += "{\"row\": " + std::to_string(go.RowsBefore) +
              ", \"settling_steps\": " + std::to_string(go.SettlingBefore) +
              ", \"separator\": " + JsonString(go.Separator) +
              ", \"texts\": {\"density\": " + JsonString(go.DensityText) +
              ", \"radius\": " + JsonString(go.RadiusText) +
              ", \"mass\": " + JsonString(go.MassText) + "}}";
    }
    text += "],\n     \"rows\": [";
    for (std::size_t i = 0; i < record.RowCount(); ++i) {
      const RecordRow row = record.Row(i);
      text += i == 0 ? "\n      [" : ",\n      [";
      text += std::to_string(row.Step);
      for (const Extended value : RowReals(row.Step, row.State)) {
        text += ", \"";
        text += RealText(value, exact);
        text += '"';
      }
      text += row.Settling ? ", 1, " : ", 0, ";
      text += std::to_string(row.SettlingSteps) + ']';
      // Text is handed on only between rows; the head and the whole Go! list are gathered before
      // the first piece.
      HandOn(text, sink);
    }
    text += "\n     ]}\n  ";
  }
  sink(text + "]\n}\n");
}

std::string RecordJson(const RunRecord& record, bool exact) {
  std::string text;
  WriteRecordJson(record, exact, [&text](std::string_view piece) { text += piece; });
  return text;
}

}  // namespace buoyancy

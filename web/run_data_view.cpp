/*
 * Turns a run's record into what a viewer reads: doubles for a chart, one JSON text for the
 * figures and sentences, and a file written in pieces. The JSON is built by appending, each name
 * followed by its value, so the order of the calls is the order of the text. The record is only
 * read; the summary belongs to the caller and is brought up to date before its figures are used.
 */
#include "run_data_view.h"

#include "json_string.h"
#include "number_text.h"
#include "run_data_texts.h"
#include "spoken_state.h"
#include "trace_columns.h"

namespace buoyancy::web {

namespace {

Extended TimeOf(const RecordRow& row) { return trace::RowReals(row.Step, row.State)[0]; }

// The view's texts are made ten times a second: appended in place, one member at a time.
class JsonObject {
 public:
  // Keeps a reference, so the separator must outlive the object.
  explicit JsonObject(const std::string& separator) : separator_(separator) {}
  // A member's name, with the comma before it.
  JsonObject& Name(const char* name) {
    // Empty text means that no member has been written yet, so the first name opens the object.
    // Close adds only the final brace and therefore needs at least one Name before it.
    text_ += text_.empty() ? '{' : ',';
    text_ += JsonString(name);
    text_ += ':';
    return *this;
  }
  // Appended as it stands: for brackets, commas, null and plain numbers. Other text goes through
  // Text, which makes a JSON string of it.
  JsonObject& Raw(const std::string& text) {
    text_ += text;
    return *this;
  }
  JsonObject& Text(const std::string& text) { return Raw(JsonString(text)); }
  // Quoted, because with a comma as separator a value such as 0,5 is no JSON number.
  JsonObject& Number(Extended value) { return Text(FloatToText(value, separator_)); }
  // [time, height, velocity] of a row, as texts.
  JsonObject& Row(const RecordRow& row) {
    Raw("[").Number(TimeOf(row)).Raw(",").Number(row.State.BallHeight).Raw(",");
    return Number(row.State.Velocity).Raw("]");
  }
  std::string Close() { return text_ + '}'; }

 private:
  const std::string& separator_;
  std::string text_;
};

}  // namespace

void AppendChartRows(const RunRecord& record, std::size_t from, std::size_t count,
                     std::vector<double>& out) {
  // Comparing i - from with count avoids the sum from + count, which could overflow. With 10 rows,
  // from 8 and count 5, rows 8 and 9 are appended; a `from` past the end appends nothing.
  for (std::size_t i = from; i < record.RowCount() && i - from < count; ++i) {
    const RecordRow row = record.Row(i);
    out.push_back(TimeOf(row).ToDouble());
    out.push_back(row.State.BallHeight.ToDouble());
    out.push_back(row.State.Velocity.ToDouble());
  }
}

std::string RunDataTexts(const FormCore& form, RunSummary& summary, const std::string& separator,
                         std::size_t lastRows) {
  const RunRecord& record = form.Record();
  const std::size_t rows = record.RowCount();
  summary.Update(record);
  JsonObject json(separator);
  json.Name("generation").Raw(std::to_string(record.RunNumber()));
  json.Name("rows").Raw(std::to_string(rows));
  // Written unquoted as a JSON number, so its separator must be a point whatever the language.
  json.Name("surface").Raw(FloatToText(SurfaceHeight, "."));
  json.Name("context").Text(RunDataContext);
  json.Name("state").Raw("[").Text(SpokenStateContext).Raw(",").Text(form.StateSentence());
  json.Raw("]").Name("stopped");
  if (record.Full()) {
    json.Raw("[").Text(RecordFullNote).Raw(",").Text(std::to_string(rows)).Raw("]");
  } else {
    json.Raw("null");
  }
  json.Name("empty");
  if (!record.Begun()) {
    json.Raw("[").Text(NoRunYet).Raw("]");
  } else {
    json.Raw("null");
  }
  // Leaves before rows - 1 below, which would wrap round to a huge index.
  if (rows == 0) {
    for (const char* name : {"time", "height", "velocity", "peak", "settled"}) {
      json.Name(name).Raw("null");
    }
    return json.Name("last").Raw("[]").Close();
  }
  const RecordRow last = record.Row(rows - 1);
  json.Name("time").Number(TimeOf(last)).Name("height").Number(last.State.BallHeight);
  json.Name("velocity").Number(last.State.Velocity);
  json.Name("peak").Raw("[").Text(PeakSentence).Raw(",").Number(summary.PeakHeight());
  json.Raw(",").Number(summary.PeakTime()).Raw("]").Name("settled");
  if (summary.Settled()) {
    json.Raw("[").Text(SettledSentence).Raw(",").Number(summary.SettledLevel()).Raw("]");
  } else {
    json.Raw("null");
  }
  json.Name("last").Raw("[");
  // The test keeps the unsigned subtraction from wrapping: 100 rows with lastRows 8 start at row
  // 92, 5 rows start at 0.
  for (std::size_t i = rows > lastRows ? rows - lastRows : 0; i < rows; ++i) {
    json.Row(record.Row(i)).Raw(i + 1 < rows ? "," : "");
  }
  return json.Raw("]").Close();
}

DownloadFile RecordFileOf(bool json) {
  if (json) return {"buoyancy-run.json", "application/json"};
  return {"buoyancy-run.csv", "text/csv"};
}

void WriteRecordFile(const RunRecord& record, bool json, const TextSink& sink) {
  // The program's own digits, which a spreadsheet reads; a replay compares to them.
  if (json) {
    WriteRecordJson(record, false, sink);
  } else {
    WriteRecordCsv(record, false, sink);
  }
}

}  // namespace buoyancy::web

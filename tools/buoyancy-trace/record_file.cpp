/*
 * Turns the text of a run record into runs with a start state, Go! entries and rows, checking it
 * on the way. ReadRecordFile picks the CSV or the JSON reader, and both pass through the same
 * helpers for counts, start states and rows, so the two forms obey the same rules. A helper that
 * finds a fault throws a Refusal, which ReadRecordFile turns into the error text; a partly read
 * file is never returned. Row columns stay as text because Replay compares them as text.
 */
#include "record_file.h"

#include <cerrno>
#include <cstdlib>

#include "extended_hex.h"
#include "json_document.h"
#include "number_text.h"
#include "record_text.h"
#include "trace_columns.h"

namespace buoyancy::trace {

namespace {

// Both forms must supply this many start values, in the order of the fields array in SetStart.
constexpr std::size_t StartCount = 9;

// Why a line is refused; thrown inside the readers, caught once.
struct Refusal {
  long long Line;
  std::string Reason;
};

// Since this never returns, callers can use a value right after its check without an else branch.
[[noreturn]] void Refuse(long long line, const std::string& reason) { throw Refusal{line, reason}; }

long long Count(long long line, const std::string& text, const char* what) {
  // Eighteen digits at most keep strtoll from overflowing: the largest text accepted is
  // 999999999999999999. Signs, spaces and decimal points are refused too, so a count is never
  // negative.
  if (text.empty() || text.size() > 18 || text.find_first_not_of("0123456789") != std::string::npos)
    Refuse(line, std::string(what) + " is not a whole number: '" + text + "'");
  return std::strtoll(text.c_str(), nullptr, 10);
}

// A count of settling steps: the record keeps them in 32 bits, so a larger one is no record's.
long long SettlingCount(long long line, const std::string& text) {
  const long long count = Count(line, text, "the settling steps");
  // 4294967295 still passes; 4294967296 is refused.
  if (count > 0xFFFFFFFFLL) Refuse(line, "more settling steps than a record can count: " + text);
  return count;
}

// A real as the record writes it: %La text when exact, the program's own otherwise.
void CheckReal(long long line, const std::string& text, bool exact, const std::string& column) {
  // The value is only tested for being readable and then dropped. In decimal form the three
  // special words are accepted beside what ParseFloat reads; in exact form ParseHexText alone
  // decides.
  const bool reads = exact ? ParseHexText(text).has_value()
                           : (ParseFloat(text, ".").has_value() || text == "INF" ||
                              text == "-INF" || text == "NAN");
  if (!reads) Refuse(line, "column " + column + ": '" + text + "' is not a real as written here");
}

// Start values are read as exact hexadecimal text even when the rows are decimal, so a replay
// starts from the same bits. The caller must pass at least StartCount texts, and their order
// decides which member each one fills.
void SetStart(long long line, SimulationState& s, const std::vector<std::string>& texts) {
  Extended* fields[StartCount] = {&s.LiquidDensity, &s.BallRadius, &s.BallMass,
                                  &s.BallVolume,    &s.BallHeight, &s.StepShift,
                                  &s.Velocity,      &s.TimeStep,   &s.SettleLevel};
  for (std::size_t i = 0; i < StartCount; ++i) {
    const auto value = ParseHexText(texts[i]);
    if (!value) Refuse(line, "the start state's '" + texts[i] + "' is not an exact real");
    *fields[i] = *value;
  }
}

void CheckRow(RecordedRow& row, bool exact) {
  const std::vector<std::string>& names = RecordColumns();
  // This check comes first because the fixed indexes below rely on it: 0 is the step, 1 to 10 the
  // reals, 11 settling and 12 the settling steps.
  if (row.Columns.size() != names.size())
    Refuse(row.Line, "a row of " + std::to_string(row.Columns.size()) + " columns, not " +
                         std::to_string(names.size()));
  // Only the form of the step is checked here; Replay compares its value with the row's position.
  Count(row.Line, row.Columns[0], "the step");
  for (std::size_t i = 1; i <= RealColumns.size(); ++i)
    CheckReal(row.Line, row.Columns[i], exact, names[i]);
  if (row.Columns[11] != "0" && row.Columns[11] != "1")
    Refuse(row.Line, "settling is neither 0 nor 1: '" + row.Columns[11] + "'");
  row.SettlingSteps = SettlingCount(row.Line, row.Columns[12]);
}

// Comma-separated fields, each a JSON string literal (the texts of a #go line).
std::vector<std::string> JsonStrings(long long line, const std::string& text) {
  std::string error;
  // The brackets turn the fields into one JSON array, so a comma inside a quoted text does not
  // split it. Empty text gives an empty array, which the caller refuses by its count.
  const auto array = ReadJson("[" + text + "]", error);
  // The JSON reader's own line prefix is cut off, as it counts within this fragment and not within
  // the record.
  if (!array) Refuse(line, "the texts do not read: " + error.substr(error.find(": ") + 2));
  std::vector<std::string> strings;
  for (const JsonValue& item : array->Items) {
    if (item.Type != JsonValue::Kind::String) Refuse(line, "a text that is not a string");
    strings.push_back(item.Text);
  }
  return strings;
}

// Splits at each comma with no regard to quotes and keeps empty fields: "a,,b" gives three fields
// and an empty line gives one. Lines with quoted texts therefore go through JsonStrings instead.
std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = line.find(',', start);
    fields.push_back(line.substr(start, comma - start));
    if (comma == std::string::npos) return fields;
    start = comma + 1;
  }
}

// Returns the line starting at the given position and moves the position past its newline, or to
// the end of the text when there is none.
std::string Preamble(const std::string& text, std::size_t& at) {
  const std::size_t end = text.find('\n', at);
  std::string line = text.substr(at, end - at);
  at = end == std::string::npos ? text.size() : end + 1;
  return line;
}

RecordedFile ReadCsv(const std::string& text) {
  RecordedFile file;
  std::size_t at = 0;
  const std::string first = Preamble(text, at);
  const std::string decimal = RecordCsvPreamble(false);
  const std::string exact = RecordCsvPreamble(true);
  // The first line alone tells decimal from exact. The newline is added before comparing, so a
  // line that merely begins like the right one does not match.
  if (first + '\n' == decimal.substr(0, decimal.find('\n') + 1)) {
    file.Exact = false;
  } else if (first + '\n' == exact.substr(0, exact.find('\n') + 1)) {
    file.Exact = true;
  } else {
    Refuse(1,
           "not a buoyancy run record of this version (it begins '" + first.substr(0, 40) + "')");
  }
  const std::string header = Preamble(text, at);
  if (header + '\n' != decimal.substr(decimal.find('\n') + 1))
    Refuse(2, "the column header is not the record's");

  // The two preamble lines are already read, so the first line of the loop becomes number 3.
  long long number = 2;
  bool closed = true;  // no run open: before the first, or after #end
  bool full = false;
  while (at < text.size()) {
    ++number;
    const std::size_t end = text.find('\n', at);
    // A last line without its newline is refused even if it looks whole: "0.125" cut to "0.12"
    // would otherwise pass as a valid number.
    if (end == std::string::npos)
      Refuse(number, "the record ends in the middle of this line (truncated)");
    const std::string line = text.substr(at, end - at);
    at = end + 1;
    if (line.rfind("#run,", 0) == 0) {
      const std::vector<std::string> fields = Split(line);
      // The marker, the run number and nine start values make 11 fields.
      if (fields.size() != 2 + StartCount) Refuse(number, "a #run line with the wrong fields");
      RecordedRun run;
      run.Line = number;
      run.Number = static_cast<int>(Count(number, fields[1], "the run"));
      SetStart(number, run.Start, {fields.begin() + 2, fields.end()});
      file.Runs.push_back(std::move(run));
      closed = full = false;
      continue;
    }
    if (closed) Refuse(number, "a line outside any run (no #run line before it)");
    // A run is open here, so Runs is not empty. The reference is taken afresh for each line
    // because push_back may move the runs.
    RecordedRun& run = file.Runs.back();
    if (line.rfind("#end,", 0) == 0) {
      const std::vector<std::string> fields = Split(line);
      if (fields.size() != 3 || (fields[1] != "restart" && fields[1] != "exit"))
        Refuse(number, "an #end line that says neither restart nor exit");
      // The closing count must be valid but is not kept, so a replay ends with the last row or
      // Go!.
      SettlingCount(number, fields[2]);
      closed = true;
      continue;
    }
    // #run and #end lines were handled above, so they are the ones that may still follow #full.
    if (full) Refuse(number, "a line after #full, where nothing more was kept");
    if (line.rfind("#full,", 0) == 0) {
      if (Count(number, line.substr(6), "the rows kept") != static_cast<long long>(run.Rows.size()))
        Refuse(number, "#full counts other rows than the run holds");
      full = true;
    } else if (line.rfind("#go,", 0) == 0) {
      const std::size_t comma = line.find(',', 4);
      RecordedGo go;
      go.Line = number;
      // The rows read so far fix the place of the Go!: 0 puts it before the first row.
      go.RowsBefore = run.Rows.size();
      go.SettlingBefore =
          SettlingCount(number, line.substr(4, comma == std::string::npos ? comma : comma - 4));
      const std::vector<std::string> texts =
          JsonStrings(number, comma == std::string::npos ? "" : line.substr(comma + 1));
      if (texts.size() != 4) Refuse(number, "a #go line without separator and three texts");
      go.Separator = texts[0];
      for (std::size_t i = 0; i < 3; ++i) go.Texts[i] = texts[1 + i];
      run.Gos.push_back(std::move(go));
    } else if (!line.empty() && line[0] == '#') {
      Refuse(number, "an unknown line '" + line.substr(0, 20) + "'");
    } else {
      RecordedRow row;
      row.Line = number;
      row.Columns = Split(line);
      CheckRow(row, file.Exact);
      run.Rows.push_back(std::move(row));
    }
  }
  if (file.Runs.empty()) Refuse(number, "the record holds no run");
  return file;
}

// Finds a member and refuses a missing one or one of another kind; a value that is not an object
// counts as lacking it. The reference points into the parsed document and must not outlive it.
const JsonValue& Need(const JsonValue& object, const std::string& key, JsonValue::Kind kind) {
  const JsonValue* member = object.Type == JsonValue::Kind::Object ? object.Member(key) : nullptr;
  if (member == nullptr) Refuse(object.Line, "\"" + key + "\" is missing");
  if (member->Type != kind) Refuse(member->Line, "\"" + key + "\" is of the wrong kind");
  return *member;
}

long long Whole(const JsonValue& value, const char* what) {
  if (value.Type != JsonValue::Kind::Number)
    Refuse(value.Line, std::string(what) + " is no number");
  // Count sees the number as written, so 1.0 and 1e3 are refused although their values are whole.
  return Count(value.Line, value.Text, what);
}

RecordedFile ReadJsonRecord(const std::string& text) {
  std::string error;
  const auto document = ReadJson(text, error);
  if (!document) {
    // The reader's message starts with "line " and the number; skipping five characters reaches
    // the digits, and the text after the first ": " is the reason.
    const long long line = std::strtoll(error.c_str() + 5, nullptr, 10);
    Refuse(line, error.substr(error.find(": ") + 2));
  }
  const JsonValue& root = *document;
  const JsonValue* program =
      root.Type == JsonValue::Kind::Object ? root.Member("program") : nullptr;
  // These marks are tested before the version and the other members, so a foreign JSON file is
  // called foreign instead of being blamed for a missing member.
  if (program == nullptr || program->Text != "buoyancy" || root.Member("record") == nullptr)
    Refuse(root.Line, "not a buoyancy run record");
  if (Whole(Need(root, "record", JsonValue::Kind::Number), "the version") != RecordFormatVersion)
    Refuse(root.Line, "a record of another version");
  RecordedFile file;
  file.Exact = Need(root, "exact", JsonValue::Kind::Bool).Text == "true";
  const JsonValue& columns = Need(root, "columns", JsonValue::Kind::Array);
  std::vector<std::string> names;
  for (const JsonValue& column : columns.Items) names.push_back(column.Text);
  if (names != RecordColumns()) Refuse(columns.Line, "the columns are not the record's");
  for (const JsonValue& r : Need(root, "runs", JsonValue::Kind::Array).Items) {
    RecordedRun run;
    run.Line = r.Line;
    run.Number = static_cast<int>(Whole(Need(r, "run", JsonValue::Kind::Number), "the run"));
    const JsonValue& start = Need(r, "start", JsonValue::Kind::Object);
    // The order must match the fields array in SetStart, which goes by position and not by name.
    static const char* const StartNames[StartCount] = {"density",  "radius",    "mass",
                                                       "volume",   "height",    "step_shift",
                                                       "velocity", "time_step", "settle_level"};
    std::vector<std::string> startTexts;
    for (const char* name : StartNames)
      startTexts.push_back(Need(start, name, JsonValue::Kind::String).Text);
    SetStart(start.Line, run.Start, startTexts);
    // The rows are looked up before the Go! entries, whose positions are checked against the
    // number of rows.
    const JsonValue& rows = Need(r, "rows", JsonValue::Kind::Array);
    for (const JsonValue& g : Need(r, "go", JsonValue::Kind::Array).Items) {
      RecordedGo go;
      go.Line = g.Line;
      const long long before = Whole(Need(g, "row", JsonValue::Kind::Number), "the row");
      // A position equal to the row count is allowed and means a Go! after the last row. Equal
      // positions may repeat, but 56 after 57 is refused, since Replay walks the entries once in
      // order.
      if (before > static_cast<long long>(rows.Items.size()) ||
          (!run.Gos.empty() && static_cast<std::size_t>(before) < run.Gos.back().RowsBefore))
        Refuse(g.Line, "a Go! before a row the run does not hold, or out of order");
      go.RowsBefore = static_cast<std::size_t>(before);
      const JsonValue& settling = Need(g, "settling_steps", JsonValue::Kind::Number);
      go.SettlingBefore = SettlingCount(settling.Line, settling.Text);
      go.Separator = Need(g, "separator", JsonValue::Kind::String).Text;
      const JsonValue& texts = Need(g, "texts", JsonValue::Kind::Object);
      go.Texts[0] = Need(texts, "density", JsonValue::Kind::String).Text;
      go.Texts[1] = Need(texts, "radius", JsonValue::Kind::String).Text;
      go.Texts[2] = Need(texts, "mass", JsonValue::Kind::String).Text;
      run.Gos.push_back(std::move(go));
    }
    for (const JsonValue& item : rows.Items) {
      if (item.Type != JsonValue::Kind::Array) Refuse(item.Line, "a row that is not an array");
      RecordedRow row;
      row.Line = item.Line;
      for (std::size_t i = 0; i < item.Items.size(); ++i) {
        const JsonValue& cell = item.Items[i];
        // Reals must be JSON strings, which keep the written text, and the other columns plain
        // numbers. The number of cells is left to CheckRow.
        const bool real = i >= 1 && i <= RealColumns.size();
        if ((cell.Type == JsonValue::Kind::String) != real)
          Refuse(cell.Line, "column " + std::to_string(i + 1) +
                                (real ? " is not a string" : " is not a number"));
        row.Columns.push_back(cell.Text);
      }
      CheckRow(row, file.Exact);
      run.Rows.push_back(std::move(row));
    }
    file.Runs.push_back(std::move(run));
  }
  if (file.Runs.empty()) Refuse(root.Line, "the record holds no run");
  return file;
}

}  // namespace

const std::vector<std::string>& RecordColumns() {
  // Built on the first call and kept until the program ends, so callers may hold the reference.
  static const std::vector<std::string> columns = [] {
    std::vector<std::string> names{"step"};
    for (const char* column : RealColumns) names.emplace_back(column);
    names.emplace_back("settling");
    names.emplace_back("settling_steps");
    return names;
  }();
  return columns;
}

std::optional<RecordedFile> ReadRecordFile(const std::string& text, std::string& error) {
  try {
    if (text.empty()) Refuse(1, "the file is empty, not a buoyancy run record");
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    // Leading white space is skipped only for this choice. Text of nothing but white space goes to
    // ReadCsv, which refuses its first line.
    if (first != std::string::npos && text[first] == '{') return ReadJsonRecord(text);
    return ReadCsv(text);
  } catch (const Refusal& refusal) {
    error = "line " + std::to_string(refusal.Line) + ": " + refusal.Reason;
    return std::nullopt;
  }
}

}  // namespace buoyancy::trace

// --replay: a record of a live run, made by the form core on an irregular schedule with Go!s
// in the middle, a box open while steps ran and a Restart, is run again and compared.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "fields_view.h"
#include "form_core.h"
#include "record_text.h"
#include "run_trace.h"

namespace {

using namespace buoyancy;
using trace_test::Lines;
using trace_test::RunTrace;

// Appends every line as the window's --record file does.
class Stream final : public RecordListener {
 public:
  explicit Stream(bool exact) : Exact(exact), Text(RecordCsvPreamble(exact)) {}
  void RecordChanged(const RunRecord& record, Event event) override {
    Text += RecordCsvLines(record, event, Exact);
  }
  bool Exact;
  std::string Text;
};

// Two runs as the event loop might deliver them: settling ticks one to three between
// immersion ticks, a Go! with an oversized radius whose box stays open over steps, a refused
// text, a comma separator, a Restart with settling steps after the last row.
struct LiveRun {
  FieldsView view;
  FormCore core{view};
  Stream decimal{false};
  std::string firstCsv[2], firstJson[2];  // the first run alone: decimal, exact

  void Ticks(int n, int& phase) {
    for (int i = 0; i < n; ++i) {
      core.Timer4Timer();
      for (int k = 0; k < 1 + phase % 3 && core.Settling(); ++k) core.Timer7Timer();
      ++phase;
    }
  }
  LiveRun() {
    core.Start(DefaultFormDef("."));
    core.Record().SetListener(&decimal);
    int phase = 0;
    view.Type("1000", "0.15", "5");
    core.BitBtn1Click();
    Ticks(70, phase);
    view.InBox = [&] { Ticks(3, phase); };
    view.Type("1100", "0.6", "5");
    core.BitBtn1Click();
    view.InBox = nullptr;
    core.Timer7Timer();
    view.Type("1100", "0.3", "x");
    core.BitBtn1Click();
    Ticks(40, phase);
    core.Timer7Timer();
    core.BitBtn2Click();
    for (bool exact : {false, true}) {
      firstCsv[exact] = RecordCsv(core.Record(), exact);
      firstJson[exact] = RecordJson(core.Record(), exact);
    }
    core.SetDecimalSeparator(",");
    view.Type("800", "0,2", "3");
    core.BitBtn1Click();
    Ticks(30, phase);
    core.StopTimers();
  }
};

const LiveRun& Live() {
  static const LiveRun live;
  return live;
}

std::string Save(const std::string& text, const std::string& name) {
  static const std::string directory = trace_test::TemporaryDirectory();
  const std::string path = directory + "/" + name;
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

trace_test::Result Replay(const std::string& text, const std::string& name) {
  return RunTrace("--replay '" + Save(text, name) + "'");
}

// Replaces the cell `column` (0-based) of the line starting "step," in `csv`.
std::string ChangeCell(const std::string& csv, const std::string& step, int column,
                       const std::function<void(std::string&)>& change) {
  const std::size_t at = csv.find("\n" + step + ",") + 1;
  const std::size_t end = csv.find('\n', at);
  std::vector<std::string> cells = trace_test::Cells(csv.substr(at, end - at));
  change(cells[column]);
  std::string line;
  for (const std::string& cell : cells) line += (line.empty() ? "" : ",") + cell;
  return csv.substr(0, at) + line + csv.substr(end);
}

TEST(TraceReplayTest, ARecordIsReplayedIdenticallyInEveryForm) {
  const LiveRun& live = Live();
  const struct {
    const char* name;
    std::string text;
  } forms[] = {{"decimal.csv", live.firstCsv[0]},
               {"exact.csv", live.firstCsv[1]},
               {"decimal.json", live.firstJson[0]},
               {"exact.json", live.firstJson[1]},
               {"two_runs.csv", live.decimal.Text}};
  for (const auto& form : forms) {
    SCOPED_TRACE(form.name);
    const trace_test::Result result = Replay(form.text, form.name);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "identical\n");
  }
  // The record is what it claims: the box's steps and the Go!s are in it.
  EXPECT_NE(live.decimal.Text.find("#go,2,\".\",\"1100\",\"0.3\",\"x\"\n"), std::string::npos);
  EXPECT_NE(live.decimal.Text.find("#run,2,"), std::string::npos);
  EXPECT_NE(live.decimal.Text.find("#end,exit,"), std::string::npos);
}

TEST(TraceReplayTest, OneChangedDigitNamesItsRowAndColumn) {
  const LiveRun& live = Live();
  // The height of row 40, its last digit changed.
  std::string recorded;
  const std::string csv = ChangeCell(live.firstCsv[0], "40", 6, [&](std::string& cell) {
    cell.back() = cell.back() == '1' ? '2' : '1';
    recorded = cell;
  });
  trace_test::Result result = Replay(csv, "digit.csv");
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.out.find("row 40 (line "), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("column height: the record has " + recorded + ", the replay "),
            std::string::npos)
      << result.out;

  // Bit for bit in an exact record: the velocity of row 90, one hexadecimal digit off.
  const std::string exact = ChangeCell(live.firstCsv[1], "90", 8, [](std::string& cell) {
    char& digit = cell[cell.find('.') + 3];
    digit = digit == '0' ? '1' : '0';
  });
  result = Replay(exact, "digit_exact.csv");
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.out.find("row 90 (line "), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("column velocity"), std::string::npos) << result.out;

  // A schedule that did not run: a settling step before the settling timer was on.
  const std::string schedule =
      ChangeCell(live.firstCsv[0], "3", 12, [](std::string& cell) { cell = "1"; });
  result = Replay(schedule, "schedule.csv");
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.out.find("row 3 (line 7), column settling_steps"), std::string::npos)
      << result.out;
}

TEST(TraceReplayTest, ATruncatedCorruptedOrForeignFileNamesTheLine) {
  const LiveRun& live = Live();
  const std::string& csv = live.firstCsv[0];
  // Cut in the middle of the 30th line.
  std::size_t at = 0;
  for (int line = 1; line < 30; ++line) at = csv.find('\n', at) + 1;
  const std::string& json = live.firstJson[1];
  const struct {
    const char* name;
    std::string text;
    std::string line;
  } cases[] = {
      {"cut.csv", csv.substr(0, at + 10), "line 30: "},
      {"cut.json", json.substr(0, json.size() / 2), "line "},
      {"garbage.csv", ChangeCell(csv, "12", 7, [](std::string& cell) { cell = "1.2.3"; }),
       "line 16: column step_shift"},
      {"unknown.csv", csv.substr(0, at) + "#what\n", "line 30: "},
      {"count.csv", ChangeCell(csv, "12", 12, [](std::string& cell) { cell = "99999999999"; }),
       "line 16: more settling steps"},
      {"deep.json", "{\"program\": " + std::string(5000, '['), "line 1: nested too deeply"},
      {"trace.csv", RunTrace("--steps 3").out, "line 1: not a buoyancy run record"},
      {"empty.csv", "", "line 1: "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const trace_test::Result result = Replay(c.text, c.name);
    EXPECT_EQ(result.status, 2);
    EXPECT_TRUE(result.out.empty());
    ASSERT_EQ(Lines(result.err).size(), 1u) << result.err;
    EXPECT_NE(result.err.find(c.name + std::string(": ") + c.line), std::string::npos)
        << result.err;
  }
  const trace_test::Result missing = RunTrace("--replay /nonexistent/record.csv");
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.err.find("cannot read /nonexistent/record.csv"), std::string::npos);
  EXPECT_EQ(RunTrace("--replay x.csv --steps 3").status, 2);
}

}  // namespace

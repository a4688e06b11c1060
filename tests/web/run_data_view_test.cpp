// What the page's run data view reads of the record, on the form core driven by hand: the
// chart's points, the texts (current values, peak, settled level, last rows, the note that
// recording stopped) in the page's separator, and the files offered for download.
#include "run_data_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "json_reader.h"
#include "number_text.h"
#include "record_text.h"
#include "spoken_state.h"
#include "trace_columns.h"

namespace buoyancy::web {
namespace {

// Fields that hold their texts; timers and boxes do nothing.
class Fields final : public FormView {
 public:
  std::string EditText(ParameterField field) override { return Texts[static_cast<int>(field)]; }
  void SetEditText(ParameterField field, const std::string& text) override {
    Texts[static_cast<int>(field)] = text;
  }
  void SetTimerInterval(FormTimer, int) override {}
  void SetTimerEnabled(FormTimer, bool) override {}
  void ShowBox(const EntryMessage&, bool) override {}
  std::string Texts[3];
};

class RunDataViewTest : public testing::Test {
 protected:
  void SetUp() override {
    core.SetDecimalSeparator(",");
    core.Start(DefaultFormDef(","));
  }
  // The immersion steps, with `settling` settling steps after each once the timer is on.
  void Steps(int count, int settling = 2) {
    for (int i = 0; i < count; ++i) {
      core.Timer4Timer();
      if (core.Settling()) {
        for (int k = 0; k < settling; ++k) core.Timer7Timer();
      }
    }
  }
  trace_test::Json Texts(std::size_t lastRows = 5) {
    std::string error;
    const auto json = trace_test::ParseJson(RunDataTexts(core, ",", lastRows), error);
    EXPECT_TRUE(json.has_value()) << error;
    return json.value_or(trace_test::Json());
  }
  std::string Text(Extended value) { return FloatToText(value, ","); }
  Extended TimeOf(std::size_t row) {
    const RecordRow r = core.Record().Row(row);
    return trace::RowReals(r.Step, r.State)[0];
  }

  Fields view;
  FormCore core{view};
};

TEST_F(RunDataViewTest, BeforeAnyRunHasNoValuesAndSaysTheBallRests) {
  const trace_test::Json texts = Texts();
  EXPECT_EQ(texts["rows"].ToInteger(-1), 0);
  EXPECT_EQ(texts["surface"].text, "8");
  for (const char* empty : {"time", "height", "velocity", "peak", "settled"}) {
    EXPECT_EQ(texts[empty].kind, trace_test::Json::Kind::Null) << empty;
  }
  EXPECT_EQ(texts["last"].Size(), 0u);
  EXPECT_EQ(texts["stopped"].text, "false");
  EXPECT_EQ(texts["state"][0].text, SpokenStateContext);
  EXPECT_EQ(texts["state"][1].text, MotionSentence(BallMotion::AtBottom));
}

TEST_F(RunDataViewTest, ShowsTheLastRowThePeakAndTheLastRowsInTheSeparatorGiven) {
  core.BitBtn1Click();
  Steps(30);
  const RunRecord& record = core.Record();
  const trace_test::Json texts = Texts(4);
  EXPECT_EQ(texts["rows"].ToInteger(-1), 30);
  const RecordRow last = record.Row(29);
  EXPECT_EQ(texts["time"].text, Text(TimeOf(29)));
  EXPECT_EQ(texts["time"].text, "0,6");
  EXPECT_EQ(texts["height"].text, Text(last.State.BallHeight));
  EXPECT_EQ(texts["velocity"].text, Text(last.State.Velocity));
  EXPECT_EQ(texts["state"][1].text, core.StateSentence());
  // The peak: the highest row, the first of equals.
  std::size_t highest = 0;
  for (std::size_t i = 1; i < record.RowCount(); ++i) {
    if (record.Row(i).State.BallHeight > record.Row(highest).State.BallHeight) highest = i;
  }
  EXPECT_EQ(texts["peak"]["height"].text, Text(record.Row(highest).State.BallHeight));
  EXPECT_EQ(texts["peak"]["time"].text, Text(TimeOf(highest)));
  ASSERT_EQ(texts["last"].Size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    const RecordRow row = record.Row(26 + i);
    EXPECT_EQ(texts["last"][i][0].text, Text(TimeOf(26 + i)));
    EXPECT_EQ(texts["last"][i][1].text, Text(row.State.BallHeight));
    EXPECT_EQ(texts["last"][i][2].text, Text(row.State.Velocity));
  }
  // Asked again after more rows, the peak is found among the new ones too.
  Steps(30);
  const trace_test::Json later = Texts();
  std::size_t peak = 0;
  for (std::size_t i = 1; i < record.RowCount(); ++i) {
    if (record.Row(i).State.BallHeight > record.Row(peak).State.BallHeight) peak = i;
  }
  EXPECT_GT(peak, 29u);
  EXPECT_EQ(later["peak"]["time"].text, Text(TimeOf(peak)));
}

TEST_F(RunDataViewTest, GivesTheSettledLevelOnceTheBallFloats) {
  core.BitBtn1Click();
  bool floated = false;
  for (int i = 0; i < 3000 && !floated; ++i) {
    Steps(1);
    const trace_test::Json texts = Texts(1);
    const RecordRow last = core.Record().Row(core.Record().RowCount() - 1);
    floated = MotionOf(last.State, true, last.Settling) == BallMotion::Floating;
    if (floated) {
      EXPECT_EQ(texts["settled"].text, Text(last.State.SettleLevel));
    } else {
      ASSERT_EQ(texts["settled"].kind, trace_test::Json::Kind::Null) << "row " << i;
    }
  }
  EXPECT_TRUE(floated);
  // Restart ends the run; its rows, and what they say, stay until the next Go!.
  core.BitBtn2Click();
  EXPECT_NE(Texts()["settled"].kind, trace_test::Json::Kind::Null);
}

TEST_F(RunDataViewTest, SaysRecordingStoppedAtTheBoundWhileTheRunGoesOn) {
  core.Record().SetCapacity(10);
  core.BitBtn1Click();
  Steps(9);
  EXPECT_EQ(Texts()["stopped"].text, "false");
  Steps(5);
  const trace_test::Json texts = Texts();
  EXPECT_EQ(texts["stopped"].text, "true");
  EXPECT_EQ(texts["rows"].ToInteger(-1), 10);
  EXPECT_EQ(texts["time"].text, Text(TimeOf(9)));
}

TEST_F(RunDataViewTest, ANewRunHasANewGenerationAndStartsAfresh) {
  core.BitBtn1Click();
  Steps(20);
  const long long first = Texts()["generation"].ToInteger(-1);
  core.BitBtn2Click();
  EXPECT_EQ(Texts()["generation"].ToInteger(-1), first);
  core.BitBtn1Click();
  Steps(3);
  const trace_test::Json texts = Texts();
  EXPECT_NE(texts["generation"].ToInteger(-1), first);
  EXPECT_EQ(texts["rows"].ToInteger(-1), 3);
  // The new run's peak is its own, not the old run's.
  std::size_t highest = 0;
  for (std::size_t i = 1; i < 3; ++i) {
    if (core.Record().Row(i).State.BallHeight > core.Record().Row(highest).State.BallHeight) {
      highest = i;
    }
  }
  EXPECT_EQ(texts["peak"]["time"].text, Text(TimeOf(highest)));
}

TEST_F(RunDataViewTest, ChartRowsAreTimeHeightAndVelocityAsDoubles) {
  core.BitBtn1Click();
  Steps(12);
  std::vector<double> points;
  AppendChartRows(core.Record(), 4, 3, points);
  ASSERT_EQ(points.size(), 9u);
  for (std::size_t i = 0; i < 3; ++i) {
    const RecordRow row = core.Record().Row(4 + i);
    EXPECT_EQ(points[3 * i], TimeOf(4 + i).ToDouble());
    EXPECT_EQ(points[3 * i + 1], row.State.BallHeight.ToDouble());
    EXPECT_EQ(points[3 * i + 2], row.State.Velocity.ToDouble());
  }
  // Past the record's end nothing is added.
  AppendChartRows(core.Record(), 10, 5, points);
  EXPECT_EQ(points.size(), 9u + 6u);
  AppendChartRows(core.Record(), 12, 5, points);
  EXPECT_EQ(points.size(), 15u);
}

TEST_F(RunDataViewTest, TheDownloadsAreTheRecordInItsTwoForms) {
  core.BitBtn1Click();
  Steps(5);
  const DownloadFile csv = RecordFile(core.Record(), false);
  const DownloadFile json = RecordFile(core.Record(), true);
  EXPECT_EQ(csv.Name, "buoyancy-run.csv");
  EXPECT_EQ(csv.Type, "text/csv");
  EXPECT_EQ(csv.Text, RecordCsv(core.Record(), false));
  EXPECT_EQ(json.Name, "buoyancy-run.json");
  EXPECT_EQ(json.Type, "application/json");
  EXPECT_EQ(json.Text, RecordJson(core.Record(), false));
}

}  // namespace
}  // namespace buoyancy::web

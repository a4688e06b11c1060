// What the page's run data view reads of the record, on the form core driven by hand: the
// chart's points, the texts (current values, peak, settled level, last rows, the note that
// recording stopped) in the page's separator, and the files offered for download.
#include "run_data_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fields_view.h"
#include "number_text.h"
#include "read_json.h"
#include "record_text.h"
#include "run_data_texts.h"
#include "spoken_state.h"
#include "trace_columns.h"

namespace buoyancy::web {
namespace {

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
    const auto json = buoyancy::trace::ReadJson(RunDataTexts(core, summary, ",", lastRows), error);
    EXPECT_TRUE(json.has_value()) << error;
    return json.value_or(trace_test::Json());
  }
  std::string Text(Extended value) { return FloatToText(value, ","); }
  Extended TimeOf(std::size_t row) {
    const RecordRow r = core.Record().Row(row);
    return trace::RowReals(r.Step, r.State)[0];
  }

  FieldsView view;
  FormCore core{view};
  RunSummary summary;
};

TEST_F(RunDataViewTest, BeforeAnyRunHasNoValuesAndSaysTheBallRests) {
  const trace_test::Json texts = Texts();
  EXPECT_EQ(trace_test::ToInteger(texts["rows"], -1), 0);
  EXPECT_EQ(texts["surface"].Text, "8");
  EXPECT_EQ(texts["context"].Text, RunDataContext);
  for (const char* empty : {"time", "height", "velocity", "peak", "settled", "stopped"}) {
    EXPECT_EQ(texts[empty].Type, trace_test::Json::Kind::Null) << empty;
  }
  EXPECT_EQ(texts["empty"][0].Text, NoRunYet);
  EXPECT_EQ(texts["last"].Items.size(), 0u);
  EXPECT_EQ(texts["state"][0].Text, SpokenStateContext);
  EXPECT_EQ(texts["state"][1].Text, MotionSentence(BallMotion::AtBottom));
  // Go! begins the run: no longer "no run yet", though no step has come.
  core.BitBtn1Click();
  EXPECT_EQ(Texts()["empty"].Type, trace_test::Json::Kind::Null);
}

TEST_F(RunDataViewTest, ShowsTheLastRowThePeakAndTheLastRowsInTheSeparatorGiven) {
  core.BitBtn1Click();
  Steps(30);
  const RunRecord& record = core.Record();
  const trace_test::Json texts = Texts(4);
  EXPECT_EQ(trace_test::ToInteger(texts["rows"], -1), 30);
  const RecordRow last = record.Row(29);
  EXPECT_EQ(texts["time"].Text, Text(TimeOf(29)));
  EXPECT_EQ(texts["time"].Text, "0,6");
  EXPECT_EQ(texts["height"].Text, Text(last.State.BallHeight));
  EXPECT_EQ(texts["velocity"].Text, Text(last.State.Velocity));
  EXPECT_EQ(texts["state"][1].Text, core.StateSentence());
  // The peak: the highest row, the first of equals.
  std::size_t highest = 0;
  for (std::size_t i = 1; i < record.RowCount(); ++i) {
    if (record.Row(i).State.BallHeight > record.Row(highest).State.BallHeight) highest = i;
  }
  EXPECT_EQ(texts["peak"][0].Text, PeakSentence);
  EXPECT_EQ(texts["peak"][1].Text, Text(record.Row(highest).State.BallHeight));
  EXPECT_EQ(texts["peak"][2].Text, Text(TimeOf(highest)));
  ASSERT_EQ(texts["last"].Items.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    const RecordRow row = record.Row(26 + i);
    EXPECT_EQ(texts["last"][i][0].Text, Text(TimeOf(26 + i)));
    EXPECT_EQ(texts["last"][i][1].Text, Text(row.State.BallHeight));
    EXPECT_EQ(texts["last"][i][2].Text, Text(row.State.Velocity));
  }
  // Asked again after more rows, the peak is found among the new ones too.
  Steps(30);
  const trace_test::Json later = Texts();
  std::size_t peak = 0;
  for (std::size_t i = 1; i < record.RowCount(); ++i) {
    if (record.Row(i).State.BallHeight > record.Row(peak).State.BallHeight) peak = i;
  }
  EXPECT_GT(peak, 29u);
  EXPECT_EQ(later["peak"][2].Text, Text(TimeOf(peak)));
}

TEST_F(RunDataViewTest, GivesTheSettledLevelOnceTheSummaryHasIt) {
  core.BitBtn1Click();
  RunSummary expected;
  bool settled = false;
  for (int i = 0; i < 3000 && !settled; ++i) {
    Steps(1);
    const trace_test::Json texts = Texts(1);
    expected.Update(core.Record());
    settled = expected.Settled();
    if (settled) {
      EXPECT_EQ(texts["settled"][0].Text, SettledSentence);
      EXPECT_EQ(texts["settled"][1].Text, Text(expected.SettledLevel()));
    } else {
      ASSERT_EQ(texts["settled"].Type, trace_test::Json::Kind::Null) << "row " << i;
    }
  }
  EXPECT_TRUE(settled);
  // Restart ends the run; its rows, and what they say, stay until the next Go!.
  core.BitBtn2Click();
  EXPECT_NE(Texts()["settled"].Type, trace_test::Json::Kind::Null);
}

TEST_F(RunDataViewTest, SaysRecordingStoppedAtTheBoundWhileTheRunGoesOn) {
  core.Record().SetCapacity(10);
  core.BitBtn1Click();
  Steps(9);
  EXPECT_EQ(Texts()["stopped"].Type, trace_test::Json::Kind::Null);
  Steps(5);
  const trace_test::Json texts = Texts();
  EXPECT_EQ(texts["stopped"][0].Text, RecordFullNote);
  EXPECT_EQ(texts["stopped"][1].Text, "10");
  EXPECT_EQ(trace_test::ToInteger(texts["rows"], -1), 10);
  EXPECT_EQ(texts["time"].Text, Text(TimeOf(9)));
}

TEST_F(RunDataViewTest, ANewRunHasANewGenerationAndStartsAfresh) {
  core.BitBtn1Click();
  Steps(20);
  const long long first = trace_test::ToInteger(Texts()["generation"], -1);
  core.BitBtn2Click();
  EXPECT_EQ(trace_test::ToInteger(Texts()["generation"], -1), first);
  core.BitBtn1Click();
  Steps(3);
  const trace_test::Json texts = Texts();
  EXPECT_NE(trace_test::ToInteger(texts["generation"], -1), first);
  EXPECT_EQ(trace_test::ToInteger(texts["rows"], -1), 3);
  // The new run's peak is its own, not the old run's.
  std::size_t highest = 0;
  for (std::size_t i = 1; i < 3; ++i) {
    if (core.Record().Row(i).State.BallHeight > core.Record().Row(highest).State.BallHeight) {
      highest = i;
    }
  }
  EXPECT_EQ(texts["peak"][2].Text, Text(TimeOf(highest)));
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

TEST_F(RunDataViewTest, TheDownloadsAreTheRecordInItsTwoFormsHandedOnInPieces) {
  core.BitBtn1Click();
  Steps(2000);
  EXPECT_EQ(RecordFileOf(false).Name, std::string("buoyancy-run.csv"));
  EXPECT_EQ(RecordFileOf(false).Type, std::string("text/csv"));
  EXPECT_EQ(RecordFileOf(true).Name, std::string("buoyancy-run.json"));
  EXPECT_EQ(RecordFileOf(true).Type, std::string("application/json"));
  for (const bool json : {false, true}) {
    std::vector<std::string> pieces;
    WriteRecordFile(core.Record(), json,
                    [&pieces](std::string_view piece) { pieces.emplace_back(piece); });
    std::string whole;
    std::size_t largest = 0;
    for (const std::string& piece : pieces) {
      whole += piece;
      largest = std::max(largest, piece.size());
    }
    EXPECT_EQ(whole, json ? RecordJson(core.Record(), false) : RecordCsv(core.Record(), false));
    // 2000 rows are some 200 kB: more than one piece, none much over 64 KiB.
    EXPECT_GT(pieces.size(), 2u) << json;
    EXPECT_LT(largest, (1u << 16) + 1024) << json;
  }
}

// The page's markup carries the data view's labels as its source texts, for its translations:
// they must be the desktop's, word for word.
TEST(RunDataMarkupTest, LabelsAreTheDataViewsTexts) {
  std::ifstream file(BUOYANCY_SHELL_HTML);
  std::stringstream html;
  html << file.rdbuf();
  const std::string markup = html.str();
  const std::pair<const char*, const char*> labels[] = {
      {"runDataTitle", RunDataTitle},     {"nowTimeLabel", TimeLabel},
      {"nowHeightLabel", HeightLabel},    {"nowVelocityLabel", VelocityLabel},
      {"nowStateLabel", StateLabel},      {"keyHeightText", HeightLabel},
      {"keyVelocityText", VelocityLabel}, {"keySurfaceText", SurfaceLabel},
      {"runRowsCaption", LastRowsLabel},  {"rowsTime", TimeLabel},
      {"rowsHeight", HeightLabel},        {"rowsVelocity", VelocityLabel},
  };
  for (const auto& [id, text] : labels) {
    const std::size_t at = markup.find(std::string("id=\"") + id + '"');
    ASSERT_NE(at, std::string::npos) << id;
    const std::size_t open = markup.find('>', at);
    EXPECT_EQ(markup.substr(open + 1, markup.find('<', open) - open - 1), text) << id;
  }
  const std::size_t chart = markup.find("id=\"runChart\"");
  ASSERT_NE(chart, std::string::npos);
  EXPECT_NE(markup.find(std::string("aria-label=\"") + ChartName + '"', chart), std::string::npos);
}

}  // namespace
}  // namespace buoyancy::web

// The record of a live run, kept by the form core as the handlers run: where the run began,
// every Go! with its texts, every immersion step's state and the settling steps between, the
// bound, and the record as CSV and JSON.
#include "run_record.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "extended_literal.h"
#include "fields_view.h"
#include "form_core.h"
#include "number_text.h"
#include "read_json.h"
#include "record_text.h"
#include "run_summary.h"

namespace buoyancy {
namespace {

// Collects what a file written as the run goes would hold.
class Stream final : public RecordListener {
 public:
  void RecordChanged(const RunRecord& record, Event event) override {
    Text += RecordCsvLines(record, event, false);
    Events.push_back(event);
  }
  std::string Text;
  std::vector<Event> Events;
};

bool SameBits(const SimulationState& a, const SimulationState& b) {
  const Extended* x[] = {&a.LiquidDensity, &a.BallRadius, &a.BallMass, &a.BallVolume, &a.BallHeight,
                         &a.StepShift,     &a.Velocity,   &a.TimeStep, &a.SettleLevel};
  const Extended* y[] = {&b.LiquidDensity, &b.BallRadius, &b.BallMass, &b.BallVolume, &b.BallHeight,
                         &b.StepShift,     &b.Velocity,   &b.TimeStep, &b.SettleLevel};
  for (int i = 0; i < 9; ++i)
    if (x[i]->Bits() != y[i]->Bits()) return false;
  return true;
}

class RunRecordTest : public testing::Test {
 protected:
  void SetUp() override {
    core.Start(DefaultFormDef("."));
    core.Record().SetListener(&stream);
  }
  // One immersion tick, then `settling` settling ticks (when the settling timer is on), each
  // immersion's resulting state kept as the test saw it.
  void Tick(int settling = 2) {
    core.Timer4Timer();
    seen.push_back(core.Simulation());
    for (int i = 0; i < settling && core.Settling(); ++i) core.Timer7Timer();
  }

  FieldsView view;
  FormCore core{view};
  Stream stream;
  std::vector<SimulationState> seen;
};

// Go!, steps into settling, a Go! whose box opens while steps run, Restart: the record holds
// what ran, in order, each row the very state its step left.
TEST_F(RunRecordTest, KeepsEveryStepAndGoInTheOrderTheyRan) {
  const SimulationState creation = core.Simulation();
  view.Type("1000", "0.15", "5");
  core.BitBtn1Click();
  ASSERT_TRUE(core.Record().Active());
  for (int i = 0; i < 60; ++i) Tick();
  ASSERT_TRUE(core.Settling());
  // The range message is open over three immersion ticks and one settling tick.
  view.InBox = [&] {
    for (int i = 0; i < 3; ++i) Tick(0);
    core.Timer7Timer();
  };
  view.Type("1200", "0.7", "4");
  core.BitBtn1Click();
  view.InBox = nullptr;
  core.Timer7Timer();
  for (int i = 0; i < 5; ++i) Tick(1);
  core.Timer7Timer();
  core.BitBtn2Click();

  const RunRecord& record = core.Record();
  EXPECT_EQ(record.Ending(), RecordEnd::Restart);
  EXPECT_FALSE(record.Active());
  EXPECT_TRUE(SameBits(record.Start(), creation));
  ASSERT_EQ(record.RowCount(), seen.size());
  for (std::size_t i = 0; i < seen.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(record.Row(i).Step, static_cast<long long>(i) + 1);
    EXPECT_TRUE(SameBits(record.Row(i).State, seen[i]));
  }
  ASSERT_EQ(record.Gos().size(), 2u);
  EXPECT_EQ(record.Gos()[0].RowsBefore, 0u);
  EXPECT_EQ(record.Gos()[0].RadiusText, "0.15");
  // The second Go! took effect after the three rows its box let run.
  EXPECT_EQ(record.Gos()[1].RowsBefore, 63u);
  EXPECT_EQ(record.Gos()[1].SettlingBefore, 1u);
  EXPECT_EQ(record.Gos()[1].Separator, ".");
  EXPECT_EQ(record.Gos()[1].RadiusText, "0.7");
  EXPECT_EQ(record.Row(62).State.BallRadius, Ext("0.15"));
  EXPECT_EQ(record.Row(63).State.BallRadius, Ext("0.5"));
  EXPECT_EQ(record.Row(63).SettlingSteps, 2u);
  EXPECT_EQ(record.Row(64).SettlingSteps, 1u);
  EXPECT_FALSE(record.Row(0).Settling);
  EXPECT_TRUE(record.Row(62).Settling);
  EXPECT_EQ(record.SettlingSinceRow(), 2u);

  // Restart kept the stale StepShift: the next run begins from the state Restart left.
  const SimulationState afterRestart = core.Simulation();
  core.BitBtn1Click();
  EXPECT_EQ(record.RunNumber(), 2);
  EXPECT_TRUE(SameBits(record.Start(), afterRestart));
  EXPECT_EQ(record.RowCount(), 0u);
}

TEST_F(RunRecordTest, AGoThatStartsNothingBeginsNoRun) {
  view.Type("1000", "x", "5");
  core.BitBtn1Click();
  EXPECT_FALSE(core.Record().Begun());
  core.Timer4Timer();
  core.BitBtn2Click();
  EXPECT_FALSE(core.Record().Begun());
  EXPECT_TRUE(stream.Events.empty());
}

// Past the bound nothing more is kept and the listener is told once; the run goes on.
TEST_F(RunRecordTest, StopsKeepingAtItsBoundWhileTheRunGoesOn) {
  core.Record().SetCapacity(3);
  view.Type("1000", "0.15", "5");
  core.BitBtn1Click();
  for (int i = 0; i < 6; ++i) Tick();
  core.BitBtn1Click();
  EXPECT_TRUE(core.Record().Full());
  EXPECT_EQ(core.Record().RowCount(), 3u);
  EXPECT_EQ(core.Record().Gos().size(), 1u);
  EXPECT_EQ(core.Simulation().BallHeight, seen.back().BallHeight);
  EXPECT_FALSE(seen.back().BallHeight == seen[2].BallHeight);
  EXPECT_EQ(std::count(stream.Events.begin(), stream.Events.end(), RecordListener::Event::Filled),
            1);
  core.StopTimers();
  EXPECT_EQ(core.Record().Ending(), RecordEnd::Exit);
}

// The file written line by line as the run went is the record written at its end, and reads as
// the trace's columns and numbers.
TEST_F(RunRecordTest, CsvAsTheRunGoesIsTheCsvAtTheEnd) {
  core.Record().SetCapacity(2);
  view.Type("1000", "0,15", "5");
  core.SetDecimalSeparator(",");
  core.BitBtn1Click();
  Tick();
  Tick();
  Tick();
  core.BitBtn2Click();
  const std::string whole = RecordCsv(core.Record(), false);
  EXPECT_EQ(RecordCsvPreamble(false) + stream.Text, whole);
  const std::string expected =
      "#buoyancy run record,1,decimal\n"
      "step,time,density,radius,mass,volume,height,step_shift,velocity,time_step,settle_level,"
      "settling,settling_steps\n"
      "#run,1,0x0p+0,0x0p+0,0x0p+0,0x0p+0,0xc.ccccccccccccccdp-7,0x0p+0,0x0p+0,"
      "0xa.3d70a3d70a3d70ap-9,0xcp-1\n"
      "#go,0,\",\",\"1000\",\"0,15\",\"5\"\n";
  EXPECT_EQ(whole.substr(0, expected.size()), expected);
  const std::string rest = whole.substr(expected.size());
  EXPECT_EQ(rest.substr(0, 24), "1,0.02,1000,0.15,5,0.014");
  EXPECT_NE(rest.find("\n2,0.04,1000,0.15,5,"), std::string::npos);
  const std::string tail = ",0,0\n#full,2\n#end,restart,0\n";
  EXPECT_EQ(rest.substr(rest.size() - tail.size()), tail);
  EXPECT_EQ(std::count(whole.begin(), whole.end(), '\n'), 8);
}

// Any character of a field stays on its line: texts are JSON string literals.
TEST_F(RunRecordTest, TextsStayOnTheirLine) {
  view.Type("1000", "0.15", "5");
  core.BitBtn1Click();
  view.Texts[0] = std::string("1\n0\"0\\", 6) + '\0';
  core.BitBtn1Click();
  const std::string csv = RecordCsv(core.Record(), true);
  EXPECT_NE(csv.find("#go,0,\".\",\"1\\n0\\\"0\\\\\\u0000\",\"0.15\",\"5\"\n"), std::string::npos);
}

TEST_F(RunRecordTest, JsonHoldsTheStartTheGosAndTheRows) {
  view.Type("1000", "0.15", "5");
  core.BitBtn1Click();
  for (int i = 0; i < 55; ++i) Tick();
  view.Type("900", "0.15", "5");
  core.BitBtn1Click();
  Tick();
  std::string error;
  const auto json = buoyancy::trace::ReadJson(RecordJson(core.Record(), true), error);
  ASSERT_TRUE(json) << error;
  EXPECT_EQ((*json)["program"].Text, "buoyancy");
  EXPECT_EQ(trace_test::ToInteger((*json)["record"], 0), 1);
  EXPECT_EQ((*json)["columns"].Items.size(), 13u);
  const trace_test::Json& run = (*json)["runs"][0];
  EXPECT_EQ(run["start"]["height"].Text, "0xc.ccccccccccccccdp-7");
  EXPECT_EQ(run["end"].Type, trace_test::Json::Kind::Null);
  ASSERT_EQ(run["go"].Items.size(), 2u);
  EXPECT_EQ(trace_test::ToInteger(run["go"][1]["row"], 0), 55);
  EXPECT_EQ(trace_test::ToInteger(run["go"][1]["settling_steps"], -1), 2);
  EXPECT_EQ(run["go"][1]["texts"]["density"].Text, "900");
  ASSERT_EQ(run["rows"].Items.size(), 56u);
  EXPECT_EQ(run["rows"][55][2].Text, "0xe.1p+6");  // 900 kg/m^3 in the last row
  EXPECT_EQ(trace_test::ToInteger(run["rows"][55][11], -1), 1);
  EXPECT_EQ(trace_test::ToInteger(run["rows"][55][12], -1), 2);
}

// The chart's words: the peak as the rows have it, the level once it stays, a new run afresh.
TEST_F(RunRecordTest, SummaryGivesThePeakAndTheSettledLevel) {
  RunSummary summary;
  summary.Update(core.Record());
  EXPECT_FALSE(summary.HasRows());
  view.Type("1000", "0.15", "5");
  core.BitBtn1Click();
  for (int i = 0; i < 100; ++i) Tick();
  summary.Update(core.Record());
  EXPECT_EQ(FloatToText(summary.PeakTime(), "."), "1.12");  // step 56
  EXPECT_EQ(FloatToText(summary.PeakHeight(), ".").substr(0, 4), "9.35");
  EXPECT_FALSE(summary.Settled());
  for (int i = 0; i < 500; ++i) Tick();
  summary.Update(core.Record());
  EXPECT_TRUE(summary.Settled());
  EXPECT_EQ(FloatToText(summary.SettledLevel(), "."), "8.09");
  EXPECT_EQ(FloatToText(summary.PeakTime(), "."), "1.12");
  core.BitBtn2Click();
  core.BitBtn1Click();
  summary.Update(core.Record());
  EXPECT_FALSE(summary.HasRows());
  EXPECT_FALSE(summary.Settled());
}

}  // namespace
}  // namespace buoyancy

// The handlers both front ends share, driven through a recording front end: which field holds
// which parameter, which timer each handler switches, and what reaches the fields and boxes.
#include "form_core.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "extended_literal.h"
#include "parameter_entry.h"

namespace buoyancy {
namespace {

const char* TimerName(FormTimer timer) {
  static const char* const Names[] = {"Timer1", "Timer4", "Timer7"};
  return Names[static_cast<int>(timer)];
}

// Records, in order, every field write, timer switch and box; holds the fields' texts.
class RecordingView final : public FormView {
 public:
  std::string EditText(ParameterField field) override { return Texts[static_cast<int>(field)]; }
  void SetEditText(ParameterField field, const std::string& text) override {
    Events.push_back(std::string("write ") + EditName(field) + " " + text);
    Texts[static_cast<int>(field)] = text;
  }
  void SetTimerInterval(FormTimer timer, int intervalMs) override {
    Events.push_back(std::string("interval ") + TimerName(timer) + " " +
                     std::to_string(intervalMs));
  }
  void SetTimerEnabled(FormTimer timer, bool enabled) override {
    Events.push_back(std::string(enabled ? "on " : "off ") + TimerName(timer));
  }
  void ShowBox(const EntryMessage& message, bool error) override {
    Events.push_back((error ? "error " : "message ") + message.Text());
  }

  std::string Texts[3];
  std::vector<std::string> Events;
};

using Events = std::vector<std::string>;

// A started form, its start-up events forgotten.
class FormCoreTest : public testing::Test {
 protected:
  void SetUp() override {
    core.Start(DefaultFormDef("."));
    view.Events.clear();
  }
  void Type(const char* density, const char* radius, const char* mass) {
    view.Texts[0] = density;
    view.Texts[1] = radius;
    view.Texts[2] = mass;
  }

  RecordingView view;
  FormCore core{view};
};

TEST(FormCoreStartTest, WritesTheDefaultsSetsTheIntervalsStartsTheRefresh) {
  RecordingView view;
  // The page's markup already holds the density: it is not written again.
  view.Texts[0] = "1000";
  FormCore core(view);
  core.SetDecimalSeparator(",");
  core.Start(DefaultFormDef(core.DecimalSeparator()));
  EXPECT_EQ(view.Events, (Events{"write Edit2 0,15", "write Edit3 5", "interval Timer1 5",
                                 "interval Timer4 20", "interval Timer7 10", "on Timer1"}));
  EXPECT_EQ(core.Simulation().TimeStep, Ext("0.02"));
  EXPECT_EQ(core.Simulation().BallHeight, StartHeight);
  EXPECT_EQ(core.Simulation().SettleLevel, StartSettleLevel);
}

// Edit1 density, Edit2 radius, Edit3 mass: each message is followed by its own field's
// write-back, in the order radius, mass, density; an unchanged field is not written.
TEST_F(FormCoreTest, GoReportsAndWritesBackEachFieldByItsComponent) {
  Type("-1", "2", "5.0");
  core.BitBtn1Click();
  EXPECT_EQ(view.Events,
            (Events{"message " + std::string(RadiusMessage), "write Edit2 0.5", "write Edit3 5",
                    "message " + std::string(DensityMessage), "write Edit1 1000", "on Timer4"}));
  EXPECT_EQ(core.Simulation().LiquidDensity, Extended(1000));
  EXPECT_EQ(core.Simulation().BallRadius, Ext("0.5"));
  EXPECT_EQ(core.Simulation().BallMass, Extended(5));

  view.Events.clear();
  Type("1000", "0.25", "7");
  core.BitBtn1Click();
  EXPECT_EQ(view.Events, Events{"on Timer4"}) << "untouched fields are left alone";
  EXPECT_EQ(core.Simulation().BallRadius, Ext("0.25"));
  EXPECT_EQ(core.Simulation().BallMass, Extended(7));
}

TEST_F(FormCoreTest, GoWithATextThatIsNoNumberShowsTheErrorBoxOnly) {
  Type("1000", "0.15", "abc");
  core.BitBtn1Click();
  EXPECT_EQ(view.Events, Events{"error 'abc' is not a valid floating point value."});
  EXPECT_EQ(core.Simulation().BallMass, Extended(0));
}

// The separator in use decides how the fields read and are written back.
TEST_F(FormCoreTest, GoReadsAndWritesWithTheCurrentSeparator) {
  core.SetDecimalSeparator(",");
  Type("1000", "0,250", "5");
  core.BitBtn1Click();
  EXPECT_EQ(view.Events, (Events{"write Edit2 0,25", "on Timer4"}));
}

// Go! during a run only asks for the immersion timer on again (the front end keeps a running
// period); the first step above 9 switches settling on; Restart switches settling off first.
TEST_F(FormCoreTest, EachHandlerSwitchesItsOwnTimer) {
  Type("1000", "0.15", "5");
  core.BitBtn1Click();
  core.BitBtn1Click();
  EXPECT_EQ(view.Events, (Events{"on Timer4", "on Timer4"}));

  view.Events.clear();
  int ticks = 0;
  while (view.Events.empty() && ticks++ < 1000) core.Timer4Timer();
  EXPECT_EQ(view.Events, Events{"on Timer7"});
  EXPECT_GT(core.Simulation().BallHeight, Extended(9));
  const Extended level = core.Simulation().SettleLevel;
  core.Timer7Timer();
  EXPECT_GT(core.Simulation().SettleLevel, level);

  view.Events.clear();
  core.BitBtn2Click();
  EXPECT_EQ(view.Events, (Events{"off Timer7", "off Timer4"}));
  EXPECT_EQ(core.Simulation().BallHeight, StartHeight);

  view.Events.clear();
  core.StopTimers();
  EXPECT_EQ(view.Events, (Events{"off Timer1", "off Timer4", "off Timer7"}));
}

// Once ended (the page's Exit), no handler starts anything again: not Go!, not Restart, and
// not a step that rises above 9 (a Go! that waited in a box resumes into one).
TEST_F(FormCoreTest, AfterEndGoAndRestartDoNothingAndNoStepSwitchesATimer) {
  Type("1000", "0.15", "5");
  core.BitBtn1Click();
  view.Events.clear();
  core.End();
  EXPECT_TRUE(core.Ended());
  Type("1000", "0.15", "-1");
  core.BitBtn1Click();
  core.BitBtn2Click();
  int ticks = 0;
  while (!(core.Simulation().BallHeight > SettleTrigger) && ticks++ < 1000) core.Timer4Timer();
  ASSERT_GT(core.Simulation().BallHeight, SettleTrigger);
  EXPECT_EQ(view.Events, Events{});
  EXPECT_EQ(core.Simulation().BallMass, Extended(5));
}

}  // namespace
}  // namespace buoyancy

// What a screen reader hears about the ball: the sentence for each kind of state, and the
// sentences a whole run goes through, read off the state alone.
#include "spoken_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "extended_literal.h"
#include "fields_view.h"
#include "form_core.h"
#include "form_defaults.h"

namespace buoyancy {
namespace {

// A ball of 0.15 m in water, as after Go! with the defaults.
SimulationState Ball(const char* mass, const char* height, const char* velocity, const char* shift,
                     const char* settleLevel = "6") {
  SimulationState s;
  // Initialization comes first because the assignments below overwrite values it sets, such as the
  // ball height and the settle level. The interval passed in gives the time step: 20 ms becomes
  // 0.02 s.
  InitializeSimulation(s, DefaultFormDef(".").ImmersionIntervalMs);
  s.LiquidDensity = Ext("1000");
  s.BallRadius = Ext("0.15");
  // Worked out from the radius just stored, so it must stay below that line. Setting the radius
  // later would leave the two disagreeing.
  s.BallVolume = BallVolume(s.BallRadius);
  s.BallMass = Ext(mass);
  s.BallHeight = Ext(height);
  s.Velocity = Ext(velocity);
  s.StepShift = Ext(shift);
  s.SettleLevel = Ext(settleLevel);
  return s;
}

// Ball takes its numbers as text, so a computed value such as NaN goes in afterwards. The state is
// passed by value: the caller's own stays as it was.
SimulationState WithHeight(SimulationState s, Extended height) {
  s.BallHeight = height;
  return s;
}

SimulationState WithVelocity(SimulationState s, Extended velocity) {
  s.Velocity = velocity;
  return s;
}

// Infinity and NaN come from dividing by zero in Extended itself, the type the simulation
// calculates in.
const Extended Infinity = Ext("1") / Ext("0");
const Extended NaN = Ext("0") / Ext("0");

// One row of the table below. The two flags say which timers run; they are separate from the state
// because StateSentence takes them as arguments.
struct Case {
  const char* what;
  SimulationState state;
  bool immersing, settling;
  const char* sentence;
};

TEST(StateSentenceTest, SaysWhatEachKindOfStateShows) {
  // At 0.15 m the ball displaces about 0.01414 m^3, or 14.1 kg of water, so the 5 kg rows float
  // and the 20 kg rows sink. The surface is at height 8. The sign of the velocity alone does not
  // settle the direction, and neither does that of the last shift: the first-step rows have a
  // shift opposite to the motion reported, and at step 55 the velocity is already negative while
  // the ball still goes up.
  const Case cases[] = {
      {"before Go!", Ball("5", "0.1", "0", "0"), false, false,
       "The ball rests at the bottom of the vessel."},
      {"after Restart, the last shift kept", Ball("5", "0.1", "0", "0.3"), false, false,
       "The ball rests at the bottom of the vessel."},
      {"first step's dip", Ball("5", "0.1", "0.07", "-0.0007"), true, false,
       "The ball is rising through the liquid."},
      {"under the surface, going up", Ball("5", "4", "12", "0.24"), true, false,
       "The ball is rising through the liquid."},
      {"past the surface, going up", Ball("5", "8.3", "12", "0.24"), true, false,
       "The ball is above the surface of the liquid."},
      // Step 55 of the default run: the velocity has turned, the next step still lifts the ball.
      {"past the surface, velocity turned, still going up",
       Ball("5", "9.3132544", "-0.835352", "0.03834152", "6.06"), true, true,
       "The ball is above the surface of the liquid."},
      {"past the surface, turning", Ball("5", "9.3", "-0.8", "-0.02"), true, true,
       "The ball is falling back."},
      {"bobbing under the surface", Ball("5", "7.4", "-20", "-0.4", "6.26"), true, true,
       "The ball is falling back."},
      {"bobbing up again", Ball("5", "7.5", "7", "0.14", "6.68"), true, true,
       "The ball is rising through the liquid."},
      {"settle level at the surface", Ball("5", "8.03", "-2", "-0.01", "8.09"), true, true,
       "The ball is floating at the surface."},
      {"settle level exactly at the surface", Ball("5", "8", "-2", "-0.01", "8"), true, true,
       "The ball is floating at the surface."},
      {"heavy, on its way down", Ball("20", "3", "-2", "-0.04"), true, false,
       "The ball is sinking."},
      {"heavy, first step", Ball("20", "0.1", "-0.05", "0.0005"), true, false,
       "The ball is sinking."},
      {"heavy, on the bottom", Ball("20", "0", "-9", "-0.2"), true, false,
       "The ball has sunk and rests on the bottom."},
      {"infinite velocity", WithVelocity(Ball("5", "4", "0", "0"), Infinity), true, false,
       "The ball's motion has no finite value."},
      {"NaN height", WithHeight(Ball("5", "4", "0", "0"), NaN), true, false,
       "The ball's motion has no finite value."},
      {"NaN velocity, timers off", WithVelocity(Ball("5", "4", "0", "0"), NaN), false, false,
       "The ball's motion has no finite value."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StateSentence(c.state, c.immersing, c.settling), c.sentence) << c.what;
  }
}

TEST(StateSentenceTest, EveryMotionHasASentenceOfItsOwn) {
  std::set<std::string> sentences;
  // Relies on the kinds being numbered from 0 without gaps and on NotFinite being the last: one
  // added after it would go unchecked here.
  for (int m = 0; m <= static_cast<int>(BallMotion::NotFinite); ++m) {
    const std::string sentence = MotionSentence(static_cast<BallMotion>(m));
    EXPECT_FALSE(sentence.empty());
    sentences.insert(sentence);
  }
  // A set drops duplicates, so two kinds sharing a sentence would make it smaller than the number
  // of kinds.
  EXPECT_EQ(sentences.size(), static_cast<std::size_t>(BallMotion::NotFinite) + 1);
}

// The distinct sentences, in order, from now over `ticks` immersion steps, each followed by two
// settling steps once settling is on (the timers' 20 and 10 ms).
std::vector<std::string> SentencesOfRun(FormCore& core, int ticks) {
  // Starts with the sentence before any step, which also means back() below always has an element.
  std::vector<std::string> heard{core.StateSentence()};
  for (int i = 0; i < ticks; ++i) {
    core.Timer4Timer();
    // Asked after the immersion step, so the step that switches settling on is already followed by
    // its two settling steps.
    if (core.Settling()) {
      core.Timer7Timer();
      core.Timer7Timer();
    }
    // Compared with the last sentence only: one that returns after another is recorded again.
    if (core.StateSentence() != heard.back()) heard.push_back(core.StateSentence());
  }
  return heard;
}

TEST(StateSentenceTest, ARunWithTheDefaultsRisesOvershootsBobsAndFloats) {
  FieldsView view;
  FormCore core(view);
  core.Start(DefaultFormDef("."));
  EXPECT_EQ(core.StateSentence(), "The ball rests at the bottom of the vessel.");
  core.BitBtn1Click();
  ASSERT_TRUE(core.Immersing());
  const std::vector<std::string> heard = SentencesOfRun(core, 600);
  ASSERT_GE(heard.size(), 4u);
  EXPECT_EQ(heard[0], "The ball is rising through the liquid.");
  EXPECT_EQ(heard[1], "The ball is above the surface of the liquid.");
  EXPECT_EQ(heard[2], "The ball is falling back.");
  EXPECT_EQ(heard.back(), "The ball is floating at the surface.");
  // Floating is for good: said once, at the end.
  EXPECT_EQ(std::count(heard.begin(), heard.end(), heard.back()), 1);

  core.BitBtn2Click();
  EXPECT_EQ(core.StateSentence(), "The ball rests at the bottom of the vessel.");
}

TEST(SpokenStatePaceTest, SaysEachChangeAtMostOnceASecondAndOnlyTheLatest) {
  struct Offer {
    const char* sentence;
    double atMs;
    bool said;
  };
  const Offer offers[] = {
      {"rests", 0, true},        // the first at once
      {"rests", 5, false},       // no change
      {"rising", 300, false},    // within the second
      {"above", 600, false},     // within the second: replaces the one waiting
      {"above", 1000, true},     // the second is over: the latest change
      {"falling", 1200, false},  // within the next second ...
      {"above", 1500, false},    // ... and undone: never said
      {"above", 2100, false},    // the same as said
      {"floating", 2999, true},  // a change, a second after the last one said
      {"rising", 3998, false},   // 999 ms later
      {"rising", 3999, true},    // exactly a second later
  };
  SpokenStatePace pace;
  for (const Offer& offer : offers) {
    EXPECT_EQ(pace.Due(offer.sentence, offer.atMs), offer.said)
        << offer.sentence << " at " << offer.atMs << " ms";
  }
}

TEST(SpokenStatePaceTest, TheDefaultRunEndsSayingTheBallFloats) {
  FieldsView view;
  FormCore core(view);
  core.Start(DefaultFormDef("."));
  core.BitBtn1Click();
  // The view refresh (every 5 ms) offers the sentence; the steps run on their own timers.
  SpokenStatePace pace;
  std::vector<std::pair<double, std::string>> said;
  for (int ms = 0; ms < 12000; ms += 5) {
    if (ms % 20 == 0) core.Timer4Timer();
    if (ms % 10 == 0 && core.Settling()) core.Timer7Timer();
    if (pace.Due(core.StateSentence(), ms)) said.emplace_back(ms, core.StateSentence());
  }
  ASSERT_GE(said.size(), 2u);
  EXPECT_EQ(said.front().second, "The ball is rising through the liquid.");
  EXPECT_EQ(said.back().second, "The ball is floating at the surface.");
  for (std::size_t i = 1; i < said.size(); ++i) {
    EXPECT_GE(said[i].first - said[i - 1].first, SpokenStatePace::IntervalMs) << i;
    EXPECT_NE(said[i].second, said[i - 1].second) << i;
  }
}

TEST(StateSentenceTest, AHeavyBallSinksAndRests) {
  FieldsView view;
  FormCore core(view);
  core.Start(DefaultFormDef("."));
  view.Texts[2] = "20";
  core.BitBtn1Click();
  const std::vector<std::string> heard = SentencesOfRun(core, 200);
  EXPECT_EQ(heard, (std::vector<std::string>{"The ball is sinking.",
                                             "The ball has sunk and rests on the bottom."}));
}

}  // namespace
}  // namespace buoyancy

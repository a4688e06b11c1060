/*
 * Pins down the ball's motion by numbers: the constants, what creation and Restart reset, and
 * whole runs of ImmersionStep and SettlingStep. An immersion step applies the displacement left by
 * the step before, holds the height at 0 or above, and leaves a new velocity and displacement;
 * above 8 it brakes, and above 9 it switches the settling timer on. Settling steps then lift the
 * ball to a rising level. Trajectory repeats this through AdvanceInterleaved with a fixed number
 * of settling ticks per immersion step, while the threshold and settling cases call a single step
 * on a prepared state.
 */
#include "steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "extended_literal.h"
#include "simulation_fixture.h"
#include "simulation_state.h"

namespace buoyancy {
namespace {

TEST(SimulationConstants, AreTheExtendedValuesTheMotionIsBuiltOn) {
  // 4 x 3.14 / 3 with 3.14 first rounded to extended: one unit above the extended 12.56 / 3.
  EXPECT_EQ(VolumeFactor, Extended(4) * (Extended(314) / Extended(100)) / Extended(3));
  EXPECT_EQ(VolumeFactor.Bits(), (ExtendedBits{0x4001, 0x85F92C5F92C5F92DULL}));
  // The first word is the exponent biased by 0x3FFF, the second the mantissa with its leading bit
  // explicit. 0x3FFB means 2^-4 and the mantissa is 1.6, so StartHeight is 1.6 / 16 = 0.1.
  EXPECT_EQ(StartHeight.Bits(), (ExtendedBits{0x3FFB, 0xCCCCCCCCCCCCCCCDULL}));
  EXPECT_EQ(Gravity, Ext("9.8"));
  EXPECT_EQ(DoubledGravity, Ext("19.6"));
  EXPECT_EQ(SettleIncrement, Ext("0.01"));

  SimulationState state;
  InitializeSimulation(state, ImmersionIntervalMs);
  // 20 ms / 1000, rounded once: the extended number nearest to 0.02.
  EXPECT_EQ(state.TimeStep.Bits(), (ExtendedBits{0x3FF9, 0xA3D70A3D70A3D70AULL}));
}

// Records the order in which the timers are switched.
class RecordingTimers final : public StepTimers {
 public:
  void SetImmersionEnabled(bool enabled) override { Log.push_back(enabled ? "4 on" : "4 off"); }
  void SetSettlingEnabled(bool enabled) override { Log.push_back(enabled ? "7 on" : "7 off"); }
  std::vector<std::string> Log;
};

TEST(SimulationLifecycle, CreationWritesOnlyTheMotionStartValues) {
  SimulationState state;
  state.BallMass = Extended(7);  // creation must not touch the parameters
  InitializeSimulation(state, ImmersionIntervalMs);
  EXPECT_EQ(state.BallHeight, Ext("0.1"));
  EXPECT_EQ(state.SettleLevel, Extended(6));
  EXPECT_EQ(state.Velocity, Extended(0));
  EXPECT_EQ(state.BallMass, Extended(7));
  EXPECT_EQ(state.BallRadius, Extended(0));
}

TEST(SimulationLifecycle, RestartStopsSettlingThenImmersionAndResetsOnlyTheMotion) {
  SimulationState state{Extended(1000), Ext("0.15"), Extended(5), Ext("0.014"), Ext("7.5"),
                        Ext("-0.03"),   Ext("-2.5"), Ext("0.02"), Ext("8.09")};
  RecordingTimers timers;
  Restart(state, timers);
  EXPECT_EQ(timers.Log, (std::vector<std::string>{"7 off", "4 off"}));
  EXPECT_EQ(state.BallHeight, Ext("0.1"));
  EXPECT_EQ(state.Velocity, Extended(0));
  EXPECT_EQ(state.SettleLevel, Extended(6));
  // Kept: the next run's first step still applies the old displacement.
  EXPECT_EQ(state.StepShift, -Ext("0.03"));
  EXPECT_EQ(state.BallVolume, Ext("0.014"));
  EXPECT_EQ(state.LiquidDensity, Extended(1000));
  EXPECT_EQ(state.BallRadius, Ext("0.15"));
  EXPECT_EQ(state.BallMass, Extended(5));
}

// A run from the creation values with given parameters, stepping like the window would with a
// fixed number of settling ticks per immersion tick.
class Trajectory {
 public:
  Trajectory(Extended density, Extended radius, Extended mass, int settlingPerStep = 2)
      : settlingPerStep_(settlingPerStep) {
    State = StateWith(density, radius, mass);
  }
  void Step() {
    AdvanceInterleaved(State, Timers, settlingPerStep_);
    // One call is one immersion step plus its settling ticks, so Steps counts immersion steps, the
    // n of the closed form below.
    ++Steps;
  }
  SimulationState State;
  StepTimerFlags Timers;
  int Steps = 0;

 private:
  int settlingPerStep_;
};

TEST(ImmersionStep, DefaultBallFollowsTheClosedFormBelowTheSurface) {
  Trajectory run(Extended(1000), Ext("0.15"), Extended(5));
  run.Step();
  EXPECT_NEAR((run.State.BallVolume).ToDouble(), 0.01413, 1e-5);
  const Extended factor = BuoyancyFactor(run.State);
  EXPECT_NEAR((factor).ToDouble(), 1.826, 1e-3);
  const Extended a = factor * Ext("9.8") * Ext("0.02") * Ext("0.02");
  EXPECT_EQ(run.State.BallHeight, Ext("0.1"));  // the first step applies the initial zero shift
  EXPECT_NEAR((run.State.StepShift).ToDouble(), -0.00358, 1e-5);

  // Here a is the velocity gained per step times the time step. Step k leaves a displacement of
  // a(k - 3/2), and the height after step n sums those of steps 1 to n - 1, which gives 0.1 + a(n
  // - 1)(n - 3)/2. With a = 0.00716, n = 2 gives 0.0964 and n = 49 gives 8.002, where the loop
  // ends.
  while (run.State.BallHeight <= Extended(8)) {
    const Extended n(run.Steps);
    EXPECT_NEAR((run.State.Velocity).ToDouble(), (n * a / Ext("0.02")).ToDouble(), 1e-12)
        << "step " << run.Steps;
    EXPECT_NEAR((run.State.BallHeight).ToDouble(),
                (Ext("0.1") + a * (n - Extended(1)) * (n - Extended(3)) / Extended(2)).ToDouble(),
                1e-12)
        << "step " << run.Steps;
    if (run.Steps == 2) {
      EXPECT_NEAR((run.State.BallHeight).ToDouble(), 0.0964, 1e-4);
    }
    run.Step();
  }
  EXPECT_EQ(run.Steps, 49);
  EXPECT_NEAR((run.State.BallHeight).ToDouble(), 8.002, 1e-3);
  EXPECT_FALSE(run.Timers.Settling);
}

TEST(ImmersionStep, DefaultBallOvershootsSwitchesSettlingOnAbove9AndPeaksAtStep56) {
  Trajectory run(Extended(1000), Ext("0.15"), Extended(5));
  while (!run.Timers.Settling) {
    run.Step();
    // The bound turns a trigger that never fires into a failure instead of an endless loop.
    ASSERT_LT(run.Steps, 100);
  }
  EXPECT_EQ(run.Steps, 53);
  EXPECT_NEAR((run.State.BallHeight).ToDouble(), 9.082, 1e-3);

  Extended highest = run.State.BallHeight;
  int highestStep = run.Steps;
  for (int i = 0; i < 20; ++i) {
    run.Step();
    if (run.State.BallHeight > highest) {
      highest = run.State.BallHeight;
      highestStep = run.Steps;
    }
  }
  EXPECT_EQ(highestStep, 56);
  EXPECT_NEAR((highest).ToDouble(), 9.35, 0.01);
}

struct SettleCase {
  int settlingPerStep;
  double finalLevel;
};

void PrintTo(const SettleCase& c, std::ostream* os) { *os << c.settlingPerStep; }

class SettledLevel : public testing::TestWithParam<SettleCase> {};

TEST_P(SettledLevel, DependsOnHowTheTimersInterleave) {
  Trajectory run(Extended(1000), Ext("0.15"), Extended(5), GetParam().settlingPerStep);
  for (int i = 0; i < 3000; ++i) run.Step();
  const Extended level = run.State.SettleLevel;
  // The level moves by SettleIncrement, 0.01, so a tolerance of 0.005 admits just one level: from
  // 6 to 8.09 takes 209 rises.
  EXPECT_NEAR((level).ToDouble(), GetParam().finalLevel, 0.005);
  for (int i = 0; i < 500; ++i) {
    run.Step();
    // Compared exactly, so a single further rise during these 500 steps fails.
    EXPECT_EQ(run.State.SettleLevel, level) << "the level must have stopped for good";
    EXPECT_GT(run.State.BallHeight, Ext("7.9"));
    EXPECT_LT(run.State.BallHeight, Ext("8.13"));
  }
}

INSTANTIATE_TEST_SUITE_P(SettlingTicksPerImmersionTick, SettledLevel,
                         testing::Values(SettleCase{1, 8.07}, SettleCase{2, 8.09},
                                         SettleCase{3, 8.12}),
                         [](const testing::TestParamInfo<SettleCase>& p) {
                           return std::to_string(p.param.settlingPerStep);
                         });

TEST(SettlingStep, DefaultBallDipsBelowTheLevelThenEndsJitteringAboutTheSurface) {
  Trajectory run(Extended(1000), Ext("0.15"), Extended(5));
  // Heights after every single tick, immersion and settling alike.
  Extended lowest(100);
  Extended lowestLate(100);
  Extended highestLate(-100);
  for (int step = 1; step <= 3500; ++step) {
    ImmersionStep(run.State, run.Timers);
    // Steps by hand, with two settling ticks, so that the heights between ticks can be read: k = 0
    // follows the immersion step, k = 1 and 2 follow a settling step, and the k < 2 test stops a
    // third one. Nothing is recorded until settling is on; otherwise the start near 0.1 would
    // count as the lowest height.
    for (int k = 0; run.Timers.Settling && k <= 2; ++k) {
      const Extended h = run.State.BallHeight;
      if (step < 300) lowest = std::min(lowest, h);
      if (step > 3000) {
        lowestLate = std::min(lowestLate, h);
        highestLate = std::max(highestLate, h);
        EXPECT_LT(run.State.Velocity, -Ext("0.45")) << "step " << step;
        EXPECT_GT(run.State.Velocity, -Ext("4.11")) << "step " << step;
      }
      if (k < 2) SettlingStep(run.State);
    }
  }
  EXPECT_NEAR((lowest).ToDouble(), 5.51, 0.01);
  EXPECT_NEAR((lowestLate).ToDouble(), 7.93, 0.01);
  EXPECT_NEAR((highestLate).ToDouble(), 8.08, 0.01);
}

// The buoyancy factor is 14.13 / 50 - 1 = -0.7174, and the first displacement has the opposite
// sign, so the ball first goes up by 0.0014. In the closed form (n - 1)(n - 3) is 63 at step 10,
// leaving a height of 0.011, and 80 at step 11, which would be below 0; hence the limit of 11.
TEST(ImmersionStep, DenserBallRisesSlightlyThenIsHeldAtTheBottomWhileItsSpeedGrows) {
  Trajectory run(Extended(1000), Ext("0.15"), Extended(50));
  run.Step();
  run.Step();
  EXPECT_NEAR((run.State.BallHeight).ToDouble(), 0.1014, 1e-4);
  Extended previousVelocity = run.State.Velocity;
  for (int step = 3; step <= 40; ++step) {
    run.Step();
    if (step >= 11) {
      EXPECT_EQ(run.State.BallHeight, Extended(0)) << "step " << step;
      EXPECT_LT(run.State.Velocity, previousVelocity);
      EXPECT_LT(run.State.StepShift, Extended(0));
    } else {
      EXPECT_GT(run.State.BallHeight, Extended(0)) << "step " << step;
    }
    previousVelocity = run.State.Velocity;
  }
}

// With no volume the factor is 0 - 1. Step 9 still leaves about 0.006 of height, and step 10 would
// go below 0.
TEST(ImmersionStep, BallOfRadiusZeroSinksToTheBottomAndStays) {
  Trajectory run(Extended(1000), Extended(0), Extended(5));
  for (int step = 1; step <= 30; ++step) {
    run.Step();
    EXPECT_EQ(run.State.BallVolume, Extended(0));
    EXPECT_EQ(BuoyancyFactor(run.State), -Extended(1));
    if (step >= 10) {
      EXPECT_EQ(run.State.BallHeight, Extended(0)) << "step " << step;
    }
  }
}

// A factor of 103.67 makes a = 0.4064, so the first displacement, -a/2 = -0.203, exceeds the start
// height 0.1 and the ball is held at 0. From there the displacements a/2, 3a/2 and so on add up to
// 18a = 7.31 at step 8 and 24.5a = 9.96 at step 9, the first height above 9.
TEST(ImmersionStep, BallOfRadiusHalfIsClampedAtStep2ThenShootsAboveTheTrigger) {
  Trajectory run(Extended(1000), Ext("0.5"), Extended(5));
  run.Step();
  EXPECT_LT(run.State.StepShift, Extended(0));
  run.Step();
  EXPECT_EQ(run.State.BallHeight, Extended(0));
  while (!run.Timers.Settling) {
    run.Step();
    ASSERT_LT(run.Steps, 100);
  }
  EXPECT_EQ(run.Steps, 9);
}

struct ThresholdCase {
  const char* name;
  Extended height;
  bool braked;
  bool settlingSwitchedOn;
};

void PrintTo(const ThresholdCase& c, std::ostream* os) { *os << c.name; }

class ImmersionThresholds : public testing::TestWithParam<ThresholdCase> {};

TEST_P(ImmersionThresholds, OnlyHeightsStrictlyAboveCount) {
  SimulationState state = DefaultBall();
  // The prepared state has a zero displacement, so the height set here is the one the step
  // compares with its thresholds.
  state.BallHeight = GetParam().height;
  StepTimerFlags timers;
  ImmersionStep(state, timers);

  // From rest: below the surface the velocity gains 1.826 x 9.8 x 0.02 = 0.3579; above it the
  // braking term takes (3 x 1000 x 0.01413 / 5 - 1) x 19.6 x 0.02 = 2.9314 away again.
  EXPECT_NEAR(state.Velocity.ToDouble(), GetParam().braked ? -2.5735 : 0.3579, 1e-4);
  EXPECT_EQ(timers.Settling, GetParam().settlingSwitchedOn);
}

INSTANTIATE_TEST_SUITE_P(Heights, ImmersionThresholds,
                         testing::Values(ThresholdCase{"Exactly8", Extended(8), false, false},
                                         ThresholdCase{"Above8", Ext("8.0001"), true, false},
                                         ThresholdCase{"Exactly9", Extended(9), true, false},
                                         ThresholdCase{"Above9", Ext("9.0001"), true, true}),
                         [](const testing::TestParamInfo<ThresholdCase>& p) {
                           return p.param.name;
                         });

// The bottom limit must catch a NaN as well as negative heights; a plain height < 0 is false for
// NaN and would let it through.
TEST(ImmersionStep, NotANumberHeightIsHeldAtZeroButTheMotionKeepsItsValues) {
  SimulationState state = DefaultBall();
  state.BallHeight = Extended(0) / Extended(0);
  state.Velocity = Extended(1) / Extended(0);
  StepTimerFlags timers;
  ImmersionStep(state, timers);
  EXPECT_EQ(state.BallHeight, Extended(0));
  EXPECT_TRUE(state.Velocity.IsInfinite());
  EXPECT_FALSE(timers.Settling);
}

struct SettlingCase {
  const char* name;
  Extended height;
  Extended stepShift;
  Extended expectedHeight;
  bool motionRecomputed;
  bool levelRises;
};

void PrintTo(const SettlingCase& c, std::ostream* os) { *os << c.name; }

class SettlingStepCases : public testing::TestWithParam<SettlingCase> {};

// The level starts at 7. A height below it is set to the level plus StepShift and then compared
// again: 6.5 with a shift of 0.1 becomes 7.1, above the level, which rises to 7.01; with -0.1 it
// becomes 6.9, and velocity and shift are recomputed while the level stays. A height equal to the
// level changes nothing. NaN is neither lifted nor recomputed, yet the level rises.
TEST_P(SettlingStepCases, LiftsAndRaisesTheLevelAsTheBallStands) {
  const SettlingCase& c = GetParam();
  SimulationState state = DefaultBall();
  state.BallVolume = Ext("0.01413");
  state.SettleLevel = Extended(7);
  state.BallHeight = c.height;
  state.StepShift = c.stepShift;
  state.Velocity = -Extended(1);
  SettlingStep(state);

  // NaN never equals itself, so EXPECT_EQ would fail on the expected outcome.
  if (c.expectedHeight.IsNaN())
    EXPECT_TRUE(state.BallHeight.IsNaN());
  else
    EXPECT_EQ(state.BallHeight, c.expectedHeight);
  EXPECT_EQ(state.Velocity != -Extended(1), c.motionRecomputed);
  EXPECT_EQ(state.StepShift != c.stepShift, c.motionRecomputed);
  EXPECT_EQ(state.SettleLevel, c.levelRises ? Extended(7) + Ext("0.01") : Extended(7));
}

const Extended NaN = Extended(0) / Extended(0);

INSTANTIATE_TEST_SUITE_P(
    Cases, SettlingStepCases,
    testing::Values(
        SettlingCase{"above", Ext("7.5"), Ext("0.1"), Ext("7.5"), false, true},
        SettlingCase{"liftedAbove", Ext("6.5"), Ext("0.1"), Extended(7) + Ext("0.1"), false, true},
        SettlingCase{"liftedBelow", Ext("6.5"), -Ext("0.1"), Extended(7) - Ext("0.1"), true, false},
        SettlingCase{"atLevel", Extended(7), -Ext("0.1"), Extended(7), false, false},
        SettlingCase{"notANumber", NaN, -Ext("0.1"), NaN, false, true}),
    [](const testing::TestParamInfo<SettlingCase>& p) { return p.param.name; });

}  // namespace
}  // namespace buoyancy

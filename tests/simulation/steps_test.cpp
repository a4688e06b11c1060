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

#include "simulation_state.h"

namespace buoyancy {
namespace {

struct ExtendedBits {
  std::uint64_t mantissa;
  std::uint16_t signAndExponent;
};

ExtendedBits BitsOf(long double value) {
  unsigned char bytes[sizeof(long double)] = {};
  std::memcpy(bytes, &value, sizeof value);
  ExtendedBits bits{};
  std::memcpy(&bits.mantissa, bytes, 8);
  std::memcpy(&bits.signAndExponent, bytes + 8, 2);
  return bits;
}

TEST(SimulationConstants, AreTheExtendedValuesTheMotionIsBuiltOn) {
  EXPECT_EQ(BitsOf(VolumeFactor).mantissa, 0x85F92C5F92C5F92DULL);
  EXPECT_EQ(BitsOf(VolumeFactor).signAndExponent, 0x4001);
  EXPECT_EQ(BitsOf(StartHeight).mantissa, 0xCCCCCCCCCCCCCCCDULL);
  EXPECT_EQ(BitsOf(StartHeight).signAndExponent, 0x3FFB);

  SimulationState state;
  InitializeSimulation(state);
  // 20 ms / 1000, rounded once: the extended number nearest to 0.02.
  EXPECT_EQ(state.TimeStep, 0.02L);
  EXPECT_NE(state.TimeStep, static_cast<long double>(0.02));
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
  state.BallMass = 7;  // creation must not touch the parameters
  InitializeSimulation(state);
  EXPECT_EQ(state.BallHeight, 0.1L);
  EXPECT_EQ(state.SettleLevel, 6.0L);
  EXPECT_EQ(state.Velocity, 0.0L);
  EXPECT_EQ(state.BallMass, 7.0L);
  EXPECT_EQ(state.BallRadius, 0.0L);
}

TEST(SimulationLifecycle, RestartStopsSettlingThenImmersionAndResetsOnlyTheMotion) {
  SimulationState state{1000, 0.15L, 5, 0.014L, 7.5L, -0.03L, -2.5L, 0.02L, 8.09L};
  RecordingTimers timers;
  Restart(state, timers);
  EXPECT_EQ(timers.Log, (std::vector<std::string>{"7 off", "4 off"}));
  EXPECT_EQ(state.BallHeight, 0.1L);
  EXPECT_EQ(state.Velocity, 0.0L);
  EXPECT_EQ(state.SettleLevel, 6.0L);
  // Kept: the next run's first step still applies the old displacement.
  EXPECT_EQ(state.StepShift, -0.03L);
  EXPECT_EQ(state.BallVolume, 0.014L);
  EXPECT_EQ(state.LiquidDensity, 1000.0L);
  EXPECT_EQ(state.BallRadius, 0.15L);
  EXPECT_EQ(state.BallMass, 5.0L);
}

// A run from the creation values with given parameters, stepping like the window would with a
// fixed number of settling ticks per immersion tick.
class Trajectory {
 public:
  Trajectory(long double density, long double radius, long double mass, int settlingPerStep = 2)
      : settlingPerStep_(settlingPerStep) {
    InitializeSimulation(State);
    State.LiquidDensity = density;
    State.BallRadius = radius;
    State.BallMass = mass;
  }
  void Step() {
    AdvanceInterleaved(State, Timers, settlingPerStep_);
    ++Steps;
  }
  SimulationState State;
  StepTimerFlags Timers;
  int Steps = 0;

 private:
  int settlingPerStep_;
};

TEST(ImmersionStep, DefaultBallFollowsTheClosedFormBelowTheSurface) {
  Trajectory run(1000, 0.15L, 5);
  run.Step();
  EXPECT_NEAR(static_cast<double>(run.State.BallVolume), 0.01413, 1e-5);
  const long double factor = BuoyancyFactor(run.State);
  EXPECT_NEAR(static_cast<double>(factor), 1.826, 1e-3);
  const long double a = factor * 9.8L * 0.02L * 0.02L;
  EXPECT_EQ(run.State.BallHeight, 0.1L);  // the first step applies the initial zero shift
  EXPECT_NEAR(static_cast<double>(run.State.StepShift), -0.00358, 1e-5);

  while (run.State.BallHeight <= 8.0L) {
    const long double n = run.Steps;
    EXPECT_NEAR(static_cast<double>(run.State.Velocity), static_cast<double>(n * a / 0.02L), 1e-12)
        << "step " << run.Steps;
    EXPECT_NEAR(static_cast<double>(run.State.BallHeight),
                static_cast<double>(0.1L + a * (n - 1) * (n - 3) / 2), 1e-12)
        << "step " << run.Steps;
    if (run.Steps == 2) {
      EXPECT_NEAR(static_cast<double>(run.State.BallHeight), 0.0964, 1e-4);
    }
    run.Step();
  }
  EXPECT_EQ(run.Steps, 49);
  EXPECT_NEAR(static_cast<double>(run.State.BallHeight), 8.002, 1e-3);
  EXPECT_FALSE(run.Timers.Settling);
}

TEST(ImmersionStep, DefaultBallOvershootsSwitchesSettlingOnAbove9AndPeaksAtStep56) {
  Trajectory run(1000, 0.15L, 5);
  while (!run.Timers.Settling) {
    run.Step();
    ASSERT_LT(run.Steps, 100);
  }
  EXPECT_EQ(run.Steps, 53);
  EXPECT_NEAR(static_cast<double>(run.State.BallHeight), 9.082, 1e-3);

  long double highest = run.State.BallHeight;
  int highestStep = run.Steps;
  for (int i = 0; i < 20; ++i) {
    run.Step();
    if (run.State.BallHeight > highest) {
      highest = run.State.BallHeight;
      highestStep = run.Steps;
    }
  }
  EXPECT_EQ(highestStep, 56);
  EXPECT_NEAR(static_cast<double>(highest), 9.35, 0.01);
}

struct SettleCase {
  int settlingPerStep;
  double finalLevel;
};

void PrintTo(const SettleCase& c, std::ostream* os) { *os << c.settlingPerStep; }

class SettledLevel : public testing::TestWithParam<SettleCase> {};

TEST_P(SettledLevel, DependsOnHowTheTimersInterleave) {
  Trajectory run(1000, 0.15L, 5, GetParam().settlingPerStep);
  for (int i = 0; i < 3000; ++i) run.Step();
  const long double level = run.State.SettleLevel;
  EXPECT_NEAR(static_cast<double>(level), GetParam().finalLevel, 0.005);
  for (int i = 0; i < 500; ++i) {
    run.Step();
    EXPECT_EQ(run.State.SettleLevel, level) << "the level must have stopped for good";
    EXPECT_GT(run.State.BallHeight, 7.9L);
    EXPECT_LT(run.State.BallHeight, 8.13L);
  }
}

INSTANTIATE_TEST_SUITE_P(SettlingTicksPerImmersionTick, SettledLevel,
                         testing::Values(SettleCase{1, 8.07}, SettleCase{2, 8.09},
                                         SettleCase{3, 8.12}),
                         [](const testing::TestParamInfo<SettleCase>& p) {
                           return std::to_string(p.param.settlingPerStep);
                         });

TEST(SettlingStep, DefaultBallDipsBelowTheLevelThenEndsJitteringAboutTheSurface) {
  Trajectory run(1000, 0.15L, 5);
  // Heights after every single tick, immersion and settling alike.
  long double lowest = 100;
  long double lowestLate = 100;
  long double highestLate = -100;
  for (int step = 1; step <= 3500; ++step) {
    ImmersionStep(run.State, run.Timers);
    for (int k = 0; run.Timers.Settling && k <= 2; ++k) {
      const long double h = run.State.BallHeight;
      if (step < 300) lowest = std::min(lowest, h);
      if (step > 3000) {
        lowestLate = std::min(lowestLate, h);
        highestLate = std::max(highestLate, h);
        EXPECT_LT(run.State.Velocity, -0.45L) << "step " << step;
        EXPECT_GT(run.State.Velocity, -4.11L) << "step " << step;
      }
      if (k < 2) SettlingStep(run.State);
    }
  }
  EXPECT_NEAR(static_cast<double>(lowest), 5.51, 0.01);
  EXPECT_NEAR(static_cast<double>(lowestLate), 7.93, 0.01);
  EXPECT_NEAR(static_cast<double>(highestLate), 8.08, 0.01);
}

TEST(ImmersionStep, DenserBallRisesSlightlyThenIsHeldAtTheBottomWhileItsSpeedGrows) {
  Trajectory run(1000, 0.15L, 50);
  run.Step();
  run.Step();
  EXPECT_NEAR(static_cast<double>(run.State.BallHeight), 0.1014, 1e-4);
  long double previousVelocity = run.State.Velocity;
  for (int step = 3; step <= 40; ++step) {
    run.Step();
    if (step >= 11) {
      EXPECT_EQ(run.State.BallHeight, 0.0L) << "step " << step;
      EXPECT_LT(run.State.Velocity, previousVelocity);
      EXPECT_LT(run.State.StepShift, 0.0L);
    } else {
      EXPECT_GT(run.State.BallHeight, 0.0L) << "step " << step;
    }
    previousVelocity = run.State.Velocity;
  }
}

TEST(ImmersionStep, BallOfRadiusZeroSinksToTheBottomAndStays) {
  Trajectory run(1000, 0, 5);
  for (int step = 1; step <= 30; ++step) {
    run.Step();
    EXPECT_EQ(run.State.BallVolume, 0.0L);
    EXPECT_EQ(BuoyancyFactor(run.State), -1.0L);
    if (step >= 10) {
      EXPECT_EQ(run.State.BallHeight, 0.0L) << "step " << step;
    }
  }
}

TEST(ImmersionStep, BallOfRadiusHalfIsClampedAtStep2ThenShootsAboveTheTrigger) {
  Trajectory run(1000, 0.5L, 5);
  run.Step();
  EXPECT_LT(run.State.StepShift, 0.0L);
  run.Step();
  EXPECT_EQ(run.State.BallHeight, 0.0L);
  while (!run.Timers.Settling) {
    run.Step();
    ASSERT_LT(run.Steps, 100);
  }
  EXPECT_EQ(run.Steps, 9);
}

struct ThresholdCase {
  const char* name;
  long double height;
  bool braked;
  bool settlingSwitchedOn;
};

void PrintTo(const ThresholdCase& c, std::ostream* os) { *os << c.name; }

class ImmersionThresholds : public testing::TestWithParam<ThresholdCase> {};

TEST_P(ImmersionThresholds, OnlyHeightsStrictlyAboveCount) {
  SimulationState state;
  InitializeSimulation(state);
  state.LiquidDensity = 1000;
  state.BallRadius = 0.15L;
  state.BallMass = 5;
  state.BallHeight = GetParam().height;
  StepTimerFlags timers;
  ImmersionStep(state, timers);

  const long double factor = BuoyancyFactor(state);
  const long double unbraked = factor * 9.8L * 0.02L;  // from rest, as below the surface
  if (GetParam().braked)
    EXPECT_LT(state.Velocity, unbraked);
  else
    EXPECT_EQ(state.Velocity, unbraked);
  EXPECT_EQ(timers.Settling, GetParam().settlingSwitchedOn);
}

INSTANTIATE_TEST_SUITE_P(Heights, ImmersionThresholds,
                         testing::Values(ThresholdCase{"Exactly8", 8.0L, false, false},
                                         ThresholdCase{"Above8", 8.0001L, true, false},
                                         ThresholdCase{"Exactly9", 9.0L, true, false},
                                         ThresholdCase{"Above9", 9.0001L, true, true}),
                         [](const testing::TestParamInfo<ThresholdCase>& p) {
                           return p.param.name;
                         });

TEST(ImmersionStep, NotANumberHeightIsHeldAtZeroButTheMotionKeepsItsValues) {
  SimulationState state;
  InitializeSimulation(state);
  state.LiquidDensity = 1000;
  state.BallRadius = 0.15L;
  state.BallMass = 5;
  state.BallHeight = std::numeric_limits<long double>::quiet_NaN();
  state.Velocity = std::numeric_limits<long double>::infinity();
  StepTimerFlags timers;
  ImmersionStep(state, timers);
  EXPECT_EQ(state.BallHeight, 0.0L);
  EXPECT_TRUE(std::isinf(state.Velocity));
  EXPECT_FALSE(timers.Settling);
}

struct SettlingCase {
  const char* name;
  long double height;
  long double stepShift;
  long double expectedHeight;
  bool motionRecomputed;
  bool levelRises;
};

void PrintTo(const SettlingCase& c, std::ostream* os) { *os << c.name; }

class SettlingStepCases : public testing::TestWithParam<SettlingCase> {};

TEST_P(SettlingStepCases, LiftsAndRaisesTheLevelAsTheBallStands) {
  const SettlingCase& c = GetParam();
  SimulationState state;
  InitializeSimulation(state);
  state.LiquidDensity = 1000;
  state.BallRadius = 0.15L;
  state.BallMass = 5;
  state.BallVolume = 0.01413L;
  state.SettleLevel = 7.0L;
  state.BallHeight = c.height;
  state.StepShift = c.stepShift;
  state.Velocity = -1.0L;
  SettlingStep(state);

  if (std::isnan(c.expectedHeight))
    EXPECT_TRUE(std::isnan(state.BallHeight));
  else
    EXPECT_EQ(state.BallHeight, c.expectedHeight);
  EXPECT_EQ(state.Velocity != -1.0L, c.motionRecomputed);
  EXPECT_EQ(state.StepShift != c.stepShift, c.motionRecomputed);
  EXPECT_EQ(state.SettleLevel, c.levelRises ? 7.0L + 0.01L : 7.0L);
}

const long double NaN = std::numeric_limits<long double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Cases, SettlingStepCases,
    testing::Values(SettlingCase{"above", 7.5L, 0.1L, 7.5L, false, true},
                    SettlingCase{"liftedAbove", 6.5L, 0.1L, 7.0L + 0.1L, false, true},
                    SettlingCase{"liftedBelow", 6.5L, -0.1L, 7.0L - 0.1L, true, false},
                    SettlingCase{"atLevel", 7.0L, -0.1L, 7.0L, false, false},
                    SettlingCase{"notANumber", NaN, -0.1L, NaN, false, true}),
    [](const testing::TestParamInfo<SettlingCase>& p) { return p.param.name; });

}  // namespace
}  // namespace buoyancy

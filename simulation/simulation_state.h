#pragma once

namespace buoyancy {

// The liquid, the ball and its motion. Every quantity is an x87 extended real (long double on
// x86-64); one metre is one scene unit, heights are measured from the vessel bottom.
struct SimulationState {
  long double LiquidDensity = 0;  // kg/m^3
  long double BallRadius = 0;     // m
  long double BallMass = 0;       // kg
  long double BallVolume = 0;     // m^3, recomputed by every immersion step
  long double BallHeight = 0;     // height of the ball's centre
  long double StepShift = 0;      // displacement the next immersion step applies first
  long double Velocity = 0;       // upward positive, units per second
  long double TimeStep = 0;       // simulated seconds per immersion step
  long double SettleLevel = 0;    // lower level of the settling step; only rises
};

// Scene geometry and physics shared by the steps and the drawing.
inline constexpr long double SurfaceHeight = 8.0L;
inline constexpr long double SettleTrigger = 9.0L;
inline constexpr long double Gravity = 9.8L;
inline constexpr long double DoubledGravity = 19.6L;
inline constexpr long double BrakingDensityMultiplier = 3.0L;
// 4 * pi / 3 with pi taken as 3.14, divided in extended precision.
inline constexpr long double VolumeFactor = 4.0L * 3.14L / 3.0L;
inline constexpr long double StartHeight = 0.1L;
inline constexpr long double StartSettleLevel = 6.0L;
inline constexpr long double SettleIncrement = 0.01L;

// Interval of the immersion timer in ms; it also fixes TimeStep.
inline constexpr int ImmersionIntervalMs = 20;
// Interval of the settling timer in ms.
inline constexpr int SettlingIntervalMs = 10;

// The two step timers as the simulation sees them. Switching a timer to the state it already
// has must change nothing (a running timer keeps its period).
class StepTimers {
 public:
  virtual ~StepTimers() = default;
  // Switches the immersion timer (Timer4) on or off.
  virtual void SetImmersionEnabled(bool enabled) = 0;
  // Switches the settling timer (Timer7) on or off.
  virtual void SetSettlingEnabled(bool enabled) = 0;
};

// StepTimers as two flags, for callers that drive the steps themselves.
class StepTimerFlags final : public StepTimers {
 public:
  void SetImmersionEnabled(bool enabled) override { Immersing = enabled; }
  void SetSettlingEnabled(bool enabled) override { Settling = enabled; }
  bool Immersing = false;
  bool Settling = false;
};

// Creation values: TimeStep from the immersion interval (ms / 1000, rounded once), Velocity 0,
// SettleLevel 6, BallHeight 0.1. The parameters, volume and StepShift are left untouched.
void InitializeSimulation(SimulationState& state, int immersionIntervalMs = ImmersionIntervalMs);

// Restart: both step timers off (settling first), then Velocity 0, BallHeight 0.1,
// SettleLevel 6. StepShift, BallVolume, TimeStep and the parameters are kept.
void Restart(SimulationState& state, StepTimers& timers);

// (LiquidDensity * BallVolume) / BallMass - 1, evaluated in that order; dimensionless.
long double BuoyancyFactor(const SimulationState& state);

}  // namespace buoyancy

#include "steps.h"

namespace buoyancy {

namespace {

constexpr Extended kTwo{2};
constexpr Extended kOne{1};
constexpr Extended kZero{0};

// Displacement over one TimeStep. The half-acceleration term is subtracted whatever the sign
// of the buoyancy factor; that is how the ball dips before it climbs.
Extended Displacement(const SimulationState& s, Extended buoyancyFactor) {
  return s.Velocity * s.TimeStep - (buoyancyFactor * Gravity * s.TimeStep * s.TimeStep) / kTwo;
}

Extended AcceleratedVelocity(const SimulationState& s, Extended buoyancyFactor) {
  return buoyancyFactor * Gravity * s.TimeStep + s.Velocity;
}

}  // namespace

void ImmersionStep(SimulationState& s, StepTimers& timers) {
  s.BallVolume = BallVolume(s.BallRadius);
  s.BallHeight = s.BallHeight + s.StepShift;

  const Extended factor = BuoyancyFactor(s);
  s.StepShift = Displacement(s, factor);
  s.Velocity = AcceleratedVelocity(s, factor);

  // Above the surface the ball only partly displaces liquid; the braking term uses a tripled
  // density and doubled gravity so the ball turns back quickly.
  if (s.BallHeight > SurfaceHeight) {
    s.StepShift = Displacement(s, factor);
    s.Velocity =
        s.Velocity -
        (((s.LiquidDensity * BrakingDensityMultiplier) * s.BallVolume) / s.BallMass - kOne) *
            DoubledGravity * s.TimeStep;
  }
  if (s.BallHeight > SettleTrigger) timers.SetSettlingEnabled(true);
  if (s.BallHeight < kZero || s.BallHeight.IsNaN()) s.BallHeight = kZero;
}

void SettlingStep(SimulationState& s) {
  if (s.BallHeight < s.SettleLevel) s.BallHeight = s.SettleLevel + s.StepShift;

  const bool below = s.BallHeight < s.SettleLevel;
  if (below) {
    const Extended factor = BuoyancyFactor(s);
    s.StepShift = Displacement(s, factor);
    s.Velocity = AcceleratedVelocity(s, factor);
  }
  if (!(s.BallHeight <= s.SettleLevel)) s.SettleLevel = s.SettleLevel + SettleIncrement;
}

void AdvanceInterleaved(SimulationState& state, StepTimerFlags& timers, int settlingPerImmersion) {
  ImmersionStep(state, timers);
  if (!timers.Settling) return;
  for (int i = 0; i < settlingPerImmersion; ++i) SettlingStep(state);
}

}  // namespace buoyancy

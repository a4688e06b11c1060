#include "steps.h"

#include <cmath>

namespace buoyancy {

namespace {

// Displacement over one TimeStep. The half-acceleration term is subtracted whatever the sign
// of the buoyancy factor; that is how the ball dips before it climbs.
long double Displacement(const SimulationState& s, long double buoyancyFactor) {
  return s.Velocity * s.TimeStep - (buoyancyFactor * Gravity * s.TimeStep * s.TimeStep) / 2.0L;
}

long double AcceleratedVelocity(const SimulationState& s, long double buoyancyFactor) {
  return buoyancyFactor * Gravity * s.TimeStep + s.Velocity;
}

}  // namespace

void ImmersionStep(SimulationState& s, StepTimers& timers) {
  s.BallVolume = ((VolumeFactor * s.BallRadius) * s.BallRadius) * s.BallRadius;
  s.BallHeight = s.BallHeight + s.StepShift;

  const long double factor = BuoyancyFactor(s);
  s.StepShift = Displacement(s, factor);
  s.Velocity = AcceleratedVelocity(s, factor);

  // Above the surface the ball only partly displaces liquid; the braking term uses a tripled
  // density and doubled gravity so the ball turns back quickly.
  if (s.BallHeight > SurfaceHeight) {
    s.StepShift = Displacement(s, factor);
    s.Velocity = s.Velocity - (((s.LiquidDensity * BrakingDensityMultiplier) * s.BallVolume) /
                                       s.BallMass -
                                   1.0L) *
                                  DoubledGravity * s.TimeStep;
  }
  if (s.BallHeight > SettleTrigger) timers.SetSettlingEnabled(true);
  if (s.BallHeight < 0.0L || std::isnan(s.BallHeight)) s.BallHeight = 0.0L;
}

void SettlingStep(SimulationState& s) {
  if (s.BallHeight < s.SettleLevel) s.BallHeight = s.SettleLevel + s.StepShift;

  const bool below = s.BallHeight < s.SettleLevel;
  if (below) {
    const long double factor = BuoyancyFactor(s);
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

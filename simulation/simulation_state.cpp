/*
 * Sets and resets the ball's motion and supplies the buoyancy arithmetic; BuoyancyFactor reads the
 * stored BallVolume, so ImmersionStep refreshes that first.
 */
#include "simulation_state.h"

namespace buoyancy {

void InitializeSimulation(SimulationState& state, int immersionIntervalMs) {
  // Converting before dividing keeps the fraction: 50 / 1000 in int would give 0.
  state.TimeStep = Extended(immersionIntervalMs) / Extended(1000);
  state.Velocity = Extended(0);
  state.SettleLevel = StartSettleLevel;
  state.BallHeight = StartHeight;
}

void Restart(SimulationState& state, StepTimers& timers) {
  timers.SetSettlingEnabled(false);
  timers.SetImmersionEnabled(false);
  state.Velocity = Extended(0);
  state.BallHeight = StartHeight;
  state.SettleLevel = StartSettleLevel;
}

Extended BuoyancyFactor(const SimulationState& state) {
  // Zero at balance, 1000 * 0.005 / 5 - 1; negative for a heavier ball.
  return (state.LiquidDensity * state.BallVolume) / state.BallMass - Extended(1);
}

Extended BallVolume(Extended radius) { return ((VolumeFactor * radius) * radius) * radius; }

}  // namespace buoyancy

#include "simulation_state.h"

namespace buoyancy {

void InitializeSimulation(SimulationState& state, int immersionIntervalMs) {
  state.TimeStep = static_cast<long double>(immersionIntervalMs) / 1000.0L;
  state.Velocity = 0;
  state.SettleLevel = StartSettleLevel;
  state.BallHeight = StartHeight;
}

void Restart(SimulationState& state, StepTimers& timers) {
  timers.SetSettlingEnabled(false);
  timers.SetImmersionEnabled(false);
  state.Velocity = 0;
  state.BallHeight = StartHeight;
  state.SettleLevel = StartSettleLevel;
}

long double BuoyancyFactor(const SimulationState& state) {
  return (state.LiquidDensity * state.BallVolume) / state.BallMass - 1.0L;
}

}  // namespace buoyancy

#pragma once

#include "extended_literal.h"
#include "simulation_state.h"

namespace buoyancy {

// The window's immersion timer: 20 ms. The simulation cannot ask the form for it.
constexpr int ImmersionIntervalMs = 20;

// A freshly created state holding the given parameters (kg/m^3, m, kg).
inline SimulationState StateWith(Extended density, Extended radius, Extended mass) {
  SimulationState state;
  InitializeSimulation(state, ImmersionIntervalMs);
  state.LiquidDensity = density;
  state.BallRadius = radius;
  state.BallMass = mass;
  return state;
}

// The default run's state: water, a 0.15 m ball of 5 kg.
inline SimulationState DefaultBall() { return StateWith(Extended(1000), Ext("0.15"), Extended(5)); }

}  // namespace buoyancy

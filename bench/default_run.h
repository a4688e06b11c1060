#pragma once

#include "number_text.h"
#include "simulation_state.h"

namespace buoyancy::bench {

// The creation values with the window's default parameters: density 1000, radius 0.15, mass 5.
inline SimulationState DefaultRun() {
  SimulationState state;
  InitializeSimulation(state);
  state.LiquidDensity = Extended(1000);
  state.BallRadius = TextToFloat("0.15", ".");
  state.BallMass = Extended(5);
  return state;
}

}  // namespace buoyancy::bench

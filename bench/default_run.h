#pragma once

#include "form_defaults.h"
#include "number_text.h"
#include "simulation_state.h"

namespace buoyancy::bench {

// The creation values with the window's default parameters (DefaultFormDef), read as Go! reads
// the untouched fields.
inline SimulationState DefaultRun() {
  const FormDef defaults = DefaultFormDef(".");
  SimulationState state;
  InitializeSimulation(state, defaults.ImmersionIntervalMs);
  state.LiquidDensity = TextToFloat(defaults.DensityText, ".");
  state.BallRadius = TextToFloat(defaults.RadiusText, ".");
  state.BallMass = TextToFloat(defaults.MassText, ".");
  return state;
}

}  // namespace buoyancy::bench

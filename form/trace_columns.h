#pragma once

#include <array>

#include "simulation_state.h"

namespace buoyancy::trace {

// The columns of a trace row: step, the reals below, then settling (0 or 1).
inline constexpr std::array<const char*, 10> RealColumns = {
    "time",   "density",    "radius",   "mass",      "volume",
    "height", "step_shift", "velocity", "time_step", "settle_level"};

// The reals of a row, in RealColumns order; time is step x TimeStep in extended precision.
inline std::array<Extended, 10> RowReals(long long step, const SimulationState& s) {
  return {Extended(step) * s.TimeStep,
          s.LiquidDensity,
          s.BallRadius,
          s.BallMass,
          s.BallVolume,
          s.BallHeight,
          s.StepShift,
          s.Velocity,
          s.TimeStep,
          s.SettleLevel};
}

}  // namespace buoyancy::trace

#pragma once

#include "simulation_state.h"

namespace buoyancy {

// One tick of the immersion timer: moves the ball by the previous StepShift, computes the next
// one under buoyancy and gravity, brakes above the surface, switches the settling timer on once
// the ball is above 9, and holds a negative or NaN height at 0. Extended precision throughout.
void ImmersionStep(SimulationState& state, StepTimers& timers);

// One tick of the settling timer: lifts a ball found below SettleLevel back onto it (plus
// StepShift) and raises SettleLevel by 0.01 while the ball is above it.
void SettlingStep(SimulationState& state);

// One immersion tick followed, once the settling timer is on (including when this very tick
// switched it on), by settlingPerImmersion settling ticks: a fixed interleaving of the two
// timers for runs that are not driven by real timers.
void AdvanceInterleaved(SimulationState& state, StepTimerFlags& timers, int settlingPerImmersion);

}  // namespace buoyancy

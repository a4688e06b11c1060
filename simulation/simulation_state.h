#pragma once

#include "extended.h"

namespace buoyancy {

// The liquid, the ball and its motion. Every quantity is an x87 extended real; one metre is one
// scene unit, heights are measured from the vessel bottom.
struct SimulationState {
  Extended LiquidDensity{};  // kg/m^3
  Extended BallRadius{};     // m
  Extended BallMass{};       // kg
  Extended BallVolume{};     // m^3, recomputed by every immersion step
  Extended BallHeight{};     // height of the ball's centre
  Extended StepShift{};      // displacement the next immersion step applies first
  Extended Velocity{};       // upward positive, units per second
  Extended TimeStep{};       // simulated seconds per immersion step
  Extended SettleLevel{};    // lower level of the settling step; only rises
};

// Scene geometry and physics shared by the steps and the drawing. The non-integers are the
// extended numbers nearest to the decimal values, given by their bits so that every platform
// starts from the same ones.
inline constexpr Extended SurfaceHeight{8};
inline constexpr Extended SettleTrigger{9};
inline constexpr Extended Gravity = Extended::FromBits(0x4002, 0x9CCCCCCCCCCCCCCD);         // 9.8
inline constexpr Extended DoubledGravity = Extended::FromBits(0x4003, 0x9CCCCCCCCCCCCCCD);  // 19.6
inline constexpr Extended BrakingDensityMultiplier{3};
// 4 * pi / 3 with pi taken as 3.14, divided in extended precision: one unit in the last place
// above the extended number nearest 12.56 / 3.
inline constexpr Extended VolumeFactor = Extended::FromBits(0x4001, 0x85F92C5F92C5F92D);
inline constexpr Extended StartHeight = Extended::FromBits(0x3FFB, 0xCCCCCCCCCCCCCCCD);  // 0.1
inline constexpr Extended StartSettleLevel{6};
inline constexpr Extended SettleIncrement = Extended::FromBits(0x3FF8, 0xA3D70A3D70A3D70A);  // 0.01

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

// Creation values: TimeStep from the immersion timer's interval (ms / 1000, rounded once; the
// window's is DefaultFormDef's), Velocity 0, SettleLevel 6, BallHeight 0.1. The parameters,
// volume and StepShift are left untouched.
void InitializeSimulation(SimulationState& state, int immersionIntervalMs);

// Restart: both step timers off (settling first), then Velocity 0, BallHeight 0.1,
// SettleLevel 6. StepShift, BallVolume, TimeStep and the parameters are kept.
void Restart(SimulationState& state, StepTimers& timers);

// (LiquidDensity * BallVolume) / BallMass - 1, evaluated in that order; dimensionless.
Extended BuoyancyFactor(const SimulationState& state);

// Volume of a ball of the given radius (m), in m^3: ((VolumeFactor * r) * r) * r, left to right.
Extended BallVolume(Extended radius);

}  // namespace buoyancy

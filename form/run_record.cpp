/*
 * Keeps one run in packed form and tells a listener of its changes. Begin opens the run; Go,
 * Settled and Immersed add to it until End closes it or the bound is reached, and otherwise do
 * nothing. Settling steps are only counted, and the next row takes the count. Immersed splits a
 * state into four moving reals and an index into a shared parameter list, from which Row rebuilds
 * it.
 */
#include "run_record.h"

#include <algorithm>
#include <utility>

namespace buoyancy {

namespace {

// The index has the other 31 bits: index 2 with the settling timer on is stored as 0x80000002.
constexpr std::uint32_t SettlingBit = 0x80000000u;

bool Same(const ExtendedBits& a, const ExtendedBits& b) { return a == b; }

}  // namespace

RunRecord::RunRecord(std::size_t capacity) : capacity_(std::max<std::size_t>(capacity, 1)) {}

void RunRecord::SetCapacity(std::size_t rows) { capacity_ = std::max<std::size_t>(rows, 1); }

void RunRecord::Begin(const SimulationState& start) {
  begun_ = true;
  full_ = false;
  ending_ = RecordEnd::Running;
  ++runNumber_;
  start_ = start;
  gos_.clear();
  parameters_.clear();
  // The first block stays for the next run: a Restart and Go! allocate nothing.
  blocks_.resize(std::min<std::size_t>(blocks_.size(), 1));
  rowCount_ = 0;
  settlingSinceRow_ = 0;
  Tell(RecordListener::Event::Began);
}

void RunRecord::Go(std::string separator, std::string density, std::string radius,
                   std::string mass) {
  if (!Active() || full_) return;
  RecordGo go;
  go.RowsBefore = rowCount_;
  go.SettlingBefore = settlingSinceRow_;
  go.Separator = std::move(separator);
  go.DensityText = std::move(density);
  go.RadiusText = std::move(radius);
  go.MassText = std::move(mass);
  gos_.push_back(std::move(go));
  Tell(RecordListener::Event::Go);
}

void RunRecord::Settled() {
  // The count freezes once the record is full, so it then covers the steps up to the row that was
  // refused, not up to the run's end.
  if (Active() && !full_) ++settlingSinceRow_;
}

// Compares with the last entry only, so going from one set to another and back makes three
// entries.
std::uint32_t RunRecord::ParametersOf(const SimulationState& s) {
  const Parameters now{s.LiquidDensity.Bits(), s.BallRadius.Bits(), s.BallMass.Bits(),
                       s.BallVolume.Bits(), s.TimeStep.Bits()};
  if (!parameters_.empty()) {
    const Parameters& last = parameters_.back();
    if (Same(last.Density, now.Density) && Same(last.Radius, now.Radius) &&
        Same(last.Mass, now.Mass) && Same(last.Volume, now.Volume) &&
        Same(last.TimeStep, now.TimeStep)) {
      return static_cast<std::uint32_t>(parameters_.size() - 1);
    }
  }
  parameters_.push_back(now);
  return static_cast<std::uint32_t>(parameters_.size() - 1);
}

void RunRecord::Immersed(const SimulationState& state, bool settling) {
  if (!Active() || full_) return;
  // The first row that does not fit marks the record full: with a capacity of 2, that is the third
  // step, not the second.
  if (rowCount_ >= capacity_) {
    full_ = true;
    Tell(RecordListener::Event::Filled);
    return;
  }
  // True at rows 0, 4096, 8192 and so on. Begin keeps at most one block, so back() is the block
  // being filled.
  if (rowCount_ == blocks_.size() * BlockRows)
    blocks_.emplace_back(new PackedRow[BlockRows]);  // left unset: each row is written whole
  PackedRow& row = blocks_.back()[rowCount_ % BlockRows];
  const Extended* moving[4] = {&state.BallHeight, &state.StepShift, &state.Velocity,
                               &state.SettleLevel};
  for (int i = 0; i < 4; ++i) {
    const ExtendedBits bits = moving[i]->Bits();
    row.Mantissa[i] = bits.Mantissa;
    row.SignExponent[i] = bits.SignExponent;
  }
  row.Parameters = ParametersOf(state) | (settling ? SettlingBit : 0u);
  row.SettlingSteps = settlingSinceRow_;
  settlingSinceRow_ = 0;
  ++rowCount_;
  // Told last, so that the listener can already read the new row through Row().
  Tell(RecordListener::Event::Row);
}

// The first ending stands: a second call changes nothing and tells nothing.
void RunRecord::End(RecordEnd how) {
  if (!Active()) return;
  ending_ = how;
  Tell(RecordListener::Event::Ended);
}

// The index is not checked; the caller must keep it below RowCount().
RecordRow RunRecord::Row(std::size_t i) const {
  const PackedRow& packed = Packed(i);
  const Parameters& p = parameters_[packed.Parameters & ~SettlingBit];
  RecordRow row;
  row.Step = static_cast<long long>(i) + 1;
  SimulationState& s = row.State;
  s.LiquidDensity = Extended::FromBits(p.Density);
  s.BallRadius = Extended::FromBits(p.Radius);
  s.BallMass = Extended::FromBits(p.Mass);
  s.BallVolume = Extended::FromBits(p.Volume);
  s.TimeStep = Extended::FromBits(p.TimeStep);
  Extended* moving[4] = {&s.BallHeight, &s.StepShift, &s.Velocity, &s.SettleLevel};
  for (int k = 0; k < 4; ++k)
    *moving[k] = Extended::FromBits(ExtendedBits{packed.SignExponent[k], packed.Mantissa[k]});
  row.Settling = (packed.Parameters & SettlingBit) != 0;
  row.SettlingSteps = packed.SettlingSteps;
  return row;
}

void RunRecord::Tell(RecordListener::Event event) {
  if (listener_ != nullptr) listener_->RecordChanged(*this, event);
}

}  // namespace buoyancy

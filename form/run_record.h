#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "simulation_state.h"

namespace buoyancy {

// One immersion step of a recorded run, as that step left the state.
struct RecordRow {
  long long Step = 0;  // immersion steps since the run began, from 1
  SimulationState State;
  bool Settling = false;        // the settling timer was on after the step
  std::uint32_t SettlingSteps;  // settling steps run since the previous row (or the run's start)
};

// A Go! during the run: the three texts as entered and the separator they were read with.
struct RecordGo {
  std::size_t RowsBefore = 0;        // rows recorded before it: it came before row RowsBefore
  std::uint32_t SettlingBefore = 0;  // settling steps since the previous row, before it
  std::string Separator;             // one character, UTF-8
  std::string DensityText;
  std::string RadiusText;
  std::string MassText;
};

// How a run ended; Running while it goes on.
enum class RecordEnd { Running, Restart, Exit };

class RunRecord;

// Told of every change to a record, in the order it happens (a file written as the run goes).
class RecordListener {
 public:
  enum class Event { Began, Go, Row, Filled, Ended };
  virtual ~RecordListener() = default;
  // After the change: Began (a new run), Go (Gos().back()), Row (the last row), Filled (the
  // bound was reached: nothing more is kept), Ended (Ending() says how).
  virtual void RecordChanged(const RunRecord& record, Event event) = 0;
};

// The record of one live run, from the Go! that starts it to the Restart or Exit that ends it:
// where it started, every Go! with its texts, every immersion step's state and the settling
// steps between them, in the order they ran, so that the run can be replayed exactly. The
// reals are kept as their bits; the parameters, which change only at a Go!, once per change.
// Bounded: past Capacity() rows nothing more is kept (Full()), while the run itself goes on.
class RunRecord {
 public:
  // An hour of floating at one immersion step every 20 ms.
  static constexpr std::size_t DefaultCapacity = 180000;

  explicit RunRecord(std::size_t capacity = DefaultCapacity);

  // Rows kept at most, for the runs begun from now on; at least 1.
  void SetCapacity(std::size_t rows);
  std::size_t Capacity() const { return capacity_; }
  // The one listener (null for none); it must outlive the record or be replaced first.
  void SetListener(RecordListener* listener) { listener_ = listener; }

  // A new run from `start`, the state before its first Go!; what was kept is dropped.
  void Begin(const SimulationState& start);
  // A Go! that has entered its texts (whether or not they were taken).
  void Go(std::string separator, std::string density, std::string radius, std::string mass);
  // One settling step has run.
  void Settled();
  // One immersion step has run and left `state`; `settling` whether the settling timer is on.
  void Immersed(const SimulationState& state, bool settling);
  // The run is over; nothing more is kept until the next Begin.
  void End(RecordEnd how);

  // Whether a run has begun and not ended.
  bool Active() const { return begun_ && ending_ == RecordEnd::Running; }
  // Whether any run has begun: the record holds it until the next Begin.
  bool Begun() const { return begun_; }
  // Whether the bound was reached and the record stopped keeping the run.
  bool Full() const { return full_; }
  RecordEnd Ending() const { return ending_; }
  // How many runs have begun since the record was made (the current one included).
  int RunNumber() const { return runNumber_; }
  const SimulationState& Start() const { return start_; }
  const std::vector<RecordGo>& Gos() const { return gos_; }
  std::size_t RowCount() const { return rowCount_; }
  // Row i (0 <= i < RowCount()), its state rebuilt from the bits kept.
  RecordRow Row(std::size_t i) const;
  // Settling steps run since the last row (before the end, once ended).
  std::uint32_t SettlingSinceRow() const { return settlingSinceRow_; }

 private:
  struct Parameters {
    ExtendedBits Density, Radius, Mass, Volume, TimeStep;
  };
  // 48 bytes a row: the four reals the steps move, and where the rest is.
  struct PackedRow {
    std::uint64_t Mantissa[4];  // height, step shift, velocity, settle level
    std::uint16_t SignExponent[4];
    std::uint32_t Parameters;  // index into parameters_, the top bit the settling timer
    std::uint32_t SettlingSteps;
  };
  static_assert(sizeof(PackedRow) == 48, "a row is meant to stay compact");

  // Rows are kept in blocks of this many: memory grows with the run, and no row is ever
  // copied as it grows (the page's memory is fixed in size).
  static constexpr std::size_t BlockRows = 4096;

  void Tell(RecordListener::Event event);
  std::uint32_t ParametersOf(const SimulationState& state);
  const PackedRow& Packed(std::size_t i) const { return blocks_[i / BlockRows][i % BlockRows]; }

  std::size_t capacity_;
  RecordListener* listener_ = nullptr;
  bool begun_ = false;
  bool full_ = false;
  RecordEnd ending_ = RecordEnd::Running;
  int runNumber_ = 0;
  SimulationState start_;
  std::vector<RecordGo> gos_;
  std::vector<Parameters> parameters_;
  std::vector<std::unique_ptr<PackedRow[]>> blocks_;
  std::size_t rowCount_ = 0;
  std::uint32_t settlingSinceRow_ = 0;
};

}  // namespace buoyancy

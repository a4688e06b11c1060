#pragma once

#include <cstdio>
#include <string>

#include "simulation_state.h"

namespace buoyancy::trace {

// Writes trace rows as CSV, buffered, to a stdio stream.
class TraceWriter {
 public:
  TraceWriter(std::FILE* out, bool exact);
  ~TraceWriter();
  TraceWriter(const TraceWriter&) = delete;
  TraceWriter& operator=(const TraceWriter&) = delete;

  void WriteHeader();
  // One row: the state after immersion step `step` and the settling steps that followed it.
  void WriteRow(long long step, const SimulationState& state, bool settling);
  // Flushes what is buffered; false if the stream reported an error.
  bool Flush();

 private:
  void AppendReal(long double value);

  std::FILE* out_;
  bool exact_;
  std::string buffer_;
  bool failed_ = false;
};

}  // namespace buoyancy::trace

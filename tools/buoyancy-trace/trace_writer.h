#pragma once

#include <cstdio>
#include <string>

#include "buffered_output.h"
#include "simulation_state.h"

namespace buoyancy::trace {

// Writes trace rows as CSV, buffered, to a stdio stream. With a run column, every row starts
// with the number of the run it belongs to.
class TraceWriter {
 public:
  TraceWriter(std::FILE* out, bool exact, bool runColumn = false);
  ~TraceWriter();
  TraceWriter(const TraceWriter&) = delete;
  TraceWriter& operator=(const TraceWriter&) = delete;

  void WriteHeader();
  // The run the following rows belong to.
  void StartRun(int run);
  // One row: the state after immersion step `step` and the settling steps that followed it.
  // False once a write has failed.
  bool WriteRow(long long step, const SimulationState& state, bool settling);
  // Flushes what is buffered; false once a write has failed.
  bool Flush();
  // The errno of the first failed write; 0 while none has failed.
  int Error() const { return buffer_.Error(); }

 private:
  void AppendReal(Extended value);

  BufferedOutput buffer_;
  bool exact_;
  bool runColumn_;
  std::string runPrefix_;
};

}  // namespace buoyancy::trace

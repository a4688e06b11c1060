#pragma once

#include "row_sink.h"
#include "trace_writer.h"

namespace buoyancy::trace {

// The CSV writer as a row sink: the header before the first run, the run column when comparing.
class CsvSink final : public RowSink {
 public:
  CsvSink(std::FILE* out, bool exact, bool runColumn) : writer_(out, exact, runColumn) {
    writer_.WriteHeader();
  }
  void BeginRun(const EnteredRun& run) override { writer_.StartRun(run.Number); }
  void Row(long long step, const SimulationState& state, bool settling) override {
    writer_.WriteRow(step, state, settling);
  }
  bool Flush() { return writer_.Flush(); }

 private:
  TraceWriter writer_;
};

}  // namespace buoyancy::trace

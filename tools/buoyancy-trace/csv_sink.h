#pragma once

#include "row_sink.h"
#include "trace_writer.h"

namespace buoyancy::trace {

// The CSV writer as a row sink: the header before the first run, the run column when comparing.
class CsvSink final : public StreamSink {
 public:
  CsvSink(std::FILE* out, bool exact, bool runColumn) : writer_(out, exact, runColumn) {
    writer_.WriteHeader();
  }
  void BeginRun(const EnteredRun& run) override { writer_.StartRun(run.Number); }
  bool Row(long long step, const SimulationState& state, bool settling) override {
    return writer_.WriteRow(step, state, settling);
  }
  bool Finish() override { return writer_.Flush(); }
  int Error() const override { return writer_.Error(); }

 private:
  TraceWriter writer_;
};

}  // namespace buoyancy::trace

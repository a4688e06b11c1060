/*
 * Formats simulation states as CSV lines in a buffer, which gets a chance to empty itself after
 * each row and is flushed on destruction.
 */
#include "trace_writer.h"

#include <cstdio>

#include "real_text.h"
#include "trace_columns.h"

namespace buoyancy::trace {

TraceWriter::TraceWriter(std::FILE* out, bool exact, bool runColumn)
    : buffer_(out), exact_(exact), runColumn_(runColumn) {}

// The result is dropped here, so a caller who must know of a failed write calls Flush first.
TraceWriter::~TraceWriter() { Flush(); }

void TraceWriter::WriteHeader() {
  if (runColumn_) buffer_ += "run,";
  buffer_ +=
      "step,time,density,radius,mass,volume,height,step_shift,velocity,time_step,"
      "settle_level,settling\n";
}

void TraceWriter::StartRun(int run) {
  if (runColumn_) runPrefix_ = std::to_string(run) + ',';
}

void TraceWriter::AppendReal(Extended value) { buffer_ += RealText(value, exact_); }

bool TraceWriter::WriteRow(long long step, const SimulationState& s, bool settling) {
  buffer_ += runPrefix_;
  buffer_ += std::to_string(step);
  // These must come in the order of the header's names after step; nothing here pairs them up.
  for (const Extended value : RowReals(step, s)) {
    buffer_ += ',';
    AppendReal(value);
  }
  buffer_ += settling ? ",1\n" : ",0\n";
  return buffer_.FlushIfFull();
}

bool TraceWriter::Flush() { return buffer_.Flush(); }

}  // namespace buoyancy::trace

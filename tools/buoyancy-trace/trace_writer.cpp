#include "trace_writer.h"

#include <cstdio>

#include "real_text.h"
#include "trace_columns.h"

namespace buoyancy::trace {

namespace {
constexpr std::size_t FlushThreshold = 1 << 16;
}

TraceWriter::TraceWriter(std::FILE* out, bool exact, bool runColumn)
    : out_(out), exact_(exact), runColumn_(runColumn) {
  buffer_.reserve(FlushThreshold + 1024);
}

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

void TraceWriter::AppendReal(long double value) { buffer_ += RealText(value, exact_); }

void TraceWriter::WriteRow(long long step, const SimulationState& s, bool settling) {
  buffer_ += runPrefix_;
  buffer_ += std::to_string(step);
  for (const long double value : RowReals(step, s)) {
    buffer_ += ',';
    AppendReal(value);
  }
  buffer_ += settling ? ",1\n" : ",0\n";
  if (buffer_.size() >= FlushThreshold) Flush();
}

bool TraceWriter::Flush() {
  if (!buffer_.empty()) {
    if (std::fwrite(buffer_.data(), 1, buffer_.size(), out_) != buffer_.size()) failed_ = true;
    buffer_.clear();
  }
  if (std::fflush(out_) != 0) failed_ = true;
  return !failed_;
}

}  // namespace buoyancy::trace

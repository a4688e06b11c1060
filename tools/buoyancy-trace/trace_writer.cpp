#include "trace_writer.h"

#include <cstdio>

#include "number_text.h"

namespace buoyancy::trace {

namespace {
constexpr std::size_t FlushThreshold = 1 << 16;
}

TraceWriter::TraceWriter(std::FILE* out, bool exact) : out_(out), exact_(exact) {
  buffer_.reserve(FlushThreshold + 1024);
}

TraceWriter::~TraceWriter() { Flush(); }

void TraceWriter::WriteHeader() {
  buffer_ +=
      "step,time,density,radius,mass,volume,height,step_shift,velocity,time_step,"
      "settle_level,settling\n";
}

void TraceWriter::AppendReal(long double value) {
  if (exact_) {
    char text[64];
    const int length = std::snprintf(text, sizeof text, "%La", value);
    buffer_.append(text, static_cast<std::size_t>(length));
  } else {
    buffer_ += FloatToText(value, '.');
  }
}

void TraceWriter::WriteRow(long long step, const SimulationState& s, bool settling) {
  buffer_ += std::to_string(step);
  const long double values[] = {static_cast<long double>(step) * s.TimeStep,
                                s.LiquidDensity,
                                s.BallRadius,
                                s.BallMass,
                                s.BallVolume,
                                s.BallHeight,
                                s.StepShift,
                                s.Velocity,
                                s.TimeStep,
                                s.SettleLevel};
  for (const long double value : values) {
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

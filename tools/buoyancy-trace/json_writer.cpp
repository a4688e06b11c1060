/*
 * Streams the runs as JSON text through a BufferedOutput, without building a document in memory.
 * The constructor leaves the runs array open, BeginRun leaves a run's rows array open, and EndRun
 * and Finish close them in turn, so calls must follow that order. Two flags decide where commas
 * go.
 */
#include "json_writer.h"

#include "json_string.h"
#include "real_text.h"
#include "trace_columns.h"

namespace buoyancy::trace {

namespace {

std::string NameOrNull(const std::string& name) { return name.empty() ? "null" : JsonString(name); }
}  // namespace

JsonWriter::JsonWriter(std::FILE* out, bool exact, long long steps, std::string_view separator)
    : buffer_(out), exact_(exact) {
  buffer_ += "{\n  \"program\": \"buoyancy-trace\",\n  \"exact\": ";
  buffer_ += exact ? "true" : "false";
  buffer_ += ",\n  \"steps\": " + std::to_string(steps);
  buffer_ += ",\n  \"separator\": " + JsonString(std::string(separator));
  buffer_ += ",\n  \"columns\": [\"step\"";
  for (const char* column : RealColumns) buffer_ += ", " + JsonString(column);
  buffer_ += ", \"settling\"],\n  \"runs\": [";
}

// Closes the document if Finish was not called before, so the stream must still be open at this
// point.
JsonWriter::~JsonWriter() { Finish(); }

void JsonWriter::BeginRun(const EnteredRun& run) {
  const RunSetup& setup = run.Setup;
  const SimulationState& s = run.State;
  buffer_ += firstRun_ ? "\n    {" : ",\n    {";
  firstRun_ = false;
  // Reset for each run; otherwise the rows of a second run would begin with a comma.
  firstRow_ = true;
  buffer_ += "\"run\": " + std::to_string(run.Number);
  buffer_ += ", \"liquid\": " + NameOrNull(setup.Liquid);
  buffer_ += ", \"ball\": " + NameOrNull(setup.Ball);
  buffer_ += ", \"settling_per_step\": " + std::to_string(setup.SettlingPerStep);
  buffer_ += ",\n     \"texts\": {\"density\": " + JsonString(setup.DensityText) +
             ", \"radius\": " + JsonString(setup.RadiusText) +
             ", \"mass\": " + JsonString(setup.MassText) + "}";
  // These come from the simulation state and are formatted as the rows are, while the texts above
  // are copied from the setup.
  buffer_ +=
      ",\n     \"parameters\": {\"density\": " + JsonString(RealText(s.LiquidDensity, exact_)) +
      ", \"radius\": " + JsonString(RealText(s.BallRadius, exact_)) +
      ", \"mass\": " + JsonString(RealText(s.BallMass, exact_)) + "}";
  buffer_ += ",\n     \"messages\": [";
  for (std::size_t i = 0; i < run.Messages.size(); ++i)
    buffer_ += (i == 0 ? "" : ", ") + JsonString(run.Messages[i]);
  buffer_ += "],\n     \"rows\": [";
}

bool JsonWriter::Row(long long step, const SimulationState& state, bool settling) {
  buffer_ += firstRow_ ? "\n      [" : ",\n      [";
  firstRow_ = false;
  buffer_ += std::to_string(step);
  // The values must come in the order of RealColumns, since readers match them to the column names
  // by position.
  for (const Extended value : RowReals(step, state)) {
    buffer_ += ", \"";
    buffer_ += RealText(value, exact_);
    buffer_ += '"';
  }
  buffer_ += settling ? ", 1]" : ", 0]";
  // False once a write has failed, which tells the caller to stop.
  return buffer_.FlushIfFull();
}

void JsonWriter::EndRun() { buffer_ += "\n     ]}"; }

// May be called again, as the destructor does: the closing brackets are added once, and later
// calls just flush and report the state.
bool JsonWriter::Finish() {
  if (!finished_) {
    finished_ = true;
    buffer_ += "\n  ]\n}\n";
  }
  return buffer_.Flush();
}

}  // namespace buoyancy::trace

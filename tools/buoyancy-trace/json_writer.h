#pragma once

#include <cstdio>
#include <string>

#include "buffered_output.h"
#include "json_string.h"
#include "row_sink.h"

namespace buoyancy::trace {

// Writes the runs as one JSON document, buffered, to a stdio stream:
//   {"program": "buoyancy-trace", "exact": false, "steps": N, "separator": ".",
//    "columns": ["step", "time", ..., "settling"],
//    "runs": [{"run": 1, "liquid": null, "ball": null, "settling_per_step": 2,
//              "texts": {"density": ..., "radius": ..., "mass": ...},
//              "parameters": {"density": ..., "radius": ..., "mass": ...},
//              "messages": [...], "rows": [[0, "0", ..., 0], ...]}, ...]}
// Every real is a string holding exactly the CSV's text (%La with exact), so no JSON reader
// rounds it through a double; step and settling are integers.
class JsonWriter final : public StreamSink {
 public:
  JsonWriter(std::FILE* out, bool exact, long long steps, std::string_view separator);
  ~JsonWriter() override;
  JsonWriter(const JsonWriter&) = delete;
  JsonWriter& operator=(const JsonWriter&) = delete;

  void BeginRun(const EnteredRun& run) override;
  bool Row(long long step, const SimulationState& state, bool settling) override;
  void EndRun() override;
  // Closes the document and flushes; false once a write has failed.
  bool Finish() override;
  int Error() const override { return buffer_.Error(); }

 private:
  BufferedOutput buffer_;
  bool exact_;
  bool firstRun_ = true;
  bool firstRow_ = true;
  bool finished_ = false;
};

}  // namespace buoyancy::trace

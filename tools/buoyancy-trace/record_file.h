#pragma once

#include <optional>
#include <string>
#include <vector>

#include "simulation_state.h"

namespace buoyancy::trace {

// A run record (form/record_text.h) as read back from its CSV or JSON, every row's columns
// kept as the text written, for comparing.
struct RecordedGo {
  long long Line = 0;
  std::size_t RowsBefore = 0;
  long long SettlingBefore = 0;
  std::string Separator;
  std::string Texts[3];  // density, radius, mass
};

struct RecordedRow {
  long long Line = 0;
  std::vector<std::string> Columns;  // step, the ten reals, settling, settling_steps
  long long SettlingSteps = 0;
};

struct RecordedRun {
  long long Line = 0;
  int Number = 0;
  SimulationState Start;
  std::vector<RecordedGo> Gos;
  std::vector<RecordedRow> Rows;
};

struct RecordedFile {
  bool Exact = false;
  std::vector<RecordedRun> Runs;
};

// The columns of a record's row, in order.
const std::vector<std::string>& RecordColumns();

// Reads a record written as CSV or JSON (told apart by the first character); on a truncated,
// corrupted or foreign file returns nothing and sets error to a reason naming the line.
std::optional<RecordedFile> ReadRecordFile(const std::string& text, std::string& error);

}  // namespace buoyancy::trace

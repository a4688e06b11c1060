#pragma once

#include <string>

#include "record_file.h"

namespace buoyancy::trace {

// What a replay found: Identical, or the first difference (status 1) in words.
struct ReplayResult {
  bool Identical = true;
  std::string Difference;  // "run 1, row 57 (line 61), column height: ..." when not identical
};

// Runs every run of the record again on this processor, from its start state, its Go!s with
// their texts and its steps in the order they ran, and compares every column of every row with
// the text this run would have written: bit for bit in an exact record, to the written digits
// otherwise.
ReplayResult Replay(const RecordedFile& file);

}  // namespace buoyancy::trace

/*
 * Folds only a record's new rows into a running peak and settle count, resuming at rows_.
 */
#include "run_summary.h"

namespace buoyancy {

void RunSummary::Update(const RunRecord& record) {
  if (record.RunNumber() != run_ || record.RowCount() < rows_) *this = RunSummary();
  run_ = record.RunNumber();
  for (; rows_ < record.RowCount(); ++rows_) {
    const RecordRow row = record.Row(rows_);
    const SimulationState& s = row.State;
    if (rows_ == 0 || s.BallHeight > peakHeight_) {
      peakHeight_ = s.BallHeight;
      peakTime_ = Extended(row.Step) * s.TimeStep;
    }
    // While Settling holds, a level first seen in row 100 gives 1 at row 101 and 50 at row 150.
    unchanged_ =
        rows_ > 0 && row.Settling && s.SettleLevel.Bits() == level_.Bits() ? unchanged_ + 1 : 0;
    level_ = s.SettleLevel;
    settled_ = unchanged_ >= SettledRows;
  }
}

}  // namespace buoyancy

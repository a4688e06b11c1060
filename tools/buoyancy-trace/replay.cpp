/*
 * Steps a fresh state through each recorded run and stops at the first column whose text differs.
 * The recorded counts of settling steps act as the schedule: they say how many to run before each
 * Go! or row, while the immersion step and the formatted values are worked out anew. State and
 * timers start afresh with each run.
 */
#include "replay.h"

#include "real_text.h"
#include "steps.h"
#include "trace_columns.h"
#include "trace_run.h"

namespace buoyancy::trace {

namespace {

std::string Where(const RecordedRun& run, long long line, const std::string& what) {
  return "run " + std::to_string(run.Number) + ", " + what + " (line " + std::to_string(line) + ")";
}

// The settling steps the schedule puts before an event, run; false when the settling timer
// was off, which no live run can have done.
bool Settle(SimulationState& state, const StepTimerFlags& timers, long long steps) {
  // A count of zero passes whatever the timer says.
  if (steps > 0 && !timers.Settling) return false;
  for (long long i = 0; i < steps; ++i) SettlingStep(state);
  return true;
}

}  // namespace

ReplayResult Replay(const RecordedFile& file) {
  const std::vector<std::string>& names = RecordColumns();
  for (const RecordedRun& run : file.Runs) {
    SimulationState state = run.Start;
    StepTimerFlags timers;
    long long done = 0;  // settling steps since the last row
    std::size_t go = 0;
    const auto differs = [&](const std::string& where, const std::string& column,
                             const std::string& recorded, const std::string& replayed) {
      return ReplayResult{false, where + ", column " + column + ": the record has " + recorded +
                                     ", the replay " + replayed};
    };
    // One turn more than there are rows, so that a Go! after the last row is pressed too.
    for (std::size_t i = 0; i <= run.Rows.size(); ++i) {
      for (; go < run.Gos.size() && run.Gos[go].RowsBefore == i; ++go) {
        const RecordedGo& g = run.Gos[go];
        const std::string where = Where(run, g.Line, "Go! before row " + std::to_string(i + 1));
        // Counts run on from the last row, not from the last Go!. With a Go! at 4 and the next row
        // at 10, four steps run before the Go! and six after it; a falling count is reported as a
        // difference.
        if (g.SettlingBefore < done || !Settle(state, timers, g.SettlingBefore - done))
          return differs(where, "settling_steps", std::to_string(g.SettlingBefore),
                         "no settling step here");
        done = g.SettlingBefore;
        std::vector<std::string> messages;
        std::string conversionError;
        PressGo(state, timers, g.Texts[0], g.Texts[1], g.Texts[2], g.Separator, messages,
                conversionError);
      }
      if (i == run.Rows.size()) break;
      const RecordedRow& row = run.Rows[i];
      const long long step = static_cast<long long>(i) + 1;
      const std::string where = Where(run, row.Line, "row " + std::to_string(step));
      if (!timers.Immersing)
        return differs(where, "step", row.Columns[0], "no immersion step (no Go! before it)");
      if (row.SettlingSteps < done || !Settle(state, timers, row.SettlingSteps - done))
        return differs(where, "settling_steps", row.Columns[12], "no settling step here");
      // The next row's count starts again at zero.
      done = 0;
      ImmersionStep(state, timers);
      std::vector<std::string> replayed{std::to_string(step)};
      for (const Extended value : RowReals(step, state))
        replayed.push_back(RealText(value, file.Exact));
      replayed.push_back(timers.Settling ? "1" : "0");
      // The replayed texts end with settling, so settling_steps is not compared here; it has
      // already been used up as the number of steps to run.
      for (std::size_t c = 0; c < replayed.size(); ++c)
        if (replayed[c] != row.Columns[c])
          return differs(where, names[c], row.Columns[c], replayed[c]);
    }
  }
  return {};
}

}  // namespace buoyancy::trace

// Cost of the run's record: what every immersion tick adds to it, and writing an hour of it.
#include <benchmark/benchmark.h>

#include <string>

#include "default_run.h"
#include "record_text.h"
#include "run_record.h"
#include "steps.h"

namespace {

using namespace buoyancy;

// An hour of floating with the defaults, two settling steps after each immersion step.
const RunRecord& HourRecord() {
  static const RunRecord record = [] {
    RunRecord r;
    SimulationState state = bench::DefaultRun();
    StepTimerFlags timers;
    r.Begin(state);
    r.Go(".", "1000", "0.15", "5");
    while (r.RowCount() < RunRecord::DefaultCapacity) {
      ImmersionStep(state, timers);
      r.Immersed(state, timers.Settling);
      for (int i = 0; timers.Settling && i < 2; ++i) {
        SettlingStep(state);
        r.Settled();
      }
    }
    return r;
  }();
  return record;
}

// One immersion tick's part: the row taken from the state the step left (the settling steps'
// counting is a single increment).
void BM_RecordAppendRow(benchmark::State& bench) {
  SimulationState state = bench::DefaultRun();
  StepTimerFlags timers;
  for (int i = 0; i < 3000; ++i) AdvanceInterleaved(state, timers, 2);  // floating
  RunRecord record;
  record.Begin(state);
  for (auto _ : bench) {
    if (record.RowCount() == record.Capacity()) {
      bench.PauseTiming();
      record.Begin(state);
      bench.ResumeTiming();
    }
    record.Immersed(state, true);
    benchmark::DoNotOptimize(record);
  }
}
BENCHMARK(BM_RecordAppendRow);

template <bool Json, bool Exact>
void BM_RecordWriteHour(benchmark::State& bench) {
  const RunRecord& record = HourRecord();
  std::size_t bytes = 0;
  for (auto _ : bench) {
    const std::string text = Json ? RecordJson(record, Exact) : RecordCsv(record, Exact);
    bytes = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  bench.counters["bytes"] = static_cast<double>(bytes);
  bench.counters["rows"] = static_cast<double>(record.RowCount());
}
BENCHMARK(BM_RecordWriteHour<false, false>)
    ->Name("BM_RecordWriteHour/csv")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordWriteHour<false, true>)
    ->Name("BM_RecordWriteHour/csv_exact")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordWriteHour<true, false>)
    ->Name("BM_RecordWriteHour/json")
    ->Unit(benchmark::kMillisecond);

}  // namespace

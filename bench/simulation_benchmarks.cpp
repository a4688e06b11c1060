// Cost of the work done on every timer tick and on every Go!.
#include <benchmark/benchmark.h>

#include <string>

#include "default_run.h"
#include "fpu_environment.h"
#include "number_text.h"
#include "simulation_state.h"
#include "steps.h"

namespace {

using namespace buoyancy;

using bench::DefaultRun;

void BM_ImmersionStep(benchmark::State& bench) {
  SimulationState state = DefaultRun();
  StepTimerFlags timers;
  for (auto _ : bench) {
    // The state carries over from one iteration to the next, so the ball rises through the run
    // until the check below starts it again.
    ImmersionStep(state, timers);
    benchmark::DoNotOptimize(state);
    // Keep the ball in the liquid so every iteration does the same work.
    if (state.BallHeight > Extended(7)) state = DefaultRun();
  }
}
BENCHMARK(BM_ImmersionStep);

void BM_SettlingStep(benchmark::State& bench) {
  SimulationState state = DefaultRun();
  StepTimerFlags timers;
  // Runs once, outside the timed loop. Unlike BM_ImmersionStep, the loop then steps this one state
  // on and on without resetting it.
  for (int i = 0; i < 3000; ++i) AdvanceInterleaved(state, timers, 2);  // floating
  for (auto _ : bench) {
    SettlingStep(state);
    benchmark::DoNotOptimize(state);
  }
}
BENCHMARK(BM_SettlingStep);

// 4,000 digits, every one gathered; about 4,933 significant digits overflow.
std::string LongInteger() {
  std::string text;
  // The digits cycle 1 to 9 and so hold no zero, which the digit accumulator can handle with less
  // work.
  for (int i = 0; i < 4000; ++i) text += static_cast<char>('1' + i % 9);
  return text;
}

void BM_TextToFloat(benchmark::State& bench, const std::string& text) {
  for (auto _ : bench) benchmark::DoNotOptimize(TextToFloat(text, ","));
}
BENCHMARK_CAPTURE(BM_TextToFloat, typical, std::string("0,15"));
BENCHMARK_CAPTURE(BM_TextToFloat, tiny, std::string("1E-4931"));
BENCHMARK_CAPTURE(BM_TextToFloat, huge, std::string("1E4931"));
BENCHMARK_CAPTURE(BM_TextToFloat, digits4000, LongInteger());
// Each digit after the separator also lowers the decimal exponent, so this text ends in a division
// by 10^4000 where digits4000 multiplies by 10^0.
BENCHMARK_CAPTURE(BM_TextToFloat, fraction4000, "0," + LongInteger());

void BM_FloatToText(benchmark::State& bench, const std::string& text) {
  // Parsed once before the loop, so only the formatting is timed. 0,15 is scaled within 128 bits;
  // the other three values need big integers.
  const Extended value = TextToFloat(text, ",");
  for (auto _ : bench) benchmark::DoNotOptimize(FloatToText(value, ","));
}
BENCHMARK_CAPTURE(BM_FloatToText, typical, std::string("0,15"));
BENCHMARK_CAPTURE(BM_FloatToText, tiny, std::string("1E-4931"));
BENCHMARK_CAPTURE(BM_FloatToText, huge, std::string("1E4931"));
BENCHMARK_CAPTURE(BM_FloatToText, digits4000, LongInteger());

}  // namespace

int main(int argc, char** argv) {
  SetProgramFloatingPointEnvironment();
  benchmark::Initialize(&argc, argv);
  // Initialize has taken out the flags it knows, so a mistyped one is still here and stops the
  // run.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

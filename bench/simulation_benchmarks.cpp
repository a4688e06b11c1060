// Cost of the work done on every timer tick and on every Go!.
#include <benchmark/benchmark.h>

#include "fpu_environment.h"
#include "number_text.h"
#include "simulation_state.h"
#include "steps.h"

namespace {

using namespace buoyancy;

SimulationState DefaultRun() {
  SimulationState state;
  InitializeSimulation(state);
  state.LiquidDensity = Extended(1000);
  state.BallRadius = TextToFloat("0.15", ".");
  state.BallMass = Extended(5);
  return state;
}

void BM_ImmersionStep(benchmark::State& bench) {
  SimulationState state = DefaultRun();
  StepTimerFlags timers;
  for (auto _ : bench) {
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
  for (int i = 0; i < 3000; ++i) AdvanceInterleaved(state, timers, 2);  // floating
  for (auto _ : bench) {
    SettlingStep(state);
    benchmark::DoNotOptimize(state);
  }
}
BENCHMARK(BM_SettlingStep);

void BM_TextToFloat(benchmark::State& bench) {
  for (auto _ : bench) benchmark::DoNotOptimize(TextToFloat("0,15", ","));
}
BENCHMARK(BM_TextToFloat);

void BM_FloatToText(benchmark::State& bench) {
  const Extended value = TextToFloat("0.15", ".");
  for (auto _ : bench) benchmark::DoNotOptimize(FloatToText(value, ","));
}
BENCHMARK(BM_FloatToText);

}  // namespace

int main(int argc, char** argv) {
  SetProgramFloatingPointEnvironment();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

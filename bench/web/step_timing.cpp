// The cost of one immersion step in WebAssembly, run with node: the median of several batches
// of a million steps, in nanoseconds per step, as the native BM_ImmersionStep measures it.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "default_run.h"
#include "number_text.h"
#include "simulation_state.h"
#include "steps.h"

namespace {

using namespace buoyancy;

using bench::DefaultRun;

volatile unsigned long long Sink;

}  // namespace

int main() {
  constexpr int Batches = 7;
  constexpr int StepsPerBatch = 1000000;
  std::vector<double> nanoseconds;
  SimulationState state = DefaultRun();
  StepTimerFlags timers;
  for (int batch = 0; batch < Batches; ++batch) {
    const double start = emscripten_get_now();
    for (int i = 0; i < StepsPerBatch; ++i) {
      ImmersionStep(state, timers);
      // Keep the ball in the liquid so every step does the same work.
      if (state.BallHeight > Extended(7)) state = DefaultRun();
    }
    nanoseconds.push_back((emscripten_get_now() - start) * 1e6 / StepsPerBatch);
    Sink = state.BallHeight.Bits().Mantissa;
  }
  std::sort(nanoseconds.begin(), nanoseconds.end());
  std::printf("immersion step: %.1f ns (median of %d batches of %d; fastest %.1f)\n",
              nanoseconds[Batches / 2], Batches, StepsPerBatch, nanoseconds.front());
  return 0;
}

// Cost of one arithmetic operation of the software extended type, and of the x87 unit's beside
// it where there is one. Operands cycle through a few values of the kind a run computes with.
#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>

#include "soft_extended.h"
#if defined(__x86_64__) || defined(__i386__)
#include "hard_extended.h"
#endif

namespace {

using namespace buoyancy;

template <class Real>
std::array<Real, 8> Operands() {
  // Close to 0.15, 9.8, 1000, 0.02, 5, -0.001, 3 and 8.
  return {Real::FromBits(0x3FFC, 0x999999999999999A), Real::FromBits(0x4002, 0x9CCCCCCCCCCCCCCD),
          Real(1000), Real::FromBits(0x3FF9, 0xA3D70A3D70A3D70A), Real(5),
          Real::FromBits(0xBFF5, 0x83126E978D4FDF3B), Real(3), Real(8)};
}

template <class Real, class Operation>
void RunOperation(benchmark::State& bench, Operation operation) {
  const std::array<Real, 8> operands = Operands<Real>();
  std::size_t i = 0;
  for (auto _ : bench) {
    Real result = operation(operands[i % 8], operands[(i + 3) % 8]);
    benchmark::DoNotOptimize(result);
    ++i;
  }
}

void BM_SoftAdd(benchmark::State& bench) {
  RunOperation<SoftExtended>(bench, [](SoftExtended a, SoftExtended b) { return a + b; });
}
BENCHMARK(BM_SoftAdd);

void BM_SoftMultiply(benchmark::State& bench) {
  RunOperation<SoftExtended>(bench, [](SoftExtended a, SoftExtended b) { return a * b; });
}
BENCHMARK(BM_SoftMultiply);

void BM_SoftDivide(benchmark::State& bench) {
  RunOperation<SoftExtended>(bench, [](SoftExtended a, SoftExtended b) { return a / b; });
}
BENCHMARK(BM_SoftDivide);

#if defined(__x86_64__) || defined(__i386__)
void BM_HardAdd(benchmark::State& bench) {
  RunOperation<HardExtended>(bench, [](HardExtended a, HardExtended b) { return a + b; });
}
BENCHMARK(BM_HardAdd);

void BM_HardMultiply(benchmark::State& bench) {
  RunOperation<HardExtended>(bench, [](HardExtended a, HardExtended b) { return a * b; });
}
BENCHMARK(BM_HardMultiply);

void BM_HardDivide(benchmark::State& bench) {
  RunOperation<HardExtended>(bench, [](HardExtended a, HardExtended b) { return a / b; });
}
BENCHMARK(BM_HardDivide);
#endif

}  // namespace

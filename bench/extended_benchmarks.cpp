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
  return {Real::FromBits(0x3FFC, 0x999999999999999A),
          Real::FromBits(0x4002, 0x9CCCCCCCCCCCCCCD),
          Real(1000),
          Real::FromBits(0x3FF9, 0xA3D70A3D70A3D70A),
          Real(5),
          Real::FromBits(0xBFF5, 0x83126E978D4FDF3B),
          Real(3),
          Real(8)};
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

// BM_<name>: one operation `op` on two operands of type Real.
#define BUOYANCY_OPERATION_BENCHMARK(name, Real, op)                  \
  void BM_##name(benchmark::State& bench) {                           \
    RunOperation<Real>(bench, [](Real a, Real b) { return a op b; }); \
  }                                                                   \
  BENCHMARK(BM_##name)

BUOYANCY_OPERATION_BENCHMARK(SoftAdd, SoftExtended, +);
BUOYANCY_OPERATION_BENCHMARK(SoftMultiply, SoftExtended, *);
BUOYANCY_OPERATION_BENCHMARK(SoftDivide, SoftExtended, /);
#if defined(__x86_64__) || defined(__i386__)
BUOYANCY_OPERATION_BENCHMARK(HardAdd, HardExtended, +);
BUOYANCY_OPERATION_BENCHMARK(HardMultiply, HardExtended, *);
BUOYANCY_OPERATION_BENCHMARK(HardDivide, HardExtended, /);
#endif

}  // namespace

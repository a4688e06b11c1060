#include "big_integer.h"

#include <vector>

namespace buoyancy::internals {

namespace {

// Exact powers of five kept at every 64th exponent, made once on first use (about 160 KB), so
// that any other is at most three short multiplications away.
constexpr int kCheckpointStride = 64;

const std::vector<BigInt>& PowerOfFiveCheckpoints() {
  static const std::vector<BigInt> checkpoints = [] {
    std::vector<BigInt> result;
    BigInt power(1);
    for (int n = 0; n <= kLargestPowerOfFive; n += kCheckpointStride) {
      result.push_back(power);
      for (int step = kCheckpointStride; step > 0; step -= kLargestSmallPowerOfFive) {
        power.MultiplyBy(
            kSmallPowersOfFive[static_cast<std::size_t>(std::min(step, kLargestSmallPowerOfFive))]);
      }
    }
    return result;
  }();
  return checkpoints;
}

}  // namespace

BigInt PowerOfFive(int n) {
  if (n <= kLargestSmallPowerOfFive) {
    return BigInt(kSmallPowersOfFive[static_cast<std::size_t>(n)]);
  }
  BigInt power = PowerOfFiveCheckpoints()[static_cast<std::size_t>(n / kCheckpointStride)];
  for (int rest = n % kCheckpointStride; rest > 0; rest -= kLargestSmallPowerOfFive) {
    power.MultiplyBy(
        kSmallPowersOfFive[static_cast<std::size_t>(std::min(rest, kLargestSmallPowerOfFive))]);
  }
  return power;
}

}  // namespace buoyancy::internals

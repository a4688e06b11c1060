#include "fpu_environment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace buoyancy {
namespace {

TEST(FpuEnvironment, MainLoadsTheProgramControlWord) {
  EXPECT_EQ(CurrentControlWord(), 0x133F);
}

TEST(FpuEnvironment, DegenerateArithmeticGivesInfinitiesAndNaNsWithoutTrapping) {
  volatile long double zero = 0.0L;
  volatile long double one = 1.0L;
  EXPECT_TRUE(std::isinf(one / zero));
  EXPECT_TRUE(std::isnan(zero / zero));
  volatile long double huge = std::numeric_limits<long double>::max();
  EXPECT_TRUE(std::isinf(huge * 2.0L));
}

}  // namespace
}  // namespace buoyancy

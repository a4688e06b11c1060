/*
 * Checks that the process runs with the x87 control word ProgramControlWord, and that division by
 * zero, zero over zero and overflow give infinities or NaN instead of a trap; volatile operands
 * keep that arithmetic at run time.
 */
#include "fpu_environment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace buoyancy {
namespace {

TEST(FpuEnvironment, MainLoadsTheProgramControlWord) {
  // Bit 6 is reserved and reads back as 1 whatever was loaded.
  constexpr unsigned short DefinedBits = 0x1F3F;
  EXPECT_EQ(CurrentControlWord() & DefinedBits, ProgramControlWord & DefinedBits);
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

#include "fpu_environment.h"

#include <gtest/gtest.h>

#include "extended.h"

namespace buoyancy {
namespace {

#if defined(__x86_64__) || defined(__i386__)

// Pending exception flags would trap as soon as a word unmasks them, so they are cleared first.
void LoadControlWord(unsigned short word) { __asm__ volatile("fnclex\n\tfldcw %0" : : "m"(word)); }

// Bit 6 is reserved and reads back as 1 whatever was loaded.
constexpr unsigned short DefinedBits = 0x1F3F;

// A word the program must not run with: 53-bit precision, rounding down, and invalid
// operations and division by zero unmasked, so they would trap.
constexpr unsigned short HostileWord = 0x063A;

class FpuEnvironment : public testing::Test {
 protected:
  void TearDown() override { SetProgramFloatingPointEnvironment(); }
};

TEST_F(FpuEnvironment, ReplacesAnyControlWordWithTheProgramOne) {
  LoadControlWord(HostileWord);
  ASSERT_EQ(CurrentControlWord() & DefinedBits, HostileWord & DefinedBits);
  SetProgramFloatingPointEnvironment();
  EXPECT_EQ(CurrentControlWord() & DefinedBits, ProgramControlWord & DefinedBits);
}

TEST_F(FpuEnvironment, DegenerateArithmeticThenGivesInfinitiesAndTheDefaultNaNWithoutTrapping) {
  LoadControlWord(HostileWord);
  SetProgramFloatingPointEnvironment();
  // With the hostile word still loaded these divisions would raise SIGFPE.
  const Extended zero(0);
  const Extended one(1);
  EXPECT_TRUE((one / zero).IsInfinite());
  EXPECT_EQ((zero / zero).Bits(), (ExtendedBits{0xFFFF, 0xC000000000000000ULL}));
  // 64-bit precision and rounding to nearest: 1 + 2^-64 is a tie that rounds to even (1), while
  // 1 + 3 * 2^-65 rounds up; 53-bit precision or rounding down would give 1 for both.
  const Extended ulp = Extended::FromBits(0x3FFF - 63, 0x8000000000000000ULL);  // 2^-63
  EXPECT_EQ(one + ulp / Extended(2), one);
  EXPECT_EQ(one + ulp * Extended(3) / Extended(4), one + ulp);
}

#endif

}  // namespace
}  // namespace buoyancy

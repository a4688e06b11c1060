// The software extended type on cases worked out by hand from the x87 rules; these run on any
// processor (the comparison with the x87 unit itself is extended_differential).
#include "soft_extended.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace buoyancy {
namespace {

// Takes the raw sign-and-exponent word and the 64-bit mantissa, so the tests can also spell
// encodings that arithmetic does not produce, such as the unnormal X(0x3FFF, 0x4000000000000000).
SoftExtended X(std::uint16_t signExponent, std::uint64_t mantissa) {
  return SoftExtended::FromBits(signExponent, mantissa);
}

// Results are compared as this text because == cannot tell the cases apart: it holds +0 and -0
// equal and a NaN unequal to itself. Four digits, a colon and sixteen digits make 21 characters,
// so the buffer has room to spare.
std::string Hex(SoftExtended value) {
  const ExtendedBits bits = value.Bits();
  char text[32];
  std::snprintf(text, sizeof text, "%04X:%016" PRIX64, bits.SignExponent, bits.Mantissa);
  return text;
}

const SoftExtended One(1);
const SoftExtended Two(2);
const SoftExtended Zero(0);
// Spelled in bits because an integer has no negative zero: SoftExtended(-0) would be +0.
const SoftExtended NegativeZero = X(0x8000, 0);
// The integer bit must be set; with the same exponent and a zero mantissa the encoding is a
// pseudo-infinity, which arithmetic treats as invalid.
const SoftExtended Infinity = X(0x7FFF, 0x8000000000000000);
// The mantissa is odd, so a tie just above this value rounds away from it and out of the range.
const SoftExtended Largest = X(0x7FFE, 0xFFFFFFFFFFFFFFFF);
const SoftExtended SmallestNormal = X(0x0001, 0x8000000000000000);
// Exponent word 0 has the same scale as word 1, 2^-16382 for the integer bit, so the lowest
// mantissa bit is worth 2^-16445. That is the fixed unit of all denormals.
const SoftExtended SmallestDenormal = X(0x0000, 1);
// Sign and quiet bit set, no payload: the pattern the NaN cases expect from invalid operations
// such as 0 / 0.
const SoftExtended DefaultNaN = X(0xFFFF, 0xC000000000000000);

// The result is computed while a test builds its table, so the loop after it only compares. The
// expected text must have the exact form Hex writes, upper case and zero padded.
struct ArithmeticCase {
  const char* what;
  SoftExtended result;
  const char* expected;  // sign and exponent : mantissa
};

TEST(SoftExtended, ArithmeticRoundsToNearestEvenAt64Bits) {
  // Holds 314 itself, which is exact; the rows that need 3.14 divide by 100, and that division is
  // where the first rounding happens.
  const SoftExtended pi(314);  // 3.14 as 314 / 100
  // The mantissa's last place is worth exactly 1 here, so adding One / Two is half a unit. Just
  // below 2^63 the unit is 1/2, which is why the subtraction row ends in 403D:FFFFFFFFFFFFFFFF,
  // that is 2^63 - 1/2.
  const SoftExtended twoTo63(std::uint64_t{1} << 63);
  const ArithmeticCase cases[] = {
      // 1/10 = 1.1001 1001 ... x 2^-4: 64 bits CCCC...CCCC, the rest 1100... rounds up.
      {"1/10", One / SoftExtended(10), "3FFB:CCCCCCCCCCCCCCCD"},
      {"3.14", pi / SoftExtended(100), "4000:C8F5C28F5C28F5C3"},
      {"4*3.14/3", SoftExtended(4) * (pi / SoftExtended(100)) / SoftExtended(3),
       "4001:85F92C5F92C5F92D"},
      // 2^63 + 1/2: exactly half a unit, the even neighbour 2^63 wins.
      {"tie to even, down", twoTo63 + One / Two, "403E:8000000000000000"},
      {"tie to even, up", (twoTo63 + One) + One / Two, "403E:8000000000000002"},
      // (2^32 + 1)^2 = 2^64 + 2^33 + 1 needs 65 bits; the last one is exactly half a unit.
      {"product tie", SoftExtended(0x100000001) * SoftExtended(0x100000001),
       "403F:8000000100000000"},
      // 2^63 + (1/2 + 2^-64): the bit far below the half decides: up, not to even.
      {"sticky 64 places down", twoTo63 + X(0x3FFE, 0x8000000000000001), "403E:8000000000000001"},
      // 2^63 - (1/4 + 2^-65): just under the midpoint of 2^63 - 1/2 and 2^63.
      {"sticky 65 places down", twoTo63 - X(0x3FFD, 0x8000000000000001), "403D:FFFFFFFFFFFFFFFF"},
      {"cancellation is +0", pi - pi, "0000:0000000000000000"},
      {"-0 + -0", NegativeZero + NegativeZero, "8000:0000000000000000"},
      {"-0 - +0", NegativeZero - Zero, "8000:0000000000000000"},
      {"+0 + -0", Zero + NegativeZero, "0000:0000000000000000"},
      {"-1 * 0", SoftExtended(-1) * Zero, "8000:0000000000000000"},
  };
  // EXPECT_EQ carries on after a mismatch, so one run reports each failing row by its label.
  for (const ArithmeticCase& c : cases) EXPECT_EQ(Hex(c.result), c.expected) << c.what;
}

// An exact zero from operands of opposite sign is +0 when rounding to nearest, the only
// rounding the program runs with, whatever the operands' signs; only -0 + -0 (and -0 - +0)
// keep the minus. Taking the larger operand's sign would give -0 for x - x with x < 0.
TEST(SoftExtended, ExactCancellationGivesPositiveZero) {
  const SoftExtended x = SoftExtended(-314) / SoftExtended(100);
  // The minus binds before the product, giving -3 units of 2^-16445, an exact denormal with bits
  // 8000:0000000000000003.
  const SoftExtended tiny = -SoftExtended(3) * SmallestDenormal;
  // In the pseudo-denormal row the exponent words differ, 0 against 1, but both stand for the same
  // scale. The operands cancel only if the subtraction aligns them by value and not by the raw
  // word.
  const ArithmeticCase cases[] = {
      {"x - x, x < 0", x - x, "0000:0000000000000000"},
      {"x + -x, x < 0", x + -x, "0000:0000000000000000"},
      {"-x + x, x < 0", -x + x, "0000:0000000000000000"},
      {"-1 + 1", SoftExtended(-1) + One, "0000:0000000000000000"},
      {"-largest - -largest", -Largest - -Largest, "0000:0000000000000000"},
      {"negative denormal - itself", tiny - tiny, "0000:0000000000000000"},
      {"pseudo-denormal - its normal twin",
       X(0x8000, 0x8000000000000001) - X(0x8001, 0x8000000000000001), "0000:0000000000000000"},
      {"-0 - -0", NegativeZero - NegativeZero, "0000:0000000000000000"},
  };
  for (const ArithmeticCase& c : cases) EXPECT_EQ(Hex(c.result), c.expected) << c.what;
}

TEST(SoftExtended, DenormalResultsRoundAtTheirOwnPrecision) {
  // Rounding happens at the fixed unit 2^-16445, not at 64 significant bits: 3 units / 2 = 1.5 is
  // a tie that goes to the even 2, while 5 / 4 = 1.25 goes to 1. When a sum or a rounding carries
  // into the integer bit, the exponent word must change from 0 to 1.
  const ArithmeticCase cases[] = {
      {"smallest normal / 2", SmallestNormal / Two, "0000:4000000000000000"},
      {"smallest normal - smallest denormal", SmallestNormal - SmallestDenormal,
       "0000:7FFFFFFFFFFFFFFF"},
      {"two halves of the smallest normal", X(0, 0x4000000000000000) + X(0, 0x4000000000000000),
       "0001:8000000000000000"},
      // Half the smallest denormal: a tie between 0 and it; 0 is even.
      {"smallest denormal / 2", SmallestDenormal / Two, "0000:0000000000000000"},
      {"-smallest denormal / 2", -SmallestDenormal / Two, "8000:0000000000000000"},
      {"3 denormal units / 2", SoftExtended(3) * SmallestDenormal / Two, "0000:0000000000000002"},
      {"5 denormal units / 4", SoftExtended(5) * SmallestDenormal / SoftExtended(4),
       "0000:0000000000000001"},
      // Half a denormal unit under the smallest normal: a tie, and the even neighbour is the
      // smallest normal.
      {"round up to the smallest normal", X(0x0001, 0xFFFFFFFFFFFFFFFF) / Two,
       "0001:8000000000000000"},
      {"underflow to -0", X(0x8001, 0x8000000000000000) * X(0x3F00, 0x8000000000000000),
       "8000:0000000000000000"},
      // A pseudo-denormal is read as the denormal exponent's value and comes back normal.
      {"pseudo-denormal + 0", X(0x0000, 0x8000000000000001) + Zero, "0001:8000000000000001"},
  };
  for (const ArithmeticCase& c : cases) EXPECT_EQ(Hex(c.result), c.expected) << c.what;
}

TEST(SoftExtended, OverflowAndDivisionByZeroGiveInfinities) {
  // The largest value's unit has exponent word 0x7FFE - 63 = 0x7FBF, so 0x7FBE is half of it and
  // 0x7FBD with a full mantissa falls just short. Signs of the operands combine in a quotient even
  // for zeros and infinities; the last row divides by -Infinity and so expects -0.
  const ArithmeticCase cases[] = {
      {"largest * 2", Largest * Two, "7FFF:8000000000000000"},
      {"-largest * 2", -Largest * Two, "FFFF:8000000000000000"},
      // Half a unit above the largest, the largest's mantissa odd: rounds up past the range.
      {"largest + half a unit", Largest + X(0x7FBE, 0x8000000000000000), "7FFF:8000000000000000"},
      {"largest + under half a unit", Largest + X(0x7FBD, 0xFFFFFFFFFFFFFFFF),
       "7FFE:FFFFFFFFFFFFFFFF"},
      {"1 / 0", One / Zero, "7FFF:8000000000000000"},
      {"1 / -0", One / NegativeZero, "FFFF:8000000000000000"},
      {"inf - 1", Infinity - One, "7FFF:8000000000000000"},
      {"1 / inf", One / -Infinity, "8000:0000000000000000"},
  };
  for (const ArithmeticCase& c : cases) EXPECT_EQ(Hex(c.result), c.expected) << c.what;
}

TEST(SoftExtended, NaNRulesOfTheX87) {
  const SoftExtended quiet1 = X(0x7FFF, 0xC000000000000001);
  const SoftExtended quiet5 = X(0x7FFF, 0xC000000000000005);
  // Bit 62, the quiet bit, is clear. The low bits must not all be zero, or this would be the
  // encoding of infinity.
  const SoftExtended signalling5 = X(0x7FFF, 0x8000000000000005);
  // Negative, unlike the other three, so the sign of a result helps to show which operand was
  // passed on.
  const SoftExtended signalling9 = X(0xFFFF, 0x8000000000000009);
  // A NaN result is one operand taken whole, with the quiet bit set, and its sign is not combined
  // with the other's: negative signalling9 times quiet1 stays positive. For the same reason One -
  // -quiet1 stays negative; subtracting by flipping the second operand's sign before the NaN is
  // chosen would give 7FFF. Unsupported encodings are checked ahead of this choice and give the
  // default NaN.
  const ArithmeticCase cases[] = {
      {"inf - inf", Infinity - Infinity, "FFFF:C000000000000000"},
      {"inf + -inf", Infinity + -Infinity, "FFFF:C000000000000000"},
      {"0 * inf", Zero * Infinity, "FFFF:C000000000000000"},
      {"0 / 0", Zero / Zero, "FFFF:C000000000000000"},
      {"inf / inf", Infinity / -Infinity, "FFFF:C000000000000000"},
      {"signalling NaN is quieted", signalling5 + One, "7FFF:C000000000000005"},
      {"quiet wins over signalling", signalling9 * quiet1, "7FFF:C000000000000001"},
      {"larger significand wins", quiet1 - quiet5, "7FFF:C000000000000005"},
      {"larger signalling wins", signalling5 / signalling9, "FFFF:C000000000000009"},
      {"equal significands: the positive one", -quiet5 + quiet5, "7FFF:C000000000000005"},
      {"the NaN keeps its sign", One - -quiet1, "FFFF:C000000000000001"},
      // Encodings the x87 does not support: unnormal, pseudo-infinity, pseudo-NaN.
      {"unnormal", X(0x3FFF, 0x4000000000000000) + One, "FFFF:C000000000000000"},
      {"pseudo-infinity", One * X(0x7FFF, 0), "FFFF:C000000000000000"},
      {"pseudo-NaN beats a NaN", quiet1 / X(0x7FFF, 0x4000000000000001), "FFFF:C000000000000000"},
  };
  for (const ArithmeticCase& c : cases) EXPECT_EQ(Hex(c.result), c.expected) << c.what;
}

TEST(SoftExtended, ComparisonsAreFalseWithNaN) {
  const SoftExtended nan = X(0x7FFF, 0xC000000000000001);
  const SoftExtended unnormal = X(0x3FFF, 0x4000000000000000);
  // The list includes the NaN itself, so equal bits must not short-cut the comparison. The > and
  // >= checks put the NaN on the right, so both operand positions are covered; <= cannot be built
  // as the negation of >.
  for (const SoftExtended other : {One, nan, Infinity}) {
    EXPECT_FALSE(nan == other);
    EXPECT_TRUE(nan != other);
    EXPECT_FALSE(nan < other);
    EXPECT_FALSE(nan <= other);
    EXPECT_FALSE(other > nan);
    EXPECT_FALSE(other >= nan);
  }
  // Identical bits again, but an integer bit of 0 under a nonzero exponent makes the encoding
  // invalid, and it compares as a NaN.
  EXPECT_FALSE(unnormal == unnormal);
  EXPECT_TRUE(nan.IsNaN() && unnormal.IsNaN() && !Infinity.IsNaN());
  EXPECT_TRUE(Infinity.IsInfinite() && !Infinity.IsFinite() && !nan.IsFinite());
  EXPECT_TRUE(Largest.IsFinite() && SmallestDenormal.IsFinite() && !Largest.IsInfinite());
}

TEST(SoftExtended, ComparisonsOrderByValue) {
  EXPECT_TRUE(Zero == NegativeZero);
  EXPECT_FALSE(NegativeZero < Zero);
  EXPECT_TRUE(X(0x0000, 0x8000000000000001) == X(0x0001, 0x8000000000000001));  // pseudo-denormal
  // From here to Largest < Infinity the checks climb the number line. Among negative values the
  // order of the magnitudes is reversed, so -Largest must come below -One.
  EXPECT_TRUE(-Infinity < -Largest);
  EXPECT_TRUE(-Largest < -One);
  EXPECT_TRUE(-One < -SmallestDenormal);
  EXPECT_TRUE(-SmallestDenormal < Zero);
  EXPECT_TRUE(SmallestDenormal < SmallestNormal);
  EXPECT_TRUE(One < X(0x3FFF, 0x8000000000000001));
  EXPECT_TRUE(Largest < Infinity);
  EXPECT_TRUE(Two >= Two && Two <= Two && !(Two > Two) && !(Two < Two));
}

TEST(SoftExtended, IntegersConvertExactly) {
  // A 64-bit mantissa holds any 64-bit magnitude. LLONG_MAX = 2^63 - 1 is 63 ones, shifted up one
  // place to set the integer bit, hence the final E and exponent 0x3FFF + 62 = 0x403D. The
  // magnitude of LLONG_MIN, 2^63, does not fit a long long, so the conversion cannot simply negate
  // in that type.
  const ArithmeticCase cases[] = {
      {"0", SoftExtended(0), "0000:0000000000000000"},
      {"-1", SoftExtended(-1), "BFFF:8000000000000000"},
      {"10", SoftExtended(10), "4002:A000000000000000"},
      {"INT_MIN", SoftExtended(INT_MIN), "C01E:8000000000000000"},
      {"LLONG_MIN", SoftExtended(LLONG_MIN), "C03E:8000000000000000"},
      {"LLONG_MAX", SoftExtended(LLONG_MAX), "403D:FFFFFFFFFFFFFFFE"},
      {"ULLONG_MAX", SoftExtended(ULLONG_MAX), "403E:FFFFFFFFFFFFFFFF"},
  };
  for (const ArithmeticCase& c : cases) EXPECT_EQ(Hex(c.result), c.expected) << c.what;
}

// Comparing bits keeps -0 apart from +0 and checks a NaN's sign and payload, which == on doubles
// cannot do.
std::uint64_t DoubleBits(double value) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

std::uint32_t FloatBits(float value) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

TEST(SoftExtended, ToDoubleRoundsToNearestEven) {
  // A normal double keeps 53 of the 64 bits, so the low eleven are dropped: the unit is 0x800 and
  // a tie is 0x400. Mantissas ending in 400, 401 and C00 therefore go to 0, 1 and 2 units. Below
  // 2^-1022 the unit stays at 2^-1074, so more bits go: 1.5 * 2^-1075 is 0.75 of a unit and rounds
  // to one. NaN payloads shift down by the same eleven bits, taking 0x800 to 1.
  const struct {
    const char* what;
    SoftExtended value;
    std::uint64_t expected;
  } cases[] = {
      {"1/10", X(0x3FFB, 0xCCCCCCCCCCCCCCCD), 0x3FB999999999999A},
      {"1 + 2^-53: tie, down to even", X(0x3FFF, 0x8000000000000400), 0x3FF0000000000000},
      {"1 + 3 * 2^-53: tie, up to even", X(0x3FFF, 0x8000000000000C00), 0x3FF0000000000002},
      {"1 + 2^-53 + 2^-63", X(0x3FFF, 0x8000000000000401), 0x3FF0000000000001},
      {"2^-1074", X(0x3FFF - 1074, 0x8000000000000000), 0x0000000000000001},
      {"2^-1075: tie with 0", X(0x3FFF - 1075, 0x8000000000000000), 0x0000000000000000},
      {"-1.5 * 2^-1075", X(0xBFFF - 1075, 0xC000000000000000), 0x8000000000000001},
      {"2^-1022 - 2^-1086", X(0x3FFF - 1023, 0xFFFFFFFFFFFFFFFF), 0x0010000000000000},
      {"largest double and a bit", X(0x3FFF + 1023, 0xFFFFFFFFFFFFFBFF), 0x7FEFFFFFFFFFFFFF},
      {"rounds past the largest double", X(0x3FFF + 1023, 0xFFFFFFFFFFFFFC00), 0x7FF0000000000000},
      {"largest extended", Largest, 0x7FF0000000000000},
      {"-inf", -Infinity, 0xFFF0000000000000},
      {"-0", NegativeZero, 0x8000000000000000},
      {"signalling NaN", X(0x7FFF, 0x8000000000000800), 0x7FF8000000000001},
      {"default NaN", DefaultNaN, 0xFFF8000000000000},
      {"unnormal", X(0x3FFF, 0x4000000000000000), 0xFFF8000000000000},
  };
  for (const auto& c : cases) EXPECT_EQ(DoubleBits(c.value.ToDouble()), c.expected) << c.what;
}

TEST(SoftExtended, ToFloatRoundsToNearestEven) {
  // A normal float drops 40 bits, so half a unit is bit 39. The row just above 2^-150 requires a
  // single rounding: going through double would first lose the low bit, leaving a tie that rounds
  // to 0 where 2^-149 is expected.
  const struct {
    const char* what;
    SoftExtended value;
    std::uint32_t expected;
  } cases[] = {
      {"1/10", X(0x3FFB, 0xCCCCCCCCCCCCCCCD), 0x3DCCCCCD},
      {"1 + 2^-24: tie, down to even", X(0x3FFF, 0x8000008000000000), 0x3F800000},
      {"2^-149", X(0x3FFF - 149, 0x8000000000000000), 0x00000001},
      {"2^-150 and a bit", X(0x3FFF - 150, 0x8000000000000001), 0x00000001},
      {"2^128", X(0x3FFF + 128, 0x8000000000000000), 0x7F800000},
      {"quiet NaN", X(0xFFFF, 0xC000030000000000), 0xFFC00003},
  };
  for (const auto& c : cases) EXPECT_EQ(FloatBits(c.value.ToFloat()), c.expected) << c.what;
}

}  // namespace
}  // namespace buoyancy

/*
 * Checks the text form of 80-bit extended values in both directions, comparing bit patterns so
 * that a lost low bit or zero sign shows. A hand-worked table fixes the exact spelling, a list of
 * malformed strings fixes what the parser turns down, and random encodings cover the range
 * between. On x86-64 builds with native extended arithmetic, the random texts must also match the
 * C library's.
 */
#include "extended_hex.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#if defined(__x86_64__) && !BUOYANCY_SOFT_EXTENDED
#include <cstdio>
#endif

namespace buoyancy {
namespace {

struct HexCase {
  // Sign in the top bit of the first number and biased exponent below it, then the mantissa with
  // its explicit integer bit. The leading hex digit is the mantissa's top four bits, so the
  // printed exponent is the biased one - 16383 - 3: 0xC000 with 0xA000000000000000 gives -10 x
  // 2^-2 = -2.5.
  ExtendedBits bits;
  const char* text;
};

// What the C library's "%La" prints for these x87 values, by hand from the bit patterns.
const HexCase kCases[] = {
    {{0x3FFF, 0x8000000000000000ULL}, "0x8p-3"},                    // 1
    {{0x3FFC, 0x999999999999999AULL}, "0x9.99999999999999ap-6"},    // 0.15
    {{0x3FFB, 0xCCCCCCCCCCCCCCCDULL}, "0xc.ccccccccccccccdp-7"},    // 0.1
    {{0xC000, 0xA000000000000000ULL}, "-0xap-2"},                   // -2.5
    {{0x3FF9, 0xA3D70A3D70A3D70AULL}, "0xa.3d70a3d70a3d70ap-9"},    // 0.02
    {{0x0000, 0x0000000000000000ULL}, "0x0p+0"},
    {{0x8000, 0x0000000000000000ULL}, "-0x0p+0"},
    {{0x0001, 0x8000000000000000ULL}, "0x8p-16385"},                // smallest normal
    {{0x0000, 0x2AAAAAAAAAAAAAABULL}, "0x2.aaaaaaaaaaaaaabp-16385"}, // a subnormal
    {{0x0000, 0x0000000000000001ULL}, "0x0.000000000000001p-16385"}, // the smallest
    {{0x7FFE, 0xFFFFFFFFFFFFFFFFULL}, "0xf.fffffffffffffffp+16380"}, // the largest
    {{0x7FFF, 0x8000000000000000ULL}, "inf"},
    {{0xFFFF, 0x8000000000000000ULL}, "-inf"},
    {{0x7FFF, 0xC000000000000000ULL}, "nan"},
    {{0xFFFF, 0xC000000000000000ULL}, "-nan"},
};

TEST(ExtendedHexText, WritesTheLibraryFormAndReadsItBack) {
  for (const HexCase& c : kCases) {
    const Extended value = Extended::FromBits(c.bits);
    EXPECT_EQ(ToHexText(value), c.text);
    const std::optional<Extended> back = ParseHexText(c.text);
    ASSERT_TRUE(back) << c.text;
    // The text of a NaN carries no mantissa, so only its sign can survive the round trip.
    if (value.IsNaN()) {
      EXPECT_TRUE(back->IsNaN()) << c.text;
      EXPECT_EQ(back->SignBit(), value.SignBit()) << c.text;
    } else {
      EXPECT_EQ(back->Bits(), c.bits) << c.text;
    }
  }
}

TEST(ExtendedHexText, RefusesWhatItNeverWrites) {
  // Among them, 0x8p+16381 lies one above the largest exponent, and the last has 16 digits after
  // the point where a 64-bit mantissa fills at most 15.
  for (const char* text : {"", "0x", "8p-3", "0x8", "0x8p", "0x8.p-3x", "0x12p-3", "0x8p-99999999",
                           "0x8p+16381", "infinity", "0x8.0000000000000000p-3"}) {
    EXPECT_FALSE(ParseHexText(text)) << text;
  }
}

TEST(ExtendedHexText, RoundTripsRandomEncodings) {
  std::mt19937_64 random(20261215);
  for (int i = 0; i < 50000; ++i) {
    // The remainder stops at 0x7FFE, which keeps infinities and NaNs out, so the bits can be
    // compared exactly below.
    const auto exponent = static_cast<std::uint16_t>(random() % 0x7FFF);
    std::uint64_t mantissa = random();
    // Canonical encodings only: normals carry the integer bit, subnormals do not.
    if (exponent == 0) mantissa &= ~(1ULL << 63);
    else mantissa |= 1ULL << 63;
    const auto sign = static_cast<std::uint16_t>(random() & 1 ? 0x8000 : 0);
    const ExtendedBits bits{static_cast<std::uint16_t>(sign | exponent), mantissa};
    const std::string text = ToHexText(Extended::FromBits(bits));
    const std::optional<Extended> back = ParseHexText(text);
    ASSERT_TRUE(back) << text;
    ASSERT_EQ(back->Bits(), bits) << text;
#if defined(__x86_64__) && !BUOYANCY_SOFT_EXTENDED
    char library[64];
    std::snprintf(library, sizeof library, "%La", Extended::FromBits(bits).Native());
    ASSERT_EQ(text, library);
#endif
  }
}

}  // namespace
}  // namespace buoyancy

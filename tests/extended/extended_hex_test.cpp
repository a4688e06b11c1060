#include "extended_hex.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#if defined(__x86_64__) && !BUOYANCY_SOFT_EXTENDED
#include <cstdio>
#include <cstring>
#endif

namespace buoyancy {
namespace {

struct HexCase {
  ExtendedBits bits;
  const char* text;
};

// What the C library's "%La" prints for these x87 values, by hand from the bit patterns.
const HexCase kCases[] = {
    {{0x3FFF, 0x8000000000000000ULL}, "0x8p-3"},                  // 1
    {{0x3FFC, 0x999999999999999AULL}, "0x9.99999999999999ap-6"},  // 0.15
    {{0x3FFB, 0xCCCCCCCCCCCCCCCDULL}, "0xc.ccccccccccccccdp-7"},  // 0.1
    {{0xC000, 0xA000000000000000ULL}, "-0xap-2"},                 // -2.5
    {{0x3FF9, 0xA3D70A3D70A3D70AULL}, "0xa.3d70a3d70a3d70ap-9"},  // 0.02
    {{0x0000, 0x0000000000000000ULL}, "0x0p+0"},
    {{0x8000, 0x0000000000000000ULL}, "-0x0p+0"},
    {{0x0001, 0x8000000000000000ULL}, "0x8p-16385"},                  // smallest normal
    {{0x0000, 0x2AAAAAAAAAAAAAABULL}, "0x2.aaaaaaaaaaaaaabp-16385"},  // a subnormal
    {{0x0000, 0x0000000000000001ULL}, "0x0.000000000000001p-16385"},  // the smallest
    {{0x7FFE, 0xFFFFFFFFFFFFFFFFULL}, "0xf.fffffffffffffffp+16380"},  // the largest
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
    if (value.IsNaN()) {
      EXPECT_TRUE(back->IsNaN()) << c.text;
      EXPECT_EQ(back->SignBit(), value.SignBit()) << c.text;
    } else {
      EXPECT_EQ(back->Bits(), c.bits) << c.text;
    }
  }
}

// Encodings arithmetic never makes: read back as another encoding, or not at all.
TEST(ExtendedHexText, OtherEncodingsComeBackAsTheirCanonicalForm) {
  const struct {
    ExtendedBits bits;
    const char* text;
    std::optional<ExtendedBits> back;  // empty: refused
  } cases[] = {
      // A NaN loses its payload, keeps its sign and comes back quiet.
      {{0x7FFF, 0x8000000000000005ULL}, "nan", ExtendedBits{0x7FFF, 0xC000000000000000ULL}},
      {{0xFFFF, 0xC000000000000123ULL}, "-nan", ExtendedBits{0xFFFF, 0xC000000000000000ULL}},
      // A pseudo-denormal is the smallest exponent's value with the integer bit: a normal.
      {{0x0000, 0x8000000000000001ULL},
       "0x8.000000000000001p-16385",
       ExtendedBits{0x0001, 0x8000000000000001ULL}},
      // Pseudo-infinity and pseudo-NaN: infinity and the quiet NaN.
      {{0x7FFF, 0x0000000000000000ULL}, "inf", ExtendedBits{0x7FFF, 0x8000000000000000ULL}},
      {{0x7FFF, 0x4000000000000001ULL}, "nan", ExtendedBits{0x7FFF, 0xC000000000000000ULL}},
      // An unnormal at exponent 1 has a subnormal's value; any other is refused.
      {{0x0001, 0x4000000000000000ULL}, "0x4p-16385", ExtendedBits{0x0000, 0x4000000000000000ULL}},
      {{0x3FFF, 0x4000000000000000ULL}, "0x4p-3", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ToHexText(Extended::FromBits(c.bits)), c.text);
    const std::optional<Extended> back = ParseHexText(c.text);
    ASSERT_EQ(back.has_value(), c.back.has_value()) << c.text;
    if (back) {
      EXPECT_EQ(back->Bits(), *c.back) << c.text;
    }
  }
}

TEST(ExtendedHexText, RefusesWhatItNeverWrites) {
  for (const char* text : {"", "0x", "8p-3", "0x8", "0x8p", "0x8.p-3x", "0x12p-3", "0x8p-99999999",
                           "0x8p+16381", "infinity", "0x8.0000000000000000p-3"}) {
    EXPECT_FALSE(ParseHexText(text)) << text;
  }
}

TEST(ExtendedHexText, RoundTripsRandomEncodings) {
  std::mt19937_64 random(20261215);
  for (int i = 0; i < 50000; ++i) {
    const auto exponent = static_cast<std::uint16_t>(random() % 0x7FFF);
    std::uint64_t mantissa = random();
    // Canonical encodings only: normals carry the integer bit, subnormals do not.
    if (exponent == 0)
      mantissa &= ~(1ULL << 63);
    else
      mantissa |= 1ULL << 63;
    const auto sign = static_cast<std::uint16_t>(random() & 1 ? 0x8000 : 0);
    const ExtendedBits bits{static_cast<std::uint16_t>(sign | exponent), mantissa};
    const std::string text = ToHexText(Extended::FromBits(bits));
    const std::optional<Extended> back = ParseHexText(text);
    ASSERT_TRUE(back) << text;
    ASSERT_EQ(back->Bits(), bits) << text;
#if defined(__x86_64__) && !BUOYANCY_SOFT_EXTENDED
    // The C library's own text of the same long double (x87 layout: mantissa, then the word).
    long double native = 0;
    std::memcpy(&native, &bits.Mantissa, sizeof bits.Mantissa);
    std::memcpy(reinterpret_cast<char*>(&native) + 8, &bits.SignExponent, sizeof bits.SignExponent);
    char library[64];
    std::snprintf(library, sizeof library, "%La", native);
    ASSERT_EQ(text, library);
#endif
  }
}

}  // namespace
}  // namespace buoyancy

/*
 * Exercises the conversions between long double and decimal text in both directions. The tables
 * are written with ',' and rewritten by WithSeparator, so one list serves ',' and '.' alike.
 * Parsed values are compared as hexadecimal text from Hex, which demands the exact bits of the
 * value and shows a refusal as a word. The last test joins the two directions: it formats random
 * values, parses the text and formats the result again.
 */
#include "number_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "fpu_environment.h"

namespace buoyancy {
namespace {

constexpr char kSeparators[] = {',', '.'};

// Exact and sign-aware, and readable in a failure message.
std::string Hex(long double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%La", value);
  return text;
}

std::string Hex(const std::optional<long double>& value) {
  // No hexadecimal number reads "refused", so one string comparison covers both the value and
  // whether there is one.
  return value ? Hex(*value) : "refused";
}

// The cases are written with ','; this writes them with another separator.
std::string WithSeparator(std::string text, char separator) {
  std::replace(text.begin(), text.end(), ',', separator);
  return text;
}

char OtherSeparator(char separator) { return separator == ',' ? '.' : ','; }

struct ParseCase {
  std::string text;
  std::optional<long double> expected;  // empty: refused
};

std::string Zeros(std::size_t count) { return std::string(count, '0'); }

const std::vector<ParseCase>& ParseCases() {
  static const std::vector<ParseCase> cases = {
      {"0,15", 0.15L},
      {"1000", 1000.0L},
      {"  -5 ", -5.0L},
      {"+2,5", 2.5L},
      {"5,", 5.0L},
      {",5", 0.5L},
      {"0,0001", 0.0001L},
      {"-0", -0.0L},
      {"-,", -0.0L},
      {",", 0.0L},
      {" , ", 0.0L},
      {",E5", 0.0L},
      {"0E4999", 0.0L},
      {"1E", 1.0L},
      {"1E+", 1.0L},
      {"1e-", 1.0L},
      {"1,5E3", 1500.0L},
      {"1,5e+3", 1500.0L},
      {"25E-1", 2.5L},
      {"1,E1", 10.0L},
      {"1E27", 1e27L},
      {"1E-27", 1e-27L},
      {"12345678901234567890", 12345678901234567890.0L},
      {"0,001E303", 1e300L},
      {"1E4932", 1e4932L},
      // Exponent 4999 is still read: 71 fraction digits bring it back into range.
      {"0," + Zeros(70) + "1E4999", 1e4928L},
      {"0," + Zeros(70) + "1E5000", std::nullopt},
      {"1E-5000", std::nullopt},
      {"1E99999999999999999999", std::nullopt},
      {"1E4999", std::nullopt},  // overflows
      {"2E4932", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"+", std::nullopt},
      {"-", std::nullopt},
      {"E5", std::nullopt},
      {"e", std::nullopt},
      {"- 5", std::nullopt},
      {"+-5", std::nullopt},
      {"--5", std::nullopt},
      {"1,2,3", std::nullopt},
      {"1E+-5", std::nullopt},
      {"1E5E5", std::nullopt},
      {"1E 5", std::nullopt},
      {"1E5,", std::nullopt},
      {"1 2", std::nullopt},
      {"\t1", std::nullopt},
      {"1\t", std::nullopt},
      {"1\n", std::nullopt},
      {std::string("1\0", 2), std::nullopt},
      {"\xC2\xA0" "1", std::nullopt},
      {"1x", std::nullopt},
      {"x1", std::nullopt},
      {"1'000", std::nullopt},
      {"0x10", std::nullopt},
      {"inf", std::nullopt},
      {"nan", std::nullopt},
  };
  return cases;
}

// Comparing through Hex makes "-0" and "-," demand a negative zero, which a plain == would let
// pass as positive.
TEST(ParseFloat, ReadsOrRefusesEachTextExactly) {
  for (const char separator : kSeparators) {
    for (const ParseCase& c : ParseCases()) {
      const std::string text = WithSeparator(c.text, separator);
      SCOPED_TRACE("'" + text + "'");
      EXPECT_EQ(Hex(ParseFloat(text, separator)), Hex(c.expected));
    }
  }
}

TEST(ParseFloat, RefusesTheOtherSeparator) {
  for (const char separator : kSeparators) {
    for (const ParseCase& c : ParseCases()) {
      // A text without a separator, such as "1000", would stay valid after the swap. Texts with
      // one must be refused, including those the table already lists as refused.
      if (c.text.find(',') == std::string::npos) continue;
      const std::string text = WithSeparator(c.text, OtherSeparator(separator));
      SCOPED_TRACE("'" + text + "'");
      EXPECT_FALSE(ParseFloat(text, separator).has_value());
    }
  }
}

// Appends whole copies and cuts the surplus: nine digits for a length of 6000 take 667 copies,
// 6003 characters, of which three go. The pattern must not be empty, or the loop never ends.
std::string Repeat(const std::string& pattern, std::size_t length) {
  std::string text;
  while (text.size() < length) text += pattern;
  text.resize(length);
  return text;
}

TEST(ParseFloat, StaysSoundOnHugeDigitStrings) {
  struct Case {
    std::string text;
    long double expected;
  };
  const std::string digits = Repeat("123456789", 6000);
  // A repeating 0,123456789123456789... equals 123456789/999999999, which gives a short
  // expectation for 6000 digits. The last case has 4950 zeros before E-4999, so its value is
  // 10^(4950-4999) = 1e-49, although its digits alone exceed the long double range.
  const Case cases[] = {
      {"0," + digits, 123456789.0L / 999999999.0L},
      // The fraction needs a divisor beyond the largest finite power of ten.
      {"0," + Zeros(1000) + digits, 1.23456789123456789123e-1001L},
      {"1" + Zeros(4950) + "E-4999", 1e-49L},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 40));
    const std::optional<long double> value = ParseFloat(c.text, ',');
    ASSERT_TRUE(value.has_value());
    // Near 1, doubles lie more than 1e-16 apart, so a tolerance of 1e-17 asks the ratio to round
    // to exactly 1.0, a relative error of roughly 1e-16 at most.
    EXPECT_NEAR(static_cast<double>(*value / c.expected), 1.0, 1e-17);
  }
  // 1e-6001 lies below the smallest subnormal and is read as zero, whereas a million nines
  // overflow and are refused.
  EXPECT_EQ(Hex(ParseFloat("0," + Zeros(6000) + "1", ',')), Hex(0.0L));
  EXPECT_FALSE(ParseFloat(std::string(1000000, '9'), ',').has_value());
}

TEST(TextToFloat, ThrowsTheMessageWithTheTextAsTyped) {
  EXPECT_EQ(TextToFloat(" 12,5 ", ','), 12.5L);
  try {
    TextToFloat(" 12,5 kg", ',');
    ADD_FAILURE() << "no exception";
  } catch (const ConversionError& error) {
    EXPECT_STREQ(error.what(), "' 12,5 kg' is not a valid floating point value.");
  }
}

struct FormatCase {
  long double value;
  const char* expected;  // written with ','
};

TEST(FloatToText, WritesFifteenSignificantDigits) {
  // The plain form runs from 0,0001 up to fifteen integer digits; 0,00001 and 1e15 already take an
  // exponent. Negative zero and subnormals are written as "0" without a sign.
  const FormatCase cases[] = {
      {0.15L, "0,15"},
      {1000.0L, "1000"},
      {123.45L, "123,45"},
      {-2.5L, "-2,5"},
      {1.0L / 3.0L, "0,333333333333333"},
      {-2.0L / 3.0L, "-0,666666666666667"},
      {0.0001L, "0,0001"},
      {0.00001L, "1E-5"},
      {-1.23e-7L, "-1,23E-7"},
      {1.5e20L, "1,5E20"},
      {999999999999999.0L, "999999999999999"},
      {1e15L, "1E15"},
      {1e16L, "1E16"},
      {123456789012345678.0L, "1,23456789012346E17"},
      {LDBL_MAX, "1,18973149535723E4932"},
      {LDBL_MIN, "3,36210314311209E-4932"},
      {-LDBL_MIN, "-3,36210314311209E-4932"},
      {0.0L, "0"},
      {-0.0L, "0"},
      {LDBL_TRUE_MIN, "0"},
      {-LDBL_MIN / 2, "0"},
      {std::numeric_limits<long double>::quiet_NaN(), "NAN"},
      {std::numeric_limits<long double>::infinity(), "INF"},
      {-std::numeric_limits<long double>::infinity(), "-INF"},
      // The sixteenth digit of the exact expansion decides alone: ...45|4999... stays down
      // even though rounding to sixteen digits first would give ...45|5.
      {0xFCD6E9BA37B291C0p-67L, "0,123456789012345"},
      {0xFCD6E9BA37B291C1p-67L, "0,123456789012346"},
      {0x87BDFF2F129C2108p-96L, "1,23456789012345E-10"},
      {0x87BDFF2F129C2109p-96L, "1,23456789012346E-10"},
      {0xA8F1F3C4415B1FD3p103L, "1,23456789012345E50"},
      {0xA8F1F3C4415B1FD4p103L, "1,23456789012346E50"},
      {0x9FFFFFFFFFFFE97Bp-60L, "9,99999999999999"},
      // A sixteenth digit of 5 rounds up, even on an exact tie.
      {100000000000002.5L, "100000000000003"},
      // Carries that add a digit, some into the other form.
      {0x9FFFFFFFFFFFFDC0p-60L, "10"},            // 9.99999999999999995...
      {0xD1B71758E219652Bp-77L, "0,0001"},        // 0.0000999999999999999999945...
      {0xE35FA9319FFFFCCDp-14L, "1E15"},          // 999999999999999.95...
      {9999999999999999.5L, "1E16"},
  };
  // Taken before the loop so that each call is checked to leave precision, rounding and exception
  // masks as it found them.
  const unsigned short control_word = CurrentControlWord();
  for (const char separator : kSeparators) {
    for (const FormatCase& c : cases) {
      SCOPED_TRACE(Hex(c.value));
      EXPECT_EQ(FloatToText(c.value, separator), WithSeparator(c.expected, separator));
      EXPECT_EQ(CurrentControlWord(), control_word);
      EXPECT_EQ(std::fegetround(), FE_TONEAREST);
    }
  }
}

// Every normal value, written and read back, is within half a unit of the fifteenth digit and
// reads to the same text again.
TEST(FloatToText, ReadsBackToTheSameText) {
  // A fixed seed repeats the same draws on each run, so a failing value can be found again.
  std::mt19937_64 random(20240601);
  for (int i = 0; i < 40000; ++i) {
    // The 80-bit format stores its leading mantissa bit explicitly; setting bit 63 makes the
    // integer fill all 64 bits, from 2^63 to 2^64 - 1.
    const std::uint64_t mantissa = random() | (1ULL << 63);
    // Half the draws from everyday magnitudes, half from the whole range above the
    // subnormals (rounding LDBL_MIN to fifteen digits already lands below it).
    const int binary_exponent = i % 2 == 0
                                    ? static_cast<int>(random() % 240) - 100
                                    : static_cast<int>(random() % 32600) - 16300;
    // Subtracting 63 cancels the mantissa's own scale, so the value falls between
    // 2^binary_exponent and twice that. With exponent 0 and only bit 63 set it is 1.0.
    long double value = std::ldexp(static_cast<long double>(mantissa), binary_exponent - 63);
    if (random() & 1) value = -value;
    const char separator = kSeparators[i % 2];
    const std::string text = FloatToText(value, separator);
    SCOPED_TRACE(Hex(value) + " " + text);
    const std::optional<long double> read = ParseFloat(text, separator);
    ASSERT_TRUE(read.has_value());
    // Half a unit of the fifteenth digit is relatively largest at a leading 1: 0.5e-14 against 1.0
    // gives 5e-15.
    EXPECT_LE(std::fabs(static_cast<double>((*read - value) / value)), 5.0e-15);
    EXPECT_EQ(FloatToText(*read, separator), text);
  }
}

}  // namespace
}  // namespace buoyancy

#include "number_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "extended_hex.h"
#include "extended_literal.h"

#if defined(__x86_64__)
#include <cfenv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#endif

namespace buoyancy {
namespace {

// Point, comma and the Arabic decimal separator U+066B, which takes two bytes in UTF-8.
const std::string kArabicSeparator = "\xD9\xAB";
const std::vector<std::string> kSeparators = {",", ".", kArabicSeparator};

Extended Bits(std::uint16_t signExponent, std::uint64_t mantissa) {
  return Extended::FromBits(signExponent, mantissa);
}

// m * 2^e, exactly while the result is normal: m times or divided by the powers 2^(2^i) of
// e's bits, every step exact.
Extended Scaled(std::uint64_t m, int e) {
  Extended value(m);
  Extended power(2);
  for (int bits = e < 0 ? -e : e; bits != 0; bits >>= 1, power = power * power) {
    if ((bits & 1) != 0) value = e < 0 ? value / power : value * power;
  }
  return value;
}

// 10^n for n <= 27, exact: 10^27 = 5^27 * 2^27 fits the 64-bit mantissa.
Extended ExactPowerOfTen(int n) {
  Extended power(1);
  for (int i = 0; i < n; ++i) power = power * Extended(10);
  return power;
}

// Exact and sign-aware, and readable in a failure message.
std::string Hex(const std::optional<Extended>& value) {
  return value ? ToHexText(*value) : "refused";
}

// The cases are written with ','; this writes them with another separator.
std::string WithSeparator(std::string_view text, const std::string& separator) {
  std::string result;
  for (const char c : text) {
    if (c == ',') {
      result += separator;
    } else {
      result += c;
    }
  }
  return result;
}

std::string Zeros(std::size_t count) { return std::string(count, '0'); }

std::string Repeat(const std::string& pattern, std::size_t length) {
  std::string text;
  while (text.size() < length) text += pattern;
  text.resize(length);
  return text;
}

struct ParseCase {
  std::string text;
  std::optional<Extended> expected;  // empty: refused
};

// Expected values not written as short decimals are the nearest extended values, worked out
// with exact rational arithmetic; those of the long texts by exact_reading.py, which models the
// whole reading exactly.
const std::vector<ParseCase>& ParseCases() {
  static const std::vector<ParseCase> cases = {
      {"0,15", Ext("0.15")},
      {"1000", Extended(1000)},
      {"  -5 ", Extended(-5)},
      {"+2,5", Ext("2.5")},
      {"5,", Extended(5)},
      {",5", Ext("0.5")},
      {"0,0001", Ext("0.0001")},
      {"-0", -Extended(0)},
      {"-,", -Extended(0)},
      {",", Extended(0)},
      {" , ", Extended(0)},
      {",E5", Extended(0)},
      {"0E4999", Extended(0)},
      {"1E", Extended(1)},
      {"1E+", Extended(1)},
      {"1e-", Extended(1)},
      {"1,5E3", Extended(1500)},
      {"1,5e+3", Extended(1500)},
      {"25E-1", Ext("2.5")},
      {"1,E1", Extended(10)},
      {"1E27", ExactPowerOfTen(27)},
      {"1E-27", Extended(1) / ExactPowerOfTen(27)},
      {"12345678901234567890", Extended(12345678901234567890ULL)},
      {"0,001E303", Bits(0x43E3, 0xBF21E44003ACDD2D)},  // 1e300
      {"1E4931", Bits(0x7FFB, 0xAC23C22116CBF8A4)},
      {"1E4932", Bits(0x7FFE, 0xD72CB2A95C7EF6CD)},
      // One division by the extended 10^n wherever it is finite: by 10^4901 at once, where
      // 10^4900 and then 10 would miss by one unit (...878E).
      {"1E-4901", Bits(0x0066, 0x962A4C45625E878F)},
      {"1E-4931", Bits(0x0002, 0xBE5B66ECBCE0B7B1)},
      // Past 10^4932 the division goes in two steps, the second into the subnormals.
      {"1E-4940", Bits(0x0000, 0x0000000663278E62)},
      {"-1E-4950", Bits(0x8000, 0x0000000000000003)},
      {"1E-4951", Extended(0)},
      {"1E-4999", Extended(0)},
      // Exponent 4999 is still read: 71 fraction digits bring it back into range.
      {"0," + Zeros(70) + "1E4999", Bits(0x7FF1, 0xB045626FB50A35E7)},  // 1e4928
      {"0," + Zeros(70) + "1E5000", std::nullopt},
      {"1E-5000", std::nullopt},
      {"1E99999999999999999999", std::nullopt},
      {"1E4999", std::nullopt},  // overflows
      {"1E5000", std::nullopt},
      {"2E4932", std::nullopt},
      // Every digit is gathered, however long the text: the same power of ten as above.
      {"1" + Zeros(4932), Bits(0x7FFE, 0xD72CB2A95C7EF6CD)},
      // Digits that gather past the largest finite value refuse the text, whatever follows.
      {std::string(4956, '9') + "E-4940", std::nullopt},
      {"2" + Zeros(4932), std::nullopt},
      {Repeat("31415926535897932384626433832795", 4933), std::nullopt},
      {Repeat("31415926535897932384626433832795", 4932), Bits(0x7FFD, 0x8732BC87D33E8FC2)},
      // The largest finite value's first digits: eighteen of them are read; with the nineteenth
      // the text is below it by less than a unit, but the rounded products drift past it.
      {"118973149535723176" + Zeros(4915), Bits(0x7FFE, 0xFFFFFFFFFFFFFF9A)},
      {"1189731495357231765" + Zeros(4914), std::nullopt},
      // Over 4,000 digits on either side of the separator, scaled back into range.
      {Repeat("123456789", 4500) + "E-4400", Bits(0x4148, 0x907F05D2EE2EFFFA)},
      {Repeat("123456789", 600) + "," + Repeat("123456789", 3900) + "E-100",
       Bits(0x4678, 0xF69DD305CD509539)},
      {"0," + Repeat("987654321", 4100) + "E1", Bits(0x4002, 0x9E06522EEE6796CA)},
      {"-0," + Zeros(20) + Repeat("271828182845904523536", 4900) + "E-10",
       Bits(0xBF99, 0xB06D342E8C4381FE)},
      // Divisors beyond the largest finite power, in stages.
      {"0," + Zeros(1000) + Repeat("123456789", 4900), Bits(0x3302, 0x84E159F02C46955B)},
      {"1" + Zeros(4931) + "E-4999", Bits(0x3F1D, 0x8A08F0F8BF0F156B)},
      {Repeat("123456789", 4932) + "E-4999", Bits(0x3F1D, 0xAA69DA64A08E078C)},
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
      {"\xC2\xA0"
       "1",
       std::nullopt},
      {"1x", std::nullopt},
      {"x1", std::nullopt},
      {"1'000", std::nullopt},
      {"0x10", std::nullopt},
      {"inf", std::nullopt},
      {"nan", std::nullopt},
  };
  return cases;
}

TEST(ParseFloat, ReadsOrRefusesEachTextExactly) {
  for (const std::string& separator : kSeparators) {
    for (const ParseCase& c : ParseCases()) {
      const std::string text = WithSeparator(c.text, separator);
      SCOPED_TRACE("'" + text.substr(0, 80) + "'");
      EXPECT_EQ(Hex(ParseFloat(text, separator)), Hex(c.expected));
    }
  }
}

TEST(ParseFloat, RefusesAnyOtherCharacterInPlaceOfTheSeparator) {
  for (const std::string& separator : kSeparators) {
    for (const std::string& other : kSeparators) {
      if (other == separator) continue;
      for (const ParseCase& c : ParseCases()) {
        if (c.text.find(',') == std::string::npos) continue;
        const std::string text = WithSeparator(c.text, other);
        SCOPED_TRACE("'" + text.substr(0, 80) + "' under '" + separator + "'");
        EXPECT_FALSE(ParseFloat(text, separator).has_value());
      }
    }
  }
  // Half of the two-byte separator, or its bytes apart, is not the separator.
  for (const char* text : {"0\xD9"
                           "15",
                           "0\xAB"
                           "15",
                           "0\xD9 \xAB"
                           "15",
                           "0\xAB\xD9"
                           "15"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(ParseFloat(text, kArabicSeparator).has_value());
  }
}

// The digits are gathered as an integer the way repeated extended arithmetic gathers them:
// acc = acc * 10 + digit, each operation rounded, an infinite acc refusing the text. This does
// exactly that with the type itself.
Extended AccumulateInExtended(const std::string& digits) {
  Extended acc(0);
  for (const char c : digits) acc = acc * Extended(10) + Extended(c - '0');
  return acc;
}

TEST(ParseFloat, GathersLongDigitStringsAsExtendedArithmeticDoes) {
  std::mt19937_64 random(7);
  for (int i = 0; i < 400; ++i) {
    // Lengths around the 64-bit limit and up to 5,000 digits, past the largest finite value,
    // some full of nines or zeros.
    const std::size_t length = i < 200 ? 1 + random() % 40 : 1 + random() % 5000;
    std::string digits;
    for (std::size_t d = 0; d < length; ++d) {
      const int kind = static_cast<int>(random() % 8);
      digits += static_cast<char>('0' + (kind == 0 ? 9 : kind == 1 ? 0 : random() % 10));
    }
    const std::size_t fraction = random() % 28;  // a divisor that is exact
    std::string text = digits;
    if (fraction > 0 && fraction < length) text.insert(length - fraction, ",");
    const Extended acc = AccumulateInExtended(digits);
    std::optional<Extended> expected;
    if (acc.IsFinite()) {
      expected = fraction > 0 && fraction < length
                     ? acc / ExactPowerOfTen(static_cast<int>(fraction))
                     : acc;
    }
    SCOPED_TRACE(text.substr(0, 60) + "... " + std::to_string(text.size()));
    EXPECT_EQ(Hex(ParseFloat(text, ",")), Hex(expected));
  }
}

TEST(ParseFloat, StaysSoundOnHugeDigitStrings) {
  // Leading zeros gather nothing, however many.
  EXPECT_EQ(Hex(ParseFloat("0," + Zeros(1000000) + "1", ",")), Hex(Extended(0)));
  EXPECT_EQ(Hex(ParseFloat(Zeros(1000000), ",")), Hex(Extended(0)));
  EXPECT_EQ(Hex(ParseFloat(Zeros(1000000) + "5", ",")), Hex(Extended(5)));
  // Significant digits overflow after about 4,933 of them, wherever the separator stands.
  EXPECT_FALSE(ParseFloat(std::string(1000000, '9'), ",").has_value());
  EXPECT_FALSE(ParseFloat("0," + Repeat("123456789", 54000), ",").has_value());
  EXPECT_FALSE(ParseFloat(std::string(10000, '-') + "5", ",").has_value());
}

TEST(TextToFloat, ThrowsTheMessageWithTheTextAsTyped) {
  EXPECT_EQ(Hex(TextToFloat(" 12,5 ", ",")), Hex(Ext("12.5")));
  try {
    TextToFloat(" 12,5 kg", ",");
    ADD_FAILURE() << "no exception";
  } catch (const ConversionError& error) {
    EXPECT_STREQ(error.what(), "' 12,5 kg' is not a valid floating point value.");
  }
}

struct FormatCase {
  Extended value;
  const char* expected;  // written with ','
};

TEST(FloatToText, WritesFifteenSignificantDigits) {
  const FormatCase cases[] = {
      {Ext("0.15"), "0,15"},
      {Extended(1000), "1000"},
      {Ext("123.45"), "123,45"},
      {Ext("-2.5"), "-2,5"},
      {Extended(1) / Extended(3), "0,333333333333333"},
      {Extended(-2) / Extended(3), "-0,666666666666667"},
      {Ext("0.0001"), "0,0001"},
      {Ext("0.00001"), "1E-5"},
      {Ext("-0.000000123"), "-1,23E-7"},
      {Extended(15) * ExactPowerOfTen(19), "1,5E20"},
      {Extended(999999999999999), "999999999999999"},
      {ExactPowerOfTen(15), "1E15"},
      {ExactPowerOfTen(16), "1E16"},
      {Extended(123456789012345678), "1,23456789012346E17"},
      {Bits(0x7FFE, 0xFFFFFFFFFFFFFFFF), "1,18973149535723E4932"},   // the largest finite
      {Bits(0x0001, 0x8000000000000000), "3,36210314311209E-4932"},  // the smallest normal
      {Bits(0x8001, 0x8000000000000000), "-3,36210314311209E-4932"},
      {Bits(0x7FFB, 0xAC23C22116CBF8A4), "1E4931"},
      {Bits(0x0002, 0xBE5B66ECBCE0B7B1), "1E-4931"},
      {Extended(0), "0"},
      {-Extended(0), "0"},
      {Bits(0x0000, 0x0000000000000001), "0"},  // the smallest subnormal
      {Bits(0x8000, 0x4000000000000000), "0"},  // half the smallest normal, negative
      {Bits(0xFFFF, 0xC000000000000000), "NAN"},
      {Bits(0x7FFF, 0xC000000000000001), "NAN"},
      {Bits(0x7FFF, 0x8000000000000000), "INF"},
      {Bits(0xFFFF, 0x8000000000000000), "-INF"},
      // Encodings arithmetic never makes: a pseudo-denormal is the smallest normal value, an
      // unnormal and a pseudo-infinity are invalid.
      {Bits(0x0000, 0x8000000000000000), "3,36210314311209E-4932"},
      {Bits(0x3FFF, 0x4000000000000000), "NAN"},
      {Bits(0x7FFF, 0x0000000000000000), "NAN"},
      // The sixteenth digit of the exact expansion decides alone: ...45|4999... stays down
      // even though rounding to sixteen digits first would give ...45|5.
      {Scaled(0xFCD6E9BA37B291C0, -67), "0,123456789012345"},
      {Scaled(0xFCD6E9BA37B291C1, -67), "0,123456789012346"},
      {Scaled(0x87BDFF2F129C2108, -96), "1,23456789012345E-10"},
      {Scaled(0x87BDFF2F129C2109, -96), "1,23456789012346E-10"},
      {Scaled(0xA8F1F3C4415B1FD3, 103), "1,23456789012345E50"},
      {Scaled(0xA8F1F3C4415B1FD4, 103), "1,23456789012346E50"},
      {Scaled(0x9FFFFFFFFFFFE97B, -60), "9,99999999999999"},
      // A sixteenth digit of 5 rounds up, even on an exact tie.
      {Ext("100000000000002.5"), "100000000000003"},
      // Carries that add a digit, some into the other form.
      {Scaled(0x9FFFFFFFFFFFFDC0, -60), "10"},      // 9.99999999999999995...
      {Scaled(0xD1B71758E219652B, -77), "0,0001"},  // 0.0000999999999999999999945...
      {Scaled(0xE35FA9319FFFFCCD, -14), "1E15"},    // 999999999999999.95...
      {Ext("9999999999999999.5"), "1E16"},
  };
  for (const std::string& separator : kSeparators) {
    for (const FormatCase& c : cases) {
      SCOPED_TRACE(ToHexText(c.value));
      EXPECT_EQ(FloatToText(c.value, separator), WithSeparator(c.expected, separator));
    }
  }
}

// Every normal value, written and read back, is within half a unit of the fifteenth digit and
// reads to the same text again.
TEST(FloatToText, ReadsBackToTheSameText) {
  std::mt19937_64 random(20240601);
  for (int i = 0; i < 40000; ++i) {
    const std::uint64_t mantissa = random() | (1ULL << 63);
    // Half the draws from everyday magnitudes, half from the whole range above the
    // subnormals (rounding the smallest normal to fifteen digits already lands below it).
    const int binary_exponent = i % 2 == 0 ? static_cast<int>(random() % 240) - 100
                                           : static_cast<int>(random() % 32600) - 16300;
    Extended value = Scaled(mantissa, binary_exponent - 63);
    if (random() & 1) value = -value;
    const std::string& separator = kSeparators[static_cast<std::size_t>(i) % kSeparators.size()];
    const std::string text = FloatToText(value, separator);
    SCOPED_TRACE(ToHexText(value) + " " + text);
    const std::optional<Extended> read = ParseFloat(text, separator);
    ASSERT_TRUE(read.has_value());
    EXPECT_LE(((*read - value) / value).Abs().ToDouble(), 5.0e-15);
    EXPECT_EQ(FloatToText(*read, separator), text);
  }
}

#if defined(__x86_64__)
// Against the x87 unit and the C library, whichever Extended the build uses: the reading done
// with long double arithmetic and glibc's correctly rounded powers of ten, the writing from
// glibc's printf rounding toward zero, which gives the truncated digits of the exact expansion.
namespace reference {

ExtendedBits BitsOf(long double value) {
  ExtendedBits bits;
  std::memcpy(&bits.Mantissa, &value, sizeof bits.Mantissa);
  std::memcpy(&bits.SignExponent, reinterpret_cast<const char*>(&value) + 8,
              sizeof bits.SignExponent);
  return bits;
}

// The writing is compared on glibc alone: mingw's printf rounds to nearest whatever the
// rounding mode asks.
#if defined(__GLIBC__)
long double FromBits(ExtendedBits bits) {
  long double value = 0;
  std::memcpy(&value, &bits.Mantissa, sizeof bits.Mantissa);
  std::memcpy(reinterpret_cast<char*>(&value) + 8, &bits.SignExponent, sizeof bits.SignExponent);
  return value;
}
#endif

long double PowerOfTen(long long n) {
  static const std::vector<long double> powers = [] {
    std::vector<long double> result;
    for (int i = 0; i <= 4932; ++i) {
      result.push_back(std::strtold(("1e" + std::to_string(i)).c_str(), nullptr));
    }
    return result;
  }();
  return n < static_cast<long long>(powers.size()) ? powers[static_cast<std::size_t>(n)]
                                                   : __builtin_infl();
}

// Texts made by RandomText: digits with one separator ',' and an exponent.
std::optional<long double> Parse(const std::string& text) {
  const bool negative = text[0] == '-';
  long double acc = 0;
  long long exponent = 0;
  bool fraction = false;
  std::size_t i = negative ? 1 : 0;
  for (; i < text.size() && text[i] != 'E'; ++i) {
    if (text[i] == ',') {
      fraction = true;
    } else {
      acc = acc * 10 + (text[i] - '0');
      if (fraction) --exponent;
    }
  }
  exponent += std::atoi(text.c_str() + i + 1);
  if (acc == 0) return negative ? -0.0L : 0.0L;
  if (exponent >= 0) {
    acc *= PowerOfTen(exponent);
  } else {
    // Once by 10^n where it is finite; beyond it, by 10^4900 first, down to a rest of 10^4900.
    if (exponent < -4932) {
      for (; exponent < -4900 && acc != 0; exponent += 4900) acc /= PowerOfTen(4900);
    }
    acc /= PowerOfTen(-exponent);
  }
  if (acc - acc != 0) return std::nullopt;  // infinite
  return negative ? -acc : acc;
}

#if defined(__GLIBC__)
std::string Format(long double value) {
  if (value != value) return "NAN";
  if (value - value != 0) return value < 0 ? "-INF" : "INF";
  if (value > -0x1p-16382L && value < 0x1p-16382L) return "0";
  char printed[64];
  std::fesetround(FE_TOWARDZERO);
  std::snprintf(printed, sizeof printed, "%.15Le", value < 0 ? -value : value);
  std::fesetround(FE_TONEAREST);
  // printed is d.ddddddddddddddde<x>: round the sixteen digits to fifteen, half up.
  std::string digits = std::string(1, printed[0]) + std::string(printed + 2, 14);
  int exponent = std::atoi(printed + 18) + 1;  // value = 0.ddd... * 10^exponent
  if (printed[16] >= '5') {
    int i = 14;
    for (; i >= 0 && digits[static_cast<std::size_t>(i)] == '9'; --i)
      digits[static_cast<std::size_t>(i)] = '0';
    if (i < 0) {
      digits = "1" + digits.substr(0, 14);
      ++exponent;
    } else {
      ++digits[static_cast<std::size_t>(i)];
    }
  }
  digits.erase(digits.find_last_not_of('0') + 1);
  std::string text = value < 0 ? "-" : "";
  const int count = static_cast<int>(digits.size());
  if (exponent < -3 || exponent > 15) {
    text += digits.substr(0, 1) + (count > 1 ? "," + digits.substr(1) : "") + "E" +
            std::to_string(exponent - 1);
  } else if (exponent <= 0) {
    text += "0," + std::string(static_cast<std::size_t>(-exponent), '0') + digits;
  } else if (count <= exponent) {
    text += digits + std::string(static_cast<std::size_t>(exponent - count), '0');
  } else {
    text += digits.substr(0, static_cast<std::size_t>(exponent)) + "," +
            digits.substr(static_cast<std::size_t>(exponent));
  }
  return text;
}
#endif

}  // namespace reference

std::string RandomText(std::mt19937_64& random) {
  std::string text = random() % 2 ? "-" : "";
  const int kind = static_cast<int>(random() % 20);
  const std::size_t length = kind == 0 ? 1 + random() % 5000 : 1 + random() % 30;
  const std::size_t separator_at = random() % (length + 1);
  for (std::size_t i = 0; i < length; ++i) {
    if (i == separator_at) text += ',';
    // Runs of nines and zeros make carries and exact ties.
    const int pick = static_cast<int>(random() % 6);
    text += static_cast<char>('0' + (pick == 0 ? 9 : pick == 1 ? 0 : random() % 10));
  }
  const int exponent =
      kind < 10 ? static_cast<int>(random() % 61) - 30 : static_cast<int>(random() % 9999) - 4999;
  return text + "E" + std::to_string(exponent);
}

TEST(NumberTextAgainstTheX87, ReadsBitForBitAsLongDoubleArithmetic) {
  std::mt19937_64 random(1);
  for (int i = 0; i < 150000; ++i) {
    const std::string text = RandomText(random);
    const std::optional<long double> expected = reference::Parse(text);
    const std::optional<Extended> read = ParseFloat(text, ",");
    ASSERT_EQ(read.has_value(), expected.has_value()) << text;
    if (read) {
      ASSERT_EQ(read->Bits(), reference::BitsOf(*expected)) << text;
    }
  }
}

// Around the largest finite power of ten, where one division gives way to stages.
TEST(NumberTextAgainstTheX87, DividesOnceWhereverThePowerIsFinite) {
  for (const char* digits : {"1", "3", "9,99", "1,2345678901234567", "8,5"}) {
    for (int n = 4890; n <= 4945; ++n) {
      const std::string text = std::string(digits) + "E-" + std::to_string(n);
      const std::optional<long double> expected = reference::Parse(text);
      const std::optional<Extended> read = ParseFloat(text, ",");
      ASSERT_TRUE(read.has_value() && expected.has_value()) << text;
      EXPECT_EQ(read->Bits(), reference::BitsOf(*expected)) << text;
    }
  }
}

#if defined(__GLIBC__)
TEST(NumberTextAgainstTheX87, WritesTheDigitsTheCLibraryGives) {
  std::mt19937_64 random(2);
  for (int i = 0; i < 100000; ++i) {
    ExtendedBits bits;
    const int kind = i % 10;
    if (kind == 0) {
      // Anything, odd encodings included.
      bits = {static_cast<std::uint16_t>(random()), random()};
    } else if (kind <= 3) {
      bits = {static_cast<std::uint16_t>(0x3FFF - 100 + random() % 240), random() | (1ULL << 63)};
    } else {
      // Values read from decimals sit close to the boundaries of the fifteen-digit rounding.
      const std::optional<Extended> read = ParseFloat(RandomText(random), ",");
      if (!read) continue;
      bits = read->Bits();
    }
    const Extended value = Extended::FromBits(bits);
    // The reference sees the same encoding as arithmetic leaves it.
    volatile long double zero = 0;
    const long double native = reference::FromBits(value.Bits()) + zero;
    ASSERT_EQ(FloatToText(value, ","), reference::Format(native))
        << std::hex << bits.SignExponent << " " << bits.Mantissa;
  }
}
#endif
#endif

}  // namespace
}  // namespace buoyancy

#include "number_text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace buoyancy {

namespace {

__extension__ typedef unsigned __int128 u128;  // GCC extension; -Wpedantic otherwise objects

constexpr int kMantissaBits = 64;
constexpr int kExponentBias = 16383;
constexpr std::uint64_t kIntegerBit = 1ULL << 63;

int BitLength64(std::uint64_t x) { return x == 0 ? 0 : 64 - __builtin_clzll(x); }

int BitLength128(u128 x) {
  const auto high = static_cast<std::uint64_t>(x >> 64);
  return high != 0 ? 64 + BitLength64(high) : BitLength64(static_cast<std::uint64_t>(x));
}

// ---------------------------------------------------------------------------------------------
// Exact unsigned integers of up to 16,896 bits: enough for 2^16383 * 2^64 and 5^4950 * 2^64.

class BigInt {
 public:
  static constexpr int kWords = 264;

  BigInt() = default;
  // Only the words in use are copied: most numbers use far fewer than kWords.
  BigInt(const BigInt& other) : size_(other.size_) {
    std::copy(other.words_, other.words_ + size_, words_);
  }
  BigInt& operator=(const BigInt& other) {
    size_ = other.size_;
    std::copy(other.words_, other.words_ + size_, words_);
    return *this;
  }
  explicit BigInt(std::uint64_t value) {
    words_[0] = value;
    size_ = value != 0 ? 1 : 0;
  }
  // value * 2^shift.
  static BigInt Shifted(std::uint64_t value, int shift) {
    BigInt result;
    const int word = shift / 64;
    const int bit = shift % 64;
    std::fill(result.words_, result.words_ + word + 2, 0);
    result.words_[word] = value << bit;
    result.words_[word + 1] = bit != 0 ? value >> (64 - bit) : 0;
    result.size_ = word + 2;
    result.Trim();
    return result;
  }

  void MultiplyBy(std::uint64_t factor) {
    std::uint64_t carry = 0;
    for (int i = 0; i < size_; ++i) {
      const u128 product = static_cast<u128>(words_[i]) * factor + carry;
      words_[i] = static_cast<std::uint64_t>(product);
      carry = static_cast<std::uint64_t>(product >> 64);
    }
    if (carry != 0) words_[size_++] = carry;
    Trim();
  }

  void Add(const BigInt& other) {
    std::uint64_t carry = 0;
    const int size = std::max(size_, other.size_);
    for (int i = 0; i < size; ++i) {
      const u128 sum = static_cast<u128>(Word(i)) + other.Word(i) + carry;
      words_[i] = static_cast<std::uint64_t>(sum);
      carry = static_cast<std::uint64_t>(sum >> 64);
    }
    size_ = size;
    if (carry != 0) words_[size_++] = carry;
  }

  // Requires other <= *this.
  void Subtract(const BigInt& other) {
    std::uint64_t borrow = 0;
    for (int i = 0; i < size_; ++i) {
      const std::uint64_t b = other.Word(i);
      const std::uint64_t w = words_[i];
      words_[i] = w - b - borrow;
      borrow = (w < b || (w == b && borrow != 0)) ? 1 : 0;
    }
    Trim();
  }

  friend int Compare(const BigInt& a, const BigInt& b) {
    if (a.size_ != b.size_) return a.size_ < b.size_ ? -1 : 1;
    for (int i = a.size_ - 1; i >= 0; --i) {
      if (a.words_[i] != b.words_[i]) return a.words_[i] < b.words_[i] ? -1 : 1;
    }
    return 0;
  }

  int BitLength() const { return size_ == 0 ? 0 : (size_ - 1) * 64 + BitLength64(words_[size_ - 1]); }

  // floor(*this / 2^shift) mod 2^128.
  u128 Bits128(int shift) const {
    const int word = shift / 64;
    const int bit = shift % 64;
    u128 result = 0;
    for (int i = 2; i >= 0; --i) {
      const u128 w = Word(word + i);
      if (bit == 0) {
        if (i < 2) result |= w << (64 * i);
      } else {
        const int at = 64 * i - bit;  // where bit 0 of this word lands
        if (at >= 128) continue;
        result |= at >= 0 ? w << at : w >> -at;
      }
    }
    return result;
  }

  // Whether any of the bits below 2^shift is set.
  bool AnyBitBelow(int shift) const {
    const int word = shift / 64;
    for (int i = 0; i < std::min(word, size_); ++i) {
      if (words_[i] != 0) return true;
    }
    const int bit = shift % 64;
    return bit != 0 && (Word(word) & ((1ULL << bit) - 1)) != 0;
  }

 private:
  std::uint64_t Word(int i) const { return i < size_ ? words_[i] : 0; }
  void Trim() {
    while (size_ > 0 && words_[size_ - 1] == 0) --size_;
  }

  std::uint64_t words_[kWords];  // words_[size_] and above are undefined
  int size_ = 0;
};

// 5^0..5^27 fit 64 bits.
constexpr int kLargestSmallPowerOfFive = 27;
constexpr std::array<std::uint64_t, kLargestSmallPowerOfFive + 1> MakeSmallPowersOfFive() {
  std::array<std::uint64_t, kLargestSmallPowerOfFive + 1> powers{};
  powers[0] = 1;
  for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 5;
  return powers;
}
constexpr auto kSmallPowersOfFive = MakeSmallPowersOfFive();

// The largest power of five any conversion needs: 5^4947 scales the smallest normal value up to
// sixteen digits.
constexpr int kLargestPowerOfFive = 4960;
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
        power.MultiplyBy(kSmallPowersOfFive[static_cast<std::size_t>(
            std::min(step, kLargestSmallPowerOfFive))]);
      }
    }
    return result;
  }();
  return checkpoints;
}

// 5^n exactly, 0 <= n <= kLargestPowerOfFive.
BigInt PowerOfFive(int n) {
  if (n <= kLargestSmallPowerOfFive) return BigInt(kSmallPowersOfFive[static_cast<std::size_t>(n)]);
  BigInt power = PowerOfFiveCheckpoints()[static_cast<std::size_t>(n / kCheckpointStride)];
  for (int rest = n % kCheckpointStride; rest > 0; rest -= kLargestSmallPowerOfFive) {
    power.MultiplyBy(
        kSmallPowersOfFive[static_cast<std::size_t>(std::min(rest, kLargestSmallPowerOfFive))]);
  }
  return power;
}

// ---------------------------------------------------------------------------------------------
// Text to number.

constexpr int kLargestFinitePower = 4932;  // 10^4933 is beyond the largest finite value
constexpr int kDivisionStage = 4900;       // larger divisors are applied in steps of this size
constexpr int kExponentLimit = 5000;
constexpr int kStopAccumulatingPower = 4000;  // 10^4000 times any digit stays finite

Extended Infinity() { return Extended::FromBits(0x7FFF, kIntegerBit); }

// m * 2^e for 0 <= e <= 16320, exactly: a product of the powers 2^(2^i) of e's set bits.
// Built by arithmetic rather than from the encoding, which the hardware type only does fast
// for constants.
Extended ScaledByPowerOfTwo(std::uint64_t m, int e) {
  static const std::array<Extended, 14> powers = [] {
    std::array<Extended, 14> result;
    result[0] = Extended(2);
    for (std::size_t i = 1; i < result.size(); ++i) result[i] = result[i - 1] * result[i - 1];
    return result;
  }();
  Extended value(m);
  for (std::size_t i = 0; e != 0; ++i, e >>= 1) {
    if ((e & 1) != 0) value *= powers[i];
  }
  return value;
}

// The encoding of the extended value nearest 10^n (ties to even), 0 <= n <= 4932.
ExtendedBits PowerOfTenBits(int n) {
  // 10^n = 5^n * 2^n: round 5^n to 64 bits and put 2^n in the exponent.
  std::uint64_t mantissa;
  int exponent;  // of the mantissa's top bit
  if (n <= kLargestSmallPowerOfFive) {
    const std::uint64_t five = kSmallPowersOfFive[static_cast<std::size_t>(n)];
    exponent = BitLength64(five) - 1;
    mantissa = five << (63 - exponent);
  } else {
    const BigInt five = PowerOfFive(n);
    const int length = five.BitLength();
    const int dropped = length - kMantissaBits;
    mantissa = static_cast<std::uint64_t>(five.Bits128(dropped));
    exponent = length - 1;
    const bool roundBit = (five.Bits128(dropped - 1) & 1) != 0;
    const bool sticky = five.AnyBitBelow(dropped - 1);
    if (roundBit && (sticky || (mantissa & 1) != 0) && ++mantissa == 0) {
      mantissa = kIntegerBit;
      ++exponent;
    }
  }
  return ExtendedBits{static_cast<std::uint16_t>(kExponentBias + exponent + n), mantissa};
}

// The extended value nearest 10^n; infinite above 4932.
Extended PowerOfTen(long long n) {
  if (n > kLargestFinitePower) return Infinity();
  // Up to 10^27 the power is exact: 5^n * 2^n with both factors integers below 2^64.
  if (n <= kLargestSmallPowerOfFive) {
    return Extended(kSmallPowersOfFive[static_cast<std::size_t>(n)]) * Extended(1ULL << n);
  }
  const ExtendedBits bits = PowerOfTenBits(static_cast<int>(n));
  return ScaledByPowerOfTwo(bits.Mantissa, bits.SignExponent - kExponentBias - 63);
}

// The digits read so far as an integer, kept exactly as repeated extended arithmetic
// acc = acc * 10 + digit keeps it: each product and each sum rounded to 64 bits, to nearest even.
// Done in integers because thousands of digits must cost microseconds whichever Extended is used.
class DigitAccumulator {
 public:
  // acc * 10 + digit, each operation rounded.
  void Append(int digit) {
    if (exponent_ >= kDigitsIgnoredFrom) {
      // The usual case past 20 digits: the digit is below half a unit of the last place of
      // acc * 10, so the sum rounds back to it, and only the product is rounded.
      const u128 product = static_cast<u128>(mantissa_) * 10;
      const int dropped = (product >> 67) != 0 ? 4 : 3;
      const std::uint64_t half = 1ULL << (dropped - 1);
      const std::uint64_t rest = static_cast<std::uint64_t>(product) & ((half << 1) - 1);
      std::uint64_t kept = static_cast<std::uint64_t>(product >> dropped);
      exponent_ += dropped;
      if ((rest > half || (rest == half && (kept & 1) != 0)) && ++kept == 0) {
        kept = kIntegerBit;
        ++exponent_;
      }
      mantissa_ = kept;
      return;
    }
    Round(static_cast<u128>(mantissa_) * 10, exponent_);
    if (digit == 0) return;
    if (exponent_ < kDigitsIgnoredFrom) {
      Round((static_cast<u128>(mantissa_) << exponent_) + static_cast<unsigned>(digit), 0);
    }
  }

  bool IsZero() const { return mantissa_ == 0; }

  Extended Value() const { return ScaledByPowerOfTwo(mantissa_, exponent_); }

  // The encoding of acc as an extended value (acc is never subnormal or infinite here).
  ExtendedBits Bits() const {
    if (mantissa_ == 0) return ExtendedBits{};
    const int top = BitLength64(mantissa_) - 1;
    return ExtendedBits{static_cast<std::uint16_t>(kExponentBias + exponent_ + top),
                        mantissa_ << (63 - top)};
  }

  // acc < 10^4000 (the extended value nearest it).
  bool BelowStop() const {
    // 10^4000 lies above 2^13287: a smaller top bit answers at once.
    if (exponent_ + 63 < 13287) return true;
    static const ExtendedBits stop = PowerOfTenBits(kStopAccumulatingPower);
    const ExtendedBits bits = Bits();
    return bits.SignExponent != stop.SignExponent ? bits.SignExponent < stop.SignExponent
                                                  : bits.Mantissa < stop.Mantissa;
  }

 private:
  // mantissa_ * 2^exponent_ <- value * 2^exponent rounded to 64 significant bits.
  void Round(u128 value, int exponent) {
    const int dropped = BitLength128(value) - kMantissaBits;
    if (dropped <= 0) {
      mantissa_ = static_cast<std::uint64_t>(value);
      exponent_ = exponent;
      return;
    }
    const u128 half = static_cast<u128>(1) << (dropped - 1);
    const u128 rest = value & ((half << 1) - 1);
    std::uint64_t kept = static_cast<std::uint64_t>(value >> dropped);
    exponent += dropped;
    if ((rest > half || (rest == half && (kept & 1) != 0)) && ++kept == 0) {
      kept = kIntegerBit;
      ++exponent;
    }
    mantissa_ = kept;
    exponent_ = exponent;
  }

  // A digit (at most 9) is below half of a unit 2^5 or more.
  static constexpr int kDigitsIgnoredFrom = 5;

  // acc = mantissa_ * 2^exponent_; once exponent_ > 0 the mantissa's top bit is set.
  std::uint64_t mantissa_ = 0;
  int exponent_ = 0;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string ConversionMessage(std::string_view text) {
  return "'" + std::string(text) + "' is not a valid floating point value.";
}

}  // namespace

ConversionError::ConversionError(std::string_view text)
    : std::runtime_error(ConversionMessage(text)), message_(ConversionMessage(text)) {}

std::optional<Extended> ParseFloat(std::string_view text, std::string_view separator) {
  const char* p = text.data();
  const char* const end = p + text.size();
  while (p != end && *p == ' ') ++p;

  bool negative = false;
  if (p != end && (*p == '+' || *p == '-')) {
    negative = *p == '-';
    ++p;
  }

  DigitAccumulator acc;
  long long decimal_exponent = 0;  // the power of ten acc is scaled by
  bool mantissa_seen = false;
  bool in_fraction = false;
  bool accumulating = true;
  for (; p != end; ++p) {
    const char c = *p;
    if (IsDigit(c)) {
      mantissa_seen = true;
      if (accumulating) {
        acc.Append(c - '0');
        if (in_fraction) --decimal_exponent;
        accumulating = acc.BelowStop();
      } else if (!in_fraction) {
        ++decimal_exponent;
      }
    } else if (!in_fraction && !separator.empty() &&
               static_cast<std::size_t>(end - p) >= separator.size() &&
               std::string_view(p, separator.size()) == separator) {
      mantissa_seen = true;
      in_fraction = true;
      p += separator.size() - 1;
    } else {
      break;
    }
  }
  if (!mantissa_seen) return std::nullopt;

  if (p != end && (*p == 'E' || *p == 'e')) {
    ++p;
    bool exponent_negative = false;
    if (p != end && (*p == '+' || *p == '-')) {
      exponent_negative = *p == '-';
      ++p;
    }
    int exponent = 0;
    for (; p != end && IsDigit(*p); ++p) {
      exponent = exponent * 10 + (*p - '0');
      if (exponent >= kExponentLimit) return std::nullopt;  // also bounds the int
    }
    decimal_exponent += exponent_negative ? -exponent : exponent;
  }

  while (p != end && *p == ' ') ++p;
  if (p != end) return std::nullopt;

  // Zero whatever the exponent: 0 * 10^5000 must not become 0 * inf.
  const Extended zero(0);
  if (acc.IsZero()) return negative ? -zero : zero;

  Extended result = acc.Value();
  if (decimal_exponent >= 0) {
    result *= PowerOfTen(decimal_exponent);
  } else {
    long long divisor_exponent = -decimal_exponent;
    if (divisor_exponent > kDivisionStage) {
      const Extended stage = PowerOfTen(kDivisionStage);
      while (divisor_exponent > kDivisionStage && result != zero) {
        result /= stage;
        divisor_exponent -= kDivisionStage;
      }
    }
    result /= PowerOfTen(divisor_exponent);
  }
  if (!result.IsFinite()) return std::nullopt;
  return negative ? -result : result;
}

Extended TextToFloat(std::string_view text, std::string_view separator) {
  const std::optional<Extended> value = ParseFloat(text, separator);
  if (!value) throw ConversionError(text);
  return *value;
}

// ---------------------------------------------------------------------------------------------
// Number to text.

namespace {

constexpr std::uint64_t kTenTo15 = 1000000000000000ULL;
constexpr std::uint64_t kTenTo16 = 10000000000000000ULL;

// The first 16 significant digits of a positive normal value's exact decimal expansion,
// truncated: value = 0.d1d2...d16... * 10^exponent.
struct TruncatedDigits {
  std::uint64_t digits;  // d1..d16 as an integer, 10^15 <= digits < 10^16
  int exponent;
};

constexpr u128 PowerOfTen128(int n) {
  u128 p = 1;
  for (int i = 0; i < n; ++i) p *= 10;
  return p;
}

template <std::size_t... I>
constexpr auto MakePowers128(std::index_sequence<I...>) {
  return std::array<u128, sizeof...(I)>{PowerOfTen128(static_cast<int>(I))...};
}

// floor(b * log10(2)) for any binary exponent of an extended value.
int FloorLog10OfPowerOfTwo(int b) {
  // 661971961083 / 2^41 is log10(2) rounded down; exact for |b| < 16500.
  return static_cast<int>((static_cast<long long>(b) * 661971961083LL) >> 41);
}

// floor(m * 2^e * 10^s) for 2^-13 <= m * 2^e < 2^128 (m with its top bit set), where it needs
// nothing wider than 128 bits. s is such that the result has 16 or 17 digits.
u128 ScaleNarrow(std::uint64_t m, int e, int s) {
  static constexpr auto kPowers = MakePowers128(std::make_index_sequence<24>{});
  if (s >= 0) {
    // s <= 19 here, so m * 10^s < 2^128; e is negative since the value < 10^17 < 2^63.
    return (static_cast<u128>(m) * kPowers[static_cast<std::size_t>(s)]) >>
           static_cast<unsigned>(-e);
  }
  // floor(value / 10^-s) == floor(floor(value) / 10^-s); -s <= 23 for values < 2^128.
  const u128 whole = e < 0 ? static_cast<u128>(m >> static_cast<unsigned>(-e))
                           : static_cast<u128>(m) << static_cast<unsigned>(e);
  return whole / kPowers[static_cast<std::size_t>(-s)];
}

// The same for any normal value, in big integers: 10^s = 5^s * 2^s.
u128 ScaleWide(std::uint64_t m, int e, int s) {
  if (s >= 0) {
    // A small value: floor(m * 5^s / 2^-(e + s)), and e + s < 0 below 2^-13.
    BigInt scaled = PowerOfFive(s);
    scaled.MultiplyBy(m);
    return scaled.Bits128(-(e + s));
  }
  // A large value: floor(m * 2^(e - t) / 5^t) with t = -s, and e - t > 0 above 2^128.
  const int t = -s;
  const BigInt numerator = BigInt::Shifted(m, e - t);
  const BigInt divisor = PowerOfFive(t);
  // The quotient is below 2^58; the top 64 bits of the divisor and the matching bits of the
  // numerator estimate it within one, and the exact products settle it.
  const int shift = std::max(divisor.BitLength() - 64, 0);
  std::uint64_t quotient =
      static_cast<std::uint64_t>(numerator.Bits128(shift) / divisor.Bits128(shift));
  BigInt product = divisor;
  product.MultiplyBy(quotient);
  while (Compare(product, numerator) > 0) {
    product.Subtract(divisor);
    --quotient;
  }
  for (;;) {
    BigInt next = product;
    next.Add(divisor);
    if (Compare(next, numerator) > 0) break;
    product = next;
    ++quotient;
  }
  return quotient;
}

TruncatedDigits Truncate(std::uint64_t m, int binary_exponent) {
  const int e = binary_exponent - 63;
  // The value lies in [2^b, 2^(b+1)), so its decimal exponent is k + 1 or k + 2.
  const int k = FloorLog10OfPowerOfTwo(binary_exponent);
  const int s = 15 - k;  // floor(value * 10^s) has 16 or 17 digits
  const bool narrow = binary_exponent >= -13 && binary_exponent < 128;
  u128 scaled = narrow ? ScaleNarrow(m, e, s) : ScaleWide(m, e, s);
  int exponent = k + 1;
  if (scaled >= kTenTo16) {
    scaled /= 10;
    ++exponent;
  }
  return TruncatedDigits{static_cast<std::uint64_t>(scaled), exponent};
}

}  // namespace

std::string FloatToText(Extended extended, std::string_view separator) {
  // Arithmetic gives the canonical encoding: pseudo-denormals come out normalised and
  // unnormals as NaN, so the bit fields read below mean what they say.
  const Extended value = extended + Extended(0);
  if (value.IsNaN()) return "NAN";
  if (value.IsInfinite()) return value.SignBit() ? "-INF" : "INF";
  const ExtendedBits bits = value.Bits();
  const int biased_exponent = bits.SignExponent & 0x7FFF;
  if (biased_exponent == 0) return "0";  // zero or subnormal

  const TruncatedDigits truncated = Truncate(bits.Mantissa, biased_exponent - kExponentBias);

  // Fifteen digits, rounded half up on the sixteenth.
  std::uint64_t digits = truncated.digits / 10;
  int exponent = truncated.exponent;
  if (truncated.digits % 10 >= 5 && ++digits == kTenTo15) {
    digits /= 10;
    ++exponent;
  }
  char digit_text[15];
  int count = 15;
  while (digits % 10 == 0) {
    digits /= 10;
    --count;
  }
  for (int i = count - 1; i >= 0; --i) {
    digit_text[i] = static_cast<char>('0' + digits % 10);
    digits /= 10;
  }

  std::string text;
  text.reserve(24 + separator.size());
  if (value.SignBit()) text += '-';
  if (exponent >= -3 && exponent <= 15) {
    if (exponent <= 0) {
      text += '0';
      text += separator;
      text.append(static_cast<std::size_t>(-exponent), '0');
      text.append(digit_text, static_cast<std::size_t>(count));
    } else if (count <= exponent) {
      text.append(digit_text, static_cast<std::size_t>(count));
      text.append(static_cast<std::size_t>(exponent - count), '0');
    } else {
      text.append(digit_text, static_cast<std::size_t>(exponent));
      text += separator;
      text.append(digit_text + exponent, static_cast<std::size_t>(count - exponent));
    }
  } else {
    text += digit_text[0];
    if (count > 1) {
      text += separator;
      text.append(digit_text + 1, static_cast<std::size_t>(count - 1));
    }
    text += 'E';
    text += std::to_string(exponent - 1);
  }
  return text;
}

}  // namespace buoyancy

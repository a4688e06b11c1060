// The software extended type against the x87 unit, bit for bit: every operation, comparison and
// conversion on random operands drawn over the whole encoding space and around the places where
// rounding and special cases go wrong (ties, long alignment shifts, cancellation, denormal
// results, overflow, NaN payloads and signs, encodings the x87 rejects).
//
//   extended_differential [--operands N] [--seed S]
//
// N operand pairs (default 2,000,000, or BUOYANCY_DIFFERENTIAL_OPERANDS); status 1 and the first
// mismatches in hexadecimal when any result differs.
#include <cinttypes>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <utility>

#include "extended_bits.h"
#include "extended_internals.h"
#include "fpu_environment.h"
#include "hard_extended.h"
#include "soft_extended.h"

namespace {

using buoyancy::ExtendedBits;
using buoyancy::HardExtended;
using buoyancy::SoftExtended;

// The layout only shapes the operands; the x87 unit itself is the oracle, so sharing the
// library's constants costs the comparison no independence.
constexpr int Bias = buoyancy::internals::kExponentBias;
constexpr int MaxBiased = buoyancy::internals::kMaxExponent;
constexpr std::uint64_t IntegerBit = buoyancy::internals::kIntegerBit;
constexpr std::uint64_t QuietBit = buoyancy::internals::kQuietBit;
constexpr std::uint16_t SignBit = buoyancy::internals::kSignBit;

std::string Hex(ExtendedBits bits) {
  char text[32];
  std::snprintf(text, sizeof text, "%04X:%016" PRIX64, bits.SignExponent, bits.Mantissa);
  return text;
}

std::string Text(ExtendedBits bits) { return Hex(bits); }
std::string Text(bool value) { return value ? "true" : "false"; }
// The encoding of a double or float as hexadecimal digits, two per byte.
template <class Bits, class Float>
std::string EncodingText(Float value) {
  static_assert(sizeof(Bits) == sizeof(Float));
  Bits bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  char text[24];
  std::snprintf(text, sizeof text, "%0*" PRIX64, static_cast<int>(2 * sizeof bits),
                static_cast<std::uint64_t>(bits));
  return text;
}
std::string Text(double value) { return EncodingText<std::uint64_t>(value); }
std::string Text(float value) { return EncodingText<std::uint32_t>(value); }

// Counts mismatches and prints the first few; results are compared as bits.
class Mismatches {
 public:
  template <class Result, class Operands>
  void Check(const char* operation, const Operands& operands, Result hardware, Result software) {
    ++checked_;
    if (Same(hardware, software)) return;
    if (++count_ <= 20)
      std::printf("MISMATCH %s %s: hardware %s, software %s\n", operation, operands().c_str(),
                  Text(hardware).c_str(), Text(software).c_str());
  }
  long long Count() const { return count_; }
  long long Checked() const { return checked_; }

 private:
  static bool Same(ExtendedBits a, ExtendedBits b) { return a == b; }
  static bool Same(bool a, bool b) { return a == b; }
  // Floating results by their bits: NaN payloads and the sign of zero count.
  template <class Binary>
  static bool Same(Binary a, Binary b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
  }

  long long count_ = 0;
  long long checked_ = 0;
};

// Operands: a first one from one of several families, and a partner chosen either freely or
// in relation to the first (exponents 63..66 apart, a product that lands in the denormal range,
// near cancellation, the same value in another encoding, ...).
class OperandSource {
 public:
  explicit OperandSource(std::uint64_t seed) : random_(seed) {}

  // Two operands: mostly a first one and a partner, sometimes a pair made for one case.
  std::pair<ExtendedBits, ExtendedBits> Pair() {
    if (Below(16) == 0) return DenormalQuotientTie();
    const ExtendedBits first = First();
    return {first, Partner(first)};
  }

  ExtendedBits First() { return Family(Below(12)); }

  ExtendedBits Partner(ExtendedBits first) {
    const int firstExponent = first.SignExponent & MaxBiased;
    switch (Below(12)) {
      case 0:
      case 1:
      case 2:
        return First();
      case 3: {  // the alignment shifts where sticky bits decide the rounding
        static constexpr int Near[] = {0, 1, 2, 3, 31, 32, 62, 63, 64, 65, 66, 67, 127, 128, 129};
        const int distance = Below(2) != 0 ? Near[Below(15)] : Below(200);
        return Bits(RandomSign(), firstExponent - distance, Mantissa());
      }
      case 4: {  // exactly half an ulp, or just off it, 64 or 65 binary places down
        static constexpr std::uint64_t Halves[] = {IntegerBit, IntegerBit | 1, ~std::uint64_t{0},
                                                   IntegerBit | (IntegerBit >> 1)};
        return Bits(RandomSign(), firstExponent - 64 - Below(2), Halves[Below(4)]);
      }
      case 5: {  // near cancellation: the same magnitude give or take a few units
        const std::uint64_t delta = Below(4) == 0 ? Random() >> Below(64) : Below(5);
        const std::uint64_t mantissa =
            Below(2) != 0 ? first.Mantissa + delta : first.Mantissa - delta;
        return Bits(RandomSign(), firstExponent - Below(2), mantissa | IntegerBit);
      }
      case 6: {  // product or quotient near the denormal range or near overflow
        const int target = Below(2) != 0 ? Below(140) - 70 : MaxBiased - 3 + Below(6);
        const int exponent =
            Below(2) != 0 ? target - firstExponent + Bias : firstExponent - target + Bias;
        return Bits(RandomSign(), exponent, EdgeMantissa());
      }
      case 7: {  // short mantissas whose exact product has 65 or 66 bits: exact ties
        const int width = 64 - __builtin_ctzll(first.Mantissa | (std::uint64_t{1} << 63));
        const int partnerWidth = 65 - width + Below(2);
        const int bits = partnerWidth < 1 ? 1 : partnerWidth > 64 ? 64 : partnerWidth;
        return Bits(RandomSign(), Bias + Below(40) - 20, OddTopBits(bits));
      }
      case 8:
        return first;
      case 9: {  // the same value negated, or a pseudo-denormal's normal twin
        if ((first.SignExponent & MaxBiased) == 0 && (first.Mantissa & IntegerBit) != 0)
          return ExtendedBits{static_cast<std::uint16_t>(first.SignExponent | 1), first.Mantissa};
        return ExtendedBits{static_cast<std::uint16_t>(first.SignExponent ^ SignBit),
                            first.Mantissa};
      }
      case 10:
        return Special();
      default:
        return Bits(RandomSign(), firstExponent + Below(9) - 4, Mantissa());
    }
  }

  std::uint64_t Random() { return random_(); }
  int Below(int n) { return static_cast<int>(random_() % static_cast<std::uint64_t>(n)); }

 private:
  ExtendedBits Family(int family) {
    switch (family) {
      case 0:  // any 80 bits
        return ExtendedBits{static_cast<std::uint16_t>(Random()), Random()};
      case 1:  // any normal
        return Bits(RandomSign(), 1 + Below(MaxBiased - 1), Mantissa());
      case 2:
      case 3:  // everyday magnitudes
        return Bits(RandomSign(), Bias + Below(128) - 64, Below(3) == 0 ? Sparse() : Mantissa());
      case 4: {  // denormals and pseudo-denormals
        const std::uint64_t mantissa = Random() >> Below(64);
        return Bits(RandomSign(), 0,
                    Below(8) == 0 ? mantissa | IntegerBit : mantissa & ~IntegerBit);
      }
      case 5:  // the smallest normals
        return Bits(RandomSign(), 1 + Below(130), EdgeMantissa());
      case 6:  // the largest normals
        return Bits(RandomSign(), MaxBiased - 1 - Below(130), EdgeMantissa());
      case 7:
      case 8:
        return Special();
      case 9: {  // around double's and float's rounding points, ranges and denormals
        static constexpr int Edges[] = {Bias + 1024, Bias - 1022, Bias - 1074, Bias + 128,
                                        Bias - 126,  Bias - 149,  Bias};
        const int exponent = Edges[Below(7)] + Below(60) - 30;
        return Bits(RandomSign(), exponent, ConversionEdgeMantissa());
      }
      case 10:  // short mantissas: exact sums and products, ties
        return Bits(RandomSign(), Bias + Below(200) - 100, Sparse());
      default:  // sums and products that fall into the denormal range
        return Bits(RandomSign(), 1 + Below(200), Mantissa());
    }
  }

  ExtendedBits Special() {
    const bool negative = RandomSign();
    const auto sign = static_cast<std::uint16_t>(negative ? SignBit : 0);
    const std::uint64_t payload = Random() >> (2 + Below(62));
    switch (Below(10)) {
      case 0:
        return ExtendedBits{sign, 0};
      case 1:
        return ExtendedBits{static_cast<std::uint16_t>(sign | MaxBiased), IntegerBit};
      case 2:  // quiet NaN
        return ExtendedBits{static_cast<std::uint16_t>(sign | MaxBiased),
                            IntegerBit | QuietBit | payload};
      case 3:  // signalling NaN (a payload must be there, else it is infinity)
        return ExtendedBits{static_cast<std::uint16_t>(sign | MaxBiased),
                            IntegerBit | (payload != 0 ? payload : 1)};
      case 4:
        return buoyancy::internals::kDefaultNaNBits;
      case 5:  // NaNs with a handful of payloads, so equal significands meet
        return ExtendedBits{
            static_cast<std::uint16_t>(sign | MaxBiased),
            IntegerBit | (Below(2) != 0 ? QuietBit : 0) | static_cast<std::uint64_t>(1 + Below(3))};
      case 6:  // unnormal
        return Bits(negative, 1 + Below(MaxBiased - 1), Random() >> 1 >> Below(64));
      case 7:  // pseudo-infinity or pseudo-NaN
        return ExtendedBits{static_cast<std::uint16_t>(sign | MaxBiased),
                            Random() >> 1 >> Below(64)};
      case 8:
        return Bits(negative, MaxBiased - 1, ~std::uint64_t{0});  // the largest finite
      default:
        return Bits(negative, 0, std::uint64_t{1} << Below(64));  // powers of two at the bottom
    }
  }

  // a = c * b exactly, with c odd and short, and exponents that put the quotient a / b = c
  // where the denormal precision cuts c's last bit, or near it: exact ties of a division.
  std::pair<ExtendedBits, ExtendedBits> DenormalQuotientTie() {
    const int cWidth = 2 + Below(40);
    const int bWidth = 1 + Below(64 - cWidth);
    const std::uint64_t c = (Random() >> (64 - cWidth)) | 1 | (std::uint64_t{1} << (cWidth - 1));
    const std::uint64_t bInteger =
        (Random() >> (64 - bWidth)) | 1 | (std::uint64_t{1} << (bWidth - 1));
    const std::uint64_t aInteger = c * bInteger;
    const int aWidth = 64 - __builtin_clzll(aInteger);
    // The quotient's leading bit needs exponent cWidth - 64 (biased) for a cut right after c.
    const int quotientExponent = cWidth - 64 + Below(5) - 2;
    const int bExponent = Bias + Below(2000) - 1000;
    // a = c * b: the leading exponents add, plus one when the product of the leading parts
    // reaches 2 (aWidth = cWidth + bWidth rather than cWidth + bWidth - 1).
    const int aExponent = quotientExponent + bExponent - Bias + (aWidth - cWidth - bWidth + 1);
    const ExtendedBits a = Bits(RandomSign(), aExponent, aInteger << (64 - aWidth));
    const ExtendedBits b = Bits(RandomSign(), bExponent, bInteger << (64 - bWidth));
    return {a, b};
  }

  bool RandomSign() { return (Random() & 1) != 0; }
  // Random, short, a power of two, or all ones and just below: the last round up to the
  // smallest normal or to infinity.
  std::uint64_t EdgeMantissa() {
    switch (Below(5)) {
      case 0:
        return Sparse();
      case 1:
        return IntegerBit;
      case 2:
        return ~std::uint64_t{0} - static_cast<std::uint64_t>(Below(4));
      default:
        return Mantissa();
    }
  }
  std::uint64_t Mantissa() { return Random() | IntegerBit; }
  // A random odd number of `bits` bits, placed at the top of the mantissa.
  std::uint64_t OddTopBits(int bits) {
    const std::uint64_t value = (Random() | 1 | (std::uint64_t{1} << (bits - 1))) << (64 - bits);
    return value | IntegerBit;
  }
  std::uint64_t Sparse() { return OddTopBits(1 + Below(64)); }
  // Low bits exactly at, just off, or away from half of what double (11 bits) or float
  // (40 bits) cuts off.
  std::uint64_t ConversionEdgeMantissa() {
    const int cut = Below(2) != 0 ? 11 : 40;
    const std::uint64_t half = std::uint64_t{1} << (cut - 1);
    static constexpr int Offsets[] = {0, 1, -1, 2};
    std::uint64_t low =
        Below(5) == 0 ? Random() : half + static_cast<std::uint64_t>(Offsets[Below(4)]);
    if (Below(6) == 0) low = 0;
    const std::uint64_t mask = (std::uint64_t{1} << cut) - 1;
    std::uint64_t high = Random() & ~mask;
    if (Below(6) == 0) high = ~mask;  // all ones: the rounding carries into the exponent
    if (Below(6) == 0) high = 0;      // a power of two and a little
    return (high | (low & mask)) | IntegerBit;
  }
  static ExtendedBits Bits(bool negative, int exponent, std::uint64_t mantissa) {
    const int clamped = exponent < 0 ? 0 : exponent > MaxBiased ? MaxBiased : exponent;
    return buoyancy::internals::Pack(negative, clamped, mantissa);
  }

  std::mt19937_64 random_;
};

// The x87 operand with exactly these bits: FromBits at run time keeps every encoding as it is.
HardExtended Hardware(ExtendedBits bits) { return HardExtended::FromBits(bits); }

void CompareBinary(Mismatches& mismatches, ExtendedBits a, ExtendedBits b) {
  const HardExtended ha = Hardware(a);
  const HardExtended hb = Hardware(b);
  const SoftExtended sa = SoftExtended::FromBits(a);
  const SoftExtended sb = SoftExtended::FromBits(b);
  const auto operands = [&] { return Hex(a) + " " + Hex(b); };
  mismatches.Check("+", operands, (ha + hb).Bits(), (sa + sb).Bits());
  mismatches.Check("-", operands, (ha - hb).Bits(), (sa - sb).Bits());
  mismatches.Check("*", operands, (ha * hb).Bits(), (sa * sb).Bits());
  mismatches.Check("/", operands, (ha / hb).Bits(), (sa / sb).Bits());
  mismatches.Check("==", operands, ha == hb, sa == sb);
  mismatches.Check("!=", operands, ha != hb, sa != sb);
  mismatches.Check("<", operands, ha < hb, sa < sb);
  mismatches.Check("<=", operands, ha <= hb, sa <= sb);
  mismatches.Check(">", operands, ha > hb, sa > sb);
  mismatches.Check(">=", operands, ha >= hb, sa >= sb);
}

void CompareUnary(Mismatches& mismatches, ExtendedBits a) {
  const HardExtended h = Hardware(a);
  const SoftExtended s = SoftExtended::FromBits(a);
  const auto operand = [&] { return Hex(a); };
  mismatches.Check("negate", operand, (-h).Bits(), (-s).Bits());
  mismatches.Check("Abs", operand, h.Abs().Bits(), s.Abs().Bits());
  mismatches.Check("ToDouble", operand, h.ToDouble(), s.ToDouble());
  mismatches.Check("ToFloat", operand, h.ToFloat(), s.ToFloat());
  mismatches.Check("IsNaN", operand, h.IsNaN(), s.IsNaN());
  mismatches.Check("IsInfinite", operand, h.IsInfinite(), s.IsInfinite());
  mismatches.Check("IsFinite", operand, h.IsFinite(), s.IsFinite());
  mismatches.Check("SignBit", operand, h.SignBit(), s.SignBit());
}

template <class Integer>
void CompareInteger(Mismatches& mismatches, Integer value) {
  const auto operand = [&] { return std::to_string(value); };
  mismatches.Check("integer", operand, HardExtended(value).Bits(), SoftExtended(value).Bits());
}

// Every integer type at its edges, then random values of every width.
void CompareIntegers(Mismatches& mismatches, OperandSource& source, long long count) {
  for (int shift = 0; shift < 64; ++shift) {
    const std::uint64_t power = std::uint64_t{1} << shift;
    for (const std::uint64_t u : {power - 1, power, power + 1, ~std::uint64_t{0} - power}) {
      CompareInteger(mismatches, static_cast<unsigned long long>(u));
      CompareInteger(mismatches, static_cast<long long>(u));
      CompareInteger(mismatches, static_cast<long long>(0 - u));
      CompareInteger(mismatches, static_cast<int>(u));
      CompareInteger(mismatches, static_cast<unsigned>(u));
    }
  }
  CompareInteger(mismatches, std::numeric_limits<int>::min());
  CompareInteger(mismatches, std::numeric_limits<int>::max());
  CompareInteger(mismatches, std::numeric_limits<long long>::min());
  CompareInteger(mismatches, std::numeric_limits<long long>::max());
  CompareInteger(mismatches, std::numeric_limits<unsigned long long>::max());
  CompareInteger(mismatches, std::numeric_limits<short>::min());
  CompareInteger(mismatches, std::numeric_limits<signed char>::min());
  CompareInteger(mismatches, std::numeric_limits<unsigned char>::max());
  CompareInteger(mismatches, true);
  for (long long i = 0; i < count; ++i) {
    const std::uint64_t u = source.Random() >> source.Below(64);
    CompareInteger(mismatches, static_cast<unsigned long long>(u));
    CompareInteger(mismatches, static_cast<long long>(u));
    CompareInteger(mismatches, static_cast<int>(u));
  }
}

long long ParseCount(const char* text) {
  char* end = nullptr;
  const long long value = std::strtoll(text, &end, 10);
  if (end == text || *end != '\0' || value < 0) {
    std::fprintf(stderr, "not a count: %s\n", text);
    std::exit(2);
  }
  return value;
}

}  // namespace

int main(int argc, char** argv) {
  buoyancy::SetProgramFloatingPointEnvironment();
  long long operands = 2000000;
  std::uint64_t seed = 20261215;
  if (const char* fromEnvironment = std::getenv("BUOYANCY_DIFFERENTIAL_OPERANDS"))
    operands = ParseCount(fromEnvironment);
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--operands" && i + 1 < argc) {
      operands = ParseCount(argv[++i]);
    } else if (argument == "--seed" && i + 1 < argc) {
      seed = static_cast<std::uint64_t>(ParseCount(argv[++i]));
    } else {
      std::fprintf(stderr, "usage: %s [--operands N] [--seed S]\n", argv[0]);
      return 2;
    }
  }
  constexpr unsigned short DefinedBits = 0x1F3F;  // bit 6 is reserved and reads back as 1
  if ((buoyancy::CurrentControlWord() & DefinedBits) !=
      (buoyancy::ProgramControlWord & DefinedBits)) {
    std::fprintf(stderr, "x87 control word is %04X, not %04X\n", buoyancy::CurrentControlWord(),
                 buoyancy::ProgramControlWord);
    return 1;
  }

  Mismatches mismatches;
  OperandSource source(seed);
  for (long long i = 0; i < operands; ++i) {
    const auto [a, b] = source.Pair();
    CompareBinary(mismatches, a, b);
    CompareBinary(mismatches, b, a);
    CompareUnary(mismatches, a);
  }
  CompareIntegers(mismatches, source, operands / 16);

  std::printf("%lld operand pairs (seed %" PRIu64 "), %lld results compared, %lld mismatches\n",
              operands, seed, mismatches.Checked(), mismatches.Count());
  return mismatches.Count() == 0 ? 0 : 1;
}

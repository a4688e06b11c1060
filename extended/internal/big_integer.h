#pragma once

// Exact unsigned integers for the decimal text: the scaling by powers of five that reading and
// writing an extended value exactly needs. Internal to the numbers library.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "extended_internals.h"

namespace buoyancy::internals {

// Bits in x: 0 for 0.
inline int BitLength64(std::uint64_t x) { return x == 0 ? 0 : 64 - __builtin_clzll(x); }

inline int BitLength128(U128 x) {
  const auto high = static_cast<std::uint64_t>(x >> 64);
  return high != 0 ? 64 + BitLength64(high) : BitLength64(static_cast<std::uint64_t>(x));
}

// Exact unsigned integers of up to 16,896 bits: enough for 2^16383 * 2^64 and 5^4950 * 2^64.
// Inline throughout: the conversions call these in their inner loops.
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
      const U128 product = static_cast<U128>(words_[i]) * factor + carry;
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
      const U128 sum = static_cast<U128>(Word(i)) + other.Word(i) + carry;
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

  // -1, 0 or 1 as a is below, equal to or above b.
  friend int Compare(const BigInt& a, const BigInt& b) {
    if (a.size_ != b.size_) return a.size_ < b.size_ ? -1 : 1;
    for (int i = a.size_ - 1; i >= 0; --i) {
      if (a.words_[i] != b.words_[i]) return a.words_[i] < b.words_[i] ? -1 : 1;
    }
    return 0;
  }

  int BitLength() const {
    return size_ == 0 ? 0 : (size_ - 1) * 64 + BitLength64(words_[size_ - 1]);
  }

  // floor(*this / 2^shift) mod 2^128.
  U128 Bits128(int shift) const {
    const int word = shift / 64;
    const int bit = shift % 64;
    U128 result = 0;
    for (int i = 2; i >= 0; --i) {
      const U128 w = Word(word + i);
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
inline constexpr int kLargestSmallPowerOfFive = 27;
constexpr std::array<std::uint64_t, kLargestSmallPowerOfFive + 1> MakeSmallPowersOfFive() {
  std::array<std::uint64_t, kLargestSmallPowerOfFive + 1> powers{};
  powers[0] = 1;
  for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 5;
  return powers;
}
inline constexpr auto kSmallPowersOfFive = MakeSmallPowersOfFive();

// The largest power of five any conversion needs: 5^4947 scales the smallest normal value up to
// sixteen digits.
inline constexpr int kLargestPowerOfFive = 4960;

// 5^n exactly, 0 <= n <= kLargestPowerOfFive.
BigInt PowerOfFive(int n);

}  // namespace buoyancy::internals

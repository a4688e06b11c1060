#pragma once

// The surface every Extended type offers, checked at compile time, so that a member the shared
// code uses but one type lacks fails every build, not only the build that selects that type.
//
//   explicit and exact from any integer up to 64 bits, constexpr; nothing wider (it would not be
//   exact), and nothing from or to a built-in floating type;
//   FromBits (two fields or ExtendedBits, constexpr for normal numbers) and Bits();
//   ToDouble()/ToFloat() correctly rounded; IsNaN, IsInfinite, IsFinite, SignBit, Abs;
//   + - * / and their assignments, unary -, and the six comparisons (false with a NaN).
//
// The hardware type's long double stays private: nothing outside hard_extended.h sees it.

#include <cstdint>
#include <type_traits>
#include <utility>

#include "extended_bits.h"
#include "extended_internals.h"

namespace buoyancy::internals {

// Op<T>, when it is well formed.
template <class T, template <class> class Op, class = void>
struct Detect : std::false_type {};
template <class T, template <class> class Op>
struct Detect<T, Op, std::void_t<Op<T>>> : std::true_type {
  using Type = Op<T>;
};
// Whether the expression Op<T> compiles and has exactly the type Result.
template <class Result, template <class> class Op, class T>
constexpr bool Yields() {
  if constexpr (Detect<T, Op>::value) {
    return std::is_same_v<typename Detect<T, Op>::Type, Result>;
  } else {
    return false;
  }
}

template <class T>
using BitsOf = decltype(std::declval<const T&>().Bits());
template <class T>
using ToDoubleOf = decltype(std::declval<const T&>().ToDouble());
template <class T>
using ToFloatOf = decltype(std::declval<const T&>().ToFloat());
template <class T>
using IsNaNOf = decltype(std::declval<const T&>().IsNaN());
template <class T>
using IsInfiniteOf = decltype(std::declval<const T&>().IsInfinite());
template <class T>
using IsFiniteOf = decltype(std::declval<const T&>().IsFinite());
template <class T>
using SignBitOf = decltype(std::declval<const T&>().SignBit());
template <class T>
using AbsOf = decltype(std::declval<const T&>().Abs());
template <class T>
using FromFields = decltype(T::FromBits(std::uint16_t{}, std::uint64_t{}));
template <class T>
using FromEncoding = decltype(T::FromBits(ExtendedBits{}));

template <class T>
using Sum = decltype(std::declval<T>() + std::declval<T>());
template <class T>
using Difference = decltype(std::declval<T>() - std::declval<T>());
template <class T>
using Product = decltype(std::declval<T>() * std::declval<T>());
template <class T>
using Quotient = decltype(std::declval<T>() / std::declval<T>());
template <class T>
using Negation = decltype(-std::declval<T>());
template <class T>
using AddTo = decltype(std::declval<T&>() += std::declval<T>());
template <class T>
using SubtractFrom = decltype(std::declval<T&>() -= std::declval<T>());
template <class T>
using MultiplyBy = decltype(std::declval<T&>() *= std::declval<T>());
template <class T>
using DivideBy = decltype(std::declval<T&>() /= std::declval<T>());

template <class T>
using Equal = decltype(std::declval<T>() == std::declval<T>());
template <class T>
using NotEqual = decltype(std::declval<T>() != std::declval<T>());
template <class T>
using Less = decltype(std::declval<T>() < std::declval<T>());
template <class T>
using LessOrEqual = decltype(std::declval<T>() <= std::declval<T>());
template <class T>
using Greater = decltype(std::declval<T>() > std::declval<T>());
template <class T>
using GreaterOrEqual = decltype(std::declval<T>() >= std::declval<T>());

// A way to the hardware's own long double would tie shared code to one type.
template <class T>
using NativeOf = decltype(std::declval<const T&>().Native());
template <class T>
using FromNative = decltype(T::FromNative(0.0L));

// Explicit (never implicit) construction from every integer type up to 64 bits.
template <class T, class... Integers>
constexpr bool ConstructsFromIntegers() {
  return (... && (std::is_constructible_v<T, Integers> && !std::is_convertible_v<Integers, T>));
}

// Neither an integer too wide to be exact nor a built-in floating type converts to T or back.
template <class T, class... Others>
constexpr bool RefusesOthers() {
  return (... && (!std::is_constructible_v<T, Others> && !std::is_convertible_v<T, Others>));
}

__extension__ typedef __int128 I128;

// Copied as bits, made empty: what every value type here is.
template <class T>
constexpr bool IsPlainValue() {
  return std::is_trivially_copyable_v<T> && std::is_default_constructible_v<T>;
}

// The surface in four parts, so that a failed check names the part.
template <class T>
inline constexpr bool kHasValueMembers =
    IsPlainValue<T>() && Yields<ExtendedBits, BitsOf, T>() && Yields<double, ToDoubleOf, T>() &&
    Yields<float, ToFloatOf, T>() && Yields<bool, IsNaNOf, T>() &&
    Yields<bool, IsInfiniteOf, T>() && Yields<bool, IsFiniteOf, T>() &&
    Yields<bool, SignBitOf, T>() && Yields<T, AbsOf, T>() && Yields<T, FromFields, T>() &&
    Yields<T, FromEncoding, T>();

template <class T>
inline constexpr bool kHasArithmetic =
    Yields<T, Sum, T>() && Yields<T, Difference, T>() && Yields<T, Product, T>() &&
    Yields<T, Quotient, T>() && Yields<T, Negation, T>() && Yields<T&, AddTo, T>() &&
    Yields<T&, SubtractFrom, T>() && Yields<T&, MultiplyBy, T>() && Yields<T&, DivideBy, T>();

template <class T>
inline constexpr bool kHasComparisons =
    Yields<bool, Equal, T>() && Yields<bool, NotEqual, T>() && Yields<bool, Less, T>() &&
    Yields<bool, LessOrEqual, T>() && Yields<bool, Greater, T>() &&
    Yields<bool, GreaterOrEqual, T>();

template <class T>
inline constexpr bool kConvertsOnlyExactly =
    !Detect<T, NativeOf>::value && !Detect<T, FromNative>::value &&
    ConstructsFromIntegers<T, bool, char, signed char, unsigned char, short, unsigned short, int,
                           unsigned, long, unsigned long, long long, unsigned long long>() &&
    RefusesOthers<T, I128, U128, float, double, long double>();

// Constants are made at compile time: from integers and from bits.
template <class T>
inline constexpr bool kMakesConstants =
    (static_cast<void>(T(-7)), static_cast<void>(T::FromBits(0x4002, 0x9CCCCCCCCCCCCCCDULL)),
     static_cast<void>(T::FromBits(ExtendedBits{0x3FFB, 0xCCCCCCCCCCCCCCCDULL})), true);

}  // namespace buoyancy::internals

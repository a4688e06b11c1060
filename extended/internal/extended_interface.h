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

// Expect<R>(e) compiles only where e has exactly the type R (R& for an lvalue).
template <class R, class U>
auto Expect(U&&) -> std::enable_if_t<std::is_same_v<R, U>, int>;

// Each returns std::true_type where every expression in it compiles with the type given.
template <class T>
auto ValueMembers(const T& x)
    -> decltype(Expect<ExtendedBits>(x.Bits()), Expect<double>(x.ToDouble()),
                Expect<float>(x.ToFloat()), Expect<bool>(x.IsNaN()), Expect<bool>(x.IsInfinite()),
                Expect<bool>(x.IsFinite()), Expect<bool>(x.SignBit()), Expect<T>(x.Abs()),
                Expect<T>(T::FromBits(std::uint16_t{}, std::uint64_t{})),
                Expect<T>(T::FromBits(ExtendedBits{})), std::true_type{});
template <class T>
std::false_type ValueMembers(...);

template <class T>
auto Arithmetic(T a, T& b)
    -> decltype(Expect<T>(a + b), Expect<T>(a - b), Expect<T>(std::declval<T>() * a),
                Expect<T>(a / b), Expect<T>(-a), Expect<T&>(b += a), Expect<T&>(b -= a),
                Expect<T&>(b *= a), Expect<T&>(b /= a), std::true_type{});
template <class T>
std::false_type Arithmetic(...);

template <class T>
auto Comparisons(T a)
    -> decltype(Expect<bool>(a == a), Expect<bool>(a != a), Expect<bool>(a < a),
                Expect<bool>(a <= a), Expect<bool>(a > a), Expect<bool>(a >= a), std::true_type{});
template <class T>
std::false_type Comparisons(...);

// A way to the hardware's own long double would tie shared code to one type.
template <class T>
auto NativeAccess(const T& x) -> decltype(x.Native(), std::true_type{});
template <class T>
std::false_type NativeAccess(...);
template <class T>
auto NativeConstruction(int) -> decltype(T::FromNative(0.0L), std::true_type{});
template <class T>
std::false_type NativeConstruction(...);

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
inline constexpr bool kHasValueMembers = IsPlainValue<T>() &&
                                         decltype(ValueMembers<T>(std::declval<const T&>()))::value;

template <class T>
inline constexpr bool kHasArithmetic =
    decltype(Arithmetic<T>(std::declval<T>(), std::declval<T&>()))::value;

template <class T>
inline constexpr bool kHasComparisons = decltype(Comparisons<T>(std::declval<T>()))::value;

template <class T>
inline constexpr bool kConvertsOnlyExactly =
    !decltype(NativeAccess<T>(std::declval<const T&>()))::value &&
    !decltype(NativeConstruction<T>(0))::value &&
    ConstructsFromIntegers<T, bool, char, signed char, unsigned char, short, unsigned short, int,
                           unsigned, long, unsigned long, long long, unsigned long long>() &&
    RefusesOthers<T, I128, U128, float, double, long double>();

// Constants are made at compile time: from integers and from bits.
template <class T>
inline constexpr bool kMakesConstants =
    (static_cast<void>(T(-7)), static_cast<void>(T::FromBits(0x4002, 0x9CCCCCCCCCCCCCCDULL)),
     static_cast<void>(T::FromBits(ExtendedBits{0x3FFB, 0xCCCCCCCCCCCCCCCDULL})), true);

}  // namespace buoyancy::internals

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

template <class T, class = void>
struct HasValueMembers : std::false_type {};
template <class T>
struct HasValueMembers<
    T, std::void_t<
           decltype(std::declval<const T&>().Bits()), decltype(std::declval<const T&>().ToDouble()),
           decltype(std::declval<const T&>().ToFloat()), decltype(std::declval<const T&>().IsNaN()),
           decltype(std::declval<const T&>().IsInfinite()),
           decltype(std::declval<const T&>().IsFinite()),
           decltype(std::declval<const T&>().SignBit()), decltype(std::declval<const T&>().Abs()),
           decltype(T::FromBits(std::uint16_t{}, std::uint64_t{})),
           decltype(T::FromBits(ExtendedBits{}))>>
    : std::bool_constant<
          std::is_same_v<decltype(std::declval<const T&>().Bits()), ExtendedBits> &&
          std::is_same_v<decltype(std::declval<const T&>().ToDouble()), double> &&
          std::is_same_v<decltype(std::declval<const T&>().ToFloat()), float> &&
          std::is_same_v<decltype(std::declval<const T&>().IsNaN()), bool> &&
          std::is_same_v<decltype(std::declval<const T&>().IsInfinite()), bool> &&
          std::is_same_v<decltype(std::declval<const T&>().IsFinite()), bool> &&
          std::is_same_v<decltype(std::declval<const T&>().SignBit()), bool> &&
          std::is_same_v<decltype(std::declval<const T&>().Abs()), T> &&
          std::is_same_v<decltype(T::FromBits(std::uint16_t{}, std::uint64_t{})), T> &&
          std::is_same_v<decltype(T::FromBits(ExtendedBits{})), T>> {};

template <class T, class = void>
struct HasArithmetic : std::false_type {};
template <class T>
struct HasArithmetic<
    T, std::void_t<decltype(std::declval<T>() + std::declval<T>()),
                   decltype(std::declval<T>() - std::declval<T>()),
                   decltype(std::declval<T>() * std::declval<T>()),
                   decltype(std::declval<T>() / std::declval<T>()), decltype(-std::declval<T>()),
                   decltype(std::declval<T&>() += std::declval<T>()),
                   decltype(std::declval<T&>() -= std::declval<T>()),
                   decltype(std::declval<T&>() *= std::declval<T>()),
                   decltype(std::declval<T&>() /= std::declval<T>())>>
    : std::bool_constant<std::is_same_v<decltype(std::declval<T>() + std::declval<T>()), T> &&
                         std::is_same_v<decltype(std::declval<T>() - std::declval<T>()), T> &&
                         std::is_same_v<decltype(std::declval<T>() * std::declval<T>()), T> &&
                         std::is_same_v<decltype(std::declval<T>() / std::declval<T>()), T> &&
                         std::is_same_v<decltype(-std::declval<T>()), T> &&
                         std::is_same_v<decltype(std::declval<T&>() += std::declval<T>()), T&> &&
                         std::is_same_v<decltype(std::declval<T&>() -= std::declval<T>()), T&> &&
                         std::is_same_v<decltype(std::declval<T&>() *= std::declval<T>()), T&> &&
                         std::is_same_v<decltype(std::declval<T&>() /= std::declval<T>()), T&>> {};

template <class T, class = void>
struct HasComparisons : std::false_type {};
template <class T>
struct HasComparisons<T, std::void_t<decltype(std::declval<T>() == std::declval<T>()),
                                     decltype(std::declval<T>() != std::declval<T>()),
                                     decltype(std::declval<T>() < std::declval<T>()),
                                     decltype(std::declval<T>() <= std::declval<T>()),
                                     decltype(std::declval<T>() > std::declval<T>()),
                                     decltype(std::declval<T>() >= std::declval<T>())>>
    : std::bool_constant<std::is_same_v<decltype(std::declval<T>() == std::declval<T>()), bool> &&
                         std::is_same_v<decltype(std::declval<T>() != std::declval<T>()), bool> &&
                         std::is_same_v<decltype(std::declval<T>() < std::declval<T>()), bool> &&
                         std::is_same_v<decltype(std::declval<T>() <= std::declval<T>()), bool> &&
                         std::is_same_v<decltype(std::declval<T>() > std::declval<T>()), bool> &&
                         std::is_same_v<decltype(std::declval<T>() >= std::declval<T>()), bool>> {};

// A way to the hardware's own long double, which would tie shared code to one type.
template <class T, class = void>
struct HasNativeAccess : std::false_type {};
template <class T>
struct HasNativeAccess<T, std::void_t<decltype(std::declval<const T&>().Native())>>
    : std::true_type {};
template <class T, class = void>
struct HasNativeConstruction : std::false_type {};
template <class T>
struct HasNativeConstruction<T, std::void_t<decltype(T::FromNative(0.0L))>> : std::true_type {};

// Explicit (never implicit) construction from every integer type up to 64 bits.
template <class T, class... Integers>
constexpr bool ConstructsFromIntegers() {
  return ((std::is_constructible_v<T, Integers> && !std::is_convertible_v<Integers, T>)&&...);
}

// Neither an integer too wide to be exact nor a built-in floating type converts to T or back.
template <class T, class... Others>
constexpr bool RefusesOthers() {
  return ((!std::is_constructible_v<T, Others> && !std::is_convertible_v<T, Others>)&&...);
}

__extension__ typedef __int128 I128;

template <class T>
inline constexpr bool kOffersExtendedInterface =
    std::is_trivially_copyable_v<T>&& std::is_default_constructible_v<T>&&
        HasValueMembers<T>::value&& HasArithmetic<T>::value&& HasComparisons<T>::value &&
    !HasNativeAccess<T>::value && !HasNativeConstruction<T>::value &&
    ConstructsFromIntegers<T, bool, char, signed char, unsigned char, short, unsigned short, int,
                           unsigned, long, unsigned long, long long, unsigned long long>() &&
    RefusesOthers<T, I128, U128, float, double, long double>();

// Constants are made at compile time: from integers and from bits.
template <class T>
inline constexpr bool kMakesConstants =
    (static_cast<void>(T(-7)), static_cast<void>(T::FromBits(0x4002, 0x9CCCCCCCCCCCCCCDULL)),
     static_cast<void>(T::FromBits(ExtendedBits{0x3FFB, 0xCCCCCCCCCCCCCCCDULL})), true);

}  // namespace buoyancy::internals

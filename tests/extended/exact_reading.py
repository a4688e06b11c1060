#!/usr/bin/env python3
"""Exact model of how a decimal text is read, for working out expected encodings by hand.

Every digit is gathered as acc = acc * 10 + digit, each operation rounded to the 64-bit
extended mantissa (ties to even); an accumulator beyond the largest finite value refuses the
text. The digits are then multiplied once by the extended value nearest 10^n, or divided by it;
beyond 10^4932 the divisor goes as 10^4900 until at most 10^4900 is left. Exact rational
arithmetic throughout, so it shares nothing with the library but the rule.

    exact_reading.py TEXT...        one line per text: the encoding as SSSS:MMMMMMMMMMMMMMMM, or
                                    "refused" (texts use ',' as separator; the shape is not checked)
"""
import sys
from fractions import Fraction

BIAS = 16383
MIN_NORMAL = Fraction(1, 2 ** (BIAS - 1))  # 2^-16382
QUANTUM_EXPONENT = -(BIAS - 1) - 63  # the denormals' unit: 2^-16445
LARGEST = Fraction((2 ** 64 - 1) * 2 ** (BIAS - 63))  # (2^64 - 1) * 2^16320
INFINITY = None


def floor_log2(x):
    e = x.numerator.bit_length() - x.denominator.bit_length()
    if Fraction(2) ** e > x:
        e -= 1
    elif Fraction(2) ** (e + 1) <= x:
        e += 1
    return e


def rounded(x):
    """x >= 0 rounded to the extended format, ties to even; INFINITY past the largest value."""
    if x is INFINITY:
        return INFINITY
    x = Fraction(x)
    if x == 0:
        return x
    quantum = max(floor_log2(x) - 63, QUANTUM_EXPONENT)
    scaled = x / Fraction(2) ** quantum
    m = scaled.numerator // scaled.denominator
    rest = scaled - m
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and m % 2 == 1):
        m += 1
    value = m * Fraction(2) ** quantum
    return INFINITY if value > LARGEST else value


def rounded_integer(n):
    """A non-negative integer rounded to 64 significant bits (integers never reach denormals)."""
    length = n.bit_length()
    if length <= 64:
        return n
    shift = length - 64
    m, rest, half = n >> shift, n & ((1 << shift) - 1), 1 << (shift - 1)
    if rest > half or (rest == half and m % 2 == 1):
        m += 1
    return m << shift


_powers = {}


def power_of_ten(n):
    if n > 4932:
        return INFINITY
    if n not in _powers:
        _powers[n] = rounded(Fraction(10) ** n)
    return _powers[n]


def read(text):
    """The value of a text as a (negative, Fraction) pair, or None when it is refused."""
    text = text.strip(" ")
    negative = text.startswith("-")
    text = text.lstrip("+-")
    mantissa, _, exponent_text = text.upper().partition("E")
    exponent = int(exponent_text) if exponent_text.lstrip("+-") else 0
    if abs(exponent) >= 5000:
        return None
    whole, _, fraction = mantissa.partition(",")
    largest = int(LARGEST)
    acc = 0
    for c in whole + fraction:
        acc = rounded_integer(rounded_integer(acc * 10) + int(c))
        if acc > largest:
            return None
    exponent -= len(fraction)
    if acc == 0:
        return negative, Fraction(0)
    result = Fraction(acc)
    if exponent >= 0:
        power = power_of_ten(exponent)
        result = INFINITY if power is INFINITY else rounded(result * power)
    else:
        n = -exponent
        if n > 4932:
            while n > 4900 and result != 0:
                result = rounded(result / power_of_ten(4900))
                n -= 4900
        result = rounded(result / power_of_ten(n))
    if result is INFINITY:
        return None
    return negative, result


def encoding(negative, value):
    sign = 0x8000 if negative else 0
    if value == 0:
        return sign, 0
    if value < MIN_NORMAL:
        return sign, int(value / Fraction(2) ** QUANTUM_EXPONENT)
    e = floor_log2(value)
    return sign | (e + BIAS), int(value / Fraction(2) ** (e - 63))


def main():
    for text in sys.argv[1:]:
        value = read(text)
        if value is None:
            print("refused")
        else:
            print("%04X:%016X" % encoding(*value))


if __name__ == "__main__":
    main()

// Displayed values that walk towards their targets by fixed steps, one step per update or draw.
//
// step_needle: the needle and pointer rule of the flight deck: by 10 while 10 or more away, by 1
// while 1 to 10 away, and onto the target from closer than 1.
// slew_toward: by at most `max_step` (the quantity needles' 10 per update, the reference markers'
// one unit per draw), landing exactly on the target.
//
// Digit drums: a readout of whole digits shows each with place_digit(v, factor), the factor
// picking the place (0.1000001 the last digit, 0.0100001 the one before, ...; a hair above the
// power of ten so that exact decimals never truncate a digit low). A rolling readout turns its
// lowest drum smoothly (lowest_drum) and each drum above rolls on with the one below while that
// one passes from 9 to 10 (drum_with_carry), as a mechanical counter does; whole_digit gives such a
// drum's digit from the whole part of the value. Readouts of host values
// in BCD take their digits with bcd_digit.
#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <type_traits>

namespace jet {

inline constexpr double kNeedleCoarseStep = 10.0;
inline constexpr double kNeedleFineStep = 1.0;

template <class T>
requires std::is_arithmetic_v<T>
constexpr T step_needle(T shown, T target) {
    const double away = static_cast<double>(target) - static_cast<double>(shown);
    if (away >= kNeedleCoarseStep) return static_cast<T>(shown + static_cast<T>(kNeedleCoarseStep));
    if (away <= -kNeedleCoarseStep) return static_cast<T>(shown - static_cast<T>(kNeedleCoarseStep));
    if (away >= kNeedleFineStep) return static_cast<T>(shown + static_cast<T>(kNeedleFineStep));
    if (away <= -kNeedleFineStep) return static_cast<T>(shown - static_cast<T>(kNeedleFineStep));
    return target;
}

template <class T>
requires std::is_arithmetic_v<T>
constexpr T slew_toward(T shown, T target, T max_step) {
    if (target > shown) return target - shown > max_step ? static_cast<T>(shown + max_step) : target;
    if (target < shown) return shown - target > max_step ? static_cast<T>(shown - max_step) : target;
    return target;
}

// The part of x after the point, with the sign of x, as std::modf gives it. Below 2^52 a double
// converts to a whole int64_t exactly and x less that whole part is exact, so this needs no library
// call; copysign gives a whole x its signed zero. Larger values, infinities and NaN take modf.
inline double fraction(double x) {
    if (std::fabs(x) < 0x1p52) return std::copysign(x - static_cast<double>(static_cast<int64_t>(x)), x);
    double whole = 0.0;
    return std::modf(x, &whole);
}

// std::fmod(x, y) for a y above 0: x itself while it lies within (-y, y), as fmod gives it there,
// without the library call.
inline double fmod_within(double x, double y) {
    return std::fabs(x) < y ? x : std::fmod(x, y);
}

// The whole digit 0..9 of v at the place `factor` picks: trunc(fraction(v * factor) * 10). Below
// 2^31 both truncations are int32_t conversions (exact there), and the digit takes the sign of
// v * factor as the fraction does, a zero digit included.
inline double place_digit(double v, double factor) {
    const double x = v * factor;
    if (std::fabs(x) < 0x1p31) {
        const double tenths = (x - static_cast<double>(static_cast<int32_t>(x))) * 10.0;
        return std::copysign(static_cast<double>(static_cast<int32_t>(tenths)), x);
    }
    return std::trunc(fraction(x) * 10.0);
}

// place_digit of every whole number below N at one place, worked out once when the module loads:
// a readout of a small whole number takes its digit from the table, anything else is worked out.
template <int32_t N>
struct WholePlaceDigits {
    double factor;
    double digit[N];
    explicit WholePlaceDigits(double place) : factor(place), digit{} {
        for (int32_t v = 0; v < N; ++v) digit[v] = place_digit(static_cast<double>(v), factor);
    }
    double operator()(int32_t v) const {
        return v >= 0 && v < N ? digit[v] : place_digit(static_cast<double>(v), factor);
    }
    // A double that holds a whole number from 1 up takes the table too (0 is worked out, as -0
    // has a digit of its own).
    double operator()(double v) const {
        if (v >= 1.0 && v < N) {
            const auto whole = static_cast<int32_t>(v);
            if (static_cast<double>(whole) == v) return digit[whole];
        }
        return place_digit(v, factor);
    }
};

// Digit `place` (0 units, 1 tens, 2 hundreds, ...) of the whole part of v's magnitude, taken on the
// whole number itself, so that no whole value reads a digit low (as 1200 / 1000 - 1 = 0.19999...
// would).
inline double whole_digit(double v, int place) {
    double whole = std::trunc(std::fabs(v));
    // Below 2^53 the whole number is an exact integer and each truncated division by 10 equals the
    // integer one, so the digit comes from integer arithmetic; larger values, infinities and NaN
    // take the doubles.
    if (whole < 0x1p53) {
        auto n = static_cast<uint64_t>(whole);
        for (int k = 0; k < place; ++k) n /= 10;
        return static_cast<double>(n % 10);
    }
    for (int k = 0; k < place; ++k) whole = std::trunc(whole / 10.0);
    return std::fmod(whole, 10.0);
}

inline constexpr double kLowestDrumTop = 9.999999;

// The last digit of v with its fraction, kept below 10 so that the strip never shows past its end.
inline double lowest_drum(double v) {
    return std::clamp(fraction(v / 10.0) * 10.0, 0.0, kLowestDrumTop);
}

// A drum showing `digit` that rolls on by the part of the drum below it beyond 9.
inline double drum_with_carry(double digit, double lower_drum) {
    return lower_drum > 9.0 ? digit + (lower_drum - 9.0) : digit;
}

// Digit `place` (0 the last) of a value the host keeps as four BCD digits in a number (radio
// frequencies, the transponder code): one nibble of its whole part. A value outside 0..0xFFFF
// reads 0 in every place.
inline double bcd_digit(double value, int place) {
    if (!(value >= 0.0 && value <= 65535.0) || place < 0 || place > 3) return 0.0;
    return static_cast<double>((static_cast<uint32_t>(value) >> (4 * place)) & 0xFu);
}

// A readout worked out from one value alone, kept with the bits of the value it came from: while
// the value stays the same bit for bit (0 against -0, or another NaN, counts as a change) the kept
// result stands, and it is worked out again only when the value moves. As the result depends on
// nothing else, it cannot be out of date.
template <class Result>
struct KeptReadout {
    bool valid = false;
    uint64_t bits = 0;
    Result result{};

    template <class Compute>
    const Result& of(double value, Compute compute) {
        const auto value_bits = std::bit_cast<uint64_t>(value);
        if (!valid || value_bits != bits) {
            result = compute(value);
            bits = value_bits;
            valid = true;
        }
        return result;
    }
};

}  // namespace jet

// Needles walk towards their targets: by 10 while 10 or more away, by 1 while 1 to 10 away, onto the
// target from closer; and the bounded slew.
#include "aircraft/engine_panels/needles.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

struct StepCase {
    double shown;
    double target;
    double next;
};

constexpr StepCase kStepCases[] = {
    {0, 100, 10}, {0, 10, 10},  {0, 9.99, 1},  {0, 1, 1},       {0, 0.99, 0.99},
    {0, 0, 0},    {100, 0, 90}, {10, 0, 0},    {9.5, 0, 8.5},   {1, 0, 0},
    {0.4, 0, 0},  {-5, 5, 5},   {-20, 5, -10}, {250, 240, 240}, {250, 241, 249},
};

TEST(Needles, StepByTenThenByOneThenOntoTheTarget) {
    for (const StepCase& c : kStepCases) {
        EXPECT_DOUBLE_EQ(jet::step_needle(c.shown, c.target), c.next) << c.shown << " -> " << c.target;
    }
}

TEST(Needles, AWalkFromFarAwayEndsExactlyOnTheTarget) {
    double shown = 0;
    int updates = 0;
    while (shown != 123.4 && updates < 100) {
        shown = jet::step_needle(shown, 123.4);
        ++updates;
    }
    EXPECT_EQ(shown, 123.4);
    EXPECT_EQ(updates, 12 + 3 + 1) << "twelve tens, three ones, then the rest";
}

TEST(Needles, IntegerNeedles) {
    EXPECT_EQ(jet::step_needle<int32_t>(0, 25), 10);
    EXPECT_EQ(jet::step_needle<int32_t>(20, 25), 21);
    EXPECT_EQ(jet::step_needle<int32_t>(25, 25), 25);
    EXPECT_EQ(jet::step_needle<int32_t>(25, -25), 15);
}

struct SlewCase {
    double shown;
    double target;
    double max_step;
    double next;
};

constexpr SlewCase kSlewCases[] = {
    {0, 100, 10, 10}, {95, 100, 10, 100}, {100, 0, 10, 90},   {5, 0, 10, 0},
    {7, 7, 10, 7},    {150, 151, 1, 151}, {150, 148, 1, 149},
};

TEST(Needles, SlewByAtMostTheStepLandingOnTheTarget) {
    for (const SlewCase& c : kSlewCases) {
        EXPECT_DOUBLE_EQ(jet::slew_toward(c.shown, c.target, c.max_step), c.next)
            << c.shown << " -> " << c.target << " by " << c.max_step;
    }
    EXPECT_EQ(jet::slew_toward<uint16_t>(3, 0, 10), 0);
    EXPECT_EQ(jet::slew_toward<uint16_t>(30, 0, 10), 20);
}

// The digit helpers give the C library's results bit for bit: signed zeros, the largest doubles,
// infinities and NaN included.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kDigitInputs[] = {
    0.0,
    -0.0,
    0.25,
    -0.25,
    1.0,
    -1.0,
    9.999999,
    10.0,
    -10.0,
    123.456,
    -123.45,
    359.999,
    360.0,
    -360.0,
    0x1p52 - 0.5,
    -(0x1p52 - 0.5),
    0x1p52,
    -0x1p52,
    0x1p53,
    0x1p53 + 2,
    9007199254740993.0,
    1e300,
    -1e300,
    0x1p-1074,
    -0x1p-1074,
    std::numeric_limits<double>::max(),
    kInf,
    -kInf,
    kNaN,
    -kNaN,
};

uint64_t bits(double x) {
    return std::bit_cast<uint64_t>(x);
}

TEST(Needles, FractionIsModfBitForBit) {
    for (const double x : kDigitInputs) {
        double whole = 0.0;
        EXPECT_EQ(bits(jet::fraction(x)), bits(std::modf(x, &whole))) << x;
    }
}

TEST(Needles, PlaceDigitIsTheTruncatedTenthOfTheFractionBitForBit) {
    for (const double factor : {1.0, 0.1000001, 0.0100001, 0.0010001, 0.000010000001, 1e-300, 1e300}) {
        for (const double x : kDigitInputs) {
            double whole = 0.0;
            const double expected = std::trunc(std::modf(x * factor, &whole) * 10.0);
            EXPECT_EQ(bits(jet::place_digit(x, factor)), bits(expected)) << x << " " << factor;
        }
    }
    for (double x = -2.5e9; x < 2.5e9; x += 12345.678) {
        double whole = 0.0;
        ASSERT_EQ(bits(jet::place_digit(x, 0.0010001)),
                  bits(std::trunc(std::modf(x * 0.0010001, &whole) * 10.0)))
            << x;
    }
    EXPECT_EQ(jet::place_digit(359.0, 0.0010001), 3.0);
    EXPECT_EQ(jet::place_digit(359.0, 0.0100001), 5.0);
    EXPECT_EQ(jet::place_digit(359.0, 0.1000001), 9.0);
}

// The table of a place holds place_digit of every whole number in it; outside it the digit is
// worked out the same way.
TEST(Needles, WholePlaceDigitsAreThePlaceDigits) {
    const jet::WholePlaceDigits<281> tens{0.0100001};
    for (int32_t v = -300; v <= 600; ++v)
        EXPECT_EQ(bits(tens(v)), bits(jet::place_digit(static_cast<double>(v), 0.0100001))) << v;
    for (int32_t v : {INT32_MIN, -1, INT32_MAX})
        EXPECT_EQ(bits(tens(v)), bits(jet::place_digit(static_cast<double>(v), 0.0100001))) << v;
    for (const double x : kDigitInputs) EXPECT_EQ(bits(tens(x)), bits(jet::place_digit(x, 0.0100001))) << x;
    for (const double x : {1.0, 7.0, 99.5, 214.0, 280.0, 280.25, 281.0, 359.999, -214.0})
        EXPECT_EQ(bits(tens(x)), bits(jet::place_digit(x, 0.0100001))) << x;
    EXPECT_EQ(tens(214), 1.0);
    EXPECT_EQ(jet::WholePlaceDigits<256>{0.1000001}(59), 9.0);
}

TEST(Needles, FmodWithinIsFmodBitForBit) {
    for (const double y : {10.0, 360.0}) {
        for (const double x : kDigitInputs)
            EXPECT_EQ(bits(jet::fmod_within(x, y)), bits(std::fmod(x, y))) << x;
    }
}

// Digit `place` of the whole part, by the doubles as the readouts always took it.
double whole_digit_by_doubles(double v, int place) {
    double whole = std::trunc(std::fabs(v));
    for (int k = 0; k < place; ++k) whole = std::trunc(whole / 10.0);
    return std::fmod(whole, 10.0);
}

TEST(Needles, WholeDigitIsTheDigitOfTheWholePartBitForBit) {
    for (const double x : kDigitInputs) {
        for (int place = 0; place <= 4; ++place)
            EXPECT_EQ(bits(jet::whole_digit(x, place)), bits(whole_digit_by_doubles(x, place)))
                << x << " " << place;
    }
    EXPECT_EQ(jet::whole_digit(1200.0, 3), 1.0);
    EXPECT_EQ(jet::whole_digit(-987.6, 0), 7.0);
    EXPECT_EQ(jet::whole_digit(-987.6, 2), 9.0);
}

// A kept readout is worked out again whenever its value differs bit for bit from the last one, and
// only then: a run of values with the count of work-outs each one must have made by then.
TEST(Needles, KeptReadoutWorksOutAgainOnlyWhenTheValueMoves) {
    struct Step {
        double value;
        int worked_out;  // work-outs so far
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Step steps[] = {
        {0.0, 1},    {0.0, 1}, {-0.0, 2}, {-0.0, 2}, {0.0, 3},    {123.45, 4},
        {123.45, 4}, {nan, 5}, {nan, 5},  {-nan, 6}, {123.45, 7}, {std::nextafter(123.45, 200.0), 8},
    };
    int calls = 0;
    jet::KeptReadout<double> kept;
    for (const Step& step : steps) {
        const double result = kept.of(step.value, [&calls](double v) {
            ++calls;
            return v * 2.0;
        });
        EXPECT_EQ(calls, step.worked_out) << step.value;
        EXPECT_EQ(bits(result), bits(step.value * 2.0)) << step.value;
    }
}

}  // namespace

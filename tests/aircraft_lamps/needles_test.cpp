// Needles walk towards their targets: by 10 while 10 or more away, by 1 while 1 to 10 away, onto the
// target from closer; and the bounded slew.
#include "aircraft/engine_panels/needles.h"

#include <gtest/gtest.h>

#include <cstdint>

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

}  // namespace

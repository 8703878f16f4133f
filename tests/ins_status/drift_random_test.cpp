// The drift pool and its seeding, a unit's drift rate, and the random-number routines on the
// stand-in's exact clock.
#include <cstdint>
#include <vector>

#include "tests/ins_status/status_fixture.h"

namespace status_test {
namespace {

// The run-time generator the stand-in plays: the Windows one.
struct RuntimeRand {
    uint32_t seed;
    int32_t Next() {
        seed = seed * 214013u + 2531011u;
        return static_cast<int32_t>((seed >> 16) & 0x7fff);
    }
};

class DriftRandom : public StatusTest {
protected:
    static std::vector<uint32_t> SleepsSince(size_t from) {
        const std::vector<uint32_t>& log = plat::standin::sleep_log();
        return std::vector<uint32_t>(log.begin() + static_cast<std::ptrdiff_t>(from), log.end());
    }
};

// A draw takes two numbers of the generator and the counter's low bits, and never sleeps.
uint32_t ExpectedDraw(RuntimeRand& r, uint32_t counter) {
    const uint32_t high = static_cast<uint32_t>(r.Next());
    const uint32_t low = static_cast<uint32_t>(r.Next());
    return ((high << 15 | low) % 1000 + counter % 1000) % 1000;
}

TEST_F(DriftRandom, DrawsNeverSleepAndTheGeneratorIsReseededEveryTenthDraw) {
    plat::standin::set_whole_ms_counter(true);
    plat::standin::advance_ms(1234);
    const uint32_t counter = static_cast<uint32_t>(plat::performance_counter());
    const size_t from = plat::standin::sleep_log().size();
    RuntimeRand r{plat::wall_time() % 100};
    std::vector<uint32_t> draws;
    for (int i = 0; i < 20; ++i) draws.push_back(RandomThousand());
    EXPECT_TRUE(SleepsSince(from).empty());
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(draws[i], ExpectedDraw(r, counter)) << i;
        EXPECT_LT(draws[i], 1000u);
        EXPECT_EQ(draws[i + 10], draws[i]) << i;  // the same wall second, the counter standing still
    }
}

TEST_F(DriftRandom, TheReseedTakesTheWallSecondsModulo100) {
    plat::standin::set_whole_ms_counter(true);
    for (int i = 0; i < 10; ++i) RandomThousand();
    plat::standin::advance_ms(37000);
    const uint32_t seconds = plat::wall_time();
    RuntimeRand r{seconds % 100};
    EXPECT_EQ(RandomThousand(), ExpectedDraw(r, static_cast<uint32_t>(plat::performance_counter())));
}

// Switching the three units on draws eleven numbers at one instant: every value 0..999 comes up
// about equally often over many such draws, and none of them waits.
TEST_F(DriftRandom, DrawsAreEvenOverTheirRange) {
    int counts[10] = {};
    const size_t from = plat::standin::sleep_log().size();
    for (int i = 0; i < 20000; ++i) {
        const uint32_t d = RandomThousand();
        ASSERT_LT(d, 1000u);
        ++counts[d / 100];
        if (i % 10 == 9) plat::standin::advance_ms(1000);
    }
    for (int c : counts) EXPECT_NEAR(c, 2000, 300);
    EXPECT_TRUE(SleepsSince(from).empty());
}

TEST_F(DriftRandom, RandomFractionFollowsTheWallClocksMilliseconds) {
    plat::standin::clock().ms = 0;
    EXPECT_DOUBLE_EQ(RandomFraction(), 0.001);
    plat::standin::clock().ms = 499;
    EXPECT_DOUBLE_EQ(RandomFraction(), 0.5);
    plat::standin::clock().ms = 12999;
    EXPECT_DOUBLE_EQ(RandomFraction(), 1.0);
}

TEST_F(DriftRandom, DirectionsAreSpreadRoundTheCompassFromTheWallClock) {
    struct Case {
        uint64_t ms;
        uint32_t d1, d2, d3;
    };
    const Case cases[] = {
        {345, 345, 80, 212},    // s = 45 + 50 = 95; 440 and 572 taken modulo 360
        {1100, 100, 200, 330},  // s = 100 % 150; 100 + 100 + 130
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ms);
        plat::standin::clock().ms = c.ms;
        const size_t from = plat::standin::sleep_log().size();
        SeedDriftDirections();
        EXPECT_TRUE(SleepsSince(from).empty());
        EXPECT_EQ(ins_state.DriftSeeds[0], c.d1);
        EXPECT_EQ(ins_state.DriftSeeds[1], c.d2);
        EXPECT_EQ(ins_state.DriftSeeds[2], c.d3);
        for (uint32_t id = 1; id <= 3; ++id) {
            SetDriftDirection(Unit(id));
            EXPECT_EQ(Unit(id).DriftDirection, static_cast<int32_t>(ins_state.DriftSeeds[id - 1]));
        }
    }
}

// At a millisecond count that is a whole multiple of 360 the first direction is drawn from the generator
// (1..359), at once; the spread s still comes from the clock (0 % 150 = 0, so 50).
TEST_F(DriftRandom, AClockGivingNoDirectionDrawsOneWithoutWaiting) {
    plat::standin::clock().ms = 7000;  // the wall clock at millisecond 0
    plat::c_srand(7);
    RuntimeRand r{7};
    const uint32_t d1 = 1 + static_cast<uint32_t>(r.Next()) % 359;
    const size_t from = plat::standin::sleep_log().size();
    SeedDriftDirections();
    EXPECT_TRUE(SleepsSince(from).empty());
    auto wrapped = [](uint32_t v) { return v > 360 ? v % 360 : v; };
    EXPECT_EQ(ins_state.DriftSeeds[0], d1);
    EXPECT_EQ(ins_state.DriftSeeds[1], wrapped(d1 + 50));
    EXPECT_EQ(ins_state.DriftSeeds[2], wrapped(d1 + 50 + 155));
}

TEST_F(DriftRandom, ThePoolRatesAreAllFreeAfterSeeding) {
    plat::standin::set_whole_ms_counter(true);
    ins_state.DriftRateTaken[1] = 1;
    SeedDriftRates();
    for (uint32_t taken : ins_state.DriftRateTaken) EXPECT_EQ(taken, 0u);
    // Rate 1 lies half way between the other two; rate 2 is at most half a metre per tick.
    const double* r = ins_state.DriftRates;
    EXPECT_DOUBLE_EQ(r[1], r[2] + (r[0] - r[2]) * 0.5);
    EXPECT_LE(r[2], 0.4995);
    EXPECT_LE(r[0], 0.999 + 0.4995);
}

TEST_F(DriftRandom, EachUnitTakesItsOwnRateFromThePool) {
    ins_state.DriftRates[0] = 0.3;
    ins_state.DriftRates[1] = 0.2;
    ins_state.DriftRates[2] = 0.1;
    plat::standin::clock().ms = 0;  // a fraction of 0.001: the first pick is rate 0
    for (uint32_t id = 1; id <= 3; ++id) PickDriftRate(Unit(id));
    EXPECT_DOUBLE_EQ(Unit(1).DriftRate, 0.3);
    EXPECT_DOUBLE_EQ(Unit(2).DriftRate, 0.2);
    EXPECT_DOUBLE_EQ(Unit(3).DriftRate, 0.1);
    for (uint32_t taken : ins_state.DriftRateTaken) EXPECT_EQ(taken, 1u);
    // With the pool exhausted a realigned unit shares a rate instead of waiting for ever.
    const size_t sleeps = plat::standin::sleep_log().size();
    PickDriftRate(Unit(1));
    EXPECT_EQ(plat::standin::sleep_log().size(), sleeps);
    EXPECT_DOUBLE_EQ(Unit(1).DriftRate, 0.3);
}

TEST_F(DriftRandom, ASearchForAFreeRateWalksThePoolWithoutSleeping) {
    for (int seed = 0; seed < 8; ++seed) {
        SCOPED_TRACE(seed);
        plat::c_srand(static_cast<uint32_t>(seed));
        ins_state.DriftRates[0] = 0.3;
        ins_state.DriftRates[1] = 0.2;
        ins_state.DriftRates[2] = 0.1;
        ins_state.DriftRateTaken[0] = ins_state.DriftRateTaken[1] = 1;
        ins_state.DriftRateTaken[2] = 0;
        plat::standin::clock().ms = 0;
        const size_t from = plat::standin::sleep_log().size();
        PickDriftRate(Unit(1));
        EXPECT_DOUBLE_EQ(Unit(1).DriftRate, 0.1);
        EXPECT_TRUE(SleepsSince(from).empty());
    }
}

TEST_F(DriftRandom, TheRateGrowsWithTheFigureAndTheOperatingHours) {
    ins_state.DriftRates[0] = ins_state.DriftRates[1] = ins_state.DriftRates[2] = 0.25;
    InsUnit& u = Unit(1);
    u.StatusNumber = 3;
    u.OperatingTime = 7200;
    InitDriftRate(u);
    EXPECT_NEAR(u.DriftRate, 0.25 + 0.03 + 0.0002, 1e-12);
    u.DriftDistance = 1.0;
    AccumulateDrift(u, 10);
    EXPECT_NEAR(u.DriftDistance, 1.0 + 2.802, 1e-9);
    Unit(2).StatusNumber = 0;
    Unit(2).OperatingTime = 0;
    InitDriftRate(Unit(2));
    EXPECT_DOUBLE_EQ(Unit(2).DriftRate, 0.25);
}

TEST_F(DriftRandom, TheFirstSwitchOnOfARunFillsThePool) {
    ins_state.DriftRateTaken[0] = 1;
    SwitchOn(1, 1);
    EXPECT_NE(ins_state.DriftSeeds[0], 0u);
    EXPECT_EQ(ins_state.DriftRateTaken[0], 0u);
}

}  // namespace
}  // namespace status_test

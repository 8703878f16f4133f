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

TEST_F(DriftRandom, EachDrawSleepsARandomTimeAndTheGeneratorIsReseededEveryTenthDraw) {
    plat::standin::set_whole_ms_counter(true);
    const size_t from = plat::standin::sleep_log().size();
    RuntimeRand r{plat::wall_time() % 100};
    // Ten draws sleep less than a second, so the reseed at the eleventh sees the same wall second.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(RandomThousand(), 0u);  // the exact counter: no jitter
    const std::vector<uint32_t> sleeps = SleepsSince(from);
    ASSERT_EQ(sleeps.size(), 20u);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(sleeps[i], static_cast<uint32_t>(r.Next() % 100)) << i;
        EXPECT_EQ(sleeps[i + 10], sleeps[i]) << i;
    }
}

TEST_F(DriftRandom, TheReseedTakesTheWallSecondsModulo100) {
    for (int i = 0; i < 10; ++i) RandomThousand();
    plat::standin::advance_ms(37000);
    const uint32_t seconds = plat::wall_time();
    const size_t from = plat::standin::sleep_log().size();
    RandomThousand();
    RuntimeRand r{seconds % 100};
    EXPECT_EQ(SleepsSince(from).at(0), static_cast<uint32_t>(r.Next() % 100));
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
        {7000, 10, 70, 220},    // 0 ms is no direction: drawn again 10 ms later, s = 10 + 50
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ms);
        plat::standin::clock().ms = c.ms;
        SeedDriftDirections();
        EXPECT_EQ(ins_state.DriftSeeds[0], c.d1);
        EXPECT_EQ(ins_state.DriftSeeds[1], c.d2);
        EXPECT_EQ(ins_state.DriftSeeds[2], c.d3);
        for (uint32_t id = 1; id <= 3; ++id) {
            SetDriftDirection(Unit(id));
            EXPECT_EQ(Unit(id).DriftDirection, static_cast<int32_t>(ins_state.DriftSeeds[id - 1]));
        }
    }
}

TEST_F(DriftRandom, ThePoolRatesAreAllFreeAfterSeeding) {
    plat::standin::set_whole_ms_counter(true);
    ins_state.DriftRateTaken[1] = 1;
    SeedDriftRates();
    for (uint32_t taken : ins_state.DriftRateTaken) EXPECT_EQ(taken, 0u);
    // Both draws are 0 on the stand-in.
    for (double rate : ins_state.DriftRates) EXPECT_EQ(rate, 0.0);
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

TEST_F(DriftRandom, ASearchForAFreeRateSleepsFiveMillisecondsPerTry) {
    ins_state.DriftRates[0] = 0.3;
    ins_state.DriftRates[1] = 0.2;
    ins_state.DriftRates[2] = 0.1;
    ins_state.DriftRateTaken[0] = ins_state.DriftRateTaken[1] = 1;
    plat::standin::clock().ms = 0;
    const size_t from = plat::standin::sleep_log().size();
    PickDriftRate(Unit(1));
    EXPECT_DOUBLE_EQ(Unit(1).DriftRate, 0.1);
    EXPECT_EQ(SleepsSince(from), (std::vector<uint32_t>{5, 5}));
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

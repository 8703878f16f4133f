// The simulated clocks, sleeps and the C run-time generator.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/platform.h"
#include "platform/standin.h"

namespace {

using namespace plat;

// Drives the simulated time source through the platform calls and the standin controls, and checks
// that ticks, performance counter, wall time and local time agree. Time moves through sleep_ms and
// advance_ms instead of real waiting, so exact values can be expected. The clock, sleep log, sleep
// hook and random generator are shared state, which is why the fixture resets before and after
// every test. A test that wants another start date or epoch sets it after a reset and before it
// advances.
class Clocks : public ::testing::Test {
protected:
    void SetUp() override { standin::reset(); }
    void TearDown() override { standin::reset(); }
};

TEST_F(Clocks, StartState) {
    EXPECT_EQ(tick_count_ms(), 0u);
    const int64_t count = performance_counter();
    EXPECT_GE(count, 0);
    // At 10,000,000 counts per second one millisecond is 10,000 counts. The first read may already
    // be above zero but has to stay inside millisecond 0.
    EXPECT_LT(count, 10'000) << "within the first millisecond";
    EXPECT_EQ(performance_frequency(), 10'000'000);
    EXPECT_EQ(wall_time(), 1767225600u);
    const LocalTime t = local_time();
    EXPECT_EQ(t.year, 2026);
    EXPECT_EQ(t.month, 1);
    EXPECT_EQ(t.day, 1);
    EXPECT_EQ(t.day_of_week, 4);  // a Thursday
    EXPECT_EQ(t.hour, 0);
}

TEST_F(Clocks, SleepsAdvanceTheClockWithoutWaitingAndAreLogged) {
    sleep_ms(0);
    sleep_ms(500);
    sleep_ms(5);
    EXPECT_EQ(standin::sleep_log(), (std::vector<uint32_t>{0, 500, 5}));
    EXPECT_EQ(tick_count_ms(), 505u);
    const int64_t count = performance_counter();
    EXPECT_GE(count, 505 * 10'000);
    EXPECT_LT(count, 506 * 10'000);
    standin::advance_ms(1495);
    EXPECT_EQ(tick_count_ms(), 2000u);
    // 505 ms slept plus 1495 ms advanced make 2000 ms, so the epoch second grows by 2.
    EXPECT_EQ(wall_time(), 1767225602u);
    EXPECT_EQ(local_time().second, 2);
    EXPECT_EQ(local_time().millisecond, 0);
}

TEST_F(Clocks, ThePerformanceCounterMovesBetweenAnyTwoReadsAndRepeatsAfterAReset) {
    std::vector<int64_t> first;
    for (int i = 0; i < 200; ++i) {
        if (i % 7 == 0) sleep_ms(static_cast<uint32_t>(i % 3));
        first.push_back(performance_counter());
    }
    for (size_t i = 1; i < first.size(); ++i) EXPECT_GT(first[i], first[i - 1]) << i;
    // Below a millisecond the reads differ from one another, so a short interval is not always
    // a whole number of milliseconds.
    int not_whole = 0;
    for (size_t i = 1; i < first.size(); ++i) not_whole += (first[i] - first[i - 1]) % 10'000 != 0;
    EXPECT_GT(not_whole, 150);
    // The small steps between reads must not spill into the next millisecond, or the counter would
    // run ahead of the tick count.
    EXPECT_LT(first.back(), static_cast<int64_t>(tick_count_ms() + 1) * 10'000);

    standin::reset();
    for (size_t i = 0; i < first.size(); ++i) {
        if (i % 7 == 0) sleep_ms(static_cast<uint32_t>(i % 3));
        EXPECT_EQ(performance_counter(), first[i]) << i;
    }
}

struct Carry {
    LocalTime start;
    uint64_t advance_ms;
    LocalTime expected;
};

TEST_F(Clocks, LocalTimeCarriesThroughTheCalendar) {
    // The weekday comes before the day of the month, and 0 is Sunday. In the last case 400 days
    // from 1 January 2026 are 365 to 1 January 2027 and 35 more to 5 February; the weekday is (4 +
    // 400) % 7 = 5. That span in milliseconds does not fit 32 bits, hence the ull.
    const Carry cases[] = {
        {{2026, 1, 4, 1, 0, 0, 59, 999}, 1, {2026, 1, 4, 1, 0, 1, 0, 0}},
        {{2026, 1, 4, 1, 23, 59, 59, 500}, 600, {2026, 1, 5, 2, 0, 0, 0, 100}},
        {{2026, 1, 6, 31, 23, 59, 59, 0}, 1000, {2026, 2, 0, 1, 0, 0, 0, 0}},
        {{2026, 2, 6, 28, 12, 0, 0, 0}, 12 * 3'600'000ull, {2026, 3, 0, 1, 0, 0, 0, 0}},
        {{2028, 2, 1, 28, 23, 0, 0, 0}, 3'600'000, {2028, 2, 2, 29, 0, 0, 0, 0}},
        {{2026, 12, 4, 31, 23, 59, 59, 999}, 1, {2027, 1, 5, 1, 0, 0, 0, 0}},
        {{2026, 1, 4, 1, 0, 0, 0, 0}, 400ull * 86'400'000, {2027, 2, 5, 5, 0, 0, 0, 0}},
    };
    for (const Carry& c : cases) {
        standin::reset();
        // Has to follow the reset, which puts the default start date back.
        standin::clock().local_at_zero = c.start;
        standin::advance_ms(c.advance_ms);
        const LocalTime t = local_time();
        const auto& e = c.expected;
        EXPECT_EQ(t.year, e.year);
        EXPECT_EQ(t.month, e.month);
        EXPECT_EQ(t.day, e.day);
        EXPECT_EQ(t.day_of_week, e.day_of_week) << e.year << "-" << e.month << "-" << e.day;
        EXPECT_EQ(t.hour, e.hour);
        EXPECT_EQ(t.minute, e.minute);
        EXPECT_EQ(t.second, e.second);
        EXPECT_EQ(t.millisecond, e.millisecond);
    }
}

TEST_F(Clocks, WallTimeFollowsItsEpoch) {
    standin::clock().wall_epoch = 1000;
    // Part seconds are dropped: 1000 + 2999 / 1000 = 1002.
    standin::advance_ms(2999);
    EXPECT_EQ(wall_time(), 1002u);
}

TEST_F(Clocks, RandomDrawsAreTheWindowsRunTimeSequence) {
    const int32_t seed_1[] = {41, 18467, 6334, 26500, 19169};
    for (int32_t expected : seed_1) EXPECT_EQ(c_rand(), expected) << "unseeded is seed 1";
    c_srand(1);
    for (int32_t expected : seed_1) EXPECT_EQ(c_rand(), expected);
    c_srand(42);
    const int32_t first = c_rand();
    // For seed 42 the state becomes 11519557, and its upper bits give 175.
    EXPECT_EQ(first, static_cast<int32_t>(((42u * 214013u + 2531011u) >> 16) & 0x7fff));
    for (int i = 0; i < 1000; ++i) {
        const int32_t r = c_rand();
        EXPECT_GE(r, 0);
        EXPECT_LE(r, kRandMax);
    }
    standin::reset();
    EXPECT_EQ(c_rand(), 41);
}

uint32_t* held_lock = nullptr;
void release_at_third_yield(uint32_t ms) {
    // The sleep is logged before the hook runs, so a size of 3 means the third yield. The fourth
    // exchange then finds 0 and takes the lock.
    if (ms == 0 && standin::sleep_log().size() == 3) interlocked_store_release(held_lock, 0);
}

TEST_F(Clocks, SleepHookLetsASpinningCallerBeReleased) {
    uint32_t lock = 1;
    held_lock = &lock;
    standin::set_sleep_hook(release_at_third_yield);
    while (interlocked_compare_exchange(&lock, 1, 0) != 0) sleep_ms(0);
    EXPECT_EQ(lock, 1u);
    EXPECT_EQ(standin::sleep_log().size(), 3u);
    EXPECT_EQ(tick_count_ms(), 0u) << "yields do not move the clock";
    standin::reset();
    sleep_ms(0);  // the hook is gone
    EXPECT_EQ(standin::sleep_log().size(), 1u);
}

TEST_F(Clocks, CompareExchangeIsAtomicAcrossThreads) {
    volatile uint32_t lock = 0;
    // Deliberately not atomic: the total is exact only if the lock excludes the other thread and
    // the release store publishes the increment.
    uint32_t counter = 0;
    auto work = [&] {
        for (int i = 0; i < 20000; ++i) {
            while (interlocked_compare_exchange(&lock, 1, 0) != 0) {
            }
            ++counter;
            interlocked_store_release(&lock, 0);
        }
    };
    std::thread a(work), b(work);
    a.join();
    b.join();
    EXPECT_EQ(counter, 40000u);
}

}  // namespace

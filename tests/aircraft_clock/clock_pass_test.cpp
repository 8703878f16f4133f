// The clock model: the counters' roll-over, the clock time's fast and held seconds, the NAV
// frequency decoding and the localizer channels, and the pass on the host's values through the
// recording panel services.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/clocks.h"
#include "aircraft/core/host_link.h"
#include "aircraft/core/system_passes.h"
#include "platform/standin.h"
#include "tests/aircraft/fake_panel.h"

namespace {

using namespace jet;

constexpr int32_t kDaySeconds = 24 * 3600;

// The parameter takes an array of exactly three bytes: hours, minutes, seconds. The sum hides a
// bad split, since 0:00:60 and 0:01:00 both give 60, which is why the tests assert in_range beside
// it.
int32_t seconds_of(const uint8_t (&set)[3]) {
    return set[0] * 3600 + set[1] * 60 + set[2];
}

// Inverse of seconds_of for 0 to 86399: 45059 becomes 12, 30, 59. Nothing wraps here, so 86400
// would store an hour of 24; callers keep the start within one day.
void set_from(uint8_t (&set)[3], int32_t seconds) {
    set[0] = static_cast<uint8_t>(seconds / 3600);
    set[1] = static_cast<uint8_t>(seconds / 60 % 60);
    set[2] = static_cast<uint8_t>(seconds % 60);
}

// The bytes are unsigned, so the upper bounds are enough.
bool in_range(const uint8_t (&set)[3]) {
    return set[0] <= 23 && set[1] <= 59 && set[2] <= 59;
}

TEST(ClockRules, EverySecondOfTheDayStepsToTheNextAndMidnightToZero) {
    for (int32_t t = 0; t < kDaySeconds; ++t) {
        uint8_t set[3];
        set_from(set, t);
        advance_clock_second(set);
        ASSERT_EQ(seconds_of(set), (t + 1) % kDaySeconds) << t;
        ASSERT_TRUE(in_range(set)) << t;
    }
    // Unsigned bytes add up to zero only when each one is zero, so a single sum checks all three.
    uint8_t midnight[3] = {23, 59, 59};
    advance_clock_second(midnight);
    EXPECT_EQ(midnight[0] + midnight[1] + midnight[2], 0);
    uint8_t hour[3] = {7, 59, 59};
    advance_clock_second(hour);
    EXPECT_EQ(seconds_of(hour), 8 * 3600);
}

// Seconds the clock time gains at one second change, by switch a's return timers and whether the
// seconds stand at 59.
TEST(ClockRules, ClockTimeGainsByTheStateOfSwitchA) {
    // A control value of 18 means that side is at rest; a lower value means its return timer is
    // still running. The two gains are apart because a hold stops the plain step below 59 but not
    // the roll-over at 59.
    struct Case {
        const char* what;
        uint8_t control_1;
        uint8_t control_2;
        int32_t gain_below_59;
        int32_t gain_at_59;
    };
    // Worked from 12:30:59: a hold still gives 12:31:00, and a fast step gives 12:31:01, a gain of
    // 2 instead of 3. With both sides pushed below 59, the hold removes the plain second and the
    // two fast ones remain.
    const Case cases[] = {
        {"at rest", 18, 18, 1, 1},
        {"second side pushed: held, but 59 still rolls over", 18, 0, 0, 1},
        {"second side, last update of the hold", 18, 17, 0, 1},
        {"first side pushed: fast, two more", 0, 18, 3, 2},
        {"first side, last update of the fast run", 17, 18, 3, 2},
        {"both sides pushed", 3, 5, 2, 2},
    };
    for (const Case& c : cases) {
        for (int32_t s = 0; s <= 59; ++s) {
            // The second start puts the carry through midnight: 23:59:57 with a fast step of 3
            // must come out as 0:00:00.
            for (int32_t start : {12 * 3600 + 30 * 60 + s, 23 * 3600 + 59 * 60 + s}) {
                uint8_t set[3];
                set_from(set, start);
                advance_clock_time(set, c.control_1, c.control_2);
                const int32_t gain = s < 59 ? c.gain_below_59 : c.gain_at_59;
                ASSERT_EQ(seconds_of(set), (start + gain) % kDaySeconds) << c.what << " from " << start;
                ASSERT_TRUE(in_range(set)) << c.what << " from " << start;
            }
        }
    }
}

// The host's NAV frequency: four BCD digits of the MHz less 100.
double bcd_of(int mhz_hundredths) {
    // Takes whole hundredths of a MHz, so no rounding enters the digits: 11095 less 10000 is 1095,
    // packed as 0x1095. The input must lie in 10000 to 19999, or the top digit is no longer a
    // decimal one.
    const int v = mhz_hundredths - 10000;
    return ((v / 1000) << 12) | ((v / 100 % 10) << 8) | ((v / 10 % 10) << 4) | (v % 10);
}

TEST(ClockRules, NavFrequencyDecodesFromItsBcdDigits) {
    // The decoded value stays in MHz less 100, so 110.95 MHz reads as 10.95; on_localizer_channel
    // expects that same scale.
    EXPECT_NEAR(decode_nav_frequency(0x1095), 10.95, 1e-9);
    EXPECT_NEAR(decode_nav_frequency(0x0810), 8.10, 1e-9);
    EXPECT_NEAR(decode_nav_frequency(0x1795), 17.95, 1e-9);
    EXPECT_NEAR(decode_nav_frequency(0), 0.0, 1e-9);
    EXPECT_EQ(bcd_of(11095), 0x1095);
}

TEST(ClockRules, LocalizerChannelsAreTheFortyOddTenthsFrom108To111) {
    // Ten endings in each of the four whole MHz from 108 to 111 give the 40 channels counted at
    // the end.
    const std::vector<std::string> endings = {"10", "15", "30", "35", "50", "55", "70", "75", "90", "95"};
    int found = 0;
    for (int f = 10800; f <= 11795; f += 5) {
        char text[16];
        std::snprintf(text, sizeof text, "%d", f % 100);
        // Hundredths of 0 and 5 are padded to "00" and "05" so that they compare as two digits
        // like the list.
        const std::string hundredths = f % 100 < 10 ? std::string("0") + text : text;
        bool listed = false;
        // The ending alone is not enough: 112.10 ends in "10" but lies above the band, so it must
        // not be flagged.
        for (const std::string& e : endings) listed = listed || (hundredths == e && f < 11200);
        const bool flagged = on_localizer_channel(decode_nav_frequency(bcd_of(f)));
        EXPECT_EQ(flagged, listed) << f / 100.0 << " MHz";
        found += flagged ? 1 : 0;
    }
    EXPECT_EQ(found, 40);
    for (int f : {10810, 10815, 11195}) EXPECT_TRUE(on_localizer_channel((f - 10000) / 100.0)) << f;
    for (int f : {10800, 10820, 10825, 11210, 11795})
        EXPECT_FALSE(on_localizer_channel((f - 10000) / 100.0)) << f;
    // 8.108 is 0.008 from channel 8.10 and counts; 8.112 is 0.012 away and does not.
    EXPECT_TRUE(on_localizer_channel(8.108));
    EXPECT_FALSE(on_localizer_channel(8.112));
}

// Within 0.01 MHz of a channel, exclusive, on either side, and nowhere else: a sweep in steps of
// 0.0005 MHz, and values no receiver gives.
TEST(ClockRules, LocalizerChannelToleranceOnEitherSide) {
    std::vector<double> channels;
    for (int whole = 8; whole <= 11; ++whole)
        for (int tenths = 1; tenths <= 9; tenths += 2)
            for (int hundredths = 0; hundredths <= 5; hundredths += 5)
                channels.push_back(whole + tenths * 0.1 + hundredths * 0.01);
    // Covers 6.0 to 22.0, well past both ends of the band. Each value is computed from the step
    // number, so rounding errors do not pile up along the sweep.
    for (int step = -2000; step <= 30000; ++step) {
        const double mhz = 7.0 + step * 0.0005;
        bool near = false;
        for (double c : channels) near = near || std::fabs(mhz - c) < 0.01;
        ASSERT_EQ(on_localizer_channel(mhz), near) << mhz;
    }
    for (double c : channels) {
        // The extra 1e-12 keeps the value inside the open limit despite rounding in c + 0.01.
        EXPECT_TRUE(on_localizer_channel(std::nextafter(c + 0.01, 0.0) - 1e-12)) << c;
        // Channels are at least 0.05 apart, so a value 0.0101 off one cannot fall within the
        // tolerance of its neighbour.
        EXPECT_FALSE(on_localizer_channel(c + 0.0101)) << c;
        EXPECT_FALSE(on_localizer_channel(c - 0.0101)) << c;
    }
    // A NaN fails every ordered comparison, so a test that merely rejects values below 8 or above
    // 12 would let it through. Converting NaN, an infinity or 1e300 to an integer is undefined, so
    // the range has to be settled before any such conversion.
    for (double odd : {-1e300, -8.0, 0.0, 7.99, 12.0, 1e300, std::numeric_limits<double>::infinity(),
                       -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()})
        EXPECT_FALSE(on_localizer_channel(odd)) << odd;
}

// The pass on its own, on the host values a frame's refresh would give it.
class ClockPass : public ::testing::Test {
protected:
    // The clocks state is global and outlives a test, so it is reset each time. Starting on the
    // ground keeps the flight time still until a test clears the variable.
    void SetUp() override {
        plat::standin::reset();
        reset_aircraft_state();
        fake::install();
        fake::set_var(HostVar::kOnGround, 1);
    }

    // The refresh comes before each pass, so a value given to set_var between calls takes effect
    // at the next update.
    static void Update(int updates = 1) {
        for (int i = 0; i < updates; ++i) {
            for (HostVar var : {HostVar::kClockSecond, HostVar::kNav1FrequencyBcd, HostVar::kNav2FrequencyBcd,
                                HostVar::kOnGround})
                refresh_host_value(var);
            clocks_pass();
        }
    }
    // One second of updates at 18 a second with the host second moving at the first.
    static void Second(int32_t host_second) {
        // The modulo lets callers count on past 59: 60 arrives as 0, which still differs from the
        // 59 before it. Passing the same second twice makes no change and so no clock step.
        fake::set_var(HostVar::kClockSecond, host_second % 60);
        Update(18);
    }
    // Returns a reference to the live three-byte counter, so set_from on it writes straight into
    // the state the pass works on.
    static uint8_t (&Set(int n))[3] { return clocks.clock_counters[n]; }
};

TEST_F(ClockPass, OneChangePerHostSecondAndTheFirstUpdateCountsUnlessTheSecondIsZero) {
    fake::set_var(HostVar::kClockSecond, 30);
    set_from(Set(kClockTimeSet), 12 * 3600 + 30);
    Update();
    EXPECT_EQ(seconds_of(Set(kClockTimeSet)), 12 * 3600 + 31) << "the samples start at 0";
    Update(40);
    EXPECT_EQ(seconds_of(Set(kClockTimeSet)), 12 * 3600 + 31);
    // Seconds 31 to 130 make 100 changes, wrapping past 59 twice, and bring the clock from 31 to
    // 131 seconds after noon.
    for (int32_t s = 31; s < 31 + 100; ++s) Second(s);
    EXPECT_EQ(seconds_of(Set(kClockTimeSet)), 12 * 3600 + 131);

    reset_aircraft_state();
    fake::set_var(HostVar::kClockSecond, 0);
    set_from(Set(kClockTimeSet), 0);
    Update(5);
    EXPECT_EQ(seconds_of(Set(kClockTimeSet)), 0);
}

TEST_F(ClockPass, ClockTimeRollsFrom235959ToMidnight) {
    set_from(Set(kClockTimeSet), 23 * 3600 + 59 * 60 + 58);
    fake::set_var(HostVar::kClockSecond, 0);
    Update(3);  // a host second of 0: no change from the zero samples
    Second(1);
    EXPECT_EQ(seconds_of(Set(kClockTimeSet)), 23 * 3600 + 59 * 60 + 59);
    Second(2);
    EXPECT_EQ(seconds_of(Set(kClockTimeSet)), 0);
    Second(3);
    EXPECT_EQ(seconds_of(Set(kClockTimeSet)), 1);
}

TEST_F(ClockPass, ElapsedTimeRunsOnlyAtRunAndFlightTimeOnlyInTheAir) {
    // Updates at host second 0 leave the samples at 0, so the counters can be set without a stray
    // step before Second(1).
    fake::set_var(HostVar::kClockSecond, 0);
    Update(2);
    set_from(Set(kElapsedTimeSet), 100);
    set_from(Set(kFlightTimeSet), 200);
    Second(1);
    EXPECT_EQ(seconds_of(Set(kElapsedTimeSet)), 101);
    EXPECT_EQ(seconds_of(Set(kFlightTimeSet)), 200) << "on the ground";
    clocks.clock_control_3 = 1;
    Second(2);
    EXPECT_EQ(seconds_of(Set(kElapsedTimeSet)), 101) << "hold";
    // Position 2 with its return timer at 0 is a fresh push to reset. The pass only springs the
    // switch back to 1; the counter keeps its 101.
    clocks.clock_control_3 = 2;
    clocks.clock_return_c = 0;
    Second(3);
    EXPECT_EQ(seconds_of(Set(kElapsedTimeSet)), 101) << "reset, springing back to hold";
    EXPECT_EQ(clocks.clock_control_3, 1);
    clocks.clock_control_3 = 0;
    fake::set_var(HostVar::kOnGround, 0);
    Second(4);
    Second(5);
    EXPECT_EQ(seconds_of(Set(kElapsedTimeSet)), 103);
    EXPECT_EQ(seconds_of(Set(kFlightTimeSet)), 202) << "airborne";
}

// Switch a pushed between two second changes: the next change (and only that one, 18 updates
// being one second) is fast or held.
TEST_F(ClockPass, SwitchASidesActForEighteenUpdatesThenTheSwitchIsBackAtRest) {
    fake::set_var(HostVar::kClockSecond, 0);
    Update(2);
    set_from(Set(kClockTimeSet), 10 * 3600 + 10);
    Second(1);
    EXPECT_EQ(Set(kClockTimeSet)[2], 11);

    // A push is two writes, the switch position and its timer at 0. The host second changes at the
    // first of the 18 updates, while the timer is still running, so 11 becomes 14; by the last
    // update the timer is back at 18 and the next change adds one.
    clocks.clock_switch_a = 0;
    clocks.clock_control_1 = 0;
    Second(2);
    EXPECT_EQ(Set(kClockTimeSet)[2], 14) << "fast: three seconds";
    EXPECT_EQ(clocks.clock_control_1, 18);
    EXPECT_EQ(clocks.clock_switch_a, 1);
    Second(3);
    EXPECT_EQ(Set(kClockTimeSet)[2], 15);

    clocks.clock_switch_a = 2;
    clocks.clock_control_2 = 0;
    Second(4);
    EXPECT_EQ(Set(kClockTimeSet)[2], 15) << "held";
    EXPECT_EQ(clocks.clock_switch_a, 1);
    Second(5);
    EXPECT_EQ(Set(kClockTimeSet)[2], 16);

    // The fast run near the minute carries into the minutes.
    set_from(Set(kClockTimeSet), 10 * 3600 + 58);
    // The switch position is left at rest here: the running timer alone makes the step fast, and
    // 10:00:58 becomes 10:01:01.
    clocks.clock_control_1 = 0;
    Second(6);
    EXPECT_EQ(seconds_of(Set(kClockTimeSet)), 10 * 3600 + 61);
}

TEST_F(ClockPass, ReturnTimersCountWhateverTheClockDraws) {
    clocks.clock_switch_a = 0;
    clocks.clock_control_1 = 0;
    clocks.clock_switch_b = 2;
    clocks.clock_return_b = 0;
    clocks.clock_control_3 = 2;
    clocks.clock_return_c = 0;
    // Switch a returns at update 16, but its timer runs on to 18 and stops there, so the fast
    // effect outlasts the switch position. Switches b and c return at update 9. The b timer does
    // not stop: it cycles through 0 to 10, reading 0 again at update 11.
    for (int update = 1; update <= 20; ++update) {
        Update();
        EXPECT_EQ(clocks.clock_control_1, std::min(update, 18)) << update;
        EXPECT_EQ(clocks.clock_control_2, 18) << update;
        EXPECT_EQ(clocks.clock_switch_a, update < 16 ? 0 : 1) << update;
        EXPECT_EQ(clocks.clock_switch_b, update < 9 ? 2 : 1) << update;
        EXPECT_EQ(clocks.clock_control_3, update < 9 ? 2 : 1) << update;
        EXPECT_EQ(clocks.clock_return_b, update % 11) << update;
    }
    clocks.clock_switch_a = 2;
    clocks.clock_control_2 = 0;
    Update(15);
    EXPECT_EQ(clocks.clock_switch_a, 2);
    Update();
    EXPECT_EQ(clocks.clock_switch_a, 1);
    clocks.clock_switch_b = 0;  // the dim side stays
    Update(30);
    EXPECT_EQ(clocks.clock_switch_b, 0);
}

TEST_F(ClockPass, OilStepCounterCyclesIn41UpdatesAndPacesTheNavDecoding) {
    fake::set_var(HostVar::kNav1FrequencyBcd, bcd_of(10810));
    fake::set_var(HostVar::kNav2FrequencyBcd, bcd_of(11090));
    // Three full cycles of the counter. The decoding falls where it reads 39, so both flags stay 0
    // through update 38, and later decodings at 80 and 121 leave them set.
    for (int update = 1; update <= 123; ++update) {
        Update();
        ASSERT_EQ(clocks.oil_step_counter, update % 41) << update;
        ASSERT_EQ(clocks.nav_flag, update >= 39 ? 1 : 0) << update;
        ASSERT_EQ(clocks.nav2_localizer_tuned, update >= 39 ? 1 : 0) << update;
    }
    // Retuned to a VOR at update 124: the next decoding is at update 39 + 123.
    fake::set_var(HostVar::kNav1FrequencyBcd, bcd_of(11440));
    fake::set_var(HostVar::kNav2FrequencyBcd, bcd_of(10800));
    // Through update 161 the flags still show the old channels, because a retune is not seen
    // before the next decoding at 162. A frequency change can therefore take up to 41 updates to
    // show.
    for (int update = 124; update <= 39 + 123; ++update) {
        Update();
        ASSERT_EQ(clocks.nav_flag, update < 39 + 123 ? 1 : 0) << update;
        ASSERT_EQ(clocks.nav2_localizer_tuned, update < 39 + 123 ? 1 : 0) << update;
    }
    EXPECT_NEAR(clocks.decoded_nav_frequency[0], 14.40, 1e-9);
    // 108.00 MHz is inside the band but has an even tenth, so it clears the flag just as the VOR
    // at 114.40 does.
    EXPECT_NEAR(clocks.decoded_nav_frequency[1], 8.00, 1e-9);
}

}  // namespace

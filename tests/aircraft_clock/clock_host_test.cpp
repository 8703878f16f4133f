// The clock in the built aircraft module on the stand-in host: the clock time on the host's clock
// through midnight, the elapsed and flight times with their switches, switch a's fast and held
// seconds, switch b's hours step, the dark display without panel power, and NAV 1's localizer
// channel seen by the HSI.
#include <gtest/gtest.h>

#include <cstdint>

#include "host/host.h"
#include "platform/standin.h"
#include "tests/aircraft/host_vars.h"

namespace {

constexpr uint32_t L = 0x20000000;
constexpr int32_t kDaySeconds = 24 * 3600;
constexpr int kBrightDigits = 2;
constexpr int kDimDigits = 8;
constexpr int kSwitchA = 14;
constexpr int kSelector = 16;
constexpr int kSwitchC = 17;
constexpr int kHsiNavFlag = 15;
enum Area : int {
    kSwitchAFast = 0,
    kSwitchAHold = 1,
    kSwitchBDim = 2,
    kSwitchBHours = 3,
    kSelectorUp = 4,
    kSelectorDown = 5,
    kSwitchCReset = 6,
    kSwitchCRun = 7,
};

class ClockHost : public ::testing::Test {
protected:
    void SetUp() override {
        host::reset();
        plat::standin::clock().local_at_zero = {2026, 1, 0, 4, 23, 59, 50, 0};
        host::release_clock_vars();
        aircraft_test::set_host_var(jet::HostVar::kOnGround, 1);
        aircraft_test::set_host_var(jet::HostVar::kParkingBrake, 1);
    }
    void TearDown() override { host::reset(); }

    // With running engines the generators power the panels from the first update.
    void Load(bool engines_running) {
        if (engines_running) {
            aircraft_test::set_host_var(jet::HostVar::kEngine1N2Percent, 60);
            aircraft_test::set_host_var(jet::HostVar::kEngine2N2Percent, 60);
        }
        ASSERT_GE(host::load_module("jetpanel"), 0) << host::last_error();
        ASSERT_GE(host::place_gauge(1, "jetpanel!systems"), 0) << host::last_error();
        timer_ = host::place_gauge(1, "jetpanel!timer", nullptr, 0, 0);
        ASSERT_GE(timer_, 0) << host::last_error();
        hsi_ = host::place_gauge(1, "jetpanel!hsi", nullptr, 300, 0);
        ASSERT_GE(hsi_, 0) << host::last_error();
        host::open_window(1);
    }

    void Click(int area, uint32_t event = L) {
        ASSERT_TRUE(host::mouse(timer_, area, event)) << host::last_error();
    }
    void Select(int set) {
        for (int i = 0; i < 2; ++i) Click(kSelectorDown);
        for (int i = 0; i < set; ++i) Click(kSelectorUp);
    }

    // The display as hours, minutes and seconds in seconds of the day.
    int32_t Shown() const {
        int d[6];
        for (int k = 0; k < 6; ++k) d[k] = static_cast<int>(host::element_value(timer_, kBrightDigits + k));
        return (d[0] * 10 + d[1]) * 3600 + (d[2] * 10 + d[3]) * 60 + d[4] * 10 + d[5];
    }
    static int32_t HostTime() {
        auto var = [](jet::HostVar v) { return host::var(static_cast<int32_t>(v)); };
        return static_cast<int32_t>(var(jet::HostVar::kClockHour) * 3600 +
                                    var(jet::HostVar::kClockMinute) * 60 + var(jet::HostVar::kClockSecond));
    }
    // How far the clock time runs ahead of the host's clock.
    int32_t Lead() const { return ((Shown() - HostTime()) % kDaySeconds + kDaySeconds) % kDaySeconds; }

    int timer_ = -1;
    int hsi_ = -1;
};

// The first update counts as a second change (the samples start at 0), so the clock time runs one
// second ahead of the host from the start.
TEST_F(ClockHost, ClockTimeRunsWithTheHostsSecondsThroughMidnight) {
    Load(true);
    Select(2);
    bool rolled = false;
    for (int frame = 1; frame <= 20 * 18; ++frame) {
        host::run_frames(1);
        ASSERT_EQ(Lead(), 1) << "frame " << frame << ", host " << HostTime() << ", shown " << Shown();
        if (Shown() == 0) rolled = true;
    }
    EXPECT_TRUE(rolled);
    EXPECT_EQ(host::var(static_cast<int32_t>(jet::HostVar::kClockHour)), 0);
}

// Held seconds still roll over from 59, so the hold comes while the clock's seconds are low.
TEST_F(ClockHost, SwitchAHoldsTheSecondsOrRunsThemFastForOneSecondAndSprings) {
    Load(true);
    Select(2);
    host::run_frames(5);
    ASSERT_EQ(Lead(), 1);
    ASSERT_LT(Shown() % 60, 58);
    Click(kSwitchAHold);
    host::run_frames(1);
    EXPECT_EQ(host::element_image(timer_, kSwitchA), 2);
    host::run_frames(17);
    EXPECT_EQ(host::element_image(timer_, kSwitchA), 1) << "back at rest";
    EXPECT_EQ(Lead(), 0) << "one second held";
    host::run_frames(5 * 18);
    EXPECT_EQ(Lead(), 0);

    Click(kSwitchAFast);
    host::run_frames(1);
    EXPECT_EQ(host::element_image(timer_, kSwitchA), 0);
    host::run_frames(17);
    EXPECT_EQ(host::element_image(timer_, kSwitchA), 1);
    EXPECT_EQ(Lead(), 2) << "two seconds gained at the one change";
    host::run_frames(5 * 18);
    EXPECT_EQ(Lead(), 2);
}

TEST_F(ClockHost, SwitchBAtItsEndStepsTheClockHours) {
    Load(true);
    Select(2);
    host::run_frames(2);
    Click(kSwitchBHours);
    host::run_frames(1);
    EXPECT_EQ(Lead(), 3600 + 1);
    host::run_frames(18);
    Click(kSwitchBHours);
    host::run_frames(1);
    EXPECT_EQ(Lead(), 2 * 3600 + 1);
    host::run_frames(18);
    Click(kSwitchBDim);
    host::run_frames(1);
    EXPECT_EQ(host::element_hidden(timer_, kBrightDigits), 1);
    EXPECT_EQ(host::element_hidden(timer_, kDimDigits), 0);
}

TEST_F(ClockHost, ElapsedTimeHoldsAndResetsAndFlightTimeRunsOnlyAirborne) {
    Load(true);
    Select(0);
    host::run_frames(1);
    const int32_t elapsed = Shown();
    host::run_frames(5 * 18);
    EXPECT_EQ(Shown(), (elapsed + 5) % kDaySeconds);
    Click(kSwitchCReset);  // to hold
    host::run_frames(5 * 18);
    EXPECT_EQ(Shown(), (elapsed + 5) % kDaySeconds);
    Click(kSwitchCReset);
    host::run_frames(1);
    EXPECT_EQ(host::element_image(timer_, kSwitchC), 2);
    EXPECT_EQ(Shown(), 0);
    host::run_frames(3 * 18);
    EXPECT_EQ(host::element_image(timer_, kSwitchC), 1) << "springs back to hold";
    EXPECT_EQ(Shown(), 0);
    Click(kSwitchCRun);
    host::run_frames(10 * 18);
    EXPECT_EQ(Shown(), 10);

    Select(1);
    host::run_frames(1);
    const int32_t flight = Shown();
    host::run_frames(5 * 18);
    EXPECT_EQ(Shown(), flight) << "on the ground";
    aircraft_test::set_host_var(jet::HostVar::kOnGround, 0);
    host::run_frames(5 * 18);
    EXPECT_EQ(Shown(), (flight + 5) % kDaySeconds) << "airborne";
    EXPECT_EQ(host::element_image(timer_, kSelector), 1);
}

TEST_F(ClockHost, WithoutPanelPowerTheDisplayIsDarkAndTheResetTakesTheFlightTime) {
    Load(false);
    host::run_frames(18);
    for (int n = kBrightDigits; n < kDimDigits + 6; ++n) EXPECT_EQ(host::element_hidden(timer_, n), 1) << n;
    for (int n = kSwitchA; n <= kSwitchC; ++n) EXPECT_EQ(host::element_hidden(timer_, n), 0) << n;
    EXPECT_EQ(host::element_image(timer_, kSelector), 0);
}

TEST_F(ClockHost, Nav1OnALocalizerChannelShowsTheHsiNavFlagWithin41Updates) {
    Load(false);
    host::run_frames(50);
    EXPECT_EQ(host::element_hidden(hsi_, kHsiNavFlag), 1);
    aircraft_test::set_host_var(jet::HostVar::kNav1FrequencyBcd, 0x1015);  // 110.15 MHz
    int shown_after = 0;
    for (int frame = 1; frame <= 41 && shown_after == 0; ++frame) {
        host::run_frames(1);
        if (host::element_hidden(hsi_, kHsiNavFlag) == 0) shown_after = frame;
    }
    EXPECT_GT(shown_after, 0) << "the flag within 41 updates";
    aircraft_test::set_host_var(jet::HostVar::kNav1FrequencyBcd, 0x1140);  // 111.40 MHz, a VOR
    host::run_frames(41);
    EXPECT_EQ(host::element_hidden(hsi_, kHsiNavFlag), 1);
    host::run_frames(200);
    EXPECT_EQ(host::element_hidden(hsi_, kHsiNavFlag), 1);
}

}  // namespace

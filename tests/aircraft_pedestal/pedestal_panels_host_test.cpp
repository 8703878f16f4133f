// The radar, memory, transfer panels and readout in the built aircraft module on the stand-in
// host: their place in the gauge list, a held knob button repeating, COMPASS turning the HSI card,
// and the readout's lines as the host draws them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "host/host.h"
#include "platform/standin.h"

namespace {

constexpr uint32_t L = gauge::kMouseLeftSingle;
constexpr uint32_t R = gauge::kMouseRightSingle;
constexpr int kTiltPointer = 3;
constexpr int kTiltUpBox = 3;
constexpr int kGainDownBox = 9;
constexpr int kGainPointer = 19;
constexpr int kCompassBox = 2;
constexpr int kCompassLever = 2;
constexpr int kHsiCompassCard = 1;

class PedestalPanelsHost : public ::testing::Test {
protected:
    void SetUp() override {
        host::reset();
        host::set_var(60, 1);  // on the ground
        ASSERT_GE(host::load_module("jetpanel"), 0) << host::last_error();
        ASSERT_GE(host::place_gauge(1, "jetpanel!fs2crew_audio"), 0);
        ASSERT_GE(host::place_gauge(1, "jetpanel!systems"), 0);
        radar_ = host::place_gauge(1, "jetpanel!radar");
        capt_ = host::place_gauge(1, "jetpanel!gyro_capt", nullptr, 0, 100);
        test_ = host::place_gauge(1, "jetpanel!test", nullptr, 0, 260);
        hsi_ = host::place_gauge(1, "jetpanel!hsi", nullptr, 300, 100);
        ASSERT_GE(radar_, 0) << host::last_error();
        ASSERT_GE(capt_, 0) << host::last_error();
        ASSERT_GE(test_, 0) << host::last_error();
        ASSERT_GE(hsi_, 0) << host::last_error();
        host::open_window(1);
        host::run_frames(2);
    }
    void TearDown() override { host::reset(); }

    int radar_ = -1, capt_ = -1, test_ = -1, hsi_ = -1;
};

TEST_F(PedestalPanelsHost, TheFivePanelsFollowTheAltitudeAlertControllerInTheModulesList) {
    const std::vector<std::string> names = host::gauge_names(host::find_module("jetpanel"));
    const auto controller = std::find(names.begin(), names.end(), "alt_alert_cont");
    ASSERT_NE(controller, names.end());
    const std::vector<std::string> expected = {"radar", "memory", "fo_gyro", "gyro_capt", "test"};
    ASSERT_LE(static_cast<size_t>(names.end() - controller), names.size());
    ASSERT_GT(names.end() - controller, 5);
    EXPECT_EQ(std::vector<std::string>(controller + 1, controller + 6), expected);
    EXPECT_EQ(host::element_count(radar_), 22);
    EXPECT_EQ(host::element_count(capt_), 5);
    EXPECT_EQ(host::element_count(test_), 3);
}

TEST_F(PedestalPanelsHost, AHeldTiltOrGainButtonKeepsSteppingUntilLetGo) {
    EXPECT_EQ(host::element_value(radar_, kTiltPointer), 0.0);
    // Pressed and held one second (18 frames): the press, then repeats at frames 6, 8, .., 18.
    ASSERT_TRUE(host::mouse_hold(radar_, kTiltUpBox, L)) << host::last_error();
    host::run_frames(18);
    EXPECT_EQ(host::element_value(radar_, kTiltPointer), 5.0 * 8);
    host::mouse_release();
    host::run_frames(18);
    EXPECT_EQ(host::element_value(radar_, kTiltPointer), 40.0) << "let go: no more steps";

    // GAIN from 9 held down runs to its stop and stays there.
    ASSERT_TRUE(host::mouse_hold(radar_, kGainDownBox, L));
    host::run_frames(30);
    host::mouse_release();
    EXPECT_EQ(host::element_value(radar_, kGainPointer), 0.0);

    // Closing the window lets go too.
    ASSERT_TRUE(host::mouse_hold(radar_, kTiltUpBox, L));
    host::close_window(1);
    host::run_frames(18);
    host::open_window(1);
    host::run_frames(18);
    EXPECT_EQ(host::element_value(radar_, kTiltPointer), 45.0);
}

TEST_F(PedestalPanelsHost, CompassAtTrueTurnsTheHsiCardByTheVariation) {
    host::set_var(81, 100);     // magnetic heading
    int16_t variation = -1820;  // about -10 degrees in 65536ths of a turn
    std::memcpy(plat::standin::fsuipc_space() + 0x02A0, &variation, sizeof variation);
    host::run_frames(400);  // the variation is read every 180 updates and taken at the next read
    EXPECT_NEAR(host::element_value(hsi_, kHsiCompassCard), 100.0, 1e-9);

    EXPECT_GE(host::mouse_target(capt_, kCompassBox, R), 0);
    EXPECT_LT(host::mouse_target(capt_, kCompassBox, L), 0) << "a left click is refused";
    ASSERT_TRUE(host::mouse(capt_, kCompassBox, R));
    host::run_frames(2);
    EXPECT_EQ(host::element_value(capt_, kCompassLever), 1.0);
    EXPECT_NEAR(host::element_value(hsi_, kHsiCompassCard), 100.0 - 1820.0 * 360.0 / 65536.0, 1e-6);
    ASSERT_TRUE(host::mouse(capt_, kCompassBox, R));
    host::run_frames(2);
    EXPECT_NEAR(host::element_value(hsi_, kHsiCompassCard), 100.0, 1e-9);
}

TEST_F(PedestalPanelsHost, TheReadoutShowsTemperatureAndCentreOfGravityOnceClicked) {
    host::set_var(350, 15.7 / 256.0);  // total air temperature
    host::set_var(795, 0.253);
    host::run_frames(2);
    EXPECT_TRUE(host::element_hidden(test_, 1));
    EXPECT_TRUE(host::element_hidden(test_, 2));
    ASSERT_TRUE(host::mouse(test_, 0, L));
    host::run_frames(2);
    EXPECT_FALSE(host::element_hidden(test_, 0));
    EXPECT_EQ(host::element_text(test_, 1), "CG  25.3");
    EXPECT_EQ(host::element_text(test_, 2), "TAT   15");
    host::set_var(350, 400.0 / 256.0);
    host::set_var(795, 2.0);
    host::run_frames(2);
    EXPECT_EQ(host::element_text(test_, 1), "CG  99.9");
    EXPECT_EQ(host::element_text(test_, 2), "TAT   99");
}

}  // namespace

// The altitude alert controller through its gauge, element and mouse callbacks: the knobs within
// their ranges in either unit, the correction against the host altimeter, the window digits and
// their following of values other gauges write, and the any-power lighting.
#include <gtest/gtest.h>

#include <cstdint>

#include "aircraft/core/aircraft_state.h"
#include "aircraft/flight_instruments/alt_alert_cont.h"
#include "tests/aircraft/fake_panel.h"
#include "tests/aircraft_pedestal/pedestal_fixture.h"

namespace {

using namespace jet;
using lamps_test::played;

constexpr uint32_t L = gauge::kMouseLeftSingle;
constexpr uint32_t R = gauge::kMouseRightSingle;
constexpr int kHpaToken = 75;
constexpr int kInHgToken = 76;

class AltAlertCont : public pedestal_test::PedestalTest {
protected:
    void SetUp() override {
        PedestalTest::SetUp();
        alt_alert_controller = {};
        Power(28);
        display_gates.pedestal_display_gate = 1;
    }
    static void Draw(int frames = 1) {
        PedestalTest::Draw(alt_alert_cont_gauge, kAltAlertContElementCount, frames);
    }
    static void Click(int box, uint32_t event) { PedestalTest::Click(alt_alert_cont_gauge, box, event); }
    static bool Hidden(int n) { return PedestalTest::Hidden(alt_alert_cont_gauge, n); }
    static double Value(int n) { return Element(alt_alert_cont_gauge, n)->value; }
    // The windows as drawn, from whichever copy shows.
    static int AltitudeWindow() {
        const int first =
            Hidden(kAltAlertContLitAltitude) ? kAltAlertContUnlitAltitude : kAltAlertContLitAltitude;
        return static_cast<int>(Value(first) * 100 + Value(first + 1) * 10 + Value(first + 2));
    }
    static int SettingWindow() {
        const int first =
            Hidden(kAltAlertContLitSetting) ? kAltAlertContUnlitSetting : kAltAlertContLitSetting;
        return static_cast<int>(Value(first) * 1000 + Value(first + 1) * 100 + Value(first + 2) * 10 +
                                Value(first + 3));
    }
    // The host altimeter's setting as the host keeps it; 76 is refreshed by the systems gauge.
    static void HostSetting(double hpa, double inhg) {
        fake::set_var(kHpaToken, hpa);
        fake::set_var(kInHgToken, inhg);
        refresh_host_value(HostVar::kAltimeterSettingInHg);
    }
};

TEST(AltAlertWindows, EveryAltitudeAndSettingOfTheRangesReadsItsOwnDigits) {
    for (uint32_t a = 500; a <= 95200; a += 100) {
        uint8_t d[3] = {};
        altitude_window_digits(a, d);
        ASSERT_EQ(d[0], a / 10000) << a;
        ASSERT_EQ(d[1], a / 1000 % 10) << a;
        ASSERT_EQ(d[2], a / 100 % 10) << a;
    }
    for (const BaroRange r : {kBaroRangeHpa, kBaroRangeInHg}) {
        for (int s = r.floor; s <= r.ceiling; ++s) {
            uint8_t d[4] = {};
            setting_window_digits(static_cast<uint16_t>(s), d);
            ASSERT_EQ(d[0], s / 1000) << s;
            ASSERT_EQ(d[1], s / 100 % 10) << s;
            ASSERT_EQ(d[2], s / 10 % 10) << s;
            ASSERT_EQ(d[3], s % 10) << s;
        }
    }
    // Values out of any range keep every digit inside 0..9.
    for (uint32_t a : {0u, 99900u, 4294967295u}) {
        uint8_t d[3] = {};
        altitude_window_digits(a, d);
        for (uint8_t digit : d) EXPECT_LE(digit, 9) << a;
    }
}

TEST_F(AltAlertCont, TheAltitudeKnobsStepWithinTheRangeFromAnyValue) {
    struct Case {
        uint32_t from;
        int box;
        uint32_t event;
        uint32_t to;
    };
    const Case cases[] = {
        {95100, kAltitudeUpArea, L, 95200},
        {95200, kAltitudeUpArea, L, 95200},
        {94300, kAltitudeUpArea, R, 95200},
        {94200, kAltitudeUpArea, R, 95200},
        {94100, kAltitudeUpArea, R, 95100},
        {35000, kAltitudeUpArea, L, 35100},
        {35000, kAltitudeUpArea, R, 36000},
        {550, kAltitudeDownArea, L, 500},
        {600, kAltitudeDownArea, L, 500},
        {700, kAltitudeDownArea, L, 600},
        {1400, kAltitudeDownArea, R, 500},
        {1500, kAltitudeDownArea, R, 500},
        {1600, kAltitudeDownArea, R, 600},
        {35000, kAltitudeDownArea, R, 34000},
        // The load-time 0 and a value above the range.
        {0, kAltitudeUpArea, L, 500},
        {0, kAltitudeUpArea, R, 1000},
        {0, kAltitudeDownArea, L, 500},
        {0, kAltitudeDownArea, R, 500},
        {200000, kAltitudeUpArea, L, 95200},
        {200000, kAltitudeDownArea, L, 95200},
    };
    for (const Case& c : cases) {
        altitude_alert.selected_altitude = c.from;
        altitude_alert.baro_correction = 77;
        Click(c.box, c.event);
        EXPECT_EQ(altitude_alert.selected_altitude, c.to)
            << c.from << " box " << c.box << " event " << c.event;
        // The window digits follow at once; the correction is the setting's, untouched.
        const uint8_t* d = alt_alert_controller.altitude_digits;
        EXPECT_EQ(d[0] * 10000 + d[1] * 1000 + d[2] * 100, static_cast<int>(c.to));
        EXPECT_EQ(altitude_alert.baro_correction, 77);
    }
    EXPECT_TRUE(played().empty());  // no click
}

TEST_F(AltAlertCont, TheSettingKnobsStepWithinTheRangeOfTheUnitChosenAtEachClick) {
    struct Case {
        int32_t millibars;
        uint16_t from;
        int box;
        uint32_t event;
        uint16_t to;
    };
    const Case cases[] = {
        {1, 1013, kSettingUpArea, L, 1014},
        {1, 1013, kSettingDownArea, R, 1003},
        {1, 913, kSettingDownArea, R, 913},
        {1, 914, kSettingDownArea, L, 913},
        {1, 913, kSettingDownArea, L, 913},
        {1, 1050, kSettingUpArea, R, 1054},
        {1, 1054, kSettingUpArea, L, 1054},
        {0, 2992, kSettingUpArea, R, 3002},
        {0, 2992, kSettingDownArea, L, 2991},
        {0, 2700, kSettingDownArea, L, 2700},
        {0, 2705, kSettingDownArea, R, 2700},
        {0, 3115, kSettingUpArea, R, 3120},
        // The load-time 0: into the range at the first click, either way.
        {1, 0, kSettingDownArea, L, 913},
        {1, 0, kSettingUpArea, L, 913},
        {0, 0, kSettingDownArea, R, 2700},
        {0, 0, kSettingUpArea, R, 2700},
        // A setting in the other unit: onto the range's nearer end.
        {1, 2992, kSettingDownArea, L, 1054},
        {1, 2992, kSettingUpArea, L, 1054},
        {0, 1013, kSettingUpArea, L, 2700},
        {0, 1013, kSettingDownArea, R, 2700},
    };
    for (const Case& c : cases) {
        options.millibars = c.millibars;
        altitude_alert.baro_setting = c.from;
        altitude_alert.selected_altitude = 12300;
        Click(c.box, c.event);
        EXPECT_EQ(altitude_alert.baro_setting, c.to)
            << "millibars " << c.millibars << " from " << c.from << " box " << c.box << " event " << c.event;
        const uint8_t* d = alt_alert_controller.setting_digits;
        EXPECT_EQ(d[0] * 1000 + d[1] * 100 + d[2] * 10 + d[3], c.to);
        EXPECT_EQ(altitude_alert.selected_altitude, 12300u);
    }
    EXPECT_TRUE(played().empty());
}

TEST_F(AltAlertCont, EverySettingClickWorksOutTheCorrectionAgainstTheHostAltimeter) {
    struct Case {
        int32_t millibars;
        uint16_t from;
        int box;
        double host_hpa, host_inhg;
        int32_t correction;
    };
    const Case cases[] = {
        {1, 1012, kSettingUpArea, 1010.0, 29.83, 102},    // 1013 against 1010: 3 hPa of 34 ft
        {1, 1014, kSettingDownArea, 1013.25, 29.92, -8},  // 1013 against 1013.25: -8.5 ft towards zero
        {1, 1000, kSettingDownArea, 1020.0, 30.12, -714},
        {0, 2991, kSettingUpArea, 1013.25, 29.92, 0},   // 2992 against 29.92: 0
        {0, 2993, kSettingUpArea, 1013.25, 29.92, 20},  // 2994: 2 hundredths of 10 ft
        {0, 2950, kSettingDownArea, 1013.25, 29.92, -430},
    };
    for (const Case& c : cases) {
        options.millibars = c.millibars;
        HostSetting(c.host_hpa, c.host_inhg);
        Draw();  // the controller refreshes 75 at its draws
        altitude_alert.baro_setting = c.from;
        Click(c.box, gauge::kMouseLeftSingle);
        EXPECT_EQ(altitude_alert.baro_correction, c.correction) << "setting " << altitude_alert.baro_setting;
    }
    // An altitude click leaves the correction as it was, also when the host's setting moved.
    HostSetting(990.0, 29.23);
    Draw();
    Click(kAltitudeUpArea, L);
    EXPECT_EQ(altitude_alert.baro_correction, -430);
}

TEST_F(AltAlertCont, TheWindowsShowTheValuesWhoeverWroteThem) {
    // Before anyone set them, the windows show the load-time zeros.
    Draw();
    EXPECT_EQ(AltitudeWindow(), 0);
    EXPECT_EQ(SettingWindow(), 0);
    // The altitude alert light initialises both, the autopilot controller sets an altitude: the
    // windows follow at the next draw.
    altitude_alert.selected_altitude = 35000;
    altitude_alert.baro_setting = 2992;
    Draw();
    EXPECT_EQ(AltitudeWindow(), 350);
    EXPECT_EQ(SettingWindow(), 2992);
    altitude_alert.selected_altitude = 4700;
    Draw();
    EXPECT_EQ(AltitudeWindow(), 47);
    options.millibars = 1;
    altitude_alert.baro_setting = 1013;
    Draw();
    EXPECT_EQ(SettingWindow(), 1013);
    // A knob click shows at the next draw too, and the window stays with it.
    Click(kAltitudeUpArea, R);
    Click(kSettingDownArea, L);
    Draw(3);
    EXPECT_EQ(AltitudeWindow(), 57);
    EXPECT_EQ(SettingWindow(), 1012);
    // The lit copies show the same digits.
    Power(0);
    Draw();
    EXPECT_EQ(AltitudeWindow(), 57);
    EXPECT_EQ(SettingWindow(), 1012);
}

TEST_F(AltAlertCont, TheDrawRefreshesTheHostSettingInHectopascals) {
    fake::panel().lookups.clear();
    Draw();
    ASSERT_EQ(fake::panel().lookups.size(), 1u);
    EXPECT_EQ(fake::panel().lookups[0], kHpaToken);
}

TEST_F(AltAlertCont, TheWindowsAreLitOnAnyPower) {
    constexpr int kLit[] = {1, 5, 6, 7, 12, 13, 14, 15};
    constexpr int kUnlit[] = {2, 3, 4, 8, 9, 10, 11};
    struct Case {
        uint8_t volts_1, volts_2;
        int32_t global_gate, pedestal_gate;
        bool lit;
    };
    const Case cases[] = {
        {28, 0, 0, 1, true}, {0, 28, 0, 1, true},   {5, 0, 0, 1, true},    {0, 1, 0, 1, true},
        {0, 0, 0, 1, false}, {28, 28, 1, 1, false}, {28, 28, 0, 0, false},
    };
    for (const Case& c : cases) {
        electrical.panel_power_1_volts = c.volts_1;
        electrical.panel_power_2_volts = c.volts_2;
        display_gates.global_display_gate = c.global_gate;
        display_gates.pedestal_display_gate = c.pedestal_gate;
        Draw();
        for (int n : kLit)
            EXPECT_EQ(Hidden(n), !c.lit) << int(c.volts_1) << " " << int(c.volts_2) << " element " << n;
        for (int n : kUnlit)
            EXPECT_EQ(Hidden(n), c.lit) << int(c.volts_1) << " " << int(c.volts_2) << " element " << n;
    }
}

TEST_F(AltAlertCont, TheKnobsTakeOnlySingleLeftAndRightClicks) {
    altitude_alert.selected_altitude = 10000;
    altitude_alert.baro_setting = 1013;
    options.millibars = 1;
    for (int box = 0; box < kAltAlertContMouseCount; ++box)
        for (uint32_t event : {uint32_t{gauge::kMouseRepeat}, uint32_t{gauge::kMouseWheelUp},
                               uint32_t{gauge::kMouseWheelDown}})
            alt_alert_cont_gauge.mouse[box].callback(nullptr, event);
    EXPECT_EQ(altitude_alert.selected_altitude, 10000u);
    EXPECT_EQ(altitude_alert.baro_setting, 1013);
}

}  // namespace

// The attitude director through its gauge, element and mouse callbacks: the gyro and its flag on a
// power loss, the test button, the decision height light, the flight director alone (slewing,
// captures, go-around) and on the autopilot controller's path.
#include "aircraft/flight_instruments/adi.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "aircraft/core/aircraft_state.h"
#include "aircraft/engine_panels/lamps.h"
#include "tests/aircraft/fake_panel.h"
#include "tests/aircraft_pedestal/pedestal_fixture.h"

namespace {

using namespace jet;
using lamps_test::played;

// Used to turn the expected path angles from radians into degrees.
constexpr double kPi = 3.14159265358979323846;

// Puts the attitude director into a powered, freshly installed state and offers short forms of the
// shared draw and element helpers, bound to this gauge. A test sets its inputs, draws a number of
// frames and then reads the elements or the state.
class Adi : public pedestal_test::PedestalTest {
protected:
    void SetUp() override {
        PedestalTest::SetUp();
        // The state is cleared and the buses are powered before pre-install, since that callback
        // looks at the power: with the lamp bus dead it installs a toppled sphere.
        adi_state = {};
        electrical.lamp_bus_volts = 28;
        electrical.flight_instrument_volts = 28;
        electrical.instrument_bus_1_volts = 28;
        electrical.bus_4_volts = 28;
        adi_gauge_callback(&adi_gauge, gauge::kPreInstall, 0);
    }
    static void Draw(int frames = 1) { PedestalTest::Draw(adi_gauge, kAdiElementCount, frames); }
    static bool Hidden(int n) { return PedestalTest::Hidden(adi_gauge, n); }
    static gauge::Element* El(int n) { return Element(adi_gauge, n); }
    static double Value(int n) { return El(n)->value; }
    // Asks the sprite for its vertical offset through its own callback, as a draw would. The cast
    // holds only for sprite elements, so other kinds of element must not be passed.
    static double Offset(int n) {
        auto* s = reinterpret_cast<gauge::SpriteElement*>(El(n));
        return s->offset_y(El(n));
    }
    // Pitch in the host's units (0x0578): nose up negative.
    static void Pitch(double degrees) { air.pitch_angle_deg = degrees; }
};

TEST_F(Adi, PowerLossTopplesTheGyroOver180DrawsFreezesTheSphereAndPutsOutTheDhLight) {
    radio_altimeter.below_decision_height = 1;
    display_gates.lamp_mode = kLampModeBright;
    Pitch(-4.0);
    Draw();
    EXPECT_TRUE(Hidden(kAdiGyroFlag));
    // The sphere moves 5 pixels a degree, so 4 degrees give 20.
    EXPECT_DOUBLE_EQ(Offset(kAdiSphere), 20.0);  // 4 degrees nose up: the horizon 20 pixels down
    EXPECT_FALSE(Hidden(kAdiDhLightTest));
    electrical.flight_instrument_volts = 0;
    electrical.instrument_bus_1_volts = 0;
    // The pitch changes together with the power loss. A sphere that still followed it would leave
    // 20 pixels, so the later check can tell a frozen attitude from a live one.
    Pitch(-30.0);
    // The gyro topples by 0.5 degrees a draw: 179 draws give 89.5 and the 180th gives 90, where it
    // stays.
    Draw(179);
    EXPECT_DOUBLE_EQ(adi_state.gyro_topple, 89.5);
    EXPECT_FALSE(Hidden(kAdiGyroFlag));
    Draw();
    EXPECT_DOUBLE_EQ(adi_state.gyro_topple, 90.0);
    Draw(10);
    EXPECT_DOUBLE_EQ(adi_state.gyro_topple, 90.0);
    EXPECT_DOUBLE_EQ(Offset(kAdiSphere), 20.0) << "the attitude stays where it was";
    EXPECT_TRUE(Hidden(kAdiDhLight));
    EXPECT_TRUE(Hidden(kAdiDhLightTest));
    // The lamp test lights the bright element even with the instrument bus dead.
    display_gates.lamp_test = 1;
    Draw();
    EXPECT_FALSE(Hidden(kAdiDhLightTest));
    EXPECT_TRUE(Hidden(kAdiDhLight));
    // Power back: the sphere runs up from its toppled end, held at -90, the flag until it is upright.
    electrical.flight_instrument_volts = 28;
    Pitch(0.0);
    Draw();
    EXPECT_DOUBLE_EQ(adi_state.adi_pitch_display, -89.5);
    EXPECT_FALSE(Hidden(kAdiGyroFlag));
    // The first powered draw took the sphere from -90 to -89.5, and 179 more at 0.5 each bring it
    // to 0. The flag goes only when the sphere is upright.
    Draw(179);
    EXPECT_TRUE(Hidden(kAdiGyroFlag));
    EXPECT_DOUBLE_EQ(adi_state.adi_pitch_display, 0.0);
}

TEST_F(Adi, UnpoweredAtInstallTheSphereIsToppledAndTheBarsParked) {
    electrical.lamp_bus_volts = 0;
    // The fixture has already installed the gauge with power, so the state is cleared and
    // pre-install is run again with the lamp bus dead.
    adi_state = {};
    adi_gauge_callback(&adi_gauge, gauge::kPreInstall, 0);
    EXPECT_EQ(adi_state.gyro_topple, 90.0);
    EXPECT_EQ(adi_state.adi_pitch_display, 90.0);
    EXPECT_EQ(adi_state.fd_pitch_target, 219.0);
    // The bar starts on its target, so it does not slew across the dial on the first draws.
    EXPECT_EQ(adi_state.fd_pitch_bar, 219.0);
}

TEST_F(Adi, DecisionHeightLightByLampModeAndTest) {
    // One combination of bus voltage, height condition, lamp mode and lamp test, with the light
    // expected from it. The dim and the bright light are separate elements and are never expected
    // together.
    struct Case {
        uint8_t bus;
        uint8_t below;
        uint8_t mode;
        int32_t test;
        bool dim_shown;
        bool bright_shown;
    };
    // Without the test, the light needs both the bus and the height below the decision height, and
    // the mode picks the element. With the test on, the bright element lights whatever the bus and
    // the height are.
    const Case cases[] = {
        {28, 1, kLampModeDim, 0, true, false},  {28, 1, kLampModeBright, 0, false, true},
        {28, 1, kLampModeTest, 1, false, true}, {28, 0, kLampModeBright, 0, false, false},
        {28, 0, kLampModeTest, 1, false, true}, {0, 1, kLampModeDim, 0, false, false},
        {0, 1, kLampModeTest, 1, false, true},
    };
    for (const Case& c : cases) {
        electrical.instrument_bus_1_volts = c.bus;
        radio_altimeter.below_decision_height = c.below;
        display_gates.lamp_mode = c.mode;
        display_gates.lamp_test = c.test;
        Draw();
        EXPECT_EQ(!Hidden(kAdiDhLight), c.dim_shown) << int(c.bus) << int(c.below) << int(c.mode) << c.test;
        EXPECT_EQ(!Hidden(kAdiDhLightTest), c.bright_shown)
            << int(c.bus) << int(c.below) << int(c.mode) << c.test;
    }
}

TEST_F(Adi, TestButtonGives17DrawsOfTestAttitudeAndBankWithTheGyroFlag) {
    fake::set_var(HostVar::kBankDegrees, 20.0);
    Pitch(0.0);
    Draw();
    EXPECT_EQ(Value(kAdiSphere), 20.0);
    const gauge::MouseRect& button = adi_gauge.mouse[0];
    EXPECT_EQ(button.x, 0);
    EXPECT_EQ(button.y, 360);
    EXPECT_EQ(button.event_mask, 0x20200000u);
    // The button only starts the test. Its effect is seen in the draws that follow, each of which
    // uses up one of the 17.
    button.callback(nullptr, gauge::kMouseLeftSingle);
    for (int d = 1; d <= 17; ++d) {
        Draw();
        EXPECT_EQ(Value(kAdiSphere), -15.0) << d;
        EXPECT_EQ(Value(kAdiBankPointer), -15.0) << d;
        EXPECT_EQ(Value(kAdiBankPointer2), -15.0) << d;
        EXPECT_DOUBLE_EQ(Offset(kAdiSphere), 25.0) << d;  // a test pitch of -5 degrees
        EXPECT_FALSE(Hidden(kAdiGyroFlag)) << d;
    }
    // The 18th draw returns to the live values, a bank of 20 and a pitch of 0, and the gyro flag
    // goes with the test.
    Draw();
    EXPECT_EQ(Value(kAdiSphere), 20.0);
    EXPECT_EQ(Value(kAdiBankPointer), 20.0);
    EXPECT_DOUBLE_EQ(Offset(kAdiSphere), 0.0);
    EXPECT_TRUE(Hidden(kAdiGyroFlag));
    // Without the lamp bus the sphere and the pointers stand level.
    electrical.lamp_bus_volts = 0;
    Draw();
    EXPECT_EQ(Value(kAdiSphere), 0.0);
    EXPECT_EQ(Value(kAdiBankPointer2), 0.0);
}

TEST_F(Adi, ModeOneSlewsThePitchBarBy2ThenBy02OntoItsTarget) {
    flight_director.fd_mode_selector = 1;
    // 2 a draw while 4 or more away: 0 -> 40 in 20 draws; then 0.2 a draw: 19 more to 43.8.
    Draw(20);
    EXPECT_DOUBLE_EQ(adi_state.fd_pitch_bar, 40.0);
    EXPECT_EQ(adi_state.fd_flag, 1);  // 3.8 short of the target
    // At 40 the bar is 3.8 from its target, less than 4, so the step falls from 2 to 0.2.
    Draw();
    EXPECT_DOUBLE_EQ(adi_state.fd_pitch_bar, 40.2);
    Draw(17);
    // Repeated steps of 0.2 do not add up exactly in binary, hence the tolerance here. The last
    // step lands on the target itself, which is then compared strictly.
    EXPECT_NEAR(adi_state.fd_pitch_bar, 43.6, 1e-9);
    Draw();
    EXPECT_DOUBLE_EQ(adi_state.fd_pitch_bar, 43.8);
    // The output is five times the bar: 43.8 x 5 = 219.
    EXPECT_DOUBLE_EQ(adi_state.fd_pitch_output, 219.0);  // out of view
    EXPECT_EQ(adi_state.fd_flag, 0);
    EXPECT_DOUBLE_EQ(Offset(kAdiFdBars), -219.0);
}

TEST_F(Adi, ModeFourCapturesThenFlysTheFineLawForTheRestOfTheModulesLife) {
    flight_director.fd_mode_selector = 4;
    fake::set_var(HostVar::kNav1Signal, 1);
    fake::set_var(HostVar::kNav1CourseDegrees, 100);
    fake::set_var(HostVar::kHeadingDegrees, 90);      // course error 10, halved: 5
    // The bug is 30 degrees to the right. The difference is limited to 14 and doubled, which gives
    // the 28 expected while there is no capture.
    fake::set_var(HostVar::kHeadingBugDegrees, 120);  // heading select: 14 x 2
    struct Step {
        double deviation;
        int32_t capture;
        double roll;
    };
    // The order of the steps matters, because the fine law stays on once it has been reached. A
    // deviation of 60 gives 10 + 5 = 15 before that, and 30 + 5 held at 25 after it.
    const Step steps[] = {
        {100, 0, 28},   // not captured: heading select
        {60, 1, 15},    // captured: c + 10
        {-60, 1, -5},   // c - 10
        {3.7, 1, 6.5},  // within 4: 3 x 0.5 + 5, fine from now on
        {60, 1, 25},    // 30 + 5, limited
        {-20, 1, -5},   // -10 + 5
        {90, 0, 28},    // lost: heading select
        {60, 1, 25},    // captured again: at once the fine law
    };
    for (const Step& s : steps) {
        fake::set_var(HostVar::kNav1CourseDeviation, s.deviation);
        Draw();
        EXPECT_EQ(flight_director.fd_nav_capture, s.capture) << s.deviation;
        EXPECT_DOUBLE_EQ(adi_roll_command(), s.roll) << s.deviation;
        // The stored deviation is cut to a whole number, so 3.7 becomes 3. The roll at that step
        // is built from the same 3: 3 x 0.5 + 5 = 6.5.
        EXPECT_EQ(attitude_indicator.fd_course_deviation, static_cast<int32_t>(s.deviation));
    }
}

TEST_F(Adi, BackCourseFliesTheReversedCourseAtEveryHeading) {
    flight_director.fd_mode_selector = 6;
    fake::set_var(HostVar::kNav1Signal, 1);
    // A deviation of 0 gives capture at once and adds nothing to the roll, which leaves only the
    // course term.
    fake::set_var(HostVar::kNav1CourseDeviation, 0);
    struct Case {
        double course;
        double heading;
        double roll;  // (course + 180 - heading) normalised, halved
    };
    // For course 350 and heading 160 the sum is 350 + 180 - 160 = 370, normalised to 10 and halved
    // to 5. The last case gives 360, which must come out as 0 and not as half a turn.
    const Case cases[] = {{90, 270, 0}, {90, 260, 5}, {350, 160, 5}, {10, 200, -5}, {180, 0, 0}};
    for (const Case& c : cases) {
        fake::set_var(HostVar::kNav1CourseDegrees, c.course);
        fake::set_var(HostVar::kHeadingDegrees, c.heading);
        Draw();
        EXPECT_EQ(flight_director.fd_nav_capture, 1);
        EXPECT_DOUBLE_EQ(adi_roll_command(), c.roll) << c.course << " " << c.heading;
    }
}

TEST_F(Adi, GoAroundAtSelectorFivePlaysOneRotaryClickAndDropsTheSelector) {
    flight_director.fd_mode_selector = 5;
    flight_director.go_around_flag = 1;
    Pitch(-2.0);
    Draw();
    expect_clicks("zk732_rotary_click", 1);
    EXPECT_EQ(flight_director.fd_mode_selector, 0);
    // With the selector at 0 the further draws must neither click again nor drop the go-around
    // flag.
    Draw(5);
    expect_clicks("zk732_rotary_click", 1);
    EXPECT_EQ(flight_director.go_around_flag, 1);
    EXPECT_DOUBLE_EQ(adi_state.fd_pitch_target, 8.0);  // 10 degrees above the present pitch
    // The selector at 0 raises the go-around flag by itself.
    flight_director.go_around_flag = 0;
    Draw();
    EXPECT_EQ(flight_director.go_around_flag, 1);
    expect_clicks("zk732_rotary_click", 1);
}

TEST_F(Adi, GlideslopeCaptureInModeFourAndTheCaptureLaw) {
    flight_director.fd_mode_selector = 4;
    fake::set_var(HostVar::kGlideslopeValid, 1);
    fake::set_var(HostVar::kToFromGate, 1);
    flight_director.fd_alt_hold = 1;
    // The limits of capture are exclusive in effect for this input: 2 lies above the upper limit
    // of 1, so altitude hold stays on.
    fake::set_var(HostVar::kGlideslopeDeviation, 2);  // not inside (-5, 1)
    Draw();
    EXPECT_EQ(flight_director.fd_vertical_capture, 0);
    EXPECT_EQ(flight_director.fd_alt_hold, 1);
    fake::set_var(HostVar::kGlideslopeDeviation, -2);
    fake::set_var(HostVar::kGroundSpeed, 100);
    air.vertical_speed_fpm = -700;
    // Capturing the glideslope switches altitude hold off in the same draw, and the target already
    // follows the capture law: the bracket is -57.6, and -57.6 x -0.008 = 0.4608.
    Draw();
    EXPECT_EQ(flight_director.fd_vertical_capture, 1);
    EXPECT_EQ(flight_director.fd_alt_hold, 0);
    // -((-20 - 537.6 + 500) x 0.008) = 0.4608
    EXPECT_NEAR(adi_state.fd_pitch_target, 0.4608, 1e-9);
}

// The same fixture with the autopilot controller installed and the flight director switch on,
// which moves the bars to the controller's path. Both are set after the base setup, so pre-install
// runs before this class sets them.
class AdiAutopilot : public Adi {
protected:
    void SetUp() override {
        Adi::SetUp();
        sp177.sp177_installed = 1;
        mirrors.fd_switch = 1;
    }
};

TEST_F(AdiAutopilot, FdSwitchOffParksTheBarsWithTheSelectorAtOne) {
    flight_director.fd_mode_selector = 3;
    flight_director.fd_pitch_command = 3.0;
    mirrors.fd_switch = 0;
    // 10 a draw while 12 or more away, then 0.2.
    Draw(21);
    EXPECT_DOUBLE_EQ(adi_state.fd_pitch_bar, 210.0);
    Draw(45);
    EXPECT_NEAR(adi_state.fd_pitch_bar, 219.0, 1e-9);
    Draw();
    EXPECT_DOUBLE_EQ(adi_state.fd_pitch_bar, 219.0);
    EXPECT_DOUBLE_EQ(Offset(kAdiFdBars), -219.0);
    // Switching off also changes the inputs: the selector goes from 3 to 1 and the old pitch
    // command of 3 is cleared.
    EXPECT_EQ(flight_director.fd_mode_selector, 1);
    EXPECT_EQ(flight_director.fd_pitch_command, 0.0);
}

TEST_F(AdiAutopilot, VerticalSpeedDrivesThePitchBarFromThePathAngleError) {
    air.on_ground = 0;
    fake::set_var(HostVar::kAltitudeFeet, 2000);
    sp177.sp177_selected_altitude = 10000;
    sp177.sp177_vs_mode = 1;
    sp177.sp177_selected_vs = 1500;
    air.vertical_speed_fpm = 500;
    // The speed is stored with 16 fraction bits, so 5 m/s is 5 x 65536, or about 984 ft/min.
    mirrors.fsuipc_in_02b4 = 5 * 65536;  // 5 m/s
    const double ground_fpm = 5 * 196.850394;
    // The error is the angle of the missing climb over the ground speed: 1500 - 500 = 1000 against
    // 984 ft/min is about 45.5 degrees. The bar takes five times that, about 227.
    const double expected = std::atan2(1000.0, ground_fpm) * 180.0 / kPi * 5.0;
    // 22 steps of 10 and 37 of 0.2 reach the target, so 80 draws are enough.
    Draw(80);
    EXPECT_NEAR(adi_state.path_angle_error * 5.0, expected, 1e-6);
    EXPECT_NEAR(adi_state.fd_pitch_bar, expected, 1e-6);
    // Paused: the path keeps its last value.
    mirrors.fsuipc_in_0264 = 1;
    // The new selection would turn the error negative, so an unchanged value proves that the pause
    // holds it.
    sp177.sp177_selected_vs = -1500;
    Draw();
    EXPECT_NEAR(adi_state.path_angle_error * 5.0, expected, 1e-6);
    // Within 500 ft below the selected altitude the target rate is at most twice the distance.
    mirrors.fsuipc_in_0264 = 0;
    sp177.sp177_selected_vs = 1500;
    // 200 ft remain, so the target rate is limited to 400 ft/min instead of 1500. Against the
    // present 500 the error becomes negative and the bar asks for a lower climb.
    fake::set_var(HostVar::kAltitudeFeet, 9800);
    Draw();
    EXPECT_NEAR(adi_state.path_angle_error, std::atan2(400.0 - 500.0, ground_fpm) * 180.0 / kPi, 1e-6);
}

TEST_F(AdiAutopilot, RollBarFollowsTheHostsRollCommandOnlyInALateralMode) {
    mirrors.fsuipc_in_2ef0 = -10.0;
    mirrors.fsuipc_in_2ee8 = 0.0;
    Pitch(0.0);
    Draw(5);  // the pitch bar on its target (0)
    // Without a lateral mode the command is 0 although the host already asks for -10. With heading
    // hold it is used with its sign reversed.
    EXPECT_EQ(adi_roll_command(), 0.0);
    sp177.sp177_heading_hold = 1;
    // The command changes at once, without a draw. Only the bar slews behind it.
    EXPECT_EQ(adi_roll_command(), 10.0);
    Draw(10);
    EXPECT_NEAR(adi_state.fd_roll_bar, 2.0, 1e-9);  // 0.2 a draw
    // 70 draws in all would give 14 at 0.2 each, so this also shows that the bar stops at 10.
    Draw(60);
    EXPECT_NEAR(adi_state.fd_roll_bar, 10.0, 1e-9);
    sp177.sp177_heading_hold = 0;
    Draw(60);
    EXPECT_NEAR(adi_state.fd_roll_bar, 0.0, 1e-9);
}

TEST_F(Adi, FlagsFollowTheLocalizerTuningAndTheGpsSource) {
    struct Case {
        int32_t nav_flag;
        double signal;
        double gps;
        double gs_valid;
        bool nav_shown;
        bool gs_shown;
        bool runway_shown;
    };
    // With no localizer tuned nothing shows. Tuned without a signal, both flags and the runway
    // show. With the GPS as source all three are hidden, even though the glideslope is not valid.
    const Case cases[] = {
        {0, 0, 0, 0, false, false, false},
        {1, 0, 0, 0, true, true, true},
        {1, 1, 0, 1, false, false, true},
        {1, 1, 1, 0, false, false, false},
    };
    for (const Case& c : cases) {
        clocks.nav_flag = c.nav_flag;
        fake::set_var(HostVar::kNav1Signal, c.signal);
        fake::set_var(HostVar::kGpsDrivesNav1, c.gps);
        fake::set_var(HostVar::kGlideslopeValid, c.gs_valid);
        Draw();
        EXPECT_EQ(!Hidden(kAdiNavFlag), c.nav_shown) << c.nav_flag << c.signal << c.gps;
        EXPECT_EQ(!Hidden(kAdiGlideslopeFlag), c.gs_shown) << c.nav_flag << c.signal << c.gps;
        EXPECT_EQ(!Hidden(kAdiRunway), c.runway_shown) << c.nav_flag << c.signal << c.gps;
    }
}

TEST_F(Adi, GlideslopePointerAndLocalizerSlewToTheirTargets) {
    // One set of power, validity, settle counters and gate, with the positions both pointers must
    // end at. A counter of 16 means settled, and 0 means that side's settle is still running.
    struct Case {
        uint8_t volts;
        double gs_valid;
        int32_t left;
        int32_t right;
        double gate;
        double target_gs;
        double target_loc;
    };
    // Host deviations: glideslope 30, course -25.
    const Case cases[] = {
        {0, 1, 16, 16, 1, -140, -25},   // no power: parked
        {28, 0, 16, 16, 1, -140, -25},  // no valid glideslope: parked
        {28, 1, 0, 16, 1, -50, -60},    // left settle running: the test positions
        {28, 1, 16, 0, 1, 50, 60},      // right settle running
        {28, 1, 16, 16, 1, 30, -25},    // settled: the host's values
        {28, 1, 16, 16, 0, 30, 0},      // gate 0: the runway centred
    };
    clocks.nav_flag = 1;  // tuned to a localizer: the runway shows
    fake::set_var(HostVar::kGlideslopeDeviation, 30);
    fake::set_var(HostVar::kNav1CourseDeviation, -25);
    for (const Case& c : cases) {
        electrical.flight_instrument_volts = c.volts;
        fake::set_var(HostVar::kGlideslopeValid, c.gs_valid);
        fake::set_var(HostVar::kToFromGate, c.gate);
        radios.nav1_left_swing_counter = c.left;
        radios.nav1_right_swing_counter = c.right;
        // Both pointers start from 0 in each case. The distance to go is then the target itself,
        // which the expected first step below relies on.
        adi_state.glideslope_pointer = 0.0;
        adi_state.localizer_position = 0.0;
        Draw();
        // One step of 10 (or 1 from closer than 10, or onto it from closer than 1).
        const double gs_step = std::fabs(c.target_gs) >= 10 ? std::copysign(10.0, c.target_gs) : c.target_gs;
        const double loc_step =
            std::fabs(c.target_loc) >= 10 ? std::copysign(10.0, c.target_loc) : c.target_loc;
        EXPECT_DOUBLE_EQ(adi_state.glideslope_pointer, gs_step)
            << int(c.volts) << c.gs_valid << c.left << c.right;
        EXPECT_DOUBLE_EQ(adi_state.localizer_position, loc_step) << c.left << c.right << c.gate;
        // The longest way, to -140, takes 14 steps of 10. For -25 there are two steps of 10 and
        // five of 1, so 31 draws in all are enough.
        Draw(30);
        EXPECT_DOUBLE_EQ(adi_state.glideslope_pointer, c.target_gs);
        EXPECT_DOUBLE_EQ(adi_state.localizer_position, c.target_loc);
    }
    // The runway rises with the radio height, shown from 200 ft (0.3 pixels a foot).
    fake::set_var(HostVar::kToFromGate, 1);
    fake::set_var(HostVar::kRadioHeightMetres, 30.48);  // 100 ft
    Draw();
    EXPECT_NEAR(adi_state.runway_height, 100.0, 1e-3);
    // 1000 m is far above 200 ft, so the height is held there and the offset is 200 x 0.3 = 60
    // pixels.
    fake::set_var(HostVar::kRadioHeightMetres, 1000);
    Draw();
    auto* runway = reinterpret_cast<gauge::SpriteElement*>(El(kAdiRunway));
    EXPECT_DOUBLE_EQ(runway->offset_y(El(kAdiRunway)), 60.0);
}

// Into [-180, 180] as the library remainder puts it, bit for bit, over a turn and more either side.
TEST(AdiRules, NormaliseIsTheLibraryRemainderBitForBit) {
    // The values around 180 and 540 matter most, because a tie goes to the even number of turns:
    // 180 stays 180, while 540 becomes -180 and -540 becomes 180.
    const double cases[] = {0.0,
                            -0.0,
                            179.9,
                            180.0,
                            -180.0,
                            180.00000000000003,
                            -180.00000000000003,
                            270.0,
                            359.5,
                            360.0,
                            -360.0,
                            361.0,
                            -361.0,
                            539.9999999999999,
                            540.0,
                            -540.0,
                            541.0,
                            -541.0,
                            719.0,
                            900.0,
                            -900.0,
                            1e9,
                            -1e9,
                            -200.0,
                            -359.99999999999994};
    for (const double x : cases) {
        const double got = jet::normalise_180(x);
        const double want = std::remainder(x, 360.0);
        // Comparing the bits also tells -0.0 from 0.0, which are equal as numbers. The remainder
        // of -360 is -0.0, for example.
        EXPECT_EQ(std::bit_cast<uint64_t>(got), std::bit_cast<uint64_t>(want)) << x;
    }
    EXPECT_EQ(jet::normalise_180(350.0 - 10.0), -20.0);
    // These inputs are kept out of the table because the library remainder gives not-a-number for
    // them, while this function returns 0.
    EXPECT_EQ(jet::normalise_180(std::nan("")), 0.0);
    EXPECT_EQ(jet::normalise_180(-std::numeric_limits<double>::infinity()), 0.0);
}

}  // namespace

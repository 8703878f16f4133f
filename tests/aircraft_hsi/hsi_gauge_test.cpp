// The HSI's and the source selector's rules through their gauge, element and mouse callbacks, on the
// static aircraft module with the recording panel services and the block of the platform stand-in.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>

#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/elements.h"
#include "aircraft/core/host_link.h"
#include "aircraft/engine_panels/needles.h"
#include "aircraft/flight_instruments/hsi.h"
#include "platform/standin.h"
#include "tests/aircraft/fake_panel.h"

namespace {

using namespace jet;

constexpr uint32_t kHeadingBugEvent = 66042;
constexpr uint32_t kCourseEvent = 65716;
constexpr uint32_t kGpsToggleEvent = 66375;
// Indexes into the gauge's mouse table, so the order must match that table.
enum Box : int { kBugDown = 0, kBugUp = 1, kCourseDown = 2, kCourseUp = 3 };
// On both knobs a left click steps one degree and a right click ten.
constexpr uint32_t L = gauge::kMouseLeftSingle;
constexpr uint32_t R = gauge::kMouseRightSingle;

class HsiGauge : public ::testing::Test {
protected:
    // Starts each test with power on the buses the HSI needs and the NAV 1 radio switched on, so a
    // test takes away just what it is about. The HSI's own state and the INS client are cleared
    // too, or drum positions and a mapped block could carry over.
    void SetUp() override {
        plat::standin::reset();
        fake::install();
        reset_aircraft_state();
        hsi_state = {};
        ins_client = {};
        electrical.panel_power_1_volts = 28;
        electrical.bus_4_volts = 28;
        electrical.instrument_bus_1_volts = 28;
        radios.nav1_switch = 1;
    }
    void TearDown() override {
        ins_client = {};
        plat::standin::reset();
    }

    // No check for a missing element: Hidden() and Value() follow the pointer at once, so n must
    // be in the list.
    static gauge::Element* Element(int n) { return find_list_element(hsi_gauge.elements, n); }
    static bool Hidden(int n) { return (Element(n)->image_flags & gauge::kImageHidden) != 0; }
    // The value stored by the last Draw(), not a new reading. After a change of state a test has
    // to draw first, and an element that is hidden keeps the value from when it was last shown.
    static double Value(int n) { return Element(n)->value; }
    // A test that depends on what the gauge finds at load, such as the named ISG variables, has to
    // set it up before this call.
    static void Install() {
        hsi_gauge_callback(&hsi_gauge, gauge::kPreInstall, 0);
        hsi_gauge_callback(&hsi_gauge, gauge::kPreInitialize, 0);
    }
    // One frame as the host runs it: pre-update, pre-draw, then the shown elements in list order.
    static void Draw(int frames = 1) {
        for (int f = 0; f < frames; ++f) {
            hsi_gauge_callback(&hsi_gauge, gauge::kPreUpdate, 0);
            hsi_gauge_callback(&hsi_gauge, gauge::kPreDraw, 0);
            for (int n = 0; n < kHsiElementCount; ++n) {
                gauge::Element* e = Element(n);
                // The hidden flags come from the pre-draw just above, so an element hidden in this
                // frame is not called and does not move on.
                if (!Hidden(n) && e->callback != nullptr) e->value = e->callback(e);
            }
        }
    }
    static void Click(int box, uint32_t event) {
        const gauge::MouseRect& r = hsi_gauge.mouse[box];
        // The callback is called directly, so the mask that decides which events an area receives
        // is checked here.
        ASSERT_EQ(r.event_mask & event, event);
        r.callback(nullptr, event);
    }
    // Searches from the newest event back. It gives 0 when the event was never sent, so a test
    // that expects the value 0 must count the events as well.
    static uint32_t LastEvent(uint32_t id) {
        for (auto it = fake::panel().events.rbegin(); it != fake::panel().events.rend(); ++it)
            if (it->id == id) return it->value;
        return 0;
    }
    // Each call asks the client first, so the block exists before its memory is looked up by name.
    static uint8_t* InsBlock() {
        ins_unit_present(0);  // the client maps (creates) the block
        return plat::standin::mapping_memory(kInsBlockName);
    }
    // Writes the steering straight into the block whatever its lock word says, which lets a test
    // change the data while the lock is taken. Of the six values, the bearing fills the first two,
    // the distance the third and the cross-track the last; the others are 0.
    static void InsSteering(uint32_t valid, double bearing, double distance, double cross_track) {
        uint8_t* b = InsBlock();
        const double v[6] = {bearing, bearing, distance, 0.0, 0.0, cross_track};
        std::memcpy(b + kInsSteerValid, &valid, sizeof valid);
        std::memcpy(b + kInsSteer0, v, sizeof v);
    }
    // The order must follow the fields of DmeDrums: units, tens, hundreds.
    static DmeDrums Dme() { return {Value(kHsiDmeUnits), Value(kHsiDmeTens), Value(kHsiDmeHundreds)}; }
    // Puts the three course digits together again: 0, 4 and 0 read as 40.
    static int CourseWindow() {
        return static_cast<int>(Value(kHsiCourseHundreds) * 100 + Value(kHsiCourseTens) * 10 +
                                Value(kHsiCourseUnits));
    }
};

// Into [0, 360) as the library remainder puts it, bit for bit, across a turn and more either side.
double wrap_by_fmod(double degrees) {
    // A value already in range comes back untouched, and since -0.0 >= 0.0 holds, -0.0 keeps its
    // sign.
    if (degrees >= 0.0 && degrees < 360.0) return degrees;
    // fmod of an infinity would be a NaN, so values that are not finite are handed back as they
    // are.
    if (!std::isfinite(degrees)) return degrees;
    double r = std::fmod(degrees, 360.0);
    if (r < 0.0) r += 360.0;
    // A tiny negative remainder can round up to the full turn: -1e-20 + 360.0 is exactly 360.0,
    // outside the range, and becomes 0.0.
    return r >= 360.0 ? 0.0 : r;
}

TEST(HsiRules, WrapIsTheLibraryRemainderBitForBit) {
    // Chosen around the places where rounding matters: the doubles next to 360 on both sides,
    // negatives too small to change 360, whole turns in both directions and values many turns
    // away.
    const double cases[] = {0.0,
                            -0.0,
                            359.99999999999994,
                            360.0,
                            360.00000000000006,
                            363.0,
                            365.25,
                            719.99,
                            719.9999999999999,
                            720.0,
                            720.5,
                            1085.0,
                            -1e-20,
                            -1e-14,
                            -0.5,
                            -10.0,
                            -359.99,
                            -359.99999999999994,
                            -360.0,
                            -360.5,
                            -719.0,
                            -725.0,
                            1e9,
                            -1e9};
    for (const double x : cases) {
        const double got = wrap_360(x);
        const double want = wrap_by_fmod(x);
        // Compared as bits because == takes 0.0 and -0.0 as equal. The sign matters here: fmod
        // gives -0.0 for -360.0, and wrap_360 must do the same.
        uint64_t got_bits = 0;
        uint64_t want_bits = 0;
        std::memcpy(&got_bits, &got, sizeof got);
        std::memcpy(&want_bits, &want, sizeof want);
        EXPECT_EQ(got_bits, want_bits) << x;
    }
    EXPECT_EQ(wrap_360(-1e-20), 0.0);
    EXPECT_EQ(wrap_360(365.25), 5.25);
}

TEST(HsiRules, RoundingWrappingDigitsAndDrums) {
    struct Round {
        double x;
        int32_t r;
    };
    // Halves go towards plus infinity, not away from zero: 2.5 becomes 3, but -9.5 becomes -9.
    for (const Round c :
         {Round{2.5, 3}, Round{2.49, 2}, Round{-10.0, -10}, Round{-9.5, -9}, Round{-2.6, -3}, Round{0.0, 0}})
        EXPECT_EQ(round_half_up(c.x), c.r) << c.x;
    EXPECT_EQ(wrap_0_359(-1), 359);
    EXPECT_EQ(wrap_0_359(360), 0);
    EXPECT_EQ(wrap_0_359(725), 5);
    EXPECT_EQ(wrap_360(-10.0), 350.0);
    EXPECT_EQ(wrap_360(360.0), 0.0);
    EXPECT_EQ(wrap_360(363.0), 3.0);
    EXPECT_EQ(angle_on_card(100, 90), 10);
    // The difference is 10 - 350 = -340, one turn up is 20: the angle is taken across north.
    EXPECT_EQ(angle_on_card(10, 350), 20);
    // The factors lie just above 1/1000, 1/100 and 1/10 and pick the hundreds, tens and units: 359
    // gives 3, 5 and 9.
    for (int v : {0, 7, 43, 99, 123, 270, 359}) {
        EXPECT_EQ(place_digit(v, 0.0010001), v / 100) << v;
        EXPECT_EQ(place_digit(v, 0.0100001), v / 10 % 10) << v;
        EXPECT_EQ(place_digit(v, 0.1000001), v % 10) << v;
    }
    // With the units at 2.5 the tens drum stands still on 4; in the next case the units are past 9
    // and the higher drums move along.
    const DmeDrums d = dme_drums(42.5);
    EXPECT_DOUBLE_EQ(d.units, 2.5);
    EXPECT_EQ(d.tens, 4);
    EXPECT_EQ(d.hundreds, 0);
    const DmeDrums rolling = dme_drums(99.6);  // the higher drums turn with the units' fraction
    EXPECT_NEAR(rolling.units, 9.6, 1e-9);
    EXPECT_NEAR(rolling.tens, 9.6, 1e-9);
    EXPECT_NEAR(rolling.hundreds, 0.6, 1e-9);
}

TEST_F(HsiGauge, HeadingBugKnobWrapsAndSendsOneTo360) {
    fake::set_var(jet::HostVar::kHeadingBugDegrees, 5);
    Install();
    Draw();
    struct Step {
        int box;
        uint32_t event;
        int32_t setting;
        uint32_t sent;
    };
    // The steps build on each other, starting from the host's 5. The setting runs from 0 to 359,
    // but the host is sent 360 in place of 0: ten down from 5 is -5, so 355, while one down from 1
    // stores 0 and sends 360.
    const Step steps[] = {
        {kBugDown, R, 355, 355}, {kBugUp, R, 5, 5},   {kBugDown, L, 4, 4},     {kBugDown, L, 3, 3},
        {kBugDown, L, 2, 2},     {kBugDown, L, 1, 1}, {kBugDown, L, 0, 360},   {kBugDown, L, 359, 359},
        {kBugUp, L, 0, 360},     {kBugUp, L, 1, 1},   {kBugDown, R, 351, 351},
    };
    for (const Step& s : steps) {
        Click(s.box, s.event);
        EXPECT_EQ(nav_source.heading_bug_setting, s.setting);
        EXPECT_EQ(LastEvent(kHeadingBugEvent), s.sent);
        EXPECT_EQ(nav_source.heading_bug_sent, static_cast<int32_t>(s.sent));
    }
    // The wheel is not in the areas' mask, and other events do nothing.
    EXPECT_EQ(hsi_gauge.mouse[kBugUp].event_mask & gauge::kMouseWheelUp, 0u);
    const size_t sent = fake::panel().events.size();
    // Called past Click(), whose mask check could refuse this event before the callback sees it.
    hsi_gauge.mouse[kBugUp].callback(nullptr, gauge::kMouseLeftRelease);
    EXPECT_EQ(fake::panel().events.size(), sent);

    // While the autopilot controller steers by the INS the bug moves but the host's is left alone.
    sp177.sp177_ins_nav = 1;
    Click(kBugUp, L);
    // One up from the 351 that ended the steps, with no new event in the log.
    EXPECT_EQ(nav_source.heading_bug_setting, 352);
    EXPECT_EQ(fake::panel().events.size(), sent);
}

TEST_F(HsiGauge, CourseKnobStepsTheHostsCourseWithTheRadioOnly) {
    Install();
    struct Step {
        double course;
        int box;
        uint32_t event;
        uint32_t sent;
    };
    // The course sent stays within 1 to 360: 10 - 10 = 0 goes out as 360, 3 - 10 = -7 as 353 and
    // 355 + 10 = 365 as 5.
    for (const Step s :
         {Step{1, kCourseDown, L, 360}, Step{10, kCourseDown, R, 360}, Step{3, kCourseDown, R, 353},
          Step{359, kCourseUp, L, 360}, Step{355, kCourseUp, R, 5}, Step{360, kCourseUp, L, 1}}) {
        fake::set_var(jet::HostVar::kNav1CourseDegrees, s.course);
        // The gauge has to read the new course before the click, which steps from what it read.
        Draw();
        Click(s.box, s.event);
        EXPECT_EQ(LastEvent(kCourseEvent), s.sent) << s.course;
    }
    // GPS, INS and ISG are tried in turn; with any of them as the source the knob must send
    // nothing, so the count stays where it is.
    const size_t sent = fake::panel().events.size();
    fake::set_var(jet::HostVar::kGpsDrivesNav1, 1);  // the GPS drives NAV 1
    Draw();
    Click(kCourseUp, L);
    fake::set_var(jet::HostVar::kGpsDrivesNav1, 0);
    nav_source.nav_source_ins = 1;
    Draw();
    Click(kCourseUp, L);
    nav_source.nav_source_ins = 0;
    nav_source.nav_source_isg = 1;
    Click(kCourseDown, R);
    EXPECT_EQ(fake::panel().events.size(), sent);
}

TEST_F(HsiGauge, TrueCompassTurnsCardCourseAndBugButNotTheInsCourse) {
    radios.gyro_true_switch = 1;
    // The variation is added to go from magnetic to true: heading 100 becomes 90 and course 50
    // becomes 40. The arrow stands at the course less the card, 40 - 90 = -50, which is 310.
    air.magnetic_variation = -10.0;
    fake::set_var(jet::HostVar::kHeadingDegrees, 100);     // magnetic heading
    fake::set_var(jet::HostVar::kNav1CourseDegrees, 50);   // NAV 1 course
    fake::set_var(jet::HostVar::kHeadingBugDegrees, 100);  // the host's bug on the heading
    Install();
    InsSteering(1, 130.0, 20.0, 0.0);
    Draw(2);
    EXPECT_EQ(Value(kHsiCompassCard), 90.0);
    EXPECT_EQ(nav_source.hsi_selected_course, 40);
    EXPECT_EQ(CourseWindow(), 40);
    EXPECT_EQ(Value(kHsiCourseArrow), 310.0);
    EXPECT_EQ(Value(kHsiHeadingBug), 180.0) << "the bug under the lubber line, where the host's is";

    // The course knob keeps the host's reference: one degree a click, the whole offset taken off.
    Click(kCourseUp, L);
    // The shown 40 goes to 41, and taking off the variation of -10 gives 51, one more than the
    // host's 50. Sending 41 would make the course jump by the variation.
    EXPECT_EQ(LastEvent(kCourseEvent), 51u);
    Click(kBugUp, L);
    EXPECT_EQ(LastEvent(kHeadingBugEvent), 101u);

    ins_unit_present(0);
    // The selector takes an INS that reports itself present, so this byte has to be set before the
    // call below.
    plat::standin::mapping_memory(kInsBlockName)[kInsPresent] = 1;
    select_next_nav_source();
    ASSERT_EQ(nav_source.nav_source_ins, 1);
    Draw(2);
    EXPECT_EQ(CourseWindow(), 130) << "the INS course as delivered (true)";
    radios.gyro_true_switch = 0;
    fake::set_var(jet::HostVar::kHeadingBugDegrees, 100);
    Draw(2);
    // Taking the variation off a true course of 130 gives 130 - (-10) = 140.
    EXPECT_EQ(CourseWindow(), 140) << "made magnetic while the compass is MAG";
    EXPECT_EQ(Value(kHsiCompassCard), 100.0);
}

TEST_F(HsiGauge, DmeDrumsRunAtFourTenthsAMileAndTheShutterWaitsForThem) {
    fake::set_var(jet::HostVar::kNavGate, 1);
    fake::set_var(jet::HostVar::kNav1Signal, 1);
    radios.nav1_dme_flag_position = 1;
    Install();
    radios.nav1_dme_distance = 0.0;
    // With a distance of 0 the drums have nowhere to go, so the shutter must stay closed however
    // many frames pass.
    Draw(40);
    EXPECT_EQ(hsi_state.dme_drum, 0.0);
    EXPECT_FALSE(Hidden(kHsiDmeShutter)) << "no distance";

    radios.nav1_dme_distance = 120.0;
    // The drum jumps to 120 - 10 = 110 and then makes its first step of 0.4.
    Draw();
    EXPECT_NEAR(hsi_state.dme_drum, 110.4, 1e-9) << "taken to within ten miles, then one step";
    int draws = 1;
    // The bound keeps a drum that never settles from hanging the test.
    while (hsi_state.dme_settled == 0 && draws < 100) {
        EXPECT_FALSE(Hidden(kHsiDmeShutter));
        Draw();
        ++draws;
    }
    // The first draw leaves 9.6 miles to run, which is 24 more steps of 0.4.
    EXPECT_EQ(draws, 25);
    EXPECT_EQ(hsi_state.dme_drum, 120.0);
    Draw();
    EXPECT_TRUE(Hidden(kHsiDmeShutter));
    EXPECT_EQ(Dme().units, 0.0);
    EXPECT_EQ(Dme().tens, 2.0);
    EXPECT_EQ(Dme().hundreds, 1.0);

    // Without panel power the target freezes; the drums still finish their run.
    radios.nav1_dme_distance = 100.0;
    electrical.panel_power_1_volts = 0;
    Draw(5);
    EXPECT_EQ(hsi_state.dme_target, 120.0);
    // The radio's DME flag in view keeps the shutter closed.
    electrical.panel_power_1_volts = 28;
    // With power back the target follows the radio down to 100; sixty frames are more than the run
    // takes.
    Draw(60);
    EXPECT_TRUE(Hidden(kHsiDmeShutter));
    radios.nav1_dme_flag_position = 4;
    Draw();
    EXPECT_FALSE(Hidden(kHsiDmeShutter));
}

TEST_F(HsiGauge, IsgSourceThroughItsNamedVariables) {
    // The ISG is offered through the panel's named variables; the bearing is held back to show
    // that a variable missing at the install is linked later.
    options.isg_equipped = 1;
    fake::panel().outside_vars["isg_active"] = 1;
    fake::panel().outside_vars["isg_act_wpt_pos"] = 1;
    fake::panel().outside_vars["isg_act_wpt_dist"] = 25.5;
    fake::panel().outside_vars["isg_xtk_err_dir"] = 1;
    fake::panel().outside_vars["isg_xtk_err_dist"] = 0.5;
    fake::panel().outside_vars["isg_act_wpt_trk"] = 358;
    fake::panel().outside_vars["isg_lnav_mode"] = 3;  // "isg_act_wpt_brg" offered later
    fake::set_var(jet::HostVar::kHeadingDegrees, 0);
    Install();
    // A variable that is not there yet leaves its pointer null and must not stop the install.
    EXPECT_EQ(hsi_state.isg_vars[kIsgActWptBrg].var_ptr, nullptr);
    fake::panel().outside_vars["isg_act_wpt_brg"] = 17;
    Draw();
    EXPECT_NE(hsi_state.isg_vars[kIsgActWptBrg].var_ptr, nullptr) << "linked at the next update";
    EXPECT_EQ(hsi_state.isg_values[kIsgActWptBrg], 17);
    EXPECT_EQ(nav_source.isg_lnav_mode_value, 3);
    EXPECT_EQ(nav_source.isg_available, 1);

    // An INS on the panel as well: the selector still alternates radio and ISG.
    ins_unit_present(0);
    plat::standin::mapping_memory(kInsBlockName)[kInsPresent] = 1;
    // With the INS present too, a selector that stopped at it would set nav_source_ins here.
    select_next_nav_source();
    EXPECT_EQ(nav_source.nav_source_isg, 1);
    // The deviation bar slews to its target over several frames, so one draw would catch it on the
    // way.
    Draw(10);
    EXPECT_EQ(CourseWindow(), 358);
    // Direction 1 makes the 0.5 negative, and the bar shows it at 25.4 a unit: -0.5 gives -12.7.
    EXPECT_NEAR(nav_source.isg_cross_track, -0.5, 1e-12) << "direction 2 only is positive";
    EXPECT_NEAR(Value(kHsiDeviationBar), -12.7, 1e-9);
    EXPECT_EQ(hsi_state.dme_target, 25.5);
    EXPECT_TRUE(Hidden(kHsiToPointer) && Hidden(kHsiFromPointer));

    // A track past north after the variation is still a heading on the card.
    radios.gyro_true_switch = 1;
    air.magnetic_variation = 5.0;
    Draw();
    // 358 + 5 = 363, which must show as 3 in the course window.
    EXPECT_EQ(CourseWindow(), 3);
    select_next_nav_source();
    EXPECT_EQ(nav_source.nav_source_isg, 0);
    EXPECT_EQ(nav_source.nav_source_ins, 0);
    select_next_nav_source();
    EXPECT_EQ(nav_source.nav_source_isg, 1);
    // Going between radio and ISG stays inside the aircraft, so the host's GPS toggle must not be
    // sent.
    EXPECT_TRUE(fake::panel().events.empty());
}

TEST_F(HsiGauge, SelectorCycleAndTheAutopilotControllersShare) {
    Install();
    // No ISG, no INS: radio and the host's GPS.
    select_next_nav_source();
    // The count is needed beside LastEvent(), since the value sent is 0 and LastEvent() also gives
    // 0 when nothing was sent.
    EXPECT_EQ(fake::count_events(kGpsToggleEvent), 1);
    EXPECT_EQ(LastEvent(kGpsToggleEvent), 0u);
    // The selector just sends the toggle; the host would change the source, so the test plays the
    // host's part.
    fake::set_var(jet::HostVar::kGpsDrivesNav1, 1);
    Draw();
    select_next_nav_source();
    EXPECT_EQ(fake::count_events(kGpsToggleEvent), 2);
    EXPECT_EQ(nav_source.nav_source_ins, 0);

    // INS unit 1 present with valid steering: the selector couples it.
    fake::set_var(jet::HostVar::kGpsDrivesNav1, 0);
    InsSteering(1, 10.0, 5.0, 0.0);
    uint8_t* area = plat::standin::mapping_memory(kInsBlockName);
    area[kInsPresent] = 1;
    area[kInsHeadingDrive] = 1;
    // The gauge works from its copy of the block, so a frame has to run before the selector can
    // find the steering valid.
    Draw();
    ASSERT_EQ(nav_source.ins_data_valid, 1);
    // Set so that the change of source can be seen to drop the capture.
    flight_director.fd_nav_capture = 1;
    select_next_nav_source();
    EXPECT_EQ(nav_source.nav_source_ins, 1);
    EXPECT_EQ(flight_director.fd_nav_capture, 0);
    EXPECT_EQ(area[kInsHeadingDriveRequest], 0);
    EXPECT_EQ(area[kInsCoupleRequest], 1);
    // The test answers for the INS by clearing the request and reporting itself coupled.
    area[kInsCoupleRequest] = 0;  // the INS took it
    area[kInsCoupled] = 1;
    // On the way back the couple request is posted again, now with the INS coupled, and the
    // heading drive request goes from 0 to 1.
    select_next_nav_source();
    EXPECT_EQ(nav_source.nav_source_ins, 0);
    EXPECT_EQ(area[kInsHeadingDriveRequest], 1);
    EXPECT_EQ(area[kInsCoupleRequest], 1);

    // With the autopilot controller on the panel it posts the requests and owns the capture.
    area[kInsHeadingDriveRequest] = 0;
    area[kInsCoupleRequest] = 0;
    sp177.sp177_installed = 1;
    flight_director.fd_nav_capture = 1;
    select_next_nav_source();
    EXPECT_EQ(nav_source.nav_source_ins, 1);
    select_next_nav_source();
    EXPECT_EQ(nav_source.nav_source_ins, 0);
    EXPECT_EQ(flight_director.fd_nav_capture, 1);
    EXPECT_EQ(area[kInsHeadingDriveRequest], 0);
    EXPECT_EQ(area[kInsCoupleRequest], 0);
}

TEST_F(HsiGauge, InsDataInvalidFlagsTheHsiAndAFailedCopyChangesNothing) {
    Install();
    fake::set_var(jet::HostVar::kNav1Signal, 1);
    InsSteering(1, 10.0, 5.0, 2.0);
    plat::standin::mapping_memory(kInsBlockName)[kInsPresent] = 1;
    Draw();
    select_next_nav_source();
    // Twelve frames give the bar time to slew out to its deviation. A cross-track of 2.0 shows as
    // -50.8, 25.4 a unit with the sign turned.
    Draw(12);
    EXPECT_TRUE(Hidden(kHsiPowerFlag));
    EXPECT_TRUE(Hidden(kHsiNavFlag));
    EXPECT_NEAR(Value(kHsiDeviationBar), -50.8, 1e-9);

    // The lock never comes free: the last copy stands, and the frame goes on.
    uint32_t taken = kInsLockTaken;
    std::memcpy(plat::standin::mapping_memory(kInsBlockName) + kInsLockWord, &taken, sizeof taken);
    // The block now says invalid, but with the lock taken the gauge cannot copy it and keeps its
    // last valid data.
    InsSteering(0, 10.0, 5.0, 2.0);
    Draw();
    EXPECT_EQ(nav_source.ins_data_valid, 1);
    EXPECT_TRUE(Hidden(kHsiPowerFlag));
    uint32_t free_word = kInsLockFree;
    std::memcpy(plat::standin::mapping_memory(kInsBlockName) + kInsLockWord, &free_word, sizeof free_word);
    // With the lock free again the next frame takes the copy, and the invalid data brings the flag
    // into view.
    Draw();
    EXPECT_EQ(nav_source.ins_data_valid, 0);
    EXPECT_FALSE(Hidden(kHsiPowerFlag));

    // The radio's NAV flag shows for a localizer without a glideslope, with the radio only.
    select_next_nav_source();
    clocks.nav_flag = 1;
    Draw();
    EXPECT_FALSE(Hidden(kHsiNavFlag));
    // A valid glideslope, with the NAV gate open, is what takes the flag away again while the
    // nav_flag clock is still 1.
    fake::set_var(jet::HostVar::kGlideslopeValid, 1);
    fake::set_var(jet::HostVar::kNavGate, 1);
    Draw();
    EXPECT_TRUE(Hidden(kHsiNavFlag));
}

TEST_F(HsiGauge, RadioNeedlesSettleAfterTheirTestPositions) {
    Install();
    fake::set_var(jet::HostVar::kNav1CourseDeviation, 70);   // the host's deviation
    fake::set_var(jet::HostVar::kGlideslopeDeviation, -30);  // and glideslope
    fake::set_var(jet::HostVar::kGlideslopeValid, 1);
    fake::set_var(jet::HostVar::kNavGate, 1);
    struct Case {
        int32_t left, right;
        double deviation, glideslope;
    };
    // Left swing counter still counting: the test position left; right one counting: right.
    for (const Case c :
         {Case{0, 16, -54, -43}, Case{15, 0, -54, -43}, Case{16, 15, 54, 43}, Case{16, 16, 70, -30}}) {
        radios.nav1_left_swing_counter = c.left;
        radios.nav1_right_swing_counter = c.right;
        // The longest way, 108 from one test position to the other, takes 18 frames, so 30 let the
        // needles come to rest.
        Draw(30);
        EXPECT_EQ(Value(kHsiDeviationBar), c.deviation) << c.left << " " << c.right;
        EXPECT_EQ(Value(kHsiGlideslope), c.glideslope) << c.left << " " << c.right;
    }
    // Slewing: by 10 while 10 or more away, then by 1, then onto the target.
    fake::set_var(jet::HostVar::kNav1CourseDeviation, 45.5);
    // From 70 the bar is 24.5 and then 14.5 away and moves by 10 to 60 and 50. At 4.5 away it
    // moves by 1 down to 46, and the last half goes in one step.
    const double bar[] = {60, 50, 49, 48, 47, 46, 45.5};
    for (double b : bar) {
        Draw();
        EXPECT_EQ(Value(kHsiDeviationBar), b);
    }
    fake::set_var(jet::HostVar::kNav1CourseDeviation, 500);
    Draw(60);
    EXPECT_EQ(Value(kHsiDeviationBar), 120) << "held at the end of its travel";
    // Without a glideslope the pointer parks out of view.
    fake::set_var(jet::HostVar::kGlideslopeValid, 0);
    // From -30 to -120 is nine steps of 10, so twenty frames are enough to park it.
    Draw(20);
    EXPECT_EQ(Value(kHsiGlideslope), -120);
}

TEST_F(HsiGauge, ToFromPointersShowOnlyForAReceivedRadio) {
    Install();
    struct Case {
        double gate, signal, to_from, gate_858, gps;
        bool to, from;
    };
    // A to_from of 1 shows TO and 2 shows FROM; 0 and 3 show neither. The gate and the signal must
    // both be there and the GPS must not drive NAV 1. A gate_858 of 1 hides TO, while 2 leaves
    // FROM in view.
    const Case cases[] = {
        {1, 1, 1, 0, 0, true, false},  {1, 1, 2, 0, 0, false, true},  {1, 1, 0, 0, 0, false, false},
        {1, 1, 3, 0, 0, false, false}, {0, 1, 1, 0, 0, false, false}, {1, 0, 2, 0, 0, false, false},
        {1, 1, 1, 1, 0, false, false}, {1, 1, 2, 2, 0, false, true},  {1, 1, 1, 0, 1, false, false},
    };
    for (const Case& c : cases) {
        fake::set_var(jet::HostVar::kNavGate, c.gate);
        fake::set_var(jet::HostVar::kNav1Signal, c.signal);
        fake::set_var(jet::HostVar::kNav1ToFrom, c.to_from);
        fake::set_var(jet::HostVar::kToFromGate, c.gate_858);
        fake::set_var(jet::HostVar::kGpsDrivesNav1, c.gps);
        Draw();
        EXPECT_EQ(!Hidden(kHsiToPointer), c.to) << c.gate << c.signal << c.to_from << c.gate_858 << c.gps;
        EXPECT_EQ(!Hidden(kHsiFromPointer), c.from) << c.gate << c.signal << c.to_from << c.gate_858 << c.gps;
    }
    // Back to values that would show the TO pointer, so that the INS as the source is the one
    // reason left to hide it.
    fake::set_var(jet::HostVar::kGpsDrivesNav1, 0);
    fake::set_var(jet::HostVar::kToFromGate, 0);
    fake::set_var(jet::HostVar::kNav1ToFrom, 1);
    nav_source.nav_source_ins = 1;
    Draw();
    EXPECT_TRUE(Hidden(kHsiToPointer));
}

TEST_F(HsiGauge, GpsSourceTakesTheHostsTrackDistanceAndCrossTrack) {
    Install();
    fake::set_var(jet::HostVar::kGpsDrivesNav1, 1);
    fake::set_var(jet::HostVar::kHeadingDegrees, 80);
    fake::set_var(jet::HostVar::kGpsDesiredTrackRadians, 1.5707963);  // radians
    fake::set_var(jet::HostVar::kGpsWaypointActive, 1);
    fake::set_var(jet::HostVar::kGpsDistanceMetres, 100000);  // metres
    fake::set_var(jet::HostVar::kGpsCrossTrack, 0.25);
    // Twenty frames let the deviation bar reach its target.
    Draw(20);
    EXPECT_EQ(nav_source_in_force(), NavSource::Gps);
    // The radians come out just under 90 degrees, so the window shows the rounded track while the
    // arrow is checked with a small margin.
    EXPECT_EQ(CourseWindow(), 90);
    EXPECT_NEAR(Value(kHsiCourseArrow), 10.0, 1e-3);
    // 100000 m is 53.9957 nautical miles, cut to tenths and not rounded, which would give 54.0.
    EXPECT_DOUBLE_EQ(hsi_state.dme_target, 53.9);
    // The GPS cross-track is shown at 127 a unit: 0.25 gives 31.75.
    EXPECT_EQ(Value(kHsiDeviationBar), 31.75);
    fake::set_var(jet::HostVar::kGpsDistanceMetres, 5.0e6);
    Draw();
    // 5.0e6 m is about 2700 nautical miles, more than three drums can show, so the target is held
    // at 999.
    EXPECT_EQ(hsi_state.dme_target, 999.0);
    fake::set_var(jet::HostVar::kGpsWaypointActive, 0);
    // Without an active waypoint the distance is dropped to 0, although the host's value is still
    // there.
    Draw();
    EXPECT_EQ(hsi_state.dme_target, 0.0);
}

TEST_F(HsiGauge, HeadingBugSitsOnTheCardWhereverTheCardIs) {
    struct Case {
        double heading, bug, angle;
    };
    // The angle is the bug less the heading, brought into one turn, plus 180 for the lubber line,
    // and is not wrapped again: 90 - 120 = -30 becomes 330 and then 510. So values of 360 and more
    // are expected here.
    for (const Case c : {Case{90, 120, 210}, Case{120, 90, 510}, Case{350, 10, 200}, Case{10, 350, 520}}) {
        fake::set_var(jet::HostVar::kHeadingDegrees, c.heading);
        fake::set_var(jet::HostVar::kHeadingBugDegrees, c.bug);
        Install();
        Draw();
        EXPECT_EQ(Value(kHsiHeadingBug), c.angle) << c.heading << " " << c.bug;
    }
}

TEST_F(HsiGauge, PowerFlagNeedsBothBusesASignalAndASettledFlagCounter) {
    Install();
    fake::set_var(jet::HostVar::kNav1Signal, 1);
    Draw();
    // The starting point has the flag out of view, so each case below can blame the one condition
    // it breaks.
    EXPECT_TRUE(Hidden(kHsiPowerFlag));
    struct Case {
        uint8_t bus4, instrument;
        double signal;
        int32_t counter;
    };
    // One condition fails in each case: bus 4, the instrument bus, the signal, and last the
    // counter, which is settled at 16 but not at 15.
    for (const Case c : {Case{0, 28, 1, 16}, Case{28, 0, 1, 16}, Case{28, 28, 0, 16}, Case{28, 28, 1, 15}}) {
        electrical.bus_4_volts = c.bus4;
        electrical.instrument_bus_1_volts = c.instrument;
        fake::set_var(jet::HostVar::kNav1Signal, c.signal);
        radios.nav1_flag_counter = c.counter;
        Draw();
        EXPECT_FALSE(Hidden(kHsiPowerFlag)) << int(c.bus4) << int(c.instrument) << c.signal << c.counter;
    }
    // A non-radio source needs no NAV 1 signal.
    electrical.bus_4_volts = electrical.instrument_bus_1_volts = 28;
    radios.nav1_flag_counter = 16;
    fake::set_var(jet::HostVar::kNav1Signal, 0);
    fake::set_var(jet::HostVar::kGpsDrivesNav1, 1);
    Draw();
    EXPECT_TRUE(Hidden(kHsiPowerFlag));
}

TEST_F(HsiGauge, SelectorLampFollowsTheLampModeAndThePanelPower) {
    // The lamp is in the selector's own gauge, not in the HSI's element list.
    gauge::Element* lamp = find_list_element(gps_switch_gauge.elements, kGpsSwitchLamp);
    struct Case {
        uint8_t mode;
        bool lit;
        double image;
    };
    // Five images: unlit and lit are 0 and 2 in mode 0 and 1 and 3 in mode 1, and mode 2 shows
    // image 4 whether lit or not.
    for (const Case c : {Case{0, false, 0}, Case{0, true, 2}, Case{1, false, 1}, Case{1, true, 3},
                         Case{2, false, 4}, Case{2, true, 4}}) {
        display_gates.lamp_mode = c.mode;
        nav_source.nav_source_isg = c.lit ? 1 : 0;
        EXPECT_EQ(gps_switch_lamp(lamp), c.image) << int(c.mode) << c.lit;
    }
    // The lamp needs more than 22 volts, so 22 hides it and 23 shows it.
    for (const uint8_t volts : {uint8_t{22}, uint8_t{23}}) {
        electrical.panel_power_1_volts = volts;
        gps_switch_gauge_callback(&gps_switch_gauge, gauge::kPreDraw, 0);
        EXPECT_EQ((lamp->image_flags & gauge::kImageHidden) == 0, volts > 22) << int(volts);
    }
    // Left clicks only.
    nav_source.nav_source_isg = 0;
    const size_t sent = fake::panel().events.size();
    gps_switch_press(nullptr, gauge::kMouseRightSingle);
    EXPECT_EQ(fake::panel().events.size(), sent);
    gps_switch_press(nullptr, gauge::kMouseLeftSingle);
    EXPECT_EQ(fake::count_events(kGpsToggleEvent), 1);
}

}  // namespace

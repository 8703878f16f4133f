// The autopilot controller's rules through its gauge, element and mouse callbacks, on the static
// aircraft module with the recording panel services, the FSUIPC space and the INS block of the
// platform stand-in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "aircraft/autoflight/sp177.h"
#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/audio.h"
#include "aircraft/core/elements.h"
#include "aircraft/core/fsuipc_link.h"
#include "aircraft/engine_panels/lamps.h"
#include "aircraft/flight_instruments/ins_client.h"
#include "platform/standin.h"
#include "tests/aircraft/fake_panel.h"
#include "tests/aircraft_lamps/lamps_fixture.h"

namespace {

using namespace jet;

// The step tables pair a mouse box with one of these four events. In the knob tests a left click
// or a wheel notch moves a value by the small step, and a right click moves it by ten small steps.
constexpr uint32_t L = gauge::kMouseLeftSingle;
constexpr uint32_t R = gauge::kMouseRightSingle;
constexpr uint32_t WU = gauge::kMouseWheelUp;
constexpr uint32_t WD = gauge::kMouseWheelDown;

// Host variables and events by number, as the host knows them.
constexpr int32_t kCourseVar = 45;
// Tests play the host by writing these variables with fake::set_var. The recording host acts on no
// event, so a test that expects an event to take effect has to set the matching variable itself
// before the next Frame.
constexpr int32_t kNav1HoldVar = 105;
constexpr int32_t kHeadingHoldVar = 106;
constexpr int32_t kHeadingBugVar = 107;
constexpr int32_t kSpeedHoldVar = 115;
constexpr int32_t kMachHoldVar = 117;
constexpr int32_t kGpsNav1Var = 848;
// Event numbers are compared with what the fake panel recorded. They are spelled out here instead
// of taken from the gauge, so a changed number in the gauge shows up as a failing test.
constexpr uint32_t kHeadingBugEvent = 66042;
constexpr uint32_t kCourseEvent = 65716;
constexpr uint32_t kGpsToggle = 66375;
constexpr uint32_t kLnavCoupled = 66106;

// Fixture for the gauge on the static module. A test sets selections, host variables or mirrors,
// presses with Click, runs Frame to let the update act, and then reads lamps and drums through
// Value, events through Events, Count and LastValue, and host memory through Writes. As the state
// under test is global, SetUp puts it back for each test.
class Sp177Gauge : public lamps_test::LampTest {
protected:
    // The order matters: the module and the lamp fixture come first, then the link, then the
    // cleared panel state and the supplies, and last the gauge's install and initialize callbacks,
    // which therefore run powered. Afterwards the selected speed is 200 kt, the selected altitude
    // 0 and the V/S window blank, which the knob tests rely on as their starting point.
    void SetUp() override {
        fake::install_fresh_module();
        LampTest::SetUp();
        fsuipc_open_link();
        plat::standin::clear_fsuipc_log();
        sp177_panel = {};
        ins_client = {};
        // The four supplies are all up by default. Tests drop one at a time: panel power 1 for the
        // switches and buttons, bus 3 for the update's requests, instrument bus 2 for ALT HLD and
        // the lamp bus for the lamps.
        electrical.panel_power_1_volts = 28;
        electrical.bus_3_volts = 28;
        electrical.instrument_bus_2_volts = 28;
        electrical.lamp_bus_volts = 28;
        sp177_gauge_callback(&sp177_gauge, gauge::kPreInstall, 0);
        sp177_gauge_callback(&sp177_gauge, gauge::kPreInitialize, 0);
        // Pre-install sends a host event of its own (66037 with 150), so the logs are emptied
        // here. Otherwise tests that compare the whole event list would find it at the front.
        fake::panel().events.clear();
        plat::standin::clear_fsuipc_log();
        lamps_test::played().clear();
    }
    void TearDown() override {
        ins_client = {};
        LampTest::TearDown();
        plat::standin::reset();
    }

    // The number must belong to an element of the gauge's list, since Hidden, Value and Frame use
    // the returned pointer directly.
    static gauge::Element* Element(int n) { return find_list_element(sp177_gauge.elements, n); }
    static bool Hidden(int n) { return (Element(n)->image_flags & gauge::kImageHidden) != 0; }
    // One frame: pre-update, pre-draw, then the value of every shown element.
    static void Frame(int frames = 1) {
        // Update runs before draw, and the element callbacks run last, so the values read
        // afterwards belong to this frame's state. A hidden element is not called and keeps the
        // value of the last frame in which it was shown.
        for (int f = 0; f < frames; ++f) {
            sp177_gauge_callback(&sp177_gauge, gauge::kPreUpdate, 0);
            sp177_gauge_callback(&sp177_gauge, gauge::kPreDraw, 0);
            for (int n = 0; n < kSp177ElementCount; ++n) {
                gauge::Element* e = Element(n);
                if (!Hidden(n) && e->callback != nullptr) e->value = e->callback(e);
            }
        }
    }
    // Returns what the last Frame stored and computes nothing new. After changing a selection or a
    // variable, run Frame before reading, or the old value comes back.
    static double Value(int n) { return Element(n)->value; }
    // Counts drums across all windows from the first one. The k...FirstDrum constants are offsets
    // in this same count, so Drum(kVsFirstDrum + 2) is the third drum of the V/S window.
    static double Drum(int k) { return Value(kSp177FirstDrum + k); }
    // Presses through the gauge's mouse table, which tests the box's event mask and its callback
    // together. The callback gets a null point, so it must work from the event alone. The ASSERT
    // leaves only this helper when the mask lacks the event; the calling test goes on.
    static void Click(int box, uint32_t event) {
        const gauge::MouseRect& r = sp177_gauge.mouse[box];
        ASSERT_EQ(r.event_mask & event, event) << "box " << box;
        EXPECT_EQ(r.callback(nullptr, event), 0);
    }
    // Gives the ids in sending order without their values, so that a test can check the sequence
    // of a button's events; LastValue covers the values.
    static std::vector<uint32_t> Events() {
        std::vector<uint32_t> ids;
        for (const fake::KeyEvent& e : fake::panel().events) ids.push_back(e.id);
        return ids;
    }
    static int Count(uint32_t id) { return fake::count_events(id); }
    // Searches from the newest event backwards, so with several sendings of one id the latest
    // wins. The result is 0 when that id was not sent at all.
    static uint32_t LastValue(uint32_t id) {
        for (auto it = fake::panel().events.rbegin(); it != fake::panel().events.rend(); ++it)
            if (it->id == id) return it->value;
        return 0;
    }
    static void ClearEvents() { fake::panel().events.clear(); }
    // Writes at `offset` that went out, as 32-bit values, oldest first.
    static std::vector<int32_t> Writes(uint32_t offset) {
        std::vector<int32_t> out;
        for (const plat::standin::FsuipcRequest& r : plat::standin::fsuipc_log()) {
            // Reads are in the log too and are skipped, as is a write to another offset.
            if (!r.write || r.offset != offset) continue;
            int32_t v = 0;
            // At most four bytes are copied into a zeroed value, so a shorter write keeps zeros in
            // its upper bytes. A two-byte 10240 therefore compares equal to 10240, while a
            // two-byte negative number would come out as a large positive one.
            std::memcpy(&v, r.data.data(), std::min<size_t>(r.data.size(), sizeof v));
            out.push_back(v);
        }
        return out;
    }
    // Must run before the test touches the block, because the block exists only once the client
    // has asked for the unit. The pointer gives access to the same bytes that the client reads and
    // writes.
    static uint8_t* InsArea() {
        ins_unit_present(0);  // the client maps (creates) the block
        return plat::standin::mapping_memory(kInsBlockName);
    }
};

// ---------------------------------------------------------------- rules
TEST(Sp177Rules, CourseStepsRoundingAndTheSpeedHoldCorrection) {
    // Results stay within 0 to 359 in both directions: 355 + 10 = 365 becomes 5, and 0 - 10
    // becomes 350. North is 0 here; as_sent_heading turns it into 360 for the host and leaves 1 as
    // it is.
    struct Course {
        int32_t from, delta, to;
    };
    for (const Course c : {Course{355, 10, 5}, Course{350, 10, 0}, Course{351, 10, 1}, Course{349, 10, 359},
                           Course{1, -1, 0}, Course{0, -1, 359}, Course{359, 1, 0}, Course{10, -10, 0},
                           Course{0, -10, 350}, Course{5, -10, 355}, Course{11, -10, 1}})
        EXPECT_EQ(step_course(c.from, c.delta), c.to) << c.from << " " << c.delta;
    EXPECT_EQ(as_sent_heading(0), 360);
    EXPECT_EQ(as_sent_heading(1), 1);

    // Halves go up to the next hundredth, and anything below the half goes down: 0.745 gives 0.75
    // and 0.7449 gives 0.74.
    EXPECT_DOUBLE_EQ(round_mach(0.745), 0.75);
    EXPECT_DOUBLE_EQ(round_mach(0.7449), 0.74);
    struct Hundred {
        double v;
        int32_t truncated, rounded;
    };
    // Truncation goes towards zero, so 35499.9 gives 35400 and -150 gives -100, not -200.
    for (const Hundred h : {Hundred{35499.9, 35400, 35500}, Hundred{149.0, 100, 100},
                            Hundred{150.0, 100, 200}, Hundred{-150.0, -100, 0}, Hundred{99.0, 0, 100}})
        EXPECT_EQ(truncate_to_hundred(h.v), h.truncated) << h.v;
    // The edge lies at 149.5, not at 150, as if the value were first brought to a whole number:
    // 149.5 becomes 150 and then 200, while 149.4 becomes 149 and then 100.
    EXPECT_EQ(round_to_hundred(149.4), 100);
    EXPECT_EQ(round_to_hundred(149.5), 200);
    EXPECT_EQ(round_to_hundred(35049.0), 35000);
    // Below sea level too (the Dead Sea's -1349 ft is nearer -1300 than -1200).
    EXPECT_EQ(round_to_hundred(-1349.0), -1300);
    EXPECT_EQ(round_to_hundred(-149.0), -100);
    EXPECT_EQ(round_to_hundred(-151.0), -200);
    EXPECT_EQ(round_to_hundred(-40.0), 0);
    EXPECT_EQ(alert_altitude(12349.0), 12300u);
    EXPECT_EQ(alert_altitude(12350.0), 12400u);
    EXPECT_EQ(alert_altitude(0.0), 0u);

    // FSX: (target - airspeed) x 4 within +-10, halves away from zero; FS2004 and unknown: none.
    struct Speed {
        int32_t target;
        double ias;
        int32_t sim, sent;
    };
    // Worked through: 250 - 248.8 = 1.2, times 4 is 4.8, rounded to 5, so 255 is sent. At 249.875
    // the product is exactly 0.5 and counts as 1, and at 250.125 it is -0.5 and counts as -1. At
    // 260 the product of -40 is held at -10.
    for (const Speed s : {Speed{250, 248.8, 10, 255}, Speed{250, 260.0, 10, 240}, Speed{250, 230.0, 10, 260},
                          Speed{250, 249.875, 10, 251}, Speed{250, 250.125, 10, 249},
                          Speed{250, 240.0, 9, 250}, Speed{250, 240.0, -1, 250}})
        EXPECT_EQ(speed_hold_value(s.target, s.ias, s.sim), s.sent) << s.ias << " " << s.sim;
}

// ---------------------------------------------------------------- windows and lamps
// Course 123, heading bug 45, 250 kt, 35000 ft and -1500 ft/min selected, and the drums they show.
void SelectTheWindowsValues() {
    // Course and heading bug come from host variables and the other three from the controller's
    // own selections. The drums change only with the next Frame. The V/S window is unblanked
    // explicitly because it is blank after SetUp.
    fake::set_var(kCourseVar, 123);
    fake::set_var(kHeadingBugVar, 45);
    sp177.sp177_selected_speed = 250;
    sp177.sp177_selected_altitude = 35000;
    sp177.sp177_selected_vs = -1500;
    sp177.sp177_vs_display_blank = 0;
}
// Three course drums, four speed, three heading, five altitude and five V/S. The 10 is an empty
// drum, as 250 kt fills only three of the four speed drums, and the -1 is the minus sign in front
// of 1500.
constexpr double kSelectedDrums[] = {1, 2, 3, 10, 2, 5, 0, 0, 4, 5, 3, 5, 0, 0, 0, -1, 1, 5, 0, 0};

TEST_F(Sp177Gauge, TheWindowsShowTheirValues) {
    SelectTheWindowsValues();
    Frame();
    const auto& want = kSelectedDrums;
    for (int k = 0; k < kSp177DrumCount; ++k) EXPECT_EQ(Drum(k), want[k]) << "drum " << k;

    // Mach: a point, the tenths, the hundredths (rolling); a climb shows no sign.
    sp177.sp177_mach_select = 1;
    // In Mach the first speed drum is blank, the second shows the point, and 0.78 gives 7 and then
    // 8. The last drum rolls and so holds a fraction computed from 0.78, which is why it is
    // compared with a tolerance.
    sp177.sp177_selected_mach = 0.78;
    sp177.sp177_selected_vs = 800;
    Frame();
    EXPECT_EQ(Drum(kSpeedFirstDrum), kDrumBlank);
    EXPECT_EQ(Drum(kSpeedFirstDrum + 1), kDrumPoint);
    EXPECT_EQ(Drum(kSpeedFirstDrum + 2), 7);
    EXPECT_NEAR(Drum(kSpeedFirstDrum + 3), 8, 1e-9);
    const double climb[] = {10, 0, 8, 0, 0};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(Drum(kVsFirstDrum + k), climb[k]) << k;

    // A blank window blanks every drum, the sign too.
    sp177.sp177_selected_vs = -2000;
    // The rate stays at -2000 on purpose: blanking has to win over a value that would otherwise
    // show digits and a minus sign.
    sp177.sp177_vs_display_blank = 1;
    Frame();
    for (int k = 0; k < 5; ++k) EXPECT_EQ(Drum(kVsFirstDrum + k), kDrumBlank) << k;
}

// The windows show the selected values also when the panel's state starts afresh with the values
// unchanged, and follow a value that moves away and back.
TEST_F(Sp177Gauge, TheWindowsFollowTheirValuesAcrossAFreshPanelState) {
    SelectTheWindowsValues();
    Frame();
    const auto& want = kSelectedDrums;
    // Only the panel's own state is emptied; the selections and host variables keep their values.
    // The drums must be filled again even though nothing they show has changed.
    sp177_panel = {};
    Frame();
    for (int k = 0; k < kSp177DrumCount; ++k) EXPECT_EQ(Drum(k), want[k]) << "drum " << k;

    struct Step {
        double speed;
        double altitude;
        int32_t heading;
        int speed_tens, altitude_thousands, heading_units;
    };
    // The first step moves all three values away and the second brings them back, so a window that
    // remembers an old value is caught in either direction. 260 kt shows 6 in the tens, 34000 ft
    // shows 4 in the thousands and a bug of 46 shows 6 in the units.
    for (const Step& s : {Step{260, 34000, 46, 6, 4, 6}, Step{250, 35000, 45, 5, 5, 5}}) {
        sp177.sp177_selected_speed = s.speed;
        sp177.sp177_selected_altitude = s.altitude;
        fake::set_var(kHeadingBugVar, s.heading);
        Frame();
        EXPECT_EQ(Drum(kSpeedFirstDrum + 2), s.speed_tens) << s.speed;
        EXPECT_EQ(Drum(kAltitudeFirstDrum + 1), s.altitude_thousands) << s.altitude;
        EXPECT_EQ(Drum(kHeadingFirstDrum + 2), s.heading_units) << s.heading;
    }
}

TEST_F(Sp177Gauge, LampsFollowTheirModesAndTheLampRule) {
    // Each entry pairs a lamp with the one state that lights it. The lambdas capture nothing,
    // which lets them be stored as plain function pointers.
    struct Lamp {
        int element;
        void (*light)();
    };
    const Lamp lamps[] = {
        {kSp177EprLamp, [] { sp177.sp177_epr_autothrottle = 1; }},
        {kSp177SpeedLamp, [] { fake::set_var(kMachHoldVar, 1); }},
        {kSp177LvlChgLamp, [] { sp177.sp177_ias_hold = 1; }},
        {kSp177HdgSelLamp, [] { fake::set_var(kHeadingHoldVar, 1); }},
        {kSp177AppLamp, [] { mirrors.fsuipc_in_0800 = 1; }},
        {kSp177VorLocLamp, [] { fake::set_var(kNav1HoldVar, 1); }},
        {kSp177AltHldLamp, [] { sp177.sp177_altitude_captured = 1; }},
        {kSp177VsLamp, [] { sp177.sp177_vs_mode = 1; }},
        {kSp177CmdALamp, [] { air.ap_engaged = 1; }},
    };
    // With bus 3 dead the update does not act on the modes, so all nine can be switched on
    // together, including pairs such as altitude hold and V/S that a powered update would not
    // leave standing.
    electrical.bus_3_volts = 0;  // the modes stay as set
    Frame();
    for (int n = kSp177EprLamp; n <= kSp177CwsALamp; ++n) EXPECT_EQ(Value(n), kLampDark) << n;
    for (const Lamp& l : lamps) l.light();
    Frame();
    for (const Lamp& l : lamps) EXPECT_EQ(Value(l.element), kLampLitBright) << l.element;
    // CWS A has no mode in this table and stays dark while the others are lit. Only the lamp test
    // further down lights it.
    EXPECT_EQ(Value(kSp177CwsALamp), kLampDark);
    display_gates.lamp_mode = kLampModeDim;
    Frame();
    for (const Lamp& l : lamps) EXPECT_EQ(Value(l.element), kLampLitDim) << l.element;
    display_gates.lamp_mode = kLampModeTest;
    Frame();
    EXPECT_EQ(Value(kSp177CwsALamp), kLampLitBright);
    // The lamp test is still selected here, so this shows that the lamp supply comes before the
    // test position.
    electrical.lamp_bus_volts = 0;
    Frame();
    for (int n = kSp177EprLamp; n <= kSp177CwsALamp; ++n) EXPECT_EQ(Value(n), kLampDark) << n;

    // VOR LOC also lights on the host's approach hold before the glideslope capture.
    reset_aircraft_state();
    fake::set_var(kNav1HoldVar, 0);
    // The supply was taken to 0 for the previous check and must return before any lamp can light
    // again.
    electrical.lamp_bus_volts = 28;
    mirrors.fsuipc_in_0800 = 1;
    Frame();
    EXPECT_EQ(Value(kSp177VorLocLamp), kLampLitBright);
    // Bit 0x200 in this mirror stands for the glideslope capture. With it set, the approach hold
    // alone no longer lights VOR LOC, and as the NAV 1 hold is off the lamp goes dark.
    mirrors.fsuipc_in_3300 = 0x200;
    Frame();
    EXPECT_EQ(Value(kSp177VorLocLamp), kLampDark);
}

TEST_F(Sp177Gauge, PreInstallAndTheFaceForTheLightingGate) {
    // SetUp has already installed the gauge once. State and events are cleared so that the second
    // install alone accounts for the flag and for the single event.
    reset_aircraft_state();
    ClearEvents();
    sp177_gauge_callback(&sp177_gauge, gauge::kPreInstall, 0);
    EXPECT_EQ(sp177.sp177_installed, 1);
    ASSERT_EQ(fake::panel().events.size(), 1u);
    EXPECT_EQ(fake::panel().events[0].id, 66037u);
    EXPECT_EQ(fake::panel().events[0].value, 150u);
    EXPECT_GE(fake::panel().named_ids.count(kIsgLnavClickedName), 1u);

    Frame();
    EXPECT_TRUE(Hidden(kSp177Face));
    EXPECT_FALSE(Hidden(kSp177TintedFace));
    // The gate picks one of two faces, and each must hide the other: with the gate at 0 the tinted
    // face shows, with 1 the plain one.
    display_gates.global_display_gate = 1;
    Frame();
    EXPECT_FALSE(Hidden(kSp177Face));
    EXPECT_TRUE(Hidden(kSp177TintedFace));
}

// ---------------------------------------------------------------- knobs
TEST_F(Sp177Gauge, TheVsWheelUnblanksAtZeroFirst) {
    // While the window is blank, the first click starts from 0 and not from the stored rate: 0 -
    // 100 gives -100, where 1200 - 100 would have given 1100.
    sp177.sp177_selected_vs = 1200;  // left from an earlier V/S, window blank
    Click(kVsWheelDown, L);
    EXPECT_EQ(sp177.sp177_selected_vs, -100);
    EXPECT_EQ(sp177.sp177_vs_display_blank, 0);
    Frame();
    EXPECT_EQ(Drum(kVsFirstDrum), kDrumMinus);
    EXPECT_EQ(Drum(kVsFirstDrum + 2), 1);

    struct Step {
        int box;
        uint32_t event;
        double vs;
    };
    // The steps build on each other from -100. Left clicks and wheel notches move by 100 and right
    // clicks by 1000. The wheel has the same sense in every box used here, whichever way the box's
    // clicks go: wheel up lowers the rate and wheel down raises it.
    const Step steps[] = {
        {kVsWheelDown, R, -1100},  {kVsWheelDown, WU, -1200},  {kVsWheelDown, WD, -1100},
        {kVsWindowLeft, L, -1200}, {kVsWheelUp, R, -200},      {kVsWheelUp, L, -100},
        {kVsWheelUp, WU, -200},    {kVsWindowRight, WD, -100}, {kVsWheelUp, R, 900},
    };
    for (const Step& s : steps) {
        Click(s.box, s.event);
        EXPECT_EQ(sp177.sp177_selected_vs, s.vs) << s.box << " " << s.event;
    }
    // A step that would pass the limit stops at it: 4500 + 1000 gives 5000, and below, -4900 -
    // 1000 gives -5000.
    sp177.sp177_selected_vs = 4500;
    Click(kVsWheelUp, R);
    EXPECT_EQ(sp177.sp177_selected_vs, 5000);
    sp177.sp177_selected_vs = -4900;
    Click(kVsWheelDown, R);
    EXPECT_EQ(sp177.sp177_selected_vs, -5000);
}

// One table type serves three quantities; its last field holds knots, then Mach, then feet. Each
// table runs as a chain, so a wrong step also upsets the rows after it.
TEST_F(Sp177Gauge, SpeedAltitudeAndMachKnobsStayInsideTheirLimits) {
    struct Step {
        int box;
        uint32_t event;
        double speed;
    };
    for (const Step s :
         {Step{kSpeedKnobLeft, L, 199}, Step{kSpeedKnobLeft, R, 189}, Step{kSpeedKnobLeft, WU, 190},
          Step{kSpeedKnobLeft, WD, 189}, Step{kSpeedKnobRight, L, 190}, Step{kSpeedKnobRight, R, 200},
          Step{kSpeedKnobRight, WU, 201}, Step{kSpeedKnobRight, WD, 200}}) {
        Click(s.box, s.event);
        EXPECT_EQ(sp177.sp177_selected_speed, s.speed) << s.box << " " << s.event;
    }
    // Knots stay within 100 to 450. The right click would reach 95 here and 455 in the next case.
    sp177.sp177_selected_speed = 105;
    Click(kSpeedKnobLeft, R);
    EXPECT_EQ(sp177.sp177_selected_speed, 100);
    sp177.sp177_selected_speed = 445;
    Click(kSpeedKnobRight, R);
    EXPECT_EQ(sp177.sp177_selected_speed, 450);

    // The same knob turns Mach while Mach is selected, by 0.01 or 0.10 and within 0.50 to 0.85. In
    // the table, 0.77 + 0.10 = 0.87 is held at 0.85, and a further wheel notch leaves it there.
    sp177.sp177_mach_select = 1;
    sp177.sp177_selected_mach = 0.78;
    for (const Step s :
         {Step{kSpeedKnobLeft, L, 0.77}, Step{kSpeedKnobLeft, R, 0.67}, Step{kSpeedKnobLeft, WU, 0.68},
          Step{kSpeedKnobRight, R, 0.78}, Step{kSpeedKnobRight, WD, 0.77}, Step{kSpeedKnobRight, R, 0.85},
          Step{kSpeedKnobRight, WU, 0.85}}) {
        Click(s.box, s.event);
        EXPECT_NEAR(sp177.sp177_selected_mach, s.speed, 1e-12) << s.box << " " << s.event;
        // Demands the exact double for a whole hundredth, not just a near value. Each step has to
        // round its result, or the binary error of adding 0.01 would pile up over many clicks.
        EXPECT_EQ(sp177.sp177_selected_mach, std::floor(sp177.sp177_selected_mach * 100 + 0.5) / 100);
    }
    sp177.sp177_selected_mach = 0.55;
    Click(kSpeedKnobLeft, R);
    EXPECT_DOUBLE_EQ(sp177.sp177_selected_mach, 0.50);
    EXPECT_EQ(sp177.sp177_selected_speed, 450) << "knots stay while Mach is selected";

    // Starts at 0 ft, so the first click down has nowhere to go and stays there. The steps are 100
    // and 1000 ft, and the top is 40000: 39500 + 1000 stops at it.
    for (const Step s : {Step{kAltitudeKnobLeft, L, 0}, Step{kAltitudeKnobRight, L, 100},
                         Step{kAltitudeKnobRight, R, 1100}, Step{kAltitudeKnobRight, WU, 1200},
                         Step{kAltitudeKnobRight, WD, 1100}, Step{kAltitudeKnobLeft, R, 100},
                         Step{kAltitudeKnobLeft, WU, 200}, Step{kAltitudeKnobLeft, WD, 100}}) {
        Click(s.box, s.event);
        EXPECT_EQ(sp177.sp177_selected_altitude, s.speed) << s.box << " " << s.event;
    }
    sp177.sp177_selected_altitude = 39500;
    Click(kAltitudeKnobRight, R);
    EXPECT_EQ(sp177.sp177_selected_altitude, 40000);

    // Other events do nothing.
    sp177_speed_up(nullptr, gauge::kMouseLeftRelease);
    // The callbacks are called directly because Click first requires the box's mask to contain the
    // event.
    sp177_altitude_up(nullptr, gauge::kMouseLeftDrag);
    EXPECT_DOUBLE_EQ(sp177.sp177_selected_mach, 0.50);
    EXPECT_EQ(sp177.sp177_selected_altitude, 40000);
}

TEST_F(Sp177Gauge, ChangeoverConvertsBetweenKnotsAndMach) {
    air.indicated_airspeed = 300;
    air.mach_number = 0.6;
    sp177.sp177_selected_speed = 280;
    Click(kChangeoverButton, L);
    EXPECT_EQ(sp177.sp177_mach_select, 1);
    EXPECT_DOUBLE_EQ(sp177.sp177_selected_mach, 0.56);  // 0.6 / 300 x 280
    // On the way back to knots the speed comes from this value and not from the earlier 280 kt. 93
    // lies under the lowest selectable speed, so the result is 100.
    air.selected_mach_as_ias = 93;
    Click(kChangeoverButton, R);
    EXPECT_EQ(sp177.sp177_mach_select, 0);
    EXPECT_EQ(sp177.sp177_selected_speed, 100) << "at least 100 kt";
    // Below 100 kt the Mach number is 0.50.
    air.indicated_airspeed = 99.9;
    // At 99.9 kt the ratio of Mach to airspeed is not used; the changeover falls back to the
    // lowest selectable Mach number.
    Click(kChangeoverButton, L);
    EXPECT_DOUBLE_EQ(sp177.sp177_selected_mach, 0.50);
}

TEST_F(Sp177Gauge, TheHeadingBugFollowsTheHostWithoutIsgOrIns) {
    // With no ISG and no INS the host owns the bug, so the first Frame has to copy 90 into the
    // setting. The clicks below step from there.
    fake::set_var(kHeadingBugVar, 90);
    Frame();
    EXPECT_EQ(nav_source.heading_bug_setting, 90);
    ClearEvents();
    struct Step {
        int box;
        uint32_t event;
        uint32_t sent;
    };
    for (const Step s : {Step{kHdgKnobLeft, L, 89}, Step{kHdgKnobLeft, R, 79}, Step{kHdgKnobLeft, WU, 80},
                         Step{kHdgKnobLeft, WD, 79}, Step{kHdgKnobRight, L, 80}, Step{kHdgKnobRight, R, 90},
                         Step{kHdgKnobRight, WD, 89}, Step{kHdgKnobRight, WU, 90}}) {
        Click(s.box, s.event);
        EXPECT_EQ(LastValue(kHeadingBugEvent), s.sent) << s.box << " " << s.event;
        EXPECT_EQ(nav_source.heading_bug_sent, static_cast<int32_t>(s.sent));
        // The setting follows the host's variable, so the test has to move it as the host would.
        // That Frame must then send nothing, because the host already shows what was sent.
        fake::set_var(kHeadingBugVar, s.sent);  // the host takes it
        Frame();
    }
    EXPECT_EQ(Count(kHeadingBugEvent), 8) << "nothing more from the updates";

    // North goes out as 360, once.
    nav_source.heading_bug_setting = 1;
    Click(kHdgKnobLeft, L);
    EXPECT_EQ(LastValue(kHeadingBugEvent), 360u);
    fake::set_var(kHeadingBugVar, 360);
    ClearEvents();
    Frame(5);
    EXPECT_EQ(Count(kHeadingBugEvent), 0);

    // The host's bug at 0 is the same north: nothing goes out. Moved elsewhere by someone else, the
    // setting follows it and it is confirmed once.
    fake::set_var(kHeadingBugVar, 0);
    Frame(2);
    EXPECT_EQ(nav_source.heading_bug_setting, 0);
    EXPECT_EQ(Count(kHeadingBugEvent), 0);
    // 45 is neither the setting nor the last value sent, so the setting takes it over and one
    // event confirms it. The other two of the three updates stay quiet.
    fake::set_var(kHeadingBugVar, 45);
    Frame(3);
    EXPECT_EQ(nav_source.heading_bug_setting, 45);
    EXPECT_EQ(Count(kHeadingBugEvent), 1);
    EXPECT_EQ(LastValue(kHeadingBugEvent), 45u);

    // While the ISG or the INS is coupled the knob moves the setting and sends nothing.
    for (int coupled = 0; coupled < 2; ++coupled) {
        // The first pass couples the ISG and the second the INS, with the other one off, so that
        // each is shown to silence the knob by itself.
        sp177.sp177_isg_lnav = coupled == 0 ? 1 : 0;
        sp177.sp177_ins_nav = coupled == 1 ? 1 : 0;
        ClearEvents();
        Click(kHdgKnobRight, R);
        Frame();
        EXPECT_EQ(Count(kHeadingBugEvent), 0) << coupled;
    }
}

TEST_F(Sp177Gauge, WithTheCompassAtTrueAClickMovesTheBugByItsStep) {
    // The setting is the host's bug plus the offset, and what is sent is the setting less the
    // offset. So 100 is held as 90; a step of 10 makes it 100 and sends 110. Applying the offset
    // once too often would make each click move the bug by the wrong amount.
    nav_source.heading_offset = -10.0;  // the variation while the COMPASS switch is at TRUE
    fake::set_var(kHeadingBugVar, 100);
    Frame();
    EXPECT_EQ(nav_source.heading_bug_setting, 90) << "in the HSI's reference";
    ClearEvents();
    for (const uint32_t want : {110u, 120u, 130u}) {
        Click(kHdgKnobRight, R);
        EXPECT_EQ(LastValue(kHeadingBugEvent), want);
        fake::set_var(kHeadingBugVar, want);  // the host takes it
        Frame();
    }
    EXPECT_EQ(nav_source.heading_bug_setting, 120);
    EXPECT_EQ(Count(kHeadingBugEvent), 3);
    // 5 - 10 = -5 must wrap to 355.
    fake::set_var(kHeadingBugVar, 5);
    Frame();
    EXPECT_EQ(nav_source.heading_bug_setting, 355);
}

TEST_F(Sp177Gauge, WithAnIsgOrInsTheSettingIsTheHsisAndGoesOutLessTheOffset) {
    nav_source.ins_available = 1;
    nav_source.heading_offset = -9.5;  // rounds to -9
    nav_source.heading_bug_setting = 100;
    // The host's 50 must not be taken over here. The setting stays at 100, and the update sends
    // 100 + 9 = 109 to bring the host into line; the click then makes it 99 and sends 108.
    fake::set_var(kHeadingBugVar, 50);
    Frame();
    EXPECT_EQ(nav_source.heading_bug_setting, 100);
    EXPECT_EQ(LastValue(kHeadingBugEvent), 109u);
    Click(kHdgKnobLeft, L);
    EXPECT_EQ(LastValue(kHeadingBugEvent), 108u);
    nav_source.heading_bug_setting = 351;
    Click(kHdgKnobRight, L);
    EXPECT_EQ(LastValue(kHeadingBugEvent), 1u);  // 352 + 9 past north
}

// The step starts from the course shown on the HSI, and the result is kept as 0 to 359 but sent as
// 1 to 360, hence the remainder in the check. The wheel turns the same way on both halves of the
// knob: up raises the course and down lowers it.
TEST_F(Sp177Gauge, CourseStepsWrapAndLeaveOtherSourcesAlone) {
    struct Step {
        int32_t course;
        int box;
        uint32_t event;
        uint32_t sent;
    };
    for (const Step s : {Step{355, kCourseKnobRight, R, 5}, Step{1, kCourseKnobLeft, L, 360},
                         Step{0, kCourseWindowLeft, L, 359}, Step{359, kCourseWindowRight, L, 360},
                         Step{359, kCourseKnobLeft, WU, 360}, Step{1, kCourseKnobRight, WD, 360},
                         Step{10, kCourseKnobLeft, R, 360}, Step{5, kCourseWindowLeft, R, 355},
                         Step{350, kCourseWindowRight, R, 360}, Step{120, kCourseKnobLeft, WD, 119}}) {
        nav_source.hsi_selected_course = s.course;
        Click(s.box, s.event);
        EXPECT_EQ(LastValue(kCourseEvent), s.sent) << s.course << " " << s.box << " " << s.event;
        EXPECT_EQ(nav_source.course_setting, static_cast<int32_t>(s.sent % 360));
    }
    ClearEvents();
    // INS, ISG and GPS are tried one after the other as the navigation source, and with each of
    // them a click must send no course.
    nav_source.nav_source_ins = 1;
    Click(kCourseKnobRight, L);
    nav_source.nav_source_ins = 0;
    nav_source.nav_source_isg = 1;
    Click(kCourseKnobLeft, R);
    nav_source.nav_source_isg = 0;
    // The click looks at the gauge's copy of this variable, so a Frame has to run first.
    fake::set_var(kGpsNav1Var, 1);
    Frame();
    Click(kCourseWindowRight, L);
    EXPECT_EQ(Count(kCourseEvent), 0);
}

// ---------------------------------------------------------------- L NAV
TEST_F(Sp177Gauge, LnavWithoutIsgOrInsTogglesTheGpsDrivingNav1) {
    // The button only leaves a request. The next update takes it, sends one toggle and clears the
    // request, so holding the request over several updates would toggle the GPS back and forth.
    Click(kLnavButton, L);
    Frame();
    EXPECT_EQ(Count(kGpsToggle), 1);
    EXPECT_EQ(sp177.sp177_nav_request, 0);
    // The recording host does not take the toggle: L NAV stays off and the heading hold goes.
    EXPECT_EQ(sp177.sp177_nav_engaged, 0);
    EXPECT_EQ(Events(), (std::vector<uint32_t>{kGpsToggle, 65815, 65809}));

    // The GPS drives NAV 1: the NAV 1 hold goes on and the lamp lights.
    fake::set_var(kGpsNav1Var, 1);
    ClearEvents();
    // Sets the request as the button does and calls the update without drawing. The hold event now
    // follows the toggle instead of the two events that end the heading hold.
    sp177.sp177_nav_request = 1;
    sp177_update();
    EXPECT_EQ(Events(), (std::vector<uint32_t>{kGpsToggle, 65811}));
    EXPECT_EQ(sp177.sp177_nav_engaged, 1);
}

TEST_F(Sp177Gauge, LnavCouplesTheInsThroughTheBlockAndASecondPressReleasesIt) {
    // The block has to exist before the button is pressed, since coupling is done by writing
    // request bytes into it.
    uint8_t* area = InsArea();
    nav_source.ins_available = 1;
    nav_source.ins_data_valid = 1;
    // 60 lies outside the 51 NM capture distance, so L NAV arms without capturing. The flight
    // director's earlier capture must be cleared at the same time.
    nav_source.ins_cross_track = 60.0;
    flight_director.fd_nav_capture = 1;
    Click(kLnavButton, L);
    Frame();
    EXPECT_EQ(sp177.sp177_ins_nav, 1);
    EXPECT_EQ(area[kInsHeadingDriveRequest], 1);
    EXPECT_EQ(area[kInsCoupleRequest], 1);
    EXPECT_EQ(flight_director.fd_nav_capture, 0);
    EXPECT_EQ(sp177.sp177_nav_engaged, 1);
    EXPECT_EQ(Value(kSp177LnavLamp), kLampLitBright);
    EXPECT_EQ(sp177.sp177_nav_armed, 1);
    EXPECT_EQ(sp177.sp177_nav_captured, 0);
    EXPECT_EQ(Count(kLnavCoupled), 1);
    EXPECT_EQ(Count(kGpsToggle), 0);

    // The INS took the requests and steers: the second press posts the releases.
    area[kInsHeadingDriveRequest] = 0;
    // The release uses the same two request bytes, again set to 1. Clearing them here as the INS
    // would is what lets the test see that the second press wrote them anew.
    area[kInsCoupleRequest] = 0;
    area[kInsHeadingDrive] = 1;
    area[kInsCoupled] = 1;
    // Host and setting both stand at 237 when the INS lets go, so the bug counts as sent and no
    // heading event appears among the two events below.
    fake::set_var(kHeadingBugVar, 237);
    nav_source.heading_bug_setting = 237;  // where the HSI shows the INS's bug
    ClearEvents();
    Click(kLnavButton, R);
    Frame();
    EXPECT_EQ(sp177.sp177_ins_nav, 0);
    EXPECT_EQ(area[kInsHeadingDriveRequest], 1);
    EXPECT_EQ(area[kInsCoupleRequest], 1);
    EXPECT_EQ(sp177.sp177_nav_engaged, 0);
    EXPECT_EQ(nav_source.heading_bug_sent, 237);
    EXPECT_EQ(Events(), (std::vector<uint32_t>{65815, 65809}));

    // Captured inside 51 NM; without valid steering data L NAV stays off.
    nav_source.ins_cross_track = -50.9;
    // The cross track is negative here: the distance counts on either side of the track, and 50.9
    // is just inside 51.
    Click(kLnavButton, L);
    Frame();
    EXPECT_EQ(sp177.sp177_nav_captured, 1);
    EXPECT_EQ(sp177.sp177_nav_armed, 0);
    // This press releases the coupling again, so that the next one is an attempt to engage. With
    // invalid steering data it is dropped, and it does not fall back to the GPS toggle.
    Click(kLnavButton, L);
    Frame();
    nav_source.ins_data_valid = 0;
    ClearEvents();
    Click(kLnavButton, L);
    Frame();
    EXPECT_EQ(sp177.sp177_ins_nav, 0);
    EXPECT_EQ(sp177.sp177_nav_engaged, 0);
    EXPECT_EQ(Count(kGpsToggle), 0);
}

TEST_F(Sp177Gauge, LnavPrefersTheIsgAndPulsesItsNamedVariable) {
    nav_source.isg_available = 1;
    // The INS is fully usable here, so the outcome shows that the ISG has precedence and not
    // merely that it was the only choice.
    nav_source.ins_available = 1;
    nav_source.ins_data_valid = 1;
    Click(kLnavButton, L);
    std::vector<double> pulses;
    // One reading per update. The first update takes the button's request, so the pulses appear at
    // readings 1, 7 and 13, with five zeros between them.
    for (int f = 0; f < 14; ++f) {
        Frame();
        pulses.push_back(fake::named(kIsgLnavClickedName));
    }
    EXPECT_EQ(sp177.sp177_isg_lnav, 1);
    EXPECT_EQ(sp177.sp177_ins_nav, 0);
    EXPECT_EQ(Count(kLnavCoupled), 1);
    // The named variable is 1 for one update, every sixth update while the ISG disagrees.
    const std::vector<double> want = {0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1};
    EXPECT_EQ(pulses, want);
    // Once the ISG reports the wanted mode, the pulses must stop. Twelve updates cover two full
    // periods, so a pulse left over would be seen.
    nav_source.isg_lnav_mode_value = 1;  // the ISG follows
    for (int f = 0; f < 12; ++f) {
        Frame();
        EXPECT_EQ(fake::named(kIsgLnavClickedName), 0.0) << f;
    }
}

// ---------------------------------------------------------------- lateral buttons
TEST_F(Sp177Gauge, LateralButtonsSendTheirHostEvents) {
    struct Case {
        const char* name;
        void (*setup)();
        int box;
        std::vector<uint32_t> events;
        int32_t nav_request;
    };
    // In L NAV each button also raises nav_request, which the next update uses to leave L NAV; out
    // of it the request stays 0. Where another hold is on, the event that ends it comes first: HDG
    // SEL from a NAV 1 hold sends 65819 and then 65807.
    const Case cases[] = {
        {"HDG SEL off", [] { fake::set_var(kHeadingHoldVar, 1); }, kHdgSelButton, {65815, 65809}, 0},
        {"HDG SEL on", [] {}, kHdgSelButton, {65807}, 0},
        {"HDG SEL from NAV 1 hold", [] { fake::set_var(kNav1HoldVar, 1); }, kHdgSelButton, {65819, 65807}, 0},
        {"HDG SEL in L NAV",
         [] {
             // The heading hold is on as well in this case. Only L NAV has to go, so the button
             // sends no event and leaves just the request.
             sp177.sp177_nav_engaged = 1;
             fake::set_var(kHeadingHoldVar, 1);
         },
         kHdgSelButton,
         {},
         1},
        {"VOR LOC off", [] { fake::set_var(kNav1HoldVar, 1); }, kVorLocButton, {65819, 65809}, 0},
        {"VOR LOC on", [] {}, kVorLocButton, {65811}, 0},
        {"VOR LOC in L NAV", [] { sp177.sp177_nav_engaged = 1; }, kVorLocButton, {65811}, 1},
        {"APP on", [] {}, kAppButton, {65806}, 0},
        {"APP in L NAV", [] { sp177.sp177_nav_engaged = 1; }, kAppButton, {65806}, 1},
        {"APP off", [] { mirrors.fsuipc_in_0800 = 1; }, kAppButton, {65809}, 0},
    };
    for (const Case& c : cases) {
        // The setups only switch things on, so every hold and request of the previous case has to
        // be taken back first.
        fake::set_var(kHeadingHoldVar, 0);
        fake::set_var(kNav1HoldVar, 0);
        mirrors.fsuipc_in_0800 = 0;
        sp177.sp177_nav_engaged = 0;
        sp177.sp177_nav_request = 0;
        c.setup();
        electrical.bus_3_volts = 0;  // the copies only: the requests wait
        Frame();
        ClearEvents();
        Click(c.box, L);
        EXPECT_EQ(Events(), c.events) << c.name;
        EXPECT_EQ(sp177.sp177_nav_request, c.nav_request) << c.name;
    }
    EXPECT_EQ(sp177.sp177_heading_kept, 0) << "APP keeps no heading";
}

TEST_F(Sp177Gauge, AnAppReleaseZeroesTheHostHoldsAtTheClickAndInFiveUpdates) {
    mirrors.fsuipc_in_0800 = 1;
    Frame();
    plat::standin::clear_fsuipc_log();
    Click(kAppButton, L);
    EXPECT_EQ(Writes(0x07FC), (std::vector<int32_t>{0}));
    EXPECT_EQ(Writes(0x0800), (std::vector<int32_t>{0}));
    std::vector<size_t> per_update;
    // The log is emptied before each update, so every entry counts one update. Two writes, one per
    // offset, go out for five updates and then cease.
    for (int f = 0; f < 8; ++f) {
        plat::standin::clear_fsuipc_log();
        Frame();
        per_update.push_back(Writes(0x07FC).size() + Writes(0x0800).size());
    }
    EXPECT_EQ(per_update, (std::vector<size_t>{2, 2, 2, 2, 2, 0, 0, 0}));
}

TEST_F(Sp177Gauge, TheGlideslopeCaptureEndsThePitchModesAndArmsTheApproach) {
    sp177.sp177_altitude_captured = 1;
    // Both pitch modes are on beforehand, so the update has something to end. The capture needs
    // both mirrors set below: the glideslope hold and the capture bit.
    sp177.sp177_vertical_mode = 1;
    mirrors.fsuipc_in_07fc = 1;
    mirrors.fsuipc_in_3300 = 0x200;
    Frame();
    EXPECT_EQ(sp177.sp177_altitude_captured, 0);
    EXPECT_EQ(sp177.sp177_vertical_mode, 0);
    EXPECT_EQ(Count(65816), 1);
    EXPECT_EQ(Count(65806), 1);
    // The release counter alternates 7 and 6, so the pair goes out every second update.
    Frame(4);
    // Sent in the first, third and fifth update: one before the four extra frames and two within
    // them.
    EXPECT_EQ(Count(65806), 3);
}

// ---------------------------------------------------------------- switches, SPEED, CMD A, DISENGAGE
TEST_F(Sp177Gauge, AtArmAndFdSwitchesWriteTheHostAtOnce) {
    // The click itself writes the host's arm, without waiting for a Frame. The following click off
    // changes the switch and the arm but adds no write, so the log still holds just the one.
    Click(kAtArmSwitchArea, L);
    EXPECT_EQ(sp177.sp177_autothrottle_armed, 1);
    EXPECT_EQ(sp177.autothrottle_arm, 1);
    EXPECT_EQ(Writes(0x0810), (std::vector<int32_t>{1}));
    Click(kAtArmSwitchArea, R);
    EXPECT_EQ(sp177.sp177_autothrottle_armed, 0);
    EXPECT_EQ(Writes(0x0810).size(), 1u) << "switching off writes nothing";
    expect_clicks(kCueToggleLight, 2);
    Frame();
    EXPECT_EQ(Value(kSp177AtArmSwitch), 0);

    // Unpowered: the switch moves, the host is not armed.
    electrical.panel_power_1_volts = 22;
    // 22 volts already counts as unpowered for this switch. Its position still changes and is
    // drawn, but the write count stays at one.
    Click(kAtArmSwitchArea, L);
    EXPECT_EQ(Writes(0x0810).size(), 1u);
    Frame();
    EXPECT_EQ(Value(kSp177AtArmSwitch), 1);

    plat::standin::clear_fsuipc_log();
    // The position flips with each click, and what is written is 1 only if the switch is on and
    // powered. Here that means on without power (0), off with power (0), then on with power (1).
    Click(kFdSwitchArea, L);  // unpowered: written as 0
    electrical.panel_power_1_volts = 28;
    Click(kFdSwitchArea, L);
    Click(kFdSwitchArea, L);
    EXPECT_EQ(Writes(0x2EE0), (std::vector<int32_t>{0, 0, 1}));
    EXPECT_EQ(mirrors.fd_switch, 1);
    Frame();
    EXPECT_EQ(Value(kSp177FdSwitch), 1);
    // Off: held at 0 every update, with or without bus power.
    Click(kFdSwitchArea, L);
    // Drops the write made by the click itself, so the three zeros come from the three updates
    // alone.
    plat::standin::clear_fsuipc_log();
    electrical.bus_3_volts = 0;
    Frame(3);
    EXPECT_EQ(Writes(0x2EE0), (std::vector<int32_t>{0, 0, 0}));
}

TEST_F(Sp177Gauge, SpeedButtonHandsTheSpeedToTheHostOnlyWhileArmed) {
    // The fraction is there to show that the speed is cut off, not rounded: 250.7 goes out as 250.
    sp177.sp177_selected_speed = 250.7;
    Click(kSpeedButton, L);
    EXPECT_TRUE(Events().empty()) << "not armed, no hold on";

    sp177.autothrottle_arm = 1;
    Click(kSpeedButton, L);
    // The speed goes out before the hold is switched on, so the host does not start holding an
    // older speed.
    EXPECT_EQ(Events(), (std::vector<uint32_t>{66037, 66093}));
    EXPECT_EQ(LastValue(66037), 250u);

    ClearEvents();
    // In Mach mode the host still gets knots, taken from selected_mach_as_ias. The EPR
    // autothrottle and the speed-on-pitch hold are on as well, and the button leaves a request for
    // each, which the next update takes as a toggle.
    sp177.sp177_mach_select = 1;
    air.selected_mach_as_ias = 287;
    sp177.sp177_epr_autothrottle = 1;
    sp177.sp177_ias_hold = 1;
    Click(kSpeedButton, R);
    EXPECT_EQ(LastValue(66037), 287u);
    EXPECT_EQ(sp177.sp177_epr_request, 1.0);
    EXPECT_EQ(sp177.sp177_ias_request, 1);

    // With a host hold on, the button switches it off.
    fake::set_var(kSpeedHoldVar, 1);
    fake::set_var(kMachHoldVar, 1);
    // The button decides by the gauge's copies of the two host holds, so a Frame must refresh them
    // first. Bus 3 is off for that Frame, which keeps the update from acting on them.
    electrical.bus_3_volts = 0;
    Frame();
    ClearEvents();
    Click(kSpeedButton, L);
    EXPECT_EQ(Events(), (std::vector<uint32_t>{66094, 66097}));
}

TEST_F(Sp177Gauge, TheHostSpeedHoldIsFedEveryUpdateWithTheFsxCorrection) {
    // Version 10 turns the FSX correction on. In the last step, (250 - 249.5) x 4 = 2, so 252 is
    // sent.
    simulator.sim_version = 10;
    fake::set_var(kSpeedHoldVar, 1);
    sp177.sp177_selected_speed = 250;
    air.indicated_airspeed = 247.0;
    Frame(3);
    EXPECT_EQ(Count(66037), 3);
    EXPECT_EQ(LastValue(66037), 260u);  // (250 - 247) x 4 = 12, held at 10
    air.indicated_airspeed = 249.5;
    Frame();
    EXPECT_EQ(LastValue(66037), 252u);
}

TEST_F(Sp177Gauge, CmdADisengageAndTheGroundDisconnect) {
    Click(kCmdAButton, L);
    // The second press is made without panel power and must add nothing, which is why just one
    // event is expected for two presses.
    electrical.panel_power_1_volts = 0;
    Click(kCmdAButton, L);
    EXPECT_EQ(Events(), (std::vector<uint32_t>{65792}));

    ClearEvents();
    Click(kDisengageBar, L);  // unpowered: only the host event
    EXPECT_EQ(Events(), (std::vector<uint32_t>{65791}));
    EXPECT_TRUE(lamps_test::played().empty());
    electrical.panel_power_1_volts = 28;
    air.ap_engaged = 1;
    // With power and an engaged autopilot, the bar raises the disconnect flag and plays the
    // warning once, on top of the host event that each press sends.
    Click(kDisengageBar, R);
    EXPECT_EQ(key_hooks.ap_disconnect_flag, 1);
    ASSERT_EQ(lamps_test::played().size(), 1u);
    EXPECT_EQ(lamps_test::played()[0].cue, "wmapdis");
    EXPECT_FLOAT_EQ(lamps_test::played()[0].volume, volume_settings.ap_disc_volume);
    air.ap_engaged = 0;
    Click(kDisengageBar, L);  // a second press puts the light out
    EXPECT_EQ(key_hooks.ap_disconnect_flag, 0);
    EXPECT_EQ(Count(65791), 3);

    // On the ground with the autopilot engaged: 65791 every update, the flag flips, the cue with it.
    ClearEvents();
    lamps_test::played().clear();
    // The flag starts at 0 and goes 1, 0, 1, 0 over the four updates. The cue plays when it turns
    // to 1, which makes two.
    air.on_ground = 1;
    air.ap_engaged = 1;
    Frame(4);
    EXPECT_EQ(Count(65791), 4);
    EXPECT_EQ(key_hooks.ap_disconnect_flag, 0);
    EXPECT_EQ(lamps_test::played().size(), 2u);
}

// ---------------------------------------------------------------- power
TEST_F(Sp177Gauge, WithoutBus3RequestsWaitAndTheWindowsStillUpdate) {
    // Splits the update into what needs bus 3 and what does not. Drums follow the knobs and host
    // variables without it, while requests, the flight director's pitch command and the alerter's
    // altitude stay as they were until power returns.
    electrical.bus_3_volts = 0;
    flight_director.fd_pitch_command = 5.0;
    fake::set_var(kCourseVar, 270);
    Click(kLnavButton, L);
    Click(kAltitudeKnobRight, R);
    Frame(3);
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(sp177.sp177_nav_request, 1);
    EXPECT_EQ(Drum(kAltitudeFirstDrum + 1), 1);
    EXPECT_EQ(Drum(kCourseFirstDrum), 2);
    EXPECT_EQ(Drum(kCourseFirstDrum + 1), 7);
    EXPECT_EQ(flight_director.fd_pitch_command, 5.0);
    EXPECT_EQ(altitude_alert.selected_altitude, 0u);

    electrical.bus_3_volts = 28;
    Frame();
    EXPECT_EQ(sp177.sp177_nav_request, 0);
    EXPECT_EQ(Count(kGpsToggle), 1);
    EXPECT_EQ(flight_director.fd_pitch_command, 3.0);
    EXPECT_EQ(altitude_alert.selected_altitude, 1000u);
}

}  // namespace

// ---------------------------------------------------------------- pitch modes and autothrottle
namespace {

constexpr uint32_t kAltitudeTarget = 66124;
constexpr uint32_t kVerticalSpeed = 66036;

// Event values are unsigned, so a descent rate travels as its two's complement. This turns it
// back, so a test can compare with -1500 directly.
int32_t Signed(uint32_t v) {
    return static_cast<int32_t>(v);
}

// Checks the pure functions behind the pitch modes and the EPR levers without a gauge. The flight
// tests below meet the same numbers through the update.
TEST(Sp177PitchRules, CaptureBandsWantedTrendAndSteps) {
    struct Band {
        double d, vs, limited;
    };
    // The limit tightens with the distance from the altitude, from 1800 ft/min at 550 ft to 300 at
    // 40 ft, and works alike for climbs and descents. On the tested edges (600, 500, 0 and -300)
    // no band applies and the rate passes unchanged. A rate already below its limit is kept.
    for (const Band b :
         {Band{550, 3000, 1800}, Band{450, 3000, 1500}, Band{350, 3000, 1200}, Band{250, 3000, 700},
          Band{150, 3000, 500}, Band{40, 3000, 300}, Band{500, 3000, 3000}, Band{600, 3000, 3000},
          Band{0, 3000, 3000}, Band{700, 3000, 3000}, Band{150, 200, 200}, Band{-550, -3000, -1800},
          Band{-40, -3000, -300}, Band{-300, -3000, -3000}, Band{-250, -100, -100}})
        EXPECT_EQ(capture_band_limit(b.vs, b.d), b.limited) << b.d << " " << b.vs;

    struct Trend {
        double error, wanted;
    };
    // The error is positive when flying too fast, and the wanted trend then is negative. Up to and
    // including half a knot either way nothing is wanted. At exactly 20 the answer is still -1.0.
    for (const Trend t :
         {Trend{25, -1.5}, Trend{20, -1.0}, Trend{10.5, -1.0}, Trend{6, -0.3}, Trend{3, -0.2},
          Trend{0.51, -0.1}, Trend{0.5, 0.0}, Trend{0, 0.0}, Trend{-0.5, 0.0}, Trend{-0.51, 0.1},
          Trend{-3, 0.2}, Trend{-6, 0.3}, Trend{-15, 1.0}, Trend{-21, 1.5}})
        EXPECT_EQ(wanted_speed_trend(t.error), t.wanted) << t.error;

    struct Step {
        double trend, wanted, step;
    };
    // The step depends on the trend less the wanted trend: -1.0 against -1.5 leaves +0.5 and
    // pitches up by 100. The largest steps differ by direction, +1500 upwards and -900 downwards.
    for (const Step s :
         {Step{2.5, 0, 1500}, Step{1.7, 0, 600}, Step{1.2, 0, 300}, Step{0.7, 0, 200}, Step{0.2, 0, 100},
          Step{0, 0, 0}, Step{-0.2, 0, -100}, Step{-0.7, 0, -200}, Step{-1.2, 0, -300}, Step{-1.7, 0, -600},
          Step{-2.5, 0, -900}, Step{-1.0, -1.5, 100}})
        EXPECT_EQ(pitch_command_step(s.trend, s.wanted), s.step) << s.trend << " " << s.wanted;

    // The bounds act in sequence. The second flag raises 1000 to 2500; the first pulls it down,
    // after which being below the altitude lifts it to 300. 9000 is cut to 6000, and above the
    // altitude 100 becomes -300, so the command cannot lead away from the selection.
    EXPECT_EQ(bound_pitch_command(1000, false, true, 5000, 10000), 2500);
    EXPECT_EQ(bound_pitch_command(1000, true, false, 5000, 10000), 300)
        << "the floor, then towards the altitude";
    EXPECT_EQ(bound_pitch_command(9000, false, false, 5000, 10000), 6000);
    EXPECT_EQ(bound_pitch_command(100, false, false, 12000, 10000), -300);

    struct Epr {
        double target, actual;
        int32_t step;
    };
    // The lever step grows with the EPR error: 0.5 gives 80, 0.3 gives 50 and 0.01 gives 5. A
    // difference of 0.002 either way gives no step, which keeps the levers still near the target.
    for (const Epr e : {Epr{2.0, 1.5, 80}, Epr{2.0, 1.7, 50}, Epr{2.0, 1.99, 5}, Epr{2.0, 1.998, 0},
                        Epr{2.0, 2.002, 0}, Epr{2.0, 2.01, -5}, Epr{2.0, 2.3, -50}, Epr{2.0, 2.5, -80}})
        EXPECT_EQ(epr_thrust_step(e.target, e.actual), e.step) << e.actual;
}

// Adds to the gauge fixture what the pitch modes need to engage: a flight director that is on, an
// airspeed equal to the selected speed and an armed A/T switch. The base SetUp has to run first
// because it resets the very state that is set here.
class Sp177Pitch : public Sp177Gauge {
protected:
    void SetUp() override {
        Sp177Gauge::SetUp();
        sp177.sp177_fd_switch_position = 1;  // F/D on
        mirrors.fd_switch = 1;
        air.indicated_airspeed = 250;
        sp177.sp177_selected_speed = 250;
        sp177.sp177_autothrottle_armed = 1;
    }
    static void Fly(double altitude) {
        // The altitude stands both in the aircraft state and in host variable 74. Both are moved
        // together so that the modes see one altitude, whichever of the two they read.
        air.altitude_ft = altitude;
        fake::set_var(74, altitude);
    }
};

TEST_F(Sp177Pitch, VsClimbToTheSelectedAltitudeAndItsCapture) {
    sp177.sp177_selected_altitude = 10000;
    sp177.sp177_selected_vs = 2000;
    Fly(7000);
    Click(kVsButton, L);
    Frame();
    EXPECT_EQ(sp177.sp177_vs_mode, 1);
    EXPECT_EQ(Value(kSp177VsLamp), kLampLitBright);
    // At the engagement and in the same update's feed: selected + 500 and the selected rate.
    EXPECT_EQ(Count(kAltitudeTarget), 2);
    EXPECT_EQ(LastValue(kAltitudeTarget), 10500u);
    EXPECT_EQ(Signed(LastValue(kVerticalSpeed)), 2000);
    ClearEvents();
    Frame(3);
    EXPECT_EQ(Count(kAltitudeTarget), 3);
    EXPECT_EQ(Count(kVerticalSpeed), 3);
    EXPECT_EQ(Count(65808), 3) << "the host altitude hold on while it reads off";
    // Variable 108 is the host's altitude hold. As soon as it reads on, the update stops sending
    // the event that switches it on.
    fake::set_var(108, 1);
    ClearEvents();
    Frame();
    EXPECT_EQ(Count(65808), 0);
    // 550 ft below: at most 1800; exactly 500 below: no band.
    Fly(9450);
    Frame();
    EXPECT_EQ(Signed(LastValue(kVerticalSpeed)), 1800);
    Fly(9500);
    Frame();
    EXPECT_EQ(Signed(LastValue(kVerticalSpeed)), 2000);
    // 50 ft below is still V/S, in the innermost band. The capture comes between here and the 40
    // ft of the next step.
    Fly(9950);
    Frame();
    EXPECT_EQ(Signed(LastValue(kVerticalSpeed)), 300);

    // 40 ft below: the host's target (9000 ft in 0x07D4) is corrected to the selected altitude.
    const int32_t host_target = static_cast<int32_t>(9000 / 3.28084 * 65536);
    // The host keeps this altitude in metres times 65536, so 9000 ft is stored as about 2743.2 x
    // 65536 and the selected 10000 ft as about 3048 x 65536.
    std::memcpy(plat::standin::fsuipc_space() + 0x07D4, &host_target, sizeof host_target);
    plat::standin::clear_fsuipc_log();
    sp177.sp177_vs_display_blank = 0;
    lamps_test::played().clear();
    Fly(9960);
    Frame();
    EXPECT_EQ(Writes(0x07D4), (std::vector<int32_t>{static_cast<int32_t>(10000 / 3.28084 * 65536)}));
    EXPECT_EQ(sp177.sp177_vs_mode, 0);
    EXPECT_EQ(sp177.sp177_altitude_captured, 1);
    EXPECT_EQ(Value(kSp177AltHldLamp), kLampLitBright);
    EXPECT_EQ(sp177.sp177_vs_display_blank, 1);
    ASSERT_EQ(lamps_test::played().size(), 1u);
    EXPECT_EQ(lamps_test::played()[0].cue, "zk732_double_click");
    // Held: the target is right now, so nothing more is written, and V/S feeds no more.
    plat::standin::clear_fsuipc_log();
    ClearEvents();
    Frame(2);
    EXPECT_TRUE(Writes(0x07D4).empty());
    EXPECT_EQ(Count(kVerticalSpeed), 0);
}

TEST_F(Sp177Pitch, VsWithoutFlightDirectorOrAutopilotStaysOffButBlanks) {
    // Takes away what the fixture set up, with the autopilot off too. Pressing V/S then still
    // blanks the window and clicks, but no mode starts and nothing goes to the host.
    sp177.sp177_fd_switch_position = 0;
    mirrors.fd_switch = 0;
    sp177.sp177_vs_display_blank = 0;
    Click(kVsButton, L);
    Frame();
    EXPECT_EQ(sp177.sp177_vs_mode, 0);
    EXPECT_EQ(sp177.sp177_vertical_mode, 0);
    EXPECT_EQ(sp177.sp177_vs_display_blank, 1);
    ASSERT_EQ(lamps_test::played().size(), 1u);
    EXPECT_EQ(lamps_test::played()[0].cue, "zk732_double_click");
    EXPECT_EQ(Count(kAltitudeTarget), 0);
}

TEST_F(Sp177Pitch, AboveASelectedAltitudeOfZeroTheTargetIsZero) {
    // Event values are unsigned, so a target below 0 would reach the host as an enormous altitude.
    // It stops at 0, while the rate keeps its sign.
    sp177.sp177_selected_vs = -1500;
    Fly(3000);
    Click(kVsButton, L);
    Frame();
    EXPECT_EQ(LastValue(kAltitudeTarget), 0u);
    EXPECT_EQ(Signed(LastValue(kVerticalSpeed)), -1500);
}

TEST_F(Sp177Pitch, AltHldHoldsTheAltitudeRoundedTo100) {
    fake::set_var(74, 12349);
    Fly(12349);
    Click(kAltHldButton, L);
    Frame();
    EXPECT_EQ(sp177.sp177_altitude_captured, 1);
    EXPECT_EQ(LastValue(kAltitudeTarget), 12300u);
    Click(kAltHldButton, L);
    Frame();
    EXPECT_EQ(sp177.sp177_altitude_captured, 0);
    EXPECT_EQ(sp177.sp177_vertical_mode, 0);
    // Without this supply the press is ignored, even though the same press engaged the hold at the
    // start of the test.
    electrical.instrument_bus_2_volts = 0;
    Click(kAltHldButton, L);
    Frame();
    EXPECT_EQ(sp177.sp177_altitude_captured, 0);
}

TEST_F(Sp177Pitch, LvlChgClimbEngagesTheEprAutothrottleAndHandsOverNearTheAltitude) {
    fake::set_var(123, 1);    // the host's autothrottle armed
    pdcs.pdcs_state[68] = 1;  // the climb page engaged
    // Sets the EPR target; against an actual 1.5 the error is large enough for the full lever step
    // of 80.
    pdcs.pdcs_state[57] = 200;
    engines.epr_1_actual = 1.5;
    std::memcpy(plat::standin::fsuipc_space() + 0x088C, "\x10\x27", 2);  // lever 1 at 10000
    mirrors.fsuipc_in_3330 = -4000;
    sp177.sp177_selected_altitude = 15000;
    Fly(10000);
    // Lets the gauge take in the host's arm and the altitude before the button is pressed.
    Frame();
    Click(kLvlChgButton, L);
    Frame();
    EXPECT_EQ(sp177.sp177_ias_hold, 1);
    EXPECT_EQ(Value(kSp177LvlChgLamp), kLampLitBright);
    Frame();
    EXPECT_EQ(sp177.sp177_epr_autothrottle, 1);
    // The throttle input at engagement is kept as the reference from which later movement is
    // measured; see the disconnect test below.
    EXPECT_EQ(sp177.autothrottle_input_reference, -4000);
    EXPECT_EQ(mirrors.fsuipc_out_310a & 0x08, 0x08);
    EXPECT_EQ(Value(kSp177EprLamp), kLampLitBright);
    // Both levers step by 80 towards the target (the first step came with the take-over) and stay
    // within 0..16383.
    plat::standin::clear_fsuipc_log();
    Frame(3);
    // From 10000 the levers have already made two steps and stand at 10160, so the next three
    // updates write 10240, 10320 and 10400. Lever 2 gets the same values.
    EXPECT_EQ(Writes(0x088C), (std::vector<int32_t>{10240, 10320, 10400}));
    EXPECT_EQ(Writes(0x0924), Writes(0x088C));
    // One step below the top: 16350 + 80 = 16430 is held at 16383.
    mirrors.fsuipc_in_088c = 16350;
    Frame();
    EXPECT_EQ(mirrors.fsuipc_in_088c, 16383);
    // The speed-on-pitch step once a second: the command at least +2500 while far from the target.
    frame.frame_phase = 5;
    // The rate is set equal to the command because a step is made only while the aircraft follows
    // the command closely.
    air.vertical_speed_fpm = sp177.sp177_pitch_vs_command;
    Frame();
    EXPECT_GE(sp177.sp177_pitch_vs_command, 2500);
    EXPECT_GE(Signed(LastValue(kVerticalSpeed)), 2500);
    frame.frame_phase = 0;
    // Within 1000 ft: the host's speed hold takes the speed, the EPR gauges show the limit.
    Fly(14100);
    // 900 ft below the selection is inside the 1000 ft limit. The log is cleared so that the speed
    // and the hold event found afterwards belong to the hand-over.
    ClearEvents();
    Frame();
    EXPECT_EQ(sp177.sp177_epr_autothrottle, 0);
    EXPECT_EQ(pdcs.pdcs_epr_limit_active, 1);
    EXPECT_EQ(LastValue(66037), 250u);
    EXPECT_EQ(Count(66093), 1);
    Frame();
    EXPECT_EQ(mirrors.fsuipc_out_310a & 0x08, 0) << "the levers released";
}

TEST_F(Sp177Pitch, LvlChgDescentRetardsTheLeversToIdle) {
    fake::set_var(123, 1);
    std::memcpy(plat::standin::fsuipc_space() + 0x088C, "\x64\x00", 2);  // lever 1 at 100
    sp177.sp177_selected_altitude = 5000;
    Fly(10000);
    Frame();
    Click(kLvlChgButton, L);
    // The first update engages the retard. The levers move from the following one, which is why
    // the loop still starts from 100.
    Frame();
    EXPECT_EQ(sp177.sp177_retard, 1);
    EXPECT_EQ(sp177.sp177_retard_floor, 1);
    std::vector<int32_t> levers;
    for (int f = 0; f < 3; ++f) {
        plat::standin::clear_fsuipc_log();
        Frame();
        levers.push_back(Writes(0x088C).back());
    }
    // 100 - 80 = 20, then 20 - 80 is held at 0, and the idle value goes on being written.
    EXPECT_EQ(levers, (std::vector<int32_t>{20, 0, 0}));
    EXPECT_EQ(sp177.sp177_retard_floor, 0) << "at idle the -2500 floor goes";

    // Within 1000 ft the host's speed hold takes over and the levers are released.
    mirrors.fsuipc_out_310a = 0x08;
    // With the hold reading on, the update has no reason to send 65808, which would otherwise
    // stand in the exact event list below.
    fake::set_var(108, 1);  // the host's altitude hold is on
    Fly(5990);
    ClearEvents();
    Frame(2);
    EXPECT_EQ(sp177.sp177_retard, 0);
    EXPECT_EQ(pdcs.pdcs_epr_limit_active, 0);
    // The altitude and rate feed goes out in both updates. The speed and its hold are sent in the
    // first one only.
    EXPECT_EQ(Events(), (std::vector<uint32_t>{66124, 66036, 66037, 66093, 66124, 66036}));
    EXPECT_EQ(mirrors.fsuipc_out_310a, 0);
}

TEST_F(Sp177Pitch, AtArmOffEndsTheThrustModesAndTheHostSpeedHold) {
    fake::set_var(123, 1);
    fake::set_var(kSpeedHoldVar, 1);
    sp177.sp177_retard = 1;
    sp177.sp177_retard_floor = 1;
    Frame();
    ClearEvents();
    // The fixture left the switch armed, so this click turns it off.
    Click(kAtArmSwitchArea, L);
    Frame();
    EXPECT_EQ(sp177.sp177_retard, 0);
    EXPECT_EQ(sp177.sp177_retard_floor, 0);
    EXPECT_EQ(Count(66097), 1);
    EXPECT_EQ(Count(66094), 1);
    const std::vector<uint32_t> events = Events();
    EXPECT_LT(std::find(events.begin(), events.end(), 66097u),
              std::find(events.begin(), events.end(), 66094u));
}

TEST_F(Sp177Pitch, AThrottleInputMoreThan2000FromTheReferenceDisconnects) {
    // The four values lie on and just past the limit in both directions. 2000 still counts as held
    // and 2001 disconnects. Everything is armed anew in each round because a disconnect switches
    // the A/T off.
    for (const int16_t moved : {2000, -2000, 2001, -2001}) {
        fake::set_var(123, 1);
        sp177.sp177_autothrottle_armed = 1;
        pdcs.pdcs_state[68] = 1;
        mirrors.fsuipc_in_3330 = 0;
        sp177.sp177_epr_request = 1.0;
        Frame();
        ASSERT_EQ(sp177.sp177_epr_autothrottle, 1) << moved;
        plat::standin::clear_fsuipc_log();
        // The reference is the 0 read at engagement, so the value itself is the distance moved.
        mirrors.fsuipc_in_3330 = moved;
        Frame();
        const bool off = moved > 2000 || moved < -2000;
        EXPECT_EQ(sp177.sp177_epr_autothrottle, off ? 0 : 1) << moved;
        EXPECT_EQ(sp177.sp177_autothrottle_armed, off ? 0 : 1) << moved;
        EXPECT_EQ(Writes(0x0810), off ? std::vector<int32_t>{0} : std::vector<int32_t>{}) << moved;
        // The request is a toggle: 1.0 while the mode is off would engage it. So it is raised only
        // if the mode survived the round.
        sp177.sp177_epr_request = sp177.sp177_epr_autothrottle != 0 ? 1.0 : 0.0;  // off for the next case
        Frame();
        ASSERT_EQ(sp177.sp177_epr_autothrottle, 0);
    }
}

TEST_F(Sp177Pitch, TheEprAutothrottleLetsGoWithTheHostsArmOffAndHoldsOnTheEngineOutPage) {
    fake::set_var(123, 1);
    pdcs.pdcs_state[73] = 1;  // only the engine-out page
    sp177.sp177_epr_request = 1.0;
    Frame(3);
    EXPECT_EQ(sp177.sp177_epr_autothrottle, 1) << "an engaged engine-out page holds it";
    // Another writer of the disconnect byte clears bit 3: it is set again while the levers are driven.
    mirrors.fsuipc_out_310a = 0x01;
    Frame();
    // Only bit 3 belongs to the levers. Bit 0, set by the other writer, has to stay both now and
    // when the levers are released.
    EXPECT_EQ(mirrors.fsuipc_out_310a, 0x09);
    // The host's arm goes off (external command, host key) and no page stays: the levers are let go.
    fake::set_var(123, 0);
    // Both conditions have to go: neither the host's arm nor an engaged page may remain to hold
    // the mode.
    pdcs.pdcs_state[73] = 0;
    Frame(2);
    EXPECT_EQ(sp177.sp177_epr_autothrottle, 0);
    EXPECT_EQ(mirrors.fsuipc_out_310a, 0x01);
    // With A/T ARM off it cannot engage.
    sp177.sp177_epr_request = 1.0;
    pdcs.pdcs_state[68] = 1;
    Frame();
    EXPECT_EQ(sp177.sp177_epr_autothrottle, 0);
}

TEST_F(Sp177Pitch, TheGlideslopeCaptureEndsLvlChg) {
    sp177.sp177_selected_altitude = 3000;
    Fly(5000);
    Click(kLvlChgButton, L);
    Frame();
    ASSERT_EQ(sp177.sp177_ias_hold, 1);
    mirrors.fsuipc_in_07fc = 1;
    mirrors.fsuipc_in_3300 = 0x200;
    // Gives the capture time to take effect. The log is cleared only afterwards, so the two later
    // updates show that the altitude and rate feed has truly ended.
    Frame(2);
    EXPECT_EQ(sp177.sp177_ias_hold, 0);
    EXPECT_EQ(sp177.sp177_vertical_mode, 0);
    ClearEvents();
    Frame(2);
    EXPECT_EQ(Count(kAltitudeTarget), 0);
    EXPECT_EQ(Count(kVerticalSpeed), 0);
}

}  // namespace

namespace {

// Checks the full loop from speed error and trend to the commanded rate. The phase is set by hand
// because the command is worked out only at phase 5.
TEST_F(Sp177Pitch, SpeedOnPitchOncePerSecondFromTheSpeedErrorAndTrend) {
    sp177.sp177_selected_altitude = 20000;
    Fly(10000);
    air.vertical_speed_fpm = 1000;
    Click(kLvlChgButton, L);  // the command starts at the present 1000 ft/min
    Frame();
    ASSERT_EQ(sp177.sp177_ias_hold, 1);
    struct Case {
        double airspeed;  // steady: no trend over the second
        double command;
    };
    // 0.5 kt fast wants no trend; a hair more wants -0.1 kt, so a steady speed pitches up by 100.
    for (const Case c :
         {Case{250.5, 1000}, Case{250.51, 1100}, Case{249.5, 1000}, Case{249.49, 900}, Case{262, 1200}}) {
        air.indicated_airspeed = c.airspeed;
        // The trend is the change since this stored airspeed, so making them equal gives zero
        // trend.
        sp177.sp177_last_airspeed = c.airspeed;
        frame.frame_phase = 4;
        Frame();
        EXPECT_EQ(sp177.sp177_pitch_vs_command, air.vertical_speed_fpm) << "only at phase 5";
        frame.frame_phase = 5;
        Frame();
        EXPECT_EQ(sp177.sp177_pitch_vs_command, c.command) << c.airspeed;
        // Each case starts from 1000 again, with the actual rate matching, so the steps do not add
        // up.
        sp177.sp177_pitch_vs_command = 1000;
        air.vertical_speed_fpm = 1000;
    }
    // Off the command by 200 ft/min or more: the command is only bounded (a step of the next
    // second, still at phase 5).
    air.indicated_airspeed = 270;
    sp177.sp177_last_airspeed = 270;
    // 200 ft/min away from the command of 1000 is enough to hold back the step, although 20 kt too
    // fast would otherwise ask for one.
    air.vertical_speed_fpm = 1200;
    Frame();
    EXPECT_EQ(sp177.sp177_pitch_vs_command, 1000);
    // The mean of the last three commands for the attitude director.
    EXPECT_DOUBLE_EQ(sp177.sp177_vs_command_average, (900.0 + 1200.0 + 1000.0) / 3.0);
}

}  // namespace

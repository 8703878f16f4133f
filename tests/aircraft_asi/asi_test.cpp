// The airspeed indicator: its readouts, pointers, flags, index bug and its sources, the bug knobs,
// and the speed-bug card's speeds, flap cycle and label.
#include "aircraft/flight_instruments/asi.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "aircraft/autoflight/pdcs.h"
#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/elements.h"
#include "aircraft/core/host_link.h"
#include "tests/aircraft/fake_panel.h"

namespace {

using Bugs = std::array<uint16_t, 5>;

// Checks the airspeed indicator at two levels: the speed computations are called directly with
// weights and flap settings, and the gauge is driven through frames and mouse callbacks with its
// drums, pointers, flags and label read back. Inputs are placed straight into the shared aircraft,
// controller, PDCS and electrical state, and just one of them, for the second pointer, goes
// through a host variable. The card's start-up computation runs at the first update, so tests that
// care about it must set their inputs before the first frame, and others mark it as done. The
// label's countdown also lives in the gauge state and links the presses to the frames between
// them.
class AsiTest : public ::testing::Test {
protected:
    // The label is a string element with separate text and save buffers, and the fixture lends it
    // its own. They have to be attached before the first frame, since the label text is read back
    // from text_.
    void SetUp() override {
        fake::install_fresh_module();
        jet::asi_state = {};
        label_ = reinterpret_cast<gauge::StringElement*>(Element(jet::kVspeedLabel));
        label_->text = text_;
        label_->save_text = save_;
    }
    // The gauge's element table outlives the test object, so the pointers to its buffers are
    // cleared before those buffers disappear.
    void TearDown() override {
        label_->text = nullptr;
        label_->save_text = nullptr;
        jet::asi_state = {};
        jet::reset_aircraft_state();
    }

    static gauge::GaugeHeader& asi() { return jet::asi_gauge; }
    static gauge::Element* Element(int n) { return jet::find_list_element(asi().elements, n); }
    static bool Shown(int n) { return (Element(n)->image_flags & gauge::kImageHidden) == 0; }
    // An element without a callback reads as 0.0.
    static double Value(int n) {
        gauge::Element* e = Element(n);
        return e->callback != nullptr ? e->callback(e) : 0.0;
    }
    // One frame as the host runs it: pre-update, pre-draw, then the elements' values.
    static void Frame(int frames = 1) {
        for (int k = 0; k < frames; ++k) {
            asi().callback(&asi(), gauge::kPreUpdate, 0);
            asi().callback(&asi(), gauge::kPreDraw, 0);
            // Every element callback runs once in each frame, as in a real draw, so anything a
            // callback counts or moves advances at the frame rate. A later Value call in a test
            // runs that callback once more.
            for (int n = 0; n < jet::kAsiElementCount; ++n) Value(n);
        }
    }
    // The mask check mirrors the host, which delivers only the events a box asks for. A failed
    // ASSERT leaves just this helper, so the test body carries on without the press.
    static void Click(int box, uint32_t event) {
        const gauge::MouseRect& r = asi().mouse[box];
        ASSERT_EQ(r.event_mask & event, event) << "box " << box;
        r.callback(nullptr, event);
    }
    static bool Takes(int box, uint32_t event) { return (asi().mouse[box].event_mask & event) == event; }
    // Copied into an array so that one comparison covers all five bugs and a failure prints them
    // together.
    static Bugs BugsNow() {
        const auto& b = jet::airspeed_indicator.speed_bugs;
        return {b[0], b[1], b[2], b[3], b[4]};
    }
    static void SetBugs(const Bugs& bugs) {
        for (int k = 0; k < 5; ++k) jet::airspeed_indicator.speed_bugs[k] = bugs[k];
    }
    static void OnGround(bool ground) { jet::air.on_ground = ground ? 1 : 0; }
    std::string Label() const { return text_; }

    gauge::StringElement* label_ = nullptr;
    char text_[64] = {};
    char save_[64] = {};
};

TEST_F(AsiTest, TheCardsTakeoffSpeedsFollowTheWeightTheFlapsAndTheEngines) {
    struct Case {
        double gw;
        int16_t flap;
        uint8_t variant;
        Bugs bugs;
    };
    // Bugs are counted from 0. Bug 1 is 3 kt above bug 0, and bug 3 is 15 kt above bug 2 as it was
    // before being lifted to 3 kt above bug 1. At 90 klb with flaps 25, bug 2 starts at 110, which
    // sets bug 3 to 125, and is then raised to 112. With flaps 1 at 40 klb this even leaves bug 3,
    // at 107, under bug 2.
    const Case cases[] = {
        {100, 5, 17, {128, 131, 136, 151, 210}},
        {100, 5, 9, {131, 134, 139, 154, 210}},
        {130, 10, 17, {146, 149, 154, 169, 220}},
        {117, 5, 17, {141, 144, 149, 164, 210}},   // 117 is not heavy: the last bug stays 210
        {40, 5, 17, {106, 109, 114, 129, 210}},    // V1 and bug 2 at their floors
        {40, 1, 17, {106, 109, 112, 107, 210}},    // bug 2 kept 3 kt above the rotation speed
        {90, 25, 17, {106, 109, 112, 125, 210}},   // floor 110 for bug 2, then 3 above bug 1
        {50, 25, 9, {105, 108, 111, 125, 210}},    // the -9's V1 floor is 105
        {120, 15, 15, {136, 139, 144, 159, 220}},  // the quadratic rows
        {120, 1, 9, {151, 154, 159, 174, 220}},
        {90, 10, 9, {117, 120, 125, 140, 210}},
    };
    for (const Case& c : cases) {
        uint16_t bugs[5] = {};
        jet::takeoff_speed_bugs(c.gw, c.flap, c.variant, bugs);
        EXPECT_EQ((Bugs{bugs[0], bugs[1], bugs[2], bugs[3], bugs[4]}), c.bugs)
            << c.gw << " klb flaps " << c.flap << " variant " << int(c.variant);
    }
}

TEST_F(AsiTest, TheCardsLandingSpeedsFollowTheWeightAndTheFlaps) {
    struct Case {
        double gw;
        int16_t flap;
        Bugs bugs;
    };
    // In each row the bugs stand 0, 3, 8 and 15 kt above the first one: 80 klb with flaps 15 gives
    // 123, 126, 131 and 138. When the floor lifts the first bug to 106, the next three rise with
    // it. The last bug is separate and goes from 210 to 220 for the heavier aircraft.
    const Case cases[] = {
        {80, 15, {123, 126, 131, 138, 210}},
        {100, 40, {128, 131, 136, 143, 210}},
        {120, 30, {147, 150, 155, 162, 220}},
        {60, 40, {106, 109, 114, 121, 210}},  // the reference speed's floor
    };
    for (const Case& c : cases) {
        uint16_t bugs[5] = {};
        jet::landing_speed_bugs(c.gw, c.flap, bugs);
        EXPECT_EQ((Bugs{bugs[0], bugs[1], bugs[2], bugs[3], bugs[4]}), c.bugs)
            << c.gw << " klb flaps " << c.flap;
    }
}

TEST_F(AsiTest, AGroundStartSetsTheTakeoffBugsAtTheFirstUpdateAndShowsTheLabelForFortyDraws) {
    // Ground state, weight and variant must be in place before the first frame, because the
    // computation runs there and only once.
    OnGround(true);
    jet::air.gross_weight_klb = 100;
    jet::options.engine_variant = 17;
    Frame();
    // The same speeds as the takeoff table's row for 100 klb, flaps 5 and variant 17, so the
    // start-up takes flaps 5 as its default.
    EXPECT_EQ(BugsNow(), (Bugs{128, 131, 136, 151, 210}));
    EXPECT_TRUE(Shown(jet::kVspeedLabel));
    EXPECT_EQ(Label(), "T/O FLAP 05");
    // One frame has already run, so this brings the label to its fortieth draw, the last on which
    // it shows.
    Frame(39);
    EXPECT_TRUE(Shown(jet::kVspeedLabel));
    Frame();
    EXPECT_FALSE(Shown(jet::kVspeedLabel));
    // Computed once: a heavier aircraft later changes nothing until the card is pressed.
    jet::air.gross_weight_klb = 130;
    // A recomputation at 130 klb would give higher speeds, so unchanged bugs show that the update
    // does not follow the weight.
    Frame(5);
    EXPECT_EQ(BugsNow(), (Bugs{128, 131, 136, 151, 210}));
}

// The first update uses up the start-up chance even when it computes nothing. Touching down later
// therefore leaves the bugs at their load values until the card is pressed.
TEST_F(AsiTest, AnAirborneStartKeepsTheInitialBugsAndTheLabelDark) {
    OnGround(false);
    jet::air.gross_weight_klb = 100;
    Frame();
    EXPECT_EQ(BugsNow(), (Bugs{120, 135, 165, 180, 210}));
    EXPECT_FALSE(Shown(jet::kVspeedLabel));
    // Landing on a later update does not run the start-up computation.
    OnGround(true);
    Frame(3);
    EXPECT_EQ(BugsNow(), (Bugs{120, 135, 165, 180, 210}));
}

// A press means one of two things. With the label dark it selects the default, flaps 5 on the
// ground or 30 in the air; with the label lit it moves on to the next setting. Takeoff runs 5, 10,
// 15, 25, 1 and landing 30, 40, 15, each then starting over.
TEST_F(AsiTest, PressesWhileTheLabelShowsCycleTheFlapsAndTheFirstPressAfterItTakesTheDefault) {
    struct Case {
        bool ground;
        std::vector<std::string> labels;  // after each press, with a draw between presses
    };
    const Case cases[] = {
        {true, {"T/O FLAP 05", "T/O FLAP 10", "T/O FLAP 15", "T/O FLAP 25", "T/O FLAP 01", "T/O FLAP 05"}},
        {false, {"LND FLAP 30", "LND FLAP 40", "LND FLAP 15", "LND FLAP 30", "LND FLAP 40"}},
    };
    jet::air.gross_weight_klb = 100;
    for (const Case& c : cases) {
        jet::asi_state = {};
        // Marks the start-up as done. Otherwise the ground case would light the label by itself
        // and its first press would move on to flaps 10.
        jet::asi_state.vspeed_started = 1;
        OnGround(c.ground);
        // One frame more than the label lasts, so the first press finds it dark.
        Frame(41);
        for (const std::string& want : c.labels) {
            Click(jet::kVspeedCardArea, gauge::kMouseLeftSingle);
            // A single draw between presses leaves most of the forty, so the next press still
            // cycles.
            Frame();
            EXPECT_EQ(Label(), want);
            EXPECT_TRUE(Shown(jet::kVspeedLabel));
        }
        // Let the label go out; the next press starts from the default again.
        Frame(40);
        EXPECT_FALSE(Shown(jet::kVspeedLabel));
        // The last press was followed by 41 frames, so this one finds the label dark and selects
        // the default, not the next setting in the cycle.
        Click(jet::kVspeedCardArea, gauge::kMouseLeftSingle);
        Frame();
        EXPECT_EQ(Label(), c.labels.front());
    }
}

TEST_F(AsiTest, TheCardPressSetsTheBugsOfTheNewFlapSetting) {
    jet::asi_state.vspeed_started = 1;
    jet::air.gross_weight_klb = 80;
    OnGround(false);
    Frame();
    // No frame runs between the three presses, yet they cycle 30, 40, 15: a press lights the label
    // for the next press at once, without waiting for a draw.
    Click(jet::kVspeedCardArea, gauge::kMouseLeftSingle);  // 30
    Click(jet::kVspeedCardArea, gauge::kMouseLeftSingle);  // 40
    Click(jet::kVspeedCardArea, gauge::kMouseLeftSingle);  // 15
    Frame();
    EXPECT_EQ(Label(), "LND FLAP 15");
    // Equal to the landing table's row for 80 klb and flaps 15, so the bugs belong to the last
    // setting pressed and not to the one before it.
    EXPECT_EQ(BugsNow(), (Bugs{123, 126, 131, 138, 210}));
    EXPECT_FALSE(Takes(jet::kVspeedCardArea, gauge::kMouseRightSingle));
    EXPECT_FALSE(Takes(jet::kVspeedCardArea, gauge::kMouseRepeat));
}

// The moved bug wins and its neighbours give way. After a step up, each higher bug closer than 3
// kt is pushed to 3 kt above the one below it; after a step down, the lower bugs are pushed down
// in the same way. Bugs already far enough away do not move.
TEST_F(AsiTest, TheBugKnobsMoveOneKnotAndKeepTheBugsThreeKnotsApart) {
    struct Case {
        Bugs before;
        int bug;
        int direction;
        Bugs after;
    };
    // In the fourth bug's last row, 168 goes to 167, which is only 2 kt above 165, so the third
    // bug drops to 164 while the second stays at 135. The limits bind only the bug being turned:
    // the last bug stops at 409 under its own knob, yet is pushed to 413 when the first reaches
    // 401.
    const Case cases[] = {
        {{400, 135, 165, 180, 210}, 0, +1, {401, 404, 407, 410, 413}},  // past the others' own limits
        {{401, 404, 407, 410, 413}, 0, +1, {401, 404, 407, 410, 413}},  // at its limit: nothing
        {{401, 404, 407, 410, 413}, 1, +1, {401, 404, 407, 410, 413}},
        {{120, 402, 405, 408, 411}, 1, +1, {120, 403, 406, 409, 412}},
        {{120, 135, 165, 180, 408}, 4, +1, {120, 135, 165, 180, 409}},
        {{120, 135, 165, 180, 409}, 4, +1, {120, 135, 165, 180, 409}},
        {{120, 135, 165, 180, 210}, 2, +1, {120, 135, 166, 180, 210}},
        {{120, 135, 165, 167, 210}, 2, +1, {120, 135, 166, 169, 210}},
        {{100, 110, 120, 130, 72}, 4, -1, {59, 62, 65, 68, 71}},  // the lower bugs follow down
        {{59, 62, 65, 68, 71}, 4, -1, {59, 62, 65, 68, 71}},
        {{59, 62, 65, 68, 71}, 1, -1, {59, 62, 65, 68, 71}},
        {{60, 70, 80, 90, 100}, 0, -1, {59, 70, 80, 90, 100}},
        {{59, 70, 80, 90, 100}, 0, -1, {59, 70, 80, 90, 100}},
        {{120, 135, 165, 180, 210}, 3, -1, {120, 135, 165, 179, 210}},
        {{120, 135, 165, 168, 210}, 3, -1, {120, 135, 164, 167, 210}},
    };
    const int first = jet::kFirstBugKnobArea;
    for (const Case& c : cases) {
        // A held knob must do the same as a click, one knot an event. The bugs are reset for each,
        // since the first event has already moved them.
        for (const uint32_t event : {gauge::kMouseLeftSingle, gauge::kMouseRepeat}) {
            SetBugs(c.before);
            // Each bug owns two neighbouring boxes, decrease first and then increase, so raising
            // bug 2 uses box first + 5.
            Click(first + 2 * c.bug + (c.direction > 0 ? 1 : 0), event);
            EXPECT_EQ(BugsNow(), c.after) << "bug " << c.bug << " " << c.direction << " event " << event;
        }
    }
    for (int box = first; box < first + 10; ++box) EXPECT_FALSE(Takes(box, gauge::kMouseRightSingle)) << box;
}

TEST_F(AsiTest, TheIndexKnobsStepTwoKnotsWithinItsRange) {
    struct Case {
        uint16_t before;
        int box;
        uint16_t after;
    };
    // The range is 62 to 359, and its odd top does not fit the 2 kt step: 358 + 2 is cut to 359
    // and 63 - 2 is raised to 62. From 359 the next step down gives 357, so the index then stays
    // on odd values.
    const Case cases[] = {
        {250, jet::kIndexIncreaseArea, 252}, {250, jet::kIndexDecreaseArea, 248},
        {358, jet::kIndexIncreaseArea, 359},  // never past the top of its range
        {359, jet::kIndexIncreaseArea, 359}, {64, jet::kIndexDecreaseArea, 62},
        {63, jet::kIndexDecreaseArea, 62},  // never below the bottom
        {62, jet::kIndexDecreaseArea, 62},
    };
    for (const Case& c : cases) {
        for (const uint32_t event : {gauge::kMouseLeftSingle, gauge::kMouseRepeat}) {
            jet::airspeed_indicator.index_bug = c.before;
            Click(c.box, event);
            EXPECT_EQ(jet::airspeed_indicator.index_bug, c.after) << c.before << " box " << c.box;
        }
    }
}

// An installed controller comes before the PDCS, and the PDCS before the pilot's own index. The
// first two rows leave the PDCS drive on to show that the controller still wins, and the third
// leaves mach select on to show that it counts only when the controller is installed.
TEST_F(AsiTest, TheIndexBugFollowsItsSourceOfHighestPriority) {
    struct Case {
        int32_t installed, mach_select;
        double selected_speed;
        int32_t mach_as_ias, pdcs_drive, pdcs_bug;
        double shown;
    };
    const Case cases[] = {
        {1, 1, 245.7, 280, 1, 300, 280},
        {1, 0, 245.7, 280, 1, 300, 245},
        {0, 1, 245.7, 280, 1, 300, 300},
        {0, 0, 245.7, 280, 0, 300, 250},
    };
    for (const Case& c : cases) {
        jet::sp177.sp177_installed = c.installed;
        jet::sp177.sp177_mach_select = c.mach_select;
        jet::sp177.sp177_selected_speed = c.selected_speed;
        jet::air.selected_mach_as_ias = c.mach_as_ias;
        jet::pdcs.pdcs_state[jet::kPdcsSpeedDrive] = c.pdcs_drive;
        jet::pdcs.pdcs_state[jet::kPdcsSpeedBug] = c.pdcs_bug;
        Frame();
        EXPECT_EQ(Value(jet::kIndexBug), c.shown) << c.installed << c.mach_select << c.pdcs_drive;
    }
}

// Each hand-over copies the current bug to the side that takes control, so the index does not jump
// when the toggle is pressed. The only exception is a PDCS bug outside 62 to 359, which is brought
// into the index's range.
TEST_F(AsiTest, ThePdcsToggleHandsTheIndexOverAndBack) {
    jet::pdcs.pdcs_state[jet::kPdcsSpeedBug] = 440;
    EXPECT_EQ(jet::pdcs.pdcs_state[jet::kPdcsSpeedDrive], 1);  // the PDCS has the bug at load
    Click(jet::kPdcsToggleArea, gauge::kMouseLeftSingle);
    EXPECT_EQ(jet::pdcs.pdcs_state[jet::kPdcsSpeedDrive], 0);
    EXPECT_EQ(jet::airspeed_indicator.index_bug, 359);  // the PDCS bug, within the index's range
    // Two steps of 2 kt take 359 to 355, a value that differs from the PDCS bug of 440, so the
    // copy in the other direction can be recognised.
    Click(jet::kIndexDecreaseArea, gauge::kMouseLeftSingle);
    Click(jet::kIndexDecreaseArea, gauge::kMouseLeftSingle);
    Frame();
    EXPECT_EQ(Value(jet::kIndexBug), 355);
    // Either mouse button toggles; the direction depends on who holds the bug, not on the button.
    Click(jet::kPdcsToggleArea, gauge::kMouseRightSingle);
    EXPECT_EQ(jet::pdcs.pdcs_state[jet::kPdcsSpeedDrive], 1);
    EXPECT_EQ(jet::pdcs.pdcs_state[jet::kPdcsSpeedBug], 355);  // the PDCS starts from the pilot's index
    jet::pdcs.pdcs_state[jet::kPdcsSpeedBug] = 231;
    Frame();
    EXPECT_EQ(Value(jet::kIndexBug), 231);
    Click(jet::kPdcsToggleArea, gauge::kMouseLeftSingle);
    EXPECT_EQ(jet::airspeed_indicator.index_bug, 231);
    // A PDCS that never ran leaves its bug at 0: the pilot's index does not fall off its scale.
    jet::pdcs.pdcs_state[jet::kPdcsSpeedDrive] = 1;
    jet::pdcs.pdcs_state[jet::kPdcsSpeedBug] = 0;
    Click(jet::kPdcsToggleArea, gauge::kMouseLeftSingle);
    EXPECT_EQ(jet::airspeed_indicator.index_bug, 62);
    EXPECT_FALSE(Takes(jet::kPdcsToggleArea, gauge::kMouseRepeat));
}

TEST_F(AsiTest, TheAirspeedReadoutRollsWithItsCarriesAndShowsItsLowAndTopDisplays) {
    struct Case {
        double knots;
        double units, tens, hundreds;
    };
    // Below 45 kt the readout stays at 045, and from 999 up it stays at 999. In between, a drum
    // rolls with the one below it: 199.5 has units 9.5, so the tens read 9.5, and they in turn
    // carry the hundreds to 1.5. At 998.5 the units stand at 8.5, so nothing carries yet.
    const Case cases[] = {
        {30, 5, 4, 0},      {-10, 5, 4, 0},       {44.9, 5, 4, 0},        {45, 5, 4, 0},
        {123.5, 3.5, 2, 1}, {129.5, 9.5, 2.5, 1}, {199.5, 9.5, 9.5, 1.5}, {250, 0, 5, 2},
        {998.5, 8.5, 9, 9}, {999, 9, 9, 9},       {1200, 9, 9, 9},
    };
    for (const Case& c : cases) {
        jet::air.indicated_airspeed = c.knots;
        Frame();
        EXPECT_NEAR(Value(jet::kIasUnitsDrum), c.units, 1e-6) << c.knots;
        EXPECT_NEAR(Value(jet::kIasTensDrum), c.tens, 1e-6) << c.knots;
        EXPECT_NEAR(Value(jet::kIasHundredsDrum), c.hundreds, 1e-6) << c.knots;
    }
}

TEST_F(AsiTest, TheMachReadoutRollsAndItsShutterCoversItBelowMachPointFour) {
    struct Case {
        double mach;
        double hundredths, tenths;
        bool shutter;
    };
    // The shutter covers the drums but does not stop them: Mach 0.25 still sets 5 and 2 behind it.
    // It opens at 0.40 itself. At 0.795 the hundredths are at 9.5, so the tenths have rolled to
    // 7.5, while at 0.785 they rest on 7.
    const Case cases[] = {
        {0.0, 0, 0, true},   {0.25, 5, 2, true},     {0.39, 9, 3, true},
        {0.40, 0, 4, false}, {0.785, 8.5, 7, false}, {0.795, 9.5, 7.5, false},
    };
    for (const Case& c : cases) {
        jet::air.mach_number = c.mach;
        Frame();
        EXPECT_NEAR(Value(jet::kMachHundredthsDrum), c.hundredths, 1e-6) << c.mach;
        EXPECT_NEAR(Value(jet::kMachTenthsDrum), c.tenths, 1e-6) << c.mach;
        EXPECT_EQ(Shown(jet::kMachShutter), c.shutter) << c.mach;
    }
}

TEST_F(AsiTest, ThePointersStayOnTheirScale) {
    struct Case {
        double ias, host_x128;
        double airspeed, second;
    };
    // Both pointers are held between 60 and 450. The second pointer's host value comes in 128ths
    // of a knot, so 340 kt arrives as 43520, and the limits apply after the division.
    const Case cases[] = {
        {30, 30 * 128.0, 60, 60},
        {250.5, 340 * 128.0, 250.5, 340},
        {500, 500 * 128.0, 450, 450},
    };
    for (const Case& c : cases) {
        jet::air.indicated_airspeed = c.ias;
        fake::set_var(jet::HostVar::kSecondPointerKnotsX128, c.host_x128);
        Frame();
        EXPECT_DOUBLE_EQ(Value(jet::kAirspeedPointer), c.airspeed) << c.ias;
        EXPECT_DOUBLE_EQ(Value(jet::kSecondPointer), c.second) << c.host_x128;
    }
}

TEST_F(AsiTest, TheFlagsFollowThePdcsTheControllerAndTheLampBus) {
    struct Case {
        int32_t pdcs_drive, standby_seen, installed;
        uint8_t lamp_bus;
        bool manual, power, speed;  // elements 8, 9, 10 shown
    };
    // The manual flag needs both the PDCS drive off and no controller. The power flag depends on
    // the lamp bus alone. The speed flag needs no controller and no standby seen, and then either
    // the PDCS drive on or a dead lamp bus, which is why the second row shows it with the drive
    // off.
    const Case cases[] = {
        {0, 0, 0, 28, true, false, false},  {0, 0, 0, 0, true, true, true},
        {1, 0, 0, 28, false, false, true},  {1, 1, 0, 28, false, false, false},
        {1, 0, 1, 28, false, false, false}, {0, 0, 1, 0, false, true, false},
        {0, 1, 0, 0, true, true, false},
    };
    for (const Case& c : cases) {
        jet::pdcs.pdcs_state[jet::kPdcsSpeedDrive] = c.pdcs_drive;
        jet::pdcs.pdcs_state[jet::kPdcsStandbySeen] = c.standby_seen;
        jet::sp177.sp177_installed = c.installed;
        jet::electrical.lamp_bus_volts = c.lamp_bus;
        Frame();
        // Puts the row's inputs into the failure message, for example "100 28" for drive on, no
        // standby, no controller and 28 volts.
        const std::string what = std::to_string(c.pdcs_drive) + std::to_string(c.standby_seen) +
                                 std::to_string(c.installed) + " " + std::to_string(c.lamp_bus);
        EXPECT_EQ(Shown(jet::kManualIndexFlag), c.manual) << what;
        EXPECT_EQ(Shown(jet::kAsiPowerFlag), c.power) << what;
        EXPECT_EQ(Shown(jet::kSpeedBugFlag), c.speed) << what;
    }
}

TEST_F(AsiTest, EachUpdateRefreshesItsHostVariables) {
    // Cleared because the recorder may already hold lookups made before this test's update.
    fake::panel().lookups.clear();
    asi().callback(&asi(), gauge::kPreUpdate, 0);
    // The whole list is compared, so a variable that is added, dropped or merely refreshed in
    // another order fails here.
    EXPECT_EQ(fake::panel().lookups, (std::vector<int32_t>{10, 115, 117, 124, 60}));
}

}  // namespace

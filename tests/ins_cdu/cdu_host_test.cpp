// The CDU gauges as the host runs them: two CDUs of unit 1 and one of unit 2 on their own panel
// windows, keyed and switched through their mouse areas, read through the host's element values.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>

#include "host/gauge.h"
#include "host/host.h"
#include "platform/standin.h"
#include "tests/support/ins_host.h"

namespace {

using namespace ins_host;

constexpr uint32_t kTest = 2056;

// These name the mouse areas by their tooltips, so each must match the gauge's text letter for
// letter.
constexpr char kTestButton[] = "Test & Action/Malfunction Codes Visualization/Clearing";
constexpr char kBrightDecr[] = "Decrease Lights/Displays Brightness";
constexpr char kBrightIncr[] = "Increase Lights/Displays Brightness";
constexpr char kWpIncr[] = "Increase Current Waypoint Number";
constexpr char kWpDecr[] = "Decrease Current Waypoint Number";
constexpr char kInsertKey[] = "INSERT Switch/Light";
constexpr char kHoldKey[] = "HOLD Switch/Light";
constexpr char kClearKey[] = "CLEAR Key: Clears current input";

class CduHost : public PanelHost {
protected:
    // The temporary folder has to be in place before the base class starts the host, since the
    // state file is looked for under the simulator root at that time.
    void SetUp() override {
        // A simulator folder with its data folder: the state file loads, so no file code holds
        // WARN lit and takes the TEST button.
        std::string tmpl = (std::filesystem::temp_directory_path() / "cdu_host_XXXXXX").string();
        // mkdtemp replaces the six X in the string itself, so it needs the writable buffer, and
        // the finished name is read from tmpl afterwards.
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        root_ = tmpl;
        std::filesystem::create_directories(root_ / "ruvo");
        previous_root_ = plat::standin::sim_root();
        plat::standin::set_sim_root(root_.string());
        // A fatal failure inside the base set-up returns from that function alone. The wrapper
        // ends this one too, so no gauge is placed on a host that did not start.
        ASSERT_NO_FATAL_FAILURE(PanelHost::SetUp());
        // CDU1 and CDU11 belong to unit 1 and CDU2 to unit 2, each on a window of its own, so that
        // one window can be closed without touching the others.
        cdu1_ = Place(3, "CDU1");
        cdu11_ = Place(4, "CDU11");
        cdu2_ = Place(5, "CDU2");
        OpenWindows(5);
    }
    void TearDown() override {
        // The host is taken down first, while its folder still exists. The old root is then
        // restored, and the folder goes last.
        PanelHost::TearDown();
        plat::standin::set_sim_root(previous_root_);
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    static uint8_t TestByte(uint32_t unit) { return ins_host::Byte(unit, kTest); }

    std::filesystem::path root_;
    std::string previous_root_;
    static void Digit(int placement, uint32_t digit, uint32_t event = gauge::kMouseLeftSingle) {
        Click(placement, ("Numeric Keypad: Digit " + std::to_string(digit)).c_str(), event);
    }
    // Presses all the digits and then runs one frame, so the displays can be read straight
    // afterwards.
    static void Keys(int placement, const char* digits) {
        for (const char* d = digits; *d != '\0'; ++d) Digit(placement, static_cast<uint32_t>(*d - '0'));
        host::frame();
    }
    static uint64_t Redraws(int placement, int element) { return host::element_redraws(placement, element); }

    int cdu11_ = -1;
    int cdu2_ = -1;
};

TEST_P(CduHost, UnitOffShowsOnlyTheMechanicalControls) {
    for (int cdu : {cdu1_, cdu11_, cdu2_}) {
        for (int e : {kLeft, kLeftN, kLeftS, kRight, kRightE, kRightW, kFromTo}) {
            EXPECT_EQ(Text(cdu, e), "") << "element " << e;
        }
        // The AUTO/MAN switch is in this list because its AUTO position has no image, not because
        // it needs power.
        for (int e : {kHold, kRemote, kInsert, kAlert, kBattery, kWarn, kWpChg, kKeypad, kKbd, kAutoMan}) {
            EXPECT_EQ(Image(cdu, e), kNone) << "element " << e;
        }
        EXPECT_EQ(Image(cdu, kThumbDigit), 0);
        EXPECT_EQ(Image(cdu, kRibs), 0);
        EXPECT_EQ(Image(cdu, kDataSel), 0);
    }
}

TEST_P(CduHost, KeyedPositionShowsOnTheUnitsOtherCduAndNotOnTheOtherUnit) {
    AlignUnit1();
    Standby(msu2_);
    ASSERT_EQ(Mode(2), 1);
    EXPECT_EQ(Image(cdu11_, kDataSel), 3) << "both CDUs of a unit show its one selector";
    EXPECT_EQ(Image(cdu2_, kDataSel), 0);

    // The first key picks the hemisphere, 2 for N, and the other digits fill the display from the
    // right, so 4500 reads 04500. The last 0 further down completes 45 00.0.
    Keys(cdu1_, "24500");  // N 45 00.0 so far
    EXPECT_EQ(Text(cdu1_, kLeft), "04500");
    EXPECT_EQ(Text(cdu1_, kLeftN), "N");
    EXPECT_EQ(Image(cdu1_, kInsert), kLit);
    EXPECT_EQ(Image(cdu11_, kInsert), kLit);
    EXPECT_EQ(Text(cdu11_, kLeft), "04500");
    EXPECT_EQ(Text(cdu11_, kLeftN), "N");
    // Unit 2 may show digits of its own, so the check looks for the keyed ones and does not ask
    // for an empty text.
    EXPECT_EQ(Text(cdu2_, kLeft).find("4500"), std::string::npos) << Text(cdu2_, kLeft);
    EXPECT_EQ(Text(cdu2_, kLeftN), "");

    Keys(cdu1_, "0");
    Click(cdu1_, kInsertKey);
    // 6 picks E, and the six digits after it fill the right display.
    Keys(cdu1_, "6010000");
    EXPECT_EQ(Text(cdu11_, kRight), "010000");
    EXPECT_EQ(Text(cdu11_, kRightE), "E");
    Click(cdu11_, kInsertKey);  // either CDU of the unit enters it
    host::frame();
    EXPECT_EQ(Text(cdu1_, kLeft), Text(cdu11_, kLeft));
    EXPECT_EQ(Text(cdu1_, kRight), Text(cdu11_, kRight));
    EXPECT_EQ(Image(cdu11_, kInsert), Image(cdu1_, kInsert));
    EXPECT_EQ(Text(cdu11_, kRightE), "E");
    EXPECT_EQ(Text(cdu2_, kRightE), "");
    EXPECT_EQ(Text(cdu2_, kRight).find("1000"), std::string::npos) << Text(cdu2_, kRight);
}

TEST_P(CduHost, EachCduRedrawsItsRightDisplayOnlyWhenItsSlotsCounterMoves) {
    Standby(msu1_);
    for (int i = 0; i < 3; ++i) Click(cdu1_, ins_host::kDataSelIncr);
    // Lets the draws caused by the selector steps finish before the counts are taken as a
    // baseline.
    host::run_frames(5);
    const uint64_t one = Redraws(cdu1_, kRight);
    const uint64_t eleven = Redraws(cdu11_, kRight);
    host::run_frames(20);
    EXPECT_EQ(Redraws(cdu1_, kRight), one) << "a lit, unchanged display is not drawn again";
    EXPECT_EQ(Redraws(cdu11_, kRight), eleven);

    // Reconnecting CDU11's window bumps its own slot only.
    host::close_window(4);
    host::frame();
    host::open_window(4);
    host::frame();
    EXPECT_EQ(Redraws(cdu1_, kRight), one) << "CDU1's slot did not move";
    // Closing and opening the window each bump the slot, yet the gauge is drawn once, after it is
    // open again.
    EXPECT_EQ(Redraws(cdu11_, kRight), eleven + 1);
    host::run_frames(5);
    EXPECT_EQ(Redraws(cdu11_, kRight), eleven + 1);

    // A brightness change moves every slot: both redraw once, in the new colour.
    Click(cdu1_, kBrightIncr);
    host::run_frames(3);
    EXPECT_EQ(Redraws(cdu1_, kRight), one + 1);
    EXPECT_EQ(Redraws(cdu11_, kRight), eleven + 2);
}

TEST_P(CduHost, LightsFollowTheUnit) {
    Standby(msu1_);
    Standby(msu2_);
    for (int cdu : {cdu1_, cdu11_, cdu2_}) {
        EXPECT_EQ(Image(cdu, kKeypad), 0);
        EXPECT_EQ(Image(cdu, kHold), kNone) << "an unlit key at brightness 0";
    }
    // Three steps take the brightness from 0 to 3, where an unlit key shows image 2. Unit 2 gets
    // there with the wheel, which steps up when turned down.
    for (int i = 0; i < 3; ++i) Click(cdu1_, kBrightIncr);
    for (int i = 0; i < 3; ++i) Click(cdu2_, kBrightIncr, gauge::kMouseWheelDown);
    host::frame();
    EXPECT_EQ(Image(cdu11_, kHold), 2) << "an unlit key at brightness 3";
    EXPECT_EQ(Image(cdu2_, kHold), 2);
    Click(cdu1_, kHoldKey);
    host::frame();
    EXPECT_EQ(Image(cdu1_, kHold), kLit);
    EXPECT_EQ(Image(cdu11_, kHold), kLit);
    EXPECT_EQ(Image(cdu2_, kHold), 2);
    EXPECT_EQ(Image(cdu2_, kWarn), 2);

    // Two steps down, one on a click and one on the wheel, bring unit 1 from 3 to 1, whose image
    // is 0. Unit 2 stays at 3 and keeps image 2.
    Click(cdu11_, kBrightDecr);
    Click(cdu11_, kBrightDecr, gauge::kMouseWheelUp);  // the wheel up steps down over either area
    host::frame();
    EXPECT_EQ(Image(cdu1_, kRemote), 0);
    EXPECT_EQ(Image(cdu11_, kInsert), 0);
    EXPECT_EQ(Image(cdu2_, kRemote), 2);
    Click(cdu1_, kBrightDecr);
    host::frame();
    EXPECT_EQ(Image(cdu1_, kRemote), kNone) << "at brightness 0 an unlit key shows nothing";
    EXPECT_EQ(Image(cdu1_, kHold), kLit) << "a lit light still shows";
    Click(cdu1_, kBrightIncr, gauge::kMouseWheelDown);
    host::frame();
    EXPECT_EQ(Image(cdu11_, kRemote), 0);

    // The thumbwheel is the unit's: both its CDUs follow it.
    Click(cdu11_, kWpDecr, gauge::kMouseWheelDown);  // the wheel down steps up here too
    Click(cdu1_, kWpIncr);
    host::frame();
    // Two steps up from 0 give digit 2, and the ribs, which repeat every three steps, also show
    // image 2.
    EXPECT_EQ(Image(cdu1_, kThumbDigit), 2);
    EXPECT_EQ(Image(cdu11_, kRibs), 2);
    EXPECT_EQ(Image(cdu2_, kThumbDigit), 0);
}

TEST_P(CduHost, TestShowsTheTestPatternWhileHeld) {
    Standby(msu1_);
    Standby(msu2_);
    for (int i = 0; i < 3; ++i) Click(cdu1_, kBrightIncr);
    for (int i = 0; i < 3; ++i) Click(cdu2_, kBrightIncr);
    host::run_frames(3);
    // Kept for the end of the test, where the display has to return to this text after the 88 of
    // the lamp test.
    const std::string from_to = Text(cdu1_, kFromTo);

    Click(cdu1_, kTestButton);
    Click(cdu1_, kTestButton, gauge::kMouseLeftRelease);  // in the press's millisecond: still held
    host::frame();
    EXPECT_EQ(TestByte(1), 1);
    for (int cdu : {cdu1_, cdu11_}) {
        for (int e : {kHold, kRemote, kInsert, kAlert, kBattery, kWarn, kWpChg}) {
            EXPECT_EQ(Image(cdu, e), kLit) << "element " << e;
        }
        EXPECT_EQ(Text(cdu, kLeftN), "N");
        EXPECT_EQ(Text(cdu, kLeftS), "S");
        EXPECT_EQ(Text(cdu, kRightE), "E");
        EXPECT_EQ(Text(cdu, kRightW), "W");
        // The four dots of each display have consecutive element numbers, so the range covers them
        // all.
        for (int e = kLeftUDot1; e <= kLeftLDot2; ++e) EXPECT_EQ(Text(cdu, e), "\x95") << "element " << e;
        for (int e = kRightUDot1; e <= kRightLDot2; ++e) EXPECT_EQ(Text(cdu, e), "\x95") << "element " << e;
        EXPECT_EQ(Text(cdu, kFromTo), "88");
    }
    EXPECT_EQ(Image(cdu2_, kHold), 2) << "unit 2 is not tested";
    EXPECT_EQ(Text(cdu2_, kLeftN), "");

    // Time has to pass between press and release, because a release in the press's own millisecond
    // leaves the test running.
    host::frame();
    Click(cdu1_, kTestButton, gauge::kMouseLeftRelease);
    host::frame();
    EXPECT_EQ(TestByte(1), 0);
    EXPECT_EQ(Image(cdu1_, kHold), 2);
    EXPECT_EQ(Text(cdu11_, kLeftN), "");
    EXPECT_EQ(Text(cdu1_, kRightUDot1), "");
    EXPECT_EQ(Text(cdu1_, kFromTo), from_to) << "the FROM-TO display is drawn again";

    // A release with no test running does nothing.
    Click(cdu1_, kTestButton, gauge::kMouseLeftRelease);
    host::frame();
    EXPECT_EQ(TestByte(1), 0);
}

TEST_P(CduHost, RightClickOnHoldHoldsEveryUnitAtTheNextUpdate) {
    Standby(msu1_);
    Standby(msu2_);
    Click(cdu1_, kBrightIncr);
    Click(cdu2_, kBrightIncr);
    host::frame();
    // Shows that unit 2 is at brightness 1 and not held, so the lit light below must come from the
    // click on unit 1.
    ASSERT_EQ(Image(cdu2_, kHold), 0);
    Click(cdu1_, kHoldKey, gauge::kMouseRightSingle);
    // The click merely leaves a request that an update of the units carries out, so some frames
    // have to run before the lights are read.
    host::run_frames(6);
    EXPECT_EQ(Image(cdu1_, kHold), kLit);
    EXPECT_EQ(Image(cdu11_, kHold), kLit);
    EXPECT_EQ(Image(cdu2_, kHold), kLit);
}

TEST_P(CduHost, PcKeyboardButtonMovesTheKeyboardBetweenUnits) {
    Click(cdu1_, kKbdButton);
    host::frame();
    EXPECT_EQ(Image(cdu1_, kKbd), 0);
    EXPECT_EQ(Image(cdu11_, kKbd), 0);
    EXPECT_EQ(Image(cdu2_, kKbd), kNone);
    Click(cdu2_, kKbdButton);
    host::frame();
    EXPECT_EQ(Image(cdu1_, kKbd), kNone);
    EXPECT_EQ(Image(cdu2_, kKbd), 0);
    // A second press on the unit that has the keyboard gives it back, and no unit shows the button
    // lit.
    Click(cdu2_, kKbdButton);
    host::frame();
    EXPECT_EQ(Image(cdu1_, kKbd), kNone);
    EXPECT_EQ(Image(cdu2_, kKbd), kNone);
}

TEST_P(CduHost, AutoManSwitchAndDataSelectorAreMechanical) {
    // Neither unit was switched on in this test, so the switch and the selector have to move
    // without power.
    Click(cdu1_, "Set Leg Switching Mode to MANUAL");
    Click(cdu1_, ins_host::kDataSelIncr, gauge::kMouseWheelDown);
    host::frame();
    EXPECT_EQ(Image(cdu1_, kAutoMan), 0);
    EXPECT_EQ(Image(cdu11_, kAutoMan), 0);
    EXPECT_EQ(Image(cdu11_, kDataSel), 1);
    EXPECT_EQ(Image(cdu2_, kAutoMan), kNone);
    Click(cdu11_, "Set Leg Switching Mode to AUTOMATIC");
    host::frame();
    EXPECT_EQ(Image(cdu1_, kAutoMan), kNone);
}

TEST_P(CduHost, ClearAfterDigitsBlanksTheEntryOnBothCdus) {
    AlignUnit1();
    Keys(cdu1_, "245");
    // Makes sure the entry had reached the other CDU; without it, the missing digits at the end
    // would prove nothing.
    ASSERT_NE(Text(cdu11_, kLeft).find("45"), std::string::npos);
    Click(cdu11_, kClearKey);
    host::frame();
    EXPECT_EQ(Text(cdu1_, kLeft), Text(cdu11_, kLeft));
    EXPECT_EQ(Text(cdu1_, kLeft).find("45"), std::string::npos) << Text(cdu1_, kLeft);
}

// Each of the nine tests above runs once per name, so a failure in one build shows up separately
// from the other.
INSTANTIATE_TEST_SUITE_P(Builds, CduHost, ::testing::Values("inscx", "ins"));

}  // namespace

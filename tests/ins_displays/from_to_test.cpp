// The FROM-TO display after every refresh: its state, text and blinking for each condition, the
// change counters, and the blink stamps taken from the wall clock.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "ins/computer/key_dispatch.h"
#include "ins/computer/key_front.h"
#include "platform/platform.h"
#include "platform/standin.h"
#include "tests/ins_displays/displays_fixture.h"

namespace {

using namespace displays_test;

using Setup = void (*)(InsUnit&);

// One row of the table: setup turns the unit from Nav() into the condition, and the other members
// are what one refresh must give. Rows undo nothing they set, so each relies on Nav() handing back
// a unit at NAV on leg 0 to 1.
struct FromToCase {
    const char* what;
    Setup setup;
    // Compared with record A's State in every row, also when the text is in record B.
    uint32_t state;
    bool record_b;  // the text is in record B (an entry on the FROM-TO display)
    const char* text;
    uint32_t blink;
};

void Waypt(InsUnit& u) {
    u.DataSelector = kWaypt;
}

const FromToCase kCases[] = {
    {"the active leg", [](InsUnit&) {}, 1, false, "01", 0},
    {"no valid leg at NAV: the leg blinks", [](InsUnit& u) { u.FromToDisplayA.LegChangeBlink = 1; }, 6, false,
     "01", 1},
    {"no valid leg away from NAV: no blinking",
     [](InsUnit& u) {
         u.FromToDisplayA.LegChangeBlink = 1;
         u.KnobPosition = kKnobAlign;
     },
     1, false, "01", 0},
    {"slots from a cleared record show blanks",
     [](InsUnit& u) {
         // Both -1 and 255 must draw as a blank, and the text keeps its two columns.
         u.FromToDisplayA.FromSlot = -1;
         u.FromToDisplayA.ToSlot = 255;
     },
     1, false, "  ", 0},
    {"WAYPT at NAV, thumbwheel on the TO waypoint",
     [](InsUnit& u) {
         Waypt(u);
         u.WpDmeNumber = 1;
     },
     3, false, " 1", 1},
    {"WAYPT at NAV, thumbwheel on the FROM waypoint",
     [](InsUnit& u) {
         Waypt(u);
         // The leg is moved to 4-5 because a FROM slot of 0 does not blink, as the next row shows.
         u.FromToDisplayA.FromSlot = 4;
         u.FromToDisplayA.ToSlot = 5;
         u.WpDmeNumber = 4;
     },
     3, false, " 4", 1},
    {"WAYPT at NAV, thumbwheel on FROM 0: no blinking",
     [](InsUnit& u) {
         Waypt(u);
         u.WpDmeNumber = 0;
     },
     3, false, " 0", 0},
    {"WAYPT at NAV, thumbwheel off the leg",
     [](InsUnit& u) {
         Waypt(u);
         u.WpDmeNumber = 7;
     },
     3, false, " 7", 0},
    {"WAYPT away from NAV",
     [](InsUnit& u) {
         Waypt(u);
         u.WpDmeNumber = 1;
         // Only the knob differs from the row with the thumbwheel on TO: state 3 becomes 5 and the
         // blinking stops.
         u.KnobPosition = kKnobAlign;
     },
     5, false, " 1", 0},
    {"DME entry armed on WAYPT: the selected station",
     [](InsUnit& u) {
         Waypt(u);
         u.DmeStationEntryArmed = 1;
         // The text follows UpdateFlag here, not the thumbwheel: 4 gives " 4".
         u.UpdateFlag = 4;
     },
     4, false, " 4", 1},
    {"DME entry armed on DIS/TIME",
     [](InsUnit& u) {
         u.DataSelector = kDisTime;
         u.DmeStationEntryArmed = 1;
         u.UpdateFlag = 2;
     },
     4, false, " 2", 1},
    {"DME entry armed on another selector: the leg",
     [](InsUnit& u) {
         u.DataSelector = kPos;
         u.DmeStationEntryArmed = 1;
     },
     1, false, "01", 0},
    {"a FROM-TO entry",
     [](InsUnit& u) {
         u.EntryMode = kEntryFromTo;
         u.FromToDisplayB.FromSlot = 2;
         // A slot of 255 is a digit still blank, so 2 and 255 read "2 ".
         u.FromToDisplayB.ToSlot = 255;
     },
     2, true, "2 ", 0},
    {"a DME station entry",
     [](InsUnit& u) {
         u.EntryMode = kEntryDmeSelect;
         u.FromToDisplayB.ToSlot = 3;
     },
     7, true, " 3", 0},
};

class FromTo : public DisplaysTest {};

TEST_F(FromTo, EachConditionGivesItsStateTextAndBlinking) {
    for (const FromToCase& c : kCases) {
        SCOPED_TRACE(c.what);
        InsUnit& u = Nav();
        // No row expects 0, so a refresh that leaves State alone fails in every row.
        u.FromToDisplayA.State = 0;
        c.setup(u);
        // Read after setup, so only what the refreshes add is counted.
        const uint32_t a_before = u.FromToDisplayA.ChangeCount[0];
        const uint32_t b_before = u.FromToDisplayB.ChangeCount[0];
        RefreshDisplays(u);
        EXPECT_EQ(u.FromToDisplayA.State, c.state);
        EXPECT_EQ(FromToText(c.record_b ? u.FromToDisplayB : u.FromToDisplayA), c.text);
        EXPECT_EQ(u.FromToDisplayA.BlinkEnable, c.blink);
        // The record built is redrawn at every build.
        EXPECT_EQ(u.FromToDisplayA.ChangeCount[0], a_before + (c.record_b ? 0 : 1));
        // The record that is not built must keep its count: an entry row adds 1 to B and 0 to A,
        // the other rows the reverse.
        EXPECT_EQ(u.FromToDisplayB.ChangeCount[0], b_before + (c.record_b ? 1 : 0));
        RefreshDisplays(u);
        // The baseline came from entry 0 while this reads entry 2, so the two must have started
        // equal. With 5 before, two refreshes give 7, or still 5 in an entry row.
        EXPECT_EQ(u.FromToDisplayA.ChangeCount[2], a_before + (c.record_b ? 0 : 2));
    }
}

TEST_F(FromTo, BlinkingStartsWithTheWallClockSecondAndFollowsTheThumbwheel) {
    InsUnit& u = Nav();
    u.DataSelector = kWaypt;
    u.WpDmeNumber = 7;
    RefreshDisplays(u);
    EXPECT_EQ(u.FromToDisplayA.BlinkEnable, 0u);
    // Moves the clock between the refresh that does not blink and the one that starts blinking, so
    // a stamp left from the first would be five seconds old.
    plat::standin::advance_ms(5000);
    u.WpDmeNumber = 1;
    RefreshDisplays(u);
    EXPECT_EQ(u.FromToDisplayA.ThumbwheelOnLeg, 1u);
    EXPECT_EQ(u.FromToDisplayA.BlinkEnable, 1u);
    EXPECT_EQ(u.FromToDisplayA.BlinkTime, plat::wall_time());
    EXPECT_EQ(u.FromToDisplayA.RetryTime, plat::wall_time());
    // Already blinking: the stamps stay.
    const uint32_t stamp = u.FromToDisplayA.BlinkTime;
    // Three seconds on, a refresh that stamped again would give a different value.
    plat::standin::advance_ms(3000);
    RefreshDisplays(u);
    EXPECT_EQ(u.FromToDisplayA.BlinkTime, stamp);
    // Waypoint 6 is on neither end of leg 0-1, so both the flag and the blinking go off.
    u.WpDmeNumber = 6;
    RefreshDisplays(u);
    EXPECT_EQ(u.FromToDisplayA.ThumbwheelOnLeg, 0u);
    EXPECT_EQ(u.FromToDisplayA.BlinkEnable, 0u);
    // Leaving WAYPT clears the flag; the leg shows again.
    u.WpDmeNumber = 1;
    // Blinking is switched on again first, so that the zeros below can only come from the
    // selector, the thumbwheel still being on 1.
    RefreshDisplays(u);
    EXPECT_EQ(u.FromToDisplayA.BlinkEnable, 1u);
    u.DataSelector = kTkGs;
    RefreshDisplays(u);
    EXPECT_EQ(u.FromToDisplayA.State, 1u);
    EXPECT_EQ(u.FromToDisplayA.ThumbwheelOnLeg, 0u);
    EXPECT_EQ(u.FromToDisplayA.BlinkEnable, 0u);
    EXPECT_EQ(FromToText(u.FromToDisplayA), "01");
}

TEST_F(FromTo, TheDmeFlagStaysSetOnceTheStationStateSetIt) {
    InsUnit& u = Nav();
    u.DataSelector = kDisTime;
    u.DmeStationEntryArmed = 1;
    RefreshDisplays(u);
    EXPECT_EQ(u.FromToDisplayA.DmeFlag, 1u);
    // Disarming returns the display to the leg, state 1, but does not clear DmeFlag, so the flag
    // alone does not tell that a station is showing.
    u.DmeStationEntryArmed = 0;
    RefreshDisplays(u);
    EXPECT_EQ(u.FromToDisplayA.State, 1u);
    EXPECT_EQ(u.FromToDisplayA.DmeFlag, 1u);
    EXPECT_EQ(u.FromToDisplayA.BlinkEnable, 0u);
}

TEST_F(FromTo, TheKnobLeavingNavStopsTheBlinking) {
    InsUnit& u = Nav();
    u.FromToDisplayA.LegChangeBlink = 1;
    RefreshDisplays(u);
    EXPECT_EQ(u.FromToDisplayA.BlinkEnable, 1u);
    // LegChangeBlink is not touched here: the knob alone takes the display from state 6 to 1.
    u.KnobPosition = kKnobAlign;
    RefreshDisplays(u);
    EXPECT_EQ(u.FromToDisplayA.State, 1u);
    EXPECT_EQ(u.FromToDisplayA.BlinkEnable, 0u);
}

TEST_F(FromTo, ADigitTypedIntoADmeStationEntryBeforeTheNextRefreshIsKept) {
    InsUnit& u = Nav();
    u.DataSelector = kWaypt;
    u.DmeStationEntryArmed = 1;
    u.UpdateFlag = 3;
    u.WpChgLight = 0;
    KeyPress(u, kKeyWaypointChange);
    ASSERT_EQ(u.EntryMode, kEntryDmeSelect);
    EXPECT_EQ(u.FromToDisplayB.ToSlot, 3);
    // Typed with no refresh since the entry opened with station 3. A refresh that filled the slot
    // again from UpdateFlag would lose the 6.
    KeyPress(u, 6);
    RefreshDisplays(u);
    EXPECT_EQ(u.FromToDisplayA.State, 7u);
    EXPECT_EQ(FromToText(u.FromToDisplayB), " 6");
    // No refresh follows, so the key itself must bring record A up to date. It shows 3 again
    // because the typed 6 was only in record B and never reached the selected station.
    KeyPress(u, kKeyClear);
    EXPECT_EQ(u.EntryMode, kEntryNone);
    EXPECT_EQ(u.FromToDisplayA.State, 4u);
    EXPECT_EQ(FromToText(u.FromToDisplayA), " 3");
}

}  // namespace

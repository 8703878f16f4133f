// Unit controls: the mode knob's turn and pull rules and its delayed steps, the CDU's selectors,
// TEST, the DME entry chords, coupling and the heading sent to a coupled unit's autopilot.
#include <cmath>
#include <cstdint>
#include <string>

#include "ins/computer/displays.h"
#include "ins/computer/key_dispatch.h"
#include "ins/computer/lifecycle.h"
#include "tests/ins_msu/msu_fixture.h"

namespace {

using namespace msu_test;

// The key event id that the steering tests look for in the fake host's event list. Other events
// may share that list, so a test that runs a whole unit frame must compare the id and not just the
// list size.
constexpr uint32_t kHeadingBugSet = 66042;

// ---------------------------------------------------------------- mode knob

struct TurnCase {
    // Positions run from 0 (OFF) over 1 (STANDBY), 2 (ALIGN) and 3 (NAV) to 4 (ATTITUDE). A case
    // gives the position and pull flag before the turn, and then both as they must be afterwards.
    int32_t from;
    uint32_t pulled;
    int direction;
    int32_t to;
    uint32_t pulled_after;
};

// Built on MsuTest so that each case starts from a freshly attached module, with no knob state
// left from the case before.
class KnobTurn : public MsuTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(KnobTurn, TurnsAndUsesThePullByPosition) {
    const TurnCase& c = GetParam();
    InsUnit& u = Unit(1);
    u.KnobPosition = c.from;
    u.KnobPulled = c.pulled;
    // Only three steps need a pulled knob, and they use the pull up: 1 to 2 and 3 to 4 on the
    // right, and 2 to 1 and 4 to 3 on the left. The free steps leave the pull standing, so {0, 1,
    // +1} ends at 1 still pulled and a further right turn could go on to 2.
    ModeKnobTurn(u, c.direction);
    EXPECT_EQ(u.KnobPosition, c.to);
    EXPECT_EQ(u.KnobPulled, c.pulled_after);
}

// The ends differ: a left turn at 0 drops the pull, while a right turn at 4 keeps it. A direction
// of 0 moves nothing, and a position outside the range, such as 7, is left alone together with its
// pull.
INSTANTIATE_TEST_SUITE_P(
    Rules, KnobTurn,
    ::testing::Values(TurnCase{0, 0, +1, 1, 0}, TurnCase{0, 1, +1, 1, 1}, TurnCase{1, 0, +1, 1, 0},
                      TurnCase{1, 1, +1, 2, 0}, TurnCase{2, 0, +1, 3, 0}, TurnCase{2, 1, +1, 3, 1},
                      TurnCase{3, 0, +1, 3, 0}, TurnCase{3, 1, +1, 4, 0}, TurnCase{4, 0, +1, 4, 0},
                      TurnCase{4, 1, +1, 4, 1}, TurnCase{0, 0, -1, 0, 0}, TurnCase{0, 1, -1, 0, 0},
                      TurnCase{1, 0, -1, 0, 0}, TurnCase{1, 1, -1, 0, 1}, TurnCase{2, 0, -1, 2, 0},
                      TurnCase{2, 1, -1, 1, 0}, TurnCase{3, 0, -1, 2, 0}, TurnCase{3, 1, -1, 2, 1},
                      TurnCase{4, 0, -1, 4, 0}, TurnCase{4, 1, -1, 3, 0}, TurnCase{2, 0, 0, 2, 0},
                      TurnCase{7, 1, -1, 7, 1}));

TEST_F(MsuTest, RightFromStandbyWaitsForTheHeater) {
    InsUnit& u = Unit(1);
    u.Present = 1;
    ModeKnobTurn(u, +1);
    ASSERT_EQ(u.OperatingMode, kModeStandby);
    // The step from STANDBY to ALIGN needs the pull. Without it the knob would stay at 1 and the
    // heater condition would not be reached.
    ModeKnobPull(u, 1);
    ModeKnobTurn(u, +1);
    EXPECT_EQ(u.KnobPosition, 2);
    EXPECT_EQ(u.OperatingMode, kModeStandby) << "heater not done";
    // The knob already stands at 2, so no second turn is made. The waiting step is taken by the
    // next UnitFrame once its conditions hold.
    u.HeaterDone = 1;
    fake_host::state().vars[267] = 2;
    fake_host::state().vars[566] = 1;
    UnitFrame(u);
    EXPECT_EQ(u.OperatingMode, kModeAlign);
}

TEST_F(MsuTest, LeftTurnsFollowThreeSecondsLaterWithoutRestartingTheDelay) {
    InsUnit& u = NavigatingUnit(1);
    u.WallClock = 1000;
    ModeKnobTurn(u, -1);
    EXPECT_EQ(u.KnobPosition, 2);
    // The due time is WallClock plus 3, here 1000 + 3. A value of 0 in this field means that no
    // step is pending.
    EXPECT_EQ(u.DelayedKnobTime, 1003u);
    EXPECT_EQ(u.OperatingMode, kModeNav) << "the mode waits for the delay";
    u.WallClock = 1002;
    // Position 2 to 1 is a guarded step, unlike the 3 to 2 turn before it, so it needs a pull of
    // its own.
    ModeKnobPull(u, 1);
    ModeKnobTurn(u, -1);
    EXPECT_EQ(u.KnobPosition, 1);
    // A restarted delay would read 1005 here, because the second turn comes at 1002.
    EXPECT_EQ(u.DelayedKnobTime, 1003u) << "a further turn does not restart the delay";
    EXPECT_EQ(u.OperatingMode, kModeNav);
    // STBY to OFF is immediate and drops the pending step.
    ModeKnobTurn(u, -1);
    EXPECT_EQ(u.KnobPosition, 0);
    EXPECT_EQ(u.DelayedKnobTime, 0u);
    EXPECT_EQ(u.OperatingMode, kModeOff);
}

TEST_F(MsuTest, ModeJumpsStraightToTheKnobWhenTheDelayEnds) {
    InsUnit& u = NavigatingUnit(1);
    UnitFrame(u);  // the unit's wall clock is read at its update
    ModeKnobTurn(u, -1);
    ASSERT_EQ(u.KnobPosition, 2);
    // Time is moved in two parts, 2 s and then 1 s, to check both sides of the 3 s limit. Each
    // UnitFrame afterwards takes over the new time and tests the pending step against it.
    plat::standin::advance_ms(2000);
    UnitFrame(u);
    EXPECT_EQ(u.OperatingMode, kModeNav) << "2 s: still waiting";
    ModeKnobPull(u, 1);
    ModeKnobTurn(u, -1);  // on to STBY within the 3 s
    plat::standin::advance_ms(1000);
    UnitFrame(u);
    // The delayed step reads the knob when it falls due, not when it was first turned. The knob
    // went 3, 2, 1 in the meantime, so ALIGN is never entered.
    EXPECT_EQ(u.OperatingMode, kModeStandby) << "from NAV straight to STANDBY";
    EXPECT_EQ(u.DelayedKnobTime, 0u);
}

TEST_F(MsuTest, RightToAttitudeJumpsAtOnce) {
    InsUnit& u = NavigatingUnit(1);
    ModeKnobPull(u, 1);
    ModeKnobTurn(u, +1);
    // No frame runs between the turn and this check: right turns do not use the 3 s delay that
    // left turns get. The same jump takes the unit out of its active state.
    EXPECT_EQ(u.OperatingMode, kModeAttitude);
    EXPECT_EQ(u.UnitActive, 0u);
}

TEST_F(MsuTest, OutOfAttitudeTheUnitRestartsFromStandbyWhenTheDelayEnds) {
    InsUnit& u = NavigatingUnit(1);
    ModeKnobPull(u, 1);
    ModeKnobTurn(u, +1);
    ASSERT_EQ(u.OperatingMode, kModeAttitude);
    // The delay is counted from the unit's WallClock, which is normally refreshed by UnitFrame. No
    // frame has run yet, so it is set by hand before the turn.
    u.WallClock = plat::wall_time();
    // The turn into ATTITUDE used up the first pull, and 4 to 3 is guarded as well.
    ModeKnobPull(u, 1);
    ModeKnobTurn(u, -1);
    EXPECT_EQ(u.KnobPosition, 3);
    EXPECT_EQ(u.OperatingMode, kModeAttitude);
    plat::standin::advance_ms(2000);
    UnitFrame(u);
    EXPECT_EQ(u.OperatingMode, kModeAttitude);
    plat::standin::advance_ms(1000);
    UnitFrame(u);
    // The knob stands at 3, yet the mode does not follow it to NAV. Leaving ATTITUDE is the
    // exception to the rule that the mode jumps to the knob position when the delay ends.
    EXPECT_EQ(u.OperatingMode, kModeStandby);
    EXPECT_EQ(u.DelayedKnobTime, 0u);
}

TEST_F(MsuTest, PullStampsTheWallClock) {
    InsUnit& u = Unit(2);
    // The clock is moved on first so that a stamp kept from the start of the test would not match.
    plat::standin::advance_ms(7000);
    ModeKnobPull(u, 1);
    EXPECT_EQ(u.KnobPulled, 1u);
    EXPECT_EQ(u.KnobPullTime, plat::wall_time());
    ModeKnobPull(u, 0);
    EXPECT_EQ(u.KnobPulled, 0u);
}

TEST_F(MsuTest, EveryControlButTheThumbwheelBreaksAChord) {
    InsUnit& u = ComputingUnit(1);
    // Lambdas without captures convert to plain function pointers, which lets controls with
    // different argument types share one array. The zero turn leaves the knob where it is, so it
    // shows that touching a control breaks the chord even when its setting stays the same.
    void (*controls[])(InsUnit&) = {
        [](InsUnit& x) { ModeKnobTurn(x, 0); },   [](InsUnit& x) { ModeKnobPull(x, 0); },
        [](InsUnit& x) { BrightnessStep(x, 0); }, [](InsUnit& x) { DataSelStep(x, 0); },
        [](InsUnit& x) { AutoManSet(x, 1); },     [](InsUnit& x) { TestPress(x, 0); },
    };
    for (auto control : controls) {
        // Held again for every control, because the one before has just cleared it.
        u.KeyHeld[7] = 1;
        control(u);
        EXPECT_EQ(u.KeyHeld[7], 0);
    }
    u.KeyHeld[7] = 1;
    // A real step, not a zero one, to show that even a moving thumbwheel leaves the held key
    // alone.
    WpNumStep(u, +1);
    EXPECT_EQ(u.KeyHeld[7], 1);
}

// ---------------------------------------------------------------- CDU selectors

TEST_F(MsuTest, ThumbwheelWrapsBothWays) {
    InsUnit& u = Unit(1);
    // The number stays within 0 to 9: 9 + 1 gives 0, and 0 - 1 gives 9.
    u.WpDmeNumber = 9;
    WpNumStep(u, +1);
    EXPECT_EQ(u.WpDmeNumber, 0u);
    WpNumStep(u, -1);
    EXPECT_EQ(u.WpDmeNumber, 9u);
    WpNumStep(u, -1);
    EXPECT_EQ(u.WpDmeNumber, 8u);
    u.WpDmeNumber = 4;
    WpNumStep(u, +1);
    EXPECT_EQ(u.WpDmeNumber, 5u);
}

TEST_F(MsuTest, BrightnessStopsAtItsEndsAndRedrawsOnlyWhenItChanged) {
    InsUnit& u = Unit(1);
    u.Brightness = 3;
    BrightnessStep(u, +1);
    EXPECT_EQ(u.Brightness, 4);
    // ChangeCount stands in for a redraw. One accepted step must mark the left, right and first
    // from/to displays once each, on different rows of them.
    EXPECT_EQ(u.LeftDisplay.ChangeCount[0], 1u);
    EXPECT_EQ(u.RightDisplay.ChangeCount[2], 1u);
    EXPECT_EQ(u.FromToDisplayA.ChangeCount[1], 1u);
    BrightnessStep(u, +1);
    EXPECT_EQ(u.Brightness, 4);
    EXPECT_EQ(u.LeftDisplay.ChangeCount[0], 1u) << "no change, no redraw";
    u.Brightness = 0;
    BrightnessStep(u, -1);
    EXPECT_EQ(u.Brightness, 0);
    // Still 1 from the step at the start: neither writing the field directly nor a step held at
    // the lower end marks the display.
    EXPECT_EQ(u.RightDisplay.ChangeCount[0], 1u);
    BrightnessStep(u, +1);
    EXPECT_EQ(u.Brightness, 1);
    // The second from/to display is not marked by a brightness change, even after two accepted
    // steps.
    EXPECT_EQ(u.FromToDisplayB.ChangeCount[0], 0u);
}

TEST_F(MsuTest, DataSelectorStopsAtItsEndsAndDisarmsDmeEntries) {
    InsUnit& u = Unit(1);
    u.DataSelector = 7;
    DataSelStep(u, +1);
    EXPECT_EQ(u.DataSelector, 7u);
    u.DataSelector = 0;
    DataSelStep(u, -1);
    EXPECT_EQ(u.DataSelector, 0u);

    // The two entries have different lifetimes. Going from 4 to 5 keeps the station entry but
    // drops the elevation entry, and going on to 3 drops both.
    u.DataSelector = 4;
    u.DmeStationEntryArmed = 1;
    u.DmeElevationEntryArmed = 1;
    DataSelStep(u, +1);  // DIS/TIME: the station entry stays armed
    EXPECT_EQ(u.DmeStationEntryArmed, 1u);
    EXPECT_EQ(u.DmeElevationEntryArmed, 0u);
    DataSelStep(u, -1);
    // Armed again because the step to 5 cleared it. Otherwise the last check would pass without
    // the step to 3 doing anything.
    u.DmeElevationEntryArmed = 1;
    DataSelStep(u, -1);  // 3: everything disarmed
    EXPECT_EQ(u.DmeStationEntryArmed, 0u);
    EXPECT_EQ(u.DmeElevationEntryArmed, 0u);
}

TEST_F(MsuTest, TheDataSelectorEndsAnOpenEntryAndShowsItsOwnRow) {
    InsUnit& u = ComputingUnit(1);
    u.DataSelector = 3;
    u.EntryMode = kEntryWaypointLat;
    u.InsertLight = 1;
    DataSelStep(u, +1);
    EXPECT_EQ(u.EntryMode, kEntryNone);
    EXPECT_EQ(u.InsertLight, 0u);
    // The row is twice the selector position, plus 1 while HOLD is lit: position 4 gives 8, and
    // position 5 with HOLD gives 11.
    EXPECT_EQ(u.DisplayModeRow, 2u * 4);
    u.HoldLight = 1;
    DataSelStep(u, +1);
    EXPECT_EQ(u.DisplayModeRow, 2u * 5 + 1) << "the HOLD twin of the row";
    // At its end the selector stays, and so does the row.
    u.DataSelector = 7;
    // A deliberately wrong row. Position 7 would give 14 or 15, so finding 2 afterwards proves
    // that a blocked step does not work the row out again.
    u.DisplayModeRow = 2;
    DataSelStep(u, +1);
    EXPECT_EQ(u.DisplayModeRow, 2u);
}

TEST_F(MsuTest, SwitchedOnTheDisplaysStartOnTheSelectorsRow) {
    InsUnit& u = ComputingUnit(1);
    u.OperatingMode = kModeOff;
    u.UnitActive = 0;
    u.ComputeActive = 0;
    u.DataSelector = 2;
    // Left on the test row so that the check can tell whether switching on sets the row anew.
    // Selector 2 must give 4.
    u.DisplayModeRow = kRowTestMode;
    ModeJump(u, kModeStandby);
    EXPECT_EQ(u.OperatingMode, kModeStandby);
    EXPECT_EQ(u.DisplayModeRow, 4u);
}

TEST_F(MsuTest, AutoManFollowsTheSwitchSide) {
    InsUnit& u = Unit(1);
    AutoManSet(u, -1);
    EXPECT_EQ(u.AutoMan, 1u);
    AutoManSet(u, +1);
    EXPECT_EQ(u.AutoMan, 0u);
    AutoManSet(u, -1);
    // Only the negative side sets the flag. Zero clears it just as +1 does, which is why it is set
    // again first.
    AutoManSet(u, 0);
    EXPECT_EQ(u.AutoMan, 0u);
}

// ---------------------------------------------------------------- TEST

TEST_F(MsuTest, TestStartsTheLampTestOnlyWithNothingShownAndWarnOff) {
    InsUnit& u = Unit(1);
    TestPress(u, 0);
    EXPECT_EQ(u.LampTest, 0u) << "not computing";
    // The returned reference is not needed, since u already refers to unit 1. The call makes that
    // same unit compute, which removes the first reason for refusal.
    ComputingUnit(1);
    u.WarnLight = 1;
    TestPress(u, 0);
    EXPECT_EQ(u.LampTest, 0u) << "WARN lit";
    u.WarnLight = 0;
    TestPress(u, 0);
    EXPECT_EQ(u.LampTest, 1u);
    EXPECT_EQ(Byte(1, kTest), 1);
}

TEST_F(MsuTest, TheLampTestShowsTheTestRowAndItsHoldTwin) {
    for (uint32_t hold = 0; hold <= 1; ++hold) {
        InsUnit& u = ComputingUnit(1);
        // Both passes use the same unit, so the state left by the first is cleared. A LampTest
        // still at 1 would let the second pass succeed without the press having any effect.
        u.ShownCategory = 0;
        u.WarnLight = 0;
        u.LampTest = 0;
        u.HoldLight = hold;
        TestPress(u, 0);
        EXPECT_EQ(u.LampTest, 1u) << hold;
        EXPECT_EQ(u.DisplayModeRow, kRowTestMode + hold) << hold;
    }
}

TEST_F(MsuTest, TestStepsThroughACategoryAndAcknowledgesAtItsLastEntry) {
    InsUnit& u = ComputingUnit(1);
    RaiseCode(u, kCodeRecorded, 4, 41);
    RaiseCode(u, kCodeRecorded, 4, 42);
    ASSERT_EQ(u.ShownCategory, 4u);
    CodeRow& row = u.Codes.Rows[4];
    // Shown is an index into the category's entries, and -1 means that none has been shown yet.
    // Presses take it from -1 to 0 and then 1, with two codes raised.
    ASSERT_EQ(row.Shown, -1);
    TestPress(u, 0);
    EXPECT_EQ(row.Shown, 0);
    EXPECT_EQ(u.WarnLight, 1u);
    TestPress(u, 0);
    EXPECT_EQ(row.Shown, 1);
    TestPress(u, 0);  // the last entry was shown: recorded codes are acknowledged away
    EXPECT_EQ(row.Count, 0);
    EXPECT_EQ(row.Shown, -1);
    EXPECT_EQ(u.ShownCategory, 0u);
    EXPECT_EQ(u.WarnLight, 0u);
    // The press that empties the last category does not also start a lamp test, although nothing
    // is shown any more once it is done. That takes a further press.
    EXPECT_EQ(u.LampTest, 0u);
}

TEST_F(MsuTest, TestTakesWarnOffForALoneCode56) {
    InsUnit& u = ComputingUnit(1);
    RaiseCode(u, kCodeActive, 6, 56);
    ASSERT_EQ(u.WarnLight, 1u);
    TestPress(u, 0);
    EXPECT_EQ(u.WarnLight, 0u);
    EXPECT_EQ(Byte(1, kWarn), 0);

    InsUnit& v = ComputingUnit(2);
    RaiseCode(v, kCodeActive, 6, 56);
    // A second code in the same category is enough to keep WARN lit.
    RaiseCode(v, kCodeActive, 6, 41);
    TestPress(v, 0);
    EXPECT_EQ(v.WarnLight, 1u) << "56 is not alone";
}

// ---------------------------------------------------------------- DME entry chords

TEST_F(MsuTest, ChordsArmTheDmeEntriesInOrder) {
    InsUnit& u = ComputingUnit(1);
    u.OperatingMode = kModeAlign;
    u.DataSelector = 4;
    // A chord is tested when the second key goes down, whichever key came first: 7 then 9 works
    // here, and 9 then 7 in the next test. Both keys are released afterwards whether or not the
    // pair armed anything.
    KeyChordToggle(u, 3);
    KeyChordToggle(u, 9);
    EXPECT_EQ(u.DmeElevationEntryArmed, 0u) << "3+9 needs the station entry armed first";
    EXPECT_EQ(u.KeyHeld[3] + u.KeyHeld[9], 0) << "two held keys are cleared after the test";
    KeyChordToggle(u, 7);
    EXPECT_EQ(u.KeyHeld[7], 1);
    KeyChordToggle(u, 9);
    EXPECT_EQ(u.DmeStationEntryArmed, 1u);
    KeyChordToggle(u, 9);
    KeyChordToggle(u, 3);
    EXPECT_EQ(u.DmeElevationEntryArmed, 1u);
}

TEST_F(MsuTest, StationChordNeedsAQuietAlignOrNavUnitOnTheRightPage) {
    struct Case {
        uint32_t mode, selector, entry;
        uint8_t hold;
        uint32_t armed;
    };
    // Each refused case breaks one condition: the mode must be ALIGN or NAV, the selector at 4 or
    // 5, no entry open and HOLD dark.
    const Case cases[] = {
        {kModeNav, 5, 0, 0, 1}, {kModeAlign, 4, 0, 0, 1}, {kModeStandby, 4, 0, 0, 0},  {kModeNav, 3, 0, 0, 0},
        {kModeNav, 4, 1, 0, 0}, {kModeNav, 4, 0, 1, 0},   {kModeAttitude, 4, 0, 0, 0},
    };
    for (const Case& c : cases) {
        InsUnit& u = ComputingUnit(1);
        // An accepted case leaves the entry armed on this same unit, which would hide a refusal in
        // the next one.
        u.DmeStationEntryArmed = 0;
        u.OperatingMode = c.mode;
        u.DataSelector = c.selector;
        u.EntryMode = c.entry;
        u.HoldLight = c.hold;
        KeyChordToggle(u, 9);
        KeyChordToggle(u, 7);
        EXPECT_EQ(u.DmeStationEntryArmed, c.armed) << c.mode << " " << c.selector << " " << c.entry;
    }
    InsUnit& u = Unit(1);
    KeyChordToggle(u, 1);
    KeyChordToggle(u, 2);
    EXPECT_EQ(u.KeyHeld[1] + u.KeyHeld[2], 0) << "any other pair is no chord, and clears";
    KeyChordToggle(u, 10);
    // Neither 10 nor 200 may be used as an index into KeyHeld. The loop below checks that no key
    // in the array was marked.
    KeyChordToggle(u, 200);  // not a digit key: nothing
    for (uint8_t k : u.KeyHeld) EXPECT_EQ(k, 0);
}

// ---------------------------------------------------------------- coupling

TEST_F(MsuTest, CouplingNeedsAPresentNavigatingUnit) {
    InsUnit& u = NavigatingUnit(1);
    // The conditions are broken one at a time, first the mode, then Present, then ComputeActive,
    // and each is restored before the next. A refused toggle therefore has a single cause.
    u.OperatingMode = kModeAlign;
    CoupleToggle(u);
    EXPECT_EQ(u.Coupled, 0u);
    u.OperatingMode = kModeNav;
    u.Present = 0;
    CoupleToggle(u);
    EXPECT_EQ(u.Coupled, 0u);
    u.Present = 1;
    u.ComputeActive = 0;
    CoupleToggle(u);
    EXPECT_EQ(u.Coupled, 0u);
    u.ComputeActive = 1;
    CoupleToggle(u);
    EXPECT_EQ(u.Coupled, 1u);
    EXPECT_EQ(Byte(1, kCoupled), 1);
    CoupleToggle(u);
    EXPECT_EQ(u.Coupled, 0u);
    EXPECT_EQ(Byte(1, kCoupled), 0);
}

TEST_F(MsuTest, CouplingOneUnitUncouplesTheOther) {
    InsUnit& a = NavigatingUnit(1);
    InsUnit& b = NavigatingUnit(2);
    CoupleToggle(a);
    // Raised while a is coupled, so that coupling b has an active code to set back. Uncoupling
    // through the other unit must do the same clean-up as a toggle on the unit itself, which the
    // end of the test checks on b.
    RaiseCode(a, kCodeActive, 3, 25);  // a's steering had an offset fault
    CoupleToggle(b);
    EXPECT_EQ(a.Coupled, 0u);
    EXPECT_EQ(b.Coupled, 1u);
    EXPECT_EQ(Byte(1, kCoupled), 0);
    EXPECT_EQ(Byte(2, kCoupled), 1);
    EXPECT_EQ(CodeKind(a, 3, 25), kCodeRecorded) << "the fault code goes back to recorded";
    RaiseCode(b, kCodeActive, 3, 25);
    CoupleToggle(b);
    EXPECT_EQ(CodeKind(b, 3, 25), kCodeRecorded);
}

TEST_F(MsuTest, LeavingNavEndsTheCoupling) {
    InsUnit& u = NavigatingUnit(1);
    CoupleToggle(u);
    // One step down from NAV. The coupling ends in both the unit and its shared byte, without a
    // CoupleToggle.
    ModeStep(u, -1);
    EXPECT_EQ(u.Coupled, 0u);
    EXPECT_EQ(Byte(1, kCoupled), 0);
}

// ---------------------------------------------------------------- heading to the autopilot

struct SteerCase {
    // The heading is the sum of track, magvar, drift and offset, so 90 + 5 - 2.5 + 0 gives 92.5.
    // The whole-degree steer_offset is added too: 358 + 5 gives 363, which wraps to 3.
    double track, magvar, drift, offset;
    int32_t steer_offset;
    int32_t sent;
};

class SteerHeadingCases : public MsuTest, public ::testing::WithParamInterface<SteerCase> {};

TEST_P(SteerHeadingCases, SendsTheRoundedWrappedHeading) {
    const SteerCase& c = GetParam();
    InsUnit& u = NavigatingUnit(1);
    u.DesiredTrack = c.track;
    u.Sim.MagVarCorr = c.magvar;
    u.DriftAngle = c.drift;
    u.SteerHeadingOffset = c.offset;
    u.SteerOffset = c.steer_offset;
    // No heading can equal 999, so the rule that skips a matching bug never hides the event.
    u.Sim.ApHeadingBug = 999.0;
    SteerApHeading(u);
    ASSERT_EQ(fake_host::state().key_events.size(), 1u);
    EXPECT_EQ(fake_host::state().key_events[0].id, kHeadingBugSet);
    EXPECT_EQ(fake_host::state().key_events[0].value, static_cast<uint32_t>(c.sent));
    // The same number is also published in the unit's shared area. It is read there as signed,
    // while the key event carries it as unsigned.
    EXPECT_EQ(Read<int32_t>(AreaOffset(1, kSteerHeading)), c.sent);
}

// Rounding comes before wrapping: -0.5 becomes -1 and then 359, where wrapping first would give
// 359.5 and so 360. A result of 360 is sent as it is, not turned into 0, so the values sent run
// from 0 to 360.
INSTANTIATE_TEST_SUITE_P(
    Headings, SteerHeadingCases,
    ::testing::Values(SteerCase{90.0, 5.0, -2.5, 0.0, 0, 93},   // 92.5 rounds up
                      SteerCase{90.0, -5.0, 2.0, -0.5, 0, 87},  // 86.5 rounds away from zero
                      SteerCase{350.0, 15.0, 0.0, 0.0, 0, 5}, SteerCase{3.0, -5.0, 0.0, 0.0, 0, 358},
                      SteerCase{0.0, 0.0, 0.0, -0.5, 0, 359},  // -0.5 rounds to -1
                      SteerCase{359.6, 0.0, 0.0, 0.0, 0, 360}, SteerCase{0.2, 0.0, 0.0, 0.0, 0, 0},
                      SteerCase{100.0, 0.0, 0.0, 10.0, 0, 110}, SteerCase{100.0, 0.0, 0.0, 0.0, 4, 104},
                      SteerCase{358.0, 0.0, 0.0, 0.0, 5, 3}, SteerCase{2.0, 0.0, 0.0, 0.0, -5, 357}));

TEST_F(MsuTest, BugOnTheHeadingSendsNothing) {
    InsUnit& u = NavigatingUnit(1);
    u.DesiredTrack = 120.4;
    // The comparison uses the rounded heading: 120.4 becomes 120 and matches the bug.
    u.Sim.ApHeadingBug = 120.0;
    // A marker value. It must survive, because a matching bug skips the publishing as well as the
    // event.
    Write<int32_t>(AreaOffset(1, kSteerHeading), 77);
    SteerApHeading(u);
    EXPECT_TRUE(fake_host::state().key_events.empty());
    EXPECT_EQ(Read<int32_t>(AreaOffset(1, kSteerHeading)), 77);
}

TEST_F(MsuTest, WithoutHeadingDriveTheHeadingIsOnlyPublished) {
    InsUnit& u = NavigatingUnit(1);
    u.DesiredTrack = 45.0;
    // This byte gates only the key event. The shared heading is still written, here as 45.
    SetByte(1, kHeadingDrive, 0);
    SteerApHeading(u);
    EXPECT_TRUE(fake_host::state().key_events.empty());
    EXPECT_EQ(Read<int32_t>(AreaOffset(1, kSteerHeading)), 45);
}

TEST_F(MsuTest, SteeringOffsetRaisesCode25Once) {
    InsUnit& u = NavigatingUnit(1);
    u.DesiredTrack = 200.0;
    u.SteerOffset = 3;
    u.Sim.ApHeadingBug = 203.0;  // the bug follows the offset heading, never h itself
    SteerApHeading(u);
    SteerApHeading(u);
    // The bug already stands at 200 + 3, but it is compared with 200, the heading without the
    // offset. While an offset is present the two differ, so both calls send.
    EXPECT_EQ(fake_host::state().key_events.size(), 2u) << "sent at every update";
    EXPECT_EQ(CodeKind(u, 3, 25), kCodeActive);
    // Raising a code that is already active adds no second entry, so calling this at every update
    // does not fill the row.
    EXPECT_EQ(u.Codes.Rows[3].Count, 1);
    EXPECT_EQ(u.WarnLight, 0u) << "category 3 never lights WARN";
}

TEST_F(MsuTest, DamagedInputsSendNoHeading) {
    InsUnit& u = NavigatingUnit(1);
    // Neither NaN nor 1e300 fits in a 32-bit integer, and converting them would be undefined
    // behaviour in C++. Such a heading has to be dropped before the conversion.
    u.DesiredTrack = std::nan("");
    SteerApHeading(u);
    u.DesiredTrack = 1.0e300;
    SteerApHeading(u);
    EXPECT_TRUE(fake_host::state().key_events.empty());
}

TEST_F(MsuTest, ACoupledUnitSteersTheHostHeadingAtItsNavUpdates) {
    InsUnit& u = NavigatingUnit(1);
    fake_host::state().vars[107] = 123.5;  // the bug never matches a whole-degree heading
    SetByte(1, kCoupleRequest, 1);         // the client asks for coupling
    // One frame is enough to take up the request, couple the unit and steer.
    UnitFrame(u);
    EXPECT_EQ(u.Coupled, 1u);
    EXPECT_EQ(Byte(1, kCoupled), 1);
    bool sent = false;
    for (const fake_host::KeyEvent& e : fake_host::state().key_events) sent = sent || e.id == kHeadingBugSet;
    EXPECT_TRUE(sent);
    // Uncoupled, the unit leaves the bug alone.
    CoupleToggle(u);
    // The events from the coupled frame are removed first, as they would otherwise fail the check
    // below.
    fake_host::state().key_events.clear();
    UnitFrame(u);
    for (const fake_host::KeyEvent& e : fake_host::state().key_events) EXPECT_NE(e.id, kHeadingBugSet);
}

// Derived from InsCoreTest and not from MsuTest, whose SetUp already attaches the module. The
// mapping failure has to be set up before Attach runs.
class UnmappedBlock : public InsCoreTest {};

TEST_F(UnmappedBlock, CoupledUnitStillSteersWithoutTheSharedBlock) {
    plat::standin::set_mapping_mode(plat::standin::MappingMode::CreateFails);
    Attach();
    // Confirms that the failure took effect. With a mapped block the test would prove nothing
    // about steering without one.
    ASSERT_EQ(ShmArea(1), nullptr);
    InsUnit& u = ComputingUnit(1);
    u.OperatingMode = kModeNav;
    CoupleToggle(u);
    ASSERT_EQ(u.Coupled, 1u);
    u.DesiredTrack = 270.0;
    SteerApHeading(u);
    ASSERT_EQ(fake_host::state().key_events.size(), 1u);
    EXPECT_EQ(fake_host::state().key_events[0].value, 270u);
}

}  // namespace

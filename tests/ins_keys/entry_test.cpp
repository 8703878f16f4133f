// Key entry as the crew does it: a present position typed digit by digit, waypoints keyed into
// several units with REMOTE, CLEAR, refused entries, the HOLD, REMOTE and hold-all keys, the
// position update, FROM-TO and DME selections, status codes, and entries that cannot overrun.
#include <cstring>

#include "ins/computer/codes.h"
#include "ins/computer/lifecycle.h"
#include "ins/computer/navigation.h"
#include "tests/ins_keys/keys_fixture.h"

namespace {

using namespace keys_test;

TEST_F(KeysTest, APositionTypedDigitByDigitShowsAsTheDisplayWritesIt) {
    InsUnit& u = Unit(1);
    // The first key only opens the entry and chooses the letter. It is not taken as a digit, so
    // the text is still all zeros.
    KeyPress(u, 2);  // N
    EXPECT_EQ(u.EntryMode, kEntryPositionLat);
    EXPECT_EQ(u.InsertLight, 1);
    EXPECT_EQ(u.LeftDisplay.LetterSelector, 1u);
    EXPECT_EQ(Text(u.LeftDisplay), "00000");
    EXPECT_EQ(u.LeftDisplay.UDot2, 1u);
    EXPECT_EQ(u.LeftDisplay.LDot1, 1u);

    // Each digit enters at the right and pushes the others left. The five places are two of
    // degrees, two of minutes and one of tenths, so 45300 reads 45 degrees 30.0 minutes.
    const char* shown[] = {"00004", "00045", "00453", "04530", "45300"};
    const uint32_t digits[] = {4, 5, 3, 0, 0};
    for (int i = 0; i < 5; ++i) {
        // One key must raise both counters by exactly one. Both are compared with the value read
        // from the first, so they also have to run level.
        const uint32_t before = u.LeftDisplay.ChangeCount[0];
        KeyPress(u, digits[i]);
        EXPECT_EQ(Text(u.LeftDisplay), shown[i]);
        EXPECT_EQ(u.LeftDisplay.ChangeCount[0], before + 1);
        EXPECT_EQ(u.LeftDisplay.ChangeCount[2], before + 1);
    }
    // The latitude stays in the entry buffer after this INSERT; the position is stored as a pair
    // when the longitude is inserted.
    KeyPress(u, I);
    EXPECT_EQ(u.EntryMode, kEntryPositionLon);
    EXPECT_EQ(u.InsertLight, 1);
    EXPECT_EQ(u.PositionEntered, 0u);  // the latitude waits for the longitude

    KeyPress(u, 6);  // E
    EXPECT_EQ(Text(u.RightDisplay), "000000");
    EXPECT_EQ(u.RightDisplay.LetterSelector, 1u);
    EXPECT_EQ(u.RightDisplay.UDot2, 1u);
    EXPECT_EQ(u.RightDisplay.LDot1, 1u);
    // Longitude has a third degree digit, so six keys are needed: 007152 is 7 degrees 15.2
    // minutes, about 7.2533 degrees.
    Keys(u, {0, 0, 7, 1, 5, 2});
    EXPECT_EQ(Text(u.RightDisplay), "007152");
    KeyPress(u, I);

    EXPECT_EQ(u.EntryMode, kEntryNone);
    EXPECT_EQ(u.InsertLight, 0);
    EXPECT_EQ(u.PositionEntered, 1u);
    EXPECT_EQ(u.PositionEntryTick, kTick);
    EXPECT_EQ(u.AlignPosCheckDone, 0u);
    // One insertion must set all three copies of the position alike, or the raw and shown
    // positions would start apart.
    for (const double* p : {u.EnteredPosition, u.RawPosition, u.PresentPosition}) {
        EXPECT_NEAR(p[0], 45.5, 2e-4);
        EXPECT_NEAR(p[1], Deg(7, 15, 2), 2e-4);
    }
    uint32_t letter = 0;
    // Formats the stored value back to text, which must give the digits typed even though the
    // conversion to degrees is not exact.
    EXPECT_EQ(LatitudeShown(u.PresentPosition[0], &letter), "45300");
    EXPECT_EQ(letter, 1u);
    EXPECT_EQ(LongitudeShown(u.PresentPosition[1], &letter), "007152");
    EXPECT_EQ(letter, 1u);
}

TEST_F(KeysTest, ASouthWestPositionShowsWithTheLowerLetters) {
    InsUnit& u = Unit(1);
    // The latitude is 0 degrees 03.0 minutes, which is 0.05 degrees. With no whole degrees, S can
    // survive only as the sign of the fraction. The longitude, 179 degrees 59.9 minutes, is the
    // last step before the limit.
    Keys(u, {8, 0, 0, 0, 3, 0, I, 4, 1, 7, 9, 5, 9, 9, I});
    EXPECT_EQ(u.EntryMode, kEntryNone);
    uint32_t letter = 0;
    EXPECT_EQ(LatitudeShown(u.PresentPosition[0], &letter), "00030");
    EXPECT_EQ(letter, 2u);
    EXPECT_EQ(LongitudeShown(u.PresentPosition[1], &letter), "179599");
    EXPECT_EQ(letter, 2u);
    EXPECT_LT(u.PresentPosition[0], 0.0);
    EXPECT_NEAR(u.PresentPosition[0], -0.05, 2e-4);
}

TEST_F(KeysTest, ThePcKeyboardHasNorthOnEightAndSouthOnTwo) {
    InsUnit& pc = Unit(1);
    // The same keys go in through the PC path here and through the CDU path below. Only the
    // meaning of the first latitude key differs, so 8 gives north here and south there.
    PcKeys(pc, {8, 4, 5, 3, 0, 0, I, 6, 0, 0, 7, 1, 5, 2, I});
    EXPECT_GT(pc.PresentPosition[0], 0.0);
    EXPECT_GT(pc.PresentPosition[1], 0.0);

    InsUnit& cdu = Unit(2);
    Keys(cdu, {8, 4, 5, 3, 0, 0, I, 6, 0, 0, 7, 1, 5, 2, I});
    EXPECT_LT(cdu.PresentPosition[0], 0.0);

    InsUnit& south = Unit(3);
    PcKeys(south, {2, 4, 5, 3, 0, 0, I, 4, 0, 0, 7, 1, 5, 2, I});
    EXPECT_LT(south.PresentPosition[0], 0.0);
    EXPECT_LT(south.PresentPosition[1], 0.0);  // W is on 4 for both
}

TEST_F(KeysTest, AWaypointKeyedWithRemoteLitReachesEveryUnitWithRemoteLit) {
    for (uint32_t id = 1; id <= 3; ++id) {
        InsUnit& u = Navigating(id);
        // With the selector at WAYPT, the letter keys open a waypoint entry instead of a
        // present-position entry.
        u.DataSelector = kWaypt;
        KeyPress(u, R);
        EXPECT_EQ(u.RemoteLight, 1);
    }
    InsUnit& u2 = Unit(2);
    // Only the keying unit's thumbwheel is set; its slot number is the one used in every receiving
    // unit.
    u2.WpDmeNumber = 3;
    // A waypoint's latitude and longitude are two separate entries, each closed by its own INSERT,
    // unlike the present position.
    Keys(u2, {2, 4, 5, 3, 0, 5, I});
    Keys(u2, {6, 0, 0, 7, 1, 5, 2, I});
    for (uint32_t id = 1; id <= 3; ++id) {
        const InsUnit& u = Unit(id);
        SCOPED_TRACE(id);
        EXPECT_EQ(u.WaypointDefined[3], 1);
        EXPECT_NEAR(u.Waypoints[3][0], Deg(45, 30, 5), 2e-4);
        EXPECT_NEAR(u.Waypoints[3][1], Deg(7, 15, 2), 2e-4);
        EXPECT_EQ(LatitudeShown(u.Waypoints[3][0]), "45305");
    }
}

TEST_F(KeysTest, WithRemoteOffInTheKeyingUnitTheWaypointStaysThere) {
    for (uint32_t id = 1; id <= 3; ++id) Navigating(id).DataSelector = kWaypt;
    // REMOTE is lit in the two other units but not in the one being keyed. Its light decides
    // whether the entry is sent at all.
    KeyPress(Unit(1), R);
    KeyPress(Unit(3), R);
    InsUnit& u2 = Unit(2);
    u2.WpDmeNumber = 4;
    Keys(u2, {8, 1, 2, 3, 4, 5, I});
    EXPECT_EQ(u2.WaypointDefined[4], 1);
    EXPECT_NEAR(u2.Waypoints[4][0], -Deg(12, 34, 5), 2e-4);
    EXPECT_EQ(Unit(1).WaypointDefined[4], 0);
    EXPECT_EQ(Unit(3).WaypointDefined[4], 0);
}

TEST_F(KeysTest, RemoteStoresOnlyIntoUnitsWithRemoteLit) {
    for (uint32_t id = 1; id <= 3; ++id) Navigating(id).DataSelector = kWaypt;
    KeyPress(Unit(1), R);
    KeyPress(Unit(2), R);
    InsUnit& u1 = Unit(1);
    u1.WpDmeNumber = 9;
    // Only a longitude is keyed, and that alone marks slot 9 as defined in both units.
    Keys(u1, {6, 0, 1, 0, 0, 0, 0, I});
    EXPECT_EQ(u1.WaypointDefined[9], 1);
    EXPECT_EQ(Unit(2).WaypointDefined[9], 1);
    EXPECT_NEAR(Unit(2).Waypoints[9][1], 10.0, 2e-4);
    EXPECT_EQ(Unit(3).WaypointDefined[9], 0);
}

TEST_F(KeysTest, ARemoteStoreIntoAnotherUnitsActiveLegRecomputesItsLeg) {
    for (uint32_t id = 1; id <= 2; ++id) {
        InsUnit& u = Navigating(id);
        u.DataSelector = kWaypt;
        // Both waypoints lie on the same meridian one degree apart, which makes the leg 60
        // nautical miles. Keying latitude 48 into the second makes it two degrees, or 120.
        u.Waypoints[1][0] = 46.0;
        u.Waypoints[1][1] = 10.0;
        u.Waypoints[2][0] = 47.0;
        u.Waypoints[2][1] = 10.0;
        u.WaypointDefined[1] = u.WaypointDefined[2] = 1;
        u.FromToDisplayA.FromSlot = 1;
        u.FromToDisplayA.ToSlot = 2;
        SetActiveLeg(u, kLegNormal);
        EXPECT_NEAR(u.LegDistance, 60.0, 0.1);
        KeyPress(u, R);
    }
    // Unit 1's thumbwheel is elsewhere: its leg is refreshed because the slot stored is on it.
    Unit(1).WpDmeNumber = 7;
    InsUnit& u2 = Unit(2);
    u2.WpDmeNumber = 2;
    Keys(u2, {2, 4, 8, 0, 0, 0, I});
    // Unit 1 received no key of its own and its wheel is on 7, so a leg still at 60 here would
    // mean the store did not refresh it.
    EXPECT_NEAR(Unit(1).LegDistance, 120.0, 0.1);
    EXPECT_NEAR(u2.LegDistance, 120.0, 0.1);
}

TEST_F(KeysTest, ClearAbandonsAnEntryInEveryField) {
    InsUnit& u = Unit(1);
    Keys(u, {2, 4, 5, C});
    EXPECT_EQ(u.EntryMode, kEntryNone);
    EXPECT_EQ(u.InsertLight, 0);
    EXPECT_EQ(Text(u.LeftEntry), "00000");
    // -1 means no letter key has been accepted yet; the letter key brings the count to 0, ready
    // for the first digit.
    EXPECT_EQ(u.LeftEntry.DigitCount, -1);
    EXPECT_EQ(u.LeftEntry.Sign, 0u);
    EXPECT_EQ(u.PositionEntered, 0u);

    // In the longitude field CLEAR drops the typed latitude as well.
    Keys(u, {2, 4, 5, 3, 0, 0, I, 6, 0, 0, 7, C});
    EXPECT_EQ(u.EntryMode, kEntryNone);
    EXPECT_EQ(Text(u.LeftEntry), "00000");
    EXPECT_EQ(Text(u.RightEntry), "000000");
    EXPECT_EQ(u.RightEntry.DigitCount, -1);
    EXPECT_EQ(u.PositionEntered, 0u);
    EXPECT_DOUBLE_EQ(u.PresentPosition[0], 0.0);

    // A new entry starts from scratch.
    Keys(u, {2, 1});
    // Had CLEAR left the old digits in the buffer, they would appear to the left of the new 1.
    EXPECT_EQ(Text(u.LeftDisplay), "00001");
}

TEST_F(KeysTest, ClearDropsAnEditedLegAndTheDmeSelection) {
    InsUnit& u = Navigating(1);
    KeyPress(u, W);
    EXPECT_EQ(u.EntryMode, kEntryFromTo);
    EXPECT_EQ(u.WpChgLight, 1);
    EXPECT_EQ(u.InsertLight, 1);
    // The digits change only the edited copy, FromToDisplayB. CLEAR drops it and the active leg in
    // FromToDisplayA stays 0 to 1.
    Keys(u, {3, 4, C});
    EXPECT_EQ(u.EntryMode, kEntryNone);
    EXPECT_EQ(u.WpChgLight, 0);
    EXPECT_EQ(u.InsertLight, 0);
    EXPECT_EQ(u.FromToDisplayA.FromSlot, 0);
    EXPECT_EQ(u.FromToDisplayA.ToSlot, 1);
}

TEST_F(KeysTest, AnOutOfRangeLatitudeLeavesTheEntryOpenUntilCleared) {
    InsUnit& u = Navigating(1);
    u.DataSelector = kWaypt;
    u.WpDmeNumber = 2;
    // 90 degrees 00.1 minutes is one step over the limit. A refused INSERT keeps the text, the
    // light and the mode, so the crew can see what was typed.
    Keys(u, {2, 9, 0, 0, 0, 1, I});
    EXPECT_EQ(u.EntryMode, kEntryWaypointLat);
    EXPECT_EQ(u.InsertLight, 1);
    EXPECT_EQ(Text(u.LeftDisplay), "90001");
    EXPECT_EQ(u.WaypointDefined[2], 0);
    KeyPress(u, I);  // again: still refused
    EXPECT_EQ(u.EntryMode, kEntryWaypointLat);
    // CLEAR has to come first, because the refused entry is still open. Exactly 90 degrees is
    // accepted: the limit belongs to the range.
    Keys(u, {C, 2, 9, 0, 0, 0, 0, I});
    EXPECT_EQ(u.EntryMode, kEntryNone);
    EXPECT_EQ(u.WaypointDefined[2], 1);
    EXPECT_DOUBLE_EQ(u.Waypoints[2][0], 90.0);
}

TEST_F(KeysTest, AnOutOfRangeLongitudeOrLatitudeRefusesThePresentPosition) {
    InsUnit& u = Unit(1);
    // 180 degrees 00.1 minutes is one step over the longitude limit.
    Keys(u, {2, 4, 5, 0, 0, 0, I, 6, 1, 8, 0, 0, 0, 1, I});
    EXPECT_EQ(u.EntryMode, kEntryPositionLon);
    EXPECT_EQ(u.PositionEntered, 0u);
    // The latitude's own INSERT does not check its range, so 91 degrees gets as far as the
    // longitude field. The pair is checked there, and a valid longitude does not save it.
    Keys(u, {C, 2, 9, 1, 0, 0, 0, I, 6, 0, 0, 0, 0, 0, 0, I});
    EXPECT_EQ(u.EntryMode, kEntryPositionLon);  // the latitude is refused with the longitude
    EXPECT_EQ(u.PositionEntered, 0u);
    EXPECT_EQ(Text(u.LeftEntry), "91000");
    // Both limits are accepted together, and 180 W is stored as -180 instead of being turned into
    // +180.
    Keys(u, {C, 2, 9, 0, 0, 0, 0, I, 4, 1, 8, 0, 0, 0, 0, I});
    EXPECT_EQ(u.PositionEntered, 1u);
    EXPECT_DOUBLE_EQ(u.PresentPosition[0], 90.0);
    EXPECT_DOUBLE_EQ(u.PresentPosition[1], -180.0);
}

TEST_F(KeysTest, InsertBeforeTheEastOrWestKeyTakesNoLongitude) {
    InsUnit& u = Unit(1);
    // An earlier waypoint entry left its longitude text in the right buffer.
    std::memcpy(u.RightEntry.Text, "123456", 7);
    // After the latitude's INSERT, 1 and 2 are neither E nor W and are ignored. The second INSERT
    // then finds no letter and must refuse.
    Keys(u, {2, 4, 5, 0, 0, 0, I, 1, 2, I});
    EXPECT_EQ(u.EntryMode, kEntryPositionLon);
    EXPECT_EQ(u.PositionEntered, 0u);
    // Digits before the sign are not taken.
    Keys(u, {6, 0, 1, 0, 0, 0, 0, I});
    EXPECT_EQ(u.PositionEntered, 1u);
    EXPECT_NEAR(u.PresentPosition[1], 10.0, 2e-4);
}

TEST_F(KeysTest, APositionKeyedLateRaisesCode63AndAtStatus6StartsAlign6) {
    InsUnit& late = Unit(1);
    // Status number 5 is already too late for a position, so the entry raises code 63. At 6 the
    // unit moves on from Align7 instead, as the second unit shows.
    late.StatusNumber = 5;
    Keys(late, {2, 4, 5, 0, 0, 0, I, 6, 0, 1, 0, 0, 0, 0, I});
    EXPECT_EQ(CodeKind(late, 2, 63), kCodeActive);
    EXPECT_EQ(late.FaultLatched, 1u) << "on the ground the fault waits";
    EXPECT_EQ(late.FaultyUnitTick, 0u);

    InsUnit& waiting = Unit(2);
    waiting.StatusNumber = 6;
    waiting.StatusState = kStatusAlign7;
    Keys(waiting, {2, 4, 5, 0, 0, 0, I, 6, 0, 1, 0, 0, 0, 0, I});
    EXPECT_EQ(waiting.StatusState, kStatusAlign6);
    EXPECT_EQ(CodeKind(waiting, 2, 63), 0u);

    InsUnit& early = Unit(3);
    // Still at Align9, the position is stored without a code and without moving the alignment
    // state.
    early.StatusState = kStatusAlign9;
    Keys(early, {2, 4, 5, 0, 0, 0, I, 6, 0, 1, 0, 0, 0, 0, I});
    EXPECT_EQ(early.StatusState, kStatusAlign9);
    EXPECT_EQ(CodeKind(early, 2, 63), 0u);
    EXPECT_EQ(early.PositionEntered, 1u);
}

TEST_F(KeysTest, APositionKeyedLateInTheAirMakesTheUnitFaultyThreeTicksLater) {
    InsUnit& late = Unit(1);
    late.StatusNumber = 5;
    // Lifted off between opening the entry on the ground and inserting it.
    Keys(late, {2, 4, 5, 0, 0, 0, I, 6, 0, 1, 0, 0, 0, 0});
    // The ground flag is read when the position is inserted, not when the entry was opened. In the
    // air the fault is timed for three ticks later; on the ground it is latched instead.
    late.Sim.OnGround = 0;
    Keys(late, {I});
    EXPECT_EQ(CodeKind(late, 2, 63), kCodeActive);
    EXPECT_EQ(late.FaultLatched, 0u);
    EXPECT_EQ(late.FaultyUnitTick, kTick + 3);
}

TEST_F(KeysTest, StatusCode4MixesOnlyWithThreeRunningUnitsAndNoWarn) {
    struct Case {
        uint32_t msu_count;
        uint32_t warn_unit;  // 0 = none
        uint32_t inactive_unit;
        uint32_t state_after;
    };
    // The first case meets every condition for mixing. Each of the others breaks one: a warning
    // light in unit 2, unit 3 inactive, or only two in the unit count.
    const Case cases[] = {
        {3, 0, 0, kStatusTripleMix},
        {3, 2, 0, kStatusFakeMi4},
        {3, 0, 3, kStatusFakeMi4},
        {2, 0, 0, kStatusFakeMi4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.msu_count << " " << c.warn_unit << " " << c.inactive_unit);
        // The light is written for all three units in every case, so the one lit in the second
        // case does not carry over.
        for (uint32_t id = 1; id <= 3; ++id) Navigating(id).WarnLight = id == c.warn_unit ? 1 : 0;
        if (c.inactive_unit != 0) Unit(c.inactive_unit).UnitActive = 0;
        ins_state.MsuCount = c.msu_count;
        InsUnit& u = Unit(1);
        u.DataSelector = kDsrtkSts;
        Keys(u, {4, I});
        EXPECT_EQ(u.EntryMode, kEntryNone);
        EXPECT_EQ(u.StatusState, c.state_after);
        EXPECT_EQ(u.NavDisplayKind, 4u);
    }
}

TEST_F(KeysTest, KeysOfAnInactiveUnitOnlyBreakAChord) {
    InsUnit& u = Unit(1);
    u.UnitActive = 0;
    // A key marked as held stands for half of a chord. Any other key must cancel it, even in an
    // inactive unit where that key does nothing else.
    u.KeyHeld[7] = 1;
    Keys(u, {2, 4, 5, H, R});
    EXPECT_EQ(u.KeyHeld[7], 0);
    EXPECT_EQ(u.EntryMode, kEntryNone);
    EXPECT_EQ(u.HoldLight, 0);
    EXPECT_EQ(u.RemoteLight, 0);
    EXPECT_EQ(u.InsertLight, 0);

    InsUnit& active = Unit(2);
    active.KeyHeld[3] = 1;
    KeyPress(active, R);
    EXPECT_EQ(active.KeyHeld[3], 0);
}

TEST_F(KeysTest, HoldOutsideNavTakesThePositionAtOnceAndInNavAtTheNextUpdate) {
    InsUnit& align = Unit(1);
    // The raw and present positions differ so that the buffer shows its layout: raw latitude at
    // index 0, present longitude at index 3.
    align.RawPosition[0] = 45.0;
    align.RawPosition[1] = 7.0;
    align.PresentPosition[0] = 45.1;
    align.PresentPosition[1] = 7.1;
    KeyPress(align, H);
    EXPECT_EQ(align.HoldLight, 1);
    EXPECT_DOUBLE_EQ(align.UpdateBuffer[0], 45.0);
    EXPECT_DOUBLE_EQ(align.UpdateBuffer[3], 7.1);
    EXPECT_EQ(align.UpdateRefreshRequest, 0u);
    KeyPress(align, H);
    EXPECT_EQ(align.HoldLight, 0);
    for (double v : align.UpdateBuffer) EXPECT_DOUBLE_EQ(v, 0.0);

    InsUnit& nav = Navigating(2);
    nav.RawPosition[0] = 45.0;
    KeyPress(nav, H);
    EXPECT_EQ(nav.HoldLight, 1);
    // In NAV the key only asks for a refresh, and the buffer stays at zero until the next update
    // fills it.
    EXPECT_EQ(nav.UpdateRefreshRequest, 1u);
    EXPECT_DOUBLE_EQ(nav.UpdateBuffer[0], 0.0);
    // These two lines do the update's part, clearing the request and filling the buffer, so that
    // switching HOLD off has something to clear.
    nav.UpdateRefreshRequest = 0;
    nav.UpdateBuffer[0] = 45.0;
    KeyPress(nav, H);  // off: cleared at once
    EXPECT_EQ(nav.HoldLight, 0);
    EXPECT_EQ(nav.UpdateRefreshRequest, 0u);
    EXPECT_DOUBLE_EQ(nav.UpdateBuffer[0], 0.0);
}

TEST_F(KeysTest, APositionUpdateWaitsForHold) {
    InsUnit& u = Navigating(1);
    Keys(u, {H});
    // Clears the request left by HOLD, as the next update would. With HOLD lit in NAV, the letter
    // key then opens a position update.
    u.UpdateRefreshRequest = 0;
    Keys(u, {2});
    EXPECT_EQ(u.EntryMode, kEntryUpdateLat);
    Keys(u, {4, 5, 3, 0, 0, I});
    EXPECT_EQ(u.EntryMode, kEntryUpdateLon);
    Keys(u, {6, 0, 0, 7, 1, 5, 2, I});
    EXPECT_EQ(u.EntryMode, kEntryNone);
    EXPECT_EQ(u.PendingUpdateFlag, 1u);
    EXPECT_NEAR(u.PendingUpdate[0], 45.5, 2e-4);
    EXPECT_NEAR(u.PendingUpdate[1], Deg(7, 15, 2), 2e-4);
    EXPECT_DOUBLE_EQ(u.PresentPosition[0], 0.0);  // nothing moves before HOLD
    EXPECT_EQ(u.PositionUpdateRequest, 0u);

    // With an update pending, this press hands it over as a request instead of switching HOLD off.
    KeyPress(u, H);
    EXPECT_EQ(u.PendingUpdateFlag, 0u);
    EXPECT_EQ(u.PositionUpdateRequest, 1u);
    EXPECT_EQ(u.HoldLight, 1);  // HOLD stays on until the update is taken
}

TEST_F(KeysTest, RemoteAndHoldAllAreIdleKeys) {
    InsUnit& u = Unit(1);
    KeyPress(u, R);
    EXPECT_EQ(u.RemoteLight, 1);
    KeyPress(u, R);
    EXPECT_EQ(u.RemoteLight, 0);
    // The hold-all key leaves a refresh request even outside NAV, where the ordinary HOLD key
    // takes the position at once.
    KeyPress(u, kKeyHoldAll);
    EXPECT_EQ(u.HoldLight, 1);
    EXPECT_EQ(u.UpdateRefreshRequest, 1u);
    KeyPress(u, kKeyHoldAll);  // never toggles
    EXPECT_EQ(u.HoldLight, 1);
    // INSERT, CLEAR and a key nothing opens change nothing while no entry is open.
    Keys(u, {I, C, 5});
    EXPECT_EQ(u.EntryMode, kEntryNone);
    EXPECT_EQ(u.InsertLight, 0);
}

TEST_F(KeysTest, TheHoldAllRequestReachesEveryComputingUnit) {
    InsUnit& u1 = ComputingUnit(1);
    InsUnit& u2 = ComputingUnit(2);
    InsUnit& u3 = ComputingUnit(3);
    // Unit 3 is neither computing nor active, so the request must pass it by.
    u3.ComputeActive = 0;
    u3.UnitActive = 0;
    ins_state.HoldAllRequest = 1;
    // One unit's frame serves the request for all the units and clears it, so the other frames do
    // not act on it again.
    UnitFrame(u1);
    EXPECT_EQ(ins_state.HoldAllRequest, 0u);
    EXPECT_EQ(u1.HoldLight, 1);
    EXPECT_EQ(u2.HoldLight, 1);
    EXPECT_EQ(u3.HoldLight, 0);
}

TEST_F(KeysTest, TheThumbwheelAtInsertPicksTheSlot) {
    InsUnit& u = Navigating(1);
    u.DataSelector = kWaypt;
    u.WpDmeNumber = 2;
    Keys(u, {2, 4, 5, 0, 0, 0});
    // The wheel is turned after the digits are typed. The slot is read at INSERT, so nothing may
    // reach slot 2, where the entry was opened.
    u.WpDmeNumber = 6;
    KeyPress(u, I);
    EXPECT_EQ(u.WaypointDefined[2], 0);
    EXPECT_EQ(u.WaypointDefined[6], 1);
    EXPECT_DOUBLE_EQ(u.Waypoints[6][0], 45.0);
}

TEST_F(KeysTest, DmeStationsAndElevationsGoToTheirTables) {
    InsUnit& u = Navigating(1);
    u.DataSelector = kWaypt;
    // While this is set, entries at WAYPT go to the DME tables, so waypoint 4 must stay undefined.
    u.DmeStationEntryArmed = 1;
    u.WpDmeNumber = 4;
    Keys(u, {2, 4, 5, 3, 0, 5, I, 6, 0, 0, 7, 1, 5, 2, I});
    EXPECT_EQ(u.DmeDefined[4], 1);
    EXPECT_NEAR(u.DmeStations[4][0], Deg(45, 30, 5), 2e-4);
    EXPECT_NEAR(u.DmeStations[4][1], Deg(7, 15, 2), 2e-4);
    EXPECT_EQ(u.WaypointDefined[4], 0);

    // Arming the elevation makes the next 2 open the two-digit elevation field instead of a
    // latitude.
    u.DmeElevationEntryArmed = 1;
    KeyPress(u, 2);
    EXPECT_EQ(u.EntryMode, kEntryDmeElevation);
    EXPECT_EQ(Text(u.LeftDisplay), "00");
    EXPECT_EQ(u.LeftDisplay.LetterSelector, 1u);
    // The field is full after 1 and 5. The 9 is dropped and does not push the 1 out, which would
    // leave 59.
    Keys(u, {1, 5, 9});
    EXPECT_EQ(Text(u.LeftDisplay), "15");
    KeyPress(u, I);
    EXPECT_EQ(u.EntryMode, kEntryNone);
    EXPECT_EQ(u.DmeElevation[4], 15);
    // Elevation arming lasts for one accepted entry, while station arming stays on.
    EXPECT_EQ(u.DmeElevationEntryArmed, 0u);
    EXPECT_EQ(u.DmeStationEntryArmed, 1u);
}

TEST_F(KeysTest, AnElevationOver15StaysOpen) {
    InsUnit& u = Navigating(1);
    u.DataSelector = kWaypt;
    u.DmeStationEntryArmed = 1;
    u.DmeElevationEntryArmed = 1;
    u.WpDmeNumber = 5;
    // The 2 opens the field, and 1 6 makes 16, one over the highest elevation accepted.
    Keys(u, {2, 1, 6, I});
    EXPECT_EQ(u.EntryMode, kEntryDmeElevation);
    EXPECT_EQ(u.DmeElevation[5], 0);
    EXPECT_EQ(u.DmeElevationEntryArmed, 1u);
    Keys(u, {C});
    EXPECT_EQ(u.EntryMode, kEntryNone);
    EXPECT_EQ(Text(u.LeftEntry), "00");
    // Only an accepted elevation ends the arming. After a refusal and CLEAR, the next entry is an
    // elevation again.
    EXPECT_EQ(u.DmeElevationEntryArmed, 1u);
}

TEST_F(KeysTest, ADmeStationKeyedAtThumbwheel0IsStation1AsShown) {
    InsUnit& u = Navigating(1);
    u.DataSelector = kWaypt;
    u.DmeStationEntryArmed = 1;
    // Stations are numbered from 1, so thumbwheel 0 is taken as station 1 and index 0 of the
    // tables stays undefined.
    u.WpDmeNumber = 0;
    Keys(u, {2, 4, 5, 0, 0, 0, I});
    EXPECT_EQ(u.DmeDefined[1], 1);
    EXPECT_EQ(u.DmeDefined[0], 0);
    EXPECT_DOUBLE_EQ(u.DmeStations[1][0], 45.0);
}

TEST_F(KeysTest, ADmeElevationWithRemoteGoesToEveryUnitWithRemoteLit) {
    for (uint32_t id = 1; id <= 3; ++id) {
        InsUnit& u = Navigating(id);
        u.DataSelector = kWaypt;
        KeyPress(u, R);
    }
    InsUnit& u3 = Unit(3);
    // Only the keying unit is armed. The two others need nothing but REMOTE lit to receive the
    // elevation.
    u3.DmeStationEntryArmed = 1;
    u3.DmeElevationEntryArmed = 1;
    u3.WpDmeNumber = 2;
    Keys(u3, {2, 7, I});
    for (uint32_t id = 1; id <= 3; ++id) EXPECT_EQ(Unit(id).DmeElevation[2], 7);
    EXPECT_EQ(Unit(1).DmeDefined[2], 0);  // the station itself is not touched
}

TEST_F(KeysTest, AFromToEntryMakesTheTypedLegActive) {
    InsUnit& u = Navigating(1);
    // Points 2 and 5 are one degree of latitude apart on the same meridian, which gives the 60
    // miles expected below.
    u.Waypoints[2][0] = 45.0;
    u.Waypoints[2][1] = 7.0;
    u.Waypoints[5][0] = 46.0;
    u.Waypoints[5][1] = 7.0;
    u.WaypointDefined[2] = u.WaypointDefined[5] = 1;
    const uint32_t before = u.FromToDisplayA.ChangeCount[1];
    KeyPress(u, W);
    // The edited copy opens on the leg now active, 0 to 1, so inserting it with no digits typed
    // would keep that leg.
    EXPECT_EQ(u.FromToDisplayB.FromSlot, 0);
    EXPECT_EQ(u.FromToDisplayB.ToSlot, 1);
    Keys(u, {2, 5});
    EXPECT_EQ(u.FromToDisplayB.FromSlot, 2);
    EXPECT_EQ(u.FromToDisplayB.ToSlot, 5);
    EXPECT_EQ(u.FromToDisplayA.ToSlot, 1);  // A is untouched while editing
    KeyPress(u, I);
    EXPECT_EQ(u.EntryMode, kEntryNone);
    EXPECT_EQ(u.WpChgLight, 0);
    EXPECT_EQ(u.FromToDisplayA.FromSlot, 2);
    EXPECT_EQ(u.FromToDisplayA.ToSlot, 5);
    // INSERT copies the edited pair to FromToDisplayA and also activates the leg, so the slots,
    // the leg ends and the distance must all agree.
    EXPECT_EQ(u.LegFrom, 2);
    EXPECT_EQ(u.LegTo, 5);
    EXPECT_NEAR(u.LegDistance, 60.0, 0.1);
    EXPECT_GT(u.FromToDisplayA.ChangeCount[1], before);
}

TEST_F(KeysTest, FromToDigitsAlternateBetweenFromAndTo) {
    InsUnit& u = Navigating(1);
    // The third digit goes back to FROM, so 2 5 7 gives 7 to 5. The toggle then stands at 1,
    // meaning the next digit goes to TO.
    Keys(u, {W, 2, 5, 7});
    EXPECT_EQ(u.FromToDisplayB.FromSlot, 7);
    EXPECT_EQ(u.FromToDisplayB.ToSlot, 5);
    EXPECT_EQ(u.FromToDisplayB.DigitToggle, 1u);
    Keys(u, {H, R, W});  // other keys are not taken
    EXPECT_EQ(u.EntryMode, kEntryFromTo);
    EXPECT_EQ(u.HoldLight, 0);
}

TEST_F(KeysTest, ADmeSelectionOpensOnTheSelectedStationAndARefusedOneChangesNothing) {
    InsUnit& u = Navigating(1);
    // At DIS/TIME with DME armed, WAYPOINT CHANGE opens the station selection instead of the
    // FROM-TO entry.
    u.DataSelector = kDisTime;
    u.DmeStationEntryArmed = 1;
    u.UpdateFlag = 3;
    u.DmeSelections[0] = 3;
    KeyPress(u, W);
    EXPECT_EQ(u.EntryMode, kEntryDmeSelect);
    EXPECT_EQ(u.WpChgLight, 1);
    EXPECT_EQ(u.InsertLight, 1);
    EXPECT_EQ(u.FromToDisplayB.ToSlot, 3);
    Keys(u, {6, 0});
    EXPECT_EQ(u.FromToDisplayB.ToSlot, 6);  // 0 is no station
    // Station 6 was never defined: the station check refuses it.
    KeyPress(u, I);
    EXPECT_EQ(u.EntryMode, kEntryNone);
    EXPECT_EQ(u.WpChgLight, 0);
    EXPECT_EQ(u.UpdateFlag, 3u);
    EXPECT_EQ(u.DmeSelections[0], 3u);
}

TEST_F(KeysTest, StatusCodes) {
    struct Case {
        std::initializer_list<uint32_t> keys;
        uint32_t state_before;
        uint32_t state_after;
        // Whether the position correction and its target are both zeroed.
        bool correction_cleared;
        // Whether UpdateFlag drops to 0, which ends DME updating.
        bool dme_cleared;
    };
    // Code 1 clears the correction from either state. Code 5 clears only the DME, and only when it
    // changes the state. Leading zeros count as digits: five zeros and a 1 make code 1, but after
    // six zeros the 1 is a seventh digit and is dropped, leaving code 0, which does nothing. 15
    // does nothing either.
    const Case cases[] = {
        {{1, I}, kStatusTripleMix, kStatusMi5, true, true},
        {{1, I}, kStatusMi5, kStatusMi5, true, true},
        {{5, I}, kStatusTripleMix, kStatusMi5, false, true},
        {{5, I}, kStatusMi5, kStatusMi5, false, false},
        {{7, I}, kStatusTripleMix, kStatusTripleMix, false, false},
        {{0, 0, 0, 0, 0, 1, I}, kStatusTripleMix, kStatusMi5, true, true},
        {{0, 0, 0, 0, 0, 0, 1, I}, kStatusTripleMix, kStatusTripleMix, false, false},  // 7th digit
        {{1, 5, I}, kStatusTripleMix, kStatusTripleMix, false, false},
        {{1, C}, kStatusTripleMix, kStatusTripleMix, false, false},
    };
    for (const Case& c : cases) {
        InsUnit& u = Navigating(1);
        u.DataSelector = kDsrtkSts;
        u.StatusState = c.state_before;
        // 4 is neither result of a change into MI-5, so a 5 found afterwards must come from the
        // code just keyed.
        u.NavDisplayKind = 4;
        u.PositionCorrection[0] = 0.01;
        u.PositionCorrection[1] = 0.02;
        u.CorrectionTarget[0] = 0.01;
        u.CorrectionTarget[1] = 0.02;
        u.UpdateFlag = 2;
        for (uint32_t k : c.keys) KeyPress(u, k);
        SCOPED_TRACE(testing::Message() << "keys " << c.keys.size() << " state " << c.state_before);
        EXPECT_EQ(u.EntryMode, kEntryNone);
        EXPECT_EQ(u.InsertLight, 0);
        EXPECT_EQ(u.StatusState, c.state_after);
        EXPECT_EQ(u.PositionCorrection[0] == 0.0, c.correction_cleared);
        EXPECT_EQ(u.CorrectionTarget[1] == 0.0, c.correction_cleared);
        // Code 1 shows the inertial figure itself; a change into MI-5 does so through the state.
        const bool into_mi5 = c.state_after == kStatusMi5 && c.state_before != kStatusMi5;
        // The || binds tighter than the ?:, so either condition gives 5. Code 5 keyed when already
        // in MI-5 meets neither and leaves 4.
        EXPECT_EQ(u.NavDisplayKind, c.correction_cleared || into_mi5 ? 5u : 4u);
        EXPECT_EQ(u.UpdateFlag == 0, c.dme_cleared);
    }
}

TEST_F(KeysTest, TheStatusCodeEntryShowsItsDigitsFromTheFirstKey) {
    InsUnit& u = Navigating(1);
    u.DataSelector = kDsrtkSts;
    // A status code has no letter key, so the first key both opens the entry and counts as its
    // first digit.
    KeyPress(u, 4);
    EXPECT_EQ(u.EntryMode, kEntryStatusCode);
    EXPECT_EQ(Text(u.RightDisplay), "000004");
    EXPECT_EQ(u.RightDisplay.LetterSelector, 0u);
    EXPECT_EQ(u.RightDisplay.UDot2 + u.RightDisplay.LDot1, 0u);
}

TEST_F(KeysTest, DamagedEntryBuffersAreNeverWrittenPastTheirEnd) {
    InsUnit& u = Unit(1);
    // A saved state with no terminator in the text and a count far beyond the text's width.
    std::memset(u.LeftEntry.Text, '9', sizeof u.LeftEntry.Text);
    u.LeftEntry.DigitCount = 0;
    // With this limit the digit count alone would let all 50 digits through; only the size of the
    // text can stop them.
    u.LeftEntry.MaxDigits = 1000;
    const uint32_t sign = u.LeftEntry.Sign;
    for (int i = 0; i < 50; ++i) EntryAppendDigit(u.LeftEntry, 1, u.LeftDisplay);
    EXPECT_EQ(u.LeftEntry.Text[7], '\0');
    // The text has eight characters, and the last is kept for the terminator. Seven digits remain,
    // and the old nines have been pushed out.
    EXPECT_EQ(Text(u.LeftEntry), "1111111");
    EXPECT_EQ(Text(u.LeftDisplay), "1111111");
    EXPECT_EQ(u.LeftEntry.Sign, sign);  // the field after the text is untouched

    std::memset(u.RightEntry.Text, '9', sizeof u.RightEntry.Text);
    u.EntryMode = kEntryPositionLon;
    u.InsertLight = 1;
    // A count of 3 makes the longitude look as if its letter and some digits had been keyed, so
    // INSERT goes on to parse the damaged text.
    u.RightEntry.DigitCount = 3;
    KeyPress(u, I);  // the unterminated texts parse as at most their 8 characters and are refused
    EXPECT_EQ(u.EntryMode, kEntryPositionLon);
    EXPECT_EQ(u.PositionEntered, 0u);

    // An entry mode no key opens takes no keys; turning the data selector would close it.
    u.EntryMode = 200;
    // Even CLEAR is ignored in an unknown mode, so no key can close it; EndEntry closes it
    // whatever the mode.
    Keys(u, {2, 4, I, C});
    EXPECT_EQ(u.EntryMode, 200u);
    EndEntry(u);
    EXPECT_EQ(u.EntryMode, kEntryNone);
}

}  // namespace

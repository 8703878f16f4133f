// Position updates taken with HOLD, the correction limit and its code, and the DME station check
// with and without reception.
#include "ins/computer/position_update.h"

#include <cmath>

#include "ins/computer/codes.h"
#include "ins/computer/navmath.h"
#include "tests/ins_keys/keys_fixture.h"

namespace {

using namespace keys_test;

// Calls the position update and DME check functions directly on a unit whose fields are set by
// hand. AtRest gives the starting state, HoldWithUpdateNorth or Selecting adds a pending update or
// a station, and the tests call each step themselves. PositionUpdateRequests comes before
// CheckCorrectionLimit, which judges the position the update has just moved. Positions are in
// degrees and distances in nautical miles, so offsets north are written as miles / 60.
constexpr double kLat = 45.0;
constexpr double kLon = 7.0;

class PositionUpdateTest : public KeysTest {
protected:
    // A unit navigating since kTick, its correction zero, at kLat/kLon.
    static InsUnit& AtRest(uint32_t id) {
        InsUnit& u = Navigating(id);
        u.NavEntryTick = kTick;
        // The tests keep present position equal to raw position plus correction. Both start equal
        // here because the correction is zero.
        u.RawPosition[0] = u.PresentPosition[0] = kLat;
        u.RawPosition[1] = u.PresentPosition[1] = kLon;
        u.PositionCorrection[0] = u.PositionCorrection[1] = 0.0;
        return u;
    }
    // The correction's size as a great-circle distance from the raw to the present position. A
    // minute of latitude is only about a mile, hence the loose tolerances where this is compared
    // with plain miles.
    static double SizeNm(const InsUnit& u) {
        return ins::GcDistance({u.RawPosition[0], u.RawPosition[1]},
                               {u.PresentPosition[0], u.PresentPosition[1]});
    }
    // HOLD lit with its buffer taken, and an update `nm` north of the held position pending.
    static void HoldWithUpdateNorth(InsUnit& u, double nm) {
        u.HoldLight = 1;
        HoldBufferRefresh(u);
        u.PendingUpdate[0] = kLat + nm / 60.0;
        u.PendingUpdate[1] = kLon;
        // The flag decides what the next H does: with an update pending it asks for the update,
        // without one it puts HOLD off.
        u.PendingUpdateFlag = 1;
    }
};

TEST_F(PositionUpdateTest, TheLimitIsThreeMilesAtNavEntryAndGrowsThreeAnHour) {
    InsUnit& u = AtRest(1);
    EXPECT_DOUBLE_EQ(CorrectionLimitNm(u), 3.0);
    // 7200 ticks are two hours, so the limit is 3 + 2 * 3 = 9 NM.
    u.Tick = kTick + 7200;
    EXPECT_DOUBLE_EQ(CorrectionLimitNm(u), 9.0);
}

TEST_F(PositionUpdateTest, AnUpdateWithinTheLimitMovesThePositionAndResetsTheStatus) {
    InsUnit& u = AtRest(1);
    HoldWithUpdateNorth(u, 2.9);
    KeyPress(u, H);  // HOLD lit with an update pending: the next NAV update takes it
    EXPECT_EQ(u.PositionUpdateRequest, 1u);
    // The raw position moves on while the update waits.
    u.RawPosition[0] += 0.5 / 60.0;
    PositionUpdateRequests(u);

    EXPECT_EQ(u.PositionUpdateRequest, 0u);
    EXPECT_EQ(u.PendingUpdateFlag, 0u);
    EXPECT_EQ(u.HoldLight, 0);
    // The correction is measured from the raw position held in the buffer, so the later movement
    // does not eat into it: it stays 2.9 minutes, and the present position becomes 0.5 + 2.9 = 3.4
    // minutes north.
    EXPECT_NEAR(u.PositionCorrection[0], 2.9 / 60.0, 1e-12);
    EXPECT_NEAR(u.PresentPosition[0], kLat + 3.4 / 60.0, 1e-12);
    EXPECT_NEAR(u.PresentPosition[1], kLon, 1e-12);
    EXPECT_NEAR(SizeNm(u), 2.9, 0.01);
    EXPECT_DOUBLE_EQ(u.LegChangeMemory, 999999.0);
    EXPECT_EQ(u.StatusNumber, 1);
    EXPECT_DOUBLE_EQ(u.StatusCounter, 1.0);
    for (double v : u.UpdateBuffer) EXPECT_EQ(v, 0.0);

    CheckCorrectionLimit(u);
    EXPECT_EQ(CodeKind(u, 6, 56), 0u);
    EXPECT_EQ(u.LastCorrCheckDist, 0.0);
}

TEST_F(PositionUpdateTest, AnUpdateBeyondTheLimitIsAppliedButRaisesCode56) {
    InsUnit& u = AtRest(1);
    HoldWithUpdateNorth(u, 3.2);
    // Sets the request that the H key would have made.
    u.PositionUpdateRequest = 1;
    PositionUpdateRequests(u);
    EXPECT_NEAR(u.PresentPosition[0], kLat + 3.2 / 60.0, 1e-12);
    EXPECT_EQ(u.StatusNumber, 5);  // not reset
    EXPECT_EQ(u.HoldLight, 0);

    CheckCorrectionLimit(u);
    EXPECT_EQ(CodeKind(u, 6, 56), 2u);
    // The excess is remembered, so that later checks can tell a new maximum from a smaller one.
    EXPECT_NEAR(u.LastCorrCheckDist, SizeNm(u), 1e-12);
}

TEST_F(PositionUpdateTest, Code56IsRaisedAtEachNewMaximumAndClearedOnce) {
    InsUnit& u = AtRest(1);
    u.PositionCorrection[0] = 4.0 / 60.0;
    u.PresentPosition[0] = kLat + 4.0 / 60.0;
    CheckCorrectionLimit(u);
    EXPECT_EQ(CodeKind(u, 6, 56), 2u);
    const double first = u.LastCorrCheckDist;
    EXPECT_NEAR(first, 4.0, 0.05);

    // Marked down by hand: a smaller excess leaves it so, a new maximum raises it again.
    SetCodeKind(u, 6, 56, 1);
    // 3.5 NM is still over the 3 NM limit but below the 4 NM already recorded, so the code is not
    // raised again.
    u.PresentPosition[0] = kLat + 3.5 / 60.0;
    CheckCorrectionLimit(u);
    EXPECT_EQ(CodeKind(u, 6, 56), 1u);
    EXPECT_EQ(u.LastCorrCheckDist, first);
    u.PresentPosition[0] = kLat + 5.0 / 60.0;
    CheckCorrectionLimit(u);
    EXPECT_EQ(CodeKind(u, 6, 56), 2u);
    EXPECT_NEAR(u.LastCorrCheckDist, 5.0, 0.05);

    // Back within the limit, the code drops to kind 1 and the recorded maximum returns to zero,
    // which marks the excess as dealt with.
    u.PresentPosition[0] = kLat + 2.0 / 60.0;
    CheckCorrectionLimit(u);
    EXPECT_EQ(CodeKind(u, 6, 56), 1u);
    EXPECT_EQ(u.LastCorrCheckDist, 0.0);
    // The kind comes first here but last in SetCodeKind.
    RaiseCode(u, 2, 6, 56);
    CheckCorrectionLimit(u);  // within the limit and already reported: left alone
    EXPECT_EQ(CodeKind(u, 6, 56), 2u);
}

TEST_F(PositionUpdateTest, HoldFillsTheBufferAtTheNextNavUpdateAndEmptiesItWhenReleased) {
    InsUnit& u = AtRest(1);
    u.RawPosition[0] = 46.0;
    u.PositionCorrection[0] = 0.01;
    u.PresentPosition[0] = 46.01;
    KeyPress(u, H);
    EXPECT_EQ(u.HoldLight, 1);
    // The key only leaves a request; PositionUpdateRequests fills the buffer with raw latitude and
    // longitude, then present latitude and longitude.
    EXPECT_EQ(u.UpdateRefreshRequest, 1u);
    PositionUpdateRequests(u);
    EXPECT_EQ(u.UpdateRefreshRequest, 0u);
    EXPECT_EQ(u.UpdateBuffer[0], 46.0);
    EXPECT_EQ(u.UpdateBuffer[1], kLon);
    EXPECT_EQ(u.UpdateBuffer[2], 46.01);
    EXPECT_EQ(u.UpdateBuffer[3], kLon);

    // No update is pending, so this press releases HOLD and empties the buffer at once, without
    // waiting for a NAV update.
    KeyPress(u, H);
    EXPECT_EQ(u.HoldLight, 0);
    for (double v : u.UpdateBuffer) EXPECT_EQ(v, 0.0);
}

// A unit selecting DME station 2, `nm` north of it.
class DmeCheckTest : public PositionUpdateTest {
protected:
    static InsUnit& Selecting(uint32_t id, double nm) {
        InsUnit& u = AtRest(id);
        u.NavDisplayKind = 4;
        // Selection 1 reads its station number from UpdateFlag, and the number indexes the station
        // tables directly.
        u.UpdateFlag = 2;
        u.DmeDefined[2] = 1;
        u.DmeElevation[2] = 2;  // 2000 ft
        u.DmeStations[2][0] = kLat - nm / 60.0;
        u.DmeStations[2][1] = kLon;
        // A negative reading means no reception.
        u.SimDme = -1.0;
        return u;
    }
    static double GroundNm(const InsUnit& u) {
        return ins::GcDistance({u.PresentPosition[0], u.PresentPosition[1]},
                               {u.DmeStations[2][0], u.DmeStations[2][1]});
    }
};

TEST_F(DmeCheckTest, WithoutReceptionAStationInRangeWaits) {
    struct Case {
        double nm;
        // The check returns 1 for accepted, 0 for waiting and -1 for refused.
        int expected;
    } cases[] = {{50.0, 0}, {199.0, 0}, {201.0, -1}};
    for (const Case& c : cases) {
        InsUnit& u = Selecting(1, c.nm);
        ASSERT_NEAR(GroundNm(u), c.nm, 0.5);
        EXPECT_EQ(DmeStationCheck(u, 1), c.expected) << c.nm;
    }
}

TEST_F(DmeCheckTest, AReadingWithinFiveMilesOfTheSlantCorrectedDistanceIsAccepted) {
    fake_host::state().vars[73] = 10000.0;  // metres
    struct Case {
        double off_nm;
        // The 5 NM tolerance excludes its end: a reading 5.0 off is refused in either direction.
        int expected;
    } cases[] = {{0.0, 1}, {4.9, 1}, {-4.9, 1}, {5.0, -1}, {-5.0, -1}, {20.0, -1}};
    for (const Case& c : cases) {
        InsUnit& u = Selecting(1, 10.0);
        const double d = GroundNm(u);
        const double slant = ins::DmeSlantCorr(10000.0 * 3.28084, 2.0, d);
        ASSERT_GT(slant, 0.5);  // the correction matters at this height and distance
        u.SimDme = d + slant + c.off_nm;
        EXPECT_EQ(DmeStationCheck(u, 1), c.expected) << c.off_nm;
    }
    // The correction follows the host's altitude: the same reading judged on the ground is
    // more than 5 NM off.
    InsUnit& u = Selecting(1, 10.0);
    const double d = GroundNm(u);
    u.SimDme = d + ins::DmeSlantCorr(10000.0 * 3.28084, 2.0, d) + 4.0;
    EXPECT_EQ(DmeStationCheck(u, 1), 1);
    // At 10000 m the aircraft is about 5 NM above the station, which adds some 1.2 NM to a 10 NM
    // ground distance. With that correction gone, the reading is about 5.2 NM off instead of 4.
    fake_host::state().vars[73] = 0.0;
    EXPECT_EQ(DmeStationCheck(u, 1), -1);
}

TEST_F(DmeCheckTest, TheStationComesFromTheSelectionAsked) {
    InsUnit& u = Selecting(1, 50.0);
    u.UpdateFlag = 0;
    EXPECT_EQ(DmeStationCheck(u, 1), -1);
    // Selection 2 reads DmeSelections[1] and selection 3 reads DmeSelections[0], so the order is
    // crossed; selection 0 takes the TO slot. Selection 3 is still refused after this line, which
    // shows that the slots are not mixed up.
    u.DmeSelections[1] = 2;
    EXPECT_EQ(DmeStationCheck(u, 2), 0);
    EXPECT_EQ(DmeStationCheck(u, 3), -1);
    u.DmeSelections[0] = 2;
    EXPECT_EQ(DmeStationCheck(u, 3), 0);
    u.FromToDisplayB.ToSlot = 2;
    EXPECT_EQ(DmeStationCheck(u, 0), 0);
    u.FromToDisplayB.ToSlot = -1;
    EXPECT_EQ(DmeStationCheck(u, 0), -1);
}

TEST_F(DmeCheckTest, RefusedOnUnit3OutsideDmeNavOrForAnUndefinedStation) {
    InsUnit& u3 = Selecting(3, 50.0);
    EXPECT_EQ(DmeStationCheck(u3, 1), -1);
    InsUnit& u = Selecting(1, 50.0);
    EXPECT_EQ(DmeStationCheck(u, 1), 0);
    u.NavDisplayKind = 5;
    EXPECT_EQ(DmeStationCheck(u, 1), -1);
    // Put back so that the next refusal comes from the undefined station alone.
    u.NavDisplayKind = 4;
    u.DmeDefined[2] = 0;
    EXPECT_EQ(DmeStationCheck(u, 1), -1);
    u.UpdateFlag = 12;  // beyond the station table
    EXPECT_EQ(DmeStationCheck(u, 1), -1);
}

TEST_F(DmeCheckTest, ClearingTheSelectionEmptiesIt) {
    InsUnit& u = Selecting(1, 50.0);
    // Three different non-zero values, so a slot left untouched would show.
    u.DmeSelections[0] = 3;
    u.DmeSelections[1] = 4;
    u.DmeSelections[2] = 99;
    ClearDmeSelection(u, 7);
    EXPECT_EQ(u.UpdateFlag, 0u);
    for (uint32_t v : u.DmeSelections) EXPECT_EQ(v, 0u);
}

}  // namespace

// The alignment from status 9 to 0: its status states, NAV READY, the knob, the aircraft-moved
// freeze, a unit without a keyed position, and the position checks.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "tests/ins_modes/modes_fixture.h"

namespace {

using namespace modes_test;

class Alignment : public ModesTest {};

TEST_F(Alignment, StatusStatesFollowTheFigureToNavReadyAndTheKnobTakesTheUnitToNav) {
    InsUnit& u = AligningUnit(1);
    KeyInPosition(u, kHomeLat + 0.5 * kDegPerNm, kHomeLon);
    Frame(u);
    EXPECT_EQ(u.StatusState, kStatusAlign9);

    StatusReaches(u, 8);
    EXPECT_EQ(u.StatusState, kStatusAlign8);
    // The battery light test of an alignment started with the knob at ALIGN.
    EXPECT_EQ(u.BatTestLight, 1u);
    EXPECT_EQ(u.BatTestTick, kStartTick);
    StatusReaches(u, 7);
    EXPECT_EQ(u.StatusState, kStatusAlign7);
    StatusReaches(u, 6);
    EXPECT_EQ(u.StatusState, kStatusAlign6);
    EXPECT_EQ(u.AlignPosCheckDone, 1u);
    EXPECT_EQ(u.WarnLight, 0u);  // the keyed position is half a mile out: good enough
    EXPECT_EQ(u.NavReadyLight, 0u);

    StatusReaches(u, 5);
    EXPECT_EQ(u.StatusState, kStatusAlign50);
    EXPECT_EQ(u.NavReadyLight, 1u);
    EXPECT_EQ(u.NavDisplayKind, 5u);  // knob still at ALIGN
    EXPECT_NEAR(u.PositionError[0], 0.5 * kDegPerNm, 1e-9);
    EXPECT_NEAR(u.PositionError[1], 0.0, 1e-9);
    EXPECT_DOUBLE_EQ(u.Waypoints[0][0], u.RawPosition[0]);
    EXPECT_EQ(u.OperatingMode, kModeAlign);

    // The knob alone does not move the unit on while it stays at ALIGN, however long.
    for (int32_t figure : {4, 3, 2, 1, 0}) StatusReaches(u, figure);
    Frame(u);
    EXPECT_EQ(u.OperatingMode, kModeAlign);
    EXPECT_EQ(u.AlignComplete, 0u);
    EXPECT_DOUBLE_EQ(u.StoredPosition[0], u.RawPosition[0]);

    // Knob to NAV: NAV at the next update, and the alignment completes there.
    u.KnobPosition = static_cast<int32_t>(kModeNav);
    Frame(u);
    EXPECT_EQ(u.OperatingMode, kModeNav);
    EXPECT_EQ(PublishedMode(1), 3);
    EXPECT_EQ(u.NavReadyLight, 0u);
    EXPECT_EQ(u.NavEntryTick, kStartTick);
    EXPECT_EQ(u.NavTimePending, 1u);
    EXPECT_EQ(u.WaypointDefined[0], 1);
    EXPECT_EQ(u.NavDisplayKind, 4u);
    Frame(u);
    EXPECT_EQ(u.AlignComplete, 1u);
    EXPECT_EQ(u.OperatingMode, kModeNav);
}

TEST_F(Alignment, WithTheKnobAtNavTheUnitNavigatesFromNavReadyAndCompletesAtZero) {
    InsUnit& u = AligningUnit(1, static_cast<int32_t>(kModeNav));
    KeyInPosition(u, kHomeLat, kHomeLon);
    ToStatus6(u);
    // No battery light test with the knob beyond ALIGN.
    EXPECT_EQ(u.BatTestLight, 0u);
    ASSERT_EQ(u.OperatingMode, kModeAlign);

    StatusReaches(u, 5);
    EXPECT_EQ(u.OperatingMode, kModeNav);
    Frame(u);
    EXPECT_EQ(u.StatusState, kStatusAlign50);
    EXPECT_EQ(u.NavReadyLight, 1u);
    EXPECT_EQ(u.NavDisplayKind, 4u);
    EXPECT_EQ(u.NavReadyTime, plat::wall_time());

    for (int32_t figure : {4, 3, 2, 1}) StatusReaches(u, figure);
    EXPECT_EQ(u.AlignComplete, 0u);
    u.RawPosition[0] = kHomeLat + 0.001;  // what the navigation made of the position meanwhile
    StatusReaches(u, 0);
    EXPECT_EQ(u.AlignComplete, 1u);
    EXPECT_DOUBLE_EQ(u.StoredPosition[0], kHomeLat + 0.001);
    EXPECT_EQ(u.OperatingMode, kModeNav);
}

TEST_F(Alignment, TaxiingInNavAfterNavReadyCompletesTheAlignmentAtOnce) {
    InsUnit& u = AligningUnit(1, static_cast<int32_t>(kModeNav));
    KeyInPosition(u, kHomeLat, kHomeLon);
    ToStatus6(u);
    StatusReaches(u, 5);
    Frame(u);  // the first NAV update shows NAV READY
    StatusReaches(u, 3);
    ASSERT_EQ(u.OperatingMode, kModeNav);
    ASSERT_EQ(u.StatusState, kStatusAlign50);
    ASSERT_EQ(u.AlignComplete, 0u);
    SetHostPosition(kHomeLat + 0.0001, kHomeLon);
    Frame(u);
    EXPECT_EQ(u.AlignComplete, 1u);
    EXPECT_EQ(u.StatusNumber, 3);
    EXPECT_EQ(u.WarnLight, 0u);  // no code: taxiing after NAV READY is how a flight starts
}

struct MovedCase {
    const char* name;
    bool on_ground;
    uint32_t category;
    uint32_t code;
};

void PrintTo(const MovedCase& c, std::ostream* os) {
    *os << c.name;
}

class AlignmentMoved : public ModesTest, public ::testing::WithParamInterface<MovedCase> {};

TEST_P(AlignmentMoved, FreezesTheAlignmentWithItsCode) {
    const MovedCase& c = GetParam();
    InsUnit& u = AligningUnit(1);
    KeyInPosition(u, kHomeLat, kHomeLon);
    StatusReaches(u, 8);
    StatusReaches(u, 7);
    ASSERT_EQ(u.WarnLight, 0u);

    SetOnGround(c.on_ground);
    SetHostPosition(kHomeLat + 2e-5, kHomeLon);
    Frame(u);
    EXPECT_EQ(CodeKind(u, c.category, c.code), kCodeActive);
    EXPECT_EQ(u.ShownCategory, c.category);
    EXPECT_EQ(u.WarnLight, 1u);
    EXPECT_EQ(Byte(1, kWarn), 1);
    EXPECT_EQ(u.AlignComplete, 1u);

    // Frozen: the figure goes on, the alignment does not.
    StatusReaches(u, 6);
    EXPECT_EQ(u.StatusState, kStatusAlign7);
    StatusReaches(u, 5);
    EXPECT_EQ(u.NavReadyLight, 0u);

    // Moving on raises nothing more.
    AcknowledgeCodes(u);
    SetHostPosition(kHomeLat + 4e-5, kHomeLon);
    Frame(u);
    EXPECT_EQ(u.Codes.Rows[c.category].Count, 1);

    // The crew restarts the alignment: knob back to STBY, then ALIGN again from where it stands.
    u.KnobPosition = 1;
    ModeJump(u, kModeStandby);
    EXPECT_EQ(u.AlignComplete, 0u);
    EXPECT_EQ(CodeKind(u, c.category, c.code), 0u);
    EXPECT_EQ(u.WarnLight, 0u);
    u.KnobPosition = static_cast<int32_t>(kModeAlign);
    Frame(u);
    ASSERT_EQ(u.OperatingMode, kModeAlign);
    EXPECT_EQ(u.StatusState, kStatusAlign9);
    EXPECT_EQ(u.StatusNumber, 9);
    EXPECT_NEAR(u.RefSimPosition[0], kHomeLat + 4e-5, 1e-9);
    EXPECT_EQ(AircraftMoved(u), 0);
    KeyInPosition(u, kHomeLat + 4e-5, kHomeLon);
    StatusReaches(u, 8);
    EXPECT_EQ(u.StatusState, kStatusAlign8);
}

INSTANTIATE_TEST_SUITE_P(Alignment, AlignmentMoved,
                         ::testing::Values(MovedCase{"OnTheGround", true, 4, 57},
                                           MovedCase{"InTheAir", false, 2, 63}),
                         [](const ::testing::TestParamInfo<MovedCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(Alignment, AMoveAfterNavReadyWithTheKnobAtAlignFreezesToo) {
    InsUnit& u = AligningUnit(1);
    KeyInPosition(u, kHomeLat, kHomeLon);
    ToStatus6(u);
    StatusReaches(u, 5);
    StatusReaches(u, 4);
    SetHostPosition(kHomeLat, kHomeLon + 2e-5);
    Frame(u);
    EXPECT_EQ(CodeKind(u, 4, 57), kCodeActive);
    EXPECT_EQ(u.AlignComplete, 1u);
    EXPECT_EQ(u.NavReadyLight, 0u);  // an active code puts NAV READY out
}

TEST_F(Alignment, WithoutAKeyedPositionTheAlignmentWaitsAtStatus6) {
    InsUnit& u = AligningUnit(1, static_cast<int32_t>(kModeNav));
    ToStatus6(u);
    EXPECT_EQ(u.StatusState, kStatusAlign7);  // whose end figure is 6
    for (int i = 0; i < 10; ++i) Frame(u);
    EXPECT_EQ(u.StatusState, kStatusAlign7);
    EXPECT_EQ(u.NavReadyLight, 0u);
    EXPECT_EQ(u.OperatingMode, kModeAlign);  // the knob at NAV does not take it on
    EXPECT_EQ(ModeStep(u, +1), 0);
    EXPECT_EQ(u.WarnLight, 0u);

    // Keyed in now, the state moves on and the position is still checked.
    KeyInPosition(u, kHomeLat + 10 * kDegPerNm, kHomeLon);
    EXPECT_EQ(u.StatusState, kStatusAlign6);
    Frame(u);
    EXPECT_EQ(CodeKind(u, 4, 45), kCodeActive);
    EXPECT_EQ(u.WarnLight, 1u);
    Frame(u);
    EXPECT_EQ(u.Codes.Rows[4].Count, 1);
    StatusReaches(u, 5);
    EXPECT_EQ(u.OperatingMode, kModeNav);
}

TEST_F(Alignment, APositionKeyedInAtStatus6InTimeRaisesNothing) {
    InsUnit& u = AligningUnit(1);
    ToStatus6(u);
    KeyInPosition(u, kHomeLat + 2 * kDegPerNm, kHomeLon);
    Frame(u);
    EXPECT_EQ(u.WarnLight, 0u);
    EXPECT_EQ(u.AlignPosCheckDone, 1u);
    StatusReaches(u, 5);
    EXPECT_EQ(u.NavReadyLight, 1u);
    EXPECT_EQ(u.StatusState, kStatusAlign50);
}

struct CheckCase {
    const char* name;
    double keyed_north_nm;
    double sim_lat;
    double stored_north_nm;  // of the keyed position
    uint32_t elapsed_nav_ticks;
    uint32_t check_done;
    int passed;
    bool code45;
    bool code41;
};

void PrintTo(const CheckCase& c, std::ostream* os) {
    *os << c.name;
}

class PositionCheck : public ModesTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(PositionCheck, KeyedPositionAgainstHostAndStoredPosition) {
    const CheckCase& c = GetParam();
    SetHostPosition(c.sim_lat, kHomeLon);
    InsUnit& u = AligningUnit(1);
    KeyInPosition(u, c.sim_lat + c.keyed_north_nm * kDegPerNm, kHomeLon);
    u.StoredPosition[0] = u.RawPosition[0] + c.stored_north_nm * kDegPerNm;
    u.StoredPosition[1] = kHomeLon;
    u.ElapsedNavTime = c.elapsed_nav_ticks;
    u.AlignPosCheckDone = c.check_done;
    EXPECT_EQ(AlignPositionCheck(u), c.passed);
    EXPECT_EQ(CodeKind(u, 4, 45), c.code45 ? kCodeActive : 0u);
    EXPECT_EQ(CodeKind(u, 6, 41), c.code41 ? kCodeRecorded : 0u);
    EXPECT_EQ(u.AlignPosCheckDone, 1u);
    // Code 45 lights WARN; a recorded 41 alone lights it too, but records only.
    EXPECT_EQ(u.WarnLight, c.code45 || c.code41 ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Alignment, PositionCheck,
    ::testing::Values(CheckCase{"Close", 1.0, kHomeLat, 0.0, 0, 0, 1, false, false},
                      CheckCase{"ThreeMilesOut", 2.99, kHomeLat, 0.0, 0, 0, 1, false, false},
                      CheckCase{"FiveMilesOut", 5.0, kHomeLat, 0.0, 0, 0, 0, true, false},
                      CheckCase{"BeyondLatitude80", 0.0, 80.01, 0.0, 0, 0, 0, true, false},
                      CheckCase{"SouthOf80South", 0.0, -80.01, 0.0, 0, 0, 0, true, false},
                      CheckCase{"AtLatitude80", 0.0, 80.0, 0.0, 0, 0, 1, false, false},
                      CheckCase{"FarFromStored", 0.0, kHomeLat, 4.0, 0, 0, 1, false, true},
                      CheckCase{"FarFromStoredAfterTwoHoursOfNav", 0.0, kHomeLat, 4.0, 7200, 0, 1, false,
                                false},
                      CheckCase{"BeyondTheNavAllowance", 0.0, kHomeLat, 5.5, 7200, 0, 1, false, true},
                      CheckCase{"StoredAlreadyChecked", 0.0, kHomeLat, 40.0, 0, 1, 1, false, false}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

TEST_F(Alignment, PositionChecksPassOutsideAlignOrWithoutAKeyedPosition) {
    InsUnit& u = AligningUnit(1);
    u.RawPosition[0] = 10.0;  // far from everything
    EXPECT_EQ(AlignPositionCheck(u), 1);
    u.PositionEntered = 1;
    u.OperatingMode = kModeNav;
    EXPECT_EQ(AlignPositionCheck(u), 1);
    UnitsDisagreeCheck(u);
    EXPECT_EQ(u.WarnLight, 0u);
    EXPECT_EQ(u.AlignPosCheckDone, 0u);
}

TEST_F(Alignment, StoredPositionCheckAlsoRunsOnItsOwn) {
    InsUnit& u = Unit(2);
    u.RawPosition[0] = 45.0;
    u.StoredPosition[0] = 45.0 + 3.5 * kDegPerNm;
    StoredPositionCheck(u);
    EXPECT_EQ(CodeKind(u, 6, 41), kCodeRecorded);
    EXPECT_EQ(u.AlignPosCheckDone, 1u);
}

class UnitsDisagree : public ModesTest {
protected:
    // Unit 1 aligning with its position keyed in; units 2 and 3 in the given modes and figures.
    void Place(uint32_t mode2, int32_t status2, uint32_t mode3, int32_t status3) {
        u1_ = &AligningUnit(1);
        KeyInPosition(*u1_, kHomeLat, kHomeLon);
        Unit(2).OperatingMode = mode2;
        Unit(2).StatusNumber = status2;
        Unit(3).OperatingMode = mode3;
        Unit(3).StatusNumber = status3;
    }
    static void Raw(uint32_t id, double north_nm) {
        Unit(id).RawPosition[0] = kHomeLat + north_nm * kDegPerNm;
        Unit(id).RawPosition[1] = kHomeLon;
    }
    InsUnit* u1_ = nullptr;
};

TEST_F(UnitsDisagree, UnitsMoreThanPoint84MilesApartRaise43InBoth) {
    Place(kModeNav, 4, kModeAlign, 7);
    Raw(2, 0.9);
    Raw(3, 5.0);  // still aligning at status 7: not compared
    UnitsDisagreeCheck(*u1_);
    EXPECT_EQ(CodeKind(Unit(1), 6, 43), kCodeActive);
    EXPECT_EQ(CodeKind(Unit(2), 6, 43), kCodeActive);
    EXPECT_EQ(CodeKind(Unit(3), 6, 43), 0u);
    EXPECT_EQ(Unit(2).WarnLight, 1u);

    // Once they agree again the code is only recorded.
    Raw(2, 0.5);
    UnitsDisagreeCheck(*u1_);
    EXPECT_EQ(CodeKind(Unit(1), 6, 43), kCodeRecorded);
    EXPECT_EQ(CodeKind(Unit(2), 6, 43), kCodeRecorded);
}

TEST_F(UnitsDisagree, UnitsWithinPoint84MilesRaiseNothing) {
    Place(kModeNav, 4, kModeAlign, 5);
    Raw(2, 0.8);
    Raw(3, 0.3);
    UnitsDisagreeCheck(*u1_);
    for (uint32_t id = 1; id <= 3; ++id) EXPECT_EQ(CodeKind(Unit(id), 6, 43), 0u) << id;
    EXPECT_EQ(u1_->WarnLight, 0u);
}

TEST_F(UnitsDisagree, OnlyTheUnitsOfADisagreeingPairRaise43) {
    Place(kModeAlign, 5, kModeNav, 2);
    Raw(2, 0.8);
    Raw(3, -0.8);  // 1.6 miles from unit 2, while unit 1 is within reach of both
    UnitsDisagreeCheck(*u1_);
    EXPECT_EQ(CodeKind(Unit(1), 6, 43), 0u);
    EXPECT_EQ(CodeKind(Unit(2), 6, 43), kCodeActive);
    EXPECT_EQ(CodeKind(Unit(3), 6, 43), kCodeActive);
}

TEST_F(UnitsDisagree, OffAndStandbyUnitsAreNotCompared) {
    Place(kModeOff, 9, kModeStandby, 9);
    Raw(2, 30.0);
    Raw(3, -30.0);
    UnitsDisagreeCheck(*u1_);
    for (uint32_t id = 1; id <= 3; ++id) EXPECT_EQ(CodeKind(Unit(id), 6, 43), 0u) << id;
}

TEST_F(UnitsDisagree, RunAsPartOfThePositionCheckAtStatus6) {
    Place(kModeNav, 3, kModeOff, 9);
    Raw(2, 2.0);
    ToStatus6(*u1_);
    EXPECT_EQ(CodeKind(Unit(1), 6, 43), kCodeActive);
    EXPECT_EQ(CodeKind(Unit(2), 6, 43), kCodeActive);
    EXPECT_EQ(u1_->StatusState, kStatusAlign6);
}

struct MoveCase {
    const char* name;
    double dlat;
    double ref_lon;
    double sim_lon;
    int moved;
};

void PrintTo(const MoveCase& c, std::ostream* os) {
    *os << c.name;
}

class MovedTest : public ModesTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MovedTest, ComparesWithThePositionAtAlignEntry) {
    const MoveCase& c = GetParam();
    InsUnit& u = Unit(1);
    u.RefSimPosition[0] = 45.0;
    u.RefSimPosition[1] = c.ref_lon;
    u.Sim.Latitude = 45.0 + c.dlat;
    u.Sim.Longitude = c.sim_lon;
    EXPECT_EQ(AircraftMoved(u), c.moved);
}

INSTANTIATE_TEST_SUITE_P(
    Alignment, MovedTest,
    ::testing::Values(MoveCase{"Still", 0.0, 10.0, 10.0, 0}, MoveCase{"JitterNorth", 0.9e-5, 10.0, 10.0, 0},
                      MoveCase{"North", 1.1e-5, 10.0, 10.0, 1}, MoveCase{"South", -1.1e-5, 10.0, 10.0, 1},
                      MoveCase{"East", 0.0, 10.0, 10.000011, 1},
                      MoveCase{"WestJitter", 0.0, 10.0, 9.999991, 0},
                      MoveCase{"OnTheDateLine", 0.0, 180.0, -180.0, 0},
                      MoveCase{"AcrossTheDateLine", 0.0, 179.99999, -179.99999, 1}),
    [](const ::testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

// The whole alignment on the host's clock: heater, the status progress and NAV READY. The status
// figure itself is counted by the status progress of the unit's periodic tasks.
TEST_F(Alignment, FromStandbyToNavReadyOnTheHostClock) {
    InsUnit& u = SwitchOn(1, static_cast<int32_t>(kModeAlign));
    while (u.OperatingMode == kModeStandby && HostTick() < kStartTick + 200) Second(u);
    ASSERT_EQ(u.OperatingMode, kModeAlign);
    const uint32_t align_tick = HostTick();
    EXPECT_EQ(align_tick, kStartTick + 145);
    KeyInPosition(u, kHomeLat, kHomeLon);

    for (int s = 0; s < 140; ++s) Second(u);

    // 126 + 31 + 255 + 255 s at the alignment rates, one figure at a time; a rate that is not
    // exactly 1 / n can take a second more per figure.
    while (!u.NavReadyLight && HostTick() < align_tick + 800) Second(u);
    EXPECT_EQ(u.StatusNumber, 5);
    EXPECT_GE(HostTick() - align_tick, 666u);
    EXPECT_LE(HostTick() - align_tick, 672u);
    EXPECT_EQ(u.StatusState, kStatusAlign50);
    // 40 s a figure down to 0, where a unit at ALIGN waits for its knob.
    for (int s = 0; s < 205; ++s) Second(u);
    EXPECT_EQ(u.StatusNumber, 0);
    EXPECT_EQ(u.OperatingMode, kModeAlign);
    u.KnobPosition = static_cast<int32_t>(kModeNav);
    Second(u);
    Second(u);
    EXPECT_EQ(u.OperatingMode, kModeNav);
    EXPECT_EQ(u.AlignComplete, 1u);
}

TEST_F(Alignment, WithoutAPositionTheFigureRestsAt6OnTheHostClock) {
    InsUnit& u = AligningUnit(1, static_cast<int32_t>(kModeNav));
    for (int s = 0; s < 140; ++s) Second(u);
    for (int s = 0; s < 1000; ++s) Second(u);
    EXPECT_EQ(u.StatusNumber, 6);
    EXPECT_EQ(u.StatusState, kStatusAlign7);
    EXPECT_EQ(u.OperatingMode, kModeAlign);
}

}  // namespace

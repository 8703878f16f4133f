// The alignment as the crew does it: the MSU knob with its pull, the present position keyed in on
// the POS page, NAV READY, the knob to NAV, and the knob back to OFF.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "ins/computer/controls.h"
#include "ins/computer/key_front.h"
#include "tests/ins_modes/modes_fixture.h"

namespace {

using namespace modes_test;

class CrewAlignment : public ModesTest {
protected:
    static void Keys(InsUnit& u, std::initializer_list<uint32_t> keys) {
        for (uint32_t k : keys) KeyPress(u, k);
    }
    // N 45 00.0 E 010 00.0 plus `north_tenths` tenths of a minute of latitude.
    static void KeyPresentPosition(InsUnit& u, uint32_t north_tenths) {
        while (u.DataSelector < 3) DataSelStep(u, +1);
        Keys(u, {2, 4, 5, 0, north_tenths / 10, north_tenths % 10, kKeyInsert});  // 2: N on the CDU
        Keys(u, {6, 0, 1, 0, 0, 0, 0, kKeyInsert});
    }
};

TEST_F(CrewAlignment, KnobAndKeysTakeTheUnitFromOffToNav) {
    InsUnit& u = Unit(1);
    u.Present = 1;
    ModeKnobTurn(u, kStepRight);
    ASSERT_EQ(u.OperatingMode, kModeStandby);
    EXPECT_EQ(ins_state.RunFlag, 1u);

    // On from STBY only with the knob pulled; the mode follows once the heater is done.
    ModeKnobTurn(u, kStepRight);
    EXPECT_EQ(u.KnobPosition, 1);
    ModeKnobPull(u, 1);
    ModeKnobTurn(u, kStepRight);
    EXPECT_EQ(u.KnobPosition, 2);
    EXPECT_EQ(u.OperatingMode, kModeStandby);
    for (int s = 0; s < 145; ++s) Second(u);
    ASSERT_EQ(u.OperatingMode, kModeAlign);
    EXPECT_EQ(HostTick(), kStartTick + 145);

    KeyPresentPosition(u, 3);  // 0.3 NM north of the aircraft
    EXPECT_EQ(u.PositionEntered, 1u);
    EXPECT_NEAR(u.RawPosition[0], kHomeLat + 0.3 * kDegPerNm, 1e-4);
    EXPECT_NEAR(u.RawPosition[1], kHomeLon, 1e-4);

    for (int32_t figure : {8, 7, 6}) StatusReaches(u, figure);
    EXPECT_EQ(u.StatusState, kStatusAlign6);
    EXPECT_EQ(u.WarnLight, 0u);
    StatusReaches(u, 5);
    EXPECT_EQ(u.NavReadyLight, 1u);

    ModeKnobTurn(u, kStepRight);
    EXPECT_EQ(u.KnobPosition, 3);
    EXPECT_EQ(u.OperatingMode, kModeNav);
    EXPECT_EQ(PublishedMode(1), 3);
    EXPECT_EQ(u.NavReadyLight, 0u);
    // Slot 0 holds the position of NAV READY; the first leg 0 -> 1 waits for waypoint 1.
    EXPECT_EQ(u.WaypointDefined[0], 1);
    EXPECT_NEAR(u.Waypoints[0][0], kHomeLat + 0.3 * kDegPerNm, 1e-4);
    EXPECT_EQ(u.SteerValid, 0u);
}

TEST_F(CrewAlignment, KeyedFarFromTheAircraftGives45AndTheAlignmentGoesOn) {
    InsUnit& u = AligningUnit(1);
    KeyPresentPosition(u, 50);  // 5 NM north
    for (int32_t figure : {8, 7, 6}) StatusReaches(u, figure);
    EXPECT_EQ(CodeKind(u, 4, 45), kCodeActive);
    EXPECT_EQ(u.StatusState, kStatusAlign6);
    StatusReaches(u, 5);
    EXPECT_EQ(u.StatusState, kStatusAlign50);
}

TEST_F(CrewAlignment, KnobLeftFromNavReturnsToAlignThreeSecondsLater) {
    InsUnit& u = AligningUnit(1, static_cast<int32_t>(kModeNav));
    KeyPresentPosition(u, 0);
    for (int32_t figure : {8, 7, 6, 5}) StatusReaches(u, figure);
    ASSERT_EQ(u.OperatingMode, kModeNav);
    Frame(u);
    ModeKnobTurn(u, kStepLeft);
    EXPECT_EQ(u.KnobPosition, 2);
    EXPECT_EQ(u.OperatingMode, kModeNav);
    plat::standin::advance_ms(2000);
    Frame(u);
    EXPECT_EQ(u.OperatingMode, kModeNav);
    plat::standin::advance_ms(1000);
    Frame(u);
    EXPECT_EQ(u.OperatingMode, kModeAlign);
    EXPECT_EQ(u.NavReadyLight, 1u);  // still below status 6
    EXPECT_EQ(u.NavTimePending, 0u);
}

TEST_F(CrewAlignment, KnobToOffFromStandbyStopsTheLastUnitAtOnce) {
    InsUnit& u = Unit(2);
    u.Present = 1;
    ModeKnobTurn(u, kStepRight);
    ASSERT_EQ(ins_state.RunFlag, 1u);
    ModeKnobTurn(u, kStepLeft);
    EXPECT_EQ(u.KnobPosition, 0);
    EXPECT_EQ(u.OperatingMode, kModeOff);
    EXPECT_EQ(ins_state.RunFlag, 0u);
    EXPECT_EQ(Byte(2, kOn), 0);
}

}  // namespace

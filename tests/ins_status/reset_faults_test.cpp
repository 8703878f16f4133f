// The OFF reset of a unit and its random failures: scheduling at switch-on, the NAV timers, the
// latch and its recovery, and the injected faulty unit.
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "ins/computer/codes.h"
#include "ins/computer/positions.h"
#include "tests/ins_status/status_fixture.h"

namespace status_test {
namespace {

// Drives single units through switch-on, alignment, NAV and OFF, and checks what a reset clears,
// what it keeps and when random failures strike. FillTheRecord and ExpectTheReset belong together:
// the first marks fields of both sorts, the second expects them cleared or kept. Failures are held
// as due ticks, where 0 means none is pending; Second moves time on by one second and lets the due
// ones act. A position fault on the ground is latched first, and FaultRecover turns the latch into
// a faulty unit three seconds later. Unit counts from 1 here.
class ResetFaults : public StatusTest {
protected:
    // A unit aligned the quick way and navigating, its knob at NAV.
    static InsUnit& NavigatingUnit(uint32_t id) {
        // The order matters: the position is keyed in during alignment, the status comes down to 6
        // and then 5, and the next frame takes the unit into NAV because its knob already stands
        // there.
        InsUnit& u = AligningUnit(id, kKnobNav);
        KeyInPosition(u, kHomeLat, kHomeLon);
        ToStatus6(u);
        StatusReaches(u, 5);
        Frame(u);
        EXPECT_EQ(u.OperatingMode, kModeNav);
        return u;
    }

    // Gives fields of every sort a value that a reset would visibly change, so ExpectTheReset can
    // tell a cleared field from one that was empty all along.
    static void FillTheRecord(InsUnit& u) {
        std::strcpy(u.LeftDisplay.Text, "45000");
        std::strcpy(u.RightDisplay.Text, "010000");
        u.LeftDisplay.LetterSelector = 1;
        u.RightDisplay.LDot2 = 1;
        std::strcpy(u.FromToDisplayB.Text, "23");
        for (uint32_t* counts : {u.LeftDisplay.ChangeCount, u.RightDisplay.ChangeCount,
                                 u.FromToDisplayA.ChangeCount, u.FromToDisplayB.ChangeCount}) {
            // Starting each slot at a known value of 1000 or more lets the reset be checked for
            // counting on; counters set back to 0 would fall below it.
            for (int s = 0; s < kCduSlots; ++s) counts[s] = 1000 + static_cast<uint32_t>(s);
        }
        u.Waypoints[3][0] = 50.0;
        u.Waypoints[3][1] = 8.0;
        u.WaypointDefined[3] = 1;
        u.DmeStations[2][0] = 46.0;
        u.DmeStations[2][1] = 9.0;
        u.DmeElevation[2] = 12;
        u.DmeDefined[2] = 1;
        u.UpdateFlag = 3;
        u.KeyHeld[3] = 1;
        u.ShownValues[4] = 123.0;
        u.EnteredPosition[0] = 45.0;
        u.PositionCorrection[0] = 0.01;
        u.DriftLastTick = 77;
        u.DriftDistance = 500.0;
        u.DriftRate = 0.3;
        u.LegFrom = 1;
        u.LegTo = 2;
        u.DesiredTrack = 270.0;
        u.HoursFigure = 2.5;
        u.CorrectionTarget[0] = 0.02;
        u.StatusCounter = 4.5;
        u.NavFailTick = 9000;
        u.RandomSeed2 = 777;
        u.OperatingTime = 36000;
        u.Brightness = 3;
        u.DataSelector = 5;
        // Raw and stored positions differ on purpose, so the check can tell which one the present
        // position is taken from after the reset.
        u.RawPosition[0] = 45.01;
        u.StoredPosition[0] = 44.99;
        // Two codes with different fates: the recorded file code 81 must survive the reset, and
        // the active code 45 must go.
        RaiseCode(u, kCodeRecorded, 8, 81);
        RaiseCode(u, kCodeActive, 4, 45);
    }

    // Holds for a unit prepared by FillTheRecord and then switched off, whichever way it reached
    // OFF; the values compared are the ones set there.
    static void ExpectTheReset(const InsUnit& u) {
        EXPECT_EQ(u.OperatingMode, kModeOff);
        EXPECT_EQ(u.StatusState, kStatusOff);
        EXPECT_EQ(u.StatusNumber, 9);
        EXPECT_EQ(PublishedStatus(u.UnitId), 9);
        EXPECT_EQ(u.NavDisplayKind, 0u);
        // WARN: the kept file code is shown again, as at every system stop.
        EXPECT_EQ(Byte(u.UnitId, kAlert), 0);
        EXPECT_EQ(Byte(u.UnitId, kUpdateFlag), 0);
        // Texts, letters and dots are gone; the change counters went on counting.
        EXPECT_STREQ(u.LeftDisplay.Text, "");
        EXPECT_STREQ(u.RightDisplay.Text, "");
        EXPECT_STREQ(u.FromToDisplayB.Text, "");
        EXPECT_EQ(u.LeftDisplay.LetterSelector, 0u);
        EXPECT_EQ(u.RightDisplay.LDot2, 0u);
        for (const uint32_t* counts : {u.LeftDisplay.ChangeCount, u.RightDisplay.ChangeCount,
                                       u.FromToDisplayA.ChangeCount, u.FromToDisplayB.ChangeCount}) {
            // Clearing a text is itself a change, so each slot's counter must have moved past its
            // starting value.
            for (int s = 0; s < kCduSlots; ++s) EXPECT_GT(counts[s], 1000u + static_cast<uint32_t>(s));
        }
        EXPECT_EQ(u.WaypointDefined[3], 0);
        EXPECT_EQ(u.Waypoints[3][0], 0.0);
        EXPECT_EQ(u.UpdateFlag, 0u);
        EXPECT_EQ(u.KeyHeld[3], 0);
        EXPECT_EQ(u.ShownValues[4], 0.0);
        EXPECT_EQ(u.EnteredPosition[0], 0.0);
        EXPECT_EQ(u.PositionCorrection[0], 0.0);
        EXPECT_EQ(u.DriftLastTick, 0);
        EXPECT_EQ(u.DriftDistance, 0.0);
        EXPECT_EQ(u.DriftRate, 0.0);
        EXPECT_EQ(u.LegFrom, 0);
        EXPECT_EQ(u.DesiredTrack, 0.0);
        EXPECT_EQ(u.HoursFigure, 0.0);
        EXPECT_EQ(u.CorrectionTarget[0], 0.0);
        EXPECT_EQ(u.StatusCounter, 0.0);
        EXPECT_EQ(CodeKind(u, 4, 45), 0u);
        EXPECT_EQ(u.AlignComplete, 0u);
        EXPECT_EQ(u.PositionEntered, 0u);
        // Kept.
        EXPECT_EQ(u.DmeDefined[2], 1);
        EXPECT_EQ(u.DmeStations[2][0], 46.0);
        EXPECT_EQ(u.DmeElevation[2], 12);
        EXPECT_EQ(CodeKind(u, 8, 81), kCodeRecorded);
        EXPECT_EQ(u.NavFailTick, 9000u);
        EXPECT_EQ(u.RandomSeed2, 777u);
        // The running operating period may be added at OFF, so the time can grow but must not fall
        // below 36000.
        EXPECT_GE(u.OperatingTime, 36000u);
        EXPECT_EQ(u.Brightness, 3);
        EXPECT_EQ(u.DataSelector, 5u);
        EXPECT_EQ(u.StoredPosition[0], 44.99);
        // The present position is taken again from the raw one, 45.01, and not from the stored
        // 44.99.
        EXPECT_EQ(u.PresentPosition[0], u.RawPosition[0]);
        EXPECT_EQ(u.Present, 1u);
    }
};

TEST_F(ResetFaults, TheKnobToOffFromStandbyResetsTheUnitButKeepsWhatItCarries) {
    InsUnit& u = SwitchOn(1, kKnobStby);
    Second(u);
    FillTheRecord(u);
    u.KnobPosition = kKnobOff;
    // This goes through the ordinary mode step, which has to notice the knob at OFF by itself; the
    // next test jumps to the mode directly.
    ASSERT_EQ(ModeStep(u, -1), 1);
    ExpectTheReset(u);
    EXPECT_EQ(u.PowerState, 0);
}

TEST_F(ResetFaults, ANavigatingUnitSwitchedOffLosesItsWaypointsButNotItsStations) {
    InsUnit& u = NavigatingUnit(1);
    for (int s = 0; s < 5; ++s) Second(u);
    FillTheRecord(u);
    u.KnobPosition = kKnobOff;
    ModeJump(u, kModeOff);
    ExpectTheReset(u);
    EXPECT_EQ(u.RawPosition[0], 45.01);
    // Switched on again, the unit starts from its stored position and a fresh status.
    SwitchOn(1, kKnobStby);
    // Switching on is not enough by itself: the unit is expected in standby after a second has
    // run.
    Second(u);
    EXPECT_EQ(u.OperatingMode, kModeStandby);
    EXPECT_EQ(u.StatusNumber, 9);
    EXPECT_EQ(u.DmeDefined[2], 1);
}

TEST_F(ResetFaults, WarnAndAlertGoOutAtOff) {
    InsUnit& u = NavigatingUnit(1);
    RaiseCode(u, kCodeActive, 4, 45);
    u.AlertLight = 1;
    u.AlertBlink = 1;
    // Sets the published byte as well, since the check at OFF covers both the unit's own lights
    // and what is published.
    ShmSetAlert(1, 1);
    // Makes sure WARN was really lit before, or finding it dark afterwards would prove nothing.
    ASSERT_EQ(Byte(1, kWarn), 1);
    u.KnobPosition = kKnobOff;
    ModeJump(u, kModeOff);
    EXPECT_EQ(u.WarnLight, 0u);
    EXPECT_EQ(Byte(1, kWarn), 0);
    EXPECT_EQ(u.AlertLight + u.AlertBlink, 0u);
    EXPECT_EQ(Byte(1, kAlert), 0);
    EXPECT_EQ(Byte(1, kOn), 0);
}

// A power state of -1 marks a failed unit. An ordinary switch-off ends at 0, but the reset must
// not turn a failure into that.
TEST_F(ResetFaults, AFailedUnitStaysFailedThroughTheReset) {
    InsUnit& u = SwitchOn(1, kKnobStby);
    u.PowerState = -1;
    u.KnobPosition = kKnobOff;
    ModeStep(u, -1);
    EXPECT_EQ(u.PowerState, -1);
}

// ---------------------------------------------------------------- scheduling

// The stand-in's performance counter moves by whole milliseconds, 10000 counts each, so every
// draw is 0 here: a seed within the window of 0 schedules its failure for now.
// Each failure is scheduled when its draw (0..999) lies within 10 (navigation) or 15 (steering,
// position) of its seed: over many switch-ons about 19 and 29 in a thousand, each due within the
// next 16 hours.
TEST_F(ResetFaults, SwitchingOnSchedulesTheFailuresWhoseDrawMeetsTheirSeed) {
    // 4000 rounds take the seed through 0 to 999 four times, giving about 4000 * 19 / 1000 = 76
    // navigation failures and 116 of each of the other two; the tolerances allow for chance.
    constexpr int kSwitchOns = 4000;
    int nav = 0, steer = 0, position = 0;
    for (int i = 0; i < kSwitchOns; ++i) {
        InsUnit& u = Unit(1);
        // Each round begins at OFF so that SwitchOn is a real switching on. OFF keeps a pending
        // NavFailTick, so the switch-on must schedule afresh, or old ticks would be counted again
        // and again.
        u.KnobPosition = kKnobOff;
        ModeJump(u, kModeOff);
        u.RandomSeed1 = u.RandomSeed2 = u.RandomSeed3 = static_cast<uint32_t>(i % 1000);
        // Draws depend on the clock; with time standing still they would repeat from round to
        // round.
        plat::standin::advance_ms(1000);
        SwitchOn(1, kKnobStby);
        for (uint32_t due : {u.NavFailTick, u.SteerOffsetTick, u.PositionFaultTick}) {
            if (due == 0) continue;
            EXPECT_GE(due, HostTick());
            // 57600 is 16 hours of 3600 seconds.
            EXPECT_LE(due, HostTick() + 57600);
        }
        nav += u.NavFailTick != 0 ? 1 : 0;
        steer += u.SteerOffsetTick != 0 ? 1 : 0;
        position += u.PositionFaultTick != 0 ? 1 : 0;
    }
    EXPECT_NEAR(nav, kSwitchOns * 19 / 1000, 35);
    EXPECT_NEAR(steer, kSwitchOns * 29 / 1000, 45);
    EXPECT_NEAR(position, kSwitchOns * 29 / 1000, 45);
}

// All three kinds are asked for directly, without a switch-on, and each has its own due tick, so
// the sum covers every one.
TEST_F(ResetFaults, AUnitWhoseMsuIsNotOnAPanelGetsNoFailure) {
    InsUnit& u = Unit(2);
    u.Present = 0;
    u.Tick = 100;
    u.RandomSeed1 = u.RandomSeed2 = u.RandomSeed3 = 0;
    ScheduleRandomFault(u, RandomFault::NavigationFailure);
    ScheduleRandomFault(u, RandomFault::SteeringOffset);
    ScheduleRandomFault(u, RandomFault::PositionFault);
    EXPECT_EQ(u.NavFailTick + u.SteerOffsetTick + u.PositionFaultTick, 0u);
}

// With the parking brake set, switching on counts as a new start: even the failed power state goes
// back to 0, along with the steering offset and the injected fault.
TEST_F(ResetFaults, SwitchingOnParkedClearsTheFailureOfTheLastFlight) {
    fake_host::state().vars[323] = 32767.0;  // parking brake set
    InsUnit& u = Unit(1);
    u.PowerState = -1;
    u.SteerOffset = 5;
    u.FaultOffset[0] = 2.0;
    u.GroundSpeedOffset = 40.0;
    u.FaultLatched = 1;
    SwitchOn(1, kKnobStby);
    EXPECT_EQ(u.PowerState, 0);
    EXPECT_EQ(u.SteerOffset, 0);
    EXPECT_EQ(u.FaultOffset[0], 0.0);
    EXPECT_EQ(u.GroundSpeedOffset, 0.0);
    EXPECT_EQ(u.FaultLatched, 0u);
}

// Without the parking brake the steering offset lives on, but the faulty unit's offsets and its
// pending tick are dropped all the same.
TEST_F(ResetFaults, SwitchingOnUnparkedKeepsTheSteeringOffsetButNotTheInjectedFault) {
    InsUnit& u = Unit(1);
    u.SteerOffset = 5;
    u.FaultOffset[0] = 2.0;
    u.GroundSpeedOffset = 40.0;
    u.FaultyUnitTick = 7000;
    SwitchOn(1, kKnobStby);
    EXPECT_EQ(u.SteerOffset, 5);
    EXPECT_EQ(u.FaultOffset[0], 0.0);
    EXPECT_EQ(u.GroundSpeedOffset, 0.0);
    EXPECT_EQ(u.FaultyUnitTick, 0u);
}

// ---------------------------------------------------------------- NAV timers

TEST_F(ResetFaults, ANavigationFailureShutsTheUnitDownTwoMinutesLater) {
    InsUnit& u = NavigatingUnit(1);
    // Due in two seconds: the first Second must pass without effect and the second must raise the
    // code.
    u.NavFailTick = HostTick() + 2;
    Second(u);
    EXPECT_EQ(CodeKind(u, 1, 38), 0u);
    Second(u);
    EXPECT_EQ(CodeKind(u, 1, 38), kCodeActive);
    EXPECT_EQ(u.WarnLight, 1u);
    // The tick is cleared when it fires, so the failure strikes once; the shutdown then runs on a
    // tick of its own.
    EXPECT_EQ(u.NavFailTick, 0u);
    EXPECT_EQ(u.ShutdownTick, HostTick() + 120);
    // 119 seconds leave the unit in NAV, and the 120th takes it to OFF.
    for (int s = 0; s < 119; ++s) Second(u);
    EXPECT_EQ(u.OperatingMode, kModeNav);
    Second(u);
    EXPECT_EQ(u.OperatingMode, kModeOff);
    EXPECT_EQ(u.PowerState, -1);
    EXPECT_EQ(PublishedMode(1), static_cast<int32_t>(kModeOff));
    EXPECT_EQ(u.StatusNumber, 9);
    // The knob still stands at NAV, but a failed unit does not come back.
    for (int s = 0; s < 10; ++s) Second(u);
    EXPECT_EQ(u.OperatingMode, kModeOff);
}

// Both ticks fall due while the unit is still aligning. They must neither raise their codes nor be
// used up: NavFailTick is still pending at the end.
TEST_F(ResetFaults, TheFailureTimersWaitForNav) {
    InsUnit& u = AligningUnit(1, kKnobNav);
    u.NavFailTick = HostTick() + 1;
    u.PositionFaultTick = HostTick() + 1;
    for (int s = 0; s < 5; ++s) Second(u);
    EXPECT_EQ(CodeKind(u, 1, 38), 0u);
    EXPECT_EQ(CodeKind(u, 2, 63), 0u);
    EXPECT_NE(u.NavFailTick, 0u);
}

TEST_F(ResetFaults, TheSteeringOffsetIsZeroOrThreeToNineDegrees) {
    InsUnit& u = NavigatingUnit(1);
    u.SteerOffsetTick = HostTick() + 1;
    Second(u);
    EXPECT_EQ(u.SteerOffsetTick, 0u);
    // The sign is taken off first because the offset may go to either side; magnitudes of 1 and 2
    // must not occur.
    const int32_t magnitude = u.SteerOffset < 0 ? -u.SteerOffset : u.SteerOffset;
    EXPECT_TRUE(magnitude == 0 || (magnitude >= 3 && magnitude <= 9)) << u.SteerOffset;
}

TEST_F(ResetFaults, APositionFaultOnTheGroundWaitsForTheLiftOffThenTheUnitTurnsFaulty) {
    plat::standin::set_whole_ms_counter(true);
    InsUnit& u = NavigatingUnit(1);
    u.PositionFaultTick = HostTick() + 1;
    Second(u);
    EXPECT_EQ(CodeKind(u, 2, 63), kCodeActive);
    EXPECT_EQ(u.FaultLatched, 1u);
    // On the ground the fault is latched without a due tick, so the 30 seconds that follow must
    // change nothing.
    EXPECT_EQ(u.FaultyUnitTick, 0u);
    for (int s = 0; s < 30; ++s) Second(u);
    EXPECT_NE(u.StatusState, kStatusFaultyUnit);

    // Called directly in place of a lift-off: it releases the latch and sets the tick three
    // seconds ahead, so two seconds show nothing and the third makes the unit faulty.
    FaultRecover(u);  // lift-off
    EXPECT_EQ(u.FaultLatched, 0u);
    EXPECT_EQ(u.FaultyUnitTick, HostTick() + 3);
    Second(u);
    Second(u);
    EXPECT_NE(u.StatusState, kStatusFaultyUnit);
    Second(u);
    EXPECT_EQ(u.StatusState, kStatusFaultyUnit);
    for (uint32_t code : {13u, 14u, 15u, 63u}) EXPECT_EQ(CodeKind(u, 2, code), kCodeActive) << code;
    // The offsets from their draws: 1 to 79 knots (63 for a draw of 0), 2.5 to 14.9 degrees of
    // latitude and 0.5 to 17.9 of longitude, each with its sign.
    const double gs = std::fabs(u.GroundSpeedOffset), lat = std::fabs(u.FaultOffset[0]),
                 lon = std::fabs(u.FaultOffset[1]);
    EXPECT_GE(gs, 1.0);
    EXPECT_LE(gs, 79.0);
    // The small margin absorbs rounding in the limits, as 2.5 to 14.9 degrees are compared in
    // binary floating point.
    EXPECT_GE(lat, 2.5 - 1e-9);
    EXPECT_LE(lat, 14.9 + 1e-9);
    EXPECT_GE(lon, 0.5 - 1e-9);
    EXPECT_LE(lon, 17.9 + 1e-9);
    // The offsets reach the position one step later: the raw latitude is then the simulator's plus
    // the unit's own error plus the fault offset.
    Second(u);
    EXPECT_NEAR(u.RawPosition[0] - u.Sim.Latitude - u.PositionError[0], u.FaultOffset[0], 1e-6);
}

TEST_F(ResetFaults, MovingAirborneDuringAlignmentMakesAFaultyUnitThreeSecondsLater) {
    InsUnit& u = AligningUnit(1, kKnobNav);
    SetOnGround(false);
    // 0.001 degrees of latitude is about 111 metres. The unit is set airborne before it moves,
    // because the same shift on the ground raises code 57 instead.
    SetHostPosition(kHomeLat + 0.001, kHomeLon);
    Second(u);
    EXPECT_EQ(CodeKind(u, 2, 63), kCodeActive);
    EXPECT_EQ(u.AlignComplete, 1u);
    EXPECT_EQ(u.FaultLatched, 0u);  // airborne: recovered at once
    EXPECT_EQ(u.FaultyUnitTick, HostTick() + 3);
    for (int s = 0; s < 3; ++s) Second(u);
    // The knob stands at NAV, and the faulty unit goes there although its status number is still
    // 9.
    EXPECT_EQ(u.OperatingMode, kModeNav);
    EXPECT_EQ(u.StatusState, kStatusFaultyUnit);
    EXPECT_EQ(u.FaultyUnitTick, 0u);
    // Still at 9 from the alignment, the figure is already at the faulty state's limit.
    EXPECT_EQ(u.StatusNumber, 9);
    EXPECT_EQ(u.StatusLimitReached, 1u);
}

TEST_F(ResetFaults, TaxiingDuringAlignmentIsCheckedForMovementFifteenSecondsLater) {
    // The same movement is tried with the aircraft standing still again and with it still rolling
    // at the time of the check.
    for (double speed_mps : {0.0, 5.0}) {
        SCOPED_TRACE(speed_mps);
        InsUnit& u = Unit(1);
        u.KnobPosition = kKnobOff;
        ModeJump(u, kModeOff);
        // The second round has to start from home at rest again, since the first one ends at the
        // shifted position.
        SetHostPosition(kHomeLat, kHomeLon);
        fake_host::state().vars[kVarGroundSpeedMps] = 0.0;
        AligningUnit(1, kKnobNav);
        SetHostPosition(kHomeLat + 0.001, kHomeLon);
        Second(u);
        EXPECT_EQ(CodeKind(u, 4, 57), kCodeActive);
        EXPECT_EQ(u.FaultLatched, 1u);
        EXPECT_EQ(u.MoveCheckTime, u.WallClock + 15);
        // The speed is set after the latch, so what counts is whether the aircraft moves when the
        // 15 seconds are over, not when the fault was found.
        fake_host::state().vars[kVarGroundSpeedMps] = speed_mps;
        for (int s = 0; s < 14; ++s) Second(u);
        EXPECT_EQ(CodeKind(u, 2, 63), 0u);
        Second(u);
        EXPECT_EQ(u.MoveCheckTime, 0u);
        // Code 63 joins in the rolling case alone, and at 0.0 the check ends without it. The latch
        // stays in both.
        EXPECT_EQ(CodeKind(u, 2, 63), speed_mps != 0.0 ? kCodeActive : 0u);
        EXPECT_EQ(u.FaultLatched, 1u);  // still on the ground
    }
}

TEST_F(ResetFaults, OnlyTheThreeAlignmentFaultsLatch) {
    InsUnit& u = Unit(1);
    // The unit must be on the ground, because in the air a latched fault is released at once and
    // the flag could not be seen.
    u.Sim.OnGround = 1;
    FaultLatch(u, 2, 62);
    // The category alone does not decide: 4/44 is ignored, while 4/45 below and 4/57 in the taxi
    // test do latch.
    FaultLatch(u, 4, 44);
    EXPECT_EQ(u.FaultLatched, 0u);
    FaultLatch(u, 4, 45);
    EXPECT_EQ(u.FaultLatched, 1u);
    EXPECT_EQ(u.MoveCheckTime, 0u);  // only 57 is checked for movement
}

// Two levels of clearing: ClearFaultyUnit removes the latch, the pending tick and the offsets, and
// ClearFaultTimers then takes the scheduled failure and the steering offset.
TEST_F(ResetFaults, ClearingTheInjectionLeavesTheFailureTimers) {
    InsUnit& u = Unit(1);
    u.FaultLatched = 1;
    u.FaultyUnitTick = 10;
    u.GroundSpeedOffset = 20;
    u.FaultOffset[0] = u.FaultOffset[1] = 1.0;
    u.NavFailTick = 30;
    u.SteerOffset = 4;
    ClearFaultyUnit(u);
    EXPECT_EQ(u.FaultLatched + u.FaultyUnitTick, 0u);
    // All three were set positive, so a sum of 0 cannot come from values cancelling out.
    EXPECT_EQ(u.GroundSpeedOffset + u.FaultOffset[0] + u.FaultOffset[1], 0.0);
    EXPECT_EQ(u.NavFailTick, 30u);
    EXPECT_EQ(u.SteerOffset, 4);
    u.PowerState = 1;
    ClearFaultTimers(u);
    EXPECT_EQ(u.NavFailTick, 0u);
    EXPECT_EQ(u.SteerOffset, 0);
    EXPECT_EQ(u.PowerState, 1);  // only a failed unit's power state is cleared
}

}  // namespace
}  // namespace status_test

// The mode machine: starting and stopping units and the system, the leave guards, jumps and the
// ATTITUDE mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <ostream>
#include <string>

#include "ins/computer/controls.h"
#include "tests/ins_modes/modes_fixture.h"

namespace {

using namespace modes_test;

class ModeMachine : public ModesTest {};

bool Slept500() {
    const auto& log = plat::standin::sleep_log();
    return std::find(log.begin(), log.end(), 500u) != log.end();
}

TEST_F(ModeMachine, LeavingOffForStandbyStartsTheUnitAndTheSystem) {
    InsUnit& u = Unit(1);
    u.Present = 1;
    u.KnobPosition = 1;
    // The unit was never updated: the system was stopped, so its tick is from long ago.
    EXPECT_EQ(u.Tick, 0u);
    // No frame has run yet, so the step itself has to read the host clock and position; the checks
    // on PowerOnTick and Sim.Latitude below depend on that.
    ASSERT_EQ(ModeStep(u, +1), 1);

    EXPECT_EQ(u.OperatingMode, kModeStandby);
    EXPECT_EQ(PublishedMode(1), 1);
    EXPECT_EQ(Byte(1, kOn), 1);
    EXPECT_EQ(ins_state.RunFlag, 1u);
    EXPECT_EQ(ins_state.DisplayColours[0], kDisplayColours[0]);
    EXPECT_EQ(ins_state.DisplayColours[4], kDisplayColours[4]);
    EXPECT_EQ(u.UnitActive, 1u);
    EXPECT_EQ(u.ComputeActive, 1u);
    EXPECT_EQ(u.HeaterDone, 0u);
    // 15 degrees outside: (75.6 - 15) x 2.4 = 145 s of heating from the current host second.
    EXPECT_EQ(u.HeaterEndTick, static_cast<int32_t>(kStartTick + 145));
    // With the stale tick of 0, the heater end above would have been 145, long past at host second
    // 5000, and the unit would have been warm at its first update.
    EXPECT_EQ(u.PowerOnTick, kStartTick);
    EXPECT_EQ(u.StatusNumber, 9);
    EXPECT_EQ(PublishedStatus(1), 9);
    EXPECT_EQ(u.StatusState, kStatusOff);
    EXPECT_EQ(u.NavDisplayKind, 5u);
    EXPECT_STREQ(u.FromToDisplayA.Text, "01");
    EXPECT_EQ(u.FromToDisplayA.FromSlot, 0);
    EXPECT_EQ(u.FromToDisplayA.ToSlot, 1);
    EXPECT_GT(u.FromToDisplayA.ChangeCount[0], 0u);  // every CDU redraws it
    EXPECT_NEAR(u.Sim.Latitude, kHomeLat, 1e-9);
}

TEST_F(ModeMachine, StandbyEntryClearsCodesButCategoriesZeroAndOne) {
    InsUnit& u = Unit(1);
    // The codes are raised while the unit is still OFF, so whatever is missing after the step was
    // removed by the STBY entry: 1/38 stays, 2/42 and 6/43 go.
    RaiseCode(u, kCodeActive, 1, 38);
    RaiseCode(u, kCodeActive, 2, 42);
    RaiseCode(u, kCodeActive, 6, 43);
    u.Present = 1;
    u.KnobPosition = 1;
    ModeStep(u, +1);
    EXPECT_EQ(CodeKind(u, 1, 38), kCodeActive);
    EXPECT_EQ(CodeKind(u, 2, 42), 0u);
    EXPECT_EQ(CodeKind(u, 6, 43), 0u);
}

TEST_F(ModeMachine, StandbyWaitsForTheHeaterThenAlignsWithTheKnobBeyondStandby) {
    InsUnit& u = SwitchOn(1, static_cast<int32_t>(kModeAlign));
    // The knob alone cannot take the unit on while the heater runs.
    EXPECT_EQ(ModeStep(u, +1), 0);
    EXPECT_EQ(u.OperatingMode, kModeStandby);

    // This runs 144 seconds, up to host second 5144, one short of the heater end at 5145. The
    // single Second after it reaches 5145 exactly, which already counts as heated.
    for (uint32_t s = 1; s < 145; ++s) Second(u);
    EXPECT_EQ(u.OperatingMode, kModeStandby);
    EXPECT_EQ(HostTick(), kStartTick + 144);
    Second(u);
    EXPECT_EQ(u.OperatingMode, kModeAlign);
    EXPECT_EQ(PublishedMode(1), 2);
    EXPECT_EQ(u.StatusState, kStatusAlign9);
    // The ALIGN entry takes the aircraft's position as the reference that AircraftMoved later
    // compares with.
    EXPECT_NEAR(u.RefSimPosition[0], kHomeLat, 1e-9);
    EXPECT_NEAR(u.RefSimPosition[1], kHomeLon, 1e-9);
}

TEST_F(ModeMachine, KnobAtStandbyKeepsAWarmUnitInStandby) {
    InsUnit& u = SwitchOn(1, 1);
    // Moving the heater end to the current second spares the test 145 updates. The frame then
    // marks the heater done, but with the knob at 1 nothing asks for ALIGN.
    u.HeaterEndTick = static_cast<int32_t>(HostTick());
    Frame(u);
    EXPECT_EQ(u.HeaterDone, 1u);
    EXPECT_EQ(u.OperatingMode, kModeStandby);
    // Once warm, the knob turned on takes it into ALIGN.
    u.KnobPosition = static_cast<int32_t>(kModeAlign);
    EXPECT_EQ(ModeStep(u, +1), 1);
    EXPECT_EQ(u.OperatingMode, kModeAlign);
}

TEST_F(ModeMachine, TurningTheLastUnitOffStopsTheSystem) {
    InsUnit& u1 = SwitchOn(1, 1);
    InsUnit& u2 = SwitchOn(2, 1);
    RaiseCode(u1, kCodeActive, 2, 42);
    RaiseCode(u1, kCodeRecorded, 8, 81);  // a state-file problem stays until the next load
    RaiseCode(u2, kCodeActive, 4, 45);
    // The frames carry the new host second into both units. Unit 1 was switched on at 5000 and
    // goes off at 5600, hence the 600 s of operating time below.
    SetTick(kStartTick + 600);
    Frame(u1);
    Frame(u2);
    ASSERT_EQ(ins_state.RunFlag, 1u);

    // The knob has to be at OFF before the jump, because the system stop goes by the knobs and not
    // only by the modes.
    u1.KnobPosition = 0;
    ModeJump(u1, kModeOff);
    EXPECT_EQ(u1.OperatingMode, kModeOff);
    EXPECT_EQ(PublishedMode(1), 0);
    EXPECT_EQ(Byte(1, kOn), 0);
    EXPECT_EQ(u1.UnitActive, 0u);
    EXPECT_EQ(u1.ComputeActive, 0u);
    EXPECT_EQ(u1.OperatingTime, 600u);
    EXPECT_EQ(u1.PowerOnTick, 0u);
    // Unit 2's knob is still on: the system runs on.
    EXPECT_EQ(ins_state.RunFlag, 1u);
    EXPECT_FALSE(Slept500());
    EXPECT_EQ(CodeKind(u2, 4, 45), kCodeActive);

    u2.KnobPosition = 0;
    ModeJump(u2, kModeOff);
    EXPECT_EQ(ins_state.RunFlag, 0u);
    EXPECT_TRUE(Slept500());
    // Every code but the file codes is gone, in every unit.
    EXPECT_EQ(CodeKind(u1, 2, 42), 0u);
    EXPECT_EQ(CodeKind(u2, 4, 45), 0u);
    EXPECT_EQ(CodeKind(u1, 8, 81), kCodeRecorded);
    EXPECT_EQ(u1.ShownCategory, 8u);
    // The recorded 81 that survives is enough to keep WARN lit and becomes the shown category,
    // while unit 2 has no code left and goes dark.
    EXPECT_EQ(u1.WarnLight, 1u);
    EXPECT_EQ(u2.WarnLight, 0u);
    EXPECT_EQ(Byte(2, kWarn), 0);
    EXPECT_EQ(Byte(2, kOn), 0);
    EXPECT_EQ(PublishedMode(2), 0);
}

TEST_F(ModeMachine, APowerShutDownWithTheKnobOnKeepsTheSystemRunning) {
    // The knob stays at ALIGN while the mode is stepped down to OFF, and that knob alone keeps the
    // system running. The ASSERT in the loop ends the test if a step is refused, so the loop
    // cannot hang.
    InsUnit& u = SwitchOn(1, static_cast<int32_t>(kModeAlign));
    while (u.OperatingMode != kModeOff) ASSERT_EQ(ModeStep(u, -1), 1);
    EXPECT_EQ(Byte(1, kOn), 0);
    EXPECT_EQ(ins_state.RunFlag, 1u);
    EXPECT_FALSE(Slept500());
}

TEST_F(ModeMachine, UnitsNotOnAPanelCountAsOffForTheSystemStop) {
    // Only unit 3 is marked Present here, so units 1 and 2 must not hold up the stop.
    InsUnit& u = SwitchOn(3, 1);
    u.KnobPosition = 0;
    ModeJump(u, kModeOff);
    EXPECT_EQ(ins_state.RunFlag, 0u);
}

TEST_F(ModeMachine, AStoppedSystemStartsAgainAtTheNextStandbyEntry) {
    InsUnit& u = SwitchOn(1, 1);
    u.KnobPosition = 0;
    ModeJump(u, kModeOff);
    ASSERT_EQ(ins_state.RunFlag, 0u);
    // Wiped so that the last check proves the second start writes the colours again, and does not
    // just find those of the first start.
    ins_state.DisplayColours[0] = 0;
    u.KnobPosition = 1;
    ModeStep(u, +1);
    EXPECT_EQ(ins_state.RunFlag, 1u);
    EXPECT_EQ(ins_state.DisplayColours[0], kDisplayColours[0]);
}

TEST_F(ModeMachine, ConnectingTheMsuRunsTheOffEntryInPlace) {
    InsUnit& u = Unit(1);
    u.LeftDisplay.Text[0] = '5';
    u.WarnLight = 1;
    u.UnitActive = 1;
    // A step of 0 runs the entry of the mode the unit is already in. ModeJump to the current mode,
    // by contrast, does nothing.
    EXPECT_EQ(ModeStep(u, 0), 1);
    EXPECT_EQ(u.OperatingMode, kModeOff);
    EXPECT_EQ(u.LeftDisplay.Text[0], '\0');
    EXPECT_EQ(u.LeftDisplay.ChangeCount[0], 1u);
    EXPECT_EQ(u.FromToDisplayA.FromSlot, -1);
    EXPECT_EQ(u.FromToDisplayA.ToSlot, -1);
    EXPECT_EQ(u.WarnLight, 0u);
    EXPECT_EQ(u.UnitActive, 0u);
    EXPECT_EQ(u.StatusNumber, 9);
    EXPECT_EQ(u.NavDisplayKind, 5u);
    EXPECT_EQ(Byte(1, kOn), 0);
    EXPECT_FALSE(Slept500());
}

TEST_F(ModeMachine, GoingOffTakesTheKeyboardOnlyFromItsHolder) {
    InsUnit& u1 = SwitchOn(1, 1);
    InsUnit& u2 = SwitchOn(2, 1);
    // KbdOwner holds a unit's number, or 0 for nobody. The OFF entries of units 1 and 3 must leave
    // the 2 alone; only unit 2's own OFF entry clears it.
    ins_state.KbdOwner = 2;
    u1.KnobPosition = 0;
    ModeJump(u1, kModeOff);
    EXPECT_EQ(ins_state.KbdOwner, 2u);
    ModeStep(Unit(3), 0);  // another MSU connected
    EXPECT_EQ(ins_state.KbdOwner, 2u);
    u2.KnobPosition = 0;
    ModeJump(u2, kModeOff);
    EXPECT_EQ(ins_state.KbdOwner, 0u);
}

TEST_F(ModeMachine, StepsPastTheEndsOfTheTableAreRefused) {
    InsUnit& u = Unit(1);
    EXPECT_EQ(ModeStep(u, -1), 0);
    EXPECT_EQ(u.OperatingMode, kModeOff);
    // The mode is written directly to reach the upper end: the table runs from OFF at 0 to
    // ATTITUDE at 4, so one step more has no entry.
    u.OperatingMode = kModeAttitude;
    EXPECT_EQ(ModeStep(u, +1), 0);
    EXPECT_EQ(u.OperatingMode, kModeAttitude);
    u.OperatingMode = 7;  // not a mode at all
    // Both the current mode 7 and the target 6 lie outside the table, so a check of the lower end
    // alone would let this step through.
    EXPECT_EQ(ModeStep(u, -1), 0);
    EXPECT_EQ(u.OperatingMode, 7u);
}

TEST_F(ModeMachine, AJumpToTheCurrentModeDoesNothing) {
    InsUnit& u = SwitchOn(1, 1);
    const uint32_t counts = u.FromToDisplayA.ChangeCount[0];
    // No mode has the number 77, so it survives only if the jump publishes nothing. The change
    // count shows in the same way that no display was redrawn.
    Write<int32_t>(AreaOffset(1, kMode), 77);
    ModeJump(u, kModeStandby);
    EXPECT_EQ(u.FromToDisplayA.ChangeCount[0], counts);
    EXPECT_EQ(PublishedMode(1), 77);
}

// One attempted step: the state that the guards look at, and whether they let the unit go. `step`
// is a signed number of modes, so +3 from STBY is ATTITUDE, and `allowed` is also the expected
// return value of ModeStep.
struct GuardCase {
    const char* name;
    uint32_t mode;
    int step;
    uint32_t heater_done;
    int32_t knob;
    int32_t status;
    uint32_t align_complete;
    int allowed;
};

// GoogleTest finds this overload by argument type and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const GuardCase& c, std::ostream* os) {
    *os << c.name;
}

class LeaveGuards : public ModesTest, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(LeaveGuards, AllowOrRefuseTheStep) {
    const GuardCase& c = GetParam();
    InsUnit& u = SwitchOn(1, 1);
    // The unit is put straight into the mode under test without running its entry, so the fields
    // below hold exactly the values of the case.
    u.OperatingMode = c.mode;
    u.HeaterDone = c.heater_done;
    u.KnobPosition = c.knob;
    u.StatusNumber = c.status;
    u.AlignComplete = c.align_complete;
    Write<int32_t>(AreaOffset(1, kMode), 77);
    EXPECT_EQ(ModeStep(u, c.step), c.allowed);
    // The mode is unsigned, so a step of -1 wraps around and still gives the right number: 1 +
    // (-1) is 0. The published mode is signed, hence the cast in the next check.
    EXPECT_EQ(u.OperatingMode, c.allowed ? c.mode + c.step : c.mode);
    EXPECT_EQ(PublishedMode(1), c.allowed ? static_cast<int32_t>(c.mode) + c.step : 77);
}

// Upwards, STBY needs a finished heater and ALIGN a figure below 6 or a completed alignment;
// status 6 is refused, 5 passes. A knob at 4 (ATTITUDE) overrides both guards, and steps down pass
// even when cold or unaligned.
INSTANTIATE_TEST_SUITE_P(ModeMachine, LeaveGuards,
                         ::testing::Values(GuardCase{"StandbyColdRefused", kModeStandby, +1, 0, 2, 9, 0, 0},
                                           GuardCase{"StandbyWarm", kModeStandby, +1, 1, 2, 9, 0, 1},
                                           GuardCase{"StandbyColdKnobAtAtt", kModeStandby, +1, 0, 4, 9, 0, 1},
                                           GuardCase{"StandbyColdDown", kModeStandby, -1, 0, 0, 9, 0, 1},
                                           GuardCase{"StandbyColdJumpToAtt", kModeStandby, +3, 0, 4, 9, 0, 1},
                                           GuardCase{"AlignAtStatus6Refused", kModeAlign, +1, 1, 3, 6, 0, 0},
                                           GuardCase{"AlignAtStatus5", kModeAlign, +1, 1, 3, 5, 0, 1},
                                           GuardCase{"AlignFrozenAtStatus8", kModeAlign, +1, 1, 3, 8, 1, 1},
                                           GuardCase{"AlignDown", kModeAlign, -1, 1, 1, 8, 0, 1},
                                           GuardCase{"AlignJumpToAtt", kModeAlign, +2, 1, 4, 8, 0, 1},
                                           GuardCase{"NavDown", kModeNav, -1, 1, 2, 5, 1, 1}),
                         [](const ::testing::TestParamInfo<GuardCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(ModeMachine, KnobToAttitudeMakesTheUnitInactiveAndDark) {
    InsUnit& u = AligningUnit(1);
    // Set by hand so that the ATTITUDE entry has something to clear; otherwise the zero checks
    // below would pass without it doing anything.
    u.NavReadyLight = 1;
    u.InsertLight = 1;
    u.AlertLight = 1;
    u.DmeStationEntryArmed = 1;
    u.UpdateFlag = 3;
    u.KnobPosition = static_cast<int32_t>(kModeAttitude);
    ModeJump(u, kModeAttitude);
    EXPECT_EQ(u.OperatingMode, kModeAttitude);
    EXPECT_EQ(PublishedMode(1), 4);
    EXPECT_EQ(u.UnitActive, 0u);
    EXPECT_EQ(u.ComputeActive, 0u);
    EXPECT_STREQ(u.FromToDisplayA.Text, "");
    EXPECT_EQ(u.FromToDisplayA.FromSlot, -1);
    EXPECT_EQ(u.NavReadyLight, 0u);
    EXPECT_EQ(u.InsertLight, 0);
    EXPECT_EQ(u.AlertLight, 0u);
    EXPECT_EQ(u.DmeStationEntryArmed, 0u);
    EXPECT_EQ(u.UpdateFlag, 0u);
    // The system keeps running: the knob is not at OFF.
    EXPECT_EQ(ins_state.RunFlag, 1u);
}

TEST_F(ModeMachine, LeavingAttitudeRestartsFromOffAndStandby) {
    InsUnit& u = AligningUnit(1);
    u.KnobPosition = static_cast<int32_t>(kModeAttitude);
    ModeJump(u, kModeAttitude);
    // The knob is turned back to NAV; 3 s later the unit restarts.
    u.KnobPosition = static_cast<int32_t>(kModeNav);
    // The delay runs on wall time, which Second advances by 1 s: two calls leave the unit in
    // ATTITUDE and the third makes it restart.
    u.DelayedKnobTime = plat::wall_time() + 3;
    Second(u);
    Second(u);
    EXPECT_EQ(u.OperatingMode, kModeAttitude);
    SetTick(kStartTick + 400);
    Second(u);
    EXPECT_EQ(u.OperatingMode, kModeStandby);
    EXPECT_EQ(u.DelayedKnobTime, 0u);
    EXPECT_EQ(u.UnitActive, 1u);
    EXPECT_EQ(u.HeaterDone, 0u);
    // The host second was set to 5400 and the third Second made it 5401, so heating starts afresh
    // and ends at 5546. The unit therefore stops at STBY although the knob is at NAV.
    EXPECT_EQ(u.HeaterEndTick, static_cast<int32_t>(kStartTick + 401 + 145));
    EXPECT_EQ(ins_state.RunFlag, 1u);
}

TEST_F(ModeMachine, LeavingNavClosesTheNavTimeAndDropsTheMixingState) {
    InsUnit& u = AligningUnit(1, static_cast<int32_t>(kModeNav));
    // Status 5 is below 6, so with the knob at NAV the next frame takes the unit out of ALIGN.
    u.StatusNumber = 5;
    Frame(u);
    ASSERT_EQ(u.OperatingMode, kModeNav);
    EXPECT_EQ(u.NavEntryTick, kStartTick);
    EXPECT_EQ(u.NavTimePending, 1u);
    EXPECT_EQ(u.ElapsedNavTime, 0u);
    EXPECT_EQ(u.WaypointDefined[0], 1);
    EXPECT_EQ(u.NavDisplayKind, 4u);

    // Half an hour later, mixing with the other units.
    u.StatusState = kStatusTripleMix;
    u.StatusNumber = 3;
    u.StatusCounter = 3.0;
    // The unit's own tick is set because no frame runs before the step. NAV was entered at 5000,
    // so leaving at 6800 gives 1800 s.
    u.Tick = kStartTick + 1800;
    CoupleToggle(u);
    ASSERT_EQ(u.Coupled, 1u);
    u.KnobPosition = static_cast<int32_t>(kModeAlign);
    EXPECT_EQ(ModeStep(u, -1), 1);
    EXPECT_EQ(u.OperatingMode, kModeAlign);
    // The mixing state may not outlive NAV, so the unit falls back to this one.
    EXPECT_EQ(u.StatusState, kStatusMi5);
    EXPECT_EQ(u.NavTimePending, 0u);
    EXPECT_EQ(u.ElapsedNavTime, 1800u);
    EXPECT_EQ(u.Coupled, 0u);
    EXPECT_EQ(Byte(1, kCoupled), 0);
    // Back in ALIGN below status 6: NAV READY again, no NAV displays.
    EXPECT_EQ(u.NavReadyLight, 1u);
    EXPECT_EQ(u.NavDisplayKind, 5u);
}

TEST_F(ModeMachine, BackFromNavAboveStatus6ShowsNoNavReady) {
    InsUnit& u = Unit(1);
    u.OperatingMode = kModeNav;
    // The lit NAV READY after NAV depends on a figure below 6; at 7 the light has to stay out.
    u.StatusNumber = 7;
    u.StatusState = kStatusMi5;
    ModeStep(u, -1);
    EXPECT_EQ(u.NavReadyLight, 0u);
    EXPECT_EQ(u.StatusState, kStatusMi5);
}

TEST_F(ModeMachine, DownFromAlignCountsTheHeaterAsDoneAndForgetsTheAlignment) {
    InsUnit& u = AligningUnit(1);
    KeyInPosition(u, kHomeLat, kHomeLon);
    u.AlignComplete = 1;
    u.HoldLight = 1;
    u.DmeElevationEntryArmed = 1;
    // Any value but 0 will do; the STBY entry has to reset it along with the other leftovers of
    // the alignment.
    u.PositionEntryTick = 7;
    u.AlignPosCheckDone = 1;
    u.KnobPosition = 1;
    ModeJump(u, kModeStandby);
    EXPECT_EQ(u.OperatingMode, kModeStandby);
    // A unit that comes down from ALIGN has been heated already. Without this flag it would have
    // to heat again before the last frame could take it to ALIGN.
    EXPECT_EQ(u.HeaterDone, 1u);
    EXPECT_EQ(u.PositionEntered, 0u);
    EXPECT_EQ(u.AlignComplete, 0u);
    EXPECT_EQ(u.HoldLight, 0);
    EXPECT_EQ(u.DmeElevationEntryArmed, 0u);
    EXPECT_EQ(u.PositionEntryTick, 0u);
    EXPECT_EQ(u.AlignPosCheckDone, 0u);
    EXPECT_EQ(u.StatusNumber, 9);
    EXPECT_EQ(u.StatusState, kStatusOff);
    // Turned on again, the warm unit goes straight back to ALIGN at its next update.
    u.KnobPosition = static_cast<int32_t>(kModeAlign);
    Frame(u);
    EXPECT_EQ(u.OperatingMode, kModeAlign);
}

TEST_F(ModeMachine, CloseNavTimeOnlyWhilePending) {
    InsUnit& u = Unit(1);
    u.Tick = 900;
    u.NavEntryTick = 300;
    u.ElapsedNavTime = 42;
    CloseNavTime(u);
    EXPECT_EQ(u.ElapsedNavTime, 42u);
    u.NavTimePending = 1;
    CloseNavTime(u);
    // 900 - 300 = 600 replaces the old 42 and is not added to it.
    EXPECT_EQ(u.ElapsedNavTime, 600u);
    EXPECT_EQ(u.NavTimePending, 0u);
    // The host clock went back since NAV entry.
    u.NavTimePending = 1;
    // 200 - 300 in unsigned arithmetic would wrap to over four thousand million seconds; the
    // elapsed time has to come out as 0 instead.
    u.Tick = 200;
    CloseNavTime(u);
    EXPECT_EQ(u.ElapsedNavTime, 0u);
}

TEST_F(ModeMachine, AllLightsOffPublishesWarnAndAlert) {
    InsUnit& u = Unit(2);
    RaiseCode(u, kCodeActive, 2, 42);
    u.AlertLight = 1;
    // Setting AlertLight changes only the unit's own field, so the published byte is set
    // separately. RaiseCode has already published WARN, as the ASSERT below confirms.
    ShmSetAlert(2, 1);
    u.OnBatteryLight = u.BatTestLight = u.NavReadyLight = u.BatLowLight = 1;
    u.HoldLight = u.RemoteLight = u.InsertLight = u.WpChgLight = 1;
    ASSERT_EQ(Byte(2, kWarn), 1);
    AllLightsOff(u);
    EXPECT_EQ(Byte(2, kWarn), 0);
    EXPECT_EQ(Byte(2, kAlert), 0);
    // The array copies the values, so it has to be filled after AllLightsOff; filled earlier it
    // would still hold the lit state.
    const uint32_t lights[] = {u.WarnLight,   u.AlertLight, u.OnBatteryLight, u.BatTestLight, u.NavReadyLight,
                               u.BatLowLight, u.HoldLight,  u.RemoteLight,    u.InsertLight,  u.WpChgLight};
    for (uint32_t light : lights) EXPECT_EQ(light, 0u);
}

}  // namespace

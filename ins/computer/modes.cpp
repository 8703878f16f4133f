// Operating modes and alignment: the table-driven mode machine with its leave guards and enter
// routines, the ALIGN update, the alignment sequence from status 9 to 0 and the position checks
// made on the way.
#include "ins/computer/modes.h"

#include <cmath>
#include <cstddef>
#include <cstring>

#include "ins/computer/codes.h"
#include "ins/computer/controls.h"
#include "ins/computer/displays.h"
#include "ins/computer/key_dispatch.h"
#include "ins/computer/keyboard.h"
#include "ins/computer/lifecycle.h"
#include "ins/computer/navigation.h"
#include "ins/computer/navmath.h"
#include "ins/computer/position_update.h"
#include "ins/computer/shared_block.h"
#include "ins/computer/sim_inputs.h"
#include "ins/computer/status.h"

namespace {

// Drives each unit through its five operating modes and, while it aligns, through the falling
// status figures. ModeStep asks the current row's leave guard, stores the new mode, runs the
// target row's enter routine and publishes the result. AlignUpdate checks for movement and feeds
// AlignSequenceStep, which acts on a change of StatusNumber and moves StatusState along until
// NavReady and finally AlignComplete. That flag is the hinge: it stops the sequence, and
// AlignUpdate runs the navigation block only once it is set.
constexpr int kModeCount = 5;

// Status figures the alignment acts on.
constexpr int32_t kStatusStart = 9;
constexpr int32_t kStatusBatteryTest = 8;
constexpr int32_t kStatusAlign7Begins = 7;
constexpr int32_t kStatusPositionCheck = 6;  // also: below it the unit may navigate
constexpr int32_t kStatusNavReady = 5;
constexpr int32_t kStatusAligned = 0;

// NavDisplayKind: 4 allows NAV-type displays and DME updating, 5 does not.
constexpr uint32_t kNavDisplayNav = 4;
constexpr uint32_t kNavDisplayAlign = 5;

// About 1.1 m of latitude. AircraftMoved applies it to each axis separately, in plain degrees.
constexpr double kMovedLimitDeg = 1e-5;
constexpr double kKeyedPositionLimitNm = 3.0;
constexpr double kKeyedLatitudeLimitDeg = 80.0;
constexpr double kStoredPositionLimitNm = 3.0;  // plus 1 NM per hour of the last NAV period
constexpr double kUnitsDisagreeNm = 0.84;
// Wider than the 120 s alert lead and the longest leg change lead, 10 + (180 - 10) * 0.5 = 95 s,
// so a gate on time to go cuts off neither.
constexpr double kAlignLegChangeMinutes = 4.0;

// Codes of the alignment checks (category, code).

struct ModesState {
    // Per unit the status figure the alignment sequence last acted on.
    int32_t LastStatusSeen[kUnitCount] = {0, 0, 0};
};
ModesState modes;

// Unit ids count from 1, so unit 1 uses entry 0. An id outside the table gives null, and
// AlignSequenceStep then leaves the unit alone.
int32_t* LastStatusSeen(const InsUnit& unit) {
    if (unit.UnitId < 1 || unit.UnitId > static_cast<uint32_t>(kUnitCount)) return nullptr;
    return &modes.LastStatusSeen[unit.UnitId - 1];
}

ins::LatLon SimPosition(const InsUnit& unit) {
    return {unit.Sim.Latitude, unit.Sim.Longitude};
}
ins::LatLon Position(const double (&p)[2]) {
    return {p[0], p[1]};
}
void CopyPosition(double (&to)[2], const double (&from)[2]) {
    to[0] = from[0];
    to[1] = from[1];
}

void BlankNumericDisplay(DisplayRecord& display) {
    std::memset(display.Text, 0, sizeof display.Text);
    display.LetterSelector = 0;
    display.UDot1 = display.UDot2 = display.LDot1 = display.LDot2 = 0;
    BumpChangeCounters(display.ChangeCount);
}

// FROM-TO display A with a fixed text and leg, not blinking.
void SetFromToA(InsUnit& unit, const char* text, int32_t from_wp, int32_t to_wp) {
    FromToRecord& a = unit.FromToDisplayA;
    std::memset(a.Text, 0, sizeof a.Text);
    // Stopping one short of the buffer keeps the last zero from the memset as terminator; a longer
    // text is cut.
    for (size_t i = 0; i + 1 < sizeof a.Text && text[i] != '\0'; ++i) a.Text[i] = text[i];
    a.State = 0;
    a.BlinkEnable = 0;
    a.BlinkTime = 0;
    a.BlinkPhase = 0;
    a.LegChangeBlink = 0;
    BumpChangeCounters(a.ChangeCount);
    a.FromSlot = from_wp;
    a.ToSlot = to_wp;
}

// Both numeric displays and FROM-TO display A dark.
void BlankDisplays(InsUnit& unit) {
    BlankNumericDisplay(unit.LeftDisplay);
    BlankNumericDisplay(unit.RightDisplay);
    // Slots of -1 lie outside the waypoint table, so AdvanceLeg takes neither as entered and an
    // ordinary leg search starts again from 0-1.
    SetFromToA(unit, "", -1, -1);
}

void DisarmDmeEntries(InsUnit& unit) {
    unit.DmeStationEntryArmed = 0;
    unit.DmeElevationEntryArmed = 0;
}

void CduKeyLightsOff(InsUnit& unit) {
    unit.HoldLight = 0;
    unit.RemoteLight = 0;
    unit.InsertLight = 0;
    unit.WpChgLight = 0;
}

// The record and the shared block must carry the same figure, so both are written here together.
void SetStatusNumber(InsUnit& unit, int32_t figure) {
    unit.StatusNumber = figure;
    ShmSetStatusNumber(unit.UnitId, figure);
}

// Reads the knobs, not the operating modes: a unit whose mode has not yet followed its knob to OFF
// already counts as off.
bool AllKnobsOff() {
    for (const InsUnit& u : ins_state.Units) {
        if (u.KnobPosition != static_cast<int32_t>(kModeOff)) return false;
    }
    return true;
}

// The alignment is over with the knob at NAV: an aligning unit goes on to NAV; a navigating one
// takes up its mixing state, which the status part's SelectMixState chooses.
void FinishAlignmentAtNav(InsUnit& unit) {
    // Callers set AlignComplete first, because EnterNav chooses the mixing state only when it
    // finds that flag set.
    if (unit.OperatingMode != kModeNav) {
        ModeStep(unit, +1);
    } else {
        SelectMixState(unit);
    }
}

// Status 5: the initial position error is fixed against the host position and the unit may
// navigate.
void NavReady(InsUnit& unit) {
    // IntegratePosition adds this error back to the host position. Keyed 50.02 over host 50.00
    // stores 0.02, so a host latitude of 50.10 later reads 50.12 before drift and fault offsets.
    unit.PositionError[0] = unit.RawPosition[0] - unit.Sim.Latitude;
    unit.PositionError[1] = unit.RawPosition[1] - unit.Sim.Longitude;
    // Waypoint 0 becomes the start of the first leg: SetActiveLeg does not overwrite it on a NAV
    // entry, unlike on other leg changes from slot 0.
    CopyPosition(unit.Waypoints[0], unit.RawPosition);
    unit.PositionCorrection[0] = unit.PositionCorrection[1] = 0.0;
    unit.NavReadyLight = 1;
    // NavReadyTime starts the timer with which UnitPeriodicTasks puts the light out after a
    // second. With the knob at ALIGN no timer starts and the light stays on until NAV is entered.
    if (unit.KnobPosition == static_cast<int32_t>(kModeNav) ||
        unit.KnobPosition == static_cast<int32_t>(kModeAttitude)) {
        unit.NavDisplayKind = kNavDisplayNav;
        unit.NavReadyTime = unit.WallClock;
    }
    SetStatusState(unit, kStatusAlign50);
}

// The order matters: ComputeLeg needs the present position from IntegratePosition and the ground
// speed and track from ComputeWindAndAccel, and the leg change test needs the time to go from
// ComputeLeg.
void AlignNavigationBlock(InsUnit& unit) {
    IntegratePosition(unit);
    ComputeWindAndAccel(unit);
    ComputeLeg(unit);
    CheckCorrectionLimit(unit);
    if (unit.SteerValues[2] < kAlignLegChangeMinutes && !unit.LegFinished) LegChangeCheck(unit);
}

// ---------------------------------------------------------------- leave guards

int LeaveOff(InsUnit& unit, int step) {
    if (step >= 1) ShmSetOn(unit.UnitId, 1);
    return 1;
}

// Only a step of exactly one, to ALIGN, waits for the heater. A knob at ATTITUDE lifts the wait,
// and steps down or longer jumps pass at once.
int LeaveStandby(InsUnit& unit, int step) {
    return step != 1 || unit.HeaterDone || unit.KnobPosition == static_cast<int32_t>(kModeAttitude);
}

// The single step to NAV needs a status of 5 or lower, or an alignment already ended or frozen.
// Other steps are not held back.
int LeaveAlign(InsUnit& unit, int step) {
    return step != 1 || unit.StatusNumber < kStatusPositionCheck || unit.AlignComplete;
}

// Never refuses; it is a guard used for its side effects. They run while OperatingMode still says
// NAV, whichever way the unit leaves.
int LeaveNav(InsUnit& unit, int step) {
    (void)step;
    if (unit.Coupled) CoupleToggle(unit);
    if (unit.StatusState >= kStatusFakeMi4) SetStatusState(unit, kStatusMi5);
    CloseNavTime(unit);
    return 1;
}

// Undoes what EnterAttitude switched off. If OFF follows, EnterOff runs afterwards and clears both
// flags again.
int LeaveAttitude(InsUnit& unit, int step) {
    (void)step;
    unit.UnitActive = 1;
    unit.ComputeActive = 1;
    return 1;
}

// ---------------------------------------------------------------- enter routines

void EnterOff(InsUnit& unit, int step) {
    // The keyboard is taken from this unit only; another unit that holds it keeps it.
    if (ins_state.KbdOwner == unit.UnitId) {
        KbdRelease();
        ins_state.KbdOwner = 0;
    }
    SetStatusState(unit, kStatusOff);
    unit.HeaterEndTick = 0;
    unit.PositionEntered = 0;
    SetStatusNumber(unit, kStatusStart);
    BlankDisplays(unit);
    unit.NavDisplayKind = kNavDisplayAlign;
    AllLightsOff(unit);
    // Only a step down from another mode withdraws the presence set by LeaveOff and closes the
    // operating period. The system stops when no other knob is still on.
    if (step < 0) {
        ShmSetOn(unit.UnitId, 0);
        CloseOperatingPeriod(unit);
        UnitResetOff(unit);
        if (AllKnobsOff()) SystemStop();
    }
    unit.UnitActive = 0;
    unit.ComputeActive = 0;
}

// A step of 1 is a start from OFF with a full heater period. Any other step is a return from a
// higher mode: the heater counts as done and the alignment starts over.
void EnterStandby(InsUnit& unit, int step) {
    if (step == 1) {
        // A unit started by its knob may not have been updated for a long time (none is while
        // the system is stopped): the heater period and the failure times count from now.
        ReadTick(unit);
    }
    ReadSimState(unit);
    ClearFaultyUnit(unit);
    RestoreAlignRates();
    SetStatusState(unit, kStatusOff);
    unit.NavReadyLight = 0;
    SetFromToA(unit, "01", 0, 1);
    SetStatusNumber(unit, kStatusStart);
    unit.NavDisplayKind = kNavDisplayAlign;
    EndEntry(unit);
    ClearCodes(unit);
    if (step != 1) {
        DisarmDmeEntries(unit);
        ClearDmeSelection(unit, 0);
        // LeaveStandby then lets the unit go straight back to ALIGN without a second warm-up.
        unit.HeaterDone = 1;
        // Without the full flag, PositionFaultTick and DelayedKnobTime survive, so a pending knob
        // change still takes effect.
        ResetUnitTimers(unit, false);
        CduKeyLightsOff(unit);
        // The position must be keyed in again before the new alignment can pass status 6.
        unit.PositionEntered = 0;
        unit.AlignComplete = 0;
    } else {
        SetDisplayMode(unit, kRowOfSelector);
        unit.HeaterDone = 0;
        ClearFaultyUnit(unit);
        if (IsParked(unit)) ClearFaultTimers(unit);
        // The full reset clears the fault ticks, so it comes before the random faults are
        // scheduled; run later, it could wipe a timer just set.
        ResetUnitTimers(unit, true);
        HeaterStart(unit);
        ScheduleRandomFault(unit, RandomFault::NavigationFailure);
        ScheduleRandomFault(unit, RandomFault::SteeringOffset);
        ScheduleRandomFault(unit, RandomFault::PositionFault);
        unit.UnitActive = 1;
        unit.ComputeActive = 1;
        SystemStart(unit);
        ins_state.RunFlag = 1;
        ReadTick(unit);
        StartOperatingPeriod(unit);
    }
    unit.PositionEntryTick = 0;
    // Allows one new comparison with the stored position; clearing PositionEntryTick above drops a
    // delayed one still waiting.
    unit.AlignPosCheckDone = 0;
}

void EnterAlign(InsUnit& unit, int step) {
    DisarmDmeEntries(unit);
    ClearDmeSelection(unit, 0);
    if (step == 1) {
        // AircraftMoved measures against this point. It is taken only on the way up from STANDBY,
        // so a return from NAV keeps the old reference.
        unit.RefSimPosition[0] = unit.Sim.Latitude;
        unit.RefSimPosition[1] = unit.Sim.Longitude;
        SetStatusState(unit, kStatusAlign9);
    } else if (step < 0) {
        // EnterNav had put the light out; a unit coming back with a status of 5 or lower may still
        // navigate, so it is lit again.
        if (unit.StatusNumber < kStatusPositionCheck) unit.NavReadyLight = 1;
        unit.NavDisplayKind = kNavDisplayAlign;
    }
}

void EnterNav(InsUnit& unit, int step) {
    // A return from ATTITUDE is a step of -1 and must not restart the NAV time or disturb the leg.
    if (step != 1) return;
    unit.NavReadyLight = 0;
    unit.NavEntryTick = unit.Tick;
    // StoredPositionCheck widens its limit by this time, so it has to cover the latest NAV period
    // only.
    unit.ElapsedNavTime = 0;
    unit.NavTimePending = 1;
    // A unit entering NAV before status 0 keeps its alignment state; FinishAlignmentAtNav chooses
    // the mixing state later.
    if (unit.AlignComplete) SelectMixState(unit);
    // On a NAV entry AdvanceLeg demands that both ends are entered, so a leg from slot 0 would be
    // invalid without this mark.
    unit.WaypointDefined[0] = 1;
    unit.NavDisplayKind = kNavDisplayNav;
    AdvanceLeg(unit, kLegNavEntry);
}

void EnterAttitude(InsUnit& unit, int step) {
    (void)step;
    DisarmDmeEntries(unit);
    ClearDmeSelection(unit, 0);
    unit.UnitActive = 0;
    unit.ComputeActive = 0;
    BlankDisplays(unit);
    AllLightsOff(unit);
}

using EnterRoutine = void (*)(InsUnit& unit, int step);
using LeaveGuard = int (*)(InsUnit& unit, int step);

struct ModeRow {
    EnterRoutine enter;
    LeaveGuard leave;
    char name[32];
};

// ModeStep indexes this table with OperatingMode, so the rows must stand in the order of the mode
// values, and neighbouring rows are one step apart.
const ModeRow kModeTable[kModeCount] = {
    {EnterOff, LeaveOff, "OFF"},
    {EnterStandby, LeaveStandby, "STANDBY"},
    {EnterAlign, LeaveAlign, "ALIGN"},
    {EnterNav, LeaveNav, "NAV"},
    {EnterAttitude, LeaveAttitude, "ATTITUDE"},
};

}  // namespace

void ModesReset() {
    modes = {};
}

// The range test comes before the guard because guards have side effects, such as uncoupling in
// LeaveNav, which a step out of the table must not cause.
int ModeStep(InsUnit& unit, int step) {
    const int from = static_cast<int>(unit.OperatingMode);
    const int to = from + step;
    // A mode outside the table (a damaged record) or a step past its ends has no row to run.
    if (from < 0 || from >= kModeCount || to < 0 || to >= kModeCount) return 0;
    if (!kModeTable[from].leave(unit, step)) return 0;
    // Stored before the enter routine runs, so whatever that routine calls already sees the target
    // mode.
    unit.OperatingMode = static_cast<uint32_t>(to);
    kModeTable[to].enter(unit, step);
    ShmSetMode(unit.UnitId, static_cast<int32_t>(unit.OperatingMode));
    return 1;
}

// The whole distance is passed as one step, so modes in between are neither entered nor left. NAV
// to OFF is a step of -3 and runs LeaveNav and EnterOff only. A refusal by the guard is not
// reported.
void ModeJump(InsUnit& unit, uint32_t target) {
    const int step = static_cast<int>(target) - static_cast<int>(unit.OperatingMode);
    if (step != 0) ModeStep(unit, step);
}

void AllLightsOff(InsUnit& unit) {
    CduKeyLightsOff(unit);
    unit.AlertLight = 0;
    ShmSetAlert(unit.UnitId, 0);
    unit.OnBatteryLight = 0;
    unit.BatTestLight = 0;
    unit.WarnLight = 0;
    ShmSetWarn(unit.UnitId, 0);
    unit.NavReadyLight = 0;
    unit.BatLowLight = 0;
}

void AlignUpdate(InsUnit& unit) {
    if (unit.StatusNumber < kStatusPositionCheck) {
        // One step at a time: even with the knob at ATTITUDE the unit goes to NAV here, and the
        // rest of this update is skipped.
        if (unit.KnobPosition > static_cast<int32_t>(kModeAlign)) {
            ModeStep(unit, +1);
            return;
        }
        if (!unit.AlignComplete) {
            // Checked before the progress, so with a keyed position a movement seen now freezes
            // the alignment before another figure is acted on.
            AlignMovedCheck(unit);
            // At status 0 with the knob at ALIGN the unit waits for the knob.
            if (unit.StatusNumber != kStatusAligned) AlignProgress(unit);
            return;
        }
        AlignMovedCheck(unit);
        GroundWatchStep(unit);
        WindShiftStep(unit);
    } else {
        if (!unit.AlignComplete) {
            // Here the progress comes first: the current figure is still acted on before a
            // movement can freeze the alignment.
            AlignProgress(unit);
            AlignMovedCheck(unit);
            return;
        }
        AlignMovedCheck(unit);
        GroundWatchStep(unit);
        WindShiftStep(unit);
        DriftTick(unit);
    }
    // Reached only with AlignComplete set; both unfinished branches have returned by now.
    AlignNavigationBlock(unit);
}

void AlignProgress(InsUnit& unit) {
    if (!unit.PositionEntered) {
        // Without a keyed position the alignment cannot pass status 6.
        if (unit.StatusNumber > kStatusPositionCheck) AlignSequenceStep(unit);
    } else if (!unit.AlignComplete) {
        AlignSequenceStep(unit);
    }
}

// Each new figure is acted on once, and the current StatusState decides which figure counts. In
// state 9 only figure 8 has an effect, in state 8 only figure 7.
void AlignSequenceStep(InsUnit& unit) {
    int32_t* last_seen = LastStatusSeen(unit);
    if (last_seen == nullptr) return;

    if (unit.StatusNumber == *last_seen) {
        // Taxiing out after NAV READY with the knob at NAV ends the alignment where it stands.
        if (AircraftMoved(unit) && unit.StatusNumber < kStatusPositionCheck &&
            unit.KnobPosition == static_cast<int32_t>(kModeNav)) {
            CopyPosition(unit.StoredPosition, unit.RawPosition);
            unit.AlignComplete = 1;
            FinishAlignmentAtNav(unit);
        }
        return;
    }
    *last_seen = unit.StatusNumber;

    const uint32_t state = unit.StatusState;
    switch (state) {
        case kStatusAlign9:
            if (unit.StatusNumber == kStatusBatteryTest) {
                // Lit only with the knob at ALIGN; UnitPeriodicTasks puts it out 10 ticks after
                // BatTestTick.
                if (unit.KnobPosition == static_cast<int32_t>(kModeAlign)) {
                    unit.BatTestLight = 1;
                    unit.BatTestTick = unit.Tick;
                }
                SetStatusState(unit, kStatusAlign8);
            }
            break;
        case kStatusAlign8:
            if (unit.StatusNumber == kStatusAlign7Begins) SetStatusState(unit, kStatusAlign7);
            break;
        case kStatusAlign7:
            // AlignProgress does not call in at figure 6 without a keyed position, so the last
            // figure seen stays at 7 and a position keyed later still arrives here as a change.
            if (unit.StatusNumber == kStatusPositionCheck && unit.PositionEntered) {
                // A failed check is a code, not a stop: the alignment goes on.
                AlignPositionCheck(unit);
                SetStatusState(unit, kStatusAlign6);
            }
            break;
        case kStatusAlign6:
            // A position keyed in only once status 6 was reached switched the state here
            // directly; it is checked like one keyed in earlier.
            if (unit.StatusNumber == kStatusPositionCheck && unit.PositionEntered) AlignPositionCheck(unit);
            break;
        case kStatusAlign50:
            // Refreshed at each new figure below 5, so an alignment broken off before 0 still
            // leaves a recent position for the next comparison.
            CopyPosition(unit.StoredPosition, unit.RawPosition);
            if (unit.StatusNumber == kStatusAligned) {
                unit.AlignComplete = 1;
                if (unit.KnobPosition == static_cast<int32_t>(kModeNav)) FinishAlignmentAtNav(unit);
            }
            break;
        default:
            break;
    }
    // State 7 is accepted too, in case the figure goes from 7 to 5 between two calls and figure 6
    // is never seen.
    if ((state == kStatusAlign7 || state == kStatusAlign6) && unit.StatusNumber == kStatusNavReady)
        NavReady(unit);
}

// The two other comparisons raise their own codes and do not affect the result. Outside ALIGN or
// without a keyed position there is nothing to compare, which counts as passed.
int AlignPositionCheck(InsUnit& unit) {
    if (unit.OperatingMode != kModeAlign || !unit.PositionEntered) return 1;
    if (!unit.AlignPosCheckDone) StoredPositionCheck(unit);
    UnitsDisagreeCheck(unit);
    const double lat = unit.RawPosition[0];
    // Both limits are inclusive. A keyed latitude of 81 fails even when it matches the host
    // position exactly.
    if (ins::GcDistance(SimPosition(unit), Position(unit.RawPosition)) <= kKeyedPositionLimitNm &&
        lat >= -kKeyedLatitudeLimitDeg && lat <= kKeyedLatitudeLimitDeg) {
        return 1;
    }
    RaiseCode(unit, kCodeActive, kAlignCheckCategory, kKeyedPositionCode);
    FaultLatch(unit, kAlignCheckCategory, kKeyedPositionCode);
    return 0;
}

// The reference stays put, so a moved aircraft is reported again at every update; testing the
// code's kind first keeps it from being raised and latched each time.
void AlignMovedCheck(InsUnit& unit) {
    if (!AircraftMoved(unit)) return;
    if (unit.Sim.OnGround == 0) {
        if (CodeKind(unit, kFaultCategory, kPositionFaultCode) == 0) {
            RaiseCode(unit, kCodeActive, kFaultCategory, kPositionFaultCode);
            FaultLatch(unit, kFaultCategory, kPositionFaultCode);
        }
    } else if (CodeKind(unit, kAlignCheckCategory, kMovedOnGroundCode) == 0) {
        RaiseCode(unit, kCodeActive, kAlignCheckCategory, kMovedOnGroundCode);
        FaultLatch(unit, kAlignCheckCategory, kMovedOnGroundCode);
    }
    // Set even when the code already stands. From here on AlignProgress no longer acts on a keyed
    // unit.
    unit.AlignComplete = 1;
}

// The distance adds up from the fixed reference: two creeps of 0.000006 degrees give 0.000012 and
// count as movement. One axis is enough.
int AircraftMoved(const InsUnit& unit) {
    const double dlat = unit.Sim.Latitude - unit.RefSimPosition[0];
    double dlon = unit.Sim.Longitude - unit.RefSimPosition[1];
    // An aircraft standing on the date line reads +180 one moment and -180 the next.
    if (dlon > 180.0) {
        dlon -= 360.0;
    } else if (dlon < -180.0) {
        dlon += 360.0;
    }
    return std::fabs(dlat) > kMovedLimitDeg || std::fabs(dlon) > kMovedLimitDeg ? 1 : 0;
}

void UnitsDisagreeCheck(InsUnit& unit) {
    if (unit.OperatingMode != kModeAlign || !unit.PositionEntered) return;
    bool candidate[kUnitCount] = {};
    uint32_t kind43[kUnitCount] = {};
    bool disagree[kUnitCount] = {};
    for (int i = 0; i < kUnitCount; ++i) {
        const InsUnit& u = ins_state.Units[i];
        // An aligning unit still at status 6 or above is left out, except the one being checked;
        // its existing code is not touched either.
        candidate[i] = &u == &unit || u.OperatingMode == kModeNav ||
                       (u.OperatingMode == kModeAlign && u.StatusNumber < kStatusPositionCheck);
        kind43[i] = CodeKind(u, kPositionCategory, kUnitsDisagreeCode);
    }
    for (int i = 0; i < kUnitCount; ++i) {
        for (int j = i + 1; j < kUnitCount; ++j) {
            if (!candidate[i] || !candidate[j]) continue;
            const double d = ins::GcDistance(Position(ins_state.Units[i].RawPosition),
                                             Position(ins_state.Units[j].RawPosition));
            // Both units of a pair are marked, since neither is known to be right. If 1-2 and 2-3
            // differ by 0.5 NM but 1-3 by 0.9, only units 1 and 3 are marked.
            if (d > kUnitsDisagreeNm) disagree[i] = disagree[j] = true;
        }
    }
    for (int i = 0; i < kUnitCount; ++i) {
        if (!candidate[i]) continue;
        InsUnit& u = ins_state.Units[i];
        if (disagree[i] && kind43[i] != kCodeActive) {
            RaiseCode(u, kCodeActive, kPositionCategory, kUnitsDisagreeCode);
        } else if (!disagree[i] && kind43[i] == kCodeActive) {
            // Once the positions agree the code is turned from active to recorded, so its trace
            // remains.
            SetCodeKind(u, kPositionCategory, kUnitsDisagreeCode, kCodeRecorded);
        }
    }
}

void StoredPositionCheck(InsUnit& unit) {
    double limit_nm = kStoredPositionLimitNm;
    // After 5400 seconds in NAV the limit is 3 + 1.5 = 4.5 NM.
    if (unit.ElapsedNavTime > 0) limit_nm += unit.ElapsedNavTime / 3600.0;
    if (ins::GcDistance(Position(unit.StoredPosition), Position(unit.RawPosition)) > limit_nm) {
        RaiseCode(unit, kCodeRecorded, kPositionCategory, kStoredPositionCode);
    }
    // Set whatever the outcome, because the delayed check in UnitPeriodicTasks and
    // AlignPositionCheck share one comparison per alignment.
    unit.AlignPosCheckDone = 1;
}

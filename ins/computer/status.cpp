// Status progress and the status-state table, DME updating states, drift, immediate alignment,
// the OFF reset and the unit's random failures with their random-number routines.
#include "ins/computer/status.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "ins/computer/codes.h"
#include "ins/computer/modes.h"
#include "ins/computer/navmath.h"
#include "ins/computer/position_update.h"
#include "ins/computer/positions.h"
#include "ins/computer/shared_block.h"
#include "ins/computer/state_file.h"
#include "platform/platform.h"

namespace {

// The three navigation rates are where the two builds differ: the cx unit degrades more slowly.
#if INS_BUILD_CX
constexpr double kMi5Rate = 0.00125;
constexpr double kTripleMixRate = 1.0 / 1200.0;
#else
// At 1/240 a second the figure worsens by one every 240 s in MI-5 and Fake MI-4, against 800 s at
// the 0.00125 of the cx build. TripleMix takes 360 s here and 1200 s there.
constexpr double kMi5Rate = 1.0 / 240.0;
constexpr double kTripleMixRate = 1.0 / 360.0;
#endif
// In degrees per second: about 0.01 degrees an hour for the mix states, while the DME rate below
// gives about 0.32 degrees an hour.
constexpr double kMixCorrectionRate = 0.000002778;
constexpr double kDmeCorrectionRate = 0.00009;

// RowOf uses the state number as the array index, so row order must match the kStatus enum. A rate
// is the reciprocal of the seconds one figure takes: 0.025 in Align-50 is 40 s, 0.00793650794 in
// Align-9 is 126 s. Rows 9 to 11 and 13 to 14 stop at 1 and the upward rows at 9.
constexpr StatusStateRows kLoadTable = {{
    {0, "Off", 0, 9, 0, 0.0, 0.0},
    {1, "Align-9", -1, 8, 0, 0.00793650794, 0.0},
    {2, "Align-8", -1, 7, 0, 0.032258064516129, 0.0},
    {3, "Align-7", -1, 6, 0, 0.00392156862745098, 0.0},
    {4, "Align-6", -1, 5, 0, 0.00392156862745098, 0.0},
    {5, "Align-50", -1, 0, 0, 0.025, 0.0},
    {6, "MI-5", +1, 9, 0, kMi5Rate, kMixCorrectionRate},
    {7, "Fake MI-4", +1, 9, 0, kMi5Rate, 0.0},
    {8, "TripleMix", +1, 9, 0, kTripleMixRate, kMixCorrectionRate},
    {9, "SingleDME1", -1, 1, 0, 0.01, kDmeCorrectionRate},
    {10, "SingleDME2", -1, 1, 0, 0.01, kDmeCorrectionRate},
    {11, "Dual DME", -1, 1, 0, 0.018333333333333, kDmeCorrectionRate},
    {12, "DME INS3 W", -1, 0, 0, 0.01, 0.0},
    {13, "DME INS3 S", -1, 1, 0, 0.01, kDmeCorrectionRate},
    {14, "DME INS3 D", -1, 1, 0, 0.018333333333333, kDmeCorrectionRate},
    {15, "FaultyUnit", +1, 9, 0, 0.2, 0.0},
}};

// Immediate alignment: rows 0..5 at these rates, for all units at once.
constexpr double kFastAlignRates[kAlignRateRows] = {0.0, 0.5, 0.5, 0.5, 0.1, 0.025};

constexpr double kMaxStatusStep = 0.9;  // figures per step: a long pause skips at most one
constexpr int32_t kStatusOffFigure = 9;
constexpr int32_t kNavDisplayNav = 4;
constexpr int32_t kNavDisplayAlign = 5;
constexpr int32_t kNavFigureLimit = 6;  // below it a unit at NAV shows navigation displays

// Each filter call closes 5 percent of the remaining gap, so about 14 calls halve it.
constexpr double kCorrectionFilterGain = 0.05;

// DME station check selectors.
constexpr int kCheckUpdateFlag = 1;
constexpr int kCheckSecondSelection = 2;

// Random failures.
constexpr double kFaultWindowTicks = 57600.0;  // 16 hours
// The seed windows are half-widths around a unit's seed, compared with a strict less-than. A
// window of 10 accepts 19 of the 1000 draws, about 1.9 percent, and 15 accepts 29. A seed close to
// 0 or 999 has fewer matching draws.
constexpr uint32_t kNavFailSeedWindow = 10;
constexpr uint32_t kSteerSeedWindow = 15;
constexpr uint32_t kPositionSeedWindow = 15;
constexpr uint32_t kShutdownAfterTicks = 120;
constexpr uint32_t kInjectAfterTicks = 3;
constexpr uint32_t kMoveCheckAfterSeconds = 15;

constexpr uint32_t kFaultyUnitCodes[] = {kFaultyUnitCode1, kFaultyUnitCode2, kFaultyUnitCode3,
                                         kPositionFaultCode};

// Drift seeding: directions 1..359 degrees.
constexpr uint32_t kDirections = 360;
constexpr int kDriftPoolSize = 3;

// Random draws.
constexpr uint32_t kReseedEvery = 10;
constexpr uint32_t kReseedModulo = 100;
constexpr uint32_t kDrawRange = 1000;

// One table serves all units, so a rate changed here changes the progress of every unit in that
// state. The member defaults are the load-time values, which lets StatusReset restore both by
// assigning an empty object.
struct StatusModuleState {
    StatusStateRows StatusStateTable = kLoadTable;
    uint32_t RandomDrawCount = 0;
};
StatusModuleState status;

// Returns a row of the live table, not of kLoadTable, so callers see the fast alignment rates
// while these are in force. Callers must handle null.
const StatusStateRow* RowOf(uint32_t state) {
    // A state read back from a file may lie outside the table; such a unit does not step.
    if (state >= static_cast<uint32_t>(kStatusStateCount)) return nullptr;
    return &status.StatusStateTable[state];
}

// A downward row is finished at or below its limit, an upward row at or above it. In Align-9, with
// limit 8, figure 9 is still open and figure 8 is finished. Direction 0 meets neither test, so Off
// does not report a limit.
bool LimitReached(const StatusStateRow& row, double counter) {
    const double whole = std::trunc(counter);
    return (row.direction >= 1 && whole >= row.limit) || (row.direction < 0 && whole <= row.limit);
}

// Keeps the unit's figure and its copy in the shared block equal; set the figure through here
// instead of writing StatusNumber alone.
void PublishStatusNumber(InsUnit& unit, int32_t figure) {
    unit.StatusNumber = figure;
    ShmSetStatusNumber(unit.UnitId, figure);
}

// The signed difference keeps the test right when the 32-bit tick wraps: now 5 and due 0xFFFFFFFE
// differ by 7, so the timer is due. This holds for delays below 2^31 ticks.
bool TickDue(uint32_t now, uint32_t due) {
    return due != 0 && static_cast<int32_t>(now - due) >= 0;
}

// A due tick of 0 means "none", so a timer never lands on it.
uint32_t DueTick(uint32_t tick) {
    return tick != 0 ? tick : 1;
}

bool InSingleOrDual(const InsUnit& unit) {
    return unit.StatusState == kStatusSingleDme1 || unit.StatusState == kStatusSingleDme2 ||
           unit.StatusState == kStatusDualDme;
}

// Uses up one further draw for the sign; odd draws give the negative value, so both signs are
// equally likely.
double Signed(double magnitude) {
    return (RandomThousand() & 1u) != 0 ? -magnitude : magnitude;
}

void ClearDisplayRecord(DisplayRecord& d) {
    // The per-slot change counters keep counting: every CDU instance compares against them.
    std::memset(d.Text, 0, sizeof d.Text);
    d.LetterSelector = 0;
    d.UDot1 = d.UDot2 = d.LDot1 = d.LDot2 = 0;
    BumpChangeCounters(d.ChangeCount);
}

void ClearFromToRecord(FromToRecord& r) {
    r.State = 0;
    std::memset(r.Text, 0, sizeof r.Text);
    r.BlinkEnable = 0;
    r.BlinkTime = 0;
    r.RetryTime = 0;
    r.BlinkPhase = 0;
    r.LegChangeBlink = 0;
    r.ThumbwheelOnLeg = 0;
    r.DmeFlag = 0;
    r.FromSlot = -1;
    r.ToSlot = -1;
    r.DigitToggle = 0;
    BumpChangeCounters(r.ChangeCount);
}

void ClearPair(double (&p)[2]) {
    p[0] = p[1] = 0.0;
}

// An id outside 1..3 falls back to the first seed, so the returned reference stays inside the
// array.
uint32_t& DriftDirectionSeed(uint32_t unit_id) {
    return ins_state.DriftSeeds[(unit_id >= 1 && unit_id <= 3 ? unit_id : 1) - 1];
}

uint32_t WallMilliseconds() {
    return plat::local_time().millisecond;
}

}  // namespace

const StatusStateRows& LoadStatusStateTable() {
    return kLoadTable;
}

const StatusStateRows& CurrentStatusStateTable() {
    return status.StatusStateTable;
}

void StatusReset() {
    status = {};
}

// ---------------------------------------------------------------- status progress

void SetStatusState(InsUnit& unit, int state) {
    // A negative state skips the switch and only restarts the counter and flags below for the
    // current state.
    if (state >= 0) {
        // Asking for the state already in force changes nothing, so repeated calls do not throw
        // away the fraction of a figure counted so far.
        if (static_cast<uint32_t>(state) == unit.StatusState) return;
        if (state >= kStatusStateCount) return;
        unit.StatusState = static_cast<uint32_t>(state);
        // This relies on the enum order: everything from Fake MI-4 to DME INS3 D is a navigation
        // state. Off, the other alignment rows and FaultyUnit match no branch and keep the display
        // kind they had.
        if (state >= static_cast<int>(kStatusFakeMi4) && state <= static_cast<int>(kStatusDmeIns3D)) {
            unit.NavDisplayKind = kNavDisplayNav;
        } else if (state == static_cast<int>(kStatusMi5)) {
            unit.NavDisplayKind = kNavDisplayAlign;
        } else if (state == static_cast<int>(kStatusAlign50)) {
            const bool nav_display =
                unit.StatusNumber < kNavFigureLimit && unit.KnobPosition == static_cast<int32_t>(kModeNav);
            unit.NavDisplayKind = nav_display ? kNavDisplayNav : kNavDisplayAlign;
        }
    }
    // Counting starts from the published whole figure, so a fraction left over from the previous
    // state is dropped.
    unit.StatusCounter = unit.StatusNumber;
    const StatusStateRow* row = RowOf(unit.StatusState);
    if (row == nullptr) {
        // Without a row there is no limit or rate to apply, so both kinds of movement are switched
        // off.
        unit.StatusLimitReached = 1;
        unit.CorrectionMoving = 0;
        return;
    }
    // The new state may already be at its end: entering MI-5 with figure 9 sets the flag at once,
    // and StatusStep then leaves the figure alone.
    unit.StatusLimitReached = LimitReached(*row, unit.StatusCounter) ? 1 : 0;
    unit.CorrectionMoving = row->correction_rate != 0.0 ? 1 : 0;
}

void StatusStep(InsUnit& unit) {
    // The subtraction is done in 64 bits so that a tick behind the stored one shows as negative
    // instead of as a huge positive step. A second call within the same tick has nothing to do.
    int64_t dt = static_cast<int64_t>(unit.Tick) - static_cast<int64_t>(unit.StatusHoldOffTick);
    if (dt == 0) return;
    // A host clock set back (a new flight) must not run the figure backwards.
    if (dt < 0) dt = 1;

    const StatusStateRow* row = RowOf(unit.StatusState);
    if (row == nullptr) {
        // The tick is still recorded, so a unit that later gets a valid state does not count the
        // time spent without one.
        unit.StatusHoldOffTick = unit.Tick;
        return;
    }
    // Waiting codes hold the alignment, and the DME states while WARN is lit.
    if (unit.CodeLevel != 0 && row->direction < 1 && (unit.WarnLight != 0 || unit.StatusState < kStatusMi5)) {
        // Leaves before StatusHoldOffTick is updated and before the correction moves. The held
        // time therefore counts as elapsed at the next step, where kMaxStatusStep keeps it to 0.9
        // of a figure.
        return;
    }

    bool stepping = row->direction != 0 && !unit.StatusLimitReached;
    // An upward state models growing error, so on the ground its figure holds until AircraftMoved
    // returns true.
    if (stepping && row->direction > 0 && unit.Sim.OnGround != 0 && !AircraftMoved(unit)) stepping = false;

    if (stepping) {
        // The sign comes from the direction. Align-50 gives -0.025 for one second. After a 100 s
        // pause it would give -2.5, which the cap cuts to -0.9.
        double delta = static_cast<double>(dt) * row->direction * row->status_rate;
        if (delta > kMaxStatusStep) delta = kMaxStatusStep;
        if (delta < -kMaxStatusStep) delta = -kMaxStatusStep;
        unit.StatusCounter += delta;
        // Clamping to the limit keeps the rounded figure published below from passing the end of
        // the row.
        if (row->direction < 0 && unit.StatusCounter < row->limit) unit.StatusCounter = row->limit;
        if (row->direction > 0 && unit.StatusCounter > row->limit) unit.StatusCounter = row->limit;

        // How far the counter has run from the published figure, positive in either direction.
        // Below 1.0 only the fraction is kept. From figure 5, two capped steps give 4.1 and then
        // 3.2; the second has passed 1.8 and publishes 3.
        const double passed = row->direction > 0 ? unit.StatusCounter - unit.StatusNumber
                                                 : unit.StatusNumber - unit.StatusCounter;
        if (passed >= 1.0) {
            // At 0.01 a second, the full figure that marks the end of the wait takes about 100 s.
            // The published figure does not change here.
            if (unit.UnitId == 3 && unit.StatusState == kStatusDmeIns3W && row->direction < 0) {
                // The waiting state of unit 3 does not count down: it becomes the state of the
                // DME updating it waited for.
                unit.StatusCounter = unit.StatusNumber;
                const int n =
                    (ins_state.Units[0].UpdateFlag ? 1 : 0) + (ins_state.Units[1].UpdateFlag ? 1 : 0);
                // The flags of units 1 and 2 are counted again now, because they may have changed
                // during the wait.
                if (n == 0) {
                    ClearDmeSelection(unit, 0);
                    SetStatusState(unit, kStatusFakeMi4);
                } else {
                    SetStatusState(unit, n == 1 ? kStatusDmeIns3S : kStatusDmeIns3D);
                }
                // SetStatusState has changed the state, so the correction step below must use the
                // new row's rate.
                row = RowOf(unit.StatusState);
            } else {
                PublishStatusNumber(unit, static_cast<int32_t>(std::lround(unit.StatusCounter)));
                // The rounding remainder is dropped, so the next figure again needs a full 1.0 of
                // movement.
                unit.StatusCounter = unit.StatusNumber;
                unit.StatusLimitReached = LimitReached(*row, unit.StatusCounter) ? 1 : 0;
            }
        }
    }

    // The correction moves independently of the figure, so it goes on after the figure has reached
    // its limit. Once CorrectionStep returns false the flag drops, and it takes a SetStatusState
    // call that gets as far as the row's rate to raise it again.
    if (unit.CorrectionMoving && row != nullptr) {
        ins::LatLon correction{unit.PositionCorrection[0], unit.PositionCorrection[1]};
        const ins::LatLon target{unit.CorrectionTarget[0], unit.CorrectionTarget[1]};
        if (!ins::CorrectionStep(correction, target, row->correction_rate)) unit.CorrectionMoving = 0;
        unit.PositionCorrection[0] = correction.lat_deg;
        unit.PositionCorrection[1] = correction.lon_deg;
    }
    unit.StatusHoldOffTick = unit.Tick;
}

void SelectMixState(InsUnit& unit) {
    // The unit passed in gets no special treatment: a single inactive or warned unit among the
    // three denies TripleMix to whichever unit is asking.
    bool mix = ins_state.MsuCount == 3;
    for (const InsUnit& u : ins_state.Units) {
        if (!u.UnitActive || u.WarnLight) mix = false;
    }
    SetStatusState(unit, mix ? kStatusTripleMix : kStatusFakeMi4);
}

// ---------------------------------------------------------------- DME updating

void DmeUpdateStep(InsUnit& unit) {
    const InsUnit& unit1 = ins_state.Units[0];
    const InsUnit& unit2 = ins_state.Units[1];
    if (unit.UnitId == 3) {
        // Unit 3 is steered by how many of units 1 and 2 are being updated, not by a station check
        // of its own.
        const int n = (unit1.UpdateFlag ? 1 : 0) + (unit2.UpdateFlag ? 1 : 0);
        const uint32_t s = unit.StatusState;
        if (n == 0) {
            // With no source left, unit 3 drops its DME state at once, without a wait.
            if (s == kStatusDmeIns3W || s == kStatusDmeIns3S || s == kStatusDmeIns3D) {
                ClearDmeSelection(unit, 0);
                SetStatusState(unit, kStatusFakeMi4);
            }
        } else if (n == 1) {
            // Between one and two sources unit 3 switches directly between its S and D states.
            // Coming from a state outside the three it must first pass through W, whose end is
            // handled in StatusStep.
            if (s == kStatusDmeIns3D) {
                SetStatusState(unit, kStatusDmeIns3S);
            } else if (s != kStatusDmeIns3W && s != kStatusDmeIns3S) {
                SetStatusState(unit, kStatusDmeIns3W);
            }
        } else {
            if (s == kStatusDmeIns3S) {
                SetStatusState(unit, kStatusDmeIns3D);
            } else if (s != kStatusDmeIns3W && s != kStatusDmeIns3D) {
                SetStatusState(unit, kStatusDmeIns3W);
            }
        }
        // The target is filtered only after the wait is over, so during W the correction target
        // stays where it was.
        if (unit.StatusState == kStatusDmeIns3S || unit.StatusState == kStatusDmeIns3D) {
            CorrectionFilterIfNoDme(unit);
        }
        return;
    }
    // Units 1 and 2 both look at unit 1's selection first, whichever of them is updated.
    if (unit1.UpdateFlag) {
        SelectDmeState(unit);
        if (InSingleOrDual(unit)) CorrectionFilterStep(unit);
    } else if (!unit2.UpdateFlag && !InSingleOrDual(unit)) {
        // Neither unit is updating and this one is in no DME state, so only a waiting selection
        // matters. A check result of 1 lets SelectDmeState take it up, -1 discards it, and 0
        // leaves it to be tried again on the next call.
        if (unit.DmeSelections[1] != 0) {
            const int r = DmeStationCheck(unit, kCheckSecondSelection);
            if (r == 1) {
                SelectDmeState(unit);
            } else if (r == -1) {
                ClearDmeSelection(unit, 0);
            }
        }
    } else {
        // Reached when unit 2 updates, or when this unit is still in a DME state although both
        // flags are down. The second case lets SelectDmeState take it back out.
        SelectDmeState(unit);
        if (InSingleOrDual(unit)) CorrectionFilterStep(unit);
    }
}

void SelectDmeState(InsUnit& unit) {
    // The own and other states below are defined for the pair of units 1 and 2 only.
    if (unit.UnitId != 1 && unit.UnitId != 2) return;
    const uint32_t own = unit.UnitId == 1 ? kStatusSingleDme1 : kStatusSingleDme2;
    const uint32_t other = unit.UnitId == 1 ? kStatusSingleDme2 : kStatusSingleDme1;
    const InsUnit& other_unit = ins_state.Units[unit.UnitId == 1 ? 1 : 0];
    uint32_t s = unit.StatusState;
    const bool own_or_dual = s == own || s == kStatusDualDme;

    // The state is worked out in two stages: first from this unit's own station, then by matching
    // it with the other unit's state. A waiting selection in DmeSelections[1] is checked in
    // preference to the one in use.
    if (unit.UpdateFlag != 0 || unit.DmeSelections[1] != 0) {
        const bool second = unit.DmeSelections[1] != 0;
        const int r = DmeStationCheck(unit, second ? kCheckSecondSelection : kCheckUpdateFlag);
        if (r == 1) {
            if (second) {
                // An accepted waiting station becomes the one in use, and the slot is emptied so
                // that the next call checks it as such.
                unit.UpdateFlag = unit.DmeSelections[1];
                unit.DmeSelections[1] = 0;
                ShmSetUpdateFlag(unit.UnitId, 1);
            }
            if (!own_or_dual) s = other_unit.StatusState == other ? kStatusDualDme : own;
        } else if (r == 0) {
            if (!second) {
                // A station in use that returns 0 goes back to the waiting slot instead of being
                // lost; later calls check it again and can promote it. A selection that was
                // already waiting just stays there.
                unit.DmeSelections[1] = unit.UpdateFlag;
                unit.UpdateFlag = 0;
                ShmSetUpdateFlag(unit.UnitId, 0);
                if (own_or_dual) s = other_unit.StatusState == other ? other : kStatusFakeMi4;
            }
        } else {
            // Any result other than 1 or 0 gives up the selection altogether.
            ClearDmeSelection(unit, 0);
            if (own_or_dual) s = other_unit.StatusState == other ? other : kStatusFakeMi4;
        }
    }

    // The other unit counts as having a station only in its own single state or in Dual. With unit
    // 2 in SingleDME2, unit 1 goes from SingleDME1 to Dual, and without a station of its own it
    // takes SingleDME2. If unit 2 then loses its station, unit 1 falls back from Dual to
    // SingleDME1, or from SingleDME2 to Fake MI-4.
    const uint32_t o = other_unit.StatusState;
    if (o == other || o == kStatusDualDme) {
        if (s == own) {
            s = kStatusDualDme;
        } else if (s != kStatusDualDme && s != other) {
            s = other;
        }
    } else {
        if (s == kStatusDualDme) {
            s = own;
        } else if (s == other) {
            s = kStatusFakeMi4;
        }
    }
    if (s != unit.StatusState) SetStatusState(unit, static_cast<int>(s));
}

void NormaliseLatLon(double (&pair)[2]) {
    if (pair[0] > 90.0) pair[0] -= 180.0;
    if (pair[0] < -90.0) pair[0] += 180.0;
    // A difference of two longitudes lies within 360 degrees either way, so one turn is enough.
    // From -179.9 to 179.9 the raw difference is 359.8, which becomes -0.2, the short way over the
    // date line.
    if (pair[1] > 180.0) pair[1] -= 360.0;
    if (pair[1] < -180.0) pair[1] += 360.0;
}

void CorrectionFilterStep(InsUnit& unit) {
    // The correction that would bring the raw position onto the simulator position at this moment.
    double e[2] = {unit.Sim.Latitude - unit.RawPosition[0], unit.Sim.Longitude - unit.RawPosition[1]};
    NormaliseLatLon(e);
    double d[2] = {e[0] - unit.CorrectionTarget[0], e[1] - unit.CorrectionTarget[1]};
    NormaliseLatLon(d);
    // Only the target moves here; StatusStep carries PositionCorrection towards it at the state's
    // rate. With a steady error of 0.1 degrees and a target of 0, two calls give 0.005 and then
    // 0.00975.
    unit.CorrectionTarget[0] += kCorrectionFilterGain * d[0];
    unit.CorrectionTarget[1] += kCorrectionFilterGain * d[1];
}

void CorrectionFilterIfNoDme(InsUnit& unit) {
    if (unit.UpdateFlag == 0) CorrectionFilterStep(unit);
}

// ---------------------------------------------------------------- immediate alignment

void ImmediateAlign(InsUnit& unit) {
    // From MI-5 upwards there is no alignment left to speed up, and the same call saves a snapshot
    // instead.
    if (unit.StatusState >= kStatusMi5) {
        SnapshotSave();
        return;
    }
    for (int i = 0; i < kAlignRateRows; ++i) status.StatusStateTable[i].status_rate = kFastAlignRates[i];
    // Each unit gets its own current tick, which ends the heater period now for all units, not
    // only for the one passed in.
    for (InsUnit& u : ins_state.Units) u.HeaterEndTick = static_cast<int32_t>(u.Tick);
}

void RestoreAlignRates() {
    // Only the rates of the alignment rows are copied back, since these are the only table fields
    // changed at run time.
    for (int i = 0; i < kAlignRateRows; ++i)
        status.StatusStateTable[i].status_rate = kLoadTable[i].status_rate;
}

// ---------------------------------------------------------------- OFF reset

void UnitResetOff(InsUnit& unit) {
    // This loads the counter from the old figure, which is harmless because the counter is zeroed
    // near the end and reloaded from StatusNumber at the next state change.
    SetStatusState(unit, kStatusOff);
    PublishStatusNumber(unit, kStatusOffFigure);
    unit.NavDisplayKind = 0;

    // Lights.
    unit.NavReadyLight = 0;
    unit.NavReadyTime = 0;
    unit.NavReadyReserved = 0;
    unit.OnBatteryLight = 0;
    unit.BatTestLight = 0;
    unit.BatTestTick = 0;
    unit.BatLowLight = 0;
    unit.HoldLight = unit.RemoteLight = unit.InsertLight = unit.WpChgLight = 0;
    unit.AlertLight = 0;
    unit.AlertBlink = 0;
    unit.AlertBlinkTime = 0;
    // Lights, flags and coupling that have a copy in the shared block are cleared in both places;
    // clearing just the field would leave readers of the block with the old value.
    ShmSetAlert(unit.UnitId, 0);
    unit.WarnLight = 0;
    ShmSetWarn(unit.UnitId, 0);

    // Displays, key chord and the formatters' memory.
    ClearDisplayRecord(unit.LeftDisplay);
    ClearDisplayRecord(unit.RightDisplay);
    ClearFromToRecord(unit.FromToDisplayA);
    ClearFromToRecord(unit.FromToDisplayB);
    std::memset(unit.KeyHeld, 0, sizeof unit.KeyHeld);
    for (double& v : unit.ShownValues) v = 0.0;

    // Heater, alignment, position entry and NAV time.
    unit.HeaterEndTick = 0;
    unit.HeaterDone = 0;
    unit.AlignComplete = 0;
    unit.PositionEntered = 0;
    unit.PositionEntryTick = 0;
    unit.AlignPosCheckDone = 0;
    unit.NavTimePending = 0;
    unit.NavEntryTick = 0;
    unit.LastCorrCheckDist = 0.0;

    // Positions, drift, waypoints and updates.
    ClearPair(unit.EnteredPosition);
    ClearPair(unit.PositionError);
    ClearPair(unit.PositionCorrection);
    unit.DriftLastTick = 0;
    unit.DriftDirection = 0;
    unit.DriftDistance = 0.0;
    unit.DriftRate = 0.0;
    for (auto& w : unit.Waypoints) ClearPair(w);
    std::memset(unit.WaypointDefined, 0, sizeof unit.WaypointDefined);
    for (double& v : unit.UpdateBuffer) v = 0.0;
    ClearPair(unit.PendingUpdate);
    unit.PendingUpdateFlag = 0;
    unit.PositionUpdateRequest = 0;
    unit.UpdateRefreshRequest = 0;
    ClearPair(unit.TripleMixPosition);
    unit.LampTest = 0;
    ShmSetTest(unit.UnitId, 0);

    ClearCodesExceptFiles(unit);
    ClearPair(unit.RefSimPosition);

    // DME updating and coupling.
    unit.DmeStationEntryArmed = 0;
    unit.DmeElevationEntryArmed = 0;
    unit.UpdateFlag = 0;
    ShmSetUpdateFlag(unit.UnitId, 0);
    unit.DmeSelections[0] = unit.DmeSelections[1] = unit.DmeSelections[2] = 0;
    unit.Coupled = 0;
    ShmSetCoupled(unit.UnitId, 0);

    // Host values and what was derived from them.
    unit.Sim = {};
    unit.AlongTrackAccel = 0.0;
    unit.Track = 0.0;
    unit.GroundSpeed = 0.0;
    unit.DriftAngle = 0.0;
    unit.HeadwindComponent = 0.0;
    for (uint32_t& g : unit.GroundWatch) g = 0;

    // Leg, steering and the open entry.
    ClearPair(unit.LegStart);
    unit.LegFrom = 0;
    unit.LegTo = 0;
    unit.SteerValid = 0;
    unit.SteerStateWord = 0;
    unit.LegCourse = 0.0;
    unit.LegDsrtk = 0.0;
    for (double& v : unit.SteerValues) v = 0.0;
    unit.LegTrackAngle = 0.0;
    unit.AlongTrackAngle = 0.0;
    unit.LegProgress = 0;
    unit.LegDistance = 0.0;
    ClearPair(unit.CapturePoint);
    unit.ReanchorDone = 0;
    for (uint32_t& w : unit.SteerWords) w = 0;
    unit.LegChangeMemory = 0.0;
    for (double& v : unit.SteerReserved) v = 0.0;
    unit.DesiredTrack = 0.0;
    unit.LegFinished = 0;
    unit.SteerHeadingOffset = 0.0;
    unit.SteerTail[0] = unit.SteerTail[1] = 0;
#if INS_BUILD_CX
    std::memset(unit.LegChangeReserved, 0, sizeof unit.LegChangeReserved);
#endif
    unit.EntryMode = kEntryNone;
    unit.LeftEntry = {};
    unit.RightEntry = {};

    unit.WindShift = 0;
    unit.WindShiftTick = 0;
    unit.WindShiftLastDir = 0.0;
    unit.WindShiftSum = 0.0;
    unit.HoursFigure = 0.0;
    unit.GroundPower = 0;
    // A failed unit stays failed until its fault timers are cleared.
    if (unit.PowerState != -1) unit.PowerState = 0;

    unit.StatusCounter = 0.0;
    unit.CorrectionMoving = 0;
    unit.StatusLimitReached = 0;
    // A zero makes the whole current tick look elapsed to the next StatusStep; the cap on a step
    // limits what that can do to the figure.
    unit.StatusHoldOffTick = 0;
    ClearPair(unit.CorrectionTarget);

    CloseOperatingPeriod(unit);
    // The correction was cleared above, so the present position starts from the raw position
    // alone.
    unit.PresentPosition[0] = unit.RawPosition[0];
    unit.PresentPosition[1] = unit.RawPosition[1];
}

// ---------------------------------------------------------------- drift

void SeedDriftDirections() {
    // A wall clock at a whole multiple of 360 ms gives no direction; one of the others is drawn
    // from the run-time generator instead of waiting for the clock to move on.
    uint32_t d1 = WallMilliseconds() % kDirections;
    if (d1 == 0) d1 = 1 + static_cast<uint32_t>(plat::c_rand()) % (kDirections - 1);
    // Gives a spacing of 50 to 149 degrees between the first two directions.
    uint32_t s = WallMilliseconds() % 150;
    if (s < 50) s += 50;
    // The third direction halves the arc left over. With d1 = 300 and s = 100 the values are 300,
    // 400 and 530, stored as 300, 40 and 170, so the gaps are 100, 130 and 130.
    uint32_t d[3] = {d1, d1 + s, d1 + s + (360 - s) / 2};
    for (uint32_t id = 1; id <= 3; ++id) {
        uint32_t v = d[id - 1];
        if (v > 360) v %= 360;
        DriftDirectionSeed(id) = v;
    }
}

void SeedDriftRates() {
    double r0 = RandomThousand() * 0.001;
    const double r2 = RandomThousand() * 0.001 * 0.5;
    // Raises the first rate above the third when the draws come out the other way, which keeps the
    // pool in falling order. Draws of 200 and 800 give 0.2 and 0.4; the first becomes 0.6 and the
    // middle one 0.5.
    if (r2 > r0) r0 += r2;
    const double r1 = r2 + (r0 - r2) * 0.5;
    ins_state.DriftRates[0] = r0;
    ins_state.DriftRates[1] = r1;
    ins_state.DriftRates[2] = r2;
    // A new pool starts with every rate free; PickDriftRate marks them as units take them.
    for (uint32_t& taken : ins_state.DriftRateTaken) taken = 0;
}

void SetDriftDirection(InsUnit& unit) {
    unit.DriftDirection = static_cast<int32_t>(DriftDirectionSeed(unit.UnitId));
}

void PickDriftRate(InsUnit& unit) {
    // Rounding 0.002..2.0 favours the middle: roughly the lowest quarter of the fractions gives 0,
    // the highest quarter 2, and the half between gives 1.
    long i = std::lround(RandomFraction() * 2.0);
    if (i < 0) i = 0;
    if (i > kDriftPoolSize - 1) i = kDriftPoolSize - 1;
    bool any_free = false;
    for (uint32_t taken : ins_state.DriftRateTaken) any_free = any_free || taken == 0;
    // Once every rate of the pool is taken (a unit realigned within one run) there is nothing
    // to wait for: the unit shares the rate it landed on.
    if (any_free) {
        // Each try goes up or down the pool at even odds, drawn from the run-time generator
        // (the wall clock does not move while the gauge thread waits for nothing).
        while (ins_state.DriftRateTaken[i] != 0) {
            if ((plat::c_rand() & 1) != 0) {
                i = i + 1 > kDriftPoolSize - 1 ? 0 : i + 1;
            } else {
                i = i - 1 < 0 ? kDriftPoolSize - 1 : i - 1;
            }
        }
    }
    unit.DriftRate = ins_state.DriftRates[i];
    // Marking the slot makes the next unit look for another one while any is free.
    ins_state.DriftRateTaken[i] = 1;
}

void InitDriftRate(InsUnit& unit) {
    // The pick assigns DriftRate, so it must come before the additions. A figure of 5 then adds
    // 0.05, and an OperatingTime of 360000 adds 0.01.
    PickDriftRate(unit);
    if (unit.StatusNumber != 0) unit.DriftRate += 0.01 * unit.StatusNumber;
    unit.DriftRate += unit.OperatingTime / 3600.0 * 0.0001;
}

void AccumulateDrift(InsUnit& unit, int64_t ticks) {
    unit.DriftDistance += static_cast<double>(ticks) * unit.DriftRate;
}

// ---------------------------------------------------------------- random failures

void ScheduleRandomFault(InsUnit& unit, RandomFault kind) {
    if (!unit.Present) return;
    uint32_t seed = 0;
    uint32_t window = 0;
    uint32_t* due = nullptr;
    switch (kind) {
        case RandomFault::NavigationFailure:
            seed = unit.RandomSeed1;
            window = kNavFailSeedWindow;
            due = &unit.NavFailTick;
            break;
        case RandomFault::SteeringOffset:
            seed = unit.RandomSeed2;
            window = kSteerSeedWindow;
            due = &unit.SteerOffsetTick;
            break;
        case RandomFault::PositionFault:
            seed = unit.RandomSeed3;
            window = kPositionSeedWindow;
            due = &unit.PositionFaultTick;
            break;
    }
    const int64_t draw = RandomThousand();
    // A miss returns without touching the timer, so a due tick set earlier stays in place.
    if (std::llabs(draw - static_cast<int64_t>(seed)) >= window) return;
    // The delay is 0 to 57542 ticks, since the largest draw is 999 thousandths of the window.
    const uint32_t after = static_cast<uint32_t>(std::lround(RandomThousand() * 0.001 * kFaultWindowTicks));
    *due = DueTick(unit.Tick + after);
}

void ClearFaultTimers(InsUnit& unit) {
    // Releases a unit that NavFaultTimerTasks shut down; UnitResetOff deliberately leaves the -1
    // in place.
    if (unit.PowerState == -1) unit.PowerState = 0;
    unit.NavFailTick = 0;
    unit.ShutdownTick = 0;
    unit.SteerOffsetTick = 0;
    unit.PositionFaultTick = 0;
    unit.SteerOffset = 0;
    unit.FaultLatched = 0;
    unit.GroundSpeedOffset = 0.0;
    ClearPair(unit.FaultOffset);
}

void ClearFaultyUnit(InsUnit& unit) {
    unit.FaultLatched = 0;
    unit.FaultyUnitTick = 0;
    unit.GroundSpeedOffset = 0.0;
    ClearPair(unit.FaultOffset);
}

void FaultLatch(InsUnit& unit, uint32_t category, uint32_t code) {
    const bool moved_airborne = category == kFaultCategory && code == kPositionFaultCode;
    const bool keyed_position = category == kAlignCheckCategory && code == kKeyedPositionCode;
    const bool moved_on_ground = category == kAlignCheckCategory && code == kMovedOnGroundCode;
    if (!moved_airborne && !keyed_position && !moved_on_ground) return;
    if (!unit.FaultLatched) unit.FaultLatched = 1;
    // In the air the latch is resolved at once and the faulty-unit timer starts. On the ground the
    // unit stays latched until FaultRecover is called.
    if (unit.Sim.OnGround == 0) {
        FaultRecover(unit);
    } else if (moved_on_ground && unit.MoveCheckTime == 0) {
        // Set only when no check is pending, so repeated reports do not push it back. It runs on
        // WallClock, unlike the tick-based fault timers.
        unit.MoveCheckTime = unit.WallClock + kMoveCheckAfterSeconds;
    }
}

void FaultRecover(InsUnit& unit) {
    // Without a latched fault the call does nothing, so it cannot restart a timer that is already
    // running.
    if (!unit.FaultLatched) return;
    unit.FaultLatched = 0;
    unit.MoveCheckTime = 0;
    unit.FaultyUnitTick = DueTick(unit.Tick + kInjectAfterTicks);
}

void InjectFaultyUnit(InsUnit& unit) {
    unit.FaultLatched = 0;
    unit.FaultyUnitTick = 0;
    unit.MoveCheckTime = 0;

    // Replacing 0 by 63 guarantees a speed error of 1 to 79 in either direction.
    uint32_t gs = RandomThousand() % 80;
    if (gs == 0) gs = 63;
    unit.GroundSpeedOffset = Signed(gs);
    uint32_t lat = RandomThousand() % 150;
    // The floors keep the position errors noticeable: 2.5 to 14.9 for the first value and 0.5 to
    // 17.9 for the second, each with a random sign.
    if (lat < 25) lat = 25;
    unit.FaultOffset[0] = Signed(0.1 * lat);
    uint32_t lon = RandomThousand() % 180;
    if (lon < 5) lon = 5;
    unit.FaultOffset[1] = Signed(0.1 * lon);

    for (uint32_t code : kFaultyUnitCodes) RaiseCode(unit, kCodeActive, kFaultCategory, code);
    if (unit.OperatingMode == kModeAlign) ModeStep(unit, +1);
    // Set after the mode step, so FaultyUnit is the state that remains whatever that step
    // selected. Its rate of 0.2 then adds a figure about every 5 s, up to 9.
    SetStatusState(unit, kStatusFaultyUnit);
}

void FaultyUnitTimerTask(InsUnit& unit) {
    if (TickDue(unit.Tick, unit.FaultyUnitTick)) InjectFaultyUnit(unit);
}

void MoveCheckTask(InsUnit& unit) {
    if (unit.MoveCheckTime != 0 && unit.WallClock >= unit.MoveCheckTime) {
        unit.MoveCheckTime = 0;
        // A unit standing still when the check falls due is let off. One still moving gets the
        // position fault code, and its latch starts no second check because that code is not the
        // moved-on-ground one.
        if (unit.Sim.GroundSpeed != 0.0) {
            RaiseCode(unit, kCodeActive, kFaultCategory, kPositionFaultCode);
            FaultLatch(unit, kFaultCategory, kPositionFaultCode);
        }
    }
}

void FaultTimerTasks(InsUnit& unit) {
    // The injection runs first and clears MoveCheckTime, so a unit that turns faulty in this
    // update is not checked for movement as well.
    FaultyUnitTimerTask(unit);
    MoveCheckTask(unit);
    NavFaultTimerTasks(unit);
}

void NavFaultTimerTasks(InsUnit& unit) {
    // Outside NAV the timers are not looked at but keep their due ticks, so one that has passed
    // fires on the first update in NAV.
    if (unit.OperatingMode != kModeNav) return;
    if (TickDue(unit.Tick, unit.NavFailTick)) {
        unit.NavFailTick = 0;
        RaiseCode(unit, kCodeActive, kNavFailCategory, kNavFailCode);
        // The failure shows its code first; the shut-down follows 120 ticks later through the
        // timer tested next.
        unit.ShutdownTick = DueTick(unit.Tick + kShutdownAfterTicks);
    }
    if (TickDue(unit.Tick, unit.ShutdownTick)) {
        unit.ShutdownTick = 0;
        // Down through every mode so that each one's leave and enter work runs.
        for (int guard = 0; guard < 4 && unit.OperatingMode != kModeOff; ++guard) {
            if (!ModeStep(unit, -1)) break;
        }
        // Set once the steps down are done, and the return skips the other timers because the unit
        // has been taken out of NAV.
        unit.PowerState = -1;
        return;
    }
    if (TickDue(unit.Tick, unit.SteerOffsetTick)) {
        unit.SteerOffsetTick = 0;
        int32_t offset = static_cast<int32_t>(RandomThousand() % 10);
        // Small offsets are raised to 3, so the result is 0 or 3 to 9 with either sign. A draw
        // ending in 0 leaves the steering without an offset.
        if (offset == 1 || offset == 2) offset = 3;
        unit.SteerOffset = (RandomThousand() & 1u) != 0 ? -offset : offset;
    }
    if (TickDue(unit.Tick, unit.PositionFaultTick)) {
        unit.PositionFaultTick = 0;
        RaiseCode(unit, kCodeActive, kFaultCategory, kPositionFaultCode);
        FaultLatch(unit, kFaultCategory, kPositionFaultCode);
    }
}

// ---------------------------------------------------------------- random numbers

uint32_t RandomThousand() {
    // The count starts at 0, so the very first draw seeds the generator, and every tenth one after
    // it does so again. The modulo leaves 100 possible seeds, which is why the counter is mixed in
    // below.
    if (status.RandomDrawCount % kReseedEvery == 0) plat::c_srand(plat::wall_time() % kReseedModulo);
    ++status.RandomDrawCount;
    // 30 bits of the generator, even over 0..999 to one part in a million, shifted by the low
    // bits of the performance counter, so that the draws after a reseed at the same wall second
    // do not repeat the ten before it. Nothing waits.
    const uint32_t high = static_cast<uint32_t>(plat::c_rand());
    const uint32_t low = static_cast<uint32_t>(plat::c_rand());
    const uint32_t counter = static_cast<uint32_t>(plat::performance_counter());
    // With high 1 and low 5 the generator part is 32773, or 773 after the modulo; a counter ending
    // in 400 makes 1173, and the last modulo brings it back to 173.
    return ((high << 15 | low) % kDrawRange + counter % kDrawRange) % kDrawRange;
}

double RandomFraction() {
    // Adding 1 rules out a zero result. Calls within the same millisecond return the same value.
    return (WallMilliseconds() % 1000 + 1) * 0.001;
}

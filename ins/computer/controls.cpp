// Unit controls: the core operations behind the MSU knob, the CDU's thumbwheel, brightness knob,
// data selector, AUTO/MAN switch and TEST button, the DME entry chords, the coupling toggle and the
// heading-bug drive of a coupled unit.
#include "ins/computer/controls.h"

#include <cmath>
#include <cstring>

#include "ins/computer/codes.h"
#include "ins/computer/displays.h"
#include "ins/computer/host_bridge.h"
#include "ins/computer/key_dispatch.h"
#include "ins/computer/modes.h"
#include "ins/computer/positions.h"
#include "ins/computer/shared_block.h"
#include "ins/computer/state_file.h"
#include "platform/platform.h"

namespace {

// A coupled unit's steering-offset fault: code 25 of category 3.
// TEST takes WARN off when the only code of category 6 is 56.

constexpr uint32_t kHostHeadingBugSet = 66042;

// Whether a turn from `position` in `direction` may go, and whether it takes the pull to do so.
struct KnobMove {
    bool turns;
    bool uses_pull;
};

KnobMove KnobMoveFrom(int32_t position, int direction, bool pulled) {
    const bool free_right = position == kKnobOff || position == kKnobAlign;
    const bool pull_right = position == kKnobStby || position == kKnobNav;
    const bool free_left = position == kKnobStby || position == kKnobNav;
    const bool pull_left = position == kKnobAlign || position == kKnobAtt;
    if (direction == kStepRight) {
        if (free_right) return {true, false};
        if (pull_right && pulled) return {true, true};
    } else if (direction == kStepLeft) {
        if (free_left) return {true, false};
        if (pull_left && pulled) return {true, true};
    }
    return {false, false};
}

// The steering-offset code goes back to recorded when the coupling ends.
void RecordSteerOffsetCode(InsUnit& unit) {
    if (CodeKind(unit, kBatterySteerCategory, kSteerOffsetCode) != 0) {
        RaiseCode(unit, kCodeRecorded, kBatterySteerCategory, kSteerOffsetCode);
    }
}

// Brings a heading into 0..360: below 0 gains a turn, above 360 loses one (360 stays 360).
int32_t WrapHeading(int64_t h) {
    if (h < 0 || h > 360) h = ((h % 360) + 360) % 360;
    return static_cast<int32_t>(h);
}

// The shared block carries the client's heading-drive switch. Without the block no client can
// have switched the drive off, so the drive keeps its load value: on.
bool HeadingDriveOn(uint32_t unit_id) {
    if (ShmArea(unit_id) == nullptr) return true;
    return ShmGetHeadingDrive(unit_id) != 0;
}

// The heading the bug is aimed at: desired track, magnetic variation, drift and the intercept
// offset, whole degrees in 0..360. False when the inputs give no heading.
bool SteerHeading(const InsUnit& unit, int32_t* heading) {
    const double sum = unit.DesiredTrack + unit.Sim.MagVarCorr + unit.DriftAngle + unit.SteerHeadingOffset;
    // A damaged input gives no heading; the bug stays where it is.
    if (!std::isfinite(sum) || std::fabs(sum) > 1.0e6) return false;
    *heading = WrapHeading(static_cast<int64_t>(std::round(sum)));
    return true;
}

}  // namespace

void ClearKeyHeld(InsUnit& unit) {
    std::memset(unit.KeyHeld, 0, sizeof unit.KeyHeld);
}

void ModeKnobTurn(InsUnit& unit, int direction) {
    ClearKeyHeld(unit);
    const int32_t from = unit.KnobPosition;
    const bool pulled = unit.KnobPulled != 0;

    if (direction == kStepLeft && from == kKnobOff) {
        // Pulled and turned left at OFF: the stored immediate-alignment state comes back.
        if (pulled) {
            SnapshotLoad();
            unit.KnobPulled = 0;
        }
        return;
    }
    const KnobMove move = KnobMoveFrom(from, direction, pulled);
    if (!move.turns) return;

    const bool to_off = direction == kStepLeft && from == kKnobStby;
    if (to_off) {
        unit.DelayedKnobTime = 0;
    } else if (direction == kStepLeft && unit.DelayedKnobTime == 0) {
        // Further left turns within the delay do not restart it: the mode goes straight to
        // wherever the knob is when it ends.
        unit.DelayedKnobTime = unit.WallClock + kDelayedKnobSeconds;
    }

    unit.KnobPosition = from + direction;
    if (move.uses_pull) unit.KnobPulled = 0;

    if (to_off) {
        ModeJump(unit, kModeOff);
    } else if (unit.DelayedKnobTime != 0) {
        return;
    } else if (unit.KnobPosition == kKnobAtt) {
        ModeJump(unit, kModeAttitude);
    } else {
        ModeStep(unit, direction);
    }
}

void ModeKnobPull(InsUnit& unit, int pulled) {
    ClearKeyHeld(unit);
    if (pulled) {
        unit.KnobPulled = 1;
        unit.KnobPullTime = plat::wall_time();
    } else {
        unit.KnobPulled = 0;
    }
}

void WpNumStep(InsUnit& unit, int direction) {
    uint32_t& n = unit.WpDmeNumber;
    if (direction == kStepRight) {
        n = n >= kLastWpDmeNumber ? 0 : n + 1;
    } else if (direction == kStepLeft) {
        n = (n == 0 || n > kLastWpDmeNumber) ? kLastWpDmeNumber : n - 1;
    }
}

void BrightnessStep(InsUnit& unit, int direction) {
    ClearKeyHeld(unit);
    const int32_t before = unit.Brightness;
    if (direction == kStepRight && unit.Brightness < kMaxBrightness) {
        ++unit.Brightness;
    } else if (direction == kStepLeft && unit.Brightness >= 1) {
        --unit.Brightness;
    }
    if (unit.Brightness == before) return;
    // Every CDU redraws in the new colour.
    BumpChangeCounters(unit.LeftDisplay.ChangeCount);
    BumpChangeCounters(unit.RightDisplay.ChangeCount);
    BumpChangeCounters(unit.FromToDisplayA.ChangeCount);
}

void DataSelStep(InsUnit& unit, int direction) {
    ClearKeyHeld(unit);
    if (unit.EntryMode != kEntryNone) EndEntry(unit);
    const uint32_t before = unit.DataSelector;
    if (direction == kStepLeft && unit.DataSelector >= 1) {
        --unit.DataSelector;
    } else if (direction == kStepRight && unit.DataSelector < kLastDataSelector) {
        ++unit.DataSelector;
    }
    if (unit.DmeStationEntryArmed) {
        const uint32_t s = unit.DataSelector;
        if (s != kSelectorWaypt) unit.DmeElevationEntryArmed = 0;
        if (s != kSelectorWaypt && s != kSelectorDisTime) unit.DmeStationEntryArmed = 0;
    }
    if (unit.DataSelector != before) SetDisplayMode(unit, kRowOfSelector);
}

void AutoManSet(InsUnit& unit, int direction) {
    ClearKeyHeld(unit);
    unit.AutoMan = direction == kStepLeft ? kMan : kAuto;
}

void TestPress(InsUnit& unit, int value) {
    (void)value;
    ClearKeyHeld(unit);
    if (!unit.ComputeActive) return;

    if (unit.ShownCategory == 0) {
        if (unit.WarnLight) return;
        unit.LampTest = 1;
        ShmSetTest(unit.UnitId, 1);
        SelectDisplayRow(unit, kRowTestMode);
        return;
    }
    if (unit.ShownCategory >= static_cast<uint32_t>(kCodeCategories)) return;
    CodeRow& row = unit.Codes.Rows[unit.ShownCategory];
    const int32_t n = row.Count;
    if (n - row.Shown == 1) {
        // The last entry is on the display: TEST acknowledges the category.
        AcknowledgeCodes(unit);
        row.Shown = -1;
        return;
    }
    ++row.Shown;
    if (row.Shown == 0 && unit.WarnLight && unit.ShownCategory == kPositionCategory && row.Count == 1 &&
        row.Entries[0].Code == kCorrectionCode) {
        unit.WarnLight = 0;
        ShmSetWarn(unit.UnitId, 0);
    }
}

void KeyChordToggle(InsUnit& unit, uint32_t key) {
    if (key > 9) return;
    unit.KeyHeld[key] = unit.KeyHeld[key] ? 0 : 1;

    int held = 0;
    for (uint8_t k : unit.KeyHeld) held += k ? 1 : 0;
    if (held < 2) return;
    const bool chord_a = unit.KeyHeld[3] && unit.KeyHeld[9];
    const bool chord_b = !chord_a && unit.KeyHeld[7] && unit.KeyHeld[9];
    ClearKeyHeld(unit);

    const uint32_t s = unit.DataSelector;
    if (chord_a) {
        if (unit.DmeStationEntryArmed && s == kSelectorWaypt) unit.DmeElevationEntryArmed = 1;
    } else if (chord_b) {
        if ((unit.OperatingMode == kModeAlign || unit.OperatingMode == kModeNav) &&
            (s == kSelectorWaypt || s == kSelectorDisTime) && unit.EntryMode == kEntryNone &&
            !unit.HoldLight) {
            unit.DmeStationEntryArmed = 1;
        }
    }
}

void CoupleToggle(InsUnit& unit) {
    if (unit.Coupled) {
        unit.Coupled = 0;
        ShmSetCoupled(unit.UnitId, 0);
        RecordSteerOffsetCode(unit);
        return;
    }
    if (!unit.Present || !unit.UnitActive || !unit.ComputeActive || unit.OperatingMode != kModeNav) return;
    // At most one unit steers the autopilot.
    for (InsUnit& other : ins_state.Units) {
        if (other.Coupled) RecordSteerOffsetCode(other);
        other.Coupled = 0;
        ShmSetCoupled(other.UnitId, 0);
    }
    unit.Coupled = 1;
    ShmSetCoupled(unit.UnitId, 1);
}

void SteerApHeading(InsUnit& unit) {
    int32_t h = 0;
    if (!SteerHeading(unit, &h)) return;
    if (static_cast<double>(h) == unit.Sim.ApHeadingBug) return;

    // The offset of a steering fault can carry the heading past north; the host's bug takes
    // headings within a turn.
    const int32_t sent = WrapHeading(static_cast<int64_t>(h) + unit.SteerOffset);
    if (HeadingDriveOn(unit.UnitId)) SendHostKeyEvent(kHostHeadingBugSet, static_cast<uint32_t>(sent));
    ShmSetSteerHeading(unit.UnitId, sent);
    if (unit.SteerOffset != 0) {
        const CodeRow& row = unit.Codes.Rows[kBatterySteerCategory];
        const bool already =
            row.Count > 0 && row.Entries[0].Code == kSteerOffsetCode && row.Entries[0].Kind == kCodeActive;
        if (!already) RaiseCode(unit, kCodeActive, kBatterySteerCategory, kSteerOffsetCode);
    }
}

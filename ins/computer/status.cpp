// Status progress and drift. Built so far: the DME updating dispatch of a NAV update, and the
// state switch without its counter bookkeeping; the rest exists with its final signatures and
// does nothing yet.
#include "ins/computer/status.h"

#include "ins/computer/position_update.h"

namespace {
bool InSingleOrDual(const InsUnit& unit) {
    return unit.StatusState == kStatusSingleDme1 || unit.StatusState == kStatusSingleDme2 ||
           unit.StatusState == kStatusDualDme;
}
}  // namespace

void DmeUpdateStep(InsUnit& unit) {
    const InsUnit& unit1 = ins_state.Units[0];
    const InsUnit& unit2 = ins_state.Units[1];
    if (unit.UnitId == 3) {
        const int n = (unit1.UpdateFlag ? 1 : 0) + (unit2.UpdateFlag ? 1 : 0);
        const uint32_t s = unit.StatusState;
        if (n == 0) {
            if (s == kStatusDmeIns3W || s == kStatusDmeIns3S || s == kStatusDmeIns3D) {
                ClearDmeSelection(unit, 0);
                SetStatusState(unit, kStatusFakeMi4);
            }
        } else if (n == 1) {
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
        if (unit.DmeSelections[1] != 0) {
            const int r = DmeStationCheck(unit, 2);
            if (r == 1) {
                SelectDmeState(unit);
            } else if (r == -1) {
                ClearDmeSelection(unit, 0);
            }
        }
    } else {
        SelectDmeState(unit);
        if (InSingleOrDual(unit)) CorrectionFilterStep(unit);
    }
}

void SetStatusState(InsUnit& unit, int state) {
    if (state >= 0) unit.StatusState = static_cast<uint32_t>(state);
}
void SelectDmeState(InsUnit& unit) {
    (void)unit;
}
void CorrectionFilterStep(InsUnit& unit) {
    (void)unit;
}
void CorrectionFilterIfNoDme(InsUnit& unit) {
    (void)unit;
}
void FaultRecover(InsUnit& unit) {
    (void)unit;
}
uint32_t RandomThousand() {
    return 0;
}
void SeedDriftDirections() {}
void SeedDriftRates() {}

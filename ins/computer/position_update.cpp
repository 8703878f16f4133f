// Position update and DME station check. Only the DME selection clearing is built; the rest
// exists with its final signatures and does nothing yet.
#include "ins/computer/position_update.h"

#include "ins/computer/shared_block.h"

void CheckCorrectionLimit(InsUnit& unit) {
    (void)unit;
}

int DmeStationCheck(InsUnit& unit, int which) {
    (void)unit;
    (void)which;
    return -1;
}

void ClearDmeSelection(InsUnit& unit, int reason) {
    (void)reason;
    unit.UpdateFlag = 0;
    unit.DmeSelections[0] = unit.DmeSelections[1] = unit.DmeSelections[2] = 0;
    ShmSetUpdateFlag(unit.UnitId, 0);
}

void PositionUpdateRequests(InsUnit& unit) {
    (void)unit;
}

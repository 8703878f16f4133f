// Operating modes and alignment. Only the NAV time bookkeeping is built; the mode machine and
// the alignment exist with their final signatures and do nothing yet.
#include "ins/computer/modes.h"

int ModeStep(InsUnit& unit, int step) {
    (void)unit;
    (void)step;
    return 0;
}

void ModeJump(InsUnit& unit, uint32_t target) {
    const int step = static_cast<int>(target) - static_cast<int>(unit.OperatingMode);
    if (step != 0) ModeStep(unit, step);
}

void CloseNavTime(InsUnit& unit) {
    if (!unit.NavTimePending) return;
    unit.NavTimePending = 0;
    unit.ElapsedNavTime = unit.Tick - unit.NavEntryTick;
}

void AlignUpdate(InsUnit& unit) {
    (void)unit;
}
void AlignProgress(InsUnit& unit) {
    (void)unit;
}
int AircraftMoved(const InsUnit& unit) {
    (void)unit;
    return 0;
}

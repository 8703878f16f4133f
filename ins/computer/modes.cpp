// Operating modes and alignment. Built so far: the table-driven mode step and jump and the NAV time
// bookkeeping. The enter routines and leave guards of the table, the ALIGN update and the
// alignment checks exist with their final signatures and do nothing yet (every guard allows).
#include "ins/computer/modes.h"

#include "ins/computer/shared_block.h"

namespace {

using EnterRoutine = void (*)(InsUnit& unit, int step);
using LeaveGuard = int (*)(InsUnit& unit, int step);

struct ModeRow {
    EnterRoutine enter;
    LeaveGuard leave;
    char name[32];
};

void EnterOff(InsUnit& unit, int step) {
    (void)unit;
    (void)step;
}
void EnterStandby(InsUnit& unit, int step) {
    (void)unit;
    (void)step;
}
void EnterAlign(InsUnit& unit, int step) {
    (void)unit;
    (void)step;
}
void EnterNav(InsUnit& unit, int step) {
    (void)unit;
    (void)step;
}
void EnterAttitude(InsUnit& unit, int step) {
    (void)unit;
    (void)step;
}
int LeaveAny(InsUnit& unit, int step) {
    (void)unit;
    (void)step;
    return 1;
}

const ModeRow kModeTable[5] = {
    {EnterOff, LeaveAny, "OFF"}, {EnterStandby, LeaveAny, "STANDBY"},   {EnterAlign, LeaveAny, "ALIGN"},
    {EnterNav, LeaveAny, "NAV"}, {EnterAttitude, LeaveAny, "ATTITUDE"},
};
constexpr int kModeCount = 5;

}  // namespace

int ModeStep(InsUnit& unit, int step) {
    const int from = static_cast<int>(unit.OperatingMode);
    const int to = from + step;
    if (from < 0 || from >= kModeCount || to < 0 || to >= kModeCount) return 0;
    if (!kModeTable[from].leave(unit, step)) return 0;
    unit.OperatingMode = static_cast<uint32_t>(to);
    kModeTable[to].enter(unit, step);
    ShmSetMode(unit.UnitId, static_cast<int32_t>(unit.OperatingMode));
    return 1;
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

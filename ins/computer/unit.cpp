// The module state block and the unit lookup.
#include "ins/computer/unit.h"

#include <cstdint>

InsStateBlock ins_state;
InsNativeState ins_native;

InsUnit* UnitById(uint32_t id) {
    if (id < 1 || id > static_cast<uint32_t>(kUnitCount)) return nullptr;
    return &ins_state.Units[id - 1];
}

void StartOperatingPeriod(InsUnit& unit) {
    unit.PowerOnTick = unit.Tick;
}

void CloseOperatingPeriod(InsUnit& unit) {
    if (unit.PowerOnTick == 0) return;
    // A host clock set back gives no period; the sum holds at its top rather than wrap.
    const uint32_t period = unit.Tick >= unit.PowerOnTick ? unit.Tick - unit.PowerOnTick : 0;
    unit.OperatingTime = period <= UINT32_MAX - unit.OperatingTime ? unit.OperatingTime + period : UINT32_MAX;
    unit.PowerOnTick = 0;
}

void CloseNavTime(InsUnit& unit) {
    if (!unit.NavTimePending) return;
    unit.NavTimePending = 0;
    // A host clock set back (a new flight loaded) gives no NAV time rather than four billion
    // seconds, which the state file would keep.
    unit.ElapsedNavTime = unit.Tick >= unit.NavEntryTick ? unit.Tick - unit.NavEntryTick : 0;
}

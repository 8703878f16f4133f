// The fault filter and handler shared by every guarded INS callback.
#include "ins/panels/guarded_callbacks.h"

#include "ins/computer/codes.h"
#include "ins/computer/shared_block.h"
#include "ins/computer/unit.h"

CallbackGuardState callback_guard;

plat::FaultDecision CallbackFaultFilter(uint32_t code) {
    // On the native stand-in a processor fault reaches this in signal context, so it only looks at
    // the code; the recording is the handler's.
    if (code == plat::kExceptionControlCExit) return plat::FaultDecision::ContinueExecution;
    return plat::FaultDecision::ExecuteHandler;
}

void CallbackFaultHandler() {
    // A fault between taking and freeing a steering lock would leave the client's reader spinning
    // on the gauge thread; the lock goes first, before anything else can fault.
    ShmReleaseHeldLocks();
    if (callback_guard.InFaultHandler) return;
    callback_guard.InFaultHandler = 1;

    for (InsUnit& unit : ins_state.Units) {
        // A fault inside the recording (a client notification, say) costs that unit's entry only.
        plat::guarded(
            [&unit] { RaiseCode(unit, kCallbackFaultKind, kCallbackFaultCategory, kCallbackFaultCode); },
            CallbackFaultFilter);
    }
    for (InsUnit& unit : ins_state.Units) {
        BumpChangeCounters(unit.RightDisplay.ChangeCount);
    }
    ins_state.RunFlag = 0;

    // Stopped units publish nothing more: what the block holds would stand as live steering, so
    // every unit shows its steering invalid and lets go of the autopilot.
    for (InsUnit& unit : ins_state.Units) {
        unit.Coupled = 0;
        plat::guarded(
            [&unit] {
                ShmSetCoupled(unit.UnitId, 0);
                if (ShmLock(unit.UnitId)) {
                    ShmSetSteerValid(unit.UnitId, 0);
                    ShmUnlock(unit.UnitId);
                }
            },
            CallbackFaultFilter);
    }

    callback_guard.InFaultHandler = 0;
}

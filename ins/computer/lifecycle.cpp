// The INS module's load and unload, the system start and stop, and the unit frame and update.
#include "ins/computer/lifecycle.h"

#include "ins/computer/cards.h"
#include "ins/computer/client_callbacks.h"
#include "ins/computer/codes.h"
#include "ins/computer/controls.h"
#include "ins/computer/displays.h"
#include "ins/computer/host_bridge.h"
#include "ins/computer/key_front.h"
#include "ins/computer/keyboard.h"
#include "ins/computer/modes.h"
#include "ins/computer/navigation.h"
#include "ins/computer/position_update.h"
#include "ins/computer/shared_block.h"
#include "ins/computer/sim_inputs.h"
#include "ins/computer/state_file.h"
#include "ins/computer/status.h"
#include "ins/computer/triple_mix.h"
#include "platform/platform.h"

namespace {

constexpr uint32_t kSystemStopWaitMs = 500;
constexpr double kNavLegChangeMinutes = 3.0;

void SetUnitIds() {
    for (uint32_t id = 1; id <= static_cast<uint32_t>(kUnitCount); ++id) ins_state.Units[id - 1].UnitId = id;
}

void StandbyUpdate(InsUnit& unit) {
    if (!unit.HeaterDone) {
        if (static_cast<int64_t>(unit.Tick) < static_cast<int64_t>(unit.HeaterEndTick)) return;
        unit.HeaterDone = 1;
        unit.HeaterEndTick = 0;
    }
    if (unit.KnobPosition > static_cast<int32_t>(kModeStandby)) ModeStep(unit, +1);
}

void NavUpdate(InsUnit& unit) {
    if (!unit.AlignComplete) AlignProgress(unit);
    GroundWatchStep(unit);
    WindShiftStep(unit);
    // A parked aircraft that has not moved since ALIGN entry does not drift.
    if (unit.AlignComplete && !(unit.Sim.OnGround != 0 && !AircraftMoved(unit))) DriftTick(unit);

    IntegratePosition(unit);
    ComputeWindAndAccel(unit);
    ComputeLeg(unit);
    CheckCorrectionLimit(unit);

    if (unit.NavDisplayKind == 4) {
        DmeUpdateStep(unit);
    } else if (unit.NavDisplayKind == 5 && unit.StatusState != kStatusMi5 &&
               unit.StatusState != kStatusAlign50) {
        SetStatusState(unit, kStatusMi5);
    }
    PositionUpdateRequests(unit);
    if (unit.SteerValues[2] < kNavLegChangeMinutes && !unit.LegFinished) LegChangeCheck(unit);
    if (unit.Coupled) {
        if (!unit.LegFinished) SteerToLeg(unit);
        SteerApHeading(unit);
    }
}

}  // namespace

void ShmApplyRequests(InsUnit& unit) {
    const uint32_t id = unit.UnitId;
    if (ShmTakeHeadingDriveRequest(id)) ShmSetHeadingDrive(id, ShmGetHeadingDrive(id) ? 0 : 1);
    if (ShmTakeCoupleRequest(id)) {
        CoupleToggle(unit);
        ShmSetCoupled(id, unit.Coupled ? 1 : 0);
    }
    if (ShmTakeBatParallelRequest()) {
        ins_state.BatParallelOn = ins_state.BatParallelOn ? 0 : 1;
        // Keep the published switch state in step with the toggled flag.
        ShmSetBatParallel(ins_state.BatParallelOn);
    }
}

void InsProcessAttach(void* module_handle) {
    // The host loads the library once; starting from the load-time values keeps a reload (and a
    // test that attaches again) from seeing a previous run's state.
    ins_state = {};
    ins_native = {};
    ShmClearClientCallbacks();
    HostBridgeReset();
    SimInputsReset();
    ModesReset();
    NavigationReset();
    StatusReset();

    // Thread attach and detach notifications are not wanted; natively the host sends none.
    SetUnitIds();
    ins_native.module_handle = module_handle;
    ins_state.ModuleHandle = module_handle != nullptr ? 1 : 0;
    // The keyboard goes first: a failure there raises its code before the block exists, which
    // the code table's block writes tolerate.
    KbdInit();
    SharedBlockInit();
    CardListBuild(ins_state.Units[0]);
    CardListBuild(ins_state.Units[1]);
}

void InsProcessDetach() {
    for (InsUnit& unit : ins_state.Units) CloseOperatingPeriod(unit);
    for (InsUnit& unit : ins_state.Units) CloseNavTime(unit);
    StateFileSave();
    AdeuFreeCardList(ins_state.Units[0]);
    AdeuFreeCardList(ins_state.Units[1]);
    for (InsUnit& unit : ins_state.Units) {
        unit.Present = 0;
        unit.CduSlotCounter = 0;
    }
    KbdShutdown();
    SharedBlockShutdown();
    SystemStop();
}

void SystemStart(InsUnit& unit) {
    (void)unit;
    if (ins_state.RunFlag) return;
    for (int i = 0; i < 5; ++i) ins_state.DisplayColours[i] = kDisplayColours[i];
    SetUnitIds();
    SeedDriftDirections();
    SeedDriftRates();
}

void SystemStop() {
    if (!ins_state.RunFlag) return;
    ins_state.RunFlag = 0;
    plat::sleep_ms(kSystemStopWaitMs);
    for (InsUnit& unit : ins_state.Units) ClearCodesExceptFiles(unit);
    // No unit frame runs while the system is stopped, so the cleared tables are published here
    // (nothing happens when the block is already closed).
    for (InsUnit& unit : ins_state.Units) ShmPublishCodes(unit.UnitId, unit);
}

void UnitUpdate(InsUnit& unit) {
    unit.WallClock = plat::wall_time();
    ReadTick(unit);
    ReadAcPower(unit);
    PowerStep(unit);

    if (!unit.UnitActive) {
        if (unit.DelayedKnobTime != 0 && unit.OperatingMode == kModeAttitude &&
            unit.WallClock >= unit.DelayedKnobTime) {
            unit.DelayedKnobTime = 0;
            ModeJump(unit, kModeOff);
            ModeJump(unit, kModeStandby);
        }
    } else {
        UnitPeriodicTasks(unit);
    }

    if (unit.UnitActive && unit.ComputeActive) {
        ReadSimState(unit);
        ShmApplyRequests(unit);
        bool refresh = true;
        switch (unit.OperatingMode) {
            case kModeStandby:
                StandbyUpdate(unit);
                break;
            case kModeAlign:
                AlignUpdate(unit);
                break;
            case kModeNav:
                NavUpdate(unit);
                break;
            default:
                refresh = false;  // OFF and ATTITUDE: the displays are not refreshed
                break;
        }
        if (refresh && unit.UnitActive && unit.ComputeActive) RefreshDisplays(unit);
    }

    ShmPublishWindTrack(unit.UnitId, unit);
    ShmPublishCodes(unit.UnitId, unit);
}

void UnitFrame(InsUnit& unit) {
    if (!unit.Present) return;
    if (ins_state.KbdOwner != 0) KeyboardPoll();
    UnitUpdate(unit);
    if (unit.UnitId == 3 && !ins_state.Units[0].UpdateFlag && !ins_state.Units[1].UpdateFlag) TripleMix();
    ShmPublishSteering(unit);
    if (ins_state.HoldAllRequest) {
        ins_state.HoldAllRequest = 0;
        for (InsUnit& u : ins_state.Units) {
            if (u.ComputeActive) KeyPress(u, kKeyHoldAll);
        }
    }
}

// The INS module's load and unload sequences, the system start and stop, and the per-frame entry
// through which one unit advances.
#pragma once

#include "ins/computer/unit.h"

// Library load: unit ids, module handle, keyboard, shared block, card lists.
void InsProcessAttach(void* module_handle);
// Library unload: operating and NAV time closed, state saved, lists freed, presence cleared,
// keyboard released, shared block reset and closed, system stopped.
void InsProcessDetach();

// First STANDBY entry from OFF of any unit while the system is stopped.
void SystemStart(InsUnit& unit);
// The last knob reached OFF, or unload.
void SystemStop();

// One frame of a present unit: keyboard poll, update, triple mix (unit 3), steering publication
// under the block's lock, hold-all delivery.
void UnitFrame(InsUnit& unit);
void UnitUpdate(InsUnit& unit);

// The shared block's client requests, taken at every computing update of the unit in this order:
// heading drive, autopilot coupling (through the couple toggle), battery parallel (block-wide).
void ShmApplyRequests(InsUnit& unit);

// The display colours SystemStart fills, by Brightness 0..4.
constexpr uint32_t kDisplayColours[5] = {15480, 23210, 36040, 46335, 0x50D2FF};

// Operating modes and alignment: the mode step machine, the ALIGN update and the position checks.
#pragma once

#include <cstdint>

#include "ins/computer/unit.h"

// Takes a step of `step` modes when the current mode's leave guard allows it; 1 when taken.
int ModeStep(InsUnit& unit, int step);
// Steps straight to `target` (nothing when already there).
void ModeJump(InsUnit& unit, uint32_t target);
// Closes the NAV time bookkeeping: ElapsedNavTime from NavEntryTick when pending.
void CloseNavTime(InsUnit& unit);
// The ALIGN update of a computing unit.
void AlignUpdate(InsUnit& unit);
// The alignment progress of a unit in NAV whose alignment is not complete.
void AlignProgress(InsUnit& unit);
// 1 when the host position moved away from RefSimPosition.
int AircraftMoved(const InsUnit& unit);

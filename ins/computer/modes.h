// Operating modes and alignment: the mode step machine, the ALIGN update and the position checks.
#pragma once

#include <cstdint>

#include "ins/computer/unit.h"

// Back to the load-time values (module load): every unit's last status figure seen by the
// alignment sequence becomes 0.
void ModesReset();

// Takes a step of `step` modes when the current mode's leave guard allows it; 1 when taken.
// A step that would leave the five modes is refused.
int ModeStep(InsUnit& unit, int step);
// Steps straight to `target` (nothing when already there).
void ModeJump(InsUnit& unit, uint32_t target);
// HOLD, REMOTE, INSERT, WAYPOINT CHANGE, ALERT, BATTERY, battery test, WARN, NAV READY and
// BAT LOW lights off (ALERT and WARN published).
void AllLightsOff(InsUnit& unit);
// The ALIGN update of a computing unit.
void AlignUpdate(InsUnit& unit);
// The alignment progress of a unit in ALIGN or in NAV whose alignment is not complete.
void AlignProgress(InsUnit& unit);
// Acts on the status figure the status progress reached: the alignment's status states, the
// position check at status 6, NAV READY at status 5 and the end of the alignment at status 0.
void AlignSequenceStep(InsUnit& unit);
// The keyed present position against the host position, the stored position and the other
// units; 1 passed, 0 failed (code 45 raised).
int AlignPositionCheck(InsUnit& unit);
// Freezes the alignment with code 63 (airborne) or 57 (on the ground) once the aircraft moved.
void AlignMovedCheck(InsUnit& unit);
// 1 when the host position moved away from RefSimPosition.
int AircraftMoved(const InsUnit& unit);
// Code 43 in every aligned or aligning unit whose keyed position disagrees with another's.
void UnitsDisagreeCheck(InsUnit& unit);
// Code 41 when the keyed position is far from the last stored one; marks the check done.
void StoredPositionCheck(InsUnit& unit);

// Simulator inputs, AC and battery power, the heater and the on-ground and wind-shift watchers.
#pragma once

#include "ins/computer/unit.h"

// Back to the load-time values (module load).
void SimInputsReset();
void ReadTick(InsUnit& unit);
void ReadSimState(InsUnit& unit);
void ReadAcPower(InsUnit& unit);
// 1 when on the ground, parked and standing still.
int IsParked(const InsUnit& unit);
void PowerStep(InsUnit& unit);
void GroundWatchStep(InsUnit& unit);
void WindShiftStep(InsUnit& unit);
void HeaterStart(InsUnit& unit);

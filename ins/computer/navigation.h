// Navigation core: position integration, legs and steering, leg changes, drift and timer tasks.
#pragma once

#include "ins/computer/unit.h"

void UnitPeriodicTasks(InsUnit& unit);
void DriftTick(InsUnit& unit);
void IntegratePosition(InsUnit& unit);
void ComputeWindAndAccel(InsUnit& unit);
void ComputeLeg(InsUnit& unit);
void LegChangeCheck(InsUnit& unit);
void SteerToLeg(InsUnit& unit);

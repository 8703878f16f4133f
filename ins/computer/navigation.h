// Navigation core: position integration, legs and steering, leg changes, drift and timer tasks.
#pragma once

#include <cstdint>

#include "ins/computer/unit.h"

// Per-update work of a unit, in the order the unit update calls it.
void UnitPeriodicTasks(InsUnit& unit);
void DriftTick(InsUnit& unit);
void IntegratePosition(InsUnit& unit);
void ComputeWindAndAccel(InsUnit& unit);
void ComputeLeg(InsUnit& unit);
void LegChangeCheck(InsUnit& unit);
void SteerToLeg(InsUnit& unit);

// The intercept angle added to the desired track near the leg, degrees, negative to the left.
double SteerIntercept(const InsUnit& unit);

// How a leg is made active.
enum : int32_t {
    kLegReanchor = -1,  // the direct leg from the present position starts again where the unit is
    kLegNormal = 0,     // a leg change, a FROM-TO entry or a waypoint store
    kLegNavEntry = 1,   // NAV entry: slot 0 already holds the position of NAV READY
};

// Makes FROM and TO of the FROM-TO display the active leg.
void SetActiveLeg(InsUnit& unit, int32_t how);
// Moves the FROM-TO display to the next leg (kLegNormal) or tests the first leg (kLegNavEntry).
void AdvanceLeg(InsUnit& unit, int32_t how);

// The next waypoint after slot `to` for an automatic leg change: the first entered slot onwards
// (9 wraps to 1, slot 0 and `to` itself never count); -1 when there is none.
int32_t NextLegWaypoint(const InsUnit& unit, int32_t to);

// Cancels the unit's delayed actions. The full form (coming up from OFF) also drops the
// position-fault timer and a delayed knob step.
void ResetUnitTimers(InsUnit& unit, bool full);

// A keyed DME station takes effect 4 ticks later.
void StartDmeSelectDelay(InsUnit& unit);
void CancelDmeSelectDelay(InsUnit& unit);

// Back to the load-time values (module load): forgets the acceleration samples.
void NavigationReset();
// Recomputes the active leg when waypoint `slot` is one of its ends.
void RefreshLegIfActive(InsUnit& unit, uint32_t slot);

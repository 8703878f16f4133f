// Status progress, drift seeding, DME updating states and the status-state table.
#pragma once

#include <cstdint>

#include "ins/computer/unit.h"

// Rows of the status-state table.
enum : uint32_t {
    kStatusOff = 0,
    kStatusAlign9 = 1,
    kStatusAlign8 = 2,
    kStatusAlign7 = 3,
    kStatusAlign6 = 4,
    kStatusAlign50 = 5,
    kStatusMi5 = 6,
    kStatusFakeMi4 = 7,
    kStatusTripleMix = 8,
    kStatusSingleDme1 = 9,
    kStatusSingleDme2 = 10,
    kStatusDualDme = 11,
    kStatusDmeIns3W = 12,
    kStatusDmeIns3S = 13,
    kStatusDmeIns3D = 14,
    kStatusFaultyUnit = 15,
};

// Switches the unit's status state; -1 restarts the current one.
void SetStatusState(InsUnit& unit, int state);
// The DME updating of a NAV update while NavDisplayKind is 4.
void DmeUpdateStep(InsUnit& unit);
void SelectDmeState(InsUnit& unit);
void CorrectionFilterStep(InsUnit& unit);
void CorrectionFilterIfNoDme(InsUnit& unit);
// Ends a latched fault (lift-off).
void FaultRecover(InsUnit& unit);
// A random draw 0..999.
uint32_t RandomThousand();
void SeedDriftDirections();
void SeedDriftRates();

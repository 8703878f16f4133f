// Status progress, drift seeding, DME updating states, the status-state table and the unit's
// random failures.
#pragma once

#include <array>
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
constexpr int kStatusStateCount = 16;
// The alignment rows, whose rates immediate alignment replaces.
constexpr int kAlignRateRows = 6;

// A row of the status-state table: direction -1 counts down, +1 up, 0 not at all; the figure
// stops at `limit`. Rates are per host simulation second.
struct StatusStateRow {
    uint32_t index;
    char name[32];
    int32_t direction;
    int32_t limit;
    uint32_t zero;
    double status_rate;      // figure units per second
    double correction_rate;  // degrees per second
};
static_assert(sizeof(StatusStateRow) == 64);

using StatusStateRows = std::array<StatusStateRow, kStatusStateCount>;

// The table as the module loads it (normal alignment rates).
const StatusStateRows& LoadStatusStateTable();
// The table in use: immediate alignment writes the fast rates into it, STANDBY entry puts the
// normal ones back.
const StatusStateRows& CurrentStatusStateTable();

// The random failures a STANDBY entry from OFF schedules.
enum class RandomFault : uint32_t { NavigationFailure, SteeringOffset, PositionFault };

// Back to the load-time values (module load): the table's rates and the draw counter.
void StatusReset();

// Switches the unit's status state; -1 restarts the current one.
void SetStatusState(InsUnit& unit, int state);
// Moves the status figure at its state's rate, once per host second; then the position
// correction towards its target.
void StatusStep(InsUnit& unit);
// TripleMix when three units are present, active and none shows WARN; else Fake MI-4.
void SelectMixState(InsUnit& unit);

// The DME updating of a NAV update while NavDisplayKind is 4.
void DmeUpdateStep(InsUnit& unit);
void SelectDmeState(InsUnit& unit);
void CorrectionFilterStep(InsUnit& unit);
void CorrectionFilterIfNoDme(InsUnit& unit);
// Wraps a latitude/longitude pair (degrees) once into -90..90 and -180..180.
void NormaliseLatLon(double (&pair)[2]);

// The MSU's immediate alignment button.
void ImmediateAlign(InsUnit& unit);
// The normal alignment rates back in the table.
void RestoreAlignRates();

// OFF entry: everything a new start must not inherit is cleared; the DME stations, category 8
// codes, battery, operating time, seeds, fault timers and card state stay.
void UnitResetOff(InsUnit& unit);

// Drift.
void SeedDriftDirections();
void SeedDriftRates();
void SetDriftDirection(InsUnit& unit);
void PickDriftRate(InsUnit& unit);
void InitDriftRate(InsUnit& unit);
void AccumulateDrift(InsUnit& unit, int64_t ticks);

// Random failures.
void ScheduleRandomFault(InsUnit& unit, RandomFault kind);
void ClearFaultTimers(InsUnit& unit);
void ClearFaultyUnit(InsUnit& unit);
// Acts for (2, 63), (4, 45) and (4, 57) only.
void FaultLatch(InsUnit& unit, uint32_t category, uint32_t code);
// Ends a latched fault (lift-off): the unit turns faulty 3 seconds later.
void FaultRecover(InsUnit& unit);
void InjectFaultyUnit(InsUnit& unit);
// The failure timers of an active unit's update: the FaultyUnit injection, the movement check
// and, in NAV, the navigation failure, shut-down, steering-offset and position-fault timers.
void FaultTimerTasks(InsUnit& unit);
// The same three, each at its own place in the update.
void FaultyUnitTimerTask(InsUnit& unit);
void MoveCheckTask(InsUnit& unit);
void NavFaultTimerTasks(InsUnit& unit);

// A random draw 0..999, evenly spread; it never waits.
uint32_t RandomThousand();
// 0.001..1.000 from the wall clock's milliseconds.
double RandomFraction();

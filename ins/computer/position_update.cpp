// Position update, correction limit and DME station check.
#include "ins/computer/position_update.h"

#include <cmath>

#include "ins/computer/codes.h"
#include "ins/computer/displays.h"
#include "ins/computer/host_bridge.h"
#include "ins/computer/host_vars.h"
#include "ins/computer/navmath.h"
#include "ins/computer/shared_block.h"
#include "ins/computer/status.h"

namespace {

// Applies a keyed position update to a unit, tests the size of its correction, and decides whether
// a DME station fits the unit's position. While HOLD is on, the buffer keeps the raw position that
// the keyed one is later compared with; accepting the update turns that difference into the
// correction and switches HOLD off. PositionUpdateRequests drives this sequence from two request
// flags, and its order matters because each step reads what the one before it wrote. State lives
// in the InsUnit passed in, with the status number and update flag copied to the shared block.
constexpr uint32_t kUnitWithoutDme = 3;
constexpr uint32_t kDmeNavDisplay = 4;
constexpr double kDmeAgreementNm = 5.0;
constexpr double kDmeRangeNm = 200.0;
constexpr double kLegChangeForget = 999999.0;
constexpr uint32_t kTicksPerHour = 3600;

// Measures from the positions themselves, not from PositionCorrection, so PresentPosition must be
// up to date before a limit test.
double CorrectionSizeNm(const InsUnit& unit) {
    return ins::GcDistance({unit.RawPosition[0], unit.RawPosition[1]},
                           {unit.PresentPosition[0], unit.PresentPosition[1]});
}

}  // namespace

void HoldBufferRefresh(InsUnit& unit) {
    if (unit.HoldLight) {
        unit.UpdateBuffer[0] = unit.RawPosition[0];
        unit.UpdateBuffer[1] = unit.RawPosition[1];
        unit.UpdateBuffer[2] = unit.PresentPosition[0];
        unit.UpdateBuffer[3] = unit.PresentPosition[1];
    } else {
        for (double& v : unit.UpdateBuffer) v = 0.0;
    }
}

void AcceptPositionUpdate(InsUnit& unit) {
    // Example: raw latitude 50.0 at HOLD and 50.1 keyed give a correction of 0.1. If the raw
    // latitude has reached 50.3 by now, the present one becomes 50.4, so the motion since HOLD is
    // kept. The buffer must still hold the HOLD values here.
    unit.PositionCorrection[0] = unit.PendingUpdate[0] - unit.UpdateBuffer[0];
    unit.PositionCorrection[1] = unit.PendingUpdate[1] - unit.UpdateBuffer[1];
    // The correction filters and the mix move the correction towards its target; without this
    // they would pull the unit back to where it was before the update.
    unit.CorrectionTarget[0] = unit.PositionCorrection[0];
    unit.CorrectionTarget[1] = unit.PositionCorrection[1];
    // The limit test judges the correction just taken, not the one integrated before it.
    double present[2] = {unit.RawPosition[0] + unit.PositionCorrection[0],
                         unit.RawPosition[1] + unit.PositionCorrection[1]};
    // The sum can run past the end of the longitude range, so it is normalised in a local pair
    // before the unit sees it.
    NormaliseLatLon(present);
    unit.PresentPosition[0] = present[0];
    unit.PresentPosition[1] = present[1];
    unit.LegChangeMemory = kLegChangeForget;
    unit.PendingUpdateFlag = 0;
    unit.HoldLight = 0;
}

double CorrectionLimitNm(const InsUnit& unit) {
    // Each tick is widened before the subtraction, so a clock behind NavEntryTick gives negative
    // hours, not a huge unsigned number. Example: 7200 ticks after NAV entry the limit is 3 + 3 *
    // 2 = 9 NM.
    const double hours =
        (static_cast<double>(unit.Tick) - static_cast<double>(unit.NavEntryTick)) / kTicksPerHour;
    return 3.0 + 3.0 * hours;
}

int CorrectionWithinLimit(const InsUnit& unit) {
    return CorrectionSizeNm(unit) <= CorrectionLimitNm(unit) ? 1 : 0;
}

// LastCorrCheckDist is the distance at the last raise, and 0 means no raise is outstanding. With a
// limit of 6 NM, 7.0 raises the code, 6.5 stays quiet, 7.2 raises it again, and 5.0 turns it to
// recorded and resets the memory.
void CheckCorrectionLimit(InsUnit& unit) {
    const double d = CorrectionSizeNm(unit);
    if (d > CorrectionLimitNm(unit)) {
        // Raised again only while the correction keeps growing.
        if (d > unit.LastCorrCheckDist) {
            RaiseCode(unit, kCodeActive, kPositionCategory, kCorrectionCode);
            unit.LastCorrCheckDist = d;
        }
    } else if (unit.LastCorrCheckDist != 0.0) {
        SetCodeKind(unit, kPositionCategory, kCorrectionCode, kCodeRecorded);
        unit.LastCorrCheckDist = 0.0;
    }
}

int DmeStationCheck(InsUnit& unit, int which) {
    uint32_t s;
    switch (which) {
        case 1:
            s = unit.UpdateFlag;
            break;
        case 2:
            s = unit.DmeSelections[1];
            break;
        case 3:
            s = unit.DmeSelections[0];
            break;
        default:
            // A negative slot would become a huge station number when cast, so it is turned into
            // 0, which means no station below.
            s = unit.FromToDisplayB.ToSlot < 0 ? 0u : static_cast<uint32_t>(unit.FromToDisplayB.ToSlot);
            break;
    }
    if (unit.UnitId == kUnitWithoutDme || unit.NavDisplayKind != kDmeNavDisplay || s == 0) return -1;
    // A station number from a selection word is checked against the station table's size.
    constexpr uint32_t kStations = sizeof unit.DmeDefined / sizeof unit.DmeDefined[0];
    // The size test must stay first, because it keeps the table read within bounds.
    if (s >= kStations || !unit.DmeDefined[s]) return -1;
    const double d = ins::GcDistance({unit.PresentPosition[0], unit.PresentPosition[1]},
                                     {unit.DmeStations[s][0], unit.DmeStations[s][1]});
    // -1.0 marks no reception. Example: 50 NM computed, 52 received and a slant correction of 1
    // differ by |50 - 51| = 1, which is accepted; a difference of exactly 5 is rejected.
    if (unit.SimDme != -1.0) {
        const double slant = ins::DmeSlantCorr(ins::UnitAltitudeFt(LookupHostVar(kVarAltitudeMetres)),
                                               unit.DmeElevation[s], d);
        return std::fabs(d - (unit.SimDme - slant)) < kDmeAgreementNm ? 1 : -1;
    }
    return d > kDmeRangeNm ? -1 : 0;
}

void ClearDmeSelection(InsUnit& unit, int reason) {
    (void)reason;
    unit.UpdateFlag = 0;
    unit.DmeSelections[0] = unit.DmeSelections[1] = unit.DmeSelections[2] = 0;
    ShmSetUpdateFlag(unit.UnitId, 0);
}

void PositionUpdateRequests(InsUnit& unit) {
    if (unit.PositionUpdateRequest) {
        unit.PositionUpdateRequest = 0;
        AcceptPositionUpdate(unit);
        // The test must follow the acceptance, since it measures the new present position.
        if (CorrectionWithinLimit(unit)) {
            unit.StatusNumber = 1;
            ShmSetStatusNumber(unit.UnitId, 1);
            unit.StatusCounter = 1.0;
            // Works out whether status 1 already meets the row's limit: counting up it does when
            // the limit is 1 or less, counting down when it is 1 or more, and direction 0 gives 0.
            const StatusStateRow& row = CurrentStatusStateTable()[unit.StatusState % kStatusStateCount];
            unit.StatusLimitReached =
                (row.direction >= 1 && 1 >= row.limit) || (row.direction < 0 && 1 <= row.limit) ? 1 : 0;
        }
        SetStatusState(unit, -1);
        // HOLD was switched off by the acceptance, so this call zeroes the buffer.
        HoldBufferRefresh(unit);
        SetDisplayMode(unit, kRowOfSelector);
    }
    if (unit.UpdateRefreshRequest) {
        unit.UpdateRefreshRequest = 0;
        HoldBufferRefresh(unit);
        SetDisplayMode(unit, kRowOfSelector);
    }
}

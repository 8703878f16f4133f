// Position update, correction limit and DME station check.
#pragma once

#include "ins/computer/unit.h"

// The HOLD position buffer: raw and corrected position while HOLD is on, cleared when it is off.
void HoldBufferRefresh(InsUnit& unit);
// Takes the pending keyed position as the new present position, moved by the raw motion since HOLD.
void AcceptPositionUpdate(InsUnit& unit);
// The correction limit in NM: 3 NM at NAV entry, growing by 3 NM an hour.
double CorrectionLimitNm(const InsUnit& unit);
// 1 when the correction is within its limit, else 0.
int CorrectionWithinLimit(const InsUnit& unit);
void CheckCorrectionLimit(InsUnit& unit);
// 1 accepted, 0 no reception but in range, -1 rejected.
int DmeStationCheck(InsUnit& unit, int which);
void ClearDmeSelection(InsUnit& unit, int reason);
// The position-update and HOLD-refresh requests of a NAV update.
void PositionUpdateRequests(InsUnit& unit);

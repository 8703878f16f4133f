// Position update, correction limit and DME station check.
#pragma once

#include "ins/computer/unit.h"

void CheckCorrectionLimit(InsUnit& unit);
// 1 accepted, 0 no reception but in range, -1 rejected.
int DmeStationCheck(InsUnit& unit, int which);
void ClearDmeSelection(InsUnit& unit, int reason);
// The position-update and HOLD-refresh requests of a NAV update.
void PositionUpdateRequests(InsUnit& unit);

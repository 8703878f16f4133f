// Display formatters. Not built yet: the refresh exists with its final signature and does nothing.
#include "ins/computer/displays.h"

void RefreshDisplays(InsUnit& unit) {
    (void)unit;
}

// Unit controls. Not built yet: the routines the unit update calls exist with their final
// signatures and do nothing.
#include "ins/computer/controls.h"

void CoupleToggle(InsUnit& unit) {
    (void)unit;
}
void SteerApHeading(InsUnit& unit) {
    (void)unit;
}

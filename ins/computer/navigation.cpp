// Navigation core. Not built yet: the routines the unit update calls exist with their final
// signatures and do nothing.
#include "ins/computer/navigation.h"

void UnitPeriodicTasks(InsUnit& unit) {
    (void)unit;
}
void DriftTick(InsUnit& unit) {
    (void)unit;
}
void IntegratePosition(InsUnit& unit) {
    (void)unit;
}
void ComputeWindAndAccel(InsUnit& unit) {
    (void)unit;
}
void ComputeLeg(InsUnit& unit) {
    (void)unit;
}
void LegChangeCheck(InsUnit& unit) {
    (void)unit;
}
void SteerToLeg(InsUnit& unit) {
    (void)unit;
}

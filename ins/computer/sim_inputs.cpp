// Simulator inputs and power. Not built yet: the routines exist with their final signatures and
// do nothing.
#include "ins/computer/sim_inputs.h"

void SimInputsReset() {}
void ReadTick(InsUnit& unit) {
    (void)unit;
}
void ReadSimState(InsUnit& unit) {
    (void)unit;
}
void ReadAcPower(InsUnit& unit) {
    (void)unit;
}
int IsParked(const InsUnit& unit) {
    (void)unit;
    return 0;
}
void PowerStep(InsUnit& unit) {
    (void)unit;
}
void GroundWatchStep(InsUnit& unit) {
    (void)unit;
}
void WindShiftStep(InsUnit& unit) {
    (void)unit;
}
void HeaterStart(InsUnit& unit) {
    (void)unit;
}

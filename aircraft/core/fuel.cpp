// Fuel system: boost pumps, tank quantities and burn, fuel heat and temperature.
#include "aircraft/core/system_passes.h"

namespace jet {

void fuel_pass() {}

}  // namespace jet

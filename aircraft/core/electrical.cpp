// Electrical system: battery, ground power, generators, buses and meters.
#include "aircraft/core/system_passes.h"

namespace jet {

void electrical_pass() {}

}  // namespace jet

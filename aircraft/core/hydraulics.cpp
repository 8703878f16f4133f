// Hydraulic systems and the yaw damper.
#include "aircraft/core/system_passes.h"

namespace jet {

void hydraulics_pass() {}

}  // namespace jet

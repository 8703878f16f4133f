// Speed brake lever, arming and the host's spoilers.
#include "aircraft/core/system_passes.h"

namespace jet {

void speed_brake_pass() {}

}  // namespace jet

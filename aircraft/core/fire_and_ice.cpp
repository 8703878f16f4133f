// Fire tests and ice protection.
#include "aircraft/core/system_passes.h"

namespace jet {

void fire_and_ice_pass() {}

}  // namespace jet

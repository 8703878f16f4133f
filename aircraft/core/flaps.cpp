// Flap handle and flap drive.
#include "aircraft/core/system_passes.h"

namespace jet {

void flaps_pass() {}

}  // namespace jet

// Manual reversion of the flight controls and the external control byte.
#include "aircraft/core/system_passes.h"

namespace jet {

void manual_reversion_pass() {}

}  // namespace jet

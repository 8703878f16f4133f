// Pneumatics and air conditioning.
#include "aircraft/core/system_passes.h"

namespace jet {

void pneumatics_pass() {}

}  // namespace jet

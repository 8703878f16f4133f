// Cabin pressurisation.
#include "aircraft/core/system_passes.h"

namespace jet {

void pressurisation_pass() {}

}  // namespace jet

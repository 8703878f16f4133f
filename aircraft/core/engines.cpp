// Engine 1 and engine 2 start, EPR and the APU.
#include "aircraft/core/system_passes.h"

namespace jet {

void engines_pass() {}

}  // namespace jet

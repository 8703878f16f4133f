// Clocks and ILS-tuned detection.
#include "aircraft/core/system_passes.h"

namespace jet {

void clocks_pass() {}

}  // namespace jet

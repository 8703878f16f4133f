// Commands and brake levels that an outside program posts through FSUIPC.
#include "aircraft/core/system_passes.h"

namespace jet {

void external_command_pass() {}

void external_brake_pass() {}

}  // namespace jet

// The aircraft module's FSUIPC traffic: queueing reads and writes, exchanges, the link itself.
#include "aircraft/core/fsuipc_link.h"

#include "aircraft/core/aircraft_state.h"
#include "platform/platform.h"

namespace jet {

constexpr uint32_t kModuleMemoryBytes = 8192;

void fsuipc_open_link() {
    mirrors.fsuipc_last_result = plat::fsuipc_open(kModuleMemoryBytes, &mirrors.fsuipc_error) ? 1 : 0;
}

}  // namespace jet

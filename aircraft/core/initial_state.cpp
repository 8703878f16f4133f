// The aircraft's start: pre-install initial values, the one-time initial state and the start-up
// panel sequence.
#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/fsuipc_link.h"
#include "aircraft/core/system_passes.h"

namespace jet {

void pre_install_initial_values() {
    fsuipc_open_link();
    mirrors.fsuipc_in_0264 = 1;
    frame.frame_phase = 0;
    frame.ten_second_cycle = 0;
    frame.bank_factor = 360.0 / 4294967296.0;
    frame.magnetic_variation_factor = 360.0 / 65536.0;
}

void initial_state_pass() {}

void startup_sequence_pass() {}

}  // namespace jet

// Cabin pressurisation.
//
// The controller itself is still to come. Until then the pass runs what the air conditioning
// needs of it: whether the packs run (the controller decides it once it has the cabin's
// differential pressure), the zone targets right after that, and the cabin temperature at its end.
#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/pneumatics.h"
#include "aircraft/core/system_passes.h"

namespace jet {

void pressurisation_pass() {
    const PneumaticState& p = pneumatics;
    pressurisation.packs_running = (p.pack_valve[0] == 2 && p.engine_bleed_pressure[0] != 0.0) ||
                                   (p.pack_valve[1] == 2 && p.engine_bleed_pressure[1] != 0.0);
    air_conditioning_zones();
    cabin_temperature_steps();
}

}  // namespace jet

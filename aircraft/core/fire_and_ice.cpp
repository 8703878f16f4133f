// Fire handles and ice protection.
//
// The fire handles and the effects of lost panel power come first in the pass; the wing and
// engine anti-ice valves follow on every update, and once in each 18-update cycle the host is
// told about probe heat, engine anti-ice and structural de-ice (the writes go out with the
// update's last FSUIPC exchange).
#include <cstdint>

#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/fsuipc_link.h"
#include "aircraft/core/host_link.h"
#include "aircraft/core/system_passes.h"
#include "aircraft/engine_panels/needles.h"

namespace jet {
namespace {

constexpr uint8_t kAntiIceOpen = 24;
constexpr uint8_t kOutputsPhase = 15;

enum WingSwitch : uint8_t {
    kWingOff = 0,
    kWingOn = 1,  // in flight only
    kWingGroundTest = 2,
};

// Each anti-ice valve has its own opening and closing speed.
struct ValveSteps {
    uint8_t opening;
    uint8_t closing;
};

const ValveSteps kWingValveSteps[2] = {{2, 2}, {3, 3}};

struct EngineAntiIce {
    uint8_t ElectricalState::*bus;
    ValveSteps valve[3];
};

const EngineAntiIce kEngineAntiIce[2] = {
    {&ElectricalState::bus_3_volts, {{2, 4}, {4, 3}, {1, 2}}},
    {&ElectricalState::bus_5_volts, {{3, 2}, {2, 3}, {1, 1}}},
};

void move_valve(uint8_t& valve, bool opening, ValveSteps steps) {
    valve = opening ? slew_toward<uint8_t>(valve, kAntiIceOpen, steps.opening)
                    : slew_toward<uint8_t>(valve, 0, steps.closing);
}

// Every valve needs its side's engine bleed air; the wing's ON position opens only in flight,
// GRD TEST on the ground too.
void anti_ice_valves() {
    IceProtectionState& ice = ice_protection;
    const PneumaticState& p = pneumatics;
    const uint8_t position = ice.wing_anti_ice_switch;
    const bool airborne = host_value(HostVar::kOnGround) == 0.0;
    const bool wing_selected = position == kWingGroundTest || (position == kWingOn && airborne);
    for (int side = 0; side < 2; ++side) {
        const bool air_there = p.engine_bleed_pressure[side] != 0.0;
        move_valve(ice.wing_anti_ice_valve[side],
                   electrical.instrument_bus_1_volts != 0 && air_there && wing_selected,
                   kWingValveSteps[side]);
        const EngineAntiIce& engine = kEngineAntiIce[side];
        const bool engine_on =
            electrical.*engine.bus != 0 && ice.engine_anti_ice_switch[side] != 0 && air_there;
        for (int v = 0; v < 3; ++v)
            move_valve(ice.engine_anti_ice_valves[side][v], engine_on, engine.valve[v]);
    }
}

// An engine's anti-ice counts as on with its third valve and one of the other two open.
uint16_t engine_anti_ice_on(const uint8_t (&valves)[3]) {
    return valves[2] != 0 && (valves[0] != 0 || valves[1] != 0) ? 1 : 0;
}

void ice_protection_outputs() {
    if (frame.frame_phase != kOutputsPhase) return;
    IceProtectionState& ice = ice_protection;
    ice.fsuipc_out_029c = electrical.instrument_bus_1_volts != 0 && ice.probe_heat_a_switch != 0 ? 1 : 0;
    ice.fsuipc_out_08b2 = engine_anti_ice_on(ice.engine_anti_ice_valves[0]);
    ice.fsuipc_out_094a = engine_anti_ice_on(ice.engine_anti_ice_valves[1]);
    ice.fsuipc_out_337d = ice.wing_anti_ice_valve[0] != 0 && ice.wing_anti_ice_valve[1] != 0 ? 1 : 0;
    fsuipc_write(0x029C, ice.fsuipc_out_029c);
    fsuipc_write(0x08B2, ice.fsuipc_out_08b2);
    fsuipc_write(0x094A, ice.fsuipc_out_094a);
    fsuipc_write(0x337D, ice.fsuipc_out_337d);
}

}  // namespace

void fire_and_ice_pass() {
    fire_handle_pass();  // the fire handles, the bottles and the power-loss effects first
    anti_ice_valves();
    ice_protection_outputs();
}

}  // namespace jet

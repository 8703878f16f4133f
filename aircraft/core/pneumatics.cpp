// Pneumatics and air conditioning.
//
// The APU, both engines and a ground air cart feed two ducts joined by the isolation valve; the
// packs load them and the duct pressure needles follow them. The bleed air model runs on three
// updates of each 18-update cycle and moves every valve one step per run, so a valve takes two
// runs (12 updates) from closed to open; the needles move on every update. The air conditioning
// steps at the end run inside the pressurisation pass.
#include "aircraft/core/pneumatics.h"

#include <algorithm>
#include <cstdint>

#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/host_link.h"
#include "aircraft/core/system_passes.h"
#include "aircraft/engine_panels/needles.h"
#include "platform/platform.h"

namespace jet {
namespace {

constexpr uint8_t kValveOpen = 2;
constexpr double kMaxDuctPressure = 55.0;    // psi
constexpr double kApuBleedPressure = 38.0;   // psi
constexpr double kApuBleedSpeed = 95.0;      // percent
constexpr double kEngineBleedLimit = 65.0;   // psi
constexpr double kLeastDuctLoad = 4.0;       // psi
constexpr double kNeedleStep = 1.0;          // psi per update
constexpr int16_t kGroundAirConnected = 90;  // bleed passes
constexpr int16_t kGroundAirDrawnAt = 89;    // the pass before the cart connects
constexpr double kGroundAirMostPressure = 55.0;

enum IsolationSwitch : uint8_t {
    kIsolationAuto = 0,
    kIsolationOpen = 1,
    kIsolationClose = 2,
};

enum Zone : int {
    kContZone = 0,
    kPassZone = 1,
};

// What tells the left duct, with engine 1, from the right one with engine 2.
struct BleedSide {
    HostVar n1;
    uint8_t ElectricalState::*bleed_valve_bus;
    double pack_load;  // psi while the side's pack valve is open
};

const BleedSide kBleedSides[2] = {
    {HostVar::kEngine1N1Percent, &ElectricalState::bus_3_volts, 9.8},
    {HostVar::kEngine2N1Percent, &ElectricalState::bus_5_volts, 9.6},
};

bool bleed_phase() {
    const uint8_t phase = frame.frame_phase;
    return phase == 1 || phase == 7 || phase == 13;
}

bool is_open(uint8_t valve) {
    return valve == kValveOpen;
}

void step_valve(uint8_t& valve, bool opening) {
    valve = slew_toward<uint8_t>(valve, opening ? kValveOpen : 0, 1);
}

double duct_limits(double psi) {
    return std::clamp(psi, 0.0, kMaxDuctPressure);
}

// Behind an open bleed valve: from 35 percent N1 one psi per percent, two above 70, at most 65,
// and never less than half the N1.
double engine_bleed_from_n1(double n1) {
    const double rising = std::min((n1 - 35.0) + std::max(n1 - 70.0, 0.0), kEngineBleedLimit);
    return std::max(rising, n1 / 2.0);
}

void sources() {
    PneumaticState& p = pneumatics;
    p.apu_bleed_pressure =
        engines.apu_rpm_percent >= kApuBleedSpeed && is_open(p.apu_bleed_valve) ? kApuBleedPressure : 0.0;
    for (int side = 0; side < 2; ++side)
        p.engine_bleed_pressure[side] = is_open(p.engine_bleed_valve[side])
                                            ? engine_bleed_from_n1(host_value(kBleedSides[side].n1))
                                            : 0.0;

    // The cart's pressure is drawn on the pass before it connects and holds until it is gone.
    if (p.ground_air_counter == kGroundAirDrawnAt) {
        plat::c_srand(plat::wall_time());
        p.ground_air_pressure_drawn = kGroundAirMostPressure - plat::c_rand() % 10;
    }
    if (p.ground_air_counter == kGroundAirConnected) {
        p.ground_air_pressure = p.ground_air_pressure_drawn;
    } else if (p.ground_air_counter == 0) {
        p.ground_air_pressure = 0.0;
    }
}

void duct_pressures() {
    PneumaticState& p = pneumatics;
    for (int side = 0; side < 2; ++side) {
        p.duct_load[side] = is_open(p.pack_valve[side]) ? kBleedSides[side].pack_load : 0.0;
        p.duct_load[side] = std::max(p.duct_load[side], kLeastDuctLoad);
    }
    const double both_loads = p.duct_load[0] + p.duct_load[1];
    if (!is_open(p.isolation_valve)) {
        // The APU feeds the left duct and the ground cart the right one.
        p.duct_pressure[0] =
            duct_limits(std::max(p.apu_bleed_pressure, p.engine_bleed_pressure[0]) - p.duct_load[0]);
        p.duct_pressure[1] =
            duct_limits(std::max(p.ground_air_pressure, p.engine_bleed_pressure[1]) - p.duct_load[1]);
    } else {
        const double engines_air =
            std::max(p.engine_bleed_pressure[0] + p.engine_bleed_pressure[1] - both_loads, 0.0);
        double joined = std::min(engines_air / 2.0, kMaxDuctPressure);
        joined = std::max(joined, std::max(p.ground_air_pressure, p.apu_bleed_pressure) - both_loads);
        p.duct_pressure[0] = p.duct_pressure[1] = joined;
    }
}

void ground_air_cart() {
    PneumaticState& p = pneumatics;
    if (electrical.lamp_bus_volts != 0 && p.ground_air_request != 0) {
        if (p.ground_air_counter < kGroundAirConnected) ++p.ground_air_counter;
    } else if (p.ground_air_counter > 0) {
        --p.ground_air_counter;
    }
    // The cart stands only at a parked aircraft: releasing the brake takes it away at once.
    if (host_value(HostVar::kParkingBrake) == 0.0) {
        p.ground_air_counter = 0;
        p.ground_air_request = 0;
    }
    if (p.ground_air_counter == kGroundAirConnected) {
        p.ground_air_connected = 1;
    } else if (p.ground_air_counter == 0) {
        p.ground_air_connected = 0;
    }
}

void valves() {
    PneumaticState& p = pneumatics;
    const ElectricalState& e = electrical;
    step_valve(p.apu_bleed_valve, e.lamp_bus_volts != 0 && p.apu_bleed_switch != 0);
    ground_air_cart();
    for (int side = 0; side < 2; ++side) {
        step_valve(p.engine_bleed_valve[side], e.*kBleedSides[side].bleed_valve_bus != 0 &&
                                                   p.engine_bleed_switch[side] != 0 &&
                                                   p.engine_bleed_trip[side] == 0);
        const bool inhibited = side == 1 && p.pack_2_inhibit_switch != 0;
        step_valve(p.pack_valve[side],
                   e.lamp_bus_volts != 0 && p.pack_switch[side] != 0 && p.pack_trip[side] == 0 && !inhibited);
    }
    if (e.instrument_bus_1_volts == 0) return;  // the isolation valve stays where it is
    switch (p.isolation_valve_switch) {
        case kIsolationClose:
            step_valve(p.isolation_valve, false);
            break;
        case kIsolationOpen:
            step_valve(p.isolation_valve, true);
            break;
        case kIsolationAuto: {
            // Closed while each side runs its own pack on its own engine's air.
            const bool each_side_its_own = p.pack_switch[0] != 0 && p.pack_switch[1] != 0 &&
                                           p.engine_bleed_switch[0] != 0 && p.engine_bleed_switch[1] != 0;
            step_valve(p.isolation_valve, !each_side_its_own);
            break;
        }
        default:
            break;
    }
}

void trips() {
    PneumaticState& p = pneumatics;
    for (int side = 0; side < 2; ++side)
        if (p.duct_overheat[side] != 0) p.engine_bleed_trip[side] = 1;
    // The overheat test holds at 1, which lights the overheat lights until TRIP RESET.
    if (p.bleed_trip_test_counter > 1) --p.bleed_trip_test_counter;
}

void bleed_air() {
    sources();
    duct_pressures();
    valves();
    trips();
}

void duct_needles() {
    if (electrical.instrument_bus_1_volts == 0) return;
    PneumaticState& p = pneumatics;
    for (int side = 0; side < 2; ++side)
        p.duct_pressure_needle[side] =
            slew_toward(p.duct_pressure_needle[side], p.duct_pressure[side], kNeedleStep);
}

void trip_reset() {
    PneumaticState& p = pneumatics;
    if (p.trip_reset_request == 0) return;
    p.trip_reset_request = 0;
    p.bleed_trip_test_counter = 0;
    for (int side = 0; side < 2; ++side) {
        p.engine_bleed_trip[side] = 0;
        p.pack_trip[side] = 0;
        p.duct_overheat[side] = 0;
    }
}

// One zone: above 10 the selector is the temperature wanted and the mix valve leans on how far the
// zone and the outside air are from it; at 10 or below it sets the mix valve by hand.
void zone(uint8_t selector, double zone_temperature, double& target, double& mix_valve) {
    if (selector > 10) {
        target = selector;
        mix_valve = 2.0 * target - zone_temperature + (target - air.outside_air_temperature) / 2.0;
    } else {
        const int manual = 10 - selector;
        target = manual * 3.0 + 10.0;
        mix_valve = manual * 8.0;
    }
}

}  // namespace

void pneumatics_pass() {
    if (bleed_phase()) bleed_air();
    duct_needles();
    trip_reset();
}

void air_conditioning_zones() {
    PneumaticState& p = pneumatics;
    if (pressurisation.packs_running == 0) {
        p.cabin_temperature_target = p.cont_cabin_temperature_target = air.outside_air_temperature;
        return;
    }
    zone(p.pass_cabin_temperature_selector, cabin.cabin_temperature, p.cabin_temperature_target,
         p.mix_valve_position[kPassZone]);
    zone(p.cont_cabin_temperature_selector, 0.0, p.cont_cabin_temperature_target,
         p.mix_valve_position[kContZone]);
}

void cabin_temperature_steps() {
    if (mirrors.fsuipc_in_0264 != 0 || mirrors.fsuipc_in_05dc != 0) return;
    PneumaticState& p = pneumatics;
    // 5 degrees a minute with the packs running, a quarter of a degree without.
    const double step = pressurisation.packs_running != 0 ? 0.0046296 : 0.0002314;
    cabin.cabin_temperature = slew_toward(cabin.cabin_temperature, p.cabin_temperature_target, step);
    const double shown =
        p.temperature_source_switch != 0 ? cabin.cabin_temperature : p.mix_valve_position[kPassZone];
    p.temperature_indication = slew_toward(p.temperature_indication, shown, 2.0);
}

}  // namespace jet

// Hydraulic systems and the yaw damper.
//
// Once per 18 updates: the pumps' targets from engine speed, power and switches, the pressures
// ramped towards them, systems A and B with the ground interconnect, the hydraulic status byte,
// the host's spoilers and yaw damper, and the elevator and aileron disconnect of manual reversion.
#include <algorithm>
#include <cstdint>

#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/host_link.h"
#include "aircraft/core/system_passes.h"

namespace jet {
namespace {

constexpr uint8_t kHydraulicPhase = 12;
constexpr int32_t kFullPressure = 3000;  // psi
constexpr int32_t kLowPressure = 1500;   // psi: below it a system counts as lost
constexpr double kPumpRunsAboveN2 = 15.0;
constexpr double kStarvedQuantity = 5.0;  // percent: at or below it the pumps get no fluid
constexpr double kYawDamperN2 = 40.0;
constexpr double kStandbyAirspeed = 60.0;  // knots: flaps out on the ground above it call standby
constexpr uint8_t kTestCounterEnd = 4;

// Indices of `hydraulic_pressure`.
enum Pressure : int {
    kSystemA = 0,
    kSystemB = 1,
    kStandby = 2,
    kEnginePump1 = 3,
    kEnginePump2 = 4,
    kElectricPump1 = 5,
    kElectricPump2 = 6,
};

// The five pumps in the order of `hydraulic_pump_target`: where each one's pressure is kept and
// how far it may rise in one pass. Every pump falls by the same step.
struct Pump {
    int pressure;
    int32_t rise;
};
constexpr Pump kPumps[5] = {
    {kEnginePump1, 756}, {kEnginePump2, 756}, {kElectricPump1, 756}, {kElectricPump2, 756}, {kStandby, 1500},
};
constexpr int kStandbyPump = 4;
constexpr int32_t kFall = 288;

constexpr HostVar kN2[2] = {HostVar::kEngine1N2Percent, HostVar::kEngine2N2Percent};

// The electric pumps: the generator bus that runs the motor and the DC bus of its control.
struct ElectricPumpSupply {
    uint8_t ElectricalState::*generator_bus;
    uint8_t ElectricalState::*dc_bus;
};
constexpr ElectricPumpSupply kElectricSupply[2] = {
    {&ElectricalState::dc_bus_1_volts, &ElectricalState::bus_3_volts},
    {&ElectricalState::dc_bus_2_volts, &ElectricalState::bus_5_volts},
};

// Status bits of 0x32F8.
constexpr uint8_t kFlapsInoperative = 0x01;
constexpr uint8_t kSpoilersInoperative = 0x02;
constexpr uint8_t kSystemALow = 0x10;
constexpr uint8_t kSystemBLow = 0x20;

constexpr uint8_t kElevatorAileronDisconnect = 0x03;  // bits 0 and 1 of 0x310A

bool low(int32_t psi) {
    return psi < kLowPressure;
}

// ---------------------------------------------------------------- 1
// The targets see the system pressures of the previous pass.
void pump_targets() {
    HydraulicState& h = hydraulics;
    const ElectricalState& e = electrical;

    for (int engine = 0; engine < 2; ++engine) {
        // Without DC power the pump's switch cannot take it off line.
        const bool selected = h.hydraulic_pump_switch[engine] != 0 || e.lamp_bus_volts == 0;
        const bool runs = host_value(kN2[engine]) > kPumpRunsAboveN2 &&
                          h.hydraulic_quantity[kSystemA] > kStarvedQuantity && selected;
        h.hydraulic_pump_target[engine] = runs ? kFullPressure : 0;
    }

    for (int pump = 0; pump < 2; ++pump) {
        const ElectricPumpSupply& supply = kElectricSupply[pump];
        const bool runs = e.*supply.generator_bus != 0 && h.hydraulic_pump_switch[2 + pump] != 0 &&
                          h.hydraulic_quantity[kSystemB] > kStarvedQuantity && e.*supply.dc_bus != 0;
        h.hydraulic_pump_target[2 + pump] = runs ? kFullPressure : 0;
    }

    const bool flaps_out = host_value(HostVar::kTrailingEdgeFlaps) > 0.0;
    const bool airborne = host_value(HostVar::kOnGround) == 0.0;
    const bool called = low(h.hydraulic_pressure[kSystemA]) || low(h.hydraulic_pressure[kSystemB]) ||
                        h.alternate_flaps_switch != 0 || h.flt_control_a_switch != 0 ||
                        h.flt_control_b_switch != 0 ||
                        (flaps_out && (airborne || air.indicated_airspeed > kStandbyAirspeed));
    const bool powered = e.dc_bus_1_volts != 0 || e.dc_bus_2_volts != 0;
    h.hydraulic_pump_target[kStandbyPump] = powered && called ? kFullPressure : 0;
}

// ---------------------------------------------------------------- 2, 3
void pump_pressures() {
    HydraulicState& h = hydraulics;
    for (int pump = 0; pump < 5; ++pump) {
        int32_t& psi = h.hydraulic_pressure[kPumps[pump].pressure];
        const int32_t target = h.hydraulic_pump_target[pump];
        if (psi < target) {
            psi = std::min(psi + kPumps[pump].rise, target);
        } else if (psi > target) {
            psi = std::max(psi - kFall, target);
        }
    }
}

void system_pressures() {
    HydraulicState& h = hydraulics;
    int32_t(&p)[7] = h.hydraulic_pressure;
    p[kSystemA] = std::max(p[kEnginePump1], p[kEnginePump2]);
    p[kSystemB] = std::max(p[kElectricPump1], p[kElectricPump2]);
    if (air.on_ground != 0 && h.ground_interconnect_switch != 0)
        p[kSystemA] = std::max(p[kSystemA], p[kSystemB]);
}

// ---------------------------------------------------------------- 5, 6
void status_byte() {
    const HydraulicState& h = hydraulics;
    const int32_t(&p)[7] = h.hydraulic_pressure;
    const bool no_dc = electrical.lamp_bus_volts == 0;
    const bool spoilers_off = h.spoiler_switch[0] != 0 && h.spoiler_switch[1] != 0;

    uint8_t status = 0;
    if (low(p[kSystemA]) && low(p[kStandby])) status |= kFlapsInoperative;
    if (spoilers_off || (low(p[kSystemA]) && low(p[kSystemB]))) status |= kSpoilersInoperative;
    if (low(p[kSystemA]) || no_dc) status |= kSystemALow;
    if (low(p[kSystemB]) || no_dc) status |= kSystemBLow;
    mirrors.fsuipc_out_32f8 = status;

    if ((status & kSpoilersInoperative) != 0 && host_value(HostVar::kSpoilersPosition) != 0.0) {
        const int32_t retracted = 0;
        fsuipc_write(0x0BD0, retracted);
        fsuipc_exchange();
    }
    fsuipc_write(0x32F8, mirrors.fsuipc_out_32f8);
}

// ---------------------------------------------------------------- 7
void yaw_damper() {
    HydraulicState& h = hydraulics;
    const ElectricalState& e = electrical;
    const bool host_engaged = host_value(HostVar::kYawDamperOn) != 0.0;
    const bool supplied = h.yaw_damper_switch != 0 && !low(h.hydraulic_pressure[kSystemB]) &&
                          e.instrument_bus_1_volts != 0 && e.bus_3_volts != 0;
    if (!supplied) {
        h.yaw_damper_available = 0;
        if (host_engaged) send_host_event(kEventYawDamperOff);
        return;
    }
    h.yaw_damper_available = 1;
    const bool airborne = host_value(HostVar::kOnGround) == 0.0;
    const bool engines_up = host_value(kN2[0]) >= kYawDamperN2 && host_value(kN2[1]) >= kYawDamperN2;
    if (!host_engaged && airborne && engines_up) {
        send_host_event(kEventYawDamperOn);
    } else if (host_engaged && (!airborne || !engines_up)) {
        send_host_event(kEventYawDamperOff);
    }
}

// ---------------------------------------------------------------- 8
// The disconnect byte goes out here only when the reversion begins or ends; the periodic
// exchange keeps refreshing it while any bit is held.
void manual_reversion() {
    HydraulicState& h = hydraulics;
    const bool a_lost = low(h.hydraulic_pressure[kSystemA]) || h.flt_control_a_switch != 0;
    const bool b_lost = low(h.hydraulic_pressure[kSystemB]) || h.flt_control_b_switch != 0;
    if (a_lost && b_lost) {
        mirrors.fsuipc_out_310a |= kElevatorAileronDisconnect;
        if (h.manual_reversion_active == 0) fsuipc_write(0x310A, mirrors.fsuipc_out_310a);
        h.manual_reversion_active = 1;
    } else {
        mirrors.fsuipc_out_310a &= static_cast<uint8_t>(~kElevatorAileronDisconnect);
        if (h.manual_reversion_active != 0) fsuipc_write(0x310A, mirrors.fsuipc_out_310a);
        h.manual_reversion_active = 0;
    }
}

}  // namespace

void hydraulics_pass() {
    if (frame.frame_phase != kHydraulicPhase) return;
    pump_targets();
    pump_pressures();
    system_pressures();
    if (hydraulics.flight_control_test_counter < kTestCounterEnd) ++hydraulics.flight_control_test_counter;
    status_byte();
    yaw_damper();
    manual_reversion();
    fsuipc_exchange();
}

}  // namespace jet

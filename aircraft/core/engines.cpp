// Engine 1 and engine 2 start, EPR, windmilling, oil temperatures and the APU.
//
// The start model takes over the engine's N1, N2, EGT and fuel flow from the moment the start
// switch is held at GRD until the engine has settled at idle; the host's own engine runs alongside
// and takes the instruments back when the start ends. Its end is found by closeness windows that
// are only reached because every value is clamped exactly at its target.
#include "aircraft/core/engines.h"

#include <algorithm>
#include <cmath>

#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/audio.h"
#include "aircraft/core/convert.h"
#include "aircraft/core/host_link.h"
#include "aircraft/core/module.h"
#include "aircraft/core/system_passes.h"
#include "aircraft/engine_panels/needles.h"
#include "platform/platform.h"

namespace jet {
namespace {

// What tells engine 1 from engine 2.
struct EngineSide {
    HostVar fuel_control;  // start lever, 0 = cut off
    HostVar n1;
    HostVar n2;
    HostVar epr_input;
    uint32_t starter_event;
    uint8_t EngineState::*starting;
    double EngineState::*start_n1;
    double EngineState::*egt;
    double EngineState::*epr;
    uint8_t EngineState::*start_switch;
    double EngineState::*oil_temperature;
    double oil_temperature_limit;  // degrees C
    uint16_t FsuipcMirrors::*combustion;
};

const EngineSide kEngineSides[2] = {
    {HostVar::kEngine1FuelControl, HostVar::kEngine1N1Percent, HostVar::kEngine1N2Percent,
     HostVar::kEngine1EprInput, kEventEngine1Starter, &EngineState::engine_1_starting,
     &EngineState::engine_1_start_n1, &EngineState::engine_1_egt, &EngineState::epr_1_actual,
     &EngineState::engine_1_start_switch, &EngineState::engine_1_oil_temperature, 105.0,
     &FsuipcMirrors::fsuipc_in_0894},
    {HostVar::kEngine2FuelControl, HostVar::kEngine2N1Percent, HostVar::kEngine2N2Percent,
     HostVar::kEngine2EprInput, kEventEngine2Starter, &EngineState::engine_2_starting,
     &EngineState::engine_2_start_n1, &EngineState::engine_2_egt, &EngineState::epr_2_actual,
     &EngineState::engine_2_start_switch, &EngineState::engine_2_oil_temperature, 99.0,
     &FsuipcMirrors::fsuipc_in_092c},
};

bool engine_running(const EngineSide& side) {
    return mirrors.*side.combustion != 0;
}

// A draw of the run-time generator, seeded from the wall clock just before.
int32_t fresh_draw() {
    plat::c_srand(plat::wall_time());
    return plat::c_rand();
}

void send_starter(const EngineSide& side) {
    send_host_event(side.starter_event);
}

void begin_start(const EngineSide& side, EngineStart& s) {
    EngineState& e = engines;
    s.engine_start_n2 = host_value(side.n2);
    e.*side.start_n1 = host_value(side.n1);
    s.starter_valve_open = 1;
    e.*side.starting = 1;
    s.fuel_on_n2 = 0;
    s.start_egt_rising = 1;
    s.start_egt_settle = 0;
    s.start_egt = e.*side.egt;
    s.start_fuel_flow_target = 0.0;
    s.ignition_counter = 0;
    // A new start chooses its own peak: one left from a light-off that lost its fuel while the
    // switch stayed at GRD would otherwise carry over.
    s.start_egt_peak = 0;
}

void end_start(const EngineSide& side, EngineStart& s) {
    engines.*side.starting = 0;
    s.start_egt_peak = 0;
}

void host_starter(const EngineSide& side, EngineStart& s) {
    const bool fsx = simulator.sim_version > 9;
    if (pneumatics.duct_pressure_needle[0] > 15.0 && s.starter_valve_open != 0) {
        // The FSX starter is a toggle: on once here, off again when the start lets go of it. The
        // FS2004 one only turns while it is being sent.
        if (!fsx) {
            send_starter(side);
        } else if (s.host_starter_engaged == 0) {
            send_starter(side);
            s.host_starter_engaged = 1;
        }
    } else if (fsx && s.host_starter_engaged != 0 && !engine_running(side)) {
        send_starter(side);
        s.host_starter_engaged = 0;
    }
}

// Cranking on the starter until the start lever comes out of cutoff.
void before_fuel(EngineStart& s) {
    if (s.engine_fuel_on != 0) {
        s.fuel_on_n2 = trunc_u8(s.engine_start_n2);
        s.start_fuel_flow_target = 875.0;
        s.ignition_counter = 0;
        s.ignition_delay = static_cast<uint16_t>(72 + fresh_draw() % 72);
    }
    const double duct = pneumatics.duct_pressure_needle[0];
    s.start_n2_target = s.starter_valve_open * std::min(duct, 35.0) * 0.766;
    s.start_n1_target = std::max(s.engine_start_n2 - 10.0, 0.0) / 2.5;
    s.start_n2_rate = std::min(duct * 0.0023148, 0.092);
    s.start_n1_rate = s.start_n2_rate;
}

void ignition_delay_frame(EngineStart& s) {
    s.start_n1_target = std::max(s.engine_start_n2 - 10.0, 0.0) / 2.5;
    s.ignition_counter = static_cast<uint16_t>(s.ignition_counter + 1);
    s.start_fuel_flow = slew_toward(s.start_fuel_flow, s.start_fuel_flow_target, 45.0);
}

// The peak depends on how early the fuel came in: below 14 percent N2 it is a hot start.
void choose_peak(EngineStart& s) {
    s.start_egt_random = static_cast<uint8_t>(fresh_draw() % 20);
    int32_t base = 510;
    if (options.engine_variant == 9) {
        if (host_value(HostVar::kOutsideAirCelsius) >= 15.0) {
            base = 380;
        } else {
            base = 340;
            s.start_egt_random = 0;
        }
    }
    const int32_t peak = base + s.start_egt_random;
    if (s.fuel_on_n2 >= 19) {
        s.start_egt_peak = static_cast<uint16_t>(peak);
        s.start_n2_rate = 0.09;
    } else if (s.fuel_on_n2 >= 14) {
        s.start_egt_peak = static_cast<uint16_t>(peak + 20);
        s.start_n2_rate = 0.08;
    } else {
        s.start_egt_peak = static_cast<uint16_t>(peak + 90);
        s.start_n2_rate = 0.05;
    }
}

void light_off_frame(EngineStart& s) {
    const EngineState& e = engines;
    if (s.start_egt_peak == 0) choose_peak(s);
    s.start_n2_target = e.idle_n2_target;
    s.start_n1_target = e.idle_n1_target;
    if (s.start_egt_rising == 0) {
        s.start_egt = slew_toward(s.start_egt, s.engine_egt_target, 2.0);
        return;
    }
    const double peak = s.start_egt_peak;
    if (s.start_egt < peak) {
        const bool fast = options.engine_variant != 9 && s.start_egt < 0.8 * peak;
        s.start_egt = std::min(s.start_egt + (fast ? 5.0 : 3.0), peak);
    }
    // An EGT that was already above the peak when the start began counts as there, so it too
    // settles and the start can end.
    if (s.start_egt >= peak) {
        if (s.start_egt_settle < 12) ++s.start_egt_settle;
    } else {
        s.start_egt_settle = 0;
    }
    if (s.start_egt_settle >= 12) s.start_egt_rising = 0;
}

double start_fuel_flow_limit(double n2) {
    switch (options.engine_variant) {
        case 9:
            return std::min(1000.0 - (58.0 - n2) * 5.0, 1000.0);
        case 15:
            return std::min(1200.0 - (58.0 - n2) * 13.0, 1200.0);
        default:
            return std::min(1250.0 - (58.0 - n2) * 15.0, 1250.0);
    }
}

void spool(const EngineSide& side, EngineStart& s) {
    double& n2 = s.engine_start_n2;
    const double target = s.start_n2_target;
    if (n2 < target) {
        const double ratio = n2 / target;  // target > n2 >= 0 here
        const bool easing = ratio > 0.75 && s.ignition_counter != s.ignition_delay;
        const double step = easing ? (1.0 - ratio) * s.start_n2_rate * 4.0 : s.start_n2_rate;
        n2 = std::min(n2 + step, target);
    } else if (n2 > target) {
        n2 = std::max(n2 - 0.1111, target);
    }
    if (n2 > 33.0) s.start_fuel_flow_target = start_fuel_flow_limit(n2);

    double& n1 = engines.*side.start_n1;
    if (n1 < s.start_n1_target)
        n1 = std::min(n1 + s.start_n1_rate, s.start_n1_target);
    else if (n1 > s.start_n1_target)
        n1 = std::max(n1 - 0.0555, s.start_n1_target);
    s.start_fuel_flow = slew_toward(s.start_fuel_flow, s.start_fuel_flow_target, 45.0);
}

bool at_idle(const EngineSide& side, const EngineStart& s) {
    const EngineState& e = engines;
    return std::fabs(s.engine_start_n2 - e.idle_n2_target) <= 0.1 &&
           std::fabs(s.start_egt - s.engine_egt_target) <= 2.0 &&
           std::fabs(e.*side.start_n1 - e.idle_n1_target) <= 0.1;
}

void engine_start(const EngineSide& side, EngineStart& s) {
    EngineState& e = engines;
    uint8_t& starting = e.*side.starting;
    uint8_t& start_switch = e.*side.start_switch;
    s.engine_egt_target =
        egt_running_value(e.*side.epr, host_value(HostVar::kTotalAirTemperature256thCelsius),
                          host_value(HostVar::kAltitudeFeet));

    // Until the lever leaves cutoff a start held at GRD begins again below on every update, so
    // the cranking follows the host's starter.
    s.engine_fuel_on = host_value(side.fuel_control) != 0.0 ? 1 : 0;
    if (s.engine_fuel_on == 0) starting = 0;

    if (engine_running(side) && starting == 0) {
        s.host_starter_engaged = 0;
        if (start_switch == kStartSwitchGround) start_switch = kStartSwitchOff;
    }

    if (start_switch == kStartSwitchGround) {
        refresh_host_value(side.fuel_control);
        if (starting == 0 && !engine_running(side)) begin_start(side, s);
    } else {
        if (simulator.sim_version > 9 && s.host_starter_engaged != 0) {
            send_starter(side);
            s.host_starter_engaged = 0;
        }
        s.starter_valve_open = 0;
        if (s.engine_fuel_on == 0) end_start(side, s);
    }
    if (starting == 0) return;

    host_starter(side, s);
    if (s.fuel_on_n2 == 0)
        before_fuel(s);
    else if (s.ignition_counter < s.ignition_delay)
        ignition_delay_frame(s);
    else
        light_off_frame(s);
    spool(side, s);

    if (at_idle(side, s)) end_start(side, s);

    if (s.engine_start_n2 > 38.0 && s.starter_valve_open != 0) {
        start_switch = kStartSwitchOff;
        s.starter_valve_open = 0;
        if (sound_enabled != 0) play_cue(kPanelStream, "zk732_starter_pop", volume_settings.click_volume);
    }
}

void idle_targets() {
    // Kept in step with the variant rather than fixed at the first update: the aircraft title
    // can still change the variant once the host is ready.
    EngineState& e = engines;
    const bool dash_17 = options.engine_variant == 17;
    e.idle_n2_target = dash_17 ? 59.0 : 56.0;
    e.idle_n1_target = dash_17 ? 35.0 : 33.0;
}

void epr_and_windmilling() {
    EngineState& e = engines;
    e.epr_1_actual = epr_curve(host_value(kEngineSides[0].epr_input));
    e.epr_2_actual = epr_curve(host_value(kEngineSides[1].epr_input));
    if (mirrors.fsuipc_in_0894 == 0 || mirrors.fsuipc_in_092c == 0) {
        const double altitude = host_value(HostVar::kAltitudeFeet);
        const double ias = air.indicated_airspeed_raw;
        e.windmill_n1 = std::max(altitude / 5000.0 + ias / 20.0, 0.0);
        e.windmill_n2 = std::max(altitude / 5000.0 + ias * 0.07090909 - 0.436363636, 0.0);
    }
}

void oil_temperatures() {
    const double outside = air.outside_air_temperature;
    for (const EngineSide& side : kEngineSides) {
        double& temperature = engines.*side.oil_temperature;
        if (engine_running(side)) {
            if (temperature < side.oil_temperature_limit)
                temperature = std::min(temperature + 0.0185185, side.oil_temperature_limit);
        } else if (temperature > outside) {
            temperature = std::max(temperature - (temperature - outside) / 108000.0, outside);
        }
    }
}

// The APU speed moves in tenths of a percent; keeping it on that grid makes 500 steps of 0.2
// land on 100 exactly, and the 95 percent thresholds fall on the same update every time.
double on_tenths(double percent) {
    return std::round(percent * 10.0) / 10.0;
}

void apu() {
    EngineState& e = engines;
    double& speed = e.apu_rpm_percent;
    const bool battery_power = electrical.lamp_bus_volts != 0;

    e.apu_egt_target = speed * 3.0 + air.outside_air_temperature;
    if (e.apu_egt <= e.apu_egt_target - 1.0)
        e.apu_egt += 1.0;
    else if (e.apu_egt >= e.apu_egt_target - 0.1)
        e.apu_egt -= 0.1;

    e.apu_starting = e.apu_start_request != 0 && speed > 0.0 && speed < 30.0 ? 1 : 0;

    if (e.apu_start_request != 0 && speed < 100.0 && battery_power) {
        speed = std::min(on_tenths(speed + 0.2), 100.0);
    } else if (e.apu_start_request != 0) {
        e.apu_start_request = 0;
        e.apu_text_flash_counter = 0;
    }

    e.apu_available = speed > 95.0 ? 1 : 0;

    if ((!battery_power || e.apu_fire_handle != 0) && speed > 0.0) {
        e.apu_start_request = 0;
        e.apu_stop_request = 1;
    }

    if (e.apu_stop_request != 0 && speed > 0.0)
        speed = std::max(on_tenths(speed - 0.1), 0.0);
    else
        e.apu_stop_request = 0;

    if (e.apu_abort_flag != 0 && e.apu_start_request != 0 && speed > 99.8) e.apu_abort_flag = 0;

    e.apu_overspeed_flag = speed > 104.0 ? 1 : 0;
    e.apu_fault = e.apu_abort_flag != 0 || e.apu_overspeed_flag != 0 ? 1 : 0;
    e.apu_low_oil_pressure_flag = e.apu_available == 0 ? 1 : 0;
}

}  // namespace

double egt_running_value(double epr, double total_air_temperature_raw, double altitude_ft) {
    const double t = total_air_temperature_raw;
    const double base = t < 0.0 ? t * 768.0 + 495.0 : t * 665.6 + 495.0;
    double value = epr <= 2.1 ? (epr - 2.0) * 200.0 + base : (epr - 2.1) * 360.0 + base + 20.0;
    if (altitude_ft > 20000.0) value += (altitude_ft - 20000.0) * 0.00191;
    return std::max(value, 200.0);
}

void engines_pass() {
    idle_targets();
    for (int engine = 0; engine < 2; ++engine) engine_start(kEngineSides[engine], engines.start[engine]);
    epr_and_windmilling();
    apu();
    // Nothing between here and the anti-ice valves reads or moves what the oil temperatures
    // depend on, so they are brought up to date with the rest of the engines.
    oil_temperatures();
}

}  // namespace jet

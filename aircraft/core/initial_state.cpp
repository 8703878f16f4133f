// The aircraft's start: the pre-install initial values (repeated until the systems are ready),
// the one-time initial state ten seconds into the frame and the start-up panel sequence.

#include <cmath>
#include <cstdint>

#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/convert.h"
#include "aircraft/core/fsuipc_link.h"
#include "aircraft/core/host_link.h"
#include "aircraft/core/module.h"
#include "aircraft/core/system_passes.h"
#include "platform/platform.h"

namespace jet {
namespace {

// Value of frame.ten_second_cycle at which initial_state_pass does its work. The test is for
// equality, so a pass at any other count does nothing.
constexpr uint16_t kInitialStateCycle = 36;

// Restarts the random sequence from the wall clock. Two calls that read the same wall time restart
// the same sequence, so the draws that follow each of them come out alike.
void reseed() {
    plat::c_srand(plat::wall_time());
}

// The low 8 bits of a fresh draw.
int32_t draw_byte() {
    return plat::c_rand() & 0xFF;
}

// Looks the values up afresh, because host_value otherwise may hand back a stale 0. A start
// function that reads another host variable needs it added to this list or, like the switches
// below, refreshed on its own.
void refresh_start_variables() {
    static constexpr HostVar kStartVariables[] = {
        HostVar::kOnGround,
        HostVar::kAltitudeFeet,
        HostVar::kClockHour,
        HostVar::kClockMinute,
        HostVar::kClockSecond,
        HostVar::kCentreTankGallons,
        HostVar::kLeftTankGallons,
        HostVar::kRightTankGallons,
        HostVar::kCentreTankCapacityGallons,
        HostVar::kLeftTankCapacityGallons,
        HostVar::kRightTankCapacityGallons,
        HostVar::kOutsideAirCelsius,
        HostVar::kEngine1N2Percent,
        HostVar::kEngine2N2Percent,
        HostVar::kSpoilersPosition,
        HostVar::kParkingBrake,
    };
    for (HostVar var : kStartVariables) refresh_host_value(var);
}

// The events are toggles, so each goes out only when the host's state is the wrong one: a battery
// master at 0.0 is toggled on, one at 1.0 is left alone.
void align_host_switches() {
    // The switch states are looked up here: nothing before has read them, and toggling on a stale
    // 0 would switch a master that is already on off.
    static constexpr HostVar kSwitches[] = {HostVar::kBatteryMaster, HostVar::kAlternatorMaster,
                                            HostVar::kAvionicsMaster, HostVar::kGpsDrivesNav1};
    for (HostVar var : kSwitches) refresh_host_value(var);
    // The electrical pass keeps the battery and avionics masters in step from its first update: a
    // toggle sent here gives the host the same time to follow as one sent there.
    if (host_value(HostVar::kBatteryMaster) == 0.0) {
        send_host_event(kEventBatteryMasterToggle);
        electrical.host_toggle_wait[kBatteryMasterToggle] = kToggleSettleUpdates;
    }
    // No settle wait is set for the alternator master, unlike the battery and avionics masters.
    if (host_value(HostVar::kAlternatorMaster) == 0.0) send_host_event(kEventAlternatorMasterToggle);
    if (host_value(HostVar::kAvionicsMaster) == 0.0) {
        send_host_event(kEventAvionicsMasterToggle);
        electrical.host_toggle_wait[kAvionicsMasterToggle] = kToggleSettleUpdates;
    }
    // The test is reversed here: this switch is wanted off, so a nonzero state is the one that
    // gets toggled.
    if (host_value(HostVar::kGpsDrivesNav1) != 0.0) send_host_event(kEventGpsDrivesNav1Toggle);
}

void fuel_start_values() {
    fuel.fuel_levels_seen = 0;
    mirrors.fsuipc_in_0578 = 0;
    fuel.fuel_refresh_request = 1;
    // Tank order in this array is left, right, centre.
    fuel.tank_capacity_gal[0] = host_value(HostVar::kLeftTankCapacityGallons);
    fuel.tank_capacity_gal[1] = host_value(HostVar::kRightTankCapacityGallons);
    fuel.tank_capacity_gal[2] = host_value(HostVar::kCentreTankCapacityGallons);
    // Holds on every call from pre_install_initial_values, since electrical_start_values has just
    // set this bus to 28.
    if (electrical.lamp_bus_volts != 0) {
        for (int pump = 0; pump < 4; ++pump) {
            fuel.boost_pump_switch[pump] = 1;
            fuel.boost_pump_pressure[pump] = 38;
        }
        fuel.crossfeed_switch = 0;
        // Pumps 4 and 5 start only with more than 30 gallons in the centre tank. At 30.0 or below
        // they are not switched off, they just keep the state they had.
        if (host_value(HostVar::kCentreTankGallons) > 30.0) {
            for (int pump = 4; pump < 6; ++pump) {
                fuel.boost_pump_switch[pump] = 1;
                fuel.boost_pump_pressure[pump] = 38;
            }
        }
    }
    fuel.fuel_temperature[0] = host_value(HostVar::kOutsideAirCelsius) - 10.0;
    fuel.fuel_temperature[1] = host_value(HostVar::kOutsideAirCelsius) - 10.0;
}

void electrical_start_values() {
    ElectricalState& e = electrical;
    e.battery_volts = 28;
    e.lamp_bus_volts = 28;
    for (uint8_t& tr : e.tr_volts) tr = 28;
    e.ground_power_volts = 0;
    e.battery_switch = 1;
    e.standby_power_switch = 0;
    e.csd_1_disconnect_switch = 0;
    e.csd_2_disconnect_switch = 0;
    e.csd_temperature_selector = 0;
    e.bus_transfer_switch = 0;
    e.ground_power_switch = 0;
    e.generator_1_switch = 0;
    e.generator_2_switch = 0;
    e.apu_generator_1_switch = 0;
    e.apu_generator_2_switch = 0;
    e.bus_source[0] = 1;
    e.bus_source[1] = 2;
    // The entries set to 0 later belong to the sources put on line: 0 and 1 with the engine
    // generators in initial_state_pass, 2 and 3 with the APU generators and 4 with ground power in
    // startup_sequence_pass.
    for (uint8_t& counter : e.source_breaker_state) counter = 4;
    e.csd_disconnected[0] = e.csd_disconnected[1] = 0;
    e.csd_oil_pressure[0] = e.csd_oil_pressure[1] = 30;
    e.csd_rise_indication[0] = 88.0;
    e.csd_rise_indication[1] = 76.0;
    for (double& needle : e.generator_ammeter) needle = 0.0;
}

void hydraulic_start_values(bool in_air) {
    HydraulicState& h = hydraulics;
    h.ground_interconnect_switch = 0;
    h.hydraulic_pump_switch[0] = h.hydraulic_pump_switch[1] = 1;
    // Pumps 2 and 3 wait for running engines on the ground; initial_state_pass switches them on
    // then.
    h.hydraulic_pump_switch[2] = h.hydraulic_pump_switch[3] = in_air ? 1 : 0;
    for (int i = 0; i < 7; ++i) h.hydraulic_pressure[i] = i == 2 ? 0 : 3000;
    for (int i = 0; i < 4; ++i) h.hydraulic_pump_target[i] = 3000;
    h.hydraulic_pump_target[4] = 0;
    // Each quantity is drawn right after a reseed from the wall clock, as the model always did.
    reseed();
    // The remainder is 0 to 14, so the quantity lies between 86 and 100: a draw of 22 leaves 7 and
    // gives 93.
    h.hydraulic_quantity[0] = 100 - plat::c_rand() % 15;
    reseed();
    h.hydraulic_quantity[1] = 100 - plat::c_rand() % 15;
    h.hydraulic_quantity[2] = 100;
    // While this is nonzero, flight_controls passes the pilot's inputs on at half authority, so
    // the start must clear it.
    h.manual_reversion_active = 0;
}

void pneumatic_start_values(bool in_air) {
    PneumaticState& p = pneumatics;
    p.engine_bleed_switch[0] = p.engine_bleed_switch[1] = 1;
    p.apu_bleed_switch = 0;
    p.isolation_valve_switch = 0;
    // 1 is halfway, as the pneumatics count a valve open at 2. With the bus powered, the first
    // bleed air run takes it to 2; until then the engines give no bleed pressure.
    p.engine_bleed_valve[0] = p.engine_bleed_valve[1] = 1;
    p.apu_bleed_valve = 0;
    p.isolation_valve = 0;
    for (int side = 0; side < 2; ++side) {
        p.engine_bleed_trip[side] = 0;
        p.pack_trip[side] = 0;
        p.duct_overheat[side] = 0;
        p.duct_pressure_needle[side] = 0.0;
        // With the packs off on the ground, the isolation valve, its switch at 0 for automatic,
        // moves towards open; in the air, packs and engine bleeds all on keep it closed.
        p.pack_switch[side] = in_air ? 1 : 0;
    }
    p.gasper_fan_switch = in_air ? 1 : 0;
}

void clock_start_values() {
    uint8_t(&set)[3][3] = clocks.clock_counters;
    // Row 2 takes the host's time, in the order hour, minute, second. Rows 1 and 0 get random
    // values in the same order.
    set[2][0] = trunc_u8(std::trunc(host_value(HostVar::kClockHour)));
    set[2][1] = trunc_u8(std::trunc(host_value(HostVar::kClockMinute)));
    set[2][2] = trunc_u8(std::trunc(host_value(HostVar::kClockSecond)));
    reseed();
    // The remainders bound the draws: 0 to 2 here, 0 to 58 for the next two, 0 to 22 for the hour
    // of row 0. A byte of 200 would give 2, 23 and 16.
    set[1][0] = static_cast<uint8_t>(draw_byte() % 3);
    set[1][1] = static_cast<uint8_t>(draw_byte() % 59);
    set[1][2] = static_cast<uint8_t>(draw_byte() % 59);
    reseed();
    set[0][0] = static_cast<uint8_t>(draw_byte() % 23);
    set[0][1] = static_cast<uint8_t>(draw_byte() % 59);
    set[0][2] = static_cast<uint8_t>(draw_byte() % 59);
}

}  // namespace

// Must stay repeatable: each call rewrites the whole start and draws new hydraulic quantities and
// clock values. It also returns the ten-second cycle to 0, so the wait for initial_state_pass
// counts from the last call.
void pre_install_initial_values() {
    refresh_start_variables();
    fsuipc_open_link();
    align_host_switches();

    const bool in_air = host_value(HostVar::kOnGround) == 0.0;
    mirrors.gross_weight_lb = 65000.0;
    air.gross_weight_klb = 65.0;
    // Nonzero makes cabin_temperature_steps return at once, which holds the cabin temperature.
    mirrors.fsuipc_in_0264 = 1;
    frame.frame_phase = 0;
    frame.ten_second_cycle = 0;
    // Degrees per unit of a full turn spread over 32 bits: 1073741824 times this is 90. The next
    // factor does the same for 16 bits, where 16384 is 90.
    frame.bank_factor = 360.0 / 4294967296.0;
    frame.magnetic_variation_factor = 360.0 / 65536.0;
    electrical_start_values();
    // The boost pumps follow the battery bus as the electrical values above leave it, so that the
    // first pre-install already starts them.
    fuel_start_values();
    hydraulic_start_values(in_air);
    pneumatic_start_values(in_air);
    pressurisation.pressurisation_reset_request = 0;
    // On the ground the field altitude is cut to whole hundreds: 1287 feet gives 1200.
    pressurisation.landing_altitude_setting =
        in_air ? 0.0 : std::trunc(host_value(HostVar::kAltitudeFeet) / 100.0) * 100.0;
    cabin.cabin_altitude = host_value(HostVar::kAltitudeFeet);
    engines.engine_1_starting = 0;
    engines.engine_2_starting = 0;
    clock_start_values();
    const bool panel_powered = electrical.panel_power_1_volts > 22 || electrical.panel_power_2_volts > 22;
    // The condition groups as (in_air || panel_powered), so either one sets both switches to 2. A
    // bus at exactly 22 volts does not count as powered.
    radios.nav1_switch = radios.nav2_switch = in_air || panel_powered ? 2 : 0;
    speed_brake.speed_brake_lever = 0.0;
    speed_brake.speed_brake_lever_sent = 0.0;
    key_hooks.spoiler_position = 0.0;
    // spoiler_key restores the position from this sent copy, so the two must start equal.
    key_hooks.spoiler_position_sent = 0.0;
    speed_brake.speed_brake_armed = 0;
    speed_brake.speed_brake_auto_enable = 1;
    speed_brake.speed_brake_input_active = 0;
    key_hooks.flap_extend_request = 0;
    key_hooks.flap_retract_request = 0;

    send_host_event(kEventSpoilersArmOff);
    send_host_event(kEventSpeedBrakeSet);
    send_host_event(kEventSpoilerSet);
}

// Runs once: the flag tested first is set at the very end.
void initial_state_pass() {
    if (startup.initial_state_done != 0 || frame.ten_second_cycle != kInitialStateCycle) return;

    reseed();
    for (uint8_t& digit : radios.memory_digits) digit = static_cast<uint8_t>(plat::c_rand() % 9);
    // The remainders end at 13103 and 4585, which bounds the first scale to 0.95 to about 1.15 and
    // the second to 0.965 to about 1.035.
    startup.random_scale_a = 0.95 + (plat::c_rand() % 13104) / 65536.0;
    startup.random_scale_b = 0.965 + (plat::c_rand() % 4586) / 65536.0;

    if (display_gates.global_display_gate == 0 && host_value(HostVar::kPanelLightsOn) != 0.0) {
        display_gates.pedestal_display_gate = 1;
        radios.radio_lighting_switch = 1;
        display_gates.overhead_display_gate = 1;
    }

    const double outside = air.outside_air_temperature;
    if (air.on_ground != 0) {
        engines.engine_1_oil_temperature = engines.engine_2_oil_temperature = outside;
        engines.engine_1_egt = engines.engine_2_egt = outside;
        electrical.csd_oil_temperature[0] = electrical.csd_oil_temperature[1] = outside;
        // A cabin temperature given in the options counts only on the ground; in the air it is 25
        // degrees.
        cabin.cabin_temperature =
            options.initial_cabin_temp != kCabinTempNotGiven ? options.initial_cabin_temp : outside;
    } else {
        electrical.csd_oil_temperature[0] = 85.0;
        electrical.csd_oil_temperature[1] = 74.0;
        engines.engine_1_oil_temperature = 105.0;
        engines.engine_2_oil_temperature = 99.5;
        cabin.cabin_temperature = 25.0;
        cabin.fasten_belts_switch = 2;
        cabin.no_smoking_switch = 2;
        cabin.emergency_exit_lights_armed = 1;
        electrical.lamp_bus_volts = 28;
        // Replaces the aircraft's own altitude, which the pre-install values put here.
        cabin.cabin_altitude = 6000.0;
    }
    pneumatics.zone_temperature = cabin.cabin_temperature;
    // The drives' modelled oil temperatures start where their needles do; from the model's unset
    // 0 the needles of running drives would fall and take minutes to climb back.
    for (int drive = 0; drive < 2; ++drive)
        electrical.csd_drive_temperature[drive] = electrical.csd_oil_temperature[drive];

    // Either engine above 10 percent N2 counts as running. This is tested apart from air or
    // ground, so an aircraft standing with engines running gets its generators, pumps and packs
    // too.
    if (host_value(HostVar::kEngine1N2Percent) > 10.0 || host_value(HostVar::kEngine2N2Percent) > 10.0) {
        cabin.emergency_exit_lights_armed = 1;
        if (options.init_with_apu_elec == 0) {
            engines.apu_stop_request = 1;
            engines.apu_switch = 0;
        } else {
            engines.apu_switch = 1;
        }
        electrical.generator_1_switch = electrical.generator_2_switch = 1;
        electrical.source_breaker_state[0] = electrical.source_breaker_state[1] = 0;
        hydraulics.hydraulic_pump_switch[2] = hydraulics.hydraulic_pump_switch[3] = 1;
        pneumatics.pack_switch[0] = pneumatics.pack_switch[1] = 1;
        hydraulics.yaw_damper_switch = 1;
    }

    sp177.sp177_selected_mach = 0.7;
    // The same Mach number scaled by 65536: 0.7 gives 45875.2, kept as 45875. Change both
    // together.
    sp177.fsuipc_in_07e4 = 45875;
    startup.initial_state_done = 1;
}

// Step 0 is idle, steps 1 to 8 take 36 calls each and step 9 finishes. Step 1 only waits; steps 2
// to 8 send the events of seven consecutive windows.
void startup_sequence_pass() {
    StartupState& s = startup;
    if (s.startup_sequence_step >= 1 && s.startup_sequence_step <= 8) {
        // Counts by 2 and must stay even: an odd count would skip 12 and lose the first send.
        s.startup_sequence_counter =
            s.startup_sequence_counter + 2 >= 72 ? 72 : s.startup_sequence_counter + 2;
        if (s.startup_sequence_counter == 12 || s.startup_sequence_counter >= 72) {
            if (s.startup_sequence_step >= 2) {
                // Each panel window is opened at the first send and closed at the second.
                send_host_event(kEventFirstPanelWindow + static_cast<uint32_t>(s.startup_sequence_step - 2));
                // Sits inside the send condition, so the cutoffs go out twice, at counts 12 and
                // 72.
                if (s.startup_sequence_step == 2 && options.init_with_eng_shutdown != 0) {
                    send_host_event(kEventEngine1Cutoff);
                    send_host_event(kEventEngine2Cutoff);
                }
            }
        }
        if (s.startup_sequence_counter >= 72) {
            s.startup_sequence_counter = 0;
            s.startup_sequence_step += 1;
        }
    }
    // Reached in the same call that ends step 8, so the power choice follows without a further
    // wait.
    if (s.startup_sequence_step != 9) return;
    s.startup_sequence_step = 0;
    // Ground power wins when both options are set, and the APU option is cleared.
    if (options.init_with_gpu_elec != 0) {
        electrical.ground_power_volts = 28;
        electrical.source_breaker_state[4] = 0;
        electrical.ground_power_switch = 1;
        options.init_with_apu_elec = 0;
        engines.apu_rpm_percent = 0.0;
    } else if (options.init_with_apu_elec != 0) {
        engines.apu_switch = 1;
        // Full speed at once, above the 95 percent the APU needs to give bleed air; its bleed
        // switch is not touched here.
        engines.apu_rpm_percent = 100.0;
        engines.apu_stop_request = 0;
        electrical.apu_generator_1_switch = electrical.apu_generator_2_switch = 1;
        electrical.source_breaker_state[2] = electrical.source_breaker_state[3] = 0;
    }
}

}  // namespace jet

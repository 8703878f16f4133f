// The aircraft state that crosses gauges: one plain struct per area, one global instance each.
//
// Every member's default initialiser is its value when the module loads, so `group = {}` puts a
// group back to its load-time state. Each area's main writer is named at its struct; areas whose
// models are still to come hold only the members that the frame and its readers use so far.
#pragma once

#include <array>
#include <cstdint>

#include "host/gauge.h"

namespace jet {

// ---------------------------------------------------------------- key hooks and their requests
// The five key hooks, in the order the key-event handler calls them and the frame expires them.
enum KeyHook : int32_t {
    kSpoilerKeyHook = 0,
    kBrakeKeyHook = 1,
    kFlapExtendHook = 2,
    kFlapRetractHook = 3,
    kApMasterHook = 4,
    kKeyHookCount = 5,
};
constexpr double kHookIdle = -1.0;

// Written by the key hooks; the requests are taken by the speed brake, brake and flap models.
struct KeyHookState {
    // Host tick (host variable 1) at which each hook may act again; kHookIdle: may act now.
    double key_hook_deadline[kKeyHookCount] = {kHookIdle, kHookIdle, kHookIdle, kHookIdle, kHookIdle};
    uint8_t speed_brake_key_request = 0;
    uint8_t brake_key_request = 0;
    int32_t flap_extend_request = 0;
    int32_t flap_retract_request = 0;
    int32_t flap_hold_sent = 0;          // the flap model already sent its position hold
    double spoiler_position = 0.0;       // 0..16383, from the speed brake lever
    double spoiler_position_sent = 0.0;  // last value sent with host event 65786
    int32_t ap_disconnect_flag = 0;      // autopilot disconnected: the disconnect light flashes
};
extern KeyHookState key_hooks;

// ---------------------------------------------------------------- frame rhythm (systems gauge)
constexpr int kSmoothingSamples = 27;

struct FrameState {
    uint8_t frame_phase = 0;                 // 0..17, one step per update
    uint16_t ten_second_cycle = 0;           // 0..179, one step per update
    uint8_t second_changed = 0;              // the host clock second changed at this update
    uint8_t last_clock_second = 60;          // 60: the first update always counts as a change
    int32_t systems_ready = 0;               // the host is ready (set by the fuel pass)
    uint8_t on_ground_counter = 0;           // +2 per update on the ground, held at 36
    uint8_t autobrake_counter = 0;           // +2 per update in the air, held at 72
    uint8_t autobrake_ground_counter = 0;    // +2 per update on the ground, held at 72
    double bank_factor = 0.0;                // 360 / 2^32, set at pre-install
    double magnetic_variation_factor = 0.0;  // 360 / 65536, set at pre-install
    double ias_samples[kSmoothingSamples] = {};
    double mach_samples[kSmoothingSamples] = {};
    uint8_t sample_index = 0;            // 0..26
    uint8_t fsuipc_7b92_idle_polls = 0;  // periodic polls of 0x7B92 that read 0, held at 6 or 7
};
extern FrameState frame;

// ---------------------------------------------------------------- derived air data (systems gauge)
struct AirData {
    double indicated_airspeed_raw = 0.0;  // knots
    double indicated_airspeed = 0.0;      // knots, smoothed on FSX
    int32_t indicated_airspeed_knots = 0;
    double mach_number = 0.0;
    int32_t selected_mach_as_ias = 0;  // knots
    double bank_angle_deg = 0.0;
    double pitch_angle_deg = 0.0;
    double gross_weight_klb = 0.0;  // 1000 lb
    double ground_speed_kt = 0.0;
    double kollsman_hpa = 0.0;
    double pressure_altitude_ft = 0.0;
    double altitude_ft = 0.0;
    double total_air_temperature = 0.0;  // degrees C
    double temperature_ratio_root = 0.0;
    double outside_air_temperature = 0.0;  // degrees C
    int32_t on_ground = 0;
    double vertical_speed_fpm = 0.0;  // climb positive
    double radio_height_ft = 0.0;     // the radio altimeter's
    int32_t ap_engaged = 0;           // host autopilot engaged
    double magnetic_variation = 0.0;  // degrees, every 180 updates
    uint8_t ext_brake_command_present = 0;
    uint8_t ext_brake_applied_high = 0;
};
extern AirData air;

// ---------------------------------------------------------------- FSUIPC mirrors
// Destinations of the reads and sources of the writes; they keep their last value when an
// exchange fails. The types are the widths and signs of the offsets.
struct FsuipcMirrors {
    // read batch, in batch order
    uint8_t menu_or_dialog_open = 0;      // 0x3365, nonzero while a menu or dialog is open
    uint8_t display_gate_state = 0;       // 0x115E, host state byte (display gate)
    int32_t indicated_airspeed_x128 = 0;  // 0x02BC, indicated airspeed x 128
    double fsuipc_in_35a0 = 0.0;          // Mach
    int32_t fsuipc_in_02b4 = 0;           // ground speed
    double gross_weight_lb = 0.0;
    int16_t fsuipc_in_3328 = 0;                // elevator input
    int16_t fsuipc_in_332a = 0;                // aileron input
    int32_t bank_raw = 0;                      // 0x057C, bank, 360 degrees in 2^32
    uint16_t fsuipc_in_0894 = 0;               // engine 1 combustion
    uint16_t fsuipc_in_092c = 0;               // engine 2 combustion
    uint16_t fsuipc_in_0bc4 = 0;               // left brake
    uint16_t fsuipc_in_0bc6 = 0;               // right brake
    uint16_t fsuipc_in_0264 = 0;               // pause
    uint16_t fsuipc_in_05dc = 0;               // slew
    uint8_t external_control = 0;              // 0x6D10, external control byte
    int16_t fsuipc_in_3330 = 0;                // throttle input
    int16_t fsuipc_in_088c = 0;                // thrust lever 1, -4096 reverse .. 16384
    uint8_t external_command = 0;              // external command byte 0x6D11
    uint8_t external_left_brake_command = 0;   // 0x6D12
    uint8_t external_right_brake_command = 0;  // 0x6D13
    uint16_t parking_brake_word = 0;           // 0x0BC8, parking brake
    uint8_t fsuipc_in_02fb = 0;
    uint16_t sound_state_word = 0;  // 0x0B20, host state word (sound)
    uint8_t sound_state_byte = 0;   // 0x8320, host state byte (sound)
    int32_t fd_switch = 0;
    double fsuipc_in_2ee8 = 0.0;
    double fsuipc_in_2ef0 = 0.0;
    uint16_t fsuipc_in_3300 = 0;
    int32_t fsuipc_in_07c4 = 0;
    int32_t fsuipc_in_0800 = 0;
    int32_t fsuipc_in_07fc = 0;
    float fsuipc_in_2aac = 0.0f;
    int8_t fsuipc_in_0c49 = 0;
    int32_t fsuipc_in_0578 = 0;      // pitch
    int16_t vertical_speed_raw = 0;  // 0x0842, vertical speed, m/min descending positive
    int16_t fsuipc_in_0bc0 = 0;      // elevator trim
    // periodic exchange
    int16_t magnetic_variation_raw = 0;  // 0x02A0, magnetic variation, 360 degrees in 65536
    int32_t fsuipc_in_0ba8 = 0;
    uint8_t outside_program_byte = 0;  // 0x7B92, set by an outside program
    uint8_t fsuipc_byte_one = 1;
    // control disconnect bits (0 elevator, 1 ailerons, 3 throttles) held by the hydraulics,
    // manual reversion and autopilot
    uint8_t fsuipc_out_310a = 0;
    // hydraulic status written by the hydraulics: bit 0 flaps inoperative, 1 spoilers inoperative,
    // 4 system A low, 5 system B low
    uint8_t fsuipc_out_32f8 = 0;
    // results of the client calls; nothing reads them
    uint32_t fsuipc_last_result = 0;
    uint32_t fsuipc_error = 0;
    uint32_t fsuipc_error_2 = 0;
};
extern FsuipcMirrors mirrors;

// ---------------------------------------------------------------- links to other gauges
// The outside IVSI gauge's variables, linked by name at pre-initialise.
struct IvsiLink {
    gauge::ModuleVar ivsi_power_var = {0, 0.0, 0.0, nullptr};
    gauge::ModuleVar ivsi_redraw_var = {0, 0.0, 0.0, nullptr};
    int32_t ivsi_relink_pending = 1;
};
extern IvsiLink ivsi;

// Named variables shared with a cabin gauge: the ids of the last check and the values set or read.
struct CabinVariables {
    int32_t power_variable_id = 0;
    int32_t cabin_alt_variable_id = 0;
    int32_t cabin_roc_variable_id = 0;
    int32_t cabin_temp_variable_id = 0;
    int32_t belts_variable_id = 0;
    int32_t smoke_variable_id = 0;
    double kora_power_value = 0.0;
    double kora_cabin_alt_value = 0.0;
    double kora_cabin_roc_value = 0.0;
    double kora_cabin_temp_value = 0.0;
    double fasten_belts_value = 0.0;
    double no_smoking_value = 0.0;
};
extern CabinVariables cabin_vars;

// ---------------------------------------------------------------- simulator
// Which simulator hosts the module and where it is installed (found by the sound engine start).
struct SimulatorInfo {
    int32_t sim_version = -1;      // 10 FSX, 9 FS2004, -1 unknown
    char sim_root_path[200] = {};  // install folder without a trailing backslash; empty: not found
};
extern SimulatorInfo simulator;

// ---------------------------------------------------------------- options
// Options of the configuration file and the aircraft title (the sound volumes are with the sound
// engine's settings).
struct OptionState {
    int32_t no_80_knots_call = 0;
    int32_t no_vspeed_calls = 0;
    int32_t init_with_apu_elec = 0;
    int32_t init_with_gpu_elec = 0;
    int32_t init_with_eng_shutdown = 0;
    double initial_cabin_temp = 999.0;  // degrees C; 999: not given
    uint8_t engine_variant = 17;        // JT8D-9, -15 or -17
    double fuel_flow_factor = 1.0;
    int32_t fuel_metric = 0;
    int32_t millibars = 0;
    int32_t isg_equipped = 0;
};
extern OptionState options;

constexpr double kCabinTempNotGiven = 999.0;
constexpr int kAircraftTitleBytes = 256;

struct ConfigurationState {
    uint8_t configuration_loaded = 0;  // the file has been tried
    uint16_t title_scanned = 0;
    char aircraft_title[kAircraftTitleBytes + 1] = {};
};
extern ConfigurationState configuration;

// ---------------------------------------------------------------- the aircraft's start
struct StartupState {
    int32_t initial_state_done = 0;
    int32_t startup_sequence_step = 10;  // 10 idle, 2..8 running, 9 finishing, 0 done
    int32_t startup_sequence_counter = 0;
    double random_scale_a = 0.0;
    double random_scale_b = 0.0;
};
extern StartupState startup;

// ---------------------------------------------------------------- systems models
// The electrical model: bus bytes, sources, switches, drives and meters. Every bus byte holds 0 or
// 28 volts and counts as powered above 22. The switches, the hold counters' restarts, the meter
// selectors and the ground power request are written by the overhead electrical panels' clicks
// (and by the start values); the model writes the rest.
struct ElectricalState {
    uint8_t battery_volts = 0;
    uint8_t lamp_bus_volts = 0;  // battery bus: the annunciator lamps
    uint8_t dc_bus_1_volts = 0;  // generator buses (BUS OFF)
    uint8_t dc_bus_2_volts = 0;
    uint8_t instrument_bus_1_volts = 0;  // transfer buses (TRANSFER BUS OFF); 1 also powers the IVSI
    uint8_t instrument_bus_2_volts = 0;
    uint8_t panel_power_1_volts = 0;      // the generator buses after the transfer step; a panel is
    uint8_t panel_power_2_volts = 0;      // powered from either
    uint8_t tr_volts[3] = {};             // TR 1, TR 2, TR 3
    uint8_t bus_3_volts = 0;              // DC bus 1
    uint8_t bus_5_volts = 0;              // DC bus 2
    uint8_t bus_4_volts = 0;              // standby bus (STANDBY PWR OFF)
    uint8_t flight_instrument_volts = 0;  // standby instrument bus
    uint8_t battery_standby_volts = 0;    // standby supply taken from the battery bus
    uint8_t ground_power_volts = 0;       // ground power cart: 28 connected
    // engine generator 1, engine generator 2, APU generator
    uint8_t generator_output_volts[3] = {};
    uint8_t bus_source[2] = {};  // 0 none, 1 and 2 engine generators, 3 APU, 4 ground power
    // Hold counters of the generator 1, generator 2, APU generator 1, APU generator 2 and ground
    // power switches; 4 is idle.
    uint8_t source_breaker_state[5] = {};
    uint8_t ground_power_connect_request = 0;  // GRD POWER AVAILABLE clicked
    int32_t ground_power_delay_counter = 0;    // updates since that click, 0..540

    uint8_t battery_switch = 0;
    uint8_t standby_power_switch = 0;  // 1: standby buses fed from the battery bus
    uint8_t csd_1_disconnect_switch = 0;
    uint8_t csd_2_disconnect_switch = 0;
    uint8_t csd_temperature_selector = 0;  // 0 drive temperature, 1 rise
    uint8_t bus_transfer_switch = 0;       // 0 transfer and DC tie act, 1 each side on its own
    // 0 centre, 1 ON, 2 OFF
    uint8_t generator_1_switch = 0;
    uint8_t generator_2_switch = 0;
    uint8_t apu_generator_1_switch = 0;
    uint8_t apu_generator_2_switch = 0;
    uint8_t ground_power_switch = 0;
    uint8_t residual_volts_switch = 0;
    uint8_t dc_meter_selector = 0;  // 0..6
    uint8_t ac_meter_selector = 0;  // 0..6

    // constant-speed drives of engines 1 and 2
    int32_t csd_disconnected[2] = {};
    int32_t csd_oil_pressure[2] = {};
    double csd_drive_temperature[2] = {};  // degrees C, as modelled
    double csd_rise_indication[2] = {};    // degrees C, shown with the selector at 1
    double csd_oil_temperature[2] = {};    // degrees C, the needles

    double electrical_load = 0.0;      // amperes
    double generator_current[3] = {};  // amperes: engine generators 1, 2, APU generator
    double generator_ammeter[3] = {};  // their needles
    double tr_current[3] = {};         // amperes: TR 1 to TR 3
    double dc_ammeter_target = 0.0;    // amperes
    double dc_voltmeter_target = 0.0;  // volts
    double frequency_target = 0.0;     // hertz
    double ac_voltmeter_target = 0.0;  // on the buses' 28-volt scale
    double dc_ammeter = 0.0;
    double dc_voltmeter = 0.0;
    double frequency_meter = 0.0;
    double ac_voltmeter = 0.0;

    // Updates left before a host toggle may be sent again, by HostToggle.
    uint8_t host_toggle_wait[5] = {};
};
extern ElectricalState electrical;

// The host's on/off values that the electrical model keeps in step with the aircraft's switches.
enum HostToggle : int {
    kBatteryMasterToggle = 0,
    kAvionicsMasterToggle = 1,
    kLandingLightsToggle = 2,
    kTaxiLightsToggle = 3,
    kAntiCollisionToggle = 4,
};
// A host that shows a toggle late must not see a second one that undoes the first: after a toggle
// the host gets this many updates to follow before the same toggle goes out again.
constexpr uint8_t kToggleSettleUpdates = 36;

// Switches of other panels that the electrical model reads: the lights panel's landing, taxi and
// anti-collision switches (0 off, 1 on). The autopilot engage panel's glideslope capture, which
// splits the DC buses, is autopilot_engage.ap_glideslope_capture.
struct ElectricalInputs {
    int32_t landing_lights_outboard = 0;
    int32_t landing_lights_inboard = 0;
    uint8_t taxi_light_switch = 0;
    uint8_t anti_collision_switch = 0;
};
extern ElectricalInputs electrical_inputs;

// The overhead electrical panels' own values (aircraft/engine_panels/overhead_electrical.h): the
// CSD disconnect switch guards (1 open), and the lit states that the GEN OFF BUS and CSD LOW OIL
// PRESSURE lamps publish for the caution panel's ELEC light. A lamp writes its flag only while it
// is evaluated with the lamp bus live and the light selector not at TEST.
struct ElectricalPanelState {
    uint8_t gen_1_off_bus_flag = 0;
    uint8_t gen_2_off_bus_flag = 0;
    uint8_t csd_1_low_oil_pressure_flag = 0;
    uint8_t csd_2_low_oil_pressure_flag = 0;
    uint8_t csd_1_guard_open = 0;
    uint8_t csd_2_guard_open = 0;
};
extern ElectricalPanelState electrical_panels;

// Hydraulic systems A, B and standby and the yaw damper: the pressures, pump targets, status and
// yaw damper supply are written by the systems gauge's hydraulic pass, the switches by the overhead
// hydraulic and flight control panels.
struct HydraulicState {
    int32_t hydraulic_pump_switch[4] = {};  // engine 1, engine 2, electric 1, electric 2
    int32_t ground_interconnect_switch = 0;
    uint8_t flt_control_a_switch = 0;    // 0 ON, 1 OFF, 2 STBY RUD
    uint8_t flt_control_b_switch = 0;    // 0 ON, 1 OFF, 2 STBY RUD
    uint8_t alternate_flaps_switch = 0;  // 0 OFF, 1 ARM
    uint8_t spoiler_switch[2] = {};      // spoilers A, B: 0 on, 1 off
    // the alternate flaps position switch: 0 off, 1 down, 2 up
    uint8_t alternate_flaps_position_switch = 0;
    // psi: system A, system B, standby, engine pump 1, engine pump 2, electric pump 1, electric pump 2
    int32_t hydraulic_pressure[7] = {};
    int32_t hydraulic_pump_target[5] = {};  // engine 1, engine 2, electric 1, electric 2, standby
    double hydraulic_quantity[3] = {};      // percent: A, B, standby
    int32_t manual_reversion_active = 0;    // the elevator and aileron disconnect is held
    uint8_t yaw_damper_switch = 0;
    // external command 4: the flight control panel flips the yaw damper switch at its next draw
    int32_t yaw_damper_toggle_request = 0;
    // The yaw damper switch is on with system B and its buses up. The YAW DAMPER lamps of the
    // flight control and caution panels take this as the damper's engaged byte: dark while 1.
    uint8_t yaw_damper_available = 0;
    uint8_t flight_control_test_counter = 0;  // 0 at the Mach trim test, +1 per pass up to 4
    // Electric pumps 1 and 2, degrees C; the OVERHEAT lamps light above 400. Nothing heats the
    // pumps, so they stay at their load value and the lamps dark.
    int32_t electric_pump_temperature[2] = {};
    // psi: the standby LOW PRESSURE lamps' threshold, the same as every other system's.
    int32_t standby_low_pressure_threshold = 1500;
    int32_t hyd_dig_on = 0;  // the overhead digital hydraulic readout is switched on
};
extern HydraulicState hydraulics;

// Pump order: left outer, left inner, right inner, right outer, centre left, centre right.
// Tank order: left, right, centre (but `tank_level` is centre, left, right, as the host's offsets).
// Engine order: engine 1, engine 2. The systems gauge's fuel pass writes it; the overhead fuel
// panel writes the switches, `crossfeed_valve_counter` and `fuel_heat_timer`.
struct FuelState {
    int32_t fuel_levels_seen = 0;      // both main tanks have shown more than 100 units
    uint8_t fuel_refresh_request = 0;  // re-read the tank weights at the next fuel pass
    uint8_t fuel_menu_latch = 0;       // a host menu or dialog was open at the last check
    double tank_capacity_gal[3] = {};
    int32_t boost_pump_switch[6] = {};
    uint8_t boost_pump_pressure[6] = {};  // 38: full pressure
    int32_t crossfeed_switch = 0;
    double fuel_temperature[2] = {};       // degrees C
    uint8_t crossfeed_valve_counter = 35;  // updates since the crossfeed was moved, held at 35
    int32_t fuel_heat_switch[2] = {};
    uint16_t fuel_heat_timer[2] = {1100, 1100};  // updates since fuel heat was switched, held at 1100
    double tank_fuel_lb[3] = {};                 // the model's own weights
    uint8_t tank_weights_taken = 0;              // the weights were taken from the host once
    int32_t tank_level[3] = {};                  // 8388608 full: centre 0x0B74, left 0x0B7C, right 0x0B94
    double engine_fuel_flow_pph[2] = {};         // as burnt by the model
    double host_fuel_flow_pph[2] = {};           // the host's, 0x0918 and 0x09B0
    uint16_t host_ready_word = 0;                // 0x04D6: 0xFADE when the host is ready
    // The last fuel pass: pounds burnt in total and by each engine, engine 1's share of the
    // flow, and the pounds drawn from each tank.
    double fuel_burn_lb = 0.0;
    double engine_burn_share = 0.0;
    double engine_burn_lb[2] = {};
    double tank_draw_lb[3] = {};
    uint8_t fuel_valve_indication[2] = {};  // 2 in transit, 1 closed, 0 open
    uint8_t fuel_valve_phase = 0;           // 0..3: the samples are taken at 0 and 2
    uint8_t fuel_valve_sampled = 0;         // both samples have been taken since load
    int32_t fuel_valve_sample[2][2] = {};   // per engine: first and second sample
    uint8_t fuel_valve_settle[2] = {50, 50};
    double fuel_heat[2] = {};                // degrees C added at the filter, 0..25
    double fuel_filter_temperature[2] = {};  // degrees C
    uint16_t filter_icing_counter[2] = {};   // updates with the filter below -55 degrees C
    int32_t filter_icing[2] = {};
};
extern FuelState fuel;

// Bleed air and air conditioning (the pneumatics pass, the pressurisation pass's air conditioning
// steps; the switches and selectors are the overhead panels'). Valves 0 closed .. 2 open, open at
// 2; switches nonzero on. Pairs are left and right, or engine 1 and engine 2.
struct PneumaticState {
    uint8_t apu_bleed_switch = 0;
    uint8_t engine_bleed_switch[2] = {};
    uint8_t isolation_valve_switch = 0;  // 0 AUTO, 1 OPEN, 2 CLOSE
    uint8_t pack_switch[2] = {};
    uint8_t gasper_fan_switch = 0;
    // Smoke clearance guard of the cabin altitude panel, open (P/C UNPRESS): keeps the right pack
    // valve closed and depressurises the cabin.
    uint8_t pack_2_inhibit_switch = 0;
    uint8_t ground_air_request = 0;       // GRD CALL: the ground air cart is wanted
    uint8_t trip_reset_request = 0;       // TRIP RESET pressed
    uint8_t bleed_trip_test_counter = 0;  // OVHT TEST sets 6; counted down by bleed passes to 1
    uint8_t apu_bleed_valve = 0;
    uint8_t engine_bleed_valve[2] = {};
    uint8_t pack_valve[2] = {};
    uint8_t isolation_valve = 0;
    uint8_t engine_bleed_trip[2] = {};
    uint8_t pack_trip[2] = {};
    uint8_t duct_overheat[2] = {};  // set a bleed trip; this model never raises them
    uint8_t dual_bleed_flag = 0;    // the DUAL BLEED lamp is lit (the pneumatic panel's lamp sets it)
    // psi
    double apu_bleed_pressure = 0.0;
    double engine_bleed_pressure[2] = {};  // behind each engine's bleed valve; also its side's anti-ice air
    double ground_air_pressure = 0.0;      // the cart's, 0 while it is not connected
    double ground_air_pressure_drawn = 0.0;
    int16_t ground_air_counter = 0;  // bleed passes towards the cart's connection, 0..90
    uint8_t ground_air_connected = 0;
    double duct_load[2] = {};
    double duct_pressure[2] = {};
    double duct_pressure_needle[2] = {};
    double zone_temperature = 0.0;  // degrees C, the CONT zone's; the mix valve takes it as 0

    // air conditioning: selectors 0..30, above 10 automatic (degrees C), 10 or below manual
    uint8_t pass_cabin_temperature_selector = 22;
    uint8_t cont_cabin_temperature_selector = 15;
    uint8_t temperature_source_switch = 1;  // the temperature needle: 1 cabin, 0 PASS mix valve
    double cabin_temperature_target = 0.0;  // degrees C, the PASS zone's
    double cont_cabin_temperature_target = 0.0;
    double mix_valve_position[2] = {};  // CONT (left), PASS (right); 0..80 in manual
    double temperature_indication = 0.0;
};
extern PneumaticState pneumatics;

// Probe heat and the wing and engine anti-ice valves (the ice protection pass; the switches are the
// ice protection panel's). Anti-ice valves run 0 closed .. 24 open.
struct IceProtectionState {
    uint8_t wing_anti_ice_switch = 0;  // 0 OFF, 1 ON, 2 GRD TEST
    uint8_t engine_anti_ice_switch[2] = {};
    uint8_t probe_heat_a_switch = 0;
    uint8_t probe_heat_b_switch = 0;
    uint8_t window_heat_switch[4] = {};   // L SIDE, L FWD, R FWD, R SIDE; 1 on
    uint8_t window_heat_test_switch = 0;  // 0 off, 1 PWR TEST, 2 OVHT
    uint8_t wing_anti_ice_valve[2] = {};
    uint8_t engine_anti_ice_valves[2][3] = {};
    // what the host is told: pitot heat, engine 1 and 2 anti-ice, structural de-ice
    uint8_t fsuipc_out_029c = 0;
    uint16_t fsuipc_out_08b2 = 0;
    uint16_t fsuipc_out_094a = 0;
    uint8_t fsuipc_out_337d = 0;
};
extern IceProtectionState ice_protection;

// The cabin pressure controller (the pressurisation pass; the settings are the pressurisation
// panels'). The cabin altitude and its rate are the cabin's (CabinState); the smoke clearance guard
// that depressurises the cabin is the pneumatics' `pack_2_inhibit_switch`.
struct PressurisationState {
    uint8_t pressurisation_mode_selector = 1;  // 1 AUTO, 2 STBY, 3 MAN AC, 4 MAN DC; 0 keeps the state
    double flight_altitude_setting = 25000.0;  // feet
    double landing_altitude_setting = 0.0;     // feet
    double standby_cabin_altitude_setting = 6000.0;
    double cabin_rate_selector = 300.0;  // ft/min
    uint8_t flight_ground_switch = 0;    // nonzero: GRD
    // 0 none, 1 open, 2 close: one click moves the outflow valve one step, and the pass clears it
    uint8_t manual_valve_command = 0;
    uint8_t pressurisation_reset_request = 0;

    uint8_t pressurisation_controller_state = 1;  // 1 AUTO, 2 STBY, 3 MAN AC, 4 MAN DC
    int32_t auto_fail_flag = 0;
    int32_t off_schedule_descent_flag = 0;
    int32_t cruise_altitude_reached = 0;  // FLT ALT changes on the panel clear it
    int32_t max_differential_hold = 0;
    int32_t climb_phase = 1;                    // 0 once a sustained descent was seen
    uint8_t controller_power_loss_counter = 0;  // 0..54 updates without instrument bus 1
    uint16_t rate_deviation_counter = 0;        // 0..360 updates off the commanded rate in AUTO
    uint8_t descent_counter = 0;                // 0..180 updates of descent
    double cabin_altitude_target = 0.0;         // feet
    double cabin_rate_command = 0.0;            // ft/min
    double cabin_rate_target = 0.0;             // the command as last taken, for the deviation count
    double outflow_valve_indication = 0.0;      // -3000 closed .. 3000 open; also the manual rate
    double differential_pressure = 0.0;         // psi, at most 8.65
    // feet: the aircraft's altitude above the 1013.25 hPa level by the sea-level pressure (QNH) the
    // host reports. Not the air data's `pressure_altitude_ft`, which is by the altimeter setting.
    double qnh_pressure_altitude_ft = 0.0;
    double sea_level_pressure_psf = 0.0;
    double ambient_pressure_psf = 0.0;  // FSUIPC 0x28C8
    double qnh_mb = 0.0;                // FSUIPC 0x34A0
    // A pack valve is open on a side with engine bleed pressure (the cabin temperature and the
    // air conditioning sound follow it).
    int32_t packs_running = 0;
};
extern PressurisationState pressurisation;

// One engine's start model (engine 1 is `start[0]`), from the start switch to stable idle. The
// engine gauges show its N2, fuel flow and EGT while the engine is starting.
struct EngineStart {
    uint16_t engine_fuel_on = 0;       // the start lever is out of cutoff
    uint8_t starter_valve_open = 0;    // starter engaged (the engine lights read it)
    uint8_t host_starter_engaged = 0;  // FSX: the host's starter was toggled on
    double engine_start_n2 = 0.0;      // percent
    double start_n2_target = 0.0;
    double start_n1_target = 0.0;
    double start_n2_rate = 0.0;  // percent per update
    double start_n1_rate = 0.0;
    uint8_t fuel_on_n2 = 0;       // whole percent N2 when the fuel came in; 0 before
    uint16_t ignition_delay = 0;  // updates from fuel to light-off
    uint16_t ignition_counter = 0;
    double start_fuel_flow = 0.0;  // pounds per hour
    double start_fuel_flow_target = 0.0;
    double start_egt = 0.0;       // degrees C
    uint16_t start_egt_peak = 0;  // degrees C; 0 until chosen at light-off
    uint8_t start_egt_random = 0;
    uint8_t start_egt_rising = 0;
    uint8_t start_egt_settle = 0;    // updates at the peak, 0..12
    double engine_egt_target = 0.0;  // degrees C: the EGT gauge's running value for this engine
};

// Engines, their start and the APU (the start model, EPR, windmilling and oil temperatures are
// written by the systems gauge's engine pass; the switches and handles by their panels).
struct EngineState {
    uint8_t engine_1_starting = 0;
    uint8_t engine_2_starting = 0;
    double engine_1_start_n1 = 0.0;  // percent: the start model's N1
    double engine_2_start_n1 = 0.0;
    EngineStart start[2] = {};
    double idle_n2_target = 0.0;  // percent, both engines, by the engine variant
    double idle_n1_target = 0.0;
    double epr_1_actual = 0.0;
    double epr_2_actual = 0.0;
    double windmill_n1 = 0.0;  // percent: a stopped engine's N1 and N2 in flight
    double windmill_n2 = 0.0;
    double engine_1_oil_temperature = 0.0;  // degrees C
    double engine_2_oil_temperature = 0.0;
    double engine_1_egt = 0.0;  // degrees C, from the EGT gauges
    double engine_2_egt = 0.0;
    // percent, as the N2 gauges show it (0 while unpowered); the oil pressure gauges follow it
    double engine_1_n2_shown = 0.0;
    double engine_2_n2_shown = 0.0;
    uint8_t engine_1_start_switch = 1;  // 0 GRD, 1 OFF, 2 LOW IGN, 3 FLT (lights panel)
    uint8_t engine_2_start_switch = 1;

    double apu_rpm_percent = 100.0;
    int32_t apu_start_request = 0;          // raised by the APU switch, cleared by the APU model
    int32_t apu_stop_request = 0;           // raised by the APU switch, the fire handle and power loss
    int32_t apu_abort_flag = 0;             // switched off before full speed; cleared at a full-speed start
    int32_t apu_starting = 0;               // a requested start below 30 percent
    int32_t apu_available = 0;              // above 95 percent: generator and bleed air
    int32_t apu_fault = 0;                  // APU FAULT light
    int32_t apu_overspeed_flag = 0;         // OVER SPEED lamp: above 104 percent
    int32_t apu_low_oil_pressure_flag = 0;  // LOW OIL PRESSURE lamp: not yet at speed
    double apu_egt = 0.0;                   // degrees C, the APU EGT needle
    double apu_egt_target = 0.0;            // degrees C
    uint8_t apu_switch = 1;                 // 0 OFF, 1 ON, 2 START
    uint8_t apu_text_flash_counter = 60;    // 0..60: the lights panel flashes APU AVAIL from 0
    uint8_t apu_fire_handle = 0;            // 0 in, 1 pulled, 2 turned right, 3 turned left (throttles gauge)
    uint8_t engine_1_fire_handle = 0;       // the same for the engines' handles
    uint8_t engine_2_fire_handle = 0;
};
extern EngineState engines;

// The fire handles' effects and the panel equipment's power-loss effects (fire_handles.cpp).
// Counters and flags run engine 1, engine 2, APU (handles) and left, right, APU (bottles).
struct FireHandleState {
    uint16_t fire_handle_counter[3] = {};      // updates since the handle was pulled, 0..414
    uint8_t bottle_discharge_counter[3] = {};  // 0..144
    int32_t bottle_discharged[3] = {};         // set once a bottle is discharged, never cleared
    int32_t equipment_cooling_off_flag = 0;    // EQUIP COOLING OFF
};
extern FireHandleState fire_handles;

// The attitude director indicator's test button and the course deviation its roll command works
// with (aircraft/flight_instruments/adi.h).
struct AttitudeIndicatorState {
    uint16_t adi_test_counter = 18;   // draws since the test button was pressed, held at 18
    int32_t fd_course_deviation = 0;  // whole deviation units of the lateral capture
};
extern AttitudeIndicatorState attitude_indicator;

// The overhead air and cabin panels' own values: what their clicks and pre-draws keep beyond the
// switches the systems passes read (those sit with their systems).
struct OverheadPanelState {
    uint8_t outflow_valve_switch = 0;          // 0 centre, 1 OPEN, 2 CLOSE; springs back to 0
    uint8_t outflow_valve_switch_counter = 0;  // 0..4 pre-draws since the switch was moved
    uint8_t flight_altitude_knob_picture = 0;  // 0 or 1, flips as FLT ALT is stepped
    uint8_t pressurisation_drum_digit[9] =
        {};  // FLT ALT, LAND ALT, standby: hundreds, thousands, ten thousands
    int32_t cabin_altitude_horn_armed = 1;
    uint8_t cabin_altitude_horn_playing = 0;
    uint32_t cabin_altitude_horn_sound = 0;  // the horn loop's handle while it plays
    int32_t circuit_breaker_light_switch = 0;
    uint8_t wiper_park_counter = 16;  // pre-draws since the wiper selector went to PARK, held at 16
    int32_t ten_thousand_ft_chime_armed = 1;
};
extern OverheadPanelState overhead_panels;

// Panel switches read by the power-loss effects, kept here until their panels' gauges own them:
// the overhead EQUIP COOLING switch and the first officer's gyro panel switches (1 on).
struct PanelSwitchState {
    int32_t equipment_cooling_switch = 0;  // 0 NORMAL, 1 ALTERNATE
    int32_t fo_gyro_switch_1 = 0;
    int32_t fo_gyro_switch_2 = 0;
};
extern PanelSwitchState panel_switches;

// The speed brake lever and the host's spoilers (the systems gauge's speed brake pass; the lever
// gauge, the arm button and the speed brake lights raise the requests and conditions). Lever values
// are in the host's 0..16383 control range: 0 down, 2000 armed, 11800 flight detent, 16383 up.
struct SpeedBrakeState {
    double speed_brake_lever = 0.0;
    double speed_brake_lever_sent = 0.0;  // last value sent with host event 65924
    uint8_t speed_brake_marker = 0;       // updates since the last arming, held at 36
    int32_t speed_brake_armed = 0;
    int32_t speed_brake_arm_request = 0;       // the arm button, the lever gauge, external command 1
    int32_t speed_brake_external_request = 0;  // external command 1
    int32_t speed_brake_auto_enable = 0;       // a ground deployment may happen
    int32_t speed_brake_deploy_ready = 0;      // deploy on the ground now (speed brake lights)
    int32_t speed_brake_stow_request = 0;      // a thrust lever advanced on the ground (speed brake lights)
    uint8_t speed_brake_arm_counter = 0;       // updates in the armed range, held at 12
    uint8_t speed_brake_cue_counter = 0;       // updates since the last deploy or retract cue, held at 36
    // Following of the host's speed brake input (host variable 559): latched once it was nonzero,
    // the value read, the value last applied, and its stability count 0..6.
    uint8_t speed_brake_input_active = 0;
    double speed_brake_input_value = 0.0;
    double speed_brake_input_last = 0.0;
    uint8_t speed_brake_input_stable = 0;
    uint8_t ground_spoiler_flag = 0;           // spoilers beyond the flight detent on system A
    uint16_t ground_spoiler_sync_counter = 0;  // updates since the last synchronising event, 0..24
};
extern SpeedBrakeState speed_brake;

// The flap target commanded to the host and its hydraulic hold (the systems gauge's flap pass).
// Detents 0..8 index flap_detents (aircraft/core/flap_detents.h).
struct FlapState {
    int32_t flap_target_detent = 0;
    uint8_t flap_last_handle_detent = 0;  // the handle detent last taken over
    int32_t flap_resend_request = 0;      // take the handle over again even if unchanged
    int32_t flap_load_relief = 0;         // the target is held at 7 by airspeed
    int32_t flaps_frozen = 0;             // no hydraulic source: the flaps cannot move
    double flaps_frozen_position = 0.0;   // host flap position at the last update they could move
};
extern FlapState flaps;

// The clock and the ILS-tuned detection: the systems gauge's clock pass advances the counters and
// the return timers of the clock's spring-loaded switches; the `timer` gauge sets the switches.
// Counter sets (also the values of clock_source_selector): 0 elapsed time, 1 flight time, 2 clock
// time; each hours, minutes, seconds.
struct ClockState {
    uint8_t clock_counters[3][3] = {};
    uint8_t clock_second_sample[2] = {};   // the host's clock second, read on alternate updates
    int32_t clock_sample_phase = 0;        // which sample this update fills
    uint8_t oil_step_counter = 0;          // 0..40, one step per update
    double decoded_nav_frequency[2] = {};  // NAV 1, NAV 2 in MHz less 100, every 41 updates
    int32_t nav_flag = 0;                  // NAV 1 tuned to a localizer channel
    int32_t nav2_localizer_tuned = 0;      // NAV 2 tuned to a localizer channel

    uint8_t clock_source_selector = 0;  // the counter set shown
    uint8_t clock_switch_a = 1;         // 0 seconds fast, 1 rest, 2 seconds held
    uint8_t clock_control_1 = 18;       // updates since switch a was pushed to 0, held at 18
    uint8_t clock_control_2 = 18;       // updates since switch a was pushed to 2, held at 18
    uint8_t clock_switch_b = 1;         // 0 display dim, 1 rest, 2 hours step
    uint8_t clock_control_3 = 0;        // elapsed time: 0 run, 1 hold, 2 reset
    uint8_t clock_return_b = 0;         // 0..10, free-running return timers of switches b and c
    uint8_t clock_return_c = 0;
};
extern ClockState clocks;

// The radio pedestal's switches and counters (the `radio1` gauge writes them; the HSI, ADI and RMI
// read them), the memory unit's thumbwheels and the captain's COMPASS switch.
struct RadioState {
    uint8_t nav1_switch = 0;
    uint8_t nav2_switch = 0;
    int32_t radio_lighting_switch = 0;
    uint8_t memory_digits[4] = {};  // the memory unit's thumbwheels
    int32_t dme_hold = 0;           // NAV 1 DME HOLD
    // NAV 1 settle counters: a settle press restarts one at 0 and the radio pedestal counts it back
    // up to its cap; they load settled, so the needles work before the pedestal was ever shown.
    int32_t nav1_left_swing_counter = 16;
    int32_t nav1_flag_counter = 16;
    int32_t nav1_dme_counter = 270;
    int32_t nav1_right_swing_counter = 16;
    int32_t nav2_left_swing_counter = 16;
    int32_t nav2_flag_counter = 16;
    int32_t nav2_dme_counter = 270;
    int32_t nav2_right_swing_counter = 16;
    int32_t adf1_counter = 18;
    int32_t adf2_counter = 18;
    int32_t nav2_dme_hold = 0;  // NAV 2 DME HOLD
    uint8_t adf1_mode = 2;      // ADF function switches: 2 ADF
    uint8_t adf2_mode = 2;
    // The DME stations captured when each hold was switched on: latitude and longitude in the
    // FSUIPC station units, elevation in metres, the receiver's flag byte.
    int32_t nav1_held_station_latitude = 0;
    int32_t nav1_held_station_longitude = 0;
    int16_t nav1_held_station_elevation = 0;
    uint8_t nav1_held_station_flags = 0;
    int32_t nav2_held_station_latitude = 0;
    int32_t nav2_held_station_longitude = 0;
    int32_t nav2_held_station_elevation = 0;
    uint8_t nav2_held_station_flags = 0;
    double nav1_dme_distance = 0.0;       // NM, 0 when none
    uint8_t nav1_dme_flag_position = 10;  // DME flag slide: 0 out of view .. 10 in view
    uint8_t gyro_true_switch = 0;         // captain's COMPASS switch: 0 MAG, 1 TRUE
};
extern RadioState radios;

// Lighting overlays: hidden everywhere while global_display_gate is set, per group while the
// group's lighting switch is 0. The annunciator lamps' brightness selector sits with them; only
// the `dimmer` gauge writes it (aircraft/engine_panels/lamps.h has the lamp and lighting rules).
struct DisplayGates {
    int32_t global_display_gate = 0;  // the effects gauge's: 1 while the host state byte 0x115E is below 2
    int32_t pedestal_display_gate = 0;
    int32_t overhead_display_gate = 0;
    uint8_t lamp_mode = 1;  // 0 DIM, 1 BRIGHT, 2 TEST
    int32_t lamp_test = 0;  // TEST selected and the lamp bus live, as of the dimmer's last update
};
extern DisplayGates display_gates;

// Cabin switches and values published to a cabin gauge.
struct CabinState {
    uint8_t cabin_power_switch = 0;   // 0 or 1
    uint8_t fasten_belts_switch = 0;  // 0 OFF, 1 AUTO, 2 ON
    uint8_t no_smoking_switch = 0;    // 0 OFF, 1 AUTO, 2 ON
    int32_t emergency_exit_lights_armed = 0;
    double cabin_temperature = 0.0;  // degrees C
    double cabin_altitude = 0.0;     // feet
    double cabin_rate_fpm = 0.0;
};
extern CabinState cabin;

// The outside program's commands (the systems gauge's external command and brake passes): the
// brake ramps 0..200 written to the host's brakes, the brakes' hydraulic test, the brake command
// counter that the autobrake reads, and the command byte's acknowledgement.
struct ExternalBrakeState {
    uint8_t ext_brake_left = 0;
    uint8_t ext_brake_right = 0;
    int32_t ext_brakes_were_applied = 0;  // ramps went out: release them when the command ends
    int32_t brakes_hydraulics_ok = 0;     // system A or B at or above 1500 psi
    // +2 per update while the brakes have pressure, held at 18; 0 when the host's brake key acts
    uint8_t brake_command_counter = 0;
    // the value of the command byte in the mirror was read before the last acknowledgement
    uint8_t external_command_acknowledged = 0;
};
extern ExternalBrakeState external_brakes;

// The autopilot controller `SP177` (aircraft/autoflight/sp177.h): its selections, modes and request
// flags. Its mouse callbacks set the selections and raise the requests; its update takes them.
struct Sp177State {
    int32_t sp177_installed = 0;           // the controller is on the panel: set at pre-install
    double sp177_selected_altitude = 0.0;  // feet, 0..40000
    double sp177_selected_vs = 0.0;        // ft/min, -5000..+5000
    double sp177_selected_speed = 200.0;   // knots, 100..450
    double sp177_selected_mach = 0.0;      // 0.50..0.85, kept rounded to 0.01
    int32_t sp177_mach_select = 0;         // the IAS/MACH window shows and targets Mach (1) or knots
    int32_t sp177_vs_mode = 0;             // V/S engaged
    int32_t sp177_altitude_captured = 0;   // ALT HLD engaged (by the button or by the capture)
    int32_t sp177_vertical_mode = 0;       // V/S, ALT HLD or LVL CHG: the host altitude hold kept on
    int32_t sp177_ias_hold = 0;            // LVL CHG (speed on pitch) engaged
    int32_t sp177_epr_autothrottle = 0;    // EPR autothrottle engaged
    double sp177_epr_request = 0.0;        // nonzero: toggle the EPR autothrottle at the next update
    int32_t sp177_retard = 0;              // thrust levers retarding to idle (LVL CHG descent)
    uint8_t sp177_retard_floor = 0;        // levers still above idle: command kept at or below -2500
    uint8_t sp177_climb_floor = 0;         // EPR far from its target: command kept at or above +2500
    int32_t sp177_isg_lnav = 0;            // L NAV coupled to the ISG
    uint8_t sp177_ins_nav = 0;             // L NAV coupled to the INS
    int32_t sp177_nav_engaged = 0;         // L NAV lamp: ISG or INS coupled, or the GPS drives NAV 1
    uint8_t sp177_nav_captured = 0;        // cross-track inside +-51 at the last L NAV press
    uint8_t sp177_nav_armed = 0;           // coupled but not captured at the last L NAV press
    int32_t sp177_heading_kept = 0;        // the pending L NAV release came from HDG SEL
    int32_t sp177_vs_request = 0;          // button presses, taken by the next update
    int32_t sp177_alt_request = 0;
    int32_t sp177_ias_request = 0;
    int32_t sp177_nav_request = 0;
    int32_t sp177_approach_hold = 0;             // copy of the host's approach hold (0x0800): APP lamp
    int32_t sp177_host_nav1_hold = 0;            // the host's NAV 1 hold is on
    int32_t sp177_heading_hold = 0;              // the host's heading hold is on and L NAV is not: HDG SEL
    int32_t sp177_host_speed_hold = 0;           // the host's airspeed hold is on
    int32_t sp177_host_mach_hold = 0;            // the host's Mach hold is on
    int32_t sp177_fd_switch_position = 0;        // F/D switch on (1)
    int32_t sp177_autothrottle_armed = 0;        // A/T ARM switch on (1)
    uint8_t sp177_vs_display_blank = 1;          // VERT SPEED window blank
    int32_t autothrottle_arm = 0;                // the host's autothrottle arm; written to 0x0810
    int16_t autothrottle_input_reference = 0;    // throttle input when the autothrottle or retard engaged
    uint16_t sp177_capture_counter = 0;          // updates since the last altitude-capture update
    uint8_t sp177_approach_release_counter = 6;  // updates since APP was released, counting to 6
    int32_t isg_lnav_pulse = 0;                  // value of the named variable isg_lnav_clicked
    int32_t isg_lnav_pulse_counter = 9;          // its spacing counter
    // Level change: the vertical speed command flown for the selected speed, the speed error
    // (indicated minus target, knots), the trend (knots gained over the last second), the trend
    // wanted for the error, the values of the last step, the last three commands and their mean.
    double sp177_pitch_vs_command = 0.0;  // ft/min
    double sp177_speed_error = 0.0;
    double sp177_speed_trend = 0.0;
    double sp177_wanted_trend = 0.0;
    double sp177_last_airspeed = 0.0;
    int32_t sp177_last_mach_as_ias = 0;
    double sp177_last_selected_mach = 0.0;
    double sp177_vs_command_ring[3] = {};
    int32_t sp177_vs_command_index = 0;  // 0..2
    double sp177_vs_command_average = 0.0;
    double sp177_host_vs = 0.0;               // the vertical speed last given to the host
    double sp177_host_altitude_target = 0.0;  // the altitude target given to the host in V/S, LVL CHG
    int32_t fsuipc_in_07e4 = 0;
    int32_t fsuipc_in_07d4 = 0;       // the host autopilot's altitude as read at the capture
    uint8_t sp177_epr_levers = 0;     // the EPR autothrottle had the levers at the last update
    uint8_t sp177_retard_levers = 0;  // the retard had them
};
extern Sp177State sp177;

// The flight director controller's selections and the flight director's captures. The controller
// writes the selector, the pitch command and ALT HOLD; the attitude director latches the captures,
// raises the go-around flag and drops the selector (aircraft/flight_instruments/adi.h).
struct FlightDirectorState {
    uint16_t fd_mode_selector = 0;     // 0..6
    int32_t fd_nav_capture = 0;        // lateral (VOR/LOC) capture
    int32_t fd_vertical_capture = 0;   // glideslope capture
    int32_t go_around_flag = 0;        // go-around mode active
    double fd_pitch_command = 5.0;     // degrees; the autopilot controller holds it at 3
    int32_t fd_alt_hold = 0;           // ALT HOLD switch on
    int32_t fd_alt_hold_armed = 0;     // follows fd_alt_hold every update
    int32_t fd_alt_hold_altitude = 0;  // feet, taken when ALT HOLD went on
};
extern FlightDirectorState flight_director;

// The altitude alert controller's selected altitude and barometric setting, and the correction the
// setting makes against the host's altimeter. The controller's knobs write them, the altitude alert
// light initialises them and copies the host's setting, the autopilot controller overwrites the
// altitude: the last writer wins. The altitude alert light adds the correction to the altitude.
struct AltitudeAlertState {
    uint32_t selected_altitude = 0;  // feet, a multiple of 100 in 500..95200 once set
    uint16_t baro_setting = 0;       // hPa 913..1054 with the millibars option, else inHg x 100, 2700..3120
    int32_t baro_correction = 0;     // feet
};
extern AltitudeAlertState altitude_alert;

// The HSI's navigation source and its course and heading-bug settings; written by the HSI and its
// source selector, read by the flight director and the autopilot controller.
struct NavSourceState {
    int32_t nav_source_isg = 0;       // the ISG is the source (the selector writes it)
    uint8_t nav_source_ins = 0;       // INS unit 1 is the source (the selector writes it)
    uint8_t isg_available = 0;        // an active ISG was seen; never cleared
    uint8_t ins_available = 0;        // INS unit 1 was seen present; never cleared
    uint8_t ins_data_valid = 0;       // valid word of the last INS steering copy
    double heading_offset = 0.0;      // degrees: the magnetic variation while the compass is TRUE
    int32_t hsi_selected_course = 0;  // 0..359, NAV 1 course in the HSI's reference
    int32_t heading_bug_setting = 0;  // degrees, in the HSI's reference
    int32_t heading_bug_to_host = 0;  // the setting in the host's reference, 0..359
    int32_t heading_bug_sent = 0;     // last value sent with the heading-bug event (360 for 0)
    int32_t course_setting = 0;       // 0..359, course knob in the host's reference
    double isg_cross_track = 0.0;     // NM
    double ins_cross_track = 0.0;     // NM
    int32_t isg_lnav_mode_value = 0;
};
extern NavSourceState nav_source;

// The PDCS record of integer words, shared by the PDCS gauges, the airspeed indicator, the EPR
// gauges, the autopilot controller and the systems gauge; indexed by the word numbers.
constexpr int kPdcsWords = 80;
constexpr std::array<int32_t, kPdcsWords> pdcs_load_values() {
    std::array<int32_t, kPdcsWords> words = {};
    words[53] = 440;  // speed bug target, knots
    words[54] = 1;    // the PDCS drives the speed bug
    words[56] = 100;  // EPR 1 reference bug position, EPR x 100
    words[57] = 100;  // EPR 1 target, EPR x 100
    words[58] = 1;    // the PDCS drives the EPR 1 bug
    words[59] = 100;  // the same three for EPR 2
    words[60] = 100;
    words[61] = 1;
    return words;
}
// An entry field of the PDCS control display unit: its text of N characters and its value. The
// first pre-draw of the `pdcs` gauge gives every field its initial text and value (until then both
// are empty); from then on the display unit `pdcs_cdu` writes them from the crew's keys.
constexpr int32_t kPdcsNotEntered = -999;
template <int N, class Value = int32_t>
struct PdcsEntry {
    static constexpr int kChars = N;
    char text[N + 1] = {};
    Value value = 0;
};
struct PdcsState {
    std::array<int32_t, kPdcsWords> pdcs_state = pdcs_load_values();
    // Entry fields, kPdcsNotEntered while nothing is entered.
    PdcsEntry<3> takeoff_oat_c;       // takeoff OAT (FULL), degrees C
    PdcsEntry<3> takeoff_oat_f;       // degrees F
    PdcsEntry<3> reduced_oat_c;       // reduced takeoff OAT (REDUCED), degrees C
    PdcsEntry<3> reduced_oat_f;       // degrees F
    PdcsEntry<4> d_elev;              // feet
    PdcsEntry<3, double> res_alt;     // RES+ALT, thousands of pounds
    PdcsEntry<4, double> zfw;         // thousands of pounds
    PdcsEntry<2> index;               // INDEX
    PdcsEntry<3> below_fl;            // BELOW FL level, hundreds of feet
    PdcsEntry<3> max_ias;             // MAX IAS below that level, knots
    PdcsEntry<3> climb_manual_ias;    // knots
    PdcsEntry<3> climb_manual_mach;   // Mach x 1000
    PdcsEntry<3> cruise_manual_ias;   // knots
    PdcsEntry<3> cruise_manual_mach;  // Mach x 1000
    PdcsEntry<4> wind;                // knots, signed
    // Set by the autopilot controller when its EPR autothrottle hands over to the speed hold near
    // the selected altitude; the EPR gauges then show no more than the PDCS target.
    uint8_t pdcs_epr_limit_active = 0;
};
extern PdcsState pdcs;

// Requests of the EPR gauge's thrust lever nudge areas, taken by the systems gauge's control
// take-over.
struct ThrottleNudgeState {
    uint8_t throttle_nudge_request = 0;  // 1 advance both thrust levers one step, 2 retard
    int32_t throttle_hold_active = 0;    // the control take-over holds both thrust levers
    int16_t throttle_2_command = 0;      // thrust lever 2 (0x0924) while held
};
extern ThrottleNudgeState throttle_nudge;

// The aural effects' values that other gauges read: the GPWS lamps' rhythm and test position (the
// windshear lights), the below-glideslope cancel (the NAV radio knobs clear it too), the gear horn's
// silence (the horn silence click clears it) and the trim wheel's motion count (the throttle
// quadrant counts it down). The `effects` gauge writes them (aircraft/core/effects.h).
struct AuralEffectsState {
    uint16_t effects_cycle_counter = 0;  // 0..40, the 41-update rhythm of the GPWS lamps
    uint16_t gpws_test_counter = 0;      // position in the GPWS test sequence, 0..1000
    int32_t glideslope_cancelled = 0;    // BELOW G/S cancelled until the aircraft climbs
    int32_t throttle_sound_state = 1;    // the landing gear horn may sound
    uint8_t trim_motion_count = 0;       // 6 whenever the stabiliser trim moved
};
extern AuralEffectsState aural_effects;

// The airspeed indicator's bugs, knots: 0 V1 (takeoff) or the reference speed, 1 the rotation
// speed or the reference + 3, then three more; and the pilot's index bug. The `asi` gauge writes
// them (aircraft/flight_instruments/asi.h).
struct AirspeedIndicatorState {
    uint16_t speed_bugs[5] = {120, 135, 165, 180, 210};
    uint16_t index_bug = 250;  // knots, in steps of 2 within 62..359
};
extern AirspeedIndicatorState airspeed_indicator;

// The radio altimeter's decision height; the radio height itself is the air data's
// `radio_height_ft`. Both decision height values are 200 ft from the `ra` gauge's pre-install on.
struct RadioAltimeterState {
    double decision_height = 0.0;          // feet, 0..3000
    uint16_t decision_height_setting = 0;  // feet, the decision height truncated
    uint8_t below_decision_height = 0;     // the radio height is below the decision height
};
extern RadioAltimeterState radio_altimeter;

// The autopilot engage panel `ap` (aircraft/autoflight/autopilot_panel.h): its two engage paddles
// (1 on), its selectors, and the captures and armed states of its annunciators. The annunciators
// `apd` recompute the captures and armed states while the panel carries the autopilot controller.
struct AutopilotEngageState {
    int32_t ap_paddle_1 = 0;
    int32_t ap_paddle_2 = 0;
    // The aileron drive: while set, the control take-over flies the ailerons with the command,
    // -12000..12000.
    int32_t ap_aileron_drive = 0;
    double ap_aileron_command = 0.0;
    uint8_t ap_nav_selector = 0;        // 0 MAN, 1 VOR LOC, 2 AUTO APP, 3 MAN G/S
    uint8_t ap_heading_selector = 0;    // 0 HDG OFF, 1 HDG SEL, 2 the coupled position
    uint8_t ap_pitch_selector = 0;      // 0 TURB, 1 OFF, 2 ALT HOLD
    uint8_t ap_system_selector = 0;     // 0 A, 1 B, 2 AB
    int32_t ap_lateral_capture = 0;     // VOR/LOC captured
    int32_t ap_glideslope_capture = 0;  // glideslope captured: the electrical model splits the DC buses
    int32_t ap_lateral_armed = 0;
    int32_t ap_glideslope_armed = 0;
};

// The mode annunciators `apd`: the flight director's armed states (while the panel carries the
// autopilot controller) and the lamp test counters of the amber (left) and green (right) test
// areas, 18 after a click and one less at every update down to 0.
struct ModeAnnunciatorState {
    int32_t fd_nav_armed = 0;
    int32_t fd_vertical_armed = 0;
    uint32_t apd_amber_test_counter = 0;
    uint32_t apd_green_test_counter = 0;
};
extern ModeAnnunciatorState mode_annunciators;
extern AutopilotEngageState autopilot_engage;

// The throttle quadrant and the fire control panel (aircraft/engine_panels/throttles.h): the fire
// test switch, the overheat detector switches, the stabiliser and autopilot trim cutouts, the flap
// handle, and the fire control panel's three detection lamps, recomputed at every draw of the
// quadrant (the caution panel's OVHT/DET annunciator reads them). The fire handles themselves are
// engines.engine_1_fire_handle, apu_fire_handle and engine_2_fire_handle.
struct ThrottleQuadrantState {
    uint8_t fire_bell_state = 1;          // 0 overheat test, 1 normal, 2 fire test (the bell rings)
    uint8_t stab_trim_cutout_switch = 0;  // 1 cut out
    int16_t stab_trim_cutout_value = 0;   // the elevator trim (0x0BC0) when the cutout went on
    uint8_t flap_handle_detent = 0;       // 0..8; the flap requests of the systems gauge step it too
    uint8_t engine_1_overheat_lamp = 0;
    uint8_t engine_2_overheat_lamp = 0;
    uint8_t apu_detector_inop_lamp = 0;
    int32_t engine_1_overheat_detector_switch = 0;  // 1 inhibits the engine's OVERHEAT lamp
    int32_t engine_2_overheat_detector_switch = 0;
    uint8_t fire_test_counter = 16;            // draws since the test switch was last used, held at 16
    uint8_t bottle_test_counter = 16;          // draws since the bottle test button, held at 16
    uint8_t autopilot_trim_cutout_switch = 0;  // 1 cut out (the autopilot reads it)
    // The first element of each drag strip (thrust levers, speed brake lever, flap handle), saved
    // at the strip's draw; null before its first draw.
    gauge::Element* thrust_lever_strip = nullptr;
    gauge::Element* speed_brake_strip = nullptr;
    gauge::Element* flap_handle_strip = nullptr;
};
extern ThrottleQuadrantState throttle_quadrant;

// The overhead wiper selector: 0 PARK, 1 OFF, 2 LOW, 3 and 4 the intermediate speeds, 5 HIGH.
struct WiperState {
    uint8_t wiper_state = 1;
};
extern WiperState wipers;

// Puts every group back to its load-time value.
void reset_aircraft_state();

}  // namespace jet

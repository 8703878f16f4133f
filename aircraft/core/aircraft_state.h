// The aircraft state that crosses gauges: one plain struct per area, one global instance each.
//
// Every member's default initialiser is its value when the module loads, so `group = {}` puts a
// group back to its load-time state. Each area's main writer is named at its struct; areas whose
// models are still to come hold only the members that the frame and its readers use so far.
#pragma once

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
    uint8_t fsuipc_in_3365 = 0;   // menu or dialog open
    uint8_t fsuipc_in_115e = 0;   // host state byte (display gate)
    int32_t fsuipc_in_02bc = 0;   // indicated airspeed x 128
    double fsuipc_in_35a0 = 0.0;  // Mach
    int32_t fsuipc_in_02b4 = 0;   // ground speed
    double gross_weight_lb = 0.0;
    int16_t fsuipc_in_3328 = 0;    // elevator input
    int16_t fsuipc_in_332a = 0;    // aileron input
    int32_t fsuipc_in_057c = 0;    // bank
    uint16_t fsuipc_in_0894 = 0;   // engine 1 combustion
    uint16_t fsuipc_in_092c = 0;   // engine 2 combustion
    uint16_t fsuipc_in_0bc4 = 0;   // left brake
    uint16_t fsuipc_in_0bc6 = 0;   // right brake
    uint16_t fsuipc_in_0264 = 0;   // pause
    uint16_t fsuipc_in_05dc = 0;   // slew
    uint8_t fsuipc_in_6d10 = 0;    // external control byte
    int16_t fsuipc_in_3330 = 0;    // throttle input
    uint8_t external_command = 0;  // external command byte 0x6D11
    uint8_t fsuipc_in_6d12 = 0;    // external left brake command
    uint8_t fsuipc_in_6d13 = 0;    // external right brake command
    uint16_t fsuipc_in_0bc8 = 0;   // parking brake
    uint8_t fsuipc_in_02fb = 0;
    uint16_t fsuipc_in_0b20 = 0;  // host state word (sound)
    uint8_t fsuipc_in_8320 = 0;   // host state byte (sound)
    int32_t fd_switch = 0;
    double fsuipc_in_2ee8 = 0.0;
    double fsuipc_in_2ef0 = 0.0;
    uint16_t fsuipc_in_3300 = 0;
    int32_t fsuipc_in_07c4 = 0;
    int32_t fsuipc_in_0800 = 0;
    int32_t fsuipc_in_07fc = 0;
    float fsuipc_in_2aac = 0.0f;
    int8_t fsuipc_in_0c49 = 0;
    int32_t fsuipc_in_0578 = 0;  // pitch
    int16_t fsuipc_in_0842 = 0;  // vertical speed
    int16_t fsuipc_in_0bc0 = 0;  // elevator trim
    // periodic exchange
    int16_t fsuipc_in_02a0 = 0;  // magnetic variation
    int32_t fsuipc_in_0ba8 = 0;
    uint8_t fsuipc_in_7b92 = 0;  // set by an outside program
    uint8_t fsuipc_byte_one = 1;
    // control disconnect bits (0 elevator, 1 ailerons, 3 throttles) held by the hydraulics,
    // manual reversion and autopilot
    uint8_t fsuipc_out_310a = 0;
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

// ---------------------------------------------------------------- areas of later models
// Bus bytes (0 or 28 volts), written by the electrical model.
struct ElectricalState {
    uint8_t lamp_bus_volts = 0;
    uint8_t instrument_bus_1_volts = 0;
    uint8_t instrument_bus_2_volts = 0;
    uint8_t panel_power_1_volts = 0;
    uint8_t panel_power_2_volts = 0;
};
extern ElectricalState electrical;

// Lighting overlays: hidden everywhere while global_display_gate is set, per group while the
// group's lighting switch is 0.
struct DisplayGates {
    int32_t global_display_gate = 0;
    int32_t pedestal_display_gate = 0;
    int32_t overhead_display_gate = 0;
};
extern DisplayGates display_gates;

// Cabin switches and values published to a cabin gauge.
struct CabinState {
    uint8_t cabin_power_switch = 0;   // 0 or 1
    uint8_t fasten_belts_switch = 0;  // 0 OFF, 1 AUTO, 2 ON
    uint8_t no_smoking_switch = 0;    // 0 OFF, 1 AUTO, 2 ON
    double cabin_temperature = 0.0;   // degrees C
    double cabin_altitude = 0.0;      // feet
    double cabin_rate_fpm = 0.0;
};
extern CabinState cabin;

struct FuelState {
    uint8_t fuel_refresh_request = 0;  // re-read the tank weights at the next fuel pass
    uint8_t fuel_menu_latch = 0;       // a host menu or dialog was open at the last check
};
extern FuelState fuel;

// External brake ramps 0..200 written to the host's brakes.
struct ExternalBrakeState {
    uint8_t ext_brake_left = 0;
    uint8_t ext_brake_right = 0;
};
extern ExternalBrakeState external_brakes;

// The autopilot controller.
struct Sp177State {
    double sp177_selected_mach = 0.0;
};
extern Sp177State sp177;

// The aircraft's start: initial state and start-up panel sequence.
struct StartupState {
    int32_t initial_state_done = 0;
    int32_t startup_sequence_step = 10;  // 10 idle, 2..8 running, 9 finishing, 0 done
    int32_t startup_sequence_counter = 0;
    double random_scale_a = 0.0;
    double random_scale_b = 0.0;
};
extern StartupState startup;

// Puts every group back to its load-time value.
void reset_aircraft_state();

}  // namespace jet

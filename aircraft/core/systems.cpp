// The systems gauge: the aircraft module's heartbeat and its bridge to the host and FSUIPC.
//
// One pre-update runs the passes in a fixed order. The frame's read batch is queued in pass 4 and
// exchanged at the end of pass 11, so passes 5 to 10 work on the previous exchange's values and
// the systems models from pass 12 on on this update's.
#include "aircraft/core/systems.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <iterator>

#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/audio.h"
#include "aircraft/core/convert.h"
#include "aircraft/core/host_link.h"
#include "aircraft/core/key_hooks.h"
#include "aircraft/core/module.h"
#include "aircraft/core/system_passes.h"

namespace jet {
namespace {

constexpr uint32_t kSystemsBitmap = 9001;
constexpr uint16_t kPeriodicCycle = 90;

gauge::StaticImageElement systems_background = {
    {gauge::ElementKind::StaticImage, 0, 0, 0, nullptr, nullptr, 0.0},
    kSystemsBitmap,
};

const gauge::MouseRect kSystemsMouse[] = {
    {gauge::MouseRectType::End, 0, 0, 0, 0, gauge::kCursorNone, nullptr, 0, nullptr, 0},
};

// ---------------------------------------------------------------- pass 2
void ivsi_power() {
    if (ivsi.ivsi_relink_pending != 0) return;
    if (ivsi.ivsi_power_var.var_ptr == nullptr || ivsi.ivsi_redraw_var.var_ptr == nullptr) return;
    *ivsi.ivsi_power_var.var_ptr = electrical.instrument_bus_1_volts != 0 ? 1.0 : 0.0;
}

// ---------------------------------------------------------------- pass 3
// Host variables refreshed at every pre-update, in refresh order.
constexpr HostVar kRefreshedHostVariables[] = {
    HostVar::kNav1FrequencyBcd,
    HostVar::kNav2FrequencyBcd,
    HostVar::kEngine2Thrust,
    HostVar::kAltitudeFeet,
    HostVar::kAltitudeMetres,
    HostVar::kUnnamed77,
    HostVar::kAltimeterSettingInHg,
    HostVar::kClockSecond,
    HostVar::kOnGround,
    HostVar::kEngine1FuelControl,
    HostVar::kEngine2FuelControl,
    HostVar::kOutsideAirCelsius,
    HostVar::kGroundSpeed,
    HostVar::kTrailingEdgeFlaps,
    HostVar::kUnnamed328,
    HostVar::kPanelLightsOn,
    HostVar::kEngine1N2Percent,
    HostVar::kEngine2N2Percent,
    HostVar::kEngine1N1Percent,
    HostVar::kEngine2N1Percent,
    HostVar::kEngine1EprInput,
    HostVar::kEngine2EprInput,
    HostVar::kUnnamed335,
    HostVar::kBatteryMaster,
    HostVar::kAvionicsMaster,
    HostVar::kYawDamperOn,
    HostVar::kUnnamed567,
    HostVar::kUnnamed577,
    HostVar::kUnnamed866,
    HostVar::kSpoilersPosition,
    HostVar::kTotalAirTemperature256thCelsius,
    HostVar::kKollsmanSixteenthsHpa,
    HostVar::kSpoilerDeflection,
    HostVar::kUnnamed584,
    HostVar::kSpeedBrakeInput,
    HostVar::kAutopilotEngaged,
    HostVar::kAutothrottleArmed,
    HostVar::kParkingBrake,
    HostVar::kCabinOpenToOutside,
};
static_assert(std::size(kRefreshedHostVariables) == 39);

void refresh_host_variables() {
    refresh_host_values<kRefreshedHostVariables>();
}

// ---------------------------------------------------------------- pass 4
// The frame's batch, in queue order, handed to the kit in one call.
constinit const plat::FsuipcRead kReadBatch[] = {
    fsuipc_table_read<1>(0x3365, mirrors.menu_or_dialog_open),
    fsuipc_table_read<1>(0x115E, mirrors.display_gate_state),
    fsuipc_table_read<4>(0x02BC, mirrors.indicated_airspeed_x128),
    fsuipc_table_read<8>(0x35A0, mirrors.fsuipc_in_35a0),
    fsuipc_table_read<4>(0x02B4, mirrors.fsuipc_in_02b4),
    fsuipc_table_read<8>(0x30C0, mirrors.gross_weight_lb),
    fsuipc_table_read<2>(0x3328, mirrors.fsuipc_in_3328),
    fsuipc_table_read<2>(0x332A, mirrors.fsuipc_in_332a),
    fsuipc_table_read<4>(0x057C, mirrors.bank_raw),
    fsuipc_table_read<2>(0x0894, mirrors.fsuipc_in_0894),
    fsuipc_table_read<2>(0x092C, mirrors.fsuipc_in_092c),
    fsuipc_table_read<2>(0x0BC4, mirrors.fsuipc_in_0bc4),
    fsuipc_table_read<2>(0x0BC6, mirrors.fsuipc_in_0bc6),
    fsuipc_table_read<2>(0x0264, mirrors.fsuipc_in_0264),
    fsuipc_table_read<2>(0x05DC, mirrors.fsuipc_in_05dc),
    fsuipc_table_read<1>(0x6D10, mirrors.external_control),
    fsuipc_table_read<2>(0x3330, mirrors.fsuipc_in_3330),
    fsuipc_table_read<1>(0x6D11, mirrors.external_command),
    fsuipc_table_read<1>(0x6D12, mirrors.external_left_brake_command),
    fsuipc_table_read<1>(0x6D13, mirrors.external_right_brake_command),
    fsuipc_table_read<2>(0x0BC8, mirrors.parking_brake_word),
    fsuipc_table_read<1>(0x02FB, mirrors.fsuipc_in_02fb),
    fsuipc_table_read<2>(0x0B20, mirrors.sound_state_word),
    fsuipc_table_read<1>(0x8320, mirrors.sound_state_byte),
    fsuipc_table_read<4>(0x2EE0, mirrors.fd_switch),
    fsuipc_table_read<8>(0x2EE8, mirrors.fsuipc_in_2ee8),
    fsuipc_table_read<8>(0x2EF0, mirrors.fsuipc_in_2ef0),
    fsuipc_table_read<2>(0x3300, mirrors.fsuipc_in_3300),
    fsuipc_table_read<4>(0x07C4, mirrors.fsuipc_in_07c4),
    fsuipc_table_read<4>(0x0800, mirrors.fsuipc_in_0800),
    fsuipc_table_read<4>(0x07FC, mirrors.fsuipc_in_07fc),
    fsuipc_table_read<4>(0x2AAC, mirrors.fsuipc_in_2aac),
    fsuipc_table_read<1>(0x0C49, mirrors.fsuipc_in_0c49),
    fsuipc_table_read<4>(0x0578, mirrors.fsuipc_in_0578),
    fsuipc_table_read<2>(0x0842, mirrors.vertical_speed_raw),
    fsuipc_table_read<2>(0x0BC0, mirrors.fsuipc_in_0bc0),
};

void queue_read_batch() {
    fsuipc_queue_reads(kReadBatch);
}

// ---------------------------------------------------------------- pass 5
// The pressure altitude of a setting. The setting rarely changes, so the last result is kept with
// the setting it was worked out for (compared bit for bit: a NaN is always worked out again).
struct PressureAltitudeMemo {
    bool valid = false;
    uint64_t setting_bits = 0;
    double altitude_ft = 0.0;
};
PressureAltitudeMemo pressure_altitude_memo;

double pressure_altitude_of(double kollsman_hpa) {
    PressureAltitudeMemo& m = pressure_altitude_memo;
    const auto bits = std::bit_cast<uint64_t>(kollsman_hpa);
    if (!m.valid || bits != m.setting_bits) {
        m.altitude_ft = (1.0 - std::pow(kollsman_hpa / 1013.25, 0.190284)) * 145366.45;
        m.setting_bits = bits;
        m.valid = true;
    }
    return m.altitude_ft;
}

void frame_rhythm_and_air_data() {
    air.ext_brake_applied_high =
        external_brakes.ext_brake_left >= 190 || external_brakes.ext_brake_right >= 190;
    air.ext_brake_command_present =
        mirrors.external_left_brake_command > 0 || mirrors.external_right_brake_command > 0;

    frame.frame_phase = frame.frame_phase >= 17 ? 0 : frame.frame_phase + 1;
    frame.ten_second_cycle = frame.ten_second_cycle >= 179 ? 0 : frame.ten_second_cycle + 1;

    const double second = std::trunc(host_value(HostVar::kClockSecond));
    const uint8_t clock_second = trunc_u8(second);
    frame.second_changed = clock_second != frame.last_clock_second ? 1 : 0;
    frame.last_clock_second = clock_second;

    if (frame.frame_phase == 10) {
        fuel.fuel_menu_latch = 0;
        if (mirrors.menu_or_dialog_open != 0) {
            fuel.fuel_menu_latch = 1;
            fuel.fuel_refresh_request = 1;
        }
    }

    air.indicated_airspeed_raw = mirrors.indicated_airspeed_x128 / 128.0;
    air.bank_angle_deg = mirrors.bank_raw * frame.bank_factor;
    air.gross_weight_klb = mirrors.gross_weight_lb / 1000.0;
    air.ground_speed_kt = mirrors.fsuipc_in_02b4 / 33292.288;
    air.kollsman_hpa = host_value(HostVar::kKollsmanSixteenthsHpa) / 16.0;
    air.pressure_altitude_ft = pressure_altitude_of(air.kollsman_hpa);
    air.altitude_ft = host_value(HostVar::kAltitudeFeet);
    air.total_air_temperature = host_value(HostVar::kTotalAirTemperature256thCelsius) * 256.0;
    // Below -273 degrees the root has no value; the model takes 0 rather than carry NaN around.
    const double ratio = (air.total_air_temperature + 273.0) / 288.0;
    air.temperature_ratio_root = ratio > 0.0 ? std::sqrt(ratio) : 0.0;
    air.outside_air_temperature = host_value(HostVar::kOutsideAirCelsius);
    air.on_ground = trunc_i32(host_value(HostVar::kOnGround));
    air.vertical_speed_fpm = -(mirrors.vertical_speed_raw * 3.28084);
    air.ap_engaged = trunc_i32(host_value(HostVar::kAutopilotEngaged));
    air.pitch_angle_deg = mirrors.fsuipc_in_0578 / 65536.0 * 360.0 / 65536.0;
}

// ---------------------------------------------------------------- pass 6
double mean_of(const double (&samples)[kSmoothingSamples]) {
    double sum = 0.0;
    for (double sample : samples) sum += sample;
    return sum / kSmoothingSamples;
}

uint8_t advance_by_two(uint8_t counter, uint8_t cap) {
    return counter + 2 >= cap ? cap : counter + 2;
}

void smooth_airspeed_and_mach() {
    if (simulator.sim_version == 9) {
        air.indicated_airspeed = air.indicated_airspeed_raw;
        air.mach_number = mirrors.fsuipc_in_35a0;
    } else if (mirrors.fsuipc_in_0264 == 0 && mirrors.fsuipc_in_05dc == 0) {
        frame.sample_index = frame.sample_index + 1 >= kSmoothingSamples ? 0 : frame.sample_index + 1;
        frame.ias_samples[frame.sample_index] = air.indicated_airspeed_raw;
        frame.mach_samples[frame.sample_index] = mirrors.fsuipc_in_35a0;
        air.indicated_airspeed = mean_of(frame.ias_samples);
        air.mach_number = mean_of(frame.mach_samples);
    }
    air.indicated_airspeed_knots = trunc_i32(air.indicated_airspeed + 0.5);
    air.selected_mach_as_ias =
        air.mach_number == 0.0
            ? 0
            : trunc_i32(air.indicated_airspeed / air.mach_number * sp177.sp177_selected_mach + 0.5);

    if (air.on_ground != 0) {
        frame.on_ground_counter = advance_by_two(frame.on_ground_counter, 36);
        frame.autobrake_counter = 0;
        frame.autobrake_ground_counter = advance_by_two(frame.autobrake_ground_counter, 72);
    } else {
        frame.autobrake_counter = advance_by_two(frame.autobrake_counter, 72);
        frame.on_ground_counter = 0;
        frame.autobrake_ground_counter = 0;
    }
}

// ---------------------------------------------------------------- pass 23
void periodic_exchange() {
    if (frame.ten_second_cycle != kPeriodicCycle) return;
    fsuipc_read(0x02A0, mirrors.magnetic_variation_raw);
    fsuipc_read(0x0BA8, mirrors.fsuipc_in_0ba8);
    fsuipc_write(0x2F80, mirrors.fsuipc_byte_one);

    if (display_gates.global_display_gate != 0) {
        send_host_event(kEventPanelLightsGlobal);
    } else if (electrical.instrument_bus_1_volts != 0 && display_gates.pedestal_display_gate != 0) {
        send_host_event(kEventPanelLightsPedestal);
    }

    if (mirrors.fsuipc_out_310a != 0) fsuipc_write(0x310A, mirrors.fsuipc_out_310a);

    air.magnetic_variation = mirrors.magnetic_variation_raw * frame.magnetic_variation_factor;

    if (mirrors.outside_program_byte == 0) {
        frame.fsuipc_7b92_idle_polls =
            frame.fsuipc_7b92_idle_polls >= 7 ? 6 : frame.fsuipc_7b92_idle_polls + 1;
        fsuipc_read(0x7B92, mirrors.outside_program_byte);
    } else {
        frame.fsuipc_7b92_idle_polls = 0;
        mirrors.outside_program_byte = 0;
        if (simulator.sim_version == 9) fsuipc_write(0x7B92, mirrors.outside_program_byte);
    }
}

// ---------------------------------------------------------------- pass 24
double get_named(const char* name, int32_t& id) {
    gauge::PanelServices* services = panel_services();
    id = services->check_named_variable(name);
    return services->get_named_variable_value(id);
}

// A cabin gauge asks for a sign: 1 for OFF, 2 for ON. The sign follows with one chime.
void take_sign_request(double request, uint8_t& sign_switch, bool chime_allowed) {
    bool changed = false;
    if (request == 1.0) {
        if (sign_switch != 0) {
            sign_switch = 0;
            changed = true;
        }
    } else if (request == 2.0) {
        if (sign_switch == 0) {
            sign_switch = 2;
            changed = true;
        }
    }
    if (changed && chime_allowed) play_cue(kPanelStream, "zk732_chime", volume_settings.cabin_chime_volume);
}

void named_variables() {
    cabin_vars.kora_power_value = cabin.cabin_power_switch + 1.0;
    cabin_vars.power_variable_id = publish_named_variable("KORAPOWER", cabin_vars.kora_power_value);
    cabin_vars.kora_cabin_alt_value = trunc_f(cabin.cabin_altitude) + 1000.0;
    cabin_vars.cabin_alt_variable_id =
        publish_named_variable("KORACABINALT", cabin_vars.kora_cabin_alt_value);
    cabin_vars.kora_cabin_roc_value = trunc_f(cabin.cabin_rate_fpm) + 10000.0;
    cabin_vars.cabin_roc_variable_id =
        publish_named_variable("KORACABINROC", cabin_vars.kora_cabin_roc_value);
    cabin_vars.kora_cabin_temp_value = trunc_f(cabin.cabin_temperature) + 100.0;
    cabin_vars.cabin_temp_variable_id =
        publish_named_variable("KORACABINTEMP", cabin_vars.kora_cabin_temp_value);

    cabin_vars.fasten_belts_value = get_named("KORABELTS", cabin_vars.belts_variable_id);
    take_sign_request(cabin_vars.fasten_belts_value, cabin.fasten_belts_switch, true);
    cabin_vars.no_smoking_value = get_named("KORASMOKE", cabin_vars.smoke_variable_id);
    take_sign_request(cabin_vars.no_smoking_value, cabin.no_smoking_switch, sound_enabled != 0);
}

// ---------------------------------------------------------------- service steps
void pre_initialize() {
    if (ivsi.ivsi_relink_pending != 0) {
        gauge::PanelServices* services = panel_services();
        services->initialize_var_by_name(&ivsi.ivsi_power_var, "ILH_TCAS!IVSI.power");
        services->initialize_var_by_name(&ivsi.ivsi_redraw_var, "ILH_TCAS!IVSI.redraw");
        ivsi.ivsi_relink_pending = 0;
    }
    load_configuration_once();
}

void pre_update() {
    sound_streams_pass();
    ivsi_power();
    expire_key_hooks();
    refresh_host_variables();
    queue_read_batch();
    frame_rhythm_and_air_data();
    smooth_airspeed_and_mach();
    initial_state_pass();
    startup_sequence_pass();
    title_options_pass();
    external_command_pass();
    external_brake_pass();
    fsuipc_exchange();
    fuel_pass();
    clocks_pass();
    electrical_pass();
    hydraulics_pass();
    speed_brake_pass();
    pneumatics_pass();
    pressurisation_pass();
    manual_reversion_pass();
    engines_pass();
    flaps_pass();
    fire_and_ice_pass();
    periodic_exchange();
    named_variables();
    fsuipc_exchange();
}

}  // namespace

// The streams are created once the start-up panel sequence has ended.
void sound_streams_pass() {
    if (startup.startup_sequence_step == 0) create_audio_streams();
}

void systems_gauge_callback(gauge::GaugeHeader*, int32_t service, uintptr_t) {
    switch (service) {
        case gauge::kPreInstall:
            if (frame.systems_ready == 0) pre_install_initial_values();
            break;
        case gauge::kPreInitialize:
            pre_initialize();
            break;
        case gauge::kPreUpdate:
            pre_update();
            break;
        case gauge::kPreKill:
            ivsi.ivsi_relink_pending = 1;
            break;
        default:
            break;
    }
}

gauge::GaugeHeader systems_gauge = {
    gauge::kGaugeHeaderVersion,
    "systems",
    &systems_background.base,
    kSystemsMouse,
    systems_gauge_callback,
    1,
    1,
    nullptr,
    nullptr,
};

}  // namespace jet

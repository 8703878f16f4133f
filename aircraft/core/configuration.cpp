// The module's options: the configuration file, read once, and the words of the host aircraft's
// title, scanned once the systems are ready.
//
// A file line is "Key number": a word of at most 24 characters, blanks, a number. A line is read
// as at most 79 characters; the rest of a longer line is read as the next line.
#include "aircraft/core/configuration.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/audio.h"
#include "aircraft/core/fsuipc_link.h"
#include "aircraft/core/system_passes.h"
#include "platform/platform.h"

namespace jet {
namespace {

constexpr int kLineBytes = 80;  // 79 characters and the terminator
constexpr int kWordChars = 24;
constexpr int kRootChars = 256;

void set_volume(float& volume, float value) {
    if (value < 0.0f) value = 0.0f;
    if (value > 5.0f) value = 5.0f;
    volume = value;
}

template <float VolumeSettings::*Member>
void volume_rule(float value) {
    set_volume(volume_settings.*Member, value);
}

template <int32_t OptionState::*Member>
void flag_rule(float value) {
    options.*Member = value != 0.0f ? 1 : 0;
}

void cabin_temp_rule(float value) {
    double temp = value;
    if (temp < -20.0) temp = -20.0;
    if (temp > 50.0) temp = 50.0;
    options.initial_cabin_temp = temp;
}

void engine_variant_rule(float value) {
    if (value == 9.0f) {
        options.engine_variant = 9;
        options.fuel_flow_factor = 0.92;
    } else if (value == 15.0f) {
        options.engine_variant = 15;
        options.fuel_flow_factor = 0.96;
    } else if (value == 17.0f) {
        options.engine_variant = 17;
        options.fuel_flow_factor = 1.0;
    }
}

struct OptionRow {
    const char* key;
    size_t compared;  // characters of the key a word must begin with
    void (*apply)(float value);
};

// In match order: the first key a word begins with takes the number.
const OptionRow kOptionRows[] = {
    {"MainPanelVolume", 15, volume_rule<&VolumeSettings::main_panel_volume>},
    {"MainLoopVolume", 14, volume_rule<&VolumeSettings::main_loop_volume>},
    {"GPWSVolume", 10, volume_rule<&VolumeSettings::gpws_volume>},
    {"ClickVolume", 11, volume_rule<&VolumeSettings::click_volume>},
    {"AltCalloutVolume", 16, volume_rule<&VolumeSettings::alt_callout_volume>},
    {"TrimVolume", 10, volume_rule<&VolumeSettings::trim_volume>},
    {"TOWarnVolume", 12, volume_rule<&VolumeSettings::to_warn_volume>},
    {"GearHornVolume", 14, volume_rule<&VolumeSettings::gear_horn_volume>},
    {"400HzVolume", 11, volume_rule<&VolumeSettings::tone_400hz_volume>},
    {"CabinChimeVolume", 16, volume_rule<&VolumeSettings::cabin_chime_volume>},
    {"WiperVolume", 11, volume_rule<&VolumeSettings::wiper_volume>},
    {"GearHandleVolume", 16, volume_rule<&VolumeSettings::gear_handle_volume>},
    {"AltAlertVolume", 14, volume_rule<&VolumeSettings::alt_alert_volume>},
    {"FlapsVolume", 11, volume_rule<&VolumeSettings::flaps_volume>},
    {"ACVolume", 8, volume_rule<&VolumeSettings::ac_volume>},
    {"APDiscVolume", 12, volume_rule<&VolumeSettings::ap_disc_volume>},
    {"No80KnotsCall", 12, flag_rule<&OptionState::no_80_knots_call>},
    {"NoVSpeedCalls", 13, flag_rule<&OptionState::no_vspeed_calls>},
    {"InitWithAPU_Elec", 16, flag_rule<&OptionState::init_with_apu_elec>},
    {"InitWithGPU_Elec", 16, flag_rule<&OptionState::init_with_gpu_elec>},
    {"InitWithEngShutdown", 19, flag_rule<&OptionState::init_with_eng_shutdown>},
    {"InitialCabinTemp", 16, cabin_temp_rule},
    {"EngVariant", 10, engine_variant_rule},
    {"FuelMetric", 10, flag_rule<&OptionState::fuel_metric>},
    {"Millibars", 9, flag_rule<&OptionState::millibars>},
    {"ISGEquipped", 11, flag_rule<&OptionState::isg_equipped>},
};

bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

bool parse_option_line(const char* line, char (&word)[kOptionWordBytes], float* number) {
    const char* at = line;
    while (is_blank(*at)) ++at;
    int length = 0;
    while (*at != '\0' && !is_blank(*at) && length < kWordChars) word[length++] = *at++;
    word[length] = '\0';
    if (length == 0) return false;
    while (is_blank(*at)) ++at;
    char* end = nullptr;
    const float value = std::strtof(at, &end);
    if (end == at || !std::isfinite(value)) return false;
    *number = value;
    return true;
}

bool apply_option(const char* word, float number) {
    for (const OptionRow& row : kOptionRows) {
        if (std::strncmp(word, row.key, row.compared) != 0) continue;
        row.apply(number);
        return true;
    }
    return false;
}

void read_configuration_file(const char* path) {
    FILE* file = plat::file_open(path, "r");
    if (file == nullptr) return;
    char line[kLineBytes];
    while (std::fgets(line, sizeof line, file) != nullptr) {
        char word[kOptionWordBytes];
        float number = 0.0f;
        if (parse_option_line(line, word, &number)) apply_option(word, number);
    }
    std::fclose(file);
}

void load_configuration_once() {
    if (configuration.configuration_loaded != 0) return;
    configuration.configuration_loaded = 1;
    char path[kRootChars + sizeof "\\FW.ini"];
    const char* root = simulator.sim_root_path;
    static_assert(sizeof simulator.sim_root_path <= kRootChars);
    const size_t root_length = strnlen(root, sizeof simulator.sim_root_path);
    std::memcpy(path, root, root_length);
    std::memcpy(path + root_length, "\\FW.ini", sizeof "\\FW.ini");
    read_configuration_file(path);
}

void scan_title_options(const char* title) {
    constexpr int kLastStart = 248;
    for (int at = 0; at <= kLastStart; ++at) {
        if (std::memcmp(title + at, "JT8D-9", 6) == 0) options.engine_variant = 9;
        if (std::memcmp(title + at, "JT8D-15", 7) == 0) options.engine_variant = 15;
    }
    if (options.engine_variant == 17) options.fuel_flow_factor = 1.0;
    if (options.engine_variant == 15) options.fuel_flow_factor = 0.96;
    if (options.engine_variant == 9) options.fuel_flow_factor = 0.92;
    for (int at = 0; at <= kLastStart; ++at)
        if (std::memcmp(title + at, "KGS", 3) == 0) options.fuel_metric = 1;
    for (int at = 0; at <= kLastStart; ++at)
        if (std::memcmp(title + at, "-MB", 3) == 0) options.millibars = 1;
    for (int at = 0; at <= kLastStart; ++at)
        if (std::memcmp(title + at, "ISG", 3) == 0) options.isg_equipped = 1;
}

void title_options_pass() {
    if (frame.systems_ready == 0 || configuration.title_scanned != 0) return;
    static const uint8_t kZero = 0;
    fsuipc_write(0x6D11, kZero);
    fsuipc_exchange();
    std::memset(configuration.aircraft_title, ' ', kAircraftTitleBytes);
    configuration.aircraft_title[kAircraftTitleBytes] = '\0';
    fsuipc_queue_read(0x3D00, kAircraftTitleBytes, configuration.aircraft_title);
    fsuipc_exchange();
    configuration.title_scanned = 1;
    scan_title_options(configuration.aircraft_title);
}

}  // namespace jet

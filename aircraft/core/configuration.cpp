// The module's options: the configuration file, read once, and the words of the host aircraft's
// title, scanned once the systems are ready.
//
// A file line is "Key number": a word of at most 24 characters, blanks, a number. A line is read
// as at most 79 characters; the rest of a longer line is skipped. Lines end with CR, LF or CRLF.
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
// One less than kOptionWordBytes: a full word of 24 characters leaves index 24, the last byte of
// the array, for the terminator.
constexpr int kWordChars = 24;
constexpr int kRootChars = 256;

// Holds a volume within 0 to 5. A NaN would pass both comparisons unchanged, so this relies on
// parse_option_line having refused numbers that are not finite.
void set_volume(float& volume, float value) {
    if (value < 0.0f) value = 0.0f;
    if (value > 5.0f) value = 5.0f;
    volume = value;
}

// The member is a template argument rather than a parameter, so each option gets its own plain
// function and all of them fit OptionRow's `apply` pointer.
template <float VolumeSettings::*Member>
void volume_rule(float value) {
    set_volume(volume_settings.*Member, value);
}

// Everything except zero switches the option on, so 0.5 and -1 store 1 just as 1 does.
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

// Variant and fuel flow factor change together. A number other than 9, 15 or 17 leaves both as
// they were; the exact comparison holds because a float represents these small whole numbers
// exactly.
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

// One row serves both directions: apply_option uses `key`, `compared` and `apply`, and
// write_configuration_sample uses `key`, `initial` and the two texts. Adding an option means
// adding one row.
struct OptionRow {
    const char* key;
    size_t compared;  // characters of the key a word must begin with
    void (*apply)(float value);
    double (*initial)();  // the value at load; kCabinTempNotGiven for a value not given
    const char* range;
    const char* meaning;
};

// Reads a freshly constructed VolumeSettings instead of the live one, so the sample file shows
// defaults even after a configuration has been applied.
template <float VolumeSettings::*Member>
double volume_initial() {
    return VolumeSettings{}.*Member;
}
template <int32_t OptionState::*Member>
double flag_initial() {
    return OptionState{}.*Member;
}
double cabin_temp_initial() {
    return OptionState{}.initial_cabin_temp;
}
double engine_variant_initial() {
    return OptionState{}.engine_variant;
}

// The same member goes into the rule and the initial value, so a row cannot set one field and
// print the default of another.
template <float VolumeSettings::*Member>
constexpr OptionRow volume_row(const char* key, size_t compared, const char* meaning) {
    return {key, compared, volume_rule<Member>, volume_initial<Member>, "0 to 5", meaning};
}
template <int32_t OptionState::*Member>
constexpr OptionRow flag_row(const char* key, size_t compared, const char* meaning) {
    return {key, compared, flag_rule<Member>, flag_initial<Member>, "0 or 1", meaning};
}

// In match order: the first key a word begins with takes the number.
constexpr OptionRow kOptionRows[] = {
    volume_row<&VolumeSettings::main_panel_volume>("MainPanelVolume", 15, "panel sounds and callouts"),
    volume_row<&VolumeSettings::main_loop_volume>("MainLoopVolume", 14, "systems sounds"),
    volume_row<&VolumeSettings::gpws_volume>("GPWSVolume", 10, "ground proximity warnings"),
    volume_row<&VolumeSettings::click_volume>("ClickVolume", 11, "switch and knob clicks"),
    volume_row<&VolumeSettings::alt_callout_volume>("AltCalloutVolume", 16, "altitude callouts"),
    volume_row<&VolumeSettings::trim_volume>("TrimVolume", 10, "stabiliser trim"),
    volume_row<&VolumeSettings::to_warn_volume>("TOWarnVolume", 12, "takeoff warning"),
    volume_row<&VolumeSettings::gear_horn_volume>("GearHornVolume", 14, "landing gear horn"),
    volume_row<&VolumeSettings::tone_400hz_volume>("400HzVolume", 11, "400 Hz tone"),
    volume_row<&VolumeSettings::cabin_chime_volume>("CabinChimeVolume", 16, "cabin chimes"),
    volume_row<&VolumeSettings::wiper_volume>("WiperVolume", 11, "windshield wipers"),
    volume_row<&VolumeSettings::gear_handle_volume>("GearHandleVolume", 16, "gear handle"),
    volume_row<&VolumeSettings::alt_alert_volume>("AltAlertVolume", 14, "altitude alert"),
    volume_row<&VolumeSettings::flaps_volume>("FlapsVolume", 11, "flaps"),
    volume_row<&VolumeSettings::ac_volume>("ACVolume", 8, "air conditioning"),
    volume_row<&VolumeSettings::ap_disc_volume>("APDiscVolume", 12, "autopilot disconnect"),
    flag_row<&OptionState::no_80_knots_call>("No80KnotsCall", 12, "1: no 80 knots callout"),
    flag_row<&OptionState::no_vspeed_calls>("NoVSpeedCalls", 13, "1: no V-speed callouts"),
    flag_row<&OptionState::init_with_apu_elec>("InitWithAPU_Elec", 16, "1: start on APU power"),
    flag_row<&OptionState::init_with_gpu_elec>("InitWithGPU_Elec", 16, "1: start on ground power"),
    flag_row<&OptionState::init_with_eng_shutdown>("InitWithEngShutdown", 19,
                                                   "1: start with the engines shut down"),
    {"InitialCabinTemp", 16, cabin_temp_rule, cabin_temp_initial, "-20 to 50 degrees C",
     "cabin temperature at the start; not given: the outside air temperature"},
    {"EngVariant", 10, engine_variant_rule, engine_variant_initial, "9, 15 or 17",
     "engines JT8D-9, -15 or -17"},
    flag_row<&OptionState::fuel_metric>("FuelMetric", 10, "1: fuel in kilograms"),
    flag_row<&OptionState::millibars>("Millibars", 9, "1: altimeter settings in millibars"),
    flag_row<&OptionState::isg_equipped>("ISGEquipped", 11, "1: the ISG navigation gauge is fitted"),
};

bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

// "FlapsVolume 2.5" gives the word FlapsVolume and 2.5. "# FlapsVolume 3" gives the word "#" and
// then fails, as no number begins at "FlapsVolume"; that is how remarks drop out. On false `word`
// may already be overwritten, while `number` is untouched.
bool parse_option_line(const char* line, char (&word)[kOptionWordBytes], float* number) {
    const char* at = line;
    while (is_blank(*at)) ++at;
    // A word longer than 24 characters is cut, and its remaining characters are then read where
    // the number is expected.
    int length = 0;
    while (*at != '\0' && !is_blank(*at) && length < kWordChars) word[length++] = *at++;
    word[length] = '\0';
    if (length == 0) return false;
    while (is_blank(*at)) ++at;
    char* end = nullptr;
    const float value = std::strtof(at, &end);
    // strtof leaves `end` at the start when it finds no number. It also accepts "inf" and "nan"
    // and returns infinity on overflow, which isfinite turns away before the rules see them. Text
    // after the number is ignored.
    if (end == at || !std::isfinite(value)) return false;
    *number = value;
    return true;
}

// True means that a key matched, not that a value changed: "EngVariant 12" returns true and alters
// nothing. A key given twice is applied twice, so the later line counts.
bool apply_option(const char* word, float number) {
    for (const OptionRow& row : kOptionRows) {
        // Only the first `compared` characters are checked, with case significant:
        // "FlapsVolumeLoud" still matches FlapsVolume, "flapsvolume" does not.
        if (std::strncmp(word, row.key, row.compared) != 0) continue;
        row.apply(number);
        return true;
    }
    return false;
}

void write_configuration_sample(std::FILE* out) {
    std::fputs(
        "# FW.ini, in the simulator's folder: the options of the jetpanel gauges, read\n"
        "# once when the systems gauge starts. One option a line: its key, blanks, a\n"
        "# number. Lines without a key (such as these) are ignored; a missing key keeps\n"
        "# its default. Every key below stands at its default. Words of the aircraft's\n"
        "# title switch some options on as well: JT8D-9 and JT8D-15 (EngVariant), KGS\n"
        "# (FuelMetric), -MB (Millibars), ISG (ISGEquipped).\n",
        out);
    for (const OptionRow& row : kOptionRows) {
        std::fprintf(out, "\n# %s: %s\n", row.key, row.range);
        std::fprintf(out, "# %s\n", row.meaning);
        const double initial = row.initial();
        // The marker for "not given" is not a temperature, so the key is written behind "#" with
        // an example value. Read back as it stands, that line sets nothing and the marker remains.
        if (initial == kCabinTempNotGiven) {
            std::fprintf(out, "# %s 20\n", row.key);  // an example, to be uncommented
        } else {
            std::fprintf(out, "%s %g\n", row.key, initial);
        }
    }
}

void read_configuration_file(const char* path) {
    FILE* file = plat::file_open(path, "r");
    if (file == nullptr) return;
    char line[kLineBytes];
    int length = 0;
    for (;;) {
        // Kept as an int so that EOF stays distinct from every byte value a file can hold.
        const int c = std::fgetc(file);
        if (c != EOF && c != '\n' && c != '\r') {
            // Past the 79th character the line's tail is passed over, never read as a line.
            if (length < kLineBytes - 1) line[length++] = static_cast<char>(c);
            continue;
        }
        // `length` is at most 79 here, so the terminator always fits. CRLF ends a line twice; the
        // second one is empty and the parser refuses it.
        line[length] = '\0';
        length = 0;
        char word[kOptionWordBytes];
        float number = 0.0f;
        if (parse_option_line(line, word, &number)) apply_option(word, number);
        // Tested after the line has been applied, so a last line without a line end still counts.
        if (c == EOF) break;
    }
    std::fclose(file);
}

void load_configuration_once() {
    if (configuration.configuration_loaded != 0) return;
    // Set before the file is looked for, so a missing file is not searched for again on later
    // calls.
    configuration.configuration_loaded = 1;
    // The sizeof of the literal counts its terminator, 8 bytes in all, so the longest root of 256
    // characters still fits with the file name and the closing zero.
    char path[kRootChars + sizeof "\\FW.ini"];
    const char* root = simulator.sim_root_path;
    static_assert(sizeof simulator.sim_root_path <= kRootChars);
    // The bounded length keeps the copy inside sim_root_path even if the root fills it without a
    // terminator.
    const size_t root_length = strnlen(root, sizeof simulator.sim_root_path);
    std::memcpy(path, root, root_length);
    std::memcpy(path + root_length, "\\FW.ini", sizeof "\\FW.ini");
    read_configuration_file(path);
}

// Title words only switch options on, overriding a 0 from a file read earlier. memcmp does not
// stop at a terminator, so the buffer must be readable over its whole length: the last start, 248,
// with the 7 characters of "JT8D-15" reaches index 254.
void scan_title_options(const char* title) {
    constexpr int kLastStart = 248;
    for (int at = 0; at <= kLastStart; ++at) {
        // The scan runs on after a match, so if a title names both engines, the one standing
        // further right wins.
        if (std::memcmp(title + at, "JT8D-9", 6) == 0) options.engine_variant = 9;
        if (std::memcmp(title + at, "JT8D-15", 7) == 0) options.engine_variant = 15;
    }
    // The factor is derived again from the variant whether or not the title named an engine,
    // because the scan above changes the variant alone.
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
    // Runs once, on the first pass after the systems are ready; title_scanned blocks every later
    // one.
    if (frame.systems_ready == 0 || configuration.title_scanned != 0) return;
    static const uint8_t kZero = 0;
    fsuipc_write(0x6D11, kZero);
    fsuipc_exchange();
    // The frame's batch went out with this exchange and read the command byte before the clear:
    // a command left over from before the systems were ready is dropped, not acted on.
    mirrors.external_command = 0;
    // Blanks first: should the exchange deliver nothing, the scan meets only blanks and changes no
    // switch.
    std::memset(configuration.aircraft_title, ' ', kAircraftTitleBytes);
    configuration.aircraft_title[kAircraftTitleBytes] = '\0';
    fsuipc_queue_read(0x3D00, kAircraftTitleBytes, configuration.aircraft_title);
    // A queued read is carried out by the exchange, so the scan must come after it.
    fsuipc_exchange();
    configuration.title_scanned = 1;
    scan_title_options(configuration.aircraft_title);
}

}  // namespace jet

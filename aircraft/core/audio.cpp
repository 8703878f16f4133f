// Sound streams, the cue table and cue playing through the bound sound engine, with the fallbacks
// that keep every call silent while the engine is not bound.
#include "aircraft/core/audio.h"

#include <cstring>

#include "platform/platform.h"

namespace jet {

// Engine calls here go through the slots of audio_functions, which hold either the bound engine's
// routines or the fallbacks below, so callers never test a slot for null. create_audio_streams
// fills audio_streams once the engine start has been attempted, and destroy_audio_streams zeroes
// it again. A cue name travels from play_table_cue through find_cue to its row, and play_cue then
// turns the row's stream index into a handle. Stream volumes are sent once at creation, while cue
// volumes are read at each play.
uint32_t audio_streams[4] = {0, 0, 0, 0};
int32_t sound_enabled = 1;
VolumeSettings volume_settings;
AudioState audio_state;
// The member initialisers put a fallback in each slot, so calls made before any binding are
// already valid.
AudioFunctions audio_functions;

// ---------------------------------------------------------------- fallbacks
namespace audio_fallback {
namespace {
// Each fallback call overwrites the last error, so code that needs an earlier error must read it
// before calling through a slot.
void missing() {
    plat::set_last_error(plat::kErrorProcNotFound);
}
}  // namespace

// The fallbacks are called through the slots' function pointers, so parameter types, return type
// and calling convention must match the slot type even though the arguments are ignored.
int32_t FS2AUDIO_CALL initialize_audio_engine(const uint16_t*, const uint16_t*, const uint16_t*,
                                              fs2audio::ErrorCallback) {
    missing();
    return 0;
}
int32_t FS2AUDIO_CALL initialize_engine_w_images(const void*, uint32_t, const void*, uint32_t, const void*,
                                                 uint32_t, fs2audio::ErrorCallback) {
    missing();
    return 0;
}
// A count of 0 also occurs when nothing is bound, which is why create_audio_streams looks at
// audio_library before it reports a missing device.
int32_t FS2AUDIO_CALL get_device_count() {
    missing();
    return 0;
}
// The result is a string literal: never null, valid for the whole run, and not to be freed or
// written to.
const char* FS2AUDIO_CALL get_device_name_a(int32_t) {
    missing();
    return "Could not be determined";
}
int32_t FS2AUDIO_CALL pause_engine(int32_t) {
    missing();
    return 0;
}
float FS2AUDIO_CALL get_volume() {
    missing();
    return 0.0f;
}
int32_t FS2AUDIO_CALL set_volume(float) {
    missing();
    return 0;
}
// With this fallback streams_created still becomes 1 while the four handles stay 0, so the flag
// does not prove that usable streams exist.
fs2audio::Handle FS2AUDIO_CALL create_stream(int32_t) {
    missing();
    return 0;
}
void FS2AUDIO_CALL destroy_stream(fs2audio::Handle) {
    missing();
}
int32_t FS2AUDIO_CALL pause_stream(fs2audio::Handle, int32_t) {
    missing();
    return 0;
}
float FS2AUDIO_CALL get_stream_volume(fs2audio::Handle) {
    missing();
    return 0.0f;
}
float FS2AUDIO_CALL set_stream_volume(fs2audio::Handle, float) {
    missing();
    return 0.0f;
}
int32_t FS2AUDIO_CALL set_stream_position(fs2audio::Handle, float, float, float) {
    missing();
    return 0;
}
// The 0 matches what play_cue returns for a bad stream index, so callers handle both cases alike.
fs2audio::Handle FS2AUDIO_CALL play_sound(fs2audio::Handle, const char*, float, float, float, float) {
    missing();
    return 0;
}
int32_t FS2AUDIO_CALL is_sound_playing(fs2audio::Handle) {
    missing();
    return 0;
}
void FS2AUDIO_CALL stop_sound(fs2audio::Handle, int32_t) {
    missing();
}
int32_t FS2AUDIO_CALL pause_sound(fs2audio::Handle, int32_t) {
    missing();
    return 0;
}
float FS2AUDIO_CALL get_sound_volume(fs2audio::Handle) {
    missing();
    return 0.0f;
}
int32_t FS2AUDIO_CALL set_sound_volume(fs2audio::Handle, float) {
    missing();
    return 0;
}
float FS2AUDIO_CALL get_cue_variable(fs2audio::Handle, const char*) {
    missing();
    return 0.0f;
}
int32_t FS2AUDIO_CALL set_cue_variable(fs2audio::Handle, const char*, float) {
    missing();
    return 0;
}
void FS2AUDIO_CALL add_to_que(fs2audio::Handle, const char*, float) {
    missing();
}
void FS2AUDIO_CALL add_list_to_que(fs2audio::Handle, fs2audio::Handle) {
    missing();
}
void FS2AUDIO_CALL priority_add_to_que(fs2audio::Handle, const char*, float) {
    missing();
}
void FS2AUDIO_CALL priority_list_to_que(fs2audio::Handle, fs2audio::Handle) {
    missing();
}
void FS2AUDIO_CALL empty_que(fs2audio::Handle) {
    missing();
}
int32_t FS2AUDIO_CALL is_que_playing(fs2audio::Handle) {
    missing();
    return 0;
}
fs2audio::Handle FS2AUDIO_CALL create_list() {
    missing();
    return 0;
}
void FS2AUDIO_CALL destroy_list(fs2audio::Handle) {
    missing();
}
void FS2AUDIO_CALL append_list(fs2audio::Handle, const char*) {
    missing();
}
void FS2AUDIO_CALL clear_list(fs2audio::Handle) {
    missing();
}
}  // namespace audio_fallback

// ---------------------------------------------------------------- streams
void create_audio_streams() {
    if (audio_state.audio_init_attempted == 0 || audio_state.streams_created != 0) return;
    // Set before the engine is called, so a start without a device is not retried, and the message
    // not repeated, at every update. An update arriving while the message box is open would also
    // stop at the guard above.
    audio_state.streams_created = 1;
    if (audio_functions.get_device_count() > 0) {
        // In the other branches the index keeps its earlier value, initially 0, and the streams
        // are still requested with it.
        audio_state.audio_device_index = 0;
    } else if (audio_state.audio_library != nullptr) {
        // Without the library its load failure has already been reported; the fallback count says
        // nothing about the machine's devices.
        plat::message_box("Ferrowin Error", "No Active Audio Device\n");
    }
    // The loop variable is a reference so that the handles land in the array; this must come
    // before the volume calls, which pass those handles.
    for (uint32_t& stream : audio_streams)
        stream = audio_functions.create_stream(audio_state.audio_device_index);
    // Panel and callout streams share one setting. These values are copied to the engine only
    // here, so a later change to main_panel_volume or main_loop_volume does not reach existing
    // streams through this code.
    audio_functions.set_stream_volume(audio_streams[kPanelStream], volume_settings.main_panel_volume);
    audio_functions.set_stream_volume(audio_streams[kSystemsStream], volume_settings.main_loop_volume);
    audio_functions.set_stream_volume(audio_streams[kCalloutStream], volume_settings.main_panel_volume);
    audio_functions.set_stream_volume(audio_streams[kFlapStream], audio_state.flap_stream_volume);
    audio_state.master_volume = 5.0f;
    audio_functions.set_volume(audio_state.master_volume);
}

void destroy_audio_streams() {
    // The handles must go to the engine before the next loop zeroes them, or the streams could no
    // longer be named.
    for (uint32_t stream : audio_streams) audio_functions.destroy_stream(stream);
    // A module initialised again in the same process must not play on destroyed streams: the next
    // end of the start-up sequence creates fresh ones.
    for (uint32_t& stream : audio_streams) stream = 0;
    // Reopens the guard in create_audio_streams; audio_init_attempted stays set, so the very next
    // call there creates streams again.
    audio_state.streams_created = 0;
}

void pause_audio_streams(int32_t pause) {
    for (uint32_t stream : audio_streams) audio_functions.pause_stream(stream, pause);
}

// ---------------------------------------------------------------- cues
uint32_t play_cue(int32_t stream, const char* cue, double volume) {
    // Keeps the array index within 0 to 3: -1 or 4 returns 0 without reaching the engine. A valid
    // index is accepted even before the streams exist, and then handle 0 is passed on.
    if (stream < kPanelStream || stream > kFlapStream) return 0;
    return audio_functions.play_sound(audio_streams[stream], cue, 0.0f, 0.0f, 0.0f,
                                      static_cast<float>(volume));
}

// The handle is passed on unchecked, including the 0 that a play call returns when nothing was
// played.
void stop_cue(uint32_t sound, int32_t flag) {
    audio_functions.stop_sound(sound, flag);
}

namespace {
// These are addresses, not values, so a setting changed at run time applies from the next play:
// raising flaps_volume from 0.7 to 1.0 makes the next FlapMotorStart play at 1.0.
constexpr const float* kGearHandle = &volume_settings.gear_handle_volume;
constexpr const float* kFlaps = &volume_settings.flaps_volume;
constexpr const float* kApDisc = &volume_settings.ap_disc_volume;
constexpr const float* k400Hz = &volume_settings.tone_400hz_volume;
constexpr const float* kAltCallout = &volume_settings.alt_callout_volume;
constexpr const float* kGpws = &volume_settings.gpws_volume;
constexpr const float* kToWarn = &volume_settings.to_warn_volume;
constexpr const float* kAltAlert = &volume_settings.alt_alert_volume;
constexpr const float* kTrim = &volume_settings.trim_volume;
constexpr const float* kAc = &volume_settings.ac_volume;
constexpr const float* kWiper = &volume_settings.wiper_volume;
// Unlike its neighbours this points into audio_state, so the stall cue's level, 4.0 by default, is
// not one of the VolumeSettings options.
constexpr const float* kStall = &audio_state.stall_volume;
constexpr const float* kClick = &volume_settings.click_volume;
constexpr const float* kCabinChime = &volume_settings.cabin_chime_volume;
}  // namespace

// Names must stay unique, because the search stops at the first match and a second row of the same
// name would never be used.
const CueRow cue_table[] = {
    {"FlapHandle", kPanelStream, kGearHandle},
    {"FlapMotorStart", kFlapStream, kFlaps},
    {"FlapMotorCont", kFlapStream, kFlaps},
    {"FlapMotorStop", kFlapStream, kFlaps},
    {"wmapdis", kPanelStream, kApDisc},
    {"yv732_400hz", kSystemsStream, k400Hz},
    {"zk732_2500", kCalloutStream, kAltCallout},
    {"zk732_1000", kCalloutStream, kAltCallout},
    {"zk732_500", kCalloutStream, kAltCallout},
    {"zk732_100", kCalloutStream, kAltCallout},
    {"zk732_50", kCalloutStream, kAltCallout},
    {"zk732_40", kCalloutStream, kAltCallout},
    {"zk732_30", kCalloutStream, kAltCallout},
    {"zk732_20", kCalloutStream, kAltCallout},
    {"zk732_10", kCalloutStream, kAltCallout},
    {"zk732_minimums", kCalloutStream, kAltCallout},
    {"zk732_app_min", kCalloutStream, kAltCallout},
    {"zk732_eighty_knots", kCalloutStream, kAltCallout},
    {"zk732_vee_one", kCalloutStream, kAltCallout},
    {"zk732_rotate", kCalloutStream, kAltCallout},
    // One case of the pull-up call plays on the panel stream: that caller uses play_cue.
    {"zk732_pull_up", kCalloutStream, kGpws},
    {"zk732_glideslope", kCalloutStream, kGpws},
    {"zk732_windshear", kCalloutStream, kToWarn},
    {"zk732_alt_alert", kCalloutStream, kAltAlert},
    {"zk732_takeoff_config", kSystemsStream, kToWarn},
    {"zk732_continuous_horn", kSystemsStream, kToWarn},
    {"zk732_fire_bell", kSystemsStream, kToWarn},
    {"zk732_trim_down", kSystemsStream, kTrim},
    {"zk732_air_cond_run", kSystemsStream, kAc},
    {"zk732_wipers_1", kFlapStream, kWiper},
    {"zk732_wipers_2", kFlapStream, kWiper},
    {"zk732_wipers_3", kFlapStream, kWiper},
    {"zk732_wipers_4", kFlapStream, kWiper},
    {"zk732_wipers_park", kPanelStream, kWiper},
    {"zk732_park_brake_set", kPanelStream, kToWarn},
    {"zk732_park_brake_release", kPanelStream, kToWarn},
    {"zk732_reverse_on", kPanelStream, kToWarn},
    {"zk732_reverse_off", kPanelStream, kToWarn},
    {"zk732_landing", kPanelStream, kGearHandle},
    {"zk732_stall1", kPanelStream, kStall},
    {"zk732_speed_brake_deploy", kPanelStream, kGearHandle},
    {"zk732_speed_brake_retract", kPanelStream, kGearHandle},
    {"zk732_starter_pop", kPanelStream, kClick},
    {"zk732_chime", kPanelStream, kCabinChime},
    {"zk732_attend", kPanelStream, kCabinChime},
    {"zk732_toggle_light", kPanelStream, kClick},
    {"zk732_rotary_click", kPanelStream, kClick},
    {"zk732_double_click", kPanelStream, kClick},
    {"zk732_push_button", kPanelStream, kClick},
    {"zk732_guard_open", kPanelStream, kClick},
    {"zk732_guard_close", kPanelStream, kClick},
    {"zk732_fire_out", kPanelStream, kClick},
    {"zk732_fuel_lever_up", kPanelStream, kClick},
    {"zk732_fuel_lever_down", kPanelStream, kClick},
    {"zk732_acp_toggle_on", kPanelStream, kClick},
    {"zk732_acp_toggle_off", kPanelStream, kClick},
    {"zk732_acp_selector", kPanelStream, kClick},
    {"zk732_ptt", kPanelStream, kClick},
    {"zk732_comm_test", kPanelStream, kClick},
    {"zk732_cabin_door_switch", kPanelStream, kClick},
    {"zk732_stab_brake_release", kPanelStream, kClick},
    {"zk732_pdcs_button", kPanelStream, kClick},
    {"zk732_ap_click1", kPanelStream, kClick},
    {"zk732_ap_click2", kPanelStream, kClick},
    {"zk732_ap_alt_on", kPanelStream, kClick},
    {"zk732_ap_sys", kPanelStream, kClick},
    {"zk732_ap_mode_left", kPanelStream, kClick},
    {"zk732_ap_alt_off", kPanelStream, kClick},
    {"zk732_ap_hdg", kPanelStream, kClick},
    {"zk732_paddle_on", kPanelStream, kClick},
    {"zk732_ap_mode_right", kPanelStream, kClick},
    {"zk732_paddles_off", kPanelStream, kClick},
};
// Computed here because the header declares the array without a size, so sizeof cannot be applied
// to it in other files.
const uint32_t cue_count = sizeof(cue_table) / sizeof(cue_table[0]);

const CueRow* find_cue(const char* cue) {
    // strcmp must not be given a null pointer, so a null name is treated as not found.
    if (cue == nullptr) return nullptr;
    for (const CueRow& row : cue_table) {
        // The match is exact and case-sensitive: "flaphandle" does not find "FlapHandle". The
        // returned row belongs to the static table and stays valid for the whole run.
        if (std::strcmp(row.cue, cue) == 0) return &row;
    }
    return nullptr;
}

uint32_t play_table_cue(const char* cue) {
    if (sound_enabled == 0) return 0;
    const CueRow* row = find_cue(cue);
    // An unknown name gives the same 0 as disabled sound, so a misspelt cue is silent and the
    // result does not tell the caller why.
    if (row == nullptr) return 0;
    // The volume is read through the pointer at this moment. With default settings
    // "zk732_fire_bell" goes to stream 1 at 2.0. Widening the float to double and narrowing it
    // again in play_cue loses nothing.
    return play_cue(row->stream, row->cue, *row->volume);
}

}  // namespace jet

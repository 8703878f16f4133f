// The aircraft module's sound: the bound sound engine, the four streams, the volume settings, the
// cue table and cue playing.
//
// Life of the sound: the `fs2crew_audio` gauge binds and starts the engine at its first
// pre-initialise (start_audio_engine); the systems gauge creates the four streams once the start-up
// panel sequence has ended (create_audio_streams); every gauge plays its cues by name
// (play_table_cue) while `sound_enabled` is set; module_deinit destroys the streams.
#pragma once

#include <cstdint>

#include "host/gauge.h"
#include "platform/fs2audio_api.h"

namespace jet {

// Streams: 0 panel clicks and handles, 1 systems loops and horns, 2 callouts and GPWS,
// 3 flap motor and wipers. Handles are 0 until the streams are created.
enum AudioStream : int32_t {
    kPanelStream = 0,
    kSystemsStream = 1,
    kCalloutStream = 2,
    kFlapStream = 3,
    kLoopStream = kSystemsStream,
    kMotorStream = kFlapStream,
};
extern uint32_t audio_streams[4];
// Cues play only while this is set; the effects gauge recomputes it at every pre-update.
extern int32_t sound_enabled;

// The sixteen volume options of the configuration file, with their load-time defaults. The
// configuration reader sets them (clamped to [0, 5]) from the FW.ini key named with each.
struct VolumeSettings {
    float main_panel_volume = 2.0f;   // MainPanelVolume: panel and callout stream volume
    float main_loop_volume = 1.5f;    // MainLoopVolume: systems stream volume
    float gpws_volume = 2.0f;         // GPWSVolume
    float click_volume = 0.5f;        // ClickVolume
    float alt_callout_volume = 2.0f;  // AltCalloutVolume
    float trim_volume = 1.0f;         // TrimVolume
    float to_warn_volume = 2.0f;      // TOWarnVolume
    float gear_horn_volume = 2.0f;    // GearHornVolume (read, but no cue uses it)
    float tone_400hz_volume = 0.7f;   // 400HzVolume
    float cabin_chime_volume = 1.0f;  // CabinChimeVolume
    float wiper_volume = 0.5f;        // WiperVolume
    float gear_handle_volume = 1.3f;  // GearHandleVolume
    float alt_alert_volume = 2.0f;    // AltAlertVolume
    float flaps_volume = 0.7f;        // FlapsVolume
    float ac_volume = 0.5f;           // ACVolume
    float ap_disc_volume = 2.0f;      // APDiscVolume
};
extern VolumeSettings volume_settings;

// The engine start also finds the simulator and its install folder (simulator.sim_version and
// simulator.sim_root_path, aircraft_state.h).
struct AudioState {
    // Global settings file, wave bank and sound bank.
    char sound_bank_paths[3][256] = {};
    int32_t audio_init_attempted = 0;  // the engine start has been tried (once per module load)
    int32_t streams_created = 0;
    int32_t audio_device_index = 0;
    float master_volume = 0.0f;  // 5.0 once the streams exist
    float flap_stream_volume = 2.0f;
    float stall_volume = 4.0f;
    void* audio_library = nullptr;  // null while the library is not loaded
};
extern AudioState audio_state;

// Every slot falls back to a routine that sets the last error to kErrorProcNotFound and returns
// nothing, 0, 0.0 or "Could not be determined", so that an unbound engine is silent.
namespace audio_fallback {
int32_t FS2AUDIO_CALL initialize_audio_engine(const uint16_t*, const uint16_t*, const uint16_t*,
                                              fs2audio::ErrorCallback);
int32_t FS2AUDIO_CALL initialize_engine_w_images(const void*, uint32_t, const void*, uint32_t, const void*,
                                                 uint32_t, fs2audio::ErrorCallback);
int32_t FS2AUDIO_CALL get_device_count();
const char* FS2AUDIO_CALL get_device_name_a(int32_t);
int32_t FS2AUDIO_CALL pause_engine(int32_t);
float FS2AUDIO_CALL get_volume();
int32_t FS2AUDIO_CALL set_volume(float);
fs2audio::Handle FS2AUDIO_CALL create_stream(int32_t);
void FS2AUDIO_CALL destroy_stream(fs2audio::Handle);
int32_t FS2AUDIO_CALL pause_stream(fs2audio::Handle, int32_t);
float FS2AUDIO_CALL get_stream_volume(fs2audio::Handle);
float FS2AUDIO_CALL set_stream_volume(fs2audio::Handle, float);
int32_t FS2AUDIO_CALL set_stream_position(fs2audio::Handle, float, float, float);
fs2audio::Handle FS2AUDIO_CALL play_sound(fs2audio::Handle, const char*, float, float, float, float);
int32_t FS2AUDIO_CALL is_sound_playing(fs2audio::Handle);
void FS2AUDIO_CALL stop_sound(fs2audio::Handle, int32_t);
int32_t FS2AUDIO_CALL pause_sound(fs2audio::Handle, int32_t);
float FS2AUDIO_CALL get_sound_volume(fs2audio::Handle);
int32_t FS2AUDIO_CALL set_sound_volume(fs2audio::Handle, float);
float FS2AUDIO_CALL get_cue_variable(fs2audio::Handle, const char*);
int32_t FS2AUDIO_CALL set_cue_variable(fs2audio::Handle, const char*, float);
void FS2AUDIO_CALL add_to_que(fs2audio::Handle, const char*, float);
void FS2AUDIO_CALL add_list_to_que(fs2audio::Handle, fs2audio::Handle);
void FS2AUDIO_CALL priority_add_to_que(fs2audio::Handle, const char*, float);
void FS2AUDIO_CALL priority_list_to_que(fs2audio::Handle, fs2audio::Handle);
void FS2AUDIO_CALL empty_que(fs2audio::Handle);
int32_t FS2AUDIO_CALL is_que_playing(fs2audio::Handle);
fs2audio::Handle FS2AUDIO_CALL create_list();
void FS2AUDIO_CALL destroy_list(fs2audio::Handle);
void FS2AUDIO_CALL append_list(fs2audio::Handle, const char*);
void FS2AUDIO_CALL clear_list(fs2audio::Handle);
}  // namespace audio_fallback

// One slot per entry point of the engine, in resolution order; a slot keeps its fallback when the
// library does not export the name.
struct AudioFunctions {
    fs2audio::InitializeAudioEngineFn initialize_audio_engine = audio_fallback::initialize_audio_engine;
    fs2audio::InitializeEngineWImagesFn initialize_engine_w_images =
        audio_fallback::initialize_engine_w_images;
    fs2audio::GetDeviceCountFn get_device_count = audio_fallback::get_device_count;
    fs2audio::GetDeviceNameAFn get_device_name_a = audio_fallback::get_device_name_a;
    fs2audio::PauseEngineFn pause_engine = audio_fallback::pause_engine;
    fs2audio::GetVolumeFn get_volume = audio_fallback::get_volume;
    fs2audio::SetVolumeFn set_volume = audio_fallback::set_volume;
    fs2audio::CreateStreamFn create_stream = audio_fallback::create_stream;
    fs2audio::DestroyStreamFn destroy_stream = audio_fallback::destroy_stream;
    fs2audio::PauseStreamFn pause_stream = audio_fallback::pause_stream;
    fs2audio::GetStreamVolumeFn get_stream_volume = audio_fallback::get_stream_volume;
    fs2audio::SetStreamVolumeFn set_stream_volume = audio_fallback::set_stream_volume;
    fs2audio::SetStreamPositionFn set_stream_position = audio_fallback::set_stream_position;
    fs2audio::PlaySoundFn play_sound = audio_fallback::play_sound;
    fs2audio::IsSoundPlayingFn is_sound_playing = audio_fallback::is_sound_playing;
    fs2audio::StopSoundFn stop_sound = audio_fallback::stop_sound;
    fs2audio::PauseSoundFn pause_sound = audio_fallback::pause_sound;
    fs2audio::GetSoundVolumeFn get_sound_volume = audio_fallback::get_sound_volume;
    fs2audio::SetSoundVolumeFn set_sound_volume = audio_fallback::set_sound_volume;
    fs2audio::GetCueVariableFn get_cue_variable = audio_fallback::get_cue_variable;
    fs2audio::SetCueVariableFn set_cue_variable = audio_fallback::set_cue_variable;
    fs2audio::AddToQueFn add_to_que = audio_fallback::add_to_que;
    fs2audio::AddListToQueFn add_list_to_que = audio_fallback::add_list_to_que;
    fs2audio::PriorityAddToQueFn priority_add_to_que = audio_fallback::priority_add_to_que;
    fs2audio::PriorityListToQueFn priority_list_to_que = audio_fallback::priority_list_to_que;
    fs2audio::EmptyQueFn empty_que = audio_fallback::empty_que;
    fs2audio::IsQuePlayingFn is_que_playing = audio_fallback::is_que_playing;
    fs2audio::CreateListFn create_list = audio_fallback::create_list;
    fs2audio::DestroyListFn destroy_list = audio_fallback::destroy_list;
    fs2audio::AppendListFn append_list = audio_fallback::append_list;
    fs2audio::ClearListFn clear_list = audio_fallback::clear_list;
};
extern AudioFunctions audio_functions;

// ---------------------------------------------------------------- engine start (fs2crew_audio)
extern gauge::GaugeHeader fs2crew_audio_gauge;
// Acts only at the first pre-initialise of the module's life: start_audio_engine.
void fs2crew_audio_gauge_callback(gauge::GaugeHeader* gauge, int32_t service, uintptr_t extra);
// Finds the install folder, binds the library and starts the engine; marks the start attempted
// whatever the outcome. Returns the engine's start result, or 0 when it was not reached.
int32_t start_audio_engine();
// The three bank paths below `root`; false (paths emptied) when one does not fit its buffer.
bool build_sound_bank_paths(const char* root, char (&paths)[3][256]);
// Called by the engine for each failure: a message box by error bit, then the code's entry of
// "\gauges\syserrors.ini". Returns 1.
int32_t FS2AUDIO_CALL audio_error_callback(int32_t error_bit, int32_t error_code);

// ---------------------------------------------------------------- streams
// The end of the start-up sequence: pass 1 of the systems pre-update calls this at every update
// on which `startup_sequence_step` is 0. It creates the four streams once, when the engine start
// has been attempted and the streams do not exist yet; otherwise it does nothing.
void create_audio_streams();
// Destroys the four streams (handles 0 included), index 0 to 3, and forgets them.
void destroy_audio_streams();
// PAUSE_STREAM with `pause` (1 pause, 0 resume) on the four streams, index 0 to 3.
void pause_audio_streams(int32_t pause);

// ---------------------------------------------------------------- cues
// Plays `cue` on `stream` at `volume` (no check of sound_enabled: callers gate); returns the
// sound handle, 0 for a stream index outside 0..3.
uint32_t play_cue(int32_t stream, const char* cue, double volume);
// Stops a kept sound: `flag` 1 for the horns, trim, flap motor and the other loops, 0 for the wipers.
void stop_cue(uint32_t sound, int32_t flag);

struct CueRow {
    const char* cue;
    int32_t stream;
    const float* volume;  // the volume setting the cue plays at
};
extern const CueRow cue_table[];
extern const uint32_t cue_count;
// The cue's row, or null for a name the table does not hold.
const CueRow* find_cue(const char* cue);
// Plays a cue of the table on its stream at its volume setting while `sound_enabled` is set;
// returns the sound handle, 0 when nothing was played. A cue that plays regardless of the flag, or
// on another stream than its row's, goes through find_cue and play_cue.
uint32_t play_table_cue(const char* cue);

}  // namespace jet

// Stand-in sound engine: every entry point records its call in the platform's audio log and
// follows the platform's audio set-up (device count, error callback during the engine start).
//
// It keeps no state of its own: what a getter reports is read back from the log, so the platform's
// reset() brings the engine back to its start as well.
#include <string>
#include <type_traits>

#include "platform/fs2audio_api.h"
#include "platform/standin.h"

namespace {

using fs2audio::Handle;
using plat::standin::AudioCall;

// Answers the sound library's exported functions without playing anything. Every entry point goes
// through log_call, which appends one record and hands the result back, so a caller can log and
// return in one expression. The volume getters and the playing test search that log from the
// newest record backwards, which makes the entry names lookup keys: a setter's logged name must
// match the one its getter searches for. Streams, sounds and lists draw their handles from one
// platform source, and 0 means no object. The engine start and the device count also follow the
// platform's audio configuration.
Handle log_call(const char* entry, Handle handle, std::string text, double value, Handle result) {
    plat::standin::audio_log().push_back(AudioCall{entry, handle, std::move(text), value, result});
    return result;
}

// Paths arrive as 16-bit strings; a bank path longer than any folder allows is cut here.
std::string narrow(const uint16_t* wide) {
    // Counted in 16-bit units. It also bounds the read when a string has no terminator.
    constexpr size_t kMaxPath = 1024;
    std::string text;
    // A null path becomes empty text, so a start with no settings path is logged as "|wave|sound",
    // with both separators kept.
    if (wide == nullptr) return text;
    for (size_t i = 0; i < kMaxPath && wide[i] != 0; ++i) {
        // Units below 0x100 keep their value as one byte and others become a question mark: 0x0041
        // gives 'A', 0x20AC gives '?'. A character stored as a surrogate pair gives two marks.
        text += wide[i] < 0x100 ? static_cast<char>(wide[i]) : '?';
    }
    return text;
}

// Building a std::string from a null pointer is undefined, so null is turned into empty text. In
// the log's text a null cue and an empty cue therefore look the same.
std::string text_of(const char* s) {
    return s != nullptr ? std::string(s) : std::string();
}

// Handle 0 names nothing: calls on it are recorded and do nothing.
Handle new_handle_for(Handle owner) {
    // A handle is drawn only for a real owner, so refused calls leave no gap in the handles given
    // out.
    return owner != 0 ? plat::standin::next_audio_handle() : 0;
}

// The last value set by `entry` for `handle` (any handle when `by_handle` is false), else 0.
double last_set(const char* entry, Handle handle, bool by_handle) {
    const auto& log = plat::standin::audio_log();
    for (auto it = log.rbegin(); it != log.rend(); ++it) {
        // The search runs newest first, so after volumes 0.5 and 0.8 the answer is 0.8. It reads
        // the value passed to the setter, not the result the setter returned.
        if (it->entry == entry && (!by_handle || it->handle == handle)) return it->value;
    }
    // Getters thus report 0 until their setter has been called.
    return 0.0;
}

// The newest play or stop record for the sound decides. A play record carries the new sound in its
// result, because its handle field holds the stream, while a stop record carries the sound in its
// handle field. If a play returned 7, sound 7 counts as playing until a stop with handle 7 is
// logged; it never ends by itself.
bool sound_playing(Handle sound) {
    // Needed because a refused play is logged with result 0, which would otherwise match here and
    // make sound 0 look as if it were playing.
    if (sound == 0) return false;
    const auto& log = plat::standin::audio_log();
    for (auto it = log.rbegin(); it != log.rend(); ++it) {
        if (it->entry == "FS2_AUDIO_STOP_SOUND" && it->handle == sound) return false;
        if (it->entry == "FS2_AUDIO_PLAY_SOUND" && it->result == sound) return true;
    }
    // No play record returned this handle, so it was never started.
    return false;
}

}  // namespace

extern "C" {

// Starts the engine from file paths. The paths go into the log joined by bars and none of the
// files is opened; the value field notes whether a callback was given.
FS2AUDIO_EXPORT int32_t FS2AUDIO_CALL FS2_AUDIO_INITIALIZE_AUDIO_ENGINE(const uint16_t* settings_path,
                                                                        const uint16_t* wave_bank_path,
                                                                        const uint16_t* sound_bank_path,
                                                                        fs2audio::ErrorCallback callback) {
    const auto& config = plat::standin::audio_config();
    // Copied before the callback runs, so the logged result and the returned one agree whatever
    // the callback does.
    const int32_t result = config.initialize_result;
    log_call("FS2_AUDIO_INITIALIZE_AUDIO_ENGINE", 0,
             narrow(settings_path) + "|" + narrow(wave_bank_path) + "|" + narrow(sound_bank_path),
             callback != nullptr ? 1.0 : 0.0, static_cast<Handle>(result));
    // The error is reported from inside this call, before it returns, so the caller must be ready
    // for its callback by then. The start is already logged, so anything the callback logs comes
    // after it. The return value stays the configured result even when an error is reported.
    if (config.mode == plat::standin::AudioMode::CallbackError && callback != nullptr) {
        callback(config.error_bit, config.error_code);
    }
    return result;
}

// Starts the engine from images in memory. The image pointers are never read; only the sizes are
// logged, for example "100|200|300".
FS2AUDIO_EXPORT int32_t FS2AUDIO_CALL FS2_AUDIO_INITIALIZE_ENGINE_W_IMAGES(
    const void*, uint32_t settings_bytes, const void*, uint32_t wave_bank_bytes, const void*,
    uint32_t sound_bank_bytes, fs2audio::ErrorCallback callback) {
    const auto& config = plat::standin::audio_config();
    const int32_t result = config.initialize_result;
    log_call("FS2_AUDIO_INITIALIZE_ENGINE_W_IMAGES", 0,
             std::to_string(settings_bytes) + "|" + std::to_string(wave_bank_bytes) + "|" +
                 std::to_string(sound_bank_bytes),
             callback != nullptr ? 1.0 : 0.0, static_cast<Handle>(result));
    // As in the path version, the callback runs after the record is written and before the return,
    // and does not change the result.
    if (config.mode == plat::standin::AudioMode::CallbackError && callback != nullptr) {
        callback(config.error_bit, config.error_code);
    }
    return result;
}

FS2AUDIO_EXPORT int32_t FS2AUDIO_CALL FS2_AUDIO_GET_DEVICE_COUNT() {
    const auto& config = plat::standin::audio_config();
    // The no-device mode overrides the configured count, so device_count need not be cleared to
    // imitate a machine without sound.
    const int32_t count = config.mode == plat::standin::AudioMode::NoDevice ? 0 : config.device_count;
    log_call("FS2_AUDIO_GET_DEVICE_COUNT", 0, "", 0.0, static_cast<Handle>(count));
    return count;
}

// Every index gets the same name, with no range check; the index asked for is kept in the value
// field. The string is a literal, so the caller may keep the pointer but must not free it.
FS2AUDIO_EXPORT const char* FS2AUDIO_CALL FS2_AUDIO_GET_DEVICE_NAME_A(int32_t device) {
    log_call("FS2_AUDIO_GET_DEVICE_NAME_A", 0, "", device, 0);
    return "Stand-in audio device";
}

FS2AUDIO_EXPORT int32_t FS2AUDIO_CALL FS2_AUDIO_PAUSE_ENGINE(int32_t pause) {
    return static_cast<int32_t>(log_call("FS2_AUDIO_PAUSE_ENGINE", 0, "", pause, 1));
}

FS2AUDIO_EXPORT float FS2AUDIO_CALL FS2_AUDIO_GET_VOLUME() {
    // The engine volume belongs to no handle, so the search matches on the entry name alone.
    const double volume = last_set("FS2_AUDIO_SET_VOLUME", 0, false);
    log_call("FS2_AUDIO_GET_VOLUME", 0, "", volume, 0);
    return static_cast<float>(volume);
}

// The volume is logged as given, with no clamping, and that record is what FS2_AUDIO_GET_VOLUME
// later finds.
FS2AUDIO_EXPORT int32_t FS2AUDIO_CALL FS2_AUDIO_SET_VOLUME(float volume) {
    return static_cast<int32_t>(log_call("FS2_AUDIO_SET_VOLUME", 0, "", volume, 1));
}

// The new handle appears only in the record's result; the handle field stays 0 and the device
// index, which is not checked, goes into the value field.
FS2AUDIO_EXPORT Handle FS2AUDIO_CALL FS2_AUDIO_CREATE_STREAM(int32_t device) {
    return log_call("FS2_AUDIO_CREATE_STREAM", 0, "", device, plat::standin::next_audio_handle());
}

// Only recorded. Neither log search looks for this entry, so the stream's last volume can still be
// read afterwards.
FS2AUDIO_EXPORT void FS2AUDIO_CALL FS2_AUDIO_DESTROY_STREAM(Handle stream) {
    log_call("FS2_AUDIO_DESTROY_STREAM", stream, "", 0.0, 0);
}

// Returns 1 for any nonzero stream, whether or not such a handle was ever given out, and 0 for
// stream 0.
FS2AUDIO_EXPORT int32_t FS2AUDIO_CALL FS2_AUDIO_PAUSE_STREAM(Handle stream, int32_t pause) {
    return static_cast<int32_t>(log_call("FS2_AUDIO_PAUSE_STREAM", stream, "", pause, stream != 0 ? 1 : 0));
}

FS2AUDIO_EXPORT float FS2AUDIO_CALL FS2_AUDIO_GET_STREAM_VOLUME(Handle stream) {
    const double volume = last_set("FS2_AUDIO_SET_STREAM_VOLUME", stream, true);
    log_call("FS2_AUDIO_GET_STREAM_VOLUME", stream, "", volume, 0);
    return static_cast<float>(volume);
}

// Unlike the engine and sound setters, which return 1 on success, this returns the volume itself,
// or 0 for stream 0. The record's result field is 0 in both cases.
FS2AUDIO_EXPORT float FS2AUDIO_CALL FS2_AUDIO_SET_STREAM_VOLUME(Handle stream, float volume) {
    log_call("FS2_AUDIO_SET_STREAM_VOLUME", stream, "", volume, 0);
    return stream != 0 ? volume : 0.0f;
}

// A record has a single number field, so the three coordinates go into the text. std::to_string
// writes six decimals: 1.5, 0, -2 becomes "1.500000|0.000000|-2.000000".
FS2AUDIO_EXPORT int32_t FS2AUDIO_CALL FS2_AUDIO_SET_STREAM_POSITION(Handle stream, float x, float y,
                                                                    float z) {
    return static_cast<int32_t>(log_call(
        "FS2_AUDIO_SET_STREAM_POSITION", stream,
        std::to_string(x) + "|" + std::to_string(y) + "|" + std::to_string(z), 0.0, stream != 0 ? 1 : 0));
}

// The three unnamed floats are neither used nor logged.
FS2AUDIO_EXPORT Handle FS2AUDIO_CALL FS2_AUDIO_PLAY_SOUND(Handle stream, const char* cue, float, float, float,
                                                          float volume) {
    // A null cue or stream 0 gives result 0 and draws no handle. Otherwise the result is the new
    // sound, which is the field sound_playing matches on.
    return log_call("FS2_AUDIO_PLAY_SOUND", stream, text_of(cue), volume,
                    cue != nullptr ? new_handle_for(stream) : 0);
}

FS2AUDIO_EXPORT int32_t FS2AUDIO_CALL FS2_AUDIO_IS_SOUND_PLAYING(Handle sound) {
    // The log is searched while the arguments are evaluated, before log_call appends, so the
    // search never walks a log that is being changed.
    return static_cast<int32_t>(log_call("FS2_AUDIO_IS_SOUND_PLAYING", sound, "", 0.0, sound_playing(sound)));
}

// The flag is logged but changes nothing: with either value the sound counts as stopped from this
// record on.
FS2AUDIO_EXPORT void FS2AUDIO_CALL FS2_AUDIO_STOP_SOUND(Handle sound, int32_t flag) {
    log_call("FS2_AUDIO_STOP_SOUND", sound, "", flag, 0);
}

// A paused sound still counts as playing, because sound_playing looks only at play and stop
// records.
FS2AUDIO_EXPORT int32_t FS2AUDIO_CALL FS2_AUDIO_PAUSE_SOUND(Handle sound, int32_t pause) {
    return static_cast<int32_t>(log_call("FS2_AUDIO_PAUSE_SOUND", sound, "", pause, sound != 0 ? 1 : 0));
}

// Matches on the handle as well as the entry name, so one sound's volume never shows up for
// another.
FS2AUDIO_EXPORT float FS2AUDIO_CALL FS2_AUDIO_GET_SOUND_VOLUME(Handle sound) {
    const double volume = last_set("FS2_AUDIO_SET_SOUND_VOLUME", sound, true);
    log_call("FS2_AUDIO_GET_SOUND_VOLUME", sound, "", volume, 0);
    return static_cast<float>(volume);
}

FS2AUDIO_EXPORT int32_t FS2AUDIO_CALL FS2_AUDIO_SET_SOUND_VOLUME(Handle sound, float volume) {
    return static_cast<int32_t>(
        log_call("FS2_AUDIO_SET_SOUND_VOLUME", sound, "", volume, sound != 0 ? 1 : 0));
}

// Always returns 0; values set through FS2_AUDIO_SET_CUE_VARIABLE are logged but not looked up.
FS2AUDIO_EXPORT float FS2AUDIO_CALL FS2_AUDIO_GET_CUE_VARIABLE(Handle sound, const char* variable) {
    log_call("FS2_AUDIO_GET_CUE_VARIABLE", sound, text_of(variable), 0.0, 0);
    return 0.0f;
}

FS2AUDIO_EXPORT int32_t FS2AUDIO_CALL FS2_AUDIO_SET_CUE_VARIABLE(Handle sound, const char* variable,
                                                                 float value) {
    return static_cast<int32_t>(
        log_call("FS2_AUDIO_SET_CUE_VARIABLE", sound, text_of(variable), value, sound != 0 ? 1 : 0));
}

// Nothing is queued. The call can be seen in the log, but FS2_AUDIO_IS_QUE_PLAYING does not react
// to it.
FS2AUDIO_EXPORT void FS2AUDIO_CALL FS2_AUDIO_ADD_TO_QUE(Handle stream, const char* cue, float volume) {
    log_call("FS2_AUDIO_ADD_TO_QUE", stream, text_of(cue), volume, 0);
}

// The handle field holds the stream, so the list's handle travels in the value field.
FS2AUDIO_EXPORT void FS2AUDIO_CALL FS2_AUDIO_ADD_LIST_TO_QUE(Handle stream, Handle list) {
    log_call("FS2_AUDIO_ADD_LIST_TO_QUE", stream, "", list, 0);
}

// Recorded just like the ordinary add; only the entry name shows that priority was asked for.
FS2AUDIO_EXPORT void FS2AUDIO_CALL FS2_AUDIO_PRIORITY_ADD_TO_QUE(Handle stream, const char* cue,
                                                                 float volume) {
    log_call("FS2_AUDIO_PRIORITY_ADD_TO_QUE", stream, text_of(cue), volume, 0);
}

FS2AUDIO_EXPORT void FS2AUDIO_CALL FS2_AUDIO_PRIORITY_LIST_TO_QUE(Handle stream, Handle list) {
    log_call("FS2_AUDIO_PRIORITY_LIST_TO_QUE", stream, "", list, 0);
}

FS2AUDIO_EXPORT void FS2AUDIO_CALL FS2_AUDIO_EMPTY_QUE(Handle stream) {
    log_call("FS2_AUDIO_EMPTY_QUE", stream, "", 0.0, 0);
}

// Always 0, even straight after a cue was added, so code that waits for the queue to drain goes on
// at once.
FS2AUDIO_EXPORT int32_t FS2AUDIO_CALL FS2_AUDIO_IS_QUE_PLAYING(Handle stream) {
    return static_cast<int32_t>(log_call("FS2_AUDIO_IS_QUE_PLAYING", stream, "", 0.0, 0));
}

// Lists share the handle source with streams and sounds, so the log can be followed by handle
// across all three kinds.
FS2AUDIO_EXPORT Handle FS2AUDIO_CALL FS2_AUDIO_CREATE_LIST() {
    return log_call("FS2_AUDIO_CREATE_LIST", 0, "", 0.0, plat::standin::next_audio_handle());
}

FS2AUDIO_EXPORT void FS2AUDIO_CALL FS2_AUDIO_DESTROY_LIST(Handle list) {
    log_call("FS2_AUDIO_DESTROY_LIST", list, "", 0.0, 0);
}

// Here the handle field holds the list, not a stream. The list's contents exist only as the
// sequence of these records.
FS2AUDIO_EXPORT void FS2AUDIO_CALL FS2_AUDIO_APPEND_LIST(Handle list, const char* cue) {
    log_call("FS2_AUDIO_APPEND_LIST", list, text_of(cue), 0.0, 0);
}

FS2AUDIO_EXPORT void FS2AUDIO_CALL FS2_AUDIO_CLEAR_LIST(Handle list) {
    log_call("FS2_AUDIO_CLEAR_LIST", list, "", 0.0, 0);
}

}  // extern "C"

// Every export has the type the module binds it with.
static_assert(
    std::is_same_v<decltype(&FS2_AUDIO_INITIALIZE_AUDIO_ENGINE), fs2audio::InitializeAudioEngineFn>);
static_assert(
    std::is_same_v<decltype(&FS2_AUDIO_INITIALIZE_ENGINE_W_IMAGES), fs2audio::InitializeEngineWImagesFn>);
// Functions with C linkage carry no type in their exported names, so a wrong parameter or return
// type would not show when the module binds them by name. Comparing the full function pointer
// types turns such a mismatch into a compile error. A new export needs its own line here.
static_assert(std::is_same_v<decltype(&FS2_AUDIO_GET_DEVICE_COUNT), fs2audio::GetDeviceCountFn>);
static_assert(std::is_same_v<decltype(&FS2_AUDIO_GET_DEVICE_NAME_A), fs2audio::GetDeviceNameAFn>);
static_assert(std::is_same_v<decltype(&FS2_AUDIO_PAUSE_ENGINE), fs2audio::PauseEngineFn>);
static_assert(std::is_same_v<decltype(&FS2_AUDIO_GET_VOLUME), fs2audio::GetVolumeFn>);
static_assert(std::is_same_v<decltype(&FS2_AUDIO_SET_VOLUME), fs2audio::SetVolumeFn>);
static_assert(std::is_same_v<decltype(&FS2_AUDIO_CREATE_STREAM), fs2audio::CreateStreamFn>);
static_assert(std::is_same_v<decltype(&FS2_AUDIO_DESTROY_STREAM), fs2audio::DestroyStreamFn>);
static_assert(std::is_same_v<decltype(&FS2_AUDIO_PAUSE_STREAM), fs2audio::PauseStreamFn>);
static_assert(std::is_same_v<decltype(&FS2_AUDIO_GET_STREAM_VOLUME), fs2audio::GetStreamVolumeFn>);
static_assert(std::is_same_v<decltype(&FS2_AUDIO_SET_STREAM_VOLUME), fs2audio::SetStreamVolumeFn>);
static_assert(std::is_same_v<decltype(&FS2_AUDIO_SET_STREAM_POSITION), fs2audio::SetStreamPositionFn>);
static_assert(std::is_same_v<decltype(&FS2_AUDIO_PLAY_SOUND), fs2audio::PlaySoundFn>);
static_assert(std::is_same_v<decltype(&FS2_AUDIO_IS_SOUND_PLAYING), fs2audio::IsSoundPlayingFn>);
static_assert(std::is_same_v<decltype(&FS2_AUDIO_STOP_SOUND), fs2audio::StopSoundFn>);
static_assert(std::is_same_v<decltype(&FS2_AUDIO_PAUSE_SOUND), fs2audio::PauseSoundFn>);
static_assert(std::is_same_v<decltype(&FS2_AUDIO_GET_SOUND_VOLUME), fs2audio::GetSoundVolumeFn>);
static_assert(std::is_same_v<decltype(&FS2_AUDIO_SET_SOUND_VOLUME), fs2audio::SetSoundVolumeFn>);
static_assert(std::is_same_v<decltype(&FS2_AUDIO_GET_CUE_VARIABLE), fs2audio::GetCueVariableFn>);
static_assert(std::is_same_v<decltype(&FS2_AUDIO_SET_CUE_VARIABLE), fs2audio::SetCueVariableFn>);
static_assert(std::is_same_v<decltype(&FS2_AUDIO_ADD_TO_QUE), fs2audio::AddToQueFn>);
static_assert(std::is_same_v<decltype(&FS2_AUDIO_ADD_LIST_TO_QUE), fs2audio::AddListToQueFn>);
static_assert(std::is_same_v<decltype(&FS2_AUDIO_PRIORITY_ADD_TO_QUE), fs2audio::PriorityAddToQueFn>);
static_assert(std::is_same_v<decltype(&FS2_AUDIO_PRIORITY_LIST_TO_QUE), fs2audio::PriorityListToQueFn>);
static_assert(std::is_same_v<decltype(&FS2_AUDIO_EMPTY_QUE), fs2audio::EmptyQueFn>);
static_assert(std::is_same_v<decltype(&FS2_AUDIO_IS_QUE_PLAYING), fs2audio::IsQuePlayingFn>);
static_assert(std::is_same_v<decltype(&FS2_AUDIO_CREATE_LIST), fs2audio::CreateListFn>);
static_assert(std::is_same_v<decltype(&FS2_AUDIO_DESTROY_LIST), fs2audio::DestroyListFn>);
static_assert(std::is_same_v<decltype(&FS2_AUDIO_APPEND_LIST), fs2audio::AppendListFn>);
static_assert(std::is_same_v<decltype(&FS2_AUDIO_CLEAR_LIST), fs2audio::ClearListFn>);

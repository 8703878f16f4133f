// Control side of the native platform stand-in: what the stand-in host and the tests use to set
// up, drive and observe everything the modules reach through platform.h. Native build only.
//
// All of it is process-wide state in the one platform library that the host, the modules and
// the audio stand-in share. `reset()` brings every piece back to its start state.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace plat::standin {

// Start state everywhere; only the audio library's path stays as set (it names a build product,
// not a piece of state).
void reset();

// ---------------------------------------------------------------- what the host can steer
// The pieces of the stand-in that a platform may be unable to steer: where the modules use the
// real system calls, the host cannot make them fail or hide what the system has.
enum class Control {
    AudioLibrary,  // the audio library hidden, or some of its entry points
    AudioDevice,   // the audio device count
    Registry,      // registry values
    FsuipcMode,    // FSUIPC absent or failing
    FsuipcLog,     // the log of FSUIPC exchanges
    MappingMode,   // named mappings that fail to be made or viewed
    KeyboardMode,  // a keyboard that fails to be made or acquired
    RandomSeed,    // the modules' run-time generator
};
bool can_control(Control piece);

// Faults for real at the call (an access violation reading memory nobody may touch), so a test
// can check that the guard around the calling code catches it. Outside any guard it is the
// normal crash.
void access_violation();

// ---------------------------------------------------------------- simulated clock
// Nothing reads real time: the clock advances only when the host (or a sleep) moves it.
struct Clock {
    uint64_t ms = 0;                   // milliseconds since the stand-in started (tick counter)
    uint32_t wall_epoch = 1767225600;  // wall time() at ms == 0 (2026-01-01 00:00:00)
    LocalTime local_at_zero{2026, 1, 4, 1, 0, 0, 0, 0};  // local time at ms == 0
};
Clock& clock();
void advance_ms(uint64_t ms);
// Every sleep_ms call, in order (Sleep(0) included).
const std::vector<uint32_t>& sleep_log();
// Called by every sleep_ms after it is logged (null: none), so a single-threaded test can act
// while the code under test waits, e.g. release a spin lock at the third yield.
using SleepHook = void (*)(uint32_t ms);
void set_sleep_hook(SleepHook hook);
// The performance counter moves between any two reads by a deterministic part of a millisecond;
// on, it moves by whole simulated milliseconds only, so a test can predict every interval (a
// counter difference across a sleep is then a whole number of milliseconds). Off after reset().
void set_whole_ms_counter(bool on);

// ---------------------------------------------------------------- FSUIPC
constexpr uint32_t kFsuipcSpaceSize = 0x10000;
uint8_t* fsuipc_space();  // 64 KiB offset space, little-endian
enum class FsuipcMode { Present, Absent, Failing };
void set_fsuipc_mode(FsuipcMode mode);
bool fsuipc_is_open();
// The bytes of a logged request, held in the log's own store (valid until the log next changes).
struct FsuipcBytes {
    const uint8_t* bytes = nullptr;
    uint32_t count = 0;
    const uint8_t* data() const { return bytes; }
    size_t size() const { return count; }
    bool empty() const { return count == 0; }
    uint8_t operator[](size_t i) const { return bytes[i]; }
    const uint8_t* begin() const { return bytes; }
    const uint8_t* end() const { return bytes + count; }
    friend bool operator==(const FsuipcBytes& a, const std::vector<uint8_t>& b) {
        return a.count == b.size() && (a.count == 0 || std::memcmp(a.bytes, b.data(), a.count) == 0);
    }
};
struct FsuipcRequest {
    uint32_t exchange;  // number of the fsuipc_process call that carried it (1 = first)
    bool write;
    uint32_t offset;
    uint32_t size;
    FsuipcBytes data;  // written bytes, or bytes read
};
// Requests of successful exchanges, in order. The log is bounded like the host's logs: at 65536
// requests, or 4 MiB of their bytes, its older half is dropped; it never allocates once made.
const std::vector<FsuipcRequest>& fsuipc_log();
uint32_t fsuipc_exchanges();  // process calls made (successful or not)
void clear_fsuipc_log();
// The log is kept unless switched off.
void set_fsuipc_logging(bool on);

// ---------------------------------------------------------------- audio library stand-in
enum class AudioMode {
    Present,        // loads and binds every entry point
    Absent,         // load_library fails with kErrorModNotFound
    NoDevice,       // GET_DEVICE_COUNT returns 0
    CallbackError,  // INITIALIZE calls the module's error callback with (error_bit, error_code)
};
struct AudioConfig {
    AudioMode mode = AudioMode::Present;
    std::vector<std::string> missing_entries;  // names get_proc_address does not find
    int32_t device_count = 1;
    int32_t error_bit = 0;
    int32_t error_code = 0;
    int32_t initialize_result = 1;
};
AudioConfig& audio_config();
// Path of the audio stand-in's shared library that load_library("FS2AUDIO.DLL") opens.
void set_audio_library_path(const std::string& path);
struct AudioCall {
    std::string entry;  // e.g. "FS2_AUDIO_PLAY_SOUND"
    uint32_t handle;    // stream or sound handle the call names (0 when none)
    std::string text;   // cue name or paths
    double value;       // volume or flag
    uint32_t result;    // handle returned, if any
};
std::vector<AudioCall>& audio_log();
// Handles for the audio stand-in: distinct and nonzero.
uint32_t next_audio_handle();

// ---------------------------------------------------------------- registry
// Stores a value under HKLM\key_path; bytes are stored as given (terminator or not).
void set_registry_value(const std::string& key_path, const std::string& name, const std::string& bytes);
// Removes the value; false when there was none.
bool remove_registry_value(const std::string& key_path, const std::string& name);
void clear_registry();

// ---------------------------------------------------------------- message boxes
struct MessageBoxCall {
    std::string title;
    std::string text;
};
std::vector<MessageBoxCall>& message_boxes();

// ---------------------------------------------------------------- windows
void register_window(const std::string& class_name, WindowHandle handle);

// ---------------------------------------------------------------- named mappings
enum class MappingMode { Works, CreateFails, MapFails };
void set_mapping_mode(MappingMode mode);
// Live mapping objects (handles not yet closed plus views not yet unmapped) of `name`.
uint32_t mapping_references(const std::string& name);
// The block a name maps to right now, or null (for tests that look inside the shared block).
uint8_t* mapping_memory(const std::string& name);

// ---------------------------------------------------------------- files
// The simulator folder: relative Windows paths and a leading "\" resolve below it.
void set_sim_root(const std::string& path);
const std::string& sim_root();
// The native path a Windows path resolves to (existing entries found whatever their case).
std::string resolve_path(const std::string& windows_path);

// ---------------------------------------------------------------- DirectInput keyboard
struct KeyboardSetup {
    KbdResult create_result = kKbdOk;  // result of kbd_create (kKbdErrCooperative also when window 0)
    KbdResult acquire_result = kKbdOk;
    KbdResult read_result = kKbdOk;  // e.g. kKbdErrInputLost once the device was lost
};
// A read that gives kKbdErrInputLost also unacquires the device, and the next successful acquire
// puts read_result back to kKbdOk (the device is regained); other read results stay until changed.
// Keys reach the buffer only while the device is acquired, at most buffer_size of them.
KeyboardSetup& keyboard_setup();
void keyboard_push(uint8_t scan_code, bool pressed);
bool keyboard_acquired();
bool keyboard_created();

}  // namespace plat::standin

// The fs2crew_audio gauge: finds the simulator's install folder, binds the sound engine entry
// point by entry point and starts it with the three sound banks, and reports the engine's errors.
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <type_traits>

#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/audio.h"
#include "platform/platform.h"

namespace jet {
namespace {

// On the gauge's pre-initialize call, the code here runs a single start: it picks the simulator
// version, reads that version's folder from the registry, builds the bank paths and loads the
// sound library. The exports found fill the slots of `audio_functions`, and the engine is then
// started through one of those slots. Version, folder and paths live in the shared `simulator` and
// `audio_state`, and each step needs the one before it. The error callback reads the folder too,
// to find the error table, so the folder is read before the library is loaded.
constexpr const char* kFs2004Key = "Software\\Microsoft\\Microsoft Games\\Flight Simulator\\9.0";
constexpr const char* kFsxKey = "Software\\Microsoft\\Microsoft Games\\Flight Simulator\\10.0";
constexpr int32_t kSimUnknown = -1;
constexpr int32_t kSimFs2004 = 9;
constexpr int32_t kSimFsx = 10;
constexpr const char* kBankFiles[3] = {"FWPanelSound.xgs", "FWWaveBank.xwb", "FWSoundBank.xsb"};

// ---------------------------------------------------------------- binding
template <auto Slot>
void bind_slot(void* entry) {
    using Fn = std::remove_reference_t<decltype(audio_functions.*Slot)>;
    // The slot is a template argument, so each instance has the same plain signature although the
    // slots' function types differ. That lets them all stand in one table.
    audio_functions.*Slot = reinterpret_cast<Fn>(entry);
}

// `entry` is both the index of the export's name in `kEntryNames` and the row's own position in
// the table.
struct EntryBinding {
    fs2audio::Entry entry;
    void (*bind)(void* entry);
};

// Every entry point the engine may export, in resolution order.
constexpr EntryBinding kEntryBindings[fs2audio::kEntryCount] = {
    {fs2audio::kInitializeAudioEngine, bind_slot<&AudioFunctions::initialize_audio_engine>},
    {fs2audio::kInitializeEngineWImages, bind_slot<&AudioFunctions::initialize_engine_w_images>},
    {fs2audio::kGetDeviceCount, bind_slot<&AudioFunctions::get_device_count>},
    {fs2audio::kGetDeviceNameA, bind_slot<&AudioFunctions::get_device_name_a>},
    {fs2audio::kPauseEngine, bind_slot<&AudioFunctions::pause_engine>},
    {fs2audio::kGetVolume, bind_slot<&AudioFunctions::get_volume>},
    {fs2audio::kSetVolume, bind_slot<&AudioFunctions::set_volume>},
    {fs2audio::kCreateStream, bind_slot<&AudioFunctions::create_stream>},
    {fs2audio::kDestroyStream, bind_slot<&AudioFunctions::destroy_stream>},
    {fs2audio::kPauseStream, bind_slot<&AudioFunctions::pause_stream>},
    {fs2audio::kGetStreamVolume, bind_slot<&AudioFunctions::get_stream_volume>},
    {fs2audio::kSetStreamVolume, bind_slot<&AudioFunctions::set_stream_volume>},
    {fs2audio::kSetStreamPosition, bind_slot<&AudioFunctions::set_stream_position>},
    {fs2audio::kPlaySound, bind_slot<&AudioFunctions::play_sound>},
    {fs2audio::kIsSoundPlaying, bind_slot<&AudioFunctions::is_sound_playing>},
    {fs2audio::kStopSound, bind_slot<&AudioFunctions::stop_sound>},
    {fs2audio::kPauseSound, bind_slot<&AudioFunctions::pause_sound>},
    {fs2audio::kGetSoundVolume, bind_slot<&AudioFunctions::get_sound_volume>},
    {fs2audio::kSetSoundVolume, bind_slot<&AudioFunctions::set_sound_volume>},
    {fs2audio::kGetCueVariable, bind_slot<&AudioFunctions::get_cue_variable>},
    {fs2audio::kSetCueVariable, bind_slot<&AudioFunctions::set_cue_variable>},
    {fs2audio::kAddToQue, bind_slot<&AudioFunctions::add_to_que>},
    {fs2audio::kAddListToQue, bind_slot<&AudioFunctions::add_list_to_que>},
    {fs2audio::kPriorityAddToQue, bind_slot<&AudioFunctions::priority_add_to_que>},
    {fs2audio::kPriorityListToQue, bind_slot<&AudioFunctions::priority_list_to_que>},
    {fs2audio::kEmptyQue, bind_slot<&AudioFunctions::empty_que>},
    {fs2audio::kIsQuePlaying, bind_slot<&AudioFunctions::is_que_playing>},
    {fs2audio::kCreateList, bind_slot<&AudioFunctions::create_list>},
    {fs2audio::kDestroyList, bind_slot<&AudioFunctions::destroy_list>},
    {fs2audio::kAppendList, bind_slot<&AudioFunctions::append_list>},
    {fs2audio::kClearList, bind_slot<&AudioFunctions::clear_list>},
};

// Checked at compile time. Two swapped rows stop the build, and so does a dropped one: the array
// keeps its full size, so its last element is zeroed and its entry 0 differs from its index.
constexpr bool bindings_in_order() {
    for (uint32_t i = 0; i < fs2audio::kEntryCount; ++i) {
        if (kEntryBindings[i].entry != i) return false;
    }
    return true;
}
static_assert(bindings_in_order());

void bind_entry_points(void* library) {
    for (const EntryBinding& binding : kEntryBindings) {
        void* entry = plat::get_proc_address(library, fs2audio::kEntryNames[binding.entry]);
        // A name the library does not export leaves its slot with the value it had, instead of
        // overwriting it with null.
        if (entry != nullptr) binding.bind(entry);
    }
}

// ---------------------------------------------------------------- install folder
void find_sim_version() {
    // The order decides when both programs are present: the version is then 10.
    if (plat::file_exists("fsx.exe")) {
        simulator.sim_version = kSimFsx;
    } else if (plat::file_exists("fs9.exe")) {
        simulator.sim_version = kSimFs2004;
    } else {
        simulator.sim_version = kSimUnknown;
    }
}

// The registry may hold a value of any length, with or without its terminator: only a terminated
// value that fits the folder buffer is taken; anything else leaves the folder empty, as when the
// value is not there.
void read_sim_root_path() {
    char* root = simulator.sim_root_path;
    // Cleared first, so each early return below leaves an empty string and not an older folder.
    std::memset(root, 0, sizeof(simulator.sim_root_path));
    const char* key = nullptr;
    const char* value_name = nullptr;
    if (simulator.sim_version == kSimFs2004) {
        key = kFs2004Key;
        value_name = "EXE Path";
    } else if (simulator.sim_version == kSimFsx) {
        key = kFsxKey;
        value_name = "SetupPath";
    } else {
        return;
    }
    char value[sizeof(simulator.sim_root_path)] = {};
    uint32_t size = sizeof(value);
    if (plat::registry_read_string(key, value_name, value, &size) != plat::kRegOk) return;
    // `size` goes in as the capacity and comes back as the stored length, which is capped here so
    // that the search below stays inside the buffer.
    const size_t stored = size < sizeof(value) ? size : sizeof(value);
    // Only the stored bytes are searched, because the rest of the buffer is zero and would pass
    // for a terminator. "C:\FS" stored as 5 bytes without its zero is refused, although value[5]
    // is 0.
    if (std::memchr(value, '\0', stored) == nullptr) return;
    const size_t length = std::strlen(value);
    std::memcpy(root, value, length + 1);
    // The paths built from the folder add their own separator, so one trailing backslash is
    // dropped: "C:\FS9\" becomes "C:\FS9".
    if (length > 0 && root[length - 1] == '\\') root[length - 1] = '\0';
}

// Each character of the path on its own, as the engine reads its bank paths.
void widen(const char (&path)[256], uint16_t (&wide)[256]) {
    for (size_t i = 0; i < sizeof(path); ++i) {
        // The cast through an unsigned byte prevents sign extension where char is signed: 0xE9
        // becomes 0x00E9, not 0xFFE9.
        wide[i] = static_cast<uint8_t>(path[i]);
        if (path[i] == '\0') return;
    }
    // Reached only when none of the 256 characters is a terminator; the last one then gives way to
    // it.
    wide[sizeof(path) - 1] = 0;
}

// ---------------------------------------------------------------- error boxes
constexpr const char* kSupportText =
    "Please contact support and quote error code\n 0x%x\nand the message box title.";

// `error_bit` is compared for equality, not as a mask, so a value combining several bits matches
// no row.
struct ErrorBox {
    int32_t error_bit;
    const char* title;
    const char* text;  // a format with the code in hexadecimal
};

constexpr ErrorBox kErrorBoxes[] = {
    {0, "FS2AUDIO.DLL Failed to Load.",
     "The FS2AUDIO.DLL Failed to load with Error Code 0x%x\nBe sure the FS2AUDIO.DLL is in the "
     "\\Windows\\System32 folder.\n then restart the application."},
    {1, "Audio Create XACT Failure:", kSupportText},
    {2, "XACT Audio Init Failed.", kSupportText},
    {4, "XACT Audio Format Failed.", kSupportText},
    {8, "XACT Audio Init X3D Failed.", kSupportText},
    {16, "Audio Wavebank Failed.", kSupportText},
    {32, "Audio Soundbank Failed.", kSupportText},
    {64, "XACT.DLL Failed to Load.",
     "One or more Direct X DLL's Failed to load with Error Code 0x%x.\nReinstall Direct X.\n then restart "
     "the "
     "application."},
    {128, "Audio Com Init Failed.", "Please try re-booting your computer. \n Error code 0x%x"},
    {0x10000, "Invalid XGS Path.", kSupportText},
    {0x20000, "Invalid XWB Path.", kSupportText},
    {0x40000, "Invalid XBS Path.", kSupportText},
    {0x80000, "Audio Que Failure.", kSupportText},
    {0x4000000, "Audio Thread Error.", kSupportText},
};

// Copies at most `capacity - 1` characters of [begin, end) and terminates.
void copy_bounded(char* out, size_t capacity, const char* begin, const char* end) {
    size_t length = static_cast<size_t>(end - begin);
    // `capacity` must be at least 1, since 0 would wrap round in the subtraction. A capacity of 65
    // keeps 64 characters.
    if (length > capacity - 1) length = capacity - 1;
    std::memcpy(out, begin, length);
    out[length] = '\0';
}

// The code's entry of the install folder's error table, "name*description", in a second box.
void show_error_table_entry(uint32_t code) {
    char path[256];
    const int written =
        std::snprintf(path, sizeof(path), "%s\\gauges\\syserrors.ini", simulator.sim_root_path);
    if (written < 0 || static_cast<size_t>(written) >= sizeof(path)) return;
    // Opened only to learn whether the table exists; the lookup below goes by path. Without the
    // file there is no second box.
    FILE* file = plat::file_open(path, "r");
    if (file == nullptr) return;
    std::fclose(file);

    // The table is keyed by the low 16 bits in decimal: 0x80070002 is looked up as "2".
    const uint32_t key_code = code & 0xFFFFu;
    char key[16];
    std::snprintf(key, sizeof(key), "%" PRIu32, key_code);
    char value[1024];
    plat::profile_string(path, "Errors", key, "0", value, sizeof(value));
    value[sizeof(value) - 1] = '\0';

    // A value without its separator is all name and no description.
    char name[65];
    char description[257];
    const char* end = value + std::strlen(value);
    // The first star separates, so later ones stay in the description.
    const char* star = std::strchr(value, '*');
    copy_bounded(name, sizeof(name), value, star != nullptr ? star : end);
    if (star != nullptr) {
        copy_bounded(description, sizeof(description), star + 1, end);
    } else {
        description[0] = '\0';
    }

    // Large enough for the longest result: 48 characters of fixed text, 5 digits, 64 of name and
    // 256 of description make 373.
    char text[512];
    std::snprintf(text, sizeof(text), "HRESULT_CODE = %" PRIu32 "\nError name: %s\nError description: %s",
                  key_code, name, description);
    plat::message_box("FS2Crew Audio Engine HR Code", text);
}

}  // namespace

// Called by the engine and also directly by `start_audio_engine` when the library does not load.
// It returns 1 on every path; a zero code or an unlisted bit shows no box.
int32_t FS2AUDIO_CALL audio_error_callback(int32_t error_bit, int32_t error_code) {
    if (error_code == 0) return 1;
    const ErrorBox* box = nullptr;
    for (const ErrorBox& candidate : kErrorBoxes) {
        if (candidate.error_bit == error_bit) box = &candidate;
    }
    if (box == nullptr) return 1;
    const auto code = static_cast<uint32_t>(error_code);
    char text[512];
    // The formats are this table's own, each with one %x.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    std::snprintf(text, sizeof(text), box->text, code);
#pragma GCC diagnostic pop
    plat::message_box(box->title, text);
    show_error_table_entry(code);
    return 1;
}

// All three paths or none: if one does not fit, the whole array is cleared. The longest suffix,
// "\Sound\FWPanelSound.xgs", has 23 characters, so a root of 232 fits with its terminator and one
// of 233 fails. An empty root is accepted and gives paths that begin with "\Sound".
bool build_sound_bank_paths(const char* root, char (&paths)[3][256]) {
    for (uint32_t i = 0; i < 3; ++i) {
        const int written = std::snprintf(paths[i], sizeof(paths[i]), "%s\\Sound\\%s", root, kBankFiles[i]);
        if (written < 0 || static_cast<size_t>(written) >= sizeof(paths[i])) {
            std::memset(paths, 0, sizeof(paths));
            return false;
        }
    }
    return true;
}

int32_t start_audio_engine() {
    // Set before anything can fail, so a failed start is not repeated by a later gauge call.
    audio_state.audio_init_attempted = 1;
    find_sim_version();
    read_sim_root_path();
    if (!build_sound_bank_paths(simulator.sim_root_path, audio_state.sound_bank_paths)) {
        plat::set_last_error(plat::kErrorInvalidParameter);
        return 0;
    }
    uint16_t wide[3][256];
    for (uint32_t i = 0; i < 3; ++i) widen(audio_state.sound_bank_paths[i], wide[i]);

    void* library = plat::load_library(fs2audio::kLibraryName);
    if (library == nullptr) {
        // The error number is fetched before any other platform call can replace it. Bit 0 selects
        // the box for a library that did not load.
        audio_error_callback(0, static_cast<int32_t>(plat::get_last_error()));
        return 0;
    }
    // The bound slots point into this library, so it has to stay loaded as long as they are in
    // use.
    audio_state.audio_library = library;
    bind_entry_points(library);
    return audio_functions.initialize_audio_engine(wide[0], wide[1], wide[2], audio_error_callback);
}

// Other services are ignored, and so is the result of the start: a failure does not reach the
// gauge's caller.
void fs2crew_audio_gauge_callback(gauge::GaugeHeader*, int32_t service, uintptr_t) {
    if (service != gauge::kPreInitialize || audio_state.audio_init_attempted != 0) return;
    start_audio_engine();
}

namespace {
// The gauge draws nothing and takes no clicks.
const gauge::MouseRect kFs2crewAudioMouse[] = {
    {gauge::MouseRectType::End, 0, 0, 0, 0, gauge::kCursorNone, nullptr, 0, nullptr, 0},
};
}  // namespace

gauge::GaugeHeader fs2crew_audio_gauge = {
    gauge::kGaugeHeaderVersion,
    "fs2crew_audio",
    nullptr,
    kFs2crewAudioMouse,
    fs2crew_audio_gauge_callback,
    1,
    1,
    nullptr,
    nullptr,
};

}  // namespace jet

// Run-time library loading (only the audio library exists here) and the per-thread last error.
#include <dlfcn.h>
#include <strings.h>

#include <algorithm>
#include <string>

#include "platform/native/internal.h"
#include "platform/standin.h"

namespace plat {
namespace {

constexpr const char* kAudioLibraryName = "FS2AUDIO.DLL";

struct LibraryState {
    std::string audio_path{};
    void* audio_handle = nullptr;
    standin::AudioConfig audio_config{};
    std::vector<standin::AudioCall> audio_log{};
    uint32_t last_audio_handle = 0;
};
LibraryState library_state;

thread_local uint32_t last_error = 0;

// The name the caller asked for without any folder part, as Windows matches a loaded module.
const char* base_name(const char* name) {
    const char* base = name;
    for (const char* p = name; *p; ++p) {
        if (*p == '\\' || *p == '/' || *p == ':') base = p + 1;
    }
    return base;
}

}  // namespace

uint32_t get_last_error() {
    return last_error;
}
void set_last_error(uint32_t code) {
    last_error = code;
}

void* load_library(const char* name) {
    if (name == nullptr || strcasecmp(base_name(name), kAudioLibraryName) != 0 ||
        library_state.audio_config.mode == standin::AudioMode::Absent || library_state.audio_path.empty()) {
        set_last_error(kErrorModNotFound);
        return nullptr;
    }
    if (library_state.audio_handle == nullptr) {
        library_state.audio_handle = dlopen(library_state.audio_path.c_str(), RTLD_NOW | RTLD_LOCAL);
    }
    if (library_state.audio_handle == nullptr) {
        set_last_error(kErrorModNotFound);
        return nullptr;
    }
    return library_state.audio_handle;
}

void* get_proc_address(void* library, const char* name) {
    if (library == nullptr || name == nullptr || library != library_state.audio_handle) {
        set_last_error(kErrorModNotFound);
        return nullptr;
    }
    const auto& missing = library_state.audio_config.missing_entries;
    if (std::find(missing.begin(), missing.end(), name) != missing.end()) {
        set_last_error(kErrorProcNotFound);
        return nullptr;
    }
    void* entry = dlsym(library, name);
    if (entry == nullptr) set_last_error(kErrorProcNotFound);
    return entry;
}

namespace standin {

AudioConfig& audio_config() {
    return library_state.audio_config;
}

void set_audio_library_path(const std::string& path) {
    if (path != library_state.audio_path) library_state.audio_handle = nullptr;
    library_state.audio_path = path;
}

std::vector<AudioCall>& audio_log() {
    return library_state.audio_log;
}

uint32_t next_audio_handle() {
    ++library_state.last_audio_handle;
    if (library_state.last_audio_handle == 0) ++library_state.last_audio_handle;
    return library_state.last_audio_handle;
}

}  // namespace standin

// The library stays loaded (it is never unloaded on Windows either) and its path stays set: the
// host sets it once and reset only puts the audio library's behaviour back to its defaults.
void native::reset_library() {
    library_state.audio_config = {};
    library_state.audio_log.clear();
    library_state.last_audio_handle = 0;
    last_error = 0;
}

}  // namespace plat

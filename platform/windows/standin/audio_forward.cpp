// The audio stand-in library's view of the audio set-up and log on Windows: they live in the
// host program (deck.exe), which exports them.
#include <windows.h>

#include "platform/standin.h"

namespace plat::standin {
namespace {

template <class Fn>
Fn host_entry(const char* name) {
    return reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA(nullptr), name)));
}

// Without the host program (some other process loaded the library) the calls go to a log here.
struct Fallback {
    AudioConfig config{};
    std::vector<AudioCall> log{};
    uint32_t handle = 0;
};
Fallback fallback;

}  // namespace

AudioConfig& audio_config() {
    static const auto entry = host_entry<AudioConfig* (*)()>("deck_audio_config");
    return entry ? *entry() : fallback.config;
}

std::vector<AudioCall>& audio_log() {
    static const auto entry = host_entry<std::vector<AudioCall>* (*)()>("deck_audio_log");
    return entry ? *entry() : fallback.log;
}

uint32_t next_audio_handle() {
    static const auto entry = host_entry<uint32_t (*)()>("deck_next_audio_handle");
    return entry ? entry() : ++fallback.handle;
}

}  // namespace plat::standin

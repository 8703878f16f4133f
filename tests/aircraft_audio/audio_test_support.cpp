// Set-up shared by the sound tests.
#include "audio_test_support.h"

#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/audio.h"
#include "aircraft/core/module.h"

namespace audio_test {

void AudioTest::SetUp() {
    plat::standin::reset();
    char pattern[] = "/tmp/aircraft_audio_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root_ = pattern;
    plat::standin::set_sim_root(root_);
    plat::standin::set_audio_library_path(std::string(DECK_MODULE_DIR) + "/fs2audio.so");
    jet::audio_state = {};
    jet::audio_functions = {};
    for (uint32_t& stream : jet::audio_streams) stream = 0;
    jet::sound_enabled = 1;
    jet::volume_settings = {};
    jet::simulator = {};
}

void AudioTest::TearDown() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

gauge::GaugeHeader* AudioTest::audio_gauge() {
    // The list ends with a null pointer, which is the loop's only bound.
    for (gauge::GaugeHeader* const* g = Linkage.gauges; *g != nullptr; ++g) {
        if (std::strcmp((*g)->name, "fs2crew_audio") == 0) return *g;
    }
    return nullptr;
}

void AudioTest::send(int32_t service) {
    gauge::GaugeHeader* gauge = audio_gauge();
    // A failed ASSERT returns from this helper only; the calling test goes on.
    ASSERT_NE(gauge, nullptr);
    gauge->callback(gauge, service, 0);
}

void AudioTest::write_file(const std::string& relative, const std::string& content) const {
    const std::filesystem::path path = std::filesystem::path(root_) / relative;
    // Parent folders are made first, because opening the stream does not create them.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

void AudioTest::install_fsx(const std::string& setup_path_bytes) const {
    write_file("fsx.exe", "");
    // No terminator is added here; callers who want one pass the text through sz().
    plat::standin::set_registry_value(kFsxKey, "SetupPath", setup_path_bytes);
}

std::vector<plat::standin::AudioCall> AudioTest::calls(const std::string& entry) {
    // Returns copies, so the result stays valid when the log is cleared later.
    std::vector<plat::standin::AudioCall> found;
    for (const auto& call : plat::standin::audio_log()) {
        if (call.entry == entry) found.push_back(call);
    }
    return found;
}

std::vector<std::string> AudioTest::entries() {
    std::vector<std::string> names;
    for (const auto& call : plat::standin::audio_log()) names.push_back(call.entry);
    return names;
}

}  // namespace audio_test

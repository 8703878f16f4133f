// Fuzz target: the install-folder value the sound engine start reads from the registry (any bytes,
// terminated or not), under both simulators, and the bank and error-table paths built from it.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/audio.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

struct Simulator {
    const char* folder;  // below the scratch folder: the simulator folder of this simulator
    const char* exe;
    const char* key;
    const char* value_name;
    int32_t version;
};

constexpr Simulator kSimulators[] = {
    {"fsx", "fsx.exe", "Software\\Microsoft\\Microsoft Games\\Flight Simulator\\10.0", "SetupPath", 10},
    {"fs9", "fs9.exe", "Software\\Microsoft\\Microsoft Games\\Flight Simulator\\9.0", "EXE Path", 9},
};

bool terminated_within(const char* text, size_t size) {
    return std::memchr(text, '\0', size) != nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Each simulator folder holds its program and an error table, so that a value naming the
    // folder itself (empty, ".", "\") reaches the table.
    for (const Simulator& sim : kSimulators) {
        fuzz::write_file(std::string(sim.folder) + "/" + sim.exe, "");
        fuzz::write_file(std::string(sim.folder) + "/gauges/syserrors.ini",
                         "[Errors]\n126=ERROR_MOD_NOT_FOUND*The specified module could not be found.\n");
        fuzz::make_folder(std::string(sim.folder) + "/Sound");
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string value(reinterpret_cast<const char*>(data), size);
    for (const Simulator& sim : kSimulators) {
        fuzz::fresh_platform(sim.folder);
        plat::standin::audio_config().mode = plat::standin::AudioMode::Absent;
        plat::standin::set_registry_value(sim.key, sim.value_name, value);
        jet::reset_aircraft_state();
        jet::audio_state = {};
        jet::audio_functions = {};

        FUZZ_CHECK(jet::start_audio_engine() == 0);
        FUZZ_CHECK(jet::simulator.sim_version == sim.version);
        const char* root = jet::simulator.sim_root_path;
        FUZZ_CHECK(terminated_within(root, sizeof jet::simulator.sim_root_path));
        // The folder is the value less one trailing backslash when it was taken, else empty.
        const std::string taken = value.substr(0, value.find('\0'));
        const std::string folder = root;
        FUZZ_CHECK(
            folder.empty() || folder == taken ||
            (taken.size() == folder.size() + 1 && taken.back() == '\\' && taken.rfind(folder, 0) == 0));
        for (const auto& path : jet::audio_state.sound_bank_paths) {
            FUZZ_CHECK(terminated_within(path, sizeof path));
        }
        // The library is missing: its box, and the table's entry when the folder leads to it.
        const auto& boxes = plat::standin::message_boxes();
        FUZZ_CHECK(!boxes.empty() && boxes.front().title == "FS2AUDIO.DLL Failed to Load.");
        FUZZ_CHECK(boxes.size() <= 2);
    }
    return 0;
}

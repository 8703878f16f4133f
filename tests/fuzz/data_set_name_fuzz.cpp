// Fuzz target: the Config gauge's parameter string from the panel file (the data set name), handed
// to the core at the gauge's pre-install, and the state and snapshot paths built from it.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "host/gauge.h"
#include "ins/computer/unit.h"
#include "ins/panels/config_gauge.h"
#include "ins/panels/data_set_name.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int32_t GAUGE_STDCALL DllMain(void* module, uint32_t reason, void* reserved);

namespace {

// A path the core built: terminated in its buffer, without a climb, below the data folder once
// resolved, and ending in `extension` unless it is the default.
void check_path(const char (&path)[256], const std::string& name, bool taken, const char* fallback,
                const char* extension) {
    FUZZ_CHECK(std::memchr(path, '\0', sizeof path) != nullptr);
    const std::string p = path;
    FUZZ_CHECK(p == (taken ? std::string(kDataFolder) + name + extension : std::string(fallback)));
    FUZZ_CHECK(p.find("..\\") == std::string::npos && p.find("\\..") == std::string::npos);
    const std::string resolved = plat::standin::resolve_path(p);
    FUZZ_CHECK(resolved.rfind(fuzz::scratch_root() + "/ruvo/", 0) == 0);
    FUZZ_CHECK(resolved.find('/', fuzz::scratch_root().size() + 6) == std::string::npos);
}

// The gauge runs its body under the fault guard, which would take a processor fault in the core
// for a recorded INS fault; the body must reach its last call instead.
bool load_reached = false;
int ProbeLoad() {
    load_reached = true;
    return kConfigCoreEntries.StateFileLoad();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::fresh_platform();
    fuzz::make_folder("ruvo");
    DllMain(nullptr, gauge::kProcessAttach, nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string name = fuzz::c_string(data, size);
    // The host's copy of the string, exactly as long as it is, so a read past it is seen.
    const auto parameters = std::make_unique<char[]>(name.size() + 1);
    std::memcpy(parameters.get(), name.c_str(), name.size() + 1);

    ins_state.ConfigInstalled = 0;
    data_set_names = {};
    config_entries = {kConfigCoreEntries.SetDataFileNames, ProbeLoad, kConfigCoreEntries.UnitFrame};
    load_reached = false;
    gauge::GaugeHeader placed = config_gauge;
    placed.parameters = parameters.get();
    placed.callback(&placed, gauge::kPreInstall, 0);

    FUZZ_CHECK(ins_state.ConfigInstalled == 1 && load_reached);
    const bool accepted = DataSetNameAccepted(parameters.get());
    FUZZ_CHECK(!accepted || name.size() <= kDataSetNameMaxChars);
    FUZZ_CHECK(data_set_names.Refused == (name.empty() || accepted ? 0u : 1u));
    check_path(ins_state.StatePath, name, accepted, ".\\ruvo\\default.isd", ".Isd");
    check_path(ins_state.SnapshotPath, name, accepted, ".\\ruvo\\default.iss", ".Ird");
    return 0;
}

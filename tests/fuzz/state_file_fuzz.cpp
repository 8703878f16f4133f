// Fuzz target: the INS state file (".\ruvo\default.isd"), loaded as the Config gauge's first
// pre-install loads it, then saved and loaded again, and a few frames of every unit flown on it.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "host/gauge.h"
#include "ins/computer/codes.h"
#include "ins/computer/state_file.h"
#include "ins/computer/unit.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/fuzz/ins_frames.h"

extern "C" int32_t GAUGE_STDCALL DllMain(void* module, uint32_t reason, void* reserved);

namespace {

InsStateBlock loaded_module;

bool OnlyFileCode(uint32_t code) {
    for (const InsUnit& u : ins_state.Units) {
        for (uint32_t c = 80; c <= 87; ++c) {
            if ((CodeKind(u, 8, c) != 0) != (c == code)) return false;
        }
    }
    return true;
}

// What a load promises about every unit: selectors in range and numbers the units can run on.
void CheckUnit(const InsUnit& u) {
    FUZZ_CHECK(u.Brightness >= 0 && u.Brightness <= 4);
    FUZZ_CHECK(u.DataSelector <= 7 && u.WpDmeNumber <= 9 && u.AutoMan <= 1);
    FUZZ_CHECK(std::isfinite(u.BatteryVolts) && u.BatteryVolts >= 0.0 && u.BatteryVolts <= 28.0);
    for (const double* p : {u.StoredPosition, u.RawPosition, u.PresentPosition, u.Waypoints[0]}) {
        FUZZ_CHECK(std::isfinite(p[0]) && std::isfinite(p[1]));
        FUZZ_CHECK(p[0] == u.RawPosition[0] && p[1] == u.RawPosition[1]);
    }
    for (const auto& s : u.DmeStations) FUZZ_CHECK(std::isfinite(s[0]) && std::isfinite(s[1]));
    FUZZ_CHECK(u.StateFileWord0 == 10);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::fresh_platform();
    fuzz::make_folder("ruvo");
    fuzz::install_ins_host();
    DllMain(nullptr, gauge::kProcessAttach, nullptr);
    loaded_module = ins_state;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ins_state = loaded_module;
    fuzz::write_file("ruvo/default.isd", data, size);
    SetDataFileNames(nullptr);
    const int result = StateFileLoad();

    if (size < kStateFileBytes) {
        FUZZ_CHECK(result == 1 && ins_state.FileErrorFlag == 1 && OnlyFileCode(82));
        for (const InsUnit& u : ins_state.Units) FUZZ_CHECK(u.BatteryVolts == 28.0);
        return 0;
    }
    FUZZ_CHECK(result == 0 && ins_state.FileErrorFlag == 0 && OnlyFileCode(0));
    uint32_t word1;
    std::memcpy(&word1, data + 4, sizeof word1);
    for (const InsUnit& u : ins_state.Units) {
        CheckUnit(u);
        FUZZ_CHECK(u.StateFileWord1 == word1);
    }

    // What was loaded is what the unload keeps: saved and loaded again, nothing changes.
    InsUnit first[kUnitCount];
    std::memcpy(first, ins_state.Units, sizeof first);
    FUZZ_CHECK(StateFileSave() == 0);
    FUZZ_CHECK(StateFileLoad() == 0 && OnlyFileCode(0));
    // A seed drawn as 0 is drawn again at the next load.
    for (int i = 0; i < kUnitCount; ++i) {
        InsUnit& u = ins_state.Units[i];
        if (first[i].RandomSeed1 == 0) u.RandomSeed1 = 0;
        if (first[i].RandomSeed2 == 0) u.RandomSeed2 = 0;
        if (first[i].RandomSeed3 == 0) u.RandomSeed3 = 0;
    }
    FUZZ_CHECK(std::memcmp(first, ins_state.Units, sizeof first) == 0);

    // The units start and run on what was loaded.
    fuzz::run_ins_frames(8);
    for (const InsUnit& u : ins_state.Units) {
        FUZZ_CHECK(std::isfinite(u.BatteryVolts) && u.BatteryVolts >= 0.0 && u.BatteryVolts <= 28.0);
        FUZZ_CHECK(std::isfinite(u.PresentPosition[0]) && std::isfinite(u.PresentPosition[1]));
    }
    return 0;
}

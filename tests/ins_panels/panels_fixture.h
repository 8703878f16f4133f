// Common set-up of the INS panel tests: a fresh platform stand-in, the module loaded through its
// library entry without host services, and the panel state back at its load-time values.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "host/gauge.h"
#include "ins/computer/codes.h"
#include "ins/computer/host_bridge.h"
#include "ins/computer/lifecycle.h"
#include "ins/computer/modes.h"
#include "ins/computer/unit.h"
#include "ins/panels/config_gauge.h"
#include "ins/panels/data_set_name.h"
#include "ins/panels/guarded_callbacks.h"
#include "platform/standin.h"

extern "C" int32_t GAUGE_STDCALL DllMain(void* module, uint32_t reason, void* reserved);

namespace panels_test {

// A real processor fault: an invalid memory read the sanitizers do not intercept.
__attribute__((noinline, no_sanitize("undefined", "address"))) inline int ReadInvalidMemory() {
    volatile int* volatile p = nullptr;
    return *p;
}

class InsPanelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::standin::reset();
        // The host's main window, on which the module sets its PC keyboard up at load.
        plat::standin::register_window("FS98MAIN", 0x10010);
        // A simulator folder of the test's own with an empty card folder: the module lists its
        // data cards at load, and a missing card folder would be recorded as a code.
        std::string tmpl = (std::filesystem::temp_directory_path() / "ins_panels_XXXXXX").string();
        if (mkdtemp(tmpl.data()) != nullptr) {
            sim_root_ = tmpl;
            std::error_code ignored;
            std::filesystem::create_directories(sim_root_ + "/Ruvo/Adeu", ignored);
            plat::standin::set_sim_root(sim_root_);
        }
        config_state = {};
        config_entries = kConfigCoreEntries;
        callback_guard = {};
        data_set_names = {};
        ImportTable.panels = nullptr;  // no host services: host values read as 0
        DllMain(nullptr, gauge::kProcessAttach, nullptr);
    }
    void TearDown() override {
        ImportTable.panels = nullptr;
        DllMain(nullptr, gauge::kProcessDetach, nullptr);
        config_entries = kConfigCoreEntries;
        std::error_code ignored;
        if (!sim_root_.empty()) std::filesystem::remove_all(sim_root_, ignored);
    }

    std::string sim_root_;

    static InsUnit& Unit(uint32_t id) { return *UnitById(id); }

    // Every unit's three right-display change counters, unit 1 slot 0 first.
    static std::vector<uint32_t> RightCounters() {
        std::vector<uint32_t> counts;
        for (const InsUnit& u : ins_state.Units) {
            for (uint32_t c : u.RightDisplay.ChangeCount) counts.push_back(c);
        }
        return counts;
    }

    // The mode knob turned from OFF to STBY: through the mode machine when it takes the step, else
    // what its STANDBY entry does to the run state.
    static void TurnOffToStandby(InsUnit& u) {
        u.KnobPosition = static_cast<int32_t>(kModeStandby);
        if (ModeStep(u, +1) == 1 && ins_state.RunFlag) return;
        SystemStart(u);
        ins_state.RunFlag = 1;
        u.OperatingMode = kModeStandby;
    }
};

}  // namespace panels_test

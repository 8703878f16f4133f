// Common set-up of the INS core tests: a fresh platform stand-in and fake host, the module
// loaded through its library entry, and raw access to the shared block as a reader sees it.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>

#include "ins/computer/shared_block.h"
#include "ins/computer/unit.h"
#include "platform/standin.h"
#include "tests/ins/fake_host.h"

namespace ins_test {

constexpr uint32_t kArea = 3572;
// Offsets inside a unit area.
constexpr uint32_t kHeadingDriveRequest = 1;
constexpr uint32_t kCoupleRequest = 2;
constexpr uint32_t kPresent = 2052;
constexpr uint32_t kOn = 2053;
constexpr uint32_t kUpdateFlag = 2054;
constexpr uint32_t kTest = 2056;
constexpr uint32_t kHeadingDrive = 2057;
constexpr uint32_t kCoupled = 2058;
constexpr uint32_t kWarn = 2060;
constexpr uint32_t kAlert = 2061;
constexpr uint32_t kSteerHeading = 2068;
constexpr uint32_t kLockWord = 2072;
constexpr uint32_t kSteerValid = 2076;
constexpr uint32_t kSteer0 = 2080;
constexpr uint32_t kMode = 2128;
constexpr uint32_t kStatusNumber = 2132;
constexpr uint32_t kCodes = 2136;
constexpr uint32_t kWindTrack = 2496;
constexpr uint32_t kClientCallback = 3568;
// Block-wide bytes.
constexpr uint32_t kBatParallelRequest = 7144;
constexpr uint32_t kBatParallelState = 9199;

inline uint32_t AreaOffset(uint32_t unit_id, uint32_t field) {
    return kArea * (unit_id - 1) + field;
}

// A fresh simulator folder below the system's temporary folder, holding an empty card folder, set
// as the platform's simulator folder; its native path.
inline std::string MakeSimRoot() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "ins_test_XXXXXX").string();
    if (mkdtemp(tmpl.data()) == nullptr) return {};
    std::error_code ignored;
    std::filesystem::create_directories(tmpl + "/Ruvo/Adeu", ignored);
    plat::standin::set_sim_root(tmpl);
    return tmpl;
}

inline void RemoveSimRoot(const std::string& root) {
    std::error_code ignored;
    if (!root.empty()) std::filesystem::remove_all(root, ignored);
}

class InsCoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::standin::reset();
        // The host's main window, on which the module sets its PC keyboard up at load.
        plat::standin::register_window("FS98MAIN", 0x10010);
        // A simulator folder of the test's own with an empty card folder: the module lists its
        // data cards at load, and a missing card folder would be recorded as a code.
        sim_root_ = ins_test::MakeSimRoot();
        fake_host::install();
    }
    void TearDown() override {
        if (attached_) Detach();
        plat::standin::set_sleep_hook(nullptr);
        fake_host::remove();
        plat::standin::reset();  // frees what a test's own client left mapped
        ins_test::RemoveSimRoot(sim_root_);
    }

    void Attach() {
        DllMain(nullptr, gauge::kProcessAttach, nullptr);
        attached_ = true;
    }
    void Detach() {
        DllMain(nullptr, gauge::kProcessDetach, nullptr);
        attached_ = false;
    }

    static uint8_t* Block() { return plat::standin::mapping_memory(kShmName); }
    static uint32_t References() { return plat::standin::mapping_references(kShmName); }

    template <class T>
    static T Read(uint32_t offset) {
        T v;
        std::memcpy(&v, Block() + offset, sizeof v);
        return v;
    }
    template <class T>
    static void Write(uint32_t offset, T v) {
        std::memcpy(Block() + offset, &v, sizeof v);
    }
    static uint8_t Byte(uint32_t unit_id, uint32_t field) { return Block()[AreaOffset(unit_id, field)]; }
    static void SetByte(uint32_t unit_id, uint32_t field, uint8_t v) {
        Block()[AreaOffset(unit_id, field)] = v;
    }
    static double Steer(uint32_t unit_id, int index) {
        return Read<double>(AreaOffset(unit_id, kSteer0 + 8 * static_cast<uint32_t>(index)));
    }

    static InsUnit& Unit(uint32_t id) { return *UnitById(id); }
    // A unit whose MSU is on a panel and which computes (in STANDBY with the heater still running,
    // so its update changes nothing else).
    static InsUnit& ComputingUnit(uint32_t id) {
        // Engine 1 runs, so the unit has AC power.
        fake_host::state().vars[267] = 2;
        fake_host::state().vars[566] = 1;
        InsUnit& u = Unit(id);
        u.BatteryVolts = 28.0;
        u.PowerState = 1;
        u.Present = 1;
        u.UnitActive = 1;
        u.ComputeActive = 1;
        u.OperatingMode = kModeStandby;
        u.HeaterDone = 0;
        u.HeaterEndTick = 1000000;
        return u;
    }

    std::string sim_root_;
    bool attached_ = false;
};

}  // namespace ins_test

// What the host-side INS tests share: the INS modules loaded through the stand-in host with the
// units on AC power, and the shared block read as a reader in another module sees it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "host/gauge.h"
#include "host/host.h"
#include "ins/computer/host_vars.h"
#include "ins/shared_block_layout.h"
#include "platform/standin.h"

namespace ins_host {

constexpr const char* kBlockName = kShmName;
constexpr uint32_t kArea = 3572;  // bytes of one unit's area
constexpr uint32_t kMode = 2128;  // the unit's operating mode, 32-bit

// Loads `module` ("inscx" or "ins") with two engines, the first running, on a standard day.
inline void LoadWithAcPower(const std::string& module) {
    ASSERT_GE(host::load_module(module), 0) << host::last_error();
    host::set_var(kVarEngineCount, 2);
    host::set_var(kVarEngineRunning[0], 1);
    host::set_var(kVarOutsideAirTempC, 15.0);
}

inline uint8_t* Block() {
    return plat::standin::mapping_memory(kBlockName);
}
inline uint8_t Byte(uint32_t unit, uint32_t field) {
    return Block()[kArea * (unit - 1) + field];
}
inline int32_t Mode(uint32_t unit = 1) {
    int32_t v;
    std::memcpy(&v, Block() + kArea * (unit - 1) + kMode, sizeof v);
    return v;
}

constexpr char kMsuRight[] = "Rotate ModeSelector Knob one position to the RIGHT";
constexpr char kMsuPull[] = "Pull ModeSelector Knob";
constexpr char kDataSelIncr[] = "Increment DataSelector Knob";
constexpr double kHeaterAt15C = 145.0;  // seconds of heater time before a unit may align

inline void Click(int placement, const char* tooltip, uint32_t event = gauge::kMouseLeftSingle) {
    ASSERT_TRUE(host::mouse_tooltip(placement, tooltip, event)) << host::last_error();
}
inline void Seconds(double s) {
    host::run_frames(static_cast<uint32_t>(s * 18.0 + 0.5));
}
// The knob to STBY; the unit lights at its next update, within the Config gauge's rotation.
inline void Standby(int msu) {
    Click(msu, kMsuRight);
    host::run_frames(6);
}
// Unit 1 from OFF through the heater period to ALIGN, the data selector of its CDU at POS.
inline void AlignUnit1(int msu1, int cdu1) {
    Standby(msu1);
    Click(msu1, kMsuPull);
    Click(msu1, kMsuRight);
    Seconds(kHeaterAt15C + 3.0);
    ASSERT_EQ(Mode(1), 2);
    for (int i = 0; i < 3; ++i) Click(cdu1, kDataSelIncr);
    host::frame();
}

// CDU element numbers, depth-first from the background.
enum : int {
    kLeft = 1,
    kLeftN = 2,
    kLeftS = 3,
    kLeftUDot1 = 4,
    kLeftLDot2 = 7,
    kRight = 8,
    kRightE = 9,
    kRightW = 10,
    kRightUDot1 = 11,
    kRightLDot2 = 14,
    kFromTo = 15,
    kHold = 16,
    kRemote = 17,
    kInsert = 18,
    kAlert = 19,
    kBattery = 20,
    kWarn = 21,
    kWpChg = 22,
    kThumbDigit = 23,
    kRibs = 24,
    kDataSel = 25,
    kAutoMan = 26,
    kKeypad = 27,
    kKbd = 28,
};
constexpr int kLit = 4;
constexpr int kNone = -1;

constexpr char kKbdButton[] = "Toggle ON/OFF PC Keyboard Mode";

// A panel of the build named by the test's parameter: the Config gauge on window 1 and both MSUs
// on window 2, the aircraft parked (the present position may be keyed). The test places its
// CDUs from window 3 on and then opens the windows.
class PanelHost : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        host::reset();
        module_ = std::string(GetParam());
        ASSERT_NO_FATAL_FAILURE(LoadWithAcPower(module_));
        host::set_var(kVarOnGround, 1);
        ASSERT_GE(host::place_gauge(1, module_ + "!Config"), 0);
        msu1_ = Place(2, "MSU1");
        msu2_ = Place(2, "MSU2");
    }
    void TearDown() override { host::reset(); }

    int Place(int window, const char* gauge) {
        const int p = host::place_gauge(window, module_ + "!" + gauge);
        EXPECT_GE(p, 0) << host::last_error();
        return p;
    }
    // Opens windows 1 to `last` and runs one frame.
    static void OpenWindows(int last) {
        for (int w = 1; w <= last; ++w) host::open_window(w);
        host::frame();
    }
    static std::string Text(int placement, int element) { return host::element_text(placement, element); }
    static int Image(int placement, int element) { return host::element_image(placement, element); }
    void AlignUnit1() { ins_host::AlignUnit1(msu1_, cdu1_); }

    std::string module_;
    int msu1_ = -1;
    int msu2_ = -1;
    int cdu1_ = -1;
};

}  // namespace ins_host

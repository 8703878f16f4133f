// What the host-side INS tests share: the INS modules loaded through the stand-in host with the
// units on AC power, and the shared block read as a reader in another module sees it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "host/gauge.h"
#include "host/host.h"
#include "ins/shared_block_layout.h"
#include "platform/standin.h"

namespace ins_host {

constexpr const char* kBlockName = kShmName;
constexpr uint32_t kArea = 3572;  // bytes of one unit's area
constexpr uint32_t kMode = 2128;  // the unit's operating mode, 32-bit

// Loads `module` ("inscx" or "ins") with two engines, the first running, on a standard day.
inline void LoadWithAcPower(const std::string& module) {
    ASSERT_GE(host::load_module(module), 0) << host::last_error();
    host::set_var(267, 2);
    host::set_var(566, 1);
    host::set_var(341, 15.0);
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

}  // namespace ins_host

// What the host-side INS tests share: the INS modules loaded through the stand-in host with the
// units on AC power, and the shared block read as a reader in another module sees it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "host/host.h"
#include "platform/standin.h"

namespace ins_host {

constexpr char kBlockName[] = "_Ruvo150";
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

}  // namespace ins_host

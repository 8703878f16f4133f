// Frames of the systems gauge with an outside program at the command and brake offsets, and the
// hydraulic pressures the brakes see held at chosen values.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "aircraft/core/aircraft_state.h"
#include "tests/aircraft/frame_fixture.h"

namespace ext_test {

constexpr uint32_t kCommandByte = 0x6D11;
constexpr uint32_t kLeftBrakeCommand = 0x6D12;
constexpr uint32_t kRightBrakeCommand = 0x6D13;
constexpr uint32_t kParkingBrake = 0x0BC8;
constexpr uint32_t kRightBrake = 0x0C00;
constexpr uint32_t kLeftBrake = 0x0C01;
constexpr uint32_t kToeBrakes = 0x0BC4;
constexpr uint32_t kAutothrottleArm = 0x0810;
constexpr uint32_t kAutopilotOff = 65791;
constexpr uint32_t kBrakeKey = 65588;

struct Write {
    uint32_t exchange;
    uint32_t size;
    uint32_t value;  // little-endian, of the write's size
};

class ExternalCommands : public Frame {
protected:
    void SetUp() override {
        Frame::SetUp();
        fake::set_var(jet::HostVar::kOnGround, 1);
        plat::standin::clear_fsuipc_log();
    }

    // Frames with system A and B at the pressures set here (the hydraulic pass runs after the brake
    // pass and would otherwise bring the parked aircraft's pressures in).
    void step(int count = 1) {
        for (int i = 0; i < count; ++i) {
            jet::hydraulics.hydraulic_pressure[0] = system_a_psi;
            jet::hydraulics.hydraulic_pressure[1] = system_b_psi;
            update();
        }
    }

    // What the outside program writes and reads.
    void post(uint8_t code) { poke<uint8_t>(kCommandByte, code); }
    static uint8_t byte_at(uint32_t offset) { return plat::standin::fsuipc_space()[offset]; }

    static std::vector<Write> writes_to(uint32_t offset) {
        std::vector<Write> writes;
        for (const auto& r : plat::standin::fsuipc_log()) {
            if (!r.write || r.offset != offset) continue;
            uint32_t value = 0;
            std::memcpy(&value, r.data.data(), r.size < 4 ? r.size : 4);
            writes.push_back({r.exchange, r.size, value});
        }
        return writes;
    }

    int32_t system_a_psi = 3000;
    int32_t system_b_psi = 3000;
};

}  // namespace ext_test

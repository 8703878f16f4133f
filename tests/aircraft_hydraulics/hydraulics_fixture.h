// A fixture that runs the hydraulic pass on its own, from the pre-install values of a parked
// aircraft, with the host reached through a recording panel table and FSUIPC through the platform
// stand-in's offset space.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/fsuipc_link.h"
#include "aircraft/core/host_link.h"
#include "aircraft/core/system_passes.h"
#include "platform/standin.h"
#include "tests/aircraft/fake_panel.h"

namespace hyd_test {

constexpr uint32_t kYawDamperOn = 66069;
constexpr uint32_t kYawDamperOff = 66070;

// Indices of hydraulic_pressure.
constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kStandby = 2;
constexpr int kEngine1 = 3;
constexpr int kEngine2 = 4;
constexpr int kElectric1 = 5;
constexpr int kElectric2 = 6;

class Hydraulics : public ::testing::Test {
protected:
    void SetUp() override {
        plat::standin::reset();
        jet::reset_aircraft_state();
        fake::install();
        jet::fsuipc_open_link();
        parked_with_pressure();
        fake::set_var(jet::HostVar::kOnGround, 1);  // on the ground
        fake::set_var(jet::HostVar::kEngine1N2Percent, 0);
        fake::set_var(jet::HostVar::kEngine2N2Percent, 0);
        jet::air.on_ground = 1;
    }

    // Pre-install on the ground: everything at 3000 but standby, engine pumps switched on, electric
    // pumps off; battery bus live, no generator or DC bus.
    static void parked_with_pressure() {
        jet::HydraulicState& h = jet::hydraulics;
        h.hydraulic_pump_switch[0] = h.hydraulic_pump_switch[1] = 1;
        for (int i = 0; i < 7; ++i) h.hydraulic_pressure[i] = i == kStandby ? 0 : 3000;
        for (int i = 0; i < 4; ++i) h.hydraulic_pump_target[i] = 3000;
        h.hydraulic_quantity[0] = 90.0;
        h.hydraulic_quantity[1] = 90.0;
        h.hydraulic_quantity[2] = 100.0;
        jet::electrical.lamp_bus_volts = 28;
    }

    // Every pressure and target at 0, as a long-parked aircraft has it.
    static void depressurised() {
        jet::HydraulicState& h = jet::hydraulics;
        for (int32_t& psi : h.hydraulic_pressure) psi = 0;
        for (int32_t& target : h.hydraulic_pump_target) target = 0;
    }

    // DC power on both sides: generator buses, DC buses and transfer bus 1.
    static void dc_power() {
        jet::ElectricalState& e = jet::electrical;
        e.dc_bus_1_volts = e.dc_bus_2_volts = 28;
        e.bus_3_volts = e.bus_5_volts = 28;
        e.instrument_bus_1_volts = 28;
    }

    // System B kept up by electric pump 1 (with DC power).
    static void electric_pump_1_on() {
        dc_power();
        jet::hydraulics.hydraulic_pump_switch[2] = 1;
    }

    // One update in `phase` as the systems gauge runs it: the frame's refresh of the tokens the
    // pass reads, then the pass.
    void update_in(uint8_t phase) {
        for (jet::HostVar var : {jet::HostVar::kOnGround, jet::HostVar::kYawDamperOn,
                                 jet::HostVar::kSpoilersPosition, jet::HostVar::kTrailingEdgeFlaps,
                                 jet::HostVar::kEngine1N2Percent, jet::HostVar::kEngine2N2Percent})
            jet::refresh_host_value(var);
        jet::frame.frame_phase = phase;
        jet::air.on_ground = jet::host_value(jet::HostVar::kOnGround) != 0.0 ? 1 : 0;
        jet::hydraulics_pass();
    }
    // One hydraulic pass (an update in phase 12).
    void pass(int count = 1) {
        for (int i = 0; i < count; ++i) update_in(12);
    }

    static uint8_t status() { return plat::standin::fsuipc_space()[0x32F8]; }
    static uint8_t disconnect_byte() { return plat::standin::fsuipc_space()[0x310A]; }

    // Writes to `offset` since the log was last cleared.
    static std::vector<plat::standin::FsuipcRequest> writes_to(uint32_t offset) {
        std::vector<plat::standin::FsuipcRequest> writes;
        for (const auto& r : plat::standin::fsuipc_log())
            if (r.write && r.offset == offset) writes.push_back(r);
        return writes;
    }

    static int sent(uint32_t id) { return fake::count_events(id); }
    static const int32_t* pressure() { return jet::hydraulics.hydraulic_pressure; }
};

}  // namespace hyd_test

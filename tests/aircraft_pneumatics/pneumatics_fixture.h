// A fixture that runs the air passes of the systems gauge on their own, in frame order: the
// pneumatics, the pressurisation (its air conditioning steps) and the ice protection, with the
// frame phase stepped as the frame steps it and the host's values set by the test.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/fsuipc_link.h"
#include "aircraft/core/host_link.h"
#include "aircraft/core/system_passes.h"
#include "platform/platform.h"
#include "tests/aircraft/fake_panel.h"

namespace pneumatics_test {

constexpr jet::HostVar kOnGround = jet::HostVar::kOnGround;
constexpr jet::HostVar kParkingBrake = jet::HostVar::kParkingBrake;
constexpr jet::HostVar kOutsideAir = jet::HostVar::kOutsideAirCelsius;
constexpr jet::HostVar kN1Engine1 = jet::HostVar::kEngine1N1Percent;
constexpr jet::HostVar kN1Engine2 = jet::HostVar::kEngine2N1Percent;

constexpr uint8_t kAuto = 0;
constexpr uint8_t kOpen = 1;
constexpr uint8_t kClose = 2;

class Pneumatics : public ::testing::Test {
protected:
    void SetUp() override {
        fake::install_fresh_module();
        jet::fsuipc_open_link();
        jet::ElectricalState& e = jet::electrical;
        e.lamp_bus_volts = e.bus_3_volts = e.bus_5_volts = e.instrument_bus_1_volts = 28;
        jet::engines.apu_rpm_percent = 0.0;
        fake::set_var(kOnGround, 1.0);
        fake::set_var(kParkingBrake, 1.0);
        fake::set_var(kOutsideAir, 15.0);
        jet::mirrors.fsuipc_in_0264 = 0;
    }

    // One update as the systems gauge runs these passes: the phase steps, the tokens they read are
    // refreshed, then the passes in frame order with the update's last FSUIPC exchange.
    void update(int count = 1) {
        for (int i = 0; i < count; ++i) {
            jet::frame.frame_phase = jet::frame.frame_phase >= 17 ? 0 : jet::frame.frame_phase + 1;
            for (jet::HostVar var : {kOnGround, kParkingBrake, kOutsideAir, kN1Engine1, kN1Engine2})
                jet::refresh_host_value(var);
            jet::air.outside_air_temperature = jet::host_value(kOutsideAir);
            jet::pneumatics_pass();
            jet::pressurisation_pass();
            jet::fire_and_ice_pass();
            jet::fsuipc_exchange();
            ++updates;
        }
    }

    static bool bleed_phase(uint8_t phase) { return phase == 1 || phase == 7 || phase == 13; }

    // Updates up to and including the `count`th bleed pass from now.
    void bleed_passes(int count = 1) {
        for (int passes = 0; passes < count;) {
            update();
            if (bleed_phase(jet::frame.frame_phase)) ++passes;
        }
    }

    // Up to the update before the next bleed pass, so that the next update is one.
    void before_next_bleed_pass() {
        while (
            !bleed_phase(static_cast<uint8_t>(jet::frame.frame_phase >= 17 ? 0 : jet::frame.frame_phase + 1)))
            update();
    }

    // The switches of a parked aircraft with its air systems set up by the crew: both engine
    // bleeds and packs on, isolation AUTO, APU bleed off.
    static void normal_switches() {
        jet::PneumaticState& p = jet::pneumatics;
        p.engine_bleed_switch[0] = p.engine_bleed_switch[1] = 1;
        p.pack_switch[0] = p.pack_switch[1] = 1;
        p.isolation_valve_switch = kAuto;
        p.apu_bleed_switch = 0;
    }

    static void engines_n1(double n1_1, double n1_2) {
        fake::set_var(kN1Engine1, n1_1);
        fake::set_var(kN1Engine2, n1_2);
    }

    int updates = 0;
};

}  // namespace pneumatics_test

// A fixture that runs the engine pass on its own, with the host reached through a recording panel
// table, the stand-in sound engine bound and the host's engine values set by the test.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/audio.h"
#include "aircraft/core/engines.h"
#include "aircraft/core/host_link.h"
#include "aircraft/core/system_passes.h"
#include "platform/platform.h"
#include "platform/standin.h"
#include "tests/aircraft/fake_panel.h"

namespace engine_test {

constexpr jet::HostVar kFuel1 = jet::HostVar::kEngine1FuelControl;
constexpr jet::HostVar kFuel2 = jet::HostVar::kEngine2FuelControl;
constexpr jet::HostVar kN1Engine1 = jet::HostVar::kEngine1N1Percent;
constexpr jet::HostVar kN2Engine1 = jet::HostVar::kEngine1N2Percent;
constexpr jet::HostVar kN1Engine2 = jet::HostVar::kEngine2N1Percent;
constexpr jet::HostVar kN2Engine2 = jet::HostVar::kEngine2N2Percent;
constexpr jet::HostVar kOutsideAir = jet::HostVar::kOutsideAirCelsius;

// The draws the engine pass makes at this wall second: the generator is seeded from the wall
// clock before each one, so every draw of one second is the first after that seed.
inline int32_t draw_at_this_second() {
    plat::c_srand(plat::wall_time());
    return plat::c_rand();
}

class Engines : public ::testing::Test {
protected:
    void SetUp() override {
        fake::install_fresh_module();
        plat::standin::set_audio_library_path(std::string(DECK_MODULE_DIR) + "/fs2audio.so");
        jet::start_audio_engine();
        jet::startup.startup_sequence_step = 0;
        jet::create_audio_streams();
        plat::standin::audio_log().clear();
        jet::sound_enabled = 1;

        jet::simulator.sim_version = 10;
        jet::options.engine_variant = 17;
        jet::electrical.lamp_bus_volts = 28;
        jet::engines.apu_rpm_percent = 0.0;
        fake::set_var(kOutsideAir, 10.0);
        jet::engines.engine_1_egt = jet::engines.engine_2_egt = 10.0;
        jet::engines.engine_1_oil_temperature = jet::engines.engine_2_oil_temperature = 10.0;
    }
    void TearDown() override { jet::destroy_audio_streams(); }

    // One update as the systems gauge runs the pass: the frame's refresh of the tokens it reads,
    // the derived outside air temperature, then the pass.
    void update(int count = 1) {
        for (int i = 0; i < count; ++i) {
            using jet::HostVar;
            for (HostVar var :
                 {HostVar::kAltitudeFeet, HostVar::kEngine1FuelControl, HostVar::kEngine2FuelControl,
                  HostVar::kOutsideAirCelsius, HostVar::kEngine1N2Percent, HostVar::kEngine2N2Percent,
                  HostVar::kEngine1N1Percent, HostVar::kEngine2N1Percent, HostVar::kEngine1EprInput,
                  HostVar::kEngine2EprInput, HostVar::kTotalAirTemperature256thCelsius})
                jet::refresh_host_value(var);
            jet::air.outside_air_temperature = jet::host_value(HostVar::kOutsideAirCelsius);
            jet::engines_pass();
            ++updates;
        }
    }

    // The host's starter turning engine 1 on its own, while the start lever is still at cutoff:
    // the host N2 climbs to `n2` at 0.05 per update, N1 with it.
    void host_cranks_engine_1_to(double n2) {
        for (double v = fake::panel().vars[static_cast<int32_t>(kN2Engine1)]; v < n2;) {
            v = std::min(v + 0.05, n2);
            fake::set_var(kN2Engine1, v);
            fake::set_var(kN1Engine1, std::max(v - 10.0, 0.0) / 2.5);
            update();
        }
    }

    static void left_duct(double psi) { jet::pneumatics.duct_pressure_needle[0] = psi; }

    static int played(const std::string& cue) {
        int n = 0;
        for (const auto& call : plat::standin::audio_log())
            n += call.entry == "FS2_AUDIO_PLAY_SOUND" && call.text == cue ? 1 : 0;
        return n;
    }

    static jet::EngineStart& start1() { return jet::engines.start[0]; }
    static jet::EngineStart& start2() { return jet::engines.start[1]; }

    int updates = 0;
};

}  // namespace engine_test

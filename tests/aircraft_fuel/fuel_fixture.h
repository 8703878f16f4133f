// A fixture that runs the fuel pass on its own, on a powered aircraft whose systems are ready, with
// the host reached through a recording panel table, the stand-in FSUIPC space and the stand-in
// sound engine bound.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/audio.h"
#include "aircraft/core/fsuipc_link.h"
#include "aircraft/core/host_link.h"
#include "aircraft/core/system_passes.h"
#include "platform/standin.h"
#include "tests/aircraft/fake_panel.h"

namespace fuel_test {

// Pumps and tanks in the model's orders.
constexpr int kLeftOuter = 0, kLeftInner = 1, kRightInner = 2, kRightOuter = 3, kCentreLeft = 4,
              kCentreRight = 5;
constexpr int kLeft = 0, kRight = 1, kCentre = 2;

constexpr uint32_t kCentreLevel = 0x0B74;
constexpr uint32_t kLeftLevel = 0x0B7C;
constexpr uint32_t kRightLevel = 0x0B94;
constexpr uint32_t kFuelFlow1 = 0x0918;
constexpr uint32_t kFuelFlow2 = 0x09B0;
constexpr uint32_t kPitch = 0x0578;
constexpr int32_t kFull = 8388608;
constexpr double kLbPerGal = 6.6992;

constexpr double kMainCapacity = 1499.0;
constexpr double kCentreCapacity = 2300.0;

class Fuel : public ::testing::Test {
protected:
    void SetUp() override {
        fake::install_fresh_module();
        plat::standin::set_audio_library_path(std::string(DECK_MODULE_DIR) + "/fs2audio.so");
        jet::start_audio_engine();
        jet::startup.startup_sequence_step = 0;
        jet::create_audio_streams();
        plat::standin::audio_log().clear();
        jet::sound_enabled = 1;
        jet::fsuipc_open_link();

        jet::ElectricalState& e = jet::electrical;
        e.lamp_bus_volts = e.panel_power_1_volts = e.panel_power_2_volts = 28;
        e.instrument_bus_1_volts = e.instrument_bus_2_volts = 28;
        jet::engines.apu_rpm_percent = 0.0;
        jet::options.engine_variant = 17;
        jet::options.fuel_flow_factor = 1.0;

        jet::FuelState& f = jet::fuel;
        f.tank_capacity_gal[kLeft] = f.tank_capacity_gal[kRight] = kMainCapacity;
        f.tank_capacity_gal[kCentre] = kCentreCapacity;
        f.tank_fuel_lb[kLeft] = f.tank_fuel_lb[kRight] = 5000.0;
        f.tank_fuel_lb[kCentre] = 8000.0;
        f.tank_weights_taken = 1;
        f.fuel_levels_seen = 1;
        f.fuel_refresh_request = 0;
        jet::frame.systems_ready = 1;
    }
    void TearDown() override { jet::destroy_audio_streams(); }
    // The fixture's start again, for a table of cases.
    void fresh() {
        TearDown();
        SetUp();
    }

    // One update as the systems gauge runs the pass: the frame's refresh of the tokens it reads
    // and the outside air temperature, then the pass (on a new host second when `second`).
    static void update(int count = 1, bool second = false) {
        for (int i = 0; i < count; ++i) {
            using jet::HostVar;
            for (HostVar var :
                 {HostVar::kOutsideAirCelsius, HostVar::kEngine1FuelControl, HostVar::kEngine2FuelControl})
                jet::refresh_host_value(var);
            jet::air.outside_air_temperature = jet::host_value(HostVar::kOutsideAirCelsius);
            jet::frame.second_changed = second ? 1 : 0;
            jet::fuel_pass();
            jet::frame.second_changed = 0;
        }
    }
    static void second(int count = 1) { update(count, true); }

    template <class T>
    static void poke(uint32_t offset, T value) {
        std::memcpy(plat::standin::fsuipc_space() + offset, &value, sizeof(T));
    }
    template <class T>
    static T peek(uint32_t offset) {
        T value{};
        std::memcpy(&value, plat::standin::fsuipc_space() + offset, sizeof(T));
        return value;
    }

    // Both engines burning: the host's combustion words and fuel flows.
    static void engines_burn(double flow_1_pph, double flow_2_pph) {
        jet::mirrors.fsuipc_in_0894 = flow_1_pph > 0.0 ? 1 : 0;
        jet::mirrors.fsuipc_in_092c = flow_2_pph > 0.0 ? 1 : 0;
        poke(kFuelFlow1, flow_1_pph);
        poke(kFuelFlow2, flow_2_pph);
    }

    // Pumps on at full pressure or off without pressure, as a settled panel leaves them.
    static void pumps(std::initializer_list<int> on) {
        for (int pump = 0; pump < 6; ++pump) {
            jet::fuel.boost_pump_switch[pump] = 0;
            jet::fuel.boost_pump_pressure[pump] = 0;
        }
        for (int pump : on) {
            jet::fuel.boost_pump_switch[pump] = 1;
            jet::fuel.boost_pump_pressure[pump] = 38;
        }
    }

    static int played(const std::string& cue) {
        int n = 0;
        for (const auto& call : plat::standin::audio_log())
            n += call.entry == "FS2_AUDIO_PLAY_SOUND" && call.text == cue ? 1 : 0;
        return n;
    }

    // Writes the pass sent to `offset` since the log was last cleared.
    static int writes_to(uint32_t offset) {
        int n = 0;
        for (const auto& request : plat::standin::fsuipc_log())
            n += request.write && request.offset == offset ? 1 : 0;
        return n;
    }
};

}  // namespace fuel_test

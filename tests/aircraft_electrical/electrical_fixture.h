// A fixture that runs the electrical pass on its own, from the cold-and-dark values that the
// systems gauge's pre-install gives it, with the host reached through a recording panel table.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/host_link.h"
#include "aircraft/core/system_passes.h"
#include "platform/standin.h"
#include "tests/aircraft/fake_panel.h"

namespace elec_test {

constexpr uint32_t kBatteryMaster = jet::kEventBatteryMasterToggle;
constexpr uint32_t kAvionicsMaster = jet::kEventAvionicsMasterToggle;
constexpr uint32_t kLandingLights = jet::kEventLandingLightsToggle;
constexpr uint32_t kTaxiLights = jet::kEventTaxiLightsToggle;
constexpr uint32_t kAntiCollision = jet::kEventAntiCollisionToggle;

// Every bus byte of the shared state, by name, for comparing what a change touched.
struct BusSnapshot {
    std::vector<std::pair<std::string, uint8_t>> buses;
};

inline BusSnapshot snapshot() {
    const jet::ElectricalState& e = jet::electrical;
    return {{
        {"lamp_bus_volts", e.lamp_bus_volts},
        {"dc_bus_1_volts", e.dc_bus_1_volts},
        {"dc_bus_2_volts", e.dc_bus_2_volts},
        {"instrument_bus_1_volts", e.instrument_bus_1_volts},
        {"instrument_bus_2_volts", e.instrument_bus_2_volts},
        {"panel_power_1_volts", e.panel_power_1_volts},
        {"panel_power_2_volts", e.panel_power_2_volts},
        {"tr_1", e.tr_volts[0]},
        {"tr_2", e.tr_volts[1]},
        {"tr_3", e.tr_volts[2]},
        {"bus_3_volts", e.bus_3_volts},
        {"bus_5_volts", e.bus_5_volts},
        {"bus_4_volts", e.bus_4_volts},
        {"flight_instrument_volts", e.flight_instrument_volts},
        {"battery_standby_volts", e.battery_standby_volts},
        {"ground_power_volts", e.ground_power_volts},
    }};
}

// Names of the buses that were powered in `before` and are dead in `after`.
inline std::vector<std::string> dropped(const BusSnapshot& before, const BusSnapshot& after) {
    std::vector<std::string> names;
    for (size_t i = 0; i < before.buses.size(); ++i)
        if (before.buses[i].second > 22 && after.buses[i].second <= 22)
            names.push_back(before.buses[i].first);
    return names;
}

// Names of the buses that are powered.
inline std::vector<std::string> powered(const BusSnapshot& s) {
    std::vector<std::string> names;
    for (const auto& [name, volts] : s.buses)
        if (volts > 22) names.push_back(name);
    return names;
}

class Electrical : public ::testing::Test {
protected:
    void SetUp() override {
        plat::standin::reset();
        jet::reset_aircraft_state();
        fake::install();
        cold_and_dark();
        fake::set_var(jet::HostVar::kOnGround, 1);          // on the ground
        fake::set_var(jet::HostVar::kParkingBrake, 1);      // parking brake set
        fake::set_var(jet::HostVar::kBatteryMaster, 1);     // the host's battery master, on since pre-install
        fake::set_var(jet::HostVar::kAvionicsMaster, 1);    // the host's avionics master
        fake::set_var(jet::HostVar::kEngine1N2Percent, 0);  // engines stopped
        fake::set_var(jet::HostVar::kEngine2N2Percent, 0);
        jet::engines.apu_rpm_percent = 0.0;
    }

    // The electrical model's pre-install values.
    static void cold_and_dark() {
        jet::ElectricalState& e = jet::electrical;
        e.battery_volts = 28;
        e.lamp_bus_volts = 28;
        for (uint8_t& tr : e.tr_volts) tr = 28;
        e.ground_power_volts = 0;
        e.battery_switch = 1;
        e.bus_source[0] = 1;
        e.bus_source[1] = 2;
        for (uint8_t& counter : e.source_breaker_state) counter = 4;
        e.csd_oil_pressure[0] = e.csd_oil_pressure[1] = 30;
        e.csd_rise_indication[0] = 88.0;
        e.csd_rise_indication[1] = 76.0;
    }

    // One update as the systems gauge runs it: the frame's refresh and phase step, then the pass.
    void update(int count = 1) {
        for (int i = 0; i < count; ++i) {
            for (jet::HostVar var : {jet::HostVar::kOnGround, jet::HostVar::kParkingBrake,
                                     jet::HostVar::kBatteryMaster, jet::HostVar::kAvionicsMaster,
                                     jet::HostVar::kEngine1N2Percent, jet::HostVar::kEngine2N2Percent})
                jet::refresh_host_value(var);
            jet::frame.frame_phase = jet::frame.frame_phase >= 17 ? 0 : jet::frame.frame_phase + 1;
            jet::air.on_ground = jet::host_value(jet::HostVar::kOnGround) != 0.0 ? 1 : 0;
            jet::electrical_pass();
        }
    }

    // Runs updates until the next one is in `phase`.
    void run_to_phase_before(uint8_t phase) {
        while ((jet::frame.frame_phase + 1) % 18 != phase) update();
    }

    // A click on a spring-loaded source switch: 1 ON, 2 OFF.
    static void click(uint8_t jet::ElectricalState::*position, int counter, uint8_t value) {
        jet::electrical.*position = value;
        jet::electrical.source_breaker_state[counter] = 0;
    }
    static void click_ground_power_available() {
        jet::electrical.ground_power_connect_request = 1;
        jet::electrical.ground_power_delay_counter = 0;
    }

    // Ground power connected to both buses, settled.
    void on_ground_power() {
        update();
        click_ground_power_available();
        update(540);
        click(&jet::ElectricalState::ground_power_switch, 4, 1);
        update(4);
        ASSERT_EQ(jet::electrical.bus_source[0], 4);
        ASSERT_EQ(jet::electrical.bus_source[1], 4);
    }

    // Both engines running with their generators on their own buses, settled.
    void on_engine_generators() {
        fake::set_var(jet::HostVar::kEngine1N2Percent, 60);
        fake::set_var(jet::HostVar::kEngine2N2Percent, 60);
        update();
        click(&jet::ElectricalState::generator_1_switch, 0, 1);
        click(&jet::ElectricalState::generator_2_switch, 1, 1);
        update(4);
        ASSERT_EQ(jet::electrical.bus_source[0], 1);
        ASSERT_EQ(jet::electrical.bus_source[1], 2);
    }

    static int sent(uint32_t id) { return fake::count_events(id); }
};

}  // namespace elec_test

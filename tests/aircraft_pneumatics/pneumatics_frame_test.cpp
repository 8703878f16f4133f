// The air systems within the systems gauge's whole frame: a ground start with the engines at
// idle, the ice protection writes to the host, and starter air for the engine start.
#include <cstdint>
#include <cstring>

#include "platform/standin.h"
#include "tests/aircraft/frame_fixture.h"
#include "tests/aircraft_pneumatics/pneumatics_fixture.h"

namespace pneumatics_test {
namespace {

using jet::ice_protection;
using jet::pneumatics;

constexpr uint32_t kEngine1Starter = 66300;

class AirFrame : public Frame {
protected:
    // Parked with the brake set, 15 degrees outside, and both engines at idle (or stopped); the
    // host calls pre-install again, now on the ground, as it does until the systems are ready.
    void ground_start(bool engines_idle) {
        fake::set_var(kOnGround, 1.0);
        fake::set_var(kParkingBrake, 1.0);
        fake::set_var(kOutsideAir, 15.0);
        if (engines_idle) {
            fake::set_var(jet::HostVar::kEngine1N2Percent, 60.0);
            fake::set_var(jet::HostVar::kEngine2N2Percent, 60.0);
            fake::set_var(kN1Engine1, 35.0);
            fake::set_var(kN1Engine2, 35.0);
            poke<uint16_t>(0x0894, 1);
            poke<uint16_t>(0x092C, 1);
        }
        service(gauge::kPreInstall);
        fake::panel().events.clear();
    }

    static uint32_t offset_value(uint32_t offset, uint32_t size) {
        uint32_t value = 0;
        std::memcpy(&value, plat::standin::fsuipc_space() + offset, size);
        return value;
    }

    // Up to and including the next update in phase 15.
    void to_output_phase() {
        do {
            update();
        } while (jet::frame.frame_phase != 15);
    }
};

TEST_F(AirFrame, GroundStartWithTheEnginesAtIdleRunsThePacksAndWarmsTheCabin) {
    fake::set_named("KORACABINTEMP", 0.0);
    ground_start(true);
    EXPECT_EQ(pneumatics.pack_switch[0], 0) << "packs off on the ground at pre-install";
    update(36);
    EXPECT_EQ(pneumatics.pack_switch[0], 1) << "the initial state finds the engines running";
    EXPECT_EQ(pneumatics.pack_switch[1], 1);
    EXPECT_EQ(jet::cabin.cabin_temperature, 15.0);
    // The pack valves open on the bleed passes of updates 37 and 43, on engine air behind the
    // bleed valves that opened on updates 1 and 7.
    update(6);
    EXPECT_EQ(jet::pressurisation.packs_running, 0);
    update();
    EXPECT_EQ(jet::pressurisation.packs_running, 1);
    EXPECT_DOUBLE_EQ(pneumatics.engine_bleed_pressure[0], 17.5);
    EXPECT_DOUBLE_EQ(pneumatics.duct_pressure[0], 17.5 - 4.0)
        << "the packs load the ducts from the next pass";
    // From update 43 to a minute the cabin warms at 5 degrees a minute towards the PASS 22.
    update(1080 - 43);
    EXPECT_NEAR(jet::cabin.cabin_temperature, 15.0 + 1038 * 5.0 / 1080.0, 0.001);
    EXPECT_EQ(fake::named("KORACABINTEMP"), 119.0);
    EXPECT_NEAR(pneumatics.duct_pressure[0], 17.5 - 9.8, 1e-9);
    EXPECT_NEAR(pneumatics.duct_pressure[1], 17.5 - 9.6, 1e-9);
    EXPECT_EQ(pneumatics.isolation_valve, 0);
    EXPECT_NEAR(pneumatics.duct_pressure_needle[0], 17.5 - 9.8, 1e-9);
}

TEST_F(AirFrame, IceProtectionIsWrittenToTheHostOncePerCycleWithTheUpdatesLastExchange) {
    ground_start(true);
    ice_protection.probe_heat_a_switch = 1;
    ice_protection.engine_anti_ice_switch[0] = ice_protection.engine_anti_ice_switch[1] = 1;
    ice_protection.wing_anti_ice_switch = 2;
    update(14);
    to_output_phase();
    EXPECT_EQ(offset_value(0x029C, 1), 1u);
    EXPECT_EQ(offset_value(0x08B2, 2), 1u);
    EXPECT_EQ(offset_value(0x094A, 2), 1u);
    EXPECT_EQ(offset_value(0x337D, 1), 1u);
    int carried = 0;
    for (const auto& request : plat::standin::fsuipc_log()) {
        if (!request.write) continue;
        if (request.offset == 0x029C || request.offset == 0x08B2 || request.offset == 0x094A ||
            request.offset == 0x337D) {
            EXPECT_EQ(request.exchange, plat::standin::fsuipc_exchanges());
            ++carried;
        }
    }
    EXPECT_EQ(carried, 4);

    // Between the output phases the host's values are left alone.
    poke<uint8_t>(0x029C, 7);
    ice_protection.probe_heat_a_switch = 0;
    ice_protection.engine_anti_ice_switch[1] = 0;
    ice_protection.wing_anti_ice_switch = 0;
    update(17);
    EXPECT_EQ(offset_value(0x029C, 1), 7u);
    update();
    ASSERT_EQ(jet::frame.frame_phase, 15);
    EXPECT_EQ(offset_value(0x029C, 1), 0u);
    EXPECT_EQ(offset_value(0x08B2, 2), 1u);
    EXPECT_EQ(offset_value(0x094A, 2), 0u);
    EXPECT_EQ(offset_value(0x337D, 1), 0u);

    // Probe heat needs instrument bus 1: the engines stopped, the buses go dark.
    ice_protection.probe_heat_a_switch = 1;
    fake::set_var(jet::HostVar::kEngine1N2Percent, 0.0);
    fake::set_var(jet::HostVar::kEngine2N2Percent, 0.0);
    to_output_phase();
    EXPECT_EQ(jet::electrical.instrument_bus_1_volts, 0);
    EXPECT_EQ(offset_value(0x029C, 1), 0u);
}

// Before the pass runs the start model finds no air on the left duct; with the APU's air on it
// the starter engages once the needle passes 15 psi.
TEST_F(AirFrame, ThePressurisedLeftDuctEngagesTheEngineStarter) {
    ground_start(false);
    jet::simulator.sim_version = 10;
    // The APU (at speed since load) on both generator buses, its bleed on, left pack on,
    // isolation closed.
    jet::electrical.apu_generator_1_switch = jet::electrical.apu_generator_2_switch = 1;
    jet::electrical.source_breaker_state[2] = jet::electrical.source_breaker_state[3] = 0;
    pneumatics.apu_bleed_switch = 1;
    pneumatics.pack_switch[0] = 1;
    pneumatics.isolation_valve_switch = kClose;
    jet::engines.engine_1_start_switch = 0;  // GRD

    int engaged_at = -1;
    for (int u = 1; u <= 60 && engaged_at < 0; ++u) {
        update();
        if (fake::count_events(kEngine1Starter) != 0) engaged_at = u;
        if (engaged_at < 0) {
            ASSERT_LE(pneumatics.duct_pressure_needle[0], 15.0) << "update " << u;
        }
    }
    ASSERT_GT(engaged_at, 0) << "the starter never engaged";
    EXPECT_EQ(pneumatics.duct_pressure_needle[0], 16.0);
    // The APU's air reaches the duct at the third bleed pass (update 13); the needle then climbs
    // 1 an update.
    EXPECT_EQ(engaged_at, 13 + 15);
    EXPECT_EQ(fake::count_events(kEngine1Starter), 1);
    EXPECT_EQ(jet::engines.start[0].starter_valve_open, 1);
    update(30);
    EXPECT_EQ(fake::count_events(kEngine1Starter), 1) << "FSX: engaged once";
    EXPECT_GT(jet::engines.start[0].start_n2_target, 20.0);
}

}  // namespace
}  // namespace pneumatics_test

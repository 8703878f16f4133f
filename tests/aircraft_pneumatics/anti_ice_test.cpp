// Wing and engine anti-ice valves: what opens them, each valve's own speed, and their need of
// engine bleed air and power.
#include <array>
#include <ostream>

#include "tests/aircraft_pneumatics/pneumatics_fixture.h"

namespace pneumatics_test {
namespace {

using jet::ice_protection;
using jet::pneumatics;

class AntiIce : public Pneumatics {
protected:
    // One ice protection pass outside the output phase, with the bleed pressures as they stand.
    static void valve_step(int count = 1) {
        jet::frame.frame_phase = 0;
        for (int i = 0; i < count; ++i) jet::fire_and_ice_pass();
    }
    static void bleed_air(double engine_1, double engine_2) {
        pneumatics.engine_bleed_pressure[0] = engine_1;
        pneumatics.engine_bleed_pressure[1] = engine_2;
    }
    static std::array<int, 3> engine_valves(int engine) {
        const uint8_t* v = ice_protection.engine_anti_ice_valves[engine];
        return {v[0], v[1], v[2]};
    }
};

struct WingCase {
    uint8_t position;  // 0 OFF, 1 ON, 2 GRD TEST
    bool on_ground;
    bool bleed_air;
    bool opens;
};

std::ostream& operator<<(std::ostream& os, const WingCase& c) {
    return os << "switch " << int(c.position) << (c.on_ground ? " on the ground" : " airborne")
              << (c.bleed_air ? " with" : " without") << " bleed air";
}

class WingAntiIce : public AntiIce, public ::testing::WithParamInterface<WingCase> {};

TEST_P(WingAntiIce, OpensOnlyWithBleedAirAndInFlightOnOn) {
    const WingCase c = GetParam();
    fake::set_var(kOnGround, c.on_ground ? 1.0 : 0.0);
    jet::refresh_host_value(kOnGround);
    ice_protection.wing_anti_ice_switch = c.position;
    bleed_air(c.bleed_air ? 20.0 : 0.0, c.bleed_air ? 20.0 : 0.0);
    valve_step(20);
    const int open = c.opens ? 24 : 0;
    EXPECT_EQ(ice_protection.wing_anti_ice_valve[0], open);
    EXPECT_EQ(ice_protection.wing_anti_ice_valve[1], open);
}

INSTANTIATE_TEST_SUITE_P(Positions, WingAntiIce,
                         ::testing::Values(WingCase{1, true, true, false}, WingCase{1, false, true, true},
                                           WingCase{2, true, true, true}, WingCase{2, false, true, true},
                                           WingCase{1, false, false, false}, WingCase{2, true, false, false},
                                           WingCase{0, false, true, false}, WingCase{0, true, true, false}));

TEST_F(AntiIce, WingValvesOpenAndCloseAtTheirOwnSpeedEachOnItsEnginesAir) {
    ice_protection.wing_anti_ice_switch = 2;
    bleed_air(20.0, 20.0);
    valve_step();
    EXPECT_EQ(ice_protection.wing_anti_ice_valve[0], 2);
    EXPECT_EQ(ice_protection.wing_anti_ice_valve[1], 3);
    valve_step(7);
    EXPECT_EQ(ice_protection.wing_anti_ice_valve[0], 16);
    EXPECT_EQ(ice_protection.wing_anti_ice_valve[1], 24);
    valve_step(4);
    EXPECT_EQ(ice_protection.wing_anti_ice_valve[0], 24);

    // Engine 2's air gone: only the right valve closes, 3 an update.
    bleed_air(20.0, 0.0);
    valve_step();
    EXPECT_EQ(ice_protection.wing_anti_ice_valve[0], 24);
    EXPECT_EQ(ice_protection.wing_anti_ice_valve[1], 21);
    // Instrument bus 1 gone: the left one closes as well, 2 an update.
    jet::electrical.instrument_bus_1_volts = 0;
    bleed_air(20.0, 20.0);
    valve_step();
    EXPECT_EQ(ice_protection.wing_anti_ice_valve[0], 22);
    EXPECT_EQ(ice_protection.wing_anti_ice_valve[1], 18);
    valve_step(12);
    EXPECT_EQ(ice_protection.wing_anti_ice_valve[0], 0);
    EXPECT_EQ(ice_protection.wing_anti_ice_valve[1], 0);
}

TEST_F(AntiIce, EngineValvesOpenAndCloseEachAtItsOwnSpeed) {
    ice_protection.engine_anti_ice_switch[0] = ice_protection.engine_anti_ice_switch[1] = 1;
    bleed_air(20.0, 20.0);
    valve_step();
    EXPECT_EQ(engine_valves(0), (std::array<int, 3>{2, 4, 1}));
    EXPECT_EQ(engine_valves(1), (std::array<int, 3>{3, 2, 1}));
    valve_step(23);
    EXPECT_EQ(engine_valves(0), (std::array<int, 3>{24, 24, 24}));
    EXPECT_EQ(engine_valves(1), (std::array<int, 3>{24, 24, 24}));
    ice_protection.engine_anti_ice_switch[0] = ice_protection.engine_anti_ice_switch[1] = 0;
    valve_step();
    EXPECT_EQ(engine_valves(0), (std::array<int, 3>{20, 21, 22}));
    EXPECT_EQ(engine_valves(1), (std::array<int, 3>{22, 21, 23}));
    valve_step(24);
    EXPECT_EQ(engine_valves(0), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(engine_valves(1), (std::array<int, 3>{0, 0, 0}));
}

// Each engine's valves need its DC bus, its switch and its own bleed air.
TEST_F(AntiIce, EngineValvesNeedTheirBusSwitchAndAir) {
    ice_protection.engine_anti_ice_switch[0] = ice_protection.engine_anti_ice_switch[1] = 1;
    bleed_air(20.0, 20.0);
    jet::electrical.bus_3_volts = 0;
    valve_step(24);
    EXPECT_EQ(engine_valves(0), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(engine_valves(1), (std::array<int, 3>{24, 24, 24}));
    jet::electrical.bus_3_volts = 28;
    bleed_air(20.0, 0.0);
    valve_step(24);
    EXPECT_EQ(engine_valves(0), (std::array<int, 3>{24, 24, 24}));
    EXPECT_EQ(engine_valves(1), (std::array<int, 3>{0, 0, 0}));
    bleed_air(20.0, 20.0);
    jet::electrical.bus_5_volts = 0;
    valve_step(24);
    EXPECT_EQ(engine_valves(1), (std::array<int, 3>{0, 0, 0}));
}

struct OutputCase {
    uint8_t valves[3];  // engine 1's, closing by 4, 3 and 2 in the pass before the output
    uint16_t engine_anti_ice;
};

std::ostream& operator<<(std::ostream& os, const OutputCase& c) {
    return os << "valves " << int(c.valves[0]) << " " << int(c.valves[1]) << " " << int(c.valves[2]);
}

class EngineAntiIceOutput : public AntiIce, public ::testing::WithParamInterface<OutputCase> {};

// The host hears of an engine's anti-ice while its third valve and one of the other two are open.
TEST_P(EngineAntiIceOutput, ThirdValveAndOneOfTheOthers) {
    const OutputCase c = GetParam();
    for (int v = 0; v < 3; ++v) ice_protection.engine_anti_ice_valves[0][v] = c.valves[v];
    jet::frame.frame_phase = 15;
    jet::fire_and_ice_pass();
    EXPECT_EQ(ice_protection.fsuipc_out_08b2, c.engine_anti_ice);
    EXPECT_EQ(ice_protection.fsuipc_out_094a, 0);
}

INSTANTIATE_TEST_SUITE_P(Valves, EngineAntiIceOutput,
                         ::testing::Values(OutputCase{{0, 0, 24}, 0}, OutputCase{{10, 0, 24}, 1},
                                           OutputCase{{0, 10, 24}, 1}, OutputCase{{10, 10, 0}, 0},
                                           OutputCase{{10, 10, 2}, 0}, OutputCase{{24, 24, 24}, 1}));

TEST_F(AntiIce, StructuralDeIceNeedsBothWingValvesOpen) {
    ice_protection.wing_anti_ice_switch = 2;
    bleed_air(20.0, 0.0);
    jet::frame.frame_phase = 15;
    jet::fire_and_ice_pass();
    EXPECT_EQ(ice_protection.wing_anti_ice_valve[0], 2);
    EXPECT_EQ(ice_protection.fsuipc_out_337d, 0);
    bleed_air(20.0, 20.0);
    jet::fire_and_ice_pass();
    EXPECT_EQ(ice_protection.fsuipc_out_337d, 1);
}

// Through the bleed model: wing anti-ice left at ON stays shut through the taxi and opens at
// lift-off, on the engines' air behind their valves.
TEST_F(AntiIce, WingOnStaysShutOnTheGroundAndOpensAfterLiftOff) {
    normal_switches();
    engines_n1(35.0, 35.0);
    ice_protection.wing_anti_ice_switch = 1;
    bleed_passes(3);
    ASSERT_GT(pneumatics.engine_bleed_pressure[0], 0.0);
    update(100);
    EXPECT_EQ(ice_protection.wing_anti_ice_valve[0], 0);
    EXPECT_EQ(ice_protection.wing_anti_ice_valve[1], 0);
    fake::set_var(kOnGround, 0.0);
    update(12);
    EXPECT_EQ(ice_protection.wing_anti_ice_valve[0], 24);
    EXPECT_EQ(ice_protection.wing_anti_ice_valve[1], 24);
    // Engine 1's bleed switched off in flight: its wing valve closes once its air is gone.
    pneumatics.engine_bleed_switch[0] = 0;
    bleed_passes(2);
    EXPECT_EQ(pneumatics.engine_bleed_pressure[0], 0.0);
    update(12);
    EXPECT_EQ(ice_protection.wing_anti_ice_valve[0], 0);
    EXPECT_EQ(ice_protection.wing_anti_ice_valve[1], 24);
}

}  // namespace
}  // namespace pneumatics_test

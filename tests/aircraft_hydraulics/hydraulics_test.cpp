// The hydraulic pass: pump targets and pressure ramps, the ground interconnect, the status byte
// at 0x32F8 and the spoiler retraction, the yaw damper and manual reversion's disconnect.
#include <ostream>
#include <vector>

#include "tests/aircraft_hydraulics/hydraulics_fixture.h"

namespace {

using hyd_test::Hydraulics;
using hyd_test::kA;
using hyd_test::kB;
using hyd_test::kElectric1;
using hyd_test::kElectric2;
using hyd_test::kEngine1;
using hyd_test::kEngine2;
using hyd_test::kStandby;
using hyd_test::kYawDamperOff;
using hyd_test::kYawDamperOn;
using jet::hydraulics;

// ---------------------------------------------------------------- rhythm
TEST_F(Hydraulics, ActsOnlyInPhase12) {
    // Pressures start at 0 with engine 1 turning, so a pass run in a wrong phase would show at
    // once as 756 psi, a changed target or counter, or an FSUIPC request.
    depressurised();
    fake::set_var(jet::HostVar::kEngine1N2Percent, 60);
    plat::standin::clear_fsuipc_log();
    for (uint8_t phase = 0; phase < 18; ++phase)
        if (phase != 12) update_in(phase);
    EXPECT_EQ(pressure()[kA], 0);
    EXPECT_EQ(hydraulics.hydraulic_pump_target[0], 0);
    EXPECT_EQ(hydraulics.flight_control_test_counter, 0);
    EXPECT_TRUE(plat::standin::fsuipc_log().empty());
    update_in(12);
    EXPECT_EQ(pressure()[kA], 756);
    EXPECT_EQ(writes_to(0x32F8).size(), 1u);
}

TEST_F(Hydraulics, MachTrimTestCounterRunsToFourAndRestartsFromTheTest) {
    // One count per pass, held at 4. Writing 0 is all that restarts it, and three more passes then
    // give 3.
    const uint8_t expected[] = {1, 2, 3, 4, 4, 4};
    for (uint8_t value : expected) {
        pass();
        EXPECT_EQ(hydraulics.flight_control_test_counter, value);
    }
    hydraulics.flight_control_test_counter = 0;  // the test button
    pass(3);
    EXPECT_EQ(hydraulics.flight_control_test_counter, 3);
}

// ---------------------------------------------------------------- engine start and shut-down
TEST_F(Hydraulics, EngineStartRaisesSystemAIn756PsiStepsOnceN2Passes15) {
    depressurised();
    // The N2 limit is strict: 15 leaves the pump's target at 0, while 15.5 below starts it.
    fake::set_var(jet::HostVar::kEngine1N2Percent, 15);
    pass();
    EXPECT_EQ(pressure()[kA], 0) << "15 % is not above 15 %";
    EXPECT_EQ(status() & 0x10, 0x10);

    fake::set_var(jet::HostVar::kEngine1N2Percent, 15.5);
    struct Step {
        int32_t psi;
        bool a_low;
    };
    // Each pass adds 756 and stops at the target of 3000: the fourth step would reach 3024 and is
    // cut back. The low bit clears at 1512, the first value not below 1500.
    const Step steps[] = {{756, true}, {1512, false}, {2268, false}, {3000, false}, {3000, false}};
    for (const Step& step : steps) {
        pass();
        EXPECT_EQ(pressure()[kEngine1], step.psi);
        EXPECT_EQ(pressure()[kA], step.psi);
        EXPECT_EQ((status() & 0x10) != 0, step.a_low) << step.psi;
    }
    EXPECT_EQ(pressure()[kEngine2], 0);
}

TEST_F(Hydraulics, APumpReachingExactly1500CountsAsPressure) {
    depressurised();
    // 744 + 756 = 1500 exactly, which pins the low test as "below 1500" and not "1500 or below".
    hydraulics.hydraulic_pressure[kEngine1] = 744;
    fake::set_var(jet::HostVar::kEngine1N2Percent, 60);
    pass();
    EXPECT_EQ(pressure()[kA], 1500);
    EXPECT_EQ(status() & 0x10, 0);
}

TEST_F(Hydraulics, ShutDownLetsADecayAndTheStandbyPumpTakesOverTwoPassesLater) {
    electric_pump_1_on();  // system B stays up
    fake::set_var(jet::HostVar::kEngine1N2Percent, 60);
    fake::set_var(jet::HostVar::kEngine2N2Percent, 60);
    pass();
    ASSERT_EQ(pressure()[kA], 3000);
    ASSERT_EQ(pressure()[kStandby], 0);

    // Below the 15 % limit both engine pumps lose their target, so A has no pump left to hold it.
    // The pressure bleeds off by 288 a pass and does not drop at once.
    fake::set_var(jet::HostVar::kEngine1N2Percent, 14);
    fake::set_var(jet::HostVar::kEngine2N2Percent, 14);
    struct Step {
        int32_t a;
        int32_t standby;
        bool flaps_inoperative;
    };
    // The standby pump is called from the system pressures left by the previous pass. A first
    // falls below 1500 at 1272, in the sixth pass, but the pump still sees 1560 there and stays at
    // 0. It reaches 1500 in the seventh pass and 3000 in the eighth. Bit 0x01 needs both A and
    // standby below 1500, so it is set in the sixth pass only.
    const Step steps[] = {
        {2712, 0, false}, {2424, 0, false}, {2136, 0, false},   {1848, 0, false},
        {1560, 0, false}, {1272, 0, true},  {984, 1500, false}, {696, 3000, false},
    };
    for (const Step& step : steps) {
        pass();
        EXPECT_EQ(pressure()[kEngine1], step.a);
        EXPECT_EQ(pressure()[kEngine2], step.a);
        EXPECT_EQ(pressure()[kA], step.a);
        EXPECT_EQ(pressure()[kStandby], step.standby) << "A at " << step.a;
        EXPECT_EQ((status() & 0x01) != 0, step.flaps_inoperative) << "A at " << step.a;
    }
    EXPECT_EQ(pressure()[kB], 3000);
}

TEST_F(Hydraulics, WithoutDcPowerTheStandbyPumpStaysOff) {
    // Twenty passes are more than enough: ten steps of 288 take 3000 to 120, and the eleventh
    // stops at 0 instead of going negative.
    pass(20);
    EXPECT_EQ(pressure()[kA], 0);
    EXPECT_EQ(pressure()[kB], 0);
    EXPECT_EQ(pressure()[kStandby], 0);
    EXPECT_EQ(status(), 0x33);
}

TEST_F(Hydraulics, StandbyFallsBy288WhenNoLongerCalled) {
    electric_pump_1_on();
    fake::set_var(jet::HostVar::kEngine1N2Percent, 60);
    hydraulics.alternate_flaps_switch = 1;
    // The standby pump gains 1500 a pass, twice the pace of the others and more, so two passes
    // fill it from 0.
    pass(2);
    ASSERT_EQ(pressure()[kStandby], 3000);
    hydraulics.alternate_flaps_switch = 0;
    pass();
    EXPECT_EQ(pressure()[kStandby], 2712);
    // Target 4 belongs to the standby pump. Targets 0 and 1 are the engine pumps and 2 and 3 the
    // electric ones, whereas hydraulic_pressure puts the three systems first.
    EXPECT_EQ(hydraulics.hydraulic_pump_target[4], 0);
}

// ---------------------------------------------------------------- engine pumps
struct EnginePumpCase {
    const char* name;
    int engine;
    int32_t pump_switch;
    // At 0 the off position of the switch has no effect: a turning engine's pump then keeps its
    // 3000 target even with pump_switch at 0.
    uint8_t lamp_bus;
    double n2;
    // Both engine pumps draw on system A's fluid, so this matters for engine 2 as well. The limit
    // is strict: 5 stops the pump, 5.5 lets it run.
    double quantity_a;
    int32_t target;
};
void PrintTo(const EnginePumpCase& c, std::ostream* os) {
    *os << c.name;
}

const EnginePumpCase kEnginePumpCases[] = {
    {"engine 1 running, switched on", 0, 1, 28, 20, 90, 3000},
    {"engine 1 switched off", 0, 0, 28, 20, 90, 0},
    {"engine 1 switched off without DC", 0, 0, 0, 20, 90, 3000},
    {"engine 1 at 15 percent", 0, 1, 28, 15, 90, 0},
    {"system A at 5 percent", 0, 1, 28, 20, 5, 0},
    {"system A at 5.5 percent", 0, 1, 28, 20, 5.5, 3000},
    {"engine 2 running, switched on", 1, 1, 28, 20, 90, 3000},
    {"engine 2 switched off", 1, 0, 28, 20, 90, 0},
    {"engine 2 switched off without DC", 1, 0, 0, 20, 90, 3000},
    {"engine 2 at 15 percent", 1, 1, 28, 15, 90, 0},
    {"engine 2 on system A at 5 percent", 1, 1, 28, 20, 5, 0},
};

class EnginePump : public Hydraulics, public ::testing::WithParamInterface<EnginePumpCase> {};

TEST_P(EnginePump, Target) {
    const EnginePumpCase& c = GetParam();
    depressurised();
    hydraulics.hydraulic_quantity[1] = 90.0;  // system B's quantity never matters here
    hydraulics.hydraulic_pump_switch[c.engine] = c.pump_switch;
    hydraulics.hydraulic_quantity[0] = c.quantity_a;
    jet::electrical.lamp_bus_volts = c.lamp_bus;
    fake::set_var(c.engine == 0 ? jet::HostVar::kEngine1N2Percent : jet::HostVar::kEngine2N2Percent, c.n2);
    pass();
    EXPECT_EQ(hydraulics.hydraulic_pump_target[c.engine], c.target);
    // From 0, one pass adds 756 if the pump has a target; without one the pressure stays at 0.
    EXPECT_EQ(pressure()[kEngine1 + c.engine], c.target != 0 ? 756 : 0);
    // The fixture leaves the other engine's N2 at 0, so its pump must stay without a target. This
    // catches a mix-up of the two indexes.
    EXPECT_EQ(hydraulics.hydraulic_pump_target[1 - c.engine], 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, EnginePump, ::testing::ValuesIn(kEnginePumpCases));

// ---------------------------------------------------------------- electric pumps
enum class Missing { Nothing, GeneratorBus, DcBus, Switch, Quantity };
struct ElectricPumpCase {
    int pump;
    Missing missing;
};
void PrintTo(const ElectricPumpCase& c, std::ostream* os) {
    *os << "pump " << c.pump + 1 << " missing " << static_cast<int>(c.missing);
}

class ElectricPump : public Hydraulics, public ::testing::WithParamInterface<ElectricPumpCase> {};

TEST_P(ElectricPump, NeedsItsGeneratorBusItsDcBusItsSwitchAndSystemBFluid) {
    const ElectricPumpCase& c = GetParam();
    depressurised();
    jet::ElectricalState& e = jet::electrical;
    // Electric pumps use switches 2 and 3 and targets 2 and 3, hence the offset of 2 from the
    // zero-based pump number.
    hydraulics.hydraulic_pump_switch[2 + c.pump] = c.missing == Missing::Switch ? 0 : 1;
    hydraulics.hydraulic_quantity[1] = c.missing == Missing::Quantity ? 4.0 : 90.0;
    // Only this pump's own buses; the other side's stay dead.
    uint8_t& generator_bus = c.pump == 0 ? e.dc_bus_1_volts : e.dc_bus_2_volts;
    // Pump 1 pairs dc_bus_1_volts with bus_3_volts, pump 2 dc_bus_2_volts with bus_5_volts. A pump
    // wired to the other side's bus would fail its Nothing case.
    uint8_t& dc_bus = c.pump == 0 ? e.bus_3_volts : e.bus_5_volts;
    generator_bus = c.missing == Missing::GeneratorBus ? 0 : 28;
    dc_bus = c.missing == Missing::DcBus ? 0 : 28;
    pass();
    const int32_t target = c.missing == Missing::Nothing ? 3000 : 0;
    EXPECT_EQ(hydraulics.hydraulic_pump_target[2 + c.pump], target);
    EXPECT_EQ(pressure()[kElectric1 + c.pump], target != 0 ? 756 : 0);
    EXPECT_EQ(pressure()[kB], target != 0 ? 756 : 0);
    // 3 - pump is the other electric pump's target: 3 for pump 0, 2 for pump 1. Its switch and
    // buses are off, so it stays at 0.
    EXPECT_EQ(hydraulics.hydraulic_pump_target[3 - c.pump], 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ElectricPump,
    ::testing::Values(ElectricPumpCase{0, Missing::Nothing}, ElectricPumpCase{0, Missing::GeneratorBus},
                      ElectricPumpCase{0, Missing::DcBus}, ElectricPumpCase{0, Missing::Switch},
                      ElectricPumpCase{0, Missing::Quantity}, ElectricPumpCase{1, Missing::Nothing},
                      ElectricPumpCase{1, Missing::GeneratorBus}, ElectricPumpCase{1, Missing::DcBus},
                      ElectricPumpCase{1, Missing::Switch}, ElectricPumpCase{1, Missing::Quantity}));

TEST_F(Hydraulics, SystemBTakesTheHigherElectricPump) {
    dc_power();
    hydraulics.hydraulic_pump_switch[2] = 1;
    hydraulics.hydraulic_pump_switch[3] = 1;
    // Different starting pressures tell the two apart after one pass: 0 + 756 = 756 and 1000 + 756
    // = 1756. System B shows the larger, neither their sum nor the first pump's value.
    hydraulics.hydraulic_pressure[kElectric1] = 0;
    hydraulics.hydraulic_pressure[kElectric2] = 1000;
    pass();
    EXPECT_EQ(pressure()[kElectric1], 756);
    EXPECT_EQ(pressure()[kElectric2], 1756);
    EXPECT_EQ(pressure()[kB], 1756);
}

// ---------------------------------------------------------------- standby pump
struct StandbyCase {
    const char* name;
    // Runs after the common set-up and just before the pass, so it can override power or pressures
    // that the set-up provided.
    void (*arrange)();
    // 1500 if the pump was called, 0 if not, since one pass gives the standby its first step only.
    int32_t standby_after_one_pass;
};
void PrintTo(const StandbyCase& c, std::ostream* os) {
    *os << c.name;
}

void nothing() {}
void system_a_low() {
    // This stands for the value left by the last pass. The coming pass recomputes A as 3000 from
    // its engine pump, yet the standby still comes on, because it is called from the old value.
    hydraulics.hydraulic_pressure[kA] = 1499;
}
void system_b_low() {
    hydraulics.hydraulic_pressure[kB] = 1499;
}
void alternate_flaps_armed() {
    hydraulics.alternate_flaps_switch = 1;
}
void flt_control_a_off() {
    hydraulics.flt_control_a_switch = 1;
}
void flt_control_b_standby_rudder() {
    hydraulics.flt_control_b_switch = 2;
}
void flaps_out_airborne() {
    fake::set_var(jet::HostVar::kTrailingEdgeFlaps, 1);
    // The host variable has to change, not jet::air.on_ground, which update_in recomputes from it
    // before every pass.
    fake::set_var(jet::HostVar::kOnGround, 0);
}
void flaps_up_airborne() {
    fake::set_var(jet::HostVar::kOnGround, 0);
}
void flaps_out_on_ground_at_60_knots() {
    fake::set_var(jet::HostVar::kTrailingEdgeFlaps, 1);
    // Airspeed is written straight into the state because update_in does not refresh it. 60 is not
    // enough to call the pump and 61 is.
    jet::air.indicated_airspeed = 60.0;
}
void flaps_out_on_ground_at_61_knots() {
    fake::set_var(jet::HostVar::kTrailingEdgeFlaps, 1);
    jet::air.indicated_airspeed = 61.0;
}
void flaps_up_on_ground_at_100_knots() {
    jet::air.indicated_airspeed = 100.0;
}
void a_low_with_dc_only_on_side_2() {
    system_a_low();
    // Either side's DC is enough for the standby pump. Electric pump 1 loses its supply here too,
    // but system B only falls to 2712 in this one pass.
    jet::electrical.dc_bus_1_volts = 0;
}
void a_low_without_dc() {
    system_a_low();
    jet::electrical.dc_bus_1_volts = 0;
    jet::electrical.dc_bus_2_volts = 0;
}

const StandbyCase kStandbyCases[] = {
    {"both systems up", nothing, 0},
    {"system A at 1499 at the last pass", system_a_low, 1500},
    {"system B at 1499 at the last pass", system_b_low, 1500},
    {"alternate flaps armed", alternate_flaps_armed, 1500},
    {"FLT CONTROL A off", flt_control_a_off, 1500},
    {"FLT CONTROL B at STBY RUD", flt_control_b_standby_rudder, 1500},
    {"flaps out, airborne", flaps_out_airborne, 1500},
    {"flaps up, airborne", flaps_up_airborne, 0},
    {"flaps out on the ground at 60 knots", flaps_out_on_ground_at_60_knots, 0},
    {"flaps out on the ground at 61 knots", flaps_out_on_ground_at_61_knots, 1500},
    {"flaps up on the ground at 100 knots", flaps_up_on_ground_at_100_knots, 0},
    {"system A low, DC on side 2 only", a_low_with_dc_only_on_side_2, 1500},
    {"system A low, no DC", a_low_without_dc, 0},
};

class StandbyPump : public Hydraulics, public ::testing::WithParamInterface<StandbyCase> {};

// Both systems held at 3000 by their running pumps; only the case's condition calls the standby.
TEST_P(StandbyPump, ComesOnWhenCalledWithDcPower) {
    const StandbyCase& c = GetParam();
    fake::set_var(jet::HostVar::kEngine1N2Percent, 60);
    fake::set_var(jet::HostVar::kEngine2N2Percent, 60);
    electric_pump_1_on();
    // Must come after electric_pump_1_on, whose dc_power call would otherwise put back the buses
    // that some cases switch off.
    c.arrange();
    pass();
    EXPECT_EQ(pressure()[kStandby], c.standby_after_one_pass);
    EXPECT_EQ(pressure()[kA], 3000);
}

INSTANTIATE_TEST_SUITE_P(Cases, StandbyPump, ::testing::ValuesIn(kStandbyCases));

// ---------------------------------------------------------------- ground interconnect
struct InterconnectCase {
    const char* name;
    int32_t interconnect;
    bool on_ground;
    int32_t a;
};
void PrintTo(const InterconnectCase& c, std::ostream* os) {
    *os << c.name;
}

class Interconnect : public Hydraulics, public ::testing::WithParamInterface<InterconnectCase> {};

// Engines stopped (A's pumps at 0), system B up on its electric pump.
TEST_P(Interconnect, GivesSystemASystemBPressureOnTheGroundOnly) {
    const InterconnectCase& c = GetParam();
    depressurised();
    electric_pump_1_on();
    // Electric pump 1 starts full because from 0 it would give system B only 756 after the single
    // pass.
    hydraulics.hydraulic_pressure[kElectric1] = 3000;
    hydraulics.ground_interconnect_switch = c.interconnect;
    fake::set_var(jet::HostVar::kOnGround, c.on_ground ? 1 : 0);
    pass();
    EXPECT_EQ(pressure()[kB], 3000);
    EXPECT_EQ(pressure()[kA], c.a);
    // The interconnect lifts the system's pressure, not the pump's own reading, which stays at 0
    // with the engine stopped.
    EXPECT_EQ(pressure()[kEngine1], 0);
    EXPECT_EQ((status() & 0x10) != 0, c.a < 1500);
}

INSTANTIATE_TEST_SUITE_P(Cases, Interconnect,
                         ::testing::Values(InterconnectCase{"on, on the ground", 1, true, 3000},
                                           InterconnectCase{"on, airborne", 1, false, 0},
                                           InterconnectCase{"off, on the ground", 0, true, 0}));

TEST_F(Hydraulics, InterconnectKeepsTheHigherOfAAndB) {
    fake::set_var(jet::HostVar::kEngine1N2Percent, 60);
    // The system takes the maximum of A and B: simply copying B over A would pull A down to 2712
    // here.
    hydraulics.ground_interconnect_switch = 1;
    pass();  // B falls to 2712 with its pumps off, A stays on its engine pump
    EXPECT_EQ(pressure()[kB], 2712);
    EXPECT_EQ(pressure()[kA], 3000);
}

// ---------------------------------------------------------------- status byte
struct StatusCase {
    const char* name;
    bool a_up;
    bool b_up;
    bool dc;
    uint8_t lamp_bus;
    uint8_t spoiler_a;
    uint8_t spoiler_b;
    uint8_t status;
};
void PrintTo(const StatusCase& c, std::ostream* os) {
    *os << c.name;
}

// 0x10 and 0x20 mark A and B low, and both also read low when the battery bus is dead. 0x01 needs
// A and standby low together. 0x02 appears when both systems are lost or both spoiler switches are
// off. Both lost with the standby up gives 0x10 + 0x20 + 0x02 = 0x32, and without DC 0x01 is added
// for 0x33.
const StatusCase kStatusCases[] = {
    {"both systems up", true, true, true, 28, 0, 0, 0x00},
    {"A lost, the standby up", false, true, true, 28, 0, 0, 0x10},
    {"B lost, no DC power", true, false, false, 28, 0, 0, 0x20},
    {"both lost, the standby up", false, false, true, 28, 0, 0, 0x32},
    {"both lost, no DC power", false, false, false, 28, 0, 0, 0x33},
    {"both spoiler switches off", true, true, true, 28, 1, 1, 0x02},
    {"spoiler A off only", true, true, true, 28, 1, 0, 0x00},
    {"spoiler B off only", true, true, true, 28, 0, 1, 0x00},
    {"battery bus dead", true, true, true, 0, 0, 0, 0x30},
};

class StatusByte : public Hydraulics, public ::testing::WithParamInterface<StatusCase> {};

// Three passes: long enough for the standby to reach 3000 when it is called.
TEST_P(StatusByte, BitsAfterThreePasses) {
    const StatusCase& c = GetParam();
    if (c.dc) dc_power();
    if (c.a_up) {
        fake::set_var(jet::HostVar::kEngine1N2Percent, 60);
        fake::set_var(jet::HostVar::kEngine2N2Percent, 60);
    } else {
        // Only the pump readings are cleared, so the first pass still finds A at 3000 from before
        // and does not call the standby. It comes on in the second pass at 1500 and is at 3000 in
        // the third.
        hydraulics.hydraulic_pressure[kEngine1] = hydraulics.hydraulic_pressure[kEngine2] = 0;
    }
    if (c.b_up) {
        hydraulics.hydraulic_pump_switch[2] = 1;
    } else {
        hydraulics.hydraulic_pressure[kElectric1] = hydraulics.hydraulic_pressure[kElectric2] = 0;
    }
    jet::electrical.lamp_bus_volts = c.lamp_bus;
    hydraulics.spoiler_switch[0] = c.spoiler_a;
    hydraulics.spoiler_switch[1] = c.spoiler_b;
    pass(3);
    EXPECT_EQ(status(), c.status);
    EXPECT_EQ(jet::mirrors.fsuipc_out_32f8, c.status);
}

INSTANTIATE_TEST_SUITE_P(Cases, StatusByte, ::testing::ValuesIn(kStatusCases));

TEST_F(Hydraulics, StatusByteIsWrittenOnceAPassAsOneByte) {
    plat::standin::clear_fsuipc_log();
    // A and B only fall to 2136 in three passes, above 1500, so the spoiler retraction does not
    // add an exchange of its own to the count.
    pass(3);
    const auto writes = writes_to(0x32F8);
    ASSERT_EQ(writes.size(), 3u);
    for (const auto& w : writes) EXPECT_EQ(w.size, 1u);
    EXPECT_EQ(plat::standin::fsuipc_exchanges(), 3u);
}

// ---------------------------------------------------------------- spoilers
struct SpoilerCase {
    const char* name;
    bool systems_up;
    // Written to both switches, where 1 means off. With both off the spoilers are retracted even
    // though the systems have pressure.
    uint8_t spoiler_switches;
    // The host's own spoiler position. At 0 there is nothing to retract, so no write is expected
    // even with both systems lost.
    double host_spoilers;
    bool retracted;
};
void PrintTo(const SpoilerCase& c, std::ostream* os) {
    *os << c.name;
}

class Spoilers : public Hydraulics, public ::testing::WithParamInterface<SpoilerCase> {};

TEST_P(Spoilers, RetractedThroughTheHostWhenNoneCanWork) {
    const SpoilerCase& c = GetParam();
    if (c.systems_up) {
        fake::set_var(jet::HostVar::kEngine1N2Percent, 60);
        electric_pump_1_on();
    } else {
        depressurised();
    }
    hydraulics.spoiler_switch[0] = hydraulics.spoiler_switch[1] = c.spoiler_switches;
    fake::set_var(jet::HostVar::kSpoilersPosition, c.host_spoilers);
    uint8_t* space = plat::standin::fsuipc_space();
    // Stores 0x1234, low byte first, so that a missing write can be told from a write of zeros.
    space[0x0BD0] = 0x34;
    space[0x0BD1] = 0x12;
    plat::standin::clear_fsuipc_log();
    pass();
    const auto writes = writes_to(0x0BD0);
    if (!c.retracted) {
        EXPECT_TRUE(writes.empty());
        EXPECT_EQ(space[0x0BD0], 0x34);
        return;
    }
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].size, 4u);
    EXPECT_EQ(writes[0].data, std::vector<uint8_t>(4, 0));
    // Sent at once, in an exchange of its own before the status byte's.
    const auto status_writes = writes_to(0x32F8);
    ASSERT_EQ(status_writes.size(), 1u);
    EXPECT_LT(writes[0].exchange, status_writes[0].exchange);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Spoilers,
    ::testing::Values(SpoilerCase{"both systems lost, spoilers deployed", false, 0, 8000, true},
                      SpoilerCase{"both systems lost, spoilers stowed", false, 0, 0, false},
                      SpoilerCase{"both spoiler switches off, deployed", true, 1, 4000, true},
                      SpoilerCase{"systems up, deployed", true, 0, 8000, false}));

// ---------------------------------------------------------------- manual reversion
TEST_F(Hydraulics, DisconnectIsWrittenOnceWhenBothSystemsAreLostAndOnceWhenOneRecovers) {
    // Bit 0x08 belongs to another user of the same byte. The pass must add and remove only its own
    // 0x03: 0x08 becomes 0x0B when reversion starts and 0x08 again when it ends.
    jet::mirrors.fsuipc_out_310a = 0x08;  // the autopilot's throttle disconnect
    plat::standin::clear_fsuipc_log();
    // Engines stopped, no DC: A and B both fall below 1500 at the sixth pass.
    pass(5);
    EXPECT_TRUE(writes_to(0x310A).empty());
    EXPECT_EQ(hydraulics.manual_reversion_active, 0);
    // The first of these passes takes A and B from 1560 to 1272 and writes the byte. The other
    // nine must stay silent, because the write is tied to the change and not to the state.
    pass(10);
    auto writes = writes_to(0x310A);
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].data, std::vector<uint8_t>{0x0B});
    EXPECT_EQ(disconnect_byte(), 0x0B);
    EXPECT_EQ(hydraulics.manual_reversion_active, 1);

    fake::set_var(jet::HostVar::kEngine1N2Percent, 60);  // engine 1 brings system A back at its second pass
    plat::standin::clear_fsuipc_log();
    // Engine 1's pump has run down to 0 by now, so this pass gives 756, still low. The next gives
    // 1512 and ends the reversion, although system B stays lost.
    pass();
    EXPECT_TRUE(writes_to(0x310A).empty());
    pass(10);
    writes = writes_to(0x310A);
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].data, std::vector<uint8_t>{0x08});
    EXPECT_EQ(hydraulics.manual_reversion_active, 0);
    EXPECT_EQ(jet::mirrors.fsuipc_out_310a, 0x08);
}

// Each system counts as gone if it is lost or if its FLT CONTROL switch is not at 0: positions 1
// and 2 have the same effect. Reversion needs that for A and B together.
struct ReversionCase {
    const char* name;
    bool a_up;
    bool b_up;
    uint8_t flt_a;
    uint8_t flt_b;
    bool active;
};
void PrintTo(const ReversionCase& c, std::ostream* os) {
    *os << c.name;
}

class Reversion : public Hydraulics, public ::testing::WithParamInterface<ReversionCase> {};

TEST_P(Reversion, NeedsEachSystemLostOrSwitchedOff) {
    const ReversionCase& c = GetParam();
    electric_pump_1_on();
    if (c.a_up) {
        fake::set_var(jet::HostVar::kEngine1N2Percent, 60);
    } else {
        // Clearing the pump readings loses the system in the single pass that follows; decaying
        // from 3000 would take six.
        hydraulics.hydraulic_pressure[kEngine1] = hydraulics.hydraulic_pressure[kEngine2] = 0;
        hydraulics.hydraulic_pump_switch[0] = hydraulics.hydraulic_pump_switch[1] = 0;
    }
    if (!c.b_up) {
        hydraulics.hydraulic_pump_switch[2] = 0;
        hydraulics.hydraulic_pressure[kElectric1] = hydraulics.hydraulic_pressure[kElectric2] = 0;
    }
    hydraulics.flt_control_a_switch = c.flt_a;
    hydraulics.flt_control_b_switch = c.flt_b;
    pass();
    EXPECT_EQ(hydraulics.manual_reversion_active, c.active ? 1 : 0);
    EXPECT_EQ(jet::mirrors.fsuipc_out_310a, c.active ? 0x03 : 0x00);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Reversion,
    ::testing::Values(ReversionCase{"both up", true, true, 0, 0, false},
                      ReversionCase{"both up, both switched off", true, true, 1, 1, true},
                      ReversionCase{"both up, A off, B at STBY RUD", true, true, 1, 2, true},
                      ReversionCase{"both up, A switched off only", true, true, 1, 0, false},
                      ReversionCase{"A lost, B switched off", false, true, 0, 1, true},
                      ReversionCase{"A lost, B up", false, true, 0, 0, false},
                      ReversionCase{"B lost, A up", true, false, 0, 0, false},
                      ReversionCase{"B lost, A switched off", true, false, 2, 0, true}));

// ---------------------------------------------------------------- yaw damper
// Airborne with both engines running, system B up and its buses live, the damper switched on.
class YawDamper : public Hydraulics {
protected:
    void SetUp() override {
        // The base set-up must run first: it resets the aircraft state and puts the aircraft on
        // the ground with engines stopped, which would undo the lines below.
        Hydraulics::SetUp();
        fake::set_var(jet::HostVar::kOnGround, 0);
        fake::set_var(jet::HostVar::kEngine1N2Percent, 60);
        fake::set_var(jet::HostVar::kEngine2N2Percent, 60);
        electric_pump_1_on();
        hydraulics.yaw_damper_switch = 1;
    }
    // The host follows the damper events at its next refresh.
    void host_follows() {
        // Compares with the counts already handled, so each event moves the host variable once and
        // a test may change that variable in between. Without this reply the pass would go on
        // reading the damper as it was before its event.
        if (sent(kYawDamperOn) > on_seen) fake::set_var(jet::HostVar::kYawDamperOn, 1);
        if (sent(kYawDamperOff) > off_seen) fake::set_var(jet::HostVar::kYawDamperOn, 0);
        on_seen = sent(kYawDamperOn);
        off_seen = sent(kYawDamperOff);
    }
    void flown_pass(int count = 1) {
        for (int i = 0; i < count; ++i) {
            // The reply comes after the pass, so an event sent in one pass is seen by the next
            // one, when update_in refreshes the variable.
            pass();
            host_follows();
        }
    }
    int on_seen = 0;
    int off_seen = 0;
};

TEST_F(YawDamper, EngagesOnceAirborneWithBothEnginesAt40Percent) {
    // 40 is just enough; the 39.9 cases below keep the damper from engaging.
    fake::set_var(jet::HostVar::kEngine1N2Percent, 40);
    fake::set_var(jet::HostVar::kEngine2N2Percent, 40);
    flown_pass(3);
    EXPECT_EQ(hydraulics.yaw_damper_available, 1);
    EXPECT_EQ(sent(kYawDamperOn), 1);
    EXPECT_EQ(sent(kYawDamperOff), 0);
}

struct EngageCase {
    const char* name;
    double on_ground;
    double n2_1;
    double n2_2;
};
void PrintTo(const EngageCase& c, std::ostream* os) {
    *os << c.name;
}

class YawDamperHeld : public YawDamper, public ::testing::WithParamInterface<EngageCase> {};

TEST_P(YawDamperHeld, NeverEngages) {
    const EngageCase& c = GetParam();
    fake::set_var(jet::HostVar::kOnGround, c.on_ground);
    fake::set_var(jet::HostVar::kEngine1N2Percent, c.n2_1);
    fake::set_var(jet::HostVar::kEngine2N2Percent, c.n2_2);
    flown_pass(5);
    // Available and engaged are separate: being on the ground or having a slow engine blocks
    // engagement, but the damper's switch, pressure and power are still there.
    EXPECT_EQ(hydraulics.yaw_damper_available, 1);
    EXPECT_EQ(sent(kYawDamperOn), 0);
    EXPECT_EQ(sent(kYawDamperOff), 0);
}

// These values apply to every YawDamperHeld test, including DisengagesWithinOnePass below, so each
// condition is tried both as a bar to engaging and as a reason to let go.
INSTANTIATE_TEST_SUITE_P(Cases, YawDamperHeld,
                         ::testing::Values(EngageCase{"on the ground", 1, 60, 60},
                                           EngageCase{"engine 1 at 39.9 percent", 0, 39.9, 60},
                                           EngageCase{"engine 2 at 39.9 percent", 0, 60, 39.9}));

TEST_P(YawDamperHeld, DisengagesWithinOnePass) {
    const EngageCase& c = GetParam();
    // The damper must be engaged and the host variable set to 1 before the condition is applied,
    // or there would be nothing to disengage.
    flown_pass();
    ASSERT_EQ(sent(kYawDamperOn), 1);
    fake::set_var(jet::HostVar::kOnGround, c.on_ground);
    fake::set_var(jet::HostVar::kEngine1N2Percent, c.n2_1);
    fake::set_var(jet::HostVar::kEngine2N2Percent, c.n2_2);
    flown_pass();
    EXPECT_EQ(sent(kYawDamperOff), 1);
    EXPECT_EQ(hydraulics.yaw_damper_available, 1);
    // Three further passes under the same condition show that the off event is not repeated and
    // the damper is not engaged again.
    flown_pass(3);
    EXPECT_EQ(sent(kYawDamperOff), 1);
    EXPECT_EQ(sent(kYawDamperOn), 1);
}

struct SupplyCase {
    const char* name;
    // Removes one supply after the damper has engaged. Unlike the EngageCase conditions, it must
    // also clear yaw_damper_available.
    void (*lose)();
};
void PrintTo(const SupplyCase& c, std::ostream* os) {
    *os << c.name;
}

void switched_off() {
    hydraulics.yaw_damper_switch = 0;
}
void system_b_lost() {
    hydraulics.hydraulic_pump_switch[2] = 0;
    hydraulics.hydraulic_pressure[kElectric1] = 1787;  // 1499 after one pass
    // System B shows the higher electric pump, so pump 2's leftover pressure would otherwise hold
    // B above 1500 and hide the loss.
    hydraulics.hydraulic_pressure[kElectric2] = 0;
}
void transfer_bus_1_dead() {
    jet::electrical.instrument_bus_1_volts = 0;
}
void dc_bus_1_dead() {
    // This bus also feeds electric pump 1, but system B is still at 2712 after one pass, so the
    // lost bus and not low pressure makes the damper unavailable.
    jet::electrical.bus_3_volts = 0;
}

class YawDamperSupply : public YawDamper, public ::testing::WithParamInterface<SupplyCase> {};

TEST_P(YawDamperSupply, LostSupplyMakesItUnavailableAndDisengagesTheHost) {
    flown_pass();
    ASSERT_EQ(sent(kYawDamperOn), 1);
    GetParam().lose();
    flown_pass();
    EXPECT_EQ(hydraulics.yaw_damper_available, 0);
    EXPECT_EQ(sent(kYawDamperOff), 1);
    flown_pass(2);
    EXPECT_EQ(sent(kYawDamperOff), 1) << "nothing more once the host's damper is off";
    EXPECT_EQ(sent(kYawDamperOn), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, YawDamperSupply,
                         ::testing::Values(SupplyCase{"switched off", switched_off},
                                           SupplyCase{"system B at 1499", system_b_lost},
                                           SupplyCase{"transfer bus 1 dead", transfer_bus_1_dead},
                                           SupplyCase{"DC bus 1 dead", dc_bus_1_dead}));

TEST_F(YawDamper, SystemBAtExactly1500StillSuppliesIt) {
    hydraulics.hydraulic_pump_switch[2] = 0;
    // 1788 - 288 = 1500, one psi more than system_b_lost leaves, which fixes the limit: exactly
    // 1500 still supplies the damper.
    hydraulics.hydraulic_pressure[kElectric1] = 1788;  // 1500 after one pass
    hydraulics.hydraulic_pressure[kElectric2] = 0;
    pass();
    EXPECT_EQ(pressure()[kB], 1500);
    EXPECT_EQ(hydraulics.yaw_damper_available, 1);
    EXPECT_EQ(sent(kYawDamperOn), 1);
}

TEST_F(YawDamper, EventsGoWithValue0) {
    flown_pass();
    fake::set_var(jet::HostVar::kOnGround, 1);
    flown_pass();
    for (const fake::KeyEvent& event : fake::panel().events) EXPECT_EQ(event.value, 0u) << event.id;
    // One on event and one off event, so the loop above has really checked both kinds and no other
    // key event was sent.
    EXPECT_EQ(fake::panel().events.size(), 2u);
}

}  // namespace

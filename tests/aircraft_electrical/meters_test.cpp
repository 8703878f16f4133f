// The electrical meters and needles, the load and generator currents, and the constant-speed
// drives with their temperature needles.
#include <ostream>
#include <string>

#include "tests/aircraft_electrical/electrical_fixture.h"

namespace {

using elec_test::Electrical;
using jet::electrical;
using jet::ElectricalState;

// ---------------------------------------------------------------- DC meter
enum class DcState {
    // Engine 2 on bus 2 only, buses split: DC bus 1 dead, DC bus 2 on TR 2 and TR 3.
    SplitBus1Dead,
    // Both engine generators, battery switched off: battery bus dead, the rest tied and live.
    BatteryOffTied,
};

// One selector position in one power state, with the amperes and volts that the DC meter must
// settle on there.
struct DcCase {
    DcState state;
    uint8_t position;
    double ammeter;
    double voltmeter;
};
// GoogleTest finds this through the argument's namespace when it reports a parameter. The cast
// matters because a uint8_t would be streamed as a character.
void PrintTo(const DcCase& c, std::ostream* os) {
    *os << "position " << int(c.position);
}

// Positions 0 to 3 expect no amperes in either state. The split state kills the volts at position
// 4 only, and the switched-off battery kills them at position 1 only. Position 5 carries 23 while
// split but 22 when tied, where position 4 carries 22 as well.
const DcCase kDcCases[] = {
    {DcState::SplitBus1Dead, 0, 0, 28},   {DcState::SplitBus1Dead, 1, 0, 28},
    {DcState::SplitBus1Dead, 2, 0, 28},   {DcState::SplitBus1Dead, 3, 0, 28},
    {DcState::SplitBus1Dead, 4, 0, 0},    {DcState::SplitBus1Dead, 5, 23, 28},
    {DcState::SplitBus1Dead, 6, 11, 28},  {DcState::BatteryOffTied, 0, 0, 28},
    {DcState::BatteryOffTied, 1, 0, 0},   {DcState::BatteryOffTied, 2, 0, 28},
    {DcState::BatteryOffTied, 3, 0, 28},  {DcState::BatteryOffTied, 4, 22, 28},
    {DcState::BatteryOffTied, 5, 22, 28}, {DcState::BatteryOffTied, 6, 11, 28},
};

class DcMeter : public Electrical, public ::testing::WithParamInterface<DcCase> {
protected:
    // No generator switch is clicked, because the fixture already starts with sources 1 and 2 on
    // the buses and a source stays while its engine runs. In the split state engine 1 is stopped,
    // so bus 1 loses its source, and the transfer switch at 1 keeps bus 2 from feeding it.
    void enter(DcState state) {
        if (state == DcState::SplitBus1Dead) {
            fake::set_var(jet::HostVar::kEngine2N2Percent, 60);
            electrical.bus_transfer_switch = 1;
        } else {
            fake::set_var(jet::HostVar::kEngine1N2Percent, 60);
            fake::set_var(jet::HostVar::kEngine2N2Percent, 60);
            electrical.battery_switch = 0;
        }
        update(3);
    }
};

TEST_P(DcMeter, TargetsAndNeedlesFollowTheSelectedSource) {
    const DcCase& c = GetParam();
    enter(c.state);
    electrical.dc_meter_selector = c.position;
    // Targets are set in the same pass that reads the selector, so one update is enough for them.
    // The needles need longer: at 1 per update the ammeter takes up to 23 updates to reach 23,
    // well within the 60 below.
    update();
    EXPECT_DOUBLE_EQ(electrical.dc_ammeter_target, c.ammeter);
    EXPECT_DOUBLE_EQ(electrical.dc_voltmeter_target, c.voltmeter);
    update(60);
    EXPECT_DOUBLE_EQ(electrical.dc_ammeter, c.ammeter);
    EXPECT_DOUBLE_EQ(electrical.dc_voltmeter, c.voltmeter);
}

// Test names must be unique and may hold only letters, digits and underscores, so state and
// position are both spelled into them. std::to_string prints the uint8_t as a number.
INSTANTIATE_TEST_SUITE_P(Positions, DcMeter, ::testing::ValuesIn(kDcCases), [](const auto& info) {
    return std::string(info.param.state == DcState::SplitBus1Dead ? "Split" : "BatteryOff") + "Position" +
           std::to_string(info.param.position);
});

TEST_F(Electrical, DcNeedlesMoveAtTheirRates) {
    fake::set_var(jet::HostVar::kEngine1N2Percent, 60);
    fake::set_var(jet::HostVar::kEngine2N2Percent, 60);
    // These two updates run at position 0, which reads 0 amperes and 28 volts. The voltmeter
    // therefore already stands at 8 when the selector moves, and the third update brings it to 12,
    // while the ammeter only then takes its first step.
    update(2);
    electrical.dc_meter_selector = 4;
    update();
    EXPECT_DOUBLE_EQ(electrical.dc_ammeter, 1.0) << "1 per update towards 22";
    EXPECT_DOUBLE_EQ(electrical.dc_voltmeter, 12.0) << "4 per update towards 28";
    electrical.dc_meter_selector = 7;
    // No position gives -5, so finding it afterwards shows that the pass did not write the
    // targets.
    electrical.dc_ammeter_target = electrical.dc_voltmeter_target = -5.0;
    update();
    EXPECT_DOUBLE_EQ(electrical.dc_ammeter_target, -5.0) << "a position above 6 leaves the targets";
    EXPECT_DOUBLE_EQ(electrical.dc_voltmeter_target, -5.0);
}

// ---------------------------------------------------------------- AC meter
struct AcCase {
    uint8_t position;
    bool residual;
    // Written as source volts times a factor for the position: at position 0, 28 * 14.2 gives
    // 397.6 hertz. In the table the residual switch changes only the volts of positions 2 and 3,
    // to 26 and 25.8, and leaves each frequency as it was.
    double frequency;
    double volts;
};
void PrintTo(const AcCase& c, std::ostream* os) {
    *os << "position " << int(c.position) << (c.residual ? " residual" : "");
}

// Ground power available but not connected, engine generator 1 on bus 1, engine 2 stopped, the
// APU running without carrying a bus, and the standby buses on the battery.
const AcCase kAcCases[] = {
    {0, false, 28 * 14.2, 28},
    {1, false, 28 * 14.32, 28},
    {2, false, 28 * 14.3, 28},
    {3, false, 28 * 14.15, 28},
    {4, false, 0, 0},
    {5, false, 28 * 14.32, 28},
    {6, false, 420, 31.6},
    {0, true, 28 * 14.2, 28},
    {1, true, 28 * 14.32, 28},
    {2, true, 28 * 14.3, 26},
    {3, true, 28 * 14.15, 25.8},
    {4, true, 0, 0},
    {5, true, 28 * 14.32, 28},
    {6, true, 420, 31.6},
};

class AcMeter : public Electrical, public ::testing::WithParamInterface<AcCase> {};

// The first update drops both start sources, since the engines are stopped. The 540 updates let
// ground power become available, and its connecting switch is left alone. Engine 1 must be turning
// before its generator is clicked on. The APU gets speed but no click, so bus 2 stays without a
// source.
TEST_P(AcMeter, TargetsFollowTheSelectedSource) {
    const AcCase& c = GetParam();
    update();
    click_ground_power_available();
    update(540);
    fake::set_var(jet::HostVar::kEngine1N2Percent, 60);
    jet::engines.apu_rpm_percent = 100.0;
    electrical.standby_power_switch = 1;
    click(&ElectricalState::generator_1_switch, 0, 1);
    update(4);
    ASSERT_EQ(electrical.bus_source[0], 1);
    ASSERT_EQ(electrical.bus_source[1], 0);
    ASSERT_EQ(electrical.battery_standby_volts, 28);

    electrical.ac_meter_selector = c.position;
    electrical.residual_volts_switch = c.residual ? 1 : 0;
    update();
    EXPECT_DOUBLE_EQ(electrical.frequency_target, c.frequency);
    EXPECT_DOUBLE_EQ(electrical.ac_voltmeter_target, c.volts);
}

INSTANTIATE_TEST_SUITE_P(Positions, AcMeter, ::testing::ValuesIn(kAcCases), [](const auto& info) {
    return std::string("Position") + std::to_string(info.param.position) +
           (info.param.residual ? "Residual" : "");
});

// The residual readings of 26 and 25.8 need a turning generator. Here engines and APU are stopped,
// so the switch must not produce volts at these positions.
TEST_F(Electrical, ResidualVoltsOfADeadGeneratorReadZero) {
    update();
    electrical.residual_volts_switch = 1;
    for (uint8_t position : {2, 3, 4}) {
        electrical.ac_meter_selector = position;
        update();
        EXPECT_DOUBLE_EQ(electrical.ac_voltmeter_target, 0.0) << int(position);
        EXPECT_DOUBLE_EQ(electrical.frequency_target, 0.0) << int(position);
    }
}

TEST_F(Electrical, AcMeterAtPosition6SettlesOn420HertzAnd31Point6Volts) {
    electrical.ac_meter_selector = 6;
    // From the scale starts of 380 hertz and 24.3 volts, steps of 4 and 0.8 need ten updates each;
    // the last volt step is cut short to land on 31.6.
    update(100);
    EXPECT_DOUBLE_EQ(electrical.frequency_meter, 420.0);
    EXPECT_DOUBLE_EQ(electrical.ac_voltmeter, 31.6);
    electrical.battery_switch = 0;
    update(10);
    EXPECT_DOUBLE_EQ(electrical.frequency_meter, 420.0) << "whatever the sources";
    EXPECT_DOUBLE_EQ(electrical.ac_voltmeter, 31.6);
}

TEST_F(Electrical, AcNeedlesOfADeadSourceRestJustBelowTheirScaleStart) {
    electrical.ac_meter_selector = 1;  // ground power, not there
    update();
    // One step of 4 below 380. The needle must rest there and not run on towards its target of 0,
    // which the 50 further updates confirm.
    EXPECT_DOUBLE_EQ(electrical.frequency_meter, 376.0);
    EXPECT_DOUBLE_EQ(electrical.ac_voltmeter, 24.3 - 0.8);
    update(50);
    EXPECT_DOUBLE_EQ(electrical.frequency_meter, 376.0);
    EXPECT_DOUBLE_EQ(electrical.ac_voltmeter, 24.3 - 0.8);
}

TEST_F(Electrical, AcNeedlesClimbFromTheirScaleStartToTheSource) {
    electrical.ac_meter_selector = 0;  // standby instrument bus, 28 on the battery
    update();
    EXPECT_DOUBLE_EQ(electrical.frequency_meter, 384.0);
    EXPECT_DOUBLE_EQ(electrical.ac_voltmeter, 24.3 + 0.8);
    // Four more updates would do: 388, 392, 396 and then 397.6, the last step shortened so that
    // the needle does not pass its target.
    update(10);
    EXPECT_DOUBLE_EQ(electrical.frequency_meter, 28 * 14.2);
    EXPECT_DOUBLE_EQ(electrical.ac_voltmeter, 28.0);
}

// ---------------------------------------------------------------- load and generator currents
TEST_F(Electrical, EngineGeneratorAndGroundPowerShareTheLoad) {
    on_ground_power();
    fake::set_var(jet::HostVar::kEngine1N2Percent, 60);
    click(&ElectricalState::generator_1_switch, 0, 1);
    update(2);
    ASSERT_EQ(electrical.bus_source[0], 1);
    ASSERT_EQ(electrical.bus_source[1], 4);
    EXPECT_DOUBLE_EQ(electrical.electrical_load, 45.0);
    // The load of 45 is halved between the two buses' sources, and generator 1 takes 0.8 of its
    // half: 45 / 2 * 0.8 = 18.
    EXPECT_DOUBLE_EQ(electrical.generator_current[0], 18.0);
    EXPECT_DOUBLE_EQ(electrical.generator_current[1], 0.0);
    EXPECT_DOUBLE_EQ(electrical.generator_current[2], 0.0) << "ground power takes a share but no current";

    // update() runs the electrical pass without the hydraulic or fuel models, so pressures planted
    // by a test stay as set. Pump 1 adds 10 to generator 1, while pump 2 adds nothing to a
    // generator that carries no bus.
    jet::hydraulics.hydraulic_pressure[5] = 13;    // electric pump 1
    jet::hydraulics.hydraulic_pressure[6] = 3000;  // electric pump 2, its generator off line
    update();
    EXPECT_DOUBLE_EQ(electrical.generator_current[0], 28.0);
    EXPECT_DOUBLE_EQ(electrical.generator_current[1], 0.0);
}

// The six pumps add 25.7 to the base of 45, giving 70.7. Generator 1 then carries 70.7 / 2 * 0.8 =
// 28.28 and generator 2 carries 70.7 / 2 * 1.2 = 42.42. A pump counts at a pressure of 38 but not
// at 37.
TEST_F(Electrical, BoostPumpsAddTheirLoadsAndABusWithoutSourceTakesItsShareOff) {
    const double kPumps[6] = {4.5, 4.2, 4.1, 4.3, 4.2, 4.4};
    on_engine_generators();
    double expected = 45.0;
    for (int pump = 0; pump < 6; ++pump) {
        jet::fuel.boost_pump_pressure[pump] = 38;
        update();
        expected += kPumps[pump];
        EXPECT_DOUBLE_EQ(electrical.electrical_load, expected) << pump;
    }
    EXPECT_DOUBLE_EQ(electrical.generator_current[0], expected * 1 / 2 * 0.8);
    EXPECT_DOUBLE_EQ(electrical.generator_current[1], expected * 1 / 2 * 1.2);

    jet::fuel.boost_pump_pressure[0] = 37;  // not full pressure
    update();
    // Taking a pump off again may round differently from the running sum, so these checks allow a
    // tiny difference where the earlier ones compare exactly.
    EXPECT_NEAR(electrical.electrical_load, expected - 4.5, 1e-9);

    fake::set_var(jet::HostVar::kEngine1N2Percent, 0);
    update();
    // Bus 1 without a source takes 8 off the load, and bus 2 later takes 7 more. Generator 2 is
    // now the only source, so its load is no longer halved: 58.2 * 1.2 = 69.84.
    EXPECT_NEAR(electrical.electrical_load, expected - 4.5 - 8.0, 1e-9);
    EXPECT_DOUBLE_EQ(electrical.generator_current[0], 0.0);
    EXPECT_NEAR(electrical.generator_current[1], (expected - 4.5 - 8.0) * 1.2, 1e-9);
    fake::set_var(jet::HostVar::kEngine2N2Percent, 0);
    update();
    // The load itself stays at 51.2 with both buses dead; only the generator currents fall to
    // zero.
    EXPECT_NEAR(electrical.electrical_load, expected - 4.5 - 15.0, 1e-9);
    for (double current : electrical.generator_current) EXPECT_DOUBLE_EQ(current, 0.0);
}

TEST_F(Electrical, ApuOnBothBusesCarriesTheWholeLoad) {
    jet::engines.apu_rpm_percent = 100.0;
    update();
    click(&ElectricalState::apu_generator_1_switch, 2, 1);
    click(&ElectricalState::apu_generator_2_switch, 3, 1);
    update(2);
    // The APU's current is the plain load, without the 0.8 or 1.2 factor of the engine generators.
    EXPECT_DOUBLE_EQ(electrical.generator_current[2], 45.0);
    EXPECT_DOUBLE_EQ(electrical.generator_ammeter[2], 2.0) << "the needle moves 2 per update";
    // From 2 to 45 takes 22 updates, the last step being 1 instead of 2.
    update(30);
    EXPECT_DOUBLE_EQ(electrical.generator_ammeter[2], 45.0);
}

// ---------------------------------------------------------------- constant-speed drives
TEST_F(Electrical, DriveDisconnectsAtPhase4OnlyWithTheBatteryBus) {
    on_engine_generators();
    // This leaves the phase at 4, so the next 18 updates run from phase 5 round to phase 4 and
    // hold exactly one chance to disconnect, with the battery bus dead. The 17 after that stop at
    // phase 3.
    run_to_phase_before(5);
    electrical.csd_1_disconnect_switch = 1;
    electrical.battery_switch = 0;
    update(18);
    EXPECT_EQ(electrical.csd_disconnected[0], 0) << "no battery bus";
    electrical.battery_switch = 1;
    update(17);
    EXPECT_EQ(electrical.csd_disconnected[0], 0) << "not yet phase 4";
    update();
    ASSERT_EQ(jet::frame.frame_phase, 4);
    EXPECT_EQ(electrical.csd_disconnected[0], 1);
    EXPECT_EQ(electrical.csd_disconnected[1], 0);
    // The generator's output and its place on bus 1 go in the same update as the drive, with no
    // settling time.
    EXPECT_EQ(electrical.generator_output_volts[0], 0);
    EXPECT_EQ(electrical.bus_source[0], 0);
}

// The switch is released first, so each later stage lacks just one condition: first a stopped
// engine, then the ground. An N2 of 4 percent already counts as stopped. Each wait covers at least
// one full cycle of 18 phases, so a phase 4 has passed before the result is read.
TEST_F(Electrical, DriveReconnectsOnlyOnTheGroundStoppedWithTheSwitchReleased) {
    on_engine_generators();
    electrical.csd_2_disconnect_switch = 1;
    update(18);
    ASSERT_EQ(electrical.csd_disconnected[1], 1);
    electrical.csd_2_disconnect_switch = 0;
    update(36);
    EXPECT_EQ(electrical.csd_disconnected[1], 1) << "engine still turning";
    fake::set_var(jet::HostVar::kEngine2N2Percent, 4);
    fake::set_var(jet::HostVar::kOnGround, 0);
    update(36);
    EXPECT_EQ(electrical.csd_disconnected[1], 1) << "in the air";
    fake::set_var(jet::HostVar::kOnGround, 1);
    update(18);
    EXPECT_EQ(electrical.csd_disconnected[1], 0);
}

TEST_F(Electrical, DriveTemperaturesRiseToTheirLimitsAndFallTo40) {
    on_engine_generators();
    // The next update is phase 4, where the temperatures move. Every later run here is a multiple
    // of 18 updates once the 17 are added, so the test stays aligned with that phase.
    run_to_phase_before(4);
    electrical.csd_drive_temperature[0] = 84.0;
    electrical.csd_drive_temperature[1] = 50.0;
    update();
    EXPECT_DOUBLE_EQ(electrical.csd_drive_temperature[0], 84.3);
    EXPECT_DOUBLE_EQ(electrical.csd_drive_temperature[1], 50.3);
    update(17);
    EXPECT_DOUBLE_EQ(electrical.csd_drive_temperature[0], 84.3) << "once every 18 updates";
    // A hundred passes at 0.3 are plenty: drive 1 needs 3 more to reach 85, and drive 2 needs 79
    // to climb from 50.3 to 74.
    update(18 * 100);
    EXPECT_DOUBLE_EQ(electrical.csd_drive_temperature[0], 85.0);
    EXPECT_DOUBLE_EQ(electrical.csd_drive_temperature[1], 74.0);

    fake::set_var(jet::HostVar::kEngine1N2Percent, 30);  // not above 30
    electrical.csd_2_disconnect_switch = 1;
    update(18);
    EXPECT_DOUBLE_EQ(electrical.csd_drive_temperature[0], 85.0 - 0.03);
    // Only one phase 4 has run since the switch was set, so the disconnect must take effect before
    // the temperature step of the same pass; otherwise this drive would not have cooled yet. It
    // loses 0.033 per pass, against 0.03 for drive 1.
    EXPECT_DOUBLE_EQ(electrical.csd_drive_temperature[1], 74.0 - 0.033) << "a disconnected drive cools";
    // Drive 1 has about 45 degrees to lose at 0.03 per pass, which takes about 1500 of these 2000
    // passes.
    update(18 * 2000);
    EXPECT_DOUBLE_EQ(electrical.csd_drive_temperature[0], 40.0);
    EXPECT_DOUBLE_EQ(electrical.csd_drive_temperature[1], 40.0);
}

// At selector 1 the needles go to the fixture's rise indications, 88 and 76; at 0 they go to the
// drive temperatures. The longest way, from 17 to 88, takes 36 updates, so 100 leave each needle
// at rest.
TEST_F(Electrical, TemperatureNeedlesFollowTheSelectedSourceAt2PerUpdate) {
    electrical.csd_oil_temperature[0] = electrical.csd_oil_temperature[1] = 15.0;
    electrical.csd_temperature_selector = 1;
    update();
    EXPECT_DOUBLE_EQ(electrical.csd_oil_temperature[0], 17.0);
    EXPECT_DOUBLE_EQ(electrical.csd_oil_temperature[1], 17.0);
    update(100);
    EXPECT_DOUBLE_EQ(electrical.csd_oil_temperature[0], 88.0);
    EXPECT_DOUBLE_EQ(electrical.csd_oil_temperature[1], 76.0);

    electrical.csd_temperature_selector = 0;
    update(100);
    EXPECT_DOUBLE_EQ(electrical.csd_oil_temperature[0], electrical.csd_drive_temperature[0]);
    EXPECT_DOUBLE_EQ(electrical.csd_oil_temperature[1], electrical.csd_drive_temperature[1]);
    EXPECT_DOUBLE_EQ(electrical.csd_drive_temperature[0], 40.0) << "engines stopped";
}

TEST_F(Electrical, ModelledDriveTemperaturesNeverReachTheHighOilTemperatureLight) {
    on_engine_generators();
    // That makes 400 passes of phase 4, enough for 120 degrees at 0.3 each, so it is the limits
    // that hold the temperatures down and not a short run. Checking after each update also catches
    // a brief overshoot.
    for (int i = 0; i < 18 * 400; ++i) {
        update();
        ASSERT_LE(electrical.csd_drive_temperature[0], 85.0);
        ASSERT_LE(electrical.csd_drive_temperature[1], 74.0);
    }
    EXPECT_EQ(electrical.csd_disconnected[0], 0);
    EXPECT_EQ(electrical.csd_oil_pressure[0], 30);
}

}  // namespace

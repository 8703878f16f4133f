// Air conditioning: whether the packs run, the zone targets and mix valves by the temperature
// selectors, the cabin temperature's rate and the panel's temperature needle.
#include <ostream>

#include "aircraft/core/pneumatics.h"
#include "tests/aircraft_pneumatics/pneumatics_fixture.h"

namespace pneumatics_test {
namespace {

using jet::cabin;
using jet::pneumatics;
using jet::pressurisation;

// Checks the air conditioning model at two levels. Some tests write packs_running, the cabin
// temperature and the outside air straight into the shared globals and call
// air_conditioning_zones(), so targets and mix valves are worked out from those inputs alone.
// Others set switches and engine speeds, and let bleed_passes() and update() carry them through
// valves and pressures to packs_running, the cabin temperature and the needle. In
// mix_valve_position index 0 belongs to the CONT zone and index 1 to the PASS zone.
class AirConditioning : public Pneumatics {};

struct SelectorCase {
    uint8_t selector;
    double zone_temperature;  // the PASS zone's is the cabin's
    double outside;
    double target;
    // No limit is applied to the result: the table expects values from -13 up to 80.
    double mix_valve;
};

std::ostream& operator<<(std::ostream& os, const SelectorCase& c) {
    // The cast prints the selector as a number, since a uint8_t would go to the stream as a
    // character.
    return os << "selector " << int(c.selector) << " zone " << c.zone_temperature << " outside " << c.outside;
}

class PassZone : public Pneumatics, public ::testing::WithParamInterface<SelectorCase> {};

// For selector 30 with the zone at 20 and -10 outside, the valve is 60 - 20 + 40 / 2 = 60. For
// selector 5 the target is 10 + 5 * 3 = 25 and the valve 5 * 8 = 40, and neither temperature
// counts.
TEST_P(PassZone, TargetAndMixValve) {
    const SelectorCase c = GetParam();
    // The selector has a say only while the packs run; at 0 the target would be the outside air
    // and the valve would not move.
    pressurisation.packs_running = 1;
    pneumatics.pass_cabin_temperature_selector = c.selector;
    cabin.cabin_temperature = c.zone_temperature;
    jet::air.outside_air_temperature = c.outside;
    jet::air_conditioning_zones();
    EXPECT_DOUBLE_EQ(pneumatics.cabin_temperature_target, c.target);
    EXPECT_DOUBLE_EQ(pneumatics.mix_valve_position[1], c.mix_valve);
}

// Above 10 the selector is the temperature wanted, and the valve is twice that, less the zone's
// temperature, plus half of how far the outside air is below it; from 10 down the valve is set
// by hand, eight a step, and the target rises three degrees a step from 10.
INSTANTIATE_TEST_SUITE_P(
    Selectors, PassZone,
    ::testing::Values(SelectorCase{22, 15.0, 15.0, 22.0, 32.5}, SelectorCase{22, 22.0, 22.0, 22.0, 22.0},
                      SelectorCase{30, 20.0, -10.0, 30.0, 60.0}, SelectorCase{11, 25.0, 31.0, 11.0, -13.0},
                      SelectorCase{10, 20.0, 15.0, 10.0, 0.0}, SelectorCase{5, 20.0, 15.0, 25.0, 40.0},
                      SelectorCase{0, 20.0, 15.0, 40.0, 80.0}));

TEST_F(AirConditioning, TheContZoneTakesItsOwnTemperatureAsZero) {
    pressurisation.packs_running = 1;
    cabin.cabin_temperature = 18.0;
    jet::air.outside_air_temperature = 5.0;
    pneumatics.cont_cabin_temperature_selector = 15;
    jet::air_conditioning_zones();
    EXPECT_DOUBLE_EQ(pneumatics.cont_cabin_temperature_target, 15.0);
    // Twice 15, plus half of the 10 degrees the outside air is below it. The cabin's 18 does not
    // enter; subtracting it would give 17.
    EXPECT_DOUBLE_EQ(pneumatics.mix_valve_position[0], 30.0 + 5.0);
    pneumatics.cont_cabin_temperature_selector = 7;
    jet::air_conditioning_zones();
    // Selector 7 is three steps below 10, so the target is 10 + 3 * 3 = 19 and the valve 3 * 8 =
    // 24.
    EXPECT_DOUBLE_EQ(pneumatics.cont_cabin_temperature_target, 19.0);
    EXPECT_DOUBLE_EQ(pneumatics.mix_valve_position[0], 24.0);
}

TEST_F(AirConditioning, WithoutPacksBothTargetsAreTheOutsideAirAndTheMixValvesStay) {
    pressurisation.packs_running = 1;
    jet::air.outside_air_temperature = 15.0;
    cabin.cabin_temperature = 15.0;
    // This first run with the packs on gives both mix valves a computed position, which the run
    // without packs must then leave untouched.
    jet::air_conditioning_zones();
    const double pass_mix = pneumatics.mix_valve_position[1];
    const double cont_mix = pneumatics.mix_valve_position[0];
    pressurisation.packs_running = 0;
    jet::air.outside_air_temperature = -7.5;
    jet::air_conditioning_zones();
    EXPECT_EQ(pneumatics.cabin_temperature_target, -7.5);
    EXPECT_EQ(pneumatics.cont_cabin_temperature_target, -7.5);
    EXPECT_EQ(pneumatics.mix_valve_position[1], pass_mix);
    EXPECT_EQ(pneumatics.mix_valve_position[0], cont_mix);
}

// The pressurisation pass decides it: a pack valve open on a side with its engine's air.
TEST_F(AirConditioning, PacksRunOnEngineAirOnly) {
    normal_switches();
    // With the isolation valve shut the APU feeds the left duct only, and neither engine is
    // turning.
    pneumatics.isolation_valve_switch = kClose;
    jet::engines.apu_rpm_percent = 100.0;
    pneumatics.apu_bleed_switch = 1;
    bleed_passes(3);
    EXPECT_EQ(pressurisation.packs_running, 0) << "APU air alone";
    // Engine 2 at 30 percent gives 15 psi. One pass is enough, because its bleed valve and the
    // right pack valve opened during the three passes before.
    engines_n1(0.0, 30.0);
    bleed_passes(1);
    EXPECT_EQ(pressurisation.packs_running, 1);
    // One pass moves the right pack valve from 2 to 1. Half open does not count as running, and
    // the left pack cannot stand in for it because engine 1 gives no air.
    pneumatics.pack_switch[1] = 0;
    bleed_passes(1);
    EXPECT_EQ(pneumatics.pack_valve[1], 1);
    EXPECT_EQ(pressurisation.packs_running, 0) << "a pack valve off its open stop";
}

TEST_F(AirConditioning, CabinWarmsFiveDegreesAMinuteWithThePacksAndNeverPassesItsTarget) {
    normal_switches();
    engines_n1(35.0, 35.0);
    bleed_passes(3);
    cabin.cabin_temperature = 15.0;
    pneumatics.pass_cabin_temperature_selector = 22;
    // 1080 updates make one minute, 18 a second, so the cabin gains about 0.0046 degrees an
    // update.
    update(1080);
    ASSERT_EQ(pressurisation.packs_running, 1);
    EXPECT_NEAR(cabin.cabin_temperature, 20.0, 0.001);
    // Another 500 updates would add about 2.3 degrees and end near 22.3; the exact 22.0 shows that
    // the last step is cut to land on the target.
    update(500);
    EXPECT_EQ(cabin.cabin_temperature, 22.0);
    update(10);
    EXPECT_EQ(cabin.cabin_temperature, 22.0);
}

TEST_F(AirConditioning, WithoutPacksTheCabinDriftsAQuarterDegreeAMinuteTowardsTheOutsideAir) {
    fake::set_var(kOutsideAir, 5.0);
    cabin.cabin_temperature = 21.0;
    update(1080);
    EXPECT_EQ(pressurisation.packs_running, 0);
    EXPECT_NEAR(cabin.cabin_temperature, 20.75, 0.001);
    cabin.cabin_temperature = 5.1;
    // A full minute's drift of 0.25 would carry 5.1 down to 4.85, so the cabin must stop exactly
    // at the outside air's 5.0.
    update(1080);
    EXPECT_EQ(cabin.cabin_temperature, 5.0);
}

TEST_F(AirConditioning, TheTemperatureNeedleFollowsTheCabinOrThePassMixValveByTwoAnUpdate) {
    pressurisation.packs_running = 0;
    cabin.cabin_temperature = 7.0;
    pneumatics.cabin_temperature_target = 7.0;
    // With the outside air equal to the cabin there is no drift, and the needle has a fixed value
    // to reach.
    fake::set_var(kOutsideAir, 7.0);
    update();
    EXPECT_EQ(pneumatics.temperature_indication, 2.0);
    // The needle goes 2, 4, 6 and then 7: the last step is shortened so that it does not
    // overshoot.
    update(3);
    EXPECT_EQ(pneumatics.temperature_indication, 7.0);

    // This value holds through the updates below, since the zones leave the mix valves alone while
    // the packs are off. Source switch 0 puts it on the needle, which climbs from 7 by 5 * 2 to
    // 17.
    pneumatics.mix_valve_position[1] = 50.0;
    pneumatics.temperature_source_switch = 0;
    update(5);
    EXPECT_EQ(pneumatics.temperature_indication, 17.0);
    update(30);
    EXPECT_EQ(pneumatics.temperature_indication, 50.0);
}

TEST_F(AirConditioning, PausedOrSlewingTheCabinTemperatureAndItsNeedleStand) {
    normal_switches();
    engines_n1(35.0, 35.0);
    bleed_passes(2);
    cabin.cabin_temperature = 15.0;
    update();
    const double temperature = cabin.cabin_temperature;
    const double needle = pneumatics.temperature_indication;
    // Either word alone must stop both values, so each is raised and cleared in turn.
    for (auto* word : {&jet::mirrors.fsuipc_in_0264, &jet::mirrors.fsuipc_in_05dc}) {
        *word = 1;
        update(100);
        EXPECT_EQ(cabin.cabin_temperature, temperature);
        EXPECT_EQ(pneumatics.temperature_indication, needle);
        EXPECT_EQ(pneumatics.cabin_temperature_target, 22.0) << "the zones still run";
        *word = 0;
    }
    // The cabin is still below its target, so a single update with both words clear must warm it
    // again.
    update();
    EXPECT_GT(cabin.cabin_temperature, temperature);
}

}  // namespace
}  // namespace pneumatics_test

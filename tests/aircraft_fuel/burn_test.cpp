// The fuel pass once a second: the readiness poll, the engines' and the APU's burn from the tanks
// the pumps and the crossfeed select, the take-over of the host's levels and the write-back.
#include <cmath>
#include <vector>

#include "tests/aircraft_fuel/fuel_fixture.h"

namespace fuel_test {
namespace {

// ---------------------------------------------------------------- readiness
TEST_F(Fuel, ReadinessNeedsTheHostWordAndALeftTankCapacity) {
    struct Case {
        uint16_t word;
        double left_capacity;
        bool second;
        bool ready;
    };
    const Case cases[] = {
        {0xFADE, 1499.0, true, true},  {0xFADE, 0.0, true, false},     {0xFADF, 1499.0, true, false},
        {0x0000, 1499.0, true, false}, {0xFADE, 1499.0, false, false}, {0xFADE, 0.5, true, true},
    };
    for (const Case& c : cases) {
        jet::frame.systems_ready = 0;
        // 10 marks a sequence the poll has not touched: it stays when the row is not ready and
        // becomes 2 when the poll starts the sequence. It is set again for each row, as a ready
        // row leaves it changed.
        jet::startup.startup_sequence_step = 10;
        poke<uint16_t>(0x04D6, c.word);
        fake::set_var(292, c.left_capacity);
        update(1, c.second);
        EXPECT_EQ(jet::frame.systems_ready, c.ready ? 1 : 0) << std::hex << c.word << " " << c.left_capacity;
        EXPECT_EQ(jet::startup.startup_sequence_step, c.ready ? 2 : 10) << std::hex << c.word;
    }
}

TEST_F(Fuel, ThePollTakesTheTankCapacitiesTheHostGivesLate) {
    jet::frame.systems_ready = 0;
    jet::fuel.tank_capacity_gal[kLeft] = 0.0;  // the host had no aircraft at pre-install
    poke<uint16_t>(0x04D6, 0xFADE);
    second();
    EXPECT_EQ(jet::frame.systems_ready, 0);
    // The right and centre capacities already held the fixture's values, so 1301 and 2200 show
    // that the poll replaces all three and does not just fill in the missing one.
    fake::set_var(292, 1300.0);
    fake::set_var(298, 1301.0);
    fake::set_var(290, 2200.0);
    second();
    EXPECT_EQ(jet::frame.systems_ready, 1);
    EXPECT_DOUBLE_EQ(jet::fuel.tank_capacity_gal[kLeft], 1300.0);
    EXPECT_DOUBLE_EQ(jet::fuel.tank_capacity_gal[kRight], 1301.0);
    EXPECT_DOUBLE_EQ(jet::fuel.tank_capacity_gal[kCentre], 2200.0);
}

TEST_F(Fuel, NothingIsBurntOrWrittenWhileThePollWaits) {
    jet::frame.systems_ready = 0;
    engines_burn(3600.0, 3600.0);
    poke<int32_t>(kLeftLevel, 4000000);
    plat::standin::clear_fsuipc_log();
    second(5);
    EXPECT_EQ(writes_to(kLeftLevel) + writes_to(kRightLevel) + writes_to(kCentreLevel), 0);
    EXPECT_DOUBLE_EQ(jet::fuel.tank_fuel_lb[kLeft], 5000.0);
}

// ---------------------------------------------------------------- feed
// Engine 1 burns 1 lb and engine 2 2 lb a second; the rows give the pumps on (at full pressure,
// the others off without pressure), the crossfeed and the pounds each tank gives.
TEST_F(Fuel, EachEngineFeedsFromTheTanksItsPumpsAndTheCrossfeedSelect) {
    struct Case {
        const char* what;
        std::vector<int> on;
        int crossfeed;
        double left, right, centre;
    };
    // Centre pumps come before main tank pumps, and pumps before suction. Open, the crossfeed lets
    // an engine draw from the other side's pumps: with both main tanks pumped, each gives (1 + 2)
    // / 2 = 1.5 lb. Without any pump it changes nothing, since suction reaches just the engine's
    // own tank.
    const Case cases[] = {
        {"only centre left: engine 1 from the centre, engine 2 by suction from its own tank",
         {kCentreLeft},
         0,
         0.0,
         2.0,
         1.0},
        {"only centre right, crossfeed closed", {kCentreRight}, 0, 1.0, 0.0, 2.0},
        {"only centre right, crossfeed open: both from the centre", {kCentreRight}, 1, 0.0, 0.0, 3.0},
        {"every pump, crossfeed closed: both from the centre",
         {kLeftOuter, kLeftInner, kRightInner, kRightOuter, kCentreLeft, kCentreRight},
         0,
         0.0,
         0.0,
         3.0},
        {"main tank pumps, crossfeed open: each engine half from each main tank",
         {kLeftOuter, kLeftInner, kRightInner, kRightOuter},
         1,
         1.5,
         1.5,
         0.0},
        {"one pump in each main tank, crossfeed open", {kLeftInner, kRightOuter}, 1, 1.5, 1.5, 0.0},
        {"main tank pumps, crossfeed closed: each from its own",
         {kLeftOuter, kLeftInner, kRightInner, kRightOuter},
         0,
         1.0,
         2.0,
         0.0},
        {"no pump, crossfeed closed: suction from the own tanks", {}, 0, 1.0, 2.0, 0.0},
        {"no pump, crossfeed open: suction from the own tanks", {}, 1, 1.0, 2.0, 0.0},
        {"right pumps only, crossfeed open: both from the right tank",
         {kRightInner, kRightOuter},
         1,
         0.0,
         3.0,
         0.0},
        {"left pumps only, crossfeed open: both from the left tank", {kLeftOuter}, 1, 3.0, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        fresh();
        pumps({});
        for (int pump : c.on) {
            jet::fuel.boost_pump_switch[pump] = 1;
            jet::fuel.boost_pump_pressure[pump] = 38;
        }
        jet::fuel.crossfeed_switch = c.crossfeed;
        engines_burn(3600.0, 7200.0);
        second();
        EXPECT_NEAR(5000.0 - jet::fuel.tank_fuel_lb[kLeft], c.left, 1e-9) << c.what;
        EXPECT_NEAR(5000.0 - jet::fuel.tank_fuel_lb[kRight], c.right, 1e-9) << c.what;
        EXPECT_NEAR(8000.0 - jet::fuel.tank_fuel_lb[kCentre], c.centre, 1e-9) << c.what;
    }
}

// The ramp adds 1 a pass and runs before the tanks are chosen: 36 becomes 37 and engine 1 falls
// back on suction from the left tank, then 37 becomes 38 and the same pass already feeds from the
// centre. The left tank therefore stops at 1 lb burnt.
TEST_F(Fuel, ACentrePumpBelowFullPressureFeedsNothing) {
    pumps({kCentreLeft});
    jet::fuel.boost_pump_pressure[kCentreLeft] = 36;  // still rising: 37 after this update's ramp
    engines_burn(3600.0, 0.0);
    second();
    EXPECT_NEAR(5000.0 - jet::fuel.tank_fuel_lb[kLeft], 1.0, 1e-9);
    EXPECT_DOUBLE_EQ(jet::fuel.tank_fuel_lb[kCentre], 8000.0);
    second();  // 38 now
    EXPECT_NEAR(8000.0 - jet::fuel.tank_fuel_lb[kCentre], 1.0, 1e-9);
    EXPECT_NEAR(5000.0 - jet::fuel.tank_fuel_lb[kLeft], 1.0, 1e-9);
}

TEST_F(Fuel, FlowsFollowTheVariantFactorAndFloorAndNeedCombustion) {
    struct Case {
        uint8_t variant;
        double factor;
        double host_pph;
        double burnt_pph;
    };
    // A host flow of 500 lands on the variant's floor, 1250, 1200 or 1000; the higher flows are
    // just scaled, as in 3000 * 0.96 = 2880. The floor is for a burning engine: engine 2 is given
    // no combustion, and its flow stays 0.
    const Case cases[] = {
        {17, 1.0, 500.0, 1250.0},  {15, 0.96, 500.0, 1200.0},  {9, 0.92, 500.0, 1000.0},
        {17, 1.0, 3000.0, 3000.0}, {15, 0.96, 3000.0, 2880.0}, {9, 0.92, 2000.0, 1840.0},
    };
    for (const Case& c : cases) {
        fresh();
        pumps({});
        jet::options.engine_variant = c.variant;
        jet::options.fuel_flow_factor = c.factor;
        engines_burn(c.host_pph, 0.0);
        second();
        EXPECT_NEAR(jet::fuel.engine_fuel_flow_pph[0], c.burnt_pph, 1e-9) << int(c.variant);
        EXPECT_DOUBLE_EQ(jet::fuel.engine_fuel_flow_pph[1], 0.0);
        EXPECT_NEAR(5000.0 - jet::fuel.tank_fuel_lb[kLeft], c.burnt_pph / 3600.0, 1e-9) << int(c.variant);
        EXPECT_DOUBLE_EQ(jet::fuel.tank_fuel_lb[kRight], 5000.0);
    }
    fresh();
    poke(kFuelFlow2, 5000.0);  // a host flow without combustion burns nothing
    jet::mirrors.fsuipc_in_092c = 0;
    second();
    EXPECT_DOUBLE_EQ(jet::fuel.engine_fuel_flow_pph[1], 0.0);
    EXPECT_DOUBLE_EQ(jet::fuel.tank_fuel_lb[kRight], 5000.0);
}

// The APU takes 0.01515 lb a second, so 10 passes give 0.1515. It draws on the left tank even with
// both centre pumps on, and the limit is strict: at exactly 50 percent the total does not move.
TEST_F(Fuel, TheApuBurnsFromTheLeftTankAboveHalfSpeed) {
    pumps({kCentreLeft, kCentreRight});
    jet::engines.apu_rpm_percent = 100.0;
    second(10);
    EXPECT_NEAR(5000.0 - jet::fuel.tank_fuel_lb[kLeft], 0.1515, 1e-9);
    jet::engines.apu_rpm_percent = 50.0;
    second(10);
    EXPECT_NEAR(5000.0 - jet::fuel.tank_fuel_lb[kLeft], 0.1515, 1e-9) << "not above 50 percent";
    EXPECT_DOUBLE_EQ(jet::fuel.tank_fuel_lb[kCentre], 8000.0);
}

TEST_F(Fuel, PausedNothingIsDrawnTheApuIncluded) {
    pumps({kCentreLeft});
    engines_burn(3600.0, 7200.0);
    jet::engines.apu_rpm_percent = 100.0;
    jet::mirrors.fsuipc_in_0264 = 1;
    second(30);
    EXPECT_DOUBLE_EQ(jet::fuel.tank_fuel_lb[kLeft], 5000.0);
    EXPECT_DOUBLE_EQ(jet::fuel.tank_fuel_lb[kRight], 5000.0);
    EXPECT_DOUBLE_EQ(jet::fuel.tank_fuel_lb[kCentre], 8000.0);
    // The first pass after the pause burns one second's fuel, 1 lb, so the 30 paused seconds are
    // not made up later.
    jet::mirrors.fsuipc_in_0264 = 0;
    second();
    EXPECT_NEAR(8000.0 - jet::fuel.tank_fuel_lb[kCentre], 1.0, 1e-9);
}

// Engines without combustion have no flow, whatever the host reports: share 0, burn 0.
TEST_F(Fuel, EnginesWithoutFlowBurnNothing) {
    pumps({kCentreLeft, kCentreRight});
    poke(kFuelFlow1, 3000.0);
    poke(kFuelFlow2, 3000.0);
    second(5);
    EXPECT_DOUBLE_EQ(jet::fuel.fuel_burn_lb, 0.0);
    // Both flows are 0 here, and a share taken as 0 / 0 would be NaN, which this comparison would
    // fail.
    EXPECT_DOUBLE_EQ(jet::fuel.engine_burn_share, 0.0);
    EXPECT_DOUBLE_EQ(jet::fuel.tank_fuel_lb[kLeft] + jet::fuel.tank_fuel_lb[kRight], 10000.0);
    EXPECT_DOUBLE_EQ(jet::fuel.tank_fuel_lb[kCentre], 8000.0);
}

TEST_F(Fuel, BurnRunsOnlyOnANewSecond) {
    pumps({kCentreLeft});
    engines_burn(3600.0, 0.0);
    // 17 passes without a new second leave the tank alone. The burn is reckoned per second, so
    // running it on each update would drain the tanks many times too fast.
    update(17);
    EXPECT_DOUBLE_EQ(jet::fuel.tank_fuel_lb[kCentre], 8000.0);
    second();
    EXPECT_NEAR(8000.0 - jet::fuel.tank_fuel_lb[kCentre], 1.0, 1e-9);
}

// ---------------------------------------------------------------- levels
TEST_F(Fuel, LevelsAreWrittenOnlyOnceBothMainTanksHaveShownLevels) {
    jet::fuel.fuel_levels_seen = 0;
    jet::fuel.fuel_refresh_request = 1;
    poke<int32_t>(kLeftLevel, 100);  // not more than 100
    poke<int32_t>(kRightLevel, 4000000);
    poke<int32_t>(kCentreLevel, 4000000);
    plat::standin::clear_fsuipc_log();
    second(3);
    EXPECT_EQ(writes_to(kLeftLevel) + writes_to(kRightLevel) + writes_to(kCentreLevel), 0);
    // The request has to outlast the wait: dropped here, the host's fuel could go unread once it
    // appears, and the model's own weights would be written over it.
    EXPECT_EQ(jet::fuel.fuel_refresh_request, 1) << "still waiting for the host's levels";

    poke<int32_t>(kLeftLevel, 4194304);
    second();
    EXPECT_EQ(jet::fuel.fuel_levels_seen, 1);
    EXPECT_EQ(jet::fuel.fuel_refresh_request, 0);
    EXPECT_EQ(writes_to(kLeftLevel), 1);
    EXPECT_EQ(writes_to(kRightLevel), 1);
    EXPECT_EQ(writes_to(kCentreLevel), 1);
    // 4194304 of 8388608 is half a tank: 0.5 * 1499 * 6.6992, about 5021 lb, which replaces the
    // fixture's 5000.
    EXPECT_NEAR(jet::fuel.tank_fuel_lb[kLeft], 0.5 * kMainCapacity * kLbPerGal, 1e-6);
    EXPECT_NEAR(jet::fuel.tank_fuel_lb[kCentre], 4000000.0 / kFull * kCentreCapacity * kLbPerGal, 1e-6);
    EXPECT_EQ(peek<int32_t>(kLeftLevel), 4194304) << "nothing burnt";
}

TEST_F(Fuel, TheHostsDialogFuelIsTakenOverAtTheNextPass) {
    pumps({kCentreLeft});
    engines_burn(3600.0, 0.0);
    second();
    EXPECT_EQ(peek<int32_t>(kLeftLevel),
              static_cast<int32_t>(std::lround(5000.0 / kLbPerGal / kMainCapacity * kFull)));

    // The crew loads fuel in the host's dialog: the menu byte raised the re-read request.
    poke<int32_t>(kLeftLevel, 8000000);
    poke<int32_t>(kRightLevel, 7000000);
    poke<int32_t>(kCentreLevel, 6000000);
    // Without the request the next pass would write the model's own fuel over the dialog's three
    // levels, as it does each second.
    jet::fuel.fuel_refresh_request = 1;
    second();
    EXPECT_EQ(jet::fuel.fuel_refresh_request, 0);
    EXPECT_NEAR(jet::fuel.tank_fuel_lb[kLeft], 8000000.0 / kFull * kMainCapacity * kLbPerGal, 1e-6);
    // Reading comes before burning, so this second's 1 lb comes off the new centre level. In the
    // other order the new level would overwrite the burn and the second would cost nothing.
    const double centre_lb = 6000000.0 / kFull * kCentreCapacity * kLbPerGal - 1.0;
    EXPECT_NEAR(jet::fuel.tank_fuel_lb[kCentre], centre_lb, 1e-6) << "taken before the burn";
    EXPECT_EQ(peek<int32_t>(kLeftLevel), 8000000);
    EXPECT_EQ(peek<int32_t>(kRightLevel), 7000000);
    EXPECT_EQ(peek<int32_t>(kCentreLevel),
              static_cast<int32_t>(std::lround(centre_lb / kLbPerGal / kCentreCapacity * kFull)));
}

// A level read from the host and written back with nothing burnt is the same level, however
// often the dialog has the pass read it again.
TEST_F(Fuel, ALevelReadAndWrittenBackStaysTheSame) {
    // The range runs from 101, the lowest level above the limit of 100, to a full tank. The way
    // through pounds and back is not exact in floating point, so the write rounds to the nearest
    // unit; cutting off could lose a unit, and over 20 passes such losses could add up.
    for (int32_t level : {101, 4194303, 4194304, 5000017, 7340033, 8388607, 8388608}) {
        for (double capacity : {1499.0, 1234.5, 850.0}) {
            jet::fuel.tank_capacity_gal[kLeft] = capacity;
            poke<int32_t>(kLeftLevel, level);
            poke<int32_t>(kRightLevel, 4194304);
            for (int pass = 0; pass < 20; ++pass) {
                jet::fuel.fuel_refresh_request = 1;
                second();
            }
            EXPECT_EQ(peek<int32_t>(kLeftLevel), level) << capacity;
        }
    }
}

// The left tank is held at 0 and the right, at twice its capacity, at 8388608. The centre has no
// capacity to divide by, so its last read level is written instead of one worked out from pounds.
TEST_F(Fuel, WrittenLevelsAreHeldToTheTankAndATankWithoutCapacityKeepsItsLevel) {
    jet::fuel.tank_fuel_lb[kLeft] = -50.0;  // burnt past empty by suction
    jet::fuel.tank_fuel_lb[kRight] = 2.0 * kMainCapacity * kLbPerGal;
    jet::fuel.tank_capacity_gal[kCentre] = 0.0;
    // tank_level has its own order, with the centre at index 0, while index 0 of tank_fuel_lb is
    // the left tank. The tank constants do not fit this array.
    jet::fuel.tank_level[0] = 1234567;  // the centre level last read
    second();
    EXPECT_EQ(peek<int32_t>(kLeftLevel), 0);
    EXPECT_EQ(peek<int32_t>(kRightLevel), kFull);
    EXPECT_EQ(peek<int32_t>(kCentreLevel), 1234567);

    // The kept level is held to the range too: -5 is written as 0.
    jet::fuel.tank_level[0] = -5;
    second();
    EXPECT_EQ(peek<int32_t>(kCentreLevel), 0);
}

}  // namespace
}  // namespace fuel_test

// The fuel pass at every update: boost pump pressures, fuel valve indications, fuel heat with its
// drop-out, fuel and filter temperatures with filter icing, and the crossfeed valve counter.
#include <set>
#include <utility>

#include "tests/aircraft_fuel/fuel_fixture.h"

namespace fuel_test {
namespace {

using jet::ElectricalState;

// Gathers the pumps under the full pressure of 38 into a set, so one comparison shows both that
// the expected pumps fell and that no other pump did.
std::set<int> pumps_below_full() {
    std::set<int> below;
    for (int pump = 0; pump < 6; ++pump)
        if (jet::fuel.boost_pump_pressure[pump] < 38) below.insert(pump);
    return below;
}

// ---------------------------------------------------------------- boost pumps
TEST_F(Fuel, APumpSwitchedOnRisesOneStepAnUpdateToFullPressure) {
    pumps({});
    jet::fuel.boost_pump_switch[kRightOuter] = 1;
    for (int step = 1; step <= 38; ++step) {
        update();
        ASSERT_EQ(jet::fuel.boost_pump_pressure[kRightOuter], step);
    }
    // Ten updates past the 38 needed show that the rise stops at full pressure.
    update(10);
    EXPECT_EQ(jet::fuel.boost_pump_pressure[kRightOuter], 38);
    jet::fuel.boost_pump_switch[kRightOuter] = 0;
    update(5);
    EXPECT_EQ(jet::fuel.boost_pump_pressure[kRightOuter], 33);
    // From 33, forty updates are more than enough to reach 0, so the fall must stop there and not
    // run past it.
    update(40);
    EXPECT_EQ(jet::fuel.boost_pump_pressure[kRightOuter], 0);
}

TEST_F(Fuel, EachPumpLosesPressureWithItsOwnSource) {
    // Each source is a pointer to a member of ElectricalState, which lets the loop take away one
    // supply at a time.
    const std::pair<uint8_t ElectricalState::*, std::set<int>> cases[] = {
        {&ElectricalState::instrument_bus_1_volts, {kLeftOuter}},
        {&ElectricalState::panel_power_1_volts, {kLeftInner, kCentreRight}},
        {&ElectricalState::panel_power_2_volts, {kRightInner, kCentreLeft}},
        {&ElectricalState::instrument_bus_2_volts, {kRightOuter}},
    };
    for (const auto& [source, lost] : cases) {
        // A new start for each case, so a supply zeroed in the case before is back.
        fresh();
        pumps({kLeftOuter, kLeftInner, kRightInner, kRightOuter, kCentreLeft, kCentreRight});
        jet::electrical.*source = 0;
        // One update takes a pump from 38 to 37, the smallest loss that pumps_below_full() can
        // see.
        update();
        EXPECT_EQ(pumps_below_full(), lost);
        for (int pump : lost) EXPECT_EQ(jet::fuel.boost_pump_pressure[pump], 37);
    }
}

TEST_F(Fuel, ATankAt25PoundsOrLessLosesBothPumpsWhateverTheSwitches) {
    pumps({kLeftOuter, kLeftInner, kRightInner, kRightOuter, kCentreLeft, kCentreRight});
    // The limit itself counts as too little: 25.0 lb stops the left pumps while 25.01 lb keeps the
    // right ones. A weight below zero is treated like an empty tank.
    jet::fuel.tank_fuel_lb[kLeft] = 25.0;
    jet::fuel.tank_fuel_lb[kRight] = 25.01;
    jet::fuel.tank_fuel_lb[kCentre] = -3.0;
    update();
    EXPECT_EQ(pumps_below_full(), (std::set<int>{kLeftOuter, kLeftInner, kCentreLeft, kCentreRight}));
    update(40);
    EXPECT_EQ(jet::fuel.boost_pump_pressure[kLeftOuter], 0);
    EXPECT_EQ(jet::fuel.boost_pump_pressure[kRightInner], 38);
}

TEST_F(Fuel, PumpsKeepTheirStartPressureUntilTheWeightsComeFromTheHost) {
    pumps({kLeftOuter, kLeftInner, kRightInner, kRightOuter, kCentreLeft, kCentreRight});
    jet::fuel = {};  // as loaded, the pumps as the pre-install left them
    // The reset cleared the switches, pressures and capacities as well, so they are set again; the
    // tank weights stay at 0, which would stop the pumps if they were already trusted.
    pumps({kLeftOuter, kLeftInner, kRightInner, kRightOuter, kCentreLeft, kCentreRight});
    jet::fuel.tank_capacity_gal[kLeft] = jet::fuel.tank_capacity_gal[kRight] = kMainCapacity;
    jet::fuel.tank_capacity_gal[kCentre] = kCentreCapacity;
    jet::fuel.fuel_refresh_request = 1;
    jet::mirrors.fsuipc_in_0578 = -70000000;  // climbing, more than 5 degrees nose up
    // Fifty updates would empty a pump from 38 to 0, so even a late start of the fall would show
    // here.
    update(50);
    EXPECT_TRUE(pumps_below_full().empty());
    poke<int32_t>(kLeftLevel, 4194304);
    poke<int32_t>(kRightLevel, 4194304);
    poke<int32_t>(kCentreLevel, 0);  // the centre tank is empty
    second();
    EXPECT_EQ(jet::fuel.tank_weights_taken, 1);
    update();
    EXPECT_EQ(pumps_below_full(), (std::set<int>{kCentreLeft, kCentreRight}));
}

// Pitch in FSUIPC units, nose up negative: -59652323 is 5 degrees nose up.
TEST_F(Fuel, TheCentreRightPumpNeedsItsInletCovered) {
    struct Case {
        int32_t pitch;
        double centre_lb;
        int from;
        int after;
    };
    // Both limits are inclusive, and pairs one step apart fix them: pitch -59652323 against
    // -59652322, and 2000.0 lb against 2000.5. A pump already at 38 cannot show a rise, so the
    // cases from 30 tell a covered inlet (31) from an uncovered one (29).
    const Case cases[] = {
        {-59652323, 2000.0, 38, 37},  // 5 degrees up, exactly 2000 lb: the inlet is uncovered
        {-59652323, 1000.0, 38, 37}, {-70000000, 500.0, 38, 37},  {-59652323, 2000.5, 38, 38},
        {-59652322, 2000.0, 38, 38}, {0, 100.0, 38, 38},          {-59652323, 1000.0, 30, 29},
        {-59652323, 2001.0, 30, 31}, {-59652322, 1000.0, 30, 31}, {59652323, 100.0, 30, 31},
    };
    for (const Case& c : cases) {
        fresh();
        pumps({kCentreLeft, kCentreRight});
        // Set after pumps(), which would otherwise leave the pump at full pressure.
        jet::fuel.boost_pump_pressure[kCentreRight] = static_cast<uint8_t>(c.from);
        jet::fuel.tank_fuel_lb[kCentre] = c.centre_lb;
        jet::mirrors.fsuipc_in_0578 = c.pitch;
        update();
        EXPECT_EQ(jet::fuel.boost_pump_pressure[kCentreRight], c.after) << c.pitch << " " << c.centre_lb;
        EXPECT_EQ(jet::fuel.boost_pump_pressure[kCentreLeft], 38)
            << "the centre left pump keeps its pressure";
    }
}

TEST_F(Fuel, APumpSwitchedOnWithoutItsSourceKeepsFalling) {
    pumps({});
    jet::fuel.boost_pump_pressure[kCentreLeft] = 10;
    // This bus feeds the centre left pump, so the switch turned on below cannot stop the fall: 10
    // less 4 updates is 6.
    jet::electrical.panel_power_2_volts = 0;
    jet::fuel.boost_pump_switch[kCentreLeft] = 1;
    update(4);
    EXPECT_EQ(jet::fuel.boost_pump_pressure[kCentreLeft], 6);
}

// ---------------------------------------------------------------- fuel valve indication
TEST_F(Fuel, AValveStandingStillFromTheLoadShowsNoTransit) {
    fake::set_var(560, 1.0);  // engine 1 open
    fake::set_var(570, 0.0);  // engine 2 closed
    // Sixty updates outlast the 50 a moved valve shows in transit, so a transit wrongly started at
    // the load would be caught.
    for (int i = 0; i < 60; ++i) {
        update();
        ASSERT_EQ(jet::fuel.fuel_valve_indication[0], 0) << i;
        ASSERT_EQ(jet::fuel.fuel_valve_indication[1], 1) << i;
    }
}

TEST_F(Fuel, AMovedValveShowsInTransitFor50UpdatesAfterTheSamplesLastDiffered) {
    fake::set_var(560, 1.0);
    update(100);  // the next update is at sampling phase 0
    // The update numbers below hold only from phase 0; another phase would move the moment at
    // which the samples differ.
    ASSERT_EQ(jet::fuel.fuel_valve_phase, 0);
    fake::set_var(560, 0.0);
    // Update 0 takes the new first sample, update 2 the second: they differ at updates 0 and 1,
    // and the settle count then runs 50 updates from the last of them.
    for (int i = 0; i <= 50; ++i) {
        update();
        ASSERT_EQ(jet::fuel.fuel_valve_indication[0], 2) << i;
    }
    // Update 51 is the first after the settle count has run out.
    update();
    EXPECT_EQ(jet::fuel.fuel_valve_indication[0], 1) << "closed";
    EXPECT_EQ(jet::fuel.fuel_valve_indication[1], 1) << "engine 2 never moved";
}

// ---------------------------------------------------------------- fuel heat
// The overhead panel's click on a powered panel: the switch and the timer at 0.
void switch_fuel_heat(int engine, int on) {
    jet::fuel.fuel_heat_switch[engine] = on;
    // A timer at 0 gives a full run of 1100 updates, also when the switch was on already.
    jet::fuel.fuel_heat_timer[engine] = 0;
}

TEST_F(Fuel, FuelHeatHeatsFor1100UpdatesThenDropsOutWithAClick) {
    fake::set_var(638, 4000.0);  // engine 1 fuel flow
    switch_fuel_heat(0, 1);
    // Heating adds 0.01 an update, so 1100 updates give 11.0, and the switch still holds at the
    // last of them.
    update(1100);
    EXPECT_NEAR(jet::fuel.fuel_heat[0], 11.0, 1e-9);
    EXPECT_EQ(jet::fuel.fuel_heat_switch[0], 1);
    EXPECT_EQ(played("zk732_toggle_light"), 0);
    // Update 1101 drops the switch, plays the click and already cools by 0.001, hence 10.999.
    update();
    EXPECT_EQ(jet::fuel.fuel_heat_switch[0], 0) << "dropped out by itself";
    EXPECT_EQ(played("zk732_toggle_light"), 1);
    EXPECT_NEAR(jet::fuel.fuel_heat[0], 10.999, 1e-9);
    // The click must go to the panel's stream at the click volume, not just be played.
    for (const auto& call : plat::standin::audio_log()) {
        if (call.entry != "FS2_AUDIO_PLAY_SOUND") continue;
        EXPECT_EQ(call.handle, jet::audio_streams[jet::kPanelStream]);
        EXPECT_FLOAT_EQ(static_cast<float>(call.value), jet::volume_settings.click_volume);
    }
    // Cooling is ten times slower than heating: 1000 updates take off 1.0.
    update(1000);
    EXPECT_NEAR(jet::fuel.fuel_heat[0], 9.999, 1e-6);
    EXPECT_EQ(played("zk732_toggle_light"), 1);
    EXPECT_DOUBLE_EQ(jet::fuel.fuel_heat[1], 0.0);
}

TEST_F(Fuel, FuelHeatNeedsFuelFlowAndStopsAt25) {
    switch_fuel_heat(1, 1);
    update(1100);
    EXPECT_DOUBLE_EQ(jet::fuel.fuel_heat[1], 0.0) << "no engine 2 fuel flow";
    fake::set_var(657, 4000.0);
    // Each round heats for 1100 updates and cools for one. The first two end at 10.999 and 21.998;
    // the third reaches 25 early, is held there and ends at 24.999. Each round drops out once,
    // which makes three clicks.
    for (int time = 0; time < 3; ++time) {
        switch_fuel_heat(1, 1);
        update(1101);
    }
    EXPECT_NEAR(jet::fuel.fuel_heat[1], 25.0 - 0.001, 1e-9) << "held at 25, then one update of cooling";
    EXPECT_EQ(played("zk732_toggle_light"), 3);
}

TEST_F(Fuel, FuelHeatSwitchedOffDoesNotHeatWhileItsValveCloses) {
    fake::set_var(638, 4000.0);
    switch_fuel_heat(0, 1);
    update(500);
    const double heat = jet::fuel.fuel_heat[0];
    ASSERT_NEAR(heat, 5.0, 1e-9);
    switch_fuel_heat(0, 0);
    // With the switch off, the heat neither rises nor falls until the timer has run its 1100
    // updates.
    update(1099);
    EXPECT_EQ(jet::fuel.fuel_heat_timer[0], 1099) << "the valve's transit still runs";
    EXPECT_DOUBLE_EQ(jet::fuel.fuel_heat[0], heat);
    // The first of these brings the timer to 1100 with the heat still held; the other 100 cool it
    // by 0.001 each, 0.1 in all.
    update(101);
    EXPECT_NEAR(jet::fuel.fuel_heat[0], heat - 0.1, 1e-9);
    EXPECT_EQ(played("zk732_toggle_light"), 0) << "a switch already off has nothing to drop";
}

TEST_F(Fuel, FuelHeatOnAnUnpoweredPanelDropsOutAtOnce) {
    // 22 volts is still too little to count as power, so neither bus holds the switch in.
    jet::electrical.panel_power_1_volts = 22;
    jet::electrical.panel_power_2_volts = 0;
    jet::fuel.fuel_heat_switch[1] = 1;
    jet::fuel.fuel_heat[1] = 3.0;
    update();
    EXPECT_EQ(jet::fuel.fuel_heat_switch[1], 0);
    EXPECT_EQ(played("zk732_toggle_light"), 1);
    EXPECT_NEAR(jet::fuel.fuel_heat[1], 2.999, 1e-9);

    // Sound off silences the cue but must not keep the switch from dropping, so the count stays at
    // the one click above.
    jet::sound_enabled = 0;
    jet::fuel.fuel_heat_switch[0] = 1;
    update();
    EXPECT_EQ(jet::fuel.fuel_heat_switch[0], 0);
    EXPECT_EQ(played("zk732_toggle_light"), 1) << "silent without sound";
}

// ---------------------------------------------------------------- temperatures and icing
TEST_F(Fuel, FuelTemperatureMovesTowardsTheOutsideAirLessTen) {
    fake::set_var(341, 20.0);
    jet::fuel.fuel_temperature[0] = 0.0;
    jet::fuel.fuel_temperature[1] = 30.0;
    // The target is 20 - 10 = 10 degrees, and the fuel moves 0.0001 an update towards it from
    // either side: 0.1 up from 0, 0.1 down from 30.
    update(1000);
    EXPECT_NEAR(jet::fuel.fuel_temperature[0], 0.1, 1e-9);
    EXPECT_NEAR(jet::fuel.fuel_temperature[1], 29.9, 1e-9);
    jet::fuel.fuel_heat[0] = 4.0;  // an unpowered panel only lets it cool
    jet::electrical.panel_power_1_volts = jet::electrical.panel_power_2_volts = 0;
    // The filter temperature is the fuel's plus the heat left after this update's cooling, 4.0 -
    // 0.001.
    update();
    EXPECT_NEAR(jet::fuel.fuel_filter_temperature[0], jet::fuel.fuel_temperature[0] + 3.999, 1e-9);
}

TEST_F(Fuel, AColdFilterIcesAfterEachEnginesTimeAndFuelHeatClearsIt) {
    fake::set_var(341, -50.0);
    // Outside air at -50 gives a target of -60, so the fuel starts on it and stays there, below
    // the -55 at which the filter ices.
    jet::fuel.fuel_temperature[0] = jet::fuel.fuel_temperature[1] = -60.0;
    update(5499);
    EXPECT_EQ(jet::fuel.filter_icing[0], 0);
    update();
    EXPECT_EQ(jet::fuel.filter_icing[0], 1) << "engine 1 after 5500 updates";
    update(159);
    EXPECT_EQ(jet::fuel.filter_icing[1], 0);
    update();
    EXPECT_EQ(jet::fuel.filter_icing[1], 1) << "engine 2 after 5660 updates";

    fake::set_var(638, 4000.0);
    switch_fuel_heat(0, 1);
    int updates = 0;
    // The bound ends the loop if the icing never clears; the count check below then fails.
    while (jet::fuel.filter_icing[0] != 0 && updates < 1000) {
        update();
        ++updates;
        EXPECT_EQ(jet::fuel.filter_icing[0], jet::fuel.fuel_filter_temperature[0] < -55.0 ? 1 : 0);
    }
    // Icing needs a filter strictly below -55, so it clears once 5 degrees are added to -60. The
    // margin of 2 allows for rounding in the summed steps.
    EXPECT_NEAR(updates, 500, 2) << "5 degrees of heat at 0.01 an update";
    EXPECT_EQ(jet::fuel.filter_icing_counter[0], 0);
    EXPECT_EQ(jet::fuel.filter_icing[1], 1);
}

TEST_F(Fuel, TheCrossfeedValveCounterRunsUpTo35) {
    jet::fuel.crossfeed_valve_counter = 0;
    update(34);
    EXPECT_EQ(jet::fuel.crossfeed_valve_counter, 34);
    // The counter would reach 44 without its stop at 35.
    update(10);
    EXPECT_EQ(jet::fuel.crossfeed_valve_counter, 35);
}

}  // namespace
}  // namespace fuel_test

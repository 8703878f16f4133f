// The aircraft's start: pre-install values for a ground and an airborne start, the one-time
// initial state and the start-up panel sequence with its timed events.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "aircraft/core/system_passes.h"
#include "tests/aircraft/frame_fixture.h"

namespace {

using fake::panel;

// Pre-install again from a clean load with the host variables set by `setup`.
class Start : public Frame {
protected:
    void load_with(void (*setup)()) {
        jet::module_deinit();
        plat::standin::reset();
        jet::reset_aircraft_state();
        jet::volume_settings = {};
        fake::install();
        // The new host takes over the fixture's running tick instead of starting from its own, so
        // later updates carry on from the same count.
        fake::set_var(jet::HostVar::kTick18Hz, tick);
        setup();
        jet::module_init();
        service(gauge::kPreInstall);
        service(gauge::kPreInitialize);
    }
    // The ids keep the order in which they were sent, so comparing the whole vector checks the
    // order and any extra event as well as presence.
    static std::vector<uint32_t> event_ids() {
        std::vector<uint32_t> ids;
        for (const auto& e : panel().events) ids.push_back(e.id);
        return ids;
    }
    // Runs the frame up to the update before the one-time initial state, then that state's own
    // step, so that what it set is seen before the systems models of the update move it on.
    void to_initial_state() {
        while (jet::frame.ten_second_cycle < 35) update();
        // A failed ASSERT leaves only this helper; the calling test carries on with its own
        // checks.
        ASSERT_EQ(jet::startup.initial_state_done, 0);
        // The pass acts at count 36, so the count is set by hand and the pass is called directly
        // instead of through update().
        jet::frame.ten_second_cycle = 36;
        jet::initial_state_pass();
        ASSERT_EQ(jet::startup.initial_state_done, 1);
    }
};

// The numbers are picked so that a mix-up shows: the two wing tanks differ by one gallon, the
// altitude is not a whole hundred and the clock second has a fraction. The engine speeds are left
// unset, which makes this a start with stopped engines.
void ground_with_masters_on() {
    fake::set_var(jet::HostVar::kOnGround, 1);
    fake::set_var(jet::HostVar::kAltitudeFeet, 1234.0);
    fake::set_var(jet::HostVar::kOutsideAirCelsius, 12.0);
    fake::set_var(jet::HostVar::kLeftTankCapacityGallons, 1499.0);
    fake::set_var(jet::HostVar::kRightTankCapacityGallons, 1498.0);
    fake::set_var(jet::HostVar::kCentreTankCapacityGallons, 2300.0);
    fake::set_var(jet::HostVar::kCentreTankGallons, 100.0);
    fake::set_var(jet::HostVar::kBatteryMaster, 1);
    fake::set_var(jet::HostVar::kAlternatorMaster, 1);
    fake::set_var(jet::HostVar::kAvionicsMaster, 1);
    fake::set_var(jet::HostVar::kClockHour, 14.0);
    fake::set_var(jet::HostVar::kClockMinute, 35.0);
    fake::set_var(jet::HostVar::kClockSecond, 59.9);
}

// Both N2 values are well above idle and differ by one. Outside air at -30 and the height of 21000
// ft are far from the cabin values expected later, so a value copied straight from the host would
// stand out.
void airborne_with_engines_running() {
    fake::set_var(jet::HostVar::kOnGround, 0);
    fake::set_var(jet::HostVar::kAltitudeFeet, 21000.0);
    fake::set_var(jet::HostVar::kOutsideAirCelsius, -30.0);
    fake::set_var(jet::HostVar::kEngine1N2Percent, 80.0);
    fake::set_var(jet::HostVar::kEngine2N2Percent, 79.0);
    fake::set_var(jet::HostVar::kBatteryMaster, 1);
    fake::set_var(jet::HostVar::kAlternatorMaster, 1);
    fake::set_var(jet::HostVar::kAvionicsMaster, 1);
}

TEST_F(Start, GroundPreInstallValues) {
    load_with(ground_with_masters_on);
    // This compares the complete list: with the masters already on, pre-install sends these three
    // events in this order and nothing else.
    EXPECT_EQ(event_ids(), (std::vector<uint32_t>{65923, 65924, 65786})) << "masters on: no toggles";
    for (const auto& e : panel().events) EXPECT_EQ(e.value, 0u);
    EXPECT_TRUE(plat::standin::fsuipc_is_open());

    EXPECT_EQ(jet::fuel.fuel_refresh_request, 1);
    EXPECT_DOUBLE_EQ(jet::fuel.tank_capacity_gal[0], 1499.0);
    EXPECT_DOUBLE_EQ(jet::fuel.tank_capacity_gal[1], 1498.0);
    EXPECT_DOUBLE_EQ(jet::fuel.tank_capacity_gal[2], 2300.0);
    // Both fuel temperatures come out ten degrees under the outside air that the setup gives: 12
    // outside, 2 in the tanks.
    EXPECT_DOUBLE_EQ(jet::fuel.fuel_temperature[0], 2.0);
    EXPECT_DOUBLE_EQ(jet::fuel.fuel_temperature[1], 2.0);
    for (int pump = 0; pump < 6; ++pump) {
        // All six pumps need fuel in the centre tank, here 100 gallons; with 30 gallons pumps 4
        // and 5 stay off, as the repeated pre-install test shows.
        EXPECT_EQ(jet::fuel.boost_pump_switch[pump], 1) << "the first pre-install starts the pumps: " << pump;
        EXPECT_EQ(jet::fuel.boost_pump_pressure[pump], 38) << pump;
    }
    // The same weight is kept twice in different units, 65000 in pounds here and 65.0 in thousands
    // of pounds in the air state, and the two have to agree.
    EXPECT_DOUBLE_EQ(jet::mirrors.gross_weight_lb, 65000.0);
    EXPECT_DOUBLE_EQ(jet::air.gross_weight_klb, 65.0);
    EXPECT_EQ(jet::mirrors.fsuipc_in_0264, 1);
    EXPECT_DOUBLE_EQ(jet::frame.bank_factor, 8.381903171539307e-08);

    const jet::ElectricalState& e = jet::electrical;
    EXPECT_EQ(e.lamp_bus_volts, 28);
    EXPECT_EQ(e.battery_volts, 28);
    // Only the total is compared: three units at 28 volts give 84.
    EXPECT_EQ(e.tr_volts[0] + e.tr_volts[1] + e.tr_volts[2], 84);
    EXPECT_EQ(e.battery_switch, 1);
    EXPECT_EQ(e.bus_source[0], 1);
    EXPECT_EQ(e.bus_source[1], 2);
    // Pre-install leaves every entry at 4. Later steps bring entries to 0 as their source comes
    // on: 0 and 1 with the engine generators at the initial state, 2 and 3 with the APU option and
    // 4 with ground power at the end of the panel sequence.
    for (uint8_t counter : e.source_breaker_state) EXPECT_EQ(counter, 4);
    EXPECT_EQ(e.csd_oil_pressure[1], 30);
    EXPECT_DOUBLE_EQ(e.csd_rise_indication[0], 88.0);
    EXPECT_DOUBLE_EQ(e.csd_rise_indication[1], 76.0);

    const jet::HydraulicState& h = jet::hydraulics;
    EXPECT_EQ(h.hydraulic_pump_switch[0], 1);
    EXPECT_EQ(h.hydraulic_pump_switch[1], 1);
    // Pumps 2 and 3 stay off on the ground with the engines stopped; the airborne start expects
    // the same two switches on.
    EXPECT_EQ(h.hydraulic_pump_switch[2], 0);
    EXPECT_EQ(h.hydraulic_pump_switch[3], 0);
    EXPECT_EQ(h.hydraulic_pressure[0], 3000);
    EXPECT_EQ(h.hydraulic_pressure[2], 0);
    EXPECT_EQ(h.hydraulic_pressure[6], 3000);
    EXPECT_EQ(h.hydraulic_pump_target[3], 3000);
    EXPECT_EQ(h.hydraulic_pump_target[4], 0);
    // The first two quantities are held to a band with both ends included, while the third must be
    // exactly full.
    for (int i = 0; i < 2; ++i) {
        EXPECT_GE(h.hydraulic_quantity[i], 86.0);
        EXPECT_LE(h.hydraulic_quantity[i], 100.0);
    }
    EXPECT_DOUBLE_EQ(h.hydraulic_quantity[2], 100.0);

    EXPECT_EQ(jet::pneumatics.engine_bleed_switch[0], 1);
    EXPECT_EQ(jet::pneumatics.engine_bleed_valve[1], 1);
    EXPECT_EQ(jet::pneumatics.pack_switch[0], 0);
    EXPECT_EQ(jet::pneumatics.gasper_fan_switch, 0);
    // The setting is in whole hundreds of feet, so an altitude of 1234 gives 1200, while the cabin
    // altitude on the next line takes 1234 unchanged.
    EXPECT_DOUBLE_EQ(jet::pressurisation.landing_altitude_setting, 1200.0);
    EXPECT_DOUBLE_EQ(jet::cabin.cabin_altitude, 1234.0);
    EXPECT_EQ(jet::radios.nav1_switch, 0);
    EXPECT_EQ(jet::radios.nav2_switch, 0);
    EXPECT_EQ(jet::speed_brake.speed_brake_auto_enable, 1);

    // Set 2 follows the host's clock. The reference binds to the array of three without copying
    // it. The second is cut, not rounded: 59.9 gives 59, so the counter never starts at 60.
    const uint8_t(&clock)[3] = jet::clocks.clock_counters[2];
    EXPECT_EQ(clock[0], 14);
    EXPECT_EQ(clock[1], 35);
    EXPECT_EQ(clock[2], 59);
    // The other two sets do not follow the host, so they are only held to upper limits. Set 1 must
    // have an hour of 0 to 2, which also rules out the host's 14.
    EXPECT_LT(jet::clocks.clock_counters[1][0], 3);
    EXPECT_LT(jet::clocks.clock_counters[0][0], 23);
    for (int set = 0; set < 2; ++set)
        for (int part = 1; part < 3; ++part) EXPECT_LT(jet::clocks.clock_counters[set][part], 59);
}

TEST_F(Start, HostMastersThatAreOffAreSwitchedOnAndTheGpsSwitchOff) {
    load_with([] {
        fake::set_var(jet::HostVar::kOnGround, 1);
        fake::set_var(jet::HostVar::kGpsDrivesNav1, 1);
    });
    // The last three ids are the ones a start with the masters on sends too. The four before them
    // appear because this setup leaves the three masters unset and has the GPS driving NAV 1, and
    // they must come first.
    EXPECT_EQ(event_ids(), (std::vector<uint32_t>{66241, 66242, 66293, 66375, 65923, 65924, 65786}));
}

TEST_F(Start, MastersToggledAtPreInstallGiveALateHostTimeToFollow) {
    // The recording panel does not follow a toggle by itself: the host here shows the masters on
    // only at the fifth update, and before that the electrical pass must not undo the toggles.
    load_with([] { fake::set_var(jet::HostVar::kOnGround, 1); });
    const auto count = [](uint32_t id) { return fake::count_events(id); };
    ASSERT_EQ(count(66241), 1);
    ASSERT_EQ(count(66293), 1);
    update(4);
    // One toggle has been sent and the host still shows the masters off. A second toggle now would
    // switch them off again once the host caught up, so the count has to stay at 1.
    EXPECT_EQ(count(66241), 1);
    EXPECT_EQ(count(66293), 1);
    fake::set_var(jet::HostVar::kBatteryMaster, 1);
    fake::set_var(jet::HostVar::kAvionicsMaster, 1);
    // With the four updates before, this makes 104, well past the updates 36 and 37 in which a
    // host that never follows is asked again, so the check covers the moment when a needless
    // repeat would come.
    update(100);
    EXPECT_EQ(count(66241), 1);
    EXPECT_EQ(count(66293), 1);
}

TEST_F(Start, AHostThatNeverFollowsThePreInstallTogglesIsAskedAgainAfterTheSettle) {
    load_with([] { fake::set_var(jet::HostVar::kOnGround, 1); });
    update(35);
    EXPECT_EQ(fake::count_events(66241), 1);
    EXPECT_EQ(fake::count_events(66293), 1);
    // The second request falls in update 36 or 37, and each toggle is repeated exactly once there.
    update(2);
    EXPECT_EQ(fake::count_events(66241), 2);
    EXPECT_EQ(fake::count_events(66293), 2);
}

TEST_F(Start, RepeatedPreInstallBeforeReadyTurnsTheBoostPumpsOn) {
    load_with(ground_with_masters_on);
    // The systems are not ready yet, so this second pre-install still does its work and must end
    // with the same pumps on.
    service(gauge::kPreInstall);
    for (int pump = 0; pump < 6; ++pump) {
        EXPECT_EQ(jet::fuel.boost_pump_switch[pump], 1) << pump;
        EXPECT_EQ(jet::fuel.boost_pump_pressure[pump], 38) << pump;
    }
    fake::set_var(jet::HostVar::kCentreTankGallons, 30.0);  // centre tank at 30 gallons
    // The fuel state is cleared because the earlier passes left all six pumps on. Without this, a
    // pump that the next pass merely leaves alone would still read as on, and the zeros below
    // could not be told from old values.
    jet::fuel = {};
    service(gauge::kPreInstall);
    EXPECT_EQ(jet::fuel.boost_pump_switch[3], 1);
    EXPECT_EQ(jet::fuel.boost_pump_switch[4], 0);
    EXPECT_EQ(jet::fuel.boost_pump_switch[5], 0);
}

TEST_F(Start, PreInstallOnceReadyChangesNothing) {
    load_with(ground_with_masters_on);
    // This flag is what stops a later pre-install. The cabin altitude of 77 is a marker: a pass
    // that still ran would put 1234 back.
    jet::frame.systems_ready = 1;
    jet::cabin.cabin_altitude = 77.0;
    // The load has sent its own events, so they are dropped to leave only what the next service
    // sends.
    panel().events.clear();
    service(gauge::kPreInstall);
    EXPECT_TRUE(panel().events.empty());
    EXPECT_DOUBLE_EQ(jet::cabin.cabin_altitude, 77.0);
}

TEST_F(Start, AirborneStartReachesItsInitialValues) {
    load_with(airborne_with_engines_running);
    EXPECT_EQ(jet::hydraulics.hydraulic_pump_switch[2], 1);
    EXPECT_EQ(jet::hydraulics.hydraulic_pump_switch[3], 1);
    EXPECT_EQ(jet::pneumatics.pack_switch[0], 1);
    EXPECT_EQ(jet::pneumatics.pack_switch[1], 1);
    EXPECT_EQ(jet::pneumatics.gasper_fan_switch, 1);
    // In the air the landing altitude starts at 0 and is not taken from the present 21000 ft,
    // unlike on the ground, where the field's own altitude is used.
    EXPECT_DOUBLE_EQ(jet::pressurisation.landing_altitude_setting, 0.0);
    EXPECT_EQ(jet::radios.nav1_switch, 2);
    EXPECT_EQ(jet::radios.nav2_switch, 2);

    to_initial_state();
    // The values from here on belong to the initial state, not to pre-install. The cabin starts at
    // cruise conditions, 6000 ft and 25 degrees, whatever the outside air at -30 says.
    EXPECT_DOUBLE_EQ(jet::cabin.cabin_altitude, 6000.0);
    EXPECT_DOUBLE_EQ(jet::cabin.cabin_temperature, 25.0);
    EXPECT_DOUBLE_EQ(jet::pneumatics.zone_temperature, 25.0);
    EXPECT_EQ(jet::cabin.fasten_belts_switch, 2);
    EXPECT_EQ(jet::cabin.no_smoking_switch, 2);
    EXPECT_EQ(jet::cabin.emergency_exit_lights_armed, 1);
    EXPECT_EQ(jet::electrical.lamp_bus_volts, 28);
    // Each drive starts at its own limit, 85 and 74, the values at which the needle test below
    // expects running drives to stand.
    EXPECT_DOUBLE_EQ(jet::electrical.csd_oil_temperature[0], 85.0);
    EXPECT_DOUBLE_EQ(jet::electrical.csd_oil_temperature[1], 74.0);
    EXPECT_DOUBLE_EQ(jet::engines.engine_1_oil_temperature, 105.0);
    EXPECT_DOUBLE_EQ(jet::engines.engine_2_oil_temperature, 99.5);
    // engines running, no APU option
    EXPECT_EQ(jet::engines.apu_stop_request, 1);
    EXPECT_EQ(jet::engines.apu_switch, 0);
    EXPECT_EQ(jet::electrical.generator_1_switch, 1);
    EXPECT_EQ(jet::electrical.generator_2_switch, 1);
    // The generators are on line, so their entries have gone from the 4 of pre-install to 0.
    EXPECT_EQ(jet::electrical.source_breaker_state[0], 0);
    EXPECT_EQ(jet::electrical.source_breaker_state[1], 0);
    EXPECT_EQ(jet::hydraulics.yaw_damper_switch, 1);
    EXPECT_DOUBLE_EQ(jet::sp177.sp177_selected_mach, 0.7);
    // This is the selected Mach number as a fraction of 65536, cut to a whole number: 0.7 x 65536
    // = 45875.2, which gives 45875.
    EXPECT_EQ(jet::sp177.fsuipc_in_07e4, 45875);
    EXPECT_GE(jet::startup.random_scale_a, 0.95);
    // The scale is random, so only its range can be checked: 13104 / 65536 is just under 0.2,
    // giving 0.95 up to but not including about 1.15. The second scale runs the same way from
    // 0.965 to about 1.035.
    EXPECT_LT(jet::startup.random_scale_a, 0.95 + 13104 / 65536.0);
    EXPECT_GE(jet::startup.random_scale_b, 0.965);
    EXPECT_LT(jet::startup.random_scale_b, 0.965 + 4586 / 65536.0);
    for (uint8_t digit : jet::radios.memory_digits) EXPECT_LT(digit, 9);
}

TEST_F(Start, GroundStartTakesTheOutsideTemperatureOrTheConfiguredCabinTemperature) {
    load_with([] {
        fake::set_var(jet::HostVar::kOnGround, 1);
        fake::set_var(jet::HostVar::kOutsideAirCelsius, -5.0);
    });
    to_initial_state();
    // No cabin temperature is configured here, so the cabin, the oil, the EGT and the drives all
    // start at the outside air's -5.
    EXPECT_DOUBLE_EQ(jet::cabin.cabin_temperature, -5.0);
    EXPECT_DOUBLE_EQ(jet::engines.engine_1_oil_temperature, -5.0);
    EXPECT_DOUBLE_EQ(jet::engines.engine_2_egt, -5.0);
    EXPECT_DOUBLE_EQ(jet::electrical.csd_oil_temperature[1], -5.0);
    EXPECT_EQ(jet::cabin.fasten_belts_switch, 0);
    EXPECT_EQ(jet::electrical.generator_1_switch, 0) << "engines stopped";
    EXPECT_EQ(jet::engines.apu_switch, 1);
    EXPECT_EQ(jet::engines.apu_stop_request, 0);

    // The initial state runs once per load, so the second half needs a load of its own.
    load_with([] {
        fake::set_var(jet::HostVar::kOnGround, 1);
        fake::set_var(jet::HostVar::kOutsideAirCelsius, -5.0);
    });
    // The option is set between the load and the initial state, which reads it. It wins over the
    // outside air for the cabin and the zone.
    jet::options.initial_cabin_temp = 22.0;
    to_initial_state();
    EXPECT_DOUBLE_EQ(jet::cabin.cabin_temperature, 22.0);
    EXPECT_DOUBLE_EQ(jet::pneumatics.zone_temperature, 22.0);
}

// One start to run through the needle test. The two needle values belong to csd_oil_temperature[0]
// and [1].
struct DriveStart {
    const char* name;
    void (*setup)();
    double needle_1;  // the needles' start values, degrees C
    double needle_2;
};

TEST_F(Start, TheCsdNeedlesOfAStartNeverFallBelowTheirStartValues) {
    const DriveStart starts[] = {
        {"airborne, engines running", airborne_with_engines_running, 85.0, 74.0},
        {"ground, engines running",
         [] {
             fake::set_var(jet::HostVar::kOnGround, 1);
             fake::set_var(jet::HostVar::kOutsideAirCelsius, 10.0);
             fake::set_var(jet::HostVar::kEngine1N2Percent, 60.0);
             fake::set_var(jet::HostVar::kEngine2N2Percent, 60.0);
         },
         10.0, 10.0},
        {"ground, engines stopped",
         [] {
             fake::set_var(jet::HostVar::kOnGround, 1);
             fake::set_var(jet::HostVar::kOutsideAirCelsius, 10.0);
         },
         10.0, 10.0},
    };
    for (const DriveStart& s : starts) {
        SCOPED_TRACE(s.name);
        // Each row begins with a full load, so no temperature carries over from the row before.
        load_with(s.setup);
        to_initial_state();
        ASSERT_DOUBLE_EQ(jet::electrical.csd_oil_temperature[0], s.needle_1);
        ASSERT_DOUBLE_EQ(jet::electrical.csd_oil_temperature[1], s.needle_2);
        double lowest[2] = {s.needle_1, s.needle_2};
        // The tick runs at 18 per second, so 1080 updates are one minute and the loop covers five.
        // The minimum is taken after every update because a short dip that recovers would not show
        // in the final value.
        for (int i = 0; i < 5 * 1080; ++i) {
            update();
            for (int drive = 0; drive < 2; ++drive)
                lowest[drive] = std::min(lowest[drive], jet::electrical.csd_oil_temperature[drive]);
        }
        // The lowest value equals the start value only if the needle never went under it, not even
        // in the first update after the initial state.
        EXPECT_DOUBLE_EQ(lowest[0], s.needle_1);
        EXPECT_DOUBLE_EQ(lowest[1], s.needle_2);
        // Five minutes on, a running drive stands at its limit and a stopped one at the 40 floor.
        const bool running = jet::host_value(jet::HostVar::kEngine1N2Percent) > 30.0;
        // Engine 1 decides for both drives, since each row gives both engines the same kind of
        // start. N2 of 80 or 60 counts as running and an unset N2 as stopped, so the ground rows
        // climb from 10 to 85 and 74, or to 40.
        EXPECT_DOUBLE_EQ(jet::electrical.csd_oil_temperature[0], running ? 85.0 : 40.0);
        EXPECT_DOUBLE_EQ(jet::electrical.csd_oil_temperature[1], running ? 74.0 : 40.0);
    }
}

TEST_F(Start, GroundStartWithEnginesRunningAndApuOptionKeepsTheApu) {
    load_with([] {
        fake::set_var(jet::HostVar::kOnGround, 1);
        // Only engine 1 is given a speed, and yet both generator switches are expected on below:
        // one running engine is enough for the start to count as one with engines running.
        fake::set_var(jet::HostVar::kEngine1N2Percent, 60.0);
    });
    // Without this option a start with running engines stops the APU, as the airborne test shows.
    // With it the switch stays on and no stop is requested.
    jet::options.init_with_apu_elec = 1;
    to_initial_state();
    EXPECT_EQ(jet::engines.apu_switch, 1);
    EXPECT_EQ(jet::engines.apu_stop_request, 0);
    EXPECT_EQ(jet::electrical.generator_1_switch, 1);
    EXPECT_EQ(jet::electrical.generator_2_switch, 1);
    EXPECT_EQ(jet::pneumatics.pack_switch[1], 1);
    EXPECT_EQ(jet::cabin.emergency_exit_lights_armed, 1);
}

TEST_F(Start, PanelLightsFollowTheHostUnlessTheGlobalGateIsSet) {
    load_with([] { fake::set_var(jet::HostVar::kPanelLightsOn, 1); });
    to_initial_state();
    EXPECT_EQ(jet::display_gates.pedestal_display_gate, 1);
    EXPECT_EQ(jet::display_gates.overhead_display_gate, 1);
    EXPECT_EQ(jet::radios.radio_lighting_switch, 1);

    load_with([] { fake::set_var(jet::HostVar::kPanelLightsOn, 1); });
    // The gate is set after the load, which resets the state, and before the initial state reads
    // it. The host's panel lights are on in both halves, so the gate alone makes the difference.
    jet::display_gates.global_display_gate = 1;
    to_initial_state();
    EXPECT_EQ(jet::display_gates.pedestal_display_gate, 0);
    EXPECT_EQ(jet::radios.radio_lighting_switch, 0);
}

TEST_F(Start, TheInitialStateComesAtTheThirtySixthUpdate) {
    load_with([] { fake::set_var(jet::HostVar::kOnGround, 1); });
    // This goes through the real update path instead of to_initial_state(), which sets the count
    // by hand, and so fixes the exact update: not done after 35, done after 36.
    update(35);
    EXPECT_EQ(jet::startup.initial_state_done, 0);
    update();
    EXPECT_EQ(jet::startup.initial_state_done, 1);
    EXPECT_DOUBLE_EQ(jet::sp177.sp177_selected_mach, 0.7);
}

TEST_F(Start, TheInitialStateRunsOnce) {
    load_with([] { fake::set_var(jet::HostVar::kOnGround, 1); });
    to_initial_state();
    // Both markers differ from what the initial state would write, the Mach number being 0.7
    // there, so a second run would show in either.
    jet::cabin.cabin_temperature = 30.0;
    jet::sp177.sp177_selected_mach = 0.5;
    // The count wraps after 180 updates, ten seconds at 18 per second. Starting from 36 it comes
    // back to 36, the very count at which the initial state acts.
    update(180);
    ASSERT_EQ(jet::frame.ten_second_cycle, 36);
    // The cabin only drifts towards the outside air without the packs; a second initial state
    // would have put it there at once.
    EXPECT_NEAR(jet::cabin.cabin_temperature, 30.0, 0.05);
    EXPECT_DOUBLE_EQ(jet::sp177.sp177_selected_mach, 0.5);
}

// ---------------------------------------------------------------- start-up panel sequence
class Sequence : public Start {
protected:
    // One recorded event with the update that sent it, counted from 1.
    struct Sent {
        int update;
        uint32_t id;
    };
    // Runs the sequence from the moment the systems become ready, recording the events it sends.
    std::vector<Sent> run_sequence(int updates) {
        // The caller must have loaded the module already. The sequence is placed at its first
        // window, step 2, by hand. Only the window events and the two cutoff ids are kept, so
        // events of other systems do not disturb the counts.
        jet::frame.systems_ready = 1;
        jet::startup.startup_sequence_step = 2;
        std::vector<Sent> sent;
        for (int u = 1; u <= updates; ++u) {
            // Clearing before each update ties every event found afterwards to exactly this
            // update.
            panel().events.clear();
            update();
            for (const auto& e : panel().events)
                if ((e.id >= 65907 && e.id <= 65913) || e.id == 65987 || e.id == 65992)
                    sent.push_back({u, e.id});
        }
        return sent;
    }
};

TEST_F(Sequence, EachPanelWindowOpensAtCount12AndClosesAt72ThenTheStreamsMayStart) {
    load_with([] { fake::set_var(jet::HostVar::kOnGround, 1); });
    bind_audio();
    jet::startup.startup_sequence_step = 10;
    // The streams bound above are forgotten again, so that the module has a reason to create them
    // once the sequence is over.
    jet::audio_state.streams_created = 0;
    for (uint32_t& stream : jet::audio_streams) stream = 0;
    update(40);  // idle until the systems are ready
    EXPECT_EQ(jet::startup.startup_sequence_step, 10);

    // Seven windows of 36 updates make 252, and each window sends its id twice, once to open and
    // once to close, which gives the 14 events.
    const auto sent = run_sequence(252);
    ASSERT_EQ(sent.size(), 14u);
    for (int window = 0; window < 7; ++window) {
        EXPECT_EQ(sent[2 * window].id, 65907u + window);
        // The count in the test's name goes up by two per update, so 12 and 72 fall at updates 6
        // and 36 of a window. For window 3 that is 3 x 36 + 6 = 114 to open and 144 to close.
        EXPECT_EQ(sent[2 * window].update, 36 * window + 6);
        EXPECT_EQ(sent[2 * window + 1].id, 65907u + window);
        EXPECT_EQ(sent[2 * window + 1].update, 36 * window + 36);
    }
    EXPECT_EQ(jet::startup.startup_sequence_step, 0);
    // The sequence ended in update 252, but the streams are not created in that same update; that
    // waits for the next one.
    EXPECT_EQ(jet::audio_state.streams_created, 0);
    plat::standin::audio_log().clear();
    update();
    EXPECT_EQ(jet::audio_state.streams_created, 1) << "the streams follow the end of the sequence";
    int created = 0;
    for (const auto& call : plat::standin::audio_log()) created += call.entry == "FS2_AUDIO_CREATE_STREAM";
    EXPECT_EQ(created, 4);
    panel().events.clear();
    update(100);
    EXPECT_EQ(jet::startup.startup_sequence_step, 0) << "nothing starts the sequence again";
    for (const auto& e : panel().events) EXPECT_FALSE(e.id >= 65907 && e.id <= 65913);
}

TEST_F(Sequence, EngineShutdownOptionSendsTheCutoffsWithTheFirstWindow) {
    load_with([] { fake::set_var(jet::HostVar::kOnGround, 1); });
    jet::options.init_with_eng_shutdown = 1;
    // 36 updates cover just the first window, so both of its events are seen and none of the
    // second's.
    const auto sent = run_sequence(36);
    std::vector<std::pair<int, uint32_t>> got;
    for (const auto& s : sent) got.push_back({s.update, s.id});
    // The cutoffs go out with the closing of the window as well as with its opening, each time
    // after the window's own event.
    EXPECT_EQ(got, (std::vector<std::pair<int, uint32_t>>{
                       {6, 65907}, {6, 65987}, {6, 65992}, {36, 65907}, {36, 65987}, {36, 65992}}));
}

// The two options going in, then the values expected when the sequence has ended. apu_gen_switch
// stands for both APU generator switches, and apu_option_after shows whether the APU option itself
// survives.
struct ElecCase {
    int gpu, apu;
    uint8_t ground_power_volts;
    uint8_t ground_power_switch;
    double apu_rpm;
    uint8_t apu_gen_switch;
    int apu_option_after;
};

// GoogleTest finds this overload through the argument's namespace and uses it to name the case in
// a failure message instead of dumping its bytes.
void PrintTo(const ElecCase& c, std::ostream* os) {
    *os << "gpu " << c.gpu << " apu " << c.apu;
}

class SequenceEnd : public Sequence, public ::testing::WithParamInterface<ElecCase> {};

TEST_P(SequenceEnd, AppliesTheElectricalOption) {
    const ElecCase& c = GetParam();
    load_with([] { fake::set_var(jet::HostVar::kOnGround, 1); });
    jet::options.init_with_gpu_elec = c.gpu;
    jet::options.init_with_apu_elec = c.apu;
    // The request is raised beforehand so that the APU case has something to clear.
    jet::engines.apu_stop_request = 1;
    jet::startup.startup_sequence_step = 9;  // step 8 has just ended
    // The pass is called on its own, without a full update, so no systems model can change the
    // values before they are checked.
    jet::startup_sequence_pass();
    ASSERT_EQ(jet::startup.startup_sequence_step, 0);
    EXPECT_EQ(jet::electrical.ground_power_volts, c.ground_power_volts);
    EXPECT_EQ(jet::electrical.ground_power_switch, c.ground_power_switch);
    EXPECT_DOUBLE_EQ(jet::engines.apu_rpm_percent, c.apu_rpm);
    EXPECT_EQ(jet::electrical.apu_generator_1_switch, c.apu_gen_switch);
    EXPECT_EQ(jet::electrical.apu_generator_2_switch, c.apu_gen_switch);
    EXPECT_EQ(jet::options.init_with_apu_elec, c.apu_option_after);
    if (c.gpu) {
        EXPECT_EQ(jet::electrical.source_breaker_state[4], 0);
    }
    // Ground power takes precedence, so the APU's results are checked only where ground power was
    // not asked for.
    if (!c.gpu && c.apu) {
        EXPECT_EQ(jet::engines.apu_stop_request, 0);
        EXPECT_EQ(jet::engines.apu_switch, 1);
        EXPECT_EQ(jet::electrical.source_breaker_state[2], 0);
        EXPECT_EQ(jet::electrical.source_breaker_state[3], 0);
    }
}

// In the second case both options are set and the APU option is expected to be cleared from 1 to
// 0. The generated names use the index because a test name may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Options, SequenceEnd,
                         ::testing::Values(ElecCase{1, 0, 28, 1, 0.0, 0, 0},    // ground power
                                           ElecCase{1, 1, 28, 1, 0.0, 0, 0},    // ground power wins
                                           ElecCase{0, 1, 0, 0, 100.0, 1, 1},   // APU
                                           ElecCase{0, 0, 0, 0, 100.0, 0, 0}),  // neither
                         [](const auto& info) { return "case" + std::to_string(info.index); });

}  // namespace

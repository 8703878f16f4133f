// Engine start: cranking on starter air, fuel, the ignition delay, light-off, the EGT peak and
// its settling, idle; starts without air or fuel, fuel at the wrong moment, the cut-out and the
// host's starter.
#include <cmath>
#include <ostream>
#include <vector>

#include "aircraft/engine_panels/lights.h"
#include "tests/aircraft_engines/engines_fixture.h"

namespace engine_test {
namespace {

using jet::engines;

// What one start of engine 1 went through, update by update from the fuel coming in.
struct StartRecord {
    int fuel_update = -1;     // update at which the lever came out of cutoff
    int first_egt_rise = -1;  // first update at which the start EGT moved
    int peak_reached = -1;    // first update at the peak
    int cut_out = -1;         // update at which the start switch went back to OFF
    int ended = -1;           // update at which the start ended
    double highest_egt = 0.0;
    double highest_n2 = 0.0;
    double highest_n1 = 0.0;
    int draw = 0;  // the generator's draw at the fuel's wall second
};

class EngineStart : public Engines {
protected:
    // A normal start of engine 1: switch to GRD with air on the duct, the host cranks with the
    // lever at cutoff, the lever comes out at `fuel_at_n2`, then the updates run until idle.
    StartRecord start_engine_1(double fuel_at_n2, int limit = 4000) {
        StartRecord r;
        engines.engine_1_start_switch = jet::kStartSwitchGround;
        host_cranks_engine_1_to(fuel_at_n2);
        r.draw = draw_at_this_second();
        fake::set_var(kFuel1, 1.0);
        const double egt_before = start1().start_egt;
        update();
        r.fuel_update = updates;
        for (int i = 0; i < limit && engines.engine_1_starting != 0; ++i) {
            update();
            if (r.first_egt_rise < 0 && start1().start_egt != egt_before) r.first_egt_rise = updates;
            if (r.peak_reached < 0 && start1().start_egt_peak != 0 &&
                start1().start_egt == start1().start_egt_peak)
                r.peak_reached = updates;
            if (r.cut_out < 0 && engines.engine_1_start_switch == jet::kStartSwitchOff) r.cut_out = updates;
            r.highest_egt = std::max(r.highest_egt, start1().start_egt);
            r.highest_n2 = std::max(r.highest_n2, start1().engine_start_n2);
            r.highest_n1 = std::max(r.highest_n1, engines.engine_1_start_n1);
        }
        if (engines.engine_1_starting == 0) r.ended = updates;
        return r;
    }
};

TEST_F(EngineStart, StartWithAirAndIgnitionLightsOffPeaksAndSettlesAtIdle) {
    left_duct(35.0);
    const StartRecord r = start_engine_1(25.0);
    const int delay = 72 + r.draw % 72;

    EXPECT_EQ(start1().fuel_on_n2, 25);
    EXPECT_EQ(start1().ignition_delay, delay);
    // Light-off: the counter reaches the delay `delay` updates after the fuel came in, and the EGT
    // starts to climb at the next.
    EXPECT_EQ(r.first_egt_rise - r.fuel_update, delay + 1);
    EXPECT_GE(delay, 72);
    EXPECT_LE(delay, 143);
    EXPECT_EQ(start1().start_egt_random, r.draw % 20);
    EXPECT_EQ(r.highest_egt, 510.0 + r.draw % 20);
    ASSERT_GT(r.ended, 0) << "the start never ended";
    EXPECT_GT(r.cut_out, r.first_egt_rise);

    // Idle: the windows are met because N1 and the EGT stop exactly at their targets.
    EXPECT_NEAR(start1().engine_start_n2, 59.0, 0.1);
    EXPECT_EQ(engines.engine_1_start_n1, 35.0);
    EXPECT_LE(r.highest_n2, 59.0);  // never past the idle targets on the way
    EXPECT_LE(r.highest_n1, 35.0);
    EXPECT_NEAR(start1().start_egt, start1().engine_egt_target, 2.0);
    EXPECT_EQ(start1().start_egt_peak, 0);
    EXPECT_EQ(start1().start_fuel_flow, 1250.0);
    EXPECT_EQ(engines.engine_1_start_switch, jet::kStartSwitchOff);
    EXPECT_EQ(start1().starter_valve_open, 0);
    // The other engine was not touched.
    EXPECT_EQ(engines.engine_2_starting, 0);
    EXPECT_EQ(fake::count_events(jet::kEventEngine2Starter), 0);
}

TEST_F(EngineStart, TheEgtHoldsAtThePeakForTwelveUpdatesThenSettlesByTwo) {
    left_duct(35.0);
    engines.engine_1_start_switch = jet::kStartSwitchGround;
    host_cranks_engine_1_to(25.0);
    fake::set_var(kFuel1, 1.0);
    update();
    while (start1().start_egt_peak == 0 || start1().start_egt < start1().start_egt_peak) update();
    const double peak = start1().start_egt_peak;
    for (int i = 1; i < 12; ++i) {
        EXPECT_EQ(start1().start_egt_settle, i);
        EXPECT_EQ(start1().start_egt_rising, 1);
        update();
        EXPECT_EQ(start1().start_egt, peak);
    }
    EXPECT_EQ(start1().start_egt_settle, 12);
    EXPECT_EQ(start1().start_egt_rising, 0);
    update();
    EXPECT_EQ(start1().start_egt, peak - 2.0);
}

TEST_F(EngineStart, EgtClimbsByFiveUpToFourFifthsOfThePeakThenByThree) {
    left_duct(35.0);
    engines.engine_1_start_switch = jet::kStartSwitchGround;
    host_cranks_engine_1_to(25.0);
    fake::set_var(kFuel1, 1.0);
    update();
    while (start1().start_egt_peak == 0) update();
    const double peak = start1().start_egt_peak;
    std::vector<double> steps;
    double last = start1().start_egt;
    EXPECT_EQ(last, 15.0);  // the first light-off update already climbed by 5
    while (start1().start_egt < peak) {
        update();
        steps.push_back(start1().start_egt - last);
        last = start1().start_egt;
    }
    double egt = 15.0;
    ASSERT_GT(steps.size(), 2u);
    for (size_t i = 0; i + 1 < steps.size(); ++i) {
        EXPECT_EQ(steps[i], egt < 0.8 * peak ? 5.0 : 3.0) << i;
        egt += steps[i];
    }
}

class LightOffWindow : public EngineStart, public ::testing::WithParamInterface<uint32_t> {};

TEST_P(LightOffWindow, LightOffComesWithinTheDelayRangeWhateverTheDraw) {
    plat::standin::clock().wall_epoch = 1767225600u + GetParam();
    left_duct(40.0);
    const StartRecord r = start_engine_1(22.0);
    const int delay = r.first_egt_rise - r.fuel_update - 1;
    EXPECT_EQ(delay, 72 + r.draw % 72);
    EXPECT_GE(delay, 72);
    EXPECT_LE(delay, 143);
    EXPECT_GE(r.highest_egt, 510.0);
    EXPECT_LE(r.highest_egt, 529.0);
    EXPECT_GT(r.ended, 0);
}

INSTANTIATE_TEST_SUITE_P(WallSeconds, LightOffWindow,
                         ::testing::Values(0u, 1u, 7u, 123u, 9999u, 86400u, 3600001u));

TEST_F(EngineStart, CrankingBeforeFuelFollowsTheHostAndTheModelTakesOverAtFuel) {
    left_duct(35.0);
    engines.engine_1_start_switch = jet::kStartSwitchGround;
    host_cranks_engine_1_to(20.0);
    EXPECT_EQ(engines.engine_1_starting, 1);
    // A start begun again at every update from the host's N2, plus one step towards 26.8.
    EXPECT_NEAR(start1().engine_start_n2, 20.0, 0.1);
    EXPECT_NEAR(start1().start_n2_target, 35.0 * 0.766, 1e-12);
    EXPECT_NEAR(start1().start_n2_rate, std::min(35.0 * 0.0023148, 0.092), 1e-12);
    fake::set_var(kFuel1, 1.0);
    update();
    // From the fuel on, the model cranks on its own towards 26.8 during the ignition delay.
    update(60);
    EXPECT_GT(start1().engine_start_n2, 22.0);
    EXPECT_LT(start1().engine_start_n2, 35.0 * 0.766);
    EXPECT_EQ(start1().start_egt, 10.0);
    EXPECT_GT(start1().start_fuel_flow, 0.0);
}

TEST_F(EngineStart, WithoutDuctPressureTheEngineDoesNotTurnOrLightOff) {
    left_duct(0.0);
    engines.engine_1_start_switch = jet::kStartSwitchGround;
    fake::set_var(kFuel1, 1.0);
    update(3000);
    EXPECT_EQ(engines.engine_1_starting, 1);
    EXPECT_EQ(start1().engine_start_n2, 0.0);
    EXPECT_EQ(start1().start_n2_target, 0.0);
    EXPECT_EQ(start1().fuel_on_n2, 0);
    EXPECT_EQ(start1().start_egt_peak, 0);
    EXPECT_EQ(start1().start_egt, 10.0);
    EXPECT_EQ(fake::count_events(jet::kEventEngine1Starter), 0);
}

TEST_F(EngineStart, WithoutFuelTheStartNeverLightsOffAndEndsWhenTheSwitchIsReleased) {
    left_duct(35.0);
    engines.engine_1_start_switch = jet::kStartSwitchGround;
    host_cranks_engine_1_to(25.0);
    update(3000);
    EXPECT_EQ(engines.engine_1_starting, 1);
    EXPECT_EQ(start1().fuel_on_n2, 0);
    EXPECT_EQ(start1().start_egt_peak, 0);
    EXPECT_EQ(start1().start_egt, 10.0);
    EXPECT_NEAR(start1().engine_start_n2, 25.0, 0.1);  // the host's N2, begun again each update
    EXPECT_EQ(engines.engine_1_start_switch, jet::kStartSwitchGround);

    engines.engine_1_start_switch = jet::kStartSwitchOff;
    update();
    EXPECT_EQ(engines.engine_1_starting, 0);
    EXPECT_EQ(start1().starter_valve_open, 0);
}

struct HotStartCase {
    uint8_t variant;
    double outside_air;
    double fuel_at_n2;  // host N2 when the lever comes out; 0: out before the switch went to GRD
    int base;           // peak without the random part
    int added;          // degrees added by how early the fuel came in
    bool random_used;
    double rate;  // N2 rate after light-off
};

void PrintTo(const HotStartCase& c, std::ostream* os) {
    *os << "JT8D-" << int(c.variant) << " at " << c.outside_air << " C, fuel at " << c.fuel_at_n2 << " % N2";
}

class StartPeaks : public EngineStart, public ::testing::WithParamInterface<HotStartCase> {};

TEST_P(StartPeaks, ThePeakAndTheAccelerationFollowTheN2AtFuel) {
    const HotStartCase c = GetParam();
    jet::options.engine_variant = c.variant;
    fake::set_var(kOutsideAir, c.outside_air);
    left_duct(35.0);
    int draw = 0;
    if (c.fuel_at_n2 == 0.0) {
        // The lever is already out when the switch goes to GRD: the fuel is taken as introduced at
        // the first whole percent of N2.
        fake::set_var(kFuel1, 1.0);
        engines.engine_1_start_switch = jet::kStartSwitchGround;
        draw = draw_at_this_second();
        update();
        while (engines.engine_1_starting != 0 && start1().start_egt_peak == 0) update();
        EXPECT_EQ(start1().fuel_on_n2, 1);
    } else {
        engines.engine_1_start_switch = jet::kStartSwitchGround;
        host_cranks_engine_1_to(c.fuel_at_n2);
        draw = draw_at_this_second();
        fake::set_var(kFuel1, 1.0);
        update();
        while (start1().start_egt_peak == 0) update();
    }
    const int random = c.random_used ? draw % 20 : 0;
    EXPECT_EQ(start1().start_egt_peak, c.base + random + c.added);
    EXPECT_EQ(start1().start_n2_rate, c.rate);
    // The start still runs to idle.
    for (int i = 0; i < 6000 && engines.engine_1_starting != 0; ++i) update();
    EXPECT_EQ(engines.engine_1_starting, 0);
    EXPECT_NEAR(start1().engine_start_n2, engines.idle_n2_target, 0.1);
    EXPECT_EQ(engines.engine_1_start_n1, engines.idle_n1_target);
}

INSTANTIATE_TEST_SUITE_P(Cases, StartPeaks,
                         ::testing::Values(HotStartCase{17, 10.0, 25.0, 510, 0, true, 0.09},  // normal
                                           HotStartCase{17, 10.0, 16.0, 510, 20, true, 0.08},
                                           HotStartCase{17, 10.0, 0.0, 510, 90, true, 0.05},  // hot start
                                           HotStartCase{15, 30.0, 19.0, 510, 0, true, 0.09},
                                           HotStartCase{15, 30.0, 13.5, 510, 90, true, 0.05},
                                           HotStartCase{9, 20.0, 21.0, 380, 0, true, 0.09},
                                           HotStartCase{9, 20.0, 14.0, 380, 20, true, 0.08},
                                           HotStartCase{9, 10.0, 25.0, 340, 0, false, 0.09},    // exactly 340
                                           HotStartCase{9, 10.0, 18.0, 340, 20, false, 0.08},   // exactly 360
                                           HotStartCase{9, 10.0, 0.0, 340, 90, false, 0.05}));  // exactly 430

TEST_F(EngineStart, IdleTargetsOfTheVariants) {
    jet::options.engine_variant = 9;
    update();
    EXPECT_EQ(engines.idle_n2_target, 56.0);
    EXPECT_EQ(engines.idle_n1_target, 33.0);
    jet::options.engine_variant = 17;
    update();
    EXPECT_EQ(engines.idle_n2_target, 59.0);
    EXPECT_EQ(engines.idle_n1_target, 35.0);
}

TEST_F(EngineStart, ReleasingGrdBeforeTheLeverLeavesCutoffEndsTheStartAtOnce) {
    left_duct(35.0);
    engines.engine_1_start_switch = jet::kStartSwitchGround;
    host_cranks_engine_1_to(15.0);
    EXPECT_EQ(engines.engine_1_starting, 1);
    engines.engine_1_start_switch = jet::kStartSwitchOff;
    update();
    EXPECT_EQ(engines.engine_1_starting, 0);
}

TEST_F(EngineStart, TheCutOutReturnsTheSwitchAt38PercentWithThePop) {
    left_duct(35.0);
    engines.engine_1_start_switch = jet::kStartSwitchGround;
    host_cranks_engine_1_to(25.0);
    fake::set_var(kFuel1, 1.0);
    while (start1().engine_start_n2 <= 38.0) {
        EXPECT_EQ(engines.engine_1_start_switch, jet::kStartSwitchGround);
        update();
    }
    EXPECT_EQ(engines.engine_1_start_switch, jet::kStartSwitchOff);
    EXPECT_EQ(start1().starter_valve_open, 0);
    EXPECT_EQ(played("zk732_starter_pop"), 1);
    EXPECT_EQ(engines.engine_1_starting, 1);
    // The start runs on to idle without the switch.
    for (int i = 0; i < 3000 && engines.engine_1_starting != 0; ++i) update();
    EXPECT_EQ(engines.engine_1_starting, 0);
    EXPECT_EQ(played("zk732_starter_pop"), 1);
}

TEST_F(EngineStart, TheCutOutIsSilentWhileSoundsAreOff) {
    jet::sound_enabled = 0;
    left_duct(35.0);
    engines.engine_1_start_switch = jet::kStartSwitchGround;
    host_cranks_engine_1_to(25.0);
    fake::set_var(kFuel1, 1.0);
    while (start1().engine_start_n2 <= 38.0) update();
    EXPECT_EQ(engines.engine_1_start_switch, jet::kStartSwitchOff);
    EXPECT_EQ(played("zk732_starter_pop"), 0);
}

TEST_F(EngineStart, CuttingOffFuelWithTheSwitchReleasedEndsTheStart) {
    left_duct(35.0);
    engines.engine_1_start_switch = jet::kStartSwitchGround;
    host_cranks_engine_1_to(25.0);
    fake::set_var(kFuel1, 1.0);
    while (start1().engine_start_n2 <= 38.0) update();
    update(5);
    ASSERT_NE(start1().start_egt_peak, 0);
    fake::set_var(kFuel1, 0.0);
    update();
    EXPECT_EQ(engines.engine_1_starting, 0);
    EXPECT_EQ(start1().start_egt_peak, 0);
}

TEST_F(EngineStart, FsxStarterIsToggledOnOnceAndOnceMoreToRelease) {
    jet::simulator.sim_version = 10;
    left_duct(35.0);
    const StartRecord r = start_engine_1(25.0);
    ASSERT_GT(r.ended, 0);
    const auto& events = fake::panel().events;
    int sent = 0;
    for (const auto& event : events) {
        if (event.id != jet::kEventEngine1Starter) continue;
        EXPECT_EQ(event.value, 0u);
        ++sent;
    }
    EXPECT_EQ(sent, 2);
    EXPECT_EQ(start1().host_starter_engaged, 0);
}

TEST_F(EngineStart, Fs2004StarterIsSentOnEveryCrankingUpdate) {
    jet::simulator.sim_version = 9;
    left_duct(35.0);
    engines.engine_1_start_switch = jet::kStartSwitchGround;
    host_cranks_engine_1_to(25.0);
    const int cranking = updates;
    EXPECT_EQ(fake::count_events(jet::kEventEngine1Starter), cranking);
    fake::set_var(kFuel1, 1.0);
    int until_cut_out = 0;
    while (start1().starter_valve_open != 0) {
        update();
        ++until_cut_out;
    }
    // The update of the cut-out still sends it.
    EXPECT_EQ(fake::count_events(jet::kEventEngine1Starter), cranking + until_cut_out);
    update(100);
    EXPECT_EQ(fake::count_events(jet::kEventEngine1Starter), cranking + until_cut_out);
}

TEST_F(EngineStart, LowDuctPressureCranksTheModelButNotTheHostStarter) {
    left_duct(15.0);
    engines.engine_1_start_switch = jet::kStartSwitchGround;
    fake::set_var(kFuel1, 1.0);
    update(200);
    EXPECT_EQ(fake::count_events(jet::kEventEngine1Starter), 0);
    EXPECT_GT(start1().engine_start_n2, 0.0);
}

TEST_F(EngineStart, ARunningEngineDoesNotStartAndItsSwitchReturnsToOff) {
    jet::mirrors.fsuipc_in_0894 = 1;
    fake::set_var(kFuel1, 1.0);
    fake::set_var(kN2Engine1, 59.0);
    left_duct(35.0);
    engines.engine_1_start_switch = jet::kStartSwitchGround;
    update();
    EXPECT_EQ(engines.engine_1_starting, 0);
    EXPECT_EQ(engines.engine_1_start_switch, jet::kStartSwitchOff);
    EXPECT_EQ(fake::count_events(jet::kEventEngine1Starter), 0);
}

TEST_F(EngineStart, AnEgtAboveThePeakAtTheStartStillSettlesAndEnds) {
    // A relight straight after a shutdown from high power: the start EGT begins above the peak.
    engines.engine_1_egt = 600.0;
    left_duct(35.0);
    const StartRecord r = start_engine_1(25.0);
    EXPECT_GT(r.ended, 0);
    EXPECT_NEAR(start1().start_egt, start1().engine_egt_target, 2.0);
}

TEST_F(EngineStart, AStartThatLostItsFuelAtGrdChoosesANewPeakWhenTheFuelReturns) {
    left_duct(35.0);
    engines.engine_1_start_switch = jet::kStartSwitchGround;
    fake::set_var(kFuel1, 1.0);  // out early: a hot start
    while (start1().start_egt_peak == 0) update();
    const int hot_peak = start1().start_egt_peak;
    fake::set_var(kFuel1, 0.0);  // lever back to cutoff, switch still at GRD
    host_cranks_engine_1_to(25.0);
    update();
    const int draw = draw_at_this_second();
    fake::set_var(kFuel1, 1.0);
    update();
    while (start1().start_egt_peak == 0) update();
    EXPECT_EQ(start1().fuel_on_n2, 25);
    EXPECT_EQ(start1().start_egt_peak, 510 + draw % 20);
    EXPECT_LT(start1().start_egt_peak, hot_peak);
}

TEST_F(EngineStart, Engine2IsTheTwinOnItsOwnHostValues) {
    left_duct(35.0);
    engines.engine_2_start_switch = jet::kStartSwitchGround;
    for (double v = 0.0; v < 25.0;) {
        v = std::min(v + 0.05, 25.0);
        fake::set_var(kN2Engine2, v);
        fake::set_var(kN1Engine2, std::max(v - 10.0, 0.0) / 2.5);
        update();
    }
    fake::set_var(kFuel2, 1.0);
    for (int i = 0; i < 4000 && engines.engine_2_starting != 0; ++i) update();
    EXPECT_EQ(engines.engine_2_starting, 0);
    EXPECT_NEAR(start2().engine_start_n2, 59.0, 0.1);
    EXPECT_EQ(engines.engine_2_start_n1, 35.0);
    EXPECT_EQ(fake::count_events(jet::kEventEngine2Starter), 2);
    EXPECT_EQ(fake::count_events(jet::kEventEngine1Starter), 0);
    EXPECT_EQ(engines.engine_1_starting, 0);
    EXPECT_EQ(start1().engine_start_n2, 0.0);
}

}  // namespace

// The lights panel's start switch box puts the switch at GRD; with duct pressure up the start
// model engages the host's starter.
TEST_F(EngineStart, TheLightsPanelsGroundPositionEngagesTheStarterWithDuctPressure) {
    left_duct(35.0);
    const gauge::MouseRect& engine_1_down = jet::lights_gauge.mouse[jet::kLightsAreaEngine1Down];
    engine_1_down.callback(nullptr, gauge::kMouseLeftSingle);
    EXPECT_EQ(engines.engine_1_start_switch, jet::kStartSwitchGround);
    update();
    EXPECT_GE(fake::count_events(jet::kEventEngine1Starter), 1);
}

}  // namespace engine_test

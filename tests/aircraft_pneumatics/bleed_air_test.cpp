// Bleed air: the APU's and the engines' pressures, the ducts with the isolation valve between
// them, the valves' steps, trips and the duct pressure needles.
#include <ostream>

#include "tests/aircraft_pneumatics/pneumatics_fixture.h"

namespace pneumatics_test {
namespace {

using jet::pneumatics;

// Follows bleed air from its sources to the panel: switches, buses and trips move the valves, open
// valves let APU or engine pressure through, the ducts take it less the pack loads, and the
// needles chase the ducts. A valve goes from 0 (shut) to 2 (open) one step per bleed pass, and a
// source's pressure is taken from the valve position before that pass's step. Air therefore
// appears, or goes, one pass after the valve's first or second move, which is why the pass counts
// matter. Needles move on every powered update, not just on bleed passes.
class BleedAir : public Pneumatics {};

TEST_F(BleedAir, ApuAirOnTheClosedLeftDuctWithItsPackOnAndTheNeedleClimbingOneAnUpdate) {
    jet::engines.apu_rpm_percent = 100.0;
    normal_switches();
    pneumatics.apu_bleed_switch = 1;
    // An idle pack still loads its duct by 4 rather than its running load, yet the right duct
    // reads 0 below: a duct without air does not go negative.
    pneumatics.pack_switch[1] = 0;
    pneumatics.isolation_valve_switch = kClose;

    // Two passes open the APU bleed valve and the left pack valve; the third takes the APU's air.
    bleed_passes(2);
    EXPECT_EQ(pneumatics.apu_bleed_valve, 2);
    EXPECT_EQ(pneumatics.pack_valve[0], 2);
    EXPECT_EQ(pneumatics.duct_pressure[0], 0.0);
    bleed_passes(1);
    EXPECT_DOUBLE_EQ(pneumatics.apu_bleed_pressure, 38.0);
    EXPECT_NEAR(pneumatics.duct_pressure[0], 28.2, 1e-9);  // 38 - 9.8 of the left pack
    EXPECT_EQ(pneumatics.duct_pressure[1], 0.0);           // no engine 2 air, no cart
    EXPECT_EQ(pneumatics.isolation_valve, 0);

    // The needle has already taken one step, in the same update that gave the duct its pressure.
    EXPECT_EQ(pneumatics.duct_pressure_needle[0], 1.0);
    // The needle takes 28 whole steps to 28, and the next one is cut to 0.2 so that it stops on
    // 28.2.
    for (int frame = 2; frame <= 28; ++frame) {
        update();
        ASSERT_EQ(pneumatics.duct_pressure_needle[0], frame) << "update " << frame;
    }
    update();
    EXPECT_NEAR(pneumatics.duct_pressure_needle[0], 28.2, 1e-9);
    update(30);
    EXPECT_NEAR(pneumatics.duct_pressure_needle[0], 28.2, 1e-9);
    EXPECT_EQ(pneumatics.duct_pressure_needle[1], 0.0);
}

TEST_F(BleedAir, ApuAirNeedsItsSpeedAndItsOpenValve) {
    normal_switches();
    pneumatics.apu_bleed_switch = 1;
    pneumatics.isolation_valve_switch = kClose;
    // Three passes open the valve fully, so only the speed keeps the air away here. The limit
    // itself counts as enough: 95.0 gives the full 38 psi.
    jet::engines.apu_rpm_percent = 94.9;
    bleed_passes(3);
    EXPECT_EQ(pneumatics.apu_bleed_pressure, 0.0);
    jet::engines.apu_rpm_percent = 95.0;
    bleed_passes(1);
    EXPECT_EQ(pneumatics.apu_bleed_pressure, 38.0);
    // Switched off, the valve is half shut at the next pass and the air gone at the one after.
    pneumatics.apu_bleed_switch = 0;
    // This pass still finds the valve at 2 and takes the air before moving it to 1; the next finds
    // it at 1, and a half-open valve passes nothing.
    bleed_passes(1);
    EXPECT_EQ(pneumatics.apu_bleed_valve, 1);
    EXPECT_EQ(pneumatics.apu_bleed_pressure, 38.0);
    bleed_passes(1);
    EXPECT_EQ(pneumatics.apu_bleed_pressure, 0.0);
    // Without the battery bus the valve closes too.
    pneumatics.apu_bleed_switch = 1;
    jet::electrical.lamp_bus_volts = 0;
    // Two passes would take the valve from 0 to 2 with power, so a reading of 0 shows that the
    // switch alone does not open it.
    bleed_passes(2);
    EXPECT_EQ(pneumatics.apu_bleed_valve, 0);
}

struct N1Case {
    double n1;
    double bleed;  // psi behind the open valve
    // The duct is held between 0 and 55: 3 psi less 4 reads 0, and 65 less 4 reads 55 rather than
    // 61.
    double duct;   // left duct, isolation closed, pack off (load 4)
};

std::ostream& operator<<(std::ostream& os, const N1Case& c) {
    return os << "N1 " << c.n1;
}

class EngineBleedByN1 : public Pneumatics, public ::testing::WithParamInterface<N1Case> {};

// At N1 60 the slope gives 25 psi, but half the N1 is 30 and wins; the two meet at 35 psi for N1
// 70. From there 75 gives 35 + 2 * 5 = 45, and 90 would give 75 but is held at 65.
TEST_P(EngineBleedByN1, BehindTheOpenValve) {
    const N1Case c = GetParam();
    normal_switches();
    pneumatics.pack_switch[0] = pneumatics.pack_switch[1] = 0;
    pneumatics.isolation_valve_switch = kClose;
    // Starting from 1, the first pass only completes the opening and the second is the first to
    // take air.
    pneumatics.engine_bleed_valve[0] = pneumatics.engine_bleed_valve[1] = 1;  // as pre-install leaves them
    engines_n1(c.n1, c.n1);
    bleed_passes(1);
    EXPECT_EQ(pneumatics.engine_bleed_pressure[0], 0.0) << "the valve was not yet open";
    bleed_passes(1);
    EXPECT_NEAR(pneumatics.engine_bleed_pressure[0], c.bleed, 1e-9);
    EXPECT_NEAR(pneumatics.engine_bleed_pressure[1], c.bleed, 1e-9);
    EXPECT_NEAR(pneumatics.duct_pressure[0], c.duct, 1e-9);
    EXPECT_NEAR(pneumatics.duct_pressure[1], c.duct, 1e-9);
}

// One psi per percent above 35, two above 70, at most 65, never below half the N1.
INSTANTIATE_TEST_SUITE_P(Pressures, EngineBleedByN1,
                         ::testing::Values(N1Case{0.0, 0.0, 0.0}, N1Case{6.0, 3.0, 0.0},
                                           N1Case{20.0, 10.0, 6.0}, N1Case{35.0, 17.5, 13.5},
                                           N1Case{60.0, 30.0, 26.0}, N1Case{70.0, 35.0, 31.0},
                                           N1Case{75.0, 45.0, 41.0}, N1Case{80.0, 55.0, 51.0},
                                           N1Case{90.0, 65.0, 55.0}, N1Case{100.0, 65.0, 55.0}));

TEST_F(BleedAir, EngineAt80PercentGives55PsiOnlyWhileItsValveIsOpen) {
    normal_switches();
    pneumatics.isolation_valve_switch = kClose;
    engines_n1(80.0, 0.0);
    // Two passes are enough to open the valve from shut, and the third takes the pressure.
    bleed_passes(3);
    EXPECT_EQ(pneumatics.engine_bleed_valve[0], 2);
    EXPECT_DOUBLE_EQ(pneumatics.engine_bleed_pressure[0], 55.0);
    EXPECT_NEAR(pneumatics.duct_pressure[0], 55.0 - 9.8, 1e-9);
    pneumatics.engine_bleed_switch[0] = 0;
    // The valve goes 2, 1, 0. The second pass already finds it off its open stop, so the pressure
    // and the duct reach 0 together with it.
    bleed_passes(2);
    EXPECT_EQ(pneumatics.engine_bleed_valve[0], 0);
    EXPECT_EQ(pneumatics.engine_bleed_pressure[0], 0.0);
    EXPECT_EQ(pneumatics.duct_pressure[0], 0.0);
}

// Each engine's bleed valve lives on its own DC bus.
TEST_F(BleedAir, EngineBleedValvesNeedTheirOwnBus) {
    normal_switches();
    // Bus 3 feeds engine 1's valve and bus 5 engine 2's. The engines are stopped throughout, so
    // the valves move on power and switch without needing air.
    jet::electrical.bus_3_volts = 0;
    bleed_passes(2);
    EXPECT_EQ(pneumatics.engine_bleed_valve[0], 0);
    EXPECT_EQ(pneumatics.engine_bleed_valve[1], 2);
    jet::electrical.bus_3_volts = 28;
    jet::electrical.bus_5_volts = 0;
    // Both directions run in the same two passes: the left valve opens from 0 while the right one,
    // now without power, closes from 2.
    bleed_passes(2);
    EXPECT_EQ(pneumatics.engine_bleed_valve[0], 2);
    EXPECT_EQ(pneumatics.engine_bleed_valve[1], 0);
}

TEST_F(BleedAir, IsolationAutoWithOnePackOffOpensWithinTwoPassesAndTheDuctsAgree) {
    normal_switches();
    pneumatics.pack_switch[1] = 0;
    engines_n1(80.0, 50.0);
    bleed_passes(1);
    EXPECT_EQ(pneumatics.isolation_valve, 1);
    bleed_passes(1);
    EXPECT_EQ(pneumatics.isolation_valve, 2);
    // Engine 2 at N1 50 gives 25 psi, half its N1. The sum is 80 - 9.8 - 4 = 66.2, and each duct
    // gets 33.1.
    bleed_passes(1);
    // 55 + 25 less the left pack's 9.8 and the idle right duct's 4, shared between both ducts
    EXPECT_NEAR(pneumatics.duct_pressure[0], 33.1, 1e-9);
    EXPECT_DOUBLE_EQ(pneumatics.duct_pressure[1], pneumatics.duct_pressure[0]);

    // Both packs on again: each side runs on its own engine, the valve closes.
    pneumatics.pack_switch[1] = 1;
    // Two passes shut the isolation valve and open the right pack valve; the third works out each
    // duct on its own engine and its own pack load.
    bleed_passes(3);
    EXPECT_EQ(pneumatics.isolation_valve, 0);
    EXPECT_NEAR(pneumatics.duct_pressure[0], 55.0 - 9.8, 1e-9);
    EXPECT_NEAR(pneumatics.duct_pressure[1], 25.0 - 9.6, 1e-9);
}

TEST_F(BleedAir, IsolationAutoOpensForAnyOfItsFourSwitchesOff) {
    uint8_t* switches[4] = {&pneumatics.pack_switch[0], &pneumatics.pack_switch[1],
                            &pneumatics.engine_bleed_switch[0], &pneumatics.engine_bleed_switch[1]};
    for (int off = 0; off < 4; ++off) {
        // Puts the switch of the previous round back on, so that exactly one of the four is off in
        // each round.
        normal_switches();
        // The previous round left the valve open; without this reset later rounds would pass even
        // if their switch did nothing.
        pneumatics.isolation_valve = 0;
        *switches[off] = 0;
        bleed_passes(2);
        EXPECT_EQ(pneumatics.isolation_valve, 2) << "switch " << off << " off";
    }
    normal_switches();
    bleed_passes(2);
    EXPECT_EQ(pneumatics.isolation_valve, 0);
}

TEST_F(BleedAir, IsolationOpenAndCloseFollowTheSwitchAndStayWithoutInstrumentBus1) {
    normal_switches();
    pneumatics.isolation_valve_switch = kOpen;
    bleed_passes(2);
    EXPECT_EQ(pneumatics.isolation_valve, 2);
    pneumatics.isolation_valve_switch = kClose;
    bleed_passes(1);
    EXPECT_EQ(pneumatics.isolation_valve, 1);
    // Unlike the bleed and pack valves, which close without power, this one stays where it is,
    // here half open, whichever way its switch points.
    jet::electrical.instrument_bus_1_volts = 0;
    bleed_passes(3);
    EXPECT_EQ(pneumatics.isolation_valve, 1);
    pneumatics.isolation_valve_switch = kOpen;
    bleed_passes(3);
    EXPECT_EQ(pneumatics.isolation_valve, 1);
    jet::electrical.instrument_bus_1_volts = 28;
    // One pass completes the opening because the valve kept its position of 1.
    bleed_passes(1);
    EXPECT_EQ(pneumatics.isolation_valve, 2);
}

TEST_F(BleedAir, OpenIsolationSharesTheApuAirLessBothLoads) {
    jet::engines.apu_rpm_percent = 100.0;
    normal_switches();
    pneumatics.apu_bleed_switch = 1;
    pneumatics.isolation_valve_switch = kOpen;
    bleed_passes(3);
    ASSERT_EQ(pneumatics.isolation_valve, 2);
    // Engines stopped: nothing from them; the APU's 38 less 9.8 and 9.6 on both ducts.
    EXPECT_NEAR(pneumatics.duct_pressure[0], 18.6, 1e-9);
    EXPECT_NEAR(pneumatics.duct_pressure[1], 18.6, 1e-9);
    // Both engines at full thrust: half of 65 + 65 less the loads, held at 55.
    engines_n1(100.0, 100.0);
    bleed_passes(1);
    // (130 - 19.4) / 2 = 55.3, just above the limit of 55. The engine valves opened during the
    // earlier passes, so one pass is enough.
    EXPECT_DOUBLE_EQ(pneumatics.duct_pressure[0], 55.0);
    EXPECT_DOUBLE_EQ(pneumatics.duct_pressure[1], 55.0);
}

TEST_F(BleedAir, PackValvesNeedTheBatteryBusAndTheRightOneTheSmokeClearanceGuardShut) {
    normal_switches();
    pneumatics.pack_2_inhibit_switch = 1;
    // The left pack opens in the same two passes, which shows that the inhibit switch acts on the
    // right one alone.
    bleed_passes(2);
    EXPECT_EQ(pneumatics.pack_valve[0], 2);
    EXPECT_EQ(pneumatics.pack_valve[1], 0);
    pneumatics.pack_2_inhibit_switch = 0;
    bleed_passes(2);
    EXPECT_EQ(pneumatics.pack_valve[1], 2);
    jet::electrical.lamp_bus_volts = 0;
    bleed_passes(2);
    EXPECT_EQ(pneumatics.pack_valve[0], 0);
    EXPECT_EQ(pneumatics.pack_valve[1], 0);
}

TEST_F(BleedAir, ADuctOverheatTripsItsBleedUntilTripReset) {
    normal_switches();
    engines_n1(80.0, 80.0);
    bleed_passes(2);
    // The overheat sets the trip within one pass, and the trip then drives the valve shut over the
    // passes that follow.
    pneumatics.duct_overheat[1] = 1;
    bleed_passes(1);
    EXPECT_EQ(pneumatics.engine_bleed_trip[1], 1);
    EXPECT_EQ(pneumatics.engine_bleed_trip[0], 0);
    bleed_passes(2);
    EXPECT_EQ(pneumatics.engine_bleed_valve[1], 0);
    EXPECT_EQ(pneumatics.engine_bleed_valve[0], 2);
    bleed_passes(5);
    EXPECT_EQ(pneumatics.engine_bleed_valve[1], 0) << "a trip holds until TRIP RESET";

    // Set by hand so that the same reset can be seen to clear a pack trip as well.
    pneumatics.pack_trip[0] = 1;
    pneumatics.trip_reset_request = 1;
    // The request is served in one update and clears itself. The overheat has to go with the trip,
    // or the next pass would trip the bleed again.
    update();
    EXPECT_EQ(pneumatics.trip_reset_request, 0);
    EXPECT_EQ(pneumatics.duct_overheat[1], 0);
    EXPECT_EQ(pneumatics.engine_bleed_trip[1], 0);
    EXPECT_EQ(pneumatics.pack_trip[0], 0);
    bleed_passes(2);
    EXPECT_EQ(pneumatics.engine_bleed_valve[1], 2);
}

TEST_F(BleedAir, APackTripHoldsItsValveClosed) {
    normal_switches();
    pneumatics.pack_trip[1] = 1;
    // Four passes are twice what an opening takes, and the left valve shows that nothing else was
    // holding the packs shut.
    bleed_passes(4);
    EXPECT_EQ(pneumatics.pack_valve[1], 0);
    EXPECT_EQ(pneumatics.pack_valve[0], 2);
}

TEST_F(BleedAir, OverheatTestCountsDownToOneInFivePassesAndHoldsThereUntilTripReset) {
    // The counter goes 5, 4, 3, 2, 1 and waits there. Only the reset takes it to 0, and at 0
    // further passes leave it alone.
    pneumatics.bleed_trip_test_counter = 6;
    for (int pass = 1; pass <= 5; ++pass) {
        bleed_passes(1);
        EXPECT_EQ(pneumatics.bleed_trip_test_counter, 6 - pass);
    }
    bleed_passes(10);
    EXPECT_EQ(pneumatics.bleed_trip_test_counter, 1);
    pneumatics.trip_reset_request = 1;
    update();
    EXPECT_EQ(pneumatics.bleed_trip_test_counter, 0);
    bleed_passes(3);
    EXPECT_EQ(pneumatics.bleed_trip_test_counter, 0);
}

TEST_F(BleedAir, ValvesMoveOnlyOnTheThreeBleedPhases) {
    normal_switches();
    // Moves are checked only when they happen, so the final check for 2 matters: it proves that
    // the valve did move during these 18 updates.
    for (int i = 0; i < 18; ++i) {
        const uint8_t before = pneumatics.pack_valve[0];
        update();
        const bool moved = pneumatics.pack_valve[0] != before;
        if (moved) {
            EXPECT_TRUE(bleed_phase(jet::frame.frame_phase)) << "phase " << int(jet::frame.frame_phase);
        }
    }
    EXPECT_EQ(pneumatics.pack_valve[0], 2);
}

TEST_F(BleedAir, NeedlesFreezeWithoutInstrumentBus1AndThenCatchUp) {
    normal_switches();
    engines_n1(80.0, 80.0);
    bleed_passes(3);
    // Leaves the needles part of the way up, so that a frozen needle differs both from 0 and from
    // the duct pressure it is heading for.
    update(5);
    const double left = pneumatics.duct_pressure_needle[0];
    const double right = pneumatics.duct_pressure_needle[1];
    ASSERT_GT(left, 0.0);
    jet::electrical.instrument_bus_1_volts = 0;
    update(40);
    EXPECT_EQ(pneumatics.duct_pressure_needle[0], left);
    EXPECT_EQ(pneumatics.duct_pressure_needle[1], right);
    jet::electrical.instrument_bus_1_volts = 28;
    // At one psi an update, 60 updates are more than enough to reach 45.2 and 45.4 from any point
    // above 0.
    update(60);
    EXPECT_NEAR(pneumatics.duct_pressure_needle[0], 55.0 - 9.8, 1e-9);
    EXPECT_NEAR(pneumatics.duct_pressure_needle[1], 55.0 - 9.6, 1e-9);
    // Falling needles step down by 1 an update as well.
    engines_n1(0.0, 0.0);
    // The ducts lose their air in this pass, and the starting value is read after it so that the
    // next update alone accounts for the step of 1.
    bleed_passes(1);
    const double from = pneumatics.duct_pressure_needle[0];
    update();
    EXPECT_NEAR(pneumatics.duct_pressure_needle[0], from - 1.0, 1e-9);
}

}  // namespace
}  // namespace pneumatics_test

// The APU's start, run and stop, its EGT and lights; the EPR, windmilling N1 and N2 and the oil
// temperatures that the engine instruments read.
#include <cmath>
#include <ostream>

#include "tests/aircraft_engines/engines_fixture.h"

namespace engine_test {
namespace {

using jet::engines;

// Adds nothing to the Engines fixture but gives the APU tests their own suite name. They set
// requests, speeds and flags straight in the shared jet::engines, advance it with update(), and
// read the outcome from the same structure.
class Apu : public Engines {};

// The speed rises by 0.2 percent per update, so 499 updates give 99.8 and the 500th gives 100.
// Availability comes earlier: update 475 reaches 95.0, which isn't above the limit, and 476
// reaches 95.2.
TEST_F(Apu, AStartFromRestReachesFullSpeedInExactly500Updates) {
    engines.apu_start_request = 1;
    int first_available = -1;
    for (int i = 1; i <= 499; ++i) {
        update();
        if (first_available < 0 && engines.apu_available != 0) first_available = i;
    }
    EXPECT_LT(engines.apu_rpm_percent, 100.0);
    EXPECT_EQ(engines.apu_start_request, 1);
    update();
    EXPECT_EQ(engines.apu_rpm_percent, 100.0);
    EXPECT_EQ(engines.apu_available, 1);
    EXPECT_EQ(engines.apu_low_oil_pressure_flag, 0);
    EXPECT_EQ(first_available, 476);  // the first update above 95 percent
    // The request is taken back at the next update, and the lights panel flashes APU AVAIL.
    engines.apu_text_flash_counter = 60;
    EXPECT_EQ(engines.apu_start_request, 1);
    update();
    EXPECT_EQ(engines.apu_start_request, 0);
    EXPECT_EQ(engines.apu_text_flash_counter, 0);
    EXPECT_EQ(engines.apu_rpm_percent, 100.0);
    EXPECT_EQ(engines.apu_fault, 0);
}

// The flag is decided from the speed before the update's own step. The first update sees 0 and
// leaves it clear, the second sees 0.2 and sets it, and the last of the 152 sees 30.2 and has
// cleared it.
TEST_F(Apu, StartingIsSetOnlyBetweenRestAnd30Percent) {
    engines.apu_start_request = 1;
    update();
    EXPECT_EQ(engines.apu_starting, 0);  // speed was 0 when tested
    update();
    EXPECT_EQ(engines.apu_starting, 1);
    update(150);
    EXPECT_EQ(engines.apu_rpm_percent, 30.4);
    EXPECT_EQ(engines.apu_starting, 0);
}

TEST_F(Apu, ItCoastsDownByATenthPerUpdateAfterAStop) {
    engines.apu_rpm_percent = 100.0;
    engines.apu_stop_request = 1;
    // Running down at 0.1 is half as fast as starting. Update 1000 reaches rest, but the stop
    // request is only withdrawn by the update after that, which finds the speed already at 0.
    update(999);
    EXPECT_NEAR(engines.apu_rpm_percent, 0.1, 1e-12);
    EXPECT_EQ(engines.apu_stop_request, 1);
    update();
    EXPECT_EQ(engines.apu_rpm_percent, 0.0);
    update();
    EXPECT_EQ(engines.apu_stop_request, 0);
}

TEST_F(Apu, LossOfTheBatteryBusStopsIt) {
    engines.apu_rpm_percent = 100.0;
    // Nobody asks for a stop here: the update raises the request itself on finding the bus dead,
    // and takes the first 0.1 off in the same pass.
    jet::electrical.lamp_bus_volts = 0;
    update();
    EXPECT_EQ(engines.apu_stop_request, 1);
    EXPECT_NEAR(engines.apu_rpm_percent, 99.9, 1e-12);
}

TEST_F(Apu, NoStartWithoutTheBatteryBus) {
    jet::electrical.lamp_bus_volts = 0;
    engines.apu_start_request = 1;
    update();
    EXPECT_EQ(engines.apu_rpm_percent, 0.0);
    // The request is dropped, not held, so restoring the bus later doesn't start the APU by
    // itself.
    EXPECT_EQ(engines.apu_start_request, 0);
}

TEST_F(Apu, APulledFireHandleShutsItDownDuringAStart) {
    engines.apu_start_request = 1;
    update(100);
    // The speed is 20.0 at this point. The start step brings it to 20.2 before the handle turns
    // the start into a stop, which takes off 0.1; a handle acted on before the start step would
    // leave 19.9.
    engines.apu_fire_handle = 1;
    update();
    EXPECT_EQ(engines.apu_start_request, 0);
    EXPECT_EQ(engines.apu_stop_request, 1);
    EXPECT_NEAR(engines.apu_rpm_percent, 20.1, 1e-12);  // this update's step, then the stop's
}

TEST_F(Apu, AnAbortedStartShowsTheFaultUntilTheNextFullSpeedStart) {
    engines.apu_rpm_percent = 40.0;
    engines.apu_abort_flag = 1;
    engines.apu_stop_request = 1;
    update();
    EXPECT_EQ(engines.apu_fault, 1);
    // From 40 percent the run-down takes 400 updates, so the APU is at rest here and the fault is
    // kept alight by the abort flag, not by the speed.
    update(400);
    EXPECT_EQ(engines.apu_rpm_percent, 0.0);
    EXPECT_EQ(engines.apu_fault, 1);
    engines.apu_stop_request = 0;
    engines.apu_start_request = 1;
    // Availability would already have come at update 476, but the fault outlasts it: only reaching
    // 100 percent clears the abort flag and the lamp with it.
    update(499);
    EXPECT_EQ(engines.apu_fault, 1);  // 99.8 percent
    update();
    EXPECT_EQ(engines.apu_abort_flag, 0);
    EXPECT_EQ(engines.apu_fault, 0);
}

TEST_F(Apu, AboveOverspeedTheFaultAndTheOverspeedLampLight) {
    // Set by hand, because a start ends at 100 percent and can't take the speed this high. No
    // abort flag is set, so overspeed alone must light the fault.
    engines.apu_rpm_percent = 104.5;
    update();
    EXPECT_EQ(engines.apu_overspeed_flag, 1);
    EXPECT_EQ(engines.apu_fault, 1);
}

TEST_F(Apu, EgtClimbsByOneToItsTargetAndEasesBelowIt) {
    fake::set_var(kOutsideAir, 15.0);
    engines.apu_rpm_percent = 100.0;
    engines.apu_egt = 15.0;
    update();
    EXPECT_EQ(engines.apu_egt_target, 315.0);
    EXPECT_EQ(engines.apu_egt, 16.0);
    // From 16 the target is 299 steps of one degree away, so 400 updates go well past arrival. The
    // two bounds then allow the temperature to ease up to a degree below the target but never
    // above it.
    update(400);
    EXPECT_LE(engines.apu_egt, 315.0);
    EXPECT_GE(engines.apu_egt, 314.0);
    // Stopped, it falls by a tenth per update towards the outside air.
    engines.apu_rpm_percent = 0.0;
    // The exact settled temperature isn't fixed by the checks above, so the fall is measured from
    // whatever it is now.
    const double before = engines.apu_egt;
    update();
    EXPECT_NEAR(engines.apu_egt, before - 0.1, 1e-9);
}

// A host EPR input, the EPR it gives and the EPR of half that input, worked out by hand.
struct EprCase {
    double t;
    double epr;
    double epr_of_half;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of EprCase.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const EprCase& c, std::ostream* os) {
    *os << "t " << c.t;
}

class Epr : public Engines, public ::testing::WithParamInterface<EprCase> {};

// Engine 2 gets half of engine 1's input, so in the rows with a nonzero input other than a
// matching pair, swapped engines or a shared variable would give a wrong EPR.
TEST_P(Epr, ComputedFromTheHostValueOfEachEngine) {
    fake::set_var(jet::HostVar::kEngine1EprInput, GetParam().t);
    fake::set_var(jet::HostVar::kEngine2EprInput, GetParam().t / 2.0);
    update();
    EXPECT_NEAR(engines.epr_1_actual, GetParam().epr, 1e-12);
    EXPECT_NEAR(engines.epr_2_actual, GetParam().epr_of_half, 1e-12);
}

// All rows fit 1.07 - 0.0083 t + 0.0002 t * t. At t = 100 that is 1.07 - 0.83 + 2 = 2.24. The
// curve dips to its lowest value, 0.9838875, at 20.75 and is back at 1.07 at 41.5, which is why 0
// and 41.5 give the same EPR.
INSTANTIATE_TEST_SUITE_P(Values, Epr,
                         ::testing::Values(EprCase{0.0, 1.07, 1.07}, EprCase{10.0, 1.007, 1.0335},
                                           EprCase{41.5, 1.07, 0.9838875},
                                           EprCase{20.75, 0.9838875, 1.005415625},
                                           EprCase{100.0, 2.24, 1.155}, EprCase{120.0, 2.954, 1.292}));

// One stopped engine is enough for both values to be computed, and they are shared, not kept per
// engine.
TEST_F(Engines, WindmillingFromAltitudeAndAirspeedWhileAnEngineIsStopped) {
    fake::set_var(jet::HostVar::kAltitudeFeet, 20000.0);
    jet::air.indicated_airspeed_raw = 250.0;
    jet::mirrors.fsuipc_in_0894 = 1;  // engine 2 stopped
    update();
    EXPECT_NEAR(engines.windmill_n1, 16.5, 1e-9);
    EXPECT_NEAR(engines.windmill_n2, 21.290908864, 1e-9);
    // Both running: the values are kept.
    jet::mirrors.fsuipc_in_092c = 1;
    // Changing the airspeed makes the check meaningful: recomputed values would move away from
    // 16.5, so an unchanged N1 shows that nothing was calculated.
    jet::air.indicated_airspeed_raw = 0.0;
    update();
    EXPECT_NEAR(engines.windmill_n1, 16.5, 1e-9);
    // On the ground at rest never below 0.
    jet::mirrors.fsuipc_in_0894 = jet::mirrors.fsuipc_in_092c = 0;
    fake::set_var(jet::HostVar::kAltitudeFeet, 0.0);
    update();
    EXPECT_EQ(engines.windmill_n1, 0.0);
    EXPECT_EQ(engines.windmill_n2, 0.0);
}

TEST_F(Engines, OilWarmsToEachEnginesLimitWhileRunningAndCoolsWhenStopped) {
    jet::mirrors.fsuipc_in_0894 = jet::mirrors.fsuipc_in_092c = 1;
    update();
    EXPECT_NEAR(engines.engine_1_oil_temperature, 10.0185185, 1e-9);
    // Long enough for both engines to reach their limits and be held there, which is why the
    // comparisons are exact. The limits differ, 105 and 99, so each engine must use its own.
    update(6000);
    EXPECT_EQ(engines.engine_1_oil_temperature, 105.0);
    EXPECT_EQ(engines.engine_2_oil_temperature, 99.0);
    jet::mirrors.fsuipc_in_0894 = jet::mirrors.fsuipc_in_092c = 0;
    update();
    // Cooling is far slower than warming: the first step down is about 0.00088 degrees, against a
    // tolerance of 1e-11.
    EXPECT_NEAR(engines.engine_1_oil_temperature, 104.99912037037, 1e-11);
    engines.engine_2_oil_temperature = 5.0;  // colder than the outside air stays
    update();
    EXPECT_EQ(engines.engine_2_oil_temperature, 5.0);
}

// Calls the function directly with all three arguments given, without an update. The rows cover a
// positive and a negative second argument and a nonzero third one.
TEST_F(Engines, EgtRunningValueOfTheGauges) {
    EXPECT_NEAR(jet::egt_running_value(1.07, 0.0, 0.0), 309.0, 1e-9);
    EXPECT_NEAR(jet::egt_running_value(2.2, 0.05, 0.0), 584.28, 1e-9);
    EXPECT_NEAR(jet::egt_running_value(2.0, -0.1, 30000.0), 437.3, 1e-9);
    EXPECT_EQ(jet::egt_running_value(1.0, -0.2, 0.0), 200.0);
}

}  // namespace
}  // namespace engine_test

// The cabin pressure controller through its pass: the host's altitude, on-ground flag, open-cabin
// flag and pressure words in, the cabin altitude, its rate and the controller's state out. The
// outside pressure is the standard atmosphere's, computed here in SI units.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/fsuipc_link.h"
#include "aircraft/core/host_link.h"
#include "aircraft/core/system_passes.h"
#include "platform/standin.h"
#include "tests/aircraft/fake_panel.h"

namespace {

using jet::cabin;
using jet::HostVar;
using jet::pressurisation;

// One pound per square foot is 47.880 Pa, so 101325 Pa becomes about 2116.2 psf, the sea level
// figure the tests compare against.
constexpr double kPsfPerPascal = 0.020885434;

// Standard atmosphere below the tropopause, then the isothermal layer above it.
double standard_pressure_psf(double feet, double qnh_hpa = 1013.25) {
    const double metres = feet * 0.3048;
    double pascal = 0.0;
    // The layers meet at 11000 m (about 36089 ft), where the exponential is 1, so the curve has no
    // jump and falls steadily with height. standard_altitude_ft relies on that.
    if (metres <= 11000.0)
        pascal = qnh_hpa * 100.0 * std::pow(1.0 - 2.25577e-5 * metres, 5.25588);
    else
        pascal = qnh_hpa * 100.0 * std::pow(1.0 - 2.25577e-5 * 11000.0, 5.25588) *
                 std::exp(-(metres - 11000.0) / 6341.62);
    return pascal * kPsfPerPascal;
}

// The altitude whose standard pressure is `psf`, by bisection.
double standard_altitude_ft(double psf) {
    // The answer must lie between these two ends; a pressure outside them would just converge on
    // the nearer end.
    double low = -5000.0, high = 60000.0;
    for (int i = 0; i < 100; ++i) {
        // Pressure falls with height, so too much pressure at the middle means the answer is
        // higher and `low` moves up. For 1578 psf the first middle, 27500 ft, gives about 703 psf,
        // so `high` moves down.
        const double mid = (low + high) / 2.0;
        (standard_pressure_psf(mid) > psf ? low : high) = mid;
    }
    return low;
}

// Tests drive the pass with fly(), packs() and direct writes to the shared state, then call
// update(), which carries the host values in and runs the pass. The state is global, so tests that
// loop over cases call SetUp() again before each round.
class Pressurisation : public ::testing::Test {
protected:
    void SetUp() override {
        fake::install_fresh_module();
        jet::fsuipc_open_link();
        jet::electrical.instrument_bus_1_volts = jet::electrical.instrument_bus_2_volts = 28;
        // A 1 in either of these words freezes the cabin, as the pause and slew test shows, so
        // both start at 0.
        jet::mirrors.fsuipc_in_0264 = jet::mirrors.fsuipc_in_05dc = 0;
        packs(true);
        fly(0.0, 0.0);
        // The aircraft is at sea level too, so a test starts with no differential unless it moves
        // one of them.
        cabin.cabin_altitude = 0.0;
        cabin.cabin_rate_fpm = 0.0;
    }

    // The number of bytes written is the size of T, so callers name the type to match the width of
    // the word at that offset.
    template <class T>
    static void poke(uint32_t offset, T value) {
        std::memcpy(plat::standin::fsuipc_space() + offset, &value, sizeof(T));
    }

    // The aircraft at `feet` (QNH 1013.25), climbing at `vs`; airborne above 0.
    static void fly(double feet, double vs, bool on_ground = false) {
        // Feet, metres and the outside pressure must describe one altitude. The ground flag comes
        // from `on_ground` alone: fly(0, 0) is airborne at 0 ft.
        fake::set_var(HostVar::kAltitudeFeet, feet);
        fake::set_var(HostVar::kAltitudeMetres, feet / 3.2808399);
        fake::set_var(HostVar::kOnGround, on_ground ? 1.0 : 0.0);
        poke<double>(0x28C8, standard_pressure_psf(feet));
        poke<double>(0x34A0, 1013.25);
        // These two go straight into the shared state because update() runs no other pass that
        // could work them out. The terrain is taken as sea level when airborne.
        jet::air.vertical_speed_fpm = vs;
        jet::air.radio_height_ft = on_ground ? 0.0 : feet;
    }

    // Only the valves tell on from off; the bleed pressure is 30 either way, so a test with the
    // packs off is not also a test without bleed air.
    static void packs(bool on) {
        for (int side = 0; side < 2; ++side) {
            jet::pneumatics.pack_valve[side] = on ? 2 : 0;
            jet::pneumatics.engine_bleed_pressure[side] = 30.0;
        }
    }

    // The tests reckon 18 updates to the second, so 1080 make a minute. The refresh comes before
    // the pass so that the pass works on what fly() has just set.
    static void update(int count = 1) {
        for (int i = 0; i < count; ++i) {
            for (HostVar var : {HostVar::kAltitudeFeet, HostVar::kAltitudeMetres, HostVar::kOnGround,
                                HostVar::kCabinOpenToOutside})
                jet::refresh_host_value(var);
            jet::pressurisation_pass();
        }
    }
};

// A quarter of the aircraft's rate, but never less than 500 ft/min.
TEST_F(Pressurisation, TheCabinClimbsAtAQuarterOfTheAircraftsRateOr500) {
    pressurisation.flight_altitude_setting = 35000.0;
    for (double vs : {1000.0, 2000.0, 3000.0, 4000.0}) {
        SCOPED_TRACE(vs);
        // A quarter of 1000 is 250, raised to 500; 2000 gives exactly 500; 3000 and 4000 give 750
        // and 1000. The needle moves 10 ft/min an update, so 200 updates are ample for it to
        // arrive.
        fly(12000.0, vs);
        update(200);
        EXPECT_DOUBLE_EQ(cabin.cabin_rate_fpm, std::max(500.0, vs / 4.0));
        EXPECT_EQ(pressurisation.pressurisation_controller_state, 1);
    }
}

// A climb at 2000 ft/min to FLT ALT 35000: the cabin goes up at 500 ft/min and stops where the
// differential is 7.5 psi (less the 50 ft in which the controller stops driving it).
TEST_F(Pressurisation, AClimbToFlightAltitudeHoldsTheCabinWhereTheDifferentialIsSevenAndAHalfPsi) {
    pressurisation.flight_altitude_setting = 35000.0;
    double feet = 0.0;
    for (int i = 0; feet < 35000.0; ++i) {
        // Worked out from the index rather than summed, so rounding does not build up. Each update
        // adds about 1.85 ft, and the climb takes 18900 updates, or 17.5 minutes.
        feet = std::min(35000.0, i * 2000.0 / 1080.0);
        fly(feet, 2000.0);
        update();
        if (i == 18 * 60 * 5) {
            EXPECT_DOUBLE_EQ(cabin.cabin_rate_fpm, 500.0);
        }
        ASSERT_LE(pressurisation.differential_pressure, 7.55);
    }
    fly(35000.0, 0.0);
    update(18 * 60 * 10);
    // 7.5 psi is 1080 psf. Outside at 35000 ft there are about 498 psf, so the cabin should hold
    // about 1578 psf, which is near 7900 ft.
    const double expected = standard_altitude_ft(standard_pressure_psf(35000.0) + 1080.0);
    EXPECT_NEAR(cabin.cabin_altitude, expected - 50.0, 25.0);
    EXPECT_NEAR(pressurisation.differential_pressure, 7.5, 0.05);
    EXPECT_EQ(cabin.cabin_rate_fpm, 0.0);
    EXPECT_EQ(pressurisation.auto_fail_flag, 0);
    EXPECT_EQ(pressurisation.cruise_altitude_reached, 1);
}

// A cabin left far below the schedule (more than 8.3 psi at once) fails the automatic controller.
TEST_F(Pressurisation, AnOverpressureAirborneLatchesAutoFail) {
    // The cabin is still at 0 ft, so the jump opens a difference of about 11.2 psi in one update.
    fly(35000.0, 0.0);
    update();
    EXPECT_EQ(pressurisation.auto_fail_flag, 0);  // the latch looks at the last update's differential
    update();
    EXPECT_EQ(pressurisation.auto_fail_flag, 1);
    // The reported differential stops at 8.65 although the pressures are about 11.2 psi apart.
    EXPECT_DOUBLE_EQ(pressurisation.differential_pressure, 8.65);
}

TEST_F(Pressurisation, LosingInstrumentBus1AirborneLatchesAutoFailUntilTheReset) {
    fly(20000.0, 0.0);
    update();
    jet::electrical.instrument_bus_1_volts = 0;
    // The loss must last 54 updates, three seconds, before it latches: 53 leave the flag clear and
    // the next one sets it.
    update(53);
    EXPECT_EQ(pressurisation.auto_fail_flag, 0);
    update();
    EXPECT_EQ(pressurisation.auto_fail_flag, 1);
    // Power coming back does not clear the latch, so the controller stays on its standby schedule.
    jet::electrical.instrument_bus_1_volts = 28;
    update(2);
    // The standby schedule: the standby setting, at the rate selector's rate.
    EXPECT_EQ(pressurisation.pressurisation_controller_state, 2);
    EXPECT_DOUBLE_EQ(pressurisation.cabin_altitude_target, 6000.0);
    EXPECT_DOUBLE_EQ(pressurisation.cabin_rate_command, 300.0);
    // With the automatic side latched out, losing bus 2 as well takes the controller from state 2
    // to state 4.
    jet::electrical.instrument_bus_2_volts = 0;
    update();
    EXPECT_EQ(pressurisation.pressurisation_controller_state, 4);
    jet::electrical.instrument_bus_2_volts = 28;
    // The request is used once: the pass that clears the latch also puts the request back to 0.
    pressurisation.pressurisation_reset_request = 1;
    update();
    EXPECT_EQ(pressurisation.auto_fail_flag, 0);
    EXPECT_EQ(pressurisation.pressurisation_reset_request, 0);
    EXPECT_EQ(pressurisation.pressurisation_controller_state, 1);
}

TEST_F(Pressurisation, OnTheGroundLosingTheBusLatchesNothing) {
    fly(0.0, 0.0, true);
    jet::electrical.instrument_bus_1_volts = 0;
    // The counter stops at 54 even after 100 updates. It has reached the count that latches in
    // flight, so only being on the ground keeps the flag clear.
    update(100);
    EXPECT_EQ(pressurisation.controller_power_loss_counter, 54);
    EXPECT_EQ(pressurisation.auto_fail_flag, 0);
}

TEST_F(Pressurisation, WithBothPacksOffTheCabinLeaksUpTowardsThePressureAltitude) {
    fly(30000.0, 0.0);
    cabin.cabin_altitude = 8000.0;
    packs(false);
    update(10);
    EXPECT_DOUBLE_EQ(pressurisation.outflow_valve_indication, -3000.0);
    EXPECT_NEAR(pressurisation.cabin_altitude_target, 30000.0, 1e-6);
    const double differential =
        (standard_pressure_psf(cabin.cabin_altitude) - standard_pressure_psf(30000.0)) / 144.0;
    // At 8000 ft inside and 30000 ft outside the differential is about 6.6 psi, which gives some
    // 1820 ft/min. The tolerance covers the cabin's movement between the command and this reading.
    EXPECT_NEAR(pressurisation.cabin_rate_command, 1000.0 + 125.0 * differential, 10.0);
    const double before = cabin.cabin_altitude;
    update(18 * 60);
    EXPECT_GT(cabin.cabin_altitude, before + 1000.0);
    update(18 * 60 * 60);
    EXPECT_NEAR(cabin.cabin_altitude, 30000.0, 1.0);
}

TEST_F(Pressurisation, PauseOrSlewFreezesTheCabinWhileTheRateNeedleSlews) {
    for (int freeze = 0; freeze < 2; ++freeze) {
        SCOPED_TRACE(freeze);
        SetUp();
        fly(12000.0, 2000.0);
        update(100);
        // Gives the temperature somewhere to go; without a gap to close, an unchanged reading
        // would prove nothing about the freeze.
        jet::pneumatics.cabin_temperature_target = cabin.cabin_temperature + 10.0;
        (freeze == 0 ? jet::mirrors.fsuipc_in_0264 : jet::mirrors.fsuipc_in_05dc) = 1;
        // The needle stands at 500 and the new climb rate asks for 1000, so five updates at 10
        // each bring it to 550.
        fly(12000.0, 4000.0);
        const double altitude = cabin.cabin_altitude;
        const double temperature = cabin.cabin_temperature;
        const double needle = cabin.cabin_rate_fpm;
        update(5);
        EXPECT_EQ(cabin.cabin_altitude, altitude);
        EXPECT_EQ(cabin.cabin_temperature, temperature);
        EXPECT_DOUBLE_EQ(cabin.cabin_rate_fpm, needle + 50.0);
    }
}

TEST_F(Pressurisation, AnOpenCabinIsAtThePressureAltitudeAtOnce) {
    for (bool on_ground : {false, true}) {
        SCOPED_TRACE(on_ground);
        SetUp();
        fly(9000.0, 1500.0, on_ground);
        // Lets the controller hold the cabin away from 9000 ft first, so that the single update
        // after opening has a real jump to make.
        update(40);
        fake::set_var(HostVar::kCabinOpenToOutside, 1.0);
        update();
        EXPECT_NEAR(cabin.cabin_altitude, 9000.0, 1e-6);
        EXPECT_EQ(cabin.cabin_rate_fpm, 0.0);
        fake::set_var(HostVar::kCabinOpenToOutside, 0.0);
    }
}

TEST_F(Pressurisation, AfterLandingWithFltGrdAtGrdThePacksDriveTheCabinBelowTheField) {
    fly(2000.0, 0.0, true);
    cabin.cabin_altitude = 2000.0;
    pressurisation.flight_ground_switch = 1;
    // The target is 200 ft below the field. Ten seconds at 300 ft/min moves the cabin less than 50
    // ft, so it is still descending when the rate is read.
    update(18 * 10);
    EXPECT_NEAR(pressurisation.cabin_altitude_target, 1800.0, 1e-6);
    EXPECT_DOUBLE_EQ(cabin.cabin_rate_fpm, -300.0);
    // The controller stops driving the cabin 50 ft from its target.
    update(18 * 60);
    EXPECT_NEAR(cabin.cabin_altitude, 1850.0, 10.0);
    // With the switch at FLT the cabin goes back up to the field, at most.
    pressurisation.flight_ground_switch = 0;
    update(18 * 60);
    EXPECT_NEAR(cabin.cabin_altitude, 2000.0, 50.0);
    EXPECT_LE(cabin.cabin_altitude, 2000.0);
}

TEST_F(Pressurisation, OneManualClickIsOneStepOfTheOutflowValve) {
    fly(10000.0, 0.0);
    pressurisation.pressurisation_mode_selector = 3;
    update();
    pressurisation.manual_valve_command = 1;
    update();
    EXPECT_DOUBLE_EQ(pressurisation.outflow_valve_indication, 100.0);
    EXPECT_EQ(pressurisation.manual_valve_command, 0);
    // The pass has cleared the command, so further updates must not add another step of 100.
    update(5);
    EXPECT_DOUBLE_EQ(pressurisation.outflow_valve_indication, 100.0);
    pressurisation.manual_valve_command = 2;
    update();
    // Each click has to be set again because the pass uses it up: 100 goes to 0, then to -100.
    pressurisation.manual_valve_command = 2;
    update();
    EXPECT_DOUBLE_EQ(pressurisation.outflow_valve_indication, -100.0);
    EXPECT_DOUBLE_EQ(pressurisation.cabin_altitude_target, -2000.0);
}

// Unknown pressures (never read, a failing link, words that are no number): the cabin holds and
// every value stays a number.
TEST_F(Pressurisation, WithoutThePressureWordsEveryValueStaysANumber) {
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        SetUp();
        // At 150000 ft the lower layer formula above would raise a negative number to a fractional
        // power, which gives NaN. It is a hard starting point for arithmetic that must stay
        // finite.
        cabin.cabin_altitude = 150000.0;
        fly(20000.0, 2000.0);
        if (round == 0) {
            poke<double>(0x28C8, 0.0);
            poke<double>(0x34A0, 0.0);
        } else if (round == 1) {
            // Set after SetUp() has opened the link, so the failure strikes a link already in use.
            plat::standin::set_fsuipc_mode(plat::standin::FsuipcMode::Failing);
        } else {
            poke<double>(0x28C8, std::nan(""));
            poke<double>(0x34A0, std::nan(""));
        }
        update(200);
        for (double v : {cabin.cabin_altitude, cabin.cabin_rate_fpm, pressurisation.differential_pressure,
                         pressurisation.cabin_altitude_target, pressurisation.cabin_rate_command,
                         pressurisation.outflow_valve_indication, pressurisation.qnh_pressure_altitude_ft})
            EXPECT_TRUE(std::isfinite(v));
        EXPECT_EQ(cabin.cabin_altitude, 150000.0);
        // The mode is global, so it is put back before the next round or test opens its link.
        plat::standin::set_fsuipc_mode(plat::standin::FsuipcMode::Present);
    }
}

}  // namespace

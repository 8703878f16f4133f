// The ground air cart: asked for on the parking brake, connected after 90 bleed passes at a
// pressure drawn when it connects, gone at once when the brake is released.
#include "tests/aircraft_pneumatics/pneumatics_fixture.h"

namespace pneumatics_test {
namespace {

using jet::pneumatics;

class GroundAir : public Pneumatics {
protected:
    void SetUp() override {
        Pneumatics::SetUp();
        // Engines stopped, packs off, isolation closed: the cart alone feeds the right duct.
        normal_switches();
        pneumatics.pack_switch[0] = pneumatics.pack_switch[1] = 0;
        pneumatics.isolation_valve_switch = kClose;
    }

    // The draw the pass makes: the generator is seeded from the wall clock right before it, and
    // the stand-in's wall clock stands still while no test moves it.
    static double expected_cart_pressure() {
        plat::c_srand(plat::wall_time());
        return 55.0 - plat::c_rand() % 10;
    }
};

TEST_F(GroundAir, ConnectsAfter90PassesAtTheDrawnPressure) {
    const double drawn = expected_cart_pressure();
    ASSERT_GE(drawn, 46.0);
    ASSERT_LE(drawn, 55.0);
    pneumatics.ground_air_request = 1;
    bleed_passes(89);
    EXPECT_EQ(pneumatics.ground_air_counter, 89);
    EXPECT_EQ(pneumatics.ground_air_connected, 0);
    bleed_passes(1);
    EXPECT_EQ(pneumatics.ground_air_counter, 90);
    EXPECT_EQ(pneumatics.ground_air_connected, 1);
    EXPECT_EQ(pneumatics.ground_air_pressure_drawn, drawn);
    EXPECT_EQ(pneumatics.ground_air_pressure, 0.0) << "the cart's air comes with the next pass";
    bleed_passes(1);
    EXPECT_EQ(pneumatics.ground_air_pressure, drawn);
    EXPECT_DOUBLE_EQ(pneumatics.duct_pressure[1], drawn - 4.0);
    EXPECT_EQ(pneumatics.duct_pressure[0], 0.0);
    bleed_passes(20);
    EXPECT_EQ(pneumatics.ground_air_counter, 90);
    EXPECT_EQ(pneumatics.ground_air_pressure, drawn);
}

TEST_F(GroundAir, ReleasingTheParkingBrakeDropsTheCartAtOnce) {
    pneumatics.ground_air_request = 1;
    bleed_passes(91);
    ASSERT_GT(pneumatics.ground_air_pressure, 0.0);
    before_next_bleed_pass();
    fake::set_var(kParkingBrake, 0.0);
    bleed_passes(1);
    EXPECT_EQ(pneumatics.ground_air_counter, 0);
    EXPECT_EQ(pneumatics.ground_air_connected, 0);
    EXPECT_EQ(pneumatics.ground_air_request, 0);
    bleed_passes(1);
    EXPECT_EQ(pneumatics.ground_air_pressure, 0.0);
    EXPECT_EQ(pneumatics.duct_pressure[1], 0.0);
    // The brake set again: the request has gone with the cart.
    fake::set_var(kParkingBrake, 1.0);
    bleed_passes(10);
    EXPECT_EQ(pneumatics.ground_air_counter, 0);
}

TEST_F(GroundAir, NoCartWithoutTheParkingBrake) {
    fake::set_var(kParkingBrake, 0.0);
    pneumatics.ground_air_request = 1;
    update();
    bleed_passes(100);
    EXPECT_EQ(pneumatics.ground_air_counter, 0);
    EXPECT_EQ(pneumatics.ground_air_request, 0);
    EXPECT_EQ(pneumatics.ground_air_connected, 0);
}

TEST_F(GroundAir, WithdrawnOrUnpoweredTheCartTakesAsLongToDrop) {
    const double drawn = expected_cart_pressure();
    pneumatics.ground_air_request = 1;
    bleed_passes(91);
    pneumatics.ground_air_request = 0;
    bleed_passes(89);
    EXPECT_EQ(pneumatics.ground_air_counter, 1);
    EXPECT_EQ(pneumatics.ground_air_connected, 1);
    EXPECT_EQ(pneumatics.ground_air_pressure, drawn);
    bleed_passes(1);
    EXPECT_EQ(pneumatics.ground_air_connected, 0);
    bleed_passes(1);
    EXPECT_EQ(pneumatics.ground_air_pressure, 0.0);

    // Asked for again, but the battery bus is off: no count towards the cart.
    pneumatics.ground_air_request = 1;
    jet::electrical.lamp_bus_volts = 0;
    bleed_passes(10);
    EXPECT_EQ(pneumatics.ground_air_counter, 0);
    EXPECT_EQ(pneumatics.ground_air_request, 1);
}

TEST_F(GroundAir, OnTheOpenIsolationValveTheCartFeedsBothDucts) {
    const double drawn = expected_cart_pressure();
    pneumatics.isolation_valve_switch = kOpen;
    pneumatics.pack_switch[0] = 1;
    pneumatics.ground_air_request = 1;
    bleed_passes(91);
    ASSERT_EQ(pneumatics.isolation_valve, 2);
    EXPECT_DOUBLE_EQ(pneumatics.duct_pressure[0], drawn - 9.8 - 4.0);
    EXPECT_DOUBLE_EQ(pneumatics.duct_pressure[1], pneumatics.duct_pressure[0]);
}

}  // namespace
}  // namespace pneumatics_test

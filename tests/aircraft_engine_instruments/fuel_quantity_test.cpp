// The fuel quantity gauges and their press-to-test button on the module's own state with a
// recording panel-services table.
#include "aircraft/engine_panels/fuel_quantity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/elements.h"
#include "aircraft/core/host_link.h"
#include "tests/aircraft/fake_panel.h"

namespace {

// Both arrays run left, centre, right, the order in which the jet::kFuelGauge indices are used. A
// tank number therefore picks the gauge here and its host quantity in kGallons, and the two must
// be kept in step.
gauge::GaugeHeader* const kTanks[jet::kFuelGauges] = {&jet::fuel_qty_left_gauge, &jet::fuel_qty_center_gauge,
                                                      &jet::fuel_qty_right_gauge};
const jet::HostVar kGallons[jet::kFuelGauges] = {
    jet::HostVar::kLeftTankGallons, jet::HostVar::kCentreTankGallons, jet::HostVar::kRightTankGallons};

// Contents in gallons times one of these factors give the dial quantity: 1000 gallons is 6699.2 on
// the pound face and 6077.41 on the metric one.
constexpr double kPoundsPerGallon = 6.6992;
constexpr double kMetricPerGallon = 6.07741;

// Each test writes tank contents through the fake host table, drives the gauge callbacks by hand
// as the panel would, and reads the result back from the drawn elements. The gauges and the button
// share jet::fuel_quantity, which is global, so it is restored before and after every test.
class FuelQuantity : public ::testing::Test {
protected:
    void SetUp() override {
        jet::reset_aircraft_state();
        // Value initialisation also puts the press-to-test counter at its rest value of 16, so no
        // test starts in the middle of a run-down.
        jet::fuel_quantity = {};
        fake::install();
        // Presses are ignored on an unpowered panel, so the default state has to carry volts for
        // press() to work.
        jet::electrical.panel_power_1_volts = 28;
    }
    void TearDown() override {
        jet::reset_aircraft_state();
        jet::fuel_quantity = {};
    }

    static void call(gauge::GaugeHeader* g, int32_t service) { g->callback(g, service, 0); }
    static double element(gauge::GaugeHeader* g, int32_t n) {
        gauge::Element* e = jet::find_list_element(g->elements, n);
        // NaN compares unequal to everything and lies near nothing, so a missing element or
        // callback fails the expectation instead of passing as a zero reading.
        return e != nullptr && e->callback != nullptr ? e->callback(e) : NAN;
    }
    static bool hidden(gauge::GaugeHeader* g, int32_t n) {
        const gauge::Element* e = jet::find_list_element(g->elements, n);
        // An element that isn't in the list counts as not hidden.
        return e != nullptr && (e->image_flags & gauge::kImageHidden) != 0;
    }
    static double needle(int tank) { return element(kTanks[tank], jet::kFuelQuantityNeedle); }
    static double readout(int tank) { return element(kTanks[tank], jet::kFuelReadoutPointer); }
    // One update: the quantity gauges, then the button, as they sit on the panel.
    static void update() {
        // The order matters. The gauges look at the test counter before the button advances it, so
        // the first update after a press still sees the counter where the press left it, and the
        // run-down lasts 16 updates.
        for (gauge::GaugeHeader* g : kTanks) call(g, gauge::kPreUpdate);
        call(&jet::fuel_ptt_gauge, gauge::kPreUpdate);
    }
    // Clicks the centre of the button's first mouse box. The callback is called directly, without
    // consulting the box's event mask, so any filtering of events seen here is done by the
    // callback itself.
    static void press(uint32_t event = gauge::kMouseLeftSingle) {
        const gauge::MouseRect& box = jet::fuel_ptt_gauge.mouse[0];
        const gauge::PixPoint at = {box.x + box.width / 2, box.y + box.height / 2};
        box.callback(&at, event);
    }
    // Changes only the host's values; the needles follow when the gauges next get a service call.
    static void fill(double left, double centre, double right) {
        fake::set_var(kGallons[jet::kFuelGaugeLeft], left);
        fake::set_var(kGallons[jet::kFuelGaugeCentre], centre);
        fake::set_var(kGallons[jet::kFuelGaugeRight], right);
    }
};

struct TankCase {
    double gallons;
    int32_t metric;
    double shown[jet::kFuelGauges];
    double readout[jet::kFuelGauges];
};

TEST_F(FuelQuantity, EachNeedleStartsAtItsTanksContentsWithinTheDialAndTheReadoutShowsTheLastThreeDigits) {
    // The metric readout works from half the needle's value. In the 5000.0005 row the small excess
    // keeps rounding in the division and multiplication from leaving 4999.999..., whose half would
    // read 499 instead of 500.
    const TankCase cases[] = {
        {1000, 0, {6699.2, 6699.2, 6699.2}, {699, 699, 699}},
        {1000, 1, {6077.41, 6077.41, 6077.41}, {38, 38, 38}},  // half of 6077.41: 3038.7
        {2000, 0, {11000, 13398.4, 11000}, {0, 398, 0}},       // the side dials end at 11000
        {3000, 0, {11000, 16000, 11000}, {0, 0, 0}},
        {5000.0005 / kMetricPerGallon, 1, {5000, 5000, 5000}, {500, 500, 500}},
        {0, 0, {0, 0, 0}, {0, 0, 0}},
        {-5, 0, {0, 0, 0}, {0, 0, 0}},
    };
    for (const TankCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gallons << " gallons, metric " << c.metric);
        jet::options.fuel_metric = c.metric;
        fill(c.gallons, c.gallons, c.gallons);
        for (int tank = 0; tank < jet::kFuelGauges; ++tank) {
            // Pre-initialise puts the needle straight on the contents. An update alone moves it by
            // at most 10, so each case would otherwise start from the previous one's reading.
            call(kTanks[tank], gauge::kPreInitialize);
            call(kTanks[tank], gauge::kPreUpdate);
            EXPECT_NEAR(needle(tank), c.shown[tank], 1e-3) << kTanks[tank]->name;
            EXPECT_EQ(readout(tank), c.readout[tank]) << kTanks[tank]->name;
            // Exactly one of the two faces is visible, chosen by the metric option.
            EXPECT_EQ(hidden(kTanks[tank], jet::kFuelPoundFace), c.metric != 0);
            EXPECT_EQ(hidden(kTanks[tank], jet::kFuelMetricFace), c.metric == 0);
        }
    }
}

TEST_F(FuelQuantity, TheNeedlesSlewTenAnUpdateTowardsTheContents) {
    fill(100, 0, 1000);
    for (gauge::GaugeHeader* g : kTanks) call(g, gauge::kPreInitialize);
    // Left gains 25 pounds and right loses 14, neither a multiple of 10, so the last step must be
    // shortened to land on the contents: left moves 10, 10, 5 and right 10, 4. The centre stays
    // empty at 0.
    fill(100 + 25 / kPoundsPerGallon, 0, 1000 - 14 / kPoundsPerGallon);
    update();
    EXPECT_NEAR(needle(jet::kFuelGaugeLeft), 669.92 + 10, 1e-9);
    EXPECT_NEAR(needle(jet::kFuelGaugeRight), 6699.2 - 10, 1e-9);
    update();
    EXPECT_NEAR(needle(jet::kFuelGaugeLeft), 669.92 + 20, 1e-9);
    EXPECT_NEAR(needle(jet::kFuelGaugeRight), 6699.2 - 14, 1e-9);
    update();
    EXPECT_NEAR(needle(jet::kFuelGaugeLeft), 669.92 + 25, 1e-9);
    EXPECT_EQ(needle(jet::kFuelGaugeCentre), 0);
}

TEST_F(FuelQuantity, ATestPressRunsEveryNeedleDownForSixteenUpdatesThenBackAtTheSlewRate) {
    fill(1000, 100, 10);  // 6699.2, 669.92 and 66.992 pounds
    for (gauge::GaugeHeader* g : kTanks) call(g, gauge::kPreInitialize);
    update();
    press();
    // Right starts at 66.992, so it shows 6.992 after six updates and is held at 0 from the
    // seventh on, while the other two keep falling to 160 below their contents.
    for (int u = 1; u <= 16; ++u) {
        update();
        SCOPED_TRACE(u);
        EXPECT_NEAR(needle(jet::kFuelGaugeLeft), 6699.2 - 10 * u, 1e-9);
        EXPECT_NEAR(needle(jet::kFuelGaugeCentre), 669.92 - 10 * u, 1e-9);
        EXPECT_NEAR(needle(jet::kFuelGaugeRight), std::max(66.992 - 10 * u, 0.0), 1e-9) << "not below 0";
    }
    EXPECT_EQ(readout(jet::kFuelGaugeLeft), 539);  // 6539.2
    // The host quantities never changed, so the needles climb back at the ordinary slew rate and
    // need the same 16 updates to recover.
    for (int u = 1; u <= 16; ++u) {
        update();
        SCOPED_TRACE(u);
        EXPECT_NEAR(needle(jet::kFuelGaugeLeft), 6539.2 + 10 * u, 1e-9);
        EXPECT_NEAR(needle(jet::kFuelGaugeCentre), 509.92 + 10 * u, 1e-9);
    }
    EXPECT_NEAR(needle(jet::kFuelGaugeRight), 66.992, 1e-9);

    // A press during a run-down starts it again.
    press();
    for (int u = 0; u < 10; ++u) update();
    // Ten updates have taken off 100, and the second press allows a full 16 more, 260 in all. Had
    // it been ignored, the needle would have turned after 160 and be only 60 down by the time of
    // the check.
    press();
    for (int u = 0; u < 16; ++u) update();
    EXPECT_NEAR(needle(jet::kFuelGaugeLeft), 6699.2 - 260, 1e-9);
    update();
    EXPECT_NEAR(needle(jet::kFuelGaugeLeft), 6699.2 - 250, 1e-9);
}

TEST_F(FuelQuantity, WithTheButtonUpdatedBeforeTheGaugesTheRunDownTakesFifteenUpdates) {
    fill(1000, 1000, 1000);
    for (gauge::GaugeHeader* g : kTanks) call(g, gauge::kPreInitialize);
    press();
    for (int u = 0; u < 20; ++u) {
        // The button advances the counter before the gauges first look at it, which costs the
        // run-down one update compared with update().
        call(&jet::fuel_ptt_gauge, gauge::kPreUpdate);
        for (gauge::GaugeHeader* g : kTanks) call(g, gauge::kPreUpdate);
    }
    // 15 updates down, then 5 back up.
    EXPECT_NEAR(needle(jet::kFuelGaugeLeft), 6699.2 - 150 + 50, 1e-9);
}

TEST_F(FuelQuantity, TheButtonTakesOnlyALeftClickAndOnlyOnAPoweredPanel) {
    fill(1000, 1000, 1000);
    for (gauge::GaugeHeader* g : kTanks) call(g, gauge::kPreInitialize);
    struct PowerCase {
        uint8_t panel_1;
        uint8_t panel_2;
        uint32_t event;
        bool tests;
    };
    // Either supply alone is enough, and the limit lies between 22 and 23 volts. The last two rows
    // have full power, so there only the event can be the reason for refusal.
    const PowerCase cases[] = {
        {22, 22, gauge::kMouseLeftSingle, false},  {0, 0, gauge::kMouseLeftSingle, false},
        {23, 0, gauge::kMouseLeftSingle, true},    {0, 28, gauge::kMouseLeftSingle, true},
        {28, 28, gauge::kMouseRightSingle, false}, {28, 28, gauge::kMouseRepeat, false},
    };
    for (const PowerCase& c : cases) {
        // The casts make the uint8_t voltages print as numbers, since a stream would write them as
        // characters.
        SCOPED_TRACE(testing::Message()
                     << int(c.panel_1) << " V, " << int(c.panel_2) << " V, event " << std::hex << c.event);
        jet::fuel_quantity.fuel_test_counter = jet::kFuelTestUpdates;
        jet::electrical.panel_power_1_volts = c.panel_1;
        jet::electrical.panel_power_2_volts = c.panel_2;
        // The needle itself doesn't depend on these voltages: with both at 0 it must stay at this
        // reading, not drop.
        const double before = needle(jet::kFuelGaugeCentre);
        press(c.event);
        update();
        EXPECT_NEAR(needle(jet::kFuelGaugeCentre), c.tests ? before - 10 : before, 1e-9);
        // An accepted press needs 15 more updates down and 16 back up, 31 in all, so 40 bring the
        // needle home before the next case.
        for (int u = 0; u < 40; ++u) update();
    }
    EXPECT_EQ(jet::fuel_ptt_gauge.mouse[0].event_mask, 0x20200000u);
    EXPECT_EQ(jet::fuel_ptt_gauge.mouse[0].cursor, static_cast<uint32_t>(gauge::kCursorHand));
}

TEST_F(FuelQuantity, TheCounterStartsAtRestAndStopsAtSixteen) {
    // A counter starting at 0 would look like a fresh press and run the needles down as soon as
    // the panel loads.
    EXPECT_EQ(jet::fuel_quantity.fuel_test_counter, 16);
    fill(500, 500, 500);
    for (gauge::GaugeHeader* g : kTanks) call(g, gauge::kPreInitialize);
    update();
    EXPECT_NEAR(needle(jet::kFuelGaugeLeft), 500 * kPoundsPerGallon, 1e-9) << "no test at start";
    press();
    // Far more updates than the run-down needs, to show that the count is held at 16 and doesn't
    // go on to 40.
    for (int u = 0; u < 40; ++u) update();
    EXPECT_EQ(jet::fuel_quantity.fuel_test_counter, 16);
}

// The readout's last three digits of the whole quantity, against the remainder the doubles give.
TEST(FuelReadout, IsTheLastThreeDigitsOfTheWholeQuantity) {
    // Covers zero and negative input, fractions that must be cut and not rounded (999.9999 gives
    // 999), and values too large for 32-bit integers. From 0x1p53 upwards a double has no
    // fractional part.
    const double quantities[] = {0.0,      -0.0,   -5.0,   0.4,    0.999999,   1.0,     999.0,
                                 999.9999, 1000.0, 1000.5, 6539.2, 10999.99,   11000.0, 16000.0,
                                 123456.7, 0x1p31, 0x1p32, 0x1p52, 0x1p53 - 1, 0x1p53,  0x1p60};
    for (const double q : quantities) {
        for (const bool metric : {false, true}) {
            const double value = metric ? q * 0.5 : q;
            // The remainder is taken in doubles before narrowing, so the cast only sees values
            // below 1000. For 0x1p32, 4294967296, it gives 296, where narrowing to 32 bits first
            // would give 0.
            const uint32_t expected =
                value > 0.0 ? static_cast<uint32_t>(std::fmod(std::trunc(value), 1000.0)) : 0u;
            EXPECT_EQ(jet::fuel_readout(q, metric), expected) << q << " " << metric;
        }
    }
    EXPECT_EQ(jet::fuel_readout(6539.2, false), 539u);
    // Half of 6539.2 is 3269.6, cut to 3269.
    EXPECT_EQ(jet::fuel_readout(6539.2, true), 269u);
    EXPECT_EQ(jet::fuel_readout(std::nan(""), false), 0u);
}

}  // namespace

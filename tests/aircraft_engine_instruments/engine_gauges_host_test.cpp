// The engine instruments and fuel quantity gauges of the built aircraft module on the stand-in host,
// with the systems gauge deriving the air data and powering the panels: the module's gauge list, the
// N1 ground correction from the host's own temperature and ground speed, and the fuel test button.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "host/host.h"
#include "platform/standin.h"
#include "tests/aircraft/host_vars.h"

namespace {

// Copies the value byte by byte into the simulated memory, so the offset needs no alignment. T
// decides how many bytes are written and has to match the width of the field at that offset.
template <class T>
void poke(uint32_t offset, T value) {
    std::memcpy(plat::standin::fsuipc_space() + offset, &value, sizeof(T));
}

constexpr int kNeedle = 2;  // N1 and N2: the background, the units pointer, the needle
constexpr int kUnitsPointer = 1;
constexpr int kQuantityNeedle = 3;
// The same index as the N1 needle, but in the element list of the fuel quantity gauges, whose
// needle is element 3.
constexpr int kReadout = 2;

const char* const kFuelGauges[] = {"fuel_qty_left", "fuel_qty_center", "fuel_qty_right"};

// Tests set their host variables before they call load, so the very first frames already run with
// them. Each test starts and ends with a reset host, so no placement or variable carries over.
class EngineGauges : public ::testing::Test {
protected:
    void SetUp() override {
        host::reset();
        aircraft_test::set_host_var(jet::HostVar::kOnGround, 1);
        aircraft_test::set_host_var(jet::HostVar::kParkingBrake, 1);
        aircraft_test::set_host_var(jet::HostVar::kOutsideAirCelsius, 15);
    }
    void TearDown() override { host::reset(); }

    // The systems gauge goes in before the instruments. The generator panel has a window of its
    // own, and both windows must be open before frames are run. The three frames at the end let
    // the gauges update before a test reads them.
    void load() {
        ASSERT_GE(host::load_module("jetpanel"), 0) << host::last_error();
        ASSERT_GE(host::place_gauge(1, "jetpanel!systems"), 0) << host::last_error();
        for (const char* name :
             {"n1_1", "n1_2", "fuel_qty_left", "fuel_qty_center", "fuel_qty_right", "fuel_ptt"})
            ASSERT_GE(host::place_gauge(1, std::string("jetpanel!") + name), 0) << host::last_error();
        generators_ = host::place_gauge(2, "jetpanel!ovhd_gen");
        ASSERT_GE(generators_, 0) << host::last_error();
        host::open_window(1);
        host::open_window(2);
        host::run_frames(3);
    }
    // The running APU's generator onto both buses.
    void power_panels() {
        // The two presses go to different mouse areas of the generator panel, and the frames after
        // them give the panels time to come under power before a test relies on it.
        ASSERT_TRUE(host::mouse(generators_, 5, gauge::kMouseLeftSingle));
        ASSERT_TRUE(host::mouse(generators_, 7, gauge::kMouseLeftSingle));
        host::run_frames(36);
    }
    static int placed(const char* name) { return host::find_placement(name); }
    static double quantity(const char* name) { return host::element_value(placed(name), kQuantityNeedle); }

    int generators_ = -1;
};

TEST_F(EngineGauges, TheModuleListsTheEighteenGaugesAfterTheEprGauges) {
    load();
    const std::vector<std::string> names = host::gauge_names(host::find_module("jetpanel"));
    const std::vector<std::string> expected = {
        "epr_2",
        "n1_1",
        "n1_2",
        "n2_1",
        "n2_2",
        "ff_1",
        "ff_2",
        "egt_1",
        "egt_2",
        "oil_press_1",
        "oil_press_2",
        "oil_qty_1",
        "oil_qty_2",
        "oil_temp_1",
        "oil_temp_2",
        "fuel_qty_left",
        "fuel_qty_center",
        "fuel_qty_right",
        "fuel_ptt",
    };
    const auto at = std::find(names.begin(), names.end(), "epr_2");
    ASSERT_NE(at, names.end());
    // Makes sure that 19 names follow from epr_2 on, that one included. Without it the range built
    // below could run past the end of the list.
    ASSERT_GE(names.end() - at, static_cast<std::ptrdiff_t>(expected.size()));
    EXPECT_EQ(std::vector<std::string>(at, at + static_cast<std::ptrdiff_t>(expected.size())), expected);

    EXPECT_EQ(host::element_count(placed("n1_1")), 3);
    EXPECT_EQ(host::mouse_rect_count(placed("n1_1")), 0);
    EXPECT_EQ(host::element_count(placed("fuel_qty_center")), 4);
    EXPECT_EQ(host::mouse_rect_count(placed("fuel_ptt")), 1);
}

TEST_F(EngineGauges, OnTheGroundN1IsCorrectedByTheTemperatureFactorAndEngine2NotAbove100Knots) {
    // Total air temperature -13.08 C: sqrt((T + 273) / 288) = 0.95. Host variable 350 is C / 256.
    aircraft_test::set_host_var(jet::HostVar::kTotalAirTemperature256thCelsius, -13.08 / 256);
    aircraft_test::set_host_var(jet::HostVar::kEngine1N1Percent, 60);
    aircraft_test::set_host_var(jet::HostVar::kEngine2N1Percent, 60);
    load();
    host::run_frames(2);
    // 60 / 0.95 is 63.1579, and the units pointer shows what is left over the full tens, 3.1579.
    // Engine 2 gives the same value while the aircraft stands still.
    EXPECT_NEAR(host::element_value(placed("n1_1"), kNeedle), 63.1579, 1e-4);
    EXPECT_NEAR(host::element_value(placed("n1_1"), kUnitsPointer), 3.1579, 1e-4);
    EXPECT_NEAR(host::element_value(placed("n1_2"), kNeedle), 63.1579, 1e-4);
    // 110 kt along the runway (0x02B4 holds 65536 / 1.9685 per knot).
    poke<int32_t>(0x02B4, static_cast<int32_t>(110 * 33292.288));
    host::run_frames(2);
    // At 110 knots only engine 2 changes: it falls back to the host's plain 60, while engine 1
    // stays corrected.
    EXPECT_NEAR(host::element_value(placed("n1_1"), kNeedle), 63.1579, 1e-4);
    EXPECT_NEAR(host::element_value(placed("n1_2"), kNeedle), 60, 1e-9);
}

TEST_F(EngineGauges, AFuelTestPressNeedsAPoweredPanelAndThenRunsEveryNeedleDownAndBack) {
    aircraft_test::set_host_var(jet::HostVar::kLeftTankGallons, 1500);
    aircraft_test::set_host_var(jet::HostVar::kCentreTankGallons, 2000);
    aircraft_test::set_host_var(jet::HostVar::kRightTankGallons, 100);
    load();
    // The needles show the tank contents times 6.6992: 10048.8, 13398.4 and 669.92.
    const double full[] = {1500 * 6.6992, 2000 * 6.6992, 100 * 6.6992};
    for (int tank = 0; tank < 3; ++tank) ASSERT_NEAR(quantity(kFuelGauges[tank]), full[tank], 1e-6);
    // The readout has the last two whole digits of 10048.8 and drops the fraction.
    EXPECT_EQ(host::element_value(placed("fuel_qty_left"), kReadout), 48);  // 10048.8

    // On the battery alone the panel has no power: the press does nothing.
    ASSERT_TRUE(host::mouse(placed("fuel_ptt"), 0, gauge::kMouseLeftSingle));
    // The click itself was accepted, so only the missing power can keep the needles still. The
    // frames give a test that had started time to show.
    host::run_frames(5);
    for (int tank = 0; tank < 3; ++tank) EXPECT_NEAR(quantity(kFuelGauges[tank]), full[tank], 1e-6);

    power_panels();
    ASSERT_TRUE(host::mouse(placed("fuel_ptt"), 0, gauge::kMouseLeftSingle));
    // Each frame takes 10 off every needle, whatever the tank holds: after 16 frames the right one
    // has gone from 669.92 to 509.92. Reading after each single frame checks the pace as well as
    // the lowest point.
    for (int update = 1; update <= 16; ++update) {
        host::frame();
        for (int tank = 0; tank < 3; ++tank)
            ASSERT_NEAR(quantity(kFuelGauges[tank]), full[tank] - 10 * update, 1e-6)
                << kFuelGauges[tank] << " update " << update;
    }
    // Counts back up from 160 below: the first frame stands at 150 below, the sixteenth at the
    // full value.
    for (int update = 1; update <= 16; ++update) {
        host::frame();
        for (int tank = 0; tank < 3; ++tank)
            ASSERT_NEAR(quantity(kFuelGauges[tank]), full[tank] - 160 + 10 * update, 1e-6)
                << kFuelGauges[tank] << " update " << update;
    }
    // The test runs once for each press. After its 32 frames the needles have to rest at the true
    // quantity without starting down again.
    host::run_frames(5);
    for (int tank = 0; tank < 3; ++tank) EXPECT_NEAR(quantity(kFuelGauges[tank]), full[tank], 1e-6);
}

}  // namespace

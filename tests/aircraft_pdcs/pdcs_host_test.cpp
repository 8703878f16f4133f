// The `pdcs` gauge in the built aircraft module on the stand-in host, beside both EPR gauges: it is
// listed after the HSI's gauges, draws nothing, and from its first pre-draw drives both EPR
// references to 1.00 and walks a reference handed back to it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/host.h"
#include "tests/aircraft/host_vars.h"

namespace {

constexpr int kBugHundredths = 1;
constexpr int kBugTenths = 2;
constexpr int kBugOnes = 3;
constexpr int kReferenceNeedle = 7;
constexpr int kManualFlag = 9;
constexpr int kToggle = 1;
constexpr int kUp = 2;

class PdcsOnTheHost : public ::testing::Test {
protected:
    void SetUp() override {
        host::reset();
        aircraft_test::set_host_var(jet::HostVar::kOnGround, 1);
        aircraft_test::set_host_var(jet::HostVar::kParkingBrake, 1);
        // Engines above idle: their generators power the buses.
        aircraft_test::set_host_var(jet::HostVar::kEngine1N2Percent, 60);
        aircraft_test::set_host_var(jet::HostVar::kEngine2N2Percent, 60);
        ASSERT_GE(host::load_module("jetpanel"), 0) << host::last_error();
        ASSERT_GE(host::place_gauge(1, "jetpanel!systems"), 0) << host::last_error();
        epr_[0] = host::place_gauge(1, "jetpanel!epr_1", nullptr, 0, 200);
        epr_[1] = host::place_gauge(1, "jetpanel!epr_2", nullptr, 190, 200);
        ASSERT_GE(epr_[0], 0) << host::last_error();
        ASSERT_GE(epr_[1], 0) << host::last_error();
    }
    void TearDown() override { host::reset(); }

    void place_pdcs() {
        pdcs_ = host::place_gauge(1, "jetpanel!pdcs", nullptr, 185, 200);
        ASSERT_GE(pdcs_, 0) << host::last_error();
    }
    double readout(int engine) const {
        const int p = epr_[engine];
        return host::element_value(p, kBugOnes) * 100 + host::element_value(p, kBugTenths) * 10 +
               host::element_value(p, kBugHundredths);
    }
    double needle(int engine) const { return host::element_value(epr_[engine], kReferenceNeedle); }

    int epr_[2] = {-1, -1};
    int pdcs_ = -1;
};

TEST_F(PdcsOnTheHost, TheGaugeIsListedAfterTheHsisAndHasNothingToShowOrPress) {
    place_pdcs();
    const std::vector<std::string> names = host::gauge_names(host::find_module("jetpanel"));
    const auto at = std::find(names.begin(), names.end(), "pdcs");
    const auto hsi_selector = std::find(names.begin(), names.end(), "gps_switch");
    ASSERT_NE(at, names.end());
    ASSERT_NE(hsi_selector, names.end());
    EXPECT_GT(at, hsi_selector);
    EXPECT_EQ(host::element_count(pdcs_), 1);
    EXPECT_EQ(host::mouse_rect_count(pdcs_), 0);
    const gauge::GaugeHeader* header = host::placement_header(pdcs_);
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->width, 1);
    EXPECT_EQ(header->height, 1);
}

TEST_F(PdcsOnTheHost, FromItsFirstDrawBothReferencesWalkTo100) {
    place_pdcs();
    host::open_window(1);
    host::frame();
    for (int engine = 0; engine < 2; ++engine) {
        EXPECT_EQ(needle(engine), 100) << engine;
        EXPECT_EQ(readout(engine), 213) << engine;
        EXPECT_TRUE(host::element_hidden(epr_[engine], kManualFlag)) << engine;
    }
    host::run_frames(113);
    for (int engine = 0; engine < 2; ++engine) EXPECT_EQ(readout(engine), 100) << engine;
}

TEST_F(PdcsOnTheHost, AReferenceHandedBackIsWalkedToTheTargetThreeAFrame) {
    place_pdcs();
    host::open_window(1);
    host::run_frames(120);
    // Engine 1 to the crew at 1.00, up by 0.10 and 0.01, and back to the PDCS.
    ASSERT_TRUE(host::mouse(epr_[0], kToggle, gauge::kMouseLeftSingle));
    ASSERT_TRUE(host::mouse(epr_[0], kUp, gauge::kMouseRightSingle));
    ASSERT_TRUE(host::mouse(epr_[0], kUp, gauge::kMouseLeftSingle));
    host::frame();
    ASSERT_EQ(readout(0), 111);
    ASSERT_TRUE(host::mouse(epr_[0], kToggle, gauge::kMouseLeftSingle));
    // The computer sits after the EPR gauges, so each frame's needle shows the bug of the frame before.
    std::vector<double> needles;
    for (int i = 0; i < 6; ++i) {
        host::frame();
        needles.push_back(needle(0));
    }
    EXPECT_EQ(needles, (std::vector<double>{111, 108, 105, 102, 100, 100}));
    EXPECT_EQ(needle(1), 100);
}

TEST_F(PdcsOnTheHost, WithoutTheComputerAHandedBackReferenceStaysWhereTheCrewLeftIt) {
    host::open_window(1);
    host::run_frames(120);
    ASSERT_TRUE(host::mouse(epr_[0], kToggle, gauge::kMouseLeftSingle));
    ASSERT_TRUE(host::mouse(epr_[0], kUp, gauge::kMouseRightSingle));
    ASSERT_TRUE(host::mouse(epr_[0], kToggle, gauge::kMouseLeftSingle));
    host::run_frames(5);
    EXPECT_EQ(needle(0), 110);
}

}  // namespace

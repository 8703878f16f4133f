// The MSU gauges as the host runs them: presence at the first connection, the knob's positions by
// its three mouse areas with the pull rules, the spring-back of a pulled knob, and the lights.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "host/gauge.h"
#include "host/host.h"
#include "tests/support/ins_host.h"

namespace {

using ins_host::Byte;
using ins_host::Mode;

constexpr uint32_t kPresent = 2052;
constexpr uint32_t kOn = 2053;

constexpr char kLeft[] = "Rotate ModeSelector Knob one position to the LEFT";
constexpr char kRight[] = "Rotate ModeSelector Knob one position to the RIGHT";
constexpr char kPull[] = "Pull ModeSelector Knob";

constexpr int kKnob = 1;
constexpr int kBattery = 2;
constexpr int kNavReady = 3;

// Knob images: 0..4 OFF, STBY, ALIGN, NAV, ATT; 5..9 the same pulled.
enum : int { kOff = 0, kStby = 1, kAlign = 2, kNav = 3, kAtt = 4, kPulled = 5 };

constexpr double kHeaterAt15C = 145.0;  // seconds of heater time before a unit may align

class MsuHost : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        host::reset();
        module_ = std::string(GetParam());
        ASSERT_NO_FATAL_FAILURE(ins_host::LoadWithAcPower(module_));
        ASSERT_GE(host::place_gauge(1, module_ + "!Config"), 0);
        msu_ = host::place_gauge(2, module_ + "!MSU1");
        ASSERT_GE(msu_, 0) << host::last_error();
        host::open_window(1);
    }
    void TearDown() override { host::reset(); }

    void Click(const char* tooltip) {
        ASSERT_TRUE(host::mouse_tooltip(msu_, tooltip, gauge::kMouseLeftSingle)) << host::last_error();
        host::frame();
    }
    int Knob() const { return host::element_image(msu_, kKnob); }
    static void Seconds(double s) { host::run_frames(static_cast<uint32_t>(s * 18.0 + 0.5)); }

    std::string module_;
    int msu_ = -1;
};

TEST_P(MsuHost, FirstConnectionMakesTheUnitPresentOnce) {
    host::run_frames(3);
    EXPECT_EQ(Byte(1, kPresent), 0) << "placed but never shown";
    host::open_window(2);
    EXPECT_EQ(Byte(1, kPresent), 1);
    EXPECT_EQ(Byte(2, kPresent), 0);
    EXPECT_EQ(Byte(3, kPresent), 0);
    host::frame();
    EXPECT_EQ(Knob(), kOff);
    EXPECT_EQ(Mode(), 0);

    // Closing and reopening the window neither removes the unit nor starts it again.
    Click(kRight);
    EXPECT_EQ(Mode(), 1);
    host::close_window(2);
    host::open_window(2);
    host::frame();
    EXPECT_EQ(Byte(1, kPresent), 1);
    EXPECT_EQ(Mode(), 1) << "a second connection must not step the unit back to OFF";
    EXPECT_EQ(Knob(), kStby);
}

TEST_P(MsuHost, KnobWalksThroughItsPositionsByTheMouseAreas) {
    host::open_window(2);
    host::frame();

    Click(kLeft);  // OFF, not pulled: stays
    EXPECT_EQ(Knob(), kOff);
    Click(kRight);
    EXPECT_EQ(Knob(), kStby);
    EXPECT_EQ(Mode(), 1);
    EXPECT_EQ(Byte(1, kOn), 1);

    Click(kRight);  // STBY to ALIGN needs the pull
    EXPECT_EQ(Knob(), kStby);
    Click(kPull);
    EXPECT_EQ(Knob(), kPulled + kStby);
    Click(kRight);
    EXPECT_EQ(Knob(), kAlign) << "the turn uses up the pull";
    EXPECT_EQ(Mode(), 1) << "the heater is still warming";
    Seconds(kHeaterAt15C + 3.0);
    EXPECT_EQ(Mode(), 2);

    Click(kRight);  // ALIGN to NAV turns freely; the mode follows the alignment
    EXPECT_EQ(Knob(), kNav);
    Click(kRight);  // NAV to ATT needs the pull
    EXPECT_EQ(Knob(), kNav);
    Click(kPull);
    Click(kRight);
    EXPECT_EQ(Knob(), kAtt);
    EXPECT_EQ(Mode(), 4) << "ATT is taken at once";
    Click(kPull);
    Click(kRight);  // nothing beyond ATT, pulled or not
    EXPECT_EQ(Knob(), kPulled + kAtt);
    Click(kPull);
    Click(kLeft);  // ATT back to NAV needs the pull
    EXPECT_EQ(Knob(), kAtt);
    Click(kPull);
    Click(kLeft);
    EXPECT_EQ(Knob(), kNav);
    EXPECT_EQ(Mode(), 4) << "a left turn lets the mode follow 3 s later";
    Seconds(3.5);
    EXPECT_EQ(Mode(), 1) << "out of ATT the unit starts again from STANDBY";

    Click(kLeft);  // NAV to ALIGN turns freely
    EXPECT_EQ(Knob(), kAlign);
    Click(kLeft);  // ALIGN to STBY needs the pull
    EXPECT_EQ(Knob(), kAlign);
    Click(kPull);
    Click(kLeft);
    EXPECT_EQ(Knob(), kStby);
    Click(kLeft);  // STBY to OFF is immediate, even with a delay pending
    EXPECT_EQ(Knob(), kOff);
    EXPECT_EQ(Mode(), 0);
    EXPECT_EQ(Byte(1, kOn), 0);
}

TEST_P(MsuHost, PullTogglesAndSpringsBackAfterFiveSeconds) {
    host::open_window(2);
    Click(kPull);
    EXPECT_EQ(Knob(), kPulled + kOff);
    Click(kPull);
    EXPECT_EQ(Knob(), kOff) << "a second click pushes the knob back in";

    Click(kPull);
    Seconds(4.0);
    EXPECT_EQ(Knob(), kPulled + kOff);
    Seconds(1.5);
    EXPECT_EQ(Knob(), kOff);

    // Only an updated gauge lets the knob go: with its window closed it stays out.
    Click(kPull);
    host::close_window(2);
    Seconds(8.0);
    host::open_window(2);
    host::frame();
    EXPECT_EQ(Knob(), kOff) << "released at the first update after the window reopened";
}

TEST_P(MsuHost, PulledLeftAtOffStaysAtOff) {
    host::open_window(2);
    Click(kPull);
    Click(kLeft);
    EXPECT_EQ(Knob(), kOff) << "the knob does not turn and the pull is used up";
    EXPECT_EQ(Mode(), 0);
}

TEST_P(MsuHost, LightsStayDarkWhileTheUnitIsNotReady) {
    host::open_window(2);
    host::frame();
    EXPECT_EQ(host::element_image(msu_, kNavReady), -1);
    EXPECT_EQ(host::element_image(msu_, kBattery), -1);
    Click(kRight);
    Click(kPull);
    Click(kRight);
    Seconds(kHeaterAt15C + 3.0);
    ASSERT_EQ(Mode(), 2);
    // Aligning on AC power: not yet ready to navigate, battery not low.
    EXPECT_EQ(host::element_image(msu_, kNavReady), -1);
    EXPECT_EQ(host::element_image(msu_, kBattery), -1);
}

TEST_P(MsuHost, GaugeTablesAsTheHostSeesThem) {
    for (const char* name : {"MSU1", "MSU2", "MSU3"}) {
        const int p = std::string(name) == "MSU1" ? msu_ : host::place_gauge(3, module_ + "!" + name);
        ASSERT_GE(p, 0) << name;
        const gauge::GaugeHeader* h = host::placement_header(p);
        EXPECT_EQ(h->width, 318);
        EXPECT_EQ(h->height, 91);
        ASSERT_EQ(host::element_count(p), 4);
        const auto* bg = reinterpret_cast<const gauge::StaticImageElement*>(host::element(p, 0));
        EXPECT_EQ(bg->bitmap, 4100u);
        const auto* knob = reinterpret_cast<const gauge::IconElement*>(host::element(p, kKnob));
        EXPECT_EQ(knob->first_bitmap, 4103u);
        EXPECT_EQ(knob->image_count, 10);
        EXPECT_EQ(knob->base.x, 22);
        EXPECT_EQ(knob->base.y, 1);
        const auto* bat = reinterpret_cast<const gauge::IconElement*>(host::element(p, kBattery));
        EXPECT_EQ(bat->first_bitmap, 4102u);
        EXPECT_EQ(bat->base.x, 230);
        const auto* nav = reinterpret_cast<const gauge::IconElement*>(host::element(p, kNavReady));
        EXPECT_EQ(nav->first_bitmap, 4101u);
        EXPECT_EQ(nav->base.x, 154);
    }
    // The three gauges are bound to their own units.
    const int p2 = host::find_placement("MSU2");
    const int p1 = host::find_placement("MSU1");
    EXPECT_NE(host::element(p1, kKnob)->callback, host::element(p2, kKnob)->callback);
}

TEST_P(MsuHost, EachMsuBringsItsOwnUnit) {
    host::place_gauge(3, module_ + "!MSU3");
    host::open_window(3);
    EXPECT_EQ(Byte(1, kPresent), 0);
    EXPECT_EQ(Byte(3, kPresent), 1);
    const int p3 = host::find_placement("MSU3");
    ASSERT_TRUE(host::mouse_tooltip(p3, kRight, gauge::kMouseLeftSingle));
    host::frame();
    EXPECT_EQ(host::element_image(p3, kKnob), kStby);
    EXPECT_EQ(Mode(3), 1);
    EXPECT_EQ(Mode(1), 0);
}

INSTANTIATE_TEST_SUITE_P(Builds, MsuHost, ::testing::Values("inscx", "ins"));

}  // namespace

// The PDCS display unit in the built aircraft module on the stand-in host, beside the computer and
// both EPR gauges, powered by both engines' generators at 15 C and standard pressure: the crew's
// clicks and what the display and the EPR references show.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/host.h"
#include "tests/aircraft/host_vars.h"

namespace {

using aircraft_test::set_host_var;

constexpr uint32_t L = gauge::kMouseLeftSingle;
constexpr int kEngageLight = 8;
constexpr int kReferenceNeedle = 7;  // of an EPR gauge

// Positions in the gauge's mouse table, written as plain numbers, so they must follow any change
// in its order. The digits 1 to 6 are consecutive, which puts 5 at 6 + 4 = 10.
enum Key : int {
    kEngage = 2,
    kSel = 3,
    kClr = 4,
    kEnt = 5,
    kOne = 6,
    kFive = 10,
    kSeven = 13,
    kPageBack = 16,
    kPageForward = 17,
    kKnobRight = 21,
};

// Works on the built module through the host alone: clicks go in by rectangle number, and texts,
// values and hidden states come back by element number.
class CduOnTheHost : public ::testing::Test {
protected:
    void SetUp() override {
        host::reset();
        // The simulator variables are set before the module is loaded and the first frame is
        // drawn, so the gauges start from a parked aircraft with both engines turning.
        set_host_var(jet::HostVar::kOnGround, 1);
        set_host_var(jet::HostVar::kParkingBrake, 1);
        set_host_var(jet::HostVar::kEngine1N2Percent, 60);
        set_host_var(jet::HostVar::kEngine2N2Percent, 60);
        set_host_var(jet::HostVar::kOutsideAirCelsius, 15);
        set_host_var(jet::HostVar::kKollsmanSixteenthsHpa, 1013.25 * 16);  // pressure altitude 0 ft
        host::set_named("ILH_TCAS!Transponder.power", 0);
        ASSERT_GE(host::load_module("jetpanel"), 0) << host::last_error();
        ASSERT_GE(host::place_gauge(1, "jetpanel!systems"), 0) << host::last_error();
        epr_[0] = host::place_gauge(1, "jetpanel!epr_1", nullptr, 0, 0);
        epr_[1] = host::place_gauge(1, "jetpanel!epr_2", nullptr, 190, 0);
        ASSERT_GE(host::place_gauge(1, "jetpanel!pdcs", nullptr, 380, 0), 0) << host::last_error();
        cdu_ = host::place_gauge(1, "jetpanel!pdcs_cdu", nullptr, 400, 0);
        ASSERT_GE(cdu_, 0) << host::last_error();
        host::open_window(1);
        // The tests read the display at once, so the frames that bring up power and the computer's
        // defaults run here.
        host::run_frames(36);
    }
    void TearDown() override { host::reset(); }

    // All the clicks fall before one single frame, so a whole entry such as CLR 1 5 ENT has to
    // work without a draw between its keys. A failed ASSERT leaves this helper but not the test
    // that called it.
    void Press(std::initializer_list<int> keys) {
        for (int k : keys) ASSERT_TRUE(host::mouse(cdu_, k, L)) << k;
        host::frame();
    }
    std::string Line(int line) const { return host::element_text(cdu_, 1 + line); }
    double Needle(int engine) const { return host::element_value(epr_[engine], kReferenceNeedle); }

    int epr_[2] = {-1, -1};
    int cdu_ = -1;
};

TEST_F(CduOnTheHost, TheGaugeIsListedAfterTheComputer) {
    const std::vector<std::string> names = host::gauge_names(host::find_module("jetpanel"));
    const auto cdu = std::find(names.begin(), names.end(), "pdcs_cdu");
    const auto pdcs = std::find(names.begin(), names.end(), "pdcs");
    ASSERT_NE(cdu, names.end());
    EXPECT_EQ(cdu, pdcs + 1);
    EXPECT_EQ(host::element_count(cdu_), 11);
    EXPECT_EQ(host::mouse_rect_count(cdu_), 22);
}

TEST_F(CduOnTheHost, ATakeoffTemperatureEngagedWalksBothReferencesToTheTakeoffEpr) {
    EXPECT_EQ(Line(1), "STANDBY   1-3");
    Press({kKnobRight});
    EXPECT_EQ(Line(1), "FULL      1-2");
    // The literal is split after \xB0 because C is a hexadecimal digit and would be read as part
    // of the escape. The same holds for F.
    EXPECT_EQ(Line(2),
              "OAT\xB0"
              "C    ??\?<");
    EXPECT_EQ(Line(3),
              "OAT\xB0"
              "F    ???*");
    EXPECT_FALSE(host::element_hidden(cdu_, kEngageLight));
    Press({kClr, kOne, kFive, kEnt});
    EXPECT_EQ(Line(2),
              "OAT\xB0"
              "C     15*");
    EXPECT_EQ(Line(3),
              "OAT\xB0"
              "F     59*");
    // 2.15 at 15 C and 0 ft for the -17 engines.
    EXPECT_EQ(Line(6), "2.15     2.15");
    // The entered temperature alone does not move the reference, which waits for ENGAGE.
    EXPECT_EQ(Needle(0), 100);
    Press({kEngage});
    EXPECT_TRUE(host::element_hidden(cdu_, kEngageLight));
    std::vector<double> needles;
    for (int i = 0; i < 4; ++i) {
        host::frame();
        needles.push_back(Needle(0));
    }
    // The needle value is EPR x 100 and moves 3 a frame. From 112 to 215 takes 103 / 3, so 35
    // frames; the 40 below suffice, and the last step must stop at 215 and not run on to 217.
    EXPECT_EQ(needles, (std::vector<double>{103, 106, 109, 112}));
    host::run_frames(40);
    EXPECT_EQ(Needle(0), 215);
    EXPECT_EQ(Needle(1), 215);
}

TEST_F(CduOnTheHost, AnOutOfRangeTemperatureShowsItsErrorPage) {
    Press({kKnobRight, kClr, kFive, kFive, kEnt});
    EXPECT_EQ(Line(1), "FULL      1-2");
    EXPECT_EQ(Line(2), "INVALID      ");
    EXPECT_EQ(Line(3),
              "OAT\xB0"
              "C  55<   ");
    EXPECT_EQ(Line(4), "TOO HIGH     ");
}

TEST_F(CduOnTheHost, LoadAnswersOnlyAfterTheSelfTestOnStandbyPageTwo) {
    Press({kOne});
    EXPECT_EQ(Line(1), "STANDBY   1-3");
    Press({kPageForward, kPageForward});
    EXPECT_EQ(Line(1), "SELF TEST 3-3");
    EXPECT_FALSE(host::element_hidden(cdu_, kEngageLight));
    Press({kOne});
    EXPECT_EQ(Line(1), "SELF TEST 3-3") << "seen with power, not engaged yet";
    Press({kEngage});
    EXPECT_TRUE(host::element_hidden(cdu_, kEngageLight));
    Press({kOne});
    EXPECT_EQ(Line(1), "LOAD      1-2");
    // ZFW on line 6: 7, 5, 5 shows 75.5, the point entering by itself.
    Press({kSel, kSel, kSel, kSel, kClr, kSeven, kFive, kFive});
    // The cut leaves out the last place, where the mark may be in either part of its blink.
    EXPECT_EQ(Line(6).substr(0, 12), "ZFW     75.5");
    Press({kEnt, kSel});
    EXPECT_EQ(Line(6), "ZFW     75.5*");
    // ENT has closed the entry, so 7 is the TEMP key again and no longer a digit.
    Press({kSeven});
    EXPECT_EQ(Line(1), "TEMP      1-2");
    EXPECT_EQ(Line(3).substr(0, 9),
              "TAT \xB0"
              "C   ");
}

TEST_F(CduOnTheHost, TheTransponderGaugeIsToldThePanelIsPowered) {
    EXPECT_EQ(host::named("ILH_TCAS!Transponder.power"), 1);
    // The lit variable appears later: it is bound at the next update and set from the pedestal
    // lighting switch, which is off.
    host::set_named("ILH_TCAS!Transponder.lit", 7);
    host::frame();
    EXPECT_EQ(host::named("ILH_TCAS!Transponder.lit"), 0);
}

}  // namespace

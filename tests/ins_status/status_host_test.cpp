// The status figure as the host sees it on the shared block and on CDU1's DSRTK/STS display: the
// alignment counting down at its states' rates, and NAV on the ground rising only once the
// aircraft has moved, at the build's rate; immediate alignment speeding every unit.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "host/host.h"
#include "tests/support/ins_nav_host.h"

namespace {

using namespace ins_host;

constexpr uint32_t kStatusNumber = 2132;

class StatusHost : public NavPanelHost {
protected:
    // Seconds of frames until the published figure leaves `from`; -1 when it stays for `limit` s.
    static double SecondsUntilFigureLeaves(int32_t from, double limit) {
        for (uint32_t frames = 0; frames < static_cast<uint32_t>(limit * 18.0); ++frames) {
            if (Int(kStatusNumber) != from) return frames / 18.0;
            host::frame();
        }
        return -1.0;
    }
};

TEST_P(StatusHost, TheAlignmentCountsDownAtTheStatesRates) {
    AlignUnit1();
    Key("245000");
    Insert();
    Key("60100000");
    Insert();
    for (int i = 0; i < 4; ++i) Click(cdu1_, kDataSelIncr);  // POS to DSRTK/STS
    host::frame();
    ASSERT_GE(SecondsUntilFigureLeaves(9, 200.0), 0.0);
    // One figure each in Align-8, Align-7 and Align-6, then five in Align-50 (1/31, 1/255, 1/255 and
    // 1/40 of a figure per host second), each whole figure published as it is reached.
    struct Step {
        int32_t from;
        double seconds;
    };
    const Step steps[] = {{8, 31.0}, {7, 255.0}, {6, 255.0}, {5, 40.0},
                          {4, 40.0}, {3, 40.0},  {2, 40.0},  {1, 40.0}};
    for (const Step& step : steps) {
        ASSERT_EQ(Int(kStatusNumber), step.from);
        EXPECT_EQ(Status().substr(4, 1), std::to_string(step.from)) << "the display shows the figure";
        EXPECT_NEAR(SecondsUntilFigureLeaves(step.from, 400.0), step.seconds, 1.5) << "from " << step.from;
        EXPECT_EQ(Int(kStatusNumber), step.from - 1);
    }
}

TEST_P(StatusHost, InNavTheFigureRisesOnlyOnceTheAircraftMoved) {
    ASSERT_NO_FATAL_FAILURE(Navigate());
    // Parked and unmoved: the figure stays.
    EXPECT_EQ(SecondsUntilFigureLeaves(0, 2000.0), -1.0);
    // A move of 0.00002 degrees north, then one figure per 800 s (inscx) or 240 s (ins).
    host::set_var(kVarLatitudeRaw, (45.0 + 0.00002) * kLatRawPerDeg);
    const double per_figure = module_ == "inscx" ? 800.0 : 240.0;
    ASSERT_GE(SecondsUntilFigureLeaves(0, per_figure + 10.0), 0.0);
    EXPECT_NEAR(SecondsUntilFigureLeaves(1, per_figure + 10.0), per_figure, 1.5);
    EXPECT_NEAR(SecondsUntilFigureLeaves(2, per_figure + 10.0), per_figure, 1.5);
    EXPECT_EQ(Status(), "1   34");
}

TEST_P(StatusHost, ImmediateAlignmentInAlign8SpeedsEveryUnit) {
    AlignUnit1();
    Key("245000");
    Insert();
    Key("60100000");
    Insert();
    // Unit 2 on to ALIGN behind it, still in its heater period.
    Standby(msu2_);
    Click(msu2_, kMsuPull);
    Click(msu2_, kMsuRight);
    host::frame();
    ASSERT_GE(SecondsUntilFigureLeaves(9, 200.0), 0.0);
    ASSERT_EQ(Int(kStatusNumber), 8);
    ASSERT_NE(Mode(2), 2) << "unit 2 still heats";

    Click(msu1_, "Immediate Alignment");
    host::frame();
    // The fast rates: a figure in 2 s in Align-8 and Align-7, 10 s in Align-6, and unit 2's
    // heater period ends at once.
    host::run_frames(6);
    EXPECT_EQ(Mode(2), 2);
    EXPECT_NEAR(SecondsUntilFigureLeaves(8, 60.0), 2.0, 1.5);
    EXPECT_NEAR(SecondsUntilFigureLeaves(7, 60.0), 2.0, 1.5);
    EXPECT_NEAR(SecondsUntilFigureLeaves(6, 60.0), 10.0, 1.5);
    EXPECT_EQ(Int(kStatusNumber), 5);
}

INSTANTIATE_TEST_SUITE_P(Builds, StatusHost, ::testing::Values("inscx", "ins"));

}  // namespace

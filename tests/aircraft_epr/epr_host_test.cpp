// Both EPR gauges of the built aircraft module on the stand-in host, with the systems gauge
// powering them and computing the engines' EPR: needle and readout, the reference knob, the PDCS
// toggle and the dark frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "host/host.h"
#include "tests/aircraft/host_vars.h"

namespace {

// Elements along the chain.
constexpr int kBugHundredths = 1;
constexpr int kBugTenths = 2;
constexpr int kBugOnes = 3;
constexpr int kHundredths = 4;
constexpr int kTenths = 5;
constexpr int kOnes = 6;
constexpr int kReferenceNeedle = 7;
constexpr int kOffFlag = 8;
constexpr int kManualFlag = 9;
constexpr int kReferenceFlag = 10;
constexpr int kNeedle = 11;
constexpr int kKnob = 12;

// Mouse rows.
constexpr int kDown = 0;
constexpr int kToggle = 1;
constexpr int kUp = 2;

constexpr uint32_t kLeft = gauge::kMouseLeftSingle;
constexpr uint32_t kRight = gauge::kMouseRightSingle;

constexpr int kLoadReference = 214;
constexpr int kLoadKnobAngle = 69;

class EprGauges : public ::testing::Test {
protected:
    void SetUp() override {
        host::reset();
        aircraft_test::set_host_var(jet::HostVar::kOnGround, 1);      // on the ground
        aircraft_test::set_host_var(jet::HostVar::kParkingBrake, 1);  // parking brake set
    }
    void TearDown() override { host::reset(); }

    // Engines at `n2` percent: above idle their generators power the instrument buses.
    void load(double n2 = 60.0) {
        aircraft_test::set_host_var(jet::HostVar::kEngine1N2Percent, n2);
        aircraft_test::set_host_var(jet::HostVar::kEngine2N2Percent, n2);
        ASSERT_GE(host::load_module("jetpanel"), 0) << host::last_error();
        ASSERT_GE(host::place_gauge(1, "jetpanel!systems"), 0) << host::last_error();
        epr_[0] = host::place_gauge(1, "jetpanel!epr_1", nullptr, 0, 200);
        epr_[1] = host::place_gauge(1, "jetpanel!epr_2", nullptr, 190, 200);
        ASSERT_GE(epr_[0], 0) << host::last_error();
        ASSERT_GE(epr_[1], 0) << host::last_error();
        host::open_window(1);
        host::run_frames(3);
    }

    // The reference readout as a number, EPR x 100.
    double reference_readout(int engine) const {
        const int p = epr_[engine];
        return host::element_value(p, kBugOnes) * 100 + host::element_value(p, kBugTenths) * 10 +
               host::element_value(p, kBugHundredths);
    }
    double knob(int engine) const { return host::element_value(epr_[engine], kKnob); }
    bool click(int engine, int row, uint32_t event) {
        const bool taken = host::mouse(epr_[engine], row, event);
        host::frame();
        return taken;
    }
    // From the PDCS to the crew at the value the marker shows (100 at load).
    void to_manual(int engine) {
        ASSERT_TRUE(click(engine, kToggle, kLeft));
        ASSERT_FALSE(host::element_hidden(epr_[engine], kManualFlag));
    }

    int epr_[2] = {-1, -1};
};

TEST_F(EprGauges, TheModuleListsBothGaugesAndEngine1HasTheNudgeAreas) {
    load();
    const std::vector<std::string> names = host::gauge_names(host::find_module("jetpanel"));
    EXPECT_NE(std::find(names.begin(), names.end(), "epr_1"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "epr_2"), names.end());
    EXPECT_EQ(host::element_count(epr_[0]), 13);
    EXPECT_EQ(host::element_count(epr_[1]), 13);
    EXPECT_EQ(host::mouse_rect_count(epr_[0]), 5);
    EXPECT_EQ(host::mouse_rect_count(epr_[1]), 3);
    EXPECT_TRUE(host::mouse(epr_[0], 3, kLeft));
    EXPECT_TRUE(host::mouse(epr_[0], 4, kLeft));
    EXPECT_FALSE(host::mouse(epr_[0], 4, kRight)) << "the nudge areas take left clicks";
}

// A host EPR input and the EPR the engine shows for it, worked out by hand.
struct EprCase {
    double input_1;
    double epr_1;
    double input_2;
    double epr_2;
};

TEST_F(EprGauges, NeedleAndReadoutFollowEachEnginesEpr) {
    load();
    const EprCase cases[] = {
        {50, 1.155, 100, 2.24},  {60, 1.292, 92, 1.9992},  {90, 1.943, 70, 1.469},
        {120, 2.954, 40, 1.058}, {105, 2.4035, 80, 1.686}, {0, 1.07, 95, 2.0865},
    };
    for (const EprCase& c : cases) {
        aircraft_test::set_host_var(jet::HostVar::kEngine1EprInput, c.input_1);
        aircraft_test::set_host_var(jet::HostVar::kEngine2EprInput, c.input_2);
        host::run_frames(2);
        const double shown[2] = {c.epr_1 * 100, c.epr_2 * 100};
        for (int engine = 0; engine < 2; ++engine) {
            SCOPED_TRACE(testing::Message() << "engine " << engine + 1 << " EPR x 100 " << shown[engine]);
            const int p = epr_[engine];
            const double d = shown[engine];
            EXPECT_NEAR(host::element_value(p, kNeedle), d, 1e-6);
            // Each drum shows its digit and rolls on with the one below past 9.
            const double hundredths = std::fmod(d, 10.0);
            const double tenths_digit = std::floor(std::fmod(d, 100.0) / 10.0 + 1e-9);
            const double tenths = tenths_digit + std::max(0.0, hundredths - 9.0);
            const double ones = std::floor(d / 100.0 + 1e-9) + std::max(0.0, tenths - 9.0);
            EXPECT_NEAR(host::element_value(p, kHundredths), hundredths, 1e-6);
            EXPECT_NEAR(host::element_value(p, kTenths), tenths, 1e-6);
            EXPECT_NEAR(host::element_value(p, kOnes), ones, 1e-6);
            EXPECT_TRUE(host::element_hidden(p, kOffFlag));
        }
    }
}

TEST_F(EprGauges, ARollingReadoutCarriesIntoEveryDrumAbove) {
    load();
    aircraft_test::set_host_var(jet::HostVar::kEngine1EprInput, 92);  // EPR 1.9992
    host::run_frames(2);
    EXPECT_NEAR(host::element_value(epr_[0], kHundredths), 9.92, 1e-6);
    EXPECT_NEAR(host::element_value(epr_[0], kTenths), 9.92, 1e-6);
    EXPECT_NEAR(host::element_value(epr_[0], kOnes), 1.92, 1e-6);
}

TEST_F(EprGauges, ADeployedReverserShowsTheEprOfItsN1UpToThree) {
    load();
    aircraft_test::set_host_var(jet::HostVar::kEngine1Reverser, 0.5);
    aircraft_test::set_host_var(jet::HostVar::kEngine1N1Percent, 120);
    aircraft_test::set_host_var(jet::HostVar::kEngine2N1Percent, 50);
    host::run_frames(2);
    EXPECT_NEAR(host::element_value(epr_[0], kNeedle), 300.0, 1e-9);
    EXPECT_NEAR(host::element_value(epr_[0], kOnes), 3.0, 1e-9);
    EXPECT_NEAR(host::element_value(epr_[0], kTenths), 0.0, 1e-9);
    EXPECT_NEAR(host::element_value(epr_[0], kHundredths), 0.0, 1e-6);
    EXPECT_NEAR(host::element_value(epr_[1], kNeedle), 107.0, 1e-9) << "engine 2 reads its own reverser";
    aircraft_test::set_host_var(jet::HostVar::kEngine2Reverser, 0.5);
    host::run_frames(2);
    EXPECT_NEAR(host::element_value(epr_[1], kNeedle), 140.8, 1e-9);
}

TEST_F(EprGauges, AnUnpoweredPanelShowsItsDarkFrames) {
    load(0.0);
    aircraft_test::set_host_var(jet::HostVar::kEngine1EprInput, 90);
    aircraft_test::set_host_var(jet::HostVar::kEngine2EprInput, 90);
    host::run_frames(2);
    for (int engine = 0; engine < 2; ++engine) {
        const int p = epr_[engine];
        EXPECT_FALSE(host::element_hidden(p, kOffFlag)) << engine;
        EXPECT_FALSE(host::element_hidden(p, kReferenceFlag)) << engine;
        EXPECT_DOUBLE_EQ(host::element_value(p, kNeedle), 100.0) << engine;
        EXPECT_DOUBLE_EQ(host::element_value(p, kOnes), 1.0) << engine;
        EXPECT_DOUBLE_EQ(host::element_value(p, kTenths), 0.0) << engine;
        EXPECT_DOUBLE_EQ(host::element_value(p, kHundredths), 0.0) << engine;
    }
}

TEST_F(EprGauges, AtLoadThePdcsDrivesTheReferenceAndTheKnobIsIdle) {
    load();
    // Three frames in: one unit per frame from 2.14 towards the PDCS target 1.00.
    for (int engine = 0; engine < 2; ++engine) {
        EXPECT_DOUBLE_EQ(reference_readout(engine), kLoadReference - 3) << engine;
        EXPECT_TRUE(host::element_hidden(epr_[engine], kManualFlag));
        EXPECT_TRUE(host::element_hidden(epr_[engine], kReferenceFlag));
        EXPECT_DOUBLE_EQ(host::element_value(epr_[engine], kReferenceNeedle), 100.0)
            << "the PDCS bug position";
    }
    for (int row : {kDown, kUp})
        for (uint32_t event : {kLeft, kRight}) ASSERT_TRUE(click(0, row, event));
    EXPECT_DOUBLE_EQ(reference_readout(0), kLoadReference - 7) << "the knob changed nothing";
    EXPECT_DOUBLE_EQ(knob(0), kLoadKnobAngle);
    host::run_frames(200);
    EXPECT_DOUBLE_EQ(reference_readout(0), 100.0) << "and rests on the target";
    EXPECT_DOUBLE_EQ(reference_readout(1), 100.0);
}

TEST_F(EprGauges, TheToggleHandsTheReferenceToTheCrewAndBack) {
    load();
    to_manual(1);
    EXPECT_DOUBLE_EQ(reference_readout(1), 100.0) << "the marker's value";
    EXPECT_TRUE(host::element_hidden(epr_[0], kManualFlag)) << "engine 1 still driven";
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(click(1, kUp, kRight));
    EXPECT_DOUBLE_EQ(reference_readout(1), 130.0);
    EXPECT_DOUBLE_EQ(host::element_value(epr_[1], kReferenceNeedle), 130.0);
    EXPECT_TRUE(host::element_hidden(epr_[1], kReferenceFlag)) << "manual: no flag";

    // Back to the PDCS: 1.30 is saved as the bug, 0.30 away from the target, so the flag shows; the
    // readout walks to the target while the marker stays on the saved value.
    ASSERT_TRUE(click(1, kToggle, kRight));
    EXPECT_TRUE(host::element_hidden(epr_[1], kManualFlag));
    EXPECT_FALSE(host::element_hidden(epr_[1], kReferenceFlag));
    EXPECT_DOUBLE_EQ(reference_readout(1), 129.0);
    host::run_frames(9);
    EXPECT_DOUBLE_EQ(reference_readout(1), 120.0);
    EXPECT_DOUBLE_EQ(host::element_value(epr_[1], kReferenceNeedle), 130.0);

    // And to the crew again: the saved value comes back.
    ASSERT_TRUE(click(1, kToggle, kLeft));
    EXPECT_DOUBLE_EQ(reference_readout(1), 130.0);
    EXPECT_FALSE(host::element_hidden(epr_[1], kManualFlag));
    EXPECT_FALSE(host::mouse(epr_[1], kToggle, gauge::kMouseWheelUp)) << "clicks only";
}

struct KnobStep {
    int row;
    uint32_t event;
    double reference;
    double angle;
};

TEST_F(EprGauges, TheKnobStepsByOneAndTenBetweenItsStops) {
    load();
    to_manual(0);
    ASSERT_DOUBLE_EQ(knob(0), kLoadKnobAngle);
    std::vector<KnobStep> steps = {
        {kDown, kLeft, 100, 69},   // at the floor nothing turns
        {kDown, kRight, 100, 69},  //
        {kUp, kLeft, 101, 72},     //
        {kUp, kRight, 111, 102},   //
        {kDown, kRight, 101, 72},  //
        {kDown, kRight, 100, 72},  // below 1.10 a large step lands on the floor, the knob still
    };
    // Seventeen large steps up to 2.70; the knob wraps from 342 to 0.
    const double angles[] = {102, 132, 162, 192, 222, 252, 282, 312, 342, 0, 30, 60, 90, 120, 150, 180, 210};
    for (int i = 0; i < 17; ++i) steps.push_back({kUp, kRight, 110.0 + 10 * i, angles[i]});
    const KnobStep top[] = {
        {kUp, kRight, 280, 240},   // 2.70 is not above 2.70: a full step
        {kUp, kRight, 280, 240},   // at the ceiling
        {kUp, kLeft, 280, 240},    //
        {kDown, kLeft, 279, 237},  //
        {kUp, kLeft, 280, 240},    // 2.79 up to 2.80 turns the knob
        {kUp, kLeft, 280, 240},    // a further click leaves it still
        {kDown, kRight, 270, 210}, {kUp, kLeft, 271, 213},
        {kUp, kRight, 280, 213},  // above 2.70 a large step lands on the ceiling
    };
    steps.insert(steps.end(), std::begin(top), std::end(top));
    for (size_t i = 0; i < steps.size(); ++i) {
        const KnobStep& s = steps[i];
        ASSERT_TRUE(click(0, s.row, s.event)) << i;
        EXPECT_DOUBLE_EQ(reference_readout(0), s.reference) << "step " << i;
        EXPECT_DOUBLE_EQ(host::element_value(epr_[0], kReferenceNeedle), s.reference) << "step " << i;
        EXPECT_DOUBLE_EQ(knob(0), s.angle) << "step " << i;
    }
    EXPECT_FALSE(host::mouse(epr_[0], kUp, gauge::kMouseWheelUp)) << "the wheel is not in the knob's mask";
    EXPECT_DOUBLE_EQ(knob(1), kLoadKnobAngle) << "engine 2 untouched";
}

TEST_F(EprGauges, TheKnobPictureWrapsAtBothEnds) {
    load();
    to_manual(1);
    for (int i = 0; i < 96; ++i) ASSERT_TRUE(host::mouse(epr_[1], kUp, kLeft));
    host::frame();
    ASSERT_DOUBLE_EQ(reference_readout(1), 196.0);
    ASSERT_DOUBLE_EQ(knob(1), 357.0);
    const KnobStep steps[] = {
        {kUp, kLeft, 197, 0},       // from above 356 to 0
        {kDown, kLeft, 196, 357},   // from 0 to 357
        {kDown, kRight, 186, 327},  //
        {kUp, kRight, 196, 357},    //
        {kUp, kRight, 206, 0},      // from 330 or more to 0
        {kDown, kRight, 196, 330},  // from below 30 to 330
    };
    for (const KnobStep& s : steps) {
        ASSERT_TRUE(click(1, s.row, s.event));
        EXPECT_DOUBLE_EQ(reference_readout(1), s.reference);
        EXPECT_DOUBLE_EQ(knob(1), s.angle) << s.reference;
    }
}

}  // namespace

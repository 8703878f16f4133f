// The EPR gauges' shown value, readout drums, flags, reference toggle and thrust lever nudges, run
// on the module's own state with a recording panel-services table.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/elements.h"
#include "aircraft/core/host_link.h"
#include "aircraft/engine_panels/epr.h"
#include "aircraft/engine_panels/needles.h"
#include "tests/aircraft/fake_panel.h"

namespace {

// Zero-based, so the constants serve directly as the first index of the per-engine arrays in
// epr_gauges.
constexpr int kEngine1 = 0;
constexpr int kEngine2 = 1;

gauge::GaugeHeader& gauge_of(int engine) {
    return engine == kEngine1 ? jet::epr_1_gauge : jet::epr_2_gauge;
}

class EprValues : public ::testing::Test {
protected:
    // The module's state is global and outlives a test, so both the aircraft state and the gauges'
    // own state are cleared here and again in TearDown. Both instrument buses start at 28 volts
    // because an unpowered gauge shows 1.00 whatever its inputs; tests that need a dead gauge set
    // one bus to 0 afterwards.
    void SetUp() override {
        jet::reset_aircraft_state();
        jet::epr_gauges = {};
        fake::install();
        jet::electrical.instrument_bus_1_volts = 28;
        jet::electrical.instrument_bus_2_volts = 28;
    }
    void TearDown() override {
        jet::reset_aircraft_state();
        jet::epr_gauges = {};
    }

    // Two steps are needed: the first changes the value in the fake panel, the second makes the
    // module take it over. epr_shown can then be called directly, without a draw to refresh the
    // variable.
    static void host_value(jet::HostVar var, double value) {
        fake::set_var(var, value);
        jet::refresh_host_value(var);
    }
    // Runs the gauge's callback as the panel would before drawing. One call refreshes the host
    // variables, sets the flags' hidden bits and moves a driven reference bug by at most one unit,
    // so the number of calls matters.
    static void draw(int engine) {
        gauge::GaugeHeader& g = gauge_of(engine);
        g.callback(&g, gauge::kPreDraw, 0);
    }
    // True only when the element is found and its hidden bit is set. The bit is written during the
    // pre-draw, so call draw() after changing an input.
    static bool hidden(int engine, int32_t n) {
        const gauge::Element* e = jet::find_list_element(gauge_of(engine).elements, n);
        return e != nullptr && (e->image_flags & gauge::kImageHidden) != 0;
    }
    // A missing element or callback gives NAN, which compares unequal to everything. EXPECT_NEAR
    // and EXPECT_DOUBLE_EQ then fail instead of matching by accident.
    static double element(int engine, int32_t n) {
        gauge::Element* e = jet::find_list_element(gauge_of(engine).elements, n);
        return e != nullptr && e->callback != nullptr ? e->callback(e) : NAN;
    }
    // The PDCS word array shared by both engines. Words 56, 57 and 58 hold engine 1's saved
    // reference, target and driven switch; words 59, 60 and 61 hold the same for engine 2.
    // References and targets are EPR x 100, so 150 means 1.50.
    static auto& words() { return jet::pdcs.pdcs_state; }
};

// ---------------------------------------------------------------- readout drums

struct DrumCase {
    double display;  // EPR x 100
    // Drum positions may be fractional: 7.25 is a drum turned a quarter of the way from 7 to 8.
    double ones;
    double tenths;
    double hundredths;
};

// A drum moves only while the one below is past 9, and by the same fraction. At 149.5 the
// hundredths stand at 9.5, so the tenths are 4 + 0.5 = 4.5, and the ones stay at 1 because the
// tenths are not past 9. At 199.5 the tenths reach 9.5 and carry the half turn on to the ones,
// giving 1.5. At 209.0 the hundredths are exactly 9, so nothing above them has begun to roll.
TEST(EprDrums, TheReadoutRollsEachDrumWithTheOneBelow) {
    const DrumCase cases[] = {
        {100.0, 1, 0, 0},       {137.25, 1, 3, 7.25},
        {149.5, 1, 4.5, 9.5},    // tenths roll while the hundredths pass 9
        {199.5, 1.5, 9.5, 9.5},  // and the ones with the tenths
        {209.0, 2, 0, 9},       {98.4, 0, 9, 8.4},
        {285.7, 2, 8, 5.7},     {999.0, 9, 9, 9},  // EPR 9.99 and more: 9 on every drum
        {1500.0, 9, 9, 9},
    };
    for (const DrumCase& c : cases) {
        const jet::EprDrums d = jet::epr_readout_drums(c.display);
        EXPECT_NEAR(d.ones, c.ones, 1e-9) << c.display;
        EXPECT_NEAR(d.tenths, c.tenths, 1e-9) << c.display;
        EXPECT_NEAR(d.hundredths, c.hundredths, 1e-9) << c.display;
    }
}

// Both ends of the lowest drum's range. A value a hair under 200 must not round up to a position
// of 10, and a negative input must not give a negative position, which a plain C++ remainder
// would.
TEST(EprDrums, TheLowestDrumStopsShortOfTen) {
    EXPECT_LT(jet::epr_readout_drums(199.99999999).hundredths, 10.0);
    EXPECT_GE(jet::lowest_drum(-3.0), 0.0);
}

// Unlike the readout, these drums hold whole digits and never roll: 137 gives 1, 3 and 7. Every
// value from floor to ceiling is tried, and update_reference_drums is called directly so that no
// draw can move the bug in between.
TEST_F(EprValues, TheReferenceDrumsShowEveryValueDigitForDigit) {
    for (int32_t v = jet::kEprReferenceFloor; v <= jet::kEprReferenceCeiling; ++v) {
        jet::epr_gauges.epr_reference_bug[kEngine2] = v;
        jet::update_reference_drums(kEngine2);
        const double* d = jet::epr_gauges.epr_bug_digits[kEngine2];
        EXPECT_EQ(d[jet::kEprOnes], v / 100) << v;
        EXPECT_EQ(d[jet::kEprTenths], v / 10 % 10) << v;
        EXPECT_EQ(d[jet::kEprHundredths], v % 10) << v;
    }
}

// ---------------------------------------------------------------- the shown EPR

TEST_F(EprValues, TheShownEprTakesTheFirstSourceThatApplies) {
    // Later steps leave earlier sources set on purpose. The reverser is therefore seen to win over
    // a start still in progress, and the loss of power over a reverser still deployed.
    jet::engines.epr_1_actual = 1.85;
    jet::engines.epr_2_actual = 1.62;
    EXPECT_DOUBLE_EQ(jet::epr_shown(kEngine1), 1.85);
    EXPECT_DOUBLE_EQ(jet::epr_shown(kEngine2), 1.62);

    // The PDCS limit after the autothrottle's hand-over, on the climb or engine-out page only.
    jet::pdcs.pdcs_epr_limit_active = 1;
    // The limit is a cap, not a replacement. Engine 1's target of 150 is 1.50, below its actual
    // 1.85, so 1.50 shows; engine 2's target of 170 is above its actual 1.62, so the actual value
    // stays.
    words()[57] = 150;
    words()[60] = 170;
    EXPECT_DOUBLE_EQ(jet::epr_shown(kEngine1), 1.85) << "no page engaged";
    words()[68] = 1;
    EXPECT_DOUBLE_EQ(jet::epr_shown(kEngine1), 1.5);
    EXPECT_DOUBLE_EQ(jet::epr_shown(kEngine2), 1.62) << "below its own target";
    // Word 68 goes back to 0 before word 73 is set, which shows that either one alone is enough.
    // Clearing the limit flag afterwards brings back 1.85 even though word 73 is still 1.
    words()[68] = 0;
    words()[73] = 1;
    EXPECT_DOUBLE_EQ(jet::epr_shown(kEngine1), 1.5);
    jet::pdcs.pdcs_epr_limit_active = 0;
    EXPECT_DOUBLE_EQ(jet::epr_shown(kEngine1), 1.85);

    // The start model's N1 while starting.
    jet::engines.engine_2_starting = 1;
    jet::engines.engine_2_start_n1 = 30.0;
    EXPECT_NEAR(jet::epr_shown(kEngine2), 1.001, 1e-12);
    EXPECT_DOUBLE_EQ(jet::epr_shown(kEngine1), 1.85);
    jet::engines.engine_2_start_n1 = 45.0;
    EXPECT_NEAR(jet::epr_shown(kEngine2), 1.1015, 1e-12);
    // Back to 30, so that the stowed check further down can expect 1.001 again.
    jet::engines.engine_2_start_n1 = 30.0;

    // A deployed reverser: from N1, within 1 and 3.
    struct ReverserCase {
        double n1;
        double epr;
    };
    // An N1 of 120 lands on the upper bound and 20 on the lower one; 50 falls between them and
    // checks the conversion itself.
    const ReverserCase reverser[] = {{120.0, 3.0}, {50.0, 1.408}, {20.0, 1.0}};
    host_value(jet::HostVar::kEngine2Reverser, 0.5);
    for (const ReverserCase& r : reverser) {
        host_value(jet::HostVar::kEngine2N1Percent, r.n1);
        EXPECT_NEAR(jet::epr_shown(kEngine2), r.epr, 1e-12) << r.n1;
    }
    // Not quite zero, yet it counts as stowed: the reverser needs more than a trace of travel. The
    // shown value drops back to the start model's, although the host's N1 is still 20 from the
    // last case.
    host_value(jet::HostVar::kEngine2Reverser, 0.000001);
    EXPECT_NEAR(jet::epr_shown(kEngine2), 1.001, 1e-12) << "stowed";

    // No instrument power: 1.00.
    host_value(jet::HostVar::kEngine1Reverser, 0.5);
    host_value(jet::HostVar::kEngine1N1Percent, 120.0);
    EXPECT_DOUBLE_EQ(jet::epr_shown(kEngine1), 3.0);
    jet::electrical.instrument_bus_1_volts = 0;
    EXPECT_DOUBLE_EQ(jet::epr_shown(kEngine1), 1.0);
}

// The lists are compared in order as well as content. The first three ids belong to one engine and
// the last three are common to both gauges, so each gauge must look up its own set without
// touching the other's. Clearing the log first drops lookups made before the draw.
TEST_F(EprValues, ThePreDrawRefreshesItsEnginesHostVariables) {
    fake::panel().lookups.clear();
    draw(kEngine1);
    EXPECT_EQ(fake::panel().lookups, (std::vector<int32_t>{641, 626, 633, 342, 60, 73}));
    fake::panel().lookups.clear();
    draw(kEngine2);
    EXPECT_EQ(fake::panel().lookups, (std::vector<int32_t>{660, 645, 652, 342, 60, 73}));
}

// Only bus 2 is dead while both engines have the same EPR, so any difference between the gauges
// comes from the bus. The needle and drums work in EPR x 100: engine 1 reads 205, and the dead
// gauge falls to 100, which the drums show as 1, 0 and 0.
TEST_F(EprValues, EachGaugeFollowsItsOwnInstrumentBus) {
    jet::engines.epr_1_actual = 2.05;
    jet::engines.epr_2_actual = 2.05;
    jet::electrical.instrument_bus_2_volts = 0;
    draw(kEngine1);
    draw(kEngine2);
    EXPECT_TRUE(hidden(kEngine1, jet::kEprOffFlag));
    EXPECT_FALSE(hidden(kEngine2, jet::kEprOffFlag));
    EXPECT_NEAR(element(kEngine1, jet::kEprNeedle), 205.0, 1e-9);
    EXPECT_DOUBLE_EQ(element(kEngine2, jet::kEprNeedle), 100.0);
    EXPECT_DOUBLE_EQ(element(kEngine2, jet::kEprOnesDrum), 1.0);
    EXPECT_DOUBLE_EQ(element(kEngine2, jet::kEprTenthsDrum), 0.0);
    EXPECT_DOUBLE_EQ(element(kEngine2, jet::kEprHundredthsDrum), 0.0);
}

// ---------------------------------------------------------------- flags

struct ReferenceFlagCase {
    uint8_t bus_volts;
    int32_t standby_seen;  // word 51
    int32_t driven;        // word 58
    int32_t saved;         // word 56
    int32_t target;        // word 57
    bool shown;
};

TEST_F(EprValues, TheReferenceFlagShowsWhileTheDrivenBugIsFarFromItsTarget) {
    // The flag compares words 56 and 57 and shows from a difference of 15 in either direction: 100
    // against 114 hides it, 115 shows it, and so does 130 against 115. A set standby word or an
    // undriven bug hides it even at a difference of 100. Without bus power it shows whatever the
    // other inputs are.
    const ReferenceFlagCase cases[] = {
        {28, 0, 1, 100, 100, false}, {28, 0, 1, 100, 114, false}, {28, 0, 1, 100, 115, true},
        {28, 0, 1, 130, 115, true},  {28, 0, 1, 131, 116, true},  {28, 0, 1, 130, 116, false},
        {28, 1, 1, 100, 200, false}, {28, 0, 0, 100, 200, false}, {0, 0, 1, 100, 100, true},
        {0, 1, 0, 100, 100, true},
    };
    // Each case writes all five inputs, so none depends on what the one before left behind.
    for (const ReferenceFlagCase& c : cases) {
        jet::electrical.instrument_bus_1_volts = c.bus_volts;
        words()[51] = c.standby_seen;
        words()[58] = c.driven;
        words()[56] = c.saved;
        words()[57] = c.target;
        draw(kEngine1);
        EXPECT_EQ(!hidden(kEngine1, jet::kEprReferenceFlag), c.shown)
            << int(c.bus_volts) << " " << c.standby_seen << " " << c.driven << " " << c.saved << " "
            << c.target;
        // The manual flag follows the driven word alone and the off flag the bus alone, so in the
        // last case both show together with the reference flag.
        EXPECT_EQ(!hidden(kEngine1, jet::kEprManualFlag), c.driven == 0);
        EXPECT_EQ(!hidden(kEngine1, jet::kEprOffFlag), c.bus_volts == 0);
    }
}

// ---------------------------------------------------------------- the reference and the PDCS

TEST_F(EprValues, TheDrivenReferenceWalksToItsTargetAndTheToggleSavesAndRestores) {
    // Engine 2 reads words 59, 60 and 61 only.
    words()[60] = 205;
    // Engine 1's target is a decoy: if engine 2 read it, the bug would walk down from 200 instead
    // of up. Words 58 and 61 are already 1 after the reset, so both bugs start out driven.
    words()[57] = 100;
    jet::epr_gauges.epr_reference_bug[kEngine2] = 200;
    // One unit per pre-draw, so 200 reaches 205 in exactly five draws; the sixth, below, must not
    // overshoot.
    for (int i = 1; i <= 5; ++i) {
        draw(kEngine2);
        EXPECT_EQ(jet::epr_gauges.epr_reference_bug[kEngine2], 200 + i);
    }
    draw(kEngine2);
    EXPECT_EQ(jet::epr_gauges.epr_reference_bug[kEngine2], 205) << "stays on the target";
    EXPECT_EQ(jet::epr_reference_marker(kEngine2), 100) << "the marker shows word 59";
    EXPECT_DOUBLE_EQ(jet::epr_gauges.epr_bug_digits[kEngine2][jet::kEprHundredths], 5.0);

    // Switching to manual puts the saved word 59, still 100, into the bug. The right-click step
    // then raises it by 10, and switching back to driven stores the resulting 110 in word 59. The
    // second toggle uses the left button because both buttons must work.
    jet::epr_reference_toggle(kEngine2, gauge::kMouseRightSingle);
    EXPECT_EQ(words()[61], 0);
    EXPECT_EQ(jet::epr_gauges.epr_reference_bug[kEngine2], 100);
    EXPECT_EQ(words()[58], 1) << "engine 1 untouched";
    jet::epr_reference_step(kEngine2, true, gauge::kMouseRightSingle);
    jet::epr_reference_toggle(kEngine2, gauge::kMouseLeftSingle);
    EXPECT_EQ(words()[61], 1);
    EXPECT_EQ(words()[59], 110);
    jet::epr_reference_toggle(kEngine2, gauge::kMouseWheelUp);
    EXPECT_EQ(words()[61], 1) << "only clicks toggle";
}

// ---------------------------------------------------------------- thrust lever nudges

TEST_F(EprValues, TheNudgeAreasOfEngine1StoreTheirRequest) {
    const gauge::MouseRect* rows = jet::epr_1_gauge.mouse;
    rows[jet::kEprNudgeAdvanceRow].callback(nullptr, gauge::kMouseLeftSingle);
    EXPECT_EQ(jet::throttle_nudge.throttle_nudge_request, jet::kNudgeAdvance);
    rows[jet::kEprNudgeRetardRow].callback(nullptr, gauge::kMouseLeftSingle);
    EXPECT_EQ(jet::throttle_nudge.throttle_nudge_request, jet::kNudgeRetard);
    // The request still holds the retard from the line before, so a right click taken as an
    // advance would change it and be noticed.
    rows[jet::kEprNudgeAdvanceRow].callback(nullptr, gauge::kMouseRightSingle);
    EXPECT_EQ(jet::throttle_nudge.throttle_nudge_request, jet::kNudgeRetard) << "left clicks only";
}

TEST(EprTables, TheMouseTablesHoldTheirRows) {
    struct Row {
        int32_t x, y, w, h;
        uint32_t cursor;
        uint32_t events;
    };
    const Row rows[] = {
        {137, 151, 15, 42, gauge::kCursorDownArrow, 0xA0200000},
        {152, 151, 14, 42, gauge::kCursorHand, 0xA0000000},
        {166, 153, 15, 42, gauge::kCursorUpArrow, 0xA0200000},
        {1, 125, 20, 30, gauge::kCursorUpArrow, 0x20200000},
        {1, 155, 20, 30, gauge::kCursorDownArrow, 0x20200000},
    };
    for (int engine : {kEngine1, kEngine2}) {
        const gauge::MouseRect* m = gauge_of(engine).mouse;
        // Both tables begin with the same three rows; engine 1's has two more.
        const int count = engine == kEngine1 ? 5 : 3;
        for (int i = 0; i < count; ++i) {
            SCOPED_TRACE(testing::Message() << "engine " << engine + 1 << " row " << i + 1);
            EXPECT_EQ(m[i].type, gauge::MouseRectType::ChildFunc);
            EXPECT_EQ(m[i].x, rows[i].x);
            EXPECT_EQ(m[i].y, rows[i].y);
            EXPECT_EQ(m[i].width, rows[i].w);
            EXPECT_EQ(m[i].height, rows[i].h);
            EXPECT_EQ(m[i].cursor, rows[i].cursor);
            EXPECT_EQ(m[i].event_mask, rows[i].events);
        }
        // The End row closes the table. Finding it exactly at count also proves that there are no
        // further rows.
        EXPECT_EQ(m[count].type, gauge::MouseRectType::End);
    }
}

TEST(EprTables, TheNeedlesCarryTheDialCalibration) {
    // The lookup returns the common element type, so the cast is valid only for numbers that
    // belong to needles. The pointers are asserted before their tables are read.
    const auto* needle = reinterpret_cast<const gauge::NeedleElement*>(
        jet::find_list_element(jet::epr_2_gauge.elements, jet::kEprNeedle));
    const auto* marker = reinterpret_cast<const gauge::NeedleElement*>(
        jet::find_list_element(jet::epr_2_gauge.elements, jet::kEprReferenceNeedle));
    const auto* knob = reinterpret_cast<const gauge::NeedleElement*>(
        jet::find_list_element(jet::epr_2_gauge.elements, jet::kEprKnobNeedle));
    ASSERT_NE(needle, nullptr);
    ASSERT_NE(marker, nullptr);
    ASSERT_NE(knob, nullptr);
    const gauge::NeedlePoint points[] = {{90, 132, 130}, {100, 115, 150}, {120, 83, 158}, {140, 50, 152},
                                         {160, 23, 134}, {180, 7, 107},   {200, 1, 77},   {220, 10, 47},
                                         {240, 28, 22},  {260, 54, 6},    {280, 81, 3}};
    // The marker's table leaves out the needle's first point, 90, and starts at 100, so its entry
    // i - 1 matches the needle's entry i. The sizes are asserted first because the loop indexes
    // both tables.
    ASSERT_EQ(needle->table_size, 11u);
    ASSERT_EQ(marker->table_size, 10u);
    for (uint32_t i = 0; i < 11; ++i) {
        EXPECT_EQ(needle->table[i].value, points[i].value);
        EXPECT_EQ(needle->table[i].x, points[i].x);
        EXPECT_EQ(needle->table[i].y, points[i].y);
        if (i > 0) {
            EXPECT_EQ(marker->table[i - 1].value, points[i].value);
            EXPECT_EQ(marker->table[i - 1].x, points[i].x);
            EXPECT_EQ(marker->table[i - 1].y, points[i].y);
        }
    }
    EXPECT_EQ(knob->table, nullptr) << "the knob turns by its value in degrees";
    // No element carries the number after the knob's.
    EXPECT_EQ(jet::find_list_element(jet::epr_2_gauge.elements, jet::kEprKnobNeedle + 1), nullptr);
}

}  // namespace

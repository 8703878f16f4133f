// The small INS gauges reached through their own tables on the static build: the coupling levers
// and the units they drive, the update lights, the battery-parallel switch and its cover with the
// published switch state, and the icons' window ids.
#include "ins/panels/small_gauges.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "host/gauge.h"
#include "ins/computer/shared_block.h"
#include "tests/ins_msu/msu_fixture.h"

namespace {

using namespace msu_test;

// Drives the small gauges as the host would: element callbacks give the shown image, mouse
// callbacks take the clicks, and the tests then check the unit, ins_state and shared-block values
// behind them. Image counts elements from 1 while Rect and Click count mouse areas from 0, so
// lever s is Image(g, s + 1) and Click(g, s), and belongs to unit s + 1. The cover state and the
// window ids live in the global small_gauge_state, which is cleared before and after each test of
// this fixture so that nothing carries over.
class SmallGauges : public MsuTest {
protected:
    void SetUp() override {
        MsuTest::SetUp();
        small_gauge_state = {};
    }
    void TearDown() override {
        small_gauge_state = {};
        MsuTest::TearDown();
    }
    // Element n (1 = the background's first child) of a gauge, as the host asks its value.
    static double Image(gauge::GaugeHeader& g, int n) {
        gauge::Element* e = g.elements->next[n - 1];
        return e->callback(e);
    }
    static const gauge::MouseRect& Rect(gauge::GaugeHeader& g, int n) { return g.mouse[n]; }
    // Presses the middle of an area, for example (27, 60) for a lever at (12, 33) sized 30 by 55.
    // The asserts keep a wrong row, such as the end marker, from being called, but they leave only
    // this helper: the failure is recorded and the calling test runs on.
    static void Click(gauge::GaugeHeader& g, int n, uint32_t event = gauge::kMouseLeftSingle) {
        const gauge::MouseRect& r = Rect(g, n);
        ASSERT_EQ(r.type, gauge::MouseRectType::ChildFunc);
        ASSERT_NE(r.event_mask & event, 0u);
        const gauge::PixPoint centre{r.x + r.width / 2, r.y + r.height / 2};
        EXPECT_EQ(r.callback(&centre, event), 0);
    }
    static uint8_t BatState() { return Block()[kBatParallelState]; }
    // 0 is a closed cover, 1 an open cover with the switch off, 2 an open cover with the switch
    // on.
    static double BatImage() { return Image(bat_parallel_gauge, 1); }
    static void Cover() { Click(bat_parallel_gauge, 0); }
    static void Switch() { Click(bat_parallel_gauge, 1); }
};

// ---------------------------------------------------------------- navigation-mode switches

struct NavModeCase {
    // Serves both as the gauge name to expect and as the test's suffix, so it must be unique and
    // hold only letters, digits or underscores.
    const char* name;
    gauge::GaugeHeader* gauge;
    int switches;
    int width;
    uint32_t background;
};

class NavModePanels : public SmallGauges, public ::testing::WithParamInterface<NavModeCase> {};

TEST_P(NavModePanels, EachLeverShowsAndTogglesItsUnit) {
    const NavModeCase& c = GetParam();
    gauge::GaugeHeader& g = *c.gauge;
    EXPECT_EQ(std::string(g.name), c.name);
    EXPECT_EQ(g.callback, nullptr);
    EXPECT_EQ(g.width, c.width);
    EXPECT_EQ(g.height, 90);
    const auto* bg = reinterpret_cast<const gauge::StaticImageElement*>(g.elements);
    EXPECT_EQ(bg->bitmap, c.background);
    EXPECT_EQ(bg->base.image_flags, gauge::kImageTransparent | gauge::kImageErase);
    const int xs[] = {12, 60, 108};
    // The child list ends with a null pointer. The count is asserted before the loop below indexes
    // the list, as a missing lever would otherwise be read through null.
    int levers = 0;
    while (g.elements->next[levers] != nullptr) ++levers;
    ASSERT_EQ(levers, c.switches);
    for (int s = 0; s < c.switches; ++s) {
        const auto* icon = reinterpret_cast<const gauge::IconElement*>(g.elements->next[s]);
        EXPECT_EQ(icon->first_bitmap, 6214u);
        EXPECT_EQ(icon->image_count, 2);
        EXPECT_EQ(icon->base.x, xs[s]);
        EXPECT_EQ(icon->base.y, 33);
        EXPECT_EQ(icon->base.image_flags,
                  gauge::kImageTransparent | gauge::kImageErase | gauge::kImageBilinearColor);
        const gauge::MouseRect& r = Rect(g, s);
        EXPECT_EQ(r.x, xs[s]);
        EXPECT_EQ(r.y, 33);
        EXPECT_EQ(r.width, 30);
        EXPECT_EQ(r.height, 55);
        EXPECT_EQ(r.cursor, gauge::kCursorHand);
        EXPECT_EQ(r.event_mask, gauge::kMouseLeftSingle);
        EXPECT_EQ(r.tooltip, nullptr);
    }
    EXPECT_EQ(Rect(g, c.switches).type, gauge::MouseRectType::End);

    for (int s = 0; s < c.switches; ++s) {
        const uint32_t id = static_cast<uint32_t>(s + 1);
        // A unit that is not navigating would refuse the coupling. The second press below
        // uncouples the unit again, so the next lever starts with nothing coupled.
        NavigatingUnit(id);
        EXPECT_EQ(Image(g, s + 1), 0.0);
        Click(g, s);
        EXPECT_EQ(Unit(id).Coupled, 1u) << "lever " << id;
        // This separate byte has to follow the unit's field within the click itself: nothing else
        // runs between the press and the check.
        EXPECT_EQ(Byte(id, kCoupled), 1);
        EXPECT_EQ(Image(g, s + 1), 1.0);
        Click(g, s);
        EXPECT_EQ(Unit(id).Coupled, 0u);
        EXPECT_EQ(Byte(id, kCoupled), 0);
        EXPECT_EQ(Image(g, s + 1), 0.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Panels, NavModePanels,
                         ::testing::Values(NavModeCase{"NavModeSingle", &nav_mode_single_gauge, 1, 59, 6211},
                                           NavModeCase{"NavModeDual", &nav_mode_dual_gauge, 2, 100, 6212},
                                           NavModeCase{"NavModeTriple", &nav_mode_triple_gauge, 3, 150,
                                                       6213}),
                         [](const auto& info) { return std::string(info.param.name); });

// Pressing lever 2 while unit 1 is coupled moves the coupling, with no need to release lever 1
// first. The images follow the units' fields and not the clicks, so the dual panel agrees although
// it was never pressed.
TEST_F(SmallGauges, CouplingAnotherUnitUncouplesTheFirst) {
    NavigatingUnit(1);
    NavigatingUnit(2);
    Click(nav_mode_triple_gauge, 0);
    ASSERT_EQ(Unit(1).Coupled, 1u);
    Click(nav_mode_triple_gauge, 1);
    EXPECT_EQ(Unit(1).Coupled, 0u);
    EXPECT_EQ(Unit(2).Coupled, 1u);
    EXPECT_EQ(Image(nav_mode_triple_gauge, 1), 0.0);
    EXPECT_EQ(Image(nav_mode_triple_gauge, 2), 1.0);
    // The dual panel's levers show the same units.
    EXPECT_EQ(Image(nav_mode_dual_gauge, 1), 0.0);
    EXPECT_EQ(Image(nav_mode_dual_gauge, 2), 1.0);
}

// The click is still handled, as Click expects its usual 0, but the unit's mode refuses the
// coupling and the lever's image stays at 0.
TEST_F(SmallGauges, LeverOfAUnitNotNavigatingDoesNotCouple) {
    ComputingUnit(1);  // STANDBY
    Click(nav_mode_single_gauge, 0);
    EXPECT_EQ(Unit(1).Coupled, 0u);
    EXPECT_EQ(Image(nav_mode_single_gauge, 1), 0.0);
}

// ---------------------------------------------------------------- update lights

TEST_F(SmallGauges, UpdateLightsFollowTheirUnits) {
    gauge::GaugeHeader& g = update_flags_gauge;
    // With no mouse table the lights are display only; Rect and Click index that table and must
    // not be used on this gauge.
    EXPECT_EQ(g.mouse, nullptr);
    EXPECT_EQ(g.callback, nullptr);
    EXPECT_EQ(g.width, 231);
    EXPECT_EQ(g.height, 126);
    const auto* l1 = reinterpret_cast<const gauge::IconElement*>(g.elements->next[0]);
    const auto* l2 = reinterpret_cast<const gauge::IconElement*>(g.elements->next[1]);
    EXPECT_EQ(l1->first_bitmap, 6221u);
    EXPECT_EQ(l2->first_bitmap, 6223u);
    EXPECT_EQ(l1->base.x, 56);
    EXPECT_EQ(l2->base.x, 139);
    EXPECT_EQ(l2->base.y, 56);

    // A light is on when its own unit's UpdateFlag or LampTest is set; both together still give
    // image 1.
    struct Case {
        uint32_t update1, test1, update2, test2;
        double image1, image2;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 1, 0},
        {0, 0, 1, 0, 0, 1}, {0, 1, 0, 0, 1, 0},  // lamp test of unit 1 lights unit 1's light only
        {0, 0, 0, 1, 0, 1}, {1, 1, 1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        Unit(1).UpdateFlag = c.update1;
        Unit(1).LampTest = c.test1;
        Unit(2).UpdateFlag = c.update2;
        Unit(2).LampTest = c.test2;
        EXPECT_EQ(Image(g, 1), c.image1);
        EXPECT_EQ(Image(g, 2), c.image2);
    }
    // Unit 3 has no light here.
    Unit(1).UpdateFlag = Unit(1).LampTest = Unit(2).UpdateFlag = Unit(2).LampTest = 0;
    // With units 1 and 2 cleared, a light that came on here would be following the wrong unit.
    Unit(3).UpdateFlag = Unit(3).LampTest = 1;
    EXPECT_EQ(Image(g, 1), 0.0);
    EXPECT_EQ(Image(g, 2), 0.0);
}

// ---------------------------------------------------------------- battery-parallel switch

TEST_F(SmallGauges, BatParallelTablesHoldTheCoverAndTheSwitch) {
    gauge::GaugeHeader& g = bat_parallel_gauge;
    EXPECT_EQ(g.callback, nullptr);
    EXPECT_EQ(g.width, 152);
    EXPECT_EQ(g.height, 190);
    const auto* icon = reinterpret_cast<const gauge::IconElement*>(g.elements->next[0]);
    EXPECT_EQ(icon->first_bitmap, 6300u);
    EXPECT_EQ(icon->image_count, 3);
    // The cover spans y 60 to 100 and the switch starts at 103, so the areas do not overlap and
    // the centre clicks, at y 80 and 135, each reach the one meant.
    const gauge::MouseRect& cover = Rect(g, 0);
    const gauge::MouseRect& sw = Rect(g, 1);
    EXPECT_EQ(cover.height, 41);
    EXPECT_EQ(cover.x, 19);
    EXPECT_EQ(cover.y, 60);
    EXPECT_EQ(cover.width, 43);
    EXPECT_EQ(sw.x, 19);
    EXPECT_EQ(sw.y, 103);
    EXPECT_EQ(sw.width, 43);
    EXPECT_EQ(sw.height, 65);
    EXPECT_EQ(sw.cursor, gauge::kCursorHand);
    EXPECT_EQ(Rect(g, 2).type, gauge::MouseRectType::End);
}

TEST_F(SmallGauges, SwitchTurnsOnOnlyUnderAnOpenCover) {
    EXPECT_EQ(BatImage(), 0.0);
    Switch();  // cover closed, switch off: nothing
    EXPECT_EQ(ins_state.BatParallelOn, 0u);
    EXPECT_EQ(BatState(), 0);
    EXPECT_EQ(BatImage(), 0.0);

    Cover();
    EXPECT_EQ(small_gauge_state.BatParallelCover, 1u);
    EXPECT_EQ(BatImage(), 1.0);
    Switch();
    EXPECT_EQ(ins_state.BatParallelOn, 1u);
    EXPECT_EQ(BatState(), 1);
    EXPECT_EQ(BatImage(), 2.0);
    Switch();
    EXPECT_EQ(ins_state.BatParallelOn, 0u);
    EXPECT_EQ(BatState(), 0);
    EXPECT_EQ(BatImage(), 1.0);
}

// Closing the cover clears BatParallelOn without touching the published byte, so the two disagree
// (0 and 1) until the next press that takes effect.
TEST_F(SmallGauges, ClosingTheCoverTurnsTheSwitchOffButLeavesThePublishedState) {
    Cover();
    Switch();
    ASSERT_EQ(BatState(), 1);
    Cover();
    EXPECT_EQ(small_gauge_state.BatParallelCover, 0u);
    EXPECT_EQ(ins_state.BatParallelOn, 0u);
    EXPECT_EQ(BatImage(), 0.0);
    EXPECT_EQ(BatState(), 1) << "only the switch itself writes the published state";
    Switch();  // closed and off: nothing
    EXPECT_EQ(BatState(), 1);
    Cover();
    // This press has to turn the switch on. Had closing the cover left it on, the same press would
    // turn it off.
    Switch();
    EXPECT_EQ(BatState(), 1);
    EXPECT_EQ(ins_state.BatParallelOn, 1u);
}

TEST_F(SmallGauges, SwitchOnUnderAClosedCoverGoesOff) {
    // A client's toggle through the block turns the switch on with the cover closed.
    Block()[kBatParallelRequest] = 1;
    // The request takes effect here. This path does not look at the cover, which is how the switch
    // can be on while the cover is closed.
    ShmApplyRequests(Unit(1));
    ASSERT_EQ(ins_state.BatParallelOn, 1u);
    EXPECT_EQ(BatImage(), 0.0) << "the cover hides the switch";
    // A closed cover blocks only turning on: a switch that is already on can still be turned off,
    // and this press also publishes the 0.
    Switch();
    EXPECT_EQ(ins_state.BatParallelOn, 0u);
    EXPECT_EQ(BatState(), 0);
}

// ---------------------------------------------------------------- panel-window icons

TEST(PanelWindowId, ParsesLikeADecimalNumberWithinRange) {
    struct Case {
        const char* text;
        uint32_t id;
    };
    // Blanks and a plus sign before the digits are skipped, and the number ends at the first other
    // character, so "12 34" gives 12. Zero, negative and digitless texts all give 0. The largest
    // id is 2147483647, the signed 32-bit maximum; one more gives 0 and not a wrapped or clipped
    // value.
    const Case cases[] = {
        {nullptr, 0},
        {"", 0},
        {"12", 12},
        {"  12", 12},
        {"+12", 12},
        {"12abc", 12},
        {"12 34", 12},
        {"abc", 0},
        {"-5", 0},
        {"0", 0},
        {" \t7", 7},
        {"+", 0},
        {"2147483647", 2147483647u},
        {"2147483648", 0},
        {"99999999999999999999999", 0},
        {"-99999999999999999999999", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PanelWindowIdFromParameters(c.text), c.id) << (c.text != nullptr ? c.text : "(null)");
}

TEST_F(SmallGauges, IconTakesItsWindowIdAtTheFirstPreInstallOnly) {
    gauge::GaugeHeader& g = cdu_panel_icon_b_gauge;
    // The header is the global one and not a copy, so its parameters are put back at the end. Only
    // EXPECT checks are used in between, so a failed check cannot skip that.
    const char* const saved = g.parameters;
    g.parameters = "12";
    g.callback(&g, gauge::kPostInstall, 0);
    EXPECT_EQ(small_gauge_state.PanelWindowId[4], 0u) << "only the pre-install reads it";
    g.callback(&g, gauge::kPreInstall, 0);
    EXPECT_EQ(small_gauge_state.PanelWindowId[4], 12u);
    g.parameters = "30";
    // A second pre-install with another value is ignored: slot 4 keeps 12 and does not become 30.
    g.callback(&g, gauge::kPreInstall, 0);
    EXPECT_EQ(small_gauge_state.PanelWindowId[4], 12u);
    for (int i = 0; i < kPanelIconCount; ++i) {
        if (i == 4) continue;
        EXPECT_EQ(small_gauge_state.PanelWindowId[i], 0u) << i;
    }
    g.parameters = saved;
}

}  // namespace

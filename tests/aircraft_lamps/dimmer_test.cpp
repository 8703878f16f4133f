// The annunciator light selector: its mode steps and clicks, its sound at install and kill, the
// lamp test it keeps, and what every kind of lamp shows in TEST with and without the lamp bus.
#include <gtest/gtest.h>

#include <initializer_list>

#include "aircraft/engine_panels/lamps.h"
#include "lamps_fixture.h"

namespace lamps_test {
namespace {

using jet::kLampModeBright;
using jet::kLampModeDim;
using jet::kLampModeTest;

// Drives the selector through the gauge callback, the mouse boxes and the icon's own callback. The
// results land in the shared jet::display_gates and the played sounds, so tests read them there.
// The tests count on a Bright start, the middle mode, from which a step either way shows.
class Dimmer : public LampTest {
protected:
    static void service(int32_t code) { jet::dimmer_gauge.callback(&jet::dimmer_gauge, code, 0); }
    // Clicks a box of the selector's mouse table with `event`; returns the callback's result.
    static int32_t click(int box, uint32_t event = gauge::kMouseLeftSingle) {
        // The event goes straight to the box's callback without a look at event_mask, so a test
        // can send events the mask does not list. `box` is not range-checked; entry 2 is the End
        // marker, so only 0 and 1 fit.
        const gauge::MouseRect& r = jet::dimmer_gauge.mouse[box];
        // Integer halves: the lower box at (0, 33), 62 by 32, gives (31, 49).
        const gauge::PixPoint centre{r.x + r.width / 2, r.y + r.height / 2};
        return r.callback(&centre, event);
    }
    static double toggle_value() {
        // The icon is the background's first child, and its callback takes the element itself; the
        // number it returns matches the lamp mode.
        gauge::Element* toggle = jet::dimmer_gauge.elements->next[0];
        return toggle->callback(toggle);
    }
    static constexpr int kUpperBox = 0;
    static constexpr int kLowerBox = 1;
};

TEST_F(Dimmer, TablesAsThePanelHasThem) {
    EXPECT_STREQ(jet::dimmer_gauge.name, "dimmer");
    EXPECT_EQ(jet::dimmer_gauge.version, gauge::kGaugeHeaderVersion);
    const gauge::MouseRect* m = jet::dimmer_gauge.mouse;
    struct Box {
        int32_t x, y, w, h;
        uint32_t cursor;
    };
    // The upper box ends at 0 + 32 = 32 and the lower starts at 33, so they do not overlap.
    const Box boxes[] = {{0, 0, 62, 32, gauge::kCursorUpArrow}, {0, 33, 62, 32, gauge::kCursorDownArrow}};
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(m[i].type, gauge::MouseRectType::ChildFunc);
        EXPECT_EQ(m[i].x, boxes[i].x);
        EXPECT_EQ(m[i].y, boxes[i].y);
        EXPECT_EQ(m[i].width, boxes[i].w);
        EXPECT_EQ(m[i].height, boxes[i].h);
        EXPECT_EQ(m[i].cursor, boxes[i].cursor);
        EXPECT_EQ(m[i].event_mask, gauge::kMouseLeftSingle);
    }
    EXPECT_EQ(m[2].type, gauge::MouseRectType::End);

    const gauge::Element* background = jet::dimmer_gauge.elements;
    EXPECT_EQ(background->kind, gauge::ElementKind::StaticImage);
    ASSERT_NE(background->next, nullptr);
    // The child is held as a plain Element; the cast needs the icon's `base` to sit at its start,
    // and the kind check below tells whether image_count applies.
    const auto* toggle = reinterpret_cast<const gauge::IconElement*>(background->next[0]);
    EXPECT_EQ(toggle->base.kind, gauge::ElementKind::Icon);
    EXPECT_EQ(toggle->image_count, 3);
    EXPECT_EQ(background->next[1], nullptr);
}

TEST_F(Dimmer, TheUpperBoxStepsTowardsTestAndTheLowerTowardsDimClickingOnEveryRealStep) {
    jet::sound_enabled = 0;  // the selector's click does not ask
    EXPECT_EQ(toggle_value(), kLampModeBright);

    EXPECT_EQ(click(kUpperBox), 0);
    EXPECT_EQ(jet::display_gates.lamp_mode, kLampModeTest);
    EXPECT_EQ(toggle_value(), kLampModeTest);
    // The count is the running total for the test, not the clicks since the last check: 1, 1, 3,
    // 3, 4 down this test.
    expect_clicks(jet::kCueToggleLight, 1);

    // Already at the stop: the click returns 0 as before, but neither wraps the mode nor sounds.
    EXPECT_EQ(click(kUpperBox), 0);
    EXPECT_EQ(jet::display_gates.lamp_mode, kLampModeTest) << "the upper stop";
    expect_clicks(jet::kCueToggleLight, 1);

    EXPECT_EQ(click(kLowerBox), 0);
    EXPECT_EQ(click(kLowerBox), 0);
    EXPECT_EQ(jet::display_gates.lamp_mode, kLampModeDim);
    EXPECT_EQ(toggle_value(), kLampModeDim);
    expect_clicks(jet::kCueToggleLight, 3);

    EXPECT_EQ(click(kLowerBox), 0);
    EXPECT_EQ(jet::display_gates.lamp_mode, kLampModeDim) << "the lower stop";
    expect_clicks(jet::kCueToggleLight, 3);

    EXPECT_EQ(click(kUpperBox), 0);
    EXPECT_EQ(jet::display_gates.lamp_mode, kLampModeBright);
    expect_clicks(jet::kCueToggleLight, 4);
}

TEST_F(Dimmer, OtherEventsDoNothing) {
    // The last event is a left click with the repeat flag added: a callback that looked only for
    // the left-click bit would step, so the flag has to count too.
    for (uint32_t event : {uint32_t{gauge::kMouseRightSingle}, uint32_t{gauge::kMouseWheelUp},
                           uint32_t{gauge::kMouseWheelDown}, uint32_t{gauge::kMouseLeftRelease},
                           uint32_t{gauge::kMouseLeftSingle | gauge::kMouseRepeat}}) {
        EXPECT_EQ(click(kUpperBox, event), 0);
        EXPECT_EQ(click(kLowerBox, event), 0);
        EXPECT_EQ(jet::display_gates.lamp_mode, kLampModeBright) << event;
    }
    EXPECT_TRUE(played().empty());
}

TEST_F(Dimmer, InstallAndKillClickEvenWithSoundsDisabledAndNothingElseDoes) {
    jet::sound_enabled = 0;
    service(gauge::kPreInstall);
    expect_clicks(jet::kCueToggleLight, 1);
    for (int32_t code :
         std::initializer_list<int32_t>{gauge::kPostInstall, gauge::kPreInitialize, gauge::kPreUpdate,
                                        gauge::kPreDraw, gauge::kConnectToWindow, gauge::kDisconnect, 99}) {
        service(code);
    }
    expect_clicks(jet::kCueToggleLight, 1);
    service(gauge::kPreKill);
    expect_clicks(jet::kCueToggleLight, 2);
    EXPECT_EQ(jet::display_gates.lamp_mode, kLampModeBright) << "the mode survives panel changes";
}

struct LampTestCase {
    uint8_t mode;
    uint8_t lamp_bus_volts;
    int32_t lamp_test;
};

TEST_F(Dimmer, TheLampTestIsSetAtEachUpdateWhileTestIsSelectedAndTheLampBusIsLive) {
    // The rows share one run, so lamp_test carries over from row to row: the second row has to
    // clear the 1 that the first one set. Any non-zero voltage counts as live, so 1 volt gives 1
    // just as 28 does.
    const LampTestCase cases[] = {
        {kLampModeTest, 28, 1}, {kLampModeTest, 0, 0}, {kLampModeBright, 28, 0},
        {kLampModeDim, 28, 0},  {kLampModeTest, 1, 1}, {kLampModeDim, 0, 0},
    };
    for (const LampTestCase& c : cases) {
        jet::display_gates.lamp_mode = c.mode;
        jet::electrical.lamp_bus_volts = c.lamp_bus_volts;
        service(gauge::kPreUpdate);
        EXPECT_EQ(jet::display_gates.lamp_test, c.lamp_test) << int(c.mode) << " " << int(c.lamp_bus_volts);
    }
}

TEST_F(Dimmer, TheLampTestKeepsItsValueBetweenUpdates) {
    jet::electrical.lamp_bus_volts = 28;
    click(kUpperBox);
    service(gauge::kPreUpdate);
    ASSERT_EQ(jet::display_gates.lamp_test, 1);
    jet::electrical.lamp_bus_volts = 0;
    service(gauge::kPreDraw);
    EXPECT_EQ(jet::display_gates.lamp_test, 1) << "recomputed at pre-update only";
    service(gauge::kPreUpdate);
    EXPECT_EQ(jet::display_gates.lamp_test, 0);
}

// Test lights every lamp, lit or not, three-image or drawn as two copies, only while the lamp bus
// is live; with it dead every lamp is dark.
TEST_F(Dimmer, TestLightsEveryLampOnlyWhileTheLampBusIsPowered) {
    ElementChain chain;
    click(kUpperBox);
    // Live, dead, live: the lamps have to come back after a power loss as well as go out.
    for (uint8_t bus : {uint8_t{28}, uint8_t{0}, uint8_t{28}}) {
        jet::electrical.lamp_bus_volts = bus;
        // lamp_test follows the bus only through this call, and the pair below depends on it.
        service(gauge::kPreUpdate);
        const bool live = bus != 0;
        for (bool condition : {false, true}) {
            EXPECT_EQ(jet::lamp_image(condition), live ? jet::kLampLitBright : jet::kLampDark);
            EXPECT_EQ(jet::test_or_condition_image(false, condition),
                      live ? jet::kLampLitBright : jet::kLampDark);
            // a pair powered from its own panel supply
            chain.set_hidden(1, true);
            chain.set_hidden(2, true);
            // Power is passed as true even on the dead bus, so there the pair stays dark because
            // lamp_test is 0.
            jet::apply_lamp_pair(chain.first(), 1, 2, condition, true);
            EXPECT_EQ(chain.hidden(2), !live) << "bright copy, bus " << int(bus);
            EXPECT_TRUE(chain.hidden(1)) << "dim copy";
        }
    }
}

TEST_F(Dimmer, LeavingTestGivesTheLampsBackToTheirConditions) {
    jet::electrical.lamp_bus_volts = 28;
    click(kUpperBox);
    service(gauge::kPreUpdate);
    EXPECT_EQ(jet::lamp_image(false), jet::kLampLitBright);
    click(kLowerBox);
    service(gauge::kPreUpdate);
    EXPECT_EQ(jet::display_gates.lamp_test, 0);
    EXPECT_EQ(jet::lamp_image(false), jet::kLampDark);
    EXPECT_EQ(jet::lamp_image(true), jet::kLampLitBright);
    // No update follows this click: the image goes by the mode as it stands, so Dim shows at once.
    // Only lamp_test waits for the update.
    click(kLowerBox);
    EXPECT_EQ(jet::lamp_image(true), jet::kLampLitDim);
}

}  // namespace
}  // namespace lamps_test

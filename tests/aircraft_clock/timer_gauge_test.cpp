// The `timer` gauge through its gauge, element and mouse callbacks: the digits of each counter set,
// the display groups by power and switch b, and what each mouse area does.
#include <gtest/gtest.h>

#include <cstdint>

#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/clocks.h"
#include "aircraft/core/elements.h"
#include "aircraft/flight_instruments/timer.h"
#include "platform/standin.h"
#include "tests/aircraft/fake_panel.h"

namespace {

using namespace jet;

// Click checks one of these against an area's event_mask, and the layout test ORs them into the
// exact mask it expects.
constexpr uint32_t L = gauge::kMouseLeftSingle;
constexpr uint32_t R = gauge::kMouseRightSingle;
constexpr uint32_t WD = gauge::kMouseWheelDown;
constexpr uint32_t WU = gauge::kMouseWheelUp;

// The tests work on globals: they set clocks and electrical directly, run the gauge through Draw
// or Click, then read the globals or the element values back. Nothing is passed between the steps,
// so each test depends on SetUp for a known start.
class TimerGauge : public ::testing::Test {
protected:
    void SetUp() override {
        plat::standin::reset();
        fake::install();
        reset_aircraft_state();
        timer_state = {};
        // Only the first supply is raised here, which is enough to light the display; tests that
        // need it dark must lower this one too.
        electrical.panel_power_1_volts = 28;
    }

    static gauge::Element* Element(int n) { return find_list_element(timer_gauge.elements, n); }
    // Element gives null past the last element and this does not check for it, so n must stay
    // below kTimerElementCount.
    static bool Hidden(int n) { return (Element(n)->image_flags & gauge::kImageHidden) != 0; }
    // One draw as the host does it: pre-draw, then the shown elements' callbacks.
    static void Draw() {
        // The pre-draw has to come first because the hidden flags are read after it. An element
        // that is hidden then gets no callback and keeps the value of its last shown draw.
        timer_gauge_callback(&timer_gauge, gauge::kPreDraw, 0);
        for (int n = 0; n < kTimerElementCount; ++n) {
            gauge::Element* e = Element(n);
            if (!Hidden(n) && e->callback != nullptr) e->value = e->callback(e);
        }
    }
    // Reads the group that switch b selects at the time of the call, so Draw must have run since
    // switch b or a counter last changed. k runs from 0, the tens of hours, to 5, the units of
    // seconds.
    static double Digit(int k) {
        const int first = clocks.clock_switch_b == 0 ? kTimerDimDigits : kTimerBrightDigits;
        return Element(first + k)->value;
    }
    static void Click(int area, uint32_t event) {
        const gauge::MouseRect& rect = timer_gauge.mouse[area];
        // A failed ASSERT returns from Click alone: the callback is not run, but the calling test
        // goes on with its next line.
        ASSERT_NE(rect.event_mask & event, 0u) << "area " << area << " does not take the event";
        // The callback gets a null first argument, so the mouse functions must do their work
        // without the rectangle.
        rect.callback(nullptr, event);
    }
};

TEST_F(TimerGauge, ElementsAndAreasSitWhereTheTablesSay) {
    int n = 0;
    while (Element(n) != nullptr) ++n;
    EXPECT_EQ(n, kTimerElementCount);
    struct Area {
        int x, y, w, h;
        uint32_t cursor;
        bool wheel;
    };
    // The rows follow the order of the gauge's mouse table, the same index that Click takes.
    // Paired areas meet without a gap: 66 + 31 = 97 and 130 + 31 = 161 across, 150 + 41 = 191
    // down.
    const Area areas[] = {
        {66, 17, 31, 55, 2, true},    {97, 17, 31, 55, 1, true},    {130, 17, 31, 55, 2, false},
        {161, 17, 31, 55, 1, false},  {34, 150, 42, 41, 1, false},  {34, 191, 42, 41, 2, false},
        {190, 150, 42, 41, 1, false}, {190, 191, 42, 41, 2, false},
    };
    for (int i = 0; i < 8; ++i) {
        const gauge::MouseRect& r = timer_gauge.mouse[i];
        EXPECT_EQ(r.x, areas[i].x) << i;
        EXPECT_EQ(r.y, areas[i].y) << i;
        EXPECT_EQ(r.width, areas[i].w) << i;
        EXPECT_EQ(r.height, areas[i].h) << i;
        EXPECT_EQ(r.cursor, areas[i].cursor) << i;
        EXPECT_EQ(r.tooltip, nullptr) << i;
        // Equality, not a bit test, so an area that takes one event too many fails as well.
        EXPECT_EQ(r.event_mask, L | (areas[i].wheel ? WD | WU : 0u)) << i;
    }
    EXPECT_EQ(timer_gauge.mouse[8].type, gauge::MouseRectType::End);
}

// Every value a counter can hold reads as its two digits, 43 and the other values that a tenth
// times ten would truncate low among them.
TEST_F(TimerGauge, EachSetShowsAsSixDigits) {
    for (uint8_t set = 0; set < 3; ++set) {
        clocks.clock_source_selector = set;
        for (uint8_t v = 0; v <= 59; ++v) {
            // The three fields get different values so that swapped fields show up. With v = 43
            // the set holds 19, 43 and 16, and the digits must read 1 9 4 3 1 6.
            const uint8_t hours = v % 24;
            clocks.clock_counters[set][0] = hours;
            clocks.clock_counters[set][1] = v;
            clocks.clock_counters[set][2] = static_cast<uint8_t>(59 - v);
            clocks.clock_counters[(set + 1) % 3][1] = 7;  // another set's value stays off the display
            Draw();
            const int want[6] = {hours / 10, hours % 10, v / 10, v % 10, (59 - v) / 10, (59 - v) % 10};
            for (int k = 0; k < 6; ++k)
                ASSERT_EQ(Digit(k), want[k]) << "set " << int(set) << " value " << int(v);
        }
    }
}

TEST_F(TimerGauge, DisplayDarkWithoutPanelPowerAndDimmedBySwitchB) {
    auto shown = [](int first) {
        int count = 0;
        for (int k = 0; k < 6; ++k) count += Hidden(first + k) ? 0 : 1;
        return count;
    };
    Draw();
    EXPECT_EQ(shown(kTimerBrightDigits), 6);
    EXPECT_EQ(shown(kTimerDimDigits), 0);

    clocks.clock_switch_b = 0;
    Draw();
    EXPECT_EQ(shown(kTimerBrightDigits), 0);
    EXPECT_EQ(shown(kTimerDimDigits), 6);

    // 22 volts on both supplies must leave the display dark where 28 on one lights it, so the
    // limit lies somewhere between the two.
    electrical.panel_power_1_volts = 22;
    electrical.panel_power_2_volts = 22;
    // Without power no position of switch b may light either group, while the switches and the
    // selector stay drawn.
    for (uint8_t b = 0; b < 3; ++b) {
        clocks.clock_switch_b = b;
        Draw();
        EXPECT_EQ(shown(kTimerBrightDigits), 0) << int(b);
        EXPECT_EQ(shown(kTimerDimDigits), 0) << int(b);
        for (int n : {kTimerSwitchA, kTimerSwitchB, kTimerSourceSelector, kTimerSwitchC})
            EXPECT_FALSE(Hidden(n));
    }
    // The second supply alone is enough, with the first still at 22.
    electrical.panel_power_2_volts = 28;
    clocks.clock_switch_b = 2;
    Draw();
    EXPECT_EQ(shown(kTimerBrightDigits), 6);
}

TEST_F(TimerGauge, SelectorStepsBetweenItsStopsAndItsIconFollows) {
    Draw();
    EXPECT_EQ(Element(kTimerSourceSelector)->value, 0);
    Click(kTimerAreaSelectorDown, L);
    EXPECT_EQ(clocks.clock_source_selector, 0);
    // Three clicks from 0 give 1, 2 and 2 again: the last one finds the selector at its upper
    // stop.
    Click(kTimerAreaSelectorUp, L);
    Click(kTimerAreaSelectorUp, L);
    Click(kTimerAreaSelectorUp, L);
    EXPECT_EQ(clocks.clock_source_selector, 2);
    Draw();
    EXPECT_EQ(Element(kTimerSourceSelector)->value, 2);
    Click(kTimerAreaSelectorDown, L);
    EXPECT_EQ(clocks.clock_source_selector, 1);
    // Called directly because Click would refuse an event that the area's mask leaves out; the
    // function has to ignore it by itself.
    timer_selector_up(nullptr, R);
    EXPECT_EQ(clocks.clock_source_selector, 1) << "left click only";
}

TEST_F(TimerGauge, SwitchASidesRestartTheirTimersOnClickAndWheel) {
    for (uint32_t event : {L, WD, WU}) {
        clocks = {};
        Click(kTimerAreaSwitchAFast, event);
        EXPECT_EQ(clocks.clock_switch_a, 0);
        EXPECT_EQ(clocks.clock_control_1, 0);
        // 18 is what a cleared clocks holds, as the right-click checks at the end confirm, so the
        // other side's timer was left alone.
        EXPECT_EQ(clocks.clock_control_2, 18);
        clocks.clock_control_1 = 7;
        Click(kTimerAreaSwitchAFast, event);
        EXPECT_EQ(clocks.clock_switch_a, 0) << "at its stop";
        EXPECT_EQ(clocks.clock_control_1, 0) << "the side pushed again";

        clocks = {};
        Click(kTimerAreaSwitchAHold, event);
        EXPECT_EQ(clocks.clock_switch_a, 2);
        EXPECT_EQ(clocks.clock_control_2, 0);
        EXPECT_EQ(clocks.clock_control_1, 18);
    }
    clocks = {};
    timer_switch_a_fast(nullptr, R);
    timer_switch_a_hold(nullptr, R);
    EXPECT_EQ(clocks.clock_switch_a, 1);
    EXPECT_EQ(clocks.clock_control_1, 18);
    EXPECT_EQ(clocks.clock_control_2, 18);
    Draw();
    EXPECT_EQ(Element(kTimerSwitchA)->value, 1);
}

TEST_F(TimerGauge, SwitchBAtItsEndStepsTheClockHoursOnlyWithTheClockTimeSelected) {
    // A reference into the live counters, so the later checks see each change without reading the
    // set again.
    uint8_t(&clock)[3] = clocks.clock_counters[kClockTimeSet];
    clock[0] = 22;
    clock[1] = 59;
    clock[2] = 58;
    clocks.clock_counters[kElapsedTimeSet][0] = 5;
    // Any nonzero value will do: it lets the check below prove that the click cleared the counter.
    clocks.clock_return_b = 6;

    Click(kTimerAreaSwitchBHours, L);  // with the elapsed time shown
    EXPECT_EQ(clocks.clock_switch_b, 2);
    EXPECT_EQ(clocks.clock_return_b, 0);
    EXPECT_EQ(clock[0], 22);
    EXPECT_EQ(clocks.clock_counters[kElapsedTimeSet][0], 5);

    clocks.clock_source_selector = kClockTimeSet;
    // Put back to 1 by hand so that the next click is again a step onto 2, the only move that
    // advances the hours.
    clocks.clock_switch_b = 1;
    Click(kTimerAreaSwitchBHours, L);
    EXPECT_EQ(clock[0], 23);
    EXPECT_EQ(clock[1], 59);
    EXPECT_EQ(clock[2], 58);
    Click(kTimerAreaSwitchBHours, L);
    EXPECT_EQ(clock[0], 23) << "already at its end";
    clocks.clock_switch_b = 1;
    Click(kTimerAreaSwitchBHours, L);
    EXPECT_EQ(clock[0], 0) << "23 wraps to 0";

    // Three clicks down from 2 give 1, 0 and 0, so the click that follows goes from 0 to 1 and
    // must leave the hours alone.
    Click(kTimerAreaSwitchBDim, L);
    Click(kTimerAreaSwitchBDim, L);
    Click(kTimerAreaSwitchBDim, L);
    EXPECT_EQ(clocks.clock_switch_b, 0);
    Click(kTimerAreaSwitchBHours, L);
    EXPECT_EQ(clocks.clock_switch_b, 1);
    EXPECT_EQ(clock[0], 0) << "only the step onto the end steps the hours";
}

TEST_F(TimerGauge, ResetZeroesTheElapsedTimeWithAnyPowerAndTheFlightTimeWithout) {
    auto fill = [] {
        for (auto& set : clocks.clock_counters)
            for (uint8_t& field : set) field = 9;
    };
    auto zero = [](int set) {
        const uint8_t(&s)[3] = clocks.clock_counters[set];
        return s[0] == 0 && s[1] == 0 && s[2] == 0;
    };
    fill();
    electrical.panel_power_1_volts = 0;
    // Far below what the display needs, yet enough to make the reset act on the elapsed time
    // instead of the flight time.
    electrical.panel_power_2_volts = 5;  // any voltage at all
    Click(kTimerAreaSwitchCReset, L);
    EXPECT_EQ(clocks.clock_control_3, 1);
    EXPECT_FALSE(zero(kElapsedTimeSet)) << "hold does not reset";
    clocks.clock_return_c = 4;
    Click(kTimerAreaSwitchCReset, L);
    EXPECT_EQ(clocks.clock_control_3, 2);
    EXPECT_EQ(clocks.clock_return_c, 0);
    EXPECT_TRUE(zero(kElapsedTimeSet));
    EXPECT_FALSE(zero(kFlightTimeSet));
    EXPECT_FALSE(zero(kClockTimeSet));

    // Filled again because the first reset left the elapsed time at zero, which would hide a wrong
    // reset here.
    fill();
    electrical.panel_power_2_volts = 0;
    // The reset acts on the step onto 2, so the switch is first taken back to 1.
    Click(kTimerAreaSwitchCRun, L);
    EXPECT_EQ(clocks.clock_control_3, 1);
    Click(kTimerAreaSwitchCReset, L);
    EXPECT_TRUE(zero(kFlightTimeSet));
    EXPECT_FALSE(zero(kElapsedTimeSet));

    Click(kTimerAreaSwitchCRun, L);
    Click(kTimerAreaSwitchCRun, L);
    Click(kTimerAreaSwitchCRun, L);
    EXPECT_EQ(clocks.clock_control_3, 0);
    Draw();
    EXPECT_EQ(Element(kTimerSwitchC)->value, 0);
}

}  // namespace

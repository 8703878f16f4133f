// The transponder panel's rules through its gauge, element and mouse callbacks: the mode knob
// and its standby byte, IDENT and the reply light, the code digits, the lighting and the in-flight
// defaults.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/audio.h"
#include "aircraft/core/fsuipc_link.h"
#include "aircraft/engine_panels/lamps.h"
#include "aircraft/flight_instruments/transponder.h"
#include "tests/aircraft/fake_panel.h"
#include "tests/aircraft_pedestal/pedestal_fixture.h"

namespace {

using namespace jet;
using lamps_test::played;

constexpr uint32_t L = gauge::kMouseLeftSingle;
constexpr uint32_t R = gauge::kMouseRightSingle;
constexpr uint32_t kHeld = gauge::kMouseRepeat;
constexpr uint32_t kStandby = 0x7B91;
constexpr uint32_t kIdent = 0x7B93;
constexpr int kCodeToken = 38;
constexpr int kOnGroundToken = 60;

// Wraps the pedestal helpers for the one transponder gauge. The tests act through its callbacks
// and read the results from the shared transponder state, the elements and the log of FSUIPC
// writes.
class Transponder : public pedestal_test::PedestalTest {
protected:
    // The default state has the knob at OFF and the reply counter at 0. A zero counter means the
    // same as a fresh IDENT, so tests that need a dark reply light first have to draw until that
    // period is over.
    void SetUp() override {
        PedestalTest::SetUp();
        transponder = {};
        fake::set_var(kOnGroundToken, 1);
        Power(28);
        display_gates.pedestal_display_gate = 1;
    }
    // SetUp does not send this event. Tests of the starting position send it themselves, after
    // setting the ground variable it reads.
    static void Install() { transp_gauge.callback(&transp_gauge, gauge::kPreInstall, 0); }
    static void Draw(int frames = 1) { PedestalTest::Draw(transp_gauge, kTranspElementCount, frames); }
    static void Click(int box, uint32_t event = L) { PedestalTest::Click(transp_gauge, box, event); }
    static bool Hidden(int n) { return PedestalTest::Hidden(transp_gauge, n); }
    // The light is a single picture that is shown or hidden, so its state is the hidden flag left
    // by the last draw. A change of power or switches shows only after another draw.
    static bool ReplyLit() { return !Hidden(kTranspReplyLight); }
    // Replies reported by an outside program: the systems gauge's polls of 0x7B92 found it set.
    static void Replies(bool reported) { frame.fsuipc_7b92_idle_polls = reported ? 0 : 6; }
    // Draws until the reply counter has run out after the last IDENT (or load).
    static void PastIdentPeriod() {
        while (transponder.transponder_reply_counter < kReplyHoldDraws) Draw();
    }
};

TEST_F(Transponder, EveryModeClickClicksAndQueuesTheStandbyByteAlsoAtTheEndStops) {
    struct Step {
        int box;
        uint8_t mode;  // after the click
        uint8_t standby;
    };
    // The knob runs OFF, STBY, ON, LO SENS with a stop at both ends. The standby byte is 1 for the
    // first two and 0 for the last two. The first step and the fourth click up push against a
    // stop, where the mode stays but the click and the write still happen.
    const Step steps[] = {
        {kTranspModeDown, kTransponderOff, 1},  // already at OFF: the click, OFF kept, 1 again
        {kTranspModeUp, kTransponderStby, 1},   {kTranspModeUp, kTransponderOn, 0},
        {kTranspModeUp, kTransponderLoSens, 0}, {kTranspModeUp, kTransponderLoSens, 0},
        {kTranspModeDown, kTransponderOn, 0},   {kTranspModeDown, kTransponderStby, 1},
        {kTranspModeDown, kTransponderOff, 1},
    };
    size_t clicks = 0;
    for (const Step& s : steps) {
        Click(s.box);
        ++clicks;
        EXPECT_EQ(transponder.transponder_mode, s.mode);
        EXPECT_EQ(transponder.transponder_standby_flag, s.standby);
        expect_clicks(kCueToggleLight, clicks);
        // Queued only: the byte goes out with the next exchange, by whoever makes it.
        EXPECT_TRUE(WritesTo(kStandby).empty());
        // Reading the byte makes the exchange, so the log line after it can expect exactly one
        // write.
        EXPECT_EQ(ExchangedByte(kStandby), s.standby) << "mode " << int(s.mode);
        EXPECT_EQ(WritesTo(kStandby), std::vector<uint8_t>{s.standby});
        // The log is emptied so that the next step can again prove that nothing goes out before
        // the exchange.
        plat::standin::clear_fsuipc_log();
    }
}

TEST_F(Transponder, WithSoundsOffTheModeKnobIsSilentButStillWritesTheStandbyByte) {
    sound_enabled = 0;
    // Both clicks come before a single exchange. The queue keeps both writes in order and does not
    // merge them, so the log holds the 1 of STBY and then the 0 of ON, and the byte ends at 0.
    Click(kTranspModeUp);
    Click(kTranspModeUp);
    EXPECT_TRUE(played().empty());
    EXPECT_EQ(transponder.transponder_mode, kTransponderOn);
    EXPECT_EQ(ExchangedByte(kStandby), 0);
    EXPECT_EQ(WritesTo(kStandby), (std::vector<uint8_t>{1, 0}));
}

TEST_F(Transponder, ThePictureOnlySwitchesStepBetweenTheirStopsAndClickEveryTime) {
    struct Step {
        int box;
        uint8_t selector_a, selector_b;
        int32_t atc, test;
    };
    // Each row lists all four positions after its click, so a click that moves a neighbouring
    // switch is caught as well. Selector A stops at 0 and 3, ALT RPTG at 0 and 2, and the other
    // two toggle between 0 and 1.
    const Step steps[] = {
        {kTranspSelectorADown, 0, 0, 0, 0}, {kTranspSelectorAUp, 1, 0, 0, 0},
        {kTranspSelectorAUp, 2, 0, 0, 0},   {kTranspSelectorAUp, 3, 0, 0, 0},
        {kTranspSelectorAUp, 3, 0, 0, 0},   {kTranspAltRptgDown, 3, 0, 0, 0},
        {kTranspAltRptgUp, 3, 1, 0, 0},     {kTranspAltRptgUp, 3, 2, 0, 0},
        {kTranspAltRptgUp, 3, 2, 0, 0},     {kTranspAtcArea, 3, 2, 1, 0},
        {kTranspAtcArea, 3, 2, 0, 0},       {kTranspTestArea, 3, 2, 0, 1},
        {kTranspTestArea, 3, 2, 0, 0},
    };
    size_t clicks = 0;
    for (const Step& s : steps) {
        Click(s.box);
        // The count is the running total, so clicks against a stop have to sound too.
        expect_clicks(kCueToggleLight, ++clicks);
        EXPECT_EQ(transponder.transponder_selector_a, s.selector_a) << clicks;
        EXPECT_EQ(transponder.transponder_selector_b, s.selector_b) << clicks;
        EXPECT_EQ(transponder.transponder_switch_a, s.atc) << clicks;
        EXPECT_EQ(transponder.transponder_reply_test, s.test) << clicks;
    }
    // None of them reaches the host.
    EXPECT_TRUE(fake::panel().events.empty());
    // The exchange comes before the first draw on purpose: that draw queues the standby byte by
    // itself and would hide whether one of these switches had queued it.
    jet::fsuipc_exchange();
    EXPECT_TRUE(WritesTo(kStandby).empty());
    // The icons show the positions.
    Draw();
    EXPECT_EQ(Element(transp_gauge, kTranspSelectorA)->value, 3);
    EXPECT_EQ(Element(transp_gauge, kTranspAltRptg)->value, 2);
    EXPECT_EQ(Element(transp_gauge, kTranspAtcToggle)->value, 0);
    EXPECT_EQ(Element(transp_gauge, kTranspTestSwitch)->value, 0);
}

TEST_F(Transponder, TheHundredsKnobsStepTheCodeOnLeftAndHeldClicksAndIdentOnRightClicks) {
    Click(kTranspHundredsDown, L);
    Click(kTranspHundredsDown, kHeld);
    Click(kTranspHundredsUp, L);
    Click(kTranspHundredsUp, kHeld);
    // A fatal check, because the loop below indexes four entries.
    ASSERT_EQ(fake::panel().events.size(), 4u);
    const uint32_t ids[] = {66456, 66456, 65652, 65652};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(fake::panel().events[i].id, ids[i]);
        EXPECT_EQ(fake::panel().events[i].value, 0u);
    }
    EXPECT_TRUE(played().empty());  // the code knobs make no click

    for (int box : {kTranspHundredsDown, kTranspHundredsUp}) {
        // Five draws move the reply counter off 0, so that finding it at 0 after the right click
        // proves that IDENT restarted it.
        Draw(5);
        ASSERT_GT(transponder.transponder_reply_counter, 0);
        Click(box, R);
        EXPECT_EQ(transponder.transponder_reply_counter, 0);
        EXPECT_EQ(fake::panel().events.size(), 4u);  // IDENT sends no key event
        EXPECT_EQ(ExchangedByte(kIdent), 1);
        EXPECT_EQ(WritesTo(kIdent), std::vector<uint8_t>{1});
        plat::standin::clear_fsuipc_log();
        // The byte stays at 1 after an exchange, so it is cleared for the second box to prove its
        // own write.
        plat::standin::fsuipc_space()[kIdent] = 0;
    }
    EXPECT_TRUE(played().empty());
}

TEST_F(Transponder, AfterIdentWithoutRepliesTheReplyLightBurnsFor89PoweredDrawsThenGoesOut) {
    // With no replies reported the pattern stands still, and the light depends on the counter
    // alone.
    Replies(false);
    // The counter advances only in powered draws with TEST off, so this loop needs both conditions
    // to come to an end.
    PastIdentPeriod();
    Click(kTranspHundredsUp, R);
    // IDENT sets the counter to 0 and each powered draw adds to it. Draw 89 still shows the light,
    // draw 90 is the first dark one, and the last ten check that it stays out.
    for (int draw = 1; draw <= 100; ++draw) {
        Draw();
        EXPECT_EQ(ReplyLit(), draw <= 89) << "draw " << draw;
    }
    // Unpowered draws do not count: after a fresh IDENT, 50 dark draws and 39 powered ones the
    // light still burns, the 40th powered draw puts it out.
    Click(kTranspHundredsDown, R);
    Power(0);
    Draw(50);
    EXPECT_FALSE(ReplyLit());
    EXPECT_EQ(transponder.transponder_reply_counter, 0);
    Power(28);
    Draw(39);
    EXPECT_TRUE(ReplyLit());
    // Together with the 39 draws before, this makes 89 powered draws, the last that still shows
    // the light. The next single draw is the 90th and puts it out. The 50 dark draws have left the
    // counter at 0.
    Draw(50);
    EXPECT_TRUE(ReplyLit());
    Draw();
    EXPECT_FALSE(ReplyLit());
}

TEST_F(Transponder, TheLightBurnsAfterLoadAsAfterIdent) {
    // No IDENT is clicked here. The counter of the default state is 0 already, so the light runs
    // through the same 89 draws.
    Replies(false);
    Draw(89);
    EXPECT_TRUE(ReplyLit());
    Draw();
    EXPECT_FALSE(ReplyLit());
}

TEST_F(Transponder, ReportedRepliesMakeTheLightFlickerInTheFixedPattern) {
    Replies(false);
    // The light left over from loading has to be out first, or it would cover the dark steps of
    // the pattern.
    PastIdentPeriod();
    // Starting from 0 makes draw number and step agree in the loop below.
    ASSERT_EQ(transponder.transponder_pattern, 0);
    // The lit steps of the reply pattern.
    std::set<int> lit;
    for (int s : {1,  2,  3,  4,  11, 12, 13, 14, 15, 16, 23, 31, 37, 38, 39, 40, 41, 42,
                  43, 44, 51, 59, 60, 71, 72, 73, 74, 80, 81, 89, 90, 91, 92, 93, 94, 99})
        lit.insert(s);
    Replies(true);
    // Two whole cycles of 101 draws: steps 1..100, then 0, 1, ...
    for (int draw = 1; draw <= 202; ++draw) {
        Draw();
        // The cycle has 101 steps, 0 to 100: draw 100 is step 100, draw 101 is step 0 and draw 102
        // is step 1 again. Step 0 is not in the lit set, so the light is dark at the turn.
        const int step = draw % 101;
        ASSERT_EQ(transponder.transponder_pattern, step) << "draw " << draw;
        EXPECT_EQ(ReplyLit(), lit.count(step) == 1) << "step " << step;
    }
    // The replies stop: the pattern goes back to 0 at the next draw and stays there, dark.
    Draw(3);
    // Draw 202 ended on step 0, and the three draws since have moved the pattern to step 3, so the
    // return to 0 is a real reset and not the place where it already stood.
    Replies(false);
    Draw();
    EXPECT_EQ(transponder.transponder_pattern, 0);
    EXPECT_FALSE(ReplyLit());
    Draw(20);
    EXPECT_EQ(transponder.transponder_pattern, 0);
    EXPECT_FALSE(ReplyLit());
}

TEST_F(Transponder, TestLightsTheReplyLightOnlyWhilePoweredAndHoldsTheCounters) {
    Replies(false);
    PastIdentPeriod();
    // One draw past the period gives a dark light, so the light seen below can only come from
    // TEST.
    Draw();
    ASSERT_FALSE(ReplyLit());
    Click(kTranspTestArea);
    // TEST lights the lamp by itself and must not use up the counter or move the pattern. Ten
    // draws would show either change.
    const uint8_t counter = transponder.transponder_reply_counter;
    Draw(10);
    EXPECT_TRUE(ReplyLit());
    EXPECT_EQ(transponder.transponder_reply_counter, counter);
    EXPECT_EQ(transponder.transponder_pattern, 0);
    Power(22);  // 22 volts is not powered
    Draw();
    EXPECT_FALSE(ReplyLit());
    Power(0);
    Draw();
    EXPECT_FALSE(ReplyLit());
    // The reply light wants no lighting and no mode.
    Power(28);
    // This pair of gates turns the panel lighting off while the voltage stays, which separates the
    // light's need for power from any need for lighting.
    display_gates.pedestal_display_gate = 0;
    display_gates.global_display_gate = 1;
    Draw();
    EXPECT_EQ(transponder.transponder_mode, kTransponderOff);
    EXPECT_TRUE(ReplyLit());
    // With TEST off again the light goes out at once, since the counter had already run out before
    // the switch was used.
    Click(kTranspTestArea);
    Draw();
    EXPECT_FALSE(ReplyLit());
}

TEST_F(Transponder, TheCodeDigitsAreTheFourBcdDigitsOfTheHostCode) {
    struct Code {
        double host;
        int digits[4];
    };
    // Each hex digit of the host value is one code digit, so 0x0415 gives 0, 4, 1, 5 with the
    // leading zero kept. Values that do not fit four hex digits, below 0 or above 65535, show as
    // 0000.
    for (const Code c : {Code{0x1200, {1, 2, 0, 0}}, Code{0x7777, {7, 7, 7, 7}}, Code{0x0415, {0, 4, 1, 5}},
                         Code{0x2000, {2, 0, 0, 0}}, Code{-1.0, {0, 0, 0, 0}}, Code{70000.0, {0, 0, 0, 0}}}) {
        fake::set_var(kCodeToken, c.host);
        // Each code is drawn with and without power, as the lit and unlit digits are separate
        // elements and the unlit row has to follow the host even on a dead panel.
        for (bool lit : {false, true}) {
            Power(lit ? 28 : 0);
            // The lit digits need a mode other than OFF; at OFF the unlit row would show even with
            // power.
            transponder.transponder_mode = kTransponderOn;
            Draw();
            const int first = lit ? kTranspLitThousands : kTranspUnlitThousands;
            for (int k = 0; k < 4; ++k) {
                // A fatal check, because Draw refreshes only shown elements and a hidden digit
                // could still hold an old value.
                ASSERT_FALSE(Hidden(first + k));
                EXPECT_EQ(Element(transp_gauge, first + k)->value, c.digits[k]) << c.host << " digit " << k;
            }
        }
    }
}

TEST_F(Transponder, TheCodeWindowIsBacklitOnlyWhileLitAndTheModeIsNotOff) {
    struct Case {
        uint8_t volts;
        int32_t global_gate, pedestal_gate;
        uint8_t mode;
        bool overlay, backlit;
    };
    // The overlay needs a powered panel, the pedestal gate open and the global gate at 0. The
    // backlit window needs all of that and a mode other than OFF, so the first row has the overlay
    // without the window. The row with 22 volts is the unpowered side of the voltage rule.
    const Case cases[] = {
        {28, 0, 1, kTransponderOff, true, false}, {28, 0, 1, kTransponderStby, true, true},
        {28, 0, 1, kTransponderOn, true, true},   {28, 0, 1, kTransponderLoSens, true, true},
        {28, 0, 0, kTransponderOn, false, false}, {28, 1, 1, kTransponderOn, false, false},
        {22, 0, 1, kTransponderOn, false, false}, {0, 0, 1, kTransponderStby, false, false},
    };
    for (const Case& c : cases) {
        Power(c.volts);
        display_gates.global_display_gate = c.global_gate;
        display_gates.pedestal_display_gate = c.pedestal_gate;
        transponder.transponder_mode = c.mode;
        Draw();
        EXPECT_EQ(Hidden(kTranspOverlay), !c.overlay)
            << int(c.volts) << c.global_gate << c.pedestal_gate << int(c.mode);
        EXPECT_EQ(Hidden(kTranspCodeWindow), !c.backlit);
        // The lit and unlit digits swap places, so one complete row shows in every case and the
        // two never overlap.
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(Hidden(kTranspLitThousands + k), !c.backlit);
            EXPECT_EQ(Hidden(kTranspUnlitThousands + k), c.backlit);
        }
        // The knob picture follows the mode in the dark cases too.
        EXPECT_EQ(Element(transp_gauge, kTranspModeKnob)->value, c.mode);
    }
}

TEST_F(Transponder, EveryInFlightPreInstallSetsStbyAndAltRptgOne) {
    fake::set_var(kOnGroundToken, 0);
    // The first in-flight install finds both switches at 0 and raises them to 1. The second one,
    // further down, has to lower them from 2 to 1, so the values are set outright and not as a
    // minimum.
    Install();
    EXPECT_EQ(transponder.transponder_mode, kTransponderStby);
    EXPECT_EQ(transponder.transponder_selector_b, 1);
    // Turned to ON and ALT RPTG 2, the panel reloaded in flight: back to STBY and 1.
    Click(kTranspModeUp);
    Click(kTranspAltRptgUp);
    Install();
    EXPECT_EQ(transponder.transponder_mode, kTransponderStby);
    EXPECT_EQ(transponder.transponder_selector_b, 1);
    // On the ground a reload keeps what the crew set.
    Click(kTranspModeUp);
    Click(kTranspAltRptgUp);
    fake::set_var(kOnGroundToken, 1);
    Install();
    EXPECT_EQ(transponder.transponder_mode, kTransponderOn);
    EXPECT_EQ(transponder.transponder_selector_b, 2);
    // Selector A was not touched by any click, and neither the in-flight nor the ground installs
    // moved it.
    EXPECT_EQ(transponder.transponder_selector_a, 0);
}

TEST_F(Transponder, TheStandbyByteFollowsTheKnobFromTheFirstDrawAfterEachPreInstall) {
    // At load the knob is at OFF: the host learns it at the first draw.
    fake::set_var(kOnGroundToken, 1);
    // Pre-install only arms the write. The exchange right after it sends nothing, and the byte is
    // queued by the first draw.
    Install();
    jet::fsuipc_exchange();
    EXPECT_TRUE(WritesTo(kStandby).empty());
    Draw();
    EXPECT_EQ(ExchangedByte(kStandby), 1);
    // Three more draws and one more exchange would bring out any repeated write, yet the log still
    // holds the single 1.
    Draw(3);
    jet::fsuipc_exchange();
    EXPECT_EQ(WritesTo(kStandby), std::vector<uint8_t>{1});  // once, not at every draw
    // Turned to ON on the ground; a reload in flight goes to STBY and writes it.
    Click(kTranspModeUp);
    Click(kTranspModeUp);
    // STBY and ON were clicked, so the byte is 0 before the reload. The 1 found later therefore
    // comes from the new install.
    EXPECT_EQ(ExchangedByte(kStandby), 0);
    fake::set_var(kOnGroundToken, 0);
    Install();
    // Clearing between the install and the draw drops the writes of the earlier clicks and leaves
    // only what the first draw queues.
    plat::standin::clear_fsuipc_log();
    Draw();
    EXPECT_EQ(ExchangedByte(kStandby), 1);
    EXPECT_EQ(WritesTo(kStandby), std::vector<uint8_t>{1});
}

// The events go straight to the callbacks, past the event mask that the Click helper checks, so
// each callback has to turn down foreign events by itself.
TEST_F(Transponder, ClicksOtherThanTheirOwnDoNothing) {
    for (int box : {kTranspModeDown, kTranspModeUp, kTranspSelectorAUp, kTranspAtcArea, kTranspTestArea,
                    kTranspAltRptgUp})
        for (uint32_t event : {R, kHeld, uint32_t{gauge::kMouseWheelUp}})
            transp_gauge.mouse[box].callback(nullptr, event);
    // The hundreds knobs take left, right and held clicks, so only the wheel events are foreign to
    // them.
    for (int box : {kTranspHundredsDown, kTranspHundredsUp})
        for (uint32_t event : {uint32_t{gauge::kMouseWheelUp}, uint32_t{gauge::kMouseWheelDown}})
            transp_gauge.mouse[box].callback(nullptr, event);
    EXPECT_EQ(transponder.transponder_mode, kTransponderOff);
    EXPECT_EQ(transponder.transponder_selector_a, 0);
    EXPECT_EQ(transponder.transponder_switch_a, 0);
    EXPECT_EQ(transponder.transponder_reply_test, 0);
    EXPECT_EQ(transponder.transponder_selector_b, 0);
    EXPECT_TRUE(played().empty());
    EXPECT_TRUE(fake::panel().events.empty());
    // Queued bytes appear in the log only after an exchange. No frame is drawn before it, as a
    // first draw would queue the standby byte and spoil the check.
    jet::fsuipc_exchange();
    EXPECT_TRUE(WritesTo(kStandby).empty());
    EXPECT_TRUE(WritesTo(kIdent).empty());
}

}  // namespace

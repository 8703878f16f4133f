// The `pdcs` gauge's pre-draw pass on the module's own state with a recording panel-services table:
// defaults, power, ticks, the self-test sweep, every mode's EPR limit, the speed target, V REF, the
// temperature page and the bugs, with both EPR gauges drawn after it as on a panel. Until the
// display unit exists, the tests set its mode, pages, engaged flags and entries themselves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "aircraft/autoflight/pdcs.h"
#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/elements.h"
#include "aircraft/core/host_link.h"
#include "aircraft/engine_panels/epr.h"
#include "tests/aircraft/fake_panel.h"

namespace {

// Counted in hundredths, so 214 is an EPR of 2.14. The bug drums start here and step down one
// hundredth a frame, which makes the walk to 1.00 take 114 frames.
constexpr int kLoadReference = 214;  // the EPR gauges' own reference at load

// Drives the module's global state directly: a test writes inputs into `jet::` structs, the pdcs
// words or the fake host variables, runs `pass()` or `frame()`, and reads the words and results
// back. `pass()` runs the computer alone, while `frame()` also draws both EPR gauges, so needle
// and drum checks need `frame()`. Many tests begin with one bare `pass()` so that the first-pass
// defaults are in place before they write their own values.
class PdcsPass : public ::testing::Test {
protected:
    // The state is cleared before the fake panel and the power are set up, so nothing from an
    // earlier test leaks in. Variant 17 is the default engine, and the takeoff, climb and
    // go-around figures below hold for it unless a test picks another variant.
    void SetUp() override {
        reset();
        fake::install();
        power(true);
        jet::electrical.instrument_bus_1_volts = 28;
        jet::electrical.instrument_bus_2_volts = 28;
        jet::options.engine_variant = 17;
    }
    void TearDown() override { reset(); }
    // The state lives in globals that outlast a test, so the aircraft state, the results, the pass
    // bookkeeping and the EPR gauges' own data are each put back. Tests that loop over engine
    // variants call this again for every row and must then repeat `fake::install()` and
    // `power(true)`.
    static void reset() {
        jet::reset_aircraft_state();
        jet::pdcs_results = {};
        jet::pdcs_pass = {};
        jet::epr_gauges = {};
    }

    static void power(bool on) { jet::electrical.panel_power_1_volts = on ? 28 : 0; }
    // Returns a reference to the shared word array, so an assignment through `w()` changes what
    // the next pass reads.
    static auto& w() { return jet::pdcs.pdcs_state; }
    static void pass(int n = 1) {
        for (int i = 0; i < n; ++i) jet::pdcs_gauge.callback(&jet::pdcs_gauge, gauge::kPreDraw, 0);
    }
    // One panel frame: the computer, then both EPR gauges.
    static void frame(int n = 1) {
        // The computer runs first, so the needles drawn in the same frame already show the bug it
        // has just moved. With the gauges ahead of the computer they would lag by one frame.
        for (int i = 0; i < n; ++i) {
            pass();
            jet::epr_1_gauge.callback(&jet::epr_1_gauge, gauge::kPreDraw, 0);
            jet::epr_2_gauge.callback(&jet::epr_2_gauge, gauge::kPreDraw, 0);
        }
    }
    // A missing element or callback gives NAN, which equals nothing, so the calling expectation
    // fails with a readable message instead of the test crashing on a null pointer.
    static double epr_element(int engine, int32_t n) {
        gauge::GaugeHeader& g = engine == 0 ? jet::epr_1_gauge : jet::epr_2_gauge;
        gauge::Element* e = jet::find_list_element(g.elements, n);
        return e != nullptr && e->callback != nullptr ? e->callback(e) : NAN;
    }
    // Puts the three drum digits back together as hundredths: drums showing 2, 1 and 3 read 213.
    // The drums run behind the needle, so this can differ from the reference needle for many
    // frames.
    static double reference_readout(int engine) {
        return epr_element(engine, jet::kEprBugOnesDrum) * 100 +
               epr_element(engine, jet::kEprBugTenthsDrum) * 10 +
               epr_element(engine, jet::kEprBugHundredthsDrum);
    }
    static void host_var(jet::HostVar var, double value) { fake::set_var(var, value); }

    // The display unit's part: mode, page shown and page engaged.
    static void select(int32_t mode, int32_t page, int32_t active = -1) {
        w()[jet::kPdcsMode] = mode;
        w()[jet::kPdcsShownPage] = page;
        if (active >= 0) w()[jet::kPdcsActivePage] = active;
    }
    // Passes until the speed target step's tick comes round (it acts once in 11 passes).
    static int passes_to_speed_tick() {
        for (int n = 1; n <= 11; ++n) {
            pass();
            if (jet::pdcs_pass.pdcs_tick == 5) return n;
        }
        return -1;
    }
    static std::string text(const jet::PdcsResultText& t) { return t.data(); }
};

// ---------------------------------------------------------------- first pass, power, ticks

TEST_F(PdcsPass, TheFirstPassSetsTheDefaultsAndTheEntryFields) {
    jet::options.fuel_metric = 1;
    EXPECT_EQ(w()[jet::kPdcsSpeedBug], 0);
    pass();
    EXPECT_EQ(w()[jet::kPdcsEpr1Drive], 1);
    EXPECT_EQ(w()[jet::kPdcsEpr2Drive], 1);
    EXPECT_EQ(w()[jet::kPdcsSpeedDrive], 1);
    EXPECT_EQ(w()[jet::kPdcsSpeedTarget], 440);
    EXPECT_EQ(w()[jet::kPdcsSpeedBug], 440);
    // EPR words are whole hundredths, so 100 stands for 1.00. Bug and target start equal, and
    // nothing moves until a mode step writes a new target.
    for (int word : {jet::kPdcsEpr1Bug, jet::kPdcsEpr1Target, jet::kPdcsEpr2Bug, jet::kPdcsEpr2Target})
        EXPECT_EQ(w()[word], 100) << word;
    EXPECT_EQ(w()[jet::kPdcsWeightsInKilograms], 1);
    EXPECT_EQ(w()[jet::kPdcsTakeoffFullEngaged], 1);
    EXPECT_EQ(w()[jet::kPdcsTakeoffReducedEngaged], 1);

    const jet::PdcsState& s = jet::pdcs;
    struct Field {
        const char* text;
        const char* want;
        double value;
        double want_value;
    };
    // Each entry field holds its text and its number side by side, and the defaults must set both.
    // A field awaiting an entry shows question marks and holds -999, so a caller can tell it from
    // a real zero such as the wind's.
    const Field fields[] = {
        {s.takeoff_oat_c.text, "???", static_cast<double>(s.takeoff_oat_c.value), -999},
        {s.takeoff_oat_f.text, "???", static_cast<double>(s.takeoff_oat_f.value), -999},
        {s.reduced_oat_c.text, "???", static_cast<double>(s.reduced_oat_c.value), -999},
        {s.reduced_oat_f.text, "???", static_cast<double>(s.reduced_oat_f.value), -999},
        {s.d_elev.text, "????", static_cast<double>(s.d_elev.value), -999},
        {s.res_alt.text, "???", s.res_alt.value, -999},
        {s.zfw.text, "????", s.zfw.value, -999},
        {s.index.text, "30", static_cast<double>(s.index.value), 30},
        {s.below_fl.text, "100", static_cast<double>(s.below_fl.value), 100},
        {s.max_ias.text, "250", static_cast<double>(s.max_ias.value), 250},
        {s.climb_manual_ias.text, "280", static_cast<double>(s.climb_manual_ias.value), 280},
        {s.climb_manual_mach.text, "700", static_cast<double>(s.climb_manual_mach.value), 700},
        {s.cruise_manual_ias.text, "320", static_cast<double>(s.cruise_manual_ias.value), 320},
        {s.cruise_manual_mach.text, "740", static_cast<double>(s.cruise_manual_mach.value), 740},
        {s.wind.text, "   0", static_cast<double>(s.wind.value), 0},
    };
    for (const Field& f : fields) {
        EXPECT_STREQ(f.text, f.want);
        EXPECT_EQ(f.value, f.want_value) << f.want;
    }

    // Only the first pass: later passes leave the fields as the crew made them.
    jet::pdcs.index.value = 45;
    jet::options.fuel_metric = 0;
    pass(3);
    EXPECT_EQ(jet::pdcs.index.value, 45);
    EXPECT_EQ(w()[jet::kPdcsWeightsInKilograms], 1);
}

// The callback must ignore the other services: had one of them run the pass, the defaults flag
// would be set, the speed bug would stand at 440 and host variables would have been looked up.
TEST_F(PdcsPass, OnlyThePreDrawRunsThePass) {
    for (int32_t service : {gauge::kPreInstall, gauge::kPreInitialize, gauge::kPreUpdate, gauge::kPreKill})
        jet::pdcs_gauge.callback(&jet::pdcs_gauge, service, 0);
    EXPECT_EQ(jet::pdcs_pass.pdcs_defaults_set, 0);
    EXPECT_EQ(w()[jet::kPdcsSpeedBug], 0);
    EXPECT_TRUE(fake::panel().lookups.empty());
    EXPECT_EQ(jet::pdcs_gauge.mouse[0].type, gauge::MouseRectType::End);
}

// Defaults come before the power check within a pass. The two takeoff flags are therefore set to 1
// and cleared again in the same pass, while drives, speed target and entry fields keep their
// defaults.
TEST_F(PdcsPass, WithoutPowerTheFirstPassStillSetsTheDefaultsButNoPageStaysEngaged) {
    power(false);
    pass();
    EXPECT_EQ(w()[jet::kPdcsEpr1Drive], 1);
    EXPECT_EQ(w()[jet::kPdcsSpeedTarget], 440);
    EXPECT_EQ(w()[jet::kPdcsTakeoffFullEngaged], 0);
    EXPECT_EQ(w()[jet::kPdcsTakeoffReducedEngaged], 0);
    EXPECT_EQ(jet::pdcs.takeoff_oat_c.value, jet::kPdcsNotEntered);
}

// Needle and drums move differently. The needle takes the bug's 1.00 at once, while the drums
// start at 214 and count down by one: 213 after the first frame and 100 after 113 more. The last
// five frames check that the drums stop there and do not run past.
TEST_F(PdcsPass, BothReferencesWalkToOneWhileThePdcsDrivesThem) {
    frame();
    for (int engine = 0; engine < 2; ++engine) {
        EXPECT_EQ(epr_element(engine, jet::kEprReferenceNeedle), 100) << engine;
        EXPECT_EQ(reference_readout(engine), kLoadReference - 1) << engine;
    }
    frame(kLoadReference - 100 - 1);
    for (int engine = 0; engine < 2; ++engine) EXPECT_EQ(reference_readout(engine), 100) << engine;
    frame(5);
    for (int engine = 0; engine < 2; ++engine) {
        EXPECT_EQ(reference_readout(engine), 100) << engine;
        EXPECT_EQ(epr_element(engine, jet::kEprReferenceNeedle), 100) << engine;
    }
}

// The counter has eleven values, 0 to 10: the tenth pass gives 10 and the eleventh wraps it to 0.
// Without power it holds its value, so it goes on from 1 when the panel is live again.
TEST_F(PdcsPass, TheBlinkCounterRunsWhilePoweredAndStandbyPageTwoIsNoted) {
    for (int n = 1; n <= 10; ++n) {
        pass();
        EXPECT_EQ(w()[jet::kPdcsBlinkCounter], n);
    }
    pass();
    EXPECT_EQ(w()[jet::kPdcsBlinkCounter], 0);
    pass();
    EXPECT_EQ(w()[jet::kPdcsBlinkCounter], 1);
    power(false);
    pass(3);
    EXPECT_EQ(w()[jet::kPdcsBlinkCounter], 1);

    EXPECT_EQ(w()[jet::kPdcsStandbySeen], 0);
    select(jet::kPdcsStandby, jet::kPdcsSelfTestPage);
    pass();
    EXPECT_EQ(w()[jet::kPdcsStandbySeen], 0) << "without power";
    power(true);
    pass();
    EXPECT_EQ(w()[jet::kPdcsStandbySeen], 1);
    // Leaving the page must not clear the note. While the panel is powered it stays set, and the
    // pass after a power loss clears it.
    select(jet::kPdcsStandby, 0);
    pass();
    EXPECT_EQ(w()[jet::kPdcsStandbySeen], 1) << "set once, kept while powered";
}

// Separates what a power loss wipes from what it keeps. The words 64 to 74 and the standby note go
// to zero, while entries, results, mode, page words and the blink counter survive.
TEST_F(PdcsPass, APowerLossDropsTheEngagedFlagsButKeepsEntriesResultsAndPages) {
    pass();
    select(jet::kPdcsTakeoff, jet::kPdcsFullPage, jet::kPdcsFullPage);
    jet::pdcs.takeoff_oat_c.value = 15;
    pass();
    ASSERT_EQ(w()[jet::kPdcsEpr1Target], 215);
    // Every word in the block is set by hand, so a word that the power loss failed to clear would
    // show up by its number.
    for (int word = 64; word <= 74; ++word) w()[word] = 1;
    w()[jet::kPdcsStandbySeen] = 1;
    w()[jet::kPdcsBlinkCounter] = 4;

    power(false);
    pass();
    for (int word = 64; word <= 74; ++word) EXPECT_EQ(w()[word], 0) << word;
    EXPECT_EQ(w()[jet::kPdcsStandbySeen], 0);
    EXPECT_EQ(w()[jet::kPdcsShownPage], jet::kPdcsFullPage);
    EXPECT_EQ(w()[jet::kPdcsActivePage], jet::kPdcsFullPage);
    EXPECT_EQ(w()[jet::kPdcsMode], jet::kPdcsTakeoff);
    EXPECT_EQ(w()[jet::kPdcsBlinkCounter], 4);
    EXPECT_EQ(jet::pdcs.takeoff_oat_c.value, 15);
    EXPECT_DOUBLE_EQ(jet::pdcs_results.takeoff_epr_full[0], 2.15);
    EXPECT_EQ(text(jet::pdcs_results.takeoff_epr_full_text[0]), "2.15");
    // Nothing engaged any more: the takeoff page's targets fall back to 1.00.
    EXPECT_EQ(w()[jet::kPdcsEpr1Target], 100);
}

// The work is shared out over eleven passes, ten numbered ticks and one idle pass, written here as
// a dash. Starting from reset the first pass has tick 1, so tick 0 comes last in the round. Tests
// that count passes to a given step rely on this sequence.
TEST_F(PdcsPass, TheTicksComeRoundOnceInElevenPasses) {
    std::string seen;
    for (int n = 0; n < 22; ++n) {
        pass();
        const int tick = jet::pdcs_pass.pdcs_tick;
        seen += tick == jet::kPdcsNoTick ? '-' : static_cast<char>('0' + tick);
    }
    EXPECT_EQ(seen, "123456789-0123456789-0");
}

// ---------------------------------------------------------------- self test

TEST_F(PdcsPass, TheSelfTestSweepsTheSpeedTargetDownAndTheEprTargetsUpAndBack) {
    pass();  // defaults
    select(jet::kPdcsStandby, jet::kPdcsSelfTestPage);
    w()[jet::kPdcsSelfTestDone] = 1;

    // Down by 1 a pass from 440 to 110, and the EPR targets up from 100 to 260 on the way.
    for (int n = 1; n <= 160; ++n) {
        pass();
        ASSERT_EQ(w()[jet::kPdcsSpeedTarget], 440 - n);
        ASSERT_EQ(w()[jet::kPdcsEpr1Target], 100 + n);
        ASSERT_EQ(w()[jet::kPdcsEpr2Target], 100 + n);
    }
    // The EPR targets turn above 259 and run back down to 100, then up again.
    for (int n = 1; n <= 160; ++n) {
        pass();
        ASSERT_EQ(w()[jet::kPdcsEpr1Target], 260 - n);
        ASSERT_EQ(w()[jet::kPdcsEpr2Target], 260 - n);
    }
    // This is the 321st sweep pass, one beyond a full EPR swing, so the EPR targets are already
    // rising again at 101. The speed target has fallen without a break to 119, and nine more
    // passes bring it to 110.
    pass();
    EXPECT_EQ(w()[jet::kPdcsEpr1Target], 101);
    EXPECT_EQ(w()[jet::kPdcsSpeedTarget], 440 - 321);
    pass(9);
    ASSERT_EQ(w()[jet::kPdcsSpeedTarget], 110);
    // Below 111 the speed target turns: it waits at 110 for the speed step's tick, which puts it
    // back at 440; it stands there for a pass and runs down again.
    int waited = 0;
    // The limit of 12 keeps a speed target that never turns from hanging the test. Counting the
    // defaults pass, 110 is reached on pass 331, which has tick 1, so the wait for tick 5 is four
    // passes here; eleven is the longest it could be.
    while (w()[jet::kPdcsSpeedTarget] == 110 && waited < 12) {
        pass();
        ++waited;
    }
    EXPECT_LE(waited, 11);
    EXPECT_EQ(jet::pdcs_pass.pdcs_tick, 5);
    EXPECT_EQ(w()[jet::kPdcsSpeedTarget], 440);
    pass();
    EXPECT_EQ(w()[jet::kPdcsSpeedTarget], 440);
    pass();
    EXPECT_EQ(w()[jet::kPdcsSpeedTarget], 439);
}

// The target falls by 1 a pass and the bug can move 3, so the bug stays on the target all the way
// down. When the target jumps back to 440 the bug has already moved from 110 to 113, which shows
// that the bug step runs after the speed step in the same pass.
TEST_F(PdcsPass, TheSpeedBugFollowsTheSweepThreeKnotsAPass) {
    pass();
    select(jet::kPdcsStandby, jet::kPdcsSelfTestPage);
    w()[jet::kPdcsSelfTestDone] = 1;
    pass(330);
    ASSERT_EQ(w()[jet::kPdcsSpeedTarget], 110);
    EXPECT_EQ(w()[jet::kPdcsSpeedBug], 110);
    passes_to_speed_tick();
    ASSERT_EQ(w()[jet::kPdcsSpeedTarget], 440);
    EXPECT_EQ(w()[jet::kPdcsSpeedBug], 113);
}

// After 200 sweep passes the EPR targets have gone up 160 and back down 40, to 220. One pass with
// the self test cleared moves neither target but forgets the direction, so the next sweep pass
// gives 221 and not 219. The speed target simply carries on from 240 to 239.
TEST_F(PdcsPass, ClearingTheSelfTestResetsTheSweepDirections) {
    pass();
    select(jet::kPdcsStandby, jet::kPdcsSelfTestPage);
    w()[jet::kPdcsSelfTestDone] = 1;
    pass(200);  // the EPR targets are on their way down
    ASSERT_EQ(w()[jet::kPdcsEpr1Target], 220);
    w()[jet::kPdcsSelfTestDone] = 0;
    pass();
    EXPECT_EQ(w()[jet::kPdcsEpr1Target], 220) << "no sweep without the self test";
    w()[jet::kPdcsSelfTestDone] = 1;
    pass();
    EXPECT_EQ(w()[jet::kPdcsEpr1Target], 221) << "up again";
    EXPECT_EQ(w()[jet::kPdcsSpeedTarget], 440 - 201);
}

// The done word alone must not start the sweep. Twenty passes are more than one round of ticks, so
// a target that moved on any single tick would be noticed.
TEST_F(PdcsPass, TheSweepRunsInStandbyOnly) {
    pass();
    select(jet::kPdcsCruise, 16);
    w()[jet::kPdcsSelfTestDone] = 1;
    pass(20);
    EXPECT_EQ(w()[jet::kPdcsEpr1Target], 100);
    EXPECT_EQ(w()[jet::kPdcsSpeedTarget], 440);
}

// ---------------------------------------------------------------- takeoff

TEST_F(PdcsPass, TakeoffFullAt15DegreesAndSeaLevelGivesBothTargets215) {
    pass();
    select(jet::kPdcsTakeoff, jet::kPdcsFullPage, jet::kPdcsFullPage);
    jet::pdcs.takeoff_oat_c.value = 15;
    jet::air.pressure_altitude_ft = 0.0;
    frame();
    EXPECT_EQ(w()[jet::kPdcsEpr1Target], 215);
    EXPECT_EQ(w()[jet::kPdcsEpr2Target], 215);
    for (int e = 0; e < 2; ++e) {
        EXPECT_DOUBLE_EQ(jet::pdcs_results.takeoff_epr_full[e], 2.15);
        EXPECT_EQ(text(jet::pdcs_results.takeoff_epr_full_text[e]), "2.15");
    }
    // Both bugs and both gauges' reference needles walk up to it, 3 a pass.
    EXPECT_EQ(w()[jet::kPdcsEpr1Bug], 103);
    EXPECT_EQ(epr_element(0, jet::kEprReferenceNeedle), 103);
    EXPECT_EQ(epr_element(1, jet::kEprReferenceNeedle), 103);
    // After 38 frames the bug has moved 38 x 3 = 114 hundredths, to 214. The next step is cut to 1
    // so that it lands on 215 without overshooting.
    frame(37);
    EXPECT_EQ(w()[jet::kPdcsEpr1Bug], 214);
    frame();
    EXPECT_EQ(w()[jet::kPdcsEpr1Bug], 215);
    EXPECT_EQ(w()[jet::kPdcsEpr2Bug], 215);
    EXPECT_EQ(epr_element(0, jet::kEprReferenceNeedle), 215);
    EXPECT_EQ(epr_element(1, jet::kEprReferenceNeedle), 215);
    // The drums follow far more slowly than the bug's three hundredths a frame, and at first they
    // run down towards the low needle before they come back up, so they get extra frames to
    // settle.
    frame(120);
    EXPECT_EQ(reference_readout(0), 215);
    EXPECT_EQ(reference_readout(1), 215);
}

// With no temperature there is no limit to compute, so the targets must stay as they are and not
// fall back to 1.00. The two targets differ, so writing one engine's value to the other would
// show. Twelve passes cover a whole round of ticks.
TEST_F(PdcsPass, AnOatNotEnteredChangesNothing) {
    pass();
    select(jet::kPdcsTakeoff, jet::kPdcsFullPage);
    w()[jet::kPdcsEpr1Target] = 180;
    w()[jet::kPdcsEpr2Target] = 181;
    pass(12);
    EXPECT_EQ(w()[jet::kPdcsEpr1Target], 180);
    EXPECT_EQ(w()[jet::kPdcsEpr2Target], 181);
    EXPECT_EQ(jet::pdcs_results.takeoff_epr_full[0], jet::kPdcsNotComputed);
    EXPECT_EQ(text(jet::pdcs_results.takeoff_epr_full_text[0]), "    ");
    select(jet::kPdcsTakeoff, jet::kPdcsReducedPage);
    pass();
    EXPECT_EQ(w()[jet::kPdcsEpr1Target], 180);
    EXPECT_EQ(jet::pdcs_results.takeoff_epr_reduced[0], jet::kPdcsNotComputed);
}

// Computing a limit and sending it to the targets are separate steps. The shown page still works
// out 2.15, but with neither flag set the targets go to 1.00 in place of the limit.
TEST_F(PdcsPass, AnEnteredOatWithNeitherTakeoffPageEngagedGivesOne) {
    pass();
    select(jet::kPdcsTakeoff, jet::kPdcsFullPage);
    w()[jet::kPdcsTakeoffFullEngaged] = 0;
    w()[jet::kPdcsTakeoffReducedEngaged] = 0;
    w()[jet::kPdcsEpr1Target] = 180;
    w()[jet::kPdcsEpr2Target] = 180;
    jet::pdcs.takeoff_oat_c.value = 15;
    pass();
    EXPECT_EQ(w()[jet::kPdcsEpr1Target], 100);
    EXPECT_EQ(w()[jet::kPdcsEpr2Target], 100);
    EXPECT_DOUBLE_EQ(jet::pdcs_results.takeoff_epr_full[0], 2.15) << "the page still shows its limit";
}

// Each takeoff page computes its own result when shown, but the targets follow the flags. FULL is
// cleared first because the defaults engage both pages and FULL would otherwise win once its OAT
// is entered.
TEST_F(PdcsPass, TheReducedPageEngagedTakesTheReducedLimit) {
    pass();
    select(jet::kPdcsTakeoff, jet::kPdcsReducedPage, jet::kPdcsReducedPage);
    w()[jet::kPdcsTakeoffFullEngaged] = 0;
    jet::pdcs.reduced_oat_c.value = 30;
    jet::air.pressure_altitude_ft = 2000.0;
    pass();
    // These two checks guard the table indexes used below: row 0 holds the altitudes and column 0
    // the temperatures. Should the table's layout change, the test stops here and not on a
    // puzzling EPR value.
    ASSERT_EQ(jet::kTakeoff17[13][0], 30.0);
    ASSERT_EQ(jet::kTakeoff17[0][4], 2000.0);
    EXPECT_DOUBLE_EQ(jet::pdcs_results.takeoff_epr_reduced[1], jet::kTakeoff17[13][4]);
    EXPECT_EQ(w()[jet::kPdcsEpr1Target], 214);
    EXPECT_EQ(w()[jet::kPdcsEpr2Target], 214);
    EXPECT_EQ(jet::pdcs_results.takeoff_epr_full[0], jet::kPdcsNotComputed) << "page 3 was not shown";
    // FULL engaged with its OAT entered takes precedence, on either page.
    w()[jet::kPdcsTakeoffFullEngaged] = 1;
    jet::pdcs.takeoff_oat_c.value = 15;
    select(jet::kPdcsTakeoff, jet::kPdcsFullPage);
    pass();
    EXPECT_EQ(w()[jet::kPdcsEpr1Target], 220);
    // The reduced page is shown and its result is still 2.14, yet the targets stay at FULL's 220.
    // The page on display does not decide which limit is flown while both flags are set.
    select(jet::kPdcsTakeoff, jet::kPdcsReducedPage);
    pass();
    EXPECT_EQ(w()[jet::kPdcsEpr1Target], 220);
    EXPECT_DOUBLE_EQ(jet::pdcs_results.takeoff_epr_reduced[0], 2.14);
}

TEST_F(PdcsPass, AnErrorPageKeepsTheTemperatureTakenLastAndComputesNoResult) {
    pass();
    select(jet::kPdcsTakeoff, jet::kPdcsFullPage);
    jet::pdcs.takeoff_oat_c.value = 15;
    pass();
    ASSERT_EQ(w()[jet::kPdcsEpr1Target], 215);
    select(jet::kPdcsTakeoff, 4);  // the crew typed 60 C: its error page
    jet::pdcs.takeoff_oat_c.value = 60;
    pass();
    EXPECT_DOUBLE_EQ(jet::pdcs_results.takeoff_epr_full[0], 2.15);
    EXPECT_EQ(w()[jet::kPdcsEpr1Target], 215);
}

TEST_F(PdcsPass, TakeoffLimitsOfEachVariant) {
    struct Case {
        int variant;
        int oat_c;
        double altitude_ft;
        int32_t target;
    };
    const Case cases[] = {
        {17, 15, 0, 215},    {17, 15, 3000, 220}, {17, 15, -1000, 209}, {15, 15, 0, 210},
        {15, 15, 1000, 213}, {15, 15, 9000, 214}, {9, -40, -100, 196},  // capped at 1.96 below 0 ft
        {9, -40, 0, 201},    {9, 15, 500, 201},   {9, 40, 2500, 211},   // 1.91 raised to 2.11
        {9, 45, 6000, 196},  {9, 50, 6000, 181},
    };
    // Results, entries and targets survive from pass to pass, so each variant starts from a full
    // reset. Otherwise a row that computed nothing could pass on the value left by the row before.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "JT8D-" << c.variant << " " << c.oat_c << " C " << c.altitude_ft << " ft");
        reset();
        fake::install();
        power(true);
        jet::options.engine_variant = static_cast<uint8_t>(c.variant);
        pass();
        select(jet::kPdcsTakeoff, jet::kPdcsFullPage);
        jet::pdcs.takeoff_oat_c.value = c.oat_c;
        jet::air.pressure_altitude_ft = c.altitude_ft;
        pass();
        EXPECT_EQ(w()[jet::kPdcsEpr1Target], c.target);
        EXPECT_EQ(w()[jet::kPdcsEpr2Target], c.target);
    }
}

// Temperature and altitude beyond the table are pulled in to 53.9 C and 9999 ft before the lookup.
// The expected value therefore comes from a lookup with those inputs, not from 60 C and 12000 ft.
TEST_F(PdcsPass, TakeoffInputsAreHeldToTheTables) {
    pass();
    select(jet::kPdcsTakeoff, jet::kPdcsFullPage);
    jet::air.pressure_altitude_ft = 12000.0;
    jet::pdcs.takeoff_oat_c.value = 60;
    pass();
    const double hot = jet::pdcs_results.takeoff_epr_full[0];
    EXPECT_DOUBLE_EQ(hot, jet::bracket_lookup(jet::kTakeoff17, 53.9, 9999.0).value);
    EXPECT_DOUBLE_EQ(jet::pdcs_pass.clamped_temperature, 53.9);
    EXPECT_DOUBLE_EQ(jet::pdcs_pass.clamped_altitude_ft, 9999.0);
}

// ---------------------------------------------------------------- climb and engine-out

TEST_F(PdcsPass, ClimbAt15DegreesAnd10000FeetGives207WhenEngaged) {
    pass();
    select(jet::kPdcsClimb, jet::kPdcsEconClimbPage);
    jet::air.total_air_temperature = 15.0;
    jet::air.pressure_altitude_ft = 10000.0;
    w()[jet::kPdcsEpr1Target] = 150;
    pass();
    EXPECT_DOUBLE_EQ(jet::pdcs_results.climb_epr, 2.07);
    EXPECT_EQ(text(jet::pdcs_results.climb_epr_text), "2.07");
    EXPECT_EQ(w()[jet::kPdcsEpr1Target], 150) << "the climb page is not engaged";
    w()[jet::kPdcsClimbEngaged] = 1;
    pass();
    EXPECT_EQ(w()[jet::kPdcsEpr1Target], 207);
    EXPECT_EQ(w()[jet::kPdcsEpr2Target], 207);
    w()[jet::kPdcsClimbEngaged] = 0;
    w()[jet::kPdcsEngineOutEngaged] = 1;
    select(jet::kPdcsEngineOut, 21);
    jet::air.pressure_altitude_ft = 37000.0;
    pass();
    EXPECT_EQ(w()[jet::kPdcsEpr1Target], 206);
}

TEST_F(PdcsPass, TheDash9sClimbCapsAndEngineOutAdditions) {
    jet::options.engine_variant = 9;
    struct Case {
        int32_t mode;
        double tat_c;
        double altitude_ft;
        int32_t target;
    };
    const Case cases[] = {
        {jet::kPdcsClimb, 15, 500, 186},         // the pair value under the caps
        {jet::kPdcsClimb, -35, 500, 198},        // 2.08 capped at 1.98 below 1000 ft
        {jet::kPdcsClimb, -35, 4500, 208},       // under the 2.20 cap
        {jet::kPdcsEngineOut, 15, 10000, 200},   // 1.86 + 0.14
        {jet::kPdcsEngineOut, -35, 1500, 204},   // 2.04 + 0.05, capped again at 2.04
        {jet::kPdcsEngineOut, -20, 25000, 203},  // 2.04 - 0.01 above 20000 ft
        {jet::kPdcsEngineOut, 15, -1500, 186},   // -1000 ft in the table: the band does not apply
        {jet::kPdcsClimb, 60, 30000, 164},       // 49.9 C: near the 50 C pair
    };
    // The rows share one state without a reset. The climb flag is set for every row and is enough
    // to let the engine-out limit through to the targets as well; the engine-out flag stays unset
    // here.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.tat_c << " C " << c.altitude_ft << " ft");
        pass();
        select(c.mode, 9);
        w()[jet::kPdcsClimbEngaged] = 1;
        jet::air.total_air_temperature = c.tat_c;
        jet::air.pressure_altitude_ft = c.altitude_ft;
        pass();
        EXPECT_EQ(w()[jet::kPdcsEpr1Target], c.target);
        EXPECT_EQ(w()[jet::kPdcsEpr2Target], c.target);
    }
}

// ---------------------------------------------------------------- cruise

TEST_F(PdcsPass, CruiseLrcAt37000FeetAnd65000PoundsGives176) {
    pass();
    select(jet::kPdcsCruise, jet::kPdcsLrcCruisePage, jet::kPdcsLrcCruisePage);
    jet::air.altitude_ft = 37000.0;
    jet::mirrors.gross_weight_lb = 65000.0;
    pass();
    EXPECT_EQ(jet::pdcs_results.cruise_epr, 176);
    EXPECT_EQ(text(jet::pdcs_results.cruise_epr_text), "1.76");
    EXPECT_EQ(w()[jet::kPdcsEpr1Target], 176);
    EXPECT_EQ(w()[jet::kPdcsEpr2Target], 176);
}

// Shown page and engaged page are compared on each pass. ECON shown with LRC engaged computes 224
// for the display but leaves the target at 150. Once the manual page is both shown and engaged,
// its 226 goes through.
TEST_F(PdcsPass, CruiseTargetsFollowOnlyTheEngagedPage) {
    pass();
    select(jet::kPdcsCruise, jet::kPdcsEconCruisePage, jet::kPdcsLrcCruisePage);
    jet::air.altitude_ft = 37000.0;
    jet::mirrors.gross_weight_lb = 115000.0;
    w()[jet::kPdcsEpr1Target] = 150;
    pass();
    EXPECT_EQ(jet::pdcs_results.cruise_epr, 224) << "ECON: Mach 0.74";
    EXPECT_EQ(w()[jet::kPdcsEpr1Target], 150);
    // On the manual page an entered Mach of 0.69 counts as 0.70.
    select(jet::kPdcsCruise, jet::kPdcsManualCruisePage, jet::kPdcsManualCruisePage);
    jet::pdcs.cruise_manual_mach.value = 690;
    pass();
    EXPECT_EQ(jet::pdcs_results.cruise_epr, 226);
    EXPECT_EQ(w()[jet::kPdcsEpr1Target], 226);
    // At or below 23000 ft the bands are knots: ECON's 320 knots at 10000 ft and 115000 lb.
    select(jet::kPdcsCruise, jet::kPdcsEconCruisePage, jet::kPdcsEconCruisePage);
    jet::air.altitude_ft = 10000.0;
    pass();
    EXPECT_EQ(jet::pdcs_results.cruise_epr, jet::kCruise[3][28][1]);
    // A page without a cruise speed works out nothing.
    select(jet::kPdcsCruise, jet::kPdcsTemperaturePage, jet::kPdcsTemperaturePage);
    jet::air.altitude_ft = 37000.0;
    pass();
    EXPECT_EQ(jet::pdcs_results.cruise_epr, jet::kCruise[3][28][1]);
}

// ---------------------------------------------------------------- go-around and V REF

TEST_F(PdcsPass, TheLimitPageWorksOutTheGoAroundEprAndTheReferenceSpeeds) {
    pass();
    select(jet::kPdcsGoAround, jet::kPdcsLimitPage, jet::kPdcsLimitPage);
    jet::air.outside_air_temperature = 18.0;
    jet::air.pressure_altitude_ft = 0.0;
    jet::air.gross_weight_klb = 70.0;
    w()[jet::kPdcsEpr1Target] = 150;
    pass();
    EXPECT_DOUBLE_EQ(jet::pdcs_results.takeoff_epr_full[0], 2.13);
    EXPECT_EQ(text(jet::pdcs_results.takeoff_epr_full_text[1]), "2.13");
    EXPECT_EQ(w()[jet::kPdcsEpr1Target], 150) << "takeoff FULL and REDUCED are still engaged";
    // The 40-flap line used further down gives 106.5 at 70 thousand pounds, which fits the stored
    // 106. The speeds are whole knots and depend on the weight in thousands of pounds, not on the
    // temperature.
    EXPECT_EQ(jet::pdcs_results.v_ref_40, 106);
    EXPECT_EQ(jet::pdcs_results.v_ref_30, 109);
    EXPECT_EQ(jet::pdcs_results.v_ref_15, 115);

    w()[jet::kPdcsTakeoffFullEngaged] = 0;
    w()[jet::kPdcsTakeoffReducedEngaged] = 0;
    pass();
    EXPECT_EQ(w()[jet::kPdcsEpr1Target], 100) << "nothing engaged";
    w()[jet::kPdcsCruiseEngaged] = 1;
    w()[jet::kPdcsEpr1Target] = 150;
    pass();
    EXPECT_EQ(w()[jet::kPdcsEpr1Target], 150) << "cruise engaged keeps its target";
    w()[jet::kPdcsGoAroundEngaged] = 1;
    jet::air.pressure_altitude_ft = 2000.0;
    jet::air.gross_weight_klb = 100.0;
    pass();
    EXPECT_EQ(w()[jet::kPdcsEpr1Target], 217);
    EXPECT_EQ(w()[jet::kPdcsEpr2Target], 217);
    EXPECT_EQ(jet::pdcs_results.v_ref_40, 128);  // 30 x 0.725 + 106.5 = 128.25
    EXPECT_EQ(jet::pdcs_results.v_ref_30, 132);
    EXPECT_EQ(jet::pdcs_results.v_ref_15, 138);
}

TEST_F(PdcsPass, GoAroundLimitsOfTheOtherVariants) {
    struct Case {
        int variant;
        double oat_c;
        double altitude_ft;
        int32_t target;
    };
    const Case cases[] = {
        {9, 15, 6000, 200},
        {9, 15, 500, 198},  // capped at 1.98 below 1000 ft
        {9, 50, 6000, 180},
        {9, 15, -100, 193},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "JT8D-" << c.variant << " " << c.oat_c << " C " << c.altitude_ft << " ft");
        reset();
        fake::install();
        power(true);
        jet::options.engine_variant = static_cast<uint8_t>(c.variant);
        pass();
        select(jet::kPdcsGoAround, jet::kPdcsLimitPage);
        w()[jet::kPdcsGoAroundEngaged] = 1;
        jet::air.outside_air_temperature = c.oat_c;
        jet::air.pressure_altitude_ft = c.altitude_ft;
        pass();
        EXPECT_EQ(w()[jet::kPdcsEpr1Target], c.target);
    }
    // The -15's go-around table ends at 3850 ft: higher up it reads 3849 ft.
    reset();
    fake::install();
    power(true);
    jet::options.engine_variant = 15;
    pass();
    select(jet::kPdcsGoAround, jet::kPdcsLimitPage);
    jet::air.outside_air_temperature = 18.0;
    jet::air.pressure_altitude_ft = 8000.0;
    pass();
    EXPECT_DOUBLE_EQ(jet::pdcs_results.takeoff_epr_full[0],
                     jet::bracket_lookup(jet::kGoAround15, 18.0, 3849.0).value);
}

// ---------------------------------------------------------------- hold

TEST_F(PdcsPass, HoldAt37000FeetAnd72500PoundsGives180) {
    pass();
    select(jet::kPdcsHold, jet::kPdcsHoldPage, jet::kPdcsHoldPage);
    jet::air.pressure_altitude_ft = 37000.0;
    jet::mirrors.gross_weight_lb = 72500.0;
    w()[jet::kPdcsEpr1Target] = 150;
    pass();
    EXPECT_EQ(jet::pdcs_results.hold_epr, 180);
    EXPECT_EQ(text(jet::pdcs_results.hold_epr_text), "1.80");
    EXPECT_EQ(w()[jet::kPdcsEpr1Target], 150) << "hold not engaged";
    w()[jet::kPdcsHoldEngaged] = 1;
    // Emptied first, so that the lookup found below must come from the next pass and cannot be
    // left over from an earlier one.
    fake::panel().lookups.clear();
    pass();
    EXPECT_EQ(w()[jet::kPdcsEpr1Target], 180);
    EXPECT_EQ(w()[jet::kPdcsEpr2Target], 180);
    EXPECT_NE(std::find(fake::panel().lookups.begin(), fake::panel().lookups.end(), 74),
              fake::panel().lookups.end());
    jet::mirrors.gross_weight_lb = 70000.0;
    pass();
    EXPECT_EQ(w()[jet::kPdcsEpr1Target], 178);
}

// ---------------------------------------------------------------- temperature page

TEST_F(PdcsPass, TheTemperaturePageTakesOneValueATick) {
    pass();
    host_var(jet::HostVar::kOutsideAirCelsius, -20.0);
    host_var(jet::HostVar::kStandardAirCelsius, -24.5);
    host_var(jet::HostVar::kTotalAirTemperature256thCelsius, -12.8 / 256.0);
    host_var(jet::HostVar::kMach20480ths, 0.8 * 20480.0);
    // Up to the pass before tick 0, then onto the page.
    while (jet::pdcs_pass.pdcs_pass_counter != 10) pass();
    select(jet::kPdcsStandby, jet::kPdcsTemperaturePage);
    const jet::PdcsResults& r = jet::pdcs_results;
    pass();  // tick 0
    EXPECT_EQ(r.isa_deviation, 4);
    EXPECT_EQ(r.tat_c, 0);
    pass();  // tick 1
    EXPECT_EQ(r.tat_c, -12);
    EXPECT_EQ(r.sat_c, 0);
    pass();
    EXPECT_EQ(r.sat_c, -20);
    EXPECT_EQ(r.sat_f, 0);
    pass();
    // Worked out from the stored whole degrees: -20 x 1.8 + 32 = -4.
    EXPECT_EQ(r.sat_f, -4);
    EXPECT_EQ(r.tas_kt, 0);
    pass();
    // sqrt((-12 + 273) / 1.128) x 39 x 0.8 = 474.6
    EXPECT_EQ(r.tas_kt, 474);

    host_var(jet::HostVar::kMach20480ths, 2.0 * 20480.0);
    host_var(jet::HostVar::kTotalAirTemperature256thCelsius, 500.0 / 256.0);
    // Eleven passes run each tick once, and the new TAT is stored at tick 1 before TAS is computed
    // at tick 4. The formula then gives about 1616 knots, well above the limit.
    pass(11);
    EXPECT_EQ(r.tas_kt, 999) << "shown at most 999";

    // Off the page nothing is read.
    select(jet::kPdcsStandby, 0);
    host_var(jet::HostVar::kOutsideAirCelsius, 10.0);
    pass(11);
    EXPECT_EQ(r.sat_c, -20);
}

// ---------------------------------------------------------------- speed target

TEST_F(PdcsPass, EconClimbFlies280KnotsAndTheBelowLevelSpeedUnderIt) {
    pass();
    select(jet::kPdcsClimb, jet::kPdcsEconClimbPage, jet::kPdcsEconClimbPage);
    w()[jet::kPdcsClimbEngaged] = 1;
    jet::air.indicated_airspeed_raw = 250.0;
    jet::mirrors.fsuipc_in_35a0 = 0.625;
    host_var(jet::HostVar::kAltitudeFeet, 15000.0);
    ASSERT_GT(passes_to_speed_tick(), 0);
    EXPECT_EQ(w()[jet::kPdcsMachAsKnots], 280);
    EXPECT_EQ(w()[jet::kPdcsSpeedTarget], 280);
    EXPECT_DOUBLE_EQ(jet::pdcs_results.mach_airspeed_ratio, 0.0025);
    EXPECT_DOUBLE_EQ(jet::pdcs_results.mach_target, 0.7);
    host_var(jet::HostVar::kAltitudeFeet, 9000.0);
    pass(11);
    EXPECT_EQ(w()[jet::kPdcsSpeedTarget], 250);
}

TEST_F(PdcsPass, EachClimbAndCruisePageHasItsMachAndSpeedLimit) {
    pass();
    jet::air.indicated_airspeed_raw = 250.0;
    jet::mirrors.fsuipc_in_35a0 = 0.625;  // 400 knots a Mach
    host_var(jet::HostVar::kAltitudeFeet, 30000.0);
    jet::pdcs.climb_manual_mach.value = 760;
    jet::pdcs.climb_manual_ias.value = 290;
    jet::pdcs.cruise_manual_mach.value = 780;
    jet::pdcs.cruise_manual_ias.value = 300;
    struct Case {
        int32_t page;
        int32_t mach_knots;
        int32_t target;
    };
    // At 400 knots a Mach, the manual climb page's 0.760 gives 304, held to its entered 290, and
    // the manual cruise page's 0.780 gives 312, held to 300. The climb rows run in cruise mode as
    // well, so the page and not the mode picks the Mach and the limit here.
    const Case cases[] = {
        {jet::kPdcsEconClimbPage, 280, 280},   {jet::kPdcsRateClimbPage, 288, 288},
        {jet::kPdcsManualClimbPage, 304, 290}, {jet::kPdcsEconCruisePage, 296, 296},
        {jet::kPdcsLrcCruisePage, 288, 288},   {jet::kPdcsManualCruisePage, 312, 300},
    };
    for (const Case& c : cases) {
        select(jet::kPdcsCruise, c.page, c.page);
        pass(11);
        EXPECT_EQ(w()[jet::kPdcsMachAsKnots], c.mach_knots) << c.page;
        EXPECT_EQ(w()[jet::kPdcsSpeedTarget], c.target) << c.page;
    }
}

// The conversion divides by a ratio of Mach to airspeed, so it has no usable answer when either is
// zero. The step then keeps the earlier 265 knots, and the speed target goes on using it instead
// of an infinite or undefined number.
TEST_F(PdcsPass, OnTheGroundTheMachSpeedKeepsItsLastValue) {
    pass();
    select(jet::kPdcsClimb, jet::kPdcsEconClimbPage, jet::kPdcsEconClimbPage);
    host_var(jet::HostVar::kAltitudeFeet, 15000.0);
    w()[jet::kPdcsMachAsKnots] = 265;
    pass(11);
    EXPECT_EQ(w()[jet::kPdcsMachAsKnots], 265);
    EXPECT_EQ(w()[jet::kPdcsSpeedTarget], 265);
    jet::mirrors.fsuipc_in_35a0 = 0.3;  // Mach without airspeed
    pass(11);
    EXPECT_EQ(w()[jet::kPdcsMachAsKnots], 265);
}

// The engaged page is left on ECON climb in the takeoff part, yet the target is 210, so takeoff
// mode overrides that page's speed. Ten passes after tick 5 the tick is 4, so a value of 300
// written by hand survives until the eleventh.
TEST_F(PdcsPass, TakeoffAndHoldFly210Knots) {
    pass();
    select(jet::kPdcsTakeoff, jet::kPdcsFullPage, jet::kPdcsEconClimbPage);
    const int n = passes_to_speed_tick();
    ASSERT_GT(n, 0);
    EXPECT_EQ(w()[jet::kPdcsSpeedTarget], 210);
    w()[jet::kPdcsSpeedTarget] = 300;
    pass(10);
    EXPECT_EQ(w()[jet::kPdcsSpeedTarget], 300) << "only at the tick";
    pass();
    EXPECT_EQ(w()[jet::kPdcsSpeedTarget], 210);

    select(jet::kPdcsHold, jet::kPdcsHoldPage, jet::kPdcsHoldPage);
    w()[jet::kPdcsSpeedTarget] = 300;
    pass(11);
    EXPECT_EQ(w()[jet::kPdcsSpeedTarget], 210);
}

// ---------------------------------------------------------------- bugs

TEST_F(PdcsPass, TheSpeedBugMovesThreeKnotsAPassOntoItsTarget) {
    pass();
    struct Case {
        int32_t from;
        int32_t to;
        std::vector<int32_t> steps;
    };
    const Case cases[] = {
        {440, 430, {437, 434, 431, 430}},  // 10 knots away: four passes
        {200, 202, {202}},
        {200, 200, {200}},
        {150, 160, {153, 156, 159, 160}},
    };
    for (const Case& c : cases) {
        w()[jet::kPdcsSpeedBug] = c.from;
        w()[jet::kPdcsSpeedTarget] = c.to;
        std::vector<int32_t> seen;
        for (size_t i = 0; i < c.steps.size(); ++i) {
            pass();
            seen.push_back(w()[jet::kPdcsSpeedBug]);
        }
        EXPECT_EQ(seen, c.steps) << c.from << " to " << c.to;
    }
    // With the drive word at 0 the bug must stand still although its target is still 160.
    w()[jet::kPdcsSpeedDrive] = 0;
    w()[jet::kPdcsSpeedBug] = 150;
    pass();
    EXPECT_EQ(w()[jet::kPdcsSpeedBug], 150) << "left to the airspeed indicator";
}

// The limits apply to the bug and not to the target word, so a target of 95 or 300 may stay as
// written while the bug stops at 100 or 280. The repeated last value in a row checks that the bug
// rests there and does not swing around it.
TEST_F(PdcsPass, TheEprBugsMoveThreeAPassAndStayWithin100And280) {
    pass();
    struct Case {
        int32_t from;
        int32_t to;
        std::vector<int32_t> steps;
    };
    const Case cases[] = {
        {100, 110, {103, 106, 109, 110, 110}},
        {110, 95, {107, 104, 101, 100, 100}},   // a target of 95 holds the bug at 100
        {270, 300, {273, 276, 279, 280, 280}},  // and one above 280 at 280
        {215, 100, {212, 209, 206}},
    };
    for (const Case& c : cases) {
        // Each engine has its own bug and target words, and running every row for both catches a
        // step that moves only one or mixes them up. The needles are compared with the same list,
        // since the computer runs before the gauges in a frame.
        for (int engine = 0; engine < 2; ++engine) {
            const int bug = engine == 0 ? jet::kPdcsEpr1Bug : jet::kPdcsEpr2Bug;
            const int target = engine == 0 ? jet::kPdcsEpr1Target : jet::kPdcsEpr2Target;
            w()[bug] = c.from;
            w()[target] = c.to;
            std::vector<int32_t> seen;
            std::vector<double> needles;
            for (size_t i = 0; i < c.steps.size(); ++i) {
                frame();
                seen.push_back(w()[bug]);
                needles.push_back(epr_element(engine, jet::kEprReferenceNeedle));
            }
            EXPECT_EQ(seen, c.steps) << "engine " << engine + 1 << ": " << c.from << " to " << c.to;
            EXPECT_EQ(std::vector<double>(c.steps.begin(), c.steps.end()), needles)
                << "engine " << engine + 1;
        }
    }
}

// The toggle clears the engine's drive word, and the computer then leaves that bug alone. Engine 2
// is still driven and serves as the control: three frames at 3 each take it from 100 to 109.
TEST_F(PdcsPass, AnEprBugOnManualIsLeftToItsGauge) {
    pass();
    jet::epr_reference_toggle(0, gauge::kMouseLeftSingle);  // engine 1 to manual at 1.00
    ASSERT_EQ(w()[jet::kPdcsEpr1Drive], 0);
    w()[jet::kPdcsEpr1Bug] = 150;
    w()[jet::kPdcsEpr1Target] = 200;
    w()[jet::kPdcsEpr2Target] = 200;
    frame(3);
    EXPECT_EQ(w()[jet::kPdcsEpr1Bug], 150);
    EXPECT_EQ(w()[jet::kPdcsEpr2Bug], 109);
    // Back to the PDCS: the manual reference is saved into the bug, which then walks to the target.
    jet::epr_reference_toggle(0, gauge::kMouseLeftSingle);
    // Read from the gauge because the toggle overwrites the 150 typed into the bug with the
    // gauge's manual reference. The walk to 200 must start from that value, so the needle does not
    // jump when control goes back to the PDCS.
    const int32_t manual = jet::epr_gauges.epr_reference_bug[0];
    EXPECT_EQ(w()[jet::kPdcsEpr1Bug], manual);
    frame();
    EXPECT_EQ(w()[jet::kPdcsEpr1Bug], manual + 3);
    EXPECT_EQ(epr_element(0, jet::kEprReferenceNeedle), manual + 3);
}

// ---------------------------------------------------------------- result texts

TEST(PdcsResultTexts, AResultTextNeverTakesMoreThanFourCharacters) {
    struct Case {
        double epr;
        const char* text;
    };
    const Case cases[] = {
        {2.15, "2.15"},  {1.0, "1.00"},  {9.99, "9.99"},   {12.5, "9.99"},
        {1e300, "9.99"}, {-0.5, "0.00"}, {-999.0, "0.00"},
    };
    for (const Case& c : cases) {
        jet::PdcsResultText t = jet::kPdcsBlankText;
        jet::format_result_text(t, c.epr);
        EXPECT_STREQ(t.data(), c.text) << c.epr;
    }
    jet::PdcsResultText t = jet::kPdcsBlankText;
    // NaN compares false with both limits, so clamping by comparison need not catch it. The check
    // fixes the length alone and leaves the characters shown open.
    jet::format_result_text(t, std::nan(""));
    EXPECT_LE(std::strlen(t.data()), 4u);
}

}  // namespace

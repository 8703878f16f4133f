// The display unit's pages and gauge: the mode knob, the page keys, RCL, ENGAGE and the LOAD and
// TEMP keys; every page's lines; the ENGAGE light, power and lighting, the go-around page, the
// transponder's outside variables and the key cues.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "aircraft/core/audio.h"
#include "tests/aircraft_pdcs_cdu/cdu_fixture.h"

namespace {

using cdu_test::CduTest;
using lamps_test::played;
using namespace jet;

// Besides pressing keys, many tests here write the mode, page, cursor or engagement words
// directly. That reaches a state in one step, but skips what the keys would have set on the way
// there.
class CduPages : public CduTest {};

// ---------------------------------------------------------------- knob and page keys

TEST_F(CduPages, TheModeKnobSelectsEachModesFirstPageAndStopsAtItsEnds) {
    struct Step {
        const char* key;
        int32_t mode;
        int32_t page;
        const char* title;
    };
    // The steps run in one unbroken walk without Fresh(), so each starts from the mode the one
    // before it left. The first KNOB< and the second KNOB> at mode 7 must change nothing. Mode 6
    // opens on page 21, the third of its three pages, and not on 19.
    const Step steps[] = {
        {"KNOB<", 0, 0, "STANDBY   1-3"},  {"KNOB>", 1, 3, "FULL      1-2"},
        {"KNOB>", 2, 9, "ECON      1-4"},  {"KNOB>", 3, 13, "ECON      1-3"},
        {"KNOB>", 4, 16, "ECON DES  1-2"}, {"KNOB>", 5, 18, "HOLD         "},
        {"KNOB>", 6, 21, "CONT THR  3-3"}, {"KNOB>", 7, 22, "LIMIT        "},
        {"KNOB>", 7, 22, "LIMIT        "}, {"KNOB<", 6, 21, "CONT THR  3-3"},
    };
    for (const Step& s : steps) {
        Keys(s.key);
        EXPECT_EQ(w()[kPdcsMode], s.mode) << s.title;
        EXPECT_EQ(Page(), s.page) << s.title;
        EXPECT_EQ(Line(1), s.title);
        Draw();
        EXPECT_EQ(Element(pdcs_cdu_gauge, kPdcsCduKnob)->value, s.mode);
    }
}

TEST_F(CduPages, TheModeKnobDropsThePagesEngagementAsItArrives) {
    struct Case {
        const char* keys;
        int flag;
    };
    // The number of KNOB> presses is the mode number, so HOLD takes five. In the last row FULL is
    // dropped on reaching T/O, because the active page is not the FULL page; the check after the
    // loop sets it and the flag stays.
    const Case cases[] = {
        {"KNOB> KNOB>", kPdcsClimbEngaged},
        {"KNOB> KNOB> KNOB>", kPdcsCruiseEngaged},
        {"KNOB> KNOB> KNOB> KNOB> KNOB>", kPdcsHoldEngaged},
        {"KNOB> KNOB> KNOB> KNOB> KNOB> KNOB> KNOB>", kPdcsGoAroundEngaged},
        {"KNOB>", kPdcsTakeoffFullEngaged},
    };
    for (const Case& c : cases) {
        Fresh();
        w()[c.flag] = 1;
        Keys(c.keys);
        EXPECT_EQ(w()[c.flag], 0) << c.keys;
    }
    // T/O keeps FULL engaged when the FULL page is the active one.
    Fresh();
    w()[kPdcsTakeoffFullEngaged] = 1;
    w()[kPdcsActivePage] = kPdcsFullPage;
    Keys("KNOB>");
    EXPECT_EQ(w()[kPdcsTakeoffFullEngaged], 1);
}

TEST_F(CduPages, ThePageKeysStepThroughEachModesPages) {
    struct Case {
        int32_t mode;
        int32_t from;
        const char* key;
        int32_t to;
    };
    // At either end of a mode's pages the key leaves the page alone, as from 12 in CLB. The LOAD
    // pair works the same in whichever mode it was opened: 24 goes to 30 and back in STBY and in
    // CLB. DES and HOLD do not move forward from 16 and 18.
    const Case cases[] = {
        {kPdcsStandby, 0, "PAGE>", 1},
        {kPdcsStandby, 1, "PAGE>", 2},
        {kPdcsStandby, 2, "PAGE>", 2},
        {kPdcsStandby, 2, "<PAGE", 1},
        {kPdcsStandby, 0, "<PAGE", 0},
        {kPdcsTakeoff, 3, "PAGE>", 6},
        {kPdcsTakeoff, 6, "PAGE>", 6},
        {kPdcsTakeoff, 6, "<PAGE", 3},
        {kPdcsTakeoff, 3, "<PAGE", 3},
        {kPdcsClimb, 9, "PAGE>", 10},
        {kPdcsClimb, 11, "PAGE>", 12},
        {kPdcsClimb, 12, "PAGE>", 12},
        {kPdcsClimb, 12, "<PAGE", 11},
        {kPdcsClimb, 10, "<PAGE", 9},
        {kPdcsClimb, 9, "<PAGE", 9},
        {kPdcsCruise, 13, "PAGE>", 14},
        {kPdcsCruise, 14, "PAGE>", 15},
        {kPdcsCruise, 15, "PAGE>", 15},
        {kPdcsCruise, 15, "<PAGE", 14},
        {kPdcsCruise, 13, "<PAGE", 13},
        {kPdcsEngineOut, 19, "PAGE>", 20},
        {kPdcsEngineOut, 21, "PAGE>", 21},
        {kPdcsEngineOut, 21, "<PAGE", 20},
        {kPdcsEngineOut, 19, "<PAGE", 19},
        {kPdcsDescent, 16, "PAGE>", 16},
        {kPdcsHold, 18, "PAGE>", 18},
        {kPdcsStandby, 24, "PAGE>", 30},
        {kPdcsClimb, 24, "PAGE>", 30},
        {kPdcsClimb, 30, "<PAGE", 24},
        // The LOAD pages, their error pages and the TEMP page step back by their own rules in STBY and
        // CON too, never onto a page that does not exist or onto another entry's error page.
        {kPdcsStandby, 24, "<PAGE", 24},
        {kPdcsStandby, 30, "<PAGE", 24},
        {kPdcsStandby, 52, "<PAGE", 52},
        {kPdcsStandby, 29, "<PAGE", 29},
        {kPdcsEngineOut, 24, "<PAGE", 24},
        {kPdcsEngineOut, 30, "<PAGE", 24},
        {kPdcsEngineOut, 52, "<PAGE", 52},
    };
    for (const Case& c : cases) {
        Fresh();
        w()[kPdcsMode] = c.mode;
        w()[kPdcsShownPage] = c.from;
        Keys(c.key);
        EXPECT_EQ(Page(), c.to) << c.mode << " " << c.from << " " << c.key;
    }
}

TEST_F(CduPages, ThePageKeysSetTheCursorAndDropTheEngagementsTheyLeave) {
    struct Case {
        int32_t mode;
        int32_t from;
        const char* key;
        int32_t cursor;  // -1: unchanged (5)
        int flag;        // cleared by the key, -1 none
    };
    const Case cases[] = {
        {kPdcsTakeoff, 3, "PAGE>", 2, -1},
        {kPdcsTakeoff, 6, "<PAGE", 2, -1},
        {kPdcsClimb, 9, "PAGE>", -1, kPdcsClimbEngaged},
        {kPdcsClimb, 10, "PAGE>", 2, kPdcsClimbEngaged},
        {kPdcsClimb, 12, "<PAGE", 2, kPdcsClimbEngaged},
        {kPdcsClimb, 11, "<PAGE", -1, kPdcsClimbEngaged},
        {kPdcsCruise, 13, "PAGE>", 4, kPdcsCruiseEngaged},
        {kPdcsCruise, 14, "PAGE>", 2, kPdcsCruiseEngaged},
        {kPdcsCruise, 15, "<PAGE", 4, kPdcsCruiseEngaged},
        {kPdcsStandby, 24, "PAGE>", 2, kPdcsTakeoffFullEngaged},
        {kPdcsStandby, 24, "PAGE>", 2, kPdcsTakeoffReducedEngaged},
        {kPdcsStandby, 30, "<PAGE", 2, -1},
    };
    for (const Case& c : cases) {
        Fresh();
        w()[kPdcsMode] = c.mode;
        w()[kPdcsShownPage] = c.from;
        // 5 is none of the lines a key sets here, so a cursor that was left alone can be told from
        // one that was moved.
        w()[kPdcsCursorLine] = 5;
        if (c.flag >= 0) w()[c.flag] = 1;
        Keys(c.key);
        EXPECT_EQ(Cursor(), c.cursor < 0 ? 5 : c.cursor) << c.from << " " << c.key;
        if (c.flag >= 0) {
            EXPECT_EQ(w()[c.flag], 0) << c.from << " " << c.key;
        }
    }
}

TEST_F(CduPages, RecallGoesBackToTheFirstPageOfStandbyAndTakeoff) {
    SelfTest();
    // SelfTest() ends on page 0 with the self test engaged, so RCL has both a page to go back from
    // and a flag to clear.
    Keys("PAGE> PAGE> RCL");
    EXPECT_EQ(Page(), 0);
    EXPECT_EQ(w()[kPdcsSelfTestDone], 0);
    // FULL is engaged on page 3 but RCL is pressed on page 6, so the engagement must go whichever
    // of the two pages is shown.
    Keys("KNOB> CLR 1 5 ENT ENGAGE PAGE> RCL");
    EXPECT_EQ(Page(), 3);
    EXPECT_EQ(w()[kPdcsTakeoffFullEngaged], 0);
    EXPECT_EQ(w()[kPdcsTakeoffReducedEngaged], 0);
    Keys("KNOB> PAGE> RCL");
    EXPECT_EQ(Page(), 10) << "nothing to recall in CLB";
}

TEST_F(CduPages, LoadAndTempAnswerOnlyAfterTheSelfTestWasEngagedWithPower) {
    Keys("1");
    EXPECT_EQ(Page(), 0) << "no self test yet";
    // No computer pass runs while page 2 is shown, so the self test is not yet seen with power and
    // ENGAGE alone does not open LOAD.
    Keys("PAGE> PAGE> ENGAGE <PAGE <PAGE 1");
    EXPECT_EQ(Page(), 0) << "engaged, but page 2 was never drawn with power";
    Fresh();
    Keys("PAGE> PAGE>");
    Computer();
    Keys("<PAGE <PAGE 1");
    EXPECT_EQ(Page(), 0) << "page 2 seen, but the self test not engaged";
    // The pass made above while page 2 was shown still counts after leaving it, so ENGAGE now
    // completes the pair. LOAD then answers from page 1 as well as from page 0.
    Keys("PAGE> PAGE> ENGAGE <PAGE 1");
    EXPECT_EQ(Page(), 24);
    EXPECT_EQ(Cursor(), 2);
    EXPECT_EQ(Line(1), "LOAD      1-2");
    Keys("7");
    EXPECT_EQ(Page(), 52);
    EXPECT_EQ(Cursor(), 0);
    EXPECT_EQ(Line(1), "TEMP      1-2");
    // A power loss clears both: LOAD no longer answers.
    Power(0);
    // The loss has to be seen by a pass while the power is off; restoring it before the next pass
    // would leave both conditions set.
    Computer();
    Power(28);
    Computer();
    Keys("1");
    EXPECT_EQ(Page(), 52);
}

TEST_F(CduPages, WhileTypingTheLoadAndTempKeysAreDigits) {
    SelfTest();
    // With typing open, 1 and 7 go into the field as 17. Taken as LOAD and TEMP they would have
    // left the FULL page.
    Keys("KNOB> CLR 1 7 ENT");
    EXPECT_EQ(Page(), 3);
    EXPECT_EQ(pdcs.takeoff_oat_c.value, 17);
}

TEST_F(CduPages, EngageEngagesThePageShownWhenItHasSomethingToEngage) {
    struct Case {
        int32_t page;
        bool oat;  // takeoff and reduced temperatures entered
        int flag;  // -1: nothing engaged
        int32_t active;
    };
    // Pages 3 and 6 appear twice, as ENGAGE there needs a temperature. Pages 16 and 19 have
    // nothing to engage, nor has LOAD, even with both temperatures entered.
    const Case cases[] = {
        {2, false, kPdcsSelfTestDone, 0},
        {3, false, -1, 0},
        {3, true, kPdcsTakeoffFullEngaged, 3},
        {6, false, -1, 0},
        {6, true, kPdcsTakeoffReducedEngaged, 6},
        {9, false, kPdcsClimbEngaged, 9},
        {12, false, kPdcsClimbEngaged, 12},
        {13, false, kPdcsCruiseEngaged, 13},
        {15, false, kPdcsCruiseEngaged, 15},
        {16, false, -1, 0},
        {18, false, kPdcsHoldEngaged, 18},
        {19, false, -1, 0},
        {21, false, kPdcsEngineOutEngaged, 21},
        {22, false, kPdcsGoAroundEngaged, 22},
        {24, true, -1, 0},
    };
    for (const Case& c : cases) {
        Fresh();
        // Clears whatever Fresh() left in these words, so that the list gathered below holds just
        // what ENGAGE set.
        for (int word = kPdcsFirstEngagedWord; word <= kPdcsLastEngagedWord; ++word) w()[word] = 0;
        if (c.oat) pdcs.takeoff_oat_c.value = pdcs.reduced_oat_c.value = 10;
        w()[kPdcsShownPage] = c.page;
        Draw();
        // FULL and REDUCED are left out because their light shows even without a temperature, when
        // ENGAGE does nothing. Elsewhere in the table the light shows just where ENGAGE will work.
        EXPECT_EQ(Hidden(kPdcsCduEngageLight), c.flag < 0 && c.page != 3 && c.page != 6) << c.page;
        Keys("ENGAGE");
        std::vector<int32_t> engaged;
        for (int word = kPdcsFirstEngagedWord; word <= kPdcsLastEngagedWord; ++word)
            if (w()[word] != 0) engaged.push_back(word);
        // Comparing the whole list, and not the one flag, also catches a second engagement set
        // along with the expected one.
        EXPECT_EQ(engaged, c.flag < 0 ? std::vector<int32_t>{} : std::vector<int32_t>{c.flag}) << c.page;
        EXPECT_EQ(w()[kPdcsActivePage], c.active) << c.page;
        Draw();
        if (c.flag >= 0) {
            EXPECT_TRUE(Hidden(kPdcsCduEngageLight)) << c.page;
        }
    }
}

TEST_F(CduPages, EngagingOneTakeoffDropsTheOther) {
    pdcs.takeoff_oat_c.value = pdcs.reduced_oat_c.value = 10;
    Keys("KNOB> PAGE> ENGAGE");
    EXPECT_EQ(w()[kPdcsTakeoffReducedEngaged], 1);
    EXPECT_EQ(w()[kPdcsTakeoffFullEngaged], 0);
    // <PAGE goes back to FULL without dropping REDUCED, so it is the second ENGAGE that has to
    // clear it.
    Keys("<PAGE ENGAGE");
    EXPECT_EQ(w()[kPdcsTakeoffFullEngaged], 1);
    EXPECT_EQ(w()[kPdcsTakeoffReducedEngaged], 0);
    EXPECT_EQ(w()[kPdcsActivePage], 3);
}

TEST_F(CduPages, TheCruiseEngageLightShowsUntilThePageShownIsTheActiveOne) {
    Keys("KNOB> KNOB> KNOB> ENGAGE");
    Draw();
    EXPECT_TRUE(Hidden(kPdcsCduEngageLight));
    // PAGE> would clear the cruise flag, so page and flag are written directly. Page 13 is still
    // the active one while LRC is shown, and the light must go by that difference and not by the
    // flag alone.
    w()[kPdcsCruiseEngaged] = 1;  // an engagement the page key keeps
    w()[kPdcsShownPage] = kPdcsLrcCruisePage;
    Draw();
    EXPECT_FALSE(Hidden(kPdcsCduEngageLight));
}

// ---------------------------------------------------------------- the pages' lines

TEST_F(CduPages, TheFixedPagesShowTheirLines) {
    struct Case {
        int32_t page;
        std::vector<std::string> lines;
    };
    const std::string blank(13, ' ');
    // The last place tells whether a line takes an entry: IAS ends in a space on ECON and in * on
    // MANUAL, whose speeds can be typed. Unentered LOAD fields show question marks, while INDEX,
    // BELOW FL and MAX IAS start from defaults.
    const Case cases[] = {
        {0, {"STANDBY   1-3", "FW II   v1.32", blank, "   PART NO   ", "  10-61962   ", "   -047-04   "}},
        {1, {"CONFIG    2-3", "  737-200    ", "WEIGHTS   LBS", "ENGINES JT8D ", blank, "-17       -17"}},
        {2, {"SELF TEST 3-3", blank, "  VALID      ", blank, blank, blank}},
        {16, {"ECON DES  1-2", blank, "     NOT     ", " IMPLEMENTED ", blank, blank}},
        {17, {"MAN DES   2-2", blank, "     NOT     ", " IMPLEMENTED ", blank, blank}},
        {19, {"E/OUT MAX 1-3", blank, "     NOT     ", " IMPLEMENTED ", blank, blank}},
        {20, {"E/OUT LRC 2-3", blank, "     NOT     ", " IMPLEMENTED ", blank, blank}},
        {9, {"ECON      1-4", "IAS      280 ", "MACH    .700 ", "WIND       0*", "EPR          ", blank}},
        {10, {"RATE      2-4", "IAS      300 ", "MACH    .720 ", "WIND       0*", "EPR          ", blank}},
        {11, {"MANUAL    3-4", "IAS      280*", "MACH    .700*", "WIND       0*", "EPR          ", blank}},
        {12, {"EPR LIM   4-4", blank, "     EPR     ", "    LIMIT    ", blank, blank}},
        {13, {"ECON      1-3", "IAS      320 ", "MACH    .740 ", "WIND       0*", "EPR          ", blank}},
        {14, {"LRC       2-3", "IAS      300 ", "MACH    .720 ", "WIND       0*", "EPR          ", blank}},
        {15, {"MANUAL    3-3", "IAS      320*", "MACH    .740*", "WIND       0*", "EPR          ", blank}},
        {21, {"CONT THR  3-3", blank, "     EPR     ", "    LIMIT    ", "EPR          ", blank}},
        {24,
         {"LOAD      1-2", "OAT" DEG "C    ???*", "OAT" DEG "F    ???*", "D ELEV  ????*", "RES+ALT  ???*",
          "ZFW     ????*"}},
        {30, {"LOAD      2-2", "INDEX     30*", "BELOW FL 100*", blank, "MAX IAS 250* ", blank}},
    };
    for (const Case& c : cases) {
        w()[kPdcsShownPage] = c.page;
        // No line has number 0, so no line shows the cursor's < and each enterable one ends in *.
        w()[kPdcsCursorLine] = 0;
        // The line buffers are not emptied between pages, so a blank line passes only if it is
        // written as 13 spaces over the earlier page's text.
        for (int line = 1; line <= kPdcsCduLines; ++line)
            EXPECT_EQ(Line(line), c.lines[static_cast<size_t>(line - 1)]) << c.page << " line " << line;
    }
}

TEST_F(CduPages, TheConfigPageShowsTheWeightUnitAndTheEngineVariant) {
    struct Case {
        int32_t variant;
        int32_t kilograms;
        const char* weights;
        const char* engines;
    };
    for (const Case c :
         {Case{9, 0, "WEIGHTS   LBS", "-9         -9"}, Case{15, 1, "WEIGHTS   KGS", "-15       -15"},
          Case{17, 1, "WEIGHTS   KGS", "-17       -17"}}) {
        options.engine_variant = c.variant;
        w()[kPdcsWeightsInKilograms] = c.kilograms;
        w()[kPdcsShownPage] = kPdcsConfigPage;
        EXPECT_EQ(Line(3), c.weights);
        EXPECT_EQ(Line(6), c.engines);
    }
}

TEST_F(CduPages, TheResultPagesShowTheComputersTexts) {
    PdcsResults& r = pdcs_results;
    r.takeoff_epr_full_text[0] = {'2', '.', '1', '5', '\0'};
    // The second engine's text differs from the first, so a line that showed one of them twice
    // would fail.
    r.takeoff_epr_full_text[1] = {'2', '.', '1', '4', '\0'};
    r.climb_epr_text = {'1', '.', '9', '7', '\0'};
    r.cruise_epr_text = {'1', '.', '7', '6', '\0'};
    r.hold_epr_text = {'1', '.', '7', '8', '\0'};
    r.v_ref_40 = 106;
    r.v_ref_30 = 109;
    r.v_ref_15 = 115;
    struct Case {
        int32_t page;
        int line;
        const char* text;
    };
    // The takeoff pages have a text for each engine, 2.15 and 2.14. Climb, cruise and hold have
    // one text, shown on both sides. LIMIT on page 22 takes the full takeoff texts, and CONT THR
    // on page 21 the climb one.
    const Case cases[] = {
        {3, 6, "2.15     2.14"},  {9, 6, "1.97    1.97 "},
        {11, 6, "1.97    1.97 "}, {12, 6, "1.97    1.97 "},
        {21, 6, "1.97    1.97 "}, {13, 6, "1.76    1.76 "},
        {15, 6, "1.76    1.76 "}, {18, 6, "1.78    1.78 "},
        {22, 2, "V REF 40  106"}, {22, 3, "      30  109"},
        {22, 4, "      15  115"}, {22, 5, "EPR          "},
        {22, 6, "2.15     2.14"}, {18, 5, "EPR          "},
        {6, 6, "             "},  // the reduced limit not worked out yet
    };
    for (const Case& c : cases) {
        w()[kPdcsShownPage] = c.page;
        EXPECT_EQ(Line(c.line), c.text) << c.page << " line " << c.line;
    }
    // The number is set along with the texts, and the line that was blank in the table now shows
    // them.
    r.takeoff_epr_reduced[0] = 2.01;
    r.takeoff_epr_reduced_text[0] = r.takeoff_epr_reduced_text[1] = {'2', '.', '0', '1', '\0'};
    w()[kPdcsShownPage] = kPdcsReducedPage;
    EXPECT_EQ(Line(6), "2.01     2.01");
}

TEST_F(CduPages, TheHoldPageShowsTheMachOf210KnotsAtTheMachPerKnotNow) {
    struct Case {
        double mach;
        double knots;
        const char* line_2;
    };
    // Second row: 0.6 / 250 x 210 = 0.504. If either the Mach or the airspeed is zero there is no
    // ratio to use, and the page shows .320 instead.
    const Case cases[] = {
        {0.5, 300.0, "M.350 IAS 210"},  // 0.5 / 300 x 210
        {0.6, 250.0, "M.504 IAS 210"}, {0.0, 250.0, "M.320 IAS 210"},
        {0.5, 0.0, "M.320 IAS 210"},   {0.9, 50.0, "M.999 IAS 210"},  // 3.78 does not fit: held at 999
    };
    w()[kPdcsShownPage] = kPdcsHoldPage;
    for (const Case& c : cases) {
        mirrors.fsuipc_in_35a0 = c.mach;
        air.indicated_airspeed_raw = c.knots;
        EXPECT_EQ(Line(2), c.line_2) << c.mach << " " << c.knots;
    }
}

TEST_F(CduPages, TheTemperaturePageShowsItsValuesInTheirThreePlaces) {
    struct Case {
        int32_t value;
        const char* signed_place;  // "% 3d"
        const char* tas_place;     // "%3d"
    };
    // Three places hold -99 to 999, and a value outside is held at the nearer end: -150 shows -99
    // and 1500 shows 999. The text therefore keeps its width and the line its 13 characters.
    const Case cases[] = {
        {15, " 15", " 15"},  {-5, " -5", " -5"},   {0, "  0", "  0"},    {-45, "-45", "-45"},
        {120, "120", "120"}, {-150, "-99", "-99"}, {1500, "999", "999"},
    };
    w()[kPdcsShownPage] = kPdcsTemperaturePage;
    EXPECT_EQ(Line(1), "TEMP      1-2");
    for (const Case& c : cases) {
        PdcsResults& r = pdcs_results;
        // All five results get the same value, so one row checks the format of five lines.
        r.isa_deviation = r.tat_c = r.sat_c = r.sat_f = r.tas_kt = c.value;
        const std::string v = c.signed_place;
        EXPECT_EQ(Line(2), "ISA ^" DEG "C  " + v + " ") << c.value;
        EXPECT_EQ(Line(3), "TAT " DEG "C   " + v + " ") << c.value;
        EXPECT_EQ(Line(4), "SAT " DEG "C   " + v + " ") << c.value;
        EXPECT_EQ(Line(5), "SAT " DEG "F   " + v + " ") << c.value;
        EXPECT_EQ(Line(6), std::string("TAS KT   ") + c.tas_place + " ") << c.value;
    }
}

TEST_F(CduPages, AVRefThatNeedsFourPlacesIsHeldAtThreeNines) {
    // Four digits exceed the three places, so 1234 is held at 999; the minus takes a place of its
    // own, so -1234 is held at -99.
    pdcs_results.v_ref_40 = 1234;
    pdcs_results.v_ref_30 = -1234;
    w()[kPdcsShownPage] = kPdcsLimitPage;
    EXPECT_EQ(Line(2), "V REF 40  999");
    EXPECT_EQ(Line(3), "      30  -99");
}

TEST_F(CduPages, EveryLineOfEveryPageIsThirteenCharactersAndNoMore) {
    // Fields filled to their last place and texts with no terminator where the computer keeps
    // them: nothing runs past the line.
    for (auto* text : {pdcs.takeoff_oat_c.text, pdcs.takeoff_oat_f.text, pdcs.index.text})
        std::memset(text, '8', std::strlen(text));
    // Five nines fill the text and leave no terminator, so a copy that looked for one would run on
    // into the next member.
    pdcs_results.climb_epr_text = {'9', '9', '9', '9', '9'};
    // The range takes in numbers with no page of their own, where composing a line may return
    // false; those lines are skipped.
    for (int32_t page = 0; page <= 60; ++page) {
        w()[kPdcsShownPage] = page;
        for (int line = 1; line <= kPdcsCduLines; ++line) {
            PdcsCduLine out;
            // The filler leaves no terminator in the buffer, so a length of 13 shows that
            // composing the line wrote its own.
            out.fill('#');
            if (!pdcs_cdu_compose_line(line, out)) continue;
            EXPECT_EQ(std::strlen(out.data()), 13u) << page << " line " << line;
        }
    }
}

TEST_F(CduPages, APageWithoutATitleLeavesTheLineAsItWas) {
    EXPECT_EQ(Line(1), "STANDBY   1-3");
    for (int32_t page : {23, 40, 51, 53}) {
        w()[kPdcsShownPage] = page;
        EXPECT_EQ(Line(1), "STANDBY   1-3") << page;
    }
}

TEST_F(CduPages, AStringBufferShorterThanALineGetsNoMoreThanItHolds) {
    gauge::StringElement* s = String(1);
    // One byte more than the max_chars of 5 set below, for the terminator. Filled with x, it does
    // not end by itself, so the terminator must be written too.
    char small[6] = {'x', 'x', 'x', 'x', 'x', 'x'};
    char* const host_text = s->text;
    const uint32_t host_chars = s->max_chars;
    s->text = small;
    s->max_chars = 5;
    s->base.callback(&s->base);
    // The element outlives this test body and small does not, so the pointer and size go back
    // before the check.
    s->text = host_text;
    s->max_chars = host_chars;
    EXPECT_EQ(std::string(small), "STAND");
}

TEST(PdcsFormatNumber, WritesExactlyItsWidthWhateverTheValue) {
    struct Case {
        int width;
        int32_t value;
        bool blank_sign;
        const char* text;
    };
    // A width of 3 holds -99 to 999 and a width of 4 holds -999 to 9999. INT32_MIN is in the table
    // because its negative does not fit in 32 bits, so negating it to print the digits would
    // overflow.
    const Case cases[] = {
        {3, 59, false, " 59"},         {3, -5, false, " -5"},    {3, 1000, false, "999"},
        {3, -100, false, "-99"},       {3, 15, true, " 15"},     {3, 100, true, "100"},
        {3, -5, true, " -5"},          {4, -220, false, "-220"}, {4, 12345, false, "9999"},
        {4, INT32_MIN, false, "-999"}, {2, 30, false, "30"},     {2, -7, false, "-7"},
    };
    for (const Case& c : cases) {
        char out[8];
        std::memset(out, '#', sizeof out);
        pdcs_format_number(out, c.width, c.value, c.blank_sign);
        EXPECT_STREQ(out, c.text) << c.value;
        // The terminator belongs at out[width]; the # after it shows that nothing was written
        // further on.
        EXPECT_EQ(out[c.width + 1], '#') << c.value;
    }
}

// ---------------------------------------------------------------- the gauge

TEST_F(CduPages, PowerShowsTheLinesAndTheLightingNeedsThePedestalSwitch) {
    struct Case {
        uint8_t volts;
        int32_t pedestal;
        int32_t global;
        bool lines;
        bool lit;
    };
    // The lines need power alone. The lit face and knob also need the pedestal gate at 1 and the
    // global gate at 0, so either gate can put them out while the text stays.
    const Case cases[] = {
        {28, 1, 0, true, true},
        {28, 0, 0, true, false},
        {28, 1, 1, true, false},
        {0, 1, 0, false, false},
    };
    for (const Case& c : cases) {
        Fresh();
        // Pressed before the power is changed, so that the page is the same in all the rows.
        Keys("PAGE> PAGE>");  // the self-test page, whose ENGAGE light is on
        Power(c.volts);
        display_gates.pedestal_display_gate = c.pedestal;
        display_gates.global_display_gate = c.global;
        Draw();
        for (int n = kPdcsCduFirstLine; n < kPdcsCduFirstLine + kPdcsCduLines; ++n)
            EXPECT_EQ(Hidden(n), !c.lines) << int{c.volts} << " element " << n;
        // The ENGAGE light goes with the power like the lines and does not depend on the lighting
        // gates.
        EXPECT_EQ(Hidden(kPdcsCduEngageLight), !c.lines);
        EXPECT_EQ(Hidden(kPdcsCduLitFace), !c.lit);
        EXPECT_EQ(Hidden(kPdcsCduLitKnob), !c.lit);
        EXPECT_FALSE(Hidden(kPdcsCduKnob));
    }
}

TEST_F(CduPages, TheGoAroundFlagForcesTheLimitPageWithTheReferenceSpeeds) {
    Keys("KNOB> KNOB>");
    air.gross_weight_klb = 70.0;
    flight_director.go_around_flag = 1;
    Computer();  // the computer still sees the page of the display's last draw
    Draw();
    EXPECT_EQ(Page(), kPdcsLimitPage);
    EXPECT_EQ(w()[kPdcsGoAroundEngaged], 1);
    EXPECT_EQ(w()[kPdcsActivePage], kPdcsLimitPage);
    // The draw above has now brought up the LIMIT page, so this second pass can work out the
    // reference speeds for it from the 70.0 weight.
    Computer();
    EXPECT_EQ(Line(1), "LIMIT        ");
    EXPECT_EQ(Line(2), "V REF 40  106");
    EXPECT_EQ(Line(3), "      30  109");
    EXPECT_EQ(Line(4), "      15  115");
    // While the flag is set the page keys and the knob's pages give way at the next draw.
    Keys("KNOB<");
    EXPECT_EQ(Page(), kPdcsFullPage);
    Draw();
    EXPECT_EQ(Page(), kPdcsLimitPage);
    flight_director.go_around_flag = 0;
    // From T/O the knob now reaches STBY, and with the flag cleared the draw leaves that page
    // alone.
    Keys("KNOB<");
    Draw();
    EXPECT_EQ(Page(), kPdcsStandbyPage);
}

TEST_F(CduPages, TheTransponderVariablesAreBoundSetRetriedAndReleased) {
    fake::Panel& p = fake::panel();
    // Neither exists at pre-initialise: nothing is set until they appear.
    Draw();
    // 5 is a value the gauge does not write here, so the 1 read after the draw shows that it found
    // the variable. The second one is added later, to show that each is bound on its own.
    p.outside_vars["ILH_TCAS!Transponder.power"] = 5;
    Draw();
    EXPECT_EQ(p.outside_vars["ILH_TCAS!Transponder.power"], 1);
    p.outside_vars["ILH_TCAS!Transponder.lit"] = 5;
    Draw();
    EXPECT_EQ(p.outside_vars["ILH_TCAS!Transponder.lit"], 1);
    struct Case {
        uint8_t volts;
        int32_t pedestal;
        double power;
        double lit;
    };
    // 22 volts counts as no power, so the power variable is 0, while the lit one goes by the
    // pedestal gate alone and is still 1.
    for (const Case c : {Case{28, 0, 1, 0}, Case{22, 1, 0, 1}, Case{0, 0, 0, 0}, Case{28, 1, 1, 1}}) {
        Power(c.volts);
        display_gates.pedestal_display_gate = c.pedestal;
        Draw();
        EXPECT_EQ(p.outside_vars["ILH_TCAS!Transponder.power"], c.power) << int{c.volts};
        EXPECT_EQ(p.outside_vars["ILH_TCAS!Transponder.lit"], c.lit) << int{c.volts};
    }
    pdcs_cdu_gauge.callback(&pdcs_cdu_gauge, gauge::kPreKill, 0);
    EXPECT_EQ(pdcs_cdu.transponder_power_var.var_ptr, nullptr);
    EXPECT_EQ(pdcs_cdu.transponder_lit_var.var_ptr, nullptr);
}

TEST_F(CduPages, EveryKeyButTheKnobPlaysTheButtonCueWhileSoundsAreEnabled) {
    // Relies on the table order, with TURB first and the two knob halves after the last key. The
    // cue plays even for keys with nothing to do on page 0, such as ENT with no entry open.
    for (int box = kPdcsCduTurb; box < kPdcsCduKnobLeft; ++box) {
        played().clear();
        Click(pdcs_cdu_gauge, box, gauge::kMouseLeftSingle);
        expect_clicks("zk732_pdcs_button", 1);
    }
    played().clear();
    Keys("KNOB> KNOB<");
    EXPECT_TRUE(played().empty());
    sound_enabled = 0;
    Keys("CLR SEL 5");
    EXPECT_TRUE(played().empty());
}

TEST_F(CduPages, TheMouseTableHoldsEveryKeyWhereTheFaceHasIt) {
    const gauge::MouseRect* m = pdcs_cdu_gauge.mouse;
    EXPECT_EQ(m[kPdcsCduBrt].type, gauge::MouseRectType::ChildEvent);
    EXPECT_EQ(m[kPdcsCduBrt].key_event, 65913u);
    // The list ends with a marker right after the last counted rectangle, so a key added to the
    // table must come before it.
    EXPECT_EQ(m[kPdcsCduMouseCount].type, gauge::MouseRectType::End);
    struct Box {
        int index;
        int32_t x, y, width, height;
        uint32_t cursor;
    };
    // The keys sit on a grid 29 pixels apart. Key 6 is in the third digit column of the second
    // row: 161 + 2 x 29 = 219 and 105 + 29 = 134. The knob's halves meet without a gap, 49 + 33 =
    // 82, and carry different cursors.
    const Box boxes[] = {
        {kPdcsCduBrt, 213, 0, 35, 36, 5},        {kPdcsCduTurb, 3, 143, 28, 28, 5},
        {kPdcsCduEngage, 3, 179, 28, 28, 5},     {kPdcsCduSel, 161, 76, 28, 28, 5},
        {kPdcsCduClr, 190, 76, 28, 28, 5},       {kPdcsCduEnt, 219, 76, 28, 28, 5},
        {kPdcsCduKey1, 161, 105, 28, 28, 5},     {kPdcsCduKey1 + 5, 219, 134, 28, 28, 5},
        {kPdcsCduRcl, 132, 163, 28, 28, 5},      {kPdcsCduKey7 + 2, 219, 163, 28, 28, 5},
        {kPdcsCduPageBack, 132, 192, 28, 27, 5}, {kPdcsCduPageForward, 161, 192, 28, 27, 5},
        {kPdcsCduKey0, 190, 192, 28, 27, 5},     {kPdcsCduMinus, 219, 192, 28, 27, 5},
        {kPdcsCduKnobLeft, 49, 153, 33, 60, 2},  {kPdcsCduKnobRight, 82, 153, 33, 60, 1},
    };
    for (const Box& b : boxes) {
        const gauge::MouseRect& r = m[b.index];
        EXPECT_EQ(r.x, b.x) << b.index;
        EXPECT_EQ(r.y, b.y) << b.index;
        EXPECT_EQ(r.width, b.width) << b.index;
        EXPECT_EQ(r.height, b.height) << b.index;
        EXPECT_EQ(r.cursor, b.cursor) << b.index;
        EXPECT_EQ(r.event_mask, gauge::kMouseLeftSingle) << b.index;
    }
}

}  // namespace

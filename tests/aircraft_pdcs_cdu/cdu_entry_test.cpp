// The display unit's entries through its keys: typing into a field, ENT with its ranges,
// conversions and clamps, the error pages and their reasons, the cursor moves, and how typing ends.
#include <gtest/gtest.h>

#include <string>

#include "tests/aircraft_pdcs_cdu/cdu_fixture.h"

namespace {

using cdu_test::CduTest;
using namespace jet;

// Adds nothing to the fixture: its SetUp() has run Fresh(), so a test begins powered on STBY page
// 0. Table tests call Fresh() again for each row, because an entry, a cursor position or an
// engagement would otherwise carry over into the next one.
class CduEntry : public CduTest {};

TEST_F(CduEntry, TheKnobFromStandbyToTakeoffShowsTheFullPageWithTheCursorOnTheCelsiusLine) {
    EXPECT_EQ(Line(1), "STANDBY   1-3");
    Takeoff();
    EXPECT_EQ(Page(), 3);
    EXPECT_EQ(Line(1), "FULL      1-2");
    EXPECT_EQ(Line(2), "OAT" DEG "C    ??\?<");
    EXPECT_EQ(Line(3), "OAT" DEG "F    ???*");
    EXPECT_EQ(Line(5), "EPR          ");
    EXPECT_EQ(Line(6), "             ");
}

// A takeoff temperature typed on the FULL page: the text shown, both fields after ENT and their
// values. The other unit is the exact conversion rounded to the nearest degree.
TEST_F(CduEntry, ATakeoffTemperatureFillsTheOtherUnitRoundedToTheNearestDegree) {
    struct Case {
        const char* keys;
        const char* typed;  // line 2 or 3 before ENT (the cursor's marker shown)
        int32_t c;
        int32_t f;
        const char* c_text;
        const char* f_text;
    };
    const Case cases[] = {
        {"CLR 1 5", "OAT" DEG "C     15<", 15, 59, " 15", " 59"},
        {"CLR - 5", "OAT" DEG "C     -5<", -5, 23, " -5", " 23"},
        {"CLR 5 - 4", "OAT" DEG "C     54<", 54, 129, " 54", "129"},  // a minus after a digit does nothing
        {"CLR - 2 1", "OAT" DEG "C    -21<", -21, -6, "-21", " -6"},  // -5.8 F
        {"CLR 1 6", "OAT" DEG "C     16<", 16, 61, " 16", " 61"},     // 60.8 F
        {"SEL CLR 5 9", "OAT" DEG "F     59<", 15, 59, " 15", " 59"},
        {"SEL CLR - 5 8", "OAT" DEG "F    -58<", -50, -58, "-50", "-58"},
        {"SEL CLR 1 0 0", "OAT" DEG "F    100<", 38, 100, " 38", "100"},  // 37.8 C
        {"SEL CLR 1 2 2", "OAT" DEG "F    122<", 50, 122, " 50", "122"},
    };
    for (const Case& c : cases) {
        Fresh();
        Takeoff();
        Keys(c.keys);
        const bool fahrenheit = std::string(c.keys).starts_with("SEL");
        Computer();
        // Must follow the pass above, which runs the blink counter. At 0 the typed line shows its
        // <; in the blank part of the blink the text would end in a space and the comparison would
        // fail.
        w()[kPdcsBlinkCounter] = 0;
        EXPECT_EQ(Line(fahrenheit ? 3 : 2), c.typed) << c.keys;
        Keys("ENT");
        EXPECT_EQ(Page(), 3) << c.keys;
        EXPECT_EQ(pdcs.takeoff_oat_c.value, c.c) << c.keys;
        EXPECT_EQ(pdcs.takeoff_oat_f.value, c.f) << c.keys;
        EXPECT_STREQ(pdcs.takeoff_oat_c.text, c.c_text) << c.keys;
        EXPECT_STREQ(pdcs.takeoff_oat_f.text, c.f_text) << c.keys;
        EXPECT_EQ(Cursor(), fahrenheit ? 2 : 1) << c.keys;
        EXPECT_EQ(w()[kPdcsTypedLine], 0) << c.keys;
    }
}

TEST_F(CduEntry, EnteringFifteenOnTheCelsiusLineShowsFifteenAndFiftyNine) {
    Takeoff();
    Keys("CLR 1 5 ENT");
    EXPECT_EQ(Line(2), "OAT" DEG "C     15*");
    EXPECT_EQ(Line(3), "OAT" DEG "F     59*");
}

TEST_F(CduEntry, TheReducedPageTakesItsOwnTemperaturesAndLeavesTheTakeoffOnes) {
    Takeoff();
    Keys("PAGE>");
    EXPECT_EQ(Page(), 6);
    EXPECT_EQ(Line(1), "REDUCED   2-2");
    Keys("CLR 3 0 ENT");
    EXPECT_EQ(pdcs.reduced_oat_c.value, 30);
    EXPECT_EQ(pdcs.reduced_oat_f.value, 86);
    EXPECT_EQ(Line(3), "OAT" DEG "F     86*");
    EXPECT_EQ(pdcs.takeoff_oat_c.value, kPdcsNotEntered);
    EXPECT_STREQ(pdcs.takeoff_oat_c.text, "???");
}

// Out-of-range entries: the field's error page with the entry on line 3 and the reason on line 4.
TEST_F(CduEntry, AnEntryOutOfRangeShowsItsErrorPageWithItsReason) {
    struct Case {
        const char* keys;  // from STBY page 0 with the self test done
        int32_t page;
        const char* title;
        const char* line_3;
        const char* reason;
    };
    // Most rows lie just outside a limit. ZFW typed as 1 0 0 reads 10.0, since the third digit
    // goes behind the point, so it is refused as too low and not as too high.
    const Case cases[] = {
        {"KNOB> CLR 5 5 ENT", 4, "FULL      1-2", "OAT" DEG "C  55<   ", "TOO HIGH     "},
        {"KNOB> CLR - 5 1 ENT", 4, "FULL      1-2", "OAT" DEG "C -51<   ", "TOO LOW      "},
        {"KNOB> SEL CLR 1 2 3 ENT", 5, "FULL      1-2", "OAT" DEG "F 123<   ", "TOO HIGH     "},
        {"KNOB> SEL CLR - 5 9 ENT", 5, "FULL      1-2", "OAT" DEG "F -59<   ", "TOO LOW      "},
        {"KNOB> PAGE> CLR 5 5 ENT", 7, "REDUCED   2-2", "OAT" DEG "C  55<   ", "TOO HIGH     "},
        {"KNOB> PAGE> SEL CLR - 6 0 ENT", 8, "REDUCED   2-2", "OAT" DEG "F -60<   ", "TOO LOW      "},
        {"1 CLR 6 0 ENT", 25, "LOAD      1-2", "OAT" DEG "C  60<   ", "TOO HIGH     "},
        {"1 SEL CLR 1 3 0 ENT", 26, "LOAD      1-2", "OAT" DEG "F 130<   ", "TOO HIGH     "},
        {"1 SEL SEL CLR - 1 0 1 ENT", 27, "LOAD      1-2", "D ELEV -101< ", "TOO LOW      "},
        {"1 SEL SEL SEL SEL CLR 4 5 ENT", 29, "LOAD      1-2", "ZFW 45.0<    ", "TOO LOW      "},
        {"1 SEL SEL SEL SEL CLR 1 0 0 ENT", 29, "LOAD      1-2", "ZFW 10.0<    ", "TOO LOW      "},
        {"1 PAGE> CLR - 1 ENT", 31, "LOAD      2-2", "INDEX   -1*  ", "TOO LOW      "},
        {"1 PAGE> SEL CLR 5 0 1 ENT", 32, "LOAD      2-2", "BELOW FL 501*", "TOO HIGH     "},
        {"1 PAGE> SEL SEL CLR 9 9 ENT", 33, "LOAD      2-2", "MAX IAS  99* ", "TOO LOW      "},
        {"1 PAGE> SEL SEL CLR 4 4 1 ENT", 33, "LOAD      2-2", "MAX IAS 441* ", "TOO HIGH     "},
    };
    for (const Case& c : cases) {
        Fresh();
        // Needed for the rows that begin with 1, which opens LOAD only after the self test was
        // engaged under power. It ends on page 0, where the key strings start.
        SelfTest();
        Keys(c.keys);
        EXPECT_EQ(Page(), c.page) << c.keys;
        EXPECT_EQ(Line(1), c.title) << c.keys;
        EXPECT_EQ(Line(2), "INVALID      ") << c.keys;
        EXPECT_EQ(Line(3), c.line_3) << c.keys;
        EXPECT_EQ(Line(4), c.reason) << c.keys;
        EXPECT_EQ(Line(5), "             ") << c.keys;
        EXPECT_EQ(Line(6), "             ") << c.keys;
    }
}

TEST_F(CduEntry, ARefusedEntryKeepsTheValueUntilAValidOneReturnsToItsPage) {
    Takeoff();
    // 15 is entered and engaged first, so that the refusal below has an older value to keep and an
    // engagement to drop.
    Keys("CLR 1 5 ENT ENGAGE");
    ASSERT_EQ(w()[kPdcsTakeoffFullEngaged], 1);
    Keys("SEL CLR 5 5 ENT");
    ASSERT_EQ(Page(), 4);
    EXPECT_EQ(Cursor(), 3);
    // Text and value part here: the text holds the refused 55 for the error page, while the value
    // is still 15.
    EXPECT_STREQ(pdcs.takeoff_oat_c.text, " 55");
    EXPECT_EQ(pdcs.takeoff_oat_c.value, 15) << "only a valid entry is taken";
    EXPECT_EQ(w()[kPdcsTakeoffFullEngaged], 0) << "ENT on the FULL page drops the engagement first";
    // A second refusal stays; the reason follows the value refused last.
    Keys("CLR - 6 0 ENT");
    EXPECT_EQ(Page(), 4);
    EXPECT_EQ(Line(4), "TOO LOW      ");
    Keys("CLR 2 0 ENT");
    EXPECT_EQ(Page(), 3);
    EXPECT_EQ(Cursor(), 1);
    EXPECT_EQ(pdcs.takeoff_oat_c.value, 20);
    EXPECT_EQ(pdcs.takeoff_oat_f.value, 68);
}

// Valid entries on the error pages go back to their page with the cursor on the next line.
TEST_F(CduEntry, AValidEntryOnAnErrorPageReturnsToItsPageAndLine) {
    struct Case {
        const char* refuse;   // from STBY page 0 with the self test done
        const char* correct;  // on the error page
        int32_t page;
        int32_t cursor;
    };
    const Case cases[] = {
        {"KNOB> CLR 5 5 ENT", "CLR 1 0 ENT", 3, 1},
        {"KNOB> SEL CLR 1 2 3 ENT", "CLR 5 0 ENT", 3, 1},
        {"KNOB> PAGE> CLR 5 5 ENT", "CLR 1 0 ENT", 6, 1},
        {"1 CLR 6 0 ENT", "CLR 1 0 ENT", 24, 3},
        {"1 SEL CLR 1 3 0 ENT", "CLR 5 0 ENT", 24, 3},
        {"1 SEL SEL CLR - 1 0 1 ENT", "CLR 5 0 0 ENT", 24, 4},
        {"1 SEL SEL SEL SEL CLR 4 5 ENT", "CLR 6 0 ENT", 24, 6},
        {"1 PAGE> CLR - 1 ENT", "CLR 4 0 ENT", 30, 2},
        {"1 PAGE> SEL CLR 5 0 1 ENT", "CLR 2 0 0 ENT", 30, 3},
        {"1 PAGE> SEL SEL CLR 9 9 ENT", "CLR 2 5 0 ENT", 30, 1},
    };
    for (const Case& c : cases) {
        Fresh();
        SelfTest();
        Keys(c.refuse);
        // The corrections hold no SEL: CLR on the error page opens the refused field again.
        Keys(c.correct);
        EXPECT_EQ(Page(), c.page) << c.refuse;
        EXPECT_EQ(Cursor(), c.cursor) << c.refuse;
    }
}

TEST_F(CduEntry, TheLoadPagesErrorsPutTheCursorWhereTheLoadPageSays) {
    SelfTest();
    Keys("1 PAGE>");
    Keys("CLR - 1 ENT");
    EXPECT_EQ(Page(), 31);
    EXPECT_EQ(Cursor(), 1);
    Keys("CLR - 2 ENT");
    EXPECT_EQ(Cursor(), 2) << "raised again on the error page";
    EXPECT_EQ(Line(3), "INDEX   -2*  ") << "the ordinary marker: the cursor is not on line 3";
}

TEST_F(CduEntry, ZeroFuelWeightAndReservesTakeTheirPointByThemselves) {
    struct Case {
        const char* keys;  // on LOAD page 1-2
        int line;
        const char* shown;  // the line after ENT
        double res_alt;
        double zfw;
    };
    // In ZFW the point falls before the third digit, in RES+ALT before the second. With fewer
    // digits ENT adds .0, so 7 5 shows 75.0 and 2 shows 2.0. The number compared is the whole
    // part: 7 5 5 shows 75.5 beside a value of 75. The field not typed into must stay
    // kPdcsNotEntered.
    const Case cases[] = {
        {"SEL SEL SEL SEL CLR 7 5 ENT", 6, "ZFW     75.0*", kPdcsNotEntered, 75},
        {"SEL SEL SEL SEL CLR 7 5 5 ENT", 6, "ZFW     75.5*", kPdcsNotEntered, 75},
        {"SEL SEL SEL CLR 2 ENT", 5, "RES+ALT  2.0*", 2, kPdcsNotEntered},
        {"SEL SEL SEL CLR 1 5 ENT", 5, "RES+ALT  1.5*", 1, kPdcsNotEntered},
    };
    for (const Case& c : cases) {
        Fresh();
        SelfTest();
        Keys("1");
        // ASSERT ends the whole test and not just this row: without LOAD the keys would go to
        // STANDBY and the later checks would tell nothing.
        ASSERT_EQ(Page(), 24);
        Keys(c.keys);
        EXPECT_EQ(Page(), 24) << c.keys;
        Keys("SEL");  // the cursor away, so the line shows its "*"
        EXPECT_EQ(Line(c.line), c.shown) << c.keys;
        EXPECT_DOUBLE_EQ(pdcs.res_alt.value, c.res_alt) << c.keys;
        EXPECT_DOUBLE_EQ(pdcs.zfw.value, c.zfw) << c.keys;
    }
}

TEST_F(CduEntry, ThePointEntersBeforeTheThirdZfwDigit) {
    SelfTest();
    Keys("1 SEL SEL SEL SEL CLR 7 5");
    Computer();
    w()[kPdcsBlinkCounter] = 0;
    EXPECT_EQ(Line(6), "ZFW       75<");
    // No computer pass runs from here on, so the blink counter is still 0 and the < shows in both
    // comparisons.
    Keys("5");
    EXPECT_EQ(Line(6), "ZFW     75.5<");
    Keys("9");
    EXPECT_EQ(Line(6), "ZFW     75.5<") << "a full field takes no more keys";
}

TEST_F(CduEntry, SpeedsMachAndWindAreHeldInsideTheirRanges) {
    struct Case {
        const char* keys;  // from STBY page 0
        const char* line_2;
        const char* line_3;
        const char* line_4;
        int32_t cursor;
    };
    const Case cases[] = {
        {"KNOB> KNOB> PAGE> PAGE> CLR 1 9 0 ENT", "IAS      200*", "MACH    .700<", "WIND       0*", 3},
        {"KNOB> KNOB> PAGE> PAGE> CLR 3 9 9 ENT", "IAS      350*", "MACH    .700<", "WIND       0*", 3},
        {"KNOB> KNOB> PAGE> PAGE> SEL CLR 6 0 0 ENT", "IAS      280*", "MACH    .680*", "WIND       0<", 4},
        {"KNOB> KNOB> PAGE> PAGE> SEL SEL CLR - 2 5 0 ENT", "IAS      280<", "MACH    .700*", "WIND    -220*",
         2},
        {"KNOB> KNOB> KNOB> PAGE> PAGE> CLR 2 5 0 ENT", "IAS      260*", "MACH    .740<", "WIND       0*", 3},
        {"KNOB> KNOB> KNOB> PAGE> PAGE> SEL CLR 7 9 0 ENT", "IAS      320*", "MACH    .780*", "WIND       0<",
         4},
        // The minus does nothing on the speed and Mach fields.
        {"KNOB> KNOB> PAGE> PAGE> CLR - 3 0 0 ENT", "IAS      300*", "MACH    .700<", "WIND       0*", 3},
        {"KNOB> KNOB> PAGE> PAGE> SEL SEL CLR 3 0 0 0 ENT", "IAS      280<", "MACH    .700*", "WIND     220*",
         2},
    };
    for (const Case& c : cases) {
        Fresh();
        Keys(c.keys);
        EXPECT_EQ(Line(2), c.line_2) << c.keys;
        EXPECT_EQ(Line(3), c.line_3) << c.keys;
        EXPECT_EQ(Line(4), c.line_4) << c.keys;
        EXPECT_EQ(Cursor(), c.cursor) << c.keys;
    }
}

TEST_F(CduEntry, TheStoredSpeedsAreTheClampedValues) {
    // Each ENT moves on to the next line, so three entries follow one another without SEL. 800 is
    // lowered to 780, as Mach is kept in thousandths, and the wind text is padded to four places,
    // enough for -220.
    Keys("KNOB> KNOB> PAGE> PAGE> CLR 1 9 0 ENT CLR 8 0 0 ENT CLR 4 0 ENT");
    EXPECT_EQ(pdcs.climb_manual_ias.value, 200);
    EXPECT_EQ(pdcs.climb_manual_mach.value, 780);
    EXPECT_EQ(pdcs.wind.value, 40);
    EXPECT_STREQ(pdcs.wind.text, "  40");
    EXPECT_EQ(Cursor(), 2);
}

TEST_F(CduEntry, TheWindIsOneFieldOnEveryClimbAndCruisePage) {
    Keys("KNOB> KNOB> SEL CLR 3 0 ENT");
    EXPECT_EQ(Line(4), "WIND      30*");
    Keys("KNOB> PAGE>");
    EXPECT_EQ(Page(), 14);
    EXPECT_EQ(Line(4), "WIND      30<");
}

TEST_F(CduEntry, EntMarkersBlinkOnTheLineBeingTyped) {
    Takeoff();
    Keys("CLR 1");
    struct Case {
        int32_t blink;
        const char* line_2;
    };
    for (const Case c : {Case{0, "OAT" DEG "C      1<"}, Case{5, "OAT" DEG "C      1<"},
                         Case{6, "OAT" DEG "C      1 "}, Case{10, "OAT" DEG "C      1 "}}) {
        w()[kPdcsBlinkCounter] = c.blink;
        EXPECT_EQ(Line(2), c.line_2) << c.blink;
        EXPECT_EQ(Line(3), "OAT" DEG "F    ???*") << c.blink;
    }
}

TEST_F(CduEntry, TheErrorPagesEntryLineBlinksItsPointerWhileItIsRetyped) {
    Takeoff();
    Keys("CLR 5 5 ENT");
    ASSERT_EQ(Page(), 4);
    // 8 lies in the blank part of the blink, so a pointer that still shows proves that the blink
    // is tied to typing.
    w()[kPdcsBlinkCounter] = 8;
    EXPECT_EQ(Line(3), "OAT" DEG "C  55<   ") << "not being typed: no blink";
    Keys("CLR 1");
    EXPECT_EQ(Line(3), "OAT" DEG "C   1    ");
    w()[kPdcsBlinkCounter] = 2;
    EXPECT_EQ(Line(3), "OAT" DEG "C   1<   ");
}

TEST_F(CduEntry, SelectLeavingTheTypedLineGivesTheFieldItsTextBack) {
    Takeoff();
    Keys("CLR 1 5 ENT SEL");
    ASSERT_EQ(Cursor(), 2);
    Keys("CLR 3");
    EXPECT_STREQ(pdcs.takeoff_oat_c.text, "  3");
    Keys("SEL");
    EXPECT_EQ(Cursor(), 3);
    EXPECT_STREQ(pdcs.takeoff_oat_c.text, " 15");
    EXPECT_EQ(w()[kPdcsTypedLine], 0);
    // No CLR comes first, so the 4 goes into no field and ENT has nothing to take.
    Keys("4 ENT");
    EXPECT_EQ(pdcs.takeoff_oat_c.value, 15) << "typing has ended";
    EXPECT_EQ(pdcs.takeoff_oat_f.value, 59);
}

// The Part lets the keys after a page change land in the field the new page has on the typed line;
// here typing ends with the page, and the field typed into gets its text back.
TEST_F(CduEntry, TypingEndsWhenThePageNoLongerShowsTheField) {
    Takeoff();
    Keys("CLR 1 PAGE>");
    ASSERT_EQ(Page(), 6);
    EXPECT_EQ(w()[kPdcsTypedLine], 0);
    EXPECT_STREQ(pdcs.takeoff_oat_c.text, "???");
    Keys("5 ENT");
    EXPECT_STREQ(pdcs.reduced_oat_c.text, "???");
    EXPECT_EQ(pdcs.reduced_oat_c.value, kPdcsNotEntered);
    EXPECT_EQ(pdcs.takeoff_oat_c.value, kPdcsNotEntered);
}

TEST_F(CduEntry, TheModeKnobEndsTypingWithTheFieldsTextBack) {
    Takeoff();
    // 15 is entered before the second CLR, so that the text put back is an earlier entry and
    // differs from the half-typed 2.
    Keys("CLR 1 5 ENT SEL CLR 2 KNOB> KNOB<");
    EXPECT_EQ(Page(), 3);
    EXPECT_STREQ(pdcs.takeoff_oat_c.text, " 15");
    EXPECT_EQ(w()[kPdcsTypedLine], 0);
}

TEST_F(CduEntry, EnterWithNothingTypedKeepsTheField) {
    Takeoff();
    Keys("CLR 1 5 ENT SEL SEL");
    Keys("ENT");
    EXPECT_EQ(pdcs.takeoff_oat_c.value, 15);
    // CLR has emptied the text, so ENT must put 59 back and not read the empty field as a number.
    Keys("CLR ENT");
    EXPECT_EQ(Page(), 3);
    EXPECT_STREQ(pdcs.takeoff_oat_f.text, " 59");
    EXPECT_EQ(pdcs.takeoff_oat_f.value, 59);
    EXPECT_EQ(w()[kPdcsTypedLine], 0);
    // Engaged first: ENT with nothing typed leaves the engagement too.
    Keys("ENGAGE ENT CLR ENT");
    EXPECT_EQ(w()[kPdcsTakeoffFullEngaged], 1);
}

TEST_F(CduEntry, ClearAgainStartsOverFromTheTextBeforeTheFirstClear) {
    Takeoff();
    // The second CLR finds the half-typed 2 in the field. If it saved that as the text to go back
    // to, SEL would leave 2 there in place of 59.
    Keys("CLR 1 5 ENT SEL SEL CLR 2 CLR SEL");
    EXPECT_STREQ(pdcs.takeoff_oat_f.text, " 59");
}

TEST_F(CduEntry, ClearOnALineWithoutAFieldTypesNothing) {
    Takeoff();
    Keys("CLR 1 5 ENT");  // the cursor to line 1
    ASSERT_EQ(Cursor(), 1);
    Keys("CLR 2 ENT");
    EXPECT_EQ(pdcs.takeoff_oat_c.value, 15);
    EXPECT_EQ(w()[kPdcsTypedLine], 0);
}

TEST_F(CduEntry, AValidTakeoffTemperatureDropsTheEngagedTakeoff) {
    struct Case {
        const char* keys;  // with FULL engaged at 15 C, then from STBY page 0
        int32_t full;
    };
    // ENT on the FULL page drops the engagement before it checks the range; LOAD drops it when a
    // temperature is accepted. So 60 C leaves the flag at 1, and the correction to 20 clears it.
    const Case cases[] = {
        {"1 CLR 2 0 ENT", 0},              // LOAD page
        {"1 CLR 6 0 ENT", 1},              // refused: the engagement stays
        {"1 CLR 6 0 ENT CLR 2 0 ENT", 0},  // LOAD error page, then valid
        {"1 SEL CLR 9 9 ENT", 0},          // LOAD page, F
        {"1 SEL SEL CLR 5 0 0 ENT", 1},    // an elevation does not touch it
    };
    for (const Case& c : cases) {
        Fresh();
        SelfTest();
        Keys("KNOB> CLR 1 5 ENT ENGAGE KNOB<");
        ASSERT_EQ(w()[kPdcsTakeoffFullEngaged], 1);
        Keys(c.keys);
        EXPECT_EQ(w()[kPdcsTakeoffFullEngaged], c.full) << c.keys;
    }
}

TEST_F(CduEntry, TheDigitKeysTypeOnlyIntoAClearedField) {
    Takeoff();
    Keys("1 5 ENT");
    EXPECT_EQ(pdcs.takeoff_oat_c.value, kPdcsNotEntered);
    EXPECT_STREQ(pdcs.takeoff_oat_c.text, "???");
    // The key is recorded although no field took it, so last_key does not tell whether anything
    // was typed.
    EXPECT_EQ(pdcs_cdu.pdcs_key_entry.last_key, '5');
}

}  // namespace

namespace {

using cdu_test::CduTest;

// Its cases write the page and cursor straight into the state words, which reaches the error pages
// without the entries that raise them.
class CduSelect : public CduTest {};

// SEL runs along each page's entry lines; from a line outside them it starts at the first.
TEST_F(CduSelect, SelectStepsAlongThePagesEntryLines) {
    struct Case {
        int32_t page;
        int32_t from;
        int32_t to;
    };
    const Case cases[] = {
        {24, 2, 3}, {24, 6, 2}, {3, 1, 2},  {3, 2, 3},  {3, 3, 2},  {6, 3, 2},  {11, 4, 2},
        {15, 3, 4}, {9, 2, 4},  {14, 4, 4}, {30, 3, 5}, {30, 5, 2}, {30, 1, 2}, {7, 1, 3},
        {29, 2, 3}, {25, 3, 3}, {4, 2, 2},  {26, 1, 1}, {31, 2, 2}, {0, 2, 2},  {22, 5, 5},
    };
    for (const Case& c : cases) {
        Fresh();
        w()[jet::kPdcsShownPage] = c.page;
        w()[jet::kPdcsCursorLine] = c.from;
        Keys("SEL");
        EXPECT_EQ(Cursor(), c.to) << c.page << " from " << c.from;
    }
}

}  // namespace

// The left and right displays of every data-selector position with and without HOLD: a table of
// unit states and the exact texts, letters and marks shown; the texts that differ between the two
// builds; and the redraw rule (a display whose value did not change is not redrawn).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ins/computer/codes.h"
#include "ins/computer/key_dispatch.h"
#include "ins/computer/key_front.h"
#include "ins/computer/status.h"
#include "platform/standin.h"
#include "tests/ins_displays/displays_fixture.h"

namespace {

using namespace displays_test;

using Setup = void (*)(InsUnit&);

// One unit state and the two faces it must give. Setup is a plain function pointer, so a lambda in
// a table cannot capture anything and has to put its whole state into the unit.
struct RowCase {
    const char* what;
    Setup setup;
    Face left;
    Face right;
};

class Formatters : public DisplaysTest {
protected:
    // Nav resets the unit record, so no case inherits anything from the one before. The set-up has
    // to run before Show, because entering the row already writes the displays and some rows write
    // a text at that moment only. Show then sets the selector and HOLD itself, over anything the
    // set-up put there.
    void Run(uint32_t selector, bool hold, const std::vector<RowCase>& cases, uint32_t unit_id = 1) {
        for (const RowCase& c : cases) {
            SCOPED_TRACE(c.what);
            InsUnit& u = Nav(unit_id);
            c.setup(u);
            Show(u, selector, hold);
            EXPECT_EQ(FaceOf(u.LeftDisplay), c.left);
            EXPECT_EQ(FaceOf(u.RightDisplay), c.right);
        }
    }
};

// ------------------------------------------------------------ row choice and marks

TEST_F(Formatters, TheSelectorAndHoldPickTheRow) {
    // The index is the row number: two rows for a selector position, the one with HOLD second.
    // DSRTK/STS with HOLD is 7 * 2 + 1 = 15.
    const char* names[] = {"TK/GS", "TK/GS-H", "HDG/DA",    "HDG/DA-H",   "XTK/TKE",  "XTK/TKE-H",
                           "POS",   "POS-H",   "WAYPT",     "WAYPT-H",    "DIS/TIME", "DIS/TIME-H",
                           "WIND",  "WIND-H",  "DSRTK/STS", "DSRTK/STS-H"};
    InsUnit& u = Nav();
    for (uint32_t selector = 0; selector < 8; ++selector) {
        for (int hold = 0; hold < 2; ++hold) {
            Show(u, selector, hold != 0);
            const uint32_t row = selector * 2 + static_cast<uint32_t>(hold);
            EXPECT_EQ(u.DisplayModeRow, row);
            EXPECT_STREQ(DisplayRowName(static_cast<int32_t>(row)), names[row]);
        }
    }
    // TESTMODE and INPUT are chosen by name, HOLD picking their twin.
    u.HoldLight = 0;
    // The rows reached by name follow the sixteen selector rows: TESTMODE is 16 and 17, INPUT 18
    // and 19. Number 20 is the first beyond the table and has an empty name.
    SelectDisplayRow(u, kRowTestMode);
    EXPECT_EQ(u.DisplayModeRow, 16u);
    EXPECT_STREQ(DisplayRowName(16), "TESTMODE");
    // HOLD must be set before the row is selected: the argument is the same kRowTestMode both
    // times, and the light alone decides between 16 and 17.
    u.HoldLight = 1;
    SelectDisplayRow(u, kRowTestMode);
    EXPECT_EQ(u.DisplayModeRow, 17u);
    EXPECT_STREQ(DisplayRowName(19), "INPUT-H");
    EXPECT_STREQ(DisplayRowName(20), "");
}

TEST_F(Formatters, ADamagedSelectorOrRowFromASavedStateShowsTkGs) {
    InsUnit& u = Nav();
    u.GroundSpeed = 300.0;
    // The selector has positions 0 to 7. Used as it stands, 42 would give row 84, far beyond the
    // table, so the unit falls back to row 0.
    Show(u, 42);
    EXPECT_EQ(u.DisplayModeRow, 0u);
    u.DataSelector = kWind;
    // Here the row is bad and the selector is good. The row is written directly, without Show, so
    // the display run itself has to notice 99 and take the row again from the selector: 6 * 2 =
    // 12. The refresh is then counted under row 12.
    u.DisplayModeRow = 99;
    RefreshDisplays(u);
    EXPECT_EQ(u.DisplayModeRow, 12u);
    EXPECT_EQ(u.RowRefreshCounts[12][0], 1u);
}

TEST_F(Formatters, EnteringARowLightsItsMarksAndPutsTheLettersOut) {
    struct Marks {
        uint32_t selector;
        bool hold;
        uint32_t left[4];
        uint32_t right[4];
    };
    // HOLD puts the marks out for TK/GS, WIND and DSRTK/STS. The other five positions keep the
    // same marks with and without it.
    const Marks table[] = {
        {kTkGs, false, {1, 0, 1, 0}, {0, 0, 0, 0}},     {kTkGs, true, {0, 0, 0, 0}, {0, 0, 0, 0}},
        {kHdgDa, false, {1, 0, 1, 0}, {1, 0, 0, 0}},    {kHdgDa, true, {1, 0, 1, 0}, {1, 0, 0, 0}},
        {kXtkTke, false, {0, 0, 0, 1}, {1, 0, 0, 0}},   {kXtkTke, true, {0, 0, 0, 1}, {1, 0, 0, 0}},
        {kPos, false, {0, 1, 1, 0}, {0, 1, 1, 0}},      {kPos, true, {0, 1, 1, 0}, {0, 1, 1, 0}},
        {kWaypt, false, {0, 1, 1, 0}, {0, 1, 1, 0}},    {kWaypt, true, {0, 1, 1, 0}, {0, 1, 1, 0}},
        {kDisTime, false, {0, 0, 0, 0}, {0, 0, 1, 0}},  {kDisTime, true, {0, 0, 0, 0}, {0, 0, 1, 0}},
        {kWind, false, {1, 0, 0, 0}, {0, 0, 0, 0}},     {kWind, true, {0, 0, 0, 0}, {0, 0, 0, 0}},
        {kDsrtkSts, false, {1, 0, 0, 0}, {0, 0, 0, 0}}, {kDsrtkSts, true, {0, 0, 0, 0}, {0, 0, 0, 0}},
    };
    for (const Marks& m : table) {
        SCOPED_TRACE(testing::Message() << "selector " << m.selector << " hold " << m.hold);
        InsUnit& u = Nav();
        // A unit whose figures light nothing but the row's own marks: moving, wind shown,
        // every waypoint entered.
        u.GroundSpeed = 300.0;
        // 400 kt lies within the airspeed limits of both builds. Without a valid airspeed the WIND
        // row would show its "0" face, which has no marks, and the expected upper mark would be
        // missing.
        u.Sim.TrueAirspeed = 400.0;
        u.SteerValid = 1;
        u.SteerValues[2] = 12.0;
        for (uint8_t& d : u.WaypointDefined) d = 1;
        // With the marks lit beforehand, an expected 0 in the table is met only if entering the
        // row really puts that mark out.
        u.LeftDisplay.UDot1 = u.LeftDisplay.UDot2 = u.LeftDisplay.LDot1 = u.LeftDisplay.LDot2 = 1;
        u.RightDisplay.UDot1 = u.RightDisplay.UDot2 = u.RightDisplay.LDot1 = u.RightDisplay.LDot2 = 1;
        u.RightDisplay.LetterSelector = 2;
        Show(u, m.selector, m.hold);
        const Face l = FaceOf(u.LeftDisplay);
        const Face r = FaceOf(u.RightDisplay);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(l.marks[i], m.left[i]) << "left mark " << i;
            EXPECT_EQ(r.marks[i], m.right[i]) << "right mark " << i;
        }
        // POS and WAYPT are left out because their letters give the hemisphere. WIND with HOLD
        // uses the left letter for head or tail wind, so only its right letter is checked.
        if (m.selector != kPos && m.selector != kWaypt) {
            EXPECT_EQ(r.letter, 0u);
            if (m.selector != kWind || !m.hold) {
                EXPECT_EQ(l.letter, 0u);
            }
        }
    }
    InsUnit& u = Nav();
    // TESTMODE cannot be reached through the selector and so has no line in the table. Its lit
    // marks are those of the POS row.
    SelectDisplayRow(u, kRowTestMode);
    EXPECT_EQ(FaceOf(u.LeftDisplay), (Face{"88888", 0, {0, 1, 1, 0}}));
    EXPECT_EQ(FaceOf(u.RightDisplay), (Face{"888888", 0, {0, 1, 1, 0}}));
}

// ------------------------------------------------------------ TK/GS

TEST_F(Formatters, TkGsShowsHeadingBelow75KtTrackFromThereAndNeverLessThanTheHoursFigure) {
    // Angles are shown in tenths of a degree without a point, right-aligned in four places. The
    // right figure is the larger of the ground speed and the hours figure.
    Run(kTkGs, false,
        {
            {"74 kt: the heading",
             [](InsUnit& u) {
                 // The heading 123.44 is 1234.4 tenths and shows 1234. The track is set far from
                 // it, so taking the wrong source would show 2000.
                 u.GroundSpeed = 74.0;
                 u.Sim.TrueHeading = 123.44;
                 u.Track = 200.0;
             },
             {"1234", 0, {1, 0, 1, 0}},
             {"  74", 0, {0, 0, 0, 0}}},
            {"75 kt: the track",
             [](InsUnit& u) {
                 // The limit itself belongs to the track: at exactly 75 kt the heading is no
                 // longer used. The track 200.06 is 2000.6 tenths and rounds up to 2001.
                 u.GroundSpeed = 75.0;
                 u.Sim.TrueHeading = 123.44;
                 u.Track = 200.06;
             },
             {"2001", 0, {1, 0, 1, 0}},
             {"  75", 0, {0, 0, 0, 0}}},
            {"a negative track comes round",
             [](InsUnit& u) {
                 u.GroundSpeed = 451.5;
                 // A full turn is added before formatting: -10 + 360 = 350 degrees, shown as 3500.
                 u.Track = -10.0;
             },
             {"3500", 0, {1, 0, 1, 0}},
             {" 452", 0, {0, 0, 0, 0}}},
            {"on the ground: the hours figure",
             [](InsUnit& u) {
                 // 2.4 kt would round to 2, but the hours figure 7 is larger and takes its place.
                 u.GroundSpeed = 2.4;
                 u.HoursFigure = 7.0;
             },
             {"   0", 0, {1, 0, 1, 0}},
             {"   7", 0, {0, 0, 0, 0}}},
            {"a track just below 360 rounds up",
             [](InsUnit& u) {
                 u.GroundSpeed = 300.0;
                 // 359.96 degrees is 3599.6 tenths. Rounding comes after the angle is brought into
                 // range, so the text is 3600 and does not go back to 0.
                 u.Track = 359.96;
             },
             {"3600", 0, {1, 0, 1, 0}},
             {" 300", 0, {0, 0, 0, 0}}},
        });
}

// The sign is taken before rounding: -0.4 shows "0" and still lights letter 1. The figure is the
// rounded amount without its sign, -12.6 giving 13, and is held at 999999, the most that six
// places can show.
TEST_F(Formatters, TkGsWithHoldShowsTheAccelerationWithItsSignAsTheUpperLetter) {
    Run(kTkGs, true,
        {
            {"slowing",
             [](InsUnit& u) { u.AlongTrackAccel = -12.6; },
             {"", 1, {0, 0, 0, 0}},
             {"13", 0, {0, 0, 0, 0}}},
            {"gaining",
             [](InsUnit& u) { u.AlongTrackAccel = 5.4; },
             {"", 0, {0, 0, 0, 0}},
             {"5", 0, {0, 0, 0, 0}}},
            {"hardly slowing",
             [](InsUnit& u) { u.AlongTrackAccel = -0.4; },
             {"", 1, {0, 0, 0, 0}},
             {"0", 0, {0, 0, 0, 0}}},
            {"beyond the display",
             [](InsUnit& u) { u.AlongTrackAccel = -1.0e12; },
             {"", 1, {0, 0, 0, 0}},
             {"999999", 0, {0, 0, 0, 0}}},
        });
}

TEST_F(Formatters, TheAccelerationSignDoesNotRedrawTheLeftDisplay) {
    InsUnit& u = Nav();
    // A leftover character in the text makes the empty string below a proof that entering the row
    // clears it.
    u.LeftDisplay.Text[0] = '7';
    u.AlongTrackAccel = 3.0;
    Show(u, kTkGs, true);
    EXPECT_EQ(LeftText(u), "");  // the row empties it on entry
    // The count is taken after the entry, which redraws by itself. From here a change of sign
    // alone must reach the letter without moving the counter.
    const uint32_t before = u.LeftDisplay.ChangeCount[0];
    u.AlongTrackAccel = -3.0;
    RefreshDisplays(u);
    EXPECT_EQ(u.LeftDisplay.LetterSelector, 1u);
    EXPECT_EQ(u.LeftDisplay.ChangeCount[0], before);
}

// ------------------------------------------------------------ HDG/DA

TEST_F(Formatters, HdgDaShowsTheHeadingAndTheDriftWithItsSide) {
    // Unlike the acceleration letter, the side letter follows the rounded figure: a drift of 0.4
    // shows a bare "0". HOLD changes nothing here, so one table serves both rows.
    const std::vector<RowCase> cases = {
        {"slow: no drift",
         [](InsUnit& u) {
             u.GroundSpeed = 74.0;
             // Below 75 kt the drift is shown as 0 whatever the unit holds. If the 10 degrees were
             // used, the text would be "10L".
             u.DriftAngle = 10.0;
             u.Sim.TrueHeading = 359.96;
         },
         {"3600", 0, {1, 0, 1, 0}},
         {"0", 0, {1, 0, 0, 0}}},
        {"drift rounding to 0 has no letter",
         [](InsUnit& u) {
             u.GroundSpeed = 300.0;
             u.DriftAngle = 0.4;
             u.Sim.TrueHeading = 45.0;
         },
         {" 450", 0, {1, 0, 1, 0}},
         {"0", 0, {1, 0, 0, 0}}},
        {"negative drift is to the right",
         [](InsUnit& u) {
             u.GroundSpeed = 300.0;
             u.DriftAngle = -3.4;
             u.Sim.TrueHeading = 0.04;
         },
         {"   0", 0, {1, 0, 1, 0}},
         {"3R", 0, {1, 0, 0, 0}}},
        {"positive drift is to the left",
         [](InsUnit& u) {
             u.GroundSpeed = 75.0;
             // At exactly 75 kt the drift is already shown, as the track is in TK/GS. 3.5 rounds
             // up to 4, and the heading 12.36 is 123.6 tenths, shown as 124.
             u.DriftAngle = 3.5;
             u.Sim.TrueHeading = 12.36;
         },
         {" 124", 0, {1, 0, 1, 0}},
         {"4L", 0, {1, 0, 0, 0}}},
        {"half a degree rounds away from zero",
         [](InsUnit& u) {
             u.GroundSpeed = 300.0;
             // Rounding to the nearest even number would give 0 and no letter here. Half away from
             // zero gives 1, and the negative sign makes it R.
             u.DriftAngle = -0.5;
         },
         {"   0", 0, {1, 0, 1, 0}},
         {"1R", 0, {1, 0, 0, 0}}},
    };
    Run(kHdgDa, false, cases);
    Run(kHdgDa, true, cases);
}

// ------------------------------------------------------------ XTK/TKE

void Moving(InsUnit& u) {
    // 300 kt is above the 75 kt limit below which heading replaces track. It also makes times easy
    // to check: one NM takes 0.2 minutes.
    u.GroundSpeed = 300.0;
}

// The cross track is in tenths of a NM with at least two digits in four places, followed by its
// side. The track error is in whole degrees. A zero counts as left in both, so a letter is shown
// in each case.
TEST_F(Formatters, XtkTkeShowsTheCrossTrackInTenthsAndTheTrackError) {
    const std::vector<RowCase> cases = {
        {"rounding to 0 is left",
         [](InsUnit& u) {
             Moving(u);
             u.SteerValues[4] = 0.04;
         },
         {"  00L", 0, {0, 0, 0, 1}},
         {"0L", 0, {1, 0, 0, 0}}},
        {"a tenth to the right",
         [](InsUnit& u) {
             Moving(u);
             // 0.06 NM is 0.6 tenths and rounds to 1, filled to "01". The track error 2.5 rounds
             // away from zero to 3.
             u.SteerValues[4] = 0.06;
             u.SteerValues[3] = 2.5;
         },
         {"  01R", 0, {0, 0, 0, 1}},
         {"3R", 0, {1, 0, 0, 0}}},
        {"left of the leg",
         [](InsUnit& u) {
             Moving(u);
             // 12.34 NM is 123.4 tenths, shown as 123. The negative sign puts the aircraft left of
             // the leg.
             u.SteerValues[4] = -12.34;
             u.SteerValues[3] = -7.4;
         },
         {" 123L", 0, {0, 0, 0, 1}},
         {"7L", 0, {1, 0, 0, 0}}},
        {"999.6 NM shows 1000.0",
         [](InsUnit& u) {
             Moving(u);
             // 99.96 NM is 999.6 tenths, which rounds to 1000. This figure fills the four places
             // in front of the letter and is not yet limited.
             u.SteerValues[4] = 99.96;
         },
         {"1000R", 0, {0, 0, 0, 1}},
         {"0L", 0, {1, 0, 0, 0}}},
        {"1000 NM right is limited",
         [](InsUnit& u) {
             Moving(u);
             // 1000 NM is 10000 tenths, one digit too many. The figure is held at 9999, since a
             // fifth digit would push the side letter out of its place.
             u.SteerValues[4] = 1000.0;
         },
         {"9999R", 0, {0, 0, 0, 1}},
         {"0L", 0, {1, 0, 0, 0}}},
        {"1000 NM left is limited too",
         [](InsUnit& u) {
             Moving(u);
             // The limit works on the amount, so the side survives it and L is still shown.
             u.SteerValues[4] = -1000.0;
         },
         {"9999L", 0, {0, 0, 0, 1}},
         {"0L", 0, {1, 0, 0, 0}}},
        {"slow: heading right of the desired track",
         [](InsUnit& u) {
             // When slow, the track error is heading minus desired track, taken the short way
             // round: 10 - 350 = -340, which is 20 degrees to the right. The steering figures are
             // not used for it.
             u.GroundSpeed = 50.0;
             u.Sim.TrueHeading = 10.0;
             u.LegDsrtk = 350.0;
         },
         {"  00L", 0, {0, 0, 0, 1}},
         {"20R", 0, {1, 0, 0, 0}}},
        {"slow: heading left of the desired track",
         [](InsUnit& u) {
             // The mirror case just under the limit: 350 - 10 = 340, which is 20 degrees to the
             // left.
             u.GroundSpeed = 74.0;
             u.Sim.TrueHeading = 350.0;
             u.LegDsrtk = 10.0;
         },
         {"  00L", 0, {0, 0, 0, 1}},
         {"20L", 0, {1, 0, 0, 0}}},
        {"WPT CHG: the edited leg, 6 NM north of an eastbound leg",
         [](InsUnit& u) {
             Moving(u);
             // While WPT CHG is lit this steering figure must be ignored. If it were used, the
             // text would be "  30R".
             u.SteerValues[4] = 3.0;
             u.WpChgLight = 1;
             u.FromToDisplayB.FromSlot = 1;
             u.FromToDisplayB.ToSlot = 2;
             u.Waypoints[1][0] = 0.0;
             u.Waypoints[1][1] = 0.0;
             u.Waypoints[2][0] = 0.0;
             u.Waypoints[2][1] = 1.0;
             // 0.1 degree of latitude is about 6.0 NM. The leg runs east along the equator, so a
             // position north of it is on the left: 60 tenths, L. The track 95 against the course
             // 90 gives 5R.
             u.PresentPosition[0] = 0.1;
             u.PresentPosition[1] = 0.5;
             u.Track = 95.0;
         },
         {"  60L", 0, {0, 0, 0, 1}},
         {"5R", 0, {1, 0, 0, 0}}},
    };
    Run(kXtkTke, false, cases);
    Run(kXtkTke, true, cases);
}

// ------------------------------------------------------------ POS

TEST_F(Formatters, PosShowsThePresentPositionAndPosHTheHeldOne) {
    // Positions are degrees followed by minutes and tenths of a minute: 45.5 gives 45 and 30.0,
    // and -7.25 gives 007 and 15.0. Letter 1 stands for north or east, letter 2 for south or west.
    Run(kPos, false,
        {
            {"north-west",
             [](InsUnit& u) {
                 u.PresentPosition[0] = 45.5;
                 u.PresentPosition[1] = -7.25;
             },
             {"45300", 1, {0, 1, 1, 0}},
             {"007150", 2, {0, 1, 1, 0}}},
            {"south-east, truncated",
             [](InsUnit& u) {
                 // The letter comes from the sign of the whole value: 3.0 minutes south still
                 // shows letter 2 although the degrees are 0.
                 u.PresentPosition[0] = -0.05;
                 // 0.9999 degrees is 59.994 minutes. Cutting off gives 59.9, where rounding would
                 // give 60.0 minutes, a figure that does not exist.
                 u.PresentPosition[1] = 179.9999;
             },
             {"00030", 2, {0, 1, 1, 0}},
             {"179599", 1, {0, 1, 1, 0}}},
        });
    Run(kPos, true,
        {
            {"HOLD's corrected position",
             [](InsUnit& u) {
                 // The present position and element 0 of the buffer hold other values, so the
                 // expected texts can only come from elements 2 and 3, the corrected position.
                 u.PresentPosition[0] = 45.5;
                 u.UpdateBuffer[0] = 1.0;
                 u.UpdateBuffer[2] = 10.5;
                 u.UpdateBuffer[3] = 20.25;
             },
             {"10300", 1, {0, 1, 1, 0}},
             {"020150", 1, {0, 1, 1, 0}}},
            {"a pending update",
             [](InsUnit& u) {
                 // Once an update is pending, its own latitude and longitude replace the buffer.
                 // The 10.5 left in element 2 would show as 10300.
                 u.UpdateBuffer[2] = 10.5;
                 u.PendingUpdateFlag = 1;
                 u.PendingUpdate[0] = -1.5;
                 u.PendingUpdate[1] = 100.5;
             },
             {"01300", 2, {0, 1, 1, 0}},
             {"100300", 1, {0, 1, 1, 0}}},
        });
}

TEST_F(Formatters, TheHeldPositionIsWrittenOnlyWhenTheRowIsEntered) {
    InsUnit& u = Nav();
    u.UpdateBuffer[2] = 10.5;
    u.UpdateBuffer[3] = 20.25;
    Show(u, kPos, true);
    const uint32_t left = u.LeftDisplay.ChangeCount[1];
    // A new value in the buffer does not reach the display while the row stays: the next run
    // leaves both text and counter alone. Only selecting the row again, as Show does below, brings
    // 11300.
    u.UpdateBuffer[2] = 11.5;
    RefreshDisplays(u);
    EXPECT_EQ(LeftText(u), "10300");
    EXPECT_EQ(u.LeftDisplay.ChangeCount[1], left);
    Show(u, kPos, true);
    EXPECT_EQ(LeftText(u), "11300");
}

// ------------------------------------------------------------ WAYPT

void Slot3(InsUnit& u) {
    // The thumbwheel at an ordinary slot with a position in it. The slot is not marked as entered,
    // so a case that wants the letters sets WaypointDefined itself.
    u.WpDmeNumber = 3;
    u.Waypoints[3][0] = 12.5;
    u.Waypoints[3][1] = -45.75;
}

// The thumbwheel stays at 0, which for DME stations means station 1. Station 0 holds another
// latitude, so reading the table with the thumbwheel as it stands would show 77000.
void Station1(InsUnit& u) {
    u.DmeStationEntryArmed = 1;
    u.DmeStations[1][0] = 1.5;
    u.DmeStations[1][1] = 2.5;
    u.DmeStations[0][0] = 77.0;
}

TEST_F(Formatters, WayptShowsTheThumbwheelsWaypointOrDmeStationOrElevation) {
    // An armed DME entry goes before both the waypoint and the position held by HOLD. These cases
    // therefore give the same faces on both rows and are added to both tables.
    const std::vector<RowCase> common = {
        {"DME entry armed, thumbwheel 0: station 1",
         [](InsUnit& u) {
             Station1(u);
             u.DmeDefined[1] = 1;
         },
         {"01300", 1, {0, 1, 1, 0}},
         {"002300", 1, {0, 1, 1, 0}}},
        {"a station never defined has no letters",
         [](InsUnit& u) { Station1(u); },
         {"01300", 0, {0, 1, 1, 0}},
         {"002300", 0, {0, 1, 1, 0}}},
        {"elevation entry armed: slot 0's elevation",
         [](InsUnit& u) {
             Station1(u);
             // With both entries armed the elevation wins. It is read from index 0, the
             // thumbwheel's own value, and not from 1 as the station is; the 3 at index 1 would
             // show a mix-up. The right display goes dark, marks included.
             u.DmeElevationEntryArmed = 1;
             u.DmeElevation[0] = 12;
             u.DmeElevation[1] = 3;
         },
         {"12", 1, {0, 1, 1, 0}},
         {"", 0, {0, 0, 0, 0}}},
    };
    std::vector<RowCase> plain = {
        {"an entered waypoint",
         [](InsUnit& u) {
             Slot3(u);
             u.WaypointDefined[3] = 1;
         },
         {"12300", 1, {0, 1, 1, 0}},
         {"045450", 2, {0, 1, 1, 0}}},
        {"a slot never entered shows its digits without letters",
         [](InsUnit& u) { Slot3(u); },
         {"12300", 0, {0, 1, 1, 0}},
         {"045450", 0, {0, 1, 1, 0}}},
        {"slot 0 always has its letters",
         [](InsUnit& u) {
             // Slot 0 needs no WaypointDefined flag for its letters: the flag is left unset here
             // and both letters still show.
             u.Waypoints[0][0] = -33.25;
             u.Waypoints[0][1] = 151.5;
         },
         {"33150", 2, {0, 1, 1, 0}},
         {"151300", 1, {0, 1, 1, 0}}},
    };
    plain.insert(plain.end(), common.begin(), common.end());
    Run(kWaypt, false, plain);

    std::vector<RowCase> held = {
        {"HOLD: the raw position HOLD took, with letters",
         [](InsUnit& u) {
             // Slot 3 has a position but is not marked as entered. With HOLD neither matters: the
             // texts come from elements 0 and 1 of the buffer, and the letters are lit anyway. POS
             // with HOLD shows elements 2 and 3 instead.
             Slot3(u);
             u.UpdateBuffer[0] = 33.25;
             u.UpdateBuffer[1] = -44.5;
         },
         {"33150", 1, {0, 1, 1, 0}},
         {"044300", 2, {0, 1, 1, 0}}},
    };
    held.insert(held.end(), common.begin(), common.end());
    Run(kWaypt, true, held);
}

TEST_F(Formatters, AWaypointFromADamagedFileStillFitsItsDisplay) {
    Run(kWaypt, false,
        {
            {"beyond any figure",
             [](InsUnit& u) {
                 u.WpDmeNumber = 2;
                 // The latitude is held at 99 degrees 59.9 minutes, which just fills the five
                 // places. The longitude -179.99 is in range and shows 59.4 minutes. Both letters
                 // are out because the slot was not entered.
                 u.Waypoints[2][0] = -1.0e300;
                 u.Waypoints[2][1] = -179.99;
             },
             {"99599", 0, {0, 1, 1, 0}},
             {"179594", 0, {0, 1, 1, 0}}},
            {"a thumbwheel beyond the table shows slot 9",
             [](InsUnit& u) {
                 // The thumbwheel value is limited to the last slot before it is used as an index,
                 // for the position and the entered flag alike. The longitude left at 0 counts as
                 // east.
                 u.WpDmeNumber = 77;
                 u.Waypoints[9][0] = 1.0;
                 u.WaypointDefined[9] = 1;
             },
             {"01000", 1, {0, 1, 1, 0}},
             {"000000", 1, {0, 1, 1, 0}}},
        });
}

// ------------------------------------------------------------ DIS/TIME

void Leg1To2(InsUnit& u) {
    // Two slots one degree apart on the equator. Cases that expect the leg's own length put 500
    // into the steering distance or leave steering invalid, so 60 can only have been worked out
    // from the waypoints.
    u.FromToDisplayA.FromSlot = 1;
    u.FromToDisplayA.ToSlot = 2;
    u.Waypoints[1][0] = 0.0;
    u.Waypoints[1][1] = 0.0;
    u.Waypoints[2][0] = 0.0;
    u.Waypoints[2][1] = 1.0;  // 60.0 NM
}

// The distance is in whole NM in four places. The time is in tenths of a minute: below 1.0 it has
// two digits and no leading spaces, from 1.0 on it is right-aligned in four places. The cases
// below hold for both rows.
TEST_F(Formatters, DisTimeShowsDistanceAndTimeToGo) {
    const std::vector<RowCase> cases = {
        {"steering",
         [](InsUnit& u) {
             Moving(u);
             u.SteerValid = 1;
             u.SteerValues[1] = 123.4;
             u.SteerValues[2] = 12.34;
         },
         {" 123", 0, {0, 0, 0, 0}},
         {" 123", 0, {0, 0, 1, 0}}},
        {"0.04 minutes shows 0.0",
         [](InsUnit& u) {
             Moving(u);
             u.SteerValid = 1;
             u.SteerValues[1] = 0.4;
             // 0.4 tenths rounds to 0 and is written with two digits, "00".
             u.SteerValues[2] = 0.04;
         },
         {"   0", 0, {0, 0, 0, 0}},
         {"00", 0, {0, 0, 1, 0}}},
        {"half a minute",
         [](InsUnit& u) {
             Moving(u);
             u.SteerValid = 1;
             u.SteerValues[2] = 0.5;
         },
         {"   0", 0, {0, 0, 0, 0}},
         {"05", 0, {0, 0, 1, 0}}},
        {"0.96 minutes rounds to 1.0",
         [](InsUnit& u) {
             Moving(u);
             u.SteerValid = 1;
             // 9.6 tenths rounds to 10. The form follows the rounded figure, so the text is the
             // four-place "  10" even though the time itself is below one minute.
             u.SteerValues[2] = 0.96;
         },
         {"   0", 0, {0, 0, 0, 0}},
         {"  10", 0, {0, 0, 1, 0}}},
        {"below 10 kt: 999.9",
         [](InsUnit& u) {
             // Just under 10 kt the time is fixed at 9999 and the steering time of 1.0 minute is
             // ignored. The distance is still taken from steering.
             u.GroundSpeed = 9.9;
             u.SteerValid = 1;
             u.SteerValues[1] = 5.0;
             u.SteerValues[2] = 1.0;
         },
         {"   5", 0, {0, 0, 0, 0}},
         {"9999", 0, {0, 0, 1, 0}}},
        {"knob at ALIGN: the FROM-TO leg's length",
         [](InsUnit& u) {
             Moving(u);
             Leg1To2(u);
             // The knob position alone is enough to drop the steering figures, though they are
             // marked valid. The leg's length is shown with a time of 0.
             u.KnobPosition = kKnobAlign;
             u.SteerValid = 1;
             u.SteerValues[1] = 500.0;
         },
         {"  60", 0, {0, 0, 0, 0}},
         {"00", 0, {0, 0, 1, 0}}},
        {"NAV, alignment unfinished: the FROM-TO leg's length",
         [](InsUnit& u) {
             Moving(u);
             Leg1To2(u);
             // The knob is at NAV here, but until alignment is complete the steering figures stay
             // unused, just as at ALIGN.
             u.AlignComplete = 0;
             u.SteerValid = 1;
             u.SteerValues[1] = 500.0;
         },
         {"  60", 0, {0, 0, 0, 0}},
         {"00", 0, {0, 0, 1, 0}}},
        {"no valid leg: the FROM-TO leg's length",
         [](InsUnit& u) {
             Moving(u);
             Leg1To2(u);
         },
         {"  60", 0, {0, 0, 0, 0}},
         {"00", 0, {0, 0, 1, 0}}},
        {"DME entry armed, station never defined",
         [](InsUnit& u) {
             Moving(u);
             // With an armed station entry the time is blank and its mark goes out too, whether
             // the station is defined or not. An undefined station shows a distance of 0.
             u.DmeStationEntryArmed = 1;
             u.WpDmeNumber = 2;
         },
         {"   0", 0, {0, 0, 0, 0}},
         {"", 0, {0, 0, 0, 0}}},
        {"DME entry armed, thumbwheel 0: station 1",
         [](InsUnit& u) {
             Moving(u);
             u.DmeStationEntryArmed = 1;
             u.DmeDefined[1] = 1;
             // Station 1 lies one degree from the present position at 0, 0, which is 60 NM.
             // Station 0 at three degrees would show 180.
             u.DmeStations[1][1] = 1.0;
             u.DmeStations[0][1] = 3.0;
         },
         {"  60", 0, {0, 0, 0, 0}},
         {"", 0, {0, 0, 0, 0}}},
        {"WPT CHG: the edited leg, limited to 9999",
         [](InsUnit& u) {
             // At 300 kt 10800 NM takes 36 hours, or 21600 tenths of a minute, so distance and
             // time both reach the limit of 9999.
             Moving(u);
             u.WpChgLight = 1;
             u.FromToDisplayB.FromSlot = 1;
             u.FromToDisplayB.ToSlot = 2;
             u.Waypoints[2][1] = 180.0;  // 10800 NM
         },
         {"9999", 0, {0, 0, 0, 0}},
         {"9999", 0, {0, 0, 1, 0}}},
        {"WPT CHG: the edited leg's time at the ground speed",
         [](InsUnit& u) {
             Moving(u);
             u.WpChgLight = 1;
             u.FromToDisplayB.FromSlot = 1;
             u.FromToDisplayB.ToSlot = 2;
             u.Waypoints[2][1] = 1.0;  // 60.04 NM at 300 kt: 12.0 minutes
         },
         {"  60", 0, {0, 0, 0, 0}},
         {" 120", 0, {0, 0, 1, 0}}},
        {"WPT CHG with DME entry armed: the station's distance",
         [](InsUnit& u) {
             Moving(u);
             u.WpChgLight = 1;
             // The station goes before the edited leg: two degrees of latitude are 120 NM, and the
             // time stays blank as in the other DME cases.
             u.DmeStationEntryArmed = 1;
             u.WpDmeNumber = 4;
             u.DmeStations[4][0] = 2.0;
         },
         {" 120", 0, {0, 0, 0, 0}},
         {"", 0, {0, 0, 0, 0}}},
    };
    Run(kDisTime, false, cases);
    Run(kDisTime, true, cases);
}

// ------------------------------------------------------------ WIND

struct WindCase {
    uint32_t unit_id;
    double tas_kt;
    double gs_kt;
    bool shown;
};

// The figures tell rounding from cutting: the direction 270.4 shows 270 and the speed 45.5 shows
// 46, but the component 20.7 shows 20, since WIND with HOLD cuts off the fraction.
void Wind(InsUnit& u, const WindCase& c) {
    u.Sim.TrueAirspeed = c.tas_kt;
    u.GroundSpeed = c.gs_kt;
    u.Sim.WindDirection = 270.4;
    u.Sim.WindSpeed = 45.5;
    u.HeadwindComponent = 20.7;
}

// The inscx build limits the airspeed on unit 3 only, the ins build on every unit.
const WindCase kWindCases[] = {
    {1, 600.0, 300.0, true},
    {3, 600.0, 300.0, true},
    {3, 606.0, 300.0, true},
    {1, 700.0, 300.0, INS_BUILD_CX == 1},
    {2, 700.0, 300.0, INS_BUILD_CX == 1},
    {3, 700.0, 300.0, false},
    {1, 114.0, 300.0, false},
    {3, 114.0, 300.0, false},
    {1, 115.0, 76.0, true},
    {1, 400.0, 75.9, false},
};

// Close to the lower limits the table has 114 kt of airspeed not shown and 115 shown, and a ground
// speed of 75.9 not shown and 76 shown. The 75 kt limit of the track and drift rows does not apply
// here.
TEST_F(Formatters, WindIsShownWithinTheAirspeedLimitsOfTheBuild) {
    for (const WindCase& c : kWindCases) {
        SCOPED_TRACE(testing::Message() << "unit " << c.unit_id << " tas " << c.tas_kt << " gs " << c.gs_kt);
        InsUnit& u = Nav(c.unit_id);
        Wind(u, c);
        Show(u, kWind);
        if (c.shown) {
            EXPECT_EQ(FaceOf(u.LeftDisplay), (Face{"270", 0, {1, 0, 0, 0}}));
            EXPECT_EQ(FaceOf(u.RightDisplay), (Face{" 46", 0, {0, 0, 0, 0}}));
        } else {
            // Wind that is not shown gives a plain "0" on both sides, and the upper mark that
            // belongs to the row is out as well.
            EXPECT_EQ(FaceOf(u.LeftDisplay), (Face{"0", 0, {0, 0, 0, 0}}));
            EXPECT_EQ(FaceOf(u.RightDisplay), (Face{"0", 0, {0, 0, 0, 0}}));
        }
        Show(u, kWind, true);
        if (c.shown) {
            EXPECT_EQ(FaceOf(u.LeftDisplay), (Face{"", 1, {0, 0, 0, 0}}));
            EXPECT_EQ(FaceOf(u.RightDisplay), (Face{"20", 0, {0, 0, 0, 0}}));
        } else {
            // Without valid wind the left letter must be out too, or the "0" would read as a head
            // wind component of no strength, which is a valid reading with letter 1.
            EXPECT_EQ(FaceOf(u.LeftDisplay), (Face{"", 0, {0, 0, 0, 0}}));
            EXPECT_EQ(FaceOf(u.RightDisplay), (Face{"0", 0, {0, 0, 0, 0}}));
        }
    }
}

// A negative component is a tail wind and lights letter 2, with the fraction of 5.9 cut off.
// Exactly 0 still has a letter, because the wind itself is valid.
TEST_F(Formatters, WindHShowsTheHeadOrTailWindComponent) {
    Run(kWind, true,
        {
            {"tail wind: the lower letter",
             [](InsUnit& u) {
                 u.Sim.TrueAirspeed = 300.0;
                 u.GroundSpeed = 300.0;
                 u.HeadwindComponent = -5.9;
             },
             {"", 2, {0, 0, 0, 0}},
             {"5", 0, {0, 0, 0, 0}}},
            {"no wind counts as a head wind",
             [](InsUnit& u) {
                 u.Sim.TrueAirspeed = 300.0;
                 u.GroundSpeed = 300.0;
             },
             {"", 1, {0, 0, 0, 0}},
             {"0", 0, {0, 0, 0, 0}}},
        });
}

TEST_F(Formatters, WindHFlashesWhileTheWindTurnsOnePhasePerWallClockSecond) {
    InsUnit& u = Nav();
    // Both speeds are 300 kt, within the limits of either build, so the wind is shown and only its
    // turning makes the display flash. The letter stays on through the lit phase.
    Wind(u, {1, 300.0, 300.0, true});
    u.WindShift = 1;
    Show(u, kWind, true);
    EXPECT_EQ(LeftText(u), "88888");
    EXPECT_EQ(u.LeftDisplay.LetterSelector, 1u);
    const uint32_t bumped = u.LeftDisplay.ChangeCount[2];
    RefreshDisplays(u);  // the same second
    EXPECT_EQ(LeftText(u), "88888");
    EXPECT_EQ(u.LeftDisplay.ChangeCount[2], bumped + 1);  // written at every run
    std::vector<std::string> seen;
    // The clock moves a whole second while the displays run twice within it. A phase that turned
    // over with the runs would come back to where it was and show the same text in all four
    // rounds.
    for (int i = 0; i < 4; ++i) {
        plat::standin::advance_ms(1000);
        RefreshDisplays(u);
        RefreshDisplays(u);
        seen.push_back(LeftText(u));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"", "88888", "", "88888"}));
    // Leaving and coming back starts the flashing again from the lit phase.
    plat::standin::advance_ms(1000);
    RefreshDisplays(u);
    EXPECT_EQ(LeftText(u), "");
    // The display is left in its dark phase and the clock does not move before the return, so the
    // lit text can only come from the flashing starting anew.
    Show(u, kWind, false);
    Show(u, kWind, true);
    EXPECT_EQ(LeftText(u), "88888");
    // When the wind stops turning the flashing ends at the next run, without the row being entered
    // again, and the steady row has an empty left text.
    u.WindShift = 0;
    RefreshDisplays(u);
    EXPECT_EQ(LeftText(u), "");
}

// ------------------------------------------------------------ DSRTK/STS

TEST_F(Formatters, DsrtkStsShowsTheDesiredTrackAndTheStatusLine) {
    // The status line has six places: 1 when navigating or 0 when aligning, two places for a code,
    // a blank, the status digit and the NAV display digit. Nav sets status 5 and kind 4, hence the
    // "54" at the end.
    const std::vector<RowCase> cases = {
        {"navigating, no code",
         [](InsUnit& u) { u.LegDsrtk = 123.5; },
         {"124", 0, {1, 0, 0, 0}},
         {"1   54", 0, {0, 0, 0, 0}}},
        {"aligning, status 9, no NAV displays",
         [](InsUnit& u) {
             // With the knob at ALIGN and the mode still aligning the first digit is 0. The next
             // case has the knob at NAV and also shows 0, so the operating mode decides and not
             // the knob.
             u.KnobPosition = kKnobAlign;
             u.OperatingMode = kModeAlign;
             u.StatusNumber = 9;
             u.NavDisplayKind = 5;
         },
         {"0", 0, {1, 0, 0, 0}},
         {"0   95", 0, {0, 0, 0, 0}}},
        {"knob at NAV but still aligning",
         [](InsUnit& u) { u.OperatingMode = kModeAlign; },
         {"0", 0, {1, 0, 0, 0}},
         {"0   54", 0, {0, 0, 0, 0}}},
        {"a category shown",
         [](InsUnit& u) { RaiseCode(u, kCodeRecorded, 4, 45); },
         {"0", 0, {1, 0, 0, 0}},
         {"104 54", 0, {0, 0, 0, 0}}},
        {"a code of it shown",
         [](InsUnit& u) {
             // Raised code 45 of category 4 first shows as its category, "04", as the case before
             // has it. With Shown at 0 the line gives the code itself, "45", in the same two
             // places.
             RaiseCode(u, kCodeRecorded, 4, 45);
             u.Codes.Rows[4].Shown = 0;
         },
         {"0", 0, {1, 0, 0, 0}},
         {"145 54", 0, {0, 0, 0, 0}}},
        {"WPT CHG: the edited leg's course",
         [](InsUnit& u) {
             // While WPT CHG is lit the course comes from the edited leg, due east along the
             // equator and so 90. The stored desired track of 10 must not appear.
             u.LegDsrtk = 10.0;
             u.WpChgLight = 1;
             u.FromToDisplayB.FromSlot = 1;
             u.FromToDisplayB.ToSlot = 2;
             u.Waypoints[2][1] = 1.0;
         },
         {"90", 0, {1, 0, 0, 0}},
         {"1   54", 0, {0, 0, 0, 0}}},
        {"a status from a damaged file",
         [](InsUnit& u) {
             // Status and kind have one place each. A value that does not fit is left blank, so
             // the line keeps its six places.
             u.StatusNumber = 12;
             u.NavDisplayKind = 400;
         },
         {"0", 0, {1, 0, 0, 0}},
         {"1     ", 0, {0, 0, 0, 0}}},
    };
    Run(kDsrtkSts, false, cases);
}

TEST_F(Formatters, DsrtkStsWithHoldShowsTheUnitsIdentificationByBuild) {
    for (uint32_t id = 1; id <= 3; ++id) {
        SCOPED_TRACE(testing::Message() << "unit " << id);
        InsUnit& u = Nav(id);
        u.LegDsrtk = 123.0;
        Show(u, kDsrtkSts, true);
        // In the inscx build units 1 and 2 show a different identification from unit 3. In the ins
        // build the first part of the condition is 0 and the three units show the same text.
        const char* expected = INS_BUILD_CX && id != 3 ? "10 10" : "11 17";
        EXPECT_EQ(FaceOf(u.LeftDisplay), (Face{expected, 0, {0, 0, 0, 0}}));
        EXPECT_EQ(FaceOf(u.RightDisplay), (Face{"1   54", 0, {0, 0, 0, 0}}));
        // Written on entry only; the status line at every run.
        const uint32_t left = u.LeftDisplay.ChangeCount[0];
        const uint32_t right = u.RightDisplay.ChangeCount[0];
        // The status goes from 5 to 4 before the first of the two runs. The second run finds
        // nothing new and still moves the right counter, so the count rises by 2.
        u.StatusNumber = 4;
        RefreshDisplays(u);
        RefreshDisplays(u);
        EXPECT_EQ(u.LeftDisplay.ChangeCount[0], left);
        EXPECT_EQ(u.RightDisplay.ChangeCount[0], right + 2);
        EXPECT_EQ(RightText(u), "1   44");
    }
}

// ------------------------------------------------------------ TESTMODE

TEST_F(Formatters, TestModeLightsEverySegmentAndWithHoldShowsVersionAndHours) {
    InsUnit& u = Nav();
    // One second short of 13 hours. The hours are cut off, not rounded, and written with six
    // digits: 000012.
    u.OperatingTime = 12 * 3600 + 3599;
    SelectDisplayRow(u, kRowTestMode);
    EXPECT_EQ(FaceOf(u.LeftDisplay), (Face{"88888", 0, {0, 1, 1, 0}}));
    EXPECT_EQ(FaceOf(u.RightDisplay), (Face{"888888", 0, {0, 1, 1, 0}}));
    // An unchanged lamp test is not written again, so the counter must hold through the next run
    // and move by one when HOLD changes the texts.
    const uint32_t before = u.LeftDisplay.ChangeCount[0];
    RefreshDisplays(u);
    EXPECT_EQ(u.LeftDisplay.ChangeCount[0], before);
    // HOLD pressed during the test: the row stays, its texts change at the next run.
    u.HoldLight = 1;
    RefreshDisplays(u);
    EXPECT_EQ(FaceOf(u.LeftDisplay), (Face{"15100", 0, {0, 1, 1, 0}}));
    EXPECT_EQ(FaceOf(u.RightDisplay), (Face{"000012", 0, {0, 1, 1, 0}}));
    EXPECT_EQ(u.LeftDisplay.ChangeCount[0], before + 1);
    // Selecting the test row with HOLD lit now gives the twin row 17, with the same text that row
    // 16 took over while HOLD was on.
    SelectDisplayRow(u, kRowTestMode);
    EXPECT_EQ(u.DisplayModeRow, 17u);
    EXPECT_EQ(LeftText(u), "15100");
}

// ------------------------------------------------------------ redraws

struct Change {
    // The row is entered with the first set-up, the change is applied, and the displays run once.
    // The two flags say whether that run moves the counters of the left and right display by one.
    const char* what;
    uint32_t selector;
    bool hold;
    Setup setup;
    Setup change;  // null: nothing changes
    bool left_redrawn;
    bool right_redrawn;
};

TEST_F(Formatters, ADisplayIsRedrawnOnlyWhenItsValueChanged) {
    // What counts is the value as shown: 300.2 kt still reads 300 and draws nothing. For a
    // waypoint the letters count as well. Slot 4, marked as entered, looks just like slot 0 with
    // its zeros and letters, while slot 5 has the same digits but no letters and so redraws both
    // sides.
    const Change changes[] = {
        {"TK/GS still", kTkGs, false, Moving, nullptr, false, false},
        {"TK/GS faster", kTkGs, false, Moving, [](InsUnit& u) { u.GroundSpeed = 301.0; }, false, true},
        {"TK/GS a change too small to show", kTkGs, false, Moving, [](InsUnit& u) { u.GroundSpeed = 300.2; },
         false, false},
        {"HDG/DA turning", kHdgDa, false, Moving, [](InsUnit& u) { u.Sim.TrueHeading = 10.0; }, true, false},
        {"XTK/TKE off the leg", kXtkTke, false, Moving, [](InsUnit& u) { u.SteerValues[4] = 0.5; }, true,
         false},
        {"POS still", kPos, false, Moving, nullptr, false, false},
        {"POS moving east", kPos, false, Moving, [](InsUnit& u) { u.PresentPosition[1] = 0.02; }, false,
         true},
        {"WAYPT thumbwheel to an entered slot showing the same", kWaypt, false,
         [](InsUnit& u) {
             Moving(u);
             u.WaypointDefined[4] = 1;
         },
         [](InsUnit& u) { u.WpDmeNumber = 4; }, false, false},
        {"WAYPT thumbwheel to an unentered slot", kWaypt, false, Moving,
         [](InsUnit& u) { u.WpDmeNumber = 5; }, true, true},
        {"DIS/TIME still", kDisTime, false,
         [](InsUnit& u) {
             Moving(u);
             u.SteerValid = 1;
             u.SteerValues[2] = 3.0;
         },
         nullptr, false, false},
        {"DIS/TIME slowing below 10 kt", kDisTime, false, Moving, [](InsUnit& u) { u.GroundSpeed = 5.0; },
         false, true},
        {"WIND still", kWind, false, Moving, nullptr, false, false},
        {"WIND-H still: rewritten anyway", kWind, true, Moving, nullptr, true, true},
        {"DSRTK/STS still: the status line is rewritten", kDsrtkSts, false, Moving, nullptr, false, true},
        {"DSRTK/STS-H still", kDsrtkSts, true, Moving, nullptr, false, true},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        InsUnit& u = Nav();
        c.setup(u);
        // Entering the row redraws by itself, so the counters are read after it. Read earlier,
        // they would show a redraw even for the cases that expect none.
        Show(u, c.selector, c.hold);
        uint32_t left[kCduSlots];
        uint32_t right[kCduSlots];
        for (int s = 0; s < kCduSlots; ++s) {
            left[s] = u.LeftDisplay.ChangeCount[s];
            right[s] = u.RightDisplay.ChangeCount[s];
        }
        if (c.change != nullptr) c.change(u);
        RefreshDisplays(u);
        // The counters of the CDU slots move together: a redraw steps each of them by exactly one,
        // and no redraw leaves them where they were.
        for (int s = 0; s < kCduSlots; ++s) {
            EXPECT_EQ(u.LeftDisplay.ChangeCount[s], left[s] + (c.left_redrawn ? 1 : 0)) << "slot " << s;
            EXPECT_EQ(u.RightDisplay.ChangeCount[s], right[s] + (c.right_redrawn ? 1 : 0)) << "slot " << s;
        }
    }
}

TEST_F(Formatters, EnteringARowRedrawsEvenAnUnchangedValueAndCountersOnlyGrow) {
    InsUnit& u = Nav();
    Moving(u);
    // The left counters start 22 steps below the top of the 32-bit range, which leaves room for
    // the few steps taken before the plain comparison with before + 1.
    for (uint32_t& c : u.LeftDisplay.ChangeCount) c = 0xFFFFFFF0u - 7;
    Show(u, kTkGs);
    const uint32_t before = u.LeftDisplay.ChangeCount[0];
    // Same row and same figures, but choosing the row again counts as an entry and steps the
    // counter once.
    Show(u, kTkGs);
    EXPECT_EQ(u.LeftDisplay.ChangeCount[0], before + 1);
    EXPECT_EQ(u.RowRefreshCounts[0][0], 1u);
    EXPECT_EQ(u.RowRefreshCounts[0][1], 1u);
    RefreshDisplays(u);
    EXPECT_EQ(u.RowRefreshCounts[0][0], 2u);
    // Through every row and back the counters of every slot only move forward.
    uint32_t last[kCduSlots];
    for (int s = 0; s < kCduSlots; ++s) last[s] = u.RightDisplay.ChangeCount[s];
    for (uint32_t selector = 0; selector < 8; ++selector) {
        for (int hold = 0; hold < 2; ++hold) {
            Show(u, selector, hold != 0);
            RefreshDisplays(u);
            for (int s = 0; s < kCduSlots; ++s) {
                // Equal is allowed, because a run that finds an unchanged value leaves the counter
                // alone. Going down is not, in whichever row and whichever slot.
                EXPECT_GE(u.RightDisplay.ChangeCount[s], last[s]);
                last[s] = u.RightDisplay.ChangeCount[s];
            }
        }
    }
}

TEST_F(Formatters, TheOffResetDarkensTheDisplaysButTheirCountersGoOn) {
    InsUnit& u = Nav();
    u.PresentPosition[0] = 45.5;
    Show(u, kPos);
    uint32_t left[kCduSlots];
    uint32_t from_to[kCduSlots];
    for (int s = 0; s < kCduSlots; ++s) {
        left[s] = u.LeftDisplay.ChangeCount[s];
        from_to[s] = u.FromToDisplayA.ChangeCount[s];
    }
    // The reset empties texts, letters and marks but moves the counters on, those of the FROM-TO
    // display included. Set back to 0, a counter could meet a number a reader has already seen,
    // and that reader would miss the change.
    UnitResetOff(u);
    EXPECT_EQ(FaceOf(u.LeftDisplay), (Face{"", 0, {0, 0, 0, 0}}));
    EXPECT_EQ(FaceOf(u.RightDisplay), (Face{"", 0, {0, 0, 0, 0}}));
    for (int s = 0; s < kCduSlots; ++s) {
        EXPECT_GT(u.LeftDisplay.ChangeCount[s], left[s]);
        EXPECT_GT(u.FromToDisplayA.ChangeCount[s], from_to[s]);
        // The counts are read again after the reset, so the last check measures the steps of the
        // new entry alone.
        left[s] = u.LeftDisplay.ChangeCount[s];
    }
    // Coming up again the row is entered afresh and every slot redraws.
    u.PresentPosition[0] = 45.5;
    Show(u, kPos);
    EXPECT_EQ(LeftText(u), "45300");
    for (int s = 0; s < kCduSlots; ++s) EXPECT_EQ(u.LeftDisplay.ChangeCount[s], left[s] + 1);
}

// ------------------------------------------------------------ entries and HOLD

TEST_F(Formatters, AnEntryOpensOnTheInputRowAndClosesBackToTheSelectorsRow) {
    InsUnit& u = Nav();
    // Aligning on the ground is the state in which N opens the present position. In a navigating
    // unit with HOLD lit, the S key opens a position update instead, as the last test shows.
    u.KnobPosition = kKnobAlign;
    u.OperatingMode = kModeAlign;
    u.Sim.OnGround = 1;
    u.PresentPosition[0] = 45.5;
    Show(u, kPos);
    EXPECT_EQ(LeftText(u), "45300");
    KeyPress(u, 2);  // N opens the present-position latitude
    EXPECT_EQ(u.EntryMode, kEntryPositionLat);
    EXPECT_EQ(u.DisplayModeRow, 18u);
    // A new entry shows zeros with the letter of the key pressed, not the old latitude, although
    // the right-hand side of the unit's state still holds 45.5.
    EXPECT_EQ(FaceOf(u.LeftDisplay), (Face{"00000", 1, {0, 1, 1, 0}}));
    // CLEAR gives the entry up before anything was inserted. The unit returns to row 3 * 2 = 6 and
    // the old latitude shows again.
    KeyPress(u, kKeyClear);
    EXPECT_EQ(u.EntryMode, kEntryNone);
    EXPECT_EQ(u.DisplayModeRow, 6u);
    EXPECT_EQ(FaceOf(u.LeftDisplay), (Face{"45300", 1, {0, 1, 1, 0}}));

    // HOLD switched on away from NAV re-selects the row at once, with its twin.
    KeyPress(u, kKeyHold);
    EXPECT_EQ(u.HoldLight, 1);
    EXPECT_EQ(u.DisplayModeRow, 7u);
    KeyPress(u, kKeyHold);
    EXPECT_EQ(u.DisplayModeRow, 6u);
}

TEST_F(Formatters, TheLampTestDuringAnEntryReturnsToTheEntryWithItsDigits) {
    InsUnit& u = Nav();
    u.KnobPosition = kKnobAlign;
    u.OperatingMode = kModeAlign;
    u.Sim.OnGround = 1;
    Show(u, kPos);
    // Key 2 is N here because it opens the entry. The keys 4 and 5 after it are digits and come in
    // from the right, giving 00045.
    for (uint32_t k : {2u, 4u, 5u}) KeyPress(u, k);
    ASSERT_EQ(FaceOf(u.LeftDisplay), (Face{"00045", 1, {0, 1, 1, 0}}));
    // The lamp test overwrites the text, so what returns afterwards has to be rebuilt from the
    // open entry and not from the display.
    SelectDisplayRow(u, kRowTestMode);
    EXPECT_EQ(LeftText(u), "88888");
    SetDisplayMode(u, kRowOfSelector);  // the TEST key released
    // Asking for the selector's row while an entry is open leads to INPUT, row 18, and not to the
    // POS row 6. Otherwise the entry would go on without being seen.
    EXPECT_EQ(u.DisplayModeRow, 18u);
    EXPECT_EQ(FaceOf(u.LeftDisplay), (Face{"00045", 1, {0, 1, 1, 0}}));
    EXPECT_EQ(FaceOf(u.RightDisplay), (Face{"", 0, {0, 0, 0, 0}}));
    // A further digit shifts the others left, 00045 to 00453, which shows that the entry itself
    // came through the lamp test and not just its picture.
    KeyPress(u, 3);
    RefreshDisplays(u);
    EXPECT_EQ(LeftText(u), "00453");
    // On to the longitude: before its E or W key only the latitude shows.
    KeyPress(u, kKeyInsert);
    ASSERT_EQ(u.EntryMode, kEntryPositionLon);
    SelectDisplayRow(u, kRowTestMode);
    SetDisplayMode(u, kRowOfSelector);
    EXPECT_EQ(FaceOf(u.LeftDisplay), (Face{"00453", 1, {0, 1, 1, 0}}));
    EXPECT_EQ(FaceOf(u.RightDisplay), (Face{"", 0, {0, 0, 0, 0}}));
    // The same key 4 that was a digit in the latitude is W here, as the first key of the
    // longitude, and lights letter 2. The 7 is the first digit and gives 000007.
    for (uint32_t k : {4u, 7u}) KeyPress(u, k);
    SelectDisplayRow(u, kRowTestMode);
    SetDisplayMode(u, kRowOfSelector);
    EXPECT_EQ(FaceOf(u.RightDisplay), (Face{"000007", 2, {0, 1, 1, 0}}));
    KeyPress(u, kKeyClear);
    EXPECT_EQ(u.DisplayModeRow, 6u);
}

TEST_F(Formatters, AnEntryOpenedWithHoldUsesTheInputHRow) {
    InsUnit& u = Nav();
    // HOLD is lit before the key is pressed, so the entry opens on row 19, the twin of the INPUT
    // row 18, and starts from zeros in the same way.
    u.HoldLight = 1;
    Show(u, kPos, true);
    KeyPress(u, 8);  // S opens the position update latitude
    EXPECT_EQ(u.EntryMode, kEntryUpdateLat);
    EXPECT_EQ(u.DisplayModeRow, 19u);
    EXPECT_EQ(LeftText(u), "00000");
}

}  // namespace

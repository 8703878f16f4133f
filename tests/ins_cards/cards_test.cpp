// The card lists and the card reader on the static build: listing order and filters, selection
// steps, the folder faults, waypoint and DME station cards read a line a wall-clock second, every
// bad line's code, comments, over-long and binary lines, REMOTE, and two units reading at once.
#include <cmath>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "ins/computer/key_dispatch.h"
#include "tests/ins_cards/cards_fixture.h"
#include "tests/ins_cards/failing_new.h"

namespace cards_test {
namespace {

// It is exactly as long as a waypoint line has to be, so cutting one character makes it too short.
// Station lines are made from it by appending a blank and an elevation, so changing its length or
// its waypoint number 3 breaks many expectations below.
constexpr char kLine3[] = "3 N 45 30.5 E 007 15.2";  // 22 characters

// Gives a positive magnitude: DegMin(45, 30, 5) is 45 + 30.5 / 60 = 45.5083. Callers negate it for
// S and W.
double DegMin(int degrees, int minutes, int tenths) {
    return degrees + (minutes + tenths / 10.0) / 60.0;
}

// Copies the listed names into strings in list order, so one comparison checks the filter, the
// order and the count together.
std::vector<std::string> Names(uint32_t id) {
    std::vector<std::string> names;
    for (size_t i = 0; i < CardCount(Unit(id)); ++i) names.emplace_back(CardNameAt(Unit(id), i));
    return names;
}

// Selects the card by name and starts reading it, as the ADEU's READ does.
void StartReading(uint32_t id, const std::string& name) {
    InsUnit& unit = Unit(id);
    // Selection wraps round, so the loop is bounded by the number of cards; without that bound a
    // name not in the list would be sought for ever.
    for (size_t i = 0; i < CardCount(unit) && name != unit.CardFileName; ++i) CardSelectNext(unit);
    // A failed ASSERT returns from this helper only: the calling test goes on, with CardReading
    // left unset.
    ASSERT_EQ(std::string(unit.CardFileName), name);
    unit.CardReading = 1;
}

// Runs the reader as the ADEU's pre-updates do: 18 calls a second for `seconds` seconds.
void ReadFor(uint32_t id, int seconds) {
    // Each pass moves the clock exactly one second: 1000 / 18 is 55 with 10 left over, so the
    // first ten calls advance 56 ms and the other eight 55 ms, 560 + 440 = 1000. A card needs one
    // second to open, one for each data line and one for its end.
    for (int s = 0; s < seconds; ++s) {
        for (int f = 0; f < 18; ++f) {
            CardReaderStep(Unit(id));
            plat::standin::advance_ms(1000 / 18 + (f < 1000 % 18 ? 1 : 0));
        }
    }
}

// Order ignores case within each kind: by byte value "X.AWC" would come before "b_route.AWC", yet
// it is expected after it. The lower-case ".awc" counts as a waypoint card, while the longer
// extension ".AWCX" and a directory with a matching name are left out.
TEST_F(CardsTest, ListsWaypointCardsThenStationCardsInNameOrder) {
    WriteCard("b_route.AWC", "");
    WriteCard("A_route.awc", "");
    WriteCard("stations.ADC", "");
    WriteCard("X.AWC", "");      // five characters: still a card
    WriteCard(".AWC", "");       // too short
    WriteCard("notes.txt", "");  // neither pattern
    WriteCard("route.AWCX", "");
    std::filesystem::create_directories(CardFolder() + "/folder.AWC");
    Attach();
    const std::vector<std::string> expected = {"A_route.awc", "b_route.AWC", "X.AWC", "stations.ADC"};
    EXPECT_EQ(Names(1), expected);
    EXPECT_EQ(Names(2), expected);
    EXPECT_EQ(Names(3), std::vector<std::string>{}) << "unit 3 has no ADEU";
    EXPECT_EQ(CardKindAt(Unit(1), 0), kCardWaypoints);
    EXPECT_EQ(CardKindAt(Unit(1), 3), kCardStations);
    EXPECT_EQ(std::string(Unit(1).CardFileName), "A_route.awc") << "the first card is selected";
    // CardSelected counts from 1, while CardKindAt and CardNameAt take an index from 0; the value
    // 0 is kept for "no card selected".
    EXPECT_EQ(Unit(1).CardSelected, 1u);
    EXPECT_EQ(Unit(1).CardKind, kCardWaypoints);
    EXPECT_EQ(CardCodes(1), 0);
}

TEST_F(CardsTest, SelectionStepsWrapBothWays) {
    WriteCard("a.AWC", "");
    WriteCard("b.AWC", "");
    WriteCard("c.ADC", "");
    Attach();
    InsUnit& unit = Unit(1);
    // The list is a.AWC, b.AWC, c.ADC, so one step back from the first crosses from the waypoint
    // cards to the station cards, and CardKind has to change along with the name.
    CardSelectPrev(unit);
    EXPECT_EQ(std::string(unit.CardFileName), "c.ADC") << "back from the first goes to the last";
    EXPECT_EQ(unit.CardKind, kCardStations);
    CardSelectNext(unit);
    EXPECT_EQ(std::string(unit.CardFileName), "a.AWC") << "on from the last goes to the first";
    CardSelectNext(unit);
    EXPECT_EQ(std::string(unit.CardFileName), "b.AWC");
    CardSelectPrev(unit);
    EXPECT_EQ(std::string(unit.CardFileName), "a.AWC");
    EXPECT_EQ(std::string(Unit(2).CardFileName), "a.AWC") << "each unit selects on its own";

    // Freeing must also reset the selection, its kind and the name, or the unit would go on naming
    // a card that is no longer in the list.
    AdeuFreeCardList(unit);
    EXPECT_EQ(CardCount(unit), 0u);
    EXPECT_EQ(unit.CardSelected, 0u);
    EXPECT_EQ(unit.CardKind, 0u);
    EXPECT_EQ(unit.CardFileName[0], '\0');
    CardSelectNext(unit);
    EXPECT_EQ(unit.CardSelected, 0u) << "an empty list selects nothing";
    CardListBuild(unit);
    EXPECT_EQ(std::string(unit.CardFileName), "a.AWC") << "rebuilt and the first selected again";
}

TEST_F(CardsTest, FoldersWithoutCards) {
    // No card folder at all: the search cannot run.
    Attach();
    // The code is raised for each unit that has a card list; unit 3 has none, so its card category
    // stays empty.
    EXPECT_TRUE(HasCode(1, kCardCodeFolder));
    EXPECT_TRUE(HasCode(2, kCardCodeFolder));
    EXPECT_EQ(CardCodes(3), 0);
    EXPECT_EQ(CardCount(Unit(1)), 0u);
    EXPECT_EQ(Unit(1).CardSelected, 0u);
    // The lists are built at load, so each folder state needs its own detach and attach to be
    // seen.
    Detach();

    // An empty folder, then one with waypoint cards only: no code.
    MakeCardFolder();
    Attach();
    EXPECT_EQ(CardCodes(1), 0);
    EXPECT_EQ(CardCount(Unit(1)), 0u);
    EXPECT_EQ(Unit(1).CardSelected, 0u);
    Detach();
    WriteCard("only.AWC", "");
    Attach();
    EXPECT_EQ(CardCodes(1), 0);
    EXPECT_EQ(Names(1), std::vector<std::string>{"only.AWC"});
}

TEST_F(CardsTest, NoMemoryForAnEntryStopsTheScan) {
    WriteCard("a.AWC", "");
    WriteCard("b.ADC", "");
    Attach();
    // Attach has already built the list, so it is freed first and then rebuilt with allocations
    // failing. The flag is up around the rebuild alone, which leaves the attach before it and the
    // checks after it unaffected.
    AdeuFreeCardList(Unit(1));
    fail_list_allocations = true;
    CardListBuild(Unit(1));
    fail_list_allocations = false;
    EXPECT_TRUE(HasCode(1, kCardCodeMemory));
    EXPECT_EQ(CardCount(Unit(1)), 0u);
    EXPECT_EQ(Unit(1).CardSelected, 0u);
}

TEST_F(CardsTest, WaypointCardIsReadOneLineEachWallSecond) {
    // The card mixes two data lines with a comment line, an empty line, a line of blanks and a
    // trailing comment. Reading it should take four steps: open, waypoint 3, waypoint 4, end.
    WriteCard("route.AWC",
              "; a route card\n"
              "\n" +
                  std::string(kLine3) +
                  "\n"
                  "   \t\n"
                  "4 S 33 56.9 W 151 10.3   ; Sydney\n");
    Attach();
    InsUnit& unit = Unit(1);
    StartReading(1, "route.AWC");

    CardReaderStep(unit);  // the first step opens the card
    // A non-zero CardFile marks an open card; it goes back to 0 when the reading ends.
    EXPECT_EQ(unit.CardFile, 1u);
    EXPECT_EQ(unit.CardActivityTime, plat::wall_time());
    EXPECT_EQ(unit.WaypointDefined[3], 0);
    // With the call above this makes 18 calls without moving the clock. Opening has used up this
    // second's step, so no line may be read yet.
    for (int i = 0; i < 17; ++i) CardReaderStep(unit);  // the rest of that second: nothing
    EXPECT_EQ(unit.WaypointDefined[3], 0);

    NextSecond();
    CardReaderStep(unit);
    EXPECT_EQ(unit.WaypointDefined[3], 1) << "the comment and blank lines are passed over";
    // A tenth of a minute is 0.00167 degrees, so a tolerance of 0.001 still catches an error in
    // the last digit of the card's line.
    EXPECT_NEAR(unit.Waypoints[3][0], DegMin(45, 30, 5), 1e-3);
    EXPECT_NEAR(unit.Waypoints[3][1], DegMin(7, 15, 2), 1e-3);
    // CardLine keeps the line last read, without its line end.
    EXPECT_EQ(std::string(unit.CardLine), kLine3);
    CardReaderStep(unit);
    EXPECT_EQ(unit.WaypointDefined[4], 0) << "one line a second";

    NextSecond();
    CardReaderStep(unit);
    EXPECT_EQ(unit.WaypointDefined[4], 1);
    // South and west are stored as negative degrees: 33 56.9 S becomes -33.9483 and 151 10.3 W
    // becomes -151.1717.
    EXPECT_NEAR(unit.Waypoints[4][0], -DegMin(33, 56, 9), 1e-3);
    EXPECT_NEAR(unit.Waypoints[4][1], -DegMin(151, 10, 3), 1e-3);
    EXPECT_EQ(unit.CardReading, 1u);

    // The end of the card ends the reading and clears the reader's codes.
    RaiseCode(unit, 1, kCardCodeCategory, 36);
    NextSecond();
    CardReaderStep(unit);
    EXPECT_EQ(unit.CardReading, 0u);
    EXPECT_EQ(unit.CardError, 0u);
    EXPECT_EQ(unit.CardFile, 0u);
    // Code 36 was raised by hand just before the last step, since a good card raises none itself;
    // the count of 0 therefore shows that reaching the end clears the category.
    EXPECT_EQ(CardCodes(1), 0);
    for (int n = 0; n < 10; ++n) {
        if (n != 3 && n != 4) {
            EXPECT_EQ(unit.WaypointDefined[n], 0) << n;
        }
    }
    EXPECT_EQ(Unit(2).WaypointDefined[3], 0) << "REMOTE off: unit 1 only";
}

TEST_F(CardsTest, StationCardStoresStationsWithTheirElevation) {
    WriteCard("dme.ADC",
              std::string(kLine3) + " 12\n" + "5 N 00 00.0 W 000 00.0 7\n" + "6 S 90 00.0 E 180 00.0  9\n");
    Attach();
    InsUnit& unit = Unit(1);
    StartReading(1, "dme.ADC");
    // Five seconds are one to open the card, three for its lines and one for its end.
    ReadFor(1, 5);
    EXPECT_EQ(unit.CardReading, 0u);
    EXPECT_EQ(unit.CardError, 0u);
    EXPECT_EQ(unit.DmeDefined[3], 1);
    EXPECT_EQ(unit.DmeElevation[3], 12);
    EXPECT_NEAR(unit.DmeStations[3][0], DegMin(45, 30, 5), 1e-3);
    EXPECT_NEAR(unit.DmeStations[3][1], DegMin(7, 15, 2), 1e-3);
    EXPECT_EQ(unit.DmeDefined[5], 1) << "a line of exactly 24 characters has a one-digit elevation";
    EXPECT_EQ(unit.DmeElevation[5], 7);
    EXPECT_EQ(unit.DmeDefined[6], 1);
    // The elevation field is two characters wide after one blank, so the line with two blanks
    // holds " 9", and a leading blank there is accepted.
    EXPECT_EQ(unit.DmeElevation[6], 9);
    // 90 degrees and 180 degrees with no minutes are the limits themselves and are accepted; the
    // bad lines below go a tenth of a minute past them.
    EXPECT_NEAR(unit.DmeStations[6][0], -90.0, 1e-9);
    EXPECT_NEAR(unit.DmeStations[6][1], 180.0, 1e-9);
    EXPECT_EQ(unit.WaypointDefined[3], 0);
}

// One refused line: the kind of card that holds it, its text and the code it must raise. The text
// is a std::string so that it can carry a zero byte.
struct BadLine {
    uint32_t kind;
    std::string line;
    uint32_t code;
};

class CardBadLineTest : public CardsTest, public ::testing::WithParamInterface<BadLine> {};

TEST_P(CardBadLineTest, StopsWithItsCodeKeepingTheLinesBefore) {
    const BadLine& p = GetParam();
    const bool stations = p.kind == kCardStations;
    const std::string good = stations ? "1 N 10 00.0 E 010 00.0 3" : "1 N 10 00.0 E 010 00.0";
    const std::string name = stations ? "bad.ADC" : "bad.AWC";
    WriteCard(name, good + "\n" + p.line + "\n" + "2 N 20 00.0 E 020 00.0 4\n");
    Attach();
    InsUnit& unit = Unit(1);
    StartReading(1, name);
    ReadFor(1, 6);
    EXPECT_EQ(unit.CardError, 1u);
    EXPECT_EQ(unit.CardReading, 0u);
    EXPECT_EQ(unit.CardFile, 0u);
    EXPECT_TRUE(HasCode(1, p.code)) << "expected code " << p.code;
    EXPECT_EQ(CardCodes(1), 1);
    EXPECT_EQ(CodeKind(unit, kCardCodeCategory, p.code), kCodeRecorded);
    EXPECT_EQ(stations ? unit.DmeDefined[1] : unit.WaypointDefined[1], 1) << "the line before stays stored";
    EXPECT_EQ(stations ? unit.DmeDefined[2] : unit.WaypointDefined[2], 0) << "nothing after the bad line";

    // The error stays until cleared.
    ReadFor(1, 2);
    // Further reader calls neither clear the error nor resume the card; CardClearError removes
    // both the flag and the code.
    EXPECT_EQ(unit.CardError, 1u);
    CardClearError(unit);
    EXPECT_EQ(unit.CardError, 0u);
    EXPECT_EQ(CardCodes(1), 0);
}

// Codes 1 and 2 stand for a bad number and a short line. The others are the line's number times
// ten plus the field: 6 latitude, 7 longitude, 8 elevation. So number 3 with a bad latitude gives
// 36, number 9 with a bad longitude 97, and number 5 with elevation 99 gives 58. The length is
// checked first, then the number. The zero byte replaces the second latitude digit and must give
// 36: if it ended the line, the code would be 2.
INSTANTIATE_TEST_SUITE_P(
    Lines, CardBadLineTest,
    ::testing::Values(
        BadLine{kCardWaypoints, "0 N 45 30.5 E 007 15.2", 1},
        BadLine{kCardWaypoints, "X N 45 30.5 E 007 15.2", 1},
        BadLine{kCardWaypoints, "0 N 45 30.5 E 007 15", 2},  // short before the number is looked at
        BadLine{kCardWaypoints, "3 N 45 30.5 E 007 15.", 2},
        BadLine{kCardStations, "3 N 45 30.5 E 007 15.2", 2},
        BadLine{kCardStations, "3 N 45 30.5 E 007 15.2 ", 2},  // the trailing blank is trimmed
        BadLine{kCardWaypoints, "3 X 45 30.5 E 007 15.2", 36},
        BadLine{kCardWaypoints, "3 n 45 30.5 E 007 15.2", 36},
        BadLine{kCardWaypoints, "3 N 91 00.0 E 007 15.2", 36},
        BadLine{kCardWaypoints, "3 N 90 00.1 E 007 15.2", 36},
        BadLine{kCardWaypoints, "3 N 4X 30.5 E 007 15.2", 36},
        BadLine{kCardWaypoints, "3 N  5 30.5 E 007 15.2", 36},
        BadLine{kCardWaypoints, "9 N 45 30.5 X 007 15.2", 97},
        BadLine{kCardWaypoints, "9 N 45 30.5 E 181 00.0", 97},
        BadLine{kCardWaypoints, "9 N 45 30.5 E 180 00.1", 97},
        BadLine{kCardWaypoints, "9 N 45 30.5 E 007 15.x", 97},
        BadLine{kCardStations, std::string(kLine3) + " 16", 38},
        BadLine{kCardStations, std::string(kLine3) + " -1", 38},
        BadLine{kCardStations, std::string(kLine3) + " 1x", 38},
        BadLine{kCardStations, std::string(kLine3) + " x", 38},
        BadLine{kCardStations, "5 N 45 30.5 E 007 15.2 99", 58},
        BadLine{kCardWaypoints, std::string("3 N 45 30.5 E 007 15.2").replace(5, 1, 1, '\0'), 36},
        BadLine{kCardWaypoints, "\x01\xff\x80 garbage that is long enough", 1}));

TEST_F(CardsTest, CommentsLongLinesAndJunk) {
    // The tail is itself a valid line for waypoint 9, so a reader that split an over-long line and
    // took the rest as a new one would store it and be caught. The long data line does the same
    // with waypoint 7.
    const std::string long_comment = "; " + std::string(400, 'c') + " 9 N 45 30.5 E 007 15.2";
    const std::string long_data = "2 N 10 00.0 E 010 00.0" + std::string(300, 'z') + "7 N 10 00.0 E 010 00.0";
    const std::string bare_cr = "1 N 01 00.0 E 001 00.0\r";
    WriteCard("mixed.AWC", long_comment + "\n" + long_data + "\n" + bare_cr + "\n" + std::string(kLine3) +
                               ";trailing comment\n" + ";\n");
    Attach();
    InsUnit& unit = Unit(1);
    StartReading(1, "mixed.AWC");
    // Three data lines need five steps with the open and the end, as comment lines take no second
    // of their own; seven seconds leave some to spare.
    ReadFor(1, 7);
    EXPECT_EQ(unit.CardError, 0u) << "code " << CardCodes(1);
    EXPECT_EQ(unit.CardReading, 0u);
    EXPECT_EQ(unit.WaypointDefined[9], 0) << "the long comment's tail is no line of its own";
    EXPECT_EQ(unit.WaypointDefined[2], 1);
    EXPECT_EQ(unit.WaypointDefined[7], 0) << "nor is the long line's tail";
    EXPECT_EQ(unit.WaypointDefined[1], 1);
    EXPECT_EQ(unit.WaypointDefined[3], 1) << "read up to the ';'";
    // The text with its terminating zero must fit the buffer even after over-long lines.
    EXPECT_LT(std::string(unit.CardLine).size(), kCardLineSize);
}

TEST_F(CardsTest, CardThatCannotBeOpened) {
    WriteCard("gone.AWC", std::string(kLine3) + "\n");
    Attach();
    // The card is removed after the list was built, so it can still be selected and the failure
    // appears only when the reader tries to open it.
    std::filesystem::remove(CardFolder() + "/gone.AWC");
    InsUnit& unit = Unit(1);
    StartReading(1, "gone.AWC");
    CardReaderStep(unit);
    EXPECT_EQ(unit.CardError, 1u);
    EXPECT_EQ(unit.CardReading, 0u);
    EXPECT_TRUE(HasCode(1, kCardCodeFile));
    EXPECT_EQ(unit.CardActivityTime, plat::wall_time());

    // A name with a folder part (only a restored image could hold one) is not opened either.
    CardClearError(unit);
    // The card really exists, and "../Adeu/x.AWC" leads to it from the card folder. The refusal is
    // therefore due to the folder part of the name, not to a missing file.
    WriteCard("x.AWC", std::string(kLine3) + "\n");
    std::snprintf(unit.CardFileName, sizeof unit.CardFileName, "%s", "../Adeu/x.AWC");
    unit.CardReading = 1;
    // The reader acts at most once a wall-clock second, so the clock moves on before the second
    // attempt.
    NextSecond();
    CardReaderStep(unit);
    EXPECT_TRUE(HasCode(1, kCardCodeFile));
}

TEST_F(CardsTest, RemoteWaypointCardFillsEveryRemoteUnitStationCardOnlyItsOwn) {
    WriteCard("a.AWC", std::string(kLine3) + "\n");
    WriteCard("b.ADC", std::string(kLine3) + " 12\n");
    Attach();
    Unit(1).RemoteLight = 1;
    Unit(2).RemoteLight = 1;
    StartReading(1, "a.AWC");
    ReadFor(1, 3);
    // A waypoint card read by unit 1 is stored in units 1 and 2, whose RemoteLight is set, though
    // unit 2 reads nothing itself.
    EXPECT_EQ(Unit(1).WaypointDefined[3], 1);
    EXPECT_EQ(Unit(2).WaypointDefined[3], 1);
    EXPECT_NEAR(Unit(2).Waypoints[3][0], DegMin(45, 30, 5), 1e-3);
    EXPECT_EQ(Unit(3).WaypointDefined[3], 0) << "unit 3's REMOTE is off";

    StartReading(1, "b.ADC");
    ReadFor(1, 3);
    EXPECT_EQ(Unit(1).DmeDefined[3], 1);
    // REMOTE is still lit on both units here, so it is the kind of card that keeps the stations in
    // unit 1.
    EXPECT_EQ(Unit(2).DmeDefined[3], 0);
}

TEST_F(CardsTest, TwoUnitsReadingAtOnceShareOneStepASecond) {
    WriteCard("a.AWC", "1 N 01 00.0 E 001 00.0\n2 N 02 00.0 E 002 00.0\n");
    Attach();
    StartReading(1, "a.AWC");
    StartReading(2, "a.AWC");
    // Each second both units' readers are called, unit 1 first: unit 1 takes the one step of
    // every second (open, line 1, line 2, end), then unit 2 takes them.
    struct Second {
        uint8_t unit1_defined;  // waypoints 1 and 2, as bits
        uint8_t unit2_defined;
        uint32_t unit1_reading;
        uint32_t unit2_reading;
    };
    // Each row is the state after that second's calls. Unit 1 opens in row 0, stores waypoint 1
    // (bits 1) and waypoint 2 (bits 3), and ends in row 3; unit 2 goes through the same four steps
    // in rows 4 to 7.
    const Second expected[] = {
        {0, 0, 1, 1}, {1, 0, 1, 1}, {3, 0, 1, 1}, {3, 0, 0, 1},
        {3, 0, 0, 1}, {3, 1, 0, 1}, {3, 3, 0, 1}, {3, 3, 0, 0},
    };
    for (size_t s = 0; s < std::size(expected); ++s) {
        NextSecond();
        // Unit 1 is called first in each round, and that order decides who gets the step; swapping
        // the two calls would swap the expected columns.
        for (int f = 0; f < 18; ++f) {
            CardReaderStep(Unit(1));
            CardReaderStep(Unit(2));
        }
        // The shift binds tighter than the OR, so waypoint 1 is bit 0 and waypoint 2 is bit 1.
        auto defined = [](const InsUnit& u) { return u.WaypointDefined[1] | u.WaypointDefined[2] << 1; };
        EXPECT_EQ(defined(Unit(1)), expected[s].unit1_defined) << "second " << s;
        EXPECT_EQ(defined(Unit(2)), expected[s].unit2_defined) << "second " << s;
        EXPECT_EQ(Unit(1).CardReading, expected[s].unit1_reading) << "second " << s;
        EXPECT_EQ(Unit(2).CardReading, expected[s].unit2_reading) << "second " << s;
    }
}

TEST_F(CardsTest, FreeingTheListClosesTheCardBeingRead) {
    WriteCard("a.AWC", "1 N 01 00.0 E 001 00.0\n2 N 02 00.0 E 002 00.0\n");
    Attach();
    InsUnit& unit = Unit(1);
    StartReading(1, "a.AWC");
    // Two seconds are too few for this card's four steps, so the file is still open when the list
    // is freed.
    ReadFor(1, 2);
    EXPECT_EQ(unit.CardFile, 1u);
    AdeuFreeCardList(unit);
    EXPECT_EQ(unit.CardReading, 0u);
    EXPECT_EQ(unit.CardFile, 0u);
    // A restored image that claims a card is being read names no open file: the rebuilt list
    // starts idle on its first card.
    unit.CardReading = 1;
    // The stale values must not be trusted as a handle or a position: the list has one card, so 77
    // is out of its range and the rebuild has to replace it with 1.
    unit.CardFile = 1;
    unit.CardCurrent = 77;
    CardListBuild(unit);
    EXPECT_EQ(unit.CardReading, 0u);
    EXPECT_EQ(unit.CardFile, 0u);
    EXPECT_EQ(unit.CardCurrent, 1u);
}

TEST(CardLine, TrimCutsTheCommentAndBlanks) {
    char line[] = "  \t3 N 45 30.5 E 007 15.2  ; note ; more";
    // The length passed leaves out the terminating zero. The trimmed text is moved to the start of
    // the buffer and its new length returned, so the caller must use that length; the cut is made
    // at the first ';'.
    const size_t n = AdeuTrimLine(line, sizeof line - 1);
    EXPECT_EQ(std::string(line, n), kLine3);
    char only[] = "; nothing";
    EXPECT_EQ(AdeuTrimLine(only, sizeof only - 1), 0u);
}

TEST(CardLine, ParsesWithoutReadingPastTheLength) {
    // The buffer holds a valid line, but only a part of it is the line.
    const std::string full = std::string(kLine3) + " 12";
    CardEntry e{};
    // The buffer holds 25 characters. A length of 21 hides the last digit of the longitude, and 23
    // ends a station line on the blank before its elevation; both are too short although valid
    // characters follow in memory.
    EXPECT_EQ(AdeuParseLine(full.data(), 21, kCardWaypoints, &e), kCardCodeShortLine);
    EXPECT_EQ(AdeuParseLine(full.data(), 22, kCardWaypoints, &e), 0u);
    EXPECT_EQ(e.Number, 3u);
    EXPECT_EQ(AdeuParseLine(full.data(), 23, kCardStations, &e), kCardCodeShortLine);
    EXPECT_EQ(AdeuParseLine(full.data(), 24, kCardStations, &e), 0u);
    // With 24 characters only the "1" of "12" belongs to the line, so the elevation is 1; one more
    // character makes it 12.
    EXPECT_EQ(e.Elevation, 1);
    EXPECT_EQ(AdeuParseLine(full.data(), 25, kCardStations, &e), 0u);
    EXPECT_EQ(e.Elevation, 12);
    // 75 minutes carry into the degrees, as a keyed entry does.
    const std::string carry = "1 N 45 75.0 E 007 15.2";
    EXPECT_EQ(AdeuParseLine(carry.data(), carry.size(), kCardWaypoints, &e), 0u);
    // 45 degrees and 75.0 minutes make 45 + 75 / 60 = 46.25, the same as 46 degrees 15 minutes.
    EXPECT_NEAR(e.Latitude, DegMin(46, 15, 0), 1e-3);
}

}  // namespace
}  // namespace cards_test

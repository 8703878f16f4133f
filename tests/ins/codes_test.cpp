// The code table: raising by kind in every category, repeats and re-kinding, the position freeze,
// showing, clearing and acknowledging, the WARN light and its mirror, and the client notice.
#include "ins/computer/codes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ins/computer/client_callbacks.h"
#include "ins/computer/unit.h"
#include "tests/ins/ins_fixture.h"

namespace {

using namespace ins_test;

// Holds the four arguments of one callback call in the order Record receives them. The index
// counts from zero, so unit 2 arrives as index 1.
struct Notice {
    int32_t index, category, code, kind;
};
// Kept at namespace scope because the callback is a plain function with no context argument to
// carry a destination. The contents outlive a test, so SetUp empties the list and tests that count
// notices start from zero.
std::vector<Notice> notices;
void Record(int32_t index, int32_t category, int32_t code, int32_t kind) {
    notices.push_back({index, category, code, kind});
}

class InsCodes : public InsCoreTest {
protected:
    // The base setup and Attach come first because the loop below writes into the units' areas.
    // One callback id is shared by all three units, so a notice can be told apart only by its
    // index.
    void SetUp() override {
        InsCoreTest::SetUp();
        Attach();
        notices.clear();
        const uint32_t id = ShmRegisterClientCallback(Record);
        for (uint32_t unit = 1; unit <= 3; ++unit) Write<uint32_t>(AreaOffset(unit, kClientCallback), id);
    }
    static const CodeRow& Row(const InsUnit& u, int category) { return u.Codes.Rows[category]; }
};

TEST_F(InsCodes, RaisingInEachCategoryFillsTheRowAndShowsIt) {
    struct Case {
        uint32_t category, code, kind;
        uint32_t warn;
        uint32_t level;
        const char* category_text;
        const char* code_text;
    };
    // Columns are category, code, kind, expected WARN, expected level, and the two texts. Level is
    // 2 for kind 3 and 1 for kinds 1 and 2. The category 3 rows expect WARN to stay dark, yet
    // still expect a level. Code 0 in category 9 is a real code with the text "00", not an empty
    // entry.
    const Case cases[] = {
        {1, 38, 2, 1, 1, "01", "38"}, {2, 31, 3, 1, 2, "02", "31"}, {3, 22, 2, 0, 1, "03", "22"},
        {3, 25, 3, 0, 2, "03", "25"}, {4, 45, 2, 1, 1, "04", "45"}, {5, 6, 1, 1, 1, "05", "06"},
        {6, 41, 1, 1, 1, "06", "41"}, {8, 81, 1, 1, 1, "08", "81"}, {9, 0, 3, 1, 2, "09", "00"},
        {0, 7, 1, 1, 1, "00", "07"},
    };
    for (const Case& c : cases) {
        InsUnit& u = Unit(2);
        // All cases share unit 2, so the table, the light and its mirror are reset each time.
        // Without this the light left on by the category 2 case would fail the category 3 case
        // that follows it.
        u.Codes = {};
        u.WarnLight = 0;
        ShmSetWarn(2, 0);
        notices.clear();
        RaiseCode(u, c.kind, c.category, c.code);
        const CodeRow& row = Row(u, static_cast<int>(c.category));
        EXPECT_EQ(row.Category, c.category);
        EXPECT_STREQ(row.CategoryText, c.category_text);
        EXPECT_EQ(row.Count, 1);
        // -1 selects the category's own text; zero and up select an entry of the row.
        EXPECT_EQ(row.Shown, -1);
        EXPECT_EQ(row.Entries[0].Code, c.code);
        EXPECT_EQ(row.Entries[0].Kind, c.kind);
        EXPECT_STREQ(row.Entries[0].Text, c.code_text);
        EXPECT_EQ(u.ShownCategory, c.category);
        EXPECT_EQ(u.WarnLight, c.warn) << c.category;
        EXPECT_EQ(Byte(2, kWarn), c.warn) << c.category;
        EXPECT_EQ(u.CodeLevel, c.level) << c.category << "/" << c.code;
        // The expected light value doubles as the expected number of notices, 1 or 0. It is an
        // ASSERT because notices[0] is read next and must exist.
        ASSERT_EQ(notices.size(), c.warn) << c.category;  // category 3 notifies no client
        if (c.warn) {
            EXPECT_EQ(notices[0].index, 1);
            EXPECT_EQ(notices[0].category, static_cast<int32_t>(c.category));
            EXPECT_EQ(notices[0].code, static_cast<int32_t>(c.code));
            EXPECT_EQ(notices[0].kind, static_cast<int32_t>(c.kind));
        }
    }
}

TEST_F(InsCodes, ActiveAndSevereCodesPutNavReadyOut) {
    for (uint32_t kind : {1u, 2u, 3u}) {
        InsUnit& u = Unit(1);
        u.NavReadyLight = 1;
        // The table is not reset between passes, so the code varies with the kind: 41, 42 and 43
        // are three distinct entries and none is taken for a repeat.
        RaiseCode(u, kind, 6, 40 + kind);
        EXPECT_EQ(u.NavReadyLight, kind == 1 ? 1u : 0u) << kind;
    }
}

TEST_F(InsCodes, ARepeatedCodeChangesOnlyTheShownCategoryAndWarn) {
    InsUnit& u = Unit(1);
    RaiseCode(u, 2, 4, 45);
    RaiseCode(u, 1, 6, 41);
    // Put out by hand so that the check below proves the repeat lights it again.
    u.WarnLight = 0;
    RaiseCode(u, 2, 4, 45);
    EXPECT_EQ(Row(u, 4).Count, 1);
    EXPECT_EQ(Row(u, 4).Entries[0].Kind, 2);
    EXPECT_EQ(u.ShownCategory, 4u);
    EXPECT_EQ(u.WarnLight, 1u);
    // The repeat sends a notice too, although it adds no entry: two first raises plus one repeat
    // make three.
    EXPECT_EQ(notices.size(), 3u);
}

TEST_F(InsCodes, AKnownCodeWithAnotherKindIsOnlyReKinded) {
    InsUnit& u = Unit(1);
    // A nonzero stored position makes a freeze visible, since it would be copied to RawPosition,
    // which is expected to stay 0.0.
    u.StoredPosition[0] = 10.0;
    RaiseCode(u, 1, 2, 42);
    RaiseCode(u, 1, 2, 13);
    // The row already holds two codes and this one is kind 2, which would freeze the position if
    // it counted as a new entry.
    RaiseCode(u, 2, 2, 42);
    EXPECT_EQ(Row(u, 2).Count, 2);
    EXPECT_EQ(Row(u, 2).Entries[0].Kind, 2);
    EXPECT_EQ(u.AlignComplete, 0u);  // no freeze: nothing was appended
    EXPECT_EQ(u.RawPosition[0], 0.0);
}

TEST_F(InsCodes, TheSecondSevereCodeOutsideCategories3And6FreezesTheAlignmentOnce) {
    InsUnit& u = Unit(1);
    u.StoredPosition[0] = 45.5;
    u.StoredPosition[1] = -10.25;
    // The simulator position differs from the stored one so that the error has a known value: 45.5
    // - 45.0 = 0.5 for latitude and -10.25 - (-10.0) = -0.25 for longitude.
    u.Sim.Latitude = 45.0;
    u.Sim.Longitude = -10.0;
    u.RawPosition[0] = 46.0;
    u.PresentPosition[0] = 46.1;
    u.PositionCorrection[0] = 0.1;
    RaiseCode(u, 2, 2, 63);  // first code of the category: no freeze
    EXPECT_EQ(u.AlignComplete, 0u);
    RaiseCode(u, 2, 2, 13);
    EXPECT_EQ(u.AlignComplete, 1u);
    EXPECT_EQ(u.RawPosition[0], 45.5);
    EXPECT_EQ(u.RawPosition[1], -10.25);
    EXPECT_EQ(u.PresentPosition[0], 45.5);
    // The correction must go to zero along with the copy; if the old 0.1 were still added, the
    // present latitude would be 45.6 instead of 45.5.
    EXPECT_EQ(u.PositionCorrection[0], 0.0);
    EXPECT_EQ(u.PositionError[0], 0.5);
    EXPECT_EQ(u.PositionError[1], -0.25);

    // Once complete, later codes leave the position alone.
    u.RawPosition[0] = 47.0;
    RaiseCode(u, 3, 2, 14);
    EXPECT_EQ(u.RawPosition[0], 47.0);
}

TEST_F(InsCodes, NoFreezeForRecordedCodesNorInCategories3And6) {
    // The first three cases use kinds 2 and 3 in the exempt categories. The last uses category 4,
    // which is not exempt, with kind 1, so there the kind alone prevents the freeze.
    const struct { uint32_t category, kind; } cases[] = {{3, 2}, {6, 2}, {3, 3}, {4, 1}};
    for (const auto& c : cases) {
        InsUnit& u = Unit(3);
        u.Codes = {};
        u.AlignComplete = 0;
        u.StoredPosition[0] = 1.0;
        RaiseCode(u, c.kind, c.category, 40);
        RaiseCode(u, c.kind, c.category, 41);
        EXPECT_EQ(u.AlignComplete, 0u) << c.category << "/" << c.kind;
        EXPECT_EQ(u.RawPosition[0], 0.0);
    }
}

TEST_F(InsCodes, TheFifthDistinctCodeIsLostButStillShown) {
    InsUnit& u = Unit(1);
    for (uint32_t code = 1; code <= 4; ++code) RaiseCode(u, 1, 5, code);
    // Moves the shown category away from 5, so the lost code has to bring it back.
    RaiseCode(u, 1, 6, 41);
    u.WarnLight = 0;
    RaiseCode(u, 3, 5, 5);
    // A row holds four entries and a full one keeps its old codes rather than dropping the oldest.
    // The level still becomes 2, which can come only from the kind 3 of the lost code, as the
    // stored ones are all kind 1.
    EXPECT_EQ(Row(u, 5).Count, 4);
    for (int j = 0; j < 4; ++j) EXPECT_EQ(Row(u, 5).Entries[j].Code, j + 1);
    EXPECT_EQ(u.ShownCategory, 5u);
    EXPECT_EQ(u.WarnLight, 1u);
    EXPECT_EQ(u.CodeLevel, 2u);
}

TEST_F(InsCodes, OutOfRangeCategoriesAndCodesAreIgnored) {
    InsUnit& u = Unit(1);
    // The whole record is compared, so a rejected code may not touch the lights, shown category or
    // level either.
    const InsUnit before = u;
    RaiseCode(u, 2, 10, 5);
    RaiseCode(u, 2, 4, 100);
    // As a signed number this is -1, so it also covers a range check that tests only the upper
    // bound.
    RaiseCode(u, 2, 0xFFFFFFFF, 5);
    EXPECT_EQ(std::memcmp(&before, &u, sizeof u), 0);
    EXPECT_TRUE(notices.empty());
}

TEST_F(InsCodes, ShowCategoryLightsWarnAndMarksSevereCodes) {
    InsUnit& u = Unit(2);
    RaiseCode(u, 1, 6, 41);
    RaiseCode(u, 3, 2, 31);
    // Selects an entry so that the later check for -1 shows that ShowCategory resets the
    // selection.
    u.Codes.Rows[2].Shown = 0;
    u.WarnLight = 0;
    u.NavReadyLight = 1;
    u.ShownCategory = 6;
    // ShowCategory works on the category already in ShownCategory. Category 6 holds only a kind 1
    // code, so the level drops to 1 and NAV READY stays lit; category 2 holds a kind 3 code and
    // gives the opposite.
    ShowCategory(u);
    EXPECT_EQ(u.WarnLight, 1u);
    EXPECT_EQ(u.CodeLevel, 1u);
    EXPECT_EQ(u.NavReadyLight, 1u);
    u.ShownCategory = 2;
    ShowCategory(u);
    EXPECT_EQ(u.CodeLevel, 2u);
    EXPECT_EQ(u.NavReadyLight, 0u);
    EXPECT_EQ(Row(u, 2).Shown, -1);
    EXPECT_EQ(Byte(2, kWarn), 1);
}

TEST_F(InsCodes, StandbyEntryClearsCategories2To9) {
    InsUnit& u = Unit(1);
    RaiseCode(u, 1, 0, 7);
    RaiseCode(u, 2, 4, 45);
    RaiseCode(u, 1, 8, 81);
    ClearCodes(u);
    EXPECT_EQ(Row(u, 0).Count, 1);
    EXPECT_EQ(Row(u, 4).Count, 0);
    EXPECT_EQ(Row(u, 4).Category, 4u);  // number and text stay
    EXPECT_STREQ(Row(u, 4).CategoryText, "04");
    EXPECT_EQ(Row(u, 4).Entries[0].Code, 0);
    EXPECT_EQ(Row(u, 8).Count, 1);  // file codes stay until acknowledged
    EXPECT_EQ(u.ShownCategory, 8u);
    EXPECT_EQ(u.WarnLight, 1u);
    EXPECT_EQ(Byte(1, kWarn), 1);
    EXPECT_EQ(u.CodeLevel, 1u);

    AcknowledgeCodes(u);  // TEST at the last entry drops the recorded file code
    EXPECT_EQ(Row(u, 8).Count, 0);
    // Category 0 still holds code 7 here, yet WARN goes out: a shown category of 0 means nothing
    // is displayed, and codes in row 0 do not keep the light on.
    EXPECT_EQ(u.ShownCategory, 0u);
    EXPECT_EQ(u.WarnLight, 0u);
    EXPECT_EQ(Byte(1, kWarn), 0);
    EXPECT_EQ(u.CodeLevel, 0u);
}

TEST_F(InsCodes, StandbyEntryWithoutFileCodesTurnsWarnOff) {
    InsUnit& u = Unit(2);
    RaiseCode(u, 2, 4, 45);
    RaiseCode(u, 1, 6, 41);
    ClearCodes(u);
    EXPECT_EQ(u.ShownCategory, 0u);
    EXPECT_EQ(u.WarnLight, 0u);
    EXPECT_EQ(u.CodeLevel, 0u);
}

TEST_F(InsCodes, StandbyEntryWithCategory1CodesShowsThemInsteadOfAnEmptiedRow) {
    InsUnit& u = Unit(1);
    RaiseCode(u, 2, 1, 38);
    RaiseCode(u, 2, 4, 45);
    // Category 4 was shown last and is emptied here. Category 1 survives this call, so the display
    // has to move to it.
    ClearCodes(u);
    EXPECT_EQ(Row(u, 1).Count, 1);
    EXPECT_EQ(u.ShownCategory, 1u);
    EXPECT_EQ(u.WarnLight, 1u);
}

TEST_F(InsCodes, SystemStopKeepsFileCodesShown) {
    InsUnit& u = Unit(3);
    RaiseCode(u, 1, 8, 82);
    RaiseCode(u, 2, 1, 38);
    RaiseCode(u, 3, 9, 0);
    RaiseCode(u, 1, 0, 3);
    // Unlike ClearCodes, this also empties category 1. Category 0 was raised last, so the display
    // must move from 0 to 8, and the level falls from 2 to 1 with the kind 3 code gone.
    ClearCodesExceptFiles(u);
    EXPECT_EQ(Row(u, 1).Count, 0);
    EXPECT_EQ(Row(u, 9).Count, 0);
    EXPECT_EQ(Row(u, 0).Count, 1);
    EXPECT_EQ(Row(u, 8).Count, 1);
    EXPECT_EQ(u.ShownCategory, 8u);
    EXPECT_EQ(u.WarnLight, 1u);
    EXPECT_EQ(u.CodeLevel, 1u);

    InsUnit& clean = Unit(2);
    RaiseCode(clean, 2, 4, 57);
    ClearCodesExceptFiles(clean);
    EXPECT_EQ(clean.ShownCategory, 0u);
    EXPECT_EQ(clean.WarnLight, 0u);
    EXPECT_EQ(Byte(2, kWarn), 0);
}

TEST_F(InsCodes, AcknowledgingDropsRecordedCodesAndShowsTheNextCategory) {
    InsUnit& u = Unit(1);
    RaiseCode(u, 2, 4, 45);
    RaiseCode(u, 1, 6, 41);
    RaiseCode(u, 2, 6, 43);
    RaiseCode(u, 1, 6, 44);
    u.Codes.Rows[6].Shown = 2;
    // Only kind 1 entries of the shown category are dropped. From 41, 43, 44 the kind 2 code 43
    // remains, moves to entry 0, and the freed entries are zeroed. The selection returns to -1
    // because entry 2 no longer exists.
    AcknowledgeCodes(u);
    const CodeRow& row = Row(u, 6);
    EXPECT_EQ(row.Count, 1);
    EXPECT_EQ(row.Entries[0].Code, 43);
    EXPECT_EQ(row.Entries[1].Code, 0);
    EXPECT_EQ(row.Shown, -1);
    EXPECT_EQ(u.ShownCategory, 6u);

    u.ShownCategory = 4;
    // Code 45 was raised as kind 2 and would survive; changing it to kind 1 lets the
    // acknowledgement empty the row.
    SetCodeKind(u, 4, 45, 1);
    AcknowledgeCodes(u);
    EXPECT_EQ(Row(u, 4).Count, 0);
    EXPECT_EQ(u.ShownCategory, 6u);  // the next category with codes
    EXPECT_EQ(u.WarnLight, 1u);

    SetCodeKind(u, 6, 43, 1);
    AcknowledgeCodes(u);
    EXPECT_EQ(u.ShownCategory, 0u);
    EXPECT_EQ(u.WarnLight, 0u);
    EXPECT_EQ(Byte(1, kWarn), 0);
    EXPECT_EQ(u.CodeLevel, 0u);
}

TEST_F(InsCodes, AcknowledgingDuringAlignmentHoldsTheStatusProgress) {
    InsUnit& u = Unit(2);
    u.Tick = 777;
    u.StatusState = 3;  // Align-7
    RaiseCode(u, 1, 6, 41);
    AcknowledgeCodes(u);
    EXPECT_EQ(u.StatusHoldOffTick, 777u);
    // Zeroed so that an unwanted second write of 777 would show. The code is raised again because
    // the first acknowledgement removed it.
    u.StatusHoldOffTick = 0;
    u.AlignComplete = 1;
    RaiseCode(u, 1, 6, 41);
    AcknowledgeCodes(u);
    EXPECT_EQ(u.StatusHoldOffTick, 0u);
}

TEST_F(InsCodes, ClearingTheCardCategoryShowsTheNextOne) {
    InsUnit& u = Unit(1);
    RaiseCode(u, 1, 8, 85);
    RaiseCode(u, 1, 5, 16);
    RaiseCode(u, 1, 5, 2);
    ClearCategory(u, 5);
    EXPECT_EQ(Row(u, 5).Count, 0);
    EXPECT_EQ(Row(u, 5).Entries[0].Code, 0);
    EXPECT_EQ(u.ShownCategory, 8u);
    EXPECT_EQ(u.WarnLight, 1u);
}

TEST_F(InsCodes, LookupsAndDisplayText) {
    InsUnit& u = Unit(1);
    RaiseCode(u, 2, 6, 56);
    RaiseCode(u, 1, 6, 41);
    EXPECT_EQ(CodeKind(u, 6, 56), 2u);
    // 0 means not found, both for an absent code and for a category outside the table.
    EXPECT_EQ(CodeKind(u, 6, 57), 0u);
    EXPECT_EQ(CodeKind(u, 12, 56), 0u);
    SetCodeKind(u, 6, 56, 1);
    EXPECT_EQ(CodeKind(u, 6, 56), 1u);
    SetCodeKind(u, 6, 99, 3);  // absent: nothing
    EXPECT_EQ(Row(u, 6).Count, 2);
    // Matches while Shown is still -1, so the code need not be selected as text. The category must
    // be the shown one, which is 6 here.
    EXPECT_EQ(ShownCodeIs(u, 6, 41), 1);
    EXPECT_EQ(ShownCodeIs(u, 6, 42), 0);
    EXPECT_EQ(ShownCodeIs(u, 4, 41), 0);
    EXPECT_STREQ(CodeText(Row(u, 6)), "06");
    u.Codes.Rows[6].Shown = 1;
    EXPECT_STREQ(CodeText(Row(u, 6)), "41");
}

TEST_F(InsCodes, FileCodesGoToAllThreeUnits) {
    // Each unit gets its own entry, light and notice, and the notices arrive in unit order.
    RaiseCodeAllUnits(1, 8, 81);
    for (uint32_t id = 1; id <= 3; ++id) {
        EXPECT_EQ(CodeKind(Unit(id), 8, 81), 1u);
        EXPECT_EQ(Unit(id).ShownCategory, 8u);
        EXPECT_EQ(Byte(id, kWarn), 1);
    }
    ASSERT_EQ(notices.size(), 3u);
    EXPECT_EQ(notices[0].index, 0);
    EXPECT_EQ(notices[2].index, 2);
}

TEST_F(InsCodes, WithTheBlockUnmappedOnlyTheRecordChanges) {
    // SetUp has already attached, so the block is released first, and the failing mode is set
    // after the reset so that it is in force when Attach runs again.
    Detach();
    plat::standin::reset();
    plat::standin::set_mapping_mode(plat::standin::MappingMode::CreateFails);
    Attach();
    notices.clear();
    InsUnit& u = Unit(1);
    RaiseCode(u, 2, 4, 45);
    EXPECT_EQ(u.WarnLight, 1u);
    EXPECT_EQ(CodeKind(u, 4, 45), 2u);
    // The callback ids were written into the block, so without one there is no client to notify,
    // while the light and the code are still kept in the unit's own record.
    EXPECT_TRUE(notices.empty());
    EXPECT_EQ(Block(), nullptr);
}

}  // namespace

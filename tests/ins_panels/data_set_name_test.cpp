// The data set name from the Config gauge's parameter string and the file paths it gives.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "ins/computer/state_file.h"
#include "tests/ins_panels/panels_fixture.h"

namespace {

using namespace panels_test;

// Runs a table of data set names through DataSetNameAccepted and SetDataFileNames and checks the
// two paths left in ins_state. An accepted name becomes the stem of both files under .\ruvo\,
// while a refused one gives the default paths and adds to data_set_names.Refused. Absent and empty
// names also give the defaults but are not counted as refusals. The last tests call
// SetDataFileNames twice in a row, because a later call must replace what an earlier one left.
struct NameCase {
    const char* label;
    std::string name;
    bool accepted;
};

// Prints the label, so cases whose name contains a tab, a newline or an escape character stay
// readable in the test output.
void PrintTo(const NameCase& c, std::ostream* os) {
    *os << c.label;
}

// These two sit on either side of the length limit: exactly kDataSetNameMaxChars characters is
// accepted, one more is refused.
const std::string kLongest(kDataSetNameMaxChars, 'a');
const std::string kTooLong(kDataSetNameMaxChars + 1, 'a');

class DataSetNames : public InsPanelsTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(DataSetNames, AcceptedNamesNameTheFilesAndOthersKeepTheDefaults) {
    const NameCase& c = GetParam();
    EXPECT_EQ(DataSetNameAccepted(c.name.c_str()), c.accepted);
    SetDataFileNames(c.name.c_str());
    if (c.accepted) {
        EXPECT_EQ(std::string(ins_state.StatePath), ".\\ruvo\\" + c.name + ".Isd");
        EXPECT_EQ(std::string(ins_state.SnapshotPath), ".\\ruvo\\" + c.name + ".Ird");
        EXPECT_EQ(data_set_names.Refused, 0u);
    } else {
        EXPECT_STREQ(ins_state.StatePath, ".\\ruvo\\default.isd");
        EXPECT_STREQ(ins_state.SnapshotPath, ".\\ruvo\\default.iss");
        EXPECT_EQ(data_set_names.Refused, 1u) << "the refusal is noted";
    }
    // Strictly less than the array's size, which leaves room for the terminator; the longest
    // accepted name is the case that comes nearest to it.
    EXPECT_LT(std::string(ins_state.StatePath).size(), sizeof ins_state.StatePath);
}

// Device names are refused regardless of letter case and judged by the part before the first dot,
// with trailing blanks ignored: "prn .x" counts as prn, while "a.nul" and "my con" pass. Only the
// exact device names count, so COM1 is refused but COM0 and COM10 are not. The escape case is
// split into two literals because a hex escape would otherwise take the following b as another
// digit.
INSTANTIATE_TEST_SUITE_P(
    Table, DataSetNames,
    ::testing::Values(NameCase{"Letters", "default", true}, NameCase{"Mixed", "B737-200_Adv 2.1", true},
                      NameCase{"Digits", "2024", true}, NameCase{"InnerDot", "ruvo.v2", true},
                      NameCase{"TrailingDot", "ruvo.", true}, NameCase{"Longest", kLongest, true},
                      NameCase{"TooLong", kTooLong, false}, NameCase{"DotDot", "..", false},
                      NameCase{"ParentBackslash", "..\\secret", false},
                      NameCase{"ParentSlash", "../secret", false}, NameCase{"InnerDotDot", "a..b", false},
                      NameCase{"LeadingDot", ".hidden", false}, NameCase{"Backslash", "sub\\name", false},
                      NameCase{"Slash", "sub/name", false}, NameCase{"RootBackslash", "\\windows", false},
                      NameCase{"Drive", "C:name", false}, NameCase{"DriveRoot", "C:\\name", false},
                      NameCase{"Colon", "name:stream", false}, NameCase{"Tab", "a\tb", false},
                      NameCase{"Newline", "a\nb", false},
                      NameCase{"Escape",
                               "a\x1b"
                               "b",
                               false},
                      NameCase{"Wildcard", "a*", false}, NameCase{"Question", "a?", false},
                      NameCase{"Quote", "a\"b", false}, NameCase{"Angle", "a<b", false},
                      NameCase{"Pipe", "a|b", false}, NameCase{"Percent", "%s%s%n", false},
                      NameCase{"HighByte", "caf\xc3\xa9", false}, NameCase{"Com1", "COM1", false},
                      NameCase{"AuxLower", "aux", false}, NameCase{"NulExtension", "Nul.txt", false},
                      NameCase{"ConMixed", "cOn", false}, NameCase{"Lpt9", "LPT9", false},
                      NameCase{"PrnBlankDot", "prn .x", false}, NameCase{"Com9TwoDots", "com9.a.b", false},
                      NameCase{"Com0", "COM0", true}, NameCase{"Com10", "COM10", true},
                      NameCase{"Console", "CONSOLE", true}, NameCase{"Auxiliary", "aux1", true},
                      NameCase{"NulLater", "a.nul", true}, NameCase{"ConInside", "my con", true}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return std::string(info.param.label); });

TEST_F(InsPanelsTest, AbsentOrEmptyNameGivesTheDefaultsWithoutARefusal) {
    SetDataFileNames("other");
    SetDataFileNames(nullptr);
    EXPECT_STREQ(ins_state.StatePath, ".\\ruvo\\default.isd");
    EXPECT_STREQ(ins_state.SnapshotPath, ".\\ruvo\\default.iss");
    // Names a set again first, so the defaults seen afterwards come from the empty name and not
    // from the earlier null call.
    SetDataFileNames("other");
    SetDataFileNames("");
    EXPECT_STREQ(ins_state.StatePath, ".\\ruvo\\default.isd");
    EXPECT_STREQ(ins_state.SnapshotPath, ".\\ruvo\\default.iss");
    EXPECT_EQ(data_set_names.Refused, 0u);
    EXPECT_FALSE(DataSetNameAccepted(nullptr));
    EXPECT_FALSE(DataSetNameAccepted(""));
}

TEST_F(InsPanelsTest, RefusedNameReplacesAnEarlierAcceptedOne) {
    SetDataFileNames("good");
    // The refusal does not fall back to the last good name: both paths return to the defaults.
    SetDataFileNames("..\\..\\boot");
    EXPECT_STREQ(ins_state.StatePath, ".\\ruvo\\default.isd");
    EXPECT_STREQ(ins_state.SnapshotPath, ".\\ruvo\\default.iss");
}

}  // namespace

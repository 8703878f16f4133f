// The engine's error callback: one box per error bit with its title and text, then the code's
// entry of the install folder's error table.
#include <string>

#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/audio.h"
#include "audio_test_support.h"

namespace audio_test {
namespace {

using plat::standin::AudioMode;

// Shared by the rows whose boxes differ in their title alone. The code stands in it as 0x and
// lower-case hex digits.
const std::string kSupport =
    "Please contact support and quote error code\n 0x8007000e\nand the message box title.";

// One error value and the box it must raise. The text is a std::string because most rows copy
// kSupport into it.
struct BoxCase {
    int32_t error_bit;
    const char* title;
    std::string text;  // for the code 0x8007000e
};

// The bit 0 row is the value for a library that did not load, not a bit. The values jump from 128
// to 0x10000 and from 0x80000 to 0x4000000; OtherBitValuesShowNothing probes values inside those
// gaps. Line breaks and the spaces around them are part of the expected text, since the boxes are
// compared whole.
const BoxCase kBoxes[] = {
    {0, "FS2AUDIO.DLL Failed to Load.",
     "The FS2AUDIO.DLL Failed to load with Error Code 0x8007000e\nBe sure the FS2AUDIO.DLL is in the "
     "\\Windows\\System32 folder.\n then restart the application."},
    {1, "Audio Create XACT Failure:", kSupport},
    {2, "XACT Audio Init Failed.", kSupport},
    {4, "XACT Audio Format Failed.", kSupport},
    {8, "XACT Audio Init X3D Failed.", kSupport},
    {16, "Audio Wavebank Failed.", kSupport},
    {32, "Audio Soundbank Failed.", kSupport},
    {64, "XACT.DLL Failed to Load.",
     "One or more Direct X DLL's Failed to load with Error Code 0x8007000e.\nReinstall Direct X.\n then "
     "restart "
     "the application."},
    {128, "Audio Com Init Failed.", "Please try re-booting your computer. \n Error code 0x8007000e"},
    {0x10000, "Invalid XGS Path.", kSupport},
    {0x20000, "Invalid XWB Path.", kSupport},
    {0x40000, "Invalid XBS Path.", kSupport},
    {0x80000, "Audio Que Failure.", kSupport},
    {0x4000000, "Audio Thread Error.", kSupport},
};

// Joins the audio fixture with a row of kBoxes, so each row runs as its own test with a fresh
// fixture.
class ErrorBit : public AudioTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(ErrorBit, RaisedDuringTheStartShowsItsBox) {
    auto& config = plat::standin::audio_config();
    config.mode = AudioMode::CallbackError;
    config.error_bit = GetParam().error_bit;
    // The code is above the int32_t maximum, so it is written unsigned and cast; it becomes
    // -2147024882 and must still be shown as 0x8007000e.
    config.error_code = static_cast<int32_t>(0x8007000eu);
    install_fsx(sz("C:\\FSX"));
    pre_initialise();
    // An ASSERT, as the checks below index the first box.
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].title, GetParam().title);
    EXPECT_EQ(boxes()[0].text, GetParam().text);
    // An error during the start causes no second try: the engine is initialised once and the
    // attempt still counts as made.
    EXPECT_EQ(calls("FS2_AUDIO_INITIALIZE_AUDIO_ENGINE").size(), 1u);
    EXPECT_EQ(jet::audio_state.audio_init_attempted, 1);
}

// A code of zero means no error, whichever bit comes with it. The callback returns 1 here too, as
// it does after showing a box.
TEST_P(ErrorBit, CodeZeroShowsNothing) {
    EXPECT_EQ(jet::audio_error_callback(GetParam().error_bit, 0), 1);
    EXPECT_TRUE(boxes().empty());
}

// Test names take the decimal value, so the row 0x10000 runs as Bit65536. The values must stay
// unique, or two tests would share a name.
INSTANTIATE_TEST_SUITE_P(EachBit, ErrorBit, ::testing::ValuesIn(kBoxes),
                         [](const auto& info) { return "Bit" + std::to_string(info.param.error_bit); });

// The value is matched as a whole, not bit by bit: 3 is 1 and 2 together, yet shows neither of
// their boxes. The others lie next to or between the known values, and -1 has all bits set.
TEST_F(AudioTest, OtherBitValuesShowNothing) {
    for (int32_t bit : {3, 5, 0x30, 256, 0x8000, 0x100000, 0x2000000, 0x8000000, -1}) {
        EXPECT_EQ(jet::audio_error_callback(bit, 0x1234), 1) << bit;
    }
    EXPECT_TRUE(boxes().empty());
}

// Calls the callback without starting the engine. The code 0x55 is printed without leading zeros.
TEST_F(AudioTest, CallbackReturnsOneAfterABox) {
    EXPECT_EQ(jet::audio_error_callback(2, 0x55), 1);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text,
              "Please contact support and quote error code\n 0x55\nand the message box title.");
}

// ---------------------------------------------------------------- error table
class ErrorTable : public AudioTest {
protected:
    // The base set-up runs first and the folder is installed after it, so the tests below start
    // with a simulator root but no table.
    void SetUp() override {
        AudioTest::SetUp();
        // A folder below the simulator root, as a leading-backslash Windows path.
        install_fsx(sz("\\FSX\\"));
    }
    void write_table(const std::string& content) const { write_file("FSX/gauges/syserrors.ini", content); }
    // The code is passed as decimal text, the form in which it also serves as key in the table.
    static std::string hr_text(const std::string& code, const std::string& name,
                               const std::string& description) {
        return "HRESULT_CODE = " + code + "\nError name: " + name + "\nError description: " + description;
    }
};

// The key is the low half of the code: 0x80070002 leaves 2, so the second entry is taken, and the
// box shows 2 rather than the full code.
TEST_F(ErrorTable, SoundbankErrorLooksUpTheLowSixteenBits) {
    write_table(
        "[Errors]\n1=ERROR_INVALID_FUNCTION*Incorrect function.\n"
        "2=ERROR_FILE_NOT_FOUND*The system cannot find the file specified.\n");
    auto& config = plat::standin::audio_config();
    config.mode = AudioMode::CallbackError;
    config.error_bit = 32;
    config.error_code = static_cast<int32_t>(0x80070002u);
    pre_initialise();
    EXPECT_STREQ(jet::simulator.sim_root_path, "\\FSX");
    // The bit's own box comes first and the table's box second.
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_EQ(boxes()[0].title, "Audio Soundbank Failed.");
    EXPECT_EQ(boxes()[1].title, "FS2Crew Audio Engine HR Code");
    EXPECT_EQ(boxes()[1].text,
              hr_text("2", "ERROR_FILE_NOT_FOUND", "The system cannot find the file specified."));
}

// A table file's content and the two parts its entry for key 7 must be split into. The name
// becomes part of the test name, so it may hold letters and digits only.
struct TableCase {
    const char* name;
    std::string table;
    std::string error_name;
    std::string description;
};

class ErrorTableValue : public ErrorTable, public ::testing::WithParamInterface<TableCase> {};

// The code 0x00050007 has a 5 in its upper half, which must be dropped to reach key 7. Exactly two
// boxes also shows that the start itself raised none.
TEST_P(ErrorTableValue, IsSplitWithinItsBounds) {
    write_table(GetParam().table);
    pre_initialise();
    jet::audio_error_callback(16, 0x00050007);
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_EQ(boxes()[1].text, hr_text("7", GetParam().error_name, GetParam().description));
}

// The split is at the first star. A missing key or section reads as the value 0, which becomes the
// name with an empty description. Names are cut at 64 characters and descriptions at 256, so the
// value of 3000 letters without a star ends as 64 letters of name and nothing else.
INSTANTIATE_TEST_SUITE_P(
    Values, ErrorTableValue,
    ::testing::Values(
        TableCase{"NameAndDescription", "[Errors]\n7=E_SEVEN*seventh\n", "E_SEVEN", "seventh"},
        TableCase{"MissingKeyGivesTheDefault", "[Errors]\n8=E_EIGHT*eighth\n", "0", ""},
        TableCase{"OtherSectionGivesTheDefault", "[Other]\n7=E_SEVEN*seventh\n", "0", ""},
        TableCase{"NoSeparatorIsAllName", "[Errors]\n7=E_SEVEN seventh\n", "E_SEVEN seventh", ""},
        TableCase{"EmptyName", "[Errors]\n7=*only a description\n", "", "only a description"},
        TableCase{"SecondStarBelongsToTheDescription", "[Errors]\n7=E*a*b\n", "E", "a*b"},
        TableCase{"LongNameIsCut", "[Errors]\n7=" + std::string(100, 'N') + "*d\n", std::string(64, 'N'),
                  "d"},
        TableCase{"LongDescriptionIsCut", "[Errors]\n7=n*" + std::string(400, 'D') + "\n", "n",
                  std::string(256, 'D')},
        TableCase{"HugeValue", "[Errors]\n7=" + std::string(3000, 'N') + "\n", std::string(64, 'N'), ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Without the file there is no second box at all, unlike a file that lacks the key, which still
// gives one with the name 0.
TEST_F(ErrorTable, NoTableNoSecondBox) {
    pre_initialise();
    jet::audio_error_callback(16, 7);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].title, "Audio Wavebank Failed.");
}

// The table does hold key 7, so the silence comes from the missing first box: 3 is not a known
// error value, and a code of zero is no error.
TEST_F(ErrorTable, NoBoxNoLookUp) {
    write_table("[Errors]\n7=E_SEVEN*seventh\n");
    pre_initialise();
    jet::audio_error_callback(3, 7);
    jet::audio_error_callback(16, 0);
    EXPECT_TRUE(boxes().empty());
}

// No error bit is configured: the absent library makes the start itself report the failure, with
// 126 as its code, and that code goes through the same look-up.
TEST_F(ErrorTable, LoadFailureIsLookedUpToo) {
    write_table("[Errors]\n126=ERROR_MOD_NOT_FOUND*The specified module could not be found.\n");
    plat::standin::audio_config().mode = AudioMode::Absent;
    pre_initialise();
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_EQ(boxes()[0].title, "FS2AUDIO.DLL Failed to Load.");
    EXPECT_EQ(boxes()[1].text,
              hr_text("126", "ERROR_MOD_NOT_FOUND", "The specified module could not be found."));
}

}  // namespace
}  // namespace audio_test

// The configuration file FW.ini and the options chosen by words of the aircraft title.
#include "aircraft/core/configuration.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/aircraft/frame_fixture.h"

namespace {

namespace fs = std::filesystem;

// ---------------------------------------------------------------- line parsing
struct LineCase {
    const char* line;
    bool parsed;
    // word and number are compared for accepted lines; rejected rows fill them with an empty word
    // and 0, which the test never looks at.
    const char* word;
    float number;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of LineCase. Failure messages then show the line itself instead of the raw bytes of the struct.
void PrintTo(const LineCase& c, std::ostream* os) {
    *os << '"' << c.line << '"';
}

class OptionLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(OptionLine, Parses) {
    const LineCase& c = GetParam();
    char word[jet::kOptionWordBytes] = {};
    // No row expects -12345, so a parse that reports success without storing a number fails the
    // comparison below.
    float number = -12345.0f;
    ASSERT_EQ(jet::parse_option_line(c.line, word, &number), c.parsed) << c.line;
    if (!c.parsed) return;
    EXPECT_STREQ(word, c.word);
    EXPECT_FLOAT_EQ(number, c.number);
}

// A number ends at the first character that cannot belong to it, so "2junk" gives 2, yet nan and
// inf are refused although strtof would take them. The 28-character word is cut after X, which
// leaves "YZ12 3" where the number should start; the 24-character word just fits and gives 7.
INSTANTIATE_TEST_SUITE_P(
    Lines, OptionLine,
    ::testing::Values(LineCase{"MainPanelVolume 3.5\n", true, "MainPanelVolume", 3.5f},
                      LineCase{"  ClickVolume\t1\r\n", true, "ClickVolume", 1.0f},
                      LineCase{"EngVariant 15.0", true, "EngVariant", 15.0f},
                      LineCase{"InitialCabinTemp -12 degrees", true, "InitialCabinTemp", -12.0f},
                      LineCase{"Millibars 2junk", true, "Millibars", 2.0f},
                      LineCase{"MainPanelVolume\n", false, "", 0},
                      LineCase{"MainPanelVolume abc\n", false, "", 0},
                      LineCase{"MainPanelVolume nan\n", false, "", 0},
                      LineCase{"MainPanelVolume inf\n", false, "", 0}, LineCase{"\n", false, "", 0},
                      LineCase{"", false, "", 0}, LineCase{"   \t  ", false, "", 0},
                      // a word stops after 24 characters; what follows is no number
                      LineCase{"ABCDEFGHIJKLMNOPQRSTUVWXYZ12 3", false, "", 0},
                      LineCase{"ABCDEFGHIJKLMNOPQRSTUVWX 7", true, "ABCDEFGHIJKLMNOPQRSTUVWX", 7.0f}));

// ---------------------------------------------------------------- the file
class ConfigFile : public Frame {
protected:
    void SetUp() override {
        // The process id and the test name keep test processes that run at the same time out of
        // each other's folders.
        root = fs::temp_directory_path() / ("jetcore_cfg_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A stopped run with the same process id may have left an FW.ini here, which would spoil
        // the tests that expect no file.
        fs::remove_all(root);
        // The name of a parameterised test contains a slash, as in ClampsAndRules/case0, so root
        // can be two levels deep and needs create_directories, not create_directory.
        fs::create_directories(root);
        Frame::SetUp();
        plat::standin::set_sim_root(root.string());
        // Clears configuration_loaded, the mark that stops a second read, so that load() reads the
        // file of this test.
        jet::configuration = {};
    }
    void TearDown() override {
        Frame::TearDown();
        fs::remove_all(root);
    }
    // Replaces the file if it exists. Binary mode keeps "\r", "\n" and null bytes exactly as
    // given, and the temporary stream closes at the end of the statement, so the text is on disk
    // before load() runs. The parent folder is made first because a name may hold one, as "Flight
    // Sim/FW.ini" does.
    void write(const std::string& name, const std::string& text) {
        fs::create_directories((root / name).parent_path());
        std::ofstream(root / name, std::ios::binary) << text;
    }
    // The first pre-initialise of the systems gauge reads the file.
    void load() { service(gauge::kPreInitialize); }

    fs::path root;
};

TEST_F(ConfigFile, AFileSetsTheDocumentedOptions) {
    // The sixteen volumes all differ, so a key stored in the wrong field shows up. TrimVolume 0
    // and TOWarnVolume 5 sit on the two ends of the permitted range and must pass unchanged.
    write("FW.ini",
          "MainPanelVolume 3\n"
          "MainLoopVolume 2.5\n"
          "GPWSVolume 1\n"
          "ClickVolume 0.25\n"
          "AltCalloutVolume 4\n"
          "TrimVolume 0\n"
          "TOWarnVolume 5\n"
          "GearHornVolume 1.5\n"
          "400HzVolume 0.1\n"
          "CabinChimeVolume 0.9\n"
          "WiperVolume 0.2\n"
          "GearHandleVolume 1.1\n"
          "AltAlertVolume 3.3\n"
          "FlapsVolume 0.6\n"
          "ACVolume 0.4\n"
          "APDiscVolume 1.75\n"
          "No80KnotsCall 1\n"
          "NoVSpeedCalls 5\n"
          "InitWithAPU_Elec 1\n"
          "InitWithGPU_Elec 1\n"
          "InitWithEngShutdown 1\n"
          "InitialCabinTemp 21.5\n"
          "EngVariant 9\n"
          "FuelMetric 1\n"
          "Millibars 2\n"
          "ISGEquipped 1\n");
    load();
    const jet::VolumeSettings& v = jet::volume_settings;
    EXPECT_FLOAT_EQ(v.main_panel_volume, 3.0f);
    EXPECT_FLOAT_EQ(v.main_loop_volume, 2.5f);
    EXPECT_FLOAT_EQ(v.gpws_volume, 1.0f);
    EXPECT_FLOAT_EQ(v.click_volume, 0.25f);
    EXPECT_FLOAT_EQ(v.alt_callout_volume, 4.0f);
    EXPECT_FLOAT_EQ(v.trim_volume, 0.0f);
    EXPECT_FLOAT_EQ(v.to_warn_volume, 5.0f);
    EXPECT_FLOAT_EQ(v.gear_horn_volume, 1.5f);
    EXPECT_FLOAT_EQ(v.tone_400hz_volume, 0.1f);
    EXPECT_FLOAT_EQ(v.cabin_chime_volume, 0.9f);
    EXPECT_FLOAT_EQ(v.wiper_volume, 0.2f);
    EXPECT_FLOAT_EQ(v.gear_handle_volume, 1.1f);
    EXPECT_FLOAT_EQ(v.alt_alert_volume, 3.3f);
    EXPECT_FLOAT_EQ(v.flaps_volume, 0.6f);
    EXPECT_FLOAT_EQ(v.ac_volume, 0.4f);
    EXPECT_FLOAT_EQ(v.ap_disc_volume, 1.75f);
    const jet::OptionState& o = jet::options;
    EXPECT_EQ(o.no_80_knots_call, 1);
    // Flags are stored as 0 or 1, not as the number in the file: the 5 for NoVSpeedCalls and the 2
    // for Millibars both become 1.
    EXPECT_EQ(o.no_vspeed_calls, 1);
    EXPECT_EQ(o.init_with_apu_elec, 1);
    EXPECT_EQ(o.init_with_gpu_elec, 1);
    EXPECT_EQ(o.init_with_eng_shutdown, 1);
    EXPECT_DOUBLE_EQ(o.initial_cabin_temp, 21.5);
    EXPECT_EQ(o.engine_variant, 9);
    // No key sets this factor; it follows from EngVariant. Variant 9 gives 0.92, 15 gives 0.96 and
    // 17 gives 1.0.
    EXPECT_DOUBLE_EQ(o.fuel_flow_factor, 0.92);
    EXPECT_EQ(o.fuel_metric, 1);
    EXPECT_EQ(o.millibars, 1);
    EXPECT_EQ(o.isg_equipped, 1);
    EXPECT_EQ(jet::configuration.configuration_loaded, 1);
}

// One line of FW.ini with the state expected after it is loaded. 999.0, 17 and 1.0 are the values
// that remain when the line does not touch temperature or engine.
struct RuleCase {
    const char* line;
    // Pointer to the volume the row checks, or null when the row is about another option.
    float jet::VolumeSettings::*volume;
    float volume_value;
    double cabin_temp;
    int engine_variant;
    double fuel_flow_factor;
};

void PrintTo(const RuleCase& c, std::ostream* os) {
    *os << '"' << c.line << '"';
}

// ConfigFile already brings in the GoogleTest base class through Frame, so the parameter comes
// from WithParamInterface; TestWithParam would add a second Test base.
class ConfigRule : public ConfigFile, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(ConfigRule, ClampsAndRules) {
    const RuleCase& c = GetParam();
    write("FW.ini", std::string(c.line) + "\n");
    load();
    if (c.volume != nullptr) {
        EXPECT_FLOAT_EQ(jet::volume_settings.*c.volume, c.volume_value);
    }
    // Checked for the volume rows too, so a line for one key must leave the other options alone.
    EXPECT_DOUBLE_EQ(jet::options.initial_cabin_temp, c.cabin_temp);
    EXPECT_EQ(jet::options.engine_variant, c.engine_variant);
    EXPECT_DOUBLE_EQ(jet::options.fuel_flow_factor, c.fuel_flow_factor);
}

// Volumes are clamped to 0..5 and the cabin temperature to -20..50, so 12 becomes 5 and -40
// becomes -20. An engine variant is not clamped or rounded: 16 and 15.5 are ignored and leave 17,
// while 15.0 is taken. Keys are case-sensitive, so "mainpanelvolume 4" leaves the default of 2.
INSTANTIATE_TEST_SUITE_P(
    Rules, ConfigRule,
    ::testing::Values(
        RuleCase{"MainPanelVolume -3", &jet::VolumeSettings::main_panel_volume, 0.0f, 999.0, 17, 1.0},
        RuleCase{"MainPanelVolume 12", &jet::VolumeSettings::main_panel_volume, 5.0f, 999.0, 17, 1.0},
        RuleCase{"ACVolume 5.01", &jet::VolumeSettings::ac_volume, 5.0f, 999.0, 17, 1.0},
        RuleCase{"InitialCabinTemp 80", nullptr, 0, 50.0, 17, 1.0},
        RuleCase{"InitialCabinTemp -40", nullptr, 0, -20.0, 17, 1.0},
        RuleCase{"EngVariant 16", nullptr, 0, 999.0, 17, 1.0},
        RuleCase{"EngVariant 15.0", nullptr, 0, 999.0, 15, 0.96},
        RuleCase{"EngVariant 15.5", nullptr, 0, 999.0, 17, 1.0},
        RuleCase{"EngVariant 17", nullptr, 0, 999.0, 17, 1.0},
        // a word that begins with a key matches it
        RuleCase{"MainPanelVolumeSetting 4", &jet::VolumeSettings::main_panel_volume, 4.0f, 999.0, 17, 1.0},
        RuleCase{"mainpanelvolume 4", &jet::VolumeSettings::main_panel_volume, 2.0f, 999.0, 17, 1.0}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(ConfigFile, FlagsTakeAnyNonzeroNumberAndZeroClears) {
    write("FW.ini", "Millibars 2\nFuelMetric -1\nISGEquipped 0\nNo80KnotsCallXYZ 1\n");
    // Starts at 1 so that the 0 expected below must come from the file and not from a default.
    jet::options.isg_equipped = 1;
    load();
    EXPECT_EQ(jet::options.millibars, 1);
    EXPECT_EQ(jet::options.fuel_metric, 1);
    EXPECT_EQ(jet::options.isg_equipped, 0);
    // The first 12 characters are "No80KnotsCal", so the XYZ at the end of the word plays no part.
    EXPECT_EQ(jet::options.no_80_knots_call, 1) << "compared over its first 12 characters";
}

TEST_F(ConfigFile, ABrokenFileChangesOnlyWhatItsGoodLinesSet) {
    std::string text =
        "; FW.ini for the cockpit\n"
        "Unknown 3\n"
        "MainPanelVolume\n"  // no number: not the previous line's 3
        "ClickVolume abc\n"  // junk
        "\n"
        "MAINLOOPVOLUME 4\n"                   // other letter case
        "GPWSVolume 1.25\n"                    // the one good line
        "InitialCabinTemp\n"                   // no number after a good line
        "TrimVolumeTrimVolumeTrimVolume 4\n";  // a word longer than 24 characters
    text += std::string(200, 'x') + " 3\n";    // an over-long line of junk
    // Built by count because a string literal would end at its first null when turned into a
    // std::string.
    text += std::string(300, '\0') + "\n";     // binary junk
    write("FW.ini", text);
    load();
    // A fresh VolumeSettings supplies the expected values, so this test need not change when a
    // default does.
    const jet::VolumeSettings defaults;
    EXPECT_FLOAT_EQ(jet::volume_settings.gpws_volume, 1.25f);
    EXPECT_FLOAT_EQ(jet::volume_settings.main_panel_volume, defaults.main_panel_volume);
    EXPECT_FLOAT_EQ(jet::volume_settings.click_volume, defaults.click_volume);
    EXPECT_FLOAT_EQ(jet::volume_settings.main_loop_volume, defaults.main_loop_volume);
    // The 30-letter word begins with TrimVolume and would match that key by prefix. The line fails
    // because the word is cut after 24 letters and "Volume 4", which follows, is no number.
    EXPECT_FLOAT_EQ(jet::volume_settings.trim_volume, defaults.trim_volume);
    EXPECT_DOUBLE_EQ(jet::options.initial_cabin_temp, 999.0);
}

TEST_F(ConfigFile, TheTailOfALongLineSetsNothing) {
    // 79 characters make the line; a comment running on past them hides a key and a number.
    std::string text = "MainPanelVolume 4" + std::string(79 - 17, ' ') + "FlapsVolume 3\n";
    // "; " and 77 dashes fill exactly 79 characters, so EngVariant starts right at the cut. A
    // reader that took the rest as a new line would set variant 15. The line above does the same
    // with 17 characters of text and 62 spaces before FlapsVolume.
    text += "; " + std::string(77, '-') + "EngVariant 15\n";  // a long comment
    text += "ClickVolume 2\n";
    write("FW.ini", text);
    load();
    const jet::VolumeSettings defaults;
    EXPECT_FLOAT_EQ(jet::volume_settings.main_panel_volume, 4.0f);
    EXPECT_FLOAT_EQ(jet::volume_settings.flaps_volume, defaults.flaps_volume);
    EXPECT_EQ(jet::options.engine_variant, 17);
    EXPECT_FLOAT_EQ(jet::volume_settings.click_volume, 2.0f) << "the next line is read again";
}

TEST_F(ConfigFile, LinesEndWithCrLfOrCrLf) {
    for (const char* end : {"\n", "\r", "\r\n"}) {
        SCOPED_TRACE(::testing::PrintToString(std::string(end)));
        // Without this reset the second and third passes would not read the file again, and
        // without the next one they could pass on the volumes left by the pass before.
        jet::configuration = {};
        jet::volume_settings = {};
        write("FW.ini", std::string("MainPanelVolume 4") + end + "ClickVolume 2" + end + "FlapsVolume 3");
        load();
        EXPECT_FLOAT_EQ(jet::volume_settings.main_panel_volume, 4.0f);
        EXPECT_FLOAT_EQ(jet::volume_settings.click_volume, 2.0f);
        EXPECT_FLOAT_EQ(jet::volume_settings.flaps_volume, 3.0f) << "a last line without its end";
    }
}

TEST_F(ConfigFile, AFifoInPlaceOfTheFileIsNotRead) {
    ASSERT_EQ(::mkfifo((root / "FW.ini").c_str(), 0600), 0);
    load();  // would wait for a writer if the FIFO were opened
    // The mark means that loading was tried, not that a file was read; it is also set when the
    // file is missing.
    EXPECT_EQ(jet::configuration.configuration_loaded, 1);
    EXPECT_FLOAT_EQ(jet::volume_settings.main_panel_volume, jet::VolumeSettings{}.main_panel_volume);
}

TEST_F(ConfigFile, AMissingFileLeavesEveryDefault) {
    load();
    EXPECT_EQ(jet::configuration.configuration_loaded, 1);
    const jet::VolumeSettings v;
    EXPECT_FLOAT_EQ(jet::volume_settings.main_panel_volume, v.main_panel_volume);
    EXPECT_EQ(jet::options.engine_variant, 17);
    EXPECT_DOUBLE_EQ(jet::options.initial_cabin_temp, 999.0);
    // A missing file is normal and must not raise a message to the user.
    EXPECT_TRUE(plat::standin::message_boxes().empty());
}

TEST_F(ConfigFile, TheFileIsReadOnceAndBelowTheInstallFolder) {
    // Two files with different values show which one is read: 1 directly below root, 2 below the
    // install folder.
    strcpy(jet::simulator.sim_root_path, "Flight Sim");
    write("FW.ini", "ClickVolume 1\n");
    write("Flight Sim/FW.ini", "ClickVolume 2\n");
    load();
    EXPECT_FLOAT_EQ(jet::volume_settings.click_volume, 2.0f);
    // The second load must keep 2, because configuration_loaded is already set and the new 3 is
    // never read.
    write("Flight Sim/FW.ini", "ClickVolume 3\n");
    load();
    EXPECT_FLOAT_EQ(jet::volume_settings.click_volume, 2.0f);
}

// This test leaves sim_root_path alone, so the file directly below root is the one found.
TEST_F(ConfigFile, WithoutAnInstallFolderTheFileIsOnTheCurrentDrive) {
    write("FW.ini", "ClickVolume 1\n");
    load();
    EXPECT_FLOAT_EQ(jet::volume_settings.click_volume, 1.0f);
}

// ---------------------------------------------------------------- the aircraft title
class Title : public Frame {
protected:
    // Puts a title into the simulated FSUIPC memory at 0x3D00. The 256 bytes are cleared first so
    // that a short title has no remains of a longer one behind it; a title of 256 characters or
    // more fills the field and has no terminating null.
    void put_title(const std::string& title) {
        std::memset(plat::standin::fsuipc_space() + 0x3D00, 0, 256);
        std::memcpy(plat::standin::fsuipc_space() + 0x3D00, title.data(),
                    std::min<size_t>(title.size(), 256));
    }
    // The title is not scanned until systems_ready is set, so a plain update() would leave the
    // options untouched.
    void ready_update() {
        jet::frame.systems_ready = 1;
        update();
    }
};

struct TitleCase {
    const char* title;
    int engine_variant;
    double fuel_flow_factor;
    int fuel_metric, millibars, isg;
};

void PrintTo(const TitleCase& c, std::ostream* os) {
    *os << '"' << c.title << '"';
}

class TitleWords : public Title, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(TitleWords, SelectOptions) {
    const TitleCase& c = GetParam();
    put_title(c.title);
    ready_update();
    EXPECT_EQ(jet::options.engine_variant, c.engine_variant);
    EXPECT_DOUBLE_EQ(jet::options.fuel_flow_factor, c.fuel_flow_factor);
    EXPECT_EQ(jet::options.fuel_metric, c.fuel_metric);
    EXPECT_EQ(jet::options.millibars, c.millibars);
    EXPECT_EQ(jet::options.isg_equipped, c.isg);
}

// Words are case-sensitive, so the lower-case title changes nothing. With two engine words the
// later one in the title wins here, giving 9 and not 15. An empty title keeps the defaults.
INSTANTIATE_TEST_SUITE_P(
    Titles, TitleWords,
    ::testing::Values(TitleCase{"Ferrowin 737-200 JT8D-9A", 9, 0.92, 0, 0, 0},
                      TitleCase{"Ferrowin 737-200 JT8D-17", 17, 1.0, 0, 0, 0},
                      TitleCase{"Ferrowin 737-200 JT8D-15 KGS -MB ISG", 15, 0.96, 1, 1, 1},
                      TitleCase{"JT8D-15 first, JT8D-9 later", 9, 0.92, 0, 0, 0},
                      TitleCase{"jt8d-15 kgs -mb isg", 17, 1.0, 0, 0, 0}, TitleCase{"", 17, 1.0, 0, 0, 0}),
    [](const auto& info) { return "title" + std::to_string(info.index); });

TEST_F(Title, WordsAtTheEndOfTheTitleCount) {
    std::string title(256, 'x');
    title.replace(241, 3, "ISG");
    // The seven characters take positions 248 to 254 of the 256, so the word is complete inside
    // the field.
    title.replace(248, 7, "JT8D-15");  // the last start position scanned
    put_title(title);
    ready_update();
    EXPECT_EQ(jet::options.engine_variant, 15);
    EXPECT_EQ(jet::options.isg_equipped, 1);
}

TEST_F(Title, AWordStartingPastPosition248IsNotSeen) {
    // KGS stands at 250 to 252, inside the 256 characters read, yet past the last start position,
    // so it is ignored.
    put_title(std::string(250, 'x') + "KGS");
    ready_update();
    EXPECT_EQ(jet::options.fuel_metric, 0);
}

TEST_F(Title, TheTitleNeverUndoesFileOptions) {
    jet::options.fuel_metric = 1;
    jet::options.millibars = 1;
    jet::options.engine_variant = 15;
    put_title("Ferrowin 737-200");
    ready_update();
    EXPECT_EQ(jet::options.fuel_metric, 1);
    EXPECT_EQ(jet::options.millibars, 1);
    EXPECT_EQ(jet::options.engine_variant, 15);
    // The test sets the variant but not the factor, so 0.96 has to be worked out from variant 15
    // during the update, even though the title names no engine.
    EXPECT_DOUBLE_EQ(jet::options.fuel_flow_factor, 0.96);
}

TEST_F(Title, ScannedOnceAfterClearingTheCommandByte) {
    put_title("JT8D-9");
    // A nonzero start value makes the 0 expected later proof that the update wrote the byte.
    poke<uint8_t>(0x6D11, 4);
    update(3);
    EXPECT_EQ(jet::configuration.title_scanned, 0) << "waits for the systems";
    plat::standin::clear_fsuipc_log();
    ready_update();
    EXPECT_EQ(jet::configuration.title_scanned, 1);
    EXPECT_EQ(plat::standin::fsuipc_space()[0x6D11], 0);
    // -1 means not seen. The loop keeps the first write to the command byte and the last read of
    // the title, and the order of their log positions is the order of the accesses.
    int clear_at = -1, title_at = -1;
    const auto& log = plat::standin::fsuipc_log();
    for (size_t i = 0; i < log.size(); ++i) {
        if (log[i].write && log[i].offset == 0x6D11 && clear_at < 0) clear_at = static_cast<int>(i);
        if (!log[i].write && log[i].offset == 0x3D00) title_at = static_cast<int>(i);
    }
    // These two are ASSERTs because the positions index the log below, where -1 would be out of
    // range.
    ASSERT_GE(clear_at, 0);
    ASSERT_GT(title_at, clear_at);
    EXPECT_EQ(log[title_at].size, 256u);
    EXPECT_GT(log[title_at].exchange, log[clear_at].exchange) << "its own exchange";
    // Index 256 lies just past the 256 title bytes; the null there ends the string even when the
    // title fills the field.
    EXPECT_EQ(jet::configuration.aircraft_title[256], '\0');

    // Undoes the 9 chosen by the title, so a second scan would show by setting 9 again.
    jet::options.engine_variant = 17;
    plat::standin::clear_fsuipc_log();
    update(5);
    EXPECT_EQ(jet::options.engine_variant, 17);
    for (const auto& r : plat::standin::fsuipc_log()) EXPECT_NE(r.offset, 0x3D00u);
}

TEST_F(Title, AFailedTitleReadLeavesBlanksThatMatchNothing) {
    put_title("JT8D-9 KGS");
    plat::standin::set_fsuipc_mode(plat::standin::FsuipcMode::Failing);
    ready_update();
    // A failed read still counts as the one scan.
    EXPECT_EQ(jet::configuration.title_scanned, 1);
    // The buffer holds 256 blanks instead of old or partial text, so JT8D-9 and KGS, though
    // present in the simulated memory, select nothing.
    EXPECT_EQ(std::string(jet::configuration.aircraft_title), std::string(256, ' '));
    EXPECT_EQ(jet::options.engine_variant, 17);
    EXPECT_EQ(jet::options.fuel_metric, 0);
}

}  // namespace

// The sample FW.ini: every key of the configuration reader at its documented default, each line
// short enough to be read whole, and every key line one the reader takes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/audio.h"
#include "aircraft/core/configuration.h"
#include "platform/standin.h"

namespace {

namespace fs = std::filesystem;

// The keys and their defaults as documented for the file.
const std::map<std::string, double> kDefaults = {
    {"MainPanelVolume", 2.0},   {"MainLoopVolume", 1.5},   {"GPWSVolume", 2.0},     {"ClickVolume", 0.5},
    {"AltCalloutVolume", 2.0},  {"TrimVolume", 1.0},       {"TOWarnVolume", 2.0},   {"GearHornVolume", 2.0},
    {"400HzVolume", 0.7},       {"CabinChimeVolume", 1.0}, {"WiperVolume", 0.5},    {"GearHandleVolume", 1.3},
    {"AltAlertVolume", 2.0},    {"FlapsVolume", 0.7},      {"ACVolume", 0.5},       {"APDiscVolume", 2.0},
    {"No80KnotsCall", 0},       {"NoVSpeedCalls", 0},      {"InitWithAPU_Elec", 0}, {"InitWithGPU_Elec", 0},
    {"InitWithEngShutdown", 0}, {"EngVariant", 17},        {"FuelMetric", 0},       {"Millibars", 0},
    {"ISGEquipped", 0},
};
constexpr char kNotGiven[] = "InitialCabinTemp";  // no default value: shown as a commented example

// The writer takes a FILE*, so the text goes through an unnamed temporary file, which the C
// library deletes when it is closed, and comes back as one string.
std::string Sample() {
    std::FILE* f = std::tmpfile();
    jet::write_configuration_sample(f);
    std::string text;
    // C needs a repositioning call between writing a stream and reading it, and the loop must
    // begin at the first byte.
    std::rewind(f);
    // The character stays an int until after the test, so that a byte of 0xFF is not taken for
    // EOF.
    for (int c = std::fgetc(f); c != EOF; c = std::fgetc(f)) text += static_cast<char>(c);
    std::fclose(f);
    return text;
}

// getline drops the newline, so the sizes measured by the tests exclude it; a last line without a
// newline is still returned.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class SampleConfiguration : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep the folders of tests running side by side apart.
        root_ = fs::temp_directory_path() / ("fw_ini_sample_" + std::to_string(::getpid()) + "_" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_);
        plat::standin::reset();
        plat::standin::set_sim_root(root_.string());
        // Both settings are globals that outlive a test, so what one test read would otherwise
        // show in the next.
        jet::volume_settings = {};
        jet::options = {};
    }
    void TearDown() override {
        plat::standin::reset();
        fs::remove_all(root_);
    }
    void Read(const std::string& text) {
        // The stream is a temporary: it is flushed and closed at the end of this statement, before
        // the reader opens the file.
        std::ofstream(root_ / "FW.ini", std::ios::binary) << text;
        jet::read_configuration_file("FW.ini");
    }
    fs::path root_;
};

TEST_F(SampleConfiguration, ListsEveryKeyOnceAtItsDefault) {
    std::map<std::string, double> set;
    bool example = false;
    for (const std::string& line : Lines(Sample())) {
        EXPECT_LT(line.size(), 80u) << "a longer line would be read as two: " << line;
        if (line.empty() || line[0] == '#') {
            // The match is exact, so the example must stand as "# InitialCabinTemp 20"; other
            // comment lines are skipped.
            if (line == std::string("# ") + kNotGiven + " 20") example = true;
            continue;
        }
        std::istringstream words(line);
        std::string key;
        double value = 0;
        ASSERT_TRUE(words >> key >> value) << line;
        // emplace refuses a key already present, which is how a repeated line shows; the first
        // value stays in the map.
        EXPECT_TRUE(set.emplace(key, value).second) << "twice: " << key;
    }
    // Comparing whole maps fails on a missing key, an extra key and a changed default alike.
    EXPECT_EQ(set, kDefaults);
    EXPECT_TRUE(example) << "the key without a default appears as a commented example";
}

TEST_F(SampleConfiguration, ReadAsItStandsChangesNothing) {
    Read(Sample());
    const jet::VolumeSettings v = jet::volume_settings;
    const jet::OptionState o = jet::options;
    const jet::VolumeSettings v0;
    const jet::OptionState o0;
    // Comparing bytes with a default-constructed struct covers the volumes without naming them, so
    // a volume added later is included.
    EXPECT_EQ(std::memcmp(&v, &v0, sizeof v), 0);
    EXPECT_EQ(o.no_80_knots_call, o0.no_80_knots_call);
    EXPECT_EQ(o.no_vspeed_calls, o0.no_vspeed_calls);
    EXPECT_EQ(o.init_with_apu_elec, o0.init_with_apu_elec);
    EXPECT_EQ(o.init_with_gpu_elec, o0.init_with_gpu_elec);
    EXPECT_EQ(o.init_with_eng_shutdown, o0.init_with_eng_shutdown);
    // The sample gives this key only inside a comment, so reading it must leave the marker for a
    // value not given.
    EXPECT_EQ(o.initial_cabin_temp, jet::kCabinTempNotGiven);
    EXPECT_EQ(o.engine_variant, 17);
    EXPECT_EQ(o.fuel_flow_factor, 1.0);
    EXPECT_EQ(o.fuel_metric, 0);
    EXPECT_EQ(o.millibars, 0);
    EXPECT_EQ(o.isg_equipped, 0);
}

// A user edits the numbers of the sample: each key line then sets its own option.
TEST_F(SampleConfiguration, EachKeyLineSetsItsOption) {
    std::string edited;
    for (const std::string& line : Lines(Sample())) {
        std::string out = line;
        // The commented example loses its "# " and becomes a key line, so this option is set too.
        if (line == std::string("# ") + kNotGiven + " 20") out = std::string(kNotGiven) + " 21.5";
        if (!line.empty() && line[0] != '#') {
            const std::string key = line.substr(0, line.find(' '));
            // The new values differ from the defaults, so a key that was ignored shows. 3.25 and
            // 21.5 are exact in binary, which lets the checks below use equality.
            const std::string value = key.find("Volume") != std::string::npos ? "3.25"
                                      : key == "EngVariant"                   ? "9"
                                                                              : "1";
            out = key + " " + value;
        }
        edited += out + "\n";
    }
    Read(edited);
    const jet::VolumeSettings& v = jet::volume_settings;
    for (float f : {v.main_panel_volume, v.main_loop_volume, v.gpws_volume, v.click_volume,
                    v.alt_callout_volume, v.trim_volume, v.to_warn_volume, v.gear_horn_volume,
                    v.tone_400hz_volume, v.cabin_chime_volume, v.wiper_volume, v.gear_handle_volume,
                    v.alt_alert_volume, v.flaps_volume, v.ac_volume, v.ap_disc_volume})
        EXPECT_EQ(f, 3.25f);
    const jet::OptionState& o = jet::options;
    for (int32_t flag : {o.no_80_knots_call, o.no_vspeed_calls, o.init_with_apu_elec, o.init_with_gpu_elec,
                         o.init_with_eng_shutdown, o.fuel_metric, o.millibars, o.isg_equipped})
        EXPECT_EQ(flag, 1);
    EXPECT_EQ(o.initial_cabin_temp, 21.5);
    EXPECT_EQ(o.engine_variant, 9);
    // No key bears this name: the factor is 1.0 with the sample's EngVariant of 17 and 0.92 after
    // this edit, which makes it 9.
    EXPECT_EQ(o.fuel_flow_factor, 0.92);
}

}  // namespace

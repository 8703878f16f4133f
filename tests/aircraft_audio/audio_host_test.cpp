// The sound engine start and the stream teardown of the built aircraft module, through the
// stand-in host.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/host.h"
#include "platform/standin.h"

namespace {

class AudioThroughHost : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/aircraft_audio_host_XXXXXX";
        // mkdtemp writes the folder's final name over the XXXXXX, so the pattern has to be a
        // writable array and is copied to root_ only afterwards.
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root_ = pattern;
        plat::standin::set_sim_root(root_);
        host::reset();
        std::ofstream(root_ + "/fsx.exe") << "";
        // The added '\0' is part of the stored bytes: five characters of path and one terminator.
        plat::standin::set_registry_value("Software\\Microsoft\\Microsoft Games\\Flight Simulator\\10.0",
                                          "SetupPath", std::string("\\FSX\\") + '\0');
    }
    void TearDown() override {
        host::reset();
        // With an error code passed in, a failed removal does not throw out of the teardown.
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    static std::vector<plat::standin::AudioCall> calls(const std::string& entry) {
        std::vector<plat::standin::AudioCall> found;
        for (const auto& call : plat::standin::audio_log()) {
            if (call.entry == entry) found.push_back(call);
        }
        return found;
    }
    std::string root_;
};

TEST_F(AudioThroughHost, PlacingTheGaugeStartsTheEngineOnceAndUnloadDestroysTheFourStreams) {
    const int module = host::load_module("jetpanel");
    ASSERT_GE(module, 0) << host::last_error();
    EXPECT_TRUE(plat::standin::audio_log().empty());

    ASSERT_GE(host::place_gauge(1, "jetpanel!fs2crew_audio"), 0);
    const auto started = calls("FS2_AUDIO_INITIALIZE_AUDIO_ENGINE");
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].text,
              "\\FSX\\Sound\\FWPanelSound.xgs|\\FSX\\Sound\\FWWaveBank.xwb|\\FSX\\Sound\\FWSoundBank.xsb");

    host::open_window(1);
    host::run_frames(20);
    // The size counts every entry, so any stream or sound call during the 20 frames would fail
    // here too.
    EXPECT_EQ(plat::standin::audio_log().size(), 1u)
        << "the engine starts once and the gauge does nothing more";
    EXPECT_TRUE(plat::standin::message_boxes().empty());

    plat::standin::audio_log().clear();
    host::unload_module(module);
    const auto destroyed = calls("FS2_AUDIO_DESTROY_STREAM");
    ASSERT_EQ(destroyed.size(), 4u);
    for (const auto& call : destroyed) EXPECT_EQ(call.handle, 0u) << "the streams were never created";
}

TEST_F(AudioThroughHost, AbsentEngineGivesOneBox) {
    // Set before the gauge is placed, because that is when the library is loaded.
    plat::standin::audio_config().mode = plat::standin::AudioMode::Absent;
    ASSERT_GE(host::load_module("jetpanel"), 0) << host::last_error();
    ASSERT_GE(host::place_gauge(1, "jetpanel!fs2crew_audio"), 0);
    host::open_window(1);
    host::run_frames(5);
    ASSERT_EQ(plat::standin::message_boxes().size(), 1u);
    EXPECT_EQ(plat::standin::message_boxes()[0].title, "FS2AUDIO.DLL Failed to Load.");
    host::unload_all();
    EXPECT_TRUE(plat::standin::audio_log().empty());
}

}  // namespace

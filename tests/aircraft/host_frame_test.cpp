// The aircraft module's frame end to end: jetpanel loaded by the stand-in host, the systems gauge
// placed on a panel window and run frame by frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/host.h"
#include "platform/standin.h"
#include "tests/aircraft/host_vars.h"

namespace {

constexpr uint32_t kSpoilerKey = 65589;
constexpr uint32_t kBrakeKey = 65588;
constexpr uint32_t kFlapExtend = 65758;
constexpr uint32_t kApMaster = 65580;
constexpr uint32_t kSpoilerSet = 65786;
constexpr uint32_t kApOff = 65791;

class HostFrame : public ::testing::Test {
protected:
    void SetUp() override {
        host::reset();
        module = host::load_module("jetpanel");
        // A fatal failure here keeps the test body from running, so the tests can rely on a valid
        // module id.
        ASSERT_GE(module, 0) << host::last_error();
    }
    void TearDown() override { host::reset(); }

    bool lists(const std::string& gauge) const {
        const auto names = host::gauge_names(module);
        return std::find(names.begin(), names.end(), gauge) != names.end();
    }

    // The sound engine's gauge first, so that the engine is bound before the systems gauge runs.
    void place_panel() {
        // The audio gauge is optional: a module that does not list it still gets its systems gauge
        // and an open window.
        if (lists("fs2crew_audio")) {
            ASSERT_GE(host::place_gauge(1, "jetpanel!fs2crew_audio"), 0);
        }
        systems = host::place_gauge(1, "jetpanel!systems");
        ASSERT_GE(systems, 0) << host::last_error();
        host::open_window(1);
    }

    // Counts since the log was last cleared, not since the last frame.
    static int sent(uint32_t id) {
        int n = 0;
        for (const auto& record : host::key_log()) n += record.id == id ? 1 : 0;
        return n;
    }
    static std::vector<host::KeyEventRecord> records(uint32_t id) {
        std::vector<host::KeyEventRecord> found;
        for (const auto& record : host::key_log())
            if (record.id == id) found.push_back(record);
        return found;
    }
    // With no text given, every call to the entry counts; otherwise the text has to match exactly.
    static int audio_calls(const std::string& entry, const std::string& text = "") {
        int n = 0;
        for (const auto& call : plat::standin::audio_log())
            n += call.entry == entry && (text.empty() || call.text == text) ? 1 : 0;
        return n;
    }

    int module = -1;
    int systems = -1;
};

TEST_F(HostFrame, LoadRegistersOneKeyHandlerAndUnloadRemovesItDestroysStreamsAndClosesFsuipc) {
    EXPECT_EQ(host::key_handler_count(), 1);
    EXPECT_TRUE(host::key_log().empty());
    place_panel();
    host::run_frames(3);
    EXPECT_TRUE(plat::standin::fsuipc_is_open());
    // Asked before the unload, because the gauge list is looked up through the module id.
    const bool bound = lists("fs2crew_audio");
    // Emptied here so that the four entries expected below can only come from the unload.
    plat::standin::audio_log().clear();

    host::unload_module(module);

    EXPECT_EQ(host::key_handler_count(), 0);
    EXPECT_FALSE(plat::standin::fsuipc_is_open());
    if (bound) {
        const auto& log = plat::standin::audio_log();
        ASSERT_EQ(log.size(), 4u);
        for (const auto& call : log) EXPECT_EQ(call.entry, "FS2_AUDIO_DESTROY_STREAM");
    }
}

// No frame runs between the first two presses, so they share a tick and give one spoiler event.
// After host::frame() the same key counts again, which brings the total to two.
TEST_F(HostFrame, AKeyPressedTwiceWithinOneTickActsOnce) {
    place_panel();
    host::run_frames(2);
    host::clear_key_log();
    host::send_key_event(kSpoilerKey, 0);
    host::send_key_event(kSpoilerKey, 0);
    EXPECT_EQ(sent(kSpoilerSet), 1);
    host::frame();
    host::send_key_event(kSpoilerKey, 0);
    EXPECT_EQ(sent(kSpoilerSet), 2) << "the next tick the hook acts again";
}

TEST_F(HostFrame, TheAutopilotOffEventGoesOutAtThePressAndOnceMoreATickLater) {
    place_panel();
    aircraft_test::set_host_var(jet::HostVar::kAutopilotEngaged, 1);
    host::run_frames(2);
    host::clear_key_log();
    host::send_key_event(kApMaster, 0);
    // The second press falls in the same tick and must add nothing, neither now nor to the repeat
    // a tick later.
    host::send_key_event(kApMaster, 0);
    ASSERT_EQ(sent(kApOff), 1);
    const uint64_t pressed_at = records(kApOff)[0].frame;
    host::frame();
    // Ten more frames show that the event is repeated once only: a press in frame f leaves records
    // at f and f + 1 and no others.
    host::run_frames(10);
    const auto off = records(kApOff);
    ASSERT_EQ(off.size(), 2u);
    EXPECT_EQ(off[1].frame, pressed_at + 1);
    for (const auto& record : off) EXPECT_EQ(record.value, 0u);
}

TEST_F(HostFrame, OtherHooksSendNothingAtThePress) {
    place_panel();
    host::run_frames(2);
    host::clear_key_log();
    host::send_key_event(kBrakeKey, 0);
    host::send_key_event(kFlapExtend, 0);
    host::frame();
    // Only these two events are ruled out; the log may hold others, such as the keys just sent.
    for (const auto& record : host::key_log()) {
        EXPECT_NE(record.id, kSpoilerSet);
        EXPECT_NE(record.id, kApOff);
    }
}

TEST_F(HostFrame, ReadBatchGoesOutInTheFirstExchangeOfEachFrame) {
    // Pairs of offset and size in bytes, in the order the requests must appear. Adding, dropping
    // or moving a read in the module means changing this list too.
    const std::vector<std::pair<uint32_t, uint32_t>> batch = {
        {0x3365, 1}, {0x115E, 1}, {0x02BC, 4}, {0x35A0, 8}, {0x02B4, 4}, {0x30C0, 8},
        {0x3328, 2}, {0x332A, 2}, {0x057C, 4}, {0x0894, 2}, {0x092C, 2}, {0x0BC4, 2},
        {0x0BC6, 2}, {0x0264, 2}, {0x05DC, 2}, {0x6D10, 1}, {0x3330, 2}, {0x6D11, 1},
        {0x6D12, 1}, {0x6D13, 1}, {0x0BC8, 2}, {0x02FB, 1}, {0x0B20, 2}, {0x8320, 1},
        {0x2EE0, 4}, {0x2EE8, 8}, {0x2EF0, 8}, {0x3300, 2}, {0x07C4, 4}, {0x0800, 4},
        {0x07FC, 4}, {0x2AAC, 4}, {0x0C49, 1}, {0x0578, 4}, {0x0842, 2}, {0x0BC0, 2},
    };
    place_panel();
    // One frame runs unchecked, so the loop below sees only frames after the first.
    host::frame();
    for (int f = 0; f < 3; ++f) {
        plat::standin::clear_fsuipc_log();
        // The counter gives the exchanges made so far, so one more is the number of the first
        // exchange in the coming frame.
        const uint32_t first = plat::standin::fsuipc_exchanges() + 1;
        host::frame();
        std::vector<plat::standin::FsuipcRequest> exchange;
        for (const auto& r : plat::standin::fsuipc_log())
            if (r.exchange == first) exchange.push_back(r);
        // Further requests may follow in the same exchange; the batch only has to come first. The
        // check also keeps the indexing below within bounds.
        ASSERT_GE(exchange.size(), batch.size());
        for (size_t i = 0; i < batch.size(); ++i) {
            EXPECT_FALSE(exchange[i].write);
            EXPECT_EQ(exchange[i].offset, batch[i].first) << i;
            EXPECT_EQ(exchange[i].size, batch[i].second) << i;
        }
    }
}

TEST_F(HostFrame, RefreshOrderOfHostVariables) {
    const std::vector<int32_t> order = {24,  27,  652, 74,  73,  77,  76,  5,   60,  560, 570, 341, 61,
                                        329, 328, 10,  625, 644, 624, 643, 626, 645, 335, 364, 740, 114,
                                        567, 577, 866, 326, 350, 342, 325, 584, 559, 103, 123, 323, 868};
    // Only the systems gauge is placed, so lookups by the audio gauge cannot mix into the log.
    systems = host::place_gauge(1, "jetpanel!systems");
    host::open_window(1);
    host::frame();
    host::clear_lookup_log();
    host::frame();
    const auto& log = host::lookup_log();
    ASSERT_GE(log.size(), order.size());
    // Compares just the front of the log, so lookups made later in the frame do not matter.
    EXPECT_EQ(std::vector<int32_t>(log.begin(), log.begin() + order.size()), order);
}

TEST_F(HostFrame, KoraVariablesCarryTheirEncodings) {
    // Setting the names first makes them exist, as the module leaves unknown ones alone. The value
    // -1 matches none of the expected results, so a variable that was not written shows up.
    for (const char* name : {"KORAPOWER", "KORACABINALT", "KORACABINROC", "KORACABINTEMP"})
        host::set_named(name, -1.0);
    place_panel();
    host::frame();
    EXPECT_EQ(host::named("KORAPOWER"), 1.0);         // switch 0, + 1
    EXPECT_EQ(host::named("KORACABINALT"), 1000.0);   // 0 ft, + 1000
    EXPECT_EQ(host::named("KORACABINROC"), 10000.0);  // 0 ft/min, + 10000
    EXPECT_EQ(host::named("KORACABINTEMP"), 100.0);   // 0 degrees, + 100
}

TEST_F(HostFrame, NamedVariablesTheHostDoesNotKnowAreLeftAlone) {
    place_panel();
    // Several frames run, so a name created later than the first update would be noticed as well.
    host::run_frames(5);
    EXPECT_FALSE(host::named_exists("KORAPOWER"));
    EXPECT_FALSE(host::named_exists("KORABELTS"));
}

TEST_F(HostFrame, ACabinGaugeBeltsRequestChimesOnce) {
    place_panel();
    host::frame();
    host::set_named("KORABELTS", 2.0);
    // The request stays at 2 for all five frames, yet only its change may chime. The log is not
    // cleared, so the change to 1 brings the count from one to two.
    host::run_frames(5);
    EXPECT_EQ(audio_calls("FS2_AUDIO_PLAY_SOUND", "zk732_chime"), 1);
    host::set_named("KORABELTS", 1.0);
    host::run_frames(5);
    EXPECT_EQ(audio_calls("FS2_AUDIO_PLAY_SOUND", "zk732_chime"), 2);
}

TEST_F(HostFrame, IvsiPowerIsWrittenOnlyWhenTheOutsideGaugeIsThere) {
    // Both start with nonzero values: the 5 has to turn into 0, which proves a write, while the 7
    // has to survive.
    host::set_named("ILH_TCAS!IVSI.power", 5.0);
    host::set_named("ILH_TCAS!IVSI.redraw", 7.0);
    place_panel();
    host::run_frames(3);
    EXPECT_EQ(host::named("ILH_TCAS!IVSI.power"), 0.0) << "transfer bus 1 unpowered";
    EXPECT_EQ(host::named("ILH_TCAS!IVSI.redraw"), 7.0);
}

TEST_F(HostFrame, AFailingOrAbsentFsuipcLinkCrashesNothing) {
    for (auto mode : {plat::standin::FsuipcMode::Failing, plat::standin::FsuipcMode::Absent}) {
        // Each pass starts over and loads the module again, so that the link mode is already in
        // force at load time.
        host::reset();
        plat::standin::set_fsuipc_mode(mode);
        module = host::load_module("jetpanel");
        ASSERT_GE(module, 0);
        host::set_named("KORAPOWER", 0.0);
        place_panel();
        aircraft_test::set_host_var(jet::HostVar::kAutopilotEngaged, 1);
        host::run_frames(400);
        host::send_key_event(kApMaster, 0);
        host::frame();
        // The press and its repeat a tick later, the same two events as with a working link.
        EXPECT_EQ(sent(kApOff), 2);
        EXPECT_EQ(host::named("KORAPOWER"), 1.0);
        host::unload_module(module);
        EXPECT_FALSE(plat::standin::fsuipc_is_open());
    }
}

// ---------------------------------------------------------------- the aircraft's start
TEST_F(HostFrame, AGroundStartAlignsTheHostAndStowsTheSpoilersAtPreInstall) {
    aircraft_test::set_host_var(jet::HostVar::kOnGround, 1);
    aircraft_test::set_host_var(jet::HostVar::kAltitudeFeet, 1534.0);
    aircraft_test::set_host_var(jet::HostVar::kBatteryMaster, 1);
    aircraft_test::set_host_var(jet::HostVar::kAlternatorMaster, 1);
    aircraft_test::set_host_var(jet::HostVar::kAvionicsMaster, 1);
    host::set_named("KORACABINALT", 0.0);
    // Cleared after the setup and before the gauges are placed, so the log holds only what the
    // start sends.
    host::clear_key_log();
    place_panel();
    std::vector<uint32_t> ids;
    for (const auto& record : host::key_log()) ids.push_back(record.id);
    // No frame has been run yet, so these three events, in this order, come from placing the
    // gauges and opening the window.
    EXPECT_EQ(ids, (std::vector<uint32_t>{65923, 65924, 65786}));
    host::frame();
    // The variable carries 1000 more than the altitude: 1534 + 1000 = 2534.
    EXPECT_EQ(host::named("KORACABINALT"), 2534.0) << "the cabin starts at the field";
}

TEST_F(HostFrame, AnAirborneStartPutsTheCabinAt6000FeetAnd25Degrees) {
    aircraft_test::set_host_var(jet::HostVar::kOnGround, 0);
    aircraft_test::set_host_var(jet::HostVar::kAltitudeFeet, 20000.0);
    host::set_named("KORACABINALT", 0.0);
    host::set_named("KORACABINTEMP", 0.0);
    place_panel();
    // After 35 frames the variable still shows the aircraft's own altitude, 20000 + 1000. The next
    // frame brings the cabin start, 6000 + 1000, so the frame count here is exact.
    host::run_frames(35);
    EXPECT_EQ(host::named("KORACABINALT"), 21000.0);
    host::frame();
    EXPECT_EQ(host::named("KORACABINALT"), 7000.0);
    // 25 degrees, and the same update's air conditioning already draws it a little towards the
    // outside air; the variable carries the whole degrees.
    EXPECT_EQ(host::named("KORACABINTEMP"), 124.0);
}

TEST_F(HostFrame, TheConfigurationFileSetsTheChimeVolume) {
    const std::string root = ::testing::TempDir() + "jetcore_host_cfg";
    // Removes what an earlier run may have left, so the directory holds just the file written
    // below.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // module can read it. The two lines give the same setting twice, and the later one, 4, has to
    // win.
    std::ofstream(root + "/FW.ini") << "CabinChimeVolume 0.25\nCabinChimeVolume 4\n";
    plat::standin::set_sim_root(root);
    place_panel();
    host::frame();
    host::set_named("KORABELTS", 2.0);
    host::frame();
    plat::standin::set_sim_root("");
    std::filesystem::remove_all(root);
    const auto& log = plat::standin::audio_log();
    auto chime =
        std::find_if(log.begin(), log.end(), [](const auto& call) { return call.text == "zk732_chime"; });
    // Stops the test when no chime was logged, since the next line dereferences the iterator.
    ASSERT_NE(chime, log.end());
    EXPECT_FLOAT_EQ(static_cast<float>(chime->value), 4.0f) << "each line of the file in turn";
}

}  // namespace

// The four streams created once at the end of the start-up sequence, and cues played on their
// streams at their volume settings only while sounds are enabled.
#include <set>
#include <string>

#include "aircraft/core/audio.h"
#include "audio_test_support.h"
#include "platform/platform.h"

namespace audio_test {
namespace {

using plat::standin::AudioMode;

class Streams : public AudioTest {
protected:
    // The engine start has to come first, since create_audio_streams does nothing until a start
    // was tried.
    void start_and_create() {
        pre_initialise();
        jet::create_audio_streams();
    }
};

// The call leaves streams_created at 0, so a later call after the engine start can still create
// the streams.
TEST_F(Streams, NothingIsCreatedBeforeTheEngineStartWasTried) {
    jet::create_audio_streams();
    EXPECT_TRUE(plat::standin::audio_log().empty());
    EXPECT_EQ(jet::audio_state.streams_created, 0);
}

// Follows one creation from the engine calls to the stored handles and volumes, then repeats the
// start-up calls to see that nothing is created twice.
TEST_F(Streams, CreatedOnceOnlyAtTheEndOfTheStartUpSequenceWithTheirVolumes) {
    pre_initialise();
    EXPECT_TRUE(calls("FS2_AUDIO_CREATE_STREAM").empty()) << "the engine start creates no stream";
    // Drops the entries of the engine start, so the comparison below sees the calls of
    // create_audio_streams alone.
    plat::standin::audio_log().clear();

    jet::create_audio_streams();
    // The order matters as well as the count: all four streams exist before the first volume is
    // set, and the master volume comes last.
    const std::vector<std::string> expected = {
        "FS2_AUDIO_GET_DEVICE_COUNT",  "FS2_AUDIO_CREATE_STREAM",     "FS2_AUDIO_CREATE_STREAM",
        "FS2_AUDIO_CREATE_STREAM",     "FS2_AUDIO_CREATE_STREAM",     "FS2_AUDIO_SET_STREAM_VOLUME",
        "FS2_AUDIO_SET_STREAM_VOLUME", "FS2_AUDIO_SET_STREAM_VOLUME", "FS2_AUDIO_SET_STREAM_VOLUME",
        "FS2_AUDIO_SET_VOLUME",
    };
    // The loops below index four entries of each kind, which this check guarantees.
    ASSERT_EQ(entries(), expected);
    const auto created = calls("FS2_AUDIO_CREATE_STREAM");
    // A set drops duplicates, so four entries in it prove four different handles.
    std::set<uint32_t> handles;
    for (uint32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(created[i].value, 0.0) << "device 0";
        EXPECT_NE(created[i].result, 0u);
        EXPECT_EQ(jet::audio_streams[i], created[i].result);
        handles.insert(created[i].result);
    }
    EXPECT_EQ(handles.size(), 4u);

    const auto volumes = calls("FS2_AUDIO_SET_STREAM_VOLUME");
    // The volumes at the default settings, by stream index.
    const double expected_volumes[4] = {2.0, 1.5, 2.0, 2.0};
    for (uint32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(volumes[i].handle, jet::audio_streams[i]);
        EXPECT_FLOAT_EQ(volumes[i].value, expected_volumes[i]) << "stream " << i;
    }
    EXPECT_FLOAT_EQ(calls("FS2_AUDIO_SET_VOLUME").at(0).value, 5.0);
    EXPECT_EQ(jet::audio_state.master_volume, 5.0f);
    EXPECT_EQ(jet::audio_state.streams_created, 1);
    EXPECT_TRUE(boxes().empty());

    // Both calls are repeated, and neither the streams nor the engine start may add an entry to
    // the log.
    const size_t logged = plat::standin::audio_log().size();
    jet::create_audio_streams();
    pre_initialise();
    EXPECT_EQ(plat::standin::audio_log().size(), logged) << "created once";
}

// The panel volume sets streams 0 and 2, the loop volume stream 1. Stream 3 stays at 2.0 although
// both settings changed.
TEST_F(Streams, StreamVolumesFollowTheSettings) {
    jet::volume_settings.main_panel_volume = 3.5f;
    jet::volume_settings.main_loop_volume = 0.25f;
    start_and_create();
    const auto volumes = calls("FS2_AUDIO_SET_STREAM_VOLUME");
    ASSERT_EQ(volumes.size(), 4u);
    EXPECT_FLOAT_EQ(volumes[0].value, 3.5);
    EXPECT_FLOAT_EQ(volumes[1].value, 0.25);
    EXPECT_FLOAT_EQ(volumes[2].value, 3.5);
    EXPECT_FLOAT_EQ(volumes[3].value, 2.0);
}

// The box is a notice, not a stop: creation goes on with device 0, and the handles are usable.
TEST_F(Streams, NoDeviceShowsTheBoxAndStillCreatesTheStreamsOnDeviceZero) {
    plat::standin::audio_config().mode = AudioMode::NoDevice;
    start_and_create();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].title, "Ferrowin Error");
    EXPECT_EQ(boxes()[0].text, "No Active Audio Device\n");
    const auto created = calls("FS2_AUDIO_CREATE_STREAM");
    ASSERT_EQ(created.size(), 4u);
    for (const auto& call : created) EXPECT_EQ(call.value, 0.0);
    for (uint32_t stream : jet::audio_streams) EXPECT_NE(stream, 0u);
}

// With the entry missing from the library its fallback answers in its place, and the result is
// treated like a count of zero devices.
TEST_F(Streams, MissingDeviceCountReadsAsNoDevice) {
    plat::standin::audio_config().missing_entries = {"FS2_AUDIO_GET_DEVICE_COUNT"};
    start_and_create();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].title, "Ferrowin Error");
    EXPECT_EQ(calls("FS2_AUDIO_CREATE_STREAM").size(), 4u);
}

// The fallback for creation gives handle 0. The volume calls go ahead regardless, and a cue
// started on such a stream returns 0.
TEST_F(Streams, MissingCreateLeavesZeroHandlesThatTheOtherCallsAccept) {
    plat::standin::audio_config().missing_entries = {"FS2_AUDIO_CREATE_STREAM"};
    start_and_create();
    for (uint32_t stream : jet::audio_streams) EXPECT_EQ(stream, 0u);
    for (const auto& call : calls("FS2_AUDIO_SET_STREAM_VOLUME")) EXPECT_EQ(call.handle, 0u);
    EXPECT_EQ(calls("FS2_AUDIO_SET_VOLUME").size(), 1u);
    EXPECT_EQ(jet::play_table_cue("zk732_chime"), 0u);
}

// The handles are copied first because destroy_audio_streams sets them to zero. It also clears
// streams_created, the flag that keeps a second creation from happening.
TEST_F(Streams, DestroyedInOrderAndForgotten) {
    start_and_create();
    const uint32_t created[4] = {jet::audio_streams[0], jet::audio_streams[1], jet::audio_streams[2],
                                 jet::audio_streams[3]};
    plat::standin::audio_log().clear();
    jet::destroy_audio_streams();
    const auto destroyed = calls("FS2_AUDIO_DESTROY_STREAM");
    ASSERT_EQ(destroyed.size(), 4u);
    for (uint32_t i = 0; i < 4; ++i) EXPECT_EQ(destroyed[i].handle, created[i]);
    for (uint32_t stream : jet::audio_streams) EXPECT_EQ(stream, 0u);
    EXPECT_EQ(jet::audio_state.streams_created, 0);
}

// There is no check for an empty handle: four calls go out, each with 0.
TEST_F(Streams, DestroyingStreamsNeverCreatedPassesZeroHandles) {
    pre_initialise();
    jet::destroy_audio_streams();
    const auto destroyed = calls("FS2_AUDIO_DESTROY_STREAM");
    ASSERT_EQ(destroyed.size(), 4u);
    for (const auto& call : destroyed) EXPECT_EQ(call.handle, 0u);
}

// The last error is zeroed first, so kErrorProcNotFound afterwards can only come from this call.
// It shows that the fallbacks ran, while the empty log shows that the engine was not reached.
TEST_F(Streams, DestroyingBeforeTheEngineIsBoundReachesOnlyTheFallbacks) {
    plat::set_last_error(0);
    jet::destroy_audio_streams();
    EXPECT_EQ(plat::get_last_error(), plat::kErrorProcNotFound);
    EXPECT_TRUE(plat::standin::audio_log().empty());
}

// Eight calls are expected, four for the pause and four for the resume. Entry 5, for example, is
// stream 5 % 4 = 1 with the value 0.0, a resume.
TEST_F(Streams, PauseAndResumeReachAllFourInOrder) {
    start_and_create();
    plat::standin::audio_log().clear();
    jet::pause_audio_streams(1);
    jet::pause_audio_streams(0);
    const auto paused = calls("FS2_AUDIO_PAUSE_STREAM");
    ASSERT_EQ(paused.size(), 8u);
    for (uint32_t i = 0; i < 8; ++i) {
        EXPECT_EQ(paused[i].handle, jet::audio_streams[i % 4]);
        EXPECT_EQ(paused[i].value, i < 4 ? 1.0 : 0.0);
    }
}

// ---------------------------------------------------------------- cues
struct CueCase {
    const char* cue;
    int32_t stream;
    double volume;  // the default of its setting
};

constexpr int32_t P = jet::kPanelStream;
constexpr int32_t S = jet::kSystemsStream;
constexpr int32_t C = jet::kCalloutStream;
constexpr int32_t F = jet::kFlapStream;

// A second copy of jet::cue_table, written out by hand with the default volumes. A cue added,
// removed or renamed there must be changed here too, or TheTableHoldsExactlyTheseCues fails. The
// cue names also serve as test names, so they are limited to letters, digits and underscores and
// may not repeat.
const CueCase kCues[] = {
    {"FlapHandle", P, 1.3},
    {"FlapMotorStart", F, 0.7},
    {"FlapMotorCont", F, 0.7},
    {"FlapMotorStop", F, 0.7},
    {"wmapdis", P, 2.0},
    {"yv732_400hz", S, 0.7},
    {"zk732_2500", C, 2.0},
    {"zk732_1000", C, 2.0},
    {"zk732_500", C, 2.0},
    {"zk732_100", C, 2.0},
    {"zk732_50", C, 2.0},
    {"zk732_40", C, 2.0},
    {"zk732_30", C, 2.0},
    {"zk732_20", C, 2.0},
    {"zk732_10", C, 2.0},
    {"zk732_minimums", C, 2.0},
    {"zk732_app_min", C, 2.0},
    {"zk732_eighty_knots", C, 2.0},
    {"zk732_vee_one", C, 2.0},
    {"zk732_rotate", C, 2.0},
    {"zk732_pull_up", C, 2.0},
    {"zk732_glideslope", C, 2.0},
    {"zk732_windshear", C, 2.0},
    {"zk732_alt_alert", C, 2.0},
    {"zk732_takeoff_config", S, 2.0},
    {"zk732_continuous_horn", S, 2.0},
    {"zk732_fire_bell", S, 2.0},
    {"zk732_trim_down", S, 1.0},
    {"zk732_air_cond_run", S, 0.5},
    {"zk732_wipers_1", F, 0.5},
    {"zk732_wipers_2", F, 0.5},
    {"zk732_wipers_3", F, 0.5},
    {"zk732_wipers_4", F, 0.5},
    {"zk732_wipers_park", P, 0.5},
    {"zk732_park_brake_set", P, 2.0},
    {"zk732_park_brake_release", P, 2.0},
    {"zk732_reverse_on", P, 2.0},
    {"zk732_reverse_off", P, 2.0},
    {"zk732_landing", P, 1.3},
    {"zk732_stall1", P, 4.0},
    {"zk732_speed_brake_deploy", P, 1.3},
    {"zk732_speed_brake_retract", P, 1.3},
    {"zk732_starter_pop", P, 0.5},
    {"zk732_chime", P, 1.0},
    {"zk732_attend", P, 1.0},
    {"zk732_toggle_light", P, 0.5},
    {"zk732_rotary_click", P, 0.5},
    {"zk732_double_click", P, 0.5},
    {"zk732_push_button", P, 0.5},
    {"zk732_guard_open", P, 0.5},
    {"zk732_guard_close", P, 0.5},
    {"zk732_fire_out", P, 0.5},
    {"zk732_fuel_lever_up", P, 0.5},
    {"zk732_fuel_lever_down", P, 0.5},
    {"zk732_acp_toggle_on", P, 0.5},
    {"zk732_acp_toggle_off", P, 0.5},
    {"zk732_acp_selector", P, 0.5},
    {"zk732_ptt", P, 0.5},
    {"zk732_comm_test", P, 0.5},
    {"zk732_cabin_door_switch", P, 0.5},
    {"zk732_stab_brake_release", P, 0.5},
    {"zk732_pdcs_button", P, 0.5},
    {"zk732_ap_click1", P, 0.5},
    {"zk732_ap_click2", P, 0.5},
    {"zk732_ap_alt_on", P, 0.5},
    {"zk732_ap_sys", P, 0.5},
    {"zk732_ap_mode_left", P, 0.5},
    {"zk732_ap_alt_off", P, 0.5},
    {"zk732_ap_hdg", P, 0.5},
    {"zk732_paddle_on", P, 0.5},
    {"zk732_ap_mode_right", P, 0.5},
    {"zk732_paddles_off", P, 0.5},
};

class Cue : public Streams, public ::testing::WithParamInterface<CueCase> {};

// The same cue is tried twice on the same streams, first with sounds disabled and then enabled, so
// the flag is the only difference between silence and play.
TEST_P(Cue, PlaysOnItsStreamAtItsVolumeOnlyWhileSoundsAreEnabled) {
    start_and_create();
    plat::standin::audio_log().clear();
    const CueCase& c = GetParam();

    // A disabled cue returns 0 and makes no engine call at all, not even one at volume zero.
    jet::sound_enabled = 0;
    EXPECT_EQ(jet::play_table_cue(c.cue), 0u);
    EXPECT_TRUE(plat::standin::audio_log().empty());

    jet::sound_enabled = 1;
    const uint32_t sound = jet::play_table_cue(c.cue);
    const auto played = calls("FS2_AUDIO_PLAY_SOUND");
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].handle, jet::audio_streams[c.stream]);
    EXPECT_EQ(played[0].text, c.cue);
    EXPECT_FLOAT_EQ(played[0].value, c.volume);
    EXPECT_NE(sound, 0u);
    // The caller gets the engine's own handle, the one stop_cue needs later.
    EXPECT_EQ(sound, played[0].result);
}

INSTANTIATE_TEST_SUITE_P(Table, Cue, ::testing::ValuesIn(kCues),
                         [](const auto& info) { return std::string(info.param.cue); });

// The sets find missing and extra names. The count is compared as well because a name listed twice
// in the table would vanish in the set.
TEST_F(Streams, TheTableHoldsExactlyTheseCues) {
    std::set<std::string> expected;
    for (const CueCase& c : kCues) expected.insert(c.cue);
    std::set<std::string> table;
    for (uint32_t i = 0; i < jet::cue_count; ++i) table.insert(jet::cue_table[i].cue);
    EXPECT_EQ(jet::cue_count, sizeof(kCues) / sizeof(kCues[0]));
    EXPECT_EQ(table, expected);
}

// The settings change after the streams were created, and the cues still follow: the table refers
// to the setting and does not hold a number. The light switch plays at 1.25 instead of its default
// 0.5. A volume of 0 does not suppress the call; the glideslope cue is still played, at 0.0.
TEST_F(Streams, ACuePlaysAtItsSettingAsItIsNow) {
    start_and_create();
    jet::volume_settings.click_volume = 1.25f;
    jet::audio_state.stall_volume = 4.0f;
    jet::play_table_cue("zk732_toggle_light");
    jet::volume_settings.gpws_volume = 0.0f;
    jet::play_table_cue("zk732_glideslope");
    const auto played = calls("FS2_AUDIO_PLAY_SOUND");
    ASSERT_EQ(played.size(), 2u);
    EXPECT_FLOAT_EQ(played[0].value, 1.25);
    EXPECT_FLOAT_EQ(played[1].value, 0.0);
}

// Refused calls return 0 before the engine is reached: an unknown name, a null name and the stream
// indexes just outside 0 to 3. Names are case-sensitive, so the upper-case spelling finds no row.
TEST_F(Streams, UnknownCuesAndStreamsPlayNothing) {
    start_and_create();
    plat::standin::audio_log().clear();
    EXPECT_EQ(jet::play_table_cue("zk732_no_such_cue"), 0u);
    EXPECT_EQ(jet::play_table_cue(nullptr), 0u);
    EXPECT_EQ(jet::find_cue("ZK732_ROTARY_CLICK"), nullptr);
    EXPECT_EQ(jet::play_cue(4, "zk732_chime", 1.0), 0u);
    EXPECT_EQ(jet::play_cue(-1, "zk732_chime", 1.0), 0u);
    EXPECT_TRUE(plat::standin::audio_log().empty());
}

// The sound_enabled check belongs to play_table_cue; play_cue plays whatever it is given. The
// cue's own row names the callout stream, but the stream passed in decides.
TEST_F(Streams, PlayCueIgnoresTheFlagAndTakesAnyStream) {
    start_and_create();
    jet::sound_enabled = 0;
    const jet::CueRow* pull_up = jet::find_cue("zk732_pull_up");
    ASSERT_NE(pull_up, nullptr);
    // The row holds a pointer to the volume setting, so it is read at the moment of the call.
    jet::play_cue(jet::kPanelStream, pull_up->cue, *pull_up->volume);
    const auto played = calls("FS2_AUDIO_PLAY_SOUND");
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].handle, jet::audio_streams[jet::kPanelStream]);
    EXPECT_FLOAT_EQ(played[0].value, 2.0);
}

// The engine is bound but the handles are still zero. The call is made all the same, and the
// engine's 0 comes back as the result.
TEST_F(Streams, CuesBeforeTheStreamsExistPlayOnHandleZero) {
    pre_initialise();
    EXPECT_EQ(jet::play_table_cue("zk732_chime"), 0u);
    const auto played = calls("FS2_AUDIO_PLAY_SOUND");
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].handle, 0u);
}

// The handle returned by play_table_cue is the only link to a running loop, so a caller must keep
// it to stop that sound. The second argument reaches the engine unchanged, as 1.0 and 0.0.
TEST_F(Streams, AKeptLoopIsStoppedByItsHandle) {
    start_and_create();
    const uint32_t horn = jet::play_table_cue("zk732_continuous_horn");
    const uint32_t wipers = jet::play_table_cue("zk732_wipers_2");
    jet::stop_cue(horn, 1);
    jet::stop_cue(wipers, 0);
    const auto stopped = calls("FS2_AUDIO_STOP_SOUND");
    ASSERT_EQ(stopped.size(), 2u);
    EXPECT_EQ(stopped[0].handle, horn);
    EXPECT_EQ(stopped[0].value, 1.0);
    EXPECT_EQ(stopped[1].handle, wipers);
    EXPECT_EQ(stopped[1].value, 0.0);
}

}  // namespace
}  // namespace audio_test

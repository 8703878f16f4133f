// The stand-in sound engine through the platform's loader: its exports, its log, its handles and
// each of its set-up modes.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/fs2audio_api.h"
#include "platform/platform.h"
#include "platform/standin.h"

namespace {

using plat::standin::AudioMode;

int32_t callback_calls = 0;
int32_t callback_bit = 0;
int32_t callback_code = 0;
// Passed to the engine as its error callback. The count exposes a repeated call, which the other
// two variables would hide because they keep only the latest arguments.
int32_t FS2AUDIO_CALL record_callback(int32_t error_bit, int32_t error_code) {
    ++callback_calls;
    callback_bit = error_bit;
    callback_code = error_code;
    return 1;
}

class AudioStandin : public ::testing::Test {
protected:
    void SetUp() override {
        plat::standin::reset();
        // The path is set after reset(); the reset test below likewise sets it again after its own
        // reset.
        plat::standin::set_audio_library_path(std::string(DECK_MODULE_DIR) + "/fs2audio.so");
        callback_calls = 0;
        callback_bit = 0;
        callback_code = 0;
    }
    static void* load() { return plat::load_library("FS2AUDIO.DLL"); }
    // The cast is unchecked: Fn must be the signature that belongs to e, so the two have to be
    // changed together. An entry that is not exported comes back as null and must not be called.
    template <class Fn>
    static Fn entry(void* library, fs2audio::Entry e) {
        return reinterpret_cast<Fn>(plat::get_proc_address(library, fs2audio::kEntryNames[e]));
    }
    static const std::vector<plat::standin::AudioCall>& log() { return plat::standin::audio_log(); }
};

TEST_F(AudioStandin, ExportsEveryEntryPoint) {
    void* library = load();
    ASSERT_NE(library, nullptr);
    for (const char* name : fs2audio::kEntryNames)
        EXPECT_NE(plat::get_proc_address(library, name), nullptr) << name;
}

TEST_F(AudioStandin, RecordsCallsAndGivesDistinctNonzeroHandles) {
    void* library = load();
    auto create = entry<fs2audio::CreateStreamFn>(library, fs2audio::kCreateStream);
    auto play = entry<fs2audio::PlaySoundFn>(library, fs2audio::kPlaySound);
    auto stop = entry<fs2audio::StopSoundFn>(library, fs2audio::kStopSound);
    auto set_stream_volume = entry<fs2audio::SetStreamVolumeFn>(library, fs2audio::kSetStreamVolume);
    auto get_stream_volume = entry<fs2audio::GetStreamVolumeFn>(library, fs2audio::kGetStreamVolume);
    auto playing = entry<fs2audio::IsSoundPlayingFn>(library, fs2audio::kIsSoundPlaying);
    auto destroy = entry<fs2audio::DestroyStreamFn>(library, fs2audio::kDestroyStream);

    const fs2audio::Handle a = create(0);
    const fs2audio::Handle b = create(0);
    EXPECT_NE(a, 0u);
    EXPECT_NE(b, 0u);
    EXPECT_NE(a, b);
    EXPECT_FLOAT_EQ(set_stream_volume(a, 1.5f), 1.5f);
    EXPECT_FLOAT_EQ(get_stream_volume(a), 1.5f);
    // Volume belongs to one stream: setting a to 1.5 leaves b at 0.
    EXPECT_FLOAT_EQ(get_stream_volume(b), 0.0f);
    // Played on b, not a, so that the logged handle below shows which stream was used. The sound's
    // handle must also differ from both stream handles.
    const fs2audio::Handle sound = play(b, "zk732_chime", 0.0f, 0.0f, 0.0f, 0.75f);
    EXPECT_NE(sound, 0u);
    EXPECT_NE(sound, a);
    EXPECT_NE(sound, b);
    EXPECT_EQ(playing(sound), 1);
    stop(sound, 1);
    EXPECT_EQ(playing(sound), 0);
    destroy(a);

    ASSERT_GE(log().size(), 4u);
    EXPECT_EQ(log()[0].entry, "FS2_AUDIO_CREATE_STREAM");
    EXPECT_EQ(log()[0].result, a);
    // Index 5 is the play call: two creates, one volume set and two volume reads take 0 to 4.
    const auto& played = log()[5];
    EXPECT_EQ(played.entry, "FS2_AUDIO_PLAY_SOUND");
    EXPECT_EQ(played.handle, b);
    EXPECT_EQ(played.text, "zk732_chime");
    EXPECT_FLOAT_EQ(played.value, 0.75);
    EXPECT_EQ(played.result, sound);
    EXPECT_EQ(log().back().entry, "FS2_AUDIO_DESTROY_STREAM");
    EXPECT_EQ(log().back().handle, a);
}

TEST_F(AudioStandin, HandleZeroPlaysNothing) {
    void* library = load();
    auto play = entry<fs2audio::PlaySoundFn>(library, fs2audio::kPlaySound);
    EXPECT_EQ(play(0, "zk732_chime", 0.0f, 0.0f, 0.0f, 1.0f), 0u);
    // The refused call is still logged, so a test can tell a play on handle 0 from no play at all.
    ASSERT_EQ(log().size(), 1u);
    EXPECT_EQ(log()[0].handle, 0u);
}

TEST_F(AudioStandin, StartRecordsTheWidenedPathsAndReturnsTheSetResult) {
    plat::standin::audio_config().initialize_result = 3;
    void* library = load();
    auto init = entry<fs2audio::InitializeAudioEngineFn>(library, fs2audio::kInitializeAudioEngine);
    // The engine takes 16-bit strings, spelled out here as zero-terminated arrays. The log holds
    // them as narrow text joined by bars, so the empty third path leaves a bar at the end:
    // "a\x|b|".
    const uint16_t a[] = {'a', '\\', 'x', 0};
    const uint16_t b[] = {'b', 0};
    const uint16_t c[] = {0};
    EXPECT_EQ(init(a, b, c, record_callback), 3);
    ASSERT_EQ(log().size(), 1u);
    EXPECT_EQ(log()[0].text, "a\\x|b|");
    EXPECT_EQ(log()[0].result, 3u);
    // Being handed a callback is not a reason to call it; outside the CallbackError mode the start
    // leaves it alone.
    EXPECT_EQ(callback_calls, 0);
}

TEST_F(AudioStandin, CallbackErrorModeCallsTheCallbackDuringTheStart) {
    auto& config = plat::standin::audio_config();
    config.mode = AudioMode::CallbackError;
    config.error_bit = 0x20000;
    config.error_code = 0x1234;
    void* library = load();
    auto init = entry<fs2audio::InitializeAudioEngineFn>(library, fs2audio::kInitializeAudioEngine);
    const uint16_t path[] = {'p', 0};
    init(path, path, path, record_callback);
    // Checked straight after init returns, so the one call has to happen inside the start and not
    // later.
    EXPECT_EQ(callback_calls, 1);
    EXPECT_EQ(callback_bit, 0x20000);
    EXPECT_EQ(callback_code, 0x1234);
}

TEST_F(AudioStandin, DeviceCountFollowsTheSetUp) {
    void* library = load();
    auto count = entry<fs2audio::GetDeviceCountFn>(library, fs2audio::kGetDeviceCount);
    EXPECT_EQ(count(), 1);
    // The set-up is read at each call, not at load: the same loaded library answers 1, then 3,
    // then 0.
    plat::standin::audio_config().device_count = 3;
    EXPECT_EQ(count(), 3);
    plat::standin::audio_config().mode = AudioMode::NoDevice;
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(log().back().result, 0u);
}

TEST_F(AudioStandin, AbsentLibraryDoesNotLoad) {
    plat::standin::audio_config().mode = AudioMode::Absent;
    // Cleared first so that an error left by earlier code cannot satisfy the check below.
    plat::set_last_error(0);
    EXPECT_EQ(load(), nullptr);
    EXPECT_EQ(plat::get_last_error(), plat::kErrorModNotFound);
}

TEST_F(AudioStandin, MissingEntriesAreNotFound) {
    plat::standin::audio_config().missing_entries = {"FS2_AUDIO_PLAY_SOUND", "FS2_AUDIO_CLEAR_LIST"};
    void* library = load();
    ASSERT_NE(library, nullptr);
    for (const char* name : fs2audio::kEntryNames) {
        const std::string n = name;
        // Cleared on every pass; otherwise the error from the first missing name would also pass
        // the check for the second.
        plat::set_last_error(0);
        void* found = plat::get_proc_address(library, name);
        if (n == "FS2_AUDIO_PLAY_SOUND" || n == "FS2_AUDIO_CLEAR_LIST") {
            EXPECT_EQ(found, nullptr) << name;
            EXPECT_EQ(plat::get_last_error(), plat::kErrorProcNotFound);
        } else {
            EXPECT_NE(found, nullptr) << name;
        }
    }
}

TEST_F(AudioStandin, ResetForgetsTheLogAndTheHandles) {
    void* library = load();
    auto create = entry<fs2audio::CreateStreamFn>(library, fs2audio::kCreateStream);
    const fs2audio::Handle first = create(0);
    plat::standin::reset();
    plat::standin::set_audio_library_path(std::string(DECK_MODULE_DIR) + "/fs2audio.so");
    EXPECT_TRUE(log().empty());
    // Library and entry are both fetched again after the reset, and the pointers from before it
    // are not used.
    library = load();
    create = entry<fs2audio::CreateStreamFn>(library, fs2audio::kCreateStream);
    // Handle numbering starts over, so the first stream gets the same number as before the reset.
    EXPECT_EQ(create(0), first);
}

}  // namespace

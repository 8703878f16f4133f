// The engine start of the fs2crew_audio gauge: simulator and install folder, bank paths, binding
// entry point by entry point, and the absent library.
#include <array>
#include <cstring>
#include <string>

#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/audio.h"
#include "audio_test_support.h"
#include "platform/fs2audio_api.h"
#include "platform/platform.h"

namespace audio_test {
namespace {

using plat::standin::AudioMode;

std::string bank_paths(const std::string& root) {
    return root + "\\Sound\\FWPanelSound.xgs|" + root + "\\Sound\\FWWaveBank.xwb|" + root +
           "\\Sound\\FWSoundBank.xsb";
}

using EngineStart = AudioTest;

TEST_F(EngineStart, StartsAtTheFirstPreInitialiseOnlyWithTheFsxBankPaths) {
    install_fsx(sz("C:\\FSX\\"));
    // These six services must neither start the engine nor use up the single attempt, which
    // audio_init_attempted records.
    for (int32_t service : {gauge::kPreInstall, gauge::kPostInstall, gauge::kPreUpdate, gauge::kPreDraw,
                            gauge::kPreKill, gauge::kConnectToWindow}) {
        send(service);
    }
    EXPECT_TRUE(plat::standin::audio_log().empty());
    EXPECT_EQ(jet::audio_state.audio_init_attempted, 0);

    pre_initialise();
    ASSERT_EQ(entries(), std::vector<std::string>{"FS2_AUDIO_INITIALIZE_AUDIO_ENGINE"});
    const auto init = calls("FS2_AUDIO_INITIALIZE_AUDIO_ENGINE")[0];
    // The registry value ends in a backslash and the stored folder does not, so each joined path
    // has one separator before "Sound" and not two.
    EXPECT_EQ(init.text, bank_paths("C:\\FSX"));
    EXPECT_EQ(init.value, 1.0) << "the error callback is passed";
    EXPECT_EQ(jet::simulator.sim_version, 10);
    EXPECT_STREQ(jet::simulator.sim_root_path, "C:\\FSX");
    EXPECT_STREQ(jet::audio_state.sound_bank_paths[0], "C:\\FSX\\Sound\\FWPanelSound.xgs");
    EXPECT_STREQ(jet::audio_state.sound_bank_paths[1], "C:\\FSX\\Sound\\FWWaveBank.xwb");
    EXPECT_STREQ(jet::audio_state.sound_bank_paths[2], "C:\\FSX\\Sound\\FWSoundBank.xsb");
    EXPECT_EQ(jet::audio_state.audio_init_attempted, 1);
    EXPECT_TRUE(boxes().empty());

    // The attempt is marked by now, so this call must leave the log at its one entry.
    pre_initialise();
    EXPECT_EQ(plat::standin::audio_log().size(), 1u) << "the second pre-initialise does nothing";
}

TEST_F(EngineStart, Fs2004ReadsItsOwnValue) {
    write_file("fs9.exe", "");
    plat::standin::set_registry_value(kFs2004Key, "EXE Path", sz("D:\\FS9"));
    // A usable FSX value is present as well, but without fsx.exe it must be ignored: the program
    // file picks the simulator, and the registry only supplies its folder.
    plat::standin::set_registry_value(kFsxKey, "SetupPath", sz("C:\\FSX"));
    pre_initialise();
    EXPECT_EQ(jet::simulator.sim_version, 9);
    EXPECT_STREQ(jet::simulator.sim_root_path, "D:\\FS9");
    EXPECT_EQ(calls("FS2_AUDIO_INITIALIZE_AUDIO_ENGINE").at(0).text, bank_paths("D:\\FS9"));
}

TEST_F(EngineStart, FsxIsTakenWhenBothProgramsAreThere) {
    write_file("fs9.exe", "");
    plat::standin::set_registry_value(kFs2004Key, "EXE Path", sz("D:\\FS9"));
    // Adds fsx.exe beside fs9.exe. Both simulators now have a file and a valid value, so the
    // result shows which one is preferred.
    install_fsx(sz("C:\\FSX"));
    pre_initialise();
    EXPECT_EQ(jet::simulator.sim_version, 10);
    EXPECT_STREQ(jet::simulator.sim_root_path, "C:\\FSX");
}

TEST_F(EngineStart, NoKnownSimulatorLeavesTheFolderEmpty) {
    // Both registry values exist but neither program file does. The version becomes -1 and the
    // folder stays empty, yet the start still goes ahead, with paths such as
    // "\Sound\FWPanelSound.xgs".
    plat::standin::set_registry_value(kFsxKey, "SetupPath", sz("C:\\FSX"));
    plat::standin::set_registry_value(kFs2004Key, "EXE Path", sz("D:\\FS9"));
    pre_initialise();
    EXPECT_EQ(jet::simulator.sim_version, -1);
    EXPECT_STREQ(jet::simulator.sim_root_path, "");
    EXPECT_EQ(calls("FS2_AUDIO_INITIALIZE_AUDIO_ENGINE").at(0).text, bank_paths(""));
    EXPECT_EQ(jet::audio_state.audio_init_attempted, 1);
}

// One row of the registry table: the raw bytes stored and the folder expected from them. An empty
// root means that no folder results. The name becomes the test's suffix, so it may hold only
// letters, digits and underscores and must be unique.
struct RegistryCase {
    const char* name;
    std::string bytes;  // stored as given; "<none>" stores nothing
    std::string root;
};

class RegistryValue : public AudioTest, public ::testing::WithParamInterface<RegistryCase> {};

TEST_P(RegistryValue, GivesTheFolderOrNone) {
    const RegistryCase& c = GetParam();
    // A marker is needed because an empty byte string is a case of its own: a value that exists
    // with no bytes. Here only fsx.exe is written.
    if (c.bytes == "<none>") {
        write_file("fsx.exe", "");
    } else {
        install_fsx(c.bytes);
    }
    pre_initialise();
    EXPECT_EQ(std::string(jet::simulator.sim_root_path), c.root);
    EXPECT_EQ(calls("FS2_AUDIO_INITIALIZE_AUDIO_ENGINE").at(0).text, bank_paths(c.root));
    // An unusable folder is not reported to the user; the engine is still started, with whatever
    // paths result.
    EXPECT_TRUE(boxes().empty());
}

// These sit on either side of the limit of 200 bytes, terminator included. k199 with its
// terminator is exactly 200 and is accepted. k200 alone fills 200 bytes with no terminator, and
// with one it takes 201; both give an empty folder.
const std::string k199(199, 'p');
const std::string k200(200, 'p');

// Only one closing backslash is dropped, so "C:\FSX\\" keeps one and a lone backslash becomes
// empty. Text ends at the first terminator: the embedded case passes its length, 12, because a
// string built from the bare literal would stop after "C:\FSX". The length limit applies before
// the backslash is removed: 198 characters and a backslash make 199, which fits and comes out as
// 198.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, RegistryValue,
    ::testing::Values(RegistryCase{"Missing", "<none>", ""}, RegistryCase{"NoBytes", "", ""},
                      RegistryCase{"Empty", sz(""), ""}, RegistryCase{"OnlyABackslash", sz("\\"), ""},
                      RegistryCase{"Unterminated", "C:\\FSX", ""},
                      RegistryCase{"OneBackslashRemoved", sz("C:\\FSX\\\\"), "C:\\FSX\\"},
                      RegistryCase{"EmbeddedTerminator", std::string("C:\\FSX\0junk\0", 12), "C:\\FSX"},
                      RegistryCase{"LongestThatFits", sz(k199), k199},
                      RegistryCase{"LongestThatFitsLosesItsBackslash", sz(k199.substr(1) + "\\"),
                                   k199.substr(1)},
                      RegistryCase{"FillsTheBufferUnterminated", k200, ""},
                      RegistryCase{"OneTooLong", sz(k200), ""},
                      RegistryCase{"FarTooLong", sz(std::string(5000, 'q')), ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineStart, BankPathsThatDoNotFitFailTheStart) {
    // Each buffer holds 255 characters and a terminator. A folder of 232 gives 232 + 23 = 255,
    // which just fits; 233 gives 256, which does not.
    char paths[3][256];
    // "\Sound\FWPanelSound.xgs" is the longest tail: 23 characters after the folder.
    EXPECT_TRUE(jet::build_sound_bank_paths(std::string(232, 'r').c_str(), paths));
    EXPECT_EQ(std::strlen(paths[0]), 255u);
    EXPECT_FALSE(jet::build_sound_bank_paths(std::string(233, 'r').c_str(), paths));
    // One path that is too long empties all three. With 233 characters the wave bank path would
    // still fit, at 233 + 21 = 254, but a partial set is not handed out.
    for (const auto& path : paths) EXPECT_STREQ(path, "");
}

TEST_F(EngineStart, AbsentLibraryShowsOneBoxWithTheLoadErrorAndLeavesEveryFallback) {
    plat::standin::audio_config().mode = AudioMode::Absent;
    install_fsx(sz("C:\\FSX"));
    pre_initialise();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].title, "FS2AUDIO.DLL Failed to Load.");
    // 0x7e is 126, the Windows code for a module that was not found, so the text carries the
    // loader's own error.
    EXPECT_EQ(boxes()[0].text,
              "The FS2AUDIO.DLL Failed to load with Error Code 0x7e\nBe sure the FS2AUDIO.DLL is in the "
              "\\Windows\\System32 folder.\n then restart the application.");
    EXPECT_EQ(jet::audio_state.audio_init_attempted, 1);
    EXPECT_EQ(jet::audio_state.audio_library, nullptr);

    // From here on every call meets a table of fallbacks. The second pre-initialise is skipped as
    // already attempted, and creating, playing and destroying must add neither a box nor a log
    // entry.
    pre_initialise();
    jet::create_audio_streams();
    jet::sound_enabled = 1;
    EXPECT_EQ(jet::play_table_cue("zk732_rotary_click"), 0u);
    EXPECT_EQ(plat::get_last_error(), plat::kErrorProcNotFound);
    jet::destroy_audio_streams();
    EXPECT_EQ(boxes().size(), 1u) << "only the load failure is reported";
    EXPECT_TRUE(plat::standin::audio_log().empty());
    for (uint32_t stream : jet::audio_streams) EXPECT_EQ(stream, 0u);
}

// Reaches the same box by another route: the engine mode is left alone and only the library path
// is changed.
TEST_F(EngineStart, LibraryNotOnTheLoadersPathIsAbsentToo) {
    plat::standin::set_audio_library_path("");
    pre_initialise();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].title, "FS2AUDIO.DLL Failed to Load.");
    plat::standin::set_audio_library_path(std::string(DECK_MODULE_DIR) + "/fs2audio.so");
}

// ---------------------------------------------------------------- binding
using Slot = std::pair<void*, void*>;  // bound entry, fallback

// The entries have different signatures; as void* they fit in one array. The pointers are only
// compared, not called through.
template <class Fn>
void* as_ptr(Fn fn) {
    return reinterpret_cast<void*>(fn);
}

// Pairs each slot's present value with its fallback. The order must match fs2audio::kEntryNames,
// because the tests use one index for both. The pairs are a snapshot, so call this again after
// binding. A row left out would leave a pair of nulls at the end, which looks like an unbound slot
// and fails the binding test.
std::array<Slot, fs2audio::kEntryCount> slots() {
    namespace fb = jet::audio_fallback;
    const jet::AudioFunctions& f = jet::audio_functions;
    return {{
        {as_ptr(f.initialize_audio_engine), as_ptr(&fb::initialize_audio_engine)},
        {as_ptr(f.initialize_engine_w_images), as_ptr(&fb::initialize_engine_w_images)},
        {as_ptr(f.get_device_count), as_ptr(&fb::get_device_count)},
        {as_ptr(f.get_device_name_a), as_ptr(&fb::get_device_name_a)},
        {as_ptr(f.pause_engine), as_ptr(&fb::pause_engine)},
        {as_ptr(f.get_volume), as_ptr(&fb::get_volume)},
        {as_ptr(f.set_volume), as_ptr(&fb::set_volume)},
        {as_ptr(f.create_stream), as_ptr(&fb::create_stream)},
        {as_ptr(f.destroy_stream), as_ptr(&fb::destroy_stream)},
        {as_ptr(f.pause_stream), as_ptr(&fb::pause_stream)},
        {as_ptr(f.get_stream_volume), as_ptr(&fb::get_stream_volume)},
        {as_ptr(f.set_stream_volume), as_ptr(&fb::set_stream_volume)},
        {as_ptr(f.set_stream_position), as_ptr(&fb::set_stream_position)},
        {as_ptr(f.play_sound), as_ptr(&fb::play_sound)},
        {as_ptr(f.is_sound_playing), as_ptr(&fb::is_sound_playing)},
        {as_ptr(f.stop_sound), as_ptr(&fb::stop_sound)},
        {as_ptr(f.pause_sound), as_ptr(&fb::pause_sound)},
        {as_ptr(f.get_sound_volume), as_ptr(&fb::get_sound_volume)},
        {as_ptr(f.set_sound_volume), as_ptr(&fb::set_sound_volume)},
        {as_ptr(f.get_cue_variable), as_ptr(&fb::get_cue_variable)},
        {as_ptr(f.set_cue_variable), as_ptr(&fb::set_cue_variable)},
        {as_ptr(f.add_to_que), as_ptr(&fb::add_to_que)},
        {as_ptr(f.add_list_to_que), as_ptr(&fb::add_list_to_que)},
        {as_ptr(f.priority_add_to_que), as_ptr(&fb::priority_add_to_que)},
        {as_ptr(f.priority_list_to_que), as_ptr(&fb::priority_list_to_que)},
        {as_ptr(f.empty_que), as_ptr(&fb::empty_que)},
        {as_ptr(f.is_que_playing), as_ptr(&fb::is_que_playing)},
        {as_ptr(f.create_list), as_ptr(&fb::create_list)},
        {as_ptr(f.destroy_list), as_ptr(&fb::destroy_list)},
        {as_ptr(f.append_list), as_ptr(&fb::append_list)},
        {as_ptr(f.clear_list), as_ptr(&fb::clear_list)},
    }};
}

TEST_F(EngineStart, EverySlotStartsAsItsFallbackAndAWorkingLibraryBindsThemAll) {
    // SetUp assigned {} to the table, so this also proves that the default values of
    // AudioFunctions are the fallbacks.
    for (const Slot& slot : slots()) EXPECT_EQ(slot.first, slot.second);
    pre_initialise();
    const auto bound = slots();
    for (uint32_t i = 0; i < fs2audio::kEntryCount; ++i) {
        EXPECT_NE(bound[i].first, bound[i].second) << fs2audio::kEntryNames[i];
        // Being different from the fallback is not enough: two entries bound to each other's slots
        // would pass that check. Comparing with the loader's address for the same name catches the
        // swap.
        EXPECT_EQ(bound[i].first,
                  plat::get_proc_address(jet::audio_state.audio_library, fs2audio::kEntryNames[i]))
            << fs2audio::kEntryNames[i];
    }
}

// The parameter is the index of the one entry that the library hides.
class MissingEntry : public AudioTest, public ::testing::WithParamInterface<uint32_t> {};

TEST_P(MissingEntry, KeepsOnlyItsOwnFallback) {
    const uint32_t missing = GetParam();
    plat::standin::audio_config().missing_entries = {fs2audio::kEntryNames[missing]};
    pre_initialise();
    const auto bound = slots();
    for (uint32_t i = 0; i < fs2audio::kEntryCount; ++i) {
        // The left side means "still on its fallback" and must be true for the hidden index alone.
        // With 13 hidden, only the play_sound slot may keep its fallback and the other slots must
        // be bound.
        EXPECT_EQ(bound[i].first == bound[i].second, i == missing) << fs2audio::kEntryNames[i];
    }
}

// Range leaves out its end value, so the indexes run from 0 to kEntryCount - 1, and a new entry
// gets its test without a change here.
INSTANTIATE_TEST_SUITE_P(EachEntry, MissingEntry, ::testing::Range<uint32_t>(0, fs2audio::kEntryCount),
                         [](const auto& info) { return std::string(fs2audio::kEntryNames[info.param]); });

TEST_F(EngineStart, WithoutTheStartEntryTheEngineIsNotStartedAndNothingIsShown) {
    plat::standin::audio_config().missing_entries = {"FS2_AUDIO_INITIALIZE_AUDIO_ENGINE"};
    plat::set_last_error(0);
    // The library loads but its start entry is missing, so the call lands on the fallback, which
    // returns 0 and sets the error. No box appears, because that is kept for a library that fails
    // to load, and the attempt still counts as made.
    EXPECT_EQ(jet::start_audio_engine(), 0);
    EXPECT_EQ(plat::get_last_error(), plat::kErrorProcNotFound);
    EXPECT_TRUE(calls("FS2_AUDIO_INITIALIZE_AUDIO_ENGINE").empty());
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(jet::audio_state.audio_init_attempted, 1);
}

TEST_F(EngineStart, StartPassesTheEnginesResultOn) {
    // Any value other than 0 serves, since 0 is what the fallback would return.
    plat::standin::audio_config().initialize_result = 7;
    EXPECT_EQ(jet::start_audio_engine(), 7);
}

TEST_F(EngineStart, EveryFallbackSetsTheMissingProcedureErrorAndReturnsItsValue) {
    // Nothing is loaded in this test, so each pointer in the table is still the fallback that
    // SetUp put there.
    const jet::AudioFunctions& f = jet::audio_functions;
    const uint16_t path[] = {'x', 0};
    int checked = 0;
    // The fallback runs while the arguments are evaluated, so its error is already set when the
    // body checks it. Clearing the error afterwards forces the next fallback to set it by itself.
    auto expect_missing = [&](auto result, auto expected, const char* what) {
        EXPECT_EQ(result, expected) << what;
        EXPECT_EQ(plat::get_last_error(), plat::kErrorProcNotFound) << what;
        plat::set_last_error(0);
        ++checked;
    };
    // A void call cannot be passed as an argument, so these fallbacks are called on the line
    // before and only the error is checked.
    auto expect_missing_void = [&](const char* what) {
        EXPECT_EQ(plat::get_last_error(), plat::kErrorProcNotFound) << what;
        plat::set_last_error(0);
        ++checked;
    };
    plat::set_last_error(0);
    expect_missing(f.initialize_audio_engine(path, path, path, jet::audio_error_callback), 0, "initialize");
    expect_missing(f.initialize_engine_w_images(path, 2, path, 2, path, 2, jet::audio_error_callback), 0,
                   "images");
    expect_missing(f.get_device_count(), 0, "device count");
    // Wrapped in std::string so that the characters are compared and not the pointers.
    expect_missing(std::string(f.get_device_name_a(0)), std::string("Could not be determined"),
                   "device name");
    expect_missing(f.pause_engine(1), 0, "pause engine");
    expect_missing(f.get_volume(), 0.0f, "get volume");
    expect_missing(f.set_volume(5.0f), 0, "set volume");
    expect_missing(f.create_stream(0), 0u, "create stream");
    f.destroy_stream(1);
    expect_missing_void("destroy stream");
    expect_missing(f.pause_stream(1, 1), 0, "pause stream");
    expect_missing(f.get_stream_volume(1), 0.0f, "get stream volume");
    expect_missing(f.set_stream_volume(1, 2.0f), 0.0f, "set stream volume");
    expect_missing(f.set_stream_position(1, 1.0f, 2.0f, 3.0f), 0, "stream position");
    expect_missing(f.play_sound(1, "zk732_chime", 0.0f, 0.0f, 0.0f, 1.0f), 0u, "play");
    expect_missing(f.is_sound_playing(1), 0, "is playing");
    f.stop_sound(1, 1);
    expect_missing_void("stop");
    expect_missing(f.pause_sound(1, 1), 0, "pause sound");
    expect_missing(f.get_sound_volume(1), 0.0f, "get sound volume");
    expect_missing(f.set_sound_volume(1, 1.0f), 0, "set sound volume");
    expect_missing(f.get_cue_variable(1, "v"), 0.0f, "get cue variable");
    expect_missing(f.set_cue_variable(1, "v", 1.0f), 0, "set cue variable");
    f.add_to_que(1, "c", 1.0f);
    expect_missing_void("add to que");
    f.add_list_to_que(1, 2);
    expect_missing_void("add list to que");
    f.priority_add_to_que(1, "c", 1.0f);
    expect_missing_void("priority add");
    f.priority_list_to_que(1, 2);
    expect_missing_void("priority list");
    f.empty_que(1);
    expect_missing_void("empty que");
    expect_missing(f.is_que_playing(1), 0, "que playing");
    expect_missing(f.create_list(), 0u, "create list");
    f.destroy_list(1);
    expect_missing_void("destroy list");
    f.append_list(1, "c");
    expect_missing_void("append list");
    f.clear_list(1);
    expect_missing_void("clear list");
    // Guards the list above: an entry added to the interface without a check here makes the count
    // fall short.
    EXPECT_EQ(checked, static_cast<int>(fs2audio::kEntryCount));
    // Fallbacks do their work without the engine, so none of these calls may show up in its log.
    EXPECT_TRUE(plat::standin::audio_log().empty());
}

}  // namespace
}  // namespace audio_test

// Registry, library loading, last error, message boxes and window lookup of the native stand-in.
#include <gtest/gtest.h>

#include <cstring>
#include <thread>

#include "platform/platform.h"
#include "platform/standin.h"

namespace {

using namespace plat;

// Checks the native replacements for the Windows calls, each arranged through the standin
// functions and then observed through the plat call a module would make. Registry values,
// registered windows, audio settings, logs and message boxes are global and cleared by the
// fixture's reset; the audio library path is the exception and survives it. Names of registry
// entries, libraries and window classes are matched without regard to case. The last error is kept
// per thread, and tests clear it first where an older code could pass for a new one.
class WindowsCalls : public ::testing::Test {
protected:
    void SetUp() override { standin::reset(); }
    void TearDown() override { standin::reset(); }
};

constexpr const char* kFsxKey = "Software\\Microsoft\\Microsoft Games\\Flight Simulator\\10.0";

TEST_F(WindowsCalls, RegistryValueNotFound) {
    char buffer[200];
    // Size goes in as the buffer's capacity and comes back as the value's length, so it must be
    // set before a read that relies on it.
    uint32_t size = sizeof buffer;
    EXPECT_EQ(registry_read_string(kFsxKey, "SetupPath", buffer, &size), kRegNotFound);
    // With the key now present under another value name, the next two reads miss first on the name
    // and then on the key.
    standin::set_registry_value(kFsxKey, "Other", std::string("x\0", 2));
    EXPECT_EQ(registry_read_string(kFsxKey, "SetupPath", buffer, &size), kRegNotFound);
    EXPECT_EQ(registry_read_string("Software\\Elsewhere", "Other", buffer, &size), kRegNotFound);
}

TEST_F(WindowsCalls, RegistryValueAsStoredWhateverTheCaseOfKeyAndName) {
    // The explicit length keeps the final zero: seven characters and the zero make 8 bytes.
    standin::set_registry_value(kFsxKey, "SetupPath", std::string("C:\\Sim\\\0", 8));
    char buffer[200];
    // The filler shows how far the read wrote; buffer[8] must still hold it.
    std::memset(buffer, '#', sizeof buffer);
    uint32_t size = sizeof buffer;
    ASSERT_EQ(registry_read_string("SOFTWARE\\microsoft\\Microsoft Games\\Flight Simulator\\10.0",
                                   "setuppath", buffer, &size),
              kRegOk);
    EXPECT_EQ(size, 8u);
    EXPECT_EQ(std::memcmp(buffer, "C:\\Sim\\\0", 8), 0);
    EXPECT_EQ(buffer[8], '#');
}

TEST_F(WindowsCalls, RegistryValueTooLargeGivesMoreDataAndTheNeededSize) {
    standin::set_registry_value(kFsxKey, "SetupPath", std::string("D:\\Games\\Sim\\\0", 14));
    char buffer[8];
    std::memset(buffer, '#', sizeof buffer);
    uint32_t size = sizeof buffer;
    // The value has 13 characters and a zero, 14 bytes against a buffer of 8. The size comes back
    // as 14, so a caller can allocate that much and read again.
    EXPECT_EQ(registry_read_string(kFsxKey, "SetupPath", buffer, &size), kRegMoreData);
    EXPECT_EQ(size, 14u);
    uint32_t exact = 14;
    char fits[14];
    EXPECT_EQ(registry_read_string(kFsxKey, "SetupPath", fits, &exact), kRegOk);
}

TEST_F(WindowsCalls, UnterminatedValueIsNotTerminatedForTheCaller) {
    standin::set_registry_value(kFsxKey, "SetupPath", "C:\\Sim");  // stored without its zero
    char buffer[16];
    std::memset(buffer, '#', sizeof buffer);
    uint32_t size = sizeof buffer;
    ASSERT_EQ(registry_read_string(kFsxKey, "SetupPath", buffer, &size), kRegOk);
    EXPECT_EQ(size, 6u);
    // Compares one byte past the six stored ones: the filler there proves that no zero was added.
    // Callers must end the string themselves, using the returned size.
    EXPECT_EQ(std::memcmp(buffer, "C:\\Sim#", 7), 0);
    standin::clear_registry();
    EXPECT_EQ(registry_read_string(kFsxKey, "SetupPath", buffer, &size), kRegNotFound);
}

TEST_F(WindowsCalls, AudioLibraryLoadsByNameAndMissingEntriesAreNotFound) {
    standin::set_audio_library_path(TEST_LIBRARY_PATH);
    // The Windows name is mapped to the library set by path above; no file of that name is needed.
    void* lib = load_library("fs2audio.dll");
    ASSERT_NE(lib, nullptr);
    EXPECT_EQ(load_library("FS2AUDIO.DLL"), lib);
    auto* count = reinterpret_cast<int (*)()>(get_proc_address(lib, "FS2_AUDIO_GET_DEVICE_COUNT"));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count(), 3);

    // Hides an entry that the library does export, so a test can imitate an older or incomplete
    // engine without building another library.
    standin::audio_config().missing_entries = {"FS2_AUDIO_INITIALIZE"};
    set_last_error(0);
    EXPECT_EQ(get_proc_address(lib, "FS2_AUDIO_INITIALIZE"), nullptr);
    EXPECT_EQ(get_last_error(), kErrorProcNotFound);
    // Cleared again because the same code is expected twice; otherwise the first lookup's error
    // would satisfy the second check.
    set_last_error(0);
    EXPECT_EQ(get_proc_address(lib, "FS2_AUDIO_NOT_THERE"), nullptr);
    EXPECT_EQ(get_last_error(), kErrorProcNotFound);
}

TEST_F(WindowsCalls, AbsentAudioLibraryAndOtherLibrariesDoNotLoad) {
    standin::set_audio_library_path(TEST_LIBRARY_PATH);
    // The path is still valid, so the mode alone makes the load fail.
    standin::audio_config().mode = standin::AudioMode::Absent;
    EXPECT_EQ(load_library("FS2AUDIO.DLL"), nullptr);
    EXPECT_EQ(get_last_error(), kErrorModNotFound);
    standin::audio_config().mode = standin::AudioMode::Present;
    set_last_error(0);
    EXPECT_EQ(load_library("KERNEL32.DLL"), nullptr);
    EXPECT_EQ(get_last_error(), kErrorModNotFound);
    // The mode is Present again, so this failure comes from the path.
    standin::set_audio_library_path("/nonexistent/fs2audio.so");
    EXPECT_EQ(load_library("FS2AUDIO.DLL"), nullptr);
    EXPECT_EQ(get_last_error(), kErrorModNotFound);
}

TEST_F(WindowsCalls, ResetKeepsTheAudioLibraryPath) {
    standin::set_audio_library_path(TEST_LIBRARY_PATH);
    standin::audio_config().missing_entries = {"X"};
    standin::audio_log().push_back({"FS2_AUDIO_PLAY_SOUND", 1, "cue", 1.0, 0});
    standin::reset();
    EXPECT_TRUE(standin::audio_config().missing_entries.empty());
    EXPECT_TRUE(standin::audio_log().empty());
    // Loads without the path being set again, so a path set once serves the tests that follow.
    EXPECT_NE(load_library("FS2AUDIO.DLL"), nullptr);
}

TEST_F(WindowsCalls, AudioHandlesAreDistinctAndNonzero) {
    const uint32_t a = standin::next_audio_handle();
    const uint32_t b = standin::next_audio_handle();
    EXPECT_NE(a, 0u);
    EXPECT_NE(b, 0u);
    EXPECT_NE(a, b);
}

TEST_F(WindowsCalls, LastErrorBelongsToEachThread) {
    set_last_error(kErrorModNotFound);
    // Starts nonzero, so the 0 checked below must have come from the new thread's own last error.
    uint32_t seen = 1;
    std::thread other([&] {
        seen = get_last_error();
        set_last_error(kErrorProcNotFound);
    });
    // Must come before seen is read, as the other thread writes it. The code that thread set
    // afterwards doesn't replace this thread's.
    other.join();
    EXPECT_EQ(seen, 0u);
    EXPECT_EQ(get_last_error(), kErrorModNotFound);
}

TEST_F(WindowsCalls, MessageBoxesAreRecordedInOrder) {
    message_box("Sound", "Error 0x5\nsecond line");
    message_box("Sound", "done");
    const auto& boxes = standin::message_boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].title, "Sound");
    EXPECT_EQ(boxes[0].text, "Error 0x5\nsecond line");
    EXPECT_EQ(boxes[1].text, "done");
    standin::reset();
    EXPECT_TRUE(standin::message_boxes().empty());
}

TEST_F(WindowsCalls, WindowsAreFoundByTheirRegisteredClass) {
    EXPECT_EQ(find_window("UIPCMAIN"), 0u);
    standin::register_window("FS98MAIN", 0x10010);
    standin::register_window("UIPCMAIN", 0x20020);
    EXPECT_EQ(find_window("FS98MAIN"), 0x10010u);
    EXPECT_EQ(find_window("uipcmain"), 0x20020u);
    // Registering handle 0 for a class makes it not found again, since 0 is what find_window
    // returns for no window.
    standin::register_window("UIPCMAIN", 0);
    EXPECT_EQ(find_window("UIPCMAIN"), 0u);
    standin::reset();
    EXPECT_EQ(find_window("FS98MAIN"), 0u);
}

}  // namespace

// The plain Windows calls: libraries, last error, registry, windows, message boxes, named
// mappings, interlocked operations, sleeps, clocks and the run-time's random numbers.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "platform/platform.h"
#include "tests/windows/check.h"

namespace {

// Compares the platform layer's system calls with what Windows itself does, mostly by setting up a
// state with the plain API and reading it back through plat, or the other way round. The tests use
// real system objects: a key under HKEY_LOCAL_MACHINE, window classes, named mappings and a child
// process. They therefore remove their key, window and handles again, and several checks rely on a
// name being unused at the start. Lambdas run on other threads capture nothing, so they hand
// results back through static variables, which are read only after the threads have ended.
constexpr const char* kTestKey = "SOFTWARE\\DeckWindowsTest";

// The size is stored as given, so the caller decides whether the terminator is part of the value.
// If the key cannot be created nothing is written, and the failure shows only in the reads that
// follow.
void write_value(const char* name, const void* bytes, DWORD size, DWORD type = REG_SZ) {
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, kTestKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) ==
        ERROR_SUCCESS) {
        RegSetValueExA(key, name, 0, type, static_cast<const BYTE*>(bytes), size);
        RegCloseKey(key);
    }
}

}  // namespace

TEST(library_loads_and_finds_entries_with_the_last_error_set) {
    void* kernel = plat::load_library("KERNEL32.DLL");
    CHECK(kernel != nullptr);
    CHECK(plat::get_proc_address(kernel, "GetTickCount") != nullptr);
    // Cleared first, so the code checked below must come from the failing lookup and not from an
    // earlier call.
    plat::set_last_error(0);
    CHECK(plat::get_proc_address(kernel, "NoSuchEntryPoint") == nullptr);
    CHECK_EQ(plat::get_last_error(), plat::kErrorProcNotFound);
    plat::set_last_error(0);
    CHECK(plat::load_library("NOSUCHLIBRARY.DLL") == nullptr);
    CHECK_EQ(plat::get_last_error(), plat::kErrorModNotFound);
}

TEST(last_error_is_per_thread) {
    static uint32_t seen_on_thread;
    plat::set_last_error(plat::kErrorMoreData);
    check::run_threads(1, [] {
        plat::set_last_error(plat::kErrorInvalidParameter);
        seen_on_thread = plat::get_last_error();
    });
    CHECK_EQ(seen_on_thread, plat::kErrorInvalidParameter);
    // The other thread stored a different code in the meantime; this thread must still see its
    // own.
    CHECK_EQ(plat::get_last_error(), plat::kErrorMoreData);
}

TEST(registry_reads_values_as_stored) {
    write_value("Folder", "C:\\Sim\\", 8);  // with its terminator
    write_value("Bare", "ABCD", 4);         // stored without one
    char buffer[200];
    // With the buffer full of x, the string comparison below matches only if the terminator was
    // copied too.
    std::memset(buffer, 'x', sizeof buffer);
    uint32_t size = sizeof buffer;
    CHECK_EQ(plat::registry_read_string(kTestKey, "Folder", buffer, &size), plat::kRegOk);
    // The size goes in as the capacity and comes out as the bytes of the value: 7 characters and
    // the terminator make 8.
    CHECK_EQ(size, 8u);
    CHECK_STR(buffer, "C:\\Sim\\");

    // A value stored without a terminator comes back as its bytes; the caller terminates it.
    std::memset(buffer, 'x', sizeof buffer);
    size = sizeof buffer;
    CHECK_EQ(plat::registry_read_string(kTestKey, "Bare", buffer, &size), plat::kRegOk);
    CHECK(size == 4u || size == 5u);  // the system may add the terminator it finds missing
    CHECK(std::memcmp(buffer, "ABCD", 4) == 0);

    // Four bytes cannot hold the 8-byte value, so the call fails and reports the size it needs.
    size = 4;
    CHECK_EQ(plat::registry_read_string(kTestKey, "Folder", buffer, &size), plat::kRegMoreData);
    CHECK_EQ(size, 8u);

    // Set again before each read, because the call before overwrote it.
    size = sizeof buffer;
    CHECK_EQ(plat::registry_read_string(kTestKey, "Missing", buffer, &size), plat::kRegNotFound);
    size = sizeof buffer;
    CHECK_EQ(plat::registry_read_string("SOFTWARE\\NoSuchDeckKey", "Folder", buffer, &size),
             plat::kRegNotFound);
    RegDeleteKeyA(HKEY_LOCAL_MACHINE, kTestKey);
}

// The value the test script wrote with `wine reg add`, when it ran the program.
TEST(registry_reads_a_value_written_by_the_reg_tool) {
    const char* expected = std::getenv("DECK_REG_TOOL_VALUE");
    // Without the variable the program was not started by the script, and the test passes with
    // nothing checked.
    if (expected == nullptr) return;
    char buffer[200] = {};
    // Keeps one byte back for the terminator written below, as the stored value may come without
    // one.
    uint32_t size = sizeof buffer - 1;
    CHECK_EQ(plat::registry_read_string("SOFTWARE\\DeckRegTool", "SetupPath", buffer, &size), plat::kRegOk);
    buffer[size < sizeof buffer ? size : sizeof buffer - 1] = '\0';
    CHECK_STR(buffer, expected);
}

TEST(find_window_finds_a_window_by_class) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "DeckTestWindow";
    RegisterClassA(&wc);
    HWND w = CreateWindowExA(0, "DeckTestWindow", "", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                             wc.hInstance, nullptr);
    CHECK(w != nullptr);
    // Window handles carry only 32 significant bits, so narrowing them for the comparison loses
    // nothing.
    CHECK_EQ(plat::find_window("DeckTestWindow"), static_cast<uint32_t>(reinterpret_cast<uintptr_t>(w)));
    // Windows compares class names without regard to case.
    CHECK_EQ(plat::find_window("decktestwindow"), static_cast<uint32_t>(reinterpret_cast<uintptr_t>(w)));
    DestroyWindow(w);
    CHECK_EQ(plat::find_window("DeckTestWindow"), 0u);
    CHECK_EQ(plat::find_window("NoSuchDeckClass"), 0u);
}

TEST(message_box_shows_title_and_text_and_returns_when_dismissed) {
    struct Seen {
        char text[128];
        bool found;
    };
    static Seen seen;
    seen = {};
    // A helper thread plays the user: it finds the box by its title and presses OK.
    HANDLE t = CreateThread(
        nullptr, 0, [](void*) __attribute__((stdcall))->DWORD {
            // The helper has to run before the box opens, since message_box blocks until the box
            // is dismissed. It looks up to 500 times, 10 ms apart, so it gives up after about five
            // seconds.
            for (int i = 0; i < 500; ++i) {
                HWND box = FindWindowA("#32770", "Deck Test Title");
                if (box != nullptr) {
                    HWND label = GetDlgItem(box, 0xFFFF);
                    if (label) GetWindowTextA(label, seen.text, sizeof seen.text);
                    seen.found = true;
                    // Posted last, once the text and flag are stored, because the box and its
                    // label go away when the command is handled.
                    PostMessageA(box, WM_COMMAND, IDOK, 0);
                    return 0;
                }
                Sleep(10);
            }
            return 1;
        },
        nullptr, 0, nullptr);
    plat::message_box("Deck Test Title", "First line\nSecond line");
    // Only after the helper has ended may seen be read.
    WaitForSingleObject(t, INFINITE);
    CloseHandle(t);
    CHECK(seen.found);
    CHECK_STR(seen.text, "First line\nSecond line");
}

TEST(named_mapping_is_shared_between_openers) {
    const plat::MappingHandle first = plat::create_file_mapping("DeckTestBlock", 10716);
    CHECK(first != 0);
    // A last error of 0 means the block was newly made, which tells it from opening an existing
    // one.
    CHECK_EQ(plat::get_last_error(), 0u);
    const plat::MappingHandle second = plat::create_file_mapping("DeckTestBlock", 10716);
    CHECK(second != 0);
    CHECK_EQ(plat::get_last_error(), plat::kErrorAlreadyExists);
    auto* a = static_cast<uint8_t*>(plat::map_view(first, 0xF001F, 10716));
    auto* b = static_cast<uint8_t*>(plat::map_view(second, 0xF001F, 10716));
    CHECK(a != nullptr && b != nullptr);
    if (a && b) {
        // Byte 10715 is the last of the 10716, so this and the write below also show that the view
        // covers the full size.
        CHECK_EQ(b[10715], 0);  // zero-filled when made
        a[2072] = 0x5A;
        a[10715] = 0xA5;
        CHECK_EQ(b[2072], 0x5A);
        CHECK_EQ(b[10715], 0xA5);
    }
    // A mapped view keeps the block alive as a handle does, so both views and both handles must go
    // before the name is free again.
    plat::unmap_view(a);
    plat::unmap_view(b);
    plat::close_handle(first);
    plat::close_handle(second);
    // Gone with its last handle: a new block of the name starts zeroed.
    const plat::MappingHandle again = plat::create_file_mapping("DeckTestBlock", 10716);
    CHECK_EQ(plat::get_last_error(), 0u);
    auto* c = static_cast<uint8_t*>(plat::map_view(again, 0xF001F, 10716));
    CHECK(c != nullptr && c[2072] == 0);
    plat::unmap_view(c);
    plat::close_handle(again);

    plat::set_last_error(0);
    CHECK_EQ(plat::create_file_mapping("DeckTestEmpty", 0), 0u);
    CHECK(plat::get_last_error() != 0);
    CHECK(plat::map_view(0, 0xF001F, 16) == nullptr);
}

TEST(named_mapping_is_shared_with_another_process) {
    const plat::MappingHandle h = plat::create_file_mapping("DeckTestCrossProcess", 4096);
    auto* words = static_cast<volatile uint32_t*>(plat::map_view(h, 0xF001F, 4096));
    CHECK(words != nullptr);
    if (words == nullptr) return;
    // Must be in place before the child starts, as the child compares this word with the number on
    // its command line.
    words[0] = 1234;
    char self[MAX_PATH];
    GetModuleFileNameA(nullptr, self, sizeof self);
    char command[MAX_PATH + 64];
    // The quotes keep a program path with spaces together as one argument. The text around the
    // path takes 44 characters and a terminator, which fits in the extra 64.
    std::snprintf(command, sizeof command, "\"%s\" --child-mapping DeckTestCrossProcess 1234", self);
    STARTUPINFOA si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    CHECK(CreateProcessA(nullptr, command, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi));
    WaitForSingleObject(pi.hProcess, 20000);
    // Any result but 0 fails the check. The child returns 2 if the block was not there, 3 if it
    // could not be mapped and 4 if the first word differed; a child still running after the 20
    // seconds gives a non-zero code as well.
    DWORD code = 99;
    GetExitCodeProcess(pi.hProcess, &code);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    CHECK_EQ(code, 0u);
    // The child answers with its number plus one, 1234 + 1, so its write reached this process.
    CHECK_EQ(words[1], 1235u);
    plat::unmap_view(const_cast<uint32_t*>(words));
    plat::close_handle(h);
}

TEST(interlocked_compare_exchange_swaps_only_on_a_match) {
    volatile uint32_t lock = 0;
    // The arguments are the target, the new value and the expected one. The old value is returned
    // either way, so a result equal to the expected value means the swap took place.
    CHECK_EQ(plat::interlocked_compare_exchange(&lock, 1, 0), 0u);
    CHECK_EQ(lock, 1u);
    CHECK_EQ(plat::interlocked_compare_exchange(&lock, 1, 0), 1u);
    CHECK_EQ(lock, 1u);
    CHECK_EQ(plat::interlocked_compare_exchange(&lock, 0xFFFFFFFFu, 1), 1u);
    CHECK_EQ(lock, 0xFFFFFFFFu);
    plat::interlocked_store_release(&lock, 0);
    CHECK_EQ(lock, 0u);
}

// The lock of the shared block: compare-exchange 0 to 1 spinning with Sleep(0), released by a
// store. Four threads counting under it never lose a count.
TEST(interlocked_lock_keeps_threads_apart) {
    struct Shared {
        volatile uint32_t lock;
        uint32_t counter;
    };
    static Shared shared;
    shared = {};
    constexpr int kThreads = 4;
    constexpr uint32_t kRounds = 20000;
    check::run_threads(kThreads, [] {
        for (uint32_t i = 0; i < kRounds; ++i) {
            while (plat::interlocked_compare_exchange(&shared.lock, 1, 0) != 0) plat::sleep_ms(0);
            // Read and write are separate steps, so without the lock two threads could both read 5
            // and both store 6, losing a count. With it, the total is 4 * 20000 = 80000.
            const uint32_t seen = shared.counter;
            shared.counter = seen + 1;
            // The release order makes the new counter visible before the lock reads as free.
            plat::interlocked_store_release(&shared.lock, 0);
        }
    });
    CHECK_EQ(shared.counter, kThreads * kRounds);
}

TEST(sleeps_and_clocks_follow_real_time) {
    const uint32_t tick0 = plat::tick_count_ms();
    const int64_t count0 = plat::performance_counter();
    plat::sleep_ms(50);
    // Unsigned subtraction stays right when the tick count wraps: from 0xFFFFFFF0 to 0x20 is 48.
    const uint32_t ticks = plat::tick_count_ms() - tick0;
    const int64_t counts = plat::performance_counter() - count0;
    CHECK(ticks >= 30 && ticks < 2000);
    const int64_t frequency = plat::performance_frequency();
    CHECK(frequency > 0);
    // Counts to milliseconds, multiplying first to keep the precision: 500000 counts at 10000000
    // per second give 50.
    CHECK(counts * 1000 / frequency >= 40);
    plat::sleep_ms(0);

    const plat::LocalTime t = plat::local_time();
    CHECK(t.year >= 2020);
    CHECK(t.month >= 1 && t.month <= 12);
    CHECK(t.day >= 1 && t.day <= 31);
    CHECK(t.day_of_week <= 6);
    CHECK(t.hour <= 23 && t.minute <= 59 && t.second <= 59 && t.millisecond <= 999);
    const auto now = static_cast<uint32_t>(std::time(nullptr));
    const uint32_t wall = plat::wall_time();
    // Allows two seconds either way. Adding on both sides avoids an unsigned difference that would
    // wrap when one clock is slightly behind.
    CHECK(wall + 2 >= now && wall <= now + 2);
}

TEST(random_numbers_are_the_run_time_generator) {
    static const uint32_t kSeeds[] = {0u, 7u, 99u, 1767225600u};
    plat::c_srand(1);
    CHECK_EQ(plat::c_rand(), 41);
    CHECK_EQ(plat::c_rand(), 18467);
    CHECK_EQ(plat::c_rand(), 6334);
    // The system's own run-time draws the same sequence from the same seed.
    for (const uint32_t seed : kSeeds) {
        // Both generators are seeded alike before the draws, since they are compared value by
        // value.
        plat::c_srand(seed);
        std::srand(seed);
        bool same = true;
        for (int i = 0; i < 100; ++i) {
            const int32_t value = plat::c_rand();
            // After the first mismatch std::rand is no longer called, but same stays false, so the
            // sequences falling out of step does not matter.
            same = same && value == std::rand() && value >= 0 && value <= plat::kRandMax;
        }
        CHECK(same);
    }
}

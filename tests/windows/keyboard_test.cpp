// The DirectInput keyboard on a window of the host's main class: set-up, acquisition and
// buffered key events fed through the system's input queue.
#include <windows.h>

#include "platform/platform.h"
#include "tests/windows/check.h"

namespace {

// Checks the platform keyboard calls against a real window, with key strokes injected through
// SendInput instead of a person typing. The two delivery tests go through kbd_create, kbd_acquire,
// some message pumping, a read that empties the buffer, injected keys and a second read, and
// finish with kbd_destroy. The device state behind plat is shared by the tests, and the first one
// expects no device to exist, so a test must not leave one behind. The window is made once and
// kept in a static for later callers.
HWND main_window() {
    static HWND window = nullptr;
    if (window) return window;
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "FS98MAIN";
    RegisterClassA(&wc);
    window = CreateWindowExA(0, "FS98MAIN", "Deck", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr,
                             wc.hInstance, nullptr);
    ShowWindow(window, SW_SHOW);
    SetForegroundWindow(window);
    return window;
}

void pump(int rounds) {
    for (int i = 0; i < rounds; ++i) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
        Sleep(10);
    }
}

// The key is given by scan code alone, since KEYEVENTF_SCANCODE makes the system ignore wVk.
// Injected input goes to the foreground window, which is why main_window brings its window to the
// front.
void send_key(WORD scan, bool extended, bool release) {
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wScan = scan;
    in.ki.dwFlags =
        KEYEVENTF_SCANCODE | (extended ? KEYEVENTF_EXTENDEDKEY : 0) | (release ? KEYEVENTF_KEYUP : 0);
    SendInput(1, &in, sizeof in);
}

// Reads until `want` events arrived or the input queue stays quiet.
uint32_t read_events(plat::KeyEvent* events, uint32_t capacity, uint32_t want) {
    uint32_t total = 0;
    for (int i = 0; i < 50 && total < want; ++i) {
        pump(1);
        uint32_t got = 0;
        // Each read appends behind the earlier ones: after 2 of 4 events, the next goes to events
        // + 2 with the capacity cut by 2. An error ends the loop and the partial total is
        // returned.
        if (plat::kbd_read(events + total, capacity - total, &got) != plat::kKbdOk) break;
        total += got;
    }
    return total;
}

}  // namespace

TEST(keyboard_refuses_calls_before_set_up_and_a_missing_window) {
    plat::KeyEvent events[4];
    // Starts non-zero so that the check for 0 shows the failing call wrote the count.
    uint32_t count = 7;
    CHECK_EQ(plat::kbd_read(events, 4, &count), plat::kKbdErrDevice);
    CHECK_EQ(count, 0u);
    CHECK_EQ(plat::kbd_acquire(), plat::kKbdErrDevice);
    CHECK_EQ(plat::kbd_create(0, 16), plat::kKbdErrCooperative);
    CHECK_EQ(plat::kbd_acquire(), plat::kKbdErrDevice);
}

TEST(keyboard_delivers_presses_and_releases_in_order) {
    const plat::WindowHandle window =
        plat::find_window("FS98MAIN")
            ? plat::find_window("FS98MAIN")
            : static_cast<plat::WindowHandle>(reinterpret_cast<uintptr_t>(main_window()));
    CHECK(window != 0);
    CHECK_EQ(plat::kbd_create(window, 16), plat::kKbdOk);
    CHECK_EQ(plat::kbd_acquire(), plat::kKbdOk);
    pump(2);
    plat::KeyEvent events[32];
    uint32_t count = 0;
    plat::kbd_read(events, 32, &count);  // drop anything left from before

    send_key(0x05, false, false);  // main-row 4
    send_key(0x05, false, true);
    send_key(0x35, true, false);  // numeric pad divide
    send_key(0x35, true, true);
    count = read_events(events, 32, 4);
    CHECK_EQ(count, 4u);
    // Entries past count were never filled in, so they are compared only when all four events
    // came.
    if (count == 4) {
        CHECK_EQ(events[0].scan_code, 0x05);
        CHECK_EQ(events[0].data & 0x80, 0x80);
        CHECK_EQ(events[1].scan_code, 0x05);
        CHECK_EQ(events[1].data & 0x80, 0);
        // The extended flag shows up as the high bit of the scan code: 0x35 + 0x80 = 53 + 128 =
        // 181.
        CHECK_EQ(events[2].scan_code, 181);
        CHECK_EQ(events[3].scan_code, 181);
        CHECK_EQ(events[3].data & 0x80, 0);
    }

    // Unacquired, the device hands over nothing.
    CHECK_EQ(plat::kbd_unacquire(), plat::kKbdOk);
    CHECK(plat::kbd_read(events, 32, &count) != plat::kKbdOk);
    CHECK_EQ(count, 0u);
    plat::kbd_destroy();
}

TEST(keyboard_buffer_keeps_at_most_its_size) {
    const auto window = static_cast<plat::WindowHandle>(reinterpret_cast<uintptr_t>(main_window()));
    CHECK_EQ(plat::kbd_create(window, 16), plat::kKbdOk);
    CHECK_EQ(plat::kbd_acquire(), plat::kKbdOk);
    pump(2);
    plat::KeyEvent events[64];
    uint32_t count = 0;
    plat::kbd_read(events, 64, &count);
    for (int i = 0; i < 12; ++i) {  // 24 events into a 16-event buffer
        send_key(0x02, false, false);
        send_key(0x02, false, true);
    }
    pump(20);
    CHECK_EQ(plat::kbd_read(events, 64, &count), plat::kKbdOk);
    // The read offers room for 64, so only the device's own buffer can hold the 24 events down to
    // 16.
    CHECK(count <= 16u);
    CHECK(count > 0u);
    plat::kbd_destroy();
    CHECK_EQ(plat::kbd_acquire(), plat::kKbdErrDevice);
}

// The DirectInput keyboard stand-in: a buffered device fed by the host's key pushes.
#include <vector>

#include "platform/native/internal.h"
#include "platform/standin.h"

namespace plat {
namespace {

// Keeps one keyboard device in a single shared state and hands its key events out in the order
// they were pushed. Creation sizes a ring, acquiring lets pushes in, and reads drain the ring from
// its oldest event. The setup block decides which results the calls report, so a host can stage
// failures.
struct KeyboardState {
    standin::KeyboardSetup setup{};
    bool created = false;
    bool acquired = false;
    uint32_t buffer_size = 0;
    std::vector<KeyEvent> buffer{};  // ring of buffer_size events, set aside at create
    uint32_t first = 0;
    uint32_t count = 0;
};
KeyboardState keyboard_state;

// Leaves `setup` alone, so staged results outlast destroying and creating the device; only
// reset_keyboard clears them.
void drop_device() {
    keyboard_state.created = false;
    keyboard_state.acquired = false;
    keyboard_state.buffer_size = 0;
    keyboard_state.buffer.clear();
    keyboard_state.first = 0;
    keyboard_state.count = 0;
}

}  // namespace

KbdResult kbd_create(WindowHandle window, uint32_t buffer_size) {
    // Dropped before the checks, so a failed create leaves no device, not even the earlier one.
    drop_device();
    if (window == 0) return kKbdErrCooperative;
    if (keyboard_state.setup.create_result != kKbdOk) return keyboard_state.setup.create_result;
    keyboard_state.created = true;
    keyboard_state.buffer_size = buffer_size;
    keyboard_state.buffer.assign(buffer_size, KeyEvent{});
    return kKbdOk;
}

KbdResult kbd_acquire() {
    if (!keyboard_state.created) return kKbdErrDevice;
    if (keyboard_state.setup.acquire_result != kKbdOk) return keyboard_state.setup.acquire_result;
    keyboard_state.acquired = true;
    // A staged input loss ends with a successful acquire; other staged read results stay.
    if (keyboard_state.setup.read_result == kKbdErrInputLost) keyboard_state.setup.read_result = kKbdOk;
    return kKbdOk;
}

KbdResult kbd_unacquire() {
    if (!keyboard_state.created) return kKbdErrDevice;
    keyboard_state.acquired = false;
    return kKbdOk;
}

KbdResult kbd_read(KeyEvent* events, uint32_t capacity, uint32_t* count) {
    if (count) *count = 0;
    if (!keyboard_state.created) return kKbdErrDevice;
    if (!keyboard_state.acquired) return kKbdErrNotAcquired;
    // The loss is reported once: later reads give kKbdErrNotAcquired until the device is acquired
    // again.
    if (keyboard_state.setup.read_result == kKbdErrInputLost) keyboard_state.acquired = false;
    if (keyboard_state.setup.read_result != kKbdOk) return keyboard_state.setup.read_result;
    // Without a destination nothing is taken out, and the count stays 0.
    if (events == nullptr) capacity = 0;
    uint32_t n = 0;
    while (n < capacity && keyboard_state.count > 0) {
        events[n++] = keyboard_state.buffer[keyboard_state.first];
        keyboard_state.first = (keyboard_state.first + 1) % keyboard_state.buffer_size;
        --keyboard_state.count;
    }
    if (count) *count = n;
    return kKbdOk;
}

void kbd_destroy() {
    drop_device();
}

namespace standin {

KeyboardSetup& keyboard_setup() {
    return keyboard_state.setup;
}

// A key reaches the buffer only while the device is acquired; when the buffer is full the event
// is lost, as with a buffered device that overflows.
void keyboard_push(uint8_t scan_code, bool pressed) {
    KeyboardState& k = keyboard_state;
    // With a buffer size of 0 this returns too, so the modulo below never divides by zero.
    if (!k.created || !k.acquired || k.count >= k.buffer_size) return;
    // The slot after the newest event, wrapping: with size 4, first 3 and count 2 it is (3 + 2) %
    // 4 = 1.
    k.buffer[(k.first + k.count) % k.buffer_size] = {scan_code, static_cast<uint8_t>(pressed ? 0x80 : 0x00)};
    ++k.count;
}

bool keyboard_acquired() {
    return keyboard_state.acquired;
}
bool keyboard_created() {
    return keyboard_state.created;
}

}  // namespace standin

void native::reset_keyboard() {
    keyboard_state = {};
}

}  // namespace plat

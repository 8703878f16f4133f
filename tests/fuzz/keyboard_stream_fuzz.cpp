// Fuzz target: the PC keyboard's key stream as the device buffers it, read by the unit frame's
// poll and performed on the unit that holds the keyboard.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "host/gauge.h"
#include "ins/computer/key_dispatch.h"
#include "ins/computer/keyboard.h"
#include "ins/computer/unit.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int32_t GAUGE_STDCALL DllMain(void* module, uint32_t reason, void* reserved);

namespace {

// The data byte's bit that ends a batch here: the poll runs after this event.
constexpr uint8_t kPollAfter = 0x01;
constexpr uint32_t kUnits = kUnitCount;

InsStateBlock loaded;

// Every unit takes keys: aligning on the ground, the data selector at POS.
void MakeReady() {
    for (InsUnit& u : ins_state.Units) {
        u.Present = 1;
        u.UnitActive = 1;
        u.ComputeActive = 1;
        u.OperatingMode = kModeAlign;
        u.KnobPosition = 2;
        u.DataSelector = 3;
        u.Sim.OnGround = 1;
        u.StatusNumber = 9;
    }
}

void CheckUnits() {
    FUZZ_CHECK(ins_state.KbdOwner <= kUnits);
    FUZZ_CHECK(kbd_state.KbdUnit <= kUnits);
    FUZZ_CHECK(kbd_state.KbdReady == 1);
    // Held only by the unit the device was acquired for, and given up all together.
    FUZZ_CHECK(kbd_state.KbdUnit == 0 || kbd_state.KbdUnit == ins_state.KbdOwner);
    FUZZ_CHECK(plat::standin::keyboard_acquired() == (kbd_state.KbdUnit != 0));
    for (const InsUnit& u : ins_state.Units) {
        FUZZ_CHECK(u.EntryMode <= kEntryDmeSelect);
        FUZZ_CHECK(u.Brightness >= 0 && u.Brightness <= 4);
        FUZZ_CHECK(u.DataSelector <= 7);
        FUZZ_CHECK(u.WpDmeNumber <= 9);
        FUZZ_CHECK(u.AutoMan <= 1);
        FUZZ_CHECK(std::memchr(u.LeftEntry.Text, '\0', sizeof u.LeftEntry.Text) != nullptr);
        FUZZ_CHECK(std::memchr(u.RightEntry.Text, '\0', sizeof u.RightEntry.Text) != nullptr);
        FUZZ_CHECK(std::memchr(u.LeftDisplay.Text, '\0', sizeof u.LeftDisplay.Text) != nullptr);
        FUZZ_CHECK(std::memchr(u.RightDisplay.Text, '\0', sizeof u.RightDisplay.Text) != nullptr);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::fresh_platform();
    plat::standin::register_window("FS98MAIN", 0x10010);
    DllMain(nullptr, gauge::kProcessAttach, nullptr);
    FUZZ_CHECK(kbd_state.KbdReady == 1);
    MakeReady();
    loaded = ins_state;
    return 0;
}

// The first byte picks the unit that takes the keyboard; then (scan code, data) pairs, the data's
// 0x80 bit a key going down.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    KbdRelease();
    ins_state = loaded;
    const uint32_t owner = 1u + data[0] % kUnits;
    ins_state.KbdOwner = owner;
    FUZZ_CHECK(KbdAcquire(owner) == 1);
    // Nothing of an earlier input is left in the device.
    plat::KeyEvent left[kKbdBufferEvents];
    uint32_t count = 0;
    do {
        FUZZ_CHECK(plat::kbd_read(left, kKbdBufferEvents, &count) == plat::kKbdOk);
    } while (count > 0);
    for (size_t i = 1; i + 1 < size; i += 2) {
        plat::standin::keyboard_push(data[i], (data[i + 1] & kKbdPressedBit) != 0);
        if (data[i + 1] & kPollAfter) {
            if (ins_state.KbdOwner != 0) KeyboardPoll();
            CheckUnits();
        }
    }
    if (ins_state.KbdOwner != 0) KeyboardPoll();
    CheckUnits();
    return 0;
}

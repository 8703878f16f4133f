// PC keyboard input: the device's set-up, acquisition for one unit, the buffered read and the map
// from key releases to the unit's keys and controls.
#include "ins/computer/keyboard.h"

#include <array>

#include "ins/computer/codes.h"
#include "ins/computer/controls.h"
#include "ins/computer/key_dispatch.h"
#include "ins/computer/unit.h"
#include "platform/platform.h"

KbdState kbd_state;

namespace {

constexpr const char* kMainWindowClass = "FS98MAIN";

enum class KeyAction : uint8_t {
    kNone,
    kKey,         // PcKeyPress with the value
    kAutoMan,     // AutoManSet with the value
    kBrightness,  // BrightnessStep with the value
    kDataSel,     // DataSelStep with the value
    kWpNum,       // WpNumStep with the value
    kRelease,     // give the keyboard up
};

struct KeyMapRow {
    KeyAction action = KeyAction::kNone;
    int32_t value = 0;
};

// Indexed by scan code, so every code a device can report has a row.
using KeyMap = std::array<KeyMapRow, 256>;

constexpr KeyMap MakeKeyMap() {
    KeyMap map{};
    // Main row 1..9, 0.
    for (uint32_t digit = 1; digit <= 9; ++digit)
        map[1 + digit] = {KeyAction::kKey, static_cast<int32_t>(digit)};
    map[11] = {KeyAction::kKey, 0};
    // Numeric pad, laid out as on the pad.
    constexpr uint8_t kPad[10] = {82, 79, 80, 81, 75, 76, 77, 71, 72, 73};
    for (uint32_t digit = 0; digit <= 9; ++digit)
        map[kPad[digit]] = {KeyAction::kKey, static_cast<int32_t>(digit)};
    map[83] = {KeyAction::kKey, kKeyClear};            // pad decimal point
    map[156] = {KeyAction::kKey, kKeyInsert};          // pad Enter
    map[201] = {KeyAction::kKey, kKeyInsert};          // Page Up
    map[210] = {KeyAction::kKey, kKeyHold};            // Insert
    map[199] = {KeyAction::kKey, kKeyRemote};          // Home
    map[209] = {KeyAction::kKey, kKeyWaypointChange};  // Page Down
    map[74] = {KeyAction::kAutoMan, kStepRight};       // pad minus: AUTO
    map[78] = {KeyAction::kAutoMan, kStepLeft};        // pad plus: MAN
    map[200] = {KeyAction::kBrightness, kStepRight};   // Up arrow
    map[208] = {KeyAction::kBrightness, kStepLeft};    // Down arrow
    map[203] = {KeyAction::kDataSel, kStepLeft};       // Left arrow
    map[205] = {KeyAction::kDataSel, kStepRight};      // Right arrow
    map[207] = {KeyAction::kWpNum, kStepRight};        // End
    map[211] = {KeyAction::kWpNum, kStepLeft};         // Delete
    map[181] = {KeyAction::kRelease, 0};               // pad divide
    return map;
}

constexpr KeyMap kKeyMap = MakeKeyMap();

// Reads the buffered events; a lost or unacquired device is acquired again once, and the events
// then go to the unit that holds the keyboard.
bool ReadEvents(plat::KeyEvent (&events)[kKbdBufferEvents], uint32_t* count) {
    *count = 0;
    if (plat::kbd_read(events, kKbdBufferEvents, count) == plat::kKbdOk) return true;
    *count = 0;
    if (plat::kbd_acquire() != plat::kKbdOk) return false;
    if (UnitById(ins_state.KbdOwner) != nullptr) kbd_state.KbdUnit = ins_state.KbdOwner;
    if (plat::kbd_read(events, kKbdBufferEvents, count) == plat::kKbdOk) return true;
    *count = 0;
    return false;
}

// Performs one released key; false when the keyboard was given up and the rest of the read has
// no unit to go to.
bool PerformKey(InsUnit& unit, const KeyMapRow& row) {
    switch (row.action) {
        case KeyAction::kNone:
            break;
        case KeyAction::kKey:
            PcKeyPress(unit, static_cast<uint32_t>(row.value));
            break;
        case KeyAction::kAutoMan:
            AutoManSet(unit, row.value);
            break;
        case KeyAction::kBrightness:
            BrightnessStep(unit, row.value);
            break;
        case KeyAction::kDataSel:
            DataSelStep(unit, row.value);
            break;
        case KeyAction::kWpNum:
            WpNumStep(unit, row.value);
            break;
        case KeyAction::kRelease:
            KbdRelease();
            ins_state.KbdOwner = 0;
            return false;
    }
    return true;
}

}  // namespace

void KbdInit() {
    kbd_state = {};
    const plat::WindowHandle window = plat::find_window(kMainWindowClass);
    if (plat::kbd_create(window, kKbdBufferEvents) != plat::kKbdOk) {
        RaiseCodeAllUnits(kCodeRecorded, kFileCategory, kKeyboardSetUpCode);
        return;
    }
    kbd_state.KbdReady = 1;
}

void KbdShutdown() {
    plat::kbd_destroy();
    kbd_state = {};
}

int KbdAcquire(uint32_t unit_id) {
    if (!kbd_state.KbdReady) return 0;
    InsUnit* unit = UnitById(unit_id);
    if (unit == nullptr) return 0;
    if (plat::kbd_acquire() != plat::kKbdOk) {
        RaiseCode(*unit, kCodeRecorded, kFileCategory, kKeyboardAcquireCode);
        return 0;
    }
    kbd_state.KbdUnit = unit_id;
    return 1;
}

int KbdRelease() {
    if (!kbd_state.KbdReady) return 0;
    if (plat::kbd_unacquire() != plat::kKbdOk) return 0;
    kbd_state.KbdUnit = 0;
    return 1;
}

void KeyboardPoll() {
    if (!kbd_state.KbdReady) return;
    plat::KeyEvent events[kKbdBufferEvents] = {};
    uint32_t count = 0;
    if (!ReadEvents(events, &count)) return;
    if (count > kKbdBufferEvents) count = kKbdBufferEvents;
    for (uint32_t i = 0; i < count; ++i) {
        // Only releases act: a key held down does nothing until it comes up.
        if (events[i].data & kKbdPressedBit) continue;
        const KeyMapRow& row = kKeyMap[events[i].scan_code];
        if (row.action == KeyAction::kNone) continue;
        // Events read while no unit holds the device have nowhere to go.
        InsUnit* unit = UnitById(kbd_state.KbdUnit);
        if (unit == nullptr) return;
        if (!PerformKey(*unit, row)) return;
    }
}

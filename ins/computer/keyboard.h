// PC keyboard input: one keyboard device for the module, acquired by one unit at a time.
#pragma once

#include <cstdint>

// Events the device keeps between two polls, and the most one poll reads.
constexpr uint32_t kKbdBufferEvents = 16;
// The data byte's bit for a key that went down.
constexpr uint8_t kKbdPressedBit = 0x80;

// Module state of the keyboard (the device itself lives in the platform).
struct KbdState {
    uint32_t KbdReady = 0;  // the device was set up completely
    uint32_t KbdUnit = 0;   // unit id the device was acquired for, 0 = none
};
extern KbdState kbd_state;

// Sets the device up on the host's main window; a failure raises code 90 in every unit.
void KbdInit();
void KbdShutdown();
// 1 on success; a failure raises code 91 in that unit.
int KbdAcquire(uint32_t unit_id);
// 1 on success.
int KbdRelease();
// Reads the buffered key events and performs the released keys on the unit holding the device.
void KeyboardPoll();

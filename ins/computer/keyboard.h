// PC keyboard input: one keyboard device for the module, acquired by one unit at a time.
#pragma once

#include <cstdint>

void KbdInit();
void KbdShutdown();
// 1 on success.
int KbdAcquire(uint32_t unit_id);
int KbdRelease();
void KeyboardPoll();

// PC keyboard input. Not built yet: the routines exist with their final signatures and do nothing.
#include "ins/computer/keyboard.h"

void KbdInit() {}
void KbdShutdown() {}
int KbdAcquire(uint32_t unit_id) {
    (void)unit_id;
    return 0;
}
int KbdRelease() {
    return 0;
}
void KeyboardPoll() {}

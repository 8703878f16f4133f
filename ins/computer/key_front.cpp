// The key front. Not built yet: it exists with its final signature and does nothing.
#include "ins/computer/key_front.h"

void KeyPress(InsUnit& unit, uint32_t key_code) {
    (void)unit;
    (void)key_code;
}

// The key front: every CDU key, PC-keyboard key and hold-all request enters the unit here.
#pragma once

#include <cstdint>

#include "ins/computer/unit.h"

void KeyPress(InsUnit& unit, uint32_t key_code);

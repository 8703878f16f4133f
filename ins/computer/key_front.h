// The key front and the position display writers: every CDU key, PC-keyboard key and hold-all
// request enters the unit here, and entered positions are written into the numeric displays.
#pragma once

#include <cstdint>

#include "ins/computer/unit.h"

void KeyPress(InsUnit& unit, uint32_t key_code);

// Writes a latitude as ddmmt (degrees, minutes, tenths of a minute) with N, or S for a negative
// value; with `no_letter` the letters stay off.
void FmtLatitude(DisplayRecord& record, double latitude, bool no_letter);
// Writes a longitude as dddmmt with E, or W for a negative value.
void FmtLongitude(DisplayRecord& record, double longitude, bool no_letter);

// The unit's data-entry state machine: which entry a key opens, the typed sign and digits, their
// checks and conversion, and the stores the INSERT key makes.
#pragma once

#include <cstdint>

#include "ins/computer/positions.h"
#include "ins/computer/unit.h"

// Runs one key for the unit; `from_keyboard` picks the PC keyboard's N/S keys.
void CduKeyHandler(InsUnit& unit, uint32_t key, int from_keyboard);
// A key from the PC keyboard reader.
void PcKeyPress(InsUnit& unit, uint32_t key);

// Closes the open entry and returns the display to the row of the data selector.
void EndEntry(InsUnit& unit);

// Sets up the entry buffers and display records for the open entry, as the INPUT display row
// does when it is entered.
void EntrySetUp(InsUnit& unit);

// Shifts one digit in from the right of the buffer's text and shows the text in the display.
void EntryAppendDigit(EntryBuffer& buffer, uint32_t digit, DisplayRecord& display);

// The left buffer as a latitude (S negative) or the right one as a longitude (W negative),
// stored in the buffer's value.
bool ParseLatitudeEntry(InsUnit& unit);
bool ParseLongitudeEntry(InsUnit& unit);
// The left buffer as a DME elevation in thousands of feet, 0 to 15.
bool ParseElevationEntry(InsUnit& unit);

// Stores the parsed buffer value by the data selector and thumbwheel, in this unit or, with
// REMOTE lit, in every unit whose REMOTE is lit.
void StoreLatitude(InsUnit& unit);
void StoreLongitude(InsUnit& unit);
void StoreDmeElevation(InsUnit& unit);

// The WAYPOINT CHANGE key opening a FROM-TO entry or a DME-station selection.
void BeginFromToEntry(InsUnit& unit);
void BeginDmeSelectEntry(InsUnit& unit);

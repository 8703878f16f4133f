// ADEU data cards: the card lists of units 1 and 2, the selection, and the card reader that loads a
// card's waypoints or DME stations into a unit one line per wall-clock second.
#pragma once

#include <cstddef>
#include <cstdint>

#include "ins/computer/codes.h"
#include "ins/computer/unit.h"

// Card kinds (CardKind).
enum : uint32_t {
    kCardWaypoints = 1,  // "*.AWC"
    kCardStations = 2,   // "*.ADC"
};

constexpr char kCardFolder[] = "./Ruvo/Adeu/";
constexpr size_t kCardNameSize = 260;
constexpr size_t kCardLineSize = 128;  // a line keeps at most 127 characters
constexpr size_t kWaypointLineMin = 22;
constexpr size_t kStationLineMin = 24;
constexpr int32_t kStationElevationMax = 15;  // thousands of feet

// Lists the unit's card files (waypoint cards, then DME station cards) when its list is empty and
// selects the first. Units 1 and 2 only; any other record is left alone.
void CardListBuild(InsUnit& unit);
// Frees the unit's list and clears the selection; a card being read is closed and reading stops.
void AdeuFreeCardList(InsUnit& unit);
// The next (previous) card of the list, wrapping; an empty list clears the selection.
void CardSelectNext(InsUnit& unit);
void CardSelectPrev(InsUnit& unit);
// One step of the reader while CardReading: open the card, or take its next line.
void CardReaderStep(InsUnit& unit);
// Ends reading, darkens ERROR, closes the card and clears the reader's codes.
void CardClearError(InsUnit& unit);

// The unit's listed cards, in list order.
size_t CardCount(const InsUnit& unit);
const char* CardNameAt(const InsUnit& unit, size_t index);  // null past the end
uint32_t CardKindAt(const InsUnit& unit, size_t index);     // 0 past the end

// Cuts the comment (from the first ';') and the white space around a line of `length` bytes in
// place; returns the new length. The bytes need not be terminated; the result is not terminated.
size_t AdeuTrimLine(char* line, size_t length);

// A card line that gives an entry.
struct CardEntry {
    uint32_t Number;    // 1..9
    double Latitude;    // degrees, north positive
    double Longitude;   // degrees, east positive
    int32_t Elevation;  // station cards: thousands of feet, 0..15
};
// Reads one trimmed line of `length` bytes (not necessarily terminated, never read past) of a
// card of `kind`; 0 and *entry filled when it gives an entry, else the reader code it raises.
uint32_t AdeuParseLine(const char* line, size_t length, uint32_t kind, CardEntry* entry);

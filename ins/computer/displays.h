// Display modes and formatters of the CDU read-outs: the left, right and FROM-TO displays.
#pragma once

#include <cstdint>

#include "ins/computer/unit.h"

// Rows of the display-mode table: data selector × 2, plus 1 with HOLD; the last four are chosen
// by name.
enum : int32_t {
    kRowTkGs = 0,
    kRowTkGsHold = 1,
    kRowHdgDa = 2,
    kRowHdgDaHold = 3,
    kRowXtkTke = 4,
    kRowXtkTkeHold = 5,
    kRowPos = 6,
    kRowPosHold = 7,
    kRowWaypt = 8,
    kRowWayptHold = 9,
    kRowDisTime = 10,
    kRowDisTimeHold = 11,
    kRowWind = 12,
    kRowWindHold = 13,
    kRowDsrtkSts = 14,
    kRowDsrtkStsHold = 15,
    kRowTestMode = 16,
    kRowTestModeHold = 17,
    kRowInput = 18,
    kRowInputHold = 19,
    kDisplayRows = 20,
    kRowOfSelector = -1,
};

// States of the FROM-TO display (FromToDisplayA.State).
enum : uint32_t {
    kFromToStateLeg = 1,         // FROM and TO of the active leg
    kFromToStateEntry = 2,       // a FROM-TO entry is shown from record B
    kFromToStateThumbwheel = 3,  // WAYPT at NAV: the thumbwheel number alone
    kFromToStateDme = 4,         // DME station selection armed: the selected station
    kFromToStateNotNav = 5,      // WAYPT away from NAV
    kFromToStateLegChange = 6,   // no valid leg: the leg blinks while the unit looks for one
    kFromToStateDmeEntry = 7,    // a DME station entry is shown from record B
};

// Leaves the current row and enters `row` (kRowOfSelector: the data selector's row), then
// refreshes the displays.
void SetDisplayMode(InsUnit& unit, int32_t row);
// SetDisplayMode with the "-H" twin of `row` while HOLD is lit (TESTMODE and INPUT).
void SelectDisplayRow(InsUnit& unit, int32_t row);
// Runs the current display row's formatters and rebuilds the FROM-TO display.
void RefreshDisplays(InsUnit& unit);

void BuildFromToDisplay(InsUnit& unit);
// Blinks the FROM-TO display by the flag of its state while the knob is at NAV.
void FromToBlinkUpdate(InsUnit& unit);
void FromToBlinkSet(InsUnit& unit, uint32_t on);

// The row's name as the table gives it ("TK/GS", "WIND-H", ...); "" for a row outside the table.
const char* DisplayRowName(int32_t row);

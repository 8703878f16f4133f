// The action and malfunction code table of a unit.
#pragma once

#include <cstdint>

#include "ins/computer/unit.h"

enum : uint32_t {
    kCodeRecorded = 1,
    kCodeActive = 2,
    kCodeSevere = 3,
};

// Adds the code to its category's row or re-kinds it there; shows the category. A category
// outside 0..9 or a code outside 0..99 is ignored.
void RaiseCode(InsUnit& unit, uint32_t kind, uint32_t category, uint32_t code);
// The same in units 1, 2 and 3 (file and keyboard problems).
void RaiseCodeAllUnits(uint32_t kind, uint32_t category, uint32_t code);
void ShowCategory(InsUnit& unit);
void ClearCodes(InsUnit& unit);
void ClearCodesExceptFiles(InsUnit& unit);
void AcknowledgeCodes(InsUnit& unit);
void ClearCategory(InsUnit& unit, uint32_t category);
void SetCodeKind(InsUnit& unit, uint32_t category, uint32_t code, uint32_t kind);
// The kind of the code in its category, 0 when absent.
uint32_t CodeKind(const InsUnit& unit, uint32_t category, uint32_t code);
int ShownCodeIs(const InsUnit& unit, uint32_t category, uint32_t code);
// The text to display for a row: its category text, or its shown entry's code text.
const char* CodeText(const CodeRow& row);

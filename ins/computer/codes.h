// The action and malfunction code table of a unit.
#pragma once

#include <cstdint>

#include "ins/computer/unit.h"

enum : uint32_t {
    kCodeRecorded = 1,
    kCodeActive = 2,
    kCodeSevere = 3,
};

// The codes the system raises, by category. A unit's row r holds the codes of category r.
enum : uint32_t {
    kNavFailCategory = 1,        // random navigation failure
    kFaultCategory = 2,          // faults, wind-triangle alerts, movement during alignment
    kBatterySteerCategory = 3,   // battery and steering; never lights WARN
    kAlignCheckCategory = 4,     // keyed position and movement checks of the alignment
    kCardCodeCategory = 5,       // the data-card reader
    kPositionCategory = 6,       // position comparison and correction
    kFileCategory = 8,           // state file, snapshot and PC keyboard; kept at the OFF reset
    kCallbackFaultCategory = 9,  // a faulted gauge callback
};

enum : uint32_t {
    kNavFailCode = 38,      // the unit fails and shuts down 120 ticks later
    kFaultyUnitCode1 = 13,  // fault injection, one of three kinds
    kFaultyUnitCode2 = 14,
    kFaultyUnitCode3 = 15,
    kGroundSpeedAlertCode = 31,  // ins build only: ground speed above 899 kt
    kDriftAlertCode = 42,        // drift angle above 45 degrees
    kPositionFaultCode = 63,     // moved in the air while aligning, position keyed early, position fault
    kOnBatteryCode1 = 22,        // running on battery
    kOnBatteryCode2 = 23,
    kSteerOffsetCode = 25,     // steering-offset fault while coupled
    kKeyedPositionCode = 45,   // keyed position far from the aircraft or beyond 80 degrees
    kMovedOnGroundCode = 57,   // moved on the ground while aligning
    kStoredPositionCode = 41,  // keyed position far from the stored one
    kUnitsDisagreeCode = 43,   // the units' positions differ
    kCorrectionCode = 56,      // position correction beyond its growing limit
    kCodeNewFileWrite = 80,    // state file not written when it was created
    kCodeStateOpen = 81,
    kCodeStateShort = 82,
    kCodeStateWrite = 83,
    kCodeSnapshotWriteOpen = 84,
    kCodeSnapshotReadOpen = 85,
    kCodeSnapshotSize = 86,
    kCodeSnapshotWrite = 87,
    kKeyboardSetUpCode = 90,    // PC keyboard not set up (all units)
    kKeyboardAcquireCode = 91,  // PC keyboard not acquired for the unit
    kCallbackFaultCode = 0,
};

// Data-card reader codes; per line n also 10n+6, 10n+7, 10n+8.
enum : uint32_t {
    kCardCodeBadNumber = 1,  // column 0 is not 1..9
    kCardCodeShortLine = 2,
    kCardCodeFile = 3,    // the card cannot be opened or read
    kCardCodeFolder = 4,  // the card folder cannot be searched
    kCardCodeMemory = 5,  // no memory for a list entry
    kCardCodeLatitude = 6,
    kCardCodeLongitude = 7,
    kCardCodeElevation = 8,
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

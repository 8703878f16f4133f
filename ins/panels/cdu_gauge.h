// The control display unit gauges CDU1, CDU11, CDU12 (unit 1), CDU2, CDU21, CDU22 (unit 2) and
// CDU3, CDU31, CDU32 (unit 3): displays, lights, keys, knobs and the PC-keyboard button.
#pragma once

#include <cstdint>

#include "host/gauge.h"
#include "ins/computer/unit.h"

constexpr int kCduGaugeCount = 9;  // three per unit: CDU<u>, CDU<u>1, CDU<u>2

constexpr uint32_t kCduBackgroundBitmap = 6000;
constexpr uint32_t kCduHoldBitmap = 6005;  // each light: 4 unlit images by brightness, then lit
constexpr uint32_t kCduRemoteBitmap = 6010;
constexpr uint32_t kCduInsertBitmap = 6015;
constexpr uint32_t kCduAlertBitmap = 6020;
constexpr uint32_t kCduBatteryBitmap = 6025;
constexpr uint32_t kCduWarnBitmap = 6100;
constexpr uint32_t kCduWpChgBitmap = 6105;
constexpr uint32_t kCduDataSelBitmap = 6110;     // 6110..6117
constexpr uint32_t kCduThumbDigitBitmap = 6118;  // 6118..6127
constexpr uint32_t kCduRibsBitmap = 6200;        // 6200..6202
constexpr uint32_t kCduAutoManBitmap = 6208;
constexpr uint32_t kCduKeypadBitmap = 6209;
constexpr uint32_t kCduKbdBitmap = 6210;
constexpr int32_t kCduWidth = 379;
constexpr int32_t kCduHeight = 300;
constexpr int32_t kCduLightImages = 5;
constexpr int32_t kCduLitImage = 4;

// Elements in drawing order (the host's depth-first numbering): each display string is followed
// by its letters and dots.
enum : int {
    kCduElementBackground = 0,
    kCduElementLeftDisplay = 1,
    kCduElementLeftUpperLetter = 2,
    kCduElementLeftLowerLetter = 3,
    kCduElementLeftUpperDot1 = 4,
    kCduElementLeftUpperDot2 = 5,
    kCduElementLeftLowerDot1 = 6,
    kCduElementLeftLowerDot2 = 7,
    kCduElementRightDisplay = 8,
    kCduElementRightUpperLetter = 9,
    kCduElementRightLowerLetter = 10,
    kCduElementRightUpperDot1 = 11,
    kCduElementRightUpperDot2 = 12,
    kCduElementRightLowerDot1 = 13,
    kCduElementRightLowerDot2 = 14,
    kCduElementFromTo = 15,
    kCduElementHold = 16,
    kCduElementRemote = 17,
    kCduElementInsert = 18,
    kCduElementAlert = 19,
    kCduElementBattery = 20,
    kCduElementWarn = 21,
    kCduElementWpChg = 22,
    kCduElementThumbDigit = 23,
    kCduElementRibs = 24,
    kCduElementDataSel = 25,
    kCduElementAutoMan = 26,
    kCduElementKeypad = 27,
    kCduElementKbd = 28,
    kCduElementCount = 29,
};

// The twelve letter and dot callbacks of one gauge, each with its own draw counter.
enum : int {
    kCduMarkLeftUpperLetter,
    kCduMarkLeftLowerLetter,
    kCduMarkLeftUpperDot1,
    kCduMarkLeftUpperDot2,
    kCduMarkLeftLowerDot1,
    kCduMarkLeftLowerDot2,
    kCduMarkRightUpperLetter,
    kCduMarkRightLowerLetter,
    kCduMarkRightUpperDot1,
    kCduMarkRightUpperDot2,
    kCduMarkRightLowerDot1,
    kCduMarkRightLowerDot2,
    kCduMarkCount,
};

// Which FROM-TO record a gauge showed last.
enum : int32_t {
    kCduShownNone = 0,
    kCduShownA = 1,
    kCduShownB = 2,
};

constexpr int32_t kCduNoSlot = -1;

// One CDU gauge's own variables.
struct CduGaugeState {
    int32_t CduSlot = kCduNoSlot;  // display slot in its unit, taken at the first connection
    uint32_t TestPressSecond = 0;  // local time of the last TEST press
    uint32_t TestPressMillisecond = 0;
    // Draw counters of the string callbacks.
    int64_t MarkCount[kCduMarkCount] = {};
    int64_t LeftDrawn = -1;  // change count drawn last
    int64_t RightDrawn = -1;
    int64_t FromToDrawn = -1;
    int32_t FromToShown = kCduShownNone;
    // Set while a display is blanked for an unlit unit: the first lit call draws it whatever
    // its counter says, so a count that happens to meet the blanked one cannot leave it blank.
    uint32_t LeftMustRedraw = 0;
    uint32_t RightMustRedraw = 0;
    uint32_t FromToMustRedraw = 0;
};

struct CduState {
    CduGaugeState Gauges[kCduGaugeCount];
};
extern CduState cdu_state;

// Unit 1..3 of CDU gauge index 0..8.
constexpr uint32_t CduUnitId(int cdu) {
    return static_cast<uint32_t>(cdu / 3 + 1);
}

// The slot index a gauge's change counters are read and bumped at: always 0..2, whatever the slot
// word holds; a gauge without a slot reads slot 0.
int CduSlotIndex(const CduGaugeState& gauge);

extern gauge::GaugeHeader cdu1_gauge;
extern gauge::GaugeHeader cdu11_gauge;
extern gauge::GaugeHeader cdu12_gauge;
extern gauge::GaugeHeader cdu2_gauge;
extern gauge::GaugeHeader cdu21_gauge;
extern gauge::GaugeHeader cdu22_gauge;
extern gauge::GaugeHeader cdu3_gauge;
extern gauge::GaugeHeader cdu31_gauge;
extern gauge::GaugeHeader cdu32_gauge;

// The mode select unit gauges MSU1, MSU2 and MSU3: the pullable mode knob, the NAV READY and
// BATTERY lights and the immediate-alignment button of INS units 1, 2 and 3.
#pragma once

#include <cstdint>

#include "host/gauge.h"
#include "ins/computer/unit.h"

constexpr uint32_t kMsuBackgroundBitmap = 4100;
constexpr uint32_t kMsuNavReadyBitmap = 4101;
constexpr uint32_t kMsuBatteryBitmap = 4102;
constexpr uint32_t kMsuKnobFirstBitmap = 4103;  // 4103..4112: OFF..ATT, then OFF..ATT pulled
constexpr int32_t kMsuKnobImages = 10;
constexpr int32_t kMsuWidth = 318;
constexpr int32_t kMsuHeight = 91;

// A pulled knob springs back in after this many wall-clock seconds.
constexpr uint32_t kMsuPullReleaseSeconds = 5;

// Elements in drawing order.
enum : int {
    kMsuElementBackground = 0,
    kMsuElementKnob = 1,
    kMsuElementBattery = 2,
    kMsuElementNavReady = 3,
};

// The core entries the immediate-alignment button calls. They are the core's own routines; a test
// may put a probe in front of them. An entry left null is not called.
struct MsuEntries {
    void (*SnapshotLoad)();
    void (*SnapshotSave)();
    void (*ImmediateAlign)(InsUnit& unit);
};
extern MsuEntries msu_entries;
extern const MsuEntries kMsuCoreEntries;

// The immediate-alignment button of the MSU of `unit`, deciding over all three units.
void MsuImmediateAlignment(InsUnit& unit);

extern gauge::GaugeHeader msu1_gauge;
extern gauge::GaugeHeader msu2_gauge;
extern gauge::GaugeHeader msu3_gauge;

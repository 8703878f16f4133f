// The fuel quantity indicators of the left, centre and right tanks, on a pound or a metric dial,
// and their press-to-test button `fuel_ptt`.
//
// Reads: host variables 304, 305, 303 (tank contents, US gallons), options.fuel_metric,
// electrical.panel_power_1_volts / _2_volts (the test button).
// Writes: fuel_quantity.
//
// The three quantity gauges run one set of routines over kFuelQuantitySides; a test press runs
// every needle down by 10 an update for sixteen updates, and they climb back to the contents at
// the same 10 an update. The button counts the updates at its own pre-update, so the run-down
// takes sixteen updates where the panel lists the quantity gauges before the button and fifteen
// where it lists the button first.
#pragma once

#include <cstdint>

#include "aircraft/core/host_link.h"
#include "host/gauge.h"

namespace jet {

enum FuelTankGauge : int {
    kFuelGaugeLeft = 0,
    kFuelGaugeCentre = 1,
    kFuelGaugeRight = 2,
    kFuelGauges = 3,
};

constexpr uint8_t kFuelTestUpdates = 16;

struct FuelQuantityState {
    uint8_t fuel_test_counter = kFuelTestUpdates;  // updates since the last test press, held at 16
    double shown_quantity[kFuelGauges] = {};       // the main needles
    uint32_t readout[kFuelGauges] = {};            // the small pointers, 0..999
};
extern FuelQuantityState fuel_quantity;

// Elements along the first-child chain.
enum FuelQuantityElement : int32_t {
    kFuelPoundFace = 0,
    kFuelMetricFace = 1,
    kFuelReadoutPointer = 2,
    kFuelQuantityNeedle = 3,
};

struct FuelQuantitySide {
    HostVar gallons;
    double limit;  // the dial's top, in the needle's units
};
extern const FuelQuantitySide kFuelQuantitySides[kFuelGauges];

// What the needle of a tank holding `gallons` settles to: pounds, or the metric dial's units.
double fuel_quantity_target(double gallons, bool metric, double limit);
// The small pointer: the last three digits of the shown quantity (of half of it on the metric dial).
uint32_t fuel_readout(double shown, bool metric);

void fuel_quantity_pre_initialize(int tank);
void fuel_quantity_pre_update(int tank, gauge::Element* first);
void fuel_ptt_pre_update();
// A left click on the button while the panel is powered starts a test.
int32_t fuel_ptt_click(const gauge::PixPoint* point, uint32_t event);

// Bitmaps.
constexpr uint32_t kFuelLeftPoundFaceBitmap = 4280;
constexpr uint32_t kFuelLeftMetricFaceBitmap = 4281;
constexpr uint32_t kFuelCentrePoundFaceBitmap = 4282;
constexpr uint32_t kFuelCentreMetricFaceBitmap = 4283;
constexpr uint32_t kFuelRightPoundFaceBitmap = 4284;
constexpr uint32_t kFuelRightMetricFaceBitmap = 4285;
constexpr uint32_t kFuelReadoutPointerBitmap = 4286;
constexpr uint32_t kFuelQuantityNeedleBitmap = 4287;
constexpr uint32_t kFuelPttBitmap = 4288;

constexpr int32_t kFuelPttWidth = 19;
constexpr int32_t kFuelPttHeight = 14;

extern gauge::GaugeHeader fuel_qty_left_gauge;
extern gauge::GaugeHeader fuel_qty_center_gauge;
extern gauge::GaugeHeader fuel_qty_right_gauge;
extern gauge::GaugeHeader fuel_ptt_gauge;

}  // namespace jet

// The captain's airspeed indicator `asi` and its speed-bug card.
//
// The airspeed pointer over the dial, the three-drum airspeed readout (045 below 45 kt, 999 from
// 999 kt), the two-drum Mach readout behind its shutter below Mach 0.4, the index (command) bug, the
// five speed bugs with their knobs, the second pointer, three flags and the card's label.
// The index bug shows the autopilot controller's selected speed (or its Mach target as knots)
// while the panel carries the controller, else the PDCS speed bug while the PDCS drives it, else
// the pilot's own index; the toggle between the index knobs hands it to the PDCS and back.
// The card computes the takeoff speeds on the ground and the landing speeds in the air from the
// gross weight, the flap setting and the engine variant; presses while its label shows step the
// flap setting, the first press after the label went out takes the default (flaps 5, flaps 30).
// On the ground the card computes once at the gauge's first update.
//
// Reads: air (indicated_airspeed, mach_number, gross_weight_klb, on_ground, selected_mach_as_ias),
// options.engine_variant, electrical.lamp_bus_volts, sp177 (installed, Mach select, selected
// speed), pdcs.pdcs_state 51, 52, 54; host variables 10, 115, 117, 124, 60 (refreshed), 63.
// Writes: airspeed_indicator (speed_bugs, index_bug), pdcs.pdcs_state 52 and 54 (the toggle), its
// own AsiState.
//
// Bitmaps: 5130..5139.
#pragma once

#include <cstdint>

#include "host/gauge.h"

namespace jet {

constexpr int32_t kSpeedBugCount = 5;

enum IasDrum : int32_t { kIasUnits = 0, kIasTens, kIasHundreds, kIasDrumCount };
enum MachDrum : int32_t { kMachHundredths = 0, kMachTenths, kMachDrumCount };

struct AsiState {
    int16_t vspeed_flap = 3;             // flap setting of the last computation
    uint16_t vspeed_label_counter = 40;  // draws since the last card press; label shown to 39
    uint8_t vspeed_press_count = 0;      // card presses since the label last went out, up to 255
    int32_t vspeed_started = 0;          // the start-up computation has run
    double ias_drums[kIasDrumCount] = {};
    double mach_drums[kMachDrumCount] = {};
};
extern AsiState asi_state;

// The readout drums for an airspeed in knots and a Mach number.
void ias_drums(double knots, double (&drums)[kIasDrumCount]);
void mach_drums(double mach, double (&drums)[kMachDrumCount]);

// The flap setting a card press selects after `flap`, the press being the `press_count`th since
// the label went out.
int16_t next_takeoff_flap(int16_t flap, uint8_t press_count);
int16_t next_landing_flap(int16_t flap, uint8_t press_count);
// The five bugs for a gross weight (1000 lb) at a flap setting; the takeoff speeds by engine
// variant (17, else the -9/-15 rows).
void takeoff_speed_bugs(double gross_weight_klb, int16_t flap, uint8_t engine_variant,
                        uint16_t (&bugs)[kSpeedBugCount]);
void landing_speed_bugs(double gross_weight_klb, int16_t flap, uint16_t (&bugs)[kSpeedBugCount]);
// One press of the card: the label restarts and the bugs are computed for the next flap setting.
void vspeed_card_press();

// One knot up (+1) or down (-1) on bug `n`'s knob; the bugs above (below) keep 3 kt apart.
// Returns false when the knob stands at its limit.
bool step_speed_bug(int32_t n, int32_t direction);
// Two knots on the pilot's index bug, within 62..359.
void step_index_bug(int32_t direction);
// The PDCS speed bug toggle: hands the index to the PDCS (which starts from the pilot's index) or
// takes the PDCS bug back as the pilot's index.
void pdcs_speed_bug_toggle();
// Where the index bug stands, knots.
double index_bug_value();

// ---------------------------------------------------------------- gauge `asi`
constexpr int32_t kAsiWidth = 320;
constexpr int32_t kAsiHeight = 326;
constexpr uint16_t kVspeedLabelDraws = 40;

enum AsiElementIndex : int32_t {
    kAsiDial = 0,
    kIasUnitsDrum = 1,  // 1..3 units, tens, hundreds
    kIasTensDrum = 2,
    kIasHundredsDrum = 3,
    kIndexBug = 4,
    kMachHundredthsDrum = 5,
    kMachTenthsDrum = 6,
    kMachShutter = 7,
    kManualIndexFlag = 8,
    kAsiPowerFlag = 9,
    kSpeedBugFlag = 10,
    kSecondPointer = 11,
    kAirspeedPointer = 12,
    kFirstSpeedBug = 13,  // 13..17 bugs 0..4
    kVspeedLabel = 18,
    kAsiElementCount = 19,
};

enum AsiMouseIndex : int32_t {
    kIndexDecreaseArea = 0,
    kPdcsToggleArea = 1,
    kIndexIncreaseArea = 2,
    kVspeedCardArea = 3,
    kFirstBugKnobArea = 4,  // 4..13: bug 0 down, bug 0 up, bug 1 down, ...
    kAsiMouseCount = 14,
};

extern gauge::GaugeHeader asi_gauge;
void asi_gauge_callback(gauge::GaugeHeader* gauge, int32_t service, uintptr_t extra);

}  // namespace jet

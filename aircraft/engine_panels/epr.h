// The two engine pressure ratio indicators `epr_1` and `epr_2`: the EPR needle and readout, and the
// reference marker with its readout, set by a knob or handed to the PDCS.
//
// Reads: electrical.instrument_bus_1_volts / _2_volts, engines (start flags and start N1, the
// computed EPR), pdcs.pdcs_state words 51, 56..61, 68, 73 and pdcs.pdcs_epr_limit_active, host
// variables 624 and 643 (N1) and 641 and 660 (reversers).
// Writes: epr_gauges, pdcs.pdcs_state words 56..61 (the reference toggle), and
// throttle_nudge.throttle_nudge_request (the nudge areas of `epr_1`).
//
// Both gauges run one set of routines; a row of kEprSides holds what each engine reads.
#pragma once

#include <cstdint>

#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/host_link.h"
#include "host/gauge.h"

namespace jet {

constexpr int kEprEngines = 2;

// Drum order in epr_digits and epr_bug_digits.
enum EprDrum : int {
    kEprOnes = 0,
    kEprTenths = 1,
    kEprHundredths = 2,
    kEprDrums = 3,
};

// Module-wide values of the two gauges; they keep their values for the life of the module.
struct EprGaugeState {
    int32_t epr_reference_bug[kEprEngines] = {214, 214};  // reference EPR x 100, 100..280
    uint16_t epr_knob_angle[kEprEngines] = {69, 69};      // degrees of the knob picture, 0..359
    double epr_display[kEprEngines] = {};                 // shown EPR x 100: the needle
    double epr_digits[kEprEngines][kEprDrums] = {};       // EPR readout drums with their carry
    double epr_bug_digits[kEprEngines][kEprDrums] = {};   // reference readout drums
};
extern EprGaugeState epr_gauges;

constexpr int32_t kEprReferenceFloor = 100;
constexpr int32_t kEprReferenceCeiling = 280;

// Elements of both gauges, along the first-child chain.
enum EprElement : int32_t {
    kEprDial = 0,
    kEprBugHundredthsDrum = 1,
    kEprBugTenthsDrum = 2,
    kEprBugOnesDrum = 3,
    kEprHundredthsDrum = 4,
    kEprTenthsDrum = 5,
    kEprOnesDrum = 6,
    kEprReferenceNeedle = 7,
    kEprOffFlag = 8,
    kEprManualFlag = 9,
    kEprReferenceFlag = 10,
    kEprNeedle = 11,
    kEprKnobNeedle = 12,
};

// Rows of the mouse tables (`epr_2` has the first three only).
enum EprMouseRow : int32_t {
    kEprReferenceDownRow = 0,
    kEprToggleRow = 1,
    kEprReferenceUpRow = 2,
    kEprNudgeAdvanceRow = 3,
    kEprNudgeRetardRow = 4,
};

// Throttle nudge requests.
constexpr uint8_t kNudgeAdvance = 1;
constexpr uint8_t kNudgeRetard = 2;

// What one engine's gauge reads.
struct EprSide {
    const char* gauge;
    uint8_t ElectricalState::*power;
    HostVar reverser;
    HostVar n1;
    HostVar refreshed[6];
    uint8_t EngineState::*starting;
    double EngineState::*start_n1;
    double EngineState::*actual;
    int32_t saved_word;  // the manual reference saved while the PDCS drives
    int32_t target_word;
    int32_t drive_word;  // the PDCS drives the reference
};
extern const EprSide kEprSides[kEprEngines];

// Bitmaps, shared by both gauges.
constexpr uint32_t kEprDialBitmap = 4210;
constexpr uint32_t kEprBugHundredthsBitmap = 4211;
constexpr uint32_t kEprBugTenthsBitmap = 4212;
constexpr uint32_t kEprBugOnesBitmap = 4213;
constexpr uint32_t kEprHundredthsBitmap = 4214;
constexpr uint32_t kEprTenthsBitmap = 4215;
constexpr uint32_t kEprOnesBitmap = 4216;
constexpr uint32_t kEprReferenceNeedleBitmap = 4217;
constexpr uint32_t kEprOffFlagBitmap = 4218;
constexpr uint32_t kEprManualFlagBitmap = 4219;
constexpr uint32_t kEprReferenceFlagBitmap = 4220;
constexpr uint32_t kEprNeedleBitmap = 4221;
constexpr uint32_t kEprKnobBitmap = 4222;

constexpr int32_t kEprWidth = 182;
constexpr int32_t kEprHeight = 196;

// The shown EPR of an engine from this frame's values (no host variable is refreshed here).
double epr_shown(int engine);
// The three readout drums (ones, tenths, hundredths) of a shown EPR x 100.
struct EprDrums {
    double ones;
    double tenths;
    double hundredths;
};
EprDrums epr_readout_drums(double display);
// The reference readout's drums from the reference value.
void update_reference_drums(int engine);
// The value the reference marker points at.
int32_t epr_reference_marker(int engine);
bool epr_pdcs_drives(int engine);

// Mouse actions of the gauges, for any engine.
void epr_reference_step(int engine, bool up, uint32_t event);
void epr_reference_toggle(int engine, uint32_t event);
void epr_throttle_nudge(uint8_t request, uint32_t event);
// The pre-draw of an engine's gauge on its element chain.
void epr_pre_draw(int engine, gauge::Element* first);

extern gauge::GaugeHeader epr_1_gauge;
extern gauge::GaugeHeader epr_2_gauge;

}  // namespace jet

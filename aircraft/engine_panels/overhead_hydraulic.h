// The overhead hydraulic and flight control panels: `ovhd_hyd` (the four hydraulic pump switches
// with their LOW PRESSURE and OVERHEAT lights, the ground interconnect switch), `ovhd_fltcontrol`
// (FLT CONTROL A and B with standby rudder, spoilers A and B, alternate flaps arm and position, the
// yaw damper switch, their lights and the Mach trim test) and `hyd_dig` (a digital readout of both
// systems' pressures, system A quantity and the brake accumulators, switched on and off by a click).
//
// Writes (clicks): hydraulics.hydraulic_pump_switch, ground_interconnect_switch,
// flt_control_a_switch, flt_control_b_switch, spoiler_switch, alternate_flaps_switch,
// alternate_flaps_position_switch, yaw_damper_switch (also when the switch picture carries out a
// pending yaw_damper_toggle_request, which it clears), flight_control_test_counter (0 at the Mach
// trim test) and hyd_dig_on.
// Reads: the hydraulic model's pressures, pump temperatures, standby threshold and quantities,
// yaw_damper_available, electrical.flight_instrument_volts, display_gates, the lamp bus and panel
// power copies; host variables 10, 329 and 753 (refreshed at the overhead panels' pre-draw).
//
// Lamps follow the standard three-image rule (lamps.h); the OVERHEAT lights have two images, and
// the rule's bright value 2 (TEST, or lit at BRIGHT) is left to the host to draw. Every click of the
// two overhead panels plays "zk732_toggle_light" while sounds are enabled; hyd_dig is silent.
//
// Bitmaps: ovhd_hyd 7700..7730, ovhd_fltcontrol 7740..7779, hyd_dig 7790.
#pragma once

#include <cstdint>

#include "host/gauge.h"

namespace jet {

// ---------------------------------------------------------------- ovhd_hyd
enum OvhdHydElement : int32_t {
    kHydPanel = 0,
    kHydOverlay = 1,
    kHydEngine1LowPressureLamp = 2,
    kHydEngine2LowPressureLamp = 3,
    kHydElectric1LowPressureLamp = 4,
    kHydElectric2LowPressureLamp = 5,
    kHydElectric1OverheatLamp = 6,
    kHydElectric2OverheatLamp = 7,
    kHydEngine1Switch = 8,
    kHydEngine2Switch = 9,
    kHydElectric1Switch = 10,
    kHydElectric2Switch = 11,
    kHydGroundInterconnectSwitch = 12,
};

enum OvhdHydMouseRow : int32_t {
    kHydGroundInterconnectRow = 0,
    kHydEngine1Row = 1,
    kHydEngine2Row = 2,
    kHydElectric1Row = 3,
    kHydElectric2Row = 4,
    kHydMouseRows = 5,
};

constexpr int32_t kOvhdHydWidth = 232;
constexpr int32_t kOvhdHydHeight = 148;

// ---------------------------------------------------------------- ovhd_fltcontrol
enum OvhdFltControlElement : int32_t {
    kFltPanel = 0,
    kFltOverlay = 1,
    kFltStandbyLowPressureLamp = 2,
    kFltControlBLowPressureLamp = 3,
    kFltControlALowPressureLamp = 4,
    kFltStandbyLowQuantityLamp = 5,
    kFltFeelDiffPressLamp = 6,
    kFltYawDamperLamp = 7,
    kFltMachTrimFailLamp = 8,
    kFltYawDamperSwitch = 9,
    kFltControlASwitch = 10,
    kFltControlBSwitch = 11,
    kFltSpoilerBSwitch = 12,
    kFltSpoilerASwitch = 13,
    kFltAlternateFlapsArmSwitch = 14,
    kFltAlternateFlapsPositionSwitch = 15,
};

enum OvhdFltControlMouseRow : int32_t {
    kFltControlATowardsStandbyRow = 0,
    kFltControlABackRow = 1,
    kFltControlBTowardsStandbyRow = 2,
    kFltControlBBackRow = 3,
    kFltAlternateFlapsArmRow = 4,
    kFltAlternateFlapsUpRow = 5,
    kFltAlternateFlapsDownRow = 6,
    kFltSpoilerARow = 7,
    kFltSpoilerBRow = 8,
    kFltYawDamperRow = 9,
    kFltMachTrimTestRow = 10,
    kFltMouseRows = 11,
};

constexpr int32_t kOvhdFltControlWidth = 232;
constexpr int32_t kOvhdFltControlHeight = 352;

// ---------------------------------------------------------------- hyd_dig
// Each of the first three lines has a green, an amber and a red copy (in that order).
enum HydDigElement : int32_t {
    kHydDigBackground = 0,
    kHydDigSystemAGreen = 1,
    kHydDigSystemAAmber = 2,
    kHydDigSystemARed = 3,
    kHydDigSystemBGreen = 4,
    kHydDigSystemBAmber = 5,
    kHydDigSystemBRed = 6,
    kHydDigQuantityAGreen = 7,
    kHydDigQuantityAAmber = 8,
    kHydDigQuantityARed = 9,
    kHydDigBrakeA = 10,
    kHydDigBrakeB = 11,
};

constexpr int32_t kHydDigWidth = 200;
constexpr int32_t kHydDigHeight = 98;

extern gauge::GaugeHeader ovhd_hyd_gauge;
extern gauge::GaugeHeader ovhd_fltcontrol_gauge;
extern gauge::GaugeHeader hyd_dig_gauge;

}  // namespace jet

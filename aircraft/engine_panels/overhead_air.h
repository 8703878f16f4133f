// The overhead air panels that front the bleed air, air conditioning and pressurisation models:
// `ovhd_pneu` (pack, bleed, APU bleed and isolation valve switches, the gasper fan, OVHT TEST and
// TRIP RESET, the duct pressure gauge and the bleed lights with DUAL BLEED), `ovhd_press` (the
// cabin pressure controller: mode selector, FLT ALT, LAND ALT and standby cabin altitude windows,
// rate knob, FLT/GRD, the manual outflow valve switch and its indicator, the controller lights),
// `ovhd_press2` (cabin altitude, differential pressure and cabin rate indicators, the cabin
// altitude horn with its cutout, the smoke clearance guard) and `ovhd_ac` (the two zone
// temperature selectors, the temperature indicator with its source switch, the air mix valve
// indicators and the DUCT OVERHEAT lights).
//
// Writes (clicks): the switches of pneumatics (packs, bleeds, APU bleed, isolation valve, gasper
// fan, smoke clearance guard, temperature selectors and source), its OVHT TEST counter and TRIP
// RESET request, and (lamp) dual_bleed_flag; the settings of pressurisation with its reset request
// and manual valve command, and its cruise_altitude_reached (cleared as FLT ALT is stepped);
// overhead_panels (the outflow valve switch and its spring-back count, the FLT ALT knob picture,
// the drum digits, the horn's arming and loop).
// Reads: the bleed model's valves, trips, duct needles and mix valves, the pressure controller's
// state, lights, outflow valve and differential, the cabin's altitude and rate, the buses,
// options.engine_variant, display_gates; host variables 60, 329 and 753 (refreshed at pre-draw).
//
// Lamps follow the standard three-image rule (lamps.h), switch pictures whose switch reads 1 for
// on show image 0 when on. A click plays "zk732_toggle_light" while sounds are enabled, except
// where a row says otherwise: the pressurisation and zone temperature selectors stay silent at
// their stops, the zone temperature selectors and the horn cutout are silent always, and the
// altitude windows sound on every event.
//
// Bitmaps: ovhd_pneu 7000..7040, ovhd_press 7100..7140, ovhd_press2 7200..7210, ovhd_ac 7300..7315.
#pragma once

#include <cstdint>

#include "host/gauge.h"

namespace jet {

// ---------------------------------------------------------------- ovhd_pneu
enum OvhdPneuElement : int32_t {
    kPneuPanel = 0,
    kPneuOverlay = 1,
    kPneuDualBleedLamp = 2,
    kPneuRamDoorLeftLamp = 3,
    kPneuRamDoorRightLamp = 4,
    kPneuPackTripLeftLamp = 5,
    kPneuPackTripRightLamp = 6,
    kPneuWingBodyOverheatLeftLamp = 7,
    kPneuWingBodyOverheatRightLamp = 8,
    kPneuBleedTripLeftLamp = 9,
    kPneuBleedTripRightLamp = 10,
    kPneuRightDuctLit = 11,
    kPneuRightDuctUnlit = 12,
    kPneuLeftDuctLit = 13,
    kPneuLeftDuctUnlit = 14,
    kPneuNeedleCap = 15,
    kPneuGasperFanSwitch = 16,
    kPneuLeftPackSwitch = 17,
    kPneuRightPackSwitch = 18,
    kPneuIsolationValveSelector = 19,
    kPneuEngine2BleedSwitch = 20,
    kPneuEngine1BleedSwitch = 21,
    kPneuApuBleedSwitch = 22,
};

enum OvhdPneuMouseRow : int32_t {
    kPneuGasperFanRow = 0,
    kPneuOverheatTestRow = 1,
    kPneuLeftPackRow = 2,
    kPneuRightPackRow = 3,
    kPneuIsolationUpRow = 4,
    kPneuIsolationDownRow = 5,
    kPneuTripResetRow = 6,
    kPneuEngine1BleedRow = 7,
    kPneuEngine2BleedRow = 8,
    kPneuApuBleedRow = 9,
    kPneuMouseRows = 10,
};

constexpr int32_t kOvhdPneuWidth = 232;
constexpr int32_t kOvhdPneuHeight = 368;

// ---------------------------------------------------------------- ovhd_press
enum OvhdPressElement : int32_t {
    kPressPanel = 0,
    kPressOverlay = 1,
    kPressAutoFailLamp = 2,
    kPressOffScheduleDescentLamp = 3,
    kPressStandbyLamp = 4,
    kPressManualLamp = 5,
    kPressRateKnob = 6,
    kPressRateKnobCopy = 7,
    kPressValveLit = 8,
    kPressValveUnlit = 9,
    kPressFlightGroundSwitch = 10,
    kPressOutflowValveSwitch = 11,
    kPressModeSelector = 12,
    kPressModeSelectorCopy = 13,
    kPressFlightAltitudeKnob = 14,
    kPressFirstDrum = 15,  // 15..32: FLT ALT, LAND ALT, standby; each hundreds, thousands, ten
                           // thousands as a lit (odd) and an unlit (even) copy
    kPressLastDrum = 32,
};

enum OvhdPressMouseRow : int32_t {
    kPressFlightGroundRow = 0,
    kPressValveCloseRow = 1,
    kPressValveOpenRow = 2,
    kPressFlightAltitudeKnobRow = 3,
    kPressFlightAltitudeDownRow = 4,
    kPressFlightAltitudeUpRow = 5,
    kPressLandingAltitudeDownRow = 6,
    kPressLandingAltitudeUpRow = 7,
    kPressStandbyAltitudeDownRow = 8,
    kPressStandbyAltitudeUpRow = 9,
    kPressRateDownRow = 10,
    kPressRateUpRow = 11,
    kPressModeDownRow = 12,
    kPressModeUpRow = 13,
    kPressMouseRows = 14,
};

constexpr int32_t kOvhdPressWidth = 240;
constexpr int32_t kOvhdPressHeight = 240;

// ---------------------------------------------------------------- ovhd_press2
enum OvhdPress2Element : int32_t {
    kPress2Panel = 0,
    kPress2Overlay = 1,
    kPress2CabinAltitudeUnlit = 2,
    kPress2CabinAltitudeLit = 3,
    kPress2DifferentialUnlit = 4,
    kPress2DifferentialLit = 5,
    kPress2CabinRateUnlit = 6,
    kPress2CabinRateLit = 7,
    kPress2NeedleCap = 8,
    kPress2SmokeClearanceGuard = 9,
};

enum OvhdPress2MouseRow : int32_t {
    kPress2HornCutoutRow = 0,
    kPress2SmokeClearanceRow = 1,
    kPress2MouseRows = 2,
};

constexpr int32_t kOvhdPress2Width = 272;
constexpr int32_t kOvhdPress2Height = 264;

// The horn sounds above this cabin altitude and re-arms below it (feet).
constexpr double kCabinAltitudeHornFeet = 13750.0;

// ---------------------------------------------------------------- ovhd_ac
enum OvhdAcElement : int32_t {
    kAcPanel = 0,
    kAcOverlay = 1,
    kAcRightDuctOverheatLamp = 2,
    kAcLeftDuctOverheatLamp = 3,
    kAcPassCabinSelector = 4,
    kAcContCabinSelector = 5,
    kAcRightMixLit = 6,
    kAcRightMixUnlit = 7,
    kAcLeftMixLit = 8,
    kAcLeftMixUnlit = 9,
    kAcTemperatureLit = 10,
    kAcTemperatureUnlit = 11,
    kAcTemperatureSourceSwitch = 12,
};

enum OvhdAcMouseRow : int32_t {
    kAcTemperatureSourceRow = 0,
    kAcContCabinDownRow = 1,
    kAcContCabinUpRow = 2,
    kAcPassCabinDownRow = 3,
    kAcPassCabinUpRow = 4,
    kAcMouseRows = 5,
};

constexpr int32_t kOvhdAcWidth = 240;
constexpr int32_t kOvhdAcHeight = 248;

extern gauge::GaugeHeader ovhd_pneu_gauge;
extern gauge::GaugeHeader ovhd_press_gauge;
extern gauge::GaugeHeader ovhd_press2_gauge;
extern gauge::GaugeHeader ovhd_ac_gauge;

}  // namespace jet

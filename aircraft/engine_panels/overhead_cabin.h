// The overhead ice protection, door and cabin panels: `ovhd_iceprot` (window heat, probe heat,
// wing and engine anti-ice switches with their lights), `ovhd_doorcvr` (the FWD ENTRY and EQUIP
// door lights over the voice recorder, with the area that opens and closes the host's exits) and
// `ovhd_seat_belt` (circuit breaker and PANEL light switches, equipment cooling, emergency exit
// lights, the NO SMOKING and FASTEN BELTS selectors with their chimes and the 10000 ft chime,
// attendant and ground calls, rain repellent and the wiper selector).
//
// Writes (clicks): ice_protection's window heat, probe heat and anti-ice switches;
// display_gates.overhead_display_gate (the PANEL switch lights every overhead panel);
// panel_switches.equipment_cooling_switch; cabin's emergency exit lights and cabin signs, with the
// named variables "KORASMOKE" and "KORABELTS" (cabin_vars); pneumatics.ground_air_request;
// wipers.wiper_state; overhead_panels (circuit breaker light switch, the wiper's park count, the
// 10000 ft chime's arming). The door area sends host events 66389 and 65539 or 66390.
// Reads: the buses, the anti-ice valves, ground_air_connected, equipment_cooling_off_flag,
// mirrors.fsuipc_in_0ba8, display_gates, sound_enabled; host variables 60, 74, 868 and 753
// (refreshed at pre-draw with 13 and 742 on the ice protection panel).
//
// Lamps follow the standard three-image rule (lamps.h) unless a rule below says otherwise; the
// cabin panel's lamps are dim and bright copies. A click plays "zk732_toggle_light" while sounds
// are enabled, except where a row says otherwise.
//
// Bitmaps: ovhd_iceprot 7400..7470, ovhd_doorcvr 7500..7507, ovhd_seat_belt 7600..7630.
#pragma once

#include <cstdint>

#include "host/gauge.h"

namespace jet {

// ---------------------------------------------------------------- ovhd_iceprot
enum OvhdIceprotElement : int32_t {
    kIcePanel = 0,
    kIceOverlay = 1,
    kIceWingLeftValveLamp = 2,
    kIceWingRightValveLamp = 3,
    kIceEngine1LeftValveLamp = 4,
    kIceEngine1RightValveLamp = 5,
    kIceEngine2LeftValveLamp = 6,
    kIceEngine2RightValveLamp = 7,
    kIceEngine2CowlValveLamp = 8,
    kIceEngine1CowlValveLamp = 9,
    kIceTempProbeLamp = 10,  // probe heat A
    kIceLeftElevatorPitotLamp = 11,
    kIceFoStaticLamp = 12,
    kIceCaptPitotLamp = 13,
    kIceRightElevatorPitotLamp = 14,  // probe heat B
    kIceCaptStaticLamp = 15,
    kIceFoPitotLamp = 16,
    kIceRightSideOnLamp = 17,  // window heat ON
    kIceRightFwdOnLamp = 18,
    kIceLeftSideOnLamp = 19,
    kIceLeftFwdOnLamp = 20,
    kIceRightSideOverheatLamp = 21,
    kIceRightFwdOverheatLamp = 22,
    kIceLeftFwdOverheatLamp = 23,
    kIceLeftSideOverheatLamp = 24,
    kIceEngine1AntiIceSwitch = 25,
    kIceEngine2AntiIceSwitch = 26,
    kIceProbeHeatBSwitch = 27,
    kIceProbeHeatASwitch = 28,
    kIceRightSideSwitch = 29,
    kIceRightFwdSwitch = 30,
    kIceLeftFwdSwitch = 31,
    kIceLeftSideSwitch = 32,
    kIceWindowHeatTestSwitch = 33,
    kIceWingAntiIceSwitch = 34,
};

enum OvhdIceprotMouseRow : int32_t {
    kIceLeftSideRow = 0,
    kIceLeftFwdRow = 1,
    kIceRightFwdRow = 2,
    kIceRightSideRow = 3,
    kIceTestUpRow = 4,
    kIceTestDownRow = 5,
    kIceProbeHeatARow = 6,
    kIceProbeHeatBRow = 7,
    kIceWingUpRow = 8,
    kIceWingDownRow = 9,
    kIceEngine1Row = 10,
    kIceEngine2Row = 11,
    kIceMouseRows = 12,
};

// Window heat switches and their lights: L SIDE, L FWD, R FWD, R SIDE.
// window_heat_test_switch: 0 off, 1 PWR TEST, 2 OVHT; wing_anti_ice_switch: 0 OFF, 1 ON, 2 GRD TEST.
constexpr uint8_t kWindowHeatPowerTest = 1;
constexpr uint8_t kWindowHeatOverheatTest = 2;

constexpr int32_t kOvhdIceprotWidth = 248;
constexpr int32_t kOvhdIceprotHeight = 424;

// ---------------------------------------------------------------- ovhd_doorcvr
enum OvhdDoorcvrElement : int32_t {
    kDoorPanel = 0,
    kDoorOverlay = 1,
    kDoorForwardEntryLamp = 2,
    kDoorEquipLamp = 3,
};

constexpr int32_t kOvhdDoorcvrWidth = 140;
constexpr int32_t kOvhdDoorcvrHeight = 96;

// ---------------------------------------------------------------- ovhd_seat_belt
enum OvhdSeatBeltElement : int32_t {
    kCabinPanel = 0,
    kCabinOverlay = 1,
    kCabinCircuitBreakerSwitch = 2,
    kCabinPanelLightSwitch = 3,
    kCabinExitLightsGuard = 4,
    kCabinNotArmedDim = 5,
    kCabinNotArmedBright = 6,
    kCabinNoSmokingSelector = 7,
    kCabinFastenBeltsSelector = 8,
    kCabinCallBright = 9,
    kCabinEquipCoolingOffDim = 10,
    kCabinEquipCoolingOffBright = 11,
    kCabinEquipCoolingSwitch = 12,
    kCabinWiperSelector = 13,
};

enum OvhdSeatBeltMouseRow : int32_t {
    kCabinCircuitBreakerRow = 0,
    kCabinPanelLightRow = 1,
    kCabinExitLightsRow = 2,
    kCabinEquipCoolingRow = 3,
    kCabinNoSmokingOffRow = 4,
    kCabinNoSmokingOnRow = 5,
    kCabinFastenBeltsOffRow = 6,
    kCabinFastenBeltsOnRow = 7,
    kCabinAttendRow = 8,
    kCabinGroundCallRow = 9,
    kCabinRainLeftRow = 10,
    kCabinRainRightRow = 11,
    kCabinWiperDownRow = 12,
    kCabinWiperUpRow = 13,
    kCabinMouseRows = 14,
};

// Cabin sign selectors: 0 OFF, 1 AUTO, 2 ON. The named variables read 1 for OFF, 2 for ON.
constexpr uint8_t kSignOff = 0;
constexpr uint8_t kSignAuto = 1;
constexpr uint8_t kSignOn = 2;

// Wiper: 0 PARK, 1 OFF, 2 LOW, 3 and 4 between, 5 HIGH; PARK springs back to OFF after this many
// pre-draws.
constexpr uint8_t kWiperPark = 0;
constexpr uint8_t kWiperOff = 1;
constexpr uint8_t kWiperHigh = 5;
constexpr uint8_t kWiperParkDraws = 16;

constexpr int32_t kOvhdSeatBeltWidth = 120;
constexpr int32_t kOvhdSeatBeltHeight = 856;

extern gauge::GaugeHeader ovhd_iceprot_gauge;
extern gauge::GaugeHeader ovhd_doorcvr_gauge;
extern gauge::GaugeHeader ovhd_seat_belt_gauge;

}  // namespace jet

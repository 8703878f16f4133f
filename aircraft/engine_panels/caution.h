// The caution and warning lights of the forward panel:
//
// `caution`        MASTER CAUTION, the six system annunciators and RECALL
// `engine_lights`  REVERSER UNLOCKED, START VALVE OPEN, LOW OIL PRESSURE, OIL FILTER BYPASS per engine
// `windshear`      the amber and red WIND SHR lights and the windshear aural
// `alt_alert`      ALTITUDE ALERT light and aural
// `out_of_trim`    STAB OUT OF TRIM
// `le_lights`      LE FLAPS TRANSIT and LE FLAPS EXT
// `omi`            outer, middle and inner marker lights
// `comparator`     the instrument comparator lights
// `marker_switch`  a two-position switch; its right click types a key combination into the host
//
// The caution annunciators. Four of them (FLT CONT, ELEC, the overhead group without a legend and
// OVHT/DET) have a condition word rebuilt at every update of `caution`, one bit per condition; a
// group lights as new (state 2) when its word grows read as an unsigned number, and goes out when
// the word returns to 0, so a change that only removes bits or trades a high bit for lower ones
// does not light it again. APU follows the APU fault flag, FUEL the boost pumps and filter icing.
// MASTER CAUTION acknowledges (2 becomes 1) every annunciator but OVHT/DET; RECALL lights again
// what is acknowledged and runs a short lamp sequence over the six.
//
// Reads: the electrical buses and panel flags, the hydraulic pressures, quantities, switches and
// yaw damper byte, the fuel pumps and filter icing, the bleed, pack and duct flags, the
// pressurisation flags, the cabin's emergency exit lights, the equipment cooling flag, the ice
// protection and window heat switches, the fire panel's lamp flags (throttle_quadrant), the APU
// fault flag and the starter valves, the clocks' localizer flags, the effects' rhythm and GPWS
// test, the ADI test count, options.millibars, sp177.sp177_installed, display_gates, the lamp and
// panel power; host variables 13, 24, 27, 60, 65, 74, 75, 76, 305, 329, 343, 354, 562, 563, 572,
// 573, 614, 624, 641, 643, 660, 753 and 858.
// Writes: caution_lights; altitude_alert (once, at the first draw of `alt_alert`, and the setting
// while the autopilot controller is on the panel); caution_lights.out_of_trim_counter (counted up); the
// FSUIPC window-message offset 0x3200 (the marker switch's right click).
//
// Bitmaps: 4800..4874.
#pragma once

#include <cstdint>

#include "host/gauge.h"

namespace jet {

// Annunciator states.
enum CautionStateValue : int32_t {
    kCautionOff = 0,
    kCautionAcknowledged = 1,
    kCautionNew = 2,
    kCautionRecalledFuel = 3,  // FUEL only: lit by RECALL for a single low pump
};

constexpr uint8_t kStandbyPressureLowUpdates = 54;
constexpr uint32_t kRecallSequenceStart = 9;
constexpr uint16_t kWindshearRedExpired = 80;
constexpr uint16_t kWindshearAmberExpired = 160;
constexpr uint8_t kOutOfTrimHeld = 18;
constexpr int32_t kMarkerSwitchMessageOffset = 0x3200;

struct CautionState {
    // condition words, each as it was built at the last update
    uint32_t flt_cont_conditions = 0;
    uint32_t elec_conditions = 0;
    uint32_t overhead_conditions = 0;
    uint32_t ovht_det_conditions = 0;
    int32_t flt_cont_caution = 0;
    int32_t elec_caution = 0;
    int32_t overhead_caution = 0;
    int32_t ovht_det_caution = 0;
    int32_t apu_caution = 0;
    int32_t fuel_caution = 0;
    uint8_t standby_pressure_counter = 0;  // updates with the standby pressure low, 0..54
    uint32_t caution_recall_counter = 0;   // RECALL lamp sequence, 9 down to 0, one step per draw

    uint8_t comparator_ils_state = 0;  // 0 off, 1 acknowledged, 2 new
    uint8_t comparator_attitude_state = 0;

    uint16_t windshear_red_timer = kWindshearRedExpired;      // 0..80
    uint16_t windshear_amber_timer = kWindshearAmberExpired;  // 0..160
    uint8_t windshear_sample_counter = 0;                     // 0..11
    double windshear_samples[2] = {};                         // host variable 343 at counts 1 and 10

    int32_t alt_alert_counter = 0;      // draws spent in the alert band; the aural plays at 1
    int32_t alt_alert_initialised = 0;  // the selected altitude and setting were drawn
    // feet: the selected altitude plus the setting's correction, as the band is measured from
    int32_t alert_altitude = 0;

    int32_t marker_light_counters[3] = {};  // flash phases: outer 0..8, middle 0..9, inner 0..3
    int32_t marker_switch_on = 1;

    // STAB OUT OF TRIM: the aural effects' trim watch restarts it at 0 while the stabiliser is out
    // of trim; the light counts it up to 18 and is lit while it is at most 17.
    uint8_t out_of_trim_counter = 18;
};
extern CautionState caution_lights;

// ---------------------------------------------------------------- condition words
// Bits of the words, by what lights them.
enum FltContBit : uint32_t {
    kFltContYawDamper = 0,
    kFltContMachTrimA = 2,
    kFltContMachTrimB = 3,
    kFltContStandbyQuantity = 5,
    kFltContSystemAPressure = 6,
    kFltContSystemBPressure = 7,
    kFltContSwitchA = 8,
    kFltContSwitchB = 9,
    kFltContStandbyPressure = 10,
};
enum ElecBit : uint32_t {
    kElecStandbyPower = 0,
    kElecCsd1Temperature = 1,
    kElecCsd2Temperature = 2,
    kElecCsd1OilPressure = 3,
    kElecCsd2OilPressure = 4,
    kElecTransferBus1 = 5,
    kElecTransferBus2 = 6,
    kElecBus1 = 7,
    kElecBus2 = 8,
    kElecGen1OffBus = 9,
    kElecGen2OffBus = 10,
};
enum OverheadBit : uint32_t {
    kOverheadEmergencyExitLights = 0,
    kOverheadEquipmentCooling = 1,
    kOverheadAutoFail = 2,
    kOverheadOffScheduleDescent = 3,
    kOverheadBleedTrip2 = 4,
    kOverheadBleedTrip1 = 5,
    kOverheadDuctOverheat2 = 6,
    kOverheadDuctOverheat1 = 7,
    kOverheadBleedTripTest = 8,
    kOverheadPackTripLeft = 9,
    kOverheadPackTripRight = 10,
    kOverheadDualBleed = 11,
    kOverheadWindowHeatTest = 15,
    kOverheadInstrumentBus2 = 19,
    kOverheadProbeHeatB = 20,
    kOverheadBus3 = 21,
    kOverheadPanelPower2 = 22,
    kOverheadProbeHeatA = 23,
    kOverheadInstrumentBus1 = 24,
    kOverheadElectricPump1Hot = 25,
    kOverheadElectricPump2Hot = 26,
    kOverheadEnginePump1Pressure = 27,
    kOverheadEnginePump2Pressure = 28,
    kOverheadElectricPump1Pressure = 29,
    kOverheadElectricPump2Pressure = 30,
};
enum OvhtDetBit : uint32_t {
    kOvhtDetEngine1 = 0,
    kOvhtDetEngine2 = 1,
    kOvhtDetApuDetector = 2,
};

// The words as the aircraft stands now (the standby count as it stands too).
uint32_t flt_cont_word();
uint32_t elec_word();
uint32_t overhead_word();
uint32_t ovht_det_word();

// The group rule: a word greater than the last one lights the group as new; a word of 0 puts it
// out; the word is kept for the next update.
constexpr void apply_group_rule(uint32_t word, uint32_t& previous, int32_t& state) {
    if (word > previous) {
        state = kCautionNew;
    } else if (word == 0 && state != kCautionOff) {
        state = kCautionOff;
    }
    previous = word;
}

// ---------------------------------------------------------------- gauge `caution`
constexpr int32_t kCautionWidth = 196;
constexpr int32_t kCautionHeight = 44;

enum CautionElement : int32_t {
    kCautionBackground = 0,
    kCautionFireWarnDim = 1,
    kCautionFireWarnBright = 2,
    kCautionMasterDim = 3,
    kCautionMasterBright = 4,
    kCautionFltContDim = 5,
    kCautionFltContBright = 6,
    kCautionOverheadDim = 7,
    kCautionOverheadBright = 8,
    kCautionFuelDim = 9,
    kCautionFuelBright = 10,
    kCautionElecDim = 11,
    kCautionElecBright = 12,
    kCautionApuDim = 13,
    kCautionApuBright = 14,
    kCautionOvhtDetDim = 15,
    kCautionOvhtDetBright = 16,
    kCautionElementCount = 17,
};
enum CautionArea : int32_t {
    kCautionFireWarnArea = 0,
    kCautionMasterArea = 1,
    kCautionRecallArea = 2,
    kCautionAreaCount = 3,
};

extern gauge::GaugeHeader caution_gauge;
// Pre-update: the condition words and the states; pre-draw: the lamps and the RECALL sequence.
void caution_gauge_callback(gauge::GaugeHeader* gauge, int32_t service, uintptr_t extra);
int32_t master_caution_click(const gauge::PixPoint* point, uint32_t event);
int32_t caution_recall_click(const gauge::PixPoint* point, uint32_t event);

// ---------------------------------------------------------------- gauge `engine_lights`
constexpr int32_t kEngineLightsWidth = 207;
constexpr int32_t kEngineLightsHeight = 46;
// Per engine, in this order, the dim copy at kEngineLightsFirstDim + 4 x engine + lamp and the
// bright copy 8 further on.
enum EngineLamp : int32_t {
    kReverserUnlockedLamp = 0,
    kStartValveOpenLamp = 1,
    kLowOilPressureLamp = 2,
    kOilFilterBypassLamp = 3,
    kEngineLampCount = 4,
};
constexpr int32_t kEngineLightsFirstDim = 1;
constexpr int32_t kEngineLightsFirstBright = 9;
constexpr int32_t kEngineLightsElementCount = 17;
extern gauge::GaugeHeader engine_lights_gauge;
void engine_lights_gauge_callback(gauge::GaugeHeader* gauge, int32_t service, uintptr_t extra);

// ---------------------------------------------------------------- gauge `windshear`
constexpr int32_t kWindshearWidth = 50;
constexpr int32_t kWindshearHeight = 32;
enum WindshearElement : int32_t {
    kWindshearAmberDim = 1,
    kWindshearAmberBright = 2,
    kWindshearRedDim = 3,
    kWindshearRedBright = 4,
    kWindshearElementCount = 5,
};
extern gauge::GaugeHeader windshear_gauge;
void windshear_gauge_callback(gauge::GaugeHeader* gauge, int32_t service, uintptr_t extra);

// ---------------------------------------------------------------- gauges `alt_alert`, `out_of_trim`
constexpr int32_t kSingleLampWidth = 50;
constexpr int32_t kSingleLampHeight = 22;
enum SingleLampElement : int32_t {
    kSingleLampDim = 1,
    kSingleLampBright = 2,
    kSingleLampElementCount = 3,
};
constexpr double kAlertBandInner = 300.0;  // feet either side of the alert altitude
constexpr double kAlertBandOuter = 900.0;
// In the band: more than 300 and less than 900 feet above or below the alert altitude.
constexpr bool in_alert_band(double altitude, int32_t alert_altitude) {
    const double away = altitude - static_cast<double>(alert_altitude);
    return (away > kAlertBandInner && away < kAlertBandOuter) ||
           (-away > kAlertBandInner && -away < kAlertBandOuter);
}
extern gauge::GaugeHeader alt_alert_gauge;
void alt_alert_gauge_callback(gauge::GaugeHeader* gauge, int32_t service, uintptr_t extra);
extern gauge::GaugeHeader out_of_trim_gauge;
void out_of_trim_gauge_callback(gauge::GaugeHeader* gauge, int32_t service, uintptr_t extra);

// ---------------------------------------------------------------- gauge `le_lights`
constexpr int32_t kLeLightsWidth = 102;
constexpr int32_t kLeLightsHeight = 22;
enum LeLightsElement : int32_t {
    kLeTransitDim = 1,
    kLeTransitBright = 2,
    kLeExtDim = 3,
    kLeExtBright = 4,
    kLeLightsElementCount = 5,
};
// Leading edge devices travelling at this trailing edge flap position (0..16383).
constexpr bool le_flaps_in_transit(double flaps) {
    return (flaps > 0.0 && flaps < 409.0) || (flaps > 2098.0 && flaps < 4096.0);
}
extern gauge::GaugeHeader le_lights_gauge;
void le_lights_gauge_callback(gauge::GaugeHeader* gauge, int32_t service, uintptr_t extra);

// ---------------------------------------------------------------- gauge `omi`
constexpr int32_t kOmiWidth = 36;
constexpr int32_t kOmiHeight = 106;
enum OmiElement : int32_t {
    kOmiOuterDim = 1,
    kOmiOuterBright = 2,
    kOmiMiddle = 3,
    kOmiInner = 4,
    kOmiElementCount = 5,
};
extern gauge::GaugeHeader omi_gauge;
void omi_gauge_callback(gauge::GaugeHeader* gauge, int32_t service, uintptr_t extra);

// ---------------------------------------------------------------- gauge `comparator`
constexpr int32_t kComparatorWidth = 181;
constexpr int32_t kComparatorHeight = 26;
enum ComparatorElement : int32_t {
    kComparatorMonPwr = 1,  // 1/2, never shown
    kComparatorHdg = 3,     // 3/4, never shown
    kComparatorVg = 5,      // 5 acknowledged, 6 new
    kComparatorGs = 7,
    kComparatorLoc = 9,
    kComparatorElementCount = 11,
};
extern gauge::GaugeHeader comparator_gauge;
void comparator_gauge_callback(gauge::GaugeHeader* gauge, int32_t service, uintptr_t extra);
int32_t comparator_click(const gauge::PixPoint* point, uint32_t event);

// ---------------------------------------------------------------- gauge `marker_switch`
constexpr int32_t kMarkerSwitchWidth = 150;
constexpr int32_t kMarkerSwitchHeight = 40;
enum MarkerSwitchElement : int32_t {
    kMarkerSwitchKnob = 1,
    kMarkerSwitchLitKnob = 2,
    kMarkerSwitchElementCount = 3,
};
// One window message for the host, as the FSUIPC offset takes it.
struct HostWindowMessage {
    uint32_t message;
    uint32_t wparam;
    uint32_t lparam;
};
static_assert(sizeof(HostWindowMessage) == 12);
extern gauge::GaugeHeader marker_switch_gauge;
void marker_switch_gauge_callback(gauge::GaugeHeader* gauge, int32_t service, uintptr_t extra);
int32_t marker_switch_click(const gauge::PixPoint* point, uint32_t event);

}  // namespace jet

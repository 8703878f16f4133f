// The aircraft module's one way to the host: host variables named by meaning, key events, and the
// FSUIPC batch. Every gauge and systems pass reads and writes the host through this header alone.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>

#include "aircraft/core/fsuipc_link.h"
#include "aircraft/core/module.h"
#include "host/gauge.h"

namespace jet {

// Host variable tokens the module reads, each named by its meaning and unit. Keep them in token
// order; a token has one name. Tokens whose meaning is not known to the module are named by number:
// they are refreshed for the gauges that look at them and compared only against fixed thresholds.
enum class HostVar : int32_t {
    kTick18Hz = 1,
    kClockHour = 3,
    kClockMinute = 4,
    kClockSecond = 5,
    kPanelLightsOn = 10,
    kStrobeLightsOn = 11,
    kUnnamed13 = 13,  // the ice protection panel refreshes it
    kLandingLightsOn = 14,
    kSmokeOn = 15,  // the host's engine smoke
    // the ADF frequencies in kHz (ADF 2, then ADF 1)
    kAdf2FrequencyKhz = 16,
    kAdf1FrequencyKhz = 18,
    kAdf1Signal = 20,
    // the COM 1 active frequency: four BCD digits without the leading 1, 0x2150 = 121.50 MHz
    kCom1ActiveBcd = 23,
    kNav1FrequencyBcd = 24,  // four BCD digits, 0x1095 = 110.95 MHz
    // the NAV 1 and NAV 2 ident audio, nonzero while on
    kNav1IdentOn = 26,
    kNav2FrequencyBcd = 27,
    kNav2IdentOn = 29,
    kUnnamed31 = 31,
    kTransponderCodeBcd = 38,  // four BCD digits, each 0..7: 0x1200 = code 1200
    kAdf1RelativeBearing = 39,
    kNav1CourseDeviation = 40,
    kGlideslopeDeviation = 41,
    kNav1ToFrom = 43,       // 1 TO, 2 FROM
    kGlideslopeValid = 44,  // 1 valid
    kNav1CourseDegrees = 45,
    kNav1Signal = 49,
    kNav2Signal = 58,
    kNav2RelativeBearing = 59,
    kOnGround = 60,
    kGroundSpeed = 61,
    // the airspeed indicator's second pointer, knots x 128
    kSecondPointerKnotsX128 = 63,
    kMach20480ths = 64,      // Mach x 20480
    kVerticalSpeedRaw = 65,  // times 0.76894 gives ft/min (the VSI's own input)
    kUnnamed67 = 67,
    // the inclinometer ball's displacement (the attitude director's ball)
    kInclinometerBall = 69,
    kAltitudeMetres = 73,
    kAltitudeFeet = 74,
    kAltimeterSettingHpa = 75,
    kAltimeterSettingInHg = 76,
    kUnnamed77 = 77,  // the ground spoiler flag needs it above 0.25
    // the yaw damper indicator's needle; the autopilot engage panel's pitch reference
    kUnnamed78 = 78,
    kUnnamed79 = 79,
    // bank, degrees
    kBankDegrees = 80,
    kHeadingDegrees = 81,
    kUnnamed86 = 86,
    kAutopilotEngaged = 103,
    kUnnamed104 = 104,
    kNav1Hold = 105,
    kHeadingHold = 106,
    kHeadingBugDegrees = 107,
    kAltitudeHold = 108,
    kUnnamed109 = 109,
    kUnnamed111 = 111,
    kUnnamed112 = 112,
    kUnnamed113 = 113,
    kYawDamperOn = 114,
    kAirspeedHold = 115,
    kUnnamed116 = 116,
    kMachHold = 117,
    kUnnamed119 = 119,
    kUnnamed120 = 120,
    kAutothrottleArmed = 123,
    kUnnamed124 = 124,
    kThrottle1Lever = 128,  // 0 .. 16383
    kThrottle2Lever = 163,  // 0 .. 16383, negative while reversing
    kCentreTankCapacityGallons = 290,
    kLeftTankCapacityGallons = 292,
    kRightTankCapacityGallons = 298,
    kRightTankGallons = 303,
    kLeftTankGallons = 304,
    kCentreTankGallons = 305,
    kUnnamed322 = 322,
    kParkingBrake = 323,  // 0 released .. 32767
    kUnnamed324 = 324,
    kSpoilerDeflection = 325,
    kSpoilersPosition = 326,  // 0 stowed .. 16383 full
    kUnnamed327 = 327,
    kUnnamed328 = 328,
    kTrailingEdgeFlaps = 329,  // 0 .. 16383
    kGearHandle = 331,         // 0 up .. 16383 down
    kGearPosition = 333,       // 0 up .. 16383 down
    // the other main gear's position, 0 up .. 16383 down
    kSecondGearPosition = 334,
    kUnnamed335 = 335,
    kOutsideAirCelsius = 341,
    kKollsmanSixteenthsHpa = 342,
    kUnnamed343 = 343,
    kTotalAirTemperature256thCelsius = 350,  // times 256 gives degrees C
    kMarkerBeacon = 354,                     // 0 none, 1 outer, 2 middle, 3 inner marker
    kAlternatorMaster = 363,
    kBatteryMaster = 364,
    kAntiCollisionLightsOn = 368,
    kTaxiLightsOn = 369,
    kNav1RelativeBearing = 550,
    kSpeedBrakeInput = 559,     // 0 .. 1, lever = (1 - input) * 16383
    kEngine1FuelControl = 560,  // start lever, 0 = cut off
    kEngine1OilPressureRaw = 562,
    kUnnamed563 = 563,
    kUnnamed567 = 567,
    // the speed brake handle, 0 down .. 1 up
    kSpeedBrakeHandle = 569,
    kEngine2FuelControl = 570,
    kEngine2OilPressureRaw = 572,
    kUnnamed573 = 573,
    kUnnamed577 = 577,
    kUnnamed584 = 584,
    kSimulationSeconds = 604,
    kRadioHeightMetres = 614,
    kUnnamed617 = 617,
    kUnnamed618 = 618,
    kNavLightsOn = 619,
    kLogoLightsOn = 620,
    kWingLightsOn = 621,
    kEngine1N1Percent = 624,
    kEngine1N2Percent = 625,
    kEngine1EprInput = 626,  // the host's value the EPR is computed from
    kEngine1Thrust = 633,    // negative while reversing
    kEngine1FuelFlowPph = 638,
    kEngine1Reverser = 641,  // above 0.000001 while the reverser is out
    kEngine2N1Percent = 643,
    kEngine2N2Percent = 644,
    kEngine2EprInput = 645,
    kEngine2Thrust = 652,
    kEngine2FuelFlowPph = 657,
    kEngine2Reverser = 660,
    kAvionicsMaster = 740,
    kUnnamed742 = 742,         // the ice protection panel refreshes it
    kUnnamed745 = 745,         // 5 or 20 dims the speed brake ARMED light
    kAnnunciatorSupply = 753,  // nonzero: the host powers its annunciators
    kNavGate = 755,            // 0 inhibits the TO/FROM pointers, the DME shutter and the glideslope
    kElevatorTrim = 783,
    kUnnamed784 = 784,
    kUnnamed792 = 792,
    // the centre of gravity as a fraction of the mean aerodynamic chord
    kCentreOfGravityFraction = 795,
    // the standard atmosphere's temperature at the aircraft's height, degrees C
    kStandardAirCelsius = 800,
    kUnnamed834 = 834,
    kGpsDistanceMetres = 835,
    kGpsWaypointActive = 836,
    kUnnamed837 = 837,
    kGpsDesiredTrackRadians = 838,
    kGpsDrivesNav1 = 848,
    kGpsCrossTrack = 849,
    // nonzero: the GPS course may be captured by the flight director
    kUnnamed851 = 851,
    // the GPS course the flight director steers while the GPS drives NAV 1, degrees
    kGpsCourseDegrees = 856,
    kToFromGate = 858,  // 1 hides the TO/FROM pointers
    kUnnamed866 = 866,  // 0 or 1, kept in step with the ground spoiler flag
    kCabinOpenToOutside = 868,
    kLandingLightsExtended = 869,  // landing light extension state, 0 retracted
    kCom2ActiveBcd = 870,
    // the COM standby frequency, BCD as the active ones
    kComStandbyBcd = 871,
    kUnnamed872 = 872,
    kUnnamed873 = 873,
    // audio selections of the audio panels
    kUnnamed874 = 874,
    kUnnamed875 = 875,
    kUnnamed876 = 876,
    // receiver audio states of the audio panels
    kUnnamed880 = 880,
    kUnnamed881 = 881,
};

// The host variable records, one per token: the record of token t has id t and sits at index t,
// made once at load, so that reading a value is an array read and a refresh hands the host its
// ready record. Reached only through the functions below.
namespace host_records {
inline constexpr int32_t kCount = 1024;
extern std::array<gauge::ModuleVar, kCount> records;

// The record of `var`, or null outside the table.
inline gauge::ModuleVar* record_of(HostVar var) {
    const auto token = static_cast<uint32_t>(var);
    return token < static_cast<uint32_t>(kCount) ? &records[token] : nullptr;
}
}  // namespace host_records

// The value `var` had at its last refresh (0 before the first).
inline double host_value(HostVar var) {
    const gauge::ModuleVar* record = host_records::record_of(var);
    return record == nullptr ? 0.0 : record->value;
}
// Asks the host for the current value of `var` and returns it.
inline double refresh_host_value(HostVar var) {
    gauge::ModuleVar* record = host_records::record_of(var);
    if (record == nullptr) return 0.0;
    panel_services()->lookup_var(record);
    return record->value;
}
// Asks the host for the current value of each token of the constant table `Vars`, in table order:
// the look-ups of refresh_host_value one by one, with the host's service fetched once and each
// record's address fixed when the module is built.
template <const auto& Vars>
inline void refresh_host_values() {
    void (*const lookup)(gauge::ModuleVar*) = panel_services()->lookup_var;
    [lookup]<std::size_t... K>(std::index_sequence<K...>) {
        static_assert(
            ((static_cast<uint32_t>(Vars[K]) < static_cast<uint32_t>(host_records::kCount)) && ...));
        (lookup(&host_records::records[static_cast<uint32_t>(Vars[K])]), ...);
    }
    (std::make_index_sequence<std::size(Vars)>{});
}
// The same for a table known only at run time: unrolled over its fixed length, each token's record
// checked as refresh_host_value checks it.
template <std::size_t N>
inline void refresh_host_values(const HostVar (&vars)[N]) {
    void (*const lookup)(gauge::ModuleVar*) = panel_services()->lookup_var;
    [&vars, lookup ]<std::size_t... K>(std::index_sequence<K...>) {
        ((host_records::record_of(vars[K]) != nullptr ? lookup(host_records::record_of(vars[K])) : void()),
         ...);
    }
    (std::make_index_sequence<N>{});
}
// Every host variable back to value 0 (module load).
void reset_host_values();

// Host key events the module sends or watches, by meaning. Keep them in id order.
enum HostEvent : uint32_t {
    kEventNoAction = 65536,
    // The door area's right click sends it after the exit toggle while FSUIPC 0x0BA8 reads 1
    // (66390 otherwise).
    kEventExitSelectFirst = 65539,
    kEventStrobeLightsToggle = 65560,
    kEventAutopilotMaster = 65580,
    kEventBrakeKey = 65588,
    kEventSpoilerKey = 65589,
    kEventCom1MhzDown = 65636,
    kEventCom1MhzUp = 65637,
    kEventCom1KhzDown = 65638,
    kEventCom1KhzUp = 65639,
    kEventNav1MhzDown = 65640,
    kEventNav1MhzUp = 65641,
    kEventNav1FractionDown = 65642,
    kEventNav1FractionUp = 65643,
    kEventNav2MhzDown = 65644,
    kEventNav2MhzUp = 65645,
    kEventNav2FractionDown = 65646,
    kEventNav2FractionUp = 65647,
    kEventTransponderThousandsUp = 65651,
    kEventTransponderHundredsUp = 65652,
    kEventTransponderTensUp = 65653,
    kEventTransponderUnitsUp = 65654,
    // an engage paddle of the autopilot engage panel went off
    kEventApPaddleOff = 65686,
    kEventFlapsSet = 65698,  // 0 .. 16383, the flap handle's detent x 2048
    kEventElevatorTrimSet = 65706,
    // COM 1 transfer: the value (BCD) becomes the active frequency
    kEventCom1Transfer = 65707,
    kEventNav1CourseSet = 65716,
    kEventLandingLightsToggle = 65751,
    kEventParkingBrakes = 65752,
    kEventFlapExtend = 65758,
    kEventFlapRetract = 65759,
    kEventSpoilerSet = 65786,
    kEventAutopilotOff = 65791,
    kEventAutopilotOn = 65792,
    kEventApproachHoldOn = 65806,
    kEventHeadingHoldOn = 65807,
    kEventAltitudeHoldOn = 65808,
    kEventLateralHoldReleased = 65809,  // follows a lateral hold switched off; the host picks the mode
    kEventNav1HoldOn = 65811,
    // sent with the NAV 1 hold off when the host's autopilot drops the engage paddles
    kEventUnnamed65813 = 65813,
    kEventUnnamed65814 = 65814,
    kEventHeadingHoldOff = 65815,
    kEventAltitudeHoldOff = 65816,
    kEventNav1HoldOff = 65819,
    // thrust levers 1 and 2, 0 .. 16384
    kEventThrottle1Set = 65820,
    kEventThrottle2Set = 65821,
    kEventNav1IdentOff = 65832,
    kEventNav2IdentOff = 65833,
    kEventReceiver880Off = 65836,
    kEventNav1IdentOn = 65837,
    kEventNav2IdentOn = 65838,
    kEventReceiver880On = 65841,
    kEventFirstPanelWindow = 65907,  // the start-up sequence opens windows from here upwards
    kEventPanelWindow3 = 65909,
    kEventPdcsBrightness = 65913,  // sent by the host from the PDCS display unit's BRT area
    kEventSpoilersArmOff = 65923,
    kEventSpeedBrakeSet = 65924,
    // start levers out of cutoff
    kEventEngine1Idle = 65983,
    kEventEngine1Cutoff = 65987,
    kEventEngine2Idle = 65988,
    kEventEngine2Cutoff = 65992,
    kEventVerticalSpeedSet = 66036,
    kEventAirspeedHoldSet = 66037,
    kEventKollsmanSet = 66040,  // sixteenths of a hectopascal
    kEventHeadingBugSet = 66042,
    kEventSmokeOn = 66049,
    kEventSmokeOff = 66050,
    kEventPanelLightsPedestal = 66056,
    kEventPanelLightsGlobal = 66057,
    kEventYawDamperOn = 66069,
    kEventYawDamperOff = 66070,
    kEventAirspeedHoldOn = 66093,
    kEventAirspeedHoldOff = 66094,
    kEventMachHoldOff = 66097,
    // the engage panel's glideslope track carries its vertical reference with these four and
    // 66124 and 66036
    kEventGlideslopeTrack66102 = 66102,
    kEventGlideslopeTrack66103 = 66103,
    kEventLnavCoupled = 66106,
    // the heading selector of the engage panel left its coupled position; the heading held
    kEventHeadingSelectHold = 66107,
    kEventGlideslopeTrack66115 = 66115,
    kEventUnnamed66116 = 66116,
    kEventGlideslopeTrack66117 = 66117,
    kEventAltitudeTargetSet = 66124,  // feet
    kEventAntiCollisionToggle = 66239,
    kEventTaxiLightsToggle = 66240,
    kEventBatteryMasterToggle = 66241,
    kEventAlternatorMasterToggle = 66242,
    kEventThrottleQuadrantLeft = 66278,
    kEventThrottleQuadrantRight = 66279,
    kEventAvionicsMasterToggle = 66293,
    kEventEngine1Starter = 66300,
    kEventEngine2Starter = 66301,
    // the speed the go-around button gives the host in the air, knots
    kEventGoAroundSpeed = 66355,
    kEventGpsDrivesNav1Toggle = 66375,
    kEventLogoLightsToggle = 66376,
    kEventWingLightsToggle = 66378,
    kEventNavLightsToggle = 66379,
    kEventExitToggle = 66389,         // the host opens or closes its aircraft exit
    kEventGroundSpoilerSync = 66390,  // keeps host variable 866 in step with the ground spoiler flag
    kEventLandingLightsExtendToggle = 66391,
    kEventCom2MhzDown = 66436,
    kEventCom2MhzUp = 66437,
    kEventCom2KhzDown = 66438,
    kEventCom2KhzUp = 66440,
    kEventCom2Transfer = 66442,
    kEventTransponderThousandsDown = 66455,
    kEventTransponderHundredsDown = 66456,
    kEventTransponderTensDown = 66457,
    kEventTransponderUnitsDown = 66458,
    kEventAudioSelect874 = 66463,
    kEventAudioSelect875 = 66464,
    // split audio and a receiver: the value 1 on, 0 off
    kEventSplitAudioSet = 66466,
    kEventReceiver881Set = 66478,
};

// Sends a host key event; nothing happens while the host has not filled the import table.
void send_host_event(uint32_t event_id, uint32_t value = 0);

// Looks the named variable up by name and writes `value` to it; returns the id the host gave (-1
// for a name nobody registered, which takes no value; also while the host has not filled the
// import table).
int32_t publish_named_variable(const char* name, double value);

}  // namespace jet

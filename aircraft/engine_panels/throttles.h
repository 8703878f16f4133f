// The pedestal's control stand `throttles` (thrust, start, speed brake and flap levers, the
// stabiliser trim indicators, the parking brake and the fire control panel) and the three invisible
// drag strips laid over its levers: `throttles2` (thrust levers), `throttles3` (speed brake lever)
// and `throttles4` (flap handle).
//
// Reads: host variables 364 (battery master), 560 and 570 (start levers), 323 (parking brake), 103
// (autopilot), 329, 783 (elevator trim indicator), 569 (speed brake handle), 128 and 163 (thrust
// levers); the pedestal lighting gate, panel power, the lamp mode and test; the bottles' discharged
// flags and the fire handles' counters (fire_handles); speed_brake_marker and speed_brake_armed;
// aural_effects.trim_motion_count; flaps.flap_last_handle_detent; the 0x0BC0 trim mirror;
// sound_enabled.
// Writes: throttle_quadrant (all of it), the three fire handles (engines), engines.engine_1_starting
// and engine_2_starting (a start lever to cutoff clears them), speed_brake.speed_brake_lever and
// speed_brake_arm_request, fire_handles.fire_handle_counter (a handle pushed in early restarts it),
// aural_effects.throttle_sound_state (horn cutout) and trim_motion_count (counted down here).
//
// Bitmaps: throttles 8000..8073; throttles2 8080; throttles3 8081; throttles4 8082.
#pragma once

#include <cstdint>

#include "host/gauge.h"

namespace jet {

constexpr int32_t kThrottlesWidth = 542;
constexpr int32_t kThrottlesHeight = 640;
constexpr int32_t kThrustStripWidth = 223;
constexpr int32_t kThrustStripHeight = 368;
constexpr int32_t kSpeedBrakeStripWidth = 68;
constexpr int32_t kSpeedBrakeStripHeight = 228;
constexpr int32_t kFlapStripWidth = 52;
constexpr int32_t kFlapStripHeight = 327;

// Fire handle positions.
enum FireHandlePosition : uint8_t {
    kFireHandleIn = 0,
    kFireHandlePulled = 1,
    kFireHandleTurnedRight = 2,
    kFireHandleTurnedLeft = 3,
};

// The fire test switch positions are the values of fire_bell_state.
enum FireBellState : uint8_t {
    kOverheatTest = 0,
    kFireBellNormal = 1,
    kFireTest = 2,
};
constexpr uint8_t kTestCounterHeld = 16;

// `throttles` elements along the chain.
enum ThrottlesElement : int32_t {
    kThrottlesOverlayQuadrantLeft = 1,
    kThrottlesOverlayQuadrantRight = 2,
    kThrottlesOverlayFireLeft = 3,
    kThrottlesOverlayFireRight = 4,
    kThrottlesParkingBrakeLight = 5,
    kThrottlesStartLever1 = 6,
    kThrottlesStartLever2 = 7,
    kThrottlesTrimMotion = 8,
    kThrottlesLeftTrimUnlit = 9,
    kThrottlesLeftTrimLit = 10,
    kThrottlesRightTrimUnlit = 11,
    kThrottlesRightTrimLit = 12,
    kThrottlesSpeedBrakeLever = 13,
    kThrottlesFlapHandle = 14,
    kThrottlesThrustLever1 = 15,
    kThrottlesThrustLever2 = 16,
    kThrottlesThrustKnob1 = 17,
    kThrottlesThrustKnob2 = 18,
    kThrottlesParkingBrakeHandle = 19,
    kThrottlesDetectorSwitch1 = 20,
    kThrottlesDetectorSwitch2 = 21,
    kThrottlesWheelWell = 22,
    kThrottlesEngine1OverheatDim = 23,
    kThrottlesEngine1OverheatBright = 24,
    kThrottlesTestSwitch = 25,
    kThrottlesApuDetInopDim = 26,
    kThrottlesApuDetInopBright = 27,
    kThrottlesApuBottleDim = 28,
    kThrottlesApuBottleBright = 29,
    kThrottlesEngine2OverheatDim = 30,
    kThrottlesEngine2OverheatBright = 31,
    kThrottlesLeftBottleDim = 32,
    kThrottlesLeftBottleBright = 33,
    kThrottlesRightBottleDim = 34,
    kThrottlesRightBottleBright = 35,
    kThrottlesLeftBottleTest = 36,
    kThrottlesRightBottleTest = 37,
    kThrottlesApuBottleTest = 38,
    kThrottlesEngine1HandleUnlit = 39,
    kThrottlesEngine1HandleLit = 40,
    kThrottlesApuHandleUnlit = 41,
    kThrottlesApuHandleLit = 42,
    kThrottlesEngine2HandleUnlit = 43,
    kThrottlesEngine2HandleLit = 44,
    kThrottlesStabTrimCutout = 45,
    kThrottlesAutopilotTrimCutout = 46,
    kThrottlesElementCount = 47,
};

// `throttles` mouse boxes, in table order.
enum ThrottlesMouseArea : int32_t {
    kThrottlesAreaPanelWindow = 0,
    kThrottlesAreaParkingBrake = 1,
    kThrottlesAreaStartLever1 = 2,
    kThrottlesAreaStartLever2 = 3,
    kThrottlesAreaDetector1 = 4,
    kThrottlesAreaDetector2 = 5,
    kThrottlesAreaOverheatTest = 6,
    kThrottlesAreaFireTest = 7,
    kThrottlesAreaStabTrimCutout = 8,
    kThrottlesAreaAutopilotTrimCutout = 9,
    kThrottlesAreaEngine1Pull = 10,
    kThrottlesAreaApuPull = 11,
    kThrottlesAreaEngine2Pull = 12,
    kThrottlesAreaEngine1Left = 13,
    kThrottlesAreaApuLeft = 14,
    kThrottlesAreaEngine2Left = 15,
    kThrottlesAreaEngine1Right = 16,
    kThrottlesAreaApuRight = 17,
    kThrottlesAreaEngine2Right = 18,
    kThrottlesAreaHornCutout = 19,
    kThrottlesAreaBottleTest = 20,
    kThrottlesAreaCount = 21,
};

// The drag strips' mapping: the pointer's height y in a strip of height `image_height` (its first
// image) to a lever value 0..16384, (H - y) x 16384 / (H + y). The lower half of the strip covers
// only the first third of the range. A pointer above or below the strip counts as at its edge; a
// strip without a height gives no value (false).
bool strip_lever_value(int32_t image_height, int32_t y, double& value);

extern gauge::GaugeHeader throttles_gauge;
extern gauge::GaugeHeader throttles2_gauge;
extern gauge::GaugeHeader throttles3_gauge;
extern gauge::GaugeHeader throttles4_gauge;
void throttles_gauge_callback(gauge::GaugeHeader* gauge, int32_t service, uintptr_t extra);
void throttles2_gauge_callback(gauge::GaugeHeader* gauge, int32_t service, uintptr_t extra);
void throttles3_gauge_callback(gauge::GaugeHeader* gauge, int32_t service, uintptr_t extra);
void throttles4_gauge_callback(gauge::GaugeHeader* gauge, int32_t service, uintptr_t extra);

}  // namespace jet

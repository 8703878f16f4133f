// The flap position indicator `flap`, the gear warning lights `gear_lights`, the gear position
// lines `ldg_gear` and the speed brake lights `sb_lights`.
//
// Reads: the host's flap (329), gear (333), thrust lever (128, 163), spoiler (325, 326), on-ground
// (60) and 745 values; flaps.flaps_frozen / flap_target_detent, speed_brake.speed_brake_armed /
// speed_brake_marker / speed_brake_auto_enable, frame.autobrake_counter, air.ground_speed_kt,
// mirrors.fsuipc_out_32f8 (bit 0: no hydraulic source for the flaps), electrical.bus_3_volts and
// the lamp power, the lamp mode, sound_enabled.
// Writes: key_hooks.flap_extend_request / flap_retract_request (the flap model steps the handle),
// speed_brake.speed_brake_deploy_ready / speed_brake_stow_request (computed at every pre-update of
// `sb_lights`, acted on by the speed brake model), speed_brake_arm_request and speed_brake_lever
// (the `sb_lights` click), aural_effects.throttle_sound_state (the `gear_lights` click).
//
// Bitmaps: flap 4300, 4301; gear_lights 4310..4314; ldg_gear 4320; sb_lights 4330..4334.
#pragma once

#include <cstdint>

#include "host/gauge.h"

namespace jet {

// ---------------------------------------------------------------- flap
constexpr int32_t kFlapWidth = 200;
constexpr int32_t kFlapHeight = 200;
constexpr uint8_t kFlapMotorLoopAt = 12;  // updates of motion before the motor's loop starts

// The flap needle and the flap motor sounds.
struct FlapIndicatorState {
    double shown_flap_position = 0.0;
    double held_flap_position = 0.0;  // the indication frozen while the flaps cannot move
    int32_t flap_hold = 0;
    double previous_host_flaps = 0.0;  // the host's flap value at the last pre-draw
    uint8_t flap_motor_counter = 0;    // updates of continuous motion, 0..14
    uint32_t flap_motor_loop = 0;      // the running "FlapMotorCont" sound
    uint8_t flap_motor_loop_running = 0;
};
extern FlapIndicatorState flap_indicator;

enum FlapMouseArea : int32_t {
    kFlapAreaRetract = 0,
    kFlapAreaExtend = 1,
};

extern gauge::GaugeHeader flap_gauge;
void flap_gauge_callback(gauge::GaugeHeader* gauge, int32_t service, uintptr_t extra);

// ---------------------------------------------------------------- gear_lights, ldg_gear
constexpr int32_t kGearLightsWidth = 30;
constexpr int32_t kGearLightsHeight = 46;
constexpr int32_t kLdgGearWidth = 200;
constexpr int32_t kLdgGearHeight = 98;
constexpr uint16_t kGearLinesShownUpdates = 540;
constexpr int32_t kGearDown = 16383;

enum GearLightsElement : int32_t {
    kGearGreenDim = 1,
    kGearRedDim = 2,
    kGearGreenBright = 3,
    kGearRedBright = 4,
};

// The three gears of `ldg_gear` in element order, and the FSUIPC copies in offset order.
enum Gear : int32_t { kNoseGear = 0, kLeftGear = 1, kRightGear = 2 };
enum GearWord : int32_t { kGearHandleWord = 0, kNoseGearWord = 1, kRightGearWord = 2, kLeftGearWord = 3 };
// Elements of one gear's lines, from its first element (1 nose, 5 left, 9 right).
enum GearLine : int32_t { kUpperLit = 0, kUpperUnlit = 1, kLowerLit = 2, kLowerUnlit = 3 };
constexpr int32_t kLdgGearElements = 13;

struct GearIndicatorState {
    // handle (0x0BE8), nose (0x0BEC), right (0x0BF0), left (0x0BF4): 0 up .. 16383 down and locked
    int32_t gear_words[4] = {};
    int32_t gear_handle_copy = 0;
    uint16_t gear_light_counter = 0;  // updates since the handle last changed, held at 540
    int32_t gear_disagree = 0;
    int32_t gear_lights_always_on = 0;
};
extern GearIndicatorState gear_indicator;

extern gauge::GaugeHeader gear_lights_gauge;
void gear_lights_gauge_callback(gauge::GaugeHeader* gauge, int32_t service, uintptr_t extra);
extern gauge::GaugeHeader ldg_gear_gauge;
void ldg_gear_gauge_callback(gauge::GaugeHeader* gauge, int32_t service, uintptr_t extra);

// ---------------------------------------------------------------- sb_lights
constexpr int32_t kSbLightsWidth = 51;
constexpr int32_t kSbLightsHeight = 50;

enum SbLightsElement : int32_t {
    kArmedBright = 1,
    kArmedDim = 2,
    kDoNotArmDim = 3,
    kDoNotArmBright = 4,
};

extern gauge::GaugeHeader sb_lights_gauge;
void sb_lights_gauge_callback(gauge::GaugeHeader* gauge, int32_t service, uintptr_t extra);

}  // namespace jet

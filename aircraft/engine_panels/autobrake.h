// The autobrake selector panel `autobrake` (RTO, OFF, MIN, MED, MAX; the antiskid switches INBD and
// OUTBD; the autobrake INOP light), which is also the autobrake itself, and the two ANTI SKID INOP
// lights `antiskid`.
//
// At every pre-draw the autobrake decides whether to brake, ramps the host's toe brakes (FSUIPC
// 0x0BC4 and 0x0BC6, 0..16383) towards the selected level against the host's current values, and
// releases them (0x0BC4 and the external brake bytes 0x0C00) once disarmed.
//
// When it may brake: landing braking is armed once the aircraft has been in the air for 27 updates
// (frame.autobrake_counter reaching 54) and ends with a disarm; the brakes are worked only after
// 27 updates on the ground (frame.autobrake_ground_counter above 53), so a landing brakes after
// touchdown and never in the air, and a rejected takeoff brakes on the runway. MIN, MED and MAX all
// need landing braking armed and the nose down on the ground.
//
// Reads: the host's 322, on-ground (60), ground speed (61), thrust levers (128, 163), parking brake
// (323) and gear positions (333, 334); mirrors.fsuipc_in_0578 (pitch), fsuipc_in_0bc4 and
// fsuipc_in_0bc6 (the host's brakes); air.on_ground / ground_speed_kt / ext_brake_command_present /
// ext_brake_applied_high; external_brakes.brake_command_counter; frame.autobrake_counter /
// autobrake_ground_counter; hydraulics.hydraulic_pressure (system B); the lamp mode and test, the
// panel power.
//
// Bitmaps: autobrake 4340 (panel), 4341/4342 (INOP dim, bright), 4343..4347 (selector RTO..MAX),
// 4348/4349 (INBD off, on), 4350/4351 (OUTBD off, on); antiskid 4360 (plate), 4361/4362 (INBD,
// OUTBD INOP).
#pragma once

#include <cstdint>

#include "host/gauge.h"

namespace jet {

enum AutobrakeSelector : int32_t {
    kAutobrakeRto = 0,
    kAutobrakeOff = 1,
    kAutobrakeMin = 2,
    kAutobrakeMed = 3,
    kAutobrakeMax = 4,
};

struct AutobrakeState {
    int32_t autobrake_selector = kAutobrakeOff;  // set to OFF at every pre-install
    int32_t autobrake_disarmed = 0;              // lights INOP
    int32_t autobrake_disarm_request = 0;        // carried out at the next pre-draw
    int32_t autobrake_landing_armed = 0;         // landing braking may start
    int32_t autobrake_rto_active = 0;            // RTO selected and possible
    int32_t autobrake_rto_thrust_idle = 0;       // both thrust levers reached idle above 50 kt
    int32_t autobrake_rto_disarmed = 0;
    int32_t autobrake_nose_down = 0;        // pitch value at least 1 on the ground
    uint8_t autobrake_ramp_counter = 0;     // pre-draws of braking since the last disarm, held at 24
    int32_t autobrake_release_pending = 0;  // the brakes are to be zeroed
    uint16_t autobrake_left_brake = 0;      // written to 0x0BC4
    uint16_t autobrake_right_brake = 0;     // written to 0x0BC6
    uint8_t autobrake_lamp_counter = 25;    // INOP lit while below 25 (the lamp check)
    int32_t antiskid_inboard_switch = 1;    // 1 on
    int32_t antiskid_outboard_switch = 1;
};
extern AutobrakeState autobrake;

// The ANTI SKID INOP lights' look at the parking brake: host 323 sampled on alternate pre-draws; a
// change restarts the transient count, during which both lights show with the gear down.
struct AntiskidState {
    int32_t antiskid_sample_toggle = 0;
    int32_t antiskid_samples[2] = {};
    uint8_t antiskid_transient_counter = 18;  // 0..18
};
extern AntiskidState antiskid;

enum AutobrakeElement : int32_t {
    kAutobrakeInopDim = 1,
    kAutobrakeInopBright = 2,
    kAutobrakeSelectorKnob = 3,
    kAutobrakeInboardSwitch = 4,
    kAutobrakeOutboardSwitch = 5,
};
enum AutobrakeMouseArea : int32_t {
    kAutobrakeAreaSelectorDown = 0,
    kAutobrakeAreaSelectorUp = 1,
    kAutobrakeAreaInboard = 2,
    kAutobrakeAreaBoth = 3,
    kAutobrakeAreaOutboard = 4,
};
enum AntiskidElement : int32_t {
    kAntiskidInboardInop = 1,
    kAntiskidOutboardInop = 2,
};

constexpr int32_t kAutobrakeWidth = 104;
constexpr int32_t kAutobrakeHeight = 270;
constexpr int32_t kAntiskidWidth = 102;
constexpr int32_t kAntiskidHeight = 26;

extern gauge::GaugeHeader autobrake_gauge;
void autobrake_gauge_callback(gauge::GaugeHeader* gauge, int32_t service, uintptr_t extra);
extern gauge::GaugeHeader antiskid_gauge;
void antiskid_gauge_callback(gauge::GaugeHeader* gauge, int32_t service, uintptr_t extra);

}  // namespace jet

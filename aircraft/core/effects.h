// The `effects` gauge: the cockpit's warning and sound brain.
//
// At every pre-update it decides whether cockpit sounds may play at all (`sound_enabled`, from the
// host's state words, pause and slew) and pauses or resumes the four sound streams to match; it
// sets `global_display_gate`; it drives the PULL UP and BELOW G/S P-INHIBIT lamps with their
// aurals and their test sequence; it plays the radio altitude callouts, the minimums calls and the
// takeoff speed calls; it runs the warning and system loops and the one-shot sounds of the parking
// brake, reversers, gear handle and engine stall; it watches the stabiliser trim and switches the
// host's engine smoke on and off.
//
// While sounds are disabled the streams stay paused (they are told when the state changes, not again
// at every update) and no cue or loop starts or stops; the lamps,
// the trim watch, the smoke events and the test sequence go on. A loop counts as playing only once
// the engine gave it a sound handle, so a loop asked for before the streams exist starts as soon
// as they do.
//
// Reads: host variables 15, 41, 60, 61, 67, 74, 103, 128, 163, 323, 326, 327, 329, 331, 364, 614,
// 633, 652 and 783; mirrors (0x8320, 0x0B20, 0x0264, 0x05DC, 0x115E); air (vertical speed,
// indicated airspeed, on_ground, radio_height_ft); frame.frame_phase; options (no_80_knots_call,
// no_vspeed_calls); display_gates (lamp_mode, lamp_test); radio_altimeter.decision_height_setting;
// airspeed_indicator.speed_bugs; throttle_quadrant; wipers; pressurisation.packs_running;
// autopilot_engage; sp177.sp177_installed; the volume settings and streams.
// Writes: sound_enabled, display_gates.global_display_gate, aural_effects,
// caution_lights.out_of_trim_counter (caution.h), its own EffectsState.
//
// Bitmaps: 640 (plate), 643/644 BELOW G/S dim and bright, 647/648 PULL UP dim and bright.
#pragma once

#include <cstdint>

#include "host/gauge.h"

namespace jet {

// One loop: started once with its kept sound handle, stopped by it.
struct LoopSound {
    uint8_t playing = 0;
    uint32_t sound = 0;
};

// Two samples of a value taken on alternate updates (or in two phases of a cycle).
template <class T>
struct SamplePair {
    T first = 0;
    T second = 0;
};

enum EffectsCallout : int32_t {
    kCallout2500 = 0,
    kCallout1000,
    kCallout500,
    kCallout100,
    kCallout50,
    kCallout40,
    kCallout30,
    kCallout20,
    kCallout10,
    kCalloutMinimums,
    kCalloutApproachingMinimums,
    kCalloutCount,
};

enum TakeoffCall : int32_t {
    kTakeoffCall80Knots = 0,
    kTakeoffCallV1,
    kTakeoffCallRotate,
    kTakeoffCallCount,
};

enum WiperLoop : int32_t { kWiperLoopCount = 4 };

struct EffectsState {
    uint16_t gpws_test_hold_counter = 18;  // updates since the test button was last seen held
    // 1 = already called, 0 = armed: the radio altitude callouts, minimums, approaching minimums
    int32_t callout_done[kCalloutCount] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    int32_t takeoff_call_done[kTakeoffCallCount] = {1, 1, 1};  // 80 knots, V1, rotate
    uint16_t trim_sound_start_counter = 64;                    // updates since the gauge's pre-install, to 64
    uint16_t trim_sample_phase = 0;                            // 0..4
    double trim_change = 0.0;              // difference of the last two elevator trim samples
    uint32_t trim_stop_counter = 9;        // updates since the trim last moved, to 10
    uint32_t stall_pattern_counter = 0;    // 0..180
    int32_t wiper_park_pending = 0;        // the wipers have run since the last park sound
    uint16_t reverser_sample_phase = 0;    // 0..4
    uint8_t park_brake_sample_toggle = 0;  // which sample this update takes
    uint8_t gear_handle_sample_toggle = 0;
    // The pause state the streams were last given (-1 none yet) and the panel stream it went to:
    // the streams hear of a change once, and new streams hear the state once.
    int32_t streams_pause_sent = -1;
    uint32_t streams_pause_sent_to = 0;
    SamplePair<double> trim_samples;
    SamplePair<double> reverser_samples;  // thrust lever 2
    SamplePair<int32_t> park_brake_samples;
    SamplePair<int32_t> gear_handle_samples;
    LoopSound trim_loop;
    LoopSound takeoff_config_loop;
    LoopSound gear_horn_loop;
    LoopSound tone_400hz_loop;
    LoopSound fire_bell_loop;
    LoopSound air_conditioning_loop;
    LoopSound wiper_loops[kWiperLoopCount];
};
extern EffectsState effects;

// ---------------------------------------------------------------- gauge `effects`
constexpr int32_t kEffectsWidth = 34;
constexpr int32_t kEffectsHeight = 40;

enum EffectsElementIndex : int32_t {
    kEffectsPlate = 0,
    kBelowGlideslopeBright = 1,
    kBelowGlideslopeDim = 2,
    kPullUpDim = 3,
    kPullUpBright = 4,
    kEffectsElementCount = 5,
};

enum EffectsMouseIndex : int32_t {
    kGpwsTestArea = 0,
    kGlideslopeCancelArea = 1,
    kEffectsMouseCount = 2,
};

extern gauge::GaugeHeader effects_gauge;
// Pre-install: restarts the trim sound's start counter. Pre-update: the whole frame of effects.
void effects_gauge_callback(gauge::GaugeHeader* gauge, int32_t service, uintptr_t extra);
// The GPWS test button (its area repeats while held): the test runs on while it is held.
int32_t gpws_test_click(const gauge::PixPoint* point, uint32_t event);
// The BELOW G/S button: cancels the below-glideslope alert until the aircraft climbs.
int32_t glideslope_cancel_click(const gauge::PixPoint* point, uint32_t event);

}  // namespace jet

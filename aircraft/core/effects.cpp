// The `effects` gauge: sound gating, the GPWS lamps and aurals, callouts, loops and one-shot cues.
#include "aircraft/core/effects.h"

#include <cmath>

#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/audio.h"
#include "aircraft/core/convert.h"
#include "aircraft/core/host_link.h"
#include "aircraft/engine_panels/caution.h"
#include "aircraft/engine_panels/lamps.h"

namespace jet {

// What the gauge remembers between updates: latches of calls already made, counters, sample pairs
// and loop handles. The steps below run from effects_pre_update and share it with aural_effects;
// the pre-install call and the test click each reset one counter in it.
EffectsState effects;

namespace {

// Host variables the gauge refreshes at every pre-update (three of them only for the gauges that
// follow it in the frame).
constexpr HostVar kRefreshed[] = {
    HostVar::kRadioHeightMetres, HostVar::kGearHandle,        HostVar::kGlideslopeDeviation,
    HostVar::kGroundSpeed,       HostVar::kOnGround,          HostVar::kElevatorTrim,
    HostVar::kEngine1Thrust,     HostVar::kEngine2Thrust,     HostVar::kThrottle1Lever,
    HostVar::kThrottle2Lever,    HostVar::kTrailingEdgeFlaps, HostVar::kSpoilersPosition,
    HostVar::kUnnamed327,        HostVar::kParkingBrake,      HostVar::kAutopilotEngaged,
    HostVar::kSmokeOn,           HostVar::kAltitudeFeet,      HostVar::kUnnamed67,
    HostVar::kBatteryMaster,     HostVar::kUnnamed324,        HostVar::kEngine1N2Percent,
    HostVar::kEngine2N2Percent,
};

constexpr uint16_t kCycleTop = 40;
constexpr uint16_t kTestCounterTop = 1000;
constexpr uint16_t kTestHoldUpdates = 18;
// Below kTestHoldUpdates on purpose: at rest the hold counter goes 16, 17, 18 and back to 16,
// which lets the test counter run 0, 1, 2 and no further.
constexpr uint16_t kTestHoldRestart = 16;
constexpr uint16_t kTrimStartUpdates = 64;
constexpr uint32_t kTrimStopUpdates = 9;
constexpr double kTrimMoving = 0.001;
constexpr uint8_t kTrimMotionCount = 6;
constexpr uint32_t kStallPatternTop = 180;
constexpr uint8_t kWiperPhase = 14;

constexpr double kGearDown = 16383.0;
constexpr double kParkBrakeSet = 32767.0;

// GPWS envelopes: radio heights in metres, vertical speeds in ft/min.
constexpr double kPullUpLowHeight = 305.0;
constexpr double kPullUpHighHeight = 763.0;
constexpr double kSinkRateLimit = -5000.0;
constexpr double kLowSinkCeiling = 50.0;
constexpr double kGlideslopeLowDeviation = -55.0;
constexpr double kGlideslopeFloor = 20.0;

// The test sequence: PULL UP inside each window, its aural at the listed positions; BELOW G/S
// strictly between 3 and 25, its aural at 5.
struct TestWindow {
    // Both bounds are exclusive: {50, 60} lights the lamp at 51 to 59.
    uint16_t after;
    uint16_t before;
};
constexpr TestWindow kPullUpTestWindows[] = {{50, 60},   {70, 80},   {90, 100}, {110, 120},
                                             {130, 140}, {150, 160}, {170, 180}};
// Each position is the first one inside a window, every second window in turn. A position outside
// the windows would stay silent, since pull_up looks at this list only within a window.
constexpr uint16_t kPullUpTestAurals[] = {51, 91, 131, 171};
// Must stay at 2 or more, the highest value the test counter reaches at rest; otherwise the lamp
// would light without a test.
constexpr uint16_t kGlideslopeTestAfter = 3;
constexpr uint16_t kGlideslopeTestBefore = 25;
constexpr uint16_t kGlideslopeTestAural = 5;

// Radio altitude callouts: trigger below and re-arm above, metres of host variable 614.
struct CalloutRow {
    // The gap between the two heights keeps a call from repeating when the height wavers. The 50
    // call sounds below 17.25 and cannot sound again until the height has been above 30.6.
    const char* cue;
    double trigger;
    double rearm;
};
constexpr CalloutRow kCallouts[] = {
    {"zk732_2500", 764.0, 917.0}, {"zk732_1000", 310.0, 397.0}, {"zk732_500", 155.0, 229.0},
    {"zk732_100", 32.5, 61.0},    {"zk732_50", 17.25, 30.6},    {"zk732_40", 13.2, 30.6},
    {"zk732_30", 11.15, 30.6},    {"zk732_20", 8.1, 30.6},      {"zk732_10", 5.05, 30.6},
};
// A row's position is also its index in callout_done, and the two minimums calls take the indices
// after the table. A new row therefore needs kCalloutMinimums raised with it.
static_assert(sizeof(kCallouts) / sizeof(kCallouts[0]) == kCalloutMinimums);
constexpr double kApproachingMinimumsMargin = 110.0;  // feet
constexpr double kMinimumsRearmMargin = 500.0;        // feet above the decision height
constexpr double kMinimumsRearmClimb = 500.0;         // ft/min

constexpr double kTakeoffCallSpeed = 80.0;  // knots
constexpr double kTakeoffRearmSpeed = 50.0;

constexpr const char* kWiperCues[kWiperLoopCount] = {"zk732_wipers_1", "zk732_wipers_2", "zk732_wipers_3",
                                                     "zk732_wipers_4"};
constexpr uint32_t kStallCounts[] = {10, 20, 30, 40, 50, 55, 80};

constexpr int32_t kStopLoop = 1;
constexpr int32_t kStopWiper = 0;

double hv(HostVar var) {
    return host_value(var);
}

// ---------------------------------------------------------------- cues
// A one-shot cue of the table on its own stream while sounds are enabled.
void play_once(const char* cue) {
    play_table_cue(cue);
}

// A table cue on another stream than its row's, while sounds are enabled.
void play_on_stream(const char* cue, int32_t stream) {
    if (sound_enabled == 0) return;
    if (const CueRow* row = find_cue(cue); row != nullptr) play_cue(stream, cue, *row->volume);
}

// Starts a loop unless it plays. The loop counts as playing only with a sound handle: before the
// streams exist the engine gives none, and the loop is asked for again at the next update.
void start_loop(LoopSound& loop, const char* cue) {
    if (loop.playing != 0) return;
    const CueRow* row = find_cue(cue);
    if (row == nullptr || audio_streams[row->stream] == 0) return;
    const uint32_t sound = play_cue(row->stream, cue, *row->volume);
    if (sound == 0) return;
    loop.playing = 1;
    loop.sound = sound;
}

// Does nothing for a loop that is not playing, so callers may ask on every update. Clearing the
// handle keeps a later stop from reaching a sound that has already ended.
void stop_loop(LoopSound& loop, int32_t flag) {
    if (loop.playing == 0) return;
    stop_cue(loop.sound, flag);
    loop.playing = 0;
    loop.sound = 0;
}

// Takes a condition as it stands on each update; the `playing` mark turns it into one start when
// it becomes true and one stop when it becomes false.
void run_loop(LoopSound& loop, const char* cue, bool condition) {
    if (condition) {
        start_loop(loop, cue);
    } else {
        stop_loop(loop, kStopLoop);
    }
}

// ---------------------------------------------------------------- lamps
// The lit state of one lamp's two copies by the lamp mode (TEST leaves both as they are).
void light_pair(const ElementList& chain, int32_t dim, int32_t bright) {
    const uint8_t mode = display_gates.lamp_mode;
    if (mode == kLampModeDim) {
        show_element(chain, dim);
        hide_element(chain, bright);
    } else if (mode == kLampModeBright) {
        show_element(chain, bright);
        hide_element(chain, dim);
    }
}

// Of the 41 updates in a cycle, 1 to 10 and 21 to 28 are lit; 0, 11 to 20 and 29 to 40 are dark.
// The first lit update, 1, is also the one on which the aurals start.
bool flash_lit(uint16_t cycle) {
    return (cycle >= 1 && cycle <= 10) || (cycle >= 21 && cycle <= 28);
}

void flash_pull_up(const ElementList& chain) {
    if (flash_lit(aural_effects.effects_cycle_counter)) {
        light_pair(chain, kPullUpDim, kPullUpBright);
    } else {
        hide_element(chain, kPullUpDim);
        hide_element(chain, kPullUpBright);
    }
}

bool in_pull_up_test_window(uint16_t test) {
    for (const TestWindow& w : kPullUpTestWindows)
        if (test > w.after && test < w.before) return true;
    return false;
}

bool at_pull_up_test_aural(uint16_t test) {
    for (uint16_t p : kPullUpTestAurals)
        if (test == p) return true;
    return false;
}

// The first branch that holds decides, so a real warning outranks the test sequence, and that
// outranks the lamp test. `height` is in metres and `vs` in ft/min.
void pull_up(const ElementList& chain, double gear, double height, double vs) {
    const uint16_t cycle = aural_effects.effects_cycle_counter;
    const uint16_t test = aural_effects.gpws_test_counter;
    // The low envelope needs the gear not fully down: 200 m at -800 ft/min falls here. Sinking
    // faster than 5000 ft/min goes to the next branch, which ignores the gear and reaches up to
    // 763 m, so 600 m at -5500 warns even with the gear down.
    if (gear < kGearDown && height < kPullUpLowHeight && vs >= kSinkRateLimit && vs < kLowSinkCeiling) {
        flash_pull_up(chain);
        // This case plays on the panel stream, the next one on the stream of the cue's own row.
        // Either way the aural is asked for once per 41-update cycle.
        if (cycle == 1) play_on_stream("zk732_pull_up", kPanelStream);
    } else if (height < kPullUpHighHeight && vs < kSinkRateLimit) {
        flash_pull_up(chain);
        if (cycle == 1) play_once("zk732_pull_up");
    } else if (in_pull_up_test_window(test)) {
        show_element(chain, kPullUpBright);
        if (at_pull_up_test_aural(test)) play_once("zk732_pull_up");
    } else if (display_gates.lamp_test != 0) {
        show_element(chain, kPullUpBright);
    } else {
        hide_element(chain, kPullUpDim);
        hide_element(chain, kPullUpBright);
    }
}

void below_glideslope(const ElementList& chain, double gear, double height) {
    AuralEffectsState& a = aural_effects;
    // The gear needs only to have left the up position here, while pull_up warns until it is fully
    // down, so both lamps can be lit during gear travel.
    const bool alert = hv(HostVar::kGlideslopeDeviation) < kGlideslopeLowDeviation &&
                       height > kGlideslopeFloor && height < kPullUpLowHeight && gear > 0.0 &&
                       a.glideslope_cancelled == 0;
    // The test does not look at glideslope_cancelled, so a cancelled warning can still be tested.
    const bool testing =
        a.gpws_test_counter > kGlideslopeTestAfter && a.gpws_test_counter < kGlideslopeTestBefore;
    if (alert || testing) {
        light_pair(chain, kBelowGlideslopeDim, kBelowGlideslopeBright);
        // The real aural needs the test counter at 0. At rest that counter runs 0, 1, 2 against a
        // 41-update cycle, so the two meet once in 123 updates, on every third cycle.
        if ((a.effects_cycle_counter == 1 && a.gpws_test_counter == 0) ||
            a.gpws_test_counter == kGlideslopeTestAural)
            play_once("zk732_glideslope");
    } else if (display_gates.lamp_test != 0) {
        show_element(chain, kBelowGlideslopeBright);
    } else {
        hide_element(chain, kBelowGlideslopeBright);
        hide_element(chain, kBelowGlideslopeDim);
    }
}

// ---------------------------------------------------------------- watches
void sample_trim() {
    EffectsState& e = effects;
    // The phase runs 0 to 4, so each of the two samples is renewed every fifth update.
    e.trim_sample_phase = e.trim_sample_phase < 4 ? static_cast<uint16_t>(e.trim_sample_phase + 1) : 0;
    if (e.trim_sample_phase == 2) e.trim_samples.first = hv(HostVar::kElevatorTrim);
    if (e.trim_sample_phase == 1) e.trim_samples.second = hv(HostVar::kElevatorTrim);
    if (e.trim_samples.first != e.trim_samples.second) {
        aural_effects.trim_motion_count = kTrimMotionCount;
        // The span and sign depend on the phase. With trim rising 0.002 per update, phase 1 gives
        // 0.008, the four updates since the last phase 2; from phase 2 it is -0.002 until the next
        // phase 1. The readers here therefore use only its size or whether it is zero.
        e.trim_change = e.trim_samples.second - e.trim_samples.first;
    } else {
        e.trim_change = 0.0;
    }
    if (autopilot_engage.ap_paddle_1 != 0 && std::fabs(e.trim_change) > kTrimMoving)
        caution_lights.out_of_trim_counter = 0;
}

// Compares the wanted state with the one the host reports and sends an event only where they
// differ. Smoke switched on by other means is thus switched off again when the thrust and altitude
// conditions do not hold.
void engine_smoke() {
    const bool smoke = hv(HostVar::kEngine2Thrust) > 7000.0 && hv(HostVar::kAltitudeFeet) < 10000.0;
    const bool host_smoke = hv(HostVar::kSmokeOn) != 0.0;
    if (smoke && !host_smoke) send_host_event(kEventSmokeOn, 0);
    if (!smoke && host_smoke) send_host_event(kEventSmokeOff, 0);
}

// ---------------------------------------------------------------- sound steps
void callouts() {
    EffectsState& e = effects;
    const double vs = air.vertical_speed_fpm;
    const double height_m = hv(HostVar::kRadioHeightMetres);
    for (int k = 0; k < kCalloutMinimums; ++k) {
        // Each row is judged alone, so a descent first seen at 30 m with nothing called yet asks
        // for the 2500, 1000, 500 and 100 calls in one update.
        if (vs < 0.0 && e.callout_done[k] == 0 && height_m < kCallouts[k].trigger) {
            play_once(kCallouts[k].cue);
            e.callout_done[k] = 1;
        }
        if (e.callout_done[k] != 0 && height_m > kCallouts[k].rearm) e.callout_done[k] = 0;
    }
    const double dh = radio_altimeter.decision_height_setting;
    const double rh = air.radio_height_ft;
    // With a decision height of 200 ft both calls re-arm only above 700 ft while climbing faster
    // than 500 ft/min, so levelling off near the minimums does not repeat them.
    const bool rearm = rh > dh + kMinimumsRearmMargin && vs > kMinimumsRearmClimb;
    const struct {
        int index;
        const char* cue;
        double margin;
    } calls[] = {{kCalloutMinimums, "zk732_minimums", 0.0},
                 {kCalloutApproachingMinimums, "zk732_app_min", kApproachingMinimumsMargin}};
    for (const auto& c : calls) {
        int32_t& done = e.callout_done[c.index];
        // With a setting of 200 ft, approaching minimums sounds below 310 ft and minimums below
        // 200 ft. A setting of 0 turns both off.
        if (dh + c.margin > rh && vs < 0.0 && done == 0 && dh > 0.0) {
            play_once(c.cue);
            done = 1;
        }
        if (rearm && done != 0) done = 0;
    }
}

void takeoff_calls(bool ground) {
    EffectsState& e = effects;
    const double ias = air.indicated_airspeed;
    const struct {
        double speed;
        int32_t silenced;
        const char* cue;
    } calls[kTakeoffCallCount] = {
        {kTakeoffCallSpeed, options.no_80_knots_call, "zk732_eighty_knots"},
        {static_cast<double>(airspeed_indicator.speed_bugs[0]), options.no_vspeed_calls, "zk732_vee_one"},
        {static_cast<double>(airspeed_indicator.speed_bugs[1]), options.no_vspeed_calls, "zk732_rotate"},
    };
    for (int k = 0; k < kTakeoffCallCount; ++k) {
        // A silenced call is not marked as done, so it can still sound if its option is cleared
        // during the roll.
        if (ias > calls[k].speed && e.takeoff_call_done[k] == 0 && calls[k].silenced == 0) {
            // Passing the speed in the air marks the call as done without a sound. A landing at
            // 130 knots thus stays quiet, and slowing below 50 knots on the ground arms the calls
            // for the next takeoff.
            if (ground) play_once(calls[k].cue);
            e.takeoff_call_done[k] = 1;
        }
        if (ias < kTakeoffRearmSpeed && ground) e.takeoff_call_done[k] = 0;
    }
}

void trim_loop() {
    EffectsState& e = effects;
    // Counts to 10, then alternates between 9 and 10. The stop test below asks for exactly 9,
    // which therefore comes round again on every second update.
    e.trim_stop_counter = e.trim_stop_counter > kTrimStopUpdates ? kTrimStopUpdates : e.trim_stop_counter + 1;
    const bool watching =
        e.trim_change != 0.0 && autopilot_engage.ap_paddle_1 == 0 && autopilot_engage.ap_paddle_2 == 0 &&
        e.trim_sound_start_counter >= kTrimStartUpdates && throttle_quadrant.stab_trim_cutout_switch == 0;
    // A change too small to count as motion neither starts nor stops the loop. Once the trim
    // rests, the counter climbs from 0, and the loop ends about nine updates after the last
    // motion, which bridges short pauses.
    if (watching) {
        if (std::fabs(e.trim_change) > kTrimMoving) {
            e.trim_stop_counter = 0;
            // With the sp177 fitted and the autopilot engaged no new loop starts, but the motion
            // has already reset the stop counter.
            if (sp177.sp177_installed == 0 || hv(HostVar::kAutopilotEngaged) == 0.0)
                start_loop(e.trim_loop, "zk732_trim_down");
        }
    } else if (e.trim_stop_counter == kTrimStopUpdates) {
        stop_loop(e.trim_loop, kStopLoop);
    }
}

void warning_loops(bool ground, double gear, double flaps) {
    EffectsState& e = effects;
    const double thrust_1 = hv(HostVar::kEngine1Thrust);
    const double lever_1 = hv(HostVar::kThrottle1Lever);
    const double lever_2 = hv(HostVar::kThrottle2Lever);
    const double trim = hv(HostVar::kElevatorTrim);
    const double spoilers = hv(HostVar::kSpoilersPosition);
    // Needs engine 1 thrust above 5300 and its lever off zero; then any one setting out of range
    // is enough: flaps outside 409 to 10240, spoilers above 250, or trim outside -0.2441 to
    // 0.06789.
    const bool takeoff_config =
        ground && thrust_1 > 5300.0 && lever_1 != 0.0 &&
        (flaps < 409.0 || flaps > 10240.0 || spoilers > 250.0 || trim < -0.2441 || trim > 0.06789);
    run_loop(e.takeoff_config_loop, "zk732_takeoff_config", takeoff_config);

    const bool lever_back = lever_1 < 2000.0 || lever_2 < 2000.0;
    // Only the first of the three cases can be silenced, by throttle_sound_state at 0. The last
    // one, flaps beyond 10240 with the gear up, sounds whatever the levers and whether or not the
    // aircraft is on the ground.
    const bool horn =
        (!ground && lever_back && flaps > 0.0 && gear == 0.0 && aural_effects.throttle_sound_state != 0) ||
        (!ground && spoilers > 5.0 && hv(HostVar::kUnnamed327) > 5.0 && flaps > 0.0) ||
        (flaps > 10240.0 && gear == 0.0);
    run_loop(e.gear_horn_loop, "zk732_continuous_horn", horn);
    // Ends a silencing once the gear leaves up, the flaps are fully in or lever 1 is advanced. It
    // stands after the horn test, so the horn can return on the next update at the earliest.
    if (gear > 0.0 || flaps == 0.0 || lever_1 >= 2000.0) aural_effects.throttle_sound_state = 1;
}

// A value sampled on alternate updates: true on an update on which the two samples differ.
bool sample_changed(SamplePair<int32_t>& pair, uint8_t& toggle, int32_t value) {
    // After one step from 0 to 16383 the first update stores the new value in one sample and
    // returns true; the next stores it in the other and returns false. A value still moving keeps
    // returning true.
    if (toggle == 0) {
        pair.first = value;
    } else {
        pair.second = value;
    }
    toggle = toggle == 0 ? 1 : 0;
    return pair.first != pair.second;
}

void one_shots(bool ground) {
    EffectsState& e = effects;
    const int32_t brake = trunc_i32(hv(HostVar::kParkingBrake));
    if (sample_changed(e.park_brake_samples, e.park_brake_sample_toggle, brake)) {
        // The two tests overlap: a brake value strictly between 0 and 32767 asks for both cues,
        // while the end positions ask for one each.
        if (brake > 0) play_once("zk732_park_brake_set");
        if (brake < kParkBrakeSet) play_once("zk732_park_brake_release");
    }

    e.reverser_sample_phase =
        e.reverser_sample_phase < 4 ? static_cast<uint16_t>(e.reverser_sample_phase + 1) : 0;
    const double lever_2 = hv(HostVar::kThrottle2Lever);
    // While either engine has zero thrust the samples are not renewed, so moving the lever then
    // goes unnoticed.
    if (hv(HostVar::kEngine1Thrust) != 0.0 && hv(HostVar::kEngine2Thrust) != 0.0) {
        if (e.reverser_sample_phase == 2) e.reverser_samples.first = lever_2;
        if (e.reverser_sample_phase == 4) e.reverser_samples.second = lever_2;
    }
    const SamplePair<double>& r = e.reverser_samples;
    // The samples are taken at phases 2 and 4, so a difference lasts two or three updates and the
    // cue is asked for on each. Movement wholly below zero plays nothing, as one sample must be at
    // or above zero for the first cue.
    if (r.first != r.second && ground) {
        if ((r.first >= 0.0 || r.second >= 0.0) && lever_2 < 0.0) play_once("zk732_reverse_off");
        if ((r.first < 0.0 || r.second < 0.0) && lever_2 == 0.0) play_once("zk732_reverse_on");
    }

    const int32_t gear = trunc_i32(hv(HostVar::kGearHandle));
    if (sample_changed(e.gear_handle_samples, e.gear_handle_sample_toggle, gear)) {
        if (gear > 0) play_once("zk732_landing");
        if (gear < kGearDown) play_once("zk732_landing");
    }

    const double thrust_1 = hv(HostVar::kEngine1Thrust);
    const double thrust_2 = hv(HostVar::kEngine2Thrust);
    const bool stalling =
        (ground && hv(HostVar::kGroundSpeed) < 20.0 && (thrust_1 < -4500.0 || thrust_2 < -4500.0)) ||
        (!ground && hv(HostVar::kUnnamed67) != 0.0 && (thrust_1 > 8000.0 || thrust_2 > 8000.0));
    if (stalling) {
        // Runs 0 to 180 and wraps while the condition lasts. The cues fall between 10 and 80,
        // followed by a silence until the next round; one update without the condition starts the
        // pattern over.
        e.stall_pattern_counter =
            e.stall_pattern_counter < kStallPatternTop ? e.stall_pattern_counter + 1 : 0;
    } else {
        e.stall_pattern_counter = 0;
    }
    for (uint32_t count : kStallCounts)
        if (e.stall_pattern_counter == count) play_once("zk732_stall1");
}

void system_loops() {
    EffectsState& e = effects;
    const bool battery = hv(HostVar::kBatteryMaster) != 0.0;
    run_loop(e.tone_400hz_loop, "yv732_400hz", battery);
    run_loop(e.fire_bell_loop, "zk732_fire_bell", battery && throttle_quadrant.fire_bell_state == 2);
    run_loop(e.air_conditioning_loop, "zk732_air_cond_run", pressurisation.packs_running != 0);
}

void wiper_loops() {
    EffectsState& e = effects;
    // Runs on one frame phase only, so a switch change is heard when that phase next comes round.
    if (frame.frame_phase != kWiperPhase) return;
    const uint8_t state = wipers.wiper_state;
    if (state > 1) e.wiper_park_pending = 1;
    if (state <= 1) {
        for (LoopSound& loop : e.wiper_loops) stop_loop(loop, kStopWiper);
        // State 1 stops the loops but keeps the pending mark, so the park cue waits for state 0
        // and sounds once after each use of the wipers.
        if (state == 0 && e.wiper_park_pending != 0) {
            play_once("zk732_wipers_park");
            e.wiper_park_pending = 0;
        }
        return;
    }
    if (state > 5) return;
    // States 2 to 5 select loops 0 to 3. The check above keeps the index inside the four cues; a
    // higher state leaves the loops as they are.
    const int running = state - 2;
    for (int k = 0; k < kWiperLoopCount; ++k)
        if (k != running) stop_loop(e.wiper_loops[k], kStopWiper);
    start_loop(e.wiper_loops[running], kWiperCues[running]);
}

void gpws_test_sequence() {
    EffectsState& e = effects;
    AuralEffectsState& a = aural_effects;
    // A click sets the hold counter to 0, which buys 18 more steps: one click takes the test
    // counter to between 18 and 20, enough for BELOW G/S but not for PULL UP at 51. A button kept
    // down renews the hold, so the count runs on through all windows and stops at 1000.
    if (e.gpws_test_hold_counter < kTestHoldUpdates) {
        ++e.gpws_test_hold_counter;
        if (a.gpws_test_counter < kTestCounterTop) ++a.gpws_test_counter;
    } else {
        a.gpws_test_counter = 0;
        e.gpws_test_hold_counter = kTestHoldRestart;
    }
}

// The gauge's own chain, resolved again only when its first element or the index changes.
ElementChain effects_chain;

void effects_pre_update(gauge::Element* first) {
    // Comes first, because the steps below read the host variables through hv and must all see
    // this update's values.
    refresh_host_values<kRefreshed>();
    const FsuipcMirrors& m = mirrors;
    // Every play in this update depends on this gate, so it is settled before the lamps, whose
    // functions also start aurals.
    sound_enabled = (m.sound_state_byte == 1 || m.sound_state_byte == 2) && m.sound_state_word == 1 &&
                            m.fsuipc_in_0264 == 0 && m.fsuipc_in_05dc == 0
                        ? 1
                        : 0;
    display_gates.global_display_gate = m.display_gate_state < 2 ? 1 : 0;

    AuralEffectsState& a = aural_effects;
    // Advanced before the lamps are drawn, so the flash and the aural of one update work from the
    // same cycle position.
    a.effects_cycle_counter =
        a.effects_cycle_counter < kCycleTop ? static_cast<uint16_t>(a.effects_cycle_counter + 1) : 0;

    const double gear = hv(HostVar::kGearHandle);
    const double height_m = hv(HostVar::kRadioHeightMetres);
    const double vs = air.vertical_speed_fpm;
    const ElementList& chain = element_chain(effects_chain, first);
    pull_up(chain, gear, height_m, vs);
    below_glideslope(chain, gear, height_m);
    // Any climb ends the cancellation, so the next descent below the glideslope warns again.
    if (vs > 0.0 && a.glideslope_cancelled != 0) a.glideslope_cancelled = 0;

    EffectsState& e = effects;
    // Rises to 65 and then alternates between 64 and 65, so a reader must test for at least 64,
    // not for equality.
    e.trim_sound_start_counter = e.trim_sound_start_counter > kTrimStartUpdates
                                     ? kTrimStartUpdates
                                     : static_cast<uint16_t>(e.trim_sound_start_counter + 1);
    sample_trim();
    engine_smoke();

    const int32_t pause = sound_enabled == 0 ? 1 : 0;
    // Sent only on a change. The stream handle is compared too: streams created after the last
    // request have not received it, so a new handle makes it go out again.
    if (pause != e.streams_pause_sent || audio_streams[kPanelStream] != e.streams_pause_sent_to) {
        pause_audio_streams(pause);
        e.streams_pause_sent = pause;
        e.streams_pause_sent_to = audio_streams[kPanelStream];
    }
    // With sounds off these steps stand still: latches and samples keep their values, and loops
    // stay marked as playing on the paused streams, ready to go on when sounds return.
    if (sound_enabled != 0) {
        const bool ground = hv(HostVar::kOnGround) != 0.0;
        const double flaps = hv(HostVar::kTrailingEdgeFlaps);
        if (air.on_ground == 0) callouts();
        takeoff_calls(ground);
        trim_loop();
        warning_loops(ground, gear, flaps);
        one_shots(ground);
        system_loops();
        wiper_loops();
    }
    // Last in the update, so the lamps show a new test position on the next update. It also runs
    // with sounds off, which keeps the lamp test working.
    gpws_test_sequence();
}

}  // namespace

void effects_gauge_callback(gauge::GaugeHeader* gauge, int32_t service, uintptr_t) {
    if (service == gauge::kPreInstall) {
        // Holds back the trim sound for the first 64 updates after installation, while the trim
        // samples settle.
        effects.trim_sound_start_counter = 0;
    } else if (service == gauge::kPreUpdate && gauge != nullptr) {
        effects_pre_update(gauge->elements);
    }
}

int32_t gpws_test_click(const gauge::PixPoint*, uint32_t) {
    // Restarts only the hold time and leaves the test counter alone, so repeated clicks carry a
    // running test on instead of starting it again.
    effects.gpws_test_hold_counter = 0;
    return 0;
}

int32_t glideslope_cancel_click(const gauge::PixPoint*, uint32_t) {
    aural_effects.glideslope_cancelled = 1;
    return 0;
}

// ---------------------------------------------------------------- tables
namespace {

constexpr uint32_t kBitmapPlate = 640;
constexpr uint32_t kBitmapBelowGlideslopeDim = 643;
constexpr uint32_t kBitmapBelowGlideslopeBright = 644;
constexpr uint32_t kBitmapPullUpDim = 647;
constexpr uint32_t kBitmapPullUpBright = 648;

constexpr int32_t kPullUpY = 0;
constexpr int32_t kBelowGlideslopeY = 26;
constexpr int32_t kLampWidth = 34;
constexpr int32_t kLampHeight = 14;

// The lamps start dark: the first pre-update sets them.
constexpr uint32_t kDark = gauge::kImageHidden;

// The chain is defined from its end backwards, since each list needs the address of the element
// after it. From the plate it runs BELOW G/S bright, BELOW G/S dim, PULL UP dim, PULL UP bright;
// the lamp functions pick elements by number, so a change of order must be matched there.
gauge::StaticImageElement pull_up_bright = {
    {gauge::ElementKind::StaticImage, kDark, 0, kPullUpY, nullptr, nullptr, 0.0}, kBitmapPullUpBright};
gauge::Element* const after_pull_up_dim[] = {&pull_up_bright.base, nullptr};
gauge::StaticImageElement pull_up_dim = {
    {gauge::ElementKind::StaticImage, kDark, 0, kPullUpY, after_pull_up_dim, nullptr, 0.0}, kBitmapPullUpDim};
gauge::Element* const after_glideslope_dim[] = {&pull_up_dim.base, nullptr};
gauge::StaticImageElement glideslope_dim = {
    {gauge::ElementKind::StaticImage, kDark, 0, kBelowGlideslopeY, after_glideslope_dim, nullptr, 0.0},
    kBitmapBelowGlideslopeDim};
gauge::Element* const after_glideslope_bright[] = {&glideslope_dim.base, nullptr};
gauge::StaticImageElement glideslope_bright = {
    {gauge::ElementKind::StaticImage, kDark, 0, kBelowGlideslopeY, after_glideslope_bright, nullptr, 0.0},
    kBitmapBelowGlideslopeBright};
gauge::Element* const after_plate[] = {&glideslope_bright.base, nullptr};
gauge::StaticImageElement plate = {{gauge::ElementKind::StaticImage, 0, 0, 0, after_plate, nullptr, 0.0},
                                   kBitmapPlate};

// Each area covers the lamp at the same height. Only the test area has the repeat flag, which
// gpws_test_sequence needs to see a held button; cancelling takes a single click.
const gauge::MouseRect kEffectsMouse[] = {
    {gauge::MouseRectType::ChildFunc, 0, kPullUpY, kLampWidth, kLampHeight, gauge::kCursorHand, nullptr,
     gauge::kMouseLeftSingle | gauge::kMouseRepeat, gpws_test_click, 0},
    {gauge::MouseRectType::ChildFunc, 0, kBelowGlideslopeY, kLampWidth, kLampHeight, gauge::kCursorHand,
     nullptr, gauge::kMouseLeftSingle, glideslope_cancel_click, 0},
    {gauge::MouseRectType::End, 0, 0, 0, 0, gauge::kCursorNone, nullptr, 0, nullptr, 0},
};

}  // namespace

gauge::GaugeHeader effects_gauge = {
    gauge::kGaugeHeaderVersion,
    "effects",
    &plate.base,
    kEffectsMouse,
    effects_gauge_callback,
    kEffectsWidth,
    kEffectsHeight,
    nullptr,
    nullptr,
};

}  // namespace jet

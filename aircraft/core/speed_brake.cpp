// Speed brake lever, arming and the host's spoilers.
//
// Every update: the lever's requests (arming, the host's speed brake key, the host's speed brake
// input), the armed range and the stow request, then the spoiler command as hydraulic and
// electrical power allow it, with the automatic ground deployment, and the ground spoiler flag.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/audio.h"
#include "aircraft/core/convert.h"
#include "aircraft/core/host_link.h"
#include "aircraft/core/system_passes.h"

namespace jet {
namespace {

constexpr double kLeverDown = 0.0;
constexpr double kLeverArmed = 2000.0;
constexpr double kArmedRangeTop = 4000.0;  // a lever above 0 and up to here is in the armed range
constexpr double kFlightDetent = 11800.0;
constexpr double kFullTravel = 16383.0;
constexpr double kDeflectionPerLever = 1.323;
// These counters stop at their top value, which then means that enough updates have passed since
// they were last set to 0.
constexpr uint8_t kMarkerTop = 36;
constexpr uint8_t kArmCounterTop = 12;
constexpr uint8_t kCueCounterTop = 36;
constexpr uint8_t kInputStableTop = 6;
constexpr double kInputStableBand = 0.03;
constexpr uint16_t kSyncCounterTop = 24;
constexpr uint8_t kAirborneCounter = 72;    // autobrake_counter from here on: well off the ground
constexpr int32_t kSpoilerPressure = 1500;  // psi

// Spoiler deflection for a lever value: none in the armed range and below, then 1.323 per lever
// unit above 2000, at most full travel.
double deflection_for(double lever) {
    if (lever <= kArmedRangeTop) return 0.0;
    // The deflection starts with a jump: 4000 gives 0, just above it about 2646. 8000 gives 7938,
    // and from about 14383 on the result stays at full travel.
    return std::min((lever - kLeverArmed) * kDeflectionPerLever, kFullTravel);
}

// Does not record the value. A caller that leaves `speed_brake_lever_sent` different from the
// lever makes arming() send it again at the next update.
void send_lever(double value) {
    send_host_event(kEventSpeedBrakeSet, static_cast<uint32_t>(trunc_i32(value)));
}

bool spoilers_stowed() {
    return host_value(HostVar::kSpoilersPosition) == 0.0;
}

int32_t system_a() {
    return hydraulics.hydraulic_pressure[0];
}
int32_t system_b() {
    return hydraulics.hydraulic_pressure[1];
}

// ---------------------------------------------------------------- 1 to 5
void arming() {
    SpeedBrakeState& sb = speed_brake;
    // Allows the next automatic deployment. spoiler_power() withdraws this after a completed one,
    // so the lever must be down and the spoilers stowed in between.
    if (spoilers_stowed() && sb.speed_brake_lever <= kLeverDown) sb.speed_brake_auto_enable = 1;
    if (sb.speed_brake_marker < kMarkerTop) ++sb.speed_brake_marker;

    // Works as a toggle, arming from the down position and lowering an armed lever. It is heeded
    // only once 36 updates have passed since the last arming.
    if (sb.speed_brake_external_request != 0 && sb.speed_brake_marker == kMarkerTop) {
        if (sb.speed_brake_lever == kLeverDown) {
            sb.speed_brake_arm_request = 1;
        } else if (sb.speed_brake_armed != 0) {
            sb.speed_brake_lever = kLeverDown;
        }
    }
    // Cleared even when it was not heeded, so an early request is dropped and does not act later.
    sb.speed_brake_external_request = 0;

    if (sb.speed_brake_lever == kLeverDown && sb.speed_brake_arm_request != 0) {
        sb.speed_brake_lever = kLeverArmed;
        sb.speed_brake_lever_sent = kLeverArmed;
        send_lever(kLeverArmed);
        sb.speed_brake_armed = 1;
        sb.speed_brake_arm_request = 0;
        sb.speed_brake_marker = 0;
    }

    // Catches a lever changed without being sent, such as the lowering above. The paths that set
    // both values themselves skip this, and so keep the spoiler position they chose.
    if (sb.speed_brake_lever != sb.speed_brake_lever_sent) {
        send_lever(sb.speed_brake_lever);
        sb.speed_brake_lever_sent = sb.speed_brake_lever;
        key_hooks.spoiler_position = deflection_for(sb.speed_brake_lever);
    }
}

// ---------------------------------------------------------------- 6
// The host's speed brake key: stows a deployed lever, else deploys fully on the ground (and just
// after lift-off) and to the flight detent in the air.
void speed_brake_key() {
    SpeedBrakeState& sb = speed_brake;
    if (key_hooks.speed_brake_key_request == 0) return;
    key_hooks.speed_brake_key_request = 0;
    sb.speed_brake_armed = 0;
    // An armed lever stands at exactly 2000 and is not above it, so the key deploys from armed.
    if (sb.speed_brake_lever > kLeverArmed) {
        sb.speed_brake_lever = kLeverDown;
        key_hooks.spoiler_position = 0.0;
        send_lever(kLeverDown);
        return;
    }
    const double deployed = frame.autobrake_counter < kAirborneCounter ? kFullTravel : kFlightDetent;
    sb.speed_brake_lever = deployed;
    // Marked as sent so that arming() does not recompute the position: for a lever of 11800,
    // deflection_for() would give about 12965, past the detent.
    sb.speed_brake_lever_sent = deployed;
    key_hooks.spoiler_position = deployed;
    send_lever(deployed);
}

// ---------------------------------------------------------------- 7
// The host's own speed brake input, once it has moved: 0 stands for the lever fully up.
void input_following() {
    SpeedBrakeState& sb = speed_brake;
    const double value = host_value(HostVar::kSpeedBrakeInput);
    sb.speed_brake_input_value = value;
    // An input never moved reads 0, which would mean fully up. Nothing is followed until some
    // other value has been seen.
    if (value != 0.0) sb.speed_brake_input_active = 1;
    if (sb.speed_brake_input_active == 0) return;

    // The input is sampled every sixth update and needs six steady samples, after which the lever
    // is left free for the key and the arming.
    if (frame.frame_phase % 6 == 0) {
        if (std::fabs(value - sb.speed_brake_input_last) <= kInputStableBand) {
            if (sb.speed_brake_input_stable < kInputStableTop) ++sb.speed_brake_input_stable;
        } else {
            sb.speed_brake_input_stable = 0;
        }
    }
    // An end value is taken even from a steady input. Otherwise a last move from 0.98 to 1.0,
    // inside the 0.03 band, would leave the lever short of its end.
    const bool at_an_end = (value == 1.0 || value == 0.0) && sb.speed_brake_input_last != value;
    if (sb.speed_brake_input_stable >= kInputStableTop && !at_an_end) return;

    sb.speed_brake_input_last = value;
    // The scale is reversed: an input of 0.25 gives a lever of about 12287.
    sb.speed_brake_lever = std::clamp((1.0 - value) * kFullTravel, 0.0, kFullTravel);
    sb.speed_brake_lever_sent = sb.speed_brake_lever;
    send_lever(sb.speed_brake_lever);
    key_hooks.spoiler_position = deflection_for(sb.speed_brake_lever);
}

// ---------------------------------------------------------------- 8 to 10
void armed_range_and_stow() {
    SpeedBrakeState& sb = speed_brake;
    const double lever = sb.speed_brake_lever;
    // The lever must stay in the range for 12 updates, so one merely passing through does not arm.
    if (lever > kLeverDown && lever <= kArmedRangeTop) {
        if (sb.speed_brake_arm_counter < kArmCounterTop) ++sb.speed_brake_arm_counter;
    } else {
        sb.speed_brake_arm_counter = 0;
    }
    if (lever <= kLeverDown) {
        sb.speed_brake_armed = 0;
        // A stow request ends here, one update after it was carried out, because the block below
        // has put the lever down by then.
        sb.speed_brake_stow_request = 0;
    } else if (sb.speed_brake_arm_counter == kArmCounterTop && sb.speed_brake_auto_enable != 0) {
        sb.speed_brake_armed = 1;
        // Repeated at each update while armed, so the spoilers stay down until spoiler_power(),
        // which runs later, deploys them.
        key_hooks.spoiler_position = 0.0;
        send_lever(kLeverArmed);
    } else if (lever > kArmedRangeTop) {
        sb.speed_brake_armed = 0;
    }

    if (sb.speed_brake_stow_request != 0) {
        key_hooks.spoiler_position = 0.0;
        sb.speed_brake_armed = 0;
        send_host_event(kEventSpoilerSet, 0);
        send_lever(kLeverDown);
        sb.speed_brake_lever = kLeverDown;
        // Both sounds share this counter, so after either one the next has to wait 36 updates.
        if (sound_enabled != 0 && host_value(HostVar::kSpoilerDeflection) != 0.0 &&
            sb.speed_brake_cue_counter == kCueCounterTop) {
            play_table_cue("zk732_speed_brake_retract");
            sb.speed_brake_cue_counter = 0;
        }
    }
    if (sb.speed_brake_cue_counter < kCueCounterTop) ++sb.speed_brake_cue_counter;
}

// ---------------------------------------------------------------- 11, 12
void spoiler_power() {
    SpeedBrakeState& sb = speed_brake;
    // A reference, so every change below is written straight to the shared spoiler position.
    double& position = key_hooks.spoiler_position;
    const bool powered =
        electrical.bus_5_volts != 0 && (system_a() > kSpoilerPressure || system_b() > kSpoilerPressure);
    if (!powered) {
        // The requested position is lost here. When power returns, the spoilers stay down until
        // the lever, the key, the input or an automatic deployment sets it again.
        position = 0.0;
    } else {
        position = std::clamp(position, 0.0, kFullTravel);
        const bool a_up = system_a() >= kSpoilerPressure;
        const bool on_ground = frame.autobrake_counter < kAirborneCounter;
        // Travel past the flight detent needs both system A pressure and the ground. System B
        // alone moves the spoilers, but only up to 11800.
        if (position > kFlightDetent && (!a_up || !on_ground)) {
            position = kFlightDetent;
        } else if (sb.speed_brake_deploy_ready != 0 && a_up && on_ground) {
            position = kFullTravel;
            send_lever(kFullTravel);
            if (sound_enabled != 0 && host_value(HostVar::kSpoilersPosition) < kFullTravel &&
                sb.speed_brake_cue_counter == kCueCounterTop) {
                play_table_cue("zk732_speed_brake_deploy");
                sb.speed_brake_cue_counter = 0;
            }
        }
        // Ends the deployment once the host reports full travel. Clearing
        // `speed_brake_auto_enable` matters as well: with the lever still in the armed range,
        // armed_range_and_stow() would otherwise pull the position back to 0.
        if (sb.speed_brake_deploy_ready != 0 && host_value(HostVar::kSpoilersPosition) >= kFullTravel) {
            sb.speed_brake_auto_enable = 0;
            sb.speed_brake_deploy_ready = 0;
        }
    }
    // Sent only on a change, so a steady position causes no events.
    if (position != key_hooks.spoiler_position_sent) {
        send_host_event(kEventSpoilerSet, static_cast<uint32_t>(trunc_i32(position)));
        key_hooks.spoiler_position_sent = position;
    }
}

// ---------------------------------------------------------------- 13, 14
void ground_spoilers() {
    SpeedBrakeState& sb = speed_brake;
    sb.ground_spoiler_flag = key_hooks.spoiler_position > kFlightDetent &&
                                     hydraulics.spoiler_switch[0] == 0 && system_a() >= kSpoilerPressure &&
                                     host_value(HostVar::kUnnamed77) > 0.25
                                 ? 1
                                 : 0;
    if (sb.ground_spoiler_sync_counter < kSyncCounterTop) ++sb.ground_spoiler_sync_counter;
    // Leaves at least 24 updates between two sync events, which gives the host's flag time to
    // change before it is compared again.
    if (mirrors.fsuipc_in_0ba8 != 1 || sb.ground_spoiler_sync_counter != kSyncCounterTop) return;
    const double host_flag = host_value(HostVar::kUnnamed866);
    // Only a clear disagreement counts; a host flag that is neither 0 nor 1 never matches the
    // second case.
    if ((sb.ground_spoiler_flag != 0 && host_flag == 0.0) ||
        (sb.ground_spoiler_flag == 0 && host_flag == 1.0)) {
        send_host_event(kEventGroundSpoilerSync, 0);
        sb.ground_spoiler_sync_counter = 0;
    }
}

}  // namespace

// The order decides who wins: later steps override the spoiler position of earlier ones, and
// spoiler_power() has the last word before ground_spoilers() reads it.
void speed_brake_pass() {
    arming();
    speed_brake_key();
    input_following();
    armed_range_and_stow();
    spoiler_power();
    ground_spoilers();
}

}  // namespace jet

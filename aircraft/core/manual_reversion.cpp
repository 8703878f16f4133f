// The control take-over: the model flies a flight control or the thrust levers itself, in place of
// the host's own axes, through the FSUIPC control disconnect byte (0x310A: bit 0 elevator, bit 1
// ailerons, bit 3 throttles).
//
// Every update: manual reversion (the pilot's elevator and aileron inputs at half authority), the
// autopilot's aileron drive, and the hold of both thrust levers that the EPR gauges' nudges step.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/convert.h"
#include "aircraft/core/host_link.h"
#include "aircraft/core/system_passes.h"

namespace jet {
namespace {

constexpr uint8_t kAileronDisconnect = 0x02;
constexpr uint8_t kThrottleDisconnect = 0x08;

constexpr uint8_t kNudgeAdvance = 1;
constexpr uint8_t kNudgeRetard = 2;
constexpr int32_t kAdvanceStep = 16;
constexpr int32_t kGroundRetardStep = 32;
constexpr int32_t kAirborneRetardStep = 16;
constexpr int32_t kLeverTop = 16384;
constexpr int32_t kReverseFloor = -4096;  // on the ground the levers go into reverse
constexpr int32_t kOverrideBand = 2000;   // the pilot's throttle moved this far takes the levers back

void write_disconnect_byte() {
    fsuipc_write(0x310A, mirrors.fsuipc_out_310a);
    fsuipc_exchange();
}

void set_disconnect(uint8_t bit) {
    if ((mirrors.fsuipc_out_310a & bit) != 0) return;
    mirrors.fsuipc_out_310a |= bit;
    write_disconnect_byte();
}

void clear_disconnect(uint8_t bit) {
    if ((mirrors.fsuipc_out_310a & bit) == 0) return;
    mirrors.fsuipc_out_310a &= static_cast<uint8_t>(~bit);
    write_disconnect_byte();
}

bool host_on_ground() {
    return host_value(HostVar::kOnGround) != 0.0;
}

// ---------------------------------------------------------------- 1 to 3
void flight_controls() {
    if (hydraulics.manual_reversion_active != 0) {
        fsuipc_read(0x3328, mirrors.fsuipc_in_3328);
        fsuipc_read(0x332A, mirrors.fsuipc_in_332a);
        fsuipc_exchange();
        const auto elevator = static_cast<int16_t>(mirrors.fsuipc_in_3328 / 2);
        const auto aileron = static_cast<int16_t>(mirrors.fsuipc_in_332a / 2);
        fsuipc_write(0x0BB2, elevator);
        fsuipc_write(0x0BB6, aileron);
        return;
    }
    if (autopilot_engage.ap_aileron_drive != 0) {
        set_disconnect(kAileronDisconnect);
        const auto command = static_cast<int16_t>(trunc_i32(autopilot_engage.ap_aileron_command));
        fsuipc_write(0x0BB6, command);
        return;
    }
    clear_disconnect(kAileronDisconnect);
}

// ---------------------------------------------------------------- 4 to 7
// The hold drops the throttle disconnect only when it ends itself: while the autopilot's
// autothrottle drives the levers, the bit is the autothrottle's.
void thrust_lever_hold() {
    ThrottleNudgeState& t = throttle_nudge;
    int16_t& lever_1 = mirrors.fsuipc_in_088c;
    const int16_t input = mirrors.fsuipc_in_3330;
    const bool on_ground = host_on_ground();

    if (t.throttle_hold_active == 0 && sp177.autothrottle_arm == 0 && t.throttle_nudge_request != 0 &&
        (input > 0 || on_ground) && input < kLeverTop) {
        t.throttle_hold_active = 1;
        sp177.autothrottle_input_reference = input;
        lever_1 = input;
    }

    if (t.throttle_hold_active != 0 && t.throttle_nudge_request != 0) {
        int32_t lever = lever_1;
        if (t.throttle_nudge_request == kNudgeAdvance) {
            lever = std::min(lever + kAdvanceStep, kLeverTop);
        } else if (t.throttle_nudge_request == kNudgeRetard) {
            lever = on_ground ? std::max(lever - kGroundRetardStep, kReverseFloor)
                              : std::max(lever - kAirborneRetardStep, 0);
        }
        lever_1 = static_cast<int16_t>(lever);
        t.throttle_2_command = lever_1;
    }
    t.throttle_nudge_request = 0;

    if (t.throttle_hold_active != 0) {
        const bool moved = std::abs(input - sp177.autothrottle_input_reference) > kOverrideBand;
        if (moved || sp177.autothrottle_arm != 0 || (input == 0 && !on_ground) || input == kLeverTop) {
            t.throttle_hold_active = 0;
            clear_disconnect(kThrottleDisconnect);
            return;
        }
        set_disconnect(kThrottleDisconnect);
        fsuipc_write(0x088C, lever_1);
        fsuipc_write(0x0924, t.throttle_2_command);
    }
}

}  // namespace

void manual_reversion_pass() {
    flight_controls();
    thrust_lever_hold();
}

}  // namespace jet

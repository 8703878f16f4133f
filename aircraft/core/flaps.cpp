// Flap handle and flap drive.
//
// Every update: the flap requests step the handle, the handle (or the alternate flaps switch)
// gives the detent commanded to the host, load relief limits it by airspeed, and without a
// hydraulic source the flaps are held where they stopped. Then the stabiliser trim cutout holds
// the elevator trim.
#include <algorithm>
#include <cstdint>

#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/audio.h"
#include "aircraft/core/flap_detents.h"
#include "aircraft/core/host_link.h"
#include "aircraft/core/system_passes.h"

namespace jet {
namespace {

constexpr uint8_t kTopDetent = 8;
constexpr int32_t kReliefDetent = 7;
constexpr double kReliefAboveKnots = 158.0;
constexpr double kReliefEndsBelowKnots = 148.0;
constexpr double kReliefFlapsBeyond = 12288.0;  // flaps 30
constexpr double kStandbyFloorBeyond = 819.0;   // flaps 2
constexpr int32_t kStandbyFloorDetent = 2;
constexpr int32_t kFlapPressure = 1500;  // psi

bool pressure_up(int32_t psi) {
    return psi >= kFlapPressure;
}

double host_flaps() {
    return host_value(HostVar::kTrailingEdgeFlaps);
}

// ---------------------------------------------------------------- handle requests
// A request at the handle's end is taken without moving it, and without the handle's sound.
void handle_requests() {
    uint8_t& detent = throttle_quadrant.flap_handle_detent;
    if (key_hooks.flap_retract_request != 0) {
        if (detent >= 1) {
            play_table_cue("FlapHandle");
            --detent;
        }
        key_hooks.flap_retract_request = 0;
    } else if (key_hooks.flap_extend_request != 0) {
        if (detent < kTopDetent) {
            play_table_cue("FlapHandle");
            ++detent;
        }
        key_hooks.flap_extend_request = 0;
    }
}

// ---------------------------------------------------------------- target, 1 and 2
// When the relief ends the handle is taken again, so that the flaps return to where it stands.
void normal_target() {
    FlapState& f = flaps;
    if (air.indicated_airspeed > kReliefAboveKnots && host_flaps() > kReliefFlapsBeyond) {
        f.flap_load_relief = 1;
    } else if (air.indicated_airspeed < kReliefEndsBelowKnots && f.flap_load_relief != 0) {
        f.flap_load_relief = 0;
        f.flap_resend_request = 1;
    }
    const uint8_t handle = throttle_quadrant.flap_handle_detent;
    if (handle != f.flap_last_handle_detent || f.flap_resend_request != 0) {
        f.flap_last_handle_detent = handle;
        f.flap_target_detent = handle;
        f.flap_resend_request = 0;
    }
    if (f.flap_load_relief != 0) f.flap_target_detent = std::min(f.flap_target_detent, kReliefDetent);
}

void alternate_target() {
    FlapState& f = flaps;
    switch (hydraulics.alternate_flaps_position_switch) {
        case 1:
            f.flap_target_detent = kTopDetent;
            break;
        case 2:
            f.flap_target_detent = 0;
            break;
        default:
            f.flap_target_detent = nearest_flap_detent(f.flaps_frozen_position);
            break;
    }
}

void send_target() {
    send_host_event(kEventFlapsSet, flap_handle_value(flaps.flap_target_detent));
}

// ---------------------------------------------------------------- drive, 3 to 7
void flap_drive() {
    FlapState& f = flaps;
    const HydraulicState& h = hydraulics;
    const bool alternate = h.alternate_flaps_switch != 0;
    const bool a_up = pressure_up(h.hydraulic_pressure[0]);
    const bool standby_up = pressure_up(h.hydraulic_pressure[2]);

    const bool frozen = alternate ? h.alternate_flaps_position_switch == 0 || !standby_up : !a_up;
    if (frozen) {
        f.flaps_frozen = 1;
        f.flap_resend_request = 1;
        f.flap_target_detent = nearest_flap_detent(f.flaps_frozen_position);
        if (key_hooks.flap_hold_sent == 0) {
            send_target();
            key_hooks.flap_hold_sent = 1;
        }
        return;
    }

    f.flaps_frozen = 0;
    key_hooks.flap_hold_sent = 0;
    f.flaps_frozen_position = host_flaps();
    if (!a_up && host_flaps() > kStandbyFloorBeyond)
        f.flap_target_detent = std::max(f.flap_target_detent, kStandbyFloorDetent);
    if (f.flap_target_detent != nearest_flap_detent(host_flaps())) send_target();
}

// ---------------------------------------------------------------- stabiliser trim cutout
// The cutout holds the trim at the value it had when switched on, in the trim control's units
// (0x0BC0), the units the hold is sent in.
void stab_trim_cutout() {
    const ThrottleQuadrantState& q = throttle_quadrant;
    if (q.stab_trim_cutout_switch == 0 || q.stab_trim_cutout_value == mirrors.fsuipc_in_0bc0) return;
    send_host_event(kEventElevatorTrimSet,
                    static_cast<uint32_t>(static_cast<int32_t>(q.stab_trim_cutout_value)));
}

}  // namespace

void flaps_pass() {
    handle_requests();
    if (hydraulics.alternate_flaps_switch == 0) {
        normal_target();
    } else {
        alternate_target();
    }
    flap_drive();
    stab_trim_cutout();
}

}  // namespace jet

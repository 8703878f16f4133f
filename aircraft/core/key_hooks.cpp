// The module's key-event handler: five hooks on host key events, each locked out for one host
// tick after it acted, that raise requests for the systems gauge.
#include "aircraft/core/key_hooks.h"

#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/audio.h"
#include "aircraft/core/convert.h"
#include "aircraft/core/host_link.h"
#include "aircraft/core/module.h"

namespace jet {
namespace {

void spoiler_key() {
    key_hooks.speed_brake_key_request = 1;
    // Puts the host's spoilers back where the speed brake model has them.
    key_hooks.spoiler_position = key_hooks.spoiler_position_sent;
    send_host_event(kEventSpoilerSet, static_cast<uint32_t>(trunc_i32(key_hooks.spoiler_position_sent)));
}

void brake_key() {
    key_hooks.brake_key_request = 1;
}

void flap_extend() {
    key_hooks.flap_extend_request = 1;
    key_hooks.flap_hold_sent = 0;
}

void flap_retract() {
    key_hooks.flap_retract_request = 1;
    key_hooks.flap_hold_sent = 0;
}

void ap_master() {
    if (air.ap_engaged != 0) {
        send_host_event(kEventAutopilotOff);
        key_hooks.ap_disconnect_flag = 1;
        if (sound_enabled) play_cue(kPanelStream, "wmapdis", volume_settings.ap_disc_volume);
    } else if (key_hooks.ap_disconnect_flag != 0) {
        key_hooks.ap_disconnect_flag = 0;
    }
}

struct Hook {
    uint32_t event_id;
    void (*work)();
};
constexpr Hook kHooks[kKeyHookCount] = {
    {kEventSpoilerKey, spoiler_key},   {kEventBrakeKey, brake_key},        {kEventFlapExtend, flap_extend},
    {kEventFlapRetract, flap_retract}, {kEventAutopilotMaster, ap_master},
};

// A deadline passes when the tick reaches it, also when the tick jumped past it (a frame rate
// below the tick rate) or went back (a reset counter), so that no hook stays locked for good.
bool deadline_passed(double deadline, double tick) {
    return tick >= deadline || tick < deadline - 1.0;
}

}  // namespace

void key_event_handler(uint32_t event_id, uint32_t, void*) {
    for (int32_t hook = 0; hook < kKeyHookCount; ++hook) {
        if (event_id != kHooks[hook].event_id || key_hooks.key_hook_deadline[hook] != kHookIdle) continue;
        key_hooks.key_hook_deadline[hook] = refresh_host_value(HostVar::kTick18Hz) + 1.0;
        kHooks[hook].work();
    }
}

void expire_key_hooks() {
    for (int32_t hook = 0; hook < kKeyHookCount; ++hook) {
        double& deadline = key_hooks.key_hook_deadline[hook];
        if (deadline == kHookIdle) continue;
        if (!deadline_passed(deadline, refresh_host_value(HostVar::kTick18Hz))) continue;
        deadline = kHookIdle;
        if (hook == kApMasterHook) send_host_event(kEventAutopilotOff);
    }
}

}  // namespace jet

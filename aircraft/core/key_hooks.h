// The module's key-event handler: five hooks on host key events, each locked out for one host
// tick after it acted, that raise requests for the systems gauge.
#pragma once

#include <cstdint>

namespace jet {

// Host key events the hooks watch and send.
constexpr uint32_t kEventSpoilerKey = 65589;
constexpr uint32_t kEventBrakeKey = 65588;
constexpr uint32_t kEventFlapExtend = 65758;
constexpr uint32_t kEventFlapRetract = 65759;
constexpr uint32_t kEventApMaster = 65580;
constexpr uint32_t kEventSpoilerSet = 65786;
constexpr uint32_t kEventApOff = 65791;
// Host variable of the 18 Hz tick counter.
constexpr int32_t kTickToken = 1;

// Registered with the host at module init; never consumes an event.
void key_event_handler(uint32_t event_id, uint32_t value, void* user);
// Ends the lock-out of every hook whose tick has come (systems gauge, every pre-update); the
// autopilot master hook then sends the autopilot-off event once more.
void expire_key_hooks();

}  // namespace jet

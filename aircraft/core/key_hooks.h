// The module's key-event handler: five hooks on host key events, each locked out for one host
// tick after it acted, that raise requests for the systems gauge.
#pragma once

#include <cstdint>

namespace jet {

// Registered with the host at module init; never consumes an event.
void key_event_handler(uint32_t event_id, uint32_t value, void* user);
// Ends the lock-out of every hook whose tick has come (systems gauge, every pre-update); the
// autopilot master hook then sends the autopilot-off event once more.
void expire_key_hooks();

}  // namespace jet

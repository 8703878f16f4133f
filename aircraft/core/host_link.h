// The aircraft module's one way to the host: host variables named by meaning, key events, and the
// FSUIPC batch. Every gauge and systems pass reads and writes the host through this header alone.
#pragma once

#include <cstdint>

#include "aircraft/core/fsuipc_link.h"
#include "host/gauge.h"

namespace jet {

// Host variable tokens the module reads, each named by its meaning and unit. Keep them in token
// order; a token has one name.
enum class HostVar : int32_t {
    kTick18Hz = 1,
    kClockHour = 3,
    kClockMinute = 4,
    kClockSecond = 5,
    kOnGround = 60,
    kAltitudeFeet = 74,
    kSimulationSeconds = 604,
};

// The value `var` had at its last refresh (0 before the first).
double host_value(HostVar var);
// Asks the host for the current value of `var` and returns it.
double refresh_host_value(HostVar var);

// Host key events the module sends, by meaning. Keep them in id order.
enum HostEvent : uint32_t {
    kEventAutopilotMaster = 65580,
};

// Sends a host key event; nothing happens while the host has not filled the import table.
void send_host_event(uint32_t event_id, uint32_t value = 0);

}  // namespace jet

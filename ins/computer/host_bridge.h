// The host's panel services as the INS core reaches them: host variables and key events.
#pragma once

#include <cstdint>

#include "host/gauge.h"

extern "C" {
extern gauge::ImportTable ImportTable;
}

// The host's services, null until the host has filled the import table.
gauge::PanelServices* HostPanels();

// The current value of a host variable. Each token keeps its own record, so a lookup the host
// cannot serve leaves the value it last had (0 before the first).
double LookupHostVar(int32_t token);
// Sends a host key event; nothing without the host's services.
void SendHostKeyEvent(uint32_t event_id, uint32_t value);
// Forgets every variable record (module load).
void HostBridgeReset();

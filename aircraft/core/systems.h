// The systems gauge: the aircraft module's heartbeat and its bridge to the host and FSUIPC.
#pragma once

#include <cstdint>

#include "host/gauge.h"

namespace jet {

extern gauge::GaugeHeader systems_gauge;

void systems_gauge_callback(gauge::GaugeHeader* gauge, int32_t service, uintptr_t extra);

}  // namespace jet

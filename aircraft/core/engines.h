// Engine values shared by the engine pass and the engine instruments.
#pragma once

#include <cstdint>

namespace jet {

// The EGT a running engine settles to: from its EPR, the host's total air temperature value
// (host variable 350 as read, before the systems gauge scales it to degrees C) and the altitude
// in feet. The start EGT settles to it and the EGT gauges show it once the engine runs.
double egt_running_value(double epr, double total_air_temperature_raw, double altitude_ft);

// Start switch positions.
constexpr uint8_t kStartSwitchGround = 0;
constexpr uint8_t kStartSwitchOff = 1;

}  // namespace jet

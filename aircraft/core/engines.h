// Engine values shared by the engine pass and the engine instruments.
#pragma once

#include <cstdint>

namespace jet {

// The EGT a running engine settles to: from its EPR, the host's total air temperature value
// (host variable 350 as read, before the systems gauge scales it to degrees C) and the altitude
// in feet. The start EGT settles to it and the EGT gauges show it once the engine runs.
double egt_running_value(double epr, double total_air_temperature_raw, double altitude_ft);

// The EPR curve of the engine pass and of a starting engine's gauge: from the host's EPR input,
// or from the start model's N1 while the engine starts.
constexpr double epr_curve(double x) {
    return 1.07 + 0.0002 * x * x - 0.0083 * x;
}

// Start switch positions.
constexpr uint8_t kStartSwitchGround = 0;
constexpr uint8_t kStartSwitchOff = 1;

}  // namespace jet

// Conversions of host and computed values into integers that are defined for every input.
#pragma once

#include <cmath>
#include <cstdint>

// `value` truncated towards zero; held at the int32 limits, 0 for NaN.
inline int32_t TruncI32(double value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483647.0) return INT32_MAX;
    if (value <= -2147483648.0) return INT32_MIN;
    return static_cast<int32_t>(value);
}

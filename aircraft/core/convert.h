// Number helpers of the aircraft model: conversions that never overflow and the rate rule its
// values move by.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace jet {

// `value` truncated towards zero; held at the int32 limits, 0 for NaN.
inline int32_t trunc_i32(double value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483647.0) return INT32_MAX;
    if (value <= -2147483648.0) return INT32_MIN;
    return static_cast<int32_t>(value);
}

// `value` truncated towards zero into a byte; 0 when it is outside 0..255 or NaN.
inline uint8_t trunc_u8(double value) {
    return value >= 0.0 && value < 256.0 ? static_cast<uint8_t>(value) : 0;
}

// `value` truncated towards zero, as a double (NaN and infinities pass through).
inline double trunc_f(double value) {
    return std::trunc(value);
}

}  // namespace jet

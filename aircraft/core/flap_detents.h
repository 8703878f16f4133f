// The flap lever's nine detents in host flap units and the quantiser that finds the detent nearest
// a flap position. The systems gauge's flap model, the flap indicator and the flap handle share it.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace jet {

inline constexpr int32_t kFlapDetentCount = 9;
// Flaps 0, 1, 2, 5, 10, 15, 25, 30 and 40 on the host's 0..16383 scale.
inline constexpr std::array<int32_t, kFlapDetentCount> flap_detents = {0,    410,   819,   2048, 4096,
                                                                       6144, 10240, 12288, 16383};

// The index 0..8 of the detent nearest `position`, rounded to a whole unit first; a position
// exactly between two detents takes the higher one. Every position has an answer: NaN gives 0,
// and positions far beyond either end give that end's detent.
inline int32_t nearest_flap_detent(double position) {
    if (std::isnan(position)) return 0;
    const double whole = std::trunc(std::clamp(position, -32768.0, 49152.0) + 0.5);
    // The detents rise, so the distance falls up to the nearest detent (or the two equally near)
    // and rises after it: the walk stops at the first detent farther than the one before, which
    // leaves it on the higher of two equally near ones.
    int32_t nearest = 0;
    double best = std::fabs(whole - flap_detents[0]);
    while (nearest + 1 < kFlapDetentCount) {
        const double distance = std::fabs(whole - flap_detents[nearest + 1]);
        if (distance > best) break;
        best = distance;
        ++nearest;
    }
    return nearest;
}

// The host's flap handle value for a detent: detent x 2048, at most 16383.
inline uint32_t flap_handle_value(int32_t detent) {
    return static_cast<uint32_t>(std::min(std::clamp(detent, 0, kFlapDetentCount - 1) * 2048, 16383));
}

}  // namespace jet

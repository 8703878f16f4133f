// Displayed values that walk towards their targets by fixed steps, one step per update or draw.
//
// step_needle: the needle and pointer rule of the flight deck: by 10 while 10 or more away, by 1
// while 1 to 10 away, and onto the target from closer than 1.
// slew_toward: by at most `max_step` (the quantity needles' 10 per update, the reference markers'
// one unit per draw), landing exactly on the target.
#pragma once

#include <type_traits>

namespace jet {

inline constexpr double kNeedleCoarseStep = 10.0;
inline constexpr double kNeedleFineStep = 1.0;

template <class T>
requires std::is_arithmetic_v<T>
constexpr T step_needle(T shown, T target) {
    const double away = static_cast<double>(target) - static_cast<double>(shown);
    if (away >= kNeedleCoarseStep) return static_cast<T>(shown + static_cast<T>(kNeedleCoarseStep));
    if (away <= -kNeedleCoarseStep) return static_cast<T>(shown - static_cast<T>(kNeedleCoarseStep));
    if (away >= kNeedleFineStep) return static_cast<T>(shown + static_cast<T>(kNeedleFineStep));
    if (away <= -kNeedleFineStep) return static_cast<T>(shown - static_cast<T>(kNeedleFineStep));
    return target;
}

template <class T>
requires std::is_arithmetic_v<T>
constexpr T slew_toward(T shown, T target, T max_step) {
    if (target > shown) return target - shown > max_step ? static_cast<T>(shown + max_step) : target;
    if (target < shown) return shown - target > max_step ? static_cast<T>(shown - max_step) : target;
    return target;
}

}  // namespace jet

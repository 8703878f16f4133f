// The cockpit clock `timer`: a six-digit hours-minutes-seconds display of one of the three counter
// sets of the systems gauge's clock model, the set selector, and three spring-loaded switches:
// switch a runs the clock seconds fast (first side) or holds them (second side), switch b dims the
// display (first side) or steps the clock hours (second side), switch c runs, holds or resets the
// elapsed time.
//
// Reads: clocks.clock_counters, electrical.panel_power_1_volts / panel_power_2_volts.
// Writes: clocks (the switches, the return timers' restarts, the hours step and the resets). The
// return timers themselves run in the systems gauge's clock pass (aircraft/core/clocks.h).
//
// Bitmaps: 5170..5188.
#pragma once

#include <cstdint>

#include "host/gauge.h"

namespace jet {

constexpr int32_t kTimerWidth = 240;
constexpr int32_t kTimerHeight = 240;
constexpr int32_t kTimerDigitCount = 6;  // hours tens, hours units, minutes tens, ..., seconds units

enum TimerElementIndex : int32_t {
    kTimerBackground = 0,
    kTimerDisplayWindow = 1,
    kTimerBrightDigits = 2,  // the six digits, shown while switch b is not at its dim side
    kTimerDimDigits = 8,     // the same six dimmed, shown while it is
    kTimerSwitchA = 14,
    kTimerSwitchB = 15,
    kTimerSourceSelector = 16,
    kTimerSwitchC = 17,
    kTimerHoursLabel = 18,
    kTimerMinutesLabel = 19,
    kTimerSecondsLabel = 20,
    kTimerElementCount = 21,
};

// The mouse areas in table order.
enum TimerMouseArea : int32_t {
    kTimerAreaSwitchAFast = 0,
    kTimerAreaSwitchAHold = 1,
    kTimerAreaSwitchBDim = 2,
    kTimerAreaSwitchBHours = 3,
    kTimerAreaSelectorUp = 4,
    kTimerAreaSelectorDown = 5,
    kTimerAreaSwitchCReset = 6,
    kTimerAreaSwitchCRun = 7,
};

struct TimerState {
    double digits[kTimerDigitCount] = {};  // of the selected set, as of the last pre-draw
};
extern TimerState timer_state;

extern gauge::GaugeHeader timer_gauge;
// Pre-draw: the display groups by power and switch b, the digits of the selected set.
void timer_gauge_callback(gauge::GaugeHeader* gauge, int32_t service, uintptr_t extra);

int32_t timer_switch_a_fast(const gauge::PixPoint* point, uint32_t event);
int32_t timer_switch_a_hold(const gauge::PixPoint* point, uint32_t event);
int32_t timer_switch_b_dim(const gauge::PixPoint* point, uint32_t event);
int32_t timer_switch_b_hours(const gauge::PixPoint* point, uint32_t event);
int32_t timer_selector_up(const gauge::PixPoint* point, uint32_t event);
int32_t timer_selector_down(const gauge::PixPoint* point, uint32_t event);
int32_t timer_switch_c_reset(const gauge::PixPoint* point, uint32_t event);
int32_t timer_switch_c_run(const gauge::PixPoint* point, uint32_t event);

}  // namespace jet

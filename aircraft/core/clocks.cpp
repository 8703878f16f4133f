// Clocks and ILS-tuned detection.
#include "aircraft/core/clocks.h"

#include <algorithm>
#include <cmath>

#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/convert.h"
#include "aircraft/core/host_link.h"
#include "aircraft/core/system_passes.h"

namespace jet {
namespace {

constexpr uint8_t kLastSecond = 59;
constexpr uint8_t kLastMinute = 59;
constexpr double kChannelTolerance = 0.01;

// The localizer channels as MHz less 100, and for each step of the 0.05 MHz grid from 8.00 the
// channel on it (-1 for none).
constexpr int kGridSteps = 80;
struct LocalizerChannels {
    double mhz[40] = {};
    int8_t at_grid[kGridSteps + 1] = {};
};
constexpr LocalizerChannels make_channels() {
    LocalizerChannels channels;
    for (int8_t& channel : channels.at_grid) channel = -1;
    int n = 0;
    for (int whole = 8; whole <= 11; ++whole)
        for (int tenths = 1; tenths <= 9; tenths += 2)
            for (int hundredths = 0; hundredths <= 5; hundredths += 5) {
                channels.at_grid[(whole - 8) * 20 + tenths * 2 + hundredths / 5] = static_cast<int8_t>(n);
                channels.mhz[n++] = whole + tenths * 0.1 + hundredths * 0.01;
            }
    return channels;
}
constexpr LocalizerChannels kLocalizerChannels = make_channels();

// The second detection of the clock's own: the host second sampled into alternate slots.
bool clock_second_changed() {
    ClockState& c = clocks;
    const uint8_t second = trunc_u8(std::trunc(host_value(HostVar::kClockSecond)));
    if (c.clock_sample_phase == 0) {
        c.clock_sample_phase = 1;
        c.clock_second_sample[0] = second;
    } else {
        c.clock_sample_phase = 0;
        c.clock_second_sample[1] = second;
    }
    return c.clock_second_sample[0] != c.clock_second_sample[1];
}

uint8_t step_up_to(uint8_t value, uint8_t top) {
    return value < top ? static_cast<uint8_t>(value + 1) : top;
}

uint8_t step_and_wrap(uint8_t value, uint8_t top) {
    return value < top ? static_cast<uint8_t>(value + 1) : 0;
}

}  // namespace

void advance_clock_second(uint8_t (&set)[3]) {
    if (set[kClockSeconds] < kLastSecond) {
        ++set[kClockSeconds];
        return;
    }
    set[kClockSeconds] = 0;
    if (set[kClockMinutes] < kLastMinute) {
        ++set[kClockMinutes];
        return;
    }
    set[kClockMinutes] = 0;
    set[kClockHours] = set[kClockHours] < kClockLastHour ? static_cast<uint8_t>(set[kClockHours] + 1) : 0;
}

void advance_clock_time(uint8_t (&set)[3], uint8_t clock_control_1, uint8_t clock_control_2) {
    const bool fast = clock_control_1 < kClockControlIdle;
    if (set[kClockSeconds] < kLastSecond) {
        if (clock_control_2 >= kClockControlIdle) advance_clock_second(set);
        if (fast) advance_clock_second(set);
    } else {
        advance_clock_second(set);
    }
    if (fast) advance_clock_second(set);
}

double decode_nav_frequency(double host_bcd) {
    const uint32_t bcd = static_cast<uint32_t>(trunc_i32(host_bcd));
    const double d3 = (bcd >> 12) & 0xF;
    const double d2 = (bcd >> 8) & 0xF;
    const double d1 = (bcd >> 4) & 0xF;
    const double d0 = bcd & 0xF;
    return 10.0 * d3 + d2 + 0.1 * d1 + 0.01 * d0;
}

// The channels lie on the 0.05 MHz grid, and the tolerance is a fifth of a grid step, so only the
// channel on the grid step nearest the frequency can be within it: that one is tested, not all 40.
bool on_localizer_channel(double decoded_mhz) {
    const double grid = (decoded_mhz - 8.0) * 20.0;
    if (!(grid > -1.0 && grid < kGridSteps + 1.0)) return false;  // NaN too
    const int step = std::min(static_cast<int>(grid + 0.5), kGridSteps);
    const int channel = kLocalizerChannels.at_grid[step];
    return channel >= 0 && std::fabs(decoded_mhz - kLocalizerChannels.mhz[channel]) < kChannelTolerance;
}

void clock_switch_returns() {
    ClockState& c = clocks;
    c.clock_control_1 = step_up_to(c.clock_control_1, kClockControlIdle);
    c.clock_control_2 = step_up_to(c.clock_control_2, kClockControlIdle);
    if (c.clock_switch_a == 0 && c.clock_control_1 > kSwitchAReturnAfter) c.clock_switch_a = 1;
    if (c.clock_switch_a == 2 && c.clock_control_2 > kSwitchAReturnAfter) c.clock_switch_a = 1;

    c.clock_return_b = step_and_wrap(c.clock_return_b, kReturnTimerTop);
    c.clock_return_c = step_and_wrap(c.clock_return_c, kReturnTimerTop);
    if (c.clock_switch_b == 2 && c.clock_return_b > kSwitchReturnAfter) c.clock_switch_b = 1;
    if (c.clock_control_3 == 2 && c.clock_return_c > kSwitchReturnAfter) c.clock_control_3 = 1;
}

// The switches' return timers run here, on every update, rather than with the clock's drawing:
// the fast and held seconds and a held reset must end on time also while the clock is not shown.
void clocks_pass() {
    ClockState& c = clocks;
    if (clock_second_changed()) {
        advance_clock_time(c.clock_counters[kClockTimeSet], c.clock_control_1, c.clock_control_2);
        if (c.clock_control_3 == 0) advance_clock_second(c.clock_counters[kElapsedTimeSet]);
        if (host_value(HostVar::kOnGround) == 0.0) advance_clock_second(c.clock_counters[kFlightTimeSet]);
    }

    c.oil_step_counter = step_and_wrap(c.oil_step_counter, kOilStepTop);
    if (c.oil_step_counter == kNavDecodeStep)
        c.decoded_nav_frequency[0] = decode_nav_frequency(host_value(HostVar::kNav1FrequencyBcd));
    c.nav_flag = on_localizer_channel(c.decoded_nav_frequency[0]) ? 1 : 0;
    if (c.oil_step_counter == kNavDecodeStep)
        c.decoded_nav_frequency[1] = decode_nav_frequency(host_value(HostVar::kNav2FrequencyBcd));
    c.nav2_localizer_tuned = on_localizer_channel(c.decoded_nav_frequency[1]) ? 1 : 0;

    clock_switch_returns();
}

}  // namespace jet

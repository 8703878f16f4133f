// The clock model and the ILS-tuned detection of the systems gauge (pass 13): the three counter
// sets of the cockpit clock on the host's clock seconds, the return timers of the clock's
// spring-loaded switches, the 41-update cycle counter, and the localizer flags of NAV 1 and NAV 2.
//
// Reads: host variables 5 (clock second), 24 and 27 (NAV 1 and NAV 2 active frequency, BCD), 60 (on
// the ground), the clock switches (clocks.clock_switch_a .. clock_control_3, set by `timer`).
// Writes: clocks (counters, samples, oil_step_counter, decoded_nav_frequency, nav_flag,
// nav2_localizer_tuned, the return timers and the switches they release).
#pragma once

#include <cstdint>

namespace jet {

enum ClockSet : int32_t {
    kElapsedTimeSet = 0,
    kFlightTimeSet = 1,
    kClockTimeSet = 2,
};
enum ClockField : int32_t {
    kClockHours = 0,
    kClockMinutes = 1,
    kClockSeconds = 2,
};

constexpr uint8_t kClockLastHour = 23;

// A return timer of switch a stands here when the switch has not been pushed for that long.
constexpr uint8_t kClockControlIdle = 18;
// Switch a springs back to rest once the timer of the side it stands at is past this.
constexpr uint8_t kSwitchAReturnAfter = 15;
// The free-running return timers of switches b and c run 0..10; past 8 a switch at its end returns.
constexpr uint8_t kReturnTimerTop = 10;
constexpr uint8_t kSwitchReturnAfter = 8;
// The cycle counter runs 0..40; the NAV frequencies are decoded when it stands here.
constexpr uint8_t kOilStepTop = 40;
constexpr uint8_t kNavDecodeStep = 39;

// One second forward: seconds 59 roll to 0 and carry into the minutes, minutes 59 into the hours,
// hours 23 roll to 0.
void advance_clock_second(uint8_t (&set)[3]);
// The clock time's step at one second change: one second, none while switch a's second side was
// pushed within the last 18 updates (a roll-over from 59 still happens), and two more while its
// first side was. Every second goes through the roll-over, so the counters stay in range.
void advance_clock_time(uint8_t (&set)[3], uint8_t clock_control_1, uint8_t clock_control_2);

// Four BCD digits of a host NAV frequency (0x1095 for 110.95 MHz) as MHz less 100 (10.95).
double decode_nav_frequency(double host_bcd);
// Within 0.01 of one of the 40 localizer channels 108.10 .. 111.95 MHz (odd tenths, hundredths 0
// or 5), given as MHz less 100.
bool on_localizer_channel(double decoded_mhz);

// The return timers of the clock's switches, one step per update, and the switches they release.
void clock_switch_returns();

}  // namespace jet

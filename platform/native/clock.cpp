// Interlocked operations, sleeping and the clocks, all driven by the stand-in's simulated time.
#include <sched.h>

#include <atomic>
#include <vector>

#include "platform/native/internal.h"
#include "platform/standin.h"

namespace plat {
namespace {

struct ClockState {
    standin::Clock clock{};
    std::vector<uint32_t> sleep_log{};
    standin::SleepHook sleep_hook = nullptr;
    // Where inside the current millisecond the performance counter is read: drawn afresh at each
    // read, so the counter moves between any two reads as a real one does.
    uint64_t counter_draw = 0;
    int64_t last_counter = -1;
    bool whole_ms_counter = false;
};
ClockState clock_state;

constexpr int64_t kCounterFrequency = 10'000'000;
constexpr int64_t kCountsPerMs = kCounterFrequency / 1000;
constexpr int64_t kMsPerDay = 86'400'000;

// Days since 1970-01-01 of a proleptic Gregorian date (month 1..12).
int64_t days_from_civil(int64_t year, int64_t month, int64_t day) {
    year -= month <= 2 ? 1 : 0;
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yoe = year - era * 400;
    const int64_t doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void civil_from_days(int64_t days, int64_t* year, int64_t* month, int64_t* day) {
    days += 719468;
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int64_t doe = days - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    *day = doy - (153 * mp + 2) / 5 + 1;
    *month = mp < 10 ? mp + 3 : mp - 9;
    *year = yoe + era * 400 + (*month <= 2 ? 1 : 0);
}

}  // namespace

uint32_t interlocked_compare_exchange(volatile uint32_t* target, uint32_t exchange, uint32_t comparand) {
    uint32_t expected = comparand;
    __atomic_compare_exchange_n(target, &expected, exchange, false, __ATOMIC_SEQ_CST, __ATOMIC_SEQ_CST);
    return expected;
}

void interlocked_store_release(volatile uint32_t* target, uint32_t value) {
    __atomic_store_n(target, value, __ATOMIC_RELEASE);
}

void sleep_ms(uint32_t ms) {
    clock_state.sleep_log.push_back(ms);
    if (ms == 0) {
        sched_yield();
    } else {
        clock_state.clock.ms += ms;
    }
    if (clock_state.sleep_hook) clock_state.sleep_hook(ms);
}

uint32_t tick_count_ms() {
    return static_cast<uint32_t>(clock_state.clock.ms);
}

int64_t performance_counter() {
    ClockState& c = clock_state;
    if (c.whole_ms_counter) return static_cast<int64_t>(c.clock.ms) * kCountsPerMs;
    c.counter_draw = c.counter_draw * 6364136223846793005ull + 1442695040888963407ull;
    const int64_t within_ms = static_cast<int64_t>((c.counter_draw >> 33) % kCountsPerMs);
    int64_t now = static_cast<int64_t>(c.clock.ms) * kCountsPerMs + within_ms;
    // Never behind the previous read, and never equal to it.
    if (now <= c.last_counter) now = c.last_counter + 1;
    c.last_counter = now;
    return now;
}

int64_t performance_frequency() {
    return kCounterFrequency;
}

// The weekday is worked out from the date rather than carried from local_at_zero, so a test that
// moves the start date gets a consistent calendar.
LocalTime local_time() {
    const LocalTime& zero = clock_state.clock.local_at_zero;
    const int64_t start_ms = days_from_civil(zero.year, zero.month, zero.day) * kMsPerDay +
                             ((zero.hour * 60 + zero.minute) * 60 + zero.second) * int64_t{1000} +
                             zero.millisecond;
    const int64_t now_ms = start_ms + static_cast<int64_t>(clock_state.clock.ms);
    int64_t days = now_ms / kMsPerDay;
    int64_t in_day = now_ms % kMsPerDay;
    if (in_day < 0) {
        in_day += kMsPerDay;
        --days;
    }
    int64_t year = 0, month = 0, day = 0;
    civil_from_days(days, &year, &month, &day);
    const int64_t weekday = ((days % 7) + 7 + 4) % 7;  // 1970-01-01 was a Thursday
    LocalTime t{};
    t.year = static_cast<uint16_t>(year);
    t.month = static_cast<uint16_t>(month);
    t.day_of_week = static_cast<uint16_t>(weekday);
    t.day = static_cast<uint16_t>(day);
    t.hour = static_cast<uint16_t>(in_day / 3'600'000);
    t.minute = static_cast<uint16_t>(in_day / 60'000 % 60);
    t.second = static_cast<uint16_t>(in_day / 1000 % 60);
    t.millisecond = static_cast<uint16_t>(in_day % 1000);
    return t;
}

uint32_t wall_time() {
    return clock_state.clock.wall_epoch + static_cast<uint32_t>(clock_state.clock.ms / 1000);
}

namespace standin {

Clock& clock() {
    return clock_state.clock;
}
void advance_ms(uint64_t ms) {
    clock_state.clock.ms += ms;
}
const std::vector<uint32_t>& sleep_log() {
    return clock_state.sleep_log;
}
void set_sleep_hook(SleepHook hook) {
    clock_state.sleep_hook = hook;
}
void set_whole_ms_counter(bool on) {
    clock_state.whole_ms_counter = on;
}

}  // namespace standin

void native::reset_clock() {
    clock_state = {};
}

}  // namespace plat

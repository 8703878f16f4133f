// The cockpit clock: the digits of the selected counter set, the set selector and the three
// spring-loaded switches. The switches' return timers run in the systems gauge's clock pass.
#include "aircraft/flight_instruments/timer.h"

#include <algorithm>

#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/clocks.h"
#include "aircraft/engine_panels/lamps.h"
#include "aircraft/engine_panels/needles.h"
#include "aircraft/engine_panels/panel_tables.h"

namespace jet {

// Each pre-draw splits the three counters of the selected set into six digits in timer_state and
// decides which of two digit groups is visible. The digit elements then fetch their values from
// timer_state through digit_value. The mouse handlers meet the drawing in the shared clocks: they
// step the switches and the selector between fixed stops, zero return timers and change counters,
// and the icons read the same fields back. The tables at the end tie elements, mouse areas and
// callback into timer_gauge, and the element order there has to match the indexes the pre-draw
// uses.
TimerState timer_state;

namespace {

// The gauge's own element chain, resolved once and kept until the index changes.
ElementChain timer_chain;

// The switches hold 0, 1 or 2. For switches a and b, 1 is the rest position, so one push from rest
// reaches either end; from the opposite end it takes two.
constexpr uint8_t kSwitchLow = 0;
constexpr uint8_t kSwitchHigh = 2;
constexpr double kTensPlace = 0.0100001;
// Slightly more than a tenth, so a product does not land just under its digit: 59 times this is
// 5.9000059, whose first decimal is still 9. Even at 255 the surplus is below 0.00003, too small
// to alter a digit.
constexpr double kUnitsPlace = 0.1000001;
// The digits of every value a field can hold.
const WholePlaceDigits<256> kTensDigits{kTensPlace};
const WholePlaceDigits<256> kUnitsDigits{kUnitsPlace};

// The event is compared as a whole, not tested as a bit, so repeats and other buttons are rejected
// even if the mouse table lets them through.
bool left_click(uint32_t event) {
    return event == gauge::kMouseLeftSingle;
}

// Both wheel directions count as the same push. The area under the pointer decides which way the
// switch goes, not the way the wheel turns.
bool left_or_wheel(uint32_t event) {
    return event == gauge::kMouseLeftSingle || event == gauge::kMouseWheelDown ||
           event == gauge::kMouseWheelUp;
}

void timer_pre_draw(const ElementList& chain) {
    const ClockState& c = clocks;
    const bool powered = panel_powered();
    // Side 0 of switch b selects the dim group; its other two positions give the bright one.
    const bool dim = c.clock_switch_b == 0;
    // The conditions for the two groups exclude each other, so at most one copy of a digit shows
    // at a time. Without panel power both groups are hidden.
    for (int32_t k = 0; k < kTimerDigitCount; ++k) {
        show_element_when(chain, kTimerBrightDigits + k, powered && !dim);
        show_element_when(chain, kTimerDimDigits + k, powered && dim);
    }
    // The clamp keeps the index inside clock_counters if the selector holds more than the last
    // set; such a value shows the clock time.
    const uint8_t(&set)[3] = c.clock_counters[std::min<uint8_t>(c.clock_source_selector, kClockTimeSet)];
    double* d = timer_state.digits;
    for (int32_t field = 0; field < 3; ++field) {
        // Tens go to the even slots and units to the odd ones: a minutes counter of 47 (field 1)
        // puts 4 in slot 2 and 7 in slot 3. The digits are refreshed even while the display is
        // dark.
        d[2 * field] = kTensDigits(set[field]);
        d[2 * field + 1] = kUnitsDigits(set[field]);
    }
}

// An element callback receives nothing but its element, so the digit index is a template argument
// and each slot gets its own function. The bright and dim copies of a digit share one instance.
template <int K>
double digit_value(gauge::Element*) {
    return timer_state.digits[K];
}

}  // namespace

// Pre-draw is the sole service handled. It has to run before the digit elements are evaluated,
// since they read what it stored.
void timer_gauge_callback(gauge::GaugeHeader* gauge, int32_t service, uintptr_t) {
    if (service == gauge::kPreDraw && gauge != nullptr)
        timer_pre_draw(element_chain(timer_chain, gauge->elements));
}

// Each push of a side restarts that side's return timer, also at the stop.
int32_t timer_switch_a_fast(const gauge::PixPoint*, uint32_t event) {
    if (!left_or_wheel(event)) return 0;
    step_selector<uint8_t>(clocks.clock_switch_a, -1, kSwitchLow, kSwitchHigh);
    // Zeroed whatever step_selector returned, so pushing again at the stop prolongs the stay
    // there.
    clocks.clock_control_1 = 0;
    return 0;
}

// The mirror of the fast side: it steps towards 2 and restarts its own timer, clock_control_2,
// leaving clock_control_1 alone.
int32_t timer_switch_a_hold(const gauge::PixPoint*, uint32_t event) {
    if (!left_or_wheel(event)) return 0;
    step_selector<uint8_t>(clocks.clock_switch_a, +1, kSwitchLow, kSwitchHigh);
    clocks.clock_control_2 = 0;
    return 0;
}

int32_t timer_switch_b_dim(const gauge::PixPoint*, uint32_t event) {
    // No return timer is touched here, unlike on the hours side.
    if (left_click(event)) step_selector<uint8_t>(clocks.clock_switch_b, -1, kSwitchLow, kSwitchHigh);
    return 0;
}

int32_t timer_switch_b_hours(const gauge::PixPoint*, uint32_t event) {
    ClockState& c = clocks;
    // A false result from step_selector ends the push here, so that neither the return timer nor
    // the hours change.
    if (!left_click(event) || !step_selector<uint8_t>(c.clock_switch_b, +1, kSwitchLow, kSwitchHigh))
        return 0;
    // Coming from the dim side, the first push gets no further than rest (0 to 1) and stops here;
    // the next one (1 to 2) steps the hours.
    if (c.clock_switch_b != kSwitchHigh) return 0;
    c.clock_return_b = 0;
    // The hours can be set just while the clock time is the selected set. With another set
    // showing, the switch still moves and its return timer still restarts.
    if (c.clock_source_selector == kClockTimeSet) {
        uint8_t& hours = c.clock_counters[kClockTimeSet][kClockHours];
        // Anything at or above kClockLastHour wraps to 0, so a counter that is out of range
        // recovers in one step. Minutes and seconds stay as they are.
        hours = hours < kClockLastHour ? static_cast<uint8_t>(hours + 1) : 0;
    }
    return 0;
}

// Stops at the clock time instead of wrapping round, so the selector stays a valid index for the
// counters and the three icon bitmaps.
int32_t timer_selector_up(const gauge::PixPoint*, uint32_t event) {
    if (left_click(event))
        step_selector<uint8_t>(clocks.clock_source_selector, +1, kElapsedTimeSet, kClockTimeSet);
    return 0;
}

// Stops at the elapsed time. The new set appears with the next pre-draw, which reads the selector
// afresh.
int32_t timer_selector_down(const gauge::PixPoint*, uint32_t event) {
    if (left_click(event))
        step_selector<uint8_t>(clocks.clock_source_selector, -1, kElapsedTimeSet, kClockTimeSet);
    return 0;
}

// Reset: the elapsed time while the panels have any power, the flight time while they have none.
int32_t timer_switch_c_reset(const gauge::PixPoint*, uint32_t event) {
    ClockState& c = clocks;
    // Reset lies beyond hold: from run (0) the first click gives hold (1) and clears nothing, and
    // the second gives reset (2).
    if (!left_click(event) || !step_selector<uint8_t>(c.clock_control_3, +1, kSwitchLow, kSwitchHigh))
        return 0;
    if (c.clock_control_3 != kSwitchHigh) return 0;
    c.clock_return_c = 0;
    // The set is picked by power, not by the selector, so the set being cleared need not be the
    // one on display.
    uint8_t(&set)[3] = c.clock_counters[panel_any_power() ? kElapsedTimeSet : kFlightTimeSet];
    set[kClockHours] = set[kClockMinutes] = set[kClockSeconds] = 0;
    return 0;
}

int32_t timer_switch_c_run(const gauge::PixPoint*, uint32_t event) {
    // Steps one position towards run, so from reset (2) it takes two clicks to reach 0. Counters
    // and return timer are left alone.
    if (left_click(event)) step_selector<uint8_t>(clocks.clock_control_3, -1, kSwitchLow, kSwitchHigh);
    return 0;
}

// ---------------------------------------------------------------- tables
namespace {

constexpr uint32_t kBitmapBackground = 5170;
constexpr uint32_t kBitmapDisplayWindow = 5171;
constexpr uint32_t kBitmapDigitBright = 5172;
constexpr uint32_t kBitmapDigitDim = 5173;
// For the switches and the selector the field's value is the offset from the first bitmap: 1 in
// clock_switch_a shows 5175, the rest position. The bitmap order therefore has to follow the
// values.
constexpr uint32_t kBitmapSwitchA = 5174;   // 5174..5176: fast, rest, hold
constexpr uint32_t kBitmapSwitchB = 5177;   // 5177..5179: dim, rest, hours
constexpr uint32_t kBitmapSelector = 5180;  // 5180..5182: elapsed, flight, clock time
constexpr uint32_t kBitmapSwitchC = 5183;   // 5183..5185: run, hold, reset
constexpr uint32_t kBitmapHoursLabel = 5186;
constexpr uint32_t kBitmapMinutesLabel = 5187;
constexpr uint32_t kBitmapSecondsLabel = 5188;

constexpr uint32_t kT = gauge::kImageTransparent;

// Digit strips: 0 at the top of the window, 10 (0 again) ten digit heights below.
constexpr int32_t kDigitWidth = 20;
constexpr int32_t kDigitHeight = 30;
constexpr int32_t kDigitY = 100;
// Pairs of tens and units, 22 apart within a pair. Each label takes its x from the tens digit of
// its pair, entries 0, 2 and 4.
constexpr int32_t kDigitX[kTimerDigitCount] = {44, 66, 100, 122, 156, 178};
constexpr int32_t kLabelY = 80;

// The values 0 to 10 span 300 pixels of strip, 30 for each digit, so a 7 brings the part 210
// pixels down into the window.
constexpr gauge::MovingImageElement make_digit(uint32_t bitmap, int32_t k, gauge::Element* const* next,
                                               gauge::ElementCallback cb) {
    return {{gauge::ElementKind::MovingImage, 0, kDigitX[k], kDigitY, next, cb, 0.0},
            bitmap,
            gauge::Axis::Vertical,
            kDigitWidth,
            kDigitHeight,
            0.0,
            10.0,
            10 * kDigitHeight};
}

// The chain is written back to front, because each link needs the address of the element that
// follows it. This label is the last element and so has no next list.
gauge::StaticImageElement seconds_label = {
    {gauge::ElementKind::StaticImage, 0, kDigitX[4], kLabelY, nullptr, nullptr, 0.0}, kBitmapSecondsLabel};
gauge::Element* const after_minutes_label[] = {&seconds_label.base, nullptr};
gauge::StaticImageElement minutes_label = {
    {gauge::ElementKind::StaticImage, 0, kDigitX[2], kLabelY, after_minutes_label, nullptr, 0.0},
    kBitmapMinutesLabel};
gauge::Element* const after_hours_label[] = {&minutes_label.base, nullptr};
gauge::StaticImageElement hours_label = {
    {gauge::ElementKind::StaticImage, 0, kDigitX[0], kLabelY, after_hours_label, nullptr, 0.0},
    kBitmapHoursLabel};

gauge::Element* const after_switch_c[] = {&hours_label.base, nullptr};
gauge::IconElement switch_c = {{gauge::ElementKind::Icon, kT, 190, 150, after_switch_c,
                                value_of<&clocks, &ClockState::clock_control_3>, 0.0},
                               kBitmapSwitchC,
                               3};
gauge::Element* const after_selector[] = {&switch_c.base, nullptr};
gauge::IconElement selector = {{gauge::ElementKind::Icon, kT, 34, 150, after_selector,
                                value_of<&clocks, &ClockState::clock_source_selector>, 0.0},
                               kBitmapSelector,
                               3};
gauge::Element* const after_switch_b[] = {&selector.base, nullptr};
gauge::IconElement switch_b = {{gauge::ElementKind::Icon, kT, 130, 17, after_switch_b,
                                value_of<&clocks, &ClockState::clock_switch_b>, 0.0},
                               kBitmapSwitchB,
                               3};
gauge::Element* const after_switch_a[] = {&switch_b.base, nullptr};
gauge::IconElement switch_a = {{gauge::ElementKind::Icon, kT, 66, 17, after_switch_a,
                                value_of<&clocks, &ClockState::clock_switch_a>, 0.0},
                               kBitmapSwitchA,
                               3};

// From here up to bright_0 the digits run from 5 down to 0, which puts them in ascending order
// along the chain. The pre-draw relies on that when it adds k to the first index of a group.
gauge::Element* const after_dim_5[] = {&switch_a.base, nullptr};
gauge::MovingImageElement dim_5 = make_digit(kBitmapDigitDim, 5, after_dim_5, digit_value<5>);
gauge::Element* const after_dim_4[] = {&dim_5.base, nullptr};
gauge::MovingImageElement dim_4 = make_digit(kBitmapDigitDim, 4, after_dim_4, digit_value<4>);
gauge::Element* const after_dim_3[] = {&dim_4.base, nullptr};
gauge::MovingImageElement dim_3 = make_digit(kBitmapDigitDim, 3, after_dim_3, digit_value<3>);
gauge::Element* const after_dim_2[] = {&dim_3.base, nullptr};
gauge::MovingImageElement dim_2 = make_digit(kBitmapDigitDim, 2, after_dim_2, digit_value<2>);
gauge::Element* const after_dim_1[] = {&dim_2.base, nullptr};
gauge::MovingImageElement dim_1 = make_digit(kBitmapDigitDim, 1, after_dim_1, digit_value<1>);
gauge::Element* const after_dim_0[] = {&dim_1.base, nullptr};
gauge::MovingImageElement dim_0 = make_digit(kBitmapDigitDim, 0, after_dim_0, digit_value<0>);

gauge::Element* const after_bright_5[] = {&dim_0.base, nullptr};
gauge::MovingImageElement bright_5 = make_digit(kBitmapDigitBright, 5, after_bright_5, digit_value<5>);
gauge::Element* const after_bright_4[] = {&bright_5.base, nullptr};
gauge::MovingImageElement bright_4 = make_digit(kBitmapDigitBright, 4, after_bright_4, digit_value<4>);
gauge::Element* const after_bright_3[] = {&bright_4.base, nullptr};
gauge::MovingImageElement bright_3 = make_digit(kBitmapDigitBright, 3, after_bright_3, digit_value<3>);
gauge::Element* const after_bright_2[] = {&bright_3.base, nullptr};
gauge::MovingImageElement bright_2 = make_digit(kBitmapDigitBright, 2, after_bright_2, digit_value<2>);
gauge::Element* const after_bright_1[] = {&bright_2.base, nullptr};
gauge::MovingImageElement bright_1 = make_digit(kBitmapDigitBright, 1, after_bright_1, digit_value<1>);
gauge::Element* const after_bright_0[] = {&bright_1.base, nullptr};
gauge::MovingImageElement bright_0 = make_digit(kBitmapDigitBright, 0, after_bright_0, digit_value<0>);

gauge::Element* const after_display_window[] = {&bright_0.base, nullptr};
gauge::StaticImageElement display_window = {
    {gauge::ElementKind::StaticImage, 0, 38, 94, after_display_window, nullptr, 0.0}, kBitmapDisplayWindow};
gauge::Element* const after_background[] = {&display_window.base, nullptr};
gauge::StaticImageElement background = {
    {gauge::ElementKind::StaticImage, 0, 0, 0, after_background, nullptr, 0.0}, kBitmapBackground};

constexpr uint32_t kLeftAndWheel = gauge::kMouseLeftSingle | gauge::kMouseWheelDown | gauge::kMouseWheelUp;
constexpr uint32_t kLeft = gauge::kMouseLeftSingle;
// Each switch picture is split into two touching halves, one for each direction: switch a covers x
// 66 to 97 for fast and 97 to 128 for hold. The End entry closes the table and must stay last.
const gauge::MouseRect kTimerMouse[] = {
    {gauge::MouseRectType::ChildFunc, 66, 17, 31, 55, gauge::kCursorDownArrow, nullptr, kLeftAndWheel,
     timer_switch_a_fast, 0},
    {gauge::MouseRectType::ChildFunc, 97, 17, 31, 55, gauge::kCursorUpArrow, nullptr, kLeftAndWheel,
     timer_switch_a_hold, 0},
    {gauge::MouseRectType::ChildFunc, 130, 17, 31, 55, gauge::kCursorDownArrow, nullptr, kLeft,
     timer_switch_b_dim, 0},
    {gauge::MouseRectType::ChildFunc, 161, 17, 31, 55, gauge::kCursorUpArrow, nullptr, kLeft,
     timer_switch_b_hours, 0},
    {gauge::MouseRectType::ChildFunc, 34, 150, 42, 41, gauge::kCursorUpArrow, nullptr, kLeft,
     timer_selector_up, 0},
    {gauge::MouseRectType::ChildFunc, 34, 191, 42, 41, gauge::kCursorDownArrow, nullptr, kLeft,
     timer_selector_down, 0},
    {gauge::MouseRectType::ChildFunc, 190, 150, 42, 41, gauge::kCursorUpArrow, nullptr, kLeft,
     timer_switch_c_reset, 0},
    {gauge::MouseRectType::ChildFunc, 190, 191, 42, 41, gauge::kCursorDownArrow, nullptr, kLeft,
     timer_switch_c_run, 0},
    {gauge::MouseRectType::End, 0, 0, 0, 0, gauge::kCursorNone, nullptr, 0, nullptr, 0},
};

}  // namespace

// Drawing starts at the background, the head of the chain. An element added to the chain shifts
// the TimerElementIndex values behind it.
gauge::GaugeHeader timer_gauge = {
    gauge::kGaugeHeaderVersion,
    "timer",
    &background.base,
    kTimerMouse,
    timer_gauge_callback,
    kTimerWidth,
    kTimerHeight,
    nullptr,
    nullptr,
};

}  // namespace jet

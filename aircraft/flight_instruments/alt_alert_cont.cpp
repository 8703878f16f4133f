// The altitude alert controller `alt_alert_cont`.
#include "aircraft/flight_instruments/alt_alert_cont.h"

#include <algorithm>
#include <cmath>

#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/convert.h"
#include "aircraft/core/host_link.h"
#include "aircraft/engine_panels/lamps.h"
#include "aircraft/engine_panels/needles.h"

namespace jet {

// Runs an altitude and altimeter setting selector: four mouse areas step the two selected values,
// and digit strips show them. A click passes through a knob handler, which stores the stepped and
// clamped value in the shared altitude_alert state and then recomputes from it, so the store has
// to come first. Digits are kept in alt_alert_controller, where the element callbacks read them
// while drawing. The pre-draw pass rebuilds digits whose source value has changed since it last
// looked, then chooses between the lit and unlit elements.
AltAlertControllerState alt_alert_controller;

namespace {

// The gauge's own element chain, resolved once and kept until the index changes.
ElementChain alt_alert_cont_chain;

// The hundreds digit is the lowest one in the altitude window, so the small step is also the
// smallest change that window can show.
constexpr int64_t kAltitudeSmallStep = 100;
constexpr int64_t kAltitudeLargeStep = 1000;
// One unit is 1 hPa in millibar mode and 0.01 inHg otherwise, because the setting is stored as a
// whole number in both modes.
constexpr int32_t kSettingSmallStep = 1;
constexpr int32_t kSettingLargeStep = 10;
constexpr double kFeetPerHpa = 34.0;
constexpr double kFeetPerHundredthInHg = 10.0;

// Window places: a hair above each power of ten, so that exact values never read a digit low.
constexpr double kTenThousandsFactor = 0.0001001;
constexpr double kThousandsPlace = 0.00010001;
constexpr double kHundredsPlace = 0.0010001;
constexpr double kTensPlace = 0.0100001;
constexpr double kUnitsPlace = 0.1000001;
constexpr double kHighestDigit = 9.0;

// The + 1 to + 3 offsets rely on the digits of one window having consecutive indices from left to
// right, in the order the tables below link them. The overlay appears in this list only and has no
// unlit twin.
constexpr int32_t kLitElements[] = {kAltAlertContOverlay,         kAltAlertContLitAltitude,
                                    kAltAlertContLitAltitude + 1, kAltAlertContLitAltitude + 2,
                                    kAltAlertContLitSetting,      kAltAlertContLitSetting + 1,
                                    kAltAlertContLitSetting + 2,  kAltAlertContLitSetting + 3};
constexpr int32_t kUnlitElements[] = {kAltAlertContUnlitAltitude,     kAltAlertContUnlitAltitude + 1,
                                      kAltAlertContUnlitAltitude + 2, kAltAlertContUnlitSetting,
                                      kAltAlertContUnlitSetting + 1,  kAltAlertContUnlitSetting + 2,
                                      kAltAlertContUnlitSetting + 3};

uint8_t window_digit(double v, double place) {
    return static_cast<uint8_t>(place_digit(v, place));
}

void recompute_altitude_digits() {
    altitude_window_digits(altitude_alert.selected_altitude, alt_alert_controller.altitude_digits);
}

// Takes the setting already stored in altitude_alert, so a caller must write the new value first.
// The correction is updated here along with the digits, whereas the pre-draw pass rewrites digits
// only.
void recompute_setting() {
    AltitudeAlertState& a = altitude_alert;
    setting_window_digits(a.baro_setting, alt_alert_controller.setting_digits);
    a.baro_correction = compute_baro_correction(a.baro_setting, options.millibars != 0,
                                                host_value(HostVar::kAltimeterSettingHpa),
                                                host_value(HostVar::kAltimeterSettingInHg));
}

void alt_alert_cont_pre_draw(const ElementList& chain) {
    // Nothing else in this function uses the value; recompute_setting reads it when a setting knob
    // is turned.
    refresh_host_value(HostVar::kAltimeterSettingHpa);
    AltAlertControllerState& c = alt_alert_controller;
    const AltitudeAlertState& a = altitude_alert;
    // The shown_ copies hold the values the digits were last built from here, which catches
    // changes that did not come through the knobs. While the valid flag is zero the digits are
    // built even if the copies happen to match. A knob does not update the copies, so the next
    // pass simply builds the same digits once more.
    if (c.alt_alert_digits_valid == 0 || a.selected_altitude != c.shown_selected_altitude ||
        a.baro_setting != c.shown_baro_setting) {
        altitude_window_digits(a.selected_altitude, c.altitude_digits);
        setting_window_digits(a.baro_setting, c.setting_digits);
        c.alt_alert_digits_valid = 1;
        c.shown_selected_altitude = a.selected_altitude;
        c.shown_baro_setting = a.baro_setting;
    }
    // Kept outside the condition above because power and lighting can change while both selected
    // values stay the same.
    apply_lighting<kLitElements, kUnlitElements>(chain,
                                                 lighting_lit(panel_any_power(), LightingGroup::Pedestal));
}

// The knobs compare with single values: left the small step, right the large one.
bool knob_step(uint32_t event, bool* large) {
    // An exact comparison, not a bit test: an event value that combines either button with another
    // bit is not taken as a step. For such events large is left unwritten, so callers must return
    // on false.
    if (event == gauge::kMouseLeftSingle) {
        *large = false;
        return true;
    }
    if (event == gauge::kMouseRightSingle) {
        *large = true;
        return true;
    }
    return false;
}

void altitude_knob(uint32_t event, int32_t direction) {
    bool large = false;
    if (!knob_step(event, &large)) return;
    altitude_alert.selected_altitude =
        step_selected_altitude(altitude_alert.selected_altitude, direction, large);
    recompute_altitude_digits();
}

void setting_knob(uint32_t event, int32_t direction) {
    bool large = false;
    if (!knob_step(event, &large)) return;
    // The unit option is read at each click. If it has changed since the setting was stored, the
    // old number is still stepped and then clamped into the range of the new unit.
    altitude_alert.baro_setting =
        step_baro_setting(altitude_alert.baro_setting, direction, large, options.millibars != 0);
    recompute_setting();
}

// The element callback receives no digit number, so the position is fixed at compile time as K.
// The lit and unlit elements of one position use the same instance and therefore show the same
// digit.
template <int K>
double altitude_digit(gauge::Element*) {
    return alt_alert_controller.altitude_digits[K];
}
template <int K>
double setting_digit(gauge::Element*) {
    return alt_alert_controller.setting_digits[K];
}

}  // namespace

// Depends on its arguments alone and does not round to a multiple of the step: 12300 with a large
// step up gives 13300, provided the ceiling allows it. A direction of 0 only clamps.
uint32_t step_selected_altitude(uint32_t altitude, int32_t direction, bool large) {
    // Widened to signed 64 bits because a subtraction in uint32_t would wrap to a huge altitude
    // instead of going below zero.
    const auto a = static_cast<int64_t>(altitude);
    int64_t next = a;
    if (direction < 0) {
        const int64_t step = large ? kAltitudeLargeStep : kAltitudeSmallStep;
        // A step that would pass the floor stops on it: 400 feet above the lowest altitude, a
        // large step down lands exactly on the lowest.
        next = a < kSelectedAltitudeLowest + step ? kSelectedAltitudeLowest : a - step;
    } else if (direction > 0) {
        const int64_t step = large ? kAltitudeLargeStep : kAltitudeSmallStep;
        next = a > kSelectedAltitudeHighest - step ? kSelectedAltitudeHighest : a + step;
    }
    // The step tests guard only the limit they move towards. This clamp also brings back a value
    // that was already beyond the opposite limit, or outside the range with no direction given.
    return static_cast<uint32_t>(
        std::clamp<int64_t>(next, kSelectedAltitudeLowest, kSelectedAltitudeHighest));
}

uint16_t step_baro_setting(uint16_t setting, int32_t direction, bool large, bool millibars) {
    const BaroRange range = millibars ? kBaroRangeHpa : kBaroRangeInHg;
    const int32_t step = large ? kSettingLargeStep : kSettingSmallStep;
    // The sum is formed in int32_t, so stepping down from a small setting goes negative and is
    // clamped to the floor rather than wrapping as uint16_t would.
    const int32_t next = setting + (direction < 0 ? -step : direction > 0 ? step : 0);
    return static_cast<uint16_t>(std::clamp(next, range.floor, range.ceiling));
}

// The result is in feet, positive when the selected setting is above the host's. In millibars,
// 1015 against 1013 gives 2 * 34 = 68. Otherwise the host's inches are first scaled to hundredths:
// 2992 against 30.00 gives (2992 - 3000) * 10 = -80.
int32_t compute_baro_correction(uint16_t setting, bool millibars, double host_hpa, double host_inhg) {
    if (millibars) return trunc_i32((setting - host_hpa) * kFeetPerHpa);
    return trunc_i32((setting - host_inhg * 100.0) * kFeetPerHundredthInHg);
}

void altitude_window_digits(uint32_t altitude, uint8_t (&digits)[3]) {
    const auto a = static_cast<double>(altitude);
    // The leading digit is cut off directly and capped, since the strip ends at 9. 12300 gives
    // 1.231 and so 1; 99900 gives 9.99999 and still reads 9; 100000 would give 10.01 and is held
    // at 9.
    digits[0] = static_cast<uint8_t>(std::min(std::trunc(a * kTenThousandsFactor), kHighestDigit));
    digits[1] = window_digit(a, kThousandsPlace);
    digits[2] = window_digit(a, kHundredsPlace);
}

// The same four places serve both units: 2992 reads 2 9 9 2, and a millibar setting below 1000 has
// a leading zero.
void setting_window_digits(uint16_t setting, uint8_t (&digits)[4]) {
    const auto s = static_cast<double>(setting);
    digits[0] = window_digit(s, kThousandsPlace);
    digits[1] = window_digit(s, kHundredsPlace);
    digits[2] = window_digit(s, kTensPlace);
    digits[3] = window_digit(s, kUnitsPlace);
}

void alt_alert_cont_gauge_callback(gauge::GaugeHeader* gauge, int32_t service, uintptr_t) {
    // Other services are ignored, and the null test must come before gauge->elements is read.
    if (service == gauge::kPreDraw && gauge != nullptr)
        alt_alert_cont_pre_draw(element_chain(alt_alert_cont_chain, gauge->elements));
}

int32_t alt_alert_altitude_down(const gauge::PixPoint*, uint32_t event) {
    altitude_knob(event, -1);
    return 0;
}
int32_t alt_alert_altitude_up(const gauge::PixPoint*, uint32_t event) {
    altitude_knob(event, +1);
    return 0;
}
int32_t alt_alert_setting_down(const gauge::PixPoint*, uint32_t event) {
    setting_knob(event, -1);
    return 0;
}
int32_t alt_alert_setting_up(const gauge::PixPoint*, uint32_t event) {
    setting_knob(event, +1);
    return 0;
}

// ---------------------------------------------------------------- tables
namespace {

constexpr uint32_t kBitmapFace = 5230;
constexpr uint32_t kBitmapOverlay = 5231;
constexpr uint32_t kBitmapDigitStrip = 5232;

constexpr uint32_t kT = gauge::kImageTransparent;
constexpr uint32_t kLit = gauge::kImageTransparent | gauge::kImageBright;

// Both windows sit between the two knob pairs: the altitude above, the setting below.
constexpr int32_t kWindowX = 44;
constexpr int32_t kAltitudeY = 16;
constexpr int32_t kSettingY = 44;
constexpr int32_t kDigitWidth = 14;
constexpr int32_t kDigitHeight = 20;

// Digit k starts at x = 44 + 14k, so the setting window covers 44 to 100 and the altitude window
// 44 to 86. The range 0 to 10 spans 10 * 20 = 200 pixels of strip, one digit height per unit,
// which puts 7 at offset 140.
constexpr gauge::MovingImageElement make_digit(int32_t k, int32_t y, uint32_t flags,
                                               gauge::Element* const* next, gauge::ElementCallback cb) {
    return {{gauge::ElementKind::MovingImage, flags, kWindowX + k * kDigitWidth, y, next, cb, 0.0},
            kBitmapDigitStrip,
            gauge::Axis::Vertical,
            kDigitWidth,
            kDigitHeight,
            0.0,
            10.0,
            10 * kDigitHeight};
}

// The chain is defined back to front because each link takes the address of an element declared
// before it. This one is the tail; following the links from the face leads to the overlay, the
// unlit and lit altitude digits, then the unlit and lit setting digits.
gauge::MovingImageElement lit_setting_units = make_digit(3, kSettingY, kLit, nullptr, setting_digit<3>);
gauge::Element* const after_lit_setting_tens[] = {&lit_setting_units.base, nullptr};
gauge::MovingImageElement lit_setting_tens =
    make_digit(2, kSettingY, kLit, after_lit_setting_tens, setting_digit<2>);
gauge::Element* const after_lit_setting_hundreds[] = {&lit_setting_tens.base, nullptr};
gauge::MovingImageElement lit_setting_hundreds =
    make_digit(1, kSettingY, kLit, after_lit_setting_hundreds, setting_digit<1>);
gauge::Element* const after_lit_setting_thousands[] = {&lit_setting_hundreds.base, nullptr};
gauge::MovingImageElement lit_setting_thousands =
    make_digit(0, kSettingY, kLit, after_lit_setting_thousands, setting_digit<0>);
gauge::Element* const after_setting_units[] = {&lit_setting_thousands.base, nullptr};
// The unlit digits repeat the positions and callbacks of the lit ones and differ only in lacking
// the bright flag.
gauge::MovingImageElement setting_units = make_digit(3, kSettingY, kT, after_setting_units, setting_digit<3>);
gauge::Element* const after_setting_tens[] = {&setting_units.base, nullptr};
gauge::MovingImageElement setting_tens = make_digit(2, kSettingY, kT, after_setting_tens, setting_digit<2>);
gauge::Element* const after_setting_hundreds[] = {&setting_tens.base, nullptr};
gauge::MovingImageElement setting_hundreds =
    make_digit(1, kSettingY, kT, after_setting_hundreds, setting_digit<1>);
gauge::Element* const after_setting_thousands[] = {&setting_hundreds.base, nullptr};
gauge::MovingImageElement setting_thousands =
    make_digit(0, kSettingY, kT, after_setting_thousands, setting_digit<0>);
gauge::Element* const after_lit_hundreds[] = {&setting_thousands.base, nullptr};
gauge::MovingImageElement lit_hundreds =
    make_digit(2, kAltitudeY, kLit, after_lit_hundreds, altitude_digit<2>);
gauge::Element* const after_lit_thousands[] = {&lit_hundreds.base, nullptr};
gauge::MovingImageElement lit_thousands =
    make_digit(1, kAltitudeY, kLit, after_lit_thousands, altitude_digit<1>);
gauge::Element* const after_lit_ten_thousands[] = {&lit_thousands.base, nullptr};
gauge::MovingImageElement lit_ten_thousands =
    make_digit(0, kAltitudeY, kLit, after_lit_ten_thousands, altitude_digit<0>);
gauge::Element* const after_hundreds[] = {&lit_ten_thousands.base, nullptr};
gauge::MovingImageElement hundreds = make_digit(2, kAltitudeY, kT, after_hundreds, altitude_digit<2>);
gauge::Element* const after_thousands[] = {&hundreds.base, nullptr};
gauge::MovingImageElement thousands = make_digit(1, kAltitudeY, kT, after_thousands, altitude_digit<1>);
gauge::Element* const after_ten_thousands[] = {&thousands.base, nullptr};
gauge::MovingImageElement ten_thousands =
    make_digit(0, kAltitudeY, kT, after_ten_thousands, altitude_digit<0>);
gauge::Element* const after_overlay[] = {&ten_thousands.base, nullptr};
// The lit legends along the panel's lower edge, under the knobs.
gauge::StaticImageElement overlay = {
    {gauge::ElementKind::StaticImage, gauge::kImageBright, 0, 66, after_overlay, nullptr, 0.0},
    kBitmapOverlay};
gauge::Element* const after_face[] = {&overlay.base, nullptr};
gauge::StaticImageElement face = {{gauge::ElementKind::StaticImage, 0, 0, 0, after_face, nullptr, 0.0},
                                  kBitmapFace};

constexpr uint32_t kKnob = gauge::kMouseLeftSingle | gauge::kMouseRightSingle | gauge::kMouseRepeat;
// The altitude pair lies right of the windows and the setting pair left, each with down before up.
// All four areas span y 25 to 65, just above the overlay at 66. The End entry closes the list and
// must stay last.
const gauge::MouseRect kAltAlertContMouse[] = {
    {gauge::MouseRectType::ChildFunc, 119, 25, 19, 40, gauge::kCursorDownArrow, nullptr, kKnob,
     alt_alert_altitude_down, 0},
    {gauge::MouseRectType::ChildFunc, 138, 25, 19, 40, gauge::kCursorUpArrow, nullptr, kKnob,
     alt_alert_altitude_up, 0},
    {gauge::MouseRectType::ChildFunc, 0, 25, 19, 40, gauge::kCursorDownArrow, nullptr, kKnob,
     alt_alert_setting_down, 0},
    {gauge::MouseRectType::ChildFunc, 19, 25, 19, 40, gauge::kCursorUpArrow, nullptr, kKnob,
     alt_alert_setting_up, 0},
    {gauge::MouseRectType::End, 0, 0, 0, 0, gauge::kCursorNone, nullptr, 0, nullptr, 0},
};

}  // namespace

// Only the face is named here; the other elements are reached through its links, so an element
// left out of the chain would not belong to the gauge.
gauge::GaugeHeader alt_alert_cont_gauge = {
    gauge::kGaugeHeaderVersion,
    "alt_alert_cont",
    &face.base,
    kAltAlertContMouse,
    alt_alert_cont_gauge_callback,
    kAltAlertContWidth,
    kAltAlertContHeight,
    nullptr,
    nullptr,
};

}  // namespace jet

// The altimeter, the vertical speed indicator and the radio altimeter.
#include "aircraft/flight_instruments/altimeter.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/convert.h"
#include "aircraft/core/host_link.h"
#include "aircraft/engine_panels/lamps.h"
#include "aircraft/engine_panels/needles.h"

namespace jet {

// Turns the host's altitude, pressure setting, vertical speed and radio height into the drums,
// digits, needles and flags of three gauges. A gauge callback prepares values first, mostly in the
// shared state below, and small element callbacks then hand them to the elements chained together
// in the tables at the end. Clicks travel the other way, from a mouse table through a handler to a
// step function that works out the new value. The barometric knobs store nothing here: they send a
// host event, and the windows follow once the host variables change. The radio altimeter also
// publishes its height and decision height in the state shared with other parts of the aircraft.
AltimeterState altimeter;

namespace {

// Each gauge's own element chain, resolved once and kept until the index changes.
ElementChain altimeter_chain;
ElementChain ra_chain;

constexpr double kDrumTop = 99999.0;  // feet: the drums read all nines above (and some from) here
constexpr double kHighestDigit = 9.0;

// Millibar window places: a hair above each power of ten, so that exact settings read true.
constexpr double kUnitsPlace = 0.1000001;
constexpr double kTensPlace = 0.0100001;
constexpr double kHundredsPlace = 0.0010001;
constexpr double kThousandsPlace = 0.00010001;

// One click moves the setting by a hundredth of an inch; the next constants, a standard pressure
// in both units, convert the result to hectopascals.
constexpr double kInHgStep = 0.01;
constexpr double kStandardInHg = 29.92;
constexpr double kStandardHpaDown = 1013.25;
constexpr double kStandardHpaUp = 1013.2;  // the increase knob's own constant
constexpr double kSixteenths = 16.0;

constexpr int32_t kSmallMinimumsStep = 10;
constexpr int32_t kLargeMinimumsStep = 100;
constexpr int32_t kMinimumsTurn = 1000;

constexpr double kVsiFactor = 0.76894;  // host variable 65 to ft/min

constexpr double kFeetPerMetre = 3.28084;
constexpr double kRadioHeightOffset = 7.0;  // feet: the antenna's height above the wheels
constexpr double kDecisionHeightAtInstall = 200.0;
constexpr double kDecisionHeightTop = 3000.0;
// From this setting upwards ra_pre_update leaves below_decision_height as it last was.
constexpr double kDecisionHeightFrozenFrom = 2500.0;
constexpr double kRadioHeightTop = 3000.0;
constexpr double kRaTestHeight = 50.0;

// pointer_value and the barometric knobs read host_value without a refresh of their own, so the
// variables they use must stay in this list.
constexpr HostVar kPreDrawRefresh[] = {
    HostVar::kAltitudeFeet,      HostVar::kAltimeterSettingHpa, HostVar::kAltimeterSettingInHg,
    HostVar::kAnnunciatorSupply, HostVar::kPanelLightsOn,       HostVar::kBatteryMaster,
};

// The drums depend on the altitude alone: an unchanged altitude keeps them.
struct AltitudeDrumSet {
    double drums[kAltitudeDrumCount] = {};
};
// The key is the exact altitude, so the drum arithmetic must depend on nothing but its argument;
// any other input would go unnoticed while the altitude stood still.
KeptReadout<AltitudeDrumSet> kept_drums;

// The barometric part comes last because it returns early on draws where the setting has not
// moved. A step added after that return would be skipped on those draws.
void altimeter_pre_draw(const ElementList& chain) {
    AltimeterState& a = altimeter;
    refresh_host_values<kPreDrawRefresh>();
    const double feet = host_value(HostVar::kAltitudeFeet);
    const double inhg = host_value(HostVar::kAltimeterSettingInHg);
    // The bug is zeroed at the first draw, not at load, so a value set before then is lost.
    if (a.altimeter_drawn == 0) {
        a.minimums_bug = 0;
        a.altimeter_drawn = 1;
    }
    const AltitudeDrumSet& drums = kept_drums.of(feet, [](double f) {
        AltitudeDrumSet set;
        altitude_drums(f, set.drums);
        return set;
    });
    // Copied at every draw, even when the kept set was reused, because the drum callbacks read the
    // shared state and not the kept readout.
    std::copy(std::begin(drums.drums), std::end(drums.drums), a.altitude_drums);
    // The drums show a magnitude without a sign, so this marker is what tells -250 ft from 250 ft.
    show_element_when(chain, kNegativeMarker, feet < 0.0);

    // The flag moves two units a draw. With power it runs 12, 10 and so on to 0 and then -2, where
    // the test stops it; without power it climbs from -2 to 10 and stops. At load it stands at 12,
    // and stays there until power first arrives.
    if (electrical.instrument_bus_1_volts != 0) {
        if (a.altimeter_flag_position >= 0)
            a.altimeter_flag_position = static_cast<int8_t>(a.altimeter_flag_position - 2);
    } else if (a.altimeter_flag_position < 9) {
        a.altimeter_flag_position = static_cast<int8_t>(a.altimeter_flag_position + 2);
    }

    // The toggle turns before it is tested, so the first draw fills sample b and the second sample
    // a. The two samples are therefore the settings of this draw and the one before.
    a.baro_sample_toggle = a.baro_sample_toggle == 0 ? 1 : 0;
    if (a.baro_sample_toggle == 0) {
        a.baro_sample_a = inhg;
    } else {
        a.baro_sample_b = inhg;
    }
    // A change from 29.92 to 29.93 makes the samples differ for one draw, which recomputes the
    // digits; the next draw makes them equal again. The first draw compares the setting with the
    // initial 0.0, which gets the windows filled. The inch value alone decides, for the millibar
    // digits too.
    if (a.baro_sample_a == a.baro_sample_b) return;
    baro_window_digits(host_value(HostVar::kAltimeterSettingHpa), inhg, a.baro_digits);
}

// A left click or a held left button; the event that reaches the barometric knobs.
bool knob_event(uint32_t event) {
    // Compared for equality, not tested as bits, so an event value that combines several flags
    // does not count.
    return event == gauge::kMouseLeftSingle || event == gauge::kMouseRepeat;
}

void baro_knob(uint32_t event, int32_t direction) {
    if (!knob_event(event)) return;
    // The step starts from the host's current setting, not from the digits shown, so rounding in
    // the window does not build up over clicks.
    send_host_event(kEventKollsmanSet,
                    kollsman_step_value(host_value(HostVar::kAltimeterSettingInHg), direction));
}

// Left the small step, right the large one; a held button repeats the step of its click.
void minimums_knob(uint32_t event, int32_t direction) {
    AltimeterState& a = altimeter;
    if (event == gauge::kMouseLeftSingle) {
        // The choice is stored because a repeat event does not tell which button is held. Both
        // knobs share it, and before any click it stands for the small step.
        a.minimums_repeat_large = 0;
    } else if (event == gauge::kMouseRightSingle) {
        a.minimums_repeat_large = 1;
    } else if (event != gauge::kMouseRepeat) {
        return;
    }
    // Reached by a click or a repeat; the step function does the wrapping, so the stored bug stays
    // within 0 to 999.
    a.minimums_bug = step_minimums_bug(a.minimums_bug, direction, a.minimums_repeat_large != 0);
}

// An element callback receives nothing but its element, so the digit index is fixed at compile
// time and each window place gets its own instance.
template <int K>
double baro_digit(gauge::Element*) {
    return altimeter.baro_digits[K];
}
template <int K>
double drum_value(gauge::Element*) {
    return altimeter.altitude_drums[K];
}
// The flag element spans -2 to 12 over 28 pixels, two pixels a unit, so the step of two made at
// each draw moves it four pixels.
double flag_value(gauge::Element*) {
    return altimeter.altimeter_flag_position;
}
// Worked out from the altitude at each call, unlike the drums, which the pre-draw stores.
double pointer_value(gauge::Element*) {
    return thousand_foot_pointer(host_value(HostVar::kAltitudeFeet));
}
double minimums_bug_value(gauge::Element*) {
    return altimeter.minimums_bug;
}

// ---------------------------------------------------------------- vsi
double vsi_needle(gauge::Element*) {
    // The needle refreshes its own variable here, as the gauge callback does not. The limit
    // matches the ends of the needle's scale: a raw 10000 gives 7689.4 ft/min and is shown as
    // 6000.
    const double fpm =
        std::clamp(refresh_host_value(HostVar::kVerticalSpeedRaw) * kVsiFactor, -kVsiLimit, kVsiLimit);
    // Without power the stored value is left alone, so the needle holds its last reading instead
    // of dropping to zero.
    if (electrical.flight_instrument_volts != 0) altimeter.vsi_value = fpm;
    return altimeter.vsi_value;
}

// ---------------------------------------------------------------- ra
void ra_pre_update(const ElementList& chain) {
    AltimeterState& a = altimeter;
    // Computed before the decision height test below, which needs this update's height. 100 m
    // gives 328.084 - 7, about 321.1 ft. The shared value is not limited and can be slightly
    // negative near the ground; only the needle clamps it.
    air.radio_height_ft =
        refresh_host_value(HostVar::kRadioHeightMetres) * kFeetPerMetre - kRadioHeightOffset;
    // Either supply at 26 or more is enough to count as powered.
    const bool unpowered =
        electrical.panel_power_1_volts < kRaFlagVolts && electrical.panel_power_2_volts < kRaFlagVolts;
    // A self-test click sets the counter to 0, and the flag then shows for 16 updates while it
    // climbs back to kRaTestUpdates. The count also runs on without power, where the flag stays
    // for the other reason.
    if (a.ra_test_counter < kRaTestUpdates || unpowered) {
        show_element(chain, kRaFlag);
        if (a.ra_test_counter < kRaTestUpdates) ++a.ra_test_counter;
    } else {
        hide_element(chain, kRaFlag);
    }
    RadioAltimeterState& r = radio_altimeter;
    // The comparison is strict: with a setting of 200, a height of 199.9 counts as below and
    // exactly 200 does not. It uses the true height, so a self-test does not disturb it.
    if (r.decision_height_setting < kDecisionHeightFrozenFrom)
        r.below_decision_height = r.decision_height_setting > air.radio_height_ft ? 1 : 0;
}

void set_decision_height(double decision_height) {
    // The decision height is kept twice, as the double that the steps and the bug use and as a
    // whole 16-bit number for the comparison. Changes go through this function so that the two
    // agree.
    radio_altimeter.decision_height = decision_height;
    radio_altimeter.decision_height_setting =
        static_cast<uint16_t>(std::clamp(std::trunc(decision_height), 0.0, 65535.0));
}

// The wheel turned down raises, turned up lowers, in every area.
bool wheel_step(uint32_t event) {
    if (event == gauge::kMouseWheelDown) {
        set_decision_height(step_decision_height(radio_altimeter.decision_height, +1));
        return true;
    }
    if (event == gauge::kMouseWheelUp) {
        set_decision_height(step_decision_height(radio_altimeter.decision_height, -1));
        return true;
    }
    // False tells the caller that the event was not a wheel turn and is still to be handled.
    return false;
}

void decision_height_knob(uint32_t event, int32_t direction) {
    // The wheel is tried first because its direction comes from the turn, not from the area:
    // turned down over the lowering area, it still raises.
    if (wheel_step(event)) return;
    if (!knob_event(event)) return;
    set_decision_height(step_decision_height(radio_altimeter.decision_height, direction));
}

double radio_height_needle(gauge::Element*) {
    // During the self-test the needle stands at 50 ft whatever the real height; the shared radio
    // height is left untouched.
    if (altimeter.ra_test_counter < kRaTestUpdates) return kRaTestHeight;
    return std::clamp(air.radio_height_ft, 0.0, kRadioHeightTop);
}
double decision_height_bug(gauge::Element*) {
    return radio_altimeter.decision_height;
}

}  // namespace

void altitude_drums(double feet, double (&drums)[kAltitudeDrumCount]) {
    // The drums are filled from the lowest up, because each higher one needs the finished drum
    // below it for its carry. At 12345 ft the tens drum works from 1234.5, and the others start
    // from the digits 3, 2 and 1.
    const double magnitude = std::fabs(feet);
    drums[kTensDrum] = feet > kDrumTop ? kHighestDigit : lowest_drum(magnitude / 10.0);
    drums[kHundredsDrum] =
        magnitude >= kDrumTop ? kHighestDigit : drum_with_carry(whole_digit(magnitude, 2), drums[kTensDrum]);
    // Below 0 ft the two upper drums rest at zero, and the return keeps the negative altitude out
    // of the digit arithmetic that follows. At -250 ft the hundreds drum starts from 2 and the
    // tens drum works from 25.
    if (feet < 0.0) {
        drums[kThousandsDrum] = 0.0;
        drums[kTenThousandsDrum] = 0.0;
        return;
    }
    drums[kThousandsDrum] =
        feet > kDrumTop ? kHighestDigit : drum_with_carry(whole_digit(feet, 3), drums[kHundredsDrum]);
    // Plain truncation is enough here, since altitudes below the top leave a quotient between 0
    // and 9.
    drums[kTenThousandsDrum] =
        feet >= kDrumTop ? kHighestDigit : drum_with_carry(std::trunc(feet / 10000.0), drums[kThousandsDrum]);
}

double thousand_foot_pointer(double feet) {
    const double thousands = feet / 1000.0;
    // Truncation goes towards zero, so the sign survives: 12345 ft gives 345 and -1250 ft gives
    // -250. The result lies strictly between -1000 and 1000, the span of kThousandScale.
    return (thousands - std::trunc(thousands)) * 1000.0;
}

void baro_window_digits(double hpa, double inhg, uint8_t (&digits)[kBaroDigitCount]) {
    // The window holds four digits: a setting the host reports outside them (or not a number)
    // shows held at its ends.
    const double millibars = std::isnan(hpa) ? 0.0 : std::clamp(hpa, 0.0, 9999.0);
    // The clamp above must come first, since the digits are narrowed to eight bits. A setting of
    // 1013 is shown as 1, 0, 1, 3 and stored units first.
    digits[kMillibarUnits] = static_cast<uint8_t>(place_digit(millibars, kUnitsPlace));
    digits[kMillibarTens] = static_cast<uint8_t>(place_digit(millibars, kTensPlace));
    digits[kMillibarHundreds] = static_cast<uint8_t>(place_digit(millibars, kHundredsPlace));
    digits[kMillibarThousands] = static_cast<uint8_t>(place_digit(millibars, kThousandsPlace));
    // The inch window shows the setting to the hundredth: its digits are those of the setting in
    // hundredths, so that an exact setting (28.20) never reads a hundredth low.
    const double hundredths = std::isnan(inhg) ? 0.0 : std::round(std::clamp(inhg, 0.0, 99.99) * 100.0);
    // 29.92 becomes 2992, whose digits from the right are 2, 9, 9 and 2; the decimal point is not
    // among the digits, just a gap between the elements.
    digits[kInchHundredths] = static_cast<uint8_t>(whole_digit(hundredths, 0));
    digits[kInchTenths] = static_cast<uint8_t>(whole_digit(hundredths, 1));
    digits[kInchUnits] = static_cast<uint8_t>(whole_digit(hundredths, 2));
    digits[kInchTens] = static_cast<uint8_t>(whole_digit(hundredths, 3));
}

uint32_t kollsman_step_value(double inhg, int32_t direction) {
    // The host event takes hectopascals times 16. From 29.92 a decrease gives 29.91 / 29.92 *
    // 1013.25, about 1012.91 hPa, sent as 16206; an increase gives about 1013.54 hPa, sent as
    // 16216. A direction that is not negative counts as an increase.
    const double hpa = direction < 0 ? (inhg - kInHgStep) / kStandardInHg * kStandardHpaDown
                                     : (inhg + kInHgStep) / kStandardInHg * kStandardHpaUp;
    // Negative results are held at 0 before the cast, which would otherwise turn them into huge
    // unsigned values.
    return static_cast<uint32_t>(std::max(0, trunc_i32(hpa * kSixteenths)));
}

uint16_t step_minimums_bug(uint16_t bug, int32_t direction, bool large) {
    const int32_t step = large ? kLargeMinimumsStep : kSmallMinimumsStep;
    int32_t next = bug;
    // The bug turns in a circle of 1000 ft: a small step down from 0 gives 990, and a large step
    // up from 950 gives 50. The signed 32-bit type lets the difference be formed without wrapping.
    if (direction < 0) next = bug < step ? bug - step + kMinimumsTurn : bug - step;
    if (direction > 0) next = bug >= kMinimumsTurn - step ? bug + step - kMinimumsTurn : bug + step;
    // Has an effect just for a bug that came in outside 0 to 999, for instance 5000, which would
    // otherwise stay out of range after one turn is taken off.
    return static_cast<uint16_t>(std::clamp(next, 0, kMinimumsTurn - 1));
}

double step_decision_height(double decision_height, int32_t direction) {
    double next = decision_height;
    // Raising from 200 goes by 5 up to 500, then by 20 up to 2480, where it stops. At exactly 500
    // a raise takes the large step and a lowering the small one, so the way down passes through
    // the same values: 520, 500, 495.
    if (direction > 0) {
        if (next < 500.0) {
            next += 5.0;
        } else if (next < 2480.0) {
            next += 20.0;
        }
        return std::min(next, kDecisionHeightTop);
    }
    if (next > 500.0) {
        next -= 20.0;
    } else if (next > 0.0) {
        next -= 5.0;
    }
    // A value under 5, such as 3, would go to -2 and is held at 0.
    return std::max(next, 0.0);
}

void altimeter_gauge_callback(gauge::GaugeHeader* gauge, int32_t service, uintptr_t) {
    // The gauge pointer is tested before its elements are reached; other services are ignored.
    if (service == gauge::kPreDraw && gauge != nullptr)
        altimeter_pre_draw(element_chain(altimeter_chain, gauge->elements));
}

// A mouse rectangle names a function and no direction, so every knob area has its own small
// handler that adds the sign.
int32_t baro_decrease_click(const gauge::PixPoint*, uint32_t event) {
    baro_knob(event, -1);
    return 0;
}
int32_t baro_increase_click(const gauge::PixPoint*, uint32_t event) {
    baro_knob(event, +1);
    return 0;
}
int32_t minimums_decrease_click(const gauge::PixPoint*, uint32_t event) {
    minimums_knob(event, -1);
    return 0;
}
int32_t minimums_increase_click(const gauge::PixPoint*, uint32_t event) {
    minimums_knob(event, +1);
    return 0;
}

void vsi_gauge_callback(gauge::GaugeHeader*, int32_t service, uintptr_t) {
    if (service != gauge::kPreDraw) return;
    // The results are not used here; the refresh itself is the purpose. The needle's own variable
    // is refreshed in vsi_needle.
    refresh_host_value(HostVar::kAnnunciatorSupply);
    refresh_host_value(HostVar::kNavGate);
}

void ra_gauge_callback(gauge::GaugeHeader* gauge, int32_t service, uintptr_t) {
    if (service == gauge::kPreInstall) {
        // Set at pre-install, so that both copies of the decision height hold 200 before the first
        // pre-update compares them.
        set_decision_height(kDecisionHeightAtInstall);
    } else if (service == gauge::kPreUpdate && gauge != nullptr) {
        ra_pre_update(element_chain(ra_chain, gauge->elements));
    }
}

int32_t decision_height_lower_click(const gauge::PixPoint*, uint32_t event) {
    decision_height_knob(event, -1);
    return 0;
}
int32_t decision_height_raise_click(const gauge::PixPoint*, uint32_t event) {
    decision_height_knob(event, +1);
    return 0;
}
int32_t ra_test_click(const gauge::PixPoint*, uint32_t event) {
    if (wheel_step(event)) return 0;
    // Starting the test is nothing more than clearing the counter; ra_pre_update counts it back
    // up. A second click during a test starts the 16 updates again.
    if (event == gauge::kMouseLeftSingle || event == gauge::kMouseRightSingle) altimeter.ra_test_counter = 0;
    return 0;
}

// ---------------------------------------------------------------- tables
namespace {

constexpr uint32_t kT = gauge::kImageTransparent;

constexpr uint32_t kBitmapAltimeterDial = 5140;
constexpr uint32_t kBitmapAltimeterDigits = 5141;
constexpr uint32_t kBitmapAltitudeDrums = 5142;
constexpr uint32_t kBitmapNegativeMarker = 5143;
constexpr uint32_t kBitmapAltimeterFlag = 5144;
constexpr uint32_t kBitmapThousandPointer = 5145;
constexpr uint32_t kBitmapMinimumsBug = 5146;
constexpr uint32_t kBitmapVsiDial = 5150;
constexpr uint32_t kBitmapVsiNeedle = 5151;
constexpr uint32_t kBitmapRaDial = 5155;
constexpr uint32_t kBitmapRaNeedle = 5156;
constexpr uint32_t kBitmapDecisionHeightBug = 5157;
constexpr uint32_t kBitmapRaLegend = 5158;
constexpr uint32_t kBitmapRaFlag = 5159;

// Digit strips: 0 at the top of the window, 10 (0 again) ten digit heights below. The altitude
// counter's drums are larger than the setting windows' digits.
constexpr int32_t kDigitWidth = 14;
constexpr int32_t kDigitHeight = 20;
constexpr int32_t kDrumWidth = 20;
constexpr int32_t kDrumHeight = 30;

// Builds a strip whose values 0 to 10 span ten digit heights of travel, so 4.5 on a 30-pixel drum
// lies 135 pixels down, halfway between 4 and 5. The repeated 0 at the end lets a drum roll from 9
// to 0 without a jump.
constexpr gauge::MovingImageElement make_strip(uint32_t bitmap, int32_t x, int32_t y, int32_t width,
                                               int32_t height, gauge::Element* const* next,
                                               gauge::ElementCallback cb) {
    return {{gauge::ElementKind::MovingImage, kT, x, y, next, cb, 0.0},
            bitmap,
            gauge::Axis::Vertical,
            width,
            height,
            0.0,
            10.0,
            10 * height};
}
constexpr gauge::MovingImageElement make_digit(uint32_t bitmap, int32_t x, int32_t y,
                                               gauge::Element* const* next, gauge::ElementCallback cb) {
    return make_strip(bitmap, x, y, kDigitWidth, kDigitHeight, next, cb);
}

// ---------------------------------------------------------------- altimeter
// The dial's centre; the 1000-ft scale runs clockwise from the top, below 0 ft anticlockwise.
constexpr int32_t kAltCx = 152;
constexpr int32_t kAltCy = 140;
// The points lie 100 pixels from the centre, 36 degrees for every 100 ft. The negative half makes
// -250 fall where 750 does, so the pointer runs on smoothly through 0 ft.
constexpr gauge::NeedlePoint kThousandScale[] = {
    {-1000.0, 152, 40}, {-900.0, 211, 59}, {-800.0, 247, 109}, {-700.0, 247, 171}, {-600.0, 211, 221},
    {-500.0, 152, 240}, {-400.0, 93, 221}, {-300.0, 57, 171},  {-200.0, 57, 109},  {-100.0, 93, 59},
    {0.0, 152, 40},     {100.0, 211, 59},  {200.0, 247, 109},  {300.0, 247, 171},  {400.0, 211, 221},
    {500.0, 152, 240},  {600.0, 93, 221},  {700.0, 57, 171},   {800.0, 57, 109},   {900.0, 93, 59},
    {1000.0, 152, 40},
};
// The bug is never negative, so one turn is enough. The closing point at 1000 is needed to place
// values from 900 to 999.
constexpr gauge::NeedlePoint kMinimumsScale[] = {
    {0.0, 152, 40},    {100.0, 211, 59},  {200.0, 247, 109}, {300.0, 247, 171},
    {400.0, 211, 221}, {500.0, 152, 240}, {600.0, 93, 221},  {700.0, 57, 171},
    {800.0, 57, 109},  {900.0, 93, 59},   {1000.0, 152, 40},
};

// The altitude counter across the dial's upper half, the setting windows below the centre:
// millibars on the left, inches on the right (tens, units, tenths, hundredths).
constexpr int32_t kDrumY = 88;
constexpr int32_t kDrumX = 112;
constexpr int32_t kBaroY = 180;
constexpr int32_t kMillibarX = 70;
constexpr int32_t kInchX = 178;
constexpr int32_t kInchPointGap = 4;

constexpr gauge::MovingImageElement make_drum(int32_t x, gauge::Element* const* next,
                                              gauge::ElementCallback cb) {
    return make_strip(kBitmapAltitudeDrums, x, kDrumY, kDrumWidth, kDrumHeight, next, cb);
}

// The elements are defined from last to first, since each list of followers takes the address of
// an element that must already be declared. Followed from the dial, the chain must keep the order
// of AltimeterElementIndex, because the pre-draw finds the negative marker by its index.
gauge::NeedleElement minimums_bug_needle = {
    {gauge::ElementKind::Needle, kT, kAltCx, kAltCy, nullptr, minimums_bug_value, 0.0},
    kBitmapMinimumsBug,
    6,
    104,
    kMinimumsScale,
    sizeof(kMinimumsScale) / sizeof(kMinimumsScale[0])};
gauge::Element* const after_pointer[] = {&minimums_bug_needle.base, nullptr};
gauge::NeedleElement thousand_pointer = {
    {gauge::ElementKind::Needle, kT, kAltCx, kAltCy, after_pointer, pointer_value, 0.0},
    kBitmapThousandPointer,
    4,
    92,
    kThousandScale,
    sizeof(kThousandScale) / sizeof(kThousandScale[0])};
gauge::Element* const after_flag[] = {&thousand_pointer.base, nullptr};
// The OFF flag slides down into its window at the dial's left as the power fails.
gauge::MovingImageElement power_flag = {
    {gauge::ElementKind::MovingImage, kT, 62, 92, after_flag, flag_value, 0.0},
    kBitmapAltimeterFlag,
    gauge::Axis::Vertical,
    30,
    28,
    -2.0,
    12.0,
    28};
gauge::Element* const after_marker[] = {&power_flag.base, nullptr};
// It has no value callback; the pre-draw decides at each draw whether it is shown.
gauge::StaticImageElement negative_marker = {
    {gauge::ElementKind::StaticImage, kT, kDrumX - 24, kDrumY + 5, after_marker, nullptr, 0.0},
    kBitmapNegativeMarker};
gauge::Element* const after_ten_thousands[] = {&negative_marker.base, nullptr};
gauge::MovingImageElement ten_thousands_drum =
    make_drum(kDrumX, after_ten_thousands, drum_value<kTenThousandsDrum>);
gauge::Element* const after_thousands[] = {&ten_thousands_drum.base, nullptr};
gauge::MovingImageElement thousands_drum =
    make_drum(kDrumX + kDrumWidth, after_thousands, drum_value<kThousandsDrum>);
gauge::Element* const after_hundreds[] = {&thousands_drum.base, nullptr};
gauge::MovingImageElement hundreds_drum =
    make_drum(kDrumX + 2 * kDrumWidth, after_hundreds, drum_value<kHundredsDrum>);
gauge::Element* const after_tens[] = {&hundreds_drum.base, nullptr};
gauge::MovingImageElement tens_drum = make_drum(kDrumX + 3 * kDrumWidth, after_tens, drum_value<kTensDrum>);
gauge::Element* const after_mb_units[] = {&tens_drum.base, nullptr};
gauge::MovingImageElement mb_units = make_digit(kBitmapAltimeterDigits, kMillibarX + 3 * kDigitWidth, kBaroY,
                                                after_mb_units, baro_digit<kMillibarUnits>);
gauge::Element* const after_mb_tens[] = {&mb_units.base, nullptr};
gauge::MovingImageElement mb_tens = make_digit(kBitmapAltimeterDigits, kMillibarX + 2 * kDigitWidth, kBaroY,
                                               after_mb_tens, baro_digit<kMillibarTens>);
gauge::Element* const after_mb_hundreds[] = {&mb_tens.base, nullptr};
gauge::MovingImageElement mb_hundreds = make_digit(kBitmapAltimeterDigits, kMillibarX + kDigitWidth, kBaroY,
                                                   after_mb_hundreds, baro_digit<kMillibarHundreds>);
gauge::Element* const after_mb_thousands[] = {&mb_hundreds.base, nullptr};
gauge::MovingImageElement mb_thousands = make_digit(kBitmapAltimeterDigits, kMillibarX, kBaroY,
                                                    after_mb_thousands, baro_digit<kMillibarThousands>);
gauge::Element* const after_inch_tenths[] = {&mb_thousands.base, nullptr};
// Tenths and hundredths stand four pixels further right than their places alone would put them,
// which leaves the gap for the decimal point after the units.
gauge::MovingImageElement inch_tenths =
    make_digit(kBitmapAltimeterDigits, kInchX + 2 * kDigitWidth + kInchPointGap, kBaroY, after_inch_tenths,
               baro_digit<kInchTenths>);
gauge::Element* const after_inch_tens[] = {&inch_tenths.base, nullptr};
gauge::MovingImageElement inch_tens =
    make_digit(kBitmapAltimeterDigits, kInchX, kBaroY, after_inch_tens, baro_digit<kInchTens>);
gauge::Element* const after_inch_units[] = {&inch_tens.base, nullptr};
gauge::MovingImageElement inch_units = make_digit(kBitmapAltimeterDigits, kInchX + kDigitWidth, kBaroY,
                                                  after_inch_units, baro_digit<kInchUnits>);
gauge::Element* const after_inch_hundredths[] = {&inch_units.base, nullptr};
gauge::MovingImageElement inch_hundredths =
    make_digit(kBitmapAltimeterDigits, kInchX + 3 * kDigitWidth + kInchPointGap, kBaroY,
               after_inch_hundredths, baro_digit<kInchHundredths>);
gauge::Element* const after_altimeter_dial[] = {&inch_hundredths.base, nullptr};
gauge::StaticImageElement altimeter_dial = {
    {gauge::ElementKind::StaticImage, 0, 0, 0, after_altimeter_dial, nullptr, 0.0}, kBitmapAltimeterDial};

// These masks and the tests in knob_event and minimums_knob must agree: an event missing from
// either one has no effect.
constexpr uint32_t kBaroKnob = gauge::kMouseLeftSingle | gauge::kMouseRepeat;
constexpr uint32_t kMinimumsKnob = gauge::kMouseLeftSingle | gauge::kMouseRightSingle | gauge::kMouseRepeat;
// The rows follow the order of AltimeterMouseIndex, and the End row closes the table.
const gauge::MouseRect kAltimeterMouse[] = {
    {gauge::MouseRectType::ChildFunc, 0, 262, 27, 42, gauge::kCursorDownArrow, nullptr, kBaroKnob,
     baro_decrease_click, 0},
    {gauge::MouseRectType::ChildFunc, 26, 262, 27, 42, gauge::kCursorUpArrow, nullptr, kBaroKnob,
     baro_increase_click, 0},
    {gauge::MouseRectType::ChildFunc, 251, 262, 27, 42, gauge::kCursorDownArrow, nullptr, kMinimumsKnob,
     minimums_decrease_click, 0},
    {gauge::MouseRectType::ChildFunc, 278, 262, 27, 42, gauge::kCursorUpArrow, nullptr, kMinimumsKnob,
     minimums_increase_click, 0},
    {gauge::MouseRectType::End, 0, 0, 0, 0, gauge::kCursorNone, nullptr, 0, nullptr, 0},
};

// ---------------------------------------------------------------- vsi
// 0 at the left, climbs upwards, descents downwards; the first 1000 ft/min spread wide.
constexpr gauge::NeedlePoint kVsiScale[] = {
    {-6000.0, 200, 127}, {-4000.0, 180, 169}, {-2000.0, 127, 200}, {-1000.0, 66, 189},
    {-500.0, 33, 156},   {0.0, 21, 111},      {500.0, 33, 66},     {1000.0, 66, 33},
    {2000.0, 127, 22},   {4000.0, 180, 53},   {6000.0, 200, 95},
};
// The scale is uneven: the first 1000 ft/min cover 60 degrees, the stretch from 4000 to 6000 just
// 30. Its ends are the limits that vsi_needle clamps to.
gauge::NeedleElement vsi_needle_element = {
    {gauge::ElementKind::Needle, kT, 111, 111, nullptr, vsi_needle, 0.0},
    kBitmapVsiNeedle,
    4,
    86,
    kVsiScale,
    sizeof(kVsiScale) / sizeof(kVsiScale[0])};
gauge::Element* const after_vsi_dial[] = {&vsi_needle_element.base, nullptr};
gauge::StaticImageElement vsi_dial = {
    {gauge::ElementKind::StaticImage, 0, 0, 0, after_vsi_dial, nullptr, 0.0}, kBitmapVsiDial};
const gauge::MouseRect kVsiMouse[] = {
    {gauge::MouseRectType::End, 0, 0, 0, 0, gauge::kCursorNone, nullptr, 0, nullptr, 0},
};

// ---------------------------------------------------------------- ra
// 0 at lower left, the first 500 ft over the upper left, 500 to 3000 ft on the right.
constexpr gauge::NeedlePoint kRaScale[] = {
    {0.0, 66, 189},   {100.0, 33, 156},  {200.0, 21, 111},   {300.0, 33, 66},    {400.0, 66, 33},
    {500.0, 111, 21}, {1000.0, 189, 66}, {2000.0, 189, 156}, {3000.0, 156, 189},
};
// Last in the chain, at the index kRaFlag by which ra_pre_update shows and hides it.
gauge::StaticImageElement ra_flag = {{gauge::ElementKind::StaticImage, kT, 96, 140, nullptr, nullptr, 0.0},
                                     kBitmapRaFlag};
gauge::Element* const after_ra_legend[] = {&ra_flag.base, nullptr};
gauge::StaticImageElement ra_legend = {
    {gauge::ElementKind::StaticImage, kT, 81, 232, after_ra_legend, nullptr, 0.0}, kBitmapRaLegend};
gauge::Element* const after_dh_bug[] = {&ra_legend.base, nullptr};
gauge::NeedleElement dh_bug = {
    {gauge::ElementKind::Needle, kT, 111, 111, after_dh_bug, decision_height_bug, 0.0},
    kBitmapDecisionHeightBug,
    6,
    96,
    kRaScale,
    sizeof(kRaScale) / sizeof(kRaScale[0])};
// The bug and the height needle share one scale, so they line up when the height equals the
// decision height. Every 100 ft takes 30 degrees up to 500 ft, while the range from 2000 to 3000
// ft takes 30 in all.
gauge::Element* const after_height_needle[] = {&dh_bug.base, nullptr};
gauge::NeedleElement height_needle = {
    {gauge::ElementKind::Needle, kT, 111, 111, after_height_needle, radio_height_needle, 0.0},
    kBitmapRaNeedle,
    4,
    84,
    kRaScale,
    sizeof(kRaScale) / sizeof(kRaScale[0])};
gauge::Element* const after_ra_dial[] = {&height_needle.base, nullptr};
gauge::StaticImageElement ra_dial = {{gauge::ElementKind::StaticImage, 0, 0, 0, after_ra_dial, nullptr, 0.0},
                                     kBitmapRaDial};

// Added to all three areas, since each of their handlers passes the event to wheel_step.
constexpr uint32_t kWheel = gauge::kMouseWheelDown | gauge::kMouseWheelUp;
// The middle area, the self-test, takes no repeat events, so a held button does not keep
// restarting the test.
const gauge::MouseRect kRaMouse[] = {
    {gauge::MouseRectType::ChildFunc, 0, 222, 31, 86, gauge::kCursorDownArrow, nullptr,
     gauge::kMouseLeftSingle | gauge::kMouseRepeat | kWheel, decision_height_lower_click, 0},
    {gauge::MouseRectType::ChildFunc, 31, 222, 17, 86, gauge::kCursorHand, nullptr,
     gauge::kMouseLeftSingle | kWheel, ra_test_click, 0},
    {gauge::MouseRectType::ChildFunc, 48, 222, 31, 86, gauge::kCursorUpArrow, nullptr,
     gauge::kMouseLeftSingle | gauge::kMouseRepeat | kWheel, decision_height_raise_click, 0},
    {gauge::MouseRectType::End, 0, 0, 0, 0, gauge::kCursorNone, nullptr, 0, nullptr, 0},
};

}  // namespace

// The gauge headers come last because they take the addresses of the chains and mouse tables
// above, which are private to this file and reached from outside through these headers.
gauge::GaugeHeader altimeter_gauge = {
    gauge::kGaugeHeaderVersion,
    "altimeter",
    &altimeter_dial.base,
    kAltimeterMouse,
    altimeter_gauge_callback,
    kAltimeterWidth,
    kAltimeterHeight,
    nullptr,
    nullptr,
};

gauge::GaugeHeader vsi_gauge = {
    gauge::kGaugeHeaderVersion,
    "vsi",
    &vsi_dial.base,
    kVsiMouse,
    vsi_gauge_callback,
    kVsiWidth,
    kVsiHeight,
    nullptr,
    nullptr,
};

// This gauge works in pre-install and pre-update, whereas the other two prepare their values in
// pre-draw.
gauge::GaugeHeader ra_gauge = {
    gauge::kGaugeHeaderVersion,
    "ra",
    &ra_dial.base,
    kRaMouse,
    ra_gauge_callback,
    kRaWidth,
    kRaHeight,
    nullptr,
    nullptr,
};

}  // namespace jet

// The captain's altimeter `altimeter`, vertical speed indicator `vsi` and radio altimeter `ra`.
//
// altimeter: four altitude drums (tens of feet with their fraction, hundreds, thousands,
//   ten-thousands; each rolls on with the drum below it), the magnitude shown below 0 ft with the
//   negative marker, the 1000-ft pointer, the millibar and inch windows (recomputed only on a draw
//   whose inch sample differs from the other draw's), the barometric knobs (host event 66040), the
//   minimums bug and the power flag sliding with instrument bus 1.
// vsi: the needle from its own host variable 65, limited to 6000 ft/min either way, frozen while
//   the standby instrument bus is dead.
// ra: the radio height and the decision height shared with the aural effects, the attitude
//   director and the pressurisation; the decision height knob, the self-test and the warning flag.
//
// Reads: host variables 74, 75, 76, 753, 10, 364 (altimeter), 65, 753, 755 (vsi), 614 (ra);
// electrical (instrument_bus_1_volts, flight_instrument_volts, panel power).
// Writes: air.radio_height_ft, radio_altimeter, its own AltimeterState; host event 66040.
//
// Bitmaps: altimeter 5140..5146, vsi 5150..5151, ra 5155..5159.
#pragma once

#include <cstdint>

#include "host/gauge.h"

namespace jet {

enum BaroDigit : int32_t {
    kMillibarUnits = 0,
    kMillibarTens,
    kMillibarHundreds,
    kMillibarThousands,
    kInchHundredths,
    kInchTenths,
    kInchUnits,
    kInchTens,
    kBaroDigitCount,
};

enum AltitudeDrum : int32_t {
    kTensDrum = 0,  // tens of feet, with its fraction
    kHundredsDrum,
    kThousandsDrum,
    kTenThousandsDrum,
    kAltitudeDrumCount,
};

struct AltimeterState {
    int32_t altimeter_drawn = 0;          // the first draw has set the minimums bug
    uint16_t minimums_bug = 0;            // 0..999
    uint8_t minimums_repeat_large = 0;    // a held knob repeats its last step: 1 the large one
    int8_t altimeter_flag_position = 12;  // -2 out of view .. 10 (12 at load)
    double baro_sample_a = 0.0;           // inHg, taken on alternate draws
    double baro_sample_b = 0.0;
    int32_t baro_sample_toggle = 0;
    double altitude_drums[kAltitudeDrumCount] = {};
    uint8_t baro_digits[kBaroDigitCount] = {};
    double vsi_value = 0.0;        // ft/min, as last shown
    uint8_t ra_test_counter = 16;  // 0..16, 16: no self-test running
};
extern AltimeterState altimeter;

// The four drums for altitude `feet` (host variable 74).
void altitude_drums(double feet, double (&drums)[kAltitudeDrumCount]);
// The 1000-ft pointer's value: the feet within the thousand, negative below 0 ft.
double thousand_foot_pointer(double feet);
// The window digits for the host's settings in hectopascals and inches of mercury.
void baro_window_digits(double hpa, double inhg, uint8_t (&digits)[kBaroDigitCount]);
// The value of host event 66040 for one step of the knobs from `inhg`: -1 decrease, +1 increase.
uint32_t kollsman_step_value(double inhg, int32_t direction);
// The minimums bug after one step: `direction` -1 or +1, the large (100) or small (10) step.
uint16_t step_minimums_bug(uint16_t bug, int32_t direction, bool large);
// The decision height after one raise (+1) or lower (-1) step.
double step_decision_height(double decision_height, int32_t direction);

// ---------------------------------------------------------------- gauge `altimeter`
constexpr int32_t kAltimeterWidth = 305;
constexpr int32_t kAltimeterHeight = 305;

enum AltimeterElementIndex : int32_t {
    kAltimeterDial = 0,
    kInchHundredthsElement = 1,
    kInchUnitsElement = 2,
    kInchTensElement = 3,
    kInchTenthsElement = 4,
    kMillibarThousandsElement = 5,  // 5..8 thousands to units
    kTensDrumElement = 9,           // 9..12 tens, hundreds, thousands, ten-thousands
    kNegativeMarker = 13,
    kAltimeterFlag = 14,
    kThousandFootPointer = 15,
    kMinimumsBug = 16,
    kAltimeterElementCount = 17,
};

enum AltimeterMouseIndex : int32_t {
    kBaroDecreaseArea = 0,
    kBaroIncreaseArea = 1,
    kMinimumsDecreaseArea = 2,
    kMinimumsIncreaseArea = 3,
    kAltimeterMouseCount = 4,
};

extern gauge::GaugeHeader altimeter_gauge;
void altimeter_gauge_callback(gauge::GaugeHeader* gauge, int32_t service, uintptr_t extra);
int32_t baro_decrease_click(const gauge::PixPoint* point, uint32_t event);
int32_t baro_increase_click(const gauge::PixPoint* point, uint32_t event);
int32_t minimums_decrease_click(const gauge::PixPoint* point, uint32_t event);
int32_t minimums_increase_click(const gauge::PixPoint* point, uint32_t event);

// ---------------------------------------------------------------- gauge `vsi`
constexpr int32_t kVsiWidth = 222;
constexpr int32_t kVsiHeight = 222;
constexpr double kVsiLimit = 6000.0;  // ft/min

extern gauge::GaugeHeader vsi_gauge;
void vsi_gauge_callback(gauge::GaugeHeader* gauge, int32_t service, uintptr_t extra);

// ---------------------------------------------------------------- gauge `ra`
constexpr int32_t kRaWidth = 222;
constexpr int32_t kRaHeight = 310;
constexpr uint8_t kRaTestUpdates = 16;
constexpr uint8_t kRaFlagVolts = 26;  // the flag shows while both panel power copies are below this

enum RaElementIndex : int32_t {
    kRaDial = 0,
    kRadioHeightNeedle = 1,
    kDecisionHeightBug = 2,
    kRaLegend = 3,
    kRaFlag = 4,
    kRaElementCount = 5,
};

enum RaMouseIndex : int32_t {
    kDecisionHeightLowerArea = 0,
    kRaTestArea = 1,
    kDecisionHeightRaiseArea = 2,
    kRaMouseCount = 3,
};

extern gauge::GaugeHeader ra_gauge;
void ra_gauge_callback(gauge::GaugeHeader* gauge, int32_t service, uintptr_t extra);
int32_t decision_height_lower_click(const gauge::PixPoint* point, uint32_t event);
int32_t ra_test_click(const gauge::PixPoint* point, uint32_t event);
int32_t decision_height_raise_click(const gauge::PixPoint* point, uint32_t event);

}  // namespace jet

// The altitude alert controller `alt_alert_cont`: the selected altitude and barometric setting
// windows and their knobs. The values are shared (altitude_alert, aircraft_state.h): the altitude
// alert light and the autopilot controller write them too, and the windows follow whoever wrote
// last at the next draw.
//
// Reads: altitude_alert, options.millibars (the setting's unit, at each click), host variables 75
// and 76 (the host altimeter's setting in hPa and inHg), electrical panel power, display_gates.
// Writes: altitude_alert (its knobs), its own AltAlertControllerState.
//
// Bitmaps: 5230..5232.
#pragma once

#include <cstdint>

#include "host/gauge.h"

namespace jet {

constexpr int32_t kSelectedAltitudeLowest = 500;
constexpr int32_t kSelectedAltitudeHighest = 95200;
struct BaroRange {
    int32_t floor;
    int32_t ceiling;
};
constexpr BaroRange kBaroRangeHpa = {913, 1054};
constexpr BaroRange kBaroRangeInHg = {2700, 3120};  // inHg x 100

struct AltAlertControllerState {
    int32_t alt_alert_digits_valid = 0;  // the window digits were computed once
    uint32_t shown_selected_altitude = 0;
    uint16_t shown_baro_setting = 0;
    uint8_t altitude_digits[3] = {};  // ten-thousands, thousands, hundreds
    uint8_t setting_digits[4] = {};   // thousands, hundreds, tens, units
};
extern AltAlertControllerState alt_alert_controller;

// The knobs' steps, within the range whatever the value stepped from (the load-time 0, or a
// setting in the other unit). Left clicks make the small step, right clicks the large one.
uint32_t step_selected_altitude(uint32_t altitude, int32_t direction, bool large);
uint16_t step_baro_setting(uint16_t setting, int32_t direction, bool large, bool millibars);
// The correction the setting makes against the host altimeter's (host variables 75 and 76), feet.
int32_t compute_baro_correction(uint16_t setting, bool millibars, double host_hpa, double host_inhg);

// The window digits of a value.
void altitude_window_digits(uint32_t altitude, uint8_t (&digits)[3]);
void setting_window_digits(uint16_t setting, uint8_t (&digits)[4]);

// ---------------------------------------------------------------- gauge `alt_alert_cont`
constexpr int32_t kAltAlertContWidth = 160;
constexpr int32_t kAltAlertContHeight = 84;

enum AltAlertContElementIndex : int32_t {
    kAltAlertContFace = 0,
    kAltAlertContOverlay = 1,
    kAltAlertContUnlitAltitude = 2,  // 2..4 unlit ten-thousands, thousands, hundreds
    kAltAlertContLitAltitude = 5,    // 5..7 lit
    kAltAlertContUnlitSetting = 8,   // 8..11 unlit thousands to units
    kAltAlertContLitSetting = 12,    // 12..15 lit
    kAltAlertContElementCount = 16,
};

enum AltAlertContMouseIndex : int32_t {
    kAltitudeDownArea = 0,
    kAltitudeUpArea = 1,
    kSettingDownArea = 2,
    kSettingUpArea = 3,
    kAltAlertContMouseCount = 4,
};

extern gauge::GaugeHeader alt_alert_cont_gauge;
// Pre-draw: refreshes host variable 75, the window digits when a shown value changed, the lighting.
void alt_alert_cont_gauge_callback(gauge::GaugeHeader* gauge, int32_t service, uintptr_t extra);
int32_t alt_alert_altitude_down(const gauge::PixPoint* point, uint32_t event);
int32_t alt_alert_altitude_up(const gauge::PixPoint* point, uint32_t event);
int32_t alt_alert_setting_down(const gauge::PixPoint* point, uint32_t event);
int32_t alt_alert_setting_up(const gauge::PixPoint* point, uint32_t event);

}  // namespace jet

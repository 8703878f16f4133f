// The small autoflight gauges of the panel that carries the autopilot engage panel in place of the
// `SP177` controller: the flight director controller `fd_cont` (mode selector, pitch command knob,
// ALT HOLD switch), the engage panel `ap` (two engage paddles and the navigation, heading, pitch
// and system selectors), the mode annunciators `apd`, the autopilot disconnect light `ap_disc`,
// the go-around button `toggle_go_around` and the yaw damper indicator `yaw_damp_ind`.
//
// Reads: air (ap_engaged, altitude, vertical_speed_fpm), electrical (panel power, bus 3),
// display_gates.lamp_mode, mirrors (0x3328 elevator input, 0x3300, 0x2AAC, 0x0C49, 0x07C4, 0x0800,
// fd_switch), sp177 (installed, holds, L NAV states, autothrottle arm, EPR autothrottle),
// nav_source (ISG and INS sources), attitude_indicator.fd_course_deviation, sound settings; host
// variables 40, 41, 44, 45, 49, 60, 61, 65, 74, 78, 80, 81, 103..106, 108, 112, 113, 116, 119, 120,
// 753, 783, 784, 792, 834, 836, 848, 849, 851, 858.
// Writes: flight_director (selector, pitch command, ALT HOLD, the captures it clears, the go-around
// flag), autopilot_engage (paddles, selectors, captures and armed states), mode_annunciators,
// key_hooks.ap_disconnect_flag, pdcs.pdcs_state words 74 and 75, sp177.sp177_epr_request, FSUIPC
// 0x07FC and 0x0800 (the go-around button).
//
// Bitmaps: fd_cont 1344 face, 1347 and 1353 the pitch command needles, 1356..1357 ALT HOLD switch,
// 1360..1366 mode selector; ap 1392 face, 1395..1397 pitch selector, 1400..1401 paddle A,
// 1404..1405 paddle B, 1408..1412 navigation selector, 1415..1417 system selector, 1420..1422
// heading selector; apd 1440 background, 1441..1466 the lamp copies (element n is bitmap 1440 + n);
// ap_disc 1470 background, 1471 lit dim, 1472 lit bright; yaw_damp_ind 1480 face, 1481 needle;
// toggle_go_around 4030 (the form of the panel-window toggles: one picture, one 19 x 19 box).
#pragma once

#include <cstdint>

#include "host/gauge.h"

namespace jet {

// ---------------------------------------------------------------- limits and counts
inline constexpr uint16_t kFdModeHighest = 6;
inline constexpr uint16_t kFdAltHoldLowestMode = 2;  // ALT HOLD goes on in this mode and above
inline constexpr double kPitchCommandFineLow = -9.9;
inline constexpr double kPitchCommandFineHigh = 14.9;
inline constexpr double kPitchCommandCoarseLow = -10.0;
inline constexpr double kPitchCommandCoarseHigh = 15.0;
inline constexpr uint32_t kApdTestCount = 18;
inline constexpr int32_t kApDiscCycle = 20;   // the counter runs 0..20 while the flag is set
inline constexpr int32_t kApDiscLitLast = 9;  // lit at counts 1..9
inline constexpr int32_t kNavResetDelay = 7;  // updates before the navigation selector goes back to MAN
inline constexpr int32_t kEngageWait = 18;    // updates the host gets to report an engagement
inline constexpr double kGoAroundSpeed = 250.0;
inline constexpr double kGlideslopeStartVs = -770.0;
inline constexpr double kTurbulenceVsLimit = 200.0;
inline constexpr double kCwsPitchLimit = 35.0;
inline constexpr double kCwsVsLimit = 12000.0;
inline constexpr int32_t kCwsInputDeadband = 99;
inline constexpr double kCwsInputPerDegree = -4000.0;
inline constexpr double kCwsVsPerDegree = 4000.0;

// The engage panel's own values beside the shared ones.
struct AutopilotPanelState {
    double pitch_reference = 0.0;         // degrees, host variable 78 when taken
    double vertical_reference = 0.0;      // ft/min
    double heading_reference = 0.0;       // degrees
    int32_t vertical_reference_sent = 0;  // last vertical speed given to the host by the CWS
    int32_t cws_active = 0;               // the pilot flies through the control wheel
    int32_t nav_reset_counter = 0;        // counting to kNavResetDelay after the host dropped the autopilot
    int32_t engage_wait = 0;              // updates left for the host to report an engagement
    int32_t disconnect_sent = 0;          // 65791 went out for this engagement without a paddle
    int32_t fd_go_around_capture = 0;     // the flight director controller's go-around capture
    int32_t ap_disc_counter = 0;          // the disconnect light's flash count, 0..20
};
extern AutopilotPanelState autopilot_panel;

// ---------------------------------------------------------------- pure rules
// The disconnect light's count after `counter` with the flag set or not, and whether it lights.
constexpr int32_t next_ap_disc_count(int32_t counter, bool flag) {
    return flag && counter < kApDiscCycle ? counter + 1 : 0;
}
constexpr bool ap_disc_lit(int32_t counter) {
    return counter >= 1 && counter <= kApDiscLitLast;
}
// One pitch knob click on the command: right +-0.1 inside the fine limits, left +-1 inside the
// coarse ones; `up` the knob's up half.
double step_pitch_command(double command, bool up, bool fine);

// ---------------------------------------------------------------- gauges
void fd_cont_update();
void ap_pre_install();
void ap_update();
// The annunciators and the disconnect light show their lamps on the placed gauge's elements.
void apd_update(gauge::Element* first);
void ap_disc_update(gauge::Element* first);

constexpr int32_t kFdContWidth = 190;
constexpr int32_t kFdContHeight = 100;
constexpr int32_t kApWidth = 400;
constexpr int32_t kApHeight = 150;
constexpr int32_t kApdWidth = 98;
constexpr int32_t kApdHeight = 112;
constexpr int32_t kApDiscWidth = 38;
constexpr int32_t kApDiscHeight = 35;
constexpr int32_t kYawDampWidth = 80;
constexpr int32_t kYawDampHeight = 80;

enum FdContElement : int32_t {
    kFdContFace = 0,
    kFdContLeftNeedle = 1,
    kFdContRightNeedle = 2,
    kFdContAltHoldSwitch = 3,
    kFdContModeSelector = 4,
};
enum FdContMouse : int32_t {
    kFdPitchDown = 0,
    kFdPitchUp,
    kFdModeLeft,
    kFdModeRight,
    kFdAltHoldArea,
};
enum ApElement : int32_t {
    kApFace = 0,
    kApPaddleA = 1,
    kApPaddleB = 2,
    kApHeadingSelector = 3,
    kApNavSelector = 4,
    kApPitchSelector = 5,
    kApSystemSelector = 6,
};
enum ApMouse : int32_t {
    kApPaddleAArea = 0,
    kApPaddleABArea,
    kApPaddleBArea,
    kApPitchDown,
    kApPitchUp,
    kApHeadingDown,
    kApHeadingUp,
    kApNavLeft,
    kApNavRight,
    kApSystemLeft,
    kApSystemRight,
};
// apd: element n of the chain; the dim copy of a lamp is n, its bright copy n + 1.
enum ApdElement : int32_t {
    kApdFdVorLocAmber = 1,
    kApdFdVorLocGreen = 3,
    kApdFdGlideslopeAmber = 5,
    kApdFdGlideslopeGreen = 7,
    kApdFdGoAroundGreen = 9,
    kApdApVorLocAmber = 11,
    kApdApVorLocGreen = 13,
    kApdApGlideslopeAmber = 15,
    kApdApGlideslopeGreen = 17,
    kApdApLnavAmber = 19,
    kApdApLnavGreen = 21,
    kApdApGoAroundAmber = 23,
    kApdApGoAroundGreen = 25,
    kApdElementCount = 27,
};

extern gauge::GaugeHeader fd_cont_gauge;
extern gauge::GaugeHeader ap_gauge;
extern gauge::GaugeHeader apd_gauge;
extern gauge::GaugeHeader ap_disc_gauge;
extern gauge::GaugeHeader toggle_go_around_gauge;
extern gauge::GaugeHeader yaw_damp_ind_gauge;

int32_t toggle_go_around_click(const gauge::PixPoint* point, uint32_t event);

}  // namespace jet

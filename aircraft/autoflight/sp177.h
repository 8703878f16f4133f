// The autopilot controller `SP177`: the glare-shield mode control panel. Five digit windows
// (COURSE, IAS/MACH, HEADING, ALTITUDE, VERT SPEED), eleven mode lamps, the A/T ARM and F/D
// switches, and the knobs and buttons that drive the host's autopilot: its holds by key events, its
// altitude, vertical speed, speed, heading-bug and course values, and L NAV coupled to the ISG, the
// INS (through ins_client.h) or the host's GPS. On top of the host's holds: V/S with its own
// altitude capture, LVL CHG (the selected speed held with a vertical speed command built from the
// speed error and trend), ALT HLD, and the EPR autothrottle and idle retard that move both thrust
// levers through FSUIPC, holding the throttle disconnect (bit 3 of 0x310A) while they do.
//
// The mouse callbacks change the selections and raise request flags; the update (pre-update, and
// once at pre-initialise) takes them. The element callbacks only return the values computed there.
//
// Reads: air (airspeed, Mach, Mach target as knots, altitude, vertical speed, on_ground,
// ap_engaged), electrical (panel power, bus 3, instrument bus 2, lamp bus), display_gates,
// frame.frame_phase, mirrors (0x0800, 0x07FC, 0x3300, 0x3330, pause, slew and the F/D switch word),
// nav_source (sources, ISG and INS seen, cross-tracks, the heading offset and course),
// pdcs.pdcs_state (the engaged pages and the EPR 1 target), engines.epr_1_actual,
// simulator.sim_version, sound settings; host variables 45, 61, 64, 74, 103, 105..123, 848.
// Writes: sp177 (all of it), nav_source's heading bug and course settings, mirrors (fd_switch,
// fsuipc_in_088c, bit 3 of fsuipc_out_310a), flight_director (fd_pitch_command, fd_nav_capture),
// key_hooks.ap_disconnect_flag, altitude_alert.selected_altitude, pdcs.pdcs_epr_limit_active, the
// named variable isg_lnav_clicked.
//
// Bitmaps: 5712 face, 5715 the face with tinted windows, 5718..5719 A/T ARM switch, 5722..5724 the
// mode lamps (dark, lit dim, lit bright), 5727..5728 F/D switch, 5731 the digit strip (-2 point,
// -1 minus, 0..9, 10 blank).
#pragma once

#include <cstdint>

#include "host/gauge.h"

namespace jet {

inline constexpr const char* kIsgLnavClickedName = "isg_lnav_clicked";

// Selection limits and steps.
inline constexpr double kSelectedAltitudeMin = 0.0;
inline constexpr double kSelectedAltitudeMax = 40000.0;
inline constexpr double kSelectedVsLimit = 5000.0;
inline constexpr double kSelectedSpeedMin = 100.0;
inline constexpr double kSelectedSpeedMax = 450.0;
inline constexpr double kSelectedMachMin = 0.50;
inline constexpr double kSelectedMachMax = 0.85;
inline constexpr double kPreInstallSpeed = 150.0;  // knots given to the host at pre-install

// The digit strip's values.
inline constexpr double kDrumPoint = -2.0;
inline constexpr double kDrumMinus = -1.0;
inline constexpr double kDrumBlank = 10.0;

// ---------------------------------------------------------------- rules
// Mach rounded to 0.01: floor(value x 100 + 0.5) / 100.
double round_mach(double mach);
// One COURSE step (+-1 or +-10) of a course 0..359, wrapping past north.
int32_t step_course(int32_t course, int32_t delta);
// The heading and course events carry 1..360: north as 360.
constexpr int32_t as_sent_heading(int32_t degrees) {
    return degrees == 0 ? 360 : degrees;
}
// A whole number of feet or ft/min truncated toward zero to a multiple of 100.
int32_t truncate_to_hundred(double value);
// The host altitude's nearest 100 ft (halves up): integer part of altitude + 0.5, then
// (value + 50) / 100 x 100 with the division floored.
int32_t round_to_hundred(double altitude);
// What the altitude alert controller takes from the selected altitude: its nearest 100 ft, at
// least 0.
uint32_t alert_altitude(double selected_altitude);
// The host speed hold value with FSX's correction: (value - airspeed) x 4 within -10..+10,
// rounded half away from zero, added on FSX (sim_version above 9).
int32_t speed_hold_value(int32_t target, double indicated_airspeed, int32_t sim_version);
// The vertical speed given to the host limited by the capture bands: d is the selected altitude
// less the aircraft's, each band open at both ends, nothing beyond 600 ft or on a boundary.
double capture_band_limit(double vs, double d);
// Level change: the speed trend wanted for a speed error (indicated less target, knots), the step
// of the vertical speed command from the trend and the wanted trend, and the command's bounds (the
// retard's and the climb's floors, +-6000, and at least 300 ft/min towards the selected altitude).
double wanted_speed_trend(double speed_error);
double pitch_command_step(double trend, double wanted);
double bound_pitch_command(double command, bool retard_floor, bool climb_floor, double altitude,
                           double selected_altitude);
// The EPR autothrottle's lever step for a target and actual EPR: 80, 50 or 5 units either way.
int32_t epr_thrust_step(double target, double actual);
// The three-image lamp of this panel.
int32_t sp177_lamp_image(bool condition);

// ---------------------------------------------------------------- the gauge's own values
enum Sp177Window : int32_t {
    kCourseWindowDrums = 3,
    kSpeedWindowDrums = 4,  // the spare drum, then three
    kHeadingWindowDrums = 3,
    kAltitudeWindowDrums = 5,
    kVsWindowDrums = 5,
    kSp177DrumCount = 20,
};
// Drum index of each window's first drum.
enum Sp177DrumIndex : int32_t {
    kCourseFirstDrum = 0,
    kSpeedFirstDrum = 3,
    kHeadingFirstDrum = 7,
    kAltitudeFirstDrum = 10,
    kVsFirstDrum = 15,
};

struct Sp177PanelState {
    double course_value = 0.0;  // host variable 45 at the last update
    double drums[kSp177DrumCount] = {};
    int32_t lnav_variable_id = -1;  // of isg_lnav_clicked at the last look-up
};
extern Sp177PanelState sp177_panel;

// The digits of the five windows from the selections (every update, powered or not).
void compute_sp177_windows();
// The update, steps 1 to 6.
void sp177_update();

// ---------------------------------------------------------------- gauge `SP177`
constexpr int32_t kSp177Width = 850;
constexpr int32_t kSp177Height = 180;

enum Sp177ElementIndex : int32_t {
    kSp177Face = 0,
    kSp177TintedFace = 1,
    kSp177FirstDrum = 2,  // 2..21: the drums in Sp177DrumIndex order
    kSp177AtArmSwitch = 22,
    kSp177FdSwitch = 23,
    kSp177EprLamp = 24,
    kSp177SpeedLamp = 25,
    kSp177LvlChgLamp = 26,
    kSp177HdgSelLamp = 27,
    kSp177AppLamp = 28,
    kSp177VorLocLamp = 29,
    kSp177LnavLamp = 30,
    kSp177AltHldLamp = 31,
    kSp177VsLamp = 32,
    kSp177CmdALamp = 33,
    kSp177CwsALamp = 34,
    kSp177ElementCount = 35,
};

enum Sp177MouseIndex : int32_t {
    kHdgKnobLeft = 0,
    kHdgKnobRight,
    kCourseKnobLeft,
    kCourseWindowLeft,
    kCourseKnobRight,
    kCourseWindowRight,
    kSpeedKnobLeft,
    kSpeedKnobRight,
    kAltitudeKnobLeft,
    kAltitudeKnobRight,
    kVsWheelDown,
    kVsWindowLeft,
    kVsWheelUp,
    kVsWindowRight,
    kChangeoverButton,
    kAtArmSwitchArea,
    kFdSwitchArea,
    kEprButton,
    kSpeedButton,
    kLvlChgButton,
    kHdgSelButton,
    kAppButton,
    kVorLocButton,
    kLnavButton,
    kAltHldButton,
    kVsButton,
    kCmdAButton,
    kDisengageBar,
    kSp177MouseCount,
};

extern gauge::GaugeHeader sp177_gauge;
void sp177_gauge_callback(gauge::GaugeHeader* gauge, int32_t service, uintptr_t extra);

int32_t sp177_heading_down(const gauge::PixPoint* point, uint32_t event);
int32_t sp177_heading_up(const gauge::PixPoint* point, uint32_t event);
int32_t sp177_course_down(const gauge::PixPoint* point, uint32_t event);
int32_t sp177_course_up(const gauge::PixPoint* point, uint32_t event);
int32_t sp177_speed_down(const gauge::PixPoint* point, uint32_t event);
int32_t sp177_speed_up(const gauge::PixPoint* point, uint32_t event);
int32_t sp177_altitude_down(const gauge::PixPoint* point, uint32_t event);
int32_t sp177_altitude_up(const gauge::PixPoint* point, uint32_t event);
int32_t sp177_vs_down(const gauge::PixPoint* point, uint32_t event);
int32_t sp177_vs_up(const gauge::PixPoint* point, uint32_t event);
int32_t sp177_changeover(const gauge::PixPoint* point, uint32_t event);
int32_t sp177_at_arm(const gauge::PixPoint* point, uint32_t event);
int32_t sp177_fd(const gauge::PixPoint* point, uint32_t event);
int32_t sp177_epr_button(const gauge::PixPoint* point, uint32_t event);
int32_t sp177_speed_button(const gauge::PixPoint* point, uint32_t event);
int32_t sp177_lvl_chg_button(const gauge::PixPoint* point, uint32_t event);
int32_t sp177_hdg_sel_button(const gauge::PixPoint* point, uint32_t event);
int32_t sp177_app_button(const gauge::PixPoint* point, uint32_t event);
int32_t sp177_vor_loc_button(const gauge::PixPoint* point, uint32_t event);
int32_t sp177_lnav_button(const gauge::PixPoint* point, uint32_t event);
int32_t sp177_alt_hld_button(const gauge::PixPoint* point, uint32_t event);
int32_t sp177_vs_button(const gauge::PixPoint* point, uint32_t event);
int32_t sp177_cmd_a_button(const gauge::PixPoint* point, uint32_t event);
int32_t sp177_disengage(const gauge::PixPoint* point, uint32_t event);

}  // namespace jet

// The captain's attitude director indicator `adi`: the attitude sphere with its gyro topple, the
// bank pointers, the flight director bars and the laws that drive them, the glideslope pointer, the
// rising runway, the inclinometer, the flags, the decision height light and the test button.
//
// Two paths drive the bars. Without the autopilot controller on the panel the flight director
// computes its own commands from the flight director controller's mode selector (0 go-around, 1
// bars out of view, 2 heading select, 3 to 5 VOR/LOC and approach, 6 back course) and latches the
// lateral and vertical captures; with the controller (`sp177_installed`) the bars follow the
// host's flight director and the controller's vertical modes.
//
// Reads: electrical (flight instrument, instrument bus 1, lamp and bus 4 volts), air (pitch, vertical
// speed, on ground), mirrors (pause, slew, ground speed, F/D switch, the host's flight director
// pitch and roll, the autopilot mode words), clocks.nav_flag, display_gates (lamp_mode, lamp_test),
// radio_altimeter.below_decision_height, the NAV 1 settle counters of radios,
// nav_source.nav_source_ins, sp177 (installed, selections and modes), flight_director (selector,
// go-around, pitch command, ALT HOLD).
// Writes: attitude_indicator (test counter, course deviation), flight_director (fd_mode_selector,
// fd_nav_capture, fd_vertical_capture, fd_alt_hold, go_around_flag, fd_pitch_command).
//
// Bitmaps: adi 5400..5414.
#pragma once

#include <cstdint>

#include "host/gauge.h"

namespace jet {

struct AdiState {
    double gyro_topple = 0.0;        // 0..90: the gyro flag and how far the sphere has toppled
    double adi_pitch_display = 0.0;  // the sphere's pitch, degrees (the host's sign: nose up negative)
    double fd_pitch_target = 0.0;    // 219 parks the bars out of view
    double fd_pitch_bar = 0.0;
    double fd_pitch_output = 0.0;        // the pitch bar's offset, pixels (fly up positive)
    double fd_roll_bar = 0.0;            // degrees
    int32_t fd_fine_capture = 0;         // the course deviation came within +-4 once; never cleared
    int32_t fd_flag = 0;                 // the bars are far from their target
    double path_angle_error = 0.0;       // degrees, the vertical speed error over the ground speed
    double target_vertical_speed = 0.0;  // ft/min, kept while no vertical mode gives one
    int16_t fsuipc_in_07f2 = 0;          // the host autopilot's vertical speed
    double glideslope_pointer = 0.0;
    double localizer_position = 0.0;  // -60..60
    double runway_height = 0.0;       // feet
};
extern AdiState adi_state;

constexpr int32_t kAdiWidth = 420;
constexpr int32_t kAdiHeight = 420;
enum AdiElementIndex : int32_t {
    kAdiFace = 0,
    kAdiSphere = 1,
    kAdiBankPointer = 2,
    kAdiFdBars = 3,
    kAdiBankPointer2 = 4,
    kAdiOverlay = 5,
    kAdiRunway = 6,
    kAdiNavFlag = 7,
    kAdiGlideslope = 8,
    kAdiGlideslopeFlag = 9,
    kAdiGyroFlag = 10,
    kAdiFdFlag = 11,
    kAdiBall = 12,
    kAdiDhLight = 13,      // lamp_mode 0 (DIM)
    kAdiDhLightTest = 14,  // lamp_mode 1 (BRIGHT) and TEST
    kAdiElementCount = 15,
};
constexpr uint16_t kAdiTestDone = 18;  // the test counter's rest value
constexpr double kFdBarsParked = 219.0;
constexpr double kAdiPixelsPerDegree = 5.0;

extern gauge::GaugeHeader adi_gauge;
void adi_gauge_callback(gauge::GaugeHeader* gauge, int32_t service, uintptr_t extra);
int32_t adi_test_button(const gauge::PixPoint* point, uint32_t event);

// Degrees into [-180, 180] as remainder by 360 puts them; a damaged value reads 0.
double normalise_180(double degrees);

// The flight director's commands of one draw (the bars' element computes them, pitch first, then
// slews the roll bar to the roll command): the pitch bar's offset in pixels (the pitch bar slewed)
// and the roll command in degrees, with the captures they latch.
double adi_pitch_command();
double adi_roll_command();

}  // namespace jet

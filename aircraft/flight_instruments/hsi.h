// The captain's horizontal situation indicator `hsi` and its navigation source selector
// `gps_switch`: four sources (NAV 1 radio, the host's GPS, the ISG through its named variables,
// INS unit 1 through the shared block), the course and heading-bug knobs, the DME drums and flags.
//
// Reads: air.magnetic_variation, options.isg_equipped, radios (gyro_true_switch, nav1_switch,
// dme_hold, the NAV 1 settle counters, nav1_dme_distance, nav1_dme_flag_position), clocks.nav_flag,
// electrical (panel power, bus 4, instrument bus 1), sp177 (installed, ISG LNAV, INS NAV),
// display_gates.lamp_mode, the INS block through ins_client.h.
// Writes: nav_source (all of it), flight_director.fd_nav_capture (the selector clears it).
//
// Bitmaps: hsi 5100..5112, gps_switch 5120..5125.
#pragma once

#include <cstdint>

#include "aircraft/flight_instruments/ins_client.h"
#include "host/gauge.h"

namespace jet {

// ---------------------------------------------------------------- shared angle rules
// Whole degrees of x, halves rounded up (also for negative x).
int32_t round_half_up(double x);
int32_t wrap_0_359(int32_t degrees);
// Into [0, 360).
double wrap_360(double degrees);
// The magnetic variation while the COMPASS switch is at TRUE, else 0.
double compute_heading_offset();
// d - card when card <= d, else 360 - card + d: where a course or bug sits on the card.
constexpr double angle_on_card(double d, double card) {
    return card <= d ? d - card : 360.0 - card + d;
}

struct DmeDrums {
    double units;  // with its fraction
    double tens;
    double hundreds;
};
// The rolling drums of a distance (needles.h drum rules): each higher drum turns with the
// fraction of the lower one while the lower one passes from 9 to 0.
DmeDrums dme_drums(double distance);

// ---------------------------------------------------------------- the gauge's own state
enum class NavSource : uint8_t { Radio, Gps, Isg, Ins };

enum IsgVar : int32_t {
    kIsgActive = 0,
    kIsgActWptPos,
    kIsgActWptDist,
    kIsgXtkErrDir,
    kIsgXtkErrDist,
    kIsgActWptTrk,
    kIsgActWptBrg,
    kIsgLnavMode,
    kIsgVarCount,
};
extern const char* const kIsgVarNames[kIsgVarCount];

struct HsiState {
    // ISG link records (linked while var_ptr is set) and the value copies (0 while unlinked).
    gauge::ModuleVar isg_vars[kIsgVarCount] = {};
    double isg_values[kIsgVarCount] = {};
    uint8_t isg_waypoint_valid = 0;
    double isg_desired_track = 0.0;
    double isg_distance = 0.0;

    SteerRecord ins_steering_copy = {};
    double ins_desired_track = 0.0;
    double ins_distance = 0.0;

    double gps_desired_track = 0.0;
    double compass_card_heading = 0.0;
    int32_t heading_bug_display = 0;
    double hsi_course_angle = 0.0;

    double dme_target = 0.0;
    double dme_drum = 34.0;
    int32_t dme_settled = 0;
    int32_t dme_from_radio = 0;
    DmeDrums dme_drum_values = {};

    double glideslope_pointer = 0.0;
    double deviation_bar = 0.0;
};
extern HsiState hsi_state;

// The source the HSI draws: ISG, INS, the host's GPS when it drives NAV 1, else the radio.
NavSource nav_source_in_force();

// ---------------------------------------------------------------- gauge `hsi`
constexpr int32_t kHsiWidth = 377;
constexpr int32_t kHsiHeight = 340;
enum HsiElementIndex : int32_t {
    kHsiBackground = 0,
    kHsiCompassCard = 1,
    kHsiCourseArrow = 2,
    kHsiToPointer = 3,
    kHsiFromPointer = 4,
    kHsiDeviationBar = 5,
    kHsiHeadingBug = 6,
    kHsiCourseUnits = 7,
    kHsiCourseTens = 8,
    kHsiCourseHundreds = 9,
    kHsiDmeUnits = 10,
    kHsiDmeTens = 11,
    kHsiDmeHundreds = 12,
    kHsiDmeShutter = 13,
    kHsiGlideslope = 14,
    kHsiNavFlag = 15,
    kHsiOverlay = 16,
    kHsiPowerFlag = 17,
    kHsiElementCount = 18,
};

extern gauge::GaugeHeader hsi_gauge;
void hsi_gauge_callback(gauge::GaugeHeader* gauge, int32_t service, uintptr_t extra);
// The mouse areas, left to right: heading bug -, heading bug +, course -, course +.
int32_t hsi_heading_bug_down(const gauge::PixPoint* point, uint32_t event);
int32_t hsi_heading_bug_up(const gauge::PixPoint* point, uint32_t event);
int32_t hsi_course_down(const gauge::PixPoint* point, uint32_t event);
int32_t hsi_course_up(const gauge::PixPoint* point, uint32_t event);

// ---------------------------------------------------------------- gauge `gps_switch`
constexpr int32_t kGpsSwitchSize = 34;
constexpr int32_t kGpsSwitchLamp = 1;
extern gauge::GaugeHeader gps_switch_gauge;
void gps_switch_gauge_callback(gauge::GaugeHeader* gauge, int32_t service, uintptr_t extra);
int32_t gps_switch_press(const gauge::PixPoint* point, uint32_t event);
double gps_switch_lamp(gauge::Element* element);
// One press of the selector, after its click: the next source of the cycle.
void select_next_nav_source();

}  // namespace jet

// The captain's attitude director: the sphere and its gyro, the flight director laws of both paths,
// the glideslope and localizer pointers, the flags and the decision height light.
#include "aircraft/flight_instruments/adi.h"

#include <algorithm>
#include <cmath>

#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/fsuipc_link.h"
#include "aircraft/core/host_link.h"
#include "aircraft/engine_panels/lamps.h"
#include "aircraft/engine_panels/needles.h"

namespace jet {

// Works out what the attitude director shows and describes its elements to the host. Before each
// update a vertical path error is computed for the autopilot path; before each draw the host
// values are refreshed, the self-test and gyro advance one step, and lights and flags are
// switched. The element callbacks then compute the moving parts, and the rotation callbacks of the
// bars and the runway store results that their offset callbacks read. The results live in
// adi_state, which both flight director paths share, so bar positions carry over from one draw to
// the next.
AdiState adi_state;

namespace {

// The gauge's own element chain, resolved once and kept until the index changes.
ElementChain adi_chain;

// Refreshed at the start of each pre-draw. The variables read here through host_value are all in
// this list, so a new reading needs an entry too, or its own refresh as in ball_value.
constexpr HostVar kPreDrawRefresh[] = {
    HostVar::kBankDegrees,       HostVar::kOnGround,
    HostVar::kToFromGate,        HostVar::kAltimeterSettingHpa,
    HostVar::kRadioHeightMetres, HostVar::kToFromGate,
    HostVar::kNav1Signal,        HostVar::kNav1CourseDeviation,
    HostVar::kNav1CourseDegrees, HostVar::kGlideslopeDeviation,
    HostVar::kGroundSpeed,       HostVar::kVerticalSpeedRaw,
    HostVar::kGlideslopeValid,   HostVar::kHeadingBugDegrees,
    HostVar::kHeadingDegrees,    HostVar::kUnnamed79,
    HostVar::kGroundSpeed,       HostVar::kAltitudeFeet,
    HostVar::kGpsDrivesNav1,     HostVar::kUnnamed86,
    HostVar::kUnnamed792,        HostVar::kGpsCrossTrack,
    HostVar::kUnnamed851,        HostVar::kGpsCourseDegrees,
};

constexpr double kTestPitch = -5.0;
constexpr double kTestBank = -15.0;
// Applied once per draw, so a fully toppled gyro needs 90 / 0.5 = 180 powered draws to erect.
constexpr double kToppleStep = 0.5;
constexpr double kToppled = 90.0;
constexpr int32_t kSwingSettled = 15;  // a settle counter above this has settled
constexpr double kGlideslopeParked = -140.0;
constexpr double kGlideslopeTest = 50.0;
constexpr double kLocalizerTest = 60.0;
constexpr double kFeetPerMetre = 3.28084;
constexpr double kRunwayHeightShown = 200.0;  // feet
// One metre per second is 196.850394 feet per minute, and the raw speed counts 65536 to the metre
// per second: a raw 6553600 is 100 m/s, about 19685 ft/min.
constexpr double kGroundSpeedFpm = 196.850394 / 65536.0;
constexpr double kDegreesPerRadian = 57.2957795;
constexpr double kModeOneTarget = 43.8;  // x 5 pixels: the bars out of view
constexpr double kRollBarLimit = 25.0;
constexpr double kRollBarStep = 0.2;
constexpr double kRollBarCentring = 2.0;
constexpr double kGpsDeviationScale = 127.0;

// Bank rule of the sphere and both bank pointers.
double bank_shown() {
    // Power is tested ahead of the self-test, so a dead lamp bus shows wings level even while the
    // test counter is running.
    if (electrical.lamp_bus_volts == 0) return 0.0;
    if (attitude_indicator.adi_test_counter >= kAdiTestDone) return host_value(HostVar::kBankDegrees);
    return kTestBank;
}

bool in_test() {
    return attitude_indicator.adi_test_counter < kAdiTestDone;
}

// By `big` while `big_from` or more away, by `small` while more than `small` away, else onto it.
double slew_bar(double bar, double target, double big, double big_from, double small) {
    // With steps 2.0 from 4.0 and 0.2, a bar at 0 with target 5 goes to 2, then 2.2, 2.4 and so
    // on. Once within the small step it returns the target itself, which slew_roll_bar relies on
    // when it compares bar and target for equality. A NaN target fails each comparison and would
    // be returned as the bar, so callers filter it first.
    const double away = target - bar;
    if (away >= big_from) return bar + big;
    if (away <= -big_from) return bar - big;
    if (away > small) return bar + small;
    if (away < -small) return bar - small;
    return target;
}

// ---------------------------------------------------------------- pre-update: vertical path
void update_vertical_path() {
    AdiState& a = adi_state;
    const double altitude = host_value(HostVar::kAltitudeFeet);
    const double to_go = sp177.sp177_selected_altitude - altitude;
    // Starting from the last target means that with no vertical mode engaged the previous vertical
    // speed stays in force. When several modes are set, altitude capture wins over vertical speed,
    // and that over speed hold.
    double q = a.target_vertical_speed;
    if (sp177.sp177_altitude_captured != 0)
        q = std::clamp(to_go * 2.0, -1000.0, 1000.0);
    else if (sp177.sp177_vs_mode != 0)
        q = sp177.sp177_selected_vs;
    else if (sp177.sp177_ias_hold != 0)
        q = sp177.sp177_vs_command_average;
    // Near the selected altitude the path flattens onto it.
    if (to_go > 0.0 && to_go <= 500.0) q = std::min(q, to_go * 2.0);
    // The same rule from above: 300 ft too high with -2000 ft/min wanted gives max(-2000, -600) =
    // -600. A command leading away from the selected altitude passes both lines unchanged.
    if (to_go < 0.0 && to_go >= -500.0) q = std::max(q, to_go * 2.0);
    a.target_vertical_speed = q;
    const double g = mirrors.fsuipc_in_02b4 * kGroundSpeedFpm;
    // At zero ground speed the division is skipped and the last error is kept. Example: 1000
    // ft/min wanted, 0 flown and g = 20000 give atan(0.05), about 2.9 degrees. autopilot_pitch
    // reads the result.
    if (g != 0.0) a.path_angle_error = std::atan((q - air.vertical_speed_fpm) / g) * kDegreesPerRadian;
}

// Altitude is refreshed here as well because this runs in the update service, apart from the
// pre-draw refresh. On the ground, or while either mirrored flag is set, the path is not
// recomputed and path_angle_error keeps its last value.
void adi_pre_update() {
    refresh_host_value(HostVar::kAltitudeFeet);
    fsuipc_read(0x07F2, adi_state.fsuipc_in_07f2);
    fsuipc_exchange();
    if (air.on_ground != 0 || mirrors.fsuipc_in_0264 != 0 || mirrors.fsuipc_in_05dc != 0) return;
    update_vertical_path();
}

// ---------------------------------------------------------------- pre-draw
void update_decision_height_light(const ElementList& chain) {
    // The dim and bright lights are two elements at the same place, so showing one goes with
    // hiding the other. A lamp test forces the bright one in either lamp mode. If the mode is
    // neither dim nor bright and no test runs, both keep their present visibility.
    const bool lamp_test = display_gates.lamp_test != 0;
    if (electrical.instrument_bus_1_volts != 0 && radio_altimeter.below_decision_height != 0) {
        if (display_gates.lamp_mode == kLampModeDim && !lamp_test) {
            show_element(chain, kAdiDhLight);
            hide_element(chain, kAdiDhLightTest);
        } else if (display_gates.lamp_mode == kLampModeBright || lamp_test) {
            show_element(chain, kAdiDhLightTest);
            hide_element(chain, kAdiDhLight);
        }
        return;
    }
    // Here the bus is dead or the aircraft is not below decision height, so the lamp test alone
    // decides.
    show_element_when(chain, kAdiDhLightTest, lamp_test);
    hide_element(chain, kAdiDhLight);
}

void update_gyro(const ElementList& chain) {
    AdiState& a = adi_state;
    const bool powered = electrical.flight_instrument_volts != 0;
    // Moves one step a draw toward 0 with power and toward 90 without it; the limits stop it from
    // running past either end.
    a.gyro_topple = powered ? std::max(0.0, a.gyro_topple - kToppleStep)
                            : std::min(kToppled, a.gyro_topple + kToppleStep);
    show_element_when(chain, kAdiGyroFlag, a.gyro_topple > 0.0 || in_test());
    // Without power the sphere stays where it was.
    if (!powered) return;
    // The remaining topple is taken off the true pitch, so the sphere climbs back to the real
    // attitude as it shrinks. Pitch -10 with topple 89.5 would give -99.5; the limit below holds
    // it at -90, where the sphere's picture ends.
    a.adi_pitch_display = air.pitch_angle_deg - a.gyro_topple;
    if (a.gyro_topple > 0.0) a.adi_pitch_display = std::max(a.adi_pitch_display, -kToppled);
}

void adi_pre_draw(const ElementList& chain) {
    refresh_host_values<kPreDrawRefresh>();
    // Counts draws since the test button set it to 0 and stops at kAdiTestDone. It is stepped
    // before update_gyro, which shows the gyro flag for as long as the test runs.
    if (attitude_indicator.adi_test_counter < kAdiTestDone) ++attitude_indicator.adi_test_counter;

    update_decision_height_light(chain);
    update_gyro(chain);

    const bool gps = host_value(HostVar::kGpsDrivesNav1) != 0;
    const bool localizer = clocks.nav_flag != 0;
    const bool glideslope_valid = host_value(HostVar::kGlideslopeValid) == 1 && electrical.bus_4_volts != 0;
    // The flag needs all of these together: a localizer selected, no GPS or INS as the source, and
    // no valid glideslope. Losing bus 4 counts as no valid glideslope.
    show_element_when(chain, kAdiGlideslopeFlag,
                      !(glideslope_valid || gps || nav_source.nav_source_ins != 0 || !localizer));
    show_element_when(chain, kAdiNavFlag, localizer && !gps && host_value(HostVar::kNav1Signal) == 0);
    show_element_when(chain, kAdiRunway,
                      localizer && !gps && sp177.sp177_isg_lnav == 0 && sp177.sp177_ins_nav == 0);
    show_element_when(chain, kAdiFdFlag, adi_state.fd_flag != 0);
}

// ---------------------------------------------------------------- flight director alone
double fd_alone_pitch_target() {
    FlightDirectorState& fd = flight_director;
    const uint16_t mode = fd.fd_mode_selector;
    const double pitch = air.pitch_angle_deg;
    const bool powered = electrical.flight_instrument_volts != 0;
    const bool glideslope =
        host_value(HostVar::kGlideslopeValid) == 1 && powered && host_value(HostVar::kToFromGate) != 0;
    const double gs = host_value(HostVar::kGlideslopeDeviation);
    // Mode 4 waits for the pointer to enter the window between -5 and 1, while mode 5 captures as
    // soon as the glideslope is usable. Both lines can set the flag but not clear it, so capture
    // outlasts a later excursion.
    if (mode == 4 && glideslope && gs > -5.0 && gs < 1.0) fd.fd_vertical_capture = 1;
    if (mode == 5 && glideslope) fd.fd_vertical_capture = 1;

    // The tests use the mode read on entry. A go-around in modes 4 to 6 turns the selector to 0
    // with a click; the next call then finds mode 0 with the flag already set and changes nothing.
    // Turning the selector to 0 by hand sets the flag through the second branch.
    if (fd.go_around_flag != 0 && mode >= 4 && mode <= 6) {
        play_click(kCueRotaryClick);
        fd.fd_mode_selector = 0;
    } else if (mode == 0 && fd.go_around_flag == 0) {
        fd.go_around_flag = 1;
    }

    const bool go_around = fd.go_around_flag != 0;
    if (fd.fd_vertical_capture == 0) {
        if (go_around) return pitch + 10.0;
        if (fd.fd_mode_selector == 1) return kModeOneTarget;
        if (fd.fd_alt_hold_armed == 0) return fd.fd_pitch_command + pitch;
        const double to_go = fd.fd_alt_hold_altitude - host_value(HostVar::kAltitudeFeet);
        // 100 ft to go asks for 6 degrees, and a climb of 500 ft/min takes off 2.5, leaving 3.5.
        // The inner limits keep a large altitude error from swamping the vertical speed term; the
        // outer ones bound the sum.
        return std::clamp(std::clamp(to_go * 0.06, -5.0, 10.0) - air.vertical_speed_fpm * 0.005, -5.0, 10.0);
    }
    fd.fd_alt_hold = 0;
    if (go_around) return pitch + 10.0;
    // The three terms cancel when the descent suits the ground speed. With no deviation and ground
    // speed 140, -700 ft/min gives 162.4 and a target of about -1.3; the target is zero near -911
    // ft/min.
    const double law = gs * 10.0 + air.vertical_speed_fpm * 0.768 + host_value(HostVar::kGroundSpeed) * 5.0;
    return std::clamp(-(law * 0.008), -5.0, 7.0);
}

double fd_alone_pitch() {
    AdiState& a = adi_state;
    const double target = fd_alone_pitch_target();
    // A target that is not finite is dropped and the last good one stays, as slew_bar would
    // otherwise hand a NaN on to the bar.
    if (std::isfinite(target)) a.fd_pitch_target = target;
    a.fd_pitch_bar = slew_bar(a.fd_pitch_bar, a.fd_pitch_target, 2.0, 4.0, 0.2);
    const double over = a.fd_pitch_bar - a.fd_pitch_target;
    // The limits are uneven: the flag comes up when the bar is more than 15 degrees above its
    // target or more than 3 below it.
    a.fd_flag = electrical.lamp_bus_volts != 0 && (over > 15.0 || -over > 3.0) ? 1 : 0;
    // On this path the bar and target are kept in degrees and scaled on return, whereas
    // autopilot_pitch keeps the same two fields in pixels. Limits and steps must be read in the
    // unit of their own path.
    return a.fd_pitch_bar * kAdiPixelsPerDegree;
}

// ---------------------------------------------------------------- autopilot path
bool fd_off_on_autopilot_path() {
    return mirrors.fd_switch == 0 || electrical.flight_instrument_volts == 0;
}

// Returns the bar in pixels. Switched off or unpowered, it heads for the parked position and sets
// the selector to 1; a go-around comes next in rank, then the host's own pitch command when no
// vertical mode is engaged, and last the path error from the update step.
double autopilot_pitch() {
    AdiState& a = adi_state;
    flight_director.fd_pitch_command = 0.0;
    const double pitch = air.pitch_angle_deg;
    double target = 0.0;
    if (fd_off_on_autopilot_path()) {
        flight_director.fd_mode_selector = 1;
        target = kFdBarsParked;
    } else if (flight_director.go_around_flag != 0) {
        target = (pitch + 10.0) * kAdiPixelsPerDegree;
    } else if (sp177.sp177_altitude_captured == 0 && sp177.sp177_vs_mode == 0 && sp177.sp177_ias_hold == 0) {
        const double host_pitch = mirrors.fsuipc_in_2ee8;
        // A host command outside +-250, or a NaN, fails the range test and the go-around target is
        // used in its place.
        target = host_pitch > -250.0 && host_pitch < 250.0 ? (host_pitch - pitch) * -kAdiPixelsPerDegree
                                                           : (pitch + 10.0) * kAdiPixelsPerDegree;
    } else {
        target = a.path_angle_error * kAdiPixelsPerDegree;
    }
    if (std::isfinite(target)) a.fd_pitch_target = target;
    // Steps are in pixels here: 10 while 12 or more away, then 0.2.
    a.fd_pitch_bar = slew_bar(a.fd_pitch_bar, a.fd_pitch_target, 10.0, 12.0, 0.2);
    const double over = a.fd_pitch_bar - a.fd_pitch_target;
    a.fd_flag = (over > 15.0 && electrical.lamp_bus_volts != 0) || -over > 15.0 ? 1 : 0;
    return a.fd_pitch_bar;
}

// ---------------------------------------------------------------- roll
struct RollInputs {
    double course_error;  // halved
    // Twice the heading error after limiting it to +-14, so it lies within +-28.
    double heading_select;
};

RollInputs roll_inputs(uint16_t mode) {
    const double heading = host_value(HostVar::kHeadingDegrees);
    const bool gps = host_value(HostVar::kGpsDrivesNav1) != 0;
    double c =
        (gps ? host_value(HostVar::kGpsCourseDegrees) : host_value(HostVar::kNav1CourseDegrees)) - heading;
    // On the back course the course behind the aircraft is flown, whatever the heading.
    if (mode == 6) c = host_value(HostVar::kNav1CourseDegrees) + 180.0 - heading;
    // Normalising before limiting makes the turn go the short way: bug 10 and heading 350 give
    // -340, which becomes 20, is limited to 14 and returned as 28.
    const double s =
        std::clamp(normalise_180(host_value(HostVar::kHeadingBugDegrees) - heading), -14.0, 14.0);
    return {normalise_180(c) / 2.0, s * 2.0};
}

// Modes 3 to 5: the radio's or the GPS's deviation, captured within +-79.
double front_course_roll(const RollInputs& in) {
    AdiState& a = adi_state;
    const bool gps = host_value(HostVar::kGpsDrivesNav1) != 0;
    // The GPS cross track is scaled so that the same capture windows serve both sources.
    const double raw = gps ? host_value(HostVar::kGpsCrossTrack) * kGpsDeviationScale
                           : host_value(HostVar::kNav1CourseDeviation);
    // Converting a double that does not fit an int32_t is undefined in C++, so NaN and huge values
    // become 0 before the cast. The cast drops the fraction: 79.6 counts as 79.
    const int32_t dev = std::isfinite(raw) && std::fabs(raw) < 1.0e6 ? static_cast<int32_t>(raw) : 0;
    attitude_indicator.fd_course_deviation = dev;
    const bool receiving =
        gps ? host_value(HostVar::kUnnamed851) != 0 : host_value(HostVar::kNav1Signal) != 0;
    // Worked out afresh on each call, so leaving the +-79 window or losing the signal returns the
    // bar to heading select. The fine capture below is latched instead.
    flight_director.fd_nav_capture = dev >= -79 && dev <= 79 && receiving ? 1 : 0;
    if (dev >= -4 && dev <= 4) a.fd_fine_capture = 1;
    if (flight_director.fd_nav_capture == 0) return in.heading_select;
    if (a.fd_fine_capture == 0)
        return dev < 0 ? in.course_error - 10.0 : dev == 0 ? 0.0 : in.course_error + 10.0;
    // With a halved course error of 5, a deviation of 30 gives 15 + 5 = 20, and 60 gives 35,
    // limited to 25. Before fine capture a fixed 10 toward the deviation's side is used in place
    // of this term.
    return std::clamp(dev * 0.5 + in.course_error, -kRollBarLimit, kRollBarLimit);
}

// The deviation enters with the opposite sign to front_course_roll, since a localizer reads
// reversed when flown on its back course. Capture is set here but not cleared, so once made it
// survives a deviation growing past 80.
double back_course_roll(const RollInputs& in) {
    AdiState& a = adi_state;
    double d = host_value(HostVar::kNav1CourseDeviation);
    if (!std::isfinite(d)) d = 0.0;
    if (d > -80.0 && d < 80.0 && host_value(HostVar::kNav1Signal) > 0) flight_director.fd_nav_capture = 1;
    if (d > -5.0 && d < 5.0) a.fd_fine_capture = 1;
    if (flight_director.fd_nav_capture == 0) return in.heading_select;
    if (a.fd_fine_capture == 0)
        return d < 0.0 ? in.course_error + 15.0 : d > 0.0 ? in.course_error - 15.0 : 0.0;
    return std::clamp(in.course_error - d * 0.5, -kRollBarLimit, kRollBarLimit);
}

void slew_roll_bar(double command) {
    AdiState& a = adi_state;
    const double p = a.fd_pitch_target;
    const double b = a.fd_pitch_bar;
    double& bar = a.fd_roll_bar;
    // Exact equality works because slew_bar ends on the target itself. With the pitch bar settled
    // in view, the roll bar follows command plus bank.
    if (b == p && p != kFdBarsParked) {
        const double wanted = command + host_value(HostVar::kBankDegrees);
        bar = std::clamp(slew_toward(bar, wanted, kRollBarStep), -kRollBarLimit, kRollBarLimit);
    } else if (b <= p) {
        // While the pitch bar comes into view the roll bar is brought to the centre.
        if (command < bar && bar >= kRollBarCentring)
            bar -= kRollBarCentring;
        else if (command > bar && bar <= -kRollBarCentring)
            bar += kRollBarCentring;
        else if (command == bar)
            bar = 0.0;
    } else {
        // The pitch bar is above its target, and the roll bar follows the command without the
        // bank. In the branch before this one it moves by 2 toward the centre: from 7 with command
        // 0 it goes 5, 3, 1 and rests there.
        bar = std::clamp(slew_toward(bar, command, kRollBarStep), -kRollBarLimit, kRollBarLimit);
    }
}

// ---------------------------------------------------------------- element values
double sphere_rotation(gauge::Element*) {
    return bank_shown();
}
// Pixels down the sphere's picture: the horizon goes down as the nose comes up.
double sphere_offset(gauge::Element*) {
    // The fixed test pitch needs lamp bus power; otherwise the pitch left by update_gyro is shown,
    // which stays frozen when the gyro has no supply.
    const double pitch =
        in_test() && electrical.lamp_bus_volts != 0 ? kTestPitch : adi_state.adi_pitch_display;
    return -pitch * kAdiPixelsPerDegree;
}
double bank_pointer_value(gauge::Element*) {
    return bank_shown();
}
double fd_bars_rotation(gauge::Element*) {
    // Pitch has to come before roll: adi_pitch_command may change the mode selector that
    // adi_roll_command reads, and slew_roll_bar compares the pitch bar and target it has just
    // updated. The result is saved for fd_bars_offset, so the laws run once for both.
    adi_state.fd_pitch_output = adi_pitch_command();
    const double command = adi_roll_command();
    // A selector outside its positions holds the roll bar at the centre.
    if (flight_director.fd_mode_selector > 6 && sp177.sp177_installed == 0) return adi_state.fd_roll_bar;
    slew_roll_bar(command);
    return adi_state.fd_roll_bar;
}
// Fly up is up the gauge.
double fd_bars_offset(gauge::Element*) {
    return -adi_state.fd_pitch_output;
}
// The rising runway: the localizer position across and the radio height below, worked out with the
// element's value (it does not turn); its offsets show them.
double runway_rotation(gauge::Element*) {
    AdiState& a = adi_state;
    double target = 0.0;
    // While a swing counter is at or below 15 the pointer is driven to full deflection, left first
    // and then right, ahead of any received deviation. With neither swing nor gate the target is
    // the centre.
    if (radios.nav1_left_swing_counter <= kSwingSettled)
        target = -kLocalizerTest;
    else if (radios.nav1_right_swing_counter <= kSwingSettled)
        target = kLocalizerTest;
    else if (host_value(HostVar::kToFromGate) != 0)
        target = host_value(HostVar::kNav1CourseDeviation);
    if (std::isfinite(target)) a.localizer_position = step_needle(a.localizer_position, target);
    a.localizer_position = std::clamp(a.localizer_position, -kLocalizerTest, kLocalizerTest);
    // Without the gate the last height is kept, so the runway does not jump when the signal goes.
    if (host_value(HostVar::kToFromGate) != 0) {
        const double h = host_value(HostVar::kRadioHeightMetres) * kFeetPerMetre;
        if (std::isfinite(h)) a.runway_height = h;
    }
    return 0.0;
}
double runway_x(gauge::Element*) {
    return adi_state.localizer_position;
}
// The runway rises to the aircraft symbol over the last 200 ft: 0.3 pixels a foot.
double runway_y(gauge::Element*) {
    return std::min(adi_state.runway_height, kRunwayHeightShown) * 0.3;
}
double glideslope_value(gauge::Element*) {
    AdiState& a = adi_state;
    // Used with no instrument power or no valid glideslope. It equals the lower end of the
    // pointer's range in the glideslope element.
    double target = kGlideslopeParked;
    if (electrical.flight_instrument_volts != 0 && host_value(HostVar::kGlideslopeValid) == 1) {
        if (radios.nav1_left_swing_counter <= kSwingSettled)
            target = -kGlideslopeTest;
        else if (radios.nav1_right_swing_counter > kSwingSettled)
            target = host_value(HostVar::kGlideslopeDeviation);
        else
            target = kGlideslopeTest;
    }
    if (std::isfinite(target)) a.glideslope_pointer = step_needle(a.glideslope_pointer, target);
    return a.glideslope_pointer;
}
double ball_value(gauge::Element*) {
    // This variable is not in kPreDrawRefresh, so it is refreshed where it is used.
    const double v = refresh_host_value(HostVar::kInclinometerBall);
    return std::isfinite(v) ? v : 0.0;
}

}  // namespace

// Within [-180, 180] remainder returns the value itself (180 rounds its quotient to the even 0);
// within one more turn either side the quotient rounds to 1 and the difference with 360 is exact
// (the two lie within a factor of two), so none of these needs the library call. Exactly -360 is
// left to it for its remainder of -0, and 540 for its tie to the even quotient.
double normalise_180(double degrees) {
    if (std::fabs(degrees) <= 180.0) return degrees;
    if (degrees > 180.0 && degrees < 540.0) return degrees - 360.0;
    if (degrees < -180.0 && degrees > -540.0 && degrees != -360.0) return degrees + 360.0;
    // NaN and infinities fall through the tests above and come out as 0, which keeps the roll
    // inputs finite.
    return std::isfinite(degrees) ? std::remainder(degrees, 360.0) : 0.0;
}

double adi_pitch_command() {
    // Both paths return pixels and leave their bar and target in adi_state for slew_roll_bar.
    return sp177.sp177_installed != 0 ? autopilot_pitch() : fd_alone_pitch();
}

// Returns a finite roll command for slew_roll_bar. Without the autopilot the selector picks the
// law; with it, the host's roll command is used while a lateral mode is engaged, and a go-around
// or a switched-off director gives 0.
double adi_roll_command() {
    const uint16_t mode = flight_director.fd_mode_selector;
    const RollInputs in = roll_inputs(mode);
    double command = 0.0;
    if (sp177.sp177_installed == 0) {
        switch (mode) {
            case 0:
                command = host_value(HostVar::kBankDegrees);
                break;
            case 1:
                command = 0.0;
                break;
            case 2:
                command = in.heading_select;
                break;
            case 3:
            case 4:
            case 5:
                command = front_course_roll(in);
                break;
            case 6:
                command = back_course_roll(in);
                break;
            default:
                // The bar itself is centred, because fd_bars_rotation skips the slew for a
                // selector above 6 and would otherwise return the old position.
                adi_state.fd_roll_bar = 0.0;
                return 0.0;
        }
    } else if (fd_off_on_autopilot_path()) {
        flight_director.fd_mode_selector = 1;
    } else if (flight_director.go_around_flag == 0) {
        const bool lateral = sp177.sp177_heading_hold != 0 || sp177.sp177_approach_hold != 0 ||
                             mirrors.fsuipc_in_0800 != 0 || mirrors.fsuipc_in_07c4 != 0 ||
                             sp177.sp177_isg_lnav != 0 || sp177.sp177_ins_nav != 0;
        if (lateral) command = -mirrors.fsuipc_in_2ef0;
    }
    return std::isfinite(command) ? command : 0.0;
}

void adi_gauge_callback(gauge::GaugeHeader* gauge, int32_t service, uintptr_t) {
    switch (service) {
        case gauge::kPreInstall:
            // An unpowered start begins with the gyro fully toppled and the bars parked. Bar and
            // target get the same value, so the bar has nothing to slew through on the first draw.
            if (electrical.lamp_bus_volts == 0) {
                adi_state.gyro_topple = kToppled;
                adi_state.adi_pitch_display = kToppled;
                adi_state.fd_pitch_target = kFdBarsParked;
                adi_state.fd_pitch_bar = kFdBarsParked;
            }
            break;
        case gauge::kPreUpdate:
            adi_pre_update();
            break;
        case gauge::kPreDraw:
            if (gauge != nullptr) adi_pre_draw(element_chain(adi_chain, gauge->elements));
            break;
        default:
            break;
    }
}

int32_t adi_test_button(const gauge::PixPoint*, uint32_t event) {
    // Zeroing the counter starts the test, or restarts one already running; adi_pre_draw ends it
    // by counting up.
    if (event == gauge::kMouseLeftSingle) attitude_indicator.adi_test_counter = 0;
    return 0;
}

// ---------------------------------------------------------------- tables
namespace {

constexpr uint32_t kBitmapFace = 5400;
constexpr uint32_t kBitmapSphere = 5401;
constexpr uint32_t kBitmapBankPointer = 5402;
constexpr uint32_t kBitmapFdBars = 5403;
constexpr uint32_t kBitmapBankPointer2 = 5404;
constexpr uint32_t kBitmapOverlay = 5405;
constexpr uint32_t kBitmapRunway = 5406;
constexpr uint32_t kBitmapNavFlag = 5407;
constexpr uint32_t kBitmapGlideslope = 5408;
constexpr uint32_t kBitmapGlideslopeFlag = 5409;
constexpr uint32_t kBitmapGyroFlag = 5410;
constexpr uint32_t kBitmapFdFlag = 5411;
constexpr uint32_t kBitmapBall = 5412;
constexpr uint32_t kBitmapDhDim = 5413;
constexpr uint32_t kBitmapDhBright = 5414;

constexpr int32_t kCentreX = 200;  // the sphere's centre, pivot of the sphere, the bars and the pointers
constexpr int32_t kCentreY = 190;
constexpr int32_t kSphereWindow = 260;
// The diagonal of the 260 pixel window is about 368, which 380 exceeds.
constexpr int32_t kSphereWidth = 380;  // covers the window at any bank
// The sphere's picture: 180 degrees of pitch and a window more.
constexpr int32_t kSphereHeight = static_cast<int32_t>(180 * kAdiPixelsPerDegree) + kSphereWindow;
constexpr uint32_t kT = gauge::kImageTransparent;

// The pointers turn with the sphere, anticlockwise with the value.
constexpr gauge::NeedlePoint kBankTurn[] = {
    {-180.0, kCentreX, kCentreY + 100}, {-90.0, kCentreX + 100, kCentreY}, {0.0, kCentreX, kCentreY - 100},
    {90.0, kCentreX - 100, kCentreY},   {180.0, kCentreX, kCentreY + 100},
};

constexpr gauge::StaticImageElement picture(int32_t x, int32_t y, gauge::Element* const* next,
                                            uint32_t bitmap, uint32_t flags = kT) {
    return {{gauge::ElementKind::StaticImage, flags, x, y, next, nullptr, 0.0}, bitmap};
}

// The elements are declared from last to first because each link array needs the address of the
// one after it. Following the links from face gives the real order: sphere, bars and pointers,
// then the flags and lights. Inserting an element means relinking both of its neighbours.
gauge::StaticImageElement dh_bright = picture(20, 20, nullptr, kBitmapDhBright, kT | gauge::kImageBright);
gauge::Element* const after_dh_dim[] = {&dh_bright.base, nullptr};
gauge::StaticImageElement dh_dim = picture(20, 20, after_dh_dim, kBitmapDhDim);
gauge::Element* const after_ball[] = {&dh_dim.base, nullptr};
gauge::SliderElement ball = {{gauge::ElementKind::Slider, kT, kCentreX - 9, 384, after_ball, ball_value, 0.0},
                             kBitmapBall,
                             gauge::Axis::Horizontal,
                             0.25};
gauge::Element* const after_fd_flag[] = {&ball.base, nullptr};
gauge::StaticImageElement fd_flag = picture(70, 300, after_fd_flag, kBitmapFdFlag);
gauge::Element* const after_gyro_flag[] = {&fd_flag.base, nullptr};
gauge::StaticImageElement gyro_flag = picture(300, 300, after_gyro_flag, kBitmapGyroFlag);
gauge::Element* const after_glideslope_flag[] = {&gyro_flag.base, nullptr};
gauge::StaticImageElement glideslope_flag = picture(346, 110, after_glideslope_flag, kBitmapGlideslopeFlag);
gauge::Element* const after_glideslope[] = {&glideslope_flag.base, nullptr};
gauge::MovingImageElement glideslope = {
    {gauge::ElementKind::MovingImage, kT, 364, kCentreY - 100, after_glideslope, glideslope_value, 0.0},
    kBitmapGlideslope,
    gauge::Axis::Vertical,
    16,
    200,
    -140.0,
    140.0,
    280};
gauge::Element* const after_nav_flag[] = {&glideslope.base, nullptr};
gauge::StaticImageElement nav_flag = picture(40, 110, after_nav_flag, kBitmapNavFlag);
gauge::Element* const after_runway[] = {&nav_flag.base, nullptr};
gauge::SpriteElement runway = {
    {gauge::ElementKind::Sprite, kT, kCentreX, kCentreY + 40, after_runway, runway_rotation, 0.0},
    kBitmapRunway,
    30,
    6,
    200,
    110,
    runway_x,
    runway_y};
gauge::Element* const after_overlay[] = {&runway.base, nullptr};
gauge::StaticImageElement overlay = picture(kCentreX - 60, kCentreY - 8, after_overlay, kBitmapOverlay);
gauge::Element* const after_bank_pointer2[] = {&overlay.base, nullptr};
// Shares its callback and turn table with bank_pointer, so the two move together.
gauge::NeedleElement bank_pointer2 = {
    {gauge::ElementKind::Needle, kT, kCentreX, kCentreY, after_bank_pointer2, bank_pointer_value, 0.0},
    kBitmapBankPointer2,
    7,
    140,
    kBankTurn,
    sizeof kBankTurn / sizeof kBankTurn[0]};
gauge::Element* const after_fd_bars[] = {&bank_pointer2.base, nullptr};
// Roll is shown by rotation and pitch by the vertical offset; there is no sideways offset.
gauge::SpriteElement fd_bars = {
    {gauge::ElementKind::Sprite, kT, kCentreX, kCentreY, after_fd_bars, fd_bars_rotation, 0.0},
    kBitmapFdBars,
    90,
    20,
    kSphereWindow,
    kSphereWindow,
    nullptr,
    fd_bars_offset};
gauge::Element* const after_bank_pointer[] = {&fd_bars.base, nullptr};
gauge::NeedleElement bank_pointer = {
    {gauge::ElementKind::Needle, kT, kCentreX, kCentreY, after_bank_pointer, bank_pointer_value, 0.0},
    kBitmapBankPointer,
    7,
    130,
    kBankTurn,
    sizeof kBankTurn / sizeof kBankTurn[0]};
gauge::Element* const after_sphere[] = {&bank_pointer.base, nullptr};
// The anchor is the middle of the picture, level pitch. At 5 pixels a degree the height is 900 +
// 260 = 1160 and the middle 580. A pitch of -90 moves 450 down to 1030, and half a window more
// reaches 1160, exactly the edge.
gauge::SpriteElement sphere = {
    {gauge::ElementKind::Sprite, 0, kCentreX, kCentreY, after_sphere, sphere_rotation, 0.0},
    kBitmapSphere,
    kSphereWidth / 2,
    kSphereHeight / 2,
    kSphereWindow,
    kSphereWindow,
    nullptr,
    sphere_offset};
gauge::Element* const after_face[] = {&sphere.base, nullptr};
gauge::StaticImageElement face = picture(0, 0, after_face, kBitmapFace, 0);

// The End entry closes the table, so a new rectangle goes before it.
const gauge::MouseRect kAdiMouse[] = {
    {gauge::MouseRectType::ChildFunc, 0, 360, 59, 59, gauge::kCursorHand, nullptr,
     gauge::kMouseLeftSingle | gauge::kMouseRepeat, adi_test_button, 0},
    {gauge::MouseRectType::End, 0, 0, 0, 0, gauge::kCursorNone, nullptr, 0, nullptr, 0},
};

}  // namespace

gauge::GaugeHeader adi_gauge = {gauge::kGaugeHeaderVersion,
                                "adi",
                                &face.base,
                                kAdiMouse,
                                adi_gauge_callback,
                                kAdiWidth,
                                kAdiHeight,
                                nullptr,
                                nullptr};

}  // namespace jet

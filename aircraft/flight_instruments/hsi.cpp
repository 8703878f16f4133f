// The captain's HSI: compass card, course arrow and deviation bar, TO/FROM pointers, heading bug,
// course window, DME drums, glideslope pointer and flags, fed by the source in force.
#include "aircraft/flight_instruments/hsi.h"

#include <cmath>

#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/elements.h"
#include "aircraft/core/host_link.h"
#include "aircraft/core/module.h"
#include "aircraft/engine_panels/lamps.h"
#include "aircraft/engine_panels/needles.h"

namespace jet {

// Turns the navigation source in force into needle, drum and flag positions. Pre-install seeds the
// settings from the host, pre-initialize and pre-update link and copy the ISG's variables, and
// pre-draw works in order through heading offset, steering data, TO/FROM, distance, drums and
// flags. The element callbacks then read hsi_state, and the deviation bar's callback also computes
// the course angle. Settings are held in the HSI's own reference, magnetic or true by the gyro
// switch; the knobs subtract the rounded offset again before they send a value to the host.
HsiState hsi_state;

// Indexed by the same numbers as isg_vars and isg_values, so a name may only move together with
// its index constant.
const char* const kIsgVarNames[kIsgVarCount] = {
    "isg_active",       "isg_act_wpt_pos", "isg_act_wpt_dist", "isg_xtk_err_dir",
    "isg_xtk_err_dist", "isg_act_wpt_trk", "isg_act_wpt_brg",  "isg_lnav_mode",
};

namespace {

// The gauge's own element chain, resolved once and kept until the index changes.
ElementChain hsi_chain;

// The steps of the draw read these through host_value. A host value newly used there belongs in
// this list, unless it is fetched on the spot with refresh_host_value as the two deviations are.
constexpr HostVar kPreDrawRefresh[] = {
    HostVar::kHeadingDegrees,    HostVar::kGpsDesiredTrackRadians,
    HostVar::kGpsWaypointActive, HostVar::kGpsDrivesNav1,
    HostVar::kNavGate,           HostVar::kNav1Signal,
    HostVar::kNav1ToFrom,        HostVar::kUnnamed837,
    HostVar::kToFromGate,        HostVar::kNav1CourseDegrees,
    HostVar::kUnnamed31,         HostVar::kGlideslopeValid,
    HostVar::kToFromGate,        HostVar::kGpsDistanceMetres,
    HostVar::kGpsCrossTrack,
};

constexpr double kDegreesPerRadian = 57.29578;
// 100000 m gives 53.9 NM; the product is capped at kMaxDmeNm, which the three drums can still
// show.
constexpr double kNmPerMetre = 0.000539;
constexpr double kMaxDmeNm = 999.0;
// A cross-track error of 1.5 NM puts the bar's target at 38.1; the limit of 120 is reached at
// about 4.7 NM.
constexpr double kCrossTrackScale = 25.4;  // bar pixels per NM
constexpr double kGpsCrossTrackScale = 127.0;
// Equal to the ends of the deviation bar's value range in the element table below.
constexpr double kDeviationLimit = 120.0;
constexpr double kRadioDeviationTest = 54.0;
// One end of the glideslope element's range of -120 to 120; the pointer rests there without a
// valid glideslope.
constexpr double kGlideslopeParked = -120.0;
constexpr double kGlideslopeTest = 43.0;
// The radio needles are driven first to one side and then to the other while the two swing
// counters run, and show the real deviation after both have passed this value.
constexpr int32_t kSwingSettled = 15;    // a swing counter above this has settled
constexpr int32_t kDmeSettled = 269;     // the DME counter above this has settled
constexpr int32_t kNavFlagSettled = 15;  // the flag counter above this has settled
constexpr double kDmeDrumWindow = 10.0;  // the drums never run more than this behind the target
constexpr double kDmeDrumStep = 0.4;     // NM per draw

// Each heading or course reference is turned into the HSI's by the rounded offset.
int32_t rounded_offset() {
    // Knob settings are whole degrees, so they are converted with a whole-degree offset; the card
    // and the tracks use the exact one.
    return round_half_up(nav_source.heading_offset);
}

// The offset must be set first, as the course is built from it. With a host course of 350 and an
// offset of 15 the sum 365 wraps to 5. The selected course is rewritten from the host here, so a
// turn of the course knob shows after the host has taken the event.
void refresh_settings_from_host() {
    nav_source.heading_offset = compute_heading_offset();
    nav_source.hsi_selected_course =
        wrap_0_359(round_half_up(host_value(HostVar::kNav1CourseDegrees) + nav_source.heading_offset));
}

// ---------------------------------------------------------------- ISG link
// The ISG's integer variables reach us as doubles; one out of range reads as 0.
int32_t as_i32(double v) {
    // Converting NaN or a value beyond the int range is undefined in C++, so both are caught
    // before the cast.
    return std::isfinite(v) && std::fabs(v) < 2147483647.0 ? static_cast<int32_t>(v) : 0;
}

// Does nothing once the variable is linked, so it can be called at every update. An ISG that
// appears after the gauge is then still picked up.
void link_isg(int32_t var) {
    gauge::ModuleVar& record = hsi_state.isg_vars[var];
    if (record.var_ptr != nullptr) return;
    if (gauge::PanelServices* services = panel_services(); services != nullptr)
        services->initialize_var_by_name(&record, kIsgVarNames[var]);
}

void copy_isg_values() {
    for (int32_t v = 0; v < kIsgVarCount; ++v) {
        link_isg(v);
        const gauge::ModuleVar& record = hsi_state.isg_vars[v];
        // An unlinked variable reads as 0. For kIsgActive that means the ISG counts as inactive,
        // and update_steering turns to the INS.
        hsi_state.isg_values[v] = record.var_ptr != nullptr ? *record.var_ptr : 0.0;
    }
    nav_source.isg_lnav_mode_value = as_i32(hsi_state.isg_values[kIsgLnavMode]);
}

bool isg_active() {
    return hsi_state.isg_values[kIsgActive] != 0.0;
}

// ---------------------------------------------------------------- pre-draw
void update_steering() {
    // Refreshes track, distance and cross-track error from the ISG when it is active, otherwise
    // from the INS. This depends on which unit delivers data, not on the source selected for
    // display, which nav_source_in_force decides.
    HsiState& h = hsi_state;
    const double magvar = air.magnetic_variation;
    if (isg_active()) {
        if (h.isg_values[kIsgActWptPos] != 0.0) {
            h.isg_waypoint_valid = 1;
            // The ISG's track is magnetic; a course past north is shown as its heading on the card.
            h.isg_desired_track =
                wrap_360(h.isg_values[kIsgActWptTrk] + (radios.gyro_true_switch != 0 ? magvar : 0.0));
            h.isg_distance = h.isg_values[kIsgActWptDist];
            // The distance comes unsigned with a separate direction code. Code 2 makes it positive
            // and any other code negative, which gives the sign that deviation_target scales for
            // the bar.
            const double xtk = h.isg_values[kIsgXtkErrDist];
            nav_source.isg_cross_track = as_i32(h.isg_values[kIsgXtkErrDir]) == 2 ? xtk : -xtk;
        } else {
            // Track, distance and cross-track keep their last values; this mark is what brings out
            // the flag and withholds the distance as a reason to drive the drums.
            h.isg_waypoint_valid = 0;
        }
        return;
    }
    // A failed read leaves the earlier INS values and their validity as they were. A read that
    // succeeds but reports invalid data clears the validity below.
    if (ins_read_steering(0, &h.ins_steering_copy) != 1) return;
    if (h.ins_steering_copy.valid == 0) {
        nav_source.ins_data_valid = 0;
        return;
    }
    // In the magnetic reference the variation is subtracted: a true course of 2 with a variation
    // of 10 gives -8, which wraps to 352.
    nav_source.ins_data_valid = 1;
    // The INS delivers true courses.
    h.ins_desired_track =
        wrap_360(h.ins_steering_copy.steer[0] - (radios.gyro_true_switch != 0 ? 0.0 : magvar));
    h.ins_distance = h.ins_steering_copy.steer[2];
    // The sign is turned to agree with the ISG's, so both cross-track errors go through the same
    // scale in deviation_target.
    nav_source.ins_cross_track = -h.ins_steering_copy.steer[5];
}

// The pointers belong to radio navigation: with the ISG, the INS or the GPS in charge, or without
// a signal, the value is forced to 0, which matches neither 1 nor 2 and hides both.
void update_to_from(const ElementList& chain) {
    const bool suppressed = host_value(HostVar::kNavGate) == 0 || host_value(HostVar::kNav1Signal) == 0 ||
                            host_value(HostVar::kToFromGate) == 1 || nav_source.nav_source_ins != 0 ||
                            nav_source.nav_source_isg != 0 || host_value(HostVar::kGpsDrivesNav1) != 0;
    const double to_from = suppressed ? 0.0 : host_value(HostVar::kNav1ToFrom);
    show_element_when(chain, kHsiToPointer, to_from == 1);
    show_element_when(chain, kHsiFromPointer, to_from == 2);
}

void update_dme_target(NavSource source) {
    // Chooses the distance the drums run toward. Without panel power, or when no source wants a
    // distance, it returns early and the previous target stands.
    HsiState& h = hsi_state;
    if (!panel_any_power()) return;
    const bool wanted = radios.nav1_switch != 0 || (source == NavSource::Ins && nav_source.ins_data_valid) ||
                        (source == NavSource::Isg && h.isg_waypoint_valid) ||
                        host_value(HostVar::kGpsDrivesNav1) != 0;
    if (!wanted) return;
    // Until the counter has passed 269 the target is 0. update_flags keeps the shutter closed for
    // a target of 0, so no distance shows during that time.
    if (radios.nav1_dme_counter <= kDmeSettled) {
        h.dme_target = 0.0;
        return;
    }
    switch (source) {
        case NavSource::Isg:
            h.dme_target = h.isg_distance;
            h.dme_from_radio = 0;
            break;
        case NavSource::Ins:
            h.dme_target = h.ins_distance;
            h.dme_from_radio = 0;
            break;
        case NavSource::Radio: {
            h.dme_from_radio = 1;
            // The hold keeps the radio distance in use after the station's signal is gone.
            const bool receiving = host_value(HostVar::kNav1Signal) > 0 || radios.dme_hold != 0;
            // Without a station and without a hold the drums run down behind the shutter.
            h.dme_target = receiving && radios.nav1_dme_distance > 0.0 ? radios.nav1_dme_distance : 0.0;
            break;
        }
        case NavSource::Gps:
            h.dme_from_radio = 0;
            // Without an active waypoint the target is 0, which closes the shutter in the same
            // draw.
            h.dme_target = host_value(HostVar::kGpsWaypointActive) != 0
                               ? std::fmin(host_value(HostVar::kGpsDistanceMetres) * kNmPerMetre, kMaxDmeNm)
                               : 0.0;
            break;
    }
}

// The drums depend on the drum distance alone: an unchanged distance keeps them.
KeptReadout<DmeDrums> kept_dme_drums;

void update_dme_drums() {
    // Moves the drums toward the target by 0.4 NM per draw and marks them settled only when they
    // have arrived, which update_flags needs before it opens the shutter.
    HsiState& h = hsi_state;
    const double t = h.dme_target;
    // A large jump is shortened first. With the drums at 0 and a target of 50, they are placed at
    // 40 and step to 40.4 in the same draw, then need about two dozen more draws.
    if (h.dme_drum < t - kDmeDrumWindow) h.dme_drum = t - kDmeDrumWindow;
    if (h.dme_drum > t + kDmeDrumWindow) h.dme_drum = t + kDmeDrumWindow;
    const double diff = h.dme_drum - t;
    if (diff >= kDmeDrumStep) {
        h.dme_drum -= kDmeDrumStep;
        h.dme_settled = 0;
    } else if (diff <= -kDmeDrumStep) {
        h.dme_drum += kDmeDrumStep;
        h.dme_settled = 0;
    } else {
        // Less than one step remains, so the target is taken exactly; stepping on would make the
        // drums swing around it.
        h.dme_drum = t;
        h.dme_settled = 1;
    }
    h.dme_drum_values = kept_dme_drums.of(h.dme_drum, dme_drums);
}

void update_flags(const ElementList& chain, NavSource source) {
    // Runs after update_dme_drums so that the shutter sees this draw's settled mark and not that
    // of the draw before.
    const HsiState& h = hsi_state;
    // Four conditions must hold together: an open gate, a distance other than 0, drums at rest
    // and, for a radio distance only, a DME flag position below 2. Distances from the ISG, the INS
    // and the GPS skip the last one.
    const bool shutter_open = host_value(HostVar::kNavGate) > 0 && h.dme_target != 0.0 &&
                              h.dme_settled != 0 &&
                              (h.dme_from_radio == 0 || radios.nav1_dme_flag_position < 2);
    show_element_when(chain, kHsiDmeShutter, !shutter_open);

    // Only the radio source can show this flag, and a valid glideslope with the gate open holds it
    // back.
    const bool nav_flag = clocks.nav_flag != 0 && source == NavSource::Radio &&
                          !(host_value(HostVar::kGlideslopeValid) == 1 && host_value(HostVar::kNavGate) != 0);
    show_element_when(chain, kHsiNavFlag, nav_flag);

    // A nav signal is demanded of the radio source only; the validity test below does the
    // corresponding job for the INS and the ISG. The GPS has no condition of its own in either.
    const bool signal = host_value(HostVar::kNav1Signal) != 0 || source != NavSource::Radio;
    const bool source_valid = (source != NavSource::Ins || nav_source.ins_data_valid != 0) &&
                              (source != NavSource::Isg || h.isg_waypoint_valid != 0);
    // Despite the name, true means the flag is withdrawn from view: the power flag shows as soon
    // as any one of these conditions fails.
    const bool flag_out = electrical.bus_4_volts != 0 && electrical.instrument_bus_1_volts != 0 && signal &&
                          radios.nav1_flag_counter > kNavFlagSettled && source_valid;
    show_element_when(chain, kHsiPowerFlag, !flag_out);
}

void hsi_pre_draw(const ElementList& chain) {
    // Comes first, because the offset, the headings and the steps below all work on the values
    // fetched here.
    refresh_host_values<kPreDrawRefresh>();

    // These two marks are only ever set here, not cleared, so a unit that was seen once remains
    // available after it goes inactive.
    if (isg_active()) nav_source.isg_available = 1;
    if (ins_unit_present(0) != 0) nav_source.ins_available = 1;

    HsiState& h = hsi_state;
    // Sets the heading offset that the next lines and the radio course depend on. Calling it later
    // would mix the old reference with the new one in the draw after the gyro switch is moved.
    refresh_settings_from_host();
    const double offset = nav_source.heading_offset;
    h.gps_desired_track = wrap_360(host_value(HostVar::kGpsDesiredTrackRadians) * kDegreesPerRadian + offset);
    h.compass_card_heading = wrap_360(host_value(HostVar::kHeadingDegrees) + offset);
    // The setting already is in the HSI's reference, so the bug is drawn at it.
    h.heading_bug_display = nav_source.heading_bug_setting;
    nav_source.heading_bug_setting = wrap_0_359(nav_source.heading_bug_setting);

    // Fills the distances and validity marks that update_dme_target and update_flags rely on, so
    // it must stay ahead of them.
    update_steering();
    update_to_from(chain);
    // Taken once and passed on, so the distance and the flags of one draw cannot follow different
    // sources.
    const NavSource source = nav_source_in_force();
    update_dme_target(source);
    update_dme_drums();
    update_flags(chain, source);
}

// ---------------------------------------------------------------- element values
double compass_card_value(gauge::Element*) {
    return hsi_state.compass_card_heading;
}
double course_arrow_value(gauge::Element*) {
    return hsi_state.hsi_course_angle;
}
double to_pointer_value(gauge::Element*) {
    // The TO pointer stands opposite the FROM pointer. Both follow the course angle, and
    // update_to_from shows one of them at most.
    return hsi_state.hsi_course_angle + 180.0;
}
double from_pointer_value(gauge::Element*) {
    return hsi_state.hsi_course_angle;
}

// The course of the source in force, on the card. The elements before this one show it one draw
// later.
void update_course_angle() {
    HsiState& h = hsi_state;
    double d = 0.0;
    switch (nav_source_in_force()) {
        case NavSource::Isg:
            d = h.isg_desired_track;
            break;
        case NavSource::Ins:
            d = h.ins_desired_track;
            break;
        case NavSource::Gps:
            d = h.gps_desired_track;
            break;
        case NavSource::Radio:
            d = wrap_360(refresh_host_value(HostVar::kNav1CourseDegrees) + nav_source.heading_offset);
            break;
    }
    // Uses the card heading that pre-draw has stored, so the course is turned against the same
    // heading as the card itself.
    h.hsi_course_angle = angle_on_card(d, h.compass_card_heading);
}

double deviation_target() {
    switch (nav_source_in_force()) {
        case NavSource::Isg:
            return nav_source.isg_cross_track * kCrossTrackScale;
        case NavSource::Ins:
            return nav_source.ins_cross_track * kCrossTrackScale;
        case NavSource::Gps:
            return host_value(HostVar::kGpsCrossTrack) * kGpsCrossTrackScale;
        case NavSource::Radio:
            break;
    }
    // For the radio only: -54 while the left counter runs, then +54 while the right one does, then
    // the real deviation, fetched fresh from the host. The other three sources have returned
    // already and skip the swing.
    if (radios.nav1_left_swing_counter <= kSwingSettled) return -kRadioDeviationTest;
    if (radios.nav1_right_swing_counter > kSwingSettled)
        return refresh_host_value(HostVar::kNav1CourseDeviation);
    return kRadioDeviationTest;
}

double deviation_bar_value(gauge::Element*) {
    update_course_angle();
    HsiState& h = hsi_state;
    // The bar's position is kept in hsi_state and moves toward the target a step at each
    // evaluation. The finite test matters because a NaN stored there would be the start of every
    // later step.
    const double target = deviation_target();
    // A damaged value from outside leaves the bar where it is.
    if (std::isfinite(target)) h.deviation_bar = step_needle(h.deviation_bar, target);
    // A cross-track error of 10 NM asks for 254, far outside the element's range; the limit holds
    // the bar at 120.
    h.deviation_bar = std::fmax(-kDeviationLimit, std::fmin(kDeviationLimit, h.deviation_bar));
    return h.deviation_bar;
}

double heading_bug_value(gauge::Element*) {
    const double card = hsi_state.compass_card_heading;
    const double bug = hsi_state.heading_bug_display;
    // Both branches give the clockwise angle from the heading to the bug, plus 180. With the card
    // at 350 and the bug at 10 the second gives 360 - 350 + 10 + 180 = 200, the same as the first
    // gives for a card at 10 and a bug at 30. The result may exceed 360.
    return bug >= card ? bug - card + 180.0 : 360.0 - card + bug + 180.0;
}

double course_window_value() {
    // For the radio the window shows the whole-degree selected course; for the other sources it
    // shows their own desired track, which the course knob cannot change.
    switch (nav_source_in_force()) {
        case NavSource::Isg:
            return hsi_state.isg_desired_track;
        case NavSource::Ins:
            return hsi_state.ins_desired_track;
        case NavSource::Radio:
            return nav_source.hsi_selected_course;
        case NavSource::Gps:
            break;
    }
    return hsi_state.gps_desired_track;
}
double course_units_value(gauge::Element*) {
    // The factors of the three drums lie a hair above a tenth, a hundredth and a thousandth, so
    // that a product meant to be exact does not fall just short of its digit: 120 * 0.0100001 is
    // 1.200012.
    return place_digit(course_window_value(), 0.1000001);
}
double course_tens_value(gauge::Element*) {
    return place_digit(course_window_value(), 0.0100001);
}
double course_hundreds_value(gauge::Element*) {
    return place_digit(course_window_value(), 0.0010001);
}

double dme_units_value(gauge::Element*) {
    return hsi_state.dme_drum_values.units;
}
double dme_tens_value(gauge::Element*) {
    return hsi_state.dme_drum_values.tens;
}
double dme_hundreds_value(gauge::Element*) {
    return hsi_state.dme_drum_values.hundreds;
}

double glideslope_value(gauge::Element*) {
    // The pointer follows nav 1's glideslope whatever source is in force. Without one it travels
    // back to the parked position in steps, as it does for any other target.
    double target = kGlideslopeParked;
    if (host_value(HostVar::kNavGate) != 0 && host_value(HostVar::kGlideslopeValid) == 1) {
        // The same left and right swing as the deviation bar's, driven by the same counters, but
        // to 43 on each side.
        if (radios.nav1_left_swing_counter <= kSwingSettled)
            target = -kGlideslopeTest;
        else if (radios.nav1_right_swing_counter > kSwingSettled)
            target = refresh_host_value(HostVar::kGlideslopeDeviation);
        else
            target = kGlideslopeTest;
    }
    if (std::isfinite(target))
        hsi_state.glideslope_pointer = step_needle(hsi_state.glideslope_pointer, target);
    return hsi_state.glideslope_pointer;
}

// ---------------------------------------------------------------- knobs
void heading_bug_step(uint32_t event, int32_t small_step) {
    // The left button moves by one degree and the right button by ten. Other events leave delta at
    // 0 and end here.
    int32_t delta = 0;
    if (event == gauge::kMouseLeftSingle) delta = small_step;
    if (event == gauge::kMouseRightSingle) delta = small_step * 10;
    if (delta == 0) return;
    nav_source.heading_bug_setting += delta;
    // The setting is in the HSI's reference and the host's bug is magnetic, so the offset comes
    // off again. A setting of 5 raised by 10 with an offset of 15 gives 0 for the host.
    nav_source.heading_bug_to_host = wrap_0_359(nav_source.heading_bug_setting - rounded_offset());
    nav_source.heading_bug_setting = wrap_0_359(nav_source.heading_bug_setting);
    // While the autopilot controller steers by the ISG or the INS, it owns the host's bug.
    if (sp177.sp177_isg_lnav != 0 || sp177.sp177_ins_nav != 0) return;
    // North is sent as 360, not 0. The gauge's own value, heading_bug_to_host, stays in 0 to 359.
    const int32_t sent = nav_source.heading_bug_to_host == 0 ? 360 : nav_source.heading_bug_to_host;
    send_host_event(kEventHeadingBugSet, static_cast<uint32_t>(sent));
    nav_source.heading_bug_sent = sent;
}

void course_step(uint32_t event, int32_t small_step) {
    // Uses the same step sizes as the heading bug, but keeps no course of its own on the HSI: the
    // event goes to the host, and the window changes when pre-draw reads the course back.
    int32_t delta = 0;
    if (event == gauge::kMouseLeftSingle) delta = small_step;
    if (event == gauge::kMouseRightSingle) delta = small_step * 10;
    if (delta == 0) return;
    // The course of the INS, the ISG and the GPS is their own.
    if (nav_source.nav_source_ins != 0 || nav_source.nav_source_isg != 0 ||
        host_value(HostVar::kGpsDrivesNav1) != 0)
        return;
    // The offset is removed before the step. A shown course of 5 with an offset of 15 is 350 for
    // the host; ten more make 360, which wraps to 0 and is sent as 360.
    nav_source.course_setting =
        wrap_0_359(wrap_0_359(nav_source.hsi_selected_course - rounded_offset()) + delta);
    const int32_t sent = nav_source.course_setting == 0 ? 360 : nav_source.course_setting;
    send_host_event(kEventNav1CourseSet, static_cast<uint32_t>(sent));
}

}  // namespace

// ---------------------------------------------------------------- shared rules
int32_t round_half_up(double x) {
    // The bound keeps the result within int32_t; NaN, infinity and anything larger give 0.
    if (!std::isfinite(x) || std::fabs(x) > 1.0e9) return 0;
    // Halves go upward on both sides of zero: 2.5 gives 3 and -2.5 gives -2.
    return static_cast<int32_t>(std::floor(x + 0.5));
}

int32_t wrap_0_359(int32_t degrees) {
    // The remainder takes the sign of the dividend in C++: -10 % 360 is -10, which the next line
    // turns into 350.
    const int32_t r = degrees % 360;
    return r < 0 ? r + 360 : r;
}

double wrap_360(double degrees) {
    // Already in [0, 360) (-0 included), the value stands as fmod would leave it.
    if (degrees >= 0.0 && degrees < 360.0) return degrees;
    // NaN and infinity pass through unchanged, so a caller that needs a finite angle has to test
    // for it.
    if (!std::isfinite(degrees)) return degrees;
    // One turn either side without the library: from 360 up to 720 the difference with 360 is exact
    // (the two are within a factor of two), and above -360 fmod leaves the value itself; a sum that
    // rounds up to 360 reads 0 as fmod's does. Exactly -360 is left to fmod, whose remainder is -0.
    if (degrees >= 360.0 && degrees < 720.0) return degrees - 360.0;
    if (degrees > -360.0 && degrees < 0.0) {
        // A tiny negative angle such as -1e-20 adds up to exactly 360, which would break the upper
        // bound of the range, so it is returned as 0.
        const double r = degrees + 360.0;
        return r >= 360.0 ? 0.0 : r;
    }
    // Reached only for angles two or more turns up or a full turn or more down: 725 leaves 5, and
    // -725 leaves -5, which becomes 355.
    double r = std::fmod(degrees, 360.0);
    if (r < 0.0) r += 360.0;
    return r >= 360.0 ? 0.0 : r;
}

double compute_heading_offset() {
    // The amount to add to a magnetic angle to get the HSI's reference: the variation when the
    // gyro switch is at true, nothing otherwise.
    return radios.gyro_true_switch != 0 ? air.magnetic_variation : 0.0;
}

DmeDrums dme_drums(double distance) {
    // At 123.4 NM the tens digit is the floor of 12.34 modulo 10, which is 2, and the hundreds
    // digit is 1. Units come first because each higher drum takes its carry from the one below it.
    DmeDrums d;
    d.units = lowest_drum(distance);
    d.tens = drum_with_carry(std::floor(fmod_within(distance / 10.0, 10.0)), d.units);
    d.hundreds = drum_with_carry(std::floor(fmod_within(distance / 100.0, 10.0)), d.tens);
    return d;
}

NavSource nav_source_in_force() {
    // The order of the tests is the precedence when more than one mark is set: ISG, INS, GPS, then
    // the radio. Arrow, bar, window, distance and flags all ask here, which keeps them on the same
    // source.
    if (nav_source.nav_source_isg != 0) return NavSource::Isg;
    if (nav_source.nav_source_ins != 0) return NavSource::Ins;
    if (host_value(HostVar::kGpsDrivesNav1) != 0) return NavSource::Gps;
    return NavSource::Radio;
}

void hsi_gauge_callback(gauge::GaugeHeader* gauge, int32_t service, uintptr_t) {
    switch (service) {
        case gauge::kPreInstall:
            // Both values are fetched before they are used, since the draw's refresh has not run
            // yet and does not include the heading bug.
            refresh_host_value(HostVar::kHeadingBugDegrees);
            refresh_host_value(HostVar::kNav1CourseDegrees);
            refresh_settings_from_host();
            // Takes over the host's bug once, after the offset has been set. From then on the
            // gauge owns the setting, and the draws do not read the host's bug again.
            nav_source.heading_bug_setting = wrap_0_359(
                round_half_up(host_value(HostVar::kHeadingBugDegrees) + nav_source.heading_offset));
            break;
        case gauge::kPreInitialize:
            if (options.isg_equipped != 0 && hsi_state.isg_vars[kIsgActive].var_ptr == nullptr) {
                for (int32_t v = 0; v < kIsgVarCount; ++v) link_isg(v);
            }
            break;
        case gauge::kPreUpdate:
            // Copies the values ahead of the drawing, so pre-draw works on one set throughout. It
            // also tries again to link the variables that pre-initialize could not.
            if (options.isg_equipped != 0) copy_isg_values();
            break;
        case gauge::kPreDraw:
            if (gauge != nullptr) hsi_pre_draw(element_chain(hsi_chain, gauge->elements));
            break;
        default:
            break;
    }
}

int32_t hsi_heading_bug_down(const gauge::PixPoint*, uint32_t event) {
    heading_bug_step(event, -1);
    return 0;
}
int32_t hsi_heading_bug_up(const gauge::PixPoint*, uint32_t event) {
    heading_bug_step(event, +1);
    return 0;
}
int32_t hsi_course_down(const gauge::PixPoint*, uint32_t event) {
    course_step(event, -1);
    return 0;
}
int32_t hsi_course_up(const gauge::PixPoint*, uint32_t event) {
    course_step(event, +1);
    return 0;
}

// ---------------------------------------------------------------- tables
namespace {

constexpr uint32_t kBitmapBackground = 5100;
constexpr uint32_t kBitmapCard = 5101;
constexpr uint32_t kBitmapCourseArrow = 5102;
constexpr uint32_t kBitmapToFrom = 5103;
constexpr uint32_t kBitmapDeviationBar = 5104;
constexpr uint32_t kBitmapHeadingBug = 5105;
constexpr uint32_t kBitmapDrum = 5106;
constexpr uint32_t kBitmapShutter = 5107;
constexpr uint32_t kBitmapGlideslope = 5108;
constexpr uint32_t kBitmapNavFlag = 5109;
constexpr uint32_t kBitmapOverlay = 5110;
constexpr uint32_t kBitmapPowerFlag = 5111;

// Also the reference for the deviation bar and the overlay, which are placed relative to it, so
// the moving parts shift together.
constexpr int32_t kCardX = 188;  // the card's centre, pivot of the card, arrow, pointers and bug
constexpr int32_t kCardY = 160;
constexpr uint32_t kT = gauge::kImageTransparent;

// The card turns the other way to the heading: north goes left as the heading grows.
constexpr gauge::NeedlePoint kCardTurn[] = {
    {0.0, kCardX, kCardY - 100},   {90.0, kCardX - 100, kCardY},  {180.0, kCardX, kCardY + 100},
    {270.0, kCardX + 100, kCardY}, {360.0, kCardX, kCardY - 100},
};

// Digit strips: 0 at the top of the window, 10 (0 again) ten digit heights below.
constexpr int32_t kDrumWidth = 14;
constexpr int32_t kDrumHeight = 20;
constexpr int32_t kDrumTravel = 10 * kDrumHeight;

constexpr gauge::MovingImageElement make_drum(int32_t x, int32_t y, gauge::Element* const* next,
                                              gauge::ElementCallback cb) {
    return {{gauge::ElementKind::MovingImage, kT, x, y, next, cb, 0.0},
            kBitmapDrum,
            gauge::Axis::Vertical,
            kDrumWidth,
            kDrumHeight,
            0.0,
            10.0,
            kDrumTravel};
}

// Defined from the last element to the first, because each list holds the address of its follower;
// the chain itself starts at background. The course arrow and the TO and FROM pointers come before
// the deviation bar, whose callback computes their angle.
gauge::StaticImageElement power_flag = {{gauge::ElementKind::StaticImage, kT, 150, 60, nullptr, nullptr, 0.0},
                                        kBitmapPowerFlag};
gauge::Element* const after_overlay[] = {&power_flag.base, nullptr};
gauge::StaticImageElement overlay = {
    {gauge::ElementKind::StaticImage, kT, kCardX - 12, kCardY - 12, after_overlay, nullptr, 0.0},
    kBitmapOverlay};
gauge::Element* const after_nav_flag[] = {&overlay.base, nullptr};
gauge::StaticImageElement nav_flag = {
    {gauge::ElementKind::StaticImage, kT, 206, 60, after_nav_flag, nullptr, 0.0}, kBitmapNavFlag};
gauge::Element* const after_glideslope[] = {&nav_flag.base, nullptr};
gauge::MovingImageElement glideslope = {
    {gauge::ElementKind::MovingImage, kT, 340, 100, after_glideslope, glideslope_value, 0.0},
    kBitmapGlideslope,
    gauge::Axis::Vertical,
    14,
    120,
    -120.0,
    120.0,
    120};
gauge::Element* const after_shutter[] = {&glideslope.base, nullptr};
// Placed at the hundreds drum's corner and after the three DME drums in the chain, so that while
// shown it hides the digits running behind it.
gauge::StaticImageElement dme_shutter = {
    {gauge::ElementKind::StaticImage, 0, 20, 20, after_shutter, nullptr, 0.0}, kBitmapShutter};
gauge::Element* const after_dme_hundreds[] = {&dme_shutter.base, nullptr};
gauge::MovingImageElement dme_hundreds = make_drum(20, 20, after_dme_hundreds, dme_hundreds_value);
gauge::Element* const after_dme_tens[] = {&dme_hundreds.base, nullptr};
gauge::MovingImageElement dme_tens = make_drum(34, 20, after_dme_tens, dme_tens_value);
gauge::Element* const after_dme_units[] = {&dme_tens.base, nullptr};
gauge::MovingImageElement dme_units = make_drum(48, 20, after_dme_units, dme_units_value);
gauge::Element* const after_course_hundreds[] = {&dme_units.base, nullptr};
gauge::MovingImageElement course_hundreds = make_drum(315, 20, after_course_hundreds, course_hundreds_value);
gauge::Element* const after_course_tens[] = {&course_hundreds.base, nullptr};
gauge::MovingImageElement course_tens = make_drum(329, 20, after_course_tens, course_tens_value);
gauge::Element* const after_course_units[] = {&course_tens.base, nullptr};
gauge::MovingImageElement course_units = make_drum(343, 20, after_course_units, course_units_value);
gauge::Element* const after_heading_bug[] = {&course_units.base, nullptr};
gauge::NeedleElement heading_bug = {
    {gauge::ElementKind::Needle, kT, kCardX, kCardY, after_heading_bug, heading_bug_value, 0.0},
    kBitmapHeadingBug,
    8,
    118,
    nullptr,
    0};
gauge::Element* const after_deviation_bar[] = {&heading_bug.base, nullptr};
// The value range must agree with kDeviationLimit, to which deviation_bar_value holds its result.
gauge::MovingImageElement deviation_bar = {{gauge::ElementKind::MovingImage, kT, kCardX - 60, kCardY - 3,
                                            after_deviation_bar, deviation_bar_value, 0.0},
                                           kBitmapDeviationBar,
                                           gauge::Axis::Horizontal,
                                           120,
                                           6,
                                           -120.0,
                                           120.0,
                                           120};
gauge::Element* const after_from_pointer[] = {&deviation_bar.base, nullptr};
gauge::NeedleElement from_pointer = {
    {gauge::ElementKind::Needle, kT, kCardX, kCardY, after_from_pointer, from_pointer_value, 0.0},
    kBitmapToFrom,
    6,
    60,
    nullptr,
    0};
gauge::Element* const after_to_pointer[] = {&from_pointer.base, nullptr};
gauge::NeedleElement to_pointer = {
    {gauge::ElementKind::Needle, kT, kCardX, kCardY, after_to_pointer, to_pointer_value, 0.0},
    kBitmapToFrom,
    6,
    60,
    nullptr,
    0};
gauge::Element* const after_course_arrow[] = {&to_pointer.base, nullptr};
gauge::NeedleElement course_arrow = {
    {gauge::ElementKind::Needle, kT, kCardX, kCardY, after_course_arrow, course_arrow_value, 0.0},
    kBitmapCourseArrow,
    6,
    100,
    nullptr,
    0};
gauge::Element* const after_card[] = {&course_arrow.base, nullptr};
gauge::NeedleElement compass_card = {
    {gauge::ElementKind::Needle, kT, kCardX, kCardY, after_card, compass_card_value, 0.0},
    kBitmapCard,
    12,
    110,
    kCardTurn,
    sizeof kCardTurn / sizeof kCardTurn[0]};
gauge::Element* const after_background[] = {&compass_card.base, nullptr};
gauge::StaticImageElement background = {
    {gauge::ElementKind::StaticImage, 0, 0, 0, after_background, nullptr, 0.0}, kBitmapBackground};

constexpr uint32_t kKnobEvents = gauge::kMouseLeftSingle | gauge::kMouseRightSingle | gauge::kMouseRepeat;
// The left pair of areas turns the heading bug and the right pair the course; in each pair the
// down area lies to the left of the up area.
const gauge::MouseRect kHsiMouse[] = {
    {gauge::MouseRectType::ChildFunc, 0, 286, 48, 54, gauge::kCursorDownArrow, nullptr, kKnobEvents,
     hsi_heading_bug_down, 0},
    {gauge::MouseRectType::ChildFunc, 48, 286, 48, 54, gauge::kCursorUpArrow, nullptr, kKnobEvents,
     hsi_heading_bug_up, 0},
    {gauge::MouseRectType::ChildFunc, 281, 286, 48, 54, gauge::kCursorDownArrow, nullptr, kKnobEvents,
     hsi_course_down, 0},
    {gauge::MouseRectType::ChildFunc, 329, 286, 48, 54, gauge::kCursorUpArrow, nullptr, kKnobEvents,
     hsi_course_up, 0},
    {gauge::MouseRectType::End, 0, 0, 0, 0, gauge::kCursorNone, nullptr, 0, nullptr, 0},
};

}  // namespace

// Ties the chain, the mouse areas and the callback together for the host. The host enters the
// chain at the background, so an element that no list links to would not be drawn.
gauge::GaugeHeader hsi_gauge = {
    gauge::kGaugeHeaderVersion,
    "hsi",
    &background.base,
    kHsiMouse,
    hsi_gauge_callback,
    kHsiWidth,
    kHsiHeight,
    nullptr,
    nullptr,
};

}  // namespace jet

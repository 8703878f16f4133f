// The autopilot controller `SP177`: its rules, its update and its mouse callbacks.
#include "aircraft/autoflight/sp177.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <iterator>

#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/audio.h"
#include "aircraft/core/convert.h"
#include "aircraft/core/elements.h"
#include "aircraft/core/host_link.h"
#include "aircraft/core/module.h"
#include "aircraft/engine_panels/lamps.h"
#include "aircraft/engine_panels/needles.h"
#include "aircraft/flight_instruments/hsi.h"
#include "aircraft/flight_instruments/ins_client.h"

namespace jet {

// Runs an autopilot panel against the host simulator. Knob callbacks change selected values, and
// button callbacks either send host events at once or leave a request flag in sp177 for the next
// update. The update reads the host's holds back, takes the requests, moves the throttle levers,
// works out a vertical speed and sends the results as events. Its steps share sp177 and must keep
// their order, since later ones act on flags that earlier ones set in the same pass. The lamp,
// switch and drum callbacks at the end just read the state the update and the mouse callbacks
// left.
Sp177PanelState sp177_panel;

namespace {

inline constexpr const char* kCueDoubleClick = "zk732_double_click";
inline constexpr const char* kCueApDisconnect = "wmapdis";

constexpr uint16_t kGlideslopeCapturedBit = 0x200;  // of the host's autopilot state word 0x3300
constexpr uint8_t kApproachReleaseDone = 6;
constexpr int32_t kLnavPulseSpacing = 9;
constexpr int32_t kLnavPulseEnd = 2;
constexpr double kLnavCaptureCrossTrack = 51.0;  // NM either side
constexpr double kFdPitchCommand = 3.0;          // degrees
constexpr double kTargetBeyond = 500.0;          // feet
constexpr double kThrustModeBand = 1000.0;       // feet: retard, EPR engage and the handover
constexpr double kCaptureWindow = 75.0;          // feet
constexpr double kCaptureTolerance = 10.0;       // feet between the host's target and the selection
constexpr double kFeetPerMetre = 3.28084;
constexpr uint16_t kCaptureCounterTop = 360;
constexpr uint16_t kLimitReleaseCount = 359;
constexpr uint8_t kThrottleDisconnect = 0x08;  // bit 3 of the control disconnect byte 0x310A
constexpr int32_t kOverrideInput = 2000;       // throttle input units from the reference
constexpr int32_t kRetardStep = 40;
constexpr int32_t kLeverFull = 16383;
constexpr int32_t kEprFineStep = 5;
constexpr uint8_t kSpeedOnPitchPhase = 5;
constexpr double kFlyingTheCommand = 200.0;  // ft/min either side of the command
// PDCS words of the engaged pages and the EPR 1 target.
constexpr int kPdcsEpr1TargetWord = 57;
constexpr int kPdcsTakeoffWord = 66;
constexpr int kPdcsReducedTakeoffWord = 67;
constexpr int kPdcsClimbWord = 68;
constexpr int kPdcsEngineOutWord = 73;
constexpr int kPdcsGoAroundWord = 74;

// Refreshed at step 2: the course and one record of the host's autopilot values (the first two,
// then the holds).
constexpr HostVar kStep2Refreshed[] = {
    HostVar::kNav1CourseDegrees, HostVar::kUnnamed116,   HostVar::kHeadingBugDegrees, HostVar::kUnnamed109,
    HostVar::kUnnamed120,        HostVar::kAirspeedHold, HostVar::kMachHold,          HostVar::kHeadingHold,
    HostVar::kAltitudeHold,      HostVar::kUnnamed112,   HostVar::kUnnamed111,        HostVar::kNav1Hold,
    HostVar::kAutothrottleArmed,
};
// Refreshed at step 5.1, while the controller has power.
constexpr HostVar kStep5Refreshed[] = {HostVar::kAltitudeHold, HostVar::kUnnamed109, HostVar::kUnnamed120};

// Reads the value from the last refresh and asks the host for nothing, so the variable must have
// been refreshed earlier in the pass, as the two lists above do for the holds.
bool host_on(HostVar var) {
    return host_value(var) != 0.0;
}

int32_t whole(double v) {
    return trunc_i32(v);
}

void play_ap_disconnect() {
    if (sound_enabled != 0) play_cue(kPanelStream, kCueApDisconnect, volume_settings.ap_disc_volume);
}

// Both words go out in a single exchange, so the host gets the two zeros together. The approach
// button uses this to cancel, and approach_release repeats it for some updates afterwards.
void write_zero_approach_holds() {
    const int32_t zero = 0;
    fsuipc_write(0x07FC, zero);
    fsuipc_write(0x0800, zero);
    fsuipc_exchange();
}

void write_fd_switch() {
    fsuipc_write(0x2EE0, mirrors.fd_switch);
    fsuipc_exchange();
}

bool lnav_coupled() {
    return sp177.sp177_isg_lnav != 0 || sp177.sp177_ins_nav != 0;
}

int32_t rounded_heading_offset() {
    return round_half_up(nav_source.heading_offset);
}

// The speed the host's airspeed hold is given: the Mach target as knots, or the selected knots.
int32_t speed_target() {
    return sp177.sp177_mach_select != 0 ? air.selected_mach_as_ias : whole(sp177.sp177_selected_speed);
}

void send_signed(uint32_t event, int32_t value) {
    send_host_event(event, static_cast<uint32_t>(value));
}

// The altitude target the host flies towards in V/S and LVL CHG: 500 ft beyond the selected
// altitude, so that the host never captures by itself.
void update_host_altitude_target() {
    Sp177State& s = sp177;
    // Climbing from 9,000 to a selected 10,000 ft gives 10,500. Descending to a selected 300 ft
    // would give -200, so the target stops at 0. Exactly at the selected altitude neither branch
    // runs and the earlier target stays.
    if (air.altitude_ft > s.sp177_selected_altitude)
        s.sp177_host_altitude_target = std::max(s.sp177_selected_altitude - kTargetBeyond, 0.0);
    else if (air.altitude_ft < s.sp177_selected_altitude)
        s.sp177_host_altitude_target = s.sp177_selected_altitude + kTargetBeyond;
}

int16_t clamp_lever(int32_t value) {
    return static_cast<int16_t>(std::clamp(value, 0, kLeverFull));
}

// ---------------------------------------------------------------- update steps
void publish_lnav_pulse() {
    gauge::PanelServices* services = panel_services();
    if (services == nullptr) return;
    sp177_panel.lnav_variable_id = services->check_named_variable(kIsgLnavClickedName);
    services->set_named_variable_value(sp177_panel.lnav_variable_id, sp177.isg_lnav_pulse);
}

void refresh_holds() {
    refresh_host_values<kStep2Refreshed>();
    fsuipc_exchange();
}

void copy_holds() {
    Sp177State& s = sp177;
    sp177_panel.course_value = host_value(HostVar::kNav1CourseDegrees);
    s.sp177_approach_hold = mirrors.fsuipc_in_0800;
    s.sp177_host_nav1_hold = host_on(HostVar::kNav1Hold) ? 1 : 0;
    // While L NAV is engaged a heading hold in the host is not reported as heading select, which
    // keeps the HDG SEL lamp out. The flag tested is the one the previous update left, because
    // take_lnav_request runs later.
    s.sp177_heading_hold = host_on(HostVar::kHeadingHold) && s.sp177_nav_engaged == 0 ? 1 : 0;
    s.sp177_host_speed_hold = host_on(HostVar::kAirspeedHold) ? 1 : 0;
    s.sp177_host_mach_hold = host_on(HostVar::kMachHold) ? 1 : 0;
}

void hold_fd_switch_off() {
    // This works in one direction: with the switch off, zero is written again in each update, even
    // without bus 3 power. Turning the director on is left to sp177_fd.
    if (sp177.sp177_fd_switch_position != 0) return;
    mirrors.fd_switch = 0;
    write_fd_switch();
}

// After an L NAV release the host's bug is where the ISG or the INS left it.
void resync_heading_bug_sent() {
    // follow_heading_bug sends a heading that differs from heading_bug_sent and skips one that
    // equals it. Storing the host's real bug here makes the panel's own setting go out again after
    // the release if the two differ.
    nav_source.heading_bug_sent = whole(refresh_host_value(HostVar::kHeadingBugDegrees));
}

// One request toggles L NAV. Whatever is coupled is released first, in the order ISG, INS, GPS;
// with nothing coupled the first available source is taken, again ISG before INS, and the GPS if
// neither is available. The second half then works out the capture flags and the host's lateral
// hold from the result.
void take_lnav_request() {
    Sp177State& s = sp177;
    if (s.sp177_nav_request == 0) return;
    s.sp177_nav_request = 0;
    flight_director.fd_nav_capture = 0;
    if (s.sp177_isg_lnav != 0) {
        s.sp177_isg_lnav = 0;
        resync_heading_bug_sent();
    } else if (s.sp177_ins_nav != 0) {
        s.sp177_ins_nav = 0;
        ins_request_steering(0, 0);
        ins_request_coupling(0, 0);
        resync_heading_bug_sent();
    } else if (host_on(HostVar::kGpsDrivesNav1)) {
        send_host_event(kEventGpsDrivesNav1Toggle);
    } else if (nav_source.isg_available != 0) {
        // Here just the wish is recorded. step_lnav_pulse compares it with the mode the ISG
        // reports and pulses the named variable until the two agree.
        s.sp177_isg_lnav = 1;
    } else if (nav_source.ins_available != 0) {
        if (nav_source.ins_data_valid != 0) {
            s.sp177_ins_nav = 1;
            ins_request_steering(0, 1);
            ins_request_coupling(0, 1);
        } else {
            // An available INS without valid data couples nothing, and the request does not fall
            // through to the GPS.
            s.sp177_ins_nav = 0;
        }
    } else {
        send_host_event(kEventGpsDrivesNav1Toggle);
    }

    const auto inside = [](double xtk) {
        return -kLnavCaptureCrossTrack < xtk && xtk < kLnavCaptureCrossTrack;
    };
    // Captured and armed are settled here once per request. A coupled source less than 51 NM off
    // track counts as captured, one at 51 NM or more as armed, and with the GPS alone or nothing
    // coupled both flags are 0.
    if ((s.sp177_isg_lnav != 0 && inside(nav_source.isg_cross_track)) ||
        (s.sp177_ins_nav != 0 && inside(nav_source.ins_cross_track))) {
        s.sp177_nav_captured = 1;
        s.sp177_nav_armed = 0;
    } else {
        s.sp177_nav_captured = 0;
        s.sp177_nav_armed = lnav_coupled() ? 1 : 0;
    }
    // Read again because the toggle event above may have changed it; the value tested earlier
    // would describe the state before the request.
    const bool gps_drives_nav1 = refresh_host_value(HostVar::kGpsDrivesNav1) != 0.0;
    s.sp177_nav_engaged = lnav_coupled() || gps_drives_nav1 ? 1 : 0;
    if (lnav_coupled()) {
        send_host_event(kEventLnavCoupled);
    } else if (!gps_drives_nav1) {
        // sp177_hdg_sel_button sets this flag when it asks for the release, because it also wants
        // the heading hold on. The flag is used up here, so that one release leaves the heading
        // hold alone and a later one drops it as usual.
        if (s.sp177_heading_kept != 0) {
            s.sp177_heading_kept = 0;
        } else {
            send_host_event(kEventHeadingHoldOff);
            send_host_event(kEventLateralHoldReleased);
        }
    } else {
        send_host_event(kEventNav1HoldOn);
    }
}

// ---------------------------------------------------------------- pitch modes
void blank_vs_window() {
    sp177.sp177_vs_display_blank = 1;
}

void pitch_modes_off() {
    Sp177State& s = sp177;
    s.sp177_vs_mode = 0;
    s.sp177_vertical_mode = 0;
    s.sp177_ias_hold = 0;
    s.sp177_altitude_captured = 0;
}

// A press ends V/S if it is on. Otherwise V/S starts if the flight director or the autopilot is
// on, and without either the press clears the pitch modes and blanks the window.
void take_vs_request() {
    Sp177State& s = sp177;
    if (s.sp177_vs_mode != 0) {
        pitch_modes_off();
        blank_vs_window();
        play_click(kCueDoubleClick);
    } else if (mirrors.fd_switch != 0 || air.ap_engaged != 0) {
        s.sp177_altitude_captured = 0;
        s.sp177_ias_hold = 0;
        s.sp177_climb_floor = 0;
        // A retard left from a level change must end here, or drive_levers would go on pulling the
        // levers back under the new mode.
        s.sp177_retard = 0;
        s.sp177_retard_floor = 0;
        s.sp177_vs_mode = 1;
        s.sp177_vertical_mode = 1;
        update_host_altitude_target();
        send_signed(kEventAltitudeTargetSet, truncate_to_hundred(s.sp177_host_altitude_target));
        send_signed(kEventVerticalSpeedSet, truncate_to_hundred(s.sp177_selected_vs));
    } else {
        pitch_modes_off();
        blank_vs_window();
        play_click(kCueDoubleClick);
    }
}

void take_alt_request() {
    Sp177State& s = sp177;
    // The button releases when altitude hold is already on, and is refused without instrument bus
    // 2 or when neither the flight director nor the autopilot is on. Both cases end with the pitch
    // modes off.
    if (s.sp177_altitude_captured != 0 || electrical.instrument_bus_2_volts == 0 ||
        (mirrors.fd_switch == 0 && !host_on(HostVar::kAutopilotEngaged))) {
        pitch_modes_off();
        return;
    }
    s.sp177_altitude_captured = 1;
    // The hold is on the present altitude rounded to 100 ft, not on the selected one: at 9,960 ft
    // the host gets 10,000. sp177_vertical_mode, set next, makes keep_host_altitude_hold switch
    // the host's hold on later in this update.
    send_signed(kEventAltitudeTargetSet, round_to_hundred(refresh_host_value(HostVar::kAltitudeFeet)));
    s.sp177_vertical_mode = 1;
    s.sp177_vs_mode = 0;
    blank_vs_window();
    play_click(kCueDoubleClick);
    s.sp177_ias_hold = 0;
}

// These are the starting points for the next speed trend. Storing them when level change engages
// keeps the first trend from spanning the time before the mode was on.
void remember_speed_values() {
    Sp177State& s = sp177;
    s.sp177_last_airspeed = air.indicated_airspeed;
    s.sp177_last_mach_as_ias = air.selected_mach_as_ias;
    s.sp177_last_selected_mach = s.sp177_selected_mach;
}

void take_ias_request() {
    Sp177State& s = sp177;
    if (s.sp177_ias_hold != 0) {
        s.sp177_vertical_mode = 0;
        s.sp177_ias_hold = 0;
        // Leaving level change also ends the EPR autothrottle, together with the climb floor that
        // went with it.
        if (s.sp177_epr_autothrottle != 0) {
            s.sp177_epr_autothrottle = 0;
            s.sp177_climb_floor = 0;
        }
    } else if (electrical.instrument_bus_2_volts != 0 && (mirrors.fd_switch != 0 || air.ap_engaged != 0)) {
        s.sp177_ias_hold = 1;
        s.sp177_vertical_mode = 1;
        s.sp177_vs_mode = 0;
        blank_vs_window();
        play_click(kCueDoubleClick);
        s.sp177_altitude_captured = 0;
        // In level change the speed is flown with pitch, so the host's own speed holds on the
        // throttle are switched off.
        send_host_event(kEventAirspeedHoldOff);
        send_host_event(kEventMachHoldOff);
        remember_speed_values();
        if (s.autothrottle_arm != 0) {
            // Thrust follows the distance to go. At 8,000 ft with 10,000 selected the EPR
            // autothrottle is requested, and take_epr_request acts on it later in this same
            // update; at 12,000 ft the retard starts instead. Within 1,000 ft neither is used. The
            // request is a toggle, hence the test that EPR is still off.
            if (air.altitude_ft + kThrustModeBand < s.sp177_selected_altitude) {
                if (s.sp177_epr_autothrottle == 0) s.sp177_epr_request = 1.0;
            } else if (s.sp177_selected_altitude < air.altitude_ft - kThrustModeBand) {
                s.sp177_retard = 1;
            }
        }
    } else {
        pitch_modes_off();
    }
}

// Only the first pending request is taken in one update.
void take_pitch_request() {
    Sp177State& s = sp177;
    // The flag is cleared before the request is handled, and the others stay set for later
    // updates. With V/S and ALT both pending, V/S is taken now and ALT in the next powered update.
    if (s.sp177_vs_request != 0) {
        s.sp177_vs_request = 0;
        take_vs_request();
    } else if (s.sp177_alt_request != 0) {
        s.sp177_alt_request = 0;
        take_alt_request();
    } else if (s.sp177_ias_request != 0) {
        s.sp177_ias_request = 0;
        take_ias_request();
    }
}

// ---------------------------------------------------------------- autothrottle
bool pdcs_word(int n) {
    return pdcs.pdcs_state[static_cast<size_t>(n)] != 0;
}

void copy_autothrottle_arm() {
    sp177.autothrottle_arm = whole(refresh_host_value(HostVar::kAutothrottleArmed));
}

// An engaged takeoff, climb, engine-out or go-around page holds the EPR autothrottle: the pages it
// may engage on.
void check_epr_mode() {
    const bool page = pdcs_word(kPdcsTakeoffWord) || pdcs_word(kPdcsReducedTakeoffWord) ||
                      pdcs_word(kPdcsClimbWord) || pdcs_word(kPdcsEngineOutWord) ||
                      pdcs_word(kPdcsGoAroundWord);
    // A request acts as a toggle, so raising it while EPR is engaged makes take_epr_request, the
    // next step, disengage it in the same update.
    if (!page && sp177.sp177_epr_autothrottle != 0) sp177.sp177_epr_request = 1.0;
}

void take_epr_request() {
    Sp177State& s = sp177;
    if (s.sp177_epr_request == 0.0) return;
    s.sp177_epr_request = 0.0;
    if (s.autothrottle_arm != 0) {
        for (HostVar var : {HostVar::kAirspeedHold, HostVar::kUnnamed116, HostVar::kMachHold,
                            HostVar::kMach20480ths, HostVar::kGroundSpeed})
            refresh_host_value(var);
    }
    // A disengage goes through with the host's arm off too: the levers are never left driven.
    if (s.sp177_epr_autothrottle != 0) {
        s.sp177_epr_autothrottle = 0;
        s.sp177_climb_floor = 0;
        return;
    }
    if (s.autothrottle_arm == 0) return;
    // The takeoff pages allow engagement on the ground alone, while the climb, engine-out and
    // go-around pages allow it anywhere. check_epr_mode does not look at the ground flag, so a
    // mode engaged for takeoff survives the lift-off while its page stays engaged.
    const bool takeoff =
        air.on_ground != 0 && (pdcs_word(kPdcsTakeoffWord) || pdcs_word(kPdcsReducedTakeoffWord));
    if (takeoff || pdcs_word(kPdcsClimbWord) || pdcs_word(kPdcsEngineOutWord) ||
        pdcs_word(kPdcsGoAroundWord)) {
        s.sp177_epr_autothrottle = 1;
        s.sp177_climb_floor = 1;
        send_host_event(kEventAirspeedHoldOff);
    }
}

void write_disconnect_byte() {
    fsuipc_write(0x310A, mirrors.fsuipc_out_310a);
    fsuipc_exchange();
}

void write_levers(int16_t lever) {
    fsuipc_write(0x088C, lever);
    fsuipc_write(0x0924, lever);
    fsuipc_exchange();
}

// The update a thrust mode takes the levers: the throttle disconnect, lever 2 to lever 1 and the
// pilot's input as the reference; the update it is found off: the disconnect released.
void take_over_levers(int32_t engaged, uint8_t& had_levers) {
    // had_levers remembers the last state, so each branch runs once per change and not in every
    // update. The EPR and retard modes pass their own flags, so one can take the levers while the
    // other lets them go.
    if (engaged != 0 && had_levers == 0) {
        had_levers = 1;
        if ((mirrors.fsuipc_out_310a & kThrottleDisconnect) == 0) {
            mirrors.fsuipc_out_310a |= kThrottleDisconnect;
            write_disconnect_byte();
        }
        // The read needs its own exchange, because the lever 1 position must have arrived before
        // it can be written to lever 2.
        fsuipc_read(0x088C, mirrors.fsuipc_in_088c);
        fsuipc_exchange();
        fsuipc_write(0x0924, mirrors.fsuipc_in_088c);
        fsuipc_exchange();
        sp177.autothrottle_input_reference = mirrors.fsuipc_in_3330;
    } else if (engaged == 0 && had_levers != 0) {
        had_levers = 0;
        // Both modes share this one bit. If one lets go while the other still has the levers, the
        // check further down in drive_levers sets the bit again in the same update.
        if ((mirrors.fsuipc_out_310a & kThrottleDisconnect) != 0) {
            mirrors.fsuipc_out_310a = static_cast<uint8_t>(mirrors.fsuipc_out_310a & ~kThrottleDisconnect);
            write_disconnect_byte();
        }
    }
}

bool pilot_overrides() {
    // The movement is measured from the input at the moment of takeover, not from the last update,
    // so a slow push adds up. With a reference of 8,000 the limits are 6,000 and 10,000, and an
    // input must pass one of them to count.
    const int32_t moved = static_cast<int32_t>(mirrors.fsuipc_in_3330) - sp177.autothrottle_input_reference;
    return moved > kOverrideInput || moved < -kOverrideInput;
}

// Also turns the A/T ARM switch off, so at_arm_off, later in the same update, drops the floors and
// any host speed hold seen in step 3.
void override_off() {
    Sp177State& s = sp177;
    s.autothrottle_arm = 0;
    s.sp177_autothrottle_armed = 0;
    play_click(kCueToggleLight);
    fsuipc_write(0x0810, s.autothrottle_arm);
    fsuipc_exchange();
}

void drive_levers() {
    Sp177State& s = sp177;
    take_over_levers(s.sp177_epr_autothrottle, s.sp177_epr_levers);  // 5.7
    // The override clears the mode after the takeover check has run, so the levers are no longer
    // driven in this update, while sp177_epr_levers stays set and the disconnect bit is released
    // by the next one.
    if (s.sp177_epr_autothrottle != 0 && pilot_overrides()) {        // 5.8
        s.sp177_epr_autothrottle = 0;
        s.sp177_climb_floor = 0;
        override_off();
    }
    take_over_levers(s.sp177_retard, s.sp177_retard_levers);  // 5.9
    if (s.sp177_retard != 0 && pilot_overrides()) {
        s.sp177_retard = 0;
        override_off();
    }
    // While either mode has the levers the throttle disconnect stays set, whoever else writes the
    // byte's other bits.
    if ((s.sp177_epr_levers != 0 || s.sp177_retard_levers != 0) &&
        (mirrors.fsuipc_out_310a & kThrottleDisconnect) == 0) {
        mirrors.fsuipc_out_310a |= kThrottleDisconnect;
        write_disconnect_byte();
    }

    if (s.sp177_epr_autothrottle != 0) {  // 5.10
        // The PDCS word holds EPR times 100, so 215 is a target of 2.15. The target and actual EPR
        // of engine 1 alone decide the step, and both levers are then written with the same
        // position.
        const double target = static_cast<uint32_t>(pdcs.pdcs_state[kPdcsEpr1TargetWord]) / 100.0;
        const double actual = engines.epr_1_actual;
        const int32_t step = epr_thrust_step(target, actual);
        // The fine step means the EPR is within 0.25 of the target, so the climb's 2,500 ft/min
        // minimum is dropped and speed_on_pitch is free to choose a smaller climb. With target
        // 2.10 and actual 1.95 the step is 5 and the floor goes.
        if (step != 0 && std::abs(step) == kEprFineStep) s.sp177_climb_floor = 0;
        mirrors.fsuipc_in_088c = clamp_lever(mirrors.fsuipc_in_088c + step);
        write_levers(mirrors.fsuipc_in_088c);
    }
    if (s.sp177_retard != 0) {  // 5.11
        fsuipc_read(0x088C, mirrors.fsuipc_in_088c);
        fsuipc_exchange();
        const int32_t lever = mirrors.fsuipc_in_088c;
        // Takes 40 off per update and stops at 0, so a lever at 100 goes 60, 20, 0. The retard
        // floor stays on while the lever is above 0 and is dropped in the update that reaches
        // idle, which frees the descent from its -2,500 ft/min bound.
        mirrors.fsuipc_in_088c = static_cast<int16_t>(lever > kRetardStep - 1 ? lever - kRetardStep : 0);
        s.sp177_retard_floor = mirrors.fsuipc_in_088c > 0 ? 1 : 0;
        write_levers(mirrors.fsuipc_in_088c);
    }
}

// ---------------------------------------------------------------- vertical path
void keep_host_altitude_hold() {
    // V/S, level change and altitude hold all fly on the host's altitude hold, so it is made to
    // follow sp177_vertical_mode. The value was read again by approach_release just before, and an
    // event goes out just when the two disagree. While 0x07FC is set the hold is not switched on.
    const bool held = host_on(HostVar::kAltitudeHold);
    if (sp177.sp177_vertical_mode != 0 && !held && mirrors.fsuipc_in_07fc == 0)
        send_host_event(kEventAltitudeHoldOn);
    else if (sp177.sp177_vertical_mode == 0 && held)
        send_host_event(kEventAltitudeHoldOff);
}

void speed_on_pitch() {
    Sp177State& s = sp177;
    // The control law runs in a single frame phase, so the trend below is the change in airspeed
    // between two such passes. Running it in other phases would shorten the interval and upset the
    // thresholds in wanted_speed_trend and pitch_command_step.
    if (s.sp177_ias_hold == 0 || mirrors.fsuipc_in_0264 != 0 || mirrors.fsuipc_in_05dc != 0 ||
        frame.frame_phase != kSpeedOnPitchPhase)
        return;
    const double ias = air.indicated_airspeed;
    s.sp177_speed_trend = ias - s.sp177_last_airspeed;
    // At a fixed Mach the matching airspeed drifts with altitude, and that drift is taken out of
    // the trend. If the airspeed fell by 1 knot while the target fell by 2, the trend is +1. When
    // the pilot has just changed the Mach, the jump in the target is left out of the sum.
    if (s.sp177_mach_select != 0 && s.sp177_selected_mach == s.sp177_last_selected_mach)
        s.sp177_speed_trend -= air.selected_mach_as_ias - s.sp177_last_mach_as_ias;
    s.sp177_speed_error = ias - (s.sp177_mach_select != 0 ? static_cast<double>(air.selected_mach_as_ias)
                                                          : s.sp177_selected_speed);
    double command = s.sp177_pitch_vs_command;
    // The command moves on when the aircraft is flying it, to within 200 ft/min. At a command of
    // 1,500 it is stepped between 1,300 and 1,700 and otherwise waits, so it cannot run far ahead
    // of a slowly responding aircraft.
    if (command - kFlyingTheCommand < air.vertical_speed_fpm &&
        air.vertical_speed_fpm < command + kFlyingTheCommand) {
        s.sp177_wanted_trend = wanted_speed_trend(s.sp177_speed_error);
        command += pitch_command_step(s.sp177_speed_trend, s.sp177_wanted_trend);
    }
    // The bounds apply even when the command was not stepped, since the floors or the side of the
    // selected altitude may have changed meanwhile.
    command = bound_pitch_command(command, s.sp177_retard_floor != 0, s.sp177_climb_floor != 0,
                                  host_value(HostVar::kAltitudeFeet), s.sp177_selected_altitude);
    s.sp177_pitch_vs_command = command;
    // The ring holds the last three commands for the average. feed_host_vertical_speed sends the
    // latest command itself, not this average.
    s.sp177_vs_command_index = (s.sp177_vs_command_index + 1) % 3;
    s.sp177_vs_command_ring[s.sp177_vs_command_index] = command;
    s.sp177_vs_command_average =
        (s.sp177_vs_command_ring[0] + s.sp177_vs_command_ring[1] + s.sp177_vs_command_ring[2]) / 3.0;
    // Must come last: the trend above needs the values stored by the previous pass.
    remember_speed_values();
}

void feed_host_vertical_speed() {
    Sp177State& s = sp177;
    bool applied = false;
    // V/S sends the selected rate and level change the computed one, and V/S wins if both flags
    // are set. A captured altitude stops both, after which nothing more is sent from here. V/S
    // also gives way while 0x07FC is set.
    if (s.sp177_vs_mode != 0 && mirrors.fsuipc_in_07fc == 0 && s.sp177_altitude_captured == 0) {
        update_host_altitude_target();
        send_signed(kEventAltitudeTargetSet, truncate_to_hundred(s.sp177_host_altitude_target + 0.5));
        s.sp177_host_vs = s.sp177_selected_vs;
        applied = true;
    } else if (s.sp177_ias_hold != 0 && s.sp177_altitude_captured == 0) {
        update_host_altitude_target();
        send_signed(kEventAltitudeTargetSet, truncate_to_hundred(s.sp177_host_altitude_target + 0.5));
        s.sp177_host_vs = s.sp177_pitch_vs_command;
        applied = true;
    }
    if (!applied) return;
    // Applied to both modes, so the rate sent to the host shrinks on the way into the selected
    // altitude. The selected rate and the pitch command themselves are not changed.
    s.sp177_host_vs = capture_band_limit(s.sp177_host_vs, s.sp177_selected_altitude - air.altitude_ft);
    send_signed(kEventVerticalSpeedSet, truncate_to_hundred(s.sp177_host_vs));
}

void capture_altitude() {
    Sp177State& s = sp177;
    // Written as a negated less-than, so a NaN altitude also leaves without capturing. At exactly
    // 75 ft there is no capture yet.
    if (s.sp177_vertical_mode == 0 ||
        !(std::fabs(s.sp177_selected_altitude - air.altitude_ft) < kCaptureWindow))
        return;
    fsuipc_read(0x07D4, s.fsuipc_in_07d4);
    fsuipc_exchange();
    // The host keeps its target as metres times 65,536. In V/S and level change it stood 500 ft
    // beyond the selection, so it must now be brought back to the real altitude, or the host would
    // fly on past it. A difference up to 10 ft is left alone.
    const double host_feet = s.fsuipc_in_07d4 / 65536.0 * kFeetPerMetre;
    if (std::fabs(host_feet - s.sp177_selected_altitude) > kCaptureTolerance) {
        const int32_t corrected = whole(s.sp177_selected_altitude / kFeetPerMetre * 65536.0);
        fsuipc_write(0x07D4, corrected);
        fsuipc_exchange();
    }
    s.sp177_vs_mode = 0;
    s.sp177_ias_hold = 0;
    s.sp177_retard = 0;
    s.sp177_retard_floor = 0;
    s.sp177_climb_floor = 0;
    // sp177_vertical_mode is not cleared here, so the host's altitude hold stays on to fly the
    // captured altitude.
    s.sp177_altitude_captured = 1;
    s.sp177_capture_counter = 0;
    if (s.sp177_vs_display_blank == 0) {
        blank_vs_window();
        play_click(kCueDoubleClick);
    }
}

void count_since_capture() {
    Sp177State& s = sp177;
    // capture_altitude puts the counter back to 0 whenever it applies, and this step follows it,
    // so the same update already ends with 1. Climbing, the counter passes 359 once and releases
    // the EPR limit there; after that it moves between 360 and 361, so the release is not
    // repeated.
    s.sp177_capture_counter = s.sp177_capture_counter <= kCaptureCounterTop
                                  ? static_cast<uint16_t>(s.sp177_capture_counter + 1)
                                  : kCaptureCounterTop;
    if (s.sp177_capture_counter == kLimitReleaseCount) pdcs.pdcs_epr_limit_active = 0;
}

void hand_over_speed() {
    Sp177State& s = sp177;
    // Within 1,000 ft of the selected altitude, a level change that still has thrust under EPR or
    // retard gives the throttle to the host's speed hold. capture_altitude runs first and clears
    // sp177_ias_hold, so the handover belongs to the stretch before capture.
    if (!(std::fabs(s.sp177_selected_altitude - air.altitude_ft) < kThrustModeBand) ||
        s.sp177_ias_hold == 0 || s.autothrottle_arm == 0 ||
        (s.sp177_epr_autothrottle == 0 && s.sp177_retard == 0))
        return;
    if (s.sp177_epr_autothrottle != 0) {
        pdcs.pdcs_epr_limit_active = 1;
        s.sp177_epr_autothrottle = 0;
    } else {
        s.sp177_retard = 0;
    }
    // The speed is set before the hold is switched on, so the hold does not start with an old
    // target.
    send_host_event(kEventAirspeedHoldSet, static_cast<uint32_t>(speed_target()));
    send_host_event(kEventAirspeedHoldOn);
}

void at_arm_off() {
    Sp177State& s = sp177;
    if (s.sp177_autothrottle_armed != 0) return;
    // take_epr_request has already run in this update, so the request takes effect in the next
    // one. It goes through even though the arm is off, because a disengage is handled before the
    // arm is tested.
    if (s.sp177_epr_autothrottle != 0) s.sp177_epr_request = 1.0;
    s.sp177_retard = 0;
    s.sp177_retard_floor = 0;
    s.sp177_climb_floor = 0;
    if (s.sp177_host_speed_hold != 0 || s.sp177_host_mach_hold != 0) {
        send_host_event(kEventMachHoldOff);
        send_host_event(kEventAirspeedHoldOff);
    }
}

void approach_release() {
    Sp177State& s = sp177;
    refresh_host_value(HostVar::kAltitudeHold);
    refresh_host_value(HostVar::kAltitudeFeet);
    // After a cancelled approach the counter starts at 0, so updates 1 to 5 write the zero holds
    // again and the sixth stops. Beyond that it alternates between 7 and 6, so the glideslope test
    // below can pass in every second update.
    const uint8_t old = s.sp177_approach_release_counter;
    s.sp177_approach_release_counter =
        old <= kApproachReleaseDone ? static_cast<uint8_t>(old + 1) : kApproachReleaseDone;
    if (mirrors.fsuipc_in_07fc != 0 && (mirrors.fsuipc_in_3300 & kGlideslopeCapturedBit) != 0 &&
        s.sp177_approach_release_counter == kApproachReleaseDone) {
        // The glideslope is captured: the host flies the approach and the pitch modes end.
        s.sp177_altitude_captured = 0;
        s.sp177_vertical_mode = 0;
        s.sp177_vs_mode = 0;
        s.sp177_ias_hold = 0;
        s.sp177_retard = 0;
        s.sp177_retard_floor = 0;
        s.sp177_climb_floor = 0;
        send_host_event(kEventAltitudeHoldOff);
        send_host_event(kEventApproachHoldOn);
    } else if (s.sp177_approach_release_counter < kApproachReleaseDone) {
        write_zero_approach_holds();
    }
}

void step_lnav_pulse() {
    Sp177State& s = sp177;
    // The counter rises by two per update: after a pulse it goes 2, 4, 6, 8, 10 and then settles
    // at 9, where the next pulse may start. Pulses are therefore at least six updates apart, which
    // gives the ISG time to report its new mode.
    ++s.isg_lnav_pulse_counter;
    if (s.isg_lnav_pulse_counter > kLnavPulseSpacing)
        s.isg_lnav_pulse_counter = kLnavPulseSpacing;
    else
        ++s.isg_lnav_pulse_counter;
    const bool disagree = (s.sp177_isg_lnav != 0) != (nav_source.isg_lnav_mode_value != 0);
    if (disagree && s.isg_lnav_pulse_counter == kLnavPulseSpacing) {
        s.isg_lnav_pulse = 1;
        s.isg_lnav_pulse_counter = 0;
    }
    // The update after a pulse brings the counter from 0 to 2 and ends the pulse here.
    // publish_lnav_pulse runs before this step, so the 1 is still published for that one update.
    if (s.isg_lnav_pulse_counter == kLnavPulseEnd) s.isg_lnav_pulse = 0;
}

void disconnect_on_ground() {
    if (air.on_ground == 0 || air.ap_engaged == 0) return;
    send_host_event(kEventAutopilotOff);
    toggle_switch(key_hooks.ap_disconnect_flag);
    // The sound plays when the toggle has left the flag at 1, not when it has gone back to 0.
    if (key_hooks.ap_disconnect_flag == 1) play_ap_disconnect();
}

void follow_heading_bug() {
    NavSourceState& n = nav_source;
    const double host_bug = refresh_host_value(HostVar::kHeadingBugDegrees);
    // Without an ISG or INS the host's bug is the master and the panel setting is derived from it:
    // a host bug of 355 with an offset of 10 shows as 5. With either of them available the panel
    // setting is the master and the host's value is worked out from it.
    if (n.isg_available == 0 && n.ins_available == 0) {
        // The setting is kept in the HSI's reference, as the knobs step it: with the compass at
        // TRUE the host's bug is turned by the offset, so that a click moves the bug by its step.
        const int32_t offset = rounded_heading_offset();
        n.heading_bug_setting = offset == 0 ? whole(host_bug) : wrap_0_359(whole(host_bug) + offset);
        n.heading_bug_to_host = whole(host_bug);
    } else {
        n.heading_bug_to_host = n.heading_bug_setting - rounded_heading_offset();
    }
    n.heading_bug_to_host = wrap_0_359(n.heading_bug_to_host);
    // A coupled ISG or INS steers through the host's bug, so sending the panel's heading now would
    // disturb it.
    if (lnav_coupled()) return;
    // The last value sent is kept as sent (north as 360), so it is compared in that form.
    const int32_t sent = as_sent_heading(n.heading_bug_to_host);
    if (sent == n.heading_bug_sent) return;
    send_host_event(kEventHeadingBugSet, static_cast<uint32_t>(sent));
    n.heading_bug_sent = sent;
}

void feed_speed_hold() {
    // While the host's airspeed hold is on, the speed is sent again in each powered update. That
    // is how a turn of the speed knob, or a Mach target whose airspeed changes with altitude,
    // reaches the host.
    if (sp177.sp177_host_speed_hold == 0) return;
    const int32_t value = speed_hold_value(speed_target(), air.indicated_airspeed, simulator.sim_version);
    send_host_event(kEventAirspeedHoldSet, static_cast<uint32_t>(value));
}

void update_alert_altitude() {
    altitude_alert.selected_altitude = alert_altitude(sp177.sp177_selected_altitude);
}

// ---------------------------------------------------------------- windows
// Window places (needles.h place_digit): a hair above each power of ten.
constexpr double kTenThousandsPlace = 0.000010000001;
constexpr double kThousandsPlace = 0.00010001;
constexpr double kHundredsPlace = 0.0010001;
constexpr double kTensPlace = 0.0100001;
constexpr double kUnitsPlace = 0.1000001;
// The three-digit windows (course, speed, heading) take whole values from these tables.
const WholePlaceDigits<1000> kHundredsDigits{kHundredsPlace};
const WholePlaceDigits<1000> kTensDigits{kTensPlace};
const WholePlaceDigits<1000> kUnitsDigits{kUnitsPlace};

// Unlike follow_heading_bug this sends without comparing, then records the value so that the next
// update does not send it a second time. While L NAV is coupled the setting still changes but
// nothing is sent.
void heading_bug_send() {
    NavSourceState& n = nav_source;
    n.heading_bug_setting = wrap_0_359(n.heading_bug_setting);
    n.heading_bug_to_host = wrap_0_359(n.heading_bug_setting - rounded_heading_offset());
    if (lnav_coupled()) return;
    const int32_t sent = as_sent_heading(n.heading_bug_to_host);
    send_host_event(kEventHeadingBugSet, static_cast<uint32_t>(sent));
    n.heading_bug_sent = sent;
}

}  // namespace

// ---------------------------------------------------------------- rules
double round_mach(double mach) {
    return std::floor(mach * 100.0 + 0.5) / 100.0;
}

int32_t step_course(int32_t course, int32_t delta) {
    return wrap_0_359(course + delta);
}

// Drops the last two digits towards zero for either sign: 1,850 becomes 1,800 and -1,850 becomes
// -1,800.
int32_t truncate_to_hundred(double value) {
    return whole(value) / 100 * 100;
}

// Halves go up: 50 gives 100. Below sea level -130 becomes -80 after adding 50 and then -100,
// while -160 becomes -110 and then -200. The sum is 64 bits wide so that adding 50 cannot overflow
// near the top of the range.
int32_t round_to_hundred(double altitude) {
    // Floored, so that an altitude below sea level rounds to its nearest 100 ft as well.
    const int64_t feet = static_cast<int64_t>(whole(std::floor(altitude + 0.5))) + 50;
    const int64_t hundreds = feet >= 0 ? feet / 100 : -((-feet + 99) / 100);
    return static_cast<int32_t>(std::clamp<int64_t>(hundreds * 100, INT32_MIN, INT32_MAX));
}

uint32_t alert_altitude(double selected_altitude) {
    // Rounded to the nearest hundred, so 9,950 gives 10,000. The result is unsigned, so a negative
    // altitude must be raised to 0 before the cast.
    return static_cast<uint32_t>(std::max(0, (whole(selected_altitude) + 50) / 100 * 100));
}

int32_t speed_hold_value(int32_t target, double indicated_airspeed, int32_t sim_version) {
    if (sim_version <= 9) return target;
    // For later simulator versions the target is shifted by four times the speed error, at most 10
    // knots. With a target of 250 the value is 254 at 249 knots and 260 at 240 knots.
    const double correction = std::clamp((target - indicated_airspeed) * 4.0, -10.0, 10.0);
    return target + static_cast<int32_t>(std::round(correction));
}

// d is the selected altitude minus the present one. With 350 ft to climb, 2,500 ft/min is cut to
// 1,200; with 150 ft to descend, -2,000 becomes -500. Just the rate towards the altitude is
// limited. Distances beyond 600 ft or exactly on a band edge pass the rate through.
double capture_band_limit(double vs, double d) {
    struct Band {
        double low, high, limit;
    };
    static constexpr Band kBelow[] = {{500, 600, 1800}, {400, 500, 1500}, {300, 400, 1200},
                                      {200, 300, 700},  {100, 200, 500},  {0, 100, 300}};
    for (const Band& b : kBelow) {
        if (b.low < d && d < b.high) return std::min(vs, b.limit);
        if (-b.high < d && d < -b.low) return std::max(vs, -b.limit);
    }
    return vs;
}

// e is the airspeed minus the target, and the answer is the speed change wanted between two
// passes. At 12 knots too fast it asks for -1.0, at 3 knots too slow for +0.2, and within half a
// knot for none, so the correction fades out as the error closes.
double wanted_speed_trend(double e) {
    if (e > 20) return -1.5;
    if (e > 10) return -1.0;
    if (e > 5) return -0.3;
    if (e > 2) return -0.2;
    if (e > 0.5) return -0.1;
    if (e >= 0) return 0.0;
    if (e < -20) return 1.5;
    if (e < -10) return 1.0;
    if (e < -5) return 0.3;
    if (e < -2) return 0.2;
    if (e < -0.5) return 0.1;
    return 0.0;
}

double pitch_command_step(double t, double w) {
    // A positive step means more climb, which sheds speed, so it answers a trend t above the
    // wanted w. With w at 0, a trend of 1.2 adds 300 ft/min. Above 2 this 900 is added to the 600
    // of the next line, 1,500 in all, while the largest step the other way is 900.
    double step = t > w + 2 ? 900.0 : 0.0;
    if (t > w + 1.5) return step + 600;
    if (t > w + 1) return step + 300;
    if (t > w + 0.5) return step + 200;
    if (t > w) return step + 100;
    if (t < w - 2) return step - 900;
    if (t < w - 1.5) return step - 600;
    if (t < w - 1) return step - 300;
    if (t < w - 0.5) return step - 200;
    if (t < w) return step - 100;
    return step;
}

double bound_pitch_command(double command, bool retard_floor, bool climb_floor, double altitude,
                           double selected_altitude) {
    // The order decides which bound wins. The thrust floors come first, then the overall 6,000
    // ft/min limit, and last the rule that the command leads towards the selected altitude by at
    // least 300. With the retard floor set but the aircraft below the selection, -2,500 therefore
    // ends as +300.
    if (retard_floor)
        command = std::min(command, -2500.0);
    else if (climb_floor)
        command = std::max(command, 2500.0);
    command = std::clamp(command, -6000.0, 6000.0);
    if (altitude > selected_altitude) command = std::min(command, -300.0);
    if (altitude < selected_altitude) command = std::max(command, 300.0);
    return command;
}

int32_t epr_thrust_step(double target, double actual) {
    if (target > actual + 0.4) return 80;
    if (target > actual + 0.25) return 50;
    if (target > actual + 0.003) return kEprFineStep;
    if (target < actual - 0.4) return -80;
    if (target < actual - 0.25) return -50;
    if (target < actual - 0.003) return -kEprFineStep;
    return 0;
}

int32_t sp177_lamp_image(bool condition) {
    return lamp_image(condition);
}

namespace {

// What the windows are worked out from, compared bit for bit (a NaN or a signed zero is a value
// of its own).
struct WindowInputs {
    uint64_t course_bits;
    uint64_t mach_bits;
    uint64_t speed_bits;
    uint64_t altitude_bits;
    uint64_t vs_bits;
    int32_t mach_select;
    int32_t heading;
    uint8_t vs_blank;

    bool operator==(const WindowInputs&) const = default;
};

WindowInputs window_inputs() {
    const Sp177State& s = sp177;
    return {std::bit_cast<uint64_t>(sp177_panel.course_value),
            std::bit_cast<uint64_t>(s.sp177_selected_mach),
            std::bit_cast<uint64_t>(s.sp177_selected_speed),
            std::bit_cast<uint64_t>(s.sp177_selected_altitude),
            std::bit_cast<uint64_t>(s.sp177_selected_vs),
            s.sp177_mach_select,
            nav_source.heading_bug_setting,
            s.sp177_vs_display_blank};
}

// The drums last worked out and the inputs they came from. The windows are a function of these
// inputs alone, so while the inputs stay the same the drums are copied from here instead of being
// worked out again; the copy puts them back even when something else (a test's fresh state) wrote
// the panel's drums in between.
struct WindowMemo {
    bool valid = false;
    WindowInputs inputs{};
    double drums[kSp177DrumCount] = {};
};
WindowMemo window_memo;

}  // namespace

void compute_sp177_windows() {
    const WindowInputs inputs = window_inputs();
    WindowMemo& memo = window_memo;
    double* d = sp177_panel.drums;
    if (memo.valid && memo.inputs == inputs) {
        std::copy(std::begin(memo.drums), std::end(memo.drums), d);
        return;
    }
    const Sp177State& s = sp177;
    const double course = sp177_panel.course_value;
    d[kCourseFirstDrum + 0] = kHundredsDigits(course);
    d[kCourseFirstDrum + 1] = kTensDigits(course);
    d[kCourseFirstDrum + 2] = kUnitsDigits(course);

    d[kSpeedFirstDrum] = kDrumBlank;
    // Mach 0.74 fills the window as blank, point, 7, 4. The knots use the last three drums and
    // leave the first blank too.
    if (s.sp177_mach_select != 0) {
        const double mach = s.sp177_selected_mach;
        d[kSpeedFirstDrum + 1] = kDrumPoint;
        d[kSpeedFirstDrum + 2] = std::floor(fmod_within(mach * 10.0, 10.0));
        // Not floored: the last drum rolls with the hundredths.
        d[kSpeedFirstDrum + 3] = fmod_within(mach * 100.0, 10.0);
    } else {
        d[kSpeedFirstDrum + 1] = kHundredsDigits(s.sp177_selected_speed);
        d[kSpeedFirstDrum + 2] = kTensDigits(s.sp177_selected_speed);
        d[kSpeedFirstDrum + 3] = kUnitsDigits(s.sp177_selected_speed);
    }

    const double heading = nav_source.heading_bug_setting;
    d[kHeadingFirstDrum + 0] = kHundredsDigits(heading);
    d[kHeadingFirstDrum + 1] = kTensDigits(heading);
    d[kHeadingFirstDrum + 2] = kUnitsDigits(heading);

    d[kAltitudeFirstDrum + 0] = place_digit(s.sp177_selected_altitude, kTenThousandsPlace);
    d[kAltitudeFirstDrum + 1] = place_digit(s.sp177_selected_altitude, kThousandsPlace);
    d[kAltitudeFirstDrum + 2] = place_digit(s.sp177_selected_altitude, kHundredsPlace);
    // The last two places are fixed at 0, because the knobs change altitude and vertical speed in
    // steps of at least 100.
    d[kAltitudeFirstDrum + 3] = 0.0;
    d[kAltitudeFirstDrum + 4] = 0.0;

    const bool blank = s.sp177_vs_display_blank != 0;
    const double vs = s.sp177_selected_vs;
    // The minus shows for a negative rate alone; zero and climbs leave the place blank.
    d[kVsFirstDrum + 0] = vs >= 0.0 || blank ? kDrumBlank : kDrumMinus;
    d[kVsFirstDrum + 1] = blank ? kDrumBlank : place_digit(std::fabs(vs), kThousandsPlace);
    d[kVsFirstDrum + 2] = blank ? kDrumBlank : place_digit(std::fabs(vs), kHundredsPlace);
    d[kVsFirstDrum + 3] = blank ? kDrumBlank : 0.0;
    d[kVsFirstDrum + 4] = blank ? kDrumBlank : 0.0;

    // The memo is marked valid after its drums and inputs are both stored. A new value shown in
    // the windows must also be added to WindowInputs, or a change in it would go unnoticed while
    // the other inputs stay the same.
    std::copy(d, d + kSp177DrumCount, std::begin(memo.drums));
    memo.inputs = inputs;
    memo.valid = true;
}

void sp177_update() {
    publish_lnav_pulse();  // 1
    refresh_holds();       // 2
    copy_holds();          // 3
    hold_fd_switch_off();  // 4
    // Without bus 3 the requests are not taken but keep their flags, so a button pressed meanwhile
    // acts when power returns. The windows are still worked out.
    if (electrical.bus_3_volts != 0) {
        flight_director.fd_pitch_command = kFdPitchCommand;  // 5.1
        refresh_host_values<kStep5Refreshed>();
        // Pitch requests come before the EPR steps because take_ias_request may raise an EPR
        // request or a retard, which 5.6 and 5.7 to 5.11 then act on in this same update.
        take_pitch_request();        // 5.2
        take_lnav_request();         // 5.3
        copy_autothrottle_arm();     // 5.4
        check_epr_mode();            // 5.5
        take_epr_request();          // 5.6
        drive_levers();              // 5.7 to 5.11
        approach_release();          // 5.12
        keep_host_altitude_hold();   // 5.13
        speed_on_pitch();            // 5.14
        feed_host_vertical_speed();  // 5.15
        capture_altitude();          // 5.16
        count_since_capture();       // 5.17
        hand_over_speed();           // 5.18
        step_lnav_pulse();           // 5.19
        disconnect_on_ground();      // 5.20
        at_arm_off();                // 5.21
        follow_heading_bug();        // 5.22
        feed_speed_hold();           // 5.23
        update_alert_altitude();     // 5.24
    }
    compute_sp177_windows();  // 6
}

namespace {
// The controller's own chain, resolved again only when its first element or the index changes.
ElementChain sp177_chain;
}  // namespace

void sp177_gauge_callback(gauge::GaugeHeader* gauge, int32_t service, uintptr_t) {
    switch (service) {
        case gauge::kPreInstall:
            sp177.sp177_installed = 1;
            send_host_event(kEventAirspeedHoldSet, static_cast<uint32_t>(kPreInstallSpeed));
            break;
        case gauge::kPreInitialize:
            if (gauge::PanelServices* services = panel_services(); services != nullptr)
                services->register_named_variable(kIsgLnavClickedName);
            sp177_update();
            break;
        case gauge::kPreUpdate:
            sp177_update();
            break;
        case gauge::kPreDraw:
            if (gauge != nullptr) {
                const bool plain = display_gates.global_display_gate != 0;
                const ElementList& chain = element_chain(sp177_chain, gauge->elements);
                // The two faces are both in the chain and the gate picks one of them, so these
                // calls must stay opposites.
                show_element_when(chain, kSp177Face, plain);
                show_element_when(chain, kSp177TintedFace, !plain);
            }
            break;
        default:
            break;
    }
}

// ---------------------------------------------------------------- knobs and switches
namespace {

// The step of a knob half for an event: left, right, wheel up, wheel down; 0 for any other event.
struct KnobSteps {
    double left;
    double right;
    double wheel_up;
    double wheel_down;
};
// Other events give 0.0, so the callers can add the result without a further test.
double knob_step(const KnobSteps& steps, uint32_t event) {
    switch (event) {
        case gauge::kMouseLeftSingle:
            return steps.left;
        case gauge::kMouseRightSingle:
            return steps.right;
        case gauge::kMouseWheelUp:
            return steps.wheel_up;
        case gauge::kMouseWheelDown:
            return steps.wheel_down;
        default:
            return 0.0;
    }
}
bool knob_event(uint32_t event) {
    return event == gauge::kMouseLeftSingle || event == gauge::kMouseRightSingle ||
           event == gauge::kMouseWheelUp || event == gauge::kMouseWheelDown;
}
bool button_event(uint32_t event) {
    return event == gauge::kMouseLeftSingle || event == gauge::kMouseRightSingle;
}

// The halves of a knob differ in the mouse buttons alone: left is a small step, right ten times as
// much, with the sign of the half. The wheel gives the same step on both halves.
constexpr KnobSteps kHeadingDown = {-1, -10, +1, -1};
constexpr KnobSteps kHeadingUp = {+1, +10, +1, -1};
constexpr KnobSteps kCourseDown = {-1, -10, +1, -1};
constexpr KnobSteps kCourseUp = {+1, +10, +1, -1};
constexpr KnobSteps kKnotsDown = {-1, -10, +1, -1};
constexpr KnobSteps kKnotsUp = {+1, +10, +1, -1};
constexpr KnobSteps kMachDown = {-0.01, -0.1, +0.01, -0.01};
constexpr KnobSteps kMachUp = {+0.01, +0.1, +0.01, -0.01};
constexpr KnobSteps kAltitudeDown = {-100, -1000, +100, -100};
constexpr KnobSteps kAltitudeUp = {+100, +1000, +100, -100};
// Here the wheel runs the opposite way to the other knobs: wheel up takes 100 ft/min off and wheel
// down adds it.
constexpr KnobSteps kVsDown = {-100, -1000, -100, +100};
constexpr KnobSteps kVsUp = {+100, +1000, -100, +100};

void heading_knob(const KnobSteps& steps, uint32_t event) {
    if (!knob_event(event)) return;
    // The sum may leave the range for a moment: 5 with a step of -10 gives -5, which
    // heading_bug_send wraps to 355 before it is used.
    nav_source.heading_bug_setting += static_cast<int32_t>(knob_step(steps, event));
    heading_bug_send();
}

void course_knob(const KnobSteps& steps, uint32_t event) {
    if (!knob_event(event)) return;
    // The course of the INS, the ISG and the GPS is their own.
    if (nav_source.nav_source_ins != 0 || nav_source.nav_source_isg != 0 ||
        refresh_host_value(HostVar::kGpsDrivesNav1) != 0.0)
        return;
    NavSourceState& n = nav_source;
    // The step starts from the course the HSI shows, less the heading offset, and not from the
    // last knob setting. With 90 on the HSI and an offset of 10, one left click on the upper half
    // sends 81.
    n.course_setting = wrap_0_359(n.hsi_selected_course - rounded_heading_offset());
    n.course_setting = step_course(n.course_setting, static_cast<int32_t>(knob_step(steps, event)));
    send_host_event(kEventNav1CourseSet, static_cast<uint32_t>(as_sent_heading(n.course_setting)));
}

void speed_knob(const KnobSteps& knots, const KnobSteps& mach, uint32_t event) {
    if (!knob_event(event)) return;
    Sp177State& s = sp177;
    if (s.sp177_mach_select != 0) {
        // Clamped first and then rounded to hundredths, so that repeated additions of 0.01 do not
        // build up an error.
        s.sp177_selected_mach = round_mach(
            std::clamp(s.sp177_selected_mach + knob_step(mach, event), kSelectedMachMin, kSelectedMachMax));
    } else {
        s.sp177_selected_speed = std::clamp(s.sp177_selected_speed + knob_step(knots, event),
                                            kSelectedSpeedMin, kSelectedSpeedMax);
    }
}

void altitude_knob(const KnobSteps& steps, uint32_t event) {
    if (!knob_event(event)) return;
    sp177.sp177_selected_altitude = std::clamp(sp177.sp177_selected_altitude + knob_step(steps, event),
                                               kSelectedAltitudeMin, kSelectedAltitudeMax);
}

void vs_wheel(const KnobSteps& steps, uint32_t event) {
    if (!knob_event(event)) return;
    Sp177State& s = sp177;
    // Blanking the window leaves the old rate in the state. The first turn after it starts again
    // from 0, so a left click gives 100 either way and not a step from the forgotten value.
    if (s.sp177_vs_display_blank != 0) {
        s.sp177_selected_vs = 0.0;
        s.sp177_vs_display_blank = 0;
    }
    s.sp177_selected_vs =
        std::clamp(s.sp177_selected_vs + knob_step(steps, event), -kSelectedVsLimit, kSelectedVsLimit);
}

}  // namespace

int32_t sp177_heading_down(const gauge::PixPoint*, uint32_t event) {
    heading_knob(kHeadingDown, event);
    return 0;
}
int32_t sp177_heading_up(const gauge::PixPoint*, uint32_t event) {
    heading_knob(kHeadingUp, event);
    return 0;
}
int32_t sp177_course_down(const gauge::PixPoint*, uint32_t event) {
    course_knob(kCourseDown, event);
    return 0;
}
int32_t sp177_course_up(const gauge::PixPoint*, uint32_t event) {
    course_knob(kCourseUp, event);
    return 0;
}
int32_t sp177_speed_down(const gauge::PixPoint*, uint32_t event) {
    speed_knob(kKnotsDown, kMachDown, event);
    return 0;
}
int32_t sp177_speed_up(const gauge::PixPoint*, uint32_t event) {
    speed_knob(kKnotsUp, kMachUp, event);
    return 0;
}
int32_t sp177_altitude_down(const gauge::PixPoint*, uint32_t event) {
    altitude_knob(kAltitudeDown, event);
    return 0;
}
int32_t sp177_altitude_up(const gauge::PixPoint*, uint32_t event) {
    altitude_knob(kAltitudeUp, event);
    return 0;
}
int32_t sp177_vs_down(const gauge::PixPoint*, uint32_t event) {
    vs_wheel(kVsDown, event);
    return 0;
}
int32_t sp177_vs_up(const gauge::PixPoint*, uint32_t event) {
    vs_wheel(kVsUp, event);
    return 0;
}

int32_t sp177_changeover(const gauge::PixPoint*, uint32_t event) {
    if (!button_event(event)) return 0;
    Sp177State& s = sp177;
    if (s.sp177_mach_select != 0) {
        s.sp177_selected_speed = std::max<double>(air.selected_mach_as_ias, kSelectedSpeedMin);
    } else {
        // The present ratio of Mach to airspeed converts the selected knots: Mach 0.70 at 280
        // knots with 300 selected gives 0.75. Below the lowest selectable speed the ratio is not
        // used, which also avoids dividing by zero, and the lowest Mach is taken.
        s.sp177_selected_mach = air.indicated_airspeed >= kSelectedSpeedMin
                                    ? air.mach_number / air.indicated_airspeed * s.sp177_selected_speed
                                    : kSelectedMachMin;
    }
    s.sp177_selected_mach = round_mach(s.sp177_selected_mach);
    // Toggled last, because the branch above must see the mode the pilot is leaving.
    toggle_switch(s.sp177_mach_select);
    return 0;
}

int32_t sp177_at_arm(const gauge::PixPoint*, uint32_t event) {
    if (!button_event(event)) return 0;
    Sp177State& s = sp177;
    toggle_switch(s.sp177_autothrottle_armed);
    play_click(kCueToggleLight);
    // The host's arm is written when the switch goes on with power present. Switching off writes
    // nothing here; at_arm_off finds the switch off in the next powered update and ends the modes.
    if (s.sp177_autothrottle_armed == 1 && panel_powered()) {
        s.autothrottle_arm = 1;
        fsuipc_write(0x0810, s.autothrottle_arm);
        fsuipc_exchange();
    }
    return 0;
}

int32_t sp177_fd(const gauge::PixPoint*, uint32_t event) {
    if (!button_event(event)) return 0;
    toggle_switch(sp177.sp177_fd_switch_position);
    mirrors.fd_switch = sp177.sp177_fd_switch_position != 0 && panel_powered() ? 1 : 0;
    write_fd_switch();
    play_click(kCueToggleLight);
    return 0;
}

// ---------------------------------------------------------------- buttons
int32_t sp177_epr_button(const gauge::PixPoint*, uint32_t event) {
    if (button_event(event)) sp177.sp177_epr_request = 1.0;
    return 0;
}

int32_t sp177_speed_button(const gauge::PixPoint*, uint32_t event) {
    if (!button_event(event)) return 0;
    Sp177State& s = sp177;
    // With a speed or Mach hold on, the press just releases it. With the autothrottle not armed,
    // the press likewise engages nothing.
    if (s.sp177_host_speed_hold != 0 || s.sp177_host_mach_hold != 0 || s.autothrottle_arm == 0) {
        if (s.sp177_host_speed_hold != 0) send_host_event(kEventAirspeedHoldOff);
        if (s.sp177_host_mach_hold != 0) send_host_event(kEventMachHoldOff);
        return 0;
    }
    if (s.sp177_epr_autothrottle != 0) s.sp177_epr_request = 1.0;
    if (s.sp177_ias_hold != 0) s.sp177_ias_request = 1;
    send_host_event(kEventAirspeedHoldSet, static_cast<uint32_t>(speed_target()));
    send_host_event(kEventAirspeedHoldOn);
    return 0;
}

int32_t sp177_lvl_chg_button(const gauge::PixPoint*, uint32_t event) {
    if (!button_event(event)) return 0;
    sp177.sp177_ias_request = 1;
    // Level change starts from the rate the aircraft is flying now, so the first command is no
    // jump and lies inside the band in which speed_on_pitch may step it.
    sp177.sp177_pitch_vs_command = air.vertical_speed_fpm;
    return 0;
}

int32_t sp177_hdg_sel_button(const gauge::PixPoint*, uint32_t event) {
    if (!button_event(event)) return 0;
    Sp177State& s = sp177;
    if (s.sp177_heading_hold != 0) {
        send_host_event(kEventHeadingHoldOff);
        send_host_event(kEventLateralHoldReleased);
        return 0;
    }
    if (s.sp177_nav_engaged != 0) {
        s.sp177_nav_request = 1;
        // Set together with the release request, so that take_lnav_request does not switch off the
        // heading hold asked for below.
        s.sp177_heading_kept = 1;
    }
    if (s.sp177_approach_hold != 0) write_zero_approach_holds();
    if (s.sp177_host_nav1_hold != 0) send_host_event(kEventNav1HoldOff);
    // Asked from the host afresh, because copy_holds reports no heading hold while L NAV is
    // engaged, and the hold may already be on underneath.
    if (refresh_host_value(HostVar::kHeadingHold) == 0.0) send_host_event(kEventHeadingHoldOn);
    return 0;
}

int32_t sp177_vor_loc_button(const gauge::PixPoint*, uint32_t event) {
    if (!button_event(event)) return 0;
    Sp177State& s = sp177;
    if (s.sp177_host_nav1_hold != 0) {
        send_host_event(kEventNav1HoldOff);
        send_host_event(kEventLateralHoldReleased);
        return 0;
    }
    send_host_event(kEventNav1HoldOn);
    if (s.sp177_nav_engaged != 0) {
        s.sp177_nav_request = 1;
        // With 0 here, an L NAV release that leaves no GPS steering also drops the heading hold,
        // unlike the release asked for by HDG SEL.
        s.sp177_heading_kept = 0;
    }
    if (s.sp177_approach_hold != 0) write_zero_approach_holds();
    return 0;
}

int32_t sp177_app_button(const gauge::PixPoint*, uint32_t event) {
    if (!button_event(event)) return 0;
    Sp177State& s = sp177;
    if (s.sp177_approach_hold != 0) {
        // Restarting the counter makes approach_release repeat the zero writes in the next five
        // powered updates, in case one write alone does not end the approach.
        s.sp177_approach_release_counter = 0;
        write_zero_approach_holds();
        send_host_event(kEventLateralHoldReleased);
        return 0;
    }
    if (s.sp177_nav_engaged != 0) {
        s.sp177_nav_request = 1;
        s.sp177_heading_kept = 0;
    }
    send_host_event(kEventApproachHoldOn);
    return 0;
}

int32_t sp177_lnav_button(const gauge::PixPoint*, uint32_t event) {
    // This and the next two buttons just raise a flag; the update decides whether the press
    // engages, releases or is refused.
    if (button_event(event)) sp177.sp177_nav_request = 1;
    return 0;
}
int32_t sp177_alt_hld_button(const gauge::PixPoint*, uint32_t event) {
    if (button_event(event)) sp177.sp177_alt_request = 1;
    return 0;
}
int32_t sp177_vs_button(const gauge::PixPoint*, uint32_t event) {
    if (button_event(event)) sp177.sp177_vs_request = 1;
    return 0;
}

int32_t sp177_cmd_a_button(const gauge::PixPoint*, uint32_t event) {
    if (button_event(event) && panel_powered()) send_host_event(kEventAutopilotOn);
    return 0;
}

int32_t sp177_disengage(const gauge::PixPoint*, uint32_t event) {
    if (!button_event(event)) return 0;
    if (panel_powered()) {
        // The first press with the autopilot on sounds the warning and sets the flag; a press with
        // the autopilot already off clears it. The off event is sent in either case, with or
        // without panel power.
        if (air.ap_engaged != 0) {
            play_ap_disconnect();
            key_hooks.ap_disconnect_flag = 1;
        } else if (key_hooks.ap_disconnect_flag != 0) {
            key_hooks.ap_disconnect_flag = 0;
        }
    }
    send_host_event(kEventAutopilotOff);
    return 0;
}

// ---------------------------------------------------------------- tables
namespace {

constexpr uint32_t kBitmapFace = 5712;
constexpr uint32_t kBitmapTintedFace = 5715;
constexpr uint32_t kBitmapAtArmSwitch = 5718;
constexpr uint32_t kBitmapLamp = 5722;
constexpr uint32_t kBitmapFdSwitch = 5727;
constexpr uint32_t kBitmapDrumStrip = 5731;
constexpr int32_t kSwitchImages = 2;
constexpr int32_t kLampImages = 3;

constexpr uint32_t kT = gauge::kImageTransparent;
constexpr int32_t kDrumY = 31;
constexpr int32_t kDrumWidth = 16;
constexpr int32_t kDrumHeight = 24;
constexpr double kStripFirst = kDrumPoint;
constexpr double kStripLast = kDrumBlank;
// The strip moves one drum height, 24 pixels, per unit of drum value, from the point at its first
// place to the blank at its last.
constexpr int32_t kStripTravel = static_cast<int32_t>(kStripLast - kStripFirst) * kDrumHeight;

// The callback receives just its element, so the drum index is built into the function, giving one
// instance per drum.
template <int K>
double drum_value(gauge::Element*) {
    return sp177_panel.drums[K];
}

double at_arm_icon(gauge::Element*) {
    return sp177.sp177_autothrottle_armed != 0 ? 1.0 : 0.0;
}
double fd_icon(gauge::Element*) {
    return sp177.sp177_fd_switch_position != 0 ? 1.0 : 0.0;
}

double epr_lamp(gauge::Element*) {
    return sp177_lamp_image(sp177.sp177_epr_autothrottle != 0);
}
double speed_lamp(gauge::Element*) {
    return sp177_lamp_image(sp177.sp177_host_speed_hold != 0 || sp177.sp177_host_mach_hold != 0);
}
double lvl_chg_lamp(gauge::Element*) {
    return sp177_lamp_image(sp177.sp177_ias_hold != 0);
}
double hdg_sel_lamp(gauge::Element*) {
    return sp177_lamp_image(sp177.sp177_heading_hold != 0);
}
double app_lamp(gauge::Element*) {
    return sp177_lamp_image(sp177.sp177_approach_hold != 0);
}
double vor_loc_lamp(gauge::Element*) {
    // Lit for a localizer hold, and also during an approach until the glideslope is captured; from
    // then on the APP lamp stays lit alone unless the host still reports the NAV 1 hold.
    return sp177_lamp_image(
        sp177.sp177_host_nav1_hold != 0 ||
        (mirrors.fsuipc_in_0800 != 0 && (mirrors.fsuipc_in_3300 & kGlideslopeCapturedBit) == 0));
}
double lnav_lamp(gauge::Element*) {
    return sp177_lamp_image(sp177.sp177_nav_engaged != 0);
}
double alt_hld_lamp(gauge::Element*) {
    return sp177_lamp_image(sp177.sp177_altitude_captured != 0);
}
double vs_lamp(gauge::Element*) {
    return sp177_lamp_image(sp177.sp177_vs_mode != 0);
}
double cmd_a_lamp(gauge::Element*) {
    return sp177_lamp_image(air.ap_engaged != 0);
}
double cws_a_lamp(gauge::Element*) {
    return sp177_lamp_image(false);  // lit only by the lamp test
}

constexpr gauge::IconElement make_lamp(int32_t x, int32_t y, gauge::Element* const* next,
                                       gauge::ElementCallback cb) {
    return {{gauge::ElementKind::Icon, kT, x, y, next, cb, 0.0}, kBitmapLamp, kLampImages};
}
constexpr gauge::MovingImageElement make_drum(int32_t x, gauge::Element* const* next,
                                              gauge::ElementCallback cb) {
    // The drums of a window stand 17 pixels apart, one more than their width, as in 51, 68 and 85
    // for the course.
    return {{gauge::ElementKind::MovingImage, kT, x, kDrumY, next, cb, 0.0},
            kBitmapDrumStrip,
            gauge::Axis::Vertical,
            kDrumWidth,
            kDrumHeight,
            kStripFirst,
            kStripLast,
            kStripTravel};
}

// The chain, from its end back to the face.
gauge::IconElement cws_a = make_lamp(755, 93, nullptr, cws_a_lamp);
gauge::Element* const after_cmd_a[] = {&cws_a.base, nullptr};
gauge::IconElement cmd_a = make_lamp(750, 37, after_cmd_a, cmd_a_lamp);
gauge::Element* const after_vs_lamp[] = {&cmd_a.base, nullptr};
gauge::IconElement vs = make_lamp(594, 144, after_vs_lamp, vs_lamp);
gauge::Element* const after_alt_hld[] = {&vs.base, nullptr};
gauge::IconElement alt_hld = make_lamp(537, 144, after_alt_hld, alt_hld_lamp);
gauge::Element* const after_lnav[] = {&alt_hld.base, nullptr};
gauge::IconElement lnav = make_lamp(455, 32, after_lnav, lnav_lamp);
gauge::Element* const after_vor_loc[] = {&lnav.base, nullptr};
gauge::IconElement vor_loc = make_lamp(455, 87, after_vor_loc, vor_loc_lamp);
gauge::Element* const after_app[] = {&vor_loc.base, nullptr};
gauge::IconElement app = make_lamp(455, 144, after_app, app_lamp);
gauge::Element* const after_hdg_sel[] = {&app.base, nullptr};
gauge::IconElement hdg_sel = make_lamp(389, 144, after_hdg_sel, hdg_sel_lamp);
gauge::Element* const after_lvl_chg[] = {&hdg_sel.base, nullptr};
gauge::IconElement lvl_chg = make_lamp(323, 144, after_lvl_chg, lvl_chg_lamp);
gauge::Element* const after_speed_lamp[] = {&lvl_chg.base, nullptr};
gauge::IconElement speed = make_lamp(186, 144, after_speed_lamp, speed_lamp);
gauge::Element* const after_epr[] = {&speed.base, nullptr};
gauge::IconElement epr = make_lamp(138, 143, after_epr, epr_lamp);
gauge::Element* const after_fd[] = {&epr.base, nullptr};
gauge::IconElement fd = {
    {gauge::ElementKind::Icon, kT, 101, 121, after_fd, fd_icon, 0.0}, kBitmapFdSwitch, kSwitchImages};
gauge::Element* const after_at_arm[] = {&fd.base, nullptr};
gauge::IconElement at_arm = {{gauge::ElementKind::Icon, kT, 144, 44, after_at_arm, at_arm_icon, 0.0},
                             kBitmapAtArmSwitch,
                             kSwitchImages};

gauge::Element* const after_vs_4[] = {&at_arm.base, nullptr};
gauge::MovingImageElement vs_4 = make_drum(699, after_vs_4, drum_value<kVsFirstDrum + 4>);
gauge::Element* const after_vs_3[] = {&vs_4.base, nullptr};
gauge::MovingImageElement vs_3 = make_drum(682, after_vs_3, drum_value<kVsFirstDrum + 3>);
gauge::Element* const after_vs_2[] = {&vs_3.base, nullptr};
gauge::MovingImageElement vs_2 = make_drum(665, after_vs_2, drum_value<kVsFirstDrum + 2>);
gauge::Element* const after_vs_1[] = {&vs_2.base, nullptr};
gauge::MovingImageElement vs_1 = make_drum(648, after_vs_1, drum_value<kVsFirstDrum + 1>);
gauge::Element* const after_vs_0[] = {&vs_1.base, nullptr};
gauge::MovingImageElement vs_0 = make_drum(631, after_vs_0, drum_value<kVsFirstDrum + 0>);
gauge::Element* const after_alt_4[] = {&vs_0.base, nullptr};
gauge::MovingImageElement alt_4 = make_drum(583, after_alt_4, drum_value<kAltitudeFirstDrum + 4>);
gauge::Element* const after_alt_3[] = {&alt_4.base, nullptr};
gauge::MovingImageElement alt_3 = make_drum(566, after_alt_3, drum_value<kAltitudeFirstDrum + 3>);
gauge::Element* const after_alt_2[] = {&alt_3.base, nullptr};
gauge::MovingImageElement alt_2 = make_drum(549, after_alt_2, drum_value<kAltitudeFirstDrum + 2>);
gauge::Element* const after_alt_1[] = {&alt_2.base, nullptr};
gauge::MovingImageElement alt_1 = make_drum(532, after_alt_1, drum_value<kAltitudeFirstDrum + 1>);
gauge::Element* const after_alt_0[] = {&alt_1.base, nullptr};
gauge::MovingImageElement alt_0 = make_drum(515, after_alt_0, drum_value<kAltitudeFirstDrum + 0>);
gauge::Element* const after_hdg_2[] = {&alt_0.base, nullptr};
gauge::MovingImageElement hdg_2 = make_drum(419, after_hdg_2, drum_value<kHeadingFirstDrum + 2>);
gauge::Element* const after_hdg_1[] = {&hdg_2.base, nullptr};
gauge::MovingImageElement hdg_1 = make_drum(402, after_hdg_1, drum_value<kHeadingFirstDrum + 1>);
gauge::Element* const after_hdg_0[] = {&hdg_1.base, nullptr};
gauge::MovingImageElement hdg_0 = make_drum(385, after_hdg_0, drum_value<kHeadingFirstDrum + 0>);
gauge::Element* const after_spd_3[] = {&hdg_0.base, nullptr};
gauge::MovingImageElement spd_3 = make_drum(286, after_spd_3, drum_value<kSpeedFirstDrum + 3>);
gauge::Element* const after_spd_2[] = {&spd_3.base, nullptr};
gauge::MovingImageElement spd_2 = make_drum(269, after_spd_2, drum_value<kSpeedFirstDrum + 2>);
gauge::Element* const after_spd_1[] = {&spd_2.base, nullptr};
gauge::MovingImageElement spd_1 = make_drum(252, after_spd_1, drum_value<kSpeedFirstDrum + 1>);
gauge::Element* const after_spd_0[] = {&spd_1.base, nullptr};
gauge::MovingImageElement spd_0 = make_drum(235, after_spd_0, drum_value<kSpeedFirstDrum + 0>);
gauge::Element* const after_crs_2[] = {&spd_0.base, nullptr};
gauge::MovingImageElement crs_2 = make_drum(85, after_crs_2, drum_value<kCourseFirstDrum + 2>);
gauge::Element* const after_crs_1[] = {&crs_2.base, nullptr};
gauge::MovingImageElement crs_1 = make_drum(68, after_crs_1, drum_value<kCourseFirstDrum + 1>);
gauge::Element* const after_crs_0[] = {&crs_1.base, nullptr};
gauge::MovingImageElement crs_0 = make_drum(51, after_crs_0, drum_value<kCourseFirstDrum + 0>);
gauge::Element* const after_tinted[] = {&crs_0.base, nullptr};
gauge::StaticImageElement tinted_face = {
    {gauge::ElementKind::StaticImage, 0, 0, 0, after_tinted, nullptr, 0.0}, kBitmapTintedFace};
gauge::Element* const after_face[] = {&tinted_face.base, nullptr};
// The head of the chain: both faces come before the drums, switches and lamps.
gauge::StaticImageElement face = {{gauge::ElementKind::StaticImage, 0, 0, 0, after_face, nullptr, 0.0},
                                  kBitmapFace};

constexpr uint32_t kKnob = 0xA0206000u;    // left, right, the wheel and the held click's repeat
constexpr uint32_t kButton = 0xA0000000u;  // left and right
static_assert(kKnob == (gauge::kMouseLeftSingle | gauge::kMouseRightSingle | gauge::kMouseRepeat |
                        gauge::kMouseWheelUp | gauge::kMouseWheelDown));
static_assert(kButton == (gauge::kMouseLeftSingle | gauge::kMouseRightSingle));
constexpr uint32_t kDown = gauge::kCursorDownArrow;
constexpr uint32_t kUp = gauge::kCursorUpArrow;
constexpr auto kFunc = gauge::MouseRectType::ChildFunc;

// A knob has one area for down and one for up, and the course and V/S have a second pair. The End
// entry closes the table, and the assertion below counts it as the one extra, so a new area needs
// kSp177MouseCount raised too.
const gauge::MouseRect kSp177Mouse[] = {
    {kFunc, 378, 23, 32, 98, kDown, nullptr, kKnob, sp177_heading_down, 0},
    {kFunc, 411, 23, 32, 98, kUp, nullptr, kKnob, sp177_heading_up, 0},
    {kFunc, 19, 67, 30, 64, kDown, nullptr, kKnob, sp177_course_down, 0},
    {kFunc, 50, 30, 27, 28, kDown, nullptr, kKnob, sp177_course_down, 0},
    {kFunc, 50, 67, 30, 64, kUp, nullptr, kKnob, sp177_course_up, 0},
    {kFunc, 78, 30, 27, 28, kUp, nullptr, kKnob, sp177_course_up, 0},
    {kFunc, 236, 25, 28, 116, kDown, nullptr, kKnob, sp177_speed_down, 0},
    {kFunc, 264, 25, 35, 116, kUp, nullptr, kKnob, sp177_speed_up, 0},
    {kFunc, 520, 25, 42, 93, kDown, nullptr, kKnob, sp177_altitude_down, 0},
    {kFunc, 563, 25, 42, 93, kUp, nullptr, kKnob, sp177_altitude_up, 0},
    {kFunc, 671, 69, 45, 53, kDown, nullptr, kKnob, sp177_vs_down, 0},
    {kFunc, 629, 28, 44, 29, kDown, nullptr, kKnob, sp177_vs_down, 0},
    {kFunc, 671, 123, 45, 53, kUp, nullptr, kKnob, sp177_vs_up, 0},
    {kFunc, 674, 28, 44, 29, kUp, nullptr, kKnob, sp177_vs_up, 0},
    {kFunc, 196, 69, 36, 44, kUp, nullptr, kButton, sp177_changeover, 0},
    {kFunc, 135, 31, 45, 64, kUp, nullptr, kButton, sp177_at_arm, 0},
    {kFunc, 97, 122, 24, 34, kUp, nullptr, kButton, sp177_fd, 0},
    {kFunc, 134, 142, 44, 28, kUp, nullptr, kButton, sp177_epr_button, 0},
    {kFunc, 185, 142, 44, 28, kUp, nullptr, kButton, sp177_speed_button, 0},
    {kFunc, 321, 142, 44, 28, kUp, nullptr, kButton, sp177_lvl_chg_button, 0},
    {kFunc, 389, 142, 44, 28, kUp, nullptr, kButton, sp177_hdg_sel_button, 0},
    {kFunc, 454, 142, 44, 28, kUp, nullptr, kButton, sp177_app_button, 0},
    {kFunc, 455, 83, 44, 28, kUp, nullptr, kButton, sp177_vor_loc_button, 0},
    {kFunc, 456, 29, 44, 28, kUp, nullptr, kButton, sp177_lnav_button, 0},
    {kFunc, 536, 141, 44, 28, kUp, nullptr, kButton, sp177_alt_hld_button, 0},
    {kFunc, 594, 140, 44, 28, kUp, nullptr, kButton, sp177_vs_button, 0},
    {kFunc, 750, 35, 44, 28, kUp, nullptr, kButton, sp177_cmd_a_button, 0},
    {kFunc, 744, 130, 100, 45, kUp, nullptr, kButton, sp177_disengage, 0},
    {gauge::MouseRectType::End, 0, 0, 0, 0, gauge::kCursorNone, nullptr, 0, nullptr, 0},
};
static_assert(sizeof kSp177Mouse / sizeof kSp177Mouse[0] == kSp177MouseCount + 1);

}  // namespace

gauge::GaugeHeader sp177_gauge = {
    gauge::kGaugeHeaderVersion,
    "SP177",
    &face.base,
    kSp177Mouse,
    sp177_gauge_callback,
    kSp177Width,
    kSp177Height,
    nullptr,
    nullptr,
};

}  // namespace jet

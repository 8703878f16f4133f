// The autopilot engage panel `ap`: its paddles and selectors, and its update that follows the
// host's autopilot, steers the pitch through the control wheel and tracks the glideslope.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "aircraft/autoflight/autopilot_panel.h"
#include "aircraft/autoflight/sp177.h"
#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/audio.h"
#include "aircraft/core/convert.h"
#include "aircraft/core/host_link.h"
#include "aircraft/engine_panels/lamps.h"

namespace jet {

namespace {

// Mouse clicks change the shared autopilot_engage state and send host events at once, while
// ap_update works through that state once per gauge update and reconciles it with what the host
// reports. The paddles are numbered crosswise: paddle A is ap_paddle_2 and paddle B is
// ap_paddle_1, in the handlers, the icons and the rules alike. autopilot_panel carries the
// references and countdowns from one update to the next. The update rules run in a fixed order,
// because later ones read captures and references that earlier ones may just have written. The
// icon callbacks return the same state as picture numbers, so the drawing keeps none of its own.
inline constexpr const char* kCuePaddleOn = "zk732_paddle_on";
inline constexpr const char* kCuePaddlesOff = "zk732_paddles_off";
inline constexpr const char* kCueAltOff = "zk732_ap_alt_off";
inline constexpr const char* kCueAltOn = "zk732_ap_alt_on";
inline constexpr const char* kCueHeading = "zk732_ap_hdg";
inline constexpr const char* kCueModeLeft = "zk732_ap_mode_left";
inline constexpr const char* kCueModeRight = "zk732_ap_mode_right";
inline constexpr const char* kCueSystem = "zk732_ap_sys";
inline constexpr const char* kCueApClick2 = "zk732_ap_click2";
inline constexpr const char* kCueApDisconnect = "wmapdis";

constexpr uint8_t kNavVorLoc = 1;
constexpr uint8_t kNavAutoApp = 2;
constexpr uint8_t kNavManGs = 3;
constexpr uint8_t kHeadingSel = 1;
constexpr uint8_t kHeadingCoupled = 2;
constexpr uint8_t kPitchTurb = 0;
constexpr uint8_t kPitchAltHold = 2;
constexpr uint8_t kSystemB = 1;
// Both tests against this limit leave 20 itself on the unpowered side, so a bus must read 21 or
// more to count as alive.
constexpr uint8_t kSystemCueAbove = 20;  // volts
constexpr double kVsReferenceFactor = 0.768;
// The limit itself is inside the window: a deviation of exactly 80 still captures.
constexpr double kLateralWindow = 80.0;  // course deviation either side
// Brings the GPS cross track to the scale of the course deviation, so one window serves both
// sources; a raw cross track of about 0.63 reaches 80.
constexpr double kGpsDeviationScale = 127.0;
constexpr double kGlideslopeLow = -5.0;  // host variable 41 inside (-5, 1): on the beam
constexpr double kGlideslopeHigh = 1.0;

// Refreshed at every update.
constexpr HostVar kApVars[] = {
    HostVar::kUnnamed784,          HostVar::kBankDegrees,    HostVar::kVerticalSpeedRaw,
    HostVar::kGroundSpeed,         HostVar::kElevatorTrim,   HostVar::kOnGround,
    HostVar::kUnnamed78,           HostVar::kUnnamed119,     HostVar::kUnnamed120,
    HostVar::kAltitudeFeet,        HostVar::kAltitudeHold,   HostVar::kUnnamed792,
    HostVar::kUnnamed112,          HostVar::kNav1Hold,       HostVar::kHeadingHold,
    HostVar::kUnnamed113,          HostVar::kNav1Signal,     HostVar::kNav1CourseDeviation,
    HostVar::kNav1CourseDegrees,   HostVar::kHeadingDegrees, HostVar::kGlideslopeValid,
    HostVar::kGlideslopeDeviation, HostVar::kGpsDrivesNav1,  HostVar::kUnnamed834,
    HostVar::kGpsWaypointActive,   HostVar::kUnnamed104,     HostVar::kGpsCrossTrack,
    HostVar::kUnnamed851,
    HostVar::kToFromGate,  // with 44 and 41: the glideslope is alive
};

bool engaged() {
    return air.ap_engaged != 0;
}

// Host events carry an unsigned parameter, so a negative value travels as its two's complement:
// -770 goes out as 4294966526.
void send_signed(uint32_t event, int32_t value) {
    send_host_event(event, static_cast<uint32_t>(value));
}

void play_disconnect_cue() {
    if (sound_enabled != 0) play_cue(kPanelStream, kCueApDisconnect, volume_settings.ap_disc_volume);
}

// The autopilot goes off with its warning: the light flashes until it is pressed.
void disconnect() {
    // air.ap_engaged can still read engaged for some updates after this event. disconnect_sent
    // keeps follow_host_autopilot from sending it again and replaying the warning until the host
    // reports the autopilot off.
    send_host_event(kEventAutopilotOff);
    key_hooks.ap_disconnect_flag = 1;
    play_disconnect_cue();
    autopilot_panel.disconnect_sent = 1;
}

void engage_if_needed() {
    key_hooks.ap_disconnect_flag = 0;
    if (engaged()) return;
    send_host_event(kEventAutopilotOn);
    // Until the host answers, raised paddles with no autopilot would look like a drop. The wait
    // holds that rule back: set to 18, it reaches 0 in the 18th update without an answer, and the
    // paddles fall in that same update.
    autopilot_panel.engage_wait = kEngageWait;
}

void retake_references() {
    // Taken afresh at paddle and pitch selector clicks, so that steering starts from the present
    // attitude and not from an old reference. A vertical speed of 1000 ft/min is stored as 768.
    autopilot_panel.vertical_reference = air.vertical_speed_fpm * kVsReferenceFactor;
    autopilot_panel.pitch_reference = host_value(HostVar::kUnnamed78);
}

// Paddle A's side going off: the lateral mode with it.
void paddle_2_off() {
    AutopilotEngageState& ap = autopilot_engage;
    // The host's autopilot is not switched off here, since paddle B may still hold it; the callers
    // decide that.
    ap.ap_paddle_2 = 0;
    play_click(kCuePaddlesOff);
    send_host_event(kEventApPaddleOff);
    ap.ap_nav_selector = 0;
    ap.ap_lateral_capture = 0;
}

// ---------------------------------------------------------------- update rules
// The host's autopilot went off under the paddles: both drop, the holds go off, and the
// navigation selector follows a little later.
void host_dropped_autopilot() {
    AutopilotEngageState& ap = autopilot_engage;
    AutopilotPanelState& panel = autopilot_panel;
    // With both paddles up this click is played in addition to the next one, one for each paddle
    // that falls.
    if (ap.ap_paddle_1 != 0 && ap.ap_paddle_2 != 0) play_click(kCuePaddlesOff);
    play_click(kCuePaddlesOff);
    if (ap.ap_paddle_2 != 0) {
        ap.ap_paddle_2 = 0;
        send_host_event(kEventApPaddleOff);
    }
    ap.ap_paddle_1 = 0;
    key_hooks.ap_disconnect_flag = 1;
    ap.ap_lateral_capture = 0;
    ap.ap_glideslope_capture = 0;
    // Set after this update's countdown has already run, so the 7 is first decremented in the next
    // update and the selector returns on the seventh one from now.
    if (ap.ap_nav_selector != 0) panel.nav_reset_counter = kNavResetDelay;
    send_host_event(kEventHeadingSelectHold);
    send_host_event(kEventAltitudeHoldOff);
    send_host_event(kEventUnnamed65814);
    send_host_event(kEventUnnamed66116);
    send_host_event(kEventUnnamed65813);
    send_host_event(kEventNav1HoldOff);
}

void follow_host_autopilot() {
    AutopilotEngageState& ap = autopilot_engage;
    AutopilotPanelState& panel = autopilot_panel;
    if (engaged()) {
        // An answer from the host ends the wait early, so a drop that comes later is acted on in
        // the update that sees it.
        panel.engage_wait = 0;
    } else {
        // The autopilot is reported off, so the next engagement without a paddle may be
        // disconnected again.
        panel.disconnect_sent = 0;
        // Counted down before the drop test below, which therefore sees the new value.
        if (panel.engage_wait > 0) --panel.engage_wait;
    }
    if (panel.nav_reset_counter > 0 && --panel.nav_reset_counter == 0) {
        ap.ap_nav_selector = 0;
        play_click(kCueModeLeft);
    }
    const bool paddle = ap.ap_paddle_1 != 0 || ap.ap_paddle_2 != 0;
    if (!engaged() && paddle && panel.engage_wait == 0) host_dropped_autopilot();
    // Paddle 1 is the B system's: it drops with the selector away from B or the panel unpowered.
    const bool unpowered = electrical.panel_power_1_volts <= kSystemCueAbove &&
                           electrical.panel_power_2_volts <= kSystemCueAbove;
    if (ap.ap_paddle_1 != 0 && (ap.ap_system_selector != kSystemB || unpowered)) {
        ap.ap_paddle_1 = 0;
        play_click(kCuePaddlesOff);
    }
    // Comes after the paddle 1 rule, so losing the B system with paddle A down switches the
    // autopilot off in the same update. Engagements made elsewhere in the simulator, with no
    // paddle up, end here too.
    if (engaged() && ap.ap_paddle_1 == 0 && ap.ap_paddle_2 == 0 && panel.disconnect_sent == 0) disconnect();
}

void control_wheel_steering() {
    // Without panel power the references and cws_active stay as they were.
    if (!panel_any_power()) return;
    AutopilotEngageState& ap = autopilot_engage;
    AutopilotPanelState& panel = autopilot_panel;
    const int32_t input = mirrors.fsuipc_in_3328;
    const double pitch = host_value(HostVar::kUnnamed78);
    // The deadband is exclusive: an input of 99 counts as hands off, 100 as flying.
    const bool flying = std::abs(input) > kCwsInputDeadband;
    // The divisor is -4000, so a negative input raises the reference: at pitch 3 an input of -8000
    // gives 3 + 2 = 5 degrees. Once the wheel is released the reference keeps its last value.
    if (flying)
        panel.pitch_reference =
            std::clamp(pitch + input / kCwsInputPerDegree, -kCwsPitchLimit, kCwsPitchLimit);
    // Acts on the change alone, so the click sounds once when the pilot takes the wheel and once
    // when it is let go, and not at every update in between.
    if ((flying ? 1 : 0) != panel.cws_active) {
        panel.cws_active = flying ? 1 : 0;
        if (ap.ap_paddle_1 != 0 || ap.ap_paddle_2 != 0) play_click(flying ? kCueApClick1 : kCueApClick2);
    }
    // Recomputed at every powered update, wheel moved or not, from the gap between the kept
    // reference and the present pitch. A gap of 2 degrees gives -8000, and from 3 degrees on the
    // limit of 12000 holds. After a glideslope capture this must stay out, or it would overwrite
    // the descent rate set there.
    if (ap.ap_paddle_2 != 0 && ap.ap_glideslope_capture == 0)
        panel.vertical_reference =
            std::clamp(-(panel.pitch_reference - pitch) * kCwsVsPerDegree, -kCwsVsLimit, kCwsVsLimit);
}

void lateral_capture() {
    AutopilotEngageState& ap = autopilot_engage;
    const uint8_t sel = ap.ap_nav_selector;
    // This position needs no beam: the lateral capture is set outright, whatever the deviation and
    // signal are.
    if (sel == kNavManGs) {
        ap.ap_lateral_capture = 1;
        return;
    }
    // The capture latches. Once set, a later deviation outside the window does not clear it in
    // this rule; moving the navigation selector, lowering paddle A or a drop by the host does.
    if ((sel != kNavVorLoc && sel != kNavAutoApp) || ap.ap_lateral_capture != 0) return;
    // Deviation and validity must come from the same source, so both choices below hang on this
    // one flag.
    const bool gps = host_value(HostVar::kGpsDrivesNav1) != 0.0;
    const double deviation = gps ? host_value(HostVar::kGpsCrossTrack) * kGpsDeviationScale
                                 : host_value(HostVar::kNav1CourseDeviation);
    const bool valid =
        gps ? host_value(HostVar::kUnnamed851) != 0.0 : host_value(HostVar::kNav1Signal) != 0.0;
    if (deviation < -kLateralWindow || deviation > kLateralWindow || !valid) return;
    ap.ap_lateral_capture = 1;
    // A capture takes the heading selector to its middle position. The heading reference is taken
    // and the click played just when the selector really moves.
    if (ap.ap_heading_selector != kHeadingSel) {
        ap.ap_heading_selector = kHeadingSel;
        autopilot_panel.heading_reference = host_value(HostVar::kHeadingDegrees);
        play_click(kCueHeading);
    }
}

void glideslope_track() {
    AutopilotEngageState& ap = autopilot_engage;
    AutopilotPanelState& panel = autopilot_panel;
    const uint8_t sel = ap.ap_nav_selector;
    // lateral_capture has already run in this update, so both captures can be made in one pass;
    // without the lateral one the glideslope is not looked at.
    if (sel == kNavAutoApp && ap.ap_glideslope_capture == 0 && ap.ap_lateral_capture != 0) {
        const double deviation = host_value(HostVar::kGlideslopeDeviation);
        const bool alive = host_value(HostVar::kGlideslopeValid) == 1.0 &&
                           host_value(HostVar::kToFromGate) != 0.0 && kGlideslopeLow < deviation &&
                           deviation < kGlideslopeHigh;
        if (alive) {
            ap.ap_glideslope_capture = 1;
            // The altitude hold is released before the first descent rate goes out below, as the
            // two would work against each other.
            send_host_event(kEventAltitudeHoldOff);
            play_click(kCueAltOff);
            // A starting descent of 770 ft/min. control_wheel_steering leaves it alone from the
            // next update on, because the capture flag is now set.
            panel.vertical_reference = kGlideslopeStartVs;
        }
    }
    // Applied after the capture, so it limits the starting rate as well: with the selector at 0,
    // -770 becomes -200 before it is sent.
    if (ap.ap_pitch_selector == kPitchTurb)
        panel.vertical_reference =
            std::clamp(panel.vertical_reference, -kTurbulenceVsLimit, kTurbulenceVsLimit);
    // Position 3 counts as tracking without a capture flag and sends whatever the vertical
    // reference holds.
    const bool tracking = (sel == kNavAutoApp && ap.ap_glideslope_capture != 0) || sel == kNavManGs;
    if (!tracking) return;
    // One value serves all six events, and they go out at every update while tracking, not just on
    // a change.
    const int32_t reference = trunc_i32(panel.vertical_reference);
    send_signed(kEventAltitudeTargetSet, reference);
    send_signed(kEventGlideslopeTrack66103, reference);
    send_signed(kEventVerticalSpeedSet, reference);
    send_signed(kEventGlideslopeTrack66117, reference);
    send_signed(kEventGlideslopeTrack66102, reference);
    send_signed(kEventGlideslopeTrack66115, reference);
}

// The control wheel's vertical speed goes to the host, in whole hundreds of ft/min, when it
// changes, while paddle A's side flies without a capture or the altitude hold.
void send_cws_vertical_speed() {
    AutopilotEngageState& ap = autopilot_engage;
    AutopilotPanelState& panel = autopilot_panel;
    // The exclusions keep a single source of vertical speed: in the capture and in position 3
    // glideslope_track sends it, and in altitude hold the host flies the altitude.
    if (ap.ap_paddle_2 == 0 || ap.ap_glideslope_capture != 0 || ap.ap_nav_selector == kNavManGs ||
        ap.ap_pitch_selector == kPitchAltHold || !panel_any_power())
        return;
    const int32_t reference = truncate_to_hundred(panel.vertical_reference);
    // Compared after the rounding, so small wheel movements within the same hundred send nothing.
    if (reference == panel.vertical_reference_sent) return;
    panel.vertical_reference_sent = reference;
    send_signed(kEventVerticalSpeedSet, reference);
}

}  // namespace

void ap_pre_install() {
    // Read directly from the host, because no update has run yet and this variable is not in
    // kApVars.
    const bool on = refresh_host_value(HostVar::kAutopilotEngaged) != 0.0;
    const AutopilotEngageState& ap = autopilot_engage;
    if (on && ap.ap_paddle_1 == 0 && ap.ap_paddle_2 == 0) {
        send_host_event(kEventAutopilotOff);
        key_hooks.ap_disconnect_flag = 1;
        // Keeps the first updates from repeating the event while air.ap_engaged still reads
        // engaged. Unlike disconnect(), this start-up path plays no warning.
        autopilot_panel.disconnect_sent = 1;
    }
}

void ap_update() {
    // Must come first: the rules below read the host variables through host_value, which returns
    // what was refreshed here.
    refresh_host_values<kApVars>();
    // Runs ahead of the steering rules so that they see paddles already corrected for a drop by
    // the host or a loss of power.
    follow_host_autopilot();
    control_wheel_steering();
    lateral_capture();
    glideslope_track();
    send_cws_vertical_speed();
}

namespace {

void ap_callback(gauge::GaugeHeader*, int32_t service, uintptr_t) {
    if (service == gauge::kPreInstall) ap_pre_install();
    if (service == gauge::kPreUpdate) ap_update();
}

// ---------------------------------------------------------------- mouse
int32_t paddle_a(const gauge::PixPoint*, uint32_t event) {
    if (event != gauge::kMouseLeftSingle) return 0;
    AutopilotEngageState& ap = autopilot_engage;
    // Taken whether the paddle goes up or down.
    retake_references();
    if (ap.ap_paddle_2 == 0) {
        ap.ap_paddle_2 = 1;
        play_click(kCuePaddleOn);
        engage_if_needed();
        return 0;
    }
    paddle_2_off();
    // Lowering A disconnects just when B is down as well; otherwise B keeps the autopilot engaged.
    if (ap.ap_paddle_1 == 0 && engaged()) disconnect();
    return 0;
}

int32_t paddle_ab(const gauge::PixPoint*, uint32_t event) {
    if (event != gauge::kMouseLeftSingle) return 0;
    AutopilotEngageState& ap = autopilot_engage;
    retake_references();
    // Paddle B alone decides the direction. With B up both go down; with B down both go up, even
    // if A was up already.
    if (ap.ap_paddle_1 != 0) {
        ap.ap_paddle_1 = 0;
        if (ap.ap_paddle_2 != 0)
            paddle_2_off();
        else
            play_click(kCuePaddlesOff);
        if (engaged()) disconnect();
        return 0;
    }
    if (ap.ap_paddle_2 == 0) play_click(kCuePaddleOn);
    // The system selector is not asked here. If it is away from B, follow_host_autopilot drops
    // paddle 1 again at the next update and A stays up.
    ap.ap_paddle_1 = 1;
    ap.ap_paddle_2 = 1;
    engage_if_needed();
    return 0;
}

int32_t paddle_b(const gauge::PixPoint*, uint32_t event) {
    if (event != gauge::kMouseLeftSingle) return 0;
    AutopilotEngageState& ap = autopilot_engage;
    // Paddle B cannot be moved unless the system selector stands at B.
    if (ap.ap_system_selector != kSystemB) return 0;
    retake_references();
    if (ap.ap_paddle_1 == 0) {
        ap.ap_paddle_1 = 1;
        play_click(kCuePaddleOn);
        // With A up the autopilot is already engaged or being waited for, so no second event goes
        // out and the running wait is not restarted; clearing the warning is enough.
        if (ap.ap_paddle_2 == 0)
            engage_if_needed();
        else
            key_hooks.ap_disconnect_flag = 0;
        return 0;
    }
    ap.ap_paddle_1 = 0;
    play_click(kCuePaddlesOff);
    if (ap.ap_paddle_2 == 0 && engaged()) disconnect();
    return 0;
}

void pitch_step(int32_t delta, const char* cue) {
    AutopilotEngageState& ap = autopilot_engage;
    // A click that does not move the selector ends here, with no sound, event or new reference.
    if (!step_selector<uint8_t>(ap.ap_pitch_selector, delta, 0, kPitchAltHold)) return;
    play_click(cue);
    retake_references();
    if (ap.ap_pitch_selector == kPitchAltHold) {
        // The target goes out before the hold is switched on, so that the hold begins at the
        // present altitude.
        send_signed(kEventAltitudeTargetSet, trunc_i32(host_value(HostVar::kAltitudeFeet)));
        send_host_event(kEventAltitudeHoldOn);
    } else {
        send_host_event(kEventAltitudeTargetSet, 0);
    }
}
int32_t pitch_down(const gauge::PixPoint*, uint32_t event) {
    if (event == gauge::kMouseLeftSingle) pitch_step(-1, kCueAltOff);
    return 0;
}
int32_t pitch_up(const gauge::PixPoint*, uint32_t event) {
    if (event == gauge::kMouseLeftSingle) pitch_step(1, kCueAltOn);
    return 0;
}

void heading_step(int32_t delta) {
    AutopilotEngageState& ap = autopilot_engage;
    if (!step_selector<uint8_t>(ap.ap_heading_selector, delta, 0, kHeadingCoupled)) return;
    play_click(kCueHeading);
    if (ap.ap_heading_selector == kHeadingCoupled) {
        send_host_event(kEventLnavCoupled);
        return;
    }
    send_host_event(kEventHeadingSelectHold);
    // Positions 0 and 1 both take the present heading as reference; the coupled position returned
    // above and leaves the reference alone.
    autopilot_panel.heading_reference = host_value(HostVar::kHeadingDegrees);
}
int32_t heading_down(const gauge::PixPoint*, uint32_t event) {
    if (event == gauge::kMouseLeftSingle) heading_step(-1);
    return 0;
}
int32_t heading_up(const gauge::PixPoint*, uint32_t event) {
    if (event == gauge::kMouseLeftSingle) heading_step(1);
    return 0;
}

void nav_step(int32_t delta, const char* cue) {
    AutopilotEngageState& ap = autopilot_engage;
    if (!step_selector<uint8_t>(ap.ap_nav_selector, delta, 0, kNavManGs)) return;
    play_click(cue);
    // Captures belong to the mode they were made in, so every real move drops them and the next
    // update has to capture afresh for the new position.
    ap.ap_lateral_capture = 0;
    ap.ap_glideslope_capture = 0;
}
int32_t nav_left(const gauge::PixPoint*, uint32_t event) {
    if (event == gauge::kMouseLeftSingle) nav_step(-1, kCueModeLeft);
    return 0;
}
int32_t nav_right(const gauge::PixPoint*, uint32_t event) {
    if (event == gauge::kMouseLeftSingle) nav_step(1, kCueModeRight);
    return 0;
}

void system_step(int32_t delta) {
    if (!step_selector<uint8_t>(autopilot_engage.ap_system_selector, delta, 0, 2)) return;
    // The selector moves without power too; just its sound needs one of the two buses above the
    // limit. Leaving B also lowers paddle 1 at the next update.
    if (electrical.panel_power_1_volts > kSystemCueAbove || electrical.panel_power_2_volts > kSystemCueAbove)
        play_click(kCueSystem);
}
int32_t system_left(const gauge::PixPoint*, uint32_t event) {
    if (event == gauge::kMouseLeftSingle) system_step(-1);
    return 0;
}
int32_t system_right(const gauge::PixPoint*, uint32_t event) {
    if (event == gauge::kMouseLeftSingle) system_step(1);
    return 0;
}

// ---------------------------------------------------------------- tables
constexpr uint32_t kT = gauge::kImageTransparent;
constexpr auto kFunc = gauge::MouseRectType::ChildFunc;
constexpr uint32_t kL = gauge::kMouseLeftSingle;
constexpr uint32_t kDown = gauge::kCursorDownArrow;
constexpr uint32_t kUp = gauge::kCursorUpArrow;
constexpr uint32_t kHand = gauge::kCursorHand;

double paddle_a_icon(gauge::Element*) {
    return autopilot_engage.ap_paddle_2 != 0 ? 1.0 : 0.0;
}
double paddle_b_icon(gauge::Element*) {
    return autopilot_engage.ap_paddle_1 != 0 ? 1.0 : 0.0;
}
double heading_icon(gauge::Element*) {
    return autopilot_engage.ap_heading_selector;
}
double nav_icon(gauge::Element*) {
    return autopilot_engage.ap_nav_selector;
}
double pitch_icon(gauge::Element*) {
    return autopilot_engage.ap_pitch_selector;
}
double system_icon(gauge::Element*) {
    return autopilot_engage.ap_system_selector;
}

// The elements are written from last to first, because each child list needs the address of the
// element after it. From the face the chain runs paddle A, paddle B, heading, navigation, pitch,
// system, which is the order of ApElement.
gauge::IconElement system_selector = {
    {gauge::ElementKind::Icon, kT, 117, 20, nullptr, system_icon, 0.0}, 1415, 3};
gauge::Element* const after_pitch_selector[] = {&system_selector.base, nullptr};
gauge::IconElement pitch_selector = {
    {gauge::ElementKind::Icon, kT, 320, 29, after_pitch_selector, pitch_icon, 0.0}, 1395, 3};
gauge::Element* const after_nav_selector[] = {&pitch_selector.base, nullptr};
gauge::IconElement nav_selector = {
    {gauge::ElementKind::Icon, kT, 33, 32, after_nav_selector, nav_icon, 0.0}, 1408, 5};
gauge::Element* const after_heading_selector[] = {&nav_selector.base, nullptr};
gauge::IconElement heading_selector = {
    {gauge::ElementKind::Icon, kT, 121, 71, after_heading_selector, heading_icon, 0.0}, 1420, 3};
gauge::Element* const after_paddle_b[] = {&heading_selector.base, nullptr};
gauge::IconElement paddle_b_element = {
    {gauge::ElementKind::Icon, kT, 270, 25, after_paddle_b, paddle_b_icon, 0.0}, 1404, 2};
gauge::Element* const after_paddle_a[] = {&paddle_b_element.base, nullptr};
gauge::IconElement paddle_a_element = {
    {gauge::ElementKind::Icon, kT, 194, 25, after_paddle_a, paddle_a_icon, 0.0}, 1400, 2};
gauge::Element* const after_ap_face[] = {&paddle_a_element.base, nullptr};
gauge::StaticImageElement ap_face = {{gauge::ElementKind::StaticImage, 0, 0, 0, after_ap_face, nullptr, 0.0},
                                     1392};

// The rows follow ApMouse. The AB area fills the gap between the paddles: A covers x 194 to 231,
// AB 232 to 269, and B starts at 270.
const gauge::MouseRect kApMouse[] = {
    {kFunc, 194, 25, 38, 106, kHand, nullptr, kL, paddle_a, 0},
    {kFunc, 232, 25, 38, 106, kHand, nullptr, kL, paddle_ab, 0},
    {kFunc, 270, 25, 38, 106, kHand, nullptr, kL, paddle_b, 0},
    {kFunc, 320, 29, 33, 86, kDown, nullptr, kL, pitch_down, 0},
    {kFunc, 353, 29, 33, 86, kUp, nullptr, kL, pitch_up, 0},
    {kFunc, 121, 71, 46, 23, kHand, nullptr, kL, heading_down, 0},
    {kFunc, 121, 112, 46, 23, kHand, nullptr, kL, heading_up, 0},
    {kFunc, 33, 32, 33, 86, kDown, nullptr, kL, nav_left, 0},
    {kFunc, 66, 32, 33, 86, kUp, nullptr, kL, nav_right, 0},
    {kFunc, 117, 20, 27, 49, kDown, nullptr, kL, system_left, 0},
    {kFunc, 144, 20, 27, 49, kUp, nullptr, kL, system_right, 0},
    {gauge::MouseRectType::End, 0, 0, 0, 0, gauge::kCursorNone, nullptr, 0, nullptr, 0},
};

}  // namespace

gauge::GaugeHeader ap_gauge = {gauge::kGaugeHeaderVersion,
                               "ap",
                               &ap_face.base,
                               kApMouse,
                               ap_callback,
                               kApWidth,
                               kApHeight,
                               nullptr,
                               nullptr};

}  // namespace jet

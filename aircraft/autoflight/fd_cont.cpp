// The flight director controller `fd_cont`, the go-around button `toggle_go_around` and the yaw
// damper indicator `yaw_damp_ind`.
#include "aircraft/autoflight/autopilot_panel.h"
#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/convert.h"
#include "aircraft/core/host_link.h"
#include "aircraft/engine_panels/lamps.h"
#include "aircraft/engine_panels/window_toggles.h"

namespace jet {

// Three cockpit gauges share the state structs of the aircraft: a flight director panel, a
// go-around button and an indicator whose needle follows one host value. Mouse handlers change
// `flight_director`, `autopilot_panel`, `sp177` and `pdcs` directly, and the icon and needle
// functions read some of that state back at drawing time, so no handler redraws anything itself.
// The pre-update callbacks refresh host values and drop altitude hold when its supply is gone. The
// go-around button also reaches outside this group: it writes to the host and can put the
// performance computer on its go-around page.
AutopilotPanelState autopilot_panel;

namespace {

constexpr double kFineStep = 0.1;
constexpr double kCoarseStep = 1.0;
constexpr uint16_t kGoAroundCaptureMode = 5;
// The capture mode 5 lies inside this range, so the button works before, in and after it.
constexpr uint16_t kFirstGoAroundMode = 4;  // modes 4..6 take the go-around button
// These three repeat numbers that pdcs.h names kPdcsGoAroundEngaged, kPdcsShownPage and
// kPdcsLimitPage; a change there has to be made here as well.
constexpr int kPdcsGoAroundWord = 74;
constexpr int kPdcsPageWord = 75;
constexpr int32_t kPdcsGoAroundPage = 22;

// Clears only the switch. The stored hold altitude stays and is overwritten the next time hold is
// engaged.
void alt_hold_off() {
    flight_director.fd_alt_hold = 0;
}

}  // namespace

// The limit is tested before the step is added and the result is not clamped, so a command just
// under a high limit still gets a whole step. Fine and coarse steps have limits of their own
// because their steps differ in size, 0.1 against 1.0. At or past the limit the command comes back
// unchanged.
double step_pitch_command(double command, bool up, bool fine) {
    if (up) {
        if (fine) return command < kPitchCommandFineHigh ? command + kFineStep : command;
        return command < kPitchCommandCoarseHigh ? command + kCoarseStep : command;
    }
    if (fine) return command > kPitchCommandFineLow ? command - kFineStep : command;
    return command > kPitchCommandCoarseLow ? command - kCoarseStep : command;
}

void fd_cont_update() {
    FlightDirectorState& fd = flight_director;
    const double supply = refresh_host_value(HostVar::kAnnunciatorSupply);
    refresh_host_value(HostVar::kAltitudeFeet);
    // The armed flag is copied before the supply test below, so when the supply fails it still
    // reads 1 for this update and falls to 0 on the next one.
    fd.fd_alt_hold_armed = fd.fd_alt_hold != 0 ? 1 : 0;
    if (supply == 0.0 && fd.fd_alt_hold != 0) {
        // The switch is held on by the annunciator supply: it drops with a click whatever the sound
        // setting says.
        play_click_ungated(kCueToggleLight);
        alt_hold_off();
    }
}

namespace {

// Runs the update on the pre-update service alone; other services pass through without effect.
void fd_cont_callback(gauge::GaugeHeader*, int32_t service, uintptr_t) {
    if (service == gauge::kPreUpdate) fd_cont_update();
}

// The left button steps by 1.0 and the right button by 0.1. Other events, such as a release, are
// ignored, so one press gives one step unless the host repeats it.
int32_t pitch_click(uint32_t event, bool up) {
    if (event != gauge::kMouseLeftSingle && event != gauge::kMouseRightSingle) return 0;
    double& command = flight_director.fd_pitch_command;
    command = step_pitch_command(command, up, event == gauge::kMouseRightSingle);
    return 0;
}
int32_t pitch_down(const gauge::PixPoint*, uint32_t event) {
    return pitch_click(event, false);
}
int32_t pitch_up(const gauge::PixPoint*, uint32_t event) {
    return pitch_click(event, true);
}

int32_t mode_left(const gauge::PixPoint*, uint32_t event) {
    if (event != gauge::kMouseLeftSingle) return 0;
    FlightDirectorState& fd = flight_director;
    // At position 0 the knob cannot go lower, so the go-around flag is left as it is there.
    if (fd.fd_mode_selector != 0) fd.go_around_flag = 0;
    // Tested on the position before the step: leaving the lowest mode that permits altitude hold
    // downwards must drop the hold, since `alt_hold_click` refuses it below that mode.
    if (fd.fd_mode_selector <= kFdAltHoldLowestMode) {
        play_click(kCueToggleLight);
        alt_hold_off();
    }
    // Captures belong to the mode being left, so they are cleared even when the knob is at its
    // stop and does not move.
    fd.fd_nav_capture = 0;
    fd.fd_vertical_capture = 0;
    autopilot_panel.fd_go_around_capture = 0;
    if (step_selector<uint16_t>(fd.fd_mode_selector, -1, 0, kFdModeHighest)) play_click(kCueRotaryClick);
    return 0;
}

int32_t mode_right(const gauge::PixPoint*, uint32_t event) {
    if (event != gauge::kMouseLeftSingle) return 0;
    FlightDirectorState& fd = flight_director;
    fd.go_around_flag = 0;
    fd.fd_nav_capture = 0;
    fd.fd_vertical_capture = 0;
    // This also reads the position before the step: turning from 5 to 6 sets the capture, while 4
    // to 5 clears it.
    autopilot_panel.fd_go_around_capture = fd.fd_mode_selector == kGoAroundCaptureMode ? 1 : 0;
    if (step_selector<uint16_t>(fd.fd_mode_selector, 1, 0, kFdModeHighest)) play_click(kCueRotaryClick);
    return 0;
}

// A click with hold on releases it. With hold off it engages only at kFdAltHoldLowestMode or
// above; in a lower mode the switch clicks and stays off.
int32_t alt_hold_click(const gauge::PixPoint*, uint32_t event) {
    if (event != gauge::kMouseLeftSingle) return 0;
    FlightDirectorState& fd = flight_director;
    play_click(kCueToggleLight);
    if (fd.fd_alt_hold != 0 || fd.fd_mode_selector < kFdAltHoldLowestMode) {
        alt_hold_off();
    } else {
        fd.fd_alt_hold = 1;
        // The altitude is refreshed at the click, so the hold takes the present value in whole
        // feet, its fraction cut off: 10000.8 is held as 10000.
        fd.fd_alt_hold_altitude = trunc_i32(refresh_host_value(HostVar::kAltitudeFeet));
    }
    return 0;
}

}  // namespace

// Flips the go-around flag if the mode or the installed SP-177 permits it, then acts on the flag
// as it stands after the flip. A click that turns the flag off therefore sends no speed event and
// leaves the performance computer's words alone.
int32_t toggle_go_around_click(const gauge::PixPoint*, uint32_t event) {
    if (event != gauge::kMouseLeftSingle) return 0;
    FlightDirectorState& fd = flight_director;
    const double airspeed = refresh_host_value(HostVar::kUnnamed116);
    if (fd.fd_mode_selector >= kFirstGoAroundMode || sp177.sp177_installed != 0)
        toggle_switch(fd.go_around_flag);
    // The variable is a 32-bit integer because the write takes its size from it: four bytes at
    // each offset, which makes the two writes adjacent. They are queued until the exchange, and
    // they go out on each left click, whether or not the flag flipped.
    const int32_t zero = 0;
    fsuipc_write(0x07FC, zero);
    fsuipc_write(0x0800, zero);
    fsuipc_exchange();
    const bool flag = fd.go_around_flag != 0;
    // The speed is sent only in the air and below kGoAroundSpeed, so the button raises a low speed
    // target and is not used to slow a faster aircraft.
    if (host_value(HostVar::kOnGround) == 0.0 && airspeed < kGoAroundSpeed && flag)
        send_host_event(kEventGoAroundSpeed, static_cast<uint32_t>(kGoAroundSpeed));
    if (sp177.autothrottle_arm != 0 && sp177.sp177_epr_autothrottle == 0 && flag) {
        // Showing this page makes the computer's next pass work out the go-around EPR, and the
        // engaged word lets that result become both engine targets. The mode word is left alone,
        // which works because the go-around step there tests the page.
        pdcs.pdcs_state[kPdcsPageWord] = kPdcsGoAroundPage;
        pdcs.pdcs_state[kPdcsGoAroundWord] = 1;
        sp177.sp177_epr_request = 1.0;
    }
    return 0;
}

namespace {

void yaw_damp_callback(gauge::GaugeHeader*, int32_t service, uintptr_t) {
    // `yaw_needle` reads the stored value without refreshing it, so the needle depends on this
    // refresh.
    if (service == gauge::kPreUpdate) refresh_host_value(HostVar::kUnnamed78);
}

// ---------------------------------------------------------------- tables
constexpr uint32_t kT = gauge::kImageTransparent;
constexpr auto kFunc = gauge::MouseRectType::ChildFunc;
constexpr uint32_t kKnob = gauge::kMouseLeftSingle | gauge::kMouseRightSingle | gauge::kMouseRepeat;
// Pins the combined mask to the bits the host expects, so a changed constant stops the build.
static_assert(kKnob == 0xA0200000u);
constexpr gauge::MouseRect kEnd = {gauge::MouseRectType::End, 0,       0, 0,       0,
                                   gauge::kCursorNone,        nullptr, 0, nullptr, 0};

double mode_icon(gauge::Element*) {
    return flight_director.fd_mode_selector;
}
double alt_hold_icon(gauge::Element*) {
    return flight_director.fd_alt_hold != 0 ? 1.0 : 0.0;
}
double pitch_needle(gauge::Element*) {
    return flight_director.fd_pitch_command;
}

// The pitch command needles turn about the pitch knob: -10 degrees 100 degrees left of the top,
// +15 100 degrees right of it (8 degrees a step), on a 30-pixel radius.
constexpr int32_t kPitchPivotX = 143;
constexpr int32_t kPitchPivotY = 56;
// The scale covers 25 units in 200 degrees, with its middle at (-10 + 15) / 2 = 2.5 pointing
// straight up.
constexpr gauge::NeedlePoint kPitchScale[] = {
    {-10.0, kPitchPivotX - 30, kPitchPivotY + 5},
    {2.5, kPitchPivotX, kPitchPivotY - 30},
    {15.0, kPitchPivotX + 30, kPitchPivotY + 5},
};

// Elements are defined last to first, because each list holds the address of an element that must
// already exist. Read upwards, the chain runs from the face through the left needle, the right
// needle and the hold switch to this icon. Each list ends with a null pointer.
gauge::IconElement mode_selector = {{gauge::ElementKind::Icon, kT, 12, 28, nullptr, mode_icon, 0.0}, 1360, 7};
gauge::Element* const after_alt_hold[] = {&mode_selector.base, nullptr};
gauge::IconElement alt_hold_switch = {
    {gauge::ElementKind::Icon, kT, 84, 20, after_alt_hold, alt_hold_icon, 0.0}, 1356, 2};
gauge::Element* const after_right_needle[] = {&alt_hold_switch.base, nullptr};
gauge::NeedleElement right_needle = {
    {gauge::ElementKind::Needle, kT, kPitchPivotX, kPitchPivotY, after_right_needle, pitch_needle, 0.0},
    1353,
    3,
    24,
    kPitchScale,
    3};
gauge::Element* const after_left_needle[] = {&right_needle.base, nullptr};
gauge::NeedleElement left_needle = {
    {gauge::ElementKind::Needle, kT, kPitchPivotX, kPitchPivotY, after_left_needle, pitch_needle, 0.0},
    1347,
    3,
    24,
    kPitchScale,
    3};
gauge::Element* const after_fd_face[] = {&left_needle.base, nullptr};
gauge::StaticImageElement fd_face = {{gauge::ElementKind::StaticImage, 0, 0, 0, after_fd_face, nullptr, 0.0},
                                     1344};

// Each knob is split into two areas that meet at its centre. The pitch knob has 113..143 for down
// and 143..173 for up, meeting at kPitchPivotX; the mode knob meets at 40.
const gauge::MouseRect kFdContMouse[] = {
    {kFunc, 113, 25, 30, 63, gauge::kCursorDownArrow, nullptr, kKnob, pitch_down, 0},
    {kFunc, 143, 25, 30, 63, gauge::kCursorUpArrow, nullptr, kKnob, pitch_up, 0},
    {kFunc, 10, 25, 30, 63, gauge::kCursorDownArrow, nullptr, gauge::kMouseLeftSingle, mode_left, 0},
    {kFunc, 40, 25, 30, 63, gauge::kCursorUpArrow, nullptr, gauge::kMouseLeftSingle, mode_right, 0},
    {kFunc, 82, 18, 25, 33, gauge::kCursorHand, nullptr, gauge::kMouseLeftSingle, alt_hold_click, 0},
    kEnd,
};

gauge::StaticImageElement go_around_picture = {
    {gauge::ElementKind::StaticImage, gauge::kImageLuminous, 0, 0, nullptr, nullptr, 0.0}, 4030};
const gauge::MouseRect kGoAroundMouse[] = {
    {kFunc, 0, 0, kWindowToggleSize, kWindowToggleSize, gauge::kCursorHand, nullptr, gauge::kMouseLeftSingle,
     toggle_go_around_click, 0},
    kEnd,
};

double yaw_needle(gauge::Element*) {
    return host_value(HostVar::kUnnamed78);
}
// The needle stands up at 0 and swings 45 degrees either way at +-10.
constexpr int32_t kYawPivotX = 40;
constexpr int32_t kYawPivotY = 62;
// The diagonal points keep the needle's length: 28 across and 28 up is about 39.6 pixels, against
// 40 at the top.
constexpr gauge::NeedlePoint kYawScale[] = {
    {-10.0, kYawPivotX - 28, kYawPivotY - 28},
    {0.0, kYawPivotX, kYawPivotY - 40},
    {10.0, kYawPivotX + 28, kYawPivotY - 28},
};
gauge::NeedleElement yaw_needle_element = {
    {gauge::ElementKind::Needle, kT, kYawPivotX, kYawPivotY, nullptr, yaw_needle, 0.0},
    1481,
    2,
    40,
    kYawScale,
    3};
gauge::Element* const after_yaw_face[] = {&yaw_needle_element.base, nullptr};
gauge::StaticImageElement yaw_face = {
    {gauge::ElementKind::StaticImage, 0, 0, 0, after_yaw_face, nullptr, 0.0}, 1480};

}  // namespace

gauge::GaugeHeader fd_cont_gauge = {gauge::kGaugeHeaderVersion,
                                    "fd_cont",
                                    &fd_face.base,
                                    kFdContMouse,
                                    fd_cont_callback,
                                    kFdContWidth,
                                    kFdContHeight,
                                    nullptr,
                                    nullptr};
// There is no callback, as the picture never changes and the click handler refreshes the airspeed
// for itself.
gauge::GaugeHeader toggle_go_around_gauge = {gauge::kGaugeHeaderVersion,
                                             "toggle_go_around",
                                             &go_around_picture.base,
                                             kGoAroundMouse,
                                             nullptr,
                                             kWindowToggleSize,
                                             kWindowToggleSize,
                                             nullptr,
                                             nullptr};
gauge::GaugeHeader yaw_damp_ind_gauge = {gauge::kGaugeHeaderVersion,
                                         "yaw_damp_ind",
                                         &yaw_face.base,
                                         nullptr,
                                         yaw_damp_callback,
                                         kYawDampWidth,
                                         kYawDampHeight,
                                         nullptr,
                                         nullptr};

}  // namespace jet

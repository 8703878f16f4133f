// The navigation source selector `gps_switch`: a lit push button that takes the HSI from the radio
// to the ISG, the INS or the host's GPS and back, coupling and uncoupling the INS as it goes.
#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/host_link.h"
#include "aircraft/core/module.h"
#include "aircraft/engine_panels/lamps.h"
#include "aircraft/flight_instruments/hsi.h"

namespace jet {

namespace {

// The gauge's own element chain, resolved once and kept until the index changes.
ElementChain gps_switch_chain;

constexpr uint32_t kBitmapBackground = 5120;
constexpr uint32_t kBitmapLampFirst = 5121;  // dark (DIM), dark (BRIGHT), lit dim, lit bright, test
constexpr int32_t kLampImages = 5;

void toggle_gps_drives_nav1() {
    send_host_event(kEventGpsDrivesNav1Toggle);
}

}  // namespace

void select_next_nav_source() {
    // Without the autopilot controller the selector posts the INS requests itself; with it on the
    // panel the controller posts its own.
    const bool own_requests = sp177.sp177_installed == 0;
    if (own_requests) flight_director.fd_nav_capture = 0;

    if (nav_source.nav_source_isg != 0) {
        nav_source.nav_source_isg = 0;
    } else if (nav_source.nav_source_ins != 0) {
        nav_source.nav_source_ins = 0;
        if (own_requests) {
            ins_request_steering(0, 0);
            ins_request_coupling(0, 0);
        }
    } else if (host_value(HostVar::kGpsDrivesNav1) != 0) {
        toggle_gps_drives_nav1();
    } else if (nav_source.isg_available != 0) {
        nav_source.nav_source_isg = 1;
    } else if (ins_unit_present(0) != 0) {
        nav_source.nav_source_ins = 1;
        if (own_requests && nav_source.ins_data_valid != 0) {
            ins_request_steering(0, 1);
            ins_request_coupling(0, 1);
        }
    } else {
        toggle_gps_drives_nav1();
    }
}

void gps_switch_gauge_callback(gauge::GaugeHeader* gauge, int32_t service, uintptr_t) {
    if (service != gauge::kPreDraw) return;
    refresh_host_value(HostVar::kGpsDrivesNav1);
    if (gauge != nullptr)
        show_element_when(element_chain(gps_switch_chain, gauge->elements), kGpsSwitchLamp, panel_powered());
}

int32_t gps_switch_press(const gauge::PixPoint*, uint32_t event) {
    if (event != gauge::kMouseLeftSingle) return 0;
    play_click_ungated(kCueToggleLight);
    select_next_nav_source();
    return 0;
}

double gps_switch_lamp(gauge::Element*) {
    const bool lit = nav_source.nav_source_ins != 0 || nav_source.nav_source_isg != 0 ||
                     host_value(HostVar::kGpsDrivesNav1) != 0;
    switch (display_gates.lamp_mode) {
        case kLampModeDim:
            return lit ? 2 : 0;
        case kLampModeBright:
            return lit ? 3 : 1;
        default:
            return 4;
    }
}

namespace {

gauge::IconElement lamp = {
    {gauge::ElementKind::Icon, gauge::kImageTransparent, 2, 2, nullptr, gps_switch_lamp, 0.0},
    kBitmapLampFirst,
    kLampImages,
};
gauge::Element* const after_background[] = {&lamp.base, nullptr};
gauge::StaticImageElement background = {
    {gauge::ElementKind::StaticImage, 0, 0, 0, after_background, nullptr, 0.0}, kBitmapBackground};

const gauge::MouseRect kMouse[] = {
    {gauge::MouseRectType::ChildFunc, 0, 0, kGpsSwitchSize, kGpsSwitchSize, gauge::kCursorHand, nullptr,
     gauge::kMouseLeftSingle, gps_switch_press, 0},
    {gauge::MouseRectType::End, 0, 0, 0, 0, gauge::kCursorNone, nullptr, 0, nullptr, 0},
};

}  // namespace

gauge::GaugeHeader gps_switch_gauge = {
    gauge::kGaugeHeaderVersion,
    "gps_switch",
    &background.base,
    kMouse,
    gps_switch_gauge_callback,
    kGpsSwitchSize,
    kGpsSwitchSize,
    nullptr,
    nullptr,
};

}  // namespace jet

// The speed brake lights `sb_lights` (flap_gear.h): SPEED BRAKE ARMED and DO NOT ARM, the two
// conditions the speed brake model acts on (deploy now on landing, stow when a thrust lever is
// advanced on the ground), and the click that arms or stows the speed brake.
#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/host_link.h"
#include "aircraft/engine_panels/flap_gear.h"
#include "aircraft/engine_panels/lamps.h"

namespace jet {
namespace {

// conditions() and armed_dims() take their host variables from this list, which the callback
// refreshes before it calls them; a variable newly read there has to be added here too.
constexpr HostVar kRefreshed[] = {
    HostVar::kSpoilerDeflection, HostVar::kUnnamed324,       HostVar::kUnnamed745, HostVar::kThrottle1Lever,
    HostVar::kThrottle2Lever,    HostVar::kSpoilersPosition, HostVar::kOnGround,
};

constexpr uint8_t kLandingCounterBelow = 54;  // autobrake_counter: on the ground, or just lifted off
constexpr double kIdleThrustLever = 1000.0;
constexpr double kAdvancedThrustLever = 8192.0;
constexpr double kDeploySpeedAbove = 60.0;  // knots over the ground
// Has to stay equal to kSpeedBrakeMarkerReady in throttles.cpp: a right click on the speed brake
// strip arms by the same rule as the click here.
constexpr uint8_t kMarkerReady = 36;

// The comparison is exact: 5 and 20 pick the dim copy of ARMED, and any other value, 10 for
// instance, picks the bright one.
bool armed_dims() {
    const double value = host_value(HostVar::kUnnamed745);
    return value == 5.0 || value == 20.0;
}

void conditions() {
    SpeedBrakeState& sb = speed_brake;
    const double lever_1 = host_value(HostVar::kThrottle1Lever);
    const double lever_2 = host_value(HostVar::kThrottle2Lever);
    // Worked out anew on each call. Armed and enabled, with a counter of 10, levers at 0 and 900
    // and 75 knots, it is 1; at exactly 60 knots, or with one lever at 1001, it is 0.
    sb.speed_brake_deploy_ready = frame.autobrake_counter < kLandingCounterBelow &&
                                          lever_1 <= kIdleThrustLever && lever_2 <= kIdleThrustLever &&
                                          sb.speed_brake_armed != 0 && sb.speed_brake_auto_enable != 0 &&
                                          air.ground_speed_kt > kDeploySpeedAbove
                                      ? 1
                                      : 0;
    if (host_value(HostVar::kOnGround) != 0.0 && host_value(HostVar::kSpoilersPosition) != 0.0 &&
        (lever_1 > kAdvancedThrustLever || lever_2 > kAdvancedThrustLever)) {
        // The request is raised here and not cleared in this file. Stowing needs one lever above
        // 8192 while deploying needs both at 1000 or less, so the two cannot hold together.
        sb.speed_brake_stow_request = 1;
        sb.speed_brake_deploy_ready = 0;
    }
}

// The lights have no power test of their own: ARMED follows the flag, dimmed by host variable 745.
// The gauge's own element chain, resolved once for its pre-draws.
ElementChain sb_lights_chain;

void lights(ElementList first) {
    const bool test = display_gates.lamp_mode == kLampModeTest;
    if (test && display_gates.lamp_test == 0) {
        // Test mode with lamp_test at 0 blanks all four copies, even ARMED while the speed brake
        // is armed; the return keeps the lines below from lighting them again.
        for (int32_t n : {kArmedBright, kArmedDim, kDoNotArmDim, kDoNotArmBright}) hide_element(first, n);
        return;
    }
    const bool armed_lit = test || speed_brake.speed_brake_armed != 0;
    // Both copies lie at the same spot, so the opposite armed_dims() conditions let at most one of
    // them show.
    show_element_when(first, kArmedDim, armed_lit && armed_dims());
    show_element_when(first, kArmedBright, armed_lit && !armed_dims());
    hide_element(first, kDoNotArmDim);
    show_element_when(first, kDoNotArmBright, test);
}

// The click does not set the armed flag itself. With the lever at 0 and the marker ready it raises
// a request; failing that, it puts the lever of an armed speed brake back to 0.
int32_t arm_box(const gauge::PixPoint*, uint32_t event) {
    if (event != gauge::kMouseLeftSingle) return 0;
    SpeedBrakeState& sb = speed_brake;
    if (sb.speed_brake_lever == 0.0 && sb.speed_brake_marker == kMarkerReady) {
        sb.speed_brake_arm_request = 1;
    } else if (sb.speed_brake_armed != 0) {
        sb.speed_brake_lever = 0.0;
    }
    return 0;
}

constexpr uint32_t kBackgroundBitmap = 4330;
constexpr uint32_t kArmedBrightBitmap = 4331;
constexpr uint32_t kArmedDimBitmap = 4332;
constexpr uint32_t kDoNotArmDimBitmap = 4333;
constexpr uint32_t kDoNotArmBrightBitmap = 4334;
constexpr uint32_t kLampFlags = gauge::kImageHidden;

gauge::StaticImageElement do_not_arm_bright = {
    {gauge::ElementKind::StaticImage, kLampFlags | gauge::kImageBright, 0, 0, nullptr, nullptr, 0.0},
    kDoNotArmBrightBitmap};
gauge::Element* const after_do_not_arm_dim[] = {&do_not_arm_bright.base, nullptr};
gauge::StaticImageElement do_not_arm_dim = {
    {gauge::ElementKind::StaticImage, kLampFlags, 0, 0, after_do_not_arm_dim, nullptr, 0.0},
    kDoNotArmDimBitmap};
gauge::Element* const after_armed_dim[] = {&do_not_arm_dim.base, nullptr};
gauge::StaticImageElement armed_dim = {
    {gauge::ElementKind::StaticImage, kLampFlags, 0, 25, after_armed_dim, nullptr, 0.0}, kArmedDimBitmap};
gauge::Element* const after_armed_bright[] = {&armed_dim.base, nullptr};
gauge::StaticImageElement armed_bright = {{gauge::ElementKind::StaticImage, kLampFlags | gauge::kImageBright,
                                           0, 25, after_armed_bright, nullptr, 0.0},
                                          kArmedBrightBitmap};
gauge::Element* const after_background[] = {&armed_bright.base, nullptr};
gauge::StaticImageElement background = {
    {gauge::ElementKind::StaticImage, 0, 0, 0, after_background, nullptr, 0.0}, kBackgroundBitmap};

// The box starts at y 25, where the ARMED pictures lie, so a click on DO NOT ARM above it reaches
// no callback.
const gauge::MouseRect kMouse[] = {
    {gauge::MouseRectType::ChildFunc, 0, 25, 51, 25, gauge::kCursorHand, nullptr, gauge::kMouseLeftSingle,
     arm_box, 0},
    {gauge::MouseRectType::End, 0, 0, 0, 0, gauge::kCursorNone, nullptr, 0, nullptr, 0},
};

}  // namespace

// The refresh comes first because conditions() works on the refreshed values. The conditions need
// no header and run without one; the lights need its element list.
void sb_lights_gauge_callback(gauge::GaugeHeader* header, int32_t service, uintptr_t) {
    if (service != gauge::kPreUpdate) return;
    refresh_host_values<kRefreshed>();
    conditions();
    if (header != nullptr) lights(element_chain(sb_lights_chain, header->elements));
}

gauge::GaugeHeader sb_lights_gauge = {
    gauge::kGaugeHeaderVersion,
    "sb_lights",
    &background.base,
    kMouse,
    sb_lights_gauge_callback,
    kSbLightsWidth,
    kSbLightsHeight,
    nullptr,
    nullptr,
};

}  // namespace jet

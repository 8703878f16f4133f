// The autobrake selector panel and the autobrake `autobrake`, and the ANTI SKID INOP lights
// `antiskid` (autobrake.h).
#include "aircraft/engine_panels/autobrake.h"

#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/convert.h"
#include "aircraft/core/host_link.h"
#include "aircraft/engine_panels/lamps.h"

namespace jet {

AutobrakeState autobrake;
AntiskidState antiskid;

namespace {

constexpr HostVar kAutobrakeRefreshed[] = {
    HostVar::kUnnamed322,     HostVar::kOnGround,       HostVar::kGroundSpeed,
    HostVar::kThrottle1Lever, HostVar::kThrottle2Lever,
};
constexpr HostVar kAntiskidRefreshed[] = {
    HostVar::kParkingBrake,
    HostVar::kGearPosition,
    HostVar::kSecondGearPosition,
};

constexpr uint8_t kLampCheckDraws = 25;
constexpr uint8_t kRampSteps = 24;
constexpr int32_t kSystemBLowBelow = 1500;  // psi
constexpr uint8_t kLandingArmAt = 54;       // frame.autobrake_counter: 27 updates in the air
constexpr uint8_t kBrakingAbove = 53;       // frame.autobrake_ground_counter: 27 updates on the ground
constexpr double kRtoSpeedAbove = 50.0;     // knots
constexpr double kDisarmSpeedBelow = 40.0;  // knots over the ground
constexpr uint8_t kPilotBrakedBelow = 9;    // brake_command_counter: the brake key was pressed
constexpr uint8_t kReleaseAbove = 17;       // brake_command_counter: the brake pass is ready
constexpr uint8_t kInopTestVoltsAbove = 23;
constexpr double kGearDownAbove = 16380.0;
constexpr uint8_t kTransientDraws = 18;

constexpr uint32_t kLeftBrakeOffset = 0x0BC4;
constexpr uint32_t kRightBrakeOffset = 0x0BC6;
constexpr uint32_t kExternalBrakeBytesOffset = 0x0C00;

// A braking level: the value the left brake climbs to, by `step` while below `threshold`.
struct BrakeLevel {
    uint16_t target;
    uint16_t threshold;
    uint16_t step;
};
constexpr BrakeLevel kRtoLevel = {12250, 11571, 680};
constexpr BrakeLevel kLandingLevels[] = {
    {6250, 5901, 350},    // MIN
    {8000, 7557, 444},    // MED
    {12250, 11571, 680},  // MAX
};

int32_t system_b_pressure() {
    return hydraulics.hydraulic_pressure[1];
}

void inop_light(ElementList first) {
    AutobrakeState& ab = autobrake;
    bool lit = false;
    if (ab.autobrake_lamp_counter < kLampCheckDraws) {
        ++ab.autobrake_lamp_counter;
        lit = true;
    }
    lit = lit || ab.autobrake_disarmed != 0 || ab.autobrake_rto_disarmed != 0 ||
          (system_b_pressure() < kSystemBLowBelow && ab.autobrake_selector != kAutobrakeOff);
    if (first.first == nullptr) return;
    const uint8_t mode = display_gates.lamp_mode;
    bool dim = false;
    bool bright = false;
    if (lit) {
        dim = mode == kLampModeDim;
        bright = !dim;
    } else {
        bright = mode == kLampModeTest && (electrical.panel_power_1_volts > kInopTestVoltsAbove ||
                                           electrical.panel_power_2_volts > kInopTestVoltsAbove);
    }
    show_element_when(first, kAutobrakeInopDim, dim);
    show_element_when(first, kAutobrakeInopBright, bright);
}

void disarm_check() {
    AutobrakeState& ab = autobrake;
    const bool ends_braking = ab.autobrake_ramp_counter == kRampSteps &&
                              (external_brakes.brake_command_counter < kPilotBrakedBelow ||
                               air.ext_brake_command_present != 0 || air.ground_speed_kt < kDisarmSpeedBelow);
    if (system_b_pressure() >= kSystemBLowBelow && !ends_braking) return;
    ab.autobrake_landing_armed = 0;
    if (ab.autobrake_selector == kAutobrakeOff) return;
    ab.autobrake_disarmed = 1;
    ab.autobrake_disarm_request = 1;
    if (ab.autobrake_rto_active != 0) {
        ab.autobrake_rto_thrust_idle = 0;
        ab.autobrake_rto_disarmed = 1;
        ab.autobrake_rto_active = 0;
    }
}

// One pre-draw of braking towards `level`, against the host's current brake values.
void ramp(const BrakeLevel& level) {
    AutobrakeState& ab = autobrake;
    if (ab.autobrake_ramp_counter < kRampSteps) ++ab.autobrake_ramp_counter;
    const uint16_t left = mirrors.fsuipc_in_0bc4;
    if (left < level.target) {
        ab.autobrake_left_brake =
            left < level.threshold ? static_cast<uint16_t>(left + level.step) : level.target;
        fsuipc_write(kLeftBrakeOffset, ab.autobrake_left_brake);
    }
    if (mirrors.fsuipc_in_0bc6 < level.target) {
        ab.autobrake_right_brake = ab.autobrake_left_brake;
        fsuipc_write(kRightBrakeOffset, ab.autobrake_right_brake);
    }
}

const BrakeLevel* braking_level() {
    const AutobrakeState& ab = autobrake;
    if (ab.autobrake_rto_active != 0 && ab.autobrake_rto_thrust_idle != 0) return &kRtoLevel;
    if (ab.autobrake_landing_armed == 0 || ab.autobrake_nose_down == 0) return nullptr;
    if (ab.autobrake_selector < kAutobrakeMin || ab.autobrake_selector > kAutobrakeMax) return nullptr;
    return &kLandingLevels[ab.autobrake_selector - kAutobrakeMin];
}

void brake_or_disarm() {
    AutobrakeState& ab = autobrake;
    if (frame.autobrake_ground_counter <= kBrakingAbove && ab.autobrake_disarmed == 0 &&
        ab.autobrake_disarm_request == 0)
        return;
    if (ab.autobrake_disarm_request != 0) {
        ab.autobrake_ramp_counter = 0;
        ab.autobrake_release_pending = 1;
        ab.autobrake_disarm_request = 0;
        ab.autobrake_disarmed = 0;
        return;
    }
    const BrakeLevel* level = braking_level();
    if (level == nullptr) return;
    ramp(*level);
    fsuipc_exchange();
}

void release() {
    AutobrakeState& ab = autobrake;
    if (ab.autobrake_release_pending == 0 || air.ext_brake_applied_high != 0 ||
        external_brakes.brake_command_counter <= kReleaseAbove)
        return;
    ab.autobrake_left_brake = 0;
    ab.autobrake_right_brake = 0;
    const uint32_t both_brakes = 0;
    const uint16_t both_external_bytes = 0;
    fsuipc_write(kLeftBrakeOffset, both_brakes);
    fsuipc_write(kExternalBrakeBytesOffset, both_external_bytes);
    fsuipc_exchange();
    ab.autobrake_release_pending = 0;
}

// The two panels' own element chains, resolved once for their pre-draws.
ElementChain autobrake_chain;
ElementChain antiskid_chain;

void autobrake_pre_draw(ElementList first) {
    AutobrakeState& ab = autobrake;
    refresh_host_values<kAutobrakeRefreshed>();
    const bool on_ground_now = host_value(HostVar::kOnGround) != 0.0;
    ab.autobrake_nose_down = mirrors.fsuipc_in_0578 >= 1 && on_ground_now ? 1 : 0;

    inop_light(first);

    if (frame.autobrake_counter == kLandingArmAt) ab.autobrake_landing_armed = 1;

    // A disarmed RTO stays off until the selector moves: the disarm itself clears
    // autobrake_disarmed again, and the crew's brakes must not hand the aircraft back to it.
    ab.autobrake_rto_active = host_value(HostVar::kGroundSpeed) > kRtoSpeedAbove &&
                                      ab.autobrake_rto_disarmed == 0 &&
                                      ab.autobrake_selector == kAutobrakeRto && ab.autobrake_disarmed == 0 &&
                                      air.on_ground != 0 && system_b_pressure() >= kSystemBLowBelow
                                  ? 1
                                  : 0;

    if (host_value(HostVar::kThrottle1Lever) <= 0.0 && host_value(HostVar::kThrottle2Lever) <= 0.0 &&
        air.ground_speed_kt > kRtoSpeedAbove)
        ab.autobrake_rto_thrust_idle = 1;

    disarm_check();
    brake_or_disarm();
    release();

    if (ab.autobrake_selector > kAutobrakeOff && ab.autobrake_landing_armed == 0) ab.autobrake_disarmed = 1;
}

void selector_step(uint32_t event, int32_t delta) {
    if (event != gauge::kMouseLeftSingle && event != gauge::kMouseRepeat) return;
    AutobrakeState& ab = autobrake;
    if (!step_selector<int32_t>(ab.autobrake_selector, delta, kAutobrakeRto, kAutobrakeMax)) return;
    play_click_ungated(kCueRotaryClick);
    if (ab.autobrake_selector == kAutobrakeOff) {
        ab.autobrake_disarm_request = 1;
    } else {
        ab.autobrake_lamp_counter = 0;
        ab.autobrake_disarmed = 0;
    }
    ab.autobrake_rto_disarmed = 0;
    ab.autobrake_rto_thrust_idle = 0;
    ab.autobrake_rto_active = 0;
}

int32_t selector_down(const gauge::PixPoint*, uint32_t event) {
    selector_step(event, -1);
    return 0;
}

int32_t selector_up(const gauge::PixPoint*, uint32_t event) {
    selector_step(event, +1);
    return 0;
}

int32_t inboard_click(const gauge::PixPoint*, uint32_t event) {
    if (event == gauge::kMouseLeftSingle) toggle_switch(autobrake.antiskid_inboard_switch);
    return 0;
}

int32_t both_click(const gauge::PixPoint*, uint32_t event) {
    if (event != gauge::kMouseLeftSingle) return 0;
    const int32_t both = autobrake.antiskid_inboard_switch != 0 ? 0 : 1;
    autobrake.antiskid_inboard_switch = both;
    autobrake.antiskid_outboard_switch = both;
    return 0;
}

int32_t outboard_click(const gauge::PixPoint*, uint32_t event) {
    if (event == gauge::kMouseLeftSingle) toggle_switch(autobrake.antiskid_outboard_switch);
    return 0;
}

double selector_icon(gauge::Element*) {
    return autobrake.autobrake_selector;
}
double inboard_icon(gauge::Element*) {
    return autobrake.antiskid_inboard_switch;
}
double outboard_icon(gauge::Element*) {
    return autobrake.antiskid_outboard_switch;
}

void antiskid_pre_draw(ElementList first) {
    AntiskidState& as = antiskid;
    refresh_host_values<kAntiskidRefreshed>();
    toggle_switch(as.antiskid_sample_toggle);
    as.antiskid_samples[as.antiskid_sample_toggle] = trunc_i32(host_value(HostVar::kParkingBrake));
    if (as.antiskid_samples[0] != as.antiskid_samples[1]) as.antiskid_transient_counter = 0;
    if (as.antiskid_transient_counter < kTransientDraws) ++as.antiskid_transient_counter;
    if (first.first == nullptr) return;
    const bool transient = as.antiskid_transient_counter < kTransientDraws;
    const bool test = display_gates.lamp_test != 0;
    show_element_when(first, kAntiskidInboardInop,
                      ((autobrake.antiskid_inboard_switch == 0 || transient) &&
                       host_value(HostVar::kGearPosition) > kGearDownAbove) ||
                          test);
    show_element_when(first, kAntiskidOutboardInop,
                      ((autobrake.antiskid_outboard_switch == 0 || transient) &&
                       host_value(HostVar::kSecondGearPosition) > kGearDownAbove) ||
                          test);
}

// ---------------------------------------------------------------- element tables
constexpr uint32_t kPanelBitmap = 4340;
constexpr uint32_t kInopDimBitmap = 4341;
constexpr uint32_t kInopBrightBitmap = 4342;
constexpr uint32_t kSelectorFirstBitmap = 4343;  // RTO, OFF, MIN, MED, MAX
constexpr uint32_t kInboardFirstBitmap = 4348;   // off, on
constexpr uint32_t kOutboardFirstBitmap = 4350;  // off, on
constexpr uint32_t kAntiskidPlateBitmap = 4360;
constexpr uint32_t kAntiskidInboardBitmap = 4361;
constexpr uint32_t kAntiskidOutboardBitmap = 4362;
constexpr uint32_t kLampFlags = gauge::kImageHidden;
constexpr uint32_t kKnobFlags = gauge::kImageTransparent;
constexpr int32_t kInopX = 23;
constexpr int32_t kInopY = 243;

gauge::IconElement outboard_switch = {
    {gauge::ElementKind::Icon, kKnobFlags, 67, 31, nullptr, outboard_icon, 0.0}, kOutboardFirstBitmap, 2};
gauge::Element* const after_inboard[] = {&outboard_switch.base, nullptr};
gauge::IconElement inboard_switch = {
    {gauge::ElementKind::Icon, kKnobFlags, 5, 31, after_inboard, inboard_icon, 0.0}, kInboardFirstBitmap, 2};
gauge::Element* const after_selector[] = {&inboard_switch.base, nullptr};
gauge::IconElement selector_knob = {
    {gauge::ElementKind::Icon, kKnobFlags, 17, 172, after_selector, selector_icon, 0.0},
    kSelectorFirstBitmap,
    5};
gauge::Element* const after_inop_bright[] = {&selector_knob.base, nullptr};
gauge::StaticImageElement inop_bright = {{gauge::ElementKind::StaticImage, kLampFlags | gauge::kImageBright,
                                          kInopX, kInopY, after_inop_bright, nullptr, 0.0},
                                         kInopBrightBitmap};
gauge::Element* const after_inop_dim[] = {&inop_bright.base, nullptr};
gauge::StaticImageElement inop_dim = {
    {gauge::ElementKind::StaticImage, kLampFlags, kInopX, kInopY, after_inop_dim, nullptr, 0.0},
    kInopDimBitmap};
gauge::Element* const after_panel[] = {&inop_dim.base, nullptr};
gauge::StaticImageElement panel = {{gauge::ElementKind::StaticImage, 0, 0, 0, after_panel, nullptr, 0.0},
                                   kPanelBitmap};

constexpr uint32_t kSelectorEvents = gauge::kMouseLeftSingle | gauge::kMouseRepeat;
const gauge::MouseRect kAutobrakeMouse[] = {
    {gauge::MouseRectType::ChildFunc, 17, 172, 36, 66, gauge::kCursorDownArrow, nullptr, kSelectorEvents,
     selector_down, 0},
    {gauge::MouseRectType::ChildFunc, 53, 172, 36, 66, gauge::kCursorUpArrow, nullptr, kSelectorEvents,
     selector_up, 0},
    {gauge::MouseRectType::ChildFunc, 5, 31, 31, 100, gauge::kCursorHand, nullptr, gauge::kMouseLeftSingle,
     inboard_click, 0},
    {gauge::MouseRectType::ChildFunc, 36, 31, 31, 100, gauge::kCursorHand, nullptr, gauge::kMouseLeftSingle,
     both_click, 0},
    {gauge::MouseRectType::ChildFunc, 67, 31, 31, 100, gauge::kCursorHand, nullptr, gauge::kMouseLeftSingle,
     outboard_click, 0},
    {gauge::MouseRectType::End, 0, 0, 0, 0, gauge::kCursorNone, nullptr, 0, nullptr, 0},
};

gauge::StaticImageElement antiskid_outboard = {
    {gauge::ElementKind::StaticImage, kLampFlags, 51, 0, nullptr, nullptr, 0.0}, kAntiskidOutboardBitmap};
gauge::Element* const after_antiskid_inboard[] = {&antiskid_outboard.base, nullptr};
gauge::StaticImageElement antiskid_inboard = {
    {gauge::ElementKind::StaticImage, kLampFlags, 0, 0, after_antiskid_inboard, nullptr, 0.0},
    kAntiskidInboardBitmap};
gauge::Element* const after_antiskid_plate[] = {&antiskid_inboard.base, nullptr};
gauge::StaticImageElement antiskid_plate = {
    {gauge::ElementKind::StaticImage, 0, 0, 0, after_antiskid_plate, nullptr, 0.0}, kAntiskidPlateBitmap};

}  // namespace

void autobrake_gauge_callback(gauge::GaugeHeader* header, int32_t service, uintptr_t) {
    switch (service) {
        case gauge::kPreInstall:
            autobrake.autobrake_selector = kAutobrakeOff;
            break;
        case gauge::kPreDraw:
            autobrake_pre_draw(
                element_chain(autobrake_chain, header != nullptr ? header->elements : nullptr));
            break;
        default:
            break;
    }
}

void antiskid_gauge_callback(gauge::GaugeHeader* header, int32_t service, uintptr_t) {
    if (service == gauge::kPreDraw)
        antiskid_pre_draw(element_chain(antiskid_chain, header != nullptr ? header->elements : nullptr));
}

gauge::GaugeHeader autobrake_gauge = {
    gauge::kGaugeHeaderVersion,
    "autobrake",
    &panel.base,
    kAutobrakeMouse,
    autobrake_gauge_callback,
    kAutobrakeWidth,
    kAutobrakeHeight,
    nullptr,
    nullptr,
};

gauge::GaugeHeader antiskid_gauge = {
    gauge::kGaugeHeaderVersion,
    "antiskid",
    &antiskid_plate.base,
    nullptr,
    antiskid_gauge_callback,
    kAntiskidWidth,
    kAntiskidHeight,
    nullptr,
    nullptr,
};

}  // namespace jet

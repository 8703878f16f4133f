// The ice protection panel `ovhd_iceprot` (overhead_cabin.h).
#include "aircraft/core/host_link.h"
#include "aircraft/engine_panels/lamps.h"
#include "aircraft/engine_panels/overhead_cabin.h"
#include "aircraft/engine_panels/panel_tables.h"

namespace jet {
namespace {

// Draws the ice protection panel and turns mouse clicks on it into switch settings. Clicks write
// the switch fields of ice_protection through the boxes in kMouse; lamp functions and switch
// pictures read those fields back, together with valve positions, bus voltages and the lamp mode,
// so a click reaches a picture through that shared state alone. At pre-draw the callback hands the
// host variables to refresh and the overlay's place in the chain to overhead_pre_draw. The
// elements are defined from last to first, because an element's initialiser names the list holding
// its successor.
constexpr uint8_t kValveOpen = 24;  // anti-ice valves run 0 closed .. 24 open
constexpr uint8_t kWingAntiIceOff = 0;
constexpr uint8_t kWingAntiIceOn = 1;
// The valve lights compare the switch with off alone, so GRD TEST counts as switched on there,
// just as ON does. The three values also follow the picture order of the wing switch bitmaps.
constexpr uint8_t kWingGroundTest = 2;
constexpr uint8_t kWindowHeatTestOff = 0;

// This is a template argument of overhead_pre_draw, so it must stay a compile-time array with
// static storage.
constexpr HostVar kPreDrawRefresh[] = {HostVar::kAnnunciatorSupply, HostVar::kOnGround, HostVar::kUnnamed13,
                                       HostVar::kUnnamed742};

using E = ElectricalState;
using I = IceProtectionState;

// ---------------------------------------------------------------- valve lights
// A wing valve's light is bright while the valve travels (not yet fully open with the switch on,
// not yet closed with it off) and dim while it stands open.
template <int Side>
double wing_valve_lamp(gauge::Element*) {
    // Lamp power is tested before the lamp test, so the test cannot light a lamp that has no
    // supply.
    if (!lamp_power()) return kLampDark;
    const uint8_t v = ice_protection.wing_anti_ice_valve[Side];
    const bool switched_on = ice_protection.wing_anti_ice_switch != kWingAntiIceOff;
    // The light compares the valve with what the switch asks for. With the switch on, position 10
    // is bright and 24 falls through to dim. Turning the switch off at 24 makes the light bright
    // at once, before the valve has moved, and it stays bright until the position reaches 0.
    if (display_gates.lamp_mode == kLampModeTest || (switched_on && v < kValveOpen) ||
        (!switched_on && v != 0))
        return kLampLitBright;
    // For positions 0 to 24, what gets here is a valve at 24 with the switch on, drawn dim, or one
    // at 0 with the switch off, drawn dark.
    return v == kValveOpen ? kLampLitDim : kLampDark;
}

// An engine valve's light: bright in transit, dim open, dark closed.
template <int Engine, int Valve>
double engine_valve_lamp(gauge::Element*) {
    // Unlike the wing light, this one looks at the valve position and not at the switch. A fully
    // open valve therefore stays dim after its switch goes off, until the position leaves 24.
    if (!lamp_power()) return kLampDark;
    if (display_gates.lamp_mode == kLampModeTest) return kLampLitBright;
    // The first index is the engine, counted from 0. In the elements below, valve 0 feeds the
    // right light, 1 the left light and 2 the cowl light.
    const uint8_t v = ice_protection.engine_anti_ice_valves[Engine][Valve];
    if (v == 0) return kLampDark;
    // Positions 1 to 23 give bright: a valve at 12 is in transit whichever way it is moving.
    return v == kValveOpen ? kLampLitDim : kLampLitBright;
}

// ---------------------------------------------------------------- probe heat lights
// A probe's light shows it unheated: without its supply, or with its heat switched off.
enum ProbeLight : int {
    // These values index kProbes, so the order here and the order of the rows there must change
    // together. The first four lights follow switch A, the last three switch B.
    kCaptPitot = 0,  // probe heat A
    kFoStatic,
    kLeftElevatorPitot,
    kTempProbe,
    kFoPitot,  // probe heat B
    kCaptStatic,
    kRightElevatorPitot,
};
// Pointers to members let one lamp function serve every probe: a row names which bus and which
// switch to read, and the live values are fetched when the lamp is evaluated.
struct Probe {
    uint8_t E::*supply;
    uint8_t I::*heat_switch;
};
// Some rows share a supply. With panel_power_2_volts at 0, the temperature probe and right
// elevator pitot conditions both turn on, though they belong to different heat switches.
constexpr Probe kProbes[] = {
    {&E::instrument_bus_1_volts, &I::probe_heat_a_switch}, {&E::bus_5_volts, &I::probe_heat_a_switch},
    {&E::panel_power_1_volts, &I::probe_heat_a_switch},    {&E::panel_power_2_volts, &I::probe_heat_a_switch},
    {&E::instrument_bus_2_volts, &I::probe_heat_b_switch}, {&E::bus_3_volts, &I::probe_heat_b_switch},
    {&E::panel_power_2_volts, &I::probe_heat_b_switch},
};

// The light is a template parameter because an element callback receives nothing but its element;
// each instantiation is a separate function with its row fixed.
template <int Light>
double probe_lamp(gauge::Element*) {
    const Probe& p = kProbes[Light];
    // The test is for a heated probe and is then inverted, so either missing condition lights the
    // lamp. For the captain's pitot, a live instrument bus 1 with switch A at 1 gives false;
    // setting A to 0 gives true, and does so for the other three lights on switch A as well.
    return lamp_image(!(electrical.*p.supply != 0 && ice_protection.*p.heat_switch != 0));
}

// ---------------------------------------------------------------- window heat lights
enum Window : int {
    // The values index both window_heat_switch and kWindowSupply, so they must stay 0 to 3 in this
    // order.
    kLeftSide = 0,
    kLeftFwd = 1,
    kRightFwd = 2,
    kRightSide = 3,
};
// The buses are crossed over the windows: bus 2 serves the left side and right forward, bus 1 the
// left forward and right side. Losing one bus therefore darkens one forward light and one side
// light.
constexpr uint8_t E::*kWindowSupply[] = {&E::dc_bus_2_volts, &E::dc_bus_1_volts, &E::dc_bus_2_volts,
                                         &E::dc_bus_1_volts};

template <int W>
double window_on_lamp(gauge::Element*) {
    // PWR TEST stands in for the window's own switch, so it lights windows that are switched off.
    // It does not replace the supply, which is still required below.
    const bool heated = ice_protection.window_heat_switch[W] != 0 ||
                        ice_protection.window_heat_test_switch == kWindowHeatPowerTest;
    return lamp_image(electrical.*kWindowSupply[W] != 0 && heated);
}

// One function serves all four overheat lights, since the condition is the single test switch.
// Neither the window's heat switch nor its bus enters into it.
double window_overheat_lamp(gauge::Element*) {
    return lamp_image(ice_protection.window_heat_test_switch == kWindowHeatOverheatTest);
}

// The panel's own element chain, resolved once for its pre-draws.
ElementChain ovhd_iceprot_chain;

// Services other than pre-draw are ignored; this panel has no work to do at update time.
void ovhd_iceprot_callback(gauge::GaugeHeader* header, int32_t service, uintptr_t) {
    // The array is static because it is passed as a template argument by reference, which a local
    // with automatic storage could not be.
    static constexpr int32_t kLit[] = {kOverlayElement};
    if (service == gauge::kPreDraw)
        overhead_pre_draw<kPreDrawRefresh, kLit, kNoElements>(header, ovhd_iceprot_chain);
}

// ---------------------------------------------------------------- tables
constexpr uint32_t kPanelBitmap = 7400;
constexpr uint32_t kOverlayBitmap = 7401;
// The three image lamps take consecutive bitmap numbers, so 7402 covers 7402 to 7404 and the cowl
// set starts at 7405. A lamp function's result selects one of the three.
constexpr uint32_t kValveOpenBitmap = 7402;  // three images each: dark, lit dim, lit bright
constexpr uint32_t kCowlValveOpenBitmap = 7405;
constexpr uint32_t kCaptPitotBitmap = 7408;
constexpr uint32_t kFoStaticBitmap = 7411;
constexpr uint32_t kLeftElevatorPitotBitmap = 7414;
constexpr uint32_t kTempProbeBitmap = 7417;
constexpr uint32_t kFoPitotBitmap = 7420;
constexpr uint32_t kCaptStaticBitmap = 7423;
constexpr uint32_t kRightElevatorPitotBitmap = 7426;
constexpr uint32_t kWindowOnBitmap = 7429;
constexpr uint32_t kWindowOverheatBitmap = 7432;
// The ON picture comes first although off is stored as 0, which is why the elements on this bitmap
// use on_first_of and not value_of.
constexpr uint32_t kSwitchBitmap = 7435;      // two images: ON, OFF
constexpr uint32_t kTestSwitchBitmap = 7437;  // three images: off, PWR TEST, OVHT
// The picture order matches the stored values 0, 1 and 2, so the switch value can serve directly
// as the image number.
constexpr uint32_t kWingSwitchBitmap = 7440;  // three images: OFF, ON, GRD TEST

// This is the end of the chain, hence the null successor list. Its definition comes first so that
// the next element can take its address.
gauge::IconElement wing_switch =
    switch_element(68, 375, value_of<&ice_protection, &IceProtectionState::wing_anti_ice_switch>,
                   kWingSwitchBitmap, 3, nullptr);
// A successor list ends with a null pointer. To insert an element, define it between its
// neighbours and repoint the list that follows it.
gauge::Element* const after_test_switch[] = {&wing_switch.base, nullptr};
gauge::IconElement test_switch =
    switch_element(125, 79, value_of<&ice_protection, &IceProtectionState::window_heat_test_switch>,
                   kTestSwitchBitmap, 3, after_test_switch);
gauge::Element* const after_left_side_switch[] = {&test_switch.base, nullptr};
gauge::IconElement left_side_switch =
    switch_element(34, 89, on_first_of<&ice_protection, &IceProtectionState::window_heat_switch, kLeftSide>,
                   kSwitchBitmap, 2, after_left_side_switch);
gauge::Element* const after_left_fwd_switch[] = {&left_side_switch.base, nullptr};
gauge::IconElement left_fwd_switch =
    switch_element(78, 89, on_first_of<&ice_protection, &IceProtectionState::window_heat_switch, kLeftFwd>,
                   kSwitchBitmap, 2, after_left_fwd_switch);
gauge::Element* const after_right_fwd_switch[] = {&left_fwd_switch.base, nullptr};
gauge::IconElement right_fwd_switch =
    switch_element(176, 89, on_first_of<&ice_protection, &IceProtectionState::window_heat_switch, kRightFwd>,
                   kSwitchBitmap, 2, after_right_fwd_switch);
gauge::Element* const after_right_side_switch[] = {&right_fwd_switch.base, nullptr};
gauge::IconElement right_side_switch =
    switch_element(220, 89, on_first_of<&ice_protection, &IceProtectionState::window_heat_switch, kRightSide>,
                   kSwitchBitmap, 2, after_right_side_switch);
gauge::Element* const after_probe_a_switch[] = {&right_side_switch.base, nullptr};
gauge::IconElement probe_a_switch =
    switch_element(104, 160, on_first_of<&ice_protection, &IceProtectionState::probe_heat_a_switch>,
                   kSwitchBitmap, 2, after_probe_a_switch);
gauge::Element* const after_probe_b_switch[] = {&probe_a_switch.base, nullptr};
gauge::IconElement probe_b_switch =
    switch_element(152, 160, on_first_of<&ice_protection, &IceProtectionState::probe_heat_b_switch>,
                   kSwitchBitmap, 2, after_probe_b_switch);
gauge::Element* const after_engine_2_switch[] = {&probe_b_switch.base, nullptr};
gauge::IconElement engine_2_switch =
    switch_element(206, 377, on_first_of<&ice_protection, &IceProtectionState::engine_anti_ice_switch, 1>,
                   kSwitchBitmap, 2, after_engine_2_switch);
gauge::Element* const after_engine_1_switch[] = {&engine_2_switch.base, nullptr};
gauge::IconElement engine_1_switch =
    switch_element(154, 375, on_first_of<&ice_protection, &IceProtectionState::engine_anti_ice_switch, 0>,
                   kSwitchBitmap, 2, after_engine_1_switch);
gauge::Element* const after_left_side_overheat[] = {&engine_1_switch.base, nullptr};
// The four overheat lights share one function and one bitmap set and differ in their places alone.
gauge::IconElement left_side_overheat =
    lamp_element(39, 16, window_overheat_lamp, kWindowOverheatBitmap, after_left_side_overheat);
gauge::Element* const after_left_fwd_overheat[] = {&left_side_overheat.base, nullptr};
gauge::IconElement left_fwd_overheat =
    lamp_element(84, 16, window_overheat_lamp, kWindowOverheatBitmap, after_left_fwd_overheat);
gauge::Element* const after_right_fwd_overheat[] = {&left_fwd_overheat.base, nullptr};
gauge::IconElement right_fwd_overheat =
    lamp_element(139, 14, window_overheat_lamp, kWindowOverheatBitmap, after_right_fwd_overheat);
gauge::Element* const after_right_side_overheat[] = {&right_fwd_overheat.base, nullptr};
gauge::IconElement right_side_overheat =
    lamp_element(187, 16, window_overheat_lamp, kWindowOverheatBitmap, after_right_side_overheat);
gauge::Element* const after_left_fwd_on[] = {&right_side_overheat.base, nullptr};
gauge::IconElement left_fwd_on =
    lamp_element(86, 40, window_on_lamp<kLeftFwd>, kWindowOnBitmap, after_left_fwd_on);
gauge::Element* const after_left_side_on[] = {&left_fwd_on.base, nullptr};
gauge::IconElement left_side_on =
    lamp_element(38, 40, window_on_lamp<kLeftSide>, kWindowOnBitmap, after_left_side_on);
gauge::Element* const after_right_fwd_on[] = {&left_side_on.base, nullptr};
gauge::IconElement right_fwd_on =
    lamp_element(141, 40, window_on_lamp<kRightFwd>, kWindowOnBitmap, after_right_fwd_on);
gauge::Element* const after_right_side_on[] = {&right_fwd_on.base, nullptr};
gauge::IconElement right_side_on =
    lamp_element(189, 39, window_on_lamp<kRightSide>, kWindowOnBitmap, after_right_side_on);
gauge::Element* const after_fo_pitot[] = {&right_side_on.base, nullptr};
gauge::IconElement fo_pitot = lamp_element(184, 142, probe_lamp<kFoPitot>, kFoPitotBitmap, after_fo_pitot);
gauge::Element* const after_capt_static[] = {&fo_pitot.base, nullptr};
gauge::IconElement capt_static =
    lamp_element(184, 165, probe_lamp<kCaptStatic>, kCaptStaticBitmap, after_capt_static);
gauge::Element* const after_right_elevator_pitot[] = {&capt_static.base, nullptr};
gauge::IconElement right_elevator_pitot = lamp_element(184, 186, probe_lamp<kRightElevatorPitot>,
                                                       kRightElevatorPitotBitmap, after_right_elevator_pitot);
gauge::Element* const after_capt_pitot[] = {&right_elevator_pitot.base, nullptr};
gauge::IconElement capt_pitot =
    lamp_element(40, 143, probe_lamp<kCaptPitot>, kCaptPitotBitmap, after_capt_pitot);
gauge::Element* const after_fo_static[] = {&capt_pitot.base, nullptr};
gauge::IconElement fo_static = lamp_element(40, 164, probe_lamp<kFoStatic>, kFoStaticBitmap, after_fo_static);
gauge::Element* const after_left_elevator_pitot[] = {&fo_static.base, nullptr};
gauge::IconElement left_elevator_pitot = lamp_element(40, 186, probe_lamp<kLeftElevatorPitot>,
                                                      kLeftElevatorPitotBitmap, after_left_elevator_pitot);
gauge::Element* const after_temp_probe[] = {&left_elevator_pitot.base, nullptr};
gauge::IconElement temp_probe =
    lamp_element(40, 209, probe_lamp<kTempProbe>, kTempProbeBitmap, after_temp_probe);
gauge::Element* const after_engine_1_cowl[] = {&temp_probe.base, nullptr};
// The cowl lights show valve 2 and have their own bitmap set; the other engine lights share
// kValveOpenBitmap with the wing lights.
gauge::IconElement engine_1_cowl =
    lamp_element(139, 333, engine_valve_lamp<0, 2>, kCowlValveOpenBitmap, after_engine_1_cowl);
gauge::Element* const after_engine_2_cowl[] = {&engine_1_cowl.base, nullptr};
gauge::IconElement engine_2_cowl =
    lamp_element(187, 333, engine_valve_lamp<1, 2>, kCowlValveOpenBitmap, after_engine_2_cowl);
gauge::Element* const after_engine_2_right[] = {&engine_2_cowl.base, nullptr};
gauge::IconElement engine_2_right =
    lamp_element(188, 313, engine_valve_lamp<1, 0>, kValveOpenBitmap, after_engine_2_right);
gauge::Element* const after_engine_2_left[] = {&engine_2_right.base, nullptr};
gauge::IconElement engine_2_left =
    lamp_element(187, 289, engine_valve_lamp<1, 1>, kValveOpenBitmap, after_engine_2_left);
gauge::Element* const after_engine_1_right[] = {&engine_2_left.base, nullptr};
gauge::IconElement engine_1_right =
    lamp_element(140, 313, engine_valve_lamp<0, 0>, kValveOpenBitmap, after_engine_1_right);
gauge::Element* const after_engine_1_left[] = {&engine_1_right.base, nullptr};
gauge::IconElement engine_1_left =
    lamp_element(139, 290, engine_valve_lamp<0, 1>, kValveOpenBitmap, after_engine_1_left);
gauge::Element* const after_wing_right[] = {&engine_1_left.base, nullptr};
gauge::IconElement wing_right = lamp_element(81, 337, wing_valve_lamp<1>, kValveOpenBitmap, after_wing_right);
gauge::Element* const after_wing_left[] = {&wing_right.base, nullptr};
gauge::IconElement wing_left = lamp_element(33, 336, wing_valve_lamp<0>, kValveOpenBitmap, after_wing_left);
gauge::Element* const after_overlay[] = {&wing_left.base, nullptr};
// The overlay directly follows the panel picture, and the callback refers to it by position
// through kOverlayElement. Elements added behind it leave that position alone; one added ahead of
// it would shift it.
gauge::StaticImageElement overlay = overlay_element(kOverlayBitmap, after_overlay);
gauge::Element* const after_panel[] = {&overlay.base, nullptr};
gauge::StaticImageElement panel = picture_element(0, 0, kPanelBitmap, after_panel);

// The two three-position switches are split into an upper and a lower box that meet exactly: the
// test switch at 79 + 21 = 100, the wing switch at 377 + 21 = 398. The two boxes of a pair list
// the end positions in opposite order with off in the middle, so they turn the switch in opposite
// directions.
const gauge::MouseRect kMouse[] = {
    mouse_box(33, 89, 17, 42, toggle_box<&ice_protection, &I::window_heat_switch, kLeftSide>),
    mouse_box(77, 89, 17, 42, toggle_box<&ice_protection, &I::window_heat_switch, kLeftFwd>),
    mouse_box(175, 89, 17, 42, toggle_box<&ice_protection, &I::window_heat_switch, kRightFwd>),
    mouse_box(219, 89, 17, 42, toggle_box<&ice_protection, &I::window_heat_switch, kRightSide>),
    mouse_box(125, 79, 17, 21,
              three_position_box<&ice_protection, &I::window_heat_test_switch, kWindowHeatPowerTest,
                                 kWindowHeatTestOff, kWindowHeatOverheatTest>),
    mouse_box(125, 100, 17, 21,
              three_position_box<&ice_protection, &I::window_heat_test_switch, kWindowHeatOverheatTest,
                                 kWindowHeatTestOff, kWindowHeatPowerTest>),
    mouse_box(103, 160, 17, 42, toggle_box<&ice_protection, &I::probe_heat_a_switch>),
    mouse_box(150, 160, 17, 42, toggle_box<&ice_protection, &I::probe_heat_b_switch>),
    mouse_box(70, 377, 17, 21,
              three_position_box<&ice_protection, &I::wing_anti_ice_switch, kWingAntiIceOn, kWingAntiIceOff,
                                 kWingGroundTest>),
    mouse_box(70, 398, 17, 21,
              three_position_box<&ice_protection, &I::wing_anti_ice_switch, kWingGroundTest, kWingAntiIceOff,
                                 kWingAntiIceOn>),
    mouse_box(156, 378, 17, 42, toggle_box<&ice_protection, &I::engine_anti_ice_switch, 0>),
    mouse_box(208, 380, 17, 42, toggle_box<&ice_protection, &I::engine_anti_ice_switch, 1>),
    kMouseTableEnd,
};
// The extra row is the end marker. Adding or removing a box without changing kIceMouseRows stops
// the build here.
static_assert(sizeof kMouse / sizeof kMouse[0] == kIceMouseRows + 1);

}  // namespace

// The header sits outside the unnamed namespace so that other source files can link to it, while
// the elements, table and callback it points to stay private.
gauge::GaugeHeader ovhd_iceprot_gauge = {
    gauge::kGaugeHeaderVersion, "ovhd_iceprot",     &panel.base, kMouse,  ovhd_iceprot_callback,
    kOvhdIceprotWidth,          kOvhdIceprotHeight, nullptr,     nullptr,
};

}  // namespace jet

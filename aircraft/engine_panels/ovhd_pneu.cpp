// The bleed air panel `ovhd_pneu` (overhead_air.h).
#include "aircraft/core/host_link.h"
#include "aircraft/engine_panels/lamps.h"
#include "aircraft/engine_panels/overhead_air.h"
#include "aircraft/engine_panels/panel_tables.h"

namespace jet {
namespace {

// Draws the bleed air panel, with its lamps, duct pressure needles and switches, and passes clicks
// on to the bleed model through the shared pneumatics state. Toggle and selector boxes change
// switch fields there, while the two push buttons leave a request value for the model to act on.
// The lamp functions and needles read the resulting trips, overheats, valve positions and
// pressures. One lamp also writes back: dual_bleed_lamp records its finding in dual_bleed_flag. At
// pre-draw the callback names the lit and unlit needle copies by their position in the element
// chain.
constexpr uint8_t kApuBleedValveOpen = 2;
// The test button writes 6 and the wing-body lights wait for 1, so they come on after five counts
// and stay dark at 6, 5, 4, 3 and 2.
constexpr uint8_t kOverheatTestStart = 6;  // the bleed model counts it down to 1
constexpr uint8_t kOverheatTestLit = 1;

// Isolation valve selector positions: the upper box turns it OPEN -> AUTO -> CLOSE, the lower
// CLOSE -> AUTO -> OPEN.
constexpr uint8_t kIsolationAuto = 0;
// These values are also image numbers: the selector's pictures are stored in the order AUTO, OPEN,
// CLOSE, so renumbering a position means reordering the bitmaps too.
constexpr uint8_t kIsolationOpen = 1;
constexpr uint8_t kIsolationClose = 2;

constexpr HostVar kPreDrawRefresh[] = {HostVar::kAnnunciatorSupply, HostVar::kOnGround,
                                       HostVar::kTrailingEdgeFlaps};

// ---------------------------------------------------------------- lamps and needles
double dual_bleed_lamp(gauge::Element*) {
    // The early returns here and for the lamp test skip the flag update below, so dual_bleed_flag
    // keeps its previous value in both cases.
    if (!lamp_power()) return kLampDark;
    const uint8_t mode = display_gates.lamp_mode;
    if (mode == kLampModeTest) return kLampLitBright;
    const PneumaticState& p = pneumatics;
    // Engine 1 bleed conflicts with an open APU valve by itself, but engine 2 bleed does so only
    // when the isolation valve is not at 0. With the APU valve at 2, engine 1 off and engine 2 on,
    // isolation 0 gives false and 1 gives true. An APU valve position other than 2 gives false
    // whatever the switches say.
    const bool dual =
        p.apu_bleed_valve == kApuBleedValveOpen &&
        (p.engine_bleed_switch[0] != 0 || (p.engine_bleed_switch[1] != 0 && p.isolation_valve != 0));
    // The write goes through pneumatics because p is a const reference to the same object. It
    // makes evaluating this lamp a change of shared state, so removing the element would also stop
    // the flag's updates from here.
    pneumatics.dual_bleed_flag = dual ? 1 : 0;
    if (!dual) return kLampDark;
    return mode == kLampModeBright ? kLampLitBright : kLampLitDim;
}

// Open while on the ground or with the trailing edge flaps out.
double ram_door_lamp(gauge::Element*) {
    // Both door lights use this function and so light together. Airborne with the flaps reading
    // exactly 0.0 they are off; a flap value above that, however small, turns them on.
    return lamp_image(host_value(HostVar::kOnGround) != 0.0 ||
                      host_value(HostVar::kTrailingEdgeFlaps) != 0.0);
}

// Side 0 is the left pack and 1 the right, matching the indices of pack_switch in the mouse table.
template <int Side>
double pack_trip_lamp(gauge::Element*) {
    return lamp_image(pneumatics.pack_trip[Side] != 0);
}

template <int Engine>
double wing_body_overheat_lamp(gauge::Element*) {
    // The two sides have separate overheat flags but share the test counter, so the test lights
    // both at once, whatever the flags hold.
    return lamp_image(pneumatics.duct_overheat[Engine] != 0 ||
                      pneumatics.bleed_trip_test_counter == kOverheatTestLit);
}

template <int Engine>
double bleed_trip_lamp(gauge::Element*) {
    // Here the trip flag is the whole condition; the overheat test counter has no part in it.
    return lamp_image(pneumatics.engine_bleed_trip[Engine] != 0);
}

// ---------------------------------------------------------------- clicks
// A push button: its request on a left click, with the click.
template <uint8_t PneumaticState::*Request, uint8_t Value>
int32_t push_button_box(const gauge::PixPoint*, uint32_t event) {
    // Other mouse events leave the request untouched and make no sound.
    if (event != gauge::kMouseLeftSingle) return 0;
    // The value is stored without looking at the old one. Pressing the test button again while the
    // counter stands at 3 therefore puts it back to 6 and starts the count over.
    pneumatics.*Request = Value;
    play_click(kCueToggleLight);
    return 0;
}

// The panel's own element chain, resolved once for its pre-draws.
ElementChain ovhd_pneu_chain;

void ovhd_pneu_callback(gauge::GaugeHeader* header, int32_t service, uintptr_t) {
    // Lit and unlit copies of a needle share a place on the panel, so both lists must name both
    // ducts; a copy left out would not be switched along with its twin.
    static constexpr int32_t kLit[] = {kOverlayElement, kPneuRightDuctLit, kPneuLeftDuctLit};
    static constexpr int32_t kUnlit[] = {kPneuRightDuctUnlit, kPneuLeftDuctUnlit};
    if (service == gauge::kPreDraw) overhead_pre_draw<kPreDrawRefresh, kLit, kUnlit>(header, ovhd_pneu_chain);
}

// ---------------------------------------------------------------- tables
constexpr uint32_t kPanelBitmap = 7000;
constexpr uint32_t kOverlayBitmap = 7001;
// Consecutive sets of three: 7002 to 7004 belong to this lamp, and the next lamp starts at 7005.
constexpr uint32_t kDualBleedBitmap = 7002;  // three images each: dark, lit dim, lit bright
constexpr uint32_t kRamDoorLeftBitmap = 7005;
constexpr uint32_t kRamDoorRightBitmap = 7008;
constexpr uint32_t kPackTripLeftBitmap = 7011;
constexpr uint32_t kPackTripRightBitmap = 7014;
constexpr uint32_t kWingBodyLeftBitmap = 7017;
constexpr uint32_t kWingBodyRightBitmap = 7020;
constexpr uint32_t kBleedTripLeftBitmap = 7023;
constexpr uint32_t kBleedTripRightBitmap = 7026;
constexpr uint32_t kNeedleLitBitmap = 7029;
constexpr uint32_t kNeedleUnlitBitmap = 7030;
constexpr uint32_t kCapBitmap = 7031;
// From here the switch sets have two images with ON first, so their elements read the state
// through on_first_of.
constexpr uint32_t kGasperFanBitmap = 7032;  // two images each: ON, OFF
constexpr uint32_t kPackSwitchBitmap = 7034;
constexpr uint32_t kIsolationBitmap = 7036;  // three images: AUTO, OPEN, CLOSE
constexpr uint32_t kBleedSwitchBitmap = 7039;

// Both duct needles turn about this one point, which makes the gauge a single dial with two hands.
constexpr int32_t kPivotX = 116;
constexpr int32_t kPivotY = 123;
constexpr int32_t kNeedleX = 3;
constexpr int32_t kNeedleLength = 34;

// An entry gives a pressure and the dial point the needle aims at for it. At 50 the point is (114,
// 84), almost straight above the pivot at (116, 123); 0 and 100 lie below it to the left and
// right.
constexpr gauge::NeedlePoint kDuctScale[] = {{0, 100, 156}, {50, 114, 84}, {100, 135, 157}};

// End of the chain, so there is no successor list.
gauge::IconElement apu_bleed_switch = switch_element(
    87, 299, on_first_of<&pneumatics, &PneumaticState::apu_bleed_switch>, kBleedSwitchBitmap, 2, nullptr);
gauge::Element* const after_engine_1_bleed[] = {&apu_bleed_switch.base, nullptr};
gauge::IconElement engine_1_bleed_switch =
    switch_element(27, 298, on_first_of<&pneumatics, &PneumaticState::engine_bleed_switch, 0>,
                   kBleedSwitchBitmap, 2, after_engine_1_bleed);
gauge::Element* const after_engine_2_bleed[] = {&engine_1_bleed_switch.base, nullptr};
gauge::IconElement engine_2_bleed_switch =
    switch_element(184, 299, on_first_of<&pneumatics, &PneumaticState::engine_bleed_switch, 1>,
                   kBleedSwitchBitmap, 2, after_engine_2_bleed);
gauge::Element* const after_isolation[] = {&engine_2_bleed_switch.base, nullptr};
// This shows the selector, isolation_valve_switch. The dual bleed lamp reads isolation_valve, a
// separate field, so the two may differ.
gauge::IconElement isolation_selector =
    switch_element(104, 190, value_of<&pneumatics, &PneumaticState::isolation_valve_switch>, kIsolationBitmap,
                   3, after_isolation);
gauge::Element* const after_right_pack[] = {&isolation_selector.base, nullptr};
gauge::IconElement right_pack_switch =
    switch_element(183, 171, on_first_of<&pneumatics, &PneumaticState::pack_switch, 1>, kPackSwitchBitmap, 2,
                   after_right_pack);
gauge::Element* const after_left_pack[] = {&right_pack_switch.base, nullptr};
gauge::IconElement left_pack_switch =
    switch_element(27, 171, on_first_of<&pneumatics, &PneumaticState::pack_switch, 0>, kPackSwitchBitmap, 2,
                   after_left_pack);
gauge::Element* const after_gasper[] = {&left_pack_switch.base, nullptr};
gauge::IconElement gasper_fan_switch = switch_element(
    176, 56, on_first_of<&pneumatics, &PneumaticState::gasper_fan_switch>, kGasperFanBitmap, 2, after_gasper);
gauge::Element* const after_cap[] = {&gasper_fan_switch.base, nullptr};
// The cap follows the four needle copies in the chain and lies over their hub: its corner at (107,
// 114) is 9 pixels left of and above the pivot. It is drawn transparent so that the needles show
// around it.
gauge::StaticImageElement needle_cap =
    picture_element(107, 114, kCapBitmap, after_cap, gauge::kImageTransparent);
gauge::Element* const after_left_unlit[] = {&needle_cap.base, nullptr};
// Index 0 is the left duct. The lit and unlit copies must keep the same pivot, scale and value
// source, or the needle would jump when the lighting changes.
gauge::NeedleElement left_unlit = needle_element(
    kPivotX, kPivotY, kNeedleFlags, value_of<&pneumatics, &PneumaticState::duct_pressure_needle, 0>,
    kNeedleUnlitBitmap, kNeedleX, kNeedleLength, kDuctScale, after_left_unlit);
gauge::Element* const after_left_lit[] = {&left_unlit.base, nullptr};
gauge::NeedleElement left_lit =
    needle_element(kPivotX, kPivotY, kNeedleFlags | kLitFlags,
                   value_of<&pneumatics, &PneumaticState::duct_pressure_needle, 0>, kNeedleLitBitmap,
                   kNeedleX, kNeedleLength, kDuctScale, after_left_lit);
gauge::Element* const after_right_unlit[] = {&left_lit.base, nullptr};
// The right needle uses the same scale and bitmaps as the left and differs in reading index 1.
gauge::NeedleElement right_unlit = needle_element(
    kPivotX, kPivotY, kNeedleFlags, value_of<&pneumatics, &PneumaticState::duct_pressure_needle, 1>,
    kNeedleUnlitBitmap, kNeedleX, kNeedleLength, kDuctScale, after_right_unlit);
gauge::Element* const after_right_lit[] = {&right_unlit.base, nullptr};
// Counting the panel picture as 0, this copy is element 11 and the other three needle copies
// follow as 12 to 14. Inserting a lamp before it moves all four, and the kPneu position constants
// have to follow.
gauge::NeedleElement right_lit =
    needle_element(kPivotX, kPivotY, kNeedleFlags | kLitFlags,
                   value_of<&pneumatics, &PneumaticState::duct_pressure_needle, 1>, kNeedleLitBitmap,
                   kNeedleX, kNeedleLength, kDuctScale, after_right_lit);
gauge::Element* const after_bleed_trip_right[] = {&right_lit.base, nullptr};
gauge::IconElement bleed_trip_right =
    lamp_element(144, 271, bleed_trip_lamp<1>, kBleedTripRightBitmap, after_bleed_trip_right);
gauge::Element* const after_bleed_trip_left[] = {&bleed_trip_right.base, nullptr};
gauge::IconElement bleed_trip_left =
    lamp_element(45, 270, bleed_trip_lamp<0>, kBleedTripLeftBitmap, after_bleed_trip_left);
gauge::Element* const after_wing_body_right[] = {&bleed_trip_left.base, nullptr};
gauge::IconElement wing_body_right =
    lamp_element(144, 250, wing_body_overheat_lamp<1>, kWingBodyRightBitmap, after_wing_body_right);
gauge::Element* const after_wing_body_left[] = {&wing_body_right.base, nullptr};
gauge::IconElement wing_body_left =
    lamp_element(46, 249, wing_body_overheat_lamp<0>, kWingBodyLeftBitmap, after_wing_body_left);
gauge::Element* const after_pack_trip_right[] = {&wing_body_left.base, nullptr};
gauge::IconElement pack_trip_right =
    lamp_element(145, 229, pack_trip_lamp<1>, kPackTripRightBitmap, after_pack_trip_right);
gauge::Element* const after_pack_trip_left[] = {&pack_trip_right.base, nullptr};
gauge::IconElement pack_trip_left =
    lamp_element(46, 227, pack_trip_lamp<0>, kPackTripLeftBitmap, after_pack_trip_left);
gauge::Element* const after_ram_door_right[] = {&pack_trip_left.base, nullptr};
gauge::IconElement ram_door_right =
    lamp_element(165, 18, ram_door_lamp, kRamDoorRightBitmap, after_ram_door_right);
gauge::Element* const after_ram_door_left[] = {&ram_door_right.base, nullptr};
// Left and right door lights differ in place and bitmap, not in condition.
gauge::IconElement ram_door_left =
    lamp_element(82, 17, ram_door_lamp, kRamDoorLeftBitmap, after_ram_door_left);
gauge::Element* const after_dual_bleed[] = {&ram_door_left.base, nullptr};
gauge::IconElement dual_bleed = lamp_element(37, 15, dual_bleed_lamp, kDualBleedBitmap, after_dual_bleed);
gauge::Element* const after_overlay[] = {&dual_bleed.base, nullptr};
gauge::StaticImageElement overlay = overlay_element(kOverlayBitmap, after_overlay);
gauge::Element* const after_panel[] = {&overlay.base, nullptr};
gauge::StaticImageElement panel = picture_element(0, 0, kPanelBitmap, after_panel);

using P = PneumaticState;

// The selector's two boxes meet at 172 + 41 = 213. The test and reset buttons are the two
// push_button_box rows: the first starts the counter at 6, the second raises a request flag to 1.
const gauge::MouseRect kMouse[] = {
    mouse_box(173, 56, 17, 42, toggle_box<&pneumatics, &P::gasper_fan_switch>),
    mouse_box(180, 120, 27, 28, push_button_box<&P::bleed_trip_test_counter, kOverheatTestStart>),
    mouse_box(23, 152, 27, 82, toggle_box<&pneumatics, &P::pack_switch, 0>),
    mouse_box(180, 153, 27, 82, toggle_box<&pneumatics, &P::pack_switch, 1>),
    mouse_box(102, 172, 27, 41,
              three_position_box<&pneumatics, &P::isolation_valve_switch, kIsolationOpen, kIsolationAuto,
                                 kIsolationClose>),
    mouse_box(102, 213, 27, 41,
              three_position_box<&pneumatics, &P::isolation_valve_switch, kIsolationClose, kIsolationAuto,
                                 kIsolationOpen>),
    mouse_box(102, 262, 27, 28, push_button_box<&P::trip_reset_request, 1>),
    mouse_box(23, 279, 27, 82, toggle_box<&pneumatics, &P::engine_bleed_switch, 0>),
    mouse_box(181, 280, 27, 82, toggle_box<&pneumatics, &P::engine_bleed_switch, 1>),
    mouse_box(84, 281, 27, 82, toggle_box<&pneumatics, &P::apu_bleed_switch>),
    kMouseTableEnd,
};
// kPneuMouseRows counts the boxes without the end marker, hence the 1.
static_assert(sizeof kMouse / sizeof kMouse[0] == kPneuMouseRows + 1);

}  // namespace

// The name, size, chain head, mouse table and callback are gathered here for the host; this is the
// one symbol the file exports.
gauge::GaugeHeader ovhd_pneu_gauge = {
    gauge::kGaugeHeaderVersion,
    "ovhd_pneu",
    &panel.base,
    kMouse,
    ovhd_pneu_callback,
    kOvhdPneuWidth,
    kOvhdPneuHeight,
    nullptr,
    nullptr,
};

}  // namespace jet

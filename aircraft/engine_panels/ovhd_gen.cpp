// The generator panel `ovhd_gen`: ground power, the two engine generators and the APU generator on
// their spring-loaded switches, the bus transfer switch, the bus and generator lights and the AC
// ammeters of both engine generators.
#include "aircraft/core/host_link.h"
#include "aircraft/engine_panels/lamps.h"
#include "aircraft/engine_panels/overhead_electrical.h"
#include "aircraft/engine_panels/panel_tables.h"

namespace jet {
namespace {

// Sources of a generator bus (electrical.bus_source).
constexpr uint8_t kSourceApuGenerator = 3;
// Compared with electrical.bus_source by the GROUND POWER AVAILABLE light. Numbers 1 and 2 are the
// engine generators and stand in kSides as own_source.
constexpr uint8_t kSourceGroundPower = 4;

// The test is strict, so a generator turning at exactly 50.0 % keeps its light dark.
constexpr double kGeneratorOnLineN2 = 50.0;  // percent: above it a generator off its bus lights
constexpr double kApuOnSpeed = 95.0;         // percent
// Bus volts are whole numbers here, so 21 lights the OFF light and 22 leaves it dark.
constexpr uint8_t kBusOffBelow = 22;         // volts: a bus below this shows its OFF light

// Spring-loaded switch positions.
constexpr uint8_t kSwitchOn = 1;
// These values are also the picture numbers of the three-image switches: 0 centre, 1 ON, 2 OFF.
// The boxes of this panel write just 1 and 2; the centre position is not set from here.
constexpr uint8_t kSwitchOff = 2;

// Host variables this panel depends on at pre-draw. The two N2 values feed the GEN OFF BUS lights,
// and the on-ground and parking brake values decide whether a ground power click counts. A lamp or
// click that reads a further host variable needs it listed here too.
constexpr HostVar kPreDrawRefresh[] = {HostVar::kAnnunciatorSupply, HostVar::kEngine1N2Percent,
                                       HostVar::kEngine2N2Percent, HostVar::kOnGround,
                                       HostVar::kParkingBrake};

// ---------------------------------------------------------------- lamps
// The engine generators' side of the panel.
struct GeneratorSide {
    // Host variable with this engine's N2; gen_off_bus_image compares it with kGeneratorOnLineN2.
    HostVar n2;
    uint8_t own_source;  // its bus's source number while the generator feeds it
    // The members below are pointers to fields, so one function body serves both sides and the
    // table picks the field. This one is the panel state flag that goes to lamp_image_publishing.
    uint8_t ElectricalPanelState::*off_bus_flag;
    // Bound in kSides to the side's DC bus volts, which is what the BUS OFF light really follows.
    uint8_t ElectricalState::*generator_bus;
    // Bound in kSides to the side's instrument bus volts, the source of the TRANSFER BUS OFF
    // light.
    uint8_t ElectricalState::*transfer_bus;
};
// Index 0 is engine 1 and index 1 engine 2. The same index goes into bus_source and
// csd_disconnected, so the order of the rows must match those arrays.
constexpr GeneratorSide kSides[2] = {
    {HostVar::kEngine1N2Percent, 1, &ElectricalPanelState::gen_1_off_bus_flag,
     &ElectricalState::dc_bus_1_volts, &ElectricalState::instrument_bus_1_volts},
    {HostVar::kEngine2N2Percent, 2, &ElectricalPanelState::gen_2_off_bus_flag,
     &ElectricalState::dc_bus_2_volts, &ElectricalState::instrument_bus_2_volts},
};

// True when one source carries both generator buses. With bus_source {3, 3} the APU generator
// gives true; with {3, 1} it gives false, because bus 2 is still on its engine generator.
bool both_buses_on(uint8_t source) {
    return electrical.bus_source[0] == source && electrical.bus_source[1] == source;
}

// Lit while the APU is up to speed and at least one bus is fed by something else. At 100 % with
// bus_source {3, 1} the light stays on; it goes dark at {3, 3}, or when the speed falls to 95 % or
// less.
double apu_gen_off_bus_lamp(gauge::Element*) {
    return lamp_image(engines.apu_rpm_percent > kApuOnSpeed && !both_buses_on(kSourceApuGenerator));
}

// Running above 50 % N2 with its drive connected, and not feeding its bus.
int32_t gen_off_bus_image(int side) {
    // For side 0 at 60 % N2 with the drive connected, bus_source[0] = 3 lights the lamp and
    // bus_source[0] = 1 darkens it. A nonzero csd_disconnected entry keeps it dark at any speed,
    // since a disconnected drive cannot turn the generator.
    const GeneratorSide& s = kSides[side];
    const bool off_bus = host_value(s.n2) > kGeneratorOnLineN2 &&
                         electrical.bus_source[side] != s.own_source &&
                         electrical.csd_disconnected[side] == 0;
    // Unlike the other lights here, this one also hands over a flag in electrical_panels, chosen
    // by side, so the state of the light is shared beyond the picture.
    return lamp_image_publishing(off_bus, electrical_panels.*s.off_bus_flag);
}

// A lamp callback receives just its element, which does not tell the side. The side is therefore
// fixed at compile time: <0> serves engine 1's light and <1> engine 2's.
template <int Side>
double gen_off_bus_lamp(gauge::Element*) {
    return gen_off_bus_image(Side);
}

// Looks at voltage alone, whatever source feeds the bus, so a bus that loses its source lights up
// once its volts drop below 22.
template <int Side>
double bus_off_lamp(gauge::Element*) {
    return lamp_image(electrical.*kSides[Side].generator_bus < kBusOffBelow);
}

// Same limit as bus_off_lamp but on the other field of the side, so the two lights of one side can
// differ.
template <int Side>
double transfer_bus_off_lamp(gauge::Element*) {
    return lamp_image(electrical.*kSides[Side].transfer_bus < kBusOffBelow);
}

// Stays lit after the cart has taken just one bus: bus_source {4, 1} still gives true, {4, 4}
// turns it dark. It tells that ground power is there to be used, not that it is in use.
double ground_power_available_lamp(gauge::Element*) {
    return lamp_image(electrical.ground_power_volts > kBusPoweredAbove && !both_buses_on(kSourceGroundPower));
}

// ---------------------------------------------------------------- switch pictures

// ---------------------------------------------------------------- clicks
// A box of a spring-loaded source switch: the position and a restarted hold counter (Counter in
// source_breaker_state) on every click, also when the switch already stands there; the electrical
// model acts on it.
template <uint8_t ElectricalState::*Position, int32_t Counter, uint8_t Value>
int32_t source_switch_click(const gauge::PixPoint*, uint32_t event) {
    // Other mouse events leave both the switch and its hold counter untouched.
    if (event != gauge::kMouseLeftSingle) return 0;
    electrical.*Position = Value;
    // Zeroed together with the position, so a repeated click starts the hold afresh instead of
    // continuing a partly elapsed one. The counter numbers used in kMouse are 0 and 1 for
    // generators 1 and 2, 2 and 3 for the two APU generator switches and 4 for ground power; two
    // switches sharing a number would restart each other's hold.
    electrical.source_breaker_state[Counter] = 0;
    play_click(kCueToggleLight);
    return 0;
}

// The cart is asked for only on the ground with the parking brake set.
int32_t ground_power_available_click(const gauge::PixPoint*, uint32_t event) {
    if (event != gauge::kMouseLeftSingle) return 0;
    // Host flags arrive as doubles, and anything other than 0.0 counts as set.
    if (host_value(HostVar::kOnGround) != 0.0 && host_value(HostVar::kParkingBrake) != 0.0) {
        // The request is raised and its delay restarted together, so another accepted click while
        // one is pending begins the delay again. Nothing in this panel lowers the request.
        electrical.ground_power_connect_request = 1;
        electrical.ground_power_delay_counter = 0;
    }
    // Outside the condition, so the click is heard even when the cart is refused.
    play_click(kCueToggleLight);
    return 0;
}

// The panel's own element chain, resolved once for its pre-draws.
ElementChain ovhd_gen_chain;

// Acts on the pre-draw service and ignores the others. The lit and unlit needle pictures are
// passed as separate lists because each ammeter is drawn from two elements, one per lighting
// state.
void ovhd_gen_callback(gauge::GaugeHeader* header, int32_t service, uintptr_t) {
    // These arrays must be static: they are passed as template arguments, which can refer to
    // objects with static storage duration only. The entries are element numbers, so check them
    // when an element is added to or moved within the chain below.
    static constexpr int32_t kLit[] = {kOverlayElement, kGenLeftAmmeterLit, kGenRightAmmeterLit};
    static constexpr int32_t kUnlit[] = {kGenLeftAmmeterUnlit, kGenRightAmmeterUnlit};
    if (service == gauge::kPreDraw) overhead_pre_draw<kPreDrawRefresh, kLit, kUnlit>(header, ovhd_gen_chain);
}

// ---------------------------------------------------------------- tables
constexpr uint32_t kPanelBitmap = 4600;
constexpr uint32_t kOverlayBitmap = 4601;
constexpr uint32_t kApuGenOffBusBitmap = 4602;  // three images each: dark, lit dim, lit bright
// The lamp bitmaps step by three to leave room for their images: 4605 to 4607 belong to this light
// and 4608 starts the next.
constexpr uint32_t kGenOffBus1Bitmap = 4605;
constexpr uint32_t kGenOffBus2Bitmap = 4608;
constexpr uint32_t kBusOff1Bitmap = 4611;
constexpr uint32_t kBusOff2Bitmap = 4614;
constexpr uint32_t kTransferBusOff1Bitmap = 4617;
constexpr uint32_t kTransferBusOff2Bitmap = 4620;
constexpr uint32_t kGroundPowerAvailableBitmap = 4623;
// One lit and one unlit needle bitmap, shared by the left and right ammeters.
constexpr uint32_t kAmmeterLitBitmap = 4626;
constexpr uint32_t kAmmeterUnlitBitmap = 4627;
constexpr uint32_t kCapBitmap = 4628;
constexpr uint32_t kBusTransferBitmap = 4629;        // two images: guard closed, open
constexpr uint32_t kGroundPowerSwitchBitmap = 4631;  // three images: centre, ON, OFF
constexpr uint32_t kGenerator1SwitchBitmap = 4634;
constexpr uint32_t kGenerator2SwitchBitmap = 4637;
constexpr uint32_t kApuGenerator1SwitchBitmap = 4640;
constexpr uint32_t kApuGenerator2SwitchBitmap = 4643;

constexpr int32_t kNeedlePivotX = 3;
constexpr int32_t kNeedleLength = 36;
// The caps are placed by their corner, centre minus 11 / 2 = 5 in whole numbers. The right cap
// starts at x = 186 and covers 186 to 196, which centres it on the needle at 191.
constexpr int32_t kCapSize = 11;

// Each point is a reading followed by panel coordinates: 0 lies at (38, 51) and 200 at (97, 51),
// left and right of the needle centre at (66, 78).
constexpr gauge::NeedlePoint kLeftAmmeterScale[] = {{0, 38, 51}, {200, 97, 51}};
constexpr gauge::NeedlePoint kRightAmmeterScale[] = {{0, 163, 51}, {200, 220, 51}};

// The chain is declared from its tail forward, because each element's list needs the address of
// the one that follows it. This element ends the chain and so has no list. To insert an element,
// declare it between its two neighbours and relink both lists.
gauge::IconElement apu_generator_2_switch =
    switch_element(155, 205, value_of<&electrical, &ElectricalState::apu_generator_2_switch>,
                   kApuGenerator2SwitchBitmap, 3, nullptr);
// A list of following elements ends with nullptr; here each holds a single entry, which makes the
// whole panel one straight chain.
gauge::Element* const after_apu_generator_1_switch[] = {&apu_generator_2_switch.base, nullptr};
gauge::IconElement apu_generator_1_switch =
    switch_element(81, 204, value_of<&electrical, &ElectricalState::apu_generator_1_switch>,
                   kApuGenerator1SwitchBitmap, 3, after_apu_generator_1_switch);
gauge::Element* const after_generator_2_switch[] = {&apu_generator_1_switch.base, nullptr};
gauge::IconElement generator_2_switch =
    switch_element(201, 205, value_of<&electrical, &ElectricalState::generator_2_switch>,
                   kGenerator2SwitchBitmap, 3, after_generator_2_switch);
gauge::Element* const after_generator_1_switch[] = {&generator_2_switch.base, nullptr};
gauge::IconElement generator_1_switch =
    switch_element(35, 204, value_of<&electrical, &ElectricalState::generator_1_switch>,
                   kGenerator1SwitchBitmap, 3, after_generator_1_switch);
gauge::Element* const after_ground_power_switch[] = {&generator_1_switch.base, nullptr};
gauge::IconElement ground_power_switch =
    switch_element(118, 50, value_of<&electrical, &ElectricalState::ground_power_switch>,
                   kGroundPowerSwitchBitmap, 3, after_ground_power_switch);
gauge::Element* const after_bus_transfer_switch[] = {&ground_power_switch.base, nullptr};
gauge::IconElement bus_transfer_switch =
    switch_element(89, 124, value_of<&electrical, &ElectricalState::bus_transfer_switch>, kBusTransferBitmap,
                   2, after_bus_transfer_switch);
gauge::Element* const after_right_cap[] = {&bus_transfer_switch.base, nullptr};
gauge::StaticImageElement right_cap =
    picture_element(191 - kCapSize / 2, 78 - kCapSize / 2, kCapBitmap, after_right_cap);
// Both caps follow the four needle pictures in the chain, and the needles follow the lights.
gauge::Element* const after_left_cap[] = {&right_cap.base, nullptr};
gauge::StaticImageElement left_cap =
    picture_element(66 - kCapSize / 2, 78 - kCapSize / 2, kCapBitmap, after_left_cap);
gauge::Element* const after_right_unlit[] = {&left_cap.base, nullptr};
gauge::NeedleElement right_unlit =
    needle_element(191, 78, kNeedleFlags, value_of<&electrical, &ElectricalState::generator_ammeter, 1>,
                   kAmmeterUnlitBitmap, kNeedlePivotX, kNeedleLength, kRightAmmeterScale, after_right_unlit);
gauge::Element* const after_right_lit[] = {&right_unlit.base, nullptr};
// The lit and unlit pictures share position, scale and value source, so the needle does not jump
// when the lighting changes. Change these in both elements together.
gauge::NeedleElement right_lit = needle_element(
    191, 78, kNeedleFlags | kLitFlags, value_of<&electrical, &ElectricalState::generator_ammeter, 1>,
    kAmmeterLitBitmap, kNeedlePivotX, kNeedleLength, kRightAmmeterScale, after_right_lit);
gauge::Element* const after_left_unlit[] = {&right_lit.base, nullptr};
gauge::NeedleElement left_unlit =
    needle_element(66, 78, kNeedleFlags, value_of<&electrical, &ElectricalState::generator_ammeter, 0>,
                   kAmmeterUnlitBitmap, kNeedlePivotX, kNeedleLength, kLeftAmmeterScale, after_left_unlit);
gauge::Element* const after_left_lit[] = {&left_unlit.base, nullptr};
gauge::NeedleElement left_lit = needle_element(
    66, 78, kNeedleFlags | kLitFlags, value_of<&electrical, &ElectricalState::generator_ammeter, 0>,
    kAmmeterLitBitmap, kNeedlePivotX, kNeedleLength, kLeftAmmeterScale, after_left_lit);
gauge::Element* const after_ground_power_available[] = {&left_lit.base, nullptr};
gauge::IconElement ground_power_available_light = lamp_element(
    109, 10, ground_power_available_lamp, kGroundPowerAvailableBitmap, after_ground_power_available);
gauge::Element* const after_transfer_bus_off_2[] = {&ground_power_available_light.base, nullptr};
gauge::IconElement transfer_bus_off_2_light =
    lamp_element(190, 132, transfer_bus_off_lamp<1>, kTransferBusOff2Bitmap, after_transfer_bus_off_2);
gauge::Element* const after_transfer_bus_off_1[] = {&transfer_bus_off_2_light.base, nullptr};
gauge::IconElement transfer_bus_off_1_light =
    lamp_element(21, 131, transfer_bus_off_lamp<0>, kTransferBusOff1Bitmap, after_transfer_bus_off_1);
gauge::Element* const after_bus_off_2[] = {&transfer_bus_off_1_light.base, nullptr};
gauge::IconElement bus_off_2_light = lamp_element(190, 155, bus_off_lamp<1>, kBusOff2Bitmap, after_bus_off_2);
gauge::Element* const after_bus_off_1[] = {&bus_off_2_light.base, nullptr};
gauge::IconElement bus_off_1_light = lamp_element(20, 153, bus_off_lamp<0>, kBusOff1Bitmap, after_bus_off_1);
gauge::Element* const after_gen_off_bus_2[] = {&bus_off_1_light.base, nullptr};
gauge::IconElement gen_off_bus_2_light =
    lamp_element(189, 178, gen_off_bus_lamp<1>, kGenOffBus2Bitmap, after_gen_off_bus_2);
gauge::Element* const after_gen_off_bus_1[] = {&gen_off_bus_2_light.base, nullptr};
gauge::IconElement gen_off_bus_1_light =
    lamp_element(21, 176, gen_off_bus_lamp<0>, kGenOffBus1Bitmap, after_gen_off_bus_1);
gauge::Element* const after_apu_gen_off_bus[] = {&gen_off_bus_1_light.base, nullptr};
gauge::IconElement apu_gen_off_bus_light =
    lamp_element(105, 175, apu_gen_off_bus_lamp, kApuGenOffBusBitmap, after_apu_gen_off_bus);
gauge::Element* const after_overlay[] = {&apu_gen_off_bus_light.base, nullptr};
gauge::StaticImageElement overlay = overlay_element(kOverlayBitmap, after_overlay);
gauge::Element* const after_panel[] = {&overlay.base, nullptr};
gauge::StaticImageElement panel = picture_element(0, 0, kPanelBitmap, after_panel);

using E = ElectricalState;
// The upper box covers y 208 to 227 and the lower one 228 to 247, so the two halves of a switch
// meet without gap or overlap. The lower half gives ON, the upper half OFF.
constexpr int32_t kSwitchBoxWidth = 29;
constexpr int32_t kSwitchBoxHeight = 20;
constexpr int32_t kLowerBoxY = 228;
constexpr int32_t kUpperBoxY = 208;

// Rows run from bus transfer to the ground power light, with an ON row before the OFF row for each
// source switch. The bus transfer box toggles and has no hold counter. The end marker must stay
// last.
const gauge::MouseRect kMouse[] = {
    mouse_box(89, 124, 83, 35, toggle_box<&electrical, &E::bus_transfer_switch>),
    mouse_box(116, 74, kSwitchBoxWidth, kSwitchBoxHeight,
              source_switch_click<&E::ground_power_switch, 4, kSwitchOn>),
    mouse_box(116, 54, kSwitchBoxWidth, kSwitchBoxHeight,
              source_switch_click<&E::ground_power_switch, 4, kSwitchOff>),
    mouse_box(33, kLowerBoxY, kSwitchBoxWidth, kSwitchBoxHeight,
              source_switch_click<&E::generator_1_switch, 0, kSwitchOn>),
    mouse_box(33, kUpperBoxY, kSwitchBoxWidth, kSwitchBoxHeight,
              source_switch_click<&E::generator_1_switch, 0, kSwitchOff>),
    mouse_box(78, kLowerBoxY, kSwitchBoxWidth, kSwitchBoxHeight,
              source_switch_click<&E::apu_generator_1_switch, 2, kSwitchOn>),
    mouse_box(78, kUpperBoxY, kSwitchBoxWidth, kSwitchBoxHeight,
              source_switch_click<&E::apu_generator_1_switch, 2, kSwitchOff>),
    mouse_box(152, kLowerBoxY, kSwitchBoxWidth, kSwitchBoxHeight,
              source_switch_click<&E::apu_generator_2_switch, 3, kSwitchOn>),
    mouse_box(152, kUpperBoxY, kSwitchBoxWidth, kSwitchBoxHeight,
              source_switch_click<&E::apu_generator_2_switch, 3, kSwitchOff>),
    mouse_box(199, kLowerBoxY, kSwitchBoxWidth, kSwitchBoxHeight,
              source_switch_click<&E::generator_2_switch, 1, kSwitchOn>),
    mouse_box(199, kUpperBoxY, kSwitchBoxWidth, kSwitchBoxHeight,
              source_switch_click<&E::generator_2_switch, 1, kSwitchOff>),
    mouse_box(107, 9, 42, 20, ground_power_available_click),
    kMouseTableEnd,
};
// Twelve boxes plus the end marker make 13 entries. This catches a row added without its number in
// the header, but not two rows swapped.
static_assert(sizeof kMouse / sizeof kMouse[0] == kGenMouseRows + 1);

}  // namespace

// Stands outside the unnamed namespace so that other code can link to it. The panel picture is the
// root from which the rest of the chain is reached.
gauge::GaugeHeader ovhd_gen_gauge = {
    gauge::kGaugeHeaderVersion,
    "ovhd_gen",
    &panel.base,
    kMouse,
    ovhd_gen_callback,
    kOvhdGenWidth,
    kOvhdGenHeight,
    nullptr,
    nullptr,
};

}  // namespace jet

// The overhead hydraulic panel `ovhd_hyd` (overhead_hydraulic.h).
#include "aircraft/core/host_link.h"
#include "aircraft/engine_panels/lamps.h"
#include "aircraft/engine_panels/overhead_hydraulic.h"
#include "aircraft/engine_panels/panel_tables.h"

namespace jet {
namespace {

// The hydraulic model's pump numbers: switches engine 1, engine 2, electric 1, electric 2; their
// pressures follow the three system pressures.
enum Pump : int32_t {
    // The values index hydraulic_pump_switch directly and, after adding kFirstPumpPressure,
    // hydraulic_pressure. Renumbering them would move switches, lights and click boxes to other
    // pumps.
    kEngine1Pump = 0,
    kEngine2Pump = 1,
    kElectric1Pump = 2,
    kElectric2Pump = 3,
};
// Entries 0 to 2 of hydraulic_pressure are the systems, so engine pump 1 is entry 3 and electric
// pump 2 is 3 + 3 = entry 6.
constexpr int32_t kFirstPumpPressure = 3;

// Strict limit: 1499 lights the lamp, 1500 leaves it dark.
constexpr int32_t kLowPressurePsi = 1500;  // LOW PRESSURE below this
constexpr int32_t kOverheatAbove = 400;    // degrees C

constexpr HostVar kPreDrawRefresh[] = {HostVar::kPanelLightsOn, HostVar::kTrailingEdgeFlaps,
                                       HostVar::kAnnunciatorSupply};

// ---------------------------------------------------------------- lamps
template <Pump P>
double pump_low_pressure_lamp(gauge::Element*) {
    // Tests the pressure alone and not the switch, so a pump that is switched off shows LOW
    // PRESSURE as soon as its pressure has fallen.
    return lamp_image(hydraulics.hydraulic_pressure[kFirstPumpPressure + P] < kLowPressurePsi);
}

// Electric pump 1 (0) or 2 (1).
template <int Electric>
double pump_overheat_lamp(gauge::Element*) {
    // The temperature array holds the electric pumps on their own, so its index is 0 or 1 and not
    // the Pump number 2 or 3. Exactly 400 degrees is still dark.
    return lamp_image(hydraulics.electric_pump_temperature[Electric] > kOverheatAbove);
}

// The panel's own element chain, resolved once for its pre-draws.
ElementChain ovhd_hyd_chain;

void ovhd_hyd_callback(gauge::GaugeHeader* header, int32_t service, uintptr_t) {
    // Static because the array is a template argument. The overlay is the one lit element of this
    // panel; having no needles, it passes kNoElements as the unlit list.
    static constexpr int32_t kLit[] = {kOverlayElement};
    if (service == gauge::kPreDraw)
        overhead_pre_draw<kPreDrawRefresh, kLit, kNoElements>(header, ovhd_hyd_chain);
}

// ---------------------------------------------------------------- tables
constexpr uint32_t kPanelBitmap = 7700;
constexpr uint32_t kOverlayBitmap = 7701;
// Lamp numbers step by three, one for each image: engine pump 1 uses 7702 to 7704.
constexpr uint32_t kEngine1LowPressureBitmap = 7702;  // three images each: dark, lit dim, lit bright
constexpr uint32_t kEngine2LowPressureBitmap = 7705;
constexpr uint32_t kElectric1LowPressureBitmap = 7708;
constexpr uint32_t kElectric2LowPressureBitmap = 7711;
// The overheat lights have no dim image, so they step by two.
constexpr uint32_t kElectric1OverheatBitmap = 7714;  // two images each: dark, lit
constexpr uint32_t kElectric2OverheatBitmap = 7716;
// Image 0 is OFF and 1 is ON, matching the two values of the switch fields.
constexpr uint32_t kEngine1SwitchBitmap = 7718;  // two images each: OFF, ON
constexpr uint32_t kEngine2SwitchBitmap = 7720;
constexpr uint32_t kElectric1SwitchBitmap = 7722;
constexpr uint32_t kElectric2SwitchBitmap = 7724;
constexpr uint32_t kInterconnectSwitchBitmap = 7726;

// Given to switch_element, since the overheat lights are built as two-image icons rather than with
// lamp_element as the low pressure lights are. They also pass a final 0 that the switch pictures
// leave out.
constexpr int32_t kOverheatImages = 2;

using H = HydraulicState;

// Tail of the chain, declared first so that the elements above it can take its address. Going down
// the file leads back through pump switches, overheat lights, low pressure lights and overlay to
// the panel picture.
gauge::IconElement interconnect_switch = switch_element(
    45, 15, value_of<&hydraulics, &H::ground_interconnect_switch>, kInterconnectSwitchBitmap, 2, nullptr);
gauge::Element* const after_electric_2_switch[] = {&interconnect_switch.base, nullptr};
// The Pump value selects the entry of hydraulic_pump_switch that is shown. It must be the same one
// that the click box below toggles, or a click would move another switch's picture.
gauge::IconElement electric_2_switch =
    switch_element(189, 89, value_of<&hydraulics, &H::hydraulic_pump_switch, kElectric2Pump>,
                   kElectric2SwitchBitmap, 2, after_electric_2_switch);
gauge::Element* const after_electric_1_switch[] = {&electric_2_switch.base, nullptr};
gauge::IconElement electric_1_switch =
    switch_element(146, 89, value_of<&hydraulics, &H::hydraulic_pump_switch, kElectric1Pump>,
                   kElectric1SwitchBitmap, 2, after_electric_1_switch);
gauge::Element* const after_engine_2_switch[] = {&electric_1_switch.base, nullptr};
gauge::IconElement engine_2_switch =
    switch_element(83, 89, value_of<&hydraulics, &H::hydraulic_pump_switch, kEngine2Pump>,
                   kEngine2SwitchBitmap, 2, after_engine_2_switch);
gauge::Element* const after_engine_1_switch[] = {&engine_2_switch.base, nullptr};
gauge::IconElement engine_1_switch =
    switch_element(40, 89, value_of<&hydraulics, &H::hydraulic_pump_switch, kEngine1Pump>,
                   kEngine1SwitchBitmap, 2, after_engine_1_switch);
gauge::Element* const after_electric_2_overheat[] = {&engine_1_switch.base, nullptr};
gauge::IconElement electric_2_overheat = switch_element(
    181, 38, pump_overheat_lamp<1>, kElectric2OverheatBitmap, kOverheatImages, after_electric_2_overheat, 0);
gauge::Element* const after_electric_1_overheat[] = {&electric_2_overheat.base, nullptr};
gauge::IconElement electric_1_overheat = switch_element(
    136, 38, pump_overheat_lamp<0>, kElectric1OverheatBitmap, kOverheatImages, after_electric_1_overheat, 0);
gauge::Element* const after_electric_2_low[] = {&electric_1_overheat.base, nullptr};
gauge::IconElement electric_2_low = lamp_element(180, 59, pump_low_pressure_lamp<kElectric2Pump>,
                                                 kElectric2LowPressureBitmap, after_electric_2_low);
gauge::Element* const after_electric_1_low[] = {&electric_2_low.base, nullptr};
gauge::IconElement electric_1_low = lamp_element(135, 59, pump_low_pressure_lamp<kElectric1Pump>,
                                                 kElectric1LowPressureBitmap, after_electric_1_low);
gauge::Element* const after_engine_2_low[] = {&electric_1_low.base, nullptr};
gauge::IconElement engine_2_low =
    lamp_element(73, 60, pump_low_pressure_lamp<kEngine2Pump>, kEngine2LowPressureBitmap, after_engine_2_low);
gauge::Element* const after_engine_1_low[] = {&engine_2_low.base, nullptr};
gauge::IconElement engine_1_low =
    lamp_element(30, 60, pump_low_pressure_lamp<kEngine1Pump>, kEngine1LowPressureBitmap, after_engine_1_low);
gauge::Element* const after_overlay[] = {&engine_1_low.base, nullptr};
gauge::StaticImageElement overlay = overlay_element(kOverlayBitmap, after_overlay);
gauge::Element* const after_panel[] = {&overlay.base, nullptr};
gauge::StaticImageElement panel = picture_element(0, 0, kPanelBitmap, after_panel);

// One click box per switch, and each toggles its value, unlike a spring-loaded switch with
// separate ON and OFF boxes. The pump boxes begin 10 pixels below the top of their pictures and 4
// pixels to the left, so moving a picture means moving its box as well.
const gauge::MouseRect kMouse[] = {
    mouse_box(45, 15, 42, 28, toggle_box<&hydraulics, &H::ground_interconnect_switch>),
    mouse_box(36, 99, 28, 42, toggle_box<&hydraulics, &H::hydraulic_pump_switch, kEngine1Pump>),
    mouse_box(79, 99, 28, 42, toggle_box<&hydraulics, &H::hydraulic_pump_switch, kEngine2Pump>),
    mouse_box(142, 99, 28, 42, toggle_box<&hydraulics, &H::hydraulic_pump_switch, kElectric1Pump>),
    mouse_box(185, 99, 28, 42, toggle_box<&hydraulics, &H::hydraulic_pump_switch, kElectric2Pump>),
    kMouseTableEnd,
};
// Five boxes and the end marker give 6 entries; the check guards the count, not the order.
static_assert(sizeof kMouse / sizeof kMouse[0] == kHydMouseRows + 1);

}  // namespace

// The one name here with external linkage; the elements, boxes and callback are reached through
// its pointers.
gauge::GaugeHeader ovhd_hyd_gauge = {
    gauge::kGaugeHeaderVersion,
    "ovhd_hyd",
    &panel.base,
    kMouse,
    ovhd_hyd_callback,
    kOvhdHydWidth,
    kOvhdHydHeight,
    nullptr,
    nullptr,
};

}  // namespace jet

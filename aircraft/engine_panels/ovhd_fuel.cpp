// The overhead fuel panel `ovhd_fuel` (ovhd_fuel.h).
#include "aircraft/engine_panels/ovhd_fuel.h"

#include "aircraft/core/host_link.h"
#include "aircraft/engine_panels/lamps.h"
#include "aircraft/engine_panels/panel_tables.h"

namespace jet {
namespace {

// The fuel model's pump numbers (FuelState).
enum Pump : int32_t {
    kPumpLeftAft = 0,  // left outer, tank 1
    kPumpLeftFwd = 1,  // left inner, tank 1
    // The right side counts inner pump first, the reverse of the left, so 0 to 3 run from left to
    // right across the panel. These values index both the switch and the pressure arrays.
    kPumpRightFwd = 2,
    kPumpRightAft = 3,
    kPumpCentreLeft = 4,
    // Centre pumps use a different lamp rule from pumps 0 to 3, so a pump number must go with the
    // matching lamp template.
    kPumpCentreRight = 5,
};

// The test is strict, so counts 0 to 17 show bright, 18 values in all.
constexpr uint8_t kCrossfeedBrightUpdates = 18;  // VALVE OPEN shows bright this long after a click
constexpr uint16_t kHeatTransitFirst = 1;        // fuel heat VALVE OPEN bright inside this window
constexpr uint16_t kHeatTransitLast = 37;
// A parked value well outside the 1 to 37 window, so a heater that is switched off without power
// does not show its valve moving.
constexpr uint16_t kHeatTimerOff = 1100;

// Passed to overhead_pre_draw as a template argument, so it must be a constant with static
// storage.
constexpr HostVar kPreDrawRefresh[] = {HostVar::kPanelLightsOn, HostVar::kAnnunciatorSupply};

// ---------------------------------------------------------------- lamps and needle

// A main tank pump's light answers its pressure alone.
template <Pump P>
double main_low_pressure_lamp(gauge::Element*) {
    // With the switch off and the pressure low the light is still on, which tells the crew that
    // the pump is not delivering.
    return lamp_image(pressure_low(fuel.boost_pump_pressure[P]));
}

// A centre pump's light only with its switch on.
template <Pump P>
double centre_low_pressure_lamp(gauge::Element*) {
    // A centre pump that is switched off stays dark at zero pressure, where a main pump would
    // light.
    return lamp_image(fuel.boost_pump_switch[P] != 0 && pressure_low(fuel.boost_pump_pressure[P]));
}

// No lamp bus test: the light shows the valve's travel whatever the bus does.
double crossfeed_valve_open_lamp(gauge::Element*) {
    // The first argument asks for the bright image and wins over the second. After a click the
    // light is bright for counts 0 to 17; from 18 on the switch decides, lit at 1 and dark at 0.
    // The final false leaves out the lamp test.
    return test_or_condition_image(fuel.crossfeed_valve_counter < kCrossfeedBrightUpdates,
                                   fuel.crossfeed_switch != 0, false);
}

// The fuel model's indication byte as it stands.
template <int Engine>
double fuel_valve_closed_lamp(gauge::Element*) {
    // The order sets the priority: no lamp power means dark even during a lamp test, and the test
    // in turn hides the model's own value.
    if (!lamp_power()) return kLampDark;
    if (display_gates.lamp_mode == kLampModeTest) return kLampLitBright;
    // The byte is returned as an image number with no conversion, so it has to match the three
    // images: 0 dark, 1 dim, 2 bright.
    return fuel.fuel_valve_indication[Engine];
}

template <int Engine>
double fuel_heat_valve_open_lamp(gauge::Element*) {
    // At timer 0, straight after a click, the window has not yet begun; it covers 1 to 37.
    // Afterwards the switch decides, so a valve being closed shows bright and then goes dark.
    // Unlike the crossfeed light, this call keeps the default for the last argument.
    const uint16_t timer = fuel.fuel_heat_timer[Engine];
    return test_or_condition_image(timer >= kHeatTransitFirst && timer <= kHeatTransitLast,
                                   fuel.fuel_heat_switch[Engine] != 0);
}

template <int Engine>
double filter_icing_lamp(gauge::Element*) {
    // Any nonzero flag counts as icing; Engine is 0 for the left light and 1 for the right.
    return lamp_image(fuel.filter_icing[Engine] != 0);
}

// ---------------------------------------------------------------- clicks
int32_t crossfeed_box(const gauge::PixPoint*, uint32_t event) {
    // The counter restarts only when the switch has really toggled, so other mouse events do not
    // light the valve's travel.
    if (toggle_on_left_click(fuel.crossfeed_switch, event)) fuel.crossfeed_valve_counter = 0;
    return 0;
}

// Switching off parks the timer; on a powered panel every click restarts it, so the valve's
// travel shows both ways.
template <int Engine>
int32_t fuel_heat_box(const gauge::PixPoint*, uint32_t event) {
    // Other events leave the switch, the timer and the sound alone.
    if (event != gauge::kMouseLeftSingle) return 0;
    if (fuel.fuel_heat_switch[Engine] != 0) {
        fuel.fuel_heat_switch[Engine] = 0;
        // This value lasts only on an unpowered panel, since the power check below replaces it
        // with 0.
        fuel.fuel_heat_timer[Engine] = kHeatTimerOff;
    } else {
        fuel.fuel_heat_switch[Engine] = 1;
    }
    // This must come after the branch, or parking would overwrite the restart. Powered and
    // switched off, the timer goes to 1100 and then 0, so the travel shows; unpowered it stays at
    // 1100. Switching on without power leaves the timer as it was.
    if (panel_powered()) fuel.fuel_heat_timer[Engine] = 0;
    play_click(kCueToggleLight);
    return 0;
}

// The panel's own element chain, resolved once for its pre-draws.
ElementChain ovhd_fuel_chain;

void ovhd_fuel_callback(gauge::GaugeHeader* header, int32_t service, uintptr_t) {
    // The numbers refer to places in the chain below, where the unlit temperature needle comes
    // before the lit one. Moving elements in the chain means checking these lists.
    static constexpr int32_t kLit[] = {kOverlayElement, kFuelTemperatureLit};
    static constexpr int32_t kUnlit[] = {kFuelTemperatureUnlit};
    if (service == gauge::kPreDraw) overhead_pre_draw<kPreDrawRefresh, kLit, kUnlit>(header, ovhd_fuel_chain);
}

// ---------------------------------------------------------------- tables
constexpr uint32_t kPanelBitmap = 4500;
constexpr uint32_t kOverlayBitmap = 4501;
constexpr uint32_t kCrossfeedSelectorBitmap = 4502;   // two images each: 0, 1
constexpr uint32_t kCrossfeedValveOpenBitmap = 4504;  // three images each: dark, lit dim, lit bright
// Each pump takes five numbers, two for the switch and three for the light. The left aft pump has
// 4507 to 4511 and the next starts at 4512; six pumps end at 4536.
constexpr uint32_t kLeftAftSwitchBitmap = 4507;
constexpr uint32_t kLeftAftLowPressureBitmap = 4509;
constexpr uint32_t kLeftFwdSwitchBitmap = 4512;
constexpr uint32_t kLeftFwdLowPressureBitmap = 4514;
constexpr uint32_t kRightAftSwitchBitmap = 4517;
constexpr uint32_t kRightAftLowPressureBitmap = 4519;
constexpr uint32_t kRightFwdSwitchBitmap = 4522;
constexpr uint32_t kRightFwdLowPressureBitmap = 4524;
constexpr uint32_t kCentreLeftSwitchBitmap = 4527;
constexpr uint32_t kCentreLeftLowPressureBitmap = 4529;
constexpr uint32_t kCentreRightSwitchBitmap = 4532;
constexpr uint32_t kCentreRightLowPressureBitmap = 4534;
// From here the lights take three numbers each and the heat switches two, which brings the sets to
// 4558, just below the needles.
constexpr uint32_t kFuelValveClosed1Bitmap = 4537;
constexpr uint32_t kFuelValveClosed2Bitmap = 4540;
constexpr uint32_t kFuelHeat1SwitchBitmap = 4543;
constexpr uint32_t kFuelHeat2SwitchBitmap = 4545;
constexpr uint32_t kHeat1ValveOpenBitmap = 4547;
constexpr uint32_t kHeat2ValveOpenBitmap = 4550;
constexpr uint32_t kFilterIcing1Bitmap = 4553;
constexpr uint32_t kFilterIcing2Bitmap = 4556;
// The unlit needle has the lower number here; do not assume the lit one comes first.
constexpr uint32_t kNeedleUnlitBitmap = 4559;
constexpr uint32_t kNeedleLitBitmap = 4560;

constexpr int32_t kNeedlePivotX = 3;
constexpr int32_t kNeedleLength = 34;

// The points run from lower left over the top to lower right, with 0 almost straight above the
// needle's 126, 53. Spacing is uneven: from -50 to -40 the aim moves 12 pixels, yet from -60 to
// -100 only about 4, so extreme readings are squeezed at the ends.
constexpr gauge::NeedlePoint kTemperatureScale[] = {
    {-100, 98, 78}, {-60, 95, 75},  {-50, 89, 65}, {-40, 87, 53}, {-30, 90, 40},
    {-20, 98, 27},  {-10, 112, 18}, {0, 127, 16},  {10, 143, 19}, {20, 155, 28},
    {30, 163, 41},  {40, 165, 56},  {50, 160, 70}, {60, 153, 79}, {100, 150, 80}};

// The tail of the chain, defined first because the lists that follow need its address. Both
// needles show entry 0 of the filter temperatures; no element here shows another entry.
gauge::NeedleElement temperature_lit =
    needle_element(126, 53, kNeedleFlags | kLitFlags, value_of<&fuel, &FuelState::fuel_filter_temperature, 0>,
                   kNeedleLitBitmap, kNeedlePivotX, kNeedleLength, kTemperatureScale, nullptr);
gauge::Element* const after_temperature_unlit[] = {&temperature_lit.base, nullptr};
// Same place, value and scale as the lit needle, so a change to one has to be made to both.
gauge::NeedleElement temperature_unlit = needle_element(
    126, 53, kNeedleFlags, value_of<&fuel, &FuelState::fuel_filter_temperature, 0>, kNeedleUnlitBitmap,
    kNeedlePivotX, kNeedleLength, kTemperatureScale, after_temperature_unlit);
gauge::Element* const after_filter_icing_2[] = {&temperature_unlit.base, nullptr};
// Element names count engines from 1 while the template argument counts from 0, so filter_icing_2
// reads entry 1.
gauge::IconElement filter_icing_2 =
    lamp_element(190, 35, filter_icing_lamp<1>, kFilterIcing2Bitmap, after_filter_icing_2);
gauge::Element* const after_filter_icing_1[] = {&filter_icing_2.base, nullptr};
gauge::IconElement filter_icing_1 =
    lamp_element(21, 35, filter_icing_lamp<0>, kFilterIcing1Bitmap, after_filter_icing_1);
gauge::Element* const after_heat_2_valve[] = {&filter_icing_1.base, nullptr};
gauge::IconElement heat_2_valve_open =
    lamp_element(190, 58, fuel_heat_valve_open_lamp<1>, kHeat2ValveOpenBitmap, after_heat_2_valve);
gauge::Element* const after_heat_1_valve[] = {&heat_2_valve_open.base, nullptr};
gauge::IconElement heat_1_valve_open =
    lamp_element(21, 58, fuel_heat_valve_open_lamp<0>, kHeat1ValveOpenBitmap, after_heat_1_valve);
gauge::Element* const after_heat_2_switch[] = {&heat_1_valve_open.base, nullptr};
// The switch value selects the image, and fuel_heat_box writes just 0 or 1 to it.
gauge::IconElement heat_2_switch = switch_element(201, 102, value_of<&fuel, &FuelState::fuel_heat_switch, 1>,
                                                  kFuelHeat2SwitchBitmap, 2, after_heat_2_switch);
gauge::Element* const after_heat_1_switch[] = {&heat_2_switch.base, nullptr};
gauge::IconElement heat_1_switch = switch_element(40, 102, value_of<&fuel, &FuelState::fuel_heat_switch, 0>,
                                                  kFuelHeat1SwitchBitmap, 2, after_heat_1_switch);
gauge::Element* const after_valve_closed_2[] = {&heat_1_switch.base, nullptr};
gauge::IconElement valve_closed_2 =
    lamp_element(171, 5, fuel_valve_closed_lamp<1>, kFuelValveClosed2Bitmap, after_valve_closed_2);
gauge::Element* const after_valve_closed_1[] = {&valve_closed_2.base, nullptr};
gauge::IconElement valve_closed_1 =
    lamp_element(37, 4, fuel_valve_closed_lamp<0>, kFuelValveClosed1Bitmap, after_valve_closed_1);
gauge::Element* const after_centre_right_lamp[] = {&valve_closed_1.base, nullptr};
// Centre pumps must use the centre template; the main one would keep this light on whenever the
// pump is off.
gauge::IconElement centre_right_lamp = lamp_element(134, 183, centre_low_pressure_lamp<kPumpCentreRight>,
                                                    kCentreRightLowPressureBitmap, after_centre_right_lamp);
gauge::Element* const after_centre_right_switch[] = {&centre_right_lamp.base, nullptr};
gauge::IconElement centre_right_switch =
    switch_element(141, 212, value_of<&fuel, &FuelState::boost_pump_switch, kPumpCentreRight>,
                   kCentreRightSwitchBitmap, 2, after_centre_right_switch);
gauge::Element* const after_centre_left_lamp[] = {&centre_right_switch.base, nullptr};
gauge::IconElement centre_left_lamp = lamp_element(89, 183, centre_low_pressure_lamp<kPumpCentreLeft>,
                                                   kCentreLeftLowPressureBitmap, after_centre_left_lamp);
gauge::Element* const after_centre_left_switch[] = {&centre_left_lamp.base, nullptr};
gauge::IconElement centre_left_switch =
    switch_element(94, 212, value_of<&fuel, &FuelState::boost_pump_switch, kPumpCentreLeft>,
                   kCentreLeftSwitchBitmap, 2, after_centre_left_switch);
gauge::Element* const after_right_fwd_lamp[] = {&centre_left_switch.base, nullptr};
// The lamp and its switch take the same pump number. A mismatch would still compile and show one
// pump's pressure above another's switch.
gauge::IconElement right_fwd_lamp = lamp_element(146, 270, main_low_pressure_lamp<kPumpRightFwd>,
                                                 kRightFwdLowPressureBitmap, after_right_fwd_lamp);
gauge::Element* const after_right_fwd_switch[] = {&right_fwd_lamp.base, nullptr};
gauge::IconElement right_fwd_switch =
    switch_element(153, 298, value_of<&fuel, &FuelState::boost_pump_switch, kPumpRightFwd>,
                   kRightFwdSwitchBitmap, 2, after_right_fwd_switch);
gauge::Element* const after_right_aft_lamp[] = {&right_fwd_switch.base, nullptr};
gauge::IconElement right_aft_lamp = lamp_element(192, 270, main_low_pressure_lamp<kPumpRightAft>,
                                                 kRightAftLowPressureBitmap, after_right_aft_lamp);
gauge::Element* const after_right_aft_switch[] = {&right_aft_lamp.base, nullptr};
gauge::IconElement right_aft_switch =
    switch_element(200, 298, value_of<&fuel, &FuelState::boost_pump_switch, kPumpRightAft>,
                   kRightAftSwitchBitmap, 2, after_right_aft_switch);
gauge::Element* const after_left_fwd_lamp[] = {&right_aft_switch.base, nullptr};
gauge::IconElement left_fwd_lamp = lamp_element(77, 270, main_low_pressure_lamp<kPumpLeftFwd>,
                                                kLeftFwdLowPressureBitmap, after_left_fwd_lamp);
gauge::Element* const after_left_fwd_switch[] = {&left_fwd_lamp.base, nullptr};
gauge::IconElement left_fwd_switch =
    switch_element(82, 298, value_of<&fuel, &FuelState::boost_pump_switch, kPumpLeftFwd>,
                   kLeftFwdSwitchBitmap, 2, after_left_fwd_switch);
gauge::Element* const after_left_aft_lamp[] = {&left_fwd_switch.base, nullptr};
gauge::IconElement left_aft_lamp = lamp_element(31, 270, main_low_pressure_lamp<kPumpLeftAft>,
                                                kLeftAftLowPressureBitmap, after_left_aft_lamp);
gauge::Element* const after_left_aft_switch[] = {&left_aft_lamp.base, nullptr};
gauge::IconElement left_aft_switch =
    switch_element(35, 298, value_of<&fuel, &FuelState::boost_pump_switch, kPumpLeftAft>,
                   kLeftAftSwitchBitmap, 2, after_left_aft_switch);
gauge::Element* const after_crossfeed_lamp[] = {&left_aft_switch.base, nullptr};
// In the chain this light follows the selector picture, so it is drawn after it.
gauge::IconElement crossfeed_valve_open =
    lamp_element(106, 102, crossfeed_valve_open_lamp, kCrossfeedValveOpenBitmap, after_crossfeed_lamp);
gauge::Element* const after_crossfeed_selector[] = {&crossfeed_valve_open.base, nullptr};
gauge::IconElement crossfeed_selector =
    switch_element(101, 124, value_of<&fuel, &FuelState::crossfeed_switch>, kCrossfeedSelectorBitmap, 2,
                   after_crossfeed_selector);
gauge::Element* const after_overlay[] = {&crossfeed_selector.base, nullptr};
// Coming right after the panel picture, the overlay is drawn beneath the lamps, switches and
// needles.
gauge::StaticImageElement overlay = overlay_element(kOverlayBitmap, after_overlay);
gauge::Element* const after_panel[] = {&overlay.base, nullptr};
gauge::StaticImageElement panel = picture_element(0, 0, kPanelBitmap, after_panel);

// The crossfeed and fuel heat boxes have their own handlers because a click there must also
// restart a valve's travel. The pump boxes need just a toggle, and each one names the same array
// entry as its switch picture.
const gauge::MouseRect kMouse[] = {
    mouse_box(101, 124, 54, 52, crossfeed_box),
    mouse_box(29, 295, 34, 52, toggle_box<&fuel, &FuelState::boost_pump_switch, kPumpLeftAft>),
    mouse_box(76, 295, 34, 52, toggle_box<&fuel, &FuelState::boost_pump_switch, kPumpLeftFwd>),
    mouse_box(146, 295, 34, 52, toggle_box<&fuel, &FuelState::boost_pump_switch, kPumpRightFwd>),
    mouse_box(193, 295, 34, 52, toggle_box<&fuel, &FuelState::boost_pump_switch, kPumpRightAft>),
    mouse_box(87, 210, 34, 52, toggle_box<&fuel, &FuelState::boost_pump_switch, kPumpCentreLeft>),
    mouse_box(134, 210, 34, 52, toggle_box<&fuel, &FuelState::boost_pump_switch, kPumpCentreRight>),
    mouse_box(29, 97, 38, 47, fuel_heat_box<0>),
    mouse_box(189, 97, 38, 47, fuel_heat_box<1>),
    kMouseTableEnd,
};
// One crossfeed, six pump and two heat boxes make 9, plus the end row gives 10. kFuelMouseRows
// must be changed along with the table.
static_assert(sizeof kMouse / sizeof kMouse[0] == kFuelMouseRows + 1);

}  // namespace

// Ties the parts together: drawing starts at the panel picture, clicks go through the mouse table,
// and the callback prepares the lighting before each draw.
gauge::GaugeHeader ovhd_fuel_gauge = {
    gauge::kGaugeHeaderVersion,
    "ovhd_fuel",
    &panel.base,
    kMouse,
    ovhd_fuel_callback,
    kOvhdFuelWidth,
    kOvhdFuelHeight,
    nullptr,
    nullptr,
};

}  // namespace jet

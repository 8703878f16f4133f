// The constant-speed drive panel `ovhd_csd`: each drive's disconnect switch under its guard, its
// oil lights and temperature needle, the temperature selector, and the standby power switch with
// its light.
#include "aircraft/core/host_link.h"
#include "aircraft/engine_panels/lamps.h"
#include "aircraft/engine_panels/overhead_electrical.h"
#include "aircraft/engine_panels/panel_tables.h"

namespace jet {
namespace {

// Shows the state of the two constant-speed drives and standby power, and lets the user disconnect
// a drive, move the temperature selector and switch standby power. At pre-draw the callback
// refreshes the host variables and picks the lit or unlit needles, after which the host evaluates
// the element chain starting at `panel`. Templates on the side number, 0 or 1, give both drives
// the same lamp, guard and click code through `kSides`. Drawing is not purely reading: the low oil
// pressure lamps also publish their flags in `electrical_panels`. A disconnect takes two steps,
// opening the guard and then a left click.
constexpr double kDriveTurningN2 = 30.0;       // percent: below it the drive has no oil pressure
// The oil limits and the bus limit are compared strictly: a pressure of exactly 20, a temperature
// of exactly 120.0 or a bus at exactly 22 volts leaves its light off.
constexpr int32_t kLowOilPressure = 20;        // below it LOW OIL PRESSURE lights
constexpr double kHighOilTemperature = 120.0;  // degrees C: above it HIGH OIL TEMP lights
constexpr uint8_t kBusOffBelow = 22;           // volts

// The low oil pressure lamps read both N2 values, so these are refreshed before the lamps are
// drawn. A further host variable used by this panel belongs in this list as well.
constexpr HostVar kPreDrawRefresh[] = {HostVar::kAnnunciatorSupply, HostVar::kEngine1N2Percent,
                                       HostVar::kEngine2N2Percent};

// What each drive's half of the panel reads and writes.
struct DriveSide {
    // Member pointers let one function body serve either drive. This N2 belongs to the engine that
    // turns the drive.
    HostVar n2;
    uint8_t ElectricalState::*disconnect_switch;
    // 0 is closed and 1 is open; the value doubles as the image number of the guard picture.
    uint8_t ElectricalPanelState::*guard_open;
    // Written by the lamp function as it is evaluated, not by a click.
    uint8_t ElectricalPanelState::*low_oil_pressure_flag;
};
// The index must match the per-drive arrays of `electrical`: entry 0 goes with csd_oil_pressure[0]
// and engine 1, entry 1 with csd_oil_pressure[1] and engine 2.
constexpr DriveSide kSides[2] = {
    {HostVar::kEngine1N2Percent, &ElectricalState::csd_1_disconnect_switch,
     &ElectricalPanelState::csd_1_guard_open, &ElectricalPanelState::csd_1_low_oil_pressure_flag},
    {HostVar::kEngine2N2Percent, &ElectricalState::csd_2_disconnect_switch,
     &ElectricalPanelState::csd_2_guard_open, &ElectricalPanelState::csd_2_low_oil_pressure_flag},
};

// ---------------------------------------------------------------- lamps and needles
template <int Side>
double low_oil_pressure_lamp(gauge::Element*) {
    const DriveSide& s = kSides[Side];
    // One cause is enough. With the drive connected and a pressure of 45, an N2 of 25 still lights
    // the lamp because 25 is below 30; this covers an engine that is stopped or winding down
    // whatever the pressure value says.
    const bool low = electrical.csd_disconnected[Side] != 0 || host_value(s.n2) < kDriveTurningN2 ||
                     electrical.csd_oil_pressure[Side] < kLowOilPressure;
    // The flag is passed by reference and updated as part of working out the image, so it is only
    // as fresh as the last evaluation of this lamp.
    return lamp_image_publishing(low, electrical_panels.*s.low_oil_pressure_flag);
}

template <int Side>
double high_oil_temp_lamp(gauge::Element*) {
    // Depends on temperature alone, so the light can stay on after the drive has been
    // disconnected.
    return lamp_image(electrical.csd_oil_temperature[Side] > kHighOilTemperature);
}

double standby_power_off_lamp(gauge::Element*) {
    // Follows the voltage of bus 4 and not the position of the standby power switch: 21 volts
    // lights it, 22 does not.
    return lamp_image(electrical.bus_4_volts < kBusOffBelow);
}

template <int Side>
double guard_icon(gauge::Element*) {
    // Picks the first image for a closed guard and the second for an open one, for drive 1 bitmaps
    // 4671 and 4672.
    return electrical_panels.*kSides[Side].guard_open;
}

// ---------------------------------------------------------------- clicks
// Right click opens or closes the guard; a closed guard holds the switch at normal, and with the
// guard open a left click asks for the disconnect. Every click sounds.
void disconnect_click(const DriveSide& s, uint32_t event) {
    const bool left = event == gauge::kMouseLeftSingle;
    // Other events leave before any state changes and before the click sound.
    if (!left && event != gauge::kMouseRightSingle) return;
    // The guard has to move before the test below. Closing it then returns the switch to 0 in the
    // same click; tested first, the switch would stay at 1 under a closed guard.
    if (!left) toggle_switch(electrical_panels.*s.guard_open);
    // A right click that opens the guard takes neither branch and leaves the switch alone. A left
    // click on a closed guard only writes 0 again, and a repeated left click with the guard open
    // keeps 1, since this sets the switch and does not toggle it. `csd_disconnected` is separate
    // state that is not touched here.
    if (electrical_panels.*s.guard_open == 0)
        electrical.*s.disconnect_switch = 0;
    else if (left)
        electrical.*s.disconnect_switch = 1;
    play_click(kCueToggleLight);
}

template <int Side>
int32_t disconnect_box(const gauge::PixPoint*, uint32_t event) {
    // The template gives each drive its own plain function for the mouse table, which has no field
    // for a side number.
    disconnect_click(kSides[Side], event);
    return 0;
}

// The panel's own element chain, resolved once for its pre-draws.
ElementChain ovhd_csd_chain;

void ovhd_csd_callback(gauge::GaugeHeader* header, int32_t service, uintptr_t) {
    // The indices are positions in the element chain below, where each unlit needle comes just
    // before its lit copy. Moving an element means updating the enum in the header too.
    static constexpr int32_t kLit[] = {kOverlayElement, kCsd1TemperatureLit, kCsd2TemperatureLit};
    static constexpr int32_t kUnlit[] = {kCsd1TemperatureUnlit, kCsd2TemperatureUnlit};
    if (service == gauge::kPreDraw) overhead_pre_draw<kPreDrawRefresh, kLit, kUnlit>(header, ovhd_csd_chain);
}

// ---------------------------------------------------------------- tables
constexpr uint32_t kPanelBitmap = 4650;
constexpr uint32_t kOverlayBitmap = 4651;
constexpr uint32_t kLowOilPressure1Bitmap = 4652;  // three images each: dark, lit dim, lit bright
constexpr uint32_t kLowOilPressure2Bitmap = 4655;
constexpr uint32_t kHighOilTemp1Bitmap = 4658;
constexpr uint32_t kHighOilTemp2Bitmap = 4661;
constexpr uint32_t kStandbyPowerOffBitmap = 4664;
// Both drives share these needle bitmaps; only pivot and scale differ.
constexpr uint32_t kNeedleUnlitBitmap = 4667;
constexpr uint32_t kNeedleLitBitmap = 4668;
constexpr uint32_t kStandbyPowerSwitchBitmap = 4669;  // two images each: 0, 1
constexpr uint32_t kCsd1GuardBitmap = 4671;
constexpr uint32_t kCsd2GuardBitmap = 4673;
constexpr uint32_t kTemperatureSelectorBitmap = 4675;
constexpr uint32_t kCapBitmap = 4677;

constexpr int32_t kNeedlePivotX = 3;
constexpr int32_t kNeedleLength = 34;
constexpr int32_t kCapSize = 11;

// The scales start at 40: 0 and 40 point at the same mark.
constexpr gauge::NeedlePoint kCsd1Scale[] = {
    {0, 37, 194}, {40, 37, 194}, {80, 55, 181}, {120, 78, 180}, {160, 97, 195}};
// Readings from 0 to 40 hold the needle at the first mark, so a cold drive at 20 looks the same as
// one at 40. The 120 point is where HIGH OIL TEMP is about to light.
constexpr gauge::NeedlePoint kCsd2Scale[] = {
    {0, 142, 192}, {40, 142, 192}, {80, 160, 180}, {120, 183, 181}, {160, 202, 195}};

// Half the cap size is subtracted to centre the picture on the needle pivot: 11 / 2 is 5 in whole
// numbers, so the cap covers x 166 to 176 around 171. The caps end the chain so that they are
// drawn over the needles.
gauge::StaticImageElement csd_2_cap =
    picture_element(171 - kCapSize / 2, 221 - kCapSize / 2, kCapBitmap, nullptr);
gauge::Element* const after_csd_1_cap[] = {&csd_2_cap.base, nullptr};
gauge::StaticImageElement csd_1_cap =
    picture_element(65 - kCapSize / 2, 221 - kCapSize / 2, kCapBitmap, after_csd_1_cap);
gauge::Element* const after_selector[] = {&csd_1_cap.base, nullptr};
gauge::IconElement temperature_selector =
    switch_element(107, 104, value_of<&electrical, &ElectricalState::csd_temperature_selector>,
                   kTemperatureSelectorBitmap, 2, after_selector);
gauge::Element* const after_csd_2_guard[] = {&temperature_selector.base, nullptr};
gauge::IconElement csd_2_guard =
    switch_element(155, 71, guard_icon<1>, kCsd2GuardBitmap, 2, after_csd_2_guard);
gauge::Element* const after_csd_1_guard[] = {&csd_2_guard.base, nullptr};
// The picture's corner, (12, 71), is also that of the first mouse box, so clicks on the guard
// reach disconnect_box<0>. Move the two together.
gauge::IconElement csd_1_guard =
    switch_element(12, 71, guard_icon<0>, kCsd1GuardBitmap, 2, after_csd_1_guard);
gauge::Element* const after_standby_switch[] = {&csd_1_guard.base, nullptr};
gauge::IconElement standby_power_switch =
    switch_element(78, 48, value_of<&electrical, &ElectricalState::standby_power_switch>,
                   kStandbyPowerSwitchBitmap, 2, after_standby_switch);
gauge::Element* const after_csd_2_lit[] = {&standby_power_switch.base, nullptr};
// The last template argument selects the drive's entry in the temperature array, counted from 0,
// so drive 2 uses 1.
gauge::NeedleElement csd_2_lit = needle_element(
    171, 221, kNeedleFlags | kLitFlags, value_of<&electrical, &ElectricalState::csd_oil_temperature, 1>,
    kNeedleLitBitmap, kNeedlePivotX, kNeedleLength, kCsd2Scale, after_csd_2_lit);
gauge::Element* const after_csd_2_unlit[] = {&csd_2_lit.base, nullptr};
gauge::NeedleElement csd_2_unlit =
    needle_element(171, 221, kNeedleFlags, value_of<&electrical, &ElectricalState::csd_oil_temperature, 1>,
                   kNeedleUnlitBitmap, kNeedlePivotX, kNeedleLength, kCsd2Scale, after_csd_2_unlit);
gauge::Element* const after_csd_1_lit[] = {&csd_2_unlit.base, nullptr};
gauge::NeedleElement csd_1_lit = needle_element(
    65, 221, kNeedleFlags | kLitFlags, value_of<&electrical, &ElectricalState::csd_oil_temperature, 0>,
    kNeedleLitBitmap, kNeedlePivotX, kNeedleLength, kCsd1Scale, after_csd_1_lit);
gauge::Element* const after_csd_1_unlit[] = {&csd_1_lit.base, nullptr};
gauge::NeedleElement csd_1_unlit =
    needle_element(65, 221, kNeedleFlags, value_of<&electrical, &ElectricalState::csd_oil_temperature, 0>,
                   kNeedleUnlitBitmap, kNeedlePivotX, kNeedleLength, kCsd1Scale, after_csd_1_unlit);
gauge::Element* const after_standby_power_off[] = {&csd_1_unlit.base, nullptr};
gauge::IconElement standby_power_off_light =
    lamp_element(97, 15, standby_power_off_lamp, kStandbyPowerOffBitmap, after_standby_power_off);
gauge::Element* const after_high_oil_temp_2[] = {&standby_power_off_light.base, nullptr};
gauge::IconElement high_oil_temp_2_light =
    lamp_element(170, 38, high_oil_temp_lamp<1>, kHighOilTemp2Bitmap, after_high_oil_temp_2);
gauge::Element* const after_high_oil_temp_1[] = {&high_oil_temp_2_light.base, nullptr};
gauge::IconElement high_oil_temp_1_light =
    lamp_element(24, 38, high_oil_temp_lamp<0>, kHighOilTemp1Bitmap, after_high_oil_temp_1);
gauge::Element* const after_low_oil_pressure_2[] = {&high_oil_temp_1_light.base, nullptr};
gauge::IconElement low_oil_pressure_2_light =
    lamp_element(170, 16, low_oil_pressure_lamp<1>, kLowOilPressure2Bitmap, after_low_oil_pressure_2);
gauge::Element* const after_low_oil_pressure_1[] = {&low_oil_pressure_2_light.base, nullptr};
gauge::IconElement low_oil_pressure_1_light =
    lamp_element(24, 17, low_oil_pressure_lamp<0>, kLowOilPressure1Bitmap, after_low_oil_pressure_1);
gauge::Element* const after_overlay[] = {&low_oil_pressure_1_light.base, nullptr};
gauge::StaticImageElement overlay = overlay_element(kOverlayBitmap, after_overlay);
gauge::Element* const after_panel[] = {&overlay.base, nullptr};
gauge::StaticImageElement panel = picture_element(0, 0, kPanelBitmap, after_panel);

constexpr uint32_t kDisconnectEvents = gauge::kMouseLeftSingle | gauge::kMouseRightSingle;
// Pins the combined mask, so a changed event constant stops the build instead of silently altering
// which clicks arrive.
static_assert(kDisconnectEvents == 0xA0000000);

// Rows follow OvhdCsdMouseRow. The two disconnect boxes need the right button for the guard; the
// other two simply flip a switch between 0 and 1.
const gauge::MouseRect kMouse[] = {
    mouse_box(12, 71, 53, 104, disconnect_box<0>, kDisconnectEvents),
    mouse_box(155, 71, 53, 104, disconnect_box<1>, kDisconnectEvents),
    mouse_box(78, 48, 84, 34, toggle_box<&electrical, &ElectricalState::standby_power_switch>),
    mouse_box(107, 104, 24, 51, toggle_box<&electrical, &ElectricalState::csd_temperature_selector>),
    kMouseTableEnd,
};
// Four rows and the end marker make five entries.
static_assert(sizeof kMouse / sizeof kMouse[0] == kCsdMouseRows + 1);

}  // namespace

// `panel` is the head of the chain, so an element that cannot be reached from it is never drawn.
gauge::GaugeHeader ovhd_csd_gauge = {
    gauge::kGaugeHeaderVersion,
    "ovhd_csd",
    &panel.base,
    kMouse,
    ovhd_csd_callback,
    kOvhdCsdWidth,
    kOvhdCsdHeight,
    nullptr,
    nullptr,
};

}  // namespace jet

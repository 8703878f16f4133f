// The electrical meter panel `ovhd_elecmeter`: the DC ammeter and voltmeter and the AC frequency
// meter and voltmeter with their source selectors, and the battery, galley power and residual
// volts switches.
#include "aircraft/core/host_link.h"
#include "aircraft/engine_panels/lamps.h"
#include "aircraft/engine_panels/overhead_electrical.h"

namespace jet {
namespace {

constexpr HostVar kPreDrawRefresh[] = {HostVar::kAnnunciatorSupply, HostVar::kEngine1N2Percent,
                                       HostVar::kEngine2N2Percent};

// ---------------------------------------------------------------- needles and switch pictures
template <double ElectricalState::*Meter>
double meter_needle(gauge::Element*) {
    return electrical.*Meter;
}

template <uint8_t ElectricalState::*Switch>
double electrical_switch_icon(gauge::Element*) {
    return electrical.*Switch;
}

double galley_power_icon(gauge::Element*) {
    return cabin.cabin_power_switch;
}

// ---------------------------------------------------------------- clicks
int32_t battery_click(const gauge::PixPoint*, uint32_t event) {
    toggle_on_left_click(electrical.battery_switch, event);
    return 0;
}

int32_t galley_power_click(const gauge::PixPoint*, uint32_t event) {
    toggle_on_left_click(cabin.cabin_power_switch, event);
    return 0;
}

int32_t residual_volts_click(const gauge::PixPoint*, uint32_t event) {
    toggle_on_left_click(electrical.residual_volts_switch, event);
    return 0;
}

// Each selector has a box either side: a left click steps towards the box's side, the wheel turned
// up steps up and turned down steps down in both. At a stop nothing moves or sounds.
void selector_click(uint8_t& selector, int32_t left_click_step, uint32_t event) {
    int32_t step = 0;
    if (event == gauge::kMouseLeftSingle) step = left_click_step;
    if (event == gauge::kMouseWheelDown) step = -1;
    if (event == gauge::kMouseWheelUp) step = +1;
    if (step_selector<uint8_t>(selector, step, 0, kMeterSelectorLast)) play_click(kCueToggleLight);
}

template <uint8_t ElectricalState::*Selector, int32_t LeftClickStep>
int32_t selector_box(const gauge::PixPoint*, uint32_t event) {
    selector_click(electrical.*Selector, LeftClickStep, event);
    return 0;
}

void ovhd_elecmeter_callback(gauge::GaugeHeader* header, int32_t service, uintptr_t) {
    if (service != gauge::kPreDraw) return;
    for (HostVar var : kPreDrawRefresh) refresh_host_value(var);
    static constexpr int32_t kLit[] = {kOverlayElement, kMeterDcAmmeterLit, kMeterDcVoltmeterLit,
                                       kMeterFrequencyLit, kMeterAcVoltmeterLit};
    static constexpr int32_t kUnlit[] = {kMeterDcAmmeterUnlit, kMeterDcVoltmeterUnlit, kMeterFrequencyUnlit,
                                         kMeterAcVoltmeterUnlit};
    if (header != nullptr) apply_lighting(header->elements, panel_lit(LightingGroup::Overhead), kLit, kUnlit);
}

// ---------------------------------------------------------------- tables
constexpr uint32_t kPanelBitmap = 4700;
constexpr uint32_t kOverlayBitmap = 4701;
constexpr uint32_t kNeedleLitBitmap = 4702;
constexpr uint32_t kNeedleUnlitBitmap = 4703;
constexpr uint32_t kBatterySwitchBitmap = 4704;  // two images each: off, on
constexpr uint32_t kGalleyPowerSwitchBitmap = 4706;
constexpr uint32_t kDcSelectorBitmap = 4708;  // seven images each: positions 0..6
constexpr uint32_t kAcSelectorBitmap = 4715;
constexpr uint32_t kDcAmmeterPlateBitmap = 4722;
constexpr uint32_t kDcVoltmeterPlateBitmap = 4723;
constexpr uint32_t kFrequencyPlateBitmap = 4724;
constexpr uint32_t kAcVoltmeterPlateBitmap = 4725;

constexpr uint32_t kLitFlags = gauge::kImageBright | gauge::kImageHidden;  // shown by the lighting
constexpr uint32_t kNeedleFlags = gauge::kImageTransparent;
constexpr uint32_t kSwitchFlags = gauge::kImageTransparent;
constexpr int32_t kSelectorPositions = kMeterSelectorLast + 1;

constexpr int32_t kNeedlePivotX = 3;
constexpr int32_t kNeedleLength = 38;

constexpr gauge::NeedlePoint kDcAmmeterScale[] = {{-80, 38, 27}, {0, 70, 13}, {80, 102, 28}};
constexpr gauge::NeedlePoint kDcVoltmeterScale[] = {{0, 38, 123}, {20, 70, 109}, {40, 101, 121}};
// The AC scales start above 0: 0 points at the first mark.
constexpr gauge::NeedlePoint kFrequencyScale[] = {
    {0, 149, 25}, {380, 149, 25}, {400, 179, 13}, {420, 209, 26}};
constexpr gauge::NeedlePoint kAcVoltmeterScale[] = {
    {0, 147, 123}, {24.3, 147, 123}, {28, 178, 106}, {31.7, 211, 119}};

constexpr gauge::NeedleElement needle(int32_t x, int32_t y, uint32_t flags, gauge::ElementCallback callback,
                                      uint32_t bitmap, const gauge::NeedlePoint* scale, uint32_t points,
                                      gauge::Element* const* next) {
    return {{gauge::ElementKind::Needle, flags, x, y, next, callback, 0.0},
            bitmap,
            kNeedlePivotX,
            kNeedleLength,
            scale,
            points};
}

constexpr gauge::StaticImageElement plate(int32_t x, int32_t y, uint32_t bitmap,
                                          gauge::Element* const* next) {
    return {{gauge::ElementKind::StaticImage, 0, x, y, next, nullptr, 0.0}, bitmap};
}

constexpr gauge::IconElement icon(int32_t x, int32_t y, gauge::ElementCallback callback, uint32_t bitmap,
                                  int32_t images, gauge::Element* const* next) {
    return {{gauge::ElementKind::Icon, kSwitchFlags, x, y, next, callback, 0.0}, bitmap, images};
}

using E = ElectricalState;

gauge::StaticImageElement ac_voltmeter_plate = plate(159, 162, kAcVoltmeterPlateBitmap, nullptr);
gauge::Element* const after_frequency_plate[] = {&ac_voltmeter_plate.base, nullptr};
gauge::StaticImageElement frequency_plate = plate(159, 64, kFrequencyPlateBitmap, after_frequency_plate);
gauge::Element* const after_dc_voltmeter_plate[] = {&frequency_plate.base, nullptr};
gauge::StaticImageElement dc_voltmeter_plate =
    plate(50, 162, kDcVoltmeterPlateBitmap, after_dc_voltmeter_plate);
gauge::Element* const after_dc_ammeter_plate[] = {&dc_voltmeter_plate.base, nullptr};
gauge::StaticImageElement dc_ammeter_plate = plate(50, 64, kDcAmmeterPlateBitmap, after_dc_ammeter_plate);
gauge::Element* const after_ac_selector[] = {&dc_ammeter_plate.base, nullptr};
gauge::IconElement ac_selector = icon(157, 191, electrical_switch_icon<&E::ac_meter_selector>,
                                      kAcSelectorBitmap, kSelectorPositions, after_ac_selector);
gauge::Element* const after_dc_selector[] = {&ac_selector.base, nullptr};
gauge::IconElement dc_selector = icon(29, 191, electrical_switch_icon<&E::dc_meter_selector>,
                                      kDcSelectorBitmap, kSelectorPositions, after_dc_selector);
gauge::Element* const after_galley_switch[] = {&dc_selector.base, nullptr};
gauge::IconElement galley_power_switch =
    icon(133, 255, galley_power_icon, kGalleyPowerSwitchBitmap, 2, after_galley_switch);
gauge::Element* const after_battery_switch[] = {&galley_power_switch.base, nullptr};
gauge::IconElement battery_switch =
    icon(34, 254, electrical_switch_icon<&E::battery_switch>, kBatterySwitchBitmap, 2, after_battery_switch);
gauge::Element* const after_ac_volts_unlit[] = {&battery_switch.base, nullptr};
gauge::NeedleElement ac_volts_unlit = needle(179, 153, kNeedleFlags, meter_needle<&E::ac_voltmeter>,
                                             kNeedleUnlitBitmap, kAcVoltmeterScale, 4, after_ac_volts_unlit);
gauge::Element* const after_ac_volts_lit[] = {&ac_volts_unlit.base, nullptr};
gauge::NeedleElement ac_volts_lit = needle(179, 153, kNeedleFlags | kLitFlags, meter_needle<&E::ac_voltmeter>,
                                           kNeedleLitBitmap, kAcVoltmeterScale, 4, after_ac_volts_lit);
gauge::Element* const after_frequency_unlit[] = {&ac_volts_lit.base, nullptr};
gauge::NeedleElement frequency_unlit = needle(179, 55, kNeedleFlags, meter_needle<&E::frequency_meter>,
                                              kNeedleUnlitBitmap, kFrequencyScale, 4, after_frequency_unlit);
gauge::Element* const after_frequency_lit[] = {&frequency_unlit.base, nullptr};
gauge::NeedleElement frequency_lit =
    needle(179, 55, kNeedleFlags | kLitFlags, meter_needle<&E::frequency_meter>, kNeedleLitBitmap,
           kFrequencyScale, 4, after_frequency_lit);
gauge::Element* const after_dc_volts_unlit[] = {&frequency_lit.base, nullptr};
gauge::NeedleElement dc_volts_unlit = needle(70, 153, kNeedleFlags, meter_needle<&E::dc_voltmeter>,
                                             kNeedleUnlitBitmap, kDcVoltmeterScale, 3, after_dc_volts_unlit);
gauge::Element* const after_dc_volts_lit[] = {&dc_volts_unlit.base, nullptr};
gauge::NeedleElement dc_volts_lit = needle(70, 153, kNeedleFlags | kLitFlags, meter_needle<&E::dc_voltmeter>,
                                           kNeedleLitBitmap, kDcVoltmeterScale, 3, after_dc_volts_lit);
gauge::Element* const after_dc_amps_unlit[] = {&dc_volts_lit.base, nullptr};
gauge::NeedleElement dc_amps_unlit = needle(70, 55, kNeedleFlags, meter_needle<&E::dc_ammeter>,
                                            kNeedleUnlitBitmap, kDcAmmeterScale, 3, after_dc_amps_unlit);
gauge::Element* const after_dc_amps_lit[] = {&dc_amps_unlit.base, nullptr};
gauge::NeedleElement dc_amps_lit = needle(70, 55, kNeedleFlags | kLitFlags, meter_needle<&E::dc_ammeter>,
                                          kNeedleLitBitmap, kDcAmmeterScale, 3, after_dc_amps_lit);
gauge::Element* const after_overlay[] = {&dc_amps_lit.base, nullptr};
gauge::StaticImageElement overlay = {
    {gauge::ElementKind::StaticImage, kLitFlags, 0, 0, after_overlay, nullptr, 0.0}, kOverlayBitmap};
gauge::Element* const after_panel[] = {&overlay.base, nullptr};
gauge::StaticImageElement panel = {{gauge::ElementKind::StaticImage, 0, 0, 0, after_panel, nullptr, 0.0},
                                   kPanelBitmap};

constexpr uint32_t kSelectorEvents = gauge::kMouseLeftSingle | gauge::kMouseWheelUp | gauge::kMouseWheelDown;
static_assert(kSelectorEvents == 0x20006000);

constexpr gauge::MouseRect box(int32_t x, int32_t y, int32_t width, int32_t height, uint32_t events,
                               gauge::MouseCallback callback) {
    return {gauge::MouseRectType::ChildFunc,
            x,
            y,
            width,
            height,
            gauge::kCursorHand,
            nullptr,
            events,
            callback,
            0};
}

const gauge::MouseRect kMouse[] = {
    box(34, 254, 81, 56, gauge::kMouseLeftSingle, battery_click),
    box(133, 255, 27, 52, gauge::kMouseLeftSingle, galley_power_click),
    box(191, 275, 29, 27, gauge::kMouseLeftSingle, residual_volts_click),
    box(24, 191, 31, 62, kSelectorEvents, selector_box<&E::dc_meter_selector, -1>),
    box(55, 191, 31, 62, kSelectorEvents, selector_box<&E::dc_meter_selector, +1>),
    box(161, 191, 31, 62, kSelectorEvents, selector_box<&E::ac_meter_selector, -1>),
    box(192, 191, 31, 62, kSelectorEvents, selector_box<&E::ac_meter_selector, +1>),
    {gauge::MouseRectType::End, 0, 0, 0, 0, gauge::kCursorNone, nullptr, 0, nullptr, 0},
};
static_assert(sizeof kMouse / sizeof kMouse[0] == kMeterMouseRows + 1);

}  // namespace

gauge::GaugeHeader ovhd_elecmeter_gauge = {
    gauge::kGaugeHeaderVersion, "ovhd_elecmeter",     &panel.base, kMouse,  ovhd_elecmeter_callback,
    kOvhdElecmeterWidth,        kOvhdElecmeterHeight, nullptr,     nullptr,
};

}  // namespace jet

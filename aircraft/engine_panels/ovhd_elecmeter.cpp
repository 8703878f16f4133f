// The electrical meter panel `ovhd_elecmeter`: the DC ammeter and voltmeter and the AC frequency
// meter and voltmeter with their source selectors, and the battery, galley power and residual
// volts switches.
#include "aircraft/core/host_link.h"
#include "aircraft/engine_panels/lamps.h"
#include "aircraft/engine_panels/overhead_electrical.h"
#include "aircraft/engine_panels/panel_tables.h"

namespace jet {
namespace {

// The list is a template argument of overhead_pre_draw, which is why it is a constexpr array at
// namespace scope. No function in this file reads the two N2 values or the supply directly.
constexpr HostVar kPreDrawRefresh[] = {HostVar::kAnnunciatorSupply, HostVar::kEngine1N2Percent,
                                       HostVar::kEngine2N2Percent};

// ---------------------------------------------------------------- needles and switch pictures

// ---------------------------------------------------------------- clicks
// Each selector has a box either side: a left click steps towards the box's side, the wheel turned
// up steps up and turned down steps down in both. At a stop nothing moves or sounds.
template <uint8_t ElectricalState::*Selector, int32_t LeftClickStep>
int32_t selector_box(const gauge::PixPoint*, uint32_t event) {
    // The new position must stay within 0 to kMeterSelectorLast, and the click sounds when
    // step_selector reports a move. With the selector at 6, a left click in the +1 box would ask
    // for 7, so it stays at 6 in silence; the same click in the -1 box gives 5.
    if (step_selector<uint8_t>(electrical.*Selector, wheel_selector_step(event, LeftClickStep), 0,
                               kMeterSelectorLast))
        play_click(kCueToggleLight);
    return 0;
}

// The panel's own element chain, resolved once for its pre-draws.
ElementChain ovhd_elecmeter_chain;

// Services other than the pre-draw pass through without effect. The pre-draw is where the lit or
// unlit look of the needles is settled, before the elements are drawn.
void ovhd_elecmeter_callback(gauge::GaugeHeader* header, int32_t service, uintptr_t) {
    // These entries are element numbers, not pointers, so any change to the order of the chain
    // linked below has to be checked against them. The arrays are static because a template
    // argument can refer only to an object with static storage.
    static constexpr int32_t kLit[] = {kOverlayElement, kMeterDcAmmeterLit, kMeterDcVoltmeterLit,
                                       kMeterFrequencyLit, kMeterAcVoltmeterLit};
    // Each needle in kLit has its unlit twin here. The overlay has no twin, so this list is one
    // shorter.
    static constexpr int32_t kUnlit[] = {kMeterDcAmmeterUnlit, kMeterDcVoltmeterUnlit, kMeterFrequencyUnlit,
                                         kMeterAcVoltmeterUnlit};
    if (service == gauge::kPreDraw)
        overhead_pre_draw<kPreDrawRefresh, kLit, kUnlit>(header, ovhd_elecmeter_chain);
}

// ---------------------------------------------------------------- tables
constexpr uint32_t kPanelBitmap = 4700;
constexpr uint32_t kOverlayBitmap = 4701;
// All four meters share these two needle pictures, so a change of picture, pivot or length shows
// on every meter.
constexpr uint32_t kNeedleLitBitmap = 4702;
constexpr uint32_t kNeedleUnlitBitmap = 4703;
constexpr uint32_t kBatterySwitchBitmap = 4704;  // two images each: off, on
constexpr uint32_t kGalleyPowerSwitchBitmap = 4706;
// An icon's images take consecutive numbers. Seven from 4708 end at 4714, so the AC set starts at
// 4715 and ends at 4721, just below the first plate at 4722; an extra position would run into the
// next set.
constexpr uint32_t kDcSelectorBitmap = 4708;  // seven images each: positions 0..6
constexpr uint32_t kAcSelectorBitmap = 4715;
constexpr uint32_t kDcAmmeterPlateBitmap = 4722;
constexpr uint32_t kDcVoltmeterPlateBitmap = 4723;
constexpr uint32_t kFrequencyPlateBitmap = 4724;
constexpr uint32_t kAcVoltmeterPlateBitmap = 4725;

// Positions count from 0, so a last position of 6 needs 7 images.
constexpr int32_t kSelectorPositions = kMeterSelectorLast + 1;

constexpr int32_t kNeedlePivotX = 3;
constexpr int32_t kNeedleLength = 38;

// Each point is a reading followed by the panel position the needle aims at for it. At 0 the point
// is 70, 13, straight above the needle's own 70, 55, so this meter rests upright and swings left
// for negative current.
constexpr gauge::NeedlePoint kDcAmmeterScale[] = {{-80, 38, 27}, {0, 70, 13}, {80, 102, 28}};
// Here upright means 20, the middle of the range, and 0 lies at the left end.
constexpr gauge::NeedlePoint kDcVoltmeterScale[] = {{0, 38, 123}, {20, 70, 109}, {40, 101, 121}};
// The AC scales start above 0: 0 points at the first mark.
constexpr gauge::NeedlePoint kFrequencyScale[] = {
    {0, 149, 25}, {380, 149, 25}, {400, 179, 13}, {420, 209, 26}};
// Because 0 and 24.3 share one point, a reading of 12 leaves the needle on the first mark; it
// starts to move above 24.3 and is close to upright at 28.
constexpr gauge::NeedlePoint kAcVoltmeterScale[] = {
    {0, 147, 123}, {24.3, 147, 123}, {28, 178, 106}, {31.7, 211, 119}};

using E = ElectricalState;

// The chain is declared tail first, since each list takes the address of an element that must
// already exist. Followed from the panel picture it runs overlay, needles, switches, selectors,
// plates, so the plates are drawn after the needles and lie over them.
gauge::StaticImageElement ac_voltmeter_plate = picture_element(159, 162, kAcVoltmeterPlateBitmap, nullptr);
// A follower list ends with nullptr. Each one here holds a single element, which keeps the chain a
// plain line that can be numbered from its head.
gauge::Element* const after_frequency_plate[] = {&ac_voltmeter_plate.base, nullptr};
gauge::StaticImageElement frequency_plate =
    picture_element(159, 64, kFrequencyPlateBitmap, after_frequency_plate);
gauge::Element* const after_dc_voltmeter_plate[] = {&frequency_plate.base, nullptr};
gauge::StaticImageElement dc_voltmeter_plate =
    picture_element(50, 162, kDcVoltmeterPlateBitmap, after_dc_voltmeter_plate);
gauge::Element* const after_dc_ammeter_plate[] = {&dc_voltmeter_plate.base, nullptr};
gauge::StaticImageElement dc_ammeter_plate =
    picture_element(50, 64, kDcAmmeterPlateBitmap, after_dc_ammeter_plate);
gauge::Element* const after_ac_selector[] = {&dc_ammeter_plate.base, nullptr};
// The stored position is used directly as the image number, so the field must stay within 0 to 6.
gauge::IconElement ac_selector = switch_element(157, 191, value_of<&electrical, &E::ac_meter_selector>,
                                                kAcSelectorBitmap, kSelectorPositions, after_ac_selector);
gauge::Element* const after_dc_selector[] = {&ac_selector.base, nullptr};
gauge::IconElement dc_selector = switch_element(29, 191, value_of<&electrical, &E::dc_meter_selector>,
                                                kDcSelectorBitmap, kSelectorPositions, after_dc_selector);
gauge::Element* const after_galley_switch[] = {&dc_selector.base, nullptr};
// This switch lives in the cabin state, not the electrical one. The picture and the mouse box name
// the same field and have to change together.
gauge::IconElement galley_power_switch =
    switch_element(133, 255, value_of<&cabin, &CabinState::cabin_power_switch>, kGalleyPowerSwitchBitmap, 2,
                   after_galley_switch);
gauge::Element* const after_battery_switch[] = {&galley_power_switch.base, nullptr};
gauge::IconElement battery_switch = switch_element(34, 254, value_of<&electrical, &E::battery_switch>,
                                                   kBatterySwitchBitmap, 2, after_battery_switch);
gauge::Element* const after_ac_volts_unlit[] = {&battery_switch.base, nullptr};
// The unlit and lit needles of a meter differ in flags and bitmap alone. Position, value and scale
// must match, or the needle would jump when the lighting changes.
gauge::NeedleElement ac_volts_unlit =
    needle_element(179, 153, kNeedleFlags, value_of<&electrical, &E::ac_voltmeter>, kNeedleUnlitBitmap,
                   kNeedlePivotX, kNeedleLength, kAcVoltmeterScale, after_ac_volts_unlit);
gauge::Element* const after_ac_volts_lit[] = {&ac_volts_unlit.base, nullptr};
gauge::NeedleElement ac_volts_lit =
    needle_element(179, 153, kNeedleFlags | kLitFlags, value_of<&electrical, &E::ac_voltmeter>,
                   kNeedleLitBitmap, kNeedlePivotX, kNeedleLength, kAcVoltmeterScale, after_ac_volts_lit);
gauge::Element* const after_frequency_unlit[] = {&ac_volts_lit.base, nullptr};
gauge::NeedleElement frequency_unlit =
    needle_element(179, 55, kNeedleFlags, value_of<&electrical, &E::frequency_meter>, kNeedleUnlitBitmap,
                   kNeedlePivotX, kNeedleLength, kFrequencyScale, after_frequency_unlit);
gauge::Element* const after_frequency_lit[] = {&frequency_unlit.base, nullptr};
gauge::NeedleElement frequency_lit =
    needle_element(179, 55, kNeedleFlags | kLitFlags, value_of<&electrical, &E::frequency_meter>,
                   kNeedleLitBitmap, kNeedlePivotX, kNeedleLength, kFrequencyScale, after_frequency_lit);
gauge::Element* const after_dc_volts_unlit[] = {&frequency_lit.base, nullptr};
gauge::NeedleElement dc_volts_unlit =
    needle_element(70, 153, kNeedleFlags, value_of<&electrical, &E::dc_voltmeter>, kNeedleUnlitBitmap,
                   kNeedlePivotX, kNeedleLength, kDcVoltmeterScale, after_dc_volts_unlit);
gauge::Element* const after_dc_volts_lit[] = {&dc_volts_unlit.base, nullptr};
gauge::NeedleElement dc_volts_lit =
    needle_element(70, 153, kNeedleFlags | kLitFlags, value_of<&electrical, &E::dc_voltmeter>,
                   kNeedleLitBitmap, kNeedlePivotX, kNeedleLength, kDcVoltmeterScale, after_dc_volts_lit);
gauge::Element* const after_dc_amps_unlit[] = {&dc_volts_lit.base, nullptr};
gauge::NeedleElement dc_amps_unlit =
    needle_element(70, 55, kNeedleFlags, value_of<&electrical, &E::dc_ammeter>, kNeedleUnlitBitmap,
                   kNeedlePivotX, kNeedleLength, kDcAmmeterScale, after_dc_amps_unlit);
gauge::Element* const after_dc_amps_lit[] = {&dc_amps_unlit.base, nullptr};
gauge::NeedleElement dc_amps_lit =
    needle_element(70, 55, kNeedleFlags | kLitFlags, value_of<&electrical, &E::dc_ammeter>, kNeedleLitBitmap,
                   kNeedlePivotX, kNeedleLength, kDcAmmeterScale, after_dc_amps_lit);
gauge::Element* const after_overlay[] = {&dc_amps_lit.base, nullptr};
// The overlay follows the panel picture directly, so the needles and switches are drawn on top of
// it.
gauge::StaticImageElement overlay = overlay_element(kOverlayBitmap, after_overlay);
gauge::Element* const after_panel[] = {&overlay.base, nullptr};
gauge::StaticImageElement panel = picture_element(0, 0, kPanelBitmap, after_panel);

constexpr uint32_t kSelectorEvents = gauge::kMouseLeftSingle | gauge::kMouseWheelUp | gauge::kMouseWheelDown;
// Stops the build if a header change alters the combined event mask.
static_assert(kSelectorEvents == 0x20006000);

// The two boxes of a selector meet without overlap: the DC pair covers columns 24 to 54 and 55 to
// 85. Rows without an event mask take the default of mouse_box. The residual volts row changes its
// field without a matching picture in the chain.
const gauge::MouseRect kMouse[] = {
    mouse_box(34, 254, 81, 56, toggle_box<&electrical, &E::battery_switch>),
    mouse_box(133, 255, 27, 52, toggle_box<&cabin, &CabinState::cabin_power_switch>),
    mouse_box(191, 275, 29, 27, toggle_box<&electrical, &E::residual_volts_switch>),
    mouse_box(24, 191, 31, 62, selector_box<&E::dc_meter_selector, -1>, kSelectorEvents),
    mouse_box(55, 191, 31, 62, selector_box<&E::dc_meter_selector, +1>, kSelectorEvents),
    mouse_box(161, 191, 31, 62, selector_box<&E::ac_meter_selector, -1>, kSelectorEvents),
    mouse_box(192, 191, 31, 62, selector_box<&E::ac_meter_selector, +1>, kSelectorEvents),
    kMouseTableEnd,
};
// Seven boxes plus the end row make 8, so a box added or removed fails to compile until
// kMeterMouseRows follows.
static_assert(sizeof kMouse / sizeof kMouse[0] == kMeterMouseRows + 1);

}  // namespace

// This header is the one object here visible outside the file. It names the head of the chain, and
// the other elements are reached through the follower lists.
gauge::GaugeHeader ovhd_elecmeter_gauge = {
    gauge::kGaugeHeaderVersion, "ovhd_elecmeter",     &panel.base, kMouse,  ovhd_elecmeter_callback,
    kOvhdElecmeterWidth,        kOvhdElecmeterHeight, nullptr,     nullptr,
};

}  // namespace jet

// The air conditioning panel `ovhd_ac` (overhead_air.h).
#include "aircraft/engine_panels/lamps.h"
#include "aircraft/engine_panels/overhead_air.h"
#include "aircraft/engine_panels/panel_tables.h"

namespace jet {
namespace {

// Draws the air conditioning panel from shared pneumatic and electrical state, and turns clicks
// into changes of its source switch and two zone selectors. At pre-draw the callback chooses
// between the lit and unlit needle copies; the host then walks the element chain from `panel` and
// asks the value functions for needle values and image numbers. Clicks run the other way: the
// mouse table sends each box to a function that writes `pneumatics`, and the pictures follow
// because they read the same fields. Chain order, element indices and bitmap numbers have to stay
// in step.
constexpr uint8_t kZoneSelectorHighest = 30;
constexpr double kMixValveUnpowered = 40.0;  // where the mix valve needles rest without their bus

// Mix valves: 0 CONT (the left indicator), 1 PASS (the right).
constexpr int kContZone = 0;
constexpr int kPassZone = 1;

// ---------------------------------------------------------------- lamps, needles, pictures
// The DUCT OVERHEAT lights show only the lamp test.
double duct_overheat_lamp(gauge::Element*) {
    // Both conditions count: without lamp power even the test stays dark, and with it the test
    // goes straight to the bright image. The dim image is never chosen here.
    return lamp_power() && display_gates.lamp_mode == kLampModeTest ? kLampLitBright : kLampDark;
}

template <int Zone>
double mix_valve_needle(gauge::Element*) {
    // Without bus 5 the needle rests in the middle of its 0 to 80 scale instead of dropping to an
    // end. On the left dial 40 aims at (49, 66), almost straight above the pivot at (50, 90).
    return electrical.bus_5_volts != 0 ? pneumatics.mix_valve_position[Zone] : kMixValveUnpowered;
}

double temperature_needle(gauge::Element*) {
    // A dead bus 3 sends the needle to 0, the first scale mark at (96, 172), so it looks the same
    // as a true reading of 0.
    return electrical.bus_3_volts != 0 ? pneumatics.temperature_indication : 0.0;
}

// ---------------------------------------------------------------- clicks
// Each zone selector has a box either side; a left click steps towards the box's side, the wheel
// up or down in both. They turn silently and stay at their stops.
template <uint8_t PneumaticState::*Selector, int32_t LeftClickStep>
int32_t zone_selector_box(const gauge::PixPoint*, uint32_t event) {
    // LeftClickStep is the direction for a left click; the wheel supplies its own. The limits
    // matter because the field is a uint8_t: a step of -1 at 0 has to stay at 0 and not wrap to
    // 255. The upper limit, 30, is also the last point of both pointer scales, so raising it means
    // extending those too.
    step_selector<uint8_t>(pneumatics.*Selector, wheel_selector_step(event, LeftClickStep), 0,
                           kZoneSelectorHighest);
    return 0;
}

// The panel's own element chain, resolved once for its pre-draws.
ElementChain ovhd_ac_chain;

void ovhd_ac_callback(gauge::GaugeHeader* header, int32_t service, uintptr_t) {
    // These arrays are template arguments, so they need static storage. The overlay is in the lit
    // list and therefore appears and disappears together with the lit needles.
    static constexpr int32_t kLit[] = {kOverlayElement, kAcRightMixLit, kAcLeftMixLit, kAcTemperatureLit};
    static constexpr int32_t kUnlit[] = {kAcRightMixUnlit, kAcLeftMixUnlit, kAcTemperatureUnlit};
    if (service == gauge::kPreDraw) overhead_pre_draw<kLit, kUnlit>(header, ovhd_ac_chain);
}

// ---------------------------------------------------------------- tables
constexpr uint32_t kPanelBitmap = 7300;
constexpr uint32_t kOverlayBitmap = 7301;
// The lamp's image number counts on from the first bitmap, so the bright image 2 is 7304 on the
// right and 7307 on the left.
constexpr uint32_t kRightDuctOverheatBitmap = 7302;  // three images each: dark, lit dim, lit bright
constexpr uint32_t kLeftDuctOverheatBitmap = 7305;
constexpr uint32_t kSelectorPointerBitmap = 7308;
constexpr uint32_t kMixNeedleLitBitmap = 7309;
constexpr uint32_t kMixNeedleUnlitBitmap = 7310;
constexpr uint32_t kSourceSwitchBitmap = 7311;  // two images: the two sources
constexpr uint32_t kTemperatureLitBitmap = 7313;
constexpr uint32_t kTemperatureUnlitBitmap = 7314;

constexpr int32_t kNeedleX = 2;
constexpr int32_t kPointerLength = 30;
constexpr int32_t kMixNeedleLength = 20;
constexpr int32_t kTemperatureNeedleLength = 30;

// Each point pairs a value with the panel pixel the pointer aims at. Around the pivot (174, 217),
// 20 aims at (174, 174), straight up, while 0 and 30 lie within two pixels of each other, so the
// two stops look nearly alike.
constexpr gauge::NeedlePoint kPassCabinScale[] = {
    {0, 212, 238}, {10, 135, 235}, {20, 174, 174}, {30, 211, 236}};
constexpr gauge::NeedlePoint kContCabinScale[] = {
    {0, 109, 237}, {10, 34, 235}, {20, 72, 173}, {30, 109, 236}};
constexpr gauge::NeedlePoint kRightMixScale[] = {
    {0, 187, 80}, {20, 194, 72}, {40, 207, 69}, {60, 219, 72}, {80, 226, 79}};
constexpr gauge::NeedlePoint kLeftMixScale[] = {
    {0, 29, 78}, {20, 36, 70}, {40, 49, 66}, {60, 61, 69}, {80, 69, 77}};
constexpr gauge::NeedlePoint kTemperatureScale[] = {{0, 96, 172},   {20, 83, 139},  {40, 101, 106},
                                                    {60, 140, 100}, {80, 165, 124}, {100, 165, 157}};

// Elements are defined back to front because each one needs the address of the list holding its
// successor. This switch is last in the chain, hence the nullptr.
gauge::IconElement source_switch =
    switch_element(103, 44, value_of<&pneumatics, &PneumaticState::temperature_source_switch>,
                   kSourceSwitchBitmap, 2, nullptr);
gauge::Element* const after_temperature_unlit[] = {&source_switch.base, nullptr};
// The unlit and lit copies share pivot, value function, length and scale and differ in bitmap and
// flags. Change both together, or the needle will jump when the lighting changes.
gauge::NeedleElement temperature_unlit =
    needle_element(126, 140, kNeedleFlags, temperature_needle, kTemperatureUnlitBitmap, kNeedleX,
                   kTemperatureNeedleLength, kTemperatureScale, after_temperature_unlit);
gauge::Element* const after_temperature_lit[] = {&temperature_unlit.base, nullptr};
gauge::NeedleElement temperature_lit =
    needle_element(126, 140, kNeedleFlags | kLitFlags, temperature_needle, kTemperatureLitBitmap, kNeedleX,
                   kTemperatureNeedleLength, kTemperatureScale, after_temperature_lit);
gauge::Element* const after_left_mix_unlit[] = {&temperature_lit.base, nullptr};
gauge::NeedleElement left_mix_unlit =
    needle_element(50, 90, kNeedleFlags, mix_valve_needle<kContZone>, kMixNeedleUnlitBitmap, kNeedleX,
                   kMixNeedleLength, kLeftMixScale, after_left_mix_unlit);
gauge::Element* const after_left_mix_lit[] = {&left_mix_unlit.base, nullptr};
gauge::NeedleElement left_mix_lit =
    needle_element(50, 90, kNeedleFlags | kLitFlags, mix_valve_needle<kContZone>, kMixNeedleLitBitmap,
                   kNeedleX, kMixNeedleLength, kLeftMixScale, after_left_mix_lit);
gauge::Element* const after_right_mix_unlit[] = {&left_mix_lit.base, nullptr};
gauge::NeedleElement right_mix_unlit =
    needle_element(207, 93, kNeedleFlags, mix_valve_needle<kPassZone>, kMixNeedleUnlitBitmap, kNeedleX,
                   kMixNeedleLength, kRightMixScale, after_right_mix_unlit);
gauge::Element* const after_right_mix_lit[] = {&right_mix_unlit.base, nullptr};
gauge::NeedleElement right_mix_lit =
    needle_element(207, 93, kNeedleFlags | kLitFlags, mix_valve_needle<kPassZone>, kMixNeedleLitBitmap,
                   kNeedleX, kMixNeedleLength, kRightMixScale, after_right_mix_lit);
gauge::Element* const after_cont_pointer[] = {&right_mix_lit.base, nullptr};
gauge::NeedleElement cont_pointer = needle_element(
    73, 217, kNeedleFlags, value_of<&pneumatics, &PneumaticState::cont_cabin_temperature_selector>,
    kSelectorPointerBitmap, kNeedleX, kPointerLength, kContCabinScale, after_cont_pointer);
gauge::Element* const after_pass_pointer[] = {&cont_pointer.base, nullptr};
gauge::NeedleElement pass_pointer = needle_element(
    174, 217, kNeedleFlags, value_of<&pneumatics, &PneumaticState::pass_cabin_temperature_selector>,
    kSelectorPointerBitmap, kNeedleX, kPointerLength, kPassCabinScale, after_pass_pointer);
gauge::Element* const after_left_duct[] = {&pass_pointer.base, nullptr};
gauge::IconElement left_duct_overheat =
    lamp_element(24, 133, duct_overheat_lamp, kLeftDuctOverheatBitmap, after_left_duct);
gauge::Element* const after_right_duct[] = {&left_duct_overheat.base, nullptr};
gauge::IconElement right_duct_overheat =
    lamp_element(190, 134, duct_overheat_lamp, kRightDuctOverheatBitmap, after_right_duct);
gauge::Element* const after_overlay[] = {&right_duct_overheat.base, nullptr};
gauge::StaticImageElement overlay = overlay_element(kOverlayBitmap, after_overlay);
gauge::Element* const after_panel[] = {&overlay.base, nullptr};
gauge::StaticImageElement panel = picture_element(0, 0, kPanelBitmap, after_panel);

using P = PneumaticState;
// The wheel events have to be in the mask, or the host will not pass them to the selector boxes.
constexpr uint32_t kSelectorEvents = gauge::kMouseLeftSingle | gauge::kMouseWheelDown | gauge::kMouseWheelUp;

// Each pair of selector boxes lies either side of its pointer's pivot: the box from x 50 steps the
// cont selector down and the one from x 73, the pivot column, steps it up.
const gauge::MouseRect kMouse[] = {
    mouse_box(103, 44, 51, 50, toggle_box<&pneumatics, &P::temperature_source_switch>),
    mouse_box(50, 194, 22, 44, zone_selector_box<&P::cont_cabin_temperature_selector, -1>, kSelectorEvents),
    mouse_box(73, 194, 22, 44, zone_selector_box<&P::cont_cabin_temperature_selector, +1>, kSelectorEvents),
    mouse_box(152, 194, 22, 44, zone_selector_box<&P::pass_cabin_temperature_selector, -1>, kSelectorEvents),
    mouse_box(175, 194, 22, 44, zone_selector_box<&P::pass_cabin_temperature_selector, +1>, kSelectorEvents),
    kMouseTableEnd,
};
// The extra one is the end marker. Only the number of rows is checked, so a swapped order would
// still compile.
static_assert(sizeof kMouse / sizeof kMouse[0] == kAcMouseRows + 1);

}  // namespace

gauge::GaugeHeader ovhd_ac_gauge = {
    gauge::kGaugeHeaderVersion,
    "ovhd_ac",
    &panel.base,
    kMouse,
    ovhd_ac_callback,
    kOvhdAcWidth,
    kOvhdAcHeight,
    nullptr,
    nullptr,
};

}  // namespace jet

// The lamp, lighting, element and click conventions that every gauge of the aircraft module shares,
// and the annunciator light selector `dimmer` that owns the lamp mode.
//
// Reads: display_gates.lamp_mode / lamp_test / global_display_gate / overhead_display_gate /
// pedestal_display_gate, electrical.lamp_bus_volts / panel_power_1_volts / panel_power_2_volts,
// sound_enabled, audio_streams, volume_settings.click_volume.
// Writes: display_gates.lamp_mode and lamp_test (the dimmer gauge only).
//
// How a gauge uses them:
//
// Power.  panel_powered(): a panel is powered while either panel power copy is above 22 volts;
//   panel_any_power(): either copy is not 0.
//   lamp_power(): the annunciator lamps need the lamp bus (`lamp_bus_volts` not 0).
//
// Three-image lamps (icon, images 0 dark, 1 lit dim, 2 lit bright).  The element callback returns
//   lamp_image(condition): dark without the lamp bus, bright in TEST, else the condition lit at the
//   selected brightness. Variants: test_or_condition_image() for lamps with only two lit levels
//   (TEST or a start-up window shows 2, the condition 1); pressure_low() for the low-pressure lamps
//   on the systems model's 0..38 pressure ramps; lamp_image_publishing() for a lamp whose lit
//   state another gauge reads. Switch position icons return their switch value and take no part
//   in this.
//
// Two-set lamps (a dim and a bright static copy at one place).  At pre-draw or pre-update call
//   apply_lamp_pair(first, dim, bright, condition, power) once per lamp, `power` being the lamp
//   power of that panel. In TEST the bright copy shows over the dim one, which keeps its state
//   unless the gauge asks for TestDimCopy::Hide. The annunciator panels whose lit lamps keep their
//   copies in TEST use lit_keeps_in_test_action(); a gauge with its own TEST rule, or with another
//   condition for each copy, works out the LampPairAction and carries it out with
//   apply_lamp_pair_action().
//
// Lighting overlays (night lighting).  lit = panel_lit(group) (or lighting_lit() with a gauge's
//   own power test); then apply_lighting(first, lit, lit_elements, unlit_elements): the backlit
//   legend overlay (kOverlayElement, a full-size picture of the lit lettering) and the lit copies
//   of needles, knobs or digits show while lit and their unlit copies while not. Give the overlay
//   and the lit copies the host's bright flag (gauge::kImageBright) in the element tables. A gauge
//   whose lists are constant tables names them as template arguments, apply_lighting<lit, unlit>(
//   chain, lit), and an overhead panel's pre-draw is overhead_pre_draw<refresh, lit, unlit>(gauge,
//   chain) (or overhead_pre_draw<lit, unlit> without refreshes).
//
// Elements.  A gauge addresses its elements by index along the chain of first children from its
//   background (index 0), as its element table lists them: hide_element, show_element,
//   show_element_when. The element tables of a gauge keep that order. A gauge keeps its own
//   ElementChain (elements.h) and resolves it once per callback, element_chain(chain, first), then
//   passes that to the same calls: no root look-up per gauge and frame.
//
// Clicks.  A mouse callback compares the event with single values (gauge::kMouseLeftSingle,
//   kMouseRightSingle and, on rectangles whose mask holds the wheel, kMouseWheelDown and
//   kMouseWheelUp); any other event does nothing. It changes the switch variable first, then calls
//   play_click(cue), which plays on the panel stream at the click volume while sounds are enabled;
//   the few switches that sound regardless call play_click_ungated(cue). A selector at its end stop
//   neither moves nor sounds: step_selector() tells whether it moved. Every mouse callback returns 0.
//
// Bitmaps of the gauges here: dimmer 4010 (plate) and 4011..4013 (the toggle down, centre, up);
// the panel-window toggle gauges 4020..4029 (window_toggles.h).
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <utility>

#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/elements.h"
#include "aircraft/core/host_link.h"
#include "host/gauge.h"

namespace jet {

// ---------------------------------------------------------------- lamp mode
enum LampMode : uint8_t {
    kLampModeDim = 0,
    kLampModeBright = 1,
    kLampModeTest = 2,
};

// Images of a three-image lamp.
enum LampImage : int32_t {
    kLampDark = 0,
    kLampLitDim = 1,
    kLampLitBright = 2,
};

// ---------------------------------------------------------------- power
constexpr uint8_t kBusPoweredAbove = 22;

constexpr bool panel_powered(uint8_t panel_power_1_volts, uint8_t panel_power_2_volts) {
    return panel_power_1_volts > kBusPoweredAbove || panel_power_2_volts > kBusPoweredAbove;
}
inline bool panel_powered() {
    return panel_powered(electrical.panel_power_1_volts, electrical.panel_power_2_volts);
}
// Some controls act on any voltage at all: either panel power copy not 0.
inline bool panel_any_power() {
    return electrical.panel_power_1_volts != 0 || electrical.panel_power_2_volts != 0;
}
inline bool lamp_power() {
    return electrical.lamp_bus_volts != 0;
}

// ---------------------------------------------------------------- three-image lamps
constexpr int32_t lamp_image(uint8_t mode, bool lamp_powered, bool condition) {
    if (!lamp_powered) return kLampDark;
    if (mode == kLampModeTest) return kLampLitBright;
    if (!condition) return kLampDark;
    return mode == kLampModeBright ? kLampLitBright : kLampLitDim;
}
// With the shared lamp mode and lamp bus.
inline int32_t lamp_image(bool condition) {
    return lamp_image(display_gates.lamp_mode, lamp_power(), condition);
}

// A lamp whose lit state another gauge reads: `lit_flag` takes the condition while the lamp bus is
// live and the selector is not at TEST, and keeps its last value otherwise (a dark lamp bus or the
// test says nothing about the condition).
constexpr int32_t lamp_image_publishing(uint8_t mode, bool lamp_powered, bool condition, uint8_t& lit_flag) {
    if (lamp_powered && mode != kLampModeTest) lit_flag = condition ? 1 : 0;
    return lamp_image(mode, lamp_powered, condition);
}
inline int32_t lamp_image_publishing(bool condition, uint8_t& lit_flag) {
    return lamp_image_publishing(display_gates.lamp_mode, lamp_power(), condition, lit_flag);
}

// Two lit levels: 2 in TEST or while `window` holds (a start-up or timer count inside its short
// window), 1 while the condition holds, else 0. Without the lamp bus 0, unless the lamp's gauge
// does not test the bus (`bus_tested` false).
constexpr int32_t test_or_condition_image(uint8_t mode, bool lamp_powered, bool window, bool condition,
                                          bool bus_tested = true) {
    if (bus_tested && !lamp_powered) return kLampDark;
    if (mode == kLampModeTest || window) return kLampLitBright;
    return condition ? kLampLitDim : kLampDark;
}
inline int32_t test_or_condition_image(bool window, bool condition, bool bus_tested = true) {
    return test_or_condition_image(display_gates.lamp_mode, lamp_power(), window, condition, bus_tested);
}

// The systems model's pressure ramps run 0..38; 38 is full pressure.
constexpr uint8_t kFullPressure = 38;
constexpr bool pressure_low(double pressure) {
    return pressure < kFullPressure;
}

// ---------------------------------------------------------------- elements
// Inline, so that a look-up along the chain resolved last costs a compare and an array index.
inline void hide_element(gauge::Element* first, int32_t n) {
    hide_list_element(first, n, gauge::kImageHidden);
}
inline void show_element(gauge::Element* first, int32_t n) {
    show_list_element(first, n, gauge::kImageHidden);
}
inline void show_element_when(gauge::Element* first, int32_t n, bool shown) {
    if (shown) {
        show_element(first, n);
    } else {
        hide_element(first, n);
    }
}
// The same along a gauge's own resolved chain (element_chain), which needs no root look-up.
inline void hide_element(const ElementList& chain, int32_t n) {
    hide_list_element(chain, n, gauge::kImageHidden);
}
inline void show_element(const ElementList& chain, int32_t n) {
    show_list_element(chain, n, gauge::kImageHidden);
}
inline void show_element_when(const ElementList& chain, int32_t n, bool shown) {
    constexpr uint32_t kHidden = gauge::kImageHidden;
    if (static_cast<uint32_t>(n) < static_cast<uint32_t>(chain.length)) {
        uint32_t& flags = chain.chain[n]->image_flags;
        flags = (flags & ~kHidden) | (shown ? 0u : kHidden);
        return;
    }
    if (shown) {
        show_found_element(chain.first, n, kHidden);
    } else {
        hide_found_element(chain.first, n, kHidden);
    }
}

// ---------------------------------------------------------------- two-set lamps
enum class TestDimCopy : uint8_t {
    Keep,  // the dim copy keeps its last state under the bright one
    Hide,
};

// What the rule does to one copy.
enum class CopyAction : uint8_t { Keep, Show, Hide };
struct LampPairAction {
    CopyAction dim;
    CopyAction bright;
};
constexpr LampPairAction lamp_pair_action(uint8_t mode, bool lamp_powered, int32_t lamp_test, bool condition,
                                          TestDimCopy test_dim = TestDimCopy::Keep) {
    const CopyAction lit = condition ? CopyAction::Show : CopyAction::Hide;
    if (lamp_powered && mode == kLampModeDim) return {lit, CopyAction::Hide};
    if (lamp_powered && mode == kLampModeBright) return {CopyAction::Hide, lit};
    if (lamp_test != 0)
        return {test_dim == TestDimCopy::Hide ? CopyAction::Hide : CopyAction::Keep, CopyAction::Show};
    // Without lamp power and without the test no copy stays lit.
    return {CopyAction::Hide, CopyAction::Hide};
}
// The annunciator panels' variant (the caution panel, STAB OUT OF TRIM): a lamp that is lit keeps
// both copies as they stand in TEST; one that is not lit shows its bright copy with the lamp test
// and neither copy without it. `lit` already holds whatever power the lamp needs.
constexpr LampPairAction lit_keeps_in_test_action(uint8_t mode, int32_t lamp_test, bool lit) {
    if (lit) {
        if (mode == kLampModeDim) return {CopyAction::Show, CopyAction::Hide};
        if (mode == kLampModeBright) return {CopyAction::Hide, CopyAction::Show};
        return {CopyAction::Keep, CopyAction::Keep};
    }
    if (lamp_test != 0) return {CopyAction::Hide, CopyAction::Show};
    return {CopyAction::Hide, CopyAction::Hide};
}
// Carries out an action worked out by one of the rules above (or one per copy): the dim copy
// first, then the bright one.
inline void apply_copy(gauge::Element* first, int32_t n, CopyAction action) {
    if (action == CopyAction::Show) show_element(first, n);
    if (action == CopyAction::Hide) hide_element(first, n);
}
inline void apply_lamp_pair_action(gauge::Element* first, int32_t dim_element, int32_t bright_element,
                                   LampPairAction action) {
    apply_copy(first, dim_element, action.dim);
    apply_copy(first, bright_element, action.bright);
}
inline void apply_copy(const ElementList& chain, int32_t n, CopyAction action) {
    if (action == CopyAction::Show) show_element(chain, n);
    if (action == CopyAction::Hide) hide_element(chain, n);
}
inline void apply_lamp_pair_action(const ElementList& chain, int32_t dim_element, int32_t bright_element,
                                   LampPairAction action) {
    apply_copy(chain, dim_element, action.dim);
    apply_copy(chain, bright_element, action.bright);
}
// Shows and hides the dim and bright copies (element indices) of one lamp with the shared lamp
// mode and lamp test.
inline void apply_lamp_pair(gauge::Element* first, int32_t dim_element, int32_t bright_element,
                            bool condition, bool lamp_powered, TestDimCopy test_dim = TestDimCopy::Keep) {
    apply_lamp_pair_action(first, dim_element, bright_element,
                           lamp_pair_action(display_gates.lamp_mode, lamp_powered, display_gates.lamp_test,
                                            condition, test_dim));
}
inline void apply_lamp_pair(const ElementList& chain, int32_t dim_element, int32_t bright_element,
                            bool condition, bool lamp_powered, TestDimCopy test_dim = TestDimCopy::Keep) {
    apply_lamp_pair_action(chain, dim_element, bright_element,
                           lamp_pair_action(display_gates.lamp_mode, lamp_powered, display_gates.lamp_test,
                                            condition, test_dim));
}

// ---------------------------------------------------------------- lighting overlays
enum class LightingGroup : uint8_t {
    None,      // no lighting switch: power and the global gate alone
    Overhead,  // overhead_display_gate
    Pedestal,  // pedestal_display_gate
};

constexpr int32_t kOverlayElement = 1;

constexpr bool lighting_lit(bool powered, int32_t global_display_gate, int32_t group_switch) {
    return powered && global_display_gate == 0 && group_switch != 0;
}
// The lighting switch of a group (1 for no group).
inline int32_t lighting_group_switch(LightingGroup group) {
    switch (group) {
        case LightingGroup::Overhead:
            return display_gates.overhead_display_gate;
        case LightingGroup::Pedestal:
            return display_gates.pedestal_display_gate;
        case LightingGroup::None:
            break;
    }
    return 1;
}
// With the gauge's own power test in place of the panel power rule.
inline bool lighting_lit(bool powered, LightingGroup group) {
    return lighting_lit(powered, display_gates.global_display_gate, lighting_group_switch(group));
}
inline bool panel_lit(LightingGroup group) {
    return lighting_lit(panel_powered(), group);
}

// Lit: shows `lit_elements` (the overlay and the lit copies) and hides `unlit_elements`; not lit:
// the reverse.
void apply_lighting(gauge::Element* first, bool lit, std::span<const int32_t> lit_elements,
                    std::span<const int32_t> unlit_elements);
// The same along a gauge's own resolved chain (element_chain).
void apply_lighting(const ElementList& chain, bool lit, std::span<const int32_t> lit_elements,
                    std::span<const int32_t> unlit_elements);

// For a gauge whose lists are constant tables (static arrays named as template arguments): each
// element of them is a fixed slot of the gauge's indexed chain, so that once the chain is known
// to hold the highest of them the lighting is one store per element, unrolled. A chain not
// indexed, or shorter than the lists, takes the general way above.
inline constexpr std::array<int32_t, 0> kNoElements{};

namespace lighting_detail {
template <const auto& Elements>
constexpr int32_t highest_of() {
    int32_t highest = -1;
    for (int32_t n : Elements) highest = n > highest ? n : highest;
    return highest;
}
template <const auto& Elements>
constexpr bool none_negative() {
    for (int32_t n : Elements)
        if (n < 0) return false;
    return true;
}
template <bool Hidden, const auto& Elements, std::size_t... I>
inline void set_hidden(gauge::Element* const* chain, std::index_sequence<I...>) {
    constexpr uint32_t kHidden = gauge::kImageHidden;
    if constexpr (Hidden) {
        ((chain[Elements[I]]->image_flags |= kHidden), ...);
    } else {
        ((chain[Elements[I]]->image_flags &= ~kHidden), ...);
    }
}
}  // namespace lighting_detail

template <const auto& LitElements, const auto& UnlitElements>
inline void apply_lighting(const ElementList& chain, bool lit) {
    using namespace lighting_detail;
    static_assert(none_negative<LitElements>() && none_negative<UnlitElements>());
    constexpr int32_t kHighest = std::max(highest_of<LitElements>(), highest_of<UnlitElements>());
    if (kHighest < 0 || kHighest >= chain.length) {
        apply_lighting(chain, lit, LitElements, UnlitElements);
        return;
    }
    constexpr auto kLit = std::make_index_sequence<std::size(LitElements)>();
    constexpr auto kUnlit = std::make_index_sequence<std::size(UnlitElements)>();
    if (lit) {
        set_hidden<false, LitElements>(chain.chain, kLit);
        set_hidden<true, UnlitElements>(chain.chain, kUnlit);
    } else {
        set_hidden<true, LitElements>(chain.chain, kLit);
        set_hidden<false, UnlitElements>(chain.chain, kUnlit);
    }
}

// The pre-draw of an overhead panel: applies the overhead lighting to its elements (nothing for a
// null gauge); `chain` is the panel's own. With a `Refresh` table, refreshes the host variables the
// panel reads first, in the table's order.
template <const auto& LitElements, const auto& UnlitElements>
inline void overhead_pre_draw(gauge::GaugeHeader* gauge, ElementChain& chain) {
    if (gauge != nullptr)
        apply_lighting<LitElements, UnlitElements>(element_chain(chain, gauge->elements),
                                                   panel_lit(LightingGroup::Overhead));
}
template <const auto& Refresh, const auto& LitElements, const auto& UnlitElements>
inline void overhead_pre_draw(gauge::GaugeHeader* gauge, ElementChain& chain) {
    refresh_host_values<Refresh>();
    overhead_pre_draw<LitElements, UnlitElements>(gauge, chain);
}

// ---------------------------------------------------------------- clicks
inline constexpr const char* kCueToggleLight = "zk732_toggle_light";  // toggles and lamp buttons
inline constexpr const char* kCueRotaryClick = "zk732_rotary_click";  // rotary selectors
inline constexpr const char* kCueApClick1 = "zk732_ap_click1";        // lights panel push buttons
inline constexpr const char* kCueGuardOpen = "zk732_guard_open";
inline constexpr const char* kCueGuardClose = "zk732_guard_close";
inline constexpr const char* kCuePushButton = "zk732_push_button";
inline constexpr const char* kCueFuelLeverUp = "zk732_fuel_lever_up";
inline constexpr const char* kCueFuelLeverDown = "zk732_fuel_lever_down";
inline constexpr const char* kCueFireOut = "zk732_fire_out";

// The cue on the panel stream at the click volume, only while sounds are enabled.
void play_click(const char* cue);
// The same whatever sound_enabled says.
void play_click_ungated(const char* cue);

// A two-position switch: 0 becomes 1, anything else 0.
constexpr void toggle_switch(uint8_t& value) {
    value = value == 0 ? 1 : 0;
}
constexpr void toggle_switch(int32_t& value) {
    value = value == 0 ? 1 : 0;
}

// A two-position switch box: a left click flips the switch and plays the toggle click (while
// sounds are enabled); true when it acted, false for any other event.
template <class T>
bool toggle_on_left_click(T& value, uint32_t event) {
    if (event != gauge::kMouseLeftSingle) return false;
    toggle_switch(value);
    play_click(kCueToggleLight);
    return true;
}

// The mouse callback of such a box for the switch `Object->*Member` (element `Index` of it when the
// member is an array), e.g. toggle_box<&electrical, &ElectricalState::battery_switch>.
template <auto* Object, auto Member, int Index = -1>
int32_t toggle_box(const gauge::PixPoint*, uint32_t event) {
    if constexpr (Index < 0)
        toggle_on_left_click((*Object).*Member, event);
    else
        toggle_on_left_click(((*Object).*Member)[Index], event);
    return 0;
}

// A box of a three-position switch `Object->*Member` stepping it one way on a left click: from
// `Away` to `Centre`, from `Centre` to `Far`; at `Far` it stays. The click sounds either way.
template <auto* Object, auto Member, uint8_t Away, uint8_t Centre, uint8_t Far>
int32_t three_position_box(const gauge::PixPoint*, uint32_t event) {
    if (event != gauge::kMouseLeftSingle) return 0;
    uint8_t& position = (*Object).*Member;
    if (position == Away)
        position = Centre;
    else if (position == Centre)
        position = Far;
    play_click(kCueToggleLight);
    return 0;
}

// The step a selector box asks for: `left_click_step` for a left click, -1 for the wheel turned
// down and +1 turned up; 0 for any other event.
constexpr int32_t wheel_selector_step(uint32_t event, int32_t left_click_step) {
    if (event == gauge::kMouseLeftSingle) return left_click_step;
    if (event == gauge::kMouseWheelDown) return -1;
    if (event == gauge::kMouseWheelUp) return +1;
    return 0;
}

// One step of a selector between its stops; false (value unchanged) at the stop it steps towards.
template <class T>
constexpr bool step_selector(T& value, int32_t delta, T lowest, T highest) {
    const int32_t next = static_cast<int32_t>(value) + delta;
    if (delta == 0 || next < static_cast<int32_t>(lowest) || next > static_cast<int32_t>(highest))
        return false;
    value = static_cast<T>(next);
    return true;
}

// ---------------------------------------------------------------- the light selector `dimmer`
constexpr int32_t kDimmerWidth = 62;
constexpr int32_t kDimmerHeight = 65;
constexpr uint32_t kDimmerBitmap = 4010;
constexpr uint32_t kDimmerToggleFirstBitmap = 4011;  // images: the toggle down (DIM), centre, up (TEST)

extern gauge::GaugeHeader dimmer_gauge;
// Pre-install and pre-kill: the toggle's click whatever sound_enabled says; pre-update:
// update_lamp_test.
void dimmer_gauge_callback(gauge::GaugeHeader* gauge, int32_t service, uintptr_t extra);
void update_lamp_test();
// Upper box: one step towards TEST; lower box: one step towards DIM. Each real step clicks.
int32_t dimmer_click_up(const gauge::PixPoint* point, uint32_t event);
int32_t dimmer_click_down(const gauge::PixPoint* point, uint32_t event);
double dimmer_toggle_icon(gauge::Element* element);

}  // namespace jet

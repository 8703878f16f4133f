// The shared lamp, lighting, element and click rules of the aircraft module's gauges.
#include "aircraft/engine_panels/lamps.h"

#include "aircraft/core/audio.h"
#include "aircraft/core/elements.h"

namespace jet {

bool panel_powered() {
    return panel_powered(electrical.panel_power_1_volts, electrical.panel_power_2_volts);
}

bool panel_any_power() {
    return electrical.panel_power_1_volts != 0 || electrical.panel_power_2_volts != 0;
}

bool lamp_power() {
    return electrical.lamp_bus_volts != 0;
}

int32_t lamp_image(bool condition) {
    return lamp_image(display_gates.lamp_mode, lamp_power(), condition);
}

int32_t lamp_image_publishing(bool condition, uint8_t& lit_flag) {
    return lamp_image_publishing(display_gates.lamp_mode, lamp_power(), condition, lit_flag);
}

int32_t test_or_condition_image(bool window, bool condition, bool bus_tested) {
    return test_or_condition_image(display_gates.lamp_mode, lamp_power(), window, condition, bus_tested);
}

namespace {

void set_hidden(gauge::Element* element, bool hidden) {
    if (element == nullptr) return;
    if (hidden) {
        element->image_flags |= gauge::kImageHidden;
    } else {
        element->image_flags &= ~static_cast<uint32_t>(gauge::kImageHidden);
    }
}

void apply_copy(gauge::Element* first, int32_t n, CopyAction action) {
    if (action == CopyAction::Show) show_element(first, n);
    if (action == CopyAction::Hide) hide_element(first, n);
}

int32_t group_switch(LightingGroup group) {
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

}  // namespace

void apply_lamp_pair(gauge::Element* first, int32_t dim_element, int32_t bright_element, bool condition,
                     bool lamp_powered, TestDimCopy test_dim) {
    apply_lamp_pair_action(first, dim_element, bright_element,
                           lamp_pair_action(display_gates.lamp_mode, lamp_powered, display_gates.lamp_test,
                                            condition, test_dim));
}

void apply_lamp_pair_action(gauge::Element* first, int32_t dim_element, int32_t bright_element,
                            LampPairAction action) {
    apply_copy(first, dim_element, action.dim);
    apply_copy(first, bright_element, action.bright);
}

bool lighting_lit(bool powered, LightingGroup group) {
    return lighting_lit(powered, display_gates.global_display_gate, group_switch(group));
}

bool panel_lit(LightingGroup group) {
    return lighting_lit(panel_powered(), group);
}

void apply_lighting(gauge::Element* first, bool lit, std::span<const int32_t> lit_elements,
                    std::span<const int32_t> unlit_elements) {
    // One chain look-up for every element of both lists.
    const ElementList list = element_list(first);
    for (int32_t n : lit_elements) set_hidden(find_in_list(list, n), !lit);
    for (int32_t n : unlit_elements) set_hidden(find_in_list(list, n), lit);
}

void overhead_pre_draw(gauge::GaugeHeader* gauge, std::span<const HostVar> refresh,
                       std::span<const int32_t> lit_elements, std::span<const int32_t> unlit_elements) {
    for (HostVar var : refresh) refresh_host_value(var);
    if (gauge != nullptr)
        apply_lighting(gauge->elements, panel_lit(LightingGroup::Overhead), lit_elements, unlit_elements);
}

void hide_element(gauge::Element* first, int32_t n) {
    hide_list_element(first, n, gauge::kImageHidden);
}

void show_element(gauge::Element* first, int32_t n) {
    show_list_element(first, n, gauge::kImageHidden);
}

void show_element_when(gauge::Element* first, int32_t n, bool shown) {
    if (shown) {
        show_element(first, n);
    } else {
        hide_element(first, n);
    }
}

void play_click(const char* cue) {
    if (sound_enabled != 0) play_click_ungated(cue);
}

void play_click_ungated(const char* cue) {
    play_cue(kPanelStream, cue, volume_settings.click_volume);
}

}  // namespace jet

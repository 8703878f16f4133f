// The shared lamp, lighting, element and click rules of the aircraft module's gauges.
#include "aircraft/engine_panels/lamps.h"

#include "aircraft/core/audio.h"
#include "aircraft/core/elements.h"

namespace jet {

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

// Every element of `elements` along a resolved chain hidden or shown, as find_in_list finds them.
void set_hidden_along(const ElementList& list, std::span<const int32_t> elements, bool hidden) {
    for (int32_t n : elements) set_hidden(find_in_list(list, n), hidden);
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
    set_hidden_along(list, lit_elements, !lit);
    set_hidden_along(list, unlit_elements, lit);
}

void overhead_pre_draw(gauge::GaugeHeader* gauge, std::span<const HostVar> refresh,
                       std::span<const int32_t> lit_elements, std::span<const int32_t> unlit_elements) {
    for (HostVar var : refresh) refresh_host_value(var);
    if (gauge != nullptr)
        apply_lighting(gauge->elements, panel_lit(LightingGroup::Overhead), lit_elements, unlit_elements);
}

void play_click(const char* cue) {
    if (sound_enabled != 0) play_click_ungated(cue);
}

void play_click_ungated(const char* cue) {
    play_cue(kPanelStream, cue, volume_settings.click_volume);
}

}  // namespace jet

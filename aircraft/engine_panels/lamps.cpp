// The shared lamp, lighting, element and click rules of the aircraft module's gauges.
#include "aircraft/engine_panels/lamps.h"

#include "aircraft/core/audio.h"
#include "aircraft/core/elements.h"

namespace jet {

namespace {

// Every element of `elements` along a resolved chain hidden (`Hide`) or shown, as find_in_list
// finds them: along an indexed chain an array index each (the index holds no null element), the
// general way only for a chain not indexed or an element outside it.
template <bool Hide>
void set_hidden_along(const ElementList list, std::span<const int32_t> elements) {
    constexpr uint32_t kHidden = gauge::kImageHidden;
    const auto length = static_cast<uint32_t>(list.length);
    for (int32_t n : elements) {
        if (static_cast<uint32_t>(n) < length) {
            if (Hide) {
                list.chain[n]->image_flags |= kHidden;
            } else {
                list.chain[n]->image_flags &= ~kHidden;
            }
        } else if (Hide) {
            hide_found_element(list.first, n, kHidden);
        } else {
            show_found_element(list.first, n, kHidden);
        }
    }
}

}  // namespace

void apply_lighting(const ElementList& chain, bool lit, std::span<const int32_t> lit_elements,
                    std::span<const int32_t> unlit_elements) {
    if (lit) {
        set_hidden_along<false>(chain, lit_elements);
        set_hidden_along<true>(chain, unlit_elements);
    } else {
        set_hidden_along<true>(chain, lit_elements);
        set_hidden_along<false>(chain, unlit_elements);
    }
}

void apply_lighting(gauge::Element* first, bool lit, std::span<const int32_t> lit_elements,
                    std::span<const int32_t> unlit_elements) {
    // One chain look-up for every element of both lists.
    apply_lighting(element_list(first), lit, lit_elements, unlit_elements);
}

void play_click(const char* cue) {
    if (sound_enabled != 0) play_click_ungated(cue);
}

void play_click_ungated(const char* cue) {
    play_cue(kPanelStream, cue, volume_settings.click_volume);
}

}  // namespace jet

// Finding, hiding and showing the Nth element along a gauge's element chain.
#include "aircraft/core/elements.h"

namespace jet {

gauge::Element* find_list_element(gauge::Element* element, int32_t n) {
    for (int32_t step = 0; element != nullptr && step < n; ++step) {
        element = element->next == nullptr ? nullptr : element->next[0];
    }
    return element;
}

void hide_list_element(gauge::Element* element, int32_t n, uint32_t flags) {
    gauge::Element* found = find_list_element(element, n);
    if (found != nullptr) found->image_flags |= flags;
}

void show_list_element(gauge::Element* element, int32_t n, uint32_t flags) {
    gauge::Element* found = find_list_element(element, n);
    if (found != nullptr) found->image_flags &= ~flags;
}

}  // namespace jet

// Finding, hiding and showing the Nth element along a gauge's element chain.
//
// Every gauge passes the first element of its element list and the host's hidden-image flag;
// n counts along the first entry of each element's list of next elements.
#pragma once

#include <cstdint>

#include "host/gauge.h"

namespace jet {

// `element` itself for n = 0; null when `element` is null or the chain ends before n steps.
gauge::Element* find_list_element(gauge::Element* element, int32_t n);
// ORs `flags` into the found element's image flags; nothing when none is found.
void hide_list_element(gauge::Element* element, int32_t n, uint32_t flags);
// Clears `flags` in the found element's image flags; nothing when none is found.
void show_list_element(gauge::Element* element, int32_t n, uint32_t flags);

}  // namespace jet

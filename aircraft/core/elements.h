// Finding, hiding and showing the Nth element along a gauge's element chain.
//
// Every gauge passes the first element of its element list and the host's hidden-image flag;
// n counts along the first entry of each element's list of next elements.
//
// The chains of the module's own gauges are constant tables: at module init they are copied once
// into an index (index_element_chains), so that a look-up along one of them is a root look-up and
// an array index instead of a walk of n steps. Any other chain (a test's, a stranger's, one built
// after init) is not in the index and is walked; both ways give the same element.
#pragma once

#include <cstdint>

#include "host/gauge.h"

namespace jet {

// `element` itself for n = 0; null when `element` is null or the chain ends before n steps.
gauge::Element* find_list_element(gauge::Element* element, int32_t n);

// A chain resolved once for several look-ups along it: `chain` holds its elements from `first`
// (chain[0] is `first`) when the index has it, else it is null and a look-up walks from `first`.
struct ElementList {
    gauge::Element* first = nullptr;
    gauge::Element* const* chain = nullptr;
    int32_t length = 0;
};
ElementList element_list(gauge::Element* first);
// The walk itself: what find_list_element does for a chain the index does not have.
gauge::Element* walk_list_element(gauge::Element* element, int32_t n);
// find_list_element(list.first, n).
inline gauge::Element* find_in_list(const ElementList& list, int32_t n) {
    if (list.chain == nullptr) return walk_list_element(list.first, n);
    if (static_cast<uint32_t>(n) < static_cast<uint32_t>(list.length)) return list.chain[n];
    return n < 0 ? list.first : nullptr;
}

// The chain resolved last (what element_list gave last). A gauge hides and shows several elements
// of its own chain in a row, so hiding and showing take the element straight from here, inline,
// when `element` is its first and n is on it. It holds only what the index gave for its `first`
// and is rewritten with the index, so it is never out of date; a chain the index does not have
// has a length of 0 here and is walked at every look-up.
extern ElementList last_element_list;

// The look-ups that the last chain does not answer.
void hide_found_element(gauge::Element* element, int32_t n, uint32_t flags);
void show_found_element(gauge::Element* element, int32_t n, uint32_t flags);

// ORs `flags` into the found element's image flags; nothing when none is found.
inline void hide_list_element(gauge::Element* element, int32_t n, uint32_t flags) {
    const ElementList& last = last_element_list;
    if (element == last.first && static_cast<uint32_t>(n) < static_cast<uint32_t>(last.length)) {
        last.chain[n]->image_flags |= flags;
        return;
    }
    hide_found_element(element, n, flags);
}
// Clears `flags` in the found element's image flags; nothing when none is found.
inline void show_list_element(gauge::Element* element, int32_t n, uint32_t flags) {
    const ElementList& last = last_element_list;
    if (element == last.first && static_cast<uint32_t>(n) < static_cast<uint32_t>(last.length)) {
        last.chain[n]->image_flags &= ~flags;
        return;
    }
    show_found_element(element, n, flags);
}

// Counts the changes of the index (index_element_chains, clear_element_chains), so that a chain
// resolved before a change is resolved again after it.
extern uint32_t element_chains_generation;

// One gauge's own chain, resolved at its first look-up and again whenever `first` or the index
// changes, so that a gauge's look-ups need no root look-up at all: each gauge keeps one of these
// for its chain. A chain the index does not have is kept with a null `chain` and walked.
struct ElementChain {
    gauge::Element* first = nullptr;
    uint32_t generation = 0;  // the index never has generation 0: an unused chain is resolved
    ElementList list;
};
const ElementList& resolve_element_chain(ElementChain& chain, gauge::Element* first);
inline const ElementList& element_chain(ElementChain& chain, gauge::Element* first) {
    if (chain.first == first && chain.generation == element_chains_generation) return chain.list;
    return resolve_element_chain(chain, first);
}

// find_in_list(list, n)'s element hidden (flags ORed in) or shown (flags cleared); nothing when
// there is none. An element of an indexed chain is an array index away (the index holds no null
// element); the rest (a chain not indexed, n outside it) goes the general way.
inline void hide_list_element(const ElementList& list, int32_t n, uint32_t flags) {
    if (static_cast<uint32_t>(n) < static_cast<uint32_t>(list.length)) {
        list.chain[n]->image_flags |= flags;
        return;
    }
    hide_found_element(list.first, n, flags);
}
inline void show_list_element(const ElementList& list, int32_t n, uint32_t flags) {
    if (static_cast<uint32_t>(n) < static_cast<uint32_t>(list.length)) {
        list.chain[n]->image_flags &= ~flags;
        return;
    }
    show_found_element(list.first, n, flags);
}

// Indexes the element chains from the `elements` roots of a null-terminated gauge list (the
// module's own, at init), replacing any index there was. A chain that does not end, or that does
// not fit the index, is left out and walked.
void index_element_chains(gauge::GaugeHeader* const* gauges);
// Empties the index (module deinit): every chain is walked again.
void clear_element_chains();

}  // namespace jet

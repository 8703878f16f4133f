// Finding, hiding and showing the Nth element along a gauge's element chain.
#include "aircraft/core/elements.h"

namespace jet {
namespace {

// Root slots: a power of two, kept at most three quarters full so that every probe sequence
// meets an empty slot.
constexpr uint32_t kRootSlotBits = 8;
constexpr uint32_t kRootSlots = 1u << kRootSlotBits;
constexpr uint32_t kRootSlotMask = kRootSlots - 1;
constexpr int32_t kMostRoots = static_cast<int32_t>(kRootSlots / 4 * 3);
constexpr int32_t kIndexedElements = 4096;

struct RootSlot {
    const gauge::Element* root = nullptr;  // null: empty
    gauge::Element* const* chain = nullptr;
    int32_t length = 0;
};

// The module's own chains, written at init only: an open-addressing table of roots and the
// elements of every indexed chain one after the other. last_element_list keeps the chain
// resolved last, so that a run of look-ups along one chain needs no root look-up.
struct ChainIndex {
    RootSlot slots[kRootSlots] = {};
    int32_t roots = 0;
    int32_t used = 0;
    gauge::Element* elements[kIndexedElements] = {};
};
ChainIndex chain_index;

// Fibonacci hashing of the address, shifted past the low bits an element's alignment keeps at 0.
uint32_t slot_of(const gauge::Element* root) {
    const auto address = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(root) >> 3);
    return (address * 0x9E3779B1u) >> (32 - kRootSlotBits);
}

ElementList look_up(gauge::Element* first) {
    // A null `first` stops at the first empty slot, and the table always has one.
    for (uint32_t slot = slot_of(first);; slot = (slot + 1) & kRootSlotMask) {
        const RootSlot& s = chain_index.slots[slot];
        if (s.root == nullptr) return {first, nullptr, 0};
        if (s.root == first) return {first, s.chain, s.length};
    }
}

// Copies the chain from `root` to the free end of the element store; its length, or 0 when it
// does not end within the free space (too long, or looping).
int32_t store_chain(gauge::Element* root) {
    ChainIndex& index = chain_index;
    int32_t length = 0;
    for (gauge::Element* e = root; e != nullptr; e = e->next == nullptr ? nullptr : e->next[0]) {
        if (index.used + length >= kIndexedElements) return 0;
        index.elements[index.used + length] = e;
        ++length;
    }
    return length;
}

void index_chain(gauge::Element* root) {
    ChainIndex& index = chain_index;
    if (root == nullptr || index.roots >= kMostRoots) return;
    uint32_t slot = slot_of(root);
    for (; index.slots[slot].root != nullptr; slot = (slot + 1) & kRootSlotMask) {
        if (index.slots[slot].root == root) return;  // a root two gauges share
    }
    const int32_t length = store_chain(root);
    if (length == 0) return;
    index.slots[slot] = {root, &index.elements[index.used], length};
    index.used += length;
    ++index.roots;
}

}  // namespace

ElementList last_element_list;
uint32_t element_chains_generation = 1;

const ElementList& resolve_element_chain(ElementChain& chain, gauge::Element* first) {
    chain.first = first;
    chain.generation = element_chains_generation;
    chain.list = look_up(first);
    return chain.list;
}

namespace {

// The chain from `first`, looked up when it is not the last one, and kept as the last one.
const ElementList& last_list_of(gauge::Element* first) {
    if (first != last_element_list.first) last_element_list = look_up(first);
    return last_element_list;
}

}  // namespace

// The chain changes or is not indexed: resolve it (and remember it as the last one), then find.
void hide_found_element(gauge::Element* element, int32_t n, uint32_t flags) {
    gauge::Element* found = find_in_list(last_list_of(element), n);
    if (found != nullptr) found->image_flags |= flags;
}

void show_found_element(gauge::Element* element, int32_t n, uint32_t flags) {
    gauge::Element* found = find_in_list(last_list_of(element), n);
    if (found != nullptr) found->image_flags &= ~flags;
}

gauge::Element* walk_list_element(gauge::Element* element, int32_t n) {
    for (int32_t step = 0; element != nullptr && step < n; ++step) {
        element = element->next == nullptr ? nullptr : element->next[0];
    }
    return element;
}

ElementList element_list(gauge::Element* first) {
    return last_list_of(first);
}

gauge::Element* find_list_element(gauge::Element* element, int32_t n) {
    return find_in_list(last_list_of(element), n);
}

void index_element_chains(gauge::GaugeHeader* const* gauges) {
    clear_element_chains();
    if (gauges == nullptr) return;
    for (gauge::GaugeHeader* const* g = gauges; *g != nullptr; ++g) index_chain((*g)->elements);
}

void clear_element_chains() {
    // Slot by slot, without a whole index on the stack; the element store is reached only
    // through the slots.
    ChainIndex& index = chain_index;
    for (RootSlot& slot : index.slots) slot = RootSlot{};
    index.roots = 0;
    index.used = 0;
    last_element_list = ElementList{};
    // Never back to 0, the generation of a chain not yet resolved.
    element_chains_generation = element_chains_generation == UINT32_MAX ? 1 : element_chains_generation + 1;
}

}  // namespace jet

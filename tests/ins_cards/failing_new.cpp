// The program's own allocation functions, with the switch of failing_new.h. Kept apart from the
// tests so that no caller sees them inline.
#include "tests/ins_cards/failing_new.h"

#include <cstdint>
#include <cstdlib>
#include <new>

#include "ins/computer/cards.h"

namespace cards_test {
bool fail_list_allocations = false;
}  // namespace cards_test

namespace {
constexpr std::size_t kListEntrySize = kCardNameSize + sizeof(uint32_t);
}  // namespace

void* operator new(std::size_t size) {
    if (cards_test::fail_list_allocations && size % kListEntrySize == 0) throw std::bad_alloc();
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept {
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

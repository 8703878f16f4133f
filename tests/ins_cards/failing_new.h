// A switch that makes the program's allocations of whole card-list entries fail, for the test of
// a list that runs out of memory.
#pragma once

namespace cards_test {

// While set, an allocation whose size is a multiple of one list entry throws std::bad_alloc (the
// folder search's own allocations have other sizes and go on).
extern bool fail_list_allocations;

}  // namespace cards_test

// Pieces of the stand-in host that its own files share: key-event reactions and the error text.
#pragma once

#include <cstdint>
#include <string>

namespace host::internal {

// Applies the host's own effect of key event `id` to its variables (a documented static table
// of rows); does nothing for an event the host has no reaction to.
void react_to_key_event(uint32_t id, uint32_t value);

// Whether the reaction table has a row for `id` (for documentation checks and tests).
bool has_reaction(uint32_t id);

// Where a placement sits in its window (window pixels); false for no such placement.
bool placement_origin(int placement, int* x, int* y);

// Sets what last_error() reports.
void set_last_error(std::string text);

}  // namespace host::internal

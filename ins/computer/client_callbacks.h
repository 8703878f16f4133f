// In-process registry of shared-block client callbacks.
//
// The block's callback word is 32 bits wide and may be written by anyone who maps the block, so
// the INS never calls the word's value as an address. A client in this process registers its
// function here and stores the returned id in its unit area's callback word; the INS calls a
// function only when the stored word names a registered entry, and ignores any other value.
#pragma once

#include <cstdint>

// (unit index 0..2, category, code, kind); the result is ignored. Runs on the gauge thread
// while a code is raised and must not call back into the INS.
using ShmClientCallbackFn = void (*)(int32_t unit_index, int32_t category, int32_t code, int32_t kind);

constexpr uint32_t kShmClientCallbackSlots = 8;

// Returns the id (1..kShmClientCallbackSlots) to store in the callback word; 0 when fn is null
// or every slot is taken. Registering the same function again returns its existing id.
uint32_t ShmRegisterClientCallback(ShmClientCallbackFn fn);
void ShmUnregisterClientCallback(uint32_t id);
// The registered function of an id, null for 0, an unknown id or a free slot.
ShmClientCallbackFn ShmClientCallbackById(uint32_t id);
// Empties the registry (module load).
void ShmClearClientCallbacks();

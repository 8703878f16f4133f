// The aircraft module's side of the INS's named block: presence, a locked copy of the steering
// record, and the heading-drive and coupling toggle requests.
//
// The block belongs to the INS module and the two modules share no code that runs; its layout is
// the one header both include (ins/shared_block_layout.h). The block is mapped by name at the
// first accessor call and kept for the rest of the process. While no block can be mapped, and for
// a unit index outside 0..2, every accessor returns 0 and every request is dropped.
#pragma once

#include <cstddef>
#include <cstdint>

#include "ins/shared_block_layout.h"
#include "platform/platform.h"

namespace jet {

inline constexpr const auto& kInsBlockName = kShmName;
constexpr uint32_t kInsBlockSize = kShmBlockSize;
constexpr uint32_t kInsAreaSize = kShmAreaSize;  // one area per unit, unit 1 first
constexpr int32_t kInsUnitCount = static_cast<int32_t>(kShmUnitCount);
constexpr uint32_t kInsViewAccess = kShmViewAccess;

// The fields the client touches, as offsets within a unit's area.
constexpr uint32_t kInsHeadingDriveRequest = offsetof(SharedUnitArea, ShmHeadingDriveRequest);  // u8
constexpr uint32_t kInsCoupleRequest = offsetof(SharedUnitArea, ShmCoupleRequest);              // u8
constexpr uint32_t kInsPresent = offsetof(SharedUnitArea, ShmPresent);                          // u8
constexpr uint32_t kInsHeadingDrive = offsetof(SharedUnitArea, ShmHeadingDrive);                // u8
constexpr uint32_t kInsCoupled = offsetof(SharedUnitArea, ShmCoupled);                          // u8
constexpr uint32_t kInsLockWord = offsetof(SharedUnitArea, ShmLockWord);                        // u32
constexpr uint32_t kInsSteerValid = offsetof(SharedUnitArea, ShmSteerValid);                    // u32
// Six f64 from here, only 4-aligned in unit 2's area.
constexpr uint32_t kInsSteer0 = offsetof(SharedUnitArea, ShmSteer);
constexpr int32_t kInsSteerCount = static_cast<int32_t>(kShmSteerCount);

constexpr uint32_t kInsLockFree = kShmLockFree;
constexpr uint32_t kInsLockTaken = kShmLockTaken;
// Yields before a read gives up on a lock word that stays taken (the bound both sides keep).
constexpr uint32_t kInsLockSpinLimit = kShmLockSpinLimit;

// The caller's copy of a unit's steering record, in the block's order: bearing to the TO waypoint
// (degrees true), desired track, distance to go (NM), time to go (minutes), track-angle error
// (degrees), cross-track distance (NM).
struct SteerRecord {
    uint32_t valid = 0;
    double steer[kInsSteerCount] = {};
};

struct InsClientState {
    plat::MappingHandle mapping_handle = 0;  // the kept mapping; 0 while none is kept
    uint8_t* view = nullptr;                 // the view of the last successful mapping
    uint8_t* ins_block = nullptr;            // cached base; once set, kept for the process
    uint32_t lock_give_ups = 0;              // reads abandoned because the lock stayed taken
};
extern InsClientState ins_client;

// Status 0 mapped, 1 the mapping could not be created or opened, 2 no view. Returns the kept view
// (null while there is none). Once a view is kept it is returned without mapping again.
uint8_t* ins_map_shared_block(int32_t* status);

// ShmPresent of the unit (0..2): its MSU is on a panel.
int32_t ins_unit_present(int32_t index);
// Posts the toggle request when the unit's heading drive differs from `wanted` (0 or 1).
void ins_request_steering(int32_t index, int32_t wanted);
// The same for the unit's autopilot coupling.
void ins_request_coupling(int32_t index, int32_t wanted);
// Copies the valid word and the six values under the unit's lock; 1 when copied, 0 (record
// untouched) when unmapped, for a bad index or a null record, or when the lock never came free.
int32_t ins_read_steering(int32_t index, SteerRecord* out);

// Takes the word (0 to 1), yielding between tries; false after kInsLockSpinLimit yields.
bool ins_spin_lock(volatile uint32_t* lock_word);
void ins_spin_unlock(volatile uint32_t* lock_word);

}  // namespace jet

// The aircraft module's side of the INS's named block: presence, a locked copy of the steering
// record, and the heading-drive and coupling toggle requests.
//
// The block belongs to the INS module and the two modules share no code, so the layout the client
// relies on is written out here as offsets; a test holds them against the INS's own record. The
// block is mapped by name at the first accessor call and kept for the rest of the process. While
// no block can be mapped, and for a unit index outside 0..2, every accessor returns 0 and every
// request is dropped.
#pragma once

#include <cstdint>

#include "platform/platform.h"

namespace jet {

inline constexpr char kInsBlockName[] = "_Ruvo150";
constexpr uint32_t kInsBlockSize = 10716;
constexpr uint32_t kInsAreaSize = 3572;  // one area per unit, unit 1 first
constexpr int32_t kInsUnitCount = 3;
constexpr uint32_t kInsViewAccess = 0xF001F;  // full access

// Offsets within a unit's area.
constexpr uint32_t kInsHeadingDriveRequest = 1;  // u8
constexpr uint32_t kInsCoupleRequest = 2;        // u8
constexpr uint32_t kInsPresent = 2052;           // u8
constexpr uint32_t kInsHeadingDrive = 2057;      // u8
constexpr uint32_t kInsCoupled = 2058;           // u8
constexpr uint32_t kInsLockWord = 2072;          // u32: 0 free, 1 taken
constexpr uint32_t kInsSteerValid = 2076;        // u32
constexpr uint32_t kInsSteer0 = 2080;            // six f64, only 4-aligned in unit 2's area
constexpr int32_t kInsSteerCount = 6;
static_assert(kInsUnitCount * kInsAreaSize == kInsBlockSize);
static_assert(kInsSteer0 + 8 * kInsSteerCount <= kInsAreaSize);
static_assert(kInsLockWord % 4 == 0 && kInsAreaSize % 4 == 0, "the lock word must stay 4-aligned");

constexpr uint32_t kInsLockFree = 0;   // comparand
constexpr uint32_t kInsLockTaken = 1;  // exchange value
// Yields before a read gives up on a lock word that stays taken. The writer holds the word only
// for six stores, so a word taken this long belongs to a holder that will not let go.
constexpr uint32_t kInsLockSpinLimit = 1000;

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

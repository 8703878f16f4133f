// The writer side of the named block through which the INS publishes each unit's status and
// steering and takes the client's toggle requests. The block's layout is ins/shared_block_layout.h.
#pragma once

#include <cstdint>
#include <cstring>

#include "ins/computer/unit.h"
#include "ins/shared_block_layout.h"
#include "platform/platform.h"

// The unit record's counts are the block's.
static_assert(kShmUnitCount == static_cast<uint32_t>(kUnitCount));
static_assert(kShmCodeCategories == static_cast<uint32_t>(kCodeCategories) &&
              kShmCodesPerRow == static_cast<uint32_t>(kCodesPerCategory));

// Writer state. Everything that touches the block checks ShmBase first.
struct ShmWriterState {
    plat::MappingHandle Mapping = 0;
    InsSharedBlock* ShmBase = nullptr;  // null = not mapped
    uint32_t HeldLocks = 0;             // bit (id - 1) set while this module holds that unit's lock
    uint32_t LockGiveUps = 0;           // publications skipped because the lock never came free
};
extern ShmWriterState shm_writer;

inline double ShmLoadDouble(const ShmDouble& field) {
    double v;
    std::memcpy(&v, field, sizeof v);
    return v;
}
inline void ShmStoreDouble(ShmDouble& field, double v) {
    std::memcpy(field, &v, sizeof v);
}

// Unit id 1..3 → its area in the mapped block; null when unmapped or for another id.
SharedUnitArea* ShmArea(uint32_t unit_id);

// Mapping and lifetime. Status: 0 mapped, 1 the mapping could not be created or opened, 2 no view.
InsSharedBlock* SharedBlockMap(uint32_t* status);
void SharedBlockInit();
void SharedBlockUnmap();
void SharedBlockShutdown();

// Field setters (unit id, value); each does nothing while the block is not mapped.
void ShmSetPresent(uint32_t unit_id, uint32_t value);
void ShmSetOn(uint32_t unit_id, uint32_t value);
void ShmSetUpdateFlag(uint32_t unit_id, uint32_t value);
void ShmSetTest(uint32_t unit_id, uint32_t value);
void ShmSetHeadingDrive(uint32_t unit_id, uint32_t value);
void ShmSetCoupled(uint32_t unit_id, uint32_t value);
void ShmSetWarn(uint32_t unit_id, uint32_t value);
void ShmSetAlert(uint32_t unit_id, uint32_t value);
void ShmSetSteerHeading(uint32_t unit_id, int32_t value);
void ShmSetSteerValid(uint32_t unit_id, uint32_t value);
// Steering double 0..5 (0 bearing, 1 desired track, 2 distance, 3 time to go, 4 track-angle
// error, 5 cross-track).
void ShmSetSteerValue(uint32_t unit_id, int index, double value);
void ShmSetMode(uint32_t unit_id, int32_t value);
void ShmSetStatusNumber(uint32_t unit_id, int32_t value);
void ShmSetBatParallel(uint32_t value);

uint32_t ShmGetHeadingDrive(uint32_t unit_id);
uint32_t ShmTakeHeadingDriveRequest(uint32_t unit_id);
uint32_t ShmTakeCoupleRequest(uint32_t unit_id);
uint32_t ShmTakeBatParallelRequest();

// Takes the unit's lock word; false when the block is not mapped or the word never came free
// (the caller then skips its locked stores).
bool ShmLock(uint32_t unit_id);
void ShmUnlock(uint32_t unit_id);
// Frees every lock word this module still holds; for a fault that abandoned a locked section.
void ShmReleaseHeldLocks();

void ShmPublishWindTrack(uint32_t unit_id, const InsUnit& unit);
void ShmPublishCodes(uint32_t unit_id, const InsUnit& unit);
// The locked steering publication of a unit frame: valid word and the five steering values.
void ShmPublishSteering(const InsUnit& unit);
// Calls the client callback stored in the unit's area when it names a registered callback.
void ClientNotify(uint32_t unit_id, int32_t category, int32_t code, int32_t kind);

// The writer side of the named block through which the INS publishes each unit's status and
// steering and takes the client's toggle requests.
//
// The block is a contract with another module: every field sits at a fixed offset on every
// platform. A unit area is 3572 bytes, so the doubles of unit 2's area are only 4-aligned; they
// are therefore kept as byte arrays and copied with memcpy.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "ins/computer/unit.h"
#include "platform/platform.h"

constexpr char kShmName[] = "_Ruvo150";
constexpr uint32_t kShmBlockSize = 10716;
constexpr uint32_t kShmAreaSize = 3572;
constexpr uint32_t kShmViewAccess = 0xF001F;  // full access
constexpr uint32_t kShmLockFree = 0;          // comparand
constexpr uint32_t kShmLockTaken = 1;         // exchange value

// Yields before a publication is given up while the lock word stays taken.
constexpr uint32_t kShmLockSpinLimit = 100000;

struct ShmCodeEntry {
    int32_t Code;
    int32_t Kind;
};

struct ShmCodeRow {
    ShmCodeEntry Entries[kCodesPerCategory];
    int32_t Count;
};
static_assert(sizeof(ShmCodeRow) == 36);

using ShmDouble = uint8_t[8];  // a little-endian f64 at a 4-aligned offset

struct SharedUnitArea {
    uint8_t ShmBatParallelRequest;  // meaningful in unit 3's area only (block byte 7144)
    uint8_t ShmHeadingDriveRequest;
    uint8_t ShmCoupleRequest;
    uint8_t Reserved3;
    uint8_t Unused4[2048];
    uint8_t ShmPresent;
    uint8_t ShmOn;
    uint8_t ShmUpdateFlag;
    uint8_t ShmBatParallelState;  // meaningful in unit 3's area only (block byte 9199)
    uint8_t ShmTest;
    uint8_t ShmHeadingDrive;
    uint8_t ShmCoupled;
    uint8_t Unused2059;
    uint8_t ShmWarn;
    uint8_t ShmAlert;
    uint8_t ShmSpare[5];
    uint8_t Unused2067;
    int32_t ShmSteerHeading;
    uint32_t ShmLockWord;
    uint32_t ShmSteerValid;
    ShmDouble ShmSteer[6];
    int32_t ShmMode;
    int32_t ShmStatusNumber;
    ShmCodeRow ShmCodes[kCodeCategories];
    ShmDouble ShmWindTrack[6];
    uint8_t Unused2544[1024];
    uint32_t ShmClientCallback;  // id of an in-process registered callback, 0 = none
};
static_assert(sizeof(SharedUnitArea) == kShmAreaSize);
static_assert(alignof(SharedUnitArea) == 4);
static_assert(offsetof(SharedUnitArea, ShmHeadingDriveRequest) == 1);
static_assert(offsetof(SharedUnitArea, ShmCoupleRequest) == 2);
static_assert(offsetof(SharedUnitArea, ShmPresent) == 2052);
static_assert(offsetof(SharedUnitArea, ShmOn) == 2053);
static_assert(offsetof(SharedUnitArea, ShmUpdateFlag) == 2054);
static_assert(offsetof(SharedUnitArea, ShmBatParallelState) == 2055);
static_assert(offsetof(SharedUnitArea, ShmTest) == 2056);
static_assert(offsetof(SharedUnitArea, ShmHeadingDrive) == 2057);
static_assert(offsetof(SharedUnitArea, ShmCoupled) == 2058);
static_assert(offsetof(SharedUnitArea, ShmWarn) == 2060);
static_assert(offsetof(SharedUnitArea, ShmAlert) == 2061);
static_assert(offsetof(SharedUnitArea, ShmSpare) == 2062);
static_assert(offsetof(SharedUnitArea, ShmSteerHeading) == 2068);
static_assert(offsetof(SharedUnitArea, ShmLockWord) == 2072);
static_assert(offsetof(SharedUnitArea, ShmSteerValid) == 2076);
static_assert(offsetof(SharedUnitArea, ShmSteer) == 2080);
static_assert(offsetof(SharedUnitArea, ShmMode) == 2128);
static_assert(offsetof(SharedUnitArea, ShmStatusNumber) == 2132);
static_assert(offsetof(SharedUnitArea, ShmCodes) == 2136);
static_assert(offsetof(SharedUnitArea, ShmWindTrack) == 2496);
static_assert(offsetof(SharedUnitArea, Unused2544) == 2544);
static_assert(offsetof(SharedUnitArea, ShmClientCallback) == 3568);

struct InsSharedBlock {
    SharedUnitArea Areas[kUnitCount];  // unit 1 first
};
static_assert(sizeof(InsSharedBlock) == kShmBlockSize);
// The block-wide battery-parallel bytes fall inside unit 3's area.
static_assert(offsetof(InsSharedBlock, Areas[2].ShmBatParallelRequest) == 7144);
static_assert(offsetof(InsSharedBlock, Areas[2].ShmBatParallelState) == 9199);
static_assert(offsetof(InsSharedBlock, Areas[1].ShmSteer) == 5652);
static_assert(offsetof(InsSharedBlock, Areas[2].ShmLockWord) == 9216);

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

void ShmApplyRequests(InsUnit& unit);
void ShmPublishWindTrack(uint32_t unit_id, const InsUnit& unit);
void ShmPublishCodes(uint32_t unit_id, const InsUnit& unit);
// The locked steering publication of a unit frame: valid word and the five steering values.
void ShmPublishSteering(const InsUnit& unit);
// Calls the client callback stored in the unit's area when it names a registered callback.
void ClientNotify(uint32_t unit_id, int32_t category, int32_t code, int32_t kind);

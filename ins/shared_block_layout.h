// The layout of the named block through which the INS module publishes each unit's status and
// steering and takes the aircraft module's toggle requests. It is a contract between two modules
// (and the host's `shm` reads): the INS writer, the aircraft module's client and the host include
// this one header, which holds only the name, sizes, offsets and the lock protocol's constants,
// no code that runs.
//
// Every field sits at a fixed offset on every platform: fixed-width types, every gap spelt out,
// no pointers (the client callback word is a 32-bit id), checked below. A unit area is 3572
// bytes, so the doubles of unit 2's area are only 4-aligned; they are therefore kept as byte
// arrays and copied with memcpy.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr char kShmName[] = "_Ruvo150";
constexpr uint32_t kShmBlockSize = 10716;
constexpr uint32_t kShmAreaSize = 3572;  // one area per unit, unit 1 first
constexpr uint32_t kShmUnitCount = 3;
constexpr uint32_t kShmViewAccess = 0xF001F;  // full access
constexpr uint32_t kShmCodeCategories = 10;   // code rows, row r for category r
constexpr uint32_t kShmCodesPerRow = 4;
constexpr uint32_t kShmSteerCount = 6;
constexpr uint32_t kShmWindTrackCount = 6;

// The lock word over a unit's steering record: compare-exchange from free to taken, yield (a
// sleep of 0 ms) and try again while another holder has it; a plain store of free lets go.
constexpr uint32_t kShmLockFree = 0;   // comparand
constexpr uint32_t kShmLockTaken = 1;  // exchange value
// Yields, on either side, before a wait for the word is given up. Each holder keeps the word only
// for the few stores or loads of one steering record, on the host's gauge thread, so a word still
// taken after this many yields belongs to a holder that will not let go (a fault abandoned its
// section). Giving up skips one publication or one copy, which the next frame makes again; the
// bound keeps what a stuck word costs each frame within the frame.
constexpr uint32_t kShmLockSpinLimit = 1000;

struct ShmCodeEntry {
    int32_t Code;
    int32_t Kind;
};

struct ShmCodeRow {
    ShmCodeEntry Entries[kShmCodesPerRow];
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
    uint32_t ShmLockWord;  // kShmLockFree or kShmLockTaken
    uint32_t ShmSteerValid;
    // Bearing to the TO waypoint (degrees true), desired track, distance to go (NM), time to go
    // (minutes), track-angle error (degrees), cross-track distance (NM).
    ShmDouble ShmSteer[kShmSteerCount];
    int32_t ShmMode;
    int32_t ShmStatusNumber;
    ShmCodeRow ShmCodes[kShmCodeCategories];
    ShmDouble ShmWindTrack[kShmWindTrackCount];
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
static_assert(offsetof(SharedUnitArea, ShmLockWord) % 4 == 0 && kShmAreaSize % 4 == 0,
              "the lock word stays 4-aligned in every unit's area");

struct InsSharedBlock {
    SharedUnitArea Areas[kShmUnitCount];  // unit 1 first
};
static_assert(sizeof(InsSharedBlock) == kShmBlockSize);
static_assert(kShmUnitCount * kShmAreaSize == kShmBlockSize);
// The block-wide battery-parallel bytes fall inside unit 3's area.
static_assert(offsetof(InsSharedBlock, Areas[2].ShmBatParallelRequest) == 7144);
static_assert(offsetof(InsSharedBlock, Areas[2].ShmBatParallelState) == 9199);
static_assert(offsetof(InsSharedBlock, Areas[1].ShmSteer) == 5652);
static_assert(offsetof(InsSharedBlock, Areas[2].ShmLockWord) == 9216);

// The shared block's writer: mapping, field setters, the steering lock, requests and publication.
#include "ins/computer/shared_block.h"

#include "ins/computer/client_callbacks.h"

// Maps a named memory block, writes each unit's fields into it, takes the client's requests out of
// it and guards the steering values with one lock word per unit. Access to a unit's area goes
// through ShmArea, whose null result turns a store or request into a no-op while nothing is
// mapped. The writer state keeps the mapping, the base pointer and a bit mask of the locks held
// here, so init must come before any publication and the locks must be freed before the unmap.
// Callback pointers stay in a private registry, and the block carries just a small id that
// ClientNotify looks up.
ShmWriterState shm_writer;

namespace {

// An id is the slot index plus one, which leaves 0 free to mean no callback.
struct ClientRegistry {
    ShmClientCallbackFn Slots[kShmClientCallbackSlots] = {};
};
ClientRegistry client_registry;

// Keeps the low eight bits, so a value of 256 would be published as 0.
uint8_t AsByte(uint32_t value) {
    return static_cast<uint8_t>(value);
}

volatile uint32_t* LockWord(SharedUnitArea* area) {
    return &area->ShmLockWord;
}

}  // namespace

uint32_t ShmRegisterClientCallback(ShmClientCallbackFn fn) {
    if (fn == nullptr) return 0;
    // The whole table is searched for the function before a free slot is used. If it sits in slot
    // 2 while slot 0 has been freed, a single pass would register it a second time.
    for (uint32_t i = 0; i < kShmClientCallbackSlots; ++i) {
        if (client_registry.Slots[i] == fn) return i + 1;
    }
    for (uint32_t i = 0; i < kShmClientCallbackSlots; ++i) {
        if (client_registry.Slots[i] == nullptr) {
            client_registry.Slots[i] = fn;
            return i + 1;
        }
    }
    return 0;
}

void ShmUnregisterClientCallback(uint32_t id) {
    // The slot can be handed out again, so an id has no meaning once it is unregistered.
    if (id >= 1 && id <= kShmClientCallbackSlots) client_registry.Slots[id - 1] = nullptr;
}

ShmClientCallbackFn ShmClientCallbackById(uint32_t id) {
    if (id < 1 || id > kShmClientCallbackSlots) return nullptr;
    return client_registry.Slots[id - 1];
}

void ShmClearClientCallbacks() {
    client_registry = {};
}

SharedUnitArea* ShmArea(uint32_t unit_id) {
    // Ids count from 1: unit 3 is Areas[2], while ids 0 and 4 give null.
    if (shm_writer.ShmBase == nullptr || unit_id < 1 || unit_id > static_cast<uint32_t>(kUnitCount)) {
        return nullptr;
    }
    return &shm_writer.ShmBase->Areas[unit_id - 1];
}

InsSharedBlock* SharedBlockMap(uint32_t* status) {
    const plat::MappingHandle mapping = plat::create_file_mapping(kShmName, kShmBlockSize);
    if (mapping == 0) {
        if (status) *status = 1;
        return nullptr;
    }
    void* view = plat::map_view(mapping, kShmViewAccess, kShmBlockSize);
    if (view == nullptr) {
        // Without a view nothing is ever published, so the handle is not kept either.
        plat::close_handle(mapping);
        if (status) *status = 2;
        return nullptr;
    }
    // The handle is kept once the view exists; storing the returned base pointer is left to the
    // caller.
    shm_writer.Mapping = mapping;
    if (status) *status = 0;
    return static_cast<InsSharedBlock*>(view);
}

void SharedBlockInit() {
    // The reset must come before the mapping call, which stores its handle in this state. Call
    // this only while nothing is mapped, because the reset forgets any earlier handle.
    shm_writer = {};
    shm_writer.ShmBase = SharedBlockMap(nullptr);
    if (shm_writer.ShmBase == nullptr) return;
    // A block the aircraft module created first is zeroed all the same, callback word included.
    std::memset(shm_writer.ShmBase, 0, kShmBlockSize);
    // Heading drive rests at 1, so it has to be written after the zeroing.
    for (uint32_t id = 1; id <= static_cast<uint32_t>(kUnitCount); ++id) ShmSetHeadingDrive(id, 1);
    for (uint32_t id = 1; id <= static_cast<uint32_t>(kUnitCount); ++id) ShmSetMode(id, 0);
}

void SharedBlockUnmap() {
    // Handle and view are tested separately and cleared afterwards, so a second call does nothing.
    if (shm_writer.ShmBase != nullptr) plat::unmap_view(shm_writer.ShmBase);
    if (shm_writer.Mapping != 0) plat::close_handle(shm_writer.Mapping);
    shm_writer.ShmBase = nullptr;
    shm_writer.Mapping = 0;
    shm_writer.HeldLocks = 0;
}

void SharedBlockShutdown() {
    if (shm_writer.ShmBase == nullptr) return;
    // Locks are freed and resting values written while the block is still mapped; after the unmap
    // these calls would reach no area.
    ShmReleaseHeldLocks();
    ShmSetUpdateFlag(1, 0);
    ShmSetUpdateFlag(2, 0);
    ShmSetBatParallel(0);
    for (uint32_t id = 1; id <= static_cast<uint32_t>(kUnitCount); ++id) {
        ShmSetHeadingDrive(id, 1);
        ShmSetCoupled(id, 0);
        ShmSetPresent(id, 0);
    }
    // The results are dropped on purpose: taking a request clears it, so none is left pending in
    // the block.
    for (uint32_t id = 1; id <= static_cast<uint32_t>(kUnitCount); ++id) ShmTakeCoupleRequest(id);
    for (uint32_t id = 1; id <= static_cast<uint32_t>(kUnitCount); ++id) ShmSetMode(id, 0);
    SharedBlockUnmap();
}

void ShmSetPresent(uint32_t unit_id, uint32_t value) {
    if (SharedUnitArea* a = ShmArea(unit_id)) a->ShmPresent = AsByte(value);
}
void ShmSetOn(uint32_t unit_id, uint32_t value) {
    if (SharedUnitArea* a = ShmArea(unit_id)) a->ShmOn = AsByte(value);
}
void ShmSetUpdateFlag(uint32_t unit_id, uint32_t value) {
    if (SharedUnitArea* a = ShmArea(unit_id)) a->ShmUpdateFlag = AsByte(value);
}
void ShmSetTest(uint32_t unit_id, uint32_t value) {
    if (SharedUnitArea* a = ShmArea(unit_id)) a->ShmTest = AsByte(value);
}
void ShmSetHeadingDrive(uint32_t unit_id, uint32_t value) {
    if (SharedUnitArea* a = ShmArea(unit_id)) a->ShmHeadingDrive = AsByte(value);
}
void ShmSetCoupled(uint32_t unit_id, uint32_t value) {
    if (SharedUnitArea* a = ShmArea(unit_id)) a->ShmCoupled = AsByte(value);
}
void ShmSetWarn(uint32_t unit_id, uint32_t value) {
    if (SharedUnitArea* a = ShmArea(unit_id)) a->ShmWarn = AsByte(value);
}
void ShmSetAlert(uint32_t unit_id, uint32_t value) {
    if (SharedUnitArea* a = ShmArea(unit_id)) a->ShmAlert = AsByte(value);
}
void ShmSetSteerHeading(uint32_t unit_id, int32_t value) {
    if (SharedUnitArea* a = ShmArea(unit_id)) a->ShmSteerHeading = value;
}
void ShmSetSteerValid(uint32_t unit_id, uint32_t value) {
    // Reduced to 0 or 1 by comparison, not by cutting to a byte, so a value such as 256 still
    // counts as valid.
    if (SharedUnitArea* a = ShmArea(unit_id)) a->ShmSteerValid = value != 0 ? 1 : 0;
}
void ShmSetSteerValue(uint32_t unit_id, int index, double value) {
    if (index < 0 || index >= 6) return;
    // The double is copied as bytes, so the field needs no particular alignment.
    if (SharedUnitArea* a = ShmArea(unit_id)) ShmStoreDouble(a->ShmSteer[index], value);
}
void ShmSetMode(uint32_t unit_id, int32_t value) {
    if (SharedUnitArea* a = ShmArea(unit_id)) a->ShmMode = value;
}
void ShmSetStatusNumber(uint32_t unit_id, int32_t value) {
    if (SharedUnitArea* a = ShmArea(unit_id)) a->ShmStatusNumber = value;
}
void ShmSetBatParallel(uint32_t value) {
    // Battery parallel state and its request are kept in unit 3's area alone.
    if (SharedUnitArea* a = ShmArea(3)) a->ShmBatParallelState = AsByte(value);
}

uint32_t ShmGetHeadingDrive(uint32_t unit_id) {
    const SharedUnitArea* a = ShmArea(unit_id);
    return a != nullptr && a->ShmHeadingDrive != 0 ? 1 : 0;
}

namespace {
// Reads and clears in one step, so a request acts once. Any nonzero byte counts, and a client that
// sets it twice before it is taken gets one action.
uint32_t TakeRequest(uint8_t& request) {
    if (request == 0) return 0;
    request = 0;
    return 1;
}
}  // namespace

uint32_t ShmTakeHeadingDriveRequest(uint32_t unit_id) {
    SharedUnitArea* a = ShmArea(unit_id);
    return a != nullptr ? TakeRequest(a->ShmHeadingDriveRequest) : 0;
}
uint32_t ShmTakeCoupleRequest(uint32_t unit_id) {
    SharedUnitArea* a = ShmArea(unit_id);
    return a != nullptr ? TakeRequest(a->ShmCoupleRequest) : 0;
}
uint32_t ShmTakeBatParallelRequest() {
    SharedUnitArea* a = ShmArea(3);
    return a != nullptr ? TakeRequest(a->ShmBatParallelRequest) : 0;
}

// The reader holds the word only for one copy, so a word that stays taken through the whole
// spin belongs to a reader that died holding it; waiting for ever would stop the gauge thread.
bool ShmLock(uint32_t unit_id) {
    SharedUnitArea* a = ShmArea(unit_id);
    if (a == nullptr) return false;
    // Still ours: a fault abandoned the section that took it, before it could let go.
    if (shm_writer.HeldLocks & (1u << (unit_id - 1))) return true;
    // The exchange succeeds only if the word was free at that instant, so reader and writer cannot
    // both take it. The spin limit bounds the wait.
    for (uint32_t tries = 0; tries < kShmLockSpinLimit; ++tries) {
        if (plat::interlocked_compare_exchange(LockWord(a), kShmLockTaken, kShmLockFree) == kShmLockFree) {
            // Records ownership for ShmUnlock and for recovery after a fault; unit 2 uses bit
            // value 2.
            shm_writer.HeldLocks |= 1u << (unit_id - 1);
            return true;
        }
        plat::sleep_ms(0);
    }
    ++shm_writer.LockGiveUps;
    return false;
}

void ShmUnlock(uint32_t unit_id) {
    // An id out of range gets an empty mask, which avoids an invalid shift and makes the test
    // below return. Locks are not counted, so one unlock frees the word even after two ShmLock
    // calls.
    const uint32_t bit =
        unit_id >= 1 && unit_id <= static_cast<uint32_t>(kUnitCount) ? 1u << (unit_id - 1) : 0;
    // Only a word this module took is freed: one left taken by a reader is not ours to clear.
    if ((shm_writer.HeldLocks & bit) == 0) return;
    shm_writer.HeldLocks &= ~bit;
    // The release store makes the writes done under the lock visible before the word reads as
    // free.
    if (SharedUnitArea* a = ShmArea(unit_id)) plat::interlocked_store_release(LockWord(a), kShmLockFree);
}

void ShmReleaseHeldLocks() {
    for (uint32_t id = 1; id <= static_cast<uint32_t>(kUnitCount); ++id) ShmUnlock(id);
}

void ShmPublishWindTrack(uint32_t unit_id, const InsUnit& unit) {
    SharedUnitArea* a = ShmArea(unit_id);
    if (a == nullptr) return;
    // The order of this list fixes each value's index in the block (track is 2, for instance), so
    // reordering it changes what a reader finds there.
    const double values[6] = {unit.Sim.HostVar81, unit.Sim.TrueHeading, unit.Track,
                              unit.GroundSpeed,   unit.DriftAngle,      unit.HeadwindComponent};
    for (int i = 0; i < 6; ++i) ShmStoreDouble(a->ShmWindTrack[i], values[i]);
}

void ShmPublishCodes(uint32_t unit_id, const InsUnit& unit) {
    SharedUnitArea* a = ShmArea(unit_id);
    if (a == nullptr) return;
    for (int r = 0; r < kCodeCategories; ++r) {
        const CodeRow& row = unit.Codes.Rows[r];
        ShmCodeRow& out = a->ShmCodes[r];
        out.Count = row.Count;
        // Every entry is copied whatever Count says, so old entries beyond the count are
        // overwritten too.
        for (int j = 0; j < kCodesPerCategory; ++j) {
            // Code and kind bytes are widened with their sign, as the reader expects.
            out.Entries[j].Code = static_cast<int8_t>(row.Entries[j].Code);
            out.Entries[j].Kind = static_cast<int8_t>(row.Entries[j].Kind);
        }
    }
}

void ShmPublishSteering(const InsUnit& unit) {
    const uint32_t id = unit.UnitId;
    // Without the lock nothing is stored and the block keeps its previous steering values. Code
    // added between here and the unlock must not return early, or the word stays taken.
    if (!ShmLock(id)) return;
    ShmSetSteerValid(id, unit.SteerValid);
    ShmSetSteerValue(id, 0, unit.SteerValues[0]);
    // Index 1 gets no value here, so from this line on the block index is one above the index in
    // SteerValues.
    ShmSetSteerValue(id, 2, unit.SteerValues[1]);
    ShmSetSteerValue(id, 3, unit.SteerValues[2]);
    ShmSetSteerValue(id, 4, unit.SteerValues[3]);
    ShmSetSteerValue(id, 5, unit.SteerValues[4]);
    ShmUnlock(id);
}

void ClientNotify(uint32_t unit_id, int32_t category, int32_t code, int32_t kind) {
    const SharedUnitArea* a = ShmArea(unit_id);
    if (a == nullptr || a->ShmClientCallback == 0) return;
    // The id comes from shared memory, so it is resolved through the range-checked registry, and
    // an empty slot means no call. The callback runs inside this call and receives a zero-based
    // unit: unit 3 is passed as 2.
    if (ShmClientCallbackFn fn = ShmClientCallbackById(a->ShmClientCallback)) {
        fn(static_cast<int32_t>(unit_id) - 1, category, code, kind);
    }
}

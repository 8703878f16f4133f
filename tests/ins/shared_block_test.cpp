// The shared block as a reader sees it: creation and zeroing at load, the per-unit bytes, the
// steering record under the lock, the request bytes, the client callback, reset and close at
// unload, and a mapping that fails.
#include "ins/computer/shared_block.h"

#include <gtest/gtest.h>

#include <vector>

#include "ins/computer/client_callbacks.h"
#include "ins/computer/lifecycle.h"
#include "ins/computer/unit.h"
#include "platform/platform.h"
#include "tests/ins/ins_fixture.h"

namespace {

using namespace ins_test;

// Checks the traffic through the shared block in both directions by raw byte offsets. Outward, a
// test fills a unit record, runs a unit frame or calls a setter, and reads the block; inward, it
// writes request bytes, lock words or callback ids as a client would and watches the module react.
// A second mapping can stand for a client, which also keeps the block readable after the module
// has unloaded. Each holder counts as two references, its handle and its view. The lock hook and
// the callback report through file-level variables that the tests reset before use.
class InsSharedBlockTest : public InsCoreTest {
protected:
    // The aircraft module's client creates the block first and keeps it for the process.
    void ClientMapsFirst(uint8_t fill) {
        client_mapping_ = plat::create_file_mapping(kShmName, kShmBlockSize);
        ASSERT_NE(client_mapping_, 0u);
        client_view_ = plat::map_view(client_mapping_, kShmViewAccess, kShmBlockSize);
        ASSERT_NE(client_view_, nullptr);
        // A recognisable fill shows later whether the module overwrote these bytes or left them.
        std::memset(client_view_, fill, kShmBlockSize);
    }
    plat::MappingHandle client_mapping_ = 0;
    void* client_view_ = nullptr;
};

TEST_F(InsSharedBlockTest, LoadCreatesAZeroedBlockWithHeadingDriveOnAndNoUnitPresent) {
    ASSERT_EQ(Block(), nullptr);
    Attach();
    ASSERT_NE(Block(), nullptr);
    EXPECT_EQ(References(), 2u);  // the INS's handle and view
    // Walks the whole block, so a stray write anywhere is caught. The remainder maps each offset
    // to its field: 5629 % 3572 = 2057, the heading drive byte of unit 2.
    for (uint32_t offset = 0; offset < kShmBlockSize; ++offset) {
        const uint32_t field = offset % kArea;
        const uint8_t expected = field == kHeadingDrive ? 1 : 0;
        ASSERT_EQ(Block()[offset], expected) << "byte " << offset;
    }
    for (uint32_t id = 1; id <= 3; ++id) {
        EXPECT_EQ(Byte(id, kPresent), 0);
        EXPECT_EQ(Read<int32_t>(AreaOffset(id, kMode)), 0);
    }
}

// Loading wipes whatever an earlier client left, including its callback id, so a client that
// stored one before the load has to store it again. Four references are the client's two and the
// module's two, both on the same memory.
TEST_F(InsSharedBlockTest, LoadZeroesABlockTheClientCreatedFirstCallbackWordIncluded) {
    ClientMapsFirst(0xA5);
    Attach();
    EXPECT_EQ(References(), 4u);
    EXPECT_EQ(Block(), client_view_);
    EXPECT_EQ(Read<uint32_t>(AreaOffset(1, kClientCallback)), 0u);
    EXPECT_EQ(Read<uint32_t>(AreaOffset(2, kLockWord)), 0u);
    EXPECT_EQ(Byte(3, kHeadingDrive), 1);
    EXPECT_EQ(Byte(3, kPresent), 0);
    EXPECT_EQ(Block()[kBatParallelRequest], 0);
}

// Presence is published when a unit's MSU is first connected, and withdrawn at unload.
TEST_F(InsSharedBlockTest, PresenceFollowsTheUnitAndIsWithdrawnAtUnload) {
    // The client's mapping keeps the block alive for the read after Detach; without it the memory
    // would be gone by then.
    ClientMapsFirst(0);
    Attach();
    ShmSetPresent(2, 1);
    EXPECT_EQ(Byte(1, kPresent), 0);
    EXPECT_EQ(Byte(2, kPresent), 1);
    // The same byte by its absolute offset, 3572 + 2052, independent of the offset helper.
    EXPECT_EQ(Block()[5624], 1);
    EXPECT_EQ(Byte(3, kPresent), 0);
    Detach();
    EXPECT_EQ(Byte(2, kPresent), 0);
}

// Writing to unit 3 and checking units 1 and 2 catches a setter that uses the wrong area. The
// heading drive setter is tested apart from the table, because that byte is 1 in the other areas
// after loading while the table expects 0 there.
TEST_F(InsSharedBlockTest, SettersWriteTheirFieldInTheUnitsAreaOnly) {
    Attach();
    struct Case {
        void (*set)(uint32_t, uint32_t);
        uint32_t field;
    };
    const Case cases[] = {
        {ShmSetPresent, kPresent}, {ShmSetOn, kOn},     {ShmSetUpdateFlag, kUpdateFlag}, {ShmSetTest, kTest},
        {ShmSetCoupled, kCoupled}, {ShmSetWarn, kWarn}, {ShmSetAlert, kAlert},
    };
    for (const Case& c : cases) {
        c.set(3, 1);
        EXPECT_EQ(Byte(3, c.field), 1) << c.field;
        EXPECT_EQ(Byte(1, c.field), 0) << c.field;
        EXPECT_EQ(Byte(2, c.field), 0) << c.field;
        // Setting back to 0 shows that the setter stores the value and does not just raise the
        // byte.
        c.set(3, 0);
        EXPECT_EQ(Byte(3, c.field), 0) << c.field;
    }
    ShmSetSteerHeading(2, 275);
    ShmSetMode(2, 3);
    ShmSetStatusNumber(2, 5);
    ShmSetSteerValid(2, 7);
    ShmSetBatParallel(1);
    EXPECT_EQ(Read<int32_t>(AreaOffset(2, kSteerHeading)), 275);
    EXPECT_EQ(Read<int32_t>(AreaOffset(2, kMode)), 3);
    EXPECT_EQ(Read<int32_t>(AreaOffset(2, kStatusNumber)), 5);
    EXPECT_EQ(Read<uint32_t>(AreaOffset(2, kSteerValid)), 1u);  // any non-zero value reads as 1
    EXPECT_EQ(Block()[kBatParallelState], 1);
    ShmSetHeadingDrive(1, 0);
    EXPECT_EQ(ShmGetHeadingDrive(1), 0u);
    EXPECT_EQ(ShmGetHeadingDrive(2), 1u);
    ShmSetPresent(0, 1);
    // An area for unit 4 would begin at 3 * 3572 = 10716, just past the end of the block, so the
    // id has to be checked before the offset is used.
    ShmSetPresent(4, 1);  // no such unit: nothing written anywhere
    EXPECT_EQ(Byte(1, kPresent), 0);
}

// Call it after Attach, since loading resets the record. The five values differ from each other,
// so a swapped pair shows up. They do not land in the same slots: record values 0 to 4 go to block
// slots 0, 2, 3, 4 and 5.
InsUnit& SteeringUnit(uint32_t id) {
    InsUnit& u = *UnitById(id);
    u.Present = 1;
    u.SteerValid = 3;
    u.SteerValues[0] = 123.5;  // bearing to TO
    u.SteerValues[1] = 42.25;  // distance
    u.SteerValues[2] = 7.5;    // time to go
    u.SteerValues[3] = -4.0;   // track-angle error
    u.SteerValues[4] = 0.75;   // cross-track
    return u;
}

// Each frame must leave its lock word at 0, or the next reader would wait. SteerValid is 3 in the
// record but 1 in the block, as the setter reduces it to a flag.
TEST_F(InsSharedBlockTest, UnitFramePublishesTheSteeringRecordOfItsUnit) {
    Attach();
    for (uint32_t id : {1u, 2u, 3u}) {
        UnitFrame(SteeringUnit(id));
        EXPECT_EQ(Read<uint32_t>(AreaOffset(id, kSteerValid)), 1u) << id;
        EXPECT_EQ(Steer(id, 0), 123.5) << id;
        EXPECT_EQ(Steer(id, 1), 0.0) << id;  // desired track is the leg computation's, outside the lock
        EXPECT_EQ(Steer(id, 2), 42.25) << id;
        EXPECT_EQ(Steer(id, 3), 7.5) << id;
        EXPECT_EQ(Steer(id, 4), -4.0) << id;
        EXPECT_EQ(Steer(id, 5), 0.75) << id;
        EXPECT_EQ(Read<uint32_t>(AreaOffset(id, kLockWord)), 0u) << id;
    }
    EXPECT_TRUE(plat::standin::sleep_log().empty());  // the lock was free: no yield
}

// A reader holds the lock word; the INS yields until it is released and writes nothing before.
struct LockHolder {
    uint8_t* block = nullptr;
    uint32_t id = 1;
    int yields = 0;
    // Number of yields after which the hook frees the lock word.
    int release_at = 3;
    bool written_while_held = false;
};
// The sleep hook is a free function without access to the fixture, so its state has to be global.
LockHolder holder;

// Runs inside the module's wait. Only sleeps of 0 ms count as yields. On each one it looks at the
// valid word before releasing anything, so a write made while the lock was still held is noticed.
void ReleaseAtThirdYield(uint32_t ms) {
    if (ms != 0) return;
    ++holder.yields;
    uint32_t valid = 0;
    std::memcpy(&valid, holder.block + AreaOffset(holder.id, kSteerValid), 4);
    if (valid != 0) holder.written_while_held = true;
    if (holder.yields == holder.release_at) {
        const uint32_t free_word = 0;
        std::memcpy(holder.block + AreaOffset(holder.id, kLockWord), &free_word, 4);
    }
}

TEST_F(InsSharedBlockTest, SteeringWaitsForALockWordHeldByAReader) {
    Attach();
    holder = {};
    // The hook copies through this pointer, so it has to be set before the hook is installed.
    holder.block = Block();
    holder.id = 2;
    Write<uint32_t>(AreaOffset(2, kLockWord), 1);
    plat::standin::set_sleep_hook(ReleaseAtThirdYield);
    UnitFrame(SteeringUnit(2));
    // Exactly three yields: the lock is tried again after each one and succeeds right after the
    // third.
    EXPECT_EQ(holder.yields, 3);
    EXPECT_FALSE(holder.written_while_held);
    EXPECT_EQ(Read<uint32_t>(AreaOffset(2, kSteerValid)), 1u);
    EXPECT_EQ(Steer(2, 0), 123.5);
    EXPECT_EQ(Read<uint32_t>(AreaOffset(2, kLockWord)), 0u);
}

// The wait is bounded, with one sleep per failed try. On giving up, the frame drops this
// publication, counts it in LockGiveUps and leaves the reader's word alone.
TEST_F(InsSharedBlockTest, ALockWordThatNeverFreesSkipsThePublicationInsteadOfHanging) {
    Attach();
    Write<uint32_t>(AreaOffset(1, kLockWord), 1);
    UnitFrame(SteeringUnit(1));
    EXPECT_EQ(plat::standin::sleep_log().size(), kShmLockSpinLimit);
    EXPECT_EQ(Read<uint32_t>(AreaOffset(1, kSteerValid)), 0u);
    EXPECT_EQ(Read<uint32_t>(AreaOffset(1, kLockWord)), 1u);  // left as the reader holds it
    EXPECT_EQ(shm_writer.LockGiveUps, 1u);
    // The next frame publishes once the reader lets go.
    Write<uint32_t>(AreaOffset(1, kLockWord), 0);
    // The record still holds the values from the first frame, so nothing needs to be filled in
    // again.
    UnitFrame(Unit(1));
    EXPECT_EQ(Read<uint32_t>(AreaOffset(1, kSteerValid)), 1u);
}

// Makes the guarded call end in its handler, so it returns false and the test goes on.
plat::FaultDecision RunHandler(uint32_t) {
    return plat::FaultDecision::ExecuteHandler;
}

// The fault skips ShmUnlock, so the word stays at 1 right after the guarded call. The explicit
// release then clears it, because the module remembers which locks it took itself.
TEST_F(InsSharedBlockTest, AFaultInsideTheLockedSectionDoesNotLeaveTheLockTaken) {
    Attach();
    const bool completed = plat::guarded(
        [] {
            ShmLock(1);
            plat::raise_exception(plat::kExceptionAccessViolation);
            ShmUnlock(1);
        },
        RunHandler);
    EXPECT_FALSE(completed);
    EXPECT_EQ(Read<uint32_t>(AreaOffset(1, kLockWord)), 1u);
    ShmReleaseHeldLocks();
    EXPECT_EQ(Read<uint32_t>(AreaOffset(1, kLockWord)), 0u);
}

// Without a release call in between, the next frame recognises the lock as the module's own and
// publishes at once. The empty sleep log proves that it did not wait for itself.
TEST_F(InsSharedBlockTest, ALockAbandonedByAFaultIsTakenOverByTheNextFrame) {
    Attach();
    plat::guarded(
        [] {
            ShmLock(3);
            plat::raise_exception(plat::kExceptionAccessViolation);
        },
        RunHandler);
    UnitFrame(SteeringUnit(3));
    EXPECT_TRUE(plat::standin::sleep_log().empty());
    EXPECT_EQ(Read<uint32_t>(AreaOffset(3, kSteerValid)), 1u);
    EXPECT_EQ(Read<uint32_t>(AreaOffset(3, kLockWord)), 0u);
}

// The counterpart: a word the module did not set survives both the release and the unlock.
// Clearing it would let the module write while a reader is still copying.
TEST_F(InsSharedBlockTest, ReleasingHeldLocksLeavesAReadersLockAlone) {
    Attach();
    Write<uint32_t>(AreaOffset(2, kLockWord), 1);
    ShmReleaseHeldLocks();
    ShmUnlock(2);
    EXPECT_EQ(Read<uint32_t>(AreaOffset(2, kLockWord)), 1u);
}

TEST_F(InsSharedBlockTest, RequestBytesAreTakenAndClearedByTheNextComputingUpdate) {
    Attach();
    InsUnit& u = ComputingUnit(2);
    SetByte(2, kHeadingDriveRequest, 1);
    SetByte(2, kCoupleRequest, 1);
    // This request is block-wide and sits in the third area at 7144, yet the frame of unit 2
    // serves it.
    Block()[kBatParallelRequest] = 1;
    UnitFrame(u);
    EXPECT_EQ(Byte(2, kHeadingDriveRequest), 0);
    EXPECT_EQ(Byte(2, kHeadingDrive), 0);  // toggled from its load value 1
    EXPECT_EQ(Byte(2, kCoupleRequest), 0);
    EXPECT_EQ(Byte(2, kCoupled), 0);  // a unit outside NAV stays uncoupled, and says so
    EXPECT_EQ(Block()[kBatParallelRequest], 0);
    EXPECT_EQ(ins_state.BatParallelOn, 1u);
    EXPECT_EQ(Block()[kBatParallelState], 1);

    // Each request toggles once, whatever the value; a request written twice is one toggle.
    SetByte(2, kHeadingDriveRequest, 1);
    Block()[kBatParallelRequest] = 1;
    Block()[kBatParallelRequest] = 1;
    // Both values toggle back: heading drive from 0 to 1 and battery parallel from 1 to 0.
    UnitFrame(u);
    EXPECT_EQ(Byte(2, kHeadingDrive), 1);
    EXPECT_EQ(ins_state.BatParallelOn, 0u);
    EXPECT_EQ(Block()[kBatParallelState], 0);
    // A frame without new requests changes nothing, which proves that the bytes were consumed and
    // do not toggle again.
    UnitFrame(u);
    EXPECT_EQ(Byte(2, kHeadingDrive), 1);
    EXPECT_EQ(ins_state.BatParallelOn, 0u);
}

TEST_F(InsSharedBlockTest, RequestsWaitWhileTheUnitDoesNotCompute) {
    Attach();
    InsUnit& u = ComputingUnit(1);
    // Turns off computing only; the unit stays present and active, so its frame still runs but
    // leaves the requests waiting.
    u.ComputeActive = 0;
    SetByte(1, kHeadingDriveRequest, 1);
    SetByte(1, kCoupleRequest, 1);
    UnitFrame(u);
    EXPECT_EQ(Byte(1, kHeadingDriveRequest), 1);
    EXPECT_EQ(Byte(1, kCoupleRequest), 1);
    EXPECT_EQ(Byte(1, kHeadingDrive), 1);
    // Unit 2's computing update takes only its own requests and the block-wide one.
    SetByte(1, kHeadingDriveRequest, 1);
    // Unit 2 does compute, and must not take the request in unit 1's area.
    UnitFrame(ComputingUnit(2));
    EXPECT_EQ(Byte(1, kHeadingDriveRequest), 1);
}

TEST_F(InsSharedBlockTest, EveryUpdatePublishesWindTrackAndCodes) {
    Attach();
    InsUnit& u = Unit(3);
    u.Present = 1;  // not even active: the publication still runs
    u.Sim.HostVar81 = 11.0;
    u.Sim.TrueHeading = 271.5;
    u.Track = 268.0;
    u.GroundSpeed = 455.0;
    u.DriftAngle = 3.5;
    u.HeadwindComponent = -12.0;
    CodeRow& row = u.Codes.Rows[2];
    row.Category = 2;
    row.Count = 2;
    row.Entries[0].Code = 63;
    row.Entries[0].Kind = 2;
    row.Entries[1].Code = 13;
    row.Entries[1].Kind = 3;
    // The code is held as a signed byte, so 200 reads back as 200 - 256 = -56 in the 32-bit field.
    row.Entries[2].Code = 200;  // a byte beyond the count is copied as it stands, sign-extended
    u.Codes.Rows[9].Count = 1;
    // Row 9 is the last one. It starts at 2136 + 9 * 36 = 2460 and ends at 2496, where the wind
    // and track values begin.
    u.Codes.Rows[9].Entries[0].Kind = 3;
    UnitFrame(u);
    // Six distinct values in the order in which the block holds them, 8 bytes apart.
    const double expected[6] = {11.0, 271.5, 268.0, 455.0, 3.5, -12.0};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(Read<double>(AreaOffset(3, kWindTrack + 8 * static_cast<uint32_t>(i))), expected[i]) << i;
    }
    // A published row is four pairs of 32-bit code and kind followed by the count at byte 32. For
    // unit 3 the row starts at 7144 + 2136 + 72 = 9352.
    const uint32_t r2 = AreaOffset(3, kCodes + 2 * 36);
    EXPECT_EQ(Read<int32_t>(r2 + 0), 63);
    EXPECT_EQ(Read<int32_t>(r2 + 4), 2);
    EXPECT_EQ(Read<int32_t>(r2 + 8), 13);
    EXPECT_EQ(Read<int32_t>(r2 + 12), 3);
    EXPECT_EQ(Read<int32_t>(r2 + 16), -56);
    EXPECT_EQ(Read<int32_t>(r2 + 32), 2);
    EXPECT_EQ(Read<int32_t>(AreaOffset(3, kCodes + 9 * 36 + 4)), 3);
    EXPECT_EQ(Read<int32_t>(AreaOffset(3, kCodes + 9 * 36 + 32)), 1);
}

// A client of this process registers its function and stores the id it got.
struct Notice {
    int32_t index, category, code, kind;
};
// Global because the callback is a plain function without a context argument. Tests clear it
// before they count.
std::vector<Notice> notices;
void RecordNotice(int32_t index, int32_t category, int32_t code, int32_t kind) {
    notices.push_back({index, category, code, kind});
}

// A call needs two things: a registered function and its id stored in the area of the unit
// concerned. Registering the same function again returns the same id and takes no second slot.
TEST_F(InsSharedBlockTest, ClientCallbackIsCalledOnlyThroughARegisteredId) {
    Attach();
    notices.clear();
    const uint32_t id = ShmRegisterClientCallback(RecordNotice);
    ASSERT_NE(id, 0u);
    EXPECT_EQ(ShmRegisterClientCallback(RecordNotice), id);

    ClientNotify(2, 4, 45, 2);  // no word stored yet
    EXPECT_TRUE(notices.empty());

    Write<uint32_t>(AreaOffset(2, kClientCallback), id);
    ClientNotify(2, 4, 45, 2);
    ASSERT_EQ(notices.size(), 1u);
    // The callback gets a zero-based index, so unit 2 arrives as 1.
    EXPECT_EQ(notices[0].index, 1);
    EXPECT_EQ(notices[0].category, 4);
    EXPECT_EQ(notices[0].code, 45);
    EXPECT_EQ(notices[0].kind, 2);

    // Any other value, an address included, is ignored.
    const uint32_t foreign[] = {static_cast<uint32_t>(reinterpret_cast<uintptr_t>(&RecordNotice)), 0xDEADBEEF,
                                id + 1, kShmClientCallbackSlots + 1};
    // The word comes from shared memory and may hold anything, so it is only matched against the
    // registry and never used as an address. Neither an id with no function behind it nor one past
    // the last slot may cause a call.
    for (uint32_t word : foreign) {
        Write<uint32_t>(AreaOffset(2, kClientCallback), word);
        ClientNotify(2, 4, 45, 2);
    }
    EXPECT_EQ(notices.size(), 1u);

    // The loop left a foreign word behind. The valid id has to be back, or the silence after
    // unregistering would prove nothing.
    Write<uint32_t>(AreaOffset(2, kClientCallback), id);
    ShmUnregisterClientCallback(id);
    ClientNotify(2, 4, 45, 2);
    EXPECT_EQ(notices.size(), 1u);
}

TEST_F(InsSharedBlockTest, RegistryIsBounded) {
    Attach();
    // Distinct functions: one per slot.
    ShmClientCallbackFn fns[] = {
        [](int32_t, int32_t, int32_t, int32_t) {}, [](int32_t, int32_t, int32_t, int32_t) {},
        [](int32_t, int32_t, int32_t, int32_t) {}, [](int32_t, int32_t, int32_t, int32_t) {},
        [](int32_t, int32_t, int32_t, int32_t) {}, [](int32_t, int32_t, int32_t, int32_t) {},
        [](int32_t, int32_t, int32_t, int32_t) {}, [](int32_t, int32_t, int32_t, int32_t) {},
    };
    // Keeps the list as long as the registry; with fewer functions the next registration would
    // still find a free slot.
    static_assert(sizeof fns / sizeof fns[0] == kShmClientCallbackSlots);
    // The functions must differ, as a repeated one would get its old id back and leave a slot
    // free.
    for (ShmClientCallbackFn fn : fns) EXPECT_NE(ShmRegisterClientCallback(fn), 0u);
    // A full registry answers 0, which is never a valid id.
    EXPECT_EQ(ShmRegisterClientCallback(RecordNotice), 0u);
    EXPECT_EQ(ShmRegisterClientCallback(nullptr), 0u);
}

// Puts each field into the opposite of its reset state first, so every expected value after the
// unload shows either a write or a field deliberately left alone. The client mapping keeps the
// block readable.
TEST_F(InsSharedBlockTest, UnloadResetsTheBlockToNoUnitAndClosesIt) {
    ClientMapsFirst(0);
    Attach();
    for (uint32_t id = 1; id <= 3; ++id) {
        ShmSetPresent(id, 1);
        ShmSetCoupled(id, 1);
        ShmSetHeadingDrive(id, 0);
        ShmSetUpdateFlag(id, 1);
        ShmSetMode(id, 3);
        SetByte(id, kCoupleRequest, 1);
        SetByte(id, kHeadingDriveRequest, 1);
    }
    ShmSetBatParallel(1);
    Detach();
    EXPECT_EQ(References(), 2u);  // only the client's handle and view are left
    for (uint32_t id = 1; id <= 3; ++id) {
        EXPECT_EQ(Byte(id, kPresent), 0) << id;
        EXPECT_EQ(Byte(id, kCoupled), 0) << id;
        EXPECT_EQ(Byte(id, kHeadingDrive), 1) << id;
        EXPECT_EQ(Read<int32_t>(AreaOffset(id, kMode)), 0) << id;
        EXPECT_EQ(Byte(id, kCoupleRequest), 0) << id;        // pending coupling dropped
        EXPECT_EQ(Byte(id, kHeadingDriveRequest), 1) << id;  // left for a later INS
    }
    EXPECT_EQ(Byte(1, kUpdateFlag), 0);
    EXPECT_EQ(Byte(2, kUpdateFlag), 0);
    // The unload clears the update flag of units 1 and 2 only; unit 3 keeps the 1 that was set
    // above.
    EXPECT_EQ(Byte(3, kUpdateFlag), 1);
    EXPECT_EQ(Block()[kBatParallelState], 0);

    // Closed: nothing of the INS reaches the block any more.
    ShmSetPresent(1, 1);
    EXPECT_EQ(Byte(1, kPresent), 0);
}

// With no client, the last reference goes with the module and the memory disappears.
TEST_F(InsSharedBlockTest, UnloadWithoutAClientReleasesTheBlock) {
    Attach();
    Detach();
    EXPECT_EQ(References(), 0u);
    EXPECT_EQ(Block(), nullptr);
}

TEST_F(InsSharedBlockTest, SystemStopRepublishesTheClearedCodes) {
    Attach();
    InsUnit& u = Unit(1);
    u.Codes.Rows[4].Count = 1;
    u.Codes.Rows[4].Entries[0].Code = 45;
    u.Codes.Rows[4].Entries[0].Kind = 2;
    // SteeringUnit returns the same unit 1 record and leaves its codes alone, so this frame
    // publishes the row filled in above.
    UnitFrame(SteeringUnit(1));
    EXPECT_EQ(Read<int32_t>(AreaOffset(1, kCodes + 4 * 36 + 32)), 1);
    // Needed because SystemStop does nothing while RunFlag is 0.
    ins_state.RunFlag = 1;
    u.Codes.Rows[4].Count = 0;  // what clearing leaves
    u.Codes.Rows[4].Entries[0] = {};
    // No frame runs after the codes were cleared, so the block would keep showing the old row if
    // the stop did not publish it again.
    SystemStop();
    EXPECT_EQ(Read<int32_t>(AreaOffset(1, kCodes + 4 * 36 + 32)), 0);
    EXPECT_EQ(Read<int32_t>(AreaOffset(1, kCodes + 4 * 36)), 0);
}

struct FailureCase {
    plat::standin::MappingMode mode;
    const char* name;
};

// Adds the parameter through WithParamInterface because the base is already a test fixture;
// TestWithParam would bring in a second Test base.
class InsSharedBlockFailure : public InsSharedBlockTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(InsSharedBlockFailure, TheInsRunsOnWithNothingWritten) {
    // Has to come after the set-up, which resets the platform, and before Attach, which makes the
    // mapping.
    plat::standin::set_mapping_mode(GetParam().mode);
    Attach();
    EXPECT_EQ(Block(), nullptr);
    // Holds for both modes: when only the view fails, the handle that was already created is
    // closed again.
    EXPECT_EQ(References(), 0u);
    EXPECT_EQ(shm_writer.ShmBase, nullptr);

    // Both helpers fill the same unit 1 record, so the frame has steering to publish and a
    // computing update to run.
    InsUnit& u = SteeringUnit(1);
    ComputingUnit(1);
    UnitFrame(u);
    ShmSetPresent(1, 1);
    ShmSetWarn(1, 1);
    // Without a block the getters return 0, even for heading drive, which is 1 after a normal
    // load.
    EXPECT_EQ(ShmGetHeadingDrive(1), 0u);
    EXPECT_EQ(ShmTakeCoupleRequest(1), 0u);
    // The lock fails at once and without yielding, which the empty sleep log below confirms.
    EXPECT_FALSE(ShmLock(1));
    ShmUnlock(1);
    notices.clear();
    ClientNotify(1, 2, 63, 2);
    EXPECT_TRUE(notices.empty());
    EXPECT_NE(u.WallClock, 0u);  // the unit update ran
    EXPECT_TRUE(plat::standin::sleep_log().empty());
    Detach();
    EXPECT_EQ(References(), 0u);
}

// Runs the test once for each way the mapping can fail and names the runs after the mode.
INSTANTIATE_TEST_SUITE_P(Modes, InsSharedBlockFailure,
                         ::testing::Values(FailureCase{plat::standin::MappingMode::CreateFails,
                                                       "CreateFails"},
                                           FailureCase{plat::standin::MappingMode::MapFails, "MapFails"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The client's block exists, but the INS cannot map it: the client's bytes stay as they are.
TEST_F(InsSharedBlockTest, AViewThatFailsLeavesTheClientsBlockUntouched) {
    ClientMapsFirst(0x5A);
    // Set only after the client has mapped its own view, which would fail as well otherwise.
    plat::standin::set_mapping_mode(plat::standin::MappingMode::MapFails);
    Attach();
    EXPECT_EQ(References(), 2u);  // the INS closed the handle it could not use
    InsUnit& u = ComputingUnit(1);
    UnitFrame(SteeringUnit(1));
    (void)u;
    Detach();
    // Checked after the unload, so loading, a full frame and closing are all shown to have written
    // nothing.
    for (uint32_t offset = 0; offset < kShmBlockSize; ++offset) ASSERT_EQ(Block()[offset], 0x5A) << offset;
}

}  // namespace

// The records that reach the snapshot file and the shared block keep their sizes and offsets in
// this build, whatever the platform's pointer size.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

#include "ins/computer/shared_block.h"
#include "ins/computer/unit.h"
#include "tests/ins/ins_fixture.h"

namespace {

// Pins the memory layout of the unit record, the module state block and the shared block, so that
// a changed member fails here before it shifts data that a file or another reader expects. Each
// test builds a table of name, computed offset and expected offset and compares the rows in a
// loop; the sizes are checked one by one. The state block test derives its expected offsets from
// the unit record's size, because the two builds differ there. The last test loads the module and
// stores real values at a misaligned offset of the mapped block.
struct FieldCase {
    const char* name;
    size_t offset;
    size_t expected;
};

// Turns the member expression into text for the failure message and takes its offset at compile
// time. Nested members and array elements such as `Areas[1].ShmMode` work because the compiler's
// offsetof accepts them.
#define FIELD(type, member, expected)             \
    FieldCase {                                   \
#member, offsetof(type, member), expected \
    }

// The sizes are tied together: 8 bytes, three unit records and a 640-byte tail make the state
// block. With 2936-byte records that is 8 + 8808 + 640 = 9456, with 2896-byte records 8 + 8688 +
// 640 = 9336. Growing a record by 8 therefore moves the state block total by 24.
TEST(InsLayout, RecordSizesOfThisBuild) {
#if INS_BUILD_CX
    EXPECT_EQ(sizeof(InsUnit), 2936u);
    EXPECT_EQ(sizeof(InsStateBlock), 9456u);
#else
    EXPECT_EQ(sizeof(InsUnit), 2896u);
    EXPECT_EQ(sizeof(InsStateBlock), 9336u);
#endif
    // The part from RunFlag to the end has the same size in both builds; only the unit records
    // before it differ.
    EXPECT_EQ(sizeof(InsStateBlock) - offsetof(InsStateBlock, RunFlag), 640u);
    EXPECT_EQ(sizeof(SimState), 120u);
    // Ten rows of 36 bytes.
    EXPECT_EQ(sizeof(CodeTable), 360u);
    EXPECT_EQ(sizeof(CodeRow), 36u);
    EXPECT_EQ(sizeof(DisplayRecord), 40u);
    EXPECT_EQ(sizeof(FromToRecord), 60u);
    EXPECT_EQ(sizeof(EntryBuffer), 32u);
    // Three areas of 3572 bytes fill the 10716-byte shared block with no header or trailer. As
    // 3572 is no multiple of 8, the second area starts on a 4-byte boundary only.
    EXPECT_EQ(sizeof(SharedUnitArea), 3572u);
    EXPECT_EQ(sizeof(InsSharedBlock), 10716u);
}

// The table has no build switch, so each listed offset holds in both builds. The last one, 2892,
// lies below the smaller record size of 2896, which means the 40 extra bytes of the larger record
// must come after the listed fields. CardFile, CardList and CardCurrent sit 4 bytes apart, so none
// of the first two can become a 64-bit pointer without moving what follows.
TEST(InsLayout, UnitRecordFieldsSitAtTheirOffsets) {
    const FieldCase cases[] = {
        FIELD(InsUnit, UnitId, 0),
        FIELD(InsUnit, Present, 4),
        FIELD(InsUnit, BatLowLight, 32),
        FIELD(InsUnit, HoldLight, 40),
        FIELD(InsUnit, WpChgLight, 43),
        FIELD(InsUnit, WarnLight, 68),
        FIELD(InsUnit, WpDmeNumber, 84),
        FIELD(InsUnit, LeftDisplay, 88),
        FIELD(InsUnit, FromToDisplayA.FromSlot, 216),
        FIELD(InsUnit, FromToDisplayA.ToSlot, 220),
        FIELD(InsUnit, FromToDisplayB.FromSlot, 276),
        FIELD(InsUnit, FromToDisplayB.ToSlot, 280),
        FIELD(InsUnit, KeyHeld, 300),
        FIELD(InsUnit, OperatingMode, 472),
        FIELD(InsUnit, StateFileWord0, 480),
        FIELD(InsUnit, StateFileWord1, 492),
        FIELD(InsUnit, RawPosition, 552),
        FIELD(InsUnit, Waypoints, 640),
        FIELD(InsUnit, DmeDefined, 986),
        FIELD(InsUnit, PendingUpdate, 1032),
        FIELD(InsUnit, Codes, 1084),
        FIELD(InsUnit, StatusNumber, 1448),
        FIELD(InsUnit, Coupled, 1504),
        FIELD(InsUnit, Sim, 1512),
        FIELD(InsUnit, Sim.OnGround, 1608),
        FIELD(InsUnit, Sim.ApHeadingBug, 1624),
        FIELD(InsUnit, AcPower, 1632),
        FIELD(InsUnit, SimDme, 1640),
        FIELD(InsUnit, GroundWatch, 1696),
        FIELD(InsUnit, LegStart, 1712),
        FIELD(InsUnit, EntryMode, 1952),
        FIELD(InsUnit, LeftEntry, 1960),
        FIELD(InsUnit, RowRefreshCounts, 2028),
        FIELD(InsUnit, CodeLevel, 2228),
        FIELD(InsUnit, Tick, 2268),
        FIELD(InsUnit, BatteryVolts, 2320),
        FIELD(InsUnit, StatusState, 2340),
        FIELD(InsUnit, RandomSeed1, 2384),
        FIELD(InsUnit, RandomSeed3, 2408),
        FIELD(InsUnit, ElapsedNavTime, 2464),
        FIELD(InsUnit, CardFileName, 2484),
        FIELD(InsUnit, CardFile, 2752),
        FIELD(InsUnit, CardList, 2756),
        FIELD(InsUnit, CardCurrent, 2760),
        FIELD(InsUnit, CardActivityTime, 2892),
    };
    // EXPECT rather than ASSERT lets one run report all the members that moved, each by name.
    for (const FieldCase& c : cases) EXPECT_EQ(c.offset, c.expected) << c.name;
}

TEST(InsLayout, StateBlockFieldsSitAtTheirOffsets) {
    // The module globals follow the three records; the record size moves them between builds.
    const size_t base = 8 + 3 * sizeof(InsUnit);
    // The offsets after Units are relative to base, which is 8816 with 2936-byte records and 8696
    // with 2896-byte ones; DisplayColours then lands at 8824 or 8704.
    const FieldCase cases[] = {
        FIELD(InsStateBlock, BatParallelOn, 0),
        FIELD(InsStateBlock, Units, 8),
        FIELD(InsStateBlock, RunFlag, base),
        FIELD(InsStateBlock, DisplayColours, base + 8),
        FIELD(InsStateBlock, StatePath, base + 28),
        FIELD(InsStateBlock, SnapshotPath, base + 284),
        FIELD(InsStateBlock, FileErrorFlag, base + 544),
        FIELD(InsStateBlock, MsuCount, base + 548),
        FIELD(InsStateBlock, ConfigInstalled, base + 552),
        FIELD(InsStateBlock, KbdOwner, base + 556),
        FIELD(InsStateBlock, ModuleHandle, base + 560),
        FIELD(InsStateBlock, HoldAllRequest, base + 564),
        FIELD(InsStateBlock, DriftSeeds, base + 568),
        FIELD(InsStateBlock, DriftRates, base + 592),
        FIELD(InsStateBlock, FrameCount, base + 632),
    };
    for (const FieldCase& c : cases) EXPECT_EQ(c.offset, c.expected) << c.name;
#if INS_BUILD_CX
    // Literal numbers back up the table above, whose base follows sizeof(InsUnit) and would move
    // along with a wrong record size. The steps are 8 + 2936 = 2944, 2944 + 2936 = 5880 and 5880 +
    // 2936 = 8816.
    EXPECT_EQ(offsetof(InsStateBlock, Units[1]), 2944u);
    EXPECT_EQ(offsetof(InsStateBlock, Units[2]), 5880u);
    EXPECT_EQ(offsetof(InsStateBlock, RunFlag), 8816u);
#else
    EXPECT_EQ(offsetof(InsStateBlock, Units[1]), 2904u);
    EXPECT_EQ(offsetof(InsStateBlock, Units[2]), 5800u);
    EXPECT_EQ(offsetof(InsStateBlock, RunFlag), 8696u);
#endif
}

// An offset in a later area is the area's start plus the field: ShmPresent is 2052, 3572 + 2052 =
// 5624 and 7144 + 2052 = 9196. The two battery-parallel bytes serve the whole block but are
// addressed through the third area, at 7144 + 0 and 7144 + 2055.
TEST(InsLayout, SharedBlockFieldsSitAtTheirOffsetsInEveryArea) {
    const FieldCase cases[] = {
        FIELD(InsSharedBlock, Areas[0].ShmHeadingDriveRequest, 1),
        FIELD(InsSharedBlock, Areas[0].ShmCoupleRequest, 2),
        FIELD(InsSharedBlock, Areas[0].ShmPresent, 2052),
        FIELD(InsSharedBlock, Areas[0].ShmSteerHeading, 2068),
        FIELD(InsSharedBlock, Areas[0].ShmLockWord, 2072),
        FIELD(InsSharedBlock, Areas[0].ShmSteerValid, 2076),
        FIELD(InsSharedBlock, Areas[0].ShmSteer, 2080),
        FIELD(InsSharedBlock, Areas[0].ShmMode, 2128),
        FIELD(InsSharedBlock, Areas[0].ShmStatusNumber, 2132),
        FIELD(InsSharedBlock, Areas[0].ShmCodes, 2136),
        FIELD(InsSharedBlock, Areas[0].ShmCodes[9], 2136 + 9 * 36),
        FIELD(InsSharedBlock, Areas[0].ShmWindTrack, 2496),
        FIELD(InsSharedBlock, Areas[0].ShmClientCallback, 3568),
        FIELD(InsSharedBlock, Areas[1].ShmPresent, 5624),
        FIELD(InsSharedBlock, Areas[1].ShmHeadingDrive, 5629),
        FIELD(InsSharedBlock, Areas[1].ShmCoupled, 5630),
        FIELD(InsSharedBlock, Areas[1].ShmLockWord, 5644),
        FIELD(InsSharedBlock, Areas[1].ShmSteer, 5652),
        FIELD(InsSharedBlock, Areas[1].ShmMode, 5700),
        FIELD(InsSharedBlock, Areas[1].ShmCodes, 5708),
        FIELD(InsSharedBlock, Areas[1].ShmWindTrack, 6068),
        FIELD(InsSharedBlock, Areas[2].ShmBatParallelRequest, 7144),
        FIELD(InsSharedBlock, Areas[2].ShmPresent, 9196),
        FIELD(InsSharedBlock, Areas[2].ShmBatParallelState, 9199),
        FIELD(InsSharedBlock, Areas[2].ShmHeadingDrive, 9201),
        FIELD(InsSharedBlock, Areas[2].ShmCoupled, 9202),
        FIELD(InsSharedBlock, Areas[2].ShmLockWord, 9216),
        FIELD(InsSharedBlock, Areas[2].ShmSteer, 9224),
        FIELD(InsSharedBlock, Areas[2].ShmMode, 9272),
        FIELD(InsSharedBlock, Areas[2].ShmCodes, 9280),
        FIELD(InsSharedBlock, Areas[2].ShmWindTrack, 9640),
    };
    for (const FieldCase& c : cases) EXPECT_EQ(c.offset, c.expected) << c.name;
}

// The other tests need no loaded module, this one needs the mapped block. It has its own suite
// name because googletest does not allow TEST and TEST_F in one suite.
class InsLayoutBlock : public ins_test::InsCoreTest {};

// Unit 2's doubles are only 4-aligned in the block; they are written and read whole.
TEST_F(InsLayoutBlock, UnalignedSteeringDoublesRoundTripInUnit2) {
    Attach();
    ASSERT_NE(Block(), nullptr);
    // Checks the premise first: 5652 leaves 4 when divided by 8, so if this address were 8-aligned
    // the rest would prove nothing about misaligned access.
    ASSERT_EQ(reinterpret_cast<uintptr_t>(Block() + 5652) % 8, 4u);
    // Slots 0 and 5 are the ends of the six-value array; slot 5 starts 40 bytes in.
    ShmSetSteerValue(2, 0, 123.456);
    ShmSetSteerValue(2, 5, -0.125);
    double v0 = 0, v5 = 0;
    // memcpy is needed here, since reading through a misaligned double pointer is undefined
    // behaviour.
    std::memcpy(&v0, Block() + 5652, 8);
    std::memcpy(&v5, Block() + 5652 + 40, 8);
    // Exact comparison is right: the bytes are only copied, never computed with.
    EXPECT_EQ(v0, 123.456);
    EXPECT_EQ(v5, -0.125);
    EXPECT_EQ(ShmLoadDouble(ShmArea(2)->ShmSteer[0]), 123.456);
}

}  // namespace

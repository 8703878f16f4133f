// The INS client on its own: mapping on first use and its failures, presence, requests, the locked
// steering copy with its bounded wait, and unit indexes outside the block.
#include "aircraft/flight_instruments/ins_client.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/standin.h"

namespace {

using namespace jet;

// Runs the ins_ functions against a named block held by plat::standin, checking return values, the
// block's bytes, reference counts and the sleep log. A test either calls CreateBlock first,
// playing the INS, or lets the client's first call create the block. Put and PutSteering then
// write raw fields at computed offsets, and the client call under test reads or changes them. The
// global ins_client keeps its mapping between calls, so SetUp and TearDown clear it together with
// the mappings. Marked and Untouched show whether a refused read wrote to the caller's record.
class InsClient : public ::testing::Test {
protected:
    void SetUp() override {
        // Both resets belong together: ins_client caches the block pointer, and one kept from an
        // earlier test would make the next call skip mapping and use memory that reset has
        // dropped.
        plat::standin::reset();
        ins_client = {};
    }
    void TearDown() override {
        plat::standin::set_sleep_hook(nullptr);
        ins_client = {};
        plat::standin::reset();
    }

    // The block as the INS would have created it before the client's first call.
    static uint8_t* CreateBlock() {
        // Neither the handle nor the view is closed here, so the named block stays alive and the
        // client's own create call finds this one.
        const plat::MappingHandle h = plat::create_file_mapping(kInsBlockName, kInsBlockSize);
        EXPECT_NE(h, 0u);
        void* view = plat::map_view(h, kInsViewAccess, kInsBlockSize);
        EXPECT_NE(view, nullptr);
        return static_cast<uint8_t*>(view);
    }
    static uint8_t* Block() { return plat::standin::mapping_memory(kInsBlockName); }
    // Byte offset of a field in the area of a zero-based unit: index 2, field 0 gives 2 * 3572 =
    // 7144. The index is not checked, so callers must stay below kInsUnitCount.
    static uint32_t At(int32_t index, uint32_t field) {
        return kInsAreaSize * static_cast<uint32_t>(index) + field;
    }
    template <class T>
    static void Put(uint32_t offset, T v) {
        std::memcpy(Block() + offset, &v, sizeof v);
    }
    // Consecutive values make a shifted or swapped slot visible: first = 5.0 stores 5, 6, 7 and so
    // on, so steer[5] reads 10. The lock word is left alone.
    static void PutSteering(int32_t index, uint32_t valid, double first) {
        Put(At(index, kInsSteerValid), valid);
        for (int i = 0; i < kInsSteerCount; ++i) Put(At(index, kInsSteer0 + 8 * i), first + i);
    }
    // 77 and -5.0 are values that no test here puts in the block, so a record that still holds
    // them was not written.
    static SteerRecord Marked() {
        SteerRecord r;
        r.valid = 77;
        for (double& v : r.steer) v = -5.0;
        return r;
    }
    static bool Untouched(const SteerRecord& r) {
        if (r.valid != 77) return false;
        for (double v : r.steer)
            if (v != -5.0) return false;
        return true;
    }
};

TEST_F(InsClient, WithoutTheInsTheFirstCallCreatesAZeroBlockThatShowsNoUnit) {
    EXPECT_EQ(Block(), nullptr);
    EXPECT_EQ(ins_unit_present(0), 0);
    ASSERT_NE(Block(), nullptr) << "the client created the block";
    EXPECT_EQ(plat::standin::mapping_references(kInsBlockName), 2u) << "one handle, one view";

    SteerRecord r = Marked();
    // Reading a zero block succeeds. Lack of steering data shows in valid being 0, not in the
    // return value.
    EXPECT_EQ(ins_read_steering(0, &r), 1);
    EXPECT_EQ(r.valid, 0u);
    for (double v : r.steer) EXPECT_EQ(v, 0.0);
    for (int32_t i = 0; i < kInsUnitCount; ++i) EXPECT_EQ(ins_unit_present(i), 0);

    // Mapped once for the rest of the process.
    for (int i = 0; i < 5; ++i) ins_unit_present(0);
    EXPECT_EQ(plat::standin::mapping_references(kInsBlockName), 2u);
    int32_t status = -1;
    EXPECT_EQ(ins_map_shared_block(&status), Block());
    EXPECT_EQ(status, 0);
    EXPECT_EQ(plat::standin::mapping_references(kInsBlockName), 2u);
}

TEST_F(InsClient, ABlockThatCannotBeMappedGivesZeroEverywhereAndIsTriedAgain) {
    struct Case {
        plat::standin::MappingMode mode;
        int32_t status;
    };
    for (const Case c :
         {Case{plat::standin::MappingMode::CreateFails, 1}, Case{plat::standin::MappingMode::MapFails, 2}}) {
        SCOPED_TRACE(c.status);
        // Each case needs a fresh start, because the previous one ends with a working mapping that
        // the client would go on using.
        plat::standin::reset();
        ins_client = {};
        plat::standin::set_mapping_mode(c.mode);
        int32_t status = -1;
        EXPECT_EQ(ins_map_shared_block(&status), nullptr);
        EXPECT_EQ(status, c.status);
        SteerRecord r = Marked();
        // Repeated failures matter here: if each retry leaked a handle, the reference count
        // checked below would grow with the rounds.
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(ins_unit_present(0), 0);
            EXPECT_EQ(ins_read_steering(0, &r), 0);
            ins_request_steering(0, 1);
            ins_request_coupling(0, 1);
        }
        EXPECT_TRUE(Untouched(r));
        EXPECT_EQ(ins_client.ins_block, nullptr);
        // A handle whose view failed is closed, not left behind at every retry.
        EXPECT_EQ(plat::standin::mapping_references(kInsBlockName), 0u);
        EXPECT_EQ(ins_client.mapping_handle, 0u);

        plat::standin::set_mapping_mode(plat::standin::MappingMode::Works);
        // Still 0, but now because the newly created block is all zero. The pointer check on the
        // next line tells this apart from another failed mapping.
        EXPECT_EQ(ins_unit_present(0), 0);
        EXPECT_NE(ins_client.ins_block, nullptr) << "the next call maps";
        EXPECT_EQ(plat::standin::mapping_references(kInsBlockName), 2u);
    }
}

TEST_F(InsClient, EachIndexReadsItsOwnUnitsArea) {
    CreateBlock();
    Block()[At(1, kInsPresent)] = 1;
    Block()[At(2, kInsPresent)] = 0xFF;  // bytes are read with their sign
    EXPECT_EQ(At(1, 0), 3572u);
    EXPECT_EQ(At(2, 0), 7144u);
    EXPECT_EQ(ins_unit_present(0), 0);
    EXPECT_EQ(ins_unit_present(1), 1);
    EXPECT_EQ(ins_unit_present(2), -1);

    for (int32_t i = 0; i < kInsUnitCount; ++i) PutSteering(i, 1, 10.0 * (i + 1));
    for (int32_t i = 0; i < kInsUnitCount; ++i) {
        SteerRecord r;
        ASSERT_EQ(ins_read_steering(i, &r), 1);
        EXPECT_EQ(r.valid, 1u);
        for (int k = 0; k < kInsSteerCount; ++k) EXPECT_EQ(r.steer[k], 10.0 * (i + 1) + k) << i << " " << k;
    }
}

TEST_F(InsClient, IndexesOutsideTheThreeUnitsTakeTheUnmappedPath) {
    CreateBlock();
    // Every real unit is made present with steering, so an index that wrapped or was clamped into
    // a valid area would return something other than 0.
    for (int32_t i = 0; i < kInsUnitCount; ++i) {
        Block()[At(i, kInsPresent)] = 1;
        PutSteering(i, 1, 1.0);
    }
    const std::vector<uint8_t> before(Block(), Block() + kInsBlockSize);
    // 3 is the first index past the end, and INT_MIN and INT_MAX would overflow a signed
    // multiplication by the area size if the range were not checked first.
    for (int32_t index : {-1, 3, 4, 100, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(ins_unit_present(index), 0);
        SteerRecord r = Marked();
        EXPECT_EQ(ins_read_steering(index, &r), 0);
        EXPECT_TRUE(Untouched(r));
        ins_request_steering(index, 0);
        ins_request_coupling(index, 1);
    }
    EXPECT_EQ(std::memcmp(before.data(), Block(), kInsBlockSize), 0) << "nothing written anywhere";
    EXPECT_TRUE(plat::standin::sleep_log().empty());
}

TEST_F(InsClient, ARequestIsPostedOnlyWhileTheStateDiffersFromTheWantedOne) {
    struct Field {
        void (*request)(int32_t, int32_t);
        uint32_t state;
        uint32_t request_byte;
    };
    const Field fields[] = {{ins_request_steering, kInsHeadingDrive, kInsHeadingDriveRequest},
                            {ins_request_coupling, kInsCoupled, kInsCoupleRequest}};
    struct Case {
        uint8_t state;
        uint8_t pending;
        int32_t wanted;
        uint8_t request_after;
    };
    // All rows follow one rule: the request byte ends as 1 exactly when state differs from wanted,
    // whatever was pending. State 0, pending 1, wanted 0 therefore ends at 0.
    const Case cases[] = {
        {1, 0, 1, 0},  // already so: nothing to toggle
        {0, 0, 1, 1},  // posted
        {0, 1, 1, 1},  // posted again before the INS took it: still one toggle
        {1, 0, 0, 1},
        {0, 0, 0, 0},
        // Wanted back before the INS took the toggle: the request is withdrawn, or the INS would
        // toggle away from what was last wanted.
        {0, 1, 0, 0},
        {1, 1, 1, 0},
    };
    for (const Field& f : fields) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "state " << int(c.state) << " pending " << int(c.pending)
                                            << " wanted " << c.wanted << " field " << f.state);
            plat::standin::reset();
            ins_client = {};
            CreateBlock();
            // All units get the same bytes, so the whole-block comparison catches a request that
            // lands in a neighbour's area.
            for (int32_t i = 0; i < kInsUnitCount; ++i) {
                Block()[At(i, f.state)] = c.state;
                Block()[At(i, f.request_byte)] = c.pending;
            }
            std::vector<uint8_t> expected(Block(), Block() + kInsBlockSize);
            f.request(1, c.wanted);
            expected[At(1, f.request_byte)] = c.request_after;
            EXPECT_EQ(std::memcmp(expected.data(), Block(), kInsBlockSize), 0)
                << "only unit 2's request byte may change";
        }
    }
}

TEST_F(InsClient, ANullRecordIsRefusedWithoutTakingTheLock) {
    CreateBlock();
    // With the lock already taken, a null check made after the lock attempt would have to yield
    // first and leave entries in the sleep log.
    Put(At(0, kInsLockWord), kInsLockTaken);
    EXPECT_EQ(ins_read_steering(0, nullptr), 0);
    EXPECT_TRUE(plat::standin::sleep_log().empty());
    uint32_t word;
    std::memcpy(&word, Block() + At(0, kInsLockWord), sizeof word);
    EXPECT_EQ(word, kInsLockTaken);
}

// The other side holds the lock while it writes; the client yields until it lets go.
int g_yields_left = 0;
void WriterFinishesAtTheThirdYield(uint32_t) {
    // Counts down once per yield, so g_yields_left must be set before the hook is installed.
    // Starting at 3, the first two calls return here and the third writes the data, then frees the
    // lock last.
    if (--g_yields_left != 0) return;
    uint8_t* block = plat::standin::mapping_memory(kInsBlockName);
    const uint32_t valid = 1;
    std::memcpy(block + kInsSteerValid, &valid, sizeof valid);
    for (int i = 0; i < kInsSteerCount; ++i) {
        const double v = 200.0 + i;
        std::memcpy(block + kInsSteer0 + 8 * i, &v, sizeof v);
    }
    const uint32_t free_word = kInsLockFree;
    std::memcpy(block + kInsLockWord, &free_word, sizeof free_word);
}

TEST_F(InsClient, AHeldLockIsWaitedForAndTheCopyIsOneCompleteWrite) {
    CreateBlock();
    // The old contents, valid 0 and values from 100, differ from what the hook writes, so a copy
    // taken before the lock was freed would show.
    PutSteering(0, 0, 100.0);
    Put(At(0, kInsLockWord), kInsLockTaken);
    g_yields_left = 3;
    plat::standin::set_sleep_hook(WriterFinishesAtTheThirdYield);
    SteerRecord r;
    ASSERT_EQ(ins_read_steering(0, &r), 1);
    EXPECT_EQ(plat::standin::sleep_log(), (std::vector<uint32_t>{0, 0, 0})) << "yields of 0 ms";
    EXPECT_EQ(r.valid, 1u);
    for (int i = 0; i < kInsSteerCount; ++i) EXPECT_EQ(r.steer[i], 200.0 + i);
    uint32_t word;
    std::memcpy(&word, Block() + At(0, kInsLockWord), sizeof word);
    EXPECT_EQ(word, kInsLockFree) << "released after the copy";
}

TEST_F(InsClient, ALockHeldForEverGivesUpAfterABoundedWait) {
    CreateBlock();
    PutSteering(0, 1, 5.0);
    Put(At(0, kInsLockWord), kInsLockTaken);
    SteerRecord r = Marked();
    EXPECT_EQ(ins_read_steering(0, &r), 0);
    EXPECT_TRUE(Untouched(r));
    // No sleep hook is set, so nothing ever frees the word and the client uses up its whole
    // allowance of yields.
    EXPECT_EQ(plat::standin::sleep_log().size(), kInsLockSpinLimit);
    EXPECT_EQ(ins_client.lock_give_ups, 1u);
    uint32_t word;
    std::memcpy(&word, Block() + At(0, kInsLockWord), sizeof word);
    EXPECT_EQ(word, kInsLockTaken) << "a word the client did not take is not its to free";

    // The other units' locks are their own.
    SteerRecord other;
    EXPECT_EQ(ins_read_steering(1, &other), 1);

    // Giving up is not remembered: once the word is free, the same call succeeds and steer[5] is
    // 5.0 + 5 = 10.
    Put(At(0, kInsLockWord), kInsLockFree);
    EXPECT_EQ(ins_read_steering(0, &r), 1);
    EXPECT_EQ(r.steer[5], 10.0);
}

}  // namespace

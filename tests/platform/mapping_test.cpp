// Named shared memory: create-or-open, one zeroed block per name, reference counts, failure modes.
#include <gtest/gtest.h>

#include <cstring>

#include "ins/shared_block_layout.h"
#include "platform/platform.h"
#include "platform/standin.h"

namespace {

using namespace plat;

// Checks the named memory block through which separate openers share data. Creating a name that
// exists gives a new handle to the same block and reports this only through the last error, so
// tests clear that error before a create they expect to be fresh. Handles and views each hold a
// reference, and the block goes away with the last of them. Name, size and access come from the
// shared block layout header, so the tests use the real block's dimensions.
constexpr const char* kName = kShmName;
constexpr uint32_t kSize = kShmBlockSize;
constexpr uint32_t kAllAccess = kShmViewAccess;

class Mapping : public ::testing::Test {
protected:
    void SetUp() override { standin::reset(); }
    void TearDown() override { standin::reset(); }
};

bool all_zero(const uint8_t* p, uint32_t n) {
    for (uint32_t i = 0; i < n; ++i) {
        if (p[i] != 0) return false;
    }
    return true;
}

TEST_F(Mapping, TwoOpenersShareOneZeroedBlock) {
    set_last_error(0);
    const MappingHandle first = create_file_mapping(kName, kSize);
    ASSERT_NE(first, 0u);
    EXPECT_NE(get_last_error(), kErrorAlreadyExists);
    auto* a = static_cast<uint8_t*>(map_view(first, kAllAccess, kSize));
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(all_zero(a, kSize));
    // Written before the second create, so finding the values through the second view proves that
    // opening an existing block doesn't zero it. The last byte shows that the full size is shared.
    a[2052] = 1;
    a[kSize - 1] = 0x5A;

    const MappingHandle second = create_file_mapping(kName, kSize);
    ASSERT_NE(second, 0u);
    EXPECT_NE(second, first);
    EXPECT_EQ(get_last_error(), kErrorAlreadyExists);
    auto* b = static_cast<uint8_t*>(map_view(second, kAllAccess, kSize));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b[2052], 1);
    EXPECT_EQ(b[kSize - 1], 0x5A);
    // The other direction: a write through the second view is seen through the first.
    b[7144] = 1;
    EXPECT_EQ(a[7144], 1);
    EXPECT_EQ(standin::mapping_memory(kName), a);
    // Two handles and two views.
    EXPECT_EQ(standin::mapping_references(kName), 4u);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(a) % 8, 0u) << "doubles of the block are aligned";
}

TEST_F(Mapping, BlockIsGoneAfterTheLastCloseAndANewOneIsZeroed) {
    const MappingHandle h1 = create_file_mapping(kName, kSize);
    auto* v1 = static_cast<uint8_t*>(map_view(h1, kAllAccess, kSize));
    const MappingHandle h2 = create_file_mapping(kName, kSize);
    ASSERT_NE(v1, nullptr);
    // Fills the block with nonzero bytes, so the zero check at the end would notice old contents
    // carried into the new block.
    std::memset(v1, 0xFF, kSize);

    // Three references exist here: h1, v1 and h2. Each release below takes away one, 3 to 2 to 1
    // to 0, in an order that closes a handle before its view.
    close_handle(h1);  // the view keeps it alive
    EXPECT_EQ(standin::mapping_references(kName), 2u);
    unmap_view(v1);
    EXPECT_EQ(standin::mapping_references(kName), 1u);
    EXPECT_NE(standin::mapping_memory(kName), nullptr);
    close_handle(h2);
    EXPECT_EQ(standin::mapping_references(kName), 0u);
    EXPECT_EQ(standin::mapping_memory(kName), nullptr);

    set_last_error(0);
    const MappingHandle again = create_file_mapping(kName, kSize);
    ASSERT_NE(again, 0u);
    EXPECT_NE(get_last_error(), kErrorAlreadyExists);
    auto* fresh = static_cast<uint8_t*>(map_view(again, kAllAccess, kSize));
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(all_zero(fresh, kSize));
}

TEST_F(Mapping, NamesAreSeparateAndAViewCannotExceedTheBlock) {
    const MappingHandle a = create_file_mapping("first", 64);
    const MappingHandle b = create_file_mapping("second", 64);
    auto* va = static_cast<uint8_t*>(map_view(a, kAllAccess, 64));
    auto* vb = static_cast<uint8_t*>(map_view(b, kAllAccess, 0));  // 0: the whole block
    ASSERT_NE(va, nullptr);
    ASSERT_NE(vb, nullptr);
    EXPECT_NE(va, vb);
    // One byte more than the block holds. The view is refused, not shortened.
    EXPECT_EQ(map_view(a, kAllAccess, 65), nullptr);
    EXPECT_EQ(map_view(0, kAllAccess, 64), nullptr);
    // A block of no bytes can't be created; the handle is 0 and the last error tells why.
    EXPECT_EQ(create_file_mapping("third", 0), 0u);
    EXPECT_EQ(get_last_error(), kErrorInvalidParameter);
}

TEST_F(Mapping, FailureModes) {
    standin::set_mapping_mode(standin::MappingMode::CreateFails);
    EXPECT_EQ(create_file_mapping(kName, kSize), 0u);
    EXPECT_EQ(standin::mapping_memory(kName), nullptr);

    standin::set_mapping_mode(standin::MappingMode::MapFails);
    const MappingHandle h = create_file_mapping(kName, kSize);
    ASSERT_NE(h, 0u);
    EXPECT_EQ(map_view(h, kAllAccess, kSize), nullptr);
    // Only the handle counts: a failed view takes no reference, so the caller has nothing to
    // unmap.
    EXPECT_EQ(standin::mapping_references(kName), 1u);

    standin::set_mapping_mode(standin::MappingMode::Works);
    // The handle made during the failure mode stays usable once mapping works again.
    EXPECT_NE(map_view(h, kAllAccess, kSize), nullptr);
}

TEST_F(Mapping, CompareExchangeTakesAndReleasesALockWordInTheBlock) {
    const MappingHandle h = create_file_mapping(kName, kSize);
    auto* block = static_cast<uint8_t*>(map_view(h, kAllAccess, kSize));
    ASSERT_NE(block, nullptr);
    // 2072 is a multiple of 4, so with the aligned block start the lock word is aligned as an
    // atomic access needs.
    auto* lock = reinterpret_cast<volatile uint32_t*>(block + 2072);
    // Stores 1 only if the word holds 0, and returns the value found. A return of 0 therefore
    // means the lock was taken, and 1 means another holder has it.
    EXPECT_EQ(interlocked_compare_exchange(lock, 1, 0), 0u);
    EXPECT_EQ(*lock, 1u);
    EXPECT_EQ(interlocked_compare_exchange(lock, 1, 0), 1u) << "taken: found 1, unchanged";
    EXPECT_EQ(*lock, 1u);
    // Only the holder may do this, since the store doesn't check the old value.
    interlocked_store_release(lock, 0);
    EXPECT_EQ(*lock, 0u);
}

}  // namespace

// The FSUIPC kit stand-in: queue order, module memory limit, failed and absent links, the log.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/platform.h"
#include "platform/standin.h"

namespace {

using namespace plat;

class Fsuipc : public ::testing::Test {
protected:
    void SetUp() override {
        standin::reset();
        // The size given here is the module memory that the queue limit tests count against, so
        // their sums change with it. A fatal failure in SetUp makes gtest skip the test body.
        ASSERT_TRUE(fsuipc_open(8192, &result));
        EXPECT_EQ(result, kFsuipcOk);
    }
    void TearDown() override { standin::reset(); }

    // Acts at once, with no request queued. memcpy is used because an offset need not be a
    // multiple of 4, as with 0x7B92.
    void put32(uint32_t offset, uint32_t value) { std::memcpy(standin::fsuipc_space() + offset, &value, 4); }
    uint32_t get32(uint32_t offset) {
        uint32_t v = 0;
        std::memcpy(&v, standin::fsuipc_space() + offset, 4);
        return v;
    }

    // Receives the code of each call. The odd start value lets SetUp notice an open that reports
    // success without storing a code.
    uint32_t result = 99;
};

// The exchange handles requests strictly in queue order, so two reads of one offset differ when a
// write stands between them: the first gets 7, the second 1234.
TEST_F(Fsuipc, ReadAfterWriteOfTheSameOffsetSeesTheWrite) {
    put32(0x0BA8, 7);
    uint32_t before = 0, after = 0;
    const uint32_t value = 1234;
    ASSERT_TRUE(fsuipc_read(0x0BA8, 4, &before, &result));
    ASSERT_TRUE(fsuipc_write(0x0BA8, 4, &value, &result));
    ASSERT_TRUE(fsuipc_read(0x0BA8, 4, &after, &result));
    EXPECT_EQ(before, 0u) << "reads are filled only at the exchange";
    ASSERT_TRUE(fsuipc_process(&result));
    EXPECT_EQ(result, kFsuipcOk);
    EXPECT_EQ(before, 7u) << "a read queued before the write does not see it";
    EXPECT_EQ(after, 1234u);
    EXPECT_EQ(get32(0x0BA8), 1234u);
}

TEST_F(Fsuipc, WriteDataIsCopiedWhenQueued) {
    uint16_t source = 0x1111;
    ASSERT_TRUE(fsuipc_write(0x0BB2, 2, &source, &result));
    // Changed between queueing and exchange: a queue that kept only the pointer would send 0x2222.
    source = 0x2222;
    ASSERT_TRUE(fsuipc_process(&result));
    uint16_t sent = 0;
    std::memcpy(&sent, standin::fsuipc_space() + 0x0BB2, 2);
    EXPECT_EQ(sent, 0x1111);
}

TEST_F(Fsuipc, ProcessEmptiesTheQueueAndLogsEachExchange) {
    uint8_t byte = 0;
    const uint8_t one = 1;
    // The value is stored low byte first, so the one-byte read at the same offset gets 5.
    put32(0x7B92, 5);
    ASSERT_TRUE(fsuipc_write(0x2F80, 1, &one, &result));
    ASSERT_TRUE(fsuipc_read(0x7B92, 1, &byte, &result));
    ASSERT_TRUE(fsuipc_process(&result));
    ASSERT_TRUE(fsuipc_process(&result));  // nothing left to carry
    const auto& log = standin::fsuipc_log();
    // One entry per request carried, not per exchange: the second, empty exchange adds none,
    // though the exchange counter below still goes up to 2.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].exchange, 1u);
    EXPECT_TRUE(log[0].write);
    EXPECT_EQ(log[0].offset, 0x2F80u);
    EXPECT_EQ(log[0].data, std::vector<uint8_t>{1});
    EXPECT_FALSE(log[1].write);
    EXPECT_EQ(log[1].offset, 0x7B92u);
    EXPECT_EQ(log[1].data, std::vector<uint8_t>{5});
    EXPECT_EQ(standin::fsuipc_exchanges(), 2u);
    EXPECT_EQ(byte, 5);

    standin::clear_fsuipc_log();
    // With logging off an exchange still succeeds but leaves no entry, so the log must be on for
    // tests that count entries.
    standin::set_fsuipc_logging(false);
    ASSERT_TRUE(fsuipc_read(0x7B92, 1, &byte, &result));
    ASSERT_TRUE(fsuipc_process(&result));
    EXPECT_TRUE(standin::fsuipc_log().empty());
}

// Module memory holds a 16-byte header plus the data for each read, 12 plus the data for each
// write, and a 4-byte end mark.
TEST_F(Fsuipc, QueueBeyondModuleMemoryIsRefusedAndQueuesNothing) {
    static uint8_t big[8192];
    // Asks for 8072 bytes. With the 16-byte header and the 4-byte end mark that is 8092 of 8192,
    // which leaves exactly 100 bytes for the requests below.
    ASSERT_TRUE(fsuipc_read(0x3D00, 8192 - 16 - 4 - 100, big, &result));
    uint8_t rest[100];
    // 89 bytes of data plus the 12-byte header make 101, one more than is left.
    EXPECT_FALSE(fsuipc_write(0x1000, 100 - 12 + 1, rest, &result));
    EXPECT_EQ(result, kFsuipcErrSize);
    // 85 bytes of data plus the 16-byte header again make 101. A read needs room for its data too,
    // because the answer comes back in the same memory.
    EXPECT_FALSE(fsuipc_read(0x1000, 100 - 16 + 1, rest, &result));
    EXPECT_EQ(result, kFsuipcErrSize);
    // 88 + 12 = 100. This also shows that the two refusals above used up no memory.
    ASSERT_TRUE(fsuipc_write(0x1000, 100 - 12, rest, &result)) << "exactly full fits";
    // Even a write of no bytes needs its 12-byte header, and nothing is left for it.
    EXPECT_FALSE(fsuipc_write(0x1000, 0, rest, &result));
    EXPECT_EQ(result, kFsuipcErrSize);
    ASSERT_TRUE(fsuipc_process(&result));
    ASSERT_EQ(standin::fsuipc_log().size(), 2u) << "the refused requests were not queued";
    // The exchange frees the memory again.
    EXPECT_TRUE(fsuipc_read(0x3D00, 256, big, &result));
}

// A table of reads queued in one call goes into the queue as the reads one by one would: in
// order, each refused one left out, the outcome and code of the last.
TEST_F(Fsuipc, ReadTableQueuesAsTheReadsOneByOne) {
    // Stored low byte first, which is why the log below shows 44 33 22 11.
    put32(0x0264, 0x11223344);
    // In memory this is 88 77 66 55, so the two-byte read at 0x3306 starts at 66 and gives 0x5566.
    put32(0x3304, 0x55667788);
    uint32_t first = 0, last = 0;
    uint16_t middle = 0;
    const FsuipcRead reads[] = {
        {0x0264, 4, &first},  {0xFFFE, 4, &last},  // outside the offset space: refused
        {0x0264, 2, nullptr},                      // no destination: refused
        {0x3306, 2, &middle}, {0x3304, 4, &last},
    };
    ASSERT_TRUE(fsuipc_read_all(reads, 5, &result));
    // Two entries in the middle were refused, yet the code is that of the last read, which was
    // accepted. A caller can't learn from it that earlier entries were left out.
    EXPECT_EQ(result, kFsuipcOk);
    ASSERT_TRUE(fsuipc_process(&result));
    EXPECT_EQ(first, 0x11223344u);
    EXPECT_EQ(middle, 0x5566);
    EXPECT_EQ(last, 0x55667788u);
    const auto& log = standin::fsuipc_log();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].offset, 0x0264u);
    EXPECT_EQ(log[0].data, (std::vector<uint8_t>{0x44, 0x33, 0x22, 0x11}));
    EXPECT_EQ(log[1].offset, 0x3306u);
    EXPECT_EQ(log[1].data, (std::vector<uint8_t>{0x66, 0x55}));
    EXPECT_EQ(log[2].offset, 0x3304u);
    EXPECT_FALSE(log[2].write);

    // The last read refused: the table's outcome is that refusal, though earlier reads queued.
    const FsuipcRead ending_refused[] = {{0x0264, 4, &first}, {0x0264, 8192, &last}};
    // The 8192 data bytes alone fill the module memory, so no room remains for header and end
    // mark. The range itself lies inside the offset space, hence the size code and not the data
    // code.
    EXPECT_FALSE(fsuipc_read_all(ending_refused, 2, &result));
    EXPECT_EQ(result, kFsuipcErrSize);
    // A marker: an empty table has no last read to take a code from, so the variable must stay as
    // it is.
    result = 99;
    EXPECT_TRUE(fsuipc_read_all(reads, 0, &result)) << "an empty table queues nothing and succeeds";
    EXPECT_EQ(result, 99u);
    // Removes the three entries of the first exchange, so the single entry checked below can only
    // be the four-byte read queued ahead of the refused one.
    standin::clear_fsuipc_log();
    ASSERT_TRUE(fsuipc_process(&result));
    ASSERT_EQ(standin::fsuipc_log().size(), 1u);
    EXPECT_EQ(standin::fsuipc_log()[0].size, 4u);
}

// A read of no bytes needs no destination but still takes its 16-byte header: 8192 bytes of module
// memory less the 4-byte end mark hold 511 of them, so a table of 512 queues all but the last.
TEST_F(Fsuipc, ReadsOfNoBytesTakeTheirHeaderInATable) {
    // 511 headers take 8176 bytes, 8180 with the end mark. The 12 bytes left can't hold another
    // 16-byte header.
    static FsuipcRead empty_reads[512];
    // 0x10000 is one past the last offset. It is accepted here because a read of no bytes ending
    // there stays within the space.
    for (FsuipcRead& r : empty_reads) r = {0x10000, 0, nullptr};
    EXPECT_FALSE(fsuipc_read_all(empty_reads, 512, &result));
    EXPECT_EQ(result, kFsuipcErrSize);
    ASSERT_TRUE(fsuipc_process(&result));
    ASSERT_EQ(standin::fsuipc_log().size(), 511u);
    EXPECT_EQ(standin::fsuipc_log()[510].offset, 0x10000u);
    EXPECT_EQ(standin::fsuipc_log()[510].size, 0u);

    ASSERT_TRUE(fsuipc_read_all(empty_reads, 511, &result)) << "exactly full fits";
    EXPECT_EQ(result, kFsuipcOk);
    // Closes with a full queue, so the refusal that follows must come from the closed link and
    // carry the not-open code.
    fsuipc_close();
    uint32_t dest = 6;
    const FsuipcRead one[] = {{0x0264, 4, &dest}};
    EXPECT_FALSE(fsuipc_read_all(one, 1, &result));
    EXPECT_EQ(result, kFsuipcErrNotOpen);
    EXPECT_EQ(dest, 6u);
}

TEST_F(Fsuipc, RequestOutsideTheOffsetSpaceIsRefused) {
    uint32_t v = 0;
    // 0xFFFE + 4 = 0x10002 passes the end at 0x10000, while 0xFFFC + 4 below meets it exactly and
    // is accepted.
    EXPECT_FALSE(fsuipc_read(0xFFFE, 4, &v, &result));
    EXPECT_EQ(result, kFsuipcErrData);
    EXPECT_TRUE(fsuipc_read(0xFFFC, 4, &v, &result));
}

TEST_F(Fsuipc, FailedExchangeLeavesDestinationsAndSpaceAndEmptiesTheQueue) {
    put32(0x02A0, 42);
    uint32_t dest = 77;
    const uint32_t value = 5;
    ASSERT_TRUE(fsuipc_write(0x0BA8, 4, &value, &result));
    ASSERT_TRUE(fsuipc_read(0x02A0, 4, &dest, &result));
    // Switched only after both requests are queued, so the failure hits the exchange and not the
    // queueing.
    standin::set_fsuipc_mode(standin::FsuipcMode::Failing);
    EXPECT_FALSE(fsuipc_process(&result));
    EXPECT_NE(result, kFsuipcOk);
    EXPECT_EQ(dest, 77u);
    EXPECT_EQ(get32(0x0BA8), 0u);
    EXPECT_TRUE(standin::fsuipc_log().empty());
    // A failed exchange is counted although it logs nothing.
    EXPECT_EQ(standin::fsuipc_exchanges(), 1u);

    standin::set_fsuipc_mode(standin::FsuipcMode::Present);
    // Had the queue survived the failure, this exchange would put 42 into dest and log two
    // entries.
    ASSERT_TRUE(fsuipc_process(&result));
    EXPECT_EQ(dest, 77u) << "the failed exchange dropped its queue";
    EXPECT_TRUE(standin::fsuipc_log().empty());
}

TEST(FsuipcLink, AbsentHostRefusesOpenAndEveryRequest) {
    standin::reset();
    standin::set_fsuipc_mode(standin::FsuipcMode::Absent);
    uint32_t result = 0;
    EXPECT_FALSE(fsuipc_open(8192, &result));
    EXPECT_EQ(result, kFsuipcErrNoFs);
    EXPECT_FALSE(standin::fsuipc_is_open());
    uint32_t dest = 3;
    EXPECT_FALSE(fsuipc_read(0x02A0, 4, &dest, &result));
    EXPECT_EQ(result, kFsuipcErrNotOpen);
    EXPECT_FALSE(fsuipc_write(0x02A0, 4, &dest, &result));
    EXPECT_EQ(result, kFsuipcErrNotOpen);
    EXPECT_FALSE(fsuipc_process(&result));
    EXPECT_EQ(result, kFsuipcErrNotOpen);
    EXPECT_EQ(dest, 3u);
    fsuipc_close();  // closing a link that never opened only clears state
    EXPECT_FALSE(standin::fsuipc_is_open());
    standin::reset();
}

TEST(FsuipcLink, SecondOpenIsRefusedAndKeepsTheLinkAndQueue) {
    standin::reset();
    uint32_t result = 0;
    ASSERT_TRUE(fsuipc_open(8192, &result));
    uint32_t dest = 0;
    std::memcpy(standin::fsuipc_space() + 0x0264, "\x01\x00\x00\x00", 4);
    ASSERT_TRUE(fsuipc_read(0x0264, 4, &dest, &result));
    // Made with a read pending, so the exchange below can show that the refused open disturbed
    // neither link nor queue: dest still gets its 1.
    EXPECT_FALSE(fsuipc_open(8192, &result));
    EXPECT_EQ(result, kFsuipcErrOpen);
    EXPECT_TRUE(standin::fsuipc_is_open());
    ASSERT_TRUE(fsuipc_process(&result));
    EXPECT_EQ(dest, 1u);
    standin::reset();
}

TEST(FsuipcLink, CloseDropsTheQueueAndANewOpenStartsEmpty) {
    standin::reset();
    uint32_t result = 0;
    ASSERT_TRUE(fsuipc_open(8192, &result));
    uint32_t dest = 9;
    ASSERT_TRUE(fsuipc_read(0x0264, 4, &dest, &result));
    fsuipc_close();
    EXPECT_FALSE(standin::fsuipc_is_open());
    // Succeeds because the link was closed first. The earlier read is gone, so the next exchange
    // leaves dest at 9.
    ASSERT_TRUE(fsuipc_open(8192, &result));
    ASSERT_TRUE(fsuipc_process(&result));
    EXPECT_EQ(dest, 9u);
    EXPECT_TRUE(standin::fsuipc_log().empty());
    standin::reset();
    EXPECT_FALSE(standin::fsuipc_is_open());
}

}  // namespace

// The INS client against the INS's own side of the block: the layout both sides use, the INS's
// steering publication read back, either module creating the block first, and the requests taken
// by a unit (coupling a unit in NAV, which then drives the host's heading bug).
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

#include "aircraft/flight_instruments/ins_client.h"
#include "ins/computer/shared_block.h"
#include "tests/ins_modes/modes_fixture.h"

namespace {

using namespace modes_test;

// The client's offsets are the INS's record.
static_assert(jet::kInsBlockSize == kShmBlockSize && sizeof(InsSharedBlock) == jet::kInsBlockSize);
static_assert(jet::kInsAreaSize == kShmAreaSize && sizeof(SharedUnitArea) == jet::kInsAreaSize);
static_assert(jet::kInsUnitCount == kUnitCount);
static_assert(jet::kInsViewAccess == kShmViewAccess);
static_assert(jet::kInsLockFree == kShmLockFree && jet::kInsLockTaken == kShmLockTaken);
static_assert(offsetof(SharedUnitArea, ShmHeadingDriveRequest) == jet::kInsHeadingDriveRequest);
static_assert(offsetof(SharedUnitArea, ShmCoupleRequest) == jet::kInsCoupleRequest);
static_assert(offsetof(SharedUnitArea, ShmPresent) == jet::kInsPresent);
static_assert(offsetof(SharedUnitArea, ShmHeadingDrive) == jet::kInsHeadingDrive);
static_assert(offsetof(SharedUnitArea, ShmCoupled) == jet::kInsCoupled);
static_assert(offsetof(SharedUnitArea, ShmLockWord) == jet::kInsLockWord);
static_assert(offsetof(SharedUnitArea, ShmSteerValid) == jet::kInsSteerValid);
static_assert(offsetof(SharedUnitArea, ShmSteer) == jet::kInsSteer0);
static_assert(sizeof(SharedUnitArea::ShmSteer) == 8 * jet::kInsSteerCount);
static_assert(offsetof(InsSharedBlock, Areas[1]) == jet::kInsAreaSize);
static_assert(offsetof(InsSharedBlock, Areas[2]) == 2 * jet::kInsAreaSize);

TEST(InsClientLayout, TheNamesAreOneName) {
    EXPECT_STREQ(jet::kInsBlockName, kShmName);
}

class ClientAndWriter : public ModesTest {
protected:
    void SetUp() override {
        ModesTest::SetUp();
        jet::ins_client = {};
    }
    void TearDown() override {
        jet::ins_client = {};
        ModesTest::TearDown();
    }
    static int Events(uint32_t id) {
        int n = 0;
        for (const auto& e : fake_host::state().key_events) n += e.id == id ? 1 : 0;
        return n;
    }
};

TEST_F(ClientAndWriter, TheInsPublicationIsWhatTheClientCopies) {
    InsUnit& u = Unit(2);
    ShmSetPresent(2, 1);
    u.SteerValid = 5;
    const double published[5] = {271.5, 43.25, 12.0, -3.5, 1.75};
    for (int i = 0; i < 5; ++i) u.SteerValues[i] = published[i];
    ShmSetSteerValue(2, 1, 265.0);  // the leg's desired track, written outside the lock
    ShmPublishSteering(u);

    EXPECT_EQ(jet::ins_unit_present(1), 1);
    EXPECT_EQ(jet::ins_unit_present(0), 0);
    jet::SteerRecord r;
    ASSERT_EQ(jet::ins_read_steering(1, &r), 1);
    EXPECT_EQ(r.valid, 1u);
    EXPECT_EQ(r.steer[0], 271.5);  // bearing to the TO waypoint
    EXPECT_EQ(r.steer[1], 265.0);
    EXPECT_EQ(r.steer[2], 43.25);  // distance
    EXPECT_EQ(r.steer[3], 12.0);
    EXPECT_EQ(r.steer[4], -3.5);
    EXPECT_EQ(r.steer[5], 1.75);  // cross-track
    EXPECT_EQ(Read<uint32_t>(AreaOffset(2, kLockWord)), 0u) << "both sides left the lock free";
    EXPECT_EQ(Read<uint32_t>(AreaOffset(2, kClientCallback)), 0u) << "the client stores no callback";
}

TEST_F(ClientAndWriter, ABlockTheClientCreatedFirstIsTheOneTheInsFills) {
    Detach();  // the INS not loaded yet
    EXPECT_EQ(References(), 0u);
    EXPECT_EQ(jet::ins_unit_present(0), 0);
    EXPECT_EQ(References(), 2u);
    jet::ins_request_coupling(0, 1);  // into the zero block: nobody takes it
    EXPECT_EQ(Read<uint8_t>(AreaOffset(1, kCoupleRequest)), 1);

    Attach();  // the INS opens the same block and starts it afresh
    EXPECT_EQ(References(), 4u);
    EXPECT_EQ(Read<uint8_t>(AreaOffset(1, kCoupleRequest)), 0);
    ShmSetPresent(1, 1);
    EXPECT_EQ(jet::ins_unit_present(0), 1);

    Detach();  // the INS unloaded: the block stays with the client, showing no unit
    EXPECT_EQ(References(), 2u);
    EXPECT_EQ(jet::ins_unit_present(0), 0);
    EXPECT_EQ(Read<uint8_t>(AreaOffset(1, kHeadingDrive)), 1);
}

TEST_F(ClientAndWriter, RequestsReachTheUnitAndACoupledUnitDrivesTheHeadingBug) {
    InsUnit& u = AligningUnit(1, static_cast<int32_t>(kModeNav));
    KeyInPosition(u, kHomeLat, kHomeLon);
    for (int32_t figure : {8, 7, 6, 5}) StatusReaches(u, figure);
    ASSERT_EQ(u.OperatingMode, kModeNav);
    fake_host::state().vars[107] = 123.0;  // the host's bug is somewhere else
    Frame(u);
    fake_host::state().key_events.clear();

    // What the source selector posts when the INS becomes the source.
    jet::ins_request_steering(0, 1);
    jet::ins_request_coupling(0, 1);
    EXPECT_EQ(Read<uint8_t>(AreaOffset(1, kHeadingDriveRequest)), 0) << "the drive is on already";
    EXPECT_EQ(Read<uint8_t>(AreaOffset(1, kCoupleRequest)), 1);
    Frame(u);
    EXPECT_EQ(u.Coupled, 1u);
    EXPECT_EQ(Read<uint8_t>(AreaOffset(1, kCoupled)), 1);
    EXPECT_EQ(Read<uint8_t>(AreaOffset(1, kCoupleRequest)), 0) << "taken";
    EXPECT_GE(Events(66042), 1) << "the coupled unit sets the host's heading bug";

    // And when it stops being the source: the drive off and the unit uncoupled.
    jet::ins_request_steering(0, 0);
    jet::ins_request_coupling(0, 0);
    EXPECT_EQ(Read<uint8_t>(AreaOffset(1, kHeadingDriveRequest)), 1);
    EXPECT_EQ(Read<uint8_t>(AreaOffset(1, kCoupleRequest)), 1);
    Frame(u);
    EXPECT_EQ(u.Coupled, 0u);
    EXPECT_EQ(Read<uint8_t>(AreaOffset(1, kCoupled)), 0);
    EXPECT_EQ(Read<uint8_t>(AreaOffset(1, kHeadingDrive)), 0);
    fake_host::state().key_events.clear();
    fake_host::state().vars[107] = 45.0;
    Frame(u);
    EXPECT_EQ(Events(66042), 0);
}

TEST_F(ClientAndWriter, ACouplingRequestOutsideNavLeavesTheUnitUncoupled) {
    InsUnit& u = AligningUnit(1);
    jet::ins_request_coupling(0, 1);
    Frame(u);
    EXPECT_EQ(u.Coupled, 0u);
    EXPECT_EQ(Read<uint8_t>(AreaOffset(1, kCoupled)), 0);
    EXPECT_EQ(Read<uint8_t>(AreaOffset(1, kCoupleRequest)), 0) << "taken and refused";
}

TEST_F(ClientAndWriter, TheClientWaitsForTheWritersLockAndTheWriterForTheClients) {
    InsUnit& u = Unit(1);
    u.SteerValid = 1;
    u.SteerValues[0] = 90.0;
    // A client copy holding the lock word makes the writer give up this publication, not hang.
    Write<uint32_t>(AreaOffset(1, kLockWord), kShmLockTaken);
    ShmPublishSteering(u);
    EXPECT_EQ(shm_writer.LockGiveUps, 1u);
    jet::SteerRecord r;
    EXPECT_EQ(jet::ins_read_steering(0, &r), 0) << "nor does the client hang on it";
    Write<uint32_t>(AreaOffset(1, kLockWord), kShmLockFree);
    ShmPublishSteering(u);
    ASSERT_EQ(jet::ins_read_steering(0, &r), 1);
    EXPECT_EQ(r.valid, 1u);
    EXPECT_EQ(r.steer[0], 90.0);
}

}  // namespace

// Load and unload through the library entry, and the order of the work inside a unit frame.
#include "ins/computer/lifecycle.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "ins/computer/shared_block.h"
#include "ins/computer/unit.h"
#include "tests/ins/ins_fixture.h"

namespace {

using namespace ins_test;

// Drives load, unload, system start and stop, and the unit frame, and checks the module's own
// state afterwards. A test attaches the module first, since loading puts the records into their
// starting state, then writes unit fields by hand, runs one step and reads the same fields back.
// The unit records and the module state outlive an unload, so tests can still inspect them after
// detaching. The triple-mix tests attach in their set-up and start from three units in NAV.
class InsLifecycle : public InsCoreTest {};

TEST_F(InsLifecycle, LoadGivesIdsAndLeavesEverythingElseAtRest) {
    Attach();
    for (uint32_t id = 1; id <= 3; ++id) {
        EXPECT_EQ(Unit(id).UnitId, id);
        EXPECT_EQ(Unit(id).Present, 0u);
        EXPECT_EQ(Unit(id).OperatingMode, kModeOff);
    }
    EXPECT_EQ(ins_state.RunFlag, 0u);
    EXPECT_EQ(ins_state.MsuCount, 0u);
    // Valid ids run from 1 to 3; the neighbours on both sides give null.
    EXPECT_EQ(UnitById(0), nullptr);
    EXPECT_EQ(UnitById(4), nullptr);
}

TEST_F(InsLifecycle, ReloadStartsFromTheLoadTimeState) {
    Attach();
    Unit(2).Present = 1;
    Unit(2).BatteryVolts = 20.0;
    ins_state.RunFlag = 1;
    // The values set above live in memory that survives the unload, so it is the unload and load
    // together that must bring them back to their starting state.
    Detach();
    Attach();
    EXPECT_EQ(Unit(2).Present, 0u);
    EXPECT_EQ(Unit(2).BatteryVolts, 0.0);
    EXPECT_EQ(ins_state.RunFlag, 0u);
    EXPECT_EQ(Unit(2).UnitId, 2u);
}

// Open periods are added to the totals before the unit is cleared. Operating time is 50 + (4000 -
// 1000) = 3050 and NAV time is 4000 - 2500 = 1500.
TEST_F(InsLifecycle, UnloadClosesOperatingAndNavTimeAndClearsPresence) {
    Attach();
    InsUnit& u = Unit(1);
    u.Present = 1;
    u.CduSlotCounter = 2;
    u.Tick = 4000;
    u.PowerOnTick = 1000;
    u.OperatingTime = 50;
    u.NavTimePending = 1;
    u.NavEntryTick = 2500;
    InsUnit& idle = Unit(2);
    idle.Tick = 4000;
    // PowerOnTick is still 0 here, which means no open period. Counting from 0 would wrongly give
    // 4007.
    idle.OperatingTime = 7;  // no operating period open
    Detach();
    EXPECT_EQ(u.OperatingTime, 3050u);
    EXPECT_EQ(u.PowerOnTick, 0u);
    EXPECT_EQ(u.ElapsedNavTime, 1500u);
    EXPECT_EQ(u.NavTimePending, 0u);
    EXPECT_EQ(u.Present, 0u);
    EXPECT_EQ(u.CduSlotCounter, 0u);
    EXPECT_EQ(idle.OperatingTime, 7u);
}

TEST_F(InsLifecycle, UnloadWhileRunningStopsTheSystemAfterClosingTheBlock) {
    Attach();
    ins_state.RunFlag = 1;
    Detach();
    EXPECT_EQ(ins_state.RunFlag, 0u);
    const auto& sleeps = plat::standin::sleep_log();
    // The search accepts the 500 ms sleep anywhere in the log. It shows that the stop really ran,
    // as a cleared RunFlag alone could also come from a plain reset.
    EXPECT_NE(std::find(sleeps.begin(), sleeps.end(), 500u), sleeps.end());
    EXPECT_EQ(Block(), nullptr);
}

// RunFlag is 0 after loading, so the stop returns without its sleep.
TEST_F(InsLifecycle, SystemStopDoesNothingWhileStopped) {
    Attach();
    SystemStop();
    EXPECT_TRUE(plat::standin::sleep_log().empty());
}

TEST_F(InsLifecycle, SystemStartFillsTheColoursOnceAndRestoresIds) {
    Attach();
    // Wipes one id so that its return can only come from the start call.
    Unit(3).UnitId = 0;
    SystemStart(Unit(1));
    EXPECT_EQ(ins_state.DisplayColours[0], 15480u);
    EXPECT_EQ(ins_state.DisplayColours[1], 23210u);
    EXPECT_EQ(ins_state.DisplayColours[2], 36040u);
    EXPECT_EQ(ins_state.DisplayColours[3], 46335u);
    EXPECT_EQ(ins_state.DisplayColours[4], 0x50D2FFu);
    EXPECT_EQ(Unit(3).UnitId, 3u);

    // RunFlag is set by hand, and the odd colour value 1 would be overwritten if the second start
    // did its work again.
    ins_state.RunFlag = 1;
    ins_state.DisplayColours[0] = 1;
    SystemStart(Unit(2));
    EXPECT_EQ(ins_state.DisplayColours[0], 1u);  // already running: nothing
}

// The first close adds 160 - 100 = 60. The second finds no open period and must not count the same
// ticks twice.
TEST_F(InsLifecycle, OperatingPeriodOpensAndClosesOnTick) {
    Attach();
    InsUnit& u = Unit(1);
    u.Tick = 100;
    StartOperatingPeriod(u);
    EXPECT_EQ(u.PowerOnTick, 100u);
    u.Tick = 160;
    CloseOperatingPeriod(u);
    EXPECT_EQ(u.OperatingTime, 60u);
    CloseOperatingPeriod(u);
    EXPECT_EQ(u.OperatingTime, 60u);
}

TEST_F(InsLifecycle, UnitThatIsNotPresentIsNeverUpdated) {
    Attach();
    InsUnit& u = ComputingUnit(1);
    // Must follow ComputingUnit, which sets Present to 1. All else is ready for an update, so
    // presence alone holds it back.
    u.Present = 0;
    u.SteerValid = 1;
    u.SteerValues[0] = 90.0;
    SetByte(1, kHeadingDriveRequest, 1);
    UnitFrame(u);
    EXPECT_EQ(u.WallClock, 0u);
    EXPECT_EQ(Byte(1, kHeadingDriveRequest), 1);
    EXPECT_EQ(Read<uint32_t>(AreaOffset(1, kSteerValid)), 0u);
    EXPECT_EQ(Steer(1, 0), 0.0);
}

// Covers both sides of the limit: at tick 49 the heater still runs, at 50 it is done, so the
// comparison includes the end tick. Host variable 604 is given the same number as Tick before each
// frame.
TEST_F(InsLifecycle, StandbyUpdateWaitsForTheHeaterThenStepsUp) {
    Attach();
    InsUnit& u = ComputingUnit(1);
    u.KnobPosition = 3;
    u.HeaterEndTick = 50;
    fake_host::state().vars[604] = 49;
    u.Tick = 49;
    UnitFrame(u);
    EXPECT_EQ(u.HeaterDone, 0u);
    fake_host::state().vars[604] = 50;
    u.Tick = 50;
    UnitFrame(u);
    EXPECT_EQ(u.HeaterDone, 1u);
    EXPECT_EQ(u.HeaterEndTick, 0);
}

// The request is module-wide, and whichever present unit runs its frame first clears it.
TEST_F(InsLifecycle, HoldAllRequestIsClearedAtTheNextFrameOfAPresentUnit) {
    Attach();
    Unit(2).Present = 1;
    ins_state.HoldAllRequest = 1;
    UnitFrame(Unit(1));  // not present: no frame
    EXPECT_EQ(ins_state.HoldAllRequest, 1u);
    UnitFrame(Unit(2));
    EXPECT_EQ(ins_state.HoldAllRequest, 0u);
}

// Three units in NAV, all with their MSUs: unit 3's frame mixes, the others never do.
class InsTripleMixFrame : public InsCoreTest {
protected:
    // The base set-up must come first, because it installs the fake host and the simulator folder
    // that loading uses. The unit fields come after Attach, which would otherwise reset them.
    void SetUp() override {
        InsCoreTest::SetUp();
        Attach();
        // Engine 1 runs: no unit is short of power.
        fake_host::state().vars[267] = 2;
        fake_host::state().vars[566] = 1;
        ins_state.MsuCount = 3;
        // Units 2 and 3 are each off by 0.01 in one coordinate, so a mixed position differs from
        // the raw ones.
        const double raw[3][2] = {{45.0, 7.0}, {45.01, 7.0}, {45.0, 7.01}};
        for (uint32_t id = 1; id <= 3; ++id) {
            InsUnit& u = Unit(id);
            u.Present = 1;
            u.UnitActive = 1;  // active, but not computing: the frame's update leaves them alone
            u.PowerState = 1;
            u.BatteryVolts = 28.0;
            u.OperatingMode = kModeNav;
            u.StatusState = 7;  // Fake MI-4
            u.RawPosition[0] = raw[id - 1][0];
            u.RawPosition[1] = raw[id - 1][1];
        }
    }
};

TEST_F(InsTripleMixFrame, RunsOnlyInUnit3sFrame) {
    UnitFrame(Unit(1));
    UnitFrame(Unit(2));
    for (uint32_t id = 1; id <= 3; ++id) EXPECT_EQ(Unit(id).StatusState, 7u);
    UnitFrame(Unit(3));
    for (uint32_t id = 1; id <= 3; ++id) {
        EXPECT_EQ(Unit(id).StatusState, 8u) << id;
        // The mean of 45.0, 45.01 and 45.0 is about 45.0033, well inside the accepted 45.000 to
        // 45.006.
        EXPECT_NEAR(Unit(id).TripleMixPosition[0], 45.003, 0.003) << id;
        // The correction is the mix minus the unit's own raw position; with that mean, unit 2 gets
        // about 45.0033 - 45.01 = -0.0067.
        EXPECT_NEAR(Unit(id).CorrectionTarget[0], Unit(id).TripleMixPosition[0] - Unit(id).RawPosition[0],
                    1e-12);
    }
}

TEST_F(InsTripleMixFrame, SkippedWhileUnit1Or2HasAnUpdateFlag) {
    // One unit is flagged at a time: the first pass sets flags 4 and 0, the second 0 and 4. Since
    // a skipped mix leaves StatusState at 7, the second pass starts from the same conditions.
    for (uint32_t flagged : {1u, 2u}) {
        Unit(1).UpdateFlag = flagged == 1 ? 4 : 0;
        Unit(2).UpdateFlag = flagged == 2 ? 4 : 0;
        UnitFrame(Unit(3));
        for (uint32_t id = 1; id <= 3; ++id) EXPECT_EQ(Unit(id).StatusState, 7u) << flagged;
    }
}

}  // namespace

// Switching a unit on from OFF on the stand-in's moving counter: the random failures are drawn,
// not all due at once, and the status figure steps within the unit's periodic tasks.
#include <cstdint>
#include <set>

#include "ins/computer/navigation.h"
#include "ins/computer/positions.h"
#include "tests/ins_status/status_fixture.h"

namespace status_test {
namespace {

using SwitchOnDraws = StatusTest;

TEST_F(SwitchOnDraws, DrawsSpreadOverTheirRange) {
    std::set<uint32_t> seen;
    for (int i = 0; i < 100; ++i) {
        const uint32_t draw = RandomThousand();
        EXPECT_LT(draw, 1000u);
        seen.insert(draw);
    }
    EXPECT_GT(seen.size(), 50u);
}

TEST_F(SwitchOnDraws, AUnitSwitchedOnFromOffDoesNotGetAllItsFailuresAtOnce) {
    // Seeds of 0, as in a unit without a state file: with every draw 0 each failure would be due.
    int all_three = 0;
    int navigation_failures = 0;
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        InsUnit& u = Unit(1);
        u.KnobPosition = kKnobOff;
        ModeJump(u, kModeOff);
        u.RandomSeed1 = u.RandomSeed2 = u.RandomSeed3 = 0;
        SwitchOn(1, kKnobStby);
        EXPECT_EQ(u.OperatingMode, kModeStandby);
        navigation_failures += u.NavFailTick != 0 ? 1 : 0;
        all_three += u.NavFailTick != 0 && u.SteerOffsetTick != 0 && u.PositionFaultTick != 0 ? 1 : 0;
    }
    EXPECT_EQ(all_three, 0);
    EXPECT_LT(navigation_failures, 5);
}

TEST_F(SwitchOnDraws, AUnitBroughtToNavIsNotShutDown) {
    InsUnit& u = AligningUnit(1, kKnobNav);
    for (int s = 0; s < 200; ++s) Frame(u);
    EXPECT_NE(CodeKind(u, 1, 38), kCodeActive);
    EXPECT_EQ(u.ShutdownTick, 0u);
    EXPECT_NE(u.OperatingMode, kModeOff);
    EXPECT_NE(u.PowerState, -1);
}

TEST_F(SwitchOnDraws, ThePeriodicTasksStepTheStatusFigure) {
    InsUnit& u = SteppedUnit(1, kStatusAlign50, 5);
    const double before = u.StatusCounter;
    ++u.Tick;
    UnitPeriodicTasks(u);
    EXPECT_LT(u.StatusCounter, before);
    const double stepped = u.StatusCounter;
    UnitPeriodicTasks(u);
    EXPECT_EQ(u.StatusCounter, stepped) << "once per tick";
}

}  // namespace
}  // namespace status_test

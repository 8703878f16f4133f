// Guarded callbacks: real faults and raised exceptions inside each kind of callback.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "ins/computer/client_callbacks.h"
#include "ins/computer/shared_block.h"
#include "tests/ins_panels/panels_fixture.h"

namespace {

using namespace panels_test;

// Puts bad memory reads and raised exceptions inside the guarded wrappers for icons, strings,
// mouse clicks and gauges, and checks both what the wrapper returns and what it records. A
// recorded fault shows up in three units at once as a severe code, a lit warning and one step of
// each right-display counter, and it clears RunFlag. A test therefore takes RightCounters before
// the fault and hands that copy to ExpectFaultRecorded or ExpectNothingRecorded. The later tests
// cover held locks and faults that occur during the recording itself.
class GuardedCallbacks : public InsPanelsTest {
protected:
    void SetUp() override {
        InsPanelsTest::SetUp();
        ins_state.RunFlag = 1;
        // Distinct counters, so that a bump of every one is told apart from a reset.
        uint32_t n = 10;
        for (InsUnit& u : ins_state.Units) {
            for (uint32_t& c : u.RightDisplay.ChangeCount) c = n++;
        }
    }

    // The effects of one recorded fault, compared with the counters before it.
    void ExpectFaultRecorded(const std::vector<uint32_t>& counters_before) {
        for (uint32_t id = 1; id <= 3; ++id) {
            SCOPED_TRACE(id);
            EXPECT_EQ(CodeKind(Unit(id), 9, 0), kCodeSevere);
            EXPECT_EQ(Unit(id).ShownCategory, 9u);
            EXPECT_EQ(Unit(id).WarnLight, 1u);
        }
        std::vector<uint32_t> expected = counters_before;
        // Each counter must have moved by exactly one, so a counter that held 10 is expected at
        // 11; recording a single fault twice would fail here.
        for (uint32_t& c : expected) ++c;
        EXPECT_EQ(RightCounters(), expected);
        EXPECT_EQ(ins_state.RunFlag, 0u);
    }

    void ExpectNothingRecorded(const std::vector<uint32_t>& counters_before) {
        for (uint32_t id = 1; id <= 3; ++id) {
            SCOPED_TRACE(id);
            EXPECT_EQ(CodeKind(Unit(id), 9, 0), 0u);
            EXPECT_EQ(Unit(id).ShownCategory, 0u);
            EXPECT_EQ(Unit(id).WarnLight, 0u);
        }
        EXPECT_EQ(RightCounters(), counters_before);
        EXPECT_EQ(ins_state.RunFlag, 1u);
    }
};

TEST_F(GuardedCallbacks, BodiesThatRunToTheirEndReturnTheirResults) {
    EXPECT_EQ(GuardedIcon([](double& image) { image = 3; }), 3.0);
    // The image slot starts out as kNoImage, so a body that never assigns it returns that value.
    EXPECT_EQ(GuardedIcon([](double&) {}), kNoImage) << "an icon that chose nothing shows nothing";
    int64_t counter = 4;
    EXPECT_EQ(GuardedString(counter, [](int64_t& c) { ++c; }), 5.0);
    EXPECT_EQ(counter, 5);
    int clicks = 0;
    EXPECT_EQ(GuardedMouse([&] { ++clicks; }), 0);
    EXPECT_EQ(clicks, 1);
    int refreshes = 0;
    GuardedGauge([](bool& refresh) { refresh = true; }, [&] { ++refreshes; });
    // This body leaves its refresh flag alone, so the second callable is skipped and the count
    // stays at 1 after two calls.
    GuardedGauge([](bool&) {}, [&] { ++refreshes; });
    EXPECT_EQ(refreshes, 1) << "only a requested refresh is carried out";
    EXPECT_EQ(ins_state.RunFlag, 1u);
}

TEST_F(GuardedCallbacks, IconFaultBeforeChoosingReturnsNoImage) {
    const auto before = RightCounters();
    volatile int read = 0;
    const double image = GuardedIcon([&](double&) { read = ReadInvalidMemory(); });
    EXPECT_EQ(image, kNoImage);
    ExpectFaultRecorded(before);
}

TEST_F(GuardedCallbacks, IconFaultAfterChoosingReturnsTheImageChosenSoFar) {
    const auto before = RightCounters();
    volatile int read = 0;
    // The slot is kept outside the body, so the 2 written before the fault survives it. The
    // assignment of 4 is never reached.
    const double image = GuardedIcon([&](double& slot) {
        slot = 2;
        read = ReadInvalidMemory();
        slot = 4;
    });
    EXPECT_EQ(image, 2.0);
    ExpectFaultRecorded(before);
}

TEST_F(GuardedCallbacks, StringFaultReturnsTheCounterOfThePreviousCall) {
    int64_t drawn = 17;  // what the callback returned last time
    const auto before = RightCounters();
    volatile int read = 0;
    // The body works directly on the caller's counter. It faults before assigning 99, so the
    // wrapper returns the 17 still stored there.
    const double value = GuardedString(drawn, [&](int64_t& d) {
        read = ReadInvalidMemory();
        d = 99;
    });
    EXPECT_EQ(value, 17.0);
    EXPECT_EQ(drawn, 17);
    ExpectFaultRecorded(before);
}

TEST_F(GuardedCallbacks, MouseFaultReturnsZeroAndKeepsWhatWasChangedBeforeIt) {
    const auto before = RightCounters();
    volatile int read = 0;
    int changed = 0;
    const int32_t result = GuardedMouse([&] {
        changed = 1;
        read = ReadInvalidMemory();
        changed = 2;
    });
    // The return value is 0 with or without a fault, so the host cannot tell the two apart; what
    // the body did before the fault is not undone.
    EXPECT_EQ(result, 0);
    EXPECT_EQ(changed, 1);
    ExpectFaultRecorded(before);
}

TEST_F(GuardedCallbacks, GaugeFaultStillCarriesOutTheRefreshAskedForBeforeIt) {
    const auto before = RightCounters();
    volatile int read = 0;
    int refreshes = 0;
    GuardedGauge(
        [&](bool& refresh) {
            refresh = true;
            read = ReadInvalidMemory();
        },
        [&] { ++refreshes; });
    EXPECT_EQ(refreshes, 1);
    // Checked before the second fault below, which would raise the counters once more and no
    // longer match the copy.
    ExpectFaultRecorded(before);

    GuardedGauge([&](bool&) { read = ReadInvalidMemory(); }, [&] { ++refreshes; });
    EXPECT_EQ(refreshes, 1) << "no refresh that was not asked for";
}

TEST_F(GuardedCallbacks, ArithmeticFaultIsTreatedLikeAnAccessViolation) {
    const auto before = RightCounters();
    GuardedMouse([] { plat::raise_exception(plat::kExceptionIntDivideByZero); });
    ExpectFaultRecorded(before);
}

TEST_F(GuardedCallbacks, ControlCExitChangesNothingAndTheBodyGoesOn) {
    const auto before = RightCounters();
    int steps = 0;
    int64_t counter = 3;
    const double image = GuardedIcon([&](double& slot) {
        // The raise returns here, because the filter answers this code with ContinueExecution. The
        // statements after it run, and the image becomes 1.
        plat::raise_exception(plat::kExceptionControlCExit);
        slot = 1;
        ++steps;
    });
    const double text = GuardedString(counter, [&](int64_t& c) {
        plat::raise_exception(plat::kExceptionControlCExit);
        ++c;
        ++steps;
    });
    const int32_t click = GuardedMouse([&] {
        plat::raise_exception(plat::kExceptionControlCExit);
        ++steps;
    });
    GuardedGauge([&] {
        plat::raise_exception(plat::kExceptionControlCExit);
        ++steps;
    });
    EXPECT_EQ(image, 1.0);
    EXPECT_EQ(text, 4.0);
    EXPECT_EQ(click, 0);
    EXPECT_EQ(steps, 4);
    ExpectNothingRecorded(before);
}

TEST_F(GuardedCallbacks, FaultIsRecordedInEveryUnitWhetherItsGaugesArePlacedOrNot) {
    Unit(1).Present = 1;  // only unit 1 is on a panel
    const auto before = RightCounters();
    volatile int read = 0;
    // The wrapper is not told which unit the click belonged to, so units 2 and 3 get the code and
    // the counter step although they are not present.
    GuardedMouse([&] { read = ReadInvalidMemory(); });
    ExpectFaultRecorded(before);
}

TEST_F(GuardedCallbacks, RepeatedFaultRecordsAgainAndBumpsAgain) {
    const auto before = RightCounters();
    volatile int read = 0;
    GuardedMouse([&] { read = ReadInvalidMemory(); });
    GuardedMouse([&] { read = ReadInvalidMemory(); });
    std::vector<uint32_t> expected = before;
    // RunFlag is already 0 at the second fault, yet that one is recorded too and the counters move
    // by two in all. The code itself is not entered twice.
    for (uint32_t& c : expected) c += 2;
    EXPECT_EQ(RightCounters(), expected);
    EXPECT_EQ(ins_state.RunFlag, 0u);
    for (uint32_t id = 1; id <= 3; ++id) {
        EXPECT_EQ(CodeKind(Unit(id), 9, 0), kCodeSevere);
        EXPECT_EQ(Unit(id).Codes.Rows[9].Count, 1) << "the code is in the row once";
    }
}

TEST_F(GuardedCallbacks, FaultWhileHoldingASteeringLockFreesIt) {
    ASSERT_NE(shm_writer.ShmBase, nullptr);
    volatile int read = 0;
    GuardedGauge([&] {
        ASSERT_TRUE(ShmLock(2));
        // Leaves the body with unit 2's lock taken; the ShmUnlock below is never reached, so the
        // handler has to give the lock back.
        read = ReadInvalidMemory();
        ShmUnlock(2);
    });
    EXPECT_EQ(shm_writer.ShmBase->Areas[1].ShmLockWord, kShmLockFree);
    EXPECT_EQ(shm_writer.HeldLocks, 0u);
    EXPECT_EQ(ins_state.RunFlag, 0u);
    // A reader can take it again at once.
    EXPECT_TRUE(ShmLock(2));
    ShmUnlock(2);
}

TEST_F(GuardedCallbacks, LockTakenByTheReaderIsNotOursToFree) {
    ASSERT_NE(shm_writer.ShmBase, nullptr);
    // The word is written directly and not through ShmLock, so the module has no record of holding
    // it. Freeing it after a fault would take the lock away from the client in the middle of its
    // access.
    shm_writer.ShmBase->Areas[0].ShmLockWord = kShmLockTaken;  // the client holds it
    volatile int read = 0;
    GuardedMouse([&] { read = ReadInvalidMemory(); });
    EXPECT_EQ(shm_writer.ShmBase->Areas[0].ShmLockWord, kShmLockTaken);
}

// A client notification that faults while the fault is being recorded.
int client_calls = 0;
// Counts the call before the bad read, so the total holds even though the function never returns
// normally.
void FaultingClient(int32_t, int32_t, int32_t, int32_t) {
    ++client_calls;
    volatile int read = ReadInvalidMemory();
    (void)read;
}

TEST_F(GuardedCallbacks, FaultWhileRecordingAFaultDoesNotRecurseAndFinishesTheRecording) {
    ASSERT_NE(shm_writer.ShmBase, nullptr);
    const uint32_t id = ShmRegisterClientCallback(FaultingClient);
    ASSERT_NE(id, 0u);
    // The same callback goes into each unit's area, so recording one fault notifies it once per
    // unit, three times in all. Each of those calls faults, and the recording must still go on to
    // the next unit.
    for (SharedUnitArea& area : shm_writer.ShmBase->Areas) area.ShmClientCallback = id;
    client_calls = 0;
    const auto before = RightCounters();
    volatile int read = 0;
    EXPECT_EQ(GuardedMouse([&] { read = ReadInvalidMemory(); }), 0);
    ExpectFaultRecorded(before);
    // The handler's marker must be back at 0; if it stayed set, later faults would be taken for
    // nested ones and not recorded.
    EXPECT_EQ(callback_guard.InFaultHandler, 0u);
    EXPECT_EQ(client_calls, 3) << "each unit's recording reached the client once";
}

// A guarded callback reached from inside the recording (a client that calls back into the module).
int nested_results = 0;
void CallingBackClient(int32_t, int32_t, int32_t, int32_t) {
    volatile int read = 0;
    // Adds one for each nested click that returned 0 despite its fault.
    nested_results += GuardedMouse([&] { read = ReadInvalidMemory(); }) == 0 ? 1 : 0;
}

TEST_F(GuardedCallbacks, GuardedCallbackFaultingInsideTheRecordingIsNotRecordedAgain) {
    ASSERT_NE(shm_writer.ShmBase, nullptr);
    const uint32_t id = ShmRegisterClientCallback(CallingBackClient);
    for (SharedUnitArea& area : shm_writer.ShmBase->Areas) area.ShmClientCallback = id;
    nested_results = 0;
    const auto before = RightCounters();
    volatile int read = 0;
    // The outer fault notifies the client, whose own guarded click faults in turn. Recording that
    // one as well would notify the client again, without end.
    GuardedMouse([&] { read = ReadInvalidMemory(); });
    ExpectFaultRecorded(before);  // one bump, not one per nested fault
    EXPECT_EQ(nested_results, 3) << "each nested callback still returned its neutral value";
}

TEST(CallbackFaultFilter, DecidesFromTheCodeAlone) {
    struct Case {
        uint32_t code;
        plat::FaultDecision decision;
    };
    const Case cases[] = {
        {plat::kExceptionControlCExit, plat::FaultDecision::ContinueExecution},
        {plat::kExceptionAccessViolation, plat::FaultDecision::ExecuteHandler},
        {plat::kExceptionIllegalInstruction, plat::FaultDecision::ExecuteHandler},
        {plat::kExceptionIntDivideByZero, plat::FaultDecision::ExecuteHandler},
        {plat::kExceptionIntOverflow, plat::FaultDecision::ExecuteHandler},
        {0xE0000001, plat::FaultDecision::ExecuteHandler},
    };
    // This test has no fixture to set the flag, so it is set by hand to show that the filter
    // leaves it alone.
    ins_state.RunFlag = 1;
    for (const Case& c : cases) {
        // Only the control-C exit lets execution continue. The other codes go to the handler,
        // including one that has no named constant, so an unfamiliar exception counts as a fault.
        EXPECT_EQ(CallbackFaultFilter(c.code), c.decision) << std::hex << c.code;
    }
    EXPECT_EQ(ins_state.RunFlag, 1u) << "deciding changes nothing";
}

}  // namespace

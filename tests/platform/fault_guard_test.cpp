// The fault guard: real processor faults and raised exceptions reach the filter with their codes.
#include <gtest/gtest.h>
#include <pthread.h>

#include <csignal>
#include <vector>

#include "platform/platform.h"

namespace {

using namespace plat;

std::vector<uint32_t> seen_codes;

FaultDecision record_and_handle(uint32_t code) {
    seen_codes.push_back(code);
    return FaultDecision::ExecuteHandler;
}

// Control-C exit goes on, everything else abandons the body.
FaultDecision continue_on_control_c(uint32_t code) {
    seen_codes.push_back(code);
    return code == kExceptionControlCExit ? FaultDecision::ContinueExecution : FaultDecision::ExecuteHandler;
}

FaultDecision always_continue(uint32_t code) {
    seen_codes.push_back(code);
    return FaultDecision::ContinueExecution;
}

// The faults are made real: volatile operands, and no sanitizer check in front of them.
__attribute__((noinline, no_sanitize("undefined", "address"))) int read_null() {
    volatile int* volatile p = nullptr;
    return *p;
}

__attribute__((noinline, no_sanitize("undefined"))) int divide(int a, int b) {
    volatile int x = a;
    volatile int y = b;
    // Stored before it is returned: a caller that drops the result cannot let the compiler drop
    // the division with it.
    volatile int quotient = x / y;
    return quotient;
}

class FaultGuard : public ::testing::Test {
protected:
    void SetUp() override { seen_codes.clear(); }
};

TEST_F(FaultGuard, BodyThatRunsToItsEndReturnsTrue) {
    int steps = 0;
    EXPECT_TRUE(guarded([&] { ++steps; }, record_and_handle));
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(seen_codes.empty());
}

TEST_F(FaultGuard, NullPointerReadIsAnAccessViolation) {
    volatile int steps = 0;
    volatile int value = -1;
    const bool ran = guarded(
        [&] {
            steps = 1;
            value = read_null();
            steps = 2;
        },
        record_and_handle);
    EXPECT_FALSE(ran);
    EXPECT_EQ(steps, 1) << "work before the fault stays done, the rest is skipped";
    EXPECT_EQ(value, -1);
    EXPECT_EQ(seen_codes, std::vector<uint32_t>{kExceptionAccessViolation});
}

TEST_F(FaultGuard, IntegerDivisionByZeroIsReported) {
    volatile int value = -1;
    EXPECT_FALSE(guarded([&] { value = divide(7, 0); }, record_and_handle));
    EXPECT_EQ(value, -1);
    EXPECT_EQ(seen_codes, std::vector<uint32_t>{kExceptionIntDivideByZero});
}

TEST_F(FaultGuard, FaultsCanRepeatAndTheGuardStillWorks) {
    for (int i = 0; i < 100; ++i) {
        EXPECT_FALSE(guarded([] { read_null(); }, record_and_handle));
        EXPECT_FALSE(guarded([] { divide(1, 0); }, record_and_handle));
    }
    EXPECT_EQ(seen_codes.size(), 200u);
    EXPECT_TRUE(guarded([] {}, record_and_handle));
}

TEST_F(FaultGuard, RealFaultIsAbandonedEvenWhenTheFilterContinues) {
    EXPECT_FALSE(guarded([] { read_null(); }, always_continue));
    EXPECT_EQ(seen_codes, std::vector<uint32_t>{kExceptionAccessViolation});
}

TEST_F(FaultGuard, RaisedControlCExitResumesWhereItWasRaised) {
    volatile int steps = 0;
    EXPECT_TRUE(guarded(
        [&] {
            steps = 1;
            raise_exception(kExceptionControlCExit);
            steps = 2;
        },
        continue_on_control_c));
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(seen_codes, std::vector<uint32_t>{kExceptionControlCExit});
}

TEST_F(FaultGuard, RaisedCodeWithHandlerAbandonsTheBody) {
    volatile int steps = 0;
    EXPECT_FALSE(guarded(
        [&] {
            steps = 1;
            raise_exception(0xE0000001);
            steps = 2;
        },
        continue_on_control_c));
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(seen_codes, std::vector<uint32_t>{0xE0000001});
}

TEST_F(FaultGuard, RaiseOutsideAnyGuardIsIgnored) {
    raise_exception(0xE0000001);
    raise_exception(kExceptionControlCExit);
    EXPECT_TRUE(seen_codes.empty());
}

TEST_F(FaultGuard, NestedGuardsTakeTheirOwnFaults) {
    volatile int outer_steps = 0;
    volatile bool inner_ran = true;
    const bool outer_ran = guarded(
        [&] {
            outer_steps = 1;
            inner_ran = guarded([] { divide(3, 0); }, record_and_handle);
            outer_steps = 2;
            raise_exception(kExceptionControlCExit);  // the outer filter sees it
            outer_steps = 3;
            read_null();
            outer_steps = 4;
        },
        continue_on_control_c);
    EXPECT_FALSE(inner_ran);
    EXPECT_FALSE(outer_ran);
    EXPECT_EQ(outer_steps, 3);
    EXPECT_EQ(seen_codes, (std::vector<uint32_t>{kExceptionIntDivideByZero, kExceptionControlCExit,
                                                 kExceptionAccessViolation}));
    // Both guards are gone: a raise here is ignored.
    raise_exception(0xE0000002);
    EXPECT_EQ(seen_codes.size(), 3u);
}

// Faults with its own values in the registers a callee must keep (they live across the call).
__attribute__((noinline)) int fault_with_registers_in_use(int seed) {
    const int a = seed * 3;
    const int b = seed * 5;
    const int c = seed * 7;
    const int d = seed * 11;
    const int e = seed * 13;
    const int f = seed * 17;
    const int read = read_null();
    return a + b + c + d + e + f + read;
}

// The jump back from a fault restores only the frame and the stack: the guard has to give the
// caller back every register it keeps, whatever the abandoned body left in them.
TEST_F(FaultGuard, AbandonedBodyLeavesTheCallersValuesAsTheyWere) {
    for (int i = 1; i <= 20; ++i) {
        const int a = i * 2;
        const int b = i * 4;
        const int c = i * 6;
        const int d = i * 8;
        const int e = i * 10;
        const int f = i * 12;
        EXPECT_FALSE(guarded([i] { fault_with_registers_in_use(i + 1000); }, record_and_handle));
        EXPECT_EQ(a + b + c + d + e + f, i * 42);
        EXPECT_EQ(a * b - c * d + e * f, i * i * 80);
    }
}

bool filter_faulted = false;
FaultDecision faulting_filter(uint32_t code) {
    seen_codes.push_back(code);
    filter_faulted = true;
    read_null();
    return FaultDecision::ExecuteHandler;
}

TEST_F(FaultGuard, FaultInAFilterGoesToTheNextGuardOut) {
    volatile bool inner_ran = true;
    const bool outer_ran =
        guarded([&] { inner_ran = guarded([] { divide(1, 0); }, faulting_filter); }, record_and_handle);
    EXPECT_TRUE(filter_faulted);
    EXPECT_FALSE(outer_ran);
    EXPECT_TRUE(inner_ran) << "abandoned before the inner guard returned";
    EXPECT_EQ(seen_codes, (std::vector<uint32_t>{kExceptionIntDivideByZero, kExceptionAccessViolation}));
}

TEST_F(FaultGuard, GuardsOfEachThreadAreTheirOwn) {
    uint32_t other_code = 0;
    bool other_ran = true;
    pthread_t thread;
    struct Args {
        uint32_t* code;
        bool* ran;
    } args{&other_code, &other_ran};
    static thread_local uint32_t thread_code;
    auto body = [](void* p) -> void* {
        auto* a = static_cast<Args*>(p);
        *a->ran = guarded([] { read_null(); },
                          [](uint32_t code) {
                              thread_code = code;
                              return FaultDecision::ExecuteHandler;
                          });
        *a->code = thread_code;
        return nullptr;
    };
    ASSERT_EQ(pthread_create(&thread, nullptr, body, &args), 0);
    pthread_join(thread, nullptr);
    EXPECT_FALSE(other_ran);
    EXPECT_EQ(other_code, kExceptionAccessViolation);
    raise_exception(0xE0000003);  // no guard on this thread
    EXPECT_TRUE(seen_codes.empty());
}

#if !defined(__SANITIZE_ADDRESS__)
__attribute__((noinline)) int recurse(int depth) {
    volatile char frame[512];
    frame[0] = static_cast<char>(depth);
    if (depth == 1 << 30) return 0;  // never reached: the stack ends first
    return recurse(depth + 1) + frame[0];
}

// A stack overflow is caught on the alternate signal stack (a small thread stack keeps it quick).
TEST_F(FaultGuard, StackOverflowIsAnAccessViolation) {
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstacksize(&attr, 256 * 1024);
    static uint32_t overflow_code;
    static bool overflow_ran;
    overflow_code = 0;
    overflow_ran = true;
    pthread_t thread;
    auto body = [](void*) -> void* {
        overflow_ran = guarded([] { recurse(0); },
                               [](uint32_t code) {
                                   overflow_code = code;
                                   return FaultDecision::ExecuteHandler;
                               });
        return nullptr;
    };
    ASSERT_EQ(pthread_create(&thread, &attr, body, nullptr), 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attr);
    EXPECT_FALSE(overflow_ran);
    EXPECT_EQ(overflow_code, kExceptionAccessViolation);
}
#endif

// Outside any guard a fault is the normal crash.
TEST(FaultGuardDeathTest, FaultOutsideAGuardCrashes) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            guarded([] {}, record_and_handle);  // handlers installed
            read_null();
        },
        ::testing::KilledBySignal(SIGSEGV), "");
}

}  // namespace

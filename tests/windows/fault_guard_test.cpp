// The fault guard on the system's exceptions: real processor faults and raised exceptions reach
// the filter with their codes; the body is abandoned or continued as the filter decides.
#include <windows.h>

#include <stdexcept>

#include "platform/platform.h"
#include "tests/windows/check.h"

namespace {

struct FilterLog {
    uint32_t codes[8];
    int count;
};
FilterLog filter_log;

void note(uint32_t code) {
    if (filter_log.count < 8) filter_log.codes[filter_log.count] = code;
    ++filter_log.count;
}

// The INS convention: the control-C exit code goes on, everything else abandons the body.
plat::FaultDecision ins_filter(uint32_t code) {
    note(code);
    return code == plat::kExceptionControlCExit ? plat::FaultDecision::ContinueExecution
                                                : plat::FaultDecision::ExecuteHandler;
}

plat::FaultDecision always_continue(uint32_t code) {
    note(code);
    return plat::FaultDecision::ContinueExecution;
}

// Kept out of line and with their operands hidden so the compiler cannot see the faults coming
// (nor turn 1 / b into a comparison).
__attribute__((noinline)) void write_through(int* pointer) {
    asm volatile("" : "+r"(pointer));
    *pointer = 1;
}
__attribute__((noinline)) int divide(int a, int b) {
    asm volatile("" : "+r"(a), "+r"(b));
    return a / b;
}

__attribute__((noinline)) void fault_deep(int depth) {
    volatile char frame[256];
    frame[0] = static_cast<char>(depth);
    if (depth > 0) {
        fault_deep(depth - 1);
    } else {
        write_through(nullptr);
    }
    (void)frame[0];
}

}  // namespace

TEST(access_violation_reaches_the_filter_and_abandons_the_body) {
    filter_log = {};
    // Volatile: the compiler may otherwise drop a store that a later one overwrites, not knowing
    // that the call in between faults.
    volatile int reached = 0;
    const bool ended = plat::guarded(
        [&] {
            reached = 1;
            write_through(nullptr);
            reached = 2;
        },
        ins_filter);
    CHECK(!ended);
    CHECK_EQ(reached, 1);
    CHECK_EQ(filter_log.count, 1);
    CHECK_EQ(filter_log.codes[0], plat::kExceptionAccessViolation);
}

TEST(integer_division_by_zero_reaches_the_filter) {
    filter_log = {};
    volatile int result = 0;
    const bool ended = plat::guarded([&] { result = divide(1, 0); }, ins_filter);
    CHECK(!ended);
    CHECK_EQ(result, 0);
    CHECK_EQ(filter_log.count, 1);
    CHECK_EQ(filter_log.codes[0], plat::kExceptionIntDivideByZero);
}

TEST(raised_control_c_exit_is_resumed_where_raised) {
    filter_log = {};
    volatile int reached = 0;
    const bool ended = plat::guarded(
        [&] {
            reached = 1;
            plat::raise_exception(plat::kExceptionControlCExit);
            reached = 2;
        },
        ins_filter);
    CHECK(ended);
    CHECK_EQ(reached, 2);
    CHECK_EQ(filter_log.count, 1);
    CHECK_EQ(filter_log.codes[0], plat::kExceptionControlCExit);
}

TEST(raised_exception_with_execute_handler_abandons_the_body) {
    filter_log = {};
    volatile int reached = 0;
    const bool ended = plat::guarded(
        [&] {
            reached = 1;
            plat::raise_exception(plat::kExceptionIllegalInstruction);
            reached = 2;
        },
        ins_filter);
    CHECK(!ended);
    CHECK_EQ(reached, 1);
    CHECK_EQ(filter_log.codes[0], plat::kExceptionIllegalInstruction);
}

TEST(raise_outside_any_guard_is_ignored) {
    filter_log = {};
    plat::raise_exception(plat::kExceptionAccessViolation);
    CHECK_EQ(filter_log.count, 0);
}

// A processor fault cannot go on at the faulting instruction: the body is abandoned.
TEST(hardware_fault_with_continue_abandons_the_body) {
    filter_log = {};
    volatile int reached = 0;
    const bool ended = plat::guarded(
        [&] {
            write_through(nullptr);
            reached = 1;
        },
        always_continue);
    CHECK(!ended);
    CHECK_EQ(reached, 0);
    CHECK_EQ(filter_log.count, 1);
}

TEST(fault_deep_in_calls_returns_to_the_guard) {
    filter_log = {};
    for (int i = 0; i < 200; ++i) {
        CHECK(!plat::guarded([] { fault_deep(20); }, ins_filter));
    }
    CHECK_EQ(filter_log.count, 200);
    // The stack and the guard are as before: a plain body still runs to its end.
    volatile int reached = 0;
    CHECK(plat::guarded([&] { reached = 1; }, ins_filter));
    CHECK_EQ(reached, 1);
}

TEST(inner_guard_takes_the_fault_and_the_outer_one_stays) {
    filter_log = {};
    volatile int after_inner = 0;
    const bool outer_ended = plat::guarded(
        [&] {
            const bool inner_ended = plat::guarded([] { write_through(nullptr); }, ins_filter);
            after_inner = inner_ended ? 1 : 2;
            (void)divide(1, 0);
            after_inner = 3;
        },
        ins_filter);
    CHECK(!outer_ended);
    CHECK_EQ(after_inner, 2);
    CHECK_EQ(filter_log.count, 2);
    CHECK_EQ(filter_log.codes[0], plat::kExceptionAccessViolation);
    CHECK_EQ(filter_log.codes[1], plat::kExceptionIntDivideByZero);
}

// A fault inside the filter goes to the guard outside.
TEST(fault_in_a_filter_goes_to_the_outer_guard) {
    filter_log = {};
    const bool outer_ended = plat::guarded(
        [] {
            plat::guarded([] { (void)divide(1, 0); },
                          [](uint32_t code) {
                              note(code);
                              write_through(nullptr);
                              return plat::FaultDecision::ExecuteHandler;
                          });
        },
        ins_filter);
    CHECK(!outer_ended);
    CHECK_EQ(filter_log.count, 2);
    CHECK_EQ(filter_log.codes[0], plat::kExceptionIntDivideByZero);
    CHECK_EQ(filter_log.codes[1], plat::kExceptionAccessViolation);
}

TEST(guard_keeps_the_bodys_last_error) {
    plat::guarded([] { plat::set_last_error(1234); }, ins_filter);
    CHECK_EQ(plat::get_last_error(), 1234u);
    plat::guarded(
        [] {
            plat::set_last_error(4321);
            plat::raise_exception(plat::kExceptionControlCExit);
            CHECK_EQ(plat::get_last_error(), 4321u);
        },
        ins_filter);
}

TEST(language_exception_passes_through_the_guard) {
    filter_log = {};
    bool caught = false;
    try {
        plat::guarded([] { throw std::runtime_error("through"); }, ins_filter);
    } catch (const std::runtime_error&) {
        caught = true;
    }
    CHECK(caught);
    CHECK_EQ(filter_log.count, 0);
    // The guard was taken off: a raise now is outside any guard.
    plat::raise_exception(plat::kExceptionAccessViolation);
    CHECK_EQ(filter_log.count, 0);
}

TEST(guards_on_two_threads_are_independent) {
    static volatile LONG caught;
    caught = 0;
    check::run_threads(2, [] {
        for (int i = 0; i < 100; ++i) {
            if (!plat::guarded([] { write_through(nullptr); },
                               [](uint32_t) { return plat::FaultDecision::ExecuteHandler; })) {
                InterlockedIncrement(&caught);
            }
        }
    });
    CHECK_EQ(caught, 200);
}

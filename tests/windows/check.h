// A small self-checking test runner for the Windows programs run under Wine: each TEST registers
// itself, CHECKs count failures, and main prints "N passed, N failed".
#pragma once

#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace check {

// Links the tests of a program into one list during static initialization and runs them later in
// that order, without allocating. A TEST record passes through add() before main starts, and
// run_all() then walks the list, setting the shared failure count to zero before each body and
// reading it afterwards. A failed check prints and counts but does not leave the test, so the
// lines after it still run.
struct Test {
    const char* name;
    void (*run)();
    Test* next;
};

struct Registry {
    Test* first = nullptr;
    Test* last = nullptr;
    int failures_in_test = 0;
};

// The local static in an inline function gives all source files one registry, ready on first use,
// so a TEST in any file can register before main.
inline Registry& registry() {
    static Registry r;
    return r;
}

// Appends at the tail, so tests of one file run in the order they are written. The return value
// only gives the TEST macro something to initialize.
inline bool add(Test* t) {
    Registry& r = registry();
    if (r.last) {
        r.last->next = t;
    } else {
        r.first = t;
    }
    r.last = t;
    return true;
}

inline void fail(const char* file, int line, const char* what) {
    std::printf("  %s:%d: check failed: %s\n", file, line, what);
    ++registry().failures_in_test;
}

inline void fail_u64(const char* file, int line, const char* what, uint64_t got, uint64_t want) {
    std::printf("  %s:%d: check failed: %s (got 0x%llx, want 0x%llx)\n", file, line, what,
                static_cast<unsigned long long>(got), static_cast<unsigned long long>(want));
    ++registry().failures_in_test;
}

// Runs `body` on `count` new threads at once and waits for all of them.
inline void run_threads(int count, void (*body)()) {
    HANDLE threads[MAXIMUM_WAIT_OBJECTS];
    // WaitForMultipleObjects takes at most MAXIMUM_WAIT_OBJECTS handles, so a larger count is cut
    // to that number.
    if (count > MAXIMUM_WAIT_OBJECTS) count = MAXIMUM_WAIT_OBJECTS;
    for (int i = 0; i < count; ++i) {
        threads[i] = CreateThread(
            nullptr, 0, [](void* b) __attribute__((stdcall))->DWORD {
                reinterpret_cast<void (*)()>(b)();
                return 0;
            },
            reinterpret_cast<void*>(body), 0, nullptr);
    }
    // Waiting for all threads before returning lets the caller read what the bodies counted
    // without further locking.
    WaitForMultipleObjects(static_cast<DWORD>(count), threads, TRUE, INFINITE);
    for (int i = 0; i < count; ++i) CloseHandle(threads[i]);
}

// Runs every registered test (or those whose name contains `filter`); returns the exit code.
inline int run_all(const char* filter) {
    int passed = 0;
    int failed = 0;
    for (Test* t = registry().first; t; t = t->next) {
        if (filter && !std::strstr(t->name, filter)) continue;
        registry().failures_in_test = 0;
        t->run();
        const bool ok = registry().failures_in_test == 0;
        std::printf("[%s] %s\n", ok ? "  OK  " : "FAILED", t->name);
        std::fflush(stdout);
        (ok ? passed : failed)++;
    }
    std::printf("%d passed, %d failed\n", passed, failed);
    // A run in which nothing passed also returns 1, so a filter that matches no test cannot look
    // like success.
    return failed == 0 && passed > 0 ? 0 : 1;
}

}  // namespace check

// The record is defined above the bool whose initializer registers it. The name becomes part of
// three identifiers, so it must be unique within its source file.
#define TEST(name)                                                          \
    static void test_##name();                                              \
    static check::Test test_record_##name = {#name, &test_##name, nullptr}; \
    static const bool test_added_##name = check::add(&test_record_##name);  \
    static void test_##name()

#define CHECK(cond)                                          \
    do {                                                     \
        if (!(cond)) check::fail(__FILE__, __LINE__, #cond); \
    } while (0)

// Each argument is evaluated once and compared in its own type; the casts serve only the printout.
// Pointers do not convert this way and go through CHECK.
#define CHECK_EQ(a, b)                                                                         \
    do {                                                                                       \
        const auto check_a_ = (a);                                                             \
        const auto check_b_ = (b);                                                             \
        if (!(check_a_ == check_b_))                                                           \
            check::fail_u64(__FILE__, __LINE__, #a " == " #b, static_cast<uint64_t>(check_a_), \
                            static_cast<uint64_t>(check_b_));                                  \
    } while (0)

// A null first argument is a failure and prints as (null), while the second must not be null. Only
// pointers are kept, so the strings must outlive the statement.
#define CHECK_STR(a, b)                                                                               \
    do {                                                                                              \
        const char* check_a_ = (a);                                                                   \
        const char* check_b_ = (b);                                                                   \
        if (check_a_ == nullptr || std::strcmp(check_a_, check_b_) != 0) {                            \
            std::printf("  %s:%d: check failed: %s == \"%s\" (got \"%s\")\n", __FILE__, __LINE__, #a, \
                        check_b_, check_a_ ? check_a_ : "(null)");                                    \
            ++check::registry().failures_in_test;                                                     \
        }                                                                                             \
    } while (0)

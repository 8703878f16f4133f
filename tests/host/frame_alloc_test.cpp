// Nothing on the frame path allocates or calls the system: frames, key events, lookups and mouse
// events with gauges placed run without one call to operator new, malloc, calloc or realloc once
// the gauges are in place, and the full cockpit (every gauge of every module, the three units in
// NAV, flying) flies its frames without one system call.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "bench/full_cockpit.h"
#include "host/host.h"
#include "platform/standin.h"
#include "tests/host/probe.h"

#if defined(__x86_64__) && defined(__linux__)
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <ucontext.h>

#include <csignal>
#include <cstddef>
#define DECK_COUNTS_SYSTEM_CALLS 1
#endif

#if defined(__SANITIZE_ADDRESS__)
#define DECK_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DECK_SANITIZED 1
#endif
#endif

namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

void count_one() {
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace

// The replacement pair below is malloc/free on purpose; GCC's inliner misreads it as a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    count_one();
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

// The C allocator of the whole process (modules and platform included) is counted too, except
// under the address sanitizer, which keeps its own.
#if !defined(DECK_SANITIZED) && defined(__GLIBC__)
extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void* malloc(size_t size) {
    count_one();
    return __libc_malloc(size);
}
void* calloc(size_t count, size_t size) {
    count_one();
    return __libc_calloc(count, size);
}
void* realloc(void* p, size_t size) {
    count_one();
    return __libc_realloc(p, size);
}
}
#endif

namespace {

TEST(HostFramePath, FramesEventsAndMouseDoNotAllocate) {
    host::reset();
    const int m = host::load_module("hostprobe");
    ASSERT_GE(m, 0) << host::last_error();
    const int p = host::place_gauge(1, "hostprobe!Probe");
    ASSERT_GE(host::place_gauge(2, "hostprobe!Second"), 0);
    host::open_window(1);
    host::open_window(2);
    host::set_kinematics(true);
    host::set_var(551, 100);
    host::run_frames(20);
    host::send_key_event(66241, 0);
    host::mouse(p, 3, gauge::kMouseWheelUp);
    allocations = 0;
    counting = true;
    for (int i = 0; i < 2000; ++i) {
        host::frame();
        host::send_key_event(66042, static_cast<uint32_t>(i));  // handler, reaction, log
        host::mouse(p, 1, gauge::kMouseRightSingle);
        host::mouse(p, 3, gauge::kMouseWheelUp);  // panel window toggle
        host::mouse_point(p, {55, 55}, gauge::kMouseLeftSingle);
    }
    counting = false;
    EXPECT_EQ(allocations.load(), 0);
    EXPECT_EQ(host::frame_count(), 2020u);
    host::reset();
}

// Long enough for every periodic task of the systems gauge and the units (the ten-second cycle, a
// minute's counts, the FSUIPC log filling up) to come round more than once.
constexpr uint32_t kCockpitFrames = 18 * 180;

class FullCockpit : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        std::string error;
        // Each test in a simulator folder of its own: ctest runs them side by side.
        const std::string root = std::string(DECK_SIM_ROOT) + "/" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
        ASSERT_TRUE(bench::fly_full_cockpit(GetParam(), root, &error)) << error;
        plat::standin::set_fsuipc_logging(true);  // as scripts and tests have it
        host::run_frames(18);
    }
    void TearDown() override { host::reset(); }
};

#if !defined(DECK_SANITIZED) && defined(__GLIBC__)
TEST(AllocationCount, SeesTheCAllocator) {
    allocations = 0;
    counting = true;
    void* volatile a = std::malloc(16);
    void* volatile b = std::calloc(2, 8);
    void* volatile c = std::realloc(a, 64);
    counting = false;
    std::free(b);
    std::free(c);
    EXPECT_EQ(allocations.load(), 3);
}
#endif

TEST_P(FullCockpit, FramesDoNotAllocate) {
    allocations = 0;
    counting = true;
    host::run_frames(kCockpitFrames);
    counting = false;
    EXPECT_EQ(allocations.load(), 0);
}

#if defined(DECK_COUNTS_SYSTEM_CALLS)

// System calls are counted in a child process that has put itself under a seccomp filter: every
// system call but the one instruction below (and the return from a signal) traps; the trap counts
// it while counting is on and makes it from that instruction.
extern "C" long deck_raw_syscall(long number, long a1, long a2, long a3, long a4, long a5, long a6);
extern "C" char deck_raw_syscall_return[];
asm(R"(
    .text
    .globl deck_raw_syscall
    .type deck_raw_syscall, @function
deck_raw_syscall:
    movq %rdi, %rax
    movq %rsi, %rdi
    movq %rdx, %rsi
    movq %rcx, %rdx
    movq %r8, %r10
    movq %r9, %r8
    movq 8(%rsp), %r9
    syscall
    .globl deck_raw_syscall_return
deck_raw_syscall_return:
    ret
)");

volatile sig_atomic_t counting_calls = 0;
volatile long system_calls = 0;

void on_trapped_call(int, siginfo_t* info, void* context) {
    auto* uc = static_cast<ucontext_t*>(context);
    greg_t* r = uc->uc_mcontext.gregs;
    if (counting_calls) system_calls = system_calls + 1;
    r[REG_RAX] = deck_raw_syscall(info->si_syscall, r[REG_RDI], r[REG_RSI], r[REG_RDX], r[REG_R10], r[REG_R8],
                                  r[REG_R9]);
}

bool trap_system_calls() {
    struct sigaction action {};
    action.sa_sigaction = on_trapped_call;
    action.sa_flags = SA_SIGINFO | SA_NODEFER;
    if (sigaction(SIGSYS, &action, nullptr) != 0) return false;
    const auto ip = reinterpret_cast<uint64_t>(deck_raw_syscall_return);
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_rt_sigreturn, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, instruction_pointer)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<uint32_t>(ip), 0, 3),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, instruction_pointer) + 4),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<uint32_t>(ip >> 32), 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_TRAP),
    };
    sock_fprog program{static_cast<unsigned short>(sizeof filter / sizeof filter[0]), filter};
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

// The count sees a call made outside the C library's wrappers too.
TEST(SystemCallCount, SeesOneCall) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (!trap_system_calls()) _exit(100);
        counting_calls = 1;
        syscall(SYS_getppid);
        counting_calls = 0;
        _exit(static_cast<int>(system_calls));
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
}

TEST_P(FullCockpit, FramesMakeNoSystemCall) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (!trap_system_calls()) _exit(100);
        counting_calls = 1;
        host::run_frames(kCockpitFrames);
        counting_calls = 0;
        _exit(system_calls > 99 ? 99 : static_cast<int>(system_calls));
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the child ended by signal " << WTERMSIG(status);
    ASSERT_NE(WEXITSTATUS(status), 100) << "no seccomp filter here";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "system calls in " << kCockpitFrames << " frames (99: 99 or more)";
}

#endif

INSTANTIATE_TEST_SUITE_P(Builds, FullCockpit, ::testing::Values("inscx", "ins"));

}  // namespace

// The fault guard: processor faults and raised exceptions inside a guarded call reach its filter
// and abandon the rest of the body.
//
// How it works: SIGSEGV, SIGBUS, SIGFPE and SIGILL handlers are installed once, on an alternate
// signal stack (set up once per thread, so a stack overflow is caught too). The active guards form
// a stack, each holding the context to come back to: on x86-64 the registers a callee keeps, the
// caller's stack and the return address, saved without a call into the system; under the address
// sanitizer a jump buffer that does not save the signal mask. The handlers run with SA_NODEFER,
// so the mask never changes and no guarded call costs a syscall.
//
// The gauge callbacks all run on the host's one gauge thread, so the guard stack is a plain
// variable that the first thread to take a guard (the gauge thread) keeps: a guarded call there
// costs one saved context and one pointer push, and plat::guarded (platform.h) takes it inline in
// the caller's module, without a call into this library. Any other thread keeps its guards on a stack of
// its own (a thread-local one, the slow way), so guards on several threads at once each still see
// only their own faults. A thread started after the owner ended may be given the owner's id; it
// then takes the shared stack too but has no alternate stack, so only its stack overflows are
// not caught.
//
// Limits, which the guarded code has to live with:
// - A fault abandons the body like a jump: destructors of the abandoned frames do not run, and
//   anything the body held (a lock, a half-made allocation, a half-written structure) stays as
//   it was. Code that can fault must not hold such things.
// - The filter of a real fault runs in signal context, on the alternate stack: it should only
//   look at the code and set plain variables.
// - A real fault cannot resume: a filter's ContinueExecution for one is taken as ExecuteHandler.
//   Only raise_exception returns to its caller when the filter continues.
// - The filter runs with its own guard already taken off the stack, so a fault in the filter
//   goes to the next guard out.
// - A fault outside any guard, or a signal sent by another process or thread, is not handled:
//   the previous action comes back and the signal is delivered again (the normal crash).
// - INT_MIN / -1 is reported by the processor as a division fault, so it arrives as
//   kExceptionIntDivideByZero.
#include <setjmp.h>
#include <signal.h>

#include <cstdlib>

#include "platform/platform.h"

namespace plat {

#if defined(PLAT_GUARD_INLINE)
// The gauge thread's guard stack, shared with the header's fast path.
guard_internal::Guard* guard_internal::shared_innermost = nullptr;
uintptr_t guard_internal::shared_owner = 0;
#endif

namespace {

constexpr uint32_t kExceptionFloatDivideByZero = 0xC000008E;
constexpr uint32_t kExceptionFloatInexactResult = 0xC000008F;
constexpr uint32_t kExceptionFloatInvalidOperation = 0xC0000090;
constexpr uint32_t kExceptionFloatOverflow = 0xC0000091;
constexpr uint32_t kExceptionFloatUnderflow = 0xC0000093;
constexpr size_t kAltStackBytes = 64 * 1024;

// The saved context: on x86-64 the header's own (guard_enter saves it, guard_resume below puts
// it back), or under the address sanitizer, whose bookkeeping follows only the library's jumps,
// a sigjmp_buf without the signal mask. The header decides which (PLAT_GUARD_INLINE), so that
// its own fast path and this file agree.
#if defined(PLAT_GUARD_INLINE)
using guard_internal::Guard;
using guard_internal::shared_innermost;
using guard_internal::shared_owner;

// Comes back from a fault to the caller of guard_enter as from a call that returned false: the
// registers a callee keeps, the caller's stack, then the jump to the return address.
extern "C" [[noreturn]] void plat_guard_resume(const Guard* guard);
asm(R"(
    .text
    .globl plat_guard_resume
    .hidden plat_guard_resume
    .type plat_guard_resume,@function
plat_guard_resume:
    .cfi_startproc
    movq 0(%rdi), %rbx
    movq 8(%rdi), %rbp
    movq 16(%rdi), %r12
    movq 24(%rdi), %r13
    movq 32(%rdi), %r14
    movq 40(%rdi), %r15
    movq 48(%rdi), %rsp
    xorl %eax, %eax
    jmpq *56(%rdi)
    .cfi_endproc
    .size plat_guard_resume, .-plat_guard_resume
)");
#define DECK_GUARD_JUMP(guard) plat_guard_resume(guard)
#else
struct Guard {
    sigjmp_buf env;
    FaultFilter filter;
    Guard* outer;
};
#define DECK_GUARD_JUMP(guard) siglongjmp((guard)->env, 1)
Guard* shared_innermost = nullptr;
uintptr_t shared_owner = 0;
#endif

// The shared stack and the thread that owns it (0: none yet) are above; the guards of other
// threads are here.
thread_local Guard* own_innermost = nullptr;

// The thread's own pointer (what pthread_self returns), read from its register without a call.
uintptr_t this_thread() {
    return reinterpret_cast<uintptr_t>(__builtin_thread_pointer());
}

// The innermost guard of the calling thread, and where it is kept: the owner's guards are all on
// the shared stack, once its filter has taken the last one off only its own (empty) stack is left.
Guard** innermost_slot() {
    if (__atomic_load_n(&shared_owner, __ATOMIC_RELAXED) == this_thread() && shared_innermost != nullptr)
        return &shared_innermost;
    return &own_innermost;
}

constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL};
struct sigaction previous_actions[sizeof kSignals / sizeof kSignals[0]];

uint32_t code_of(int sig, int si_code) {
    switch (sig) {
        case SIGFPE:
            switch (si_code) {
                case FPE_INTDIV:
                    return kExceptionIntDivideByZero;
                case FPE_INTOVF:
                    return kExceptionIntOverflow;
                case FPE_FLTDIV:
                    return kExceptionFloatDivideByZero;
                case FPE_FLTOVF:
                    return kExceptionFloatOverflow;
                case FPE_FLTUND:
                    return kExceptionFloatUnderflow;
                case FPE_FLTRES:
                    return kExceptionFloatInexactResult;
                default:
                    return kExceptionFloatInvalidOperation;
            }
        case SIGILL:
            return kExceptionIllegalInstruction;
        default:
            return kExceptionAccessViolation;
    }
}

void restore_previous(int sig) {
    for (size_t i = 0; i < sizeof kSignals / sizeof kSignals[0]; ++i) {
        if (kSignals[i] == sig) sigaction(sig, &previous_actions[i], nullptr);
    }
}

void on_fault(int sig, siginfo_t* info, void* /*context*/) {
    Guard** slot = innermost_slot();
    Guard* g = *slot;
    const bool sent = info == nullptr || info->si_code <= 0;
    if (g == nullptr || sent) {
        // Returning re-runs the faulting instruction under the previous action; a sent signal
        // has no instruction to re-run, so it is sent again.
        restore_previous(sig);
        if (sent) raise(sig);
        return;
    }
    *slot = g->outer;
    if (g->filter) g->filter(code_of(sig, info->si_code));
    DECK_GUARD_JUMP(g);
}

bool install_handlers() {
    struct sigaction action {};
    action.sa_sigaction = on_fault;
    action.sa_flags = SA_SIGINFO | SA_NODEFER | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (size_t i = 0; i < sizeof kSignals / sizeof kSignals[0]; ++i) {
        sigaction(kSignals[i], &action, &previous_actions[i]);
    }
    return true;
}

// The thread's alternate signal stack, made the first time the thread takes a guard (unless the
// thread has one already) and given back when the thread ends.
struct AltStack {
    void* memory = nullptr;
    ~AltStack() {
        if (memory == nullptr) return;
        stack_t off{};
        off.ss_flags = SS_DISABLE;
        sigaltstack(&off, nullptr);
        std::free(memory);
    }
};
thread_local bool alt_stack_checked = false;
thread_local AltStack alt_stack;

void ensure_alt_stack() {
    alt_stack_checked = true;
    stack_t current{};
    if (sigaltstack(nullptr, &current) == 0 && !(current.ss_flags & SS_DISABLE)) return;
    void* memory = std::malloc(kAltStackBytes);
    if (memory == nullptr) return;
    stack_t st{};
    st.ss_sp = memory;
    st.ss_size = kAltStackBytes;
    if (sigaltstack(&st, nullptr) == 0) {
        alt_stack.memory = memory;
    } else {
        std::free(memory);
    }
}

// A guard taken on a thread that does not own the shared stack: the handlers go in at the very
// first guard, the first thread claims the shared stack, and each thread gets its alternate stack.
__attribute__((noinline)) Guard** first_or_other_thread(uintptr_t self) {
    static const bool installed = install_handlers();
    (void)installed;
    Guard** slot = &shared_innermost;
    uintptr_t none = 0;
    if (!__atomic_compare_exchange_n(&shared_owner, &none, self, false, __ATOMIC_ACQUIRE, __ATOMIC_RELAXED))
        slot = &own_innermost;
    if (!alt_stack_checked) ensure_alt_stack();
    return slot;
}

}  // namespace

bool guarded_call(void (*body)(void* context), void* context, FaultFilter filter) {
    const uintptr_t self = this_thread();
    Guard** slot = __atomic_load_n(&shared_owner, __ATOMIC_RELAXED) == self ? &shared_innermost
                                                                            : first_or_other_thread(self);
    Guard guard;
    guard.filter = filter;
    guard.outer = *slot;
    *slot = &guard;
#if defined(PLAT_GUARD_INLINE)
    struct Call {
        void (*body)(void*);
        void* context;
    } call{body, context};
    bool (*run)(void*) = [](void* c) {
        const Call* k = static_cast<const Call*>(c);
        k->body(k->context);
        return true;
    };
    bool ran;
    try {
        ran = guard_internal::plat_guard_enter(&guard, run, &call);
    } catch (...) {
        *slot = guard.outer;
        throw;
    }
    // After a fault the handler or raise_exception has already taken it off: the same store.
    *slot = guard.outer;
    return ran;
#else
    if (sigsetjmp(guard.env, 0) != 0) {
        // The handler or raise_exception already took this guard off the stack.
        return false;
    }
    try {
        body(context);
    } catch (...) {
        *slot = guard.outer;
        throw;
    }
    *slot = guard.outer;
    return true;
#endif
}

void raise_exception(uint32_t code) {
    Guard** slot = innermost_slot();
    Guard* g = *slot;
    if (g == nullptr) return;
    *slot = g->outer;
    const FaultDecision decision = g->filter ? g->filter(code) : FaultDecision::ExecuteHandler;
    if (decision == FaultDecision::ContinueExecution) {
        *slot = g;
        return;
    }
    DECK_GUARD_JUMP(g);
}

}  // namespace plat

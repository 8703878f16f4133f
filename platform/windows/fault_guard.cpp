// The fault guard on the system's structured exceptions: a vectored exception handler hands the
// code to the guard's filter and either continues at the point of a raised exception or sends
// the thread back to the guard, which returns as if the body had ended early.
//
// How the jump back works: the handler does not jump out of the exception dispatcher itself. It
// points the faulting thread's context at `abandon_body` and lets the system continue; the
// thread then leaves the dispatcher normally and `abandon_body` longjmps to the setjmp of the
// guard, on the faulting thread, like any longjmp out of deeper calls.
//
// Limits (the compiler has no __try, so the handler is vectored rather than frame-based):
//   - the handler runs before any frame-based handler inside the body, so code that the body
//     calls and that catches its own faults (IsBadReadPtr and the like) is cut short there;
//   - objects with destructors that live on the stack between the guard and the fault are not
//     destroyed when the body is abandoned (guarded bodies keep to plain data);
//   - a hardware fault cannot be continued (the instruction would fault again), so a filter that
//     answers ContinueExecution for one abandons the body instead;
//   - stack overflow and exceptions below error severity (breakpoints, guard pages, debugger
//     messages) and those with the customer bit (other languages' exceptions) are passed on;
//   - each module holds its own copy of this code and its own handler; a guard sees only the
//     faults of its own module's guarded calls on the same thread.
#include <csetjmp>

#include "platform/platform.h"
#include "platform/windows/internal.h"

namespace plat {
namespace {

constexpr DWORD kSeverityMask = 0xF0000000;
constexpr DWORD kErrorSeverity = 0xC0000000;
constexpr DWORD kStackOverflow = 0xC00000FD;

struct GuardFrame {
    jmp_buf resume;
    FaultFilter filter;
    GuardFrame* outer;
    uint32_t raised_code;  // while `raising`: the code raise_exception is raising
    bool raising;
    bool filtering;  // the filter is running: a fault inside it goes to the guards outside
};

struct GuardState {
    INIT_ONCE once = INIT_ONCE_STATIC_INIT;
    DWORD slot = TLS_OUT_OF_INDEXES;
    void* handler = nullptr;
};
GuardState guard_state;

// The gauge callbacks all run on the host's one gauge thread: the first thread to take a guard
// keeps its guards on a plain stack, so a guarded call there costs one saved context and one
// pointer push. Other threads keep theirs in a thread-local slot, the slow way.
GuardFrame* shared_innermost = nullptr;
volatile LONG shared_owner = 0;  // thread id; 0 while no thread has taken a guard

bool on_shared_stack() {
    return static_cast<DWORD>(shared_owner) == GetCurrentThreadId();
}

// TlsGetValue clears the thread's last error, which belongs to the guarded body.
GuardFrame* innermost() {
    if (on_shared_stack()) return shared_innermost;
    if (guard_state.slot == TLS_OUT_OF_INDEXES) return nullptr;
    const DWORD error = GetLastError();
    auto* frame = static_cast<GuardFrame*>(TlsGetValue(guard_state.slot));
    SetLastError(error);
    return frame;
}

void set_innermost(GuardFrame* frame) {
    if (on_shared_stack()) {
        shared_innermost = frame;
        return;
    }
    const DWORD error = GetLastError();
    TlsSetValue(guard_state.slot, frame);
    SetLastError(error);
}

bool is_fault(DWORD code) {
    return (code & kSeverityMask) == kErrorSeverity && code != kStackOverflow;
}

// Entered on the faulting thread once the dispatcher has let go of it; never returns.
[[noreturn]] __attribute__((force_align_arg_pointer)) void abandon_body() {
    GuardFrame* frame = innermost();
    longjmp(frame->resume, 1);
}

LONG CALLBACK guard_handler(EXCEPTION_POINTERS* info) {
    GuardFrame* frame = innermost();
    while (frame != nullptr && frame->filtering) frame = frame->outer;
    if (frame == nullptr) return EXCEPTION_CONTINUE_SEARCH;
    const DWORD code = info->ExceptionRecord->ExceptionCode;
    const bool raised = frame->raising && code == frame->raised_code;
    if (!raised && !is_fault(code)) return EXCEPTION_CONTINUE_SEARCH;

    const DWORD error = GetLastError();
    frame->raising = false;
    frame->filtering = true;
    const FaultDecision decision = frame->filter ? frame->filter(code) : FaultDecision::ExecuteHandler;
    frame->filtering = false;
    SetLastError(error);
    if (decision == FaultDecision::ContinueExecution && raised) return EXCEPTION_CONTINUE_EXECUTION;

    // Guards inside this one are abandoned with the body.
    set_innermost(frame);
    CONTEXT* context = info->ContextRecord;
    context->Esp = (context->Esp & ~DWORD{15}) - 4;  // as if called from an aligned call site
    context->Eip = static_cast<DWORD>(reinterpret_cast<uintptr_t>(&abandon_body));
    return EXCEPTION_CONTINUE_EXECUTION;
}

BOOL CALLBACK install(PINIT_ONCE, PVOID, PVOID*) {
    guard_state.slot = TlsAlloc();
    if (guard_state.slot == TLS_OUT_OF_INDEXES) return FALSE;
    guard_state.handler = AddVectoredExceptionHandler(1, guard_handler);
    return guard_state.handler != nullptr;
}

bool installed() {
    return InitOnceExecuteOnce(&guard_state.once, install, nullptr, nullptr) &&
           guard_state.handler != nullptr;
}

// The handler is put in place at load and must be gone before the module's code is unmapped.
__attribute__((constructor)) void install_at_load() {
    installed();
}

__attribute__((destructor)) void remove_at_unload() {
    if (guard_state.handler != nullptr) RemoveVectoredExceptionHandler(guard_state.handler);
    if (guard_state.slot != TLS_OUT_OF_INDEXES) TlsFree(guard_state.slot);
    guard_state.handler = nullptr;
    guard_state.slot = TLS_OUT_OF_INDEXES;
}

}  // namespace

bool guarded_call(void (*body)(void* context), void* context, FaultFilter filter) {
    if (guard_state.handler == nullptr && !installed()) {
        // Without a handler nothing can be caught: the body runs as an unguarded call would.
        body(context);
        return true;
    }
    const DWORD self = GetCurrentThreadId();
    if (static_cast<DWORD>(shared_owner) != self)
        InterlockedCompareExchange(&shared_owner, static_cast<LONG>(self), 0);
    GuardFrame frame;
    frame.filter = filter;
    frame.raising = false;
    frame.filtering = false;
    frame.raised_code = 0;
    frame.outer = innermost();
    set_innermost(&frame);
    if (setjmp(frame.resume) == 0) {
        try {
            body(context);
        } catch (...) {
            set_innermost(frame.outer);
            throw;
        }
        set_innermost(frame.outer);
        return true;
    }
    set_innermost(frame.outer);
    return false;
}

void raise_exception(uint32_t code) {
    GuardFrame* frame = innermost();
    if (frame == nullptr) return;
    frame->raising = true;
    frame->raised_code = code;
    RaiseException(code, 0, 0, nullptr);
    frame->raising = false;
}

}  // namespace plat

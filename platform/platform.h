// Everything the modules reach outside their own code goes through these calls: the FSUIPC
// client kit, run-time loading of the audio library, the DirectInput keyboard, the Windows
// calls (registry, named file mapping, interlocked operations, sleeps, clocks, message boxes,
// window lookup, last error), files by Windows path, the C run-time's random generator and the
// fault guard.
//
// Two implementations stand behind this header: the native stand-in (platform/native, driven
// by the stand-in host through platform/standin.h) and the Windows one (platform/windows).
// Nothing here allocates or blocks on the frame path except where a call says so.
#pragma once

#include <cstdint>
#include <cstdio>
#include <type_traits>

namespace plat {

// ---------------------------------------------------------------- FSUIPC client kit
// Results are stored through `result` (an FsuipcResult) and a false return; callers keep going.
enum FsuipcResult : uint32_t {
    kFsuipcOk = 0,
    kFsuipcErrOpen = 1,  // already open
    kFsuipcErrNoFs = 2,  // no host window of class "UIPCMAIN"
    kFsuipcErrRegMsg = 3,
    kFsuipcErrAtom = 4,
    kFsuipcErrMap = 5,
    kFsuipcErrView = 6,
    kFsuipcErrVersion = 7,
    kFsuipcErrWrongFs = 8,
    kFsuipcErrNotOpen = 9,
    kFsuipcErrNoData = 10,
    kFsuipcErrTimeout = 11,
    kFsuipcErrSendMsg = 12,
    kFsuipcErrData = 13,
    kFsuipcErrRunning = 14,
    kFsuipcErrSize = 15,  // the queue would not fit the module memory
};
bool fsuipc_open(uint32_t module_memory_bytes, uint32_t* result);
// Queues a read; `dest` is filled at the next fsuipc_process.
bool fsuipc_read(uint32_t offset, uint32_t size, void* dest, uint32_t* result);
// One read of a batch: `size` bytes from `offset` into `dest`.
struct FsuipcRead {
    uint32_t offset;
    uint32_t size;
    void* dest;
};
// Queues `count` reads in their order, each as fsuipc_read would; returns the last one's outcome,
// whose code `result` keeps (true and `result` untouched for none).
bool fsuipc_read_all(const FsuipcRead* reads, uint32_t count, uint32_t* result);
// Queues a write; `src` is copied now.
bool fsuipc_write(uint32_t offset, uint32_t size, const void* src, uint32_t* result);
// Exchanges the whole queue in queue order and empties it. On failure no destination changes.
bool fsuipc_process(uint32_t* result);
void fsuipc_close();

// ---------------------------------------------------------------- libraries
// Loads a library by its Windows file name (for example "FS2AUDIO.DLL"); null and the last
// error set on failure. Libraries are never unloaded.
void* load_library(const char* name);
void* get_proc_address(void* library, const char* name);

// ---------------------------------------------------------------- last error (per thread)
constexpr uint32_t kErrorFileNotFound = 2;
constexpr uint32_t kErrorPathNotFound = 3;
constexpr uint32_t kErrorInvalidParameter = 87;
constexpr uint32_t kErrorModNotFound = 126;
constexpr uint32_t kErrorProcNotFound = 127;
constexpr uint32_t kErrorMoreData = 234;
uint32_t get_last_error();
void set_last_error(uint32_t code);

// ---------------------------------------------------------------- registry (HKEY_LOCAL_MACHINE)
enum RegResult : int32_t { kRegOk = 0, kRegNotFound = 2, kRegMoreData = 234 };
// Reads a string value into `buffer` (capacity `*size` bytes); on return `*size` holds the byte
// count of the stored value including its terminator if it had one. The value is NOT guaranteed
// to be terminated (as with the real call): callers terminate it themselves.
RegResult registry_read_string(const char* key_path, const char* value_name, char* buffer, uint32_t* size);

// ---------------------------------------------------------------- message boxes
// Shows an OK box with no owner and returns when it is dismissed (the stand-in records it and
// returns at once).
void message_box(const char* title, const char* text);

// ---------------------------------------------------------------- windows
using WindowHandle = uint32_t;  // 0 = none
WindowHandle find_window(const char* class_name);

// ---------------------------------------------------------------- named shared memory
using MappingHandle = uint32_t;  // 0 = failed
// Creates the named mapping, or opens it when it exists (last error then kErrorAlreadyExists).
constexpr uint32_t kErrorAlreadyExists = 183;
MappingHandle create_file_mapping(const char* name, uint32_t size);
void* map_view(MappingHandle mapping, uint32_t access, uint32_t size);
void unmap_view(void* view);
void close_handle(MappingHandle handle);

// ---------------------------------------------------------------- atomics and sleeping
uint32_t interlocked_compare_exchange(volatile uint32_t* target, uint32_t exchange, uint32_t comparand);
void interlocked_store_release(volatile uint32_t* target, uint32_t value);
// Sleep(0) yields; longer sleeps advance the stand-in's simulated clock instead of waiting.
void sleep_ms(uint32_t ms);

// ---------------------------------------------------------------- clocks
uint32_t tick_count_ms();
int64_t performance_counter();
int64_t performance_frequency();
struct LocalTime {
    uint16_t year, month, day_of_week, day, hour, minute, second, millisecond;
};
LocalTime local_time();
// Calendar time in whole seconds, as the C run-time's time().
uint32_t wall_time();

// ---------------------------------------------------------------- C run-time random numbers
// The Windows run-time's generator: rand() gives 0..32767.
constexpr int32_t kRandMax = 32767;
void c_srand(uint32_t seed);
int32_t c_rand();

// ---------------------------------------------------------------- files by Windows path
// Paths are written as on Windows: backslashes or slashes, ".\ruvo\x.isd", a leading "\" for
// the current drive. They are mapped onto the simulator folder, finding an existing file or
// folder whatever its letter case.
FILE* file_open(const char* windows_path, const char* mode);
bool file_exists(const char* windows_path);
// Puts the complete file `from` in the place of `to` in one step: `to` holds either its old
// contents or all of `from`, never a part. An existing `to` is replaced; `from` is gone after
// success and left as it was on failure.
bool file_replace(const char* from_windows_path, const char* to_windows_path);
// Removes a file (never a folder); false when there was none or it could not be removed.
bool file_remove(const char* windows_path);
// Directory search: calls `visit` with each file name (no folder, no system file) in `windows_dir`
// whose name matches `pattern` ("*.AWC": the extension compared without regard to case); stops
// early when `visit` returns false. The last error tells why nothing was visited: kErrorFileNotFound when
// no file matches, kErrorPathNotFound when the folder cannot be searched (0 after a match).
void find_files(const char* windows_dir, const char* pattern, bool (*visit)(const char* name, void* user),
                void* user);
// Reads `key` of `section` from an INI file into buffer (as GetPrivateProfileString).
uint32_t profile_string(const char* windows_path, const char* section, const char* key, const char* fallback,
                        char* buffer, uint32_t size);

// ---------------------------------------------------------------- DirectInput keyboard
enum KbdResult : int32_t {
    kKbdOk = 0,
    kKbdErrCreate = 1,       // creating DirectInput failed
    kKbdErrDevice = 2,       // creating the keyboard device failed
    kKbdErrFormat = 3,       // setting the data format failed
    kKbdErrCooperative = 4,  // setting the cooperative level failed (no window)
    kKbdErrBuffer = 5,       // setting the buffer size failed
    kKbdErrAcquire = 6,
    kKbdErrInputLost = 7,
    kKbdErrNotAcquired = 8,
};
struct KeyEvent {
    uint8_t scan_code;
    uint8_t data;  // 0x80 set: pressed
};
// Creates the device on `window` (exclusive, foreground) with a buffer of `buffer_size` events.
KbdResult kbd_create(WindowHandle window, uint32_t buffer_size);
KbdResult kbd_acquire();
KbdResult kbd_unacquire();
// Reads up to `capacity` buffered events; `*count` receives how many.
KbdResult kbd_read(KeyEvent* events, uint32_t capacity, uint32_t* count);
void kbd_destroy();

// ---------------------------------------------------------------- fault guard
constexpr uint32_t kExceptionAccessViolation = 0xC0000005;
constexpr uint32_t kExceptionIllegalInstruction = 0xC000001D;
constexpr uint32_t kExceptionIntDivideByZero = 0xC0000094;
constexpr uint32_t kExceptionIntOverflow = 0xC0000095;
constexpr uint32_t kExceptionControlCExit = 0xC000013A;

enum class FaultDecision { ContinueExecution, ExecuteHandler };
using FaultFilter = FaultDecision (*)(uint32_t code);

// Runs body(context) under the guard. A fault or a raised exception inside it is handed to
// `filter`: ContinueExecution resumes where it was raised (only meaningful for raise_exception),
// ExecuteHandler abandons the rest of the body. Returns true when the body ran to its end.
bool guarded_call(void (*body)(void* context), void* context, FaultFilter filter);
// Raises a software exception with `code`; outside any guard it is ignored.
void raise_exception(uint32_t code);

// The native guard saves its context itself (x86-64, below), except under the address sanitizer,
// whose bookkeeping follows only the C library's jumps (platform/native/fault_guard.cpp).
#if !defined(_WIN32)
#if defined(__SANITIZE_ADDRESS__)
#define PLAT_GUARD_LIBRARY_JUMPS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PLAT_GUARD_LIBRARY_JUMPS 1
#endif
#endif
#if !defined(PLAT_GUARD_LIBRARY_JUMPS) && defined(__x86_64__)
#define PLAT_GUARD_INLINE 1
#endif
#endif

#if defined(PLAT_GUARD_INLINE)
namespace guard_internal {
// A guard taken: what a fault needs to come back to the caller as from a call that returned
// false (the registers a callee must keep, the stack after the return and the return address,
// all saved by guard_enter), the filter and the next guard out.
struct Guard {
    void* saved[8];  // rbx, rbp, r12, r13, r14, r15, stack after the return, return address
    FaultFilter filter;
    Guard* outer;
};
// The guard stack of the thread that took the first guard (the host's gauge thread) and that
// thread's own pointer; both are the fault handler's (platform/native/fault_guard.cpp).
extern Guard* shared_innermost;
extern uintptr_t shared_owner;

// Saves the caller's context in `guard` and jumps to run(context), which returns true straight
// to the caller. A fault comes back through guard_resume (the platform library), which puts the
// saved context back and returns false to the same place. No frame of its own and nothing the
// compiler has to treat as returning twice: the caller keeps its registers as across any call.
// Each module gets its own copy (hidden, one per module), so the call stays inside the module.
extern "C" __attribute__((visibility("hidden"))) bool plat_guard_enter(Guard* guard, bool (*run)(void*),
                                                                       void* context);
asm(R"(
    .pushsection .text.plat_guard_enter,"axG",@progbits,plat_guard_enter,comdat
    .weak plat_guard_enter
    .hidden plat_guard_enter
    .type plat_guard_enter,@function
plat_guard_enter:
    .cfi_startproc
    movq %rbx, 0(%rdi)
    movq %rbp, 8(%rdi)
    movq %r12, 16(%rdi)
    movq %r13, 24(%rdi)
    movq %r14, 32(%rdi)
    movq %r15, 40(%rdi)
    leaq 8(%rsp), %rax
    movq %rax, 48(%rdi)
    movq (%rsp), %rax
    movq %rax, 56(%rdi)
    movq %rdx, %rdi
    jmp *%rsi
    .cfi_endproc
    .size plat_guard_enter, .-plat_guard_enter
    .popsection
)");

// Takes the guard on the owner's stack: one saved context and one pointer push, in the caller's
// module. A C++ exception from the body leaves through here with the guard taken off.
template <class Body>
bool guarded_on_owner(Body& body, FaultFilter filter) {
    Guard guard;
    guard.filter = filter;
    guard.outer = shared_innermost;
    shared_innermost = &guard;
    bool (*run)(void*) = [](void* c) {
        (*static_cast<Body*>(c))();
        return true;
    };
    bool ran;
    try {
        ran = plat_guard_enter(&guard, run, const_cast<void*>(static_cast<const void*>(&body)));
    } catch (...) {
        shared_innermost = guard.outer;
        throw;
    }
    // After a fault the handler or raise_exception has already taken it off: the same store.
    shared_innermost = guard.outer;
    return ran;
}
}  // namespace guard_internal
#endif

// guarded([&] { ... }, filter): the same for a lambda. On the thread that owns the shared guard
// stack (the gauge thread, once it has taken its first guard) the guard is taken without a call
// into the platform library; anywhere else it goes through guarded_call.
template <class Body>
bool guarded(Body&& body, FaultFilter filter) {
#if defined(PLAT_GUARD_INLINE)
    if (__atomic_load_n(&guard_internal::shared_owner, __ATOMIC_RELAXED) ==
        reinterpret_cast<uintptr_t>(__builtin_thread_pointer()))
        return guard_internal::guarded_on_owner(body, filter);
#endif
    using Callable = std::remove_reference_t<Body>;
    return guarded_call([](void* c) { (*static_cast<Callable*>(c))(); },
                        const_cast<void*>(static_cast<const void*>(&body)), filter);
}

}  // namespace plat

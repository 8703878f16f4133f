// The plain Windows calls behind the platform interface: libraries, last error, the registry,
// message boxes, window lookup, named mappings, interlocked operations, sleeps and clocks.
#include <ctime>

#include "platform/platform.h"
#include "platform/windows/internal.h"

namespace plat {

// Only a build with 32-bit pointers passes these two checks; a wider one stops here instead of
// letting from_handle cut handles short.
static_assert(sizeof(HANDLE) == sizeof(MappingHandle), "handles travel as 32-bit values");
static_assert(sizeof(HWND) == sizeof(WindowHandle), "window handles travel as 32-bit values");

namespace {

HANDLE to_handle(uint32_t value) {
    return reinterpret_cast<HANDLE>(static_cast<uintptr_t>(value));
}
uint32_t from_handle(HANDLE handle) {
    return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(handle));
}

}  // namespace

HINSTANCE windows::own_instance() {
    HMODULE module = nullptr;
    // FROM_ADDRESS makes the second argument an address to look up, not a name, so a DLL gets its
    // own module here and not the program's. No reference is added, so the result must not be
    // released with FreeLibrary.
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCSTR>(&windows::own_instance), &module);
    return module;
}

void* load_library(const char* name) {
    if (name == nullptr) {
        SetLastError(kErrorInvalidParameter);
        return nullptr;
    }
    return reinterpret_cast<void*>(LoadLibraryA(name));
}

void* get_proc_address(void* library, const char* name) {
    if (library == nullptr || name == nullptr) {
        // With both arguments null, the missing library is the error reported.
        SetLastError(library == nullptr ? kErrorModNotFound : kErrorInvalidParameter);
        return nullptr;
    }
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
}

uint32_t get_last_error() {
    return GetLastError();
}
void set_last_error(uint32_t code) {
    SetLastError(code);
}

// On entry *size is the buffer's capacity in bytes, on return the value's length. A five-character
// string stored with its terminator, read with *size 4, returns ERROR_MORE_DATA and sets *size to
// 6. A null buffer just asks for the length.
RegResult registry_read_string(const char* key_path, const char* value_name, char* buffer, uint32_t* size) {
    if (key_path == nullptr || size == nullptr) return kRegNotFound;
    HKEY key = nullptr;
    LONG rc = RegOpenKeyExA(HKEY_LOCAL_MACHINE, key_path, 0, KEY_QUERY_VALUE, &key);
    // A key that does not open leaves *size untouched.
    if (rc != ERROR_SUCCESS) return static_cast<RegResult>(rc);
    DWORD bytes = *size;
    rc = RegQueryValueExA(key, value_name, nullptr, nullptr, reinterpret_cast<BYTE*>(buffer), &bytes);
    RegCloseKey(key);
    *size = bytes;
    return static_cast<RegResult>(rc);
}

void message_box(const char* title, const char* text) {
    MessageBoxA(nullptr, text, title, MB_OK);
}

WindowHandle find_window(const char* class_name) {
    if (class_name == nullptr) return 0;
    return from_handle(FindWindowA(class_name, nullptr));
}

MappingHandle create_file_mapping(const char* name, uint32_t size) {
    // INVALID_HANDLE_VALUE backs the mapping with the paging file. If the name already exists, the
    // existing mapping is opened at its own size.
    return from_handle(CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, size, name));
}

void* map_view(MappingHandle mapping, uint32_t access, uint32_t size) {
    return MapViewOfFile(to_handle(mapping), access, 0, 0, size);
}

void unmap_view(void* view) {
    if (view != nullptr) UnmapViewOfFile(view);
}

void close_handle(MappingHandle handle) {
    if (handle != 0) CloseHandle(to_handle(handle));
}

// Returns the value found, so the swap happened exactly when the result equals comparand: with
// *target 0, (1, 0) returns 0 and stores 1; repeated, it returns 1 and stores nothing.
uint32_t interlocked_compare_exchange(volatile uint32_t* target, uint32_t exchange, uint32_t comparand) {
    return static_cast<uint32_t>(InterlockedCompareExchange(
        reinterpret_cast<volatile LONG*>(target), static_cast<LONG>(exchange), static_cast<LONG>(comparand)));
}

// An aligned store on x86 already has release order; the built-in keeps the compiler from
// moving earlier writes after it.
void interlocked_store_release(volatile uint32_t* target, uint32_t value) {
    __atomic_store_n(target, value, __ATOMIC_RELEASE);
}

void sleep_ms(uint32_t ms) {
    Sleep(ms);
}

// Wraps to 0 after about 49.7 days; unsigned subtraction still gives the elapsed time: 0x10 -
// 0xFFFFFFF0 is 32 ms.
uint32_t tick_count_ms() {
    return GetTickCount();
}

int64_t performance_counter() {
    LARGE_INTEGER counter{};
    QueryPerformanceCounter(&counter);
    return counter.QuadPart;
}

// Counts per second, the divisor for performance_counter differences; fixed while the system runs.
int64_t performance_frequency() {
    LARGE_INTEGER frequency{};
    QueryPerformanceFrequency(&frequency);
    return frequency.QuadPart;
}

LocalTime local_time() {
    SYSTEMTIME st{};
    GetLocalTime(&st);
    // Filled by position: the weekday (0 is Sunday) comes before the day of the month.
    return {st.wYear, st.wMonth, st.wDayOfWeek, st.wDay, st.wHour, st.wMinute, st.wSecond, st.wMilliseconds};
}

uint32_t wall_time() {
    return static_cast<uint32_t>(std::time(nullptr));
}

}  // namespace plat

// The system library loader: dlopen natively, LoadLibrary on Windows.
#include "host/loader.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace host::loader {

#if defined(_WIN32)

void* open(const std::string& path, std::string* error) {
    HMODULE library = LoadLibraryA(path.c_str());
    if (library == nullptr && error != nullptr) *error = "error " + std::to_string(GetLastError());
    return reinterpret_cast<void*>(library);
}

void* symbol(void* library, const char* name) {
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
}

void close(void* library) {
    if (library != nullptr) FreeLibrary(static_cast<HMODULE>(library));
}

// GetModuleHandleExA is told to read the pointer as an address inside a module and to leave the
// reference count alone, so nothing has to be freed afterwards. The handle it yields is the
// module's load address.
const void* base_of(const void* address) {
    HMODULE module = nullptr;
    if (address == nullptr || !GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                                                      GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                                                  static_cast<LPCSTR>(address), &module)) {
        return nullptr;
    }
    return module;
}

#else

void* open(const std::string& path, std::string* error) {
    // RTLD_NOW resolves every undefined function here, so a module with a missing symbol fails to
    // open instead of failing at the first call. RTLD_LOCAL keeps its symbols out of later
    // libraries' lookups, so modules that export the same names do not bind to each other.
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr && error != nullptr) {
        // dlerror clears its text once read, so it is read once and kept.
        const char* why = dlerror();
        *error = why != nullptr ? why : "unknown error";
    }
    return library;
}

void* symbol(void* library, const char* name) {
    return dlsym(library, name);
}

void close(void* library) {
    if (library != nullptr) dlclose(library);
}

const void* base_of(const void* address) {
    Dl_info info{};
    if (address == nullptr || dladdr(address, &info) == 0) return nullptr;
    return info.dli_fbase;
}

#endif

}  // namespace host::loader

// Opening gauge modules: the system's library loader behind one small interface, so the host
// runs the same way on Linux (dlopen) and on Windows (LoadLibrary).
#pragma once

#include <string>

namespace host::loader {

#if defined(_WIN32)
constexpr const char* kModuleSuffix = ".dll";
// The Windows loader itself calls a library's DllMain when it opens and closes it.
constexpr bool kSystemCallsDllMain = true;
#else
constexpr const char* kModuleSuffix = ".so";
constexpr bool kSystemCallsDllMain = false;
#endif

// Opens the library at `path`; null with `*error` set when it cannot.
void* open(const std::string& path, std::string* error);
void* symbol(void* library, const char* name);
void close(void* library);
// The base address of the library holding `address`, or null.
const void* base_of(const void* address);

}  // namespace host::loader

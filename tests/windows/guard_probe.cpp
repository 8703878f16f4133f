// A small DLL with the platform's fault guard linked in, for the unload test: it takes one guard
// at load so that its exception handler is in place.
#include <windows.h>

#include "platform/platform.h"

extern "C" __declspec(dllexport) int guard_probe_run() {
    return plat::guarded([] {}, [](uint32_t) { return plat::FaultDecision::ExecuteHandler; }) ? 1 : 0;
}

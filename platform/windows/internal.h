// Shared pieces of the Windows platform implementation (compiled into each module on its own).
#pragma once

#include <windows.h>

namespace plat::windows {

// The module (DLL or program) this copy of the platform code is linked into.
HINSTANCE own_instance();

}  // namespace plat::windows

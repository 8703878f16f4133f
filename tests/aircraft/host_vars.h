// Host variables set by name for the aircraft tests that run the module on the stand-in host.
#pragma once

#include <cstdint>

#include "aircraft/core/host_link.h"
#include "host/host.h"

namespace aircraft_test {

inline void set_host_var(jet::HostVar var, double value) {
    host::set_var(static_cast<int32_t>(var), value);
}

}  // namespace aircraft_test

// The host variable records of the aircraft module, one per token, and their refresh.
#pragma once

#include <cstdint>

#include "host/gauge.h"

namespace jet {

// Tokens 0 .. kHostVarCount - 1 have a record whose id is the token.
constexpr int32_t kHostVarCount = 1024;

// Asks the host for the current value of `token` and returns it.
double refresh_host_var(int32_t token);
// The value of `token` at its last refresh (0 for a token outside the table).
double host_var(int32_t token);
// The record of `token`, or null outside the table.
gauge::ModuleVar* host_var_record(int32_t token);
// Every record back to value 0.
void reset_host_variables();

}  // namespace jet

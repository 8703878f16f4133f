// A stand-in for the host's panel services that the INS core tests fill in: host variables by
// token and a log of the key events the core sends.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "host/gauge.h"

extern "C" int32_t GAUGE_STDCALL DllMain(void* module, uint32_t reason, void* reserved);

namespace fake_host {

struct KeyEvent {
    uint32_t id;
    uint32_t value;
};

struct State {
    std::map<int32_t, double> vars;
    std::vector<KeyEvent> key_events;
    std::vector<int32_t> lookups;
};

State& state();
// Empties the variables and logs and puts the services into the module's import table.
void install();
// Takes the services out of the module's import table again.
void remove();

}  // namespace fake_host

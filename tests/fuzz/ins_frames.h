// Frames of every INS unit after a fuzzed load: the units present, every knob at least at NAV,
// AC power on the ground and the host clock running, so the code that uses the loaded values
// runs on them.
#pragma once

#include <cstdint>

#include "ins/computer/lifecycle.h"
#include "ins/computer/unit.h"
#include "tests/ins/fake_host.h"

namespace fuzz {

constexpr int32_t kVarOnGround = 60;
constexpr int32_t kVarEngineCount = 267;
constexpr int32_t kVarEngineRunning = 566;
constexpr int32_t kVarTickSeconds = 604;
constexpr uint32_t kKnobNav = 3;

// The host's variables for the frames; the logs of earlier inputs are dropped.
inline void install_ins_host() {
    fake_host::install();
    fake_host::state().vars[kVarOnGround] = 1;
    fake_host::state().vars[kVarEngineCount] = 2;
    fake_host::state().vars[kVarEngineRunning] = 1;
}

// `count` frames one host second apart, starting a second after the loaded clock.
inline void run_ins_frames(int count) {
    fake_host::State& host = fake_host::state();
    host.key_events.clear();
    host.lookups.clear();
    for (InsUnit& u : ins_state.Units) {
        u.Present = 1;
        if (u.KnobPosition < static_cast<int32_t>(kKnobNav)) u.KnobPosition = static_cast<int32_t>(kKnobNav);
    }
    uint32_t tick = ins_state.Units[0].Tick;
    for (int f = 0; f < count; ++f) {
        host.vars[kVarTickSeconds] = static_cast<double>(++tick);
        for (InsUnit& u : ins_state.Units) UnitFrame(u);
    }
    host.key_events.clear();
    host.lookups.clear();
}

}  // namespace fuzz

// Set-up of the status tests: the mode tests' module, host clock and crew helpers, plus a unit
// whose status figure is stepped tick by tick.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "ins/computer/status.h"
#include "tests/ins_modes/modes_fixture.h"

namespace status_test {

using namespace modes_test;

class StatusTest : public ModesTest {
protected:
    // A unit in the air (rising states step) whose figure starts at `figure` in `state`.
    static InsUnit& SteppedUnit(uint32_t id, uint32_t state, int32_t figure) {
        InsUnit& u = Unit(id);
        u.Tick = 1000;
        u.StatusHoldOffTick = u.Tick;
        u.Sim.OnGround = 0;
        u.CodeLevel = 0;
        u.StatusState = kStatusOff;
        u.StatusNumber = figure;
        SetStatusState(u, static_cast<int>(state));
        return u;
    }
    // One host second of the status progress.
    static void Tick(InsUnit& u) {
        ++u.Tick;
        StatusStep(u);
    }
    // Seconds until the figure changes (or `limit` seconds without a change).
    static int SecondsToNextFigure(InsUnit& u, int limit) {
        const int32_t start = u.StatusNumber;
        for (int s = 1; s <= limit; ++s) {
            Tick(u);
            if (u.StatusNumber != start) return s;
        }
        return limit + 1;
    }
};

}  // namespace status_test

// Unit controls: the mode knob, selectors, TEST, key chords, coupling and the heading output.
#pragma once

#include "ins/computer/unit.h"

// Toggles the unit's autopilot coupling (the navigation-mode switch and the client's request).
void CoupleToggle(InsUnit& unit);
// Sends the coupled unit's heading to the host's autopilot heading bug.
void SteerApHeading(InsUnit& unit);

// Unit controls: the mode knob, selectors, TEST, key chords, coupling and the heading output.
#pragma once

#include <cstdint>

#include "ins/computer/unit.h"

// Knob and selector directions.
constexpr int kStepRight = 1;
constexpr int kStepLeft = -1;

// A left turn of the mode knob lets the mode follow this many wall-clock seconds later.
constexpr uint32_t kDelayedKnobSeconds = 3;

// Touching a control other than the thumbwheel breaks a digit-key chord.
void ClearKeyHeld(InsUnit& unit);

// The MSU mode selector: one position right (+1) or left (-1), with the pull rules.
void ModeKnobTurn(InsUnit& unit, int direction);
// Pulls (1) or pushes back (0) the mode knob.
void ModeKnobPull(InsUnit& unit, int pulled);

// CDU controls.
void WpNumStep(InsUnit& unit, int direction);
void BrightnessStep(InsUnit& unit, int direction);
void DataSelStep(InsUnit& unit, int direction);
// -1 selects MAN, anything else AUTO.
void AutoManSet(InsUnit& unit, int direction);
// The TEST button pressed; the value is not used.
void TestPress(InsUnit& unit, int value);
// Right click on digit key 0..9: toggles the key's held state and tests the DME entry chords.
void KeyChordToggle(InsUnit& unit, uint32_t key);

// Toggles the unit's autopilot coupling (the navigation-mode switch and the client's request).
void CoupleToggle(InsUnit& unit);
// Sends the coupled unit's heading to the host's autopilot heading bug.
void SteerApHeading(InsUnit& unit);

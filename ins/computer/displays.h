// Display modes and formatters of the CDU read-outs.
#pragma once

#include "ins/computer/unit.h"

// Runs the current display row's formatters and rebuilds the FROM-TO display.
void RefreshDisplays(InsUnit& unit);

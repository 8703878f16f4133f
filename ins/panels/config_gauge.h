// The Config gauge: hands the panel's data set name to the core and drives the unit frames.
#pragma once

#include <cstdint>

#include "host/gauge.h"
#include "ins/computer/unit.h"

// Resource number of the gauge's 1 x 1 transparent picture.
constexpr uint32_t kConfigBitmap = 6400;

struct ConfigState {
    int32_t ConfigPhase = 0;  // 0..5: unit 1 advances at 0, unit 2 at 2, unit 3 at 4
};
extern ConfigState config_state;

// The core entries the gauge calls. They are the core's own routines; a test may put a probe in
// front of them to watch the order of the calls or to make one fault.
struct ConfigEntries {
    void (*SetDataFileNames)(const char* data_set);
    int (*StateFileLoad)();
    void (*UnitFrame)(InsUnit& unit);
};
extern ConfigEntries config_entries;
extern const ConfigEntries kConfigCoreEntries;

void ConfigGcb(gauge::GaugeHeader* header, int32_t service, uintptr_t extra);

extern gauge::GaugeHeader config_gauge;

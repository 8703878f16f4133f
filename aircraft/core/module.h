// The aircraft module's exported records, its init and deinit routines and the host's panel
// services table.
#pragma once

#include "host/gauge.h"

extern "C" {
extern gauge::ImportTable ImportTable;
extern gauge::ModuleLinkage Linkage;
}

namespace jet {

// The host's panel services, filled in through ImportTable when the host loads the module.
inline gauge::PanelServices* panel_services() {
    return ImportTable.panels;
}

// Indexes the gauges' element chains (elements.h) and registers the key-event handler.
void module_init();
// Removes the key-event handler, destroys the sound streams, closes the FSUIPC link and empties
// the element chain index.
void module_deinit();

}  // namespace jet

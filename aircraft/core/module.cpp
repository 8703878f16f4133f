// The aircraft module's exported records: the host fills ImportTable, and reads the gauge list
// and the module routines from Linkage.
#include "aircraft/core/module.h"

namespace {

// Gauges of the module, in the order the host lists them.
gauge::GaugeHeader* const kGauges[] = {
    nullptr,
};

void module_init_entry() {}
void module_deinit_entry() {}

}  // namespace

extern "C" {
GAUGE_EXPORT_DATA gauge::ImportTable ImportTable = {gauge::kPanelsEntryId, nullptr, 0, nullptr};
GAUGE_EXPORT_DATA gauge::ModuleLinkage Linkage = {0x00000000, module_init_entry, module_deinit_entry, 0,
                                                  0x0900, kGauges};
}

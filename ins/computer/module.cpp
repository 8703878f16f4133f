// The INS module's exported records and its library entry. Both builds share this source.
#include "host/gauge.h"
#include "ins/computer/lifecycle.h"
#include "ins/panels/adeu_gauge.h"
#include "ins/panels/cdu_gauge.h"
#include "ins/panels/config_gauge.h"
#include "ins/panels/msu_gauge.h"
#include "ins/panels/small_gauges.h"

namespace {

// Hands the host its list of gauges through the exported linkage record and ties the INS start and
// stop to the loading and unloading of the library. The list carries no count, so the null pointer
// at its end must stay last and new gauges go before it.
gauge::GaugeHeader* const kGauges[] = {
    &config_gauge,
    &msu1_gauge,
    &msu2_gauge,
    &msu3_gauge,
    &cdu1_gauge,
    &cdu11_gauge,
    &cdu12_gauge,
    &cdu2_gauge,
    &cdu21_gauge,
    &cdu22_gauge,
    &cdu3_gauge,
    &cdu31_gauge,
    &cdu32_gauge,
    &adeu1_gauge,
    &adeu2_gauge,
    &nav_mode_single_gauge,
    &nav_mode_dual_gauge,
    &nav_mode_triple_gauge,
    &update_flags_gauge,
    &bat_parallel_gauge,
    &msu_panel_icon_gauge,
    &msu_panel_icon_b_gauge,
    &msu_panel_icon_l_gauge,
    &cdu_panel_icon_gauge,
    &cdu_panel_icon_b_gauge,
    &cdu_panel_icon_l_gauge,
    &adeu_panel_icon_gauge,
    &adeu_panel_icon_b_gauge,
    &adeu_panel_icon_l_gauge,
    nullptr,
};

// The module routines of the linkage do nothing: the INS starts and stops in DllMain.
void module_init_entry() {}
void module_deinit_entry() {}

}  // namespace

extern "C" {
GAUGE_EXPORT_DATA gauge::ImportTable ImportTable = {gauge::kPanelsEntryId, nullptr, 0, nullptr};
GAUGE_EXPORT_DATA gauge::ModuleLinkage Linkage = {
    0x00000000, module_init_entry, module_deinit_entry, 0, 0x0900, kGauges};

// Thread notifications fall through without effect. The result is 1 for every reason; on attach,
// Windows would abandon the load on 0. Since reserved is ignored, unloading and process exit take
// the same detach path.
GAUGE_EXPORT_FN int32_t GAUGE_STDCALL DllMain(void* module, uint32_t reason, void* reserved) {
    (void)reserved;
    if (reason == gauge::kProcessAttach) {
        InsProcessAttach(module);
    } else if (reason == gauge::kProcessDetach) {
        InsProcessDetach();
    }
    return 1;
}
}

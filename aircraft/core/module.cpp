// The aircraft module's exported records and its init and deinit routines: the host fills
// ImportTable, and reads the gauge list and the module routines from Linkage.
#include "aircraft/core/module.h"

#include "aircraft/autoflight/autopilot_panel.h"
#include "aircraft/autoflight/pdcs.h"
#include "aircraft/autoflight/pdcs_cdu.h"
#include "aircraft/autoflight/sp177.h"
#include "aircraft/core/audio.h"
#include "aircraft/core/effects.h"
#include "aircraft/core/elements.h"
#include "aircraft/core/key_hooks.h"
#include "aircraft/core/systems.h"
#include "aircraft/engine_panels/autobrake.h"
#include "aircraft/engine_panels/caution.h"
#include "aircraft/engine_panels/engine_instruments.h"
#include "aircraft/engine_panels/epr.h"
#include "aircraft/engine_panels/flap_gear.h"
#include "aircraft/engine_panels/fuel_quantity.h"
#include "aircraft/engine_panels/lamps.h"
#include "aircraft/engine_panels/lights.h"
#include "aircraft/engine_panels/overhead_air.h"
#include "aircraft/engine_panels/overhead_cabin.h"
#include "aircraft/engine_panels/overhead_electrical.h"
#include "aircraft/engine_panels/overhead_hydraulic.h"
#include "aircraft/engine_panels/ovhd_fuel.h"
#include "aircraft/engine_panels/throttles.h"
#include "aircraft/engine_panels/window_toggles.h"
#include "aircraft/flight_instruments/adi.h"
#include "aircraft/flight_instruments/alt_alert_cont.h"
#include "aircraft/flight_instruments/altimeter.h"
#include "aircraft/flight_instruments/asi.h"
#include "aircraft/flight_instruments/hsi.h"
#include "aircraft/flight_instruments/pedestal_panels.h"
#include "aircraft/flight_instruments/radio1.h"
#include "aircraft/flight_instruments/rmi.h"
#include "aircraft/flight_instruments/timer.h"
#include "aircraft/flight_instruments/transponder.h"
#include "platform/platform.h"

namespace jet {

// Needs ImportTable.panels filled in by the host beforehand, because panel_services() is
// dereferenced without a test.
void module_init() {
    // Walks the same gauge list the host gets through Linkage, so a gauge added to kGauges is
    // indexed without a change here. It comes before the handler is registered, so the index
    // exists by the time key events can arrive.
    index_element_chains(Linkage.gauges);
    // The user pointer is null because key_event_handler ignores it and keeps its state in
    // key_hooks.
    panel_services()->register_key_event_handler(key_event_handler, nullptr);
}

// Takes down what the module set up, starting with the way in from the host: once the handler is
// gone, no key event can start work on parts already released.
void module_deinit() {
    // Names the same function and user pointer as the registration in module_init; keep the two
    // calls matched. It must precede the destruction of the streams, since the autopilot master
    // hook can play a cue on the panel stream.
    panel_services()->unregister_key_event_handler(key_event_handler, nullptr);
    destroy_audio_streams();
    // The link is opened by pre_install_initial_values through fsuipc_open_link, not by
    // module_init, so this call has no counterpart there.
    plat::fsuipc_close();
    // Empties the index that module_init built, so a later init starts from an empty one.
    clear_element_chains();
}

}  // namespace jet

namespace {

// Gauges of the module, in the order the host lists them.
// clang-format off
gauge::GaugeHeader* const kGauges[] = {
    &jet::systems_gauge,
    &jet::fs2crew_audio_gauge,
    &jet::effects_gauge,
    &jet::dimmer_gauge,
    &jet::toggle_radio_gauge,
    &jet::toggle_gps_gauge,
    &jet::toggle_throttles_gauge,
    &jet::toggle_lights_gauge,
    &jet::toggle_clock_gauge,
    &jet::toggle_overhead1_gauge,
    &jet::toggle_overhead1_close_gauge,
    &jet::toggle_radio2_gauge,
    &jet::toggle_map_gauge,
    &jet::toggle_atc_gauge,
    &jet::epr_1_gauge,
    &jet::epr_2_gauge,
    &jet::n1_1_gauge,
    &jet::n1_2_gauge,
    &jet::n2_1_gauge,
    &jet::n2_2_gauge,
    &jet::ff_1_gauge,
    &jet::ff_2_gauge,
    &jet::egt_1_gauge,
    &jet::egt_2_gauge,
    &jet::oil_press_1_gauge,
    &jet::oil_press_2_gauge,
    &jet::oil_qty_1_gauge,
    &jet::oil_qty_2_gauge,
    &jet::oil_temp_1_gauge,
    &jet::oil_temp_2_gauge,
    &jet::fuel_qty_left_gauge,
    &jet::fuel_qty_center_gauge,
    &jet::fuel_qty_right_gauge,
    &jet::fuel_ptt_gauge,
    &jet::flap_gauge,
    &jet::gear_lights_gauge,
    &jet::ldg_gear_gauge,
    &jet::sb_lights_gauge,
    &jet::caution_gauge,
    &jet::engine_lights_gauge,
    &jet::windshear_gauge,
    &jet::alt_alert_gauge,
    &jet::out_of_trim_gauge,
    &jet::le_lights_gauge,
    &jet::omi_gauge,
    &jet::comparator_gauge,
    &jet::marker_switch_gauge,
    &jet::autobrake_gauge,
    &jet::antiskid_gauge,
    &jet::throttles_gauge,
    &jet::throttles2_gauge,
    &jet::throttles3_gauge,
    &jet::throttles4_gauge,
    &jet::lights_gauge,
    &jet::ovhd_apu_gauge,
    &jet::ovhd_fuel_gauge,
    &jet::ovhd_gen_gauge,
    &jet::ovhd_csd_gauge,
    &jet::ovhd_elecmeter_gauge,
    &jet::ovhd_hyd_gauge,
    &jet::ovhd_fltcontrol_gauge,
    &jet::hyd_dig_gauge,
    &jet::ovhd_pneu_gauge,
    &jet::ovhd_press_gauge,
    &jet::ovhd_press2_gauge,
    &jet::ovhd_ac_gauge,
    &jet::ovhd_iceprot_gauge,
    &jet::ovhd_doorcvr_gauge,
    &jet::ovhd_seat_belt_gauge,
    &jet::hsi_gauge,
    &jet::gps_switch_gauge,
    &jet::asi_gauge,
    &jet::altimeter_gauge,
    &jet::vsi_gauge,
    &jet::ra_gauge,
    &jet::adi_gauge,
    &jet::radio1_gauge,
    &jet::timer_gauge,
    &jet::transp_gauge,
    &jet::alt_alert_cont_gauge,
    &jet::radar_gauge,
    &jet::memory_gauge,
    &jet::fo_gyro_gauge,
    &jet::gyro_capt_gauge,
    &jet::test_gauge,
    &jet::rmi_gauge,
    &jet::sp177_gauge,
    &jet::pdcs_gauge,
    &jet::pdcs_cdu_gauge,
    &jet::fd_cont_gauge,
    &jet::ap_gauge,
    &jet::apd_gauge,
    &jet::ap_disc_gauge,
    &jet::toggle_go_around_gauge,
    &jet::yaw_damp_ind_gauge,
    nullptr,
};
// clang-format on

}  // namespace

extern "C" {
// The host finds this record and the next by name, so both need C linkage and must keep their
// names. The first pair asks for the panel services by id, and the host puts their address in
// place of the first null; the pair of 0 and null ends the table.
GAUGE_EXPORT_DATA gauge::ImportTable ImportTable = {gauge::kPanelsEntryId, nullptr, 0, nullptr};
// Hands the host the init and deinit routines and the gauge list. The list carries no count: its
// closing nullptr marks the end, so new gauges go before it. kGauges is static, so the pointer
// stays valid for as long as the module is loaded.
GAUGE_EXPORT_DATA gauge::ModuleLinkage Linkage = {0x00000000, jet::module_init, jet::module_deinit,
                                                  0,          0x0900,           kGauges};
}

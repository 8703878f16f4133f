// The promises of the aircraft module's option readers, whatever the text they read: every
// option inside its range and the engine's fuel flow factor matching its variant.
#pragma once

#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/audio.h"
#include "tests/fuzz/fuzz_support.h"

namespace fuzz {

inline bool is_flag(int32_t value) {
    return value == 0 || value == 1;
}

inline void check_aircraft_options() {
    const jet::VolumeSettings& v = jet::volume_settings;
    for (const float volume :
         {v.main_panel_volume, v.main_loop_volume, v.gpws_volume, v.click_volume, v.alt_callout_volume,
          v.trim_volume, v.to_warn_volume, v.gear_horn_volume, v.tone_400hz_volume, v.cabin_chime_volume,
          v.wiper_volume, v.gear_handle_volume, v.alt_alert_volume, v.flaps_volume, v.ac_volume,
          v.ap_disc_volume}) {
        FUZZ_CHECK(volume >= 0.0f && volume <= 5.0f);
    }
    const jet::OptionState& o = jet::options;
    FUZZ_CHECK(is_flag(o.no_80_knots_call) && is_flag(o.no_vspeed_calls) && is_flag(o.init_with_apu_elec) &&
               is_flag(o.init_with_gpu_elec) && is_flag(o.init_with_eng_shutdown) && is_flag(o.fuel_metric) &&
               is_flag(o.millibars) && is_flag(o.isg_equipped));
    FUZZ_CHECK(o.initial_cabin_temp == jet::kCabinTempNotGiven ||
               (o.initial_cabin_temp >= -20.0 && o.initial_cabin_temp <= 50.0));
    FUZZ_CHECK((o.engine_variant == 9 && o.fuel_flow_factor == 0.92) ||
               (o.engine_variant == 15 && o.fuel_flow_factor == 0.96) ||
               (o.engine_variant == 17 && o.fuel_flow_factor == 1.0));
}

}  // namespace fuzz

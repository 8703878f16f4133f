// A fixture for the caution and warning lights: the module as loaded with the recording panel
// services, the aircraft in a state where no caution condition holds, the lamps powered and the
// cues played recorded by stream handle.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/audio.h"
#include "aircraft/core/elements.h"
#include "aircraft/engine_panels/caution.h"
#include "platform/standin.h"
#include "tests/aircraft/fake_panel.h"

namespace caution_test {

// The two handles differ so that a test can tell from a PlayedCue which stream a cue went to.
constexpr uint32_t kPanelHandle = 0x51;
constexpr uint32_t kCalloutHandle = 0x53;

struct PlayedCue {
    uint32_t stream;
    std::string cue;
    float volume;
};

// The static inside an inline function is one vector for the whole program, so record_play and the
// tests share one log. It outlives each test, which is why SetUp clears it.
inline std::vector<PlayedCue>& played() {
    static std::vector<PlayedCue> cues;
    return cues;
}

// Stands in for play_sound and drops the three unnamed floats, so tests can check only stream, cue
// and volume. The handle returned is the new size of the log: 1 for the first cue after a clear.
inline fs2audio::Handle FS2AUDIO_CALL record_play(fs2audio::Handle stream, const char* cue, float, float,
                                                  float, float volume) {
    played().push_back({stream, cue, volume});
    return static_cast<fs2audio::Handle>(played().size());
}

inline int count_cue(const std::string& cue) {
    int n = 0;
    for (const PlayedCue& p : played()) n += p.cue == cue ? 1 : 0;
    return n;
}

// Nothing calls for a caution: buses up, pressures and quantities normal, switches on, the yaw
// damper engaged, every pump at full pressure.
inline void all_clear() {
    using namespace jet;
    // Only the fields listed here are written. A fault flag set earlier stays set, so a caller
    // that needs a fresh aircraft calls reset_aircraft_state first.
    electrical.lamp_bus_volts = 28;
    electrical.bus_4_volts = 28;
    electrical.instrument_bus_1_volts = 28;
    electrical.instrument_bus_2_volts = 28;
    electrical.dc_bus_1_volts = 28;
    electrical.dc_bus_2_volts = 28;
    electrical.bus_3_volts = 28;
    electrical.panel_power_1_volts = 28;
    electrical.panel_power_2_volts = 28;
    electrical.csd_oil_temperature[0] = 70.0;
    electrical.csd_oil_temperature[1] = 70.0;
    hydraulics.yaw_damper_available = 1;
    hydraulics.flight_control_test_counter = 4;
    for (int32_t& p : hydraulics.hydraulic_pressure) p = 3000;
    for (double& q : hydraulics.hydraulic_quantity) q = 100.0;
    cabin.emergency_exit_lights_armed = 1;
    ice_protection.probe_heat_a_switch = 1;
    ice_protection.probe_heat_b_switch = 1;
    // The tests count 37 as low and 38 as full, so this is the lowest value that passes.
    for (uint8_t& p : fuel.boost_pump_pressure) p = 38;
    for (int32_t& s : fuel.boost_pump_switch) s = 1;
}

class CautionLights : public ::testing::Test {
protected:
    void SetUp() override {
        plat::standin::reset();
        fake::install();
        jet::reset_aircraft_state();
        jet::caution_lights = {};
        // Kept before the slot is overwritten; without it TearDown could not restore the global
        // table and later tests would go on recording.
        saved_play_ = jet::audio_functions.play_sound;
        jet::audio_functions.play_sound = record_play;
        jet::audio_streams[jet::kPanelStream] = kPanelHandle;
        jet::audio_streams[jet::kCalloutStream] = kCalloutHandle;
        jet::sound_enabled = 1;
        played().clear();
        // Has to follow reset_aircraft_state, which would otherwise undo these values.
        all_clear();
        fake::set_var(jet::HostVar::kAnnunciatorSupply, 1);
        jet::display_gates.lamp_mode = 1;  // BRIGHT
    }
    void TearDown() override {
        jet::audio_functions.play_sound = saved_play_;
        jet::audio_streams[jet::kPanelStream] = 0;
        jet::audio_streams[jet::kCalloutStream] = 0;
        jet::sound_enabled = 0;
        jet::reset_aircraft_state();
        jet::caution_lights = {};
    }

    static void update(gauge::GaugeHeader& g, int n = 1) {
        for (int i = 0; i < n; ++i) g.callback(&g, gauge::kPreUpdate, 0);
    }
    static void draw(gauge::GaugeHeader& g, int n = 1) {
        for (int i = 0; i < n; ++i) g.callback(&g, gauge::kPreDraw, 0);
    }
    // One host frame of a gauge: pre-update, then pre-draw.
    static void frame(gauge::GaugeHeader& g, int n = 1) {
        for (int i = 0; i < n; ++i) {
            update(g);
            draw(g);
        }
    }
    // A missing element fails the test and returns false, so the null pointer is never read.
    static bool shown(gauge::GaugeHeader& g, int n) {
        const gauge::Element* e = jet::find_list_element(g.elements, n);
        EXPECT_NE(e, nullptr) << g.name << " has no element " << n;
        return e != nullptr && (e->image_flags & gauge::kImageHidden) == 0;
    }
    // Calls the area's handler with the centre of its rectangle. The ASSERT leaves only this
    // helper: on a wrong event the handler is not called, but the calling test runs on.
    static void click(gauge::GaugeHeader& g, int area, uint32_t event = gauge::kMouseLeftSingle) {
        const gauge::MouseRect& r = g.mouse[area];
        ASSERT_NE(r.event_mask & event, 0u) << g.name << " area " << area;
        const gauge::PixPoint centre = {r.x + r.width / 2, r.y + r.height / 2};
        r.callback(&centre, event);
    }

private:
    fs2audio::PlaySoundFn saved_play_ = nullptr;
};

}  // namespace caution_test

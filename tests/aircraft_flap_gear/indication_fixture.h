// A fixture for the flap, gear and speed brake indicators: the module's state at its load values,
// the host reached through the recording panel table, FSUIPC through the platform stand-in and the
// sound engine replaced by a recorder of the sounds played and stopped.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/audio.h"
#include "aircraft/core/elements.h"
#include "aircraft/core/fsuipc_link.h"
#include "aircraft/engine_panels/flap_gear.h"
#include "aircraft/engine_panels/lamps.h"
#include "platform/standin.h"
#include "tests/aircraft/fake_panel.h"

namespace indication_test {

struct Sound {
    std::string call;  // "play" or "stop"
    uint32_t handle;   // the stream played on, or the sound stopped
    std::string cue;
    float value;  // volume, or the stop flag
};
inline std::vector<Sound> sounds;
inline uint32_t next_sound = 700;

inline fs2audio::Handle FS2AUDIO_CALL record_play(fs2audio::Handle stream, const char* cue, float, float,
                                                  float, float volume) {
    sounds.push_back({"play", stream, cue, volume});
    return ++next_sound;
}
inline void FS2AUDIO_CALL record_stop(fs2audio::Handle sound, int32_t flag) {
    sounds.push_back({"stop", sound, "", static_cast<float>(flag)});
}

constexpr uint32_t kLeft = gauge::kMouseLeftSingle;

class Indication : public ::testing::Test {
protected:
    void SetUp() override {
        plat::standin::reset();
        jet::reset_aircraft_state();
        jet::flap_indicator = {};
        jet::gear_indicator = {};
        fake::install();
        jet::fsuipc_open_link();
        sounds.clear();
        jet::audio_functions.play_sound = record_play;
        jet::audio_functions.stop_sound = record_stop;
        for (uint32_t i = 0; i < 4; ++i) jet::audio_streams[i] = 10 + i;
        jet::sound_enabled = 1;
        jet::electrical.lamp_bus_volts = 28;
        jet::electrical.panel_power_1_volts = 28;
        jet::electrical.bus_3_volts = 28;
        for (gauge::GaugeHeader* g : {&jet::gear_lights_gauge, &jet::ldg_gear_gauge, &jet::sb_lights_gauge})
            for (int32_t n = 1; n < 13; ++n) {
                gauge::Element* e = jet::find_list_element(g->elements, n);
                if (e != nullptr) e->image_flags |= gauge::kImageHidden;
            }
        jet::show_list_element(jet::ldg_gear_gauge.elements, 0, gauge::kImageHidden);
    }
    void TearDown() override {
        jet::audio_functions = {};
        for (uint32_t& stream : jet::audio_streams) stream = 0;
        jet::sound_enabled = 0;
        jet::reset_aircraft_state();
    }

    static void service(gauge::GaugeHeader& g, int32_t code, int count = 1) {
        for (int i = 0; i < count; ++i) g.callback(&g, code, 0);
    }
    static bool hidden(gauge::GaugeHeader& g, int32_t n) {
        return (jet::find_list_element(g.elements, n)->image_flags & gauge::kImageHidden) != 0;
    }
    // The elements 0..count-1 of a gauge that are shown.
    static std::vector<int32_t> shown(gauge::GaugeHeader& g, int32_t count) {
        std::vector<int32_t> elements;
        for (int32_t n = 0; n < count; ++n)
            if (!hidden(g, n)) elements.push_back(n);
        return elements;
    }
    static void click(gauge::GaugeHeader& g, int area, uint32_t event = kLeft) {
        const gauge::MouseRect& rect = g.mouse[area];
        ASSERT_NE(rect.event_mask & event, 0u) << "area " << area;
        rect.callback(nullptr, event);
    }
    static std::vector<std::string> played() {
        std::vector<std::string> cues;
        for (const Sound& s : sounds)
            if (s.call == "play") cues.push_back(s.cue);
        return cues;
    }
    template <class T>
    static void poke(uint32_t offset, T value) {
        std::memcpy(plat::standin::fsuipc_space() + offset, &value, sizeof(T));
    }
};

}  // namespace indication_test

// A fixture for the effects gauge on the static aircraft module: the recording panel services, the
// sound engine's play, stop and pause calls recorded, four streams that exist, sounds enabled by
// the host's state words, and one pre-update of the gauge driven as the host drives it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/audio.h"
#include "aircraft/core/effects.h"
#include "aircraft/core/elements.h"
#include "aircraft/core/host_link.h"
#include "tests/aircraft/fake_panel.h"

namespace effects_test {

struct AudioCall {
    std::string entry;  // "play", "stop", "pause"
    uint32_t handle;    // stream (play, pause) or sound (stop)
    std::string cue;
    double value;  // volume (play), flag (stop, pause)
    uint32_t result;
};

inline std::vector<AudioCall>& calls() {
    static std::vector<AudioCall> log;
    return log;
}
inline uint32_t& next_sound() {
    static uint32_t n = 1000;
    return n;
}

inline fs2audio::Handle FS2AUDIO_CALL record_play(fs2audio::Handle stream, const char* cue, float, float,
                                                  float, float volume) {
    const uint32_t sound = stream != 0 ? ++next_sound() : 0;
    calls().push_back({"play", stream, cue, volume, sound});
    return sound;
}
inline void FS2AUDIO_CALL record_stop(fs2audio::Handle sound, int32_t flag) {
    calls().push_back({"stop", sound, "", static_cast<double>(flag), 0});
}
inline int32_t FS2AUDIO_CALL record_pause(fs2audio::Handle stream, int32_t pause) {
    calls().push_back({"pause", stream, "", static_cast<double>(pause), 0});
    return 1;
}

// Stream handles as the engine gave them: panel, systems, callout, flap.
constexpr uint32_t kStreams[4] = {0x51, 0x52, 0x53, 0x54};

class EffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        fake::install_fresh_module();
        jet::effects = {};
        jet::sound_enabled = 1;
        saved_ = jet::audio_functions;
        jet::audio_functions.play_sound = record_play;
        jet::audio_functions.stop_sound = record_stop;
        jet::audio_functions.pause_stream = record_pause;
        for (int k = 0; k < 4; ++k) jet::audio_streams[k] = kStreams[k];
        jet::audio_state.streams_created = 1;
        // In flight mode, not paused, not slewing; lighting allowed.
        jet::mirrors.sound_state_byte = 1;
        jet::mirrors.sound_state_word = 1;
        jet::mirrors.display_gate_state = 2;
        // Up and away: gear up, no radio height of interest, level.
        fake::set_var(jet::HostVar::kRadioHeightMetres, 3000.0);
        jet::air.radio_height_ft = 9836.0;
        calls().clear();
        gauge()->callback(gauge(), gauge::kPreInstall, 0);
        jet::effects.trim_sound_start_counter = 64;
    }
    void TearDown() override {
        jet::audio_functions = saved_;
        for (uint32_t& s : jet::audio_streams) s = 0;
        jet::sound_enabled = 1;
        jet::effects = {};
        for (int n = 1; n < jet::kEffectsElementCount; ++n)
            jet::hide_list_element(gauge()->elements, n, gauge::kImageHidden);
        calls().clear();
        jet::reset_aircraft_state();
    }

    static gauge::GaugeHeader* gauge() { return &jet::effects_gauge; }
    static void Update(int updates = 1) {
        for (int k = 0; k < updates; ++k) gauge()->callback(gauge(), gauge::kPreUpdate, 0);
    }
    static bool Shown(int n) {
        return (jet::find_list_element(gauge()->elements, n)->image_flags & gauge::kImageHidden) == 0;
    }
    static void Var(jet::HostVar var, double value) { fake::set_var(var, value); }

    // The cues played since the last clear, in order (all streams).
    static std::vector<std::string> Played() {
        std::vector<std::string> out;
        for (const AudioCall& c : calls())
            if (c.entry == "play") out.push_back(c.cue);
        return out;
    }
    static int PlayCount(const std::string& cue) {
        int n = 0;
        for (const AudioCall& c : calls())
            if (c.entry == "play" && c.cue == cue) ++n;
        return n;
    }
    static const AudioCall* LastPlay(const std::string& cue) {
        for (auto it = calls().rbegin(); it != calls().rend(); ++it)
            if (it->entry == "play" && it->cue == cue) return &*it;
        return nullptr;
    }
    static std::vector<AudioCall> Entries(const std::string& entry) {
        std::vector<AudioCall> out;
        for (const AudioCall& c : calls())
            if (c.entry == entry) out.push_back(c);
        return out;
    }

private:
    jet::AudioFunctions saved_;
};

}  // namespace effects_test

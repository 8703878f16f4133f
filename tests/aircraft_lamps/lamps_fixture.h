// A fixture for the lamp rules: the shared state at its load values, a small chain of elements to
// hide and show, and the cues played on the sound engine recorded.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/audio.h"
#include "host/gauge.h"

namespace lamps_test {

struct PlayedCue {
    uint32_t stream;
    std::string cue;
    float volume;
};

inline std::vector<PlayedCue>& played() {
    static std::vector<PlayedCue> cues;
    return cues;
}

inline fs2audio::Handle FS2AUDIO_CALL record_play(fs2audio::Handle stream, const char* cue, float, float,
                                                  float, float volume) {
    played().push_back({stream, cue, volume});
    return static_cast<fs2audio::Handle>(played().size());
}

// A gauge's element chain: element 0 the background, each next one the first child of the last.
constexpr int kChainLength = 8;
struct ElementChain {
    gauge::StaticImageElement elements[kChainLength] = {};
    gauge::Element* children[kChainLength][2] = {};

    ElementChain() {
        for (int i = 0; i < kChainLength; ++i) {
            elements[i].base.kind = gauge::ElementKind::StaticImage;
            elements[i].bitmap = static_cast<uint32_t>(100 + i);
        }
        for (int i = 0; i + 1 < kChainLength; ++i) {
            children[i][0] = &elements[i + 1].base;
            children[i][1] = nullptr;
            elements[i].base.next = children[i];
        }
    }
    gauge::Element* first() { return &elements[0].base; }
    bool hidden(int n) const { return (elements[n].base.image_flags & gauge::kImageHidden) != 0; }
    void set_hidden(int n, bool hide) {
        if (hide) {
            elements[n].base.image_flags |= gauge::kImageHidden;
        } else {
            elements[n].base.image_flags &= ~static_cast<uint32_t>(gauge::kImageHidden);
        }
    }
};

class LampTest : public ::testing::Test {
protected:
    void SetUp() override {
        jet::reset_aircraft_state();
        saved_play_ = jet::audio_functions.play_sound;
        jet::audio_functions.play_sound = record_play;
        saved_sound_enabled_ = jet::sound_enabled;
        jet::sound_enabled = 1;
        saved_panel_stream_ = jet::audio_streams[jet::kPanelStream];
        jet::audio_streams[jet::kPanelStream] = kPanelStreamHandle;
        saved_click_volume_ = jet::volume_settings.click_volume;
        jet::volume_settings.click_volume = kClickVolume;
        played().clear();
    }
    void TearDown() override {
        jet::audio_functions.play_sound = saved_play_;
        jet::sound_enabled = saved_sound_enabled_;
        jet::audio_streams[jet::kPanelStream] = saved_panel_stream_;
        jet::volume_settings.click_volume = saved_click_volume_;
        played().clear();
        jet::reset_aircraft_state();
    }

    static constexpr uint32_t kPanelStreamHandle = 0x51;
    static constexpr float kClickVolume = 1.25f;

    // Every cue played so far was `cue`, on the panel stream at the click volume.
    static void expect_clicks(const char* cue, size_t count) {
        ASSERT_EQ(played().size(), count);
        for (const PlayedCue& c : played()) {
            EXPECT_EQ(c.cue, cue);
            EXPECT_EQ(c.stream, kPanelStreamHandle);
            EXPECT_FLOAT_EQ(c.volume, kClickVolume);
        }
    }

private:
    fs2audio::PlaySoundFn saved_play_ = nullptr;
    int32_t saved_sound_enabled_ = 1;
    uint32_t saved_panel_stream_ = 0;
    float saved_click_volume_ = 0.0f;
};

}  // namespace lamps_test

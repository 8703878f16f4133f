// A fixture that runs the speed brake, control take-over and flap passes on their own, with the
// host reached through a recording panel table, FSUIPC through the platform stand-in's offset space
// and the sound engine replaced by a recorder of the cues played and stopped.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/audio.h"
#include "aircraft/core/fsuipc_link.h"
#include "aircraft/core/host_link.h"
#include "aircraft/core/system_passes.h"
#include "platform/standin.h"
#include "tests/aircraft/fake_panel.h"

namespace fc_test {

constexpr uint32_t kSpeedBrakeSet = 65924;
constexpr uint32_t kSpoilerSet = 65786;
constexpr uint32_t kFlapsSet = 65698;
constexpr uint32_t kElevatorTrimSet = 65706;
constexpr uint32_t kGroundSpoilerSync = 66390;

struct Cue {
    uint32_t stream;
    std::string name;
    float volume;
};
inline std::vector<Cue> cues;
inline std::vector<uint32_t> stopped;
inline uint32_t next_sound = 500;

inline fs2audio::Handle FS2AUDIO_CALL record_play(fs2audio::Handle stream, const char* cue, float, float,
                                                  float, float volume) {
    cues.push_back({stream, cue, volume});
    return ++next_sound;
}
inline void FS2AUDIO_CALL record_stop(fs2audio::Handle sound, int32_t) {
    stopped.push_back(sound);
}

class FlightControls : public ::testing::Test {
protected:
    void SetUp() override {
        plat::standin::reset();
        jet::reset_aircraft_state();
        fake::install();
        jet::fsuipc_open_link();
        cues.clear();
        stopped.clear();
        jet::audio_functions.play_sound = record_play;
        jet::audio_functions.stop_sound = record_stop;
        for (uint32_t i = 0; i < 4; ++i) jet::audio_streams[i] = 10 + i;
        jet::sound_enabled = 1;
        // On the ground after pre-install, both systems and DC bus 2 up, standby off.
        jet::speed_brake.speed_brake_auto_enable = 1;
        jet::hydraulics.hydraulic_pressure[0] = 3000;
        jet::hydraulics.hydraulic_pressure[1] = 3000;
        jet::electrical.bus_5_volts = 28;
        fake::set_var(jet::HostVar::kOnGround, 1);
    }
    void TearDown() override {
        jet::audio_functions = {};
        for (uint32_t& stream : jet::audio_streams) stream = 0;
        jet::sound_enabled = 0;
    }

    // The host reaction the stand-in host has for the spoilers: 65786 moves token 326.
    static void host_follows_spoilers() {
        for (const fake::KeyEvent& e : fake::panel().events)
            if (e.id == kSpoilerSet) fake::set_var(jet::HostVar::kSpoilersPosition, e.value);
    }

    // One update as the systems gauge runs these passes: the frame's refresh of the tokens, the
    // frame phase, then the speed brake, control take-over and flap passes in frame order.
    void update(int count = 1) {
        for (int i = 0; i < count; ++i) {
            for (jet::HostVar var :
                 {jet::HostVar::kOnGround, jet::HostVar::kUnnamed77, jet::HostVar::kTrailingEdgeFlaps,
                  jet::HostVar::kUnnamed866, jet::HostVar::kSpoilersPosition,
                  jet::HostVar::kSpoilerDeflection, jet::HostVar::kSpeedBrakeInput})
                jet::refresh_host_value(var);
            jet::frame.frame_phase = jet::frame.frame_phase >= 17 ? 0 : jet::frame.frame_phase + 1;
            jet::speed_brake_pass();
            jet::manual_reversion_pass();
            jet::flaps_pass();
            jet::fsuipc_exchange();
        }
    }

    static void clear_logs() {
        fake::panel().events.clear();
        plat::standin::clear_fsuipc_log();
        cues.clear();
        stopped.clear();
    }
    // Values sent with event `id` since the events were last cleared, in order.
    static std::vector<uint32_t> sent(uint32_t id) {
        std::vector<uint32_t> values;
        for (const fake::KeyEvent& e : fake::panel().events)
            if (e.id == id) values.push_back(e.value);
        return values;
    }
    static int played(const std::string& name) {
        int n = 0;
        for (const Cue& c : cues) n += c.name == name ? 1 : 0;
        return n;
    }

    template <class T>
    static void poke(uint32_t offset, T value) {
        std::memcpy(plat::standin::fsuipc_space() + offset, &value, sizeof(T));
    }
    template <class T>
    static T peek(uint32_t offset) {
        T value{};
        std::memcpy(&value, plat::standin::fsuipc_space() + offset, sizeof(T));
        return value;
    }
    static std::vector<plat::standin::FsuipcRequest> writes_to(uint32_t offset) {
        std::vector<plat::standin::FsuipcRequest> writes;
        for (const auto& r : plat::standin::fsuipc_log())
            if (r.write && r.offset == offset) writes.push_back(r);
        return writes;
    }
};

}  // namespace fc_test

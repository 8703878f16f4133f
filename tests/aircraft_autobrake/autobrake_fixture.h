// A fixture for the autobrake and antiskid gauges: the module's state at its load values, the host
// reached through the recording panel table, FSUIPC through the platform stand-in (its offset space
// plays the host's brakes) and the sound engine replaced by a recorder of the cues played.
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
#include "aircraft/engine_panels/autobrake.h"
#include "aircraft/engine_panels/lamps.h"
#include "platform/standin.h"
#include "tests/aircraft/fake_panel.h"

namespace autobrake_test {

struct Cue {
    uint32_t stream;
    std::string cue;
    float volume;
};
inline std::vector<Cue> cues;

inline fs2audio::Handle FS2AUDIO_CALL record_play(fs2audio::Handle stream, const char* cue, float, float,
                                                  float, float volume) {
    cues.push_back({stream, cue, volume});
    return 900;
}

// One FSUIPC write the gauges made: where, how many bytes, and their value (little-endian).
struct Write {
    uint32_t offset;
    uint32_t size;
    uint32_t value;
    bool operator==(const Write&) const = default;
};
inline std::ostream& operator<<(std::ostream& out, const Write& w) {
    return out << "0x" << std::hex << w.offset << std::dec << "[" << w.size << "]=" << w.value;
}

class AutobrakeFixture : public ::testing::Test {
protected:
    void SetUp() override {
        plat::standin::reset();
        jet::reset_aircraft_state();
        jet::autobrake = {};
        jet::antiskid = {};
        fake::install();
        jet::fsuipc_open_link();
        cues.clear();
        jet::audio_functions.play_sound = record_play;
        for (uint32_t i = 0; i < 4; ++i) jet::audio_streams[i] = 10 + i;
        jet::sound_enabled = 0;
        jet::volume_settings.click_volume = 0.5f;
        jet::electrical.lamp_bus_volts = 28;
        jet::electrical.panel_power_1_volts = 28;
        jet::hydraulics.hydraulic_pressure[1] = 3000;  // system B
        jet::external_brakes.brake_command_counter = 18;
        for (gauge::GaugeHeader* g : {&jet::autobrake_gauge, &jet::antiskid_gauge})
            for (int32_t n = 1; n < 3; ++n)
                jet::find_list_element(g->elements, n)->image_flags |= gauge::kImageHidden;
        plat::standin::clear_fsuipc_log();
    }
    void TearDown() override {
        jet::audio_functions = {};
        for (uint32_t& stream : jet::audio_streams) stream = 0;
        jet::reset_aircraft_state();
        jet::autobrake = {};
        jet::antiskid = {};
    }

    // One pre-draw of the autobrake; then the host's brake values as the next read batch brings
    // them (what the last exchange left in the offset space).
    static void draw(int count = 1) {
        for (int i = 0; i < count; ++i) {
            jet::autobrake_gauge.callback(&jet::autobrake_gauge, gauge::kPreDraw, 0);
            std::memcpy(&jet::mirrors.fsuipc_in_0bc4, plat::standin::fsuipc_space() + 0x0BC4, 2);
            std::memcpy(&jet::mirrors.fsuipc_in_0bc6, plat::standin::fsuipc_space() + 0x0BC6, 2);
        }
    }
    static void draw_antiskid(int count = 1) {
        for (int i = 0; i < count; ++i)
            jet::antiskid_gauge.callback(&jet::antiskid_gauge, gauge::kPreDraw, 0);
    }
    static bool shown(gauge::GaugeHeader& g, int32_t n) {
        return (jet::find_list_element(g.elements, n)->image_flags & gauge::kImageHidden) == 0;
    }
    static bool inop_lit() {
        return shown(jet::autobrake_gauge, jet::kAutobrakeInopDim) ||
               shown(jet::autobrake_gauge, jet::kAutobrakeInopBright);
    }
    static void click(int area, uint32_t event = gauge::kMouseLeftSingle) {
        const gauge::MouseRect& rect = jet::autobrake_gauge.mouse[area];
        ASSERT_NE(rect.event_mask & event, 0u) << "area " << area;
        rect.callback(nullptr, event);
    }
    // The writes of the exchanges since the log was last cleared, in order; clears the log.
    static std::vector<Write> writes() {
        std::vector<Write> out;
        for (const plat::standin::FsuipcRequest& r : plat::standin::fsuipc_log()) {
            if (!r.write) continue;
            uint32_t value = 0;
            std::memcpy(&value, r.data.data(), r.size < 4 ? r.size : 4);
            out.push_back({r.offset, r.size, value});
        }
        plat::standin::clear_fsuipc_log();
        return out;
    }
    static std::vector<Write> release_writes() { return {{0x0BC4, 4, 0}, {0x0C00, 2, 0}}; }

    // In the air long enough for landing braking to arm, then on the ground with the nose down,
    // 27 updates after touchdown, at `knots`.
    static void landed(int32_t selector, double knots = 120.0) {
        jet::autobrake.autobrake_selector = selector;
        jet::frame.autobrake_counter = 54;
        draw();
        jet::frame.autobrake_counter = 0;
        jet::frame.autobrake_ground_counter = 54;
        jet::air.on_ground = 1;
        fake::set_var(jet::HostVar::kOnGround, 1);
        jet::mirrors.fsuipc_in_0578 = 1;
        jet::air.ground_speed_kt = knots;
        fake::set_var(jet::HostVar::kGroundSpeed, knots);
        writes();
    }
};

}  // namespace autobrake_test

// A fixture that runs the aircraft module's frame through a recording panel-services table.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/audio.h"
#include "aircraft/core/module.h"
#include "aircraft/core/systems.h"
#include "platform/standin.h"
#include "tests/aircraft/fake_panel.h"

class Frame : public ::testing::Test {
protected:
    void SetUp() override {
        fake::install_fresh_module();
        jet::sound_enabled = 1;
        fake::set_var(jet::HostVar::kTick18Hz, tick);
        jet::module_init();
        service(gauge::kPreInstall);
        service(gauge::kPreInitialize);
        fake::panel().events.clear();
        fake::panel().lookups.clear();
    }
    void TearDown() override { jet::module_deinit(); }

    static void service(int32_t code) { jet::systems_gauge_callback(&jet::systems_gauge, code, 0); }

    // One host tick and one pre-update of the systems gauge.
    void update(int count = 1) {
        for (int i = 0; i < count; ++i) {
            tick += 1;
            fake::set_var(jet::HostVar::kTick18Hz, tick);
            service(gauge::kPreUpdate);
        }
    }

    // Binds the stand-in sound engine and lets the next update create the four streams.
    void bind_audio() {
        plat::standin::set_audio_library_path(std::string(DECK_MODULE_DIR) + "/fs2audio.so");
        jet::start_audio_engine();
        jet::startup.startup_sequence_step = 0;
        update();
        plat::standin::audio_log().clear();
    }

    static int played(const std::string& cue) {
        int n = 0;
        for (const auto& call : plat::standin::audio_log())
            n += call.entry == "FS2_AUDIO_PLAY_SOUND" && call.text == cue ? 1 : 0;
        return n;
    }

    template <class T>
    static void poke(uint32_t offset, T value) {
        std::memcpy(plat::standin::fsuipc_space() + offset, &value, sizeof(T));
    }

    double tick = 100.0;
};

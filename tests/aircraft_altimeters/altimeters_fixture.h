// A fixture for the altimeter, VSI and radio altimeter on the static aircraft module: the recording
// panel services, the gauges' state at load, and the host's draws and updates of one gauge.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/elements.h"
#include "aircraft/core/host_link.h"
#include "aircraft/flight_instruments/altimeter.h"
#include "tests/aircraft/fake_panel.h"

namespace altimeters_test {

class AltimetersTest : public ::testing::Test {
protected:
    void SetUp() override {
        fake::install_fresh_module();
        jet::altimeter = {};
    }
    void TearDown() override {
        jet::altimeter = {};
        jet::reset_aircraft_state();
    }

    static gauge::Element* Element(gauge::GaugeHeader& g, int n) {
        return jet::find_list_element(g.elements, n);
    }
    static bool Shown(gauge::GaugeHeader& g, int n) {
        return (Element(g, n)->image_flags & gauge::kImageHidden) == 0;
    }
    // The value the host draws element `n` with (its callback's), as the host asks at a draw.
    static double Value(gauge::GaugeHeader& g, int n) {
        gauge::Element* e = Element(g, n);
        return e->callback != nullptr ? e->callback(e) : 0.0;
    }
    // Frames of the gauge as the host runs them: pre-update, then pre-draw.
    static void Frame(gauge::GaugeHeader& g, int frames = 1) {
        for (int k = 0; k < frames; ++k) {
            g.callback(&g, gauge::kPreUpdate, 0);
            g.callback(&g, gauge::kPreDraw, 0);
        }
    }
    static void Click(gauge::GaugeHeader& g, int box, uint32_t event) {
        const gauge::MouseRect& r = g.mouse[box];
        ASSERT_EQ(r.event_mask & event, event) << g.name << " box " << box;
        r.callback(nullptr, event);
    }
    static void Var(jet::HostVar var, double value) { fake::set_var(var, value); }
};

}  // namespace altimeters_test

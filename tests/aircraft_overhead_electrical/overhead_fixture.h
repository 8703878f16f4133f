// A fixture for the overhead electrical panels on their own: the shared state at its load values,
// the host reached through a recording panel-services table, and the cues of the sound engine
// recorded (lamps_test::LampTest).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/elements.h"
#include "aircraft/core/host_link.h"
#include "aircraft/engine_panels/overhead_electrical.h"
#include "tests/aircraft/fake_panel.h"
#include "tests/aircraft_lamps/lamps_fixture.h"

namespace overhead_test {

constexpr uint32_t kLeft = gauge::kMouseLeftSingle;
constexpr uint32_t kRight = gauge::kMouseRightSingle;
constexpr uint32_t kWheelDown = gauge::kMouseWheelDown;
constexpr uint32_t kWheelUp = gauge::kMouseWheelUp;

// Lamp images and lamp modes.
constexpr int kDark = 0, kDim = 1, kBright = 2;
constexpr uint8_t kModeDim = 0, kModeBright = 1, kModeTest = 2;

inline gauge::GaugeHeader& gen() {
    return jet::ovhd_gen_gauge;
}
inline gauge::GaugeHeader& csd() {
    return jet::ovhd_csd_gauge;
}
inline gauge::GaugeHeader& meters() {
    return jet::ovhd_elecmeter_gauge;
}

class Overhead : public lamps_test::LampTest {
protected:
    void SetUp() override {
        LampTest::SetUp();
        fake::install();
        jet::reset_host_values();
        // A lit lamp bus and the lamps at BRIGHT, as after the start.
        jet::electrical.lamp_bus_volts = 28;
        jet::display_gates.lamp_mode = 1;
    }
    void TearDown() override {
        jet::reset_host_values();
        LampTest::TearDown();
    }

    // A host variable as the gauges' pre-draw refresh leaves it.
    static void host_value(jet::HostVar var, double value) {
        fake::set_var(var, value);
        jet::refresh_host_value(var);
    }
    static void click(gauge::GaugeHeader& g, int row, uint32_t event) {
        const gauge::PixPoint centre = {g.mouse[row].x + g.mouse[row].width / 2,
                                        g.mouse[row].y + g.mouse[row].height / 2};
        g.mouse[row].callback(&centre, event);
    }
    static void draw(gauge::GaugeHeader& g) { g.callback(&g, gauge::kPreDraw, 0); }
    static gauge::Element* element(gauge::GaugeHeader& g, int n) {
        return jet::find_list_element(g.elements, n);
    }
    // What the element's value callback returns now.
    static double value(gauge::GaugeHeader& g, int n) {
        gauge::Element* e = element(g, n);
        return e != nullptr && e->callback != nullptr ? e->callback(e) : NAN;
    }
    static bool hidden(gauge::GaugeHeader& g, int n) {
        const gauge::Element* e = element(g, n);
        return e != nullptr && (e->image_flags & gauge::kImageHidden) != 0;
    }
    static size_t clicks() { return lamps_test::played().size(); }
};

// The same with both panel power copies up and the overhead lighting switched on.
class PoweredOverhead : public Overhead {
protected:
    void SetUp() override {
        Overhead::SetUp();
        jet::electrical.panel_power_1_volts = jet::electrical.panel_power_2_volts = 28;
        jet::display_gates.overhead_display_gate = 1;
    }
    // How often `name` was played so far.
    static size_t cues(const std::string& name) {
        return static_cast<size_t>(
            std::count_if(lamps_test::played().begin(), lamps_test::played().end(),
                          [&](const lamps_test::PlayedCue& c) { return c.cue == name; }));
    }
};

}  // namespace overhead_test

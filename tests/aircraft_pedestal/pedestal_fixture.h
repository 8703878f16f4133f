// A fixture for the pedestal panel gauges on the static aircraft module: the recording panel
// services, the FSUIPC link of the platform stand-in opened, cues recorded, and a frame of one
// gauge driven as the host drives it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/audio.h"
#include "aircraft/core/elements.h"
#include "aircraft/core/fsuipc_link.h"
#include "platform/standin.h"
#include "tests/aircraft/fake_panel.h"
#include "tests/aircraft_lamps/lamps_fixture.h"

namespace pedestal_test {

class PedestalTest : public lamps_test::LampTest {
protected:
    void SetUp() override {
        fake::install_fresh_module();
        LampTest::SetUp();
        jet::fsuipc_open_link();
        plat::standin::clear_fsuipc_log();
    }
    void TearDown() override {
        LampTest::TearDown();
        plat::standin::reset();
    }

    static gauge::Element* Element(gauge::GaugeHeader& g, int n) {
        return jet::find_list_element(g.elements, n);
    }
    static bool Hidden(gauge::GaugeHeader& g, int n) {
        return (Element(g, n)->image_flags & gauge::kImageHidden) != 0;
    }
    // One frame of the gauge: pre-update, pre-draw, then the value callback of every shown element.
    static void Draw(gauge::GaugeHeader& g, int count, int frames = 1) {
        for (int f = 0; f < frames; ++f) {
            g.callback(&g, gauge::kPreUpdate, 0);
            g.callback(&g, gauge::kPreDraw, 0);
            for (int n = 0; n < count; ++n) {
                gauge::Element* e = Element(g, n);
                if ((e->image_flags & gauge::kImageHidden) == 0 && e->callback != nullptr)
                    e->value = e->callback(e);
            }
        }
    }
    // A mouse event to rectangle `box`, which must take it.
    static void Click(gauge::GaugeHeader& g, int box, uint32_t event) {
        const gauge::MouseRect& r = g.mouse[box];
        ASSERT_EQ(r.event_mask & event, event) << "box " << box;
        ASSERT_EQ(r.type, gauge::MouseRectType::ChildFunc) << "box " << box;
        r.callback(nullptr, event);
    }
    // The FSUIPC byte at `offset` after the next exchange.
    static uint8_t ExchangedByte(uint32_t offset) {
        jet::fsuipc_exchange();
        return plat::standin::fsuipc_space()[offset];
    }
    // Writes to `offset` that went out in exchanges so far, oldest first.
    static std::vector<uint8_t> WritesTo(uint32_t offset) {
        std::vector<uint8_t> out;
        for (const plat::standin::FsuipcRequest& r : plat::standin::fsuipc_log())
            if (r.write && r.offset == offset && r.size == 1) out.push_back(r.data[0]);
        return out;
    }
    static void Power(uint8_t volts) {
        jet::electrical.panel_power_1_volts = volts;
        jet::electrical.panel_power_2_volts = 0;
    }
};

}  // namespace pedestal_test

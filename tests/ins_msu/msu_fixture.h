// Set-up of the MSU and unit-control tests on the static INS build: the fake host, the module
// loaded through its library entry, and the MSU gauges reached through their own tables.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "host/gauge.h"
#include "ins/computer/codes.h"
#include "ins/computer/controls.h"
#include "ins/computer/lifecycle.h"
#include "ins/computer/modes.h"
#include "ins/panels/guarded_callbacks.h"
#include "ins/panels/msu_gauge.h"
#include "tests/ins/ins_fixture.h"

namespace msu_test {

using namespace ins_test;

inline gauge::GaugeHeader& MsuGauge(uint32_t id) {
    return id == 1 ? msu1_gauge : (id == 2 ? msu2_gauge : msu3_gauge);
}

class MsuTest : public InsCoreTest {
protected:
    void SetUp() override {
        InsCoreTest::SetUp();
        Attach();
        ModesReset();
        callback_guard = {};
        msu_entries = kMsuCoreEntries;
    }
    void TearDown() override {
        msu_entries = kMsuCoreEntries;
        InsCoreTest::TearDown();
    }

    // The value callback of an MSU element (1 knob, 2 BATTERY, 3 NAV READY).
    static double ElementValue(uint32_t id, int element) {
        gauge::Element* e = MsuGauge(id).elements->next[element - 1];
        return e->callback(e);
    }
    // A left click on the MSU area with this tooltip, as the host delivers it.
    static int32_t Click(uint32_t id, const std::string& tooltip) {
        for (const gauge::MouseRect* r = MsuGauge(id).mouse; r->type != gauge::MouseRectType::End; ++r) {
            if (r->tooltip == nullptr || tooltip != r->tooltip) continue;
            EXPECT_NE(r->callback, nullptr) << tooltip;
            if (r->callback == nullptr) return -1;
            const gauge::PixPoint centre{r->x + r->width / 2, r->y + r->height / 2};
            return r->callback(&centre, gauge::kMouseLeftSingle);
        }
        ADD_FAILURE() << "no area " << tooltip;
        return -1;
    }
    static void Service(uint32_t id, int32_t service) {
        gauge::GaugeHeader& h = MsuGauge(id);
        h.callback(&h, service, 0);
    }
    // A unit navigating on AC power with its MSU on a panel.
    static InsUnit& NavigatingUnit(uint32_t id) {
        InsUnit& u = ComputingUnit(id);
        u.OperatingMode = kModeNav;
        u.KnobPosition = static_cast<int32_t>(kModeNav);
        u.AlignComplete = 1;
        u.NavDisplayKind = 4;
        return u;
    }
};

}  // namespace msu_test

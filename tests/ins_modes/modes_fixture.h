// Set-up of the mode and alignment tests: the module loaded with the fake host, an aircraft
// standing at a known place with an engine running, and helpers that play the crew, the host's
// clock and the parts of the unit that are driven from outside the mode machine.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "ins/computer/codes.h"
#include "ins/computer/host_vars.h"
#include "ins/computer/lifecycle.h"
#include "ins/computer/modes.h"
#include "ins/computer/status.h"
#include "tests/ins/ins_fixture.h"

namespace modes_test {

using namespace ins_test;

// Host variable tokens and the scales the unit reads them with.
constexpr double kLatitudeScale = 8.998425275459816e-6;
constexpr double kLongitudeScale = 1.278976924368144e-12;

constexpr double kHomeLat = 45.0;
constexpr double kHomeLon = 10.0;
constexpr double kDegPerNm = 1.0 / 60.0;  // along a meridian, on this earth
constexpr uint32_t kStartTick = 5000;

class ModesTest : public InsCoreTest {
protected:
    void SetUp() override {
        InsCoreTest::SetUp();
        Attach();
        ModesReset();
        auto& vars = fake_host::state().vars;
        vars[kVarEngineCount] = 2;
        vars[kVarEngineRunning[0]] = 1;  // AC power from the engine's generator
        vars[kVarOutsideAirTempC] = 15.0;
        vars[kVarOnGround] = 1;
        vars[kVarGroundSpeedMps] = 0.0;
        SetTick(kStartTick);
        SetHostPosition(kHomeLat, kHomeLon);
        // Where the state file left the units: here, at the last shut-down.
        for (InsUnit& u : ins_state.Units) {
            u.StoredPosition[0] = u.RawPosition[0] = u.PresentPosition[0] = kHomeLat;
            u.StoredPosition[1] = u.RawPosition[1] = u.PresentPosition[1] = kHomeLon;
            // And the failure seeds it carries, far from the draws of the stand-in's exact
            // clock (always 0), so no random failure falls due during a test.
            u.RandomSeed1 = u.RandomSeed2 = u.RandomSeed3 = 500;
        }
    }

    static void SetTick(uint32_t tick) { fake_host::state().vars[kVarTickSeconds] = tick; }
    static uint32_t HostTick() { return static_cast<uint32_t>(fake_host::state().vars[kVarTickSeconds]); }

    static void SetHostPosition(double lat, double lon) {
        auto& vars = fake_host::state().vars;
        vars[kVarLatitudeRaw] = lat / kLatitudeScale;
        vars[kVarLongitudeRaw] = (lon < 0.0 ? lon + 360.0 : lon) / kLongitudeScale;
    }
    static void SetOnGround(bool on_ground) { fake_host::state().vars[kVarOnGround] = on_ground ? 1 : 0; }

    // A few frames of one host second: the Config gauge updates a unit several times a second.
    static void Second(InsUnit& u) {
        SetTick(HostTick() + 1);
        plat::standin::advance_ms(1000);
        for (int i = 0; i < 3; ++i) UnitFrame(u);
    }
    // One frame without the host clock moving, so nothing that counts ticks moves either.
    static void Frame(InsUnit& u) { UnitFrame(u); }

    // The MSU is on a panel and its knob is turned right from OFF to `knob` (the first step
    // starts the unit, the rest only move the knob, as they do while the heater runs).
    static InsUnit& SwitchOn(uint32_t id, int32_t knob) {
        InsUnit& u = Unit(id);
        u.Present = 1;
        u.KnobPosition = 1;
        EXPECT_EQ(ModeStep(u, +1), 1);
        u.KnobPosition = knob;
        return u;
    }

    // A unit switched on with its knob at `knob` and brought to ALIGN once its heater is done.
    static InsUnit& AligningUnit(uint32_t id, int32_t knob = static_cast<int32_t>(kModeAlign)) {
        InsUnit& u = SwitchOn(id, knob);
        Frame(u);
        u.HeaterEndTick = static_cast<int32_t>(HostTick());  // the heater period ends now
        Frame(u);
        EXPECT_EQ(u.OperatingMode, kModeAlign);
        return u;
    }

    // What the key entry does with a present position keyed in at POS.
    static void KeyInPosition(InsUnit& u, double lat, double lon) {
        u.EnteredPosition[0] = u.RawPosition[0] = u.PresentPosition[0] = lat;
        u.EnteredPosition[1] = u.RawPosition[1] = u.PresentPosition[1] = lon;
        u.AlignPosCheckDone = 0;
        u.PositionEntered = 1;
        u.PositionEntryTick = u.Tick;
        if (u.StatusNumber == 6) SetStatusState(u, kStatusAlign6);
    }

    // The status progress reaching the next figure; the unit acts on it at its next frame.
    static void StatusReaches(InsUnit& u, int32_t figure) {
        u.StatusNumber = figure;
        u.StatusCounter = figure;
        Frame(u);
    }

    // An aligning unit taken through status 8 and 7 to 6.
    static void ToStatus6(InsUnit& u) {
        for (int32_t figure : {8, 7, 6}) StatusReaches(u, figure);
    }

    static int32_t PublishedMode(uint32_t id) { return Read<int32_t>(AreaOffset(id, kMode)); }
    static int32_t PublishedStatus(uint32_t id) { return Read<int32_t>(AreaOffset(id, kStatusNumber)); }
};

}  // namespace modes_test

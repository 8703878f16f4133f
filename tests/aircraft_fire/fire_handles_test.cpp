// The fire handles and the panel equipment's power-loss effects, through the systems gauge's
// frames (the host's fuel valve offsets, the APU, the bottles, the clicks) and, for the panel bus
// conditions, the pass on its own.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/system_passes.h"
#include "tests/aircraft/frame_fixture.h"

namespace {

using jet::engines;
using jet::fire_handles;
using jet::panel_switches;

// These offsets index the FSUIPC space as four-byte integers. In these tests 1 is an open valve
// and 0 a closed one.
constexpr uint32_t kEngine1FuelValve = 0x3590;
constexpr uint32_t kEngine2FuelValve = 0x3594;

// Tests set the handle fields directly, run `update(n)` and then look for the effect in three
// places: the log of FSUIPC requests, the FSUIPC space itself and the `jet` state.
class FireHandles : public Frame {
protected:
    // Both valves start open so that a closing shows as a change from 1 to 0. The log is cleared
    // last, so requests recorded during set-up never count as writes of the code under test.
    void SetUp() override {
        Frame::SetUp();
        poke<int32_t>(kEngine1FuelValve, 1);
        poke<int32_t>(kEngine2FuelValve, 1);
        plat::standin::clear_fsuipc_log();
    }

    // The exchange number is kept with the value so that a test can ask what else travelled in the
    // same exchange.
    struct Write {
        uint32_t exchange;
        int32_t value;
    };
    // Picks the writes to one offset out of the whole log, in the order they were made. Reads are
    // skipped, so an empty result means that the offset was never written since the log was last
    // cleared.
    static std::vector<Write> writes_to(uint32_t offset) {
        std::vector<Write> writes;
        for (const auto& r : plat::standin::fsuipc_log()) {
            if (!r.write || r.offset != offset) continue;
            // A non-fatal check, because gtest's ASSERT macros cannot be used in a function that
            // returns a value.
            EXPECT_EQ(r.size, 4u);
            int32_t value = 0;
            std::memcpy(&value, r.data.data(), sizeof value);
            writes.push_back({r.exchange, value});
        }
        return writes;
    }
    // Requests of an exchange besides manual reversion's elevator and aileron commands, which
    // wait in the queue for the next exchange (the parked aircraft has no hydraulic pressure).
    static int requests_in(uint32_t exchange) {
        int n = 0;
        for (const auto& r : plat::standin::fsuipc_log()) {
            // Only writes to these two offsets are left out; a read of either would still be
            // counted.
            const bool flight_control = r.write && (r.offset == 0x0BB2 || r.offset == 0x0BB6);
            n += r.exchange == exchange && !flight_control ? 1 : 0;
        }
        return n;
    }
    // Reads the space rather than the log, so it also reflects values a test has poked there as
    // the host.
    static int32_t offset_i32(uint32_t offset) {
        int32_t value = 0;
        std::memcpy(&value, plat::standin::fsuipc_space() + offset, sizeof value);
        return value;
    }
};

// ---------------------------------------------------------------- engine fuel shut-off
TEST_F(FireHandles, Engine1HandleLeftOutClosesItsFuelValveOnceOnThe413thUpdate) {
    // The counter gains one on each update with the handle out: 412 updates leave the valve alone
    // and the 413th writes 0.
    engines.engine_1_fire_handle = 1;
    update(412);
    EXPECT_TRUE(writes_to(kEngine1FuelValve).empty());
    EXPECT_EQ(offset_i32(kEngine1FuelValve), 1);

    update();
    const std::vector<Write> writes = writes_to(kEngine1FuelValve);
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].value, 0);
    // The write must not be queued with others, so its exchange may hold no further request apart
    // from the flight control commands.
    EXPECT_EQ(requests_in(writes[0].exchange), 1) << "exchanged at once, on its own";
    EXPECT_EQ(offset_i32(kEngine1FuelValve), 0);
    EXPECT_TRUE(writes_to(kEngine2FuelValve).empty());

    // With the valve put back to 1, a second closing would show both as another log entry and as a
    // 0 in the space. Neither may appear in 1000 more updates.
    poke<int32_t>(kEngine1FuelValve, 1);  // reopened from the host's side
    update(1000);
    EXPECT_EQ(writes_to(kEngine1FuelValve).size(), 1u);
    EXPECT_EQ(offset_i32(kEngine1FuelValve), 1);
    // The counter rests one past the 413 at which the write happens, which is why holding the
    // handle out does not repeat it.
    EXPECT_EQ(fire_handles.fire_handle_counter[0], 414);
}

TEST_F(FireHandles, AHandlePushedBackInBeforeTheShutOffWritesNothing) {
    engines.engine_2_fire_handle = 1;
    update(412);
    engines.engine_2_fire_handle = 0;  // the quadrant's click
    // The argument is a zero-based handle index, so 1 is engine 2. This call is what clears the
    // counter, which stood at 412; clearing the handle field only stops the counting.
    jet::fire_handle_pushed_in(1);
    EXPECT_EQ(fire_handles.fire_handle_counter[1], 0);
    update(1000);
    EXPECT_TRUE(writes_to(kEngine2FuelValve).empty());
    EXPECT_EQ(offset_i32(kEngine2FuelValve), 1);

    // Had the counter kept its 412, the first update after this pull would have closed the valve.
    // The 412 silent updates prove that the count began again from 0.
    engines.engine_2_fire_handle = 1;  // pulled again: a fresh 413 updates
    update(412);
    EXPECT_TRUE(writes_to(kEngine2FuelValve).empty());
    update();
    EXPECT_EQ(writes_to(kEngine2FuelValve).size(), 1u);
    EXPECT_EQ(offset_i32(kEngine2FuelValve), 0);
}

// Once a handle has acted, its counter stays at 414: pushing it in no longer restarts it, so a
// later pull never closes the valve again (nor does anything here reopen it).
TEST_F(FireHandles, AHandleThatHasActedStaysLatched) {
    engines.engine_1_fire_handle = 1;
    // One update more than the write needs, so the counter has reached its resting value of 414
    // before the handle goes back in.
    update(414);
    ASSERT_EQ(writes_to(kEngine1FuelValve).size(), 1u);
    engines.engine_1_fire_handle = 0;
    jet::fire_handle_pushed_in(0);
    EXPECT_EQ(fire_handles.fire_handle_counter[0], 414);
    update(100);
    // The valve is opened again and the log emptied, so any closing in the next 1000 updates would
    // be seen in both places.
    poke<int32_t>(kEngine1FuelValve, 1);
    engines.engine_1_fire_handle = 1;
    plat::standin::clear_fsuipc_log();
    update(1000);
    EXPECT_TRUE(writes_to(kEngine1FuelValve).empty());
    EXPECT_EQ(offset_i32(kEngine1FuelValve), 1);
}

// ---------------------------------------------------------------- bottles
TEST_F(FireHandles, TurnedHandlesDischargeTheirBottlesAfter143UpdatesForGood) {
    struct Case {
        uint8_t engine_1;
        uint8_t engine_2;
        uint8_t apu;
        int bottle;  // 0 left, 1 right, 2 APU
    };
    // On either engine handle, 3 selects the left bottle and 2 the right one, so both engines
    // share the two bottles. The APU handle discharges its own bottle at 2 and at 3.
    const Case cases[] = {
        {3, 0, 0, 0}, {0, 3, 0, 0}, {2, 0, 0, 1}, {0, 2, 0, 1}, {0, 0, 2, 2}, {0, 0, 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "handles " << int(c.engine_1) << int(c.engine_2) << int(c.apu));
        // Discharged flags and counters survive the handle's return, so they must be cleared
        // between cases. Otherwise the second row would find the left bottle already discharged by
        // the first.
        fire_handles = {};
        engines.engine_1_fire_handle = c.engine_1;
        engines.engine_2_fire_handle = c.engine_2;
        engines.apu_fire_handle = c.apu;
        update(142);
        for (int b = 0; b < 3; ++b) EXPECT_EQ(fire_handles.bottle_discharged[b], 0);
        update();
        for (int b = 0; b < 3; ++b) EXPECT_EQ(fire_handles.bottle_discharged[b], b == c.bottle ? 1 : 0) << b;
        // Returning the handle stops the counter where it is, at 143, but clears neither the
        // counter nor the discharged flag.
        engines.engine_1_fire_handle = engines.engine_2_fire_handle = engines.apu_fire_handle = 0;
        update(50);
        EXPECT_EQ(fire_handles.bottle_discharged[c.bottle], 1);
        EXPECT_EQ(fire_handles.bottle_discharge_counter[c.bottle], 143);
    }
}

// A value of 1 is pulled but not turned. The 500 updates run well past the 143 a bottle needs, so
// the counters staying at 0 shows that they never started.
TEST_F(FireHandles, APulledHandleDischargesNoBottle) {
    engines.engine_1_fire_handle = engines.engine_2_fire_handle = engines.apu_fire_handle = 1;
    update(500);
    for (int b = 0; b < 3; ++b) {
        EXPECT_EQ(fire_handles.bottle_discharge_counter[b], 0);
        EXPECT_EQ(fire_handles.bottle_discharged[b], 0);
    }
}

// The counter halts one past the discharge at 143, as the handle counters halt one past their own
// 413.
TEST_F(FireHandles, ABottleCounterStopsAt144) {
    engines.engine_1_fire_handle = 2;
    update(300);
    EXPECT_EQ(fire_handles.bottle_discharge_counter[1], 144);
    EXPECT_EQ(fire_handles.bottle_discharged[1], 1);
}

// ---------------------------------------------------------------- APU
TEST_F(FireHandles, TheApuHandleStopsTheApu) {
    // Five updates with the handle in show that the speed holds at 100 by itself, so the later
    // drop can only come from the handle.
    engines.apu_rpm_percent = 100.0;
    update(5);
    ASSERT_EQ(engines.apu_rpm_percent, 100.0) << "running while the handle is in";
    ASSERT_EQ(engines.apu_stop_request, 0);
    engines.apu_fire_handle = 1;
    // The stop request comes with the first update, without the 413-update delay of the engine
    // fuel valves, although the APU handle's counter runs the same course: 1 here, 413 after 412
    // more, and 414 at rest.
    update();
    EXPECT_EQ(engines.apu_stop_request, 1);
    EXPECT_LT(engines.apu_rpm_percent, 100.0);
    update(412);
    EXPECT_EQ(fire_handles.fire_handle_counter[2], 413);
    EXPECT_EQ(engines.apu_stop_request, 1);
    update(1000);
    EXPECT_EQ(engines.apu_rpm_percent, 0.0);
    EXPECT_EQ(fire_handles.fire_handle_counter[2], 414);
    // The third counter has passed 413 too, but it must not touch either engine's valve.
    EXPECT_TRUE(writes_to(kEngine1FuelValve).empty());
    EXPECT_TRUE(writes_to(kEngine2FuelValve).empty());
}

// ---------------------------------------------------------------- gyro switches
TEST_F(FireHandles, LosingAllPanelPowerDropsBothGyroSwitchesWithTwoClicks) {
    bind_audio();
    // The drop depends on both panel buses being dead, so the test stops here if the fixture ever
    // starts with power on them.
    ASSERT_EQ(jet::electrical.panel_power_1_volts, 0);
    ASSERT_EQ(jet::electrical.panel_power_2_volts, 0);
    panel_switches.fo_gyro_switch_1 = 1;
    panel_switches.fo_gyro_switch_2 = 1;
    update();
    EXPECT_EQ(panel_switches.fo_gyro_switch_1, 0);
    EXPECT_EQ(panel_switches.fo_gyro_switch_2, 0);
    EXPECT_EQ(played("zk732_toggle_light"), 2);
    update(10);
    EXPECT_EQ(played("zk732_toggle_light"), 2) << "only switches that were on click";
}

TEST_F(FireHandles, WithSoundsOffTheGyroSwitchesDropSilently) {
    bind_audio();
    // Audio is bound as in the test above, so the silence comes from this flag alone. It gates the
    // click and not the switch movement.
    jet::sound_enabled = 0;
    panel_switches.fo_gyro_switch_1 = 1;
    panel_switches.fo_gyro_switch_2 = 1;
    update();
    EXPECT_EQ(panel_switches.fo_gyro_switch_1, 0);
    EXPECT_EQ(panel_switches.fo_gyro_switch_2, 0);
    EXPECT_EQ(played("zk732_toggle_light"), 0);
}

// ---------------------------------------------------------------- the pass on its own
class PowerLoss : public ::testing::Test {
protected:
    // No frames run here, so the aircraft state is reset by hand and `pass` calls the fire handle
    // pass directly.
    void SetUp() override { jet::reset_aircraft_state(); }
    // Sets both bus voltages, then runs the pass once, so each call stands for one update under
    // that supply.
    static void pass(uint8_t volts_1, uint8_t volts_2) {
        jet::electrical.panel_power_1_volts = volts_1;
        jet::electrical.panel_power_2_volts = volts_2;
        jet::fire_handle_pass();
    }
};

TEST_F(PowerLoss, EquipCoolingOffFollowsTheSelectedBus) {
    struct Case {
        int32_t selector;  // 0 NORMAL, 1 ALTERNATE
        uint8_t volts_1;
        uint8_t volts_2;
        int32_t off;
    };
    // NORMAL looks only at bus 1 and ALTERNATE only at bus 2. The limit lies between 25 and 26
    // volts: 25 raises the off flag and 26 does not, even with the other bus at 0.
    const Case cases[] = {
        {0, 28, 28, 0}, {0, 25, 28, 1}, {0, 26, 0, 0},  {0, 0, 28, 1},  //
        {1, 28, 28, 0}, {1, 0, 28, 0},  {1, 28, 25, 1}, {1, 28, 26, 0}, {1, 0, 0, 1},
    };
    // The state is not reset between rows, so the flag must also fall again by itself, as from the
    // second row (25 volts, off) to the third (26 volts, on).
    for (const Case& c : cases) {
        panel_switches.equipment_cooling_switch = c.selector;
        pass(c.volts_1, c.volts_2);
        EXPECT_EQ(fire_handles.equipment_cooling_off_flag, c.off)
            << "selector " << c.selector << ", buses " << int(c.volts_1) << " and " << int(c.volts_2);
    }
}

TEST_F(PowerLoss, OneLiveBusKeepsTheGyroSwitches) {
    panel_switches.fo_gyro_switch_1 = 1;
    panel_switches.fo_gyro_switch_2 = 1;
    // A single volt on either bus is enough to hold the switches, unlike the 26 volts that
    // equipment cooling needs.
    pass(0, 1);
    pass(1, 0);
    EXPECT_EQ(panel_switches.fo_gyro_switch_1, 1);
    EXPECT_EQ(panel_switches.fo_gyro_switch_2, 1);
    // With one switch on and one off, losing both buses must leave both at 0, so the pass clears
    // switches and does not toggle them.
    panel_switches.fo_gyro_switch_2 = 0;
    pass(0, 0);
    EXPECT_EQ(panel_switches.fo_gyro_switch_1, 0);
    EXPECT_EQ(panel_switches.fo_gyro_switch_2, 0);
}

}  // namespace

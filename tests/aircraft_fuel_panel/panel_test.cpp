// The overhead fuel panel over the fuel pass: each light by its own pump, valve or timer, the
// lamp modes and the dead lamp bus, the clicks with their counters and cues, and the lit needle.
#include <cmath>

#include "aircraft/core/elements.h"
#include "aircraft/engine_panels/ovhd_fuel.h"
#include "tests/aircraft_fuel/fuel_fixture.h"

namespace {

using namespace fuel_test;

// What a lamp's callback returns. The lamp modes below have their own numbering, in which dim is 0
// and bright is 1, so the two sets must not be mixed.
constexpr int kDark = 0, kDim = 1, kBright = 2;
constexpr uint8_t kModeDim = 0, kModeBright = 1, kModeTest = 2;

// Building on the fuel pass's fixture lets a test click a panel switch, run update() and read the
// light from the same jet::fuel state.
class FuelPanel : public Fuel {
protected:
    static gauge::GaugeHeader& g() { return jet::ovhd_fuel_gauge; }
    static gauge::Element* element(int n) { return jet::find_list_element(g().elements, n); }
    // Calls the element's callback directly, so no draw is needed first. A missing element or
    // callback gives NAN, which equals nothing and so fails any EXPECT_EQ, where a 0 could pass
    // for a dark lamp.
    static double value(int n) {
        gauge::Element* e = element(n);
        return e != nullptr && e->callback != nullptr ? e->callback(e) : NAN;
    }
    // Reads the flag that the last draw() left. A missing element counts as not hidden.
    static bool hidden(int n) {
        const gauge::Element* e = element(n);
        return e != nullptr && (e->image_flags & gauge::kImageHidden) != 0;
    }
    // Calls the row's callback with the centre of its box, without looking at the row's event
    // mask.
    static void click(int row, uint32_t event = gauge::kMouseLeftSingle) {
        const gauge::MouseRect& r = g().mouse[row];
        const gauge::PixPoint centre = {r.x + r.width / 2, r.y + r.height / 2};
        r.callback(&centre, event);
    }
    static void draw() { g().callback(&g(), gauge::kPreDraw, 0); }
    static void mode(uint8_t m) { jet::display_gates.lamp_mode = m; }
};

// Light element, switch element, mouse row and the model's pump, by the panel's names.
struct PumpRow {
    const char* name;
    int lamp;
    int switch_element;
    int row;
    int pump;
    // Set for the two pumps whose light stays dark while they are switched off.
    bool centre;
};
// Ties the panel's names to the model's: AFT is the outer pump and FWD the inner one, on both
// sides.
const PumpRow kPumps[] = {
    {"left AFT", jet::kFuelLeftAftLowPressureLamp, jet::kFuelLeftAftSwitch, jet::kFuelLeftAftRow, kLeftOuter,
     false},
    {"left FWD", jet::kFuelLeftFwdLowPressureLamp, jet::kFuelLeftFwdSwitch, jet::kFuelLeftFwdRow, kLeftInner,
     false},
    {"right FWD", jet::kFuelRightFwdLowPressureLamp, jet::kFuelRightFwdSwitch, jet::kFuelRightFwdRow,
     kRightInner, false},
    {"right AFT", jet::kFuelRightAftLowPressureLamp, jet::kFuelRightAftSwitch, jet::kFuelRightAftRow,
     kRightOuter, false},
    {"centre L", jet::kFuelCentreLeftLowPressureLamp, jet::kFuelCentreLeftSwitch, jet::kFuelCentreLeftRow,
     kCentreLeft, true},
    {"centre R", jet::kFuelCentreRightLowPressureLamp, jet::kFuelCentreRightSwitch, jet::kFuelCentreRightRow,
     kCentreRight, true},
};

TEST_F(FuelPanel, TheGaugeHasItsElementsAndNineBoxes) {
    EXPECT_NE(element(jet::kFuelTemperatureLit), nullptr);
    // The lit needle has the highest element number, so the next one must find nothing.
    EXPECT_EQ(element(jet::kFuelTemperatureLit + 1), nullptr);
    int rows = 0;
    while (g().mouse[rows].type != gauge::MouseRectType::End) ++rows;
    EXPECT_EQ(rows, 9);
    // One box and one element picked out, to catch a table whose positions have shifted.
    EXPECT_EQ(g().mouse[jet::kFuelRightAftRow].x, 193);
    EXPECT_EQ(element(jet::kFuelRightAftSwitch)->x, 200);
}

TEST_F(FuelPanel, EachLowPressureLightAnswersItsOwnPumpAlone) {
    for (const PumpRow& p : kPumps) {
        SCOPED_TRACE(p.name);
        pumps({0, 1, 2, 3, 4, 5});
        // One step below the full 38 is enough for the light.
        jet::fuel.boost_pump_pressure[p.pump] = 37;
        // Reading all six lights for each low pump catches two lights wired to the same pump or
        // swapped.
        for (const PumpRow& q : kPumps) {
            mode(kModeBright);
            EXPECT_EQ(value(q.lamp), q.pump == p.pump ? kBright : kDark) << q.name;
            mode(kModeDim);
            EXPECT_EQ(value(q.lamp), q.pump == p.pump ? kDim : kDark) << q.name;
        }
        // The pressure is still low here, so only the dead lamp bus can explain a dark light. It
        // is restored at once for the test mode and the next pump.
        jet::electrical.lamp_bus_volts = 0;
        EXPECT_EQ(value(p.lamp), kDark);
        jet::electrical.lamp_bus_volts = 28;
        mode(kModeTest);
        // Back at full pressure, so the light can come from the test mode alone.
        pumps({0, 1, 2, 3, 4, 5});
        EXPECT_EQ(value(p.lamp), kBright);
    }
}

TEST_F(FuelPanel, ACentrePumpSwitchedOffNeverLightsButAMainPumpDoes) {
    for (const PumpRow& p : kPumps) {
        SCOPED_TRACE(p.name);
        pumps({});
        mode(kModeBright);
        EXPECT_EQ(value(p.lamp), p.centre ? kDark : kBright);
        // No update runs after the switch is set, so the pressure is still 0 and a centre pump's
        // light now comes on too.
        jet::fuel.boost_pump_switch[p.pump] = 1;
        EXPECT_EQ(value(p.lamp), kBright);
    }
}

TEST_F(FuelPanel, EachPumpBoxTogglesItsOwnSwitchWithACue) {
    for (const PumpRow& p : kPumps) {
        SCOPED_TRACE(p.name);
        pumps({0, 1, 2, 3, 4, 5});
        // Cleared for each pump, so the count below covers this pump's clicks alone.
        plat::standin::audio_log().clear();
        click(p.row);
        for (int pump = 0; pump < 6; ++pump)
            EXPECT_EQ(jet::fuel.boost_pump_switch[pump], pump == p.pump ? 0 : 1);
        EXPECT_EQ(value(p.switch_element), 0);
        // A right click neither moves the switch nor plays, so three clicks give two cues.
        click(p.row, gauge::kMouseRightSingle);
        EXPECT_EQ(jet::fuel.boost_pump_switch[p.pump], 0);
        click(p.row);
        EXPECT_EQ(value(p.switch_element), 1);
        EXPECT_EQ(played("zk732_toggle_light"), 2);
    }
}

TEST_F(FuelPanel, EveryClickIsSilentWhileSoundsAreOff) {
    jet::sound_enabled = 0;
    plat::standin::audio_log().clear();
    for (int row = 0; row < jet::kFuelMouseRows; ++row) click(row);
    EXPECT_EQ(played("zk732_toggle_light"), 0);
    jet::sound_enabled = 1;
    // The same clicks again with sound, one cue for each row, prove that the silence came from the
    // sound setting and not from a row without a cue.
    for (int row = 0; row < jet::kFuelMouseRows; ++row) click(row);
    EXPECT_EQ(played("zk732_toggle_light"), jet::kFuelMouseRows);
}

TEST_F(FuelPanel, AMainPumpSwitchedOffHereChangesTheFeedAtTheNextPass) {
    pumps({0, 1, 2, 3});
    click(jet::kFuelLeftAftRow);
    // The click sets just the switch; the pressure starts to fall in the fuel pass, one step to
    // 37, which already lights the lamp.
    update();
    EXPECT_EQ(jet::fuel.boost_pump_pressure[kLeftOuter], 37);
    EXPECT_EQ(jet::fuel.boost_pump_pressure[kLeftInner], 38);
    EXPECT_EQ(jet::fuel.boost_pump_pressure[kRightOuter], 38);
    mode(kModeBright);
    EXPECT_EQ(value(jet::kFuelLeftAftLowPressureLamp), kBright);
}

TEST_F(FuelPanel, ACrossfeedClickShowsValveOpenBrightFor18UpdatesAlsoWithoutTheLampBus) {
    for (int bus : {28, 0}) {
        SCOPED_TRACE(bus);
        jet::fuel.crossfeed_switch = 0;
        // 35 is where the counter stops, so the valve starts at rest.
        jet::fuel.crossfeed_valve_counter = 35;
        jet::electrical.lamp_bus_volts = static_cast<uint8_t>(bus);
        mode(kModeBright);
        EXPECT_EQ(value(jet::kFuelCrossfeedValveOpenLamp), kDark);
        click(jet::kFuelCrossfeedRow);
        EXPECT_EQ(jet::fuel.crossfeed_switch, 1);
        EXPECT_EQ(value(jet::kFuelCrossfeedSelector), 1);
        // The light is read before each update, at counter values 0 to 17. After the 18th update
        // the counter is 18 and the open valve shows dim, even in bright mode.
        for (int u = 0; u < 18; ++u) {
            EXPECT_EQ(value(jet::kFuelCrossfeedValveOpenLamp), kBright) << u;
            update();
        }
        EXPECT_EQ(value(jet::kFuelCrossfeedValveOpenLamp), kDim);
        mode(kModeTest);
        EXPECT_EQ(value(jet::kFuelCrossfeedValveOpenLamp), kBright);
        mode(kModeBright);
        // Lets the counter run from 18 to its stop at 35, so the 0 after the next click can come
        // only from that click.
        update(20);
        click(jet::kFuelCrossfeedRow);
        EXPECT_EQ(jet::fuel.crossfeed_switch, 0);
        EXPECT_EQ(jet::fuel.crossfeed_valve_counter, 0);
        // The same span on closing: still bright at 17, and dark at 18 because the switch is now
        // off.
        update(17);
        EXPECT_EQ(value(jet::kFuelCrossfeedValveOpenLamp), kBright);
        update();
        EXPECT_EQ(value(jet::kFuelCrossfeedValveOpenLamp), kDark);
    }
}

TEST_F(FuelPanel, FuelHeatOffOnAnUnpoweredPanelShowsNoTransit) {
    // 22 volts on both buses still counts as unpowered; the test below uses 23 for a powered
    // panel.
    jet::electrical.panel_power_1_volts = jet::electrical.panel_power_2_volts = 22;
    jet::fuel.fuel_heat_switch[1] = 1;
    // In the middle of a run. Switching off without power moves the timer straight to its end at
    // 1100, so the light does not show a transit that cannot happen.
    jet::fuel.fuel_heat_timer[1] = 500;
    click(jet::kFuelHeat2Row);
    EXPECT_EQ(jet::fuel.fuel_heat_switch[1], 0);
    EXPECT_EQ(jet::fuel.fuel_heat_timer[1], 1100);
    EXPECT_EQ(value(jet::kFuelHeat2ValveOpenLamp), kDark);
    click(jet::kFuelHeat2Row);  // on without power: the timer is left alone
    EXPECT_EQ(jet::fuel.fuel_heat_switch[1], 1);
    EXPECT_EQ(jet::fuel.fuel_heat_timer[1], 1100);
    mode(kModeBright);
    EXPECT_EQ(value(jet::kFuelHeat2ValveOpenLamp), kDim);
}

TEST_F(FuelPanel, OnAPoweredPanelEveryFuelHeatClickRestartsTheTransitBothWays) {
    for (int engine : {0, 1}) {
        SCOPED_TRACE(engine);
        const int row = engine == 0 ? jet::kFuelHeat1Row : jet::kFuelHeat2Row;
        const int light = engine == 0 ? jet::kFuelHeat1ValveOpenLamp : jet::kFuelHeat2ValveOpenLamp;
        const int other = engine == 0 ? jet::kFuelHeat2ValveOpenLamp : jet::kFuelHeat1ValveOpenLamp;
        // Power goes to this engine's bus alone, so a click that looked at the other engine's bus
        // would not restart the timer.
        jet::electrical.panel_power_1_volts = engine == 0 ? 23 : 0;
        jet::electrical.panel_power_2_volts = engine == 0 ? 0 : 23;
        for (int f : {0, 1}) {
            jet::fuel.fuel_heat_switch[f] = 0;
            jet::fuel.fuel_heat_timer[f] = 1100;
        }
        mode(kModeBright);
        for (int on : {1, 0}) {
            click(row);
            EXPECT_EQ(jet::fuel.fuel_heat_switch[engine], on);
            EXPECT_EQ(jet::fuel.fuel_heat_timer[engine], 0);
            EXPECT_EQ(value(engine == 0 ? jet::kFuelHeat1Switch : jet::kFuelHeat2Switch), on);
            // The timer is written by hand to test the edges of the transit light: bright at 1 and
            // at 37, and at 38 the steady state, dim when on and dark when off.
            jet::fuel.fuel_heat_timer[engine] = 1;
            EXPECT_EQ(value(light), kBright);
            jet::fuel.fuel_heat_timer[engine] = 37;
            EXPECT_EQ(value(light), kBright);
            jet::fuel.fuel_heat_timer[engine] = 38;
            EXPECT_EQ(value(light), on ? kDim : kDark);
            EXPECT_EQ(value(other), kDark);
        }
        // Inside the transit span, yet dark without the lamp bus, unlike the crossfeed light,
        // which stays lit without it.
        jet::fuel.fuel_heat_timer[engine] = 5;
        jet::electrical.lamp_bus_volts = 0;
        EXPECT_EQ(value(light), kDark);
        jet::electrical.lamp_bus_volts = 28;
    }
}

TEST_F(FuelPanel, FuelValveClosedShowsTheModelsByteBrightInTestDarkWithoutTheLampBus) {
    for (int engine : {0, 1}) {
        const int light = engine == 0 ? jet::kFuelValveClosed1Lamp : jet::kFuelValveClosed2Lamp;
        for (uint8_t byte : {0, 1, 2}) {
            jet::fuel.fuel_valve_indication[engine] = byte;
            // The other engine's byte is 0, so a light that read the wrong engine would fail for
            // bytes 1 and 2.
            jet::fuel.fuel_valve_indication[1 - engine] = 0;
            // The byte is the lamp value itself, 0 dark, 1 dim and 2 bright, and the dim and
            // bright modes do not change it.
            for (uint8_t m : {kModeDim, kModeBright}) {
                mode(m);
                EXPECT_EQ(value(light), byte) << engine << " " << int(m);
            }
            mode(kModeTest);
            EXPECT_EQ(value(light), kBright);
            // The lamp mode is still test here: a dead lamp bus wins over the test.
            jet::electrical.lamp_bus_volts = 0;
            EXPECT_EQ(value(light), kDark);
            jet::electrical.lamp_bus_volts = 28;
        }
    }
}

TEST_F(FuelPanel, FilterIcingFollowsItsFlagByTheLampRule) {
    jet::fuel.filter_icing[0] = 1;
    jet::fuel.filter_icing[1] = 0;
    mode(kModeDim);
    EXPECT_EQ(value(jet::kFuelFilterIcing1Lamp), kDim);
    EXPECT_EQ(value(jet::kFuelFilterIcing2Lamp), kDark);
    mode(kModeBright);
    EXPECT_EQ(value(jet::kFuelFilterIcing1Lamp), kBright);
    // Engine 2's flag is still 0, so its light comes from the test mode alone.
    mode(kModeTest);
    EXPECT_EQ(value(jet::kFuelFilterIcing2Lamp), kBright);
}

TEST_F(FuelPanel, TheLitNeedleShowsOnlyWhileTheOverheadOverlayIsLit) {
    jet::fuel.fuel_filter_temperature[0] = -12.5;
    // Both needles must show engine 1's filter at -12.5; a reading of 30 would mean they took
    // engine 2's.
    jet::fuel.fuel_filter_temperature[1] = 30.0;
    EXPECT_DOUBLE_EQ(value(jet::kFuelTemperatureUnlit), -12.5);
    EXPECT_DOUBLE_EQ(value(jet::kFuelTemperatureLit), -12.5);
    // On, off and on again, so that the flags are seen both set and cleared by a draw.
    for (int lit : {1, 0, 1}) {
        jet::display_gates.global_display_gate = 0;
        jet::display_gates.overhead_display_gate = lit;
        draw();
        EXPECT_EQ(hidden(jet::kFuelOverlay), lit == 0);
        EXPECT_EQ(hidden(jet::kFuelTemperatureLit), lit == 0);
        EXPECT_EQ(hidden(jet::kFuelTemperatureUnlit), lit != 0);
    }
    // The overhead gate is still on from the last pass, so the loss of power alone must put the
    // overlay out and bring back the unlit needle.
    jet::electrical.panel_power_1_volts = jet::electrical.panel_power_2_volts = 0;
    draw();
    EXPECT_TRUE(hidden(jet::kFuelOverlay));
    EXPECT_TRUE(hidden(jet::kFuelTemperatureLit));
    EXPECT_FALSE(hidden(jet::kFuelTemperatureUnlit));
}

}  // namespace

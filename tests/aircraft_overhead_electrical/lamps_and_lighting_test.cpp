// The lamps of the generator and drive panels with their conditions, the flags two of them publish
// for the caution panel, the needles, the overhead lighting of the three panels and the host
// variables their pre-draw refreshes.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "tests/aircraft_overhead_electrical/overhead_fixture.h"

namespace {

using jet::electrical;
using jet::electrical_panels;
using namespace overhead_test;

// The state the cases start from: everything normal on the engine generators, engines at 80 %.
void normal_running() {
    jet::ElectricalState& e = electrical;
    // The source codes as the cases below use them: 0 is no source, 1 and 2 the engine generators,
    // 3 the APU and 4 the ground cart.
    e.bus_source[0] = 1;
    e.bus_source[1] = 2;
    e.dc_bus_1_volts = e.dc_bus_2_volts = 28;
    // The transfer bus lamps read these two voltages: zero in one of them lights the TRANSFER BUS
    // OFF lamp of that side.
    e.instrument_bus_1_volts = e.instrument_bus_2_volts = 28;
    e.bus_4_volts = 28;
    // Both drives sit inside their limits: 30 is above the pressure of 20 at which LOW OIL
    // PRESSURE goes out, and 85 and 74 degrees are below the 120 that HIGH OIL TEMP has to exceed.
    e.csd_oil_pressure[0] = e.csd_oil_pressure[1] = 30;
    e.csd_oil_temperature[0] = 85.0;
    e.csd_oil_temperature[1] = 74.0;
    // The APU speed is plain aircraft state and can be set here. The engine speeds are host
    // values, so the callers set them with host_value next to this call.
    jet::engines.apu_rpm_percent = 0.0;
}

// One lamp under one departure from normal running. The change is applied on top of the normal
// state, so a case names just what differs, and an empty change checks the lamp in normal running.
struct LampCase {
    const char* name;
    gauge::GaugeHeader& (*gauge)();
    int lamp;
    std::function<void()> change;
    // Whether the lamp's condition holds. The image follows from the lamp mode: true gives 2 at
    // BRIGHT and 1 at DIM, false gives 0 in both.
    bool lit;
};

class Lamps : public Overhead {
protected:
    void SetUp() override {
        // The base resets the host values and installs the fake panel, so it has to run before the
        // speeds are stored.
        Overhead::SetUp();
        normal_running();
        // value() calls the element's callback without a pre-draw, so nothing fetches the speed on
        // the way. host_value stores it in the fake host and refreshes the module's copy at once.
        host_value(jet::HostVar::kEngine1N2Percent, 80.0);
        host_value(jet::HostVar::kEngine2N2Percent, 80.0);
    }
};

TEST_F(Lamps, EachLampLightsOnItsOwnCondition) {
    // The lambdas capture this reference to the global state. Resetting the state in the loop
    // leaves the reference valid, so a change made afterwards reaches what the lamps read.
    auto& e = electrical;
    const LampCase cases[] = {
        {"APU above 95 %, no bus on it", gen, jet::kGenApuGenOffBusLamp,
         [] { jet::engines.apu_rpm_percent = 95.5; }, true},
        {"APU at 95 %", gen, jet::kGenApuGenOffBusLamp, [] { jet::engines.apu_rpm_percent = 95.0; }, false},
        {"APU on bus 1 only", gen, jet::kGenApuGenOffBusLamp,
         [&] {
             // Well above the 95 % limit, so the bus sources alone decide this case and the next.
             jet::engines.apu_rpm_percent = 100.0;
             // Bus 2 stays on generator 2. One bus without the APU is enough to keep the lamp lit;
             // it goes out when both sources are 3.
             e.bus_source[0] = 3;
         },
         true},
        {"APU on both buses", gen, jet::kGenApuGenOffBusLamp,
         [&] {
             jet::engines.apu_rpm_percent = 100.0;
             e.bus_source[0] = e.bus_source[1] = 3;
         },
         false},
        {"generator 1 on its bus", gen, jet::kGenOffBus1Lamp, [] {}, false},
        {"generator 1 off its bus", gen, jet::kGenOffBus1Lamp, [&] { e.bus_source[0] = 0; }, true},
        {"bus 1 on the APU", gen, jet::kGenOffBus1Lamp, [&] { e.bus_source[0] = 3; }, true},
        {"engine 1 at 50 %", gen, jet::kGenOffBus1Lamp,
         [&] {
             // An empty bus lights this lamp at 80 %, as the case above shows, so a dark lamp here
             // comes from the engine speed. The cases place the limit somewhere between 50 and 80
             // % and do not pin it down.
             e.bus_source[0] = 0;
             host_value(jet::HostVar::kEngine1N2Percent, 50.0);
         },
         false},
        {"drive 1 disconnected", gen, jet::kGenOffBus1Lamp,
         [&] {
             // The engine still turns at 80 %, so the disconnected drive is what keeps the lamp
             // dark.
             e.bus_source[0] = 0;
             e.csd_disconnected[0] = 1;
         },
         false},
        {"generator 2 off its bus", gen, jet::kGenOffBus2Lamp, [&] { e.bus_source[1] = 4; }, true},
        {"generator 2, engine 1 stopped", gen, jet::kGenOffBus2Lamp,
         [&] {
             // The other engine is the stopped one: GEN OFF BUS 2 has to depend on engine 2's
             // speed and ignore engine 1's.
             e.bus_source[1] = 0;
             host_value(jet::HostVar::kEngine1N2Percent, 0.0);
         },
         true},
        {"engine 2 at 50 %", gen, jet::kGenOffBus2Lamp,
         [&] {
             e.bus_source[1] = 0;
             host_value(jet::HostVar::kEngine2N2Percent, 50.0);
         },
         false},
        {"drive 2 disconnected", gen, jet::kGenOffBus2Lamp,
         [&] {
             e.bus_source[1] = 0;
             e.csd_disconnected[1] = 1;
         },
         false},
        {"bus 1 live", gen, jet::kGenBusOff1Lamp, [] {}, false},
        {"bus 1 dead", gen, jet::kGenBusOff1Lamp, [&] { e.dc_bus_1_volts = 0; }, true},
        {"bus 2 dead", gen, jet::kGenBusOff2Lamp, [&] { e.dc_bus_2_volts = 0; }, true},
        {"bus 2 dead, bus 1 light", gen, jet::kGenBusOff1Lamp, [&] { e.dc_bus_2_volts = 0; }, false},
        {"transfer bus 1 dead", gen, jet::kGenTransferBusOff1Lamp, [&] { e.instrument_bus_1_volts = 0; },
         true},
        {"transfer bus 2 dead", gen, jet::kGenTransferBusOff2Lamp, [&] { e.instrument_bus_2_volts = 0; },
         true},
        {"transfer bus 2 live", gen, jet::kGenTransferBusOff2Lamp, [] {}, false},
        {"cart connected, not on the buses", gen, jet::kGenGroundPowerAvailableLamp,
         [&] { e.ground_power_volts = 28; }, true},
        {"cart on bus 2 only", gen, jet::kGenGroundPowerAvailableLamp,
         [&] {
             // Bus 1 stays on its generator, so the cart is available and not carrying both buses:
             // lit. With source 4 on both, the next case, the lamp is out.
             e.ground_power_volts = 28;
             e.bus_source[1] = 4;
         },
         true},
        {"cart on both buses", gen, jet::kGenGroundPowerAvailableLamp,
         [&] {
             e.ground_power_volts = 28;
             e.bus_source[0] = e.bus_source[1] = 4;
         },
         false},
        {"no cart", gen, jet::kGenGroundPowerAvailableLamp, [] {}, false},
        {"drive 1 normal", csd, jet::kCsdLowOilPressure1Lamp, [] {}, false},
        {"drive 1 disconnected", csd, jet::kCsdLowOilPressure1Lamp, [&] { e.csd_disconnected[0] = 1; }, true},
        {"engine 1 below 30 %", csd, jet::kCsdLowOilPressure1Lamp,
         [] { host_value(jet::HostVar::kEngine1N2Percent, 29.9); }, true},
        {"engine 1 at 30 %", csd, jet::kCsdLowOilPressure1Lamp,
         [] { host_value(jet::HostVar::kEngine1N2Percent, 30.0); }, false},
        {"drive 1 oil pressure 19", csd, jet::kCsdLowOilPressure1Lamp, [&] { e.csd_oil_pressure[0] = 19; },
         true},
        {"drive 1 oil pressure 20", csd, jet::kCsdLowOilPressure1Lamp, [&] { e.csd_oil_pressure[0] = 20; },
         false},
        {"drive 2 disconnected", csd, jet::kCsdLowOilPressure2Lamp, [&] { e.csd_disconnected[1] = 1; }, true},
        {"engine 2 below 30 %", csd, jet::kCsdLowOilPressure2Lamp,
         [] { host_value(jet::HostVar::kEngine2N2Percent, 10.0); }, true},
        {"drive 1 off, drive 2 light", csd, jet::kCsdLowOilPressure2Lamp, [&] { e.csd_disconnected[0] = 1; },
         false},
        {"drive 1 at 120 C", csd, jet::kCsdHighOilTemp1Lamp, [&] { e.csd_oil_temperature[0] = 120.0; },
         false},
        {"drive 1 above 120 C", csd, jet::kCsdHighOilTemp1Lamp, [&] { e.csd_oil_temperature[0] = 120.5; },
         true},
        {"drive 2 above 120 C", csd, jet::kCsdHighOilTemp2Lamp, [&] { e.csd_oil_temperature[1] = 121.0; },
         true},
        {"drive 2 normal", csd, jet::kCsdHighOilTemp2Lamp, [] {}, false},
        {"standby bus live", csd, jet::kCsdStandbyPowerOffLamp, [] {}, false},
        {"standby bus dead", csd, jet::kCsdStandbyPowerOffLamp, [&] { e.bus_4_volts = 0; }, true},
    };
    for (const LampCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The changes of the previous case would otherwise carry over. The reset also takes away
        // what SetUp prepared, so the lamp bus, the normal state and the engine speeds are set
        // again before the change.
        jet::reset_aircraft_state();
        electrical.lamp_bus_volts = 28;
        normal_running();
        // Some cases lower an engine speed, for example to 29.9 %, which would light LOW OIL
        // PRESSURE in the cases after it.
        host_value(jet::HostVar::kEngine1N2Percent, 80.0);
        host_value(jet::HostVar::kEngine2N2Percent, 80.0);
        c.change();
        // The same state is read in both modes: the mode picks the image of a lit lamp and must
        // not affect whether it is lit.
        for (uint8_t mode : {1, 0}) {
            jet::display_gates.lamp_mode = mode;
            const double lit_image = mode == 1 ? 2 : 1;
            EXPECT_EQ(value(c.gauge(), c.lamp), c.lit ? lit_image : 0) << (mode == 1 ? "BRIGHT" : "DIM");
        }
    }
}

// Every lamp of the two panels.
struct PanelLamps {
    // The accessor of the panel, and below it the element numbers of its lamps. A lamp added to a
    // panel has to be added to the table too, or the TEST check passes over it.
    gauge::GaugeHeader& (*gauge)();
    std::vector<int> lamps;
};
const PanelLamps kPanelLamps[] = {
    {gen,
     {jet::kGenApuGenOffBusLamp, jet::kGenOffBus1Lamp, jet::kGenOffBus2Lamp, jet::kGenBusOff1Lamp,
      jet::kGenBusOff2Lamp, jet::kGenTransferBusOff1Lamp, jet::kGenTransferBusOff2Lamp,
      jet::kGenGroundPowerAvailableLamp}},
    {csd,
     {jet::kCsdLowOilPressure1Lamp, jet::kCsdLowOilPressure2Lamp, jet::kCsdHighOilTemp1Lamp,
      jet::kCsdHighOilTemp2Lamp, jet::kCsdStandbyPowerOffLamp}},
};

TEST_F(Lamps, AtTestEveryLampIsBrightWithTheLampBusAndDarkWithoutIt) {
    // Mode 2 is TEST. The state is normal running, in which the lamps are dark at BRIGHT, so image
    // 2 can come from the test alone.
    jet::display_gates.lamp_mode = 2;
    for (const PanelLamps& p : kPanelLamps)
        for (int lamp : p.lamps) EXPECT_EQ(value(p.gauge(), lamp), 2) << p.gauge().name << " " << lamp;
    // TEST does not override a missing supply: without lamp bus voltage the image is 0 in this
    // mode as well.
    electrical.lamp_bus_volts = 0;
    // Dark also with every condition holding.
    electrical.dc_bus_1_volts = electrical.dc_bus_2_volts = 0;
    electrical.bus_4_volts = 0;
    for (const PanelLamps& p : kPanelLamps)
        for (int lamp : p.lamps) EXPECT_EQ(value(p.gauge(), lamp), 0) << p.gauge().name << " " << lamp;
    // Back at BRIGHT with the buses still dead: BUS OFF and STANDBY POWER OFF have their
    // conditions met, and the missing lamp bus keeps them dark.
    jet::display_gates.lamp_mode = 1;
    for (const PanelLamps& p : kPanelLamps)
        for (int lamp : p.lamps) EXPECT_EQ(value(p.gauge(), lamp), 0) << p.gauge().name << " " << lamp;
}

// ---------------------------------------------------------------- the published flags
struct FlagLamp {
    const char* name;
    gauge::GaugeHeader& (*gauge)();
    int lamp;
    // Points into the global panel state, so reading it after an evaluation gives the value the
    // lamp's callback has just left there.
    uint8_t* flag;
    // Switches the lamp's condition on or off, which lets one sequence of steps serve lamps with
    // quite different causes.
    std::function<void(bool)> condition;
};

TEST_F(Lamps, TheFlagsFollowTheirLampsOnlyWithTheLampBusAndOutsideTheTest) {
    auto& e = electrical;
    const FlagLamp flags[] = {
        {"GEN OFF BUS 1", gen, jet::kGenOffBus1Lamp, &electrical_panels.gen_1_off_bus_flag,
         [&](bool on) { e.bus_source[0] = on ? 0 : 1; }},
        {"GEN OFF BUS 2", gen, jet::kGenOffBus2Lamp, &electrical_panels.gen_2_off_bus_flag,
         [&](bool on) { e.bus_source[1] = on ? 0 : 2; }},
        {"CSD 1 LOW OIL PRESSURE", csd, jet::kCsdLowOilPressure1Lamp,
         &electrical_panels.csd_1_low_oil_pressure_flag,
         [&](bool on) { e.csd_disconnected[0] = on ? 1 : 0; }},
        {"CSD 2 LOW OIL PRESSURE", csd, jet::kCsdLowOilPressure2Lamp,
         &electrical_panels.csd_2_low_oil_pressure_flag,
         [](bool on) { host_value(jet::HostVar::kEngine2N2Percent, on ? 20.0 : 80.0); }},
    };
    // Nothing is reset between the lamps. The last step leaves the condition on, so the order of
    // the table matters: the CSD 2 entry ends with engine 2 at 20 %, a speed at which GEN OFF BUS
    // 2 stays dark, and therefore has to come after it.
    for (const FlagLamp& f : flags) {
        SCOPED_TRACE(f.name);
        // The steps build on each other: a "kept" step expects the flag that the step before it
        // left, not one that follows from its own condition.
        struct Step {
            const char* what;
            uint8_t mode;
            uint8_t lamp_bus;
            bool condition;
            uint8_t flag;  // afterwards
            double image;
        };
        // The flag runs 1, 1, 1, 0, 0, 0, 1. At TEST and without the lamp bus it holds its value
        // whichever way the condition goes; at DIM and BRIGHT with the bus live it takes the
        // condition. The image can differ from it: "lit at TEST" shows 2 while the flag stays 0.
        const Step steps[] = {
            {"lit", 1, 28, true, 1, 2},
            {"out at TEST: kept", 2, 28, false, 1, 2},
            {"out without the lamp bus: kept", 1, 0, false, 1, 0},
            {"out, dim", 0, 28, false, 0, 0},
            {"lit at TEST: kept", 2, 28, true, 0, 2},
            {"lit without the lamp bus: kept", 0, 0, true, 0, 0},
            {"lit, dim", 0, 28, true, 1, 1},
        };
        for (const Step& s : steps) {
            jet::display_gates.lamp_mode = s.mode;
            electrical.lamp_bus_volts = s.lamp_bus;
            f.condition(s.condition);
            // Reading the image is what runs the callback that updates the flag, so this line has
            // to come before the flag is checked.
            EXPECT_EQ(value(f.gauge(), f.lamp), s.image) << s.what;
            EXPECT_EQ(*f.flag, s.flag) << s.what;
        }
    }
}

TEST_F(Lamps, AFlagChangesOnlyWhenItsLampIsEvaluated) {
    electrical.bus_source[0] = 0;
    EXPECT_EQ(electrical_panels.gen_1_off_bus_flag, 0) << "no lamp drawn yet";
    // Called for its side effect; the returned image is not needed.
    value(gen(), jet::kGenOffBus1Lamp);
    EXPECT_EQ(electrical_panels.gen_1_off_bus_flag, 1);
    EXPECT_EQ(electrical_panels.gen_2_off_bus_flag, 0) << "each lamp its own flag";
}

// ---------------------------------------------------------------- needles and switch pictures
TEST_F(Overhead, TheNeedlesShowTheModelsValuesOnBothCopies) {
    auto& e = electrical;
    // The readings differ from one another, so a needle wired to its neighbour's value fails.
    e.generator_ammeter[0] = 37.5;
    e.generator_ammeter[1] = 61.0;
    e.generator_ammeter[2] = 99.0;  // the APU's, on another panel
    e.csd_oil_temperature[0] = 71.5;
    e.csd_oil_temperature[1] = 66.0;
    e.dc_ammeter = -12.0;
    e.dc_voltmeter = 27.5;
    e.frequency_meter = 401.0;
    e.ac_voltmeter = 28.2;
    // A needle exists twice, as a lit and an unlit element at different numbers. Both report the
    // same reading regardless of the lighting, which merely hides one of the two.
    struct Needle {
        gauge::GaugeHeader& (*gauge)();
        int lit;
        int unlit;
        double shows;
    };
    const Needle needles[] = {
        {gen, jet::kGenLeftAmmeterLit, jet::kGenLeftAmmeterUnlit, 37.5},
        {gen, jet::kGenRightAmmeterLit, jet::kGenRightAmmeterUnlit, 61.0},
        {csd, jet::kCsd1TemperatureLit, jet::kCsd1TemperatureUnlit, 71.5},
        {csd, jet::kCsd2TemperatureLit, jet::kCsd2TemperatureUnlit, 66.0},
        {meters, jet::kMeterDcAmmeterLit, jet::kMeterDcAmmeterUnlit, -12.0},
        {meters, jet::kMeterDcVoltmeterLit, jet::kMeterDcVoltmeterUnlit, 27.5},
        {meters, jet::kMeterFrequencyLit, jet::kMeterFrequencyUnlit, 401.0},
        {meters, jet::kMeterAcVoltmeterLit, jet::kMeterAcVoltmeterUnlit, 28.2},
    };
    for (const Needle& n : needles) {
        // value() answers for an element of whatever kind has a callback, so the kind is checked
        // as well.
        EXPECT_EQ(element(n.gauge(), n.lit)->kind, gauge::ElementKind::Needle);
        EXPECT_DOUBLE_EQ(value(n.gauge(), n.lit), n.shows) << n.gauge().name << " " << n.lit;
        EXPECT_DOUBLE_EQ(value(n.gauge(), n.unlit), n.shows) << n.gauge().name << " " << n.unlit;
    }
}

TEST_F(Overhead, TheSwitchPicturesShowTheSwitchesWhateverThePower) {
    auto& e = electrical;
    // A dead lamp bus darkens the lamps. The switch pictures must go on showing the handles'
    // positions.
    e.lamp_bus_volts = 0;
    e.ground_power_switch = 1;
    e.generator_1_switch = 2;
    e.generator_2_switch = 1;
    e.apu_generator_1_switch = 2;
    e.apu_generator_2_switch = 0;
    e.bus_transfer_switch = 1;
    e.battery_switch = 1;
    // The galley power picture reads its switch from the cabin state, not from the electrical
    // state like the others here.
    jet::cabin.cabin_power_switch = 1;
    e.dc_meter_selector = 5;
    e.ac_meter_selector = 3;
    EXPECT_EQ(value(gen(), jet::kGenGroundPowerSwitch), 1);
    EXPECT_EQ(value(gen(), jet::kGenGenerator1Switch), 2);
    EXPECT_EQ(value(gen(), jet::kGenGenerator2Switch), 1);
    EXPECT_EQ(value(gen(), jet::kGenApuGenerator1Switch), 2);
    EXPECT_EQ(value(gen(), jet::kGenApuGenerator2Switch), 0);
    EXPECT_EQ(value(gen(), jet::kGenBusTransferSwitch), 1);
    EXPECT_EQ(value(meters(), jet::kMeterBatterySwitch), 1);
    EXPECT_EQ(value(meters(), jet::kMeterGalleyPowerSwitch), 1);
    EXPECT_EQ(value(meters(), jet::kMeterDcSelector), 5);
    EXPECT_EQ(value(meters(), jet::kMeterAcSelector), 3);
}

// ---------------------------------------------------------------- lighting and refreshes
struct PanelLighting {
    gauge::GaugeHeader& (*gauge)();
    // The number of elements, counted from 0: with 22 the last one is 21.
    int elements;
    std::set<int> lit;  // the overlay and the lit copies
    std::set<int> unlit;
    // The host variables the pre-draw looks up, compared in order and with repeats.
    std::vector<int32_t> refreshed;
};

// On the generator panel 1 is the overlay, 10 and 12 are the lit ammeters and 11 and 13 their
// unlit copies. The three panels share their first three lookups, and the generator panel has two
// more.
const PanelLighting kLighting[] = {
    {gen, 22, {1, 10, 12}, {11, 13}, {753, 625, 644, 60, 323}},
    {csd, 17, {1, 8, 10}, {7, 9}, {753, 625, 644}},
    {meters, 18, {1, 2, 4, 6, 8}, {3, 5, 7, 9}, {753, 625, 644}},
};

TEST_F(Overhead, ThePanelsLightTheirOverlayAndLitNeedlesWithPowerAndTheOverheadSwitch) {
    struct Lighting {
        const char* name;
        uint8_t panel_power_1;
        uint8_t panel_power_2;
        int32_t overhead_gate;
        int32_t global_gate;
        bool lit;
    };
    // Lit needs voltage on at least one of the two panel power copies, the overhead gate at 1 and
    // the global gate at 0. Each of the last three cases breaks one of these.
    const Lighting cases[] = {
        {"powered, switch on", 28, 0, 1, 0, true}, {"powered from bus 2", 0, 28, 1, 0, true},
        {"unpowered", 0, 0, 1, 0, false},          {"switch off", 28, 28, 0, 0, false},
        {"global gate set", 28, 28, 1, 1, false},
    };
    for (const PanelLighting& p : kLighting) {
        // The list has to end exactly at the expected count. hidden() returns false for a missing
        // element, so a list that is too short would otherwise pass as visible elements.
        ASSERT_EQ(jet::find_list_element(p.gauge().elements, p.elements), nullptr);
        ASSERT_NE(jet::find_list_element(p.gauge().elements, p.elements - 1), nullptr);
        for (const Lighting& c : cases) {
            SCOPED_TRACE(testing::Message() << p.gauge().name << ", " << c.name);
            electrical.panel_power_1_volts = c.panel_power_1;
            electrical.panel_power_2_volts = c.panel_power_2;
            jet::display_gates.overhead_display_gate = c.overhead_gate;
            jet::display_gates.global_display_gate = c.global_gate;
            // The hidden flags are read from the elements, so the gauge is drawn after the gates
            // change and before the check.
            draw(p.gauge());
            for (int n = 0; n < p.elements; ++n) {
                // For the generator panel without power: element 1 is in the lit set and hidden,
                // 11 is in the unlit set and shown, and 2 is in neither and shown.
                const bool shown = p.lit.count(n) != 0 ? c.lit : p.unlit.count(n) != 0 ? !c.lit : true;
                EXPECT_EQ(hidden(p.gauge(), n), !shown) << "element " << n;
            }
        }
    }
}

TEST_F(Overhead, EachPreDrawRefreshesItsHostVariables) {
    for (const PanelLighting& p : kLighting) {
        // Lookups from the set-up or from the previous panel would otherwise be compared too.
        fake::panel().lookups.clear();
        draw(p.gauge());
        EXPECT_EQ(fake::panel().lookups, p.refreshed) << p.gauge().name;
        fake::panel().lookups.clear();
        // The list was emptied just before, so a lookup found after these two calls was made by
        // one of them.
        p.gauge().callback(&p.gauge(), gauge::kPreUpdate, 0);
        p.gauge().callback(&p.gauge(), gauge::kPreInstall, 0);
        EXPECT_TRUE(fake::panel().lookups.empty()) << p.gauge().name << ": only the pre-draw";
    }
}

}  // namespace

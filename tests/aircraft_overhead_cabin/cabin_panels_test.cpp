// The ice protection, door and cabin panels on the module's own state: the probe and window heat
// lights by their supplies, the valve lights, the three-position switches, the door area's host
// events, the cabin signs with their named variables and chimes, the 10000 ft chime, the cabin
// lamp sets, the wiper's park spring, and the PANEL switch over every overhead panel's lighting.
#include <algorithm>
#include <string>
#include <vector>

#include "aircraft/engine_panels/lights.h"
#include "aircraft/engine_panels/overhead_air.h"
#include "aircraft/engine_panels/overhead_cabin.h"
#include "aircraft/engine_panels/ovhd_fuel.h"
#include "tests/aircraft_overhead_electrical/overhead_fixture.h"

namespace {

using jet::cabin;
using jet::cabin_vars;
using jet::electrical;
using jet::ElectricalState;
using jet::ice_protection;
using jet::overhead_panels;
using namespace overhead_test;

// Returns a reference to the module's own gauge header, as do the two helpers below, so a click or
// draw through it acts on the same global state the tests then read.
gauge::GaugeHeader& ice() {
    return jet::ovhd_iceprot_gauge;
}
gauge::GaugeHeader& door() {
    return jet::ovhd_doorcvr_gauge;
}
gauge::GaugeHeader& seats() {
    return jet::ovhd_seat_belt_gauge;
}

// One click on a sign selector: the position set beforehand, the position expected afterwards, the
// value the named variable should then hold, and whether a chime is due.
struct SignStep {
    const char* name;
    int row;
    uint8_t from;
    uint8_t to;
    // The variable is zeroed before the click, so an expected 0 means it still reads as it was
    // reset.
    double published;  // 0: nothing published
    bool chime;
};

// Adds to the powered fixture the two helpers the door and sign tests share.
class CabinPanels : public PoweredOverhead {
protected:
    // Reduces the key events the fake panel recorded to their ids, in sending order, so a test can
    // compare the whole sequence at once; the event values are dropped and need their own check.
    static std::vector<uint32_t> events() {
        std::vector<uint32_t> ids;
        for (const fake::KeyEvent& e : fake::panel().events) ids.push_back(e.id);
        return ids;
    }
    // The pointers to members pick the selector and the mirrored value, so the no smoking and
    // fasten belts signs run through the same checks.
    static void sign_steps(const SignStep* steps, size_t count, uint8_t jet::CabinState::*selector,
                           const char* variable, double jet::CabinVariables::*value_member);
};

void CabinPanels::sign_steps(const SignStep* steps, size_t count, uint8_t jet::CabinState::*selector,
                             const char* variable, double jet::CabinVariables::*value_member) {
    // Every row sets up its own starting point, so rows do not depend on the position or the
    // sounds the previous row left behind.
    for (size_t k = 0; k < count; ++k) {
        const SignStep& s = steps[k];
        SCOPED_TRACE(s.name);
        cabin.*selector = s.from;
        // Both copies of the published value, the module's member and the host's named variable,
        // are zeroed; otherwise a 2 left by the row before could pass for a fresh publication.
        cabin_vars.*value_member = 0.0;
        fake::set_named(variable, 0.0);
        lamps_test::played().clear();
        click(seats(), s.row, kLeft);
        EXPECT_EQ(cabin.*selector, s.to);
        EXPECT_EQ(fake::named(variable), s.published);
        EXPECT_EQ(cabin_vars.*value_member, s.published);
        // Counts all cues, not just chimes, so a step without a chime must be fully silent and a
        // step with one must not add a switch click.
        EXPECT_EQ(lamps_test::played().size(), s.chime ? 1u : 0u);
        if (s.chime) {
            EXPECT_EQ(lamps_test::played()[0].cue, "zk732_chime");
            // Compared with the volume setting itself, so changing that setting does not break the
            // test.
            EXPECT_FLOAT_EQ(lamps_test::played()[0].volume, jet::volume_settings.cabin_chime_volume);
        }
    }
}

// ---------------------------------------------------------------- probe heat
struct ProbeLight {
    const char* name;
    int element;
    uint8_t ElectricalState::*supply;
    // True when the light belongs to probe heat switch A, false when it belongs to B.
    bool heat_a;
};
// TEMP PROBE and R ELEV PITOT share panel_power_2_volts although they hang on different heat
// switches; the other five lights each have a supply of their own.
const ProbeLight kProbes[] = {
    {"CAPT PITOT", jet::kIceCaptPitotLamp, &ElectricalState::instrument_bus_1_volts, true},
    {"F/O STATIC", jet::kIceFoStaticLamp, &ElectricalState::bus_5_volts, true},
    {"L ELEV PITOT", jet::kIceLeftElevatorPitotLamp, &ElectricalState::panel_power_1_volts, true},
    {"TEMP PROBE", jet::kIceTempProbeLamp, &ElectricalState::panel_power_2_volts, true},
    {"F/O PITOT", jet::kIceFoPitotLamp, &ElectricalState::instrument_bus_2_volts, false},
    {"CAPT STATIC", jet::kIceCaptStaticLamp, &ElectricalState::bus_3_volts, false},
    {"R ELEV PITOT", jet::kIceRightElevatorPitotLamp, &ElectricalState::panel_power_2_volts, false},
};

// Starts from no power at all, so the one supply a test then raises is the only one that can put a
// light out.
void all_probe_supplies_off() {
    for (const ProbeLight& p : kProbes) electrical.*p.supply = 0;
}

// These lights warn of missing heat: with the switch on, a light is dark while its supply is
// powered and bright when it is not.
TEST_F(CabinPanels, WithProbeHeatOnEachLightGoesOutOnlyWhileItsOwnSupplyIsPowered) {
    ice_protection.probe_heat_a_switch = ice_protection.probe_heat_b_switch = 1;
    for (const ProbeLight& powered : kProbes) {
        SCOPED_TRACE(powered.name);
        all_probe_supplies_off();
        electrical.*powered.supply = 28;
        for (const ProbeLight& p : kProbes) {
            // Compares supplies rather than rows because of the shared one: with TEMP PROBE's
            // supply at 28, R ELEV PITOT must go dark too, and the other five stay bright.
            const bool shares_supply = p.supply == powered.supply;
            EXPECT_EQ(value(ice(), p.element), shares_supply ? kDark : kBright) << p.name;
        }
    }
}

TEST_F(CabinPanels, WithProbeHeatOffEveryProbeLightIsOnWhateverItsSupply) {
    // With every supply powered, the switches alone decide which lights are on.
    for (const ProbeLight& p : kProbes) electrical.*p.supply = 28;
    ice_protection.probe_heat_a_switch = 1;  // B off
    for (const ProbeLight& p : kProbes)
        EXPECT_EQ(value(ice(), p.element), p.heat_a ? kDark : kBright) << p.name;
    // Swapping the two switches must invert all seven lights, which catches a light wired to the
    // wrong switch.
    ice_protection.probe_heat_a_switch = 0;
    ice_protection.probe_heat_b_switch = 1;
    for (const ProbeLight& p : kProbes)
        EXPECT_EQ(value(ice(), p.element), p.heat_a ? kBright : kDark) << p.name;
}

// ---------------------------------------------------------------- window heat
struct WindowLight {
    const char* name;
    int on_lamp;
    int overheat_lamp;
    int switch_element;
    int row;
    int window;
    uint8_t ElectricalState::*supply;
};
// The supplies cross over: L SIDE and R FWD hang on DC bus 2, L FWD and R SIDE on DC bus 1, so a
// dead bus takes out one light on each side.
const WindowLight kWindows[] = {
    {"L SIDE", jet::kIceLeftSideOnLamp, jet::kIceLeftSideOverheatLamp, jet::kIceLeftSideSwitch,
     jet::kIceLeftSideRow, 0, &ElectricalState::dc_bus_2_volts},
    {"L FWD", jet::kIceLeftFwdOnLamp, jet::kIceLeftFwdOverheatLamp, jet::kIceLeftFwdSwitch,
     jet::kIceLeftFwdRow, 1, &ElectricalState::dc_bus_1_volts},
    {"R FWD", jet::kIceRightFwdOnLamp, jet::kIceRightFwdOverheatLamp, jet::kIceRightFwdSwitch,
     jet::kIceRightFwdRow, 2, &ElectricalState::dc_bus_2_volts},
    {"R SIDE", jet::kIceRightSideOnLamp, jet::kIceRightSideOverheatLamp, jet::kIceRightSideSwitch,
     jet::kIceRightSideRow, 3, &ElectricalState::dc_bus_1_volts},
};

TEST_F(CabinPanels, EachWindowHeatSwitchLightsItsOwnOnLightWhileItsSupplyIsPowered) {
    for (const WindowLight& w : kWindows) {
        SCOPED_TRACE(w.name);
        // Starts each window afresh, so the switch clicked in this pass is the only one on; the
        // supplies are set after the reset so that it cannot undo them.
        jet::reset_aircraft_state();
        electrical.lamp_bus_volts = 28;
        electrical.dc_bus_1_volts = electrical.dc_bus_2_volts = 28;
        lamps_test::played().clear();
        click(ice(), w.row, kLeft);
        expect_clicks("zk732_toggle_light", 1);
        // The picture numbers run opposite to the switch state: picture 0 is ON.
        EXPECT_EQ(value(ice(), w.switch_element), 0) << "ON first";
        for (const WindowLight& other : kWindows) {
            // Compares addresses within the table to find the window just clicked; the other three
            // ON lights must stay dark although both buses are powered.
            EXPECT_EQ(value(ice(), other.on_lamp), &other == &w ? kBright : kDark) << other.name;
            EXPECT_EQ(value(ice(), other.overheat_lamp), kDark) << other.name;
        }
        // Only the supply is cut and the switch stays on, so the ON light going dark is due to the
        // power alone.
        electrical.*w.supply = 0;
        EXPECT_EQ(value(ice(), w.on_lamp), kDark);
    }
}

// The window switches are not touched here, so any light that comes on is the work of the test
// switch.
TEST_F(CabinPanels, ThePowerTestLightsThePoweredOnLightsAndTheOverheatTestEveryOverheatLight) {
    electrical.dc_bus_1_volts = 28;  // bus 2 dead: L SIDE and R FWD stay dark
    ice_protection.window_heat_test_switch = 1;
    for (const WindowLight& w : kWindows) {
        // In PWR TEST the bus still counts: L FWD and R SIDE light up from bus 1, while L SIDE and
        // R FWD stay dark.
        EXPECT_EQ(value(ice(), w.on_lamp), w.supply == &ElectricalState::dc_bus_1_volts ? kBright : kDark)
            << w.name;
        EXPECT_EQ(value(ice(), w.overheat_lamp), kDark) << w.name;
    }
    // OVHT turns the ON lights off even where the bus is powered, and lights all four overheat
    // lights, including the two whose bus is dead.
    ice_protection.window_heat_test_switch = 2;
    for (const WindowLight& w : kWindows) {
        EXPECT_EQ(value(ice(), w.on_lamp), kDark) << w.name;
        EXPECT_EQ(value(ice(), w.overheat_lamp), kBright) << w.name;
    }
}

// ---------------------------------------------------------------- three-position switches
TEST_F(CabinPanels, TheWindowHeatTestAndWingAntiIceSwitchesStepThroughTheirCentreAndClickEachTime) {
    // The pointer to the position lets one table drive both switches, and the row number picks the
    // direction of the click.
    struct Step {
        int row;
        uint8_t* position;
        int element;
        uint8_t from;
        uint8_t to;
    };
    uint8_t& test = ice_protection.window_heat_test_switch;  // 0 off, 1 PWR TEST, 2 OVHT
    uint8_t& wing = ice_protection.wing_anti_ice_switch;     // 0 OFF, 1 ON, 2 GRD TEST
    // The stored numbers do not follow the lever's travel, which from bottom to top is 1, 0, 2. An
    // up click therefore goes 1 to 0 and then 0 to 2, and a down click 2 to 0 and then 0 to 1. The
    // third row of each group clicks against the end stop, where the position must hold.
    const Step steps[] = {
        {jet::kIceTestUpRow, &test, jet::kIceWindowHeatTestSwitch, 1, 0},
        {jet::kIceTestUpRow, &test, jet::kIceWindowHeatTestSwitch, 0, 2},
        {jet::kIceTestUpRow, &test, jet::kIceWindowHeatTestSwitch, 2, 2},
        {jet::kIceTestDownRow, &test, jet::kIceWindowHeatTestSwitch, 2, 0},
        {jet::kIceTestDownRow, &test, jet::kIceWindowHeatTestSwitch, 0, 1},
        {jet::kIceTestDownRow, &test, jet::kIceWindowHeatTestSwitch, 1, 1},
        {jet::kIceWingUpRow, &wing, jet::kIceWingAntiIceSwitch, 1, 0},
        {jet::kIceWingUpRow, &wing, jet::kIceWingAntiIceSwitch, 0, 2},
        {jet::kIceWingUpRow, &wing, jet::kIceWingAntiIceSwitch, 2, 2},
        {jet::kIceWingDownRow, &wing, jet::kIceWingAntiIceSwitch, 2, 0},
        {jet::kIceWingDownRow, &wing, jet::kIceWingAntiIceSwitch, 0, 1},
        {jet::kIceWingDownRow, &wing, jet::kIceWingAntiIceSwitch, 1, 1},
    };
    for (const Step& s : steps) {
        *s.position = s.from;
        lamps_test::played().clear();
        click(ice(), s.row, kLeft);
        // The braces widen the uint8_t to int, since a stream would otherwise print it as a
        // character.
        EXPECT_EQ(*s.position, s.to) << s.row << " from " << int{s.from};
        EXPECT_EQ(value(ice(), s.element), s.to);
        // The click sounds at the end stops as well, where the position does not change.
        expect_clicks("zk732_toggle_light", 1);
    }
}

// The switches are clicked in table order and left on, so every click is checked against the ones
// before it as well as the ones still to come.
TEST_F(CabinPanels, ProbeHeatAndEngineAntiIceBoxesToggleTheirOwnSwitch) {
    struct Box {
        int row;
        uint8_t* the_switch;
        int element;
    };
    const Box boxes[] = {
        {jet::kIceProbeHeatARow, &ice_protection.probe_heat_a_switch, jet::kIceProbeHeatASwitch},
        {jet::kIceProbeHeatBRow, &ice_protection.probe_heat_b_switch, jet::kIceProbeHeatBSwitch},
        {jet::kIceEngine1Row, &ice_protection.engine_anti_ice_switch[0], jet::kIceEngine1AntiIceSwitch},
        {jet::kIceEngine2Row, &ice_protection.engine_anti_ice_switch[1], jet::kIceEngine2AntiIceSwitch},
    };
    for (const Box& b : boxes) {
        click(ice(), b.row, kLeft);
        for (const Box& other : boxes) {
            // The addresses lie in one array, so their order is the click order. After the second
            // click, both probe heat switches read 1 and both engine switches 0.
            EXPECT_EQ(*other.the_switch, &other <= &b ? 1 : 0) << b.row << " " << other.row;
            // Here too the picture is the inverse of the switch: 0 shows ON, 1 shows OFF.
            EXPECT_EQ(value(ice(), other.element), &other <= &b ? 0 : 1) << "ON first";
        }
    }
    // The sound log is not cleared inside the loop, so this is the total of the four clicks.
    expect_clicks("zk732_toggle_light", 4);
}

// ---------------------------------------------------------------- valve lights
TEST_F(CabinPanels, WingValveLightsShowTheValvesTravelAgainstTheSwitch) {
    struct Case {
        uint8_t wing_switch;
        uint8_t valve;
        int want;
    };
    // Position 2, GRD TEST, counts as on: at 23 the valve is still travelling and the light
    // bright, at 24 it turns dim.
    const Case cases[] = {
        {0, 0, kDark},    {0, 12, kBright}, {0, 24, kBright},  // closing
        {1, 0, kBright},  {1, 12, kBright}, {1, 24, kDim},     // opening, then open
        {2, 23, kBright}, {2, 24, kDim},
    };
    for (const Case& c : cases) {
        ice_protection.wing_anti_ice_switch = c.wing_switch;
        ice_protection.wing_anti_ice_valve[0] = c.valve;
        // The right valve gets the mirrored travel, so a left light that read the wrong valve
        // would show. In the first case the left valve is at 0 and the right at 24, which with the
        // switch off would be bright instead of dark.
        ice_protection.wing_anti_ice_valve[1] = 24 - c.valve;
        // Dim and bright come from the valve here, not from the lamp mode, so both modes must give
        // the same result.
        for (uint8_t mode : {kModeDim, kModeBright}) {
            jet::display_gates.lamp_mode = mode;
            EXPECT_EQ(value(ice(), jet::kIceWingLeftValveLamp), c.want)
                << int{c.wing_switch} << "/" << int{c.valve};
        }
    }
    jet::display_gates.lamp_mode = kModeTest;
    EXPECT_EQ(value(ice(), jet::kIceWingRightValveLamp), kBright);
    // A dead lamp bus wins over the lamp test.
    electrical.lamp_bus_volts = 0;
    EXPECT_EQ(value(ice(), jet::kIceWingRightValveLamp), kDark);
}

TEST_F(CabinPanels, EngineValveLightsTakeTheValvesSecondFirstThird) {
    struct Light {
        int element;
        int engine;
        int valve;
    };
    // The left lamp reads valve index 1 and the right lamp index 0, so the first two are swapped
    // against the panel's layout; the cowl lamp reads index 2.
    const Light lights[] = {
        {jet::kIceEngine1LeftValveLamp, 0, 1},  {jet::kIceEngine1RightValveLamp, 0, 0},
        {jet::kIceEngine1CowlValveLamp, 0, 2},  {jet::kIceEngine2LeftValveLamp, 1, 1},
        {jet::kIceEngine2RightValveLamp, 1, 0}, {jet::kIceEngine2CowlValveLamp, 1, 2},
    };
    for (const Light& moving : lights) {
        for (uint8_t v : {0, 10, 24}) {
            // All six valves are closed first, so the one moved next can light its own lamp and no
            // other.
            for (auto& engine : ice_protection.engine_anti_ice_valves)
                for (uint8_t& valve : engine) valve = 0;
            ice_protection.engine_anti_ice_valves[moving.engine][moving.valve] = v;
            // The same travel scale as the wing valves: 0 is dark, 24 is dim, and anything
            // between, such as 10, is bright.
            const int want = v == 0 ? kDark : v == 24 ? kDim : kBright;
            for (const Light& l : lights)
                EXPECT_EQ(value(ice(), l.element), &l == &moving ? want : kDark)
                    << moving.element << " " << l.element;
        }
    }
    // The loop ends with the engine 2 cowl valve at 24, which shows dim in normal use, so bright
    // here comes from the lamp test.
    jet::display_gates.lamp_mode = kModeTest;
    EXPECT_EQ(value(ice(), jet::kIceEngine2CowlValveLamp), kBright);
}

// ---------------------------------------------------------------- ovhd_doorcvr
TEST_F(CabinPanels, TheDoorAreaSendsTheExitEventsByClickGroundAndTheExitChoice) {
    struct Case {
        const char* name;
        uint32_t event;
        double on_ground;
        int32_t exit_choice;
        // Compared as a sequence, so the order of the two right-click events matters too.
        std::vector<uint32_t> want;
    };
    const Case cases[] = {
        {"left on the ground", kLeft, 1, 0, {66389}},
        {"left in the air", kLeft, 0, 1, {}},
        {"right, first exit", kRight, 0, 1, {66389, 65539}},
        {"right, other exit", kRight, 1, 0, {66389, 66390}},
        {"right, another value", kRight, 1, 2, {66389, 66390}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host_value(jet::HostVar::kOnGround, c.on_ground);
        jet::mirrors.fsuipc_in_0ba8 = c.exit_choice;
        fake::panel().events.clear();
        lamps_test::played().clear();
        click(door(), 0, c.event);
        EXPECT_EQ(events(), c.want);
        for (const fake::KeyEvent& e : fake::panel().events) EXPECT_EQ(e.value, 0u);
        // The switch sound plays even for the left click in the air, which sends no event.
        expect_clicks("zk732_toggle_light", 1);
    }
    // One mouse box serves both buttons, so its mask has to accept both.
    EXPECT_EQ(door().mouse[0].event_mask, kLeft | kRight);
}

TEST_F(CabinPanels, TheDoorLightsShowTheForwardEntryDoorAndTheGroundAirCart) {
    // A door open by 0.4 is enough to light the entry lamp fully bright.
    fake::set_var(jet::HostVar::kCabinOpenToOutside, 0.4);
    draw(door());  // refreshes 868
    EXPECT_EQ(value(door(), jet::kDoorForwardEntryLamp), kBright);
    EXPECT_EQ(value(door(), jet::kDoorEquipLamp), kDark);
    // This lamp follows the module's own state, so it changes without another draw, unlike the
    // door lamp, whose host value is picked up by a draw.
    jet::pneumatics.ground_air_connected = 1;
    EXPECT_EQ(value(door(), jet::kDoorEquipLamp), kBright);
    fake::set_var(jet::HostVar::kCabinOpenToOutside, 0);
    draw(door());
    EXPECT_EQ(value(door(), jet::kDoorForwardEntryLamp), kDark);
}

// ---------------------------------------------------------------- cabin signs
TEST_F(CabinPanels, NoSmokingPublishesOffLeavingAutoAndOnAtEveryStepUpAndChimesAtOffAndOutOfOff) {
    const SignStep steps[] = {
        {"AUTO to OFF", jet::kCabinNoSmokingOffRow, 1, 0, 1, true},
        {"ON to AUTO", jet::kCabinNoSmokingOffRow, 2, 1, 0, false},
        {"at OFF", jet::kCabinNoSmokingOffRow, 0, 0, 0, false},
        {"OFF to AUTO", jet::kCabinNoSmokingOnRow, 0, 1, 2, true},
        {"AUTO to ON", jet::kCabinNoSmokingOnRow, 1, 2, 2, false},
        {"at ON", jet::kCabinNoSmokingOnRow, 2, 2, 0, false},
    };
    sign_steps(steps, std::size(steps), &jet::CabinState::no_smoking_switch, "KORASMOKE",
               &jet::CabinVariables::no_smoking_value);
    // The id the module keeps must be the one the host gave out for this name.
    EXPECT_EQ(cabin_vars.smoke_variable_id, fake::panel().named_ids.at("KORASMOKE"));
}

// Steps into or out of OFF chime only below the band and steps between AUTO and ON only above it.
// At 5000, AUTO to OFF chimes and AUTO to ON is silent; at 12000 it is the other way round; at
// exactly 10000 no step chimes.
TEST_F(CabinPanels, FastenBeltsChimesByTheAltitudeBand) {
    struct Band {
        double altitude;
        bool below;
        bool above;
    };
    for (const Band& b : {Band{5000, true, false}, Band{10000, false, false}, Band{12000, false, true}}) {
        SCOPED_TRACE(b.altitude);
        host_value(jet::HostVar::kAltitudeFeet, b.altitude);
        // Only the chime column varies with altitude; positions and published values are the same
        // in all three bands.
        const SignStep steps[] = {
            {"AUTO to OFF", jet::kCabinFastenBeltsOffRow, 1, 0, 1, b.below},
            {"ON to AUTO", jet::kCabinFastenBeltsOffRow, 2, 1, 0, b.above},
            {"AUTO to ON", jet::kCabinFastenBeltsOnRow, 1, 2, 2, b.above},
            {"OFF to AUTO", jet::kCabinFastenBeltsOnRow, 0, 1, 2, b.below},
        };
        sign_steps(steps, std::size(steps), &jet::CabinState::fasten_belts_switch, "KORABELTS",
                   &jet::CabinVariables::fasten_belts_value);
    }
}

TEST_F(CabinPanels, SignChimesNeedTheSoundsAndAPoweredPanelButTheSignStillStepsAndPublishes) {
    // The first pass has power but sounds switched off; the second has sounds on but both panel
    // supplies at 22 volts, which is too low for the chime.
    for (int variant = 0; variant < 2; ++variant) {
        jet::sound_enabled = variant == 0 ? 0 : 1;
        electrical.panel_power_1_volts = electrical.panel_power_2_volts = variant == 0 ? 28 : 22;
        // The pass before left the selector at OFF and the variable at 1, so both are put back
        // before the next click.
        cabin.no_smoking_switch = 1;
        fake::set_named("KORASMOKE", 0.0);
        lamps_test::played().clear();
        click(seats(), jet::kCabinNoSmokingOffRow, kLeft);
        EXPECT_EQ(cabin.no_smoking_switch, 0);
        EXPECT_EQ(fake::named("KORASMOKE"), 1.0);
        EXPECT_EQ(clicks(), 0u) << variant;
    }
}

// ---------------------------------------------------------------- 10000 ft chime
TEST_F(CabinPanels, TheTenThousandFootChimeSoundsOncePerCrossingWithSoundsOffAndRearmsOutsideTheWiderBand) {
    jet::sound_enabled = 0;
    cabin.fasten_belts_switch = 1;  // AUTO
    // The crossing is noticed during a draw, so each altitude needs one to take effect.
    const auto at = [](double altitude) {
        host_value(jet::HostVar::kAltitudeFeet, altitude);
        draw(seats());
    };
    // 9990 is still silent, 9995 chimes and disarms, so 10000 and 10005 stay quiet. 10600 arms it
    // again, 10009 chimes on the way down, and 9991 is quiet.
    for (double altitude : {9000.0, 9990.0, 9995.0, 10000.0, 10005.0, 10600.0, 10009.0, 9991.0}) at(altitude);
    EXPECT_EQ(cues("zk732_chime"), 2u) << "at 9995 climbing, at 10009 descending after 10600";
    at(9700);  // still inside the re-arm band
    at(10000);
    EXPECT_EQ(cues("zk732_chime"), 2u);
    // 9400 is far enough below to arm it again, where 9700 was not, so 10001 gives the third
    // chime.
    at(9400);
    at(10001);
    EXPECT_EQ(cues("zk732_chime"), 3u);
    ASSERT_FALSE(lamps_test::played().empty());
    EXPECT_FLOAT_EQ(lamps_test::played().back().volume, jet::volume_settings.cabin_chime_volume);
}

TEST_F(CabinPanels, TheTenThousandFootChimeNeedsAutoAndPanelPower) {
    // The altitude stays inside the chime band throughout; first the selector at ON and then the
    // missing panel power holds the chime back.
    host_value(jet::HostVar::kAltitudeFeet, 10000);
    cabin.fasten_belts_switch = 2;
    draw(seats());
    cabin.fasten_belts_switch = 1;
    electrical.panel_power_1_volts = electrical.panel_power_2_volts = 0;
    draw(seats());
    EXPECT_EQ(clicks(), 0u);
    // A chime that was held back is not used up: the flag stays armed.
    EXPECT_EQ(overhead_panels.ten_thousand_ft_chime_armed, 1);
}

// ---------------------------------------------------------------- lamp sets
TEST_F(CabinPanels, TheCabinLampSetsByModeAndTheTestWithOrWithoutTheLampBus) {
    struct Case {
        const char* name;
        uint8_t mode;
        uint8_t lamp_bus;
        int32_t lamp_test;
        // Elements 5 and 10 appear in DIM, 6 and 11 in BRIGHT; the lamp test keeps the bright pair
        // and adds 9.
        std::vector<int> shown;  // of 5, 6, 9, 10, 11 with NOT ARMED and EQUIP COOLING OFF both on
    };
    const Case cases[] = {
        {"DIM", kModeDim, 28, 0, {5, 10}},
        {"BRIGHT", kModeBright, 28, 0, {6, 11}},
        {"TEST", kModeTest, 28, 1, {6, 9, 11}},
        {"TEST without the lamp bus", kModeTest, 0, 0, {}},
        {"BRIGHT without the lamp bus", kModeBright, 0, 0, {}},
    };
    cabin.emergency_exit_lights_armed = 0;
    jet::fire_handles.equipment_cooling_off_flag = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        jet::display_gates.lamp_mode = c.mode;
        jet::display_gates.lamp_test = c.lamp_test;
        electrical.lamp_bus_volts = c.lamp_bus;
        draw(seats());
        // Checks both ways: listed elements must be visible and all the others hidden, so a dim
        // and a bright copy can't show together.
        for (int n : {5, 6, 9, 10, 11})
            EXPECT_EQ(hidden(seats(), n), std::find(c.shown.begin(), c.shown.end(), n) == c.shown.end()) << n;
    }
    // Armed and cooled: nothing lit at BRIGHT.
    cabin.emergency_exit_lights_armed = 1;
    jet::fire_handles.equipment_cooling_off_flag = 0;
    jet::display_gates.lamp_mode = kModeBright;
    jet::display_gates.lamp_test = 0;
    electrical.lamp_bus_volts = 28;
    draw(seats());
    for (int n : {5, 6, 9, 10, 11}) EXPECT_TRUE(hidden(seats(), n)) << n;
}

// ---------------------------------------------------------------- wiper
TEST_F(CabinPanels, ParkSpringsBackToOffSixteenPreDrawsLaterAndPressingAgainAtParkRestartsTheCount) {
    click(seats(), jet::kCabinWiperDownRow, kLeft);  // OFF -> PARK
    EXPECT_EQ(jet::wipers.wiper_state, 0);
    for (int k = 0; k < 10; ++k) draw(seats());
    click(seats(), jet::kCabinWiperDownRow, kLeft);  // again at PARK
    // Without a restart the spring would act on the 6th of these draws, 10 + 6 = 16; with it, 15
    // draws are still one short.
    for (int k = 0; k < 15; ++k) draw(seats());
    EXPECT_EQ(jet::wipers.wiper_state, 0) << "15 pre-draws after the second press";
    draw(seats());
    EXPECT_EQ(jet::wipers.wiper_state, 1);
    EXPECT_EQ(value(seats(), jet::kCabinWiperSelector), 1);
    // From 1 it takes four clicks to reach 5; the fifth one tests the stop.
    for (int k = 0; k < 5; ++k) click(seats(), jet::kCabinWiperUpRow, kLeft);
    EXPECT_EQ(jet::wipers.wiper_state, 5) << "HIGH is the stop";
    click(seats(), jet::kCabinWiperDownRow, kLeft);
    EXPECT_EQ(jet::wipers.wiper_state, 4);
    EXPECT_EQ(clicks(), 0u) << "the wiper selector is silent";
    EXPECT_EQ(seats().mouse[jet::kCabinWiperDownRow].event_mask, kLeft | gauge::kMouseRepeat);
}

// ---------------------------------------------------------------- the other cabin panel boxes
TEST_F(CabinPanels, TheCabinPanelsSwitchesAndButtonsWithTheirCues) {
    click(seats(), jet::kCabinCircuitBreakerRow, kLeft);
    EXPECT_EQ(overhead_panels.circuit_breaker_light_switch, 1);
    EXPECT_EQ(value(seats(), jet::kCabinCircuitBreakerSwitch), 1);
    EXPECT_EQ(clicks(), 0u) << "the light switches are silent";

    // Arming plays the guard closing and disarming the guard opening, so the order in the log
    // shows which click made which sound.
    click(seats(), jet::kCabinExitLightsRow, kLeft);
    EXPECT_EQ(cabin.emergency_exit_lights_armed, 1);
    click(seats(), jet::kCabinExitLightsRow, kLeft);
    EXPECT_EQ(cabin.emergency_exit_lights_armed, 0);
    ASSERT_EQ(lamps_test::played().size(), 2u);
    EXPECT_EQ(lamps_test::played()[0].cue, "zk732_guard_close");
    EXPECT_EQ(lamps_test::played()[1].cue, "zk732_guard_open");

    lamps_test::played().clear();
    click(seats(), jet::kCabinEquipCoolingRow, kLeft);
    EXPECT_EQ(jet::panel_switches.equipment_cooling_switch, 1);
    click(seats(), jet::kCabinGroundCallRow, kLeft);
    EXPECT_EQ(jet::pneumatics.ground_air_request, 1);
    click(seats(), jet::kCabinRainLeftRow, kLeft);
    click(seats(), jet::kCabinRainRightRow, kLeft);
    // The cooling switch gives the toggle sound, while the ground call and both rain buttons give
    // the push button sound.
    const std::vector<std::string> want = {"zk732_toggle_light", "zk732_push_button", "zk732_push_button",
                                           "zk732_push_button"};
    std::vector<std::string> got;
    for (const auto& c : lamps_test::played()) got.push_back(c.cue);
    // Comparing the full list also catches an extra cue or one out of order.
    EXPECT_EQ(got, want);
}

// The button press is heard without panel power, the attendant chime is not, and with sounds off
// neither is.
TEST_F(CabinPanels, AttendSoundsOnlyWithSoundsAndChimesOnlyOnAPoweredPanel) {
    click(seats(), jet::kCabinAttendRow, kLeft);
    EXPECT_EQ(cues("zk732_push_button"), 1u);
    EXPECT_EQ(cues("zk732_attend"), 1u);
    electrical.panel_power_1_volts = electrical.panel_power_2_volts = 0;
    click(seats(), jet::kCabinAttendRow, kLeft);
    EXPECT_EQ(cues("zk732_push_button"), 2u);
    EXPECT_EQ(cues("zk732_attend"), 1u);
    jet::sound_enabled = 0;
    // Power is back on one supply, so the silence of this last press comes from the sound setting.
    // The total stays at two button presses plus one chime.
    electrical.panel_power_1_volts = 28;
    click(seats(), jet::kCabinAttendRow, kLeft);
    EXPECT_EQ(lamps_test::played().size(), 3u);
}

// ---------------------------------------------------------------- the PANEL switch
TEST_F(CabinPanels, ThePanelSwitchOffHidesTheLitCopiesOfEveryOverheadPanel) {
    struct Panel {
        gauge::GaugeHeader* g;
        int lit_copy;  // a lit needle or drum copy besides the overlay, 0 for none
        // The service call in which the gauge updates its lighting; the lights gauge does so in
        // the pre-update, the others in the pre-draw.
        int32_t service;
    };
    const Panel panels[] = {
        {&jet::ovhd_fuel_gauge, jet::kFuelTemperatureLit, gauge::kPreDraw},
        {&jet::ovhd_gen_gauge, jet::kGenLeftAmmeterLit, gauge::kPreDraw},
        {&jet::ovhd_csd_gauge, jet::kCsd1TemperatureLit, gauge::kPreDraw},
        {&jet::ovhd_elecmeter_gauge, jet::kMeterDcAmmeterLit, gauge::kPreDraw},
        {&jet::ovhd_apu_gauge, jet::kOvhdApuEgtLit, gauge::kPreDraw},
        {&jet::lights_gauge, 0, gauge::kPreUpdate},
        {&jet::ovhd_pneu_gauge, jet::kPneuLeftDuctLit, gauge::kPreDraw},
        {&jet::ovhd_press_gauge, jet::kPressValveLit, gauge::kPreDraw},
        {&jet::ovhd_press2_gauge, jet::kPress2CabinAltitudeLit, gauge::kPreDraw},
        {&jet::ovhd_ac_gauge, jet::kAcTemperatureLit, gauge::kPreDraw},
        {&jet::ovhd_iceprot_gauge, 0, gauge::kPreDraw},
        {&jet::ovhd_doorcvr_gauge, 0, gauge::kPreDraw},
        {&jet::ovhd_seat_belt_gauge, 0, gauge::kPreDraw},
    };
    // The order matters: the lit pass checks all the panels first and then switches the lighting
    // off for the second pass.
    for (bool lit : {true, false}) {
        for (const Panel& p : panels) {
            p.g->callback(p.g, p.service, 0);
            // Element 1 is the lighting overlay in each of these gauges.
            EXPECT_EQ(hidden(*p.g, 1), !lit) << p.g->name;
            if (p.lit_copy != 0) {
                EXPECT_EQ(hidden(*p.g, p.lit_copy), !lit) << p.g->name;
            }
        }
        if (lit) {
            // One click on the cabin panel clears a gate that all thirteen gauges read, so the
            // next pass must find every overlay and lit copy hidden.
            click(seats(), jet::kCabinPanelLightRow, kLeft);
            EXPECT_EQ(jet::display_gates.overhead_display_gate, 0);
            EXPECT_EQ(value(seats(), jet::kCabinPanelLightSwitch), 0);
        }
    }
    EXPECT_EQ(clicks(), 0u) << "the PANEL switch is silent";
}

}  // namespace

// The caution panel: every bit of the four condition words, the group rule, APU and FUEL, MASTER
// CAUTION and RECALL with its lamp sequence, and the lamps in the three light selector modes.
#include <functional>
#include <set>
#include <string>

#include "tests/aircraft_caution/caution_fixture.h"

namespace {

using namespace caution_test;
using jet::caution_gauge;
using jet::caution_lights;

// Element pairs (dim, bright) of the caution gauge, as its table lists them.
constexpr int kMaster = 3, kFltCont = 5, kOverhead = 7, kFuel = 9, kElec = 11, kApu = 13, kOvhtDet = 15;
// Indexes into the gauge's mouse table for click(), not element numbers like the constants above.
constexpr int kMasterArea = 1, kRecallArea = 2;

// The helpers assume lamp_mode 1, as SetUp leaves it. In DIM a lit lamp shows its dim copy and
// lit() returns false, so the light selector test reads both copies through shown() instead.
class Caution : public CautionLights {
protected:
    // Lit as BRIGHT shows it: the bright copy up, the dim one hidden.
    static bool lit(int dim) {
        const bool bright = shown(caution_gauge, dim + 1);
        const bool dim_shown = shown(caution_gauge, dim);
        EXPECT_FALSE(dim_shown && bright) << "both copies of " << dim;
        return bright;
    }
    // MASTER CAUTION is left out of the set, so a test has to check it on its own. Comparing the
    // whole set also catches a lamp that should have stayed dark.
    static std::set<std::string> lit_annunciators() {
        std::set<std::string> on;
        const std::pair<int, const char*> names[] = {{kFltCont, "FLT CONT"}, {kOverhead, "overhead"},
                                                     {kFuel, "FUEL"},        {kElec, "ELEC"},
                                                     {kApu, "APU"},          {kOvhtDet, "OVHT/DET"}};
        for (const auto& [n, name] : names)
            if (lit(n)) on.insert(name);
        return on;
    }
    // A condition set before a step has been evaluated by the update and drawn by the end of it,
    // which is why the tests check lamps only after a step.
    static void step(int n = 1) { frame(caution_gauge, n); }
};

// ---------------------------------------------------------------- condition words, bit by bit
struct BitRow {
    const char* condition;
    std::function<void()> make;
    // A function and not a value, because the word has to be computed after make has changed the
    // state, not when the table is built.
    std::function<uint32_t()> word;
    // The whole expected word, not a mask: a row also fails when another bit of the same word
    // comes up. The Mach trim row expects two bits, 0b1100.
    uint32_t bits;
};

// These four wrappers read the aircraft state at the moment of the call, so a word can be checked
// right after a field changes, with no host frame between.
uint32_t flt() {
    return jet::flt_cont_word();
}
uint32_t elec() {
    return jet::elec_word();
}
uint32_t ovhd() {
    return jet::overhead_word();
}
uint32_t ovht() {
    return jet::ovht_det_word();
}

// Each row starts from a clear aircraft, applies one condition and compares one word. The other
// three words are not compared, since one cause can belong to two: a dead instrument bus 1 is bit
// 5 of ELEC and also bit 24 of the overhead word.
TEST_F(Caution, EveryConditionSetsItsOwnBitsOfItsWord) {
    using namespace jet;
    // Watch the order of the pairs when adding rows. For bleed trips and duct overheats engine 2
    // has the lower bit (4 and 6) and engine 1 the higher (5 and 7), while packs and pumps start
    // with the left or first one.
    const BitRow rows[] = {
        {"yaw damper not engaged", [] { hydraulics.yaw_damper_available = 0; }, flt, 1u << 0},
        {"Mach trim test at 3", [] { hydraulics.flight_control_test_counter = 3; }, flt,
         (1u << 2) | (1u << 3)},
        {"standby quantity 9.9", [] { hydraulics.hydraulic_quantity[2] = 9.9; }, flt, 1u << 5},
        {"system A 1499 psi", [] { hydraulics.hydraulic_pressure[0] = 1499; }, flt, 1u << 6},
        {"system B 1499 psi", [] { hydraulics.hydraulic_pressure[1] = 1499; }, flt, 1u << 7},
        {"FLT CONTROL A off", [] { hydraulics.flt_control_a_switch = 1; }, flt, 1u << 8},
        {"FLT CONTROL B STBY RUD", [] { hydraulics.flt_control_b_switch = 2; }, flt, 1u << 9},
        {"standby low 54 updates", [] { caution_lights.standby_pressure_counter = 54; }, flt, 1u << 10},
        {"standby bus 21 V", [] { electrical.bus_4_volts = 21; }, elec, 1u << 0},
        {"CSD 1 at 120.5", [] { electrical.csd_oil_temperature[0] = 120.5; }, elec, 1u << 1},
        {"CSD 2 at 121", [] { electrical.csd_oil_temperature[1] = 121.0; }, elec, 1u << 2},
        {"CSD 1 low oil", [] { electrical_panels.csd_1_low_oil_pressure_flag = 1; }, elec, 1u << 3},
        {"CSD 2 low oil", [] { electrical_panels.csd_2_low_oil_pressure_flag = 1; }, elec, 1u << 4},
        {"transfer bus 1 off", [] { electrical.instrument_bus_1_volts = 0; }, elec, 1u << 5},
        {"transfer bus 2 off", [] { electrical.instrument_bus_2_volts = 0; }, elec, 1u << 6},
        {"bus 1 off", [] { electrical.dc_bus_1_volts = 0; }, elec, 1u << 7},
        {"bus 2 off", [] { electrical.dc_bus_2_volts = 0; }, elec, 1u << 8},
        {"generator 1 off its bus", [] { electrical_panels.gen_1_off_bus_flag = 1; }, elec, 1u << 9},
        {"generator 2 off its bus", [] { electrical_panels.gen_2_off_bus_flag = 1; }, elec, 1u << 10},
        {"emergency exit lights not armed", [] { cabin.emergency_exit_lights_armed = 0; }, ovhd, 1u << 0},
        {"equipment cooling off", [] { fire_handles.equipment_cooling_off_flag = 1; }, ovhd, 1u << 1},
        {"AUTO FAIL", [] { pressurisation.auto_fail_flag = 1; }, ovhd, 1u << 2},
        {"OFF SCHED DESCENT", [] { pressurisation.off_schedule_descent_flag = 1; }, ovhd, 1u << 3},
        {"engine 2 bleed trip", [] { pneumatics.engine_bleed_trip[1] = 1; }, ovhd, 1u << 4},
        {"engine 1 bleed trip", [] { pneumatics.engine_bleed_trip[0] = 1; }, ovhd, 1u << 5},
        {"engine 2 duct overheat", [] { pneumatics.duct_overheat[1] = 1; }, ovhd, 1u << 6},
        {"engine 1 duct overheat", [] { pneumatics.duct_overheat[0] = 1; }, ovhd, 1u << 7},
        {"overheat test at 1", [] { pneumatics.bleed_trip_test_counter = 1; }, ovhd, 1u << 8},
        {"left pack trip", [] { pneumatics.pack_trip[0] = 1; }, ovhd, 1u << 9},
        {"right pack trip", [] { pneumatics.pack_trip[1] = 1; }, ovhd, 1u << 10},
        {"DUAL BLEED", [] { pneumatics.dual_bleed_flag = 1; }, ovhd, 1u << 11},
        {"window heat OVHT test", [] { ice_protection.window_heat_test_switch = 2; }, ovhd, 1u << 15},
        {"transfer bus 2 dead", [] { electrical.instrument_bus_2_volts = 0; }, ovhd, 1u << 19},
        {"probe heat B off", [] { ice_protection.probe_heat_b_switch = 0; }, ovhd, 1u << 20},
        {"DC bus 1 dead", [] { electrical.bus_3_volts = 0; }, ovhd, 1u << 21},
        {"panel power 2 dead", [] { electrical.panel_power_2_volts = 0; }, ovhd, 1u << 22},
        {"probe heat A off", [] { ice_protection.probe_heat_a_switch = 0; }, ovhd, 1u << 23},
        {"transfer bus 1 dead", [] { electrical.instrument_bus_1_volts = 0; }, ovhd, 1u << 24},
        {"electric pump 1 at 401", [] { hydraulics.electric_pump_temperature[0] = 401; }, ovhd, 1u << 25},
        {"electric pump 2 at 401", [] { hydraulics.electric_pump_temperature[1] = 401; }, ovhd, 1u << 26},
        {"engine pump 1 at 1499", [] { hydraulics.hydraulic_pressure[3] = 1499; }, ovhd, 1u << 27},
        {"engine pump 2 at 1499", [] { hydraulics.hydraulic_pressure[4] = 1499; }, ovhd, 1u << 28},
        {"electric pump 1 at 1499", [] { hydraulics.hydraulic_pressure[5] = 1499; }, ovhd, 1u << 29},
        {"electric pump 2 at 1499", [] { hydraulics.hydraulic_pressure[6] = 1499; }, ovhd, 1u << 30},
        {"ENG 1 OVERHEAT", [] { throttle_quadrant.engine_1_overheat_lamp = 1; }, ovht, 1u << 0},
        {"ENG 2 OVERHEAT", [] { throttle_quadrant.engine_2_overheat_lamp = 1; }, ovht, 1u << 1},
        {"APU DET INOP", [] { throttle_quadrant.apu_detector_inop_lamp = 1; }, ovht, 1u << 2},
    };
    const std::function<uint32_t()> words[] = {flt, elec, ovhd, ovht};
    for (const BitRow& row : rows) {
        SCOPED_TRACE(row.condition);
        jet::reset_aircraft_state();
        // Cleared apart from the aircraft state because the lights hold a condition of their own:
        // the standby row leaves its counter at 54, which would set FLT CONT bit 10 in the next
        // row.
        caution_lights = {};
        all_clear();
        // Catches a leftover from the row before, which would otherwise look like an effect of
        // this one. It is an ASSERT, so an unclean start ends the test, while a wrong bit below
        // lets the other rows run.
        for (const auto& w : words) ASSERT_EQ(w(), 0u) << "the clear state holds a condition";
        row.make();
        EXPECT_EQ(row.word(), row.bits);
    }
}

TEST_F(Caution, JustInsideTheLimitsNothingIsSet) {
    using namespace jet;
    electrical.bus_4_volts = 22;
    electrical.csd_oil_temperature[0] = 120.0;
    // For the test counters and the selector the neighbouring value is the quiet one: 4 here
    // against 3, 2 against 1 for the bleed trip test, and 1 against 2 for window heat.
    hydraulics.flight_control_test_counter = 4;
    hydraulics.hydraulic_quantity[2] = 10.0;
    hydraulics.hydraulic_pressure[0] = 1500;
    hydraulics.hydraulic_pressure[6] = 1500;
    hydraulics.electric_pump_temperature[1] = 400;
    pneumatics.bleed_trip_test_counter = 2;
    ice_protection.window_heat_test_switch = 1;
    caution_lights.standby_pressure_counter = 53;
    EXPECT_EQ(flt_cont_word(), 0u);
    EXPECT_EQ(elec_word(), 0u);
    EXPECT_EQ(overhead_word(), 0u);
}

TEST_F(Caution, StandbyPressureCountsToThreeSecondsAndRestarts) {
    jet::hydraulics.hydraulic_pressure[2] = 1499;  // below the 1500 psi threshold
    // Updates alone move the counter; nothing is drawn in this test. After 53 of them the bit is
    // still clear and the 54th sets it. By the test's name that is three seconds, or 18 updates a
    // second.
    update(caution_gauge, 53);
    EXPECT_EQ(jet::flt_cont_word() & (1u << 10), 0u);
    update(caution_gauge);
    EXPECT_EQ(jet::flt_cont_word(), 1u << 10);
    // A group's state is 0 with no condition, 1 when acknowledged and 2 when lit. FUEL also has 3,
    // for a light brought up by RECALL.
    EXPECT_EQ(caution_lights.flt_cont_caution, 2);
    update(caution_gauge, 10);
    // The counter stops at 54 however long the pressure stays low, so it cannot run on and
    // overflow.
    EXPECT_EQ(caution_lights.standby_pressure_counter, 54);
    jet::hydraulics.hydraulic_pressure[2] = 1500;
    update(caution_gauge);
    // One update at 1500 psi drops the whole count, so a later loss of pressure has to last the
    // full 54 updates again.
    EXPECT_EQ(caution_lights.standby_pressure_counter, 0);
    EXPECT_EQ(caution_lights.flt_cont_caution, 0);
}

// ---------------------------------------------------------------- the group rule
TEST(GroupRule, LightsOnlyWhenTheWordGrowsAsANumber) {
    struct Case {
        uint32_t previous, word;
        int32_t before, after;
    };
    // The rows show three outcomes. A word of zero gives state 0, a word greater than the previous
    // one gives 2, and otherwise the state is kept. From 0b011 to 0b100 is 3 to 4, so 1 becomes 2;
    // from 0b100 to 0b011 is 4 to 3, so 1 stays 1 and 0 stays 0.
    const Case cases[] = {
        {0b100, 0b011, 1, 1},                        // fewer but lower bits: not greater
        {0b100, 0b011, 0, 0}, {0b011, 0b100, 1, 2},  // a higher bit: greater
        {0b110, 0b010, 1, 1},                        // a bit gone
        {0b010, 0b010, 1, 1},                        // unchanged
        {0b010, 0b000, 1, 0},                        // all gone
        {0b010, 0b000, 2, 0}, {0b000, 0b000, 0, 0},
        {0b000, 0b001, 1, 2}, {0x40000000, 0x80000000u, 1, 2},  // unsigned: the top bit is the largest
    };
    for (const Case& c : cases) {
        // The rule writes to both the previous word and the state, so it gets local copies of the
        // constant row.
        uint32_t previous = c.previous;
        int32_t state = c.before;
        jet::apply_group_rule(c.word, previous, state);
        EXPECT_EQ(state, c.after) << c.previous << " -> " << c.word << " from " << c.before;
        // The previous word is replaced even when the state is kept, so the next comparison is
        // with the latest word and not with the highest one seen.
        EXPECT_EQ(previous, c.word);
    }
}

TEST_F(Caution, AWordGoingFrom100To011DoesNotRelightItsGroup) {
    // ELEC bit 2 (CSD 2 hot) alone, acknowledged; then bits 0 and 1 instead.
    jet::electrical.csd_oil_temperature[1] = 130.0;
    step();
    EXPECT_EQ(caution_lights.elec_conditions, 0b100u);
    EXPECT_TRUE(lit(kElec));
    // The click acknowledges the group at once, but the lamp changes only when the next step draws
    // it.
    click(caution_gauge, kMasterArea);
    step();
    EXPECT_FALSE(lit(kElec));
    // All three changes have to fall between two steps, so that the gauge sees 4 turn into 3. A
    // step after this line alone would see a word of 0, drop the state to 0, and light the group
    // again as soon as the next bit came.
    jet::electrical.csd_oil_temperature[1] = 70.0;
    jet::electrical.bus_4_volts = 0;
    jet::electrical.csd_oil_temperature[0] = 130.0;
    step();
    EXPECT_EQ(caution_lights.elec_conditions, 0b011u);
    // Two conditions are new here, yet the word went down as a number, so the acknowledgement
    // stands.
    EXPECT_EQ(caution_lights.elec_caution, 1);
    EXPECT_FALSE(lit(kElec));
    // Back to 0b100 is greater than 0b011: new again.
    jet::electrical.bus_4_volts = 28;
    jet::electrical.csd_oil_temperature[0] = 70.0;
    jet::electrical.csd_oil_temperature[1] = 130.0;
    step();
    // The earlier acknowledgement of this same condition does not count any more: 4 is greater
    // than the stored 3.
    EXPECT_TRUE(lit(kElec));
}

// ELEC is lit by its own word while MASTER CAUTION stays dark, so the lamp of a group does not
// imply the master light. Nothing is acknowledged here; the state returns to 0 simply because the
// word does.
TEST_F(Caution, AGeneratorOffItsBusLightsElecButNotMasterCaution) {
    jet::electrical_panels.gen_1_off_bus_flag = 1;
    step();
    EXPECT_TRUE(lit(kElec));
    EXPECT_FALSE(lit(kMaster));
    jet::electrical_panels.gen_1_off_bus_flag = 0;
    step();
    EXPECT_FALSE(lit(kElec));
    EXPECT_EQ(caution_lights.elec_caution, 0);
}

// ---------------------------------------------------------------- MASTER CAUTION
TEST_F(Caution, MasterCautionAcknowledgesAllButOvhtDet) {
    // One cause for each of the six annunciators, so that all are lit when MASTER CAUTION is
    // pressed.
    jet::hydraulics.yaw_damper_available = 0;           // FLT CONT
    jet::cabin.emergency_exit_lights_armed = 0;         // overhead group
    jet::engines.apu_fault = 1;                         // APU
    jet::fuel.filter_icing[0] = 1;                      // FUEL
    jet::electrical_panels.gen_2_off_bus_flag = 1;      // ELEC
    jet::throttle_quadrant.engine_1_overheat_lamp = 1;  // OVHT/DET
    step();
    EXPECT_EQ(lit_annunciators(),
              (std::set<std::string>{"FLT CONT", "overhead", "FUEL", "ELEC", "APU", "OVHT/DET"}));
    EXPECT_TRUE(lit(kMaster));
    jet::fuel.filter_icing[0] = 0;  // so that FUEL can stay acknowledged
    click(caution_gauge, kMasterArea);
    step();
    EXPECT_EQ(lit_annunciators(), (std::set<std::string>{"OVHT/DET"}));
    EXPECT_FALSE(lit(kMaster));
    // These four causes are still present, so the groups rest at 1, acknowledged, and not at 0.
    EXPECT_EQ(caution_lights.flt_cont_caution, 1);
    EXPECT_EQ(caution_lights.overhead_caution, 1);
    EXPECT_EQ(caution_lights.apu_caution, 1);
    EXPECT_EQ(caution_lights.elec_caution, 1);
    EXPECT_EQ(caution_lights.fuel_caution, 0);  // its causes are gone
    // The fixture has sounds switched on, so a count of 0 means that the press asked for no click.
    EXPECT_EQ(count_cue("zk732_toggle_light"), 0);
    // OVHT/DET goes out only with its word.
    jet::throttle_quadrant.engine_1_overheat_lamp = 0;
    step();
    EXPECT_FALSE(lit(kOvhtDet));
}

TEST_F(Caution, OvhtDetAndElecNeverLightMasterCaution) {
    jet::throttle_quadrant.apu_detector_inop_lamp = 1;
    jet::electrical.dc_bus_2_volts = 0;
    // Keeps overhead bit 22 clear, so that no overhead condition joins the two groups under test.
    jet::electrical.panel_power_2_volts = 28;
    step();
    EXPECT_TRUE(lit(kOvhtDet));
    EXPECT_TRUE(lit(kElec));
    EXPECT_FALSE(lit(kMaster));
}

TEST_F(Caution, BothPumpsOfAWingTankLowRelightFuelOnTheNextUpdate) {
    // The pumps lie in pairs: 0 and 1 for the left tank, 2 and 3 for the right, 4 and 5 for the
    // centre. The loop takes the first pump of each wing pair.
    for (int tank : {0, 2}) {
        SCOPED_TRACE(tank == 0 ? "left tank" : "right tank");
        all_clear();
        caution_lights = {};
        jet::fuel.boost_pump_pressure[tank] = 0;
        step();
        EXPECT_FALSE(lit(kFuel)) << "one pump of the tank still feeds";
        // One below the full value of 38, which is enough to count as low. With both pumps of the
        // tank low FUEL lights without RECALL.
        jet::fuel.boost_pump_pressure[tank + 1] = 37;
        step();
        EXPECT_TRUE(lit(kFuel));
        EXPECT_TRUE(lit(kMaster));
        click(caution_gauge, kMasterArea);
        // The press does set the state to 1, but only until the next update. Both pumps are still
        // low then, so FUEL lights again, unlike a word group, which stays acknowledged while its
        // word is unchanged.
        EXPECT_EQ(caution_lights.fuel_caution, 1);
        step();
        EXPECT_TRUE(lit(kFuel));
        EXPECT_TRUE(lit(kMaster));
        // One pump back at 38 is enough to clear FUEL; the other is still at 0.
        jet::fuel.boost_pump_pressure[tank + 1] = 38;
        step();
        EXPECT_FALSE(lit(kFuel));
        EXPECT_EQ(caution_lights.fuel_caution, 0);
    }
}

TEST_F(Caution, CentrePumpsCountOnlyWhileBothAreSwitchedOn) {
    jet::fuel.boost_pump_pressure[4] = 0;
    jet::fuel.boost_pump_pressure[5] = 0;
    // Both centre pumps have no pressure, but with one switched off this is not a caution.
    jet::fuel.boost_pump_switch[5] = 0;
    step();
    EXPECT_FALSE(lit(kFuel));
    jet::fuel.boost_pump_switch[5] = 1;
    step();
    EXPECT_TRUE(lit(kFuel));
    // The same holds for the other switch: turning off either pump puts the light out at once,
    // without an acknowledgement.
    jet::fuel.boost_pump_switch[4] = 0;
    step();
    EXPECT_FALSE(lit(kFuel));
}

TEST_F(Caution, TheApuFaultLightsApuUntilItClears) {
    jet::engines.apu_fault = 1;
    step();
    EXPECT_TRUE(lit(kApu));
    EXPECT_TRUE(lit(kMaster));
    click(caution_gauge, kMasterArea);
    step();
    EXPECT_FALSE(lit(kApu));
    jet::engines.apu_fault = 0;
    // This step without the fault is needed. It takes the state from 1 to 0, and only then does
    // the next fault count as new and light APU again.
    step();
    EXPECT_EQ(caution_lights.apu_caution, 0);
    jet::engines.apu_fault = 1;
    step();
    EXPECT_TRUE(lit(kApu));
}

// ---------------------------------------------------------------- RECALL
TEST_F(Caution, RecallWithNothingPresentRunsTheSequenceWithoutMasterCaution) {
    // Fuel in the centre tank must not light FUEL by itself; all six pumps are at full pressure,
    // so RECALL has nothing to find.
    fake::set_var(jet::HostVar::kCentreTankGallons, 2000);
    step();
    EXPECT_TRUE(lit_annunciators().empty());
    click(caution_gauge, kRecallArea);
    // One draw per counter value, 9 down to 0.
    const std::set<std::string> all6 = {"FLT CONT", "overhead", "FUEL", "ELEC", "APU", "OVHT/DET"};
    // Entry i belongs to counter value 9 - i, so expected[1] is the draw at 8 with ELEC alone.
    // ELEC is lit from 8 to 5, overhead from 7 to 4, APU from 7 to 3, FLT CONT and FUEL from 6 to
    // 3, and OVHT/DET from 6 to 4. The eleventh entry checks that the panel stays dark once the
    // counter rests at 0.
    const std::set<std::string> expected[] = {
        {},                                                   // 9
        {"ELEC"},                                             // 8
        {"ELEC", "overhead", "APU"},                          // 7
        all6,                                                 // 6
        all6,                                                 // 5
        {"overhead", "APU", "FLT CONT", "FUEL", "OVHT/DET"},  // 4
        {"APU", "FLT CONT", "FUEL"},                          // 3
        {},                                                   // 2
        {},                                                   // 1
        {},                                                   // 0
        {},
    };
    for (size_t i = 0; i < std::size(expected); ++i) {
        // Exactly one draw per entry; a second one would move the counter on and shift the rest of
        // the table.
        step();
        EXPECT_EQ(lit_annunciators(), expected[i]) << "draw " << i;
        // The lamps of the sequence are not cautions, so the master light stays dark even while
        // all six are lit.
        EXPECT_FALSE(lit(kMaster)) << "draw " << i;
    }
    EXPECT_EQ(caution_lights.caution_recall_counter, 0u);
}

TEST_F(Caution, RecallLightsWhatIsAcknowledgedAgainButNotOvhtDet) {
    jet::hydraulics.flt_control_a_switch = 1;
    jet::throttle_quadrant.engine_2_overheat_lamp = 1;
    step();
    click(caution_gauge, kMasterArea);
    step();
    EXPECT_EQ(lit_annunciators(), (std::set<std::string>{"OVHT/DET"}));
    click(caution_gauge, kRecallArea);
    // RECALL turns an acknowledged group from 1 back to 2 within the click, before any update
    // runs.
    EXPECT_EQ(caution_lights.flt_cont_caution, 2);
    EXPECT_EQ(caution_lights.ovht_det_caution, 2);  // never acknowledged
    // The sequence takes ten draws, from 9 down to 0, so the eleventh shows what the conditions
    // alone light.
    step(11);
    EXPECT_EQ(lit_annunciators(), (std::set<std::string>{"FLT CONT", "OVHT/DET"}));
    EXPECT_TRUE(lit(kMaster));
}

TEST_F(Caution, RecallLightsFuelForASingleLowPump) {
    struct Case {
        const char* name;
        // Index into boost_pump_pressure; -1 leaves all six at full pressure.
        int pump;
        double centre_gallons;
        int32_t fuel_state;
    };
    // A wing pump counts with an empty centre tank, while a centre pump counts only above 50
    // gallons: 51 gives state 3 and 50 gives 0.
    const Case cases[] = {
        {"left aft pump", 0, 0, 3},        {"right fwd pump", 2, 0, 3},  {"centre pump, 51 gal", 4, 51, 3},
        {"centre pump, 50 gal", 5, 50, 0}, {"no low pump", -1, 2000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        all_clear();
        caution_lights = {};
        fake::set_var(jet::HostVar::kCentreTankGallons, c.centre_gallons);
        if (c.pump >= 0) jet::fuel.boost_pump_pressure[c.pump] = 10;
        step();
        // A single low pump stays dark in normal running; it takes RECALL to show it.
        EXPECT_FALSE(lit(kFuel));
        click(caution_gauge, kRecallArea);
        EXPECT_EQ(caution_lights.fuel_caution, c.fuel_state);
        // Twelve draws outlast the ten of the sequence, so a FUEL lamp still lit here comes from
        // state 3 and not from the lamp sequence.
        step(12);
        EXPECT_EQ(lit(kFuel), c.fuel_state == 3);
        EXPECT_EQ(lit(kMaster), c.fuel_state == 3);
        // The row without a pump has no index to restore, and -1 must not reach the array.
        if (c.pump < 0) continue;
        // All six at full pressure put it out; MASTER CAUTION acknowledges it.
        jet::fuel.boost_pump_pressure[c.pump] = 38;
        step();
        EXPECT_FALSE(lit(kFuel));
    }
}

TEST_F(Caution, MasterCautionAcknowledgesARecalledFuelLight) {
    jet::fuel.boost_pump_pressure[1] = 0;
    // Pressed before any step, so RECALL works from the pump pressures as they stand and needs no
    // earlier update.
    click(caution_gauge, kRecallArea);
    step();
    EXPECT_TRUE(lit(kFuel));
    click(caution_gauge, kMasterArea);
    step();
    EXPECT_FALSE(lit(kFuel));
    // The state ends at 0 and not at 1. The test of two low pumps differs: there the cause remains
    // and FUEL lights again.
    EXPECT_EQ(caution_lights.fuel_caution, 0);  // one pump of each tank feeds
}

// ---------------------------------------------------------------- the lamps
TEST_F(Caution, LampsByTheLightSelectorAndTheAnnunciatorSupply) {
    jet::engines.apu_fault = 1;
    step();
    struct Case {
        const char* name;
        uint8_t mode;
        // Set apart from the mode. Mode 2 with lamp_test 0 lights nothing extra, as the row
        // without the lamp bus shows.
        int32_t lamp_test;
        double supply;
        bool apu_dim, apu_bright, fuel_dim, fuel_bright;
    };
    // APU lit, FUEL not; TEST leaves the lit one's copies as they were (bright from BRIGHT).
    const Case cases[] = {
        {"DIM", 0, 0, 1, true, false, false, false},
        {"BRIGHT", 1, 0, 1, false, true, false, false},
        {"TEST", 2, 1, 1, false, true, false, true},
        {"DIM again", 0, 0, 1, true, false, false, false},
        {"TEST after DIM", 2, 1, 1, true, false, false, true},
        {"TEST without the lamp bus", 2, 0, 1, true, false, false, false},
        {"BRIGHT without host supply", 1, 0, 0, false, false, false, false},
    };
    // The rows run in order with no reset between them, and the order matters. In TEST the copies
    // of the lit APU lamp stay as the row before left them: bright after BRIGHT, dim after DIM.
    // Moving a TEST row changes what it must expect.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        jet::display_gates.lamp_mode = c.mode;
        jet::display_gates.lamp_test = c.lamp_test;
        fake::set_var(jet::HostVar::kAnnunciatorSupply, c.supply);
        step();
        EXPECT_EQ(shown(caution_gauge, kApu), c.apu_dim);
        EXPECT_EQ(shown(caution_gauge, kApu + 1), c.apu_bright);
        EXPECT_EQ(shown(caution_gauge, kFuel), c.fuel_dim);
        // FUEL has no cause here, so its bright copy can come only from the lamp test.
        EXPECT_EQ(shown(caution_gauge, kFuel + 1), c.fuel_bright);
        // Elements 1 and 2 stay hidden in every mode, TEST included.
        EXPECT_FALSE(shown(caution_gauge, 1));
        EXPECT_FALSE(shown(caution_gauge, 2));
    }
}

}  // namespace

// The clicks of the three overhead electrical panels: spring-loaded source switches with their
// hold counters, the bus transfer, standby power, temperature, battery, galley and residual volts
// switches, the ground power request, the drive disconnects under their guards and the meter
// selectors with their stops.
#include <string>

#include "tests/aircraft_overhead_electrical/overhead_fixture.h"

namespace {

using jet::electrical;
using jet::electrical_panels;
using jet::ElectricalState;
using namespace overhead_test;

// ---------------------------------------------------------------- spring-loaded source switches
struct SourceBox {
    // Row index of the click box on the gen() gauge, handed to click() as it stands.
    int row;
    // A pointer to member, not an address, so one table entry names the switch and the test reads
    // it from the global state with electrical.*b.position. Two rows share each switch, one
    // writing 1 and the other 2.
    uint8_t ElectricalState::*position;
    // Index into source_breaker_state. The numbering differs from the order of the table: 0 is
    // generator 1, 1 is generator 2, 2 and 3 are the APU generators and 4 is ground power. Both
    // boxes of a switch restart the same counter.
    int counter;
    uint8_t value;  // 1 ON, 2 OFF
};

// Ten rows, an ON and an OFF box for each of five switches. A new source needs both rows here, and
// a counter index inside the 0 to 4 range that the first test loops over.
const SourceBox kSourceBoxes[] = {
    {jet::kGenGroundPowerOnRow, &ElectricalState::ground_power_switch, 4, 1},
    {jet::kGenGroundPowerOffRow, &ElectricalState::ground_power_switch, 4, 2},
    {jet::kGenGenerator1OnRow, &ElectricalState::generator_1_switch, 0, 1},
    {jet::kGenGenerator1OffRow, &ElectricalState::generator_1_switch, 0, 2},
    {jet::kGenApuGenerator1OnRow, &ElectricalState::apu_generator_1_switch, 2, 1},
    {jet::kGenApuGenerator1OffRow, &ElectricalState::apu_generator_1_switch, 2, 2},
    {jet::kGenApuGenerator2OnRow, &ElectricalState::apu_generator_2_switch, 3, 1},
    {jet::kGenApuGenerator2OffRow, &ElectricalState::apu_generator_2_switch, 3, 2},
    {jet::kGenGenerator2OnRow, &ElectricalState::generator_2_switch, 1, 1},
    {jet::kGenGenerator2OffRow, &ElectricalState::generator_2_switch, 1, 2},
};

class SourceSwitches : public Overhead {
protected:
    // Sets the counters to 4, a value the clicks never write, so a counter restarted by a click
    // (0) can be told from one left alone (4).
    static void all_idle() {
        for (uint8_t& counter : electrical.source_breaker_state) counter = 4;
    }
};

// Runs each box from a fresh state. For the generator 2 ON row the switch must read 1 and the
// counters 4, 0, 4, 4, 4: a box wired to a neighbour's counter fails at two indices, the one
// wrongly cleared and the one wrongly left.
TEST_F(SourceSwitches, EachBoxSetsItsSwitchAndRestartsOnlyItsOwnCounter) {
    for (const SourceBox& b : kSourceBoxes) {
        SCOPED_TRACE(testing::Message() << "row " << b.row);
        // The reset comes before all_idle(), so the 4s are what the click meets whatever the reset
        // leaves in the counters.
        jet::reset_aircraft_state();
        all_idle();
        // Cues add up over the loop, so the list is emptied here for the count of 1 below to mean
        // this row's click.
        lamps_test::played().clear();
        click(gen(), b.row, kLeft);
        EXPECT_EQ(electrical.*b.position, b.value);
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(electrical.source_breaker_state[c], c == b.counter ? 0 : 4) << c;
        expect_clicks("zk732_toggle_light", 1);
    }
}

// The counter has to restart on the click itself and not on a change of position. The second and
// third clicks find the switch already at 1, and the counter must still return to 0 from 1 and
// from 3.
TEST_F(SourceSwitches, AClickRestartsTheHoldCounterEvenWhenTheSwitchIsAlreadyThere) {
    all_idle();
    click(gen(), jet::kGenGenerator1OnRow, kLeft);
    electrical.source_breaker_state[0] = 1;  // the model has counted one update
    click(gen(), jet::kGenGenerator1OnRow, kLeft);
    EXPECT_EQ(electrical.generator_1_switch, 1);
    EXPECT_EQ(electrical.source_breaker_state[0], 0);
    electrical.source_breaker_state[0] = 3;
    click(gen(), jet::kGenGenerator1OnRow, kLeft);
    EXPECT_EQ(electrical.source_breaker_state[0], 0);
    // Three clicks give three cues, though the switch moved on the first one alone.
    expect_clicks("zk732_toggle_light", 3);
}

TEST_F(SourceSwitches, OnlyALeftClickActs) {
    for (const SourceBox& b : kSourceBoxes) {
        all_idle();
        // The braces around the release constant turn it into uint32_t, because the element type
        // of the list can be deduced only if all its entries have the same type.
        for (uint32_t event : {kRight, kWheelUp, kWheelDown, uint32_t{gauge::kMouseLeftRelease}})
            click(gen(), b.row, event);
        // Neither box value is 0 (they are 1 and 2), so 0 shows that the switch has not been moved
        // by any of the events so far. The state is not reset between rows, so a wrong move would
        // stay visible.
        EXPECT_EQ(electrical.*b.position, 0) << b.row;
        EXPECT_EQ(electrical.source_breaker_state[b.counter], 4) << b.row;
    }
    EXPECT_EQ(clicks(), 0u);
}

TEST_F(SourceSwitches, WithSoundsOffTheSwitchStillMovesSilently) {
    // One box from each of three groups is tried: a source switch, a two-position switch and a
    // meter selector. The sound flag must gate the cue and not the change of state, so all three
    // values still move to 1.
    jet::sound_enabled = 0;
    click(gen(), jet::kGenGenerator2OnRow, kLeft);
    click(gen(), jet::kGenBusTransferRow, kLeft);
    click(meters(), jet::kMeterDcSelectorRightRow, kLeft);
    EXPECT_EQ(electrical.generator_2_switch, 1);
    EXPECT_EQ(electrical.bus_transfer_switch, 1);
    EXPECT_EQ(electrical.dc_meter_selector, 1);
    EXPECT_EQ(clicks(), 0u);
}

// ---------------------------------------------------------------- two-position switches
struct ToggleBox {
    const char* name;
    // A function returning the gauge instead of a reference to it, so the table can mix gauges and
    // the header is looked up when the test runs.
    gauge::GaugeHeader& (*gauge)();
    int row;
    // Returns an address instead of being a pointer to member, because the galley switch lives in
    // jet::cabin and not in ElectricalState.
    uint8_t* (*value)();
};

const ToggleBox kToggles[] = {
    {"bus transfer", gen, jet::kGenBusTransferRow, [] { return &electrical.bus_transfer_switch; }},
    {"standby power", csd, jet::kCsdStandbyPowerRow, [] { return &electrical.standby_power_switch; }},
    {"CSD temperature", csd, jet::kCsdTemperatureSelectorRow,
     [] { return &electrical.csd_temperature_selector; }},
    {"battery", meters, jet::kMeterBatteryRow, [] { return &electrical.battery_switch; }},
    {"galley power", meters, jet::kMeterGalleyPowerRow, [] { return &jet::cabin.cabin_power_switch; }},
    {"residual volts", meters, jet::kMeterResidualVoltsRow, [] { return &electrical.residual_volts_switch; }},
};

// Walks each switch through 0, 1, 1, 0 with a left, a right and a left click. The right click
// falls while the switch is at 1, so an unwanted toggle would show as 0, and the cue count of 2
// shows that it was silent as well.
TEST_F(Overhead, EachTwoPositionSwitchTogglesWithAClickAndIgnoresOtherEvents) {
    for (const ToggleBox& t : kToggles) {
        SCOPED_TRACE(t.name);
        lamps_test::played().clear();
        uint8_t& v = *t.value();
        // An assertion that ends the test, since the expected 1, 1, 0 below hold only from a start
        // at 0.
        ASSERT_EQ(v, 0);
        click(t.gauge(), t.row, kLeft);
        EXPECT_EQ(v, 1);
        click(t.gauge(), t.row, kRight);
        EXPECT_EQ(v, 1);
        click(t.gauge(), t.row, kLeft);
        EXPECT_EQ(v, 0);
        expect_clicks("zk732_toggle_light", 2);
    }
}

// ---------------------------------------------------------------- ground power
struct CartCase {
    // Doubles, as they are passed on as host values. That allows the half-set brake case, 0.5,
    // which must count as set.
    double on_ground;
    double parking_brake;
    bool asked;
};

// A refused click must leave the request at 0 and the delay counter as it was, yet it sounds like
// an accepted one. With the brake at 0.5 on the ground the request becomes 1 and the counter 0;
// with the brake at 0 they stay 0 and 321.
TEST_F(Overhead, TheGroundPowerLightAsksForTheCartOnlyOnTheGroundWithTheBrakeSet) {
    const CartCase cases[] = {{1, 1, true}, {1, 0, false}, {0, 1, false}, {0, 0, false}, {1, 0.5, true}};
    for (const CartCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "on ground " << c.on_ground << ", brake " << c.parking_brake);
        jet::reset_aircraft_state();
        // A nonzero starting value, so that a counter restarted to 0 differs from one that was not
        // touched.
        electrical.ground_power_delay_counter = 321;
        host_value(jet::HostVar::kOnGround, c.on_ground);
        host_value(jet::HostVar::kParkingBrake, c.parking_brake);
        lamps_test::played().clear();
        click(gen(), jet::kGenGroundPowerAvailableRow, kLeft);
        EXPECT_EQ(electrical.ground_power_connect_request, c.asked ? 1 : 0);
        EXPECT_EQ(electrical.ground_power_delay_counter, c.asked ? 0 : 321);
        EXPECT_EQ(electrical.ground_power_volts, 0) << "the model brings the cart later";
        expect_clicks("zk732_toggle_light", 1);
    }
}

// The click works from stored host values that drawing the gauge refreshes. Setting the fake
// variables alone changes nothing for the first click; after draw(gen()) the same click is
// accepted.
TEST_F(Overhead, TheGroundPowerClickReadsTheHostValuesOfTheLastPreDraw) {
    fake::set_var(jet::HostVar::kOnGround, 1);
    fake::set_var(jet::HostVar::kParkingBrake, 1);
    click(gen(), jet::kGenGroundPowerAvailableRow, kLeft);
    EXPECT_EQ(electrical.ground_power_connect_request, 0) << "not refreshed yet";
    draw(gen());
    click(gen(), jet::kGenGroundPowerAvailableRow, kLeft);
    EXPECT_EQ(electrical.ground_power_connect_request, 1);
}

// ---------------------------------------------------------------- drive disconnects
struct DriveBox {
    // The pointers name both drives' variables, so a single run of steps can check the drive being
    // clicked and the one that must not react.
    int row;
    uint8_t* disconnect;
    uint8_t* guard;
    uint8_t* other_disconnect;
    uint8_t* other_guard;
};

// The other drive starts with guard and disconnect both at 1, the state a stray write would most
// easily spoil: closing the wrong guard would clear both.
TEST_F(Overhead, TheGuardSequenceOfEachDriveLeavesTheOtherDriveAlone) {
    const DriveBox drives[] = {
        {jet::kCsd1DisconnectRow, &electrical.csd_1_disconnect_switch, &electrical_panels.csd_1_guard_open,
         &electrical.csd_2_disconnect_switch, &electrical_panels.csd_2_guard_open},
        {jet::kCsd2DisconnectRow, &electrical.csd_2_disconnect_switch, &electrical_panels.csd_2_guard_open,
         &electrical.csd_1_disconnect_switch, &electrical_panels.csd_1_guard_open},
    };
    for (const DriveBox& d : drives) {
        SCOPED_TRACE(testing::Message() << "row " << d.row);
        jet::reset_aircraft_state();
        lamps_test::played().clear();
        // The other drive is asked to disconnect, its guard open.
        *d.other_guard = 1;
        *d.other_disconnect = 1;

        // The event to send and the values expected after it, not before it.
        struct Step {
            uint32_t event;
            uint8_t guard;
            uint8_t disconnect;
        };
        const Step steps[] = {
            {kLeft, 0, 0},   // guard closed: only the sound
            {kRight, 1, 0},  // opens the guard
            {kLeft, 1, 1},   // asks for the disconnect
            {kLeft, 1, 1},   // again: stays asked
            {kRight, 0, 0},  // closing the guard clears it
            {kLeft, 0, 0},
        };
        // Numbers the steps in failure messages and, after the loop, is the expected number of
        // cues: 6, since clicks that change nothing sound too.
        size_t n = 0;
        for (const Step& s : steps) {
            click(csd(), d.row, s.event);
            ++n;
            EXPECT_EQ(*d.guard, s.guard) << "step " << n;
            EXPECT_EQ(*d.disconnect, s.disconnect) << "step " << n;
            EXPECT_EQ(*d.other_guard, 1) << "step " << n;
            EXPECT_EQ(*d.other_disconnect, 1) << "step " << n;
        }
        expect_clicks("zk732_toggle_light", n);
        click(csd(), d.row, kWheelUp);
        click(csd(), d.row, gauge::kMouseLeftRelease);
        EXPECT_EQ(clicks(), n) << "other events do nothing";
    }
}

// The variables are written directly for the standby power and temperature switches, so their
// pictures must come from the state and not from a click. Opening guard 2 must leave the picture
// of guard 1 at 0.
TEST_F(Overhead, TheGuardAndDisconnectPicturesFollowTheirVariables) {
    click(csd(), jet::kCsd2DisconnectRow, kRight);
    EXPECT_EQ(value(csd(), jet::kCsd1Guard), 0);
    EXPECT_EQ(value(csd(), jet::kCsd2Guard), 1);
    electrical.standby_power_switch = 1;
    electrical.csd_temperature_selector = 1;
    EXPECT_EQ(value(csd(), jet::kCsdStandbyPowerSwitch), 1);
    EXPECT_EQ(value(csd(), jet::kCsdTemperatureSelector), 1);
}

// ---------------------------------------------------------------- meter selectors
struct SelectorStep {
    int row;
    uint32_t event;
    uint8_t position;  // afterwards
    bool sounds;
};

struct Selector {
    const char* name;
    uint8_t ElectricalState::*position;
    uint8_t ElectricalState::*other;
    // Each selector has two boxes. A left click steps down in the left box and up in the right
    // one, while the wheel steps by its own direction in both.
    int left_box;
    int right_box;
    int picture;
};

// The range is 0 to 6 and does not wrap. A step against a stop changes nothing and gives no cue,
// which is why each step states whether it sounds.
TEST_F(Overhead, EachSelectorStepsByClickAndWheelAndStopsSilentlyAtItsEnds) {
    const Selector selectors[] = {
        {"DC", &ElectricalState::dc_meter_selector, &ElectricalState::ac_meter_selector,
         jet::kMeterDcSelectorLeftRow, jet::kMeterDcSelectorRightRow, jet::kMeterDcSelector},
        {"AC", &ElectricalState::ac_meter_selector, &ElectricalState::dc_meter_selector,
         jet::kMeterAcSelectorLeftRow, jet::kMeterAcSelectorRightRow, jet::kMeterAcSelector},
    };
    for (const Selector& s : selectors) {
        SCOPED_TRACE(s.name);
        jet::reset_aircraft_state();
        lamps_test::played().clear();
        const int l = s.left_box;
        const int r = s.right_box;
        // The order matters, as each entry starts from the position the one before left. The run
        // tries the lower stop, goes up to 3 and back to 0, climbs to 6, tries the upper stop and
        // comes down to 5.
        const SelectorStep steps[] = {
            {l, kLeft, 0, false},     {l, kWheelDown, 0, false}, {r, kWheelDown, 0, false},  // at 0
            {l, kWheelUp, 1, true},   {r, kLeft, 2, true},       {r, kWheelUp, 3, true},
            {r, kWheelDown, 2, true}, {l, kWheelDown, 1, true},  {l, kLeft, 0, true},
            {r, kLeft, 1, true},      {r, kLeft, 2, true},       {r, kLeft, 3, true},
            {r, kLeft, 4, true},      {l, kWheelUp, 5, true},    {r, kLeft, 6, true},
            {r, kLeft, 6, false},     {r, kWheelUp, 6, false},   {l, kWheelUp, 6, false},  // at 6
            {l, kLeft, 5, true},      {r, kRight, 5, false},  // a right click is not taken
        };
        // Running total of expected cues, compared after each step so that a failure names the
        // step. It ends at 13 for the 20 steps.
        size_t cues = 0;
        int n = 0;
        for (const SelectorStep& step : steps) {
            click(meters(), step.row, step.event);
            ++n;
            cues += step.sounds ? 1 : 0;
            EXPECT_EQ(electrical.*s.position, step.position) << "step " << n;
            EXPECT_EQ(value(meters(), s.picture), step.position) << "step " << n;
            EXPECT_EQ(clicks(), cues) << "step " << n;
        }
        // The two selectors must not share a variable: the other one is still at 0 after the whole
        // run.
        EXPECT_EQ(electrical.*s.other, 0);
        expect_clicks("zk732_toggle_light", cues);
    }
}

}  // namespace

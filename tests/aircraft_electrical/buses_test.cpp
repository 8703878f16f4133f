// The electrical buses: the power-up order from cold and dark, the sources and their switches,
// bus transfer, rectifiers, DC tie and standby buses, and what each lost source takes with it.
#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/aircraft_electrical/electrical_fixture.h"

namespace {

using elec_test::dropped;
using elec_test::Electrical;
using elec_test::powered;
using elec_test::snapshot;
using jet::electrical;
using jet::ElectricalState;
using Names = std::vector<std::string>;

// These lists are compared with powered() as ordered vectors, so the names must stand in the order
// in which the snapshot reports them, not merely be the same set.
const Names kBatteryOnly = {"lamp_bus_volts", "bus_4_volts", "flight_instrument_volts"};
// With bus transfer allowed, losing the source of bus 1 costs only the generator bus and its panel
// power; instrument bus 1 and the rectifiers behind it are then fed from side 2.
const Names kGeneratorSide1 = {"dc_bus_1_volts", "panel_power_1_volts"};
// The cart's own voltage is not in this list either. Tests with the cart present append
// ground_power_volts.
const Names kEverythingButStandbySupply = {"lamp_bus_volts",
                                           "dc_bus_1_volts",
                                           "dc_bus_2_volts",
                                           "instrument_bus_1_volts",
                                           "instrument_bus_2_volts",
                                           "panel_power_1_volts",
                                           "panel_power_2_volts",
                                           "tr_1",
                                           "tr_2",
                                           "tr_3",
                                           "bus_3_volts",
                                           "bus_5_volts",
                                           "bus_4_volts",
                                           "flight_instrument_volts"};

// The list is taken by value, so the shared constants stay unchanged. The extra name goes at the
// end, which suits ordered comparisons only for a name that the snapshot reports last, as it does
// ground_power_volts.
Names with(Names names, const std::string& extra) {
    names.push_back(extra);
    return names;
}

TEST_F(Electrical, EnginesStoppedTheFirstUpdateLeavesTheBatteryBusAlone) {
    update();
    EXPECT_EQ(powered(snapshot()), kBatteryOnly);
    // The buses begin with a source already selected before the first update. With the engines
    // stopped, that update has to remove it, which is why zero is checked rather than assumed.
    EXPECT_EQ(electrical.bus_source[0], 0);
    EXPECT_EQ(electrical.bus_source[1], 0);
    for (const auto& [name, volts] : snapshot().buses) EXPECT_TRUE(volts == 0 || volts == 28) << name;
}

TEST_F(Electrical, FromColdAndDarkBatteryGroundPowerApuAndEngineGeneratorsTakeTheBusesInTurn) {
    // Battery.
    update();
    ASSERT_EQ(powered(snapshot()), kBatteryOnly);

    // Ground power: the cart comes 540 updates after GRD POWER AVAILABLE was clicked.
    click_ground_power_available();
    update(539);
    EXPECT_EQ(electrical.ground_power_volts, 0);
    update();
    EXPECT_EQ(electrical.ground_power_volts, 28);
    EXPECT_EQ(powered(snapshot()), with(kBatteryOnly, "ground_power_volts"));

    // GRD PWR ON: the generator buses on the second update, the buses behind them on the third,
    // the switch back in the centre on the fourth.
    click(&ElectricalState::ground_power_switch, 4, 1);
    update();
    EXPECT_EQ(electrical.dc_bus_1_volts, 0);
    update();
    EXPECT_EQ(electrical.bus_source[0], 4);
    EXPECT_EQ(electrical.bus_source[1], 4);
    EXPECT_EQ(electrical.dc_bus_1_volts, 28);
    EXPECT_EQ(electrical.dc_bus_2_volts, 28);
    EXPECT_EQ(electrical.instrument_bus_1_volts, 0);
    update();
    const Names all = with(kEverythingButStandbySupply, "ground_power_volts");
    EXPECT_EQ(powered(snapshot()), all);
    EXPECT_EQ(electrical.ground_power_switch, 1);
    update();
    EXPECT_EQ(electrical.ground_power_switch, 0);

    // APU generators: each bus changes over without a gap.
    jet::engines.apu_rpm_percent = 100.0;
    click(&ElectricalState::apu_generator_1_switch, 2, 1);
    // The full list is compared after each single update, since a gap of one update during the
    // changeover would be missed by checking only the end state.
    for (int i = 0; i < 4; ++i) {
        update();
        EXPECT_EQ(powered(snapshot()), all) << i;
    }
    EXPECT_EQ(electrical.bus_source[0], 3);
    EXPECT_EQ(electrical.bus_source[1], 4);
    click(&ElectricalState::apu_generator_2_switch, 3, 1);
    update(4);
    EXPECT_EQ(electrical.bus_source[1], 3);
    EXPECT_EQ(powered(snapshot()), all);

    // Engine generators once the engines turn above 45 % N2.
    fake::set_var(jet::HostVar::kEngine1N2Percent, 60);
    fake::set_var(jet::HostVar::kEngine2N2Percent, 60);
    click(&ElectricalState::generator_1_switch, 0, 1);
    update(2);
    EXPECT_EQ(electrical.bus_source[0], 1);
    // Taking bus 1 over to its engine generator must leave bus 2 on the APU; the two sides change
    // source independently here.
    EXPECT_EQ(electrical.bus_source[1], 3);
    click(&ElectricalState::generator_2_switch, 1, 1);
    update(4);
    EXPECT_EQ(electrical.bus_source[1], 2);
    EXPECT_EQ(powered(snapshot()), all);

    // Neither the APU stopping nor the cart leaving touches the buses now.
    jet::engines.apu_rpm_percent = 0.0;
    // Releasing the parking brake sends the cart away, so its voltage is no longer expected in the
    // list below, while the buses now rest on the engine generators alone.
    fake::set_var(jet::HostVar::kParkingBrake, 0);
    update(3);
    EXPECT_EQ(powered(snapshot()), kEverythingButStandbySupply);
}

// The declaration comes first because the two types need each other: the test class takes Loss as
// its parameter type, and Loss holds a pointer to a member function of the test class.
struct Loss;

class LosingASource : public Electrical, public ::testing::WithParamInterface<Loss> {
public:
    // The setups are public members so that the table outside the class can take their addresses.
    void ground_power() { on_ground_power(); }
    void engines() { on_engine_generators(); }
    void advance(int n) { update(n); }

    // Engine 2's generator on bus 2 and the APU on bus 1.
    void engine_2_and_apu() {
        // Engine 2 must be turning before the first update. Its generator is then kept as the
        // preselected source of bus 2, so no click is needed for it, whereas engine 1 is stopped
        // and leaves bus 1 free for the APU.
        fake::set_var(jet::HostVar::kEngine2N2Percent, 60);
        jet::engines.apu_rpm_percent = 100.0;
        update();
        click(&ElectricalState::apu_generator_1_switch, 2, 1);
        update(4);
    }
    void apu_on_both() {
        jet::engines.apu_rpm_percent = 100.0;
        update();
        // Both buses can go to the APU only on the ground. In the air, selecting one APU generator
        // takes the other bus off it.
        click(&ElectricalState::apu_generator_1_switch, 2, 1);
        click(&ElectricalState::apu_generator_2_switch, 3, 1);
        update(4);
    }
    void engines_without_transfer() {
        on_engine_generators();
        // Position 1 forbids the transfer. Nothing drops while both generators run; the difference
        // shows only when one side is lost and its instrument bus has nowhere else to draw from.
        electrical.bus_transfer_switch = 1;
        update();
    }
};

// Each row names a setup that powers the buses, a change that removes a source, and the buses that
// must go dead as a result. The names in dropped may stand in any order, because the test sorts
// both sides.
struct Loss {
    const char* name;
    void (LosingASource::*before)();
    std::function<void()> loss;
    Names dropped;
    // Three updates cover a switch that acts on the second update and the dependent buses that
    // follow on the third. The CSD row asks for 18 instead.
    int updates = 3;
};
// GoogleTest finds this overload through the type's namespace and prints the row's name instead of
// the raw bytes of the struct.
void PrintTo(const Loss& loss, std::ostream* os) {
    *os << loss.name;
}

// These are the powered buses without the three that the battery can hold up alone. The table
// below copies this list while it is being initialised, so it must stay defined above it in this
// file.
const Names kAllFromGroundPower = {"dc_bus_1_volts",
                                   "dc_bus_2_volts",
                                   "instrument_bus_1_volts",
                                   "instrument_bus_2_volts",
                                   "panel_power_1_volts",
                                   "panel_power_2_volts",
                                   "tr_1",
                                   "tr_2",
                                   "tr_3",
                                   "bus_3_volts",
                                   "bus_5_volts"};

// The rows show how the sides differ. Losing engine 2 drops tr_3 even with transfer allowed,
// because that rectifier hangs on generator bus 2 itself, while tr_1 and tr_2 follow the
// transferable instrument buses. Switching the battery off takes everything fed by ground power
// with it, but on engine generators it costs only the lamp bus.
const Loss kLosses[] = {
    {"ParkingBrakeReleasedOnGroundPower", &LosingASource::ground_power,
     [] { fake::set_var(jet::HostVar::kParkingBrake, 0); }, with(kAllFromGroundPower, "ground_power_volts")},
    {"GroundPowerSwitchedOff", &LosingASource::ground_power,
     [] {
         // The lambda has no fixture to click with, so it writes what a click leaves behind: the
         // switch in position 2 and its counter at 0. The source then goes on the second update.
         electrical.ground_power_switch = 2;
         electrical.source_breaker_state[4] = 0;
     },
     kAllFromGroundPower},
    {"BatterySwitchedOffOnGroundPower", &LosingASource::ground_power, [] { electrical.battery_switch = 0; },
     with(with(with(kAllFromGroundPower, "lamp_bus_volts"), "bus_4_volts"), "flight_instrument_volts")},
    {"BatterySwitchedOffOnEngineGenerators",
     &LosingASource::engines,
     [] { electrical.battery_switch = 0; },
     {"lamp_bus_volts"}},
    {"Engine1BelowGeneratorSpeed", &LosingASource::engines,
     [] { fake::set_var(jet::HostVar::kEngine1N2Percent, 40); }, kGeneratorSide1},
    {"Engine1BelowGeneratorSpeedWithoutTransfer",
     &LosingASource::engines_without_transfer,
     [] { fake::set_var(jet::HostVar::kEngine1N2Percent, 40); },
     {"dc_bus_1_volts", "instrument_bus_1_volts", "panel_power_1_volts", "tr_1", "bus_3_volts"}},
    {"Engine2BelowGeneratorSpeed",
     &LosingASource::engines,
     [] { fake::set_var(jet::HostVar::kEngine2N2Percent, 0); },
     {"dc_bus_2_volts", "panel_power_2_volts", "tr_3"}},
    {"Engine2BelowGeneratorSpeedWithoutTransfer",
     &LosingASource::engines_without_transfer,
     [] { fake::set_var(jet::HostVar::kEngine2N2Percent, 0); },
     {"dc_bus_2_volts", "instrument_bus_2_volts", "panel_power_2_volts", "tr_2", "tr_3", "bus_5_volts"}},
    {"Csd1DisconnectedByItsSwitch", &LosingASource::engines, [] { electrical.csd_1_disconnect_switch = 1; },
     kGeneratorSide1, 18},
    {"Generator1SwitchedOff", &LosingASource::engines,
     [] {
         electrical.generator_1_switch = 2;
         electrical.source_breaker_state[0] = 0;
     },
     kGeneratorSide1},
    {"ApuBelowSpeedOnBus1", &LosingASource::engine_2_and_apu, [] { jet::engines.apu_rpm_percent = 90.0; },
     kGeneratorSide1},
    {"ApuStoppedCarryingBothBuses", &LosingASource::apu_on_both, [] { jet::engines.apu_rpm_percent = 0.0; },
     kAllFromGroundPower},
};

Names sorted(Names names) {
    std::sort(names.begin(), names.end());
    return names;
}

TEST_P(LosingASource, DropsExactlyTheBusesItFed) {
    const Loss& loss = GetParam();
    (this->*loss.before)();
    const auto before = snapshot();
    // Only the ground power setup has the cart connected, so the expected list is chosen by
    // whether its voltage is present.
    const Names expected_before = electrical.ground_power_volts != 0
                                      ? with(kEverythingButStandbySupply, "ground_power_volts")
                                      : kEverythingButStandbySupply;
    // This has to stop the test when it fails: a bus that was already dead could not show up as
    // dropped, and the comparison at the end would mean nothing.
    ASSERT_EQ(powered(before), expected_before) << "every bus powered before the loss";
    loss.loss();
    update(loss.updates);
    EXPECT_EQ(sorted(dropped(before, snapshot())), sorted(loss.dropped));
}

// The row names become part of the test names, so they must be unique and made of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(Sources, LosingASource, ::testing::ValuesIn(kLosses),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Electrical, ARemovedSourceStaysOffUntilSelectedAgain) {
    on_engine_generators();
    fake::set_var(jet::HostVar::kEngine1N2Percent, 30);
    update();
    EXPECT_EQ(electrical.bus_source[0], 0);
    fake::set_var(jet::HostVar::kEngine1N2Percent, 60);
    // Returning to speed is not enough, even after twenty updates. Only a new click on the
    // generator switch reconnects the bus, so a source lost for a single update stays lost.
    update(20);
    EXPECT_EQ(electrical.bus_source[0], 0);
    EXPECT_EQ(electrical.dc_bus_1_volts, 0);
    click(&ElectricalState::generator_1_switch, 0, 1);
    update(2);
    EXPECT_EQ(electrical.bus_source[0], 1);
    EXPECT_EQ(electrical.dc_bus_1_volts, 28);
}

TEST_F(Electrical, ConnectingASourceThatIsNotThereDoesNothing) {
    update();
    // Each source is just short of its condition: 44 % is under the 45 % an engine generator
    // needs, and the APU must be strictly above 95 %, so exactly 95 fails. The four updates also
    // let the switches spring back, which they do even when nothing was connected.
    fake::set_var(jet::HostVar::kEngine1N2Percent, 44);  // below generator speed
    jet::engines.apu_rpm_percent = 95.0;                 // not above 95
    click(&ElectricalState::generator_1_switch, 0, 1);
    click(&ElectricalState::apu_generator_2_switch, 3, 1);
    click(&ElectricalState::ground_power_switch, 4, 1);  // no cart
    update(4);
    EXPECT_EQ(electrical.bus_source[0], 0);
    EXPECT_EQ(electrical.bus_source[1], 0);
    EXPECT_EQ(powered(snapshot()), kBatteryOnly);
    EXPECT_EQ(electrical.generator_1_switch, 0);
    EXPECT_EQ(electrical.apu_generator_2_switch, 0);
    EXPECT_EQ(electrical.ground_power_switch, 0);
}

TEST_F(Electrical, GroundPowerWithTheBatteryOffConnectsNothing) {
    update();
    click_ground_power_available();
    update(540);
    // The battery goes off only once the cart has arrived, so the refusal can come only from the
    // battery. The cart's own voltage does not depend on it and stays at 28.
    electrical.battery_switch = 0;
    click(&ElectricalState::ground_power_switch, 4, 1);
    update(4);
    EXPECT_EQ(electrical.bus_source[0], 0);
    EXPECT_EQ(electrical.bus_source[1], 0);
    EXPECT_EQ(electrical.ground_power_volts, 28);
}

TEST_F(Electrical, GroundPowerCartComesAndGoesWithTheClickAndTheParkingBrake) {
    update();
    click_ground_power_available();
    update(540);
    ASSERT_EQ(electrical.ground_power_volts, 28);
    // The request clears itself once the cart has arrived, which lets the next click start a new
    // wait of 540 updates, this time for leaving.
    EXPECT_EQ(electrical.ground_power_connect_request, 0);
    click_ground_power_available();
    update(539);
    EXPECT_EQ(electrical.ground_power_volts, 28);
    update();
    EXPECT_EQ(electrical.ground_power_volts, 0) << "a second click sends the cart away after another 540";

    click_ground_power_available();
    update(540);
    click(&ElectricalState::ground_power_switch, 4, 1);
    update(4);
    ASSERT_EQ(electrical.bus_source[0], 4);
    // The parking brake works without the wait: a single update removes the cart, both bus sources
    // and both generator bus voltages, where a click would take 540.
    fake::set_var(jet::HostVar::kParkingBrake, 0);
    update();
    EXPECT_EQ(electrical.ground_power_volts, 0);
    EXPECT_EQ(electrical.bus_source[0], 0);
    EXPECT_EQ(electrical.bus_source[1], 0);
    EXPECT_EQ(electrical.dc_bus_1_volts, 0);
    EXPECT_EQ(electrical.dc_bus_2_volts, 0);
}

// The counter in source_breaker_state times the switch. For a click to position 2, bus 1 keeps its
// source after one update, loses it after two, the switch still reads 2 after three, and it is
// back at 0 after four with the counter standing at 4.
TEST_F(Electrical, AClickedSwitchActsOnTheSecondUpdateAndSpringsBackOnTheFourth) {
    fake::set_var(jet::HostVar::kEngine1N2Percent, 60);
    update();
    ASSERT_EQ(electrical.bus_source[0], 1) << "the pre-install source survives a running generator";
    click(&ElectricalState::generator_1_switch, 0, 2);
    update();
    EXPECT_EQ(electrical.bus_source[0], 1);
    EXPECT_EQ(electrical.generator_1_switch, 2);
    update();
    EXPECT_EQ(electrical.bus_source[0], 0);
    update();
    EXPECT_EQ(electrical.generator_1_switch, 2);
    update();
    EXPECT_EQ(electrical.generator_1_switch, 0);
    EXPECT_EQ(electrical.source_breaker_state[0], 4);
}

TEST_F(Electrical, StartOptionSwitchesConnectOnTheSecondUpdate) {
    // The start options set a switch to 1 and its counter to 0 between two updates.
    fake::set_var(jet::HostVar::kEngine1N2Percent, 60);
    fake::set_var(jet::HostVar::kEngine2N2Percent, 60);
    update();
    // The sources are cleared by hand while the engines keep turning, because an unselected
    // generator does not reconnect by itself. The update that follows lets the buses behind go
    // dead, so their later return can be timed.
    electrical.bus_source[0] = electrical.bus_source[1] = 0;
    electrical.dc_bus_1_volts = electrical.dc_bus_2_volts = 0;
    update();
    electrical.generator_1_switch = electrical.generator_2_switch = 1;
    electrical.source_breaker_state[0] = electrical.source_breaker_state[1] = 0;
    update();
    EXPECT_EQ(electrical.bus_source[0], 0);
    update();
    EXPECT_EQ(electrical.bus_source[0], 1);
    EXPECT_EQ(electrical.bus_source[1], 2);
    EXPECT_EQ(electrical.instrument_bus_1_volts, 0) << "the buses behind follow one update later";
    update();
    EXPECT_EQ(electrical.instrument_bus_1_volts, 28);
}

TEST_F(Electrical, InTheAirTheApuCarriesOneBusOnTheGroundBoth) {
    jet::engines.apu_rpm_percent = 100.0;
    update();
    click(&ElectricalState::apu_generator_2_switch, 3, 1);
    update(4);
    ASSERT_EQ(electrical.bus_source[1], 3);

    click(&ElectricalState::apu_generator_1_switch, 2, 1);
    update(4);
    EXPECT_EQ(electrical.bus_source[0], 3);
    EXPECT_EQ(electrical.bus_source[1], 3) << "on the ground";

    fake::set_var(jet::HostVar::kOnGround, 0);
    // Bus 1 is already on the APU, so this second click changes nothing for it. Its effect is on
    // the other side: in the air it takes bus 2 off the APU on the second update.
    click(&ElectricalState::apu_generator_1_switch, 2, 1);
    update(2);
    EXPECT_EQ(electrical.bus_source[0], 3);
    EXPECT_EQ(electrical.bus_source[1], 0);
    EXPECT_EQ(electrical.dc_bus_2_volts, 0);
    update(10);
    EXPECT_EQ(electrical.bus_source[1], 0) << "bus 2 stays without a source";
    EXPECT_EQ(electrical.instrument_bus_2_volts, 28) << "its transfer bus follows bus 1";
}

TEST_F(Electrical, InTheAirApuGeneratorOnDropsTheOtherSideEvenWhenTheApuIsSlow) {
    jet::engines.apu_rpm_percent = 100.0;
    update();
    // Bus 2 is put on the APU directly, without a click, so that the only switch action in the
    // test is the one on side 1.
    electrical.bus_source[1] = 3;
    electrical.dc_bus_2_volts = 28;
    fake::set_var(jet::HostVar::kOnGround, 0);
    update();
    click(&ElectricalState::apu_generator_1_switch, 2, 1);
    jet::engines.apu_rpm_percent = 95.0;  // still above the drop-out at 95, not above the connect
    update(2);
    EXPECT_EQ(electrical.bus_source[0], 0);
    // At 95 % the APU keeps a bus it already has but cannot take a new one. The click therefore
    // drops bus 2 without gaining bus 1, and both end without a source.
    EXPECT_EQ(electrical.bus_source[1], 0);
}

// The two flags say which engine is turning. The expected dc_1 and dc_2 are checked against
// bus_3_volts and bus_5_volts, and the three currents against tr_current in order.
struct TransferCase {
    const char* name;
    bool bus_1_live;
    bool bus_2_live;
    uint8_t bus_transfer_switch;
    int32_t glideslope;
    uint8_t transfer_1, transfer_2, tr_1, tr_2, tr_3, dc_1, dc_2;
    double current_1, current_2, current_3;
};
void PrintTo(const TransferCase& c, std::ostream* os) {
    *os << c.name;
}

// Without transfer or during glideslope capture the rectifiers carry separate loads: 22.4 on the
// first, and 23 on the second with the third at 11. With the DC buses joined and all three live,
// the figures are 22, 22 and 11. When the third is dead during capture, the second carries 30.8.
const TransferCase kTransfers[] = {
    {"BothLive", true, true, 0, 0, 28, 28, 28, 28, 28, 28, 28, 22, 22, 11},
    {"Bus1DeadTransfers", false, true, 0, 0, 28, 28, 28, 28, 28, 28, 28, 22, 22, 11},
    {"Bus1DeadSplit", false, true, 1, 0, 0, 28, 0, 28, 28, 0, 28, 0, 23, 11},
    {"Bus2DeadTransfers", true, false, 0, 0, 28, 28, 28, 28, 0, 28, 28, 22, 22, 0},
    {"Bus2DeadSplit", true, false, 1, 0, 28, 0, 28, 0, 0, 28, 0, 22.4, 0, 0},
    {"Bus2DeadGlideslopeSplitsTheDcBuses", true, false, 0, 1, 28, 28, 28, 28, 0, 28, 28, 22.4, 30.8, 0},
    {"BothLiveGlideslope", true, true, 0, 1, 28, 28, 28, 28, 28, 28, 28, 22.4, 23, 11},
    {"BothDead", false, false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

class Transfer : public Electrical, public ::testing::WithParamInterface<TransferCase> {};

TEST_P(Transfer, BusesAndRectifierCurrents) {
    const TransferCase& c = GetParam();
    // The engine speeds are set before the first update, so a preselected generator is kept at 60
    // % and removed at 0 %. No switch needs clicking.
    fake::set_var(jet::HostVar::kEngine1N2Percent, c.bus_1_live ? 60 : 0);
    fake::set_var(jet::HostVar::kEngine2N2Percent, c.bus_2_live ? 60 : 0);
    electrical.bus_transfer_switch = c.bus_transfer_switch;
    jet::autopilot_engage.ap_glideslope_capture = c.glideslope;
    // The first update settles the sources and generator buses, and the second the instrument
    // buses and rectifiers behind them.
    update(2);
    EXPECT_EQ(electrical.instrument_bus_1_volts, c.transfer_1);
    EXPECT_EQ(electrical.instrument_bus_2_volts, c.transfer_2);
    EXPECT_EQ(electrical.tr_volts[0], c.tr_1);
    EXPECT_EQ(electrical.tr_volts[1], c.tr_2);
    EXPECT_EQ(electrical.tr_volts[2], c.tr_3);
    EXPECT_EQ(electrical.bus_3_volts, c.dc_1);
    EXPECT_EQ(electrical.bus_5_volts, c.dc_2);
    EXPECT_DOUBLE_EQ(electrical.tr_current[0], c.current_1);
    EXPECT_DOUBLE_EQ(electrical.tr_current[1], c.current_2);
    EXPECT_DOUBLE_EQ(electrical.tr_current[2], c.current_3);
    // Panel power follows the generator bus of its own side and is not transferred, so it goes
    // dead even in the rows where the instrument bus of that side stays live.
    EXPECT_EQ(electrical.panel_power_1_volts, c.bus_1_live ? 28 : 0);
    EXPECT_EQ(electrical.panel_power_2_volts, c.bus_2_live ? 28 : 0);
    EXPECT_EQ(electrical.bus_4_volts, 28);
}

INSTANTIATE_TEST_SUITE_P(Cases, Transfer, ::testing::ValuesIn(kTransfers),
                         [](const auto& info) { return std::string(info.param.name); });

// Bus 4 and the flight instruments have power in either switch position as long as the battery is
// on, while battery_standby_volts comes up only through the standby switch. Switching that back
// off does not remove it by itself while instrument bus 1 is dead.
TEST_F(Electrical, StandbyPowerSwitchFeedsTheStandbyBusesFromTheBatteryBus) {
    update();
    ASSERT_EQ(electrical.battery_standby_volts, 0);
    electrical.standby_power_switch = 1;
    update();
    EXPECT_EQ(electrical.battery_standby_volts, 28);
    EXPECT_EQ(electrical.bus_4_volts, 28);
    EXPECT_EQ(electrical.flight_instrument_volts, 28);

    electrical.standby_power_switch = 0;
    update();
    EXPECT_EQ(electrical.battery_standby_volts, 28) << "kept while transfer bus 1 is dead";

    electrical.battery_switch = 0;
    update();
    EXPECT_EQ(electrical.battery_standby_volts, 0);
    EXPECT_EQ(electrical.bus_4_volts, 0);
    EXPECT_EQ(electrical.flight_instrument_volts, 0);

    electrical.battery_switch = 1;
    electrical.standby_power_switch = 1;
    update();
    ASSERT_EQ(electrical.battery_standby_volts, 28);
    // This time the standby switch stays at 1, unlike in the first battery cut above, so losing
    // the battery bus must win over the selected switch.
    electrical.battery_switch = 0;
    update();
    EXPECT_EQ(electrical.battery_standby_volts, 0) << "the battery bus is gone";
    EXPECT_EQ(electrical.bus_4_volts, 0);
}

TEST_F(Electrical, StandbySupplyDropsOnceTransferBus1IsLive) {
    electrical.standby_power_switch = 1;
    update();
    electrical.standby_power_switch = 0;
    fake::set_var(jet::HostVar::kEngine1N2Percent, 60);
    // The first update ran with the engines stopped and removed the preselected source, so it is
    // written back here. The second update is needed because instrument bus 1 comes alive one
    // update after its generator bus.
    electrical.bus_source[0] = 1;
    update(2);
    EXPECT_EQ(electrical.battery_standby_volts, 0);
    EXPECT_EQ(electrical.flight_instrument_volts, 28);
}

// The battery switch acts within a single update in both directions, without the delay that the
// spring-loaded source switches have.
TEST_F(Electrical, BatteryBusFollowsTheBatterySwitch) {
    update();
    EXPECT_EQ(electrical.lamp_bus_volts, 28);
    electrical.battery_switch = 0;
    update();
    EXPECT_EQ(electrical.lamp_bus_volts, 0);
    electrical.battery_switch = 1;
    update();
    EXPECT_EQ(electrical.lamp_bus_volts, 28);
}

}  // namespace

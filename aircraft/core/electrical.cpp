// Electrical system: battery, ground power, drives and generators, bus sources and transfer,
// rectifiers, DC and standby buses, load and meters, and the host's masters and lights.
#include <algorithm>
#include <cstdint>

#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/convert.h"
#include "aircraft/core/host_link.h"
#include "aircraft/core/module.h"
#include "aircraft/core/system_passes.h"
#include "aircraft/engine_panels/needles.h"

namespace jet {
namespace {

// Bus voltages are whole volts in a uint8_t. The generator outputs and the first two rectifiers
// read either 0 or 28.
constexpr uint8_t kBusVolts = 28;
// The comparison in powered() is strict, so exactly 22 volts counts as dead there and 23 counts as
// live.
constexpr uint8_t kPoweredAbove = 22;

constexpr HostVar kN2[2] = {HostVar::kEngine1N2Percent, HostVar::kEngine2N2Percent};

// Work tied to a phase runs only on updates whose frame_phase matches, so the temperature steps of
// the drives are per run in phase 4, not per update.
constexpr uint8_t kCsdPhase = 4;
constexpr uint8_t kHostLightsPhase = 6;
// Counted in updates: 540 over 30 seconds means 18 updates a second.
constexpr int32_t kGroundPowerDelay = 540;  // 30 seconds
// Acting on one exact count makes a switch act once as its counter climbs; a test for "2 or more"
// would repeat the action on the next update.
constexpr uint8_t kSwitchActs = 2;          // hold count at which a source switch acts
constexpr uint8_t kSwitchIdle = 4;          // hold count at which it is back in the centre

// Stored in bus_source for both buses. Not every value suits each bus: check_source removes engine
// generator 2 from bus 0 and engine generator 1 from bus 1.
enum Source : uint8_t {
    kNoSource = 0,
    kEngineGenerator1 = 1,
    kEngineGenerator2 = 2,
    kApuGenerator = 3,
    kGroundPower = 4,
};
// Not the same number as kApuGenerator, which is 3: the arrays hold engine 1, engine 2 and APU at
// 0, 1 and 2.
constexpr int kApuOutput = 2;  // index of the APU generator in the output and current arrays

bool powered(uint8_t volts) {
    return volts > kPoweredAbove;
}

// Returns a reference, so callers write the DC bus voltage itself through it. Index 0 is bus 1 and
// anything else is bus 2.
uint8_t& generator_bus(int bus) {
    return bus == 0 ? electrical.dc_bus_1_volts : electrical.dc_bus_2_volts;
}

// Source and voltage are cleared together. check_source skips a bus without a source, so a voltage
// left behind here would stay on the bus.
void remove_source(int bus) {
    electrical.bus_source[bus] = kNoSource;
    generator_bus(bus) = 0;
}

// Strictly above 95, while check_source drops the APU only below 95: at exactly 95.0 it cannot be
// put on a bus, but one it already feeds stays fed.
bool apu_on_speed() {
    return engines.apu_rpm_percent > 95.0;
}

// Keeps one of the host's on/off values in step with the aircraft's wanted state.
void keep_host_toggle(HostToggle toggle, bool wanted, double host_state, uint32_t event) {
    // The event flips the host's value instead of setting it, so a second one sent before the
    // first shows up would undo it. The wait blocks that, and it is cleared as soon as host and
    // wanted state agree.
    uint8_t& wait = electrical.host_toggle_wait[toggle];
    if ((host_state != 0.0) == wanted) {
        wait = 0;
        return;
    }
    if (wait != 0) return;
    send_host_event(event);
    wait = kToggleSettleUpdates;
}

// Runs once per update, before any toggle is checked, and also for the lights, whose check comes
// only in their phase. A mismatch that outlasts the wait gets another event.
void count_down_toggle_waits() {
    for (uint8_t& wait : electrical.host_toggle_wait)
        if (wait != 0) --wait;
}

// ---------------------------------------------------------------- 1, 2
void battery() {
    ElectricalState& e = electrical;
    // With the switch on but the battery at 22 volts or less, neither branch runs: the lamp bus
    // and both host masters keep their last state.
    if (e.battery_switch != 0 && powered(e.battery_volts)) {
        // The third rectifier's voltage is the one from the previous update, since rectifiers run
        // later in the pass. A 24 volt battery with that rectifier at 28 gives a lamp bus of 28.
        e.lamp_bus_volts = std::max(e.battery_volts, e.tr_volts[2]);
        keep_host_toggle(kBatteryMasterToggle, true, host_value(HostVar::kBatteryMaster),
                         kEventBatteryMasterToggle);
        keep_host_toggle(kAvionicsMasterToggle, true, host_value(HostVar::kAvionicsMaster),
                         kEventAvionicsMasterToggle);
    } else if (e.battery_switch == 0) {
        e.lamp_bus_volts = 0;
        keep_host_toggle(kBatteryMasterToggle, false, host_value(HostVar::kBatteryMaster),
                         kEventBatteryMasterToggle);
        keep_host_toggle(kAvionicsMasterToggle, false, host_value(HostVar::kAvionicsMaster),
                         kEventAvionicsMasterToggle);
    }
}

void ground_power() {
    ElectricalState& e = electrical;
    if (e.ground_power_connect_request != 0) {
        if (e.ground_power_delay_counter < kGroundPowerDelay) ++e.ground_power_delay_counter;
        if (e.ground_power_delay_counter >= kGroundPowerDelay) {
            // One request serves both ways: after the delay it turns 0 volts into 28, or a
            // connected supply into 0. Clearing the request keeps it from flipping back on the
            // next update.
            e.ground_power_volts = e.ground_power_volts != 0 ? 0 : kBusVolts;
            e.ground_power_connect_request = 0;
        }
    }
    // The cart is only there while the parking brake holds the aircraft.
    if (host_value(HostVar::kParkingBrake) == 0.0) e.ground_power_volts = 0;
}

// ---------------------------------------------------------------- 3
void constant_speed_drives() {
    ElectricalState& e = electrical;
    const uint8_t disconnect_switch[2] = {e.csd_1_disconnect_switch, e.csd_2_disconnect_switch};
    for (int drive = 0; drive < 2; ++drive) {
        // Disconnection latches: it needs the switch or a temperature above 135, plus a live lamp
        // bus, and letting go of the switch does not undo it.
        if ((disconnect_switch[drive] != 0 || e.csd_drive_temperature[drive] > 135.0) &&
            powered(e.lamp_bus_volts))
            e.csd_disconnected[drive] = 1;
        // Reconnecting takes all three: switch released, aircraft on the ground and that engine's
        // N2 below 5 percent. In flight a disconnected drive therefore stays disconnected.
        if (disconnect_switch[drive] == 0 && host_value(HostVar::kOnGround) != 0.0 &&
            host_value(kN2[drive]) < 5.0)
            e.csd_disconnected[drive] = 0;
    }
    // A connected drive with N2 above 30 warms by 0.3 a run up to its own limit; otherwise it
    // cools to 40. Drive 1 takes 150 runs from 40 to 85, and about 1500 to cool back.
    static constexpr double kLimit[2] = {85.0, 74.0};
    static constexpr double kCooling[2] = {0.03, 0.033};
    for (int drive = 0; drive < 2; ++drive) {
        double& temperature = e.csd_drive_temperature[drive];
        if (host_value(kN2[drive]) > 30.0 && e.csd_disconnected[drive] == 0)
            temperature = std::min(temperature + 0.3, kLimit[drive]);
        else
            temperature = std::max(temperature - kCooling[drive], 40.0);
    }
}

void host_lights() {
    const ElectricalState& e = electrical;
    const double landing = refresh_host_value(HostVar::kLandingLightsOn);
    const double taxi = refresh_host_value(HostVar::kTaxiLightsOn);
    const double anti_collision = refresh_host_value(HostVar::kAntiCollisionLightsOn);
    // Either panel bus is enough for the landing and taxi lights. When both die the wanted state
    // turns false, so the host's lights are toggled off even with the switches on.
    const bool panel_power = e.panel_power_1_volts != 0 || e.panel_power_2_volts != 0;
    const ElectricalInputs& in = electrical_inputs;
    keep_host_toggle(kLandingLightsToggle,
                     (in.landing_lights_outboard != 0 || in.landing_lights_inboard != 0) && panel_power,
                     landing, kEventLandingLightsToggle);
    keep_host_toggle(kTaxiLightsToggle, in.taxi_light_switch != 0 && panel_power, taxi,
                     kEventTaxiLightsToggle);
    // Depends on the lamp bus instead of panel power, so this light can run from the battery
    // alone.
    keep_host_toggle(kAntiCollisionToggle, in.anti_collision_switch != 0 && e.lamp_bus_volts != 0,
                     anti_collision, kEventAntiCollisionToggle);
}

// ---------------------------------------------------------------- 4, 5, 6
void csd_needles() {
    ElectricalState& e = electrical;
    // The needles move at every update, although the drive temperatures behind them change only in
    // the drives' phase. Selector 0 shows the temperature, any other position the rise.
    for (int drive = 0; drive < 2; ++drive) {
        const double source =
            e.csd_temperature_selector == 0 ? e.csd_drive_temperature[drive] : e.csd_rise_indication[drive];
        e.csd_oil_temperature[drive] = slew_toward(e.csd_oil_temperature[drive], source, 2.0);
    }
}

void generator_outputs() {
    ElectricalState& e = electrical;
    // Worked out before check_source, so an engine falling below 45 percent N2 or a disconnected
    // drive takes its generator off the bus in the same update.
    for (int engine = 0; engine < 2; ++engine)
        e.generator_output_volts[engine] =
            host_value(kN2[engine]) >= 45.0 && e.csd_disconnected[engine] == 0 ? kBusVolts : 0;
    e.generator_output_volts[kApuOutput] = apu_on_speed() ? kBusVolts : 0;
}

// A source whose supply is gone leaves its bus at once; a bus without a source keeps its 0.
void check_source(int bus) {
    ElectricalState& e = electrical;
    const uint8_t own_generator = bus == 0 ? kEngineGenerator1 : kEngineGenerator2;
    const uint8_t source = e.bus_source[bus];
    if (source == kNoSource) return;
    if (source == own_generator) {
        const uint8_t output = e.generator_output_volts[bus];
        if (output < kPoweredAbove)
            remove_source(bus);
        else
            generator_bus(bus) = output;
    } else if (source == kApuGenerator) {
        if (engines.apu_rpm_percent < 95.0)
            remove_source(bus);
        else
            generator_bus(bus) = kBusVolts;
    } else if (source == kGroundPower) {
        // Ground power needs the battery switch to stay on a bus: switching the battery off drops
        // it even with the supply at 28 volts.
        if (e.ground_power_volts < kPoweredAbove || e.battery_switch == 0)
            remove_source(bus);
        else
            generator_bus(bus) = e.ground_power_volts;
    } else {
        remove_source(bus);  // a source this bus cannot take
    }
}

// ---------------------------------------------------------------- 7, 8, 9, 10
void transfer_buses() {
    ElectricalState& e = electrical;
    const uint8_t bus_1 = e.dc_bus_1_volts;
    const uint8_t bus_2 = e.dc_bus_2_volts;
    // With the transfer switch set, each instrument bus follows its own side even if that side is
    // dead. With it at 0, one live side feeds both: 0 and 28 volts give 28 on both.
    if (e.bus_transfer_switch != 0 || (powered(bus_1) && powered(bus_2))) {
        e.instrument_bus_1_volts = bus_1;
        e.instrument_bus_2_volts = bus_2;
    } else if (!powered(bus_1) && powered(bus_2)) {
        e.instrument_bus_1_volts = e.instrument_bus_2_volts = bus_2;
    } else if (!powered(bus_2) && powered(bus_1)) {
        e.instrument_bus_1_volts = e.instrument_bus_2_volts = bus_1;
    } else {
        e.instrument_bus_1_volts = bus_1;
        e.instrument_bus_2_volts = bus_2;
    }
}

void rectifiers_and_panel_power() {
    ElectricalState& e = electrical;
    // The first two rectifiers follow the instrument buses, after transfer, so both survive the
    // loss of one generator bus.
    e.tr_volts[0] = powered(e.instrument_bus_1_volts) ? kBusVolts : 0;
    e.tr_volts[1] = powered(e.instrument_bus_2_volts) ? kBusVolts : 0;
    e.panel_power_1_volts = e.dc_bus_1_volts;
    e.panel_power_2_volts = e.dc_bus_2_volts;
    // The third rectifier hangs on DC bus 2 directly and gets no help from the transfer: when bus
    // 2 dies, it dies too.
    e.tr_volts[2] = e.panel_power_2_volts;
}

void set_tr_currents(double tr_1, double tr_2, double tr_3) {
    electrical.tr_current[0] = tr_1;
    electrical.tr_current[1] = tr_2;
    electrical.tr_current[2] = tr_3;
}

void dc_buses() {
    ElectricalState& e = electrical;
    const uint8_t tr_1 = e.tr_volts[0];
    const uint8_t tr_2 = e.tr_volts[1];
    const uint8_t tr_3 = e.tr_volts[2];
    // Split, bus 3 lives on rectifier 1 alone and bus 5 on the better of 2 and 3. Glideslope
    // capture splits them as the switch does.
    const bool split = e.bus_transfer_switch != 0 || autopilot_engage.ap_glideslope_capture != 0;
    if (split) {
        e.bus_3_volts = tr_1;
        e.bus_5_volts = std::max(tr_2, tr_3);
        // In the split case rectifier 1 at 28 volts shows 28 * 0.8 = 22.4. If only rectifier 2
        // feeds bus 5, it shows 28 * 1.1 = 30.8 and rectifier 3 shows 0.
        if (tr_2 != 0 && tr_3 != 0)
            set_tr_currents(tr_1 * 0.8, 23.0, 11.0);
        else
            set_tr_currents(tr_1 * 0.8, tr_2 * 1.1, tr_3 * 1.1);
        return;
    }
    e.bus_3_volts = e.bus_5_volts = std::max({tr_1, tr_2, tr_3});
    if (tr_1 != 0 && tr_2 != 0 && tr_3 != 0)
        set_tr_currents(22.0, 22.0, 11.0);
    else if (tr_1 + tr_2 >= 24)
        set_tr_currents(22.0, 22.0, 0.0);
    else if (tr_3 != 0)
        set_tr_currents(0.0, 0.0, 11.0);
    else
        set_tr_currents(0.0, 0.0, 0.0);
}

void standby_buses() {
    ElectricalState& e = electrical;
    if (e.standby_power_switch == 0) {
        e.flight_instrument_volts = std::max(e.instrument_bus_1_volts, e.lamp_bus_volts);
        e.bus_4_volts = std::max(e.lamp_bus_volts, e.bus_3_volts);
        // The standby voltage is cleared once instrument bus 1 is live or the lamp bus is dead;
        // otherwise it keeps the value it had.
        if (e.instrument_bus_1_volts != 0 || e.lamp_bus_volts == 0) e.battery_standby_volts = 0;
    } else {
        // Away from position 0 everything here hangs on the lamp bus alone, and live main buses no
        // longer help these two.
        e.battery_standby_volts = e.lamp_bus_volts;
        e.flight_instrument_volts = e.bus_4_volts = e.battery_standby_volts;
    }
}

// ---------------------------------------------------------------- 11
void generator_on(int bus) {
    ElectricalState& e = electrical;
    // Without output the request is ignored and the present source stays. With output the
    // generator replaces whatever fed the bus.
    if (!powered(e.generator_output_volts[bus])) return;
    e.bus_source[bus] = bus == 0 ? kEngineGenerator1 : kEngineGenerator2;
    generator_bus(bus) = e.generator_output_volts[bus];
}

void generator_off(int bus) {
    // Only the engine's own generator is released, so switching it off while the APU or ground
    // power feeds the bus changes nothing.
    if (electrical.bus_source[bus] == (bus == 0 ? kEngineGenerator1 : kEngineGenerator2)) remove_source(bus);
}

// In the air the APU generator carries one bus only: taking it on one side drops it on the other.
void apu_generator_on(int bus) {
    ElectricalState& e = electrical;
    if (apu_on_speed()) {
        e.bus_source[bus] = kApuGenerator;
        generator_bus(bus) = kBusVolts;
    }
    // Example in the air: the APU feeds bus 0 and is switched onto bus 1, so bus 0 loses its
    // source. On the ground it may hold both.
    const int other = 1 - bus;
    if (air.on_ground == 0 && e.bus_source[other] == kApuGenerator) remove_source(other);
}

void apu_generator_off(int bus) {
    if (electrical.bus_source[bus] == kApuGenerator) remove_source(bus);
}

// The argument is unused and exists to fit the switch table. Ground power takes both buses at
// once, replacing their sources, and needs a live lamp bus as well as its own voltage.
void ground_power_on(int) {
    ElectricalState& e = electrical;
    if (!powered(e.ground_power_volts) || !powered(e.lamp_bus_volts)) return;
    for (int bus = 0; bus < 2; ++bus) {
        e.bus_source[bus] = kGroundPower;
        generator_bus(bus) = kBusVolts;
    }
}

void ground_power_off(int) {
    for (int bus = 0; bus < 2; ++bus)
        if (electrical.bus_source[bus] == kGroundPower) remove_source(bus);
}

// The five spring-loaded source switches, in the order of their hold counters.
struct SourceSwitch {
    // A pointer to member lets one loop read and recentre all five switch positions. Position 1
    // calls on, position 2 calls off.
    uint8_t ElectricalState::*position;
    int bus;
    void (*on)(int bus);
    void (*off)(int bus);
};
// A row's index is also its index into source_breaker_state, so reordering rows would pair
// switches with the wrong counters.
constexpr SourceSwitch kSourceSwitches[5] = {
    {&ElectricalState::generator_1_switch, 0, generator_on, generator_off},
    {&ElectricalState::generator_2_switch, 1, generator_on, generator_off},
    {&ElectricalState::apu_generator_1_switch, 0, apu_generator_on, apu_generator_off},
    {&ElectricalState::apu_generator_2_switch, 1, apu_generator_on, apu_generator_off},
    {&ElectricalState::ground_power_switch, 0, ground_power_on, ground_power_off},
};

void source_switches() {
    ElectricalState& e = electrical;
    // Counters climb by one per update and stop at 4. A counter starting from 0 reaches 2 on the
    // second update, where the switch acts, and 4 on the fourth, where it recentres.
    for (uint8_t& counter : e.source_breaker_state)
        if (counter < kSwitchIdle) ++counter;
    for (int i = 0; i < 5; ++i) {
        const SourceSwitch& row = kSourceSwitches[i];
        uint8_t& position = e.*row.position;
        const uint8_t counter = e.source_breaker_state[i];
        if (counter >= kSwitchIdle) {
            position = 0;
        } else if (counter == kSwitchActs) {
            if (position == 1) row.on(row.bus);
            if (position == 2) row.off(row.bus);
        }
    }
}

// ---------------------------------------------------------------- 12
void load_and_generator_currents() {
    ElectricalState& e = electrical;
    // left outer, left inner, right inner, right outer, centre left, centre right
    static constexpr double kBoostPumpLoad[6] = {4.5, 4.2, 4.1, 4.3, 4.2, 4.4};
    double load = 45.0;
    // Only a pump at a pressure of exactly 38 adds its load. All six add 25.7, giving 70.7 with
    // both buses fed.
    for (int pump = 0; pump < 6; ++pump)
        if (fuel.boost_pump_pressure[pump] == 38) load += kBoostPumpLoad[pump];
    if (e.bus_source[0] == kNoSource) load -= 8.0;
    if (e.bus_source[1] == kNoSource) load -= 7.0;
    e.electrical_load = load;

    const int generator_1 = e.bus_source[0] == kEngineGenerator1 ? 1 : 0;
    const int generator_2 = e.bus_source[1] == kEngineGenerator2 ? 1 : 0;
    const int apu = (e.bus_source[0] == kApuGenerator ? 1 : 0) + (e.bus_source[1] == kApuGenerator ? 1 : 0);
    const int ground = (e.bus_source[0] == kGroundPower ? 1 : 0) + (e.bus_source[1] == kGroundPower ? 1 : 0);
    // Each fed bus is one share, so an APU on both buses counts twice. Ground power takes its
    // share but has no current entry of its own.
    const int shares = generator_1 + generator_2 + apu + ground;
    // Catches the case of no fed bus, which would otherwise divide by zero.
    if (shares == 0) {
        for (double& current : e.generator_current) current = 0.0;
    } else {
        // The product starts from a double, so dividing by the int loses nothing. With a load of
        // 45 and both engine generators on, generator 1 gets 45 / 2 * 0.8 = 18 and generator 2
        // gets 27.
        e.generator_current[0] = load * generator_1 / shares * 0.8;
        e.generator_current[1] = load * generator_2 / shares * 1.2;
        e.generator_current[kApuOutput] = load * apu / shares;
    }
    // the electric hydraulic pumps
    if (hydraulics.hydraulic_pressure[5] >= 13 && e.generator_current[0] != 0.0)
        e.generator_current[0] += 10.0;
    // Added after sharing and only to a generator already carrying current, so a pump never makes
    // an idle generator show load.
    if (hydraulics.hydraulic_pressure[6] >= 13 && e.generator_current[1] != 0.0)
        e.generator_current[1] += 10.0;

    for (int g = 0; g < 3; ++g)
        e.generator_ammeter[g] = slew_toward(e.generator_ammeter[g], e.generator_current[g], 2.0);
}

// ---------------------------------------------------------------- 13, 14
void meter_selections() {
    ElectricalState& e = electrical;
    switch (e.dc_meter_selector) {
        case 0:
            e.dc_ammeter_target = 0.0;
            e.dc_voltmeter_target = e.bus_4_volts;
            break;
        case 1:
            e.dc_ammeter_target = 0.0;
            e.dc_voltmeter_target = e.lamp_bus_volts;
            break;
        case 2:
        case 3:
            e.dc_ammeter_target = 0.0;
            e.dc_voltmeter_target = e.battery_volts;
            break;
        case 4:
            e.dc_ammeter_target = e.tr_current[0];
            e.dc_voltmeter_target = e.bus_3_volts;
            break;
        case 5:
            e.dc_ammeter_target = e.tr_current[1];
            e.dc_voltmeter_target = e.bus_5_volts;
            break;
        case 6:
            e.dc_ammeter_target = e.tr_current[2];
            e.dc_voltmeter_target = e.tr_volts[2];
            break;
        // An unlisted position leaves both DC targets as they were, so the needles stay with the
        // last selection.
        default:
            break;
    }

    // Each source's frequency factor puts its needle a little off 400 Hz at 28 volts; only the
    // selected source's reading is worked out.
    struct AcSource {
        const uint8_t ElectricalState::*volts;
        int output;  // index into generator_output_volts, or -1 for the field in `volts`
        double hertz_per_volt;
    };
    // Row order is the selector position, 0 to 5. At 28 volts the factors give 397.6 to 400.96 Hz;
    // position 4, for example, is 28 * 14.25 = 399. A dead source gives 0.
    static constexpr AcSource kAcSources[6] = {
        {&ElectricalState::flight_instrument_volts, -1, 14.2},
        {&ElectricalState::ground_power_volts, -1, 14.32},
        {nullptr, 0, 14.3},
        {nullptr, kApuOutput, 14.15},
        {nullptr, 1, 14.25},
        {&ElectricalState::battery_standby_volts, -1, 14.32},
    };
    const uint8_t position = e.ac_meter_selector;
    if (position > 6) return;
    // Position 6 has no row in the table, so it must be handled before the table is indexed.
    if (position == 6) {
        e.ac_voltmeter_target = 31.6;
        e.frequency_target = 420.0;
    } else {
        const AcSource& source = kAcSources[position];
        const double volts = source.output < 0 ? e.*source.volts : e.generator_output_volts[source.output];
        e.ac_voltmeter_target = volts;
        e.frequency_target = volts * source.hertz_per_volt;
    }

    // Residual volts: what a generator shows off load, by position 2, 3 and 4.
    if (e.residual_volts_switch == 0 || position < 2 || position > 4) return;
    struct Residual {
        int output;
        double volts;
    };
    static constexpr Residual kResidual[3] = {{0, 26.0}, {kApuOutput, 25.8}, {1, 26.2}};
    // Positions 2, 3 and 4 map to rows 0, 1 and 2; the return above keeps the index in range. Only
    // the voltage is replaced: the frequency target from the normal reading stays.
    const Residual& residual = kResidual[position - 2];
    e.ac_voltmeter_target = powered(e.generator_output_volts[residual.output]) ? residual.volts : 0.0;
}

void meter_needles() {
    ElectricalState& e = electrical;
    // Lifting the needle to 24.3 first makes it start there when power returns, instead of
    // climbing through the range below. The frequency needle does the same from 380.
    if (e.ac_voltmeter < 24.3) e.ac_voltmeter = 24.3;
    e.ac_voltmeter = slew_toward(e.ac_voltmeter, e.ac_voltmeter_target, 0.8);
    e.dc_voltmeter = slew_toward(e.dc_voltmeter, e.dc_voltmeter_target, 4.0);
    e.dc_ammeter = slew_toward(e.dc_ammeter, e.dc_ammeter_target, 1.0);
    if (e.frequency_meter < 380.0) e.frequency_meter = 380.0;
    e.frequency_meter = slew_toward(e.frequency_meter, e.frequency_target, 4.0);
}

}  // namespace

// Order carries the power downstream in one update: outputs, source check, transfer, rectifiers,
// DC buses, standby buses. The source switches come after these, so a newly chosen source sets its
// DC bus and the load shares now, but reaches the instrument buses and rectifiers on the next
// update. Meters come last to read the finished values.
void electrical_pass() {
    count_down_toggle_waits();
    battery();
    ground_power();
    if (frame.frame_phase == kCsdPhase) constant_speed_drives();
    if (frame.frame_phase == kHostLightsPhase) host_lights();
    csd_needles();
    generator_outputs();
    check_source(0);
    check_source(1);
    transfer_buses();
    rectifiers_and_panel_power();
    dc_buses();
    standby_buses();
    source_switches();
    load_and_generator_currents();
    meter_selections();
    meter_needles();
}

}  // namespace jet

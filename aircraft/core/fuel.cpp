// Fuel system: boost pumps, tank quantities and burn, fuel heat and temperature.
//
// The model keeps its own weight of fuel in the three tanks and replaces the host's burn: once a
// simulated second it burns the engines' and the APU's fuel from the tanks that the pumps and the
// crossfeed select and writes the levels back to the host. Until the host shows itself ready
// (FSUIPC 0x04D6), the same second instead polls for that, and the readiness starts the start-up
// panel sequence.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/audio.h"
#include "aircraft/core/convert.h"
#include "aircraft/core/host_link.h"
#include "aircraft/core/system_passes.h"

namespace jet {
namespace {

// Pumps and tanks, in the orders of FuelState.
enum Pump : int { kLeftOuter = 0, kLeftInner, kRightInner, kRightOuter, kCentreLeft, kCentreRight };
enum Tank : int { kLeftTank = 0, kRightTank = 1, kCentreTank = 2 };
// Indexes of tank_level, which follows the host's offsets.
enum Level : int { kCentreLevel = 0, kLeftLevel = 1, kRightLevel = 2 };

constexpr uint8_t kFullPressure = 38;
constexpr double kPumpTankMinimumLb = 25.0;
// Pitch in FSUIPC units (360 / 2^32 degrees, nose up negative): 5 degrees nose up.
constexpr int32_t kCentreRightInletPitch = -59652323;
constexpr double kCentreRightInletCoveredLb = 2000.0;

constexpr uint16_t kHostReadyWord = 0xFADE;
constexpr double kFullLevel = 8388608.0;
constexpr double kPoundsPerGallon = 6.6992;
constexpr int32_t kLevelsShownAbove = 100;
constexpr double kApuBurnLbPerSecond = 0.01515;
constexpr double kApuBurningAbovePercent = 50.0;

constexpr uint8_t kValveSettleUpdates = 50;
constexpr uint16_t kFuelHeatUpdates = 1100;
constexpr double kFuelHeatMax = 25.0;
constexpr double kFuelHeatRise = 0.01;
constexpr double kFuelHeatFall = 0.001;
constexpr double kFuelTemperatureStep = 0.0001;
constexpr double kFilterIcingBelow = -55.0;
constexpr uint8_t kCrossfeedSettled = 35;

uint8_t bus(uint8_t ElectricalState::*member) {
    return electrical.*member;
}

// The bus byte that powers each pump.
constexpr uint8_t ElectricalState::*kPumpSource[6] = {
    &ElectricalState::instrument_bus_1_volts, &ElectricalState::panel_power_1_volts,
    &ElectricalState::panel_power_2_volts,    &ElectricalState::instrument_bus_2_volts,
    &ElectricalState::panel_power_2_volts,    &ElectricalState::panel_power_1_volts,
};

struct TankPumps {
    Tank tank;
    Pump pumps[2];
};
constexpr TankPumps kTankPumps[3] = {
    {kLeftTank, {kLeftOuter, kLeftInner}},
    {kRightTank, {kRightInner, kRightOuter}},
    {kCentreTank, {kCentreLeft, kCentreRight}},
};

// Each engine's feed as data: its near centre pump, the far one, its own tank and pumps, and the
// other main tank with its pumps.
struct FeedSide {
    Pump near_centre;
    Pump far_centre;
    Tank own_tank;
    Pump own_pumps[2];
    Tank other_tank;
    Pump other_pumps[2];
};
constexpr FeedSide kFeedSides[2] = {
    {kCentreLeft, kCentreRight, kLeftTank, {kLeftOuter, kLeftInner}, kRightTank, {kRightInner, kRightOuter}},
    {kCentreRight, kCentreLeft, kRightTank, {kRightInner, kRightOuter}, kLeftTank, {kLeftOuter, kLeftInner}},
};

// Each engine's host values and its filter icing limit.
struct EngineFuelSide {
    uint16_t FsuipcMirrors::*combustion;
    uint32_t fuel_flow_offset;
    HostVar fuel_valve;
    HostVar fuel_flow;
    uint16_t icing_limit;
};
constexpr EngineFuelSide kEngineSides[2] = {
    {&FsuipcMirrors::fsuipc_in_0894, 0x0918, HostVar::kEngine1FuelControl, HostVar::kEngine1FuelFlowPph,
     5500},
    {&FsuipcMirrors::fsuipc_in_092c, 0x09B0, HostVar::kEngine2FuelControl, HostVar::kEngine2FuelFlowPph,
     5660},
};

bool full(Pump pump) {
    return fuel.boost_pump_pressure[pump] == kFullPressure;
}

bool either_full(const Pump (&pumps)[2]) {
    return full(pumps[0]) || full(pumps[1]);
}

bool paused() {
    return mirrors.fsuipc_in_0264 != 0;
}

// ---------------------------------------------------------------- boost pumps (every update)
// With the nose 5 degrees or more up and 2000 lb or less in the centre tank, the centre right
// pump's inlet is uncovered (not before the weights are known).
bool centre_right_inlet_uncovered() {
    return fuel.tank_weights_taken != 0 && mirrors.fsuipc_in_0578 <= kCentreRightInletPitch &&
           fuel.tank_fuel_lb[kCentreTank] <= kCentreRightInletCoveredLb;
}

void ramp_boost_pumps() {
    for (const TankPumps& row : kTankPumps) {
        // Until the weights come from the host the tanks are not known to be empty: the pumps
        // keep the pressure the start gave them instead of dropping out for the first seconds.
        const bool fuel_to_pump =
            fuel.tank_weights_taken == 0 || fuel.tank_fuel_lb[row.tank] > kPumpTankMinimumLb;
        for (Pump pump : row.pumps) {
            uint8_t& pressure = fuel.boost_pump_pressure[pump];
            const bool on = fuel.boost_pump_switch[pump] != 0 && bus(kPumpSource[pump]) != 0 &&
                            !(pump == kCentreRight && centre_right_inlet_uncovered());
            if (fuel_to_pump && on) {
                if (pressure < kFullPressure) ++pressure;
            } else if (pressure > 0) {
                --pressure;
            }
        }
    }
}

// ---------------------------------------------------------------- readiness (once a second)
void read_levels() {
    fsuipc_read(0x0B74, fuel.tank_level[kCentreLevel]);
    fsuipc_read(0x0B7C, fuel.tank_level[kLeftLevel]);
    fsuipc_read(0x0B94, fuel.tank_level[kRightLevel]);
}

void read_host_fuel_flows() {
    fsuipc_read(kEngineSides[0].fuel_flow_offset, fuel.host_fuel_flow_pph[0]);
    fsuipc_read(kEngineSides[1].fuel_flow_offset, fuel.host_fuel_flow_pph[1]);
}

void copy_tank_capacities() {
    fuel.tank_capacity_gal[kLeftTank] = refresh_host_value(HostVar::kLeftTankCapacityGallons);
    fuel.tank_capacity_gal[kRightTank] = refresh_host_value(HostVar::kRightTankCapacityGallons);
    fuel.tank_capacity_gal[kCentreTank] = refresh_host_value(HostVar::kCentreTankCapacityGallons);
}

void poll_host_ready() {
    read_levels();
    read_host_fuel_flows();
    fsuipc_read(0x04D6, fuel.host_ready_word);
    fsuipc_exchange();
    // The capacities are taken again with every poll, as a repeated pre-install would: a host
    // that knows its tanks only after the gauges were installed still gets ready.
    copy_tank_capacities();
    if (fuel.host_ready_word == kHostReadyWord && fuel.tank_capacity_gal[kLeftTank] > 0.0) {
        frame.systems_ready = 1;
        startup.startup_sequence_step = 2;
    }
}

// ---------------------------------------------------------------- fuel pass (once a second)
bool main_levels_shown() {
    return fuel.tank_level[kLeftLevel] > kLevelsShownAbove &&
           fuel.tank_level[kRightLevel] > kLevelsShownAbove;
}

double level_to_pounds(int32_t level, double capacity_gal) {
    return level / kFullLevel * capacity_gal * kPoundsPerGallon;
}

// The nearest level to `pounds`: a level read and written back unchanged stays the same.
int32_t pounds_to_level(double pounds, double capacity_gal) {
    return trunc_i32(std::round(pounds / kPoundsPerGallon / capacity_gal * kFullLevel));
}

double fuel_flow_floor() {
    switch (options.engine_variant) {
        case 9:
            return 1000.0;
        case 15:
            return 1200.0;
        case 17:
            return 1250.0;
        default:
            return 0.0;
    }
}

void engine_fuel_flows() {
    for (int engine = 0; engine < 2; ++engine) {
        double& flow = fuel.engine_fuel_flow_pph[engine];
        if (mirrors.*kEngineSides[engine].combustion == 0) {
            flow = 0.0;
            continue;
        }
        flow = std::max(fuel.host_fuel_flow_pph[engine] * options.fuel_flow_factor, fuel_flow_floor());
    }
}

void burn() {
    const double flow_1 = fuel.engine_fuel_flow_pph[0];
    const double flow_2 = fuel.engine_fuel_flow_pph[1];
    fuel.fuel_burn_lb = paused() ? 0.0 : (flow_1 + flow_2) / 3600.0;
    fuel.engine_burn_share = flow_1 + flow_2 > 0.0 ? flow_1 / (flow_1 + flow_2) : 0.0;
    fuel.engine_burn_lb[0] = fuel.fuel_burn_lb * fuel.engine_burn_share;
    fuel.engine_burn_lb[1] = fuel.fuel_burn_lb * (1.0 - fuel.engine_burn_share);
}

void draw_engine_fuel(const FeedSide& side, double pounds) {
    double(&draw)[3] = fuel.tank_draw_lb;
    const bool crossfeed = fuel.crossfeed_switch != 0;
    if (full(side.near_centre) || (full(side.far_centre) && crossfeed)) {
        draw[kCentreTank] += pounds;
    } else if (!crossfeed || !either_full(side.other_pumps)) {
        draw[side.own_tank] += pounds;  // by suction when its own pumps are off
    } else if (either_full(side.own_pumps)) {
        draw[side.own_tank] += pounds / 2.0;
        draw[side.other_tank] += pounds / 2.0;
    } else {
        draw[side.other_tank] += pounds;
    }
}

void write_back_levels() {
    static constexpr struct {
        Tank tank;
        Level level;
    } kWriteBack[3] = {{kLeftTank, kLeftLevel}, {kRightTank, kRightLevel}, {kCentreTank, kCentreLevel}};
    for (const auto& row : kWriteBack) {
        const double capacity = fuel.tank_capacity_gal[row.tank];
        int32_t& level = fuel.tank_level[row.level];
        // A tank of no capacity keeps the level last read.
        if (capacity > 0.0) level = pounds_to_level(fuel.tank_fuel_lb[row.tank], capacity);
        level = std::clamp(level, 0, static_cast<int32_t>(kFullLevel));
    }
    fsuipc_write(0x0B74, fuel.tank_level[kCentreLevel]);
    fsuipc_write(0x0B7C, fuel.tank_level[kLeftLevel]);
    fsuipc_write(0x0B94, fuel.tank_level[kRightLevel]);
    fsuipc_exchange();
}

void fuel_quantities_and_burn() {
    for (double& draw : fuel.tank_draw_lb) draw = 0.0;

    read_host_fuel_flows();
    fsuipc_read(0x0578, mirrors.fsuipc_in_0578);
    fsuipc_exchange();

    if (fuel.fuel_levels_seen == 0) {
        fsuipc_read(0x0B7C, fuel.tank_level[kLeftLevel]);
        fsuipc_read(0x0B94, fuel.tank_level[kRightLevel]);
        fsuipc_exchange();
        if (main_levels_shown()) fuel.fuel_levels_seen = 1;
    }

    if (fuel.fuel_refresh_request != 0) {
        read_levels();
        fsuipc_exchange();
        if (main_levels_shown()) {
            fuel.tank_fuel_lb[kLeftTank] =
                level_to_pounds(fuel.tank_level[kLeftLevel], fuel.tank_capacity_gal[kLeftTank]);
            fuel.tank_fuel_lb[kRightTank] =
                level_to_pounds(fuel.tank_level[kRightLevel], fuel.tank_capacity_gal[kRightTank]);
            fuel.tank_fuel_lb[kCentreTank] =
                level_to_pounds(fuel.tank_level[kCentreLevel], fuel.tank_capacity_gal[kCentreTank]);
            fuel.fuel_refresh_request = 0;
            fuel.tank_weights_taken = 1;
        }
    }

    engine_fuel_flows();
    burn();
    for (int engine = 0; engine < 2; ++engine)
        draw_engine_fuel(kFeedSides[engine], fuel.engine_burn_lb[engine]);
    if (engines.apu_rpm_percent > kApuBurningAbovePercent && !paused())
        fuel.tank_draw_lb[kLeftTank] += kApuBurnLbPerSecond;
    for (int tank = 0; tank < 3; ++tank) fuel.tank_fuel_lb[tank] -= fuel.tank_draw_lb[tank];

    if (fuel.fuel_levels_seen != 0) write_back_levels();
}

// ---------------------------------------------------------------- valves, heat, temperature
void fuel_valve_indications() {
    const uint8_t phase = fuel.fuel_valve_phase;
    if (phase == 2) fuel.fuel_valve_sampled = 1;
    for (int engine = 0; engine < 2; ++engine) {
        const double control = host_value(kEngineSides[engine].fuel_valve);
        int32_t(&sample)[2] = fuel.fuel_valve_sample[engine];
        if (phase == 0) sample[0] = trunc_i32(control);
        if (phase == 2) sample[1] = trunc_i32(control);
        // Until the second sample exists there is nothing to compare, so a valve that stands
        // still from the load on never shows in transit.
        uint8_t& settle = fuel.fuel_valve_settle[engine];
        if (fuel.fuel_valve_sampled != 0 && sample[0] != sample[1]) settle = 0;
        if (settle < kValveSettleUpdates) {
            ++settle;
            fuel.fuel_valve_indication[engine] = 2;
        } else {
            fuel.fuel_valve_indication[engine] = control == 0.0 ? 1 : 0;
        }
    }
    fuel.fuel_valve_phase = phase >= 3 ? 0 : phase + 1;
}

void fuel_heat(bool panel_powered) {
    for (int engine = 0; engine < 2; ++engine) {
        uint16_t& timer = fuel.fuel_heat_timer[engine];
        double& heat = fuel.fuel_heat[engine];
        int32_t& heat_switch = fuel.fuel_heat_switch[engine];
        const double host_flow = refresh_host_value(kEngineSides[engine].fuel_flow);
        if (panel_powered && timer < kFuelHeatUpdates) {
            ++timer;
            // The timer also runs after the switch went off (the valve closing); only a switch
            // that is on heats.
            if (heat_switch != 0 && host_flow > 0.0 && heat < kFuelHeatMax)
                heat = std::min(heat + kFuelHeatRise, kFuelHeatMax);
        } else {
            if (heat_switch != 0) {
                heat_switch = 0;
                play_table_cue("zk732_toggle_light");
            }
            if (heat > 0.0) heat = std::max(heat - kFuelHeatFall, 0.0);
        }
    }
}

void fuel_temperatures_and_icing() {
    const double target = air.outside_air_temperature - 10.0;
    for (int engine = 0; engine < 2; ++engine) {
        double& temperature = fuel.fuel_temperature[engine];
        if (temperature - target < kFuelTemperatureStep) temperature += kFuelTemperatureStep;
        if (temperature - target > kFuelTemperatureStep) temperature -= kFuelTemperatureStep;
        fuel.fuel_filter_temperature[engine] = temperature + fuel.fuel_heat[engine];

        const uint16_t limit = kEngineSides[engine].icing_limit;
        uint16_t& counter = fuel.filter_icing_counter[engine];
        if (fuel.fuel_filter_temperature[engine] < kFilterIcingBelow) {
            if (counter < limit) ++counter;
        } else {
            counter = 0;
        }
        fuel.filter_icing[engine] = counter == limit ? 1 : 0;
    }
}

}  // namespace

void fuel_pass() {
    ramp_boost_pumps();

    if (frame.second_changed != 0) {
        if (frame.systems_ready == 0)
            poll_host_ready();
        else
            fuel_quantities_and_burn();
    }

    fuel_valve_indications();
    const bool panel_powered = electrical.panel_power_1_volts > 22 || electrical.panel_power_2_volts > 22;
    fuel_heat(panel_powered);
    fuel_temperatures_and_icing();
    if (fuel.crossfeed_valve_counter < kCrossfeedSettled) ++fuel.crossfeed_valve_counter;
}

}  // namespace jet

// The overhead fuel panel `ovhd_fuel`: the six boost pump switches with their LOW PRESSURE lights,
// the crossfeed selector with its VALVE OPEN light, the two fuel heat switches with their VALVE
// OPEN and FILTER ICING lights, the two FUEL VALVE CLOSED lights and engine 1's fuel temperature
// needle.
//
// Writes (clicks): fuel.boost_pump_switch, fuel.crossfeed_switch, fuel.fuel_heat_switch, and the
// fuel model's fuel.crossfeed_valve_counter and fuel.fuel_heat_timer that a click restarts.
// Reads: the fuel model's pump pressures, valve indications, heat timers, filter icing flags and
// filter temperature; display_gates, electrical.lamp_bus_volts and the panel power copies; host
// variables 10 and 753 (refreshed at pre-draw).
//
// The pump switches and lights are laid out left AFT, left FWD, right AFT, right FWD and centre
// L, R; the fuel model numbers its pumps in its own order (FuelState): each element and box is
// mapped to its pump by name.
//
// Bitmaps: 4500..4560.
#pragma once

#include <cstdint>

#include "host/gauge.h"

namespace jet {

enum OvhdFuelElement : int32_t {
    kFuelPanel = 0,
    kFuelOverlay = 1,
    kFuelCrossfeedSelector = 2,
    kFuelCrossfeedValveOpenLamp = 3,
    kFuelLeftAftSwitch = 4,
    kFuelLeftAftLowPressureLamp = 5,
    kFuelLeftFwdSwitch = 6,
    kFuelLeftFwdLowPressureLamp = 7,
    kFuelRightAftSwitch = 8,
    kFuelRightAftLowPressureLamp = 9,
    kFuelRightFwdSwitch = 10,
    kFuelRightFwdLowPressureLamp = 11,
    kFuelCentreLeftSwitch = 12,
    kFuelCentreLeftLowPressureLamp = 13,
    kFuelCentreRightSwitch = 14,
    kFuelCentreRightLowPressureLamp = 15,
    kFuelValveClosed1Lamp = 16,
    kFuelValveClosed2Lamp = 17,
    kFuelHeat1Switch = 18,
    kFuelHeat2Switch = 19,
    kFuelHeat1ValveOpenLamp = 20,
    kFuelHeat2ValveOpenLamp = 21,
    kFuelFilterIcing1Lamp = 22,
    kFuelFilterIcing2Lamp = 23,
    kFuelTemperatureUnlit = 24,
    kFuelTemperatureLit = 25,
};

enum OvhdFuelMouseRow : int32_t {
    kFuelCrossfeedRow = 0,
    kFuelLeftAftRow = 1,
    kFuelLeftFwdRow = 2,
    kFuelRightFwdRow = 3,
    kFuelRightAftRow = 4,
    kFuelCentreLeftRow = 5,
    kFuelCentreRightRow = 6,
    kFuelHeat1Row = 7,
    kFuelHeat2Row = 8,
    kFuelMouseRows = 9,
};

constexpr int32_t kOvhdFuelWidth = 232;
constexpr int32_t kOvhdFuelHeight = 352;

extern gauge::GaugeHeader ovhd_fuel_gauge;

}  // namespace jet

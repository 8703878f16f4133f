// The engine instruments of both engines: N1, N2, fuel flow, EGT, oil pressure, oil quantity and
// oil temperature, fourteen gauges in seven pairs of twins without mouse areas.
//
// Reads: electrical.lamp_bus_volts, bus_3_volts, bus_4_volts, bus_5_volts, instrument_bus_1_volts /
// _2_volts; engines (start flags, the start model's N1, N2, fuel flow and EGT, windmill_n1 and
// windmill_n2, epr_1_actual / epr_2_actual, the oil temperatures); air.on_ground, ground_speed_kt
// and temperature_ratio_root; options.engine_variant, fuel_flow_factor and fuel_metric;
// startup.random_scale_a (engine 1's oil pressure spread) and random_scale_b (engine 2's EGT
// spread); clocks.oil_step_counter; the combustion words mirrors.fsuipc_in_0894 / _092c; host
// variables 624, 625, 643, 644 (N1, N2), 638, 657 (fuel flow), 350 (total air temperature), 74
// (altitude), 10, 562 and 572 (refreshed only).
// Writes: engines.engine_1_n2_shown / engine_2_n2_shown (the N2 gauges), engines.engine_1_egt /
// engine_2_egt (the EGT gauges), engine_instruments.
//
// Each family runs one routine over its table of the two sides (kN1Sides, kN2Sides, ...): a row
// holds what that engine's gauge reads, including where the twins differ in more than their
// inputs (engine 2's ground correction only below 100 kt, its oil pressure cap, its EGT spread).
#pragma once

#include <cstdint>

#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/host_link.h"
#include "host/gauge.h"

namespace jet {

constexpr int kInstrumentEngines = 2;

// The gauges' own values, as the module loads them.
struct EngineInstrumentState {
    double n1_shown[kInstrumentEngines] = {};              // percent
    double n1_units_pointer[kInstrumentEngines] = {};      // ones digit of N1 with its fraction, 0..9.99
    double n2_units_pointer[kInstrumentEngines] = {};      // the same of N2
    double fuel_flow_shown[kInstrumentEngines] = {};       // pounds per hour (x 0.90718 on the metric face)
    double oil_pressure_held[kInstrumentEngines] = {};     // psi
    double oil_temperature_held[kInstrumentEngines] = {};  // degrees C
    double oil_quantity_shown[kInstrumentEngines] = {};
    double oil_quantity_target[kInstrumentEngines] = {};
    uint8_t oil_quantity_set[kInstrumentEngines] = {};  // the first pre-draw has set the quantity
    // The cycle counter at the last needle call: the quantity moves once per counter value, however
    // often the host draws the needle in one update.
    uint8_t oil_quantity_counter_seen[kInstrumentEngines] = {0xFF, 0xFF};
};
extern EngineInstrumentState engine_instruments;

// Elements along the first-child chain. Every gauge starts with its background; the fuel flow
// gauges' background is the pound face, the kilogram face follows it.
enum SpoolElement : int32_t {
    kSpoolDial = 0,
    kSpoolUnitsPointer = 1,
    kSpoolNeedle = 2,
};
enum FuelFlowElement : int32_t {
    kFuelFlowPoundFace = 0,
    kFuelFlowKilogramFace = 1,
    kFuelFlowNeedle = 2,
};
// EGT, oil pressure, oil quantity, oil temperature.
enum SingleNeedleElement : int32_t {
    kSingleDial = 0,
    kSingleNeedle = 1,
};

// ---------------------------------------------------------------- the twin tables
struct N1Side {
    HostVar n1;
    bool ground_correction_below_100_kt;  // else whenever on the ground
    uint8_t EngineState::*starting;
    double EngineState::*start_n1;
};
extern const N1Side kN1Sides[kInstrumentEngines];

struct N2Side {
    HostVar n2;
    bool ground_correction_below_100_kt;
    uint8_t EngineState::*starting;
    double EngineState::*n2_shown;
};
extern const N2Side kN2Sides[kInstrumentEngines];

struct FuelFlowSide {
    HostVar fuel_flow;
    uint8_t ElectricalState::*power;
    uint16_t FsuipcMirrors::*combustion;
    uint8_t EngineState::*starting;
};
extern const FuelFlowSide kFuelFlowSides[kInstrumentEngines];

struct EgtSide {
    double EngineState::*epr;
    double EngineState::*egt;
    uint8_t EngineState::*starting;
    uint16_t FsuipcMirrors::*combustion;
    bool refreshes_n2;   // engine 2's gauge also refreshes its N2
    bool needle_spread;  // the needle shows the EGT times engine 2's spread factor
};
extern const EgtSide kEgtSides[kInstrumentEngines];

struct OilPressureSide {
    double EngineState::*n2_shown;
    double EngineState::*oil_temperature;
    uint8_t ElectricalState::*power;
    HostVar pressure_refreshed;
    double cap;   // psi, before the high-N2 rise and the cold-oil factor
    bool spread;  // engine 1's pressure takes its spread factor
};
extern const OilPressureSide kOilPressureSides[kInstrumentEngines];

struct OilQuantitySide {
    HostVar n2;
    uint8_t ElectricalState::*power;
    double running;  // the quantity shown with the engine turning
    double stopped;
};
extern const OilQuantitySide kOilQuantitySides[kInstrumentEngines];

struct OilTemperatureSide {
    double EngineState::*temperature;
    uint8_t ElectricalState::*power;
};
extern const OilTemperatureSide kOilTemperatureSides[kInstrumentEngines];

// ---------------------------------------------------------------- the computations
// N1 or N2 on the ground: the host's value over the temperature factor, the factor's weight
// fading out from 70 to 85 percent.
double ground_corrected_speed(double percent, double temperature_ratio_root);
// The older engine variants' low-range shaping of the shown N1 (below 45 percent) and N2 (below 64).
double n1_low_range(double n1);
double n2_low_range(double n2);
// The fuel flow a running engine shows, in pounds per hour: the host's flow by the variant's
// factor, never below the variant's idle floor.
double running_fuel_flow(double host_pph, double factor, uint8_t variant);
// A stopped engine's EGT one draw later: 0.11111 a draw down to 240, then a slow approach to the
// total air temperature `ambient_c` (degrees C), never below it.
double cooling_egt(double previous, double ambient_c);
// The oil pressure an engine's shown N2 gives (psi).
double oil_pressure_target(double n2_shown, double spread, double cap, double oil_temperature);

// The per-update and per-draw routines of each family, for either engine.
void n1_pre_update(int engine);
void n2_pre_update(int engine);
void fuel_flow_pre_draw(int engine, gauge::Element* first);
void egt_pre_draw(int engine);
double egt_needle(int engine);
double oil_pressure_needle(int engine);
void oil_quantity_pre_draw(int engine);
double oil_quantity_needle(int engine);
double oil_temperature_needle(int engine);

// Bitmaps: each pair of twins shares its pictures.
constexpr uint32_t kN1DialBitmap = 4240;
constexpr uint32_t kN1UnitsPointerBitmap = 4241;
constexpr uint32_t kN1NeedleBitmap = 4242;
constexpr uint32_t kN2DialBitmap = 4243;
constexpr uint32_t kN2UnitsPointerBitmap = 4244;
constexpr uint32_t kN2NeedleBitmap = 4245;
constexpr uint32_t kFuelFlowPoundFaceBitmap = 4246;
constexpr uint32_t kFuelFlowKilogramFaceBitmap = 4247;
constexpr uint32_t kFuelFlowNeedleBitmap = 4248;
constexpr uint32_t kEgtDialBitmap = 4249;
constexpr uint32_t kEgtNeedleBitmap = 4250;
constexpr uint32_t kOilPressureDialBitmap = 4251;
constexpr uint32_t kOilPressureNeedleBitmap = 4252;
constexpr uint32_t kOilQuantityDialBitmap = 4253;
constexpr uint32_t kOilQuantityNeedleBitmap = 4254;
constexpr uint32_t kOilTemperatureDialBitmap = 4255;
constexpr uint32_t kOilTemperatureNeedleBitmap = 4256;

extern gauge::GaugeHeader n1_1_gauge;
extern gauge::GaugeHeader n1_2_gauge;
extern gauge::GaugeHeader n2_1_gauge;
extern gauge::GaugeHeader n2_2_gauge;
extern gauge::GaugeHeader ff_1_gauge;
extern gauge::GaugeHeader ff_2_gauge;
extern gauge::GaugeHeader egt_1_gauge;
extern gauge::GaugeHeader egt_2_gauge;
extern gauge::GaugeHeader oil_press_1_gauge;
extern gauge::GaugeHeader oil_press_2_gauge;
extern gauge::GaugeHeader oil_qty_1_gauge;
extern gauge::GaugeHeader oil_qty_2_gauge;
extern gauge::GaugeHeader oil_temp_1_gauge;
extern gauge::GaugeHeader oil_temp_2_gauge;

}  // namespace jet

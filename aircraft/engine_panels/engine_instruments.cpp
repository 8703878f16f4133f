// The engine instruments of both engines: one routine per family over a row per engine.
#include "aircraft/engine_panels/engine_instruments.h"

#include <algorithm>
#include <cmath>

#include "aircraft/core/engines.h"
#include "aircraft/engine_panels/lamps.h"
#include "aircraft/engine_panels/needles.h"

namespace jet {

// Computes and draws seven kinds of engine dial for two engines, index 0 being engine 1. Each
// gauge header ties a chain of picture elements to callbacks that carry the engine index as a
// template argument and pass it to a shared routine, which picks its inputs from that engine's row
// in a side table. N1 and N2 are computed at pre-update, fuel flow and EGT at pre-draw, while oil
// pressure, quantity and temperature change inside their needle callbacks. The shown N2 is kept in
// `engines`, where the oil pressure routine reads it, so that dial depends on the N2 gauge having
// run.
EngineInstrumentState engine_instruments;

// With both aircraft wheels on the ground state and 120 kt, row 0 still gets the temperature
// correction while row 1 shows the host's N1 or the windmill value.
const N1Side kN1Sides[kInstrumentEngines] = {
    {HostVar::kEngine1N1Percent, false, &EngineState::engine_1_starting, &EngineState::engine_1_start_n1},
    {HostVar::kEngine2N1Percent, true, &EngineState::engine_2_starting, &EngineState::engine_2_start_n1},
};

// The last member is the field the routine writes, unlike in kN1Sides, where it is the start
// model's input. The N2 start value comes from engines.start instead.
const N2Side kN2Sides[kInstrumentEngines] = {
    {HostVar::kEngine1N2Percent, false, &EngineState::engine_1_starting, &EngineState::engine_1_n2_shown},
    {HostVar::kEngine2N2Percent, true, &EngineState::engine_2_starting, &EngineState::engine_2_n2_shown},
};

// The twins hang on different buses, so one fuel flow dial can drop to zero while the other still
// reads. The combustion words are the ones kEgtSides uses.
const FuelFlowSide kFuelFlowSides[kInstrumentEngines] = {
    {HostVar::kEngine1FuelFlowPph, &ElectricalState::bus_3_volts, &FsuipcMirrors::fsuipc_in_0894,
     &EngineState::engine_1_starting},
    {HostVar::kEngine2FuelFlowPph, &ElectricalState::bus_5_volts, &FsuipcMirrors::fsuipc_in_092c,
     &EngineState::engine_2_starting},
};

const EgtSide kEgtSides[kInstrumentEngines] = {
    {&EngineState::epr_1_actual, &EngineState::engine_1_egt, &EngineState::engine_1_starting,
     &FsuipcMirrors::fsuipc_in_0894, false, false},
    {&EngineState::epr_2_actual, &EngineState::engine_2_egt, &EngineState::engine_2_starting,
     &FsuipcMirrors::fsuipc_in_092c, true, true},
};

// The cap is met at about 59.0 percent N2 for engine 1 with a spread of 1 (45 / 0.7625) and at
// about 61.6 for engine 2 (47 / 0.7625).
const OilPressureSide kOilPressureSides[kInstrumentEngines] = {
    {&EngineState::engine_1_n2_shown, &EngineState::engine_1_oil_temperature,
     &ElectricalState::instrument_bus_1_volts, HostVar::kEngine1OilPressureRaw, 45.0, true},
    {&EngineState::engine_2_n2_shown, &EngineState::engine_2_oil_temperature,
     &ElectricalState::instrument_bus_2_volts, HostVar::kEngine2OilPressureRaw, 47.0, false},
};

// The turning quantity is lower than the stopped one, so the needle sinks after a start and climbs
// back after a shutdown.
const OilQuantitySide kOilQuantitySides[kInstrumentEngines] = {
    {HostVar::kEngine1N2Percent, &ElectricalState::instrument_bus_1_volts, 310.0, 360.0},
    {HostVar::kEngine2N2Percent, &ElectricalState::instrument_bus_2_volts, 330.0, 370.0},
};

const OilTemperatureSide kOilTemperatureSides[kInstrumentEngines] = {
    {&EngineState::engine_1_oil_temperature, &ElectricalState::instrument_bus_1_volts},
    {&EngineState::engine_2_oil_temperature, &ElectricalState::instrument_bus_2_volts},
};

namespace {

constexpr double kCorrectionFadeFrom = 70.0;  // percent: full temperature correction up to here
constexpr double kCorrectionFadeTo = 85.0;    // and none from here
constexpr double kCorrectionBelowKnots = 100.0;
constexpr uint8_t kNewestVariant = 17;  // needs no low-range shaping
constexpr double kPercentPerPointerTurn = 10.0;

constexpr double kMetricFlowFactor = 0.90718;  // the kilogram face's scale against the pound face's

constexpr double kEgtTop = 850.0;  // degrees C
constexpr double kEgtFastCoolingAbove = 240.0;
constexpr double kEgtFastCoolingStep = 0.11111;
// Divisor of the remaining difference to the ambient air: at 200 degrees with 20 outside, one draw
// takes off 180 / 10800, about 0.017 degrees.
constexpr double kEgtSlowCoolingDraws = 10800.0;
constexpr double kRawTemperatureScale = 256.0;  // host variable 350 times this is degrees C

constexpr double kOilPressurePerN2 = 0.7625;
constexpr double kOilPressureRiseFromN2 = 59.0;
constexpr double kOilPressureRisePerN2 = 0.1;
constexpr double kColdOilSpan = 30.0;  // degrees C below 0 that add their share to the pressure
constexpr double kOilPressureStep = 0.5;

constexpr double kOilQuantityTurningN2 = 20.0;  // percent N2 above which the quantity shows running
constexpr double kOilQuantityStep = 1.0;

// Any nonzero value of the bus field counts as power; there is no minimum voltage here.
bool powered(uint8_t ElectricalState::*bus) {
    return electrical.*bus != 0;
}

// The limit is exclusive: at exactly 100 kt a side restricted to low speed is no longer corrected.
bool ground_correction(bool below_100_kt_only) {
    if (air.on_ground == 0) return false;
    return !below_100_kt_only || air.ground_speed_kt < kCorrectionBelowKnots;
}

// Keeps the part of the percentage within its current ten: 87.3 becomes 8.73 turns, the fraction
// 0.73, and so 7.3 on the inner ring.
double units_pointer(double percent) {
    return fraction(percent / kPercentPerPointerTurn) * kPercentPerPointerTurn;
}

// The default covers kNewestVariant too, so variant 17 idles at no less than 1250.
double variant_idle_flow(uint8_t variant) {
    switch (variant) {
        case 9:
            return 1000.0;
        case 15:
            return 1200.0;
        default:
            return 1250.0;
    }
}

// The oil quantity moves on four updates of each 41-update cycle.
bool oil_quantity_step_frame(uint8_t counter) {
    return counter == 9 || counter == 19 || counter == 29 || counter == 39;
}

}  // namespace

// The divisor slides from theta at 70 percent to 1 at 85. With theta 0.98 and 77.5 percent, fade
// is 0.5, the divisor 0.99 and the result about 78.28; from 85 percent up the value comes back
// unchanged.
double ground_corrected_speed(double percent, double temperature_ratio_root) {
    const double theta = temperature_ratio_root;
    const double fade = (std::clamp(percent, kCorrectionFadeFrom, kCorrectionFadeTo) - kCorrectionFadeFrom) /
                        (kCorrectionFadeTo - kCorrectionFadeFrom);
    const double divisor = theta + fade * (1.0 - theta);
    // Until the systems gauge has computed the factor it is 0: the value stays as the host has it.
    return divisor > 0.0 ? percent / divisor : percent;
}

// The pieces meet, so the needle does not jump: at 40 both formulas give 37.716, and at 45 the
// middle one takes nothing off. Changing one constant alone opens a step.
double n1_low_range(double n1) {
    if (n1 < 40.0) return n1 * 0.9429;
    if (n1 < 45.0) return n1 - n1 * ((45.0 - n1) * 0.01142);
    return n1;
}

// Built like n1_low_range, with the joins at 60 (56.952 from either side) and at 64, where the
// reduction reaches zero.
double n2_low_range(double n2) {
    if (n2 < 60.0) return n2 * 0.9492;
    if (n2 < 64.0) return n2 - n2 * ((64.0 - n2) * 0.0127);
    return n2;
}

// The floor applies after the factor: a variant 9 engine with 800 from the host and a factor of
// 1.1 gives 880 and shows 1000.
double running_fuel_flow(double host_pph, double factor, uint8_t variant) {
    return std::max(host_pph * factor, variant_idle_flow(variant));
}

// Exactly 240 already takes the slow branch. A cooldown from 600 needs about 3240 draws to get
// there, so its pace follows the draw rate. If `previous` is below the ambient value, the max
// lifts it to ambient in one draw.
double cooling_egt(double previous, double ambient_c) {
    if (previous > kEgtFastCoolingAbove) return previous - kEgtFastCoolingStep;
    return std::max(previous - (previous - ambient_c) / kEgtSlowCoolingDraws, ambient_c);
}

// The order matters: the cap limits only the base pressure, then the high-N2 rise is added, then
// cold oil scales the sum. With N2 95, spread 1 and cap 45, the base is held at 45, the rise adds
// 3.6 for 48.6, and oil at -15 multiplies by 1.5 for 72.9.
double oil_pressure_target(double n2_shown, double spread, double cap, double oil_temperature) {
    double p = std::min(n2_shown * kOilPressurePerN2 * spread, cap);
    if (n2_shown > kOilPressureRiseFromN2) p += (n2_shown - kOilPressureRiseFromN2) * kOilPressureRisePerN2;
    if (oil_temperature < 0.0) p *= 1.0 - oil_temperature / kColdOilSpan;
    return p;
}

// Settles both N1 hands for the coming draw from one value, so the units pointer and the main
// needle cannot disagree. The source is picked in order: start model, ground correction, then the
// plain host value.
void n1_pre_update(int engine) {
    const N1Side& side = kN1Sides[engine];
    EngineInstrumentState& s = engine_instruments;
    const double n = refresh_host_value(side.n1);
    // Both hands go straight to zero without lamp power; nothing is slewed or held. The host value
    // has been refreshed by then, so the refresh goes on while the dial is dead.
    if (!lamp_power()) {
        s.n1_shown[engine] = 0.0;
        s.n1_units_pointer[engine] = 0.0;
        return;
    }
    double shown = 0.0;
    // The start model's N1 is shown as it is, with neither temperature correction nor low-range
    // shaping.
    if (engines.*side.starting != 0) {
        shown = engines.*side.start_n1;
    } else if (ground_correction(side.ground_correction_below_100_kt)) {
        shown = ground_corrected_speed(n, air.temperature_ratio_root);
        // Shaping belongs to the ground-corrected path here, so an uncorrected N1 is never shaped.
        // n2_pre_update shapes on both paths.
        if (options.engine_variant != kNewestVariant) shown = n1_low_range(shown);
    } else {
        // The windmill value is a floor: a host N1 of 5 with windmill_n1 at 12 shows 12.
        shown = std::max(n, engines.windmill_n1);
    }
    s.n1_shown[engine] = shown;
    s.n1_units_pointer[engine] = units_pointer(shown);
}

// Works like n1_pre_update but stores the main value in `engines`, where oil_pressure_needle picks
// it up as well.
void n2_pre_update(int engine) {
    const N2Side& side = kN2Sides[engine];
    EngineInstrumentState& s = engine_instruments;
    double& n2_shown = engines.*side.n2_shown;
    // Refreshing before the power check also serves oil_quantity_needle, which reads this variable
    // through host_value and does not refresh it itself.
    double v = refresh_host_value(side.n2);
    // Bus 4 feeds both N2 dials. Zeroing the shared n2_shown also makes the oil pressure target
    // zero, so that needle runs down if its own instrument bus is still alive.
    if (electrical.bus_4_volts == 0) {
        n2_shown = 0.0;
        s.n2_units_pointer[engine] = 0.0;
        return;
    }
    if (engines.*side.starting != 0) {
        v = engines.start[engine].engine_start_n2;
    } else {
        if (ground_correction(side.ground_correction_below_100_kt))
            v = ground_corrected_speed(v, air.temperature_ratio_root);
        if (options.engine_variant != kNewestVariant) v = n2_low_range(v);
        // The floor comes after the shaping, so the windmill N2 is shown unshaped: a host value of
        // 10 becomes 9.492, and a windmill_n2 of 12 then shows as 12.
        v = std::max(v, engines.windmill_n2);
    }
    n2_shown = v;
    s.n2_units_pointer[engine] = units_pointer(v);
}

// `first` must be the head of the gauge's element chain, because the face indices are counted from
// it. Exactly one face is asked to show, and this happens before the power check, so an unpowered
// dial still has the right face.
void fuel_flow_pre_draw(int engine, gauge::Element* first) {
    const FuelFlowSide& side = kFuelFlowSides[engine];
    const bool metric = options.fuel_metric != 0;
    show_element_when(first, kFuelFlowPoundFace, !metric);
    show_element_when(first, kFuelFlowKilogramFace, metric);
    const double host_pph = refresh_host_value(side.fuel_flow);
    double& shown = engine_instruments.fuel_flow_shown[engine];
    if (!powered(side.power)) {
        shown = 0.0;
        return;
    }
    // The start model outranks the combustion word. The idle floor applies only with combustion,
    // so an engine that is not burning can show a flow down to zero.
    if (engines.*side.starting != 0)
        shown = engines.start[engine].start_fuel_flow;
    else if (mirrors.*side.combustion != 0)
        shown = running_fuel_flow(host_pph, options.fuel_flow_factor, options.engine_variant);
    else
        shown = host_pph * options.fuel_flow_factor;
    // Applied after the source is chosen, so it scales all three alike: an idle floor of 1250
    // reads about 1134 on the kilogram face.
    if (metric) shown *= kMetricFlowFactor;
}

// Advances the stored temperature by one draw. Power is not looked at here: the engine goes on
// heating or cooling with a dead gauge, and egt_needle alone decides whether the value is seen.
void egt_pre_draw(int engine) {
    const EgtSide& side = kEgtSides[engine];
    const double t = refresh_host_value(HostVar::kTotalAirTemperature256thCelsius);
    const double altitude = refresh_host_value(HostVar::kAltitudeFeet);
    if (side.refreshes_n2) refresh_host_value(HostVar::kEngine2N2Percent);
    double& egt = engines.*side.egt;
    double next = egt;
    if (engines.*side.starting != 0)
        next = engines.start[engine].start_egt;
    else if (mirrors.*side.combustion != 0)
        next = egt_running_value(engines.*side.epr, t, altitude);
    else
        // A stopped engine cools towards the air around it: the raw value in degrees C.
        next = cooling_egt(egt, t * kRawTemperatureScale);
    // This lower bound overrides the ambient one in freezing air: with -40 outside, a stopped
    // engine settles at 0. The upper bound matches the last point of kEgtScale.
    egt = std::clamp(next, 0.0, kEgtTop);
}

// Without bus 4 the needle rests at 0 while the stored EGT is kept, so it returns to the current
// temperature with the power. The spread touches only the returned value; applied to the stored
// one it would compound with every cooling draw.
double egt_needle(int engine) {
    const EgtSide& side = kEgtSides[engine];
    if (electrical.bus_4_volts == 0) return 0.0;
    const double egt = engines.*side.egt;
    return side.needle_spread ? egt * startup.random_scale_b : egt;
}

// Each call moves the held value by at most 0.5, so a rise from 0 to 48.6 takes about 98 calls and
// the needle's speed depends on how often the host asks. Without power the needle stays where it
// was and does not fall to zero.
double oil_pressure_needle(int engine) {
    const OilPressureSide& side = kOilPressureSides[engine];
    double& held = engine_instruments.oil_pressure_held[engine];
    if (powered(side.power)) {
        const double spread = side.spread ? startup.random_scale_a : 1.0;
        const double target =
            oil_pressure_target(engines.*side.n2_shown, spread, side.cap, engines.*side.oil_temperature);
        held = slew_toward(held, target, kOilPressureStep);
    }
    return held;
}

// Places the needle once at its starting quantity. Target and shown value are set together, so a
// freshly loaded gauge does not creep up from zero.
void oil_quantity_pre_draw(int engine) {
    const OilQuantitySide& side = kOilQuantitySides[engine];
    EngineInstrumentState& s = engine_instruments;
    if (s.oil_quantity_set[engine] != 0) return;
    refresh_host_value(HostVar::kPanelLightsOn);
    // Any rotation above zero counts as running here, while the needle wants more than 20 percent.
    // At 10 percent N2, engine 1 starts at 310 and then steps towards 360.
    const double quantity = refresh_host_value(side.n2) > 0.0 ? side.running : side.stopped;
    s.oil_quantity_target[engine] = quantity;
    s.oil_quantity_shown[engine] = quantity;
    s.oil_quantity_set[engine] = 1;
}

// Moves the shown quantity by at most one unit on each step frame. Engine 1 going from 360 to 310
// needs 50 steps, at four per cycle about 12.5 cycles or some 510 updates.
double oil_quantity_needle(int engine) {
    const OilQuantitySide& side = kOilQuantitySides[engine];
    EngineInstrumentState& s = engine_instruments;
    double& target = s.oil_quantity_target[engine];
    double& shown = s.oil_quantity_shown[engine];
    target = host_value(side.n2) > kOilQuantityTurningN2 ? side.running : side.stopped;
    const uint8_t counter = clocks.oil_step_counter;
    const bool new_counter = counter != s.oil_quantity_counter_seen[engine];
    // Recorded on every call, whether or not a step follows. Further calls at the same counter
    // value then find nothing new, so extra draws cannot speed up the needle.
    s.oil_quantity_counter_seen[engine] = counter;
    if (shown != target && powered(side.power) && new_counter && oil_quantity_step_frame(counter))
        shown = slew_toward(shown, target, kOilQuantityStep);
    return shown;
}

// Follows the temperature directly while powered and freezes at the last reading when the bus
// dies. Until the first powered call it reads 0.
double oil_temperature_needle(int engine) {
    const OilTemperatureSide& side = kOilTemperatureSides[engine];
    double& held = engine_instruments.oil_temperature_held[engine];
    if (powered(side.power)) held = engines.*side.temperature;
    return held;
}

namespace {

// ---------------------------------------------------------------- callbacks

template <int Engine>
struct N1Callbacks {
    // The host's callback signature has no room for an engine number, so the template argument
    // supplies it and each engine gets its own function address.
    static double units(gauge::Element*) { return engine_instruments.n1_units_pointer[Engine]; }
    static double needle(gauge::Element*) { return engine_instruments.n1_shown[Engine]; }
    static void gauge_callback(gauge::GaugeHeader*, int32_t service, uintptr_t) {
        if (service == gauge::kPreUpdate) n1_pre_update(Engine);
    }
};

template <int Engine>
struct N2Callbacks {
    static double units(gauge::Element*) { return engine_instruments.n2_units_pointer[Engine]; }
    // Reads the value from `engines`, since n2_pre_update stores it there; only the units pointer
    // is in engine_instruments.
    static double needle(gauge::Element*) { return engines.*kN2Sides[Engine].n2_shown; }
    static void gauge_callback(gauge::GaugeHeader*, int32_t service, uintptr_t) {
        if (service == gauge::kPreUpdate) n2_pre_update(Engine);
    }
};

template <int Engine>
struct FuelFlowCallbacks {
    static double needle(gauge::Element*) { return engine_instruments.fuel_flow_shown[Engine]; }
    static void gauge_callback(gauge::GaugeHeader* header, int32_t service, uintptr_t) {
        // The header's element list starts with the pound face, which is what the face indices in
        // fuel_flow_pre_draw count from.
        if (service == gauge::kPreDraw) fuel_flow_pre_draw(Engine, header->elements);
    }
};

template <int Engine>
struct EgtCallbacks {
    static double needle(gauge::Element*) { return egt_needle(Engine); }
    static void gauge_callback(gauge::GaugeHeader*, int32_t service, uintptr_t) {
        if (service == gauge::kPreDraw) egt_pre_draw(Engine);
    }
};

template <int Engine>
struct OilPressureCallbacks {
    static double needle(gauge::Element*) { return oil_pressure_needle(Engine); }
    static void gauge_callback(gauge::GaugeHeader*, int32_t service, uintptr_t) {
        // Pre-draw only refreshes host variables for this dial; the pressure itself is worked out
        // from the shown N2 in oil_pressure_needle.
        if (service != gauge::kPreDraw) return;
        refresh_host_value(HostVar::kPanelLightsOn);
        refresh_host_value(kOilPressureSides[Engine].pressure_refreshed);
    }
};

template <int Engine>
struct OilQuantityCallbacks {
    static double needle(gauge::Element*) { return oil_quantity_needle(Engine); }
    static void gauge_callback(gauge::GaugeHeader*, int32_t service, uintptr_t) {
        if (service == gauge::kPreDraw) oil_quantity_pre_draw(Engine);
    }
};

template <int Engine>
struct OilTemperatureCallbacks {
    static double needle(gauge::Element*) { return oil_temperature_needle(Engine); }
};

// Both oil temperature gauges run this one callback.
void oil_temperature_gauge_callback(gauge::GaugeHeader*, int32_t service, uintptr_t) {
    if (service == gauge::kPreDraw) refresh_host_value(HostVar::kPanelLightsOn);
}

// ---------------------------------------------------------------- the dials
// Where each needle points on its dial picture.
constexpr gauge::NeedlePoint kSpoolScale[] = {
    {0, 164, 7},    {10, 217, 36},  {20, 251, 83}, {30, 258, 142}, {40, 240, 198},
    {50, 198, 240}, {60, 140, 257}, {70, 80, 249}, {80, 33, 213},  {90, 6, 160},
    {100, 6, 100},  {110, 34, 47},  {120, 71, 21},
};
// The units pointer, a short hand on the same pivot, turns once from 0 to 9.99 against the inner
// ring; the whole digits between its two ends keep the host's interpolation going round the right
// way.
constexpr gauge::NeedlePoint kUnitsScale[] = {
    {0, 126, 29}, {1, 191, 48}, {2, 228, 99}, {3, 228, 163}, {4, 191, 214},   {5, 131, 233},
    {6, 71, 214}, {7, 34, 163}, {8, 34, 99},  {9, 71, 48},   {9.99, 124, 29},
};
// Both faces share this table, so the metric conversion has to be in the value and not in the
// scale.
constexpr gauge::NeedlePoint kFuelFlowScale[] = {
    {0, 70, 18},      {550, 79, 13},    {1050, 133, 1},  {2050, 228, 45}, {3050, 260, 142},
    {4050, 206, 231}, {5050, 104, 256}, {6050, 19, 196}, {7050, 9, 175},  {8050, 3, 154},
    {9050, 1, 131},   {10050, 3, 109},  {11050, 8, 87},  {12050, 20, 67}, {15000, 33, 51},
};
// The stored EGT never goes below 0, so the -100 point lies outside what egt_pre_draw produces.
// The last point must move together with kEgtTop.
constexpr gauge::NeedlePoint kEgtScale[] = {
    {-100, 208, 58}, {0, 223, 92},  {100, 222, 139}, {200, 202, 181}, {300, 165, 212}, {400, 119, 225},
    {500, 72, 218},  {600, 0, 112}, {650, 21, 49},   {700, 73, 9},    {800, 120, 1},   {850, 144, 5},
};
constexpr gauge::NeedlePoint kOilPressureScale[] = {
    {0, 195, 170}, {20, 89, 214}, {40, 7, 140}, {60, 40, 34}, {100, 215, 100},
};
// Only the two ends are given; the quantities in use, 310 to 370, are placed by the host's
// interpolation.
constexpr gauge::NeedlePoint kOilQuantityScale[] = {
    {0, 38, 168},
    {500, 129, 178},
};
constexpr gauge::NeedlePoint kOilTemperatureScale[] = {
    {-80, 147, 118}, {-40, 141, 125}, {0, 97, 157}, {80, 6, 92}, {165, 92, 8},
};

// Takes the array by reference so that the count comes from its type: adding a scale point updates
// the count, and passing a bare pointer does not compile.
template <size_t N>
constexpr uint32_t points(const gauge::NeedlePoint (&)[N]) {
    return static_cast<uint32_t>(N);
}

// Gauge sizes and the needles' pivots on them.
struct DialGeometry {
    int32_t width;
    int32_t height;
    int32_t pivot_x;
    int32_t pivot_y;
    int32_t needle_length;  // pixels from the pivot to the needle's tip
};
constexpr DialGeometry kSpoolGeometry = {264, 264, 131, 131, 112};
// Width and height are 0 because this entry only shapes a needle; the gauge's size comes from
// kSpoolGeometry.
constexpr DialGeometry kUnitsGeometry = {0, 0, 131, 131, 64};  // a short hand on the N dial's pivot
constexpr DialGeometry kFuelFlowGeometry = {264, 264, 130, 130, 112};
constexpr DialGeometry kEgtGeometry = {228, 228, 112, 113, 98};
constexpr DialGeometry kOilPressureGeometry = {220, 220, 109, 111, 92};
constexpr DialGeometry kOilQuantityGeometry = {170, 184, 84, 100, 76};
constexpr DialGeometry kOilTemperatureGeometry = {162, 164, 80, 83, 66};

constexpr int32_t kNeedleHalfWidth = 3;
constexpr uint32_t kNeedleFlags = gauge::kImageTransparent;

// The element's position is the pivot, and `next` is a null-terminated child list, or null for the
// last element of a chain.
constexpr gauge::NeedleElement needle(const DialGeometry& dial, gauge::ElementCallback callback,
                                      uint32_t bitmap, const gauge::NeedlePoint* table, uint32_t table_size,
                                      gauge::Element* const* next) {
    return {{gauge::ElementKind::Needle, kNeedleFlags, dial.pivot_x, dial.pivot_y, next, callback, 0.0},
            bitmap,
            kNeedleHalfWidth,
            dial.needle_length,
            table,
            table_size};
}

constexpr gauge::StaticImageElement face(uint32_t bitmap, gauge::Element* const* next) {
    return {{gauge::ElementKind::StaticImage, 0, 0, 0, next, nullptr, 0.0}, bitmap};
}

// The N1 and N2 gauges: the dial, the units pointer, the needle.
template <class C, uint32_t Dial, uint32_t Units, uint32_t Needle>
struct SpoolTables {
    // The chain is declared from its last element back to the first, since each list takes the
    // address of an element that must already be declared. Walked from the dial, it gives dial,
    // units pointer, needle, the order of SpoolElement. As static members of a template, the
    // elements exist separately for each callback type, hence for each engine.
    static inline gauge::NeedleElement main_needle =
        needle(kSpoolGeometry, C::needle, Needle, kSpoolScale, points(kSpoolScale), nullptr);
    static inline gauge::Element* const after_units[] = {&main_needle.base, nullptr};
    static inline gauge::NeedleElement units =
        needle(kUnitsGeometry, C::units, Units, kUnitsScale, points(kUnitsScale), after_units);
    static inline gauge::Element* const after_dial[] = {&units.base, nullptr};
    static inline gauge::StaticImageElement dial = face(Dial, after_dial);
};

template <int Engine>
using N1Tables = SpoolTables<N1Callbacks<Engine>, kN1DialBitmap, kN1UnitsPointerBitmap, kN1NeedleBitmap>;
template <int Engine>
using N2Tables = SpoolTables<N2Callbacks<Engine>, kN2DialBitmap, kN2UnitsPointerBitmap, kN2NeedleBitmap>;

template <int Engine>
struct FuelFlowTables {
    using C = FuelFlowCallbacks<Engine>;
    // Seen from the head, the order is pounds, kilograms, needle. It has to match FuelFlowElement,
    // or fuel_flow_pre_draw would switch the wrong element.
    static inline gauge::NeedleElement flow = needle(kFuelFlowGeometry, C::needle, kFuelFlowNeedleBitmap,
                                                     kFuelFlowScale, points(kFuelFlowScale), nullptr);
    static inline gauge::Element* const after_kilograms[] = {&flow.base, nullptr};
    static inline gauge::StaticImageElement kilograms = face(kFuelFlowKilogramFaceBitmap, after_kilograms);
    static inline gauge::Element* const after_pounds[] = {&kilograms.base, nullptr};
    static inline gauge::StaticImageElement pounds = face(kFuelFlowPoundFaceBitmap, after_pounds);
};

// A dial with one needle.
template <gauge::ElementCallback Callback, const DialGeometry& Dial, uint32_t DialBitmap,
          uint32_t NeedleBitmap, const gauge::NeedlePoint* Table, uint32_t TableSize>
struct SingleNeedleTables {
    // The twins share geometry, bitmaps and scale; the callback argument alone makes them
    // different types, and so gives each engine its own elements.
    static inline gauge::NeedleElement pointer =
        needle(Dial, Callback, NeedleBitmap, Table, TableSize, nullptr);
    static inline gauge::Element* const after_dial[] = {&pointer.base, nullptr};
    static inline gauge::StaticImageElement dial = face(DialBitmap, after_dial);
};

template <int Engine>
using EgtTables = SingleNeedleTables<EgtCallbacks<Engine>::needle, kEgtGeometry, kEgtDialBitmap,
                                     kEgtNeedleBitmap, kEgtScale, points(kEgtScale)>;
template <int Engine>
using OilPressureTables =
    SingleNeedleTables<OilPressureCallbacks<Engine>::needle, kOilPressureGeometry, kOilPressureDialBitmap,
                       kOilPressureNeedleBitmap, kOilPressureScale, points(kOilPressureScale)>;
template <int Engine>
using OilQuantityTables =
    SingleNeedleTables<OilQuantityCallbacks<Engine>::needle, kOilQuantityGeometry, kOilQuantityDialBitmap,
                       kOilQuantityNeedleBitmap, kOilQuantityScale, points(kOilQuantityScale)>;
template <int Engine>
using OilTemperatureTables =
    SingleNeedleTables<OilTemperatureCallbacks<Engine>::needle, kOilTemperatureGeometry,
                       kOilTemperatureDialBitmap, kOilTemperatureNeedleBitmap, kOilTemperatureScale,
                       points(kOilTemperatureScale)>;

// The fourth field, where a gauge would name its mouse areas, stays null.
constexpr gauge::GaugeHeader header(const char* name, gauge::Element* elements, gauge::GaugeCallback callback,
                                    const DialGeometry& dial) {
    return {gauge::kGaugeHeaderVersion,
            name,
            elements,
            nullptr,
            callback,
            dial.width,
            dial.height,
            nullptr,
            nullptr};
}

}  // namespace

// The engine index stands twice in each definition, once for the elements and once for the
// callback. The two must agree, or the gauge would update one engine and draw the other.
gauge::GaugeHeader n1_1_gauge =
    header("n1_1", &N1Tables<0>::dial.base, N1Callbacks<0>::gauge_callback, kSpoolGeometry);
gauge::GaugeHeader n1_2_gauge =
    header("n1_2", &N1Tables<1>::dial.base, N1Callbacks<1>::gauge_callback, kSpoolGeometry);
gauge::GaugeHeader n2_1_gauge =
    header("n2_1", &N2Tables<0>::dial.base, N2Callbacks<0>::gauge_callback, kSpoolGeometry);
gauge::GaugeHeader n2_2_gauge =
    header("n2_2", &N2Tables<1>::dial.base, N2Callbacks<1>::gauge_callback, kSpoolGeometry);
// Starts at the pound face, the head of the fuel flow chain.
gauge::GaugeHeader ff_1_gauge =
    header("ff_1", &FuelFlowTables<0>::pounds.base, FuelFlowCallbacks<0>::gauge_callback, kFuelFlowGeometry);
gauge::GaugeHeader ff_2_gauge =
    header("ff_2", &FuelFlowTables<1>::pounds.base, FuelFlowCallbacks<1>::gauge_callback, kFuelFlowGeometry);
gauge::GaugeHeader egt_1_gauge =
    header("egt_1", &EgtTables<0>::dial.base, EgtCallbacks<0>::gauge_callback, kEgtGeometry);
gauge::GaugeHeader egt_2_gauge =
    header("egt_2", &EgtTables<1>::dial.base, EgtCallbacks<1>::gauge_callback, kEgtGeometry);
gauge::GaugeHeader oil_press_1_gauge = header("oil_press_1", &OilPressureTables<0>::dial.base,
                                              OilPressureCallbacks<0>::gauge_callback, kOilPressureGeometry);
gauge::GaugeHeader oil_press_2_gauge = header("oil_press_2", &OilPressureTables<1>::dial.base,
                                              OilPressureCallbacks<1>::gauge_callback, kOilPressureGeometry);
gauge::GaugeHeader oil_qty_1_gauge = header("oil_qty_1", &OilQuantityTables<0>::dial.base,
                                            OilQuantityCallbacks<0>::gauge_callback, kOilQuantityGeometry);
gauge::GaugeHeader oil_qty_2_gauge = header("oil_qty_2", &OilQuantityTables<1>::dial.base,
                                            OilQuantityCallbacks<1>::gauge_callback, kOilQuantityGeometry);
// The callback has no engine index because it touches nothing specific to an engine; the elements
// alone tell the twins apart.
gauge::GaugeHeader oil_temp_1_gauge = header("oil_temp_1", &OilTemperatureTables<0>::dial.base,
                                             oil_temperature_gauge_callback, kOilTemperatureGeometry);
gauge::GaugeHeader oil_temp_2_gauge = header("oil_temp_2", &OilTemperatureTables<1>::dial.base,
                                             oil_temperature_gauge_callback, kOilTemperatureGeometry);

}  // namespace jet

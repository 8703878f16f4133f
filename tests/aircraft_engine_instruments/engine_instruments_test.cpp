// The engine instruments of both engines, run on the module's own state with a recording
// panel-services table: each family's gauge callbacks and needle values against values worked out
// by hand from the instruments' rules.
#include "aircraft/engine_panels/engine_instruments.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/elements.h"
#include "aircraft/core/host_link.h"
#include "tests/aircraft/fake_panel.h"

namespace {

constexpr int kEngines = 2;

// These tables are indexed by engine, 0 for engine 1 and 1 for engine 2, so one loop can drive
// both engines through the same case.
gauge::GaugeHeader* const kN1[kEngines] = {&jet::n1_1_gauge, &jet::n1_2_gauge};
gauge::GaugeHeader* const kN2[kEngines] = {&jet::n2_1_gauge, &jet::n2_2_gauge};
gauge::GaugeHeader* const kFlow[kEngines] = {&jet::ff_1_gauge, &jet::ff_2_gauge};
gauge::GaugeHeader* const kEgt[kEngines] = {&jet::egt_1_gauge, &jet::egt_2_gauge};
gauge::GaugeHeader* const kOilPressure[kEngines] = {&jet::oil_press_1_gauge, &jet::oil_press_2_gauge};
gauge::GaugeHeader* const kOilQuantity[kEngines] = {&jet::oil_qty_1_gauge, &jet::oil_qty_2_gauge};
gauge::GaugeHeader* const kOilTemperature[kEngines] = {&jet::oil_temp_1_gauge, &jet::oil_temp_2_gauge};

const jet::HostVar kN1Var[kEngines] = {jet::HostVar::kEngine1N1Percent, jet::HostVar::kEngine2N1Percent};
const jet::HostVar kN2Var[kEngines] = {jet::HostVar::kEngine1N2Percent, jet::HostVar::kEngine2N2Percent};
const jet::HostVar kFlowVar[kEngines] = {jet::HostVar::kEngine1FuelFlowPph,
                                         jet::HostVar::kEngine2FuelFlowPph};

// Host variable 350 holds degrees C / 256.
double raw_temperature(double celsius) {
    // The inverse of what the instruments do with the variable: 15 C is stored as 0.05859375.
    return celsius / 256.0;
}

class EngineInstruments : public ::testing::Test {
protected:
    // Starts each test with all buses at 28 volts and with factors of 1, so nothing is corrected
    // or spread unless a test asks for it. A test for a dead bus then needs to clear just one
    // voltage.
    void SetUp() override {
        jet::reset_aircraft_state();
        // The instruments keep their own shown values apart from the aircraft state, so they need
        // a reset of their own. Without it a needle would start where the last test left it.
        jet::engine_instruments = {};
        fake::install();
        jet::ElectricalState& e = jet::electrical;
        e.lamp_bus_volts = e.bus_3_volts = e.bus_4_volts = e.bus_5_volts = 28;
        e.instrument_bus_1_volts = e.instrument_bus_2_volts = 28;
        jet::air.temperature_ratio_root = 1.0;
        jet::startup.random_scale_a = 1.0;
        jet::startup.random_scale_b = 1.0;
    }
    void TearDown() override {
        jet::reset_aircraft_state();
        jet::engine_instruments = {};
    }

    static void call(gauge::GaugeHeader* g, int32_t service) { g->callback(g, service, 0); }
    // The N1 and N2 gauges do their work at this service; fuel flow, EGT and oil quantity do
    // theirs at the pre-draw below. Sending the other one leaves the needle as it was.
    static void update(gauge::GaugeHeader* g) { call(g, gauge::kPreUpdate); }
    static void draw(gauge::GaugeHeader* g) { call(g, gauge::kPreDraw); }
    // Reads a needle the way the host does, by calling the element's callback. For the oil gauges
    // that call can also move the needle one step, so an extra read changes the result. A missing
    // element or callback gives NAN, which fails every comparison used here.
    static double element(gauge::GaugeHeader* g, int32_t n) {
        gauge::Element* e = jet::find_list_element(g->elements, n);
        return e != nullptr && e->callback != nullptr ? e->callback(e) : NAN;
    }
    // A missing element counts as not hidden, so a false result alone does not show that the
    // element exists.
    static bool hidden(gauge::GaugeHeader* g, int32_t n) {
        const gauge::Element* e = jet::find_list_element(g->elements, n);
        return e != nullptr && (e->image_flags & gauge::kImageHidden) != 0;
    }
    // Sets one engine's combustion flag: 0 stands for a stopped engine and the tests use 1 for a
    // burning one.
    static void combustion(int engine, uint16_t value) {
        (engine == 0 ? jet::mirrors.fsuipc_in_0894 : jet::mirrors.fsuipc_in_092c) = value;
    }
};

// ---------------------------------------------------------------- N1 and N2

struct SpoolCase {
    const char* what;
    int32_t on_ground;
    double ground_speed_kt;
    double theta;  // the temperature factor
    uint8_t variant;
    double host;      // the host's N, percent
    // Takes part only where the flight rules apply. For N1 that means in the air, and for engine 2
    // also on the ground above 100 knots.
    double windmill;  // the in-flight minimum
    // One value per engine, since ground speed changes the rule for engine 2 alone.
    double shown[kEngines];
};

// Writes straight into the state that the systems gauge would otherwise derive, so each case has
// exactly these conditions.
void set_air(const SpoolCase& c) {
    jet::air.on_ground = c.on_ground;
    jet::air.ground_speed_kt = c.ground_speed_kt;
    jet::air.temperature_ratio_root = c.theta;
    jet::options.engine_variant = c.variant;
}

TEST_F(EngineInstruments,
       N1CorrectsForTemperatureOnTheGroundShapesTheOlderVariantsAndKeepsTheWindmillFloorAloft) {
    // The correction divides by the factor and fades out: at 77.5 the divisor is 0.975, half way
    // from 0.95 to 1. The older variants lose 0.01142 of the value for each percent below 45, at
    // most 5 percent's worth: 30 x (1 - 5 x 0.01142) = 28.287. In the fast ground case engine 1
    // stays at 10.526 although the floor is 12, and only engine 2 is lifted to it.
    const SpoolCase cases[] = {
        {"ground, theta 0.95", 1, 0, 0.95, 17, 60, 0, {60 / 0.95, 60 / 0.95}},
        {"ground above 100 kt: engine 2 not corrected", 1, 120, 0.95, 17, 60, 0, {60 / 0.95, 60}},
        {"correction gone from 85", 1, 0, 0.95, 17, 90, 0, {90, 90}},
        {"half way through the fade", 1, 0, 0.95, 17, 77.5, 0, {77.5 / 0.975, 77.5 / 0.975}},
        {"variant 9 from 40 to 45", 1, 0, 1.0, 9, 42, 0, {40.56108, 40.56108}},  // 42 - 42 x 3 x 0.01142
        {"variant 15 below 40", 1, 0, 1.0, 15, 30, 0, {28.287, 28.287}},
        {"variant 17 not shaped", 1, 0, 1.0, 17, 30, 0, {30, 30}},
        {"aloft: the windmill floor", 0, 250, 0.9, 9, 20, 25, {25, 25}},
        {"aloft: neither corrected nor shaped", 0, 250, 0.9, 9, 42, 10, {42, 42}},
        {"engine 2 fast on the ground: the windmill floor", 1, 120, 0.95, 17, 10, 12, {10 / 0.95, 12}},
        // Before the systems gauge's first update the factor is still 0: no division by it.
        {"no temperature factor yet", 1, 0, 0.0, 17, 60, 0, {60, 60}},
        {"no temperature factor yet, engine stopped", 1, 0, 0.0, 17, 0, 0, {0, 0}},
    };
    for (const SpoolCase& c : cases) {
        SCOPED_TRACE(c.what);
        set_air(c);
        jet::engines.windmill_n1 = c.windmill;
        for (int engine = 0; engine < kEngines; ++engine) {
            fake::set_var(kN1Var[engine], c.host);
            update(kN1[engine]);
            const double shown = c.shown[engine];
            EXPECT_NEAR(element(kN1[engine], jet::kSpoolNeedle), shown, 1e-9) << "engine " << engine + 1;
            // The units pointer is the shown value less its full tens: 63.158 gives 3.158.
            // Comparing it with the shown value and not the host's proves that it follows the
            // correction too.
            EXPECT_NEAR(element(kN1[engine], jet::kSpoolUnitsPointer), shown - 10 * std::floor(shown / 10),
                        1e-9);
        }
    }
}

TEST_F(EngineInstruments, N2IsShapedAndFlooredEverywhereAndCorrectedOnTheGround) {
    // Here the older variants lose 0.0127 for each percent below 64, at most 4 percent's worth: 60
    // x (1 - 4 x 0.0127) = 56.952 and 50 x 0.9492 = 47.46. Host 57 on the ground is 57 / 0.95 = 60
    // and so ends at 56.952 as well. A host value of 20 would be shaped to 18.984, so the floor of
    // 30 wins.
    const SpoolCase cases[] = {
        {"ground, theta 0.95", 1, 0, 0.95, 17, 60, 0, {60 / 0.95, 60 / 0.95}},
        {"ground above 100 kt: engine 2 not corrected", 1, 120, 0.95, 17, 60, 0, {60 / 0.95, 60}},
        {"variant 15 from 60 to 64", 1, 0, 1.0, 15, 60, 0, {56.952, 56.952}},
        {"corrected to 60, then shaped", 1, 0, 0.95, 15, 57, 0, {56.952, 56.952}},
        {"variant 9 below 60, aloft too", 0, 250, 1.0, 9, 50, 10, {47.46, 47.46}},
        {"the windmill floor over the shaped value", 0, 250, 1.0, 9, 20, 30, {30, 30}},
        {"variant 17 from 64", 0, 250, 1.0, 17, 70, 0, {70, 70}},
    };
    for (const SpoolCase& c : cases) {
        SCOPED_TRACE(c.what);
        set_air(c);
        jet::engines.windmill_n2 = c.windmill;
        for (int engine = 0; engine < kEngines; ++engine) {
            fake::set_var(kN2Var[engine], c.host);
            update(kN2[engine]);
            const double shown = c.shown[engine];
            EXPECT_NEAR(element(kN2[engine], jet::kSpoolNeedle), shown, 1e-9) << "engine " << engine + 1;
            EXPECT_NEAR(element(kN2[engine], jet::kSpoolUnitsPointer), shown - 10 * std::floor(shown / 10),
                        1e-9);
        }
        // The update also stores the shown N2 in the shared engine state. The oil pressure gauge
        // works from that value and not from the host's.
        EXPECT_NEAR(jet::engines.engine_1_n2_shown, c.shown[0], 1e-9);
        EXPECT_NEAR(jet::engines.engine_2_n2_shown, c.shown[1], 1e-9);
    }
}

TEST_F(EngineInstruments, DuringAStartTheNGaugesShowTheStartModel) {
    jet::air.on_ground = 1;
    jet::air.temperature_ratio_root = 0.95;
    fake::set_var(jet::HostVar::kEngine2N1Percent, 50);
    fake::set_var(jet::HostVar::kEngine2N2Percent, 50);
    // This flag alone switches the gauges from the host's values to the start model. The host's 50
    // percent stays set, so a gauge that ignored the flag would show 50 / 0.95, about 52.6.
    jet::engines.engine_2_starting = 1;
    jet::engines.engine_2_start_n1 = 12.5;
    jet::engines.start[1].engine_start_n2 = 27.25;
    jet::engines.start[0].engine_start_n2 = 40;  // engine 1's, not shown on engine 2
    update(kN1[1]);
    update(kN2[1]);
    // The model's value is shown as it is: dividing it by the factor of 0.95 would give 13.16.
    EXPECT_DOUBLE_EQ(element(kN1[1], jet::kSpoolNeedle), 12.5);
    EXPECT_DOUBLE_EQ(element(kN1[1], jet::kSpoolUnitsPointer), 2.5);
    EXPECT_DOUBLE_EQ(element(kN2[1], jet::kSpoolNeedle), 27.25);
    // The start value also goes into the shared N2, so the oil pressure rises during a start.
    EXPECT_DOUBLE_EQ(jet::engines.engine_2_n2_shown, 27.25);
    EXPECT_NEAR(element(kN2[1], jet::kSpoolUnitsPointer), 7.25, 1e-12);
}

TEST_F(EngineInstruments, NGaugesShowZeroWithoutTheirBus) {
    fake::set_var(jet::HostVar::kEngine1N1Percent, 35);
    fake::set_var(jet::HostVar::kEngine1N2Percent, 59);
    update(kN1[0]);
    update(kN2[0]);
    // Both gauges must show something first, or the zeros below would prove nothing.
    ASSERT_GT(element(kN1[0], jet::kSpoolNeedle), 0);
    ASSERT_GT(jet::engines.engine_1_n2_shown, 0);
    // N1 needs the lamp bus, N2 the standby bus.
    jet::electrical.lamp_bus_volts = 0;
    update(kN1[0]);
    update(kN2[0]);
    EXPECT_EQ(element(kN1[0], jet::kSpoolNeedle), 0);
    EXPECT_EQ(element(kN1[0], jet::kSpoolUnitsPointer), 0);
    // Losing the lamp bus does not touch N2, which runs from bus_4_volts.
    EXPECT_DOUBLE_EQ(element(kN2[0], jet::kSpoolNeedle), 59);
    jet::electrical.bus_4_volts = 0;
    update(kN2[0]);
    EXPECT_EQ(element(kN2[0], jet::kSpoolNeedle), 0);
    EXPECT_EQ(element(kN2[0], jet::kSpoolUnitsPointer), 0);
    // The stored N2 drops to zero with the needle, and whatever reads the shown N2 sees an engine
    // at rest.
    EXPECT_EQ(jet::engines.engine_1_n2_shown, 0);
}

// ---------------------------------------------------------------- fuel flow

struct FlowCase {
    uint8_t variant;
    double factor;
    int32_t metric;
    // Not 0 means burning, and only a burning engine gets the idle floor.
    uint16_t combustion;
    double host_pph;
    double shown;
};

TEST_F(EngineInstruments, FuelFlowTakesTheVariantsFactorAndIdleFloorAndTheMetricScale) {
    // The factor comes first, then the floor, then the metric scale. Variant 15 with 900 gives
    // 864, is lifted to 1200 and shows 1088.616 in metric. With 3000 it gives 2880, above the
    // floor. The floors are 1000 for variant 9, 1200 for 15 and 1250 for 17.
    const FlowCase cases[] = {
        {15, 0.96, 0, 1, 900, 1200}, {15, 0.96, 1, 1, 900, 1200 * 0.90718}, {15, 0.96, 0, 1, 3000, 2880},
        {9, 0.92, 0, 1, 500, 1000},  {17, 1.0, 0, 1, 1000, 1250},           {17, 1.0, 0, 1, 4000, 4000},
        {17, 1.0, 0, 0, 400, 400},  // not burning: no floor
        {17, 1.0, 1, 0, 0, 0},
    };
    for (const FlowCase& c : cases) {
        // The cast makes the variant print as a number; a uint8_t would go to the stream as a
        // character.
        SCOPED_TRACE(testing::Message() << "variant " << int(c.variant) << " host " << c.host_pph
                                        << " pph metric " << c.metric << " combustion " << c.combustion);
        jet::options.engine_variant = c.variant;
        jet::options.fuel_flow_factor = c.factor;
        jet::options.fuel_metric = c.metric;
        for (int engine = 0; engine < kEngines; ++engine) {
            fake::set_var(kFlowVar[engine], c.host_pph);
            combustion(engine, c.combustion);
            draw(kFlow[engine]);
            EXPECT_NEAR(element(kFlow[engine], jet::kFuelFlowNeedle), c.shown, 1e-9);
            // One draw sets both faces, so exactly one is visible. The cases switch the unit back
            // and forth, which shows that a face hidden once is shown again.
            EXPECT_EQ(hidden(kFlow[engine], jet::kFuelFlowPoundFace), c.metric != 0);
            EXPECT_EQ(hidden(kFlow[engine], jet::kFuelFlowKilogramFace), c.metric == 0);
        }
    }
}

TEST_F(EngineInstruments, FuelFlowShowsTheStartFlowWhileStartingAndZeroWithoutItsBus) {
    jet::engines.engine_1_starting = 1;
    // 640 lies below every idle floor in the table above and must still be shown: the start flow
    // replaces the host's flow and takes no floor. The metric scale does apply to it.
    jet::engines.start[0].start_fuel_flow = 640;
    fake::set_var(jet::HostVar::kEngine1FuelFlowPph, 2000);
    draw(kFlow[0]);
    EXPECT_DOUBLE_EQ(element(kFlow[0], jet::kFuelFlowNeedle), 640);
    jet::options.fuel_metric = 1;
    draw(kFlow[0]);
    EXPECT_NEAR(element(kFlow[0], jet::kFuelFlowNeedle), 640 * 0.90718, 1e-9);

    // Engine 1 on DC bus 1, engine 2 on DC bus 2.
    jet::options.fuel_metric = 0;
    fake::set_var(jet::HostVar::kEngine2FuelFlowPph, 2000);
    combustion(1, 1);
    jet::electrical.bus_3_volts = 0;
    draw(kFlow[0]);
    draw(kFlow[1]);
    // With only bus_3_volts gone engine 2 keeps its 2000, so each flow gauge depends on its own
    // bus.
    EXPECT_EQ(element(kFlow[0], jet::kFuelFlowNeedle), 0);
    EXPECT_DOUBLE_EQ(element(kFlow[1], jet::kFuelFlowNeedle), 2000);
    jet::electrical.bus_3_volts = 28;
    jet::electrical.bus_5_volts = 0;
    draw(kFlow[1]);
    EXPECT_EQ(element(kFlow[1], jet::kFuelFlowNeedle), 0);
}

// ---------------------------------------------------------------- EGT

struct EgtCase {
    double epr;
    double air_c;  // total air temperature
    double altitude_ft;
    double egt;  // base 495 + 2.6 per degree C (3 per degree below 0), then EPR and height
};

TEST_F(EngineInstruments, ABurningEngineShowsTheEgtOfItsEprTemperatureAndHeight) {
    // At EPR 2.0 nothing is added for pressure: 495 + 2.6 x 15 = 534, and at -20 C 495 - 3 x 20 =
    // 435. EPR 2.2 adds 56 and EPR 1.5 takes off 100. Height adds nothing at 20000 ft and 19.1 at
    // 30000 ft. The last case falls below 200 and is held there.
    const EgtCase cases[] = {
        {2.0, 15, 0, 534},       {2.2, 15, 0, 590},     {1.5, 15, 0, 434},  {2.0, -20, 0, 435},
        {2.0, 15, 30000, 553.1}, {2.0, 15, 20000, 534}, {1.0, -40, 0, 200},  // never below 200
    };
    // This spread belongs to engine 2's needle alone. The stored temperature of engine 2 stays
    // without it, so 534 is stored and 550.02 is shown.
    jet::startup.random_scale_b = 1.03;
    for (const EgtCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "EPR " << c.epr << " at " << c.air_c << " C, " << c.altitude_ft << " ft");
        fake::set_var(jet::HostVar::kTotalAirTemperature256thCelsius, raw_temperature(c.air_c));
        fake::set_var(jet::HostVar::kAltitudeFeet, c.altitude_ft);
        jet::engines.epr_1_actual = jet::engines.epr_2_actual = c.epr;
        // Both engines have to burn, or the draw would cool the stored temperature and not work it
        // out from the EPR.
        combustion(0, 1);
        combustion(1, 1);
        draw(kEgt[0]);
        draw(kEgt[1]);
        EXPECT_NEAR(jet::engines.engine_1_egt, c.egt, 1e-9);
        EXPECT_NEAR(jet::engines.engine_2_egt, c.egt, 1e-9);
        EXPECT_NEAR(element(kEgt[0], jet::kSingleNeedle), c.egt, 1e-9);
        EXPECT_NEAR(element(kEgt[1], jet::kSingleNeedle), c.egt * 1.03, 1e-9) << "engine 2's spread";
    }
}

// Above 240 a draw takes off a fixed 0.11111; from there on it takes 1/10800 of the difference to
// the outside air. The combustion flag is left at its reset value, which stands for a stopped
// engine.
TEST_F(EngineInstruments, AStoppedEngineCoolsFastTo240ThenSlowlyTowardsTheAirAroundIt) {
    fake::set_var(jet::HostVar::kTotalAirTemperature256thCelsius, raw_temperature(15));
    jet::engines.engine_1_egt = 300;
    draw(kEgt[0]);
    EXPECT_NEAR(jet::engines.engine_1_egt, 299.88889, 1e-9);
    // 300 - 541 x 0.11111 is the first value at or below 240.
    for (int i = 1; i < 540; ++i) draw(kEgt[0]);
    EXPECT_NEAR(jet::engines.engine_1_egt, 300 - 540 * 0.11111, 1e-7);
    draw(kEgt[0]);
    const double at_240 = 300 - 541 * 0.11111;
    EXPECT_NEAR(jet::engines.engine_1_egt, at_240, 1e-7);
    // From 239.88949 the slow rule takes off (239.88949 - 15) / 10800, about 0.0208, far less than
    // a fast step.
    draw(kEgt[0]);
    EXPECT_NEAR(jet::engines.engine_1_egt, at_240 - (at_240 - 15) / 10800, 1e-7);
}

TEST_F(EngineInstruments, AStoppedEngineSettlesAtTheAirTemperatureNotAtZero) {
    // From 20 C at 15 C outside the approach is 1/10800 of the difference a draw: after 10800
    // draws 15 + 5 (1 - 1/10800)^10800, close to 15 + 5 / e.
    fake::set_var(jet::HostVar::kTotalAirTemperature256thCelsius, raw_temperature(15));
    jet::engines.engine_2_egt = 20;
    for (int i = 0; i < 10800; ++i) draw(kEgt[1]);
    EXPECT_NEAR(jet::engines.engine_2_egt, 15 + 5 * std::pow(1 - 1 / 10800.0, 10800), 1e-6);
    // Long enough for the remaining difference to shrink below the tolerance. The value may come
    // as near to 15 as it likes but must not fall below it.
    for (int i = 0; i < 200000; ++i) draw(kEgt[1]);
    EXPECT_GE(jet::engines.engine_2_egt, 15);
    EXPECT_NEAR(jet::engines.engine_2_egt, 15, 1e-6);
    // An engine colder than the air takes the air's temperature.
    jet::engines.engine_2_egt = 5;
    // There is no slow warming: a single draw goes from 5 straight to 15.
    draw(kEgt[1]);
    EXPECT_DOUBLE_EQ(jet::engines.engine_2_egt, 15);
}

TEST_F(EngineInstruments, TheEgtShowsTheStartModelWhileStartingWithinItsScaleAndZeroWithoutItsBus) {
    combustion(0, 1);
    jet::engines.epr_1_actual = 2.0;
    fake::set_var(jet::HostVar::kTotalAirTemperature256thCelsius, raw_temperature(15));
    // The engine also burns at EPR 2.0, which alone would give 534, so the start temperature must
    // win over the burning rule.
    jet::engines.engine_1_starting = 1;
    jet::engines.start[0].start_egt = 412.5;
    draw(kEgt[0]);
    EXPECT_DOUBLE_EQ(jet::engines.engine_1_egt, 412.5);
    // Start temperatures are held between 0 and 850: 900 is stored as 850 and -30 as 0.
    jet::engines.start[0].start_egt = 900;
    draw(kEgt[0]);
    EXPECT_DOUBLE_EQ(jet::engines.engine_1_egt, 850);
    jet::engines.start[0].start_egt = -30;
    draw(kEgt[0]);
    EXPECT_DOUBLE_EQ(jet::engines.engine_1_egt, 0);

    jet::engines.engine_1_starting = 0;
    // Without its bus the needle goes to zero, but the temperature itself goes on being worked out
    // and stored.
    jet::electrical.bus_4_volts = 0;
    draw(kEgt[0]);
    EXPECT_DOUBLE_EQ(jet::engines.engine_1_egt, 534) << "the start model still reads it";
    EXPECT_EQ(element(kEgt[0], jet::kSingleNeedle), 0);
}

// ---------------------------------------------------------------- oil

TEST_F(EngineInstruments, OilPressureFollowsTheShownN2ByHalfAPsiACall) {
    // Sets the shown N2 directly, without running the N2 gauge. The pressure needle starts at 0
    // and moves by half a psi each time its callback is called.
    jet::engines.engine_1_n2_shown = 60;
    // 60 x 0.7625 = 45.75, capped at 45, then 0.1 a percent above 59: 45.1.
    for (int call = 1; call <= 90; ++call)
        ASSERT_NEAR(element(kOilPressure[0], jet::kSingleNeedle), 0.5 * call, 1e-9) << "call " << call;
    // Ninety steps of 0.5 reach 45.0. The next would overshoot, so the needle stops on 45.1
    // exactly and stays there on the call after it.
    EXPECT_NEAR(element(kOilPressure[0], jet::kSingleNeedle), 45.1, 1e-9);
    EXPECT_NEAR(element(kOilPressure[0], jet::kSingleNeedle), 45.1, 1e-9);
}

struct OilPressureCase {
    double n2;
    double spread;  // engine 1's
    double oil_c;
    double pressure[kEngines];
};

TEST_F(EngineInstruments, OilPressureTargetsOfBothEngines) {
    // The order is N2 x 0.7625, spread, cap, rise above 59, then cold oil. At N2 70 that is
    // 53.375, capped to 45 or 47, plus 0.1 x 11. At N2 60 and -30 C engine 1 is capped at 45 and
    // gives 45.1 x 2 = 90.2, while engine 2 keeps 45.75 under its higher cap and gives 45.85 x 2 =
    // 91.7.
    const OilPressureCase cases[] = {
        {40, 1.0, 50, {30.5, 30.5}},    {40, 1.1, 50, {33.55, 30.5}},  // the spread is engine 1's
        {70, 1.0, 50, {46.1, 48.1}},                                   // caps 45 and 47, plus 1.1
        {70, 1.15, 50, {46.1, 48.1}},                                  // the spread goes before the cap
        {40, 1.0, -15, {45.75, 45.75}},                                // cold oil: x 1.5
        {60, 1.0, -30, {90.2, 91.7}},                                  // x 2 after the rise
        {0, 1.0, -30, {0, 0}},
    };
    for (const OilPressureCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "N2 " << c.n2 << " spread " << c.spread << " oil " << c.oil_c);
        // Sets the needles back to 0 so that no case starts from the pressure of the one before.
        jet::engine_instruments = {};
        jet::startup.random_scale_a = c.spread;
        jet::engines.engine_1_n2_shown = jet::engines.engine_2_n2_shown = c.n2;
        jet::engines.engine_1_oil_temperature = jet::engines.engine_2_oil_temperature = c.oil_c;
        for (int engine = 0; engine < kEngines; ++engine) {
            double shown = 0;
            // 400 steps of 0.5 could cover 200 psi, and the highest target is 91.7, so the needle
            // has settled by then.
            for (int call = 0; call < 400; ++call) shown = element(kOilPressure[engine], jet::kSingleNeedle);
            EXPECT_NEAR(shown, c.pressure[engine], 1e-9) << "engine " << engine + 1;
        }
    }
}

TEST_F(EngineInstruments, OilPressureAndTemperatureFreezeWithoutTheirInstrumentBus) {
    jet::engines.engine_2_n2_shown = 60;
    jet::engines.engine_2_oil_temperature = 71;
    // Ten reads made only for their effect: they bring the pressure needle to 5.0 on its way up.
    for (int call = 0; call < 10; ++call) element(kOilPressure[1], jet::kSingleNeedle);
    EXPECT_DOUBLE_EQ(element(kOilTemperature[1], jet::kSingleNeedle), 71);
    jet::electrical.instrument_bus_2_volts = 0;
    jet::engines.engine_2_oil_temperature = 80;
    // Without power the needle stays where it is, neither falling to zero nor moving on towards
    // its target. Reading twice shows that the calls no longer step it.
    EXPECT_DOUBLE_EQ(element(kOilPressure[1], jet::kSingleNeedle), 5.0);
    EXPECT_DOUBLE_EQ(element(kOilPressure[1], jet::kSingleNeedle), 5.0);
    EXPECT_DOUBLE_EQ(element(kOilTemperature[1], jet::kSingleNeedle), 71);
    // Engine 1's gauges are on the other bus.
    jet::engines.engine_1_oil_temperature = 64;
    EXPECT_DOUBLE_EQ(element(kOilTemperature[0], jet::kSingleNeedle), 64);
    jet::electrical.instrument_bus_2_volts = 28;
    // When power returns, the pressure goes on from 5.0 by one step, while the temperature goes to
    // its present value at once.
    EXPECT_DOUBLE_EQ(element(kOilPressure[1], jet::kSingleNeedle), 5.5);
    EXPECT_DOUBLE_EQ(element(kOilTemperature[1], jet::kSingleNeedle), 80);
}

TEST_F(EngineInstruments, OilQuantityStartsByTheEngineAndMovesOneUnitOnFourUpdatesOfEach41) {
    fake::set_var(jet::HostVar::kEngine1N2Percent, 0);
    fake::set_var(jet::HostVar::kEngine2N2Percent, 59);
    // The first pre-draw reads N2 and sets the starting quantity: 360 for a stopped engine, 330
    // for one at 59 percent.
    draw(kOilQuantity[0]);
    draw(kOilQuantity[1]);
    EXPECT_DOUBLE_EQ(element(kOilQuantity[0], jet::kSingleNeedle), 360);
    EXPECT_DOUBLE_EQ(element(kOilQuantity[1], jet::kSingleNeedle), 330);

    // Engine 1 spools up, engine 2 stops: 310 and 370 the targets. Over one cycle of the counter,
    // with the host drawing each needle twice an update, each moves four units.
    fake::set_var(jet::HostVar::kEngine1N2Percent, 25);
    fake::set_var(jet::HostVar::kEngine2N2Percent, 0);
    // After its first pre-draw the quantity gauge no longer refreshes N2 itself, so the test does
    // it. Otherwise the needle callbacks would go on seeing the old engine speed.
    jet::refresh_host_value(jet::HostVar::kEngine1N2Percent);
    jet::refresh_host_value(jet::HostVar::kEngine2N2Percent);
    std::vector<int> moved_at;
    double last = 360;
    for (uint8_t counter = 0; counter <= 40; ++counter) {
        jet::clocks.oil_step_counter = counter;
        draw(kOilQuantity[0]);
        draw(kOilQuantity[1]);
        // Several reads at the same counter value may move the needle only once, or its speed
        // would depend on how often the host draws.
        for (int twice = 0; twice < 2; ++twice) {
            element(kOilQuantity[0], jet::kSingleNeedle);
            element(kOilQuantity[1], jet::kSingleNeedle);
        }
        const double now = element(kOilQuantity[0], jet::kSingleNeedle);
        if (now != last) moved_at.push_back(counter);
        last = now;
    }
    // Four moves of one unit in a cycle of 41 counter values, so 360 falls to 356 and 330 rises to
    // 334.
    EXPECT_EQ(moved_at, (std::vector<int>{9, 19, 29, 39}));
    EXPECT_DOUBLE_EQ(element(kOilQuantity[0], jet::kSingleNeedle), 356);
    EXPECT_DOUBLE_EQ(element(kOilQuantity[1], jet::kSingleNeedle), 334);
}

TEST_F(EngineInstruments, OilQuantityHoldsWithoutItsBusOrWhileTheCounterStands) {
    fake::set_var(jet::HostVar::kEngine1N2Percent, 0);
    draw(kOilQuantity[0]);
    fake::set_var(jet::HostVar::kEngine1N2Percent, 25);
    jet::refresh_host_value(jet::HostVar::kEngine1N2Percent);
    // A counter that stands at 9 (no systems gauge running) moves the needle once.
    jet::clocks.oil_step_counter = 9;
    // Twenty reads with the counter at 9 give one step, from 360 to 359.
    for (int call = 0; call < 20; ++call) element(kOilQuantity[0], jet::kSingleNeedle);
    EXPECT_DOUBLE_EQ(element(kOilQuantity[0], jet::kSingleNeedle), 359);
    jet::electrical.instrument_bus_1_volts = 0;
    // Passes 19, 29 and 39, at each of which a powered needle would move, so 359 afterwards shows
    // that the lost bus holds it.
    for (uint8_t counter = 10; counter <= 40; ++counter) {
        jet::clocks.oil_step_counter = counter;
        element(kOilQuantity[0], jet::kSingleNeedle);
    }
    EXPECT_DOUBLE_EQ(element(kOilQuantity[0], jet::kSingleNeedle), 359);
    // The quantity is set at the first pre-draw only.
    fake::set_var(jet::HostVar::kEngine1N2Percent, 0);
    // Engine 1 stands still again, which on a first pre-draw would set 360. The stored 359 has to
    // survive.
    draw(kOilQuantity[0]);
    EXPECT_DOUBLE_EQ(jet::engine_instruments.oil_quantity_shown[0], 359);
}

// ---------------------------------------------------------------- what each gauge asks the host

struct RefreshCase {
    gauge::GaugeHeader* gauge;
    int32_t service;
    // Compared as a sequence, so the order of the refreshes counts as well as which ones are made.
    std::vector<int32_t> tokens;
};

TEST_F(EngineInstruments, EachGaugeRefreshesItsOwnHostVariables) {
    // The rows run in order on one state: oil quantity of engine 1 appears twice, and its second
    // row expects nothing because the first has already set the quantity. The last two rows send a
    // service at which the gauge asks for nothing.
    const RefreshCase cases[] = {
        {kN1[0], gauge::kPreUpdate, {624}},
        {kN1[1], gauge::kPreUpdate, {643}},
        {kN2[0], gauge::kPreUpdate, {625}},
        {kN2[1], gauge::kPreUpdate, {644}},
        {kFlow[0], gauge::kPreDraw, {638}},
        {kFlow[1], gauge::kPreDraw, {657}},
        {kEgt[0], gauge::kPreDraw, {350, 74}},
        {kEgt[1], gauge::kPreDraw, {350, 74, 644}},
        {kOilPressure[0], gauge::kPreDraw, {10, 562}},
        {kOilPressure[1], gauge::kPreDraw, {10, 572}},
        {kOilQuantity[0], gauge::kPreDraw, {10, 625}},
        {kOilQuantity[1], gauge::kPreDraw, {10, 644}},
        {kOilQuantity[0], gauge::kPreDraw, {}},  // the first pre-draw only
        {kOilTemperature[0], gauge::kPreDraw, {10}},
        {kOilTemperature[1], gauge::kPreDraw, {10}},
        {kEgt[0], gauge::kPreUpdate, {}},
        {kN1[0], gauge::kPreDraw, {}},
    };
    for (const RefreshCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gauge->name << " service " << c.service);
        // The panel adds each look-up to this list, so without clearing it a case would also see
        // the tokens of those before it.
        fake::panel().lookups.clear();
        call(c.gauge, c.service);
        EXPECT_EQ(fake::panel().lookups, c.tokens);
    }
}

}  // namespace

// The performance data computer `pdcs`: an invisible gauge whose pre-draw works out the EPR limit of
// the page its control display unit shows (takeoff, climb and engine-out, cruise, go-around, hold)
// from the engine variant's tables, the speed target, the V REF speeds and the temperature page, and
// walks the speed bug and both EPR reference bugs towards their targets.
//
// Reads: pdcs.pdcs_state (mode 62, pages 63 and 75, engaged flags 64..74, drive flags 54, 58, 61) and
// the entry fields, options.engine_variant and fuel_metric, electrical.panel_power_1_volts / _2_volts,
// air (pressure_altitude_ft, altitude_ft, total_air_temperature, outside_air_temperature,
// indicated_airspeed_raw, gross_weight_klb), mirrors.fsuipc_in_35a0 and gross_weight_lb, host
// variables 74, and on the temperature page 341, 350, 800 and 64.
// Writes: pdcs.pdcs_state 51..61, 64..74 (cleared at power loss), 76, 79, the entry fields' initial
// texts and values, pdcs_results and pdcs_pass.
#pragma once

#include <array>
#include <cstdint>

#include "aircraft/autoflight/pdcs_tables.h"
#include "host/gauge.h"

namespace jet {

// Words of pdcs.pdcs_state.
enum PdcsWord : int {
    kPdcsStandbySeen = 51,
    kPdcsSpeedBug = 52,
    kPdcsSpeedTarget = 53,
    kPdcsSpeedDrive = 54,
    kPdcsMachAsKnots = 55,
    kPdcsEpr1Bug = 56,
    kPdcsEpr1Target = 57,
    kPdcsEpr1Drive = 58,
    kPdcsEpr2Bug = 59,
    kPdcsEpr2Target = 60,
    kPdcsEpr2Drive = 61,
    kPdcsMode = 62,
    kPdcsActivePage = 63,
    kPdcsSelfTestDone = 64,
    kPdcsTakeoffFullEngaged = 66,
    kPdcsTakeoffReducedEngaged = 67,
    kPdcsClimbEngaged = 68,
    kPdcsCruiseEngaged = 69,
    kPdcsHoldEngaged = 72,
    kPdcsEngineOutEngaged = 73,
    kPdcsGoAroundEngaged = 74,
    kPdcsShownPage = 75,
    kPdcsWeightsInKilograms = 76,
    kPdcsCursorLine = 77,  // 2..6 on the entry pages
    kPdcsTypedLine = 78,   // the line being typed, 0 none
    kPdcsBlinkCounter = 79,
};
// The engaged flags a power loss clears.
constexpr int kPdcsFirstEngagedWord = 64;
constexpr int kPdcsLastEngagedWord = 74;

// Positions of the mode selector (word 62).
enum PdcsMode : int32_t {
    kPdcsStandby = 0,
    kPdcsTakeoff = 1,
    kPdcsClimb = 2,
    kPdcsCruise = 3,
    kPdcsDescent = 4,
    kPdcsHold = 5,
    kPdcsEngineOut = 6,
    kPdcsGoAround = 7,
};

// Pages of the control display unit that the computation acts on.
enum PdcsPage : int32_t {
    kPdcsSelfTestPage = 2,
    kPdcsFullPage = 3,
    kPdcsReducedPage = 6,
    kPdcsEconClimbPage = 9,
    kPdcsRateClimbPage = 10,
    kPdcsManualClimbPage = 11,
    kPdcsEconCruisePage = 13,
    kPdcsLrcCruisePage = 14,
    kPdcsManualCruisePage = 15,
    kPdcsHoldPage = 18,
    kPdcsLimitPage = 22,
    kPdcsTemperaturePage = 52,
};

// Climb limits of the ECON and RATE climb pages: knots and Mach x 1000.
constexpr uint16_t kEconClimbKnots = 280;
constexpr uint16_t kEconClimbMach = 700;
constexpr uint16_t kRateClimbKnots = 300;
constexpr uint16_t kRateClimbMach = 720;

// A result's text for the display unit: "%4.2f" of the EPR, never more than four characters.
constexpr int kPdcsResultChars = 4;
using PdcsResultText = std::array<char, kPdcsResultChars + 1>;
constexpr PdcsResultText kPdcsBlankText = {' ', ' ', ' ', ' ', '\0'};
void format_result_text(PdcsResultText& text, double epr);
// A result not worked out yet.
constexpr double kPdcsNotComputed = -999.0;

// The computation's results, kept between passes for the display unit; each is recomputed only
// while its page or mode is shown.
struct PdcsResults {
    // Takeoff FULL of engines 1 and 2; the go-around limit is written here too.
    double takeoff_epr_full[2] = {kPdcsNotComputed, kPdcsNotComputed};
    PdcsResultText takeoff_epr_full_text[2] = {kPdcsBlankText, kPdcsBlankText};
    double takeoff_epr_reduced[2] = {kPdcsNotComputed, kPdcsNotComputed};
    PdcsResultText takeoff_epr_reduced_text[2] = {kPdcsBlankText, kPdcsBlankText};
    double climb_epr = kPdcsNotComputed;  // climb and engine-out
    PdcsResultText climb_epr_text = kPdcsBlankText;
    int32_t cruise_epr = static_cast<int32_t>(kPdcsNotComputed);  // EPR x 100
    PdcsResultText cruise_epr_text = kPdcsBlankText;
    int32_t hold_epr = static_cast<int32_t>(kPdcsNotComputed);  // EPR x 100
    PdcsResultText hold_epr_text = kPdcsBlankText;

    double mach_airspeed_ratio = 0.0;  // Mach per knot of indicated airspeed
    double mach_target = 0.0;          // the Mach target of the active climb or cruise page
    int32_t v_ref_40 = 0;              // knots
    int32_t v_ref_30 = 0;
    int32_t v_ref_15 = 0;

    // the temperature page
    int32_t isa_deviation = 0;  // degrees C
    int32_t tat_c = 0;
    int32_t sat_c = 0;
    int32_t sat_f = 0;
    int32_t tas_kt = 0;  // at most 999
};
extern PdcsResults pdcs_results;

// The pass's own working values.
constexpr int kPdcsTickCount = 10;  // ticks 0..9; the pass counter's 10 raises none
constexpr int32_t kPdcsPassCounterTop = 10;
constexpr int kPdcsNoTick = -1;
struct PdcsPassState {
    uint8_t pdcs_defaults_set = 0;         // the first pass has set the defaults
    int32_t pdcs_pass_counter = 0;         // 0..10
    int pdcs_tick = kPdcsNoTick;           // this pass's tick
    uint8_t speed_sweep_down = 1;          // self-test sweep directions
    uint8_t epr_sweep_up[2] = {1, 1};      // words 57 and 60
    double takeoff_temperature = 0.0;      // the OAT entry of the takeoff page last shown, degrees C
    double clamped_temperature = 0.0;      // degrees C, as the last table lookup used it
    double clamped_altitude_ft = 0.0;      // as the last table lookup used it
    PdcsBracket last_bracket = {};         // the last bracket or direct-row lookup
    PdcsWeightCell last_weight_cell = {};  // the last cruise or hold cell
};
extern PdcsPassState pdcs_pass;

// The whole pre-draw pass.
void pdcs_pre_draw();

// Steps of the pass, in its order; pdcs_pre_draw runs them all.
void pdcs_first_pass_defaults();
void pdcs_power_step();
void pdcs_tick_step();
void pdcs_self_test_sweep();
void pdcs_takeoff_step();
void pdcs_climb_step();
void pdcs_cruise_step();
void pdcs_go_around_step();
void pdcs_hold_step();
void pdcs_temperature_page_step();
void pdcs_speed_target_step();
void pdcs_bug_movement();

// One bug's step towards its target: 3 per pass, onto the target from closer. An EPR bug stays
// inside 100..280 while it moves.
int32_t pdcs_speed_bug_step(int32_t bug, int32_t target);
int32_t pdcs_epr_bug_step(int32_t bug, int32_t target);

extern gauge::GaugeHeader pdcs_gauge;

}  // namespace jet

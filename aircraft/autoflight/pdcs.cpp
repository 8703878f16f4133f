// The performance computer's gauge and the first part of its pre-draw pass: defaults, power, the
// pass's ticks, the self-test sweep and the EPR limits of each mode (the speed target, bug movement
// and temperature page follow in pdcs_targets.cpp).
#include "aircraft/autoflight/pdcs.h"

#include <algorithm>
#include <cstdio>

#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/convert.h"
#include "aircraft/core/host_link.h"

namespace jet {

// Each pre-draw runs one pass that turns the entered temperatures, the air data and the selected
// mode and page into EPR limits. The limits go to `pdcs_results` as numbers and display text, and,
// when the matching page is engaged, into the target words of `pdcs_state`, which the bug movement
// at the end of the pass follows. The steps talk to each other only through these words and
// `pdcs_pass`, so their order in `pdcs_pre_draw` matters: a later step overwrites the targets of
// an earlier one. The engine variant chooses the tables, and the -9 uses simpler tables corrected
// by altitude rules.
PdcsResults pdcs_results;
PdcsPassState pdcs_pass;

namespace {

constexpr int32_t kSpeedBugStart = 440;   // knots: the speed bug's first target and the sweep's top
constexpr int32_t kEprUnity = 100;        // EPR 1.00 x 100
constexpr int32_t kSweepSpeedTurn = 111;  // the speed sweep turns up below this
constexpr int32_t kSweepEprTurn = 259;    // the EPR sweep turns down above this

constexpr int kEngines = 2;
constexpr int kEprTargetWords[kEngines] = {kPdcsEpr1Target, kPdcsEpr2Target};

std::array<int32_t, kPdcsWords>& words() {
    return pdcs.pdcs_state;
}

bool engaged(int word) {
    return words()[word] != 0;
}

template <int N, class Value, size_t M>
void set_entry(PdcsEntry<N, Value>& entry, const char (&text)[M], Value value) {
    static_assert(M == N + 1, "an entry's initial text fills its field");
    std::copy(text, text + M, entry.text);
    entry.value = value;
}

// EPR x 100 of a result as the targets take it.
int32_t hundredths(double epr) {
    return trunc_i32(epr * 100.0 + 0.5);
}

// One computed limit serves both engines; the pair exists because the results and texts are stored
// for each engine.
void set_both(double (&result)[kEngines], PdcsResultText (&text)[kEngines], double epr) {
    for (int e = 0; e < kEngines; ++e) {
        result[e] = epr;
        format_result_text(text[e], epr);
    }
}

void set_targets(int32_t engine_1, int32_t engine_2) {
    words()[kPdcsEpr1Target] = engine_1;
    words()[kPdcsEpr2Target] = engine_2;
}

enum class Variant { Jt8d17, Jt8d15, Jt8d9 };

Variant variant() {
    switch (options.engine_variant) {
        case 9:
            return Variant::Jt8d9;
        case 15:
            return Variant::Jt8d15;
        // A value other than 9 or 15 selects the -17 tables.
        default:
            return Variant::Jt8d17;
    }
}

// Keeps the clamped inputs and the bracket of the last lookup among the pass's working values.
double remember(double temperature, double altitude_ft, const PdcsBracket& bracket) {
    pdcs_pass.clamped_temperature = temperature;
    pdcs_pass.clamped_altitude_ft = altitude_ft;
    pdcs_pass.last_bracket = bracket;
    return bracket.value;
}

// Inputs beyond the table are held at its ends, so 60 degrees is looked up as 53.9. The altitude
// ceiling is a parameter because the tables differ: 9999 ft for takeoff, 11999 or 3849 ft for
// go-around.
template <size_t Rows, size_t Cols>
double bracket_epr(const PdcsGrid<Rows, Cols>& table, double temperature, double max_altitude_ft) {
    const double t = std::clamp(temperature, -54.0, 53.9);
    const double a = std::clamp(air.pressure_altitude_ft, -999.0, max_altitude_ft);
    return remember(t, a, bracket_lookup(table, t, a));
}

// ---------------------------------------------------------------- takeoff
double takeoff_epr(double temperature) {
    switch (variant()) {
        case Variant::Jt8d17:
            return bracket_epr(kTakeoff17, temperature, 9999.0);
        case Variant::Jt8d15:
            return bracket_epr(kTakeoff15, temperature, 9999.0);
        case Variant::Jt8d9:
            break;
    }
    // The -9 table depends on temperature alone, so the altitude is not clamped here and comes in
    // through the rules afterwards.
    const double t = std::clamp(temperature, -40.0, 49.9);
    const double pair = remember(t, air.pressure_altitude_ft, pair_lookup(kTakeoff9, t));
    return apply_altitude_rules(kTakeoff9Rules, pair, air.pressure_altitude_ft);
}

// ---------------------------------------------------------------- climb and engine-out
double climb_epr(bool engine_out) {
    const double t = std::clamp(air.total_air_temperature, -35.0, 49.9);
    const double p = air.pressure_altitude_ft;
    switch (variant()) {
        case Variant::Jt8d17: {
            const double a = std::clamp(p, 0.0, 36999.0);
            return remember(t, a, direct_grid_lookup(kClimb17, t, a));
        }
        case Variant::Jt8d15: {
            const double a = std::clamp(p, 0.0, 36999.0);
            return remember(t, a, direct_grid_lookup(kClimb15, t, a));
        }
        case Variant::Jt8d9:
            break;
    }
    const double a = std::clamp(p, -1000.0, 36999.0);
    // Order matters from here: table value, rules at the clamped altitude, engine-out addition,
    // then the rules again at the altitude as measured. The addition is therefore subject to the
    // last pass of the rules.
    double epr = remember(t, a, direct_pair_lookup(kClimb9, t, kClimbRowOffset));
    epr = apply_altitude_rules(kClimb9Rules, epr, a);
    if (engine_out) epr += engine_out9_addition(t, a);
    return apply_altitude_rules(kClimb9Rules, epr, p);
}

// ---------------------------------------------------------------- go-around
double go_around_epr() {
    const double temperature = air.outside_air_temperature;
    switch (variant()) {
        case Variant::Jt8d17:
            return bracket_epr(kGoAround17, temperature, 11999.0);
        case Variant::Jt8d15:
            return bracket_epr(kGoAround15, temperature, 3849.0);
        case Variant::Jt8d9:
            break;
    }
    const double t = std::clamp(temperature, -49.9, 49.9);
    const double epr =
        remember(t, air.pressure_altitude_ft, direct_pair_lookup(kGoAround9, t, kGoAroundRowOffset));
    return apply_altitude_rules(kGoAround9Rules, epr, air.pressure_altitude_ft);
}

// ---------------------------------------------------------------- cruise
constexpr int32_t kMachBandAboveFt = 23000;

// The speed value of the cruise page shown; false on a page without one.
bool cruise_speed_value(bool mach, int32_t& z) {
    const PdcsState& s = pdcs;
    switch (words()[kPdcsShownPage]) {
        case kPdcsEconCruisePage:
            z = mach ? 740 : 320;
            return true;
        case kPdcsLrcCruisePage:
            z = mach ? 720 : 300;
            return true;
        case kPdcsManualCruisePage:
            z = mach ? std::clamp(s.cruise_manual_mach.value, 700, 780)
                     : std::clamp(s.cruise_manual_ias.value, 260, 340);
            return true;
        default:
            return false;
    }
}

}  // namespace

void format_result_text(PdcsResultText& text, double epr) {
    // "%4.2f" writes four characters for 0.00 .. 9.99; anything else is shown at those ends.
    const double shown = std::clamp(epr, 0.0, 9.99);
    if (std::snprintf(text.data(), text.size(), "%4.2f", shown) < 0) text = kPdcsBlankText;
}

void pdcs_first_pass_defaults() {
    auto& w = words();
    w[kPdcsEpr1Drive] = w[kPdcsEpr2Drive] = w[kPdcsSpeedDrive] = 1;
    // Targets and bugs start equal, so no bug moves until a step sets a new target.
    w[kPdcsSpeedTarget] = w[kPdcsSpeedBug] = kSpeedBugStart;
    w[kPdcsEpr1Target] = w[kPdcsEpr1Bug] = w[kPdcsEpr2Target] = w[kPdcsEpr2Bug] = kEprUnity;
    w[kPdcsWeightsInKilograms] = options.fuel_metric != 0 ? 1 : 0;

    PdcsState& s = pdcs;
    set_entry(s.takeoff_oat_c, "???", kPdcsNotEntered);
    set_entry(s.takeoff_oat_f, "???", kPdcsNotEntered);
    set_entry(s.reduced_oat_c, "???", kPdcsNotEntered);
    set_entry(s.reduced_oat_f, "???", kPdcsNotEntered);
    set_entry(s.d_elev, "????", kPdcsNotEntered);
    set_entry(s.res_alt, "???", static_cast<double>(kPdcsNotEntered));
    set_entry(s.zfw, "????", static_cast<double>(kPdcsNotEntered));
    set_entry(s.index, "30", 30);
    set_entry(s.below_fl, "100", 100);
    set_entry(s.max_ias, "250", 250);
    set_entry(s.climb_manual_ias, "280", 280);
    set_entry(s.climb_manual_mach, "700", 700);
    set_entry(s.cruise_manual_ias, "320", 320);
    set_entry(s.cruise_manual_mach, "740", 740);
    set_entry(s.wind, "   0", 0);

    // Both takeoff flags start engaged, but neither gives a limit until its temperature is
    // entered; until then the takeoff step leaves the EPR targets alone. If both are entered, FULL
    // is preferred.
    w[kPdcsTakeoffFullEngaged] = w[kPdcsTakeoffReducedEngaged] = 1;
    // Set last, this keeps later passes from overwriting the crew's entries.
    pdcs_pass.pdcs_defaults_set = 1;
}

namespace {

void reset_sweep() {
    pdcs_pass.speed_sweep_down = 1;
    pdcs_pass.epr_sweep_up[0] = pdcs_pass.epr_sweep_up[1] = 1;
}

}  // namespace

// Either supply is enough for power. With power the blink counter runs 0..10 and starts again, a
// cycle of 11 passes. Without power the engaged words and the self-test word 64 are cleared, and
// the sweep is set back to its starting directions; entries, results and targets are kept.
void pdcs_power_step() {
    auto& w = words();
    if (electrical.panel_power_1_volts != 0 || electrical.panel_power_2_volts != 0) {
        w[kPdcsBlinkCounter] = w[kPdcsBlinkCounter] >= 10 ? 0 : w[kPdcsBlinkCounter] + 1;
        if (w[kPdcsMode] == kPdcsStandby && w[kPdcsShownPage] == kPdcsSelfTestPage &&
            w[kPdcsStandbySeen] == 0)
            w[kPdcsStandbySeen] = 1;
        return;
    }
    w[kPdcsStandbySeen] = 0;
    for (int word = kPdcsFirstEngagedWord; word <= kPdcsLastEngagedWord; ++word) w[word] = 0;
    reset_sweep();
}

// The counter takes 11 values but gives 10 ticks. After 9 it goes to 10, which raises no tick, and
// the next pass wraps to 0 and raises tick 0. Work tied to one tick so runs once in 11 passes.
void pdcs_tick_step() {
    int32_t& counter = pdcs_pass.pdcs_pass_counter;
    counter = counter >= kPdcsPassCounterTop ? 0 : counter + 1;
    pdcs_pass.pdcs_tick = counter < kPdcsTickCount ? counter : kPdcsNoTick;
}

void pdcs_self_test_sweep() {
    if (words()[kPdcsMode] != kPdcsStandby) return;
    // Until word 64 is set the directions are held at their start, so the sweep begins with speed
    // running down and EPR running up.
    if (!engaged(kPdcsSelfTestDone)) {
        reset_sweep();
        return;
    }
    // The speed target runs down by 1 a pass; on its way up the speed target step puts it back at
    // 440 at its next tick, and from there it runs down again.
    int32_t& speed = words()[kPdcsSpeedTarget];
    if (pdcs_pass.speed_sweep_down != 0) {
        speed -= 1;
        // Tested after the step, so the speed reaches 110 before the direction changes.
        if (speed < kSweepSpeedTurn) pdcs_pass.speed_sweep_down = 0;
    } else if (speed >= kSpeedBugStart) {
        pdcs_pass.speed_sweep_down = 1;
    }
    for (int e = 0; e < kEngines; ++e) {
        int32_t& epr = words()[kEprTargetWords[e]];
        uint8_t& up = pdcs_pass.epr_sweep_up[e];
        if (up != 0) {
            epr += 1;
            // The EPR target climbs to 260 before it turns and comes back down to 100, one
            // hundredth a pass, 160 passes each way.
            if (epr > kSweepEprTurn) up = 0;
        } else {
            epr -= 1;
            if (epr <= kEprUnity) up = 1;
        }
    }
}

// A limit is computed only for the takeoff page now shown, but the targets are set from the stored
// results on each pass in takeoff mode. The engaged limit so stays in force while another page is
// looked at. The temperature in `pdcs_pass` is likewise that of the takeoff page last shown.
void pdcs_takeoff_step() {
    if (words()[kPdcsMode] != kPdcsTakeoff) return;
    const PdcsState& s = pdcs;
    const int32_t page = words()[kPdcsShownPage];
    if (page == kPdcsFullPage) pdcs_pass.takeoff_temperature = s.takeoff_oat_c.value;
    if (page == kPdcsReducedPage) pdcs_pass.takeoff_temperature = s.reduced_oat_c.value;
    // Without an entry nothing is computed, and the targets keep their last values.
    if (pdcs_pass.takeoff_temperature == kPdcsNotEntered) return;

    PdcsResults& r = pdcs_results;
    if (page == kPdcsFullPage)
        set_both(r.takeoff_epr_full, r.takeoff_epr_full_text, takeoff_epr(pdcs_pass.takeoff_temperature));
    if (page == kPdcsReducedPage)
        set_both(r.takeoff_epr_reduced, r.takeoff_epr_reduced_text,
                 takeoff_epr(pdcs_pass.takeoff_temperature));

    if (engaged(kPdcsTakeoffFullEngaged) && s.takeoff_oat_c.value != kPdcsNotEntered)
        set_targets(hundredths(r.takeoff_epr_full[0]), hundredths(r.takeoff_epr_full[1]));
    else if (engaged(kPdcsTakeoffReducedEngaged) && s.reduced_oat_c.value != kPdcsNotEntered)
        set_targets(hundredths(r.takeoff_epr_reduced[0]), hundredths(r.takeoff_epr_reduced[1]));
    else
        set_targets(kEprUnity, kEprUnity);
}

void pdcs_climb_step() {
    const int32_t mode = words()[kPdcsMode];
    if (mode != kPdcsClimb && mode != kPdcsEngineOut) return;
    PdcsResults& r = pdcs_results;
    r.climb_epr = climb_epr(mode == kPdcsEngineOut);
    format_result_text(r.climb_epr_text, r.climb_epr);
    if (engaged(kPdcsClimbEngaged) || engaged(kPdcsEngineOutEngaged)) {
        // Same rounding as `hundredths`, with the half added before scaling: 1.95 gives 195.5 and
        // then 195. The result is stored and shown even when neither flag is engaged.
        const int32_t target = trunc_i32((r.climb_epr + 0.005) * 100.0);
        set_targets(target, target);
    }
}

void pdcs_cruise_step() {
    if (words()[kPdcsMode] != kPdcsCruise) return;
    const PdcsWeightCell cell = cruise_cell(mirrors.gross_weight_lb, air.altitude_ft);
    // The cell's altitude decides the unit, not the aircraft's own: exactly 23000 ft still uses
    // knots, and anything above uses Mach.
    const bool mach = cell.altitude_ft > kMachBandAboveFt;
    int32_t z = 0;
    // On a page without a cruise speed the last result, its text and the targets stay as they are.
    if (!cruise_speed_value(mach, z)) return;
    pdcs_pass.last_weight_cell = cell;
    PdcsResults& r = pdcs_results;
    r.cruise_epr = cruise_lookup(cell, z, mach);
    // Cruise and hold results are already EPR x 100, so they are divided for the text and go to
    // the targets without conversion.
    format_result_text(r.cruise_epr_text, r.cruise_epr / 100.0);
    // Looking at another cruise page shows its EPR without moving the bugs; only the active page
    // drives the targets.
    if (words()[kPdcsActivePage] == words()[kPdcsShownPage]) set_targets(r.cruise_epr, r.cruise_epr);
}

void pdcs_go_around_step() {
    // Tests the page and not the mode, since the go-around button sets the page word without
    // touching the mode.
    if (words()[kPdcsShownPage] != kPdcsLimitPage) return;
    PdcsResults& r = pdcs_results;
    // The limit shares the storage of takeoff FULL. This step must follow the takeoff step, and
    // the FULL page recomputes its own value when shown again in takeoff mode with a temperature
    // entered.
    set_both(r.takeoff_epr_full, r.takeoff_epr_full_text, go_around_epr());
    if (engaged(kPdcsGoAroundEngaged)) {
        set_targets(hundredths(r.takeoff_epr_full[0]), hundredths(r.takeoff_epr_full[1]));
    } else if (!engaged(kPdcsTakeoffFullEngaged) && !engaged(kPdcsTakeoffReducedEngaged) &&
               !engaged(kPdcsClimbEngaged) && !engaged(kPdcsEngineOutEngaged) &&
               !engaged(kPdcsCruiseEngaged)) {
        set_targets(kEprUnity, kEprUnity);
    }
    // The landing reference speeds of flaps 40, 30 and 15 from the gross weight.
    const double over_70 = air.gross_weight_klb - 70.0;
    r.v_ref_40 = trunc_i32(over_70 * 0.725 + 106.5);
    r.v_ref_30 = trunc_i32(over_70 * 0.75 + 109.5);
    r.v_ref_15 = trunc_i32(over_70 * 0.775 + 115.5);
}

void pdcs_hold_step() {
    if (words()[kPdcsMode] != kPdcsHold) return;
    refresh_host_value(HostVar::kAltitudeFeet);
    const PdcsWeightCell cell = hold_cell(mirrors.gross_weight_lb, air.pressure_altitude_ft);
    pdcs_pass.last_weight_cell = cell;
    PdcsResults& r = pdcs_results;
    r.hold_epr = weight_interpolation(kHold, cell);
    format_result_text(r.hold_epr_text, r.hold_epr / 100.0);
    // Runs after the go-around step, so in hold mode an engaged hold limit has the last word on
    // the EPR targets.
    if (engaged(kPdcsHoldEngaged)) set_targets(r.hold_epr, r.hold_epr);
}

// Defaults come first because the other steps read them. Power precedes the sweep, which depends
// on the word a power loss clears, and the tick precedes the speed target step, which uses it. The
// bugs move last, so they follow targets set in this same pass.
void pdcs_pre_draw() {
    if (pdcs_pass.pdcs_defaults_set == 0) pdcs_first_pass_defaults();
    pdcs_power_step();
    pdcs_tick_step();
    pdcs_self_test_sweep();
    pdcs_takeoff_step();
    pdcs_climb_step();
    pdcs_cruise_step();
    pdcs_go_around_step();
    pdcs_hold_step();
    pdcs_temperature_page_step();
    pdcs_speed_target_step();
    pdcs_bug_movement();
}

namespace {

constexpr uint32_t kPdcsBitmap = 9002;

gauge::StaticImageElement pdcs_background = {
    {gauge::ElementKind::StaticImage, 0, 0, 0, nullptr, nullptr, 0.0},
    kPdcsBitmap,
};

// Holds only the end marker, so the gauge takes no clicks.
const gauge::MouseRect kPdcsMouse[] = {
    {gauge::MouseRectType::End, 0, 0, 0, 0, gauge::kCursorNone, nullptr, 0, nullptr, 0},
};

// The whole computation hangs on the pre-draw service, so it advances one pass for each call the
// host makes; counters and sweeps are measured in passes, not in seconds.
void pdcs_gauge_callback(gauge::GaugeHeader*, int32_t service, uintptr_t) {
    if (service == gauge::kPreDraw) pdcs_pre_draw();
}

}  // namespace

gauge::GaugeHeader pdcs_gauge = {
    gauge::kGaugeHeaderVersion,
    "pdcs",
    &pdcs_background.base,
    kPdcsMouse,
    pdcs_gauge_callback,
    1,
    1,
    nullptr,
    nullptr,
};

}  // namespace jet

// The second part of the performance computer's pre-draw pass: the temperature page, the speed
// target of the active page, and the walk of the speed bug and both EPR reference bugs.
#include <algorithm>
#include <cmath>

#include "aircraft/autoflight/pdcs.h"
#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/convert.h"
#include "aircraft/core/host_link.h"
#include "aircraft/engine_panels/needles.h"

namespace jet {
namespace {

// Works in slices chosen by the tick in pdcs_pass: while the temperature page is shown, ticks 0 to
// 4 fill the temperature and true airspeed results, and tick 5 sets the speed target from the
// active page. The bug movement ignores the tick and walks each driven bug towards its target
// word. The word array in pdcs joins the two: the target step writes the speed target there and
// the bug movement reads it, so a new target shows as a bug that walks rather than jumps.
constexpr int kSpeedTargetTick = 5;
constexpr int32_t kTakeoffSpeedKnots = 210;
constexpr int32_t kHoldSpeedKnots = 210;
constexpr int32_t kSweepTopKnots = 440;
constexpr int32_t kBugStep = 3;  // knots or EPR x 100 per pass
constexpr int32_t kEprBugFloor = 100;
constexpr int32_t kEprBugCeiling = 280;
constexpr double kMach20480ths = 20480.0;
constexpr int32_t kTasShownAtMost = 999;

std::array<int32_t, kPdcsWords>& words() {
    return pdcs.pdcs_state;
}

// The Mach target and speed limit of a climb or cruise page; false for any other page.
struct PageSpeeds {
    double mach;
    int32_t knots;
};
// The stored Mach values are thousandths, so a manual entry of 740 becomes 0.74. For another page
// speeds is left untouched, so the caller must test the result first.
bool page_speeds(int32_t page, PageSpeeds& speeds) {
    const PdcsState& s = pdcs;
    switch (page) {
        case kPdcsEconClimbPage:
            speeds = {kEconClimbMach / 1000.0, kEconClimbKnots};
            return true;
        case kPdcsRateClimbPage:
            speeds = {kRateClimbMach / 1000.0, kRateClimbKnots};
            return true;
        case kPdcsManualClimbPage:
            speeds = {s.climb_manual_mach.value / 1000.0, s.climb_manual_ias.value};
            return true;
        case kPdcsEconCruisePage:
            speeds = {0.74, 320};
            return true;
        case kPdcsLrcCruisePage:
            speeds = {0.72, 300};
            return true;
        case kPdcsManualCruisePage:
            speeds = {s.cruise_manual_mach.value / 1000.0, s.cruise_manual_ias.value};
            return true;
        default:
            return false;
    }
}

void page_speed_target(int32_t page) {
    auto& w = words();
    PageSpeeds speeds{};
    if (page == kPdcsHoldPage) {
        w[kPdcsSpeedTarget] = kHoldSpeedKnots;
        return;
    }
    if (!page_speeds(page, speeds)) {
        // A page without speeds gets the top value unless the sweep down is running, in which case
        // the word is left alone.
        if (pdcs_pass.speed_sweep_down == 0) w[kPdcsSpeedTarget] = kSweepTopKnots;
        return;
    }
    PdcsResults& r = pdcs_results;
    r.mach_target = speeds.mach;
    // Both divisors must be above zero; otherwise kPdcsMachAsKnots keeps its earlier value and the
    // minimum below uses that. With 0.70 read at 280 knots the ratio is 0.0025, so a target of
    // Mach 0.74 becomes 296 knots.
    if (air.indicated_airspeed_raw > 0.0 && mirrors.fsuipc_in_35a0 > 0.0) {
        r.mach_airspeed_ratio = mirrors.fsuipc_in_35a0 / air.indicated_airspeed_raw;
        w[kPdcsMachAsKnots] = trunc_i32(speeds.mach / r.mach_airspeed_ratio + 0.5);
    }
    int32_t target = std::min(w[kPdcsMachAsKnots], speeds.knots);
    const PdcsState& s = pdcs;
    if (s.below_fl.value * 100.0 > host_value(HostVar::kAltitudeFeet))
        target = std::min(target, s.max_ias.value);
    w[kPdcsSpeedTarget] = target;
}

}  // namespace

void pdcs_temperature_page_step() {
    // This step is gated by the shown page, while the speed target follows the active page.
    if (words()[kPdcsShownPage] != kPdcsTemperaturePage) return;
    PdcsResults& r = pdcs_results;
    switch (pdcs_pass.pdcs_tick) {
        case 0:
            refresh_host_value(HostVar::kOutsideAirCelsius);
            refresh_host_value(HostVar::kStandardAirCelsius);
            r.isa_deviation =
                trunc_i32(host_value(HostVar::kOutsideAirCelsius) - host_value(HostVar::kStandardAirCelsius));
            break;
        case 1:
            r.tat_c = trunc_i32(refresh_host_value(HostVar::kTotalAirTemperature256thCelsius) * 256.0);
            break;
        case 2:
            r.sat_c = trunc_i32(refresh_host_value(HostVar::kOutsideAirCelsius));
            break;
        case 3:
            r.sat_f = trunc_i32(host_value(HostVar::kOutsideAirCelsius) * 1.8 + 32.0);
            break;
        // Needs the total temperature that tick 1 stored. At 0 degrees and Mach 0.5 the static
        // value is 273 / 1.05 = 260 K, which gives 314 knots.
        case 4: {
            const double m = refresh_host_value(HostVar::kMach20480ths) / kMach20480ths;
            // The static air temperature in kelvin from the total; below absolute zero reads as zero.
            const double static_kelvin = std::max(0.0, (r.tat_c + 273.0) / (1.0 + 0.2 * m * m));
            r.tas_kt = std::min(kTasShownAtMost, trunc_i32(std::sqrt(static_kelvin) * 39.0 * m));
            break;
        }
        default:
            break;
    }
}

void pdcs_speed_target_step() {
    // Refreshed on every call, before the tick test; page_speed_target reads this altitude without
    // refreshing it.
    refresh_host_value(HostVar::kAltitudeFeet);
    if (pdcs_pass.pdcs_tick != kSpeedTargetTick) return;
    auto& w = words();
    if (w[kPdcsMode] == kPdcsTakeoff &&
        (w[kPdcsTakeoffFullEngaged] != 0 || w[kPdcsTakeoffReducedEngaged] != 0)) {
        w[kPdcsSpeedTarget] = kTakeoffSpeedKnots;
        return;
    }
    page_speed_target(w[kPdcsActivePage]);
}

int32_t pdcs_speed_bug_step(int32_t bug, int32_t target) {
    return slew_toward(bug, target, kBugStep);
}

int32_t pdcs_epr_bug_step(int32_t bug, int32_t target) {
    // A bug already on its target skips the clamp; a moving one is held between 1.00 and 2.80 EPR.
    if (bug == target) return bug;
    return std::clamp(slew_toward(bug, target, kBugStep), kEprBugFloor, kEprBugCeiling);
}

void pdcs_bug_movement() {
    auto& w = words();
    if (w[kPdcsSpeedDrive] != 0)
        w[kPdcsSpeedBug] = pdcs_speed_bug_step(w[kPdcsSpeedBug], w[kPdcsSpeedTarget]);
    if (w[kPdcsEpr1Drive] != 0) w[kPdcsEpr1Bug] = pdcs_epr_bug_step(w[kPdcsEpr1Bug], w[kPdcsEpr1Target]);
    if (w[kPdcsEpr2Drive] != 0) w[kPdcsEpr2Bug] = pdcs_epr_bug_step(w[kPdcsEpr2Bug], w[kPdcsEpr2Target]);
}

}  // namespace jet

// Cabin pressurisation: the controller state from the mode selector and power, the cabin altitude
// target and rate of each state, the AUTO fail latch, and the cabin's movement towards its target.
// The air conditioning runs inside it: the zone targets once it knows whether the packs run, the
// cabin temperature at its end.
//
// The pressures come from the host at each update. While the sea-level pressure is not yet known
// (0, or no number) the controller holds the cabin where it is: the differential, the schedule
// and the leak would otherwise be divisions by zero.
#include <algorithm>
#include <cmath>

#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/fsuipc_link.h"
#include "aircraft/core/host_link.h"
#include "aircraft/core/pneumatics.h"
#include "aircraft/core/system_passes.h"

namespace jet {

namespace {

// The same four values serve as mode selector positions and as controller states. The two can
// differ, since a latched failure or a dead bus moves the state away from the selector.
constexpr uint8_t kAuto = 1;
constexpr uint8_t kStandby = 2;
constexpr uint8_t kManualAc = 3;
constexpr uint8_t kManualDc = 4;

constexpr double kStandardPressureHpa = 1013.25;
constexpr double kFeetPerHpa = 27.7;
constexpr double kAtmosphereHeight = 145442.0;  // feet
constexpr double kPressureExponent = 5.255876;
constexpr double kScheduledDifferentialPsf = 1080.0;  // 7.5 psi
// Turns feet per minute into feet per update. 1080 a minute is 18 a second, so the counters below
// that stop at 54, 180 and 360 stand for 3, 10 and 20 seconds.
constexpr double kUpdatesPerMinute = 1080.0;

// Pressure of the standard atmosphere at `altitude` feet, as a fraction of the sea level's.
double pressure_ratio(double altitude) {
    // Above 145442 ft the base would be negative and pow would return NaN; the floor makes the
    // ratio 0 there.
    return std::pow(std::max(0.0, 1.0 - altitude / kAtmosphereHeight), kPressureExponent);
}

double toward(double magnitude, double from, double to) {
    if (to > from) return magnitude;
    if (to < from) return -magnitude;
    return 0.0;
}

// A pack counts only with its valve at 2 and bleed pressure on the same side. auto_on_ground() is
// less strict and takes any valve value above 0.
bool pressurisation_air_on(const PneumaticState& p) {
    return (p.pack_valve[0] == 2 && p.engine_bleed_pressure[0] != 0.0) ||
           (p.pack_valve[1] == 2 && p.engine_bleed_pressure[1] != 0.0);
}

// Runs before the other steps, so the controller state, differential and rate target it judges are
// those left by the last update.
void count_and_latch(PressurisationState& s, bool airborne, bool frozen) {
    s.controller_power_loss_counter =
        electrical.instrument_bus_1_volts != 0
            ? 0
            : static_cast<uint8_t>(std::min(54, s.controller_power_loss_counter + 1));
    // The request is used up at once and a new climb phase starts. The checks below still run in
    // this update, so a power loss counter already at 54 latches the failure again when airborne.
    if (s.pressurisation_reset_request != 0) {
        s.pressurisation_reset_request = 0;
        s.auto_fail_flag = 0;
        s.cruise_altitude_reached = 0;
        s.max_differential_hold = 0;
        s.descent_counter = 0;
        s.rate_deviation_counter = 0;
        s.climb_phase = 1;
    }
    if (s.pressurisation_controller_state == kAuto) {
        const bool deviating =
            std::fabs(s.cabin_rate_target - cabin.cabin_rate_fpm) > 200.0 && air.radio_height_ft > 1500.0;
        // Needs 360 deviating updates in a row. The cabin rate follows its command by 10 fpm per
        // update, so a step from 0 to 1000 deviates for only about 80 updates and does not count
        // as a failure.
        s.rate_deviation_counter =
            deviating && !frozen ? static_cast<uint16_t>(std::min(360, s.rate_deviation_counter + 1)) : 0;
    }
    if (airborne && (s.controller_power_loss_counter >= 54 || s.differential_pressure > 8.3 ||
                     s.rate_deviation_counter >= 360))
        s.auto_fail_flag = 1;
    // Stays set after the aircraft leaves that altitude again, until the reset above clears it.
    if (host_value(HostVar::kAltitudeFeet) > s.flight_altitude_setting - 300.0) s.cruise_altitude_reached = 1;
    if (air.vertical_speed_fpm < -300.0)
        s.descent_counter = static_cast<uint8_t>(std::min(180, s.descent_counter + 1));
    else
        s.descent_counter = 0;
    // One update at -300 fpm or above restarts the count, so only a sustained descent ends the
    // climb phase. A later climb does not bring the phase back; the reset does.
    if (s.descent_counter >= 180) s.climb_phase = 0;
    s.off_schedule_descent_flag =
        s.climb_phase == 0 && s.cruise_altitude_reached == 0 && s.pressurisation_mode_selector == kAuto;
}

// STANDBY and MANUAL AC need instrument bus 2 and fall to MANUAL DC without it; AUTO looks at that
// bus only once it has failed. An unknown selector value leaves the state as it was.
void state_from_selector(PressurisationState& s) {
    const bool bus_2 = electrical.instrument_bus_2_volts != 0;
    switch (s.pressurisation_mode_selector) {
        case kAuto:
            s.pressurisation_controller_state =
                s.auto_fail_flag == 0 ? kAuto : (bus_2 ? kStandby : kManualDc);
            break;
        case kStandby:
            s.pressurisation_controller_state = bus_2 ? kStandby : kManualDc;
            break;
        case kManualAc:
            s.pressurisation_controller_state = bus_2 ? kManualAc : kManualDc;
            break;
        case kManualDc:
            s.pressurisation_controller_state = kManualDc;
            break;
        default:
            break;
    }
}

// Reads the two pressure words at once; false while the sea-level pressure is unknown.
bool read_pressures(PressurisationState& s) {
    fsuipc_read(0x28C8, s.ambient_pressure_psf);
    fsuipc_read(0x34A0, s.qnh_mb);
    fsuipc_exchange();
    const double altitude_m = host_value(HostVar::kAltitudeMetres);
    // Tested before anything is derived, so after a failure the altitude, sea-level pressure and
    // differential keep their last values. The isfinite tests are needed because NaN slips through
    // the range comparisons.
    if (!std::isfinite(s.qnh_mb) || s.qnh_mb <= 0.0 || !std::isfinite(s.ambient_pressure_psf) ||
        s.ambient_pressure_psf < 0.0 || !std::isfinite(altitude_m))
        return false;
    // Low pressure raises the result: 1000 m at 1003.25 hPa gives 3281 + 277, about 3558 ft.
    s.qnh_pressure_altitude_ft = altitude_m * 3.2808399 - (s.qnh_mb - kStandardPressureHpa) * kFeetPerHpa;
    s.sea_level_pressure_psf = s.qnh_mb * 2.08865377;
    const double differential =
        (s.sea_level_pressure_psf * pressure_ratio(cabin.cabin_altitude) - s.ambient_pressure_psf) / 144.0;
    // Only the top is limited. A negative value, with the outside pressure above the cabin's,
    // passes through because the AUTO climb and descent steps react to it.
    s.differential_pressure = std::min(8.65, differential);
    return true;
}

void auto_climb(PressurisationState& s) {
    const double vs = air.vertical_speed_fpm;
    // Takes the higher of the present and the selected altitude, so the schedule aims at the
    // cruise cabin altitude from the start of the climb.
    const double a = std::max(s.qnh_pressure_altitude_ft,
                              s.flight_altitude_setting - (s.qnh_mb - kStandardPressureHpa) * kFeetPerHpa);
    // The cabin altitude that leaves 7.5 psi of differential at `a`.
    const double cabin_ratio = pressure_ratio(a) + kScheduledDifferentialPsf / s.sea_level_pressure_psf;
    // The inverse of pressure_ratio(). With `a` at 35000 ft and standard pressure, 0.235 + 0.510
    // gives 0.746, a cabin of about 7900 ft. At low altitudes the ratio exceeds 1 and the result
    // is negative, so the landing altitude takes over below.
    const double scheduled = kAtmosphereHeight * (1.0 - std::pow(cabin_ratio, 1.0 / kPressureExponent));
    s.cabin_altitude_target = std::max(scheduled, s.landing_altitude_setting);
    const double cab = cabin.cabin_altitude;
    // A climbing cabin takes a quarter of the aircraft's rate but at least 500: 2400 fpm gives
    // 600, 1200 gives 500. If neither this block nor the next applies, the previous rate command
    // stands.
    if (s.differential_pressure <= 7.55 && s.max_differential_hold == 0) {
        if (cab < s.cabin_altitude_target)
            s.cabin_rate_command = std::max(vs / 4.0, 500.0);
        else if (s.differential_pressure < 0.0)
            s.cabin_rate_command = vs < 0.0 ? vs + 300.0 : 300.0;
        else
            s.cabin_rate_command = cab < 10000.0 ? -500.0 : -2500.0;
    }
    // Once entered, the hold keeps the normal rates above switched off even when the differential
    // drops under 7.55 again. pressurisation_pass() releases it when the cabin reaches its target
    // or the climb phase ends.
    if ((s.differential_pressure > 7.55 || s.max_differential_hold != 0) &&
        cab < s.cabin_altitude_target - 500.0) {
        s.max_differential_hold = 1;
        s.cabin_rate_command = std::max(1000.0, vs);
    }
}

void auto_descent(PressurisationState& s) {
    const double vs = air.vertical_speed_fpm;
    double rate = vs <= -2000.0 ? vs / 4.0 : -500.0;
    if (s.differential_pressure < 0.0) rate = vs < 0.0 ? vs + 300.0 : 300.0;
    // Near the maximum differential the target is the cabin's own altitude, so the cabin waits
    // while the outside pressure rises. Otherwise it aims 200 ft below the landing altitude.
    s.cabin_altitude_target =
        s.differential_pressure > 7.48 ? cabin.cabin_altitude : s.landing_altitude_setting - 200.0;
    const double cab = cabin.cabin_altitude;
    // Turns the rate round when it would lead away from the target, for instance -500 with the
    // cabin already below it.
    if ((cab < s.cabin_altitude_target && rate < 0.0) || (cab > s.cabin_altitude_target && rate > 0.0))
        rate = -rate;
    s.cabin_rate_command = rate;
}

void auto_on_ground(PressurisationState& s, double open_cabin) {
    const PneumaticState& p = pneumatics;
    const double pa = s.qnh_pressure_altitude_ft;
    if (open_cabin != 0.0) {
        s.cabin_altitude_target = pa;
        cabin.cabin_altitude = pa;
        s.cabin_rate_command = 0.0;
    } else if (s.flight_ground_switch != 0 && ((p.pack_valve[0] > 0 && p.engine_bleed_pressure[0] != 0.0) ||
                                               (p.pack_valve[1] > 0 && p.engine_bleed_pressure[1] != 0.0))) {
        // With air supplied, the cabin is drawn slightly below field altitude, which leaves a
        // small positive differential before take-off.
        s.cabin_altitude_target = pa - 200.0;
        s.cabin_rate_command = -300.0;
    } else {
        s.cabin_altitude_target = pa;
        s.cabin_rate_command = toward(1800.0, cabin.cabin_altitude, pa);
    }
}

// Each request moves the valve by one step of 100 and is then used up. Without a request the
// target and rate command are left alone.
void manual_valve(PressurisationState& s) {
    if (s.manual_valve_command == 0) return;
    if (s.manual_valve_command == 1)
        s.outflow_valve_indication = std::min(3000.0, s.outflow_valve_indication + 100.0);
    if (s.manual_valve_command == 2)
        s.outflow_valve_indication = std::max(-3000.0, s.outflow_valve_indication - 100.0);
    // The valve value doubles as a rate in fpm. outflow_valve() copies the controlled rate into
    // it, so a change to manual carries on from there: after 300, one opening step commands 400.
    s.cabin_rate_command = s.outflow_valve_indication;
    s.cabin_altitude_target = s.outflow_valve_indication > 0.0 ? s.qnh_pressure_altitude_ft : -2000.0;
    s.manual_valve_command = 0;
}

void target_and_rate(PressurisationState& s, bool airborne, double open_cabin) {
    const double pa = s.qnh_pressure_altitude_ft;
    switch (s.pressurisation_controller_state) {
        case kAuto:
            if (!airborne)
                auto_on_ground(s, open_cabin);
            else if (s.climb_phase != 0)
                auto_climb(s);
            else
                auto_descent(s);
            break;
        case kStandby:
            // The cabin cannot be higher than the aircraft, so a standby setting above the
            // pressure altitude is cut to it.
            s.cabin_altitude_target = airborne ? std::min(s.standby_cabin_altitude_setting, pa) : pa;
            s.cabin_rate_command = toward(airborne ? s.cabin_rate_selector : 2000.0, cabin.cabin_altitude,
                                          s.cabin_altitude_target);
            break;
        case kManualAc:
        case kManualDc:
            manual_valve(s);
            break;
        default:
            break;
    }
    const bool controlled =
        s.pressurisation_controller_state == kAuto || s.pressurisation_controller_state == kStandby;
    // Comes after the switch because it replaces what AUTO or STANDBY chose. In flight, a standby
    // setting of 6000 ft becomes 10000, or the pressure altitude if that is lower.
    if (controlled && pneumatics.pack_2_inhibit_switch != 0) {
        if (airborne) {
            s.cabin_altitude_target = std::min(std::max(10000.0, s.standby_cabin_altitude_setting), pa);
            s.cabin_rate_command = std::max(1000.0, s.cabin_rate_selector);
        } else {
            s.cabin_altitude_target = pa;
            s.cabin_rate_command = toward(2000.0, cabin.cabin_altitude, pa);
        }
    }
    // Stored before outflow_valve() can put a leak rate in the command, so count_and_latch()
    // compares the cabin with the rate that was asked for.
    s.cabin_rate_target = s.cabin_rate_command;
}

void outflow_valve(PressurisationState& s, bool airborne) {
    const bool controlled =
        s.pressurisation_controller_state == kAuto || s.pressurisation_controller_state == kStandby;
    if (!pressurisation_air_on(pneumatics)) {
        if (controlled && airborne) {
            s.outflow_valve_indication = std::max(-3000.0, s.outflow_valve_indication - 350.0);
            s.cabin_altitude_target = s.qnh_pressure_altitude_ft;
            // The leak grows with the differential: with the valve at -3000, 8 psi gives 2000 fpm
            // and 0 psi gives 1000.
            if (cabin.cabin_altitude < s.qnh_pressure_altitude_ft)
                s.cabin_rate_command = s.outflow_valve_indication + 4000.0 + 125.0 * s.differential_pressure;
        }
    } else if (controlled) {
        s.outflow_valve_indication = s.cabin_rate_command;
    }
    s.outflow_valve_indication = std::clamp(s.outflow_valve_indication, -3000.0, 3000.0);
}

void move_cabin(const PressurisationState& s) {
    const double target = s.cabin_altitude_target;
    // Uses the smoothed cabin rate, not the command: 540 fpm moves the cabin 0.5 ft per update.
    const double step = cabin.cabin_rate_fpm / kUpdatesPerMinute;
    double cab = cabin.cabin_altitude;
    const bool manual =
        s.pressurisation_controller_state == kManualAc || s.pressurisation_controller_state == kManualDc;
    // Lowering the cabin raises the differential, so a cabin above its target moves only while
    // below the limit. One at or below its target is not held back.
    const bool may_move = cab <= target || s.differential_pressure < (manual ? 8.3 : 7.6);
    if (may_move) {
        const double moved = cab + step;
        // Never across the target: a cabin on one side of it stops there.
        if (cab <= target)
            cab = step > 0.0 ? std::min(moved, target) : moved;
        else
            cab = step < 0.0 ? std::max(moved, target) : moved;
    }
    // A descending aircraft that meets its cabin altitude takes the cabin down with it.
    cabin.cabin_altitude = std::min(cab, s.qnh_pressure_altitude_ft);
}

}  // namespace

void pressurisation_pass() {
    PressurisationState& s = pressurisation;
    const bool airborne = host_value(HostVar::kOnGround) == 0.0;
    const bool frozen = mirrors.fsuipc_in_0264 != 0 || mirrors.fsuipc_in_05dc != 0;
    const double open_cabin = host_value(HostVar::kCabinOpenToOutside);

    count_and_latch(s, airborne, frozen);
    state_from_selector(s);
    const bool pressures_known = read_pressures(s);
    s.packs_running = pressurisation_air_on(pneumatics) ? 1 : 0;
    air_conditioning_zones();

    if (pressures_known) {
        // Compares with the last update's target, and must come before target_and_rate() so that
        // auto_climb() sees the hold already released.
        if (s.climb_phase == 0 || cabin.cabin_altitude <= s.cabin_altitude_target)
            s.max_differential_hold = 0;
        target_and_rate(s, airborne, open_cabin);
        // Within 50 ft the cabin counts as arrived. This comes before outflow_valve() so that the
        // valve settles at 0 too, while a loss of air can still command a leak.
        if (std::fabs(cabin.cabin_altitude - s.cabin_altitude_target) <= 50.0) {
            s.cabin_rate_command = 0.0;
            s.cabin_rate_target = 0.0;
        }
        outflow_valve(s, airborne);
        const double needle = cabin.cabin_rate_fpm;
        // The rate changes by at most 10 fpm per update, so 0 to 500 takes 50 updates.
        cabin.cabin_rate_fpm = std::clamp(s.cabin_rate_command, needle - 10.0, needle + 10.0);
        if (!frozen) {
            move_cabin(s);
            // Done after move_cabin() so that an open cabin overrides every controller state.
            if (open_cabin != 0.0) {
                s.cabin_altitude_target = s.qnh_pressure_altitude_ft;
                cabin.cabin_altitude = s.qnh_pressure_altitude_ft;
                cabin.cabin_rate_fpm = 0.0;
            }
        }
    }
    cabin_temperature_steps();
}

}  // namespace jet

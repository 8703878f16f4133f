// Simulator inputs: the host values a unit reads, AC power, the battery's charge and discharge, the
// BATTERY lights and power codes, power switching, the heater and the on-ground and wind-shift
// watchers.
#include "ins/computer/sim_inputs.h"

#include <algorithm>
#include <cmath>

#include "ins/computer/codes.h"
#include "ins/computer/convert.h"
#include "ins/computer/host_bridge.h"
#include "ins/computer/host_vars.h"
#include "ins/computer/modes.h"
#include "ins/computer/navmath.h"
#include "ins/computer/status.h"

namespace {

// Reads host variables into a unit record and derives its power, battery, heater, ground and
// wind-shift state from them. The tick, simulator state and AC power readings supply the fields
// the step functions use, so they have to be refreshed before those steps run. PowerStep charges
// or drains the battery first, then sets lights and codes, and last switches the unit on or off by
// the resulting voltage. Units are not independent: with battery parallel on, unit 1's step also
// drains unit 3's battery, and a landing sets the hours figures of all three units.
constexpr double kLatitudeScale = 8.998425275459816e-6;
constexpr double kLongitudeScale = 1.278976924368144e-12;
constexpr double kMpsToKnots = 1.944;
constexpr double kMachRawScale = 3.2;
constexpr double kMachScale = 1.52587890625e-5;
constexpr double kTasFactor = 38.967854;
constexpr double kGroundPowerMaxKt = 0.2;
constexpr double kParkedBrakeAbove = 32000.0;

constexpr double kBatteryFullVolts = 28.0;
constexpr double kBatteryChargePerTick = 0.005;
constexpr double kBatteryRunVolts = 17.5;  // below this without AC a unit shuts down
constexpr double kBatteryLowMinVolts = 6.0;
constexpr double kBatteryLowMaxVolts = 18.0;
constexpr double kDischargeHigh = 0.0089;
constexpr double kDischargeMidOn = 0.0001;
constexpr double kDischargeMidOff = 0.00001;
constexpr double kDischargeLowFactor = 0.00001;

constexpr double kHeaterBaseC = 75.6;
constexpr double kHeaterSecondsPerC = 2.4;
constexpr uint32_t kGroundDebounceTicks = 5;
constexpr double kHoursMin = 1.0;
constexpr double kHoursMax = 15.0;

// A flag stays 1 until its unit's first update without AC. Returning AC does not set it again;
// SimInputsReset does.
struct SimInputsState {
    uint32_t FirstUpdateWithoutAc[kUnitCount] = {1, 1, 1};
};
SimInputsState sim_inputs;

// Whole ticks between two readings; time that ran backwards (a new flight in the host) counts as
// one tick rather than as four billion.
uint32_t TicksSince(uint32_t now, uint32_t then) {
    // A stamp of 0 means never updated, so the first interval counts as one tick and not as the
    // whole host clock.
    if (then == 0) return 1;
    return now >= then ? now - then : 1;
}

void BatteryCharge(InsUnit& unit) {
    // Several updates within one tick charge the battery once. Example: ten ticks at 20.0 V give
    // 20.05 V.
    if (unit.Tick == unit.LastBatteryTick) return;
    if (unit.BatteryVolts < kBatteryFullVolts) {
        const uint32_t n = TicksSince(unit.Tick, unit.LastBatteryTick);
        unit.BatteryVolts = std::min(kBatteryFullVolts, unit.BatteryVolts + n * kBatteryChargePerTick);
    }
    // Stamped even when the battery is full, so a later discharge does not count the ticks spent
    // on AC.
    unit.LastBatteryTick = unit.Tick;
}

// Discharges `battery` at the tick of the update in progress; a unit whose battery feeds another
// drains both at half rate.
void BatteryDischarge(InsUnit& battery, uint32_t tick, bool full) {
    if (tick == battery.LastBatteryTick) return;
    if (battery.BatteryVolts > 0.0) {
        const double n = TicksSince(tick, battery.LastBatteryTick);
        // The slow rate depends on the mode: a unit that is not OFF drains ten times faster than
        // one that is.
        const double mid = n * (battery.OperatingMode != kModeOff ? kDischargeMidOn : kDischargeMidOff);
        double drop;
        // The voltage at the start of the interval selects the rate for all of it. At full rate a
        // 28 V battery loses 0.0089 V a tick and falls below 17.5 V after about 1180 ticks; from
        // there the drain is far slower, and under 6 V it almost stops.
        if (battery.BatteryVolts >= kBatteryRunVolts) {
            drop = n * kDischargeHigh;
        } else if (battery.BatteryVolts >= kBatteryLowMinVolts) {
            drop = mid;
        } else {
            drop = mid * kDischargeLowFactor;
        }
        if (!full) drop *= 0.5;
        battery.BatteryVolts = std::max(0.0, battery.BatteryVolts - drop);
    }
    battery.LastBatteryTick = tick;
}

// Steps a unit down to OFF and marks it switched off. A failed unit (-1) is left to the fault
// logic. A unit that its knob started while the power was already short is taken down as well.
void PowerShutDown(InsUnit& unit) {
    if (unit.PowerState == -1) return;
    if (unit.PowerState == 0 && unit.OperatingMode == kModeOff) return;
    // ModeStep may refuse a step, and the guard caps the loop at eight, so this ends even if OFF
    // is not reached. PowerState becomes 0 either way.
    for (int guard = 0; unit.OperatingMode != kModeOff && guard < 8; ++guard) {
        if (!ModeStep(unit, -1)) break;
    }
    unit.PowerState = 0;
}

double Trunc(double v) {
    // NaN and infinities become 0, so callers can compare or convert the result without special
    // cases.
    return std::isfinite(v) ? std::trunc(v) : 0.0;
}

bool EngineRunning() {
    const double count = Trunc(LookupHostVar(kVarEngineCount));
    // The count is limited to 0 to 4 while still a double, so an absurd host value neither
    // overflows the cast nor runs the loop past index 3.
    const int n = count < 0 ? 0 : (count > 4 ? 4 : static_cast<int>(count));
    for (int e = 0; e < n; ++e) {
        if (LookupHostVar(kVarEngineRunning[e]) != 0.0) return true;
    }
    return false;
}

void LandingHours() {
    for (const InsUnit& u : ins_state.Units) {
        // One figure already set in any unit blocks the whole assignment, so a later landing does
        // not change the figures.
        if (u.HoursFigure != 0.0) return;
    }
    const InsUnit& unit1 = ins_state.Units[0];
    const double hours = static_cast<double>(unit1.Tick - unit1.NavEntryTick) / 3600.0;
    // A random unit gets the NAV time, the next one an hour less and the last an hour more. With
    // 0.5 hours and k = 2, unit 3 gets 1.0 (raised to the minimum), unit 1 gets 1.0 and unit 2
    // gets 1.5.
    const uint32_t k = RandomThousand() % 3;
    ins_state.Units[k].HoursFigure = std::clamp(hours, kHoursMin, kHoursMax);
    ins_state.Units[(k + 1) % 3].HoursFigure = std::clamp(hours - 1.0, kHoursMin, kHoursMax);
    ins_state.Units[(k + 2) % 3].HoursFigure = std::min(hours + 1.0, kHoursMax);
}

}  // namespace

void SimInputsReset() {
    sim_inputs = {};
}

void ReadTick(InsUnit& unit) {
    const double t = Trunc(LookupHostVar(kVarTickSeconds));
    // The range is tested before the cast, because converting a double that does not fit is
    // undefined in C++.
    const uint32_t tick = t >= 0.0 && t <= 4294967295.0 ? static_cast<uint32_t>(t) : 0;
    // Tick 0 is replaced by 1, since the tick stamps in this code use 0 for not set.
    unit.Tick = tick == 0 ? 1 : tick;
}

void ReadSimState(InsUnit& unit) {
    SimState& sim = unit.Sim;
    sim.WindDirection = LookupHostVar(kVarWindDirectionDegrees);
    sim.WindSpeed = LookupHostVar(kVarWindSpeedKnots);
    sim.Oat = LookupHostVar(kVarOutsideAirTempC);
    double magvar = LookupHostVar(kVarMagVarDegrees);
    // Brings 0 to 360 down to a signed angle: 350 becomes -10, and the correction is then +10.
    // Longitude gets the same treatment below, so 270 becomes -90.
    if (magvar > 180.0) magvar -= 360.0;
    sim.MagVarCorr = -magvar;
    sim.Latitude = LookupHostVar(kVarLatitudeRaw) * kLatitudeScale;
    double lon = LookupHostVar(kVarLongitudeRaw) * kLongitudeScale;
    if (lon > 180.0) lon -= 360.0;
    sim.Longitude = lon;
    sim.HostVar81 = LookupHostVar(kVarPublished81);
    sim.TrueHeading = LookupHostVar(kVarTrueHeadingDegrees);
    sim.GroundSpeed = LookupHostVar(kVarGroundSpeedMps) * kMpsToKnots;
    sim.Mach = LookupHostVar(kVarMachRaw) * kMachRawScale * kMachScale;
    // Uses the temperature and Mach number stored just above, with the temperature moved to
    // kelvin, so those two readings must come first.
    sim.TrueAirspeed = std::sqrt(sim.Oat + 273.15) * sim.Mach * kTasFactor;
    sim.OnGround = TruncI32(Trunc(LookupHostVar(kVarOnGround)));
    sim.ApHeadingBug = LookupHostVar(kVarApHeadingBugDegrees);
    // DmeStationCheck takes any SimDme other than -1.0 as a received distance.
    switch (unit.UnitId) {
        case 1:
            unit.SimDme = LookupHostVar(kVarDme1Nm);
            break;
        case 2:
            unit.SimDme = LookupHostVar(kVarDme2Nm);
            break;
        default:
            unit.SimDme = -1.0;  // unit 3 has no DME receiver
            break;
    }
}

// On-ground and ground speed come from the host here, not from the unit's last reading: a unit
// that is off has no fresh reading, and would never see the ground power that restarts it.
void ReadAcPower(InsUnit& unit) {
    // Both flags start from 0, so running engines give AC power without ground power.
    unit.AcPower = 0;
    unit.GroundPower = 0;
    if (EngineRunning()) {
        unit.AcPower = 1;
        return;
    }
    const bool on_ground = Trunc(LookupHostVar(kVarOnGround)) != 0.0;
    const double ground_speed_kt = LookupHostVar(kVarGroundSpeedMps) * kMpsToKnots;
    if (on_ground && ground_speed_kt <= kGroundPowerMaxKt) {
        unit.AcPower = 1;
        unit.GroundPower = 1;
    }
}

int IsParked(const InsUnit& unit) {
    // Ground state and speed come from the unit's last ReadSimState, while the brake is read live.
    // The speed must be exactly 0 here, unlike the 0.2 kt allowed for ground power.
    return unit.Sim.OnGround != 0 && LookupHostVar(kVarParkingBrakeRaw) > kParkedBrakeAbove &&
                   unit.Sim.GroundSpeed == 0.0
               ? 1
               : 0;
}

void PowerStep(InsUnit& unit) {
    // A UnitId of 0 wraps to a huge index, which the range test below refuses.
    const uint32_t index = unit.UnitId - 1;
    InsUnit& unit3 = ins_state.Units[2];

    // 1. Battery.
    if (!unit.AcPower) {
        if (index < static_cast<uint32_t>(kUnitCount) && sim_inputs.FirstUpdateWithoutAc[index]) {
            // This update drains nothing and leaves the battery's tick stamp alone.
            sim_inputs.FirstUpdateWithoutAc[index] = 0;
        } else if (unit.UnitActive) {
            if (unit.UnitId == 1) {
                // In parallel each battery supplies half: over 100 ticks at the high rate both
                // lose 0.445 V instead of one losing 0.89 V. Unit 1's tick is used for both, and
                // unit 3's own step skips its discharge meanwhile.
                if (ins_state.BatParallelOn) {
                    BatteryDischarge(unit, unit.Tick, false);
                    BatteryDischarge(unit3, unit.Tick, false);
                } else {
                    BatteryDischarge(unit, unit.Tick, true);
                }
            } else if (unit.UnitId == 2 || !ins_state.BatParallelOn) {
                BatteryDischarge(unit, unit.Tick, true);
            }
        }
    } else {
        BatteryCharge(unit);
    }

    // 2. Lights and codes.
    unit.BatLowLight = 0;
    if (!unit.AcPower) {
        // The second code stands for the pair, so both must change together. Testing it keeps the
        // codes from being raised again on each update.
        if (CodeKind(unit, kBatterySteerCategory, kOnBatteryCode2) != kCodeActive) {
            RaiseCode(unit, kCodeActive, kBatterySteerCategory, kOnBatteryCode1);
            RaiseCode(unit, kCodeActive, kBatterySteerCategory, kOnBatteryCode2);
        }
        unit.OnBatteryLight = 1;
        // The light covers 6 to 18 V inclusive. On the way down it comes on at 18 V, roughly 56
        // ticks at full rate before the shutdown below 17.5 V.
        if (unit.BatteryVolts >= kBatteryLowMinVolts && unit.BatteryVolts <= kBatteryLowMaxVolts) {
            unit.BatLowLight = 1;
        }
    } else {
        if (CodeKind(unit, kBatterySteerCategory, kOnBatteryCode2) == kCodeActive) {
            RaiseCode(unit, kCodeRecorded, kBatterySteerCategory, kOnBatteryCode1);
            RaiseCode(unit, kCodeRecorded, kBatterySteerCategory, kOnBatteryCode2);
        }
        unit.OnBatteryLight = 0;
    }

    // 3. Power switching.
    if (!unit.AcPower && unit.BatteryVolts < kBatteryRunVolts) {
        // Returning here matters, because the code further down would switch the unit straight
        // back on.
        PowerShutDown(unit);
        return;
    }
    // Unit 3 stays down while its battery feeds unit 1, even if AC power is present.
    if (unit.UnitId == 3 && ins_state.BatParallelOn) {
        PowerShutDown(unit);
        return;
    }
    // Power coming back moves a unit one mode up from OFF, provided its knob is not at OFF. A
    // failed unit, at -1, is not restarted here.
    if (unit.PowerState == 0) {
        unit.PowerState = 1;
        if (unit.OperatingMode == kModeOff && unit.KnobPosition != static_cast<int32_t>(kModeOff)) {
            ModeStep(unit, +1);
        }
    }
}

void GroundWatchStep(InsUnit& unit) {
    uint32_t& last = unit.GroundWatch[0];
    uint32_t& first_differing = unit.GroundWatch[1];
    uint32_t& takeoff = unit.GroundWatch[2];
    uint32_t& landing = unit.GroundWatch[3];
    const uint32_t on_ground = static_cast<uint32_t>(unit.Sim.OnGround);
    if (on_ground == last) {
        // A return to the old state drops the count, so a bounce shorter than five ticks is not
        // taken as a change.
        first_differing = 0;
        return;
    }
    if (first_differing == 0) {
        first_differing = unit.Tick;
        return;
    }
    if (unit.Tick < first_differing) {
        first_differing = unit.Tick;  // the host clock went back: count again from now
        return;
    }
    // Example: on the ground, first seen airborne at tick 100. The change is accepted from tick
    // 105 on, and the takeoff is stamped 100 - 5 = 95.
    if (unit.Tick - first_differing < kGroundDebounceTicks) return;
    if (last != 0) {
        landing = 0;
        takeoff = first_differing - kGroundDebounceTicks;
        FaultRecover(unit);
    } else if (takeoff != 0) {
        // Needs a recorded takeoff: a unit first seen in the air just updates its ground state
        // when it touches down. Clearing takeoff afterwards makes each takeoff serve one landing.
        landing = first_differing - kGroundDebounceTicks;
        LandingHours();
        takeoff = 0;
    }
    last = on_ground;
    first_differing = 0;
}

void WindShiftStep(InsUnit& unit) {
    if (unit.WindShiftTick == unit.Tick) return;
    // Directions are compass angles: a veer through north is a small change.
    double d = std::fabs(unit.Sim.WindDirection - unit.WindShiftLastDir);
    // Example: 359.5 to 0.5 differs by 359, which folds to 1.0 and still counts as a small change.
    d = ins::Fmod(d, 360.0);
    if (d > 180.0) d = 360.0 - d;
    if (d <= 1.0) {
        if (!unit.WindShift) {
            // While the flag is off, small changes add up and 10 degrees in total set it, for
            // example twenty ticks of 0.5. A single change above 1 degree restarts the sum at 0.
            unit.WindShiftSum = unit.WindShiftSum < 0.0 ? d : unit.WindShiftSum + d;
            if (unit.WindShiftSum >= 10.0) unit.WindShift = 1;
        }
    } else if (unit.WindShift) {
        // Once the flag is set, the sum turns into a countdown: the first large change makes it -1
        // and the thirtieth clears the flag. Small changes in between leave it alone, so the
        // thirty need not be consecutive.
        unit.WindShiftSum = unit.WindShiftSum > 0.0 ? -1.0 : unit.WindShiftSum - 1.0;
        if (unit.WindShiftSum <= -30.0) {
            unit.WindShift = 0;
            unit.WindShiftSum = 0.0;
        }
    } else {
        unit.WindShiftSum = 0.0;
    }
    // Stored on each new tick, so the difference is between successive readings and not from the
    // start of a shift.
    unit.WindShiftLastDir = unit.Sim.WindDirection;
    unit.WindShiftTick = unit.Tick;
}

void HeaterStart(InsUnit& unit) {
    // Colder air means a longer warm-up: at 15.6 C it is 60 * 2.4 = 144 ticks. Above 75.6 C the
    // result is negative and the end tick lies before the present one; a temperature that is not
    // finite ends it at the current tick.
    const double h = std::round((kHeaterBaseC - unit.Sim.Oat) * kHeaterSecondsPerC);
    const double end = static_cast<double>(unit.Tick) + (std::isfinite(h) ? h : 0.0);
    unit.HeaterEndTick = TruncI32(end);
}

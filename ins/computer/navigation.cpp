// Navigation core: position integration, legs and steering, leg changes, drift and timer tasks.
#include "ins/computer/navigation.h"

#include <cmath>
#include <initializer_list>

#include "ins/computer/codes.h"
#include "ins/computer/displays.h"
#include "ins/computer/modes.h"
#include "ins/computer/navmath.h"
#include "ins/computer/position_update.h"
#include "ins/computer/positions.h"
#include "ins/computer/shared_block.h"
#include "ins/computer/status.h"

namespace {

constexpr int32_t kWaypointSlots = 10;

// ALERT comes on this long before the TO waypoint, at airliner speeds only.
constexpr double kAlertLeadSeconds = 120.0;
constexpr double kAlertMinGroundSpeedKt = 250.0;
// A leg changes this long before the TO waypoint, plus half of every degree of turn beyond 10.
constexpr double kChangeLeadSeconds = 10.0;
constexpr double kChangeLeadFreeTurnDeg = 10.0;
constexpr double kChangeLeadSecondsPerDeg = 0.5;

// Below this ground speed a coupled unit holds its last desired track.
constexpr double kSteerMinGroundSpeedKt = 50.0;
// A direct leg from the present position is started again once the aircraft tracks it this well.
constexpr double kReanchorMaxTrackErrorDeg = 8.0;

// Intercept angles by cross-track distance.
constexpr double kInterceptDeadbandNm = 0.06;
constexpr double kInterceptProportionalNm = 0.5;
constexpr double kInterceptDegPerNm = 10.0;
constexpr double kInterceptNearDeg = 7.5;
constexpr double kInterceptFarNm = 2.0;
constexpr double kInterceptFarMinAngleDeg = 5.0;
constexpr double kInterceptFarSmallAngleDeg = 10.0;

constexpr uint32_t kBatTestTicks = 10;
constexpr int64_t kNavReadyShowSeconds = 1;
// An invalid leg is tried again every 2 wall-clock seconds.
constexpr int64_t kLegRetryAfterSeconds = 1;
constexpr uint32_t kDmeSelectDelayTicks = 4;
constexpr int32_t kDmePendingStationCheck = 3;
// The keyed present position is checked against the stored one this long after the entry.
constexpr int64_t kPositionEntryCheckTicks = 6;

struct NavigationState {
    ins::AccelMemory Accel[kUnitCount] = {};
    ins::DestPointMemory Drift[kUnitCount] = {};
};
NavigationState navigation;

bool SlotInRange(int32_t slot) {
    return slot >= 0 && slot < kWaypointSlots;
}

bool SlotEntered(const InsUnit& unit, int32_t slot) {
    return SlotInRange(slot) && unit.WaypointDefined[slot] != 0;
}

// A leg slot from a state file or snapshot may be anything; outside the table the leg start point
// stands in, so nothing reads beyond the waypoints.
ins::LatLon SlotPosition(const InsUnit& unit, int32_t slot) {
    if (SlotInRange(slot)) return ins::LatLon{unit.Waypoints[slot][0], unit.Waypoints[slot][1]};
    return ins::LatLon{unit.LegStart[0], unit.LegStart[1]};
}

ins::LatLon Present(const InsUnit& unit) {
    return ins::LatLon{unit.PresentPosition[0], unit.PresentPosition[1]};
}

// A position pushed beyond a pole comes down the other meridian (longitude + 180); longitudes
// beyond the date line come back from the other side. 180 and -180 both stay as they are.
void NormalisePosition(double& lat, double& lon) {
    lat = ins::Fmod(lat, 360.0);
    if (lat > 180.0) lat -= 360.0;
    if (lat < -180.0) lat += 360.0;
    if (lat > 90.0) {
        lat = 180.0 - lat;
        lon += 180.0;
    } else if (lat < -90.0) {
        lat = -180.0 - lat;
        lon += 180.0;
    }
    lon = ins::Fmod(lon, 360.0);
    if (lon > 180.0) lon -= 360.0;
    if (lon < -180.0) lon += 360.0;
}

// An angle difference brought into -180 .. 180.
double Fold180(double d) {
    d = ins::Fmod(d, 360.0);
    if (d > 180.0) d -= 360.0;
    if (d < -180.0) d += 360.0;
    return d;
}

// Seconds ahead at which a turn (or a closing angle) of `angle_deg` is started.
double LeadSeconds(double angle_deg) {
    if (angle_deg > kChangeLeadFreeTurnDeg) {
        return kChangeLeadSeconds + (angle_deg - kChangeLeadFreeTurnDeg) * kChangeLeadSecondsPerDeg;
    }
    return kChangeLeadSeconds;
}

// Seconds (ticks or wall clock) from `then` to `now`; a clock that went back (a reloaded
// simulation) gives a negative figure, which the timers take as elapsed.
int64_t Since(uint32_t now, uint32_t then) {
    return static_cast<int64_t>(now) - static_cast<int64_t>(then);
}

bool StatusFollowsCorrectionTarget(uint32_t state) {
    return state == kStatusTripleMix || state == kStatusSingleDme1 || state == kStatusSingleDme2 ||
           state == kStatusDualDme || state == kStatusDmeIns3S || state == kStatusDmeIns3D;
}

void SetAlertLight(InsUnit& unit, uint32_t on) {
    unit.AlertLight = on;
    ShmSetAlert(unit.UnitId, on);
}

void BumpFromToCounters(FromToRecord& record) {
    BumpChangeCounters(record.ChangeCount);
}

// Both ends of a leg are known: TO entered, FROM entered or the present position.
bool LegEndsKnown(const InsUnit& unit, int32_t from, int32_t to) {
    return (from == 0 || SlotEntered(unit, from)) && SlotEntered(unit, to);
}

// Two steps on in the FROM-TO pair search; past 9 the count starts again at 1.
int32_t StepPairSlot(int32_t slot) {
    slot += 2;
    return slot >= kWaypointSlots ? 1 : slot;
}

}  // namespace

void NavigationReset() {
    navigation = {};
}

void DriftTick(InsUnit& unit) {
    const int64_t tick = static_cast<int64_t>(unit.Tick);
    if (unit.DriftLastTick == 0) {
        SetDriftDirection(unit);
        InitDriftRate(unit);
        unit.DriftLastTick = static_cast<int32_t>(tick);
        return;
    }
    int64_t n = tick - unit.DriftLastTick;
    if (n < 0) n = 1;
    if (n <= 0) return;
    // A gap of more than two ticks means an update was missed: one tick more is owed.
    if (n > 2) n += 1;
    AccumulateDrift(unit, n);
    unit.DriftLastTick = static_cast<int32_t>(tick);
}

void IntegratePosition(InsUnit& unit) {
    double lat = unit.Sim.Latitude + unit.PositionError[0];
    double lon = unit.Sim.Longitude + unit.PositionError[1];
    NormalisePosition(lat, lon);
    if (unit.DriftDistance != 0.0) {
        ins::LatLon p{lat, lon};
        if (unit.UnitId >= 1 && unit.UnitId <= static_cast<uint32_t>(kUnitCount)) {
            ins::DestPoint(unit.DriftDirection, unit.DriftDistance, p, navigation.Drift[unit.UnitId - 1]);
        } else {
            ins::DestPoint(unit.DriftDirection, unit.DriftDistance, p);
        }
        lat = p.lat_deg;
        lon = p.lon_deg;
    }
    lat += unit.FaultOffset[0];
    lon += unit.FaultOffset[1];
    NormalisePosition(lat, lon);
    unit.RawPosition[0] = lat;
    unit.RawPosition[1] = lon;

    if (!unit.CorrectionMoving && StatusFollowsCorrectionTarget(unit.StatusState)) {
        unit.PositionCorrection[0] = unit.CorrectionTarget[0];
        unit.PositionCorrection[1] = unit.CorrectionTarget[1];
    }
    lat = unit.RawPosition[0] + unit.PositionCorrection[0];
    lon = unit.RawPosition[1] + unit.PositionCorrection[1];
    NormalisePosition(lat, lon);
    unit.PresentPosition[0] = lat;
    unit.PresentPosition[1] = lon;
}

void ComputeWindAndAccel(InsUnit& unit) {
    if (unit.UnitId >= 1 && unit.UnitId <= static_cast<uint32_t>(kUnitCount)) {
        ins::ComputeAccel(navigation.Accel[unit.UnitId - 1], unit.Tick, unit.Sim.TrueAirspeed,
                          unit.AlongTrackAccel);
    }
    const ins::WindFigures w =
        ins::ComputeWind(unit.Sim.TrueHeading, unit.Sim.WindDirection, unit.Sim.WindSpeed,
                         unit.Sim.TrueAirspeed, unit.GroundSpeedOffset);
    unit.GroundSpeed = w.ground_speed_kt;
    unit.HeadwindComponent = w.headwind_kt;
    unit.Track = w.track_deg;
    unit.DriftAngle = w.drift_angle_deg;
    if (w.ground_speed_alert) {
        RaiseCode(unit, kCodeSevere, kFaultCategory, kGroundSpeedAlertCode);
    }
    if (w.drift_alert) RaiseCode(unit, kCodeActive, kFaultCategory, kDriftAlertCode);
}

void ComputeLeg(InsUnit& unit) {
    const ins::LatLon present = Present(unit);
    const ins::LatLon from = SlotPosition(unit, unit.LegFrom);
    const ins::LatLon to = SlotPosition(unit, unit.LegTo);
    const ins::CourseDistance to_go = ins::GcCourseDistance(present, to);
    unit.SteerValues[0] = to_go.course_deg;
    unit.SteerValues[1] = to_go.distance_nm;
    unit.SteerValues[2] = ins::TimeToGo(unit.SteerValues[1], unit.GroundSpeed);

    ins::XtkLeg leg;
    leg.present = present;
    leg.from = from;
    leg.to = to;
    leg.leg_course_deg = unit.LegCourse;
    leg.leg_distance_nm = unit.LegDistance;
    leg.track_deg = unit.Track;
    const ins::XtkFigures x = ins::ComputeXtk(leg, 0);
    unit.SteerValues[4] = x.cross_track_nm;
    unit.AlongTrackAngle = x.along_track_rad;
    unit.LegTrackAngle = x.leg_relative_deg;
    unit.LegProgress = x.leg_progress;

    ins::LatLon capture;
    if (unit.LegProgress < 0) {
        unit.LegDsrtk = unit.LegCourse;
        capture = from;
    } else if (unit.LegProgress == 0) {
        capture = ins::StationFix(from, unit.LegCourse, unit.AlongTrackAngle);
        unit.LegDsrtk = ins::GcCourse(capture, to);
    } else {
        unit.LegDsrtk = unit.LegCourse;
        capture = to;
    }
    unit.CapturePoint[0] = capture.lat_deg;
    unit.CapturePoint[1] = capture.lon_deg;
    ShmSetSteerValue(unit.UnitId, 1, unit.LegDsrtk);

    unit.SteerValues[3] = -Fold180(unit.LegDsrtk - unit.Track);
}

int32_t NextLegWaypoint(const InsUnit& unit, int32_t to) {
    int32_t slot = to + 1;
    if (slot >= kWaypointSlots || slot < 1) slot = 1;
    if (slot != to && SlotEntered(unit, slot)) return slot;
    // The onward search covers every other slot once; stepping over the end counts twice.
    int steps = 0;
    for (;;) {
        ++slot;
        if (slot >= kWaypointSlots) {
            slot = 1;
            steps += 2;
        } else {
            ++steps;
        }
        if (steps > 9) return -1;
        if (slot != to && SlotEntered(unit, slot)) return slot;
    }
}

void LegChangeCheck(InsUnit& unit) {
    // Without a valid leg there is no TO waypoint to announce or to pass.
    if (!unit.SteerValid) return;
    const double t = unit.SteerValues[2] * 60.0;

    int32_t next = -1;
    if (unit.AutoMan == kAuto) next = NextLegWaypoint(unit, unit.LegTo);
    double change_at = kChangeLeadSeconds;
    if (next >= 0) {
        double turn = std::fabs(ins::GcCourse(SlotPosition(unit, unit.LegTo), SlotPosition(unit, next)) -
                                unit.Sim.TrueHeading);
        turn = ins::Fmod(turn, 360.0);
        if (turn > 180.0) turn = 360.0 - turn;
        change_at = LeadSeconds(turn);
    }

    if (t <= kAlertLeadSeconds) SetAlertLight(unit, unit.GroundSpeed >= kAlertMinGroundSpeedKt ? 1 : 0);
    // Past the TO waypoint the leg changes whatever the time to go says.
    if (t > change_at && unit.LegProgress != 1) return;

    if (next >= 0) {
        AdvanceLeg(unit, kLegNormal);
        return;
    }
    if (!unit.AlertBlink) {
        unit.AlertBlink = 1;
        unit.AlertBlinkTime = unit.WallClock;
        SetAlertLight(unit, 1);
    }
    unit.LegFinished = 1;
}

void SetActiveLeg(InsUnit& unit, int32_t how) {
    const int32_t from = unit.FromToDisplayA.FromSlot;
    const int32_t to = unit.FromToDisplayA.ToSlot;
    unit.LegFrom = from;
    unit.LegTo = to;
    if (from != 0) {
        unit.ReanchorDone = 0;
    } else if (how != kLegNavEntry) {
        unit.Waypoints[0][0] = unit.PresentPosition[0];
        unit.Waypoints[0][1] = unit.PresentPosition[1];
        if (how == kLegNormal) unit.ReanchorDone = 0;
    }
    const ins::LatLon f = SlotPosition(unit, from);
    const ins::LatLon t = SlotPosition(unit, to);
    unit.LegCourse = ins::GcCourse(f, t);
    unit.LegDistance = ins::GcDistance(f, t);
    unit.LegProgress = 0;
    unit.AlertBlink = 0;
    SetAlertLight(unit, 0);
    unit.LegFinished = 0;

    // A leg typed in may end at a slot never entered: it is not steered, and the FROM-TO display
    // looks for a leg again (a valid one also stops an earlier search).
    unit.SteerValid = LegEndsKnown(unit, from, to) ? 1 : 0;
    unit.FromToDisplayA.LegChangeBlink = unit.SteerValid ? 0 : 1;
    FromToBlinkUpdate(unit);
}

void AdvanceLeg(InsUnit& unit, int32_t how) {
    FromToRecord& a = unit.FromToDisplayA;
    int32_t from = a.FromSlot;
    int32_t to = a.ToSlot;
    bool valid = false;

    if (how == kLegNavEntry) {
        unit.SteerValid = SlotEntered(unit, from) && SlotEntered(unit, to) ? 1 : 0;
        a.LegChangeBlink = unit.SteerValid ? 0 : 1;
        valid = unit.SteerValid != 0;
    } else if (unit.SteerValid) {
        const int32_t next = NextLegWaypoint(unit, to);
        if (next >= 0) {
            from = to;
            to = next;
            valid = true;
        } else {
            unit.SteerValid = 0;
            a.LegChangeBlink = 1;
        }
    } else if (SlotEntered(unit, from) && from != 0) {
        to = from;
        from = 0;
        valid = true;
    } else if (SlotEntered(unit, to) && to != 0) {
        from = 0;
        valid = true;
    } else if (!SlotInRange(from) || !SlotInRange(to) || from == 9 || to == 9) {
        from = 0;
        to = 1;
    } else if (from >= to) {
        to = StepPairSlot(to);
    } else {
        from = StepPairSlot(from);
    }

    a.FromSlot = from;
    a.ToSlot = to;
    if (valid) {
        unit.SteerValid = 1;
        a.LegChangeBlink = 0;
    }
    if (unit.SteerValid) SetActiveLeg(unit, how);
    FromToBlinkUpdate(unit);
}

double SteerIntercept(const InsUnit& unit) {
    const double x = std::fabs(unit.SteerValues[4]);
    const double rel = unit.LegTrackAngle;
    double a = std::fabs(rel);
    if (a > 90.0) a = 180.0 - a;
    double angle;
    if (x < kInterceptDeadbandNm) {
        angle = 0.0;
    } else if (x < kInterceptProportionalNm) {
        angle = kInterceptDegPerNm * x;
    } else if (x < kInterceptFarNm) {
        angle = kInterceptNearDeg;
    } else {
        angle = a < kInterceptFarMinAngleDeg ? kInterceptFarSmallAngleDeg : a;
    }
    // Towards the leg: left when the aircraft is right of it.
    return rel >= 0.0 ? -angle : angle;
}

void SteerToLeg(InsUnit& unit) {
    unit.SteerHeadingOffset = 0.0;
    // An invalid leg is not steered, and below taxi-out speeds the last desired track stands.
    if (!unit.SteerValid || !(unit.GroundSpeed > kSteerMinGroundSpeedKt)) return;

    const ins::LatLon capture{unit.CapturePoint[0], unit.CapturePoint[1]};
    const double c = ins::GcCourse(Present(unit), capture);
    const double closing = std::fabs(Fold180(unit.LegDsrtk - c));
    const double near_within = LeadSeconds(closing);
    const double t = ins::TimeToGo(std::fabs(unit.SteerValues[4]), unit.GroundSpeed) * 60.0;

    if (t <= near_within) {
        unit.DesiredTrack = unit.SteerValues[0];
        unit.SteerHeadingOffset = SteerIntercept(unit);
        if (unit.LegFrom == 0 && std::fabs(unit.SteerValues[3]) <= kReanchorMaxTrackErrorDeg &&
            !unit.ReanchorDone) {
            unit.ReanchorDone = 1;
            SetActiveLeg(unit, kLegReanchor);
        }
    } else {
        unit.DesiredTrack = c;
    }
}

void UnitPeriodicTasks(InsUnit& unit) {
    if (unit.BatTestLight) {
        const int64_t lit = Since(unit.Tick, unit.BatTestTick);
        if (lit >= kBatTestTicks || lit < 0) {
            unit.BatTestLight = 0;
            unit.BatTestTick = 0;
        }
    }

    if (unit.NavReadyTime != 0) {
        const int64_t shown = Since(unit.WallClock, unit.NavReadyTime);
        if (shown >= kNavReadyShowSeconds || shown < 0) {
            unit.NavReadyLight = 0;
            unit.NavReadyTime = 0;
            unit.NavReadyReserved = 0;
        }
    }

    StatusStep(unit);

    if (unit.AlertBlink && unit.WallClock != unit.AlertBlinkTime) {
        unit.AlertBlinkTime = unit.WallClock;
        SetAlertLight(unit, unit.AlertLight ? 0 : 1);
    }

    FromToRecord& a = unit.FromToDisplayA;
    if (a.BlinkEnable) {
        if (unit.WallClock != a.BlinkTime) {
            a.BlinkTime = unit.WallClock;
            a.BlinkPhase = a.BlinkPhase ? 0 : 1;
        }
        const int64_t waited = Since(unit.WallClock, a.RetryTime);
        if (a.LegChangeBlink && (waited > kLegRetryAfterSeconds || waited < 0)) {
            AdvanceLeg(unit, kLegNormal);
            a.RetryTime = unit.WallClock;
        }
    }

    const uint32_t due = unit.DmeSelections[2];
    if (due != 0) {
        // The delay is 4 ticks; a due tick further ahead means the simulation clock went back.
        const int64_t ahead = Since(due, unit.Tick);
        if (ahead <= 0 || ahead > kDmeSelectDelayTicks) {
            CancelDmeSelectDelay(unit);
            if (DmeStationCheck(unit, kDmePendingStationCheck) == 1) {
                unit.UpdateFlag = unit.DmeSelections[0];
                ShmSetUpdateFlag(unit.UnitId, 1);
            }
            unit.DmeSelections[0] = 0;
        }
    }

    FaultyUnitTimerTask(unit);

    if (unit.DelayedKnobTime != 0 && unit.WallClock >= unit.DelayedKnobTime) {
        unit.DelayedKnobTime = 0;
        if (unit.KnobPosition >= 0 && unit.KnobPosition <= kKnobAtt) {
            ModeJump(unit, static_cast<uint32_t>(unit.KnobPosition));
        }
    }

    MoveCheckTask(unit);

    if (unit.PositionEntryTick != 0) {
        const int64_t since = Since(unit.Tick, unit.PositionEntryTick);
        if (since >= kPositionEntryCheckTicks || since < 0) {
            unit.PositionEntryTick = 0;
            if (!unit.AlignPosCheckDone) StoredPositionCheck(unit);
        }
    }

    NavFaultTimerTasks(unit);
}

void ResetUnitTimers(InsUnit& unit, bool full) {
    CancelDmeSelectDelay(unit);
    unit.BatTestLight = 0;
    unit.BatTestTick = 0;
    unit.NavReadyLight = 0;
    unit.NavReadyTime = 0;
    unit.NavReadyReserved = 0;
    // As a TEST release would: the displays leave the test picture.
    if (unit.LampTest) {
        unit.LampTest = 0;
        ShmSetTest(unit.UnitId, 0);
        SetDisplayMode(unit, kRowOfSelector);
    }
    // A flashing ALERT would otherwise stay in whichever phase it was cancelled.
    if (unit.AlertBlink) {
        unit.AlertBlink = 0;
        SetAlertLight(unit, 0);
    }
    unit.AlertBlinkTime = 0;
    for (FromToRecord* r : {&unit.FromToDisplayA, &unit.FromToDisplayB}) {
        r->BlinkEnable = 0;
        r->BlinkTime = 0;
        r->RetryTime = 0;
        r->BlinkPhase = 0;
        r->LegChangeBlink = 0;
        r->ThumbwheelOnLeg = 0;
        r->DmeFlag = 0;
        BumpFromToCounters(*r);
    }
    unit.NavFailTick = 0;
    unit.ShutdownTick = 0;
    unit.SteerOffsetTick = 0;
    unit.MoveCheckTime = 0;
    if (full) {
        unit.PositionFaultTick = 0;
        unit.DelayedKnobTime = 0;
    }
}

void StartDmeSelectDelay(InsUnit& unit) {
    const uint32_t due = unit.Tick + kDmeSelectDelayTicks;
    unit.DmeSelections[2] = due != 0 ? due : 1;
}

void CancelDmeSelectDelay(InsUnit& unit) {
    unit.DmeSelections[2] = 0;
}

void RefreshLegIfActive(InsUnit& unit, uint32_t slot) {
    const int32_t s = static_cast<int32_t>(slot);
    if ((unit.LegFrom != 0 && s == unit.LegFrom) || (unit.LegTo != 0 && s == unit.LegTo)) {
        SetActiveLeg(unit, kLegNormal);
    }
}

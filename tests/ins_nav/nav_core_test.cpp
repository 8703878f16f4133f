// Navigation core routines on a unit record set up by hand: position wrap, drift count, leg
// figures by leg progress, the next-waypoint search, leg activation and the FROM-TO pair search,
// intercept angles, the heading-bug output, the timer tasks and their reset.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "ins/computer/codes.h"
#include "ins/computer/navmath.h"
#include "tests/ins_nav/nav_fixture.h"

namespace {

using namespace nav_test;

class NavCore : public NavTest {
public:
    // A NAV unit with the host's values already read, for routines called one at a time.
    InsUnit& Ready() {
        InsUnit& u = NavUnit();
        // Many expected values below count from these figures: a DME delay started at tick 100 is
        // due at 104, and an alert raised now carries the time 5000. The 300 knots lie above the
        // 250 the alert needs, so tests that don't set a speed are not held back by it.
        u.Tick = 100;
        u.WallClock = 5000;
        u.GroundSpeed = 300.0;
        return u;
    }
    static void Place(InsUnit& u, double lat, double lon) {
        // This writes the present position directly and bypasses IntegratePosition, so RawPosition
        // keeps whatever it held. It suits routines that read only the present position.
        u.PresentPosition[0] = lat;
        u.PresentPosition[1] = lon;
    }
    static void Leg(InsUnit& u, int32_t from, int32_t to) {
        // The slots go in first because SetActiveLeg takes its pair from this display record. If
        // either slot has no waypoint, the leg is marked as not steered and the display starts
        // searching.
        u.FromToDisplayA.FromSlot = from;
        u.FromToDisplayA.ToSlot = to;
        SetActiveLeg(u, kLegNormal);
    }
};

// ------------------------------------------------------------ position

struct Wrap {
    // The first line holds the inputs, which are added together; the second holds the position
    // expected after wrapping.
    double sim_lat, sim_lon, error_lat, error_lon, fault_lat;
    double lat, lon;
};

class NavWrap : public NavCore, public ::testing::WithParamInterface<Wrap> {};

TEST_P(NavWrap, IntegratedPositionComesBackOverThePoleAndTheDateLine) {
    const Wrap& w = GetParam();
    InsUnit& u = Ready();
    u.Sim.Latitude = w.sim_lat;
    u.Sim.Longitude = w.sim_lon;
    u.PositionError[0] = w.error_lat;
    u.PositionError[1] = w.error_lon;
    u.FaultOffset[0] = w.fault_lat;
    IntegratePosition(u);
    EXPECT_NEAR(u.RawPosition[0], w.lat, 1e-9);
    EXPECT_NEAR(u.RawPosition[1], w.lon, 1e-9);
    // No correction is set in these cases, so the present position must equal the raw one.
    EXPECT_NEAR(u.PresentPosition[0], w.lat, 1e-9);
    EXPECT_NEAR(u.PresentPosition[1], w.lon, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Cases, NavWrap,
                         ::testing::Values(Wrap{89.8, 10.0, 0.7, 0.0, 0.0, 89.5, -170.0},
                                           Wrap{-89.9, -20.0, -0.6, 0.0, 0.0, -89.5, 160.0},
                                           Wrap{45.0, 179.5, 0.0, 1.5, 0.0, 45.0, -179.0},
                                           Wrap{45.0, -179.5, 0.0, -1.5, 0.0, 45.0, 179.0},
                                           Wrap{10.0, 180.0, 0.0, 0.0, 0.0, 10.0, 180.0},
                                           Wrap{89.9, 100.0, 0.2, 90.0, 0.0, 89.9, 10.0},
                                           // A faulty unit's offset of 15 degrees near the pole.
                                           Wrap{80.0, 30.0, 0.0, 0.0, 15.0, 85.0, -150.0}));

TEST_F(NavCore, CorrectedPositionWrapsAcrossTheDateLine) {
    InsUnit& u = Ready();
    u.Sim.Latitude = 45.0;
    u.Sim.Longitude = 179.9;
    // The correction is added after the raw position has been formed, so the sum needs a wrap of
    // its own: 179.9 + 0.2 = 180.1 becomes -179.9, while the raw value stays at 179.9.
    u.PositionCorrection[1] = 0.2;
    IntegratePosition(u);
    EXPECT_NEAR(u.RawPosition[1], 179.9, 1e-12);
    EXPECT_NEAR(u.PresentPosition[1], -179.9, 1e-9);
}

TEST_F(NavCore, CorrectionTakesItsTargetOnlyInMixAndDmeStatesAtRest) {
    // Every status state up to the last is tried, so a state that newly starts to follow the
    // target has to be added to the list below.
    for (uint32_t state = 0; state <= kStatusFaultyUnit; ++state) {
        for (uint32_t moving = 0; moving <= 1; ++moving) {
            InsUnit& u = Ready();
            u.StatusState = state;
            u.CorrectionMoving = moving;
            u.PositionCorrection[0] = 0.001;
            u.PositionCorrection[1] = 0.002;
            u.CorrectionTarget[0] = 0.01;
            u.CorrectionTarget[1] = -0.02;
            IntegratePosition(u);
            const bool follows = !moving && (state == kStatusTripleMix || state == kStatusSingleDme1 ||
                                             state == kStatusSingleDme2 || state == kStatusDualDme ||
                                             state == kStatusDmeIns3S || state == kStatusDmeIns3D);
            // Where the target is followed it is taken whole in one call, 0.001 jumping to 0.01.
            // While a correction is already moving, IntegratePosition leaves it alone even in the
            // listed states.
            EXPECT_EQ(u.PositionCorrection[0], follows ? 0.01 : 0.001) << state << "/" << moving;
            EXPECT_EQ(u.PositionCorrection[1], follows ? -0.02 : 0.002) << state << "/" << moving;
            // The present position must already use the correction as it stands after this call,
            // not the one from before it.
            EXPECT_NEAR(u.PresentPosition[0], u.RawPosition[0] + u.PositionCorrection[0], 1e-15);
        }
    }
}

TEST_F(NavCore, DriftDisplacesTheRawPosition) {
    InsUnit& u = Ready();
    u.Sim.Latitude = 20.0;
    u.Sim.Longitude = 30.0;
    u.DriftDirection = 45;
    // The drift distance is kept in metres, so 2.5 nautical miles are written as 2.5 times 1852.
    u.DriftDistance = 1852.0 * 2.5;
    IntegratePosition(u);
    EXPECT_NEAR(DistNm(20.0, 30.0, u.RawPosition[0], u.RawPosition[1]), 2.5, 1e-6);
    // The distance check alone would accept a shift in any direction; a direction of 45 degrees
    // must also move the position north.
    EXPECT_GT(u.RawPosition[0], 20.0);
}

TEST_F(NavCore, DriftCountsTicksWithMissedUpdatesAndClockResets) {
    InsUnit& u = Ready();
    u.Tick = 100;
    DriftTick(u);  // the first call takes a direction and a rate and starts the count
    EXPECT_EQ(u.DriftLastTick, 100);
    EXPECT_EQ(u.DriftDistance, 0.0);
    // The first call picked its own rate, so a known one is written over it to make the sums below
    // predictable.
    u.DriftRate = 0.5;
    // The second figure is the running total, so the order of the rows matters. At 0.5 per tick,
    // the step from 103 to 106 adds 4 times 0.5 and takes 1.5 to 3.5, and the step back to 90 adds
    // a single 0.5.
    const std::vector<std::pair<uint32_t, double>> steps = {
        {101, 0.5},  // one tick
        {101, 0.5},  // no tick passed
        {103, 1.5},  // two ticks
        {106, 3.5},  // three ticks count as four
        {90, 4.0},   // the clock went back: one tick
        {91, 4.5},
    };
    for (const auto& [tick, distance] : steps) {
        u.Tick = tick;
        DriftTick(u);
        EXPECT_DOUBLE_EQ(u.DriftDistance, distance) << "tick " << tick;
        EXPECT_EQ(u.DriftLastTick, static_cast<int32_t>(tick));
    }
}

TEST_F(NavCore, WindTriangleAndAccelerationReachTheUnit) {
    InsUnit& u = Ready();
    u.Sim.TrueHeading = 90.0;
    u.Sim.WindDirection = 0.0;
    u.Sim.WindSpeed = 50.0;
    u.Sim.TrueAirspeed = 300.0;
    u.Tick = 10;
    ComputeWindAndAccel(u);
    // The expected figures come from the same wind function, so this part checks that the inputs
    // and results reach the right fields, not the formula itself.
    const ins::WindFigures w = ins::ComputeWind(90.0, 0.0, 50.0, 300.0, 0.0);
    EXPECT_EQ(u.GroundSpeed, w.ground_speed_kt);
    EXPECT_EQ(u.Track, w.track_deg);
    EXPECT_EQ(u.DriftAngle, w.drift_angle_deg);
    EXPECT_EQ(u.HeadwindComponent, w.headwind_kt);
    // The first call has no earlier speed to compare with, so the acceleration must be zero and
    // not a jump from nothing to 300 knots.
    EXPECT_EQ(u.AlongTrackAccel, 0.0);
    EXPECT_EQ(CodeKind(u, 2, 42), 0u);

    // Two ticks later 4 kt faster: 2 kt per second.
    u.Tick = 12;
    u.Sim.TrueAirspeed = 304.0;
    ComputeWindAndAccel(u);
    // The acceleration follows the airspeed, 4 knots over two ticks. With this crosswind the
    // ground speed, as a vector sum, rises by slightly less than 4 knots and would miss the
    // tolerance.
    EXPECT_NEAR(u.AlongTrackAccel, 2.0 * 0.51440329218107 * 101.93679918450562, 1e-9);

    // A wind that drifts the aircraft more than 45 degrees.
    u.Sim.WindSpeed = 300.0;
    // A 300 knot crosswind against 200 knots of airspeed gives a drift of about 56 degrees,
    // clearly past the limit of 45 at which the code is raised.
    u.Sim.TrueAirspeed = 200.0;
    ComputeWindAndAccel(u);
    EXPECT_GT(std::fabs(u.DriftAngle), 45.0);
    EXPECT_EQ(CodeKind(u, 2, 42), 2u);
}

// ------------------------------------------------------------ leg figures

struct Progress {
    // Progress is -1 before the FROM waypoint, 0 between the two and 1 beyond TO.
    const char* name;
    double lat, lon;
    int32_t progress;
};

class NavProgress : public NavCore, public ::testing::WithParamInterface<Progress> {};

TEST_P(NavProgress, DesiredTrackAndCapturePointFollowTheLegProgress) {
    const Progress& p = GetParam();
    InsUnit& u = Ready();
    SetWaypoint(u, 1, 0.0, 0.0);
    SetWaypoint(u, 2, 1.0, 1.0);
    Leg(u, 1, 2);
    Place(u, p.lat, p.lon);
    u.Track = 50.0;
    ComputeLeg(u);
    EXPECT_EQ(u.LegProgress, p.progress);
    // The defaults describe a position still behind FROM: the capture point is FROM itself, at 0,
    // 0, and the desired track is the course of the leg as activated.
    double capture_lat = 0, capture_lon = 0, dsrtk = u.LegCourse;
    if (p.progress == 0) {
        // n is the normal of the great circle through both waypoints. Taking the part of v along n
        // away and normalising the rest leaves the point of the leg abeam the aircraft. The
        // desired track is then the course from that point to TO, since the course along a great
        // circle changes on the way.
        const V3 n = Normalised(Cross(Vec(0, 0), Vec(1, 1)));
        const V3 v = Vec(p.lat, p.lon);
        const V3 abeam = Normalised(Sub(v, Scale(n, Dot(v, n))));
        capture_lat = LatOf(abeam);
        capture_lon = LonOf(abeam);
        dsrtk = CourseDeg(capture_lat, capture_lon, 1, 1);
    } else if (p.progress == 1) {
        // Beyond TO the capture point stays at TO, while the desired track goes back to the leg
        // course.
        capture_lat = capture_lon = 1.0;
    }
    EXPECT_NEAR(u.CapturePoint[0], capture_lat, 1e-9);
    EXPECT_NEAR(u.CapturePoint[1], capture_lon, 1e-9);
    EXPECT_NEAR(u.LegDsrtk, dsrtk, 1e-9);
    EXPECT_NEAR(u.SteerValues[3], AngleDiff(50.0, u.LegDsrtk), 1e-12);
    EXPECT_NEAR(u.SteerValues[4], XtkNm(p.lat, p.lon, 0, 0, 1, 1), 1e-6);
    // The desired track goes to the block at once, outside the frame's locked publication.
    EXPECT_EQ(ShmSteer(1, 1), u.LegDsrtk);
}

INSTANTIATE_TEST_SUITE_P(Cases, NavProgress,
                         ::testing::Values(Progress{"BehindFrom", -0.2, -0.1, -1},
                                           Progress{"AlongTheLeg", 0.6, 0.4, 0},
                                           Progress{"PastTo", 1.1, 1.2, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NavCore, TrackAngleErrorIsTrackMinusDesiredTrack) {
    InsUnit& u = Ready();
    SetWaypoint(u, 1, 0.0, 0.0);
    SetWaypoint(u, 2, 0.0, 1.0);
    Leg(u, 1, 2);
    Place(u, 0.0, 0.5);
    // The leg runs east along the equator, so the desired track is 90 throughout. The error is
    // brought into the half circle either side: 271 - 90 = 181 becomes -179, while 269 still gives
    // 179. A negative track is accepted as it comes.
    const std::vector<std::pair<double, double>> cases = {
        {100.0, 10.0}, {80.0, -10.0}, {-30.0, -120.0}, {269.0, 179.0}, {271.0, -179.0}};
    for (const auto& [track, error] : cases) {
        u.Track = track;
        ComputeLeg(u);
        EXPECT_NEAR(u.SteerValues[3], error, 1e-6) << "track " << track;
    }
}

TEST_F(NavCore, LegSlotsFromAFileOutsideTheTableReadNothingBeyondIt) {
    InsUnit& u = Ready();
    // Neither number is a slot, so no waypoint may be read for them. The position is 1, 1 and
    // LegStart is 1, 2, and the distance expected below is the one to LegStart.
    u.LegFrom = -7;
    u.LegTo = 4000;
    u.LegStart[0] = 1.0;
    u.LegStart[1] = 2.0;
    Place(u, 1.0, 1.0);
    ComputeLeg(u);
    EXPECT_NEAR(u.SteerValues[1], DistNm(1, 1, 1, 2), 1e-6);
}

// ------------------------------------------------------------ leg changes

struct NextCase {
    std::vector<int> entered;
    int32_t to;
    int32_t next;
};

TEST_F(NavCore, NextWaypointSearchGoesOnwardAndNeverToSlotZero) {
    // The search starts after the given slot, goes from 9 on to 1 and stops before reaching its
    // start again. With 3 and 7 entered and TO at 7 it passes 8, 9, 1 and 2 and finds 3. A result
    // of -1 means that no other waypoint is entered.
    const std::vector<NextCase> cases = {
        {{1, 2, 3}, 1, 2}, {{3, 7}, 7, 3}, {{3, 7}, 3, 7}, {{1, 9}, 9, 1}, {{9}, 9, -1}, {{5}, 5, -1},
        {{2, 4}, 2, 4},    {{1, 8}, 8, 1}, {{4}, 2, 4},    {{}, 4, -1},    {{6}, 0, 6},  {{2}, 9, 2},
    };
    for (const NextCase& c : cases) {
        InsUnit& u = Ready();
        for (uint8_t& d : u.WaypointDefined) d = 0;
        // Slot 0 is marked as entered in every case, so a result of -1 also proves that it was
        // passed over and not merely empty.
        u.WaypointDefined[0] = 1;
        for (int s : c.entered) u.WaypointDefined[s] = 1;
        EXPECT_EQ(NextLegWaypoint(u, c.to), c.next) << "to " << c.to;
    }
}

// Sets up a leg close to its TO waypoint in AUTO, ready for the leg-change check.
void NearTo(InsUnit& u, int32_t from, int32_t to) {
    u.FromToDisplayA.FromSlot = from;
    u.FromToDisplayA.ToSlot = to;
    SetActiveLeg(u, kLegNormal);
    // The time to go is held in minutes. It is written after SetActiveLeg so that nothing the
    // activation does to the steering figures can replace it.
    u.SteerValues[2] = 5.0 / 60.0;  // 5 s to go
    u.Sim.TrueHeading = u.LegCourse;
}

TEST_F(NavCore, AutoChangeFindsTheNextEnteredWaypointOnwards) {
    InsUnit& u = Ready();
    SetWaypoint(u, 3, 10.0, 10.0);
    SetWaypoint(u, 7, 10.0, 11.0);
    NearTo(u, 3, 7);
    // One check has to move both the display pair and the active leg: the old TO becomes FROM, and
    // the search past 9 comes round to slot 3.
    LegChangeCheck(u);
    EXPECT_EQ(u.FromToDisplayA.FromSlot, 7);
    EXPECT_EQ(u.FromToDisplayA.ToSlot, 3);
    EXPECT_EQ(u.LegFrom, 7);
    EXPECT_EQ(u.LegTo, 3);
    EXPECT_EQ(u.LegFinished, 0u);
}

TEST_F(NavCore, AutoChangeFromNineGoesToOne) {
    InsUnit& u = Ready();
    SetWaypoint(u, 8, 10.0, 10.0);
    SetWaypoint(u, 9, 10.0, 11.0);
    SetWaypoint(u, 1, 10.0, 12.0);
    NearTo(u, 8, 9);
    LegChangeCheck(u);
    EXPECT_EQ(u.LegFrom, 9);
    EXPECT_EQ(u.LegTo, 1);
}

TEST_F(NavCore, LastWaypointEndsTheLegWithAlertFlashing) {
    InsUnit& u = Ready();
    SetWaypoint(u, 0, 10.0, 9.0);
    SetWaypoint(u, 9, 10.0, 11.0);
    NearTo(u, 0, 9);
    // Only 0 and 9 are entered, and 0 is never a target, so there is no next waypoint. The leg
    // then stays as it is and is marked finished, and the flashing starts from the present wall
    // clock, 5000.
    LegChangeCheck(u);
    EXPECT_EQ(u.LegTo, 9);
    EXPECT_EQ(u.LegFinished, 1u);
    EXPECT_EQ(u.AlertBlink, 1u);
    EXPECT_EQ(u.AlertLight, 1u);
    EXPECT_EQ(u.AlertBlinkTime, 5000u);
    EXPECT_EQ(ShmByte(1, kShmAlert), 1);
}

TEST_F(NavCore, NoLegNoAlert) {
    // A unit in NAV without a flight plan, taxiing past where it was at NAV entry.
    InsUnit& u = Ready();
    SetWaypoint(u, 0, 10.0, 10.0);
    // Without a valid leg, neither the 0.05 minutes to go, which is 3 seconds, nor the progress
    // beyond TO may count as reaching a waypoint.
    u.SteerValid = 0;
    u.SteerValues[2] = 0.05;
    u.LegProgress = 1;
    LegChangeCheck(u);
    EXPECT_EQ(u.AlertLight, 0u);
    EXPECT_EQ(u.AlertBlink, 0u);
    EXPECT_EQ(u.LegFinished, 0u);
    EXPECT_EQ(u.FromToDisplayA.ToSlot, 1);
}

TEST_F(NavCore, AlertOnlyWithinTwoMinutesAndAtTwoHundredFiftyKnots) {
    const struct {
        double ttg_s, kt;
        uint32_t lit;
    } cases[] = {{121.0, 300.0, 0}, {120.0, 300.0, 1}, {100.0, 250.0, 1}, {100.0, 249.9, 0}};
    // Both limits include their own value: 120 seconds and 250 knots light the alert, 121 seconds
    // or 249.9 knots do not.
    for (const auto& c : cases) {
        InsUnit& u = Ready();
        SetWaypoint(u, 1, 10.0, 10.0);
        SetWaypoint(u, 2, 10.0, 11.0);
        NearTo(u, 1, 2);
        // This replaces the 5 seconds set by NearTo, which would already change the leg; at these
        // times the alert may light but TO must stay at 2.
        u.SteerValues[2] = c.ttg_s / 60.0;
        u.GroundSpeed = c.kt;
        LegChangeCheck(u);
        EXPECT_EQ(u.AlertLight, c.lit) << c.ttg_s << " s at " << c.kt;
        EXPECT_EQ(u.LegTo, 2);
    }
}

TEST_F(NavCore, PairSearchStepsThroughTheFromToPairs) {
    InsUnit& u = Ready();
    SetWaypoint(u, 0, 10.0, 10.0);
    u.SteerValid = 0;
    u.FromToDisplayA.FromSlot = 0;
    u.FromToDisplayA.ToSlot = 1;
    u.FromToDisplayA.LegChangeBlink = 1;
    // FROM and TO take turns moving on by two, so FROM stays even and TO odd, and after 8-9 the
    // search begins again at 0-1. Slot 0 is entered, but meeting it does not end the search: the
    // leg stays invalid and the blinking goes on.
    const std::vector<std::pair<int32_t, int32_t>> pairs = {{2, 1}, {2, 3}, {4, 3}, {4, 5}, {6, 5},
                                                            {6, 7}, {8, 7}, {8, 9}, {0, 1}, {2, 1}};
    for (const auto& [f, t] : pairs) {
        AdvanceLeg(u, kLegNormal);
        EXPECT_EQ(u.FromToDisplayA.FromSlot, f);
        EXPECT_EQ(u.FromToDisplayA.ToSlot, t);
        EXPECT_EQ(u.SteerValid, 0u);
        EXPECT_EQ(u.FromToDisplayA.LegChangeBlink, 1u);
    }
    // Slots from a state file that are not slots at all start the search again.
    u.FromToDisplayA.FromSlot = -1;
    u.FromToDisplayA.ToSlot = 12;
    AdvanceLeg(u, kLegNormal);
    EXPECT_EQ(u.FromToDisplayA.FromSlot, 0);
    EXPECT_EQ(u.FromToDisplayA.ToSlot, 1);
}

TEST_F(NavCore, InvalidLegTouchingAnEnteredWaypointBecomesADirectLeg) {
    for (const bool from_entered : {true, false}) {
        InsUnit& u = Ready();
        SetWaypoint(u, 0, 1.0, 1.0);
        SetWaypoint(u, 6, 10.0, 10.0);
        Place(u, 5.0, 5.0);
        u.SteerValid = 0;
        u.ReanchorDone = 1;
        // Slot 3 is empty and 6 is entered, tried once on each side of the pair. Either way the
        // result is the same leg, 0 to 6, so it makes no difference which side the entered
        // waypoint was on.
        u.FromToDisplayA.FromSlot = from_entered ? 6 : 3;
        u.FromToDisplayA.ToSlot = from_entered ? 3 : 6;
        u.FromToDisplayA.LegChangeBlink = 1;
        AdvanceLeg(u, kLegNormal);
        EXPECT_EQ(u.SteerValid, 1u);
        EXPECT_EQ(u.FromToDisplayA.LegChangeBlink, 0u);
        EXPECT_EQ(u.FromToDisplayA.FromSlot, 0);
        EXPECT_EQ(u.FromToDisplayA.ToSlot, 6);
        EXPECT_EQ(u.LegFrom, 0);
        EXPECT_EQ(u.LegTo, 6);
        // Slot 0 held 1, 1 and now holds the present position, so the direct leg starts where the
        // aircraft is.
        EXPECT_EQ(u.Waypoints[0][0], 5.0);
        EXPECT_EQ(u.Waypoints[0][1], 5.0);
        EXPECT_EQ(u.ReanchorDone, 0u);
        EXPECT_NEAR(u.LegDistance, DistNm(5, 5, 10, 10), 1e-6);
    }
}

TEST_F(NavCore, NavEntryTestsTheFirstLegAndKeepsSlotZero) {
    InsUnit& u = Ready();
    SetWaypoint(u, 0, 1.0, 1.0);
    SetWaypoint(u, 1, 2.0, 2.0);
    Place(u, 1.5, 1.5);
    u.FromToDisplayA.FromSlot = 0;
    u.FromToDisplayA.ToSlot = 1;
    // At NAV entry the displayed pair is tested as it stands, without stepping to another one.
    // Slot 0 keeps 1, 1 although the aircraft is at 1.5, 1.5.
    AdvanceLeg(u, kLegNavEntry);
    EXPECT_EQ(u.SteerValid, 1u);
    EXPECT_EQ(u.FromToDisplayA.LegChangeBlink, 0u);
    EXPECT_EQ(u.Waypoints[0][0], 1.0);
    EXPECT_NEAR(u.LegCourse, CourseDeg(1, 1, 2, 2), 1e-9);

    // TO never entered: not steered, and the FROM-TO display searches (blinking at NAV).
    u.WaypointDefined[2] = 0;
    u.FromToDisplayA.ToSlot = 2;
    u.FromToDisplayA.State = 6;
    AdvanceLeg(u, kLegNavEntry);
    EXPECT_EQ(u.SteerValid, 0u);
    EXPECT_EQ(u.FromToDisplayA.LegChangeBlink, 1u);
    EXPECT_EQ(u.FromToDisplayA.BlinkEnable, 1u);
    EXPECT_EQ(u.FromToDisplayA.RetryTime, plat::wall_time());
    EXPECT_EQ(u.LegTo, 1);  // the last valid leg is left as it was
}

TEST_F(NavCore, SetActiveLegFromThePresentPosition) {
    const struct {
        int32_t how;
        bool slot0_moves;
        uint32_t reanchor_after;
    } cases[] = {{kLegNormal, true, 0}, {kLegReanchor, true, 1}, {kLegNavEntry, false, 1}};
    // A normal activation moves slot 0 to the present position and clears ReanchorDone, a
    // re-anchoring moves the slot but leaves the flag set, and a NAV entry touches neither. The
    // flag starts at 1 so that clearing it can be told from leaving it.
    for (const auto& c : cases) {
        InsUnit& u = Ready();
        SetWaypoint(u, 0, 1.0, 1.0);
        SetWaypoint(u, 4, 3.0, 3.0);
        Place(u, 2.0, 2.5);
        u.ReanchorDone = 1;
        // The alert, the end mark and the progress belong to the previous leg, and each way of
        // activating a leg has to drop them.
        u.AlertLight = 1;
        u.AlertBlink = 1;
        u.LegFinished = 1;
        u.LegProgress = 1;
        u.FromToDisplayA.FromSlot = 0;
        u.FromToDisplayA.ToSlot = 4;
        SetActiveLeg(u, c.how);
        EXPECT_EQ(u.Waypoints[0][0], c.slot0_moves ? 2.0 : 1.0) << c.how;
        EXPECT_EQ(u.Waypoints[0][1], c.slot0_moves ? 2.5 : 1.0) << c.how;
        EXPECT_EQ(u.ReanchorDone, c.reanchor_after) << c.how;
        // The expected course and distance are worked out from slot 0 as it is after the call, so
        // they hold whether or not the slot was moved.
        EXPECT_NEAR(u.LegCourse, CourseDeg(u.Waypoints[0][0], u.Waypoints[0][1], 3, 3), 1e-9);
        EXPECT_NEAR(u.LegDistance, DistNm(u.Waypoints[0][0], u.Waypoints[0][1], 3, 3), 1e-9);
        EXPECT_EQ(u.LegProgress, 0);
        EXPECT_EQ(u.AlertLight, 0u);
        EXPECT_EQ(u.AlertBlink, 0u);
        EXPECT_EQ(u.LegFinished, 0u);
        EXPECT_EQ(ShmByte(1, kShmAlert), 0);
    }
}

TEST_F(NavCore, LegTypedInToAnEmptySlotIsNotSteered) {
    InsUnit& u = Ready();
    SetWaypoint(u, 3, 1.0, 1.0);
    u.FromToDisplayA.State = 6;
    // Slot 5 has no waypoint yet, so the pair is shown but not steered, and the search begins.
    Leg(u, 3, 5);
    EXPECT_EQ(u.SteerValid, 0u);
    EXPECT_EQ(u.FromToDisplayA.LegChangeBlink, 1u);
    EXPECT_EQ(u.FromToDisplayA.BlinkEnable, 1u);
    // A valid leg typed while the display searches stops the search.
    SetWaypoint(u, 5, 2.0, 2.0);
    Leg(u, 3, 5);
    EXPECT_EQ(u.SteerValid, 1u);
    EXPECT_EQ(u.FromToDisplayA.LegChangeBlink, 0u);
    EXPECT_EQ(u.FromToDisplayA.BlinkEnable, 0u);
    EXPECT_EQ(u.ReanchorDone, 0u);
}

// ------------------------------------------------------------ steering

TEST_F(NavCore, InterceptAngleByCrossTrackDistance) {
    // Up to 0.05 NM nothing is steered, below 0.5 NM the angle is ten times the distance, and
    // below 2 NM it is 7.5 degrees. From 2 NM on it is the angle to the leg line in either
    // direction, but at least 10: -150 is 30 degrees off the reverse direction and gives 30, while
    // 178 is only 2 off and gives 10. The sign is opposite to that of the relative angle, with
    // zero counted as positive; the side of the track does not decide it.
    const struct {
        double xtk, relative, angle;
    } cases[] = {
        {1.0, 3.0, -7.5},    {0.3, 2.0, -3.0},   {0.3, -2.0, 3.0},  {0.05, 1.0, 0.0},   {0.06, 1.0, -0.6},
        {0.5, 1.0, -7.5},    {1.99, 1.0, -7.5},  {2.0, 3.0, -10.0}, {2.0, 30.0, -30.0}, {2.0, -150.0, 30.0},
        {2.0, 178.0, -10.0}, {-1.0, -10.0, 7.5}, {-0.2, 0.0, -2.0},
    };
    for (const auto& c : cases) {
        InsUnit& u = Ready();
        u.SteerValues[4] = c.xtk;
        u.LegTrackAngle = c.relative;
        EXPECT_NEAR(SteerIntercept(u), c.angle, 1e-12) << c.xtk << " NM at " << c.relative;
    }
}

TEST_F(NavCore, InvalidLegIsNotSteered) {
    InsUnit& u = Ready();
    u.SteerValid = 0;
    u.DesiredTrack = 77.0;
    // An offset left from earlier steering must be cleared when the leg is invalid, while the
    // desired track keeps its last value.
    u.SteerHeadingOffset = 5.0;
    u.SteerValues[4] = 1.0;
    SteerToLeg(u);
    EXPECT_EQ(u.DesiredTrack, 77.0);
    EXPECT_EQ(u.SteerHeadingOffset, 0.0);
}

// ------------------------------------------------------------ timer tasks

TEST_F(NavCore, BatteryTestLightGoesOffAfterTenTicks) {
    InsUnit& u = Ready();
    u.BatTestLight = 1;
    u.BatTestTick = 100;
    // Nine ticks after the start the light is still on; the tenth puts it out.
    u.Tick = 109;
    UnitPeriodicTasks(u);
    EXPECT_EQ(u.BatTestLight, 1u);
    u.Tick = 110;
    UnitPeriodicTasks(u);
    EXPECT_EQ(u.BatTestLight, 0u);

    // A reloaded simulation whose clock went back does not keep the light on until it catches up.
    u.BatTestLight = 1;
    u.BatTestTick = 100;
    u.Tick = 20;
    UnitPeriodicTasks(u);
    EXPECT_EQ(u.BatTestLight, 0u);
}

TEST_F(NavCore, NavReadyClearsOneSecondAfterItShowed) {
    InsUnit& u = Ready();
    u.NavReadyLight = 1;
    u.NavReadyTime = 5000;
    UnitPeriodicTasks(u);
    EXPECT_EQ(u.NavReadyLight, 1u);
    // Only the wall clock moves here and the tick stays at 100, so this light is timed in real
    // seconds, unlike the battery test light. The time goes back to 0 along with the light.
    u.WallClock = 5001;
    UnitPeriodicTasks(u);
    EXPECT_EQ(u.NavReadyLight, 0u);
    EXPECT_EQ(u.NavReadyTime, 0u);
}

TEST_F(NavCore, FlashingAlertTogglesAtEachNewSecond) {
    InsUnit& u = Ready();
    u.AlertLight = 1;
    u.AlertBlink = 1;
    u.AlertBlinkTime = 5000;
    UnitPeriodicTasks(u);
    EXPECT_EQ(u.AlertLight, 1u);
    // The light starts lit at 5000, so the first new second, 5001, turns it off and the next one
    // on again. The copy in the shared block has to change together with it.
    const uint32_t expected[] = {0, 1, 0, 1};
    for (uint32_t i = 0; i < 4; ++i) {
        u.WallClock = 5001 + i;
        UnitPeriodicTasks(u);
        UnitPeriodicTasks(u);  // a second update in the same second changes nothing
        EXPECT_EQ(u.AlertLight, expected[i]);
        EXPECT_EQ(ShmByte(1, kShmAlert), expected[i]);
    }
}

TEST_F(NavCore, FromToBlinkPhaseAndLegRetry) {
    InsUnit& u = Ready();
    SetWaypoint(u, 0, 1.0, 1.0);
    u.SteerValid = 0;
    u.FromToDisplayA.State = 6;
    u.FromToDisplayA.BlinkEnable = 1;
    u.FromToDisplayA.BlinkTime = 5000;
    u.FromToDisplayA.RetryTime = 5000;
    u.FromToDisplayA.LegChangeBlink = 1;
    // Two timers run side by side: the blink phase flips each second, while a new pair is tried
    // after two. At 5001 only the phase changes; at 5002 it flips back and the pair steps from 0-1
    // to 2-1, with the retry time moved on to 5002.
    u.WallClock = 5001;
    UnitPeriodicTasks(u);
    EXPECT_EQ(u.FromToDisplayA.BlinkPhase, 1u);
    EXPECT_EQ(u.FromToDisplayA.ToSlot, 1);  // not yet: one second since the last try
    u.WallClock = 5002;
    UnitPeriodicTasks(u);
    EXPECT_EQ(u.FromToDisplayA.BlinkPhase, 0u);
    EXPECT_EQ(u.FromToDisplayA.FromSlot, 2);
    EXPECT_EQ(u.FromToDisplayA.RetryTime, 5002u);
}

TEST_F(NavCore, KeyedDmeStationWaitsFourTicks) {
    InsUnit& u = Ready();
    u.DmeSelections[0] = 3;
    StartDmeSelectDelay(u);
    // Element 0 holds the keyed station and element 2 the tick at which it is taken, 100 + 4. A
    // zero there means that no delay is running.
    EXPECT_EQ(u.DmeSelections[2], 104u);
    u.Tick = 103;
    UnitPeriodicTasks(u);
    EXPECT_EQ(u.DmeSelections[0], 3u);
    EXPECT_EQ(u.DmeSelections[2], 104u);
    u.Tick = 104;
    UnitPeriodicTasks(u);
    EXPECT_EQ(u.DmeSelections[2], 0u);
    EXPECT_EQ(u.DmeSelections[0], 0u);  // taken, accepted or not

    // The simulation clock went back after the key-in: the station is taken at once.
    u.DmeSelections[0] = 3;
    StartDmeSelectDelay(u);
    // The delay was started again at tick 104 and is due at 108. At tick 30 that is 78 ticks away,
    // far more than a delay of four could leave, so waiting for it would hold the station back for
    // no reason.
    u.Tick = 30;
    UnitPeriodicTasks(u);
    EXPECT_EQ(u.DmeSelections[2], 0u);
    EXPECT_EQ(u.DmeSelections[0], 0u);

    u.DmeSelections[0] = 4;
    StartDmeSelectDelay(u);
    CancelDmeSelectDelay(u);
    EXPECT_EQ(u.DmeSelections[2], 0u);
    // Ten ticks are well past the four of the delay. The station still being there shows that
    // cancelling removed the due tick, not just postponed it.
    u.Tick += 10;
    UnitPeriodicTasks(u);
    EXPECT_EQ(u.DmeSelections[0], 4u);
}

TEST_F(NavCore, KeyedPositionIsCheckedAgainstTheStoredOneSixTicksLater) {
    InsUnit& u = Ready();
    u.PositionEntryTick = 100;
    u.StoredPosition[0] = 10.0;
    u.RawPosition[0] = 10.0;
    // Five ticks after the entry nothing has happened. At the sixth the check is marked done and
    // the entry tick is cleared, so later updates do not repeat it.
    u.Tick = 105;
    UnitPeriodicTasks(u);
    EXPECT_EQ(u.PositionEntryTick, 100u);
    EXPECT_EQ(u.AlignPosCheckDone, 0u);
    u.Tick = 106;
    UnitPeriodicTasks(u);
    EXPECT_EQ(u.PositionEntryTick, 0u);
    EXPECT_EQ(u.AlignPosCheckDone, 1u);
}

TEST_F(NavCore, DelayedKnobStepTakesTheModeToTheKnob) {
    InsUnit& u = Ready();
    // The knob already stands at ALIGN while the unit is still in NAV. The mode follows when the
    // wall clock reaches the stored time, 5003 and not 5002, and that time is then cleared so the
    // step is taken once.
    u.KnobPosition = static_cast<int32_t>(kModeAlign);
    u.DelayedKnobTime = 5003;
    u.WallClock = 5002;
    UnitPeriodicTasks(u);
    EXPECT_EQ(u.OperatingMode, kModeNav);
    u.WallClock = 5003;
    UnitPeriodicTasks(u);
    EXPECT_EQ(u.DelayedKnobTime, 0u);
    EXPECT_EQ(u.OperatingMode, kModeAlign);
}

TEST_F(NavCore, ResetUnitTimersShortAndFull) {
    // Both kinds of reset start from the same set of running timers and lit lights, so the
    // differences at the end come from the flag alone.
    for (const bool full : {false, true}) {
        InsUnit& u = Ready();
        u.DmeSelections[0] = 3;
        u.DmeSelections[2] = 104;
        u.BatTestLight = 1;
        u.BatTestTick = 90;
        u.NavReadyLight = 1;
        u.NavReadyTime = 4999;
        u.LampTest = 1;
        u.DisplayModeRow = 16;  // TESTMODE
        Block()[kShmTest] = 1;
        u.AlertLight = 1;
        u.AlertBlink = 1;
        u.AlertBlinkTime = 4999;
        Block()[kShmAlert] = 1;
        for (FromToRecord* r : {&u.FromToDisplayA, &u.FromToDisplayB}) {
            r->BlinkEnable = 1;
            r->BlinkTime = r->RetryTime = 4999;
            r->BlinkPhase = r->LegChangeBlink = r->ThumbwheelOnLeg = r->DmeFlag = 1;
            r->ChangeCount[0] = r->ChangeCount[1] = r->ChangeCount[2] = 7;
        }
        u.NavFailTick = u.ShutdownTick = u.SteerOffsetTick = u.PositionFaultTick = 500;
        u.MoveCheckTime = 6000;
        u.DelayedKnobTime = 5002;
        ResetUnitTimers(u, full);
        EXPECT_EQ(u.DmeSelections[2], 0u);
        EXPECT_EQ(u.BatTestLight, 0u);
        EXPECT_EQ(u.NavReadyLight, 0u);
        EXPECT_EQ(u.NavReadyTime, 0u);
        EXPECT_EQ(u.LampTest, 0u);
        EXPECT_EQ(Block()[kShmTest], 0);
        EXPECT_EQ(u.DisplayModeRow, 0u);  // back to the data selector's row
        EXPECT_EQ(u.AlertBlink, 0u);
        EXPECT_EQ(u.AlertLight, 0u);
        EXPECT_EQ(Block()[kShmAlert], 0);
        for (FromToRecord* r : {&u.FromToDisplayA, &u.FromToDisplayB}) {
            EXPECT_EQ(r->BlinkEnable + r->BlinkTime + r->RetryTime + r->BlinkPhase + r->LegChangeBlink +
                          r->ThumbwheelOnLeg + r->DmeFlag,
                      0u);
            // The change counters are the exception in these records: they go up and are not
            // cleared, while the other display fields return to zero.
            EXPECT_GT(r->ChangeCount[0], 7u);
            EXPECT_GT(r->ChangeCount[2], 7u);
        }
        EXPECT_EQ(u.NavFailTick + u.ShutdownTick + u.SteerOffsetTick + u.MoveCheckTime, 0u);
        // These two separate the kinds of reset: a short one leaves a pending position fault and a
        // delayed knob step to run their course, and a full one drops both.
        EXPECT_EQ(u.PositionFaultTick, full ? 0u : 500u);
        EXPECT_EQ(u.DelayedKnobTime, full ? 0u : 5002u);
    }
}

TEST_F(NavCore, ResetLeavesASteadyAlertAlone) {
    InsUnit& u = Ready();
    // AlertBlink is left at zero, which makes this a steady alert. The reset puts out a flashing
    // one, as the test before shows, but a steady one is not run by a timer and has to survive.
    u.AlertLight = 1;
    ResetUnitTimers(u, false);
    EXPECT_EQ(u.AlertLight, 1u);
}

}  // namespace

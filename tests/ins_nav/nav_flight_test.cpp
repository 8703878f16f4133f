// Flights through the stand-in host's kinematic mode: the unit follows the aircraft, its leg
// figures agree with figures worked out independently, ALERT and the leg changes come at their
// times to go, and a coupled unit steers the host's heading bug.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/ins_nav/nav_fixture.h"

namespace {

using namespace nav_test;

constexpr double kUpdateSeconds = 2.0 / 18.0;  // one unit update every second frame
constexpr int kMaxSteps = 20000;

class NavFlight : public NavTest {};

TEST_F(NavFlight, NavUnitFollowsTheAircraft) {
    InsUnit& u = NavUnit();
    u.PositionError[0] = 0.01;
    u.PositionError[1] = -0.02;
    u.PositionCorrection[0] = 0.001;
    u.PositionCorrection[1] = 0.002;
    SetHostPosition(47.0, 8.0);
    SetHeading(45.0);
    SetSpeed(400.0);
    host::set_kinematics(true);

    UnitFrame(u);
    const double lat0 = u.PresentPosition[0], lon0 = u.PresentPosition[1];
    for (int i = 0; i < 450; ++i) {
        Step(u);
        ASSERT_NEAR(u.RawPosition[0], HostLat() + 0.01, 1e-9);
        ASSERT_NEAR(u.RawPosition[1], HostLon() - 0.02, 1e-9);
        ASSERT_NEAR(u.PresentPosition[0], u.RawPosition[0] + 0.001, 1e-12);
        ASSERT_NEAR(u.PresentPosition[1], u.RawPosition[1] + 0.002, 1e-12);
    }
    // 50 s at 400 kt on a north-easterly heading.
    EXPECT_NEAR(DistNm(lat0, lon0, u.PresentPosition[0], u.PresentPosition[1]), 400.0 * 50.0 / 3600.0, 0.01);
    EXPECT_NEAR(CourseDeg(lat0, lon0, u.PresentPosition[0], u.PresentPosition[1]), 45.0, 0.05);
    EXPECT_NEAR(u.GroundSpeed, 400.0, 1e-6);
    EXPECT_NEAR(u.Track, 45.0, 1e-9);
}

TEST_F(NavFlight, AlignedUnitDriftsAwayFromTheAircraftAtItsRate) {
    InsUnit& u = NavUnit();
    // Status 5 at the first drift step: 0.05 m per host second on the unit's seeded bearing.
    u.StatusNumber = 5;
    SetHostPosition(20.0, 40.0);
    SetHeading(300.0);
    SetSpeed(450.0);
    host::set_kinematics(true);
    for (int i = 0; i < 9 * 200; ++i) Step(u);
    EXPECT_NEAR(u.DriftRate, 0.05, 1e-12);
    // One step per host second after the first, which only starts the count.
    EXPECT_NEAR(u.DriftDistance, 0.05 * (u.Tick - 1), 1e-9);
    EXPECT_NEAR(DistNm(u.RawPosition[0], u.RawPosition[1], HostLat(), HostLon()) * 1852.0, u.DriftDistance,
                1e-4);
}

struct WrapFlight {
    const char* name;
    double lat, lon, heading;
    double error_lat, error_lon;  // the unit's position error against the host
    double to_lat, to_lon;
    bool closing;  // flown straight at the TO waypoint
};

class NavWrapFlight : public NavTest, public ::testing::WithParamInterface<WrapFlight> {};

TEST_P(NavWrapFlight, PositionAndFiguresStayWholeAcrossTheLine) {
    const WrapFlight& f = GetParam();
    InsUnit& u = NavUnit();
    u.PositionError[0] = f.error_lat;
    u.PositionError[1] = f.error_lon;
    SetHostPosition(f.lat, f.lon);
    SetHeading(f.heading);
    SetSpeed(480.0);
    host::set_kinematics(true);
    SetWaypoint(u, 1, f.to_lat, f.to_lon);
    EnterNav(u, 0, 1);
    ASSERT_EQ(u.SteerValid, 1u);

    const bool east0 = u.PresentPosition[1] > 0;
    double last = u.SteerValues[1];
    bool crossed = false;
    for (int i = 0; i < 9 * 60; ++i) {
        Step(u);
        const double lat = u.PresentPosition[0], lon = u.PresentPosition[1];
        ASSERT_LE(std::fabs(lat), 90.0);
        ASSERT_LE(std::fabs(lon), 180.0);
        // The same point as host position plus error, however far that sum runs past a pole.
        const V3 expected = Vec(HostLat() + f.error_lat, HostLon() + f.error_lon);
        ASSERT_LT(DistNm(lat, lon, LatOf(expected), LonOf(expected)), 1e-6) << "step " << i;
        const double d = DistNm(lat, lon, f.to_lat, f.to_lon);
        ASSERT_NEAR(u.SteerValues[1], d, 1e-6) << "step " << i;
        ASSERT_NEAR(AngleDiff(u.SteerValues[0], CourseDeg(lat, lon, f.to_lat, f.to_lon)), 0.0, 1e-6);
        ASSERT_NEAR(u.SteerValues[2], d / 480.0 * 60.0, 1e-6);
        if (f.closing) {
            ASSERT_LT(u.SteerValues[1], last + 1e-9) << "step " << i;
        }
        last = u.SteerValues[1];
        if ((lon > 0) != east0) crossed = true;
    }
    EXPECT_TRUE(crossed);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, NavWrapFlight,
    ::testing::Values(WrapFlight{"DateLineEastbound", 10.0, 179.95, 90.0, 0.0, 0.03, 10.0, -179.0, true},
                      WrapFlight{"DateLineWestbound", -30.0, -179.97, 270.0, 0.0, 0.0, -30.0, 179.2, true},
                      WrapFlight{"PastTheNorthPole", 89.97, 30.0, 0.0, 0.02, 0.0, 89.9, -150.0, false},
                      WrapFlight{"PastTheSouthPole", -89.97, -100.0, 180.0, -0.02, 0.0, -89.9, 80.0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NavFlight, LegFiguresAgreeWithIndependentGeometry) {
    InsUnit& u = NavUnit();
    SetHostPosition(0.2, 0.3);
    SetHeading(70.0);
    SetSpeed(420.0);
    host::set_kinematics(true);
    SetWaypoint(u, 1, 0.0, 0.0);
    SetWaypoint(u, 2, 1.0, 3.0);
    EnterNav(u, 1, 2);
    ASSERT_EQ(u.SteerValid, 1u);
    EXPECT_EQ(u.LegFrom, 1);
    EXPECT_EQ(u.LegTo, 2);
    EXPECT_NEAR(u.LegCourse, CourseDeg(0, 0, 1, 3), 1e-9);
    EXPECT_NEAR(u.LegDistance, DistNm(0, 0, 1, 3), 1e-9);

    for (int check = 0; check < 12; ++check) {
        for (int i = 0; i < 120; ++i) Step(u);
        const double lat = HostLat(), lon = HostLon();
        const double d = DistNm(lat, lon, 1, 3);
        const double dsrtk = DsrtkDeg(lat, lon, 0, 0, 1, 3);
        EXPECT_NEAR(AngleDiff(u.SteerValues[0], CourseDeg(lat, lon, 1, 3)), 0.0, 1e-6);
        EXPECT_NEAR(u.SteerValues[1], d, 1e-6);
        EXPECT_NEAR(u.SteerValues[2], d / 420.0 * 60.0, 1e-6);
        EXPECT_NEAR(u.SteerValues[4], XtkNm(lat, lon, 0, 0, 1, 3), 1e-6);
        EXPECT_NEAR(u.LegDsrtk, dsrtk, 1e-6);
        EXPECT_NEAR(u.SteerValues[3], AngleDiff(70.0, dsrtk), 1e-6);
        EXPECT_EQ(u.LegProgress, 0);
        // What the client reads from the shared block.
        EXPECT_EQ(ShmRead<uint32_t>(1, kShmSteerValid), 1u);
        EXPECT_EQ(ShmSteer(1, 0), u.SteerValues[0]);
        EXPECT_EQ(ShmSteer(1, 1), u.LegDsrtk);
        EXPECT_EQ(ShmSteer(1, 2), u.SteerValues[1]);
        EXPECT_EQ(ShmSteer(1, 3), u.SteerValues[2]);
        EXPECT_EQ(ShmSteer(1, 4), u.SteerValues[3]);
        EXPECT_EQ(ShmSteer(1, 5), u.SteerValues[4]);
    }
    // The aircraft flies 070 and the leg runs about 071.6: it drifts left of the leg.
    EXPECT_LT(u.SteerValues[4], 0.0);
}

// Flies along the equator towards slot 2 at (0, 1) and returns the time to go (s) at the first
// update after which `done` holds.
template <class Done>
double FlyUntil(InsUnit& u, Done done) {
    for (int i = 0; i < kMaxSteps; ++i) {
        NavTest::Step(u);
        if (done()) return u.SteerValues[2] * 60.0;
    }
    ADD_FAILURE() << "never happened";
    return -1.0;
}

void EquatorLeg(NavTest* t, InsUnit& u, double kt) {
    (void)t;
    NavTest::SetWaypoint(u, 1, 0.0, 0.0);
    NavTest::SetWaypoint(u, 2, 0.0, 1.0);
    u.FromToDisplayA.FromSlot = 1;
    u.FromToDisplayA.ToSlot = 2;
    NavTest::SetHostPosition(0.0, 0.5);
    NavTest::SetHeading(90.0);
    NavTest::SetSpeed(kt);
    host::set_kinematics(true);
}

TEST_F(NavFlight, AlertComesOnTwoMinutesBeforeTheWaypoint) {
    InsUnit& u = NavUnit();
    EquatorLeg(this, u, 300.0);
    EnterNav(u, 1, 2);
    const double t = FlyUntil(u, [&] { return u.AlertLight != 0; });
    EXPECT_LE(t, 120.0);
    EXPECT_GT(t, 120.0 - kUpdateSeconds - 1e-6);
    EXPECT_NEAR(t, DistNm(HostLat(), HostLon(), 0, 1) / 300.0 * 3600.0, 1e-6);
    EXPECT_EQ(ShmByte(1, kShmAlert), 1);
    EXPECT_EQ(u.AlertBlink, 0u);
}

TEST_F(NavFlight, SlowAircraftGetsNoAlertUntilTheLegEnds) {
    InsUnit& u = NavUnit();
    EquatorLeg(this, u, 240.0);
    // A direct leg to the only waypoint: AUTO has nowhere to go on.
    u.WaypointDefined[1] = 0;
    EnterNav(u, 0, 2);
    // No next waypoint: the leg ends 10 s out with ALERT flashing; before that it stays dark.
    const double t = FlyUntil(u, [&] {
        if (u.AlertLight != 0 && u.AlertBlink == 0) ADD_FAILURE() << "ALERT lit at " << u.SteerValues[2];
        return u.AlertBlink != 0;
    });
    EXPECT_LE(t, 10.0);
    EXPECT_GT(t, 10.0 - kUpdateSeconds - 1e-6);
    EXPECT_EQ(u.LegFinished, 1u);
    EXPECT_EQ(u.AlertLight, 1u);
    EXPECT_EQ(ShmByte(1, kShmAlert), 1);
}

struct Turn {
    const char* name;
    double course_after;  // course from the TO waypoint to the next one
    double change_at_s;
};

class NavAutoChange : public NavTest, public ::testing::WithParamInterface<Turn> {};

TEST_P(NavAutoChange, ChangesLegAtTheTurnAnticipation) {
    const Turn& turn = GetParam();
    InsUnit& u = NavUnit();
    EquatorLeg(this, u, 300.0);
    double lat3, lon3;
    Destination(0.0, 1.0, turn.course_after, 60.0, lat3, lon3);
    SetWaypoint(u, 3, lat3, lon3);
    EnterNav(u, 1, 2);
    ASSERT_EQ(u.AutoMan, 0u);

    const double t = FlyUntil(u, [&] { return u.LegTo == 3; });
    EXPECT_LE(t, turn.change_at_s);
    EXPECT_GT(t, turn.change_at_s - kUpdateSeconds - 1e-6);
    EXPECT_EQ(u.LegFrom, 2);
    EXPECT_EQ(u.FromToDisplayA.FromSlot, 2);
    EXPECT_EQ(u.FromToDisplayA.ToSlot, 3);
    EXPECT_EQ(u.SteerValid, 1u);
    EXPECT_NEAR(AngleDiff(u.LegCourse, turn.course_after), 0.0, 1e-6);
    // ALERT was lit from 2 minutes out and goes off with the new leg.
    EXPECT_EQ(u.AlertLight, 0u);
    EXPECT_EQ(ShmByte(1, kShmAlert), 0);
    EXPECT_EQ(u.LegFinished, 0u);
}

INSTANTIATE_TEST_SUITE_P(Turns, NavAutoChange,
                         ::testing::Values(Turn{"FiveRight", 95.0, 10.0}, Turn{"TenLeft", 80.0, 10.0},
                                           Turn{"ThirtyRight", 120.0, 20.0}, Turn{"NinetyRight", 180.0, 50.0},
                                           Turn{"NinetyLeft", 0.0, 50.0},
                                           Turn{"HundredFiftyLeft", 300.0, 80.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NavFlight, ManualHoldsTheLegUntilAWaypointChange) {
    InsUnit& u = NavUnit();
    u.AutoMan = 1;
    EquatorLeg(this, u, 300.0);
    double lat3, lon3;
    Destination(0.0, 1.0, 180.0, 60.0, lat3, lon3);
    SetWaypoint(u, 3, lat3, lon3);
    EnterNav(u, 1, 2);

    const double lit = FlyUntil(u, [&] { return u.AlertLight != 0; });
    EXPECT_LE(lit, 120.0);
    EXPECT_GT(lit, 120.0 - kUpdateSeconds - 1e-6);
    // No change at the 90-degree anticipation: MAN changes nothing, ALERT flashes from 10 s.
    const double flash = FlyUntil(u, [&] { return u.AlertBlink != 0; });
    EXPECT_LE(flash, 10.0);
    EXPECT_GT(flash, 10.0 - kUpdateSeconds - 1e-6);
    EXPECT_EQ(u.LegTo, 2);
    EXPECT_EQ(u.LegFinished, 1u);

    // Past the waypoint the leg stays and ALERT flashes once a second in the shared block.
    int toggles = 0;
    uint8_t last = ShmByte(1, kShmAlert);
    for (int i = 0; i < 9 * 30; ++i) {
        Step(u);
        const uint8_t now = ShmByte(1, kShmAlert);
        ASSERT_EQ(now, u.AlertLight);
        toggles += now != last ? 1 : 0;
        last = now;
    }
    EXPECT_GE(toggles, 29);
    EXPECT_LE(toggles, 31);
    EXPECT_EQ(u.LegFrom, 1);
    EXPECT_EQ(u.LegTo, 2);
    EXPECT_EQ(u.LegProgress, 1);

    // WAYPOINT CHANGE with the FROM-TO entry 2-3.
    u.FromToDisplayA.FromSlot = 2;
    u.FromToDisplayA.ToSlot = 3;
    SetActiveLeg(u, kLegNormal);
    EXPECT_EQ(u.LegFrom, 2);
    EXPECT_EQ(u.LegTo, 3);
    EXPECT_EQ(u.AlertLight, 0u);
    EXPECT_EQ(u.AlertBlink, 0u);
    EXPECT_EQ(u.LegFinished, 0u);
    EXPECT_EQ(ShmByte(1, kShmAlert), 0);
    for (int i = 0; i < 9 * 5; ++i) Step(u);
    EXPECT_EQ(u.AlertLight, 0u);
    EXPECT_EQ(u.LegTo, 3);
    EXPECT_NEAR(u.SteerValues[1], DistNm(HostLat(), HostLon(), lat3, lon3), 1e-6);
}

TEST_F(NavFlight, PassingTheWaypointFarOutStillChangesTheLeg) {
    InsUnit& u = NavUnit();
    SetWaypoint(u, 1, 0.0, 0.0);
    SetWaypoint(u, 2, 0.0, 1.0);
    SetWaypoint(u, 3, 0.0, 2.0);
    // 12 NM beyond the TO waypoint: 2.4 minutes to go, more than ALERT's 2 minutes.
    SetHostPosition(0.0, 1.2);
    SetHeading(90.0);
    SetSpeed(300.0);
    EnterNav(u, 1, 2);
    Step(u);
    EXPECT_EQ(u.LegFrom, 2);
    EXPECT_EQ(u.LegTo, 3);
    EXPECT_EQ(u.AlertLight, 0u);
}

TEST_F(NavFlight, InvalidLegSearchesEveryTwoSecondsForADirectLeg) {
    InsUnit& u = NavUnit();
    SetHostPosition(0.0, 0.0);
    SetHeading(90.0);
    SetSpeed(300.0);
    host::set_kinematics(true);
    SetWaypoint(u, 5, 0.0, 0.5);
    EnterNav(u, 0, 1);
    ASSERT_EQ(u.SteerValid, 0u);
    ASSERT_EQ(u.FromToDisplayA.LegChangeBlink, 1u);
    // The next refresh shows the leg-change state, which blinks.
    Step(u);
    ASSERT_EQ(u.FromToDisplayA.State, 6u);
    ASSERT_EQ(u.FromToDisplayA.BlinkEnable, 1u);

    struct Seen {
        uint32_t wall;
        int32_t from, to;
    };
    std::vector<Seen> seen;
    int32_t f = 0, t = 1;
    for (int i = 0; i < 9 * 20 && !u.SteerValid; ++i) {
        Step(u);
        if (u.FromToDisplayA.FromSlot != f || u.FromToDisplayA.ToSlot != t) {
            f = u.FromToDisplayA.FromSlot;
            t = u.FromToDisplayA.ToSlot;
            seen.push_back({u.WallClock, f, t});
        }
    }
    const std::vector<std::pair<int32_t, int32_t>> expected = {{2, 1}, {2, 3}, {4, 3}, {4, 5}, {0, 5}};
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].from, expected[i].first);
        EXPECT_EQ(seen[i].to, expected[i].second);
        if (i > 0) {
            EXPECT_EQ(seen[i].wall - seen[i - 1].wall, 2u);
        }
    }
    // A direct leg from where the unit was at that moment.
    EXPECT_EQ(u.SteerValid, 1u);
    EXPECT_EQ(u.FromToDisplayA.LegChangeBlink, 0u);
    EXPECT_EQ(u.FromToDisplayA.BlinkEnable, 0u);
    EXPECT_EQ(u.LegFrom, 0);
    EXPECT_EQ(u.LegTo, 5);
    EXPECT_NEAR(u.LegCourse, CourseDeg(u.Waypoints[0][0], u.Waypoints[0][1], 0.0, 0.5), 1e-9);
    EXPECT_GT(u.Waypoints[0][1], 0.0);
}

// ------------------------------------------------------------ coupled steering

struct Coupling {
    const char* name;
    double right_nm;  // aircraft offset from the leg, right positive
    double kt;
    bool near;  // close enough to intercept
    double intercept_deg;
};

class NavCoupled : public NavTest, public ::testing::WithParamInterface<Coupling> {};

TEST_P(NavCoupled, SendsTheHeadingWithItsInterceptOffset) {
    const Coupling& c = GetParam();
    InsUnit& u = NavUnit();
    host::set_var(kVarMagVarDegrees, 5.0);  // magnetic variation correction -5
    SetWaypoint(u, 1, 0.0, 0.0);
    SetWaypoint(u, 2, 0.0, 2.0);
    const double lat = -c.right_nm / 60.0, lon = 0.5;
    SetHostPosition(lat, lon);
    SetHeading(90.0);
    SetSpeed(c.kt);
    host::set_var(kVarGroundSpeedMps, 0.0);  // the host holds the aircraft where it is
    EnterNav(u, 1, 2);
    u.Coupled = 1;
    host::clear_key_log();
    Step(u);

    double track;
    if (c.near) {
        track = CourseDeg(lat, lon, 0.0, 2.0);
    } else {
        const V3 n = Normalised(Cross(Vec(0, 0), Vec(0, 2)));
        const V3 p = Vec(lat, lon);
        const V3 abeam = Normalised(Sub(p, Scale(n, Dot(p, n))));
        track = CourseDeg(lat, lon, LatOf(abeam), LonOf(abeam));
    }
    EXPECT_NEAR(AngleDiff(u.DesiredTrack, track), 0.0, 1e-6);
    EXPECT_NEAR(u.SteerHeadingOffset, c.intercept_deg, 1e-6);
    long h = std::lround(track - 5.0 + c.intercept_deg);
    if (h < 0) h += 360;
    EXPECT_EQ(LastHeadingEvent(), h);
    EXPECT_EQ(ShmRead<int32_t>(1, kShmSteerHeading), h);
    EXPECT_EQ(host::var(kVarApHeadingBugDegrees), static_cast<double>(h));

    // The bug now shows the heading: nothing more is sent while it holds.
    const size_t sent = HeadingEvents();
    Step(u);
    EXPECT_EQ(HeadingEvents(), sent);
}

double FarIntercept() {
    // 3 NM right, 30 NM along: the angle between the leg and the line from its start.
    return -(CourseDeg(0, 0, -3.0 / 60.0, 0.5) - CourseDeg(0, 0, 0, 2));
}

INSTANTIATE_TEST_SUITE_P(Offsets, NavCoupled,
                         ::testing::Values(Coupling{"OneMileRight", 1.0, 300.0, true, -7.5},
                                           Coupling{"ThreeTenthsLeft", -0.3, 300.0, true, 3.0},
                                           Coupling{"FiveHundredthsRight", 0.05, 300.0, true, 0.0},
                                           Coupling{"ThreeMilesRightFast", 3.0, 600.0, true, FarIntercept()},
                                           Coupling{"TenMilesRightFarFromTheLeg", 10.0, 300.0, false, 0.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NavFlight, CoupledUnitBelowFiftyKnotsKeepsItsLastTrack) {
    InsUnit& u = NavUnit();
    SetWaypoint(u, 1, 0.0, 0.0);
    SetWaypoint(u, 2, 0.0, 2.0);
    SetHostPosition(-1.0 / 60.0, 0.5);
    SetSpeed(40.0);
    EnterNav(u, 1, 2);
    u.Coupled = 1;
    u.DesiredTrack = 123.0;
    u.SteerHeadingOffset = 4.0;
    Step(u);
    EXPECT_EQ(u.DesiredTrack, 123.0);
    EXPECT_EQ(u.SteerHeadingOffset, 0.0);
    EXPECT_EQ(LastHeadingEvent(), 123);
}

TEST_F(NavFlight, DirectLegStartsAgainOnceWhenTheAircraftTracksIt) {
    InsUnit& u = NavUnit();
    SetWaypoint(u, 2, 0.0, 2.0);
    SetHostPosition(0.0, 0.5);
    SetHeading(90.0);
    SetSpeed(300.0);
    host::set_kinematics(true);
    EnterNav(u, 0, 2);
    u.Coupled = 1;
    const double start_lon = u.Waypoints[0][1];
    // The aircraft has drifted a little north of the direct leg meanwhile.
    SetHostPosition(0.004, 0.6);
    Step(u);
    EXPECT_EQ(u.ReanchorDone, 1u);
    EXPECT_EQ(u.LegFrom, 0);
    EXPECT_EQ(u.Waypoints[0][0], u.PresentPosition[0]);
    EXPECT_EQ(u.Waypoints[0][1], u.PresentPosition[1]);
    EXPECT_NEAR(u.LegCourse, CourseDeg(u.Waypoints[0][0], u.Waypoints[0][1], 0.0, 2.0), 1e-9);
    EXPECT_GT(u.Waypoints[0][1], start_lon);

    const double anchored = u.Waypoints[0][1];
    for (int i = 0; i < 90; ++i) Step(u);
    EXPECT_EQ(u.Waypoints[0][1], anchored);
}

}  // namespace

// INS navigation routines checked against independent vector geometry and worked values.
#include "ins/computer/navmath.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "ins/computer/codes.h"

namespace {

using ins::LatLon;

// Radius of the sphere in NM, 180 * 60 / pi. Multiplying a central angle in radians by it gives
// NM, and dividing NM by it gives radians back, as RefIncentre does. A quarter turn gives pi / 2 *
// kR = 5400.
constexpr double kR = 3437.7467707849396;  // one NM is one arc minute
// Used against the worked values, which are rounded to four decimals at most; comparisons with the
// vector geometry use far tighter limits.
constexpr double kDisplayNm = 0.05;        // half of the displays' 0.1 NM step
constexpr double kDisplayDeg = 0.05;       // half of the displays' 0.1 degree step
// Multiply to go from degrees to radians, divide to go back.
constexpr double kD2R = M_PI / 180.0;

// --- Independent reference geometry on unit vectors (no haversine, no course formula) ---

struct V3 {
    // Earth-centred axes: x through 0 N 0 E, y through 0 N 90 E, z through the north pole. The
    // length is not fixed at 1, since Cross, Add and Scale return other lengths.
    double x, y, z;
};
// The result has unit length. Sine and cosine repeat every 360 degrees, so 170 and -190 give the
// same vector and the date line needs no special case in the reference geometry.
V3 Vec(LatLon p) {
    const double f = p.lat_deg * kD2R, l = p.lon_deg * kD2R;
    return {std::cos(f) * std::cos(l), std::cos(f) * std::sin(l), std::sin(f)};
}
double Dot(V3 a, V3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
// The order of the arguments sets the sign. For a leg from f to t, Cross(f, t) points to the left
// of travel: from 0 E to 90 E on the equator, x cross y gives z, the north pole.
V3 Cross(V3 a, V3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double Norm(V3 a) {
    return std::sqrt(Dot(a, a));
}
V3 Scale(V3 a, double k) {
    return {a.x * k, a.y * k, a.z * k};
}
V3 Add(V3 a, V3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
// Needs a vector of non-zero length, otherwise the division yields NaN. The poles of legs and
// sides are built with it, so the two ends must be neither coincident nor antipodal.
V3 Unit(V3 a) {
    return Scale(a, 1.0 / Norm(a));
}
// Accepts any non-zero length: the arcsine gets z divided by the length, and atan2 depends only on
// the ratio of y to x.
LatLon ToLatLon(V3 v) {
    return {std::asin(v.z / Norm(v)) / kD2R, std::atan2(v.y, v.x) / kD2R};
}

// Central angle by the atan2 (Vincenty-on-a-sphere) form, NM.
double RefDistance(LatLon p, LatLon q) {
    const V3 a = Vec(p), b = Vec(q);
    // The cross product's length is the sine of the angle and the dot product its cosine. Using
    // both keeps full precision for points centimetres apart and for near antipodes, where an
    // arccosine or an arcsine alone loses digits.
    return std::atan2(Norm(Cross(a, b)), Dot(a, b)) * kR;
}

// Course as the direction of q projected on p's tangent plane, 0 .. 360.
double RefCourse(LatLon p, LatLon q) {
    const V3 a = Vec(p), b = Vec(q);
    const double lat = p.lat_deg * kD2R, lon = p.lon_deg * kD2R;
    // Unit vectors pointing east and north at p. Together with a they form a right-angled frame,
    // so the two dot products below are the components that make up the course.
    const V3 east{-std::sin(lon), std::cos(lon), 0.0};
    const V3 north{-std::sin(lat) * std::cos(lon), -std::sin(lat) * std::sin(lon), std::cos(lat)};
    // Taking away the part of b that lies along a leaves the horizontal direction towards q. Its
    // length does not matter, because atan2 uses only the ratio.
    const V3 t = Add(b, Scale(a, -Dot(a, b)));
    double c = std::atan2(Dot(t, east), Dot(t, north)) / kD2R;
    // atan2 returns -180 to 180, so a course due west arrives as -90 and becomes 270.
    if (c < 0) c += 360.0;
    return c;
}

// Smallest difference of two angles, degrees.
double AngleGap(double a, double b) {
    // The fmod copes with inputs more than a turn apart, and the next line takes the shorter way
    // round: 359.9 against 0.1 differs by 359.8, which becomes 0.2. The result lies in 0 to 180,
    // so 0 and 360 count as equal.
    double d = std::fmod(std::fabs(a - b), 360.0);
    return d > 180.0 ? 360.0 - d : d;
}

// Signed cross-track (right positive) and along-track distance of p on the great circle f -> t, NM.
struct RefXtk {
    // The along-track distance has no sign: a point behind f gets a positive value too.
    double xtk_nm, along_nm;
};
RefXtk RefCrossTrack(LatLon f, LatLon t, LatLon p) {
    const V3 n = Unit(Cross(Vec(f), Vec(t)));  // pole on the left of the leg
    const V3 vp = Vec(p);
    // A point left of the leg has a positive dot product with n, so the minus sign makes right
    // positive. For an eastbound equator leg and a point at 0.1 S, the dot product is -sin(0.1
    // deg) and the result is +6 NM.
    const double xtk = -std::asin(Dot(vp, n)) * kR;
    // Removing the component along n drops p perpendicularly onto the plane of the leg;
    // normalising puts that foot back on the sphere.
    const V3 foot = Unit(Add(vp, Scale(n, -Dot(vp, n))));
    return {xtk, std::atan2(Norm(Cross(Vec(f), foot)), Dot(Vec(f), foot)) * kR};
}
// The same foot of the perpendicular as in RefCrossTrack, given as a position. It needs no Unit of
// its own because ToLatLon divides by the length.
LatLon RefAbeam(LatLon f, LatLon t, LatLon p) {
    const V3 n = Unit(Cross(Vec(f), Vec(t)));
    const V3 vp = Vec(p);
    return ToLatLon(Add(vp, Scale(n, -Dot(vp, n))));
}

// Spherical incentre: sin(a)A + sin(b)B + sin(c)C, normalised.
LatLon RefIncentre(LatLon a, LatLon b, LatLon c) {
    // Each corner is weighted by the sine of the side opposite to it, hence b to c for a. With
    // three equal sides the weights are equal and the result is the centre of the triangle.
    const double sa = std::sin(RefDistance(b, c) / kR), sb = std::sin(RefDistance(a, c) / kR),
                 sc = std::sin(RefDistance(a, b) / kR);
    return ToLatLon(Add(Add(Scale(Vec(a), sa), Scale(Vec(b), sb)), Scale(Vec(c), sc)));
}

// Distance of p from the great circle through u and v, NM (unsigned).
double SideDistance(LatLon u, LatLon v, LatLon p) {
    // The arcsine of the dot product with the circle's pole is the angle off that circle. Swapping
    // u and v only flips the pole, and fabs removes that sign.
    return std::fabs(std::asin(Dot(Vec(p), Unit(Cross(Vec(u), Vec(v)))))) * kR;
}

// --- Great circles ---

struct GcCase {
    // Shown by SCOPED_TRACE, so a failure inside the loop names its row.
    const char* name;
    LatLon p, q;
    double dist_nm;  // worked out independently (one NM per arc minute, or vector geometry)
    double course;   // NAN where the course is not defined (coincident or antipodal points)
};

// Three tests walk this table, so a new row is checked for distance, course, the combined call and
// symmetry. Courses from a pole follow from the longitudes: leaving the north pole on the 0
// meridian for 30 E is 180 - 30 = 150, leaving the south pole for 20 E is 20.
const GcCase kGcCases[] = {
    {"zero distance", {45, 7}, {45, 7}, 0.0, NAN},
    {"antipodes on the equator", {0, 0}, {0, 180}, 10800.0, NAN},
    {"antipodes off the equator", {30, 40}, {-30, -140}, 10800.0, NAN},
    {"pole to pole", {90, 0}, {-90, 0}, 10800.0, NAN},
    {"north pole to the equator", {90, 0}, {0, 0}, 5400.0, 180.0},
    {"equator to the north pole", {0, 0}, {90, 0}, 5400.0, 0.0},
    {"to the north pole off the meridian", {10, 20}, {90, 0}, 4800.0, 0.0},
    {"to the south pole", {-45, 30}, {-90, 0}, 2700.0, 180.0},
    {"across the pole", {89.9, 0}, {89.9, 180}, 12.0, 0.0},
    // From a pole the course is counted from the starting point's meridian.
    {"from the north pole", {90, 0}, {0, 30}, 5400.0, 150.0},
    {"from the south pole", {-90, 0}, {10, 20}, 6000.0, 20.0},
    {"date line eastbound", {10, 179.5}, {10, -179.5}, 59.0884, 89.9132},
    {"date line westbound", {10, -179.5}, {10, 179.5}, 59.0884, 270.0868},
    {"date line on the equator", {0, -179}, {0, 179}, 120.0, 270.0},
    {"date line long leg", {-33.9, 151.2}, {-37.0, -174.8}, 1663.3607, 106.2573},
    {"short leg", {51.47, -0.45}, {51.48, -0.44}, 0.7069, 31.9131},
    {"very short leg", {51.47, -0.45}, {51.4701, -0.4499}, 0.0071, 31.9197},
    {"ocean crossing", {40.64, -73.78}, {51.47, -0.46}, 2989.2647, 51.3526},
    {"long leg", {40.64, -73.78}, {-33.95, 151.18}, 8640.7063, 265.9523},
    {"quarter of the equator east", {0, 0}, {0, 90}, 5400.0, 90.0},
    {"quarter of the equator west", {0, 0}, {0, -90}, 5400.0, 270.0},
    {"along a parallel", {60, -20}, {60, 20}, 1181.5862, 72.5048},
    {"nearly antipodal", {1, 0}, {-1, 179.5}, 10770.0046, 90.0044},
};

TEST(GreatCircle, DistanceAndCourseMatchWorkedValues) {
    for (const GcCase& c : kGcCases) {
        SCOPED_TRACE(c.name);
        const double d = ins::GcDistance(c.p, c.q);
        // Coincident and antipodal points are where rounding can push the argument of an inverse
        // sine or cosine just past 1, which would give NaN.
        EXPECT_FALSE(std::isnan(d));
        EXPECT_NEAR(d, c.dist_nm, kDisplayNm);
        // The limit of 1e-4 NM is about 0.2 m, so this catches errors that the display tolerance
        // above lets through.
        EXPECT_NEAR(d, RefDistance(c.p, c.q), 1e-4);
        const double crs = ins::GcCourse(c.p, c.q);
        // The range is checked for the rows without a defined course as well: the routine still
        // has to return a number from 0 up to but not including 360, and NaN fails both
        // comparisons.
        EXPECT_GE(crs, 0.0);
        EXPECT_LT(crs, 360.0);
        // Comparing with a NAN expectation would fail whatever the routine returned, so those rows
        // stop at the range check.
        if (!std::isnan(c.course)) {
            EXPECT_LT(AngleGap(crs, c.course), kDisplayDeg);
            // From a pole the vector reference has no north; the worked value stands alone there.
            if (std::fabs(c.p.lat_deg) < 90.0) {
                EXPECT_LT(AngleGap(crs, RefCourse(c.p, c.q)), 1e-6);
            }
        }
    }
}

TEST(GreatCircle, CourseAndDistanceTogetherMatchWorkedValuesAndTheSingleRoutines) {
    for (const GcCase& c : kGcCases) {
        SCOPED_TRACE(c.name);
        const ins::CourseDistance both = ins::GcCourseDistance(c.p, c.q);
        EXPECT_NEAR(both.distance_nm, c.dist_nm, kDisplayNm);
        if (!std::isnan(c.course)) {
            EXPECT_LT(AngleGap(both.course_deg, c.course), kDisplayDeg);
        }
        // The one call is the two calls, to the last bit.
        EXPECT_EQ(both.distance_nm, ins::GcDistance(c.p, c.q));
        // Exact equality is meant, and it runs for rows without a defined course too. A NaN from
        // either routine would fail here, since NaN does not equal itself.
        EXPECT_EQ(both.course_deg, ins::GcCourse(c.p, c.q));
    }
}

TEST(GreatCircle, DistanceIsSymmetricAndIgnoresTheWayLongitudeIsWritten) {
    for (const GcCase& c : kGcCases) {
        SCOPED_TRACE(c.name);
        // Swapping the ends may change the order of the arithmetic, so a small tolerance is
        // allowed instead of exact equality.
        EXPECT_NEAR(ins::GcDistance(c.p, c.q), ins::GcDistance(c.q, c.p), 1e-9);
    }
    // 170 E written as -190: the longitude difference is 20 or 340 degrees the other way.
    const LatLon p{20, -170};
    EXPECT_NEAR(ins::GcDistance(p, {30, 170}), ins::GcDistance(p, {30, -190}), 1e-9);
    EXPECT_NEAR(ins::GcDistance({30, 170}, p), ins::GcDistance({30, -190}, p), 1e-9);
}

TEST(GreatCircle, CourseToNorthIsZeroNotThreeSixty) {
    // A course a hair west of north must not come back as 360.
    for (double lon : {-179.0, -20.0, 0.0, 20.0, 179.0}) {
        const double crs = ins::GcCourse({10, lon}, {90, 0});
        EXPECT_LT(crs, 360.0);
        // AngleGap accepts a value just under 360 as well as 0, because the pole is due north from
        // every start longitude and rounding may fall on either side.
        EXPECT_LT(AngleGap(crs, 0.0), 1e-9);
    }
    // The target lies about 5e-13 degrees west of north. Adding 360 to a small enough negative
    // angle rounds to exactly 360.0, so a plain wrap can break the upper bound on this side.
    EXPECT_LT(ins::GcCourse({10, 0}, {20, -1e-13}), 360.0);
}

TEST(Angles, WrapsAndNorm360) {
    struct {
        // The three routines differ at the edges. Norm360 keeps 360 as 360 and lifts a negative
        // angle by one turn only, so -400 gives -40. Wrap360 gives 0 up to but not including 360,
        // so -400 gives 320. WrapLon180 gives -180 up to but not including 180, so 180 itself
        // becomes -180.
        double in, norm360, wrap360, lon180;
    } const cases[] = {
        {360.0, 360.0, 0.0, 0.0},
        {-30.0, 330.0, 330.0, -30.0},
        {725.0, 5.0, 5.0, 5.0},
        {720.0, 360.0, 0.0, 0.0},
        {0.0, 0.0, 0.0, 0.0},
        {-400.0, -40.0, 320.0, -40.0},
        {181.0, 181.0, 181.0, -179.0},
        {-181.0, 179.0, 179.0, 179.0},
        {-540.0, -180.0, 180.0, -180.0},
        {180.0, 180.0, 180.0, -180.0},
        {179.999, 179.999, 179.999, 179.999},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.in));
        EXPECT_NEAR(ins::Norm360(c.in), c.norm360, 1e-9);
        EXPECT_NEAR(ins::Wrap360(c.in), c.wrap360, 1e-9);
        EXPECT_NEAR(ins::WrapLon180(c.in), c.lon180, 1e-9);
    }
    // A huge angle ends without looping for ever.
    const double big = ins::Norm360(1e300);
    // Neighbouring doubles near 1e300 lie much further apart than 360, so subtracting one turn at
    // a time would leave the value unchanged. The result must still end up above 0 and at most
    // 360.
    EXPECT_GT(big, 0.0);
    EXPECT_LE(big, 360.0);
}

TEST(TimeToGo, LimitsAndSlowSpeeds) {
    struct {
        // Distance in NM, speed in knots, time in minutes: 60 NM at 120 kt is 60 / 120 * 60 = 30.
        // Speeds of 10 kt or less, backwards included, give the limit 999.9 even where the
        // division would give 600. Longer times are cut to the same limit, as with 10000 NM at 100
        // kt, and a negative distance gives 0.
        double d, v, t;
    } const cases[] = {
        {100, 10, 999.9}, {100, 5, 999.9},        {100, -200, 999.9},  {-5, 300, 0.0},
        {60, 120, 30.0},  {100, 10.01, 599.4006}, {10000, 100, 999.9}, {0, 450, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.d) + " NM at " + std::to_string(c.v) + " kt");
        EXPECT_NEAR(ins::TimeToGo(c.d, c.v), c.t, 1e-4);
    }
}

// --- Wind triangle ---

// Ground vector as air vector plus wind vector (the wind blows towards w + 180).
struct RefWind {
    double gs, track;
};
// h is the heading and w the direction the wind comes from, both in degrees; ws and tas are in
// knots. Heading 90 at 400 kt into a 50 kt wind from 90 adds 50 kt towards the west and leaves 350
// kt on track 90.
RefWind RefWindTriangle(double h, double w, double ws, double tas) {
    const double n = tas * std::cos(h * kD2R) + ws * std::cos((w + 180) * kD2R);
    const double e = tas * std::sin(h * kD2R) + ws * std::sin((w + 180) * kD2R);
    double t = std::atan2(e, n) / kD2R;
    // The reference track lies in 0 to 360, while ComputeWind may return a negative one, so the
    // two are compared through AngleGap.
    if (t < 0) t += 360;
    return {std::hypot(n, e), t};
}

TEST(Wind, TriangleMatchesVectorSumAndSigns) {
    struct {
        const char* name;
        double h, w, ws, tas;
        // Equals ws * cos(w - h), positive from ahead. For heading 300 and wind from 70 the angle
        // is 130 degrees, so 80 kt of wind gives about -51.4, a tail wind.
        double headwind;  // expected sign and size
        int drift_sign;   // sign of DriftAngle: + when the wind from the right pushes the track left
    } const cases[] = {
        {"calm", 123, 0, 0, 450, 0, 0},
        {"head wind", 90, 90, 50, 400, 50, 0},
        {"tail wind", 90, 270, 50, 400, -50, 0},
        {"wind from the right", 0, 90, 100, 400, 0, +1},
        {"wind from the left", 180, 90, 100, 400, 0, -1},
        {"quartering head wind from the left", 45, 10, 60, 300, 60 * std::cos(35 * kD2R), -1},
        {"quartering tail wind from the right", 300, 70, 80, 420, 80 * std::cos(130 * kD2R), +1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The last argument is an offset added to the ground speed after the triangle is solved;
        // zero leaves the plain vector sum.
        const ins::WindFigures f = ins::ComputeWind(c.h, c.w, c.ws, c.tas, 0.0);
        const RefWind r = RefWindTriangle(c.h, c.w, c.ws, c.tas);
        EXPECT_NEAR(f.ground_speed_kt, r.gs, 1e-9);
        EXPECT_NEAR(f.headwind_kt, c.headwind, 1e-9);
        EXPECT_LT(AngleGap(f.track_deg, r.track), 1e-9);
        // Drift is heading minus track, with whole turns removed so that it stays within 180
        // degrees either way. Heading 0 with track 346 gives -346, which rounds to minus one turn
        // and leaves +14.
        EXPECT_NEAR(f.drift_angle_deg, c.h - f.track_deg - 360.0 * std::round((c.h - f.track_deg) / 360.0),
                    1e-9);
        if (c.drift_sign == 0) {
            EXPECT_NEAR(f.drift_angle_deg, 0.0, 1e-9);
        }
        if (c.drift_sign > 0) {
            EXPECT_GT(f.drift_angle_deg, 0.0);
        }
        if (c.drift_sign < 0) {
            EXPECT_LT(f.drift_angle_deg, 0.0);
        }
        // The strongest case here is the 100 kt beam wind at 400 kt, with about 14 degrees of
        // drift, well under the alert limit of 45.
        EXPECT_FALSE(f.drift_alert);
    }
}

TEST(Wind, CalmAirGivesHeadingAndAirspeed) {
    const ins::WindFigures f = ins::ComputeWind(271.5, 40, 0, 480, 0);
    EXPECT_DOUBLE_EQ(f.ground_speed_kt, 480.0);
    EXPECT_NEAR(f.track_deg, 271.5, 1e-12);
    // Exactly zero is required, not merely close to it, so calm air cannot show a tiny drift of
    // either sign.
    EXPECT_EQ(f.drift_angle_deg, 0.0);
}

TEST(Wind, TrackLeftOfNorthStaysNegative) {
    // Heading 0 with a wind from the right: heading + drift is below zero and is kept so.
    const ins::WindFigures f = ins::ComputeWind(0, 90, 100, 400, 0);
    // atan(100 / 400) is about 14.04 degrees, so the track is returned as -14.04 and not as
    // 345.96. A caller that needs 0 to 360 has to wrap it.
    EXPECT_NEAR(f.track_deg, -std::atan(100.0 / 400.0) / kD2R, 1e-9);
    EXPECT_NEAR(f.drift_angle_deg, std::atan(100.0 / 400.0) / kD2R, 1e-9);
}

TEST(Wind, SlowGroundSpeedHasNoDrift) {
    // 60 kt TAS with a 30 kt wind 60 degrees off the nose: about 52 kt over the ground.
    ins::WindFigures f = ins::ComputeWind(0, 60, 30, 60, 0);
    EXPECT_LT(f.ground_speed_kt, 75.0);
    // The vector sum alone would give 30 degrees of drift here (26 kt sideways on 45 kt forward).
    // Below 75 kt drift is set to zero, and the track then equals the heading.
    EXPECT_EQ(f.drift_angle_deg, 0.0);
    EXPECT_NEAR(f.track_deg, 0.0, 1e-12);
    // The same wind a little faster through the air: the drift appears once above 75 kt.
    f = ins::ComputeWind(0, 60, 30, 90, 0);
    // The components are now 75 kt north and 26 kt west, about 79.4 kt in all, so the drift of
    // about 19 degrees is reported.
    EXPECT_GT(f.ground_speed_kt, 75.0);
    EXPECT_GT(f.drift_angle_deg, 0.0);
}

TEST(Wind, DriftAlertAboveFortyFiveDegrees) {
    struct {
        double drift_deg;
        bool alert;
    } const cases[] = {{30.0, false}, {44.99, false}, {45.01, true},
                       {60.0, true},  {-45.01, true}, {-44.99, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.drift_deg));
        // A beam wind of tas * tan(drift) gives exactly that drift.
        const double tas = 200.0;
        // With the wind square to the heading, tan(drift) = ws / tas. For 60 degrees that is 346
        // kt of wind and 400 kt over the ground. The ground speed is at least 200 kt in each row,
        // so the 75 kt rule does not hide the drift.
        const double ws = tas * std::tan(std::fabs(c.drift_deg) * kD2R);
        const double w = c.drift_deg > 0 ? 90.0 : 270.0;
        const ins::WindFigures f = ins::ComputeWind(0, w, ws, tas, 0);
        EXPECT_NEAR(f.drift_angle_deg, c.drift_deg, 1e-9);
        // The limit applies to the size of the drift, so both signs are tried 0.01 degrees either
        // side of 45. Exactly 45 is left out because the tangent round trip could round it either
        // way.
        EXPECT_EQ(f.drift_alert, c.alert);
    }
    // Pins the numeric values themselves, so a renumbering shows up here.
    EXPECT_EQ(kDriftAlertCode, 42u);
    EXPECT_EQ(kFaultCategory, 2u);
    EXPECT_EQ(kCodeActive, 2u);
}

TEST(Wind, FaultOffsetNeverGivesNaN) {
    // A ground-speed fault of -60 kt leaves 81 kt against a 100 kt beam wind: the sine would be above 1.
    ins::WindFigures f = ins::ComputeWind(0, 90, 100, 100, -60);
    EXPECT_NEAR(f.ground_speed_kt, std::sqrt(20000.0) - 60.0, 1e-9);
    EXPECT_FALSE(std::isnan(f.track_deg));
    // The sine rule gives 100 / 81.4 = 1.23 for the drift. Limiting it to 1 gives the 90 degrees
    // expected here, and 81.4 kt is still above the speed below which drift is dropped.
    EXPECT_NEAR(f.drift_angle_deg, 90.0, 1e-9);
    EXPECT_TRUE(f.drift_alert);
    // A larger fault than the speed leaves the aircraft standing.
    f = ins::ComputeWind(0, 90, 100, 100, -1000);
    // 141.4 - 1000 is negative, and the ground speed stops at 0 instead. That is below 75 kt, so
    // the drift is zero as well.
    EXPECT_EQ(f.ground_speed_kt, 0.0);
    EXPECT_EQ(f.drift_angle_deg, 0.0);
}

TEST(Wind, GroundSpeedAlertDiffersBetweenBuilds) {
    const bool ins_build = INS_BUILD_CX == 0;
    // The alert is a build choice: with INS_BUILD_CX at 0 the constant must be true, otherwise
    // false, and then GroundSpeedAlert must stay false even at 2000 kt.
    EXPECT_EQ(ins::kGroundSpeedAlertBuilt, ins_build);
    struct {
        double gs;
        bool alert_in_ins;
    } const cases[] = {{500, false}, {899, false}, {899.5, true}, {950, true}, {2000, true}};
    // The limit itself does not alert: 899 is quiet and 899.5 is not.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.gs));
        EXPECT_EQ(ins::GroundSpeedAlert(c.gs), ins_build && c.alert_in_ins);
        // Through the wind triangle, tested on the ground speed after the fault offset.
        const ins::WindFigures f = ins::ComputeWind(90, 0, 0, c.gs - 10, 10);
        // In calm air the airspeed of gs - 10 plus the offset of 10 gives gs. For 899.5 the
        // airspeed alone is 889.5 and would not alert, so the row passes only if the offset is
        // added before the test.
        EXPECT_NEAR(f.ground_speed_kt, c.gs, 1e-9);
        EXPECT_EQ(f.ground_speed_alert, ins_build && c.alert_in_ins);
    }
    EXPECT_EQ(kGroundSpeedAlertCode, 31u);
    EXPECT_EQ(kFaultCategory, 2u);
    EXPECT_EQ(kCodeSevere, 3u);
}

// --- Cross-track and along-track ---

struct XtkCase {
    const char* name;
    LatLon from, to, present;
    int side;  // +1 right of the leg, -1 left, 0 on it
    // -1 behind the FROM point, 0 abreast of the leg, +1 past the TO point.
    int progress;
};

// The side is relative to the direction of travel, so east of a northbound leg is right and east
// of a southbound leg is left. On the long ocean leg the great circle passes between 48 N and 54 N
// at 40 W, which puts those two points on opposite sides.
const XtkCase kXtkCases[] = {
    {"eastbound, south of it", {0, 0}, {0, 10}, {-0.1, 5}, +1, 0},
    {"eastbound, north of it", {0, 0}, {0, 10}, {0.1, 5}, -1, 0},
    {"northbound, east of it", {10, 20}, {20, 20}, {15, 20.2}, +1, 0},
    {"southbound, east of it", {20, 20}, {10, 20}, {15, 20.2}, -1, 0},
    {"westbound over the date line, north of it", {0, -179}, {0, 179}, {0.1, 180}, +1, 0},
    {"course just west of north, east of it", {0, 0.5}, {10, -0.5}, {5, 0.5}, +1, 0},
    {"behind the FROM point", {0, 0}, {0, 10}, {0.05, -1}, -1, -1},
    {"past the TO point", {0, 0}, {0, 10}, {-0.05, 11}, +1, 1},
    {"on the leg", {0, 0}, {0, 10}, {0, 4}, 0, 0},
    {"high latitude leg", {70, -30}, {75, 10}, {73, -10}, +1, 0},
    {"long ocean leg, south of it", {40.64, -73.78}, {51.47, -0.46}, {48, -40}, +1, 0},
    {"long ocean leg, north of it", {40.64, -73.78}, {51.47, -0.46}, {54, -40}, -1, 0},
};

TEST(CrossTrack, ActiveLegSignsDistancesAndProgress) {
    for (const XtkCase& c : kXtkCases) {
        SCOPED_TRACE(c.name);
        ins::XtkLeg leg;
        leg.present = c.present;
        leg.from = c.from;
        leg.leg_course_deg = ins::GcCourse(c.from, c.to);
        leg.leg_distance_nm = ins::GcDistance(c.from, c.to);
        // The 0 selects the active-leg form, which works from the course and distance filled in
        // above. The TO point and the track are left unset because this form does not need them.
        const ins::XtkFigures f = ins::ComputeXtk(leg, 0);
        const RefXtk r = RefCrossTrack(c.from, c.to, c.present);
        EXPECT_NEAR(f.cross_track_nm, r.xtk_nm, 1e-6);
        if (c.side > 0) {
            EXPECT_GT(f.cross_track_nm, 0.0);
        }
        if (c.side < 0) {
            EXPECT_LT(f.cross_track_nm, 0.0);
        }
        if (c.side == 0) {
            // On the leg itself rounding may leave either sign, so only the size is checked.
            EXPECT_NEAR(f.cross_track_nm, 0.0, 1e-9);
        }
        // The distance along the leg has no sign. One degree behind FROM gives +60 NM, the same as
        // one degree ahead, and only leg_progress tells the two apart.
        EXPECT_NEAR(f.along_track_rad * kR, r.along_nm, 1e-4);
        EXPECT_EQ(f.leg_progress, c.progress);
        EXPECT_GE(f.leg_relative_deg, -180.0);
        EXPECT_LE(f.leg_relative_deg, 180.0);
    }
}

TEST(CrossTrack, WorkedEquatorValue) {
    // 0.1 degree south of an eastbound equator leg is 6 NM right of it, 5 degrees (300 NM) along.
    ins::XtkLeg leg;
    leg.from = {0, 0};
    leg.present = {-0.1, 5};
    leg.leg_course_deg = 90;
    leg.leg_distance_nm = 600;
    const ins::XtkFigures f = ins::ComputeXtk(leg, 0);
    EXPECT_NEAR(f.cross_track_nm, 6.0, kDisplayNm);
    EXPECT_NEAR(f.along_track_rad * kR, 300.0, kDisplayNm);
}

TEST(CrossTrack, OnTheFromPointIsTheStartOfTheLeg) {
    // A southbound leg starting at the present position: standing on FROM is neither behind nor off it.
    ins::XtkLeg leg;
    leg.from = {45, 7};
    leg.present = {45, 7};
    leg.leg_course_deg = 200;
    leg.leg_distance_nm = 120;
    const ins::XtkFigures f = ins::ComputeXtk(leg, 0);
    EXPECT_EQ(f.leg_progress, 0);
    EXPECT_EQ(f.cross_track_nm, 0.0);
    EXPECT_EQ(f.along_track_rad, 0.0);
    // There is no bearing from a point to itself. Taking 0 for it would lie 160 degrees off a leg
    // of 200 and look like a position behind FROM, so this case must give exact zeros.
    EXPECT_EQ(f.leg_relative_deg, 0.0);
}

TEST(CrossTrack, EntryLegTrackAngle) {
    struct {
        const char* name;
        LatLon to;
        // The angle is the track minus the leg course, positive to the right. The TO points are
        // laid out as on a flat map, so the real course of the second leg is about 9.9 degrees and
        // not 10; the figures here are therefore checked to 0.1 only.
        double track, angle;
    } const cases[] = {
        {"track right of an east leg", {0, 10}, 100, 10},
        {"track left of a leg of 10", {10 * std::cos(10 * kD2R), 10 * std::sin(10 * kD2R)}, 350, -20},
        {"track right of a leg of 350", {10 * std::cos(10 * kD2R), -10 * std::sin(10 * kD2R)}, 10, 20},
        {"negative track left of a leg of 350",
         {10 * std::cos(10 * kD2R), -10 * std::sin(10 * kD2R)},
         -20,
         -10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ins::XtkLeg leg;
        leg.from = {0, 0};
        leg.to = c.to;
        leg.present = {0.2, 0.3};
        leg.track_deg = c.track;
        leg.leg_course_deg = 999;  // not used by the entry-leg form
        // The 1 selects the entry-leg form, which works out the course itself from leg.from and
        // leg.to and also fills in track_angle_deg.
        const ins::XtkFigures f = ins::ComputeXtk(leg, 1);
        const double course = RefCourse(leg.from, leg.to);
        double expect = c.track - course;
        // Removes the nearest whole number of turns: 350 - 10 = 340 becomes -20, and -20 - 350 =
        // -370 becomes -10.
        expect -= 360.0 * std::round(expect / 360.0);
        EXPECT_NEAR(f.track_angle_deg, expect, 1e-9);
        EXPECT_NEAR(f.track_angle_deg, c.angle, 0.1);
        EXPECT_NEAR(f.cross_track_nm, RefCrossTrack(leg.from, leg.to, leg.present).xtk_nm, 1e-6);
    }
}

TEST(StationFix, AbeamPointMatchesProjection) {
    for (const XtkCase& c : kXtkCases) {
        // Behind FROM the along-track distance is still positive, so StationFix would lay it out
        // ahead of FROM instead of behind; only positions abreast of the leg are compared.
        if (c.progress != 0) continue;
        SCOPED_TRACE(c.name);
        ins::XtkLeg leg;
        leg.present = c.present;
        leg.from = c.from;
        leg.leg_course_deg = ins::GcCourse(c.from, c.to);
        leg.leg_distance_nm = ins::GcDistance(c.from, c.to);
        const ins::XtkFigures f = ins::ComputeXtk(leg, 0);
        // The chain under test: GcCourse gives the direction, ComputeXtk the distance along the
        // leg in radians, and StationFix goes that far from FROM. It must arrive at the foot of
        // the perpendicular.
        const LatLon fix = ins::StationFix(c.from, leg.leg_course_deg, f.along_track_rad);
        EXPECT_LT(RefDistance(fix, RefAbeam(c.from, c.to, c.present)), 1e-4);
        EXPECT_GE(fix.lon_deg, -180.0);
        EXPECT_LT(fix.lon_deg, 180.0);
    }
}

TEST(StationFix, LongitudeWrapsBothWaysOverTheDateLine) {
    // 0.2 degrees of arc east of 179.9 E and west of 179.9 W on the equator.
    LatLon fix = ins::StationFix({0, 179.9}, 90, 0.2 * kD2R);
    EXPECT_NEAR(fix.lat_deg, 0.0, 1e-9);
    // 179.9 + 0.2 = 180.1, which is written as -179.9.
    EXPECT_NEAR(fix.lon_deg, -179.9, 1e-9);
    fix = ins::StationFix({0, -179.9}, 270, 0.2 * kD2R);
    EXPECT_NEAR(fix.lon_deg, 179.9, 1e-9);
}

TEST(DestPoint, MovesByDistanceWithMirroredEastWest) {
    struct {
        const char* name;
        LatLon start;
        // Whole degrees counted counterclockwise from north: 90 moves west and 270 moves east,
        // while 0 and 180 keep their usual sense.
        int32_t bearing;
        // 1852 m is one NM, hence one arc minute or 1/60 degree. In the date line rows 1.2 NM is
        // 0.02 degrees, so going west from -179.99 reaches -180.01, written as 179.99.
        double metres;
        LatLon end;
    } const cases[] = {
        {"one NM north", {0, 0}, 0, 1852, {1.0 / 60.0, 0}},
        {"sixty NM south", {10, 20}, 180, 60 * 1852.0, {9, 20}},
        {"bearing east moves west", {0, 0}, 90, 1852, {0, -1.0 / 60.0}},
        {"bearing west moves east", {0, 0}, 270, 1852, {0, 1.0 / 60.0}},
        {"west across the date line", {0, -179.99}, 90, 1.2 * 1852, {0, 179.99}},
        {"east across the date line", {0, 179.99}, 270, 1.2 * 1852, {0, -179.99}},
        {"no distance", {33.3, -44.4}, 123, 0, {33.3, -44.4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LatLon p = c.start;
        // The position is changed in place, so the start is copied first and stays available for
        // the distance check below.
        ins::DestPoint(c.bearing, c.metres, p);
        EXPECT_NEAR(p.lat_deg, c.end.lat_deg, 1e-9);
        EXPECT_NEAR(p.lon_deg, c.end.lon_deg, 1e-9);
        EXPECT_NEAR(RefDistance(c.start, p), c.metres / 1852.0, 1e-6);
    }
}

TEST(DestPoint, AMemoryCarriedFromMoveToMoveGivesEachMoveItsOwnResult) {
    // Bearings and distances that repeat, change alone and change together, as a unit's drift
    // does from frame to frame; every move must land where the move without a memory lands.
    struct {
        // The second row repeats bearing and distance, the third changes only the distance, the
        // fourth only the bearing and the fifth both. The seventh drops the distance to zero, and
        // the last must recover from that.
        LatLon start;
        int32_t bearing;
        double metres;
        LatLon end;
    } const moves[] = {
        {{0, 0}, 0, 1852, {1.0 / 60.0, 0}},
        {{0, 0}, 0, 1852, {1.0 / 60.0, 0}},
        {{10, 20}, 0, 60 * 1852.0, {11, 20}},
        {{10, 20}, 180, 60 * 1852.0, {9, 20}},
        {{0, 0}, 90, 1852, {0, -1.0 / 60.0}},
        {{0, 0}, 270, 1852, {0, 1.0 / 60.0}},
        {{0, 0}, 270, 0, {0, 0}},
        {{0, 0}, 90, 1852, {0, -1.0 / 60.0}},
    };
    // Declared outside the loop on purpose: with a new memory for each move nothing would be
    // carried over and reuse would not be tested.
    ins::DestPointMemory memory;
    for (size_t i = 0; i < std::size(moves); ++i) {
        SCOPED_TRACE(i);
        LatLon kept = moves[i].start;
        ins::DestPoint(moves[i].bearing, moves[i].metres, kept, memory);
        LatLon fresh = moves[i].start;
        ins::DestPoint(moves[i].bearing, moves[i].metres, fresh);
        EXPECT_NEAR(kept.lat_deg, moves[i].end.lat_deg, 1e-9);
        EXPECT_NEAR(kept.lon_deg, moves[i].end.lon_deg, 1e-9);
        // Exact equality: a remembered value must be the very number that a fresh calculation
        // gives, so the memory can change the cost but not the result.
        EXPECT_EQ(kept.lat_deg, fresh.lat_deg);
        EXPECT_EQ(kept.lon_deg, fresh.lon_deg);
    }
}

// --- DME slant range ---

TEST(DmeSlantCorr, ExcessOfSlantOverGround) {
    struct {
        const char* name;
        // Three different units: feet for the aircraft, thousands of feet for the station, NM for
        // the ground distance.
        double alt_ft, elev_kft, ground_nm;
    } const cases[] = {
        {"overhead at FL360", 36000, 0, 0},
        {"100 NM out at FL350, station 1500 ft", 35000, 1.5, 100},
        {"level with the station", 1500, 1.5, 20},
        {"below the station", 500, 2.0, 3},
        {"on the station", 0, 0, 0},
        {"far and low", 1000, 0, 250},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const double h_nm = (c.alt_ft - c.elev_kft * 1000.0) / 6076.115485564304;
        // Slant range minus ground range. At 35000 ft over a station at 1500 ft the height is
        // 33500 ft or 5.51 NM, and 100 NM out the excess is about 0.152 NM. The height is squared,
        // so an aircraft below the station gets a positive excess too.
        const double expect = std::sqrt(c.ground_nm * c.ground_nm + h_nm * h_nm) - c.ground_nm;
        const double got = ins::DmeSlantCorr(c.alt_ft, c.elev_kft, c.ground_nm);
        EXPECT_FALSE(std::isnan(got));
        EXPECT_NEAR(got, expect, 1e-9);
        EXPECT_GE(got, 0.0);
    }
    // A fixed figure that does not rely on the formula above: overhead, the whole height of 36000
    // / 6076.1 = 5.925 NM is excess.
    EXPECT_NEAR(ins::DmeSlantCorr(36000, 0, 0), 5.925, 0.001);
    // The conversion uses 3.28084 feet per metre; the longer factor 3.280839895 would miss this
    // tolerance.
    EXPECT_NEAR(ins::UnitAltitudeFt(1000.0), 3280.84, 1e-9);
}

// --- Acceleration ---

TEST(ComputeAccel, FirstSampleThenRatePerTick) {
    // Turns a change of one knot per tick into the unit of accel, about 52.44, so 10 kt in one
    // tick gives 524.366.
    const double per_kt_s = 0.51440329218107 * 101.93679918450562;
    ins::AccelMemory m;
    double accel = 0.0;
    ins::ComputeAccel(m, 100, 250, accel);
    EXPECT_EQ(accel, 0.0);  // first call only records
    ins::ComputeAccel(m, 101, 260, accel);
    EXPECT_NEAR(accel, 10 * per_kt_s, 1e-9);
    EXPECT_NEAR(accel, 524.366, 0.001);
    ins::ComputeAccel(m, 101, 300, accel);  // same tick: nothing
    // A repeated tick would mean dividing by zero elapsed ticks, so accel keeps its previous
    // value.
    EXPECT_NEAR(accel, 10 * per_kt_s, 1e-9);
    ins::ComputeAccel(m, 103, 270, accel);  // two ticks: the change is halved
    // The change is 270 - 260 over two ticks. The 300 from the repeated tick was not stored; if it
    // had been, the result would be -15 per tick instead of +5.
    EXPECT_NEAR(accel, 5 * per_kt_s, 1e-9);
    ins::ComputeAccel(m, 90, 100, accel);  // time running back: nothing, memory kept
    EXPECT_NEAR(accel, 5 * per_kt_s, 1e-9);
    // The call at tick 90 must not replace the stored sample, so the next one at 104 is measured
    // from 270 kt at tick 103 and gives -10.
    EXPECT_EQ(m.last_tick, 103);
    ins::ComputeAccel(m, 104, 260, accel);
    EXPECT_NEAR(accel, -10 * per_kt_s, 1e-9);
}

// --- Triple mix ---

TEST(TripleMix, EligibilityAndStateSwitch) {
    // The flags are, in order, unit active, WARN shown and unit in NAV; a unit counts only with
    // true, false, true.
    const ins::MixUnit ok{true, false, true};
    struct {
        const char* name;
        // Must be three: with two, the mix is refused even though all three units are good.
        int32_t msu_count;
        ins::MixUnit u[3];
        bool eligible;
    } const cases[] = {
        {"three active units in NAV", 3, {ok, ok, ok}, true},
        {"two MSUs", 2, {ok, ok, ok}, false},
        {"unit 2 inactive", 3, {ok, {false, false, true}, ok}, false},
        {"unit 3 shows WARN", 3, {ok, ok, {true, true, true}}, false},
        {"unit 1 not in NAV", 3, {{true, false, false}, ok, ok}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ins::MixEligible(c.msu_count, c.u), c.eligible);
    }
    // The first argument says whether the mix is allowed. It switches between these two states
    // only, and calling it again with the same answer changes nothing.
    EXPECT_EQ(ins::MixStatusState(true, ins::kMixStateFakeMi4), ins::kMixStateTripleMix);
    EXPECT_EQ(ins::MixStatusState(false, ins::kMixStateTripleMix), ins::kMixStateFakeMi4);
    EXPECT_EQ(ins::MixStatusState(true, ins::kMixStateTripleMix), ins::kMixStateTripleMix);
    EXPECT_EQ(ins::MixStatusState(false, ins::kMixStateFakeMi4), ins::kMixStateFakeMi4);
    // MI-5, the DME states and the alignment states are left alone either way.
    for (int32_t s : {0, 1, 5, 6, 9, 10, 11, 12, 13, 14, 15}) {
        EXPECT_EQ(ins::MixStatusState(true, s), s);
        EXPECT_EQ(ins::MixStatusState(false, s), s);
    }
}

struct MixCase {
    const char* name;
    LatLon a, b, c;
};

const MixCase kMixCases[] = {
    {"wide angle at A, B to the east", {0, 0}, {0.01, 0.1}, {0.01, -0.1}},
    {"wide angle at A, B to the west", {0, 0}, {0.01, -0.1}, {0.01, 0.1}},
    {"angle of about 140 at A", {30, -60}, {30.05, -59.9}, {30.02, -60.12}},
    {"angle of about 140 at A, other way round", {30, -60}, {30.02, -60.12}, {30.05, -59.9}},
    {"ordinary triangle", {47.2, 8.5}, {47.25, 8.62}, {47.18, 8.71}},
    {"ordinary triangle, B and C swapped", {47.2, 8.5}, {47.18, 8.71}, {47.25, 8.62}},
    {"across the date line", {10, 179.99}, {10.01, -179.99}, {9.99, -179.995}},
    {"near the pole", {89.98, 0}, {89.985, 120}, {89.99, -100}},
    {"southern hemisphere", {-33.9, 151.2}, {-33.93, 151.25}, {-33.87, 151.27}},
    {"units a metre apart", {45, 10}, {45.00001, 10}, {45, 10.00001}},
    {"units a centimetre apart", {-20, 60}, {-20.0000001, 60.0000001}, {-19.9999999, 60.0000002}},
    {"large triangle", {10, 10}, {40, 20}, {20, 50}},
};

TEST(TripleMix, MixPointIsTheIncentre) {
    for (const MixCase& c : kMixCases) {
        SCOPED_TRACE(c.name);
        const LatLon m = ins::TripleMixPoint(c.a, c.b, c.c);
        const LatLon ref = RefIncentre(c.a, c.b, c.c);
        // The longest side sets the tolerance, because rounding grows with the triangle: at 2000
        // NM the limit is 1e-6 + 2e-4 NM, while for units a centimetre apart it stays near 1e-6.
        const double size =
            std::fmax(RefDistance(c.a, c.b), std::fmax(RefDistance(c.a, c.c), RefDistance(c.b, c.c)));
        EXPECT_LT(RefDistance(m, ref), 1e-6 + size * 1e-7);
        // Equally far from all three sides (the vector reference for the sides runs out of digits below
        // a tenth of a NM).
        if (size < 0.1) continue;
        // A second property of the incentre, tested without RefIncentre: the inscribed circle
        // touches all three sides, so the distances to them are equal.
        const double da = SideDistance(c.b, c.c, m), db = SideDistance(c.a, c.c, m),
                     dc = SideDistance(c.a, c.b, m);
        EXPECT_NEAR(da, db, 1e-6 + size * 1e-7);
        EXPECT_NEAR(da, dc, 1e-6 + size * 1e-7);
        EXPECT_GE(m.lon_deg, -180.0);
        EXPECT_LT(m.lon_deg, 180.0);
    }
}

TEST(TripleMix, SameMixPointWhicheverUnitIsWhich) {
    for (const MixCase& c : kMixCases) {
        SCOPED_TRACE(c.name);
        const std::array<LatLon, 3> p{c.a, c.b, c.c};
        const LatLon first = ins::TripleMixPoint(c.a, c.b, c.c);
        // All six orders of the three units. This symmetry holds for real triangles only; a
        // degenerate one returns its first argument and so does depend on the order.
        const int order[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
        for (const auto& o : order) {
            const LatLon m = ins::TripleMixPoint(p[o[0]], p[o[1]], p[o[2]]);
            EXPECT_LT(RefDistance(m, first), 1e-6);
        }
    }
}

TEST(TripleMix, WorkedValues) {
    struct {
        const char* name;
        // The first row can be checked on a flat map. The sides are 0.2, 0.1005 and 0.1005 degrees
        // and the area is 0.001, so the inscribed radius is 0.001 / 0.2005 = 0.004988. Below the
        // side at 0.01 N that leaves 0.005012 N.
        LatLon a, b, c, m;
    } const cases[] = {
        // Angle of about 169 degrees at A: the mix lies north of A, inside the triangle.
        {"wide angle at A", {0, 0}, {0.01, 0.1}, {0.01, -0.1}, {0.0050124455351, 0.0}},
        {"wide angle at A, mirrored", {0, 0}, {0.01, -0.1}, {0.01, 0.1}, {0.0050124455351, 0.0}},
        // Three points 2 NM from (45 N, 10 E) on bearings 0, 120 and 240.
        {"equilateral",
         {45.033333333333339, 10.0},
         {44.983326063948240, 10.040812954738811},
         {44.983326063948240, 9.959187045261189},
         {45.0, 10.0}},
        {"across the date line",
         {10, 179.99},
         {10.01, -179.99},
         {9.99, -179.995},
         {9.999297871324995, -179.99863100583022}},
        {"ordinary triangle",
         {47.2, 8.5},
         {47.25, 8.62},
         {47.18, 8.71},
         {47.21593894704653, 8.612349500811876}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LatLon m = ins::TripleMixPoint(c.a, c.b, c.c);
        EXPECT_NEAR(m.lat_deg, c.m.lat_deg, 1e-9);
        EXPECT_NEAR(m.lon_deg, c.m.lon_deg, 1e-9);
    }
}

TEST(TripleMix, DegenerateTriangleFallsBackToUnitOne) {
    struct {
        const char* name;
        LatLon a, b, c;
    } const cases[] = {
        {"all three coincident", {45, 7}, {45, 7}, {45, 7}},
        {"units 1 and 2 coincident", {45, 7}, {45, 7}, {45.01, 7.01}},
        {"units 2 and 3 coincident", {45, 7}, {45.01, 7.01}, {45.01, 7.01}},
        {"units 1 and 3 coincident", {45, 7}, {45.01, 7.01}, {45, 7}},
        {"unit 1 between the others on one great circle", {0, 0}, {0, 0.1}, {0, -0.1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LatLon m = ins::TripleMixPoint(c.a, c.b, c.c);
        // Unit 1's position must come back unchanged to the last bit. Weighting by the sides would
        // not do this when units 2 and 3 coincide: unit 1's weight becomes zero and the result
        // would be the position of the other two.
        EXPECT_EQ(m.lat_deg, c.a.lat_deg);
        EXPECT_EQ(m.lon_deg, c.a.lon_deg);
    }
}

TEST(TripleMix, CorrectionTargetTakesTheShortWayRound) {
    struct {
        // The target is mix minus raw, the amount to add to the raw position. For 179.999 and
        // -179.999 the plain difference is 359.998 degrees, which must become -0.002.
        LatLon mix, raw, target;
    } const cases[] = {
        {{10.001, 20.002}, {10, 20}, {0.001, 0.002}},
        {{0, 179.999}, {0, -179.999}, {0, -0.002}},
        {{0, -179.999}, {0, 179.999}, {0, 0.002}},
        {{-5, 0}, {-5.003, 0.001}, {0.003, -0.001}},
    };
    for (const auto& c : cases) {
        const LatLon t = ins::MixCorrectionTarget(c.mix, c.raw);
        EXPECT_NEAR(t.lat_deg, c.target.lat_deg, 1e-9);
        EXPECT_NEAR(t.lon_deg, c.target.lon_deg, 1e-9);
    }
}

// --- Correction stepping ---

TEST(CorrectionStep, BothComponentsArriveTogether) {
    // Binary fractions, so the count of steps is exact.
    LatLon corr{0, 0};
    // The latitude needs 16 steps of 1/16384 to cover 1/1024. The longitude has half as far to go
    // and takes half a step each time.
    const LatLon target{1.0 / 1024, -1.0 / 2048};
    const double r = 1.0 / 16384;
    int steps = 0;
    // True means the target has not been reached yet; the call that lands on it returns false, so
    // that step is not counted.
    while (ins::CorrectionStep(corr, target, r)) {
        ++steps;
        // Stops the test instead of looping without end if the correction fails to converge.
        ASSERT_LT(steps, 100);
        // Always on the straight line from the start to the target.
        EXPECT_NEAR(corr.lon_deg, -0.5 * corr.lat_deg, 1e-15);
    }
    EXPECT_EQ(steps, 15);  // fifteen full steps, then the last one lands on the target
    // The last step must set the target itself, without a rounding remainder, so exact equality is
    // required.
    EXPECT_EQ(corr.lat_deg, target.lat_deg);
    EXPECT_EQ(corr.lon_deg, target.lon_deg);
}

TEST(CorrectionStep, WithinOneStepLandsAtOnce) {
    LatLon corr{0.00005, 0.00002};
    // The larger difference, 0.00005, is less than one step, so both components jump to the target
    // in this call and the result is already false.
    EXPECT_FALSE(ins::CorrectionStep(corr, {0, 0}, 0.0001));
    EXPECT_EQ(corr.lat_deg, 0.0);
    EXPECT_EQ(corr.lon_deg, 0.0);
    // The larger difference moves by the whole rate, the smaller by its share.
    corr = {0.01, 0.0};
    // The differences are -0.01 and +0.002. Latitude moves by the full 0.001, a tenth of its way,
    // so longitude also covers a tenth, 0.0002.
    EXPECT_TRUE(ins::CorrectionStep(corr, {0, 0.002}, 0.001));
    EXPECT_NEAR(corr.lat_deg, 0.009, 1e-15);
    EXPECT_NEAR(corr.lon_deg, 0.0002, 1e-15);
}

}  // namespace

// Spherical-earth navigation routines of the INS: great circles, wind triangle, leg geometry, triple mix.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>

// 1 for the inscx build, 0 for the ins build; both come from the same source.
#ifndef INS_BUILD_CX
#error "INS_BUILD_CX must be set to 1 (inscx) or 0 (ins)"
#endif

namespace ins {

// These routines never read the host or the unit records: the caller passes the values it holds and stores
// the results where they belong. All of them are a few double operations and allocate nothing.

inline constexpr double kEarthRadiusNm = 3437.7467707849396;
inline constexpr double kDegToRad = 0.017453292519943295;
inline constexpr double kRadToDeg = 57.29577951308232;
inline constexpr double kPi = 3.141592653589793;
inline constexpr double kFeetToNm = 0.00016457883368150322;
inline constexpr double kMetresToNm = 0.0005399568034557236;
inline constexpr double kMetresToFeet = 3.28084;
// Knots per second to metres per second squared, then to thousandths of g.
inline constexpr double kKtPerSecToMs2 = 0.51440329218107;
inline constexpr double kMs2ToMilliG = 101.93679918450562;

// Wind-triangle alert limits (the caller raises the alerts through its code table).
inline constexpr double kDriftAlertLimitDeg = 45.0;
inline constexpr double kGroundSpeedAlertLimitKt = 899.0;
// Only the ins build watches the ground speed.
inline constexpr bool kGroundSpeedAlertBuilt = INS_BUILD_CX == 0;

// Status states the triple mix switches between (rows of the status-state table).
inline constexpr int32_t kMixStateFakeMi4 = 7;
inline constexpr int32_t kMixStateTripleMix = 8;

// A position in degrees, north and east positive. Same layout as two consecutive f64 (lat, lon).
struct LatLon {
    double lat_deg = 0.0;
    double lon_deg = 0.0;
};
static_assert(sizeof(LatLon) == 16);

// fmod(x, m) for a modulus m > 0. A value already inside (-m, m) is its own remainder (fmod gives
// it back unchanged, sign and all), so the library is called only for a value outside; NaN and
// infinities go to the library too.
inline double Fmod(double x, double m) {
    return std::fabs(x) < m ? x : std::fmod(x, m);
}

// Clamps the argument of asin/acos into [-1, 1] (rounding can push it just outside); NaN counts as 0.
double ClampUnit(double x);

// Longitude brought into -180 <= lon < 180 (degrees), whatever its sign or size.
double WrapLon180(double lon_deg);

// Angle brought into 0 <= a < 360 (degrees), whatever its sign or size.
double Wrap360(double angle_deg);

// Great-circle (haversine) distance from p to q, NM.
double GcDistance(LatLon p, LatLon q);

// Initial great-circle course from p to q, degrees true, 0 <= c < 360. Coincident points give 0; from a
// pole the course is counted from p's meridian (180 - dlon from the north pole, dlon from the south pole).
double GcCourse(LatLon p, LatLon q);

// GcCourse(p, q) and GcDistance(p, q) in one call, the latitudes' sines and cosines computed once.
struct CourseDistance {
    double course_deg = 0.0;
    double distance_nm = 0.0;
};
CourseDistance GcCourseDistance(LatLon p, LatLon q);

// Time to fly distance_nm at speed_kt, minutes, 0 .. 999.9; 999.9 at 10 kt or less.
double TimeToGo(double distance_nm, double speed_kt);

// Angle with 360 added once when negative and 360 taken off while above 360 (degrees).
// 360 stays 360; below -360 stays negative.
double Norm360(double angle_deg);

// Wind-triangle results. Track is fmod(heading + drift, 360) and stays negative when that sum is.
struct WindFigures {
    double ground_speed_kt = 0.0;
    double headwind_kt = 0.0;      // positive for a head wind
    double track_deg = 0.0;        // true track
    double drift_angle_deg = 0.0;  // heading minus track
    bool ground_speed_alert =
        false;                 // raise kind 3, category 2, code 31 (ins build only); raise before code 42
    bool drift_alert = false;  // raise kind 2, category 2, code 42 (|drift| above 45 degrees)
};

// Wind triangle from the unit's simulator inputs: true heading and wind-from direction in degrees, wind
// speed, true airspeed and the ground-speed fault offset in knots. The caller writes GroundSpeed,
// HeadwindComponent, Track and DriftAngle and raises the flagged codes.
WindFigures ComputeWind(double true_heading_deg, double wind_dir_deg, double wind_speed_kt, double tas_kt,
                        double ground_speed_offset_kt);

// True when the build's ground-speed watch trips for this ground speed (knots): above 899 kt in the ins
// build, never in the inscx build.
bool GroundSpeedAlert(double ground_speed_kt);

// Leg description for ComputeXtk. The caller resolves the points:
//  entry leg (flag 1): from = waypoint EntryFromWp (the present position when that index is 0),
//                      to = waypoint EntryToWp; leg_course_deg and leg_distance_nm are not used.
//  active leg (flag 0): from = waypoint LegFrom (the leg start point when LegFrom is -1), leg_course_deg =
//                      LegCourse, leg_distance_nm = LegDistance; to is not used.
struct XtkLeg {
    LatLon present;
    LatLon from;
    LatLon to;
    double leg_course_deg = 0.0;
    double leg_distance_nm = 0.0;
    double track_deg = 0.0;  // the unit's Track, for the entry leg's track angle
};

struct XtkFigures {
    double cross_track_nm = 0.0;    // positive when the present position lies right of the leg
    double track_angle_deg = 0.0;   // entry leg: Track minus the leg course, -180 .. 180
    double along_track_rad = 0.0;   // active leg: arc from FROM to the point abeam (kept for StationFix)
    double leg_relative_deg = 0.0;  // course FROM->present minus the leg course, -180 .. 180
    int32_t leg_progress = 0;       // active leg: -1 behind FROM, 0 along the leg, 1 past TO
};

// Cross-track geometry of a leg; entry_leg 1 for the leg held in FromToDisplayB (the caller stores the
// cross-track distance and track angle in the display memory), 0 for the active leg (the caller stores the
// cross-track distance in SteerValues[4], the along-track angle and leg-relative angle, and LegProgress).
XtkFigures ComputeXtk(const XtkLeg& leg, int32_t entry_leg);

// The point on the active leg abeam the present position: from the FROM point (the leg start point when
// LegFrom is -1), LegCourse in degrees and the along-track angle of ComputeXtk in radians.
LatLon StationFix(LatLon from, double leg_course_deg, double along_track_rad);

// Moves point by distance_m metres on whole-degree bearing_deg. The longitude moves by the negated
// east-west offset (bearings are mirrored east for west); the drift model feeds it a random bearing.
void DestPoint(int32_t bearing_deg, double distance_m, LatLon& point);

// The sines and cosines DestPoint last computed, with the bearing and the distance (its bits) they
// belong to. The drift model moves each unit's position on one bearing by a distance that changes
// only with its tick, frame after frame; the caller keeps one per unit id.
struct DestPointMemory {
    bool bearing_known = false;
    bool distance_known = false;
    int32_t bearing_deg = 0;
    uint64_t distance_bits = 0;
    double sin_theta = 0.0;
    double cos_theta = 0.0;
    double sin_delta = 0.0;
    double cos_delta = 0.0;
};

// DestPoint with the memory: the same result, the bearing's and the distance's sines and cosines
// taken from it while they still belong to them.
void DestPoint(int32_t bearing_deg, double distance_m, LatLon& point, DestPointMemory& memory);

// Aircraft altitude in feet from the host's altitude in metres (the caller reads host variable 73).
double UnitAltitudeFt(double host_altitude_m);

// Slant-range excess of a DME reading over the ground distance, NM. unit_altitude_ft is UnitAltitudeFt
// (the caller reads host variable 73), station_elevation_kft the station's DmeElevation[k] in thousands of
// feet, ground_distance_nm the great-circle distance to the station.
double DmeSlantCorr(double unit_altitude_ft, double station_elevation_kft, double ground_distance_nm);

// Per-unit memory of ComputeAccel, kept by the caller outside the unit records (one per unit id).
struct AccelMemory {
    int64_t last_tick = -1;  // -1 before the first sample
    double last_tas_kt = 0.0;
};

// One acceleration sample from the unit's Tick (whole simulation seconds) and true airspeed (knots):
// writes along_track_accel (thousandths of g) when at least one tick passed; leaves it alone on the first
// call and when the tick has not advanced.
void ComputeAccel(AccelMemory& memory, int64_t tick, double tas_kt, double& along_track_accel);

// What the eligibility test sees of one unit.
struct MixUnit {
    bool unit_active = false;  // UnitActive
    bool warn_light = false;   // WarnLight
    bool in_nav = false;       // operating mode NAV
};

// Triple-mix eligibility: three MSUs, all three units active, none with WARN, all three in NAV.
bool MixEligible(int32_t msu_count, const MixUnit (&units)[3]);

// The status state a unit goes to by the eligibility result: TripleMix to Fake MI-4 when not eligible,
// Fake MI-4 to TripleMix when eligible; every other state is returned unchanged.
int32_t MixStatusState(bool eligible, int32_t status_state);

// The mix point of the raw positions of units 1, 2 and 3 (degrees): the incentre of their spherical
// triangle. A degenerate triangle (coincident points) or any domain error gives unit 1's position.
LatLon TripleMixPoint(LatLon a, LatLon b, LatLon c);

// CorrectionTarget of a unit in TripleMix: mix point minus RawPosition, degrees, the longitude difference
// taken the short way round (-180 .. 180).
LatLon MixCorrectionTarget(LatLon mix, LatLon raw);

// One step of PositionCorrection towards CorrectionTarget at rate_deg (degrees per tick, the correction
// rate of the unit's status state): both components arrive together. Returns false once the target is
// reached (the caller clears CorrectionMoving), true while still moving.
bool CorrectionStep(LatLon& correction, LatLon target, double rate_deg);

}  // namespace ins

// Text entry figures as numbers (the key dispatcher and the card reader both take them).

// The text's leading decimal digits, at most max_len of them (0 when there are none); false when
// they do not fit.
bool ReadDecimal(const char* text, size_t max_len, uint64_t* n);
// The figures a position display shows for a magnitude of `v` degrees: whole degrees, minutes
// and tenths of a minute, each truncated. The typed-figure parser checks its values with the same
// routine as the displays print them, so both take the same rounding of the steps between.
struct DegMinFigures {
    int64_t degrees;
    int64_t minutes;
    int64_t tenths;
};
DegMinFigures DegMinOf(double v);
// Degrees, minutes and tenths of a minute typed as digits ("4530 5" as "45305"), `limit` 90 or 180.
// On success *value is the magnitude in degrees, the smallest value on the 0.0001-degree grid
// that prints back as the typed figures; on failure *value is not touched.
bool ParseDegMin(const char* text, int32_t limit, double* value);

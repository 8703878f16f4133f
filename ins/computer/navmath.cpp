// Spherical-earth navigation routines of the INS: great circles, wind triangle, leg geometry, triple mix.
#include "ins/computer/navmath.h"

#include <cmath>
#include <cstring>

namespace ins {

namespace {

constexpr double kTwoPi = 2.0 * kPi;

// Beyond rounding: an asin/acos argument this far outside [-1, 1] means the geometry has no answer.
constexpr double kDomainSlack = 1e-9;

// Clamped argument for the triple mix, which must notice when an argument has no meaning at all.
double CheckedUnit(double x, bool& domain_error) {
    if (!std::isfinite(x) || std::fabs(x) > 1.0 + kDomainSlack) {
        domain_error = true;
        return 0.0;
    }
    return ClampUnit(x);
}

// Difference b - a of two angles in degrees, brought into -180 < d <= 180.
double AngleDiff(double a_deg, double b_deg) {
    double d = Fmod(b_deg - a_deg, 360.0);
    if (d > 180.0) d -= 360.0;
    if (d <= -180.0) d += 360.0;
    return d;
}

// One +-360 brings a difference of two courses (each 0 .. 360) into -180 .. 180.
double FoldOnce(double d_deg) {
    if (d_deg > 180.0) return d_deg - 360.0;
    if (d_deg < -180.0) return d_deg + 360.0;
    return d_deg;
}

}  // namespace

double ClampUnit(double x) {
    if (std::isnan(x)) return 0.0;
    if (x > 1.0) return 1.0;
    if (x < -1.0) return -1.0;
    return x;
}

double WrapLon180(double lon_deg) {
    double r = Fmod(lon_deg + 180.0, 360.0);
    if (r < 0.0) r += 360.0;
    if (r >= 360.0) r -= 360.0;
    return r - 180.0;
}

double Wrap360(double angle_deg) {
    double r = Fmod(angle_deg, 360.0);
    if (r < 0.0) r += 360.0;
    if (r >= 360.0) r -= 360.0;
    return r;
}

namespace {

// The sine and cosine of a latitude, for the great-circle routines that share them.
struct LatTrig {
    double sin_lat;
    double cos_lat;
};

LatTrig TrigOf(LatLon p) {
    const double phi = p.lat_deg * kDegToRad;
    return LatTrig{std::sin(phi), std::cos(phi)};
}

// The haversine distance from p to q with the cosines of their latitudes given.
double Haversine(LatLon p, LatLon q, double cos_p, double cos_q) {
    double dlon = (p.lon_deg - q.lon_deg) * kDegToRad;
    if (dlon > kPi) dlon = kTwoPi - dlon;
    const double s_lat = std::sin((p.lat_deg - q.lat_deg) * kDegToRad / 2.0);
    const double s_lon = std::sin(dlon / 2.0);
    const double a = s_lat * s_lat + cos_p * cos_q * s_lon * s_lon;
    // Near the antipode rounding lifts a just above 1.
    return 2.0 * std::asin(ClampUnit(std::sqrt(a))) * kEarthRadiusNm;
}

// The initial course from p to q with the sines and cosines of their latitudes given.
double Course(LatLon p, LatLon q, LatTrig tp, LatTrig tq) {
    const double dlon = (q.lon_deg - p.lon_deg) * kDegToRad;
    const double theta = std::atan2(std::sin(dlon) * tq.cos_lat,
                                    tp.cos_lat * tq.sin_lat - tp.sin_lat * tq.cos_lat * std::cos(dlon));
    // atan2 keeps within -pi .. pi, so the remainder is theta itself but for NaN.
    double c = Fmod(theta, kTwoPi) * kRadToDeg;
    if (c < 0.0) c += 360.0;
    // A course a hair west of north rounds to 360 on adding; it is north.
    if (c >= 360.0) c = 0.0;
    return c;
}

}  // namespace

double GcDistance(LatLon p, LatLon q) {
    return Haversine(p, q, std::cos(p.lat_deg * kDegToRad), std::cos(q.lat_deg * kDegToRad));
}

double GcCourse(LatLon p, LatLon q) {
    return Course(p, q, TrigOf(p), TrigOf(q));
}

CourseDistance GcCourseDistance(LatLon p, LatLon q) {
    const LatTrig tp = TrigOf(p);
    const LatTrig tq = TrigOf(q);
    return CourseDistance{Course(p, q, tp, tq), Haversine(p, q, tp.cos_lat, tq.cos_lat)};
}

double TimeToGo(double distance_nm, double speed_kt) {
    if (speed_kt <= 10.0) return 999.9;
    const double t = distance_nm / speed_kt * 60.0;
    if (t < 0.0) return 0.0;
    if (t > 999.9) return 999.9;
    return t;
}

double Norm360(double angle_deg) {
    double a = angle_deg;
    if (a < 0.0) a += 360.0;
    if (a > 360.0) {
        // Same as taking 360 off until at most 360, without looping on a huge value.
        a = std::fmod(a, 360.0);
        if (a == 0.0) a = 360.0;
    }
    return a;
}

bool GroundSpeedAlert(double ground_speed_kt) {
    return kGroundSpeedAlertBuilt && ground_speed_kt > kGroundSpeedAlertLimitKt;
}

WindFigures ComputeWind(double true_heading_deg, double wind_dir_deg, double wind_speed_kt, double tas_kt,
                        double ground_speed_offset_kt) {
    WindFigures out;
    const double h = true_heading_deg * kDegToRad;
    const double w = wind_dir_deg * kDegToRad;
    // The cosine is even and w - h is exactly -(h - w): one cosine serves the ground speed and the
    // head wind.
    const double cos_hw = std::cos(h - w);
    const double v2 = tas_kt * tas_kt + wind_speed_kt * wind_speed_kt - 2.0 * wind_speed_kt * tas_kt * cos_hw;
    // v2 is a square of a vector sum; rounding may leave it a hair below zero.
    double gs = std::sqrt(v2 > 0.0 ? v2 : 0.0) + ground_speed_offset_kt;
    if (gs < 0.0) gs = 0.0;
    out.ground_speed_kt = gs;
    out.ground_speed_alert = GroundSpeedAlert(gs);
    out.headwind_kt = wind_speed_kt * cos_hw;
    double drift = 0.0;
    if (gs > 75.0) {
        // With a ground-speed fault offset the ratio can exceed 1.
        drift = std::asin(ClampUnit(std::sin(h - w) * wind_speed_kt / gs));
    }
    out.track_deg = Fmod(h + drift, kTwoPi) * kRadToDeg;
    out.drift_angle_deg = -drift * kRadToDeg;
    out.drift_alert = std::fabs(out.drift_angle_deg) > kDriftAlertLimitDeg;
    return out;
}

XtkFigures ComputeXtk(const XtkLeg& leg, int32_t entry_leg) {
    XtkFigures out;
    const double course = entry_leg != 0 ? GcCourse(leg.from, leg.to) : leg.leg_course_deg;
    const CourseDistance to_present = GcCourseDistance(leg.from, leg.present);
    const double d = to_present.distance_nm / kEarthRadiusNm;
    // Standing exactly on the FROM point the course to it means nothing: that is the start of the leg.
    const double dc = d > 0.0 ? to_present.course_deg - course : 0.0;
    const double x = std::asin(ClampUnit(std::sin(d) * std::sin(dc * kDegToRad)));
    out.cross_track_nm = x * kEarthRadiusNm;
    out.track_angle_deg = FoldOnce(leg.track_deg - course);
    out.along_track_rad = std::acos(ClampUnit(std::cos(d) / std::cos(x)));
    out.leg_relative_deg = FoldOnce(dc);
    if (out.leg_relative_deg < -90.0 || out.leg_relative_deg > 90.0) {
        out.leg_progress = -1;
    } else if (out.along_track_rad * kEarthRadiusNm > leg.leg_distance_nm) {
        out.leg_progress = 1;
    } else {
        out.leg_progress = 0;
    }
    return out;
}

LatLon StationFix(LatLon from, double leg_course_deg, double along_track_rad) {
    const double c = leg_course_deg * kDegToRad;
    const double a = along_track_rad;
    const double phi = from.lat_deg * kDegToRad;
    const double lat =
        std::asin(ClampUnit(std::cos(c) * std::sin(a) * std::cos(phi) + std::sin(phi) * std::cos(a)));
    const double lon = from.lon_deg * kDegToRad + std::atan2(std::sin(c) * std::sin(a) * std::cos(phi),
                                                             std::cos(a) - std::sin(phi) * std::sin(lat));
    return LatLon{lat * kRadToDeg, WrapLon180(lon * kRadToDeg)};
}

void DestPoint(int32_t bearing_deg, double distance_m, LatLon& point) {
    DestPointMemory fresh;
    DestPoint(bearing_deg, distance_m, point, fresh);
}

void DestPoint(int32_t bearing_deg, double distance_m, LatLon& point, DestPointMemory& m) {
    // The sines and cosines of the bearing and the distance are computed again only when either
    // differs from the one they were kept for.
    if (!m.bearing_known || m.bearing_deg != bearing_deg) {
        const double theta = bearing_deg * kDegToRad;
        m.sin_theta = std::sin(theta);
        m.cos_theta = std::cos(theta);
        m.bearing_deg = bearing_deg;
        m.bearing_known = true;
    }
    uint64_t distance_bits = 0;
    std::memcpy(&distance_bits, &distance_m, sizeof distance_bits);
    if (!m.distance_known || m.distance_bits != distance_bits) {
        const double delta = distance_m * kMetresToNm / kEarthRadiusNm;
        m.sin_delta = std::sin(delta);
        m.cos_delta = std::cos(delta);
        m.distance_bits = distance_bits;
        m.distance_known = true;
    }
    const double phi1 = point.lat_deg * kDegToRad;
    const double phi2 =
        std::asin(ClampUnit(std::sin(phi1) * m.cos_delta + std::cos(phi1) * m.sin_delta * m.cos_theta));
    const double dlon =
        std::atan2(m.sin_theta * m.sin_delta * std::cos(phi1), m.cos_delta - std::sin(phi1) * std::sin(phi2));
    point.lat_deg = phi2 * kRadToDeg;
    point.lon_deg = WrapLon180((point.lon_deg * kDegToRad - dlon) * kRadToDeg);
}

double UnitAltitudeFt(double host_altitude_m) {
    return host_altitude_m * kMetresToFeet;
}

double DmeSlantCorr(double unit_altitude_ft, double station_elevation_kft, double ground_distance_nm) {
    const double h_nm = (unit_altitude_ft - station_elevation_kft * 1000.0) * kFeetToNm;
    const double d = ground_distance_nm;
    const double slant = std::hypot(d, h_nm);
    // slant - d loses its digits when the height is small against the distance; this form keeps them.
    const double sum = slant + d;
    if (sum > 0.0) return h_nm * h_nm / sum;
    return slant - d;
}

void ComputeAccel(AccelMemory& memory, int64_t tick, double tas_kt, double& along_track_accel) {
    if (memory.last_tick == -1) {
        memory.last_tick = tick;
        memory.last_tas_kt = tas_kt;
        return;
    }
    const int64_t n = tick - memory.last_tick;
    if (n <= 0) return;
    double dv = tas_kt - memory.last_tas_kt;
    memory.last_tas_kt = tas_kt;
    memory.last_tick = tick;
    if (n > 1) dv /= static_cast<double>(n);
    along_track_accel = dv * kKtPerSecToMs2 * kMs2ToMilliG;
}

bool MixEligible(int32_t msu_count, const MixUnit (&units)[3]) {
    if (msu_count != 3) return false;
    for (const MixUnit& u : units) {
        if (!u.unit_active || u.warn_light || !u.in_nav) return false;
    }
    return true;
}

int32_t MixStatusState(bool eligible, int32_t status_state) {
    if (!eligible && status_state == kMixStateTripleMix) return kMixStateFakeMi4;
    if (eligible && status_state == kMixStateFakeMi4) return kMixStateTripleMix;
    return status_state;
}

LatLon TripleMixPoint(LatLon a_pos, LatLon b_pos, LatLon c_pos) {
    // Each latitude's sine and cosine serve every side and course that starts or ends there.
    const LatTrig ta = TrigOf(a_pos);
    const LatTrig tb = TrigOf(b_pos);
    const LatTrig tc = TrigOf(c_pos);
    // Sides in radians, each opposite the vertex of its name.
    double a = Haversine(b_pos, c_pos, tb.cos_lat, tc.cos_lat) / kEarthRadiusNm;
    double b = Haversine(a_pos, c_pos, ta.cos_lat, tc.cos_lat) / kEarthRadiusNm;
    double c = Haversine(a_pos, b_pos, ta.cos_lat, tb.cos_lat) / kEarthRadiusNm;
    if (a > kPi) a = kTwoPi - a;
    if (b > kPi) b = kTwoPi - b;
    if (c > kPi) c = kTwoPi - c;
    // Coincident points leave no triangle to mix.
    if (!(a > 0.0 && b > 0.0 && c > 0.0)) return a_pos;

    bool domain_error = false;
    // Vertex angles from the courses along the two sides. The cosine rule gives the same angles but loses
    // every digit on the small triangles the three units form (sides of a few metres).
    const double c_ab = Course(a_pos, b_pos, ta, tb);
    const double c_ac = Course(a_pos, c_pos, ta, tc);
    double angle_a = std::fabs(AngleDiff(c_ab, c_ac)) * kDegToRad;
    double angle_b =
        std::fabs(AngleDiff(Course(b_pos, c_pos, tb, tc), Course(b_pos, a_pos, tb, ta))) * kDegToRad;
    if (angle_a >= kPi) angle_a -= kPi;
    if (angle_b >= kPi) angle_b -= kPi;

    // The incentre M from A: in triangle A-B-M the angles at A and B are halved.
    const double sa = std::sin(angle_a / 2.0), ca = std::cos(angle_a / 2.0);
    const double sb = std::sin(angle_b / 2.0), cb = std::cos(angle_b / 2.0);
    const double i = std::acos(CheckedUnit(sa * sb * std::cos(c) - ca * cb, domain_error));
    // A zero angle at A or B leaves M on A; the denominator is then rounding noise of either sign.
    const double s_num = std::sin(c) * sa * sb;
    const double s = s_num > 0.0 ? std::atan2(s_num, std::cos(i) * ca + cb) : 0.0;

    // Bearing from A: halfway between the two sides the short way round, which is the inner bisector
    // whatever the triangle's orientation and however wide its angle at A.
    const double beta_deg = Wrap360(c_ab + AngleDiff(c_ab, c_ac) / 2.0);
    const double beta = beta_deg * kDegToRad;
    const double lat = std::asin(
        CheckedUnit(std::cos(s) * ta.sin_lat + std::cos(beta) * ta.cos_lat * std::sin(s), domain_error));
    const double dlon =
        std::atan2(std::sin(beta) * std::sin(s) * ta.cos_lat, std::cos(s) - ta.sin_lat * std::sin(lat));
    const LatLon m{lat * kRadToDeg, WrapLon180(a_pos.lon_deg + dlon * kRadToDeg)};
    if (domain_error || !std::isfinite(m.lat_deg) || !std::isfinite(m.lon_deg)) return a_pos;
    return m;
}

LatLon MixCorrectionTarget(LatLon mix, LatLon raw) {
    return LatLon{mix.lat_deg - raw.lat_deg, WrapLon180(mix.lon_deg - raw.lon_deg)};
}

bool CorrectionStep(LatLon& correction, LatLon target, double rate_deg) {
    const double dlat = correction.lat_deg - target.lat_deg;
    const double dlon = correction.lon_deg - target.lon_deg;
    const double r = rate_deg;
    if (std::fabs(dlat) <= r && std::fabs(dlon) <= r) {
        correction = target;
        return false;
    }
    const double big = std::fmax(std::fabs(dlat), std::fabs(dlon));
    // Each component covers the same share of its remaining difference, so both arrive together.
    const double step_lat = std::fmin(r * std::fabs(dlat) / big, std::fabs(dlat));
    const double step_lon = std::fmin(r * std::fabs(dlon) / big, std::fabs(dlon));
    correction.lat_deg -= std::copysign(step_lat, dlat);
    correction.lon_deg -= std::copysign(step_lon, dlon);
    return true;
}

}  // namespace ins

bool ReadDecimal(const char* text, size_t max_len, uint64_t* n) {
    uint64_t v = 0;
    size_t i = 0;
    for (; i < max_len && text[i] >= '0' && text[i] <= '9'; ++i) {
        if (v > 100000000000ull) return false;
        v = v * 10 + static_cast<uint64_t>(text[i] - '0');
    }
    *n = v;
    return true;
}

DegMinFigures DegMinOf(double v) {
    // Each step is kept as a double in memory: a processor that computes in wider registers would
    // otherwise round the steps at other places in each caller, and the parser would accept a
    // value that a display then shows a tenth short.
    volatile double value = v;  // a value still in a wider register takes its stored form first
    volatile double whole = static_cast<double>(static_cast<int64_t>(value));
    volatile double minutes = (value - whole) * 60.0;
    const auto mm = static_cast<int64_t>(minutes);
    volatile double tenths = (minutes - static_cast<double>(mm)) * 10.0;
    return {static_cast<int64_t>(whole), mm, static_cast<int64_t>(tenths)};
}

bool ParseDegMin(const char* text, int32_t limit, double* value) {
    uint64_t n = 0;
    if (!ReadDecimal(text, strlen(text), &n)) return false;
    const int64_t t = static_cast<int64_t>(n % 10);
    int64_t m = static_cast<int64_t>((n / 10) % 100);
    int64_t d = static_cast<int64_t>(n / 1000);
    if (m > 59) {
        d += 1;
        m -= 60;
    }
    if (d > limit || (d == limit && (m != 0 || t != 0))) return false;

    // The exact value may print back a tenth short (12.5' as 12.4'): step up the 0.0001-degree
    // grid until it prints back as typed. A tenth of a minute is under 17 steps.
    const double exact =
        static_cast<double>(d) + (static_cast<double>(t) * 0.1 + static_cast<double>(m)) / 60.0;
    double v = exact;
    for (int step = 0; step < 64; ++step) {
        const DegMinFigures shown = DegMinOf(v);
        if (shown.degrees == d && shown.minutes == m && shown.tenths == t) {
            *value = v;
            return true;
        }
        v += 0.0001;
    }
    *value = exact;
    return true;
}

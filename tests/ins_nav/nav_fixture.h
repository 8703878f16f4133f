// Common set-up of the navigation tests: the INS core loaded through its library entry, its panel
// services served by the stand-in host (variables, key events, clock and kinematic mode), a unit
// put straight into NAV, and great-circle figures worked out here with vector geometry so that
// they do not share a formula with the unit's own.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>

#include "host/gauge.h"
#include "host/host.h"
#include "ins/computer/host_bridge.h"
#include "ins/computer/host_vars.h"
#include "ins/computer/lifecycle.h"
#include "ins/computer/navigation.h"
#include "ins/computer/shared_block.h"
#include "ins/computer/status.h"
#include "ins/computer/unit.h"
#include "platform/platform.h"
#include "platform/standin.h"

extern "C" int32_t GAUGE_STDCALL DllMain(void* module, uint32_t reason, void* reserved);

namespace nav_test {

constexpr double kR = 3437.7467707849396;  // NM
constexpr double kPi = 3.141592653589793;
constexpr double kRad = kPi / 180.0;

// Host variable tokens and their units.
constexpr double kLatDegPerRaw = 8.998425275459816e-6;
constexpr double kLonDegPerRaw = 1.278976924368144e-12;

constexpr uint32_t kHeadingBugEvent = 66042;

// Offsets inside a unit's shared area.
constexpr uint32_t kArea = 3572;
constexpr uint32_t kShmAlert = 2061;
constexpr uint32_t kShmSteerHeading = 2068;
constexpr uint32_t kShmSteerValid = 2076;
constexpr uint32_t kShmSteer0 = 2080;
constexpr uint32_t kShmUpdateFlag = 2054;
constexpr uint32_t kShmTest = 2056;

// ------------------------------------------------------------ independent sphere geometry

struct V3 {
    double x, y, z;
};
inline V3 Vec(double lat, double lon) {
    return {std::cos(lat * kRad) * std::cos(lon * kRad), std::cos(lat * kRad) * std::sin(lon * kRad),
            std::sin(lat * kRad)};
}
inline double Dot(V3 a, V3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline V3 Cross(V3 a, V3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double Norm(V3 a) {
    return std::sqrt(Dot(a, a));
}
inline V3 Scale(V3 a, double s) {
    return {a.x * s, a.y * s, a.z * s};
}
inline V3 Sub(V3 a, V3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline V3 Normalised(V3 a) {
    return Scale(a, 1.0 / Norm(a));
}
inline double LatOf(V3 v) {
    return std::atan2(v.z, std::hypot(v.x, v.y)) / kRad;
}
inline double LonOf(V3 v) {
    return std::atan2(v.y, v.x) / kRad;
}

inline double DistNm(double lat1, double lon1, double lat2, double lon2) {
    const V3 p = Vec(lat1, lon1), q = Vec(lat2, lon2);
    return std::atan2(Norm(Cross(p, q)), Dot(p, q)) * kR;
}

// Initial course from the tangent of the great circle at the first point.
inline double CourseDeg(double lat1, double lon1, double lat2, double lon2) {
    const V3 p = Vec(lat1, lon1), q = Vec(lat2, lon2);
    const V3 t = Sub(q, Scale(p, Dot(p, q)));
    const V3 north{-std::sin(lat1 * kRad) * std::cos(lon1 * kRad),
                   -std::sin(lat1 * kRad) * std::sin(lon1 * kRad), std::cos(lat1 * kRad)};
    const V3 east{-std::sin(lon1 * kRad), std::cos(lon1 * kRad), 0.0};
    double c = std::atan2(Dot(t, east), Dot(t, north)) / kRad;
    if (c < 0) c += 360.0;
    return c;
}

// The point reached from (lat, lon) on initial course `course` after `dist` NM: rotate p towards
// the course direction.
inline void Destination(double lat, double lon, double course, double dist, double& lat2, double& lon2) {
    const V3 p = Vec(lat, lon);
    const V3 north{-std::sin(lat * kRad) * std::cos(lon * kRad), -std::sin(lat * kRad) * std::sin(lon * kRad),
                   std::cos(lat * kRad)};
    const V3 east{-std::sin(lon * kRad), std::cos(lon * kRad), 0.0};
    const V3 dir{north.x * std::cos(course * kRad) + east.x * std::sin(course * kRad),
                 north.y * std::cos(course * kRad) + east.y * std::sin(course * kRad),
                 north.z * std::cos(course * kRad) + east.z * std::sin(course * kRad)};
    const double a = dist / kR;
    const V3 q{p.x * std::cos(a) + dir.x * std::sin(a), p.y * std::cos(a) + dir.y * std::sin(a),
               p.z * std::cos(a) + dir.z * std::sin(a)};
    lat2 = LatOf(q);
    lon2 = LonOf(q);
}

// Cross-track distance, right of the leg positive, and the desired track at the point abeam.
inline double XtkNm(double lat, double lon, double flat, double flon, double tlat, double tlon) {
    const V3 n = Normalised(Cross(Vec(flat, flon), Vec(tlat, tlon)));
    return -std::asin(Dot(Vec(lat, lon), n)) * kR;
}
inline double DsrtkDeg(double lat, double lon, double flat, double flon, double tlat, double tlon) {
    const V3 n = Normalised(Cross(Vec(flat, flon), Vec(tlat, tlon)));
    const V3 p = Vec(lat, lon);
    const V3 abeam = Normalised(Sub(p, Scale(n, Dot(p, n))));
    return CourseDeg(LatOf(abeam), LonOf(abeam), tlat, tlon);
}

inline double AngleDiff(double a, double b) {
    double d = std::fmod(a - b, 360.0);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

// ------------------------------------------------------------ the host as the INS sees it

inline void LookupVar(gauge::ModuleVar* var) {
    var->old_value = var->value;
    var->value = host::var(var->id);
}
inline void TriggerKeyEvent(uint32_t id, uint32_t value) {
    host::send_key_event(id, value);
}
inline gauge::PanelServices services = {
    LookupVar, TriggerKeyEvent, nullptr, nullptr, nullptr, nullptr,
    nullptr,   nullptr,         nullptr, nullptr, nullptr,
};

class NavTest : public ::testing::Test {
public:
    void SetUp() override {
        host::reset();
        ImportTable.panels = &services;
        DllMain(nullptr, gauge::kProcessAttach, nullptr);
        NavigationReset();
        // Engine 1 runs (AC power), airborne, standard day, no wind.
        host::set_var(kVarEngineCount, 2);
        host::set_var(kVarEngineRunning[0], 1);
        host::set_var(kVarOnGround, 0);
        host::set_var(kVarOutsideAirTempC, 15);
    }
    void TearDown() override {
        DllMain(nullptr, gauge::kProcessDetach, nullptr);
        ImportTable.panels = nullptr;
        host::reset();
    }

    static void SetHostPosition(double lat, double lon) {
        host::set_var(kVarLatitudeRaw, lat / kLatDegPerRaw);
        host::set_var(kVarLongitudeRaw, (lon < 0 ? lon + 360.0 : lon) / kLonDegPerRaw);
    }
    static double HostLat() { return host::var(kVarLatitudeRaw) * kLatDegPerRaw; }
    static double HostLon() {
        const double lon = host::var(kVarLongitudeRaw) * kLonDegPerRaw;
        return lon > 180 ? lon - 360 : lon;
    }
    // True airspeed for the unit (Mach at 15 degrees C) and the same speed for the host's motion.
    static void SetSpeed(double kt) {
        const double mach = kt / (std::sqrt(15.0 + 273.15) * 38.967854);
        host::set_var(kVarMachRaw, mach / (3.2 * 1.52587890625e-5));
        host::set_var(kVarGroundSpeedMps, kt * 1852.0 / 3600.0);
    }
    static void SetHeading(double deg) { host::set_var(kVarTrueHeadingDegrees, deg); }

    static InsUnit& Unit(uint32_t id) { return *UnitById(id); }

    // A unit aligned and navigating, with no waypoints yet.
    static InsUnit& NavUnit(uint32_t id = 1) {
        InsUnit& u = Unit(id);
        u.Present = 1;
        u.UnitActive = 1;
        u.ComputeActive = 1;
        u.PowerState = 1;
        u.BatteryVolts = 28.0;
        u.KnobPosition = static_cast<int32_t>(kModeNav);
        u.OperatingMode = kModeNav;
        u.AlignComplete = 1;
        u.HeaterDone = 1;
        u.StatusState = kStatusMi5;
        // Status 0 and an unseeded drift pool: the unit does not drift unless a test makes it.
        u.StatusNumber = 0;
        u.NavDisplayKind = 4;
        u.FromToDisplayA.FromSlot = 0;
        u.FromToDisplayA.ToSlot = 1;
        u.FromToDisplayA.State = 1;
        return u;
    }

    static void SetWaypoint(InsUnit& u, int slot, double lat, double lon) {
        u.Waypoints[slot][0] = lat;
        u.Waypoints[slot][1] = lon;
        u.WaypointDefined[slot] = 1;
    }

    // The Config gauge's rotation with one unit: that unit advances every second frame.
    static void Step(InsUnit& u) {
        host::frame();
        host::frame();
        UnitFrame(u);
    }

    // NAV entry: slot 0 is where the unit is, and the FROM-TO display's leg is made active.
    static void EnterNav(InsUnit& u, int32_t from, int32_t to) {
        UnitFrame(u);
        SetWaypoint(u, 0, u.PresentPosition[0], u.PresentPosition[1]);
        u.FromToDisplayA.FromSlot = from;
        u.FromToDisplayA.ToSlot = to;
        AdvanceLeg(u, kLegNavEntry);
    }

    static uint8_t* Block() { return plat::standin::mapping_memory(kShmName); }
    static uint8_t ShmByte(uint32_t id, uint32_t field) { return Block()[kArea * (id - 1) + field]; }
    template <class T>
    static T ShmRead(uint32_t id, uint32_t field) {
        T v;
        std::memcpy(&v, Block() + kArea * (id - 1) + field, sizeof v);
        return v;
    }
    static double ShmSteer(uint32_t id, int index) { return ShmRead<double>(id, kShmSteer0 + 8 * index); }

    // Value of the last heading-bug event the host received, -1 when none.
    static int64_t LastHeadingEvent() {
        const auto& log = host::key_log();
        for (auto it = log.rbegin(); it != log.rend(); ++it) {
            if (it->id == kHeadingBugEvent) return it->value;
        }
        return -1;
    }
    static size_t HeadingEvents() {
        size_t n = 0;
        for (const auto& e : host::key_log()) n += e.id == kHeadingBugEvent ? 1 : 0;
        return n;
    }
};

}  // namespace nav_test

// The host variables the INS reads, by meaning and in the unit the host gives them; the tokens
// go to LookupHostVar (host_bridge.h).
#pragma once

#include <cstdint>

enum : int32_t {
    kVarDme1Nm = 31,        // DME 1 distance, unit 1 only
    kVarDme2Nm = 35,        // DME 2 distance, unit 2 only
    kVarOnGround = 60,      // non-zero on the ground
    kVarMachRaw = 64,       // x 3.2 x 1.52587890625e-5 gives the Mach number
    kVarLatitudeRaw = 71,   // x 8.998425275459816e-6 gives degrees
    kVarLongitudeRaw = 72,  // x 1.278976924368144e-12 gives degrees, above 180 less 360
    kVarAltitudeMetres = 73,
    kVarPublished81 = 81,    // passed on to the shared block as read
    kVarMagVarDegrees = 82,  // above 180 less 360, east positive
    kVarTrueHeadingDegrees = 86,
    kVarApHeadingBugDegrees = 107,  // autopilot heading bug
    kVarEngineCount = 267,
    kVarParkingBrakeRaw = 323,  // above 32000 when set
    kVarOutsideAirTempC = 341,
    kVarWindSpeedKnots = 343,
    kVarWindDirectionDegrees = 344,
    kVarGroundSpeedMps = 551,  // metres per second
    kVarTickSeconds = 604,     // whole simulation seconds
};
// Non-zero while engine 1, 2, 3 or 4 runs.
inline constexpr int32_t kVarEngineRunning[4] = {566, 576, 586, 596};

// The radio magnetic indicator `rmi`: the compass card on the HSI's heading reference, two bearing
// needles that each show a VOR or an ADF bearing, the NAV 1 and NAV 2 DME readouts with their
// sliding flags, and the DME slant distances themselves, computed here from the aircraft and
// station positions read through FSUIPC, one receiver on alternate updates. The NAV 1 distance is
// the HSI's DME source.
//
// Reads: host variables 81, 39, 550, 59, 755, 49, 58, 10, 20 and 73; FSUIPC 0x02D8, the aircraft
// position (0x0560, 0x0568), the NAV 1 and NAV 2 DME flags, signal words and stations;
// radios (switches, DME holds with their captured stations, ADF modes, settle counters),
// clocks.nav_flag and nav2_localizer_tuned, air.radio_height_ft, mirrors.fsuipc_in_3300,
// electrical (panel power, flight instrument and instrument bus 2 volts, standby power switch),
// compute_heading_offset (hsi.h).
// Writes: radios.nav1_dme_distance and nav1_dme_flag_position, nav_source.heading_offset, its own
// RmiState.
//
// Bitmaps: 5740..5758.
#pragma once

#include <cstdint>

#include "host/gauge.h"

namespace jet {

// The four digits of a DME readout: hundreds, tens, units, tenths; -1 is a blank drum.
struct DmeDigits {
    double hundreds = -1;
    double tens = -1;
    double units = -1;
    double tenths = -1;
};

struct RmiReceiver {
    uint8_t flags = 0;         // the receiver's DME flag byte (0x0C4D / 0x0C70)
    uint32_t signal_word = 0;  // 0x0C52 / 0x0C62
    int32_t station_latitude = 0;
    int32_t station_longitude = 0;
    double station_elevation_m = 0.0;
    double distance = 0.0;  // NM, this receiver's last computation
};

struct RmiState {
    int32_t rmi_needle1_vor = 1;  // 1 VOR, 0 ADF
    int32_t rmi_needle2_vor = 1;
    double rmi_needle1_angle = 0.0;
    double rmi_needle2_angle = 0.0;
    double rmi_card_heading = 0.0;
    int32_t rmi_odd_update = 0;
    double nav2_dme_distance = 0.0;
    uint8_t nav2_dme_flag_position = 10;
    DmeDigits nav1_digits;
    DmeDigits nav2_digits;
    uint16_t adf2_bearing_raw = 0;  // 0x02D8, 65536 to the turn
    int64_t aircraft_latitude_raw = 0;
    int64_t aircraft_longitude_raw = 0;
    double aircraft_altitude_nm = 0.0;
    double radio_height_nm = 0.0;
    double nav1_dme_range = 143.9;
    double nav2_dme_range = 144.5;
    RmiReceiver nav1;
    RmiReceiver nav2;
    // The live stations' elevations as read (0x088A, 0x083C), before they become the receivers'.
    int16_t nav1_station_elevation_read = 0;
    int32_t nav2_station_elevation_read = 0;
};
extern RmiState rmi_state;

// Distances and positions: FSUIPC's aircraft position words and the DME stations' own.
constexpr double kRmiAircraftLatitudeScale = 90.0 / 10001750.0 / 4294967296.0;  // degrees per unit
constexpr double kRmiAircraftLongitudeScale = 360.0 / 4294967296.0 / 4294967296.0;
constexpr double kRmiStationLatitudeScale = 90.0 / 10001750.0;
constexpr double kRmiStationLongitudeScale = 360.0 / 4294967296.0;
constexpr double kNauticalMilesPerRadian = 3437.74677;
constexpr double kMetresPerNauticalMile = 1852.0;
constexpr double kFeetPerNauticalMile = 6076.12;
// Held stations beyond these (NM) give no distance: the short range when bit 7 of the captured
// flags is set.
constexpr double kNav1HeldRangeShort = 31.1;
constexpr double kNav1HeldRangeLong = 143.9;
constexpr double kNav2HeldRangeShort = 31.5;
constexpr double kNav2HeldRangeLong = 144.5;

// The slant distance (NM) between the aircraft (latitude and longitude in radians, height in NM)
// and a station (the same): the great circle, never NaN, and the height difference.
double dme_slant_distance(double aircraft_lat, double aircraft_lon, double aircraft_height_nm,
                          double station_lat, double station_lon, double station_height_nm);
// The readout's digits of a distance: the whole tenths, the hundreds drum 0..9.
DmeDigits dme_digits(double distance);

// ---------------------------------------------------------------- gauge `rmi`
constexpr int32_t kRmiWidth = 252;
constexpr int32_t kRmiHeight = 302;

enum RmiElementIndex : int32_t {
    kRmiFace = 0,
    kRmiCard = 1,
    kRmiNeedle2 = 2,
    kRmiNeedle1 = 3,
    kRmiNeedle1VorLabel = 4,
    kRmiNeedle2VorLabel = 5,
    kRmiNeedle1AltLabel = 6,
    kRmiNeedle2AltLabel = 7,
    kRmiNeedle1Selector = 8,
    kRmiNeedle2Selector = 9,
    kRmiNav1Tenths = 10,  // 10..13 tenths, units, tens, hundreds
    kRmiNav2Tenths = 14,  // 14..17
    kRmiOverlay = 18,
    kRmiNav1DmeFlag = 19,
    kRmiNav2DmeFlag = 20,
    kRmiNeedle2Flag = 21,
    kRmiNeedle1Flag = 22,
    kRmiCompassFlag = 23,
    kRmiElementCount = 24,
};
enum RmiMouseIndex : int32_t { kRmiNeedle2Button = 0, kRmiNeedle1Button = 1 };

extern gauge::GaugeHeader rmi_gauge;
void rmi_gauge_callback(gauge::GaugeHeader* gauge, int32_t service, uintptr_t extra);

}  // namespace jet

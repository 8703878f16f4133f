// The radio magnetic indicator and the DME distances.
#include "aircraft/flight_instruments/rmi.h"

#include <algorithm>
#include <cmath>

#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/fsuipc_link.h"
#include "aircraft/core/host_link.h"
#include "aircraft/engine_panels/lamps.h"
#include "aircraft/engine_panels/needles.h"
#include "aircraft/engine_panels/panel_tables.h"
#include "aircraft/flight_instruments/hsi.h"

namespace jet {

// The one state object behind update, draw and the element callbacks. The constinit read tables
// below are built on its members, so it has to keep static storage and be declared ahead of them.
RmiState rmi_state;

namespace {

// The gauge's own element chain, resolved once and kept until the index changes.
ElementChain rmi_chain;

constexpr double kRadiansPerDegree = 0.017453292519943295;
inline constexpr const char* kCueDoubleClick = "zk732_double_click";
// Below this count a VOR needle stays parked. Exactly at it, with the matching clocks flag set,
// the needle is put at 0; otherwise it follows the bearing while there is a signal.
constexpr int32_t kFlagCounterSettled = 16;
// Until the DME counter reaches this, a powered and switched-on readout shows 000.0 and the flag
// is held out of view, whatever the signal or distance.
constexpr int32_t kDmeCounterSettled = 270;
constexpr int32_t kAdfCounterSettled = 17;  // the ADF needle follows once its counter is above this
constexpr uint8_t kAdfModeAdf = 2;
constexpr uint16_t kAdf2ReceivingBit = 0x800;  // of fsuipc_in_3300
constexpr uint8_t kDmeFlagValid = 0x01;
constexpr uint8_t kDmeFlagNoSignal = 0x08;
constexpr uint8_t kHeldShortRange = 0x80;
constexpr double kParked = 90.0;      // a VOR needle while its flag counter runs
constexpr double kAdfParked = 225.0;  // an ADF needle while its counter runs
constexpr double kNeedleTurn = 90.0;  // needle value = bearing - 90
// The lowest signal word that counts as a live DME: 255 is rejected, 256 accepted.
constexpr uint32_t kDmeSignalMinimum = 256;
constexpr uint8_t kFlagLowest = 1;   // slides out of view down to here (and one step below)
constexpr uint8_t kFlagHighest = 9;  // slides into view up to here (and one step above)

// One receiver's side of the readout rules: the bus, the switch, the counter, the signal token, the
// hold, and where the shared results live.
struct ReceiverSide {
    // Pointers to members, applied to the global electrical and radios objects at the time of the
    // call, so one set of rules serves both receivers and reads their current values.
    uint8_t ElectricalState::*bus;
    uint8_t RadioState::*receiver_switch;
    int32_t RadioState::*dme_counter;
    HostVar signal;
    // Non-zero while the receiver works from a captured station; it lets the readout show a
    // distance without a live signal and changes the test that moves the flag.
    int32_t RadioState::*hold;
};
// The two sides hang on different buses: losing flight_instrument_volts blanks the NAV 1 readout,
// losing instrument_bus_2_volts blanks NAV 2, and neither affects the other.
constexpr ReceiverSide kNav1Side = {&ElectricalState::flight_instrument_volts, &RadioState::nav1_switch,
                                    &RadioState::nav1_dme_counter, HostVar::kNav1Signal,
                                    &RadioState::dme_hold};
constexpr ReceiverSide kNav2Side = {&ElectricalState::instrument_bus_2_volts, &RadioState::nav2_switch,
                                    &RadioState::nav2_dme_counter, HostVar::kNav2Signal,
                                    &RadioState::nav2_dme_hold};

// ---------------------------------------------------------------- DME computation
double station_height_nm(double elevation_m) {
    return elevation_m / kMetresPerNauticalMile;
}

// The distance of one receiver from what its exchange brought: 0 without a valid DME, and for a
// held station beyond its range.
double receiver_distance(const RmiReceiver& r, bool held, uint8_t held_flags, double held_range) {
    // Both tests are needed: a strong signal word without the valid bit does not count as a DME,
    // nor does the bit with a word below 256.
    const bool live = r.signal_word >= kDmeSignalMinimum && (r.flags & kDmeFlagValid) != 0;
    // During a hold the flags captured with the station can stand in for the live ones, so the
    // distance goes on being computed after the live signal is lost.
    if (!live && !(held && (held_flags & kDmeFlagValid) != 0)) return 0.0;
    const RmiState& s = rmi_state;
    // The raw words become degrees and then radians. A station longitude of 1073741824 (a quarter
    // of 2^32) gives 90 degrees; a station latitude of 10001750 gives 90 degrees as well. The
    // aircraft words carry 32 more fraction bits, hence their smaller scales.
    const double d = dme_slant_distance(
        static_cast<double>(s.aircraft_latitude_raw) * kRmiAircraftLatitudeScale * kRadiansPerDegree,
        static_cast<double>(s.aircraft_longitude_raw) * kRmiAircraftLongitudeScale * kRadiansPerDegree,
        s.aircraft_altitude_nm, r.station_latitude * kRmiStationLatitudeScale * kRadiansPerDegree,
        r.station_longitude * kRmiStationLongitudeScale * kRadiansPerDegree,
        station_height_nm(r.station_elevation_m));
    // The range limit applies to a held station alone. With a limit of 31.1, a held station at 40
    // NM gives 0, which the readout shows as blank, while one at exactly 31.1 still counts.
    return held && d > held_range ? 0.0 : d;
}

// The reads of each receiver's set, queued as tables in the order the reads one by one would take:
// the aircraft position and the receiver's DME flags and signal word, then the live station.
constinit const plat::FsuipcRead kNav1Reads[] = {
    fsuipc_table_read(0x0560, rmi_state.aircraft_latitude_raw),
    fsuipc_table_read(0x0568, rmi_state.aircraft_longitude_raw),
    fsuipc_table_read(0x0C4D, rmi_state.nav1.flags),
    fsuipc_table_read(0x0C52, rmi_state.nav1.signal_word),
};
// Queued for a live station only. The elevation goes into a 16-bit field here and a 32-bit one for
// NAV 2, which is why the two compute functions use references of different types.
constinit const plat::FsuipcRead kNav1StationReads[] = {
    fsuipc_table_read(0x0880, rmi_state.nav1.station_latitude),
    fsuipc_table_read(0x0884, rmi_state.nav1.station_longitude),
    fsuipc_table_read(0x088A, rmi_state.nav1_station_elevation_read),
};
// The aircraft position is in this table as well as in the NAV 1 one, because only one of the two
// sets is read per update and each needs a current position.
constinit const plat::FsuipcRead kNav2Reads[] = {
    fsuipc_table_read(0x0560, rmi_state.aircraft_latitude_raw),
    fsuipc_table_read(0x0568, rmi_state.aircraft_longitude_raw),
    fsuipc_table_read(0x0C70, rmi_state.nav2.flags),
    fsuipc_table_read(0x0C62, rmi_state.nav2.signal_word),
};
constinit const plat::FsuipcRead kNav2StationReads[] = {
    fsuipc_table_read(0x0834, rmi_state.nav2.station_latitude),
    fsuipc_table_read(0x0838, rmi_state.nav2.station_longitude),
    fsuipc_table_read(0x083C, rmi_state.nav2_station_elevation_read),
};

// The aircraft position, then the NAV 1 set (live or held station) in one exchange. A live
// station's elevation starts from 0, so that a failed exchange gives 0 as it always has.
void compute_nav1() {
    RmiState& s = rmi_state;
    RmiReceiver& r = s.nav1;
    fsuipc_queue_reads(kNav1Reads);
    const bool held = radios.dme_hold != 0;
    int16_t& elevation = s.nav1_station_elevation_read;
    // This has to come before the exchange: the reference names the very field the station read
    // fills, so clearing it later would wipe the new elevation, and not clearing it would let an
    // old one survive a failed exchange.
    elevation = 0;
    // A held station is copied from the capture and its live read is not queued; otherwise the
    // exchange would overwrite the copy with whatever station is tuned now.
    if (held) {
        r.station_latitude = radios.nav1_held_station_latitude;
        r.station_longitude = radios.nav1_held_station_longitude;
        elevation = radios.nav1_held_station_elevation;
        // Bit 7 of the captured flags picks the limit: flags of 0x81 give 31.1 NM, 0x01 gives
        // 143.9 NM. Without a hold the field keeps its last value, which receiver_distance then
        // ignores.
        s.nav1_dme_range = (radios.nav1_held_station_flags & kHeldShortRange) != 0 ? kNav1HeldRangeShort
                                                                                   : kNav1HeldRangeLong;
    } else {
        fsuipc_queue_reads(kNav1StationReads);
    }
    // The queued reads are delivered here, so the elevation and the distance may be taken from the
    // fields only after this call.
    fsuipc_exchange();
    r.station_elevation_m = elevation;
    r.distance = receiver_distance(r, held, radios.nav1_held_station_flags, s.nav1_dme_range);
}

// The NAV 2 set the same way; then both distances are published.
void compute_nav2() {
    RmiState& s = rmi_state;
    RmiReceiver& r = s.nav2;
    fsuipc_queue_reads(kNav2Reads);
    const bool held = radios.nav2_dme_hold != 0;
    int32_t& elevation = s.nav2_station_elevation_read;
    elevation = 0;
    if (held) {
        r.station_latitude = radios.nav2_held_station_latitude;
        r.station_longitude = radios.nav2_held_station_longitude;
        elevation = radios.nav2_held_station_elevation;
        s.nav2_dme_range = (radios.nav2_held_station_flags & kHeldShortRange) != 0 ? kNav2HeldRangeShort
                                                                                   : kNav2HeldRangeLong;
    } else {
        fsuipc_queue_reads(kNav2StationReads);
    }
    // The flags and signal word arrive here even during a hold; rmi_pre_draw uses them too, for
    // the needle 2 flag.
    fsuipc_exchange();
    r.station_elevation_m = elevation;
    r.distance = receiver_distance(r, held, radios.nav2_held_station_flags, s.nav2_dme_range);
    // The NAV 1 distance computed on the previous update is handed over here, together with the
    // fresh NAV 2 one. Both published values thus change on the same update, every second one, and
    // NAV 1 is one update older.
    radios.nav1_dme_distance = s.nav1.distance;
    s.nav2_dme_distance = r.distance;
}

// ---------------------------------------------------------------- readouts
DmeDigits readout_digits(const ReceiverSide& side, double distance) {
    // The member defaults of -1 make this a blank readout. The order of the tests below matters:
    // no bus or switch blanks it, then an unsettled counter shows zeros, then a missing signal
    // without a hold, or a distance of 0, blanks it again.
    DmeDigits blank;
    if (electrical.*side.bus == 0 || radios.*side.receiver_switch == 0) return blank;
    if (radios.*side.dme_counter < kDmeCounterSettled) return DmeDigits{0, 0, 0, 0};
    if ((host_value(side.signal) <= 0 && radios.*side.hold == 0) || distance <= 0) return blank;
    return dme_digits(distance);
}

void slide_flag(uint8_t& position, const ReceiverSide& side, double distance) {
    const bool hold = radios.*side.hold != 0;
    // Without bus power the flag slides into view. With power it leaves for a signal without a
    // hold, for a held distance clearly above the radio height, or while the counter settles. At a
    // radio height of 0.5 NM a held distance must exceed 0.6 NM.
    const bool out = electrical.*side.bus != 0 && ((host_value(side.signal) != 0 && !hold) ||
                                                   (hold && distance > rmi_state.radio_height_nm + 0.1) ||
                                                   radios.*side.dme_counter < kDmeCounterSettled);
    if (out) {
        // One step per update: from 10 the position runs 8, 6, 4, 2, 0 and stops after five
        // updates. The smallest value that is reduced is 2, so the unsigned byte cannot wrap below
        // zero.
        if (position > kFlagLowest) position = static_cast<uint8_t>(position - 2);
    } else if (position < kFlagHighest) {
        position = static_cast<uint8_t>(position + 2);
    }
}

// Gives the card a heading before the first draw. The bus is not tested here, so a gauge installed
// without power starts from the current heading and then stays there until power comes.
void rmi_pre_install() {
    refresh_host_value(HostVar::kHeadingDegrees);
    nav_source.heading_offset = compute_heading_offset();
    rmi_state.rmi_card_heading = wrap_360(host_value(HostVar::kHeadingDegrees) + nav_source.heading_offset);
}

// Refreshed together at the start of each update. The readouts, the drawing step and the needle
// callbacks take their signals and bearings from host_value without a refresh of their own, so a
// variable they use has to be in this list.
constexpr HostVar kPreUpdateRefresh[] = {
    HostVar::kHeadingDegrees,
    HostVar::kAdf1RelativeBearing,
    HostVar::kNav1RelativeBearing,
    HostVar::kNav2RelativeBearing,
    HostVar::kNavGate,
    HostVar::kNav1Signal,
    HostVar::kNav2Signal,
    HostVar::kPanelLightsOn,
    HostVar::kAdf1Signal,
    HostVar::kAltitudeMetres,
};

void rmi_pre_update() {
    RmiState& s = rmi_state;
    refresh_host_values<kPreUpdateRefresh>();
    // Read in an exchange of its own, ahead of the receiver's, whichever receiver has its turn;
    // needle2_value scales the result in ADF mode.
    fsuipc_read(0x02D8, s.adf2_bearing_raw);
    fsuipc_exchange();
    nav_source.heading_offset = compute_heading_offset();
    // Flips between 0 and 1. It starts at 0, so the first update computes NAV 2, the second NAV 1,
    // and the NAV 1 distance is published on the third.
    s.rmi_odd_update = s.rmi_odd_update != 0 ? 0 : 1;

    // Both heights are set before they are used below: receiver_distance takes the altitude and
    // slide_flag the radio height. An altitude of 1852 m becomes 1.0 NM.
    s.aircraft_altitude_nm = host_value(HostVar::kAltitudeMetres) / kMetresPerNauticalMile;
    s.radio_height_nm = air.radio_height_ft / kFeetPerNauticalMile;
    if (s.rmi_odd_update == 0) {
        compute_nav1();
    } else {
        compute_nav2();
    }

    // Digits and flags are worked out for both receivers on each update, from the published
    // distances, so a change of power, switch or hold shows without waiting for that receiver's
    // turn.
    s.nav1_digits = readout_digits(kNav1Side, radios.nav1_dme_distance);
    slide_flag(radios.nav1_dme_flag_position, kNav1Side, radios.nav1_dme_distance);
    s.nav2_digits = readout_digits(kNav2Side, s.nav2_dme_distance);
    slide_flag(s.nav2_dme_flag_position, kNav2Side, s.nav2_dme_distance);
}

void rmi_pre_draw(const ElementList& chain) {
    const RmiState& s = rmi_state;
    show_element_when(chain, kRmiNeedle1VorLabel, s.rmi_needle1_vor != 0);
    show_element_when(chain, kRmiNeedle2VorLabel, s.rmi_needle2_vor != 0);
    hide_element(chain, kRmiNeedle1AltLabel);
    hide_element(chain, kRmiNeedle2AltLabel);

    const bool adf2_receiving = (mirrors.fsuipc_in_3300 & kAdf2ReceivingBit) != 0;
    // Needle 2 is valid in VOR mode with a non-zero NAV 2 signal word and no no-signal bit, in ADF
    // mode with the receiving bit set. The NAV 2 word and flags are renewed on alternate updates,
    // so this can lag by one.
    const bool needle2_valid =
        electrical.instrument_bus_2_volts != 0 &&
        ((s.rmi_needle2_vor != 0 && s.nav2.signal_word != 0 && (s.nav2.flags & kDmeFlagNoSignal) == 0) ||
         (s.rmi_needle2_vor == 0 && adf2_receiving));
    show_element_when(chain, kRmiNeedle2Flag, !needle2_valid);
    show_element_when(chain, kRmiNeedle1Flag, !needle2_valid);
    // In VOR mode needle 1 also needs standby_power_switch at 0; in ADF mode its signal and the
    // bus are enough.
    const bool needle1_valid =
        electrical.flight_instrument_volts != 0 &&
        ((s.rmi_needle1_vor != 0 && host_value(HostVar::kNav1Signal) > 0 &&
          electrical.standby_power_switch == 0 && (s.nav1.flags & kDmeFlagNoSignal) == 0) ||
         (s.rmi_needle1_vor == 0 && host_value(HostVar::kAdf1Signal) > 0));
    show_element_when(chain, kRmiNeedle1Flag, !needle1_valid);

    // Without the bus the stored heading is left alone, so the card freezes where it stood and the
    // compass flag appears; when power returns it takes up the current heading at once.
    if (electrical.flight_instrument_volts != 0) {
        rmi_state.rmi_card_heading =
            wrap_360(host_value(HostVar::kHeadingDegrees) + nav_source.heading_offset);
        hide_element(chain, kRmiCompassFlag);
    } else {
        show_element(chain, kRmiCompassFlag);
    }
}

// ---------------------------------------------------------------- element callbacks
double card_value(gauge::Element*) {
    // Whole degrees: a heading of 359.9 is drawn as 359, so the card moves in one-degree steps.
    return std::trunc(rmi_state.rmi_card_heading);
}

double needle1_value(gauge::Element*) {
    RmiState& s = rmi_state;
    // A reference to the stored angle, so whenever no branch below assigns a value, as with no
    // power or no signal, the needle stays at its last position.
    double& angle = s.rmi_needle1_angle;
    if (s.rmi_needle1_vor != 0) {
        if (!panel_any_power()) return angle;
        // The equality test must come first: at exactly 16 with the flag set the needle goes to 0,
        // pointing right. Below 16 it parks at 90, pointing down.
        if (clocks.nav_flag != 0 && radios.nav1_flag_counter == kFlagCounterSettled) {
            angle = 0.0;
        } else if (radios.nav1_flag_counter < kFlagCounterSettled) {
            angle = kParked;
        } else if (host_value(HostVar::kNav1Signal) > 0) {
            // A relative bearing of 0 becomes -90, which points up; 90 becomes 0, which points
            // right.
            angle = host_value(HostVar::kNav1RelativeBearing) - kNeedleTurn;
        }
    } else if (panel_powered() && radios.adf1_mode == kAdfModeAdf && host_value(HostVar::kAdf1Signal) > 0) {
        // The counter has to pass 17, so the needle follows from 18 on. Until then it rests at
        // 225, which lies between left (180) and up (270).
        angle = radios.adf1_counter > kAdfCounterSettled
                    ? host_value(HostVar::kAdf1RelativeBearing) - kNeedleTurn
                    : kAdfParked;
    }
    return angle;
}

double needle2_value(gauge::Element*) {
    RmiState& s = rmi_state;
    double& angle = s.rmi_needle2_angle;
    if (s.rmi_needle2_vor != 0) {
        if (clocks.nav2_localizer_tuned != 0 && radios.nav2_flag_counter == kFlagCounterSettled) {
            angle = 0.0;
        } else if (radios.nav2_flag_counter < kFlagCounterSettled) {
            angle = kParked;
        } else if (host_value(HostVar::kNav2Signal) > 0) {
            angle = host_value(HostVar::kNav2RelativeBearing) - kNeedleTurn;
        }
    } else if (panel_powered() && radios.adf2_mode == kAdfModeAdf &&
               (mirrors.fsuipc_in_3300 & kAdf2ReceivingBit) != 0) {
        // 16384 is a quarter turn: 90 degrees, less 90, gives 0 and the needle points right. The
        // largest word, 65535, stays just under 270, the end of the needle table.
        angle = radios.adf2_counter > kAdfCounterSettled ? s.adf2_bearing_raw * 360.0 / 65536.0 - kNeedleTurn
                                                         : kAdfParked;
    }
    return angle;
}

// The member pointers are template arguments, so each digit gets a plain function with the
// signature an element callback needs. A returned -1 selects the blank cell.
template <DmeDigits RmiState::*Digits, double DmeDigits::*Digit>
double digit_value(gauge::Element*) {
    return (rmi_state.*Digits).*Digit;
}

template <int32_t RmiState::*Selector>
int32_t selector_click(const gauge::PixPoint*, uint32_t) {
    // Changes between 1 (VOR) and 0 (ADF), which also selects the icon, the label and the source
    // of the needle. The needle keeps its old angle until the new source assigns one.
    toggle_switch(rmi_state.*Selector);
    play_click_ungated(kCueDoubleClick);
    return 0;
}

}  // namespace

double dme_slant_distance(double aircraft_lat, double aircraft_lon, double aircraft_height_nm,
                          double station_lat, double station_lon, double station_height_nm) {
    // Rounding can carry the cosine of a zero arc past 1: it is the arc of a station overhead.
    const double c = std::cos(station_lon - aircraft_lon) * std::cos(station_lat) * std::cos(aircraft_lat) +
                     std::sin(station_lat) * std::sin(aircraft_lat);
    // The arc in radians times the miles per radian: one degree of latitude gives about 60 NM, and
    // with 5 NM of height between the two the slant distance is about 60.2 NM.
    const double ground = std::acos(std::clamp(c, -1.0, 1.0)) * kNauticalMilesPerRadian;
    const double height = std::fabs(aircraft_height_nm - station_height_nm);
    const double d = std::sqrt(ground * ground + height * height);
    // A NaN input passes through the clamp and ends here as 0, which the readout treats as no
    // distance.
    return std::isfinite(d) ? d : 0.0;
}

DmeDigits dme_digits(double distance) {
    // Written as a negated comparison so that NaN is caught too, along with zero and negative
    // distances. The result is four zeros, not blanks; readout_digits does the blanking before it
    // calls this.
    if (!(distance > 0) || !std::isfinite(distance)) return DmeDigits{0, 0, 0, 0};
    // The whole tenths, with a nudge against a product that falls just short of a whole tenth.
    const double tenths = std::floor(std::min(distance, 1e9) * 10.0 + 1e-6);
    // Each digit is cut from the whole tenths, so all four agree. 123.4 gives 1234 tenths and the
    // digits 1, 2, 3, 4. For 1234.5 the hundreds are 12, kept as 2, and the readout shows 234.5.
    const double hundreds = std::floor(tenths / 1000.0);
    return DmeDigits{fmod_within(hundreds, 10.0), fmod_within(std::floor(tenths / 100.0), 10.0),
                     fmod_within(std::floor(tenths / 10.0), 10.0), fmod_within(tenths, 10.0)};
}

// The update step fills the state that the drawing step and the element callbacks then use. Only
// drawing reads through the gauge pointer, hence its null check; other services are ignored.
void rmi_gauge_callback(gauge::GaugeHeader* gauge, int32_t service, uintptr_t) {
    switch (service) {
        case gauge::kPreInstall:
            rmi_pre_install();
            break;
        case gauge::kPreUpdate:
            rmi_pre_update();
            break;
        case gauge::kPreDraw:
            if (gauge != nullptr) rmi_pre_draw(element_chain(rmi_chain, gauge->elements));
            break;
        default:
            break;
    }
}

// ---------------------------------------------------------------- tables
namespace {

constexpr uint32_t kBitmapFace = 5740;
constexpr uint32_t kBitmapCard = 5741;
constexpr uint32_t kBitmapNeedle2 = 5742;
constexpr uint32_t kBitmapNeedle1 = 5743;
constexpr uint32_t kBitmapNeedle1Vor = 5744;
constexpr uint32_t kBitmapNeedle2Vor = 5745;
constexpr uint32_t kBitmapNeedle1Adf = 5746;
constexpr uint32_t kBitmapNeedle2Adf = 5747;
constexpr uint32_t kBitmapNeedle1Selector = 5748;  // 5748, 5749: ADF, VOR
constexpr uint32_t kBitmapNeedle2Selector = 5750;  // 5750, 5751
constexpr uint32_t kBitmapDmeDigits = 5752;        // a blank cell, then 0..9
constexpr uint32_t kBitmapLubber = 5753;
constexpr uint32_t kBitmapNav1DmeFlag = 5754;
constexpr uint32_t kBitmapNav2DmeFlag = 5755;
constexpr uint32_t kBitmapNeedle2Flag = 5756;
constexpr uint32_t kBitmapNeedle1Flag = 5757;
constexpr uint32_t kBitmapCompassFlag = 5758;

constexpr uint32_t kT = gauge::kImageTransparent;
constexpr int32_t kCardX = 126;
constexpr int32_t kCardY = 150;
constexpr int32_t kCardRadius = 92;
// Eight pixels less than the card radius, so the needles end inside the card's edge.
constexpr int32_t kNeedleLength = 84;

// A needle's value is its angle from the right-hand side, clockwise: -90 points up. The points lie
// well inside the card, which covers their marks on the face.
constexpr int32_t kTurnRadius = 40;
// The angles rise from -90 to 270, both of which point up, so a bearing of 0 to 360 less 90 falls
// inside the table. The entry for 0 is the point (166, 150), right of the centre.
constexpr gauge::NeedlePoint kNeedleTurnTable[] = {
    {-90.0, kCardX, kCardY - kTurnRadius}, {0.0, kCardX + kTurnRadius, kCardY},
    {90.0, kCardX, kCardY + kTurnRadius},  {180.0, kCardX - kTurnRadius, kCardY},
    {270.0, kCardX, kCardY - kTurnRadius},
};

constexpr gauge::StaticImageElement picture(int32_t x, int32_t y, gauge::Element* const* next,
                                            uint32_t bitmap) {
    return {{gauge::ElementKind::StaticImage, kT, x, y, next, nullptr, 0.0}, bitmap};
}

constexpr int32_t kDigitWidth = 13;
constexpr int32_t kDigitHeight = 20;
constexpr int32_t kDigitY = 12;
// Cells from the top: blank (-1), then 0..9.
constexpr gauge::MovingImageElement digit(int32_t x, gauge::Element* const* next, gauge::ElementCallback cb) {
    // The values -1 to 9 spread over 200 pixels, 20 for each digit: blank is at 0 and a 3 at (3 +
    // 1) * 20 = 80. The callbacks give whole digits, so a cell is not shown half way.
    return {{gauge::ElementKind::MovingImage, 0, x, kDigitY, next, cb, 0.0},
            kBitmapDmeDigits,
            gauge::Axis::Vertical,
            kDigitWidth,
            kDigitHeight,
            -1.0,
            9.0,
            10 * kDigitHeight};
}
// The flag shows fully at 10 and is out of view at 0.
constexpr gauge::MovingImageElement dme_flag(int32_t x, gauge::Element* const* next,
                                             gauge::ElementCallback cb, uint32_t bitmap) {
    // Ten units of position cover 28 pixels, so one step of 2 in slide_flag moves the flag by 5.6
    // pixels.
    return {{gauge::ElementKind::MovingImage, kT, x, 8, next, cb, 0.0},
            bitmap,
            gauge::Axis::Vertical,
            62,
            28,
            0.0,
            10.0,
            28};
}

// The elements are declared from last to first because each next list needs the address of the
// element after it. Each list holds one element and a null, making a single chain whose order must
// match RmiElementIndex: an element added in the middle shifts the numbers of those behind it.
gauge::StaticImageElement compass_flag = picture(108, 92, nullptr, kBitmapCompassFlag);
gauge::Element* const after_needle1_flag[] = {&compass_flag.base, nullptr};
gauge::StaticImageElement needle1_flag = picture(60, 182, after_needle1_flag, kBitmapNeedle1Flag);
gauge::Element* const after_needle2_flag[] = {&needle1_flag.base, nullptr};
gauge::StaticImageElement needle2_flag = picture(168, 182, after_needle2_flag, kBitmapNeedle2Flag);
gauge::Element* const after_nav2_flag[] = {&needle2_flag.base, nullptr};
gauge::MovingImageElement nav2_flag = dme_flag(
    184, after_nav2_flag, value_of<&rmi_state, &RmiState::nav2_dme_flag_position>, kBitmapNav2DmeFlag);
gauge::Element* const after_nav1_flag[] = {&nav2_flag.base, nullptr};
// This position lives in radios, while the NAV 2 one is in rmi_state; slide_flag moves both in the
// same way.
gauge::MovingImageElement nav1_flag =
    dme_flag(6, after_nav1_flag, value_of<&radios, &RadioState::nav1_dme_flag_position>, kBitmapNav1DmeFlag);
gauge::Element* const after_lubber[] = {&nav1_flag.base, nullptr};
// Placed at (120, 46), which is 12 pixels above the top of the card at y = 58.
gauge::StaticImageElement lubber =
    picture(kCardX - 6, kCardY - kCardRadius - 12, after_lubber, kBitmapLubber);

gauge::Element* const after_nav2_hundreds[] = {&lubber.base, nullptr};
// Within the chain the digits run from tenths to hundreds, the reverse of their order on the
// screen, as the enum expects.
gauge::MovingImageElement nav2_hundreds =
    digit(186, after_nav2_hundreds, digit_value<&RmiState::nav2_digits, &DmeDigits::hundreds>);
gauge::Element* const after_nav2_tens[] = {&nav2_hundreds.base, nullptr};
gauge::MovingImageElement nav2_tens =
    digit(200, after_nav2_tens, digit_value<&RmiState::nav2_digits, &DmeDigits::tens>);
gauge::Element* const after_nav2_units[] = {&nav2_tens.base, nullptr};
gauge::MovingImageElement nav2_units =
    digit(214, after_nav2_units, digit_value<&RmiState::nav2_digits, &DmeDigits::units>);
gauge::Element* const after_nav2_tenths[] = {&nav2_units.base, nullptr};
gauge::MovingImageElement nav2_tenths =
    digit(232, after_nav2_tenths, digit_value<&RmiState::nav2_digits, &DmeDigits::tenths>);
gauge::Element* const after_nav1_hundreds[] = {&nav2_tenths.base, nullptr};
// The NAV 1 digits repeat the NAV 2 spacing 178 pixels further left.
gauge::MovingImageElement nav1_hundreds =
    digit(8, after_nav1_hundreds, digit_value<&RmiState::nav1_digits, &DmeDigits::hundreds>);
gauge::Element* const after_nav1_tens[] = {&nav1_hundreds.base, nullptr};
gauge::MovingImageElement nav1_tens =
    digit(22, after_nav1_tens, digit_value<&RmiState::nav1_digits, &DmeDigits::tens>);
gauge::Element* const after_nav1_units[] = {&nav1_tens.base, nullptr};
gauge::MovingImageElement nav1_units =
    digit(36, after_nav1_units, digit_value<&RmiState::nav1_digits, &DmeDigits::units>);
gauge::Element* const after_nav1_tenths[] = {&nav1_units.base, nullptr};
gauge::MovingImageElement nav1_tenths =
    digit(54, after_nav1_tenths, digit_value<&RmiState::nav1_digits, &DmeDigits::tenths>);

gauge::Element* const after_needle2_selector[] = {&nav1_tenths.base, nullptr};
// The selector value of 0 or 1 picks one of the two pictures that start at this bitmap.
gauge::IconElement needle2_selector = {{gauge::ElementKind::Icon, kT, 200, 246, after_needle2_selector,
                                        value_of<&rmi_state, &RmiState::rmi_needle2_vor>, 0.0},
                                       kBitmapNeedle2Selector,
                                       2};
gauge::Element* const after_needle1_selector[] = {&needle2_selector.base, nullptr};
gauge::IconElement needle1_selector = {{gauge::ElementKind::Icon, kT, 4, 250, after_needle1_selector,
                                        value_of<&rmi_state, &RmiState::rmi_needle1_vor>, 0.0},
                                       kBitmapNeedle1Selector,
                                       2};
gauge::Element* const after_needle2_adf[] = {&needle1_selector.base, nullptr};
gauge::StaticImageElement needle2_adf = picture(204, 228, after_needle2_adf, kBitmapNeedle2Adf);
gauge::Element* const after_needle1_adf[] = {&needle2_adf.base, nullptr};
gauge::StaticImageElement needle1_adf = picture(8, 232, after_needle1_adf, kBitmapNeedle1Adf);
gauge::Element* const after_needle2_vor[] = {&needle1_adf.base, nullptr};
gauge::StaticImageElement needle2_vor = picture(204, 228, after_needle2_vor, kBitmapNeedle2Vor);
gauge::Element* const after_needle1_vor[] = {&needle2_vor.base, nullptr};
gauge::StaticImageElement needle1_vor = picture(8, 232, after_needle1_vor, kBitmapNeedle1Vor);

gauge::Element* const after_needle1[] = {&needle1_vor.base, nullptr};
// Both needles turn about the centre of the card and share one table; needle 1 comes after needle
// 2 in the chain. The point count is taken from the table, so it follows any change there.
gauge::NeedleElement needle1 = {
    {gauge::ElementKind::Needle, kT, kCardX, kCardY, after_needle1, needle1_value, 0.0},
    kBitmapNeedle1,
    4,
    kNeedleLength,
    kNeedleTurnTable,
    sizeof kNeedleTurnTable / sizeof kNeedleTurnTable[0]};
gauge::Element* const after_needle2[] = {&needle1.base, nullptr};
gauge::NeedleElement needle2 = {
    {gauge::ElementKind::Needle, kT, kCardX, kCardY, after_needle2, needle2_value, 0.0},
    kBitmapNeedle2,
    4,
    kNeedleLength,
    kNeedleTurnTable,
    sizeof kNeedleTurnTable / sizeof kNeedleTurnTable[0]};
gauge::Element* const after_card[] = {&needle2.base, nullptr};
// The picture is 185 pixels square, an odd size that leaves a true centre pixel at (92, 92),
// placed on the same point the needles turn about.
gauge::SpriteElement card = {{gauge::ElementKind::Sprite, kT, kCardX, kCardY, after_card, card_value, 0.0},
                             kBitmapCard,
                             kCardRadius,
                             kCardRadius,
                             2 * kCardRadius + 1,
                             2 * kCardRadius + 1,
                             nullptr,
                             nullptr};
gauge::Element* const after_face[] = {&card.base, nullptr};
// The root of the chain and its element 0. It is drawn without the transparent flag, as the
// background of all the others.
gauge::StaticImageElement face = {{gauge::ElementKind::StaticImage, 0, 0, 0, after_face, nullptr, 0.0},
                                  kBitmapFace};

constexpr uint32_t kLeft = gauge::kMouseLeftSingle;
// The order has to match RmiMouseIndex, needle 2 first. Each area covers the corner of its
// selector icon, and the End entry closes the list.
const gauge::MouseRect kRmiMouse[] = {
    {gauge::MouseRectType::ChildFunc, 197, 240, 55, 61, gauge::kCursorHand, nullptr, kLeft,
     selector_click<&RmiState::rmi_needle2_vor>, 0},
    {gauge::MouseRectType::ChildFunc, 0, 245, 56, 56, gauge::kCursorHand, nullptr, kLeft,
     selector_click<&RmiState::rmi_needle1_vor>, 0},
    {gauge::MouseRectType::End, 0, 0, 0, 0, gauge::kCursorNone, nullptr, 0, nullptr, 0},
};

}  // namespace

// Ties the parts together: the face leads to all the elements, and the callback serves install,
// update and draw.
gauge::GaugeHeader rmi_gauge = {gauge::kGaugeHeaderVersion,
                                "rmi",
                                &face.base,
                                kRmiMouse,
                                rmi_gauge_callback,
                                kRmiWidth,
                                kRmiHeight,
                                nullptr,
                                nullptr};

}  // namespace jet

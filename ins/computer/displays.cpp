// Display modes and formatters: the row the data selector and HOLD pick, what each row writes into
// the left, right and FROM-TO displays, and when the CDUs have to redraw them.
#include "ins/computer/displays.h"

#include <cmath>
#include <cstring>

#include "ins/computer/codes.h"
#include "ins/computer/figures.h"
#include "ins/computer/key_dispatch.h"
#include "ins/computer/key_front.h"
#include "ins/computer/navmath.h"
#include "ins/computer/positions.h"
#include "platform/platform.h"

namespace {

constexpr uint32_t kSlots = 10;

// Below this ground speed the track and the drift mean nothing: heading and 0 stand in.
constexpr double kTrackShownFromKt = 75.0;
// Below this the time to go is shown as its largest figure.
constexpr double kTimeShownFromKt = 10.0;
constexpr double kWindMinGroundSpeedKt = 76.0;
constexpr double kWindMinAirspeedKt = 115.0;
constexpr double kWindMaxAirspeedKt = 606.0;
constexpr uint32_t kUnitWithWindLimit = 3;

// Largest figures the displays hold: 5 characters on the left, 6 on the right, less any letter
// the format adds. Values beyond them show the largest figure of their sign.
constexpr int64_t kLeft4 = 9999;     // four digits (a fifth character for a sign or letter)
constexpr int64_t kLeft5 = 99999;    // five digits
constexpr int64_t kRight5 = 99999;   // five digits and a letter
constexpr int64_t kRight6 = 999999;  // six digits

// The software version the TESTMODE row shows with HOLD.
constexpr int kVersionMajor = 1;
constexpr int kVersionMinor = 51;
constexpr int kVersionPatch = 0;
constexpr uint32_t kSecondsPerHour = 3600;

// A branch that writes a fixed text remembers this instead of a value.
constexpr double kFixedText = -1.0e9;

// Slots of ShownValues, one per formatter; the last two hold the WIND-H blink state.
enum : int {
    kShownTrack,
    kShownGroundSpeed,
    kShownAccel,
    kShownHeading,
    kShownDrift,
    kShownCrossTrack,
    kShownTrackError,
    kShownLatitude,
    kShownLongitude,
    kShownDistance,
    kShownTime,
    kShownWindDir,
    kShownWindSpeed,
    kShownDsrtk,
    kShownStatus,
    kShownWindShiftPhase,
    kShownWindShiftSecond,
};
static_assert(kShownWindShiftSecond < static_cast<int>(sizeof(InsUnit::ShownValues) / sizeof(double)));

// Display memory: the edited leg's figures, then the drift and head-wind figures last shown.
enum : int { kMemEditedXtk, kMemEditedTrackAngle, kMemDrift, kMemHeadwind };

// What a numeric display shows, without its change counters.
struct Shown {
    char text[sizeof DisplayRecord::Text] = {};
    uint32_t letter = 0;
    uint32_t udot1 = 0;
    uint32_t udot2 = 0;
    uint32_t ldot1 = 0;
    uint32_t ldot2 = 0;
};

Shown Showing(const DisplayRecord& r) {
    Shown s;
    std::memcpy(s.text, r.Text, sizeof s.text);
    s.text[sizeof s.text - 1] = '\0';
    s.letter = r.LetterSelector;
    s.udot1 = r.UDot1;
    s.udot2 = r.UDot2;
    s.ldot1 = r.LDot1;
    s.ldot2 = r.LDot2;
    return s;
}

bool SameShown(const Shown& a, const Shown& b) {
    return std::strcmp(a.text, b.text) == 0 && a.letter == b.letter && a.udot1 == b.udot1 &&
           a.udot2 == b.udot2 && a.ldot1 == b.ldot1 && a.ldot2 == b.ldot2;
}

void SetDots(Shown& s, uint32_t udot1, uint32_t udot2, uint32_t ldot1, uint32_t ldot2) {
    s.udot1 = udot1;
    s.udot2 = udot2;
    s.ldot1 = ldot1;
    s.ldot2 = ldot2;
}

// Every figure is limited before it is written, so nothing is cut here; the bound only keeps the
// text inside its record whatever happens.
FigureText Figures(Shown& s) {
    return FigureText{s.text, sizeof s.text};
}

void SetText(Shown& s, const char* text) {
    FigureText t = Figures(s);
    PutFigureString(t, text);
    EndFigureText(t);
}

// The figure right-aligned in `width` with at least `digits` digits, then the letter if any.
void SetNumber(Shown& s, int64_t v, int width = 0, int digits = 1, char letter = '\0') {
    FigureText t = Figures(s);
    PutFigureDecimal(t, v, digits, width);
    if (letter != '\0') PutFigureChar(t, letter);
    EndFigureText(t);
}

// Writes the display unless it already shows exactly this (a fresh row always writes), and bumps
// its counters so that every CDU slot redraws.
void Put(InsUnit& unit, DisplayRecord& record, const Shown& s, bool always, int slot, double value) {
    if (!always && SameShown(Showing(record), s)) return;
    std::memcpy(record.Text, s.text, sizeof record.Text);
    record.LetterSelector = s.letter;
    record.UDot1 = s.udot1;
    record.UDot2 = s.udot2;
    record.LDot1 = s.ldot1;
    record.LDot2 = s.ldot2;
    BumpChangeCounters(record.ChangeCount);
    unit.ShownValues[slot] = value;
}

// Rounded half away from zero and limited to ±limit; a value that is not a number shows 0.
int64_t Rounded(double v, int64_t limit) {
    if (!std::isfinite(v)) return 0;
    v = v >= 0.0 ? v + 0.5 : v - 0.5;
    if (v >= static_cast<double>(limit)) return limit;
    if (v <= -static_cast<double>(limit)) return -limit;
    return static_cast<int64_t>(v);
}

int64_t Magnitude(int64_t v) {
    return v < 0 ? -v : v;
}

// A slot from a state file or snapshot may be anything: beyond the table the last slot stands in.
uint32_t Thumbwheel(const InsUnit& unit) {
    return unit.WpDmeNumber < kSlots ? unit.WpDmeNumber : kSlots - 1;
}

// The DME table has no station 0: the thumbwheel at 0 shows station 1.
uint32_t DmeSlot(const InsUnit& unit) {
    const uint32_t n = Thumbwheel(unit);
    return n == 0 ? 1 : n;
}

ins::LatLon Present(const InsUnit& unit) {
    return ins::LatLon{unit.PresentPosition[0], unit.PresentPosition[1]};
}

bool SlotInTable(int64_t slot) {
    return slot >= 0 && slot < static_cast<int64_t>(kSlots);
}

// Waypoint `slot`; a slot outside the table (a damaged saved state) stands for the present position.
ins::LatLon WaypointAt(const InsUnit& unit, int64_t slot) {
    if (!SlotInTable(slot)) return Present(unit);
    return ins::LatLon{unit.Waypoints[slot][0], unit.Waypoints[slot][1]};
}

ins::LatLon StationAt(const InsUnit& unit, uint32_t slot) {
    return ins::LatLon{unit.DmeStations[slot][0], unit.DmeStations[slot][1]};
}

// The leg of the FROM-TO entry (record B): FROM 0 is the present position.
ins::XtkFigures EditedLegXtk(InsUnit& unit) {
    const FromToRecord& b = unit.FromToDisplayB;
    ins::XtkLeg leg;
    leg.present = Present(unit);
    leg.from = b.FromSlot == 0 ? Present(unit) : WaypointAt(unit, b.FromSlot);
    leg.to = WaypointAt(unit, b.ToSlot);
    leg.track_deg = unit.Track;
    const ins::XtkFigures f = ins::ComputeXtk(leg, 1);
    unit.DisplayMemory[kMemEditedXtk] = f.cross_track_nm;
    unit.DisplayMemory[kMemEditedTrackAngle] = f.track_angle_deg;
    return f;
}

double EditedLegDistance(const InsUnit& unit) {
    const FromToRecord& b = unit.FromToDisplayB;
    return ins::GcDistance(WaypointAt(unit, b.FromSlot), WaypointAt(unit, b.ToSlot));
}

// -------------------------------------------------------------------------------- formatters

void TrackLeft(InsUnit& unit, bool fresh) {
    const double t = unit.GroundSpeed < kTrackShownFromKt ? unit.Sim.TrueHeading : ins::Wrap360(unit.Track);
    const int64_t v = Rounded(t * 10.0, kLeft4);
    Shown s = Showing(unit.LeftDisplay);
    SetNumber(s, v, 4);
    Put(unit, unit.LeftDisplay, s, fresh, kShownTrack, static_cast<double>(v));
}

// On the ground the speed never shows below the unit's hours figure.
void GroundSpeedRight(InsUnit& unit, bool fresh) {
    const double gs = unit.GroundSpeed > unit.HoursFigure ? unit.GroundSpeed : unit.HoursFigure;
    const int64_t v = Rounded(gs, kRight6);
    Shown s = Showing(unit.RightDisplay);
    SetNumber(s, v, 4);
    Put(unit, unit.RightDisplay, s, fresh, kShownGroundSpeed, static_cast<double>(v));
}

// The sign of the acceleration is the upper letter alone; the text stays as the row left it, so
// the counters are not bumped.
void AccelSignLeft(InsUnit& unit, bool) {
    unit.LeftDisplay.LetterSelector = unit.AlongTrackAccel < 0.0 ? 1 : 0;
}

void AccelRight(InsUnit& unit, bool fresh) {
    const int64_t v = Magnitude(Rounded(unit.AlongTrackAccel, kRight6));
    Shown s = Showing(unit.RightDisplay);
    SetNumber(s, v);
    Put(unit, unit.RightDisplay, s, fresh, kShownAccel, static_cast<double>(v));
}

void HeadingLeft(InsUnit& unit, bool fresh) {
    const int64_t v = Rounded(unit.Sim.TrueHeading * 10.0, kLeft4);
    Shown s = Showing(unit.LeftDisplay);
    SetNumber(s, v, 4);
    Put(unit, unit.LeftDisplay, s, fresh, kShownHeading, static_cast<double>(v));
}

// Drift to the right (heading left of track) is a negative drift angle.
void DriftRight(InsUnit& unit, bool fresh) {
    Shown s = Showing(unit.RightDisplay);
    int64_t d = 0;
    if (unit.GroundSpeed >= kTrackShownFromKt) d = Rounded(unit.DriftAngle, kRight5);
    if (d == 0) {
        SetText(s, "0");
    } else {
        SetNumber(s, Magnitude(d), 0, 1, d < 0 ? 'R' : 'L');
    }
    unit.DisplayMemory[kMemDrift] = static_cast<double>(d);
    Put(unit, unit.RightDisplay, s, fresh, kShownDrift, static_cast<double>(d));
}

// Tenths of a mile with the letter of the side, "xx.xR"; right of the leg is positive. The figure
// is limited on both sides to what the display holds.
void CrossTrackLeft(InsUnit& unit, bool fresh) {
    const double xtk = unit.WpChgLight ? EditedLegXtk(unit).cross_track_nm : unit.SteerValues[4];
    const int64_t v = Rounded(xtk * 10.0, kLeft4);
    Shown s = Showing(unit.LeftDisplay);
    SetNumber(s, Magnitude(v), 4, 2, v > 0 ? 'R' : 'L');
    Put(unit, unit.LeftDisplay, s, fresh, kShownCrossTrack, static_cast<double>(v));
}

// Slow or on the ground: how far the heading is off the desired track instead.
void TrackErrorRight(InsUnit& unit, bool fresh) {
    double e = 0.0;
    if (unit.GroundSpeed >= kTrackShownFromKt) {
        e = unit.WpChgLight ? EditedLegXtk(unit).track_angle_deg : unit.SteerValues[3];
    } else {
        e = unit.Sim.TrueHeading - unit.LegDsrtk;
        if (e > 180.0) {
            e -= 360.0;
        } else if (e < -180.0) {
            e += 360.0;
        }
    }
    const int64_t v = Rounded(e, kRight5);
    Shown s = Showing(unit.RightDisplay);
    SetNumber(s, Magnitude(v), 0, 1, v > 0 ? 'R' : 'L');
    Put(unit, unit.RightDisplay, s, fresh, kShownTrackError, static_cast<double>(v));
}

// The position rows' marks: degrees after character 2 (3 on the right), tenths of a minute.
void PositionDots(Shown& s) {
    SetDots(s, 0, 1, 1, 0);
}

void PutLatitude(InsUnit& unit, double latitude, bool no_letter, bool fresh) {
    DisplayRecord scratch = unit.LeftDisplay;
    FmtLatitude(scratch, latitude, no_letter);
    Shown s = Showing(scratch);
    PositionDots(s);
    Put(unit, unit.LeftDisplay, s, fresh, kShownLatitude, latitude);
}

void PutLongitude(InsUnit& unit, double longitude, bool no_letter, bool fresh) {
    DisplayRecord scratch = unit.RightDisplay;
    FmtLongitude(scratch, longitude, no_letter);
    Shown s = Showing(scratch);
    PositionDots(s);
    Put(unit, unit.RightDisplay, s, fresh, kShownLongitude, longitude);
}

void PresentLatitudeLeft(InsUnit& unit, bool fresh) {
    PutLatitude(unit, unit.PresentPosition[0], false, fresh);
}
void PresentLongitudeRight(InsUnit& unit, bool fresh) {
    PutLongitude(unit, unit.PresentPosition[1], false, fresh);
}

// The held position stays as HOLD took it: a pending update, else the corrected position.
const double* HeldPosition(const InsUnit& unit) {
    return unit.PendingUpdateFlag ? unit.PendingUpdate : &unit.UpdateBuffer[2];
}
void HeldLatitudeLeft(InsUnit& unit, bool fresh) {
    if (fresh) PutLatitude(unit, HeldPosition(unit)[0], false, true);
}
void HeldLongitudeRight(InsUnit& unit, bool fresh) {
    if (fresh) PutLongitude(unit, HeldPosition(unit)[1], false, true);
}

// WAYPT and WAYPT-H: waypoints by the thumbwheel, DME stations while a station entry is armed,
// and the station elevation while an elevation entry is armed. With HOLD the waypoint figures
// are the raw position HOLD took.
void WaypointSide(InsUnit& unit, bool fresh, bool left, bool held) {
    const uint32_t n = Thumbwheel(unit);
    const int side = left ? 0 : 1;
    if (!unit.DmeStationEntryArmed || !unit.DmeElevationEntryArmed) {
        double value = 0.0;
        bool no_letter = false;
        if (!unit.DmeStationEntryArmed) {
            value = held ? unit.UpdateBuffer[side] : unit.Waypoints[n][side];
            no_letter = !held && n != 0 && !unit.WaypointDefined[n];
        } else {
            const uint32_t s = DmeSlot(unit);
            value = unit.DmeStations[s][side];
            no_letter = !unit.DmeDefined[s];
        }
        if (left) {
            PutLatitude(unit, value, no_letter, fresh);
        } else {
            PutLongitude(unit, value, no_letter, fresh);
        }
        return;
    }
    if (left) {
        Shown s;
        SetNumber(s, static_cast<int>(unit.DmeElevation[n]));
        s.letter = 1;
        SetDots(s, 0, 1, 1, 0);
        Put(unit, unit.LeftDisplay, s, fresh, kShownLatitude, static_cast<double>(unit.DmeElevation[n]));
    } else {
        Put(unit, unit.RightDisplay, Shown{}, fresh, kShownLongitude, kFixedText);
    }
}

void WaypointLeft(InsUnit& unit, bool fresh) {
    WaypointSide(unit, fresh, true, false);
}
void WaypointRight(InsUnit& unit, bool fresh) {
    WaypointSide(unit, fresh, false, false);
}
void HeldWaypointLeft(InsUnit& unit, bool fresh) {
    WaypointSide(unit, fresh, true, true);
}
void HeldWaypointRight(InsUnit& unit, bool fresh) {
    WaypointSide(unit, fresh, false, true);
}

double DistanceShown(const InsUnit& unit) {
    if (unit.WpChgLight && !unit.DmeStationEntryArmed) {
        const double d = EditedLegDistance(unit);
        return d > static_cast<double>(kLeft4) ? static_cast<double>(kLeft4) : d;
    }
    if (unit.WpChgLight) return ins::GcDistance(Present(unit), StationAt(unit, DmeSlot(unit)));
    if (unit.DmeStationEntryArmed) {
        const uint32_t s = DmeSlot(unit);
        return unit.DmeDefined[s] ? ins::GcDistance(Present(unit), StationAt(unit, s)) : 0.0;
    }
    const bool aligning =
        unit.KnobPosition == kKnobAlign || (unit.OperatingMode == kModeNav && !unit.AlignComplete);
    if (!aligning && unit.SteerValid) return unit.SteerValues[1];
    const FromToRecord& a = unit.FromToDisplayA;
    return ins::GcDistance(WaypointAt(unit, a.FromSlot), WaypointAt(unit, a.ToSlot));
}

void DistanceLeft(InsUnit& unit, bool fresh) {
    const int64_t v = Rounded(DistanceShown(unit), kLeft5);
    Shown s = Showing(unit.LeftDisplay);
    SetNumber(s, v, 4);
    Put(unit, unit.LeftDisplay, s, fresh, kShownDistance, static_cast<double>(v));
}

// Minutes and tenths, "mmm.t".
void TimeRight(InsUnit& unit, bool fresh) {
    Shown s = Showing(unit.RightDisplay);
    if (unit.DmeStationEntryArmed) {
        Put(unit, unit.RightDisplay, Shown{}, fresh, kShownTime, kFixedText);
        return;
    }
    s.letter = 0;
    SetDots(s, 0, 0, 1, 0);
    if (!(unit.GroundSpeed >= kTimeShownFromKt)) {
        SetText(s, "9999");
        Put(unit, unit.RightDisplay, s, fresh, kShownTime, kFixedText);
        return;
    }
    const double minutes =
        unit.WpChgLight ? ins::TimeToGo(EditedLegDistance(unit), unit.GroundSpeed) : unit.SteerValues[2];
    int64_t v = Rounded(minutes * 10.0, kRight5);
    if (v < 0) v = 0;  // a time to go is never behind
    if (v == 0) {
        SetText(s, "00");
    } else if (v >= 10) {
        SetNumber(s, v, 4);
    } else {
        FigureText t = Figures(s);
        PutFigureChar(t, '0');
        PutFigureDecimal(t, v);
        EndFigureText(t);
    }
    Put(unit, unit.RightDisplay, s, fresh, kShownTime, static_cast<double>(v));
}

// The wind needs speed through the air and over the ground; the inscx build limits the airspeed
// on unit 3 only.
bool WindShown(const InsUnit& unit) {
    const double tas = unit.Sim.TrueAirspeed;
    if (!(unit.GroundSpeed >= kWindMinGroundSpeedKt) || !(tas >= kWindMinAirspeedKt)) return false;
    if (tas <= kWindMaxAirspeedKt) return true;
    return INS_BUILD_CX && unit.UnitId != kUnitWithWindLimit;
}

void WindNotShown(InsUnit& unit, DisplayRecord& record, bool fresh, int slot) {
    Shown s;
    SetText(s, "0");
    Put(unit, record, s, fresh, slot, kFixedText);
}

void WindDirectionLeft(InsUnit& unit, bool fresh) {
    if (!WindShown(unit)) {
        WindNotShown(unit, unit.LeftDisplay, fresh, kShownWindDir);
        return;
    }
    const int64_t v = Rounded(unit.Sim.WindDirection, kLeft5);
    Shown s;
    SetNumber(s, v, 3);
    s.udot1 = 1;
    Put(unit, unit.LeftDisplay, s, fresh, kShownWindDir, static_cast<double>(v));
}

void WindSpeedRight(InsUnit& unit, bool fresh) {
    if (!WindShown(unit)) {
        WindNotShown(unit, unit.RightDisplay, fresh, kShownWindSpeed);
        return;
    }
    const int64_t v = Rounded(unit.Sim.WindSpeed, kRight6);
    Shown s;
    SetNumber(s, v, 3);
    Put(unit, unit.RightDisplay, s, fresh, kShownWindSpeed, static_cast<double>(v));
}

void ClearWindShiftBlink(InsUnit& unit) {
    unit.ShownValues[kShownWindShiftPhase] = 0.0;
    unit.ShownValues[kShownWindShiftSecond] = 0.0;
}

// N for a head wind, S for a tail wind; while the wind turns the text flashes 88888, one phase
// per wall-clock second.
void WindShiftLeft(InsUnit& unit, bool) {
    Shown s = Showing(unit.LeftDisplay);
    SetText(s, "");
    if (!WindShown(unit)) {
        s.letter = 0;
    } else {
        s.letter = unit.HeadwindComponent >= 0.0 ? 1 : 2;
        if (unit.WindShift) {
            const double now = static_cast<double>(plat::wall_time());
            if (unit.ShownValues[kShownWindShiftSecond] != now) {
                unit.ShownValues[kShownWindShiftSecond] = now;
                unit.ShownValues[kShownWindShiftPhase] =
                    unit.ShownValues[kShownWindShiftPhase] != 0.0 ? 0.0 : 1.0;
            }
            if (unit.ShownValues[kShownWindShiftPhase] != 0.0) SetText(s, "88888");
        }
    }
    DisplayRecord& r = unit.LeftDisplay;
    std::memcpy(r.Text, s.text, sizeof r.Text);
    r.LetterSelector = s.letter;
    BumpChangeCounters(r.ChangeCount);
}

void HeadwindRight(InsUnit& unit, bool) {
    if (!WindShown(unit)) {
        WindNotShown(unit, unit.RightDisplay, true, kShownWindSpeed);
        return;
    }
    double h = std::fabs(unit.HeadwindComponent);
    if (!std::isfinite(h)) h = 0.0;
    if (h > static_cast<double>(kRight6)) h = static_cast<double>(kRight6);
    const int64_t v = static_cast<int64_t>(h);
    unit.DisplayMemory[kMemHeadwind] = unit.HeadwindComponent;
    Shown s = Showing(unit.RightDisplay);
    SetNumber(s, v);
    Put(unit, unit.RightDisplay, s, true, kShownWindSpeed, static_cast<double>(v));
}

void DesiredTrackLeft(InsUnit& unit, bool fresh) {
    double c = unit.LegDsrtk;
    if (unit.WpChgLight) {
        const FromToRecord& b = unit.FromToDisplayB;
        c = ins::GcCourse(WaypointAt(unit, b.FromSlot), WaypointAt(unit, b.ToSlot));
    }
    const int64_t v = Rounded(c, kLeft4);
    Shown s = Showing(unit.LeftDisplay);
    SetNumber(s, v);
    Put(unit, unit.LeftDisplay, s, fresh, kShownDsrtk, static_cast<double>(v));
}

char DigitOrBlank(int64_t v) {
    return v >= 0 && v <= 9 ? static_cast<char>('0' + v) : ' ';
}

// "1" in NAV, the shown code category or code, a blank, the status figure and the display kind.
void StatusRight(InsUnit& unit, bool) {
    Shown s = Showing(unit.RightDisplay);
    s.text[0] = unit.KnobPosition == kKnobNav && unit.OperatingMode == kModeNav ? '1' : '0';
    s.text[1] = ' ';
    s.text[2] = ' ';
    if (unit.ShownCategory != 0 && unit.ShownCategory < static_cast<uint32_t>(kCodeCategories)) {
        const char* code = CodeText(unit.Codes.Rows[unit.ShownCategory]);
        for (int i = 0; i < 2 && code[i] != '\0'; ++i) s.text[1 + i] = code[i];
    }
    s.text[3] = ' ';
    s.text[4] = DigitOrBlank(unit.StatusNumber);
    s.text[5] = DigitOrBlank(unit.NavDisplayKind);
    s.text[6] = '\0';
    Put(unit, unit.RightDisplay, s, true, kShownStatus, static_cast<double>(unit.StatusNumber));
}

// The unit's identification with HOLD: units 1 and 2 of the inscx build carry other hardware.
void UnitIdentLeft(InsUnit& unit, bool fresh) {
    if (!fresh) return;
    Shown s = Showing(unit.LeftDisplay);
    SetText(s, INS_BUILD_CX && unit.UnitId != kUnitWithWindLimit ? "10 10" : "11 17");
    Put(unit, unit.LeftDisplay, s, true, kShownDsrtk, kFixedText);
}

// Lamp test: every segment lit; with HOLD the software version and the operating hours.
void TestLeft(InsUnit& unit, bool fresh) {
    Shown s = Showing(unit.LeftDisplay);
    if (unit.HoldLight) {
        FigureText t = Figures(s);
        PutFigureDecimal(t, kVersionMajor, 1);
        PutFigureDecimal(t, kVersionMinor, 2);
        PutFigureDecimal(t, kVersionPatch, 2);
        EndFigureText(t);
    } else {
        SetText(s, "88888");
    }
    Put(unit, unit.LeftDisplay, s, fresh, kShownLatitude, kFixedText);
}

void TestRight(InsUnit& unit, bool fresh) {
    Shown s = Showing(unit.RightDisplay);
    if (unit.HoldLight) {
        uint32_t hours = unit.OperatingTime / kSecondsPerHour;
        if (hours > kRight6) hours = static_cast<uint32_t>(kRight6);
        SetNumber(s, hours, 0, 6);
    } else {
        SetText(s, "888888");
    }
    Put(unit, unit.RightDisplay, s, fresh, kShownLongitude, kFixedText);
}

// -------------------------------------------------------------------------------- enter routines

// Lights the row's marks on both displays; every other mark and both letters go off.
void Marks(InsUnit& unit, uint32_t l1, uint32_t l2, uint32_t l3, uint32_t l4, uint32_t r1, uint32_t r2,
           uint32_t r3, uint32_t r4) {
    DisplayRecord& l = unit.LeftDisplay;
    DisplayRecord& r = unit.RightDisplay;
    l.UDot1 = l1;
    l.UDot2 = l2;
    l.LDot1 = l3;
    l.LDot2 = l4;
    r.UDot1 = r1;
    r.UDot2 = r2;
    r.LDot1 = r3;
    r.LDot2 = r4;
    l.LetterSelector = 0;
    r.LetterSelector = 0;
}

void EnterTkGs(InsUnit& unit) {
    Marks(unit, 1, 0, 1, 0, 0, 0, 0, 0);
}
void EnterAccel(InsUnit& unit) {
    Marks(unit, 0, 0, 0, 0, 0, 0, 0, 0);
    std::memset(unit.LeftDisplay.Text, 0, sizeof unit.LeftDisplay.Text);
    BumpChangeCounters(unit.LeftDisplay.ChangeCount);
}
void EnterHdgDa(InsUnit& unit) {
    Marks(unit, 1, 0, 1, 0, 1, 0, 0, 0);
}
void EnterXtkTke(InsUnit& unit) {
    Marks(unit, 0, 0, 0, 1, 1, 0, 0, 0);
}
void EnterPosition(InsUnit& unit) {
    Marks(unit, 0, 1, 1, 0, 0, 1, 1, 0);
}
void EnterDisTime(InsUnit& unit) {
    Marks(unit, 0, 0, 0, 0, 0, 0, 1, 0);
}
void EnterNoMarks(InsUnit& unit) {
    Marks(unit, 0, 0, 0, 0, 0, 0, 0, 0);
}
void EnterWind(InsUnit& unit) {
    Marks(unit, 1, 0, 0, 0, 0, 0, 0, 0);
}
void EnterWindHold(InsUnit& unit) {
    Marks(unit, 0, 0, 0, 0, 0, 0, 0, 0);
    ClearWindShiftBlink(unit);
}
void EnterDsrtkSts(InsUnit& unit) {
    Marks(unit, 1, 0, 0, 0, 0, 0, 0, 0);
}

using Routine = void (*)(InsUnit&);
using Formatter = void (*)(InsUnit&, bool fresh);

struct DisplayRow {
    const char* name;
    Routine enter;
    Routine exit;
    Formatter left;
    Formatter right;
};

const DisplayRow kDisplayModeTable[kDisplayRows] = {
    {"TK/GS", EnterTkGs, nullptr, TrackLeft, GroundSpeedRight},
    {"TK/GS-H", EnterAccel, nullptr, AccelSignLeft, AccelRight},
    {"HDG/DA", EnterHdgDa, nullptr, HeadingLeft, DriftRight},
    {"HDG/DA-H", EnterHdgDa, nullptr, HeadingLeft, DriftRight},
    {"XTK/TKE", EnterXtkTke, nullptr, CrossTrackLeft, TrackErrorRight},
    {"XTK/TKE-H", EnterXtkTke, nullptr, CrossTrackLeft, TrackErrorRight},
    {"POS", EnterPosition, nullptr, PresentLatitudeLeft, PresentLongitudeRight},
    {"POS-H", EnterPosition, nullptr, HeldLatitudeLeft, HeldLongitudeRight},
    {"WAYPT", EnterPosition, nullptr, WaypointLeft, WaypointRight},
    {"WAYPT-H", EnterPosition, nullptr, HeldWaypointLeft, HeldWaypointRight},
    {"DIS/TIME", EnterDisTime, nullptr, DistanceLeft, TimeRight},
    {"DIS/TIME-H", EnterNoMarks, nullptr, DistanceLeft, TimeRight},
    {"WIND", EnterWind, nullptr, WindDirectionLeft, WindSpeedRight},
    {"WIND-H", EnterWindHold, ClearWindShiftBlink, WindShiftLeft, HeadwindRight},
    {"DSRTK/STS", EnterDsrtkSts, nullptr, DesiredTrackLeft, StatusRight},
    {"DSRTK/STS-H", EnterNoMarks, nullptr, UnitIdentLeft, StatusRight},
    {"TESTMODE", EnterPosition, nullptr, TestLeft, TestRight},
    {"TESTMODE-H", EnterPosition, nullptr, TestLeft, TestRight},
    {"INPUT", EntrySetUp, nullptr, nullptr, nullptr},
    {"INPUT-H", EntrySetUp, nullptr, nullptr, nullptr},
};

// A selector from a damaged saved state shows TK/GS.
int32_t SelectorRow(const InsUnit& unit) {
    const uint32_t selector = unit.DataSelector < kSelectorCount ? unit.DataSelector : 0;
    return static_cast<int32_t>(selector * 2 + (unit.HoldLight ? 1 : 0));
}

// An entry typed on the INPUT row (every entry but the two on the FROM-TO display).
bool InputEntryOpen(const InsUnit& unit) {
    switch (unit.EntryMode) {
        case kEntryNone:
        case kEntryFromTo:
        case kEntryDmeSelect:
            return false;
        default:
            return unit.EntryMode < kEntryDmeSelect;
    }
}

void ShowField(DisplayRecord& display, const EntryBuffer& buffer, uint32_t letter, bool marks) {
    const size_t n = strnlen(buffer.Text, sizeof buffer.Text - 1);
    std::memset(display.Text, 0, sizeof display.Text);
    std::memcpy(display.Text, buffer.Text, n);
    display.LetterSelector = letter;
    display.UDot1 = 0;
    display.UDot2 = marks ? 1 : 0;
    display.LDot1 = marks ? 1 : 0;
    display.LDot2 = 0;
    BumpChangeCounters(display.ChangeCount);
}

void BlankField(DisplayRecord& display) {
    ShowField(display, EntryBuffer{}, 0, false);
}

// Back on the INPUT row while the entry goes on (after the lamp test, say): the fields show what
// has been typed so far, the display the entry does not use stays dark.
void ReshowEntry(InsUnit& unit) {
    const EntryBuffer& left = unit.LeftEntry;
    const EntryBuffer& right = unit.RightEntry;
    switch (unit.EntryMode) {
        case kEntryPositionLat:
        case kEntryWaypointLat:
        case kEntryDmeLat:
        case kEntryUpdateLat:
            ShowField(unit.LeftDisplay, left, left.Sign, true);
            BlankField(unit.RightDisplay);
            break;
        case kEntryPositionLon:
        case kEntryUpdateLon:
            // The latitude typed first waits on the left; the longitude shows from its E or W key.
            ShowField(unit.LeftDisplay, left, left.Sign, true);
            if (right.DigitCount >= 0) {
                ShowField(unit.RightDisplay, right, right.Sign, true);
            } else {
                BlankField(unit.RightDisplay);
            }
            break;
        case kEntryWaypointLon:
        case kEntryDmeLon:
            BlankField(unit.LeftDisplay);
            ShowField(unit.RightDisplay, right, right.Sign, true);
            break;
        case kEntryStatusCode:
            BlankField(unit.LeftDisplay);
            ShowField(unit.RightDisplay, right, 0, false);
            break;
        case kEntryDmeElevation:
            ShowField(unit.LeftDisplay, left, 1, true);
            BlankField(unit.RightDisplay);
            break;
        default:
            break;
    }
}

void CountRun(uint32_t& count) {
    if (count != UINT32_MAX) ++count;  // a row shown for ever must not come back fresh
}

// -------------------------------------------------------------------------------- FROM-TO

void SetFromToText(FromToRecord& record, char from, char to) {
    record.Text[0] = from;
    record.Text[1] = to;
    record.Text[2] = '\0';
    record.Text[3] = '\0';
}

void SetLegText(FromToRecord& record) {
    SetFromToText(record, DigitOrBlank(record.FromSlot), DigitOrBlank(record.ToSlot));
}

}  // namespace

void SetDisplayMode(InsUnit& unit, int32_t row) {
    // The selector's row while an entry is open is the INPUT row, and the entry keeps what has
    // been typed: setting it up again would lose the digits.
    bool reshow = false;
    if (row < 0 || row >= kDisplayRows) {
        reshow = InputEntryOpen(unit);
        row = reshow ? kRowInput + (unit.HoldLight ? 1 : 0) : SelectorRow(unit);
    }
    if (unit.DisplayModeRow < static_cast<uint32_t>(kDisplayRows)) {
        const Routine exit = kDisplayModeTable[unit.DisplayModeRow].exit;
        if (exit != nullptr) exit(unit);
    }
    unit.DisplayModeRow = static_cast<uint32_t>(row);
    unit.RowRefreshCounts[row][0] = 0;
    unit.RowRefreshCounts[row][1] = 0;
    if (reshow) {
        ReshowEntry(unit);
    } else {
        kDisplayModeTable[row].enter(unit);
    }
    RefreshDisplays(unit);
}

void SelectDisplayRow(InsUnit& unit, int32_t row) {
    SetDisplayMode(unit, row + (unit.HoldLight ? 1 : 0));
}

void RefreshDisplays(InsUnit& unit) {
    if (unit.DisplayModeRow >= static_cast<uint32_t>(kDisplayRows)) {
        // A row from a damaged saved state: start again from the data selector.
        SetDisplayMode(unit, kRowOfSelector);
        return;
    }
    const DisplayRow& row = kDisplayModeTable[unit.DisplayModeRow];
    uint32_t* counts = unit.RowRefreshCounts[unit.DisplayModeRow];
    if (row.left != nullptr) row.left(unit, counts[0] == 0);
    CountRun(counts[0]);
    if (row.right != nullptr) row.right(unit, counts[1] == 0);
    CountRun(counts[1]);
    BuildFromToDisplay(unit);
}

void BuildFromToDisplay(InsUnit& unit) {
    FromToRecord& a = unit.FromToDisplayA;
    FromToRecord& b = unit.FromToDisplayB;
    const uint32_t was = a.State;
    const bool at_nav = unit.KnobPosition == kKnobNav;
    const uint32_t selector = unit.DataSelector;
    bool blink_changed = false;

    if (unit.EntryMode == kEntryFromTo) {
        a.State = kFromToStateEntry;
        SetLegText(b);
        BumpChangeCounters(b.ChangeCount);
    } else if (unit.EntryMode == kEntryDmeSelect) {
        // The entry's TO already holds the selected station from its opening; taking it again
        // here would undo a digit typed before this refresh.
        a.State = kFromToStateDmeEntry;
        SetFromToText(b, ' ', DigitOrBlank(b.ToSlot));
        BumpChangeCounters(b.ChangeCount);
    } else if (unit.DmeStationEntryArmed && (selector == kSelectorWaypt || selector == kSelectorDisTime)) {
        a.State = kFromToStateDme;
        SetFromToText(a, ' ', DigitOrBlank(unit.UpdateFlag));
        if (!a.DmeFlag) {
            a.DmeFlag = 1;
            blink_changed = true;
        }
        BumpChangeCounters(a.ChangeCount);
    } else if (selector != kSelectorWaypt) {
        if (at_nav && a.LegChangeBlink) {
            a.State = kFromToStateLegChange;
        } else {
            a.State = kFromToStateLeg;
            a.ThumbwheelOnLeg = 0;
        }
        SetLegText(a);
        BumpChangeCounters(a.ChangeCount);
    } else {
        const int64_t n = unit.WpDmeNumber;
        if (at_nav) {
            a.State = kFromToStateThumbwheel;
            const uint32_t on = (n == a.FromSlot && a.FromSlot != 0) || n == a.ToSlot ? 1 : 0;
            if (on != a.ThumbwheelOnLeg) {
                a.ThumbwheelOnLeg = on;
                blink_changed = true;
            }
        } else {
            a.State = kFromToStateNotNav;
        }
        SetFromToText(a, ' ', DigitOrBlank(n));
        BumpChangeCounters(a.ChangeCount);
    }
    if (a.State != was || blink_changed) FromToBlinkUpdate(unit);
}

void FromToBlinkUpdate(InsUnit& unit) {
    FromToRecord& a = unit.FromToDisplayA;
    if (unit.KnobPosition != kKnobNav) {
        a.BlinkEnable = 0;
        return;
    }
    switch (a.State) {
        case kFromToStateThumbwheel:
            FromToBlinkSet(unit, a.ThumbwheelOnLeg);
            break;
        case kFromToStateDme:
            FromToBlinkSet(unit, a.DmeFlag);
            break;
        case kFromToStateLegChange:
            FromToBlinkSet(unit, a.LegChangeBlink);
            break;
        default:
            FromToBlinkSet(unit, 0);
            break;
    }
}

void FromToBlinkSet(InsUnit& unit, uint32_t on) {
    FromToRecord& a = unit.FromToDisplayA;
    on = on != 0 ? 1 : 0;
    if (a.BlinkEnable == on) return;
    a.BlinkEnable = on;
    if (on) {
        const uint32_t now = plat::wall_time();
        a.BlinkTime = now;
        a.RetryTime = now;
    }
}

const char* DisplayRowName(int32_t row) {
    if (row < 0 || row >= kDisplayRows) return "";
    return kDisplayModeTable[row].name;
}

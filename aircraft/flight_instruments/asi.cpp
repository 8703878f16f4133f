// The airspeed indicator and its speed-bug card.
#include "aircraft/flight_instruments/asi.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "aircraft/autoflight/pdcs.h"
#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/convert.h"
#include "aircraft/core/host_link.h"
#include "aircraft/engine_panels/lamps.h"
#include "aircraft/engine_panels/needles.h"

namespace jet {

// Drives the airspeed gauge from two sides. On pre-update the callback refreshes host values and
// stores the drum positions in asi_state; on pre-draw it ages the card's label and switches the
// shutter and flags, and the element callbacks read the results back. Mouse callbacks go through
// the public step, toggle and card functions, which write the bugs in airspeed_indicator that the
// needles show. The label counter and press count work as a pair: once the label has run out,
// pre-draw clears the count, so the next press starts again from the default flaps. The tables at
// the end are tied to the index enums by position.
AsiState asi_state;

namespace {

// The gauge's own element chain, resolved once and kept until the index changes.
ElementChain asi_chain;

constexpr double kReadoutBottom = 45.0;  // knots: below this the readout shows 045
constexpr double kReadoutTop = 999.0;    // knots: from here all nines
// These ends match the first and last rows of kAirspeedScale; a change to the scale's range has to
// be made here too, or the pointers stop short of it or leave the table.
constexpr double kPointerLowest = 60.0;  // knots: both pointers stop at the ends of the scale
constexpr double kPointerHighest = 450.0;
constexpr double kMachShutterBelow = 0.4;
// The host value counts 1/128 knot, so a raw 32000 reads 250 kt.
constexpr double kHostKnotsX128 = 128.0;

// The lower limit is even and the upper one odd, so the last step up is a short one: 358 goes to
// 359, and the next step down gives 357.
constexpr uint16_t kIndexStep = 2;
constexpr uint16_t kIndexLowest = 62;
constexpr uint16_t kIndexHighest = 359;

// The counter is 0 to 39 while the label shows, which makes 40 draws after a press. It counts
// draws, not time, so the label's duration follows the drawing rate.
constexpr uint16_t kLabelShownTo = 39;
constexpr uint8_t kPressCountTop = 255;

// ---------------------------------------------------------------- the card's speeds
constexpr double kWeightReference = 70.0;  // 1000 lb
// The comparison is strict: at exactly 117.0 the last bug is still 210 kt.
constexpr double kHeavyWeight = 117.0;     // above this the last bug is 220 kt, else 210 kt
constexpr int32_t kLastBugHeavy = 220;
constexpr int32_t kLastBug = 210;
constexpr int32_t kBugSpacing = 3;  // knots between neighbouring bugs

// A speed in knots as a0 + a1 x + a2 x^2 with x the gross weight less `offset` (1000 lb).
struct SpeedRow {
    int16_t flap;
    double offset;
    double a0;
    double a1;
    double a2;
};
double speed_of(const SpeedRow& row, double gross_weight_klb) {
    const double x = gross_weight_klb - row.offset;
    return row.a0 + row.a1 * x + row.a2 * x * x;
}

// V1 for takeoff by flap setting: the -17 engines, and the -9 and -15 engines.
constexpr SpeedRow kTakeoffRows17[] = {
    {1, kWeightReference, 109.5, 0.82, 0.0},    {5, kWeightReference, 104.75, 0.775, 0.0},
    {10, kWeightReference, 100.17, 0.767, 0.0}, {15, kWeightReference, 97.83, 0.733, 0.0},
    {25, kWeightReference, 85.5, 0.8, 0.0},
};
// The offsets are mixed here: the first four rows are fitted to the full weight, the flaps 25 row
// to the weight above 70. Coefficients are only valid with the offset of their own row.
constexpr SpeedRow kTakeoffRows9And15[] = {
    {1, 0.0, 19.107, 1.5946429, -0.0041071428},
    {5, 0.0, 30.5, 1.291429, -0.0028571429},
    {10, 0.0, 48.8, 0.76, 0.0},
    {15, 0.0, 22.5, 1.2499999, -0.0024999999},
    {25, kWeightReference, 96.5, 0.8, 0.0},
};
// The reference speed for landing by flap setting.
constexpr SpeedRow kLandingRows[] = {
    {40, kWeightReference, 106.5, 0.725, 0.0},
    {30, kWeightReference, 109.5, 0.75, 0.0},
    {15, kWeightReference, 115.5, 0.775, 0.0},
};

// Returns a reference into the table passed in, so the table must outlive the use; the ones here
// are constants. A flap setting without a row gets the last row, which is flaps 25 for takeoff and
// flaps 15 for landing.
template <size_t N>
const SpeedRow& row_for(const SpeedRow (&rows)[N], int16_t flap) {
    for (const SpeedRow& row : rows)
        if (row.flap == flap) return row;
    return rows[N - 1];
}

constexpr int16_t kTakeoffDefaultFlap = 5;
constexpr int16_t kLandingDefaultFlap = 30;
constexpr int32_t kTakeoffV1FloorDash17 = 106;
constexpr int32_t kTakeoffV1Floor = 105;  // -9 and -15
constexpr int32_t kLandingReferenceFloor = 106;
// Flaps 1 has no floor for bug 2; there the bug is V1 + 8, subject only to the spacing rule.
constexpr int32_t kFlap5Bug2Floor = 114;
constexpr int32_t kFlapBug2Floor = 110;  // flaps 10, 15 and 25

// Clamps before narrowing, so a negative speed becomes 0 instead of wrapping to a large unsigned
// number.
uint16_t bug_knots(int32_t knots) {
    return static_cast<uint16_t>(std::clamp(knots, 0, 65535));
}

// ---------------------------------------------------------------- bug knobs
// Bug n's knob raises it while it is at most this, and lowers it while it is above the floor.
constexpr uint16_t kBugRaiseUpTo[kSpeedBugCount] = {400, 402, 404, 406, 408};
// The floors rise by kBugSpacing from bug to bug. Lowering bug 4 to 71 can therefore push the
// others no further than 68, 65, 62 and 59, their own floors.
constexpr uint16_t kBugLowerAbove[kSpeedBugCount] = {59, 62, 65, 68, 71};

// ---------------------------------------------------------------- pre-update, pre-draw
// The drums depend on the speed and the Mach number alone: unchanged values keep them.
struct IasDrumSet {
    double drums[kIasDrumCount] = {};
};
struct MachDrumSet {
    double drums[kMachDrumCount] = {};
};
// Kept between updates and keyed on the input value; the lambdas in asi_pre_update run the digit
// arithmetic when that value has changed.
KeptReadout<IasDrumSet> kept_ias_drums;
KeptReadout<MachDrumSet> kept_mach_drums;

constexpr HostVar kPreUpdateRefresh[] = {
    HostVar::kPanelLightsOn, HostVar::kAirspeedHold, HostVar::kMachHold,
    HostVar::kUnnamed124,    HostVar::kOnGround,
};

// Runs ahead of the drawing and leaves the drum positions in asi_state, where the drum callbacks
// find them.
void asi_pre_update() {
    refresh_host_values<kPreUpdateRefresh>();
    AsiState& s = asi_state;
    // The start-up press happens at most once. It counts as press 1, so it selects flaps 5 and
    // shows the label as a mouse press would. The mark is set in the air as well, so a later
    // landing does not trigger the computation.
    if (s.vspeed_started == 0) {
        if (air.on_ground != 0) vspeed_card_press();
        s.vspeed_started = 1;
    }
    const IasDrumSet& ias = kept_ias_drums.of(air.indicated_airspeed, [](double knots) {
        IasDrumSet set;
        ias_drums(knots, set.drums);
        return set;
    });
    std::copy(std::begin(ias.drums), std::end(ias.drums), s.ias_drums);
    const MachDrumSet& mach = kept_mach_drums.of(air.mach_number, [](double m) {
        MachDrumSet set;
        mach_drums(m, set.drums);
        return set;
    });
    std::copy(std::begin(mach.drums), std::end(mach.drums), s.mach_drums);
}

void asi_pre_draw(const ElementList& chain) {
    AsiState& s = asi_state;
    // While the label is out this branch runs at every draw and holds the press count at 0, so the
    // next press becomes number 1 and takes the default flaps. A press while the label shows
    // resets the counter but keeps the count, and so steps the flaps.
    if (s.vspeed_label_counter > kLabelShownTo) {
        hide_element(chain, kVspeedLabel);
        s.vspeed_press_count = 0;
    } else {
        ++s.vspeed_label_counter;
        show_element(chain, kVspeedLabel);
    }
    const bool pdcs_drives = pdcs.pdcs_state[kPdcsSpeedDrive] != 0;
    const bool installed = sp177.sp177_installed != 0;
    const bool lamp_bus = electrical.lamp_bus_volts != 0;
    show_element_when(chain, kMachShutter, air.mach_number < kMachShutterBelow);
    // Shown in exactly the case where index_bug_value falls through to the pilot's own index; the
    // two conditions have to change together.
    show_element_when(chain, kManualIndexFlag, !(pdcs_drives || installed));
    show_element_when(chain, kAsiPowerFlag, !lamp_bus);
    // Read the other way round: the flag shows when the PDCS drives the bug or the lamp bus is
    // dead, provided that standby has not been seen and the autopilot controller is not installed.
    show_element_when(chain, kSpeedBugFlag,
                      !((!pdcs_drives && lamp_bus) || pdcs.pdcs_state[kPdcsStandbySeen] != 0 || installed));
}

// ---------------------------------------------------------------- mouse
// A left click or the held left button's repeat.
bool knob_event(uint32_t event) {
    return event == gauge::kMouseLeftSingle || event == gauge::kMouseRepeat;
}

int32_t index_decrease_click(const gauge::PixPoint*, uint32_t event) {
    if (knob_event(event)) step_index_bug(-1);
    return 0;
}
int32_t index_increase_click(const gauge::PixPoint*, uint32_t event) {
    if (knob_event(event)) step_index_bug(+1);
    return 0;
}
int32_t pdcs_toggle_click(const gauge::PixPoint*, uint32_t event) {
    // The repeat event is left out, since a held button would hand the index back and forth.
    // Either mouse button toggles.
    if (event == gauge::kMouseLeftSingle || event == gauge::kMouseRightSingle) pdcs_speed_bug_toggle();
    return 0;
}
int32_t vspeed_card_click(const gauge::PixPoint*, uint32_t event) {
    // One click is one press; a repeat would run through the flap settings while the button is
    // held.
    if (event == gauge::kMouseLeftSingle) vspeed_card_press();
    return 0;
}
// The bug and the direction are template arguments because a mouse callback receives only the
// point and the event, so each knob area needs a function of its own.
template <int N, int Direction>
int32_t bug_knob_click(const gauge::PixPoint*, uint32_t event) {
    if (knob_event(event)) step_speed_bug(N, Direction);
    return 0;
}

// ---------------------------------------------------------------- element values
template <int K>
double ias_drum_value(gauge::Element*) {
    return asi_state.ias_drums[K];
}
template <int K>
double mach_drum_value(gauge::Element*) {
    return asi_state.mach_drums[K];
}
double index_bug_element(gauge::Element*) {
    return index_bug_value();
}
// Fetches the host value at the moment of drawing; it is not in the pre-update list. The clamp
// keeps the pointer at an end of the scale for speeds outside 60 to 450 kt.
double second_pointer_value(gauge::Element*) {
    return std::clamp(refresh_host_value(HostVar::kSecondPointerKnotsX128) / kHostKnotsX128, kPointerLowest,
                      kPointerHighest);
}
double airspeed_pointer_value(gauge::Element*) {
    return std::clamp(air.indicated_airspeed, kPointerLowest, kPointerHighest);
}
template <int N>
double speed_bug_value(gauge::Element*) {
    return airspeed_indicator.speed_bugs[N];
}
double vspeed_label_text(gauge::Element* element) {
    // The cast relies on the element's base being the first member of StringElement, as it is in
    // vspeed_label below, so this callback may only be attached to a string element.
    auto* text = reinterpret_cast<gauge::StringElement*>(element);
    const int flap = asi_state.vspeed_flap;
    // The buffer must hold max_chars + 1 bytes. Both texts come to 11 characters, such as "T/O
    // FLAP 05", within the 12 of kLabelChars. The wording follows the ground state at this draw,
    // while the number is the setting of the last press.
    if (text->text != nullptr)
        std::snprintf(text->text, text->max_chars + 1, air.on_ground != 0 ? "T/O FLAP %02d" : "LND FLAP %02d",
                      flap);
    return flap;
}

}  // namespace

// ---------------------------------------------------------------- readouts
void ias_drums(double knots, double (&drums)[kIasDrumCount]) {
    // Fixed digits from 999 kt up, so the three drums do not roll over to 000.
    if (knots >= kReadoutTop) {
        drums[kIasUnits] = drums[kIasTens] = drums[kIasHundreds] = 9.0;
        return;
    }
    if (knots < kReadoutBottom) {
        drums[kIasUnits] = 5.0;
        drums[kIasTens] = 4.0;
        drums[kIasHundreds] = 0.0;
        return;
    }
    // The order matters: the tens drum takes its carry from the units drum's position, and the
    // hundreds drum takes its own from the tens.
    drums[kIasUnits] = lowest_drum(knots);
    drums[kIasTens] = drum_with_carry(whole_digit(knots, 1), drums[kIasUnits]);
    drums[kIasHundreds] = drum_with_carry(whole_digit(knots, 2), drums[kIasTens]);
}

void mach_drums(double mach, double (&drums)[kMachDrumCount]) {
    // A negative Mach number is read as 0 before any digit is taken from it.
    const double m = std::max(mach, 0.0);
    // Mach 0.78 scales to 78 for the hundredths drum and to 7.8 for the tenths, whose whole digit
    // is 7 before the carry from the hundredths is applied.
    drums[kMachHundredths] = lowest_drum(m * 100.0);
    drums[kMachTenths] = drum_with_carry(whole_digit(m * 10.0, 0), drums[kMachHundredths]);
}

// ---------------------------------------------------------------- the card
int16_t next_takeoff_flap(int16_t flap, uint8_t press_count) {
    // The previous setting is ignored on a first press. That also covers the initial value 3 in
    // AsiState, which is no card setting.
    if (press_count <= 1) return kTakeoffDefaultFlap;
    switch (flap) {
        case 25:
            return 1;
        case 1:
            return 5;
        case 5:
            return 10;
        case 10:
            return 15;
        // Steps 5, 10, 15, 25, 1 and round again. Flaps 15 arrives here, and so does a landing
        // setting such as 30 left over when the ground state changed while the label was showing.
        default:
            return 25;
    }
}

int16_t next_landing_flap(int16_t flap, uint8_t press_count) {
    if (press_count <= 1) return kLandingDefaultFlap;
    switch (flap) {
        case 40:
            return 15;
        case 15:
            return 30;
        // Steps 30, 40, 15 and back to 30. Besides 30 this takes the takeoff settings other than
        // 15, for a press in the air with the label still up from the ground.
        default:
            return 40;
    }
}

// Worked through for the -17 at flaps 25 and 70.0: the row gives 85.5, so V1 is 85 and bug 2 is
// 93. The floors lift them to 106 and 110, rotate becomes 109 and bug 3 is 110 + 15 = 125. Bug 2
// is only 1 kt above rotate, so it moves to 112. The card sets 106, 109, 112, 125 and 210.
void takeoff_speed_bugs(double gross_weight_klb, int16_t flap, uint8_t engine_variant,
                        uint16_t (&bugs)[kSpeedBugCount]) {
    const bool dash_17 = engine_variant == 17;
    const SpeedRow& row = dash_17 ? row_for(kTakeoffRows17, flap) : row_for(kTakeoffRows9And15, flap);
    int32_t v1 = trunc_i32(speed_of(row, gross_weight_klb));
    // Taken from the computed V1 before its floor is applied; bug 2 has floors of its own.
    int32_t bug2 = v1 + 8;
    if (flap == 5) bug2 = std::max(bug2, kFlap5Bug2Floor);
    if (flap == 10 || flap == 15 || flap == 25) bug2 = std::max(bug2, kFlapBug2Floor);
    v1 = std::max(v1, dash_17 ? kTakeoffV1FloorDash17 : kTakeoffV1Floor);
    const int32_t rotate = v1 + kBugSpacing;
    // Must come before the spacing correction: bug 3 is measured from the floored bug 2 and does
    // not move when that bug is pushed up.
    const int32_t bug3 = bug2 + 15;
    if (bug2 - rotate < kBugSpacing) bug2 = rotate + kBugSpacing;
    bugs[0] = bug_knots(v1);
    bugs[1] = bug_knots(rotate);
    bugs[2] = bug_knots(bug2);
    bugs[3] = bug_knots(bug3);
    bugs[4] = bug_knots(gross_weight_klb > kHeavyWeight ? kLastBugHeavy : kLastBug);
}

// At flaps 30 and 90.0 the row gives 109.5 + 0.75 * 20 = 124.5, truncated to 124, and the bugs
// stand at 124, 127, 132, 139 and 210. The floor acts on the reference before the additions, so a
// light weight lifts the first four bugs together.
void landing_speed_bugs(double gross_weight_klb, int16_t flap, uint16_t (&bugs)[kSpeedBugCount]) {
    const int32_t reference =
        std::max(trunc_i32(speed_of(row_for(kLandingRows, flap), gross_weight_klb)), kLandingReferenceFloor);
    bugs[0] = bug_knots(reference);
    bugs[1] = bug_knots(reference + 3);
    bugs[2] = bug_knots(reference + 8);
    bugs[3] = bug_knots(reference + 15);
    bugs[4] = bug_knots(gross_weight_klb > kHeavyWeight ? kLastBugHeavy : kLastBug);
}

// Serves both the mouse and the start-up computation. It overwrites all five bugs, including those
// the pilot moved with the knobs. The count is raised before the flap setting is chosen, because
// the choice depends on whether this is the first press.
void vspeed_card_press() {
    AsiState& s = asi_state;
    s.vspeed_label_counter = 0;
    // Stops at 255; wrapping to 0 would make a long run of presses look like a first press and
    // jump back to the default flaps.
    if (s.vspeed_press_count < kPressCountTop) ++s.vspeed_press_count;
    uint16_t(&bugs)[kSpeedBugCount] = airspeed_indicator.speed_bugs;
    if (air.on_ground == 0) {
        s.vspeed_flap = next_landing_flap(s.vspeed_flap, s.vspeed_press_count);
        landing_speed_bugs(air.gross_weight_klb, s.vspeed_flap, bugs);
    } else {
        s.vspeed_flap = next_takeoff_flap(s.vspeed_flap, s.vspeed_press_count);
        takeoff_speed_bugs(air.gross_weight_klb, s.vspeed_flap, options.engine_variant, bugs);
    }
}

// ---------------------------------------------------------------- knobs
bool step_speed_bug(int32_t n, int32_t direction) {
    // An index outside the five bugs is refused like a knob at its limit, with nothing changed.
    if (n < 0 || n >= kSpeedBugCount) return false;
    uint16_t(&bugs)[kSpeedBugCount] = airspeed_indicator.speed_bugs;
    if (direction > 0) {
        // The limit is tested before the step, so bug 0's knob still moves it from 400 to 401 and
        // then refuses.
        if (bugs[n] > kBugRaiseUpTo[n]) return false;
        ++bugs[n];
        // Pushes upward only as far as needed. With 106, 109, 112 and 125, raising bug 0 to 107
        // moves the next two to 110 and 113, and 125 stays.
        for (int32_t k = n + 1; k < kSpeedBugCount; ++k)
            bugs[k] = std::max<uint16_t>(bugs[k], static_cast<uint16_t>(bugs[k - 1] + kBugSpacing));
        return true;
    }
    if (bugs[n] <= kBugLowerAbove[n]) return false;
    --bugs[n];
    // The mirror of the raising loop, run downward so that each bug is measured against its
    // already corrected neighbour: lowering 112 to 111 takes 109 to 108 and 106 to 105. The
    // subtraction cannot go negative, because the floors leave room for each lower bug.
    for (int32_t k = n - 1; k >= 0; --k)
        bugs[k] = static_cast<uint16_t>(std::min<int32_t>(bugs[k], bugs[k + 1] - kBugSpacing));
    return true;
}

void step_index_bug(int32_t direction) {
    uint16_t& bug = airspeed_indicator.index_bug;
    // The signed arithmetic and the limit come before the cast, so 63 steps down to 62 and not to
    // 61. A direction of 0 changes nothing.
    if (direction < 0 && bug > kIndexLowest)
        bug = static_cast<uint16_t>(std::max<int32_t>(bug - kIndexStep, kIndexLowest));
    if (direction > 0 && bug < kIndexHighest)
        bug = static_cast<uint16_t>(std::min<int32_t>(bug + kIndexStep, kIndexHighest));
}

// The index changes hands without jumping: the PDCS starts from the pilot's figure, and the pilot
// later gets the PDCS's figure back within the index range.
void pdcs_speed_bug_toggle() {
    auto& w = pdcs.pdcs_state;
    if (w[kPdcsSpeedDrive] == 0) {
        w[kPdcsSpeedDrive] = 1;
        w[kPdcsSpeedBug] = airspeed_indicator.index_bug;
    } else {
        w[kPdcsSpeedDrive] = 0;
        // The PDCS bug's low 16 bits, kept on the index's own range: a PDCS that never ran leaves
        // its bug at 0, and the knobs could not bring an index from there back onto the scale.
        const uint32_t knots = static_cast<uint32_t>(w[kPdcsSpeedBug]) & 0xFFFFu;
        airspeed_indicator.index_bug =
            static_cast<uint16_t>(std::clamp<uint32_t>(knots, kIndexLowest, kIndexHighest));
    }
}

// Order of precedence: the autopilot controller, then the PDCS, then the pilot. The knobs go on
// writing the pilot's index while another source is shown, so their effect appears once that
// source lets go.
double index_bug_value() {
    if (sp177.sp177_installed != 0) {
        if (sp177.sp177_mach_select != 0) return air.selected_mach_as_ias;
        // Drops the fraction, so 250.9 places the bug at 250.
        return std::trunc(sp177.sp177_selected_speed);
    }
    if (pdcs.pdcs_state[kPdcsSpeedDrive] != 0) return pdcs.pdcs_state[kPdcsSpeedBug];
    return airspeed_indicator.index_bug;
}

// Pre-update needs no gauge header; pre-draw does, because the element chain is resolved from it.
// Other services are ignored.
void asi_gauge_callback(gauge::GaugeHeader* gauge, int32_t service, uintptr_t) {
    if (service == gauge::kPreUpdate) {
        asi_pre_update();
    } else if (service == gauge::kPreDraw && gauge != nullptr) {
        asi_pre_draw(element_chain(asi_chain, gauge->elements));
    }
}

// ---------------------------------------------------------------- tables
namespace {

constexpr uint32_t kT = gauge::kImageTransparent;

constexpr uint32_t kBitmapAsiDial = 5130;
constexpr uint32_t kBitmapAsiDigits = 5131;
constexpr uint32_t kBitmapIndexBug = 5132;
constexpr uint32_t kBitmapMachShutter = 5133;
constexpr uint32_t kBitmapManualIndexFlag = 5134;
constexpr uint32_t kBitmapAsiPowerFlag = 5135;
constexpr uint32_t kBitmapSpeedBugFlag = 5136;
constexpr uint32_t kBitmapSecondPointer = 5137;
constexpr uint32_t kBitmapAirspeedPointer = 5138;
constexpr uint32_t kBitmapSpeedBug = 5139;

// The dial's centre; 60 kt at the top, the scale running clockwise to 450 kt, spread wide
// through the low speeds.
constexpr int32_t kCx = 160;
constexpr int32_t kCy = 160;
// Knots against points on the dial. The index bug, the speed bugs and both pointers share this
// table, so equal speeds line up whatever the uneven spacing: the 20 kt from 60 to 80 cover 38
// pixels across, the 50 kt from 350 to 400 only 3 across and 57 up.
constexpr gauge::NeedlePoint kAirspeedScale[] = {
    {60.0, 160, 50},   {80.0, 198, 57},   {100.0, 238, 82},  {120.0, 263, 122}, {140.0, 270, 170},
    {160.0, 260, 206}, {180.0, 238, 238}, {200.0, 206, 260}, {250.0, 141, 268}, {300.0, 82, 238},
    {350.0, 52, 179},  {400.0, 55, 122},  {450.0, 89, 76},
};
constexpr uint32_t kScaleSize = sizeof(kAirspeedScale) / sizeof(kAirspeedScale[0]);

// The airspeed readout above the centre, the Mach readout below it, on the same digit strip.
constexpr int32_t kIasDigitWidth = 18;
constexpr int32_t kIasDigitHeight = 26;
constexpr int32_t kIasX = 133;
constexpr int32_t kIasY = 96;
constexpr int32_t kMachX = 152;
constexpr int32_t kMachY = 198;

// The value range 0 to 10 is spread over ten digit heights, 260 pixels for a 26-pixel digit.
// Position 10 is the end of the strip, which lets a drum roll from 9 onward without jumping back.
constexpr gauge::MovingImageElement make_strip(int32_t x, int32_t y, int32_t width, int32_t height,
                                               gauge::Element* const* next, gauge::ElementCallback cb) {
    return {{gauge::ElementKind::MovingImage, kT, x, y, next, cb, 0.0},
            kBitmapAsiDigits,
            gauge::Axis::Vertical,
            width,
            height,
            0.0,
            10.0,
            10 * height};
}
constexpr gauge::NeedleElement make_bug(gauge::Element* const* next, gauge::ElementCallback cb) {
    return {{gauge::ElementKind::Needle, kT, kCx, kCy, next, cb, 0.0},
            kBitmapSpeedBug,
            5,
            108,
            kAirspeedScale,
            kScaleSize};
}

constexpr uint32_t kLabelChars = 12;

gauge::StringElement vspeed_label = {
    {gauge::ElementKind::String, 0, 108, 236, nullptr, vspeed_label_text, 0.0},
    104,
    14,
    kLabelChars,
    "Glass Gauge",
    700,
    gauge::kAlignCenterH | gauge::kAlignCenterV | gauge::kAlignSingleLine,
    0x00F0F0F0,
    0x00000000,
    nullptr,
    nullptr};
// The elements are defined from the last to the first, since each list needs the address of the
// element that follows. Read upward from asi_dial, the chain gives the numbering in
// AsiElementIndex; inserting an element means renumbering there, or pre-draw would show and hide
// the wrong ones.
gauge::Element* const after_bug_4[] = {&vspeed_label.base, nullptr};
gauge::NeedleElement speed_bug_4 = make_bug(after_bug_4, speed_bug_value<4>);
gauge::Element* const after_bug_3[] = {&speed_bug_4.base, nullptr};
gauge::NeedleElement speed_bug_3 = make_bug(after_bug_3, speed_bug_value<3>);
gauge::Element* const after_bug_2[] = {&speed_bug_3.base, nullptr};
gauge::NeedleElement speed_bug_2 = make_bug(after_bug_2, speed_bug_value<2>);
gauge::Element* const after_bug_1[] = {&speed_bug_2.base, nullptr};
gauge::NeedleElement speed_bug_1 = make_bug(after_bug_1, speed_bug_value<1>);
gauge::Element* const after_bug_0[] = {&speed_bug_1.base, nullptr};
gauge::NeedleElement speed_bug_0 = make_bug(after_bug_0, speed_bug_value<0>);
gauge::Element* const after_airspeed_pointer[] = {&speed_bug_0.base, nullptr};
gauge::NeedleElement airspeed_pointer = {
    {gauge::ElementKind::Needle, kT, kCx, kCy, after_airspeed_pointer, airspeed_pointer_value, 0.0},
    kBitmapAirspeedPointer,
    4,
    104,
    kAirspeedScale,
    kScaleSize};
gauge::Element* const after_second_pointer[] = {&airspeed_pointer.base, nullptr};
gauge::NeedleElement second_pointer = {
    {gauge::ElementKind::Needle, kT, kCx, kCy, after_second_pointer, second_pointer_value, 0.0},
    kBitmapSecondPointer,
    1,
    96,
    kAirspeedScale,
    kScaleSize};
gauge::Element* const after_speed_bug_flag[] = {&second_pointer.base, nullptr};
gauge::StaticImageElement speed_bug_flag = {
    {gauge::ElementKind::StaticImage, kT, 62, 196, after_speed_bug_flag, nullptr, 0.0}, kBitmapSpeedBugFlag};
gauge::Element* const after_power_flag[] = {&speed_bug_flag.base, nullptr};
gauge::StaticImageElement power_flag = {
    {gauge::ElementKind::StaticImage, kT, 214, 150, after_power_flag, nullptr, 0.0}, kBitmapAsiPowerFlag};
gauge::Element* const after_manual_flag[] = {&power_flag.base, nullptr};
gauge::StaticImageElement manual_index_flag = {
    {gauge::ElementKind::StaticImage, kT, 62, 150, after_manual_flag, nullptr, 0.0}, kBitmapManualIndexFlag};
gauge::Element* const after_mach_shutter[] = {&manual_index_flag.base, nullptr};
// Follows both Mach drums in the chain and sits over their position, so it covers the digits while
// shown.
gauge::StaticImageElement mach_shutter = {
    {gauge::ElementKind::StaticImage, 0, kMachX - 8, kMachY - 2, after_mach_shutter, nullptr, 0.0},
    kBitmapMachShutter};
gauge::Element* const after_mach_tenths[] = {&mach_shutter.base, nullptr};
gauge::MovingImageElement mach_tenths = make_strip(kMachX, kMachY, kIasDigitWidth, kIasDigitHeight,
                                                   after_mach_tenths, mach_drum_value<kMachTenths>);
gauge::Element* const after_mach_hundredths[] = {&mach_tenths.base, nullptr};
gauge::MovingImageElement mach_hundredths =
    make_strip(kMachX + kIasDigitWidth, kMachY, kIasDigitWidth, kIasDigitHeight, after_mach_hundredths,
               mach_drum_value<kMachHundredths>);
gauge::Element* const after_index_bug[] = {&mach_hundredths.base, nullptr};
gauge::NeedleElement index_bug = {
    {gauge::ElementKind::Needle, kT, kCx, kCy, after_index_bug, index_bug_element, 0.0},
    kBitmapIndexBug,
    8,
    110,
    kAirspeedScale,
    kScaleSize};
gauge::Element* const after_ias_hundreds[] = {&index_bug.base, nullptr};
gauge::MovingImageElement ias_hundreds = make_strip(kIasX, kIasY, kIasDigitWidth, kIasDigitHeight,
                                                    after_ias_hundreds, ias_drum_value<kIasHundreds>);
gauge::Element* const after_ias_tens[] = {&ias_hundreds.base, nullptr};
gauge::MovingImageElement ias_tens = make_strip(kIasX + kIasDigitWidth, kIasY, kIasDigitWidth,
                                                kIasDigitHeight, after_ias_tens, ias_drum_value<kIasTens>);
gauge::Element* const after_ias_units[] = {&ias_tens.base, nullptr};
gauge::MovingImageElement ias_units = make_strip(kIasX + 2 * kIasDigitWidth, kIasY, kIasDigitWidth,
                                                 kIasDigitHeight, after_ias_units, ias_drum_value<kIasUnits>);
gauge::Element* const after_asi_dial[] = {&ias_units.base, nullptr};
gauge::StaticImageElement asi_dial = {
    {gauge::ElementKind::StaticImage, 0, 0, 0, after_asi_dial, nullptr, 0.0}, kBitmapAsiDial};

constexpr uint32_t kKnob = gauge::kMouseLeftSingle | gauge::kMouseRepeat;
constexpr gauge::MouseRect bug_knob(int32_t x, int32_t y, bool raise, gauge::MouseCallback cb) {
    return {gauge::MouseRectType::ChildFunc,
            x,
            y,
            20,
            20,
            raise ? gauge::kCursorUpArrow : gauge::kCursorDownArrow,
            nullptr,
            kKnob,
            cb,
            0};
}
// The order is that of AsiMouseIndex, with the down area before the up area for each bug. The
// areas do not overlap, so a click belongs to one of them at most.
const gauge::MouseRect kAsiMouse[] = {
    {gauge::MouseRectType::ChildFunc, 0, 274, 24, 52, gauge::kCursorDownArrow, nullptr, kKnob,
     index_decrease_click, 0},
    {gauge::MouseRectType::ChildFunc, 24, 274, 17, 52, gauge::kCursorHand, nullptr,
     gauge::kMouseLeftSingle | gauge::kMouseRightSingle, pdcs_toggle_click, 0},
    {gauge::MouseRectType::ChildFunc, 41, 274, 24, 52, gauge::kCursorUpArrow, nullptr, kKnob,
     index_increase_click, 0},
    {gauge::MouseRectType::ChildFunc, 76, 63, 185, 200, gauge::kCursorHand, nullptr, gauge::kMouseLeftSingle,
     vspeed_card_click, 0},
    bug_knob(280, 80, false, bug_knob_click<0, -1>),
    bug_knob(300, 80, true, bug_knob_click<0, +1>),
    bug_knob(135, 300, false, bug_knob_click<1, -1>),
    bug_knob(155, 300, true, bug_knob_click<1, +1>),
    bug_knob(1, 180, false, bug_knob_click<2, -1>),
    bug_knob(21, 180, true, bug_knob_click<2, +1>),
    bug_knob(20, 45, false, bug_knob_click<3, -1>),
    bug_knob(40, 45, true, bug_knob_click<3, +1>),
    bug_knob(90, 10, false, bug_knob_click<4, -1>),
    bug_knob(110, 10, true, bug_knob_click<4, +1>),
    {gauge::MouseRectType::End, 0, 0, 0, 0, gauge::kCursorNone, nullptr, 0, nullptr, 0},
};
// The extra entry is the End mark that closes the list; adding an area without raising
// kAsiMouseCount stops the build.
static_assert(sizeof(kAsiMouse) / sizeof(kAsiMouse[0]) == kAsiMouseCount + 1);

}  // namespace

gauge::GaugeHeader asi_gauge = {
    gauge::kGaugeHeaderVersion,
    "asi",
    &asi_dial.base,
    kAsiMouse,
    asi_gauge_callback,
    kAsiWidth,
    kAsiHeight,
    nullptr,
    nullptr,
};

}  // namespace jet

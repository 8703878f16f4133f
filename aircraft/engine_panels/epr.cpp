// The engine pressure ratio indicators of both engines: one set of routines over a row per engine.
#include "aircraft/engine_panels/epr.h"

#include <algorithm>
#include <cstdlib>

#include "aircraft/core/engines.h"
#include "aircraft/core/host_link.h"
#include "aircraft/engine_panels/lamps.h"
#include "aircraft/engine_panels/needles.h"

namespace jet {

// Pre-draw fills the display and readout digits, the knob and toggle edit the bug and its angle,
// and the element callbacks only read. The bug digits start at zero, so update_reference_drums has
// to run before they are first shown.
EprGaugeState epr_gauges;

// Rows are filled by position, so their order must follow EprSide. The last three numbers index
// the PDCS words as saved, target, drive: 56, 57, 58 for the first engine and 59, 60, 61 for the
// second.
const EprSide kEprSides[kEprEngines] = {
    {"epr_1",
     &ElectricalState::instrument_bus_1_volts,
     HostVar::kEngine1Reverser,
     HostVar::kEngine1N1Percent,
     {HostVar::kEngine1Reverser, HostVar::kEngine1EprInput, HostVar::kEngine1Thrust,
      HostVar::kKollsmanSixteenthsHpa, HostVar::kOnGround, HostVar::kAltitudeMetres},
     &EngineState::engine_1_starting,
     &EngineState::engine_1_start_n1,
     &EngineState::epr_1_actual,
     56,
     57,
     58},
    {"epr_2",
     &ElectricalState::instrument_bus_2_volts,
     HostVar::kEngine2Reverser,
     HostVar::kEngine2N1Percent,
     {HostVar::kEngine2Reverser, HostVar::kEngine2EprInput, HostVar::kEngine2Thrust,
      HostVar::kKollsmanSixteenthsHpa, HostVar::kOnGround, HostVar::kAltitudeMetres},
     &EngineState::engine_2_starting,
     &EngineState::engine_2_start_n1,
     &EngineState::epr_2_actual,
     59,
     60,
     61},
};

namespace {

constexpr double kReverserDeployed = 0.000001;
constexpr double kReverserN1Base = 33.0;  // percent N1 at which the reverser EPR starts to rise
constexpr double kReverserEprPerN1 = 0.024;
constexpr double kReverserEprTop = 3.0;
constexpr int kPdcsClimbEngaged = 68;
constexpr int kPdcsEngineOutEngaged = 73;
constexpr int kPdcsStandbySeen = 51;
constexpr int32_t kReferenceFlagSplit = 15;  // EPR x 100 between the bug and its target
constexpr double kReadoutFull = 999.0;       // from EPR 9.99 on every drum shows 9
// Each factor sits slightly above its power of ten, so a product meant to land on a digit does not
// fall just short of it: 214 x 0.1000001 is 21.4000214, not 21.3999.
constexpr double kOnesFactor = 0.0010001;
constexpr double kTenthsFactor = 0.0100001;
constexpr double kHundredthsFactor = 0.1000001;
// The reference bug's digits over its whole range.
const WholePlaceDigits<kEprReferenceCeiling + 1> kReferenceHundredths{kHundredthsFactor};
// The size of ceiling + 1 covers the values 0 through 280, so raising the ceiling enlarges these
// tables with it.
const WholePlaceDigits<kEprReferenceCeiling + 1> kReferenceTenths{kTenthsFactor};
const WholePlaceDigits<kEprReferenceCeiling + 1> kReferenceOnes{kOnesFactor};

// Fine and coarse steps turn the knob at the same rate, 3 degrees per unit. Both are multiples of
// 3, which step_knob_down relies on.
constexpr int32_t kKnobFineSteps = 3;     // degrees per unit
constexpr int32_t kKnobCoarseSteps = 30;  // degrees per ten units
constexpr int32_t kReferenceCoarse = 10;

// Returns a reference, so assigning through words() changes the shared PDCS state itself.
std::array<int32_t, kPdcsWords>& words() {
    return pdcs.pdcs_state;
}

bool instrument_bus_live(const EprSide& side) {
    return electrical.*side.power != 0;
}

// The start model's EPR for the start N1, the same curve the engine pass uses on the host's value.
void step_knob_up(uint16_t& angle, int32_t degrees, int32_t wrap_from) {
    // Testing before adding keeps the angle below 360. Fine steps go 354, 357, 0. A coarse wrap
    // drops the remainder: 309 goes to 339, and the next step gives 0, not 9.
    angle = static_cast<uint16_t>(angle >= wrap_from ? 0 : angle + degrees);
}

void step_knob_down(uint16_t& angle, int32_t degrees, int32_t wrap_below, int32_t wrap_to) {
    // The angle must stay a multiple of 3: a fine step wraps only from 0, and 1 or 2 would go
    // negative and become a huge uint16_t. The start at 69, the steps of 3 and 30 and the wrap
    // values 0, 330 and 357 all keep to this.
    angle = static_cast<uint16_t>(angle < wrap_below ? wrap_to : angle - degrees);
}

}  // namespace

// This one word decides whether the knob works, which value the marker takes, whether the manual
// flag shows and whether pre-draw moves the bug.
bool epr_pdcs_drives(int engine) {
    return words()[kEprSides[engine].drive_word] != 0;
}

// While the PDCS drives, the marker follows the saved word, whereas the reference drums follow the
// bug as it slews to the target. In manual both use the bug.
int32_t epr_reference_marker(int engine) {
    const EprSide& side = kEprSides[engine];
    return epr_pdcs_drives(engine) ? words()[side.saved_word] : epr_gauges.epr_reference_bug[engine];
}

// The first matching case wins: dead bus, reverser, engine start, then the computed EPR with its
// PDCS limit. Reordering them changes the reading when two hold at once, such as a start on a dead
// bus.
double epr_shown(int engine) {
    const EprSide& side = kEprSides[engine];
    if (electrical.*side.power == 0) return 1.0;
    // The small threshold keeps a value of zero, or rounding noise around it, from counting as
    // deployed. The clamp then holds the result at 1.0 for N1 at or below 33 percent.
    if (host_value(side.reverser) > kReverserDeployed)
        return std::clamp(1.0 + (host_value(side.n1) - kReverserN1Base) * kReverserEprPerN1, 1.0,
                          kReverserEprTop);
    if (engines.*side.starting != 0) return epr_curve(engines.*side.start_n1);
    const double actual = engines.*side.actual;
    // The limit can only lower the reading. With a target word of 190, an actual 2.05 shows as
    // 1.90, while 1.70 stays 1.70. Either engaged word is enough, but the limit flag must be set
    // too.
    if (pdcs.pdcs_epr_limit_active != 0 &&
        (words()[kPdcsClimbEngaged] != 0 || words()[kPdcsEngineOutEngaged] != 0))
        return std::min(words()[side.target_word] / 100.0, actual);
    return actual;
}

// Works from the lowest drum up, because each higher drum takes the one below it for its carry.
// For 214.6 the whole digits are 1 for tenths (0.146 x 10, truncated) and 2 for ones.
EprDrums epr_readout_drums(double display) {
    // Holds all three drums at 9 so that the readout cannot roll over to 0.00 at EPR 10.
    if (display >= kReadoutFull) return {9.0, 9.0, 9.0};
    const double hundredths = lowest_drum(display);
    const double tenths = drum_with_carry(std::trunc(fraction(display / 100.0) * 10.0), hundredths);
    const double ones = drum_with_carry(std::trunc(display / 100.0), tenths);
    return {ones, tenths, hundredths};
}

// Nothing recomputes these drums in manual, so code that changes the bug must call this
// afterwards, as the knob, the toggle and the slew do.
void update_reference_drums(int engine) {
    const int32_t v = epr_gauges.epr_reference_bug[engine];
    double* drums = epr_gauges.epr_bug_digits[engine];
    drums[kEprHundredths] = kReferenceHundredths(v);
    drums[kEprTenths] = kReferenceTenths(v);
    drums[kEprOnes] = kReferenceOnes(v);
}

// A left click moves the reference by 1 and a right click by 10, within 100..280. The knob picture
// turns only when a full step is taken.
void epr_reference_step(int engine, bool up, uint32_t event) {
    const bool fine = event == gauge::kMouseLeftSingle;
    if (!fine && event != gauge::kMouseRightSingle) return;
    // The knob is out of the loop while the PDCS sets the reference.
    if (epr_pdcs_drives(engine)) return;
    int32_t& value = epr_gauges.epr_reference_bug[engine];
    uint16_t& angle = epr_gauges.epr_knob_angle[engine];
    if (up && fine) {
        if (value >= kEprReferenceCeiling) {
            value = kEprReferenceCeiling;
        } else {
            value += 1;
            step_knob_up(angle, kKnobFineSteps, 357);
        }
    } else if (up) {
        // A coarse step needs room for all ten units: 270 goes to 280 and turns the knob, while
        // 275 is set to 280 and leaves the knob where it is.
        if (value > kEprReferenceCeiling - kReferenceCoarse) {
            value = kEprReferenceCeiling;
        } else {
            value += kReferenceCoarse;
            step_knob_up(angle, kKnobCoarseSteps, 330);
        }
    } else if (fine) {
        if (value <= kEprReferenceFloor) {
            value = kEprReferenceFloor;
        } else {
            value -= 1;
            step_knob_down(angle, kKnobFineSteps, 1, 357);
        }
    } else {
        // Mirrors the upper end: 110 steps to 100 with the knob turning, while 105 is set to 100
        // without it.
        if (value < kEprReferenceFloor + kReferenceCoarse) {
            value = kEprReferenceFloor;
        } else {
            value -= kReferenceCoarse;
            step_knob_down(angle, kKnobCoarseSteps, 30, 330);
        }
    }
    update_reference_drums(engine);
}

// Handing over saves the manual reference, and taking back restores it. With the bug at 214 and a
// target of 190, the bug slews toward 190 while the saved word keeps 214, and the next toggle puts
// the bug back at 214 if that word is unchanged.
void epr_reference_toggle(int engine, uint32_t event) {
    if (event != gauge::kMouseLeftSingle && event != gauge::kMouseRightSingle) return;
    const EprSide& side = kEprSides[engine];
    if (epr_pdcs_drives(engine)) {
        words()[side.drive_word] = 0;
        epr_gauges.epr_reference_bug[engine] = words()[side.saved_word];
    } else {
        words()[side.drive_word] = 1;
        words()[side.saved_word] = epr_gauges.epr_reference_bug[engine];
    }
    // Taking back can move the bug by many units at once, and in manual pre-draw leaves these
    // drums alone, so they are refreshed here.
    update_reference_drums(engine);
}

// A newer click overwrites the request still stored; requests are not counted or queued.
void epr_throttle_nudge(uint8_t request, uint32_t event) {
    if (event == gauge::kMouseLeftSingle) throttle_nudge.throttle_nudge_request = request;
}

namespace {

// The readout drums depend on the shown EPR alone: an unchanged value keeps its drums.
KeptReadout<EprDrums> readout_kept[kEprEngines];

}  // namespace

void epr_pre_draw(int engine, gauge::Element* first) {
    const EprSide& side = kEprSides[engine];
    // Must come before epr_shown, which reads host values without refreshing them.
    refresh_host_values(side.refreshed);

    epr_gauges.epr_display[engine] = epr_shown(engine) * 100.0;
    // Each engine keeps its own cache entry. Sharing one would let the two gauges displace each
    // other's value on every draw.
    const EprDrums drums = readout_kept[engine].of(epr_gauges.epr_display[engine], epr_readout_drums);
    epr_gauges.epr_digits[engine][kEprOnes] = drums.ones;
    epr_gauges.epr_digits[engine][kEprTenths] = drums.tenths;
    epr_gauges.epr_digits[engine][kEprHundredths] = drums.hundredths;

    const bool powered = instrument_bus_live(side);
    const bool driven = epr_pdcs_drives(engine);
    // The flags are found by their number along the chain from first, so the numbers in EprElement
    // must match the order built in EprTables.
    show_element_when(first, kEprOffFlag, !powered);
    show_element_when(first, kEprManualFlag, !driven);
    const int32_t apart = std::abs(words()[side.saved_word] - words()[side.target_word]);
    // The comparison counts only while the PDCS drives and word 51 is zero. A saved 214 against a
    // target of 200 is 14 apart and agrees; against 199 it is 15 apart and the flag shows.
    const bool reference_agrees = words()[kPdcsStandbySeen] != 0 || !driven || apart < kReferenceFlagSplit;
    // A dead bus shows this flag too, whatever the reference words hold.
    show_element_when(first, kEprReferenceFlag, !(powered && reference_agrees));

    // In manual the bug belongs to the knob, so it is slewed and its drums recomputed only while
    // driven. The step of 1 applies per pre-draw, so the drums' speed depends on the draw rate.
    if (driven) {
        int32_t& value = epr_gauges.epr_reference_bug[engine];
        value = slew_toward(value, words()[side.target_word], 1);
        update_reference_drums(engine);
    }
}

namespace {

// Value callbacks and the gauge callback of each engine's gauge.
template <int Engine>
struct EprCallbacks {
    // The callback signatures carry no engine number, so the template argument supplies the row,
    // and each gauge gets its own set of functions.
    static double bug_hundredths(gauge::Element*) {
        return epr_gauges.epr_bug_digits[Engine][kEprHundredths];
    }
    static double bug_tenths(gauge::Element*) { return epr_gauges.epr_bug_digits[Engine][kEprTenths]; }
    static double bug_ones(gauge::Element*) { return epr_gauges.epr_bug_digits[Engine][kEprOnes]; }
    static double hundredths(gauge::Element*) { return epr_gauges.epr_digits[Engine][kEprHundredths]; }
    static double tenths(gauge::Element*) { return epr_gauges.epr_digits[Engine][kEprTenths]; }
    static double ones(gauge::Element*) { return epr_gauges.epr_digits[Engine][kEprOnes]; }
    // Returns EPR x 100, the unit of the scale table, as the needle callback does.
    static double reference(gauge::Element*) { return epr_reference_marker(Engine); }
    static double needle(gauge::Element*) { return epr_gauges.epr_display[Engine]; }
    static double knob(gauge::Element*) { return epr_gauges.epr_knob_angle[Engine]; }

    static int32_t reference_down(const gauge::PixPoint*, uint32_t event) {
        epr_reference_step(Engine, false, event);
        return 0;
    }
    static int32_t reference_up(const gauge::PixPoint*, uint32_t event) {
        epr_reference_step(Engine, true, event);
        return 0;
    }
    static int32_t toggle(const gauge::PixPoint*, uint32_t event) {
        epr_reference_toggle(Engine, event);
        return 0;
    }

    static void gauge_callback(gauge::GaugeHeader* header, int32_t service, uintptr_t) {
        switch (service) {
            case gauge::kPreInstall:
                // Gives the reference drums their digits for the starting 214. Without it a gauge
                // in manual would read zeros until the first knob or toggle click.
                update_reference_drums(Engine);
                break;
            case gauge::kPreDraw:
                epr_pre_draw(Engine, header->elements);
                break;
            default:
                break;
        }
    }
};

int32_t nudge_advance(const gauge::PixPoint*, uint32_t event) {
    epr_throttle_nudge(kNudgeAdvance, event);
    return 0;
}

int32_t nudge_retard(const gauge::PixPoint*, uint32_t event) {
    epr_throttle_nudge(kNudgeRetard, event);
    return 0;
}

// Where the EPR needle points on the dial picture; the reference marker uses the same points from
// 1.00 up.
constexpr gauge::NeedlePoint kEprScale[] = {
    {90, 132, 130}, {100, 115, 150}, {120, 83, 158}, {140, 50, 152}, {160, 23, 134}, {180, 7, 107},
    {200, 1, 77},   {220, 10, 47},   {240, 28, 22},  {260, 54, 6},   {280, 81, 3},
};
constexpr uint32_t kEprScalePoints = sizeof kEprScale / sizeof kEprScale[0];
// Skips the point for 90, because the reference never goes below 100 by the knob. The start and
// the count below must change together, or the scale would run past the end of the table.
constexpr const gauge::NeedlePoint* kReferenceScale = &kEprScale[1];
constexpr uint32_t kReferenceScalePoints = kEprScalePoints - 1;

constexpr int32_t kPivotX = 80;
constexpr int32_t kPivotY = 80;
constexpr int32_t kKnobX = 159;
constexpr int32_t kKnobY = 173;
constexpr int32_t kDrumWidth = 11;
constexpr int32_t kDrumHeight = 15;
// Tied to the drum height so that one digit fills the window exactly.
constexpr int32_t kDigitTravel = kDrumHeight;  // pixels per digit on a strip
constexpr int32_t kReadoutX = 49;              // the EPR readout, ones drum first
constexpr int32_t kReadoutY = 100;
constexpr int32_t kBugReadoutX = 140;  // the reference readout
constexpr int32_t kBugReadoutY = 30;

constexpr uint32_t kDrumFlags = 0;
constexpr uint32_t kNeedleFlags = gauge::kImageTransparent;
constexpr uint32_t kFlagFlags = 0;

// Builds one digit strip. The order of from and to gives the strip's direction, since the readout
// strips run down to 0 and the reference strips run up from 0.
constexpr gauge::MovingImageElement drum(int32_t x, int32_t y, gauge::ElementCallback callback,
                                         uint32_t bitmap, double from, double to,
                                         gauge::Element* const* next) {
    // The absolute span keeps the travel positive either way: 9 to 0 gives 9 x 15 = 135 pixels,
    // and 10 to 0 gives 150.
    const int32_t digits = static_cast<int32_t>(to > from ? to - from : from - to);
    return {{gauge::ElementKind::MovingImage, kDrumFlags, x, y, next, callback, 0.0},
            bitmap,
            gauge::Axis::Vertical,
            kDrumWidth,
            kDrumHeight,
            from,
            to,
            digits * kDigitTravel};
}

// Elements are declared from the last in the chain to the first, because each next list takes the
// address of an element that must already be declared. Read upward from dial, the chain gives the
// EprElement numbers 0 to 12, so an element added or moved here needs the same change there.
template <int Engine>
struct EprTables {
    using C = EprCallbacks<Engine>;
    // Has no scale table, since its value is already an angle in degrees.
    static inline gauge::NeedleElement knob = {
        {gauge::ElementKind::Needle, kNeedleFlags, kKnobX, kKnobY, nullptr, C::knob, 0.0},
        kEprKnobBitmap,
        4,
        18,
        nullptr,
        0};
    // The null entry ends the list; each list here holds a single child.
    static inline gauge::Element* const after_needle[] = {&knob.base, nullptr};
    static inline gauge::NeedleElement needle = {
        {gauge::ElementKind::Needle, kNeedleFlags, kPivotX, kPivotY, after_needle, C::needle, 0.0},
        kEprNeedleBitmap,
        3,
        70,
        kEprScale,
        kEprScalePoints};
    static inline gauge::Element* const after_reference_flag[] = {&needle.base, nullptr};
    static inline gauge::StaticImageElement reference_flag = {
        {gauge::ElementKind::StaticImage, kFlagFlags, kBugReadoutX - 2, kBugReadoutY - 2,
         after_reference_flag, nullptr, 0.0},
        kEprReferenceFlagBitmap};
    static inline gauge::Element* const after_manual_flag[] = {&reference_flag.base, nullptr};
    static inline gauge::StaticImageElement manual_flag = {
        {gauge::ElementKind::StaticImage, kFlagFlags, kBugReadoutX + 12, kBugReadoutY + 20, after_manual_flag,
         nullptr, 0.0},
        kEprManualFlagBitmap};
    static inline gauge::Element* const after_off_flag[] = {&manual_flag.base, nullptr};
    static inline gauge::StaticImageElement off_flag = {
        {gauge::ElementKind::StaticImage, kFlagFlags, kReadoutX - 3, kReadoutY - 2, after_off_flag, nullptr,
         0.0},
        kEprOffFlagBitmap};
    static inline gauge::Element* const after_reference[] = {&off_flag.base, nullptr};
    static inline gauge::NeedleElement reference = {
        {gauge::ElementKind::Needle, kNeedleFlags, kPivotX, kPivotY, after_reference, C::reference, 0.0},
        kEprReferenceNeedleBitmap,
        3,
        78,
        kReferenceScale,
        kReferenceScalePoints};
    static inline gauge::Element* const after_ones[] = {&reference.base, nullptr};
    // Stops at 9 while tenths and hundredths run to 10: those two need the extra position to roll
    // from 9 into the next 0, but ones has no higher drum and is held at 9.
    static inline gauge::MovingImageElement ones =
        drum(kReadoutX, kReadoutY, C::ones, kEprOnesBitmap, 9, 0, after_ones);
    static inline gauge::Element* const after_tenths[] = {&ones.base, nullptr};
    // The extra 4 pixels leave a gap between ones and tenths, placing the drums at x 49, 64 and
    // 75.
    static inline gauge::MovingImageElement tenths =
        drum(kReadoutX + kDrumWidth + 4, kReadoutY, C::tenths, kEprTenthsBitmap, 10, 0, after_tenths);
    static inline gauge::Element* const after_hundredths[] = {&tenths.base, nullptr};
    static inline gauge::MovingImageElement hundredths =
        drum(kReadoutX + 2 * kDrumWidth + 4, kReadoutY, C::hundredths, kEprHundredthsBitmap, 10, 0,
             after_hundredths);
    static inline gauge::Element* const after_bug_ones[] = {&hundredths.base, nullptr};
    static inline gauge::MovingImageElement bug_ones =
        drum(kBugReadoutX, kBugReadoutY, C::bug_ones, kEprBugOnesBitmap, 0, 9, after_bug_ones);
    static inline gauge::Element* const after_bug_tenths[] = {&bug_ones.base, nullptr};
    static inline gauge::MovingImageElement bug_tenths =
        drum(kBugReadoutX + kDrumWidth + 4, kBugReadoutY, C::bug_tenths, kEprBugTenthsBitmap, 0, 9,
             after_bug_tenths);
    static inline gauge::Element* const after_bug_hundredths[] = {&bug_tenths.base, nullptr};
    static inline gauge::MovingImageElement bug_hundredths =
        drum(kBugReadoutX + 2 * kDrumWidth + 4, kBugReadoutY, C::bug_hundredths, kEprBugHundredthsBitmap, 0,
             10, after_bug_hundredths);
    static inline gauge::Element* const after_dial[] = {&bug_hundredths.base, nullptr};
    static inline gauge::StaticImageElement dial = {
        {gauge::ElementKind::StaticImage, 0, 0, 0, after_dial, nullptr, 0.0}, kEprDialBitmap};
};

// The knob areas repeat while held, but the toggle leaves repeat out, as a held button would
// otherwise keep switching the PDCS on and off.
constexpr uint32_t kKnobEvents = gauge::kMouseLeftSingle | gauge::kMouseRightSingle | gauge::kMouseRepeat;
constexpr uint32_t kToggleEvents = gauge::kMouseLeftSingle | gauge::kMouseRightSingle;
constexpr uint32_t kNudgeEvents = gauge::kMouseLeftSingle | gauge::kMouseRepeat;
// Pins the combined masks, so a changed mouse constant fails the build instead of altering which
// clicks reach the gauges.
static_assert(kKnobEvents == 0xA0200000 && kToggleEvents == 0xA0000000 && kNudgeEvents == 0x20200000);

// Three adjoining columns over the knob: down from x 137, toggle from 152, up from 166. Both
// gauges copy them first, which keeps the leading EprMouseRow numbers valid for each.
template <int Engine>
constexpr gauge::MouseRect reference_rows[] = {
    {gauge::MouseRectType::ChildFunc, 137, 151, 15, 42, gauge::kCursorDownArrow, nullptr, kKnobEvents,
     EprCallbacks<Engine>::reference_down, 0},
    {gauge::MouseRectType::ChildFunc, 152, 151, 14, 42, gauge::kCursorHand, nullptr, kToggleEvents,
     EprCallbacks<Engine>::toggle, 0},
    {gauge::MouseRectType::ChildFunc, 166, 153, 15, 42, gauge::kCursorUpArrow, nullptr, kKnobEvents,
     EprCallbacks<Engine>::reference_up, 0},
};

// Mouse tables carry no length, so each must finish with this row.
constexpr gauge::MouseRect kEnd = {gauge::MouseRectType::End, 0,       0, 0,       0,
                                   gauge::kCursorNone,        nullptr, 0, nullptr, 0};

// Only this gauge has the two nudge areas, stacked at its left edge. Their callbacks take no
// engine number, as the nudge request is a single shared value.
const gauge::MouseRect kEpr1Mouse[] = {
    reference_rows<0>[0],
    reference_rows<0>[1],
    reference_rows<0>[2],
    {
        gauge::MouseRectType::ChildFunc, 1, 125, 20, 30, gauge::kCursorUpArrow, nullptr, kNudgeEvents,
            nudge_advance, 0
    },
    {
        gauge::MouseRectType::ChildFunc, 1, 155, 20, 30, gauge::kCursorDownArrow, nullptr, kNudgeEvents,
            nudge_retard, 0
    },
    kEnd,
};

const gauge::MouseRect kEpr2Mouse[] = {
    reference_rows<1>[0],
    reference_rows<1>[1],
    reference_rows<1>[2],
    kEnd,
};

}  // namespace

// The dial is the root of the element chain, and pre-draw receives it back through
// header->elements. The table and callback arguments must name the same engine index, or the gauge
// would draw one engine and adjust the other.
gauge::GaugeHeader epr_1_gauge = {
    gauge::kGaugeHeaderVersion,
    "epr_1",
    &EprTables<0>::dial.base,
    kEpr1Mouse,
    EprCallbacks<0>::gauge_callback,
    kEprWidth,
    kEprHeight,
    nullptr,
    nullptr,
};

gauge::GaugeHeader epr_2_gauge = {
    gauge::kGaugeHeaderVersion,
    "epr_2",
    &EprTables<1>::dial.base,
    kEpr2Mouse,
    EprCallbacks<1>::gauge_callback,
    kEprWidth,
    kEprHeight,
    nullptr,
    nullptr,
};

}  // namespace jet

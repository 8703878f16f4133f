// The ADEU gauges: one design bound to units 1 and 2 at compile time. No callback runs under the
// guard. The card list, the reading and the card errors are the core's; the gauge selects,
// starts, clears and shows.
#include "ins/panels/adeu_gauge.h"

#include <cstring>

#include "ins/computer/cards.h"
#include "ins/computer/unit.h"
#include "ins/panels/display_text.h"
#include "platform/platform.h"

namespace {

constexpr double kPoweredMinVolts = 6.0;
constexpr int32_t kPowerOn = 1;
// The icon callbacks return an image index: 0.0 is the single image each light has, and this
// negative value shows none.
constexpr double kNoImage = -1.0;

// Draw counters of the file-name strings, by gauge.
struct AdeuGaugeState {
    // One counter per unit's gauge. The name callback returns it raised by one at every call, so
    // the host sees a new value each time.
    int64_t NameDrawCount[2] = {};
};
AdeuGaugeState adeu_gauges;

template <int Unit>
InsUnit& AdeuUnit() {
    static_assert(Unit == 1 || Unit == 2);
    return ins_state.Units[Unit - 1];
}

// AC power alone is enough. Without it the battery must hold at least 6.0 V, so 5.9 V counts as
// unpowered and 6.0 V as powered.
bool Powered(const InsUnit& unit) {
    return unit.AcPower || unit.BatteryVolts >= kPoweredMinVolts;
}

// A different test from Powered, which the two lights use: the name, the file steps and the READ
// start need PowerState at exactly 1, so a failed unit (-1) is refused even with AC power present.
bool Operating(const InsUnit& unit) {
    return unit.PowerState == kPowerOn && unit.UnitActive;
}

// Both clocks are widened to signed 64 bits before subtracting, so a clock set back gives a small
// negative number, not a huge unsigned one. With now 100 and then 105 the result is -5, which the
// callers take as inside the activity window.
int64_t SecondsSince(uint32_t now, uint32_t then) {
    return static_cast<int64_t>(now) - static_cast<int64_t>(then);
}

// ---------------------------------------------------------------- element callbacks

template <int Unit>
double AdeuErrorIconCb(gauge::Element*) {
    const InsUnit& unit = AdeuUnit<Unit>();
    return unit.UnitActive && Powered(unit) && unit.CardError ? 0.0 : kNoImage;
}

template <int Unit>
double AdeuReadIconCb(gauge::Element*) {
    const InsUnit& unit = AdeuUnit<Unit>();
    return unit.UnitActive && Powered(unit) && unit.CardReading ? 0.0 : kNoImage;
}

// Copies at most the smaller of the element's own size and kAdeuNameMaxChars: a 40-character name
// in an element of 25 is cut to its first 25. Without a host buffer nothing is written.
void PutName(gauge::StringElement& s, const char* text, size_t length) {
    if (s.text == nullptr) return;
    const size_t limit = s.max_chars < kAdeuNameMaxChars ? s.max_chars : kAdeuNameMaxChars;
    const size_t shown = length < limit ? length : limit;
    FitText(s.text, s.max_chars, text, shown);
}

// The order of the cases matters. A unit that is not operating is blanked first, whatever its
// activity time; then a zero time is replaced by the current one; only then is the age of the last
// activity tested.
void DrawName(gauge::StringElement& s, InsUnit& unit) {
    const uint32_t now = plat::wall_time();
    if (!Operating(unit)) {
        PutName(s, "", 0);
    } else if (unit.CardActivityTime == 0) {
        // The first draw of a lit unit opens the window; the text stays as it was.
        unit.CardActivityTime = now;
    } else if (SecondsSince(now, unit.CardActivityTime) >= kAdeuActivitySeconds && !unit.CardReading &&
               !unit.CardError) {
        // The name goes blank once 15 seconds have passed without activity. A running read or a
        // standing card error keeps it on view however old the last activity is.
        PutName(s, "", 0);
    } else {
        // The length search is bounded by the array, so a name that fills all 260 bytes without a
        // terminator is not read past its end.
        PutName(s, unit.CardFileName, strnlen(unit.CardFileName, sizeof unit.CardFileName));
    }
}

template <int Unit>
double AdeuFileStringCb(gauge::Element* e) {
    // The cast relies on this callback being bound only to the `name` element, whose base is the
    // first member of a StringElement.
    DrawName(*reinterpret_cast<gauge::StringElement*>(e), AdeuUnit<Unit>());
    return static_cast<double>(++adeu_gauges.NameDrawCount[Unit - 1]);
}

// ---------------------------------------------------------------- mouse callbacks

// A step within the window changes the file; the first one after it wakes the name only.
void Step(InsUnit& unit, uint32_t event, bool next_area) {
    // A refused step returns before the activity time is touched, so clicks during a read or an
    // error do not prolong the name's window.
    if (unit.CardReading || unit.CardError || !Operating(unit)) return;
    const uint32_t now = plat::wall_time();
    // With the last activity at second 100, a wheel step at 114 changes the file, while one at 115
    // falls through and only restarts the window.
    if (SecondsSince(now, unit.CardActivityTime) < kAdeuActivitySeconds) {
        // Events are compared whole, not bit by bit, so a combination of bits selects nothing. The
        // wheel's direction decides the step over either area; only a left click looks at
        // next_area.
        if (event == gauge::kMouseWheelDown) {
            CardSelectNext(unit);
        } else if (event == gauge::kMouseWheelUp) {
            CardSelectPrev(unit);
        } else if (event == gauge::kMouseLeftSingle) {
            if (next_area) {
                CardSelectNext(unit);
            } else {
                CardSelectPrev(unit);
            }
        }
    }
    // This is written after the window test. Written before it, the age would be zero at every
    // event and the waking step would change the file too.
    unit.CardActivityTime = now;
}

template <int Unit>
int32_t AdeuPrevMcb(const gauge::PixPoint*, uint32_t event) {
    Step(AdeuUnit<Unit>(), event, false);
    return 0;
}

template <int Unit>
int32_t AdeuNextMcb(const gauge::PixPoint*, uint32_t event) {
    Step(AdeuUnit<Unit>(), event, true);
    return 0;
}

template <int Unit>
int32_t AdeuReadMcb(const gauge::PixPoint*, uint32_t) {
    InsUnit& unit = AdeuUnit<Unit>();
    // CardSelected must be exactly 1, and a second click during a read is ignored because
    // CardReading is already set.
    if (unit.CardReading || unit.CardError || !Operating(unit) || unit.CardSelected != 1) return 0;
    unit.CardActivityTime = plat::wall_time();
    unit.CardReading = 1;  // the reader opens the card at the next pre-update
    return 0;
}

template <int Unit>
int32_t AdeuClearErrorMcb(const gauge::PixPoint*, uint32_t) {
    InsUnit& unit = AdeuUnit<Unit>();
    // Clearing needs no power: an error can be cleared with the unit off.
    if (unit.CardReading || !unit.CardError) return 0;
    unit.CardActivityTime = plat::wall_time();
    CardClearError(unit);
    return 0;
}

// ---------------------------------------------------------------- gauge callback

template <int Unit>
void AdeuGcb(gauge::GaugeHeader*, int32_t service, uintptr_t) {
    // The pre-update drives this unit's card reader, which picks up the CardReading flag set by
    // the READ click. Other services are ignored.
    if (service == gauge::kPreUpdate) CardReaderStep(AdeuUnit<Unit>());
}

// ---------------------------------------------------------------- tables

constexpr uint32_t kBackgroundFlags = gauge::kImageTransparent | gauge::kImageErase;
constexpr uint32_t kLitFlags = gauge::kImageTransparent | gauge::kImageErase | gauge::kImageBright;
// This mask has to hold each event that Step tests for.
constexpr uint32_t kStepEvents = gauge::kMouseLeftSingle | gauge::kMouseWheelUp | gauge::kMouseWheelDown;
constexpr uint32_t kLeftClick = gauge::kMouseLeftSingle;
constexpr uint32_t kNameColour = 0x0000A0F0;      // RGB(240, 160, 0) as 0x00BBGGRR
constexpr uint32_t kNameBackColour = 0x0000DC00;  // RGB(0, 220, 0)
constexpr int32_t kNameFontWeight = 400;

// An Area carries only the tooltip and cursor; the Action that follows repeats the box and holds
// the events and callback. Each pair is closed by kAreaEnd.
constexpr gauge::MouseRect Area(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t cursor,
                                const char* tooltip) {
    return {gauge::MouseRectType::Parent, x, y, w, h, cursor, tooltip, 0, nullptr, 0};
}
constexpr gauge::MouseRect Action(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t cursor,
                                  uint32_t events, gauge::MouseCallback cb) {
    return {gauge::MouseRectType::ChildFunc, x, y, w, h, cursor, nullptr, events, cb, 0};
}
constexpr gauge::MouseRect kAreaEnd = {
    gauge::MouseRectType::ParentEnd, 0, 0, 0, 0, gauge::kCursorNone, nullptr, 0, nullptr, 0};

// The members are static per instantiation, so units 1 and 2 have separate elements and writing
// one gauge's name cannot touch the other's.
template <int Unit>
struct AdeuTables {
    static inline gauge::IconElement error = {
        {gauge::ElementKind::Icon, kLitFlags, 282, 70, nullptr, &AdeuErrorIconCb<Unit>, 0.0},
        kAdeuErrorBitmap,
        1,
    };
    static inline gauge::IconElement read = {
        {gauge::ElementKind::Icon, kLitFlags, 238, 70, nullptr, &AdeuReadIconCb<Unit>, 0.0},
        kAdeuReadBitmap,
        1,
    };
    static inline gauge::StringElement name = {
        {gauge::ElementKind::String, kLitFlags, 52, 2, nullptr, &AdeuFileStringCb<Unit>, 0.0},
        266,
        30,
        kAdeuNameMaxChars,
        "Arial",
        kNameFontWeight,
        gauge::kAlignLeft | gauge::kAlignTop,
        kNameColour,
        kNameBackColour,
        nullptr,
        nullptr,
    };
    // The order follows the kAdeuElement numbers after the background: error 1, read 2, name 3.
    // The null entry ends the list.
    static inline gauge::Element* const children[] = {&error.base, &read.base, &name.base, nullptr};
    static inline gauge::StaticImageElement background = {
        {gauge::ElementKind::StaticImage, kBackgroundFlags, 0, 0, children, nullptr, 0.0},
        kAdeuBackgroundBitmap,
    };
    // The two step areas meet without overlapping: the first starts at 54 and is 133 wide, so it
    // ends where the second begins, at 187.
    static inline const gauge::MouseRect mouse[] = {
        Area(54, 2, 133, 26, gauge::kCursorDownArrow, "Select PREVIOUS File"),
        Action(54, 2, 133, 26, gauge::kCursorDownArrow, kStepEvents, &AdeuPrevMcb<Unit>),
        kAreaEnd,
        Area(187, 2, 133, 26, gauge::kCursorUpArrow, "Select NEXT File"),
        Action(187, 2, 133, 26, gauge::kCursorUpArrow, kStepEvents, &AdeuNextMcb<Unit>),
        kAreaEnd,
        Area(42, 35, 31, 32, gauge::kCursorHand, "Read Selected File"),
        Action(42, 35, 31, 32, gauge::kCursorHand, kLeftClick, &AdeuReadMcb<Unit>),
        kAreaEnd,
        Area(283, 70, 39, 39, gauge::kCursorHand, "Clear ERROR"),
        Action(283, 70, 39, 39, gauge::kCursorHand, kLeftClick, &AdeuClearErrorMcb<Unit>),
        kAreaEnd,
        {gauge::MouseRectType::End, 0, 0, 0, 0, gauge::kCursorNone, nullptr, 0, nullptr, 0},
    };
};

template <int Unit>
constexpr gauge::GaugeHeader AdeuHeader(const char* gauge_name) {
    return {gauge::kGaugeHeaderVersion,
            gauge_name,
            &AdeuTables<Unit>::background.base,
            AdeuTables<Unit>::mouse,
            &AdeuGcb<Unit>,
            kAdeuWidth,
            kAdeuHeight,
            nullptr,
            nullptr};
}

}  // namespace

// The template argument selects the unit and the string names the gauge, so the two have to be
// kept in step.
gauge::GaugeHeader adeu1_gauge = AdeuHeader<1>("Adeu1");
gauge::GaugeHeader adeu2_gauge = AdeuHeader<2>("Adeu2");

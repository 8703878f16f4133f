// The CDU gauges: one design bound to gauge index 0..8 (units 1, 2, 3, three gauges each) at compile
// time. The callbacks only read the unit record for the displays and call the core for the controls;
// all but the ten stepping and mode callbacks run under the guard.
#include "ins/panels/cdu_gauge.h"

#include <cstring>

#include "ins/computer/controls.h"
#include "ins/computer/displays.h"
#include "ins/computer/key_front.h"
#include "ins/computer/keyboard.h"
#include "ins/computer/positions.h"
#include "ins/computer/shared_block.h"
#include "ins/panels/display_text.h"
#include "ins/panels/guarded_callbacks.h"
#include "platform/platform.h"

// What each gauge last drew lives here, by gauge and not by unit, because three CDUs can show the
// same unit record and each must notice changes for itself.
CduState cdu_state;

// Gives an index that can be used on ChangeCount at any time. A gauge that has no slot yet, or
// holds one outside 0..2, reads slot 0. CduRefresh does not use this fold, since it would then
// bump a counter the gauge does not own.
int CduSlotIndex(const CduGaugeState& gauge) {
    const int32_t slot = gauge.CduSlot;
    return slot >= 0 && slot < kCduSlots ? slot : 0;
}

namespace {

constexpr int32_t kPowerOn = 1;
constexpr int32_t kPowerFailed = -1;
constexpr double kWarnMinVolts = 6.0;
// These widths size the string elements and also set the padding width of the numeric text. The
// record's Text has room for 8 characters, so longer content is cut to its first 5 or 6.
constexpr int kLeftWidth = 5;
constexpr int kRightWidth = 6;
constexpr int kFromToWidth = 2;

// The bullet of the Windows code page the displays' fonts use.
constexpr char kBullet = '\x95';
// Previous-text contents that make the host redraw a blank text, and that leave it to the text.
constexpr char kBlankMarker[] = "0";
constexpr char kNoMarker[] = "";

constexpr char kDisplayFont[] = "Ruvo Gauge Font";
constexpr char kLetterFont[] = "Arial Black";
constexpr int32_t kFontWeight = 400;
constexpr uint32_t kTextColour = 0x0000A0F0;  // RGB(240, 160, 0) until the first lit draw
constexpr uint32_t kBackColour = 0x0000DC00;  // RGB(0, 220, 0)

// CduUnitId numbers units from 1 while Units starts at 0, hence the subtraction. Gauge index 4,
// for example, belongs to unit 2 and reads Units[1]. A wrong index is refused when the template is
// compiled, so no check is needed at run time.
template <int Cdu>
InsUnit& CduUnit() {
    static_assert(Cdu >= 0 && Cdu < kCduGaugeCount);
    return ins_state.Units[CduUnitId(Cdu) - 1];
}

template <int Cdu>
CduGaugeState& CduGauge() {
    static_assert(Cdu >= 0 && Cdu < kCduGaugeCount);
    return cdu_state.Gauges[Cdu];
}

// Lit means PowerState is exactly 1 and the unit is active; a failed unit (-1) is as dark as one
// that is off. The displays, the marks, the keypad and every light except WARNING depend on this
// test.
bool UnitLit(const InsUnit& unit) {
    return unit.PowerState == kPowerOn && unit.UnitActive != 0;
}

// A brightness restored from a file may hold anything; the table has five colours. One unsigned
// comparison passes every brightness the knob can set.
int32_t BrightnessIndex(const InsUnit& unit) {
    const int32_t b = unit.Brightness;
    // A negative brightness turns into a very large unsigned number in the cast, -1 becoming
    // 4294967295, so it fails the same comparison as a value that is too high.
    if (__builtin_expect(static_cast<uint32_t>(b) <= static_cast<uint32_t>(kMaxBrightness), 1)) return b;
    // Out-of-range values go to the nearest end: -3 gives 0 and 7 gives kMaxBrightness. Every
    // caller can therefore index a table of kMaxBrightness + 1 entries without a further check.
    return b < 0 ? 0 : kMaxBrightness;
}

uint32_t DisplayColour(const InsUnit& unit) {
    return ins_state.DisplayColours[BrightnessIndex(unit)];
}

// The host hands back a pointer to the element's base, and the cast recovers the whole element. It
// holds only for callbacks bound to StringElement tables, where base is the first member; an icon
// callback must not use it.
gauge::StringElement& AsString(gauge::Element* e) {
    return *reinterpret_cast<gauge::StringElement*>(e);
}

// Writes `text` into one of the host's buffers of the element, cut to the element's size.
void PutText(char* buffer, const gauge::StringElement& s, const char* text) {
    FitText(buffer, s.max_chars, text);
}

// The length of a record's text, which need not be terminated: a few characters, counted in place.
template <size_t N>
size_t RecordTextLength(const char (&text)[N]) {
    // The count stops at the array size when no terminator is found. The bound is tested before
    // the character is read, so a full 8-character text gives 8 with no read beyond it.
    size_t length = 0;
    while (length < N && text[length] != '\0') ++length;
    return length;
}

// Writes the previous-text marker: blank ("0") makes the host redraw a text left empty, none ("")
// leaves it to the text.
void PutMarker(gauge::StringElement& s, bool blank) {
    // One character of the marker text is copied for a blank and none otherwise, so a single call
    // covers both cases.
    FitText(s.save_text, s.max_chars, kBlankMarker, blank ? 1 : 0);
}

// An element without a host buffer counts as empty.
bool TextEmpty(const gauge::StringElement& s) {
    return s.text == nullptr || s.text[0] == '\0';
}

// ---------------------------------------------------------------- letters and dots

enum class Mark { UpperLetter, LowerLetter, UpperDot1, UpperDot2, LowerDot1, LowerDot2 };

// LetterSelector holds one value, so outside a lamp test the upper and lower letter of a display
// are never shown together; the value 0 shows neither. The dots are independent flags. The final
// return covers a value that matches no case.
bool MarkCondition(const DisplayRecord& display, Mark mark) {
    switch (mark) {
        case Mark::UpperLetter:
            return display.LetterSelector == 1;
        case Mark::LowerLetter:
            return display.LetterSelector == 2;
        case Mark::UpperDot1:
            return display.UDot1 != 0;
        case Mark::UpperDot2:
            return display.UDot2 != 0;
        case Mark::LowerDot1:
            return display.LDot1 != 0;
        case Mark::LowerDot2:
            return display.LDot2 != 0;
    }
    return false;
}

// A mark is one character or none, written straight into the host's buffer.
void PutMark(gauge::StringElement& s, char character) {
    if (s.text == nullptr) return;
    if (character == '\0' || s.max_chars == 0) {
        s.text[0] = '\0';
        return;
    }
    s.text[0] = character;
    s.text[1] = '\0';
}

void DrawMark(gauge::StringElement& s, const InsUnit& unit, const DisplayRecord& display, Mark mark,
              char character) {
    if (UnitLit(unit)) {
        s.text_color = DisplayColour(unit);
        // The conditional operator binds last, so this reads as: condition or lamp test, then the
        // character, otherwise none. In a lamp test both letters and all four dots of the display
        // are shown at once.
        PutMark(s, MarkCondition(display, mark) || unit.LampTest ? character : '\0');
    } else {
        // An unlit unit clears the mark but leaves the colour alone; the next lit draw sets it
        // again.
        PutMark(s, '\0');
    }
}

// Common body of the twelve mark callbacks. Unlike the numeric displays there is no change test:
// the mark is rewritten and its counter raised at every call, lit or not, which is cheap for one
// character and picks up lamp test, power and brightness changes without any counter from the
// core.
template <int Cdu, int Index, bool Right, Mark M>
double MarkCb(gauge::Element* e) {
    static_assert(Index >= 0 && Index < kCduMarkCount);
    return GuardedString(CduGauge<Cdu>().MarkCount[Index], [e](int64_t& count) {
        const InsUnit& unit = CduUnit<Cdu>();
        // The bullet stands for all four dots. The two lines below replace it for the letters, N
        // and S on the left display and E and W on the right. M and Right are template arguments,
        // so each instantiation has one fixed character.
        char character = kBullet;
        if (M == Mark::UpperLetter) character = Right ? 'E' : 'N';
        if (M == Mark::LowerLetter) character = Right ? 'W' : 'S';
        DrawMark(AsString(e), unit, Right ? unit.RightDisplay : unit.LeftDisplay, M, character);
        ++count;
    });
}

// These wrappers give each mark a callback that needs only the gauge index. Three arguments have
// to agree: the index picks the counter, the flag picks the left or right record and its letters,
// and the Mark picks the field tested. Two marks sharing an index would share one counter.
template <int Cdu>
double LDispUIconCb(gauge::Element* e) {
    return MarkCb<Cdu, kCduMarkLeftUpperLetter, false, Mark::UpperLetter>(e);
}
template <int Cdu>
double LDispLIconCb(gauge::Element* e) {
    return MarkCb<Cdu, kCduMarkLeftLowerLetter, false, Mark::LowerLetter>(e);
}
template <int Cdu>
double LDispUDot1Cb(gauge::Element* e) {
    return MarkCb<Cdu, kCduMarkLeftUpperDot1, false, Mark::UpperDot1>(e);
}
template <int Cdu>
double LDispUDot2Cb(gauge::Element* e) {
    return MarkCb<Cdu, kCduMarkLeftUpperDot2, false, Mark::UpperDot2>(e);
}
template <int Cdu>
double LDispLDot1Cb(gauge::Element* e) {
    return MarkCb<Cdu, kCduMarkLeftLowerDot1, false, Mark::LowerDot1>(e);
}
template <int Cdu>
double LDispLDot2Cb(gauge::Element* e) {
    return MarkCb<Cdu, kCduMarkLeftLowerDot2, false, Mark::LowerDot2>(e);
}
template <int Cdu>
double RDispUIconCb(gauge::Element* e) {
    return MarkCb<Cdu, kCduMarkRightUpperLetter, true, Mark::UpperLetter>(e);
}
template <int Cdu>
double RDispLIconCb(gauge::Element* e) {
    return MarkCb<Cdu, kCduMarkRightLowerLetter, true, Mark::LowerLetter>(e);
}
template <int Cdu>
double RDispUDot1Cb(gauge::Element* e) {
    return MarkCb<Cdu, kCduMarkRightUpperDot1, true, Mark::UpperDot1>(e);
}
template <int Cdu>
double RDispUDot2Cb(gauge::Element* e) {
    return MarkCb<Cdu, kCduMarkRightUpperDot2, true, Mark::UpperDot2>(e);
}
template <int Cdu>
double RDispLDot1Cb(gauge::Element* e) {
    return MarkCb<Cdu, kCduMarkRightLowerDot1, true, Mark::LowerDot1>(e);
}
template <int Cdu>
double RDispLDot2Cb(gauge::Element* e) {
    return MarkCb<Cdu, kCduMarkRightLowerDot2, true, Mark::LowerDot2>(e);
}

// ---------------------------------------------------------------- numeric displays

// An unlit display is written blank at every call, and the host sees a new value each time.
__attribute__((noinline)) void BlankNumeric(gauge::StringElement& s, int64_t& drawn, uint32_t& must_redraw) {
    PutText(s.text, s, "");
    PutText(s.save_text, s, kBlankMarker);
    ++drawn;
    must_redraw = 1;
}

// A moved counter (or a display blanked since it was last drawn) rewrites the display
// right-aligned in its width.
__attribute__((noinline)) void RedrawNumeric(gauge::StringElement& s, const InsUnit& unit,
                                             const DisplayRecord& display, int width, int64_t count,
                                             int64_t& drawn, uint32_t& must_redraw) {
    s.text_color = DisplayColour(unit);
    // The first `width` characters, padded on the left with spaces to `width`.
    const size_t length = RecordTextLength(display.Text);
    // The text is cut and padded to the same width. In a width of 5, "123" becomes two spaces and
    // "123", and an 8-character text keeps its first 5.
    const size_t w = static_cast<size_t>(width);
    FitText(s.text, s.max_chars, display.Text, length < w ? length : w, w);
    // The marker goes by the record's length, not by the text just written: an empty record has
    // been padded to a row of spaces, so the element itself would no longer look empty.
    PutMarker(s, length == 0);
    // Only now is the counter taken as drawn, which closes the change test in DrawNumeric until
    // the core bumps the slot again.
    drawn = count;
    must_redraw = 0;
}

// A lit, unchanged display costs one comparison here, in the callback itself; the writing is
// out of line so that this path saves no registers.
inline void DrawNumeric(gauge::StringElement& s, const InsUnit& unit, const DisplayRecord& display, int slot,
                        int width, int64_t& drawn, uint32_t& must_redraw) {
    if (!UnitLit(unit)) {
        BlankNumeric(s, drawn, must_redraw);
        return;
    }
    // The 32-bit counter is widened without a sign, so it is never negative here. The test below
    // asks for a difference, not an increase, so a counter that wraps from 4294967295 to 0 still
    // causes a redraw.
    const int64_t count = display.ChangeCount[slot];
    if (count == drawn && !must_redraw) return;
    RedrawNumeric(s, unit, display, width, count, drawn, must_redraw);
}

// The lambda takes the drawn counter from GuardedString and the rest from the gauge's own state.
// The slot is looked up at each call because it may change from unassigned to 0..2 when the gauge
// connects. The right display below works the same way with its own counter, flag and width.
template <int Cdu>
double LDispStringCb(gauge::Element* e) {
    CduGaugeState& g = CduGauge<Cdu>();
    return GuardedString(g.LeftDrawn, [e, &g](int64_t& drawn) {
        const InsUnit& unit = CduUnit<Cdu>();
        DrawNumeric(AsString(e), unit, unit.LeftDisplay, CduSlotIndex(g), kLeftWidth, drawn,
                    g.LeftMustRedraw);
    });
}

template <int Cdu>
double RDispStringCb(gauge::Element* e) {
    CduGaugeState& g = CduGauge<Cdu>();
    return GuardedString(g.RightDrawn, [e, &g](int64_t& drawn) {
        const InsUnit& unit = CduUnit<Cdu>();
        DrawNumeric(AsString(e), unit, unit.RightDisplay, CduSlotIndex(g), kRightWidth, drawn,
                    g.RightMustRedraw);
    });
}

// ---------------------------------------------------------------- FROM-TO display

__attribute__((noinline)) void BlankFromTo(gauge::StringElement& s, CduGaugeState& g) {
    PutText(s.text, s, "");
    PutText(s.save_text, s, kBlankMarker);
    g.FromToMustRedraw = 1;
}

__attribute__((noinline)) void DrawLampTestFromTo(gauge::StringElement& s, const InsUnit& unit,
                                                  CduGaugeState& g, int64_t& drawn) {
    // The value -1 records that the lamp test's "88" is on view, so it is written once and not at
    // every call. A blanking in between sets the flag and forces it to be written again.
    if (drawn == -1 && !g.FromToMustRedraw) return;
    s.text_color = DisplayColour(unit);
    PutText(s.text, s, "88");
    PutText(s.save_text, s, kNoMarker);
    // No record counter can equal -1, since those are unsigned 32-bit values widened to 64 bits.
    // The first draw after the lamp test therefore finds a difference and puts the record's digits
    // back.
    drawn = -1;
    g.FromToMustRedraw = 0;
}

__attribute__((noinline)) void RedrawFromTo(gauge::StringElement& s, const InsUnit& unit, CduGaugeState& g,
                                            const FromToRecord& record, int64_t count, int64_t& drawn) {
    // The blank half of the blink blanks whichever record is shown.
    if (unit.FromToDisplayA.BlinkEnable && unit.FromToDisplayA.BlinkPhase) {
        // A length of 0 writes an empty text. The record keeps its digits, so the other half of
        // the blink can show them again from the same source.
        FitText(s.text, s.max_chars, record.Text, 0);
    } else {
        s.text_color = DisplayColour(unit);
        // The record's two characters, as far as its text goes.
        const size_t length = record.Text[0] == '\0' ? 0 : (record.Text[1] == '\0' ? 1 : kFromToWidth);
        // The record's Text has 4 bytes but at most two are shown: "4" gives length 1, "12" gives
        // 2, and an empty text gives 0 without looking at the second byte.
        FitText(s.text, s.max_chars, record.Text, length);
    }
    // The marker goes by the finished text, so a blink blank and an empty record are both treated
    // as blank. The numeric displays cannot do this because of their padding.
    PutMarker(s, TextEmpty(s));
    drawn = count;
    g.FromToMustRedraw = 0;
}

// As the numeric displays: an unchanged display costs a few comparisons in the callback itself.
inline void DrawFromTo(gauge::StringElement& s, const InsUnit& unit, CduGaugeState& g, int64_t& drawn) {
    if (!UnitLit(unit)) {
        BlankFromTo(s, g);
        return;
    }
    if (unit.LampTest) {
        DrawLampTestFromTo(s, unit, g, drawn);
        return;
    }
    // A FROM-TO entry shows the record being keyed.
    const bool entry = unit.EntryMode == kEntryFromTo || unit.EntryMode == kEntryDmeSelect;
    const int32_t choice = entry ? kCduShownB : kCduShownA;
    // Each record has its own counters, and the two may hold the same number. If A and B both
    // stand at 12, moving from one to the other would look like no change and leave the old digits
    // on view. A change of record therefore puts a negative value in `drawn`, which no counter can
    // match, and so forces the redraw.
    if (choice != g.FromToShown) {
        // Values -2 and -3 are kept apart from the lamp test's -1, so DrawLampTestFromTo does not
        // take a change of record for an "88" already drawn.
        drawn = choice == kCduShownB ? -2 : -3;
        g.FromToShown = choice;
    }
    const FromToRecord& record = entry ? unit.FromToDisplayB : unit.FromToDisplayA;
    const int64_t count = record.ChangeCount[CduSlotIndex(g)];
    // A blink reaches the display only through this counter or the redraw flag: a phase change
    // alone, without a bump of this slot, returns here.
    if (count == drawn && !g.FromToMustRedraw) return;
    RedrawFromTo(s, unit, g, record, count, drawn);
}

template <int Cdu>
double FromToStringCb(gauge::Element* e) {
    CduGaugeState& g = CduGauge<Cdu>();
    return GuardedString(g.FromToDrawn,
                         [e, &g](int64_t& drawn) { DrawFromTo(AsString(e), CduUnit<Cdu>(), g, drawn); });
}

// ---------------------------------------------------------------- lights

enum class Light { Hold, Remote, Insert, WpChg, Alert, Battery };

// Each light follows one field of the record except BATTERY, which is lit either by battery
// operation or by a battery test. Lamp test is not looked at here; LightIconCb adds it for all of
// them.
bool LightCondition(const InsUnit& unit, Light light) {
    switch (light) {
        case Light::Hold:
            return unit.HoldLight != 0;
        case Light::Remote:
            return unit.RemoteLight != 0;
        case Light::Insert:
            return unit.InsertLight != 0;
        case Light::WpChg:
            return unit.WpChgLight != 0;
        case Light::Alert:
            return unit.AlertLight != 0;
        case Light::Battery:
            return unit.OnBatteryLight != 0 || unit.BatTestLight != 0;
    }
    return false;
}

// Images 0..3 are the unlit key at brightness 1..4, image 4 the lit light; brightness 0 shows none.
constexpr double kUnlitKeyImages[kMaxBrightness + 1] = {-1.0, 0.0, 1.0, 2.0, 3.0};

// The index is already limited to 0..4, so the table is never read outside. Brightness 3, for
// example, gives image 2, and brightness 0 gives -1, no image.
double UnlitKeyImage(const InsUnit& unit) {
    return kUnlitKeyImages[BrightnessIndex(unit)];
}

template <int Cdu, Light L>
double LightIconCb(gauge::Element*) {
    return GuardedIcon([](double& image) {
        const InsUnit& unit = CduUnit<Cdu>();
        // Returning without writing leaves the image as GuardedIcon set it up, so an unlit unit
        // shows neither the light nor the unlit key.
        if (!UnitLit(unit)) return;
        // A lit light uses the same image at every brightness, so it stays visible at brightness
        // 0, where the unlit key disappears. The condition and the lamp test are joined before the
        // conditional operator applies.
        image = LightCondition(unit, L) || unit.LampTest ? kCduLitImage : UnlitKeyImage(unit);
    });
}

template <int Cdu>
double HoldIconCb(gauge::Element* e) {
    return LightIconCb<Cdu, Light::Hold>(e);
}
template <int Cdu>
double RemoteIconCb(gauge::Element* e) {
    return LightIconCb<Cdu, Light::Remote>(e);
}
template <int Cdu>
double InsertIconCb(gauge::Element* e) {
    return LightIconCb<Cdu, Light::Insert>(e);
}
template <int Cdu>
double WpChgIconCb(gauge::Element* e) {
    return LightIconCb<Cdu, Light::WpChg>(e);
}
template <int Cdu>
double AlertIconCb(gauge::Element* e) {
    return LightIconCb<Cdu, Light::Alert>(e);
}
template <int Cdu>
double BatIconCb(gauge::Element* e) {
    return LightIconCb<Cdu, Light::Battery>(e);
}

// The WARNING light also shows a low battery, and a failed unit while its mode is OFF.
void WarnImage(const InsUnit& unit, double& image) {
    // This light has its own power test and does not use UnitLit: AC power or a battery of at
    // least 6.0 V is enough. It can therefore warn when PowerState is not 1, where the other
    // lights stay dark.
    const bool powered = unit.AcPower != 0 || unit.BatteryVolts >= kWarnMinVolts;
    if (unit.OperatingMode != kModeOff) {
        if (!powered) return;
        // The warning flag and the lamp test both need an active unit, while the low-battery case
        // after it does not. Outside those cases an active unit shows the unlit key at its
        // brightness.
        if ((unit.WarnLight || unit.LampTest) && unit.UnitActive) {
            image = kCduLitImage;
        } else if (unit.BatLowLight) {
            // Unit 3's battery is looked after by unit 1's while the two are paralleled.
            if (!(unit.UnitId == 3 && ins_state.BatParallelOn)) image = kCduLitImage;
        } else if (unit.UnitActive) {
            image = UnlitKeyImage(unit);
        }
        return;
    }
    // With the mode at OFF the light shows only a failure: PowerState at -1 while the knob is
    // still out of its OFF position and power is present. Turning the knob to OFF puts it out.
    // There is no unlit key image in this mode.
    if (unit.PowerState == kPowerFailed && unit.KnobPosition != kKnobOff && powered) image = kCduLitImage;
}

template <int Cdu>
double WarnIconCb(gauge::Element*) {
    return GuardedIcon([](double& image) { WarnImage(CduUnit<Cdu>(), image); });
}

// ---------------------------------------------------------------- mechanical controls and indicators

// Selector values restored from a file may hold anything: a value without an image shows none.
double ImageInRange(uint32_t value, uint32_t last) {
    return value <= last ? static_cast<double>(value) : kNoImage;
}

template <int Cdu>
double WpDmeNumIconCb(gauge::Element*) {
    return GuardedIcon(
        [](double& image) { image = ImageInRange(CduUnit<Cdu>().WpDmeNumber, kLastWpDmeNumber); });
}

// The wheel's ribs turn with the number, three pictures round: a number the wheel can show takes
// its picture from a table, any other (a restored file) its remainder.
constexpr double kRibsImages[kLastWpDmeNumber + 1] = {0, 1, 2, 0, 1, 2, 0, 1, 2, 0};

// The table and the remainder agree for the numbers in the table: 7 gives picture 1 either way. A
// restored 11 is outside the table and takes 11 % 3, picture 2, so the wheel always has a valid
// picture even when the number beside it shows none.
double RibsImage(uint32_t number) {
    return number <= kLastWpDmeNumber ? kRibsImages[number] : static_cast<double>(number % 3);
}

template <int Cdu>
double WpDmeWheelIconCb(gauge::Element*) {
    return GuardedIcon([](double& image) { image = RibsImage(CduUnit<Cdu>().WpDmeNumber); });
}

template <int Cdu>
double DataSelIconCb(gauge::Element*) {
    return GuardedIcon(
        [](double& image) { image = ImageInRange(CduUnit<Cdu>().DataSelector, kLastDataSelector); });
}

// At AUTO the background shows the switch.
template <int Cdu>
double AutoManIconCb(gauge::Element*) {
    return GuardedIcon([](double& image) {
        // Any value other than kMan leaves the image alone, so the background's switch at AUTO
        // stays in view.
        if (CduUnit<Cdu>().AutoMan == kMan) image = 0;
    });
}

template <int Cdu>
double DigitsIconCb(gauge::Element*) {
    return GuardedIcon([](double& image) {
        if (UnitLit(CduUnit<Cdu>())) image = 0;
    });
}

template <int Cdu>
double KbdAcquiredIconCb(gauge::Element*) {
    return GuardedIcon([](double& image) {
        // Ownership is held by unit, not by gauge, so every CDU of the owning unit shows the
        // indicator. With KbdOwner at 0 none matches, as unit ids start at 1.
        if (ins_state.KbdOwner == CduUnitId(Cdu)) image = 0;
    });
}

// ---------------------------------------------------------------- keys (guarded)

constexpr bool HasChord(uint32_t digit) {
    return digit == 3 || digit == 7 || digit == 9;
}

template <int Cdu, uint32_t Digit>
int32_t DigitMcb(const gauge::PixPoint*, uint32_t event) {
    static_assert(Digit <= 9);
    return GuardedMouse([event] {
        InsUnit& unit = CduUnit<Cdu>();
        // The event is tested by bits, and the left button comes first, so an event carrying both
        // bits presses the key and does not toggle the chord.
        if ((event & gauge::kMouseLeftSingle) != 0) {
            // The digit itself serves as the key code. The codes 0..9 do not meet the function
            // keys, whose codes begin at 20.
            KeyPress(unit, Digit);
        } else if ((event & gauge::kMouseRightSingle) != 0 && HasChord(Digit)) {
            KeyChordToggle(unit, Digit);
        }
    });
}

// The event is not examined, so the area that binds a function key decides what presses it: CLEAR,
// REMOTE, INSERT and the waypoint change key are all bound to the left click only. Widening one of
// those masks would make each added event a key press.
template <int Cdu, uint32_t Key>
int32_t KeyMcb(const gauge::PixPoint*, uint32_t) {
    return GuardedMouse([] { KeyPress(CduUnit<Cdu>(), Key); });
}

template <int Cdu>
int32_t ClearMcb(const gauge::PixPoint* p, uint32_t event) {
    return KeyMcb<Cdu, kKeyClear>(p, event);
}
template <int Cdu>
int32_t RemoteMcb(const gauge::PixPoint* p, uint32_t event) {
    return KeyMcb<Cdu, kKeyRemote>(p, event);
}
template <int Cdu>
int32_t InsertMcb(const gauge::PixPoint* p, uint32_t event) {
    return KeyMcb<Cdu, kKeyInsert>(p, event);
}
template <int Cdu>
int32_t WpChgMcb(const gauge::PixPoint* p, uint32_t event) {
    return KeyMcb<Cdu, kKeyWaypointChange>(p, event);
}

// A right click asks for HOLD on every unit at the next unit update.
template <int Cdu>
int32_t HoldMcb(const gauge::PixPoint*, uint32_t event) {
    return GuardedMouse([event] {
        if ((event & gauge::kMouseLeftSingle) != 0) {
            KeyPress(CduUnit<Cdu>(), kKeyHold);
        } else if ((event & gauge::kMouseRightSingle) != 0) {
            // Only the request is set here; no key is pressed for this or any other unit in the
            // callback. It is one flag for the whole module, so repeated right clicks before it is
            // handled count as one.
            ins_state.HoldAllRequest = 1;
        }
    });
}

// ---------------------------------------------------------------- stepping and mode controls (unguarded)

// The wheel turns a control the same way over either of its areas; only the click depends on the
// area. An event with any other bit set does nothing.
int StepOf(uint32_t event, int click) {
    switch (event) {
        case gauge::kMouseWheelDown:
            return kStepRight;
        case gauge::kMouseWheelUp:
            return kStepLeft;
        case gauge::kMouseLeftSingle:
            return click;
        default:
            return 0;
    }
}

// The control's step function and the click direction are template arguments, so one body serves
// the waypoint number, brightness and data selector controls. The increase and decrease callbacks
// below differ only in Click.
template <int Cdu, void (*Step)(InsUnit&, int), int Click>
int32_t StepMcb(const gauge::PixPoint*, uint32_t event) {
    const int step = StepOf(event, Click);
    // Zero is StepOf's answer for an event that is not a step, so the core function is called only
    // with a real direction.
    if (step != 0) Step(CduUnit<Cdu>(), step);
    return 0;
}

template <int Cdu>
int32_t WpNumIncrMcb(const gauge::PixPoint* p, uint32_t event) {
    return StepMcb<Cdu, &WpNumStep, kStepRight>(p, event);
}
template <int Cdu>
int32_t WpNumDecrMcb(const gauge::PixPoint* p, uint32_t event) {
    return StepMcb<Cdu, &WpNumStep, kStepLeft>(p, event);
}
template <int Cdu>
int32_t BrightIncrMcb(const gauge::PixPoint* p, uint32_t event) {
    return StepMcb<Cdu, &BrightnessStep, kStepRight>(p, event);
}
template <int Cdu>
int32_t BrightDecrMcb(const gauge::PixPoint* p, uint32_t event) {
    return StepMcb<Cdu, &BrightnessStep, kStepLeft>(p, event);
}
template <int Cdu>
int32_t DataSelIncrMcb(const gauge::PixPoint* p, uint32_t event) {
    return StepMcb<Cdu, &DataSelStep, kStepRight>(p, event);
}
template <int Cdu>
int32_t DataSelDecrMcb(const gauge::PixPoint* p, uint32_t event) {
    return StepMcb<Cdu, &DataSelStep, kStepLeft>(p, event);
}

// The AUTO/MAN selector is the TEST knob turned left or right.
template <int Cdu>
int32_t AutoMcb(const gauge::PixPoint*, uint32_t) {
    AutoManSet(CduUnit<Cdu>(), kStepRight);
    return 0;
}
template <int Cdu>
int32_t ManMcb(const gauge::PixPoint*, uint32_t) {
    AutoManSet(CduUnit<Cdu>(), kStepLeft);
    return 0;
}

// The lamp test lasts while the button is held: the first drag or the release in a later
// millisecond than the press ends it.
void CduTest(InsUnit& unit, CduGaugeState& g, uint32_t event) {
    if ((event & gauge::kMouseLeftSingle) != 0) {
        const plat::LocalTime now = plat::local_time();
        // The press time is stored before TestPress runs, so time spent in the core counts toward
        // the later millisecond that a drag or release needs.
        g.TestPressSecond = now.second;
        g.TestPressMillisecond = now.millisecond;
        TestPress(unit, 0);
        return;
    }
    // Without a lamp test running, drags and releases are ignored, so after the first of them has
    // ended the test the rest of the same hold does nothing.
    if ((event & (gauge::kMouseLeftDrag | gauge::kMouseLeftRelease)) == 0 || !unit.LampTest) return;
    const plat::LocalTime now = plat::local_time();
    // A press at 12.500 s ignores a drag that arrives at 12.500 and accepts one at 12.501. Without
    // this, an event delivered together with the press would end the test before anything was
    // drawn.
    if (now.second == g.TestPressSecond && now.millisecond == g.TestPressMillisecond) return;
    // Ending the test takes all three steps: the unit's own flag, the copy in the shared block
    // under this unit's id, and the display mode. Clearing only the flag would leave the shared
    // block still reporting a test.
    unit.LampTest = 0;
    ShmSetTest(unit.UnitId, 0);
    SetDisplayMode(unit, kRowOfSelector);
}

template <int Cdu>
int32_t TestMcb(const gauge::PixPoint*, uint32_t event) {
    CduTest(CduUnit<Cdu>(), CduGauge<Cdu>(), event);
    return 0;
}

// A click on the holder's CDU releases the keyboard; on another unit's CDU it moves it there.
void CduKbdMode(uint32_t unit_id) {
    // The old owner has to be saved, because KbdOwner is already 0 when the two ids are compared
    // below.
    const uint32_t previous = ins_state.KbdOwner;
    if (previous != 0) {
        KbdRelease();
        ins_state.KbdOwner = 0;
    }
    if (unit_id != previous) {
        // The owner is recorded before the acquisition, and the result of the call is not used, so
        // the keyboard indicator follows this value even if the acquisition fails.
        ins_state.KbdOwner = unit_id;
        // A failed acquisition is the core's to report; the unit keeps the keyboard mode.
        KbdAcquire(unit_id);
    }
}

template <int Cdu>
int32_t KbdModeMcb(const gauge::PixPoint*, uint32_t) {
    CduKbdMode(CduUnitId(Cdu));
    return 0;
}

// ---------------------------------------------------------------- gauge callback

// Makes the gauge's displays draw again at the next draw. A gauge without a slot has nothing of
// its own to bump.
void CduRefresh(InsUnit& unit, const CduGaugeState& g) {
    // The range is tested here instead of calling CduSlotIndex, which would turn a missing slot
    // into slot 0 and bump another gauge's counters.
    if (g.CduSlot < 0 || g.CduSlot >= kCduSlots) return;
    const int slot = g.CduSlot;
    ++unit.LeftDisplay.ChangeCount[slot];
    ++unit.RightDisplay.ChangeCount[slot];
    ++unit.FromToDisplayA.ChangeCount[slot];
}

// The first connection takes the unit's next slot. The unit's counter may come from a stored
// snapshot and hold anything, so the slot is folded into the three the displays keep; gauges
// sharing a slot still draw independently, each keeping what it drew last.
bool CduConnect(InsUnit& unit, CduGaugeState& g) {
    if (g.CduSlot >= 0 && g.CduSlot < kCduSlots) return true;
    // A counter of 7 gives slot 1. The remainder is taken before the increment, so a new unit's
    // gauges receive 0, 1 and 2 in the order they connect, and a fourth would share slot 0. An
    // overflowing counter wraps to 0, which is still valid input.
    g.CduSlot = static_cast<int32_t>(unit.CduSlotCounter % static_cast<uint32_t>(kCduSlots));
    ++unit.CduSlotCounter;
    return false;
}

template <int Cdu>
void CduGcb(gauge::GaugeHeader*, int32_t service, uintptr_t) {
    // The frame's pre-update and pre-draw (and every other code) do nothing: no body to guard.
    if (service != gauge::kConnectToWindow && service != gauge::kPostInstall && service != gauge::kDisconnect)
        return;
    // The first function decides whether a refresh is wanted and the second carries it out. They
    // are passed separately so that GuardedGauge holds the `refresh` result between them.
    GuardedGauge(
        [service](bool& refresh) {
            switch (service) {
                case gauge::kConnectToWindow:
                    // The slot must be assigned at this point, before a refresh can bump anything:
                    // CduRefresh does nothing for a gauge that has none.
                    refresh = CduConnect(CduUnit<Cdu>(), CduGauge<Cdu>());
                    break;
                case gauge::kPostInstall:
                case gauge::kDisconnect:
                    // These two services assign no slot and only ask for the displays to be drawn
                    // again.
                    refresh = true;
                    break;
                default:
                    break;
            }
        },
        [] { CduRefresh(CduUnit<Cdu>(), CduGauge<Cdu>()); });
}

// ---------------------------------------------------------------- tables

constexpr uint32_t kLitFlags = gauge::kImageTransparent | gauge::kImageErase | gauge::kImageBright;
// The switches, the thumbwheel and the data selector use neither the bright nor the transparent
// flag, which the texts and lights have.
constexpr uint32_t kMechanicalFlags = gauge::kImageErase;
constexpr uint32_t kTextAlign = gauge::kAlignCenterH | gauge::kAlignCenterV | gauge::kAlignSingleLine;
constexpr uint32_t kLeft = gauge::kMouseLeftSingle;
constexpr uint32_t kLeftRight = gauge::kMouseLeftSingle | gauge::kMouseRightSingle;
// Every event StepOf recognises has to be in this mask as well, and a new one has to be added in
// both places.
constexpr uint32_t kStepEvents = gauge::kMouseLeftSingle | gauge::kMouseWheelUp | gauge::kMouseWheelDown;
// Drag and release are needed besides the press, since CduTest ends the lamp test on either of
// them.
constexpr uint32_t kTestEvents = gauge::kMouseLeftSingle | gauge::kMouseLeftDrag | gauge::kMouseLeftRelease;

// Builds a string element with its two final pointers null. The colours are starting values only:
// the callbacks overwrite the text colour from the unit's brightness at each lit draw. `chars`
// becomes the limit that the drawing functions pass to FitText.
constexpr gauge::StringElement Text(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t chars,
                                    const char* font, gauge::ElementCallback cb,
                                    gauge::Element* const* children) {
    return {{gauge::ElementKind::String, kLitFlags, x, y, children, cb, 0.0},
            w,
            h,
            chars,
            font,
            kFontWeight,
            kTextAlign,
            kTextColour,
            kBackColour,
            nullptr,
            nullptr};
}

// A mark has a size of one character in a square box and no children, matching PutMark, which
// writes a single character.
constexpr gauge::StringElement Mark1(int32_t x, int32_t y, int32_t side, gauge::ElementCallback cb) {
    return Text(x, y, side, side, 1, kLetterFont, cb, nullptr);
}

// `first` is the bitmap of image 0 and `count` the number of images, so a callback must return an
// index below `count`, or a negative one for no image.
constexpr gauge::IconElement Icon(uint32_t flags, int32_t x, int32_t y, gauge::ElementCallback cb,
                                  uint32_t first, int32_t count) {
    return {{gauge::ElementKind::Icon, flags, x, y, nullptr, cb, 0.0}, first, count};
}

constexpr gauge::MouseRect Parent(int32_t x, int32_t y, int32_t w, int32_t h, const char* tooltip) {
    return {gauge::MouseRectType::Parent, x, y, w, h, gauge::kCursorNone, tooltip, 0, nullptr, 0};
}
constexpr gauge::MouseRect Child(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t cursor, uint32_t events,
                                 gauge::MouseCallback cb) {
    return {gauge::MouseRectType::ChildFunc, x, y, w, h, cursor, nullptr, events, cb, 0};
}
constexpr gauge::MouseRect kParentEnd = {
    gauge::MouseRectType::ParentEnd, 0, 0, 0, 0, gauge::kCursorNone, nullptr, 0, nullptr, 0};
constexpr gauge::MouseRect kEnd = {gauge::MouseRectType::End, 0,       0, 0,       0,
                                   gauge::kCursorNone,        nullptr, 0, nullptr, 0};

// An area: a parent with the tooltip and one child of the same box with the action.
#define CDU_AREA(x, y, w, h, tooltip, cursor, events, cb) \
    Parent(x, y, w, h, tooltip), Child(x, y, w, h, cursor, events, cb), kParentEnd
// A parent with no child: the area gives a tooltip and accepts no clicks. It suits the indicators
// that have no control behind them.
#define CDU_SHOW_AREA(x, y, w, h, tooltip) Parent(x, y, w, h, tooltip), kParentEnd

// Every gauge index gets its own set of static elements. They are not const because the callbacks
// write colours into them; sharing one set would let a CDU of one unit change the texts of
// another.
template <int Cdu>
struct CduTables {
    static inline gauge::StringElement left_upper = Mark1(159, 16, 16, &LDispUIconCb<Cdu>);
    static inline gauge::StringElement left_lower = Mark1(159, 34, 16, &LDispLIconCb<Cdu>);
    static inline gauge::StringElement left_udot1 = Mark1(147, 17, 15, &LDispUDot1Cb<Cdu>);
    static inline gauge::StringElement left_udot2 = Mark1(82, 17, 15, &LDispUDot2Cb<Cdu>);
    static inline gauge::StringElement left_ldot1 = Mark1(123, 39, 15, &LDispLDot1Cb<Cdu>);
    static inline gauge::StringElement left_ldot2 = Mark1(98, 39, 15, &LDispLDot2Cb<Cdu>);
    // The marks are children of their numeric display, and the null entry ends the list. The array
    // must be defined after the marks it points to and before the display that takes it.
    static inline gauge::Element* const left_marks[] = {&left_upper.base, &left_lower.base, &left_udot1.base,
                                                        &left_udot2.base, &left_ldot1.base, &left_ldot2.base,
                                                        nullptr};
    static inline gauge::StringElement left =
        Text(40, 20, 113, 33, kLeftWidth, kDisplayFont, &LDispStringCb<Cdu>, left_marks);

    static inline gauge::StringElement right_upper = Mark1(326, 17, 16, &RDispUIconCb<Cdu>);
    static inline gauge::StringElement right_lower = Mark1(326, 34, 16, &RDispLIconCb<Cdu>);
    static inline gauge::StringElement right_udot1 = Mark1(316, 17, 15, &RDispUDot1Cb<Cdu>);
    static inline gauge::StringElement right_udot2 = Mark1(249, 17, 15, &RDispUDot2Cb<Cdu>);
    static inline gauge::StringElement right_ldot1 = Mark1(291, 39, 15, &RDispLDot1Cb<Cdu>);
    static inline gauge::StringElement right_ldot2 = Mark1(269, 39, 15, &RDispLDot2Cb<Cdu>);
    static inline gauge::Element* const right_marks[] = {&right_upper.base,
                                                         &right_lower.base,
                                                         &right_udot1.base,
                                                         &right_udot2.base,
                                                         &right_ldot1.base,
                                                         &right_ldot2.base,
                                                         nullptr};
    static inline gauge::StringElement right =
        Text(187, 20, 136, 33, kRightWidth, kDisplayFont, &RDispStringCb<Cdu>, right_marks);

    static inline gauge::StringElement from_to =
        Text(153, 120, 37, 28, kFromToWidth, kDisplayFont, &FromToStringCb<Cdu>, nullptr);

    // The lights share one image count, which has to cover the four unlit key images 0..3 and the
    // lit one, because LightIconCb can return any of them.
    static inline gauge::IconElement hold =
        Icon(kLitFlags, 39, 66, &HoldIconCb<Cdu>, kCduHoldBitmap, kCduLightImages);
    static inline gauge::IconElement remote =
        Icon(kLitFlags, 85, 66, &RemoteIconCb<Cdu>, kCduRemoteBitmap, kCduLightImages);
    static inline gauge::IconElement insert =
        Icon(kLitFlags, 142, 66, &InsertIconCb<Cdu>, kCduInsertBitmap, kCduLightImages);
    static inline gauge::IconElement alert =
        Icon(kLitFlags, 215, 66, &AlertIconCb<Cdu>, kCduAlertBitmap, kCduLightImages);
    static inline gauge::IconElement battery =
        Icon(kLitFlags, 258, 66, &BatIconCb<Cdu>, kCduBatteryBitmap, kCduLightImages);
    static inline gauge::IconElement warn =
        Icon(kLitFlags, 301, 66, &WarnIconCb<Cdu>, kCduWarnBitmap, kCduLightImages);
    static inline gauge::IconElement wp_chg =
        Icon(kLitFlags, 172, 162, &WpChgIconCb<Cdu>, kCduWpChgBitmap, kCduLightImages);
    // Ten images match the numbers 0..9 that ImageInRange lets through. The ribs below have three,
    // which is why RibsImage reduces every number to 0..2.
    static inline gauge::IconElement thumb_digit =
        Icon(kMechanicalFlags, 75, 111, &WpDmeNumIconCb<Cdu>, kCduThumbDigitBitmap, 10);
    static inline gauge::IconElement ribs =
        Icon(kMechanicalFlags, 63, 125, &WpDmeWheelIconCb<Cdu>, kCduRibsBitmap, 3);
    static inline gauge::IconElement data_sel =
        Icon(kMechanicalFlags, 26, 177, &DataSelIconCb<Cdu>, kCduDataSelBitmap, 8);
    // This icon and the two after the selector have one image each, so their callbacks write 0 or
    // leave the image alone.
    static inline gauge::IconElement auto_man =
        Icon(kMechanicalFlags, 131, 251, &AutoManIconCb<Cdu>, kCduAutoManBitmap, 1);
    static inline gauge::IconElement keypad =
        Icon(kLitFlags, 211, 109, &DigitsIconCb<Cdu>, kCduKeypadBitmap, 1);
    static inline gauge::IconElement kbd = Icon(kLitFlags, 7, 11, &KbdAcquiredIconCb<Cdu>, kCduKbdBitmap, 1);

    // The list holds the displays and icons; the twelve marks are not in it because they hang
    // below their own display. The null entry ends it.
    static inline gauge::Element* const children[] = {
        &left.base,        &right.base, &from_to.base,  &hold.base,     &remote.base,
        &insert.base,      &alert.base, &battery.base,  &warn.base,     &wp_chg.base,
        &thumb_digit.base, &ribs.base,  &data_sel.base, &auto_man.base, &keypad.base,
        &kbd.base,         nullptr};
    static inline gauge::StaticImageElement background = {
        {gauge::ElementKind::StaticImage, gauge::kImageErase, 0, 0, children, nullptr, 0.0},
        kCduBackgroundBitmap,
    };

    // One parent covering the whole gauge encloses all the areas, so the list ends with its
    // kParentEnd and then kEnd. The digit callbacks stand in parentheses because the comma between
    // their template arguments would otherwise split the macro's argument.
    static inline const gauge::MouseRect mouse[] = {
        Parent(0, 0, kCduWidth, kCduHeight, nullptr),
        CDU_AREA(214, 245, 36, 35, "Numeric Keypad: Digit 0", gauge::kCursorHand, kLeftRight,
                 (&DigitMcb<Cdu, 0>)),
        CDU_AREA(214, 113, 36, 35, "Numeric Keypad: Digit 1", gauge::kCursorHand, kLeftRight,
                 (&DigitMcb<Cdu, 1>)),
        CDU_AREA(258, 113, 36, 35, "Numeric Keypad: Digit 2", gauge::kCursorHand, kLeftRight,
                 (&DigitMcb<Cdu, 2>)),
        CDU_AREA(301, 113, 36, 35, "Numeric Keypad: Digit 3", gauge::kCursorHand, kLeftRight,
                 (&DigitMcb<Cdu, 3>)),
        CDU_AREA(214, 156, 36, 35, "Numeric Keypad: Digit 4", gauge::kCursorHand, kLeftRight,
                 (&DigitMcb<Cdu, 4>)),
        CDU_AREA(258, 156, 36, 35, "Numeric Keypad: Digit 5", gauge::kCursorHand, kLeftRight,
                 (&DigitMcb<Cdu, 5>)),
        CDU_AREA(301, 156, 36, 35, "Numeric Keypad: Digit 6", gauge::kCursorHand, kLeftRight,
                 (&DigitMcb<Cdu, 6>)),
        CDU_AREA(214, 201, 36, 35, "Numeric Keypad: Digit 7", gauge::kCursorHand, kLeftRight,
                 (&DigitMcb<Cdu, 7>)),
        CDU_AREA(258, 201, 36, 35, "Numeric Keypad: Digit 8", gauge::kCursorHand, kLeftRight,
                 (&DigitMcb<Cdu, 8>)),
        CDU_AREA(301, 201, 36, 35, "Numeric Keypad: Digit 9", gauge::kCursorHand, kLeftRight,
                 (&DigitMcb<Cdu, 9>)),
        CDU_AREA(273, 245, 55, 35, "CLEAR Key: Clears current input", gauge::kCursorHand, kLeft,
                 &ClearMcb<Cdu>),
        CDU_AREA(39, 66, 36, 35, "HOLD Switch/Light", gauge::kCursorHand, kLeftRight, &HoldMcb<Cdu>),
        CDU_AREA(84, 66, 36, 35, "REMOTE Switch/Light", gauge::kCursorHand, kLeft, &RemoteMcb<Cdu>),
        CDU_AREA(141, 66, 55, 35, "INSERT Switch/Light", gauge::kCursorHand, kLeft, &InsertMcb<Cdu>),
        CDU_AREA(171, 162, 36, 35, "Waypoint Change Key: Officializes a new Leg", gauge::kCursorHand, kLeft,
                 &WpChgMcb<Cdu>),
        CDU_AREA(31, 111, 51, 34, "Decrease Current Waypoint Number", gauge::kCursorDownArrow, kStepEvents,
                 &WpNumDecrMcb<Cdu>),
        CDU_AREA(82, 111, 51, 34, "Increase Current Waypoint Number", gauge::kCursorUpArrow, kStepEvents,
                 &WpNumIncrMcb<Cdu>),
        CDU_AREA(59, 184, 29, 33, "Increase Lights/Displays Brightness", gauge::kCursorUpArrow, kStepEvents,
                 &BrightIncrMcb<Cdu>),
        CDU_AREA(59, 218, 29, 33, "Decrease Lights/Displays Brightness", gauge::kCursorDownArrow, kStepEvents,
                 &BrightDecrMcb<Cdu>),
        CDU_AREA(31, 184, 28, 67, "Decrement DataSelector Knob", gauge::kCursorHand, kStepEvents,
                 &DataSelDecrMcb<Cdu>),
        CDU_AREA(89, 184, 28, 67, "Increment DataSelector Knob", gauge::kCursorHand, kStepEvents,
                 &DataSelIncrMcb<Cdu>),
        CDU_AREA(122, 246, 22, 53, "Set Leg Switching Mode to AUTOMATIC", gauge::kCursorDownArrow, kLeft,
                 &AutoMcb<Cdu>),
        CDU_AREA(145, 246, 20, 53, "Test & Action/Malfunction Codes Visualization/Clearing",
                 gauge::kCursorHand, kTestEvents, &TestMcb<Cdu>),
        CDU_AREA(165, 246, 22, 53, "Set Leg Switching Mode to MANUAL", gauge::kCursorUpArrow, kLeft,
                 &ManMcb<Cdu>),
        CDU_AREA(4, 6, 18, 41, "Toggle ON/OFF PC Keyboard Mode", gauge::kCursorHand, kLeft, &KbdModeMcb<Cdu>),
        CDU_SHOW_AREA(215, 64, 36, 35, "ALERT Light"),
        CDU_SHOW_AREA(258, 64, 36, 35, "BATTERY Light"),
        CDU_SHOW_AREA(302, 64, 36, 35, "WARNING Light"),
        CDU_SHOW_AREA(143, 109, 57, 45, "FROM-TO Display"),
        kParentEnd,
        kEnd,
    };
};

#undef CDU_AREA
#undef CDU_SHOW_AREA

// Ties together the tables and callback of one index, so everything a gauge draws or changes
// follows from that single template argument.
template <int Cdu>
constexpr gauge::GaugeHeader CduHeader(const char* name) {
    return {gauge::kGaugeHeaderVersion,
            name,
            &CduTables<Cdu>::background.base,
            CduTables<Cdu>::mouse,
            &CduGcb<Cdu>,
            kCduWidth,
            kCduHeight,
            nullptr,
            nullptr};
}

}  // namespace

// The index decides the unit, three in a row for each: 0..2 are unit 1, 3..5 unit 2 and 6..8 unit
// 3. The name is a plain string that nothing checks against the index, so moving an index without
// its name would put another unit's data on that gauge.
gauge::GaugeHeader cdu1_gauge = CduHeader<0>("CDU1");
gauge::GaugeHeader cdu11_gauge = CduHeader<1>("CDU11");
gauge::GaugeHeader cdu12_gauge = CduHeader<2>("CDU12");
gauge::GaugeHeader cdu2_gauge = CduHeader<3>("CDU2");
gauge::GaugeHeader cdu21_gauge = CduHeader<4>("CDU21");
gauge::GaugeHeader cdu22_gauge = CduHeader<5>("CDU22");
gauge::GaugeHeader cdu3_gauge = CduHeader<6>("CDU3");
gauge::GaugeHeader cdu31_gauge = CduHeader<7>("CDU31");
gauge::GaugeHeader cdu32_gauge = CduHeader<8>("CDU32");

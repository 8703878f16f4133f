// The display unit's keys, entry fields and gauge: the mode selector and page keys, ENGAGE, RCL,
// SEL, CLR, the digit and minus keys that fill the field being typed, ENT with its checks,
// conversions and cursor moves, and the gauge callback with the two outside variables it drives.
#include "aircraft/autoflight/pdcs_cdu.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <iterator>
#include <span>

#include "aircraft/autoflight/pdcs.h"
#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/host_link.h"
#include "aircraft/core/module.h"
#include "aircraft/engine_panels/lamps.h"

namespace jet {

// Turns clicks on the keys and selector into edits of the shared pdcs state, and shows that state
// through a gauge callback and a chain of elements. Page, cursor, typed line and engagement flags
// are words of pdcs, while pdcs_cdu holds the typing in progress. An entry needs a fixed order:
// pdcs_clear saves and blanks the field, pdcs_key adds characters, and pdcs_enter checks and
// stores the value or opens an error page. Keys change pages through show_page, which drops an
// entry whose field is no longer at its place, and each pre-draw repeats that check.
PdcsCduState pdcs_cdu;

namespace {

constexpr const char* kCueButton = "zk732_pdcs_button";
constexpr const char* kTransponderPowerName = "ILH_TCAS!Transponder.power";
constexpr const char* kTransponderLitName = "ILH_TCAS!Transponder.lit";

// Returns a reference, so an assignment through it changes the shared state at once. The index is
// not checked against the array, so callers pass only the kPdcs word constants.
int32_t& word(int n) {
    return pdcs.pdcs_state[static_cast<size_t>(n)];
}
int32_t page() {
    return word(kPdcsShownPage);
}
PdcsKeyEntry& key_entry() {
    return pdcs_cdu.pdcs_key_entry;
}

// ---------------------------------------------------------------- fields
struct FieldPlace {
    int32_t page;
    int32_t line;
    PdcsField field;
};
constexpr FieldPlace kFieldPlaces[] = {
    {kPdcsFullPage, 2, PdcsField::TakeoffOatC},
    {kPdcsFullPage, 3, PdcsField::TakeoffOatF},
    {kPdcsLoadPage, 2, PdcsField::TakeoffOatC},
    {kPdcsLoadPage, 3, PdcsField::TakeoffOatF},
    {kPdcsLoadPage, 4, PdcsField::DElev},
    {kPdcsLoadPage, 5, PdcsField::ResAlt},
    {kPdcsLoadPage, 6, PdcsField::Zfw},
    {kPdcsReducedPage, 2, PdcsField::ReducedOatC},
    {kPdcsReducedPage, 3, PdcsField::ReducedOatF},
    {kPdcsManualClimbPage, 2, PdcsField::ClimbIas},
    {kPdcsManualClimbPage, 3, PdcsField::ClimbMach},
    {kPdcsManualClimbPage, 4, PdcsField::Wind},
    {kPdcsManualCruisePage, 2, PdcsField::CruiseIas},
    {kPdcsManualCruisePage, 3, PdcsField::CruiseMach},
    {kPdcsManualCruisePage, 4, PdcsField::Wind},
    {kPdcsEconClimbPage, 4, PdcsField::Wind},
    {kPdcsRateClimbPage, 4, PdcsField::Wind},
    {kPdcsEconCruisePage, 4, PdcsField::Wind},
    {kPdcsLrcCruisePage, 4, PdcsField::Wind},
    {kPdcsLoad2Page, 2, PdcsField::Index},
    {kPdcsLoad2Page, 3, PdcsField::BelowFl},
    {kPdcsLoad2Page, 5, PdcsField::MaxIas},
    {kPdcsFullOatCErrorPage, 3, PdcsField::TakeoffOatC},
    {kPdcsLoadOatCErrorPage, 3, PdcsField::TakeoffOatC},
    {kPdcsFullOatFErrorPage, 3, PdcsField::TakeoffOatF},
    {kPdcsLoadOatFErrorPage, 3, PdcsField::TakeoffOatF},
    {kPdcsReducedOatCErrorPage, 3, PdcsField::ReducedOatC},
    {kPdcsReducedOatFErrorPage, 3, PdcsField::ReducedOatF},
    {kPdcsDElevErrorPage, 3, PdcsField::DElev},
    {kPdcsResAltErrorPage, 3, PdcsField::ResAlt},
    {kPdcsZfwErrorPage, 3, PdcsField::Zfw},
    {kPdcsIndexErrorPage, 3, PdcsField::Index},
    {kPdcsBelowFlErrorPage, 3, PdcsField::BelowFl},
    {kPdcsMaxIasErrorPage, 3, PdcsField::MaxIas},
};

// What an entry may hold. The speed, Mach and wind fields hold a value outside their range at its
// end; the others refuse it with their error page.
struct FieldRule {
    // Both ends are accepted: a TakeoffOatC of 54 is stored and 55 is refused.
    int32_t low;
    int32_t high;
    bool clamps;
    // Applies to the minus key alone. A field without it ignores that key and keeps the characters
    // typed so far.
    bool takes_minus;
};
FieldRule rule(PdcsField field) {
    switch (field) {
        case PdcsField::TakeoffOatC:
        case PdcsField::ReducedOatC:
            return {-50, 54, false, true};
        case PdcsField::TakeoffOatF:
        case PdcsField::ReducedOatF:
            return {-58, 122, false, true};
        case PdcsField::DElev:
            return {-100, 9999, false, true};
        case PdcsField::ResAlt:
            // The decimal never takes part in the range check, because entry_value stops at the
            // point. An entry of 9.9 is checked as 9 and passes.
            return {0, 9, false, true};  // 0 .. 9.9: the value is the whole part
        case PdcsField::Zfw:
            return {50, 99, false, true};
        case PdcsField::Index:
            return {0, 99, false, true};
        case PdcsField::BelowFl:
            return {0, 500, false, true};
        case PdcsField::MaxIas:
            return {100, 440, false, true};
        case PdcsField::ClimbIas:
            return {200, 350, true, false};
        case PdcsField::ClimbMach:
            return {680, 780, true, false};
        case PdcsField::CruiseIas:
            return {260, 340, true, false};
        case PdcsField::CruiseMach:
            return {700, 780, true, false};
        case PdcsField::Wind:
            return {-220, 220, true, true};
        case PdcsField::None:
            break;
    }
    return {0, 0, false, false};
}

// Calls fn with the field's PdcsEntry (of whichever length and value type).
template <class Fn>
void with_field(PdcsField field, Fn&& fn) {
    // The entries differ in type, so a generic callable is instantiated for each one. For None fn
    // is not called, so a caller that wants a result must set a default first, as field_text does
    // with its empty span.
    PdcsState& s = pdcs;
    switch (field) {
        case PdcsField::TakeoffOatC:
            return fn(s.takeoff_oat_c);
        case PdcsField::TakeoffOatF:
            return fn(s.takeoff_oat_f);
        case PdcsField::ReducedOatC:
            return fn(s.reduced_oat_c);
        case PdcsField::ReducedOatF:
            return fn(s.reduced_oat_f);
        case PdcsField::DElev:
            return fn(s.d_elev);
        case PdcsField::ResAlt:
            return fn(s.res_alt);
        case PdcsField::Zfw:
            return fn(s.zfw);
        case PdcsField::Index:
            return fn(s.index);
        case PdcsField::BelowFl:
            return fn(s.below_fl);
        case PdcsField::MaxIas:
            return fn(s.max_ias);
        case PdcsField::ClimbIas:
            return fn(s.climb_manual_ias);
        case PdcsField::ClimbMach:
            return fn(s.climb_manual_mach);
        case PdcsField::CruiseIas:
            return fn(s.cruise_manual_ias);
        case PdcsField::CruiseMach:
            return fn(s.cruise_manual_mach);
        case PdcsField::Wind:
            return fn(s.wind);
        case PdcsField::None:
            return;
    }
}

// The field's characters (without the terminator); empty for None.
std::span<char> field_text(PdcsField field) {
    std::span<char> text;
    // The span points into the stored entry itself, so writing through it changes the field's text
    // directly. That is how typing, blanking and restoring work.
    with_field(field, [&](auto& entry) { text = std::span<char>(entry.text, entry.kChars); });
    return text;
}

// Leaves the text alone, so the field keeps the characters as they were typed. Use write_number
// when the text has to follow the value.
void set_value(PdcsField field, int32_t value) {
    with_field(field, [&](auto& entry) { entry.value = value; });
}

// The field's text becomes `value` as "%nd" (n the field's length), its value `value`.
void write_number(PdcsField field, int32_t value) {
    with_field(field, [&](auto& entry) {
        pdcs_format_number(entry.text, entry.kChars, value, false);
        entry.value = value;
    });
}

// An entry's value as the crew typed it: leading blanks, an optional sign, then digits up to the
// first other character.
int32_t entry_value(std::span<const char> text) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    // Blanks are skipped because typed characters sit at the right end of a blanked field: "  -12"
    // gives -12. "52.3" gives 52, since the point ends the digits. Text without any digit gives 0.
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    int32_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) value = value * 10 + (text[i] - '0');
    return negative ? -value : value;
}

// The places freed at the right keep their old characters, so each caller overwrites them straight
// afterwards. A shift as long as the text or longer does nothing. The ranges overlap, hence
// memmove.
void shift_left(std::span<char> text, size_t places) {
    if (places >= text.size()) return;
    std::memmove(text.data(), text.data() + places, text.size() - places);
}

bool takeoff_field(PdcsField f) {
    return f == PdcsField::TakeoffOatC || f == PdcsField::TakeoffOatF;
}
bool reduced_field(PdcsField f) {
    return f == PdcsField::ReducedOatC || f == PdcsField::ReducedOatF;
}

// ---------------------------------------------------------------- typing
// Typing ends: the entry is taken or refused, the typed text stays.
void finish_entry() {
    PdcsKeyEntry& e = key_entry();
    word(kPdcsTypedLine) = 0;
    e.remaining = 0;
    e.minus = 0;
    std::memset(e.saved_text, 0, sizeof e.saved_text);
    e.field = PdcsField::None;
}

// Typing ends without ENT: the field gets its text from before CLR back.
void abandon_entry() {
    PdcsKeyEntry& e = key_entry();
    // The field must be read before finish_entry, which resets it to None. With no typing in
    // progress nothing is copied back, so callers may use this without testing first.
    const std::span<char> text = field_text(e.field);
    if (word(kPdcsTypedLine) != 0 && !text.empty())
        std::memcpy(text.data(), e.saved_text, std::min(text.size(), sizeof e.saved_text - 1));
    finish_entry();
}

// An entry lives on its page and line: once the page shown no longer holds the typed field there,
// typing ends, so the keys never reach another page's field on the same line.
void settle_typing() {
    if (word(kPdcsTypedLine) == 0) return;
    if (pdcs_field_at(page(), word(kPdcsTypedLine)) != key_entry().field) abandon_entry();
}

void show_page(int32_t p) {
    // The page has to be stored first, because settle_typing looks up the field on the page now
    // shown.
    word(kPdcsShownPage) = p;
    settle_typing();
}

void set_cursor(int32_t line) {
    word(kPdcsCursorLine) = line;
}

// The next line of `cycle` after the cursor; the first when the cursor is on none of them.
int32_t next_line(std::span<const int32_t> cycle) {
    // With the cycle {2, 3, 5}, cursor 3 goes to 5, 5 wraps to 2, and 1, which is not in the list,
    // also gives 2. The cycle must not be empty, since front() is read when nothing matches.
    const int32_t cursor = word(kPdcsCursorLine);
    for (size_t i = 0; i < cycle.size(); ++i)
        if (cycle[i] == cursor) return cycle[(i + 1) % cycle.size()];
    return cycle.front();
}

// ---------------------------------------------------------------- ENT
int32_t error_page_of(PdcsField field, int32_t from) {
    // A temperature can be entered from the LOAD page or from the full takeoff page, and each has
    // its own error pages. An entry refused again on an error page stays in the same family, so
    // entry_page_of later returns to the page it started from. The range test relies on the LOAD
    // error pages being numbered consecutively.
    const bool load = from == kPdcsLoadPage || (from >= kPdcsLoadOatCErrorPage && from <= kPdcsZfwErrorPage);
    switch (field) {
        case PdcsField::TakeoffOatC:
            return load ? kPdcsLoadOatCErrorPage : kPdcsFullOatCErrorPage;
        case PdcsField::TakeoffOatF:
            return load ? kPdcsLoadOatFErrorPage : kPdcsFullOatFErrorPage;
        case PdcsField::ReducedOatC:
            return kPdcsReducedOatCErrorPage;
        case PdcsField::ReducedOatF:
            return kPdcsReducedOatFErrorPage;
        case PdcsField::DElev:
            return kPdcsDElevErrorPage;
        case PdcsField::ResAlt:
            return kPdcsResAltErrorPage;
        case PdcsField::Zfw:
            return kPdcsZfwErrorPage;
        case PdcsField::Index:
            return kPdcsIndexErrorPage;
        case PdcsField::BelowFl:
            return kPdcsBelowFlErrorPage;
        // MaxIas is the field left for this case. The clamped fields never reach it, because
        // pdcs_enter refuses only fields that do not clamp.
        default:
            return kPdcsMaxIasErrorPage;
    }
}

int32_t entry_page_of(int32_t error_page) {
    switch (error_page) {
        case kPdcsFullOatCErrorPage:
        case kPdcsFullOatFErrorPage:
            return kPdcsFullPage;
        case kPdcsReducedOatCErrorPage:
        case kPdcsReducedOatFErrorPage:
            return kPdcsReducedPage;
        case kPdcsIndexErrorPage:
        case kPdcsBelowFlErrorPage:
        case kPdcsMaxIasErrorPage:
            return kPdcsLoad2Page;
        // Takes the error pages that belong to the LOAD page, both its temperatures and the D
        // ELEV, RES+ALT and ZFW ones.
        default:
            return kPdcsLoadPage;
    }
}

// Floor is used because a plain cast drops the fraction towards zero, which is wrong for negative
// temperatures: -2.6 becomes -3 here, not -2. Exact halves go upwards, so -2.5 gives -2.
int32_t nearest(double value) {
    return static_cast<int32_t>(std::floor(value + 0.5));
}

// A valid temperature fills the other unit's field, both rounded to the nearest degree.
void store_temperature(PdcsField field, int32_t value) {
    // The typed field gets only its value and keeps its typed text, while the other unit gets both
    // text and value. For example 23 C gives 73.4, stored as 73 F, and typing 73 F gives 22.8,
    // stored as 23 C. Since both units are filled, pdcs_engage needs to test only the Celsius
    // value.
    set_value(field, value);
    switch (field) {
        case PdcsField::TakeoffOatC:
            write_number(PdcsField::TakeoffOatF, nearest(value * 1.8 + 32.0));
            break;
        case PdcsField::TakeoffOatF:
            write_number(PdcsField::TakeoffOatC, nearest((value - 32.0) * 5.0 / 9.0));
            break;
        case PdcsField::ReducedOatC:
            write_number(PdcsField::ReducedOatF, nearest(value * 1.8 + 32.0));
            break;
        case PdcsField::ReducedOatF:
            write_number(PdcsField::ReducedOatC, nearest((value - 32.0) * 5.0 / 9.0));
            break;
        default:
            break;
    }
}

void store_valid(PdcsField field, int32_t value, int32_t p) {
    switch (field) {
        case PdcsField::TakeoffOatC:
        case PdcsField::TakeoffOatF:
            store_temperature(field, value);
            // A new takeoff temperature cancels the engagement that was based on the old one. On
            // the full takeoff page itself pdcs_enter has already cleared the flag. From the LOAD
            // page or an error page it is cleared here, so only a valid entry cancels it there.
            if (p != kPdcsFullPage) word(kPdcsTakeoffFullEngaged) = 0;
            break;
        case PdcsField::ReducedOatC:
        case PdcsField::ReducedOatF:
            store_temperature(field, value);
            // The same rule for the reduced takeoff: on its own page the flag is already cleared,
            // and from its error pages a valid entry clears it here.
            if (p != kPdcsReducedPage) word(kPdcsTakeoffReducedEngaged) = 0;
            break;
        case PdcsField::ResAlt:
            pdcs.res_alt.value = value;
            break;
        case PdcsField::Zfw:
            pdcs.zfw.value = value;
            break;
        default:
            set_value(field, value);
            break;
    }
}

// Where the cursor goes after a valid entry: back from an error page onto the next entry line of
// its page, or on along the entry page.
void cursor_after_valid(PdcsField field, int32_t p) {
    // Needs the page where ENT was pressed, not the one shown afterwards, because p decides both
    // whether to go back and which cursor rule applies.
    const bool from_error = pdcs_error_page(p);
    const int32_t entry_page = from_error ? entry_page_of(p) : p;
    if (from_error) show_page(entry_page);
    switch (entry_page) {
        case kPdcsFullPage:
        case kPdcsReducedPage:
            if (from_error || field == PdcsField::TakeoffOatC || field == PdcsField::ReducedOatC)
                set_cursor(1);
            else
                set_cursor(2);
            return;
        case kPdcsLoadPage:
            if (field == PdcsField::TakeoffOatC) set_cursor(3);
            if (!from_error) return;
            if (field == PdcsField::TakeoffOatF) set_cursor(3);
            if (field == PdcsField::DElev) set_cursor(4);
            if (field == PdcsField::ResAlt) set_cursor(5);
            if (field == PdcsField::Zfw) set_cursor(6);
            return;
        default:  // LOAD 2-2
            if (field == PdcsField::Index) set_cursor(from_error ? 2 : 3);
            if (field == PdcsField::BelowFl) set_cursor(from_error ? 3 : 5);
            if (field == PdcsField::MaxIas) set_cursor(1);
            return;
    }
}

void refuse(PdcsField field, int32_t value, int32_t p) {
    // Typing has already ended when this runs, so the page change restores nothing and the refused
    // text stays in the field. The stored value of the field is not changed.
    pdcs_cdu.rejected_value = value;
    show_page(error_page_of(field, p));
    if (p == kPdcsLoad2Page)
        set_cursor(field == PdcsField::Index ? 1 : 2);
    else if (p >= kPdcsIndexErrorPage && p <= kPdcsMaxIasErrorPage)
        set_cursor(2);
    else
        set_cursor(3);
}

// One or two digits typed into the ZFW field and one into RES+ALT are completed with ".0".
void complete_decimal(PdcsField field, int32_t p, int32_t typed) {
    // Counts characters typed since CLR. In a four-character ZFW field "  52" becomes "52.0". A
    // third digit on the LOAD page brings its own point, which raises the count to 4, so a
    // complete entry is not extended again. On the ZFW error page a single digit is left as it is.
    const bool zfw = field == PdcsField::Zfw && (typed == 2 || (typed == 1 && p != kPdcsZfwErrorPage));
    const bool res_alt = field == PdcsField::ResAlt && typed == 1;
    if (!zfw && !res_alt) return;
    const std::span<char> text = field_text(field);
    // Makes room for the point and the zero, which then overwrite the last two places.
    shift_left(text, 2);
    text[text.size() - 2] = '.';
    text[text.size() - 1] = '0';
}

}  // namespace

bool pdcs_error_page(int32_t p) {
    // The tests are ranges over page numbers, so the LOAD error pages and the LOAD 2-2 error pages
    // must each stay consecutive and in this order.
    return p == kPdcsFullOatCErrorPage || p == kPdcsFullOatFErrorPage || p == kPdcsReducedOatCErrorPage ||
           p == kPdcsReducedOatFErrorPage || (p >= kPdcsLoadOatCErrorPage && p <= kPdcsZfwErrorPage) ||
           (p >= kPdcsIndexErrorPage && p <= kPdcsMaxIasErrorPage);
}

PdcsField pdcs_field_at(int32_t p, int32_t line) {
    // A linear search over a short table. None is the normal answer for display lines, and
    // settle_typing relies on it to drop an entry after a change to a page without that field.
    for (const FieldPlace& place : kFieldPlaces)
        if (place.page == p && place.line == line) return place.field;
    return PdcsField::None;
}

void pdcs_enter() {
    // Must run first: another part of the program may have changed the page since the last key,
    // and the entry must not be checked against the wrong page.
    settle_typing();
    PdcsKeyEntry& e = key_entry();
    if (word(kPdcsTypedLine) == 0 || e.field == PdcsField::None) return;
    // The point that the digit keys insert by themselves counts as typed too.
    const int32_t typed = e.length - e.remaining;
    // CLR and ENT with nothing typed in between: the entry is dropped and the field keeps what it held.
    if (typed <= 0) {
        abandon_entry();
        return;
    }
    const PdcsField field = e.field;
    const int32_t p = page();
    // Comes before the value is read and before typing ends, while the field still holds what was
    // typed. Field, page and value are kept in locals because finish_entry resets the key entry
    // and later steps may change the page.
    complete_decimal(field, p, typed);
    const int32_t value = entry_value(field_text(field));
    // Done before the range check, so on these two pages even a refused temperature cancels the
    // engagement.
    if (p == kPdcsFullPage && takeoff_field(field)) word(kPdcsTakeoffFullEngaged) = 0;
    if (p == kPdcsReducedPage && reduced_field(field)) word(kPdcsTakeoffReducedEngaged) = 0;

    // Typing ends here, before any page change, so the typed text stays in the field.
    finish_entry();

    const FieldRule r = rule(field);
    if (r.clamps) {
        // Text and value are both rewritten, so the crew sees the limit that was applied: a
        // ClimbIas of 400 shows and stores 350.
        write_number(field, std::clamp(value, r.low, r.high));
        static constexpr int32_t kCycle[] = {2, 3, 4};
        // On the manual pages ENT walks the cursor through speed, Mach and wind and then back to
        // speed.
        set_cursor(next_line(kCycle));
    } else if (value >= r.low && value <= r.high) {
        store_valid(field, value, p);
        cursor_after_valid(field, p);
    } else {
        refuse(field, value, p);
    }
}

void pdcs_edit_scratch_digits(char key) {
    PdcsKeyEntry& e = key_entry();
    const std::span<char> text = field_text(e.field);
    // Nothing is taken before CLR has opened an entry, nor once the field is full, so extra digits
    // are ignored and do not push out earlier ones.
    if (e.remaining <= 0 || text.empty()) return;
    const bool minus = key == '-';
    if (minus && !rule(e.field).takes_minus) return;
    // As many places left as the field is long means that nothing has been typed since CLR. The
    // character goes to the right end without a shift, and this is the only position where a minus
    // is accepted.
    if (e.remaining >= static_cast<int32_t>(text.size())) {
        text.back() = key;
        if (minus) e.minus = 1;
        --e.remaining;
        return;
    }
    if (minus) return;
    // Supplies the decimal point, as the pad has no key for it. In a four-character ZFW field the
    // keys 5, 2, 3 show "   5", "  52", then " 52." and at once "52.3". Two places must be left,
    // one for the point and one for the digit that follows it. This applies on the LOAD page only,
    // not on the error pages.
    if (page() == kPdcsLoadPage && (e.field == PdcsField::Zfw || e.field == PdcsField::ResAlt) &&
        e.remaining == 2) {
        shift_left(text, 1);
        text.back() = '.';
        --e.remaining;
    }
    shift_left(text, 1);
    text.back() = key;
    --e.remaining;
}

void pdcs_key(char key) {
    PdcsKeyEntry& e = key_entry();
    e.last_key = key;
    // With no entry open, 1 and 7 work as page shortcuts, but only after the standby page has been
    // seen and the self test is done. The typed-line test keeps them plain digits while a field is
    // being typed.
    const bool ready =
        word(kPdcsStandbySeen) != 0 && word(kPdcsSelfTestDone) != 0 && word(kPdcsTypedLine) == 0;
    if (ready && key == '1' && page() != kPdcsLoadPage) {
        show_page(kPdcsLoadPage);
        set_cursor(2);
    }
    if (ready && key == '7' && page() != kPdcsTemperaturePage) {
        show_page(kPdcsTemperaturePage);
        set_cursor(0);
    }
    settle_typing();
    // A key that has just opened a page ends here, because no entry is open, so its digit is not
    // typed into the new page.
    if (word(kPdcsTypedLine) == 0) return;
    pdcs_edit_scratch_digits(key);
}

void pdcs_clear() {
    settle_typing();
    // CLR again on the field being typed starts over from the text it held before.
    if (word(kPdcsTypedLine) != 0) abandon_entry();
    PdcsKeyEntry& e = key_entry();
    // Cleared before the field lookup, so CLR on a line without a field leaves no places open for
    // the digit keys.
    e.remaining = 0;
    const int32_t p = page();
    const int32_t line = pdcs_error_page(p) ? 3 : word(kPdcsCursorLine);
    const PdcsField field = pdcs_field_at(p, line);
    const std::span<char> text = field_text(field);
    if (text.empty()) return;
    word(kPdcsTypedLine) = line;
    e.field = field;
    std::memset(e.saved_text, 0, sizeof e.saved_text);
    // The text is saved before it is blanked, so that abandon_entry can put it back. The buffer
    // was zeroed and its last byte is left out of the copy, so the saved text stays terminated.
    // The field's value is not touched until ENT.
    std::memcpy(e.saved_text, text.data(), std::min(text.size(), sizeof e.saved_text - 1));
    std::memset(text.data(), ' ', text.size());
    // Length stays fixed during the entry and remaining counts down, so their difference is the
    // number of characters typed.
    e.remaining = e.length = static_cast<int32_t>(text.size());
    e.minus = 0;
}

void pdcs_select() {
    settle_typing();
    static constexpr int32_t kLoad[] = {2, 3, 4, 5, 6};
    static constexpr int32_t kTakeoff[] = {2, 3};
    static constexpr int32_t kManual[] = {2, 3, 4};
    static constexpr int32_t kWind[] = {4};
    static constexpr int32_t kLoad2[] = {2, 3, 5};
    static constexpr int32_t kError[] = {3};
    // Each list holds lines that carry a field on the page concerned. On a page not handled below
    // SEL returns without moving the cursor.
    std::span<const int32_t> cycle;
    switch (page()) {
        case kPdcsLoadPage:
            cycle = kLoad;
            break;
        case kPdcsFullPage:
        case kPdcsReducedPage:
            cycle = kTakeoff;
            break;
        case kPdcsManualClimbPage:
        case kPdcsManualCruisePage:
            cycle = kManual;
            break;
        case kPdcsEconClimbPage:
        case kPdcsRateClimbPage:
        case kPdcsEconCruisePage:
        case kPdcsLrcCruisePage:
            cycle = kWind;
            break;
        case kPdcsLoad2Page:
            cycle = kLoad2;
            break;
        case kPdcsReducedOatCErrorPage:
        case kPdcsReducedOatFErrorPage:
        case kPdcsLoadOatCErrorPage:
        case kPdcsDElevErrorPage:
        case kPdcsResAltErrorPage:
        case kPdcsZfwErrorPage:
            cycle = kError;
            break;
        default:
            return;
    }
    set_cursor(next_line(cycle));
    const int32_t typed_line = word(kPdcsTypedLine);
    if (typed_line != 0 && typed_line != word(kPdcsCursorLine)) abandon_entry();
}

void pdcs_engage() {
    const int32_t p = page();
    // The flag and the active page are set together, so the page recorded as active is the one
    // ENGAGE was pressed on.
    const auto engage = [&](int flag, int32_t active) {
        word(flag) = 1;
        word(kPdcsActivePage) = active;
    };
    if (p == kPdcsSelfTestPage) {
        word(kPdcsSelfTestDone) = 1;
    } else if (p == kPdcsFullPage) {
        // Needs a temperature, whichever unit it was typed in, because store_temperature fills the
        // Celsius value either way. Full and reduced takeoff exclude each other, so engaging one
        // clears the other's flag.
        if (word(kPdcsTakeoffFullEngaged) == 0 && pdcs.takeoff_oat_c.value != kPdcsNotEntered) {
            engage(kPdcsTakeoffFullEngaged, p);
            word(kPdcsTakeoffReducedEngaged) = 0;
        }
    } else if (p == kPdcsReducedPage) {
        if (word(kPdcsTakeoffReducedEngaged) == 0 && pdcs.reduced_oat_c.value != kPdcsNotEntered) {
            engage(kPdcsTakeoffReducedEngaged, p);
            word(kPdcsTakeoffFullEngaged) = 0;
        }
    } else if (p >= kPdcsEconClimbPage && p <= kPdcsEprLimitClimbPage) {
        // The climb pages share one flag. Paging between them clears it, so each page shown has to
        // be engaged anew before it becomes the active one.
        if (word(kPdcsClimbEngaged) == 0) engage(kPdcsClimbEngaged, p);
    } else if (p >= kPdcsEconCruisePage && p <= kPdcsManualCruisePage) {
        // The cruise pages share a flag in the same way, and pdcs_page_forward and pdcs_page_back
        // clear it as well.
        if (word(kPdcsCruiseEngaged) == 0) engage(kPdcsCruiseEngaged, p);
    } else if (p == kPdcsHoldPage) {
        engage(kPdcsHoldEngaged, p);
    } else if (p == kPdcsContinuousThrustPage) {
        if (word(kPdcsEngineOutEngaged) == 0) engage(kPdcsEngineOutEngaged, p);
    } else if (p == kPdcsLimitPage) {
        engage(kPdcsGoAroundEngaged, p);
    }
}

void pdcs_recall() {
    switch (word(kPdcsMode)) {
        case kPdcsStandby:
            show_page(kPdcsStandbyPage);
            // Also switches off the 1 and 7 page shortcuts in pdcs_key until the self test page is
            // engaged again.
            word(kPdcsSelfTestDone) = 0;
            break;
        case kPdcsTakeoff:
            show_page(kPdcsFullPage);
            word(kPdcsTakeoffFullEngaged) = word(kPdcsTakeoffReducedEngaged) = 0;
            break;
        default:
            break;
    }
}

void pdcs_mode_step(int32_t delta) {
    // Page, cursor and flags below follow only when step_selector reports true. The selector word
    // is passed by reference and then read again for its new position.
    if (!step_selector(word(kPdcsMode), delta, int32_t{kPdcsStandby}, int32_t{kPdcsGoAround})) return;
    switch (word(kPdcsMode)) {
        case kPdcsStandby:
            show_page(kPdcsStandbyPage);
            break;
        case kPdcsTakeoff:
            show_page(kPdcsFullPage);
            set_cursor(2);
            // The page change alone would keep a temperature being typed on the LOAD page, since
            // the full takeoff page has the same field on the same line. The entry is therefore
            // dropped explicitly.
            abandon_entry();
            // The full takeoff stays engaged through a selector change as long as its page is
            // still the active one.
            if (word(kPdcsActivePage) != kPdcsFullPage) word(kPdcsTakeoffFullEngaged) = 0;
            break;
        case kPdcsClimb:
            word(kPdcsClimbEngaged) = 0;
            show_page(kPdcsEconClimbPage);
            break;
        case kPdcsCruise:
            word(kPdcsCruiseEngaged) = 0;
            show_page(kPdcsEconCruisePage);
            set_cursor(4);
            abandon_entry();
            break;
        case kPdcsDescent:
            show_page(kPdcsEconDescentPage);
            break;
        case kPdcsHold:
            word(kPdcsHoldEngaged) = 0;
            show_page(kPdcsHoldPage);
            break;
        case kPdcsEngineOut:
            show_page(kPdcsContinuousThrustPage);
            break;
        default:
            word(kPdcsGoAroundEngaged) = 0;
            show_page(kPdcsLimitPage);
            break;
    }
}

void pdcs_page_forward() {
    const int32_t mode = word(kPdcsMode);
    const int32_t p = page();
    // The order of the tests matters: the standby and engine-out modes page through their own
    // groups first, and other pages are judged by page number alone, since the LOAD page can be
    // opened by a key in other modes. Stepping by p + 1 needs the pages of a group to be numbered
    // consecutively.
    if (mode == kPdcsStandby && p < kPdcsSelfTestPage) {
        show_page(p + 1);
    } else if (mode == kPdcsEngineOut && p < kPdcsContinuousThrustPage) {
        show_page(p + 1);
    } else if (p == kPdcsLoadPage) {
        show_page(kPdcsLoad2Page);
        set_cursor(2);
        word(kPdcsTakeoffFullEngaged) = word(kPdcsTakeoffReducedEngaged) = 0;
    } else if (p == kPdcsFullPage) {
        show_page(kPdcsReducedPage);
        set_cursor(2);
    } else if (p >= kPdcsEconClimbPage && p <= kPdcsManualClimbPage) {
        // The next climb page is not yet engaged, so ENGAGE becomes available again.
        word(kPdcsClimbEngaged) = 0;
        show_page(p + 1);
        if (p + 1 == kPdcsManualClimbPage) {
            set_cursor(2);
            abandon_entry();
        }
    } else if (p == kPdcsEconCruisePage || p == kPdcsLrcCruisePage) {
        word(kPdcsCruiseEngaged) = 0;
        show_page(p + 1);
        set_cursor(p + 1 == kPdcsManualCruisePage ? 2 : 4);
        abandon_entry();
    }
}

void pdcs_page_back() {
    const int32_t mode = word(kPdcsMode);
    const int32_t p = page();
    // The standby and engine-out pages step back within their own group; the LOAD pages, their
    // error pages and the TEMP page take the rules below in every mode.
    const bool own_pages = p < kPdcsLoadPage;
    if (mode == kPdcsStandby && own_pages && p > kPdcsStandbyPage) {
        show_page(p - 1);
    } else if (mode == kPdcsEngineOut && own_pages && p > kPdcsEngineOutMaxPage) {
        show_page(p - 1);
    } else if (p == kPdcsLoad2Page) {
        show_page(kPdcsLoadPage);
        set_cursor(2);
    } else if (p == kPdcsReducedPage) {
        show_page(kPdcsFullPage);
        set_cursor(2);
    } else if (p >= kPdcsRateClimbPage && p <= kPdcsEprLimitClimbPage) {
        word(kPdcsClimbEngaged) = 0;
        show_page(p - 1);
        // Only the step back from the EPR limit page gives this. Moving further back leaves the
        // cursor alone.
        if (p - 1 == kPdcsManualClimbPage) {
            set_cursor(2);
            abandon_entry();
        }
    } else if (p == kPdcsLrcCruisePage || p == kPdcsManualCruisePage) {
        word(kPdcsCruiseEngaged) = 0;
        show_page(p - 1);
        set_cursor(4);
        abandon_entry();
    }
}

bool pdcs_engage_light_lit() {
    // The light is on while the page shown still waits for ENGAGE, and off on pages that have
    // nothing to engage.
    const int32_t p = page();
    if (p == kPdcsSelfTestPage) return word(kPdcsSelfTestDone) == 0;
    if (p == kPdcsFullPage) return word(kPdcsTakeoffFullEngaged) == 0;
    if (p == kPdcsReducedPage) return word(kPdcsTakeoffReducedEngaged) == 0;
    if (p >= kPdcsEconClimbPage && p <= kPdcsEprLimitClimbPage) return word(kPdcsClimbEngaged) == 0;
    // Cruise compares page numbers instead of testing the shared flag, so the light is off only on
    // the very page that is active.
    if (p >= kPdcsEconCruisePage && p <= kPdcsManualCruisePage) return word(kPdcsActivePage) != p;
    if (p == kPdcsHoldPage) return word(kPdcsHoldEngaged) == 0;
    if (p == kPdcsContinuousThrustPage) return word(kPdcsEngineOutEngaged) == 0;
    if (p == kPdcsLimitPage) return word(kPdcsGoAroundEngaged) == 0;
    return false;
}

// ---------------------------------------------------------------- gauge callback
namespace {

void bind_missing(gauge::ModuleVar& var, const char* name) {
    // A null pointer means not bound yet. This runs before each update, so a variable that could
    // not be found at initialization is picked up later, and one already bound costs no further
    // lookup.
    if (var.var_ptr != nullptr) return;
    if (gauge::PanelServices* services = panel_services(); services != nullptr)
        services->initialize_var_by_name(&var, name);
}

void set_outside(gauge::ModuleVar& var, bool on) {
    // Skips a variable that is still unbound. The value is written again on every update, so it
    // follows the panel without tracking changes.
    if (var.var_ptr != nullptr) *var.var_ptr = on ? 1.0 : 0.0;
}

void cdu_pre_update() {
    PdcsCduState& c = pdcs_cdu;
    bind_missing(c.transponder_lit_var, kTransponderLitName);
    bind_missing(c.transponder_power_var, kTransponderPowerName);
    set_outside(c.transponder_power_var, panel_powered());
    set_outside(c.transponder_lit_var, display_gates.pedestal_display_gate != 0);
}

// The lit face and knob show while the pedestal lighting is on; the six lines while the unit has
// any power. Constant lists, so that the lighting is one flag store per element along the kept chain.
constexpr std::array<int32_t, 2> kCduLitElements{kPdcsCduLitFace, kPdcsCduLitKnob};
// Built at compile time from the first line's number, so the six line elements must be numbered
// consecutively.
constexpr std::array<int32_t, kPdcsCduLines> kCduLineElements = [] {
    std::array<int32_t, kPdcsCduLines> lines{};
    for (int32_t n = 0; n < kPdcsCduLines; ++n) lines[n] = kPdcsCduFirstLine + n;
    return lines;
}();

ElementChain cdu_chain;

void cdu_pre_draw(gauge::Element* first) {
    // While the go-around flag is set, every draw forces the limit page and engages it, so no key
    // can move the display away for longer than one draw. The mode selector stays where it is.
    if (flight_director.go_around_flag != 0) {
        word(kPdcsShownPage) = kPdcsLimitPage;
        word(kPdcsGoAroundEngaged) = 1;
        word(kPdcsActivePage) = kPdcsLimitPage;
    }
    // Covers the page written directly above, without show_page, and any page change made outside
    // the keys, before the lines are drawn.
    settle_typing();
    // The text lines and the engage light need only power, while the lit face and knob also depend
    // on the pedestal lighting group.
    const bool on = panel_any_power();
    const bool lit = lighting_lit(on, LightingGroup::Pedestal);
    const ElementList& chain = element_chain(cdu_chain, first);
    apply_lighting<kCduLitElements, kNoElements>(chain, lit);
    apply_lighting<kCduLineElements, kNoElements>(chain, on);
    show_element_when(chain, kPdcsCduEngageLight, on && pdcs_engage_light_lit());
}

}  // namespace

void pdcs_cdu_gauge_callback(gauge::GaugeHeader* gauge, int32_t service, uintptr_t) {
    PdcsCduState& c = pdcs_cdu;
    switch (service) {
        case gauge::kPreInitialize:
            if (gauge::PanelServices* services = panel_services(); services != nullptr) {
                services->initialize_var_by_name(&c.transponder_lit_var, kTransponderLitName);
                services->initialize_var_by_name(&c.transponder_power_var, kTransponderPowerName);
            }
            break;
        case gauge::kPreUpdate:
            cdu_pre_update();
            break;
        case gauge::kPreDraw:
            if (gauge != nullptr) cdu_pre_draw(gauge->elements);
            break;
        case gauge::kPreKill:
            // Dropping the pointers stops writes through them after shutdown and lets bind_missing
            // look the names up again if the gauge goes on updating.
            c.transponder_lit_var.var_ptr = nullptr;
            c.transponder_power_var.var_ptr = nullptr;
            break;
        default:
            break;
    }
}

// ---------------------------------------------------------------- tables
namespace {

template <int Line>
double line_text(gauge::Element* element) {
    auto* s = reinterpret_cast<gauge::StringElement*>(element);
    PdcsCduLine line;
    // When no line is composed, the previous text stays in place.
    if (s->text != nullptr && pdcs_cdu_compose_line(Line, line)) {
        // The copy is limited by both the element's and the composed line's length. The terminator
        // goes at index n, so the element's buffer needs one byte more than max_chars.
        const size_t n = std::min<size_t>(s->max_chars, kPdcsCduLineChars);
        std::memcpy(s->text, line.data(), n);
        s->text[n] = '\0';
    }
    return page();
}

// The plain and the lit knob both use this, so the two pictures stay in the same position.
double knob_icon(gauge::Element*) {
    return word(kPdcsMode);
}

// A key of the pad: its action on a left click, then its cue.
template <void (*Action)()>
int32_t key_click(const gauge::PixPoint*, uint32_t event) {
    if (event != gauge::kMouseLeftSingle) return 0;
    Action();
    play_click(kCueButton);
    return 0;
}

template <char Key>
void type_key() {
    pdcs_key(Key);
}

// The key has its cue but changes no state.
void turbulence() {}

template <int32_t Delta>
int32_t knob_click(const gauge::PixPoint*, uint32_t event) {
    // Unlike the keys, the knob plays no cue here.
    if (event == gauge::kMouseLeftSingle) pdcs_mode_step(Delta);
    return 0;
}

constexpr uint32_t kBitmapFace = 4400;
constexpr uint32_t kBitmapLitFace = 4403;
constexpr uint32_t kBitmapEngageLight = 4406;
constexpr uint32_t kBitmapKnob = 4409;     // 4409..4416: STBY .. GA
constexpr uint32_t kBitmapLitKnob = 4419;  // 4419..4426
constexpr int32_t kKnobPositions = 8;

constexpr uint32_t kT = gauge::kImageTransparent;
constexpr uint32_t kLit = gauge::kImageTransparent | gauge::kImageBright;

constexpr int32_t kLineX = 23;
constexpr int32_t kFirstLineY = 30;
constexpr int32_t kLinePitch = 16;
constexpr int32_t kLineWidth = 130;
// A fixed-pitch font, so characters in the same column line up from one line to the next.
constexpr const char* kDisplayFont = "Courier New";
constexpr uint32_t kDisplayGreen = 0x0000FF00;  // 0x00BBGGRR

constexpr gauge::StringElement make_line(int32_t n, gauge::Element* const* next, gauge::ElementCallback cb) {
    return {{gauge::ElementKind::String, 0, kLineX, kFirstLineY + n * kLinePitch, next, cb, 0.0},
            kLineWidth,
            kLinePitch,
            kPdcsCduLineChars,
            kDisplayFont,
            700,
            gauge::kAlignLeft | gauge::kAlignCenterV | gauge::kAlignSingleLine,
            kDisplayGreen,
            0x00000000,
            nullptr,
            nullptr};
}

gauge::IconElement lit_knob = {
    {gauge::ElementKind::Icon, kLit, 59, 154, nullptr, knob_icon, 0.0}, kBitmapLitKnob, kKnobPositions};
gauge::Element* const after_knob[] = {&lit_knob.base, nullptr};
gauge::IconElement knob = {
    {gauge::ElementKind::Icon, kT, 59, 154, after_knob, knob_icon, 0.0}, kBitmapKnob, kKnobPositions};
gauge::Element* const after_engage_light[] = {&knob.base, nullptr};
gauge::StaticImageElement engage_light = {
    {gauge::ElementKind::StaticImage, gauge::kImageBright, 12, 189, after_engage_light, nullptr, 0.0},
    kBitmapEngageLight};
gauge::Element* const after_line_6[] = {&engage_light.base, nullptr};
gauge::StringElement line_6 = make_line(5, after_line_6, line_text<6>);
gauge::Element* const after_line_5[] = {&line_6.base, nullptr};
gauge::StringElement line_5 = make_line(4, after_line_5, line_text<5>);
gauge::Element* const after_line_4[] = {&line_5.base, nullptr};
gauge::StringElement line_4 = make_line(3, after_line_4, line_text<4>);
gauge::Element* const after_line_3[] = {&line_4.base, nullptr};
gauge::StringElement line_3 = make_line(2, after_line_3, line_text<3>);
gauge::Element* const after_line_2[] = {&line_3.base, nullptr};
gauge::StringElement line_2 = make_line(1, after_line_2, line_text<2>);
gauge::Element* const after_line_1[] = {&line_2.base, nullptr};
gauge::StringElement line_1 = make_line(0, after_line_1, line_text<1>);
gauge::Element* const after_lit_face[] = {&line_1.base, nullptr};
gauge::StaticImageElement lit_face = {
    {gauge::ElementKind::StaticImage, gauge::kImageBright, 0, 0, after_lit_face, nullptr, 0.0},
    kBitmapLitFace};
gauge::Element* const after_face[] = {&lit_face.base, nullptr};
gauge::StaticImageElement face = {{gauge::ElementKind::StaticImage, 0, 0, 0, after_face, nullptr, 0.0},
                                  kBitmapFace};

constexpr uint32_t kLeft = gauge::kMouseLeftSingle;
constexpr auto kFunc = gauge::MouseRectType::ChildFunc;
constexpr auto kEvent = gauge::MouseRectType::ChildEvent;
constexpr uint32_t kHand = gauge::kCursorHand;

// Columns and rows of keys are 29 apart with areas 28 wide, which leaves a gap of one. The knob is
// split in two: x 49 to 81 steps the mode down and 82 to 114 steps it up. The brightness area
// sends an event instead of calling a function, and the End entry must stay last.
const gauge::MouseRect kPdcsCduMouse[] = {
    {kEvent, 213, 0, 35, 36, kHand, nullptr, kLeft, nullptr, kEventPdcsBrightness},
    {kFunc, 3, 143, 28, 28, kHand, nullptr, kLeft, key_click<turbulence>, 0},
    {kFunc, 3, 179, 28, 28, kHand, nullptr, kLeft, key_click<pdcs_engage>, 0},
    {kFunc, 161, 76, 28, 28, kHand, nullptr, kLeft, key_click<pdcs_select>, 0},
    {kFunc, 190, 76, 28, 28, kHand, nullptr, kLeft, key_click<pdcs_clear>, 0},
    {kFunc, 219, 76, 28, 28, kHand, nullptr, kLeft, key_click<pdcs_enter>, 0},
    {kFunc, 161, 105, 28, 28, kHand, nullptr, kLeft, key_click<type_key<'1'>>, 0},
    {kFunc, 190, 105, 28, 28, kHand, nullptr, kLeft, key_click<type_key<'2'>>, 0},
    {kFunc, 219, 105, 28, 28, kHand, nullptr, kLeft, key_click<type_key<'3'>>, 0},
    {kFunc, 161, 134, 28, 28, kHand, nullptr, kLeft, key_click<type_key<'4'>>, 0},
    {kFunc, 190, 134, 28, 28, kHand, nullptr, kLeft, key_click<type_key<'5'>>, 0},
    {kFunc, 219, 134, 28, 28, kHand, nullptr, kLeft, key_click<type_key<'6'>>, 0},
    {kFunc, 132, 163, 28, 28, kHand, nullptr, kLeft, key_click<pdcs_recall>, 0},
    {kFunc, 161, 163, 28, 28, kHand, nullptr, kLeft, key_click<type_key<'7'>>, 0},
    {kFunc, 190, 163, 28, 28, kHand, nullptr, kLeft, key_click<type_key<'8'>>, 0},
    {kFunc, 219, 163, 28, 28, kHand, nullptr, kLeft, key_click<type_key<'9'>>, 0},
    {kFunc, 132, 192, 28, 27, kHand, nullptr, kLeft, key_click<pdcs_page_back>, 0},
    {kFunc, 161, 192, 28, 27, kHand, nullptr, kLeft, key_click<pdcs_page_forward>, 0},
    {kFunc, 190, 192, 28, 27, kHand, nullptr, kLeft, key_click<type_key<'0'>>, 0},
    {kFunc, 219, 192, 28, 27, kHand, nullptr, kLeft, key_click<type_key<'-'>>, 0},
    {kFunc, 49, 153, 33, 60, gauge::kCursorDownArrow, nullptr, kLeft, knob_click<-1>, 0},
    {kFunc, 82, 153, 33, 60, gauge::kCursorUpArrow, nullptr, kLeft, knob_click<+1>, 0},
    {gauge::MouseRectType::End, 0, 0, 0, 0, gauge::kCursorNone, nullptr, 0, nullptr, 0},
};
static_assert(std::size(kPdcsCduMouse) == kPdcsCduMouseCount + 1, "one area a key, then the end");

}  // namespace

gauge::GaugeHeader pdcs_cdu_gauge = {
    gauge::kGaugeHeaderVersion,
    "pdcs_cdu",
    &face.base,
    kPdcsCduMouse,
    pdcs_cdu_gauge_callback,
    kPdcsCduWidth,
    kPdcsCduHeight,
    nullptr,
    nullptr,
};

}  // namespace jet

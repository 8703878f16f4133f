// The display unit's pages: the title and the five lines below it of every page, with the entry
// markers and their blink. Every line is built in a 13-character buffer that drops whatever would
// run past it and is padded with blanks to its full width.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "aircraft/autoflight/pdcs.h"
#include "aircraft/autoflight/pdcs_cdu.h"
#include "aircraft/core/aircraft_state.h"
#include "aircraft/core/convert.h"

namespace jet {

namespace {

// Both marker functions compare with this one limit: a blink counter of 5 still shows the marker,
// 6 blanks it.
constexpr int32_t kBlinkBlankAbove = 5;  // the marker of the line being typed blinks off above this

// The index goes to the array without a check of its own, so callers pass the named word
// constants.
int32_t word(int n) {
    return pdcs.pdcs_state[static_cast<size_t>(n)];
}

// ---------------------------------------------------------------- the line buffer
struct LineText {
    // One place longer than the display line and zeroed at the start; put_char never touches the
    // last place, which keeps the text terminated.
    PdcsCduLine chars = {};
    int length = 0;
};

// The limit is the 13 display characters, not the 14 places of the array. Since length stops at
// 13, callers can append without counting, and the padding loop in pdcs_cdu_compose_line comes to
// an end.
void put_char(LineText& line, char c) {
    if (line.length < kPdcsCduLineChars) line.chars[static_cast<size_t>(line.length++)] = c;
}

void put(LineText& line, const char* text) {
    for (; *text != '\0'; ++text) put_char(line, *text);
}

// The field's characters, a blank for any place its text does not fill.
template <int N, class Value>
void put_field(LineText& line, const PdcsEntry<N, Value>& entry) {
    // Once a terminator is met, every later place is blank, whatever the array still holds there.
    // The field thus takes N columns however short its text is, and the marker after it doesn't
    // move.
    bool ended = false;
    for (int i = 0; i < N; ++i) {
        ended = ended || entry.text[i] == '\0';
        put_char(line, ended ? ' ' : entry.text[i]);
    }
}

void put_number(LineText& line, int width, int32_t value, bool blank_sign = false) {
    // Eight bytes are enough for any width asked for, because pdcs_format_number holds the width
    // at 6 and adds one terminator.
    char text[8] = {};
    pdcs_format_number(text, width, value, blank_sign);
    put(line, text);
}

void put_result(LineText& line, const PdcsResultText& text) {
    // Zeros are replaced one by one, so a result text that is all zeros still takes its full width
    // in blanks and what follows it stays in its column.
    for (int i = 0; i < kPdcsResultChars; ++i)
        put_char(line, text[static_cast<size_t>(i)] != '\0' ? text[static_cast<size_t>(i)] : ' ');
}

// Engines 1 and 2 five places apart (takeoff and go-around) ...
void put_engine_pair(LineText& line, const PdcsResultText (&texts)[2]) {
    put_result(line, texts[0]);
    put(line, "     ");
    put_result(line, texts[1]);
}

// ... or one result twice, four places apart.
void put_twice(LineText& line, const PdcsResultText& text) {
    put_result(line, text);
    put(line, "    ");
    put_result(line, text);
}

// The entry marker of line L: "*" away from the cursor, blinking off while L is being typed.
char marker(int line) {
    // The cursor test comes first, so a line that is being typed but doesn't hold the cursor shows
    // a steady "*" and never blinks.
    if (word(kPdcsCursorLine) != line) return '*';
    if (word(kPdcsTypedLine) == line && word(kPdcsBlinkCounter) > kBlinkBlankAbove) return ' ';
    return '<';
}

// Line 3 of the error pages 4, 5, 7, 8 and 25 to 29: "<" wherever the cursor is, blinking off
// while the entry is being typed.
char error_marker() {
    return word(kPdcsTypedLine) == 3 && word(kPdcsBlinkCounter) > kBlinkBlankAbove ? ' ' : '<';
}

// The marker lands in the last column when the prefix is 12 - N characters long: a three-character
// field needs a prefix of nine (9 + 3 + 1 = 13). One character more and put_char drops the marker
// without any sign.
template <int N, class Value>
void put_entry(LineText& line, const char* prefix, const PdcsEntry<N, Value>& entry, int line_number) {
    put(line, prefix);
    put_field(line, entry);
    put_char(line, marker(line_number));
}

// ---------------------------------------------------------------- titles
struct TitleRow {
    // Both ends are inclusive. A range lets error pages share the title of the page they belong
    // to, as 4 and 5 do with 3.
    int32_t first_page;
    int32_t last_page;
    const char* title;
};
// The ranges don't overlap, so the order of the rows doesn't matter. Page 23 and pages 34 to 51
// have no row and therefore no title. A new title has to be 13 characters at most, or its page
// count is cut off.
constexpr TitleRow kTitles[] = {
    {0, 0, "STANDBY   1-3"},   {1, 1, "CONFIG    2-3"},   {2, 2, "SELF TEST 3-3"},
    {3, 5, "FULL      1-2"},   {6, 8, "REDUCED   2-2"},   {9, 9, "ECON      1-4"},
    {10, 10, "RATE      2-4"}, {11, 11, "MANUAL    3-4"}, {12, 12, "EPR LIM   4-4"},
    {13, 13, "ECON      1-3"}, {14, 14, "LRC       2-3"}, {15, 15, "MANUAL    3-3"},
    {16, 16, "ECON DES  1-2"}, {17, 17, "MAN DES   2-2"}, {18, 18, "HOLD         "},
    {19, 19, "E/OUT MAX 1-3"}, {20, 20, "E/OUT LRC 2-3"}, {21, 21, "CONT THR  3-3"},
    {22, 22, "LIMIT        "}, {24, 29, "LOAD      1-2"}, {30, 33, "LOAD      2-2"},
    {52, 52, "TEMP      1-2"},
};

bool compose_title(int32_t page, LineText& line) {
    for (const TitleRow& row : kTitles) {
        if (page < row.first_page || page > row.last_page) continue;
        put(line, row.title);
        return true;
    }
    return false;
}

// ---------------------------------------------------------------- lines 2 to 6
constexpr const char* kBlank = "";
constexpr const char* kEprHeading = "EPR          ";
constexpr const char* kInvalid = "INVALID      ";

// Mach x 1000 that 210 knots make at the present Mach per knot; 320 while either is unknown.
int32_t hold_mach() {
    const double mach = mirrors.fsuipc_in_35a0;
    const double knots = air.indicated_airspeed_raw;
    // Tested before the division, since zero knots can't be divided by; a zero Mach would
    // otherwise show as M.  0.
    if (mach == 0.0 || knots == 0.0) return 320;
    // The added half turns the cut into rounding. Mach 0.45 at 250 knots gives 0.45 / 250 * 210000
    // = 378, which the HOLD page shows as M.378.
    return trunc_i32(mach / knots * 210000.0 + 0.5);
}

// The reason on line 4 of an error page, judged on the refused value.
const char* reason(PdcsField field) {
    // Only the lower limit is known here. Whatever is not below it counts as too high, so the
    // answer holds only for a value that was really refused: a ZFW of 45 gives TOO LOW, while 50
    // or more gives TOO HIGH. The two OAT limits are the same temperature, -50 C being -58 F.
    int32_t low = 0;
    switch (field) {
        case PdcsField::TakeoffOatC:
        case PdcsField::ReducedOatC:
            low = -50;
            break;
        case PdcsField::TakeoffOatF:
        case PdcsField::ReducedOatF:
            low = -58;
            break;
        case PdcsField::DElev:
            low = -100;
            break;
        case PdcsField::Zfw:
            low = 50;
            break;
        case PdcsField::MaxIas:
            low = 100;
            break;
        default:  // RES+ALT, INDEX, BELOW FL
            low = 0;
            break;
    }
    return pdcs_cdu.rejected_value < low ? "TOO LOW      " : "TOO HIGH     ";
}

// Line 3 of an error page.
void error_entry_line(int32_t page, LineText& line) {
    const PdcsState& s = pdcs;
    switch (page) {
        case kPdcsFullOatCErrorPage:
        case kPdcsLoadOatCErrorPage:
        case kPdcsReducedOatCErrorPage:
            // The literal is split after \xB0 because C is a hexadecimal digit: written together,
            // the escape would read on into \xB0C. The same holds for F and for the other degree
            // literals below.
            put(line,
                "OAT\xB0"
                "C ");
            // The full-thrust and LOAD error pages show the same takeoff entry; only the reduced
            // page has a field of its own.
            put_field(line, page == kPdcsReducedOatCErrorPage ? s.reduced_oat_c : s.takeoff_oat_c);
            put_char(line, error_marker());
            return;
        case kPdcsFullOatFErrorPage:
        case kPdcsLoadOatFErrorPage:
        case kPdcsReducedOatFErrorPage:
            put(line,
                "OAT\xB0"
                "F ");
            put_field(line, page == kPdcsReducedOatFErrorPage ? s.reduced_oat_f : s.takeoff_oat_f);
            put_char(line, error_marker());
            return;
        case kPdcsDElevErrorPage:
            put(line, "D ELEV ");
            put_field(line, s.d_elev);
            put_char(line, error_marker());
            return;
        case kPdcsResAltErrorPage:
            put(line, "RES+ALT ");
            put_field(line, s.res_alt);
            put_char(line, error_marker());
            return;
        case kPdcsZfwErrorPage:
            put(line, "ZFW ");
            put_field(line, s.zfw);
            put_char(line, error_marker());
            return;
        case kPdcsIndexErrorPage:
            // This page and the next two use the cursor-dependent marker, so they show "*" while
            // the cursor is on another line, unlike the error pages above.
            put_entry(line, "INDEX   ", s.index, 3);
            return;
        case kPdcsBelowFlErrorPage:
            put_entry(line, "BELOW FL ", s.below_fl, 3);
            return;
        // Takes the MAX IAS page. compose_body calls this function only after pdcs_error_page has
        // accepted the page, so a new error page needs its own case or it will show MAX IAS.
        default:
            put_entry(line, "MAX IAS ", s.max_ias, 3);
            return;
    }
}

const char* engine_line(int32_t variant) {
    switch (variant) {
        case 9:
            return "-9         -9";
        case 15:
            return "-15       -15";
        // Any variant other than 9 and 15 is shown as -17.
        default:
            return "-17       -17";
    }
}

// Expects line_number from 2 to 6, since several pages index their tables with n - 2. True with
// nothing put into the line means a blank line, which wipes the old text; false means the page has
// no body, and the old text stays.
bool compose_body(int32_t page, int line_number, LineText& line) {
    const PdcsState& s = pdcs;
    const PdcsResults& r = pdcs_results;
    const int n = line_number;
    switch (page) {
        case kPdcsStandbyPage: {
            constexpr const char* kLines[] = {"FW II   v1.32", kBlank, "   PART NO   ", "  10-61962   ",
                                              "   -047-04   "};
            put(line, kLines[n - 2]);
            return true;
        }
        case kPdcsConfigPage:
            if (n == 2) put(line, "  737-200    ");
            if (n == 3) put(line, word(kPdcsWeightsInKilograms) != 0 ? "WEIGHTS   KGS" : "WEIGHTS   LBS");
            if (n == 4) put(line, "ENGINES JT8D ");
            if (n == 6) put(line, engine_line(options.engine_variant));
            return true;
        case kPdcsSelfTestPage:
            if (n == 3) put(line, "  VALID      ");
            return true;
        case kPdcsFullPage:
        case kPdcsReducedPage: {
            const bool full = page == kPdcsFullPage;
            if (n == 2)
                put_entry(line,
                          "OAT\xB0"
                          "C    ",
                          full ? s.takeoff_oat_c : s.reduced_oat_c, 2);
            if (n == 3)
                put_entry(line,
                          "OAT\xB0"
                          "F    ",
                          full ? s.takeoff_oat_f : s.reduced_oat_f, 3);
            if (n == 5) put(line, kEprHeading);
            if (n == 6 && full) put_engine_pair(line, r.takeoff_epr_full_text);
            if (n == 6 && !full && r.takeoff_epr_reduced[0] != kPdcsNotComputed)
                put_engine_pair(line, r.takeoff_epr_reduced_text);
            return true;
        }
        case kPdcsEconClimbPage:
        case kPdcsRateClimbPage: {
            const bool econ = page == kPdcsEconClimbPage;
            if (n == 2) {
                put(line, "IAS      ");
                put_number(line, 3, econ ? kEconClimbKnots : kRateClimbKnots);
                // These speeds are constants and not entries, so a blank stands in the marker's
                // column.
                put_char(line, ' ');
            }
            if (n == 3) {
                put(line, "MACH    .");
                put_number(line, 3, econ ? kEconClimbMach : kRateClimbMach);
                put_char(line, ' ');
            }
            // The climb and cruise pages all show this one wind entry, so a wind typed on one of
            // them appears on the others.
            if (n == 4) put_entry(line, "WIND    ", s.wind, 4);
            if (n == 5) put(line, kEprHeading);
            if (n == 6) put_twice(line, r.climb_epr_text);
            return true;
        }
        case kPdcsManualClimbPage:
        case kPdcsManualCruisePage: {
            const bool climb = page == kPdcsManualClimbPage;
            if (n == 2) put_entry(line, "IAS      ", climb ? s.climb_manual_ias : s.cruise_manual_ias, 2);
            if (n == 3) put_entry(line, "MACH    .", climb ? s.climb_manual_mach : s.cruise_manual_mach, 3);
            if (n == 4) put_entry(line, "WIND    ", s.wind, 4);
            if (n == 5) put(line, kEprHeading);
            if (n == 6) put_twice(line, climb ? r.climb_epr_text : r.cruise_epr_text);
            return true;
        }
        case kPdcsEprLimitClimbPage:
        case kPdcsContinuousThrustPage:
            if (n == 3) put(line, "     EPR     ");
            if (n == 4) put(line, "    LIMIT    ");
            if (n == 5 && page == kPdcsContinuousThrustPage) put(line, kEprHeading);
            if (n == 6) put_twice(line, r.climb_epr_text);
            return true;
        case kPdcsEconCruisePage:
        case kPdcsLrcCruisePage: {
            const bool econ = page == kPdcsEconCruisePage;
            if (n == 2) put(line, econ ? "IAS      320 " : "IAS      300 ");
            if (n == 3) put(line, econ ? "MACH    .740" : "MACH    .720");
            if (n == 4) put_entry(line, "WIND    ", s.wind, 4);
            if (n == 5) put(line, kEprHeading);
            if (n == 6) put_twice(line, r.cruise_epr_text);
            return true;
        }
        case kPdcsEconDescentPage:
        case kPdcsManualDescentPage:
        case kPdcsEngineOutMaxPage:
        case kPdcsEngineOutLrcPage:
            if (n == 3) put(line, "     NOT     ");
            if (n == 4) put(line, " IMPLEMENTED ");
            return true;
        case kPdcsHoldPage:
            if (n == 2) {
                // 2 + 3 + 8 characters fill the line exactly, so the Mach number must stay at
                // three places.
                put(line, "M.");
                put_number(line, 3, hold_mach());
                put(line, " IAS 210");
            }
            if (n == 5) put(line, kEprHeading);
            if (n == 6) put_twice(line, r.hold_epr_text);
            return true;
        case kPdcsLimitPage: {
            constexpr const char* kPrefixes[] = {"V REF 40  ", "      30  ", "      15  "};
            const int32_t speeds[] = {r.v_ref_40, r.v_ref_30, r.v_ref_15};
            if (n <= 4) {
                put(line, kPrefixes[n - 2]);
                put_number(line, 3, speeds[n - 2]);
            }
            if (n == 5) put(line, kEprHeading);
            if (n == 6) put_engine_pair(line, r.takeoff_epr_full_text);
            return true;
        }
        case kPdcsLoadPage:
            // The two OAT entries are the ones the FULL takeoff page shows, so both pages always
            // agree.
            if (n == 2)
                put_entry(line,
                          "OAT\xB0"
                          "C    ",
                          s.takeoff_oat_c, 2);
            if (n == 3)
                put_entry(line,
                          "OAT\xB0"
                          "F    ",
                          s.takeoff_oat_f, 3);
            if (n == 4) put_entry(line, "D ELEV  ", s.d_elev, 4);
            if (n == 5) put_entry(line, "RES+ALT  ", s.res_alt, 5);
            if (n == 6) put_entry(line, "ZFW     ", s.zfw, 6);
            return true;
        case kPdcsLoad2Page:
            if (n == 2) put_entry(line, "INDEX     ", s.index, 2);
            if (n == 3) put_entry(line, "BELOW FL ", s.below_fl, 3);
            if (n == 5) put_entry(line, "MAX IAS ", s.max_ias, 5);
            return true;
        case kPdcsTemperaturePage: {
            constexpr const char* kPrefixes[] = {
                "ISA ^\xB0"
                "C  ",
                "TAT \xB0"
                "C   ",
                "SAT \xB0"
                "C   ",
                "SAT \xB0"
                "F   ",
                "TAS KT   "};
            const int32_t values[] = {r.isa_deviation, r.tat_c, r.sat_c, r.sat_f, r.tas_kt};
            put(line, kPrefixes[n - 2]);
            put_number(line, 3, values[n - 2], n != 6);
            put_char(line, ' ');
            return true;
        }
        default:
            break;
    }
    if (!pdcs_error_page(page)) return false;
    if (n == 2) put(line, kInvalid);
    if (n == 3) error_entry_line(page, line);
    if (n == 4) put(line, reason(pdcs_field_at(page, 3)));
    return true;
}

}  // namespace

void pdcs_format_number(char* out, int width, int32_t value, bool blank_sign) {
    // A width outside 1 to 6 is changed, not refused, so the caller's buffer must suit the changed
    // width: a width of 0 still writes one character and the terminator.
    width = std::clamp(width, 1, 6);
    // Becomes 10 to the power of the width. For width 3 it is 1000, so values are held between -99
    // and 999: 1234 shows as 999 and -250 as -99. For width 1 the lower end is 0, so a negative
    // value shows as 0.
    int32_t top = 1;
    for (int i = 0; i < width; ++i) top *= 10;
    // A minus takes one place; so does the blank before a value from 0, while the value leaves it room.
    const int32_t shown = std::clamp(value, -(top / 10 - 1), top - 1);
    const bool blank = blank_sign && shown >= 0 && shown < top / 10;
    char text[16] = {};
    // The clamped number fits its width, so another length means that the formatting failed;
    // blanks are then shown in place of a partial text.
    if (std::snprintf(text, sizeof text, blank ? "% *d" : "%*d", width, shown) != width)
        std::memset(text, ' ', static_cast<size_t>(width));
    std::memcpy(out, text, static_cast<size_t>(width));
    out[width] = '\0';
}

bool pdcs_cdu_compose_line(int line_number, PdcsCduLine& out) {
    if (line_number < 1 || line_number > kPdcsCduLines) return false;
    LineText line;
    const int32_t page = word(kPdcsShownPage);
    const bool composed =
        line_number == 1 ? compose_title(page, line) : compose_body(page, line_number, line);
    // `out` is written only after this point, so on false the caller's line is left as it was.
    if (!composed) return false;
    while (line.length < kPdcsCduLineChars) put_char(line, ' ');
    out = line.chars;
    out[kPdcsCduLineChars] = '\0';
    return true;
}

}  // namespace jet

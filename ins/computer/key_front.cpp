// The key front and the latitude and longitude writers of the numeric displays.
#include "ins/computer/key_front.h"

#include <algorithm>
#include <cmath>

#include "ins/computer/key_dispatch.h"
#include "ins/computer/navmath.h"

namespace {

// Degrees, minutes and tenths of a minute of |v|, truncated (179.9999 stays 179 59 9). Values
// too wide for the display show its largest figure; a value that is not a number shows 0.
// `degree_digits` is 2 for a `max_degrees` of 99 and 3 for 999.
void WritePosition(DisplayRecord& record, double v, bool no_letter, int32_t max_degrees, int degree_digits) {
    if (no_letter) {
        record.LetterSelector = 0;
    } else {
        record.LetterSelector = v < 0.0 ? 2 : 1;
    }
    v = std::fabs(v);
    if (!std::isfinite(v)) v = 0.0;
    int32_t d = 0;
    int32_t m = 0;
    int32_t t = 0;
    if (v >= static_cast<double>(max_degrees) + 1.0) {
        d = max_degrees;
        m = 59;
        t = 9;
    } else {
        const DegMinFigures shown = DegMinOf(v);
        d = static_cast<int32_t>(shown.degrees);
        m = static_cast<int32_t>(shown.minutes);
        t = static_cast<int32_t>(shown.tenths);
    }
    // Each figure within its digits, so that the text always fits the display's characters.
    d = std::clamp(d, 0, max_degrees);
    m = std::clamp(m, 0, 59);
    t = std::clamp(t, 0, 9);
    // The figures are fixed-width digits (degrees in two or three, minutes in two, tenths in
    // one), so they are written straight in, with the terminator after them; nothing after the
    // terminator is touched.
    char* out = record.Text;
    if (degree_digits == 3) *out++ = static_cast<char>('0' + d / 100);
    *out++ = static_cast<char>('0' + d / 10 % 10);
    *out++ = static_cast<char>('0' + d % 10);
    *out++ = static_cast<char>('0' + m / 10);
    *out++ = static_cast<char>('0' + m % 10);
    *out++ = static_cast<char>('0' + t);
    *out = '\0';
    BumpChangeCounters(record.ChangeCount);
}

}  // namespace

void KeyPress(InsUnit& unit, uint32_t key_code) {
    CduKeyHandler(unit, key_code, 0);
}

void FmtLatitude(DisplayRecord& record, double latitude, bool no_letter) {
    WritePosition(record, latitude, no_letter, 99, 2);
}

void FmtLongitude(DisplayRecord& record, double longitude, bool no_letter) {
    WritePosition(record, longitude, no_letter, 999, 3);
}

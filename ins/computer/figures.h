// The displays' number writer: decimal figures put into a fixed text buffer without a format
// parser, cheap enough for the formatters that run at every display refresh.
//
// It writes the texts the C library's printf family gives for "%W.Pld", "%c" and "%s" and keeps
// to snprintf's bound: at most size - 1 characters, then a terminator; the bytes after the
// terminator stay as they were.
#pragma once

#include <cstddef>
#include <cstdint>

struct FigureText {
    char* text;
    size_t size;  // of the buffer, terminator included; at least 1
    size_t at = 0;
};

inline void PutFigureChar(FigureText& t, char c) {
    if (t.at + 1 < t.size) t.text[t.at] = c;
    ++t.at;
}

inline void PutFigureString(FigureText& t, const char* s) {
    while (*s != '\0') PutFigureChar(t, *s++);
}

// `value` with at least `digits` digits (zero-filled), a minus sign before a negative one, the
// whole right-aligned in `width` characters (space-filled): printf's "%<width>.<digits>ld".
inline void PutFigureDecimal(FigureText& t, int64_t value, int digits = 1, int width = 0) {
    char reversed[24];
    int n = 0;
    uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    do {
        reversed[n++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0 && n < static_cast<int>(sizeof reversed));
    int shown = n > digits ? n : digits;
    if (value < 0) ++shown;
    for (int pad = width - shown; pad > 0; --pad) PutFigureChar(t, ' ');
    if (value < 0) PutFigureChar(t, '-');
    for (int zeros = digits - n; zeros > 0; --zeros) PutFigureChar(t, '0');
    while (n > 0) PutFigureChar(t, reversed[--n]);
}

// Terminates the text where it ends, or at the end of the buffer when it was cut.
inline void EndFigureText(FigureText& t) {
    t.text[t.at < t.size ? t.at : t.size - 1] = '\0';
}

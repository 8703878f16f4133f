// The INS gauges' one text writer: a fixed-width copy into a host string buffer, with no format
// parsing, cheap enough for callbacks that write at every draw.
#pragma once

#include <cstddef>

// Writes the first `length` characters of `text` into `buffer`, padded on the left with spaces to
// `width` (0: no padding), keeps at most `capacity` characters of the result and terminates it
// (the buffer holds capacity + 1 bytes). A null buffer is left alone.
inline void FitText(char* buffer, size_t capacity, const char* text, size_t length, size_t width = 0) {
    if (buffer == nullptr) return;
    size_t at = 0;
    for (size_t pad = length < width ? width - length : 0; pad > 0 && at < capacity; --pad)
        buffer[at++] = ' ';
    for (size_t i = 0; i < length && at < capacity; ++i) buffer[at++] = text[i];
    buffer[at] = '\0';
}

// The same for a terminated text.
inline void FitText(char* buffer, size_t capacity, const char* text) {
    size_t length = 0;
    while (text[length] != '\0') ++length;
    FitText(buffer, capacity, text, length);
}

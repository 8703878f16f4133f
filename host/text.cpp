// Tokens and numbers of the host's line-based text files.
#include "host/text.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace host::text {
namespace {

// Turns one line of text into words and words into numbers, with no state kept between calls. The
// splitter records where each word began and ended, so a caller can go back to the raw line and
// take everything after a given word unsplit. The narrower integer parsers and the floating-point
// one all go through the 64-bit integer parser first, so they share its syntax.
bool blank(char c) {
    return c == ' ' || c == '\t';
}

}  // namespace

bool split(std::string_view line, std::vector<Token>* tokens, std::string* error) {
    tokens->clear();
    size_t i = 0;
    while (i < line.size() && blank(line[i])) ++i;
    // Tested only before the first word: a '#' further along is ordinary text.
    if (i < line.size() && line[i] == '#') return true;
    while (i < line.size()) {
        if (blank(line[i])) {
            ++i;
            continue;
        }
        // Checked as a word starts, so 64 words followed by blanks still pass.
        if (tokens->size() >= kMaxTokens) {
            *error = "more than " + std::to_string(kMaxTokens) + " words on the line";
            return false;
        }
        Token t;
        t.begin = i;
        if (line[i] == '"') {
            t.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                // A backslash before any other character stays as it is, so "a\b" keeps all three
                // characters.
                if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
                    t.text += line[i++];
                    continue;
                }
                // Without the cast, bytes from 0x80 up would be negative where char is signed and
                // be refused as control characters.
                if (static_cast<unsigned char>(c) < 0x20) {
                    *error = "control character in a quoted word";
                    return false;
                }
                t.text += c;
            }
            if (!closed) {
                *error = "unterminated quote";
                return false;
            }
        } else {
            // A quote inside a bare word is plain text: a"b c" gives the words a"b and c".
            while (i < line.size() && !blank(line[i])) {
                const char c = line[i++];
                if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
                    *error = "control character on the line";
                    return false;
                }
                t.text += c;
            }
        }
        t.end = i;
        tokens->push_back(std::move(t));
    }
    return true;
}

// The token must come from this same line, since its end offset is applied to it.
std::string_view rest_after(std::string_view line, const Token& token) {
    size_t b = token.end;
    while (b < line.size() && blank(line[b])) ++b;
    size_t e = line.size();
    while (e > b && blank(line[e - 1])) --e;
    return line.substr(b, e - b);
}

bool parse_int(std::string_view s, int64_t* value) {
    if (s.empty() || s.size() > 40) return false;
    // strtoull needs a terminated string, which a string_view does not promise.
    std::string copy(s);
    const char* p = copy.c_str();
    bool negative = false;
    if (*p == '+' || *p == '-') negative = *p++ == '-';
    int base = 10;
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
        base = 16;
        p += 2;
    }
    // strtoull would take a sign of its own, so "--5" and "0x-5" are stopped here.
    if (*p == '\0' || *p == '+' || *p == '-' || *p == ' ') return false;
    errno = 0;
    char* end = nullptr;
    const unsigned long long magnitude = std::strtoull(p, &end, base);
    if (errno != 0 || end == p || *end != '\0') return false;
    if (negative) {
        // The negative range reaches one further than the positive; negating that last magnitude
        // as int64_t would overflow.
        if (magnitude > 9223372036854775808ull) return false;
        *value = magnitude == 9223372036854775808ull ? INT64_MIN : -static_cast<int64_t>(magnitude);
    } else {
        if (magnitude > static_cast<unsigned long long>(INT64_MAX)) return false;
        *value = static_cast<int64_t>(magnitude);
    }
    return true;
}

bool parse_uint32(std::string_view s, uint32_t* value) {
    int64_t v = 0;
    if (!parse_int(s, &v) || v < 0 || v > UINT32_MAX) return false;
    *value = static_cast<uint32_t>(v);
    return true;
}

bool parse_int32(std::string_view s, int32_t* value) {
    int64_t v = 0;
    if (!parse_int(s, &v) || v < INT32_MIN || v > INT32_MAX) return false;
    *value = static_cast<int32_t>(v);
    return true;
}

bool parse_double(std::string_view s, double* value) {
    int64_t i = 0;
    // Whole numbers beyond int64_t fail here and go on to strtod.
    if (parse_int(s, &i)) {
        *value = static_cast<double>(i);
        return true;
    }
    if (s.empty() || s.size() > 64) return false;
    // Only plain decimal notation: no hex floats, no inf or nan.
    for (char c : s) {
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
            return false;
    }
    std::string copy(s);
    errno = 0;
    char* end = nullptr;
    const double v = std::strtod(copy.c_str(), &end);
    // The end check refuses leftovers the character filter lets through, such as "1-2" or "1.5e".
    if (errno == ERANGE || end != copy.c_str() + copy.size() || !std::isfinite(v)) return false;
    *value = v;
    return true;
}

}  // namespace host::text

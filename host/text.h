// Reading the host's line-based text files (deck scripts and panel files): bounded lines,
// tokens with optional double quotes, and strict number parsing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace host::text {

constexpr size_t kMaxLineLength = 4096;
constexpr size_t kMaxTokens = 64;

struct Token {
    std::string text;  // the token, quotes removed and escapes resolved
    bool quoted = false;
    size_t begin = 0;  // offset of the token in its line
    size_t end = 0;    // offset just past it
};

// Splits a line at blanks. "..." makes one token (\" and \\ escape). A line whose first
// non-blank character is '#' has no tokens. False with `error` set for an unterminated quote,
// a control character or too many tokens.
bool split(std::string_view line, std::vector<Token>* tokens, std::string* error);

// The line after a token, blanks at both ends removed.
std::string_view rest_after(std::string_view line, const Token& token);

// Whole-token numbers: decimal, or hexadecimal with 0x; a sign where it fits.
bool parse_int(std::string_view s, int64_t* value);
bool parse_uint32(std::string_view s, uint32_t* value);
bool parse_int32(std::string_view s, int32_t* value);
bool parse_double(std::string_view s, double* value);  // finite numbers, also hex integers

// Calls visit(line_number, line) for each line (without its end-of-line characters); stops and
// returns false when visit does, or with `error` set for an overlong line.
template <class Visit>
bool for_each_line(std::string_view text, Visit&& visit, std::string* error, int* line_number) {
    size_t pos = 0;
    int n = 0;
    while (pos < text.size()) {
        size_t eol = text.find('\n', pos);
        if (eol == std::string_view::npos) eol = text.size();
        std::string_view line = text.substr(pos, eol - pos);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        ++n;
        *line_number = n;
        if (line.size() > kMaxLineLength) {
            *error = "line longer than " + std::to_string(kMaxLineLength) + " characters";
            return false;
        }
        if (!visit(n, line)) return false;
        pos = eol + 1;
    }
    return true;
}

}  // namespace host::text

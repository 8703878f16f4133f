// Windows file-name matching and ordering, the same in every build.
#include <algorithm>
#include <cctype>
#include <cstring>

#include "platform/common/shared.h"

namespace plat::common {
namespace {

int compare_caseless(const std::string& a, const std::string& b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        // The cast keeps bytes above 0x7F from reaching tolower as negative values, for which its
        // behaviour is undefined.
        const int ca = std::tolower(static_cast<unsigned char>(a[i]));
        const int cb = std::tolower(static_cast<unsigned char>(b[i]));
        if (ca != cb) return ca - cb;
    }
    // With a common prefix the shorter name sorts first: "gear" before "gear2".
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

}  // namespace

bool wildcard_match(const char* pattern, const char* name) {
    // Taken by itself, since the loop below would demand a dot and so refuse "README".
    if (std::strcmp(pattern, "*.*") == 0) return true;
    const char* star = nullptr;
    const char* resume = nullptr;
    while (*name) {
        const auto p = static_cast<unsigned char>(*pattern);
        const auto n = static_cast<unsigned char>(*name);
        if (p == '?' || (p != 0 && p != '*' && std::tolower(p) == std::tolower(n))) {
            ++pattern;
            ++name;
        } else if (p == '*') {
            // The star first stands for nothing; the two saved places let a later mismatch widen
            // it.
            star = pattern++;
            resume = name;
        } else if (star != nullptr) {
            // Gives the latest star one more character and retries: "*ab" on "aab" fails at the
            // second 'a', then matches from there.
            pattern = star + 1;
            name = ++resume;
        } else {
            return false;
        }
    }
    while (*pattern == '*') ++pattern;
    // Leftover pattern other than stars fails, so "a?" does not match "a".
    return *pattern == '\0';
}

void sort_names(std::vector<std::string>& names) {
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const int c = compare_caseless(a, b);
        // The tie-break matters because std::sort is not stable: "A.wav" and "a.wav" would
        // otherwise come out in either order.
        return c != 0 ? c < 0 : a < b;
    });
}

}  // namespace plat::common

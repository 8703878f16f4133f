// The displays' number writer gives the texts of the C library's printf for the same figures,
// widths and buffer sizes, cut where snprintf cuts and leaving the bytes after the terminator.
#include "ins/computer/figures.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <cstring>

namespace {

// One "%*.*" conversion: width is the least number of characters, filled with spaces in front, and
// digits the least number of digits, filled with zeros. With {4, 2} the value 5 gives "  05".
struct DecimalCase {
    int width;
    int digits;
};

constexpr DecimalCase kDecimalCases[] = {{0, 1}, {4, 1}, {3, 1}, {4, 2}, {0, 2},
                                         {0, 3}, {0, 6}, {6, 1}, {1, 1}};
// The values step over the places where the digit count grows (9 to 10, 99 to 100). INT64_MIN has
// no positive counterpart in int64_t, so a writer that simply negates it would overflow.
constexpr int64_t kValues[] = {0,   1,    5,     9,      10,      42,        99,       100, 359,
                               999, 1000, 3599,  9999,   10000,   99999,     999999,   -1,  -5,
                               -42, -999, -9999, -99999, -999999, INT64_MAX, INT64_MIN};

TEST(FigureText, DecimalsAreTheTextsOfPrintf) {
    for (const DecimalCase& c : kDecimalCases) {
        for (int64_t v : kValues) {
            // Size 1 has room for the terminator alone. Size 24 cuts nothing, as the longest text,
            // INT64_MIN, takes 20 characters.
            for (size_t size : {size_t{1}, size_t{3}, size_t{5}, size_t{8}, size_t{24}}) {
                char expected[32];
                char got[32];
                // Both buffers start full of '#', so comparing their whole length also shows a
                // stray byte written behind the terminator.
                std::memset(expected, '#', sizeof expected);
                std::memset(got, '#', sizeof got);
                std::snprintf(expected, size, "%*.*" PRId64, c.width, c.digits, v);
                FigureText t{got, size};
                PutFigureDecimal(t, v, c.digits, c.width);
                EndFigureText(t);
                EXPECT_EQ(std::memcmp(expected, got, sizeof got), 0)
                    << "width " << c.width << " digits " << c.digits << " value " << v << " size " << size
                    << ": \"" << expected << "\" against \"" << got << "\"";
            }
        }
    }
}

TEST(FigureText, FiguresLettersAndTextsInARow) {
    struct Case {
        int64_t v;
        char letter;
        const char* prefix;
    };
    // At full length the first case reads "0  05R". The last, "abc77777R", has nine characters and
    // loses its tail even at size 8.
    const Case cases[] = {{5, 'R', "0"}, {123, 'L', ""}, {0, 'L', "00"}, {77777, 'R', "abc"}};
    for (const Case& c : cases) {
        // At size 2 the prefix "abc" already overfills the buffer, and the figure and letter put
        // after it must add nothing.
        for (size_t size : {size_t{2}, size_t{4}, size_t{8}}) {
            char expected[16];
            char got[16];
            std::memset(expected, '#', sizeof expected);
            std::memset(got, '#', sizeof got);
            std::snprintf(expected, size, "%s%4.2" PRId64 "%c", c.prefix, c.v, c.letter);
            FigureText t{got, size};
            PutFigureString(t, c.prefix);
            PutFigureDecimal(t, c.v, 2, 4);
            PutFigureChar(t, c.letter);
            EndFigureText(t);
            EXPECT_EQ(std::memcmp(expected, got, sizeof got), 0) << expected << " against " << got;
        }
    }
}

}  // namespace

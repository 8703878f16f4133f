// The gauges' fixed-width text writer: padding, cutting to the element's size, termination.
#include "ins/panels/display_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Checks FitText, which writes a text right-aligned to a width, cuts it to a capacity and
// terminates it. Each table row is written into a buffer filled with x, so both the result and the
// first byte beyond it can be examined. The second test covers the short form that takes a
// terminated text.
struct Case {
    const char* name;
    const char* text;
    size_t length;
    size_t width;
    size_t capacity;
    const char* want;
};

TEST(DisplayText, WritesRightAlignedWithinTheBuffer) {
    const Case cases[] = {
        {"padded to five", "1234", 4, 5, 5, " 1234"},
        {"padded to six", "56", 2, 6, 6, "    56"},
        {"a full width needs no pad", "45000", 5, 5, 5, "45000"},
        {"only the given length is shown", "1234567", 6, 6, 6, "123456"},
        {"empty stays all blanks", "", 0, 5, 5, "     "},
        {"no width: as it stands", "N", 1, 0, 1, "N"},
        {"cut to the buffer", "ABCDEFG", 7, 0, 3, "ABC"},
        {"padding counts against the buffer", "12", 2, 6, 4, "    "},
        {"an empty text", "", 0, 0, 1, ""},
        {"the code page's bullet", "\x95", 1, 0, 1, "\x95"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        char buffer[16];
        std::memset(buffer, 'x', sizeof buffer);
        FitText(buffer, c.capacity, c.text, c.length, c.width);
        EXPECT_EQ(std::string(buffer), c.want);
        // The capacity leaves out the terminator: "ABC" with capacity 3 fills bytes 0 to 2, ends
        // at byte 3 and must leave byte 4 alone.
        EXPECT_EQ(buffer[std::strlen(c.want) + 1], 'x') << "wrote past the terminator";
    }
}

TEST(DisplayText, ATerminatedTextIsCopiedUpToTheBuffersSize) {
    char buffer[8];
    FitText(buffer, 1, "E");
    EXPECT_STREQ(buffer, "E");
    FitText(buffer, 1, "");
    EXPECT_STREQ(buffer, "");
    // The capacity is larger than the array, but only the text and its terminator are written.
    FitText(buffer, 25, "0");
    EXPECT_STREQ(buffer, "0");
    FitText(nullptr, 5, "ignored");  // a buffer the host never gave
}

}  // namespace

// The latitude and longitude writers of the numeric displays, and the typed-figure conversion they
// must print back exactly.
#include <cmath>
#include <cstdio>
#include <limits>

#include "ins/computer/navmath.h"
#include "tests/ins_keys/keys_fixture.h"

namespace {

using namespace keys_test;

// Letter 1 is north or east, 2 south or west, and 0 means none was asked for. Negative zero counts
// as north. Tenths are cut, not rounded: 179.9999 is 179 59.994 and shows "179599", not "180000".
TEST(PositionWriters, TextsAndLetters) {
    struct Case {
        bool longitude;
        double v;
        bool no_letter;
        const char* text;
        uint32_t letter;
    };
    const Case cases[] = {
        {false, 45.5, false, "45300", 1},
        {false, -0.05, false, "00030", 2},
        {false, 0.0, false, "00000", 1},
        {false, -0.0, false, "00000", 1},
        {false, -45.5, false, "45300", 2},
        {false, 90.0, false, "90000", 1},
        {false, 45.5, true, "45300", 0},
        {false, -45.5, true, "45300", 0},  // no letter: the digits alone, never a minus sign
        {true, 179.9999, false, "179599", 1},
        {true, -179.9999, false, "179599", 2},
        {true, 7.0 + 15.2 / 60.0, false, "007151", 1},  // truncated: typed figures are stored a step up
        {true, -180.0, false, "180000", 2},
        {true, 0.0, false, "000000", 1},
        {true, -179.99, true, "179594", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.v << (c.longitude ? " lon" : " lat"));
        DisplayRecord r{};
        // Set beforehand so that a writer clearing the whole record would be noticed.
        r.UDot1 = 1;
        if (c.longitude) {
            FmtLongitude(r, c.v, c.no_letter);
        } else {
            FmtLatitude(r, c.v, c.no_letter);
        }
        EXPECT_STREQ(r.Text, c.text);
        EXPECT_EQ(r.LetterSelector, c.letter);
        EXPECT_EQ(r.UDot1, 1u);  // the dots are the display row's
    }
}

// A rewrite with identical text still counts as a change, so three writes must leave the counters
// at 3.
TEST(PositionWriters, CountersMoveOnEveryWriteEvenWithTheSameText) {
    DisplayRecord r{};
    FmtLatitude(r, 45.5, false);
    FmtLatitude(r, 45.5, false);
    FmtLongitude(r, 45.5, false);
    for (uint32_t c : r.ChangeCount) EXPECT_EQ(c, 3u);
}

TEST(PositionWriters, ValuesTheDisplayCannotHoldStayInsideTheText) {
    const double wild[] = {1e300,
                           -1e300,
                           123.4,
                           -1000.0,
                           1e9,
                           std::numeric_limits<double>::quiet_NaN(),
                           std::numeric_limits<double>::infinity()};
    for (double v : wild) {
        for (bool no_letter : {false, true}) {
            SCOPED_TRACE(v);
            // The guard sits behind the record, so a write running past the record's end changes
            // it.
            struct {
                DisplayRecord r;
                uint32_t guard;
            } lat{}, lon{};
            lat.guard = lon.guard = 0xA5A5A5A5u;
            FmtLatitude(lat.r, v, no_letter);
            FmtLongitude(lon.r, v, no_letter);
            // The text keeps its full width for all inputs, including NaN and infinity: five
            // characters for latitude, six for longitude.
            EXPECT_EQ(std::strlen(lat.r.Text), 5u);
            EXPECT_EQ(std::strlen(lon.r.Text), 6u);
            EXPECT_EQ(lat.guard, 0xA5A5A5A5u);
            EXPECT_EQ(lon.guard, 0xA5A5A5A5u);
        }
    }
    DisplayRecord r{};
    FmtLatitude(r, 123.4, false);
    // Too many degrees are held at the largest figure, 99 59.9, rather than wrapped; NaN shows as
    // zeros.
    EXPECT_STREQ(r.Text, "99599");
    FmtLongitude(r, std::numeric_limits<double>::quiet_NaN(), false);
    EXPECT_STREQ(r.Text, "000000");
}

// Every latitude and longitude the keys can type converts to a value that the writers print back
// as typed, the smallest such value on the 0.0001-degree grid at or above the exact one.
TEST(TypedFigures, EveryTypedFigurePrintsBackAsTyped) {
    // The limit also selects the field: 90 for five-digit latitudes, 180 for six-digit longitudes.
    for (int32_t limit : {90, 180}) {
        for (int32_t d = 0; d <= limit; ++d) {
            for (int32_t m = 0; m < 60; ++m) {
                for (int32_t t = 0; t < 10; ++t) {
                    char text[16];
                    std::snprintf(text, sizeof text, limit == 90 ? "%02d%02d%d" : "%03d%02d%d", d, m, t);
                    // A value no accepted text can give, so the refused branch can check that the
                    // output was left alone.
                    double v = -1.0;
                    const bool ok = ParseDegMin(text, limit, &v);
                    if (d == limit && (m || t)) {
                        ASSERT_FALSE(ok) << text;
                        ASSERT_EQ(v, -1.0);
                        continue;
                    }
                    ASSERT_TRUE(ok) << text;
                    DisplayRecord r{};
                    if (limit == 90) {
                        FmtLatitude(r, v, false);
                    } else {
                        FmtLongitude(r, v, false);
                    }
                    ASSERT_STREQ(r.Text, text);
                    const double exact = Deg(d, m, t);
                    ASSERT_GE(v, exact - 1e-12) << text;
                    // 17 grid steps are 0.0017 degrees, just over a tenth of a minute. The 1e-12
                    // above only absorbs floating-point noise.
                    ASSERT_LT(v - exact, 0.0001 * 17) << text;
                    // Where the value was stepped up, one grid step less must print something
                    // else, which proves the step was the smallest possible. For 7 15.2 the exact
                    // value is 7.25333: 7.2534 prints 15.2, but 7.2533 is 15.198 minutes and
                    // prints 15.1.
                    if (v > exact + 1e-12) {
                        DisplayRecord below{};
                        FmtLatitude(below, v - 0.0001, false);
                        // Overwrites the latitude text, so the comparison is in the six-digit form
                        // for both limits.
                        FmtLongitude(below, v - 0.0001, false);
                        char lon_text[16];
                        std::snprintf(lon_text, sizeof lon_text, "%03d%02d%d", d, m, t);
                        ASSERT_STRNE(below.Text, lon_text) << text;
                    }
                }
            }
        }
    }
}

TEST(TypedFigures, MinutesCarryOnceAndTheLimitHolds) {
    struct Case {
        const char* text;
        int32_t limit;
        bool ok;
        double value;
    };
    // Reading stops at the first character that is not a digit, and what was read fills the field
    // from the right: "4x305" counts as 4 tenths. An overlong string of digits is refused.
    const Case cases[] = {
        {"45605", 90, true, Deg(46, 0, 5)},
        {"89600", 90, true, 90.0},
        {"89601", 90, false, 0},
        {"90000", 90, true, 90.0},
        {"90001", 90, false, 0},
        {"99999", 90, false, 0},
        {"00999", 90, true, Deg(1, 39, 9)},
        {"180000", 180, true, 180.0},
        {"180001", 180, false, 0},
        {"179600", 180, true, 180.0},
        {"", 90, true, 0.0},
        {"4x305", 90, true, Deg(0, 0, 4)},
        {"99999999999999999999", 180, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        double v = -1.0;
        EXPECT_EQ(ParseDegMin(c.text, c.limit, &v), c.ok);
        if (c.ok) {
            EXPECT_NEAR(v, c.value, 0.0002);
        } else {
            // On refusal the caller's value must stay as it was.
            EXPECT_EQ(v, -1.0);
        }
    }
}

}  // namespace

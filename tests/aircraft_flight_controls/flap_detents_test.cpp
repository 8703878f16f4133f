// The flap detent quantiser and the handle value the flap model sends for a detent.
#include "aircraft/core/flap_detents.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Checks the detent table, the search for the detent nearest a flap position, and the handle value
// sent for a detent. Positions and handle values are different scales: detent 3 lies at position
// 2048 but is sent as 6144.
TEST(FlapDetents, AreTheNineLeverPositions) {
    const int32_t expected[] = {0, 410, 819, 2048, 4096, 6144, 10240, 12288, 16383};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(jet::flap_detents[i], expected[i]) << i;
}

struct Nearest {
    double position;
    int32_t detent;
    const char* why;
};
// The position is rounded before the distances are compared, and a tie goes to the higher detent.
// 614.5 becomes 615, which is 204 from 819 and 205 from 410, so detent 2; 3072 is 1024 from both
// neighbours, so detent 4.
const Nearest kNearest[] = {
    {0.0, 0, "flaps up"},
    {410.0, 1, "on detent 1"},
    {12288.0, 7, "on detent 7"},
    {16383.0, 8, "on detent 8"},
    {614.5, 2, "615 after rounding: 205 from 410, 204 from 819"},
    {614.4, 1, "614: 204 from 410, 205 from 819"},
    {3072.0, 4, "exactly between 2048 and 4096: the higher"},
    {205.0, 1, "exactly between 0 and 410: the higher"},
    {204.4, 0, "204: nearer 0"},
    {11264.0, 7, "exactly between 10240 and 12288"},
    {14335.0, 7, "2047 from 12288, 2048 from 16383"},
    {14336.0, 8, "2048 from 12288, 2047 from 16383"},
    {-1.0, 0, "below the range"},
    {-5000.0, 0, "far below the range"},
    {20000.0, 8, "above the range"},
    {40000.0, 8, "beyond the old quantiser's reach: still the top detent"},
    {-40000.0, 0, "far below: still the bottom detent"},
    {1.0e12, 8, "huge"},
};

TEST(FlapDetents, NearestDetentOfAPosition) {
    for (const Nearest& c : kNearest) EXPECT_EQ(jet::nearest_flap_detent(c.position), c.detent) << c.why;
}

// Comparisons with NaN are false, so a nearest search needs a defined result for it: detent 0.
// Infinities go to the end detents.
TEST(FlapDetents, PositionsWithoutANumberHaveAnAnswer) {
    EXPECT_EQ(jet::nearest_flap_detent(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(jet::nearest_flap_detent(HUGE_VAL), 8);
    EXPECT_EQ(jet::nearest_flap_detent(-HUGE_VAL), 0);
}

TEST(FlapDetents, HandleValueIs2048PerDetentCappedAt16383) {
    // Detent 8 would be 16384, one more than the top value, hence the cap.
    const uint32_t expected[] = {0, 2048, 4096, 6144, 8192, 10240, 12288, 14336, 16383};
    for (int32_t detent = 0; detent < 9; ++detent)
        EXPECT_EQ(jet::flap_handle_value(detent), expected[detent]);
}

}  // namespace

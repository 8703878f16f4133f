// The systems frame's two tick counters that time the autobrake: the airborne one that arms landing
// braking and the one since touchdown that lets it brake.
#include <cstdint>
#include <vector>

#include "tests/aircraft/frame_fixture.h"

namespace {

class AutobrakeCounters : public Frame {
protected:
    // The two counters after each of `count` updates with the host's on-ground value `on_ground`.
    std::vector<std::vector<int>> run(double on_ground, int count) {
        fake::set_var(jet::HostVar::kOnGround, on_ground);
        std::vector<std::vector<int>> out;
        for (int i = 0; i < count; ++i) {
            update();
            out.push_back({jet::frame.autobrake_counter, jet::frame.autobrake_ground_counter});
        }
        return out;
    }
};

TEST_F(AutobrakeCounters, OneCountsInTheAirTheOtherSinceTouchdownBothHeldAt72) {
    const std::vector<std::vector<int>> air = run(0, 38);
    EXPECT_EQ(air[0], (std::vector<int>{2, 0}));
    EXPECT_EQ(air[26], (std::vector<int>{54, 0})) << "27 updates in the air: landing braking arms";
    EXPECT_EQ(air[35], (std::vector<int>{72, 0}));
    EXPECT_EQ(air[37], (std::vector<int>{72, 0})) << "held";
    const std::vector<std::vector<int>> ground = run(1, 38);
    EXPECT_EQ(ground[0], (std::vector<int>{0, 2})) << "touchdown";
    EXPECT_EQ(ground[25], (std::vector<int>{0, 52}));
    EXPECT_EQ(ground[26], (std::vector<int>{0, 54})) << "27 updates on the ground: braking may start";
    EXPECT_EQ(ground[37], (std::vector<int>{0, 72})) << "held";
    EXPECT_EQ(run(0, 1)[0], (std::vector<int>{2, 0})) << "lift-off restarts both";
}

}  // namespace

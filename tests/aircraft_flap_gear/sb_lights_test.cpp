// The `sb_lights` gauge: the deploy and stow conditions for the speed brake model, the ARMED and DO
// NOT ARM lights and the arm click.
#include <cstdint>
#include <vector>

#include "tests/aircraft_flap_gear/indication_fixture.h"

namespace {

using indication_test::Indication;
using jet::sb_lights_gauge;
using jet::speed_brake;

// Each table row sets up state, runs the gauge's pre-update or mouse callback once, and compares
// the speed_brake fields or the visible elements with the row. Rows call SetUp() again, so nothing
// left by one row reaches the next. State has to be in place before the callback runs, since the
// results are read straight after that single call.
constexpr int32_t kArmedBright = 1;
constexpr int32_t kArmedDim = 2;
constexpr int32_t kDoNotArmBright = 4;

class SbLights : public Indication {
protected:
    static void update() { service(sb_lights_gauge, gauge::kPreUpdate); }
    // Looks at elements 0 to 4, so element 3 is covered too and would fail a row if it showed.
    // Element 0 appears in every expected list.
    static std::vector<int32_t> lights() { return shown(sb_lights_gauge, 5); }
    // Landing with the speed brake armed: on the ground, thrust levers at idle, 100 kt.
    static void landing() {
        jet::frame.autobrake_counter = 0;
        fake::set_var(jet::HostVar::kThrottle1Lever, 0);
        fake::set_var(jet::HostVar::kThrottle2Lever, 0);
        speed_brake.speed_brake_armed = 1;
        speed_brake.speed_brake_auto_enable = 1;
        jet::air.ground_speed_kt = 100.0;
    }
};

// ---------------------------------------------------------------- conditions
struct DeployCase {
    // A plain function pointer is enough because the lambdas in the table capture nothing and act
    // on module state directly.
    void (*change)();
    int32_t ready;
    const char* why;
};
// Rows alter at most one condition of landing(), so a failure points at that condition. The limits
// are tested on both sides: counter 53 passes and 54 does not, lever 1000 passes and 1001 does
// not. Exactly 60 kt is already too slow.
const DeployCase kDeployCases[] = {
    {[] {}, 1, "landing armed"},
    {[] { jet::frame.autobrake_counter = 53; }, 1, "autobrake counter 53"},
    {[] { jet::frame.autobrake_counter = 54; }, 0, "autobrake counter 54"},
    {[] { fake::set_var(jet::HostVar::kThrottle1Lever, 1000); }, 1, "thrust lever 1 at 1000"},
    {[] { fake::set_var(jet::HostVar::kThrottle2Lever, 1001); }, 0, "thrust lever 2 above 1000"},
    {[] { speed_brake.speed_brake_armed = 0; }, 0, "not armed"},
    {[] { speed_brake.speed_brake_auto_enable = 0; }, 0, "already deployed once"},
    {[] { jet::air.ground_speed_kt = 60.0; }, 0, "60 kt"},
};

TEST_F(SbLights, DeployReadyOnLandingArmedAtIdleAbove60Knots) {
    for (const DeployCase& c : kDeployCases) {
        SetUp();
        landing();
        // Must follow landing(), which would otherwise overwrite the row's change.
        c.change();
        update();
        EXPECT_EQ(speed_brake.speed_brake_deploy_ready, c.ready) << c.why;
    }
}

struct StowCase {
    double on_ground;
    double spoilers;
    double lever_1;
    double lever_2;
    int32_t stow;
    const char* why;
};
// Either lever alone is enough, but it must be beyond 8192: 8193 asks for the stow, 8192 on both
// levers does not. Spoilers at 500 count as out; at 0 there is nothing to stow.
const StowCase kStowCases[] = {
    {1, 16383, 8193, 0, 1, "thrust lever 1 advanced on the ground"},
    {1, 500, 0, 9000, 1, "thrust lever 2"},
    {1, 16383, 8192, 8192, 0, "not beyond 8192"},
    {1, 0, 9000, 9000, 0, "spoilers stowed"},
    {0, 16383, 9000, 9000, 0, "in the air"},
};

TEST_F(SbLights, AdvancingAThrustLeverOnTheGroundAsksForTheStow) {
    for (const StowCase& c : kStowCases) {
        SetUp();
        landing();
        fake::set_var(jet::HostVar::kOnGround, c.on_ground);
        fake::set_var(jet::HostVar::kSpoilersPosition, c.spoilers);
        fake::set_var(jet::HostVar::kThrottle1Lever, c.lever_1);
        fake::set_var(jet::HostVar::kThrottle2Lever, c.lever_2);
        update();
        EXPECT_EQ(speed_brake.speed_brake_stow_request, c.stow) << c.why;
        // A lever beyond 8192 is also beyond the 1000 that deployment tolerates, so although
        // landing() armed the speed brake, a stow request must not coincide with deploy ready.
        if (c.stow != 0) {
            EXPECT_EQ(speed_brake.speed_brake_deploy_ready, 0) << c.why;
        }
    }
}

// ---------------------------------------------------------------- lights
struct LightCase {
    jet::LampMode mode;
    int32_t lamp_test;
    int32_t armed;
    double host_745;
    std::vector<int32_t> shown;
    const char* why;
};
// The value of 745 that turns ARMED dim depends on the lamp mode: 5 is enough in bright mode,
// while in dim mode 19 still gives the bright element and 20 the dim one. DO NOT ARM has no dim
// variant here. In the last row test mode without the lamp test hides ARMED even though the flag
// is set.
const LightCase kLightCases[] = {
    {jet::kLampModeBright, 0, 1, 0, {0, kArmedBright}, "armed"},
    {jet::kLampModeBright, 0, 1, 5, {0, kArmedDim}, "armed, 745 at 5"},
    {jet::kLampModeDim, 0, 1, 20, {0, kArmedDim}, "armed, 745 at 20"},
    {jet::kLampModeDim, 0, 1, 19, {0, kArmedBright}, "armed in DIM, 745 at 19: bright"},
    {jet::kLampModeBright, 0, 0, 0, {0}, "not armed"},
    {jet::kLampModeTest, 1, 0, 0, {0, kArmedBright, kDoNotArmBright}, "TEST"},
    {jet::kLampModeTest, 1, 0, 5, {0, kArmedDim, kDoNotArmBright}, "TEST, 745 at 5"},
    {jet::kLampModeTest, 0, 1, 0, {0}, "TEST without the lamp test"},
};

TEST_F(SbLights, ArmedFollowsTheFlagWithItsBrightnessByHostVariable745) {
    for (const LightCase& c : kLightCases) {
        SetUp();
        jet::display_gates.lamp_mode = c.mode;
        jet::display_gates.lamp_test = c.lamp_test;
        speed_brake.speed_brake_armed = c.armed;
        fake::set_var(jet::HostVar::kUnnamed745, c.host_745);
        update();
        // Compares the whole list, so a light left on, such as both ARMED elements at once, fails
        // as well as a missing one.
        EXPECT_EQ(lights(), c.shown) << c.why;
    }
}

// ---------------------------------------------------------------- click
struct ClickCase {
    double lever;
    uint8_t marker;
    int32_t armed;
    double lever_after;
    int32_t arm_request;
    const char* why;
};
// Arming needs both the lever at 0 and the marker at 36. Otherwise an armed lever is sent to 0, as
// from 2000 in the fourth row, and an unarmed one stays where it is, as at 11800.
const ClickCase kClickCases[] = {
    {0, 36, 0, 0, 1, "lever down, marker at 36: arms"},
    {0, 35, 1, 0, 0, "marker short of 36, armed: the lever to 0 again, no request"},
    {0, 35, 0, 0, 0, "marker short of 36, not armed: nothing"},
    {2000, 36, 1, 0, 0, "armed: stows"},
    {11800, 36, 0, 11800, 0, "deployed, not armed: nothing"},
};

TEST_F(SbLights, ClickArmsOnlyWithTheLeverDownAndTheMarkerAt36ElseStowsAnArmedLever) {
    for (const ClickCase& c : kClickCases) {
        SetUp();
        speed_brake.speed_brake_lever = c.lever;
        speed_brake.speed_brake_marker = c.marker;
        speed_brake.speed_brake_armed = c.armed;
        click(sb_lights_gauge, 0);
        EXPECT_EQ(speed_brake.speed_brake_lever, c.lever_after) << c.why;
        // The click is judged by the request it raises, not by the armed flag.
        EXPECT_EQ(speed_brake.speed_brake_arm_request, c.arm_request) << c.why;
        EXPECT_TRUE(indication_test::sounds.empty()) << "no sound";
    }
}

}  // namespace

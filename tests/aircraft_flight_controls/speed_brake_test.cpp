// The speed brake pass: the host's speed brake key, arming and the armed range, the automatic
// ground deployment and the stow, spoiler power, the host's speed brake input and the ground
// spoiler synchronisation.
#include <vector>

#include "tests/aircraft_flight_controls/flight_controls_fixture.h"

namespace {

using fc_test::cues;
using fc_test::FlightControls;
using fc_test::kGroundSpoilerSync;
using fc_test::kSpeedBrakeSet;
using fc_test::kSpoilerSet;
using jet::speed_brake;

// Each test plants flags or host values, runs a counted number of updates, then reads the state,
// the events sent and the cues played. State carries over between updates, so the counts are part
// of what is checked.
class SpeedBrake : public FlightControls {
protected:
    // Lets the cue counter reach its top, so that the next deploy or retract may sound.
    void settle() {
        // 40 updates also take the marker to its top of 36 and the ground spoiler counter to 24,
        // so neither holds anything back. Clearing the logs afterwards lets a test compare the
        // events sent with an exact list.
        update(40);
        clear_logs();
    }
    static void press_key() { jet::key_hooks.speed_brake_key_request = 1; }
    static double spoilers() { return jet::key_hooks.spoiler_position; }
};

// ---------------------------------------------------------------- the host's speed brake key
struct KeyCase {
    uint8_t autobrake_counter;  // 0 on the ground, 72 once well airborne
    double deployed;
    const char* where;
};
const KeyCase kKeyCases[] = {
    {0, 16383.0, "on the ground: fully up"},
    {70, 16383.0, "just after lift-off: still fully up"},
    {72, 11800.0, "in the air: the flight detent"},
};

TEST_F(SpeedBrake, KeyDeploysByWhereTheAircraftIsAndStowsWhenPressedAgain) {
    for (const KeyCase& c : kKeyCases) {
        SetUp();
        settle();
        jet::frame.autobrake_counter = c.autobrake_counter;
        press_key();
        update();
        EXPECT_EQ(speed_brake.speed_brake_lever, c.deployed) << c.where;
        EXPECT_EQ(sent(kSpeedBrakeSet), std::vector<uint32_t>{static_cast<uint32_t>(c.deployed)}) << c.where;
        EXPECT_EQ(sent(kSpoilerSet), std::vector<uint32_t>{static_cast<uint32_t>(c.deployed)}) << c.where;
        EXPECT_EQ(jet::key_hooks.speed_brake_key_request, 0);

        clear_logs();
        press_key();
        update();
        EXPECT_EQ(speed_brake.speed_brake_lever, 0.0) << c.where;
        EXPECT_EQ(spoilers(), 0.0);
        ASSERT_FALSE(sent(kSpeedBrakeSet).empty());
        EXPECT_EQ(sent(kSpeedBrakeSet).front(), 0u);
        EXPECT_EQ(sent(kSpoilerSet), std::vector<uint32_t>{0}) << c.where;
    }
}

// An armed lever stands at 2000, not at 0, yet the key must treat it as not deployed: one press
// drops the arming and goes to 16383, where a press on a raised lever would stow it.
TEST_F(SpeedBrake, KeyDisarmsAnArmedLeverAndDeploysIt) {
    settle();
    speed_brake.speed_brake_arm_request = 1;
    update();
    ASSERT_EQ(speed_brake.speed_brake_armed, 1);
    press_key();
    update();
    EXPECT_EQ(speed_brake.speed_brake_armed, 0);
    EXPECT_EQ(speed_brake.speed_brake_lever, 16383.0);
}

// ---------------------------------------------------------------- arming
TEST_F(SpeedBrake, ArmingPutsTheLeverAt2000AndHoldsTheArmedValueFromThe12thUpdate) {
    settle();
    speed_brake.speed_brake_arm_request = 1;
    update();
    EXPECT_EQ(speed_brake.speed_brake_lever, 2000.0);
    EXPECT_EQ(speed_brake.speed_brake_armed, 1);
    EXPECT_EQ(speed_brake.speed_brake_arm_request, 0);
    EXPECT_EQ(speed_brake.speed_brake_marker, 0);
    EXPECT_EQ(sent(kSpeedBrakeSet), std::vector<uint32_t>{2000});
    EXPECT_EQ(spoilers(), 0.0) << "no deflection in the armed range";

    // The 2000 sent while arming is dropped here. Counting the arming update as the first, updates
    // 2 to 11 are silent, and the four values expected at the end come from updates 12 to 15.
    clear_logs();
    update(10);
    EXPECT_TRUE(sent(kSpeedBrakeSet).empty()) << "updates 2 to 11 in the armed range";
    update();
    EXPECT_EQ(sent(kSpeedBrakeSet), std::vector<uint32_t>{2000}) << "the 12th";
    update(3);
    EXPECT_EQ(sent(kSpeedBrakeSet), (std::vector<uint32_t>{2000, 2000, 2000, 2000})) << "and every one after";
    EXPECT_EQ(speed_brake.speed_brake_armed, 1);
}

TEST_F(SpeedBrake, AnArmRequestWaitsWhileTheLeverIsUp) {
    settle();
    press_key();
    update();
    speed_brake.speed_brake_arm_request = 1;
    update(3);
    EXPECT_EQ(speed_brake.speed_brake_lever, 16383.0);
    EXPECT_EQ(speed_brake.speed_brake_arm_request, 1);
}

// 50 updates show the marker stopping at 36 rather than counting on. The arming update itself
// leaves it at 0, so 20 further updates give exactly 20.
TEST_F(SpeedBrake, MarkerCountsUpdatesSinceArmingUpTo36) {
    update(50);
    EXPECT_EQ(speed_brake.speed_brake_marker, 36);
    speed_brake.speed_brake_arm_request = 1;
    update();
    EXPECT_EQ(speed_brake.speed_brake_marker, 0);
    update(20);
    EXPECT_EQ(speed_brake.speed_brake_marker, 20);
}

struct ExternalCase {
    int settle_updates;  // updates before the request: the marker stands there
    double lever;
    int32_t armed;
    double lever_after;
    // Tells whether the row is expected to arm. The request flag is not compared with 1 in that
    // case, because the arming is complete by the end of the same pass; lever 2000 and the armed
    // flag are checked instead.
    int32_t arm_request;
    const char* why;
};
const ExternalCase kExternalCases[] = {
    {40, 0.0, 0, 0.0, 1, "lever down, marker at 36: arms"},
    {40, 2000.0, 1, 0.0, 0, "armed, marker at 36: disarms"},
    {40, 11800.0, 0, 11800.0, 0, "deployed, not armed: nothing"},
    {10, 0.0, 0, 0.0, 0, "marker short of 36: ignored"},
};

TEST_F(SpeedBrake, ExternalCommandArmsOrDisarmsOnlyWithTheMarkerAt36) {
    for (const ExternalCase& c : kExternalCases) {
        SetUp();
        update(c.settle_updates - 1);
        speed_brake.speed_brake_lever = speed_brake.speed_brake_lever_sent = c.lever;
        speed_brake.speed_brake_armed = c.armed;
        speed_brake.speed_brake_external_request = 1;
        // This call is the last of the row's updates: 40 means 39 updates and then this pass,
        // which finds the request and the marker together.
        jet::speed_brake_pass();
        EXPECT_EQ(speed_brake.speed_brake_external_request, 0) << c.why;
        if (c.arm_request != 0) {
            EXPECT_EQ(speed_brake.speed_brake_lever, 2000.0) << c.why << ": armed on the same update";
            EXPECT_EQ(speed_brake.speed_brake_armed, 1) << c.why;
        } else {
            EXPECT_EQ(speed_brake.speed_brake_lever, c.lever_after) << c.why;
            EXPECT_EQ(speed_brake.speed_brake_arm_request, 0) << c.why;
        }
    }
}

// ---------------------------------------------------------------- landing
TEST_F(SpeedBrake, LandingArmedDeploysFullyOnceWithOneCueAndNotAgainUntilStowed) {
    settle();
    speed_brake.speed_brake_arm_request = 1;
    update(12);
    clear_logs();

    speed_brake.speed_brake_deploy_ready = 1;  // the speed brake lights' condition
    update();
    EXPECT_EQ(spoilers(), 16383.0);
    EXPECT_EQ(sent(kSpoilerSet), std::vector<uint32_t>{16383});
    EXPECT_EQ(played("zk732_speed_brake_deploy"), 1);
    EXPECT_EQ(cues.front().stream, jet::audio_streams[jet::kPanelStream]);
    EXPECT_FLOAT_EQ(cues.front().volume, jet::volume_settings.gear_handle_volume);

    host_follows_spoilers();
    update();
    EXPECT_EQ(speed_brake.speed_brake_auto_enable, 0) << "cleared at full travel";
    EXPECT_EQ(speed_brake.speed_brake_deploy_ready, 0);
    // 40 updates refill the cue counter, so a second cue would be free to sound. The count stays
    // at 1 because the deployment has ended, not because of the counter.
    update(40);
    EXPECT_EQ(spoilers(), 16383.0) << "the spoilers stay up with the lever armed";
    EXPECT_EQ(played("zk732_speed_brake_deploy"), 1);

    // Enabling again takes two conditions, checked one at a time: the lever at 0 alone leaves the
    // enable at 0, and it returns once the host's spoilers are down as well.
    speed_brake.speed_brake_lever = 0.0;  // lever down, host spoilers still up
    update();
    EXPECT_EQ(speed_brake.speed_brake_auto_enable, 0);
    host_follows_spoilers();
    update();
    EXPECT_EQ(speed_brake.speed_brake_auto_enable, 1) << "lever down and spoilers stowed";
}

struct DeployCase {
    int32_t system_a;
    uint8_t autobrake_counter;
    bool deploys;
    const char* why;
};
// The limit is inclusive here: 1500 psi deploys and 1499 does not. The spoiler power table further
// down treats 1500 as too low, so the two limits must not be merged into one comparison.
const DeployCase kDeployCases[] = {
    {3000, 0, true, "on the ground with system A"},
    {1500, 0, true, "system A at exactly 1500 psi"},
    {1499, 0, false, "without system A"},
    {3000, 72, false, "well airborne"},
};

TEST_F(SpeedBrake, GroundDeploymentNeedsSystemAAndTheGround) {
    for (const DeployCase& c : kDeployCases) {
        SetUp();
        settle();
        jet::hydraulics.hydraulic_pressure[0] = c.system_a;
        jet::frame.autobrake_counter = c.autobrake_counter;
        speed_brake.speed_brake_deploy_ready = 1;
        update();
        EXPECT_EQ(spoilers() == 16383.0, c.deploys) << c.why;
        EXPECT_EQ(played("zk732_speed_brake_deploy"), c.deploys ? 1 : 0) << c.why;
    }
}

TEST_F(SpeedBrake, StowRequestPutsLeverAndSpoilersDownWithTheRetractCue) {
    settle();
    press_key();
    update();
    host_follows_spoilers();
    // The retract cue needs the host to show some deflection, so 0.8 is set by hand. The 40
    // updates then refill the cue counter after the deployment.
    fake::set_var(jet::HostVar::kSpoilerDeflection, 0.8);
    update(40);
    clear_logs();

    speed_brake.speed_brake_stow_request = 1;  // a thrust lever advanced on the ground
    update();
    EXPECT_EQ(speed_brake.speed_brake_lever, 0.0);
    EXPECT_EQ(spoilers(), 0.0);
    const std::vector<uint32_t> spoiler_values = sent(kSpoilerSet);
    ASSERT_FALSE(spoiler_values.empty());
    EXPECT_EQ(spoiler_values.front(), 0u);
    ASSERT_FALSE(sent(kSpeedBrakeSet).empty());
    EXPECT_EQ(sent(kSpeedBrakeSet).front(), 0u);
    EXPECT_EQ(played("zk732_speed_brake_retract"), 1);
    update();
    EXPECT_EQ(speed_brake.speed_brake_stow_request, 0) << "cleared on the next update with the lever down";
}

// The cue counter is full after settling, so the silence here comes from the host showing no
// deflection and not from the counter.
TEST_F(SpeedBrake, StowWithoutDeflectionShowingPlaysNoCue) {
    settle();
    speed_brake.speed_brake_stow_request = 1;
    update();
    EXPECT_EQ(played("zk732_speed_brake_retract"), 0);
}

// ---------------------------------------------------------------- spoiler power
struct PowerCase {
    uint8_t bus_5;
    int32_t system_a;
    int32_t system_b;
    uint8_t autobrake_counter;
    double spoilers;
    const char* why;
};
// The spoiler command needs more than 1500 psi: 1500 on both systems gives 0, while 1501 on system
// B alone gives the flight detent, 11800. Full travel needs system A and the ground together.
const PowerCase kPowerCases[] = {
    {28, 3000, 3000, 0, 16383.0, "powered"},
    {0, 3000, 3000, 0, 0.0, "without DC bus 2"},
    {28, 1500, 1500, 0, 0.0, "both systems at 1500 psi"},
    {28, 1400, 1501, 0, 11800.0, "system B only: not beyond the flight detent"},
    {28, 3000, 0, 0, 16383.0, "system A only"},
    {28, 3000, 3000, 72, 11800.0, "airborne: not beyond the flight detent"},
};

TEST_F(SpeedBrake, SpoilerCommandFollowsPower) {
    for (const PowerCase& c : kPowerCases) {
        SetUp();
        settle();
        jet::electrical.bus_5_volts = c.bus_5;
        jet::hydraulics.hydraulic_pressure[0] = c.system_a;
        jet::hydraulics.hydraulic_pressure[1] = c.system_b;
        jet::frame.autobrake_counter = c.autobrake_counter;
        // The key is not used because it would itself pick 11800 in the air. A lever at 16383 in
        // each row leaves the limiting to the power and ground conditions under test.
        speed_brake.speed_brake_lever = 16383.0;  // the lever gauge pulled it fully up
        update();
        EXPECT_EQ(spoilers(), c.spoilers) << c.why;
        EXPECT_EQ(sent(kSpoilerSet).empty(), c.spoilers == 0.0) << c.why;
    }
}

// Above 4000 the deflection is (lever - 2000) * 1.323: 6000 gives 4000 * 1.323 = 5292 and 10000
// gives 10584. At 4000 and below it is 0, so the value jumps instead of rising from 0. For 15000
// the product is 17199, which the flight detent cuts to 11800.
TEST_F(SpeedBrake, LeverGivesDeflectionAbove4000At1323PerUnit) {
    struct Case {
        double lever;
        double spoilers;
    };
    const Case cases[] = {
        {3000.0, 0.0}, {4000.0, 0.0}, {6000.0, 5292.0}, {10000.0, 10584.0}, {15000.0, 11800.0}};
    for (const Case& c : cases) {
        SetUp();
        jet::frame.autobrake_counter = 72;  // airborne: the flight detent limits
        speed_brake.speed_brake_lever = c.lever;
        update();
        EXPECT_NEAR(spoilers(), c.spoilers, 1e-9) << c.lever;
        EXPECT_EQ(sent(kSpeedBrakeSet).front(), static_cast<uint32_t>(c.lever));
    }
}

// ---------------------------------------------------------------- the host's speed brake input
TEST_F(SpeedBrake, HostInputMovesTheLeverInvertedAndStopsResendingOnceSteady) {
    // Inverted, an input of 0 means a fully raised lever, so following one that has not moved yet
    // could deploy the speed brake at the start.
    update(5);
    EXPECT_TRUE(sent(kSpeedBrakeSet).empty()) << "an input that never moved is not followed";

    fake::set_var(jet::HostVar::kSpeedBrakeInput, 0.5);
    update();
    EXPECT_EQ(speed_brake.speed_brake_input_active, 1);
    EXPECT_DOUBLE_EQ(speed_brake.speed_brake_lever, 8191.5);
    EXPECT_EQ(sent(kSpeedBrakeSet).back(), 8191u);

    update(60);
    clear_logs();
    update(18);
    EXPECT_TRUE(sent(kSpeedBrakeSet).empty()) << "steady for six checks";

    fake::set_var(jet::HostVar::kSpeedBrakeInput, 0.0);
    update();
    EXPECT_EQ(speed_brake.speed_brake_lever, 16383.0) << "0 after it moved: the lever fully up";
    EXPECT_EQ(sent(kSpeedBrakeSet), std::vector<uint32_t>{16383});

    fake::set_var(jet::HostVar::kSpeedBrakeInput, 1.0);
    update();
    EXPECT_EQ(speed_brake.speed_brake_lever, 0.0);
}

// ---------------------------------------------------------------- ground spoilers
TEST_F(SpeedBrake, GroundSpoilerFlagIsKeptInStepWithHostVariable866Every24Updates) {
    jet::mirrors.fsuipc_in_0ba8 = 1;
    fake::set_var(jet::HostVar::kUnnamed77, 0.5);
    settle();
    press_key();
    update();
    EXPECT_EQ(speed_brake.ground_spoiler_flag, 1);
    // The counter is already at its top after settling, so the first mismatch is sent at once. The
    // event carries 0 although the flag is 1, so its value does not tell the host the state.
    const std::vector<uint32_t> first = sent(kGroundSpoilerSync);
    EXPECT_EQ(first, std::vector<uint32_t>{0}) << "the counter stood at 24";
    clear_logs();
    update(23);
    EXPECT_TRUE(sent(kGroundSpoilerSync).empty());
    update();
    EXPECT_EQ(sent(kGroundSpoilerSync).size(), 1u);

    fake::set_var(jet::HostVar::kUnnamed866, 1);  // the host follows
    clear_logs();
    // 30 updates are more than one period of 24, so a sync would have fallen due; none is sent
    // because the host and the flag now agree.
    update(30);
    EXPECT_TRUE(sent(kGroundSpoilerSync).empty());
}

struct FlagCase {
    uint8_t spoiler_a_switch;
    int32_t system_a;
    double token_77;
    uint8_t flag;
    const char* why;
};
const FlagCase kFlagCases[] = {
    {0, 3000, 0.5, 1, "all conditions"},
    {1, 3000, 0.5, 0, "spoiler switch A off"},
    {0, 1499, 0.5, 0, "system A low"},
    {0, 3000, 0.25, 0, "host 77 not above 0.25"},
};

// No settling is needed, since the flag is worked out on the same update as the key press; the
// period of 24 governs just the sync event. Each failing row breaks one condition and leaves the
// other two as in the first row.
TEST_F(SpeedBrake, GroundSpoilerFlagConditions) {
    for (const FlagCase& c : kFlagCases) {
        SetUp();
        jet::hydraulics.spoiler_switch[0] = c.spoiler_a_switch;
        jet::hydraulics.hydraulic_pressure[0] = c.system_a;
        fake::set_var(jet::HostVar::kUnnamed77, c.token_77);
        press_key();
        update();
        EXPECT_EQ(speed_brake.ground_spoiler_flag, c.flag) << c.why;
    }
}

}  // namespace

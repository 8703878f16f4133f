// The `autobrake` gauge: the selector's steps and clicks, the INOP light and its lamp check, and the
// autobrake's arming, brake ramps, disarms and release through the host's FSUIPC brake offsets.
#include <cstdint>
#include <vector>

#include "tests/aircraft_autobrake/autobrake_fixture.h"

namespace {

using autobrake_test::AutobrakeFixture;
using autobrake_test::Write;
using jet::autobrake;

// The positions in the order of the knob, so one step changes the selector by 1.
constexpr int32_t kRto = 0;
constexpr int32_t kOff = 1;
constexpr int32_t kMin = 2;
constexpr int32_t kMed = 3;
constexpr int32_t kMax = 4;
constexpr int kDown = jet::kAutobrakeAreaSelectorDown;
constexpr int kUp = jet::kAutobrakeAreaSelectorUp;

class Autobrake : public AutobrakeFixture {};

// ---------------------------------------------------------------- selector
TEST_F(Autobrake, PreInstallPutsTheSelectorAtOff) {
    // Starts from MAX, so the OFF found afterwards was set by the pre-install event.
    autobrake.autobrake_selector = kMax;
    jet::autobrake_gauge.callback(&jet::autobrake_gauge, gauge::kPreInstall, 0);
    EXPECT_EQ(autobrake.autobrake_selector, kOff);
}

// One click on the selector: where it starts, where it ends, and whether it counts as a step.
struct StepCase {
    int32_t from;
    int area;
    uint32_t event;
    int32_t to;
    bool clicks;
    const char* why;
};
const StepCase kSteps[] = {
    {kOff, kUp, gauge::kMouseLeftSingle, kMin, true, "OFF up to MIN"},
    {kMed, kUp, gauge::kMouseRepeat, kMax, true, "a held click steps too"},
    {kMax, kUp, gauge::kMouseLeftSingle, kMax, false, "MAX is the upper stop"},
    {kOff, kDown, gauge::kMouseLeftSingle, kRto, true, "OFF down to RTO"},
    {kRto, kDown, gauge::kMouseLeftSingle, kRto, false, "RTO is the lower stop"},
    {kMin, kDown, gauge::kMouseLeftSingle, kOff, true, "MIN down to OFF"},
};

TEST_F(Autobrake, EachStepPlaysTheRotaryClickEvenWithSoundsOffAndAStopDoesNothing) {
    for (const StepCase& c : kSteps) {
        // A fresh state for each row, since the cues of one row would otherwise be counted in the
        // next.
        SetUp();
        autobrake.autobrake_selector = c.from;
        // Set beforehand to tell the two outcomes apart: a real step clears the RTO disarm, while
        // a click against a stop leaves it at 1.
        autobrake.autobrake_rto_disarmed = 1;
        click(c.area, c.event);
        EXPECT_EQ(autobrake.autobrake_selector, c.to) << c.why;
        if (c.clicks) {
            ASSERT_EQ(autobrake_test::cues.size(), 1u) << c.why;
            EXPECT_EQ(autobrake_test::cues[0].cue, "zk732_rotary_click") << c.why;
            // The fixture numbers its streams 10 to 13, so 10 is the first one; 0.5 is its click
            // volume. The cue is recorded although the fixture sets sound_enabled to 0.
            EXPECT_EQ(autobrake_test::cues[0].stream, 10u) << c.why;
            EXPECT_FLOAT_EQ(autobrake_test::cues[0].volume, 0.5f) << c.why;
            EXPECT_EQ(autobrake.autobrake_rto_disarmed, 0) << c.why;
        } else {
            EXPECT_TRUE(autobrake_test::cues.empty()) << c.why;
            EXPECT_EQ(autobrake.autobrake_rto_disarmed, 1) << c.why << ": nothing changes at a stop";
        }
    }
}

// The areas do not accept the event at all, so the check is on their masks and no callback is run.
TEST_F(Autobrake, RightClicksDoNotTurnTheSelector) {
    ASSERT_EQ(jet::autobrake_gauge.mouse[kUp].event_mask & gauge::kMouseRightSingle, 0u);
    ASSERT_EQ(jet::autobrake_gauge.mouse[kDown].event_mask & gauge::kMouseRightSingle, 0u);
}

TEST_F(Autobrake, SelectingABrakingPositionRunsTheLampCheckFor25Draws) {
    autobrake.autobrake_landing_armed = 1;  // armed: the light has nothing else to show
    click(kUp);
    // Collects the light for 27 draws, two more than the check lasts: draws 0 to 24 are lit, 25
    // and 26 dark. This catches a check that is too long as well as one that is too short.
    std::vector<bool> lit;
    for (int i = 0; i < 27; ++i) {
        draw();
        lit.push_back(inop_lit());
    }
    std::vector<bool> expected(27, false);
    for (int i = 0; i < 25; ++i) expected[i] = true;
    EXPECT_EQ(lit, expected);
}

// Turning to OFF only files a request; the brakes are released by a later draw.
TEST_F(Autobrake, SelectingOffAsksForADisarmWithoutLightingInopAndReleasesTheBrakes) {
    landed(kMin);
    autobrake.autobrake_release_pending = 0;
    click(kDown);  // MIN to OFF
    EXPECT_EQ(autobrake.autobrake_disarm_request, 1);
    // The release waits for the counter to reach 18. At 17 three draws write nothing, and the
    // request stays pending.
    jet::external_brakes.brake_command_counter = 17;
    draw(3);
    EXPECT_FALSE(inop_lit());
    EXPECT_TRUE(writes().empty()) << "the brake pass is not ready yet";
    jet::external_brakes.brake_command_counter = 18;
    draw();
    // The release is a 4-byte zero at 0x0BC4, which covers the left value and the right one at
    // 0x0BC6, and a 2-byte zero at 0x0C00. Reading the writes also clears the log, so the next
    // check sees new ones only.
    EXPECT_EQ(writes(), release_writes());
    EXPECT_FALSE(inop_lit());
    draw(3);
    EXPECT_TRUE(writes().empty()) << "released once";
}

// The request is set by hand, without a click. An external brake holds the release back but does
// not cancel it: the first draw after the byte drops sends it.
TEST_F(Autobrake, TheReleaseWaitsWhileAnExternalBrakeByteIsHigh) {
    autobrake.autobrake_selector = kOff;
    autobrake.autobrake_disarm_request = 1;
    jet::air.ext_brake_applied_high = 1;
    draw(2);
    EXPECT_TRUE(writes().empty());
    jet::air.ext_brake_applied_high = 0;
    draw();
    EXPECT_EQ(writes(), release_writes());
}

// ---------------------------------------------------------------- INOP light
struct InopCase {
    jet::LampMode mode;
    bool lit;
    uint8_t panel_volts;
    bool dim;
    bool bright;
    const char* why;
};
// Panel power matters in TEST alone: a lit INOP shows at 0 V in BRIGHT, while in TEST 28 V is
// enough and 23 V is not.
const InopCase kInop[] = {
    {jet::kLampModeDim, true, 28, true, false, "lit in DIM"},
    {jet::kLampModeBright, true, 28, false, true, "lit in BRIGHT"},
    {jet::kLampModeBright, true, 0, false, true, "lit without panel power"},
    {jet::kLampModeBright, false, 28, false, false, "dark"},
    {jet::kLampModeTest, false, 28, false, true, "TEST"},
    {jet::kLampModeTest, false, 23, false, false, "TEST with 23 V"},
};

TEST_F(Autobrake, InopShowsItsDimOrBrightCopyAndOnlyTheBrightOneInTestWithPanelPower) {
    for (const InopCase& c : kInop) {
        SetUp();
        jet::display_gates.lamp_mode = c.mode;
        jet::electrical.panel_power_1_volts = c.panel_volts;
        // Sets the disarmed state directly, so the rows check the choice of image and not the
        // causes of the light.
        autobrake.autobrake_disarmed = c.lit ? 1 : 0;
        draw();
        EXPECT_EQ(shown(jet::autobrake_gauge, jet::kAutobrakeInopDim), c.dim) << c.why;
        EXPECT_EQ(shown(jet::autobrake_gauge, jet::kAutobrakeInopBright), c.bright) << c.why;
    }
}

// The causes are lambdas without captures, stored as function pointers. They run after SetUp,
// which would otherwise wipe what they set.
struct InopCause {
    void (*set)();
    bool lit;
    const char* why;
};
// Low system B pressure alone is not enough: at 1499 the light stays dark with the selector at OFF
// and comes on with RTO.
const InopCause kInopCauses[] = {
    {[] { autobrake.autobrake_selector = kMin; }, true, "MIN on the ground before landing braking is armed"},
    {[] {
         autobrake.autobrake_selector = kMin;
         autobrake.autobrake_landing_armed = 1;
     },
     false, "MIN, armed"},
    {[] { autobrake.autobrake_rto_disarmed = 1; }, true, "RTO disarmed"},
    {[] { jet::hydraulics.hydraulic_pressure[1] = 1499; }, false, "system B low with the selector at OFF"},
    {[] {
         autobrake.autobrake_selector = kRto;
         jet::hydraulics.hydraulic_pressure[1] = 1499;
     },
     true, "system B low with RTO"},
    {[] { autobrake.autobrake_selector = kRto; }, false, "RTO selected on the ground"},
};

TEST_F(Autobrake, InopLightsForADisarmRtoDisarmedOrSystemBLow) {
    for (const InopCause& c : kInopCauses) {
        SetUp();
        jet::air.on_ground = 1;
        // The module's own ground flag and the host's variable are set together so that the gauge
        // sees one consistent state.
        fake::set_var(jet::HostVar::kOnGround, 1);
        c.set();
        draw(3);
        EXPECT_EQ(inop_lit(), c.lit) << c.why;
    }
}

// ---------------------------------------------------------------- braking
// The left brake values the host is given from 0 towards a level: `step` at a time while the value
// is below `threshold`, then the level.
std::vector<Write> ramp_writes(uint32_t step, uint32_t threshold, uint32_t target) {
    // Each threshold is the level minus one step plus one, for example 8000 - 444 + 1 = 7557, so a
    // full step from below it cannot pass the level. For MED the values run 444, 888 and on to
    // 7548, which is still below 7557 and gives 7992; that is not, so 8000 follows. That makes 19
    // steps with two writes each, left before right.
    std::vector<Write> out;
    uint32_t value = 0;
    while (value < target) {
        value = value < threshold ? value + step : target;
        out.push_back({0x0BC4, 2, value});
        out.push_back({0x0BC6, 2, value});
    }
    return out;
}

// The expected ramp of one selector position, in the units of the host's brake values.
struct LevelCase {
    int32_t selector;
    uint32_t step;
    uint32_t threshold;
    uint32_t target;
};
const LevelCase kLevels[] = {
    {kMin, 350, 5901, 6250},
    {kMed, 444, 7557, 8000},
    {kMax, 680, 11571, 12250},
};

TEST_F(Autobrake, ALandingRampsBothBrakesToTheSelectedLevel) {
    for (const LevelCase& c : kLevels) {
        SetUp();
        landed(c.selector);
        // More draws than any ramp needs (18 steps for MIN, 19 for MED and MAX), so the comparison
        // also shows that writing stops once the level is reached.
        draw(40);
        EXPECT_EQ(writes(), ramp_writes(c.step, c.threshold, c.target)) << "selector " << c.selector;
        EXPECT_FALSE(inop_lit());
    }
}

// The same ramp as the host holds it. Each draw copies the written value back into the mirror, and
// the next step starts from there.
TEST_F(Autobrake, MediumClimbsBy444To7548Then7992Then8000) {
    landed(kMed);
    std::vector<uint32_t> left;
    for (int i = 0; i < 21; ++i) {
        draw();
        left.push_back(jet::mirrors.fsuipc_in_0bc4);
    }
    std::vector<uint32_t> expected;
    // The first 17 steps are multiples of 444, up to 7548. The four values after them complete the
    // 21 draws.
    for (uint32_t k = 1; k <= 17; ++k) expected.push_back(444 * k);
    for (uint32_t v : {7992u, 8000u, 8000u, 8000u}) expected.push_back(v);
    EXPECT_EQ(left, expected);
    EXPECT_EQ(jet::mirrors.fsuipc_in_0bc6, 8000);
}

// The host's right brake is already at 9000, above the 8000 of MED, so the left value is not
// copied over it and a single write is left.
TEST_F(Autobrake, TheRightBrakeCopiesTheLeftOnlyWhileItIsBelowTheLevel) {
    landed(kMed);
    const uint16_t host_right = 9000;
    // Written to the offset space as well as the mirror, because draw reloads the mirror from
    // there.
    std::memcpy(plat::standin::fsuipc_space() + 0x0BC6, &host_right, 2);
    jet::mirrors.fsuipc_in_0bc6 = 9000;
    draw();
    EXPECT_EQ(writes(), (std::vector<Write>{{0x0BC4, 2, 444}}));
}

// First arms in flight and sees no braking there, then lands with the counter just short of the
// limit.
TEST_F(Autobrake, NoBrakingInTheAirNorBefore27UpdatesOnTheGround) {
    autobrake.autobrake_selector = kMax;
    jet::frame.autobrake_counter = 54;
    draw();
    jet::frame.autobrake_counter = 72;
    jet::mirrors.fsuipc_in_0578 = 1;
    draw(30);
    EXPECT_TRUE(writes().empty()) << "in the air";
    EXPECT_FALSE(inop_lit()) << "armed in the air";
    jet::air.on_ground = 1;
    fake::set_var(jet::HostVar::kOnGround, 1);
    jet::air.ground_speed_kt = 130.0;
    jet::frame.autobrake_counter = 0;
    // The counter grows by 2 for each update, so 52 stands for 26 updates and 54 for the 27 that
    // braking needs.
    jet::frame.autobrake_ground_counter = 52;
    draw(5);
    EXPECT_TRUE(writes().empty()) << "26 updates after touchdown";
    jet::frame.autobrake_ground_counter = 54;
    draw();
    EXPECT_EQ(writes(), (std::vector<Write>{{0x0BC4, 2, 680}, {0x0BC6, 2, 680}}));
}

// With the nose still up braking is held back but stays armed: the first draw after the nose comes
// down writes one step to both brakes.
TEST_F(Autobrake, LandingBrakingNeedsTheNoseDown) {
    landed(kMed);
    jet::mirrors.fsuipc_in_0578 = 0;
    draw(5);
    EXPECT_TRUE(writes().empty());
    jet::mirrors.fsuipc_in_0578 = 1;
    draw();
    EXPECT_EQ(writes().size(), 2u);
}

TEST_F(Autobrake, SystemBLowWhileBrakingDisarmsLightsInopAndReleases) {
    landed(kMed);
    draw(5);
    // Discards the first five steps, so the later checks see only what follows the pressure loss.
    writes();
    jet::hydraulics.hydraulic_pressure[1] = 1499;
    // Below 18 the release has to wait, but the disarm itself does not: the light is on in the
    // same draw.
    jet::external_brakes.brake_command_counter = 12;
    draw();
    EXPECT_TRUE(inop_lit());
    EXPECT_TRUE(writes().empty()) << "waits for the brake pass";
    jet::external_brakes.brake_command_counter = 18;
    draw();
    EXPECT_EQ(writes(), release_writes());
    // The pressure returning does not arm the system again. No braking follows in 30 draws and the
    // light stays on.
    jet::hydraulics.hydraulic_pressure[1] = 3000;
    draw(30);
    EXPECT_TRUE(writes().empty()) << "no landing braking after a disarm";
    EXPECT_TRUE(inop_lit());
}

// A condition during the rollout and whether it ends the braking.
struct EndCase {
    void (*set)();
    bool ends;
    const char* why;
};
// The last two rows sit just on the other side of the limits: 39.9 kt ends braking and 40.0 does
// not; a counter of 8 counts as the brake key and 9 does not.
const EndCase kEnds[] = {
    {[] { jet::air.ext_brake_command_present = 1; }, true, "an external brake command"},
    {[] { jet::external_brakes.brake_command_counter = 8; }, true, "the brake key pressed"},
    {[] { jet::air.ground_speed_kt = 39.9; }, true, "below 40 kt"},
    {[] { jet::air.ground_speed_kt = 40.0; }, false, "40 kt"},
    {[] { jet::external_brakes.brake_command_counter = 9; }, false, "brake pass counter at 9"},
};

TEST_F(Autobrake, AfterItsFirst24StepsBrakingEndsForTheCrewAnExternalCommandOrTheRolloutsEnd) {
    for (const EndCase& c : kEnds) {
        SetUp();
        landed(kMed);
        // The condition holds from before the first step, yet the whole ramp is still written: the
        // end conditions count only after 24 steps.
        c.set();
        draw(24);
        EXPECT_EQ(writes(), ramp_writes(444, 7557, 8000)) << c.why << ": 24 steps of braking";
        draw();
        // The rows that set the counter to 8 or 9 would hold the release back, so it is raised to
        // 18 for all of them.
        jet::external_brakes.brake_command_counter = 18;
        draw();
        // Where braking goes on there is nothing to write either, since both brakes already stand
        // at 8000.
        EXPECT_EQ(writes(), c.ends ? release_writes() : std::vector<Write>{}) << c.why;
        draw();
        EXPECT_EQ(inop_lit(), c.ends) << c.why;
    }
}

// Three stages at 90 kt: both levers forward, one at idle, both at idle. Braking starts in the
// last one, with the steps of MAX.
TEST_F(Autobrake, RejectedTakeoffBrakesAtMaximumOnceBothThrustLeversAreAtIdleAbove50Knots) {
    jet::air.on_ground = 1;
    fake::set_var(jet::HostVar::kOnGround, 1);
    jet::frame.autobrake_ground_counter = 72;
    click(kDown);  // OFF to RTO
    // Clears the log, so the empty list below speaks for the takeoff run alone.
    writes();
    fake::set_var(jet::HostVar::kGroundSpeed, 90);
    jet::air.ground_speed_kt = 90.0;
    fake::set_var(jet::HostVar::kThrottle1Lever, 16000);
    fake::set_var(jet::HostVar::kThrottle2Lever, 16000);
    draw(30);
    EXPECT_TRUE(writes().empty()) << "takeoff thrust";
    fake::set_var(jet::HostVar::kThrottle1Lever, 0);
    draw();
    EXPECT_TRUE(writes().empty()) << "one lever at idle";
    fake::set_var(jet::HostVar::kThrottle2Lever, 0);
    // Two draws give two steps of 680 on both brakes: 680 and then 1360.
    draw(2);
    EXPECT_EQ(writes(),
              (std::vector<Write>{{0x0BC4, 2, 680}, {0x0BC6, 2, 680}, {0x0BC4, 2, 1360}, {0x0BC6, 2, 1360}}));
}

TEST_F(Autobrake, TheBrakeKeyDuringARejectedTakeoffDisarmsRtoUntilTheSelectorMoves) {
    jet::air.on_ground = 1;
    fake::set_var(jet::HostVar::kOnGround, 1);
    jet::frame.autobrake_ground_counter = 72;
    autobrake.autobrake_selector = kRto;
    fake::set_var(jet::HostVar::kGroundSpeed, 90);
    jet::air.ground_speed_kt = 90.0;
    // As many draws as the steps in which the brake key is not yet heeded. The ramp takes 19 of
    // them and the other five write nothing.
    draw(24);
    EXPECT_EQ(writes().size(), 38u) << "19 steps to 12250, both brakes";
    jet::external_brakes.brake_command_counter = 0;  // the brake key
    // The disarm is set in this draw, but the release needs the counter back at 18 and follows in
    // the next one.
    draw();
    EXPECT_EQ(autobrake.autobrake_rto_disarmed, 1);
    jet::external_brakes.brake_command_counter = 18;
    draw();
    EXPECT_EQ(writes(), release_writes());
    draw(5);
    EXPECT_TRUE(writes().empty()) << "no more braking";
    EXPECT_TRUE(inop_lit());
    // Up to OFF and back to RTO. A step clears the disarm, and since the aircraft is still fast on
    // the ground, braking starts again at the next draw.
    click(kUp);
    click(kDown);
    EXPECT_EQ(autobrake.autobrake_rto_disarmed, 0);
    draw();
    EXPECT_EQ(writes().size(), 2u) << "RTO braking again";
}

}  // namespace

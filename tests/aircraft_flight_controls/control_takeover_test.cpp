// The control take-over: manual reversion's half-authority elevator and ailerons, the autopilot's
// aileron drive, and the thrust lever hold that the EPR gauges' nudges step, with the control
// disconnect byte 0x310A.
#include <vector>

#include "tests/aircraft_flight_controls/flight_controls_fixture.h"

namespace {

using fc_test::FlightControls;
using jet::mirrors;
using jet::throttle_nudge;

constexpr uint8_t kAdvance = 1;
constexpr uint8_t kRetard = 2;

class ControlTakeover : public FlightControls {
protected:
    // Reads what reached the offset space. Tests that preset mirrors.fsuipc_out_310a check the
    // mirror instead, because a preset that is never written does not show up here.
    static uint8_t disconnect_byte() { return peek<uint8_t>(0x310A); }
    // The pilot's throttle input, as the frame's read batch leaves it in the mirror.
    static void throttle_input(int16_t value) { mirrors.fsuipc_in_3330 = value; }
    // The request is raised anew before each update because the pass resets it to 0, so one update
    // equals one click.
    void nudge(uint8_t request, int count = 1) {
        for (int i = 0; i < count; ++i) {
            throttle_nudge.throttle_nudge_request = request;
            update();
        }
    }
};

// ---------------------------------------------------------------- manual reversion
TEST_F(ControlTakeover, ManualReversionFliesElevatorAndAileronsAtHalfAuthority) {
    struct Case {
        int16_t input;
        int16_t control;
    };
    // Halving truncates toward zero: 16383 gives 8191, and -1 gives 0 where an arithmetic shift
    // would give -1.
    const Case cases[] = {{16383, 8191}, {-16383, -8191}, {1, 0}, {-1, 0}, {-16384, -8192}, {0, 0}};
    jet::hydraulics.manual_reversion_active = 1;
    for (const Case& c : cases) {
        poke<int16_t>(0x3328, c.input);
        // The ailerons get the opposite sign of the elevator, so mixing up the two axes shows. The
        // cast is needed because negation promotes to int.
        poke<int16_t>(0x332A, static_cast<int16_t>(-c.input));
        update();
        EXPECT_EQ(peek<int16_t>(0x0BB2), c.control) << c.input;
        EXPECT_EQ(peek<int16_t>(0x0BB6), static_cast<int16_t>(-c.control)) << c.input;
    }
}

TEST_F(ControlTakeover, WithoutManualReversionTheElevatorIsTheHosts) {
    poke<int16_t>(0x3328, 16383);
    update(3);
    // The write log is checked rather than the value, since a write that left the value unchanged
    // would otherwise go unnoticed.
    EXPECT_TRUE(writes_to(0x0BB2).empty());
    EXPECT_TRUE(writes_to(0x0BB6).empty());
}

// ---------------------------------------------------------------- autopilot aileron drive
TEST_F(ControlTakeover, AutopilotAileronDriveTakesTheAileronsAndHandsThemBack) {
    jet::autopilot_engage.ap_aileron_drive = 1;
    // The fraction tells truncation from rounding: -5000.7 must go out as -5000, not -5001.
    jet::autopilot_engage.ap_aileron_command = -5000.7;
    update();
    EXPECT_EQ(disconnect_byte(), 0x02);
    EXPECT_EQ(peek<int16_t>(0x0BB6), -5000);
    update(3);
    EXPECT_EQ(writes_to(0x310A).size(), 1u) << "the byte goes out when the bit changes";
    EXPECT_EQ(writes_to(0x0BB6).size(), 4u) << "the command every update";

    // From here the logs hold only the release: one write of the byte with the bit cleared, and no
    // further aileron command.
    clear_logs();
    jet::autopilot_engage.ap_aileron_drive = 0;
    update(2);
    EXPECT_EQ(disconnect_byte(), 0x00);
    EXPECT_EQ(writes_to(0x310A).size(), 1u);
    EXPECT_TRUE(writes_to(0x0BB6).empty());
}

// An autopilot drive that is off must not clear bit 0x02 by itself, or manual reversion would lose
// the ailerons it has taken.
TEST_F(ControlTakeover, ManualReversionKeepsTheAileronBitWhileTheAutopilotDriveIsOff) {
    mirrors.fsuipc_out_310a = 0x03;  // set by the hydraulics
    jet::hydraulics.manual_reversion_active = 1;
    update(3);
    EXPECT_EQ(mirrors.fsuipc_out_310a, 0x03);
    EXPECT_TRUE(writes_to(0x310A).empty());
}

// ---------------------------------------------------------------- thrust lever hold
struct NudgeCase {
    bool on_ground;
    int16_t input;
    uint8_t request;
    int clicks;
    int16_t lever;
    const char* why;
};
// The lever starts from the throttle input and moves by the step for each click. 200 ground
// retards would be -6400 and stop at -4096; 20 airborne retards from 100 would be -220 and stop at
// 0; 10 advances from 16300 would be 16460 and stop at 16384.
const NudgeCase kNudgeCases[] = {
    {true, 0, kRetard, 1, -32, "ground retard: 32 a click, from idle into reverse"},
    {true, 0, kRetard, 127, -4064, "127 clicks"},
    {true, 0, kRetard, 200, -4096, "no further than full reverse"},
    {false, 1000, kRetard, 1, 984, "airborne retard: 16 a click"},
    {false, 100, kRetard, 20, 0, "airborne: not below idle"},
    {true, 5000, kAdvance, 3, 5048, "advance: 16 a click"},
    {false, 16300, kAdvance, 10, 16384, "advance: not above 16384"},
};

TEST_F(ControlTakeover, NudgesStepBothThrustLeversUnderTheThrottleDisconnect) {
    for (const NudgeCase& c : kNudgeCases) {
        SetUp();
        fake::set_var(jet::HostVar::kOnGround, c.on_ground ? 1 : 0);
        throttle_input(c.input);
        nudge(c.request, c.clicks);
        EXPECT_EQ(throttle_nudge.throttle_hold_active, 1) << c.why;
        EXPECT_EQ(peek<int16_t>(0x088C), c.lever) << c.why;
        EXPECT_EQ(peek<int16_t>(0x0924), c.lever) << c.why;
        EXPECT_EQ(disconnect_byte() & 0x08, 0x08) << c.why;
        // The reference keeps the throttle input at which the hold began, not the lever value the
        // clicks have reached.
        EXPECT_EQ(jet::sp177.autothrottle_input_reference, c.input) << c.why;
        EXPECT_EQ(throttle_nudge.throttle_nudge_request, 0) << c.why;
    }
}

// A refused request is still consumed; if it stayed pending, it could start a hold later, once the
// conditions allowed it.
TEST_F(ControlTakeover, NoHoldAirborneAtIdleInputOrWithTheAutothrottleArmed) {
    fake::set_var(jet::HostVar::kOnGround, 0);
    throttle_input(0);
    nudge(kRetard);
    EXPECT_EQ(throttle_nudge.throttle_hold_active, 0) << "airborne with the throttle closed";
    EXPECT_EQ(throttle_nudge.throttle_nudge_request, 0) << "the request is dropped";

    throttle_input(8000);
    jet::sp177.autothrottle_arm = 1;
    nudge(kRetard);
    EXPECT_EQ(throttle_nudge.throttle_hold_active, 0) << "autothrottle armed";
    // The log is not cleared between the two halves, so this covers both refusals.
    EXPECT_TRUE(writes_to(0x088C).empty());
}

struct ReleaseCase {
    bool on_ground;
    int16_t input_after;
    int32_t autothrottle_arm;
    bool released;
    const char* why;
};
// Movement is measured from the input of 8000 at which the hold began, and the limit is exclusive:
// 10000 is 2000 away and keeps the hold, 10001 and 5999 are 2001 away and end it.
const ReleaseCase kReleaseCases[] = {
    {true, 8000, 0, false, "the throttle where it was"}, {true, 10000, 0, false, "2000 above: still held"},
    {true, 10001, 0, true, "more than 2000 above"},      {true, 5999, 0, true, "more than 2000 below"},
    {true, 8000, 1, true, "the autothrottle armed"},     {false, 0, 0, true, "input 0 in the air"},
    {true, 16384, 0, true, "the throttle at its stop"},
};

TEST_F(ControlTakeover, MovingTheThrottleHandsTheLeversBack) {
    for (const ReleaseCase& c : kReleaseCases) {
        SetUp();
        fake::set_var(jet::HostVar::kOnGround, c.on_ground ? 1 : 0);
        throttle_input(8000);
        nudge(kRetard, 2);
        ASSERT_EQ(throttle_nudge.throttle_hold_active, 1) << c.why;
        // Drops the writes made while taking the levers, so the counts below belong to one update:
        // a continuing hold writes the lever but not the byte, a release writes the byte once and
        // not the lever.
        clear_logs();

        throttle_input(c.input_after);
        jet::sp177.autothrottle_arm = c.autothrottle_arm;
        update();
        EXPECT_EQ(throttle_nudge.throttle_hold_active == 0, c.released) << c.why;
        EXPECT_EQ(disconnect_byte() & 0x08, c.released ? 0 : 0x08) << c.why;
        EXPECT_EQ(writes_to(0x310A).size(), c.released ? 1u : 0u) << c.why;
        EXPECT_EQ(writes_to(0x088C).empty(), c.released) << c.why;
    }
}

TEST_F(ControlTakeover, TheAutothrottlesThrottleDisconnectStaysWhileNoHoldIsOn) {
    mirrors.fsuipc_out_310a = 0x08;  // the autothrottle engaged and set it
    // The fixture's frame phase runs through 18 values, so 20 updates visit each of them at least
    // once.
    update(20);
    EXPECT_EQ(mirrors.fsuipc_out_310a, 0x08);
    EXPECT_TRUE(writes_to(0x310A).empty());
}

}  // namespace

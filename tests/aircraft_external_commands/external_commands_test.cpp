// The command byte at 0x6D11 as an outside program drives it: each code's action, once per written
// value, the acknowledgement, unknown codes, and a command left over when the systems become ready.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "tests/aircraft_external_commands/external_commands_fixture.h"

namespace {

using ext_test::ExternalCommands;
using ext_test::kAutopilotOff;
using ext_test::kAutothrottleArm;
using ext_test::kCommandByte;
using jet::flight_director;
using jet::sp177;

// A plain function, so that it can also stand in the case table as an observe pointer.
int handle_detent() {
    return jet::throttle_quadrant.flap_handle_detent;
}

// ---------------------------------------------------------------- one action per written value
struct CodeCase {
    uint8_t code;
    // Lambdas without captures convert to plain function pointers, which lets each row carry its
    // own setup and its own reading of the result.
    void (*arrange)();
    int (*observe)();
    int before, after;
    const char* name;
};

// Each row starts from a state in which its action shows. Flaps up needs a detent above 0, so it
// starts at 3; codes 6 and 7 need the SP177 installed, and code 6 an armed autothrottle as well.
const CodeCase kCodeCases[] = {
    {1, [] {}, [] { return static_cast<int>(jet::speed_brake.speed_brake_lever); }, 0, 2000,
     "speed_brake_armed"},
    {2, [] { jet::throttle_quadrant.flap_handle_detent = 3; }, handle_detent, 3, 2, "flaps_one_step_up"},
    {3, [] {}, handle_detent, 0, 1, "flaps_one_step_down"},
    {4, [] {}, [] { return jet::hydraulics.yaw_damper_toggle_request; }, 0, 1, "yaw_damper_toggle"},
    {5, [] {}, [] { return fake::count_events(kAutopilotOff); }, 0, 1, "autopilot_off_sent"},
    {6,
     [] {
         sp177.sp177_installed = 1;
         sp177.sp177_autothrottle_armed = 1;
     },
     [] { return sp177.sp177_autothrottle_armed; }, 1, 0, "autothrottle_disengaged"},
    {7, [] { sp177.sp177_installed = 1; }, [] { return flight_director.go_around_flag; }, 0, 1,
     "go_around_on"},
};

// GoogleTest finds this by argument-dependent lookup and prints the code and name in failure
// messages instead of the struct's raw bytes.
void PrintTo(const CodeCase& c, std::ostream* os) {
    *os << "code " << static_cast<int>(c.code) << " (" << c.name << ")";
}

class EachCode : public ExternalCommands, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(EachCode, ActsOnceAtTheUpdateAfterItIsReadAndIsAcknowledgedThere) {
    const CodeCase& c = GetParam();
    c.arrange();
    step(40);  // the speed brake may arm again only 36 updates after its last arming
    // The events and writes of the 40 settling updates are dropped, so the counts below belong to
    // the posted code alone.
    fake::panel().events.clear();
    plat::standin::clear_fsuipc_log();

    // A command takes two updates. The first reads the byte at its end and changes nothing; the
    // second acts and writes 0 back. The six that follow must not repeat the action, which matters
    // most for the toggles and the flap steps.
    post(c.code);
    step();
    EXPECT_EQ(c.observe(), c.before) << "read at this update's end";
    EXPECT_EQ(byte_at(kCommandByte), c.code);
    step();
    EXPECT_EQ(c.observe(), c.after) << "acted on";
    EXPECT_EQ(byte_at(kCommandByte), 0) << "acknowledged at the same update";
    step(6);
    EXPECT_EQ(c.observe(), c.after) << "and not again";
    // The byte reading 0 does not show how often it was cleared. The log does: exactly one write,
    // one byte long.
    const auto acks = writes_to(kCommandByte);
    ASSERT_EQ(acks.size(), 1u);
    EXPECT_EQ(acks[0].size, 1u);
    EXPECT_EQ(acks[0].value, 0u);
}

// The case names become part of the test names, so they must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Codes, EachCode, ::testing::ValuesIn(kCodeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExternalCommands, AProgramThatPostsAgainOnceTheByteReadsZeroGetsOneStepPerPost) {
    for (int posted = 1; posted <= 4; ++posted) {
        post(3);
        int updates = 0;
        do {
            step();
            // The limit of 10 ends the loop if the acknowledgement never comes, and the count of 2
            // below then fails.
            ++updates;
        } while (byte_at(kCommandByte) != 0 && updates < 10);
        EXPECT_EQ(updates, 2) << "read at one update, taken and acknowledged at the next";
        EXPECT_EQ(handle_detent(), posted);
    }
    // Idle updates after the last acknowledgement must not move the flaps any further.
    step(10);
    EXPECT_EQ(handle_detent(), 4);
}

// ---------------------------------------------------------------- unknown codes
class UnknownCode : public ExternalCommands, public ::testing::WithParamInterface<int> {};

TEST_P(UnknownCode, IsOnlyAcknowledged) {
    // Everything set up so that any of the seven actions would show.
    jet::throttle_quadrant.flap_handle_detent = 3;
    sp177.sp177_installed = 1;
    sp177.sp177_autothrottle_armed = 1;
    sp177.autothrottle_arm = 1;
    fake::set_var(jet::HostVar::kAutopilotEngaged, 1);
    step(40);
    fake::panel().events.clear();
    plat::standin::clear_fsuipc_log();

    post(static_cast<uint8_t>(GetParam()));
    // Enough for the read, the acknowledgement and two more updates in which a second
    // acknowledgement would show up in the log.
    step(4);
    EXPECT_EQ(byte_at(kCommandByte), 0);
    EXPECT_EQ(writes_to(kCommandByte).size(), 1u);
    EXPECT_EQ(jet::speed_brake.speed_brake_lever, 0.0);
    EXPECT_EQ(handle_detent(), 3);
    EXPECT_EQ(jet::hydraulics.yaw_damper_toggle_request, 0);
    EXPECT_EQ(fake::count_events(kAutopilotOff), 0);
    EXPECT_EQ(jet::key_hooks.ap_disconnect_flag, 0);
    EXPECT_EQ(sp177.sp177_autothrottle_armed, 1);
    EXPECT_TRUE(writes_to(kAutothrottleArm).empty());
    EXPECT_EQ(flight_director.go_around_flag, 0);
}

// 8 is the first value past the known codes and 255 the largest a byte can hold. 0 is left out
// because it is what the byte reads when no command is waiting.
INSTANTIATE_TEST_SUITE_P(Codes, UnknownCode, ::testing::Values(8, 9, 100, 255));

// ---------------------------------------------------------------- 5: autopilot disconnect
struct DisconnectCase {
    int ap_engaged;
    int flag_before;
    int sound;
    // How many times the "wmapdis" sound is expected to play.
    int cues;
    int flag_after;
    const char* why;
};
// The event goes out in all four cases; only the sound and the light depend on the state. The
// sound needs both an engaged autopilot and sound switched on, while the light flashes whenever
// the autopilot was engaged and goes out otherwise.
const DisconnectCase kDisconnectCases[] = {
    {1, 0, 1, 1, 1, "engaged: the disconnect sounds and the light flashes"},
    {1, 0, 0, 0, 1, "engaged with the sound off: silent, the light flashes"},
    {0, 1, 1, 0, 0, "disengaged: a flashing light is put out"},
    {0, 0, 1, 0, 0, "disengaged, light out: stays out"},
};

TEST_F(ExternalCommands, AutopilotDisconnectSends65791WithValue0Once) {
    for (const DisconnectCase& c : kDisconnectCases) {
        TearDown();
        SetUp();
        bind_audio();
        fake::set_var(jet::HostVar::kAutopilotEngaged, c.ap_engaged);
        jet::key_hooks.ap_disconnect_flag = c.flag_before;
        jet::sound_enabled = c.sound;
        // Key events from the setup are removed, so the count of 1 can only come from the posted
        // code.
        fake::panel().events.clear();
        post(5);
        step(5);
        EXPECT_EQ(fake::count_events(kAutopilotOff), 1) << c.why;
        for (const fake::KeyEvent& e : fake::panel().events)
            if (e.id == kAutopilotOff) {
                EXPECT_EQ(e.value, 0u) << c.why;
            }
        EXPECT_EQ(played("wmapdis"), c.cues) << c.why;
        EXPECT_EQ(jet::key_hooks.ap_disconnect_flag, c.flag_after) << c.why;
        if (c.cues > 0) {
            for (const auto& call : plat::standin::audio_log())
                if (call.text == "wmapdis") {
                    EXPECT_DOUBLE_EQ(call.value, 2.0) << "APDiscVolume";
                }
        }
    }
}

// ---------------------------------------------------------------- 6: autothrottle disengage
struct AutothrottleCase {
    int installed;
    int armed;
    bool disengages;
};
// All four combinations, because the action needs both conditions; the acknowledgement is expected
// in every one.
const AutothrottleCase kAutothrottleCases[] = {
    {1, 1, true},
    {0, 1, false},  // no SP177 on the panel: nothing but the acknowledgement
    {1, 0, false},
    {0, 0, false},
};

TEST_F(ExternalCommands, AutothrottleDisengageOnlyWithTheControllerAndItsArmSwitchOn) {
    for (const AutothrottleCase& c : kAutothrottleCases) {
        TearDown();
        SetUp();
        bind_audio();
        sp177.sp177_installed = c.installed;
        sp177.sp177_autothrottle_armed = c.armed;
        // The module's arm switch and the host's arm word both start at 1, so a disengagement
        // shows as a change in each, and a refused one as no change in either.
        sp177.autothrottle_arm = 1;
        poke<int32_t>(kAutothrottleArm, 1);
        plat::standin::clear_fsuipc_log();
        post(6);
        step(5);
        const std::string why =
            "installed " + std::to_string(c.installed) + " armed " + std::to_string(c.armed);
        EXPECT_EQ(byte_at(kCommandByte), 0) << why;
        const auto acks = writes_to(kCommandByte);
        ASSERT_EQ(acks.size(), 1u) << why;
        const auto arm_writes = writes_to(kAutothrottleArm);
        int32_t host_arm = 0;
        std::memcpy(&host_arm, plat::standin::fsuipc_space() + kAutothrottleArm, sizeof host_arm);
        if (c.disengages) {
            EXPECT_EQ(sp177.sp177_autothrottle_armed, 0);
            EXPECT_EQ(sp177.autothrottle_arm, 0);
            ASSERT_EQ(arm_writes.size(), 1u);
            EXPECT_EQ(arm_writes[0].size, 4u);
            EXPECT_EQ(arm_writes[0].value, 0u);
            // The lower exchange number means that the arm word went out in an earlier exchange
            // than the acknowledgement, not in the same batch.
            EXPECT_LT(arm_writes[0].exchange, acks[0].exchange) << "exchanged at once";
            EXPECT_EQ(host_arm, 0);
            EXPECT_EQ(played("zk732_toggle_light"), 1);
            for (const auto& call : plat::standin::audio_log())
                if (call.text == "zk732_toggle_light") {
                    EXPECT_DOUBLE_EQ(call.value, 0.5) << "ClickVolume";
                }
        } else {
            EXPECT_EQ(sp177.sp177_autothrottle_armed, c.armed) << why;
            EXPECT_EQ(sp177.autothrottle_arm, 1) << why;
            EXPECT_TRUE(arm_writes.empty()) << why;
            EXPECT_EQ(host_arm, 1) << why;
            EXPECT_EQ(played("zk732_toggle_light"), 0) << why;
        }
    }
}

// ---------------------------------------------------------------- 7: TO/GA
struct GoAroundCase {
    uint16_t fd_mode;
    int installed;
    int on_ground;
    int autothrottle_arm;
    int epr_autothrottle;
    // The go-around flag expected after the first press; the second must leave it at 0 in every
    // case.
    int flag;
    double selected_speed;
    bool epr_takeoff;  // PDCS page 22 asked for and the EPR autothrottle toggled
    const char* why;
};
// The flag turns on with flight director mode 4, 5 or 6, or with the controller installed in any
// mode tried here. The speed becomes 250 only when the flag turns on in the air; otherwise it
// keeps its initial 200. The EPR takeoff request needs three things: the controller installed, the
// autothrottle armed and the EPR autothrottle not yet on. The last row fails only the third.
const GoAroundCase kGoAroundCases[] = {
    {4, 0, 0, 0, 0, 1, 250.0, false, "flight director mode 4, airborne"},
    {5, 0, 1, 0, 0, 1, 200.0, false, "mode 5 on the ground: the speed stays"},
    {6, 0, 0, 0, 0, 1, 250.0, false, "mode 6"},
    {3, 0, 0, 1, 0, 0, 200.0, false, "mode 3 without the controller: nothing"},
    {0, 0, 0, 1, 0, 0, 200.0, false, "mode 0 without the controller: nothing"},
    {0, 1, 0, 0, 0, 1, 250.0, false, "the controller, airborne"},
    {0, 1, 0, 1, 0, 1, 250.0, true, "the controller with the autothrottle armed"},
    {0, 1, 1, 1, 0, 1, 200.0, true, "the same on the ground: thrust, no speed"},
    {0, 1, 0, 1, 1, 1, 250.0, false, "the EPR autothrottle already on"},
};

TEST_F(ExternalCommands, GoAroundTwiceTurnsItOnThenOff) {
    for (const GoAroundCase& c : kGoAroundCases) {
        TearDown();
        SetUp();
        flight_director.fd_mode_selector = c.fd_mode;
        sp177.sp177_installed = c.installed;
        sp177.autothrottle_arm = c.autothrottle_arm;
        sp177.sp177_epr_autothrottle = c.epr_autothrottle;
        fake::set_var(jet::HostVar::kOnGround, c.on_ground);
        post(7);
        // Four updates cover the read and the action, so the second post finds the first already
        // acknowledged.
        step(4);
        EXPECT_EQ(flight_director.go_around_flag, c.flag) << c.why;
        EXPECT_EQ(sp177.sp177_selected_speed, c.selected_speed) << c.why;
        EXPECT_EQ(jet::pdcs.pdcs_state[75], c.epr_takeoff ? 22 : 0) << c.why;
        EXPECT_EQ(jet::pdcs.pdcs_state[74], c.epr_takeoff ? 1 : 0) << c.why;
        EXPECT_EQ(sp177.sp177_epr_request, c.epr_takeoff ? 1.0 : 0.0) << c.why;

        // A speed that the first press never produces, so any write to it while turning off would
        // be seen.
        sp177.sp177_selected_speed = 180.0;
        post(7);
        step(4);
        EXPECT_EQ(flight_director.go_around_flag, 0) << c.why << ": the second press";
        // Rows whose flag never turned on have nothing to turn off, so their speed is not checked
        // here.
        if (c.flag != 0) {
            EXPECT_EQ(sp177.sp177_selected_speed, 180.0) << c.why << ": turning off sets nothing";
        }
    }
}

// ---------------------------------------------------------------- the systems becoming ready
TEST_F(ExternalCommands, ACommandPendingWhenTheSystemsBecomeReadyIsDropped) {
    // One update only, which leaves the command read but still waiting when the systems become
    // ready.
    post(3);
    step();  // read, not yet taken
    jet::frame.systems_ready = 1;
    step(5);
    // Shows that the pass for newly ready systems has run, so the unmoved flap handle below means
    // that the command was dropped, not merely late.
    EXPECT_EQ(jet::configuration.title_scanned, 1);
    EXPECT_EQ(byte_at(kCommandByte), 0);
    EXPECT_EQ(handle_detent(), 0);
    post(3);
    step(3);
    EXPECT_EQ(handle_detent(), 1) << "the next command is taken";
}

// The counterpart of the dropped command: it is the change to ready that discards, not the state
// of being unready, so an ordinary post works while the flag is still 0.
TEST_F(ExternalCommands, BeforeTheSystemsAreReadyCommandsAreTaken) {
    post(3);
    step(3);
    EXPECT_EQ(jet::frame.systems_ready, 0);
    EXPECT_EQ(handle_detent(), 1);
    EXPECT_EQ(byte_at(kCommandByte), 0);
}

}  // namespace

// Module init and deinit, the key hooks with their one-tick lock-out, and the element helpers.
#include <gtest/gtest.h>

#include "aircraft/core/elements.h"
#include "aircraft/core/key_hooks.h"
#include "tests/aircraft/frame_fixture.h"

namespace {

using fake::panel;

// ---------------------------------------------------------------- element helpers
struct Chain {
    // Four elements in a row, each reached through the first entry of the previous one's list, and
    // the last without a list. The lists point into this same object, so a copy of a Chain would
    // still lead to the elements of the original.
    gauge::Element e[4] = {};
    gauge::Element* next0[2] = {&e[1], nullptr};
    gauge::Element* next1[2] = {&e[2], nullptr};
    gauge::Element* next2[2] = {&e[3], nullptr};
    Chain() {
        e[0].next = next0;
        e[1].next = next1;
        e[2].next = next2;
        for (auto& element : e) element.image_flags = gauge::kImageBright;
    }
};

TEST(Elements, FindFollowsTheFirstNextEntryNTimes) {
    Chain chain;
    // Zero steps give the start element itself, so n counts the steps and not the elements.
    for (int n = 0; n < 4; ++n) EXPECT_EQ(jet::find_list_element(&chain.e[0], n), &chain.e[n]) << n;
    EXPECT_EQ(jet::find_list_element(&chain.e[0], 4), nullptr);
    EXPECT_EQ(jet::find_list_element(&chain.e[0], 40), nullptr);
    EXPECT_EQ(jet::find_list_element(&chain.e[2], 1), &chain.e[3]);
    EXPECT_EQ(jet::find_list_element(nullptr, 0), nullptr);
    // An element may have a list whose first entry is already null. That has to end the search
    // just like having no list at all.
    gauge::Element* empty_list[1] = {nullptr};
    chain.e[3].next = empty_list;
    EXPECT_EQ(jet::find_list_element(&chain.e[0], 4), nullptr);
}

TEST(Elements, HideAndShowChangeOnlyTheGivenBitsOfTheFoundElement) {
    Chain chain;
    // Hiding sets the given bits and showing clears them; the bright bit, which is not in the
    // mask, must survive both.
    jet::hide_list_element(&chain.e[0], 2, gauge::kImageHidden);
    EXPECT_EQ(chain.e[2].image_flags, gauge::kImageBright | gauge::kImageHidden);
    EXPECT_EQ(chain.e[1].image_flags, gauge::kImageBright);
    jet::show_list_element(&chain.e[0], 2, gauge::kImageHidden);
    EXPECT_EQ(chain.e[2].image_flags, gauge::kImageBright);

    jet::hide_list_element(&chain.e[0], 9, gauge::kImageHidden);
    // The bright bit is used on purpose: showing clears the bits it is given, so an element
    // wrongly reached past the end would lose it and fail the check below.
    jet::show_list_element(&chain.e[0], 9, gauge::kImageBright);
    for (const auto& element : chain.e) EXPECT_EQ(element.image_flags, gauge::kImageBright);
    jet::hide_list_element(nullptr, 0, gauge::kImageHidden);
}

// ---------------------------------------------------------------- module init and deinit
TEST_F(Frame, ModuleInitOnlyRegistersTheKeyHandler) {
    jet::module_deinit();
    // The fixture has already loaded the module, so it is taken down and a new recording started;
    // the single call counted below is then the one made by this module_init.
    fake::install();
    jet::module_init();
    ASSERT_EQ(panel().calls.size(), 1u);
    EXPECT_EQ(panel().calls[0].service, "register");
    EXPECT_EQ(panel().calls[0].handler, &jet::key_event_handler);
    EXPECT_EQ(panel().calls[0].user, nullptr);
    EXPECT_TRUE(panel().events.empty());
    EXPECT_TRUE(panel().lookups.empty());
}

// What the unregister call saw at the moment it was made. It is kept in a global because the
// callback that fills it captures nothing.
struct DeinitSnapshot {
    bool fsuipc_open = false;
    size_t audio_calls = 0;
};
DeinitSnapshot at_unregister;

TEST_F(Frame, ModuleDeinitRemovesHandlerThenDestroysStreamsThenClosesFsuipc) {
    bind_audio();
    // The handles are copied first because they are compared only after the module has been taken
    // down.
    const uint32_t streams[4] = {jet::audio_streams[0], jet::audio_streams[1], jet::audio_streams[2],
                                 jet::audio_streams[3]};
    for (uint32_t stream : streams) ASSERT_NE(stream, 0u);
    ASSERT_TRUE(plat::standin::fsuipc_is_open());
    panel().calls.clear();
    panel().events.clear();
    panel().on_unregister = [] {
        at_unregister = {plat::standin::fsuipc_is_open(), plat::standin::audio_log().size()};
    };

    jet::module_deinit();

    ASSERT_EQ(panel().calls.size(), 1u);
    EXPECT_EQ(panel().calls[0].service, "unregister");
    EXPECT_EQ(panel().calls[0].handler, &jet::key_event_handler);
    EXPECT_EQ(panel().calls[0].user, nullptr);
    // FSUIPC still open and no audio call made yet at this point prove that the handler is removed
    // before anything else is released.
    EXPECT_TRUE(at_unregister.fsuipc_open);
    EXPECT_EQ(at_unregister.audio_calls, 0u);

    const auto& log = plat::standin::audio_log();
    ASSERT_EQ(log.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(log[i].entry, "FS2_AUDIO_DESTROY_STREAM");
        // The streams are destroyed in the order of their index, each exactly once.
        EXPECT_EQ(log[i].handle, streams[i]);
    }
    EXPECT_FALSE(plat::standin::fsuipc_is_open());
    EXPECT_TRUE(panel().events.empty());
    jet::module_init();  // for TearDown
}

// ---------------------------------------------------------------- key hooks
struct HookCase {
    // One key hook with the event that triggers it and the request flag it raises. The flags have
    // two widths, so each case fills exactly one of the two member pointers and leaves the other
    // null.
    const char* name;
    int32_t hook;
    uint32_t event;
    int32_t jet::KeyHookState::*flag32;
    uint8_t jet::KeyHookState::*flag8;
};

void PrintTo(const HookCase& c, std::ostream* os) {
    *os << c.name;
}

class KeyHooks : public Frame, public ::testing::WithParamInterface<HookCase> {
protected:
    // If flag32 is null, flag8 is used without a further check, so a case must always set one of
    // them.
    bool raised() const {
        const HookCase& c = GetParam();
        return c.flag32 != nullptr ? jet::key_hooks.*c.flag32 != 0 : jet::key_hooks.*c.flag8 != 0;
    }
    void lower() {
        const HookCase& c = GetParam();
        if (c.flag32 != nullptr) jet::key_hooks.*c.flag32 = 0;
        if (c.flag8 != nullptr) jet::key_hooks.*c.flag8 = 0;
    }
};

TEST_P(KeyHooks, TwoPressesWithinOneTickRaiseTheFlagOnce) {
    update();
    fake::press_key(GetParam().event);
    EXPECT_TRUE(raised());
    EXPECT_EQ(jet::key_hooks.key_hook_deadline[GetParam().hook], tick + 1);
    // The flag is taken down by hand, as its consumer would do, so that a second press getting
    // through would be seen raising it again.
    lower();
    fake::press_key(GetParam().event);
    EXPECT_FALSE(raised()) << "second press inside the lock-out";

    update();  // the tick the deadline names
    fake::press_key(GetParam().event);
    EXPECT_TRUE(raised()) << "the hook acts again after its tick";
}

TEST_P(KeyHooks, OtherEventsLeaveTheFlagDown) {
    update();
    // Neither event belongs to a hook, so both have to pass without raising this one.
    fake::press_key(GetParam().event + 1000);
    fake::press_key(65587);
    EXPECT_FALSE(raised());
}

const HookCase kHookCases[] = {
    {"spoiler", jet::kSpoilerKeyHook, jet::kEventSpoilerKey, nullptr,
     &jet::KeyHookState::speed_brake_key_request},
    {"brake", jet::kBrakeKeyHook, jet::kEventBrakeKey, nullptr, &jet::KeyHookState::brake_key_request},
    {"flap_extend", jet::kFlapExtendHook, jet::kEventFlapExtend, &jet::KeyHookState::flap_extend_request,
     nullptr},
    {"flap_retract", jet::kFlapRetractHook, jet::kEventFlapRetract, &jet::KeyHookState::flap_retract_request,
     nullptr},
};

INSTANTIATE_TEST_SUITE_P(Hooks, KeyHooks, ::testing::ValuesIn(kHookCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Frame, FlapHooksAskTheFlapModelToSendItsHoldAgain) {
    update();
    jet::key_hooks.flap_hold_sent = 1;
    fake::press_key(jet::kEventFlapExtend);
    EXPECT_EQ(jet::key_hooks.flap_hold_sent, 0);
    jet::key_hooks.flap_hold_sent = 1;
    // This press comes in the same tick as the other one and still acts, because each hook has its
    // own deadline.
    fake::press_key(jet::kEventFlapRetract);
    EXPECT_EQ(jet::key_hooks.flap_hold_sent, 0);
}

TEST_F(Frame, SpoilerKeyResendsTheLastSpoilerPositionOncePerTick) {
    update();
    fake::press_key(jet::kEventSpoilerKey);
    ASSERT_EQ(fake::count_events(jet::kEventSpoilerSet), 1);
    EXPECT_EQ(panel().events.back().value, 0u) << "never sent: position 0";

    update();
    // The two positions differ so that the source shows: the key resends the last sent position,
    // not the present 3.0. The event carries it cut to 8191, while spoiler_position gets the full
    // 8191.9 back.
    jet::key_hooks.spoiler_position_sent = 8191.9;
    jet::key_hooks.spoiler_position = 3.0;
    fake::press_key(jet::kEventSpoilerKey);
    fake::press_key(jet::kEventSpoilerKey);
    // One event is from the first half of the test, so the two presses here added only one.
    ASSERT_EQ(fake::count_events(jet::kEventSpoilerSet), 2);
    EXPECT_EQ(panel().events.back().value, 8191u);
    EXPECT_EQ(jet::key_hooks.spoiler_position, 8191.9);
}

TEST_F(Frame, AutopilotMasterSendsOffAtThePressAndOnceMoreATickLater) {
    bind_audio();
    fake::set_var(jet::HostVar::kAutopilotEngaged, 1);
    update();  // the frame copies the engaged state
    ASSERT_EQ(jet::air.ap_engaged, 1);
    panel().events.clear();

    fake::press_key(jet::kEventAutopilotMaster);
    // The second press falls into the lock-out and must add neither an off event nor a second cue.
    fake::press_key(jet::kEventAutopilotMaster);
    EXPECT_EQ(fake::count_events(jet::kEventAutopilotOff), 1);
    EXPECT_EQ(panel().events.back().value, 0u);
    EXPECT_EQ(jet::key_hooks.ap_disconnect_flag, 1);
    EXPECT_EQ(played("wmapdis"), 1);
    const auto& log = plat::standin::audio_log();
    EXPECT_EQ(log.back().handle, jet::audio_streams[jet::kPanelStream]);
    EXPECT_FLOAT_EQ(log.back().value, 2.0f);

    // The hook's deadline runs out in this update, and that sends the second off event. The 20
    // updates after it show that nothing more follows.
    update();
    EXPECT_EQ(fake::count_events(jet::kEventAutopilotOff), 2);
    EXPECT_EQ(panel().events.back().value, 0u);
    update(20);
    EXPECT_EQ(fake::count_events(jet::kEventAutopilotOff), 2);
    EXPECT_EQ(played("wmapdis"), 1);
}

TEST_F(Frame, AutopilotMasterWithoutSoundPlaysNoCue) {
    bind_audio();
    // Sound off silences only the cue; the disconnect flag is still raised.
    jet::sound_enabled = 0;
    fake::set_var(jet::HostVar::kAutopilotEngaged, 1);
    update();
    fake::press_key(jet::kEventAutopilotMaster);
    EXPECT_EQ(jet::key_hooks.ap_disconnect_flag, 1);
    EXPECT_EQ(played("wmapdis"), 0);
}

TEST_F(Frame, AutopilotMasterWhileDisengagedClearsTheDisconnectFlagSilently) {
    bind_audio();
    update();
    // The flag stands as if left by an earlier disconnect. With the autopilot already off, the
    // press clears it instead of raising it.
    jet::key_hooks.ap_disconnect_flag = 1;
    panel().events.clear();
    fake::press_key(jet::kEventAutopilotMaster);
    EXPECT_EQ(jet::key_hooks.ap_disconnect_flag, 0);
    EXPECT_TRUE(panel().events.empty());
    EXPECT_EQ(played("wmapdis"), 0);
    update();  // the expiry of a disengaged press sends the off event
    EXPECT_EQ(fake::count_events(jet::kEventAutopilotOff), 1);
}

TEST_F(Frame, ALockOutEndsWhenTheTickJumpsPastOrGoesBack) {
    update();
    fake::press_key(jet::kEventBrakeKey);
    // A press at tick T sets the deadline T + 1, and update() itself adds one, so the hook next
    // sees T + 5. It must go idle although the tick T + 1 was never seen.
    tick += 4;  // the host ran slower than its tick
    update();
    EXPECT_EQ(jet::key_hooks.key_hook_deadline[jet::kBrakeKeyHook], jet::kHookIdle);

    fake::press_key(jet::kEventBrakeKey);
    // The next update sees a tick 49 below that of the press. Waiting for the old deadline would
    // keep the key locked for about 50 more ticks, so a tick that went back ends the lock-out too.
    tick -= 50;  // the counter was reset
    update();
    EXPECT_EQ(jet::key_hooks.key_hook_deadline[jet::kBrakeKeyHook], jet::kHookIdle);
}

TEST_F(Frame, ALockOutHoldsWithinTheSameTick) {
    update();
    fake::press_key(jet::kEventBrakeKey);
    // update() adds the one again, so the hook sees the tick of the press itself, one short of its
    // deadline, and must stay locked.
    tick -= 1;  // a pre-update in the tick of the press
    update();
    EXPECT_NE(jet::key_hooks.key_hook_deadline[jet::kBrakeKeyHook], jet::kHookIdle);
}

TEST_F(Frame, TheHandlerNeverConsumesAndRefreshesTheTickOnlyWhenAHookActs) {
    update();
    panel().lookups.clear();
    fake::press_key(12345);
    EXPECT_TRUE(panel().lookups.empty());
    fake::press_key(jet::kEventBrakeKey);
    // The handler looks up the tick itself when a hook acts, and this is the only lookup it makes.
    // An event without a hook causes none.
    EXPECT_EQ(panel().lookups, std::vector<int32_t>{1});
}

}  // namespace

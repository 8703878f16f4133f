// The effects gauge's sound gate, display gate, stream pausing, GPWS lamps and test sequence,
// trim watch and smoke events.
#include <gtest/gtest.h>

#include <cmath>

#include "aircraft/engine_panels/caution.h"
#include "aircraft/engine_panels/lamps.h"
#include "effects_fixture.h"

namespace effects_test {
namespace {

using jet::HostVar;

// Four conditions must hold together: the state byte is 1 or 2, the state word is exactly 1, and
// the pause and slew words are both 0. Byte values 0 and 3 bound the accepted pair on either side,
// and word values 0 and 2 do the same for the word, so neither input may be treated as a plain
// non-zero flag.
TEST_F(EffectsTest, SoundsAreEnabledOnlyInFlightModeUnpausedAndNotSlewing) {
    struct Case {
        uint8_t state_byte;
        uint16_t state_word;
        uint16_t pause;
        uint16_t slew;
        int32_t enabled;
    };
    const Case cases[] = {
        {1, 1, 0, 0, 1}, {2, 1, 0, 0, 1}, {0, 1, 0, 0, 0}, {3, 1, 0, 0, 0}, {1, 0, 0, 0, 0},
        {1, 2, 0, 0, 0}, {1, 1, 1, 0, 0}, {2, 1, 0, 1, 0}, {1, 1, 1, 1, 0},
    };
    for (const Case& c : cases) {
        jet::mirrors.sound_state_byte = c.state_byte;
        jet::mirrors.sound_state_word = c.state_word;
        jet::mirrors.fsuipc_in_0264 = c.pause;
        jet::mirrors.fsuipc_in_05dc = c.slew;
        Update();
        // The cast to int makes a failure print the byte as a number, because a uint8_t streams as
        // a character.
        EXPECT_EQ(jet::sound_enabled, c.enabled)
            << int(c.state_byte) << " " << c.state_word << " " << c.pause << " " << c.slew;
    }
}

// Bytes 1 and 2 pin the threshold from both sides. The 255 row also requires an unsigned
// comparison: read as a signed byte it would be -1, which is below two, and the gate would wrongly
// be expected to be 1.
TEST_F(EffectsTest, TheGlobalDisplayGateIsSetWhileTheHostStateByteIsBelowTwo) {
    const struct {
        uint8_t byte;
        int32_t gate;
    } cases[] = {{0, 1}, {1, 1}, {2, 0}, {3, 0}, {255, 0}};
    for (const auto& c : cases) {
        jet::mirrors.display_gate_state = c.byte;
        Update();
        EXPECT_EQ(jet::display_gates.global_display_gate, c.gate) << int(c.byte);
        // The gate acts inversely on the overlays. State byte 1 gives gate 1 and lighting_lit
        // returns false; state byte 2 gives gate 0 and it returns true.
        EXPECT_EQ(jet::lighting_lit(true, c.gate, 1), c.gate == 0) << "the lighting overlays follow the gate";
    }
}

// A running loop has to come through a pause as if no time had passed. The battery master starts
// the loop, goes off and comes back while paused, so by the time the pause ends the loop's
// condition holds again and neither a stop nor a second play may be logged.
TEST_F(EffectsTest, APauseHoldsTheFourStreamsAndEveryLoopUntilItEnds) {
    Var(HostVar::kBatteryMaster, 1);
    Update();
    ASSERT_EQ(PlayCount("yv732_400hz"), 1);
    // The log is emptied here and again before resuming, so that each count below covers one phase
    // only. It is not emptied between the first paused update and the thirty that follow, which is
    // how the later count of four shows that the pause is sent once per stream.
    calls().clear();

    jet::mirrors.fsuipc_in_0264 = 1;  // paused
    Var(HostVar::kBatteryMaster, 0);  // a loop's condition ends meanwhile
    Update();
    std::vector<AudioCall> pauses = Entries("pause");
    ASSERT_EQ(pauses.size(), 4u);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(pauses[k].handle, kStreams[k]);
        EXPECT_EQ(pauses[k].value, 1.0);
    }
    // The condition is restored before the pause ends. Left off, the loop would have a reason to
    // stop on resuming, and the check for an empty stop list would no longer describe a loop that
    // simply goes on.
    Var(HostVar::kBatteryMaster, 1);
    Var(HostVar::kParkingBrake, 32767);
    Update(30);
    EXPECT_TRUE(Entries("stop").empty()) << "nothing stops while paused";
    EXPECT_EQ(Entries("pause").size(), 4u) << "the streams hear of the pause once";
    EXPECT_TRUE(Played().empty()) << "nothing starts while paused";

    calls().clear();
    jet::mirrors.fsuipc_in_0264 = 0;
    Update();
    pauses = Entries("pause");
    ASSERT_EQ(pauses.size(), 4u);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(pauses[k].handle, kStreams[k]);
        EXPECT_EQ(pauses[k].value, 0.0);
    }
    EXPECT_EQ(PlayCount("yv732_400hz"), 0) << "the tone that played before goes on where it was";
    EXPECT_TRUE(Entries("stop").empty());
}

// Both entry points used by other gauges obey the same gate, play_table_cue reporting the refusal
// by returning 0. An update stands between each change of the slew word and the next cue, since
// the update is what carries the word into the gate.
TEST_F(EffectsTest, ACueOfAnotherGaugeStaysSilentWhileSoundsAreDisabled) {
    jet::mirrors.fsuipc_in_05dc = 1;  // slewing
    Update();
    EXPECT_EQ(jet::play_table_cue("zk732_toggle_light"), 0u);
    jet::play_click(jet::kCueToggleLight);
    EXPECT_TRUE(Played().empty());
    jet::mirrors.fsuipc_in_05dc = 0;
    Update();
    jet::play_click(jet::kCueToggleLight);
    EXPECT_EQ(PlayCount("zk732_toggle_light"), 1);
}

// The test position the gauge's lamps see at its next update.
uint16_t Position() {
    return jet::aural_effects.gpws_test_counter;
}

// Both bounds are strict, so each of the seven windows covers nine positions: 51 to 59, 71 to 79
// and so on up to 171 to 179. Positions 50 and 60 are dark.
bool InPullUpWindow(int p) {
    for (int start = 50; start <= 170; start += 20)
        if (p > start && p < start + 10) return true;
    return false;
}

TEST_F(EffectsTest, HoldingTheTestButtonRunsThePullUpAndBelowGlideslopeTestAndAllGoesDarkAfterRelease) {
    // Up and away: no real alert.
    Update(3);
    ASSERT_FALSE(Shown(jet::kPullUpBright));
    std::vector<int> pull_up_aurals, glideslope_aurals;
    int last_position = 0;
    for (int held = 0; held < 200; ++held) {
        // The callback is called once before each update, which stands for a button held down.
        // Without a fresh call the counter only runs out its remaining updates, as the release
        // phase below shows.
        jet::effects_gauge.mouse[jet::kGpwsTestArea].callback(nullptr, gauge::kMouseRepeat);
        // The position is taken between the callback and the update because the lamps and aurals
        // of that update are decided from this value; read afterwards, it would already belong to
        // the next one.
        const int p = Position();
        calls().clear();
        Update();
        EXPECT_EQ(Shown(jet::kPullUpBright), InPullUpWindow(p)) << "position " << p;
        EXPECT_FALSE(Shown(jet::kPullUpDim)) << "position " << p;
        EXPECT_EQ(Shown(jet::kBelowGlideslopeBright), p > 3 && p < 25) << "position " << p;
        EXPECT_FALSE(Shown(jet::kBelowGlideslopeDim)) << "position " << p;
        if (const AudioCall* c = LastPlay("zk732_pull_up"); c != nullptr) {
            pull_up_aurals.push_back(p);
            EXPECT_EQ(c->handle, kStreams[jet::kCalloutStream]);
            EXPECT_FLOAT_EQ(static_cast<float>(c->value), jet::volume_settings.gpws_volume);
        }
        if (const AudioCall* c = LastPlay("zk732_glideslope"); c != nullptr) {
            glideslope_aurals.push_back(p);
            EXPECT_EQ(c->handle, kStreams[jet::kCalloutStream]);
        }
        last_position = p;
    }
    EXPECT_GE(last_position, 190) << "the test advanced once an update while held";
    // The aural comes every 40 positions while the lamp lights every 20, so it sounds at the first
    // position of every second window: 51 but not 71, 91 but not 111.
    EXPECT_EQ(pull_up_aurals, (std::vector<int>{51, 91, 131, 171}));
    EXPECT_EQ(glideslope_aurals, (std::vector<int>{5}));

    // Released: the sequence runs on 18 updates, then starts again from 0 and everything is dark.
    Update(18);
    EXPECT_EQ(Position(), 0);
    for (int k = 0; k < 200; ++k) {
        Update();
        ASSERT_FALSE(Shown(jet::kPullUpBright) || Shown(jet::kPullUpDim) ||
                     Shown(jet::kBelowGlideslopeBright) || Shown(jet::kBelowGlideslopeDim))
            << k;
        // The idle count has to stay at 2 or below, because the BELOW GLIDESLOPE test window opens
        // just above 3 and would light the lamp with nobody pressing the button.
        ASSERT_LE(Position(), 2) << "idle: 1, 2, 0 in turn";
    }
}

// Releasing the button does not cut the lamp off. It keeps following the window rule while the
// counter runs out, so it can go dark on leaving the window, before the eighteen updates are over.
TEST_F(EffectsTest, ReleasedInsideAWindowTheTestRunsOnEighteenUpdatesThenGoesDark) {
    for (int held = 0; held < 52; ++held) {
        jet::effects_gauge.mouse[jet::kGpwsTestArea].callback(nullptr, gauge::kMouseLeftSingle);
        Update();
    }
    const int released_at = Position();
    ASSERT_TRUE(InPullUpWindow(released_at - 1));
    for (int k = 0; k < 18; ++k) {
        const int p = Position();
        Update();
        EXPECT_EQ(Shown(jet::kPullUpBright), InPullUpWindow(p)) << p;
    }
    EXPECT_EQ(Position(), 0);
    // The lamp shows the position from before the update, so the counter reaching 0 is visible
    // only after one more update.
    Update();
    EXPECT_FALSE(Shown(jet::kPullUpBright));
}

TEST_F(EffectsTest, SinkRateNearTheGroundFlashesPullUpTenOnTenOffEightOnThirteenOff) {
    Var(HostVar::kRadioHeightMetres, 200.0);
    Var(HostVar::kGearHandle, 0.0);
    jet::air.vertical_speed_fpm = -1500.0;
    // Find the rhythm's start: the update at which the aural sounds (cycle position 1).
    for (int k = 0; k < 41 && PlayCount("zk732_pull_up") == 0; ++k) Update();
    ASSERT_EQ(PlayCount("zk732_pull_up"), 1);
    EXPECT_EQ(LastPlay("zk732_pull_up")->handle, kStreams[jet::kPanelStream])
        << "this case on the panel stream";
    std::string pattern = Shown(jet::kPullUpBright) ? "1" : "0";
    for (int k = 1; k < 41; ++k) {
        Update();
        pattern += Shown(jet::kPullUpBright) ? "1" : "0";
        EXPECT_FALSE(Shown(jet::kPullUpDim)) << "BRIGHT shows the bright copy alone";
    }
    EXPECT_EQ(pattern,
              std::string(10, '1') + std::string(10, '0') + std::string(8, '1') + std::string(13, '0'));
    EXPECT_EQ(PlayCount("zk732_pull_up"), 1) << "once per rhythm";
    Update();
    EXPECT_EQ(PlayCount("zk732_pull_up"), 2);

    // In DIM the dim copy flashes instead.
    jet::display_gates.lamp_mode = jet::kLampModeDim;
    // The second aural marked cycle position 1, so two more updates are still within the first ten
    // lit positions and the dim copy must be visible.
    Update(2);
    EXPECT_TRUE(Shown(jet::kPullUpDim));
    EXPECT_FALSE(Shown(jet::kPullUpBright));
}

TEST_F(EffectsTest, TheEnvelopesOfBothLampsByHeightGearAndVerticalSpeed) {
    struct Case {
        double height_m, gear, vs, glideslope;
        bool pull_up, below_glideslope;
    };
    // Two PULL UP envelopes are covered. With the gear up at low height, any vertical speed below
    // 50 ft/min lights the lamp; with the gear down it takes more than 5000 ft/min of sink below
    // 763 m. The -5000 and -5001 rows show the ranges meeting. The glideslope alert needs the gear
    // down, a height band that excludes 20 m and 305 m, and a deviation beyond -55.
    const Case cases[] = {
        {200, 0, -1000, 0, true, false},        // low, gear up, sinking
        {200, 0, 49, 0, true, false},           // still below 50 ft/min
        {200, 0, 50, 0, false, false},          // level off
        {200, 16383, -1000, 0, false, false},   // gear down
        {200, 0, -5000, 0, true, false},        // the low envelope's edge
        {700, 16383, -5001, 0, true, false},    // steep sink, gear down, below 763 m
        {763, 16383, -6000, 0, false, false},   // above it
        {200, 16383, -700, -56, false, true},   // below the glideslope
        {200, 0, -700, -56, true, false},       // gear up: pull up, not the glideslope alert
        {20, 16383, -700, -56, false, false},   // too low for the glideslope alert
        {305, 16383, -700, -56, false, false},  // too high
        {200, 16383, -700, -55, false, false},  // not far enough below
    };
    for (const Case& c : cases) {
        // Both states are reset so that each row starts its flash cycle from zero. Otherwise the
        // two updates below could land in a dark stretch left over from the row before.
        jet::effects = {};
        jet::aural_effects = {};
        Var(HostVar::kRadioHeightMetres, c.height_m);
        Var(HostVar::kGearHandle, c.gear);
        Var(HostVar::kGlideslopeDeviation, c.glideslope);
        jet::air.vertical_speed_fpm = c.vs;
        Update(2);  // cycle position 2: inside the first lit stretch
        EXPECT_EQ(Shown(jet::kPullUpBright), c.pull_up) << c.height_m << " " << c.gear << " " << c.vs;
        EXPECT_EQ(Shown(jet::kBelowGlideslopeBright), c.below_glideslope) << c.height_m << " " << c.vs;
    }
}

TEST_F(EffectsTest, TheBelowGlideslopeButtonCancelsTheAlertUntilTheAircraftClimbs) {
    Var(HostVar::kRadioHeightMetres, 150.0);
    Var(HostVar::kGearHandle, 16383.0);
    Var(HostVar::kGlideslopeDeviation, -80.0);
    jet::air.vertical_speed_fpm = -700.0;
    Update(3);
    ASSERT_TRUE(Shown(jet::kBelowGlideslopeBright));
    ASSERT_EQ(jet::effects_gauge.mouse[jet::kGlideslopeCancelArea].event_mask, gauge::kMouseLeftSingle);
    jet::effects_gauge.mouse[jet::kGlideslopeCancelArea].callback(nullptr, gauge::kMouseLeftSingle);
    Update();
    EXPECT_FALSE(Shown(jet::kBelowGlideslopeBright));
    Update(100);
    EXPECT_FALSE(Shown(jet::kBelowGlideslopeBright));
    // One climbing update is enough to drop the cancel, and the lamp is expected back on the first
    // sinking update after it. Sinking alone, even for a hundred updates, leaves the cancel in
    // force.
    jet::air.vertical_speed_fpm = 100.0;  // a climb clears the cancel
    Update();
    jet::air.vertical_speed_fpm = -700.0;
    Update();
    EXPECT_TRUE(Shown(jet::kBelowGlideslopeBright));
}

TEST_F(EffectsTest, TheLightTestShowsBothBrightCopies) {
    jet::display_gates.lamp_test = 1;
    jet::display_gates.lamp_mode = jet::kLampModeTest;
    Update();
    EXPECT_TRUE(Shown(jet::kPullUpBright));
    EXPECT_TRUE(Shown(jet::kBelowGlideslopeBright));
    jet::display_gates.lamp_test = 0;
    jet::display_gates.lamp_mode = jet::kLampModeBright;
    Update();
    EXPECT_FALSE(Shown(jet::kPullUpBright));
    EXPECT_FALSE(Shown(jet::kBelowGlideslopeBright));
}

TEST_F(EffectsTest, TheLampsAndTestSequenceGoOnWhileSoundsArePaused) {
    jet::mirrors.fsuipc_in_0264 = 1;
    for (int held = 0; held < 10; ++held) {
        jet::effects_gauge.mouse[jet::kGpwsTestArea].callback(nullptr, gauge::kMouseRepeat);
        Update();
    }
    // The aural belongs to position 5 and the lamp to positions 4 to 24, so a counter of at least
    // 9 proves that the aural's moment passed in silence while the lamp was still due.
    EXPECT_GE(Position(), 9);
    EXPECT_TRUE(Shown(jet::kBelowGlideslopeBright));
    EXPECT_EQ(PlayCount("zk732_glideslope"), 0) << "its aural tests the sound gate itself";
}

TEST_F(EffectsTest, TheTrimLoopRunsWhileTheTrimMovesByHandAndStopsNineUpdatesAfter) {
    double trim = 0.0;
    for (int k = 0; k < 20; ++k) {
        trim += 0.01;
        Var(HostVar::kElevatorTrim, trim);
        Update();
    }
    ASSERT_EQ(PlayCount("zk732_trim_down"), 1);
    // The entry is copied because the updates that follow can add to the call log. Its handle is
    // the stream the sound was played on, while result is what play returned, and the stop must
    // name the latter.
    const AudioCall started = *LastPlay("zk732_trim_down");
    EXPECT_EQ(started.handle, kStreams[jet::kSystemsStream]);
    EXPECT_EQ(jet::aural_effects.trim_motion_count, 6);
    // A value of -1 means no stop has been seen. If none comes within thirty updates it stays
    // negative and the lower bound below fails.
    int stopped_after = -1;
    for (int k = 1; k <= 30 && stopped_after < 0; ++k) {
        Update();
        if (!Entries("stop").empty()) stopped_after = k;
    }
    // The last change is seen until both samples hold the new value (up to five updates), then
    // nine updates without motion stop the loop.
    EXPECT_GE(stopped_after, 9);
    EXPECT_LE(stopped_after, 14);
    EXPECT_EQ(Entries("stop")[0].handle, started.result);
    EXPECT_EQ(Entries("stop")[0].value, 1.0);
}

TEST_F(EffectsTest, TheTrimLoopStaysSilentWithAPaddleOnOrTheCutoutAndTheAutopilotResetsTheOutOfTrimCount) {
    jet::autopilot_engage.ap_paddle_1 = 1;
    double trim = 0.0;
    for (int k = 0; k < 20; ++k) {
        trim += 0.01;
        Var(HostVar::kElevatorTrim, trim);
        // The counter is set again before each update, so a zero afterwards comes from that update
        // alone. It is checked only when the sampled change exceeds 0.001, because the samples lag
        // behind the variable.
        jet::caution_lights.out_of_trim_counter = 18;
        Update();
        if (std::fabs(jet::effects.trim_change) > 0.001) {
            EXPECT_EQ(jet::caution_lights.out_of_trim_counter, 0);
        }
    }
    EXPECT_EQ(PlayCount("zk732_trim_down"), 0);
    // The paddle goes off before the cutout goes on, so each is shown to silence the loop by
    // itself. The trim carries on from its last value to keep the same small steps in the same
    // direction.
    jet::autopilot_engage.ap_paddle_1 = 0;
    jet::throttle_quadrant.stab_trim_cutout_switch = 1;
    for (int k = 0; k < 20; ++k) {
        trim += 0.01;
        Var(HostVar::kElevatorTrim, trim);
        Update();
    }
    EXPECT_EQ(PlayCount("zk732_trim_down"), 0);
}

TEST_F(EffectsTest, TheTrimLoopCannotStartInTheFirstUpdatesAfterPreInstall) {
    gauge()->callback(gauge(), gauge::kPreInstall, 0);
    double trim = 0.0;
    // The trim moves throughout, so motion is present during the whole silence. Twenty such
    // updates start the loop in the test without pre-install; here sixty must not, and the next
    // ten must.
    for (int k = 0; k < 60; ++k) {
        trim += 0.01;
        Var(HostVar::kElevatorTrim, trim);
        Update();
    }
    EXPECT_EQ(PlayCount("zk732_trim_down"), 0);
    for (int k = 0; k < 10; ++k) {
        trim += 0.01;
        Var(HostVar::kElevatorTrim, trim);
        Update();
    }
    EXPECT_EQ(PlayCount("zk732_trim_down"), 1);
}

TEST_F(EffectsTest, EngineSmokeFollowsEngineTwoBelowTenThousandFeet) {
    struct Case {
        double thrust_2, altitude, host_smoke;
        int on_events, off_events;
    };
    // An event is sent only when the host's smoke differs from what is wanted, which is on above
    // 7000 thrust and below 10000 feet. The first row finds smoke off and sends the on event, the
    // second finds it already on and sends nothing, and the third has exactly 7000 and sends the
    // off event.
    const Case cases[] = {
        {7001, 9999, 0, 1, 0},  {7001, 9999, 1, 0, 0},  {7000, 5000, 1, 0, 1},
        {9000, 10000, 1, 0, 1}, {9000, 12000, 0, 0, 0},
    };
    for (const Case& c : cases) {
        fake::panel().events.clear();
        Var(HostVar::kEngine2Thrust, c.thrust_2);
        Var(HostVar::kAltitudeFeet, c.altitude);
        Var(HostVar::kSmokeOn, c.host_smoke);
        jet::mirrors.fsuipc_in_0264 = 1;  // whether sounds play does not matter
        Update();
        EXPECT_EQ(fake::count_events(66049), c.on_events) << c.thrust_2 << " " << c.altitude;
        EXPECT_EQ(fake::count_events(66050), c.off_events) << c.thrust_2 << " " << c.altitude;
    }
}

TEST_F(EffectsTest, TheGaugesTablesHoldItsLampsAndTwoButtons) {
    EXPECT_STREQ(jet::effects_gauge.name, "effects");
    // Both arrays are indexed by element number, so their order must match the element list. They
    // hold five entries while the loop runs to kEffectsElementCount, so a new lamp needs an entry
    // in each.
    const uint32_t bitmaps[] = {640, 644, 643, 647, 648};
    const int32_t ys[] = {0, 26, 26, 0, 0};
    for (int n = 0; n < jet::kEffectsElementCount; ++n) {
        const auto* e = reinterpret_cast<const gauge::StaticImageElement*>(
            jet::find_list_element(jet::effects_gauge.elements, n));
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->bitmap, bitmaps[n]) << n;
        EXPECT_EQ(e->base.x, 0) << n;
        EXPECT_EQ(e->base.y, ys[n]) << n;
    }
    const gauge::MouseRect& test = jet::effects_gauge.mouse[jet::kGpwsTestArea];
    EXPECT_EQ(test.x, 0);
    EXPECT_EQ(test.y, 0);
    EXPECT_EQ(test.width, 34);
    EXPECT_EQ(test.height, 14);
    EXPECT_EQ(test.cursor, gauge::kCursorHand);
    EXPECT_EQ(test.event_mask, gauge::kMouseLeftSingle | gauge::kMouseRepeat);
    const gauge::MouseRect& cancel = jet::effects_gauge.mouse[jet::kGlideslopeCancelArea];
    EXPECT_EQ(cancel.y, 26);
    EXPECT_EQ(cancel.width, 34);
    EXPECT_EQ(cancel.height, 14);
    // The mouse table holds one entry more than kEffectsMouseCount, and that last entry must be
    // the End marker that closes the list.
    EXPECT_EQ(jet::effects_gauge.mouse[jet::kEffectsMouseCount].type, gauge::MouseRectType::End);
}

}  // namespace
}  // namespace effects_test
